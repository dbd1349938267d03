/*
 * Keeps two registries of web views, one for tabs and one for the program's own pages, and carries
 * scripts, navigation and reports between them and native code. Scripts, loads and reloads are
 * emitted as signals that the bridge handles in its own slots, so a request from another thread is
 * queued to the bridge's thread. Each registry has its own mutex and holds weak pointers. Calls
 * from pages pass a policy check in onWebCall, then the worker's queue, and come out as
 * webJsNotify. createInstance must run before instance returns anything but null.
 */
#include "downloader/browser/CefBridge.h"

#include "common/browser/CefViewWidget.h"
#include "downloader/browser/bridge/AppPageAddress.h"
#include "downloader/browser/bridge/BridgeNotifyWorker.h"
#include "downloader/browser/bridge/ScriptText.h"
#include "downloader/browser/bridge/WebCallPolicy.h"

#include <QDateTime>
#include <QDebug>
#include <QMutexLocker>
#include <QTimer>

namespace {

CefBridge* s_bridge = nullptr;

const char ScrollbarStyleScript[]
    = "(function () { var style = document.createElement('style'); style.type = 'text/css';"
      " style.appendChild(document.createTextNode('body::-webkit-scrollbar { display: none; }'));"
      " document.head.appendChild(style); })();";

} // namespace

void CefBridge::createInstance(QObject* parent)
{
    if (!s_bridge)
        s_bridge = new CefBridge(parent);
}

CefBridge* CefBridge::instance()
{
    return s_bridge;
}

CefBridge::CefBridge(QObject* parent)
    : QObject(parent)
{
    m_worker = new BridgeNotifyWorker(this);
    // Connected before the worker starts, so that no early notification is missed.
    connect(m_worker, &BridgeNotifyWorker::webJsNotify, this, &CefBridge::webJsNotify);
    m_worker->startWorker();

    m_sizeTimer = new QTimer(this);
    m_sizeTimer->setSingleShot(true);
    m_sizeTimer->setInterval(HomeSizeDelayMs);
    connect(m_sizeTimer, &QTimer::timeout, this, &CefBridge::onTimeSizeChange);

    connect(this, &CefBridge::toRunJs, this, &CefBridge::onRunJs);
    connect(this, &CefBridge::toRunJsEx, this, &CefBridge::onRunJsEx);
    // toLoadUrl has two overloads, so the four-argument one has to be picked by its signature.
    connect(this, qOverload<CefViewWidget*, int, QString, bool>(&CefBridge::toLoadUrl), this, &CefBridge::onLoadUrl);
    connect(this, &CefBridge::toReload, this, &CefBridge::onReload);
}

// Waits for the worker to finish before the bridge's members go. Afterwards instance returns null,
// unless another bridge has taken its place.
CefBridge::~CefBridge()
{
    m_worker->stopWorker();
    m_worker->wait();
    if (s_bridge == this)
        s_bridge = nullptr;
}

// Hands out ids from two separate ranges. The first plain id is 0x10000000 + 4 = 268435460 and the
// first flagged one 0x8000000 + 4 = 134217732; the lower range would need 134217728 ids to reach
// the start of the upper one. The lock keeps two callers from getting the same number.
int CefBridge::newViewId(bool flag)
{
    QMutexLocker lock(&m_tabMutex);
    int& counter = flag ? m_secondViewIdCounter : m_viewIdCounter;
    return 4 + counter++;
}

// The view must already carry its id, since that is the key. A second view with the same id
// replaces the first entry.
void CefBridge::registerTabView(CefViewWidget* view)
{
    if (!view)
        return;
    QMutexLocker lock(&m_tabMutex);
    m_tabViews.insert(view->viewId(), view);
}

void CefBridge::registerAppView(CefViewWidget* view)
{
    if (!view)
        return;
    // The preview page plays what a result row hands it; the user asked for it in the row.
    if (view->pageType() == PAGE_PLAYER)
        view->setPlaybackWithoutUserGesture(true);
    QMutexLocker lock(&m_appMutex);
    // The unique connection keeps a view that is registered twice from reporting each new window
    // twice.
    connect(view, &CefViewWidget::sNewBrowser, this, &CefBridge::sNewAppBrowser, Qt::UniqueConnection);
    m_appViews.insert(view->viewId(), view);
}

// An unknown id and a view that has since been deleted both give null, so callers need a single
// test.
CefViewWidget* CefBridge::findTabView(int id)
{
    if (id == -1)
        return nullptr;
    QMutexLocker lock(&m_tabMutex);
    return m_tabViews.value(id).data();
}

