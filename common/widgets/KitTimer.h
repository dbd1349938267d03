#pragma once

#include <QObject>
#include <QTimer>
#include <utility>

namespace KitTimer {

// A single-shot timer owned by owner and deleted once it has fired. Destroying the owner cancels
// it, and every pending one stays reachable as a QTimer child of the owner.
template <typename Functor> QTimer* singleShot(QObject* owner, int msec, Functor&& functor)
{
    auto* timer = new QTimer(owner);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, owner, std::forward<Functor>(functor));
    QObject::connect(timer, &QTimer::timeout, timer, &QObject::deleteLater);
    timer->start(msec);
    return timer;
}

} // namespace KitTimer
