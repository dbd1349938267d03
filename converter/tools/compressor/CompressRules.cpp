/*
 * Turns an entry's probed data into the numbers a compression ratio works on. The item overload of
 * sourceRates() gathers size, duration and rates for the arithmetic one; boundTo() puts the result
 * into a setting, which canEstimate() and outputAudioRate() then scale. Nothing here keeps state
 * between calls.
 */
#include "converter/tools/compressor/CompressRules.h"

#include "converter/app/SupportedFormats.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"

#include <QFileInfo>

#include <cmath>
#include <limits>

namespace CompressRules {

namespace {

int clampedRate(double bitsPerSecond)
{
    // Negating the comparison also sends NaN to 0, which a plain <= 0 test would let through.
    if (!(bitsPerSecond > 0))
        return 0;
    // Capped while still a double, because casting a value beyond int's range is undefined.
    return static_cast<int>(qMin<double>(std::trunc(bitsPerSecond), std::numeric_limits<int>::max()));
}

} // namespace

SourceRates sourceRates(qint64 fileBytes, double durationSeconds, bool hasVideo, int streamVideoRate,
    int probedVideoRate, int probedAudioRate)
{
    SourceRates rates;
    // Bytes become bits per second: 10,000,000 bytes over 80 s give 1,000,000.
    const int whole = fileBytes > 0 && durationSeconds > 0 ? clampedRate(fileBytes * 8.0 / durationSeconds) : 0;
    if (!hasVideo) {
        rates.audio = probedAudioRate > 0 ? probedAudioRate : whole;
        return rates;
    }
    rates.audio = qMax(0, probedAudioRate);
    if (streamVideoRate > 0) {
        rates.video = streamVideoRate;
        return rates;
    }
    // With 1,000,000 whole and 128,000 audio, 872,000 is left for the picture.
    const int rest = whole - rates.audio;
    rates.video = rest > 0 ? rest : qMax(0, probedVideoRate);
    return rates;
}

SourceRates sourceRates(const AVConverterListWidgetItem& item)
{
    const ProbeResult probe = item.mediaInfo();
    return sourceRates(QFileInfo(item.filePath()).size(), probe.duration, item.isVideo(),
        probe.video.streamBitRate, item.videoBitrate(), item.audioBitrate());
}

CompressSetting boundTo(CompressSetting setting, const AVConverterListWidgetItem& item)
{
    const SourceRates rates = sourceRates(item);
    setting.videoBitrate = rates.video;
    setting.audioBitrate = rates.audio;
    return setting;
}

bool canEstimate(const CompressSetting& setting, bool videoOutput)
{
    const int rate = videoOutput ? setting.videoBitrate : setting.audioBitrate;
    // Truncation makes a tiny product count as unknown: rate 1 at ratio 0.5 gives 0.
    return static_cast<qint64>(std::trunc(rate * setting.ratio)) > 0;
}

qint64 estimatedBytes(qint64 sourceBytes, double ratio)
{
    return static_cast<qint64>(std::trunc(static_cast<double>(qMax<qint64>(0, sourceBytes)) * ratio));
}

QString outputFormatFor(const QString& sourceSuffix, const QString& format)
{
    if (format.isEmpty())
        return sourceSuffix.toUpper();
    const QString source = sourceSuffix.toLower();
    const QString target = format.toLower();
    const QStringList video = supportedVideoExtensions();
    const QStringList audio = supportedAudioExtensions();
    if ((video.contains(source) && video.contains(target)) || (audio.contains(source) && audio.contains(target)))
        return format;
    return QString();
}

int outputAudioRate(const CompressSetting& setting)
{
    return clampedRate(setting.audioBitrate * setting.ratio);
}

} // namespace CompressRules
