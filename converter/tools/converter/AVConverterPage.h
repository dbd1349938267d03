#pragma once

#include "converter/media/AVOutputFormat.h"
#include "converter/tools/common/AVFileParseWorker.h"
#include "converter/tools/format/IOutputFormatChangable.h"

#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <memory>

class AVConverterListItemWidget;
class AddFileDialog;
class QDropEvent;
class QListWidgetItem;

namespace Ui {
class AVConverterPage;
}

// The audio/video converter page: a Processing tab with one row per added file, one output
// format for all idle rows, Convert All / Cancel All, the output folder and the speed switches,
// and a Finished tab listing the converter's conversion history. Files are probed on a worker
// thread while a progress dialog shows.
//
// The main window puts the page in its stack, hands it files with doAddFileAsync and connects
// sShowPageRequested to the slot that shows this page.
class AVConverterPage final : public QWidget, public IOutputFormatChangable
{
    Q_OBJECT
    Q_DISABLE_COPY(AVConverterPage)

public:
    explicit AVConverterPage(QWidget* parent = nullptr);
    ~AVConverterPage() override;

    // A format chosen from this page's own button: it goes to this page's idle rows and to the
    // rows added later.
    void setOutputFormat(const AVOutputFormat& format) override;
    AVOutputFormat outputFormatForAll() const { return m_outputFormat; }

    // One file chosen for a home-page card that asks for the audio settings.
    void addFileForAudioSetting();

signals:
    // Sent for every accepted file: the main window brings this page to the front.
    void sShowPageRequested();

public slots:
    void removeItemFromList(QWidget* itemWidget);
    void updateUI();
    void onBtnConvertAllClicked();
    // Files and folders (walked for media files) to probe and add as rows.
    void doAddFileAsync(const QStringList& fileOrFolderList, bool openAudioSetting);
    void doAddFileAsync(const QStringList& fileOrFolderList);
    void onBtnAddFilesClicked();
    void onBtnAddFolderClicked();
    void onPopupMenuAddFile();
    void onBtnClearListClicked();
    void onBtnProcessingClicked();
    void onBtnFinishedClicked();
    void onBtnSelectOutputFormatClicked();
    void onFileDropped(QDropEvent* event);
    // A format broadcast by the chooser; taken only while the page is visible.
    void onOutputFormatChanged(const AVOutputFormat& fmt);
    void onUpdateHighSpeedButtonIcon();

private slots:
    void onItemConvertFinished(AVConverterListItemWidget* item);
    bool hasRunningItem() const;
    bool isAllFinishedOrFailed() const;
    void onFileAdded(const AVFileParseWorker::AVFileInfo& avFileInfo);
    void onApplyAllAudioCodec(
        const QString& codec, const QString& sampleRate, const QString& channel, bool bResetCodec);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void initUI();
    void initConnections();
    void initFinishedList();
    void showProcessingPage();
    void showFinishedPage();
    // The row widget of an entry, new or coming back from being parked; made of the spare
    // widget of a parked row when there is one.
    AVConverterListItemWidget* createRow(QListWidgetItem* entry, AVConverterListItemWidget* spare = nullptr);
    void onAddFinished(const QStringList& unsupportedFileList, const QStringList& cantParseFileList,
        const QString& missingTool);
    void applyOutputFormatForAll(const AVOutputFormat& format);
    void chooseOutputFolder();
    void showHighSpeedPopup();
    void clearFinishedList();
    void setFinishedBadge(bool show);
    // The row's picture; files without a picture of their own share one.
    QPixmap thumbnailOf(const QImage& image);
    // Makes rows of the files that arrived since the last turn, within a slice of time, and shows
    // the progress and the end of a run once every file before it is a row.
    void insertPendingRows();
    void scheduleRowInsertion();

    struct PendingRow
    {
        AVFileParseWorker::AVFileInfo info;
        bool openAudioSetting = false;
    };
    struct PendingEnd
    {
        QStringList unsupportedFiles;
        QStringList cantParseFiles;
        QString missingTool;
    };
    struct PendingProgress
    {
        QString fileName;
        int current = 0;
        int total = 0;
        bool due = false;
    };

    std::unique_ptr<Ui::AVConverterPage> ui;
    QImage m_sharedThumbnailImage;
    QPixmap m_sharedThumbnail;
    AVOutputFormat m_outputFormat;
    AddFileDialog* m_addFileDialog = nullptr;
    // Files reported by the workers and not yet rows, and run ends behind them, in arrival order.
    std::deque<PendingRow> m_pendingRows;
    std::deque<PendingEnd> m_pendingEnds;
    PendingProgress m_pendingProgress;
    QTimer m_rowTimer;
    bool m_insertingRows = false;
};
