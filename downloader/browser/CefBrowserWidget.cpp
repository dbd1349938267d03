/*
 * Runs the tabbed site browser: each tab is a MultiCefBrowser around a CefViewWidget that is
 * registered with CefBridge under its view id. The plus button, openUrl and windows opened by
 * pages all end in addBrowserTab until MaxTabs is reached, after which the last tab is used
 * instead. View signals go to the bridge, which repeats them with the id, while the page's own
 * signals come here. Closed tabs wait in a locked queue that a timer empties down to the newest.
 * The bridge must exist before this widget is built.
 */
#include "downloader/browser/CefBrowserWidget.h"

#include "common/browser/CefViewWidget.h"
#include "common/core/Teardown.h"
#include "downloader/browser/CefBridge.h"
#include "downloader/browser/MultiCefBrowser.h"
#include "downloader/browser/TabWidget.h"

#include <QMutexLocker>

CefBrowserWidget::CefBrowserWidget(QWidget* parent)
    : QWidget(parent)
{
    m_tabs = new TabWidget(this);
    m_closeTimer.setSingleShot(true);

    connect(m_tabs, &TabWidget::newTab, this, &CefBrowserWidget::onNewTab);
    connect(m_tabs, &TabWidget::tabWdClosed, this, &CefBrowserWidget::onTabWdClosed);
    connect(m_tabs, &TabWidget::tabWidgetIsEmpty, this, &CefBrowserWidget::onTabWidgetIsEmpty);
    connect(m_tabs, &TabWidget::currentWidgetChanged, this, &CefBrowserWidget::onCurrentWidgetChanged);
    connect(&m_closeTimer, &QTimer::timeout, this, &CefBrowserWidget::onCloseViewLater);

    // The first tab is built here through addBrowserTab, which uses the bridge without a null
    // test.
    onNewTab();

    if (CefBridge* bridge = CefBridge::instance()) {
        connect(bridge, &CefBridge::createNewWebPage, this, &CefBrowserWidget::onCreateNewWebPage);
        connect(bridge, &CefBridge::sNewBrowser, this, &CefBrowserWidget::onNewBrowser);
    }
}

CefBrowserWidget::~CefBrowserWidget()
{
    Teardown::detach(this);
    // Keeps onTabWdClosed from calling stopPage if a tab still reports its closing during
    // destruction.
    m_destroying = true;
    m_closeTimer.stop();
}

// A blank current tab is reused unless a new one is asked for. With an empty address a tab is
// still opened or selected, but nothing is loaded into it.
void CefBrowserWidget::openUrl(const QString& url, bool newTab)
{
    MultiCefBrowser* current = currentBrowser();
    if (!url.isEmpty() && current && current->isBlank() && !newTab) {
        current->loadUrl(url, false);
        return;
    }
    // The parameter hides the method of the same name, so `this->` is needed. At the limit this
    // returns the last tab, and the address then replaces its page.
    MultiCefBrowser* tab = this->newTab();
    if (!tab || url.isEmpty())
        return;
    tab->loadUrl(url, newTab);
}

// Relies on addNewTab putting the new tab last, as it fetches the result from there. At the limit
// it selects and returns the existing last tab; null means that tab is not a MultiCefBrowser.
MultiCefBrowser* CefBrowserWidget::newTab()
{
    if (m_tabs->tabCount() < MaxTabs) {
        QCefSetting setting;
        setting.setWindowlessFrameRate(60);
        setting.setJavascriptAccessClipboard(true);
        // The setting is a local object, so the view must be done with the pointer by the time
        // this call returns.
        addBrowserTab(CefBridge::pageUrl(PAGE_BROWSER_TAB), &setting);
        return qobject_cast<MultiCefBrowser*>(m_tabs->lastTabWidget());
    }
    QWidget* last = m_tabs->lastTabWidget();
    m_tabs->setCurrentTabWd(last);
    return qobject_cast<MultiCefBrowser*>(last);
}

