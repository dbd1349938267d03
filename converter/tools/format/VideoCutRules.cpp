/*
 * Does arithmetic on times, rectangles and sizes, with no state kept between calls. Crops are
 * mapped both ways: cropFromFrame() takes one from frame pixels to the shown picture, and
 * cropToSource() takes one drawn on the picture to source pixels. Both scale the edges instead of
 * the width and height, so position and size are not rounded separately. GIF choices travel as
 * text, which gifOutputSizes() writes and sizeFromText() reads back.
 */
#include "converter/tools/format/VideoCutRules.h"

#include <cmath>

// With end 5000, a start of 4500 becomes 4000. The floor of 0 is applied last, so it wins when end
// is below MinimumRangeMs.
qint64 VideoCutRules::clampStart(qint64 start, qint64 end)
{
    return qMax<qint64>(0, qMin(start, end - MinimumRangeMs));
}

// With start 4000 and duration 10000, an end of 4500 becomes 5000. The duration is applied last
// and wins over the minimum length.
qint64 VideoCutRules::clampEnd(qint64 end, qint64 start, qint64 duration)
{
    return qMin(duration, qMax(end, start + MinimumRangeMs));
}

// Needs an area of at least minimum in both directions, or the position limit turns negative. In a
// 640 wide area with minimum 32, typing X 700 gives 608 and cuts a wider crop to 32; typing width
// 300 with left at 500 moves left to 340.
QRect VideoCutRules::editedCrop(QRect crop, CropField field, int value, const QSize& area, int minimum)
{
    const int w = area.width();
    const int h = area.height();
    switch (field) {
    case CropField::X: {
        const int x = qMin(w - minimum, qMax(0, value));
        crop.moveLeft(x);
        if (crop.width() >= w - x)
            crop.setWidth(w - x);
        break;
    }
    case CropField::Y: {
        const int y = qMin(h - minimum, qMax(0, value));
        crop.moveTop(y);
        if (crop.height() >= h - y)
            crop.setHeight(h - y);
        break;
    }
    case CropField::Width: {
        const int width = qMin(w, qMax(minimum, value));
        crop.setWidth(width);
        if (crop.left() >= w - width)
            crop.moveLeft(w - width);
        break;
    }
    case CropField::Height: {
        const int height = qMin(h, qMax(minimum, value));
        crop.setHeight(height);
        if (crop.top() >= h - height)
            crop.moveTop(h - height);
        break;
    }
    }
    return crop;
}

QRect VideoCutRules::pictureRect(const QSize& area, const QSize& picture)
{
    if (picture.width() <= 0 || picture.height() <= 0 || area.isEmpty())
        return QRect(QPoint(0, 0), area);
    // A 1920x1080 picture in a 400x300 area becomes 400x225 at (0, 37).
    const QSize fitted = picture.scaled(area, Qt::KeepAspectRatio);
    return QRect(QPoint((area.width() - fitted.width()) / 2, (area.height() - fitted.height()) / 2), fitted);
}

QRect VideoCutRules::cropToSource(const QRect& crop, const QSize& display, const QSize& source)
{
    if (display.isEmpty() || source.isEmpty())
        return QRect();
    const double sx = static_cast<double>(source.width()) / display.width();
    const double sy = static_cast<double>(source.height()) / display.height();
    const QRect inside = crop.intersected(QRect(QPoint(0, 0), display));
    const int left = qBound(0, static_cast<int>(std::lround(inside.x() * sx)), source.width());
    const int top = qBound(0, static_cast<int>(std::lround(inside.y() * sy)), source.height());
    // Uses x() + width() because QRect::right() is one less than that sum. The lower bound of left
    // keeps the width from going negative.
    const int right
        = qBound(left, static_cast<int>(std::lround((inside.x() + inside.width()) * sx)), source.width());
    const int bottom
        = qBound(top, static_cast<int>(std::lround((inside.y() + inside.height()) * sy)), source.height());
    // Clearing the lowest bit can only shrink the size, 485 to 484 for example, so the crop stays
    // inside the source.
    return QRect(left, top, (right - left) & ~1, (bottom - top) & ~1);
}

QRect VideoCutRules::cropFromFrame(const QRect& crop, const QSize& frame, const QSize& display)
{
    if (frame.isEmpty() || display.isEmpty())
        return crop;
    const double sx = static_cast<double>(display.width()) / frame.width();
    const double sy = static_cast<double>(display.height()) / frame.height();
    const int left = static_cast<int>(std::lround(crop.x() * sx));
    const int top = static_cast<int>(std::lround(crop.y() * sy));
    const int right = static_cast<int>(std::lround((crop.x() + crop.width()) * sx));
    const int bottom = static_cast<int>(std::lround((crop.y() + crop.height()) * sy));
    return QRect(left, top, right - left, bottom - top).intersected(QRect(QPoint(0, 0), display));
}

QStringList VideoCutRules::gifOutputSizes(int width, int height)
{
    QStringList sizes;
    if (width <= 0 || height <= 0)
        return sizes;
    if (width < 240) {
        // Too narrow for any choice: the GIF keeps the source's size, rounded down to even.
        sizes << QStringLiteral("%1*%2").arg(qMax(2, width & ~1)).arg(qMax(2, height & ~1));
        return sizes;
    }
    for (const int target : { 240, 360, 480, 640, 720 }) {
        if (width < target || (target == 720 && width >= 1280))
            continue;
        const int scaled = static_cast<int>(height * (target * 1.0 / width));
        sizes << QStringLiteral("%1*%2").arg(target).arg(scaled);
    }
    return sizes;
}

// Compares widths only, so a differently rounded height still matches. An empty list also gives 0,
// which is then no valid index.
int VideoCutRules::gifSizeIndex(const QStringList& sizes, int outputWidth)
{
    for (int i = 0; i < sizes.size(); ++i) {
        if (sizeFromText(sizes.at(i)).width() == outputWidth)
            return i;
    }
    return 0;
}

QSize VideoCutRules::sizeFromText(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('*'));
    if (parts.size() != 2)
        return QSize(0, 0);
    return QSize(parts.at(0).toInt(), parts.at(1).toInt());
}
