/*
 * Ties the downloader's main window together: it connects the title bar, pages, player, engine,
 * accounts and updates, and carries out what concerns the whole window. Search texts from the
 * title bar, the pages and the history list meet in onSearchKeyword, which shows the results page
 * and starts one request. The converter, a separate process, sends JSON messages that show the
 * window, pass on state and language, or end the program. A periodic tick drives the clipboard
 * watch, activation requests and the renewed sign-in. Storage troubles found on other threads are
 * handed to the GUI thread and shown as notices that do not block the window.
 */
#include "downloader/views/MainWindow.h"

#include "accounts/UserManager.h"
#include "common/core/GAnalytics.h"
#include "common/core/JsonText.h"
#include "common/core/Teardown.h"
#include "common/widgets/AutoCloseFloatTip.h"
#include "common/widgets/CustomShadowEffect.h"
#include "common/widgets/FocusLineEdit.h"
#include "common/widgets/ModalRunner.h"
#include "common/widgets/QuietMoment.h"
#include "downloader/app/AppInfo.h"
#include "downloader/app/AppState.h"
#include "downloader/app/AppTheme.h"
#include "downloader/app/EditionResources.h"
#include "downloader/app/IPCClient.h"
#include "downloader/app/MainWindowSupport.h"
#include "downloader/app/Pages.h"
#include "downloader/app/SystemUtils.h"
#include "downloader/app/TesselTranslatorManage.h"
#include "downloader/app/UrlTools.h"
#include "downloader/app/ui/FirstPaint.h"
#include "downloader/browser/CefBridge.h"
#include "downloader/browser/FullFrameWebview.h"
#include "downloader/browser/WebFunctions.h"
#include "downloader/engine/DataManage.h"
#include "downloader/engine/Search.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Config.h"
#include "downloader/storage/Database.h"
#include "downloader/storage/Playlist.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/DeleteMessageBox.h"
#include "downloader/views/DownloadWarningWd.h"
#include "downloader/views/MainMidWidget.h"
#include "downloader/views/MainTitleWd.h"
#include "downloader/views/MessageDialog.h"
#include "downloader/views/downloading/DownloadingWd.h"
#include "downloader/views/library/LibraryListPage.h"
#include "downloader/views/paste/PasteUrlDialog.h"
#include "downloader/views/paste/PlaylistBox.h"
#include "downloader/views/player/PlayerWidget.h"
#include "downloader/views/player/PlaylistWd.h"
#include "downloader/views/player/VolumeWd.h"
#include "downloader/views/search/pages/SearchMusicHistoryList.h"
#include "downloader/views/upgrade/Upgrade.h"
#include "downloader/views/upgrade/UpgradeFlow.h"
#include "platform/system/SingleInstance.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <QSslSocket>
#include <QStandardPaths>
#include <QUrl>

#include <dlfcn.h>

namespace {

// Set in the constructor and cleared in the destructor. Callers of instance() must expect null
// before and after, as the ball's end point does below.
MainWindow* g_mainWindow = nullptr;

qint32 nowSeconds()
{
    return qint32(QDateTime::currentSecsSinceEpoch());
}

// Asking whether TLS works loads the TLS libraries (some MiB that stay mapped), so it is asked
// only once they are in for a connection, or else as the window goes. The build's version is a
// constant and costs nothing.
bool tlsLibraryLoaded()
{
    for (const char* name : {"libssl.so.3", "libssl.so.1.1", "libssl.so"}) {
        // RTLD_NOLOAD gives a handle only for a library that is already in the process. The handle
        // still adds a reference, which the dlclose gives back.
        if (void* handle = ::dlopen(name, RTLD_LAZY | RTLD_NOLOAD)) {
            ::dlclose(handle);
            return true;
        }
    }
    return false;
}

bool g_tlsReported = false;

void reportTlsAvailability()
{
    // Asked for after the first page and again in the destructor; the flag keeps it to one line in
    // the log.
    if (g_tlsReported)
        return;
    g_tlsReported = true;
    qDebug() << "[QSslSocket::supportsSsl()]" << QSslSocket::supportsSsl();
}

void reportTlsLibrary()
{
    if (tlsLibraryLoaded())
        reportTlsAvailability();
    qDebug() << "[QSslSocket::sslLibraryBuildVersionString()]" << QSslSocket::sslLibraryBuildVersionString();
}

void sendEvent(const QString& category, const QString& name, const QString& parameter, const QString& value)
{
    GAnalytics::instance()->sendEvent(category, name, parameter, value);
}

} // namespace

MainWindow* MainWindow::instance()
{
    return g_mainWindow;
}

