/*
 * Turns a QCefConfig into environment variables at construction, and loads the engine and
 * configures its default profile on the first call that needs it. From then on the engine's cookie
 * callbacks keep m_cookies current, and cookie visits are answered from that cache without asking
 * the engine. A visit also files its text under the address's host, the only place
 * getUrlCookiesCache() looks, so a lookup finds nothing before a visit has run.
 */
#include "platform/webview/QCefContext.h"
#include "platform/webview/WebEngineBackend.h"
#include "platform/webview/WebEngineLoader.h"
#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <unistd.h>
#include "common/core/PrivateFiles.h"




namespace {
QCefContext* s_context = nullptr;
}

QCefContext::QCefContext(QCoreApplication* app, int argc, char** argv, const QCefConfig* config)
    : QObject(app)
    , m_config(config ? *config : QCefConfig())
{
    Q_UNUSED(argc)
    Q_UNUSED(argv)
    s_context = this;

    // Qt WebEngine reads this variable as it starts, so it has to be written before
    // prepareProfile() loads the engine. Flags already in the environment are kept, ahead of the
    // configured ones.
    const QString flags
        = chromiumFlags(m_config, QString::fromLocal8Bit(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS")));
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.toLocal8Bit());
    // Chromium refuses to run its sandbox as root; everywhere else the sandbox stays on.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

QCefContext::~QCefContext()
{
    // A context made later may have taken the pointer over, and then it must stay.
    if (s_context == this)
        s_context = nullptr;
}

// The lower-case form has to agree with the scheme name prepareProfile() hands to the profile.
void QCefContext::registerBuiltinScheme(const QString& name)
{
    // Addresses carry their scheme in lower case, whatever the page wrote.
    const QString lower = name.toLower();
    if (!lower.isEmpty())
        WebEngineLoader::registerScheme(lower);
}

QCefContext* QCefContext::instance()
{
    return s_context;
}

QString QCefContext::chromiumFlags(const QCefConfig& config, const QString& existingFlags)
{
    QStringList parts = existingFlags.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const auto& sw : config.commandLineSwitches()) {
        const QString flag = sw.second.isEmpty() ? QStringLiteral("--") + sw.first
                                                 : QStringLiteral("--%1=%2").arg(sw.first, sw.second);
        // Only an identical flag is skipped: with "--a=1" already there, a configured a=1 adds
        // nothing, but a=2 is appended as well.
        if (!parts.contains(flag))
            parts << flag;
    }
    // A log level above the browser's highest severity switches its logging off.
    if (config.logLevel() > 3)
        parts << QStringLiteral("--disable-logging");
    if (config.remoteDebuggingPort() > 0)
        parts << QStringLiteral("--remote-debugging-port=%1").arg(config.remoteDebuggingPort());
    return parts.join(QLatin1Char(' '));
}

bool QCefContext::prepareProfile()
{
    if (m_profileConfigured)
        return hasProfile();
    // Set before the load is tried, so a failed load is not repeated: later calls return
    // hasProfile(), which is false while no engine is loaded.
    m_profileConfigured = true;
    WebEngineBackend* engine = WebEngineLoader::backend();
    if (!engine)
        return false;
    WebEngineBackend::ProfileSettings settings;
    settings.userAgent = m_config.userAgent();
    if (!m_config.cachePath().isEmpty()) {
        // Cookies and the browsing state live here: only their owner reads them.
        PrivateFiles::ensureFolder(m_config.cachePath());
        settings.cachePath = m_config.cachePath();
    }
    settings.builtinScheme = m_config.builtinSchemeName().toLower();
    // The engine's cookie store outlives this object.
    QPointer<QCefContext> self(this);
    settings.cookieAdded = [self](const QNetworkCookie& cookie) {
        if (self)
            self->m_cookies.insert(cookie);
    };
    settings.cookieRemoved = [self](const QNetworkCookie& cookie) {
        if (self)
            self->m_cookies.remove(cookie);
    };
    engine->configureProfile(settings);
    return true;
}

bool QCefContext::hasProfile() const
{
    // The engine is loaded once or never, so a configured profile exists exactly while it is.
    return m_profileConfigured && WebEngineLoader::isLoaded();
}

void QCefContext::clearCacheAndCookies()
{
    if (prepareProfile())
        WebEngineLoader::backend()->clearCacheAndCookies();
}

void QCefContext::loadCookieStore()
{
    // Only the first call gets past this, whichever thread it comes from; the flag is not reset.
    if (m_cookieStoreAsked.exchange(true))
        return;
    // Queued, so m_profileConfigured is read and the engine started on this object's thread, not
    // the caller's.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A web view made the profile already, and its first load starts the store.
            if (m_profileConfigured)
                return;
            if (prepareProfile())
                WebEngineLoader::backend()->startCookieStore();
        },
        Qt::QueuedConnection);
}

void QCefContext::VisitUrlCookies(const QString& url)
{
    const QUrl address(url);
    const QString text = m_cookies.cookieText(address);
    // An address without a host still gets its signal, but leaves nothing for getUrlCookiesCache()
    // to find.
    if (!address.host().isEmpty())
        m_visitedCookies.insert(address.host().toLower(), text);
    // The text is fixed now, so a cookie changing before the signal does not alter the answer. The
    // zero timer lets the caller return first, and naming this object as its context drops the
    // answer if the object is gone by then.
    QTimer::singleShot(0, this, [this, url, text] { emit sGetUrlCookiesComplete(url, text); });
}

void QCefContext::VisitAllCookies()
{
    QTimer::singleShot(0, this, [this] { emit sGetAllCookiesComplete(); });
}

QString QCefContext::getUrlCookiesCache(const QString& domain) const
{
    QString host = domain.toLower();
    while (host.startsWith(QLatin1Char('.')))
        host.remove(0, 1);
    const auto exact = m_visitedCookies.constFind(host);
    if (exact != m_visitedCookies.constEnd())
        return exact.value();
    for (auto it = m_visitedCookies.constBegin(); it != m_visitedCookies.constEnd(); ++it) {
        if (QCefCookieCache::domainMatches(QLatin1Char('.') + host, it.key()))
            return it.value();
    }
    return QString();
}
