#pragma once

#include "downloader/storage/LibraryItem.h"

#include <QObject>
#include <QVector>

// What the downloading and library views need of the download queue: finding, driving, removing
// and re-stating records, their source links, the batch worker's flags, the list loaders, and the
// queue's record signals. The program installs the one over the download queue; tests install
// their own. GUI thread.
class LibraryBackend : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(LibraryBackend)

public:
    // Never null: the one over the program's download queue unless another was installed.
    static LibraryBackend* instance();
    static void setInstance(LibraryBackend* backend);

    explicit LibraryBackend(QObject* parent = nullptr);
    ~LibraryBackend() override;

    virtual LibraryItemPtr findItemByFileId(qint64 fileId, bool queuedOnly);
    // Deletes one record with its file; sRemoveLibraryItem reaches the pages before it returns.
    virtual void removeItemByFileId(qint64 fileId);
    // Deletes finished records with their files; sRemoveLibraryItems reaches the pages first.
    virtual void removeLibraryItems(const QVector<qint64>& fileIds);
    virtual void deleteLibraryItem(const LibraryItemPtr& item);
    virtual void changeFileState(qint64 fileId, FILE_STATE state);
    // The registry of finished records behind the search views' already-downloaded marks.
    virtual void addFinishedItem(const LibraryItemPtr& item);
    virtual void removeFinishedItem(const LibraryItemPtr& item);
    virtual void removeFinishedFileId(qint64 fileId);
    virtual void announceRepeatDownState();
    virtual void viewSourceLinkOf(qint64 fileId);
    virtual void copySourceLinkOf(qint64 fileId);

    // The queue of unfinished downloads.
    virtual void keepItem(const LibraryItemPtr& item);
    virtual void startItem(const LibraryItemPtr& item);
    virtual void pauseItem(const LibraryItemPtr& item);
    // A new record for the same source as one refused with status 403 (null when none was made).
    virtual LibraryItemPtr recreateItem(const LibraryItemPtr& old, const QString& folder);
    // Cancels the queued records' engine tasks and removes their temporary files.
    virtual void removeItems(const QVector<qint64>& fileIds);
    virtual void viewSourceLink(const QString& url);
    virtual void showLargeDownloadTip();
    // Announces signals on the queue's behalf, for every listener.
    virtual void announceInsert(const LibraryItemPtr& item);
    virtual void announceAllTaskComplete();
    // The batch worker.
    virtual bool isBatchInserting();
    virtual void setAllPaused(bool paused);
    virtual void setClearingList(bool clearing);
    virtual void setStopRequested(bool stop);
    virtual void stopBatchWorker();
    virtual void clearBatchQueue();
    virtual void wakeWorker();
    // The loaders of list rows.
    virtual void setListLoadersPaused(bool paused);
    virtual void stopListLoaders();
    virtual void stopListLoaderFor(qint64 fileId);
    // Opens the site's login page for a record that needs a login; the record restarts after it.
    virtual void requestWebLogin(const LibraryItemPtr& item);

signals:
    void sArchivesLibraryItem(LibraryItemPtr item);
    void sRemoveLibraryItem(LibraryItemPtr item);
    void sRemoveLibraryItems(const QVector<qint64>& fileIds);
    void sChangeFileState(qint64 fileId, int fileState);
    // The play queue made this file current.
    void sPlayMusic(qint64 fileId);
    void sInsertLibraryItem(LibraryItemPtr item);
    void sUpdateLibraryItem(LibraryItemPtr item);
    void sRemoVevirtualLibraryItem(LibraryItemPtr item);
    void sBatchNewItemCount(int count);
    void sReparseAllItems();
    void sAllTaskComplete();
};
