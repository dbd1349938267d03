#pragma once

#include "downloader/app/Stdthread.h"
#include "downloader/app/threadRunClass.h"
#include "downloader/storage/LibraryData.h"
#include "downloader/storage/LibraryItem.h"

#include <QAtomicInteger>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QThread>
#include <QThreadPool>
#include <QVector>
#include <QWaitCondition>

#include <functional>
#include <optional>

class LibraryRemoval;
class QNetworkAccessManager;

// The process-wide download queue and library manager between the engine and the views: it makes
// download records, keeps every queued one in memory, drives them through the engine, turns the
// engine's events into record states, files finished downloads into the library, removes records
// with their files, and runs the batch worker that queues lists of links. Lives in the GUI thread;
// the batch worker calls the record operations from its own thread, so the item maps are locked.
class DataManage final : public QObject, public threadRunClass
{
    Q_OBJECT
    Q_DISABLE_COPY(DataManage)

public:
    // What filing one finished download needs and finds, handed between this thread and the
    // filing pool.
    struct FinishedFile
    {
        qint64 fileId = 0;
        int kind = 0;
        QString source;       // the finished file in the downloading folder
        QString folder;       // the save folder, existing, ending with "/"
        QString relativePath; // before the unique-name step
        QString extension;    // with its dot
        bool tagMusic = false;
        QString cover, title, artist, album, track;
        int seconds = 0;
        qint64 size = 0;
        int kbps = 0;   // an MP3's real bit rate, 0 when not read
        QString duration; // the record's length text, the file's own once read
        qint64 recordedSize = 0; // the record's size, kept when the file's cannot be read
        QString name;   // below the folder, once held
        QString target; // folder + name
        bool placed = false;
        int error = 0;  // errno of the step that failed
    };

    // Writes the tags and a front cover into a finished MP3 (0 on success, -1 with the file
    // unchanged). Called on a filing thread; without one, music is filed untagged.
    using MusicTagger = std::function<int(const QString& audioPath, const QString& coverUrl, const QString& title,
        const QString& artist, const QString& album, const QString& track)>;

    static DataManage* instance(QObject* parent = nullptr);
    ~DataManage() override;

    // Creating and keeping records.
    LibraryItemPtr insertLibraryItem(const QString& snapshot, const QString& favicon, int quality, int has_cc,
        bool hideSnapshot, const QString& title, qint64 filesize, const QString& duration, const QString& downloadUrl,
        const QString& sourceUrl, const QString& format, const QString& location, int medialocation, int is_batch,
        const QString& meta, bool quiet, const QString& playlist_head);
    void keepItem(const LibraryItemPtr& item);
    void storeByParseId(int callbackId, const LibraryItemPtr& item);
    void forgetParseId(int callbackId);
    LibraryItemPtr findItemByFileId(qint64 fileId, bool queuedOnly);
    LibraryItemPtr findItemByCallbackId(int id);
    int extraTaskIdOf(qint64 fileId) const;
    bool hasUnfinishedTasks();
    void setAllPaused(bool paused);
    bool isAllPaused() const;
    int queuedCount();

    // Driving records; a null record makes each do nothing.
    void startParse(const LibraryItemPtr& item);
    void startItem(const LibraryItemPtr& item);
    void pauseItem(const LibraryItemPtr& item);
    void reparseItem(const LibraryItemPtr& item);
    void cancelItem(const LibraryItemPtr& item);
    void setParseFailed(int callbackId, int replyNumber, int httpError);
    void setItemFailed(qint64 fileId, int code);
    void setItemFailedWithText(qint64 fileId, int code, const QString& text);

    // Library list loading: the stored library is read once on the library thread, its files looked
    // at there too, and handed out by sAllLibraryData, without the records filed or removed while it
    // was being read; the finished registry then holds the same records. The records whose files are
    // gone from folders that are there are removed after, a slice of them per turn of the loop.
    void loadAllLibrary();
    // Dead records the last load found and that are still to be removed.
    int deadRecordsLeft() const { return m_deadRecords.size(); }
    // Tests: runs on the library thread when a load has taken its rows from the file, before it
    // hands them out.
    void setLibraryLoadHook(std::function<void()> hook);

