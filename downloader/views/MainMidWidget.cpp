/*
 * Holds the main window's left menu and its pages, and routes requests from menu clicks, web
 * pages, the engine and other windows to them. Page changes end in showPage, which makes some
 * pages on first need, sets what is visible and checked, and keeps the visit history behind
 * hasPreQueue and hasBackQueue. Getters such as siteBrowser and downloadingPage make their widget
 * on the first call, so code uses them rather than the members unless it must not create one.
 * Messages from web pages arrive in onWebJsNotify, which picks the action by key.
 */
#include "downloader/views/MainMidWidget.h"
#include "common/core/Teardown.h"
#include "downloader/app/ui/FirstPaint.h"

#include "accounts/UserManager.h"
#include "common/browser/CefViewWidget.h"
#include "common/core/DebugLog.h"
#include "common/core/GAnalytics.h"
#include "common/widgets/AutoCloseFloatTip.h"
#include "common/widgets/BallWd.h"
#include "common/widgets/MenuButton.h"
#include "common/widgets/ModalRunner.h"
#include "downloader/app/AppInfo.h"
#include "downloader/app/AppTheme.h"
#include "downloader/app/AppUrl.h"
#include "downloader/app/FileUtils.h"
#include "downloader/app/MainWindowSupport.h"
#include "downloader/app/Pages.h"
#include "downloader/app/TesselTranslatorManage.h"
#include "downloader/app/ui/FolderRefusal.h"
#include "downloader/browser/CefBridge.h"
#include "downloader/browser/CefBrowserWidget.h"
#include "downloader/browser/EraseWatermarkWd.h"
#include "downloader/browser/MultiCefBrowser.h"
#include "downloader/browser/OpenFrameWebview.h"
#include "downloader/browser/WebFunctions.h"
#include "downloader/browser/bridge/ScriptText.h"
#include "downloader/engine/CefCookiesManage.h"
#include "downloader/engine/DataManage.h"
#include "downloader/engine/PlaylistLoadMananger.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Config.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/DownloadCompleteTips.h"
#include "downloader/views/downloading/DownloadingWd.h"
#include "downloader/views/home/HowToDownload10.h"
#include "downloader/views/home/HowToDownloadForSites10.h"
#include "downloader/views/home/MusicHomePage.h"
#include "downloader/views/library/DownloadedMainWd.h"
#include "downloader/views/paste/BallStartPoints.h"
#include "downloader/views/search/pages/SearchHome.h"
#include "downloader/views/search/pages/SearchPages.h"
#include "downloader/views/settings/SettingDialog.h"
#include "downloader/views/upgrade/Upgrade.h"
#include "ui_MainMidWidget.h"

#include <QButtonGroup>
#include <QDebug>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// The first instance made; null before it exists and after it is destroyed. A second instance
// neither replaces it nor clears it.
MainMidWidget* g_midWidget = nullptr;

MainMidWidget::FolderChooser& folderChooser()
{
    static MainMidWidget::FolderChooser chooser;
    return chooser;
}

MainMidWidget::SaveFileChooser& saveFileChooser()
{
    static MainMidWidget::SaveFileChooser chooser;
    return chooser;
}

MainMidWidget::UrlOpener& urlOpener()
{
    static MainMidWidget::UrlOpener opener;
    return opener;
}

bool openOutside(const QString& address)
{
    if (urlOpener())
        return urlOpener()(address);
    return openUrl(address);
}

void sendEvent(const char* name)
{
    GAnalytics::instance()->sendEvent(QLatin1String(name));
}

QString encodedUrlText(const QString& text)
{
    // Reads the text as an encoded URL and gives back its readable form, so "a%20b" becomes "a b".
    return QUrl::fromEncoded(text.toUtf8()).toString();
}

} // namespace

void MainMidWidget::setFolderChooser(FolderChooser chooser)
{
    folderChooser() = std::move(chooser);
}

void MainMidWidget::setSaveFileChooser(SaveFileChooser chooser)
{
    saveFileChooser() = std::move(chooser);
}

void MainMidWidget::setUrlOpener(UrlOpener opener)
{
    urlOpener() = std::move(opener);
}

MainMidWidget* MainMidWidget::instance()
{
    return g_midWidget;
}

