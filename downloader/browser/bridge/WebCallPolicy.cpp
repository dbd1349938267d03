/*
 * Decides from a page's address alone whether the page may call native code. The constructor fixes
 * the web base and the local folders, and the checks only read them. Tabs need the base's origin
 * and a path under it, while app views need the origin or a local page. A base that is invalid,
 * has no host or is not http(s) matches no address.
 */
#include "downloader/browser/bridge/WebCallPolicy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

int effectivePort(const QUrl& url)
{
    if (url.port() != -1)
        return url.port();
    if (url.scheme() == QLatin1String("https"))
        return 443;
    if (url.scheme() == QLatin1String("http"))
        return 80;
    return -1;
}

} // namespace

WebCallPolicy::WebCallPolicy(const QString& webBase, const QStringList& localFolders)
    : m_base(QUrl(webBase, QUrl::StrictMode))
{
    for (const QString& folder : localFolders) {
        // The slash added to the cleaned path makes the prefix test in isLocalPage() end at a
        // folder boundary: "/x/web/" does not match "/x/website/a.html".
        const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
        if (!clean.isEmpty())
            m_localFolders << clean + QLatin1Char('/');
    }
}

WebCallPolicy WebCallPolicy::current(const QString& webBase)
{
    const QString dir = QCoreApplication::applicationDirPath();
    return WebCallPolicy(webBase, {dir + QStringLiteral("/player"), dir + QStringLiteral("/web")});
}

bool WebCallPolicy::sameOrigin(const QUrl& address) const
{
    if (!m_base.isValid() || m_base.host().isEmpty() || !address.isValid())
        return false;
    const QString scheme = m_base.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    return address.scheme().toLower() == scheme && address.host().toLower() == m_base.host().toLower()
        && effectivePort(address) == effectivePort(m_base);
}

bool WebCallPolicy::isLocalPage(const QUrl& address) const
{
    if (!address.isLocalFile())
        return false;
    // Cleaned before the comparison, so "/x/web/../other/a.html" is tested as "/x/other/a.html"
    // and is refused.
    const QString path = QDir::cleanPath(address.toLocalFile());
    for (const QString& folder : m_localFolders) {
        if (path.startsWith(folder))
            return true;
    }
    return false;
}

bool WebCallPolicy::allowsTab(const QUrl& address) const
{
    if (!sameOrigin(address))
        return false;
    // The base path as a folder: "/app" must not admit "/application".
    QString basePath = m_base.path(QUrl::FullyDecoded);
    if (basePath.isEmpty() || basePath == QLatin1String("/"))
        return true;
    if (!basePath.endsWith(QLatin1Char('/')))
        basePath += QLatin1Char('/');
    // Also cleaned of ".." first. The closing slash lets the base folder itself pass: "/app"
    // becomes "/app/".
    QString path = QDir::cleanPath(address.path(QUrl::FullyDecoded));
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path.startsWith(basePath);
}

bool WebCallPolicy::allowsAppView(const QUrl& address) const
{
    return sameOrigin(address) || isLocalPage(address);
}

QString WebCallPolicy::loggable(const QUrl& address)
{
    return address.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}
