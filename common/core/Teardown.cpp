#include "common/core/Teardown.h"

#include <QCoreApplication>
#include <QObject>

void Teardown::detach(QObject* receiver, std::initializer_list<const QObject*> outsideSenders)
{
    QObject::disconnect(receiver, nullptr, receiver, nullptr);
    const auto descendants = receiver->findChildren<QObject*>();
    for (const QObject* child : descendants)
        QObject::disconnect(child, nullptr, receiver, nullptr);
    if (const QCoreApplication* app = QCoreApplication::instance())
        QObject::disconnect(app, nullptr, receiver, nullptr);
    for (const QObject* sender : outsideSenders) {
        if (sender)
            QObject::disconnect(sender, nullptr, receiver, nullptr);
    }
}
