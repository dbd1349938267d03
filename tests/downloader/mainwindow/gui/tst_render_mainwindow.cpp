/*
 * Renders the main window against a fake engine and saves a picture of each state, failing when a
 * picture is missing or nearly blank. One window and one engine, made in initTestCase, serve every
 * test, so the state a test leaves behind is where the next one starts. Qt Test runs the slots in
 * the order of their declaration. The first drives the window through its pages, the second
 * measures the navigation titles and badge in each language, and the third follows the guide of
 * the sites page. Pictures go through check, apart from the guide's own.
 */
#include "common/widgets/FocusLineEdit.h"
#include "common/widgets/MenuButton.h"
#include "downloader/app/IPCClient.h"
#include "downloader/app/SiteSources.h"
#include "downloader/app/TesselTranslatorManage.h"
#include "downloader/browser/CefBridge.h"
#include "downloader/engine/CefCookiesManage.h"
#include "downloader/engine/DataManage.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Config.h"
#include "downloader/views/DownloadWarningWd.h"
#include "downloader/views/MainMidWidget.h"
#include "downloader/views/MainTitleWd.h"
#include "downloader/views/MainWindow.h"
#include "downloader/views/home/HowToDownload10.h"
#include "downloader/views/home/HowToDownloadForSites10.h"
#include "downloader/views/home/MusicHomePage.h"
#include "downloader/views/search/pages/SearchMusicHistoryList.h"
#include "downloader/views/search/pages/SearchPages.h"
#include "platform/webview/QCefContext.h"
#include "tests/fakes/FakeEngine.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QApplication>
#include <QPointer>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QResource>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

using namespace WidgetTestSupport;

namespace {

// An engine search reply with a few results.
QByteArray searchReply()
{
    QJsonArray items;
    for (int i = 1; i <= 6; ++i) {
        items.append(QJsonObject{{"title", QStringLiteral("Result %1: a song with a fairly long title").arg(i)},
            {"url", QStringLiteral("https://www.youtube.com/watch?v=%1").arg(i)}, {"duration", "4:13"},
            {"viewCount", "1.2M"}, {"creator", "Channel"}, {"publishedAt", "3 years ago"}, {"bit", 2}});
    }
    // The results sit under "data", beside a "code" object whose error is "0000". The result pages
    // of the window test are filled from this reply.
    return QJsonDocument(QJsonObject{{"code", QJsonObject{{"error", "0000"}}}, {"data", QJsonObject{{"items", items}}}})
        .toJson();
}

} // namespace

// Pictures of the whole downloader window, written under <build>/render/downloader_mainwindow for
// review: the start page (the home page), the empty-search page, the how-to-download guide, the
// result pages after a search, the pages of the navigation with the badge, the search box with its
// history, the warning banner with the player strip, maximised, and in German.
class TestRenderMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Has to run before anything else searches: the empty-search page it pictures is shown only
    // until the first search.
    void window();
    void navigationTitlesFit_data();
    void navigationTitlesFit();
    void signInPageComesWithoutTheSitesGuide();

private:
    // A failing QVERIFY in here returns from check alone, so the calling test is marked as failed
    // but still goes on to its remaining steps.
    void check(const QString& name);

    std::unique_ptr<FakeEngine> m_engine;
    // Owned by this class and deleted in cleanupTestCase, while m_engine lives on until the test
    // object goes. The window is therefore gone before its engine.
    MainWindow* m_main = nullptr;
    QDir m_dir;
};

// The order matters: the resource file is registered before the site list is read, and the engine
// path and the fake engine are set before the window is constructed.
void TestRenderMainWindow::initTestCase()
{
    QVERIFY(QResource::registerResource(QStringLiteral(HARLUNE_FENWISK_FILE_TEXT)));
    loadSiteSourceList(siteSourceList());
    useInterfaceFonts();
    QVERIFY(Spindrel::setEnginePath(FakeEngine::libraryPath()));
    m_engine = std::make_unique<FakeEngine>();
    IPCClient::instance()->setQuitOnConnectionLost(false);
    m_dir = renderDir(QStringLiteral("downloader_mainwindow"));
    QVERIFY(m_dir.mkpath(QStringLiteral(".")));
    TesselTranslatorManage::instance()->setLanguage(QStringLiteral("en"));
    m_main = new MainWindow;
    m_main->resize(1180, 760);
}

void TestRenderMainWindow::cleanupTestCase()
{
    delete m_main;
}

void TestRenderMainWindow::check(const QString& name)
{
    // Runs the event loop for a moment, so that posted layouts and repaints are done before the
    // picture is taken.
    QTest::qWait(50);
    const QImage picture = showAndSaveRender(m_main, m_dir, name);
    QVERIFY(!picture.isNull());
    QVERIFY2(colourCount(picture) > 2, qPrintable(name));
}

