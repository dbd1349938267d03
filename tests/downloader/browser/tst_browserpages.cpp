// Pages of the site browser under the real web engine: the offline state of a tab when no page
// server is configured, the sign-in hint bubbles put into video sites, and our own preview-player
// page playing what it is given.

#include "common/browser/CefViewWidget.h"
#include "common/widgets/FocusLineEdit.h"
#include "common/widgets/OfflinePage.h"
#include "downloader/browser/CefBridge.h"
#include "downloader/browser/CefBrowserWidget.h"
#include "downloader/browser/MultiCefBrowser.h"
#include "downloader/browser/TabHeadBtnContainerWd.h"
#include "downloader/browser/TabWidget.h"
#include "tests/downloader/browser/BrowserTestSupport.h"
#include "tests/fakes/MediaHttpServer.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Turns a text into a single-quoted JavaScript literal, so that an element id can be put into a
// script. Backslashes are doubled before the quotes are escaped; in the other order the backslash
// added for a quote would itself be doubled and the literal would end early. For example, signin
// becomes 'signin' and it's becomes 'it\'s'. Line breaks are not escaped, so the text must be a
// single line.
QString quoted(const QString& text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\\'), QLatin1String("\\\\"))
                                   .replace(QLatin1Char('\''), QLatin1String("\\'"))
        + QLatin1Char('\'');
}

} // namespace

// Qt Test runs the slots in the order they are declared, after initTestCase, and calls a _data
// slot before the test of the same name. The tests share the servers and the bridge made in
// initTestCase, so a test that changes the deployment has to put it back: later ones count on a
// new tab loading the page titled "Start".
class TestBrowserPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void withoutAPageServerTabsShowTheirOfflineState();
    void anUnreachablePageServerShowsOurOfflinePage();
    void aPageServerAnsweringAnErrorSaysSo_data();
    void aPageServerAnsweringAnErrorSaysSo();
    void signInHints_data();
    void signInHints();
    void playerPagePlaysWhatItIsGiven_data();
    void playerPagePlaysWhatItIsGiven();
    void playerPageShowsTheProgramsNotice();

private:
    // Joins by plain concatenation, so the path has to begin with a slash.
    QString page(const QByteArray& path) const { return m_support->pageServer().baseUrl().toString() + QString::fromLatin1(path); }

    // Members are destroyed in reverse order: the media server goes before the temporary directory
    // whose files it serves. Keep m_mediaServer declared after m_media.
    std::unique_ptr<BrowserTestSupport> m_support;
    QTemporaryDir m_media;
    std::unique_ptr<MediaHttpServer> m_mediaServer;
};

void TestBrowserPages::initTestCase()
{
    HARLUNE_REQUIRE_PROGRAMS(QStringLiteral("ffmpeg"));
    m_support = std::make_unique<BrowserTestSupport>();
    CefBridge::createInstance(nullptr);
    FakeHttpServer& pages = m_support->pageServer();
    // The page a new tab opens by itself. Its title is how the tests tell that the start page has
    // loaded.
    pages.route("GET", "/download2/", BrowserTestSupport::html(BrowserTestSupport::standInPage("Start")));
    pages.route("GET", "/site", BrowserTestSupport::html(BrowserTestSupport::standInPage("Site")));
    // The sign-in hint links its font sheet from this path, so the sheet is answered locally as
    // well.
    pages.route("GET", "/fonts/css2", {200, "body {}", {{"Content-Type", "text/css"}}, 0});
    // The hint belongs in the login button. The second div has an id of its own, so a bubble put
    // in the wrong place would show up under the name "other".
    pages.route("GET", "/tiktok/video",
                BrowserTestSupport::html("<html><head><title>Clip</title></head><body>"
                                         "<div id='app-header-login-button' style='width:120px'>Log in</div>"
                                         "<div id='other'>x</div></body></html>"));
    // The sign-in link points to the page server's own /ServiceLogin, and the bubble is expected
    // inside its span, not in the link. The second link also holds a labelled span but leads
    // elsewhere; it must stay without a bubble.
    pages.route("GET", "/youtube/watch",
                BrowserTestSupport::html("<html><head><title>Watch</title></head><body>"
                                         "<a style='display:inline-block;width:80px' href='" + page("/ServiceLogin").toUtf8()
                                         + "?continue=x'><span id='signin' aria-label='Sign in'>Sign in</span></a>"
                                           "<a id='other' href='/elsewhere'><span aria-label='Menu'>m</span></a>"
                                           "</body></html>"));
    pages.route("GET", "/youtube/plain",
                BrowserTestSupport::html("<html><head><title>Plain</title></head><body><p>no sign-in</p></body></html>"));

    // Three seconds of a generated test picture at 25 frames a second, 75 frames in all, encoded
    // with libvpx into WebM. That is long enough for the player test to see the position pass 0.2
    // seconds while the clip is still running.
    TestMedia::makeMedia(m_media.filePath(QStringLiteral("clip.webm")),
                         {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                          QStringLiteral("testsrc=size=160x90:rate=25:duration=3"), QStringLiteral("-c:v"),
                          QStringLiteral("libvpx"), QStringLiteral("-b:v"), QStringLiteral("200k")});
    m_mediaServer = std::make_unique<MediaHttpServer>(m_media.path());
    QVERIFY(m_mediaServer->start());
    WidgetTestSupport::useInterfaceFonts();
}

