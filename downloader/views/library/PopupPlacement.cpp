/*
 * Works out where popups go, from plain screen coordinates and the state of the main window.
 */
#include "downloader/views/library/PopupPlacement.h"

#include "common/widgets/KitServices.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

// With an available area of 1920 x 1040 at the origin, right() is 1919. A popup 200 wide that
// would start at x 1890 reaches 2090, so it is moved to 1719.
QPoint popupTopLeft(const QPoint& anchor, const QPoint& offset, const QSize& popupSize, const QRect& available)
{
    QPoint topLeft = anchor - offset;
    if (topLeft.x() + popupSize.width() > available.right())
        topLeft.setX(available.right() - popupSize.width());
    if (topLeft.y() + popupSize.height() > available.bottom())
        topLeft.setY(available.bottom() - popupSize.height());
    return topLeft;
}

QRect primaryAvailableGeometry()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QWidget* downloaderMainWindow(const QWidget* widget)
{
    if (QWidget* main = KitServices::mainWindow())
        return main;
    return widget ? widget->window() : nullptr;
}

// While the window is maximised, a point at x 1000 becomes 814; y stays as it is.
QPoint menuAnchor(const QPoint& globalPoint, const QWidget* widget)
{
    const QWidget* main = downloaderMainWindow(widget);
    if (main && main->isMaximized())
        return globalPoint - QPoint(MaximizedMenuShift, 0);
    return globalPoint;
}
