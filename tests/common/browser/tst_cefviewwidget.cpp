/*
 * Runs CefViewWidget against pages of a local FakeHttpServer and checks what the view reports
 * through its signals. The CEF context is set up once in initTestCase(), while init() and
 * cleanup() give each test its own server and clear away the save dialog hook and leftover popups.
 * A test registers its routes, opens a view with open() or builds one by hand, and attaches signal
 * spies. It then waits with timeouts, since loads, icons, popups and script results arrive
 * asynchronously while the event loop runs.
 */
#include "common/browser/CefViewWidget.h"
#include "common/browser/DownloadManager.h"
#include "platform/webview/QCefContext.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QtTest>

namespace {

FakeHttpServer::Response html(const QByteArray& body)
{
    return { 200, body, { { "Content-Type", "text/html; charset=utf-8" } }, 0 };
}

// Encodes the icon in memory, so the tests need no image file. The solid fill matters only in that
// the PNG decodes to an icon that is not null.
QByteArray pngBytes()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(QColor(116, 25, 227));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Finds the popup by its object name among the visible top-level widgets and returns null if there
// is none. A hidden popup does not count, and the loop in cleanup() ends on that null.
QWidget* popupWindow()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (w->objectName() == QCefView::PopupWindowName && w->isVisible())
            return w;
    }
    return nullptr;
}

// Runs a script in the main frame and blocks in a nested event loop until its result arrives.
// After ten seconds without one it returns an invalid QVariant, which toInt() reads as 0 and
// toBool() as false.
QVariant evaluate(CefViewWidget& view, const QString& script)
{
    // The spy has to exist before the script is sent, or a quick result could be missed.
    QSignalSpy results(&view, &QCefView::reportJavascriptResult);
    view.executeJavascriptWithResult(QCefView::MainFrameID, script, QString(), QStringLiteral("probe"));
    if (!results.wait(10000))
        return QVariant();
    // The script's own value is the fourth argument of the signal.
    return results.first().at(3);
}

} // namespace

// Qt Test calls init() and cleanup() around each data row as well, so no row sees the routes or
// requests of another.
class TestCefViewWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void webCallCarriesViewAndPageKind();
    void loadReports_data();
    void loadReports();
    void faviconFromThePage();
    void faviconFetch_data();
    void faviconFetch();
    void downloadsGoThroughTheManager();
    void popupIsCentredOverTheView();
    void newBrowserAndCloseRequestsGoToTheOwner();
    void resizeOfALoadedPageAddsOneStyle();
    void aResultPendingAsTheViewGoesReachesNoSlotOfIt();

private:
    // The view comes back already shown and loading. Callers attach their spies straight away,
    // before they next run the event loop.
    std::unique_ptr<CefViewWidget> open(const QByteArray& path, int pageType = 32769);

    // Renewed for each test. The views are locals of the test methods, so they are gone before
    // cleanup() drops the server they load from.
    std::unique_ptr<FakeHttpServer> m_server;
};

void TestCefViewWidget::initTestCase()
{
    QCefConfig config;
    // The page script in webCallCarriesViewAndPageKind() reaches the bridge by this name, so the
    // two must match.
    config.setBridgeObjectName(QStringLiteral("CefViewClient"));
    char* argv[] = { nullptr };
    // CEF can be initialised only once in a process, so this one context has to serve all tests.
    new QCefContext(qApp, 0, argv, &config);
}

void TestCefViewWidget::init()
{
    m_server = std::make_unique<FakeHttpServer>();
    QVERIFY(m_server->listen());
    // Registered for each test because several load this page or name it in window.open().
    m_server->route("GET", "/blank", html("<html><head><title>Blank</title></head><body></body></html>"));
}

void TestCefViewWidget::cleanup()
{
    // The hook is static and outlives the test. The one set by downloadsGoThroughTheManager()
    // holds a reference to a local of that test, so it must not stay in place.
    QCefDownloadItem::setSaveDialog(nullptr);
    // Deleting a popup takes it out of the top-level widgets, so each pass finds the next one
    // until none is left.
    while (QWidget* popup = popupWindow())
        delete popup;
    m_server.reset();
}