// Goes through both deployments in one run: first with an empty page server address, where tabs
// have to fall back to the offline state, then with the override removed, where the same widget
// has to load its start page.
void TestBrowserPages::withoutAPageServerTabsShowTheirOfflineState()
{
    // The address has to be emptied before the widget is built, because the first tab is expected
    // to be offline from the start.
    m_support->setDeployment(QJsonObject{{QStringLiteral("sitesPageServer"), QString()}});
    QCOMPARE(CefBridge::pageUrl(PAGE_BROWSER_TAB), QString());
    {
        // The inner scope ends this widget's life before the deployment changes back, so the
        // second part starts with a fresh one.
        CefBrowserWidget browser;
        browser.resize(1000, 700);
        browser.show();
        MultiCefBrowser* tab = browser.currentBrowser();
        QVERIFY(tab);
        // These checks do not wait: no load is involved, so the state has to be right as soon as
        // the widget is shown.
        QVERIFY(tab->isOffline());
        QVERIFY(tab->offlineState()->isVisible());
        QCOMPARE(tab->offlineState()->text(),
                 QStringLiteral("The start page is not available.\nType the address of a site in the box above."));
        QVERIFY(!tab->view()->isVisible());
        QVERIFY(!tab->parseButton()->isVisible());
        QVERIFY(tab->isBlank());
        WidgetTestSupport::saveRender(&browser, WidgetTestSupport::renderDir(QStringLiteral("browser")),
                                      QStringLiteral("site_browser_offline"));

        // "+" opens another tab in the same state.
        browser.tabWidget()->header()->addButton()->click();
        QCOMPARE(browser.tabWidget()->tabCount(), 2);
        // Asked for again because the new tab becomes the current one; tab still points to the
        // first.
        MultiCefBrowser* second = browser.currentBrowser();
        QVERIFY(second != tab);
        QVERIFY(second->offlineState()->isVisible());

        // An address typed in still opens a site; an empty field goes back to the offline state.
        second->addressField()->setText(page("/site"));
        // The slot is called directly, so the test does not depend on the window having keyboard
        // focus. The view has to replace the offline state at once, before the page has loaded;
        // only the title is waited for.
        second->onReturnPressed();
        QVERIFY(!second->offlineState()->isVisible());
        QVERIFY(second->view()->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(second->view()->currentTitle(), QStringLiteral("Site"), 30000);
        // The download button shows whole: nothing lies below the page here to hang it over.
        QPushButton* parse = second->parseButton();
        QVERIFY(parse->isVisible());
        // geometry() is given in the parent's coordinates, so it is compared with the parent's
        // rect(), which starts at 0,0. On failure the message gives the button's bottom edge and
        // the parent's height.
        QVERIFY2(parse->parentWidget()->rect().contains(parse->geometry()),
                 qPrintable(QStringLiteral("%1 in %2").arg(parse->geometry().bottom()).arg(parse->parentWidget()->height())));
        second->addressField()->clear();
        second->onReturnPressed();
        QVERIFY(second->offlineState()->isVisible());
        QVERIFY(!second->view()->isVisible());
    }
    // An empty object drops the override, and the page address is filled in again.
    m_support->setDeployment(QJsonObject());
    QVERIFY(!CefBridge::pageUrl(PAGE_BROWSER_TAB).isEmpty());
    // With a page server a new tab opens its start page.
    CefBrowserWidget browser;
    browser.resize(1000, 700);
    browser.show();
    QVERIFY(!browser.currentBrowser()->isOffline());
    QVERIFY(!browser.currentBrowser()->offlineState()->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(browser.currentBrowser()->view()->currentTitle(), QStringLiteral("Start"), 30000);
}

// Takes a server down and brings it back on the same port, to show that a configured but
// unreachable page server leads to the page with a Try again button, not to the offline state of a
// missing configuration. The end checks that other sites are not treated this way.
void TestBrowserPages::anUnreachablePageServerShowsOurOfflinePage()
{
    // A page server that is down: its port refuses connections until it comes back.
    FakeHttpServer server;
    // Listening first obtains a real port; closing the server afterwards leaves an address where
    // connections are refused. Port and address are read while it is still open.
    QVERIFY(server.listen());
    const quint16 port = server.port();
    const QString address = server.baseUrl().toString();
    server.close();
    // Routes can be set while the server is closed; this one is answered once it listens again.
    server.route("GET", "/download2/", BrowserTestSupport::html(BrowserTestSupport::standInPage("Start")));
    m_support->setDeployment(QJsonObject{{QStringLiteral("sitesPageServer"), address}});
    // Runs on every way out, including the early return of a failed check. It is declared before
    // the browser, so the browser is destroyed first and the deployment is restored after it.
    const auto restore = qScopeGuard([this] { m_support->setDeployment(QJsonObject()); });

    CefBrowserWidget browser;
    browser.resize(1000, 700);
    browser.show();
    MultiCefBrowser* tab = browser.currentBrowser();
    // An address is configured, so the tab is not offline in the sense of isOffline(), even though
    // nothing answers there.
    QVERIFY(!tab->isOffline());
    QTRY_VERIFY_WITH_TIMEOUT(tab->unreachableState()->isVisible(), 30000);
    QTRY_COMPARE(tab->unreachableState()->textLabel()->text(),
                 QStringLiteral("This page can't be reached right now; check your internet connection and try again."));
    QVERIFY(!tab->view()->isVisible());
    QVERIFY(!tab->offlineState()->isVisible());
    QVERIFY(!tab->parseButton()->isVisible());
    // The download button's bob after a load does not bring it back over the offline page.
    tab->onShakeWindow();
    // Hidden is checked both before and after the bob, so this shows that the bob itself leaves
    // the button alone.
    QVERIFY(!tab->parseButton()->isVisible());
    WidgetTestSupport::saveRender(&browser, WidgetTestSupport::renderDir(QStringLiteral("browser")),
                                  QStringLiteral("site_browser_unreachable"));

    // Back again: Try again brings the page, and the offline page goes.
    QVERIFY(server.listen(port));
    // The server had to come back on the old port, because the tab tries the address it was given
    // at the start.
    tab->unreachableState()->tryAgainButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(tab->view()->currentTitle(), QStringLiteral("Start"), 30000);
    QTRY_VERIFY(!tab->unreachableState()->isVisible());
    QVERIFY(tab->view()->isVisible());

    // A site of the user's that cannot be reached keeps the engine's own answer.
    FakeHttpServer site;
    QVERIFY(site.listen());
    const QString siteAddress = site.baseUrl().toString() + QStringLiteral("/x");
    site.close();
    // The spy is set up before the load starts, so that no signal is missed.
    QSignalSpy reached(tab->view(), &CefViewWidget::sPageReached);
    tab->loadUrl(siteAddress, false);
    // The signal's first argument tells whether the page was reached. The list is tested for being
    // empty first, because last() must not be called on an empty list.
    QTRY_VERIFY_WITH_TIMEOUT(!reached.isEmpty() && !reached.last().first().toBool(), 30000);
    QVERIFY(!tab->unreachableState()->isVisible());
    QVERIFY(tab->view()->isVisible());
}

// Each row gives a status and a body for the start page. The row without a body shows that the
// message comes from the status and does not need any text from the server.
void TestBrowserPages::aPageServerAnsweringAnErrorSaysSo_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("missing page") << 404 << QByteArray("<html><body>Not Found</body></html>");
    QTest::newRow("missing page without a body") << 404 << QByteArray();
    QTest::newRow("server fault") << 503 << QByteArray("<html><body>down</body></html>");
}

// Here the connection succeeds and the server answers with an error status, unlike the refused
// connection in the test before. The tab has to name that status, so 404 gives "(HTTP 404)" in the
// text.
void TestBrowserPages::aPageServerAnsweringAnErrorSaysSo()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    FakeHttpServer server;
    QVERIFY(server.listen());
    server.route("GET", "/download2/", {status, body, {{"Content-Type", "text/html"}}, 0});
    m_support->setDeployment(QJsonObject{{QStringLiteral("sitesPageServer"), server.baseUrl().toString()}});
    const auto restore = qScopeGuard([this] { m_support->setDeployment(QJsonObject()); });

    CefBrowserWidget browser;
    browser.resize(1000, 700);
    browser.show();
    MultiCefBrowser* tab = browser.currentBrowser();
    QTRY_VERIFY_WITH_TIMEOUT(tab->unreachableState()->isVisible(), 30000);
    // The connection works: no word of checking it, but what the page answered.
    QTRY_COMPARE(tab->unreachableState()->textLabel()->text(),
                 QStringLiteral("The page answered with an error (HTTP %1). Try again later.").arg(status));
    QVERIFY(!tab->view()->isVisible());
    QVERIFY(!tab->parseButton()->isVisible());
    // Both 404 rows save under the same name; the 503 row saves nothing.
    if (status == 404)
        WidgetTestSupport::saveRender(&browser, WidgetTestSupport::renderDir(QStringLiteral("browser")),
                                      QStringLiteral("site_browser_error_answer"));

    // Once the page is there, Try again brings it.
    server.route("GET", "/download2/", BrowserTestSupport::html(BrowserTestSupport::standInPage("Start")));
    // The good answer has taken the place of the error before the click, so the retry has
    // something to find.
    tab->unreachableState()->tryAgainButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(tab->view()->currentTitle(), QStringLiteral("Start"), 30000);
    QTRY_VERIFY(!tab->unreachableState()->isVisible());
}

