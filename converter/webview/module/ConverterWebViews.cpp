// The engine's side of the converter's web pages: CefViewWidget behind EmbeddedWebView, and the
// browser context the converter's pages run in, set up when the first page is made.
#include "common/browser/CefViewWidget.h"
#include "converter/webview/EmbeddedWebView.h"
#include "platform/webview/QCefConfig.h"
#include "platform/webview/QCefContext.h"
#include "platform/webview/QCefSetting.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStandardPaths>

namespace {

const char BuiltinScheme[] = "CefView";

// These settings apply to the one browser context, and so to the pages of all converter windows
// together; what differs from page to page goes through Options and QCefSetting instead.
QCefConfig browserConfig()
{
    QCefConfig config;
    config.setUserAgent(QStringLiteral("Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like "
                                       "Gecko) Chrome/127.0.0.0 Safari/537.36"));
    config.setLogLevel(99);
    config.setBridgeObjectName(QStringLiteral("CefViewClient"));
    config.setBuiltinSchemeName(QString::fromLatin1(BuiltinScheme));
    config.setWindowlessRenderingEnabled(true);
    config.setSandboxDisabled(true);
    config.addCommandLineSwitch(QStringLiteral("use-mock-keychain"));
    config.addCommandLineSwitch(QStringLiteral("allow-file-access-from-files"));
    // Chromium then aims to share a single renderer process between the pages instead of starting
    // one for each.
    config.addCommandLineSwitchWithValue(QStringLiteral("renderer-process-limit"), QStringLiteral("1"));
    config.addCommandLineSwitch(QStringLiteral("enable-begin-frame-scheduling"));
    config.addCommandLineSwitch(QStringLiteral("disable-pinch"));
    config.setCachePath(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                        + QStringLiteral("/Cache"));
    config.addCommandLineSwitchWithValue(QStringLiteral("autoplay-policy"),
                                         QStringLiteral("no-user-gesture-required"));
    return config;
}

// Does its work on the first call and returns at once on later ones. The flag has no lock, so
// pages must be made on one thread, which widgets require to be the GUI thread anyway.
void startBrowser()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    // A host that made its own context (tests) keeps it.
    if (QCefContext::instance())
        return;
    // The scheme is registered before the context is built, because CEF takes custom schemes while
    // it starts up. The same constant goes into the configuration, so the two names cannot drift
    // apart.
    QCefContext::registerBuiltinScheme(QString::fromLatin1(BuiltinScheme));
    const QCefConfig config = browserConfig();
    new QCefContext(QCoreApplication::instance(), 0, nullptr, &config);
}

// Ties its own life to the view: the parent widget owns m_view, and this object deletes itself
// when the view is destroyed. Callers therefore get rid of a page by deleting the widget or its
// parent, not this object, which the view would otherwise delete a second time.
class ConverterWebView final : public EmbeddedWebView
{
public:
    ConverterWebView(const Options& options, QWidget* parent)
    {
        QCefSetting setting;
        setting.setWindowlessFrameRate(options.frameRate);
        m_view = new CefViewWidget(options.url, &setting, options.pageType, parent);
        if (options.playbackWithoutGesture)
            m_view->setPlaybackWithoutUserGesture(true);
        // An empty std::function must not be connected, since calling it throws. The connection
        // holds its own copy of the callback, so the Options need not outlive the constructor, and
        // with m_view as the context it ends with the view.
        if (options.loadFinished)
            QObject::connect(m_view, &CefViewWidget::sPageReached, m_view, options.loadFinished);
        if (options.webCall)
            QObject::connect(m_view, &CefViewWidget::sWebCall, m_view, options.webCall);
        QObject::connect(m_view, &QObject::destroyed, m_view, [this] { delete this; });
    }

    QWidget* widget() const override { return m_view; }
    void runJavascript(const QString& script) override { m_view->runJavascript(script); }
    void navigateTo(const QString& url) override { m_view->navigateToUrl(url); }
    QUrl pageUrl() const override { return m_view->pageUrl(); }

private:
    CefViewWidget* m_view;
};

} // namespace

// The name must equal HARLUNE_CREATE_WEB_VIEW_SYMBOL, and the parameters must match
// CreateEmbeddedWebViewFunction: the caller looks the function up by name and casts the address,
// so the compiler reports no mismatch. C linkage keeps the name unmangled.
extern "C" Q_DECL_EXPORT EmbeddedWebView* harluneCreateEmbeddedWebView(
    const EmbeddedWebView::Options& options, QWidget* parent)
{
    startBrowser();
    // Asked after startBrowser(), which is what sets the browser up. The null travels back through
    // EmbeddedWebView::create() to its caller.
    if (!CefViewWidget::isBrowserAvailable())
        return nullptr;
    return new ConverterWebView(options, parent);
}