MainWindow::MainWindow(QWidget* parent)
    : BaseDialog(parent, true)
    , m_ui(std::make_unique<Ui::MainWindow>())
{
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint);
    m_ui->setupUi(contentFrame());
    setResizable(true);
    setCaptionVisible(false);
    setMaximizeOnDoubleClick(true);
    setMovable(true);
    setCaptionHeight(59);
    fitToContent();
    m_playlistWd = new PlaylistWd(this);
    m_playlistWd->hide();
    m_ui->mainPlayerWd->hide();
    // From here on instance() answers, so the objects set up further down can already reach the
    // window.
    g_mainWindow = this;
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setWindowTitle(AppState::instance().product);
    m_ui->mainTitleWd->setStyleSheet(
        QStringLiteral("QWidget#mainTitleWd { background:qlineargradient(spread:pad,x1:0,y1:0,x2:1,y2:0,stop:0 "
                       "%1,stop:1 %2); }")
            .arg(AppTheme::instance()->navGradientBegin(), AppTheme::instance()->navGradientEnd()));
    m_volumeWd = new VolumeWd(this);
    m_volumeWd->hide();
    setCustomShadowEffect(m_playlistWd);
    // Has to follow setupUi, because the version found is written into the title bar at once.
    startEngineVersionPoll();

    MainTitleWd* title = m_ui->titlewd;
    MainMidWidget* mid = m_ui->mainMidWd;
    connect(Playlist::instance(), &Playlist::sShowPlayer, this, &MainWindow::onShowPlayer);
    connect(this, &MainWindow::sOpenForgetPwdDialog, this, &MainWindow::onOpenForgetPwdDialog);
    connect(this, &MainWindow::sOpenLoginDialog, this, &MainWindow::onOpenLoginDialog);
    connect(this, &MainWindow::sOpenSignupDialog, this, &MainWindow::onOpenSignupDialog);
    connect(title, &MainTitleWd::sLoginBtnClicked, this, &MainWindow::onLoginBtnClicked);
    connect(title, &MainTitleWd::sShowSettingPage, mid, &MainMidWidget::onSettingPageShow);
    connect(Pages::instance(), &Pages::sShowSettingPage, mid, &MainMidWidget::onSettingPageShow);
    connect(mid, &MainMidWidget::hasPreQueue, title, &MainTitleWd::onPreBtnEnable);
    connect(mid, &MainMidWidget::hasBackQueue, title, &MainTitleWd::onBackBtnEnable);
    // Text typed or pasted in the title bar enters the search here. The pages,
    // Pages::sSearchPlaylistUrl and the history list are connected to the same slot further down.
    connect(title, &MainTitleWd::searchKeyword, this, &MainWindow::onSearchKeyword);
    connect(title, &MainTitleWd::showAssociate, this, &MainWindow::onShowAssociate);
    connect(mid, &MainMidWidget::updateSearchKeyWord, title, &MainTitleWd::onOtherSearchTextChanged);
    connect(mid, &MainMidWidget::searchKeyword, this, &MainWindow::onSearchKeyword);
    connect(mid, &MainMidWidget::searchTextUpdate, title, &MainTitleWd::onOtherSearchTextChanged);
    connect(this, &MainWindow::sSwitchToPage, mid, &MainMidWidget::onSwitchToPage);
    // A result page hides the drop-down before it shows its own tip.
    connect(mid, &MainMidWidget::sShowAssociate, this, &MainWindow::onShowAssociate);

    m_historyList = new SearchMusicHistoryList(this);
    // The list must never take the focus from the search box: losing it hides the list again, and
    // showAssociate drops replies while the box is not focused.
    m_historyList->setFocusPolicy(Qt::NoFocus);
    // Slots run in the order they were connected. A picked entry is searched first, and only then
    // does the title bar take over its text and give up the focus.
    connect(m_historyList, &SearchMusicHistoryList::sSearchText, this, &MainWindow::onHistorySearchText);
    connect(m_historyList, &SearchMusicHistoryList::sSearchText, title, &MainTitleWd::onOtherSearchTextChanged);
    m_historyList->hide();

    Spindrel* engine = Spindrel::instance();
    connect(engine, &Spindrel::sAssociate, this, &MainWindow::onAssociate);
    connect(engine, &Spindrel::sAssociateHistory, this, &MainWindow::onAssociateHistory);
    PlayerWidget* player = m_ui->playerwd;
    connect(player, &PlayerWidget::playlistShow, this, &MainWindow::onPlaylistShow);
    connect(player, &PlayerWidget::playlistHide, this, &MainWindow::onPlaylistHide);
    connect(player, &PlayerWidget::sVoiceCtrlClicked, this, &MainWindow::onVoiceCtrlClicked);
    connect(m_volumeWd, &VolumeWd::changeCurrentVolume, player, &PlayerWidget::onChangeCurrentVolume);
    connect(player, &PlayerWidget::notifyHistoryVolume, m_volumeWd, &VolumeWd::onNotifyHistoryVolume);
    // The bridge must exist by now. Without one the pages' notifications stay unconnected for this
    // window's whole life.
    if (CefBridge* bridge = CefBridge::instance())
        connect(bridge, &CefBridge::webJsNotify, this, &MainWindow::onWebJsNotify);
    connect(Pages::instance(), &Pages::sOpenFullWebviewUrl, this, &MainWindow::onOpenFullWebviewUrl);
    connect(Pages::instance(), &Pages::sSearchPlaylistUrl, this, &MainWindow::onSearchKeyword);
    connect(Upgrade::instance(), &Upgrade::sNeedUpgrade, this, &MainWindow::onNeedUpgrade);

    // Lists are emptied only after the overlay over the whole window says so; Escape answers no.
    LibraryListPage::setConfirmHook(
        [](const QString& text, QWidget*) { return DeleteMessageBox::confirm(text, MainWindow::instance()); });
    DownloadingWd::setConfirmHook(
        [](const QString& text, QWidget*) { return DeleteMessageBox::confirm(text, MainWindow::instance()); });

    PasteUrlDialog::setBallEndPoint([] {
        MainWindow* window = MainWindow::instance();
        return window ? window->redBallAnimationEndPoint() : QPoint();
    });
    Upgrade::instance()->setParentWidget(this);
    // The delayed calls are bound to their receiver, so those still waiting when the window goes
    // are dropped with it.
    QTimer::singleShot(UpdateCheckDelayMs, this, &MainWindow::onCheckUpdate);
    QTimer::singleShot(ProductEventDelayMs, this, &MainWindow::sendProductVersionEvent);
    UserManager* accounts = UserManager::Instance();
    accounts->setParentDlg(this);
    QTimer::singleShot(StartupLoginDelayMs, accounts, &User::tryLogin);
    // Counts the interval of the periodic sign-in from now, so the first tick does not add a
    // second attempt to the delayed one above.
    lastReloginTime = nowSeconds();
    // The accounts library opens its default-password window itself on sUserChangePwd, so the
    // window does not open a second one.
    connect(accounts, &User::sShowLoginWindow, this, &MainWindow::onLoginBtnClicked);
    connect(DataManage::instance(), &DataManage::sShowLargeDownloadTip, this, &MainWindow::onShowLargeDownloadTipWd);
    connect(DataManage::instance(), &DataManage::sLibraryFoldersMissing, this,
        &MainWindow::onLibraryFoldersMissing);

    m_tick.setInterval(TickMs);
    m_tick.start();
    connect(&m_tick, &QTimer::timeout, this, &MainWindow::on500Timeout);
    setWindowIcon(QIcon(QStringLiteral(":/image/logo/%1/title_logo.png").arg(editionName())));
    // Closing the window merely hides it, so a closed last window must not end the program. The
    // converter's close message does that through exit.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    Config::instance()->initFirstTimeInstall();
    // Once the window is up and painted and its first page is there, not before. A hidden start
    // reports at once.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            afterFirstPage(this, &reportTlsLibrary);
        else
            reportTlsLibrary();
    });
    // The window filters its own events, which lets eventFilter see the blocking and unblocking by
    // modal dialogs before the window handles them.
    installEventFilter(this);
    Config::instance()->setSkipDownloadedNew(false);

    IPCClient* client = IPCClient::instance();
    connect(client, &IPCClient::sDataReceived, this, &MainWindow::onDataReceived);
    // Without the converter nobody is left to bring a hidden window back, so the next close is
    // accepted instead of turned into hiding.
    connect(client, &IPCClient::sConnectionLost, this, [] { AppState::instance().closeRequested = true; });
    // Comes after the two connects above, so that no early message or lost connection goes
    // unheard.
    client->connectToServer(QString::fromLatin1(ConverterServerName));
}

