#pragma once

#include <QRect>
#include <QSize>
#include <QStringList>

// The trim dialog's rules that need no widgets: the kept range, the typed crop, where the picture
// is drawn and how a crop on it maps to source pixels, and the GIF size choices.
class VideoCutRules final
{
public:
    // The kept range is never shorter than this.
    static constexpr qint64 MinimumRangeMs = 1000;

    enum class CropField
    {
        X,
        Y,
        Width,
        Height
    };

    // A start at least 0 and at least MinimumRangeMs before the end.
    static qint64 clampStart(qint64 start, qint64 end);
    // An end at most the duration and at least MinimumRangeMs after the start.
    static qint64 clampEnd(qint64 end, qint64 start, qint64 duration);

    // The crop after one field was typed as value: positions keep at least minimum room before
    // the far border, sizes stay between minimum and the area, and a rectangle that would stick out
    // is cut (for positions) or moved back (for sizes).
    static QRect editedCrop(QRect crop, CropField field, int value, const QSize& area, int minimum);

    // Where a picture of the given size appears when fitted, centred, into the area; the whole area
    // when the picture size is unknown.
    static QRect pictureRect(const QSize& area, const QSize& picture);
    // A crop drawn on a picture shown at display size, in source pixels: inside the source, with
    // even width and height as encoders need.
    static QRect cropToSource(const QRect& crop, const QSize& display, const QSize& source);
    // A crop in frame pixels shown on a picture of display size.
    static QRect cropFromFrame(const QRect& crop, const QSize& frame, const QSize& display);

    // "%1*%2" choices for a source of width x height: widths 240, 360, 480 and 640 up to the
    // source width, and 720 for sources narrower than 1280; heights keep the aspect, truncated.
    // A source narrower than 240 gets its own size, rounded down to even, as the only choice.
    static QStringList gifOutputSizes(int width, int height);
    // The entry of sizes whose width is outputWidth, else 0.
    static int gifSizeIndex(const QStringList& sizes, int outputWidth);
    // The size written as "width*height"; 0 x 0 for anything else.
    static QSize sizeFromText(const QString& text);

private:
    VideoCutRules() = delete;
};
