#include "HoverMoveWd.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QStyleOption>

HoverMoveWd::HoverMoveWd(QWidget* parent)
    : QWidget(parent)
{
}

void HoverMoveWd::animate()
{
    if (!m_restPosition.isNull() && m_animation && m_animation->state() == QAbstractAnimation::Running)
        m_animation->stop();
    if (m_restPosition.isNull())
        m_restPosition = pos();
    const QPoint target = m_hovered ? m_restPosition + QPoint(0, -3) : m_restPosition;
    auto* animation = new QPropertyAnimation(this, "pos", this);
    animation->setDuration(100);
    animation->setStartValue(pos());
    animation->setEndValue(target);
    m_animation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void HoverMoveWd::enterEvent(QEvent* event)
{
    m_hovered = true;
    animate();
    QWidget::enterEvent(event);
}

void HoverMoveWd::leaveEvent(QEvent* event)
{
    m_hovered = false;
    animate();
    QWidget::leaveEvent(event);
}

void HoverMoveWd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit sClicked();
    QWidget::mousePressEvent(event);
}

void HoverMoveWd::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
