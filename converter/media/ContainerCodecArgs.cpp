/*
 * Maps an output suffix to the codec options ffmpeg needs for that container. Small helpers hold
 * the sets, and containerCodecArgs joins them, so MP4-like files, FLV and AVI share one H.264 set
 * and differ in their sound. Callers also search the returned list for -c:v and -c:a, so each
 * codec name has to follow its option directly.
 */
#include "converter/media/ContainerCodecArgs.h"

namespace {

QStringList aacArgs()
{
    return { QStringLiteral("-c:a"), QStringLiteral("aac") };
}

QStringList vp9OpusArgs()
{
    return { QStringLiteral("-c:v"), QStringLiteral("libvpx-vp9"), QStringLiteral("-c:a"),
        QStringLiteral("libopus") };
}

// Windows Media audio wants the channel count before the codec.
QStringList wmaArgs()
{
    return { QStringLiteral("-ac"), QStringLiteral("2"), QStringLiteral("-c:a"), QStringLiteral("wmav2") };
}

QStringList mpeg2Args()
{
    return { QStringLiteral("-c:v"), QStringLiteral("mpeg2video"), QStringLiteral("-c:a"),
        QStringLiteral("mp2") };
}

QStringList theoraOpusArgs()
{
    return { QStringLiteral("-c:v"), QStringLiteral("theora"), QStringLiteral("-c:a"),
        QStringLiteral("libopus") };
}

QStringList h263AmrArgs()
{
    // AMR narrowband is defined for mono sound at 8000 Hz, so the rate and channel count belong to
    // the codec and cannot be dropped.
    return { QStringLiteral("-c:v"), QStringLiteral("h263"), QStringLiteral("-c:a"), QStringLiteral("amr_nb"),
        QStringLiteral("-ar"), QStringLiteral("8000"), QStringLiteral("-ac"), QStringLiteral("1"),
        QStringLiteral("-b:v"), QStringLiteral("200k"), QStringLiteral("-b:a"), QStringLiteral("12.2k") };
}

QStringList audioOnlyArgs(const QString& codec)
{
    // Without -vn, a cover picture embedded in the source could be taken as a video stream.
    return { QStringLiteral("-vn"), QStringLiteral("-c:a"), codec };
}

} // namespace

QStringList h264Args()
{
    // The main profile holds 8-bit 4:2:0 only, so sources in other pixel formats are converted
    // first.
    return { QStringLiteral("-c:v"), QStringLiteral("h264"), QStringLiteral("-pix_fmt"),
        QStringLiteral("yuv420p"), QStringLiteral("-profile:v"), QStringLiteral("main") };
}

QStringList containerCodecArgs(const QString& suffix)
{
    const QString s = suffix.toLower();
    if (s == QLatin1String("mp4") || s == QLatin1String("mkv") || s == QLatin1String("mov")
        || s == QLatin1String("m4v") || s == QLatin1String("f4v"))
        return h264Args() + aacArgs();
    // hardwareVideoCodecArgs in ConvertArgs.cpp sets the same 11025 Hz for FLV; change both
    // together.
    if (s == QLatin1String("flv"))
        return h264Args() + aacArgs() + QStringList { QStringLiteral("-ar"), QStringLiteral("11025") };
    if (s == QLatin1String("webm"))
        return vp9OpusArgs();
    if (s == QLatin1String("wmv"))
        return QStringList { QStringLiteral("-c:v"), QStringLiteral("wmv2") } + wmaArgs();
    if (s == QLatin1String("avi"))
        return h264Args() + QStringList { QStringLiteral("-c:a"), QStringLiteral("mp3") };
    if (s == QLatin1String("mpg"))
        return mpeg2Args();
    // The target preset chooses codecs, frame size and rates in one go. The list therefore has no
    // -c:v, and a lookup of the video codec for this suffix comes back empty.
    if (s == QLatin1String("vob"))
        return { QStringLiteral("-target"), QStringLiteral("ntsc-dvd") };
    if (s == QLatin1String("ogv"))
        return theoraOpusArgs();
    if (s == QLatin1String("3gp"))
        return h263AmrArgs();
    if (s == QLatin1String("mp3"))
        return audioOnlyArgs(QStringLiteral("mp3"));
    if (s == QLatin1String("wav"))
        return audioOnlyArgs(QStringLiteral("pcm_s16le"));
    if (s == QLatin1String("m4a") || s == QLatin1String("m4r") || s == QLatin1String("aac"))
        return audioOnlyArgs(QStringLiteral("aac"));
    if (s == QLatin1String("wma"))
        return QStringList { QStringLiteral("-vn") } + wmaArgs();
    if (s == QLatin1String("flac"))
        return audioOnlyArgs(QStringLiteral("flac"));
    if (s == QLatin1String("ac3"))
        return audioOnlyArgs(QStringLiteral("ac3"));
    if (s == QLatin1String("ogg"))
        return audioOnlyArgs(QStringLiteral("libvorbis"));
    // With no options, ffmpeg falls back to its default codecs for the output's format.
    return {};
}