MainMidWidget::MainMidWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::MainMidWidget>())
    , m_buttonGroup(std::make_unique<QButtonGroup>())
{
    if (!g_midWidget)
        g_midWidget = this;
    m_dataManage = DataManage::instance();
    CefCookiesManage::instance()->loadAllCookies();
    m_ui->setupUi(this);
    m_ball = new BallWd(this);
    m_ball->setAnimationTarget(m_ui->mid_downloadingbtn);
    m_ui->mid_prodsbtn->setVisible(AppUrl::instance()->showProductTab());
    m_ui->mid_eraserbtn->hide();
    initMenuButtons(true);

    for (MenuButton* button : {m_ui->mid_homebtn, m_ui->mid_searchbtn, m_ui->mid_downloadingbtn,
             m_ui->mid_downloadedbtn, m_ui->mid_eraserbtn})
        connect(button, &QPushButton::clicked, this, &MainMidWidget::onSwitchBtnClicked);
    connect(m_ui->mid_sitesbtn, &QPushButton::clicked, this, &MainMidWidget::onSitesBtnClicked);
    connect(m_ui->mid_prodsbtn, &QPushButton::clicked, this, &MainMidWidget::onProductsBtnClicked);
    MusicHomePage* home = m_ui->mid_home_page;
    connect(home, &MusicHomePage::searchKeywordOrUrl, this, &MainMidWidget::searchKeyword);
    connect(home, &MusicHomePage::updateSearchKeyWord, this, &MainMidWidget::updateSearchKeyWord);
    connect(home, &MusicHomePage::sHomeHowToDownload, this, &MainMidWidget::onShowHowToDownload);
    // A null bridge is allowed, and the methods below test for it before each use. The connections
    // are made only here, so a bridge that appears later would not be heard by this widget.
    if (CefBridge* bridge = CefBridge::instance()) {
        connect(bridge, &CefBridge::webJsNotify, this, &MainMidWidget::onWebJsNotify);
        connect(bridge, &CefBridge::sNewAppBrowser, this, &MainMidWidget::onNewAppBrowser);
    }
    Spindrel* engine = Spindrel::instance();
    connect(engine, &Spindrel::sParseUtubedlUrl, this, &MainMidWidget::onParseUtubedlUrl);
    connect(engine, &Spindrel::sRequestFromRemoteWwebServer, this, &MainMidWidget::onRequestFromRemoteWwebServer);
    connect(m_dataManage, &DataManage::sAllTaskComplete, this, &MainMidWidget::onAllTaskFinished);
    connect(m_dataManage, &DataManage::sShowBallAnimation, this, &MainMidWidget::onShowBallAnimation);
    connect(m_dataManage, &DataManage::sViewSourceLink, this, &MainMidWidget::onViewSourceLink);
    Pages* pages = Pages::instance();
    connect(pages, &Pages::sBrowseFirstPage, this, &MainMidWidget::onViewBrowserFirstPage);
    connect(pages, &Pages::sSearchPlaylistUrl, this, &MainMidWidget::updateSearchKeyWord);
    connect(m_dataManage, &DataManage::sAllLibraryData, this, &MainMidWidget::onAllLibraryData);
    connect(pages, &Pages::sGotoHome, this, &MainMidWidget::onGotoHome);
    connect(pages, &Pages::sGotoDownloaded, this, &MainMidWidget::onGotoDownloaded);
    connect(UserManager::Instance(), &User::sUserInfoUpdate, this, &MainMidWidget::onUserInfoUpdate);
    connect(pages, &Pages::sBrowseUrl, this, &MainMidWidget::onViewSourceLink);
    CefCookiesManage* cookies = CefCookiesManage::instance();
    connect(cookies, &CefCookiesManage::toWebLogin, this, &MainMidWidget::onToWebLogin);
    connect(cookies, &CefCookiesManage::toPage, this, &MainMidWidget::onToPage);
    connect(this, &MainMidWidget::sSwitchToPage, this, &MainMidWidget::onSwitchToPage);
    connect(cookies, &CefCookiesManage::toDownloadingWindow, this, [this] { onGotoDownloading(); });

    m_ui->mid_adwd->hide();
    // Shown without a history entry: m_pageHistory stays empty until a switch with insertQueue
    // true, and showPage returns before it emits the history signals.
    onSwitchToPage(HomePage, false);
    // A window that is not shown (a start for the converter) has no first paint to wait for.
    QTimer::singleShot(0, this, [this] {
        if (!m_firstShowSeen)
            downloadingPage();
    });
    // The records come back through sAllLibraryData, connected above, to onAllLibraryData, which
    // fills both download pages.
    QTimer::singleShot(LibraryLoadDelayMs, m_dataManage, &DataManage::loadAllLibrary);
    m_invalidFilesTimer.setInterval(InvalidFilesIntervalMs);
    connect(&m_invalidFilesTimer, &QTimer::timeout, this, &MainMidWidget::onCheckInvalidFiles);
    m_invalidFilesTimer.start();
    // siteBrowser, searchPages and the two create functions add their widget through layout() of
    // these containers without testing it, so the four layouts must exist before any of them runs.
    auto* toPageLayout = new QVBoxLayout(m_ui->mid_topage_wd);
    toPageLayout->setContentsMargins(0, 0, 0, 0);
    auto* productsLayout = new QVBoxLayout(m_ui->mid_products_page_wd);
    productsLayout->setContentsMargins(0, 0, 0, 0);
    auto* sitesLayout = new QVBoxLayout(m_ui->mid_siteswd);
    sitesLayout->setContentsMargins(0, 0, 0, 0);
    auto* searchLayout = new QVBoxLayout(m_ui->mid_search_page);
    searchLayout->setContentsMargins(0, 0, 0, 0);
}

MainMidWidget::~MainMidWidget()
{
    Teardown::detach(this);
    m_invalidFilesTimer.stop();
    PlaylistLoadMananger::instance()->deleteAll();
    if (g_midWidget == this)
        g_midWidget = nullptr;
}

// Sets titles and icons from one table, at construction and again after a language change. With
// first false it leaves the group, the badge geometry and the checked button alone, so a language
// change does not move the selection back to Home.
void MainMidWidget::initMenuButtons(bool first)
{
    struct Entry
    {
        MenuButton* button;
        const char* title;
        const char* normal;
        const char* checked;
    };
    // QT_TR_NOOP only marks the titles for translation. tr() looks them up in the loop below, so
    // each run takes the language then in use.
    const Entry entries[] = {
        {m_ui->mid_homebtn, QT_TR_NOOP("Home"), "home@2x.png", "home_active@2x.png"},
        {m_ui->mid_sitesbtn, QT_TR_NOOP("Browse"), "Sites@2x.png", "Sites_active@2x.png"},
        {m_ui->mid_searchbtn, QT_TR_NOOP("Search"), "Search@2x.png", "Search_active@2x.png"},
        {m_ui->mid_prodsbtn, QT_TR_NOOP("Products"), "Products.png", "Products_active.png"},
        {m_ui->mid_downloadingbtn, QT_TR_NOOP("Downloading"), "Downloading@2x.png", "Downloading_active@2x.png"},
        {m_ui->mid_eraserbtn, QT_TR_NOOP("Erase Watermark"), "Downloading@2x.png", "Downloading_active@2x.png"},
        {m_ui->mid_downloadedbtn, QT_TR_NOOP("Downloaded"), "Downloaded@2x.png", "Downloaded_active@2x.png"},
    };
    if (first) {
        // A QButtonGroup is exclusive by default: checking one button unchecks the others. It does
        // not own its buttons.
        for (MenuButton* button : {m_ui->mid_homebtn, m_ui->mid_sitesbtn, m_ui->mid_searchbtn, m_ui->mid_prodsbtn,
                 m_ui->mid_eraserbtn, m_ui->mid_downloadingbtn, m_ui->mid_downloadedbtn})
            m_buttonGroup->addButton(button);
    }
    const QString folder = QStringLiteral(":/image/home_menu/");
    for (const Entry& entry : entries) {
        entry.button->setTitle(tr(entry.title));
        entry.button->setIcons(QPixmap(folder + QLatin1String(entry.normal)), QPixmap(folder + QLatin1String(entry.checked)));
        if (first && entry.button == m_ui->mid_downloadingbtn) {
            m_ui->mid_downloadingbtn->setBadgeGeometry(QRect(139, 10, 24, 13));
            m_ui->mid_download_number->hide();
        }
    }
    m_ui->ai_label->setPixmap(QPixmap(folder + QStringLiteral("ai.png")));
    if (first)
        m_ui->mid_homebtn->setChecked(true);
}

