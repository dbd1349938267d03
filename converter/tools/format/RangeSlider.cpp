/*
 * Draws one or two handles over a range of qint64 values and lets the mouse drag them. Values are
 * turned into pixels for painting and hit testing, and valueAt turns a dragged position back into
 * a value. Both directions share m_span, which the minimum and maximum setters keep up to date,
 * and trackLength, which leaves out the margins and the handles. The value setters only clamp and
 * repaint; the moved signals come from dragging.
 */
#include "converter/tools/format/RangeSlider.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

RangeSlider::RangeSlider(QWidget* parent)
    : RangeSlider(Qt::Horizontal, BothHandles, parent)
{
}

RangeSlider::RangeSlider(Qt::Orientation orientation, Options options, QWidget* parent)
    : QWidget(parent)
    , m_orientation(orientation)
    , m_options(options)
{
    // Without tracking, move events would arrive only while a button is held, and the cursor could
    // not change on hover.
    setMouseTracking(true);
}

void RangeSlider::setRange(qint64 minimum, qint64 maximum)
{
    setMinimum(minimum);
    setMaximum(maximum);
}

QString RangeSlider::toString() const
{
    return QStringLiteral("RangeSlider - lower value: %1, upper value: %2, minimum: %3, maximum: %4")
        .arg(m_lowerValue)
        .arg(m_upperValue)
        .arg(m_minimum)
        .arg(m_maximum);
}

QSize RangeSlider::minimumSizeHint() const
{
    return QSize(HandleSide * 2 + EndMargin * 2, HandleSide);
}

int RangeSlider::extent() const
{
    return m_orientation == Qt::Horizontal ? width() : height();
}

// The length a handle can travel, not the length of the widget. It can be zero or negative in a
// very small widget, so callers check before dividing by it.
int RangeSlider::trackLength() const
{
    return extent() - EndMargin * 2 - HandleSide * (hasBothHandles() ? 2 : 1);
}

int RangeSlider::handleStart(qint64 value) const
{
    // An empty range or a widget too small for its handles puts the handles at the start.
    if (m_span <= 0 || trackLength() <= 0)
        return EndMargin;
    // The factor 1.0 avoids integer division. With a track of 200 pixels and a range of 0 to 1000,
    // the value 250 gives 0.25 and lands 50 pixels past EndMargin.
    const float fraction = static_cast<float>((value - m_minimum) * 1.0 / m_span);
    return static_cast<int>(fraction * trackLength() + EndMargin);
}

int RangeSlider::lowerHandleStart() const
{
    return handleStart(m_lowerValue);
}

// When a first handle exists, the upper one is shifted by a full handle, so at equal values the
// two sit side by side and both can still be grabbed.
int RangeSlider::upperHandleStart() const
{
    const int offset = (m_options & FirstHandle) ? HandleSide : 0;
    if (m_span <= 0 || trackLength() <= 0)
        return EndMargin + offset;
    const float fraction = static_cast<float>((m_upperValue - m_minimum) * 1.0 / m_span);
    return static_cast<int>(fraction * trackLength() + EndMargin + offset);
}

QRect RangeSlider::handleRect(int start) const
{
    if (m_orientation == Qt::Horizontal)
        return QRect(start, (height() - HandleSide) / 2, HandleSide, HandleSide);
    return QRect((width() - HandleSide) / 2, start, HandleSide, HandleSide);
}

// The inverse of handleStart, with the position counted from the start of the track: 50 on a
// 200-pixel track over 0 to 1000 gives 250. Positions off the track give values outside the range,
// which the setters clamp.
qint64 RangeSlider::valueAt(double position) const
{
    if (trackLength() <= 0)
        return m_minimum;
    return static_cast<qint64>(position * 1.0 / trackLength() * m_span + m_minimum);
}

// Clamps to the range, not to the upper value; while dragging, mouseMoveEvent keeps the two in
// order.
void RangeSlider::setLowerValue(qint64 aLowerValue)
{
    m_lowerValue = qMax(m_minimum, qMin(aLowerValue, m_maximum));
    update();
}

void RangeSlider::setUpperValue(qint64 aUpperValue)
{
    m_upperValue = qMax(m_minimum, qMin(aUpperValue, m_maximum));
    update();
}

