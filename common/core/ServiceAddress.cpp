/*
 * Judges a URL by its scheme and host text alone, without resolving names.
 */
#include "common/core/ServiceAddress.h"

#include <QHostAddress>

namespace ServiceAddress {

bool isLoopbackHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    // A host name that is no literal address gives a null QHostAddress, hence not loopback.
    return !address.isNull() && address.isLoopback();
}

bool isTrusted(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && isLoopbackHost(url.host());
}

} // namespace ServiceAddress
