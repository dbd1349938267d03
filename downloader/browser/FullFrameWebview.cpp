/*
 * Shows one web page in a frameless dialog of its own. loadUrl notes whether the background is
 * transparent and builds the view, which takes its id from the shared CefBridge and is registered
 * there. From then on the page's notices and the load result decide about the close button and the
 * closing of the dialog, and the destructor closes the view through the bridge by its id.
 */
#include "downloader/browser/FullFrameWebview.h"

#include "common/browser/CefViewWidget.h"
#include "common/core/Teardown.h"
#include "downloader/browser/CefBridge.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

FullFrameWebview::FullFrameWebview(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FullFrameWebview"));
    resize(1000, 600);
    setMouseTracking(true);
    setWindowTitle(tr("FullFrameWebview"));

    m_nav = new QWidget(this);
    m_nav->setObjectName(QStringLiteral("openFrameWebNav"));
    m_nav->setGeometry(0, 0, 1000, 60);
    m_nav->setMouseTracking(true);

    m_closeBtn = new QPushButton(this);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setGeometry(950, 15, 28, 28);
    m_closeBtn->setCursor(Qt::PointingHandCursor);
    m_closeBtn->setStyleSheet(QStringLiteral(
        "QPushButton { border-radius: 2px; background: transparent; image: url(:/image/full_frame_webview_close_black.png); }"
        "QPushButton:hover, QPushButton:pressed { background: #ff0000; }"
        "QPushButton:disabled { image: url(:/Resources/image/full_frame_webview_close_disable.png); }"));

    m_webView = new QWidget(this);
    m_webView->setObjectName(QStringLiteral("webView"));
    m_webView->setGeometry(60, 80, 891, 481);

    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    m_webView->setStyleSheet(QStringLiteral("background: transparent;"));
    connect(m_closeBtn, &QPushButton::clicked, this, &FullFrameWebview::onCloseBtnClicked);
    connect(CefBridge::instance(), &CefBridge::webJsNotify, this, &FullFrameWebview::onWebJsNotify);
}

FullFrameWebview::~FullFrameWebview()
{
    Teardown::detach(this);
    // m_view stays null when nothing was loaded. Child widgets are deleted only afterwards, in
    // ~QWidget, so the view's id can still be read here.
    if (m_view && CefBridge::instance())
        CefBridge::instance()->closeAppView(m_view->viewId(), -1);
    m_view = nullptr;
}

void FullFrameWebview::loadUrl(QString url, bool backgroundTrans, PAGE_TYPE pageType)
{
    // Governs only dragging by mouse; the view gets a background with alpha 0 in either case.
    m_transparent = backgroundTrans;
    createWebView(url, pageType);
}

void FullFrameWebview::loadUrl(QString url, bool backgroundTrans)
{
    loadUrl(url, backgroundTrans, PAGE_FULL_FRAME);
}

void FullFrameWebview::createWebView(const QString& url, PAGE_TYPE pageType)
{
    CefBridge* bridge = CefBridge::instance();
    QCefSetting setting;
    setting.setBackgroundColor(QColor(255, 255, 255, 0));
    setting.setWindowlessFrameRate(60);
    setting.setJavascriptAccessClipboard(true);
    const int id = bridge->newViewId(false);
    m_view = new CefViewWidget(url, &setting, pageType, nullptr);
    connect(m_view, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
    // The id goes on first, because registerAppView is handed nothing but the view.
    m_view->setViewId(id);
    // m_webView can hold one layout, so this method is for one call per dialog.
    auto* layout = new QVBoxLayout(m_webView);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    bridge->registerAppView(m_view);
    connect(m_view, &CefViewWidget::sLoadFinished, this, &FullFrameWebview::onWebviewLoadFinish);
}

void FullFrameWebview::onCloseBtnClicked()
{
    close();
}

// The bridge is shared and no sender is checked here, so a notice acts on every open dialog of
// this kind.
void FullFrameWebview::onWebJsNotify(QString key, QJsonValue)
{
    if (key == QLatin1String("main-full-page-close"))
        close();
    else if (key == QLatin1String("hide-webview-close"))
        m_closeBtn->hide();
}

void FullFrameWebview::onWebviewLoadFinish(bool ok)
{
    if (ok)
        m_closeBtn->hide();
    else
        close();
}

void FullFrameWebview::onCloseGiftWindow()
{
    close();
}

void FullFrameWebview::onMainWindowSizeChange(QRect geo)
{
    setGeometry(geo);
}

void FullFrameWebview::mousePressEvent(QMouseEvent* event)
{
    if (m_transparent)
        return;
    m_dragStart = event->globalPos();
    m_dragging = true;
}

void FullFrameWebview::mouseMoveEvent(QMouseEvent* event)
{
    if (m_transparent || !m_dragging)
        return;
    // Moves by the step since the last event, then makes this point the new start: from (100, 100)
    // to (110, 105) shifts the dialog by (10, 5), and the next step counts from (110, 105).
    move(pos() + event->globalPos() - m_dragStart);
    m_dragStart = event->globalPos();
}

void FullFrameWebview::mouseReleaseEvent(QMouseEvent*)
{
    if (m_transparent)
        return;
    m_dragging = false;
}

void FullFrameWebview::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    m_webView->setGeometry(rect());
    m_nav->setGeometry(m_nav->x(), m_nav->y(), width(), m_nav->height());
    QRect close = m_closeBtn->geometry();
    // moveRight sets the last pixel column: at width 1000 the 28-pixel button ends at x 990 and
    // starts at 963.
    close.moveRight(width() - 10);
    m_closeBtn->setGeometry(close);
}
