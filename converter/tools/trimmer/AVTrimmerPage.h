#pragma once

#include "converter/media/AVOutputFormat.h"
#include "converter/tools/common/AVFileParseWorker.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class AVConverterListItemWidget;
class AVConverterListWidgetItem;
class AddFileDialog;
class QDropEvent;
class ToolPageChrome;

namespace Ui {
class AVTrimmerPage;
}

// The trimmer: audio and video files as converter rows of the trim kind. A row's cut button opens
// the trim dialog (the audio trimmer for audio-only files), its convert button runs the row's job
// with the range and effects; a single added file goes straight to trimming. Trimmed files are
// listed in the Finished tab from the conversion history.
class AVTrimmerPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(AVTrimmerPage)

public:
    explicit AVTrimmerPage(QWidget* parent = nullptr);
    ~AVTrimmerPage() override;

    void doAddFileAsync(const QStringList& fileOrFolderList);
    void updateUI();
    bool hasRunningItem() const;
    bool isAllFinishedOrFailed() const;

signals:
    // Sent for every accepted file: the main window brings this page to the front.
    void sShowPageRequested();

private slots:
    void removeItemFromList(QWidget* itemWidget);
    void onBtnConvertAllClicked();

public slots:
    void onBtnAddFilesClicked();
    void onBtnAddFolderClicked();
    void onPopupMenuAddFile();
    void onBtnClearListClicked();
    void onBtnProcessingClicked();
    void onBtnFinishedClicked();
    void onBtnSelectOutputFormatClicked();
    void onFileDropped(QDropEvent* event);
    void onOutputFormatChanged(const AVOutputFormat& fmt);
    void onFileAdded(const AVFileParseWorker::AVFileInfo& avFileInfo);

private slots:
    void onItemConvertFinished(AVConverterListItemWidget* item);

protected:
    void changeEvent(QEvent* event) override;

private:
    void initUI();
    void initConnections();
    void setupItemWidget(AVConverterListWidgetItem* item);
    void onAddFinished();

    std::unique_ptr<Ui::AVTrimmerPage> ui;
    ToolPageChrome* m_chrome = nullptr;
    AddFileDialog* m_addFileDialog = nullptr;
    int m_addedFiles = 0;
};
