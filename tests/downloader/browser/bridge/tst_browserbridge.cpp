/*
 * Checks the bridge between web pages and the downloader without opening a browser: the address
 * built for each kind of page, which addresses may call native code, how call texts become
 * notifications, how text is quoted for scripts, and how a folder's size is counted. The
 * table-driven tests take their rows from the matching _data slot. The worker tests share one
 * pattern: start the worker, enqueue texts, then spin the event loop until the results arrive. The
 * logging test also swaps the message handler and collects output in a list guarded by a mutex.
 */
#include "common/core/DebugLog.h"
#include "downloader/browser/bridge/AppPageAddress.h"
#include "downloader/browser/bridge/BridgeNotifyWorker.h"
#include "downloader/browser/bridge/PageType.h"
#include "downloader/browser/bridge/ScriptText.h"
#include "downloader/browser/bridge/WebCacheSize.h"
#include "downloader/browser/bridge/WebCallPolicy.h"
#include "tests/fakes/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QMutex>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

// The worker table keeps a QJsonValue in a column and compares it with one taken from a spied
// signal; both pass through QVariant.
Q_DECLARE_METATYPE(QJsonValue)

namespace {

// A complete set of inputs with fixed values, so that expected addresses can be written out as
// text. Tests that need a special case change their own copy.
AppPageAddress::Inputs sampleInputs()
{
    AppPageAddress::Inputs in;
    in.sitesPageServer = QStringLiteral("https://pages.example");
    in.scriptFolder = QStringLiteral("/js/v3");
    in.productTabUrl = QStringLiteral("https://product.example/tab");
    in.sitesDefaultUrl = QStringLiteral("https://pages.example/sites");
    in.appFileName = QStringLiteral("harlune-dl");
    in.playerFolderUrl = QStringLiteral("file:///opt/harlune/player/");
    in.helpCenterUrl = QStringLiteral("https://help.example/");
    in.searchEngineUrl = QStringLiteral("https://search.example/");
    in.language = QStringLiteral("de");
    // The clock is fixed because the address carries it: this moment becomes dt=2403051407, two
    // digits each for year, month, day, hour and minute.
    in.now = QDateTime(QDate(2024, 3, 5), QTime(14, 7));
    in.version = QStringLiteral("10.8.5");
    in.appName = QStringLiteral("X");
    return in;
}

// Makes a file of the given size without writing data. On file systems with sparse files even a
// size of several gigabytes takes hardly any space or time.
bool writeFile(const QString& path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.resize(size);
}

// Guards s_messages, because Qt calls the message handler on whichever thread logs, the worker's
// included.
QMutex s_messagesMutex;
QStringList s_messages;

// Messages are kept and not passed on, so nothing logged shows in the test output while this
// handler is installed.
void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    QMutexLocker lock(&s_messagesMutex);
    s_messages.append(message);
}

} // namespace

class TestBrowserBridge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pageAddresses_data();
    void pageAddresses();
    void pageAddressEdgeRules();
    void webCallPolicy_data();
    void webCallPolicy();
    void workerTurnsTextsIntoNotifications_data();
    void workerTurnsTextsIntoNotifications();
    void workerKeepsOrderAndStops();
    void workerLogsBoundedSliceOfCall_data();
    void workerLogsBoundedSliceOfCall();
    void scriptTextCannotEscapeItsString();
    void cacheSizeCountsEveryFile();
};

void TestBrowserBridge::initTestCase()
{
    // A queued connection between threads can carry only argument types known to the meta-type
    // system.
    qRegisterMetaType<QJsonValue>();
}

