#pragma once

#include "converter/media/AbstractJob.h"
#include "converter/tools/converter/IAVConverterListRow.h"
#include "converter/tools/image/IImageOutputFormatChangable.h"

#include <QString>
#include <QWidget>

#include <memory>

class ImageConverterListWidgetItem;

namespace Ui {
class ImageConverterListItemWidget;
}

// One row of the image converter's list: the source (thumbnail, name, format and size) beside the
// chosen output (format and size), with rename, output-format choice, convert, cancel and remove.
// The row starts, stops and removes the image job the page made for it and follows that job's
// reports; the finished image reaches the output folder and the history through the job's
// success action.
class ImageConverterListItemWidget final : public QWidget,
                                           public IImageOutputFormatChangable,
                                           public IAVConverterListRow
{
    Q_OBJECT
    Q_DISABLE_COPY(ImageConverterListItemWidget)

public:
    explicit ImageConverterListItemWidget(int jobId, QWidget* parent = nullptr);
    ~ImageConverterListItemWidget() override;

    void setItem(ImageConverterListWidgetItem* item);
    ImageConverterListWidgetItem* item() const { return m_item; }
    void updateUI();
    int jobId() const override { return m_jobId; }
    int state() const { return m_state; }

    // Ignored while the row's job is queued, running or completed.
    void setOutputFormat(const ImageOutputFormat& fmt) override;

    // The list is deleting the row's entry.
    void releaseItem() override { m_item = nullptr; }

    void setElidedFileName(const QString& name);
    QString fileName() const { return m_shownName; }

signals:
    void sRemoveItem(ImageConverterListItemWidget* item);
    void sItemFinished(ImageConverterListItemWidget* item);

public slots:
    void onProgressUpdated(int jobId, double progress);
    void onJobStateChanged(int jobId, AbstractJob::JobState jobState);
    void onBtnCancelConvertClicked() override;
    void onBtnConvertClicked() override;
    void onBtnOutputFormatClicked();
    void onBtnRemoveItemClicked() override;
    void onContactSupportTeamClicked();

private slots:
    void onBtnPlayClicked();
    void onRenameOutputFile();
    void onBtnRenameClicked();
    void onOpenOutputFile();
    void onOutputFormatSelected(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::ImageConverterListItemWidget> ui;
    ImageConverterListWidgetItem* m_item = nullptr;
    QString m_shownName;
    QWidget progressFill;
    int m_state = AbstractJob::New;
    const int m_jobId;
};
