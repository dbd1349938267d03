/*
 * Checks that the web engine library enters the process only when the first view is created, and
 * that a page then loads and calls back into the program. Order matters: the engine's absence is
 * asserted before create and its presence right after, so anything loading it earlier fails the
 * test. Callbacks append load results and page calls to local lists, which the test polls while
 * events run.
 */
#include "converter/webview/EmbeddedWebView.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

#include <dlfcn.h>

// The converter starts without the web engine; the first page loads it, through the library beside
// the program, and the page answers through the bridge.
class TestEmbeddedWebView : public QObject
{
    Q_OBJECT

private slots:
    void engineComesWithTheFirstPage();
};

namespace {

bool engineLoaded()
{
    // RTLD_NOLOAD gives a handle only if the library is already in the process, so asking does not
    // load it.
    void* engine = dlopen("libQt5WebEngineCore.so.5", RTLD_NOW | RTLD_NOLOAD);
    // A successful dlopen takes a reference even with RTLD_NOLOAD, so it is given back.
    if (engine)
        dlclose(engine);
    return engine != nullptr;
}

} // namespace

void TestEmbeddedWebView::engineComesWithTheFirstPage()
{
    EmbeddedWebView::setLibraryFolder(qEnvironmentVariable("HARLUNE_BIN_DIR"));
    QVERIFY(EmbeddedWebView::isAvailable());
    QVERIFY(!engineLoaded());

    QTemporaryDir dir;
    QFile page(dir.filePath(QStringLiteral("page.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<html><body>page</body></html>");
    page.close();

    QWidget window;
    window.resize(400, 300);
    auto* layout = new QVBoxLayout(&window);
    window.show();
    QList<bool> loads;
    QStringList calls;
    EmbeddedWebView::Options options;
    options.url = QUrl::fromLocalFile(page.fileName()).toString();
    options.loadFinished = [&loads](bool ok) { loads << ok; };
    options.webCall = [&calls](const QString& data, int, int) { calls << data; };
    EmbeddedWebView* view = EmbeddedWebView::create(options, &window);
    QVERIFY(view);
    QVERIFY(engineLoaded());
    QCOMPARE(view->widget()->parentWidget(), &window);
    layout->addWidget(view->widget());
    QTRY_VERIFY_WITH_TIMEOUT(!loads.isEmpty(), 30000);
    QCOMPARE(loads.first(), true);
    QCOMPARE(view->pageUrl(), QUrl::fromLocalFile(page.fileName()));

    view->runJavascript(QStringLiteral("window.CefViewClient.invokeMethod('pong');"));
    QTRY_VERIFY_WITH_TIMEOUT(calls.contains(QStringLiteral("pong")), 30000);
}

QTEST_MAIN(TestEmbeddedWebView)
#include "tst_embeddedwebview.moc"
