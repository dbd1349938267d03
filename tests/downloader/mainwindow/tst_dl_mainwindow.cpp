// The downloader's main window over the fake engine: the form, the page switch and its history,
// the badge, searches from the title bar with their suggestions, the clipboard watch and the paste
// button, the converter's messages, closing, the notices and the page notifications.

#include "common/core/DebugLog.h"
#include "common/core/DeploymentSettings.h"
#include "common/widgets/FocusLineEdit.h"
#include "common/widgets/IconRedPointButton.h"
#include "common/widgets/MenuButton.h"
#include "common/widgets/ModalRunner.h"
#include "common/widgets/StdLoading.h"
#include "downloader/app/AppState.h"
#include "downloader/app/IPCClient.h"
#include "downloader/app/LanguageNotify.h"
#include "downloader/app/SiteSources.h"
#include "downloader/app/TesselTranslatorManage.h"
#include "downloader/browser/CefBridge.h"
#include "downloader/engine/DataManage.h"
#include "downloader/engine/Search.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Config.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/DeleteMessageBox.h"
#include "downloader/views/DownloadCompleteTips.h"
#include "downloader/views/DownloadWarningWd.h"
#include "downloader/views/MainMidWidget.h"
#include "downloader/views/MainTitleWd.h"
#include "downloader/views/MainWindow.h"
#include "downloader/views/MessageDialog.h"
#include "downloader/views/downloading/DownloadingWd.h"
#include "downloader/views/home/HowToDownload10.h"
#include "downloader/views/home/MusicHomePage.h"
#include "downloader/views/library/DownloadedMainWd.h"
#include "downloader/views/library/DownloadedWd.h"
#include "downloader/views/paste/PasteUrlDialog.h"
#include "downloader/views/search/pages/SearchHome.h"
#include "downloader/views/search/pages/SearchMusicHistoryList.h"
#include "downloader/views/search/pages/SearchPages.h"
#include "downloader/views/upgrade/Upgrade.h"
#include "platform/system/LocalSocketSecurity.h"
#include "tests/fakes/FakeEngine.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMutex>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QResource>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

QStringList callsOf(const FakeEngine& engine, const char* name)
{
    return engine.callsOf(QLatin1String(name));
}

template <typename T>
T* visibleTopLevel()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<T*>(top); found && found->isVisible())
            return found;
    }
    return nullptr;
}

QWidget* visibleToast()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (qobject_cast<DownloadCompleteTips*>(top) && top->isVisible())
            return top;
    }
    return nullptr;
}

// What was logged while the handler below was installed; the engine's threads log too.
QMutex g_logMutex;
QStringList g_logged;

void keepLogged(QtMsgType, const QMessageLogContext&, const QString& message)
{
    QMutexLocker lock(&g_logMutex);
    g_logged.append(message);
}

// Counts the language switches that reach the views.
struct LanguageCounter final : LanguageNotify
{
    int count = 0;
    void onLanguageChangedNotify() override { ++count; }
};

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void formAndStartPage();
    void homeAndSearchSlotsHoldTheRealPages();
    void pageSwitchKeepsHistory_data();
    void pageSwitchKeepsHistory();
    void libraryPageIsMadeOnFirstNeed_data();
    void libraryPageIsMadeOnFirstNeed();
    void downloadingPageIsMadeOnFirstNeed_data();
    void downloadingPageIsMadeOnFirstNeed();
    void homePageTakesItsTurnBeforeTheLibraryPage();
    void badgeFollowsTheCount_data();
    void badgeFollowsTheCount();

    void titleBarSearchRoutesToTheSite_data();
    void titleBarSearchRoutesToTheSite();
    void blankSearchStartsNothing();
    void suggestionsWaitForAPauseInTyping();
    void oneClickAsksForTheHistoryOnce();
    void historyDropsDownAndSearches();

    void clipboardLightsThePasteButton();
    void pasteButtonOpensThePrefilledDialog();

    void closingHidesAndTellsTheConverter();
    void showBringsTheWindowBackAsItWas_data();
    void showBringsTheWindowBackAsItWas();
    void anOverlongMessageLeavesTheWindowListening();
    void converterLanguageFromTheKnownList_data();
    void converterLanguageFromTheKnownList();
    void showParsePageOpensThePasteDialog();
    void hiddenWindowKeepsTheUpdateQuestion();
    void updateOfferWaitsForAnOpenQuestion();

    void completeToastFollowsItsSetting();
    void warningBannerSitsOverTheBottom();
    void downloadsInTheStorageFolderAreNamed_data();
    void downloadsInTheStorageFolderAreNamed();
    void deleteConfirmationGoesThroughTheOverlay();

    void pageNotifications();
    void languageNotificationTakesKnownCodesOnly();
    void pageTextsAreLoggedAsSlices_data();
    void pageTextsAreLoggedAsSlices();
    void remoteReplyFailureStopsTheItem();

private:
    void setClipboard(const QString& text);

    std::unique_ptr<FakeEngine> m_engine;
    QLocalServer m_converter;
    QLocalSocket* m_socket = nullptr;
    MainWindow* m_main = nullptr;
    QByteArray m_received;
};

void TestMainWindow::initTestCase()
{
    QVERIFY(QResource::registerResource(QStringLiteral(HARLUNE_FENWISK_FILE_TEXT)));
    // The search sites the program reads from its resource file at start-up.
    loadSiteSourceList(siteSourceList());
    QVERIFY(!siteSourceList().isEmpty());
    QVERIFY(Spindrel::setEnginePath(FakeEngine::libraryPath()));
    m_engine = std::make_unique<FakeEngine>();
    QVERIFY(m_engine->isLoaded());
    QVERIFY(Spindrel::instance()->isLoaded());
    QVERIFY(LocalSocketSecurity::listen(m_converter, QStringLiteral("Harlune")));
    IPCClient::instance()->setQuitOnConnectionLost(false);
    setClipboard(QString());
    AppState::instance().product = QStringLiteral("Harlune");
    m_main = new MainWindow;
    QTRY_VERIFY(m_converter.hasPendingConnections());
    m_socket = m_converter.nextPendingConnection();
    QTRY_VERIFY(m_socket->bytesAvailable() > 0);
    m_received = m_socket->readAll();
    QVERIFY(m_received.contains("connect_suc"));
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
}

void TestMainWindow::cleanupTestCase()
{
    ModalRunner::setRunner(nullptr);
    delete m_main;
    QVERIFY(!MainWindow::instance());
    QVERIFY(!MainMidWidget::instance());
}

