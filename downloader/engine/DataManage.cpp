#include "DataManage.h"

#include "Config.h"
#include "CoverArt.h"
#include "Database.h"
#include "DownloadPaths.h"
#include "FileUtils.h"
#include "GAnalytics.h"
#include "JsonText.h"
#include "LibraryData.h"
#include "Mp3Bitrate.h"
#include "NetworkErrorCode.h"
#include "Playlist.h"
#include "PlaylistLoadMananger.h"
#include "Spindrel.h"
#include "StoragePath.h"
#include "SubtitleDownloader.h"
#include "TextFormat.h"
#include "UrlTools.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSysInfo>
#include <QUrl>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Hidden folder of unfinished downloads, relative to the storage folder.
const QString kDownloadingRelative = QStringLiteral("../.10c5d0172/5a869/58bb80/downloading/");
// Engine code shown when the engine refused to take a request at all.
constexpr int kEngineRefused = 2;
// Engine code shown when a finished file could not be put into the library.
constexpr int kWriteError = 23;
constexpr int kDiskFull = NetworkErrorCode::DiskFull;
constexpr int kFolderRefused = NetworkErrorCode::FolderRefused;
// More queued records than this and the large-download tip is offered.
constexpr int kLargeQueue = 300;
// Ids per statement when many rows change at once; far below SQLite's variable limit.
constexpr int kIdsPerStatement = 500;

DataManage* s_instance = nullptr;

bool isSuccessCode(int code)
{
    return code == 200 || code == 206;
}

// Names are chosen one at a time; the chosen one is held by an empty file at once, so no other
// filing (or other program) takes it before the move.
QMutex s_nameMutex;

bool reserveName(DataManage::FinishedFile& job)
{
    QMutexLocker lock(&s_nameMutex);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = uniqueDownloadFilePath(job.folder, job.relativePath, job.extension);
        const QString target = joinPath(job.folder, name);
        if (!isInsideFolder(target, job.folder)) {
            qWarning() << "[ArchiveLibrary] refused a target outside the save folder:" << target;
            return false;
        }
        ensureDir(QFileInfo(target).path());
        // open() itself, so the reason of a refusal is known.
        const int fd = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            job.name = name;
            job.target = target;
            return true;
        }
        job.error = errno;
        // Taken since the name was chosen: choose again; a folder we cannot write to ends it.
        if (!QFileInfo::exists(target) && !QFileInfo(target).isSymLink())
            return false;
    }
    return false;
}

// Puts the finished file over its held name: a rename, or a copy when the save folder is on
// another file system. The source is removed only once the copy is complete. On failure `error`
// holds the reason.
bool moveIntoPlace(const QString& source, const QString& target, int& error)
{
    if (::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0)
        return true;
    error = errno;
    if (errno != EXDEV)
        return false;
    QFile in(source);
    QFile out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error = EACCES;
        return false;
    }
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() || out.write(chunk) != chunk.size()) {
            // Qt tells a full disk apart from other write errors.
            error = out.error() == QFileDevice::ResourceError ? ENOSPC : EIO;
            return false;
        }
    }
    if (!out.flush()) {
        error = out.error() == QFileDevice::ResourceError ? ENOSPC : EIO;
        return false;
    }
    out.close();
    in.close();
    QFile::remove(source);
    return true;
}

// The row's code for a file that could not be filed.
int filingErrorCode(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return kDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOTDIR:
    case EISDIR:
        return kFolderRefused;
    default:
        return kWriteError;
    }
}

template <typename F>
void inChunks(const QVector<qint64>& ids, F f)
{
    for (int i = 0; i < ids.size(); i += kIdsPerStatement)
        f(ids.mid(i, kIdsPerStatement));
}

} // namespace

DataManage* DataManage::instance(QObject* parent)
{
    if (!s_instance)
        s_instance = new DataManage(parent);
    return s_instance;
}

