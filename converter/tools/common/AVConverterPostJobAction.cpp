#include "converter/tools/common/AVConverterPostJobAction.h"

#include "converter/app/Database.h"
#include "converter/app/StoragePath.h"
#include "converter/app/UsageEvents.h"
#include "converter/app/Utils.h"
#include "converter/media/AbstractJob.h"
#include "converter/media/ImageConvertJob.h"
#include "converter/media/PacketProbe.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"

#include <QDate>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>

namespace {

// For a reader that hangs: every packet of a long video is read in a few seconds.
constexpr int ProbeTimeoutMs = 120000;
constexpr int ThumbnailTimeoutMs = 30000;
constexpr int ThumbnailWidth = 130;
constexpr int ThumbnailHeight = 84;

// "base.ext" for n = 0, else "base(n).ext": the number goes before the extension whatever dots the
// base holds.
QString outputPathAt(const QString& folder, QString baseName, const QString& extension, int n)
{
    if (baseName.isEmpty())
        baseName = QStringLiteral("unknown");
    const QString tail = QLatin1Char('.') + extension;
    const QString name
        = n == 0 ? QString(baseName + tail) : QString(baseName + QStringLiteral("(%1)").arg(n) + tail);
    return QDir(folder).absoluteFilePath(name);
}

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

bool AVConverterPostJobAction::prepare()
{
    if (m_prepared)
        return true;
    if (!m_item)
        return false;
    // An ffmpeg that ends well without writing a byte has made nothing: such a run counts as failed.
    if (QFileInfo(m_tempOutputPath).size() <= 0) {
        QFile::remove(m_tempOutputPath);
        return false;
    }
    // A typed name is a whole base name: "my.song" gives "my.song.mp3".
    const QString typedName = m_item->outputFileName();
    m_baseName = sanitizeFileName(
        typedName.isEmpty() ? QFileInfo(m_item->filePath()).completeBaseName() : typedName);
    m_extension
        = m_extensionOverride.isEmpty() ? QFileInfo(m_tempOutputPath).suffix() : m_extensionOverride;
    m_outputFolder = StoragePath::instance()->storagePath();

    // Everything the history needs of the row is taken now: the row may be gone by the end.
    m_record = Database::ConvertHistoryItem();
    m_record.date = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    m_record.src_path = m_item->filePath();
    m_record.convert_type = static_cast<Database::ConvertType>(m_item->kind());
    m_record.thumbnail = m_item->thumbnail();
    m_record.resolution = m_item->outputResolutionText();
    const AVCutInfo cut = m_item->cutInfo();
    m_record.duration = cut.endTime.isEmpty() ? m_item->duration() : cut.durationSeconds();
    m_outputFormat = m_item->outputFormat();
    // The streams the output must hold: those of the source that the format keeps.
    const ProbeResult source = m_item->mediaInfo();
    const bool gif = m_extension.toLower() == QLatin1String("gif");
    const bool videoFormat = m_outputFormat.mediaType == 1 || gif;
    m_wantsVideo = source.video.present && videoFormat;
    m_wantsAudio = source.audio.present && !gif && !(videoFormat && m_outputFormat.noAudio);
    m_prepared = true;
    return true;
}

void AVConverterPostJobAction::runInBackground()
{
    m_backgroundDone = true;
    const PacketProbe::Reading reading = PacketProbe::read(m_tempOutputPath, ProbeTimeoutMs, &stopFlag());
    m_probed = reading.known;
    if (m_probed) {
        const bool lacksAudio = m_wantsAudio && (!reading.audio.present || reading.audio.packets == 0);
        const bool lacksVideo = m_wantsVideo && (!reading.video.present || reading.video.packets == 0);
        // The longest of the streams asked for: a sound track may end before its picture.
        const bool asked = m_wantsAudio || m_wantsVideo;
        m_probeSeconds = qMax(!asked || m_wantsAudio ? reading.audio.seconds() : 0,
            !asked || m_wantsVideo ? reading.video.seconds() : 0);
        m_probeWidth = reading.width;
        m_probeHeight = reading.height;
        m_probeHasVideo = reading.video.present;
        m_probeAudioBitRate = reading.audioBitRate;
        const bool measured = asked || reading.audio.packets > 0 || reading.video.packets > 0;
        const bool shortOutput = measured && isClearlyShort(m_probeSeconds, m_expectedMs);
        if (lacksAudio || lacksVideo || shortOutput) {
            const QString folder = QFileInfo(m_tempOutputPath).absolutePath();
            const int refusal = AbstractJob::folderWriteRefusal(folder);
            if (refusal == ENOSPC || refusal == EDQUOT) {
                m_checkFailure = AbstractJob::workingFolderFailureText(folder, refusal);
            } else if (lacksAudio || lacksVideo) {
                m_checkFailure = lacksVideo ? tr("The converted file holds no video.")
                                            : tr("The converted file holds no sound.");
            } else {
                // The row shows the first line; the second goes into its tooltip.
                m_checkFailure = tr("The source file is damaged or incomplete.") + QLatin1Char('\n')
                    + tr("Only %1 of its %2 could be converted.")
                          .arg(formatHms(qRound64(m_probeSeconds)), formatHms(qRound64(m_expectedMs / 1000.0)));
            }
            qWarning().noquote() << "the output" << m_tempOutputPath << "is not whole:" << m_probeSeconds << "s of"
                                 << m_expectedMs << "ms" << (lacksAudio ? "no audio" : "") << (lacksVideo ? "no video" : "");
            QFile::remove(m_tempOutputPath);
            return;
        }
    }
    // The first free of the names, taken when the output is put there.
    const QString finalPath = placeOutput(
        m_tempOutputPath, [this](int n) { return outputPathAt(m_outputFolder, m_baseName, m_extension, n); });
    m_placed = !finalPath.isEmpty();
    if (!m_placed)
        return;
    m_record.dest_path = finalPath;
    if (m_extension.toLower() == QLatin1String("gif"))
        m_gifThumbnail = gifThumbnail(finalPath);
}

bool AVConverterPostJobAction::isClearlyShort(double outputSeconds, qint64 expectedMs)
{
    // Encoders round the end by a frame or a packet; a tenth, and at least a second, is no rounding.
    const double missingMs = static_cast<double>(expectedMs) - outputSeconds * 1000;
    return expectedMs > 0 && missingMs >= 1000 && missingMs > expectedMs * 0.1;
}

void AVConverterPostJobAction::finishOwner()
{
    if (m_item && m_placed)
        m_item->setOutputFilePath(m_record.dest_path);
}

bool AVConverterPostJobAction::run()
{
    if (!prepare())
        return false;
    // Called alone, the row is there to be told too.
    const bool alone = !m_backgroundDone;
    if (alone)
        runInBackground();

    if (!m_checkFailure.isEmpty()) {
        setFailureText(m_checkFailure);
        return false;
    }
    if (!m_placed)
        return false;

    Database::ConvertHistoryItem record = m_record;
    if (m_probed) {
        record.duration = static_cast<qint64>(m_probeSeconds);
        sendExportResolutionEvent(m_probeWidth, m_probeHeight);
        record.resolution = m_probeHasVideo ? QStringLiteral("%1*%2").arg(m_probeWidth).arg(m_probeHeight)
                                            : AVConverterListWidgetItem::bitrateText(m_probeAudioBitRate);
    }
    if (m_extension.toLower() == QLatin1String("gif"))
        record.thumbnail = QPixmap::fromImage(m_gifThumbnail);

    Database::instance()->insertConvertHistory(record);
    if (const RecentFormatRecorder& recorder = recentFormatRecorder())
        recorder(m_outputFormat);
    sendExportFormatEvent(m_extension);
    if (alone)
        finishOwner();
    return true;
}

QImage AVConverterPostJobAction::gifThumbnail(const QString& gifPath)
{
    const QString thumbnailPath = StoragePath::instance()->tempDir() + QUuid::createUuid().toString()
        + QStringLiteral("_thumbnail.png");
    ImageConvertJob job;
    job.setHighPriority();
    job.buildArguments(gifPath, thumbnailPath);
    if (!job.waitForFinished(ThumbnailTimeoutMs))
        qWarning() << "GIF thumbnail not made in time:" << gifPath;
    // A thumbnail that was not made leaves the blank canvas. The record keeps the picture, not the file.
    const QImage picture = padImage(QImage(thumbnailPath), ThumbnailWidth, ThumbnailHeight);
    QFile::remove(thumbnailPath);
    return picture;
}