void TestMainWindow::init()
{
    ModalRunner::setRunner(nullptr);
    m_engine->clearCalls();
}

void TestMainWindow::setClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

void TestMainWindow::formAndStartPage()
{
    QCOMPARE(m_main->windowTitle(), QStringLiteral("Harlune"));
    QVERIFY(m_main->findChild<MainTitleWd*>(QStringLiteral("titlewd")));
    QVERIFY(m_main->findChild<MainMidWidget*>(QStringLiteral("mainMidWd")));
    QCOMPARE(m_main->contentFrame()->minimumSize(), QSize(1024, 660));
    QCOMPARE(m_main->titleBar()->height(), 48);
    QVERIFY(!m_main->playerStrip()->isVisible());
    QVERIFY(m_main->isEnginePollRunning());
    MainMidWidget* mid = m_main->midWidget();
    QCOMPARE(mid->currentPageId(), int(MainMidWidget::HomePage));
    QVERIFY(mid->pageWidget("mid_home_page")->isVisible());
    QVERIFY(mid->menuButton(MainMidWidget::HomePage)->isChecked());
    QCOMPARE(mid->menuButton(MainMidWidget::SearchPage)->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(mid->menuButton(MainMidWidget::DownloadingPage)->cursor().shape(), Qt::ArrowCursor);
    // The batch option that skips downloaded items is off after every start.
    QVERIFY(!Config::instance()->getSkipDownloadedNew());
    // Showing the player strip gives it its 60 pixels and leaves the rest to the middle widget.
    m_main->onShowPlayer(true);
    QTRY_COMPARE(m_main->playerStrip()->height(), 60);
    m_main->onShowPlayer(false);
    QVERIFY(!m_main->playerStrip()->isVisible());
}

void TestMainWindow::homeAndSearchSlotsHoldTheRealPages()
{
    MainMidWidget* mid = m_main->midWidget();
    auto* home = qobject_cast<MusicHomePage*>(mid->pageWidget("mid_home_page"));
    QVERIFY(home);
    QCOMPARE(mid->homePage(), home);
    QCOMPARE(mid->checkedSiteKey(), home->checkedSiteKey());
    QVERIFY(!home->checkedSiteKey().isEmpty());

    // Before the first search the Search button shows the empty-search page.
    mid->onSwitchToPage(MainMidWidget::SearchPage, true);
    QVERIFY(qobject_cast<SearchHome*>(mid->pageWidget("mid_search_home")));
    QVERIFY(mid->pageWidget("mid_search_home")->isVisible());
    QVERIFY(!mid->pageWidget("mid_search_page")->isVisible());
    QVERIFY(!mid->hasSearchPages());

    // The home page's guide button opens the how-to-download guide, which goes when closed.
    mid->onSwitchToPage(MainMidWidget::HomePage, true);
    auto* guideButton = home->findChild<QWidget*>(QStringLiteral("homeHowToDownloadBtn"));
    QVERIFY(guideButton);
    QTest::mouseClick(guideButton, Qt::LeftButton);
    QPointer<HowToDownload10> guide = visibleTopLevel<HowToDownload10>();
    QVERIFY(guide);
    auto* gotIt = guide->findChild<QPushButton*>(QStringLiteral("howtodownload_gotitBtn"));
    QVERIFY(gotIt);
    gotIt->click();
    QTRY_VERIFY(guide.isNull());

    // A search typed on the home page runs through the window's routing with the home page's
    // search type, and the Search button shows the result pages from then on.
    m_engine->clearCalls();
    auto* edit = home->findChild<QLineEdit*>(QStringLiteral("homeSearchEdit"));
    QVERIFY(edit);
    edit->setText(QStringLiteral("chill  mix"));
    QTest::keyClick(edit, Qt::Key_Return);
    const QStringList searches = callsOf(*m_engine, "search");
    QCOMPARE(searches.size(), 1);
    QVERIFY2(searches.first().contains(QLatin1String("chill%20mix")), qPrintable(searches.first()));
    QCOMPARE(Search::instance()->searchType(), home->checkedSiteKey());
    QCOMPARE(m_main->titleBar()->searchEdit()->text(), QStringLiteral("chill mix"));
    QCOMPARE(mid->currentPageId(), int(MainMidWidget::SearchPage));
    QVERIFY(mid->hasSearchPages());
    QVERIFY(mid->searchPages()->isVisible());
    QVERIFY(!mid->pageWidget("mid_search_home")->isVisible());
    mid->onSwitchToPage(MainMidWidget::HomePage, true);
    mid->onSwitchToPage(MainMidWidget::SearchPage, true);
    QVERIFY(mid->searchPages()->isVisible());

    // A result page hides the title bar's drop-down through the window.
    m_main->onShowAssociate(true);
    emit mid->searchPages()->sShowAssociate(false);
    QVERIFY(!m_main->historyList()->isVisible());

    // The page notification opens the same guide with the help line, which leads to the help centre.
    QStringList opened;
    MainMidWidget::setUrlOpener([&](const QString& address) {
        opened.append(address);
        return true;
    });
    mid->onWebJsNotify(QStringLiteral("download-guide"), QJsonValue());
    guide = visibleTopLevel<HowToDownload10>();
    QVERIFY(guide);
    auto* help = guide->findChild<QLabel*>(QStringLiteral("stillHaveQuestionLabel"));
    QVERIFY(help && help->text().contains(QLatin1String("Help Center")));
    QTest::mouseClick(help, Qt::LeftButton);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first(), CefBridge::pageUrl(19));
    QTRY_VERIFY(guide.isNull());
    MainMidWidget::setUrlOpener(nullptr);
    // The guides were modal windows of their own: the main window takes the keyboard back.
    QApplication::setActiveWindow(m_main);
    QTRY_VERIFY(m_main->isActiveWindow());
}

void TestMainWindow::pageSwitchKeepsHistory_data()
{
    // Steps as "page:record", the history after them, the last reports and the checked button.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("history");
    QTest::addColumn<bool>("pre");
    QTest::addColumn<bool>("back");
    QTest::addColumn<int>("checked");
    QTest::newRow("recorded visits") << QStringList{"1:1", "4096:1", "128:1"} << QList<int>{1, 4096, 128} << true
                                     << false << 128;
    QTest::newRow("revisit moves to the end") << QStringList{"1:1", "4096:1", "128:1", "4096:1"}
                                              << QList<int>{1, 128, 4096} << true << false << 4096;
    QTest::newRow("unrecorded switch reports its place") << QStringList{"1:1", "4096:1", "128:1", "4096:0"}
                                                         << QList<int>{1, 4096, 128} << true << true << 4096;
    QTest::newRow("hidden pages keep the button") << QStringList{"128:1", "131072:0"} << QList<int>{128} << false
                                                  << false << 128;
    QTest::newRow("to-page checks search") << QStringList{"1:1", "256:0"} << QList<int>{1} << false << false << 2;
}