void TestRenderMainWindow::window()
{
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    check(QStringLiteral("start"));

    MainMidWidget* mid = m_main->midWidget();
    QVERIFY(qobject_cast<MusicHomePage*>(mid->pageWidget("mid_home_page"))->isVisible());
    // The second argument records the visit in the page history.
    mid->onSwitchToPage(MainMidWidget::SearchPage, true);
    QVERIFY(mid->pageWidget("mid_search_home")->isVisible());
    check(QStringLiteral("search_empty"));

    mid->onSwitchToPage(MainMidWidget::HomePage, true);
    emit mid->homePage()->sHomeHowToDownload();
    // The guide is a window of its own, so it gets its own picture. The QPointer turns null when
    // the guide is deleted, which is how the wait after close sees that it has really gone.
    QPointer<HowToDownload10> guide = m_main->findChild<HowToDownload10*>();
    QVERIFY(guide);
    QTRY_VERIFY(guide->isVisible());
    const QImage guidePicture = showAndSaveRender(guide, m_dir, QStringLiteral("home_guide"));
    QVERIFY(colourCount(guidePicture) > 2);
    guide->close();
    QTRY_VERIFY(guide.isNull());

    // Must be set before Return is pressed: the result pages are checked straight after the key
    // click, with no wait for a later reply.
    m_engine->setImmediateReply("search", 200, searchReply());
    auto* homeEdit = mid->homePage()->findChild<QLineEdit*>(QStringLiteral("homeSearchEdit"));
    homeEdit->setText(QStringLiteral("lo fi beats"));
    QTest::keyClick(homeEdit, Qt::Key_Return);
    QVERIFY(mid->hasSearchPages() && mid->searchPages()->isVisible());
    check(QStringLiteral("search_results"));

    mid->onDownloadingCountChanged(7);
    mid->onSwitchToPage(MainMidWidget::DownloadingPage, true);
    check(QStringLiteral("downloading_badge_7"));
    // Counts above 99 are shown as "99+", so 120 gives the widest badge text, in a smaller font
    // than the 7 before it.
    mid->onDownloadingCountChanged(120);
    mid->onSwitchToPage(MainMidWidget::DownloadedPage, true);
    check(QStringLiteral("downloaded_badge_99plus"));

    FocusLineEdit* edit = m_main->titleBar()->searchEdit();
    // A widget has the keyboard focus only in the active window, so the window is activated before
    // the edit is focused.
    QApplication::setActiveWindow(m_main);
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    // JSON reads the escaped slashes as plain ones, so the third entry becomes a normal link.
    Spindrel::instance()->emitAssociateHistory(1, QStringLiteral("[\"lo fi beats\",\"daft punk\",\"https:\\/\\/youtu.be\\/abc\"]"));
    QTRY_VERIFY(m_main->historyList()->isVisible());
    check(QStringLiteral("search_history"));
    m_main->titleBar()->setFocus();

    // The banner stays away if it was last shown an hour ago and returns after more than a day.
    // Zero is the start of the epoch, so it is due now.
    Config::instance()->setLargeDownloadTipTime(0);
    DataManage::instance()->showLargeDownloadTip();
    m_main->onShowPlayer(true);
    QTRY_VERIFY(m_main->warningBanner() && m_main->warningBanner()->isVisible());
    check(QStringLiteral("banner_with_player"));

    m_main->titleBar()->onMaxBtnClicked();
    QTRY_VERIFY(m_main->isMaximized());
    check(QStringLiteral("maximised"));
    m_main->titleBar()->onResBtnClicked();
    QTRY_VERIFY(!m_main->isMaximized());

    TesselTranslatorManage::instance()->setLanguage(QStringLiteral("de"));
    mid->onSwitchToPage(MainMidWidget::HomePage, true);
    check(QStringLiteral("german"));
    // Reached even when the German picture fails, because check returns only from itself. Later
    // tests start in English.
    TesselTranslatorManage::instance()->setLanguage(QStringLiteral("en"));
}