// Gives null for a page without a button of its own, ToPage among them, so callers must check.
// showPage marks the Search button for ToPage; this lookup does not.
MenuButton* MainMidWidget::menuButton(int pageId) const
{
    switch (pageId) {
    case HomePage:
        return m_ui->mid_homebtn;
    case SearchPage:
        return m_ui->mid_searchbtn;
    case SitesPage:
        return m_ui->mid_sitesbtn;
    case DownloadingPage:
        return m_ui->mid_downloadingbtn;
    case DownloadedPage:
        return m_ui->mid_downloadedbtn;
    case ProductsPage:
        return m_ui->mid_prodsbtn;
    default:
        return nullptr;
    }
}

QWidget* MainMidWidget::pageWidget(const char* name) const
{
    // Searches only the direct children of the right pane. The two download pages take over the
    // object name of their placeholder and are therefore still found after the exchange.
    return m_ui->mid_rightwd->findChild<QWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

QWidget* MainMidWidget::downloadBadge() const
{
    return m_ui->mid_download_number;
}

CefBrowserWidget* MainMidWidget::siteBrowser()
{
    // Made on the first call and kept. Code that must not start a browser, such as the fullscreen
    // branch of onWebJsNotify, tests m_siteBrowser instead.
    if (!m_siteBrowser) {
        m_siteBrowser = new CefBrowserWidget(m_ui->mid_siteswd);
        m_ui->mid_siteswd->layout()->addWidget(m_siteBrowser);
        connect(m_siteBrowser, &CefBrowserWidget::switchToSitePage, this, &MainMidWidget::onSwitchToSitePage);
        connect(m_siteBrowser, &CefBrowserWidget::showHelp, this, &MainMidWidget::onHelpBtnClicked);
    }
    return m_siteBrowser;
}

DownloadedMainWd* MainMidWidget::downloadedPage()
{
    if (m_downloadedPage)
        return m_downloadedPage;
    // The form holds an empty widget where this page belongs. The real page takes over its name,
    // geometry, place in the stacking order and visibility, so a page made late looks as if it had
    // been there from the start.
    QWidget* placeholder = m_ui->main_downloadedwd;
    m_downloadedPage = new DownloadedMainWd(m_ui->mid_rightwd);
    m_downloadedPage->setObjectName(placeholder->objectName());
    m_downloadedPage->setGeometry(placeholder->geometry());
    m_downloadedPage->stackUnder(placeholder);
    // isHidden rather than isVisible: while the main window itself is not shown, isVisible is
    // false even for the page that is to appear with it.
    m_downloadedPage->setVisible(!placeholder->isHidden());
    // showPage and layoutPages reach the page through this pointer, so it has to move to the new
    // widget before the placeholder is deleted.
    m_ui->main_downloadedwd = m_downloadedPage;
    delete placeholder;
    return m_downloadedPage;
}

DownloadingWd* MainMidWidget::downloadingPage()
{
    if (m_downloadingPage)
        return m_downloadingPage;
    // The same exchange as in downloadedPage, and the order matters for the same reasons.
    QWidget* placeholder = m_ui->mid_downloadingwd;
    m_downloadingPage = new DownloadingWd(m_ui->mid_rightwd);
    m_downloadingPage->setObjectName(placeholder->objectName());
    m_downloadingPage->setGeometry(placeholder->geometry());
    m_downloadingPage->stackUnder(placeholder);
    m_downloadingPage->setVisible(!placeholder->isHidden());
    m_ui->mid_downloadingwd = m_downloadingPage;
    delete placeholder;
    // Connected once, when the page is made. This signal feeds the badge and the count that
    // onCheckInvalidFiles looks at.
    connect(m_downloadingPage, &DownloadingWd::sDownloadingCountChanged, this, &MainMidWidget::onDownloadingCountChanged);
    return m_downloadingPage;
}

void MainMidWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_firstShowSeen)
        return;
    // Later shows, such as after hiding the window, must not queue the work again. The flag also
    // tells the constructor's zero timer that the downloading page is taken care of here.
    m_firstShowSeen = true;
    // The pages not shown at start wait until the window has been painted once and the home page
    // has its page: made meanwhile, they would hold up the engine while it loads that page. Asked
    // for sooner, they are made then.
    afterFirstPage(this, [this] { downloadedPage(); });
    // Behind the home page's view, which the first paint starts; the queue's rows need it sooner
    // than the library does.
    afterFirstPaintTasks(this, [this] { downloadingPage(); });
}

void MainMidWidget::onSwitchToPage(int pageId, bool insertQueue)
{
    showPage(pageId, insertQueue, true);
}

