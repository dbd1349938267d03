/*
 * Keeps a flat list of cookies and picks from it those that belong to an address. Both text
 * methods go through matching(), which filters by expiry, secure flag, domain and path and then
 * sorts, so they differ only in how they write the result. There is no lock, so changes and reads
 * must not overlap across threads.
 */
#include "platform/webview/QCefCookieCache.h"

#include <algorithm>

namespace {

// The value is not compared, so a changed cookie replaces its older self. The leading dot does
// count: ".example.com" and "example.com" are held side by side.
bool sameCookie(const QNetworkCookie& a, const QNetworkCookie& b)
{
    return a.name() == b.name() && a.domain().compare(b.domain(), Qt::CaseInsensitive) == 0
        && a.path() == b.path();
}

} // namespace

void QCefCookieCache::insert(const QNetworkCookie& cookie)
{
    remove(cookie);
    m_cookies.append(cookie);
}

void QCefCookieCache::remove(const QNetworkCookie& cookie)
{
    m_cookies.erase(std::remove_if(m_cookies.begin(), m_cookies.end(),
                        [&cookie](const QNetworkCookie& held) { return sameCookie(held, cookie); }),
        m_cookies.end());
}

void QCefCookieCache::clear()
{
    m_cookies.clear();
}

bool QCefCookieCache::domainMatches(const QString& cookieDomain, const QString& host)
{
    if (cookieDomain.isEmpty() || host.isEmpty())
        return false;
    const QString lowerHost = host.toLower();
    QString domain = cookieDomain.toLower();
    // A leading dot means "this domain and its subdomains"; without it the host must match.
    if (domain.startsWith(QLatin1Char('.'))) {
        domain.remove(0, 1);
        return lowerHost == domain || lowerHost.endsWith(QLatin1Char('.') + domain);
    }
    return lowerHost == domain;
}

bool QCefCookieCache::pathMatches(const QString& cookiePath, const QString& requestPath)
{
    const QString path = requestPath.isEmpty() ? QStringLiteral("/") : requestPath;
    if (cookiePath.isEmpty() || cookiePath == path)
        return true;
    if (!path.startsWith(cookiePath))
        return false;
    // The path is longer than the cookie's here, since equal ones returned above, so at() stays in
    // range. "/foo" matches "/foo/bar" but not "/foobar".
    return cookiePath.endsWith(QLatin1Char('/')) || path.at(cookiePath.size()) == QLatin1Char('/');
}

QList<QNetworkCookie> QCefCookieCache::matching(const QUrl& url, const QDateTime& now) const
{
    QList<QNetworkCookie> matching;
    const bool secure = url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("wss");
    for (const QNetworkCookie& cookie : m_cookies) {
        // A cookie expiring exactly at `now` is already out.
        if (!cookie.isSessionCookie() && cookie.expirationDate().isValid() && cookie.expirationDate() <= now)
            continue;
        if (cookie.isSecure() && !secure)
            continue;
        if (!domainMatches(cookie.domain(), url.host()) || !pathMatches(cookie.path(), url.path()))
            continue;
        matching.append(cookie);
    }
    // Stable, so cookies with paths of equal length keep the order they were inserted in.
    std::stable_sort(matching.begin(), matching.end(),
        [](const QNetworkCookie& a, const QNetworkCookie& b) { return a.path().size() > b.path().size(); });
    return matching;
}

QString QCefCookieCache::cookieText(const QUrl& url, const QDateTime& now) const
{
    QStringList parts;
    for (const QNetworkCookie& cookie : matching(url, now))
        parts << QString::fromUtf8(cookie.name() + '=' + cookie.value());
    return parts.join(QStringLiteral("; "));
}

QString QCefCookieCache::cookieTextWithDomains(const QUrl& url, const QDateTime& now) const
{
    QStringList parts;
    for (const QNetworkCookie& cookie : matching(url, now))
        parts << QString::fromUtf8(cookie.name() + '=' + cookie.value())
              << QStringLiteral("$Domain=") + cookie.domain().toLower();
    return parts.join(QStringLiteral("; "));
}
