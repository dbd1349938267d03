/*
 * Joins the library views to the download queue and the list loaders, which are reached through
 * their shared instances. Requests from the views go down as plain calls, while the queue's
 * signals come up through the connections made in the constructor and are emitted again as this
 * object's own. Some announcements are emitted on the queue itself, so that they reach its other
 * listeners and return to the views by the same connections. Apart from those connections the
 * class keeps no state of its own.
 */
#include "downloader/views/library/QueueLibraryBackend.h"

#include "downloader/app/ui/Clipboard.h"
#include "downloader/engine/DataManage.h"
#include "downloader/engine/PlaylistLoadMananger.h"

QueueLibraryBackend::QueueLibraryBackend(QObject* parent)
    : LibraryBackend(parent)
{
    // The signals below run from the queue to this object, and sPlayMusic alone runs the other
    // way. Connecting one signal in both directions would make it emit itself without end.
    DataManage* queue = DataManage::instance();
    connect(queue, &DataManage::sArchivesLibraryItem, this, &LibraryBackend::sArchivesLibraryItem);
    connect(queue, &DataManage::sRemoveLibraryItem, this, &LibraryBackend::sRemoveLibraryItem);
    connect(queue, &DataManage::sRemoveLibraryItems, this, &LibraryBackend::sRemoveLibraryItems);
    // The lambda takes the id and the state and emits them again under this object's signal of the
    // same name.
    connect(queue, &DataManage::sChangeFileState, this,
        [this](qint64 fileId, FILE_STATE state) { emit sChangeFileState(fileId, state); });
    connect(queue, &DataManage::sInsertLibraryItem, this, &LibraryBackend::sInsertLibraryItem);
    connect(queue, &DataManage::sUpdateLibraryItem, this, &LibraryBackend::sUpdateLibraryItem);
    connect(queue, &DataManage::sRemoVevirtualLibraryItem, this, &LibraryBackend::sRemoVevirtualLibraryItem);
    connect(queue, &DataManage::sBatchNewItemCount, this, &LibraryBackend::sBatchNewItemCount);
    connect(queue, &DataManage::sReparseAllItems, this, &LibraryBackend::sReparseAllItems);
    connect(queue, &DataManage::sAllTaskComplete, this, &LibraryBackend::sAllTaskComplete);
    // The play queue's choice reaches the queue's other listeners too.
    connect(this, &LibraryBackend::sPlayMusic, queue, &DataManage::sPlayMusic);
}

LibraryItemPtr QueueLibraryBackend::findItemByFileId(qint64 fileId, bool queuedOnly)
{
    return DataManage::instance()->findItemByFileId(fileId, queuedOnly);
}

void QueueLibraryBackend::removeItemByFileId(qint64 fileId)
{
    DataManage::instance()->removeItemByFileId(fileId);
}

void QueueLibraryBackend::removeLibraryItems(const QVector<qint64>& fileIds)
{
    DataManage::instance()->removeLibraryItems(fileIds);
}

void QueueLibraryBackend::deleteLibraryItem(const LibraryItemPtr& item)
{
    DataManage::instance()->deleteLibraryItem(item);
}

void QueueLibraryBackend::changeFileState(qint64 fileId, FILE_STATE state)
{
    DataManage::instance()->changeFileState(fileId, state);
}

void QueueLibraryBackend::addFinishedItem(const LibraryItemPtr& item)
{
    DataManage::instance()->addFinishedItem(item);
}

void QueueLibraryBackend::removeFinishedItem(const LibraryItemPtr& item)
{
    DataManage::instance()->removeFinishedItem(item);
}

void QueueLibraryBackend::removeFinishedFileId(qint64 fileId)
{
    DataManage::instance()->removeFinishedFileId(fileId);
}

// Emitted on the queue and, unlike the insert and all-complete announcements, not connected back
// to this object in the constructor.
void QueueLibraryBackend::announceRepeatDownState()
{
    emit DataManage::instance()->sUpdateRepeatDownState();
}

void QueueLibraryBackend::viewSourceLinkOf(qint64 fileId)
{
    DataManage::instance()->viewSourceLinkOf(fileId);
}