    // Completion, archive and removal. Filing is finished later on this thread:
    // sArchivesLibraryItem, or sUpdateLibraryItem with the record failed. The tagger is set once,
    // before the first download finishes.
    void setMusicTagger(MusicTagger tagger);
    LibraryItemPtr ArchiveLibrary(qint64 fileId);
    // Files being filed at the moment.
    int filingCount() const { return m_filing.size(); }
    bool moveFinishedFile(const LibraryItemPtr& item);
    LibraryItemPtr insertImageLibraryItem(const QString& snapshot, const QString& favicon, const QString& title,
        const QString& downloadUrl, const QString& sourceUrl, const QString& format, const QString& location,
        const QString& relativePath);
    QMap<qint64, LibraryItemPtr> queryLibraryBatch(bool onlyCached);
    void addFinishedItem(const LibraryItemPtr& item);
    void removeFinishedItem(const LibraryItemPtr& item);
    void removeFinishedFileId(qint64 fileId);
    bool isDownloaded(const QString& sourceText, const QString& format);
    void deleteLibraryItem(const LibraryItemPtr& item);
    void removeItemByFileId(qint64 fileId);
    void removeItems(const QVector<qint64>& fileIds);
    // Removes finished records with their files: the views are told at once, and the records and
    // files go on the removal's own thread, a step at a time (a removal an earlier run was stopped
    // in is finished after the start).
    void removeLibraryItems(const QVector<qint64>& fileIds);
    // Records asked to be removed that have not gone yet, and a wait until none are (tests, bench).
    int libraryRemovalLeft() const;
    bool waitForLibraryRemoval(int ms);
    // Tests: runs on the removal's thread before each of its steps.
    void setLibraryRemovalHook(std::function<void()> hook);
    // Checks the files of the records here and removes the dead ones at once.
    void removeDeadFiles(const QVector<LibraryItemPtr>& list);
    // The kinds of record whose dead files take their records along: music, video and subtitles.
    static QVector<int> deadFileKinds();
    void changeFileState(qint64 fileId, FILE_STATE state);
    void viewSourceLink(const QString& url);
    void viewSourceLinkOf(qint64 fileId);
    // The link the file was downloaded from; none when the library has no such file.
    std::optional<QString> sourceLinkOf(qint64 fileId);
    void updateLibraryRow(qint64 fileId, const QString& duration, const QString& downloadUrl, const QString& title,
        qint64 filesize, const QString& snapshot, const QString& favicon, int quality, int hasCc, int showSnapshot,
        int mediaLocation, const QString& meta);
    int downloadToUniqueName(const QString& folder, const QString& name, const QString& extension, const QString& url);
    void showLargeDownloadTip();
    static QString stripQualityTail(const QString& text);
    static int mediaClassOf(const QString& format);

    // Batch worker.
    void batchDownload(const QJsonObject& batch, bool ballAnimation);
    void run() override;
    void exitRun() override;
    LibraryItemPtr insertBatchItem(const QString& listUrl, bool ballAnimation);
    void removeVirtualItem(const LibraryItemPtr& row);
    // Files of the downloading folder that no queued record can resume, and partial thumbnails,
    // left by an earlier run that did not end cleanly. `library` is the stored library.
    void removeDeadRunFiles(const QVector<LibraryItemPtr>& library);
    // The engine found a list at the row's link (a feed, a page of several clips): the row hands
    // the link to the playlist loader, which queues its entries.
    void loadRowAsList(qint64 fileId);
    static QString playlistTitleOf(const QJsonObject& item, const QString& folder);
    void reportBatchRecords(const QStringList& qualities);
    void setStopRequested(bool stop);
    bool isBatchRunning() const;
    void stopBatchWorker();
    void clearBatchQueue();
    void setBatchHold(bool hold);
    bool isBatchHold() const;
    void setKeepRunning(int keep);
    int isKeepRunning() const;
    void waitForWork();
    void wakeWorker();
    void queueLaterItem(const LibraryItemPtr& item);
    LibraryItemPtr takeLaterItem();
    void clearLaterItems();
    int laterItemCount();
    int batchQueueCount();
    static int audioQualityValue(const QString& word);
    static int videoQualityValue(const QString& word);
    // Waits until the worker has ended its present run (tests, exit).
    bool waitForBatchWorker(int ms);
    // The pause between two parse requests of a batch; tests shorten it.
    void setBatchPace(int ms) { m_batchPace = ms; }
    // How long an answered record waits at most for the answers of the records before it; 0 starts
    // each as it is answered. A few seconds: pages that answer about together start in the order
    // of the list, and a page that is silent or trickles (yt-dlp waits 20 s on a silent one) does
    // not keep answered links out of free download places.
    static constexpr int DefaultOrderHoldMs = 5000;
    void setOrderHold(int ms) { m_orderHoldMs = ms; }