void TestBrowserBridge::pageAddresses_data()
{
    const QString download = QStringLiteral("https://pages.example/js/v3/download2");
    // The query comes after the "#" of the app routes, so there it is part of the fragment, which
    // the page's script reads and a browser does not send to the server.
    const QString q = QStringLiteral("?language=de&dt=2403051407&Version=10.8.5&product=X");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("address");
    QTest::newRow("home") << int(PAGE_HOME) << download + QStringLiteral("/#/index") + q;
    QTest::newRow("browser tab") << int(PAGE_BROWSER_TAB) << download + QStringLiteral("/#/index") + q;
    QTest::newRow("download") << int(PAGE_DOWNLOAD) << download + QStringLiteral("/#/index") + q;
    QTest::newRow("search") << int(PAGE_SEARCH) << download + QStringLiteral("/#/search2") + q;
    QTest::newRow("discover") << int(PAGE_DISCOVER_DOWNLOAD) << download + QStringLiteral("/#/discover-download") + q;
    QTest::newRow("user") << int(PAGE_USER) << QStringLiteral("https://pages.example/js/v3/user2/#/index") + q;
    QTest::newRow("associate") << int(PAGE_SEARCH_ASSOCIATE) << download + QStringLiteral("/#/search-associate") + q;
    QTest::newRow("history") << int(PAGE_SEARCH_HISTORY) << download + QStringLiteral("/#/search-history") + q;
    // This route has a query of its own and gets none of the common parameters.
    QTest::newRow("playlists, own query only") << int(PAGE_PLAYLIST_ALL)
                                               << download + QStringLiteral("/#/playlist-all?type=all");
    // The path starts at the server's root, not below the script folder "/js/v3".
    QTest::newRow("update manifest on the server itself")
        << int(PAGE_UPDATE_INFO) << QStringLiteral("https://pages.example/download-software/updates/harlune-dl-win.json");
    QTest::newRow("product tab") << int(PAGE_PRODUCT_TAB) << QStringLiteral("https://product.example/tab") + q;
    QTest::newRow("player") << int(PAGE_PLAYER) << QStringLiteral("file:///opt/harlune/player/play.html");
    QTest::newRow("help") << int(PAGE_HELP) << QStringLiteral("https://help.example/");
    QTest::newRow("search engine") << int(PAGE_SEARCH_ENGINE) << QStringLiteral("https://search.example/");
    QTest::newRow("popup: the owner's address") << int(PAGE_POPUP) << QString();
    // A number with no page kind falls back to sitesDefaultUrl, without the common query.
    QTest::newRow("unknown kind") << 4 << QStringLiteral("https://pages.example/sites");
}

void TestBrowserBridge::pageAddresses()
{
    QFETCH(int, kind);
    QFETCH(QString, address);
    QCOMPARE(AppPageAddress::pageUrl(kind, sampleInputs()), address);
}

void TestBrowserBridge::pageAddressEdgeRules()
{
    AppPageAddress::Inputs in = sampleInputs();
    // The flag wins over productTabUrl, which is still set in these inputs.
    in.useOemSitePage = true;
    QCOMPARE(AppPageAddress::pageUrl(PAGE_PRODUCT_TAB, in), QString());

    in = sampleInputs();
    // An empty language is sent as "en", not as an empty parameter.
    in.language.clear();
    QVERIFY(AppPageAddress::query(in).startsWith(QStringLiteral("?language=en&")));

    // Values that would change the address are encoded, not inserted as they are.
    in.language = QStringLiteral("x&product=evil#");
    // The space must become %20, and product must stay the last parameter for the endsWith() check
    // below.
    in.appName = QStringLiteral("Harlune Download");
    const QString q = AppPageAddress::query(in);
    QVERIFY(q.startsWith(QStringLiteral("?language=x%26product%3Devil%23&")));
    QVERIFY(q.endsWith(QStringLiteral("&product=Harlune%20Download")));

    // Without a page server the app pages have no address; the views then show their offline state.
    in = sampleInputs();
    in.sitesPageServer.clear();
    QCOMPARE(AppPageAddress::pageUrl(PAGE_HOME, in), QString());
    // The player is a local page, so its address does not depend on the page server.
    QCOMPARE(AppPageAddress::pageUrl(PAGE_PLAYER, in), QStringLiteral("file:///opt/harlune/player/play.html"));
}

