/*
 * Paints a rounded bubble with an arrow behind a child label and decides when it may appear. Calls
 * to show(), hide() and close() all end in the setVisible override, which checks the enabled and
 * closed-by-user flags. The tip starts disabled, so setTipEnabled(true) has to come before the
 * first show.
 */
#include "common/widgets/ArrowWidget.h"

#include "common/widgets/KitServices.h"
#include "common/widgets/KitTimer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

ArrowWidget::ArrowWidget(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setStyleSheet(QStringLiteral("font-size: 16px; color: %1;").arg(KitServices::appButtonText()));
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(15, 25, 15, 15);
    layout->addWidget(m_label);
    // Hidden until asked for, so showing the parent does not bring it up unasked.
    hide();
}

void ArrowWidget::setText(const QString& text)
{
    m_label->setText(text);
}

void ArrowWidget::setArrowDirection(int direction)
{
    m_direction = direction;
    update();
}

void ArrowWidget::setTipEnabled(bool on)
{
    m_tipEnabled = on;
    if (on)
        m_closedByUser = false;
}

void ArrowWidget::setVisible(bool visible)
{
    // A refused request is passed on as false, so it also hides a bubble that is already up.
    const bool shown = visible && m_tipEnabled && !m_closedByUser;
    QWidget::setVisible(shown);
    if (shown && m_autoClose)
        KitTimer::singleShot(this, CloseDelay, [this] { close(); });
}

void ArrowWidget::mousePressEvent(QMouseEvent*)
{
    // Set before closing so that later shows are refused until setTipEnabled(true) clears it.
    m_closedByUser = true;
    close();
}

void ArrowWidget::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    const int x = m_arrowX;
    const int aw = m_arrowWidth;
    const int ah = m_arrowHeight;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(185, 125, 255));

    QPainterPath path;
    // With the arrow height at 10, a 200 by 100 widget gets a body at (15, 25) of 170 by 60, in
    // line with the layout's margins.
    path.addRoundedRect(QRect(15, ah + 15, w - 30, h - ah - 30), m_radius, m_radius, Qt::AbsoluteSize);
    QPolygon arrow;
    switch (m_direction) {
    case Left:
        arrow << QPoint(ah + 3, 43) << QPoint(8, aw / 2 + 48) << QPoint(ah + 3, aw + 39);
        break;
    case Right:
        arrow << QPoint(w - 15, 40) << QPoint(w - 15 + ah, aw / 2 + 48) << QPoint(w - 15, aw + 39);
        break;
    case Top:
        arrow << QPoint(x, ah + 15) << QPoint(x + aw / 2, 15) << QPoint(x + aw, ah + 15);
        break;
    case Bottom:
        arrow << QPoint(x, 65) << QPoint(x + aw / 2, ah + 65) << QPoint(x + aw, 65);
        break;
    // An unknown direction leaves the polygon empty and draws a plain bubble.
    default:
        break;
    }
    if (!arrow.isEmpty())
        path.addPolygon(arrow);
    // The default odd-even rule would leave a hole wherever arrow and body overlap.
    path.setFillRule(Qt::WindingFill);
    painter.drawPath(path);
}