// A value above the maximum becomes the new maximum and the old maximum the minimum, so the span
// never turns negative: 200 set on 0 to 100 gives 100 to 200.
void RangeSlider::setMinimum(qint64 aMinimum)
{
    if (aMinimum <= m_maximum) {
        m_minimum = aMinimum;
    } else {
        m_minimum = m_maximum;
        m_maximum = aMinimum;
    }
    m_span = m_maximum - m_minimum;
    update();
    emit rangeChanged(m_minimum, m_maximum);
}

void RangeSlider::setMaximum(qint64 aMaximum)
{
    if (aMaximum >= m_minimum) {
        m_maximum = aMaximum;
    } else {
        m_maximum = m_minimum;
        m_minimum = aMaximum;
    }
    m_span = m_maximum - m_minimum;
    update();
    emit rangeChanged(m_minimum, m_maximum);
}

void RangeSlider::mousePressEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const int position = m_orientation == Qt::Horizontal ? event->pos().x() : event->pos().y();
    m_upperHandlePressed = handleRect(upperHandleStart()).contains(event->pos());
    m_lowerHandlePressed = !m_upperHandlePressed && handleRect(lowerHandleStart()).contains(event->pos());
    // Remembers how far from the handle's centre the press fell, so the handle does not jump.
    // Pressed 3 pixels past the centre and moved to 100, the centre goes to 97.
    if (m_upperHandlePressed)
        m_grabOffset = position - (upperHandleStart() + HalfHandle);
    else if (m_lowerHandlePressed)
        m_grabOffset = position - (lowerHandleStart() + HalfHandle);
    // Set even when no handle was hit, so each mousePressed is followed by a mouseReleased; a
    // press without the left button returns earlier and gets neither.
    m_pressSignalled = true;
    emit mousePressed();
}

void RangeSlider::mouseMoveEvent(QMouseEvent* event)
{
    const bool overHandle = handleRect(lowerHandleStart()).contains(event->pos())
        || handleRect(upperHandleStart()).contains(event->pos());
    setCursor(
        overHandle || m_lowerHandlePressed || m_upperHandlePressed ? Qt::SizeHorCursor : Qt::ArrowCursor);
    if (!(event->buttons() & Qt::LeftButton))
        return;

    const int position = m_orientation == Qt::Horizontal ? event->pos().x() : event->pos().y();
    const qint64 p = position - m_grabOffset;
    if (m_lowerHandlePressed && (m_options & FirstHandle)) {
        // Once the lower handle's far edge would pass the upper one's start, it takes the upper
        // value, so dragging cannot cross them.
        if (p + HalfHandle > upperHandleStart())
            setLowerValue(m_upperValue);
        else
            setLowerValue(valueAt(static_cast<double>(p - EndMargin - HalfHandle)));
        emit lowerValueMoved(m_lowerValue);
    } else if (m_upperHandlePressed && (m_options & SecondHandle)) {
        // The least distance from the lower start to the upper centre: a whole handle plus half of
        // its own, or just the half when no lower handle takes up room.
        const double k = hasBothHandles() ? 1.5 : 0.5;
        if (static_cast<double>(p) >= lowerHandleStart() + HandleSide * k) {
            // Undoes the shift added by upperHandleStart before the position is converted to a
            // value.
            const int skip = hasBothHandles() ? HandleSide : 0;
            setUpperValue(valueAt(static_cast<double>(p - EndMargin - HalfHandle - skip)));
        } else {
            setUpperValue(m_lowerValue);
        }
        emit upperValueMoved(m_upperValue);
    }
}

void RangeSlider::mouseReleaseEvent(QMouseEvent* event)
{
    m_lowerHandlePressed = false;
    m_upperHandlePressed = false;
    if (m_pressSignalled) {
        m_pressSignalled = false;
        emit mouseReleased();
    }
}

// Uses the same rectangles as the hit tests, so a handle is drawn where it can be grabbed.
void RangeSlider::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    const QPixmap handle(QStringLiteral(":/image/dialog.cut.png"));
    if (m_options & FirstHandle)
        painter.drawPixmap(handleRect(lowerHandleStart()).topLeft(), handle);
    if (m_options & SecondHandle) {
        // The image is narrower than the handle square; the upper one sits at the square's far side.
        const QRect rect = handleRect(upperHandleStart());
        painter.drawPixmap(
            m_orientation == Qt::Horizontal ? QPoint(rect.left() + 2, rect.top()) : rect.topLeft(), handle);
    }
}
