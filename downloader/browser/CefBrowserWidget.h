#pragma once

#include "platform/webview/QCefView.h"

#include <QIcon>
#include <QList>
#include <QMutex>
#include <QTimer>
#include <QWidget>

class CefViewWidget;
class MultiCefBrowser;
class TabWidget;

// The downloader's site browser: a tab container whose every tab is a MultiCefBrowser around one
// web view. It opens addresses in tabs (at most MaxTabs from the user's side), serves the pages'
// new-window requests, and destroys closed tabs a while after they were closed.
class CefBrowserWidget final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(CefBrowserWidget)

public:
    static constexpr int MaxTabs = 30;
    static constexpr int CloseDelayMs = 5000;
    static constexpr int ViewTop = 76;

    explicit CefBrowserWidget(QWidget* parent = nullptr);
    ~CefBrowserWidget() override;

    void openUrl(const QString& url, bool newTab);
    MultiCefBrowser* newTab();
    void addBrowserTab(const QString& url, QCefSetting* setting);
    MultiCefBrowser* currentBrowser() const;
    void setParseButtonHidden(bool hidden);
    void resetParseButton();
    int currentPageId() const { return -1; }
    TabWidget* tabWidget() const { return m_tabs; }
    int closedPageCount();

public slots:
    void setGuideWdVisible(bool visible);
    void onTitleChanged(int page, QString title);
    void onIconChanged(QIcon url);
    void onNewTab();
    void onTabWidgetIsEmpty();
    void onCurrentWidgetChanged(int index);
    void onPageLoaded();
    void onTabWdClosed(QWidget* wd);
    void onCreateNewWebPage(CefViewWidget* page);
    void onPageBackToBlank();
    void onNewBrowser(QString sourceFrameId, QString url, QString name,
                      QCefView::CefWindowOpenDisposition targetDisposition, QRect& rect, QCefSetting& settings);
    void onCloseViewLater();

signals:
    void switchToHome();
    void switchToDownloadView();
    void parseUrl(QString url);
    void sBallAnimation();
    void showHelp();
    void searchUrl(QString url);
    void switchToSitePage();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void connectTabSignals(MultiCefBrowser* page, CefViewWidget* view);
    void queueClosedPage(QWidget* page);

    TabWidget* m_tabs = nullptr;
    int m_currentIndex = 0;
    QRect m_viewArea;
    QList<QWidget*> m_closedPages;
    QMutex m_closedLock;
    QTimer m_closeTimer;
    bool m_destroying = false;
};
