/*
 * Turns the signals and virtual calls of the base view into this class's own signals and a little
 * kept state. The constructor wires the signals; address, title and load state are stored before
 * the matching signal goes out, so a slot that reads the getters sees the new values. Popups take
 * a longer path: a request starts a timer, and timerEvent() looks for the popup's window until it
 * can be centred or the limit is reached. Downloads go straight to the DownloadManager.
 */
#include "common/browser/CefViewWidget.h"

#include "common/browser/DownloadManager.h"
#include "common/core/DebugLog.h"
#include "common/core/Teardown.h"
#include "platform/webview/QCefContext.h"

#include <QApplication>
#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPixmap>
#include <QResizeEvent>
#include <QScreen>
#include <QTimerEvent>
#include <QWindow>

namespace {

// With the limit below, 200 ticks of 50 ms make 10000 ms.
constexpr int PopupPollMs = 50;
// A popup that has not shown up within ten seconds is not coming.
constexpr int PopupPollLimit = 200;
// Set on a popup once it has been handled, so a later search passes over it and finds the next
// one.
const char* const CentredProperty = "cefViewWidgetCentred";

// Puts a spinning element of one pixel into the page for half a second, so the page has something
// to animate and keeps drawing after a resize. The style is added once, recognised by its id. Each
// run removes its own element through the variable it holds, so runs that overlap during a long
// resize do not remove each other's.
const char* const RepaintScript = R"JS(
(function () {
  if (!document.getElementById('customLoaderSpin')) {
    var style = document.createElement('style');
    style.id = 'customLoaderSpin';
    style.textContent = '@keyframes spin { 0% { transform: rotate(0deg); } 100% { transform: rotate(360deg); } }';
    document.head.appendChild(style);
  }
  var loader = document.createElement('div');
  loader.id = 'customLoader';
  loader.style.position = 'fixed';
  loader.style.top = '50%';
  loader.style.left = '50%';
  loader.style.transform = 'translate(-50%, -50%)';
  loader.style.width = '1px';
  loader.style.height = '1px';
  loader.style.border = '1px solid #f3f3f3';
  loader.style.borderTop = '1px solid #f3f3f3';
  loader.style.borderRadius = '50%';
  loader.style.animation = 'spin 1s linear infinite';
  loader.style.zIndex = '9999';
  document.body.appendChild(loader);
  setTimeout(function () { if (loader.parentNode) loader.parentNode.removeChild(loader); }, 500);
})();
)JS";

// Takes the first match among the top-level windows of the whole application. A popup that exists
// but is still hidden does not count, so the timer goes on until it is shown.
QWidget* uncentredPopup()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->objectName() == QCefView::PopupWindowName && window->isVisible()
            && !window->property(CentredProperty).toBool())
            return window;
    }
    return nullptr;
}

} // namespace

CefViewWidget::CefViewWidget(const QString& url, const QCefSetting* setting, int pageType, QWidget* parent)
    : QCefView(url, setting, parent)
{
    if (pageType != -1)
        m_pageType = pageType;
    qDebug() << "url::" << loggable(url);

    connect(this, &QCefView::nativeBrowserCreated, this, &CefViewWidget::onNativeBrowserWindowCreated);
    connect(this, &QCefView::loadingStateChanged, this, &CefViewWidget::onLoadingStateChanged);
    connect(this, &QCefView::loadStart, this, &CefViewWidget::onLoadStart);
    connect(this, &QCefView::loadEnd, this, &CefViewWidget::onLoadEnd);
    connect(this, &QCefView::loadError, this, &CefViewWidget::onLoadError);
    connect(this, &QCefView::draggableRegionChanged, this, &CefViewWidget::onDraggableRegionChanged);
    connect(this, &QCefView::addressChanged, this, &CefViewWidget::onAddressChanged);
    connect(this, &QCefView::titleChanged, this, &CefViewWidget::onTitleChanged);
    connect(this, &QCefView::faviconURLChanged, this, &CefViewWidget::onFaviconURLChanged);
    connect(this, &QCefView::fullscreenModeChanged, this, &CefViewWidget::onFullscreenModeChanged);
    connect(this, &QCefView::statusMessage, this, &CefViewWidget::onStatusMessage);
    connect(this, &QCefView::consoleMessage, this, &CefViewWidget::onConsoleMessage);
    connect(this, &QCefView::loadingProgressChanged, this, &CefViewWidget::onLoadingProgressChanged);
    connect(this, &QCefView::cefUrlRequest, this, &CefViewWidget::onCefUrlRequest);
    connect(this, &QCefView::cefQueryRequest, this, &CefViewWidget::onCefQueryRequest);
    connect(this, &QCefView::invokeMethod, this, &CefViewWidget::onInvokeMethod);
    connect(this, &QCefView::reportJavascriptResult, this, &CefViewWidget::onReportJavascriptResult);
    // The context is shared, so this signal reaches each view for the cookies of any address asked
    // for, not just its own.
    if (QCefContext* context = QCefContext::instance())
        connect(context, &QCefContext::sGetUrlCookiesComplete, this, &CefViewWidget::onGetUrlCookiesComplete);
}

