/*
 * Reads added paths off the GUI thread and reports on them as it goes. The owner sets files and
 * suffixes, calls createThread and starts the thread; process() then walks the paths, and
 * parseFile either emits sFileAdded or notes the path in one of two failure lists. sFinished is
 * sent last, cancelled or not, and sets off the end of the thread and of the worker. Apart from
 * the atomic m_cancelled the settings are plain members, so they must be in place before the
 * start.
 */
#include "converter/tools/image/ImageFileParseWorker.h"

#include "common/core/GAnalytics.h"
#include "converter/app/StoragePath.h"
#include "converter/app/UsageEvents.h"
#include "converter/app/Utils.h"
#include "converter/media/ImageConvertJob.h"
#include "converter/media/ImageProbe.h"
#include "converter/media/MediaToolPool.h"
#include "converter/tools/common/AddFileWalk.h"
#include "converter/tools/common/SvgRaster.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUuid>

ImageFileParseWorker::ImageFileParseWorker(QObject* parent)
    : QObject(parent)
    , m_storagePath(StoragePath::instance())
{
    // sFileAdded crosses threads, so its argument is copied through the meta-type system. The type
    // is registered under its qualified name and under the short one the signal is declared with.
    static const int registered = [] {
        qRegisterMetaType<ImageFileParseWorker::ImageFileInfo>("ImageFileParseWorker::ImageFileInfo");
        return qRegisterMetaType<ImageFileParseWorker::ImageFileInfo>("ImageFileInfo");
    }();
    Q_UNUSED(registered)
}

ImageFileParseWorker::~ImageFileParseWorker() = default;

void ImageFileParseWorker::setFiles(const QStringList& paths)
{
    files = paths;
}

void ImageFileParseWorker::setSupportedSuffixes(const QStringList& suffixes)
{
    supportedSuffixes = suffixes;
}

void ImageFileParseWorker::setConvertExecutable(const QString& path)
{
    m_convert = path;
}

void ImageFileParseWorker::cancel()
{
    m_cancelled = true;
}

QThread* ImageFileParseWorker::createThread()
{
    Q_ASSERT(!parent());
    auto* thread = new QThread;
    moveToThread(thread);
    connect(thread, &QThread::started, this, &ImageFileParseWorker::process);
    // The thread object lives on the creating thread, so quit is queued there: the run can end
    // only while that thread's event loop is running.
    connect(this, &ImageFileParseWorker::sFinished, thread, &QThread::quit);
    // Both go on the creating thread once the run is over, after its receivers had the last signal.
    connect(thread, &QThread::finished, thread, [this, thread] {
        delete this;
        thread->deleteLater();
    });
    return thread;
}

void ImageFileParseWorker::process()
{
    const int run = MediaToolPool::beginRun([this] { cancel(); });
    AddFileWalk::run(
        files, m_cancelled, total,
        [this](const QString& folder, int counted) {
            emit sProgressUpdated(tr("Count the number of files for %1").arg(folder), current, counted);
        },
        [this](const QString& path) { parseFile(path); });
    emit sFinished(unsupportedFiles, cantParseFiles, missingTool);
    MediaToolPool::endRun(run);
}

void ImageFileParseWorker::parseFile(const QString& path)
{
    if (m_cancelled)
        return;
    ++current;
    emit sProgressUpdated(path, current, total);

    const QFileInfo info(path);
    // Lower case is what the supported list holds, so "PHOTO.PNG" is looked up as "png".
    const QString suffix = info.suffix().toLower();
    sendImportFormatEvent(suffix);
    sendImportFileSizeEvent(info.size());
    if (!supportedSuffixes.contains(suffix)) {
        unsupportedFiles.append(info.absoluteFilePath());
        return;
    }

    // What identify and convert read: the file itself, or the PNG drawn from an SVG.
    QString raster;
    if (SvgRaster::isSvg(path)) {
        raster = m_storagePath->tempDir() + QUuid::createUuid().toString() + QStringLiteral("_source.png");
        if (!SvgRaster::renderToPng(path, raster))
            raster.clear();
    }
    ImageProbe probe;
    // An SVG that could not be drawn leaves raster empty and counts as not measured; the SVG
    // itself is not probed in its place.
    const bool measured = (!SvgRaster::isSvg(path) || !raster.isEmpty())
        && probe.probeAndWait(raster.isEmpty() ? path : raster, ProbeTimeoutMs);
    const QSize size = probe.imageSize().size;
    if (!measured || size.width() < 1 || size.height() < 1) {
        qDebug().noquote() << "Probe Image Info failed" << path;
        cantParseFiles.append(info.absoluteFilePath());
        if (probe.toolMissing())
            missingTool = QStringLiteral("ImageMagick");
        // No row will come to use this PNG, so it goes now. For an accepted image it stays, and
        // its path travels in the record.
        if (!raster.isEmpty())
            QFile::remove(raster);
        return;
    }
    if (m_cancelled)
        return;

    GAnalytics::instance()->sendEvent(QStringLiteral("G_import_files"));
    const QImage thumbnail = renderThumbnail(raster.isEmpty() ? path : raster);
    if (m_cancelled)
        return;
    ImageFileInfo record;
    record.filePath = path;
    record.thumbnail = thumbnail;
    record.probeResult.size = size;
    record.sourceRaster = raster;
    emit sFileAdded(record);
}

QImage ImageFileParseWorker::renderThumbnail(const QString& path)
{
    const QString target = m_storagePath->tempDir() + QUuid::createUuid().toString() + QStringLiteral("_thumbnail.png");
    {
        // The inner block ends the job before the target is read, so its process is no longer
        // writing the file.
        ImageConvertJob job;
        if (!m_convert.isEmpty())
            job.setExecutable(m_convert);
        job.setHighPriority();
        job.buildArguments(path, target);
        // Waiting in slices lets a cancel end the wait early.
        QElapsedTimer waited;
        waited.start();
        // The qualifier picks the state of the process, as a job has a state() of its own. Each
        // wait lasts up to 100 ms, so a cancel is noticed after about that time at most; without
        // one the loop gives up after 30000 ms, some 300 full slices.
        while (job.BoundProcess::state() != QProcess::NotRunning && !job.waitForFinished(100)) {
            if (m_cancelled || waited.elapsed() >= ThumbnailTimeoutMs)
                break;
        }
    }
    // A thumbnail that was not written leaves a white picture. The row keeps the picture, not the file.
    const QImage picture = m_cancelled ? QImage() : padImage(QImage(target), ThumbnailWidth, ThumbnailHeight);
    QFile::remove(target);
    return picture;
}
