/*
 * Builds ffmpeg argument lists for animated GIFs and single-frame snapshots; nothing is run here.
 * For a GIF, the cut is first reduced to plain texts (a "w:h" size and a crop prefix), which the
 * second builder puts into one filter chain. For a snapshot, a time is chosen from the duration
 * and handed to the builder that takes a time text. Input paths go through ffmpegInput in both
 * cases.
 */
#include "converter/media/GifArgs.h"

#include "converter/app/Utils.h"
#include "converter/media/ConvertArgs.h"
#include "converter/media/FfmpegInput.h"
#include "converter/media/GifRules.h"

QStringList buildGifArgs(const QString& input, const QString& output, const AVCutInfo& cut)
{
    int width = cut.outputSize.width();
    int height = cut.outputSize.height();
    // No size chosen (scale cannot take 0 by 0): the row's default for this source.
    if (width < 1 || height < 1) {
        const QSize fallback = GifRules::defaultGifSize(cut.sourceVideoWidth, cut.sourceVideoHeight);
        if (fallback.isValid()) {
            width = fallback.width();
            height = fallback.height();
        }
    }
    // A GIF of 4K frames would be huge; a tenth keeps it usable.
    if (width >= 3840 || height >= 2160) {
        // Either side reaching its limit shrinks both, by integer division: 3840 by 2160 becomes
        // 384 by 216.
        width /= 10;
        height /= 10;
    }
    const QString size = QStringLiteral("%1:%2").arg(width).arg(height);
    QString cropPrefix;
    const QString crop = cropFilter(cut);
    // The comma belongs to the prefix, so an empty prefix still leaves a valid filter chain.
    if (cut.hasCrop() && !crop.isEmpty())
        cropPrefix = crop + QLatin1Char(',');
    return buildGifFilterArgs(input, output, cut.startTime, cut.endTime, size, cropPrefix);
}

QStringList buildGifFilterArgs(const QString& input, const QString& output, const QString& startTime,
    const QString& endTime, const QString& size, const QString& cropPrefix)
{
    QStringList args { QStringLiteral("-hide_banner"), QStringLiteral("-y"), QStringLiteral("-i"),
        ffmpegInput(input) };
    if (!startTime.isEmpty())
        args << QStringLiteral("-ss") << startTime;
    if (!endTime.isEmpty())
        args << QStringLiteral("-to") << endTime;
    // The ten-second default needs both texts to be empty: a start alone runs to the end of the
    // source.
    if (startTime.isEmpty() && endTime.isEmpty())
        args << QStringLiteral("-ss") << QStringLiteral("0") << QStringLiteral("-t") << QStringLiteral("10");
    // The crop comes before the scale, so the size applies to the cropped picture. The frames are
    // split because palettegen must see the whole stream before it gives its one palette, while
    // paletteuse needs the same frames again to draw with it.
    args << QStringLiteral("-vf")
         << QStringLiteral(
                "fps=10,%1scale=%2:flags=lanczos,split[s0][s1];[s0]palettegen[p];[s1][p]paletteuse")
                .arg(cropPrefix, size);
    // A loop count of 0 makes the GIF repeat without end.
    args << QStringLiteral("-loop") << QStringLiteral("0") << output;
    return args;
}

QStringList buildSnapshotArgs(const QString& input, const QString& output, double durationSeconds)
{
    // A seek past the end writes no frame: a clip of two seconds or less is shown from its middle.
    const qint64 at = durationSeconds > 0 && durationSeconds < 2
        ? static_cast<qint64>(durationSeconds * 500)
        : 1000;
    // The time is in milliseconds, so half of a duration in seconds is the duration times 500: 1.5
    // s gives 750.
    return buildSnapshotAtArgs(input, output, formatHmsMs(at));
}

QStringList buildSnapshotAtArgs(const QString& input, const QString& output, const QString& time)
{
    return { QStringLiteral("-y"), QStringLiteral("-i"), ffmpegInput(input), QStringLiteral("-ss"), time,
        QStringLiteral("-vframes"), QStringLiteral("1"), output };
}
