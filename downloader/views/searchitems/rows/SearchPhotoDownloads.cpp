/*
 * Keeps a table of running photo downloads by engine id and ends each entry on the engine's
 * failure or completion signal. A finished library photo is announced in a toast and archived a
 * moment later; a finished folder photo only gets a tip with its path. A second table holds the
 * latest library id of each row and decides which failures are worth a toast. Ids that are not in
 * the table are ignored, so other downloads of the engine pass by.
 */
#include "downloader/views/searchitems/rows/SearchPhotoDownloads.h"

#include "common/widgets/AutoCloseFloatTip.h"
#include "common/widgets/AutoCloseMessageBox.h"
#include "downloader/app/TextFormat.h"
#include "downloader/engine/DataManage.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/views/searchitems/rows/SearchRowSeams.h"

#include <QCoreApplication>
#include <QDebug>
#include <QRect>
#include <QTimer>
#include <QWidget>

SearchPhotoDownloads* SearchPhotoDownloads::instance()
{
    // Created on first use and held by pointer, so no destructor runs at exit.
    static SearchPhotoDownloads* downloads = new SearchPhotoDownloads;
    return downloads;
}

SearchPhotoDownloads::SearchPhotoDownloads()
{
    Spindrel* engine = Spindrel::instance();
    connect(engine, &Spindrel::sDownloadBegin, this,
        [this](int id, int code, qlonglong, bool) { onDownloadBegin(id, code); });
    connect(engine, &Spindrel::sDownloadOperateState, this, &SearchPhotoDownloads::onDownloadOperateState);
    // Queued, so the handler runs from the event loop, after the code that was running when the
    // signal came has finished, even if the engine emits it on this thread.
    connect(engine, &Spindrel::sDownloadDone, this, &SearchPhotoDownloads::onDownloadDone, Qt::QueuedConnection);
}

void SearchPhotoDownloads::addLibraryPhoto(const QObject* row, int id, const PhotoDownloadRecord& record, QWidget* page)
{
    if (id <= 0)
        return;
    // The row pointer serves only as a key and is not dereferenced, so the entry may outlive the
    // row.
    m_entries.insert(id, Entry{row, true, record, page, nullptr});
    // Replaces the row's earlier id: after 7 and then 9, only 9 is watched, yet 7 stays in
    // m_entries and is still archived when done.
    m_watched.insert(row, id);
}

void SearchPhotoDownloads::addFolderPhoto(const QObject* row, int id, const QString& filePath, QWidget* anchor,
    QWidget* page)
{
    if (id <= 0)
        return;
    PhotoDownloadRecord record;
    record.filePath = filePath;
    m_entries.insert(id, Entry{row, false, record, page, anchor});
}

bool SearchPhotoDownloads::isPending(const QString& filePath) const
{
    for (const Entry& entry : m_entries) {
        // Paths are compared as exact text, so the caller must pass the same spelling it
        // registered.
        if (entry.record.filePath == filePath)
            return true;
    }
    return false;
}

QMap<int, PhotoDownloadRecord> SearchPhotoDownloads::libraryPhotos(const QObject* row) const
{
    QMap<int, PhotoDownloadRecord> photos;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        if (it->row == row && it->forLibrary)
            photos.insert(it.key(), it->record);
    }
    return photos;
}

QMap<int, QString> SearchPhotoDownloads::folderPhotos(const QObject* row) const
{
    QMap<int, QString> photos;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        if (it->row == row && !it->forLibrary)
            photos.insert(it.key(), it->record.filePath);
    }
    return photos;
}

bool SearchPhotoDownloads::isWatched(int callbackId) const
{
    const auto it = m_entries.constFind(callbackId);
    if (it == m_entries.constEnd())
        return false;
    // Folder photos count as watched in every case. A row without a watched id yields 0, which
    // matches no entry because ids start at 1.
    return !it->forLibrary || m_watched.value(it->row) == callbackId;
}

QRect SearchPhotoDownloads::pageRect(const Entry& entry) const
{
    const QWidget* page = entry.page;
    // The page pointer clears itself when the page is deleted; the toast then gets an empty area.
    return page ? QRect(page->mapToGlobal(QPoint(0, 0)), page->size()) : QRect();
}

void SearchPhotoDownloads::onDownloadBegin(int callbackId, int httpCode)
{
    // For a watched library photo a 404 is reported here, while 200 and 503 are not. The entry
    // stays in the table, since only the two handlers below end it.
    if (httpCode == 200 || httpCode >= 499 || !m_entries.contains(callbackId) || !m_entries.value(callbackId).forLibrary
        || !isWatched(callbackId))
        return;
    qDebug() << "[Ins Download Error]callbackId=" << callbackId << " [httpCode]" << httpCode;
    const Entry entry = m_entries.value(callbackId);
    SearchRowSeams::showToast(entry.page,
        false, QCoreApplication::translate("SearchInsListItemWd", "Please check your network connection"),
        pageRect(entry));
}

void SearchPhotoDownloads::onDownloadOperateState(int callbackId, int operatecode)
{
    if (operatecode != 64 || !m_entries.contains(callbackId))
        return;
    // A failed photo never enters the library and is never announced as saved.
    const bool watched = isWatched(callbackId);
    // isWatched() looks the id up in m_entries, so it has to be asked before take() removes the
    // entry.
    const Entry entry = m_entries.take(callbackId);
    if (watched) {
        SearchRowSeams::showToast(entry.page,
            false, QCoreApplication::translate("SearchInsListItemWd", "Download failed, please try again"),
            pageRect(entry));
    }
}

void SearchPhotoDownloads::onDownloadDone(int callbackId, int threadIdx)
{
    // A file fetched over several connections reports each part; only -1 means the whole file.
    if (threadIdx != -1 || !m_entries.contains(callbackId))
        return;
    // Taken out first, so isPending() no longer reports the path and a repeated signal finds
    // nothing.
    const Entry entry = m_entries.take(callbackId);
    if (!entry.forLibrary) {
        const QWidget* anchor = entry.anchor ? entry.anchor.data() : entry.page.data();
        // The middle of the widget's width, 30 pixels above its top edge: local (100, -30) for a
        // width of 200. With anchor and page both gone it is (0, 0).
        const QPoint point = anchor ? anchor->mapToGlobal(QPoint(anchor->width() / 2, -30)) : QPoint();
        AutoCloseFloatTip::showTipAt(point, entry.record.filePath);
        return;
    }
    SearchRowSeams::showToast(entry.page, true,
        QCoreApplication::translate("SearchInsListItemWd", "Photo Added to local folder: ")
            + elideMiddle(entry.record.folder, AutoCloseMessageBox::messageFont(), 200),
        pageRect(entry));
    // Copied for the timer, because the entry is already out of the table and ends with this
    // method.
    const PhotoDownloadRecord record = entry.record;
    QTimer::singleShot(100, this, [this, record] { archive(record); });
}

void SearchPhotoDownloads::archive(const PhotoDownloadRecord& record)
{
    DataManage* queue = DataManage::instance();
    const LibraryItemPtr item = queue->insertImageLibraryItem(record.filePath, QString(), record.title, QString(),
        record.pageUrl, QStringLiteral("JPG"), record.folder, record.fileName);
    // Without an item there is nothing to announce.
    if (item)
        emit queue->sArchivesLibraryItem(item);
}
