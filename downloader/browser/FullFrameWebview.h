#pragma once

#include "downloader/browser/bridge/PageType.h"

#include <QDialog>
#include <QJsonValue>
#include <QPoint>

class CefViewWidget;
class QPushButton;

// A frameless dialog that shows one of our pages over the whole main window, usually on a
// transparent background. The page closes it with "main-full-page-close"; a small close button
// beneath the page is hidden once the page has loaded.
class FullFrameWebview final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(FullFrameWebview)

public:
    explicit FullFrameWebview(QWidget* parent = nullptr);
    ~FullFrameWebview() override;

    CefViewWidget* view() const { return m_view; }
    QPushButton* closeButton() const { return m_closeBtn; }
    QWidget* webArea() const { return m_webView; }

public slots:
    void loadUrl(QString url, bool backgroundTrans, PAGE_TYPE pageType);
    void loadUrl(QString url, bool backgroundTrans);
    void onCloseBtnClicked();
    void onWebJsNotify(QString key, QJsonValue value);
    void onWebviewLoadFinish(bool ok);
    void onCloseGiftWindow();
    void onMainWindowSizeChange(QRect geo);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createWebView(const QString& url, PAGE_TYPE pageType);

    QWidget* m_nav = nullptr;
    QPushButton* m_closeBtn = nullptr;
    QWidget* m_webView = nullptr;
    QPoint m_dragStart;
    bool m_dragging = false;
    bool m_transparent = false;
    CefViewWidget* m_view = nullptr;
};
