#pragma once

#include "platform/webview/QCefConfig.h"
#include "platform/webview/QCefCookieCache.h"

#include <QHash>
#include <QObject>
#include <atomic>

class QCoreApplication;

// The process-wide browser context. Chromium switches are passed on at once; the default profile is
// configured when the first web view asks for it, so a program that never shows a page never starts
// the browser engine.
class QCefContext final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(QCefContext)

public:
    QCefContext(QCoreApplication* app, int argc, char** argv, const QCefConfig* config);
    ~QCefContext() override;

    static QCefContext* instance();

    // Makes links of the configured built-in scheme reach the views' navigation filter instead of
    // the desktop's protocol handlers. Must run before the first web view or cookie visit; the
    // engine takes it when it is loaded.
    static void registerBuiltinScheme(const QString& name);

    const QCefConfig& config() const { return m_config; }
    // Loads the engine and configures its default profile once (user agent, cache folder, cookie
    // watch); false where the engine library cannot be loaded. Web views call it before their page.
    bool prepareProfile();

    // The text for QTWEBENGINE_CHROMIUM_FLAGS built from the configured switches.
    static QString chromiumFlags(const QCefConfig& config, const QString& existingFlags);

    // Whether the default profile has been made (by a web view, or for the cookies).
    bool hasProfile() const;
    // Asks for the profile and its cookie store, which fills the cookie cache, to be started on
    // this object's thread where no web view has done it; callable from any thread. This starts
    // the browser engine. Until the store has loaded, the cache holds what it has reported.
    void loadCookieStore();

    // Cookies, from a cache the profile's cookie store keeps current. The answers arrive later,
    // as sGetUrlCookiesComplete and sGetAllCookiesComplete.
    void VisitUrlCookies(const QString& url);
    void VisitAllCookies();
    // The cookie text the last visit of an address on that domain gathered; empty when none did.
    QString getUrlCookiesCache(const QString& domain) const;
    const QCefCookieCache& cookieCache() const { return m_cookies; }

    // Clears the browser's HTTP cache and all its cookies; the files go in the background. This
    // starts the browser engine.
    void clearCacheAndCookies();

signals:
    void sGetUrlCookiesComplete(const QString& url, const QString& cookies);
    void sGetAllCookiesComplete();

private:
    QCefConfig m_config;
    // Asked for the profile; it is made from the engine library, which may be missing.
    bool m_profileConfigured = false;
    std::atomic<bool> m_cookieStoreAsked { false };
    QCefCookieCache m_cookies;
    // Cookie text by the host of the visited address.
    QHash<QString, QString> m_visitedCookies;
};
