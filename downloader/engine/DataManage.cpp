/*
 * Takes each download from queue entry through parsing and downloading to filing.
 * insertLibraryItem() writes the row and queues the record by file id; startParse() and
 * startItem() hand it to the engine and file it under the id they get back. Engine signals carry
 * that id, and the handlers find the record by it, change it and emit sUpdateLibraryItem, which
 * also stores failures and releases records held for list order. itemsMutex guards the three
 * lookup maps, not the fields of the records, and it is released before the engine is called or a
 * signal is sent.
 */
#include "downloader/engine/DataManage.h"

#include "common/core/JsonText.h"
#include "common/core/ProcessServices.h"
#include "downloader/app/FileUtils.h"
#include "downloader/app/TextFormat.h"
#include "downloader/app/UrlTools.h"
#include "downloader/engine/DownloadPaths.h"
#include "downloader/engine/LibraryRemoval.h"
#include "downloader/engine/PlaylistLoadMananger.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Config.h"
#include "downloader/storage/Database.h"
#include "downloader/storage/LibraryData.h"
#include "downloader/storage/Playlist.h"
#include "downloader/storage/StoragePath.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QTimer>
#include <QUrl>
#include <QUuid>


namespace {

// Hidden folder of unfinished downloads, relative to the storage folder.
const QString kDownloadingRelative = QStringLiteral("../.10c5d0172/5a869/58bb80/downloading/");
// Engine code shown when the engine refused to take a request at all.
constexpr int kEngineRefused = 2;
// More queued records than this and the large-download tip is offered.
constexpr int kLargeQueue = 300;

// Cleared by the destructor, so the stop handler registered in instance() deletes null, which does
// nothing, when an owner freed the object earlier.
DataManage* s_instance = nullptr;

bool isSuccessCode(int code)
{
    // 206 is the reply to a request for part of a file, so it counts as success just like 200.
    return code == 200 || code == 206;
}

} // namespace

DataManage* DataManage::instance(QObject* parent)
{
    // The parent matters only on the call that creates the object; later calls ignore it.
    if (!s_instance) {
        s_instance = new DataManage(parent);
        // Freed when the services stop, unless its owner freed it first: its threads file
        // downloads into the library, which stops after it.
        ProcessServices::add([] { delete s_instance; });
    }
    return s_instance;
}

