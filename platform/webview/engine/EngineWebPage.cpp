/*
 * Ties one engine page to a view's client. attach() builds the widget, the bridge scripts and the
 * web channel, then forwards the page's signals to the client; until then there is no client, and
 * a requested geometry is merely stored. Bridge messages come from the page through the channel
 * and go back as script run in the page's main world. A page opened by another page starts
 * unattached, and its first navigation decides whether a client takes it or it is deleted.
 */
#include "platform/webview/engine/EngineWebPage.h"

#include "platform/webview/engine/EngineWebDownload.h"
#include "platform/webview/engine/QCefBridgeObject.h"
#include "platform/webview/engine/QCefBridgeScript.h"
#include "platform/webview/engine/QCefPage.h"

#include <QPointer>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEngineDownloadItem>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineHistory>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

QWebEngineScript bridgeScript(const QString& name, const QString& source, quint32 worldId)
{
    QWebEngineScript script;
    script.setName(name);
    script.setSourceCode(source);
    // Runs as the document is created, before the page's own scripts, so they find the bridge
    // object from their first line on.
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(worldId);
    script.setRunsOnSubFrames(false);
    return script;
}

WebPageClient::WindowType windowType(QWebEnginePage::WebWindowType type)
{
    switch (type) {
    case QWebEnginePage::WebBrowserBackgroundTab:
        return WebPageClient::BackgroundTab;
    case QWebEnginePage::WebBrowserWindow:
        return WebPageClient::Window;
    case QWebEnginePage::WebDialog:
        return WebPageClient::Dialog;
    // Covers the ordinary tab and any type not listed.
    default:
        return WebPageClient::Tab;
    }
}

} // namespace

EngineWebPage::EngineWebPage(QWebEngineProfile* profile, QObject* parent)
    : QObject(parent)
    , m_profile(profile)
    , m_page(new QCefPage(profile, this))
{
    // Until a view shows it, a new window's page keeps the size it asked for.
    connect(m_page, &QWebEnginePage::geometryChangeRequested, this, [this](const QRect& geometry) {
        if (m_client) {
            m_client->pageGeometryRequested(geometry);
        } else {
            // Handed to the opener's client with the first navigation; stays a null rectangle if
            // the page asked for no size before that.
            m_requestedGeometry = geometry;
        }
    });
}

// Deleting the page here also takes it off this object's list of children, so QObject's destructor
// does not delete it a second time.
EngineWebPage::~EngineWebPage()
{
    // The page goes before its view and the channel it talks to.
    delete m_page;
}

// Meant to be called once per page: another call would add a second view, channel and set of
// connections. The client is not owned and its pointer is not cleared here, so it must outlive
// this object.
void EngineWebPage::attach(QWidget* host, WebPageClient* client, const Settings& settings)
{
    // Stored first, because the callbacks installed below use it without a null check.
    m_client = client;
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The host owns the view, while the page stays a child of this object; showing the page in the
    // view does not change that.
    auto* view = new QWebEngineView(host);
    layout->addWidget(view);

    QWebEngineSettings* pageSettings = m_page->settings();
    pageSettings->setAttribute(
        QWebEngineSettings::JavascriptCanAccessClipboard, settings.javascriptAccessClipboard);
    pageSettings->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
    pageSettings->setAttribute(
        QWebEngineSettings::PlaybackRequiresUserGesture, settings.playbackRequiresUserGesture);
    // An invalid colour leaves the page's background as it was.
    if (settings.backgroundColor.isValid())
        m_page->setBackgroundColor(settings.backgroundColor);

    // The two scripts live in separate JavaScript worlds. The adaptor must be in the main world
    // for page scripts to see its functions; the channel client stays in the application world,
    // where they cannot reach the channel. The two meet through window messages.
    m_page->scripts().insert(bridgeScript(QStringLiteral("qcefview-adaptor"),
        QCefBridgeScript::pageAdaptor(settings.bridgeObjectName), QWebEngineScript::MainWorld));
    m_page->scripts().insert(bridgeScript(QStringLiteral("qcefview-channel"),
        QCefBridgeScript::channelClient(), QWebEngineScript::ApplicationWorld));
    auto* channel = new QWebChannel(this);
    auto* bridge = new QCefBridgeObject(this);
    // The name has to match channel.objects.bridge in the channel client's script.
    channel->registerObject(QStringLiteral("bridge"), bridge);
    // Must be the world the channel client runs in, as the channel's transport object appears just
    // there.
    m_page->setWebChannel(channel, QWebEngineScript::ApplicationWorld);
    connect(bridge, &QCefBridgeObject::sPosted, this,
        [this](const QString& message) { m_client->pageBridgeMessage(message); });

    m_page->setWindowFactory([this](QWebEnginePage::WebWindowType type) { return newWindowPage(type); });
    m_page->setConsoleSink(
        [this](const QString& message, int level) { m_client->pageConsoleMessage(message, level); });
    m_page->setNavigationFilter([this](const QUrl& url) { return m_client->pageNavigationAllowed(url); });

    view->setPage(m_page);

    connect(m_page, &QWebEnginePage::loadStarted, this, [this] { m_client->pageLoadStarted(); });
    connect(m_page, &QWebEnginePage::loadProgress, this,
        [this](int percent) { m_client->pageLoadProgress(percent); });
    connect(m_page, &QWebEnginePage::loadFinished, this, [this](bool ok) { m_client->pageLoadFinished(ok); });
    connect(m_page, &QWebEnginePage::urlChanged, this,
        [this](const QUrl& url) { m_client->pageUrlChanged(url); });
    connect(m_page, &QWebEnginePage::titleChanged, this,
        [this](const QString& title) { m_client->pageTitleChanged(title); });
    connect(m_page, &QWebEnginePage::iconUrlChanged, this,
        [this](const QUrl& url) { m_client->pageIconUrlChanged(url); });
    connect(m_page, &QWebEnginePage::linkHovered, this,
        [this](const QString& url) { m_client->pageLinkHovered(url); });
    // The request is accepted in both directions, entering and leaving, before the client hears
    // which one it is: toggleOn() is true for entering.
    connect(m_page, &QWebEnginePage::fullScreenRequested, this, [this](QWebEngineFullScreenRequest request) {
        request.accept();
        m_client->pageFullScreenRequested(request.toggleOn());
    });
    connect(m_page, &QWebEnginePage::windowCloseRequested, this, [this] { m_client->pageCloseRequested(); });
    // The profile is shared, so this signal also arrives for downloads of other pages; the slot
    // sorts them out.
    connect(m_profile, &QWebEngineProfile::downloadRequested, this, &EngineWebPage::onDownloadRequested);
}