// The path is appended to the server's base address as it stands and therefore has to begin with a
// slash.
std::unique_ptr<CefViewWidget> TestCefViewWidget::open(const QByteArray& path, int pageType)
{
    QCefSetting setting;
    auto view = std::make_unique<CefViewWidget>(
        m_server->baseUrl().toString() + QString::fromLatin1(path), &setting, pageType);
    view->resize(800, 600);
    view->move(100, 100);
    view->show();
    return view;
}

// The page calls the bridge while it loads. The signal must pass on the page's text unchanged,
// followed by the view's id and page type.
void TestCefViewWidget::webCallCarriesViewAndPageKind()
{
    m_server->route("GET", "/call",
        html("<html><head><script>"
             "CefViewClient.invokeMethod(JSON.stringify({key: 'open-outside-browser', value: "
             "'https://a.example/'}));"
             "</script></head><body></body></html>"));
    auto view = open("/call");
    // Set before the event loop runs again, so the page's call is reported with 7 and not with the
    // initial -1.
    view->setViewId(7);
    QSignalSpy calls(view.get(), &CefViewWidget::sWebCall);
    QTRY_COMPARE_WITH_TIMEOUT(calls.size(), 1, 20000);
    // JSON.stringify() adds no spaces and keeps the order of the keys, so the text can be compared
    // exactly.
    QCOMPARE(calls.first().at(0).toString(),
        QStringLiteral("{\"key\":\"open-outside-browser\",\"value\":\"https://a.example/\"}"));
    QCOMPARE(calls.first().at(1).toInt(), 7);
    QCOMPARE(calls.first().at(2).toInt(), 32769);
}

void TestCefViewWidget::loadReports_data()
{
    QTest::addColumn<bool>("reachable");
    QTest::newRow("page loads") << true;
    QTest::newRow("page fails, still reported finished") << false;
}

// The view starts without an address, which leaves time to attach the spies and to check the
// initial state before navigateToUrl() starts the load.
void TestCefViewWidget::loadReports()
{
    QFETCH(bool, reachable);
    QString url = m_server->baseUrl().toString() + QStringLiteral("/blank");
    if (!reachable) {
        // The probe takes a free port and gives it up at the end of this block, so the address
        // points at a port where nothing listens.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        url = QStringLiteral("http://127.0.0.1:%1/gone").arg(probe.serverPort());
    }
    QCefSetting setting;
    CefViewWidget view(QString(), &setting, -1);
    QCOMPARE(view.pageType(), -1);
    QCOMPARE(view.viewId(), -1);
    QSignalSpy started(&view, &CefViewWidget::sLoadStarted);
    QSignalSpy finished(&view, &CefViewWidget::sLoadFinished);
    QSignalSpy progress(&view, &CefViewWidget::sLoadProgress);
    QSignalSpy urls(&view, &CefViewWidget::sUrlChanged);
    QVERIFY(!view.isLoaded());
    view.navigateToUrl(url);
    view.show();
    // A refused connection must end the same way as a good load: one start, one finish carrying
    // true, and a last progress of 100.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
    QCOMPARE(started.size(), 1);
    QVERIFY(finished.first().first().toBool());
    QVERIFY(view.isLoaded());
    QCOMPARE(progress.last().first().toInt(), 100);
    // The address and title are checked only for the page that loads, as a failed load has no page
    // of its own to name.
    if (reachable) {
        QCOMPARE(urls.last().first().toUrl(), QUrl(url));
        QCOMPARE(view.currentUrl(), url);
        // The title may arrive after the finished report, so this waits for it.
        QTRY_COMPARE(view.currentTitle(), QStringLiteral("Blank"));
    }
}

// Covers the whole way from the link element in the page to the icon signal, whereas
// faviconFetch() hands the view its list of addresses directly.
void TestCefViewWidget::faviconFromThePage()
{
    m_server->route("GET", "/icon.png", { 200, pngBytes(), { { "Content-Type", "image/png" } }, 0 });
    m_server->route(
        "GET", "/iconic", html("<html><head><link rel='icon' href='/icon.png'></head><body></body></html>"));
    auto view = open("/iconic");
    QSignalSpy icons(view.get(), &CefViewWidget::sIconChanged);
    QTRY_VERIFY_WITH_TIMEOUT(!icons.isEmpty(), 20000);
    QVERIFY(!icons.first().first().value<QIcon>().isNull());
}

