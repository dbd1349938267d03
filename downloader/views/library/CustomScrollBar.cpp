/*
 * Emits sSliderMoving every 30 ms from the first move off the pressed height until the release,
 * and reports showing and hiding through visibilityChanged.
 */
#include "downloader/views/library/CustomScrollBar.h"

#include <QMouseEvent>
#include <QTimer>

CustomScrollBar::CustomScrollBar(QWidget* parent)
    : QScrollBar(Qt::Vertical, parent)
    , m_tickTimer(new QTimer(this))
{
    m_tickTimer->setInterval(TickIntervalMs);
    setRange(0, 10000);
    connect(m_tickTimer, &QTimer::timeout, this, &CustomScrollBar::sSliderMoving);
}

bool CustomScrollBar::isTicking() const
{
    return m_tickTimer->isActive();
}

void CustomScrollBar::mousePressEvent(QMouseEvent* event)
{
    m_pressPoint = event->pos();
    m_pressed = true;
    QScrollBar::mousePressEvent(event);
}

void CustomScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressed = false;
    m_tickTimer->stop();
    QScrollBar::mouseReleaseEvent(event);
}

void CustomScrollBar::mouseMoveEvent(QMouseEvent* event)
{
    // Starting a running timer restarts its interval, so moves arriving faster than 30 ms would
    // keep putting the tick off; hence the isActive check.
    if (m_pressed && event->pos().y() != m_pressPoint.y() && !m_tickTimer->isActive())
        m_tickTimer->start();
    QScrollBar::mouseMoveEvent(event);
}

void CustomScrollBar::showEvent(QShowEvent* event)
{
    emit visibilityChanged(true);
    QScrollBar::showEvent(event);
}

void CustomScrollBar::hideEvent(QHideEvent* event)
{
    // The base class handles the event before false goes out.
    QScrollBar::hideEvent(event);
    emit visibilityChanged(false);
}
