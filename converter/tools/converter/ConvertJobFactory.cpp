#include "converter/tools/converter/ConvertJobFactory.h"

#include "converter/app/Config.h"
#include "converter/app/StoragePath.h"
#include "converter/app/Utils.h"
#include "converter/media/ConvertArgs.h"
#include "converter/media/ConvertPostJobFailedAction.h"
#include "converter/media/FfmpegJob.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/common/AVConverterPostJobAction.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace ConvertJobFactory {

namespace {

const QString RingtoneSuffix = QStringLiteral("m4r");
// A ringtone is written as plain AAC in an .m4a file and renamed by the success action.
const QString RingtoneTempSuffix = QStringLiteral("m4a");

} // namespace

QString audioSettingsText(const AVOutputFormat& format)
{
    if (!format.audio.resetCodec)
        return QString();
    QJsonObject settings;
    // Without a codec the copy list falls back to its own default encoder.
    if (!format.audio.codec.isEmpty())
        settings.insert(QStringLiteral("codec"), format.audio.codec);
    settings.insert(QStringLiteral("sampleRate"), format.audio.sampleRate);
    settings.insert(QStringLiteral("channel"), format.audio.channels);
    return QString::fromUtf8(QJsonDocument(settings).toJson(QJsonDocument::Compact));
}

qint64 expectedOutputMs(const AVConverterListWidgetItem& item)
{
    const qint64 sourceMs = static_cast<qint64>(item.mediaInfo().duration * 1000);
    const AVCutInfo cut = item.cutInfo();
    const qint64 start = cut.startTime.isEmpty() ? 0 : timeTextToMsecs(cut.startTime);
    qint64 end = cut.endTime.isEmpty() ? sourceMs : timeTextToMsecs(cut.endTime);
    if (sourceMs > 0)
        end = qMin(end, sourceMs);
    qint64 length = end - start;
    const AVAudioEffects& effects = cut.effects;
    if (effects.trim && effects.endSeconds > effects.startSeconds) {
        const qint64 effectsMs = static_cast<qint64>((effects.endSeconds - effects.startSeconds) * 1000);
        length = length > 0 ? qMin(length, effectsMs) : effectsMs;
    }
    if (length <= 0)
        length = sourceMs;
    if (effects.changeSpeed && effects.speed > 0)
        length = static_cast<qint64>(length / effects.speed);
    return qMax<qint64>(0, length);
}

AVConverterPostJobAction::SourceRange sourceRange(const AVConverterListWidgetItem& item)
{
    AVConverterPostJobAction::SourceRange range;
    const AVCutInfo cut = item.cutInfo();
    if (!cut.startTime.isEmpty())
        range.from = timeTextToMsecs(cut.startTime) / 1000.0;
    if (!cut.endTime.isEmpty())
        range.to = timeTextToMsecs(cut.endTime) / 1000.0;
    const AVAudioEffects& effects = cut.effects;
    if (effects.trim && effects.endSeconds > effects.startSeconds) {
        if (item.outputFormat().mediaType == 1) {
            // A video's effects range is a second -ss and -to, which stand over the row's.
            range.from = effects.startSeconds;
            range.to = effects.endSeconds;
        } else {
            // A sound's is cut first, and the row's range counts from its start.
            range.to = range.to < 0 ? effects.endSeconds
                                    : qMin(effects.endSeconds, effects.startSeconds + range.to);
            range.from += effects.startSeconds;
        }
    }
    if (effects.changeSpeed && effects.speed > 0)
        range.soundSpeed = effects.speed;
    return range;
}

FfmpegJob* createJob(AVConverterListWidgetItem* item, const CompressSetting* compress)
{
    const AVOutputFormat format = item->outputFormat();
    const AVCutInfo cut = item->cutInfo();
    const QString source = item->filePath();

    auto* job = new FfmpegJob;
    job->setSourceFiles({ source });
    // Without a known length the job measures against the length ffmpeg reports.
    const qint64 expectedMs = expectedOutputMs(*item);
    if (expectedMs > 0)
        job->setDuration(expectedMs);

    const QString suffix = format.suffix.toLower();
    const bool ringtone = suffix == RingtoneSuffix;
    const QString temp = QFileInfo(StoragePath::instance()->tempDir() + job->tempSuffix() + QLatin1Char('.')
        + (ringtone ? RingtoneTempSuffix : suffix))
                             .absoluteFilePath();
    // The queue and the job's destructor remove the file of this name when the job does not succeed.
    job->setObjectName(temp);
    auto* placement = new AVConverterPostJobAction(temp, item, ringtone ? RingtoneSuffix : QString());
    if (item->mediaInfo().duration > 0)
        placement->setExpectedDurationMs(expectedMs);
    placement->setSourceRange(sourceRange(*item));
    job->setPostJobAction(placement);

    const bool streamCopy = Config::instance()->isUltrafastConversionEnabled() && item->canStreamCopy();
    if (compress) {
        job->setArguments(buildConvertArgs(source, temp, format, cut, compress));
    } else if (ringtone) {
        job->setArguments(buildExtractAudioArgs(source, temp, format, cut));
    } else if (streamCopy) {
        // Settings for re-encoded sound would bring it back, so "No Audio" drops them.
        const QString audioSettings = format.noAudio ? QString() : audioSettingsText(format);
        job->setArguments(buildRemuxArgs(source, temp, cut, audioSettings, format.noAudio));
        job->setFallbackArguments(buildConvertArgs(source, temp, format, cut));
    } else {
        job->setArguments(buildConvertArgs(source, temp, format, cut));
    }
    job->setPostJobFailedAction(new ConvertPostJobFailedAction(temp));
    return job;
}

} // namespace ConvertJobFactory