void TestCefViewWidget::faviconFetch_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("hasIcon");
    QTest::addColumn<int>("requests");
    QTest::addColumn<int>("requestsAfterSecondList");
    // The last two numbers are the fetches of /icon.png after the first list and the total after
    // the second. Here 1 grows to 2, so a served icon is fetched anew for the next list.
    QTest::newRow("served, next list fetched again") << QStringLiteral("/icon.png") << 200 << true << 1 << 2;
    QTest::newRow("missing, no further fetch") << QStringLiteral("/icon.png") << 404 << false << 1 << 1;
    // The status is of no use in this row, because the server must not be asked at all.
    QTest::newRow("local file never read")
        << QStringLiteral("file:///etc/hostname") << 200 << false << 0 << 0;
}

void TestCefViewWidget::faviconFetch()
{
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(bool, hasIcon);
    QFETCH(int, requests);
    QFETCH(int, requestsAfterSecondList);
    m_server->route("GET", "/icon.png",
        { status, status == 200 ? pngBytes() : QByteArray(), { { "Content-Type", "image/png" } }, 0 });
    QCefSetting setting;
    CefViewWidget view(QString(), &setting, -1);
    // A leading slash marks a path on the test server; anything else is taken as a complete
    // address.
    const QString url = path.startsWith(QLatin1Char('/')) ? m_server->baseUrl().toString() + path : path;
    // Counts only requests for /icon.png, so a request for another path does not disturb the
    // numbers.
    auto iconRequests = [this] {
        int n = 0;
        for (const auto& request : m_server->requests())
            n += request.path == "/icon.png";
        return n;
    };
    QSignalSpy icons(&view, &CefViewWidget::sIconChanged);
    // Emitting the signal by hand stands in for the browser finding icons in a page. The address
    // under test comes first in the list.
    emit view.faviconURLChanged({ url, m_server->baseUrl().toString() + QStringLiteral("/other.png") });
    QTRY_COMPARE_WITH_TIMEOUT(icons.size(), 1, 10000);
    // A failed or refused fetch is reported too, with a null icon, so the wait above ends in every
    // row.
    QCOMPARE(!icons.first().first().value<QIcon>().isNull(), hasIcon);
    QCOMPARE(iconRequests(), requests);

    emit view.faviconURLChanged({ url });
    // Two of the rows expect no further fetch, which gives no signal to wait for, so a fixed pause
    // is used instead.
    QTest::qWait(300);
    QCOMPARE(iconRequests(), requestsAfterSecondList);
}

void TestCefViewWidget::downloadsGoThroughTheManager()
{
    const QByteArray content(5000, 'd');
    // The attachment header makes the browser download the content instead of showing it.
    m_server->route("GET", "/file",
        { 200, content,
            { { "Content-Type", "application/octet-stream" },
                { "Content-Disposition", "attachment; filename=a.bin" } },
            0 });
    QTemporaryDir target;
    const QString chosen = target.filePath(QStringLiteral("a.bin"));
    // Answers the question for a target path at once, so no dialog waits for a user.
    QCefDownloadItem::setSaveDialog([&chosen](QWidget*, const QString&) { return chosen; });
    auto view = open("/blank");
    QSignalSpy finished(view.get(), &CefViewWidget::sLoadFinished);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
    view->navigateToUrl(m_server->baseUrl().toString() + QStringLiteral("/file"));
    // The file information is built anew on each try. A missing file has size 0, so the wait ends
    // only when all 5000 bytes are there.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(chosen).size() == content.size(), 20000);
    // A finished download must also leave the manager's list.
    QTRY_COMPARE(DownloadManager::instance()->count(), 0);
}

void TestCefViewWidget::popupIsCentredOverTheView()
{
    // The width and height make window.open() ask for a popup window. Without them the same call
    // is reported as a new tab, as newBrowserAndCloseRequestsGoToTheOwner() shows.
    m_server->route("GET", "/opener",
        html("<html><body><script>window.open('/blank', 'pop', "
             "'width=300,height=200');</script></body></html>"));
    auto view = open("/opener");
    QTRY_VERIFY_WITH_TIMEOUT(popupWindow(), 20000);
    QWidget* popup = popupWindow();
    const QPoint viewCentre = view->mapToGlobal(view->rect().center());
    // The popup may still be moving, so its frame is read again on each try. A distance of 2
    // allows one pixel of rounding in each direction: the centre of an 800 pixel wide view is
    // column 399.
    QTRY_VERIFY_WITH_TIMEOUT((popup->frameGeometry().center() - viewCentre).manhattanLength() <= 2, 30000);
}

