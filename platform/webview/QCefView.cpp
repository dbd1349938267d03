#include "QCefView.h"

#include "QCefBridgeObject.h"
#include "QCefBridgeScript.h"
#include "QCefContext.h"
#include "QCefPage.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QOpenGLContext>
#include <QPointer>
#include <QShowEvent>
#include <QTimer>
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
#include <QWindow>

#include <memory>

const QString QCefView::MainFrameID = QStringLiteral("main");
const QString QCefView::PopupWindowName = QStringLiteral("CefBrowserWindow");

namespace {

int s_nextBrowserId = 1;

// Console levels as the embedding API numbers them (info, warning, error).
int consoleLevel(int engineLevel)
{
    switch (engineLevel) {
    case QWebEnginePage::WarningMessageLevel:
        return 3;
    case QWebEnginePage::ErrorMessageLevel:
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
    const QCefContext* context = QCefContext::instance();
    return context ? context->config().builtinSchemeName() : QString();
}

QWebEngineScript bridgeScript(const QString& name, const QString& source, quint32 worldId)
{
    QWebEngineScript script;
    script.setName(name);
    script.setSourceCode(source);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(worldId);
    script.setRunsOnSubFrames(false);
    return script;
}

QString compactJson(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

QCefView::QCefView(const QString& url, const QCefSetting* setting, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_setting(setting ? *setting : QCefSetting())
    , m_browserId(s_nextBrowserId++)
{
    qRegisterMetaType<CefWindowOpenDisposition>();
    qRegisterMetaType<QCefQuery>();
    attachPage(new QCefPage(profile(), this));
    if (!url.isEmpty())
        navigateToUrl(url);
}

QCefView::QCefView(QCefPage* adoptedPage, const QCefSetting& setting)
    : QWidget(nullptr, Qt::Window)
    , m_setting(setting)
    , m_browserId(s_nextBrowserId++)
{
    setObjectName(PopupWindowName);
    setAttribute(Qt::WA_DeleteOnClose);
    adoptedPage->setParent(this);
    attachPage(adoptedPage);
}

QCefView::~QCefView()
{
    // The page goes before its view and the channel it talks to.
    delete m_page;
    m_page = nullptr;
}

bool QCefView::isBrowserAvailable()
{
    if (const QOpenGLContext* shared = QOpenGLContext::globalShareContext())
        return shared->isValid();
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

QWebEngineProfile* QCefView::profile() const
{
    QCefContext* context = QCefContext::instance();
    return context ? context->profile() : QWebEngineProfile::defaultProfile();
}

void QCefView::attachPage(QCefPage* page)
{
    m_page = page;
    if (!m_view) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        m_view = new QWebEngineView(this);
        layout->addWidget(m_view);
    }

    QWebEngineSettings* settings = page->settings();
    settings->setAttribute(
        QWebEngineSettings::JavascriptCanAccessClipboard, m_setting.javascriptAccessClipboard());
    settings->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
    settings->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, !m_playbackWithoutGesture);
    if (m_setting.backgroundColor().isValid())
        page->setBackgroundColor(m_setting.backgroundColor());

    page->scripts().insert(bridgeScript(QStringLiteral("qcefview-adaptor"),
        QCefBridgeScript::pageAdaptor(bridgeObjectName()), QWebEngineScript::MainWorld));
    page->scripts().insert(bridgeScript(QStringLiteral("qcefview-channel"), QCefBridgeScript::channelClient(),
        QWebEngineScript::ApplicationWorld));
    m_channel = new QWebChannel(this);
    m_bridge = new QCefBridgeObject(this);
    m_channel->registerObject(QStringLiteral("bridge"), m_bridge);
    page->setWebChannel(m_channel, QWebEngineScript::ApplicationWorld);
    connect(m_bridge, &QCefBridgeObject::sPosted, this, &QCefView::onBridgeMessage);

    page->setWindowFactory([this](QWebEnginePage::WebWindowType type) { return newWindowPage(type); });
    page->setConsoleSink(
        [this](const QString& message, int level) { emit consoleMessage(message, consoleLevel(level)); });
    const QString scheme = builtinSchemeName();
    if (!scheme.isEmpty()) {
        page->setNavigationFilter([this, scheme](const QUrl& url) {
            if (url.scheme().compare(scheme, Qt::CaseInsensitive) != 0)
                return true;
            emit cefUrlRequest(m_browserId, MainFrameID, url.toString());
            return false;
        });
    }

    m_view->setPage(page);

    connect(page, &QWebEnginePage::loadStarted, this, [this] {
        if (!m_firstLoadStarted) {
            m_firstLoadStarted = true;
            if (!m_deferredUrl.isEmpty()) {
                QPointer<QCefView> self(this);
                const QString url = m_deferredUrl;
                m_deferredUrl.clear();
                QTimer::singleShot(0, this, [self, url] {
                    if (self)
                        self->navigateToUrl(url);
                });
            }
        }
        m_loading = true;
        emit loadStart(m_browserId, MainFrameID, true, 0);
        emitLoadingState();
    });
    connect(page, &QWebEnginePage::loadProgress, this,
        [this](int percent) { emit loadingProgressChanged(percent / 100.0); });
    connect(page, &QWebEnginePage::loadFinished, this, &QCefView::onLoadFinished);
    connect(page, &QWebEnginePage::urlChanged, this,
        [this](const QUrl& url) { emit addressChanged(MainFrameID, url.toString()); });
    connect(page, &QWebEnginePage::titleChanged, this, [this](const QString& title) {
        if (isWindow())
            setWindowTitle(title);
        emit titleChanged(title);
    });
    connect(page, &QWebEnginePage::iconUrlChanged, this, [this](const QUrl& url) {
        emit faviconURLChanged(url.isEmpty() ? QStringList() : QStringList { url.toString() });
    });
    connect(page, &QWebEnginePage::linkHovered, this, &QCefView::statusMessage);
    connect(page, &QWebEnginePage::fullScreenRequested, this, [this](QWebEngineFullScreenRequest request) {
        request.accept();
        emit fullscreenModeChanged(request.toggleOn());
    });
    connect(page, &QWebEnginePage::windowCloseRequested, this, [this] {
        if (!onCloseRequestFromWeb() && isWindow())
            close();
    });
    connect(page, &QWebEnginePage::geometryChangeRequested, this, [this](const QRect& geometry) {
        if (isWindow() && geometry.isValid())
            resize(geometry.size());
    });
    connect(page->profile(), &QWebEngineProfile::downloadRequested, this, &QCefView::onDownloadRequested,
        Qt::UniqueConnection);
}

QUrl QCefView::pageUrl() const
{
    return m_page ? m_page->url() : QUrl();
}

QWebEnginePage* QCefView::page() const
{
    return m_page;
}

void QCefView::setPlaybackWithoutUserGesture(bool allowed)
{
    m_playbackWithoutGesture = allowed;
    if (m_page)
        m_page->settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, !allowed);
}

void QCefView::navigateToUrl(const QString& url)
{
    // A second load asked for before the engine started the first is lost by the engine; it is
    // kept and sent once the first has started.
    if (m_firstLoadRequested && !m_firstLoadStarted) {
        m_deferredUrl = url;
        return;
    }
    m_firstLoadRequested = true;
    m_page->load(QUrl::fromUserInput(url));
}

bool QCefView::browserCanGoBack() const
{
    return m_page->history()->canGoBack();
}

bool QCefView::browserCanGoForward() const
{
    return m_page->history()->canGoForward();
}

void QCefView::browserGoBack()
{
    m_page->triggerAction(QWebEnginePage::Back);
}

void QCefView::browserGoForward()
{
    m_page->triggerAction(QWebEnginePage::Forward);
}

void QCefView::browserReload()
{
    m_page->triggerAction(QWebEnginePage::Reload);
}

void QCefView::browserStopLoad()
{
    m_page->triggerAction(QWebEnginePage::Stop);
}

bool QCefView::runInPage(const QString& frameId, const QString& script)
{
    if (!frameId.isEmpty() && frameId != MainFrameID)
        return false;
    m_page->runJavaScript(script, QWebEngineScript::MainWorld);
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
    if (!frameId.isEmpty() && frameId != MainFrameID)
        return false;
    QPointer<QCefView> self(this);
    m_page->runJavaScript(
        code, QWebEngineScript::MainWorld, [self, frameId, context](const QVariant& result) {
            if (self)
                emit self->reportJavascriptResult(self->m_browserId, frameId, context, result);
        });
    return true;
}

bool QCefView::triggerEvent(const QString& name, const QVariantList& arguments, const QString& frameId)
{
    const QJsonObject message { { QStringLiteral("kind"), QStringLiteral("event") },
        { QStringLiteral("name"), name },
        { QStringLiteral("args"), QJsonArray::fromVariantList(arguments) } };
    return runInPage(frameId, QCefBridgeScript::dispatch(compactJson(message)));
}

bool QCefView::responseQCefQuery(const QCefQuery& query)
{
    const QJsonObject message { { QStringLiteral("kind"), QStringLiteral("queryResult") },
        { QStringLiteral("id"), double(query.id()) }, { QStringLiteral("success"), query.result() },
        { QStringLiteral("response"), query.response() }, { QStringLiteral("error"), query.error() } };
    return runInPage(MainFrameID, QCefBridgeScript::dispatch(compactJson(message)));
}

void QCefView::onBridgeMessage(const QString& message)
{
    const QJsonObject object = QJsonDocument::fromJson(message.toUtf8()).object();
    const QString kind = object.value(QStringLiteral("kind")).toString();
    if (kind == QLatin1String("invoke")) {
        emit invokeMethod(m_browserId, MainFrameID, object.value(QStringLiteral("method")).toString(),
            object.value(QStringLiteral("args")).toArray().toVariantList());
    } else if (kind == QLatin1String("query")) {
        const QCefQuery query(object.value(QStringLiteral("request")).toString(),
            qint64(object.value(QStringLiteral("id")).toDouble()));
        emit cefQueryRequest(m_browserId, MainFrameID, query);
    }
}

void QCefView::onLoadFinished(bool ok)
{
    m_loading = false;
    if (!ok) {
        const QUrl failed
            = m_page->lastNavigation().isEmpty() ? m_page->requestedUrl() : m_page->lastNavigation();
        emit loadError(
            m_browserId, MainFrameID, true, -2, QStringLiteral("net::ERR_FAILED"), failed.toString());
    }
    emit loadEnd(m_browserId, MainFrameID, true, ok ? 200 : 0);
    emitLoadingState();
}

void QCefView::emitLoadingState()
{
    emit loadingStateChanged(m_browserId, m_loading, browserCanGoBack(), browserCanGoForward());
}

QWebEnginePage* QCefView::newWindowPage(QWebEnginePage::WebWindowType type)
{
    auto* pending = new QCefPage(profile(), this);
    auto requested = std::make_shared<QRect>();
    connect(pending, &QWebEnginePage::geometryChangeRequested, this,
        [requested](const QRect& geometry) { *requested = geometry; });
    QPointer<QCefView> self(this);
    pending->setFirstNavigationFilter([self, pending, type, requested](const QUrl& url) {
        if (!self) {
            pending->deleteLater();
            return false;
        }
        if (requested->isValid())
            pending->setProperty("qcefRequestedGeometry", *requested);
        return self->resolveNewWindow(pending, type, url);
    });
    return pending;
}

bool QCefView::resolveNewWindow(QCefPage* pending, QWebEnginePage::WebWindowType type, const QUrl& url)
{
    QRect rect = pending->property("qcefRequestedGeometry").toRect();
    QCefSetting settings = m_setting;
    if (type == QWebEnginePage::WebDialog) {
        QString frameName;
        bool disableJavascriptAccess = false;
        if (onNewPopupRequest(MainFrameID, url.toString(), frameName, CefWindowOpenDispositionNewPopup, rect,
                settings, disableJavascriptAccess)) {
            pending->deleteLater();
            return false;
        }
        disconnect(pending, nullptr, this, nullptr);
        auto* popup = new QCefView(pending, settings);
        popup->resize(rect.isValid() ? rect.size() : QSize(800, 600));
        popup->show();
        return true;
    }

    CefWindowOpenDisposition disposition = CefWindowOpenDispositionNewForegroundTab;
    if (type == QWebEnginePage::WebBrowserBackgroundTab)
        disposition = CefWindowOpenDispositionNewBackgroundTab;
    else if (type == QWebEnginePage::WebBrowserWindow)
        disposition = CefWindowOpenDispositionNewWindow;
    if (QCefView* target
        = onNewBrowserRequest(MainFrameID, url.toString(), QString(), disposition, rect, settings))
        target->navigateToUrl(url.toString());
    pending->deleteLater();
    return false;
}

void QCefView::onDownloadRequested(QWebEngineDownloadItem* item)
{
    if (!m_page || item->page() != m_page || m_downloads.contains(item))
        return;
    const auto shared = QSharedPointer<QCefDownloadItem>::create(item, window());
    m_downloads.insert(item, shared);
    const auto update = [this, item] {
        const auto it = m_downloads.constFind(item);
        if (it == m_downloads.constEnd())
            return;
        const QSharedPointer<QCefDownloadItem> current = it.value();
        if (item->isFinished())
            m_downloads.remove(item);
        onUpdateDownloadItem(current);
    };
    connect(item, &QWebEngineDownloadItem::downloadProgress, this, update);
    connect(item, &QWebEngineDownloadItem::stateChanged, this, update);
    onNewDownloadItem(shared, shared->suggestedFileName());
    if (item->state() == QWebEngineDownloadItem::DownloadRequested)
        item->cancel();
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
    if (!m_nativeReported) {
        if (QWindow* handle = window()->windowHandle()) {
            m_nativeReported = true;
            emit nativeBrowserCreated(handle);
        }
    }
}