MainWindow::~MainWindow()
{
    Teardown::detach(this);
    // The observers are set in checkStorage, after the first show. A window that was never shown
    // has none to take back and leaves the database alone.
    if (m_storageChecked) {
        Database::instance()->setWaitObserver({});
        Database::instance()->setRefusalObserver({});
    }
    m_tick.stop();
    // Makes up for the report if the TLS libraries were not loaded when the first page was up.
    // Asking now may load them, which no longer matters at the end.
    reportTlsAvailability();
    LibraryListPage::setConfirmHook(nullptr);
    DownloadingWd::setConfirmHook(nullptr);
    // A newer window may have registered itself meanwhile; its pointer is left in place.
    if (g_mainWindow == this)
        g_mainWindow = nullptr;
}

MainTitleWd* MainWindow::titleBar() const
{
    return m_ui->titlewd;
}

MainMidWidget* MainWindow::midWidget() const
{
    return m_ui->mainMidWd;
}

PlayerWidget* MainWindow::playerBar() const
{
    return m_ui->playerwd;
}

QWidget* MainWindow::playerStrip() const
{
    return m_ui->mainPlayerWd;
}

void MainWindow::switchToPage(int pageId, bool record)
{
    emit sSwitchToPage(pageId, record);
}

void MainWindow::setSingleInstance(SingleInstance* instance)
{
    instanceSegment = instance;
    // Only a flag is set here. The next tick brings the window up, outside the handler of the
    // request.
    connect(instance, &SingleInstance::sActivationRequested, this, [this] { m_wakeRequested = true; });
}

