#pragma once

#include <QByteArray>
#include <QObject>

class QNetworkReply;

// Bounds the body a service's reply may bring. Once the announced Content-Length or the bytes
// received pass the limit, the reply is marked and aborted at once, so nothing more of it is
// buffered; its reader then takes it for a broken answer. A child of the reply, it goes with it.
class ReplySizeLimit final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ReplySizeLimit)

public:
    // Far above what any manifest, configuration or account answer needs.
    static constexpr qint64 DefaultMaxBytes = 1024 * 1024;

    // Call right after the request was issued, before the event loop runs.
    static void apply(QNetworkReply* reply, qint64 maxBytes = DefaultMaxBytes);
    // True when the reply was cut off for its size.
    static bool exceeded(const QNetworkReply* reply);
    // The whole body, or nothing when it passed its limit.
    static QByteArray body(QNetworkReply* reply);

private:
    ReplySizeLimit(QNetworkReply* reply, qint64 maxBytes);
    void check();

    QNetworkReply* m_reply;
    qint64 m_maxBytes;
    qint64 m_received = 0;
};
