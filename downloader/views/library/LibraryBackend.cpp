/*
 * Gives the views their backend object and supplies plain defaults for its virtual methods, so
 * that a subclass overrides just what it supports. The defaults do nothing or answer null or
 * false, apart from the two announce methods, which emit this object's signals. The accessor
 * prefers an installed backend and otherwise builds one over the queue at first use.
 */
#include "downloader/views/library/LibraryBackend.h"

#include "downloader/views/library/QueueLibraryBackend.h"

#include <QPointer>

namespace {

// Does not own the backend. It turns null when the installed object is destroyed, and instance()
// then falls back to the queue's.
QPointer<LibraryBackend> installed;

} // namespace

LibraryBackend* LibraryBackend::instance()
{
    if (!installed) {
        // The program's views work on the download queue unless a test installed its own.
        static LibraryBackend* const queue = new QueueLibraryBackend;
        return queue;
    }
    return installed;
}

// Install before building pages: LibraryListPage connects to the instance it finds in its
// constructor and does not follow a later change. Null brings the queue's backend back.
void LibraryBackend::setInstance(LibraryBackend* backend)
{
    installed = backend;
}

LibraryBackend::LibraryBackend(QObject* parent)
    : QObject(parent)
{
}

LibraryBackend::~LibraryBackend() = default;

// Callers have to expect null, as the pages' slots do.
LibraryItemPtr LibraryBackend::findItemByFileId(qint64, bool)
{
    return {};
}

void LibraryBackend::removeItemByFileId(qint64) {}

void LibraryBackend::removeLibraryItems(const QVector<qint64>&) {}

void LibraryBackend::deleteLibraryItem(const LibraryItemPtr&) {}

void LibraryBackend::changeFileState(qint64, FILE_STATE) {}

void LibraryBackend::addFinishedItem(const LibraryItemPtr&) {}

void LibraryBackend::removeFinishedItem(const LibraryItemPtr&) {}

void LibraryBackend::removeFinishedFileId(qint64) {}

void LibraryBackend::announceRepeatDownState() {}

void LibraryBackend::viewSourceLinkOf(qint64) {}

void LibraryBackend::copySourceLinkOf(qint64) {}

void LibraryBackend::keepItem(const LibraryItemPtr&) {}

void LibraryBackend::startItem(const LibraryItemPtr&) {}

void LibraryBackend::pauseItem(const LibraryItemPtr&) {}

LibraryItemPtr LibraryBackend::recreateItem(const LibraryItemPtr&, const QString&)
{
    return {};
}

void LibraryBackend::removeItems(const QVector<qint64>&) {}

void LibraryBackend::viewSourceLink(const QString&) {}

void LibraryBackend::showLargeDownloadTip() {}

void LibraryBackend::announceInsert(const LibraryItemPtr& item)
{
    emit sInsertLibraryItem(item);
}

void LibraryBackend::announceAllTaskComplete()
{
    emit sAllTaskComplete();
}

bool LibraryBackend::isBatchInserting()
{
    return false;
}

void LibraryBackend::setAllPaused(bool) {}

void LibraryBackend::setClearingList(bool) {}

void LibraryBackend::setStopRequested(bool) {}

void LibraryBackend::stopBatchWorker() {}

void LibraryBackend::clearBatchQueue() {}

void LibraryBackend::wakeWorker() {}

void LibraryBackend::setListLoadersPaused(bool) {}

void LibraryBackend::stopListLoaders() {}

void LibraryBackend::stopListLoaderFor(qint64) {}

void LibraryBackend::requestWebLogin(const LibraryItemPtr&) {}
