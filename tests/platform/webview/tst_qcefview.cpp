/*
 * Drives real web views against a local fake HTTP server and checks what reaches the native side:
 * script calls, load reports, queries, downloads, new windows and scheme links. A test routes its
 * pages first, then loads a view and waits on signal spies or recorded hook calls, since the
 * engine reports asynchronously. The views come from a subclass whose hooks note each request and
 * give the answer the test has set. One context, built before the first test, serves them all,
 * while the server is replaced for each test and each data row.
 */
#include "platform/webview/QCefContext.h"
#include "platform/webview/QCefView.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

namespace {

// Sent as HTML the body is shown as a page; the attachment in the download test becomes a download
// item instead.
FakeHttpServer::Response html(const QByteArray& body)
{
    return { 200, body, { { "Content-Type", "text/html; charset=utf-8" } }, 0 };
}

// A view whose hooks record what they were asked and answer as the test says.
class RecordingView final : public QCefView
{
public:
    using QCefView::QCefView;

    // Just the two values the tests compare; the hooks' other arguments are not kept.
    struct Request
    {
        QString url;
        CefWindowOpenDisposition disposition;
    };

    QList<Request> browserRequests;
    QList<Request> popupRequests;
    // Not owned. The test that sets it declares the target view before the asking one, so the
    // target is destroyed last.
    QCefView* browserAnswer = nullptr;
    // True tells the view that its owner deals with the popup, so no window is opened for it.
    bool popupAnswer = false;
    // Has to be set before the download begins, because the hook reads it when the item arrives.
    bool startDownloads = true;
    QList<QSharedPointer<QCefDownloadItem>> newItems;
    // Holds one entry per update, so the last one shows the latest state; the shared pointers keep
    // the items alive for the checks.
    QList<QSharedPointer<QCefDownloadItem>> updates;

protected:
    QCefView* onNewBrowserRequest(const QString&, const QString& url, const QString&,
        CefWindowOpenDisposition disposition, QRect&, QCefSetting&) override
    {
        browserRequests.append({ url, disposition });
        return browserAnswer;
    }
    bool onNewPopupRequest(const QString&, const QString& url, QString&, CefWindowOpenDisposition disposition,
        QRect&, QCefSetting&, bool&) override
    {
        popupRequests.append({ url, disposition });
        return popupAnswer;
    }
    void onNewDownloadItem(const QSharedPointer<QCefDownloadItem>& item, const QString&) override
    {
        // Recorded before the start, so an item is listed even when the test leaves it unstarted.
        // Starting with an empty path and true is what brings up the save dialog.
        newItems.append(item);
        if (startDownloads)
            item->start(QString(), true);
    }
    void onUpdateDownloadItem(const QSharedPointer<QCefDownloadItem>& item) override { updates.append(item); }
};

// Finds a popup among all top-level widgets by its object name, as the views hand no pointer to
// it. Hidden windows do not count, and null means that none is open.
QWidget* popupWindow()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (w->objectName() == QCefView::PopupWindowName && w->isVisible())
            return w;
    }
    return nullptr;
}

// Links of the built-in scheme go to the view's owner; the scheme is known before the application.
const bool BuiltinSchemeRegistered = (QCefContext::registerBuiltinScheme(QStringLiteral("CefView")), true);

} // namespace

class TestQCefView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void bridgeIsReadyForTheFirstScript();
    void loadReportsFollowThePage();
    void failedLoadReportsErrorThenEnd();
    void queryIsAnswered_data();
    void queryIsAnswered();
    void nativeEventsReachPageListeners();
    void scriptResultsComeBackWithTheirContext();
    void subframesCannotReachTheBridge();
    void downloadAsksWhereToSave_data();
    void downloadAsksWhereToSave();
    void newTabGoesToTheOwnersView();
    void popupOpensItsOwnWindowUnlessHandled_data();
    void popupOpensItsOwnWindowUnlessHandled();
    void builtinSchemeLinksReachTheOwner();

private:
    std::unique_ptr<RecordingView> load(const QByteArray& path);

    std::unique_ptr<FakeHttpServer> m_server;
    QCefContext* m_context = nullptr;
};