DataManage::DataManage(QObject* parent)
    : QObject(parent)
    , networkManager(new QNetworkAccessManager(this))
    , m_startedAt(QDateTime::currentDateTime())
{
    // Signals between this object and the library thread are queued, and Qt can copy only
    // registered argument types into a queued call.
    qRegisterMetaType<LibraryItemPtr>("LibraryItemPtr");
    qRegisterMetaType<QVector<LibraryItemPtr>>("QVector<LibraryItemPtr>");
    qRegisterMetaType<QVector<qint64>>("QVector<qint64>");
    Database::instance();
    m_filingPool.setMaxThreadCount(2);
    batchWorker.setTask(this);

    // Created without a parent because Qt does not move an object that has one to another thread.
    // The finished signal of the thread frees it instead.
    auto* worker = new LibraryData;
    libraryReader = worker;
    worker->moveToThread(&libraryThread);
    connect(&libraryThread, &QThread::finished, worker, &QObject::deleteLater);
    connect(this, &DataManage::sLibraryDataInit, worker, &LibraryData::doInit);
    connect(worker, &LibraryData::sLibraryLoaded, this, &DataManage::onLibraryLoaded);
    connect(this, &DataManage::sLibraryDataLoad, worker, &LibraryData::doLibraryLoad);
    connect(worker, &LibraryData::sDownloadedGet, this, &DataManage::onLibraryData_GetDownloadedCallback);
    libraryThread.start(QThread::InheritPriority);
    // The worker lives in the library thread, so this only posts the call; doInit() runs there.
    emit sLibraryDataInit();

    m_removal = new LibraryRemoval([this] { return ownFolders(); });
    connect(m_removal, &LibraryRemoval::sPlaylistEntriesRemoved, this, [](const QVector<qint64>& fileIds) {
        for (const qint64 fileId : fileIds)
            emit Playlist::instance()->sRemoveMusic(fileId);
    });
    connect(m_removal, &LibraryRemoval::sRemoved, this, [this](int, const QString& firstFile) {
        // m_removing hides records while their removal runs, so it is emptied only once nothing is
        // left to remove.
        if (m_removal->left() == 0) {
            // A read asked for before they went may have taken their rows before they were marked.
            if (m_libraryReads > 0)
                m_changedWhileRead.unite(m_removing);
            m_removing.clear();
        }
        if (!firstFile.isEmpty())
            cleanEmptyListFolder(firstFile);
    });
    // What an earlier run was asked to remove is not shown again while this one removes it.
    QString recorded;
    const QVector<qint64> recordedIds = Database::instance()->recordedLibraryRemoval(&recorded);
    for (const qint64 fileId : recordedIds)
        m_removing.insert(fileId);
    // The ids are marked in m_removing and the handlers above are connected before this call, so
    // no report of the resumed removal is missed.
    m_removal->resume(recordedIds, recorded);

    // Every change of a record passes here; its failure, or the end of one, is stored with it.
    connect(this, &DataManage::sUpdateLibraryItem, this, &DataManage::onRecordChanged);

    Spindrel* engine = Spindrel::instance();
    connect(engine, &Spindrel::sDownloading, this, &DataManage::onSDownloading);
    connect(engine, &Spindrel::sDownloadBegin, this, &DataManage::onSDownloadBegin);
    connect(engine, &Spindrel::sDownloadDone, this, &DataManage::onSDownloadDone);
    connect(engine, &Spindrel::sDownloadOperateState, this, &DataManage::onSDownloadOperateState);
    connect(engine, &Spindrel::sConvertProgress, this, &DataManage::ontesselConvertProgress);
    connect(engine, &Spindrel::sReparseDownloadItem, this, &DataManage::onReparseDownloadItem);
    connect(engine, &Spindrel::sReparseAllItems, this, &DataManage::sReparseAllItems);
    keepRunning.storeRelease(1);
}

DataManage::~DataManage()
{
    // Ends after its step under way: what is left is finished by the next start.
    delete m_removal;
    m_removal = nullptr;
    // A filing in progress reports back to this object; it ends before anything here goes.
    m_filingPool.waitForDone();
    // The flags are set before wakeWorker(), so whatever it wakes already finds the stop request
    // and no hold.
    keepRunning.storeRelease(0);
    batchStopRequested.storeRelease(true);
    batchHold.storeRelease(false);
    wakeWorker();
    libraryThread.quit();
    // Destroying a QThread that is still running aborts the program, and libraryThread is a member
    // of this object.
    libraryThread.wait();
    qDebug() << "delete DataManage";
    if (s_instance == this)
        s_instance = nullptr;
}

