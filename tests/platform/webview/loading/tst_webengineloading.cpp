// A process that does not link the web engine, as the downloader: the context and a hidden start
// leave the engine out of memory; the first view loads it from the program folder, with the
// scheme that was registered before the application and the switches of the context.

#include "platform/webview/QCefContext.h"
#include "platform/webview/QCefView.h"
#include "platform/webview/WebEngineLoader.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

#include <dlfcn.h>

namespace {

const bool BuiltinSchemeRegistered = (QCefContext::registerBuiltinScheme(QStringLiteral("CefView")), true);

bool engineInProcess()
{
    void* engine = dlopen("libQt5WebEngineCore.so.5", RTLD_NOW | RTLD_NOLOAD);
    if (engine)
        dlclose(engine);
    return engine != nullptr;
}

} // namespace

class TestWebEngineLoading : public QObject
{
    Q_OBJECT

private slots:
    void firstViewLoadsTheEngine();
    void aLoadedPageIsDrawn();
};

void TestWebEngineLoading::firstViewLoadsTheEngine()
{
    QVERIFY(BuiltinSchemeRegistered);
    WebEngineLoader::setLibraryFolder(qEnvironmentVariable("HARLUNE_BIN_DIR"));
    QCefConfig config;
    config.setBuiltinSchemeName(QStringLiteral("CefView"));
    config.setUserAgent(QStringLiteral("HarluneLoadingTest/1.0"));
    // A switch for the page's script engine, seen from the page.
    config.addCommandLineSwitchWithValue(QStringLiteral("js-flags"), QStringLiteral("--expose-gc"));
    QCefContext context(qApp, 0, nullptr, &config);
    QVERIFY(QCefView::isBrowserAvailable());
    QVERIFY(!engineInProcess());
    QVERIFY(!WebEngineLoader::isLoaded());

    FakeHttpServer server;
    QVERIFY(server.listen());
    server.route("GET", "/links",
        { 200,
            "<html><body><a id='a' href='CefView://open?page=1'>open</a>"
            "<script>document.title = navigator.userAgent + ' ' + typeof gc;</script></body></html>",
            { { "Content-Type", "text/html" } }, 0 });
    QCefView view(server.baseUrl().toString() + QStringLiteral("/links"), nullptr);
    QVERIFY(view.hasPage());
    QVERIFY(engineInProcess());
    QSignalSpy titles(&view, &QCefView::titleChanged);
    QSignalSpy loaded(&view, &QCefView::loadEnd);
    view.resize(640, 480);
    view.show();
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 30000);
    QCOMPARE(loaded.first().at(3).toInt(), 200);
    // The page runs in the configured profile, with the context's switches.
    QTRY_VERIFY_WITH_TIMEOUT(!titles.isEmpty()
            && titles.last().first().toString() == QLatin1String("HarluneLoadingTest/1.0 function"),
        20000);

    // The scheme registered before the engine was loaded reaches the view, not the page.
    QSignalSpy requests(&view, &QCefView::cefUrlRequest);
    QVERIFY(view.executeJavascript(
        QCefView::MainFrameID, QStringLiteral("document.getElementById('a').click();"), QString()));
    QTRY_COMPARE_WITH_TIMEOUT(requests.size(), 1, 20000);
    QCOMPARE(requests.first().at(2).toString().toLower(), QStringLiteral("cefview://open?page=1"));
}

// Whichever renderer the machine got, the page's own pixels reach the window.
void TestWebEngineLoading::aLoadedPageIsDrawn()
{
    QVERIFY(QCefView::isBrowserAvailable());
    FakeHttpServer server;
    QVERIFY(server.listen());
    server.route("GET", "/red",
        { 200, "<html><body style='margin:0;background:#ff0000'></body></html>", { { "Content-Type", "text/html" } },
            0 });
    QCefView view(server.baseUrl().toString() + QStringLiteral("/red"), nullptr);
    QSignalSpy loaded(&view, &QCefView::loadEnd);
    view.resize(320, 240);
    view.show();
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 30000);
    const auto centre = [&view] {
        const QImage picture = view.grab().toImage();
        return picture.isNull() ? QColor() : picture.pixelColor(picture.width() / 2, picture.height() / 2);
    };
    QTRY_COMPARE_WITH_TIMEOUT(centre(), QColor(255, 0, 0), 20000);
}

HARLUNE_TEST_MAIN(TestWebEngineLoading)
#include "tst_webengineloading.moc"