void TestMainWindow::pageSwitchKeepsHistory()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, history);
    QFETCH(bool, pre);
    QFETCH(bool, back);
    QFETCH(int, checked);
    auto mid = std::make_unique<MainMidWidget>();
    mid->resize(900, 600);
    QSignalSpy preSpy(mid.get(), &MainMidWidget::hasPreQueue);
    QSignalSpy backSpy(mid.get(), &MainMidWidget::hasBackQueue);
    for (const QString& step : steps) {
        const QStringList parts = step.split(QLatin1Char(':'));
        mid->onSwitchToPage(parts.at(0).toInt(), parts.at(1) == QLatin1String("1"));
    }
    QCOMPARE(mid->pageHistory(), history);
    QVERIFY(!preSpy.isEmpty());
    QCOMPARE(preSpy.last().at(0).toBool(), pre);
    QCOMPARE(backSpy.last().at(0).toBool(), back);
    QVERIFY(mid->menuButton(checked)->isChecked());
    if (mid->currentPageId() == MainMidWidget::SearchHistoryPage) {
        for (const char* page : {"mid_home_page", "mid_downloadingwd", "main_downloadedwd", "mid_topage_wd"})
            QVERIFY2(mid->pageWidget(page)->isHidden(), page);
    }
    mid.reset();
}

void TestMainWindow::libraryPageIsMadeOnFirstNeed_data()
{
    QTest::addColumn<QString>("need");
    QTest::newRow("records reach a window never shown") << "records";
    QTest::newRow("the Downloaded page is asked for") << "page";
    QTest::newRow("the turn after the first paint") << "paint";
}

void TestMainWindow::libraryPageIsMadeOnFirstNeed()
{
    QFETCH(QString, need);
    auto mid = std::make_unique<MainMidWidget>();
    mid->resize(900, 600);
    // The window comes up without it; its placeholder stands hidden in its place.
    QVERIFY(!mid->hasDownloadedPage());
    QVERIFY(mid->pageWidget("main_downloadedwd"));
    QVERIFY(mid->pageWidget("main_downloadedwd")->isHidden());
    if (need == QLatin1String("records")) {
        QTemporaryDir folder;
        auto item = LibraryItemPtr::create();
        item->fileId = 4711;
        item->mediaLocation = LibraryItem::Music;
        item->title = QStringLiteral("Kept song");
        item->format = QStringLiteral("mp3");
        item->filePath = folder.filePath(QStringLiteral("kept.mp3"));
        QFile file(item->filePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();
        mid->onAllLibraryData({ item }, { item });
        QVERIFY(mid->hasDownloadedPage());
        QCOMPARE(mid->downloadedPage()->allPage()->count(), 1);
        QVERIFY(mid->downloadedPage()->isHidden());
    } else if (need == QLatin1String("page")) {
        mid->onSwitchToPage(MainMidWidget::DownloadedPage, true);
        QVERIFY(mid->hasDownloadedPage());
        QVERIFY(!mid->downloadedPage()->isHidden());
        QVERIFY(mid->pageWidget("mid_home_page")->isHidden());
    } else {
        mid->show();
        QVERIFY(!mid->hasDownloadedPage());
        QVERIFY(QTest::qWaitForWindowExposed(mid.get()));
        QTRY_VERIFY(mid->hasDownloadedPage());
        QVERIFY(mid->downloadedPage()->isHidden());
        QVERIFY(mid->pageWidget("mid_home_page")->isVisible());
    }
    // It takes the placeholder's name and place, and there is only ever one.
    QCOMPARE(mid->pageWidget("main_downloadedwd"), static_cast<QWidget*>(mid->downloadedPage()));
    QCOMPARE(mid->downloadedPage()->geometry(), mid->pageWidget("mid_home_page")->geometry());
    QCOMPARE(mid->findChildren<DownloadedMainWd*>().size(), 1);
    mid->onSwitchToPage(MainMidWidget::DownloadedPage, true);
    QCOMPARE(mid->findChildren<DownloadedMainWd*>().size(), 1);
    QCOMPARE(mid->findChildren<QWidget*>(QStringLiteral("main_downloadedwd")).size(), 1);
    // The shown one took the focus; the window of the other cases gets it back.
    mid.reset();
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
}

void TestMainWindow::downloadingPageIsMadeOnFirstNeed_data()
{
    QTest::addColumn<QString>("need");
    QTest::newRow("records reach a window never shown") << "records";
    QTest::newRow("the Downloading page is asked for") << "page";
    QTest::newRow("the turn after the first paint") << "paint";
    QTest::newRow("the first turn of a window not shown") << "hidden";
}

void TestMainWindow::downloadingPageIsMadeOnFirstNeed()
{
    QFETCH(QString, need);
    auto mid = std::make_unique<MainMidWidget>();
    mid->resize(900, 600);
    // Neither made nor polished before the window is on the screen.
    QVERIFY(!mid->hasDownloadingPage());
    QVERIFY(mid->pageWidget("mid_downloadingwd"));
    QVERIFY(mid->pageWidget("mid_downloadingwd")->isHidden());
    if (need == QLatin1String("records")) {
        auto item = LibraryItemPtr::create();
        item->fileId = 4712;
        item->mediaLocation = LibraryItem::Downloading | LibraryItem::Music;
        item->title = QStringLiteral("Queued song");
        item->format = QStringLiteral("mp3");
        item->sourceUrl = QStringLiteral("https://media.test/queued");
        mid->onAllLibraryData({ item }, {});
        QVERIFY(mid->hasDownloadingPage());
        QVERIFY(mid->downloadingPage()->rowOf(4712));
        QVERIFY(mid->downloadingPage()->isHidden());
        // Its count reaches the badge.
        QVERIFY(!mid->downloadBadge()->isHidden());
    } else if (need == QLatin1String("page")) {
        mid->onSwitchToPage(MainMidWidget::DownloadingPage, true);
        QVERIFY(mid->hasDownloadingPage());
        QVERIFY(!mid->downloadingPage()->isHidden());
        QVERIFY(mid->pageWidget("mid_home_page")->isHidden());
    } else if (need == QLatin1String("paint")) {
        mid->show();
        QVERIFY(!mid->hasDownloadingPage());
        QVERIFY(QTest::qWaitForWindowExposed(mid.get()));
        QTRY_VERIFY(mid->hasDownloadingPage());
        QVERIFY(mid->downloadingPage()->isHidden());
        QVERIFY(mid->pageWidget("mid_home_page")->isVisible());
    } else {
        QTRY_VERIFY(mid->hasDownloadingPage());
        QVERIFY(mid->downloadingPage()->isHidden());
    }
    QCOMPARE(mid->pageWidget("mid_downloadingwd"), static_cast<QWidget*>(mid->downloadingPage()));
    QCOMPARE(mid->downloadingPage()->geometry(), mid->pageWidget("mid_home_page")->geometry());
    QCOMPARE(mid->findChildren<DownloadingWd*>().size(), 1);
    mid->onSwitchToPage(MainMidWidget::DownloadingPage, true);
    QCOMPARE(mid->findChildren<DownloadingWd*>().size(), 1);
    QCOMPARE(mid->findChildren<QWidget*>(QStringLiteral("mid_downloadingwd")).size(), 1);
    mid.reset();
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
}

void TestMainWindow::homePageTakesItsTurnBeforeTheLibraryPage()
{
    // With a page server the home page waits for the first paint to make its web view; the
    // library page, made after that paint too, must not hold up the page's start.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("deployment.json"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(QJsonObject{{QStringLiteral("sitesPageServer"), QStringLiteral("http://127.0.0.1:9")}})
                  .toJson());
    out.close();
    const QByteArray before = qgetenv("HARLUNE_DEPLOYMENT_FILE");
    qputenv("HARLUNE_DEPLOYMENT_FILE", QFile::encodeName(file));
    DeploymentSettings::reload();
    const auto restore = qScopeGuard([&before] {
        if (before.isEmpty())
            qunsetenv("HARLUNE_DEPLOYMENT_FILE");
        else
            qputenv("HARLUNE_DEPLOYMENT_FILE", before);
        DeploymentSettings::reload();
    });

    // Notes, at the first event once the library page exists, whether the home page had had its
    // turn: its loading state ends there, as there is no engine to show pages offscreen.
    struct Watch final : QObject
    {
        MainMidWidget* mid = nullptr;
        int homeDone = -1;
        bool eventFilter(QObject*, QEvent*) override
        {
            if (homeDone < 0 && mid && mid->hasDownloadedPage())
                homeDone = mid->homePage()->loadingIndicator()->isVisible() ? 0 : 1;
            return false;
        }
    } watch;
    // Records from a library load (of this window or of one before) would make the page at once;
    // held back here, so only the paint's tasks make it.
    const QSignalBlocker noRecords(DataManage::instance());
    auto mid = std::make_unique<MainMidWidget>();
    mid->resize(900, 600);
    watch.mid = mid.get();
    qApp->installEventFilter(&watch);
    // The shown one takes the focus; the window of the other cases gets it back, pass or fail.
    const auto unwatch = qScopeGuard([this, &watch, &mid] {
        qApp->removeEventFilter(&watch);
        watch.mid = nullptr;
        mid.reset();
        m_main->activateWindow();
        if (!QTest::qWaitForWindowActive(m_main))
            qWarning("the main window did not get the focus back");
    });
    mid->show();
    QVERIFY(mid->homePage()->loadingIndicator()->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(mid.get()));
    QTRY_VERIFY(mid->hasDownloadedPage());
    QCOMPARE(watch.homeDone, 1);
    QVERIFY(!mid->homePage()->loadingIndicator()->isVisible());
}

