/*
 * Watches a window and its title bar through an event filter and does the moving, resizing and
 * maximising that a system frame would do. A press records its point and geometry and marks either
 * an edge zone or a title bar drag; hover moves then act on that record until the release clears
 * it. State changes pass through onWindowStateChanged, which switches moving and resizing on or
 * off, fits a maximised window to the free screen area and updates the shadow. The zones are
 * recomputed on each resize of the window.
 */
#include "converter/widgets/QFramelessHelper.h"

#include "common/widgets/CompositorWatch.h"
#include "converter/widgets/QDrawShadowHelper.h"

#include <QDebug>
#include <QDialog>
#include <QGuiApplication>
#include <QHoverEvent>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

constexpr int ShadowWidth = 10;
// The shadow band is part of the resize zone, a few pixels wider than it.
constexpr int ShadowZoneExtra = 5;
constexpr int RestoredTopFromTopZone = -8;

Qt::CursorShape zoneCursor(int zone)
{
    switch (zone) {
    case QFramelessHelper::LeftZone:
    case QFramelessHelper::RightZone:
        return Qt::SizeHorCursor;
    case QFramelessHelper::TopZone:
    case QFramelessHelper::BottomZone:
        return Qt::SizeVerCursor;
    case QFramelessHelper::TopLeftZone:
    case QFramelessHelper::BottomRightZone:
        return Qt::SizeFDiagCursor;
    case QFramelessHelper::TopRightZone:
    case QFramelessHelper::BottomLeftZone:
        return Qt::SizeBDiagCursor;
    // Also takes -1, the value zoneAt gives for a point outside the zones, so the arrow returns
    // inside the window.
    default:
        return Qt::ArrowCursor;
    }
}

// An active window carries this flag beside its real state, so a comparison with == would fail
// without removing it.
Qt::WindowStates withoutActive(Qt::WindowStates states)
{
    return states & ~Qt::WindowActive;
}

} // namespace

