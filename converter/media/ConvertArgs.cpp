/*
 * Assembles the complete ffmpeg command lines for converting, remuxing and extracting sound.
 * buildConvertArgs does the largest part: it lays out inputs, range, codecs, size, filters, audio
 * settings and compression in that order, drawing on the helpers above it and on the shared codec
 * and effect builders. Position carries meaning, because ffmpeg applies options to the next file
 * named after them and lets a later value of the same option win. Two process-wide hooks, for
 * finding hardware encoders and sending usage events, can replace the default behaviour.
 */
#include "converter/media/ConvertArgs.h"

#include "common/core/GAnalytics.h"
#include "converter/app/Config.h"
#include "converter/app/StoragePath.h"
#include "converter/app/Utils.h"
#include "converter/media/AudioEffectArgs.h"
#include "converter/media/ContainerCodecArgs.h"
#include "converter/media/FfmpegInput.h"
#include "converter/media/HardwareEncoderDetector.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include <cmath>

namespace {

HardwareEncoderFinder& hardwareEncoderFinder()
{
    // Created on first use, so the setter works even when called while other static objects are
    // still being initialised.
    static HardwareEncoderFinder finder;
    return finder;
}

UsageEventSender& usageEventSender()
{
    static UsageEventSender sender;
    return sender;
}

// Empty when this computer has no working hardware encoder for the codec.
QString hardwareEncoder(const QString& codec)
{
    // A finder that has been set has the last word: when it returns an empty name, the detector is
    // not asked as well.
    if (const HardwareEncoderFinder& finder = hardwareEncoderFinder())
        return finder(codec);
    return HardwareEncoderDetector().findHardwareEncoder(codec);
}

void sendUsageEvent(const QString& event)
{
    if (const UsageEventSender& sender = usageEventSender())
        sender(event);
    else
        GAnalytics::instance()->sendEvent(event);
}

bool isVideo(const AVOutputFormat& format)
{
    return format.mediaType == 1;
}

bool isAudio(const AVOutputFormat& format)
{
    return format.mediaType == 0;
}

bool madeFromSound(const AVOutputFormat& format, const AVCutInfo& cut)
{
    // A source video width of 0 marks a source without a picture. The still-picture input and
    // -shortest both depend on this one test, so they appear together or not at all.
    return isVideo(format) && cut.sourceVideoWidth == 0;
}

QString lowerSuffix(const QString& path)
{
    return QFileInfo(path).suffix().toLower();
}

QStringList rangeArgs(const AVCutInfo& cut)
{
    // Either end may be absent: with an empty start only -to is written. What the pair means
    // depends on where the caller puts it, before -i for the input or after it for the output.
    QStringList args;
    if (!cut.startTime.isEmpty())
        args << QStringLiteral("-ss") << cut.startTime;
    if (!cut.endTime.isEmpty())
        args << QStringLiteral("-to") << cut.endTime;
    return args;
}

QStringList hardwareVideoCodecArgs(const QString& suffix)
{
    static const QStringList h264Containers { QStringLiteral("mp4"), QStringLiteral("mkv"),
        QStringLiteral("mov"), QStringLiteral("m4v"), QStringLiteral("flv"), QStringLiteral("avi"),
        QStringLiteral("f4v") };
    QStringList args;
    // H.264 containers always get a video codec, libx264 when no hardware encoder is found. WebM
    // without one, and suffixes outside both branches, get an empty list and so ffmpeg's defaults.
    if (h264Containers.contains(suffix)) {
        const QString encoder = hardwareEncoder(QStringLiteral("h264"));
        args << QStringLiteral("-c:v") << (encoder.isEmpty() ? QStringLiteral("libx264") : encoder);
        // Intel's Quick Sync encoder works on nv12 frames, not on the yuv420p layout used for
        // software encoding.
        if (encoder == QLatin1String("h264_qsv"))
            args << QStringLiteral("-pix_fmt") << QStringLiteral("nv12");
        if (suffix == QLatin1String("flv"))
            args << QStringLiteral("-ar") << QStringLiteral("11025");
    } else if (suffix == QLatin1String("webm")) {
        const QString encoder = hardwareEncoder(QStringLiteral("vp9"));
        if (!encoder.isEmpty())
            args << QStringLiteral("-c:v") << encoder;
    }
    return args;
}

QString videoCodecOf(const QString& suffix)
{
    // Reads the codec out of the shared table, so the quality rules follow any change made there.
    // Empty for audio-only suffixes and for VOB, which name no video codec.
    const QStringList args = containerCodecArgs(suffix);
    const int at = args.indexOf(QStringLiteral("-c:v"));
    return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : QString();
}

// Without a known source rate there is no target to scale, so the encoder works to the quality
// preset instead: the preset as a constant-rate factor where the codec has one, as a fixed
// quantiser where it has that; codecs with fixed rates (3GP) keep them.
QStringList presetVideoQualityArgs(const QString& suffix, int quality)
{
    const QString codec = videoCodecOf(suffix);
    if (codec == QLatin1String("h264") || codec == QLatin1String("libvpx-vp9"))
        return { QStringLiteral("-crf"), QString::number(quality) };
    // Brings the factor onto the quantiser scale of 2 to 31, where lower is better: 20 gives 5, 26
    // gives 6 and 28 gives 7.
    if (codec == QLatin1String("wmv2") || codec == QLatin1String("mpeg2video"))
        return { QStringLiteral("-q:v"), QString::number(qBound(2, quality / 4, 31)) };
    return {};
}

qint64 presetAudioRate(int quality)
{
    // A higher number means lower quality, so the largest threshold is tested first; the other way
    // round, 28 would already match the medium test. A value between presets, such as 22, gets the
    // better rate, here 192000.
    if (quality >= CompressSetting::LowQuality)
        return 96000;
    if (quality >= CompressSetting::MediumQuality)
        return 128000;
    return 192000;
}

QStringList compressArgs(const AVOutputFormat& format, const QString& suffix, const CompressSetting& setting)
{
    if (!isAudio(format)) {
        // 6000000 bit/s at a ratio of 0.5 gives 3000000, written as 3000k. An unknown source rate
        // of 0 gives 0 and takes the preset path.
        qint64 bitRate = static_cast<qint64>(std::trunc(setting.videoBitrate * setting.ratio));
        if (bitRate <= 0)
            return presetVideoQualityArgs(suffix, setting.quality);
        // Up to 1920x1080 the target is capped: 20000000 at 0.5 would be 10000000 and becomes
        // 8000k. Larger frames keep the computed rate.
        if (format.video.width <= 1920 && format.video.height <= 1080 && bitRate > 8000000)
            bitRate = 8000000;
        const QString rate = QString::number(bitRate / 1000.0, 'g', 6) + QLatin1Char('k');
        // With the peak equal to the target and a buffer of one second's data, the encoder cannot
        // drift far above the wanted size.
        return { QStringLiteral("-b:v"), rate, QStringLiteral("-maxrate:v"), rate,
            QStringLiteral("-bufsize:v"), rate };
    }
    qint64 bitRate = setting.audioBitrate > 0
        ? static_cast<qint64>(std::trunc(setting.audioBitrate * setting.ratio))
        : presetAudioRate(setting.quality);
    // The floors apply after scaling, so a small source may end above its share: OGG at 96000 and
    // 0.5 gives 48000 and is raised to 64000.
    if (suffix == QLatin1String("wma"))
        bitRate = qMax<qint64>(bitRate, 24000);
    else if (suffix == QLatin1String("ogg") || suffix == QLatin1String("ac3"))
        bitRate = qMax<qint64>(bitRate, 64000);
    else if (suffix == QLatin1String("flac"))
        bitRate = static_cast<qint64>(std::trunc(bitRate * 0.7));
    // Rates below 1k would read as "0k", which encoders take as no limit at all.
    bitRate = qMax<qint64>(bitRate, 1000);
    // Whole kilobits, rounded down: 89600 becomes 89k.
    return { QStringLiteral("-b:a"), QString::number(bitRate / 1000) + QLatin1Char('k') };
}

QStringList audioRateAndChannelArgs(const AVAudioFormat& audio)
{
    QStringList args;
    if (!audio.sampleRate.isEmpty())
        args << QStringLiteral("-ar") << audio.sampleRate;
    if (!audio.channels.isEmpty())
        args << QStringLiteral("-ac") << audio.channels;
    return args;
}

// Any picture will do: it only gives a video made from sound something to show.
bool writeStillPicture(const QString& path)
{
    QImage picture(1280, 720, QImage::Format_RGB32);
    picture.fill(QColor(0x1e, 0x1f, 0x24));
    return picture.save(path, "JPEG");
}

} // namespace

