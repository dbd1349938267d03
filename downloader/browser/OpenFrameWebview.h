#pragma once

#include <QDialog>
#include <QPoint>

class CefViewWidget;
class QFrame;
class QPushButton;

// A frameless popup that shows one of our pages in a white rounded frame with a small close
// button, or without the frame on a transparent background. Closing tells the page
// ("window.timeLeft();") unless the dialog was made to close directly.
class OpenFrameWebview final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(OpenFrameWebview)

public:
    static constexpr int CloseButtonPlacementMs = 300;

    OpenFrameWebview(QWidget* parent, bool directClose);
    ~OpenFrameWebview() override;

    CefViewWidget* view() const { return m_view; }
    QPushButton* closeButton() const { return m_closeBtn; }
    bool isTransparent() const { return m_transparent; }
    void timeLeft();

public slots:
    void loadUrl(QString url, bool backgroundTrans);
    void onCloseBtnClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createWebView(const QString& url);
    void closeView();

    QFrame* m_frame = nullptr;
    QWidget* m_webView = nullptr;
    QWidget* m_nav = nullptr;
    QPushButton* m_closeBtn = nullptr;
    QPoint m_dragStart;
    bool m_dragging = false;
    bool m_transparent = false;
    bool m_directClose = false;
    CefViewWidget* m_view = nullptr;
};