// The one place where pages change. Most ids are tested as bits, while ProductsPage is compared as
// a whole value. insertQueue says whether the visit enters the history; withSitesGuide is false
// for a sign-in page, which must show neither the guide nor the tip.
void MainMidWidget::showPage(int pageId, bool insertQueue, bool withSitesGuide)
{
    m_currentPageId = pageId;
    AutoCloseFloatTip::closeBrowserDownloadTip();
    AutoCloseFloatTip::closeMultiSelectTip();
    if (pageId != NoPage && pageId != HiddenPage && pageId != SearchHistoryPage) {
        if (CefBridge* bridge = CefBridge::instance())
            bridge->setShowCurrentPageHistory(pageId, false);
    }
    // NoPage closes the tips and is remembered as the current id, but the buttons, the visible
    // page and the history stay as they are.
    if (pageId == NoPage)
        return;

    // The checked button of an exclusive group cannot be unchecked, only replaced by another. For
    // a page without a button every call here passes false, and the button checked last stays
    // marked.
    m_ui->mid_homebtn->setChecked(pageId & HomePage);
    m_ui->mid_searchbtn->setChecked((pageId & SearchPage) || (pageId & ToPage));
    m_ui->mid_sitesbtn->setChecked(pageId & SitesPage);
    m_ui->mid_prodsbtn->setChecked(pageId == ProductsPage);
    m_ui->mid_downloadingbtn->setChecked(pageId & DownloadingPage);
    m_ui->mid_downloadedbtn->setChecked(pageId & DownloadedPage);

    // A missing "open" value reads as 0, so no event is sent then.
    if ((pageId & DownloadedPage) && AppUrl::instance()->downloadedAd().value(QStringLiteral("open")).toInt() != 0)
        sendEvent("ad_view_downloaded_anchor");

    // Pages are made before the visibility calls below. The download pages replace their
    // placeholder here, and setVisible must reach the new widget.
    if (pageId & SitesPage)
        siteBrowser();
    if (pageId == ProductsPage)
        createProductsView();
    if (pageId & DownloadedPage)
        downloadedPage();
    if (pageId & DownloadingPage)
        downloadingPage();
    m_ui->mid_downloadingwd->setVisible(pageId & DownloadingPage);
    m_ui->main_downloadedwd->setVisible(pageId & DownloadedPage);
    m_ui->mid_siteswd->setVisible(pageId & SitesPage);
    m_ui->mid_topage_wd->setVisible(pageId & ToPage);
    m_ui->mid_products_page_wd->setVisible(pageId == ProductsPage);
    m_ui->mid_erase_watermark_page->hide();
    // Search has two faces that share one page id: the start page while the state is 0, the result
    // pages otherwise. The other one is hidden on every switch, also when a different page is
    // shown.
    if (m_searchViewState == 0) {
        m_ui->mid_search_home->setVisible(pageId & SearchPage);
        m_ui->mid_search_page->hide();
    } else {
        m_ui->mid_search_page->setVisible(pageId & SearchPage);
        m_ui->mid_search_home->hide();
    }
    m_ui->mid_home_page->setVisible(pageId & HomePage);

    if ((pageId & SitesPage) && withSitesGuide) {
        Config* config = Config::instance();
        if (config->getShowSitesDownloadTip()) {
            // Cleared before the guide opens, so the guide comes up by itself only on the first
            // visit. The floating tip below is shown on every such visit.
            config->setShowSitesDownloadTip(false);
            onHelpBtnClicked();
        }
        AutoCloseFloatTip::showBrowserDownloadTip(mapToGlobal(QPoint(width() - 8, 0)));
    }

    if (insertQueue) {
        // A page is held once and moves to the end when visited again. With Home, Sites, Search in
        // the list, a new visit to Sites gives Home, Search, Sites: index 2 of 3, so there is
        // something before it and nothing after.
        m_pageHistory.removeOne(pageId);
        m_pageHistory.append(pageId);
    }
    // A switch with insertQueue false only finds its place: going to Home in that list gives index
    // 0, so nothing before and something after. A page that was never entered emits nothing, and
    // the receivers keep their last state.
    const int index = m_pageHistory.indexOf(pageId);
    if (index < 0)
        return;
    emit hasPreQueue(index > 0);
    emit hasBackQueue(index < m_pageHistory.size() - 1);
}

void MainMidWidget::onToPage(int pageId)
{
    onSwitchToPage(pageId, false);
}

void MainMidWidget::onGotoHome()
{
    onSwitchToPage(HomePage, false);
}

void MainMidWidget::onGotoDownloading()
{
    onSwitchToPage(DownloadingPage, false);
}

void MainMidWidget::onGotoDownloaded()
{
    onSwitchToPage(DownloadedPage, false);
}

void MainMidWidget::onSwitchToSitePage()
{
    onSwitchToPage(SitesPage, true);
}

void MainMidWidget::onViewBrowserFirstPage()
{
    onSwitchToPage(SitesPage, true);
}

void MainMidWidget::onToWebLogin(QString url)
{
    // A sign-in page is for signing in: no download guide or tip over it. The first-time guide
    // waits for the user's own visit of the sites.
    showPage(SitesPage, false, false);
    siteBrowser()->openUrl(url, true);
}

void MainMidWidget::onSwitchBtnClicked()
{
    // sender() is set only while the slot runs for a signal. Called directly, this method would
    // match no button and do nothing.
    QObject* from = sender();
    if (from == m_ui->mid_homebtn) {
        onSwitchToPage(HomePage, true);
    } else if (from == m_ui->mid_searchbtn) {
        onSwitchToPage(SearchPage, true);
    } else if (from == m_ui->mid_eraserbtn) {
        return;
    } else if (from == m_ui->mid_downloadingbtn) {
        if (CefBridge* bridge = CefBridge::instance())
            bridge->sendGtagClientEvent(8, tr(""));
        onSwitchToPage(DownloadingPage, true);
    } else if (from == m_ui->mid_downloadedbtn) {
        if (CefBridge* bridge = CefBridge::instance())
            bridge->sendGtagClientEvent(9, tr(""));
        onSwitchToPage(DownloadedPage, true);
    }
}

void MainMidWidget::onSitesBtnClicked()
{
    sendEvent("browse_view");
    onSwitchToPage(SitesPage, true);
}

void MainMidWidget::onProductsBtnClicked()
{
    sendEvent("product_view");
    onSwitchToPage(ProductsPage, true);
}