// The two answers differ in reach. A tab must be inside the base folder on the same scheme, host
// and port; an app view may be anywhere on that server, or in one of the listed local folders. In
// these rows, whatever a tab may do an app view may do too.
void TestBrowserBridge::webCallPolicy_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("tab");
    QTest::addColumn<bool>("appView");
    QTest::newRow("start page") << QStringLiteral("https://pages.example:8443/js/download2/#/index?x=1") << true << true;
    QTest::newRow("base itself") << QStringLiteral("https://pages.example:8443/js") << true << true;
    QTest::newRow("same server, outside the folder")
        << QStringLiteral("https://pages.example:8443/other/page") << false << true;
    // "/jsx/a" begins with the text "/js" but is another folder, so the match has to end at a
    // slash or at the end of the path.
    QTest::newRow("folder name prefix only") << QStringLiteral("https://pages.example:8443/jsx/a") << false << true;
    // The dots are resolved before comparing: "/js/../evil" is "/evil", outside the folder though
    // still on the server.
    QTest::newRow("dot segments out of the folder")
        << QStringLiteral("https://pages.example:8443/js/../evil") << false << true;
    // With no port given, https means 443, which is not the 8443 of the base.
    QTest::newRow("other port") << QStringLiteral("https://pages.example/js/download2/") << false << false;
    QTest::newRow("plain http") << QStringLiteral("http://pages.example:8443/js/download2/") << false << false;
    // The host only begins with the expected name, so hosts must be compared whole.
    QTest::newRow("look-alike host") << QStringLiteral("https://pages.example.evil.com:8443/js/") << false << false;
    QTest::newRow("outside site") << QStringLiteral("https://video.example/watch?v=1") << false << false;
    QTest::newRow("our player page") << QStringLiteral("file:///opt/harlune/player/play.html") << false << true;
    QTest::newRow("another local file") << QStringLiteral("file:///tmp/page.html") << false << false;
    // Three steps up from /opt/harlune/player reach the root, so this is /tmp/x.html.
    QTest::newRow("local file climbing out")
        << QStringLiteral("file:///opt/harlune/player/../../../tmp/x.html") << false << false;
    QTest::newRow("blank") << QStringLiteral("about:blank") << false << false;
}

void TestBrowserBridge::webCallPolicy()
{
    QFETCH(QString, address);
    QFETCH(bool, tab);
    QFETCH(bool, appView);
    const WebCallPolicy policy(QStringLiteral("https://pages.example:8443/js"),
        {QStringLiteral("/opt/harlune/player"), QStringLiteral("/opt/harlune/web")});
    QCOMPARE(policy.allowsTab(QUrl(address)), tab);
    QCOMPARE(policy.allowsAppView(QUrl(address)), appView);
}

// A text leads to a notification only if it is a JSON object with a "value" member. An explicit
// null counts as a value, further members such as "x" are ignored, and a key that is not a string
// is passed on as empty.
void TestBrowserBridge::workerTurnsTextsIntoNotifications_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("notified");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::newRow("null value") << QStringLiteral("{\"key\":\"to-sites\",\"value\":null}") << true
                                << QStringLiteral("to-sites") << QJsonValue(QJsonValue::Null);
    QTest::newRow("object value") << QStringLiteral("{\"key\":\"to-page\",\"value\":{\"link\":\"https://a/\"},\"x\":1}")
                                  << true << QStringLiteral("to-page")
                                  << QJsonValue(QJsonObject{{QStringLiteral("link"), QStringLiteral("https://a/")}});
    QTest::newRow("number key reads empty") << QStringLiteral("{\"key\":5,\"value\":\"v\"}") << true << QString()
                                            << QJsonValue(QStringLiteral("v"));
    QTest::newRow("no value") << QStringLiteral("{\"key\":\"to-sites\"}") << false << QString() << QJsonValue();
    QTest::newRow("array") << QStringLiteral("[{\"key\":\"a\",\"value\":1}]") << false << QString() << QJsonValue();
    QTest::newRow("not json") << QStringLiteral("to-sites") << false << QString() << QJsonValue();
}