// Returns null when the database gives no valid id; nothing has been queued by then. Otherwise the
// record is in itemsByFileId, but no request has gone to the engine yet.
LibraryItemPtr DataManage::insertLibraryItem(const QString& snapshot, const QString& favicon, int quality, int has_cc,
    bool hideSnapshot, const QString& title, qint64 filesize, const QString& duration, const QString& downloadUrl,
    const QString& sourceUrl, const QString& format, const QString& location, int medialocation, int is_batch,
    const QString& meta, bool quiet, const QString& playlist_head)
{
    LibraryItemPtr item(new LibraryItem);
    item->snapshot = snapshot;
    item->favicon = favicon;
    item->quality = quality;
    item->specQuality = quality;
    item->hasCc = has_cc;

    // Unfinished files live in the hidden downloading folder until they are complete.
    item->relativePath = kDownloadingRelative + QUuid::createUuid().toString(QUuid::WithBraces) + QLatin1Char('.')
        + safeMediaExtension(format, QStringLiteral("mp4"));
    // Takes the file name from relativePath, so both paths carry the same new UUID.
    item->filePath = StoragePath::getDownloadingPath() + QFileInfo(item->relativePath).fileName();

    item->format = format;
    item->sourceUrl = sourceUrl;
    item->downloadUrl = downloadUrl;
    item->title = title;
    item->mediaLocation = medialocation;
    // A negative size is stored as 0; onSDownloadBegin() puts in the real size once the engine
    // reports one above 0.
    if (filesize < 0) {
        qDebug().noquote() << QStringLiteral("[Download insertLibrary] filesize(%1) < 0").arg(filesize);
        filesize = 0;
    }
    item->setFilesize(filesize);
    item->duration = duration;
    item->state = FILE_STATE_NEW;
    item->isBatch = is_batch;
    item->meta = meta;
    item->playlistHead = playlist_head;

    StoragePath* paths = StoragePath::instance();
    item->locationId = paths->getLocationId(location);
    // A negative id means the folder is not known yet, so it is added and the record gets its new
    // id.
    if (item->locationId < 0)
        item->locationId = paths->addLocation(location);

    item->fileId = Database::instance()->libraryInsertQueued(item->snapshot, item->favicon, item->quality,
        item->hasCc, hideSnapshot ? 1 : 0, item->title, item->filesize, item->format, item->meta,
        item->mediaLocation, item->locationId, item->relativePath, item->duration, item->downloadUrl,
        item->sourceUrl, item->isBatch, FILE_STATE_NEW, item->playlistHead);
    if (item->fileId <= 0)
        return {};

    // Records added while everything is paused start out paused, too.
    item->downloadFlags = allPaused.loadAcquire() ? LibraryItem::FlagPaused : LibraryItem::FlagWaiting;
    int size = 0;
    {
        QMutexLocker locker(&itemsMutex);
        itemsByFileId.insert(item->fileId, item);
        size = itemsByFileId.size();
    }
    if (quiet)
        item->setCountsInDownloading(false);
    // The size was read under the lock, but the tip is shown after its release. The 301st queued
    // record is the first to reach this, not the 300th.
    if (size > kLargeQueue)
        showLargeDownloadTip();
    return item;
}

void DataManage::keepItem(const LibraryItemPtr& item)
{
    if (!item)
        return;
    QMutexLocker locker(&itemsMutex);
    itemsByFileId.insert(item->fileId, item);
}

void DataManage::storeByParseId(int callbackId, const LibraryItemPtr& item)
{
    // A row without a request yet has no id to be found under; several such rows would only
    // push each other out of the map.
    if (!item || callbackId < 0)
        return;
    QMutexLocker locker(&itemsMutex);
    itemsByCallbackId.insert(callbackId, item);
}

void DataManage::forgetParseId(int callbackId)
{
    QMutexLocker locker(&itemsMutex);
    const auto it = itemsByCallbackId.find(callbackId);
    if (it == itemsByCallbackId.end())
        return;
    // The record and the map change together under the lock, so the record does not keep an id it
    // can no longer be found by.
    it.value()->setCallbackId(-1);
    itemsByCallbackId.erase(it);
}

// Looks in the queue first. With queuedOnly a record outside it gives null; otherwise the database
// is asked, and what it returns is not added to the queue here.
LibraryItemPtr DataManage::findItemByFileId(qint64 fileId, bool queuedOnly)
{
    {
        QMutexLocker locker(&itemsMutex);
        const LibraryItemPtr item = itemsByFileId.value(fileId);
        if (item || queuedOnly)
            return item;
    }
    return Database::instance()->getLibraryItemByInsertTime(fileId);
}

LibraryItemPtr DataManage::findItemByCallbackId(int id)
{
    QMutexLocker locker(&itemsMutex);
    // Download ids are looked up before parse ids, so when both maps hold the number, the record
    // being downloaded is the one returned.
    if (const LibraryItemPtr item = itemsByDownloadId.value(id))
        return item;
    return itemsByCallbackId.value(id);
}

int DataManage::extraTaskIdOf(qint64) const
{
    return -1;
}

// A record counts when it is neither paused nor failed by its code. Among the parse requests,
// flags that equal exactly 0x4104 are left out as well; the download map has no such exception.
bool DataManage::hasUnfinishedTasks()
{
    QMutexLocker locker(&itemsMutex);
    for (const LibraryItemPtr& item : qAsConst(itemsByCallbackId)) {
        if (!item->isPaused() && item->isSuccess() && item->downloadFlags != 0x4104)
            return true;
    }
    for (const LibraryItemPtr& item : qAsConst(itemsByDownloadId)) {
        if (!item->isPaused() && item->isSuccess())
            return true;
    }
    return false;
}