void setHardwareEncoderFinder(HardwareEncoderFinder finder)
{
    // Takes effect for every later lookup; setting an empty function brings the built-in detector
    // back.
    hardwareEncoderFinder() = std::move(finder);
}

void setUsageEventSender(UsageEventSender sender)
{
    // An empty function returns the events to GAnalytics.
    usageEventSender() = std::move(sender);
}

QString secondsToTimeText(double seconds)
{
    // The fraction is cut off, not rounded: 12.9 counts as 12 seconds. Video trims pass through
    // here and so start and end on whole seconds.
    return formatHms(static_cast<qint64>(std::trunc(seconds)));
}

QString cropFilter(const AVCutInfo& cut)
{
    // Without a frame size there is no scale to compute, and the divisions below would be by zero.
    if (cut.frameWidth == 0 || cut.frameHeight == 0)
        return QString();
    // The crop is given in the coordinates of the frame and has to be scaled to source pixels.
    // With a 1920x1080 source and a 1280x720 frame both factors are 1.5, so 101x100 at 10,20
    // becomes crop=150:150:15:30; the width 151.5 is cut to 151 and then made even.
    const double sx = double(cut.sourceVideoWidth) / cut.frameWidth;
    const double sy = double(cut.sourceVideoHeight) / cut.frameHeight;
    const auto scaled = [](int value, double factor) { return qint64(std::trunc(value * factor)); };
    // 4:2:0 encoders take only even sizes, so an odd side loses its last pixel.
    const auto even = [](qint64 side) { return side > 1 ? side & ~qint64(1) : side; };
    return QStringLiteral("crop=%1:%2:%3:%4")
        .arg(even(scaled(cut.width, sx)))
        .arg(even(scaled(cut.height, sy)))
        .arg(scaled(cut.x, sx))
        .arg(scaled(cut.y, sy));
}

