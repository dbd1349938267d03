/*
 * Arms a single-shot timer for a running reply and looks at the reply again when it fires, since
 * it may have finished meanwhile.
 */
#include "QReplyTimeout.h"

#include <QNetworkReply>
#include <QTimer>

QReplyTimeout::QReplyTimeout(QNetworkReply* reply, int msec)
    : QObject(reply)
{
    if (reply && reply->isRunning())
        QTimer::singleShot(msec, this, &QReplyTimeout::onTimeout);
}

void QReplyTimeout::onTimeout()
{
    auto* reply = qobject_cast<QNetworkReply*>(parent());
    if (!reply || !reply->isRunning())
        return;
    reply->abort();
    reply->deleteLater();
    emit timeout();
}
