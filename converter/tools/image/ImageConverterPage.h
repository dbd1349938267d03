#pragma once

#include "converter/media/ImageOutputFormat.h"
#include "converter/tools/image/ImageFileParseWorker.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class AddFileDialog;
class ImageConverterListItemWidget;
class QDropEvent;
class ToolPageChrome;

namespace Ui {
class ImageConverterPage;
}

// The image converter: images added by dialog, folder or drop become rows that convert one by one
// (or all at once) to the chosen format and size with ImageMagick. The chosen format applies to
// waiting rows and to new ones and is kept across runs; finished images are listed in the Finished
// tab from the conversion history.
class ImageConverterPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ImageConverterPage)

public:
    explicit ImageConverterPage(QWidget* parent = nullptr);
    ~ImageConverterPage() override;

    void doAddFileAsync(const QStringList& fileOrFolderList);
    ImageOutputFormat outputFormat() const { return m_outputFormat; }

signals:
    // Sent for every accepted image: the main window brings this page to the front.
    void sShowPageRequested();

public slots:
    void removeItemFromList(QWidget* itemWidget);
    void updateUI();
    void onBtnConvertAllClicked();

private slots:
    void onItemConvertFinished(ImageConverterListItemWidget* item);
    bool hasRunningItem();
    bool isAllFinishedOrFailed();
    void onBtnAddFilesClicked();
    void onBtnAddFolderClicked();
    void onPopupMenuAddFile();
    void onBtnClearListClicked();
    void onBtnProcessingClicked();
    void onBtnFinishedClicked();
    void onBtnSelectOutputFormatClicked();
    void onFileDropped(QDropEvent* event);
    void onImageOutputFormatChanged(const ImageOutputFormat& fmt);
    void onOutputFormatSelected(int index);
    void onFileAdded(const ImageFileParseWorker::ImageFileInfo& fileInfo);

protected:
    void changeEvent(QEvent* event) override;

private:
    void initUI();
    void initConnections();
    void initData();

    std::unique_ptr<Ui::ImageConverterPage> ui;
    ImageOutputFormat m_outputFormat;
    ToolPageChrome* m_chrome = nullptr;
    AddFileDialog* addFileDialog = nullptr;
};
