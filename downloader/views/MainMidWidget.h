#pragma once

#include "downloader/app/LanguageNotify.h"
#include "downloader/storage/LibraryItem.h"
#include "platform/webview/QCefView.h"

#include <QJsonValue>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class MainMidWidget;
}
class BallWd;
class CefBrowserWidget;
class CefViewWidget;
class DataManage;
class DownloadedMainWd;
class DownloadingWd;
class HowToDownload10;
class OpenFrameWebview;
class QButtonGroup;
class QCefSetting;
class MenuButton;
class MusicHomePage;
class SearchPages;

// The working area under the title bar: the navigation column on the left and the pages on the
// right, one shown at a time, with the page history. Every request to show a page ends in
// onSwitchToPage. It also dispatches the notifications of the embedded pages, reacts to the
// engine's remote replies, loads the library at start-up, keeps the Downloading badge and opens
// the help and guides.
class MainMidWidget final : public QWidget, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY(MainMidWidget)

public:
    enum PageId
    {
        HomePage = 1,
        SearchPage = 2,
        SitesPage = 4,
        NoPage = 16,
        DownloadingPage = 128,
        ToPage = 256,
        DownloadedPage = 4096,
        ProductsPage = 8192,
        HiddenPage = 65536,
        SearchHistoryPage = 131072,
    };
    static constexpr int LibraryLoadDelayMs = 500;
    static constexpr int InvalidFilesIntervalMs = 60000;
    static constexpr int PageFrameDelayMs = 1200;

    // The seams tests replace: the folder and save-file choosers, and the opener of outside
    // addresses (the system browser or mail program).
    using FolderChooser = std::function<QString(QWidget* parent, const QString& caption, const QString& start)>;
    using SaveFileChooser = std::function<QString(QWidget* parent, const QString& caption, const QString& name)>;
    using UrlOpener = std::function<bool(const QString& address)>;
    static void setFolderChooser(FolderChooser chooser);
    static void setSaveFileChooser(SaveFileChooser chooser);
    static void setUrlOpener(UrlOpener opener);

    // The one middle widget while it exists.
    static MainMidWidget* instance();

    explicit MainMidWidget(QWidget* parent = nullptr);
    ~MainMidWidget() override;

    void setSearchViewState(int state);
    int searchViewState() const { return m_searchViewState; }
    QString checkedSiteKey() const;
    MusicHomePage* homePage() const;
    // The result pages, made on first need.
    SearchPages* searchPages();
    bool hasSearchPages() const { return m_searchPages != nullptr; }
    void startIdleDownloads();
    int currentPageId() const { return m_currentPageId; }
    QList<int> pageHistory() const { return m_pageHistory; }
    int downloadingCount() const { return m_downloadingCount; }
    QString lastSearchKeyword() const { return m_lastSearchKeyword; }
    int downloadIndex() const { return m_downloadIndex; }
    // The library of finished downloads, made in its placeholder's place when it is first needed:
    // shown, with the library's records, or in the turn after the window's first paint.
    DownloadedMainWd* downloadedPage();
    bool hasDownloadedPage() const { return m_downloadedPage != nullptr; }
    // The Downloading page, made on first need: shown, handed records, or the turn after the
    // window's first paint (the first turn of a window that is not shown).
    DownloadingWd* downloadingPage();
    bool hasDownloadingPage() const { return m_downloadingPage != nullptr; }
    // The site browser, made when it is first needed: it starts the web engine.
    CefBrowserWidget* siteBrowser();
    bool hasSiteBrowser() const { return m_siteBrowser != nullptr; }
    CefViewWidget* toPageView() const { return m_toPageView; }
    CefViewWidget* productsView() const { return m_productsView; }
    MenuButton* menuButton(int pageId) const;
    QWidget* pageWidget(const char* name) const;
    QWidget* downloadBadge() const;

    void onLanguageChangedNotify() override;
    void retranslate();

signals:
    void hasPreQueue(bool has);
    void hasBackQueue(bool has);
    void changeLoginText(QString txt, int membertype);
    void searchTextUpdate(QString text);
    void searchKeyword(QString keyword);
    void updateSearchKeyWord(QString keyword);
    void sSwitchToPage(int pageId, bool insertQueue = false);
    // A result page asks to show or hide the drop-down under the title bar's search box.
    void sShowAssociate(bool show);

public slots:
    void onSwitchToPage(int pageId, bool insertQueue = false);
    void onToPage(int pageId);
    void onGotoHome();
    void onGotoDownloading();
    void onGotoDownloaded();
    void onSwitchToSitePage();
    void onViewBrowserFirstPage();
    void onToWebLogin(QString url);
    void onSwitchBtnClicked();
    void onSitesBtnClicked();
    void onProductsBtnClicked();
    void onSearchKeyword(QString keyword);
    void onSettingPageShow();
    void onWebJsNotify(QString key, QJsonValue value);
    // Every record read, and those whose files are there (the library pages show only these).
    void onAllLibraryData(const QVector<LibraryItemPtr>& vec, const QVector<LibraryItemPtr>& present);
    void onCheckInvalidFiles();
    void onDownloadingCountChanged(int count);
    void onAllTaskFinished();
    void toHelp();
    void onOpenHelpCenter();
    void onShowHowToDownload();
    void onHelpBtnClicked();
    void onViewSourceLink(QString url, bool bNew);
    void onNewAppBrowser(QString sourceFrameId, QString url, QString name,
        QCefView::CefWindowOpenDisposition targetDisposition, QRect& rect, QCefSetting& settings);
    void onUserInfoUpdate(int type);
    void onAdInfoUpdate();
    void onAdPicClicked();
    void onRequestFromRemoteWwebServer(int callbackId, int httperror, QString response);
    void onParseUtubedlUrl(int callbackId, int httpcode, QString response, int page, int downloadIdx);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // withSitesGuide: the first-time download guide and tip of the sites page may come up.
    void showPage(int pageId, bool insertQueue, bool withSitesGuide);
    void initMenuButtons(bool first);
    void createProductsView();
    void createToPageView();
    void openToPageUrl(const QString& url, int pageKind);
    void openFrame(QString url, bool backgroundTrans = false);
    void placeOpenFrame();
    void onShowBallAnimation(const QString& listUrl);
    void requestParse(const QString& url);
    void composeSupportMail(const QString& link);
    void saveAs(const QString& url);
    void chooseLocation(bool store);
    void changeLanguage(const QString& requested);
    void layoutPages();
    HowToDownload10* showDownloadGuide();

    int m_downloadIndex = -1;
    DataManage* m_dataManage = nullptr;
    BallWd* m_ball = nullptr;
    QPointer<OpenFrameWebview> m_openFrame;
    std::unique_ptr<Ui::MainMidWidget> m_ui;
    QList<int> m_pageHistory;
    std::unique_ptr<QButtonGroup> m_buttonGroup;
    int m_downloadingCount = 0;
    int m_currentPageId = 0;
    QString m_lastSearchKeyword;
    QTimer m_invalidFilesTimer;
    int m_searchViewState = 0;
    CefViewWidget* m_toPageView = nullptr;
    CefViewWidget* m_productsView = nullptr;
    CefBrowserWidget* m_siteBrowser = nullptr;
    SearchPages* m_searchPages = nullptr;
    DownloadedMainWd* m_downloadedPage = nullptr;
    DownloadingWd* m_downloadingPage = nullptr;
    bool m_firstShowSeen = false;
};