// With a real id the kind is ignored. With -1 the map is walked in ascending id order, so of two
// live views of the same kind the one with the lower id is returned.
CefViewWidget* CefBridge::findAppView(int id, int kind)
{
    QMutexLocker lock(&m_appMutex);
    if (id != -1)
        return m_appViews.value(id).data();
    for (const QPointer<CefViewWidget>& view : qAsConst(m_appViews)) {
        if (view && view->pageType() == kind)
            return view.data();
    }
    return nullptr;
}

// Pass a live view: the entry of a deleted view compares equal to null.
bool CefBridge::isAppView(CefViewWidget* view)
{
    QMutexLocker lock(&m_appMutex);
    for (const QPointer<CefViewWidget>& held : qAsConst(m_appViews)) {
        if (held == view)
            return true;
    }
    return false;
}

void CefBridge::runJs(int page, const QString& js, bool allPage)
{
    emit toRunJs(page, js, allPage);
}

void CefBridge::runJsEx(int first, int second, const QString& js, bool allPage)
{
    emit toRunJsEx(first, second, js, allPage);
}

// `page` has two meanings: a page kind when allPage is set, otherwise a view id. So -1 reaches
// every tab in the first case and none in the second.
void CefBridge::onRunJs(int page, QString js, bool allPage)
{
    if (allPage) {
        // The mutex is not recursive and stays locked while the scripts are handed over, so
        // nothing called in this loop may look up or close a tab.
        QMutexLocker lock(&m_tabMutex);
        for (const QPointer<CefViewWidget>& view : qAsConst(m_tabViews)) {
            if (view && (page == -1 || view->pageType() == page))
                view->runJavascript(js);
        }
        return;
    }
    if (CefViewWidget* view = findTabView(page))
        view->runJavascript(js);
}

void CefBridge::onRunJsEx(int first, int second, QString js, bool allPage)
{
    if (allPage) {
        // A broadcast is accepted only with -1 as the first argument, and then ignores the kind;
        // with any other value nothing runs.
        if (first != -1)
            return;
        QMutexLocker lock(&m_appMutex);
        for (const QPointer<CefViewWidget>& view : qAsConst(m_appViews)) {
            if (view)
                view->runJavascript(js);
        }
        return;
    }
    if (CefViewWidget* view = findAppView(first, second))
        view->runJavascript(js);
}

void CefBridge::loadUrl(CefViewWidget* view, int id, const QString& url)
{
    emit toLoadUrl(view, id, url, false);
}

int CefBridge::loadUrlInNewView(CefViewWidget* view, const QString& url, bool flag, bool bnew)
{
    QString text = url;
    text.replace(QStringLiteral("\\u003d"), QStringLiteral("="));
    text.replace(QStringLiteral("\\u0026"), QStringLiteral("&"));
    const QString decoded = QUrl::fromPercentEncoding(QUrl(text, QUrl::TolerantMode).toEncoded());
    const int id = newViewId(flag);
    emit toLoadUrl(view, id, decoded, bnew);
    return id;
}

// Only tabs are navigated, found by id alone. An empty address or an id without a live view is
// ignored.
void CefBridge::onLoadUrl(CefViewWidget* webView, int page, QString url, bool bnew)
{
    Q_UNUSED(webView)
    Q_UNUSED(bnew)
    if (url.isEmpty())
        return;
    if (CefViewWidget* view = findTabView(page))
        view->navigateToUrl(url);
}

void CefBridge::reload(int id)
{
    emit toReload(id);
}

void CefBridge::onReload(int page)
{
    if (CefViewWidget* view = findTabView(page))
        view->browserReload();
}

void CefBridge::goBack(int id)
{
    CefViewWidget* view = findTabView(id);
    if (!view)
        return;
    view->browserGoBack();
    // Sends the history state again after the move. After setShowCurrentPageHistory(7, true),
    // going back in view 7 reports true, and in view 9 false, because the state is remembered for
    // one page only.
    emit sShowCurrentPageHistory(id, id == m_historyPageId ? m_historyShown : false);
}

void CefBridge::goForward(int id)
{
    CefViewWidget* view = findTabView(id);
    if (!view)
        return;
    view->browserGoForward();
    emit sShowCurrentPageHistory(id, id == m_historyPageId ? m_historyShown : false);
}

bool CefBridge::canGoBack(int id)
{
    CefViewWidget* view = findTabView(id);
    return view && view->browserCanGoBack();
}

bool CefBridge::canGoForward(int id)
{
    CefViewWidget* view = findTabView(id);
    return view && view->browserCanGoForward();
}

QUrl CefBridge::currentUrl(int id)
{
    CefViewWidget* view = findTabView(id);
    return view ? QUrl(view->currentUrl(), QUrl::TolerantMode) : QUrl();
}

void CefBridge::setShowCurrentPageHistory(int pageId, bool bShow)
{
    m_historyPageId = pageId;
    m_historyShown = bShow;
    emit sShowCurrentPageHistory(pageId, bShow);
}