void TestQCefView::initTestCase()
{
    QCefConfig config;
    // The pages' scripts use this name as a global object, so a change here has to be made in
    // their text too.
    config.setBridgeObjectName(QStringLiteral("CefViewClient"));
    // The same name as the one registered during static initialisation; the link test depends on
    // both.
    config.setBuiltinSchemeName(QStringLiteral("CefView"));
    char* argv[] = {nullptr};
    m_context = new QCefContext(qApp, 0, argv, &config);
}

void TestQCefView::init()
{
    m_server = std::make_unique<FakeHttpServer>();
    QVERIFY(m_server->listen());
}

void TestQCefView::cleanup()
{
    // The download test's dialog captures local variables by reference, so it must not outlive
    // that test. This runs after a failed test as well.
    QCefDownloadItem::setSaveDialog(nullptr);
    // The search starts afresh after every deletion, since the earlier list of widgets would then
    // hold a dead pointer.
    while (QWidget* popup = popupWindow())
        delete popup;
    m_server.reset();
}

// Returns as soon as the view is shown, without waiting for the page. Callers attach their spies
// and set the hook answers before they next run the event loop, and must route the path
// beforehand.
std::unique_ptr<RecordingView> TestQCefView::load(const QByteArray& path)
{
    QCefSetting setting;
    auto view = std::make_unique<RecordingView>(
        m_server->baseUrl().toString() + QString::fromLatin1(path), &setting);
    view->resize(640, 480);
    view->show();
    return view;
}

void TestQCefView::bridgeIsReadyForTheFirstScript()
{
    // The first call is made by a script in the head, while the page is still being parsed, so the
    // bridge has to exist before any page script runs. The second is made once the page has
    // loaded.
    m_server->route("GET", "/page",
        html("<html><head><script>"
             "CefViewClient.invokeMethod('early', 1, 'two', {three: 3});"
             "window.addEventListener('load', function () { CefViewClient.invokeMethod('late'); });"
             "</script></head><body>x</body></html>"));
    QCefSetting setting;
    // Created without an address so that the spy is in place before the navigation starts.
    RecordingView view(QString(), &setting);
    QSignalSpy calls(&view, &QCefView::invokeMethod);
    view.navigateToUrl(m_server->baseUrl().toString() + QStringLiteral("/page"));
    view.show();

    QTRY_COMPARE_WITH_TIMEOUT(calls.size(), 2, 20000);
    QCOMPARE(calls.at(0).at(0).toInt(), view.browserId());
    QCOMPARE(calls.at(0).at(1).toString(), QCefView::MainFrameID);
    QCOMPARE(calls.at(0).at(2).toString(), QStringLiteral("early"));
    // Script values arrive as native ones: the number as an int, the object as a map.
    const QVariantList args = calls.at(0).at(3).toList();
    QCOMPARE(args.size(), 3);
    QCOMPARE(args.at(0).toInt(), 1);
    QCOMPARE(args.at(1).toString(), QStringLiteral("two"));
    QCOMPARE(args.at(2).toMap().value(QStringLiteral("three")).toInt(), 3);
    QCOMPARE(calls.at(1).at(2).toString(), QStringLiteral("late"));
    // A call without arguments gives an empty list; the signal still carries the entry.
    QVERIFY(calls.at(1).at(3).toList().isEmpty());
}

void TestQCefView::loadReportsFollowThePage()
{
    m_server->route(
        "GET", "/titled", html("<html><head><title>Hello page</title></head><body>x</body></html>"));
    QCefSetting setting;
    RecordingView view(QString(), &setting);
    QSignalSpy starts(&view, &QCefView::loadStart);
    QSignalSpy ends(&view, &QCefView::loadEnd);
    QSignalSpy addresses(&view, &QCefView::addressChanged);
    QSignalSpy titles(&view, &QCefView::titleChanged);
    QSignalSpy progress(&view, &QCefView::loadingProgressChanged);
    const QString url = m_server->baseUrl().toString() + QStringLiteral("/titled");
    view.navigateToUrl(url);
    view.show();

    QTRY_COMPARE_WITH_TIMEOUT(ends.size(), 1, 20000);
    // One start for one end: the view created without an address adds no load report of its own.
    QCOMPARE(starts.size(), 1);
    QCOMPARE(ends.first().at(3).toInt(), 200);
    QVERIFY(ends.first().at(2).toBool());
    QVERIFY(!addresses.isEmpty());
    QCOMPARE(addresses.last().at(1).toString(), url);
    // The title is reported apart from the load's end and may come after it, hence a wait of its
    // own.
    QTRY_VERIFY(!titles.isEmpty());
    QCOMPARE(titles.last().first().toString(), QStringLiteral("Hello page"));
    // Progress is a fraction, so a finished load stands at 1.0 and not at 100.
    QCOMPARE(progress.last().first().toDouble(), 1.0);
    QVERIFY(!view.browserIsLoading());
    QCOMPARE(view.pageUrl(), QUrl(url));
}

