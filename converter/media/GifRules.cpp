/*
 * Works out the default size of a GIF and limits the end of its time range, without keeping any
 * state.
 */
#include "converter/media/GifRules.h"

#include "converter/app/Utils.h"

namespace GifRules {

QSize evenSize(int width, int height)
{
    // Clearing the lowest bit rounds down to even: 241 becomes 240, while 1 becomes 0 and is
    // raised to 2.
    return QSize(qMax(2, width & ~1), qMax(2, height & ~1));
}

QSize defaultGifSize(int sourceWidth, int sourceHeight)
{
    if (sourceWidth < 1 || sourceHeight < 1)
        return QSize();
    if (sourceWidth < DefaultWidth)
        return evenSize(sourceWidth, sourceHeight);
    // The height is truncated and may be odd: 1920 by 1080 gives 240 by 135.
    return QSize(DefaultWidth, int(sourceHeight * (double(DefaultWidth) / sourceWidth)));
}

QString clampGifEndTime(const QString& start, const QString& end, qint64 sourceDurationMs)
{
    // Whatever its name says, the result of timeTextToSeconds is used as milliseconds here. A
    // range from 5 s to 20 s in a 12 s source is first cut to 15 s, then to 12 s.
    const qint64 startMs = timeTextToSeconds(start);
    qint64 endMs = timeTextToSeconds(end);
    if (endMs - startMs > MaxLengthMs)
        endMs = startMs + MaxLengthMs;
    if (sourceDurationMs > 0 && endMs > sourceDurationMs)
        endMs = sourceDurationMs;
    return formatHmsMs(endMs);
}

} // namespace GifRules
