/*
 * Decides whether a message from a web page may open an address in the system browser.
 * outsideBrowserUrl checks the JSON, the key, the caller's origin and the target in turn, and the
 * first failure ends in an empty URL.
 */
#include "converter/mainwindow/ProductWebCall.h"

#include "common/core/JsonText.h"

#include <QJsonObject>

namespace ProductWebCall {

namespace {

bool isWeb(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty()
        && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

int effectivePort(const QUrl& url)
{
    // An https address without a port gives 443, so it matches the same host written with :443.
    return url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
}

} // namespace

bool sameOrigin(const QUrl& a, const QUrl& b)
{
    return isWeb(a) && isWeb(b) && a.scheme() == b.scheme()
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && effectivePort(a) == effectivePort(b);
}

QUrl outsideBrowserUrl(const QString& data, const QUrl& callerPage, const QUrl& productPage)
{
    QJsonObject call;
    if (parseJsonObject(data, call) != 0)
        return QUrl();
    if (call.value(QStringLiteral("key")).toString() != QLatin1String("open-outside-browser"))
        return QUrl();
    if (!sameOrigin(callerPage, productPage))
        return QUrl();
    const QUrl parsed(call.value(QStringLiteral("value")).toString(), QUrl::TolerantMode);
    return isWeb(parsed) ? parsed : QUrl();
}

} // namespace ProductWebCall
