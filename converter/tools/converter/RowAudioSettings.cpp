/*
 * Turns the audio choice stored for a converter row into an ffmpeg encoder name and into display
 * text. The functions share no state and only look up or format their arguments.
 */
#include "converter/tools/converter/RowAudioSettings.h"

#include "converter/tools/common/AudioCodecTables.h"

#include <QHash>

namespace RowAudioSettings {

QString encoderFor(const QString& codec)
{
    // Keys are lower case, so the lookup lowers the codec, but the fallback returns it as given:
    // "MP3" gives "libmp3lame", while "AAC" stays "AAC".
    static const QHash<QString, QString> encoders {
        { QStringLiteral("mp3"), QStringLiteral("libmp3lame") },
        { QStringLiteral("opus"), QStringLiteral("libopus") },
        { QStringLiteral("vorbis"), QStringLiteral("libvorbis") },
        { QStringLiteral("wma"), QStringLiteral("wmav2") },
        { QStringLiteral("pcm"), QStringLiteral("pcm_s16be") },
        { QStringLiteral("wav"), QStringLiteral("pcm_s16le") },
    };
    return encoders.value(codec.toLower(), codec);
}

QString label(const QString& codec, const QString& sourceCodec, int sourceBitRate, const QString& sampleRate)
{
    QString shown = audioCodecName(codec).toLower();
    if (shown.isEmpty())
        shown = codec.isEmpty() ? sourceCodec : codec.toLower();
    // The integer division drops the remainder, so 127999 bits per second shows as 127kbps.
    return QStringLiteral("%1 %2kbps %3Hz").arg(shown).arg(sourceBitRate / 1000).arg(sampleRate);
}

QString channelText(const QString& channel)
{
    return channel == QLatin1String("1") ? QStringLiteral("Mono") : QStringLiteral("Stereo");
}

} // namespace RowAudioSettings
