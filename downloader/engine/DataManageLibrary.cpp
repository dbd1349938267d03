/*
 * Keeps the registry of finished records (finishedItems, guarded by finishedMutex) in step with
 * the database, the views and the files on disk. loadAllLibrary asks for a read by signal, and
 * onLibraryLoaded takes its result, leaves out records that changed or are being removed, swaps
 * the registry and tells the views. Records whose files are gone then go through removeDeadSlice a
 * few at a time. Code that changes or removes a record calls noteChangedWhileRead, so that an
 * older copy from a read still under way cannot bring it back. The rest covers deletion by the
 * user, "already downloaded" lookups and source links.
 */
#include "downloader/engine/DataManage.h"

#include "common/core/JsonText.h"
#include "downloader/app/FileUtils.h"
#include "downloader/app/TextFormat.h"
#include "downloader/app/UrlTools.h"
#include "downloader/engine/DownloadPaths.h"
#include "downloader/engine/LibraryRemoval.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/engine/SubtitleDownloader.h"
#include "downloader/storage/Config.h"
#include "downloader/storage/Database.h"
#include "downloader/storage/LibraryData.h"
#include "downloader/storage/Playlist.h"
#include "downloader/storage/StoragePath.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTimer>
#include <QUrl>

#include <algorithm>


namespace {

// Ids per statement when many rows change at once; far below SQLite's variable limit.
constexpr int kIdsPerStatement = 500;

// Hands f consecutive runs of at most kIdsPerStatement ids: 1200 ids become calls with 500, 500
// and 200. An empty list makes no call.
template <typename F>
void inChunks(const QVector<qint64>& ids, F f)
{
    for (int i = 0; i < ids.size(); i += kIdsPerStatement)
        f(ids.mid(i, kIdsPerStatement));
}

} // namespace

// The read is counted before it is asked for, so changes made from here on are noted until
// onLibraryLoaded counts it down again.
void DataManage::loadAllLibrary()
{
    ++m_libraryReads;
    emit sLibraryDataLoad(Database::librarySelectSql()
            + QStringLiteral(" WHERE (lib.state = 1 OR lib.state = 3) ORDER BY lib.insert_time DESC"),
        deadFileKinds());
}

// The call waits until the reader's thread has taken the hook, so the hook is in place on return.
// Called on the reader's own thread it would deadlock.
void DataManage::setLibraryLoadHook(std::function<void()> hook)
{
    LibraryData* reader = libraryReader;
    QMetaObject::invokeMethod(
        reader, [reader, hook] { reader->setAfterLoadRead(hook); }, Qt::BlockingQueuedConnection);
}

// These are bare kinds, without the Downloading, M3u8 or Mpd flags. removeDeadFiles compares the
// whole mediaLocation with them, so a queued record never matches, and a photo keeps its record
// even when its file is gone.
QVector<int> DataManage::deadFileKinds()
{
    return { LibraryItem::Music, LibraryItem::Video, LibraryItem::Subtitle };
}