QStringList buildStillImageInputArgs(const AVOutputFormat& format, const AVCutInfo& cut)
{
    if (!madeFromSound(format, cut))
        return {};
    const QString folder = ensureDirectory(StoragePath::instance()->tempDir());
    // The random id keeps jobs that run at the same time from overwriting each other's picture.
    const QString path
        = QDir(folder).filePath(QUuid::createUuid().toString() + QStringLiteral("mp3_to_mp4.jpg"));
    // A picture that cannot be written makes ffmpeg fail the run, which the job reports.
    writeStillPicture(path);
    // -loop belongs to the input that follows it, so it must stand before -i. The picture then
    // repeats without end, and buildShortestArgs has to supply the stop.
    return { QStringLiteral("-loop"), QStringLiteral("1"), QStringLiteral("-i"), ffmpegInput(path) };
}

QStringList buildShortestArgs(const AVOutputFormat& format, const AVCutInfo& cut)
{
    if (!madeFromSound(format, cut))
        return {};
    // Ends the output with the sound; the looped picture alone would keep the run going forever.
    return { QStringLiteral("-shortest") };
}

QStringList audioQualityArgs(int quality)
{
    // Building arguments has a side effect here: qualities 1 and 2 send a usage event on each
    // call, so calling this just to inspect the result would be counted too. Values outside 1 to 3
    // leave the rate to the encoder.
    switch (quality) {
    case 1:
        sendUsageEvent(QStringLiteral("export_files_resolution_High_Quality"));
        return { QStringLiteral("-ab"), QStringLiteral("320000") };
    case 2:
        sendUsageEvent(QStringLiteral("export_files_resolution_Medium_Quality"));
        return { QStringLiteral("-ab"), QStringLiteral("256000") };
    case 3:
        return { QStringLiteral("-ab"), QStringLiteral("128000") };
    default:
        return {};
    }
}