// element is the id of the page element that has to hold the bubble. An empty id means that no
// bubble may appear, and the test then stops after checking that.
void TestBrowserPages::signInHints_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("message");
    QTest::newRow("tiktok") << QByteArray("/tiktok/video") << QStringLiteral("app-header-login-button")
                            << QStringLiteral("Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.");
    QTest::newRow("youtube") << QByteArray("/youtube/watch") << QStringLiteral("signin")
                             << QStringLiteral("Authorize YouTube to unlock downloads of age-restricted videos, watch "
                                               "later, liked videos, and private content.");
    QTest::newRow("youtube page without a sign-in link") << QByteArray("/youtube/plain") << QString() << QString();
}

void TestBrowserPages::signInHints()
{
    QFETCH(QByteArray, path);
    QFETCH(QString, element);
    QFETCH(QString, message);
    CefBrowserWidget browser;
    browser.resize(1000, 700);
    browser.show();
    MultiCefBrowser* tab = browser.currentBrowser();
    // Waits for the start page first, so that its load is over before the video page is asked for.
    QTRY_COMPARE_WITH_TIMEOUT(tab->view()->currentTitle(), QStringLiteral("Start"), 30000);
    tab->loadUrl(page(path), false);

    // The script runs a while after the load; its font sheet comes first, from the configured service.
    const QString fontSheet = page("/fonts/css2?family=Poppins:wght@400;500&display=swap");
    // Gives the addresses of all linked style sheets joined by commas. A sheet linked twice would
    // give "a,a" and fail the comparison with the single address.
    const QString sheets = QStringLiteral(
        "Array.prototype.map.call(document.querySelectorAll('link[rel=stylesheet]'), function (l) { return l.href; })"
        ".join()");
    // Finds bubbles by the 210px in their inline style and lists the ids of their parents. One
    // bubble gives "signin", two in the same place give "signin,signin", and none gives an empty
    // string, which equals the empty element of the last row.
    const QString bubbleParents = QStringLiteral(
        "Array.prototype.map.call(document.querySelectorAll('div[style*=\"210px\"]'), function (b) {"
        " return b.parentElement.id; }).join()");
    // The font sheet is the sign that the script has run, also on the page without a sign-in link.
    // Without this wait, the check for no bubble would pass simply because it came too early.
    QTRY_COMPARE_WITH_TIMEOUT(BrowserTestSupport::evaluate(tab->view(), sheets).toString(), fontSheet, 30000);
    QCOMPARE(BrowserTestSupport::evaluate(tab->view(), bubbleParents).toString(), element);
    if (element.isEmpty())
        return;
    // The bubble is expected as the last child of its element, so the checks below reach it from
    // there, as in document.getElementById('signin').lastElementChild.
    const QString bubble = QStringLiteral("document.getElementById(%1).lastElementChild").arg(quoted(element));
    QCOMPARE(BrowserTestSupport::evaluate(tab->view(), bubble + QStringLiteral(".firstChild.textContent")).toString(),
             message);
    QCOMPARE(BrowserTestSupport::evaluate(tab->view(), bubble + QStringLiteral(".querySelector('button').textContent"))
                 .toString(),
             QStringLiteral("Log in"));
    // The engine reports a fully opaque colour as rgb(), so the rgba(185, 125, 255, 1) handed to
    // the script further down reads back in this form.
    QCOMPARE(BrowserTestSupport::evaluate(tab->view(),
                                          QStringLiteral("getComputedStyle(%1).backgroundColor").arg(bubble))
                 .toString(),
             QStringLiteral("rgb(185, 125, 255)"));
    // With relative positioning the element becomes the reference for absolutely placed children,
    // while it keeps its own place in the page.
    QCOMPARE(BrowserTestSupport::evaluate(tab->view(), QStringLiteral("document.getElementById(%1).style.position")
                                                           .arg(quoted(element)))
                 .toString(),
             QStringLiteral("relative"));
    // A second finished load of the same page (a late one of the page before it) adds nothing.
    BrowserTestSupport::evaluate(tab->view(),
                                 MultiCefBrowser::signInHintScript(QString::fromLatin1(path), message,
                                                                   QStringLiteral("rgba(185, 125, 255, 1)"),
                                                                   QStringLiteral("Log in")));
    // Still one address and one parent id: a repeated insertion would show here as a doubled list.
    QCOMPARE(BrowserTestSupport::evaluate(tab->view(), sheets).toString(), fontSheet);
    QCOMPARE(BrowserTestSupport::evaluate(tab->view(), bubbleParents).toString(), element);
    // Every finished load puts the hint in again.
    QSignalSpy loads(CefBridge::instance(), &CefBridge::loadFinished);
    tab->onReload();
    // The bridge reports loads for all views, so the signals are searched for one whose first
    // argument is this tab's view id.
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(loads.cbegin(), loads.cend(),
                                         [tab](const QList<QVariant>& load) { return load.at(0).toInt() == tab->viewId(); }),
                             30000);
    // The reload discards the old document and its bubble, so a count of 1 means the hint was put
    // in anew. It is polled because the script runs some time after the load.
    QTRY_COMPARE_WITH_TIMEOUT(BrowserTestSupport::evaluate(tab->view(), QStringLiteral("document.querySelectorAll("
                                                                                      "'div[style*=\"210px\"]').length"))
                                  .toInt(),
                              1, 30000);
    WidgetTestSupport::saveRender(&browser, WidgetTestSupport::renderDir(QStringLiteral("browser")),
                                  QStringLiteral("sign_in_hint_%1").arg(QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(' '), 0, 0)));
}