void DataManage::setAllPaused(bool paused)
{
    // Changes no record that is already queued: insertLibraryItem() reads the flag for the ones
    // that come later.
    allPaused.storeRelease(paused);
}

bool DataManage::isAllPaused() const
{
    return allPaused.loadAcquire();
}

int DataManage::queuedCount()
{
    QMutexLocker locker(&itemsMutex);
    return itemsByFileId.size();
}

// Links a record to the engine's request. A negative id means refusal: the record is marked failed
// and false is returned, and announcing the change is left to the caller.
bool DataManage::keepEngineId(const LibraryItemPtr& item, int callbackId)
{
    item->setCallbackId(callbackId);
    if (callbackId < 0) {
        qWarning() << "[DataManage] the engine refused the request of" << item->fileId;
        markFailed(item, kEngineRefused);
        return false;
    }
    QMutexLocker locker(&itemsMutex);
    itemsByCallbackId.insert(callbackId, item);
    return true;
}

void DataManage::storeFailureOf(const LibraryItemPtr& item)
{
    if (!item || item->fileId <= 0)
        return;
    const bool failed = item->hasFailed();
    // A record that is no longer failed gives 0 and an empty text, which overwrite what an earlier
    // failure stored.
    const int code = failed ? item->httpCode : 0;
    const QString text = failed ? item->failureInfo : QString();
    // Progress reports pass here often; comparing with what was stored last keeps them from
    // writing to the database each time.
    if (code == item->storedFailCode && text == item->storedFailText)
        return;
    item->storedFailCode = code;
    item->storedFailText = text;
    Database::instance()->updateLibraryFailure(item->fileId, code, text);
}

void DataManage::onRecordChanged(const LibraryItemPtr& item)
{
    // When the signal is sent on this object's thread, this runs inside the emit, so any
    // announcement may start other records before it returns to its sender.
    storeFailureOf(item);
    releaseHeldRecords();
}

void DataManage::startInListOrder(const LibraryItemPtr& item)
{
    // A hold time of 0 or less turns the ordering off.
    if (m_orderHoldMs <= 0) {
        startItem(item);
        return;
    }
    m_heldForOrder.insert(item->fileId, item);
    releaseHeldRecords();
    // The call above may have started the record at once, in which case no timer is needed.
    if (!m_heldForOrder.contains(item->fileId))
        return;
    // A parse that takes longer than this does not hold back the records after it.
    QTimer::singleShot(m_orderHoldMs, this, [this, item] {
        // The record may have been released meanwhile, or another may be held under the same id;
        // the timer acts only for the one it was set for.
        if (m_heldForOrder.value(item->fileId) != item)
            return;
        m_heldForOrder.remove(item->fileId);
        if (findItemByFileId(item->fileId, true) == item && !item->isPaused() && !item->hasFailed())
            startItem(item);
    });
}

// Starts held records in list order until one of them stands behind a record whose parse is still
// unanswered. With 11 waiting and 10 and 12 held, 10 starts and 12 stays; once 11 has a download
// id or has failed, 12 goes too.
void DataManage::releaseHeldRecords()
{
    while (!m_heldForOrder.isEmpty()) {
        // The first record, in the order of the list, still waiting for its parse to be answered;
        // looked for again after each start, which may send a record back to be parsed.
        qint64 firstWaiting = -1;
        {
            // The lock ends with this block, because startItem() below takes the same mutex.
            QMutexLocker locker(&itemsMutex);
            for (auto it = itemsByFileId.cbegin(); it != itemsByFileId.cend(); ++it) {
                const LibraryItemPtr& queued = it.value();
                // Waiting means that a parse request is out, no download id has come yet, and the
                // record is not itself among the held ones.
                if (queued->callbackId >= 0 && queued->downloadId < 0 && !m_heldForOrder.contains(it.key())) {
                    firstWaiting = it.key();
                    break;
                }
            }
        }
        const auto first = m_heldForOrder.begin();
        if (firstWaiting >= 0 && first.key() > firstWaiting)
            return;
        const LibraryItemPtr item = first.value();
        // Taken out before the start: startItem() emits sUpdateLibraryItem, which leads back into
        // this method, and a record still held would be started a second time.
        m_heldForOrder.erase(first);
        // Paused or removed meanwhile: Start or nothing starts it.
        if (findItemByFileId(item->fileId, true) == item && !item->isPaused() && !item->hasFailed())
            startItem(item);
    }
}