void TestQCefView::failedLoadReportsErrorThenEnd()
{
    // A port nobody listens on: bind one, then free it.
    QTcpServer probe;
    // With no port given the system picks a free one; once the probe is closed, a connection to it
    // is refused.
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const QString url = QStringLiteral("http://127.0.0.1:%1/gone").arg(probe.serverPort());
    probe.close();

    QCefSetting setting;
    RecordingView view(QString(), &setting);
    // Both handlers write to one list, because two separate spies could not show which signal came
    // first.
    QStringList order;
    connect(&view, &QCefView::loadError, this, [&order] { order << QStringLiteral("error"); });
    connect(&view, &QCefView::loadEnd, this,
        [&order](int, const QString&, bool, int status) { order << QStringLiteral("end %1").arg(status); });
    QSignalSpy errors(&view, &QCefView::loadError);
    view.navigateToUrl(url);
    view.show();
    // No HTTP response arrived, so the end carries status 0.
    QTRY_VERIFY_WITH_TIMEOUT(order.contains(QStringLiteral("end 0")), 20000);
    // Takes two entries from the first error on: the end has to follow it directly, with no second
    // error between them.
    QCOMPARE(order.mid(order.indexOf(QStringLiteral("error")), 2),
        (QStringList { QStringLiteral("error"), QStringLiteral("end 0") }));
    QCOMPARE(errors.first().at(5).toString(), url);
}

void TestQCefView::queryIsAnswered_data()
{
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("title");
    // The title shows which callback ran and with what: "fail:7:nope" is the failure callback with
    // code 7 and text "nope".
    QTest::newRow("success") << true << QStringLiteral("ok:pong");
    QTest::newRow("failure") << false << QStringLiteral("fail:7:nope");
}

void TestQCefView::queryIsAnswered()
{
    QFETCH(bool, success);
    QFETCH(QString, title);
    m_server->route("GET", "/query",
        html("<html><head><script>"
             "window.CefViewQuery({request: 'ping',"
             " onSuccess: function (r) { document.title = 'ok:' + r; },"
             " onFailure: function (e, r) { document.title = 'fail:' + e + ':' + r; }});"
             "</script></head><body></body></html>"));
    auto view = load("/query");
    QSignalSpy queries(view.get(), &QCefView::cefQueryRequest);
    QSignalSpy titles(view.get(), &QCefView::titleChanged);
    QTRY_COMPARE_WITH_TIMEOUT(queries.size(), 1, 20000);
    // The query is a value taken out of the signal. The answer is written into this copy, and
    // handing it back to the view delivers it to the page.
    QCefQuery query = queries.first().at(2).value<QCefQuery>();
    QCOMPARE(query.request(), QStringLiteral("ping"));
    QVERIFY(query.id() > 0);
    if (success)
        query.setResponseResult(true, QStringLiteral("pong"));
    else
        query.setResponseResult(false, QStringLiteral("nope"), 7);
    QVERIFY(view->responseQCefQuery(query));
    QTRY_VERIFY_WITH_TIMEOUT(!titles.isEmpty() && titles.last().first().toString() == title, 10000);

    // A second answer to the same query finds nothing to call.
    QVERIFY(view->responseQCefQuery(query));
    // Something that must not happen cannot be waited for, so a late callback gets 200 ms to spoil
    // the title.
    QTest::qWait(200);
    QCOMPARE(titles.last().first().toString(), title);
}

