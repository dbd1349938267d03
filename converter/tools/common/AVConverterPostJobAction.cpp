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
#include <limits>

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
    m_sourcePath = m_item->filePath();
    m_prepared = true;
    return true;
}

void AVConverterPostJobAction::runInBackground()
{
    m_backgroundDone = true;
    const PacketProbe::Reading reading = PacketProbe::read(m_tempOutputPath, ProbeTimeoutMs, &stopFlag());
    m_probed = reading.known;
    if (m_probed) {
        m_probeWidth = reading.width;
        m_probeHeight = reading.height;
        m_probeHasVideo = reading.video.present;
        m_probeAudioBitRate = reading.audioBitRate;
        Judgement judgement = judge(reading, m_wantsAudio, m_wantsVideo, m_expectedMs);
        const QString folder = QFileInfo(m_tempOutputPath).absolutePath();
        const int refusal = judgement.wanting() ? AbstractJob::folderWriteRefusal(folder) : 0;
        const bool full = refusal == ENOSPC || refusal == EDQUOT;
        if (judgement.wanting() && !full && m_measureSource) {
            // Measured only now: a whole output, the common case, costs one read.
            const PacketProbe::Reading source = PacketProbe::read(m_sourcePath, ProbeTimeoutMs, &stopFlag());
            // A check that was stopped or could not read the source deletes nothing, nor places
            // what it found wanting: the job keeps the output aside.
            if (stopFlag().load() || !source.known)
                return;
            // A source whose packets end at a fault ffprobe names was cut: its stated length stands.
            if (!source.faultNamed && (source.audio.packets > 0 || source.video.packets > 0))
                judgement = judgeAgainstSource(reading, source);
        }
        m_probeSeconds = judgement.seconds;
        if (judgement.wanting()) {
            if (full) {
                m_checkFailure = AbstractJob::workingFolderFailureText(folder, refusal);
            } else if (judgement.lacksAudio || judgement.lacksVideo) {
                m_checkFailure = judgement.lacksVideo ? tr("The converted file holds no video.")
                                                      : tr("The converted file holds no sound.");
            } else {
                // The row shows the first line; the second goes into its tooltip.
                m_checkFailure = tr("The source file is damaged or incomplete.") + QLatin1Char('\n')
                    + tr("Only %1 of its %2 could be converted.")
                          .arg(formatHms(qRound64(m_probeSeconds)),
                              formatHms(qRound64(judgement.expectedMs / 1000.0)));
            }
            qWarning().noquote() << "the output" << m_tempOutputPath << "is not whole:" << m_probeSeconds
                                 << "s of" << judgement.expectedMs << "ms"
                                 << (judgement.lacksAudio ? "no audio" : "")
                                 << (judgement.lacksVideo ? "no video" : "");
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

AVConverterPostJobAction::Judgement AVConverterPostJobAction::judge(
    const PacketProbe::Reading& output, bool wantsAudio, bool wantsVideo, qint64 expectedMs)
{
    Judgement judgement;
    judgement.expectedMs = expectedMs;
    judgement.lacksAudio = wantsAudio && (!output.audio.present || output.audio.packets == 0);
    judgement.lacksVideo = wantsVideo && (!output.video.present || output.video.packets == 0);
    // The longest of the streams asked for: a sound track may end before its picture.
    const bool asked = wantsAudio || wantsVideo;
    judgement.seconds = qMax(
        !asked || wantsAudio ? output.audio.seconds() : 0, !asked || wantsVideo ? output.video.seconds() : 0);
    const bool measured = asked || output.audio.packets > 0 || output.video.packets > 0;
    judgement.shortOutput = measured && isClearlyShort(judgement.seconds, expectedMs);
    return judgement;
}

AVConverterPostJobAction::Judgement AVConverterPostJobAction::judgeAgainstSource(
    const PacketProbe::Reading& output, const PacketProbe::Reading& source) const
{
    const double from = source.start + m_sourceRange.from;
    const double to
        = m_sourceRange.to < 0 ? std::numeric_limits<double>::infinity() : source.start + m_sourceRange.to;
    const auto within = [from, to](const PacketProbe::Stream& stream) {
        return stream.packets > 0 ? qMax(0.0, qMin(stream.end, to) - qMax(stream.first, from)) : 0.0;
    };
    // Less than a packet or two of a stream in the range may well come out as none.
    constexpr double MinStreamSeconds = 0.1;
    const double audioSeconds = within(source.audio);
    const double videoSeconds = within(source.video);
    const bool wantsAudio = m_wantsAudio && audioSeconds >= MinStreamSeconds;
    const bool wantsVideo = m_wantsVideo && videoSeconds >= MinStreamSeconds;
    const bool asked = m_wantsAudio || m_wantsVideo;
    const double soundSeconds = audioSeconds / (m_sourceRange.soundSpeed > 0 ? m_sourceRange.soundSpeed : 1);
    const double expected
        = qMax(!asked || wantsAudio ? soundSeconds : 0, !asked || wantsVideo ? videoSeconds : 0);
    return judge(output, wantsAudio, wantsVideo, qRound64(expected * 1000));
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