QStringList customAudioArgs(const AVOutputFormat& format, const QStringList& args)
{
    QStringList result = args;
    // An empty codec ("Original" in the audio settings) keeps the container's own codec choice.
    if (!format.audio.codec.isEmpty()) {
        // Takes out the container's codec option together with its value, so that only the chosen
        // codec remains. The qMin keeps the erase inside the list should -c:a be its last entry.
        const int codec = result.indexOf(QStringLiteral("-c:a"));
        if (codec >= 0)
            result.erase(result.begin() + codec, result.begin() + qMin(codec + 2, result.size()));
        result << QStringLiteral("-c:a") << format.audio.codec;
    }
    // Appended last, so these win over a rate or channel count already in the list, such as the
    // -ac 2 of WMA.
    result << audioRateAndChannelArgs(format.audio);
    return result;
}

QStringList buildConvertArgs(const QString& input, const QString& output, const AVOutputFormat& format,
    const AVCutInfo& cut, const CompressSetting* compress)
{
    const QString suffix = format.suffix.toLower();
    const bool hardware = Config::instance()->isHardwareAccelerationEnabled();
    QStringList args { QStringLiteral("-hide_banner"), QStringLiteral("-y") };
    args << buildStillImageInputArgs(format, cut);
    // An input option, so it must come after the still picture's -i and before the source's;
    // otherwise it would apply to the wrong file. Compression runs without it.
    if (hardware && isVideo(format) && !compress)
        args << QStringLiteral("-hwaccel") << QStringLiteral("auto");
    args << QStringLiteral("-i") << ffmpegInput(input);
    args << rangeArgs(cut);
    // Follows the range above, so when both are set the trim replaces it, as ffmpeg keeps the last
    // -ss and -to.
    if (isVideo(format) && cut.effects.trim)
        args << QStringLiteral("-ss") << secondsToTimeText(cut.effects.startSeconds) << QStringLiteral("-to")
             << secondsToTimeText(cut.effects.endSeconds);

    if (isVideo(format)) {
        // Compression stays with the software codecs, because presetVideoQualityArgs picks its
        // option by the codec named in that table. 3GP stays there too, for its fixed codecs and
        // rates.
        if (hardware && suffix != QLatin1String("3gp") && !compress)
            args << hardwareVideoCodecArgs(suffix);
        else
            args << containerCodecArgs(suffix);
        const QString crop = cropFilter(cut);
        const bool cropping = cut.hasCrop() && !crop.isEmpty();
        // A chosen resolution comes first. The correction for odd sizes is needed only without one
        // and without a crop, whose sides cropFilter has already made even. An 853x480 source gets
        // 854x480; a source without a picture is 0x0 and gets no -s.
        if (format.hasResolution()) {
            const QSize size = format.evenSize();
            args << QStringLiteral("-s") << QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        } else if (!cropping && ((cut.sourceVideoWidth | cut.sourceVideoHeight) & 1)) {
            // A kept source size that is odd cannot be encoded as 4:2:0; the nearest even size can.
            args << QStringLiteral("-s")
                 << QStringLiteral("%1x%2")
                        .arg(cut.sourceVideoWidth + (cut.sourceVideoWidth & 1))
                        .arg(cut.sourceVideoHeight + (cut.sourceVideoHeight & 1));
        }
        // ffmpeg puts the scaling asked for by -s at the end of the filter chain, so the crop
        // still works on source pixels.
        if (cropping)
            args << QStringLiteral("-vf") << crop;
        // The first match wins: a silent output ignores all audio settings, and SWF, recognised by
        // the output's name and not by the format's suffix, ignores the custom ones.
        if (format.noAudio) {
            args << QStringLiteral("-an");
        } else if (lowerSuffix(output) == QLatin1String("swf")) {
            args << QStringLiteral("-ar") << QStringLiteral("44100");
        } else if (format.audio.useCodecSettings) {
            if (!format.audio.codec.isEmpty())
                args << QStringLiteral("-c:a") << format.audio.codec;
            args << audioRateAndChannelArgs(format.audio);
        }
        // The range was already set with -ss and -to, so trimming again in the filter would cut it
        // twice.
        args << buildAudioFilterArgs(cut, false);
    } else if (isAudio(format)) {
        // A copy, so that switching levelling off here leaves the caller's cut unchanged.
        AVCutInfo audioCut = cut;
        // These encoders and this source are left unlevelled.
        if (suffix == QLatin1String("wma") || suffix == QLatin1String("wmv")
            || (suffix == QLatin1String("m4a") && lowerSuffix(input) == QLatin1String("ac3")))
            audioCut.effects.normalize = false;
        args << containerCodecArgs(suffix);
        args << buildAudioFilterArgs(audioCut, true);
        args << audioQualityArgs(format.audio.quality);
        if (format.audio.useCodecSettings)
            args = customAudioArgs(format, args);
    }

    if (compress)
        args << compressArgs(format, suffix, *compress);
    if (Config::instance()->isUltrafastConversionEnabled() && isVideo(format) && !compress)
        args << QStringLiteral("-preset") << QStringLiteral("veryfast");
    args << buildShortestArgs(format, cut);
    // The output name has to stay last: options placed after it would no longer apply to it.
    args << output;
    return args;
}