// The entry goes at once, so later lookups miss it, while deleteLater puts off the deletion until
// the event loop runs and the lock is free. A second close with the same id does nothing.
void CefBridge::closeTabView(int id)
{
    qDebug() << "closePage :" << id;
    QMutexLocker lock(&m_tabMutex);
    const auto it = m_tabViews.find(id);
    if (it == m_tabViews.end())
        return;
    if (it.value())
        it.value()->deleteLater();
    m_tabViews.erase(it);
}

// Closes one view by id, or with -1 all views of a kind. The two ways differ in timing: by kind
// the views are deleted later from the event loop, by id before this returns, so the caller must
// not touch that view afterwards.
void CefBridge::closeAppView(int id, int kind)
{
    QList<QPointer<CefViewWidget>> doomed;
    {
        QMutexLocker lock(&m_appMutex);
        if (id == -1) {
            for (auto it = m_appViews.begin(); it != m_appViews.end();) {
                // Entries whose view is already gone are swept out as well, whatever kind they
                // had.
                if (!it.value() || it.value()->pageType() == kind) {
                    if (it.value())
                        it.value()->deleteLater();
                    // erase returns the next entry, so the iterator is advanced by hand only when
                    // nothing was removed.
                    it = m_appViews.erase(it);
                } else {
                    ++it;
                }
            }
            return;
        }
        const auto it = m_appViews.find(id);
        if (it == m_appViews.end())
            return;
        doomed << it.value();
        m_appViews.erase(it);
    }
    // Deleted outside the lock: a view's destruction may reach code that asks the bridge again.
    for (const QPointer<CefViewWidget>& view : qAsConst(doomed))
        delete view.data();
}

void CefBridge::closeAllTabViews()
{
    QMutexLocker lock(&m_tabMutex);
    for (const QPointer<CefViewWidget>& view : qAsConst(m_tabViews)) {
        if (view)
            view->deleteLater();
    }
    m_tabViews.clear();
}

// Asks the worker to stop without waiting for it. The destructor calls stopWorker again, so the
// worker must accept a second stop.
void CefBridge::stopNotifyWorker()
{
    m_worker->stopWorker();
}

// Stores the language first, because the script is built from language(), then sends it to all app
// views and all tabs. The single quotes are added here, so ScriptText::quoted has to return text
// that fits between them.
void CefBridge::languageChange(const QString& lan)
{
    m_language = lan.isEmpty() ? QStringLiteral("en") : lan;
    const QString script = ScriptText::pageCall(
        QStringLiteral("languageChange"), QStringLiteral("'%1'").arg(ScriptText::quoted(language())));
    runJsEx(-1, -1, script, true);
    runJs(-1, script, true);
}

// Gives "en" until languageChange has run for the first time.
QString CefBridge::language() const
{
    return m_language.isEmpty() ? QStringLiteral("en") : m_language;
}

// Reaches the first registered player view; if there is none, the text is dropped and not kept for
// a later one.
void CefBridge::setVideoData(const QString& text)
{
    runJsEx(-1, PAGE_PLAYER,
        ScriptText::pageCall(
            QStringLiteral("setVideoData"), QStringLiteral("'%1'").arg(ScriptText::quoted(text))),
        false);
}

void CefBridge::setVideoNotice(const QString& text)
{
    runJsEx(-1, PAGE_PLAYER,
        ScriptText::pageCall(QStringLiteral("showNotice"), QStringLiteral("'%1'").arg(ScriptText::quoted(text))),
        false);
}

QPair<QString, QString> CefBridge::gtagLabelAndCategory(int code, const QString& lan)
{
    switch (code) {
    case 1:
        return {QStringLiteral("previous_page"), QStringLiteral("header")};
    case 2:
        return {QStringLiteral("next_page"), QStringLiteral("header")};
    case 4:
        return {QStringLiteral("user_box"), QStringLiteral("header")};
    case 5:
        return {QStringLiteral("lib_music"), QStringLiteral("lib")};
    case 6:
        return {QStringLiteral("lib_video"), QStringLiteral("lib")};
    case 8:
        return {QStringLiteral("lib_downloading"), QStringLiteral("lib")};
    case 10:
        return {QStringLiteral("play_music"), QStringLiteral("play")};
    case 11:
        return {QStringLiteral("play_video"), QStringLiteral("play")};
    // The only code that uses `lan`: the language itself is the label, so "de" gives the pair "de"
    // and "language".
    case 12:
        return {lan, QStringLiteral("language")};
    default:
        return {};
    }
}