DataManage::DataManage(QObject* parent)
    : QObject(parent)
    , networkManager(new QNetworkAccessManager(this))
    , m_startedAt(QDateTime::currentDateTime())
{
    qRegisterMetaType<LibraryItemPtr>("LibraryItemPtr");
    qRegisterMetaType<QVector<LibraryItemPtr>>("QVector<LibraryItemPtr>");
    qRegisterMetaType<QVector<qint64>>("QVector<qint64>");
    Database::instance();
    m_filingPool.setMaxThreadCount(2);
    batchWorker.setTask(this);

    auto* worker = new LibraryData;
    worker->moveToThread(&libraryThread);
    connect(&libraryThread, &QThread::finished, worker, &QObject::deleteLater);
    connect(this, &DataManage::sLibraryDataInit, worker, &LibraryData::doInit);
    connect(worker, &LibraryData::sLibraryGet, this, &DataManage::onLibraryData_GetAllLibraryCallback);
    connect(this, &DataManage::sLibraryDataGetAllLibrary, worker, &LibraryData::doLibraryGet);
    connect(worker, &LibraryData::sDownloadedGet, this, &DataManage::onLibraryData_GetDownloadedCallback);
    libraryThread.start(QThread::InheritPriority);
    emit sLibraryDataInit();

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
    // A filing in progress reports back to this object; it ends before anything here goes.
    m_filingPool.waitForDone();
    keepRunning.storeRelease(0);
    batchStopRequested.storeRelease(true);
    batchHold.storeRelease(false);
    wakeWorker();
    libraryThread.quit();
    libraryThread.wait();
    qDebug() << "delete DataManage";
    if (s_instance == this)
        s_instance = nullptr;
}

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
    item->filePath = StoragePath::getDownloadingPath() + QFileInfo(item->relativePath).fileName();

    item->format = format;
    item->sourceUrl = sourceUrl;
    item->downloadUrl = downloadUrl;
    item->title = title;
    item->mediaLocation = medialocation;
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
    if (item->locationId < 0)
        item->locationId = paths->addLocation(location);

    item->fileId = Database::instance()->libraryInsertQueued(item->snapshot, item->favicon, item->quality,
        item->hasCc, hideSnapshot ? 1 : 0, item->title, item->filesize, item->format, item->meta,
        item->mediaLocation, item->locationId, item->relativePath, item->duration, item->downloadUrl,
        item->sourceUrl, item->isBatch, FILE_STATE_NEW, item->playlistHead);
    if (item->fileId <= 0)
        return {};

    item->downloadFlags = allPaused.loadAcquire() ? LibraryItem::FlagPaused : LibraryItem::FlagWaiting;
    int size = 0;
    {
        QMutexLocker locker(&itemsMutex);
        itemsByFileId.insert(item->fileId, item);
        size = itemsByFileId.size();
    }
    if (quiet)
        item->setCountsInDownloading(false);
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
    it.value()->setCallbackId(-1);
    itemsByCallbackId.erase(it);
}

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
    if (const LibraryItemPtr item = itemsByDownloadId.value(id))
        return item;
    return itemsByCallbackId.value(id);
}

int DataManage::extraTaskIdOf(qint64) const
{
    return -1;
}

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
    if (item->hasCc == 1) {
        subtitleFormat = Config::instance()->getSettingsSubtitleFormat();
        subtitleLanguage = Config::instance()->getSettingsSubtitleLanguage();
    }
    Spindrel* engine = Spindrel::instance();
    const QString fileIdText = item->parseParam();
    int id = -1;
    if (url.indexOf(QLatin1String("\"quality")) > 0) {
        id = engine->requestFromRemoteWwebServer(url + fileIdText);
    } else {
        const int kind = item->isMusic() ? 1 : 2;
        id = engine->parseUrl(kind, url, item->quality, subtitleFormat, subtitleLanguage, folder, false, fileIdText);
    }
    item->downloadFlags = LibraryItem::FlagParsing | LibraryItem::FlagWaiting;
    keepEngineId(item, id);
    emit sInsertLibraryItem(item);
}