void MainWindow::showToFront()
{
    qDebug() << "[MainWindow] shown";
    // Back as it was before it was hidden or minimized: a maximized window stays maximized.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

// Converter messages and closing.

void MainWindow::onDataReceived(QString data)
{
    const QJsonObject object = jsonObjectFromString(data);
    // A message without a type gives an empty string, which matches no branch, so it is dropped
    // without effect. An unknown type ends the same way.
    const QString type = object.value(QStringLiteral("type")).toString();
    AppState& state = AppState::instance();
    if (type == QLatin1String("show")) {
        showToFront();
    } else if (type == QLatin1String("active")) {
        // Unlike the fields of the info message, a missing isLogin is not skipped: it reads as
        // false and marks the user as signed out.
        state.loggedIn = object.value(QStringLiteral("isLogin")).toBool();
    } else if (type == QLatin1String("close")) {
        // Set before the exit, so a close event that arrives during the shutdown is accepted.
        state.closeRequested = true;
        qDebug() << "[MainWindow] closing at the converter's request";
        // Through the event loop's normal end, so settings and the database are written on the
        // way out and the threads are stopped before the process ends.
        QCoreApplication::exit(0);
    } else if (type == QLatin1String("showParsePage")) {
        // Deferred: the message may come from a press still being handled.
        QTimer::singleShot(0, m_ui->titlewd, &MainTitleWd::onPasteAndQuery);
    } else if (type == QLatin1String("info")) {
        // A member the converter left out keeps what we knew.
        const auto take = [&object](const char* key, QString& field) {
            // A message that carries only version changes the version and leaves e-mail and
            // product alone. An empty string is still a string and does clear the field.
            const QJsonValue value = object.value(QLatin1String(key));
            if (value.isString())
                field = value.toString();
        };
        take("email", state.email);
        take("product", state.product);
        take("version", state.version);
        // The log says whether an e-mail address is known, not which one.
        qDebug().noquote() << QStringLiteral("[MainWindow] state: %1 %2, e-mail: %3")
                                  .arg(state.product, state.version,
                                      state.email.isEmpty() ? QStringLiteral("no") : QStringLiteral("yes"));
    } else if (type == QLatin1String("lan")) {
        applyLanguage(object.value(QStringLiteral("value")).toString());
    }
}

void MainWindow::applyLanguage(const QString& value)
{
    // The converter stores English as no code at all and sends it so.
    const QString code = value.isEmpty() ? QStringLiteral("en") : value;
    // Only our own languages: the code goes into a file name and into every page's script.
    if (!isInterfaceLanguage(code)) {
        qDebug() << "[MainWindow] unknown language ignored";
        return;
    }
    StoragePath::languageFile(code);
    TesselTranslatorManage::instance()->setLanguage(code);
    if (CefBridge* bridge = CefBridge::instance())
        bridge->languageChange(code);
    UserManager::Instance()->changeLanguage(code);
    qDebug().noquote() << "[MainWindow] language" << code;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Asks the converter to come up as this window goes, so the user is not left without a window.
    IPCClient::instance()->sendData(jsonObjectToString(QJsonObject{{QStringLiteral("type"), QStringLiteral("show")}}));
    hide();
    qDebug() << "[MainWindow] hidden";
    releaseEditionResourcePages();
    // The window is hidden in both cases. Ignoring the event keeps it whole, so a later show
    // message brings it back with its pages as they were.
    if (AppState::instance().closeRequested)
        event->accept();
    else
        event->ignore();
}

// Periodic tasks and engine provisioning.

void MainWindow::on500Timeout()
{
    m_ui->titlewd->checkClipboard();
    if (m_wakeRequested) {
        m_wakeRequested = false;
        // Minimizing first makes showToFront, which clears that state, a real restore even when
        // the window was already up behind others.
        showMinimized();
        showToFront();
    }
    const qint32 now = nowSeconds();
    // At least 10 seconds, so a missing or tiny setting cannot cause a sign-in on every tick. With
    // an interval of 60 and a last attempt at second 100, the next one comes at 161, since the
    // comparison is strict.
    const int interval = qMax(10, AppInfo::instance()->checkInterval());
    if (now - lastReloginTime > interval) {
        if (UserManager::Instance()->isLogin())
            UserManager::Instance()->tryLogin();
        // Restarted for a signed-out user as well: the check then simply waits for the next
        // interval.
        lastReloginTime = nowSeconds();
    }
}

void MainWindow::sendProductVersionEvent()
{
    QString version = AppInfo::instance()->version();
    // The version becomes part of the event's name, with underscores for dots: 1.2.3 is sent as
    // product_version_1_2_3.
    version.replace(QLatin1Char('.'), QLatin1Char('_'));
    GAnalytics::instance()->sendEvent(QStringLiteral("product_version_%1").arg(version));
}

void MainWindow::onCheckUpdate()
{
    if (updateCheckStarted)
        return;
    // Set before the dialog is looked for, so an upgrade dialog already on screen uses up the
    // automatic check. onCheckForUpdates has no such limit.
    updateCheckStarted = true;
    if (Upgrade::isUpgradeDialogShown())
        return;
    Upgrade::instance()->check(false);
}

void MainWindow::onCheckForUpdates()
{
    Upgrade::instance()->check(true);
}

void MainWindow::onShowUpgradeChecking()
{
    UpgradeFlow::showChecking(this);
}

QString MainWindow::engineVersionPath()
{
    // Qt builds this folder from the organization and application names, so both must be set
    // before the first call. The helper program's target lies in the same .tessel folder.
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/.tessel/version3.json");
}

QString MainWindow::helperProgramSource()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/deno");
}

QString MainWindow::helperProgramTarget()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/.tessel/deno");
}

void MainWindow::startEngineVersionPoll()
{
    // Read once right away, so a version left by an earlier run shows without waiting for the
    // first timer round.
    readEngineVersion();
    m_enginePoll = new QTimer(this);
    connect(m_enginePoll, &QTimer::timeout, this, &MainWindow::provisionDeno);
    m_enginePoll->start(EnginePollMs);
}

void MainWindow::readEngineVersion()
{
    QString version;
    // A file that cannot be read changes nothing: the title and the engine version stay as they
    // are, and the poll tries again.
    if (!readEngineVersionFile(engineVersionPath(), &version))
        return;
    // A readable file without a version leaves the program's version alone in the title. With one,
    // program 2.4 and engine 7 show as 2.4_7.
    if (version.isEmpty()) {
        m_ui->titlewd->setVersionText(AppInfo::instance()->version());
        return;
    }
    AppInfo::instance()->setEngineVersion(version);
    m_ui->titlewd->setVersionText(AppInfo::instance()->version() + QLatin1Char('_') + version);
}

