#include "converter/app/ui/GlobalEventFilter.h"

#include <QEvent>
#include <QMouseEvent>

GlobalEventFilter::GlobalEventFilter() = default;
GlobalEventFilter::~GlobalEventFilter() = default;

GlobalEventFilter* GlobalEventFilter::instance()
{
    // Never deleted: the application object keeps it installed until the process ends.
    static GlobalEventFilter* filter = new GlobalEventFilter;
    return filter;
}

bool GlobalEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove)
        emit sMouseMove(static_cast<QMouseEvent*>(event));
    return QObject::eventFilter(watched, event);
}