void DataManage::startItem(const LibraryItemPtr& item)
{
    if (!item)
        return;
    if (item->isPlaylistRow()) {
        PlaylistLoadMananger::instance()->start(
            item->title, false, QPoint(0, 0), item, 0, Config::instance()->getPasteurlFormat());
        return;
    }
    if (item->downloadFlags
        & (LibraryItem::FlagDownloading | LibraryItem::FlagConvertingMusic | LibraryItem::FlagMergingVideo))
        return;
    if (m_unfiled.contains(item->fileId)) {
        m_unfiled.remove(item->fileId);
        // The download is complete: only its move into the save folder failed, so that is
        // what a retry does again.
        if (QFileInfo(item->filePath).isFile()) {
            item->setHttpCode(200);
            item->downloadFlags = LibraryItem::FlagDownloading;
            emit sUpdateLibraryItem(item);
            if (startFiling(item))
                return;
        }
    }
    if (item->httpCode == 403 || item->httpCode < 200) {
        qDebug() << "[Retry parse] http 403" << item->sourceUrl << item->downloadUrl << item->standbyUrl;
        reparseItem(item);
        return;
    }
    item->downloadFlags = LibraryItem::FlagWaiting;
    Spindrel* engine = Spindrel::instance();
    if (item->downloadId >= 0) {
        engine->goonDownload(item->downloadId);
        return;
    }
    if (item->downloadUrl.isEmpty() || !QUrl(item->downloadUrl, QUrl::TolerantMode).isValid()) {
        if (!item->hasCallbackId())
            startParse(item);
        emit sUpdateLibraryItem(item);
        return;
    }

    QString savePath = item->filePath;
    if (item->downloadUrl.contains(QLatin1Char(';')))
        savePath = QStringLiteral("%1;%1.mp3").arg(item->filePath);
    bool flag = true;
    int flags = 0;
    int quality = item->quality;
    if (item->hasCc > 1) {
        flag = false;
        quality = 0;
    } else if (item->isM3u8() || item->isMpd()) {
        flags = (item->isM3u8() ? 4 : 8) + (item->isVideo() ? 2 : 1);
    } else if (item->isSubtitle()) {
        flag = false;
        quality = -1;
    } else {
        flags = item->isVideo() ? 2 : 1;
    }
    const int id = engine->downloadFile(item->downloadUrl, savePath, QString(), flag, flags, quality);
    item->setDownloadId(id);
    if (id < 0) {
        markFailed(item, kEngineRefused);
        emit sUpdateLibraryItem(item);
        return;
    }
    {
        QMutexLocker locker(&itemsMutex);
        itemsByDownloadId.insert(id, item);
    }
    item->downloadFlags = LibraryItem::FlagWaiting;
    emit sUpdateLibraryItem(item);
    emit sInsertLibraryItem(item);
}

void DataManage::pauseItem(const LibraryItemPtr& item)
{
    if (!item || item->isLiveStream())
        return;
    qDebug().noquote() << QStringLiteral("[pause item]%1").arg(item->downloadId);
    item->setDownloadFlags(true);
    int id = item->downloadId;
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
    if (folder.isEmpty())
        folder = paths->getLocation(false);
    item->setDownloadId(-1);
    item->setDownloadedSize(0);
    item->setHttpCode(200);
    const int id = Spindrel::instance()->parseUrl(item->isMusic() ? 1 : 2, item->sourceUrl, item->quality,
        subtitleFormat, subtitleLanguage, folder, false, item->parseParam());
    item->downloadFlags = LibraryItem::FlagWaiting;
    keepEngineId(item, id);
    emit sUpdateLibraryItem(item);
}

void DataManage::cancelItem(const LibraryItemPtr& item)
{
    if (!item)
        return;
    Spindrel* engine = Spindrel::instance();
    if (item->downloadId >= 0)
        engine->cancelDownoad(item->downloadId);
    else if (item->callbackId >= 0)
        engine->cancelDownoad(item->callbackId);
    forgetItem(item);
}

void DataManage::forgetItem(const LibraryItemPtr& item)
{
    QMutexLocker locker(&itemsMutex);
    // Only the entries that still name this record: an id may have been reused by another.
    if (itemsByCallbackId.value(item->callbackId) == item)
        itemsByCallbackId.remove(item->callbackId);
    if (itemsByDownloadId.value(item->downloadId) == item)
        itemsByDownloadId.remove(item->downloadId);
    if (itemsByFileId.value(item->fileId) == item)
        itemsByFileId.remove(item->fileId);
}

void DataManage::setParseFailed(int callbackId, int, int httpError)
{
    const LibraryItemPtr item = findItemByCallbackId(callbackId);
    if (!item)
        return;
    markFailed(item, httpError);
    emit sUpdateLibraryItem(item);
}

