/*
 * Passes each message posted over the web channel on as a signal.
 */
#include "platform/webview/engine/QCefBridgeObject.h"

QCefBridgeObject::QCefBridgeObject(QObject* parent)
    : QObject(parent)
{
}

void QCefBridgeObject::post(const QString& message)
{
    emit sPosted(message);
}