QFramelessHelper::QFramelessHelper(QWidget* window, bool resizable, bool shadow, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_resizable(resizable)
    , m_shadow(shadow)
    , m_resizeEnabled(resizable)
    , m_pressedZones(ZoneCount, false)
    , m_zoneRects(ZoneCount, QRect())
{
    // Without a window the helper stays inert: no filter is installed, and the public slots and
    // paintEvent test the pointer themselves.
    if (!m_window)
        return;
    const char* kind = qobject_cast<QMainWindow*>(m_window) ? "QMainWindow: "
        : qobject_cast<QDialog*>(m_window)                  ? "QDialog: "
                                                            : "QWidget: ";
    qDebug() << kind << m_window->windowFlags();

    // Changing the flags hides a widget that is already visible, so the helper belongs in place
    // before the window is shown.
    m_window->setWindowFlags(m_window->windowFlags() | Qt::FramelessWindowHint);
    m_window->installEventFilter(this);
    // Makes Qt send HoverMove events, which drive both the cursor shape and all dragging here.
    m_window->setAttribute(Qt::WA_Hover);
    if (m_shadow) {
        m_shadowHelper = new QDrawShadowHelper(m_window, ShadowWidth, this);
        // The default padding grows from 8 to 13 pixels, 3 more than the 10-pixel shadow, so the
        // zone reaches slightly into the visible window.
        m_padding += ShadowZoneExtra;
        connect(CompositorWatch::instance(), &CompositorWatch::sChanged, this, &QFramelessHelper::updateShadow);
        updateShadow();
    }
}

// Replaces the whole value, including what the shadow added. The zone rectangles follow at the
// window's next resize.
void QFramelessHelper::setPadding(int padding)
{
    m_padding = padding;
}

void QFramelessHelper::setMoveEnable(bool enable)
{
    m_moveEnabled = enable;
}

// Sets two flags: m_resizable is the lasting choice and also allows the double click on the title
// bar, while m_resizeEnabled is set again at each handled change of window state.
void QFramelessHelper::setResizeEnable(bool enable)
{
    m_resizable = enable;
    m_resizeEnabled = enable;
}

void QFramelessHelper::setTitleBar(QWidget* titleBar)
{
    // A title bar set earlier keeps its filter, but its events no longer match m_titleBar and are
    // ignored.
    m_titleBar = titleBar;
    if (m_titleBar)
        m_titleBar->installEventFilter(this);
}

void QFramelessHelper::showMinimized()
{
    if (m_window)
        m_window->showMinimized();
}

void QFramelessHelper::showMaximized()
{
    if (m_window)
        m_window->showMaximized();
}

void QFramelessHelper::showNormal()
{
    if (m_window)
        m_window->showNormal();
}

// The state change itself also reaches onWindowStateChanged, which emits the signal too, so
// receivers must cope with the same value twice.
void QFramelessHelper::switchMaximizedNormal()
{
    if (!m_window)
        return;
    if (m_window->isMaximized()) {
        showNormal();
        emit maximizedChanged(false);
    } else {
        showMaximized();
        emit maximizedChanged(true);
    }
}

bool QFramelessHelper::eventFilter(QObject* watched, QEvent* event)
{
    if (m_window && watched == m_window) {
        switch (event->type()) {
        case QEvent::WindowStateChange:
            onWindowStateChanged();
            break;
        case QEvent::Show:
            m_window->setAttribute(Qt::WA_Mapped);
            updateShadow();
            break;
        default:
            handleWindowEvent(event);
            break;
        }
    } else if (m_titleBar && watched == m_titleBar) {
        if (m_resizable
            && (event->type() == QEvent::MouseButtonDblClick
                || event->type() == QEvent::NonClientAreaMouseButtonDblClick))
            switchMaximizedNormal();
    }
    // The filter just observes; returning true would keep the events from the widgets themselves.
    return false;
}

void QFramelessHelper::handleWindowEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
        updateZones();
        break;
    case QEvent::Show:
        // The window's layout exists by now; its margins follow the shadow.
        updateShadow();
        break;
    case QEvent::HoverMove:
        onHoverMove(static_cast<QHoverEvent*>(event)->pos());
        break;
    case QEvent::MouseButtonPress: {
        const QPoint pos = static_cast<QMouseEvent*>(event)->pos();
        // Point and geometry are taken together, since resizeFromPress adds offsets from this
        // point to this geometry.
        m_pressPoint = pos;
        m_pressGeometry = m_window->geometry();
        const int zone = zoneAt(pos);
        // Zones come before the title bar, so a press on the top edge resizes even where the title
        // bar lies under it.
        if (zone >= 0) {
            m_pressedZones[zone] = true;
        } else if (m_titleBar) {
            // The press position is in window coordinates, so the title bar's rectangle is mapped
            // to them first.
            const QRect titleRect(m_titleBar->mapTo(m_window, QPoint(0, 0)), m_titleBar->size());
            if (titleRect.contains(pos))
                m_dragActive = true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        m_window->setCursor(Qt::ArrowCursor);
        m_dragActive = false;
        m_pressedZones.fill(false);
        break;
    default:
        break;
    }
}

// Runs the current gesture in a fixed order: move, then restore if the window is maximised, then
// resize. The restore returns early because dx and dy no longer fit the new geometry.
void QFramelessHelper::onHoverMove(const QPoint& pos)
{
    if (m_resizable && m_resizeEnabled)
        m_window->setCursor(zoneCursor(zoneAt(pos)));

    // Positions are relative to the window, so a move brings the press point back under the
    // cursor. Pressed at x = 50 and now at 57, the window moves by 7 and the cursor reads 50
    // again.
    const int dx = pos.x() - m_pressPoint.x();
    const int dy = pos.y() - m_pressPoint.y();
    if (m_moveEnabled && m_dragActive)
        m_window->move(m_window->x() + dx, m_window->y() + dy);

    if ((m_pressedZones.at(TopZone) || m_dragActive)
        && withoutActive(m_window->windowState()) == Qt::WindowMaximized) {
        restoreByDrag(pos);
        return;
    }

    if (m_resizable && m_resizeEnabled)
        resizeFromPress(dx, dy);
}

void QFramelessHelper::restoreByDrag(const QPoint& pos)
{
    // The cursor keeps its relative place across the title bar over the restored width. Screen
    // coordinates, so this also holds on a screen that does not start at the origin.
    const QPoint global = m_window->mapToGlobal(pos);
    // Copied before the switch below, because onWindowStateChanged clears m_normalGeometry on the
    // way back to normal.
    const QRect normal = m_normalGeometry.isValid() ? m_normalGeometry : m_window->normalGeometry();
    const float ratio = static_cast<float>(pos.x()) / static_cast<float>(m_window->width());
    const bool fromTopZone = m_pressedZones.at(TopZone);
    switchMaximizedNormal();
    // With the cursor at 960 in a window 1920 wide the ratio is 0.5, so a restored width of 800
    // puts the left edge 400 pixels left of the cursor.
    const int x = global.x() - static_cast<int>(ratio * normal.width());
    int y = 0;
    if (fromTopZone) {
        y = RestoredTopFromTopZone;
        // With the shadow y becomes -8 - 10 = -18, so the transparent band ends up above the top
        // of the screen.
        if (m_shadowHelper)
            y -= m_shadowHelper->shadowWidth();
    }
    m_window->move(x, y);
    // Taken anew in the restored window, so that the next move starts with an offset near zero
    // instead of jumping.
    m_pressPoint = m_window->mapFromGlobal(global);
    m_pressGeometry = m_window->geometry();
    m_dragActive = true;
    // Left set, this flag would make the rest of the gesture resize the top edge; it goes on as a
    // plain move.
    m_pressedZones[TopZone] = false;
}

// Right and bottom edges add the whole offset to the pressed geometry, as the window's origin
// stays put: 400 wide and dragged by 20, then 30, gives 420, then 430. Left and top edges shift
// the origin, so the next offset is measured from the new place and must be added to the current
// geometry instead.
void QFramelessHelper::resizeFromPress(int dx, int dy)
{
    int zone = -1;
    for (int i = 0; i < ZoneCount; ++i) {
        if (m_pressedZones.at(i)) {
            zone = i;
            break;
        }
    }
    if (zone < 0)
        return;
    QWidget* w = m_window;
    const int X = m_pressGeometry.x();
    const int Y = m_pressGeometry.y();
    const int W = m_pressGeometry.width();
    const int H = m_pressGeometry.height();
    switch (zone) {
    case LeftZone: {
        const int nw = w->width() - dx;
        // Below the minimum Qt would hold the width but still apply the new x, and the window
        // would slide to the right.
        if (nw >= w->minimumWidth())
            w->setGeometry(w->x() + dx, Y, nw, H);
        break;
    }
    case RightZone:
        w->setGeometry(X, Y, W + dx, H);
        break;
    case TopZone: {
        const int nh = w->height() - dy;
        if (nh >= w->minimumHeight())
            w->setGeometry(X, w->y() + dy, W, nh);
        break;
    }
    case BottomZone:
        w->setGeometry(X, Y, W, H + dy);
        break;
    case TopLeftZone: {
        const int nw = w->width() - dx;
        const int nh = w->height() - dy;
        // Each axis is checked on its own, so one can stop at its minimum while the other goes on.
        // The second call reads x again, with the first call's shift already in it.
        if (nw >= w->minimumWidth())
            w->setGeometry(w->x() + dx, w->y(), nw, nh);
        if (nh >= w->minimumHeight())
            w->setGeometry(w->x(), w->y() + dy, nw, nh);
        break;
    }
    case TopRightZone: {
        const int nw = W + dx;
        const int nh = w->height() - dy;
        if (nh >= w->minimumHeight())
            w->setGeometry(w->x(), w->y() + dy, nw, nh);
        break;
    }
    case BottomLeftZone: {
        const int nw = w->width() - dx;
        const int nh = H + dy;
        if (nw >= w->minimumWidth())
            w->setGeometry(w->x() + dx, w->y(), nw, nh);
        if (nh >= w->minimumHeight())
            w->setGeometry(w->x(), w->y(), nw, nh);
        break;
    }
    case BottomRightZone:
        w->setGeometry(w->x(), w->y(), W + dx, H + dy);
        break;
    default:
        break;
    }
}

void QFramelessHelper::onWindowStateChanged()
{
    // Our own geometry and state changes below come back here; they are handled already.
    if (m_applyingState)
        return;
    const Qt::WindowStates state = withoutActive(m_window->windowState());
    // Moving and resizing are for the normal state; a maximised window leaves it through
    // restoreByDrag.
    m_moveEnabled = m_resizeEnabled = state == Qt::WindowNoState;
    if (state & Qt::WindowMaximized) {
        QScreen* screen = m_window->screen();
        if (screen && m_window->geometry() != screen->availableGeometry()) {
            m_applyingState = true;
            // Must be saved before the setGeometry below, which changes what Qt reports as the
            // normal geometry.
            m_normalGeometry = m_window->normalGeometry();
            m_window->setGeometry(screen->availableGeometry());
            // Setting a geometry drops the maximised state; keep it, so that a restore follows.
            if (!m_window->isMaximized())
                m_window->setWindowState(m_window->windowState() | Qt::WindowMaximized);
            m_applyingState = false;
        }
    } else if (state == Qt::WindowNoState && m_normalGeometry.isValid()) {
        // Without a window manager nothing else puts the window back where it was.
        const QRect normal = m_normalGeometry;
        // Cleared so that a later return to normal, say from minimised, does not move the window
        // to an old place.
        m_normalGeometry = QRect();
        m_applyingState = true;
        m_window->setGeometry(normal);
        m_applyingState = false;
    }
    updateShadow();
    // Any state but normal is reported as true, minimised and full screen included.
    emit maximizedChanged(state != Qt::WindowNoState);
}

void QFramelessHelper::updateShadow()
{
    if (!m_shadowHelper)
        return;
    // Where nothing composites, the shadow's transparent band would show black.
    if (m_window->isMaximized() || m_window->isFullScreen() || !CompositorWatch::instance()->isCompositing())
        m_shadowHelper->hide();
    else
        m_shadowHelper->show();
}

// The edge strips stop short of the corners, so the zones do not overlap in a window at least two
// paddings wide and high. With a padding of 13 and a size of 400 by 300, the left strip starts at
// y = 13 and is 274 high.
void QFramelessHelper::updateZones()
{
    const int p = m_padding;
    const int w = m_window->width();
    const int h = m_window->height();
    m_zoneRects[LeftZone] = QRect(0, p, p, h - 2 * p);
    m_zoneRects[RightZone] = QRect(w - p, p, p, h - 2 * p);
    m_zoneRects[TopZone] = QRect(p, 0, w - 2 * p, p);
    m_zoneRects[BottomZone] = QRect(p, h - p, w - 2 * p, p);
    m_zoneRects[TopLeftZone] = QRect(0, 0, p, p);
    m_zoneRects[TopRightZone] = QRect(w - p, 0, p, p);
    m_zoneRects[BottomLeftZone] = QRect(0, h - p, p, p);
    m_zoneRects[BottomRightZone] = QRect(w - p, h - p, p, p);
}

// Until the first resize the rectangles are empty and contain no point, so the result is -1.
int QFramelessHelper::zoneAt(const QPoint& pos) const
{
    for (int i = 0; i < ZoneCount; ++i) {
        if (m_zoneRects.at(i).contains(pos))
            return i;
    }
    return -1;
}

// Has to be called from the window's own paintEvent, since Qt allows a painter on a widget only
// there. Without a shadow helper nothing is drawn.
void QFramelessHelper::paintEvent(QPaintEvent*)
{
    if (!m_window)
        return;
    QPainter painter(m_window);
    painter.save();
    if (m_shadowHelper)
        m_shadowHelper->paint(&painter);
    painter.restore();
}