void DataManage::onLibraryLoaded(LibraryLoad load)
{
    // The views were told of these records when they changed; the read's copies are older.
    if (!m_changedWhileRead.isEmpty()) {
        const auto changed
            = [this](const LibraryItemPtr& item) { return m_changedWhileRead.contains(item->fileId); };
        // The dead list is filtered too: a record filed again or moved during the read must not be
        // deleted because of what the read saw earlier.
        for (QVector<LibraryItemPtr>* list : { &load.items, &load.present, &load.dead })
            list->erase(std::remove_if(list->begin(), list->end(), changed), list->end());
        QMutexLocker locker(&finishedMutex);
        for (const qint64 fileId : qAsConst(m_changedWhileRead)) {
            // The read's copy always goes, and only what the registry holds now comes back. An id
            // that has left the registry since then therefore stays out after the swap below.
            load.finished.remove(fileId);
            // Filed while the read ran: the registry already has the record the views were given.
            const auto filed = finishedItems.constFind(fileId);
            if (filed != finishedItems.constEnd())
                load.finished.insert(fileId, filed.value());
        }
    }
    // The notes above are dropped once the last read is back, while a removal may still be
    // running. This second set keeps its records out of later loads too.
    if (!m_removing.isEmpty()) {
        const auto removing = [this](const LibraryItemPtr& item) { return m_removing.contains(item->fileId); };
        for (QVector<LibraryItemPtr>* list : { &load.items, &load.present, &load.dead })
            list->erase(std::remove_if(list->begin(), list->end(), removing), list->end());
        for (const qint64 fileId : qAsConst(m_removing))
            load.finished.remove(fileId);
    }
    {
        // The registry holds the very records the views are given, not copies of them.
        QMutexLocker locker(&finishedMutex);
        // A swap keeps the lock short; the old map is freed together with `load`, after the lock
        // is released.
        finishedItems.swap(load.finished);
    }
    // With two loads under way, the first to return leaves the count at 1 and the notes in place,
    // because the second may carry equally old copies. The test for more than zero keeps the count
    // from going negative.
    if (m_libraryReads > 0 && --m_libraryReads == 0)
        m_changedWhileRead.clear();
    // This needs the queued rows among the items: their file names are what protects partial data
    // that can still be resumed.
    removeDeadRunFiles(load.items);
    qInfo() << "[DataManage] library read:" << load.items.size() << "records," << load.present.size()
            << "with their files";
    emit sAllLibraryData(load.items, load.present);
    if (!load.missingFolders.isEmpty()) {
        qWarning().noquote() << "[DataManage] library folders not there:"
                             << load.missingFolders.join(QStringLiteral(", "));
        emit sLibraryFoldersMissing(load.missingFolders);
    }
    // A list that is not empty already has a slice waiting, which will take the added records as
    // well; a second timer would only run two chains side by side. With nothing dead, one slice
    // still runs, to log the result and reset the counters.
    const bool idle = m_deadRecords.isEmpty();
    m_deadRecords += load.dead;
    m_deadOf += load.items.size();
    if (idle)
        QTimer::singleShot(0, this, &DataManage::removeDeadSlice);
}

// Takes records off the end of m_deadRecords until the time is up, deletes their rows in bulk and
// posts itself again while any are left. The last turn sends the collected ids to the views and
// clears the totals for the next load.
void DataManage::removeDeadSlice()
{
    // Each record costs a few small writes, so a turn of the loop takes what fits in a slice. The
    // views are told once at the end: each of them looks through all its records for the removed ones.
    constexpr int SliceMs = 8;
    QElapsedTimer slice;
    slice.start();
    QVector<qint64> fileIds;
    QSet<QString> folders;
    QStringList listFiles;
    // The first record is taken whatever the clock says, so each turn makes progress even when one
    // record costs more than the slice.
    while (!m_deadRecords.isEmpty() && (fileIds.isEmpty() || slice.elapsed() < SliceMs)) {
        const LibraryItemPtr item = m_deadRecords.takeLast();
        fileIds.append(item->fileId);
        // Another load may already be reading; without the note its copy would put this record
        // back.
        noteChangedWhileRead(item->fileId);
        Playlist::instance()->removeMusic(item->fileId);
        SubtitleDownloader::instance()->removeSubtitles(int(item->fileId));
        const QString folder = QFileInfo(item->filePath).absolutePath();
        // One file per folder is enough, as cleanEmptyListFolder looks only at the folder. Fifty
        // dead tracks of one playlist in a slice cost one check instead of fifty.
        if (!folders.contains(folder)) {
            folders.insert(folder);
            listFiles.append(item->filePath);
        }
    }
    if (!fileIds.isEmpty()) {
        {
            // The lock covers only the map, not the database writes that follow.
            QMutexLocker locker(&finishedMutex);
            for (const qint64 fileId : qAsConst(fileIds))
                finishedItems.remove(fileId);
        }
        inChunks(fileIds, [](const QVector<qint64>& ids) { Database::instance()->removeLibraryItems(ids); });
        for (const QString& file : qAsConst(listFiles))
            cleanEmptyListFolder(file);
        m_deadRemoved += fileIds;
    }
    if (!m_deadRecords.isEmpty()) {
        QTimer::singleShot(0, this, &DataManage::removeDeadSlice);
        return;
    }
    if (!m_deadRemoved.isEmpty())
        emit sRemoveLibraryItems(m_deadRemoved);
    qInfo() << "[DataManage] dead-file check:" << m_deadRemoved.size() << "of" << m_deadOf << "records gone";
    m_deadRemoved.clear();
    m_deadOf = 0;
}