    // JSON download items.
    void downloadFromJson(const QJsonObject& item, bool fromParseReply);
    // The engine's answer to a record's parse request (sRequestFromRemoteWwebServer): the record
    // is started, completed or failed by it. True when it failed for want of a sign-in that the
    // browser now has, so idle downloads may start again.
    bool takeRemoteReply(int callbackId, int httpError, const QString& response);
    // The file id a reply is for: "param" echoes the text the request was sent with, the number
    // and, when a track was chosen, "#audiotrack:" and its name. 0 when it names none.
    static qint64 fileIdOfParam(const QJsonValue& param);
    void reportDownloadRecord(const QString& quality);

    // The folders whose files removals may delete: every save location and the downloading folder.
    QStringList ownFolders();

signals:
    void sInsertLibraryItem(LibraryItemPtr item);
    void sUpdateLibraryItem(LibraryItemPtr item);
    void sArchivesLibraryItem(LibraryItemPtr item);
    void sRemoveLibraryItem(LibraryItemPtr item);
    void sRemoveLibraryItems(QVector<qint64> fileIds);
    void sRemoVevirtualLibraryItem(LibraryItemPtr item);
    void sChangeFileState(qint64 nFileId, FILE_STATE fileState);
    void sViewSourceLink(QString url, bool flag);
    // A new row to greet with the ball; `listUrl` is the pasted list the row stands for, empty
    // for any other row. Where the ball starts is the views' business.
    void sShowBallAnimation(QString listUrl);
    void sBatchNewItemCount(int conut);
    // Every record read, and those of them whose files are there.
    void sAllLibraryData(QVector<LibraryItemPtr> vec, QVector<LibraryItemPtr> present);
    // Save folders of records that are not there at all as the library is read (a drive that is
    // not connected); the records are kept.
    void sLibraryFoldersMissing(QStringList folders);
    void sLibraryDataInit();
    void sLibraryDataLoad(QString sql, QVector<int> deadKinds);
    void sShowLargeDownloadTip(bool visible);
    void sReparseAllItems();
    void sAllTaskComplete();
    void sUpdateRepeatDownState();
    void sPlayMusic(qint64 fileId);

public slots:
    void onLibraryLoaded(LibraryLoad load);
    void onLibraryData_GetDownloadedCallback(QVector<LibraryItemPtr> list);
    void onSDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive);
    void onSDownloading(int callbackId, int threadbits, int threadIdx, qlonglong totoalSize, qlonglong threadBlocksize,
        qlonglong downloadedSize, int downloadSpeed);
    void onSDownloadDone(int callbackId, int threadIdx);
    void onSDownloadOperateState(int callbackId, int operatecode);
    void ontesselConvertProgress(int callbackId, int filetype, int progress);
    void onReparseDownloadItem(int fileId);