void TestRenderMainWindow::navigationTitlesFit_data()
{
    QTest::addColumn<QString>("language");
    for (const char* code : { "de", "en", "es", "fr", "it", "ja", "ko", "nl", "pl", "pt", "sv", "zh-cn", "zh-tw" })
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestRenderMainWindow::navigationTitlesFit()
{
    QFETCH(QString, language);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    TesselTranslatorManage::instance()->setLanguage(language);
    // A failed QVERIFY leaves the function early, so the language is restored by a guard and not
    // by a last line.
    const auto back = qScopeGuard([] { TesselTranslatorManage::instance()->setLanguage(QStringLiteral("en")); });
    MainMidWidget* mid = m_main->midWidget();
    mid->onDownloadingCountChanged(120);
    // The language and count changes can post layout requests; they have to be handled before any
    // position is measured.
    QApplication::processEvents();
    const QWidget* badge = mid->downloadBadge();
    QVERIFY(badge->isVisible());
    // The badge lies whole inside its button and inside the navigation that shows it.
    MenuButton* downloading = mid->menuButton(MainMidWidget::DownloadingPage);
    const QRect badgeRect(badge->mapTo(downloading, QPoint()), badge->size());
    QVERIFY2(downloading->rect().contains(badgeRect), qPrintable(QStringLiteral("badge at %1").arg(badgeRect.x())));
    const QWidget* column = downloading->parentWidget();
    // A child is clipped to its parent, so a badge inside a button that reaches past the column
    // would still be cut off.
    QVERIFY(QRect(QPoint(), column->size()).contains(QRect(badge->mapTo(column, QPoint()), badge->size())));
    for (int page : { MainMidWidget::HomePage, MainMidWidget::SearchPage, MainMidWidget::SitesPage,
             MainMidWidget::DownloadingPage, MainMidWidget::DownloadedPage }) {
        MenuButton* button = mid->menuButton(page);
        QLabel* title = button->titleLabel();
        // The whole title lies inside the button and, beside the count, left of the badge.
        int limit = button->width();
        if (page == MainMidWidget::DownloadingPage)
            limit = badge->mapTo(button, QPoint()).x() - 2;
        // Measured from the text, not the label's width, because a label can be narrower than its
        // text and cut it. A title at x 40 with 90 pixels of text ends at 130, which fits beside a
        // badge at 132 or further right.
        const int end = title->x() + title->fontMetrics().horizontalAdvance(title->text());
        QVERIFY2(end <= limit, qPrintable(QStringLiteral("\"%1\" ends at %2, room up to %3").arg(title->text()).arg(end).arg(limit)));
    }
    if (language == QLatin1String("de"))
        check(QStringLiteral("german_navigation_99plus"));
    mid->onDownloadingCountChanged(0);
}

void TestRenderMainWindow::signInPageComesWithoutTheSitesGuide()
{
    // Counts visible guides only; a hidden one still in the object tree adds nothing.
    const auto guides = [this] {
        int shown = 0;
        for (HowToDownloadForSites10* guide : m_main->findChildren<HowToDownloadForSites10*>())
            shown += guide->isVisible();
        return shown;
    };
    // The sites page holds the site browser, which needs the browser context and the bridge.
    if (!QCefContext::instance()) {
        QCefConfig config;
        config.setBridgeObjectName(QStringLiteral("CefViewClient"));
        char* argv[] = { nullptr };
        new QCefContext(qApp, 0, argv, &config);
    }
    if (!CefBridge::instance())
        CefBridge::createInstance(nullptr);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    Config::instance()->setShowSitesDownloadTip(true);
    MainMidWidget* mid = m_main->midWidget();
    mid->onSwitchToPage(MainMidWidget::HomePage, true);
    QCOMPARE(guides(), 0);
    // As Login on a search's sign-in prompt asks for it.
    emit CefCookiesManage::instance()->toWebLogin(QStringLiteral("http://127.0.0.1:1/signin"));
    QCOMPARE(mid->currentPageId(), int(MainMidWidget::SitesPage));
    // Gives a guide posted for a later turn of the event loop the chance to appear before the
    // second count.
    QCoreApplication::processEvents();
    QCOMPARE(guides(), 0);
    // The sign-in visit must not use up the tip, or the user's own first visit would come without
    // its guide.
    QVERIFY(Config::instance()->getShowSitesDownloadTip());

    // The user's own first visit of the sites still gets the guide, once.
    mid->onSwitchToPage(MainMidWidget::HomePage, true);
    mid->onSwitchToPage(MainMidWidget::SitesPage, true);
    QCOMPARE(guides(), 1);
    QVERIFY(!Config::instance()->getShowSitesDownloadTip());
    check(QStringLiteral("sites_first_visit_guide"));
    // findChildren returns a separate list, so deleting the guides while walking it does not
    // disturb the loop.
    for (HowToDownloadForSites10* guide : m_main->findChildren<HowToDownloadForSites10*>())
        delete guide;
    mid->onSwitchToPage(MainMidWidget::HomePage, true);
}

HARLUNE_TEST_MAIN(TestRenderMainWindow)
#include "tst_render_mainwindow.moc"
