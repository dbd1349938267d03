/*
 * Moves and resizes a frame inside its parent by mouse or arrow keys, and draws the frame's look
 * onto the parent instead of onto itself. Hovering without a button runs updateDragMode(), which
 * picks the mode and cursor; a press stores the grab offset, and moves with a button held apply
 * that mode and emit newGeometry. Gaining the focus installs the frame as an event filter on the
 * parent, and from then on the parent's paint events also draw the overlay. The parent therefore
 * has to be repainted after a change of geometry.
 */
#include "converter/tools/format/ResizableWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Depth in pixels of the band along a side that grabs that side. At the smallest frame of 20
// pixels the two bands still leave 9 pixels between them for moving.
constexpr int EdgeZone = 6;

} // namespace

ResizableWidget::ResizableWidget(QWidget* parent, const QPoint& position, QWidget* content)
    : QWidget(parent)
    , m_content(content)
    , m_contentLayout(new QVBoxLayout(this))
{
    setVisible(true);
    setAutoFillBackground(false);
    // Without tracking, moves arrive only while a button is held, and neither the cursor nor the
    // drag mode could follow a hover.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setFocus();
    move(position);
    if (m_content) {
        m_content->setParent(this);
        m_content->releaseMouse();
        // The frame has to get the mouse events itself; content lying over it would otherwise take
        // them and block the drag.
        m_content->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        m_contentLayout->addWidget(m_content);
        m_contentLayout->setContentsMargins(0, 0, 0, 0);
    }
}

ResizableWidget::~ResizableWidget()
{
    // The parent may outlive the frame, so it must not keep it as a filter.
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
}

void ResizableWidget::updateDragMode(const QPoint& point)
{
    // Both the point and geometry() are in the parent's coordinates. For a frame at x 100 and 200
    // wide, x 100 to 105 is near the left and 295 to 299 near the right.
    const QRect r = geometry();
    const bool nearLeft = point.x() < r.x() + EdgeZone;
    const bool nearRight = point.x() > r.x() + r.width() - EdgeZone;
    const bool nearTop = point.y() < r.y() + EdgeZone;
    const bool nearBottom = point.y() > r.y() + r.height() - EdgeZone;

    DragMode mode = Move;
    // Corners come first, since a point in a corner is near two sides and would otherwise be taken
    // for a single edge.
    if ((nearBottom || nearTop) && (nearLeft || nearRight)) {
        if (nearBottom && nearLeft)
            mode = BottomLeft;
        if (nearBottom && nearRight)
            mode = BottomRight;
        if (nearTop && nearLeft)
            mode = TopLeft;
        if (nearTop && nearRight)
            mode = TopRight;
    } else if (nearLeft || nearRight) {
        mode = nearLeft ? Left : Right;
    } else if (nearTop || nearBottom) {
        mode = nearTop ? Top : Bottom;
    }
    m_dragMode = mode;

    switch (mode) {
    case TopLeft:
    case BottomRight:
        setCursor(Qt::SizeFDiagCursor);
        break;
    case TopRight:
    case BottomLeft:
        setCursor(Qt::SizeBDiagCursor);
        break;
    case Top:
    case Bottom:
        setCursor(Qt::SizeVerCursor);
        break;
    case Left:
    case Right:
        setCursor(Qt::SizeHorCursor);
        break;
    default:
        setCursor(Qt::SizeAllCursor);
        break;
    }
}

bool ResizableWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The filter runs inside the parent's paint event, where Qt permits a painter on that widget,
    // and before the parent's own paintEvent.
    if (watched == parentWidget() && event->type() == QEvent::Paint)
        paintOverlay();
    return QWidget::eventFilter(watched, event);
}

