/*
 * Maps the pointer's x position straight to a slider value and keeps m_pressed between press and
 * release to tell a drag from a hover. The user's changes go out through sig_valueChanged, while a
 * setValue() from outside does not emit it, so a caller can move the slider without it looking
 * like user input.
 */
#include "VideoSlider.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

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
    return QStringLiteral(
        "VideoSlider - lower value %1, upper value %2, minimum value %3, maximum value %4, current value %5")
        .arg(m_lowerValue)
        .arg(m_upperValue)
        .arg(minimum())
        .arg(maximum())
        .arg(value());
}

// Over a range of 0 to 10000 and a width of 400, x 100 gives 2500. A pointer dragged past either
// edge gives the minimum or maximum.
int VideoSlider::valueAtPointer(const QMouseEvent* event) const
{
    return QStyle::sliderValueFromPosition(minimum(), maximum(), event->pos().x(), width(), false);
}

void VideoSlider::mousePressEvent(QMouseEvent* event)
{
    m_pressed = true;
    setValue(valueAtPointer(event));
    emit sliderPressed();
    emit sig_valueChanged(value());
}

void VideoSlider::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking delivers moves without a button held, so these must not change the value.
    if (m_pressed) {
        setValue(valueAtPointer(event));
        emit sig_valueChanged(value());
    }
    QSlider::mouseMoveEvent(event);
}

void VideoSlider::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressed = false;
    emit sliderReleased();
}

void VideoSlider::keyPressEvent(QKeyEvent* event) { }

void VideoSlider::wheelEvent(QWheelEvent* event) { }

void VideoSlider::enterEvent(QEvent* event) { }

void VideoSlider::leaveEvent(QEvent* event) { }

void VideoSlider::paintEvent(QPaintEvent* event)
{
    QSlider::paintEvent(event);
    if (maximum() <= 0 || m_upperValue <= 0 || m_upperValue == m_lowerValue)
        return;
    // Positions are measured from 0, not minimum(): with maximum 10000 and width 400, a range of
    // 2000 to 5000 starts at 80 and is 120 wide.
    const int left = static_cast<int>(static_cast<double>(m_lowerValue) / maximum() * width());
    const int barWidth
        = static_cast<int>(static_cast<double>(m_upperValue - m_lowerValue) / maximum() * width());
    const QColor accent(116, 25, 227);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(accent);
    painter.setBrush(accent);
    painter.drawRoundedRect(QRect(left, (height() - 6) / 2, barWidth, 6), 3.0, 3.0);
}