// Clearing the parse id also stops the record from holding back others in releaseHeldRecords().
// The flags are replaced as a whole, so paused and waiting bits go. Callers emit the update
// themselves.
void DataManage::markFailed(const LibraryItemPtr& item, int code)
{
    item->setCallbackId(-1);
    item->setHttpCode(code);
    item->downloadFlags = LibraryItem::FlagFailed;
}

void DataManage::startParse(const LibraryItemPtr& item)
{
    if (!item)
        return;
    const QString url = item->sourceUrl;
    const QString folder = StoragePath::instance()->getLocationPath(item->locationId);
    QString subtitleFormat;
    QString subtitleLanguage;
    // Subtitle settings are passed only for the value 1; in the other cases both texts stay empty.
    if (item->hasCc == 1) {
        subtitleFormat = Config::instance()->getSettingsSubtitleFormat();
        subtitleLanguage = Config::instance()->getSettingsSubtitleLanguage();
    }
    Spindrel* engine = Spindrel::instance();
    const QString fileIdText = item->parseParam();
    int id = -1;
    // A source that holds this text after its first character is a request for the remote server,
    // not a plain address to parse.
    if (url.indexOf(QLatin1String("\"quality")) > 0) {
        id = engine->requestFromRemoteWwebServer(url + fileIdText);
    } else {
        const int kind = item->isMusic() ? 1 : 2;
        id = engine->parseUrl(kind, url, item->quality, subtitleFormat, subtitleLanguage, folder, false, fileIdText);
    }
    // Set before keepEngineId(), which replaces the flags with the failed one when the engine
    // refused; the other order would hide the refusal.
    item->downloadFlags = LibraryItem::FlagParsing | LibraryItem::FlagWaiting;
    keepEngineId(item, id);
    emit sInsertLibraryItem(item);
}

