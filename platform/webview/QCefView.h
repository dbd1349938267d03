#pragma once

#include "platform/webview/QCefDownloadItem.h"
#include "platform/webview/QCefQuery.h"
#include "platform/webview/QCefSetting.h"

#include <QHash>
#include <QRect>
#include <QRegion>
#include <QSharedPointer>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QWidget>

#include <memory>

class QCefViewPageClient;
class QWindow;
class WebDownloadBackend;
class WebPageBackend;

// An embedded web page with the embedding API the programs were written against, over Qt
// WebEngine, which the first view loads from the engine library beside the program. Pages reach the program
// through the bridge object (window.CefViewClient by default): invokeMethod and CefViewQuery work from the
// first script of the page on, calls made before the channel is up are queued. Only the main frame gets the
// bridge. Downloads go through the download hooks and the save dialog of QCefDownloadItem; new windows and
// popups through the two request hooks. The engine has no frame objects: every report names the main frame.
class QCefView : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(QCefView)

public:
    enum CefWindowOpenDisposition
    {
        CefWindowOpenDispositionUnknown,
        CefWindowOpenDispositionCurrentTab,
        CefWindowOpenDispositionSingletonTab,
        CefWindowOpenDispositionNewForegroundTab,
        CefWindowOpenDispositionNewBackgroundTab,
        CefWindowOpenDispositionNewPopup,
        CefWindowOpenDispositionNewWindow,
        CefWindowOpenDispositionSaveToDisk,
        CefWindowOpenDispositionOffTheRecord,
        CefWindowOpenDispositionIgnoreAction
    };
    Q_ENUM(CefWindowOpenDisposition)

    static const QString MainFrameID;
    // Object name of the top-level windows the view opens for popups.
    static const QString PopupWindowName;

    QCefView(const QString& url, const QCefSetting* setting, QWidget* parent = nullptr,
        Qt::WindowFlags flags = Qt::WindowFlags());
    ~QCefView() override;

    // False where the engine cannot run (no OpenGL context to share, as on the offscreen platform).
    // Loads nothing.
    static bool isBrowserAvailable();

    int browserId() const { return m_browserId; }
    // Whether the view has a page: false where the engine library could not be loaded, and then
    // every call does nothing.
    bool hasPage() const { return m_page != nullptr; }
    // The address the main frame shows now.
    QUrl pageUrl() const;

    void navigateToUrl(const QString& url);
    // Whether media may start without the user acting in the page (on for our own preview page,
    // whose playback the user starts in native controls); off by default, as in a browser.
    void setPlaybackWithoutUserGesture(bool allowed);
    bool browserCanGoBack() const;
    bool browserCanGoForward() const;
    void browserGoBack();
    void browserGoForward();
    bool browserIsLoading() const { return m_loading; }
    void browserReload();
    void browserStopLoad();

    // Only the main frame can run scripts; any other frame id is refused. The address is unused.
    bool executeJavascript(const QString& frameId, const QString& code, const QString& url);
    // The result comes back through reportJavascriptResult with the context.
    bool executeJavascriptWithResult(
        const QString& frameId, const QString& code, const QString& url, const QString& context);
    // Calls the page's listeners of the event (CefViewClient.addEventListener) with the arguments.
    bool triggerEvent(
        const QString& name, const QVariantList& arguments, const QString& frameId = MainFrameID);
    bool responseQCefQuery(const QCefQuery& query);

signals:
    void nativeBrowserCreated(QWindow* window);
    void loadingStateChanged(int browserId, bool isLoading, bool isAbleToGoBack, bool isAbleToGoForward);
    void loadStart(int browserId, const QString& frameId, bool isMainFrame, int transitionType);
    void loadEnd(int browserId, const QString& frameId, bool isMainFrame, int httpStatusCode);
    void loadError(int browserId, const QString& frameId, bool isMainFrame, int errorCode,
        const QString& errorMsg, const QString& failedUrl);
    // The engine has no draggable regions; declared for the embedding API, never emitted.
    void draggableRegionChanged(const QRegion& draggableRegion, const QRegion& nonDraggableRegion);
    void addressChanged(const QString& frameId, const QString& url);
    void titleChanged(const QString& title);
    void faviconURLChanged(const QStringList& urls);
    void fullscreenModeChanged(bool fullscreen);
    void statusMessage(const QString& message);
    void consoleMessage(const QString& message, int level);
    void loadingProgressChanged(double progress);
    void cefUrlRequest(int browserId, const QString& frameId, const QString& url);
    void cefQueryRequest(int browserId, const QString& frameId, const QCefQuery& query);
    void invokeMethod(
        int browserId, const QString& frameId, const QString& method, const QVariantList& arguments);
    void reportJavascriptResult(
        int browserId, const QString& frameId, const QString& context, const QVariant& result);

protected:
    // A page asked for a new tab or window. A returned view is sent to the address; null opens
    // nothing (the owner may open the address itself).
    virtual QCefView* onNewBrowserRequest(const QString& sourceFrameId, const QString& url,
        const QString& name, CefWindowOpenDisposition targetDisposition, QRect& rect, QCefSetting& settings);
    // A page asked for a popup. True: handled here, nothing opens. False: the view opens the popup
    // in a top-level window of its own named PopupWindowName.
    virtual bool onNewPopupRequest(const QString& frameId, const QString& targetUrl, QString& targetFrameName,
        CefWindowOpenDisposition targetDisposition, QRect& rect, QCefSetting& settings,
        bool& disableJavascriptAccess);
    // A download must be started here (QCefDownloadItem::start) or it is cancelled.
    virtual void onNewDownloadItem(
        const QSharedPointer<QCefDownloadItem>& item, const QString& suggestedName);
    virtual void onUpdateDownloadItem(const QSharedPointer<QCefDownloadItem>& item);
    // The page called window.close(). False lets a popup window of the view close itself.
    virtual bool onCloseRequestFromWeb();

    void showEvent(QShowEvent* event) override;

private:
    friend class QCefViewPageClient;

    // A popup window that takes over the page the engine already made for it.
    QCefView(std::unique_ptr<WebPageBackend> adoptedPage, const QCefSetting& setting);

    void attachPage(std::unique_ptr<WebPageBackend> page);
    void onLoadStarted();
    void onLoadFinished(bool ok);
    void onNewWindow(
        int type, const QUrl& url, const QRect& requested, std::unique_ptr<WebPageBackend>& page);
    void onBridgeMessage(const QString& message);
    void onDownloadRequested(const std::shared_ptr<WebDownloadBackend>& download);
    void emitLoadingState();
    // The page, when the frame named is its main frame (empty names it too); else null.
    WebPageBackend* pageForFrame(const QString& frameId) const;
    bool runInPage(const QString& frameId, const QString& script);
    bool dispatchToPage(const QString& frameId, const QString& json);

    QCefSetting m_setting;
    bool m_playbackWithoutGesture = false;
    int m_browserId;
    std::unique_ptr<QCefViewPageClient> m_client;
    std::unique_ptr<WebPageBackend> m_page;
    QHash<quint32, QSharedPointer<QCefDownloadItem>> m_downloads;
    bool m_loading = false;
    bool m_nativeReported = false;
    bool m_firstLoadRequested = false;
    bool m_firstLoadStarted = false;
    QString m_deferredUrl;
};
