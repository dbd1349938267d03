// The engine library mapped on a thread before the first view, in a process that does not link
// it, as the downloader's home page does while its window is painted: nothing where the library is
// missing, else one copy, which the first view then starts and shows its page with.

#include "platform/webview/QCefContext.h"
#include "platform/webview/QCefView.h"
#include "platform/webview/WebEngineLibraryPreload.h"
#include "platform/webview/WebEngineLoader.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <dlfcn.h>

namespace {

bool engineInProcess()
{
    void* engine = dlopen("libQt5WebEngineCore.so.5", RTLD_NOW | RTLD_NOLOAD);
    if (engine)
        dlclose(engine);
    return engine != nullptr;
}

// The files of the engine library the process has mapped.
QStringList mappedCopies()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList copies;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int slash = line.indexOf('/');
        const QString path = slash < 0 ? QString() : QString::fromLocal8Bit(line.mid(slash));
        if (path.endsWith(QLatin1String("/libHarluneCef.so")) && !copies.contains(path))
            copies << path;
    }
    return copies;
}

} // namespace

class TestWebEnginePreload : public QObject
{
    Q_OBJECT

private slots:
    void aMissingLibraryLeavesNothingBehind();
    void thePreloadedLibraryServesTheFirstView();
};

void TestWebEnginePreload::aMissingLibraryLeavesNothingBehind()
{
    QTemporaryDir empty;
    WebEngineLoader::setLibraryFolder(empty.path());
    WebEngineLibraryPreload preload;
    QVERIFY(!preload.wait());
    QVERIFY(mappedCopies().isEmpty());
    QVERIFY(!engineInProcess());
    QVERIFY(!WebEngineLoader::isLoaded());
}

void TestWebEnginePreload::thePreloadedLibraryServesTheFirstView()
{
    const QString folder = qEnvironmentVariable("HARLUNE_BIN_DIR");
    WebEngineLoader::setLibraryFolder(folder);
    QCefConfig config;
    config.setUserAgent(QStringLiteral("HarlunePreloadTest/1.0"));
    QCefContext context(qApp, 0, nullptr, &config);
    {
        WebEngineLibraryPreload preload;
        QVERIFY(preload.wait());
    }
    // Mapped from the folder asked for, and only mapped: the engine starts with the first view.
    QCOMPARE(mappedCopies().size(), 1);
    QVERIFY(mappedCopies().first().startsWith(QDir(folder).canonicalPath() + QLatin1Char('/'))
        || mappedCopies().first().startsWith(folder + QLatin1Char('/')));
    QVERIFY(engineInProcess());
    QVERIFY(!WebEngineLoader::isLoaded());
    // Once mapped, a second preload has nothing to do.
    QVERIFY(WebEngineLoader::libraryInProcess());

    FakeHttpServer server;
    QVERIFY(server.listen());
    server.route("GET", "/agent",
        { 200, "<html><body><script>document.title = navigator.userAgent;</script></body></html>",
            { { "Content-Type", "text/html" } }, 0 });
    QVERIFY(QCefView::isBrowserAvailable());
    QCefView view(server.baseUrl().toString() + QStringLiteral("/agent"), nullptr);
    QVERIFY(view.hasPage());
    QVERIFY(WebEngineLoader::isLoaded());
    QCOMPARE(mappedCopies().size(), 1);
    QSignalSpy titles(&view, &QCefView::titleChanged);
    QSignalSpy loaded(&view, &QCefView::loadEnd);
    view.resize(320, 240);
    view.show();
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 30000);
    QCOMPARE(loaded.first().at(3).toInt(), 200);
    QTRY_VERIFY_WITH_TIMEOUT(
        !titles.isEmpty() && titles.last().first().toString() == QLatin1String("HarlunePreloadTest/1.0"),
        20000);
}

HARLUNE_TEST_MAIN(TestWebEnginePreload)
#include "tst_webenginepreload.moc"