// Picks the step the record needs, and the order of the checks matters: playlist rows and running
// work come first, then a repeated filing, a new parse, an engine task to continue, a missing
// address, and last a new download.
void DataManage::startItem(const LibraryItemPtr& item)
{
    if (!item)
        return;
    if (item->isPlaylistRow()) {
        PlaylistLoadMananger::instance()->start(
            item->title, false, item, 0, Config::instance()->getPasteurlFormat());
        return;
    }
    // A second start of a record already being worked on does nothing, so it gets no second engine
    // task.
    if (item->downloadFlags
        & (LibraryItem::FlagDownloading | LibraryItem::FlagConvertingMusic | LibraryItem::FlagMergingVideo))
        return;
    if (m_unfiled.contains(item->fileId)) {
        m_unfiled.remove(item->fileId);
        // The download is complete: only its move into the save folder failed, so that is
        // what a retry does again.
        if (QFileInfo(item->filePath).isFile()) {
            // The earlier failure code is replaced first, so that if filing cannot start, the
            // check further down does not send a finished download back to be parsed.
            item->setHttpCode(200);
            item->downloadFlags = LibraryItem::FlagDownloading;
            emit sUpdateLibraryItem(item);
            if (startFiling(item))
                return;
        }
    }
    // Codes below 200 include the 2 of a refused request, so such a record is parsed afresh. A
    // code like 404 goes on to the download steps with the address it has.
    if (item->httpCode == 403 || item->httpCode < 200) {
        // By host only, as the automatic retry logs them: their queries may carry signatures.
        qDebug() << "[Retry parse] http 403" << QUrl(item->sourceUrl).host() << QUrl(item->downloadUrl).host()
                 << QUrl(item->standbyUrl).host();
        reparseItem(item);
        return;
    }
    item->downloadFlags = LibraryItem::FlagWaiting;
    Spindrel* engine = Spindrel::instance();
    // The engine still knows this task, so it is continued instead of being requested again.
    if (item->downloadId >= 0) {
        engine->goonDownload(item->downloadId);
        return;
    }
    if (item->downloadUrl.isEmpty() || !QUrl(item->downloadUrl, QUrl::TolerantMode).isValid()) {
        // With a parse request already out, no second one is sent; the row is only announced as
        // waiting.
        if (!item->hasCallbackId())
            startParse(item);
        emit sUpdateLibraryItem(item);
        return;
    }

    QString savePath = item->filePath;
    // An address with a semicolon gets two save paths joined the same way: "a.mp4" becomes
    // "a.mp4;a.mp4.mp3".
    if (item->downloadUrl.contains(QLatin1Char(';')))
        savePath = QStringLiteral("%1;%1.mp3").arg(item->filePath);
    bool flag = true;
    int flags = 0;
    int quality = item->quality;
    if (item->hasCc > 1) {
        flag = false;
        quality = 0;
    } else if (item->isPhoto()) {
        // A picture is fetched as the file it is: no media to convert or merge.
        flag = false;
        quality = 0;
    } else if (item->isM3u8() || item->isMpd()) {
        // The stream kind and the media kind are added up: an m3u8 video gives 4 + 2 = 6, mpd
        // audio gives 8 + 1 = 9. Plain files below get only the 2 or the 1.
        flags = (item->isM3u8() ? 4 : 8) + (item->isVideo() ? 2 : 1);
    } else if (item->isSubtitle()) {
        flag = false;
        quality = -1;
    } else {
        flags = item->isVideo() ? 2 : 1;
    }
    const int id = engine->downloadFile(item->downloadUrl, savePath, QString(), flag, flags, quality);
    item->setDownloadId(id);
    // A refused download is marked failed and not put in the map, since a negative id would be
    // shared by every refused record.
    if (id < 0) {
        markFailed(item, kEngineRefused);
        emit sUpdateLibraryItem(item);
        return;
    }
    {
        QMutexLocker locker(&itemsMutex);
        // The engine's reports carry this id, and findItemByCallbackId() finds the record through
        // this entry.
        itemsByDownloadId.insert(id, item);
    }
    item->downloadFlags = LibraryItem::FlagWaiting;
    emit sUpdateLibraryItem(item);
    emit sInsertLibraryItem(item);
}

void DataManage::pauseItem(const LibraryItemPtr& item)
{
    if (!item)
        return;
    if (item->isLiveStream()) {
        // A recording cannot go on later from where it stopped: pausing it ends it, and the row
        // is filed with what was recorded once the engine reports it done.
        Spindrel::instance()->stopDownload(item->downloadId);
        return;
    }
    qDebug().noquote() << QStringLiteral("[pause item]%1").arg(item->downloadId);
    item->setDownloadFlags(true);
    int id = item->downloadId;
    // Without a download id the record is still being parsed, so the parse request is paused.
    // Clearing its id keeps the record from holding back others and lets startItem() send a new
    // parse later.
    if (id < 0) {
        id = item->callbackId;
        item->setCallbackId(-1);
    }
    Spindrel::instance()->pauseDownload(id);
    emit sUpdateLibraryItem(item);
}

void DataManage::reparseItem(const LibraryItemPtr& item)
{
    if (!item)
        return;
    {
        QMutexLocker locker(&itemsMutex);
        // Removed while the record still has its old download id; after the reset to -1 below, the
        // entry could not be found.
        itemsByDownloadId.remove(item->downloadId);
    }
    QString subtitleFormat;
    QString subtitleLanguage;
    if (item->hasCc == 1) {
        subtitleFormat = Config::instance()->getSettingsSubtitleFormat();
        subtitleLanguage = Config::instance()->getSettingsSubtitleLanguage();
    }
    StoragePath* paths = StoragePath::instance();
    QString folder = paths->getLocationPath(item->locationId);
    // An empty path means the record's folder id gives no folder, so the one from getLocation() is
    // used.
    if (folder.isEmpty())
        folder = paths->getLocation(false);
    item->setDownloadId(-1);
    item->setDownloadedSize(0);
    // Replaces the old failure code. Left at 403 or below 200, it would make startItem() parse the
    // record again instead of downloading it.
    item->setHttpCode(200);
    const int id = Spindrel::instance()->parseUrl(item->isMusic() ? 1 : 2, item->sourceUrl, item->quality,
        subtitleFormat, subtitleLanguage, folder, false, item->parseParam());
    // As in startParse(), the flags come before keepEngineId(), so a refusal is not overwritten.
    item->downloadFlags = LibraryItem::FlagWaiting;
    keepEngineId(item, id);
    emit sUpdateLibraryItem(item);
}

