/*
 * Arms a one-shot timer on a running reply and aborts it on expiry.
 */
#include "common/core/QReplyTimeout.h"

#include <QNetworkReply>
#include <QTimer>

QReplyTimeout::QReplyTimeout(QNetworkReply* reply, int milliseconds)
    : QObject(reply)
{
    if (reply && reply->isRunning())
        QTimer::singleShot(milliseconds, this, &QReplyTimeout::onTimeout);
}

void QReplyTimeout::onTimeout()
{
    // The constructor made the reply this object's parent.
    auto* reply = qobject_cast<QNetworkReply*>(parent());
    if (!reply || !reply->isRunning())
        return;
    reply->abort();
    emit timeout();
}
