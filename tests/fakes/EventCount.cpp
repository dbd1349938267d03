/*
 * Counts matching events in an event filter that returns false, so the watched object still
 * receives them.
 */
#include "tests/fakes/EventCount.h"

EventCount::EventCount(QObject* watched, QEvent::Type type)
    : m_type(type)
{
    watched->installEventFilter(this);
}

bool EventCount::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == m_type)
        ++m_count;
    return false;
}