void MainWindow::provisionDeno()
{
    readEngineVersion();
    // No engine version yet means the engine is not in place; the timer keeps running and asks
    // again next round.
    if (AppInfo::instance()->engineVersion().isEmpty())
        return;
    const bool ok = provisionHelperProgram(helperProgramSource(), helperProgramTarget());
    qDebug() << "[MainWindow] helper program for the engine" << (ok ? "in place" : "not provided");
    // One attempt ends the poll, whatever its result. This runs inside the timer's own timeout, so
    // the timer is deleted later, not on the spot.
    if (m_enginePoll) {
        m_enginePoll->stop();
        m_enginePoll->deleteLater();
        m_enginePoll = nullptr;
    }
}

// Search routing and suggestions.

int MainWindow::siteTypeOfUrl(const QString& url)
{
    return Search::siteTypeOf(url);
}

void MainWindow::onSearchKeyword(QString keyword)
{
    // The normalized text is what is searched and what goes into the history. The keyword as it
    // came in is not used again.
    const QString text = normalizedSearchText(keyword);
    GAnalytics* analytics = GAnalytics::instance();
    MainMidWidget* mid = m_ui->mainMidWd;
    if (isUrl(text)) {
        analytics->sendEvent(text.contains(QLatin1String("instagram.com")) ? QStringLiteral("search_ins")
                                                                           : QStringLiteral("search_url"));
    } else {
        analytics->sendEvent(QStringLiteral("search_keywords"));
        const QString key = mid->checkedSiteKey();
        if (key == QLatin1String("Videos"))
            analytics->sendEvent(QStringLiteral("search_keywords_YT_Videos"));
        else if (key == QLatin1String("Music"))
            analytics->sendEvent(QStringLiteral("search_keywords_YT_Music"));
        else if (key == QLatin1String("Shorts"))
            analytics->sendEvent(QStringLiteral("search_keywords_YT_Shorts"));
    }
    if (text.isEmpty())
        return;
    // The results page is brought up before the playlist question below, so the question appears
    // over it.
    mid->setSearchViewState(1);
    mid->onToPage(MainMidWidget::SearchPage);

    QString query = text;
    // The user decides whether the whole list is wanted. On a yes, an address ending in list=7
    // becomes list=7&PelmoraList=1, and the marker keeps the question from coming again when that
    // address is searched once more.
    if (isSearchMixedUrl(query) && !query.contains(QLatin1String("PelmoraList=1"))) {
        PlaylistBox box;
        box.setUrlText(query);
        if (ModalRunner::exec(&box) == QDialog::Accepted)
            query += QStringLiteral("&PelmoraList=1");
    }
    const QString user = QStringLiteral("User");
    if (!isUrl(query))
        sendEvent(user, QStringLiteral("search_source"), QStringLiteral("search_type"), QStringLiteral("youtube"));
    sendEvent(user, QStringLiteral("search_os"), QStringLiteral("os_type"), osVersionString());
    sendEvent(user, QStringLiteral("search_os"), QStringLiteral("app_version"), AppInfo::instance()->version());

    Search* search = Search::instance();
    search->setSearching(false);
    // Empties the lists of the site that was current until now, so it must come before the switch
    // to the new one.
    emit search->sClearAllList(search->currentSiteType());
    int siteType = Search::YouTube;
    QString searchType;
    // An address picks its own site and is searched as Videos. Plain words go to YouTube, with the
    // kind of result taken from the checked site button.
    if (isUrl(query)) {
        searchType = QStringLiteral("Videos");
        siteType = siteTypeOfUrl(query);
    } else {
        searchType = mid->checkedSiteKey();
    }
    // The pages only switch tabs here: the one request of this search is the one below.
    search->setSwitchingForNewSearch(true);
    emit search->sChangeSearchType(siteType, searchType);
    search->setSwitchingForNewSearch(false);
    search->searchKeyword(query, siteType, searchType);
    // Saves text, not query, so the history does not carry the playlist marker and picking the
    // entry later asks the question again.
    if (!text.simplified().isEmpty())
        Spindrel::instance()->saveAssociateHistory(text);
    qDebug() << "[MainWindow] search on site" << siteType << "as" << searchType;
}

void MainWindow::onAssociate(int, QString jsonString)
{
    showAssociate(jsonString, false);
}

void MainWindow::onAssociateHistory(int, QString jsonString)
{
    showAssociate(jsonString, true);
}

void MainWindow::showAssociate(QString jsonString, bool isSearchHistory)
{
    FocusLineEdit* edit = m_ui->titlewd->searchEdit();
    // Replies arrive some time after the request. If the user has left the search box by then, a
    // list popping up would cover the page.
    if (QApplication::focusWidget() != edit)
        return;
    // History is offered for an empty box too; suggestions for text that has been deleted
    // meanwhile are dropped.
    if (edit->text().simplified().isEmpty() && !isSearchHistory)
        return;
    QJsonArray array;
    // On an unreadable or empty reply a list already on screen keeps its entries.
    if (parseJsonArray(jsonString, array) != 0 || array.isEmpty())
        return;
    QStringList texts;
    for (const QJsonValue& value : qAsConst(array))
        texts.append(value.toString());
    m_historyList->setHistory(isSearchHistory, texts);
    // A visible list stays where it is and only changes its entries. A hidden one is placed 5
    // pixels below the box at the box's width; the corner goes through screen coordinates because
    // the list is a child of the window and the box sits deeper.
    if (!m_historyList->isVisible()) {
        QPoint corner = mapFromGlobal(edit->mapToGlobal(edit->rect().bottomLeft()));
        corner.ry() += 5;
        m_historyList->setGeometry(QRect(corner, QSize(edit->width(), m_historyList->height())));
        m_historyList->show();
        m_historyList->raise();
    }
}