void ResizableWidget::paintOverlay()
{
    QWidget* parent = parentWidget();
    const int x = geometry().x();
    const int y = geometry().y();
    const int w = width();
    const int h = height();
    const int pw = parent->width();
    const int ph = parent->height();
    const QColor blue(24, 133, 221);

    QPainter painter(parent);
    // Lines centred 2 pixels inside the frame keep this 4 pixel stroke within its bounds.
    painter.setPen(QPen(blue, 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(x + 2, y + 2, x + 8, y + 2);
    painter.drawLine(x + 2, y + 2, x + 2, y + 8);
    painter.drawLine(x + w - 2, y + 2, x + w - 8, y + 2);
    painter.drawLine(x + w - 2, y + 2, x + w - 2, y + 8);
    painter.drawLine(x + 2, y + h - 2, x + 8, y + h - 2);
    painter.drawLine(x + 2, y + h - 2, x + 2, y + h - 8);
    painter.drawLine(x + w - 2, y + h - 2, x + w - 8, y + h - 2);
    painter.drawLine(x + w - 2, y + h - 2, x + w - 2, y + h - 8);

    const int midX = x + (w - 10) / 2;
    const int midY = y + (h - 10) / 2;
    painter.drawLine(midX, y + 2, midX + 10, y + 2);
    painter.drawLine(midX, y + h - 2, midX + 10, y + h - 2);
    painter.drawLine(x + 2, midY, x + 2, midY + 10);
    painter.drawLine(x + w - 2, midY, x + w - 2, midY + 10);

    painter.setPen(QPen(blue, 1));
    painter.drawRect(x, y, w, h);

    painter.setPen(QPen(blue, 2));
    painter.drawLine(x + (w - 20) / 2, y + h / 2, x + (w - 20) / 2 + 20, y + h / 2);
    painter.drawLine(x + w / 2, y + (h - 20) / 2, x + w / 2, y + (h - 20) / 2 + 20);

    painter.setPen(Qt::NoPen);
    // The dimming is four strips that do not overlap, as a translucent brush would darken an
    // overlap twice. With a 640x360 parent and a 200x100 frame at (100, 50) they are 640x50 above,
    // 100x100 left, 340x100 right and 640x210 below.
    painter.setBrush(QColor(0, 0, 0, 160));
    painter.drawRect(0, 0, pw, y);
    painter.drawRect(0, y, x, h);
    painter.drawRect(x + w, y, pw - (x + w), h);
    painter.drawRect(0, y + h, pw, ph - (y + h));
}

void ResizableWidget::mousePressEvent(QMouseEvent* event)
{
    // Global cursor minus the frame's corner in the parent, so that subtracting it from a later
    // global position gives the wanted corner. Pressed at global (500, 400) with the frame at
    // (100, 50), the offset is (400, 350); a move to (530, 400) asks for (130, 50).
    m_pressOffset = event->globalPos() - geometry().topLeft();
}

void ResizableWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
}

void ResizableWidget::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    // The mode is picked only while no button is down, so a drag keeps its mode even when the
    // cursor leaves the edge it started on.
    if (event->buttons() == Qt::NoButton) {
        updateDragMode(event->pos() + geometry().topLeft());
        return;
    }

    const int pw = parent->width();
    const int ph = parent->height();
    const QPoint anchored = event->globalPos() - m_pressOffset;
    // NoDrag moves too: it is the mode before the first hover and after the focus is lost. The
    // clamp to 0 comes last, so a frame larger than its parent sits at the top left.
    if (m_dragMode == Move || m_dragMode == NoDrag) {
        int nx = qMin(anchored.x(), pw - width());
        int ny = qMin(anchored.y(), ph - height());
        nx = qMax(nx, 0);
        ny = qMax(ny, 0);
        move(nx, ny);
        emit newGeometry(geometry());
        parent->repaint();
        return;
    }

    const QRect r = geometry();
    int left = r.left();
    int top = r.top();
    int right = r.right();
    int bottom = r.bottom();
    // QRect's right and bottom are inclusive: a side of 20 pixels starting at 100 ends at 119,
    // hence the 19.
    const int last = MinimumSize - 1;
    if (m_dragMode == Left || m_dragMode == TopLeft || m_dragMode == BottomLeft)
        left = qMin(qMax(anchored.x(), 0), right - last);
    if (m_dragMode == Top || m_dragMode == TopLeft || m_dragMode == TopRight)
        top = qMin(qMax(anchored.y(), 0), bottom - last);
    if (m_dragMode == Right || m_dragMode == TopRight || m_dragMode == BottomRight)
        right = qMin(qMax(r.x() + event->pos().x() - 1, r.x() + last), pw - 1);
    if (m_dragMode == Bottom || m_dragMode == BottomLeft || m_dragMode == BottomRight)
        bottom = qMin(qMax(r.y() + event->pos().y() - 1, r.y() + last), ph - 1);
    setGeometry(QRect(QPoint(left, top), QPoint(right, bottom)));
    parent->repaint();
    emit newGeometry(geometry());
}

void ResizableWidget::keyPressEvent(QKeyEvent* event)
{
    // Nudges obey the same limits as drags: inside the parent and never below the minimum size.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    QRect rect = geometry();
    if (modifiers == Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_Up:
            rect.translate(0, -1);
            break;
        case Qt::Key_Down:
            rect.translate(0, 1);
            break;
        case Qt::Key_Left:
            rect.translate(-1, 0);
            break;
        case Qt::Key_Right:
            rect.translate(1, 0);
            break;
        default:
            break;
        }
        QWidget* parent = parentWidget();
        if (parent) {
            // The lower limit is applied last, so a frame wider than the parent is held at 0 and
            // not pushed to a negative position.
            rect.moveLeft(qMax(0, qMin(rect.x(), parent->width() - rect.width())));
            rect.moveTop(qMax(0, qMin(rect.y(), parent->height() - rect.height())));
        }
        setGeometry(rect);
    } else if (modifiers == Qt::ShiftModifier) {
        const QSize area = parentWidget() ? parentWidget()->size() : size();
        switch (event->key()) {
        case Qt::Key_Up:
            rect.setHeight(qMax(rect.height() - 1, MinimumSize));
            break;
        case Qt::Key_Down:
            // Growth stops at the parent's far edge: at y 50 in a parent 360 high, the height ends
            // at 310.
            rect.setHeight(qMin(rect.height() + 1, area.height() - rect.y()));
            break;
        case Qt::Key_Left:
            rect.setWidth(qMax(rect.width() - 1, MinimumSize));
            break;
        case Qt::Key_Right:
            rect.setWidth(qMin(rect.width() + 1, area.width() - rect.x()));
            break;
        default:
            break;
        }
        setGeometry(rect);
    }
    if (parentWidget())
        parentWidget()->update();
    emit newGeometry(geometry());
    // Every other key goes on to the dialog, so Escape and the like work while the frame has the focus.
    const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down
        || event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
    if (!arrow || (modifiers != Qt::ControlModifier && modifiers != Qt::ShiftModifier))
        event->ignore();
}

void ResizableWidget::focusInEvent(QFocusEvent* event)
{
    if (QWidget* parent = parentWidget()) {
        // Removing the filter first leaves a single registration however often the focus returns.
        parent->removeEventFilter(this);
        parent->installEventFilter(this);
        parent->repaint();
    }
    emit inFocus(true);
}

void ResizableWidget::focusOutEvent(QFocusEvent* event)
{
    // The mode falls back until the next hover picks one. The filter stays on the parent, so the
    // overlay is still drawn without the focus.
    m_dragMode = NoDrag;
    emit outFocus(false);
}