void DataManage::setItemFailed(qint64 fileId, int code)
{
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
    item->failureInfo = text;
    emit sUpdateLibraryItem(item);
}

void DataManage::loadAllLibrary()
{
    emit sLibraryDataGetAllLibrary(Database::librarySelectSql()
        + QStringLiteral(" WHERE (lib.state = 1 OR lib.state = 3) ORDER BY lib.insert_time DESC"));
    queryLibraryBatch(false);
}

void DataManage::onLibraryData_GetAllLibraryCallback(QVector<LibraryItemPtr> vec)
{
    removeDeadRunFiles(vec);
    emit sAllLibraryData(vec);
}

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

void DataManage::onSDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive)
{
    const LibraryItemPtr item = findItemByCallbackId(callbackId);
    if (!item)
        return;
    const bool retry = !item->isRetriedAfter403()
        && (httpCode == 403 || (item->httpCode >= 1 && item->httpCode <= 199));
    if (retry) {
        qDebug() << "[Auto retry parse] http 403" << item->sourceUrl << item->downloadUrl << item->standbyUrl;
        item->setRetriedAfter403();
        reparseItem(item);
        return;
    }
    item->setLiveStream(isHttpLive);
    item->setHttpCode(httpCode);
    item->downloadFlags = isSuccessCode(httpCode) ? LibraryItem::FlagDownloading : LibraryItem::FlagFailed;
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
    const bool changed = item->httpCode != 200 || item->downloadFlags != LibraryItem::FlagDownloading
        || totoalSize > item->totalSize;
    item->setHttpCode(200);
    item->downloadFlags = LibraryItem::FlagDownloading;
    item->setTotalSize(totoalSize);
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
    if (threadIdx != -1)
        return;
    const LibraryItemPtr item = findItemByCallbackId(callbackId);
    if (!item)
        return;
    {
        QMutexLocker locker(&itemsMutex);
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
    if (item->isLiveStream() && operatecode == LibraryItem::FlagPaused)
        return;
    item->downloadFlags = operatecode;
    if (operatecode == LibraryItem::FlagPaused)
        item->downloadFlags |= item->isDownloadingMusic() ? LibraryItem::FlagPausedMusic : LibraryItem::FlagPausedOther;
    emit sUpdateLibraryItem(item);
}

void DataManage::ontesselConvertProgress(int callbackId, int filetype, int progress)
{
    const LibraryItemPtr item = findItemByCallbackId(callbackId);
    if (!item)
        return;
    item->downloadFlags = (filetype & 1) ? LibraryItem::FlagConvertingMusic : LibraryItem::FlagMergingVideo;
    item->setPercent(progress);
    emit sUpdateLibraryItem(item);
}

void DataManage::onReparseDownloadItem(int fileId)
{
    reparseItem(findItemByFileId(fileId, false));
}

int DataManage::audioQualityValue(const QString& word)
{
    const QString lower = word.toLower();
    if (lower == QLatin1String("medium"))
        return 192;
    if (lower == QLatin1String("low"))
        return 128;
    return 320;
}

int DataManage::videoQualityValue(const QString& word)
{
    const QString lower = word.toLower();
    if (lower == QLatin1String("medium"))
        return 720;
    if (lower == QLatin1String("low"))
        return 360;
    return 1080;
}

// Completion, archive and removal.

LibraryItemPtr DataManage::ArchiveLibrary(qint64 fileId)
{
    const LibraryItemPtr item = findItemByFileId(fileId, true);
    startFiling(item);
    return item;
}

bool DataManage::startFiling(const LibraryItemPtr& item)
{
    if (!item || item->mediaLocation == 0 || !item->isDownloading() || m_filing.contains(item->fileId))
        return false;
    const int kind = item->mediaLocation & ~(LibraryItem::Downloading | LibraryItem::M3u8 | LibraryItem::Mpd);
    if (kind != LibraryItem::Music && kind != LibraryItem::Video && kind != LibraryItem::Subtitle
        && kind != LibraryItem::Photo)
        return false;
    // The record keeps its queue state until its file is in place.
    const int queuedLocation = item->mediaLocation;
    item->mediaLocation = kind;
    FinishedFile job;
    job.relativePath = libraryRelativePath(*item);
    item->mediaLocation = queuedLocation;
    qDebug() << "archivesLibrary" << job.relativePath;
    job.fileId = item->fileId;
    job.kind = kind;
    job.source = item->filePath;
    job.folder = saveFolderOf(item);
    job.extension = QLatin1Char('.')
        + safeMediaExtension(item->format, (kind & LibraryItem::Music) ? QStringLiteral("mp3") : QStringLiteral("mp4"));
    if ((kind & LibraryItem::Music) && item->format.compare(QLatin1String("mp3"), Qt::CaseInsensitive) == 0
        && !QSysInfo::prettyProductName().contains(QLatin1String("10.15"))) {
        const QJsonObject meta = jsonObjectFromString(item->meta);
        job.tagMusic = true;
        job.cover = item->snapshot;
        job.title = meta.value(QStringLiteral("title")).toString();
        job.artist = meta.value(QStringLiteral("artist")).toString();
        job.album = meta.value(QStringLiteral("album")).toString();
        job.track = meta.value(QStringLiteral("track")).toString();
    }
    m_filing.insert(item->fileId);
    qDebug() << "[ArchiveLibrary] before arch,library: " << job.source;
    // The name is taken here, in the order downloads finish; a clash gets "(1)", "(2)" ...
    if (!reserveName(job)) {
        onFiled(job);
        return true;
    }
    // The length, the tags and the move can each take long (a child process, a cover fetched from
    // the network, a copy to another disk): they run on the pool, never on this thread.
    m_filingPool.start([this, job]() mutable {
        placeFinishedFile(job);
        QMetaObject::invokeMethod(this, [this, job] { onFiled(job); }, Qt::QueuedConnection);
    });
    return true;
}

void DataManage::onFiled(const FinishedFile& job)
{
    m_filing.remove(job.fileId);
    const LibraryItemPtr item = findItemByFileId(job.fileId, true);
    if (!item || !item->isDownloading()) {
        // Removed while it was being filed: what was filed for it goes too.
        if (job.placed)
            removeOwnFile(job.target, {job.folder});
        return;
    }
    if (!job.placed) {
        // The download stays in the queue, failed, with its file where it was; nothing is filed.
        markFailed(item, filingErrorCode(job.error));
        // The engine's task is over; a retry files the finished file again.
        item->setDownloadId(-1);
        m_unfiled.insert(item->fileId);
        emit sUpdateLibraryItem(item);
        return;
    }
    item->mediaLocation = job.kind;
    if (job.seconds > 0)
        item->setDuration(formatDuration(job.seconds));
    if (job.size > 0)
        item->setFilesize(job.size);
    if (job.kbps > 0)
        item->quality = job.kbps;
    SubtitleDownloader::instance()->moveSubtitles(int(item->fileId), job.target);
    item->relativePath = job.name;
    item->filePath = job.target;
    Database::instance()->updateLibraryDownloaded(
        item->fileId, item->filesize, item->mediaLocation, item->relativePath, item->duration);
    forgetItem(item);
    item->downloadFlags = 0;
    emit sArchivesLibraryItem(item);
    GAnalytics::instance()->sendEvent(QStringLiteral("dl_downloads_success"));
    emit sUpdateLibraryItem(item);
}

QString DataManage::saveFolderOf(const LibraryItemPtr& item)
{
    StoragePath* paths = StoragePath::instance();
    QString folder = paths->getLocationPath(item->locationId);
    if (!ensureDirExists(folder)) {
        folder = StoragePath::getDefaultLocation();
        item->locationId = paths->setLocation(folder);
        Database::instance()->updateLibraryLocationId(item->fileId, item->locationId);
    }
    return normalizeDirPath(folder);
}

void DataManage::placeFinishedFile(FinishedFile& job)
{
    job.seconds = Spindrel::instance()->getMediaDuration(job.source);
    // The engine keeps an MP3 source as it came, whatever rate was asked: the badge tells the file's.
    if ((job.kind & LibraryItem::Music) && job.extension.compare(QLatin1String(".mp3"), Qt::CaseInsensitive) == 0)
        job.kbps = Mp3Bitrate::kbps(job.source);
    if (job.tagMusic)
        embedCoverArt(job.source, job.cover, job.title, job.artist, job.album, job.track);
    job.size = QFileInfo(job.source).size();
    qDebug() << "QFile::rename:" << job.target;
    if (!moveIntoPlace(job.source, job.target, job.error)) {
        qWarning() << "Download finish move file failed." << "src path:" << job.source << "dst path:" << job.target;
        QFile::remove(job.target);
        return;
    }
    job.placed = true;
    if (job.kbps > 0)
        Database::instance()->updateLibraryQuality(job.fileId, job.kbps);
}

bool DataManage::moveFinishedFile(const LibraryItemPtr& item)
{
    FinishedFile job;
    job.source = item->filePath;
    job.folder = saveFolderOf(item);
    job.relativePath = item->relativePath;
    job.extension = QLatin1Char('.')
        + safeMediaExtension(item->format, item->isMusic() ? QStringLiteral("mp3") : QStringLiteral("mp4"));
    if (!reserveName(job) || !moveIntoPlace(job.source, job.target, job.error)) {
        if (!job.target.isEmpty())
            QFile::remove(job.target);
        return false;
    }
    SubtitleDownloader::instance()->moveSubtitles(int(item->fileId), job.target);
    item->relativePath = job.name;
    item->filePath = job.target;
    return true;
}

LibraryItemPtr DataManage::insertImageLibraryItem(const QString& snapshot, const QString& favicon,
    const QString& title, const QString& downloadUrl, const QString& sourceUrl, const QString& format,
    const QString& location, const QString& relativePath)
{
    LibraryItemPtr item(new LibraryItem);
    item->snapshot = snapshot;
    item->favicon = favicon;
    item->relativePath = relativePath;
    item->filePath = snapshot;
    item->format = format;
    item->sourceUrl = sourceUrl;
    item->downloadUrl = downloadUrl;
    item->title = title;
    item->mediaLocation = LibraryItem::Photo;
    const qint64 size = QFileInfo(snapshot).size();
    if (size > 0)
        item->setFilesize(size);
    item->state = FILE_STATE_NEW;
    StoragePath* paths = StoragePath::instance();
    item->locationId = paths->getLocationId(location);
    if (item->locationId < 0)
        item->locationId = paths->addLocation(location);
    item->fileId = Database::instance()->libraryInsertQueued(item->snapshot, item->favicon, -1, -1, 0, item->title,
        item->filesize, item->format, QString(), LibraryItem::Photo, item->locationId, item->relativePath, QString(),
        item->downloadUrl, item->sourceUrl, 0, FILE_STATE_NEW, QString());
    return item;
}

QMap<qint64, LibraryItemPtr> DataManage::queryLibraryBatch(bool onlyCached)
{
    QVector<LibraryItemPtr> rows;
    if (!onlyCached) {
        rows = Database::instance()->getLibraryItems(
            Database::librarySelectSql() + QStringLiteral(" WHERE (lib.state = 1 OR lib.state = 3)"));
    }
    QMutexLocker locker(&finishedMutex);
    if (!onlyCached) {
        finishedItems.clear();
        for (const LibraryItemPtr& item : qAsConst(rows)) {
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

QString DataManage::stripQualityTail(const QString& text)
{
    const int at = text.indexOf(QLatin1String("\"quality*"));
    return at >= 0 ? text.left(at) : text;
}

int DataManage::mediaClassOf(const QString& format)
{
    if (format == QLatin1String("mp3") || format == QLatin1String("m4a"))
        return 1;
    if (format == QLatin1String("mp4") || format == QLatin1String("avi") || format == QLatin1String("mov"))
        return 2;
    return 0;
}

QStringList DataManage::ownFolders()
{
    QStringList folders{StoragePath::getDownloadingPath()};
    Database* db = Database::instance();
    QSqlDatabase connection = db->acquireConnection();
    {
        QSqlQuery query(connection);
        if (query.exec(QStringLiteral("SELECT path FROM location"))) {
            while (query.next())
                folders.append(query.value(0).toString());
        }
    }
    db->releaseConnection(connection);
    return folders;
}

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
    for (const QString& own : ownFolders())
        inside = inside || isInsideFolder(folder, own);
    // Only an empty list folder of ours goes; rmdir never removes anything it holds.
    if (inside)
        QDir().rmdir(folder);
}

void DataManage::deleteLibraryItem(const LibraryItemPtr& item)
{
    if (!item)
        return;
    cancelItem(item);
    Database::instance()->removeLibraryItem(item->fileId);
    const QStringList folders{StoragePath::instance()->getLocationPath(item->locationId),
                              StoragePath::getDownloadingPath()};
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
    Playlist::instance()->removeMusic(fileId);
}

void DataManage::removeItems(const QVector<qint64>& fileIds)
{
    const QString downloading = StoragePath::getDownloadingPath();
    for (const qint64 fileId : fileIds) {
        const LibraryItemPtr item = findItemByFileId(fileId, true);
        if (!item)
            continue;
        cancelItem(item);
        const QStringList folders{StoragePath::instance()->getLocationPath(item->locationId), downloading};
        removeOwnFile(item->filePath, folders);
        SubtitleDownloader::instance()->removeSubtitles(int(fileId));
        if (item->isDownloading())
            removeOwnFile(item->filePath + QStringLiteral(".mp3"), folders);
    }
    inChunks(fileIds, [](const QVector<qint64>& ids) { Database::instance()->removeLibraryItems(ids); });
}

void DataManage::removeLibraryItems(const QVector<qint64>& fileIds)
{
    QStringList paths;
    inChunks(fileIds, [&paths](const QVector<qint64>& ids) { paths += Database::instance()->getLibraryFilePaths(ids); });
    const QStringList folders = ownFolders();
    for (const QString& path : qAsConst(paths))
        removeOwnFile(path, folders);
    for (const qint64 fileId : fileIds) {
        Playlist::instance()->removeMusic(fileId);
        SubtitleDownloader::instance()->removeSubtitles(int(fileId));
    }
    if (!paths.isEmpty())
        cleanEmptyListFolder(paths.first());
    emit sRemoveLibraryItems(fileIds);
    inChunks(fileIds, [](const QVector<qint64>& ids) { Database::instance()->removeLibraryItems(ids); });
}

void DataManage::removeDeadFiles(const QVector<LibraryItemPtr>& list)
{
    QVector<LibraryItemPtr> candidates;
    for (const LibraryItemPtr& item : list) {
        if (!item)
            continue;
        const int kind = item->mediaLocation;
        if (kind == LibraryItem::Music || kind == LibraryItem::Video || kind == LibraryItem::Subtitle)
            candidates.append(item);
    }
    // Only files gone from a folder that is there: a drive that is not plugged in keeps its records.
    for (const LibraryItemPtr& item : selectDeadFiles(candidates)) {
        deleteLibraryItem(item);
        QThread::msleep(50);
    }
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

void DataManage::copySourceLinkOf(qint64 fileId)
{
    const LibraryItemPtr row = Database::instance()->getLibraryItemByInsertTime(fileId);
    if (row)
        setClipboardText(downloadKeyUrl(row->sourceUrl));
}

void DataManage::updateLibraryRow(qint64 fileId, const QString& duration, const QString& downloadUrl,
    const QString& title, qint64 filesize, const QString& snapshot, const QString& favicon, int quality, int hasCc,
    int showSnapshot, int mediaLocation, const QString& meta)
{
    Database::instance()->updateLibraryItem(fileId, duration, downloadUrl, title, filesize, snapshot, favicon,
        quality, hasCc, showSnapshot, mediaLocation, meta);
}

int DataManage::downloadToUniqueName(
    const QString& folder, const QString& name, const QString& extension, const QString& url)
{
    QString cleaned = sanitizeFileName(name).trimmed();
    if (cleaned.isEmpty())
        cleaned = QStringLiteral("file");
    const QString ext = safeMediaExtension(extension, QStringLiteral("jpg"));
    const QString base = joinPath(folder, cleaned);
    QString target = QStringLiteral("%1.%2").arg(base, ext);
    for (int n = 1; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
        target = QStringLiteral("%1(%2).%3").arg(base, QString::number(n), ext);
    return Spindrel::instance()->downloadFile(url, target, QString(), false, 0, 0);
}

void DataManage::showLargeDownloadTip()
{
    Config* config = Config::instance();
    const qint64 last = config->getLargeDownloadTipTime();
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (now - last > 86400) {
        config->setLargeDownloadTipTime(now);
        emit sShowLargeDownloadTip(true);
    }
}