void MainWindow::onShowAssociate(bool show)
{
    m_historyList->setVisible(show);
}

void MainWindow::onHistorySearchText(QString text)
{
    onSearchKeyword(text);
    m_historyList->hide();
}

// Page notifications, dialogs, popups and layout.

void MainWindow::onWebJsNotify(QString key, QJsonValue)
{
    if (key == QLatin1String("show-reset-password")) {
        emit sOpenForgetPwdDialog();
    } else if (key == QLatin1String("sites_page_ready")) {
        // The page is told on each ready message, as a reload starts it afresh. The setting is
        // negated on the way: show set to false becomes hide set to true.
        WebFunctions::hideAdult(!Config::instance()->getShowAdult());
    }
}

void MainWindow::onOpenFullWebviewUrl(QString url)
{
    openFullFrameWebview(url);
}

void MainWindow::openFullFrameWebview(const QString& url)
{
    auto* view = new FullFrameWebview(this);
    view->setGeometry(contentFrame()->geometry());
    // The view covers the content frame without a layout of its own, so it has to be told about
    // each resize while it is open.
    connect(this, &MainWindow::sMainWindowSizeChange, view, &FullFrameWebview::onMainWindowSizeChange);
    view->loadUrl(url, true, PAGE_TYPE(FullFramePageKind));
    // Does not return until the view has closed, which is why loading starts before it and the
    // view can be deleted right after.
    ModalRunner::exec(view);
    // Opening the view may have dimmed the window through eventFilter; the layer is taken away
    // before the view is deleted.
    showDimLayer(false, false);
    delete view;
}

void MainWindow::onLoginBtnClicked()
{
    onOpenLoginDialog(QString());
}

void MainWindow::onOpenLoginDialog(QString email)
{
    // The accounts library runs the whole chain: sign-in, then sign-up or password reset and back.
    UserManager::Instance()->showLoginDlg(email);
}

void MainWindow::onOpenSignupDialog()
{
    UserManager::Instance()->showSignupDialog();
}

void MainWindow::onOpenForgetPwdDialog()
{
    UserManager::Instance()->showForgetPwdDialog();
}

void MainWindow::onUserChangePwd()
{
    // Drops calls that arrive while the dialog call below has not returned, so a second window
    // cannot open over the first.
    if (changeDefaultPasswordOpen)
        return;
    changeDefaultPasswordOpen = true;
    UserManager::Instance()->onChangeDefaultPwdDlg();
    changeDefaultPasswordOpen = false;
}

void MainWindow::onNeedUpgrade()
{
    // Started hidden beside the converter, the question would come up over the converter on its
    // own: it waits until the user brings this window up.
    if (!isVisible()) {
        m_updateOfferWaiting = true;
        return;
    }
    m_updateOfferWaiting = false;
    // A question already up (one a timer raised) is answered first: the offer over it would
    // block it, and the window manager may still keep it on top, looking open but dead.
    if (QGuiApplication::modalWindow()) {
        // Comes back to this method from the start, so both the hidden window and another dialog
        // raised meanwhile are checked again.
        QuietMoment::afterModals(this, [this] { onNeedUpgrade(); });
        return;
    }
    UpgradeFlow::offerUpdate(this);
}

void MainWindow::showEvent(QShowEvent* event)
{
    BaseDialog::showEvent(event);
    if (!m_storageChecked) {
        // Set here and not in the deferred call: hiding and showing again before that call would
        // otherwise queue the check twice.
        m_storageChecked = true;
        QTimer::singleShot(0, this, &MainWindow::checkStorage);
    }
    if (m_updateOfferWaiting) {
        m_updateOfferWaiting = false;
        // Once the window is up, so the dialog opens over it.
        QTimer::singleShot(0, this, &MainWindow::onNeedUpgrade);
    }
}

void MainWindow::checkStorage()
{
    // Told on the insert thread, which can outlive this window: the GUI thread looks again.
    const QPointer<MainWindow> window(this);
    Database::instance()->setWaitObserver([window](bool waiting) {
        QMetaObject::invokeMethod(
            qApp,
            [window, waiting] {
                if (window)
                    window->onLibraryLockWait(waiting);
            },
            Qt::QueuedConnection);
    });
    // The state is asked for after the observer is set, so a wait that began earlier is not
    // missed. Should both report the same wait, the check for an open notice keeps it to one.
    if (Database::instance()->isWaitingForLock())
        onLibraryLockWait(true);
    Database::instance()->setRefusalObserver([window](int code) {
        QMetaObject::invokeMethod(
            qApp,
            [window, code] {
                if (window)
                    window->onLibraryWritesRefused(code);
            },
            Qt::QueuedConnection);
    });
    // Same order as for the lock: observer first, then the present state. Zero means writes are
    // accepted and needs no notice.
    if (const int code = Database::instance()->refusalCode())
        onLibraryWritesRefused(code);
    if (!m_missingFolders.isEmpty())
        onLibraryFoldersMissing(m_missingFolders);
    // The fall-back may happen on a worker thread, before the window or while it is up.
    connect(StoragePath::instance(), &StoragePath::sFellBackToStorage, this,
        &MainWindow::onDownloadsInStorageFolder, Qt::QueuedConnection);
    // The signal may have been sent before it was connected, so the state is read as well. A
    // report that comes both ways leads to one notice.
    if (StoragePath::instance()->fellBackToStorage())
        onDownloadsInStorageFolder();
    // The check runs on the insert thread, which can outlive this window.
    Database::instance()->whenChecked([window] {
        QMetaObject::invokeMethod(
            qApp,
            [window] {
                if (window)
                    window->onLibraryChecked();
            },
            Qt::QueuedConnection);
    });
}