void DataManage::cancelItem(const LibraryItemPtr& item)
{
    if (!item)
        return;
    Spindrel* engine = Spindrel::instance();
    // The download id goes first: a record that has one is past its parse, so its parse id is used
    // only when there is none.
    if (item->downloadId >= 0)
        engine->cancelDownoad(item->downloadId);
    else if (item->callbackId >= 0)
        engine->cancelDownoad(item->callbackId);
    forgetItem(item);
}

void DataManage::forgetItem(const LibraryItemPtr& item)
{
    // The release at the end is queued because releaseHeldRecords() takes this same mutex; a
    // direct call would deadlock while it is held. It also runs on this object's thread, whichever
    // thread forgets the record.
    QMutexLocker locker(&itemsMutex);
    // Only the entries that still name this record: an id may have been reused by another.
    if (itemsByCallbackId.value(item->callbackId) == item)
        itemsByCallbackId.remove(item->callbackId);
    if (itemsByDownloadId.value(item->downloadId) == item)
        itemsByDownloadId.remove(item->downloadId);
    if (itemsByFileId.value(item->fileId) == item)
        itemsByFileId.remove(item->fileId);
    // A record gone while others waited for its parse no longer holds them.
    QMetaObject::invokeMethod(
        this, [this] { releaseHeldRecords(); }, Qt::QueuedConnection);
}

void DataManage::setParseFailed(int callbackId, int, int httpError)
{
    const LibraryItemPtr item = findItemByCallbackId(callbackId);
    if (!item)
        return;
    // The error code becomes the record's code, so one below 200 or 403 makes the next start parse
    // again.
    markFailed(item, httpError);
    emit sUpdateLibraryItem(item);
}

void DataManage::setItemFailed(qint64 fileId, int code)
{
    // Records outside the queue are looked up in the database, so a failure can be set on them as
    // well.
    const LibraryItemPtr item = findItemByFileId(fileId, false);
    if (!item)
        return;
    markFailed(item, code);
    emit sUpdateLibraryItem(item);
}

void DataManage::setItemFailedWithText(qint64 fileId, int code, const QString& text)
{
    const LibraryItemPtr item = findItemByFileId(fileId, false);
    if (!item)
        return;
    markFailed(item, code);
    // Set before the announcement, because storeFailureOf() reads this text when the signal
    // arrives.
    item->failureInfo = text;
    emit sUpdateLibraryItem(item);
}

void DataManage::onSDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive)
{
    const LibraryItemPtr item = findItemByCallbackId(callbackId);
    if (!item)
        return;
    // A 403, or an earlier code from 1 to 199 on the record, gets a new parse once. The mark set
    // below makes the next 403 fall through and be shown as a failure.
    const bool retry = !item->isRetriedAfter403()
        && (httpCode == 403 || (item->httpCode >= 1 && item->httpCode <= 199));
    if (retry) {
        // Addresses are logged by host only: their queries may carry signatures.
        qDebug() << "[Auto retry parse] http 403" << QUrl(item->sourceUrl).host()
                 << QUrl(item->downloadUrl).host() << QUrl(item->standbyUrl).host();
        item->setRetriedAfter403();
        reparseItem(item);
        return;
    }
    item->setLiveStream(isHttpLive);
    item->setHttpCode(httpCode);
    item->downloadFlags = isSuccessCode(httpCode) ? LibraryItem::FlagDownloading : LibraryItem::FlagFailed;
    // A size of 0 or less says nothing, so the size already known is kept.
    if (isSuccessCode(httpCode) && totoalSize > 0)
        item->setFilesize(totoalSize);
    emit sUpdateLibraryItem(item);
    if (totoalSize > 0)
        Database::instance()->updateLibraryFilesize(item->fileId, totoalSize);
}