void TestQCefView::nativeEventsReachPageListeners()
{
    // The page subscribes to two events and drops one again, then calls "ready" from its load
    // handler. An event sent before that call could find no listener.
    m_server->route("GET", "/events",
        html("<html><head><script>"
             "function show(a, b) { document.title = a + '/' + b.n; }"
             "CefViewClient.addEventListener('colour', show);"
             "CefViewClient.addEventListener('gone', show);"
             "CefViewClient.removeEventListener('gone', show);"
             "window.addEventListener('load', function () { CefViewClient.invokeMethod('ready'); });"
             "</script></head><body></body></html>"));
    auto view = load("/events");
    QSignalSpy calls(view.get(), &QCefView::invokeMethod);
    QSignalSpy titles(view.get(), &QCefView::titleChanged);
    QTRY_COMPARE_WITH_TIMEOUT(calls.size(), 1, 20000);
    // Sent before the other event, so a listener that was still attached would have set the title
    // to "x/0" by the time the second title shows. The call succeeds even though nobody listens
    // any more.
    QVERIFY(view->triggerEvent(
        QStringLiteral("gone"), { QStringLiteral("x"), QVariantMap { { QStringLiteral("n"), 0 } } }));
    // The line separator U+2028 and the quotes are characters that can break a script literal when
    // pasted in unescaped; they have to reach the page unchanged.
    QVERIFY(view->triggerEvent(QStringLiteral("colour"),
        { QStringLiteral("red \u2028 'q'"), QVariantMap { { QStringLiteral("n"), 5 } } }));
    const QString expected = QStringLiteral("red \u2028 'q'/5");
    QTRY_VERIFY_WITH_TIMEOUT(!titles.isEmpty() && titles.last().first().toString() == expected, 10000);
    // Looks through all titles, since the later event would hide a wrong one from a check of the
    // last.
    for (const auto& title : qAsConst(titles))
        QVERIFY(title.first().toString() != QStringLiteral("x/0"));
    // Events go to the main frame; another frame's name is refused with false.
    QVERIFY(!view->triggerEvent(QStringLiteral("colour"), {}, QStringLiteral("frame-2")));
}

void TestQCefView::scriptResultsComeBackWithTheirContext()
{
    m_server->route("GET", "/blank", html("<html><body></body></html>"));
    auto view = load("/blank");
    QSignalSpy ends(view.get(), &QCefView::loadEnd);
    // The page has to be there first, as a script run earlier could meet the document that it
    // replaces.
    QTRY_COMPARE_WITH_TIMEOUT(ends.size(), 1, 20000);
    QSignalSpy results(view.get(), &QCefView::reportJavascriptResult);
    // The last argument is the caller's own mark. It comes back with the result, so answers can be
    // matched to their requests.
    QVERIFY(view->executeJavascriptWithResult(
        QCefView::MainFrameID, QStringLiteral("6 * 7"), QString(), QStringLiteral("answer")));
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 10000);
    QCOMPARE(results.first().at(2).toString(), QStringLiteral("answer"));
    QCOMPARE(results.first().at(3).toInt(), 42);
    // A frame other than the main one is refused at once, with no result to wait for.
    QVERIFY(!view->executeJavascriptWithResult(
        QStringLiteral("frame-2"), QStringLiteral("1"), QString(), QString()));
}

void TestQCefView::subframesCannotReachTheBridge()
{
    // The frame comes from another origin (localhost against 127.0.0.1) and tries every way in.
    m_server->route("GET", "/frame",
        html("<html><body><script>"
             "var seen = typeof window.CefViewClient + ',' + typeof window.qt;"
             "try { parent.CefViewClient.invokeMethod('fromFrame'); } catch (e) {}"
             "parent.postMessage({tag: '__qcefviewBridge',"
             " payload: JSON.stringify({kind: 'invoke', method: 'forged', args: []})}, '*');"
             "parent.postMessage('seen:' + seen, '*');"
             "</script></body></html>"));
    // The port stays the same. The differing host name alone makes it another origin, though both
    // names lead to this server.
    QUrl frame = m_server->baseUrl();
    frame.setHost(QStringLiteral("localhost"));
    frame.setPath(QStringLiteral("/frame"));
    // The page passes on only messages that are strings, so the forged object can reach the native
    // side solely through the bridge's own message handling.
    m_server->route("GET", "/host",
        html("<html><head><script>"
             "window.addEventListener('message', function (e) {"
             " if (typeof e.data === 'string') CefViewClient.invokeMethod('report', e.data); });"
             "</script></head><body><iframe src='"
            + frame.toString().toUtf8() + "'></iframe></body></html>"));
    auto view = load("/host");
    QSignalSpy calls(view.get(), &QCefView::invokeMethod);
    QTRY_VERIFY_WITH_TIMEOUT(!calls.isEmpty(), 20000);
    // The forged message is posted before the string, and the extra time lets any call it caused
    // arrive before the calls are counted.
    QTest::qWait(300);
    QStringList methods;
    for (const auto& call : qAsConst(calls))
        methods << call.at(2).toString();
    QCOMPARE(methods, QStringList { QStringLiteral("report") });
    // The frame saw neither the bridge object nor the "qt" one: typeof gives "undefined" for both.
    QCOMPARE(calls.first().at(3).toList().value(0).toString(), QStringLiteral("seen:undefined,undefined"));
}