void TestMainWindow::badgeFollowsTheCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fontSize");
    QTest::newRow("none") << 0 << QString() << QString();
    QTest::newRow("seven") << 7 << "7" << "font-size: 12px";
    QTest::newRow("ninety-nine") << 99 << "99" << "font-size: 12px";
    QTest::newRow("a hundred") << 100 << "99+" << "font-size: 10px";
}

void TestMainWindow::badgeFollowsTheCount()
{
    QFETCH(int, count);
    QFETCH(QString, text);
    QFETCH(QString, fontSize);
    MainMidWidget* mid = m_main->midWidget();
    mid->onDownloadingCountChanged(count);
    auto* badge = qobject_cast<QLabel*>(mid->downloadBadge());
    QCOMPARE(badge->isVisible(), count > 0);
    if (count == 0)
        return;
    QCOMPARE(badge->text(), text);
    QVERIFY(badge->styleSheet().contains(fontSize));
    mid->onDownloadingCountChanged(0);
}

void TestMainWindow::titleBarSearchRoutesToTheSite_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("searched");
    QTest::addColumn<QString>("stored");
    QTest::newRow("keyword with inner blanks") << "lo   fi beats" << "results?search_query=lo%20fi%20beats"
                                               << "lo fi beats";
    QTest::newRow("short link") << "https://youtu.be/abc" << "https://www.youtube.com/watch?v=abc"
                                << "https://www.youtube.com/watch?v=abc";
    QTest::newRow("site link") << "https://soundcloud.com/artist/song" << "https://soundcloud.com/artist/song"
                               << "https://soundcloud.com/artist/song";
}

void TestMainWindow::titleBarSearchRoutesToTheSite()
{
    QFETCH(QString, typed);
    QFETCH(QString, searched);
    QFETCH(QString, stored);
    FocusLineEdit* edit = m_main->titleBar()->searchEdit();
    edit->setFocus();
    edit->setText(typed);
    QTest::keyClick(edit, Qt::Key_Return);
    MainMidWidget* mid = m_main->midWidget();
    QCOMPARE(mid->currentPageId(), int(MainMidWidget::SearchPage));
    QCOMPARE(mid->searchViewState(), 1);
    // One request, for the typed text: the rows run in order, so each search but the first follows
    // an earlier one whose text the result page must not send again.
    const QStringList searches = callsOf(*m_engine, "search");
    QCOMPARE(searches.size(), 1);
    QVERIFY2(searches.first().contains(searched), qPrintable(searches.first()));
    QCOMPARE(callsOf(*m_engine, "saveAssociateHistory"), QStringList{QStringLiteral("saveAssociateHistory(%1)").arg(stored)});
}

