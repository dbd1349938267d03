#pragma once

#include <QObject>

class QNetworkReply;

// Puts a limit on a whole network reply: when the reply is still running after the given time it
// is aborted (so it finishes with an error) and timeout() is emitted. A child of the reply, it goes
// with it.
class QReplyTimeout final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(QReplyTimeout)

public:
    QReplyTimeout(QNetworkReply* reply, int milliseconds);

signals:
    void timeout();

private:
    void onTimeout();
};
