/*
 * Paints a rounded background and a border in place of the push button's own look. Entering and
 * leaving switch m_current between the two background colours and request a repaint, and
 * paintEvent fills with whatever m_current holds.
 */
#include "common/widgets/ButtonV2.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

ButtonV2::ButtonV2(QWidget* parent)
    : Button(parent)
{
}

void ButtonV2::setBackgroundColors(const QColor& hover, const QColor& normal)
{
    m_hover = hover;
    m_normal = normal;
    m_current = normal;
    update();
}

void ButtonV2::setBorderColor(const QColor& color)
{
    m_border = color;
}

void ButtonV2::setRadius(int radius)
{
    m_radius = radius;
}

void ButtonV2::enterEvent(QEvent* event)
{
    emit sEnter();
    m_current = m_hover;
    update();
    // Calls QWidget directly, because Button's handler would emit sEnter a second time while
    // enabled.
    QWidget::enterEvent(event);
}

void ButtonV2::leaveEvent(QEvent* event)
{
    emit sLeave();
    m_current = m_normal;
    update();
    QWidget::leaveEvent(event);
}

void ButtonV2::mousePressEvent(QMouseEvent* event)
{
    // Skips the push button's menu handling.
    QAbstractButton::mousePressEvent(event);
}

void ButtonV2::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);

    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The half pixel inset centres the 1 pixel border on whole pixels: its line at 0.5 covers 0 to
    // 1.
    path.addRoundedRect(QRectF(contentsRect()).adjusted(0.5, 0.5, -0.5, -0.5), m_radius, m_radius);
    painter.setPen(Qt::NoPen);
    painter.fillPath(path, m_current);
    painter.setPen(QPen(m_border, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}
