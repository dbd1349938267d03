/*
 * Derives crop, duration and display texts from a row's stored values without changing them.
 */
#include "converter/media/AVCutInfo.h"

#include "converter/app/Utils.h"

bool AVCutInfo::hasCrop() const
{
    // Cutting only the top and bottom bars (or only the sides) is a crop too.
    return width >= 1 && height >= 1 && (width != frameWidth || height != frameHeight);
}

qint64 AVCutInfo::durationSeconds() const
{
    const qint64 difference = timeTextToMsecs(endTime) - timeTextToMsecs(startTime);
    const qint64 seconds = difference / 1000;
    // A range of 400 ms divides to 0 and is raised to 1, while 1999 ms gives 1. An end before the
    // start gives zero or a negative number.
    return difference >= 1 && seconds == 0 ? 1 : seconds;
}

QString AVCutInfo::durationText() const
{
    return formatHms(durationSeconds());
}

QString AVCutInfo::rangeDurationText() const
{
    // The difference is truncated, not each end: 2.5 to 10.9 is 8.4, hence 8 seconds.
    return formatHms(static_cast<qint64>(effects.endSeconds - effects.startSeconds));
}

QString AVCutInfo::cropSizeText() const
{
    // Each side falls back separately: 640 by 0 on a 1080-high source gives "640*1080".
    return QStringLiteral("%1*%2")
        .arg(width != 0 ? width : sourceVideoWidth)
        .arg(height != 0 ? height : sourceVideoHeight);
}

QString AVCutInfo::toString() const
{
    return QStringLiteral("x: %1, y: %2, width: %3, height: %4, source video width: %5, source video height: "
                          "%6, start time: %7, end time: %8")
        .arg(x)
        .arg(y)
        .arg(width)
        .arg(height)
        .arg(sourceVideoWidth)
        .arg(sourceVideoHeight)
        .arg(startTime, endTime);
}