void MainWindow::onLibraryChecked()
{
    // Shown to the user as a path, so it uses the platform's separators. Only the two damage
    // results below use it.
    const QString kept = QDir::toNativeSeparators(Database::instance()->damagedCopy());
    switch (Database::instance()->fileCheck()) {
    case Database::FileCheck::Mended:
        qInfo() << "[MainWindow] the library's file was damaged; its readable records were kept";
        showStorageNotice(
            tr("The library's file was damaged. It was kept as %1, and the downloads that could "
               "still be read were kept in the library.")
                .arg(kept));
        break;
    case Database::FileCheck::StartedEmpty:
        qInfo() << "[MainWindow] the library's file could not be read; a new library was started";
        showStorageNotice(tr("The library could not be read. The file was kept as %1 and a new library was "
                             "started.")
                              .arg(kept));
        break;
    // Results that lost nothing are not worth a notice.
    default:
        break;
    }
}

void MainWindow::onLibraryLockWait(bool waiting)
{
    if (!waiting) {
        qInfo() << "[MainWindow] the library's database is free again";
        if (m_lockNotice)
            m_lockNotice->close();
        return;
    }
    // The wait may be reported again while its notice is up; a second one would only cover the
    // first.
    if (m_lockNotice)
        return;
    qInfo() << "[MainWindow] the library waits for its database";
    m_lockNotice
        = showStorageNotice(tr("Another program is using the library's database. The library waits for it, "
                               "and your changes are saved once it is free."));
}

void MainWindow::onLibraryWritesRefused(int code)
{
    // Zero is the all-clear and takes the notice down. Other values are codes telling why writing
    // failed.
    if (code == 0) {
        qInfo() << "[MainWindow] the library's database takes writes again";
        if (m_refusalNotice)
            m_refusalNotice->close();
        return;
    }
    // While a notice is up it keeps the reason it was opened with, even if a later report brings a
    // different code.
    if (m_refusalNotice)
        return;
    // Only a full disk and a read-only file have texts of their own; the remaining codes share the
    // last one. The code itself goes to the log.
    const QString why = code == Database::kFullCode ? tr("the disk is full")
        : code == Database::kReadOnlyCode           ? tr("the file or its folder is read-only")
                                                    : tr("the disk refuses to write it");
    qInfo() << "[MainWindow] the library's database cannot be saved; SQLite code" << code;
    m_refusalNotice
        = showStorageNotice(tr("The library's database cannot be saved: %1. The library keeps your "
                               "changes, and they are saved once the file can be written again.")
                                .arg(why));
}

void MainWindow::onLibraryFoldersMissing(const QStringList& folders)
{
    if (!m_storageChecked) {
        m_missingFolders = folders;
        return;
    }
    m_missingFolders.clear();
    QStringList shown;
    for (const QString& folder : folders)
        shown.append(QDir::toNativeSeparators(folder));
    qInfo() << "[MainWindow] library folders not there:" << folders.size();
    showStorageNotice(
        tr("The library's folder %1 is not there. Is its drive connected? Its downloads stay in the "
           "library and show again when the folder is back and the program is started again.")
            .arg(shown.join(QStringLiteral(", "))));
}

void MainWindow::onDownloadsInStorageFolder()
{
    // Beside a modal dialog (the paste dialog, whose folder was just asked for) a notice would be
    // blocked by it while covering it: it waits until the dialog has closed.
    QuietMoment::afterModals(this, [this] {
        QString unusable;
        StoragePath* paths = StoragePath::instance();
        // Nothing to say once another folder was chosen meanwhile (the paste dialog can change it).
        if (m_storageFolderNotice || !paths->fellBackToStorage(&unusable)
            || paths->getLocation(false) != StoragePath::getStoragePath())
            return;
        // Cleaning drops a trailing slash and doubled separators, so /data//videos/ is shown as
        // /data/videos.
        const QString folder = QDir::toNativeSeparators(QDir::cleanPath(StoragePath::getStoragePath()));
        qInfo() << "[MainWindow] downloads go to the storage folder";
        // With no path to name, the setting itself could not be read; otherwise the text names the
        // folder that failed, so the user can mend it.
        if (unusable.isEmpty()) {
            m_storageFolderNotice = showStorageNotice(
                tr("The download folder could not be read from the library. Downloads are saved in "
                   "%1 until you choose another Download Location in the settings.")
                    .arg(folder));
        } else {
            m_storageFolderNotice = showStorageNotice(
                tr("The download folder %1 cannot be used. Downloads are saved in %2 until you choose "
                   "another Download Location in the settings.")
                    .arg(QDir::toNativeSeparators(QDir::cleanPath(unusable)), folder));
        }
    });
}

