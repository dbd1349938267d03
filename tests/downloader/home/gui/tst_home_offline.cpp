// The home page's web part when the page server is not configured or does not answer, under the
// real web engine: our own offline page stands in its place, and Try again brings the page back;
// while the page loads, a loading state stands there.

#include "common/browser/CefViewWidget.h"
#include "common/widgets/OfflinePage.h"
#include "common/widgets/StdLoading.h"
#include "downloader/browser/CefBridge.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/views/home/MusicHomePage.h"
#include "tests/downloader/browser/BrowserTestSupport.h"
#include "tests/fakes/FakeEngine.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QResource>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

class TestHomeOffline final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void offlinePageStandsInForTheWebPage_data();
    void offlinePageStandsInForTheWebPage();
    void aPageServerAnsweringAnErrorSaysSo();

private:
    // Held by pointer so that cleanupTestCase can end it at a chosen moment, before the fake
    // engine goes.
    std::unique_ptr<BrowserTestSupport> m_support;
    FakeEngine* m_fake = nullptr;
};

void TestHomeOffline::initTestCase()
{
    // The pages take their pictures from this resource file, so it is registered before any page
    // is built.
    QVERIFY(QResource::registerResource(qEnvironmentVariable("HARLUNE_BIN_DIR") + QStringLiteral("/Fenwisk.dll")));
    QVERIFY(Spindrel::setEnginePath(FakeEngine::libraryPath()));
    m_fake = new FakeEngine;
    m_support = std::make_unique<BrowserTestSupport>();
    CefBridge::createInstance(nullptr);
    WidgetTestSupport::useInterfaceFonts();
}

void TestHomeOffline::cleanupTestCase()
{
    // Taken down in the reverse order of initTestCase: the browser support ends while the fake
    // engine still exists.
    m_support.reset();
    delete m_fake;
}

// The flag chooses between an empty server address, where nothing can be loaded, and a real
// address whose port is closed at first.
void TestHomeOffline::offlinePageStandsInForTheWebPage_data()
{
    QTest::addColumn<bool>("configured");
    QTest::newRow("no page server") << false;
    QTest::newRow("page server down, then back") << true;
}

void TestHomeOffline::offlinePageStandsInForTheWebPage()
{
    QFETCH(bool, configured);
    // A page server that is down: its port refuses connections until it comes back.
    FakeHttpServer server;
    // Listening once lets the system pick a free port; closing it again leaves an address that
    // refuses connections and can be reopened later on the same number.
    QVERIFY(server.listen());
    const quint16 port = server.port();
    const QString address = server.baseUrl().toString();
    server.close();
    // Registered while the server is closed, so the page is ready to be served as soon as it
    // listens again.
    server.route("GET", "/download2/", BrowserTestSupport::html(BrowserTestSupport::standInPage("Home")));
    m_support->setDeployment(QJsonObject{{QStringLiteral("sitesPageServer"), configured ? address : QString()}});
    // A failing QVERIFY returns from the test at once; the guard still puts the empty deployment
    // back, so the next test does not start with this address.
    const auto restore = qScopeGuard([this] { m_support->setDeployment(QJsonObject()); });

    MusicHomePage page;
    page.resize(916, 900);
    page.show();
    // The window is painted before the web view is made: the engine loads after the first paint.
    QVERIFY(!page.webView());
    // Checked before the event loop has run: show() alone must already settle whether the loading
    // state is up, and without an address there is nothing to wait for.
    QCOMPARE(page.loadingIndicator()->isVisible(), configured);
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    OfflinePage* offline = page.offlinePage();
    const QDir out = WidgetTestSupport::renderDir(QStringLiteral("home"));
    if (!configured) {
        // Nothing to load: the engine is never asked for a view.
        QVERIFY(offline->isVisible());
        // Runs the event loop for a moment, so that a view made late, after the first paint, would
        // be caught by the next check.
        QTest::qWait(50);
        QVERIFY(!page.webView());
        WidgetTestSupport::saveRender(&page, out, QStringLiteral("home_no_page_server"));
        return;
    }
    QTRY_VERIFY(page.webView());
    // The refusal arrives through the real web engine, which also has to start first, hence the
    // long limit.
    QTRY_VERIFY_WITH_TIMEOUT(offline->isVisible(), 30000);
    QVERIFY(!page.webView()->isVisible());
    QVERIFY(!page.loadingIndicator()->isVisible());
    // The offline page must get its full minimum height from the layout, not be squeezed into what
    // the hidden view leaves.
    QVERIFY(offline->height() >= offline->minimumHeight());
    QTRY_COMPARE(offline->textLabel()->text(),
                 QStringLiteral("This page can't be reached right now; check your internet connection and try again."));
    WidgetTestSupport::saveRender(&page, out, QStringLiteral("home_page_server_down"));

    // It has to be the same port, because the page still holds the address from the deployment set
    // above.
    QVERIFY(server.listen(port));
    offline->tryAgainButton()->click();
    // Checked straight after the click, with no event loop in between, so the click handler itself
    // must switch to the loading state.
    QVERIFY(page.loadingIndicator()->isVisible());
    // The title comes from the page served by the route above, so it proves that the retry really
    // fetched it and did not just hide the offline page.
    QTRY_COMPARE_WITH_TIMEOUT(page.webView()->currentTitle(), QStringLiteral("Home"), 30000);
    QTRY_VERIFY(page.webView()->isVisible());
    QVERIFY(!offline->isVisible());
    QVERIFY(!page.loadingIndicator()->isVisible());
}

void TestHomeOffline::aPageServerAnsweringAnErrorSaysSo()
{
    FakeHttpServer server;
    QVERIFY(server.listen());
    // The error comes with a body that a browser would happily display. The load itself succeeds,
    // so only the status code can bring up the offline page.
    server.route("GET", "/download2/", {404, "<html><body>Not Found</body></html>", {{"Content-Type", "text/html"}}, 0});
    m_support->setDeployment(QJsonObject{{QStringLiteral("sitesPageServer"), server.baseUrl().toString()}});
    const auto restore = qScopeGuard([this] { m_support->setDeployment(QJsonObject()); });

    MusicHomePage page;
    page.resize(916, 900);
    page.show();
    QTRY_VERIFY(page.webView());
    OfflinePage* offline = page.offlinePage();
    QTRY_VERIFY_WITH_TIMEOUT(offline->isVisible(), 30000);
    // The text carries the status the server sent and differs from the connection message of the
    // test above, so the two causes must be told apart.
    QTRY_COMPARE(offline->textLabel()->text(), QStringLiteral("The page answered with an error (HTTP 404). Try again later."));
    WidgetTestSupport::saveRender(&page, WidgetTestSupport::renderDir(QStringLiteral("home")),
                                  QStringLiteral("home_page_server_error"));
}

HARLUNE_TEST_MAIN(TestHomeOffline)
#include "tst_home_offline.moc"
