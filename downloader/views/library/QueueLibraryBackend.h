/*
 * Declares the backend that the library views talk to when they work on the real download queue.
 * The overrides hold no data and pass requests on to shared managers, so a second object would act
 * on the same queue.
 */
#pragma once

#include "downloader/views/library/LibraryBackend.h"

// The views' backend over the program's download queue, its list loaders and the engine binding.
class QueueLibraryBackend final : public LibraryBackend
{
    Q_OBJECT
    Q_DISABLE_COPY(QueueLibraryBackend)

public:
    // Connects to the queue at once, so its signals arrive from construction on.
    explicit QueueLibraryBackend(QObject* parent = nullptr);

    LibraryItemPtr findItemByFileId(qint64 fileId, bool queuedOnly) override;
    void removeItemByFileId(qint64 fileId) override;
    void removeLibraryItems(const QVector<qint64>& fileIds) override;
    void deleteLibraryItem(const LibraryItemPtr& item) override;
    void changeFileState(qint64 fileId, FILE_STATE state) override;
    void addFinishedItem(const LibraryItemPtr& item) override;
    void removeFinishedItem(const LibraryItemPtr& item) override;
    void removeFinishedFileId(qint64 fileId) override;
    void announceRepeatDownState() override;
    void viewSourceLinkOf(qint64 fileId) override;
    // Leaves the clipboard alone when the queue knows no link.
    void copySourceLinkOf(qint64 fileId) override;
    void keepItem(const LibraryItemPtr& item) override;
    void startItem(const LibraryItemPtr& item) override;
    void pauseItem(const LibraryItemPtr& item) override;
    // Returns the new record, or null when the queue made none; the old record stays.
    LibraryItemPtr recreateItem(const LibraryItemPtr& old, const QString& folder) override;
    void removeItems(const QVector<qint64>& fileIds) override;
    void viewSourceLink(const QString& url) override;
    void showLargeDownloadTip() override;
    // Travels through the queue and returns as this object's sInsertLibraryItem, so a caller that
    // also listens hears its own announcement.
    void announceInsert(const LibraryItemPtr& item) override;
    void announceAllTaskComplete() override;
    bool isBatchInserting() override;
    void setAllPaused(bool paused) override;
    void setClearingList(bool clearing) override;
    void setStopRequested(bool stop) override;
    void stopBatchWorker() override;
    void clearBatchQueue() override;
    void wakeWorker() override;
    void setListLoadersPaused(bool paused) override;
    void stopListLoaders() override;
    void stopListLoaderFor(qint64 fileId) override;
};
