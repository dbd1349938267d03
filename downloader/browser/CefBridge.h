#pragma once

#include "downloader/browser/bridge/PageType.h"
#include "platform/webview/QCefView.h"

#include <QIcon>
#include <QJsonValue>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QUrl>

class BridgeNotifyWorker;
class CefViewWidget;
class QTimer;

// The hub between native code and the web views. It keeps the views of the site browser's tabs and
// of the program's own pages by view id, runs scripts in them, loads and navigates the tabs, relays
// their reports with the view id in front, and turns the calls pages make into webJsNotify. One per
// process, created at start-up before the main window; GUI thread.
class CefBridge final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(CefBridge)

public:
    static constexpr int HomeHeightLimit = 8000;
    static constexpr int HomeSizeDelayMs = 1000;

    static void createInstance(QObject* parent = nullptr);
    static CefBridge* instance();
    ~CefBridge() override;

    int newViewId(bool flag = false);
    void registerTabView(CefViewWidget* view);
    void registerAppView(CefViewWidget* view);
    CefViewWidget* findTabView(int id);
    CefViewWidget* findAppView(int id, int kind);

    // Tab views: one by view id, or with allPage every view of a kind (-1: all).
    void runJs(int page, const QString& js, bool allPage);
    // App views: with -1 and a kind the first view of that kind; with allPage and -1 all of them.
    void runJsEx(int first, int second, const QString& js, bool allPage);

    void loadUrl(CefViewWidget* view, int id, const QString& url);
    int loadUrlInNewView(CefViewWidget* view, const QString& url, bool flag, bool bnew);
    void reload(int id);
    void goBack(int id);
    void goForward(int id);
    bool canGoBack(int id);
    bool canGoForward(int id);
    QUrl currentUrl(int id);
    void setShowCurrentPageHistory(int pageId, bool bShow);
    int currentHistoryPageId() const { return m_historyPageId; }

    void closeTabView(int id);
    void closeAppView(int id, int kind);
    void closeAllTabViews();
    void stopNotifyWorker();

    void languageChange(const QString& lan);
    QString language() const;
    void setVideoData(const QString& text);
    // The preview player shows this text (in the user's language) in place of a preview.
    void setVideoNotice(const QString& text);
    void sendGtagClientEvent(int code, const QString& lan);
    void updateHomeContentsSize(const QSizeF& size, int kind);

    static QString webBaseUrl();
    static QString pageUrl(int kind);
    static bool isDownloadStartPage(const QString& url);

    // The label and category an analytics code stands for; empty for unknown codes.
    static QPair<QString, QString> gtagLabelAndCategory(int code, const QString& lan);

public slots:
    void onWebCall(QString data, int viewid, int pageid);
    void notifyWebView(const QString& param);
    void onContentsSizeChanged(QSizeF size);
    void onTimeSizeChange();
    void onLoadFinished(bool ok);
    void onLoadProgress(int progress);
    void onLoadStarted();
    void onIconChanged(QIcon icon);
    void onTitleChanged(QString title);
    void onUrlChanged(QUrl url);
    void onWindowCloseRequested();
    void pageScrolled(int direction, int position);
    void onScrollPositionChanged(QPointF position);

signals:
    void toRunJs(int page, QString js, bool allPage);
    void toRunJsEx(int page, int viewid, QString js, bool allPage);
    void toLoadUrl(CefViewWidget* webView, int page, QString url, bool bnew);
    void toLoadUrl(CefViewWidget* webView, int page, QString url);
    void toReload(int page);
    void webJsNotify(QString key, QJsonValue value);
    void loadFinished(int page, bool ok);
    void loadProgress(int page, int progress);
    void loadStarted(int page);
    void iconChanged(int page, QIcon icon);
    void titleChanged(int page, QString title);
    void urlChanged(int page, QUrl url);
    void sShowCurrentPageHistory(int pageId, bool bShow);
    void pageActionChanged(int page, int pageaction);
    void createNewWebPage(CefViewWidget* page);
    void sContentsSizeChanged(int pageId, QSizeF size);
    void sPageScrolled(int direction, int position);
    void sNewBrowser(QString sourceFrameId, QString url, QString name,
        QCefView::CefWindowOpenDisposition targetDisposition, QRect& rect, QCefSetting& settings);
    void sNewAppBrowser(QString sourceFrameId, QString url, QString name,
        QCefView::CefWindowOpenDisposition targetDisposition, QRect& rect, QCefSetting& settings);

private slots:
    void onRunJs(int page, QString js, bool allPage);
    void onRunJsEx(int first, int second, QString js, bool allPage);
    void onLoadUrl(CefViewWidget* webView, int page, QString url, bool bnew);
    void onReload(int page);

private:
    explicit CefBridge(QObject* parent);
    CefViewWidget* senderView() const;
    void acceptHomeSize(CefViewWidget* view, const QSizeF& size);
    bool isAppView(CefViewWidget* view);

    BridgeNotifyWorker* m_worker = nullptr;
    QTimer* m_sizeTimer = nullptr;
    QSizeF m_homeSize;
    bool m_scrollbarStyled = false;
    QMutex m_tabMutex;
    QMutex m_appMutex;
    int m_viewIdCounter = 0x10000000;
    int m_secondViewIdCounter = 0x8000000;
    // The registries do not own the views; a view deleted by its parent simply drops out.
    QMap<int, QPointer<CefViewWidget>> m_tabViews;
    QMap<int, QPointer<CefViewWidget>> m_appViews;
    int m_historyPageId = -1;
    bool m_historyShown = false;
    QString m_language;
};
