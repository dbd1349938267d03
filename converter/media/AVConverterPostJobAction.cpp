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
#include <QFileInfo>
#include <QUuid>

namespace {

constexpr int ProbeTimeoutMs = 3000;
constexpr int ThumbnailTimeoutMs = 30000;
constexpr int ThumbnailWidth = 130;
constexpr int ThumbnailHeight = 84;

AVConverterPostJobAction::RecentFormatRecorder& recentFormatRecorder()
{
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
    if (!m_item)
        return false;
    QString nameSource = m_item->outputFileName();
    if (nameSource.isEmpty())
        nameSource = m_item->filePath();
    const QString extension
        = m_extensionOverride.isEmpty() ? QFileInfo(m_tempOutputPath).suffix() : m_extensionOverride;
    const QString baseName = sanitizeFileName(QFileInfo(nameSource).completeBaseName());
    const QString finalPath = QFileInfo(
        uniqueFilePath(StoragePath::instance()->storagePath() + baseName + QLatin1Char('.') + extension))
                                  .absoluteFilePath();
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
    record.duration = cut.endTime.isEmpty() ? m_item->duration() : cut.durationSeconds();

    FFProbe probe;
    if (probe.probeAndWait(finalPath, ProbeTimeoutMs)) {
        record.duration = static_cast<qint64>(probe.duration());
        sendExportResolutionEvent(probe.videoWidth(), probe.videoHeight());
        record.resolution = probe.hasVideo()
            ? QStringLiteral("%1*%2").arg(probe.videoWidth()).arg(probe.videoHeight())
            : AVConverterListWidgetItem::bitrateText(probe.audioBitRate());
    }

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