void TestBrowserBridge::workerTurnsTextsIntoNotifications()
{
    QFETCH(QString, text);
    QFETCH(bool, notified);
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    BridgeNotifyWorker worker;
    QSignalSpy spy(&worker, &BridgeNotifyWorker::webJsNotify);
    worker.startWorker();
    worker.enqueue(text);
    // A marker behind the text: once it arrives, the text has been handled.
    worker.enqueue(QStringLiteral("{\"key\":\"marker\",\"value\":0}"));
    QTRY_VERIFY(!spy.isEmpty() && spy.last().at(0).toString() == QLatin1String("marker"));
    // The marker always counts as one. A notified text makes it two; a dropped text leaves the
    // marker alone, which proves it was dropped and not merely late.
    QCOMPARE(spy.size(), notified ? 2 : 1);
    if (notified) {
        QCOMPARE(spy.first().at(0).toString(), key);
        QCOMPARE(spy.first().at(1).value<QJsonValue>(), value);
    }
}

void TestBrowserBridge::workerKeepsOrderAndStops()
{
    BridgeNotifyWorker worker;
    QList<QPair<QString, bool>> received;
    // Passing `this` as the context makes the lambda run on this object's thread. Without it the
    // lambda would run on the emitting thread and append to `received` from there.
    connect(&worker, &BridgeNotifyWorker::webJsNotify, this, [&received](QString key, QJsonValue) {
        received.append({ key, QThread::currentThread() == QCoreApplication::instance()->thread() });
    });
    worker.startWorker();
    // arg() fills both places of %1, so the third text has key "k2" and value 2, and each
    // notification can be matched to its position.
    for (int i = 0; i < 10; ++i)
        worker.enqueue(QStringLiteral("{\"key\":\"k%1\",\"value\":%1}").arg(i));
    QTRY_COMPARE(received.size(), 10);
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(received.at(i).first, QStringLiteral("k%1").arg(i));
        QVERIFY2(received.at(i).second, "notifications arrive on the receiver's thread");
    }
    // stopWorker() only asks for the end; wait() then confirms that the thread has finished,
    // within five seconds.
    worker.stopWorker();
    QVERIFY(worker.wait(5000));
    // Enqueuing after the stop must be harmless and silent. The wait below keeps the event loop
    // running, so a notification sent by mistake would be delivered and counted.
    worker.enqueue(QStringLiteral("{\"key\":\"late\",\"value\":1}"));
    QTest::qWait(100);
    QCOMPARE(received.size(), 10);
}

// Each row puts eight million characters in a different place: in a valid value, in a key of the
// wrong type, and in text that does not parse. The log has to stay short on all three paths.
void TestBrowserBridge::workerLogsBoundedSliceOfCall_data()
{
    QTest::addColumn<QString>("text");
    const QString huge(8 * 1024 * 1024, QLatin1Char('a'));
    QTest::newRow("huge value") << QStringLiteral("{\"key\":\"k\",\"value\":\"%1\"}").arg(huge);
    QTest::newRow("huge key of a wrong type") << QStringLiteral("{\"key\":[\"%1\"],\"value\":1}").arg(huge);
    QTest::newRow("huge, not json") << huge;
}

