#pragma once

#include "converter/media/AVOutputFormat.h"
#include "converter/tools/common/AVFileParseWorker.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class AVConverterListWidgetItem;
class AddFileDialog;
class QDropEvent;
class ToolPageChrome;
class VideoToGifListItemWidget;

namespace Ui {
class VideoToGifPage;
}

// Video to GIF: videos added by dialog, folder or drop become rows that each make an animated GIF
// of a trimmed range at a chosen size; a single added video goes straight to trimming. Finished
// GIFs are listed in the Finished tab from the conversion history.
class VideoToGifPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(VideoToGifPage)

public:
    explicit VideoToGifPage(QWidget* parent = nullptr);
    ~VideoToGifPage() override;

    void doAddFileAsync(const QStringList& fileOrFolderList);
    void updateUI();
    bool hasRunningItem() const;

signals:
    // Sent for every accepted video: the main window brings this page to the front.
    void sShowPageRequested();

private slots:
    void removeItemFromList(QWidget* itemWidget);
    void onBtnConvertAllClicked();
    void onBtnAddFilesClicked();
    void onBtnAddFolderClicked();
    void onPopupMenuAddFile();
    void onBtnClearListClicked();
    void onBtnProcessingClicked();
    void onBtnFinishedClicked();
    void onFileDropped(QDropEvent* event);
    void onOutputFormatChanged(const AVOutputFormat& fmt);
    void onFileAdded(const AVFileParseWorker::AVFileInfo& avFileInfo);

protected:
    void changeEvent(QEvent* event) override;

private:
    void initUI();
    void initConnections();
    void initFinishedList();
    void createItemWidget(AVConverterListWidgetItem* item);
    void onItemConvertFinished(VideoToGifListItemWidget* item);
    void onAddFinished();

    std::unique_ptr<Ui::VideoToGifPage> ui;
    ToolPageChrome* m_chrome = nullptr;
    AddFileDialog* m_addFileDialog = nullptr;
    int m_addedFileCount = 0;
};