// Each row gives the data handed to the player, the data-state expected on the body and whether a
// video has to run. The clip's address can be used here because initTestCase has already started
// the media server.
void TestBrowserPages::playerPagePlaysWhatItIsGiven_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("plays");
    const QString clip = m_mediaServer->url(QStringLiteral("clip.webm"));
    QTest::newRow("a media address") << clip << QStringLiteral("video") << true;
    // Its poster is missing: the video still plays.
    QTest::newRow("an embed with a video source")
        << QStringLiteral("<video poster=\"%1/p.jpg\"><source src=\"%2\" type=\"video/webm\"></video>")
               .arg(m_support->pageServer().baseUrl().toString(), clip)
        << QStringLiteral("video") << true;
    // Both the failing image and the script element would change the page's title if they ran; the
    // title check at the end of the test would notice.
    QTest::newRow("an embed whose scripts are never run")
        << QStringLiteral("<img src=x onerror=\"document.title='pwned'\"><script>document.title='pwned'</script>")
        << QStringLiteral("message") << false;
    QTest::newRow("a local file") << QStringLiteral("file:///etc/passwd") << QStringLiteral("message") << false;
    QTest::newRow("a script address") << QStringLiteral("javascript:document.title='pwned'") << QStringLiteral("message")
                                      << false;
    QTest::newRow("a plain http page in a frame") << QStringLiteral("http://127.0.0.1:1/embed/x")
                                                  << QStringLiteral("message") << false;
    // Empty data has to clear the page: no state and no video, which the test reads as "|0".
    QTest::newRow("nothing: the page is emptied") << QString() << QString() << false;
}

