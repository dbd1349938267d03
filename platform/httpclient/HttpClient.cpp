#include "platform/httpclient/HttpClient.h"

#include "platform/httpclient/HttpResponse.h"

namespace AeaQt {

HttpClient::HttpClient(QObject* parent)
    : QNetworkAccessManager(parent)
{
}

HttpClient::~HttpClient()
{
    // Before the manager deletes its replies, so no transfer reports their end.
    qDeleteAll(findChildren<HttpResponse*>(QString(), Qt::FindDirectChildrenOnly));
}

HttpRequest HttpClient::get(const QString& url)
{
    return HttpRequest(this, QUrl(url, QUrl::TolerantMode));
}

} // namespace AeaQt