// A file is written only when the hook starts the item and the dialog returns a path; either one
// missing ends in a cancelled item.
void TestQCefView::downloadAsksWhereToSave_data()
{
    QTest::addColumn<bool>("startIt");
    QTest::addColumn<bool>("chooseFile");
    QTest::addColumn<bool>("written");
    QTest::newRow("saved where the user chose") << true << true << true;
    QTest::newRow("dialog cancelled") << true << false << false;
    QTest::newRow("hook did not start it") << false << true << false;
}

void TestQCefView::downloadAsksWhereToSave()
{
    QFETCH(bool, startIt);
    QFETCH(bool, chooseFile);
    QFETCH(bool, written);
    const QByteArray content(3000, 'z');
    // The suggested name hides its slashes as %2F, to see whether folders get through in encoded
    // form.
    m_server->route("GET", "/file",
        { 200, content,
            { { "Content-Type", "application/octet-stream" },
                { "Content-Disposition", "attachment; filename=\"..%2F..%2Fevil name.bin\"" } },
            0 });
    m_server->route("GET", "/blank", html("<html><body></body></html>"));
    QTemporaryDir target;
    const QString chosen = target.filePath(QStringLiteral("chosen.bin"));
    QStringList offered;
    // Stands in for the real dialog, which would block the test. It notes the suggested path, and
    // an empty answer means that the user cancelled.
    QCefDownloadItem::setSaveDialog([&](QWidget*, const QString& suggested) {
        offered << suggested;
        return chooseFile ? chosen : QString();
    });

    auto view = load("/blank");
    view->startDownloads = startIt;
    QSignalSpy ends(view.get(), &QCefView::loadEnd);
    QTRY_COMPARE_WITH_TIMEOUT(ends.size(), 1, 20000);
    view->navigateToUrl(m_server->baseUrl().toString() + QStringLiteral("/file"));

    QTRY_COMPARE_WITH_TIMEOUT(view->newItems.size(), 1, 20000);
    // Waits for a final state, whichever it is. An item the hook never started must get there too,
    // as cancelled.
    QTRY_VERIFY_WITH_TIMEOUT(!view->updates.isEmpty()
            && (view->updates.last()->isComplete() || view->updates.last()->isCanceled()),
        20000);
    const auto item = view->updates.last();
    QCOMPARE(item->isComplete(), written);
    QCOMPARE(item->isCanceled(), !written);
    // Checks the disk as well as the flags: a cancelled download leaves no file at the chosen
    // path.
    QCOMPARE(QFile::exists(chosen), written);
    if (startIt) {
        // The user is asked once per download.
        QCOMPARE(offered.size(), 1);
        // The page's name is offered without its folders, in the download folder.
        const QString name = QFileInfo(offered.first()).fileName();
        // Only the ending is compared, because text from the encoded folders may remain in front.
        // A leading dot may not.
        QVERIFY2(name.endsWith(QStringLiteral("evil name.bin")) && !name.startsWith(QLatin1Char('.')),
            qPrintable(name));
        QCOMPARE(QFileInfo(offered.first()).absolutePath(),
            QFileInfo(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)).absoluteFilePath());
    } else {
        // Without a start the dialog must not appear at all.
        QVERIFY(offered.isEmpty());
    }
    if (written) {
        QFile file(chosen);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
        QCOMPARE(item->fullPath(), chosen);
        QCOMPARE(item->percentComplete(), 100);
        QCOMPARE(item->receivedBytes(), qint64(content.size()));
    }
}

