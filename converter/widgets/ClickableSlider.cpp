/*
 * Replaces QSlider's mouse handling with direct positioning. A press marks the slider as down,
 * moves go through valueAt() and jumpTo(), and a release without a move does the same for a plain
 * click; m_moved tells the two cases apart. Value changes from whatever source, mouse or program,
 * reach onValueChanged(), which places the bubble and restarts its hide timer.
 */
#include "converter/widgets/ClickableSlider.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>

ClickableSlider::ClickableSlider(QWidget* parent, quint16 handleLength)
    : QSlider(parent)
    , m_handleLength(handleLength)
{
    m_bubble.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    m_bubble.setAttribute(Qt::WA_TranslucentBackground);
    m_hideTimer.setInterval(2000);
    // The timer is a repeating one, so it is stopped by hand once the bubble is hidden.
    connect(&m_hideTimer, &QTimer::timeout, this, [this] {
        m_bubble.hide();
        m_hideTimer.stop();
    });
    connect(this, &QSlider::valueChanged, this, &ClickableSlider::onValueChanged);
}

void ClickableSlider::setBubbleEnabled(bool enabled)
{
    m_bubbleEnabled = enabled;
}

void ClickableSlider::moveBubbleBy(const QPoint& offset)
{
    m_bubble.move(m_bubble.pos() + offset);
}

// Maps the handle's centre to a value. With width 210, height 20, no handle length and a range of
// 0 to 100, the handle counts as 10 and the span is 200: x 105 gives offset 100 and value 50,
// while x 3 is clamped to offset 0. Fractions are cut off, so x 108 gives 51.
int ClickableSlider::valueAt(const QPoint& pos) const
{
    const bool horizontal = orientation() == Qt::Horizontal;
    int length = m_handleLength;
    if (length == 0)
        length = static_cast<int>((horizontal ? height() : width()) / 2.0);
    const int span = (horizontal ? width() : height()) - length;
    // Without room to travel the clamp below would have crossed limits and the division a zero
    // divisor.
    if (span <= 0)
        return value();
    const int offset = std::clamp((horizontal ? pos.x() : pos.y()) - length / 2, 0, span);
    const double range = static_cast<double>(maximum()) - minimum();
    if (horizontal)
        return static_cast<int>(minimum() + range * offset / span);
    // y grows downwards, so the top of a vertical slider is its maximum.
    return static_cast<int>(maximum() - range * offset / span);
}

void ClickableSlider::jumpTo(int value)
{
    if (value == sliderPosition())
        return;
    setSliderPosition(value);
    // On a plain click the slider is no longer down, and QAbstractSlider reports sliderMoved by
    // itself only while it is, so the signal is sent here.
    emit sliderMoved(value);
}

void ClickableSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        setSliderDown(true);
}

void ClickableSlider::mouseMoveEvent(QMouseEvent* event)
{
    m_moved = true;
    jumpTo(valueAt(event->pos()));
}

void ClickableSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // Comes first, so on a plain click listeners get sliderReleased before the value jumps.
    setSliderDown(false);
    if (isEnabled() && event->button() == Qt::LeftButton) {
        if (!m_moved) {
            jumpTo(valueAt(event->pos()));
        } else {
            QSlider::mouseReleaseEvent(event);
            m_moved = false;
        }
        return;
    }
    m_moved = false;
}

void ClickableSlider::onValueChanged(int value)
{
    if (!m_bubbleEnabled)
        return;
    m_bubble.show();
    m_bubble.raise();
    m_bubble.setText(QStringLiteral("%1%").arg(value));

    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const int range = maximum() - minimum();
    const double ratio = range == 0 ? 0.0 : static_cast<double>(value - minimum()) / range;
    // Centres the bubble on the handle. With width 210, handle 10, bubble 40 and ratio 0.25, x is
    // 50 - 20 + 5 = 35, which puts both centres at 55.
    const int x
        = static_cast<int>(ratio * (width() - handle.width()) - m_bubble.width() / 2 + handle.width() / 2);
    // The bubble is a window of its own, so it needs screen coordinates.
    m_bubble.move(mapToGlobal(QPoint(x, -m_bubble.height() - 4)));

    // Starting a running timer begins its interval anew, so quick changes keep the bubble up.
    m_hideTimer.start();
}
