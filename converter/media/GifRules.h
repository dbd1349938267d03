#pragma once

#include <QSize>
#include <QString>
#include <QtGlobal>

// The size and length rules of a video-to-GIF row.
namespace GifRules {

constexpr int DefaultWidth = 240;
constexpr qint64 MaxLengthMs = 10000;

// 240 wide at the source's aspect ratio, or the source's own size (evenSize) when it is narrower;
// an invalid size when the source has no usable picture size, so that no row is made from it.
QSize defaultGifSize(int sourceWidth, int sourceHeight);

// The size rounded down to even, at least 2 by 2.
QSize evenSize(int width, int height);

// The end of a range from start: at most ten seconds after the start and never past the source's
// end (when its length is known), as "hh:mm:ss.zzz".
QString clampGifEndTime(const QString& start, const QString& end, qint64 sourceDurationMs);

} // namespace GifRules