void MainMidWidget::createProductsView()
{
    CefBridge* bridge = CefBridge::instance();
    // Made once, on the first switch to the page. Without a bridge nothing is made, and the next
    // switch tries again.
    if (m_productsView || !bridge)
        return;
    QCefSetting setting;
    setting.setWindowlessFrameRate(60);
    // The id comes from the bridge and is set on the view before registerAppView hands the view
    // over.
    const int id = bridge->newViewId(false);
    m_productsView = new CefViewWidget(CefBridge::pageUrl(ProductsPage), &setting, ProductsPage, m_ui->mid_products_page_wd);
    m_productsView->setViewId(id);
    connect(m_productsView, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
    m_ui->mid_products_page_wd->layout()->addWidget(m_productsView);
    bridge->registerAppView(m_productsView);
}

void MainMidWidget::createToPageView()
{
    CefBridge* bridge = CefBridge::instance();
    if (m_toPageView || !bridge)
        return;
    QCefSetting setting;
    setting.setWindowlessFrameRate(60);
    setting.setJavascriptAccessClipboard(true);
    const int id = bridge->newViewId(false);
    // Starts blank; openToPageUrl supplies the address. Unlike the products view, this one lets
    // page scripts use the clipboard.
    m_toPageView = new CefViewWidget(QStringLiteral("about:blank"), &setting, ToPage, m_ui->mid_topage_wd);
    connect(m_toPageView, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
    m_toPageView->setViewId(id);
    m_ui->mid_topage_wd->layout()->addWidget(m_toPageView);
    bridge->registerAppView(m_toPageView);
}

void MainMidWidget::openToPageUrl(const QString& url, int pageKind)
{
    createToPageView();
    // Still null when there is no bridge; the request is then dropped.
    if (!m_toPageView)
        return;
    // The page type is set before the navigation, so it is already in place when the new page
    // starts to load.
    m_toPageView->setPageType(pageKind);
    m_toPageView->navigateToUrl(url);
}

// Only records the state, and makes the result pages for state 1. Which of the two search widgets
// is visible changes with the next showPage.
void MainMidWidget::setSearchViewState(int state)
{
    m_searchViewState = state;
    if (state == 1)
        searchPages();
}

QString MainMidWidget::checkedSiteKey() const
{
    return m_ui->mid_home_page->checkedSiteKey();
}

MusicHomePage* MainMidWidget::homePage() const
{
    return m_ui->mid_home_page;
}

SearchPages* MainMidWidget::searchPages()
{
    // Made with the first search: nine result pages and a preview web view are not needed before.
    if (!m_searchPages) {
        m_searchPages = new SearchPages(m_ui->mid_search_page);
        m_ui->mid_search_page->layout()->addWidget(m_searchPages);
        connect(m_searchPages, &SearchPages::sShowAssociate, this, &MainMidWidget::sShowAssociate);
    }
    return m_searchPages;
}

void MainMidWidget::startIdleDownloads()
{
    downloadingPage()->startIdleItems();
}

void MainMidWidget::onSearchKeyword(QString keyword)
{
    // Kept so that a search page that is not ready yet loses nothing: when it reports
    // "search_page_ready", onWebJsNotify sends it this keyword.
    m_lastSearchKeyword = keyword;
    onSwitchToPage(SearchPage, true);
    const QString script
        = ScriptText::pageCall(QStringLiteral("searchResult"), jsonStringLiteral(encodedUrlText(keyword)));
    if (CefBridge* bridge = CefBridge::instance())
        bridge->runJs(SearchPage, script, false);
}

void MainMidWidget::onSettingPageShow()
{
    SettingDialog dialog(this);
    // Centred over this widget, then raised by 24 pixels. With a widget of 1000 by 700 and a
    // dialog of 600 by 400, the corner is at 200, 126.
    dialog.move(mapToGlobal(QPoint(width() / 2 - dialog.width() / 2, height() / 2 - dialog.height() / 2 - 24)));
    dialog.openGeneralPage();
    ModalRunner::exec(&dialog);
}

void MainMidWidget::resizeEvent(QResizeEvent*)
{
    placeOpenFrame();
    onDownloadingCountChanged(m_downloadingCount);
    layoutPages();
}

void MainMidWidget::layoutPages()
{
    // QRect edges are inclusive. At a width of 1000, r.right() is 999 and the right pane ends at
    // 998, which leaves one pixel column free. A left pane covering 0 to 199 makes the right pane
    // start at 200.
    const QRect r = rect();
    QRect left = m_ui->mid_leftwd->geometry();
    left.setBottom(r.bottom());
    QRect right = m_ui->mid_rightwd->geometry();
    right.setBottom(r.bottom());
    right.setRight(r.right() - 1);
    right.setLeft(left.right() + 1);
    m_ui->mid_leftwd->setGeometry(left);
    m_ui->mid_rightwd->setGeometry(right);
    const QRect page = m_ui->mid_rightwd->rect();
    // Hidden pages get the size too, so showPage has only to change visibility. The list reads the
    // m_ui pointers anew each time and so includes pages that have replaced their placeholder.
    for (QWidget* widget : {m_ui->mid_topage_wd, m_ui->mid_siteswd, m_ui->mid_products_page_wd,
             static_cast<QWidget*>(m_ui->mid_search_home), static_cast<QWidget*>(m_ui->mid_search_page),
             static_cast<QWidget*>(m_ui->mid_home_page), static_cast<QWidget*>(m_ui->mid_downloadingwd),
             static_cast<QWidget*>(m_ui->main_downloadedwd), static_cast<QWidget*>(m_ui->mid_erase_watermark_page)})
        widget->setGeometry(page);
}

void MainMidWidget::onLanguageChangedNotify()
{
    retranslate();
}

void MainMidWidget::retranslate()
{
    // Runs first, because it sets the form's own texts; the menu titles and the badge are then put
    // back by code.
    m_ui->retranslateUi(this);
    initMenuButtons(false);
    onDownloadingCountChanged(m_downloadingCount);
}

void MainMidWidget::onDownloadingCountChanged(int count)
{
    // Stored before anything else: resizeEvent and retranslate draw the badge again from it, and
    // onCheckInvalidFiles waits for it to be 0.
    m_downloadingCount = count;
    QLabel* badge = m_ui->mid_download_number;
    if (count == 0) {
        badge->hide();
        return;
    }
    badge->show();
    badge->setText(badgeText(count));
    // Longer numbers get smaller type: 99 is drawn at 12 pixels, 100 at 10.
    const QString style = count <= 99
        ? QStringLiteral("background-color: %1; border-radius: 11px;  font-size: 12px; font-family: 'Open Sans';color: %2")
        : QStringLiteral("background-color: %1; border-radius: 11px;  font-size: 10px;font-family: 'Open Sans'; color: %2");
    // Set only when it changes: every new style sheet polishes the badge again, and a paste of many
    // links changes the count once a link.
    const QString sheet = style.arg(AppTheme::instance()->badge(), QStringLiteral("#FFFFFF"));
    if (badge->styleSheet() != sheet)
        badge->setStyleSheet(sheet);
}

void MainMidWidget::onAllTaskFinished()
{
    if (!Config::instance()->getSettingsShowNotificationWhenDownloaded())
        return;
    auto* tips = new DownloadCompleteTips;
    // The notice has no parent, so nothing else would delete it. It closes itself after its
    // lifetime, and this attribute turns that close into deletion.
    tips->setAttribute(Qt::WA_DeleteOnClose);
    tips->show();
}

void MainMidWidget::onAllLibraryData(
    const QVector<LibraryItemPtr>& vec, const QVector<LibraryItemPtr>& present)
{
    // The files were looked at where the library was read; the queue removes the dead records.
    QList<LibraryItemPtr> downloading;
    // Empty entries are skipped. The queue gets the unfinished items of the whole list, while the
    // downloaded page gets the second list, already reduced to what is present.
    for (const LibraryItemPtr& item : vec) {
        if (item && item->isDownloading())
            downloading.append(item);
    }
    downloadingPage()->loadAllDbLibraryItemVec(downloading);
    downloadedPage()->onAllLibraryData(present);
}

// Called by m_invalidFilesTimer. A round that falls while downloads are counted is skipped, and
// the next one tries again.
void MainMidWidget::onCheckInvalidFiles()
{
    // Without its page no library has been loaded, so no record is shown to be dropped.
    if (m_downloadingCount == 0 && m_downloadedPage)
        m_downloadedPage->removeMissingFiles();
}

void MainMidWidget::toHelp()
{
    AppUrl* urls = AppUrl::instance();
    // An OEM help page opens in the system browser or in the built-in one, as AppUrl says. Without
    // an OEM page the program's own help address goes to the system browser.
    if (urls->useOemSitePage()) {
        const QString page = urls->oemHelpCenterPage();
        if (urls->useSysBrowseOemSitePage())
            openOutside(page);
        else
            Pages::instance()->browseUrl(page, false);
        return;
    }
    openOutside(CefBridge::pageUrl(19));
}

void MainMidWidget::onOpenHelpCenter()
{
    toHelp();
}

HowToDownload10* MainMidWidget::showDownloadGuide()
{
    // Shown without waiting; it goes away with its last close.
    auto* guide = new HowToDownload10(this);
    guide->setAttribute(Qt::WA_DeleteOnClose);
    connect(guide, &HowToDownload10::sOpenHelpCenter, this, &MainMidWidget::onOpenHelpCenter);
    guide->show();
    // The guide deletes itself on close, so the pointer is good only for immediate use, as the
    // "download-guide" branch does to set the help text.
    return guide;
}

void MainMidWidget::onShowHowToDownload()
{
    showDownloadGuide();
}

void MainMidWidget::onHelpBtnClicked()
{
    // The guide closes and deletes itself once its closing picture has reached the help button.
    auto* guide = new HowToDownloadForSites10(this);
    guide->setStep1Text(tr("Go to the website that interests you."));
    guide->setStep2Text(tr("Play the music or video you want to download."));
    guide->setStep3Text(tr("Click Download and select the quality."));
    // With no tab open there is no help button to point at, and the guide is shown without an
    // anchor.
    if (MultiCefBrowser* tab = siteBrowser()->currentBrowser())
        guide->setAnchorRect(tab->helpButtonRect());
    guide->show();
}

void MainMidWidget::onViewSourceLink(QString url, bool bNew)
{
    siteBrowser()->openUrl(url, bNew);
    onSwitchToPage(SitesPage, true);
}

void MainMidWidget::openFrame(QString url, bool backgroundTrans)
{
    if (url.size() < 10)
        return;
    // The dialog of an earlier frame has closed; it goes now instead of staying allocated.
    if (m_openFrame)
        m_openFrame->deleteLater();
    m_openFrame = new OpenFrameWebview(this, false);
    m_openFrame->setAttribute(Qt::WA_DeleteOnClose);
    m_openFrame->loadUrl(url, backgroundTrans);
    // Made with this widget as parent, then turned into a window of its own. setParent would reset
    // the window flags, so the present ones are passed along.
    m_openFrame->setParent(nullptr, m_openFrame->windowFlags());
    placeOpenFrame();
    ModalRunner::exec(m_openFrame);
}

void MainMidWidget::placeOpenFrame()
{
    if (!m_openFrame)
        return;
    const QRect r = rect();
    // y0 is this widget's y in its parent plus 48. At y 30 it is 78, so the frame's top edge lies
    // 78 pixels above the top of this widget.
    const int y0 = mapToParent(QPoint(0, 48)).y();
    QRect geometry(mapToGlobal(QPoint(0, -y0)), r.size());
    // 70 pixels taller than this widget, but at least 720: a height of 600 gives 720, a height of
    // 700 gives 770. The width is the widget's own.
    geometry.setHeight(qMax(r.height() + 70, 720));
    m_openFrame->setGeometry(geometry);
}

void MainMidWidget::onNewAppBrowser(QString, QString url, QString, QCefView::CefWindowOpenDisposition, QRect&,
    QCefSetting& settings)
{
    // While the main window is active, the new address becomes a tab of the site browser.
    // Otherwise another window is in front, and the address gets a modal dialog of its own.
    if (window()->isActiveWindow()) {
        qDebug() << "top win";
        // The tab is added at once and the switch to it follows half a second later. The timer is
        // bound to this widget and lapses if the widget is destroyed first.
        QTimer::singleShot(500, this, [this] { emit sSwitchToPage(SitesPage, true); });
        siteBrowser()->addBrowserTab(url, &settings);
        return;
    }
    auto* dialog = new OpenFrameWebview(this, true);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->loadUrl(url, false);
    dialog->setParent(nullptr, dialog->windowFlags());
    ModalRunner::exec(dialog);
}

void MainMidWidget::onShowBallAnimation(const QString& listUrl)
{
    const QPoint point = BallStartPoints::take(listUrl);
    // A null point means that no start was recorded for this list, and the ball takes its default
    // path. A point of exactly 0, 0 counts as null too.
    if (point.isNull())
        m_ball->animation();
    else
        m_ball->animationV2(point);
}

void MainMidWidget::onUserInfoUpdate(int)
{
    // The signal's argument is ignored; the text comes from the user's present state.
    User* user = UserManager::Instance();
    emit changeLoginText(user->isLogin() ? user->getUserMemberName() : tr("Login"), 0);
}

void MainMidWidget::onAdInfoUpdate() {}

void MainMidWidget::onAdPicClicked() {}

void MainMidWidget::onRequestFromRemoteWwebServer(int callbackId, int httperror, QString response)
{
    // Idle items are started only when DataManage reports the reply as taken; other replies change
    // nothing here.
    if (m_dataManage->takeRemoteReply(callbackId, httperror, response))
        startIdleDownloads();
}

void MainMidWidget::onParseUtubedlUrl(int callbackId, int httpcode, QString, int, int)
{
    // The body of a refused request is the site's text, never an address to open.
    if (httpcode == 429)
        qDebug() << "[MainMidWidget] parse" << callbackId << "refused for too many requests";
}

void MainMidWidget::requestParse(const QString& url)
{
    // -1 is passed both without a bridge and for the sites page; any other page passes its own id.
    int page = CefBridge::instance() ? CefBridge::instance()->currentHistoryPageId() : -1;
    if (page == SitesPage)
        page = -1;
    // m_downloadIndex is the value of the last "download-index" message, so a page has to send
    // that before its "detail-url".
    Spindrel::instance()->parseUtubedlUrl(encodedUrlText(url), page, m_downloadIndex);
}

void MainMidWidget::composeSupportMail(const QString& link)
{
    const QString engine = AppInfo::instance()->engineVersion();
    const int index = link.indexOf(QStringLiteral("&body="));
    // Without a body part the whole link is the head and the report makes the body.
    const int split = index < 0 ? link.size() : index + 6;
    const QString head = index < 0 ? link + QStringLiteral("&body=") : link.left(split);
    QString body = link.mid(split);
    // With version 7.0 and engine version 5 this reads "7.0_5". An unknown engine adds neither the
    // number nor the underscore.
    const QString version = AppInfo::instance()->version()
        + (engine.isEmpty() ? QString() : QStringLiteral("_") + engine);
    const QString product = QStringLiteral("%1 %2 %3")
                                .arg(QStringLiteral("harlune_dl"), AppUrl::instance()->argPlatformNameWin(), version);
    body += QStringLiteral("\nProduct: ") + product + QStringLiteral("\nOs Version: ") + QSysInfo::prettyProductName()
        + QStringLiteral("\nCountry: ") + Config::instance()->getCountry();
    // Only the body is percent-encoded, so that its line breaks and any "&" stay part of it. The
    // head keeps its separators as they are.
    openOutside(head + QString::fromLatin1(QUrl::toPercentEncoding(body)));
}

void MainMidWidget::saveAs(const QString& url)
{
    const QString caption = tr("Save File");
    // The last path segment, with its percent escapes decoded, is offered as the file name.
    const QString name = QUrl(url).fileName(QUrl::FullyDecoded);
    const QString path = saveFileChooser()
        ? saveFileChooser()(this, caption, name)
        : QFileDialog::getSaveFileName(this, caption, name, QStringLiteral("Images (*.png *.jpg)"));
    // An empty path means that the user cancelled.
    if (path.isEmpty())
        return;
    Spindrel::instance()->downloadFile(url, path, QString(), false, 0, 0);
}

// With store true the choice becomes the current download location; with false it is only reported
// to the page that asked. The two cases call different functions in the page.
void MainMidWidget::chooseLocation(bool store)
{
    const QString caption = tr("Change file location");
    const QString start = StoragePath::instance()->getLocation(false);
    QString folder = folderChooser()
        ? folderChooser()(this, caption, start)
        : QFileDialog::getExistingDirectory(this, caption, start, QFileDialog::ShowDirsOnly);
    // Tested before anything is stored, so a cancelled or refused choice leaves the location as it
    // was and tells the page nothing.
    if (folder.isEmpty() || FolderRefusal::refuseUnwritable(folder, this))
        return;
    folder += QLatin1Char('/');
    if (store)
        StoragePath::instance()->setLocation(folder);
    int page = CefBridge::instance() ? CefBridge::instance()->currentHistoryPageId() : -1;
    // A plain choice made from the sites page is sent with -1. Without a bridge the value is -1
    // already and stays so.
    if (!store && (page & SitesPage))
        page = -1;
    // The folder goes in as a quoted JSON string, so quotes or backslashes in its name cannot
    // break out of the script text.
    const QString script = QStringLiteral("window.%1(%2);")
                               .arg(store ? QStringLiteral("downloadLocation") : QStringLiteral("changeLocation"),
                                   jsonStringLiteral(folder));
    if (CefBridge* bridge = CefBridge::instance())
        bridge->runJs(page, script, false);
}

void MainMidWidget::changeLanguage(const QString& requested)
{
    // An empty request means English. It is filled in here because languageFile takes an empty
    // code as a request to read, not to store.
    QString code = requested.isEmpty() ? QStringLiteral("en") : requested;
    // Pages choose among our languages only; anything else would be written into every page's script.
    if (!isInterfaceLanguage(code))
        return;
    code = StoragePath::languageFile(code);
    TesselTranslatorManage::instance()->setLanguage(code);
    if (CefBridge* bridge = CefBridge::instance()) {
        bridge->languageChange(code);
        bridge->sendGtagClientEvent(12, code);
    }
}

// Receives the messages of the web pages, a key with a JSON value whose shape depends on the key.
// Most branches read fields of an object; "search-history" expects an array and
// "open-outside-browser" a plain string. An unknown key is logged and otherwise ignored.
void MainMidWidget::onWebJsNotify(QString key, QJsonValue value)
{
    const QJsonObject o = value.toObject();
    // A page chooses the key: the log quotes a bounded slice of it.
    qDebug().noquote() << "[receive Key]" << DebugLog::slice(key);
    // A missing field, or one that is not a string, reads as empty text. The whole value may also
    // be no object, and then every field reads as empty.
    const auto text = [&o](const char* name) { return o.value(QLatin1String(name)).toString(); };
    CefBridge* bridge = CefBridge::instance();

    if (key == QLatin1String("search_page_ready")) {
        WebFunctions::setSearchPageReady(true);
        // A search made before the page could run scripts is sent now. An empty keyword means that
        // nothing has been searched yet.
        if (!m_lastSearchKeyword.isEmpty() && bridge) {
            bridge->runJs(SearchPage,
                ScriptText::pageCall(QStringLiteral("searchResult"), jsonStringLiteral(m_lastSearchKeyword)),
                false);
        }
    } else if (key == QLatin1String("sites_page_ready")) {
        WebFunctions::setSitesPageReady(true);
        UserManager::Instance()->sitePageReady();
    } else if (key == QLatin1String("home_page_ready")) {
        WebFunctions::setHomePageReady(true);
    } else if (key == QLatin1String("to-page")) {
        onSwitchToPage(ToPage, false);
        openToPageUrl(text("link"), -1);
    } else if (key == QLatin1String("openBrowser")) {
        onSwitchToPage(SitesPage, false);
        // "new_tab" counts only as the text "true", since text() turns a value of another type
        // into an empty string.
        siteBrowser()->openUrl(text("link"), text("new_tab") == QLatin1String("true"));
    } else if (key == QLatin1String("detail-url")) {
        requestParse(text("url"));
    } else if (key == QLatin1String("download-index")) {
        m_downloadIndex = o.value(QStringLiteral("index")).toInt();
    } else if (key == QLatin1String("download")) {
        m_dataManage->downloadFromJson(o, false);
    } else if (key == QLatin1String("batch-download")) {
        m_dataManage->batchDownload(o, true);
    } else if (key == QLatin1String("page-close")) {
        // The message can come from the frame dialog or from a page of the main window. With the
        // dialog visible it goes back in the popup; otherwise the home page is shown and the user
        // data is reloaded.
        if (m_openFrame && m_openFrame->isVisible()) {
            if (bridge)
                bridge->goBack(PAGE_POPUP);
        } else {
            onSwitchToPage(HomePage, true);
            WebFunctions::setSearchPageReady(true);
            WebFunctions::userReload();
        }
    } else if (key == QLatin1String("user-renovate")) {
        WebFunctions::setSearchPageReady(true);
        WebFunctions::userReload();
    } else if (key == QLatin1String("mail-to")) {
        composeSupportMail(text("link"));
    } else if (key == QLatin1String("to-search")) {
        const QString keyword = text("search").trimmed();
        // The search runs first, and the trimmed keyword is then announced, so the text shown
        // elsewhere is the one searched for.
        onSearchKeyword(keyword);
        emit searchTextUpdate(keyword);
    } else if (key == QLatin1String("fullscreen")) {
        // Uses the member, not siteBrowser(): a message from some other page must not create a
        // browser. The "close" branch undoes this under the same conditions.
        if (m_siteBrowser && m_ui->mid_siteswd->isVisible())
            m_siteBrowser->setParseButtonHidden(true);
    } else if (key == QLatin1String("close")) {
        if (m_siteBrowser && m_ui->mid_siteswd->isVisible())
            m_siteBrowser->setParseButtonHidden(false);
    } else if (key == QLatin1String("check-update")) {
        Upgrade::instance()->check(true);
    } else if (key == QLatin1String("page-frame")) {
        const QString url = text("url");
        // openFrame ends in ModalRunner::exec. Started from a timer, it begins after this slot has
        // returned to its caller.
        QTimer::singleShot(PageFrameDelayMs, this, [this, url] { openFrame(url); });
    } else if (key == QLatin1String("download-guide")) {
        showDownloadGuide()->setHelpText(
            tr("<html><head/><body><p>Have question? Go to <span style=\"text-decoration: underline;\">Help "
               "Center</span> &gt;</p></body></html>"));
    } else if (key == QLatin1String("search-history")) {
        // An empty history leaves the present page on screen.
        if (!value.toArray().isEmpty())
            onSwitchToPage(SearchHistoryPage, false);
    } else if (key == QLatin1String("save-info")) {
        saveAs(text("url"));
    } else if (key == QLatin1String("open-outside-browser")) {
        openOutside(value.toString());
    } else if (key == QLatin1String("change-location")) {
        chooseLocation(false);
    } else if (key == QLatin1String("download-location")) {
        chooseLocation(true);
    } else if (key == QLatin1String("to-sites")) {
        onSwitchToPage(SitesPage, true);
    } else if (key == QLatin1String("to-pop-page")) {
        Pages::instance()->openFullWebviewUrl(text("link"));
        emit changeLoginText(QString(), 2);
    } else if (key == QLatin1String("main-full-page-close")) {
        emit changeLoginText(QString(), 0);
    } else if (key == QLatin1String("multi-language")) {
        changeLanguage(text("language"));
    } else if (key == QLatin1String("browse-page-height")) {
        const QJsonValue height = o.value(QStringLiteral("height"));
        // A height that is missing or no number is ignored rather than read as 0. Fractions are
        // cut off, so 812.7 becomes 812; the width is passed as 0.
        if (height.isDouble() && bridge)
            bridge->updateHomeContentsSize(QSizeF(0, int(height.toDouble())), PAGE_HOME);
    }
}
