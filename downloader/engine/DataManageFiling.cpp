#include "downloader/engine/DataManage.h"

#include "common/core/GAnalytics.h"
#include "common/core/JsonText.h"
#include "downloader/app/FileUtils.h"
#include "downloader/app/Mp3Bitrate.h"
#include "downloader/app/Mp3Tags.h"
#include "downloader/app/TextFormat.h"
#include "downloader/app/UrlTools.h"
#include "downloader/engine/DownloadPaths.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/engine/SubtitleDownloader.h"
#include "downloader/storage/Database.h"
#include "downloader/storage/NetworkErrorCode.h"
#include "downloader/storage/StoragePath.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSysInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Engine code shown when a finished file could not be put into the library.
constexpr int kWriteError = 23;
constexpr int kDiskFull = NetworkErrorCode::DiskFull;
constexpr int kFolderRefused = NetworkErrorCode::FolderRefused;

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

} // namespace

void DataManage::setMusicTagger(MusicTagger tagger)
{
    m_musicTagger = std::move(tagger);
}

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
    const bool mp3
        = (kind & LibraryItem::Music) && item->format.compare(QLatin1String("mp3"), Qt::CaseInsensitive) == 0;
    // Named only by its address's file name, a file that carries a title of its own is filed,
    // tagged and shown under that title.
    if (mp3 && isAddressFileName(item->title, *item)) {
        const QString own = Mp3Tags::title(item->filePath);
        if (!own.isEmpty()) {
            item->title = own;
            Database::instance()->updateLibraryTitle(item->fileId, own);
        }
    }
    // The record keeps its queue state until its file is in place.
    const int queuedLocation = item->mediaLocation;
    item->mediaLocation = kind;
    FinishedFile job;
    job.relativePath = libraryRelativePath(*item);
    item->mediaLocation = queuedLocation;
    qDebug() << "archivesLibrary" << job.relativePath;
    job.fileId = item->fileId;
    job.kind = kind;
    job.duration = item->duration;
    job.recordedSize = item->filesize;
    job.source = item->filePath;
    job.folder = saveFolderOf(item);
    job.extension = QLatin1Char('.')
        + safeMediaExtension(item->format, (kind & LibraryItem::Music) ? QStringLiteral("mp3") : QStringLiteral("mp4"));
    if (mp3 && !QSysInfo::prettyProductName().contains(QLatin1String("10.15"))) {
        const QJsonObject meta = jsonObjectFromString(item->meta);
        job.tagMusic = true;
        job.cover = item->snapshot;
        job.title = meta.value(QStringLiteral("title")).toString();
        // The page's own title, else the record's (the entry's or the file's own).
        if (job.title.isEmpty() || isAddressFileName(job.title, *item))
            job.title = item->title;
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
    m_filingPool.start([this, job, tagger = m_musicTagger]() mutable {
        placeFinishedFile(job, tagger);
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
    // The library row was written on the filing thread, once the file was in place.
    item->mediaLocation = job.kind;
    item->setDuration(job.duration);
    if (job.size > 0)
        item->setFilesize(job.size);
    if (job.kbps > 0)
        item->quality = job.kbps;
    SubtitleDownloader::instance()->moveSubtitles(int(item->fileId), job.target);
    item->relativePath = job.name;
    item->filePath = job.target;
    forgetItem(item);
    item->downloadFlags = 0;
    noteChangedWhileRead(item->fileId);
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

void DataManage::placeFinishedFile(FinishedFile& job, const MusicTagger& tagger)
{
    job.seconds = Spindrel::instance()->getMediaDuration(job.source);
    // The engine keeps an MP3 source as it came, whatever rate was asked: the badge tells the file's.
    if ((job.kind & LibraryItem::Music) && job.extension.compare(QLatin1String(".mp3"), Qt::CaseInsensitive) == 0)
        job.kbps = Mp3Bitrate::kbps(job.source);
    if (job.tagMusic && tagger)
        tagger(job.source, job.cover, job.title, job.artist, job.album, job.track);
    job.size = QFileInfo(job.source).size();
    qDebug() << "QFile::rename:" << job.target;
    if (!moveIntoPlace(job.source, job.target, job.error)) {
        qWarning() << "Download finish move file failed." << "src path:" << job.source << "dst path:" << job.target;
        QFile::remove(job.target);
        return;
    }
    job.placed = true;
    if (job.seconds > 0)
        job.duration = formatDuration(job.seconds);
    // One write for the finished record, here rather than on the thread of the windows.
    Database::instance()->updateLibraryDownloaded(job.fileId, job.size > 0 ? job.size : job.recordedSize, job.kind,
        job.name, job.duration, job.kbps);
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