private:
    explicit DataManage(QObject* parent);
    // Stores the record under the engine id it was just given; an engine that refused the request
    // (-1) leaves the record failed instead of parsing for ever.
    bool keepEngineId(const LibraryItemPtr& item, int callbackId);
    // Starts filing a finished download; false when the record is not one to file (now).
    bool startFiling(const LibraryItemPtr& item);
    void onFiled(const FinishedFile& job);
    // The record's save folder, moved to the default one when it cannot be made.
    QString saveFolderOf(const LibraryItemPtr& item);
    // Runs on the pool: the length, the tags and the move onto the name held for the file.
    static void placeFinishedFile(FinishedFile& job, const MusicTagger& tagger);
    void markFailed(const LibraryItemPtr& item, int code);
    // Writes the record's failure (or that it has none any more) when it differs from the stored one.
    void storeFailureOf(const LibraryItemPtr& item);
    // Starts a record whose parse has been answered, unless a record queued before it still waits
    // for its own answer: then it is held, so records start in the order of the list.
    void startInListOrder(const LibraryItemPtr& item);
    void releaseHeldRecords();
    void onRecordChanged(const LibraryItemPtr& item);
    void forgetItem(const LibraryItemPtr& item);
    void cleanEmptyListFolder(const QString& filePath);
    QString safeSaveFolder(const QString& requested);
    void postReport(const QString& endpoint, const QByteArray& body);
    void runBatches();
    // The worker's exits; returns nothing to the batch, it only leaves the state clean.
    void leaveBatch(const char* out);
    // Rows of the running batch that were never shown: dropped from the queue and the library.
    void dropUnannouncedRows(const QList<LibraryItemPtr>& rows);
    void sendEventOnGuiThread(const QString& eventName);
    // A record filed into the library or removed: a read of the library under way has it as it
    // was stored before, and is not to bring that back.
    void noteChangedWhileRead(qint64 fileId);
    // Removes the next slice of m_deadRecords: the records, their playlist entries and subtitles,
    // and list folders left empty; the views are told of them all with the last slice.
    void removeDeadSlice();

    QMutex itemsMutex;
    QMap<int, LibraryItemPtr> itemsByDownloadId;
    QMap<int, LibraryItemPtr> itemsByCallbackId;
    QMap<qint64, LibraryItemPtr> itemsByFileId;
    QMutex finishedMutex;
    QMap<qint64, LibraryItemPtr> finishedItems;
    QThread libraryThread;
    // Lives in libraryThread.
    LibraryData* libraryReader = nullptr;
    QNetworkAccessManager* networkManager = nullptr;
    QAtomicInteger<bool> batchRunning = false;
    QAtomicInteger<bool> batchStopRequested = false;
    QMutex batchQueueMutex;
    QList<QJsonObject> batchQueue;
    // The worker has taken on the queue; guarded by batchQueueMutex so a batch queued while it
    // is about to return is never left behind.
    bool workerActive = false;
    QMutex laterMutex;
    QList<LibraryItemPtr> laterItems;
    QAtomicInteger<int> keepRunning = 0;
    QAtomicInteger<bool> batchHold = false;
    QAtomicInteger<bool> allPaused = false;
    QMutex workerMutex;
    QWaitCondition workerWait;
    // Rows the running batch inserted, so a stop drops only their unwritten rows.
    QMutex batchRowsMutex;
    QVector<qint64> batchRows;
    int m_batchPace = 100;
    // Usage reports posted and not yet answered.
    int m_pendingReports = 0;
    bool m_ballShown = false;
    QSet<qint64> m_filing;
    // Reads of the stored library asked for and not yet handed out, and the records changed since
    // the first of them was asked for. GUI thread.
    int m_libraryReads = 0;
    QSet<qint64> m_changedWhileRead;
    // Dead records found by the last load and not yet removed, those removed so far and the
    // records the load checked. GUI thread.
    QVector<LibraryItemPtr> m_deadRecords;
    QVector<qint64> m_deadRemoved;
    int m_deadOf = 0;
    // Records whose download is complete but whose file could not be put into the save folder:
    // a retry files it again instead of downloading it again.
    QSet<qint64> m_unfiled;
    // Records answered and waiting for the records before them, by file id (the order of the
    // list). GUI thread.
    QMap<qint64, LibraryItemPtr> m_heldForOrder;
    int m_orderHoldMs = DefaultOrderHoldMs;
    // When this queue was made: files older than this come from an earlier run.
    const QDateTime m_startedAt;
    QThreadPool m_filingPool;
    MusicTagger m_musicTagger;
    // Owned; stopped and freed first of all.
    LibraryRemoval* m_removal = nullptr;
    // Records handed to it and not yet all gone: no read of the library brings them back. GUI thread.
    QSet<qint64> m_removing;
    // Last: its destructor stops and waits for the worker while the members above still exist.
    Stdthread batchWorker;
};