CefViewWidget::~CefViewWidget()
{
    qDebug() << "~CefViewWidget :" << this;
    // The view's page reports its pending script results as it goes, after this part is gone.
    Teardown::detach(this);
}

QString CefViewWidget::loggable(const QString& url)
{
    // A page chooses these addresses, as long as it likes.
    return DebugLog::slice(
        QUrl(url).adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toString());
}

void CefViewWidget::runJavascript(const QString& script)
{
    executeJavascriptWithResult(MainFrameID, script, QString(), QString());
}

// The base class handles the new size first. The script appends to the document's body, so it is
// held back while a load is under way, when there may be no body yet.
void CefViewWidget::resizeEvent(QResizeEvent* event)
{
    QCefView::resizeEvent(event);
    if (m_loaded)
        runJavascript(QString::fromUtf8(RepaintScript));
    qDebug() << "CefViewWidget resize:" << m_pageType;
}

// One tick of the search for a popup. Other timer ids belong to the base class and must reach it.
// While no search runs the id is -1, which no started timer has.
void CefViewWidget::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_popupTimerId) {
        QCefView::timerEvent(event);
        return;
    }
    QWidget* popup = uncentredPopup();
    if (!popup) {
        // The 200th tick without a popup ends the search; a new popup request starts another.
        if (++m_popupTicks >= PopupPollLimit) {
            killTimer(m_popupTimerId);
            m_popupTimerId = -1;
        }
        return;
    }
    // The search stops at the first popup found, and the mark is set before the geometry is
    // checked, so a popup with an invalid frame is left where it is and not tried again.
    killTimer(m_popupTimerId);
    m_popupTimerId = -1;
    popup->setProperty(CentredProperty, true);
    const QRect frame = popup->frameGeometry();
    if (!frame.isValid())
        return;
    // The popup is a top-level window, so the view's origin is taken in screen coordinates. move()
    // places the frame, hence frameGeometry() above. A view at (100, 50) of 800 by 600 and a frame
    // of 400 by 300 give x = 100 + 400 / 2 = 300 and y = 50 + 300 / 2 = 200.
    const QRect view(mapToGlobal(QPoint(0, 0)), size());
    popup->move(
        view.x() + (view.width() - frame.width()) / 2, view.y() + (view.height() - frame.height()) / 2);
    popup->update();
}

void CefViewWidget::mousePressEvent(QMouseEvent* event)
{
    QCefView::mousePressEvent(event);
}

// Leaves the decision to whoever listens and hands no view back. The rectangle and settings travel
// through the signal by reference, so a slot can change them before this returns; it has to be
// connected directly, as a queued connection cannot carry such references.
QCefView* CefViewWidget::onNewBrowserRequest(const QString& sourceFrameId, const QString& url,
    const QString& name, CefWindowOpenDisposition targetDisposition, QRect& rect, QCefSetting& settings)
{
    emit sNewBrowser(sourceFrameId, url, name, targetDisposition, rect, settings);
    qDebug() << "url::" << loggable(url);
    return nullptr;
}

// The popup's window is not there yet at this point, so placing it is left to timerEvent(). A
// request during a running search replaces that timer and sets the count back to 0, which gives
// the newer popup the full ten seconds.
bool CefViewWidget::onNewPopupRequest(const QString& frameId, const QString& targetUrl,
    QString& targetFrameName, CefWindowOpenDisposition targetDisposition, QRect& rect, QCefSetting& settings,
    bool& disableJavascriptAccess)
{
    Q_UNUSED(frameId)
    Q_UNUSED(targetFrameName)
    Q_UNUSED(targetDisposition)
    Q_UNUSED(rect)
    Q_UNUSED(settings)
    Q_UNUSED(disableJavascriptAccess)
    if (m_popupTimerId != -1)
        killTimer(m_popupTimerId);
    m_popupTicks = 0;
    m_popupTimerId = startTimer(PopupPollMs);
    qDebug() << "url::" << loggable(targetUrl);
    return false;
}

void CefViewWidget::onNewDownloadItem(
    const QSharedPointer<QCefDownloadItem>& item, const QString& suggestedName)
{
    Q_UNUSED(suggestedName)
    DownloadManager::instance()->AddNewDownloadItem(item);
}

void CefViewWidget::onUpdateDownloadItem(const QSharedPointer<QCefDownloadItem>& item)
{
    DownloadManager::instance()->UpdateDownloadItem(item);
}

// Passes the page's wish on as a signal and answers true whether or not a slot is connected.
bool CefViewWidget::onCloseRequestFromWeb()
{
    emit sWindowCloseRequested();
    return true;
}