// When the queue has no link for the id, the clipboard keeps what it held. A link that is present
// but empty still counts as one and is passed on.
void QueueLibraryBackend::copySourceLinkOf(qint64 fileId)
{
    if (const std::optional<QString> link = DataManage::instance()->sourceLinkOf(fileId))
        setClipboardText(*link);
}

void QueueLibraryBackend::keepItem(const LibraryItemPtr& item)
{
    DataManage::instance()->keepItem(item);
}

void QueueLibraryBackend::startItem(const LibraryItemPtr& item)
{
    DataManage::instance()->startItem(item);
}

void QueueLibraryBackend::pauseItem(const LibraryItemPtr& item)
{
    DataManage::instance()->pauseItem(item);
}

// Asks the queue for a new record with the old one's title, source address, format, quality, media
// location and playlist head, but in the given folder. The old record must not be null and is left
// unchanged; removing it is up to the caller. The result is null when the queue returns no record,
// so callers have to test it.
LibraryItemPtr QueueLibraryBackend::recreateItem(const LibraryItemPtr& old, const QString& folder)
{
    // The quality and the audio track asked for stay: the new record is the same request made again.
    const LibraryItemPtr fresh = DataManage::instance()->insertLibraryItem(QString(), QString(), old->specQuality, 0,
        false, old->title, 0, QString(), QString(), old->sourceUrl, old->format, folder, old->mediaLocation, 1,
        QString(), false, old->playlistHead);
    // The audio track is not among the arguments above, so it is copied once the record exists.
    // Whoever hears of the insertion during that call does not see the track yet.
    if (fresh)
        fresh->audioTrack = old->audioTrack;
    return fresh;
}

void QueueLibraryBackend::removeItems(const QVector<qint64>& fileIds)
{
    DataManage::instance()->removeItems(fileIds);
}

void QueueLibraryBackend::viewSourceLink(const QString& url)
{
    DataManage::instance()->viewSourceLink(url);
}

void QueueLibraryBackend::showLargeDownloadTip()
{
    DataManage::instance()->showLargeDownloadTip();
}

void QueueLibraryBackend::announceInsert(const LibraryItemPtr& item)
{
    // Through the queue, so that its other listeners see the record too; it comes back here.
    emit DataManage::instance()->sInsertLibraryItem(item);
}

// Goes out on the queue and comes back as this object's own signal through the constructor's
// connection. Emitting it here as well would tell the views twice.
void QueueLibraryBackend::announceAllTaskComplete()
{
    emit DataManage::instance()->sAllTaskComplete();
}

// Either count above zero is enough: with 0 items for later and 3 in the batch queue the answer is
// true, and it turns false when both are 0.
bool QueueLibraryBackend::isBatchInserting()
{
    DataManage* queue = DataManage::instance();
    return queue->laterItemCount() > 0 || queue->batchQueueCount() > 0;
}

void QueueLibraryBackend::setAllPaused(bool paused)
{
    DataManage::instance()->setAllPaused(paused);
}

// Clearing the list is expressed as a hold on the queue's batch; the caller has to pass false
// afterwards to lift it.
void QueueLibraryBackend::setClearingList(bool clearing)
{
    DataManage::instance()->setBatchHold(clearing);
}

void QueueLibraryBackend::setStopRequested(bool stop)
{
    DataManage::instance()->setStopRequested(stop);
}

void QueueLibraryBackend::stopBatchWorker()
{
    DataManage::instance()->stopBatchWorker();
}

void QueueLibraryBackend::clearBatchQueue()
{
    DataManage::instance()->clearBatchQueue();
}

void QueueLibraryBackend::wakeWorker()
{
    DataManage::instance()->wakeWorker();
}

// Reaches the manager of the list loaders, not the queue that setAllPaused() addresses.
void QueueLibraryBackend::setListLoadersPaused(bool paused)
{
    PlaylistLoadMananger::instance()->setAllPaused(paused);
}

void QueueLibraryBackend::stopListLoaders()
{
    PlaylistLoadMananger::instance()->stopAll();
}

// Stops the loader tied to this one id, where stopListLoaders() addresses them all.
void QueueLibraryBackend::stopListLoaderFor(qint64 fileId)
{
    PlaylistLoadMananger::instance()->stopForFileId(fileId);
}