QStringList buildRemuxArgs(const QString& input, const QString& output, const AVCutInfo& cut,
    const QString& audioSettings, bool noAudio)
{
    QStringList args { QStringLiteral("-hide_banner"), QStringLiteral("-y") };
    // Both ends seek in the input: an output -to after an input -ss would count from the new start.
    args << rangeArgs(cut);
    args << QStringLiteral("-i") << ffmpegInput(input);
    // Copied video can only start at a keyframe, so the picture may begin slightly before the
    // requested start.
    args << QStringLiteral("-c:v") << QStringLiteral("copy");
    // noAudio counts only while the audio settings are empty; given settings put sound in the
    // output regardless of it.
    if (audioSettings.isEmpty()) {
        if (noAudio)
            args << QStringLiteral("-an");
        else
            args << QStringLiteral("-c:a") << QStringLiteral("copy");
    } else {
        // Text that is not a JSON object yields an empty one, and the fallbacks then give AAC at
        // 44100 Hz in stereo. Values must be strings: "channel": "1" gives mono, while a bare
        // number 1 falls back to 2.
        const QJsonObject settings = QJsonDocument::fromJson(audioSettings.toUtf8()).object();
        const auto text = [&settings](const char* key, const char* fallback) {
            const QJsonValue value = settings.value(QLatin1String(key));
            return value.isString() ? value.toString() : QString::fromLatin1(fallback);
        };
        args << QStringLiteral("-c:a") << text("codec", "aac").toLower() << QStringLiteral("-ar")
             << text("sampleRate", "44100") << QStringLiteral("-ac") << text("channel", "2");
    }
    args << output;
    return args;
}

QStringList buildExtractAudioArgs(
    const QString& input, const QString& output, const AVOutputFormat& format, const AVCutInfo& cut)
{
    QStringList args { QStringLiteral("-hide_banner"), QStringLiteral("-y"), QStringLiteral("-i"),
        ffmpegInput(input) };
    args << rangeArgs(cut);
    // The codec is AAC whatever the format's suffix says; only the quality is read from format.
    args << QStringLiteral("-vn") << QStringLiteral("-c:a") << QStringLiteral("aac");
    args << audioQualityArgs(format.audio.quality);
    args << output;
    return args;
}