void CefViewWidget::onNativeBrowserWindowCreated(QWindow* window)
{
    // Held in a QPointer, so nativeWindow() turns null once the window is destroyed. A null window
    // clears it and connects nothing.
    m_nativeWindow = window;
    if (window)
        connect(window, &QWindow::screenChanged, this, &CefViewWidget::onScreenChanged);
}

void CefViewWidget::onLoadingStateChanged(int, bool, bool, bool) { }

// Runs for subframes as well: a frame that loads later makes isLoaded() false again until a load
// end arrives.
void CefViewWidget::onLoadStart(int, const QString&, bool, int)
{
    m_loaded = false;
    emit sLoadStarted();
}

// Also runs for each frame. sLoadFinished carries true even after a failure; sPageReached is the
// signal that tells the difference, and only for the main frame.
void CefViewWidget::onLoadEnd(int, const QString&, bool isMainFrame, int httpStatusCode)
{
    // Uses the address last stored by onAddressChanged(). The answer comes through the context's
    // signal to onGetUrlCookiesComplete().
    if (QCefContext* context = QCefContext::instance())
        context->VisitUrlCookies(m_currentUrl);
    m_loaded = true;
    emit sLoadFinished(true);
    // Status 0 means that no page was reached. An error status such as 404 still counts as
    // reached, because a server answered.
    if (isMainFrame)
        emit sPageReached(httpStatusCode != 0);
}

// Only writes to the log; listeners learn of a failed page from sPageReached.
void CefViewWidget::onLoadError(
    int, const QString&, bool, int errorCode, const QString& errorMsg, const QString& failedUrl)
{
    qDebug() << "CefViewWidget onLoadError:" << m_pageType << "::" << errorCode << errorMsg
             << "::" << loggable(failedUrl);
}

void CefViewWidget::onDraggableRegionChanged(
    const QRegion& draggableRegion, const QRegion& nonDraggableRegion)
{
    m_draggableRegion = draggableRegion;
    m_nonDraggableRegion = nonDraggableRegion;
}

void CefViewWidget::onAddressChanged(const QString&, const QString& url)
{
    m_currentUrl = url;
    qDebug() << "url::" << loggable(url);
    emit sUrlChanged(QUrl(url));
}

void CefViewWidget::onTitleChanged(const QString& title)
{
    m_currentTitle = title;
    emit sTitleChanged(title);
}

void CefViewWidget::onFaviconURLChanged(const QStringList& urls)
{
    if (m_faviconBusy || urls.isEmpty())
        return;
    m_faviconBusy = true;
    const QUrl address(urls.first());
    // Only web addresses: a page must not make the program read local files for it.
    if (address.scheme() != QLatin1String("http") && address.scheme() != QLatin1String("https")) {
        emit sIconChanged(QIcon());
        return;
    }
    // Created for the first favicon that needs fetching and owned by the view, so it goes with it.
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkReply* reply = m_network->get(QNetworkRequest(address));
    // With the view as context object the lambda is not run once the view is gone. After a failed
    // request the icon stays null, and it is emitted all the same.
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        QIcon icon;
        if (reply->error() == QNetworkReply::NoError) {
            QPixmap pixmap;
            pixmap.loadFromData(reply->readAll());
            icon.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
            m_faviconBusy = false;
        }
        // Deleted later, not at once, because the reply is still emitting the signal that runs
        // this.
        reply->deleteLater();
        emit sIconChanged(icon);
    });
}

void CefViewWidget::onFullscreenModeChanged(bool) { }

void CefViewWidget::onStatusMessage(const QString& message)
{
    // The status text can be the address of a link under the pointer, so it is shortened like any
    // other address.
    qDebug() << "CefViewWidget onStatusMessage:" << m_pageType << "::" << loggable(message);
}

void CefViewWidget::onConsoleMessage(const QString& message, int)
{
    // A page writes what it likes to its console: the log quotes a bounded slice, without queries.
    qDebug() << "onConsoleMessage:" << DebugLog::slice(DebugLog::stripQueries(message));
}

// Turns a fraction into whole percent and cuts off the rest: 0.756 becomes 75.
void CefViewWidget::onLoadingProgressChanged(double progress)
{
    emit sLoadProgress(int(progress * 100));
}

void CefViewWidget::onCefUrlRequest(int, const QString&, const QString&) { }

void CefViewWidget::onCefQueryRequest(int, const QString&, const QCefQuery&) { }

// Only the method's name goes out, with the two ids that tell the receiver which view called; the
// script's arguments are not passed on.
void CefViewWidget::onInvokeMethod(int, const QString&, const QString& method, const QVariantList&)
{
    emit sWebCall(method, m_viewId, m_pageType);
}

void CefViewWidget::onReportJavascriptResult(int, const QString&, const QString&, const QVariant&) { }

// Each view gets this for any view's request, so code added here has to compare the address first.
void CefViewWidget::onGetUrlCookiesComplete(const QString&, const QString&) { }

void CefViewWidget::onGetAllCookiesComplete() { }

void CefViewWidget::onScreenChanged(QScreen*) { }
