/*
 * Places, shapes and paints a speech bubble for another widget. An event filter on that widget
 * drives hover mode, showing the bubble on Enter and hiding it on Leave; with a close button the
 * filter ignores both, and the button hides the bubble and emits sTipResult. The side and fraction
 * given to setArrow feed both the position in showAtWatchedWidget and the outline in bubblePath,
 * which serves painting as well as the window mask, so the two agree.
 */
#include "common/widgets/BubbleTipsWidget.h"

#include "common/core/Teardown.h"
#include "common/widgets/CompositorWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

BubbleTipsWidget::BubbleTipsWidget(QWidget* parent, bool showClose)
    // A hover bubble is a tool tip to the window system: it shows above everything, a popup
    // dialog it explains included, which a tool window would stay under.
    : QWidget(parent, (showClose ? Qt::Tool : Qt::ToolTip) | Qt::FramelessWindowHint)
    , m_showClose(showClose)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    // m_closeButton is still null here, which setBackgroundColor checks for; the button gets its
    // style below, once it exists.
    setBackgroundColor(92, 92, 92, 255);
    setArrow(ArrowBottom, 0.75);

    m_label = new QLabel(this);
    m_label->setStyleSheet(QStringLiteral(
        "color: #FFFFFF;font-size: 12px;line-height: 20px;text-align: left;font-weight: 400;"));
    m_closeButton = new QPushButton(this);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_closeButton);

    m_closeButton->setFixedSize(16, 16);
    // The close icon's shape in grey.
    QPixmap icon(16, 16);
    icon.fill(Qt::transparent);
    {
        QPainter painter(&icon);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(icon.rect(), QPixmap(QStringLiteral(":/image/nav_close@2x.png")));
        // SourceIn keeps the alpha already drawn and takes the colour from the fill.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(icon.rect(), QColor(QStringLiteral("#9C9C9C")));
    }
    m_closeButton->setIcon(QIcon(icon));
    updateCloseButtonStyle();
    m_closeButton->setVisible(showClose);

    setContentsMargins(m_leftMargin, m_verticalMargin, showClose ? 4 : m_leftMargin, m_verticalMargin);
    connect(CompositorWatch::instance(), &CompositorWatch::sChanged, this, &BubbleTipsWidget::applyShape);

    connect(m_closeButton, &QPushButton::clicked, this, [this] {
        // Hidden, not closed: with WA_DeleteOnClose a close() would delete the bubble, while a
        // hidden one can be shown again.
        hide();
        emit sTipResult();
    });
}

BubbleTipsWidget::~BubbleTipsWidget()
{
    Teardown::detach(this);
}

void BubbleTipsWidget::setWatchedWidget(QWidget* widget)
{
    if (m_watched)
        m_watched->removeEventFilter(this);
    // Null just ends the watching. As a QPointer, m_watched also turns null when the widget is
    // deleted.
    m_watched = widget;
    if (widget)
        widget->installEventFilter(this);
}

void BubbleTipsWidget::setBackgroundColor(int r, int g, int b, int a)
{
    m_backgroundColor = QColor(r, g, b, a);
    if (m_closeButton)
        updateCloseButtonStyle();
}

void BubbleTipsWidget::updateCloseButtonStyle()
{
    m_closeButton->setStyleSheet(
        QStringLiteral("QPushButton{background-color: rgba(%1, %2, %3, %4); border-radius:2px; }")
            .arg(m_backgroundColor.red())
            .arg(m_backgroundColor.green())
            .arg(m_backgroundColor.blue())
            .arg(m_backgroundColor.alpha()));
}

void BubbleTipsWidget::setArrow(int side, double position)
{
    m_arrowSide = side;
    m_arrowPosition = position;
    applyShape();
}

void BubbleTipsWidget::setTipText(const QString& text, const QColor& color, bool wordWrap)
{
    m_label->setText(text);
    m_label->setWordWrap(wordWrap);
    // Replaces the constructor's style sheet as a whole; the colour's alpha is not used.
    m_label->setStyleSheet(QStringLiteral("background-color:transparent;color: rgb(%1, %2, %3);font-size: "
                                          "12px;line-height: 18px; text-align: left;")
                               .arg(color.red())
                               .arg(color.green())
                               .arg(color.blue()));
}

