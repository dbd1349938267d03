#include "converter/tools/common/AVFileParseWorker.h"

#include "converter/app/StoragePath.h"
#include "converter/app/UsageEvents.h"
#include "converter/app/Utils.h"
#include "converter/media/FFProbe.h"
#include "converter/media/FfmpegJob.h"
#include "converter/media/GifArgs.h"
#include "converter/media/MediaToolPool.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QThreadPool>
#include <QUuid>

#include <atomic>

namespace {

const char MusicPicture[] = ":/image/music.png";

// Regular files only: no folders, hidden entries or symbolic links; hidden folders and links to
// folders are not entered either.
constexpr QDir::Filters WalkFilters = QDir::Files | QDir::NoSymLinks;
// How often a wait for the receiving thread looks whether the run was cancelled.
constexpr unsigned long CancelCheckMs = 100;

std::atomic<int> s_probeTimeoutMs { AVFileParseWorker::ProbeTimeoutMs };

} // namespace

void AVFileParseWorker::setProbeTimeout(int milliseconds)
{
    s_probeTimeoutMs = milliseconds;
}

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
    m_receiverContext = thread;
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

bool AVFileParseWorker::appendFiles(const QStringList& fileOrFolderList)
{
    QMutexLocker lock(&m_mutex);
    if (m_closed || m_cancelled)
        return false;
    m_appended += fileOrFolderList;
    m_changed.wakeAll();
    return true;
}

void AVFileParseWorker::takeAppended()
{
    QStringList appended;
    {
        QMutexLocker lock(&m_mutex);
        appended.swap(m_appended);
    }
    if (appended.isEmpty() || m_cancelled)
        return;
    m_fileList += appended;
    countNewEntries();
}

void AVFileParseWorker::countNewEntries()
{
    for (; m_counted < m_fileList.size() && !m_cancelled; ++m_counted) {
        const QString& entry = m_fileList.at(m_counted);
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
    }
}

void AVFileParseWorker::process()
{
    const int run = MediaToolPool::beginRun([this] { cancel(); });
    m_musicPicture = QImage(QString::fromLatin1(MusicPicture));
    takeAppended();
    countNewEntries();

    // A cancel while counting ends the run: nothing is parsed. Entries appended meanwhile are
    // counted as they come and parsed after the others.
    int next = 0;
    while (!m_cancelled) {
        for (; next < m_fileList.size() && !m_cancelled; ++next) {
            const QString entry = m_fileList.at(next);
            const QFileInfo info(entry);
            if (info.isFile())
                dispatch(entry);
            else if (info.isDir())
                walkFolder(entry, [this](const QString& path) { dispatch(path); });
        }
        reportFinished(true);
        takeAppended();
        QMutexLocker lock(&m_mutex);
        if (next == m_fileList.size() && m_appended.isEmpty()) {
            m_closed = true;
            break;
        }
    }
    // Files in hand at a cancel finish on the pool before the run ends, unreported.
    reportFinished(true);
    {
        QMutexLocker lock(&m_mutex);
        m_closed = true;
    }
    emit sFinished(m_unsupportedFileList, m_cantParseFileList, m_missingTool);
    MediaToolPool::endRun(run);
}

int AVFileParseWorker::window()
{
    return 2 * MediaToolPool::instance()->maxThreadCount();
}

void AVFileParseWorker::dispatch(const QString& path)
{
    reportFinished(false);
    if (m_cancelled)
        return;
    auto task = std::make_shared<FileTask>();
    task->path = path;
    m_inHand.push_back(task);
    MediaToolPool::instance()->start([this, task] {
        examine(task.get());
        QMutexLocker lock(&m_mutex);
        task->done = true;
        m_changed.wakeAll();
    });
}

