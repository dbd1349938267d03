/*
 * Serves library view tests with an in-memory backend and a builder for ready-made records.
 * Constructing the fake installs it as the LibraryBackend instance and destroying it sets that
 * instance to null, so views that reach the backend this way need it alive. Calls that change
 * records edit the map before they emit, so a slot that looks an id up meets the new state. Other
 * calls just log the id or flag they were given, for the test to read afterwards.
 */
#pragma once

#include "downloader/storage/Database.h"
#include "downloader/storage/LibraryItem.h"
#include "downloader/views/library/LibraryBackend.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QVector>

// A download queue stand-in for the library views: it keeps records by file id, removes them
// the way the queue does (signals before it returns) and remembers what it was asked.
class FakeLibraryBackend final : public LibraryBackend
{
public:
    FakeLibraryBackend() { LibraryBackend::setInstance(this); }
    // Clears the instance whichever fake was installed last, so two fakes must not overlap in
    // time.
    ~FakeLibraryBackend() override { LibraryBackend::setInstance(nullptr); }

    void add(const LibraryItemPtr& item) { records.insert(item->fileId, item); }

    LibraryItemPtr findItemByFileId(qint64 fileId, bool) override { return records.value(fileId); }
    void removeItemByFileId(qint64 fileId) override
    {
        // take() gives a null pointer for an unknown id: the request is still logged, but no
        // signal goes out.
        const LibraryItemPtr item = records.take(fileId);
        removed.append(fileId);
        if (item)
            emit sRemoveLibraryItem(item);
    }
    void removeLibraryItems(const QVector<qint64>& fileIds) override
    {
        // Logged apart from removed, so a test can tell one batch from several single removals.
        // The signal carries the whole list, ids without a record included.
        removedTogether += fileIds;
        for (qint64 fileId : fileIds)
            records.remove(fileId);
        emit sRemoveLibraryItems(fileIds);
    }
    // Needs a non-null item. Unlike removal by id, it signals even when the item was never in
    // records.
    void deleteLibraryItem(const LibraryItemPtr& item) override
    {
        removed.append(item->fileId);
        records.remove(item->fileId);
        emit sRemoveLibraryItem(item);
    }
    void changeFileState(qint64 fileId, FILE_STATE state) override
    {
        stateChanges.append(fileId);
        // The item is shared, so a view holding the same pointer sees the new state too. An
        // unknown id changes nothing here but is still signalled.
        if (const LibraryItemPtr item = records.value(fileId))
            item->state = state;
        emit sChangeFileState(fileId, state);
    }
    void addFinishedItem(const LibraryItemPtr& item) override { finished.append(item->fileId); }
    void removeFinishedItem(const LibraryItemPtr& item) override { finished.removeAll(item->fileId); }
    void removeFinishedFileId(qint64 fileId) override { finished.removeAll(fileId); }
    void viewSourceLinkOf(qint64 fileId) override { viewedLinks.append(fileId); }
    void keepItem(const LibraryItemPtr& item) override { records.insert(item->fileId, item); }
    void startItem(const LibraryItemPtr& item) override { started.append(item->fileId); }
    void pauseItem(const LibraryItemPtr& item) override { paused.append(item->fileId); }
    LibraryItemPtr recreateItem(const LibraryItemPtr& old, const QString&) override
    {
        auto fresh = LibraryItemPtr::create();
        // The copy gets an id of its own, 100001 for the first one, and the old record stays in
        // the map under its old id.
        fresh->fileId = ++lastId;
        fresh->title = old->title;
        fresh->sourceUrl = old->sourceUrl;
        fresh->format = old->format;
        fresh->mediaLocation = old->mediaLocation;
        // Both qualities come from the old specQuality; the old quality value is not carried over.
        fresh->quality = old->specQuality;
        fresh->specQuality = old->specQuality;
        fresh->downloadFlags = 0x8;
        records.insert(fresh->fileId, fresh);
        recreated.append(old->fileId);
        return fresh;
    }
    // Only logs the ids: records stay and no signal is sent, unlike removeLibraryItems().
    void removeItems(const QVector<qint64>& fileIds) override { removedTogether += fileIds; }
    bool isBatchInserting() override { return batchInserting; }
    void setAllPaused(bool on) override { allPaused = on; }
    void setClearingList(bool on) override { clearing.append(on); }
    void stopListLoaderFor(qint64 fileId) override { stoppedLoaders.append(fileId); }
    void copySourceLinkOf(qint64 fileId) override { copiedLinks.append(fileId); }

    QMap<qint64, LibraryItemPtr> records;
    QVector<qint64> removed;
    QVector<qint64> removedTogether;
    QVector<qint64> stateChanges;
    QVector<qint64> finished;
    QVector<qint64> viewedLinks;
    QVector<qint64> copiedLinks;
    QVector<qint64> started;
    QVector<qint64> paused;
    QVector<qint64> recreated;
    QVector<qint64> stoppedLoaders;
    QVector<bool> clearing;
    bool batchInserting = false;
    bool allPaused = false;
    qint64 lastId = 100000;
};

// A finished record whose file lies in folder (created when folder is given).
inline LibraryItemPtr makeRecord(qint64 fileId, int mediaLocation, const QString& title, const QString& folder = QString())
{
    auto item = LibraryItemPtr::create();
    item->fileId = fileId;
    item->mediaLocation = mediaLocation;
    item->title = title;
    // Tests the bit, so Music combined with other flags still gives mp3; a value without it gives
    // mp4.
    item->format = (mediaLocation & LibraryItem::Music) ? QStringLiteral("mp3") : QStringLiteral("mp4");
    item->quality = 720;
    item->createTime = QStringLiteral("2026/12/17 10:00");
    item->showSnapshot = 0;
    if (!folder.isEmpty()) {
        // Id 7 with the Music bit becomes file7.mp3 in folder. Without a folder filePath is left
        // unset.
        item->filePath = QDir(folder).filePath(QStringLiteral("file%1.%2").arg(fileId).arg(item->format));
        QFile file(item->filePath);
        // The folder must exist already: a failed open is passed over and leaves a record whose
        // file is missing.
        if (file.open(QIODevice::WriteOnly))
            file.write("x");
    }
    return item;
}
