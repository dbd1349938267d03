#pragma once

#include <QColor>
#include <QNetworkCookie>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>

class QWidget;

// The seam between the web views and the browser engine. The views, the context and the
// download items are engine-free; what needs the engine sits behind these interfaces in
// libHarluneCef.so, a library beside the program that WebEngineLoader loads on first need. Only
// Qt's own types cross it, so neither side needs a symbol of the other.

// One download a page started, on the engine's side.
class WebDownloadBackend
{
public:
    enum State
    {
        Requested,
        InProgress,
        Completed,
        Cancelled,
        Interrupted
    };

    virtual ~WebDownloadBackend() = default;

    // False once the engine has dropped the download; every other answer is then empty.
    virtual bool isAlive() const = 0;
    virtual quint32 id() const = 0;
    virtual QUrl url() const = 0;
    virtual QString fileName() const = 0;
    virtual QString directory() const = 0;
    virtual QString mimeType() const = 0;
    virtual State state() const = 0;
    virtual qint64 totalBytes() const = 0;
    virtual qint64 receivedBytes() const = 0;
    // Accepts the download into the folder under the name.
    virtual void accept(const QString& directory, const QString& fileName) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void cancel() = 0;
    // Told on every progress or state change.
    virtual void setUpdateHandler(std::function<void()> handler) = 0;
};

class WebPageBackend;

// What one page reports to the view that shows it.
class WebPageClient
{
public:
    enum WindowType
    {
        Tab,
        BackgroundTab,
        Window,
        Dialog
    };

    virtual ~WebPageClient() = default;

    virtual void pageLoadStarted() = 0;
    virtual void pageLoadProgress(int percent) = 0;
    virtual void pageLoadFinished(bool ok) = 0;
    virtual void pageUrlChanged(const QUrl& url) = 0;
    virtual void pageTitleChanged(const QString& title) = 0;
    virtual void pageIconUrlChanged(const QUrl& url) = 0;
    virtual void pageLinkHovered(const QString& url) = 0;
    virtual void pageFullScreenRequested(bool on) = 0;
    virtual void pageCloseRequested() = 0;
    virtual void pageGeometryRequested(const QRect& geometry) = 0;
    // Levels as the engine numbers them: 0 info, 1 warning, 2 error.
    virtual void pageConsoleMessage(const QString& message, int level) = 0;
    // Asked about every main-frame navigation; false refuses it.
    virtual bool pageNavigationAllowed(const QUrl& url) = 0;
    // One call the page made on the bridge object, as the adaptor's JSON text.
    virtual void pageBridgeMessage(const QString& message) = 0;
    // The page asked for a new window, which is about to go to the address. The client takes the
    // new page out of the pointer to show it; a page left there is dropped and goes nowhere.
    virtual void pageNewWindow(WindowType type, const QUrl& url, const QRect& requestedGeometry,
        std::unique_ptr<WebPageBackend>& page)
        = 0;
    virtual void pageDownloadRequested(const std::shared_ptr<WebDownloadBackend>& download) = 0;
};

// The engine's side of one view: the page and the widget that draws it.
class WebPageBackend
{
public:
    enum Action
    {
        Back,
        Forward,
        Reload,
        Stop
    };

    struct Settings
    {
        QString bridgeObjectName;
        bool javascriptAccessClipboard = false;
        bool playbackRequiresUserGesture = true;
        // Invalid keeps the engine's white background.
        QColor backgroundColor;
    };

    // Goes before the widget it draws in.
    virtual ~WebPageBackend() = default;

    // Puts the page's widget into the host, filling it, and reports to the client from now on.
    virtual void attach(QWidget* host, WebPageClient* client, const Settings& settings) = 0;
    virtual void setPlaybackRequiresUserGesture(bool required) = 0;
    virtual void load(const QUrl& url) = 0;
    virtual QUrl url() const = 0;
    // The address a failed load was going to.
    virtual QUrl failedUrl() const = 0;
    virtual bool canGoBack() const = 0;
    virtual bool canGoForward() const = 0;
    virtual void trigger(Action action) = 0;
    // Runs the script in the page's main world; the result goes to the function where one is given.
    virtual void runJavaScript(const QString& code, std::function<void(const QVariant&)> result) = 0;
    // Hands one JSON message to the page's bridge adaptor.
    virtual void dispatchBridgeMessage(const QString& json) = 0;
};

// The engine's process-wide side: the default profile, its cookies and cache.
class WebEngineBackend
{
public:
    struct ProfileSettings
    {
        QString userAgent;
        QString cachePath;
        // Addresses of this scheme are refused by the profile (a view's filter takes them first).
        QString builtinScheme;
        std::function<void(const QNetworkCookie&)> cookieAdded;
        std::function<void(const QNetworkCookie&)> cookieRemoved;
    };

    virtual ~WebEngineBackend() = default;

    // Registers schemes with the engine; it takes them only before the first profile is made.
    virtual void registerSchemes(const QStringList& names) = 0;
    // Configures the default profile once; later calls do nothing. This starts the engine.
    virtual void configureProfile(const ProfileSettings& settings) = 0;
    // Makes the cookie store report what it holds: the store works only after a first
    // navigation of the profile, which a blank page makes.
    virtual void startCookieStore() = 0;
    virtual std::unique_ptr<WebPageBackend> newPage() = 0;
    // Clears the profile's HTTP cache and all its cookies; the files go in the background.
    virtual void clearCacheAndCookies() = 0;
};

// The one function the library exports, with C linkage: the process-wide backend, made on the
// first call, which also readies the engine to share the OpenGL context of the windows.
using WebEngineBackendFunction = WebEngineBackend* (*)();
#define HARLUNE_WEB_ENGINE_SYMBOL "harluneWebEngineBackend"