void CefBridge::sendGtagClientEvent(int code, const QString& lan)
{
    const auto labelAndCategory = gtagLabelAndCategory(code, lan);
    runJsEx(-1, PAGE_HOME,
        ScriptText::pageCall(QStringLiteral("gtagClientEvent"),
            QStringLiteral("'%1', '%2', 'surface'")
                .arg(
                    ScriptText::quoted(labelAndCategory.first), ScriptText::quoted(labelAndCategory.second))),
        false);
}

void CefBridge::acceptHomeSize(CefViewWidget* view, const QSizeF& size)
{
    qDebug() << "Current date and time:" << QDateTime::currentDateTime();
    // A height of 7999 is kept and one of 8000 is dropped. Each kept size restarts the timer, so a
    // burst yields one report with the last size: sizes at 0, 400 and 900 ms are reported once, at
    // about 1900 ms.
    if (size.height() < HomeHeightLimit) {
        m_homeSize = size;
        m_sizeTimer->start();
    }
    // Runs once in the bridge's life, at the first home-page report, even if that size was
    // dropped.
    if (!m_scrollbarStyled) {
        m_scrollbarStyled = true;
        view->runJavascript(QString::fromLatin1(ScrollbarStyleScript));
    }
}

void CefBridge::updateHomeContentsSize(const QSizeF& size, int kind)
{
    CefViewWidget* view = findAppView(-1, kind);
    if (view && view->pageType() == PAGE_HOME)
        acceptHomeSize(view, size);
}

void CefBridge::onContentsSizeChanged(QSizeF size)
{
    CefViewWidget* view = senderView();
    if (view && view->pageType() == PAGE_HOME)
        acceptHomeSize(view, size);
}

void CefBridge::onTimeSizeChange()
{
    emit sContentsSizeChanged(PAGE_HOME, m_homeSize);
}

QString CefBridge::webBaseUrl()
{
    return AppPageAddress::webBase(AppPageAddress::current(QString()));
}

// May be called before the bridge exists; the address is then built with an empty language.
QString CefBridge::pageUrl(int kind)
{
    return AppPageAddress::pageUrl(kind, AppPageAddress::current(s_bridge ? s_bridge->language() : QString()));
}

bool CefBridge::isDownloadStartPage(const QString& url)
{
    return AppPageAddress::isDownloadStartPage(
        url, AppPageAddress::current(s_bridge ? s_bridge->language() : QString()));
}

// sender() is set only while a slot runs because of a signal. A relay slot that is called directly
// gets null here and does nothing.
CefViewWidget* CefBridge::senderView() const
{
    return qobject_cast<CefViewWidget*>(sender());
}

void CefBridge::onWebCall(QString data, int viewid, int pageid)
{
    CefViewWidget* view = senderView();
    if (!view)
        return;
    const QUrl address = view->pageUrl();
    const WebCallPolicy policy = WebCallPolicy::current(webBaseUrl());
    // The registry and the view's own address decide which rule applies; the viewid and pageid
    // arguments serve only the log line.
    const bool allowed = isAppView(view) ? policy.allowsAppView(address) : policy.allowsTab(address);
    if (!allowed) {
        qDebug() << "[webCall] refused from page kind" << pageid << "view" << viewid << "at"
                 << WebCallPolicy::loggable(address);
        return;
    }
    notifyWebView(data);
}

// Only queues the text; the policy check is done before this, in onWebCall.
void CefBridge::notifyWebView(const QString& param)
{
    m_worker->enqueue(param);
}

void CefBridge::onLoadFinished(bool ok)
{
    CefViewWidget* view = senderView();
    if (!view)
        return;
    emit loadFinished(view->viewId(), ok);
}

void CefBridge::onLoadProgress(int progress)
{
    if (CefViewWidget* view = senderView())
        emit loadProgress(view->viewId(), progress);
}

void CefBridge::onLoadStarted()
{
    if (CefViewWidget* view = senderView())
        emit loadStarted(view->viewId());
}

void CefBridge::onIconChanged(QIcon icon)
{
    if (CefViewWidget* view = senderView())
        emit iconChanged(view->viewId(), icon);
}

void CefBridge::onTitleChanged(QString title)
{
    if (CefViewWidget* view = senderView())
        emit titleChanged(view->viewId(), title);
}

void CefBridge::onUrlChanged(QUrl url)
{
    CefViewWidget* view = senderView();
    if (!view)
        return;
    emit urlChanged(view->viewId(), url);
    // The history state is packed into two bits, 2 for back and 1 for forward: back alone gives 2,
    // both give 3, neither gives 0.
    emit pageActionChanged(
        view->viewId(), (view->browserCanGoBack() ? 2 : 0) + (view->browserCanGoForward() ? 1 : 0));
}

void CefBridge::onWindowCloseRequested() { }

void CefBridge::pageScrolled(int direction, int position)
{
    emit sPageScrolled(direction, position);
}

void CefBridge::onScrollPositionChanged(QPointF) { }