void TestBrowserBridge::workerLogsBoundedSliceOfCall()
{
    QFETCH(QString, text);
    {
        // The list is shared by the rows, so it is emptied first. The inner block releases the
        // mutex before the worker starts; otherwise recordMessage() would block on it.
        QMutexLocker lock(&s_messagesMutex);
        s_messages.clear();
    }
    BridgeNotifyWorker worker;
    QSignalSpy spy(&worker, &BridgeNotifyWorker::webJsNotify);
    // Installed before the worker starts, so that its first message is caught, and put back only
    // after its thread has ended.
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    worker.startWorker();
    worker.enqueue(text);
    worker.enqueue(QStringLiteral("{\"key\":\"marker\",\"value\":0}"));
    QTRY_VERIFY(!spy.isEmpty() && spy.last().at(0).toString() == QLatin1String("marker"));
    worker.stopWorker();
    QVERIFY(worker.wait(5000));
    qInstallMessageHandler(previous);

    QMutexLocker lock(&s_messagesMutex);
    QVERIFY(!s_messages.isEmpty());
    // The 64 characters on top of the slice leave room for a prefix such as "[webCall] ", which
    // takes 10.
    for (const QString& message : qAsConst(s_messages))
        QVERIFY2(message.size() <= DebugLog::kSliceChars + 64, qPrintable(QString::number(message.size())));
    // The call itself must be logged first, as the beginning of the raw text.
    QVERIFY(s_messages.first().startsWith(QStringLiteral("[webCall] ") + text.left(DebugLog::kSliceChars)));
}

void TestBrowserBridge::scriptTextCannotEscapeItsString()
{
    // Holds what could end a script string early: both quotes, a backslash, line breaks, the line
    // separator U+2028, which older JavaScript treats as a line end, and a closing script tag.
    const QString hostile = QStringLiteral("a'b\"c\\d\ne\rf") + QChar(0x2028) + QStringLiteral("</script>");
    const QString quoted = ScriptText::quoted(hostile);
    // The result has no quotes around it; the caller supplies them. "<" is written as \x3c so that
    // an HTML parser sees no closing tag inside the string.
    QCOMPARE(quoted, QStringLiteral("a\\'b\\\"c\\\\d\\ne\\rf\\u2028\\x3c/script>"));
    // A valid object comes back in compact form, without its spaces. Anything else, a script or an
    // array included, becomes an empty object.
    QCOMPARE(ScriptText::jsonObjectOrEmpty(QStringLiteral("{ \"name\": \"x\" }")), QStringLiteral("{\"name\":\"x\"}"));
    QCOMPARE(ScriptText::jsonObjectOrEmpty(QStringLiteral("alert(1)")), QStringLiteral("{}"));
    QCOMPARE(ScriptText::jsonObjectOrEmpty(QStringLiteral("[1]")), QStringLiteral("{}"));
}

void TestBrowserBridge::cacheSizeCountsEveryFile()
{
    QCOMPARE(webCacheSize(), qint64(0));
    // A folder that does not exist counts as 0, not as an error.
    QCOMPARE(directorySize(QStringLiteral("/nonexistent/cache")), qint64(0));

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("a/b/c")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("a/.h")));
    QVERIFY(writeFile(dir.path() + QStringLiteral("/top"), 10));
    QVERIFY(writeFile(dir.path() + QStringLiteral("/.hidden"), 20));
    // 3 GiB is 3221225472 bytes, more than a signed 32-bit number can hold, so a total kept in an
    // int would fail here. The LL suffix keeps the multiplication itself in 64 bits.
    QVERIFY(writeFile(dir.path() + QStringLiteral("/a/b/c/deep"), 3LL * 1024 * 1024 * 1024));
    QVERIFY(writeFile(dir.path() + QStringLiteral("/a/.h/x"), 5));
    // The total is 35 + 3221225472 = 3221225507. It takes in hidden files and files in hidden
    // folders, and adds nothing for the folders themselves.
    QCOMPARE(directorySize(dir.path()), qint64(10 + 20 + 5) + 3LL * 1024 * 1024 * 1024);
}

HARLUNE_TEST_GUILESS_MAIN(TestBrowserBridge)
#include "tst_browserbridge.moc"
