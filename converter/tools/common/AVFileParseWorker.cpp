#include "AVFileParseWorker.h"

#include "FFProbe.h"
#include "FfmpegJob.h"
#include "GifArgs.h"
#include "StoragePath.h"
#include "UsageEvents.h"
#include "Utils.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUuid>

namespace {

const char MusicPicture[] = ":/image/music.png";

// Regular files only: no folders, hidden entries or symbolic links; hidden folders and links to
// folders are not entered either.
constexpr QDir::Filters WalkFilters = QDir::Files | QDir::NoSymLinks;

} // namespace

AVFileParseWorker::AVFileParseWorker(QObject* parent)
    : QObject(parent)
    , m_storagePath(StoragePath::instance())
{
    static const int registered = [] {
        qRegisterMetaType<AVFileParseWorker::AVFileInfo>("AVFileParseWorker::AVFileInfo");
        return qRegisterMetaType<AVFileParseWorker::AVFileInfo>("AVFileInfo");
    }();
    Q_UNUSED(registered)
}

AVFileParseWorker::~AVFileParseWorker() = default;

void AVFileParseWorker::setFiles(const QStringList& fileOrFolderList)
{
    m_fileList = fileOrFolderList;
}

void AVFileParseWorker::setNameFilters(const QStringList& extensions)
{
    m_nameFilters = extensions;
}

void AVFileParseWorker::setVideoOnly()
{
    m_videoOnly = true;
}

void AVFileParseWorker::cancel()
{
    m_cancelled = true;
}

QThread* AVFileParseWorker::createThread()
{
    Q_ASSERT(!parent());
    auto* thread = new QThread;
    moveToThread(thread);
    connect(thread, &QThread::started, this, &AVFileParseWorker::process);
    connect(this, &AVFileParseWorker::sFinished, thread, &QThread::quit);
    // Both go on the creating thread once the run is over: the receivers there have had the
    // worker's last signal by then, so a cancel pointer checked there never outlives the worker.
    connect(thread, &QThread::finished, thread, [this, thread] {
        delete this;
        thread->deleteLater();
    });
    return thread;
}

void AVFileParseWorker::walkFolder(
    const QString& folder, const std::function<void(const QString&)>& visit) const
{
    QDirIterator it(folder, WalkFilters, QDirIterator::Subdirectories);
    while (!m_cancelled && it.hasNext())
        visit(it.next());
}

void AVFileParseWorker::process()
{
    for (const QString& entry : qAsConst(m_fileList)) {
        const QFileInfo info(entry);
        if (info.isFile()) {
            ++m_total;
        } else if (info.isDir()) {
            const QString text = tr("Count the number of files for %1").arg(entry);
            walkFolder(entry, [this, &text](const QString&) {
                ++m_total;
                emit sProgressUpdated(text, m_current, m_total);
            });
        }
        if (m_cancelled)
            break;
    }

    // A cancel while counting ends the run: nothing is parsed.
    for (const QString& entry : qAsConst(m_fileList)) {
        if (m_cancelled)
            break;
        const QFileInfo info(entry);
        if (info.isFile())
            parseFile(entry);
        else if (info.isDir())
            walkFolder(entry, [this](const QString& path) { parseFile(path); });
    }

    emit sFinished(m_unsupportedFileList, m_cantParseFileList);
}

void AVFileParseWorker::parseFile(const QString& path)
{
    if (m_cancelled)
        return;
    ++m_current;
    emit sProgressUpdated(path, m_current, m_total);

    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    sendImportFormatEvent(suffix);
    sendImportFileSizeEvent(info.size());

    if (!m_nameFilters.contains(suffix)) {
        m_unsupportedFileList.append(info.absoluteFilePath());
        return;
    }

    FFProbe probe;
    if (!probe.probeAndWait(path, ProbeTimeoutMs)) {
        qDebug().noquote() << "Probe Media Info failed" << path;
        m_cantParseFileList.append(info.absoluteFilePath());
        return;
    }
    if (m_videoOnly && probe.videoWidth() == 0) {
        qDebug().noquote() << "Video but has not frame" << path;
        m_cantParseFileList.append(info.absoluteFilePath());
        return;
    }
    if (!(probe.duration() > 0)) {
        qDebug().noquote() << "Video has no duration" << path;
        m_cantParseFileList.append(info.absoluteFilePath());
        return;
    }
    if (m_cancelled)
        return;

    if (m_videoOnly)
        sendGifImportResolutionEvent(probe.videoWidth(), probe.videoHeight());
    else
        sendImportResolutionEvent(probe.videoWidth(), probe.videoHeight());

    QImage thumbnail;
    if (probe.hasVideo() && probe.videoWidth() > 0)
        thumbnail = renderThumbnail(path, probe.duration());
    else
        thumbnail = musicPicture();
    if (m_cancelled || thumbnail.isNull())
        return;

    emit sFileAdded(AVFileInfo { path, thumbnail, probe.probeResult() });
}

QImage AVFileParseWorker::musicPicture()
{
    // Decoded once per run: a folder of songs would otherwise decode it for every file.
    if (m_musicPicture.isNull())
        m_musicPicture = QImage(QString::fromLatin1(MusicPicture));
    return m_musicPicture;
}

QImage AVFileParseWorker::renderThumbnail(const QString& path, double durationSeconds)
{
    const QString snapshot
        = m_storagePath->cacheDir() + QUuid::createUuid().toString() + QStringLiteral("thumbnail.png");
    QImage picture;
    {
        FfmpegJob job;
        job.setHighPriority();
        job.setArguments(buildSnapshotArgs(path, snapshot, durationSeconds));
        job.start();
        // Waiting in slices lets a cancel end the wait early.
        QElapsedTimer waited;
        waited.start();
        while (job.QProcess::state() != QProcess::NotRunning && !job.waitForFinished(100)) {
            if (m_cancelled || waited.elapsed() >= SnapshotTimeoutMs)
                break;
        }
    }
    // A frame that was not written leaves a white picture.
    if (!m_cancelled)
        picture = padImageToSize(snapshot, ThumbnailWidth, ThumbnailHeight);
    QFile::remove(snapshot);
    if (m_cancelled)
        return QImage();
    return picture;
}