void TestMainWindow::blankSearchStartsNothing()
{
    m_main->midWidget()->onSwitchToPage(MainMidWidget::HomePage, false);
    FocusLineEdit* edit = m_main->titleBar()->searchEdit();
    edit->setFocus();
    edit->setText(QStringLiteral("    "));
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(callsOf(*m_engine, "search").isEmpty());
    QCOMPARE(m_main->midWidget()->currentPageId(), int(MainMidWidget::HomePage));
    // An empty text routed from elsewhere changes no page either.
    m_main->onSearchKeyword(QString());
    QCOMPARE(m_main->midWidget()->currentPageId(), int(MainMidWidget::HomePage));
}

void TestMainWindow::suggestionsWaitForAPauseInTyping()
{
    FocusLineEdit* edit = m_main->titleBar()->searchEdit();
    edit->clear();
    edit->setFocus();
    m_engine->clearCalls();
    QTest::keyClicks(edit, QStringLiteral("daft punk"));
    // One request for the text as it stands when typing stops, not one per key.
    QTRY_COMPARE(callsOf(*m_engine, "associate").size(), 1);
    QCOMPARE(callsOf(*m_engine, "associate").first(), QStringLiteral("associate(daft punk)"));
    QTest::qWait(2 * MainTitleWd::SuggestionDelayMs);
    QCOMPARE(callsOf(*m_engine, "associate").size(), 1);
    // Emptying the edit asks for nothing and hides the list.
    QSignalSpy hide(m_main->titleBar(), &MainTitleWd::showAssociate);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(hide.count(), 1);
    QCOMPARE(hide.first().first().toBool(), false);
    QTest::qWait(2 * MainTitleWd::SuggestionDelayMs);
    QCOMPARE(callsOf(*m_engine, "associate").size(), 1);
}

// The click that focuses the empty box asks for the history once; a click into the focused box
// asks again.
void TestMainWindow::oneClickAsksForTheHistoryOnce()
{
    FocusLineEdit* edit = m_main->titleBar()->searchEdit();
    edit->clear();
    m_main->titleBar()->setFocus();
    QTRY_VERIFY(!edit->hasFocus());
    m_engine->clearCalls();
    QTest::mouseClick(edit, Qt::LeftButton);
    QVERIFY(edit->hasFocus());
    QCoreApplication::processEvents();
    QCOMPARE(callsOf(*m_engine, "associateHistory").size(), 1);
    QTest::mouseClick(edit, Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(callsOf(*m_engine, "associateHistory").size(), 2);
}

void TestMainWindow::historyDropsDownAndSearches()
{
    FocusLineEdit* edit = m_main->titleBar()->searchEdit();
    edit->clear();
    m_main->titleBar()->setFocus();
    m_engine->clearCalls();
    edit->setFocus();
    QTRY_VERIFY(!callsOf(*m_engine, "associateHistory").isEmpty());
    SearchMusicHistoryList* list = m_main->historyList();
    // Replies that are no list, or empty, change nothing.
    Spindrel::instance()->emitAssociateHistory(1, QStringLiteral("not json"));
    Spindrel::instance()->emitAssociateHistory(1, QStringLiteral("[]"));
    QTest::qWait(50);
    QVERIFY(!list->isVisible());
    Spindrel::instance()->emitAssociateHistory(1, QStringLiteral(R"(["one","two","3","4","5","6","7"])"));
    QTRY_VERIFY(list->isVisible());
    QCOMPARE(list->entries()->count(), SearchMusicHistoryList::MaxRows);
    QCOMPARE(list->width(), edit->width());
    // Suggestions for an empty edit are dropped.
    Spindrel::instance()->emitAssociate(2, QStringLiteral(R"(["sug"])"));
    QTest::qWait(50);
    QCOMPARE(list->entries()->count(), SearchMusicHistoryList::MaxRows);

    m_engine->clearCalls();
    QListWidget* rows = list->entries();
    // The entry's own widget takes the click where it has one.
    const QPoint at = rows->visualItemRect(rows->item(1)).center();
    QWidget* target = rows->viewport()->childAt(at);
    if (target)
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(rows->viewport(), at));
    else
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, at);
    QVERIFY(!list->isVisible());
    QCOMPARE(edit->text(), QStringLiteral("two"));
    const QStringList searches = callsOf(*m_engine, "search");
    QVERIFY(!searches.isEmpty());
    QVERIFY2(searches.last().contains(QLatin1String("search_query=two")), qPrintable(searches.join(QLatin1Char('\n'))));
    // Suggestions arriving once the edit has lost the focus are ignored.
    m_main->titleBar()->setFocus();
    Spindrel::instance()->emitAssociate(3, QStringLiteral(R"(["late"])"));
    QTest::qWait(50);
    QVERIFY(!list->isVisible());
}

void TestMainWindow::clipboardLightsThePasteButton()
{
    MainTitleWd* title = m_main->titleBar();
    Config::instance()->setPasteurlNoautoclipboard(true);
    m_engine->setResults("isUrlInSupportedSites", {1});
    setClipboard(QStringLiteral("see https://site.test/v/1 and https://site.test/v/2"));
    QTRY_VERIFY(title->isRedPointShown());
    // The same addresses again, in another order, are content already seen once taken.
    bool opened = false;
    ModalRunner::setRunner([&](QDialog*) {
        opened = true;
        return int(QDialog::Rejected);
    });
    title->onPasteAndQuery();
    QVERIFY(opened);
    QTRY_VERIFY(!title->isRedPointShown());
    setClipboard(QStringLiteral("https://site.test/v/2\nhttps://site.test/v/1\nhttps://site.test/v/1"));
    QTest::qWait(2 * MainWindow::TickMs);
    QVERIFY(!title->isRedPointShown());
    // Unsupported addresses light nothing.
    m_engine->setResults("isUrlInSupportedSites", {0});
    setClipboard(QStringLiteral("https://other.test/x"));
    QTest::qWait(2 * MainWindow::TickMs);
    QVERIFY(!title->isRedPointShown());
    setClipboard(QString());
}

void TestMainWindow::pasteButtonOpensThePrefilledDialog()
{
    QString boxText;
    ModalRunner::setRunner([&](QDialog* dialog) {
        if (auto* edit = dialog->findChild<QPlainTextEdit*>())
            boxText = edit->toPlainText();
        else if (auto* rich = dialog->findChild<QTextEdit*>())
            boxText = rich->toPlainText();
        return int(QDialog::Rejected);
    });
    setClipboard(QStringLiteral("https://site.test/a\nhttps://site.test/b"));
    m_main->titleBar()->onPasteAndQuery();
    QCOMPARE(boxText, QStringLiteral("https://site.test/a\nhttps://site.test/b"));
    // Text that starts with words opens an empty box.
    setClipboard(QStringLiteral("look: https://site.test/a"));
    m_main->titleBar()->onPasteAndQuery();
    QCOMPARE(boxText, QString());
    setClipboard(QString());
}

