/*
 * Turns the reports of an engine page into Qt signals and overridable hooks, and the owner's calls
 * into commands on that page. Both constructors end up in attachPage, which gives the page its
 * host widget and a client object; the client passes reports back to the view. Events and queries
 * cross between program and page as JSON objects marked by a "kind" field. Two first-load flags
 * with one deferred address, and a table of running downloads, are the state that later calls
 * depend on. Without a page, navigation does nothing and script calls return false.
 */
#include "platform/webview/QCefView.h"

#include "platform/webview/QCefContext.h"
#include "platform/webview/WebEngineBackend.h"
#include "platform/webview/WebEngineLoader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QOpenGLContext>
#include <QPointer>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

const QString QCefView::MainFrameID = QStringLiteral("main");
const QString QCefView::PopupWindowName = QStringLiteral("CefBrowserWindow");

namespace {

// Both constructors draw from this counter, so popups and ordinary views never share an id. It has
// no lock, which suits widgets, as they live on the GUI thread.
int s_nextBrowserId = 1;

// Console levels as the embedding API numbers them (info, warning, error).
int consoleLevel(int engineLevel)
{
    // The engine's 0, 1 and 2 become 2, 3 and 4; a level not listed here is reported as 2, info.
    switch (engineLevel) {
    case 1:
        return 3;
    case 2:
        return 4;
    default:
        return 2;
    }
}

QString bridgeObjectName()
{
    const QCefContext* context = QCefContext::instance();
    const QString name = context ? context->config().bridgeObjectName() : QString();
    return name.isEmpty() ? QStringLiteral("CefViewClient") : name;
}

QString builtinSchemeName()
{
    // An empty result turns the scheme filter in pageNavigationAllowed off.
    const QCefContext* context = QCefContext::instance();
    return context ? context->config().builtinSchemeName() : QString();
}

QString compactJson(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// A page from the engine, in the context's configured profile; null without the engine library.
std::unique_ptr<WebPageBackend> newPage()
{
    QCefContext* context = QCefContext::instance();
    // The profile has to be ready before a page is made in it. A context that fails to prepare it
    // yields no page, while having no context at all skips this step and still asks the engine.
    if (context && !context->prepareProfile())
        return nullptr;
    WebEngineBackend* engine = WebEngineLoader::backend();
    return engine ? engine->newPage() : nullptr;
}

} // namespace

// What the view's page reports, turned into the view's signals and hooks.
class QCefViewPageClient final : public WebPageClient
{
public:
    explicit QCefViewPageClient(QCefView* view)
        : m_view(view)
    {
    }

