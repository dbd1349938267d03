/*
 * Turns mouse presses and drags into slider values and paints a highlighted range over the stock
 * slider. A press and the moves after it map the pointer through valueAt, set the value and then
 * report it, so a listener of sig_valueChanged finds value() already up to date. The range is kept
 * in slider units and becomes pixels in rangeRect, which paintEvent asks at each repaint.
 */
#include "converter/tools/common/VideoSlider.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace {

const QColor RangeColor(116, 25, 227);
constexpr int RangeHeight = 6;

} // namespace

VideoSlider::VideoSlider(QWidget* parent)
    : QSlider(Qt::Horizontal, parent)
{
    setMouseTracking(true);
}

void VideoSlider::setLowerValue(qint64 value)
{
    m_lowerValue = value;
    update();
}

void VideoSlider::setUpperValue(qint64 value)
{
    m_upperValue = value;
    update();
}

QString VideoSlider::toString() const
{
    return QStringLiteral("VideoSlider - lower value %1, upper value %2, minimum value %3, maximum value %4, "
                          "current value %5")
        .arg(m_lowerValue)
        .arg(m_upperValue)
        .arg(minimum())
        .arg(maximum())
        .arg(value());
}

// Maps a pointer position linearly onto the range: with 0 to 1000 and a width of 200, x = 50 gives
// 250. A drag past either edge gives the nearest end.
int VideoSlider::valueAt(int x) const
{
    return QStyle::sliderValueFromPosition(minimum(), maximum(), x, width(), false);
}

void VideoSlider::mousePressEvent(QMouseEvent* event)
{
    m_pressed = true;
    setValue(valueAt(event->pos().x()));
    emit sliderPressed();
    emit sig_valueChanged(value());
}

void VideoSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressed) {
        setValue(valueAt(event->pos().x()));
        emit sig_valueChanged(value());
    }
    QSlider::mouseMoveEvent(event);
}

void VideoSlider::mouseReleaseEvent(QMouseEvent*)
{
    m_pressed = false;
    emit sliderReleased();
}

void VideoSlider::keyPressEvent(QKeyEvent*) { }

void VideoSlider::wheelEvent(QWheelEvent*) { }

void VideoSlider::enterEvent(QEvent*) { }

void VideoSlider::leaveEvent(QEvent*) { }

QRect VideoSlider::rangeRect() const
{
    if (maximum() <= 0 || m_upperValue <= 0 || m_upperValue == m_lowerValue)
        return QRect();
    // A range of 2000 to 5000 with a maximum of 10000 in a 400-pixel-wide slider gives left 80 and
    // length 120.
    const int left = static_cast<int>(static_cast<double>(m_lowerValue) / maximum() * width());
    const int length
        = static_cast<int>(static_cast<double>(m_upperValue - m_lowerValue) / maximum() * width());
    return QRect(left, (height() - RangeHeight) / 2, length, RangeHeight);
}

void VideoSlider::paintEvent(QPaintEvent* event)
{
    QSlider::paintEvent(event);
    const QRect bar = rangeRect();
    if (bar.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(RangeColor);
    painter.setBrush(RangeColor);
    painter.drawRoundedRect(bar, 3.0, 3.0);
}
