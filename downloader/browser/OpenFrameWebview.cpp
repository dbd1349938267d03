/*
 * Builds a frameless dialog around one browser view. loadUrl picks the framed or transparent look
 * and creates the view, which is registered with CefBridge and from then on addressed by its view
 * id. Ending takes two separate steps: the dialog closes, which may send the page a last script,
 * and closeView gives the view back to the bridge. The script has to go out while the view still
 * exists, so the view is closed last.
 */
#include "downloader/browser/OpenFrameWebview.h"

#include "common/browser/CefViewWidget.h"
#include "common/core/Teardown.h"
#include "downloader/browser/CefBridge.h"
#include "downloader/browser/bridge/ScriptText.h"

#include <QCloseEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const char FramedStyle[] = "QFrame#frame{border-width: 1px 1px 1px 1px;background-color: #ffffff;border-style: "
                           "solid;border-color: #cccccc;border-radius:6px;}";

} // namespace

OpenFrameWebview::OpenFrameWebview(QWidget* parent, bool directClose)
    : QDialog(parent)
    , m_directClose(directClose)
{
    setObjectName(QStringLiteral("OpenFrameWebView"));
    resize(1000, 600);
    setMouseTracking(true);
    setStyleSheet(QString::fromLatin1(FramedStyle));

    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setGeometry(0, 0, 1000, 600);
    m_webView = new QWidget(m_frame);
    m_webView->setObjectName(QStringLiteral("webView"));
    m_webView->setGeometry(3, 3, 993, 593);
    m_nav = new QWidget(this);
    m_nav->setObjectName(QStringLiteral("openFrameWebNav"));
    m_nav->setGeometry(0, 0, 1000, 24);
    m_nav->setMouseTracking(true);
    m_closeBtn = new QPushButton(this);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setGeometry(976, 0, 24, 24);
    m_closeBtn->setCursor(Qt::PointingHandCursor);
    m_closeBtn->setFocusPolicy(Qt::NoFocus);
    m_closeBtn->setStyleSheet(QStringLiteral(
        "QPushButton { border-radius: 2px; background: transparent; image: url(:/image/open_frame_webview_close_black.png); }"
        "QPushButton:hover { image: url(:/image/open_frame_webview_close_hover.png); }"
        "QPushButton:pressed { background: #ff0000; }"
        "QPushButton:disabled { image: url(:/Resources/image/open_frame_webview_close_disable.png); }"));

    m_frame->setFrameShape(QFrame::NoFrame);
    setWindowTitle(QString());
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    // Lets the area outside the frame's 6px rounded corners, and the whole dialog in transparent
    // mode, show what lies behind.
    setAttribute(Qt::WA_TranslucentBackground);

    auto* layout = new QVBoxLayout(m_webView);
    layout->setContentsMargins(0, 0, 0, 0);
    m_closeBtn->clearFocus();
    connect(m_closeBtn, &QPushButton::clicked, this, &OpenFrameWebview::onCloseBtnClicked);

    QPointer<OpenFrameWebview> self(this);
    QTimer::singleShot(CloseButtonPlacementMs, this, [self] {
        if (self)
            self->m_closeBtn->move(self->width() - 24, 0);
    });
}

// Covers a dialog destroyed without its close button or timeLeft; after either of those m_view is
// already null and closeView does nothing.
OpenFrameWebview::~OpenFrameWebview()
{
    Teardown::detach(this);
    closeView();
}

// Clearing m_view makes a second call harmless and lets createWebView build a new view afterwards.
void OpenFrameWebview::closeView()
{
    if (m_view && CefBridge::instance())
        CefBridge::instance()->closeAppView(m_view->viewId(), PAGE_POPUP);
    m_view = nullptr;
}

// The transparent look drops the frame style and the close button, and m_transparent also turns
// off dragging in the mouse handlers.
void OpenFrameWebview::loadUrl(QString url, bool backgroundTrans)
{
    m_closeBtn->show();
    m_transparent = backgroundTrans;
    createWebView(url);
    setStyleSheet(m_transparent ? QString() : QString::fromLatin1(FramedStyle));
    m_closeBtn->setVisible(!m_transparent);
}

void OpenFrameWebview::createWebView(const QString& url)
{
    // While a view exists the new address is not loaded; such a call changes only the look.
    if (m_view)
        return;
    CefBridge* bridge = CefBridge::instance();
    QCefSetting setting;
    setting.setWindowlessFrameRate(60);
    setting.setJavascriptAccessClipboard(true);
    const int id = bridge->newViewId(false);
    m_view = new CefViewWidget(url, &setting, PAGE_POPUP, m_webView);
    connect(m_view, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
    // The id must be set before registration, which receives just the widget, and closeView later
    // passes the same id to the bridge.
    m_view->setViewId(id);
    m_webView->layout()->addWidget(m_view);
    bridge->registerAppView(m_view);
}

void OpenFrameWebview::onCloseBtnClicked()
{
    // The order matters: close() runs closeEvent, whose script needs the view that closeView then
    // takes away.
    close();
    closeView();
}

void OpenFrameWebview::timeLeft()
{
    if (m_view) {
        // Sent to this dialog's own view by id, so it must come before closeView clears m_view.
        CefBridge::instance()->runJsEx(
            m_view->viewId(), PAGE_POPUP, ScriptText::pageCall(QStringLiteral("timeLeft")), false);
        closeView();
    }
    close();
}

void OpenFrameWebview::closeEvent(QCloseEvent* event)
{
    // Addressed with view id -1 instead of m_view's id, so this path does not depend on m_view
    // being set.
    if (!m_directClose && CefBridge::instance())
        CefBridge::instance()->runJsEx(
            -1, PAGE_POPUP, ScriptText::pageCall(QStringLiteral("timeLeft")), false);
    event->accept();
}

void OpenFrameWebview::mousePressEvent(QMouseEvent* event)
{
    if (m_transparent)
        return;
    m_dragStart = event->globalPos();
    m_dragging = true;
}

void OpenFrameWebview::mouseMoveEvent(QMouseEvent* event)
{
    if (m_transparent || !m_dragging)
        return;
    move(pos() + event->globalPos() - m_dragStart);
    // Moving the start along makes each event add just the newest step: press at x 500, move to
    // 510, then 515, and the dialog shifts by 10, then 5.
    m_dragStart = event->globalPos();
}

void OpenFrameWebview::mouseReleaseEvent(QMouseEvent*)
{
    if (m_transparent)
        return;
    m_dragging = false;
}

void OpenFrameWebview::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    m_frame->setGeometry(rect());
    m_webView->setGeometry(rect());
    m_nav->setGeometry(m_nav->x(), m_nav->y(), width(), m_nav->height());
    QRect close = m_closeBtn->geometry();
    // moveRight keeps the button's size: at width 1000 its right edge is 973 and, being 24 wide,
    // its left is 950.
    close.moveRight(width() - 27);
    m_closeBtn->setGeometry(close);
}