    void pageLoadStarted() override { m_view->onLoadStarted(); }
    // Percent becomes a fraction: 45 is emitted as 0.45.
    void pageLoadProgress(int percent) override { emit m_view->loadingProgressChanged(percent / 100.0); }
    void pageLoadFinished(bool ok) override { m_view->onLoadFinished(ok); }
    void pageUrlChanged(const QUrl& url) override
    {
        emit m_view->addressChanged(QCefView::MainFrameID, url.toString());
    }
    void pageTitleChanged(const QString& title) override
    {
        // An embedded view leaves the title of its surrounding window alone; the signal goes out
        // either way.
        if (m_view->isWindow())
            m_view->setWindowTitle(title);
        emit m_view->titleChanged(title);
    }
    void pageIconUrlChanged(const QUrl& url) override
    {
        // No icon gives an empty list rather than a list holding one empty string, so receivers
        // can test isEmpty().
        emit m_view->faviconURLChanged(url.isEmpty() ? QStringList() : QStringList { url.toString() });
    }
    void pageLinkHovered(const QString& url) override { emit m_view->statusMessage(url); }
    void pageFullScreenRequested(bool on) override { emit m_view->fullscreenModeChanged(on); }
    void pageCloseRequested() override
    {
        // The hook is asked first, and true from it keeps the view open. An embedded view stays
        // open whatever the hook answers.
        if (!m_view->onCloseRequestFromWeb() && m_view->isWindow())
            m_view->close();
    }
    void pageGeometryRequested(const QRect& geometry) override
    {
        // Only the size is taken, not the position; an embedded view keeps the size its parent
        // gives it.
        if (m_view->isWindow() && geometry.isValid())
            m_view->resize(geometry.size());
    }
    void pageConsoleMessage(const QString& message, int level) override
    {
        emit m_view->consoleMessage(message, consoleLevel(level));
    }
    bool pageNavigationAllowed(const QUrl& url) override
    {
        const QString scheme = builtinSchemeName();
        // The empty check matters: an address without a scheme would otherwise equal an unset one
        // and be refused. With "app" configured, an app: address is refused here and emitted as
        // cefUrlRequest instead, while an https: address loads as usual.
        if (scheme.isEmpty() || url.scheme().compare(scheme, Qt::CaseInsensitive) != 0)
            return true;
        emit m_view->cefUrlRequest(m_view->m_browserId, QCefView::MainFrameID, url.toString());
        return false;
    }
    void pageBridgeMessage(const QString& message) override { m_view->onBridgeMessage(message); }
    void pageNewWindow(WindowType type, const QUrl& url, const QRect& requestedGeometry,
        std::unique_ptr<WebPageBackend>& page) override
    {
        m_view->onNewWindow(type, url, requestedGeometry, page);
    }
    void pageDownloadRequested(const std::shared_ptr<WebDownloadBackend>& download) override
    {
        m_view->onDownloadRequested(download);
    }

private:
    // Not owned: the view owns this client and so outlives it.
    QCefView* m_view;
};

// A null setting means the defaults, and a given one is copied, so the caller need not keep it.
// The client is made in the initializer list because attachPage hands it to the page.
QCefView::QCefView(const QString& url, const QCefSetting* setting, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_setting(setting ? *setting : QCefSetting())
    , m_browserId(s_nextBrowserId++)
    , m_client(std::make_unique<QCefViewPageClient>(this))
{
    // Registration lets these types travel through queued signal connections; repeating it for
    // further views does no harm.
    qRegisterMetaType<CefWindowOpenDisposition>();
    qRegisterMetaType<QCefQuery>();
    attachPage(newPage());
    if (!url.isEmpty())
        navigateToUrl(url);
}

// No load is requested here, since the adopted page is already bound for its address.
QCefView::QCefView(std::unique_ptr<WebPageBackend> adoptedPage, const QCefSetting& setting)
    : QWidget(nullptr, Qt::Window)
    , m_setting(setting)
    , m_browserId(s_nextBrowserId++)
    , m_client(std::make_unique<QCefViewPageClient>(this))
{
    setObjectName(PopupWindowName);
    // onNewWindow keeps no pointer to the popup it shows, so closing the window has to delete it.
    setAttribute(Qt::WA_DeleteOnClose);
    attachPage(std::move(adoptedPage));
}

// Left to the implicit order, members declared after m_page, such as the download table, would be
// destroyed first, and a report sent during teardown could reach them.
QCefView::~QCefView()
{
    // The page goes before its view and the channel it talks to.
    m_page.reset();
}

bool QCefView::isBrowserAvailable()
{
    // Drawn in software, pages need no OpenGL: the engine's own attempt at a shared context may
    // have failed where there is none.
    const QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    // A shared context decides only when pages are drawn through OpenGL; with no context, or with
    // software drawing, the display check answers instead.
    if (shared && !WebEngineLoader::drawsWithoutOpenGl())
        return shared->isValid();
    return WebEngineLoader::displayCanShowPages();
}

void QCefView::attachPage(std::unique_ptr<WebPageBackend> page)
{
    m_page = std::move(page);
    if (!m_page)
        return;
    // Read once, when the page is attached; of these, only the playback rule can be changed later
    // through the view.
    WebPageBackend::Settings settings;
    settings.bridgeObjectName = bridgeObjectName();
    settings.javascriptAccessClipboard = m_setting.javascriptAccessClipboard();
    settings.playbackRequiresUserGesture = !m_playbackWithoutGesture;
    settings.backgroundColor = m_setting.backgroundColor();
    m_page->attach(this, m_client.get(), settings);
}

QUrl QCefView::pageUrl() const
{
    return m_page ? m_page->url() : QUrl();
}

void QCefView::setPlaybackWithoutUserGesture(bool allowed)
{
    m_playbackWithoutGesture = allowed;
    // The engine's setting is the inverse: allowed means that no gesture is required.
    if (m_page)
        m_page->setPlaybackRequiresUserGesture(!allowed);
}

void QCefView::navigateToUrl(const QString& url)
{
    if (!m_page)
        return;
    // A second load asked for before the engine started the first is lost by the engine; it is
    // kept and sent once the first has started.
    if (m_firstLoadRequested && !m_firstLoadStarted) {
        // Only the latest address is kept: if A is pending and B, then C are asked for, C replaces
        // B and B is never loaded.
        m_deferredUrl = url;
        return;
    }
    m_firstLoadRequested = true;
    // fromUserInput also accepts what a person would type, such as a bare host name, which gets
    // the http scheme.
    m_page->load(QUrl::fromUserInput(url));
}

bool QCefView::browserCanGoBack() const
{
    return m_page && m_page->canGoBack();
}

bool QCefView::browserCanGoForward() const
{
    return m_page && m_page->canGoForward();
}

void QCefView::browserGoBack()
{
    if (m_page)
        m_page->trigger(WebPageBackend::Back);
}

void QCefView::browserGoForward()
{
    if (m_page)
        m_page->trigger(WebPageBackend::Forward);
}

void QCefView::browserReload()
{
    if (m_page)
        m_page->trigger(WebPageBackend::Reload);
}

void QCefView::browserStopLoad()
{
    if (m_page)
        m_page->trigger(WebPageBackend::Stop);
}

WebPageBackend* QCefView::pageForFrame(const QString& frameId) const
{
    // Null stands for a foreign frame and for a missing page alike, so one check in the callers
    // covers both.
    return frameId.isEmpty() || frameId == MainFrameID ? m_page.get() : nullptr;
}

bool QCefView::runInPage(const QString& frameId, const QString& script)
{
    WebPageBackend* page = pageForFrame(frameId);
    if (!page)
        return false;
    // With no result function, the true returned below says the script was handed over, not that
    // it succeeded.
    page->runJavaScript(script, nullptr);
    return true;
}

bool QCefView::dispatchToPage(const QString& frameId, const QString& json)
{
    WebPageBackend* page = pageForFrame(frameId);
    if (!page)
        return false;
    page->dispatchBridgeMessage(json);
    return true;
}

bool QCefView::executeJavascript(const QString& frameId, const QString& code, const QString& url)
{
    Q_UNUSED(url)
    return runInPage(frameId, code);
}

bool QCefView::executeJavascriptWithResult(
    const QString& frameId, const QString& code, const QString& url, const QString& context)
{
    Q_UNUSED(url)
    WebPageBackend* page = pageForFrame(frameId);
    if (!page)
        return false;
    // The result may arrive after the view is gone; the guarded pointer is then null and the
    // result is dropped. The context goes back unchanged, so the caller can match answers to
    // calls.
    QPointer<QCefView> self(this);
    page->runJavaScript(code, [self, frameId, context](const QVariant& result) {
        if (self)
            emit self->reportJavascriptResult(self->m_browserId, frameId, context, result);
    });
    return true;
}

bool QCefView::triggerEvent(const QString& name, const QVariantList& arguments, const QString& frameId)
{
    // For example, the event "ready" with the argument 1 is sent as
    // {"args":[1],"kind":"event","name":"ready"}.
    const QJsonObject message { { QStringLiteral("kind"), QStringLiteral("event") },
        { QStringLiteral("name"), name },
        { QStringLiteral("args"), QJsonArray::fromVariantList(arguments) } };
    return dispatchToPage(frameId, compactJson(message));
}

bool QCefView::responseQCefQuery(const QCefQuery& query)
{
    // The id must be the one that came with cefQueryRequest. It travels as a double, exact for
    // whole numbers up to 2^53.
    const QJsonObject message { { QStringLiteral("kind"), QStringLiteral("queryResult") },
        { QStringLiteral("id"), double(query.id()) }, { QStringLiteral("success"), query.result() },
        { QStringLiteral("response"), query.response() }, { QStringLiteral("error"), query.error() } };
    return dispatchToPage(MainFrameID, compactJson(message));
}

void QCefView::onBridgeMessage(const QString& message)
{
    // Text that is not a JSON object parses to an empty one, so the kind is empty and the message
    // is dropped without a signal.
    const QJsonObject object = QJsonDocument::fromJson(message.toUtf8()).object();
    const QString kind = object.value(QStringLiteral("kind")).toString();
    if (kind == QLatin1String("invoke")) {
        emit invokeMethod(m_browserId, MainFrameID, object.value(QStringLiteral("method")).toString(),
            object.value(QStringLiteral("args")).toArray().toVariantList());
    } else if (kind == QLatin1String("query")) {
        // The query lives only for this emit; a receiver that answers later must keep a copy for
        // responseQCefQuery.
        const QCefQuery query(object.value(QStringLiteral("request")).toString(),
            qint64(object.value(QStringLiteral("id")).toDouble()));
        emit cefQueryRequest(m_browserId, MainFrameID, query);
    }
}

void QCefView::onLoadStarted()
{
    if (!m_firstLoadStarted) {
        // Set before the deferred address is replayed, or navigateToUrl would defer it again.
        m_firstLoadStarted = true;
        if (!m_deferredUrl.isEmpty()) {
            QPointer<QCefView> self(this);
            const QString url = m_deferredUrl;
            m_deferredUrl.clear();
            // The zero timer runs the load from the event loop, after the engine's own start
            // report has returned, not from inside it.
            QTimer::singleShot(0, this, [self, url] {
                if (self)
                    self->navigateToUrl(url);
            });
        }
    }
    // Changed before the signals go out, so a slot that asks browserIsLoading() gets the new
    // state.
    m_loading = true;
    emit loadStart(m_browserId, MainFrameID, true, 0);
    emitLoadingState();
}

void QCefView::onLoadFinished(bool ok)
{
    m_loading = false;
    if (!ok) {
        // The engine reports only success or failure, so code and text are fixed. A failed load
        // emits loadError, then loadEnd, then loadingStateChanged.
        emit loadError(m_browserId, MainFrameID, true, -2, QStringLiteral("net::ERR_FAILED"),
            m_page->failedUrl().toString());
    }
    // 200 and 0 stand for success and failure; they are not read from the server's answer.
    emit loadEnd(m_browserId, MainFrameID, true, ok ? 200 : 0);
    emitLoadingState();
}

void QCefView::emitLoadingState()
{
    emit loadingStateChanged(m_browserId, m_loading, browserCanGoBack(), browserCanGoForward());
}

void QCefView::onNewWindow(
    int type, const QUrl& url, const QRect& requested, std::unique_ptr<WebPageBackend>& page)
{
    // Copies, so that a hook can change size and settings for the popup without touching this
    // view's own.
    QRect rect = requested;
    QCefSetting settings = m_setting;
    if (type == WebPageClient::Dialog) {
        QString frameName;
        bool disableJavascriptAccess = false;
        if (onNewPopupRequest(MainFrameID, url.toString(), frameName, CefWindowOpenDispositionNewPopup, rect,
                settings, disableJavascriptAccess))
            return;
        // Moving the page out of the reference is what keeps it; when the hook above returns true,
        // it stays there and is dropped.
        auto* popup = new QCefView(std::move(page), settings);
        popup->resize(rect.isValid() ? rect.size() : QSize(800, 600));
        popup->show();
        return;
    }

    CefWindowOpenDisposition disposition = CefWindowOpenDispositionNewForegroundTab;
    if (type == WebPageClient::BackgroundTab)
        disposition = CefWindowOpenDispositionNewBackgroundTab;
    else if (type == WebPageClient::Window)
        disposition = CefWindowOpenDispositionNewWindow;
    // The engine's new page is not taken in this branch: the returned view loads the address in
    // its own page.
    if (QCefView* target
        = onNewBrowserRequest(MainFrameID, url.toString(), QString(), disposition, rect, settings))
        target->navigateToUrl(url.toString());
}

void QCefView::onDownloadRequested(const std::shared_ptr<WebDownloadBackend>& download)
{
    const quint32 id = download->id();
    // A download already tracked keeps its item and handler, and the hook does not run for it
    // again.
    if (m_downloads.contains(id))
        return;
    const auto shared = QSharedPointer<QCefDownloadItem>::create(download, window());
    // Stored before the hook runs, because start() inside the hook may cause updates that look the
    // item up here.
    m_downloads.insert(id, shared);
    QPointer<QCefView> self(this);
    // Captures the id, not the item: the item holds the download and the download holds this
    // handler, so capturing the item would keep both alive in a cycle.
    download->setUpdateHandler([self, id] {
        if (!self)
            return;
        const auto it = self->m_downloads.constFind(id);
        if (it == self->m_downloads.constEnd())
            return;
        // This copy keeps the item alive when the table drops it below. Ended downloads leave the
        // table before the hook runs, so a further update finds nothing and is ignored.
        const QSharedPointer<QCefDownloadItem> current = it.value();
        if (current->isComplete() || current->isCanceled())
            self->m_downloads.remove(id);
        self->onUpdateDownloadItem(current);
    });
    onNewDownloadItem(shared, shared->suggestedFileName());
    // Still Requested means the hook did not start it. The decision has to be made before the hook
    // returns; starting the item later is too late.
    if (download->state() == WebDownloadBackend::Requested)
        download->cancel();
}

QCefView* QCefView::onNewBrowserRequest(const QString& sourceFrameId, const QString& url, const QString& name,
    CefWindowOpenDisposition targetDisposition, QRect& rect, QCefSetting& settings)
{
    Q_UNUSED(sourceFrameId)
    Q_UNUSED(url)
    Q_UNUSED(name)
    Q_UNUSED(targetDisposition)
    Q_UNUSED(rect)
    Q_UNUSED(settings)
    return nullptr;
}

bool QCefView::onNewPopupRequest(const QString& frameId, const QString& targetUrl, QString& targetFrameName,
    CefWindowOpenDisposition targetDisposition, QRect& rect, QCefSetting& settings,
    bool& disableJavascriptAccess)
{
    Q_UNUSED(frameId)
    Q_UNUSED(targetUrl)
    Q_UNUSED(targetFrameName)
    Q_UNUSED(targetDisposition)
    Q_UNUSED(rect)
    Q_UNUSED(settings)
    Q_UNUSED(disableJavascriptAccess)
    return false;
}

// This default starts nothing, so without an override downloads are cancelled.
void QCefView::onNewDownloadItem(const QSharedPointer<QCefDownloadItem>& item, const QString& suggestedName)
{
    Q_UNUSED(item)
    Q_UNUSED(suggestedName)
}

void QCefView::onUpdateDownloadItem(const QSharedPointer<QCefDownloadItem>& item)
{
    Q_UNUSED(item)
}

bool QCefView::onCloseRequestFromWeb()
{
    return false;
}

void QCefView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // An embedded view may have no native window of its own, so the top-level one is reported. The
    // flag is set only once a handle exists, letting a later show try again, and before the emit,
    // so that a slot causing another show gets no second signal.
    if (!m_nativeReported) {
        if (QWindow* handle = window()->windowHandle()) {
            m_nativeReported = true;
            emit nativeBrowserCreated(handle);
        }
    }
}
