#include "platform/webview/engine/EngineWebBackend.h"

#include "platform/webview/engine/EngineWebPage.h"

#include <QCoreApplication>
#include <QWebEngineCookieStore>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

namespace QtWebEngineCore {
// The engine's own start-up step for the shared OpenGL context; exported by the engine and run by
// it only when it is loaded before the application object exists.
Q_DECL_IMPORT void initialize();
} // namespace QtWebEngineCore

namespace {

// The built-in scheme's addresses are messages to the program, never pages: a view's navigation
// filter takes them first, and anything that still asks for one is refused.
class RefusingSchemeHandler final : public QWebEngineUrlSchemeHandler
{
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob* job) override
    {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
    }
};

} // namespace

EngineWebBackend::EngineWebBackend(QObject* parent)
    : QObject(parent)
{
}

void EngineWebBackend::registerSchemes(const QStringList& names)
{
    for (const QString& name : names) {
        const QByteArray lower = name.toLower().toLatin1();
        if (lower.isEmpty() || QWebEngineUrlScheme::schemeByName(lower).name() == lower)
            continue;
        QWebEngineUrlScheme scheme(lower);
        scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
        // No flags: pages of any origin may navigate to it, and nothing is ever loaded from it.
        QWebEngineUrlScheme::registerScheme(scheme);
    }
}

void EngineWebBackend::configureProfile(const ProfileSettings& settings)
{
    if (m_profileConfigured)
        return;
    m_profileConfigured = true;
    QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
    if (!settings.userAgent.isEmpty())
        profile->setHttpUserAgent(settings.userAgent);
    if (!settings.cachePath.isEmpty()) {
        profile->setCachePath(settings.cachePath);
        profile->setPersistentStoragePath(settings.cachePath + QStringLiteral("/Storage"));
    }
    QWebEngineCookieStore* store = profile->cookieStore();
    if (settings.cookieAdded)
        connect(store, &QWebEngineCookieStore::cookieAdded, this, settings.cookieAdded);
    if (settings.cookieRemoved)
        connect(store, &QWebEngineCookieStore::cookieRemoved, this, settings.cookieRemoved);
    store->loadAllCookies();
    // Only a scheme registered before the engine started can have a handler.
    const QByteArray scheme = settings.builtinScheme.toLatin1();
    if (!scheme.isEmpty() && QWebEngineUrlScheme::schemeByName(scheme).name() == scheme)
        profile->installUrlSchemeHandler(scheme, new RefusingSchemeHandler(this));
}

void EngineWebBackend::startCookieStore()
{
    // The store reports nothing before the profile's first navigation: a blank page makes it,
    // and goes once it has loaded.
    auto* page = new QWebEnginePage(QWebEngineProfile::defaultProfile(), this);
    connect(page, &QWebEnginePage::loadFinished, page, &QObject::deleteLater);
    page->load(QUrl(QStringLiteral("about:blank")));
}

std::unique_ptr<WebPageBackend> EngineWebBackend::newPage()
{
    return std::make_unique<EngineWebPage>(QWebEngineProfile::defaultProfile());
}

void EngineWebBackend::clearCacheAndCookies()
{
    QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
    profile->clearHttpCache();
    profile->cookieStore()->deleteAllCookies();
}

extern "C" Q_DECL_EXPORT WebEngineBackend* harluneWebEngineBackend()
{
    static EngineWebBackend* backend = [] {
        QtWebEngineCore::initialize();
        return new EngineWebBackend(QCoreApplication::instance());
    }();
    return backend;
}