void CefBrowserWidget::addBrowserTab(const QString& url, QCefSetting* setting)
{
    CefBridge* bridge = CefBridge::instance();
    const int id = bridge->newViewId(false);
    auto* view = new CefViewWidget(url, setting, PAGE_BROWSER_TAB, this);
    connect(view, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
    view->setGeometry(m_viewArea);
    // Must come before registerTabView, which uses the view's id as its key; otherwise closing and
    // navigating by this id would not find the view.
    view->setViewId(id);
    bridge->registerTabView(view);
    auto* page = new MultiCefBrowser(view, m_tabs);
    connectTabSignals(page, view);
    m_tabs->addNewTab(page);
}

MultiCefBrowser* CefBrowserWidget::currentBrowser() const
{
    return qobject_cast<MultiCefBrowser*>(m_tabs->currentWidget());
}

void CefBrowserWidget::setParseButtonHidden(bool hidden)
{
    if (MultiCefBrowser* page = currentBrowser())
        page->setParseButtonHidden(hidden);
}

void CefBrowserWidget::resetParseButton()
{
    if (MultiCefBrowser* page = currentBrowser())
        page->setParseButtonClose(false);
}

// Does not fall back to zero by itself: after the timer has run, the page closed last is still
// counted.
int CefBrowserWidget::closedPageCount()
{
    QMutexLocker lock(&m_closedLock);
    return m_closedPages.size();
}

void CefBrowserWidget::connectTabSignals(MultiCefBrowser* page, CefViewWidget* view)
{
    if (page) {
        // `this` as the context object matters: it lets onTitleChanged find the page through
        // sender() although a lambda stands between. The lambda also turns the signal's reference
        // into a copy.
        connect(page, &MultiCefBrowser::titleChanged, this,
                [this](int pageId, QString& title) { onTitleChanged(pageId, title); });
        connect(page, &MultiCefBrowser::iconChanged, this, &CefBrowserWidget::onIconChanged);
        connect(page, &MultiCefBrowser::pageLoaded, this, &CefBrowserWidget::onPageLoaded);
        connect(page, &MultiCefBrowser::backToBlank, this, &CefBrowserWidget::onPageBackToBlank);
        connect(page, &MultiCefBrowser::showHelp, this, &CefBrowserWidget::showHelp);
        connect(page, &MultiCefBrowser::searchUrl, this, &CefBrowserWidget::searchUrl);
        connect(this, &CefBrowserWidget::sBallAnimation, page, &MultiCefBrowser::onBallAnimation);
    }
    if (view) {
        CefBridge* bridge = CefBridge::instance();
        connect(view, &CefViewWidget::sLoadFinished, bridge, &CefBridge::onLoadFinished);
        connect(view, &CefViewWidget::sLoadProgress, bridge, &CefBridge::onLoadProgress);
        connect(view, &CefViewWidget::sLoadStarted, bridge, &CefBridge::onLoadStarted);
        connect(view, &CefViewWidget::sIconChanged, bridge, &CefBridge::onIconChanged);
        connect(view, &CefViewWidget::sTitleChanged, bridge, &CefBridge::onTitleChanged);
        connect(view, &CefViewWidget::sUrlChanged, bridge, &CefBridge::onUrlChanged);
        connect(view, &CefViewWidget::sWindowCloseRequested, bridge, &CefBridge::onWindowCloseRequested);
        connect(view, &CefViewWidget::sContentsSizeChanged, bridge, &CefBridge::onContentsSizeChanged);
        // A window opened by a page takes a round trip: the bridge repeats this signal, and the
        // constructor connected the bridge's signal to onNewBrowser.
        connect(view, &CefViewWidget::sNewBrowser, bridge, &CefBridge::sNewBrowser);
    }
}

void CefBrowserWidget::setGuideWdVisible(bool) { }

void CefBrowserWidget::onTitleChanged(int, QString title)
{
    if (auto* page = qobject_cast<QWidget*>(sender()))
        m_tabs->setTabTitle(page, title);
}

void CefBrowserWidget::onIconChanged(QIcon url)
{
    if (auto* page = qobject_cast<QWidget*>(sender()))
        m_tabs->setTabIcon(page, url);
}

void CefBrowserWidget::onNewTab()
{
    // At the limit "+" only shows the last tab; it never navigates a tab away from its page.
    if (m_tabs->tabCount() >= MaxTabs) {
        m_tabs->setCurrentTabWd(m_tabs->lastTabWidget());
        return;
    }
    // Passing true forces a new tab even when the current one is blank.
    openUrl(CefBridge::pageUrl(PAGE_DOWNLOAD), true);
}

// Opens a fresh tab as soon as the last one is closed, so the browser is not left empty.
void CefBrowserWidget::onTabWidgetIsEmpty()
{
    onNewTab();
}

void CefBrowserWidget::onCurrentWidgetChanged(int index)
{
    // Stored before the page test, since onPageBackToBlank works on this index later.
    m_currentIndex = index;
    auto* page = qobject_cast<MultiCefBrowser*>(m_tabs->getTabWidget(index));
    if (!page)
        return;
    if (page->isBlank())
        page->setParseButtonVisible(false);
}

void CefBrowserWidget::onPageLoaded()
{
    if (sender() == m_tabs->currentWidget())
        setGuideWdVisible(false);
}

// The page is stopped at once but deleted only later, from the queue.
void CefBrowserWidget::onTabWdClosed(QWidget* wd)
{
    auto* page = qobject_cast<MultiCefBrowser*>(wd);
    if (!page)
        return;
    queueClosedPage(page);
    if (!m_destroying)
        page->stopPage();
}

void CefBrowserWidget::queueClosedPage(QWidget* page)
{
    QMutexLocker lock(&m_closedLock);
    m_closedPages.append(page);
    // Starting the timer again resets it, so closing several tabs quickly leads to one clean-up,
    // CloseDelayMs after the last.
    m_closeTimer.start(CloseDelayMs);
}

void CefBrowserWidget::onCreateNewWebPage(CefViewWidget*) { }

// Runs the tab-change handler again for the current index, which hides the parse button if the
// page is blank, then clears that tab's title and icon.
void CefBrowserWidget::onPageBackToBlank()
{
    onCurrentWidgetChanged(m_currentIndex);
    m_tabs->setTabTitle(m_currentIndex, QString());
    m_tabs->setTabIcon(m_currentIndex, QIcon());
}

void CefBrowserWidget::onNewBrowser(QString, QString url, QString, QCefView::CefWindowOpenDisposition, QRect&,
                                    QCefSetting& settings)
{
    // The limit holds for the pages' new windows too: at the limit the address goes to the last tab.
    if (m_tabs->tabCount() >= MaxTabs) {
        QWidget* last = m_tabs->lastTabWidget();
        m_tabs->setCurrentTabWd(last);
        if (auto* page = qobject_cast<MultiCefBrowser*>(last))
            page->loadUrl(url, false);
        return;
    }
    // The new view is built with the settings the opening page's signal carried, not with those
    // newTab sets up.
    addBrowserTab(url, &settings);
}

void CefBrowserWidget::onCloseViewLater()
{
    QMutexLocker lock(&m_closedLock);
    // The newest closed page is kept. With A, B and C queued, A and B are deleted and C waits
    // until another tab is closed; a single queued page is left alone.
    while (m_closedPages.size() >= 2) {
        QWidget* page = m_closedPages.takeFirst();
        if (auto* browser = qobject_cast<MultiCefBrowser*>(page)) {
            if (CefBridge* bridge = CefBridge::instance())
                bridge->closeTabView(browser->registeredViewId());
        }
        page->deleteLater();
    }
}

void CefBrowserWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_tabs->setGeometry(rect());
    m_viewArea = rect();
    // Moves only the top edge, so the bottom stays in place: in a 600-pixel-high widget a top of
    // 40 would leave 560. Tabs made later start with this area.
    m_viewArea.setTop(ViewTop);
}