// The view itself neither opens a window for window.open() nor closes for window.close(). It emits
// a signal for each and leaves the action to whoever listens.
void TestCefViewWidget::newBrowserAndCloseRequestsGoToTheOwner()
{
    // The close follows 300 ms after the open, so both requests come from the same page in a known
    // order.
    m_server->route("GET", "/opener",
        html("<html><body><script>window.open('/blank');"
             "setTimeout(function () { window.close(); }, 300);</script></body></html>"));
    auto view = open("/opener");
    QStringList browsers;
    QList<QCefView::CefWindowOpenDisposition> dispositions;
    connect(view.get(), &CefViewWidget::sNewBrowser, this,
        [&](QString, QString url, QString, QCefView::CefWindowOpenDisposition disposition, QRect&,
            QCefSetting&) {
            browsers << url;
            dispositions << disposition;
        });
    QSignalSpy closes(view.get(), &CefViewWidget::sWindowCloseRequested);
    QTRY_COMPARE_WITH_TIMEOUT(browsers.size(), 1, 20000);
    QCOMPARE(browsers.first(), m_server->baseUrl().toString() + QStringLiteral("/blank"));
    QCOMPARE(dispositions.first(), QCefView::CefWindowOpenDispositionNewForegroundTab);
    QTRY_COMPARE_WITH_TIMEOUT(closes.size(), 1, 20000);
    QVERIFY(view->isVisible());
    QVERIFY(!popupWindow());
}

void TestCefViewWidget::resizeOfALoadedPageAddsOneStyle()
{
    auto view = open("/blank");
    QSignalSpy finished(view.get(), &CefViewWidget::sLoadFinished);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
    // Each width differs from the one before, and processing events after each resize lets the
    // view handle them one by one. Three resizes must still leave a single style element.
    for (int width : { 700, 650, 720 }) {
        view->resize(width, 500);
        QCoreApplication::processEvents();
    }
    QTRY_COMPARE(
        evaluate(*view, QStringLiteral("document.querySelectorAll('#customLoaderSpin').length")).toInt(), 1);
    QVERIFY(evaluate(*view, QStringLiteral("!!document.getElementById('customLoader')")).toBool());
    // The spinner goes again on its own.
    QTRY_VERIFY(!evaluate(*view, QStringLiteral("!!document.getElementById('customLoader')")).toBool());
}

void TestCefViewWidget::aResultPendingAsTheViewGoesReachesNoSlotOfIt()
{
    auto view = open("/blank");
    QSignalSpy finished(view.get(), &CefViewWidget::sLoadFinished);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
    CefViewWidget* const raw = view.get();
    // The cast in the handler asks for the object's type at run time. While the view is being
    // destroyed, that type shrinks to the base class once the destructor of CefViewWidget is done.
    const QObject* const asObject = raw;
    // The page hands its unanswered scripts an empty result as it goes, when the view is only a
    // QCefView: no connection into the view may be left by then.
    bool reported = false;
    bool reachedHalfGone = false;
    connect(raw, &QCefView::reportJavascriptResult, this, [&] {
        reported = true;
        // disconnect() returns true only if it found a connection, so it serves here as a test for
        // one that still leads into the view.
        if (!qobject_cast<const CefViewWidget*>(asObject)
            && disconnect(raw, &QCefView::reportJavascriptResult, raw, nullptr))
            reachedHalfGone = true;
    });
    raw->runJavascript(QStringLiteral("1 + 1"));
    // No event loop runs between sending the script and this reset, so the result is still pending
    // when the view goes.
    view.reset();
    // Without a report during destruction the check below would pass without proving anything.
    QVERIFY(reported);
    QVERIFY(!reachedHalfGone);
}

HARLUNE_TEST_MAIN(TestCefViewWidget)
#include "tst_cefviewwidget.moc"
