#include "common/core/Teardown.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QObject>

void Teardown::detach(QObject* receiver, std::initializer_list<const QObject*> outsideSenders)
{
    // Its own signals into itself go, but for `destroyed`: a hook on its own end (an owner that
    // frees itself with its view) reads nothing of the half-destroyed part and must still run.
    const QMetaObject* meta = receiver->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod signal = meta->method(i);
        if (signal.methodType() == QMetaMethod::Signal && signal.name() != QByteArrayLiteral("destroyed"))
            QObject::disconnect(receiver, signal, receiver, QMetaMethod());
    }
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