void TestMainWindow::closingHidesAndTellsTheConverter()
{
    m_socket->readAll();
    m_main->close();
    QVERIFY(m_main->isHidden());
    QVERIFY(MainWindow::instance());
    QTRY_VERIFY(m_socket->bytesAvailable() > 0 || m_socket->waitForReadyRead(100));
    const QJsonObject message = QJsonDocument::fromJson(m_socket->readAll()).object();
    QCOMPARE(message.value(QStringLiteral("type")).toString(), QStringLiteral("show"));
    // "show" brings it back; another casing does nothing.
    m_main->onDataReceived(QStringLiteral(R"({"type":"SHOW"})"));
    QVERIFY(m_main->isHidden());
    m_main->onDataReceived(QStringLiteral(R"({"type":"show"})"));
    QVERIFY(m_main->isVisible());
    m_main->onDataReceived(QStringLiteral(R"({"type":"active","isLogin":true})"));
    QVERIFY(AppState::instance().loggedIn);
    m_main->onDataReceived(QStringLiteral(R"({"type":"active"})"));
    QVERIFY(!AppState::instance().loggedIn);
}

void TestMainWindow::showBringsTheWindowBackAsItWas_data()
{
    QTest::addColumn<bool>("maximized");
    QTest::newRow("normal") << false;
    // As after a file was handed to the converter, which hides this window.
    QTest::newRow("maximized") << true;
}

void TestMainWindow::showBringsTheWindowBackAsItWas()
{
    QFETCH(bool, maximized);
    if (maximized)
        m_main->showMaximized();
    else
        m_main->showNormal();
    QTRY_COMPARE(m_main->isMaximized(), maximized);
    m_main->hide();
    m_main->onDataReceived(QStringLiteral(R"({"type":"show"})"));
    QVERIFY(m_main->isVisible());
    QCOMPARE(m_main->isMaximized(), maximized);
    QVERIFY(!m_main->isMinimized());
    // Minimized meanwhile, it comes back as it was too.
    m_main->showMinimized();
    m_main->onDataReceived(QStringLiteral(R"({"type":"show"})"));
    QCOMPARE(m_main->isMaximized(), maximized);
    QVERIFY(!m_main->isMinimized());
    m_main->showNormal();
}

void TestMainWindow::anOverlongMessageLeavesTheWindowListening()
{
    m_main->close();
    QVERIFY(m_main->isHidden());
    QTRY_VERIFY(m_socket->bytesAvailable() > 0 || m_socket->waitForReadyRead(100));
    m_socket->readAll();
    AppState::instance().loggedIn = false;
    // Ten megabytes of a message whose closing brace never comes, then two ordinary ones, over the
    // real socket; both ends run on this thread, so the bytes go out as the event loop turns.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("dropped a message longer than")));
    m_socket->write(R"({"type":"lan","value":")" + QByteArray(10 * 1024 * 1024, 'a') + '"');
    m_socket->write(R"({"type":"show"})");
    m_socket->write(R"({"type":"active","isLogin":true})");
    QTRY_VERIFY_WITH_TIMEOUT(m_main->isVisible(), 30000);
    QTRY_VERIFY(AppState::instance().loggedIn);
    AppState::instance().loggedIn = false;
}

void TestMainWindow::hiddenWindowKeepsTheUpdateQuestion()
{
    QStringList asked;
    ModalRunner::setRunner([&asked](QDialog* dialog) {
        asked << QString::fromLatin1(dialog->metaObject()->className());
        return int(QDialog::Rejected);
    });
    const QStringList offers{QStringLiteral("Upgrade10Dlg"), QStringLiteral("UpgradeForce10Dlg")};

    // Started hidden beside the converter: nothing comes up over the converter.
    m_main->hide();
    emit Upgrade::instance()->sNeedUpgrade();
    QTest::qWait(200);
    QVERIFY(asked.isEmpty());

    // The converter's "show" brings the window, and the question with it.
    m_main->onDataReceived(QStringLiteral(R"({"type":"show"})"));
    QVERIFY(m_main->isVisible());
    QTRY_COMPARE(asked.size(), 1);
    QVERIFY2(offers.contains(asked.first()), qPrintable(asked.first()));

    // Asked once: showing the window again asks nothing more; a visible window asks at once.
    m_main->hide();
    m_main->onDataReceived(QStringLiteral(R"({"type":"show"})"));
    QTest::qWait(200);
    QCOMPARE(asked.size(), 1);
    emit Upgrade::instance()->sNeedUpgrade();
    QCOMPARE(asked.size(), 2);
    ModalRunner::setRunner(nullptr);
}

void TestMainWindow::updateOfferWaitsForAnOpenQuestion()
{
    QStringList asked;
    ModalRunner::setRunner([&asked](QDialog* dialog) {
        asked << QString::fromLatin1(dialog->metaObject()->className());
        return int(QDialog::Rejected);
    });
    m_main->show();
    // A question a timer raised is up when the check finds an update.
    QDialog question(m_main);
    question.setModal(true);
    question.show();
    QVERIFY(QTest::qWaitForWindowExposed(&question));
    emit Upgrade::instance()->sNeedUpgrade();
    QTest::qWait(500);
    QVERIFY2(asked.isEmpty(), qPrintable(asked.join(QLatin1Char(' '))));
    // The offer comes once the question is answered, once.
    question.reject();
    QTRY_COMPARE(asked.size(), 1);
    QTest::qWait(300);
    QCOMPARE(asked.size(), 1);
    ModalRunner::setRunner(nullptr);
}

void TestMainWindow::converterLanguageFromTheKnownList_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    QTest::newRow("known") << "de" << "de";
    QTest::newRow("unknown") << "xx" << "de";
    QTest::newRow("script") << "en');alert(1);//" << "de";
    QTest::newRow("english, sent as no code") << "" << "en";
    QTest::newRow("german again") << "de" << "de";
    QTest::newRow("back") << "en" << "en";
}