void AVFileParseWorker::reportFinished(bool all)
{
    while (!m_inHand.empty()) {
        const std::shared_ptr<FileTask> task = m_inHand.front();
        const bool mustWait = all || int(m_inHand.size()) >= window();
        {
            QMutexLocker lock(&m_mutex);
            while (!task->done) {
                if (!mustWait)
                    return;
                m_changed.wait(&m_mutex);
                if (!m_appended.isEmpty()) {
                    // The bar's total follows files handed over while these are examined.
                    lock.unlock();
                    takeAppended();
                    lock.relock();
                }
            }
        }
        m_inHand.pop_front();
        if (m_cancelled)
            continue;
        ++m_current;
        emit sProgressUpdated(task->path, m_current, m_total);
        // A cancel from the progress report leaves this file out too.
        if (m_cancelled)
            continue;
        switch (task->outcome) {
        case FileTask::Unsupported:
            m_unsupportedFileList.append(task->absolutePath);
            break;
        case FileTask::CantParse:
            m_cantParseFileList.append(task->absolutePath);
            if (task->toolMissing)
                m_missingTool = QStringLiteral("ffprobe");
            break;
        case FileTask::Added:
            deliver(task->info);
            break;
        case FileTask::Dropped:
            break;
        }
    }
}

void AVFileParseWorker::deliver(const AVFileInfo& info)
{
    emit sFileAdded(info);
    if (!m_receiverContext || m_receiverContext->thread() == QThread::currentThread())
        return;
    // Each report becomes a row on the receiving thread. Sending the next one only once that thread
    // has taken this one keeps its event loop turning between rows, however fast the pool reads files
    // and however many finish at once, and keeps the rows from piling up there; the pool goes on
    // reading the files in hand meanwhile.
    QMutexLocker lock(&m_mutex);
    const int sent = ++m_sent;
    QMetaObject::invokeMethod(
        m_receiverContext,
        [this, sent] {
            QMutexLocker taken(&m_mutex);
            m_taken = sent;
            m_changed.wakeAll();
        },
        Qt::QueuedConnection);
    while (m_taken < sent && !m_cancelled)
        m_changed.wait(&m_mutex, CancelCheckMs);
}

void AVFileParseWorker::examine(FileTask* task) const
{
    if (m_cancelled)
        return;
    const QString& path = task->path;
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    sendImportFormatEvent(suffix);
    sendImportFileSizeEvent(info.size());

    task->absolutePath = info.absoluteFilePath();
    if (!m_nameFilters.contains(suffix)) {
        task->outcome = FileTask::Unsupported;
        return;
    }

    FFProbe probe;
    if (!probe.probeAndWait(path, s_probeTimeoutMs)) {
        qDebug().noquote() << "Probe Media Info failed" << path;
        task->outcome = FileTask::CantParse;
        task->toolMissing = probe.toolMissing();
        return;
    }
    // A GIF is sized from the picture, so a stream without a whole size is refused too.
    if (m_videoOnly && (probe.videoWidth() <= 0 || probe.videoHeight() <= 0)) {
        qDebug().noquote() << "Video but has not frame" << path;
        task->outcome = FileTask::CantParse;
        return;
    }
    if (!(probe.duration() > 0)) {
        qDebug().noquote() << "Video has no duration" << path;
        task->outcome = FileTask::CantParse;
        return;
    }
    if (m_cancelled)
        return;

    if (m_videoOnly)
        sendGifImportResolutionEvent(probe.videoWidth(), probe.videoHeight());
    else
        sendImportResolutionEvent(probe.videoWidth(), probe.videoHeight());

    const QImage thumbnail = probe.hasVideo() && probe.videoWidth() > 0
        ? renderThumbnail(path, probe.duration())
        : m_musicPicture;
    if (m_cancelled || thumbnail.isNull())
        return;
    task->info = AVFileInfo { path, thumbnail, probe.probeResult() };
    task->outcome = FileTask::Added;
}

QImage AVFileParseWorker::renderThumbnail(const QString& path, double durationSeconds) const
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
        while (job.BoundProcess::state() != QProcess::NotRunning && !job.waitForFinished(100)) {
            if (m_cancelled || waited.elapsed() >= SnapshotTimeoutMs)
                break;
        }
    }
    // A frame that was not written leaves a white picture.
    // Opaque pixels in the format a pixmap keeps them in, so the row's pixmap shares this image's
    // buffer instead of converting it into copies of its own.
    if (!m_cancelled)
        picture = padImage(QImage(snapshot), ThumbnailWidth, ThumbnailHeight).convertToFormat(QImage::Format_RGB32);
    QFile::remove(snapshot);
    if (m_cancelled)
        return QImage();
    return picture;
}
