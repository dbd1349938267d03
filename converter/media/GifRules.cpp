#include "GifRules.h"

#include "Utils.h"

namespace GifRules {

QSize defaultGifSize(int sourceWidth, int sourceHeight)
{
    if (sourceWidth < 1 || sourceHeight < 1)
        return QSize();
    return QSize(DefaultWidth, int(sourceHeight * (double(DefaultWidth) / sourceWidth)));
}

QString clampGifEndTime(const QString& start, const QString& end, qint64 sourceDurationMs)
{
    const qint64 startMs = timeTextToSeconds(start);
    qint64 endMs = timeTextToSeconds(end);
    if (endMs - startMs > MaxLengthMs)
        endMs = startMs + MaxLengthMs;
    if (sourceDurationMs > 0 && endMs > sourceDurationMs)
        endMs = sourceDurationMs;
    return formatHmsMs(endMs);
}

} // namespace GifRules