void TestMainWindow::converterLanguageFromTheKnownList()
{
    QFETCH(QString, code);
    QFETCH(QString, expected);
    // Over the socket, as the converter writes it.
    QJsonObject message{{QStringLiteral("type"), QStringLiteral("lan")}, {QStringLiteral("value"), code}};
    m_socket->write(QJsonDocument(message).toJson());
    QVERIFY(m_socket->waitForBytesWritten(5000));
    QTRY_COMPARE(TesselTranslatorManage::instance()->language(), expected);
    QString stored = StoragePath::readLanguageFile();
    QCOMPARE(stored.isEmpty() ? QStringLiteral("en") : stored, expected);
    // Every retranslation keeps the program's name in the title bar.
    auto* title = m_main->titleBar()->findChild<QLabel*>(QStringLiteral("appTitle"));
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral("Downloader"));
}

void TestMainWindow::showParsePageOpensThePasteDialog()
{
    bool pasteDialog = false;
    ModalRunner::setRunner([&](QDialog* dialog) {
        pasteDialog = qobject_cast<PasteUrlDialog*>(dialog) != nullptr;
        return int(QDialog::Rejected);
    });
    emit IPCClient::instance()->sDataReceived(QStringLiteral(R"({"type":"showParsePage"})"));
    QTRY_VERIFY(pasteDialog);
}

void TestMainWindow::completeToastFollowsItsSetting()
{
    Config::instance()->setSettingsShowNotificationWhenDownloaded(false);
    emit DataManage::instance()->sAllTaskComplete();
    QVERIFY(!visibleToast());
    Config::instance()->setSettingsShowNotificationWhenDownloaded(true);
    emit DataManage::instance()->sAllTaskComplete();
    QPointer<QWidget> toast = visibleToast();
    QVERIFY(toast);
    QTRY_VERIFY_WITH_TIMEOUT(toast.isNull(), 3 * DownloadCompleteTips::LifetimeMs);
}

void TestMainWindow::warningBannerSitsOverTheBottom()
{
    m_main->showNormal();
    m_main->resize(1200, 760);
    Config::instance()->setLargeDownloadTipTime(QDateTime::currentSecsSinceEpoch() - 3600);
    DataManage::instance()->showLargeDownloadTip();
    QTest::qWait(20);
    QVERIFY(!m_main->warningBanner() || m_main->warningBanner()->isHidden());
    Config::instance()->setLargeDownloadTipTime(QDateTime::currentSecsSinceEpoch() - 86401);
    DataManage::instance()->showLargeDownloadTip();
    DownloadWarningWd* banner = m_main->warningBanner();
    QTRY_VERIFY(banner && banner->isVisible());
    const QRect normal = banner->geometry();
    QCOMPARE(normal.x(), 20);
    QCOMPARE(normal.width(), m_main->width() - 40);
    QCOMPARE(normal.bottom(), m_main->height() - 1 - 20);
    m_main->onShowPlayer(true);
    QCOMPARE(banner->geometry().bottom(), m_main->height() - 1 - 20 - m_main->playerStrip()->height());
    m_main->onShowPlayer(false);
    banner->hide();
}

void TestMainWindow::downloadsInTheStorageFolderAreNamed_data()
{
    QTest::addColumn<bool>("aFile");
    // A modal dialog is open when the folder is asked for, as the paste dialog is.
    QTest::addColumn<bool>("overADialog");
    // In the dialog, the user chooses a folder of their own before closing it.
    QTest::addColumn<bool>("chosenMeanwhile");
    QTest::newRow("a file where the download folder was") << true << false << false;
    QTest::newRow("no download folder from the library") << false << false << false;
    QTest::newRow("no download folder, asked from a dialog") << false << true << false;
    QTest::newRow("another folder chosen in the dialog") << true << true << true;
}

// A download folder that cannot be used gives way to the program's hidden storage folder, where
// no user looks for downloads: the window names the folder they go to now, and the one it replaced.
void TestMainWindow::downloadsInTheStorageFolderAreNamed()
{
    QFETCH(bool, aFile);
    QFETCH(bool, overADialog);
    QFETCH(bool, chosenMeanwhile);
    StoragePath* paths = StoragePath::instance();
    const QString before = paths->getLocation(false);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Harlune"));
    QFile blocker(file);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    paths->setCurrentLocation(paths->currentLocationId(), aFile ? file + QLatin1Char('/') : QString());
    QDialog dialog(m_main);
    if (overADialog) {
        dialog.setModal(true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }
    // Where the next download goes.
    QCOMPARE(paths->getLocation(false), StoragePath::getStoragePath());
    if (overADialog) {
        // Beside the dialog the notice would be blocked by it: it waits.
        QTest::qWait(300);
        QVERIFY(!m_main->findChild<MessageDialog*>(QStringLiteral("storageNotice")));
        if (chosenMeanwhile)
            paths->setLocation(before);
        dialog.close();
    }
    if (chosenMeanwhile) {
        QTest::qWait(300);
        QVERIFY(!m_main->findChild<MessageDialog*>(QStringLiteral("storageNotice")));
        return;
    }
    MessageDialog* notice = nullptr;
    QTRY_VERIFY(
        (notice = m_main->findChild<MessageDialog*>(QStringLiteral("storageNotice"))) && notice->isVisible());
    QString shown;
    for (const QLabel* label : notice->findChildren<QLabel*>())
        shown += label->text();
    const QString storage = QDir::toNativeSeparators(QDir::cleanPath(StoragePath::getStoragePath()));
    QVERIFY2(shown.contains(storage), qPrintable(shown));
    QCOMPARE(shown.contains(file), aFile);
    notice->close();
    QTRY_VERIFY(!m_main->findChild<MessageDialog*>(QStringLiteral("storageNotice")));
    paths->setLocation(before);
}

void TestMainWindow::deleteConfirmationGoesThroughTheOverlay()
{
    // The overlay covers the main window whatever the asking widget; Escape answers no.
    QRect overlay;
    QTimer::singleShot(0, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<DeleteMessageBox*>(top); box && box->isVisible()) {
                overlay = box->geometry();
                QTest::keyClick(box, Qt::Key_Escape);
            }
        }
    });
    QWidget list;
    QVERIFY(!DeleteMessageBox::confirm(QStringLiteral("Do you really want to delete the list?"), &list));
    QCOMPARE(overlay.size(), m_main->size());
}

