/*
 * Asks for a page once and reports just the HTTP status, so a caller can tell an error answer from
 * silence. start() issues the request, finish() runs on whichever comes first, a valid status in
 * the headers or the end of the reply, and drop() then cuts the reply off, so one start reports at
 * most once.
 */
#include "common/browser/PageAnswerProbe.h"

#include <QNetworkReply>
#include <QNetworkRequest>

PageAnswerProbe::PageAnswerProbe(QObject* parent)
    : QObject(parent)
{
}

PageAnswerProbe::~PageAnswerProbe()
{
    if (m_reply)
        drop(m_reply);
}

void PageAnswerProbe::start(const QUrl& url)
{
    if (m_reply)
        drop(m_reply);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(TimeoutMs);
    QNetworkReply* reply = m_network.get(request);
    m_reply = reply;
    // The status line is all it needs; the body is not read.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
            finish(reply);
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finish(reply); });
}

// Silenced before the abort: an aborted reply still sends finished.
void PageAnswerProbe::drop(QNetworkReply* reply)
{
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void PageAnswerProbe::finish(QNetworkReply* reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    drop(reply);
    // Cleared before the signal, so a slot that calls start() again finds no old reply to drop.
    if (m_reply == reply)
        m_reply.clear();
    emit sAnswered(status);
}
