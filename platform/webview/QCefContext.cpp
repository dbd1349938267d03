#include "QCefContext.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>
#include <QUrl>
#include <QWebEngineCookieStore>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

#include <unistd.h>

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

    const QString flags =
        chromiumFlags(m_config, QString::fromLocal8Bit(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS")));
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.toLocal8Bit());
    // Chromium refuses to run its sandbox as root; everywhere else the sandbox stays on.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

QCefContext::~QCefContext()
{
    if (s_context == this)
        s_context = nullptr;
}

void QCefContext::registerBuiltinScheme(const QString& name)
{
    // Addresses carry their scheme in lower case, whatever the page wrote.
    const QByteArray lower = name.toLower().toLatin1();
    if (lower.isEmpty() || QWebEngineUrlScheme::schemeByName(lower).name() == lower)
        return;
    QWebEngineUrlScheme scheme(lower);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    // No flags: pages of any origin may navigate to it, and nothing is ever loaded from it.
    QWebEngineUrlScheme::registerScheme(scheme);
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

QWebEngineProfile* QCefContext::profile()
{
    QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
    if (!m_profileConfigured) {
        m_profileConfigured = true;
        if (!m_config.userAgent().isEmpty())
            profile->setHttpUserAgent(m_config.userAgent());
        if (!m_config.cachePath().isEmpty()) {
            QDir().mkpath(m_config.cachePath());
            profile->setCachePath(m_config.cachePath());
            profile->setPersistentStoragePath(m_config.cachePath() + QStringLiteral("/Storage"));
        }
        watchCookies(profile);
        installBuiltinSchemeHandler(profile);
    }
    return profile;
}

namespace {

// The built-in scheme's addresses are messages to the program, never pages: a view's navigation
// filter takes them first, and anything that still asks for one is refused.
class RefusingSchemeHandler final : public QWebEngineUrlSchemeHandler
{
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob* job) override { job->fail(QWebEngineUrlRequestJob::RequestDenied); }
};

} // namespace

void QCefContext::installBuiltinSchemeHandler(QWebEngineProfile* profile)
{
    const QByteArray scheme = m_config.builtinSchemeName().toLower().toLatin1();
    // Only a scheme registered before the application started can have a handler.
    if (scheme.isEmpty() || QWebEngineUrlScheme::schemeByName(scheme).name() != scheme)
        return;
    profile->installUrlSchemeHandler(scheme, new RefusingSchemeHandler(this));
}

void QCefContext::loadCookieStore()
{
    if (m_cookieStoreAsked.exchange(true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A web view made the profile already, and its first load starts the store.
            if (m_profileConfigured)
                return;
            // The store reports nothing before the profile's first navigation: a blank page
            // makes it, and goes once it has loaded.
            auto* page = new QWebEnginePage(profile(), this);
            connect(page, &QWebEnginePage::loadFinished, page, &QObject::deleteLater);
            page->load(QUrl(QStringLiteral("about:blank")));
        },
        Qt::QueuedConnection);
}

void QCefContext::watchCookies(QWebEngineProfile* profile)
{
    QWebEngineCookieStore* store = profile->cookieStore();
    connect(store, &QWebEngineCookieStore::cookieAdded, this,
        [this](const QNetworkCookie& cookie) { m_cookies.insert(cookie); });
    connect(store, &QWebEngineCookieStore::cookieRemoved, this,
        [this](const QNetworkCookie& cookie) { m_cookies.remove(cookie); });
    store->loadAllCookies();
}

void QCefContext::VisitUrlCookies(const QString& url)
{
    const QUrl address(url);
    const QString text = m_cookies.cookieText(address);
    if (!address.host().isEmpty())
        m_visitedCookies.insert(address.host().toLower(), text);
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
