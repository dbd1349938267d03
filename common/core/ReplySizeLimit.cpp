/*
 * Checks a reply's announced length, received count and unread bytes whenever it signals progress,
 * and aborts it once one passes the limit. The limit and the verdict live as dynamic properties on
 * the reply, so the static readers need no pointer to the guard.
 */
#include "common/core/ReplySizeLimit.h"

#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

constexpr char ExceededProperty[] = "replySizeExceeded";
constexpr char LimitProperty[] = "replySizeLimit";

} // namespace

ReplySizeLimit::ReplySizeLimit(QNetworkReply* reply, qint64 maxBytes)
    : QObject(reply)
    , m_reply(reply)
    , m_maxBytes(maxBytes)
{
    reply->setProperty(LimitProperty, maxBytes);
    connect(reply, &QNetworkReply::metaDataChanged, this, &ReplySizeLimit::check);
    connect(reply, &QNetworkReply::readyRead, this, &ReplySizeLimit::check);
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) {
        m_received = received;
        check();
    });
}

void ReplySizeLimit::apply(QNetworkReply* reply, qint64 maxBytes)
{
    if (reply)
        new ReplySizeLimit(reply, maxBytes);
}

bool ReplySizeLimit::exceeded(const QNetworkReply* reply)
{
    return reply && reply->property(ExceededProperty).toBool();
}

QByteArray ReplySizeLimit::body(QNetworkReply* reply)
{
    if (!reply || exceeded(reply))
        return QByteArray();
    const QVariant limit = reply->property(LimitProperty);
    // A reply that was never given a limit is held to the default.
    const qint64 maxBytes = limit.isValid() ? limit.toLongLong() : DefaultMaxBytes;
    // A body that arrived in one piece, past every signal, is still held to the limit.
    const QByteArray bytes = reply->read(maxBytes + 1);
    // One byte beyond the limit was asked for: with a limit of 100, reading 101 proves the body
    // too long, while exactly 100 passes.
    if (bytes.size() > maxBytes) {
        reply->setProperty(ExceededProperty, true);
        return QByteArray();
    }
    return bytes;
}

void ReplySizeLimit::check()
{
    if (exceeded(m_reply) || !m_reply->isRunning())
        return;
    const QVariant announced = m_reply->header(QNetworkRequest::ContentLengthHeader);
    const bool tooLong = (announced.isValid() && announced.toLongLong() > m_maxBytes)
        || m_received > m_maxBytes || m_reply->bytesAvailable() > m_maxBytes;
    if (!tooLong)
        return;
    // Marked before abort(), which emits finished() synchronously: a handler calling body() from
    // there must already find the mark.
    m_reply->setProperty(ExceededProperty, true);
    m_reply->abort();
}