MessageDialog* MainWindow::showStorageNotice(const QString& text)
{
    // Not modal: the window stays usable, and the notice stays until it is read.
    auto* notice = new MessageDialog(text, this, 1, false);
    notice->setObjectName(QStringLiteral("storageNotice"));
    // The notice deletes itself when closed. Whoever keeps the returned pointer must hold it in a
    // form that turns null then.
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->show();
    BaseDialog::moveToCenter(notice, false);
    return notice;
}

int MainWindow::popupMargin() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // A window as wide as the primary screen is taken to fill it, and popups go to its very edge.
    // On a screen 1920 wide, a window of 1920 gives 0 and one of 1200 gives 20; without a screen
    // it is 20.
    return screen && screen->geometry().width() == width() ? 0 : 20;
}

void MainWindow::onPlaylistShow()
{
    m_playlistWd->show();
    const int m = popupMargin();
    // Bottom right corner, with 60 pixels left free below. In a window of 1200 by 800 with margin
    // 20, a list of 360 by 500 lands at 820, 220. resizeEvent repeats this sum, so the two must
    // change together.
    m_playlistWd->move(width() - m_playlistWd->width() - m, height() - m_playlistWd->height() - m - 60);
    m_playlistWd->raise();
}

void MainWindow::onPlaylistHide()
{
    m_playlistWd->hide();
}

void MainWindow::onVoiceCtrlClicked()
{
    m_volumeWd->show();
    m_volumeWd->setFocus();
    const QRect frame = geometry();
    // Worked out in screen coordinates, then mapped back for the child. A window of 1200 by 800 at
    // 100, 50 has its last pixel at 1299, 849, which gives 1132, 549 on the screen and 1032, 499
    // inside the window.
    int x = frame.right() - 167;
    int y = frame.bottom() - 300;
    if (isMaximized()) {
        x += 18;
        y += 18;
    }
    m_volumeWd->move(mapFromGlobal(QPoint(x, y)));
    m_volumeWd->setFocus();
}

void MainWindow::onShowPlayer(bool show)
{
    // Must be set before the banner is placed, since placeLargeDownloadTip reads it to keep clear
    // of the player strip.
    playerShown = show;
    m_ui->mainPlayerWd->setVisible(show);
    // The cover is emptied on showing as well as on hiding, so the last track's picture does not
    // linger.
    m_ui->playerwd->setCoverImage(QPixmap());
    placeLargeDownloadTip();
}

void MainWindow::onShowLargeDownloadTipWd(bool visible)
{
    // Made at the first report and kept from then on; until then placeLargeDownloadTip has nothing
    // to place.
    if (!m_banner)
        m_banner = new DownloadWarningWd(this);
    m_banner->setVisible(visible);
    if (visible) {
        GAnalytics::instance()->sendEvent(QStringLiteral("dl_batch_download_warning_300"));
        m_banner->raise();
    }
    placeLargeDownloadTip();
}

void MainWindow::placeLargeDownloadTip()
{
    if (!m_banner)
        return;
    // The height has to be brought up to date first, because the position is counted up from the
    // window's bottom.
    m_banner->adjustHeight();
    const int h = m_banner->height();
    const int p = playerShown ? m_ui->mainPlayerWd->height() : 0;
    // With a window of 1200 by 800, a strip of 80 and a banner of 40, the maximized window puts it
    // at 0, 680 over the full width. Otherwise 20 pixels stay free around it: 20, 660 and 1160
    // wide.
    if (isMaximized())
        m_banner->setGeometry(0, height() - p - h, width(), h);
    else
        m_banner->setGeometry(20, height() - p - h - 20, width() - 40, h);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    BaseDialog::resizeEvent(event);
    const int m = popupMargin();
    m_playlistWd->move(width() - m_playlistWd->width() - m, height() - m_playlistWd->height() - m - 60);
    // These tips float at a place worked out for the old size, so they are closed instead of
    // moved.
    AutoCloseFloatTip::closeMultiSelectTip();
    AutoCloseFloatTip::closeBrowserDownloadTip();
    emit sMainWindowSizeChange(contentFrame()->geometry());
    placeLargeDownloadTip();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Qt sends this event when a modal dialog starts to block the window, which is the moment to
    // dim it. File dialogs and visible windows that carry the opt-out property leave it undimmed.
    if (watched == this && event->type() == QEvent::WindowBlocked) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->inherits("QFileDialog"))
                return true;
            if (top->isVisible() && top->property("m_bNoUseMaskLayer") == QVariant(QStringLiteral("true")))
                return true;
        }
        showDimLayer(true, false);
        return true;
    }
    if (watched == this && event->type() == QEvent::WindowUnblocked) {
        // Sent once nothing modal blocks the window any more. It is not recorded whether the layer
        // was put up, so it is taken away in either case.
        showDimLayer(false, false);
        return true;
    }
    return BaseDialog::eventFilter(watched, event);
}

QPoint MainWindow::redBallAnimationEndPoint()
{
    // The left end of the middle area's top edge in screen coordinates, where the paste dialog's
    // ball animation ends. It is computed at each call, so it follows a moved window.
    return mapToGlobal(QPoint(0, m_ui->mainMidWd->geometry().top()));
}
