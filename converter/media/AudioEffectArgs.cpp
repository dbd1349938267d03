/*
 * Builds ffmpeg argument lists for audio: the effect chain of a cut, a loudness-levelled copy and
 * an MP3 preview. The chain is collected as separate filters and joined with commas into the
 * single value of -af, which ffmpeg runs from left to right, so the order of the appends is the
 * order of processing.
 */
#include "converter/media/AudioEffectArgs.h"

#include "converter/media/FfmpegInput.h"

namespace {

const QString loudnormFilter = QStringLiteral("loudnorm=I=-16:TP=-1.5:LRA=11");

QString real(double value)
{
    // Six significant digits: 3725.1234 is written as 3725.12.
    return QString::number(value, 'g', 6);
}

// atempo takes factors from 0.5 to 2 only, so larger changes are chained.
QString tempoFilter(double speed)
{
    // A speed of zero or less counts as 1, which also keeps the second loop from doubling zero
    // forever. Speed 5 gives 2.0, 2.0, 1.25; speed 0.2 gives 0.5, 0.5, 0.8.
    double v = speed > 0 ? speed : 1;
    QStringList pieces;
    while (v > 2) {
        pieces << QStringLiteral("atempo=2.0");
        v /= 2;
    }
    while (v < 0.5) {
        pieces << QStringLiteral("atempo=0.5");
        v *= 2;
    }
    pieces << QStringLiteral("atempo=") + real(v);
    return pieces.join(QLatin1Char(','));
}

} // namespace

QStringList buildAudioFilterArgs(const AVCutInfo& cut, bool applyTrim)
{
    const AVAudioEffects& fx = cut.effects;
    QStringList filters;
    if (fx.trim && applyTrim) {
        filters << QStringLiteral("atrim=start=%1:end=%2").arg(real(fx.startSeconds), real(fx.endSeconds));
        // atrim keeps the source's timestamps; without this reset the fades, timed from 0, would
        // miss the range.
        filters << QStringLiteral("asetpts=PTS-STARTPTS");
    }
    // Reversed before the fades, so the fade-in shapes what is heard first, as the preview plays it.
    if (fx.reverse)
        filters << QStringLiteral("areverse");
    const double length = fx.trim ? fx.endSeconds - fx.startSeconds : 0;
    if (fx.fadeIn)
        filters << QStringLiteral("afade=t=in:ss=0:d=%1").arg(real(fx.fadeInSeconds));
    if (fx.fadeOut) {
        // A fade longer than the range starts at 0: 4 s with a 6 s fade gives max(0, -2).
        const double start = qMax(0.0, length - fx.fadeOutSeconds);
        filters << QStringLiteral("afade=t=out:st=%1:d=%2").arg(real(start), real(fx.fadeOutSeconds));
    }
    // Placed after the fades, so their seconds count at the original speed.
    if (fx.changeSpeed)
        filters << tempoFilter(fx.speed);
    if (fx.changeVolume)
        filters << QStringLiteral("volume=") + real(fx.volume);
    if (fx.normalize)
        filters << loudnormFilter;
    if (filters.isEmpty())
        return {};
    return { QStringLiteral("-af"), filters.join(QLatin1Char(',')) };
}

QStringList buildLoudnormArgs(const QString& input, const QString& output)
{
    return { QStringLiteral("-y"), QStringLiteral("-i"), ffmpegInput(input), QStringLiteral("-af"),
        loudnormFilter, output };
}

QStringList buildMp3PreviewArgs(const QString& input, const QString& output)
{
    return { QStringLiteral("-y"), QStringLiteral("-i"), ffmpegInput(input), QStringLiteral("-vn"),
        QStringLiteral("-c:a"), QStringLiteral("mp3"), QStringLiteral("-ab"), QStringLiteral("192k"),
        output };
}
