#include "AccountNetwork.h"

#include "AccountServiceConfig.h"
#include "QReplyTimeout.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace AccountNetwork {

QNetworkReply* send(QNetworkAccessManager* manager, const QString& url, const QString& body, bool post,
    const QMap<QString, QString>& headers)
{
    const QUrl target(url, QUrl::TolerantMode);
    QNetworkRequest request(AccountServiceConfig::isAllowedServiceUrl(target) ? target : QUrl());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        request.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
    QNetworkReply* reply = post ? manager->post(request, body.toUtf8()) : manager->get(request);
    new QReplyTimeout(reply, RequestLimitMs);
    return reply;
}

QString logPath(const QString& url)
{
    return QUrl(url, QUrl::TolerantMode).path();
}

int statusOf(QNetworkReply* reply)
{
    if (reply->error() == QNetworkReply::NoError)
        return 200;
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

QString bodyOf(QNetworkReply* reply)
{
    QByteArray bytes = reply->readAll();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromUtf8(bytes);
}

} // namespace AccountNetwork