void TestMainWindow::pageNotifications()
{
    MainMidWidget* mid = m_main->midWidget();
    mid->onSwitchToPage(MainMidWidget::HomePage, true);
    QSignalSpy text(mid, &MainMidWidget::searchTextUpdate);
    m_engine->clearCalls();
    mid->onWebJsNotify(QStringLiteral("to-search"), QJsonObject{{QStringLiteral("search"), QStringLiteral("  hello  ")}});
    QCOMPARE(text.count(), 1);
    QCOMPARE(text.first().first().toString(), QStringLiteral("hello"));
    QCOMPARE(mid->lastSearchKeyword(), QStringLiteral("hello"));
    QCOMPARE(mid->currentPageId(), int(MainMidWidget::SearchPage));

    mid->onWebJsNotify(QStringLiteral("download-index"), QJsonObject{{QStringLiteral("index"), 3}});
    QCOMPARE(mid->downloadIndex(), 3);
    mid->onWebJsNotify(QStringLiteral("detail-url"), QJsonObject{{QStringLiteral("url"), QStringLiteral("https://s.test/v")}});
    const QStringList parses = callsOf(*m_engine, "parseUtubedlUrl");
    QCOMPARE(parses.size(), 1);
    QVERIFY(parses.first().contains(QLatin1String("https://s.test/v")));

    // An empty history list leaves the page; a non-empty one hides every page but keeps the button.
    mid->onWebJsNotify(QStringLiteral("search-history"), QJsonArray{});
    QCOMPARE(mid->currentPageId(), int(MainMidWidget::SearchPage));
    mid->onWebJsNotify(QStringLiteral("search-history"), QJsonArray{QStringLiteral("a")});
    QCOMPARE(mid->currentPageId(), int(MainMidWidget::SearchHistoryPage));
    QVERIFY(mid->menuButton(MainMidWidget::SearchPage)->isChecked());

    // The folder the user picks answers the page; only "download-location" stores it.
    QTemporaryDir picked;
    MainMidWidget::setFolderChooser([&](QWidget*, const QString&, const QString&) { return picked.path(); });
    const QString before = StoragePath::instance()->getLocation(false);
    mid->onWebJsNotify(QStringLiteral("change-location"), QJsonValue());
    QCOMPARE(StoragePath::instance()->getLocation(false), before);
    mid->onWebJsNotify(QStringLiteral("download-location"), QJsonValue());
    QCOMPARE(StoragePath::instance()->getLocation(false), picked.path() + QLatin1Char('/'));
    StoragePath::instance()->setLocation(before);
    MainMidWidget::setFolderChooser(nullptr);

    // Outside addresses open only as web or mail addresses; the mail gets the report lines.
    QStringList opened;
    MainMidWidget::setUrlOpener([&](const QString& address) {
        opened.append(address);
        return true;
    });
    mid->onWebJsNotify(QStringLiteral("mail-to"),
        QJsonObject{{QStringLiteral("link"), QStringLiteral("mailto:help@maker.test?subject=Hi&body=Hello")}});
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened.first().startsWith(QLatin1String("mailto:help@maker.test?subject=Hi&body=Hello%0AProduct%3A%20harlune_dl")));
    QVERIFY(opened.first().contains(QLatin1String("%0AOs%20Version%3A%20")));
    MainMidWidget::setUrlOpener(nullptr);
}

void TestMainWindow::languageNotificationTakesKnownCodesOnly()
{
    MainMidWidget* mid = m_main->midWidget();
    mid->onWebJsNotify(QStringLiteral("multi-language"), QJsonObject{{QStringLiteral("language"), QStringLiteral("fr")}});
    QCOMPARE(TesselTranslatorManage::instance()->language(), QStringLiteral("fr"));
    mid->onWebJsNotify(QStringLiteral("multi-language"),
        QJsonObject{{QStringLiteral("language"), QStringLiteral("fr'); window.evil(); //")}});
    QCOMPARE(TesselTranslatorManage::instance()->language(), QStringLiteral("fr"));
    mid->onWebJsNotify(QStringLiteral("multi-language"), QJsonObject{});
    QCOMPARE(TesselTranslatorManage::instance()->language(), QStringLiteral("en"));
    // A resize applies nothing while the stored language is the one in use.
    LanguageCounter counter;
    m_main->resize(m_main->width() + 10, m_main->height());
    QTest::qWait(20);
    m_main->resize(m_main->width() - 10, m_main->height());
    QTest::qWait(20);
    QCOMPARE(counter.count, 0);
    QCOMPARE(TesselTranslatorManage::instance()->language(), QStringLiteral("en"));
}

// A page chooses the key and value of each call, as long as it likes: the log quotes a slice.
void TestMainWindow::pageTextsAreLoggedAsSlices_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::newRow("an overlong key") << QString(20000, QLatin1Char('k')) << QJsonValue(QJsonObject {});
    QTest::newRow("an overlong batch") << QStringLiteral("batch-download")
                                       << QJsonValue(QJsonObject { { QStringLiteral("url"), QJsonArray {} },
                                              { QStringLiteral("name"), QString(20000, QLatin1Char('n')) } });
}

void TestMainWindow::pageTextsAreLoggedAsSlices()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    {
        QMutexLocker lock(&g_logMutex);
        g_logged.clear();
    }
    const QtMessageHandler before = qInstallMessageHandler(keepLogged);
    m_main->midWidget()->onWebJsNotify(key, value);
    qInstallMessageHandler(before);
    QMutexLocker lock(&g_logMutex);
    QVERIFY(!g_logged.isEmpty());
    for (const QString& message : qAsConst(g_logged))
        QVERIFY2(message.size() <= DebugLog::kSliceChars + 80, qPrintable(message.left(120)));
}

void TestMainWindow::remoteReplyFailureStopsTheItem()
{
    MainMidWidget* mid = m_main->midWidget();
    m_engine->clearCalls();
    // A sign-in failure is recorded and nothing is downloaded for it.
    const QJsonObject reply{{QStringLiteral("param"), QStringLiteral("77")}, {QStringLiteral("ext"), QString()},
        {QStringLiteral("downloadInfo"),
            QJsonObject{{QStringLiteral("code"),
                QJsonObject{{QStringLiteral("error"), QStringLiteral("10003")},
                    {QStringLiteral("redirect_url"), QStringLiteral("https://site.test/login")},
                    {QStringLiteral("source_url"), QStringLiteral("https://site.test/v")}}}}}};
    mid->onRequestFromRemoteWwebServer(5, 200, QString::fromUtf8(QJsonDocument(reply).toJson()));
    QVERIFY(callsOf(*m_engine, "downloadFile").isEmpty());
    // A refused request's body is never opened as an address.
    mid->onParseUtubedlUrl(6, 429, QStringLiteral("https://evil.test/"), 1, 0);
    QVERIFY(!mid->hasSiteBrowser());
}

HARLUNE_TEST_MAIN(TestMainWindow)
#include "tst_dl_mainwindow.moc"
