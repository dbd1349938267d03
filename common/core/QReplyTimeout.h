#pragma once

#include <QObject>

class QNetworkReply;

// Puts a limit on a whole network reply: when the reply is still running after the given time it
// is aborted (its finished handlers run first, seeing OperationCanceledError) and timeout() is
// emitted. The reply stays its caller's: callers read its error after the abort, some of them after
// a local event loop, so the guard never deletes it. A child of the reply, it goes with it.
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
