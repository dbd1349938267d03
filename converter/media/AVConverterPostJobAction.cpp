/*
 * Names, moves and records the output of a finished conversion. The run takes the name from the
 * row and the extension from the override or the temporary file, then moves the file to a free
 * path. Only after that move does it probe the file, make a GIF thumbnail, insert the history row
 * and report the format. A failed probe or thumbnail does not fail the run, because the output is
 * already in place.
 */
#include "AVConverterPostJobAction.h"

#include "AVConverterListWidgetItem.h"
#include "Database.h"
#include "FFProbe.h"
#include "ImageConvertJob.h"
#include "StoragePath.h"
#include "UsageEvents.h"
#include "Utils.h"

#include <QDate>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QUuid>

namespace {

constexpr int ProbeTimeoutMs = 3000;
constexpr int ThumbnailTimeoutMs = 30000;
constexpr int ThumbnailWidth = 130;
constexpr int ThumbnailHeight = 84;

// The first of "base.ext", "base(1).ext", ... that is free in the folder; the number goes before the
// extension whatever dots the base holds.
QString freeOutputPath(const QString& folder, QString baseName, const QString& extension)
{
    // Without this a source such as ".mp3", whose complete base name is empty, would give a hidden
    // file with no name before the dot.
    if (baseName.isEmpty())
        baseName = QStringLiteral("unknown");
    const QString tail = QLatin1Char('.') + extension;
    QString candidate = QDir(folder).absoluteFilePath(baseName + tail);
    // A folder with the candidate's name counts as taken too. If "song.mp3" and "song(1).mp3"
    // exist, the result is "song(2).mp3".
    for (int n = 1; QFileInfo::exists(candidate); ++n)
        candidate = QDir(folder).absoluteFilePath(baseName + QStringLiteral("(%1)").arg(n) + tail);
    return candidate;
}

AVConverterPostJobAction::RecentFormatRecorder& recentFormatRecorder()
{
    // Being local, it is constructed on first use, so a recorder can be set whatever the order of
    // static initialisation.
    static AVConverterPostJobAction::RecentFormatRecorder recorder;
    return recorder;
}

} // namespace

AVConverterPostJobAction::AVConverterPostJobAction(
    const QString& tempOutputPath, AVConverterListWidgetItem* item, const QString& extensionOverride)
    : m_tempOutputPath(tempOutputPath)
    , m_extensionOverride(extensionOverride)
    , m_item(item)
{
}

void AVConverterPostJobAction::setRecentFormatRecorder(RecentFormatRecorder recorder)
{
    recentFormatRecorder() = std::move(recorder);
}

bool AVConverterPostJobAction::run()
{
    // The row is not owned here and has to live until the run ends.
    if (!m_item)
        return false;
    // A typed name is a whole base name: "my.song" gives "my.song.mp3".
    const QString typedName = m_item->outputFileName();
    const QString baseName = sanitizeFileName(
        typedName.isEmpty() ? QFileInfo(m_item->filePath()).completeBaseName() : typedName);
    const QString extension
        = m_extensionOverride.isEmpty() ? QFileInfo(m_tempOutputPath).suffix() : m_extensionOverride;
    const QString finalPath = freeOutputPath(StoragePath::instance()->storagePath(), baseName, extension);
    if (!moveOutput(m_tempOutputPath, finalPath))
        return false;
    m_item->setOutputFilePath(finalPath);

    Database::ConvertHistoryItem record;
    record.date = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    record.src_path = m_item->filePath();
    record.dest_path = m_item->outputFilePath();
    record.convert_type = static_cast<Database::ConvertType>(m_item->kind());
    record.thumbnail = m_item->thumbnail();
    record.resolution = m_item->outputResolutionText();
    const AVCutInfo cut = m_item->cutInfo();
    // Row values serve as a fallback: they stay in the record when the probe below fails or times
    // out.
    record.duration = cut.endTime.isEmpty() ? m_item->duration() : cut.durationSeconds();

    FFProbe probe;
    if (probe.probeAndWait(finalPath, ProbeTimeoutMs)) {
        record.duration = static_cast<qint64>(probe.duration());
        sendExportResolutionEvent(probe.videoWidth(), probe.videoHeight());
        // For an output without video, the resolution field carries the audio bit rate instead.
        record.resolution = probe.hasVideo()
            ? QStringLiteral("%1*%2").arg(probe.videoWidth()).arg(probe.videoHeight())
            : AVConverterListWidgetItem::bitrateText(probe.audioBitRate());
    }

    // This reads the file at its final path, so it has to follow the move.
    if (extension.toLower() == QLatin1String("gif"))
        record.thumbnail = gifThumbnail(finalPath);

    Database::instance()->insertConvertHistory(record);
    if (const RecentFormatRecorder& recorder = recentFormatRecorder())
        recorder(m_item->outputFormat());
    sendExportFormatEvent(extension);
    return true;
}

QPixmap AVConverterPostJobAction::gifThumbnail(const QString& gifPath)
{
    // The UUID keeps thumbnails made at the same time apart. No separator is added, so tempDir()
    // has to end with one for the file to land inside that folder.
    const QString thumbnailPath = StoragePath::instance()->tempDir() + QUuid::createUuid().toString()
        + QStringLiteral("_thumbnail.png");
    ImageConvertJob job;
    job.setHighPriority();
    job.buildArguments(gifPath, thumbnailPath);
    if (!job.waitForFinished(ThumbnailTimeoutMs))
        qWarning() << "GIF thumbnail not made in time:" << gifPath;
    // A thumbnail that was not made leaves the blank canvas.
    return QPixmap::fromImage(padImageToSize(thumbnailPath, ThumbnailWidth, ThumbnailHeight));
}
