#pragma once

#include <QDateTime>
#include <QList>
#include <QNetworkCookie>
#include <QString>
#include <QUrl>

// The browser's cookies as the cookie store reported them, and the cookie header text a page
// address would send. Session and persistent cookies alike; expired ones never match.
class QCefCookieCache final
{
public:
    // Replaces a cookie with the same name, domain and path.
    void insert(const QNetworkCookie& cookie);
    void remove(const QNetworkCookie& cookie);
    void clear();
    int size() const { return m_cookies.size(); }

    // "name=value; name2=value2" for the address, longer paths first, as a browser sends them.
    QString cookieText(const QUrl& url, const QDateTime& now = QDateTime::currentDateTimeUtc()) const;
    // The same cookies, each followed by "$Domain=" and its domain as held (".example.com" for a
    // domain cookie, the host alone for a host-only one), so a cookie file made of them sends each
    // only where the browser would.
    QString cookieTextWithDomains(
        const QUrl& url, const QDateTime& now = QDateTime::currentDateTimeUtc()) const;

    static bool domainMatches(const QString& cookieDomain, const QString& host);
    static bool pathMatches(const QString& cookiePath, const QString& requestPath);

private:
    QList<QNetworkCookie> matching(const QUrl& url, const QDateTime& now) const;

    QList<QNetworkCookie> m_cookies;
};