// With no read under way nothing is noted: a later read sees the change in the database itself.
void DataManage::noteChangedWhileRead(qint64 fileId)
{
    if (m_libraryReads > 0)
        m_changedWhileRead.insert(fileId);
}

// Splits each name into the download's own file name and the ending added to it, then decides by
// both. "{uuid}.mp4.part" gives "{uuid}.mp4" and ".part" and is kept while a queued record has
// that file; "{uuid}.mp4.merge" goes even then, unless the item is active or the file is newer
// than this run. Names of another form are left alone.
void DataManage::removeDeadRunFiles(const QVector<LibraryItemPtr>& library)
{
    // The downloader names unfinished downloads "{uuid}.ext"; the engine adds its own endings for
    // partial data (".part", ".rec"), the audio of a merge (".mp3") and work that never survives a
    // restart (".stream", ".merge", ".conv").
    static const QRegularExpression own(QStringLiteral("^(\\{[0-9a-fA-F-]{36}\\}\\.[A-Za-z0-9]+)(.*)$"));
    static const QStringList resumable{QString(), QStringLiteral(".part"), QStringLiteral(".rec"),
        QStringLiteral(".mp3"), QStringLiteral(".mp3.part"), QStringLiteral(".mp3.rec")};
    QSet<QString> queued;
    for (const LibraryItemPtr& item : library) {
        if (item && item->isDownloading())
            queued.insert(QFileInfo(item->filePath).fileName());
    }
    // Files of items held in memory are kept whatever their ending. The names are copied out
    // first, so the folder is scanned without holding itemsMutex.
    QSet<QString> busy;
    {
        QMutexLocker locker(&itemsMutex);
        for (const LibraryItemPtr& item : qAsConst(itemsByFileId))
            busy.insert(QFileInfo(item->filePath).fileName());
    }
    // Only what a run before this one wrote: anything newer may be in use.
    auto deadRunFile = [this](const QFileInfo& file) { return file.lastModified() < m_startedAt; };
    const QDir downloading(StoragePath::getDownloadingPath());
    const QFileInfoList files = downloading.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& file : files) {
        const QRegularExpressionMatch match = own.match(file.fileName());
        if (!match.hasMatch() || busy.contains(match.captured(1)) || !deadRunFile(file))
            continue;
        if (queued.contains(match.captured(1)) && resumable.contains(match.captured(2)))
            continue;
        qInfo() << "[DataManage] removing what an earlier run left:" << file.fileName();
        QFile::remove(file.absoluteFilePath());
    }
    // Thumbnails are fetched anew whenever a row shows one; their partial files serve no one.
    const QDir snapshots(QFileInfo(StoragePath::getSnapshotPath(QStringLiteral("-"))).path());
    const QFileInfoList partials
        = snapshots.entryInfoList({QStringLiteral("*.part"), QStringLiteral("*.rec")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& file : partials) {
        if (deadRunFile(file))
            QFile::remove(file.absoluteFilePath());
    }
}

void DataManage::onLibraryData_GetDownloadedCallback(QVector<LibraryItemPtr> list)
{
    removeDeadFiles(list);
}

