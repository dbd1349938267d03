#include "accounts/core/AccountNetwork.h"

#include "accounts/core/AccountServiceConfig.h"
#include "common/core/QReplyTimeout.h"
#include "common/core/ReplySizeLimit.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

// The answer to a request for an address the policy refuses: finished with RefusedAddressStatus
// as soon as the event loop runs, through the reply's and the manager's signals alike, so every
// caller handles it where it handles the service's own refusals.
class RefusedReply final : public QNetworkReply
{
public:
    RefusedReply(QNetworkAccessManager* manager, const QNetworkRequest& request, bool post)
        : QNetworkReply(manager)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(post ? QNetworkAccessManager::PostOperation : QNetworkAccessManager::GetOperation);
        setError(QNetworkReply::ProtocolInvalidOperationError, QStringLiteral("Refused service address"));
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, AccountNetwork::RefusedAddressStatus);
        open(QIODevice::ReadOnly);
        setFinished(true);
        QMetaObject::invokeMethod(
            this,
            [this, manager] {
                emit errorOccurred(error());
                emit finished();
                emit manager->finished(this);
            },
            Qt::QueuedConnection);
    }

    void abort() override { }

protected:
    qint64 readData(char*, qint64) override { return -1; }
};

} // namespace

namespace AccountNetwork {

QNetworkReply* send(QNetworkAccessManager* manager, const QString& url, const QString& body, bool post,
    const QMap<QString, QString>& headers)
{
    const QUrl target(url, QUrl::TolerantMode);
    if (!AccountServiceConfig::isAllowedServiceUrl(target)) {
        qWarning().noquote() << "[Account] refused to contact a service address that is neither https nor "
                                "loopback:"
                             << logPath(url);
        return new RefusedReply(manager, QNetworkRequest(QUrl()), post);
    }
    QNetworkRequest request(target);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        request.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
    QNetworkReply* reply = post ? manager->post(request, body.toUtf8()) : manager->get(request);
    new QReplyTimeout(reply, RequestLimitMs);
    ReplySizeLimit::apply(reply);
    return reply;
}

QString logPath(const QString& url)
{
    return QUrl(url, QUrl::TolerantMode).path();
}

int statusOf(QNetworkReply* reply)
{
    // The service did answer, only past all reason: read like any broken body.
    if (reply->error() == QNetworkReply::NoError || ReplySizeLimit::exceeded(reply))
        return 200;
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

QString bodyOf(QNetworkReply* reply)
{
    QByteArray bytes = ReplySizeLimit::body(reply);
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromUtf8(bytes);
}

} // namespace AccountNetwork
