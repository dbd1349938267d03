#pragma once

#include "common/browser/CefViewWidget.h"
#include "downloader/app/LanguageNotify.h"

#include <QIcon>
#include <QPointer>
#include <QRect>
#include <QUrl>
#include <QWidget>

class ArrowWidget;
class BallWd;
class FocusLineEdit;
class OfflinePage;
class PageAnswerProbe;
class QLabel;
class QPushButton;
class WebParseWd;

// One tab page of the site browser: a navigation bar over one web view, and the parse button
// floating over the page's lower right corner, which opens the page's web-parse panel. The page
// drives its view through the bridge by view id and hears about it from the bridge's relays.
class MultiCefBrowser final : public QWidget, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY(MultiCefBrowser)

public:
    static constexpr int ShakeDelayMs = 5000;
    // Room the parse button keeps from the bottom edge of what it floats in.
    static constexpr int ParseButtonEdgeGap = 16;
    static constexpr int HintDelayMs = 3000;

    MultiCefBrowser(CefViewWidget* view, QWidget* parent);
    ~MultiCefBrowser() override;

    int loadUrl(QString url, bool newTab);
    void setParseButtonClose(bool close);
    void setParseButtonHidden(bool hidden);
    void setParseButtonVisible(bool visible);
    bool isBlank();
    void stopPage();
    int viewId() const { return m_viewId; }
    int registeredViewId() const { return m_registeredViewId; }
    QRect helpButtonRect() const;
    QRect parseButtonRect() const;

    CefViewWidget* view() const { return m_view; }
    QString address() const { return m_address; }
    QPushButton* parseButton() const { return m_parseBtn; }
    WebParseWd* parsePanel() const { return m_parsePanel; }
    ArrowWidget* arrowTip() const { return m_arrow; }
    FocusLineEdit* addressField() const { return m_input; }
    QPushButton* backButton() const { return m_prevBtn; }
    QPushButton* forwardButton() const { return m_forwardBtn; }
    bool isCloseState() const { return m_closeState; }
    // No address and no page server for the start page: the tab shows its offline state.
    bool isOffline() const;
    QLabel* offlineState() const { return m_offline; }
    // In the view's place while a page of the page server could not be reached.
    OfflinePage* unreachableState() const { return m_unreachable; }

    void onLanguageChangedNotify() override;

    // The host of the maker's own web site; the parse button never shows on its pages.
    static QString ownSiteHost();
    // The sign-in hint script for a YouTube or TikTok page; empty for any other address.
    static QString signInHintScript(const QString& address, const QString& message, const QString& accent,
                                    const QString& loginText);

signals:
    void switchToHome();
    void switchToDownloadView();
    void parseUrl(QString url);
    void titleChanged(int page, QString& title);
    void iconChanged(QIcon url);
    void pageLoaded();
    void backToBlank();
    void showHelp();
    void searchUrl(QString url);

public slots:
    void onLoadFinished(int page, bool ok);
    void onIconChanged(int page, QIcon icon);
    void onTitleChanged(int page, QString title);
    void onUrlChanged(int page, QUrl url);
    void onBack();
    void onForward();
    void onReload();
    void onReturnPressed();
    void onParseBtnClicked();
    void onBallAnimation();
    void setVisible(bool visible) override;
    void onHideAndStopParse();
    void onHideWebParseWd();
    void onShakeWindow();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeParseButton();
    void placeParsePanel();
    bool showsOwnSite() const;
    void showOfflineState();
    void onPageReached(bool reached);
    void onTryAgain();
    void retranslateUi();
    QWidget* floatParent() const;

    QPointer<CefViewWidget> m_view;
    int m_viewId = -1;
    // The id the view is registered under; a page that went blank loads through it again.
    int m_registeredViewId = -1;
    QString m_address;
    QWidget* m_barBackground = nullptr;
    QPushButton* m_prevBtn = nullptr;
    QPushButton* m_forwardBtn = nullptr;
    QPushButton* m_refreshBtn = nullptr;
    FocusLineEdit* m_input = nullptr;
    QWidget* m_helpContainer = nullptr;
    QPushButton* m_helpBtn = nullptr;
    QWidget* m_cefArea = nullptr;
    QLabel* m_offline = nullptr;
    OfflinePage* m_unreachable = nullptr;
    PageAnswerProbe* m_answerProbe = nullptr;
    bool m_pageServerFailed = false;
    QPushButton* m_parseBtn = nullptr;
    WebParseWd* m_parsePanel = nullptr;
    ArrowWidget* m_arrow = nullptr;
    BallWd* m_ball = nullptr;
    bool m_closeState = false;
    bool m_styled = false;
    bool m_parseButtonHidden = false;
    QString m_tooltipText;
    QRect m_helpButtonRect;
    QRect m_parseButtonRect;
    QRect m_mainContentRect;
};