void DataManage::onSDownloading(int callbackId, int, int threadIdx, qlonglong totoalSize, qlonglong,
    qlonglong downloadedSize, int downloadSpeed)
{
    const LibraryItemPtr item = findItemByCallbackId(callbackId);
    if (!item)
        return;
    // Worked out before the assignments below, which would make each of these comparisons false.
    const bool changed = item->httpCode != 200 || item->downloadFlags != LibraryItem::FlagDownloading
        || totoalSize > item->totalSize;
    item->setHttpCode(200);
    item->downloadFlags = LibraryItem::FlagDownloading;
    item->setTotalSize(totoalSize);
    // Index -1 stands for the whole task; other values are single connections, whose size and
    // speed would understate the total.
    if (threadIdx == -1) {
        item->setDownloadedSize(downloadedSize);
        item->setSpeed(downloadSpeed);
    }
    // The figures of one connection are not kept: such a report changes the row only when it
    // changes the record's state, and the whole task's report follows within the second anyway.
    // Each announcement repaints a row on the GUI thread, and a split download reports up to
    // eight connections at a time.
    if (threadIdx == -1 || changed)
        emit sUpdateLibraryItem(item);
}

void DataManage::onSDownloadDone(int callbackId, int threadIdx)
{
    // One connection has finished, not the whole download.
    if (threadIdx != -1)
        return;
    const LibraryItemPtr item = findItemByCallbackId(callbackId);
    if (!item)
        return;
    {
        QMutexLocker locker(&itemsMutex);
        // The engine task is over, so its id must not lead to this record any more.
        itemsByDownloadId.remove(callbackId);
    }
    // A record being filed is announced again when its file is in place.
    if (!startFiling(item))
        emit sUpdateLibraryItem(item);
}

void DataManage::onSDownloadOperateState(int callbackId, int operatecode)
{
    const LibraryItemPtr item = findItemByCallbackId(callbackId);
    if (!item)
        return;
    // pauseItem() ends a live recording instead of pausing it, so a paused report must not change
    // its row.
    if (item->isLiveStream() && operatecode == LibraryItem::FlagPaused)
        return;
    item->downloadFlags = operatecode;
    // The engine's code has replaced all earlier flags; a pause adds a second flag that tells
    // music from other files.
    if (operatecode == LibraryItem::FlagPaused)
        item->downloadFlags |= item->isDownloadingMusic() ? LibraryItem::FlagPausedMusic : LibraryItem::FlagPausedOther;
    emit sUpdateLibraryItem(item);
}

void DataManage::ontesselConvertProgress(int callbackId, int filetype, int progress)
{
    const LibraryItemPtr item = findItemByCallbackId(callbackId);
    if (!item)
        return;
    // The lowest bit of the file type decides: 1 and 3 show as converting music, 2 as merging
    // video.
    item->downloadFlags = (filetype & 1) ? LibraryItem::FlagConvertingMusic : LibraryItem::FlagMergingVideo;
    item->setPercent(progress);
    emit sUpdateLibraryItem(item);
}

void DataManage::onReparseDownloadItem(int fileId)
{
    // An unknown id gives null, which reparseItem() ignores.
    reparseItem(findItemByFileId(fileId, false));
}

int DataManage::audioQualityValue(const QString& word)
{
    const QString lower = word.toLower();
    if (lower == QLatin1String("medium"))
        return 192;
    if (lower == QLatin1String("low"))
        return 128;
    // Any other word, an empty one included, gets the highest value.
    return 320;
}

int DataManage::videoQualityValue(const QString& word)
{
    const QString lower = word.toLower();
    if (lower == QLatin1String("medium"))
        return 720;
    if (lower == QLatin1String("low"))
        return 360;
    // As with audio, unknown words get the highest value; case does not matter, so "Low" still
    // gives 360.
    return 1080;
}

// Completion, archive and removal.
