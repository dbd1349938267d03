#pragma once

#include <QObject>

class QNetworkReply;

// A time limit on one network reply. When it passes while the reply still runs, the reply is
// aborted (its finished handlers run first), scheduled for deletion, and `timeout` is emitted.
// The guard is the reply's child and goes with it.
class QReplyTimeout final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(QReplyTimeout)

public:
    QReplyTimeout(QNetworkReply* reply, int msec);

signals:
    void timeout();

private slots:
    void onTimeout();
};