// With onlyCached the registry is returned as it stands; otherwise it is first rebuilt from the
// database. The caller gets its own map, but the pointers in it lead to the same records as the
// registry's, so a change to a record is seen by both.
QMap<qint64, LibraryItemPtr> DataManage::queryLibraryBatch(bool onlyCached)
{
    QVector<LibraryItemPtr> rows;
    if (!onlyCached) {
        // The query runs before the lock is taken, so other users of the registry do not wait for
        // the database.
        rows = Database::instance()->getLibraryItems(
            Database::librarySelectSql() + QStringLiteral(" WHERE (lib.state = 1 OR lib.state = 3)"));
    }
    QMutexLocker locker(&finishedMutex);
    if (!onlyCached) {
        finishedItems.clear();
        for (const LibraryItemPtr& item : qAsConst(rows)) {
            // The query also returns downloads still in the queue; the registry is for finished
            // records only.
            if (!item->isDownloading())
                finishedItems.insert(item->fileId, item);
        }
    }
    return finishedItems;
}

void DataManage::addFinishedItem(const LibraryItemPtr& item)
{
    if (!item)
        return;
    QMutexLocker locker(&finishedMutex);
    // A record already registered under this id stays, so the registry keeps the object it has
    // rather than changing to another one.
    if (!finishedItems.contains(item->fileId))
        finishedItems.insert(item->fileId, item);
}

void DataManage::removeFinishedItem(const LibraryItemPtr& item)
{
    if (item)
        removeFinishedFileId(item->fileId);
}

void DataManage::removeFinishedFileId(qint64 fileId)
{
    QMutexLocker locker(&finishedMutex);
    finishedItems.remove(fileId);
}

// Compares media classes rather than exact formats: a finished m4a answers for a request for mp3
// from the same source. Only the record's address is stripped, so sourceText must come without its
// quality tail. The scan goes through the whole registry under the lock.
bool DataManage::isDownloaded(const QString& sourceText, const QString& format)
{
    const int wanted = mediaClassOf(format);
    QMutexLocker locker(&finishedMutex);
    for (const LibraryItemPtr& item : qAsConst(finishedItems)) {
        if (item->isDownloading())
            continue;
        if (mediaClassOf(item->format) == wanted && stripQualityTail(item->sourceUrl) == sourceText)
            return true;
    }
    return false;
}

// Cuts at the first quality marker: abc"quality*320 becomes abc. Text without the marker comes
// back unchanged.
QString DataManage::stripQualityTail(const QString& text)
{
    const int at = text.indexOf(QLatin1String("\"quality*"));
    return at >= 0 ? text.left(at) : text;
}

// Audio is 1, video is 2 and any other format is 0. The comparison is case-sensitive, so "MP3"
// gives 0.
int DataManage::mediaClassOf(const QString& format)
{
    if (format == QLatin1String("mp3") || format == QLatin1String("m4a"))
        return 1;
    if (format == QLatin1String("mp4") || format == QLatin1String("avi") || format == QLatin1String("mov"))
        return 2;
    return 0;
}

// The downloading folder comes first, followed by the paths in the location table. If the query
// fails, the downloading folder alone is returned, which makes callers refuse more rather than
// less.
QStringList DataManage::ownFolders()
{
    QStringList folders{StoragePath::getDownloadingPath()};
    Database* db = Database::instance();
    QSqlDatabase connection = db->acquireConnection();
    {
        // The inner scope ends the query before its connection is handed back; a query still alive
        // would go on using a connection that another caller may have taken.
        QSqlQuery query(connection);
        if (query.exec(QStringLiteral("SELECT path FROM location"))) {
            while (query.next())
                folders.append(query.value(0).toString());
        }
    }
    db->releaseConnection(connection);
    return folders;
}

