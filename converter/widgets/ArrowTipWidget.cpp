/*
 * Shows a text in a self-painted box with an optional arrow below. setText() stores the arrow's
 * geometry, fixes the widget's size and sets the layout margins from the same numbers that
 * paintEvent() later uses, so the three have to agree. A strip of arrowHeight at the bottom is
 * kept free of text even when no arrow is drawn.
 */
#include "converter/widgets/ArrowTipWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

ArrowTipWidget::ArrowTipWidget(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_label(new QLabel(this))
{
    // Leaves the area outside the rounded corners and beside the arrow see-through.
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(150, 200);
    m_label->setStyleSheet(QStringLiteral("font-size: 12px;color: #FFFFFF;"));
}

void ArrowTipWidget::setText(const QString& text, bool arrowShown, int arrowX, int arrowWidth,
    int arrowHeight, int h, int v, bool topInset)
{
    m_arrowShown = arrowShown;
    m_arrowX = arrowX;
    m_arrowWidth = arrowWidth;
    m_arrowHeight = arrowHeight;
    m_label->setText(text);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->adjustSize();
    // For a label of 80 x 16 with h 10, v 6 and an arrow height of 10, the tip is 100 wide and 10
    // + 16 + 12 = 38 high.
    setFixedSize(m_label->width() + 2 * h, arrowHeight + m_label->height() + 2 * v);
    // A widget can have just one layout, so later calls reuse it and change its margins.
    if (!m_layout) {
        m_layout = new QHBoxLayout(this);
        m_layout->addWidget(m_label);
    }
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(h, topInset ? v : 0, 0, arrowHeight + v);
    update();
}

QString ArrowTipWidget::text() const
{
    return m_label->text();
}

// Stores the position without asking for a repaint; it shows at the next paint.
void ArrowTipWidget::setArrowX(int x)
{
    m_arrowX = x;
}

void ArrowTipWidget::setBackgroundColor(const QColor& color)
{
    m_background = color;
}

void ArrowTipWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_background);
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, width(), height() - m_arrowHeight), m_radius, m_radius);
    if (m_arrowShown) {
        QPolygonF arrow;
        // With x 50, width 15, arrow height 10 and a widget 38 high, the corners are (50, 28),
        // (57, 38) and (65, 28); the half width is an integer division, 15 / 2 = 7.
        arrow << QPointF(m_arrowX, height() - m_arrowHeight) << QPointF(m_arrowX + m_arrowWidth / 2, height())
              << QPointF(m_arrowX + m_arrowWidth, height() - m_arrowHeight);
        path.addPolygon(arrow);
        path.closeSubpath();
    }
    // Merges box and arrow into one outline, so that antialiasing draws no seam where they touch.
    painter.drawPath(path.simplified());
}

void ArrowTipWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QWidget::mousePressEvent(event);
}