// Loads the player page into a view registered with the bridge, starts a known clip, then hands
// over the row's data and reads the outcome from the body's data-state and the number of video
// elements.
void TestBrowserPages::playerPagePlaysWhatItIsGiven()
{
    QFETCH(QString, data);
    QFETCH(QString, state);
    QFETCH(bool, plays);
    CefBridge* bridge = CefBridge::instance();
    const QString player = qEnvironmentVariable("HARLUNE_BIN_DIR") + QStringLiteral("/player/play.html");
    // Checked first, so that a missing page fails here at once and not after the 30 second wait
    // for its title.
    QVERIFY(QFileInfo::exists(player));
    QCefSetting setting;
    // The bridge owns registered views and deletes them when they are closed.
    auto* player_ = new CefViewWidget(QUrl::fromLocalFile(player).toString(), &setting, PAGE_PLAYER);
    CefViewWidget& view = *player_;
    // The id has to be set before registering, because the bridge is later asked to close the view
    // by that id.
    view.setViewId(bridge->newViewId(false));
    bridge->registerAppView(&view);
    // Copied out so that the guard can close the view by number and never needs the view pointer,
    // which the bridge may already have deleted by then.
    const int viewId = view.viewId();
    const auto closeView = qScopeGuard([bridge, viewId] { bridge->closeAppView(viewId, PAGE_PLAYER); });
    view.resize(688, 284);
    view.show();
    // The page must have loaded before it is given anything to play.
    QTRY_COMPARE_WITH_TIMEOUT(view.currentTitle(), QStringLiteral("Preview"), 30000);

    // Something playing first, so that every case also shows what it replaces.
    bridge->setVideoData(m_mediaServer->url(QStringLiteral("clip.webm")));
    QTRY_COMPARE_WITH_TIMEOUT(BrowserTestSupport::evaluate(&view, QStringLiteral("document.body.getAttribute('data-state')"))
                                  .toString(),
                              QStringLiteral("video"), 20000);
    bridge->setVideoData(data);
    // State and video count are read in one evaluation, so they belong to the same moment. A
    // missing attribute counts as empty. The possible results are "video|1", "message|0" and "|0";
    // "message|1" would mean that the earlier clip was left behind.
    const QString stateScript = QStringLiteral("String(document.body.getAttribute('data-state') || '') + '|' +"
                                               " document.querySelectorAll('video').length");
    const QString expected = state + QLatin1Char('|') + (state == QLatin1String("video") ? QLatin1Char('1') : QLatin1Char('0'));
    QTRY_COMPARE_WITH_TIMEOUT(BrowserTestSupport::evaluate(&view, stateScript).toString(), expected, 20000);
    if (plays) {
        // The src property is empty for a video that only has a source child, so for the embed row
        // this shows that the page took the address out of the markup and set it on the video
        // element itself.
        QCOMPARE(BrowserTestSupport::evaluate(&view, QStringLiteral("document.querySelector('video').src")).toString(),
                 m_mediaServer->url(QStringLiteral("clip.webm")));
        // Decoded and running: the engine can play WebM, and the page started it.
        QTRY_VERIFY_WITH_TIMEOUT(BrowserTestSupport::evaluate(&view, QStringLiteral("document.querySelector('video')"
                                                                                    ".currentTime"))
                                         .toDouble()
                                     > 0.2,
                                 20000);
        QCOMPARE(BrowserTestSupport::evaluate(&view, QStringLiteral("document.querySelector('video').paused")).toBool(),
                 false);
    }
    // Fails for the rows that try to set the title if any of their code was run.
    QCOMPARE(view.currentTitle(), QStringLiteral("Preview"));
}