// The cheap tests on the path and the folder come first, because ownFolders costs a database
// query. A folder with only a hidden file in it counts as not empty.
void DataManage::cleanEmptyListFolder(const QString& filePath)
{
    const QString folder = QFileInfo(filePath).absolutePath();
    if (!folder.contains(QLatin1String("playlist")) && !folder.contains(QLatin1String("channel")))
        return;
    const QDir dir(folder);
    if (!dir.exists() || !dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        return;
    if (QFileInfo(folder).isSymLink())
        return;
    bool inside = false;
    // isInsideFolder is false for a folder compared with itself, so a save folder does not qualify
    // merely by being in the list.
    for (const QString& own : ownFolders())
        inside = inside || isInsideFolder(folder, own);
    // Only an empty list folder of ours goes; rmdir never removes anything it holds.
    if (inside)
        QDir().rmdir(folder);
}

// A null item is allowed: removeItemByFileId passes on its lookup result unchecked. The change is
// noted before the row goes, and the list folder is tried last, since it can only be empty once
// the file has left it.
void DataManage::deleteLibraryItem(const LibraryItemPtr& item)
{
    if (!item)
        return;
    cancelItem(item);
    noteChangedWhileRead(item->fileId);
    Database::instance()->removeLibraryItem(item->fileId);
    // removeOwnFile deletes only below these two: the record's save folder for a filed file, the
    // downloading folder for an unfinished one.
    const QStringList folders{StoragePath::instance()->getLocationPath(item->locationId),
                              StoragePath::getDownloadingPath()};
    // An unfinished merge may have its audio next to the video under the same name plus ".mp3". A
    // missing one is no error to removeOwnFile.
    if (item->isDownloading())
        removeOwnFile(item->filePath + QStringLiteral(".mp3"), folders);
    emit sRemoveLibraryItem(item);
    Playlist::instance()->removeMusic(item->fileId);
    removeOwnFile(item->filePath, folders);
    SubtitleDownloader::instance()->removeSubtitles(int(item->fileId));
    cleanEmptyListFolder(item->filePath);
}

void DataManage::removeItemByFileId(qint64 fileId)
{
    deleteLibraryItem(findItemByFileId(fileId, false));
    // Called again for the case where no record was found and deleteLibraryItem returned at once;
    // the playlists may still hold the id.
    Playlist::instance()->removeMusic(fileId);
}

// Unlike deleteLibraryItem, this sends no removal signal itself and leaves the rows to one bulk
// delete at the end, after the files have been dealt with.
void DataManage::removeItems(const QVector<qint64>& fileIds)
{
    const QString downloading = StoragePath::getDownloadingPath();
    // Only records still in the queue: one no longer there was filed (a finished download stays
    // in the library with its file) or has been removed already.
    QVector<qint64> queued;
    queued.reserve(fileIds.size());
    for (const qint64 fileId : fileIds) {
        noteChangedWhileRead(fileId);
        const LibraryItemPtr item = findItemByFileId(fileId, true);
        if (!item)
            continue;
        queued.append(fileId);
        cancelItem(item);
        const QStringList folders{StoragePath::instance()->getLocationPath(item->locationId), downloading};
        removeOwnFile(item->filePath, folders);
        SubtitleDownloader::instance()->removeSubtitles(int(fileId));
        if (item->isDownloading())
            removeOwnFile(item->filePath + QStringLiteral(".mp3"), folders);
    }
    inChunks(queued, [](const QVector<qint64>& ids) { Database::instance()->removeLibraryItems(ids); });
}

// The ids are marked before the views are told and before m_removal starts, so a load that returns
// in between cannot show the records again.
void DataManage::removeLibraryItems(const QVector<qint64>& fileIds)
{
    for (const qint64 fileId : fileIds) {
        noteChangedWhileRead(fileId);
        m_removing.insert(fileId);
    }
    emit sRemoveLibraryItems(fileIds);
    m_removal->remove(fileIds);
}

int DataManage::libraryRemovalLeft() const
{
    return m_removal->left();
}

void DataManage::setLibraryRemovalHook(std::function<void()> hook)
{
    m_removal->setStepHook(std::move(hook));
}

// False means the time ran out, and then no posted reports are delivered here. Must be called on
// this object's own thread, because the posted events are sent from it.
bool DataManage::waitForLibraryRemoval(int ms)
{
    if (!m_removal->waitUntilIdle(ms))
        return false;
    // Its last reports reach this thread's event loop after it has gone idle.
    QCoreApplication::sendPostedEvents(this);
    return true;
}

void DataManage::removeDeadFiles(const QVector<LibraryItemPtr>& list)
{
    QVector<LibraryItemPtr> candidates;
    for (const LibraryItemPtr& item : list) {
        if (!item)
            continue;
        if (deadFileKinds().contains(item->mediaLocation))
            candidates.append(item);
    }
    // Only files gone from a folder that is there: a drive that is not plugged in keeps its records.
    for (const LibraryItemPtr& item : selectDeadFiles(candidates))
        deleteLibraryItem(item);
}

void DataManage::changeFileState(qint64 fileId, FILE_STATE state)
{
    Database::instance()->updateLibraryState(fileId, state);
    emit sChangeFileState(fileId, state);
}

void DataManage::viewSourceLink(const QString& url)
{
    // Source addresses come from web pages: only a web address is opened in the browser.
    if (!isWebUrl(QUrl(url))) {
        qWarning() << "[DataManage] source link refused: not a web address";
        return;
    }
    emit sViewSourceLink(url, false);
}

void DataManage::viewSourceLinkOf(qint64 fileId)
{
    const LibraryItemPtr row = Database::instance()->getLibraryItemByInsertTime(fileId);
    if (row)
        viewSourceLink(downloadKeyUrl(row->sourceUrl));
}

// No value means there is no such row. The link is returned without the web address check that
// viewSourceLink makes.
std::optional<QString> DataManage::sourceLinkOf(qint64 fileId)
{
    const LibraryItemPtr row = Database::instance()->getLibraryItemByInsertTime(fileId);
    if (!row)
        return std::nullopt;
    return downloadKeyUrl(row->sourceUrl);
}

void DataManage::updateLibraryRow(qint64 fileId, const QString& duration, const QString& downloadUrl,
    const QString& title, qint64 filesize, const QString& snapshot, const QString& favicon, int quality, int hasCc,
    int showSnapshot, int mediaLocation, const QString& meta)
{
    Database::instance()->updateLibraryItem(fileId, duration, downloadUrl, title, filesize, snapshot, favicon,
        quality, hasCc, showSnapshot, mediaLocation, meta);
}

// Takes the first free name: with cat.jpg and cat(1).jpg present, "cat" becomes cat(2).jpg. A name
// with nothing left after cleaning becomes "file", and an extension that is not on the allowed
// list becomes jpg.
int DataManage::downloadToUniqueName(
    const QString& folder, const QString& name, const QString& extension, const QString& url)
{
    QString cleaned = sanitizeFileName(name).trimmed();
    if (cleaned.isEmpty())
        cleaned = QStringLiteral("file");
    const QString ext = safeMediaExtension(extension, QStringLiteral("jpg"));
    const QString base = joinPath(folder, cleaned);
    // Both values go into one arg call, so a "%2" within the name itself is not taken for a
    // placeholder.
    QString target = QStringLiteral("%1.%2").arg(base, ext);
    // exists() follows links and is false for one that leads nowhere; the second test stops such a
    // name from being used.
    for (int n = 1; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
        target = QStringLiteral("%1(%2).%3").arg(base, QString::number(n), ext);
    return Spindrel::instance()->downloadFile(url, target, QString(), false, 0, 0);
}

void DataManage::showLargeDownloadTip()
{
    Config* config = Config::instance();
    const qint64 last = config->getLargeDownloadTipTime();
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // The tip is shown at most once in 86400 seconds, a day. The time is stored before the signal,
    // so a repeated call in the meantime stays silent.
    if (now - last > 86400) {
        config->setLargeDownloadTipTime(now);
        emit sShowLargeDownloadTip(true);
    }
}