void TestQCefView::newTabGoesToTheOwnersView()
{
    m_server->route(
        "GET", "/opener", html("<html><body><script>window.open('/target');</script></body></html>"));
    m_server->route("GET", "/target", html("<html><head><title>Target</title></head><body></body></html>"));
    QCefSetting setting;
    // Declared before the opening view, which keeps a bare pointer to it, so it is destroyed after
    // that view.
    RecordingView tab(QString(), &setting);
    QSignalSpy tabTitles(&tab, &QCefView::titleChanged);
    tab.show();
    auto view = load("/opener");
    // Set before the event loop runs again, and therefore before the page's script can ask for its
    // window.
    view->browserAnswer = &tab;

    QTRY_COMPARE_WITH_TIMEOUT(view->browserRequests.size(), 1, 20000);
    // The script passes "/target"; the hook receives the full address.
    QCOMPARE(view->browserRequests.first().url, m_server->baseUrl().toString() + QStringLiteral("/target"));
    QCOMPARE(view->browserRequests.first().disposition, QCefView::CefWindowOpenDispositionNewForegroundTab);
    // The title shows up on the tab's own signal, which proves that the page was loaded into the
    // supplied view.
    QTRY_VERIFY_WITH_TIMEOUT(
        !tabTitles.isEmpty() && tabTitles.last().first() == QStringLiteral("Target"), 20000);
    QVERIFY(!popupWindow());
}

void TestQCefView::popupOpensItsOwnWindowUnlessHandled_data()
{
    QTest::addColumn<bool>("handled");
    QTest::newRow("opened by the view") << false;
    QTest::newRow("handled by the owner") << true;
}

void TestQCefView::popupOpensItsOwnWindowUnlessHandled()
{
    QFETCH(bool, handled);
    // The width and height make the engine ask for a popup; the plain window.open in the test
    // before counts as a new tab.
    m_server->route("GET", "/opener",
        html("<html><body><script>window.open('/popup', 'pop', "
             "'width=320,height=240');</script></body></html>"));
    // The page closes itself after 1.5 seconds, so the size and title have to be seen before then.
    m_server->route("GET", "/popup",
        html("<html><head><title>Popup</title><script>"
             "setTimeout(function () { window.close(); }, 1500);"
             "</script></head><body></body></html>"));
    auto view = load("/opener");
    view->popupAnswer = handled;

    QTRY_COMPARE_WITH_TIMEOUT(view->popupRequests.size(), 1, 20000);
    QCOMPARE(view->popupRequests.first().url, m_server->baseUrl().toString() + QStringLiteral("/popup"));
    QCOMPARE(view->popupRequests.first().disposition, QCefView::CefWindowOpenDispositionNewPopup);
    if (handled) {
        // Gives a window opened by mistake half a second to show up.
        QTest::qWait(500);
        QVERIFY(!popupWindow());
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(popupWindow(), 10000);
    // The popup is a view itself, not a plain frame around one.
    auto* popup = qobject_cast<QCefView*>(popupWindow());
    QVERIFY(popup);
    // The size asked for by the script becomes the size of the widget.
    QCOMPARE(popup->size(), QSize(320, 240));
    QTRY_COMPARE_WITH_TIMEOUT(popup->windowTitle(), QStringLiteral("Popup"), 20000);
    // The page's own window.close() ends the window.
    QTRY_VERIFY_WITH_TIMEOUT(!popupWindow(), 20000);
}

void TestQCefView::builtinSchemeLinksReachTheOwner()
{
    QVERIFY(BuiltinSchemeRegistered);
    m_server->route("GET", "/links",
        html("<html><body><a id='a' href='CefView://open?page=1'>open</a></body></html>"));
    auto view = load("/links");
    QSignalSpy loaded(view.get(), &QCefView::loadEnd);
    QVERIFY(loaded.wait(20000));
    QSignalSpy requests(view.get(), &QCefView::cefUrlRequest);
    // The click comes from a script but goes through the link, so it takes the same navigation
    // path as a user's click.
    view->executeJavascript(QCefView::MainFrameID, QStringLiteral("document.getElementById('a').click();"),
        QString());
    QTRY_COMPARE_WITH_TIMEOUT(requests.size(), 1, 10000);
    // Compared in lower case because the spelling of a scheme carries no meaning and URL parsing
    // lowers it.
    QCOMPARE(requests.first().at(2).toString().toLower(), QStringLiteral("cefview://open?page=1"));
    // The page stays where it was.
    QTest::qWait(300);
    // The link is reported and not followed; the wait leaves time for a navigation that should not
    // come.
    QCOMPARE(view->pageUrl(), QUrl(m_server->baseUrl().toString() + QStringLiteral("/links")));
}

HARLUNE_TEST_MAIN(TestQCefView)
#include "tst_qcefview.moc"