void BubbleTipsWidget::setTextWidth(int width)
{
    m_label->setFixedWidth(width);
    m_label->setWordWrap(true);
}

void BubbleTipsWidget::showAtWatchedWidget()
{
    if (!m_watched)
        return;
    // Shown first, because a bubble that was never shown gets its layout's size only then, and the
    // position below is computed from that size.
    show();
    const double w = width();
    const double h = height();
    const QPoint p = m_watched->mapToGlobal(QPoint(0, 0));
    const int ww = m_watched->width();
    const int wh = m_watched->height();
    const double q = m_arrowPosition;
    double x = 0;
    double y = 0;
    switch (m_arrowSide) {
    case ArrowLeft:
        x = p.x() + ww;
        y = p.y() - (wh / 2) * q;
        break;
    case ArrowTop:
        // Puts the arrow at the middle of the watched widget: with that widget at x 500 and 100
        // wide, and a bubble 200 wide with q 0.75, x is 500 - 150 + 50 = 400 and the arrow lies at
        // 400 + 150 = 550.
        x = p.x() - w * q + ww / 2;
        y = p.y() + wh;
        break;
    case ArrowRight:
        x = p.x() - w;
        y = p.y() - (wh / 2) * q;
        break;
    default:
        x = p.x() - w * q + ww / 2;
        y = p.y() - h;
        break;
    }
    move(static_cast<int>(x), static_cast<int>(y));
    update();
}

bool BubbleTipsWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watched && !m_showClose) {
        if (event->type() == QEvent::Enter)
            showAtWatchedWidget();
        else if (event->type() == QEvent::Leave)
            hide();
    }
    return QWidget::eventFilter(watched, event);
}

void BubbleTipsWidget::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    // Reaching the bubble counts as leaving the watched widget, which drops its hover state.
    if (m_watched) {
        // The event is delivered at once and passes through eventFilter first, so in hover mode
        // this also hides the bubble.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(m_watched, &leave);
    }
}

QPainterPath BubbleTipsWidget::bubblePath() const
{
    const double w = width();
    const double h = height();
    const double q = m_arrowPosition;
    QPainterPath path;
    // The band of 10 pixels around the card leaves room for the arrow. In a bubble of 200 by 50
    // with q 0.75, the bottom arrow's base runs from x 146 to 154 at y 40 and its tip is at (150,
    // 46).
    path.addRoundedRect(QRectF(10, 10, w - 20, h - 20), m_radius, m_radius, Qt::AbsoluteSize);

    QPolygonF arrow;
    switch (m_arrowSide) {
    case ArrowLeft:
        arrow << QPointF(10, h * q - 4) << QPointF(6, h * q) << QPointF(10, h * q + 4);
        break;
    case ArrowTop:
        arrow << QPointF(w * q - 4, 10) << QPointF(w * q, 6) << QPointF(w * q + 4, 10);
        break;
    case ArrowRight:
        arrow << QPointF(w - 10, h * q - 4) << QPointF(w - 4, h * q) << QPointF(w - 10, h * q + 4);
        break;
    case ArrowBottom:
        arrow << QPointF(w * q - 4, h - 10) << QPointF(w * q, h - 4) << QPointF(w * q + 4, h - 10);
        break;
    default:
        // An unknown side gives a bubble without an arrow, which showAtWatchedWidget places above
        // the widget.
        return path;
    }
    QPainterPath tip;
    tip.addPolygon(arrow);
    tip.closeSubpath();
    // Merged into one outline, so no inner edge shows between card and arrow.
    return path.united(tip);
}

void BubbleTipsWidget::applyShape()
{
    if (CompositorWatch::instance()->isCompositing())
        clearMask();
    else
        setMask(QRegion(bubblePath().toFillPolygon().toPolygon()));
}

void BubbleTipsWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The outline depends on the size, so an old mask would cut the bubble wrongly.
    applyShape();
}

void BubbleTipsWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_backgroundColor);
    painter.drawPath(bubblePath());
}