void EngineWebPage::setPlaybackRequiresUserGesture(bool required)
{
    m_page->settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, required);
}

void EngineWebPage::load(const QUrl& url)
{
    m_page->load(url);
}

QUrl EngineWebPage::url() const
{
    return m_page->url();
}

QUrl EngineWebPage::failedUrl() const
{
    // The address recorded by the page's navigation comes first; requestedUrl() serves when none
    // has been recorded.
    return m_page->lastNavigation().isEmpty() ? m_page->requestedUrl() : m_page->lastNavigation();
}

bool EngineWebPage::canGoBack() const
{
    return m_page->history()->canGoBack();
}

bool EngineWebPage::canGoForward() const
{
    return m_page->history()->canGoForward();
}

void EngineWebPage::trigger(Action action)
{
    switch (action) {
    case Back:
        m_page->triggerAction(QWebEnginePage::Back);
        break;
    case Forward:
        m_page->triggerAction(QWebEnginePage::Forward);
        break;
    case Reload:
        m_page->triggerAction(QWebEnginePage::Reload);
        break;
    case Stop:
        m_page->triggerAction(QWebEnginePage::Stop);
        break;
    }
}

void EngineWebPage::runJavaScript(const QString& code, std::function<void(const QVariant&)> result)
{
    // An empty std::function throws when called, so without a callback the overload that reports
    // no result is used.
    if (result)
        m_page->runJavaScript(
            code, QWebEngineScript::MainWorld, [result](const QVariant& value) { result(value); });
    else
        m_page->runJavaScript(code, QWebEngineScript::MainWorld);
}

void EngineWebPage::dispatchBridgeMessage(const QString& json)
{
    // The main world is where the adaptor defined the function this script calls.
    m_page->runJavaScript(QCefBridgeScript::dispatch(json), QWebEngineScript::MainWorld);
}

// The engine wants a page at once, but the address is known only when that page first navigates.
// So a pending page is returned now, and its first-navigation filter offers it to the opener's
// client with the address, window type and requested geometry.
QWebEnginePage* EngineWebPage::newWindowPage(QWebEnginePage::WebWindowType type)
{
    // Owned by the opener for now, so a page that never navigates goes when the opener does.
    auto* pending = new EngineWebPage(m_profile, this);
    QPointer<EngineWebPage> origin(this);
    pending->m_page->setFirstNavigationFilter([origin, pending, type](const QUrl& url) {
        // Without an opener that has a client there is nobody to offer the page to. The filter
        // runs inside the page's own navigation, so deletion waits for the event loop.
        if (!origin || !origin->m_client) {
            pending->deleteLater();
            return false;
        }
        // Whoever takes the page owns it from now on; a page left behind goes, and nowhere.
        pending->setParent(nullptr);
        std::unique_ptr<WebPageBackend> offered(pending);
        // The client takes the page by moving it out of the pointer. If `offered` is null
        // afterwards, the navigation goes on in the page's new place; if it still holds the page,
        // the navigation is refused and the page deleted.
        origin->m_client->pageNewWindow(windowType(type), url, pending->m_requestedGeometry, offered);
        if (!offered)
            return true;
        // Released so that the unique_ptr does not delete the page right here, in the middle of
        // its own filter call.
        offered.release();
        pending->deleteLater();
        return false;
    });
    return pending->m_page;
}

void EngineWebPage::onDownloadRequested(QWebEngineDownloadItem* item)
{
    // A download from another page is left to the object that owns that page.
    if (item->page() != m_page)
        return;
    m_client->pageDownloadRequested(EngineWebDownload::create(item));
}
