#include "converter/widgets/QFramelessMainWindow.h"

#include "converter/widgets/QFramelessHelper.h"

QFramelessMainWindow::QFramelessMainWindow(QWidget* parent, bool resizable, bool shadow)
    : QMainWindow(parent)
    , m_helper(new QFramelessHelper(this, resizable, shadow, this))
{
}

bool QFramelessMainWindow::nativeEvent(const QByteArray&, void*, long*)
{
    // Moving and resizing come from Qt's own events; native messages stay with the system.
    return false;
}

void QFramelessMainWindow::paintEvent(QPaintEvent* event)
{
    m_helper->paintEvent(event);
}
