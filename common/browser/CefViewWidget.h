#pragma once

#include "platform/webview/QCefView.h"

#include <QIcon>
#include <QPointer>
#include <QRegion>
#include <QSizeF>
#include <QUrl>
#include <QWindow>

class QNetworkAccessManager;

// The web view of both programs: one per embedded page. It keeps the page kind, the view id, the
// last address and title and whether the page has loaded; it re-emits the library's reports as
// its own simpler signals, fetches the favicon, centres popup windows over itself and hands
// downloads to the DownloadManager. Every call page script makes on the bridge object leaves the
// view as sWebCall.
class CefViewWidget final : public QCefView
{
    Q_OBJECT
    Q_DISABLE_COPY(CefViewWidget)

public:
    CefViewWidget(const QString& url, const QCefSetting* setting, int pageType, QWidget* parent = nullptr);
    ~CefViewWidget() override;

    // Runs the script in the main frame; the result is not looked at.
    void runJavascript(const QString& script);

    int pageType() const { return m_pageType; }
    void setPageType(int pageType) { m_pageType = pageType; }
    int viewId() const { return m_viewId; }
    void setViewId(int viewId) { m_viewId = viewId; }
    QString currentUrl() const { return m_currentUrl; }
    QString currentTitle() const { return m_currentTitle; }
    bool isLoaded() const { return m_loaded; }
    QWindow* nativeWindow() const { return m_nativeWindow; }

signals:
    void sLoadFinished(bool ok);
    // Whether the main frame's last load reached its page; false when it could not be loaded
    // (the engine then shows its own error page).
    void sPageReached(bool reached);
    void sLoadProgress(int progress);
    void sLoadStarted();
    void sIconChanged(QIcon icon);
    void sTitleChanged(QString title);
    void sUrlChanged(QUrl url);
    void sWindowCloseRequested();
    void sContentsSizeChanged(QSizeF size);
    void sNewBrowser(QString sourceFrameId, QString url, QString name,
        QCefView::CefWindowOpenDisposition targetDisposition, QRect& rect, QCefSetting& settings);
    void sGetUrlCookiesComplete(QString url, QString Cookies);
    void sWebCall(QString data, int viewid, int pageid);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

    QCefView* onNewBrowserRequest(const QString& sourceFrameId, const QString& url, const QString& name,
        CefWindowOpenDisposition targetDisposition, QRect& rect, QCefSetting& settings) override;
    bool onNewPopupRequest(const QString& frameId, const QString& targetUrl, QString& targetFrameName,
        CefWindowOpenDisposition targetDisposition, QRect& rect, QCefSetting& settings,
        bool& disableJavascriptAccess) override;
    void onNewDownloadItem(
        const QSharedPointer<QCefDownloadItem>& item, const QString& suggestedName) override;
    void onUpdateDownloadItem(const QSharedPointer<QCefDownloadItem>& item) override;
    bool onCloseRequestFromWeb() override;

private slots:
    void onNativeBrowserWindowCreated(QWindow* window);
    void onLoadingStateChanged(int browserId, bool isLoading, bool isAbleToGoBack, bool isAbleToGoForward);
    void onLoadStart(int browserId, const QString& frameId, bool isMainFrame, int transitionType);
    void onLoadEnd(int browserId, const QString& frameId, bool isMainFrame, int httpStatusCode);
    void onLoadError(int browserId, const QString& frameId, bool isMainFrame, int errorCode,
        const QString& errorMsg, const QString& failedUrl);
    void onDraggableRegionChanged(const QRegion& draggableRegion, const QRegion& nonDraggableRegion);
    void onAddressChanged(const QString& frameId, const QString& url);
    void onTitleChanged(const QString& title);
    void onFaviconURLChanged(const QStringList& urls);
    void onFullscreenModeChanged(bool fullscreen);
    void onStatusMessage(const QString& message);
    void onConsoleMessage(const QString& message, int level);
    void onLoadingProgressChanged(double progress);
    void onCefUrlRequest(int browserId, const QString& frameId, const QString& url);
    void onCefQueryRequest(int browserId, const QString& frameId, const QCefQuery& query);
    void onInvokeMethod(
        int browserId, const QString& frameId, const QString& method, const QVariantList& arguments);
    void onReportJavascriptResult(
        int browserId, const QString& frameId, const QString& context, const QVariant& result);
    void onGetUrlCookiesComplete(const QString& url, const QString& Cookies);
    void onGetAllCookiesComplete();
    void onScreenChanged(QScreen* screen);

private:
    // The address for the debug log: no credentials, query or fragment.
    static QString loggable(const QString& url);

    QPointer<QWindow> m_nativeWindow;
    QRegion m_draggableRegion;
    QRegion m_nonDraggableRegion;
    int m_pageType = -1;
    int m_viewId = -1;
    QString m_currentUrl;
    QString m_currentTitle;
    bool m_loaded = false;
    int m_popupTimerId = -1;
    int m_popupTicks = 0;
    bool m_faviconBusy = false;
    QNetworkAccessManager* m_network = nullptr;
};
