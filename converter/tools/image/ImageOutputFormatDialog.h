#pragma once

#include "common/widgets/BaseDialog.h"
#include "converter/media/ImageOutputFormat.h"

#include <QMap>
#include <QString>
#include <QVector>

#include <memory>

class IImageOutputFormatChangable;
class QTableWidget;

namespace Ui {
class ImageOutputFormatDialog;
}

// The image converter's output-format popup, one for the program: a Recent tab of the formats of
// recently converted images and an Image tab listing, per output type, its built-in sizes and the
// user's own sizes (kept per type in "data/custom_image_outputformat.ini"). A click on a row hands
// the value to the row that opened the popup, or broadcasts it when none did.
class ImageOutputFormatDialog final : public BaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(ImageOutputFormatDialog)

public:
    // Item data role of a table row's value.
    static constexpr int FormatRole = Qt::UserRole + 1;

    static ImageOutputFormatDialog* instance();
    // Clears the target when it is the given receiver, which is going away.
    static void forgetOutputFormatChangable(IImageOutputFormatChangable* target);
    static QString customFormatsFilePath();

    ~ImageOutputFormatDialog() override;

    // Null broadcasts the next choice through outputFormatChanged.
    void setOutputFormatChangable(IImageOutputFormatChangable* target);
    IImageOutputFormatChangable* outputFormatChangable() const { return m_target; }
    QString currentSuffix() const { return m_currentSuffix; }

signals:
    void outputFormatChanged(ImageOutputFormat fmt);

private slots:
    void onRemoveRecentRow();
    void onRemoveImageRow();
    void onFilterImage(const QString& text);
    void onImageSuffixChanged(int rowIndex);
    void onSelectImageFormat(int row, int col);
    void onBtnAddCustomSettingsClicked();
    void onSelectRecentlyFormat(int row, int col);

private:
    explicit ImageOutputFormatDialog(QWidget* parent);

    void buildImageFormats();
    void loadCustomFormats(const QString& suffix);
    void saveCustomFormats(const QString& suffix);
    void loadRecentRows();
    void initRecentTable();
    void initImageTable();
    void initUI();
    void initConnections();
    void applyFormat(const ImageOutputFormat& value);
    // The table row whose remove button is the sender; -1 when it is none.
    int senderRow(QTableWidget* table) const;

    std::unique_ptr<Ui::ImageOutputFormatDialog> ui;
    QString m_currentSuffix;
    QMap<QString, QVector<ImageOutputFormat>> m_formats;
    IImageOutputFormatChangable* m_target = nullptr;
};