// Starts the clip and then sends a notice, to show that the text replaces the video and is not
// read as markup.
void TestBrowserPages::playerPageShowsTheProgramsNotice()
{
    CefBridge* bridge = CefBridge::instance();
    const QString player = qEnvironmentVariable("HARLUNE_BIN_DIR") + QStringLiteral("/player/play.html");
    QCefSetting setting;
    auto* view = new CefViewWidget(QUrl::fromLocalFile(player).toString(), &setting, PAGE_PLAYER);
    view->setViewId(bridge->newViewId(false));
    bridge->registerAppView(view);
    const int viewId = view->viewId();
    const auto closeView = qScopeGuard([bridge, viewId] { bridge->closeAppView(viewId, PAGE_PLAYER); });
    view->resize(688, 284);
    view->show();
    QTRY_COMPARE_WITH_TIMEOUT(view->currentTitle(), QStringLiteral("Preview"), 30000);
    bridge->setVideoData(m_mediaServer->url(QStringLiteral("clip.webm")));
    // The notice is sent only once the video is in place; otherwise the test would not show that
    // it gets removed.
    QTRY_COMPARE_WITH_TIMEOUT(
        BrowserTestSupport::evaluate(view, QStringLiteral("document.body.getAttribute('data-state')")).toString(),
        QStringLiteral("video"), 20000);

    // In place of the playing video; a text with quotes and markup is shown as it is.
    const QString notice = QStringLiteral("Diese Vorschau kann nicht angezeigt werden. 'x' \"y\" <b>z</b>");
    // The text holds both kinds of quotes and a b element. Quotes passed on unescaped would break
    // a script that carries them, and markup that was parsed would leave a b element, which the
    // next check counts together with the videos.
    bridge->setVideoNotice(notice);
    QTRY_COMPARE_WITH_TIMEOUT(
        BrowserTestSupport::evaluate(view, QStringLiteral("document.body.getAttribute('data-state') + '|' +"
                                                          " document.querySelectorAll('video, b').length"))
            .toString(),
        QStringLiteral("message|0"), 20000);
    // textContent leaves tags out, so the text matches only if "<b>z</b>" arrived as plain
    // characters; parsed markup would read back as just "z".
    QCOMPARE(BrowserTestSupport::evaluate(view, QStringLiteral("document.getElementById('message').textContent")).toString(),
             notice);
    WidgetTestSupport::saveRender(view, WidgetTestSupport::renderDir(QStringLiteral("browser")),
                                  QStringLiteral("preview_refused"));
}

// The test class is declared in a .cpp file, so its moc output has to be included here, after the
// class.
HARLUNE_TEST_MAIN(TestBrowserPages)
#include "tst_browserpages.moc"
