/*
 * Downloads subtitle files through Spindrel under a temporary name, then renames them and records
 * their paths by file id. download files each request in m_pending under the engine's id; a "vtt"
 * file is finished after sDownloadDone, other formats after sConvertSubtitleToLyric, and both
 * routes end in finishSubtitle. The paths are kept through the replaceable functions in m_store,
 * which moveSubtitles and removeSubtitles use to find the files again.
 */
#include "downloader/engine/SubtitleDownloader.h"

#include "downloader/app/TextFormat.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Database.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUuid>

namespace {

QString withoutQuery(const QString& url)
{
    const int cut = url.indexOf(QLatin1Char('?'));
    return cut < 0 ? url : url.left(cut);
}

} // namespace

SubtitleDownloader* SubtitleDownloader::instance()
{
    static SubtitleDownloader* downloader = new SubtitleDownloader;
    return downloader;
}

SubtitleDownloader::SubtitleDownloader()
{
    m_store.add = [](int fileId, const QString& path) { Database::instance()->addDownloadedSubtitle(fileId, path); };
    m_store.paths = [](int fileId) { return Database::instance()->getDownloadedSubtitles(fileId); };
    m_store.update
        = [](int fileId, const QString& path) { Database::instance()->updateDownloadedSubtitle(fileId, path); };
    m_store.remove = [](int fileId) { Database::instance()->removeDownloadedSubtitles(fileId); };
    Spindrel* engine = Spindrel::instance();
    // The default connection type queues a signal raised on an engine thread to this object's own
    // thread, so the slots run there.
    connect(engine, &Spindrel::sDownloadDone, this, &SubtitleDownloader::onDownloadDone);
    connect(engine, &Spindrel::sConvertSubtitleToLyric, this, &SubtitleDownloader::onConvertSubtitleToLyric);
}

void SubtitleDownloader::setStore(Store store)
{
    m_store = std::move(store);
}

int SubtitleDownloader::download(int fileId, const QString& url, const QString& targetPath, int flags)
{
    // Subtitle links are often signed: their query stays out of the log.
    qDebug().noquote() << "[SubtitleDownloader::download]" << withoutQuery(url) << targetPath << fileId;
    const QFileInfo target(targetPath);
    // The engine writes into folders that are there; the media folders are made only now that a
    // file goes into one.
    QDir().mkpath(target.absolutePath());
    const QString ext = target.suffix();
    // The random name keeps simultaneous downloads into one folder apart; using the target's
    // folder means the later rename needs no move between folders.
    const QString tempPath = target.absolutePath() + QLatin1Char('/') + QUuid::createUuid().toString()
        + QLatin1Char('.') + ext;
    const int id = Spindrel::instance()->downloadFile(url, tempPath, QString(), false, flags, 0);
    PendingSubtitle entry;
    entry.baseName = target.completeBaseName();
    entry.tempPath = tempPath;
    // The comparison is exact: "vtt" finishes on the download signal, while "srt", "VTT" or no
    // suffix waits for the conversion signal.
    entry.needsConversion = ext != QLatin1String("vtt");
    entry.fileId = fileId;
    m_pending.insert(id, entry);
    return id;
}

void SubtitleDownloader::onDownloadDone(int callbackId, int threadIdx)
{
    if (threadIdx != -1)
        return;
    // The lookup waits until the delay is over. The signal also reports downloads started
    // elsewhere, whose ids are not in m_pending and are ignored.
    QTimer::singleShot(m_finishDelay, this, [this, callbackId] {
        const auto it = m_pending.constFind(callbackId);
        if (it != m_pending.constEnd() && !it->needsConversion)
            finishSubtitle(callbackId);
    });
}

void SubtitleDownloader::onConvertSubtitleToLyric(int callbackId, QString resultfile)
{
    Q_UNUSED(resultfile)
    finishSubtitle(callbackId);
}

void SubtitleDownloader::finishSubtitle(int callbackId)
{
    const auto it = m_pending.constFind(callbackId);
    if (it == m_pending.constEnd())
        return;
    // A copy, because the entry leaves m_pending before its tempPath is used for the last time.
    const PendingSubtitle entry = *it;
    // Without the file the entry stays pending, so a later signal for this id can still finish it.
    if (!QFile::exists(entry.tempPath)) {
        qDebug().noquote() << "no[exists] " + entry.tempPath;
        return;
    }
    const QFileInfo temp(entry.tempPath);
    const QString finalPath = QDir::cleanPath(uniqueDownloadFilePath(
        QString(), temp.absolutePath() + QLatin1Char('/') + entry.baseName + QLatin1String("_temp"),
        QLatin1Char('.') + temp.suffix()));
    const bool renamed = QFile::rename(entry.tempPath, finalPath);
    qDebug().noquote() << "[Rename subtitles] " + entry.tempPath + " to " + finalPath
            + (renamed ? QLatin1String(" Done.") : QLatin1String(" Failed."));
    if (entry.fileId != -1 && m_store.add)
        m_store.add(entry.fileId, finalPath);
    m_pending.remove(callbackId);
    if (QFile::exists(entry.tempPath))
        QFile::remove(entry.tempPath);
}

void SubtitleDownloader::moveSubtitles(int fileId, const QString& newMediaPath)
{
    if (!m_store.paths)
        return;
    const QFileInfo media(newMediaPath);
    const QStringList paths = m_store.paths(fileId);
    for (const QString& path : paths) {
        // With media "/v/clip.hd.mp4", a subtitle ending in ".vtt" becomes "/v/clip.hd.vtt": only
        // the last suffix is replaced.
        const QString moved = media.absolutePath() + QLatin1Char('/') + media.completeBaseName() + QLatin1Char('.')
            + QFileInfo(path).suffix();
        QFile::rename(path, moved);
        if (m_store.update)
            m_store.update(fileId, moved);
    }
}

void SubtitleDownloader::removeSubtitles(int fileId)
{
    if (!m_store.paths)
        return;
    // The paths are read first because m_store.remove drops the records that name the files.
    const QStringList paths = m_store.paths(fileId);
    for (const QString& path : paths)
        QFile::remove(path);
    if (m_store.remove)
        m_store.remove(fileId);
}
