/*
 * Runs GAnalytics and its worker against a local FakeHttpServer and checks which posts arrive, in
 * what order and with what content. init() restores the routes and points the deployment settings
 * at the server; only then may makeAnalytics() build a client. sendEvent() puts messages into the
 * worker's queue. A test empties it either with a direct call of postMessage(), which sets off a
 * chain of posts, or by turning on sending with a short interval. It then waits for the queue or
 * the recorded requests to reach the expected size.
 */
#include "common/core/DeploymentSettings.h"
#include "common/core/GAnalytics.h"
#include "common/core/GAnalyticsWorker.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/fakes/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

const QByteArray kCollectPath = "/mp/collect";

// A body that is not valid JSON gives an empty object, so the comparison in the test fails with a
// readable difference.
QJsonObject bodyOf(const FakeHttpServer::Request& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

// A Qt message handler is a plain function and cannot capture anything, so the lines it records
// are kept here.
QStringList s_debugLines;

void recordDebugLine(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg)
        s_debugLines.append(message);
}

// The posts to the collect endpoint, without the downloader's cookie request.
QList<FakeHttpServer::Request> collectRequests(const FakeHttpServer& server)
{
    QList<FakeHttpServer::Request> posts;
    for (const FakeHttpServer::Request& request : server.requests()) {
        if (request.path == kCollectPath)
            posts.append(request);
    }
    return posts;
}

// Reads only the first event of the payload. Anything missing on the way gives an empty text, not
// a crash.
QString eventNameOf(const QJsonObject& payload)
{
    return payload.value(QStringLiteral("events"))
        .toArray()
        .at(0)
        .toObject()
        .value(QStringLiteral("name"))
        .toString();
}

} // namespace

class TestGAnalytics : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void payload_data();
    void payload();
    void oneArgumentFormEqualsFourArgumentForm();
    void postsQueueInOrder();
    void statusDecidesSuccess_data();
    void statusDecidesSuccess();
    void failedPostsAreBounded_data();
    void failedPostsAreBounded();
    void aFailedEventWaitsBehindTheOthers_data();
    void aFailedEventWaitsBehindTheOthers();
    void ageLimit();
    void emptyMeasurementId();
    void secondTickDuringPostIsIgnored();
    void hangingPostIsGivenUp();
    void sendEventFromThreads();
    void instanceFromThreads();
    void downloaderAsksForSearchCookie();
    void cookieErrorIsLogged();
    void converterAsksForNoCookie();

private:
    void useDeployment(const QString& collectBase, const QString& cookiePage);
    std::unique_ptr<GAnalytics> makeAnalytics(GAnalytics::Flavour flavour);

    QTemporaryDir m_dir;
    // One server serves the whole class, so init() has to clear the requests recorded by the test
    // before.
    FakeHttpServer m_server;
};

void TestGAnalytics::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_server.listen());
    // Name and version make up the user agent HarluneTest/1.2.3 that postsQueueInOrder() expects.
    QCoreApplication::setApplicationName(QStringLiteral("HarluneTest"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3"));
}

void TestGAnalytics::init()
{
    m_server.clearRequests();
    // Set again for each test because several replace it with slow or failing answers.
    m_server.route("POST", kCollectPath, FakeHttpServer::Response { 204, {}, {}, 0 });
    m_server.route("GET", "/home", FakeHttpServer::Response { 200, {}, {}, 0 });
    useDeployment(m_server.baseUrl().toString(), m_server.baseUrl().toString() + QStringLiteral("/home"));
}

// Writes a settings file and makes the program read it. The collect address is only the base, to
// which the worker adds /mp/collect itself.
void TestGAnalytics::useDeployment(const QString& collectBase, const QString& cookiePage)
{
    const QString path = m_dir.filePath(QStringLiteral("deployment.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(QJsonObject { { QStringLiteral("gaCollectUrl"), collectBase },
                                 { QStringLiteral("gaCookieHomePage"), cookiePage } })
                   .toJson());
    // Closing writes the buffered text to disk, which must happen before the settings are read
    // again.
    file.close();
    qputenv("HARLUNE_DEPLOYMENT_FILE", path.toLocal8Bit());
    DeploymentSettings::reload();
}

// A client of the Downloader flavour asks for its cookie as soon as it is built, so the deployment
// must be in place before this call.
std::unique_ptr<GAnalytics> TestGAnalytics::makeAnalytics(GAnalytics::Flavour flavour)
{
    auto analytics = std::make_unique<GAnalytics>(flavour);
    analytics->setClientId(QStringLiteral("{client-1}"));
    analytics->setMeasurementId(QStringLiteral("G-TEST"));
    analytics->setApiSecret(QStringLiteral("s3cret"));
    return analytics;
}

void TestGAnalytics::payload_data()
{
    QTest::addColumn<bool>("converter");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("eventName");
    QTest::addColumn<QString>("paramName");
    QTest::addColumn<QString>("paramValue");
    QTest::addColumn<QString>("expectedName");
    QTest::newRow("plain") << false << QString() << QStringLiteral("search_home") << QString() << QString()
                           << QStringLiteral("search_home");
    // A value is joined to the event name with an underscore: search_filter and duration_all
    // become search_filter_duration_all.
    QTest::newRow("with value") << false << QStringLiteral("User") << QStringLiteral("search_filter")
                                << QStringLiteral("filter_type") << QStringLiteral("duration_all")
                                << QStringLiteral("search_filter_duration_all");
    // Without a value the event name stays as it is, and the parameter's name is not used.
    QTest::newRow("name without value") << false << QStringLiteral("User") << QStringLiteral("open")
                                        << QStringLiteral("ignored") << QString() << QStringLiteral("open");
    // The value is taken as it stands, without trimming or escaping its spaces and underscore.
    QTest::newRow("value with _ and spaces") << true << QString() << QStringLiteral("pick") << QString()
                                             << QStringLiteral(" a_b c ") << QStringLiteral("pick_ a_b c ");
    // An empty event name is not filtered out; the message is still posted.
    QTest::newRow("empty name") << true << QString() << QString() << QString() << QString() << QString();
}

void TestGAnalytics::payload()
{
    QFETCH(bool, converter);
    QFETCH(QString, category);
    QFETCH(QString, eventName);
    QFETCH(QString, paramName);
    QFETCH(QString, paramValue);
    QFETCH(QString, expectedName);
    auto analytics
        = makeAnalytics(converter ? GAnalytics::Flavour::Converter : GAnalytics::Flavour::Downloader);
    analytics->sendEvent(category, eventName, paramName, paramValue);
    analytics->worker()->postMessage();
    // Only posts to the collect path count, since the Downloader flavour also sends its cookie
    // request to this server.
    QTRY_COMPARE(collectRequests(m_server).size(), 1);

    // The parameter name does not appear among the params, and the session id is the client id
    // again. The operating system is sent as this fixed text.
    const QJsonObject params { { QStringLiteral("category"), category },
        { QStringLiteral("engagement_time_msec"), 100 },
        { QStringLiteral("session_id"), QStringLiteral("{client-1}") },
        { QStringLiteral("operation_system"), QStringLiteral("Windows") } };
    QJsonObject expected { { QStringLiteral("client_id"), QStringLiteral("{client-1}") },
        { QStringLiteral("events"),
            QJsonArray { QJsonObject {
                { QStringLiteral("name"), expectedName }, { QStringLiteral("params"), params } } } } };
    // Only the Converter flavour adds the client id a second time as the user id.
    if (converter)
        expected.insert(QStringLiteral("user_id"), QStringLiteral("{client-1}"));
    const QByteArray body = collectRequests(m_server).first().body;
    // QJsonObject sorts its keys and the compact form has no spaces, so the bytes can be compared
    // directly.
    QCOMPARE(body, QJsonDocument(expected).toJson(QJsonDocument::Compact));
    // The time has to be sent as a number; in quotes it would be a text.
    QVERIFY(body.contains("\"engagement_time_msec\":100,"));
}

void TestGAnalytics::oneArgumentFormEqualsFourArgumentForm()
{
    auto analytics = makeAnalytics(GAnalytics::Flavour::Downloader);
    analytics->sendEvent(QStringLiteral("search_home"));
    analytics->sendEvent(QString(), QStringLiteral("search_home"), QString(), QString());
    analytics->worker()->postMessage();
    QTRY_COMPARE(collectRequests(m_server).size(), 2);
    // The short form leaves category, parameter name and value empty, so both bodies must agree
    // byte for byte.
    QCOMPARE(collectRequests(m_server).at(0).body, collectRequests(m_server).at(1).body);
}

void TestGAnalytics::postsQueueInOrder()
{
    auto analytics = makeAnalytics(GAnalytics::Flavour::Converter);
    for (const char* name : { "first", "second", "third" })
        analytics->sendEvent(QString::fromLatin1(name));
    // Sending is off, so only the chain of posts itself can deliver all three.
    analytics->worker()->postMessage();
    QTRY_COMPARE(analytics->worker()->queueLength(), 0);

    const QList<FakeHttpServer::Request> requests = collectRequests(m_server);
    // The connection stays open while more messages wait, and the last post asks the server to
    // close it.
    const QList<QByteArray> connections { "keep-alive", "keep-alive", "close" };
    const QStringList names { QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third") };
    for (int i = 0; i < 3; ++i) {
        const FakeHttpServer::Request& request = requests.at(i);
        QCOMPARE(request.method, QByteArray("POST"));
        // The measurement id and the secret travel in the address; the event itself is in the
        // body.
        QCOMPARE(request.query, QByteArray("measurement_id=G-TEST&api_secret=s3cret"));
        QCOMPARE(request.headers.value("connection"), connections.at(i));
        QCOMPARE(request.headers.value("content-type"), QByteArray("application/json; charset=utf-8"));
        QCOMPARE(request.headers.value("user-agent"), QByteArray("HarluneTest/1.2.3"));
        QCOMPARE(request.headers.value("content-length").toInt(), request.body.size());
        QCOMPARE(eventNameOf(bodyOf(request)), names.at(i));
    }
}

// The second column is the number of posts that arrive until the queue is empty: 1 if the first
// answer settles the message, 2 if it is tried again.
void TestGAnalytics::statusDecidesSuccess_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("posts");
    QTest::newRow("200") << 200 << 1;
    QTest::newRow("204") << 204 << 1;
    // Not followed: posted again on the next tick, where the collector takes it.
    QTest::newRow("302") << 302 << 2;
    // Refused: dropped, never posted again.
    QTest::newRow("400") << 400 << 1;
    QTest::newRow("404") << 404 << 1;
    QTest::newRow("429") << 429 << 1;
    // A server error: posted again on the next tick.
    QTest::newRow("500") << 500 << 2;
    QTest::newRow("503") << 503 << 2;
}

void TestGAnalytics::statusDecidesSuccess()
{
    QFETCH(int, status);
    QFETCH(int, posts);
    FakeHttpServer::Response first { status, {}, {}, 0 };
    // The target is the collect address itself, so there is a working redirect that the worker
    // could follow but must not.
    if (status == 302)
        first.headers.append(
            qMakePair(QByteArray("Location"), m_server.baseUrl().toEncoded() + kCollectPath));
    // Only the first post gets the status under test; the next one is accepted, so a repeated
    // message leaves the queue.
    m_server.routeSequence("POST", kCollectPath, { first, FakeHttpServer::Response { 200, {}, {}, 0 } });

    auto analytics = makeAnalytics(GAnalytics::Flavour::Converter);
    // A short interval brings the second attempt well within the default wait of QTRY_COMPARE.
    analytics->setSendInterval(50);
    analytics->sendEvent(QStringLiteral("only"));
    analytics->setSendingEnabled(true);
    QTRY_COMPARE(analytics->worker()->queueLength(), 0);
    const QList<FakeHttpServer::Request> requests = collectRequests(m_server);
    QCOMPARE(requests.size(), posts);
    // A second attempt must send the same body again. With a single post this compares the request
    // with itself.
    QCOMPARE(requests.first().body, requests.last().body);
}

void TestGAnalytics::failedPostsAreBounded_data()
{
    QTest::addColumn<int>("status"); // 0: nothing listens at the collector's address
    QTest::newRow("server error for ever") << 500;
    QTest::newRow("unavailable for ever") << 503;
    QTest::newRow("no answer") << 0;
}

// No attempt ever succeeds here, so the queue can only become empty if the worker gives up on a
// message after a fixed number of tries.
void TestGAnalytics::failedPostsAreBounded()
{
    QFETCH(int, status);
    if (status == 0) {
        // Opening and closing a listener yields a port where nothing listens, so each post fails
        // without an HTTP status.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        useDeployment(QStringLiteral("http://127.0.0.1:%1").arg(port), QString());
    } else {
        m_server.route("POST", kCollectPath, FakeHttpServer::Response { status, {}, {}, 0 });
    }
    auto analytics = makeAnalytics(GAnalytics::Flavour::Converter);
    analytics->setSendInterval(20);
    analytics->sendEvent(QStringLiteral("a"));
    analytics->sendEvent(QStringLiteral("b"));
    analytics->setSendingEnabled(true);
    QTRY_COMPARE_WITH_TIMEOUT(analytics->worker()->queueLength(), 0, 10000);
    // With nothing listening there are no recorded requests, and the empty queue is the whole
    // proof.
    if (status != 0) {
        const QList<FakeHttpServer::Request> requests = collectRequests(m_server);
        // Each of the two events is tried MaxPostAttempts times, so one event does not use up the
        // attempts of the other.
        QCOMPARE(requests.size(), 2 * GAnalyticsWorker::MaxPostAttempts);
    }
}

void TestGAnalytics::aFailedEventWaitsBehindTheOthers_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("posted");
    QTest::newRow("refused") << 400
                             << QStringList { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") };
    // The failed event goes to the end of the queue, so b and c are sent before a is tried again.
    // One bad message does not hold up the rest.
    QTest::newRow("server error") << 500
                                  << QStringList { QStringLiteral("a"), QStringLiteral("b"),
                                         QStringLiteral("c"), QStringLiteral("a") };
}

void TestGAnalytics::aFailedEventWaitsBehindTheOthers()
{
    QFETCH(int, status);
    QFETCH(QStringList, posted);
    // Only the first post, which carries a, gets the status under test.
    m_server.routeSequence("POST", kCollectPath,
        { FakeHttpServer::Response { status, {}, {}, 0 }, FakeHttpServer::Response { 204, {}, {}, 0 } });
    auto analytics = makeAnalytics(GAnalytics::Flavour::Converter);
    analytics->setSendInterval(50);
    for (const char* name : { "a", "b", "c" })
        analytics->sendEvent(QString::fromLatin1(name));
    analytics->setSendingEnabled(true);
    QTRY_COMPARE(analytics->worker()->queueLength(), 0);
    QStringList names;
    for (const FakeHttpServer::Request& request : collectRequests(m_server))
        names.append(eventNameOf(bodyOf(request)));
    QCOMPARE(names, posted);
}

// The worker's clock is replaced, so messages can grow old without any real waiting.
void TestGAnalytics::ageLimit()
{
    auto analytics = makeAnalytics(GAnalytics::Flavour::Converter);
    GAnalyticsWorker* worker = analytics->worker();
    const QDateTime start = QDateTime::currentDateTime();
    QDateTime now = start;
    // The lambda reads the variable by reference, so changing now moves the worker's time.
    worker->setClock([&now] { return now; });

    analytics->sendEvent(QStringLiteral("too_old"));
    now = start.addMSecs(1);
    analytics->sendEvent(QStringLiteral("just_in_time"));
    // The first message is now MaxMessageAgeMs + 1 old and is dropped. The second, sent 1 ms
    // later, is exactly MaxMessageAgeMs old and still goes out, so the limit itself is allowed.
    now = start.addMSecs(GAnalyticsWorker::MaxMessageAgeMs + 1);
    worker->postMessage();

    QTRY_COMPARE(worker->queueLength(), 0);
    QCOMPARE(collectRequests(m_server).size(), 1);
    QCOMPARE(eventNameOf(bodyOf(collectRequests(m_server).first())), QStringLiteral("just_in_time"));
}

// A missing id does not hold the event back; the parameter is sent with an empty value.
void TestGAnalytics::emptyMeasurementId()
{
    auto analytics = makeAnalytics(GAnalytics::Flavour::Downloader);
    analytics->setMeasurementId(QString());
    analytics->sendEvent(QStringLiteral("x"));
    analytics->worker()->postMessage();
    QTRY_COMPARE(collectRequests(m_server).size(), 1);
    QCOMPARE(collectRequests(m_server).first().query, QByteArray("measurement_id=&api_secret=s3cret"));
}

void TestGAnalytics::secondTickDuringPostIsIgnored()
{
    // The answer takes 200 ms, so the first post is surely still under way when the second call
    // comes.
    m_server.route("POST", kCollectPath, FakeHttpServer::Response { 204, {}, {}, 200 });
    auto analytics = makeAnalytics(GAnalytics::Flavour::Converter);
    analytics->sendEvent(QStringLiteral("a"));
    analytics->sendEvent(QStringLiteral("b"));
    GAnalyticsWorker* worker = analytics->worker();
    worker->postMessage();
    // This call must neither post a again nor start b alongside it. The running chain sends b once
    // a is answered, which makes exactly two requests in order.
    worker->postMessage();
    QTRY_COMPARE(worker->queueLength(), 0);
    QCOMPARE(collectRequests(m_server).size(), 2);
    QCOMPARE(eventNameOf(bodyOf(collectRequests(m_server).at(0))), QStringLiteral("a"));
    QCOMPARE(eventNameOf(bodyOf(collectRequests(m_server).at(1))), QStringLiteral("b"));
}

void TestGAnalytics::hangingPostIsGivenUp()
{
    // The service takes the request and never answers.
    m_server.route("POST", kCollectPath, FakeHttpServer::Response { 204, {}, {}, 60000 });
    auto analytics = makeAnalytics(GAnalytics::Flavour::Converter);
    GAnalyticsWorker* worker = analytics->worker();
    // Far below the 60000 of delay set for the answer, so the worker has to give up the post by
    // itself.
    worker->setPostTimeout(300);
    analytics->setSendInterval(50);
    analytics->sendEvent(QStringLiteral("a"));
    analytics->sendEvent(QStringLiteral("b"));
    analytics->setSendingEnabled(true);
    // A post must have reached the silent route before the route is replaced, or the timeout would
    // not be tested.
    QTRY_VERIFY(collectRequests(m_server).size() >= 1);

    // Once it answers again, the held-back messages go out.
    m_server.route("POST", kCollectPath, FakeHttpServer::Response { 204, {}, {}, 0 });
    // Five seconds are much less than the delay of the hanging answer, so the queue can only empty
    // if that post was abandoned and its message sent again.
    QTRY_COMPARE_WITH_TIMEOUT(worker->queueLength(), 0, 5000);
}

void TestGAnalytics::sendEventFromThreads()
{
    auto analytics = makeAnalytics(GAnalytics::Flavour::Converter);
    GAnalytics* shared = analytics.get();
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < 4; ++t) {
        // The names run from thread0_0 to thread3_9, which makes 4 times 10 different events.
        threads.emplace_back(QThread::create([shared, t] {
            for (int i = 0; i < 10; ++i)
                shared->sendEvent(QStringLiteral("thread%1_%2").arg(t).arg(i));
        }));
        threads.back()->start();
    }
    // All threads must be done before the client they share goes out of scope.
    for (auto& thread : threads)
        QVERIFY(thread->wait(10000));
    // Waits instead of checking at once, because a message from another thread may need the event
    // loop to reach the queue.
    QTRY_COMPARE(analytics->worker()->queueLength(), 40);

    analytics->worker()->postMessage();
    QTRY_COMPARE_WITH_TIMEOUT(analytics->worker()->queueLength(), 0, 20000);
    // The order between the threads is not fixed, so the names are collected in a set. 40
    // different names mean that none was lost.
    QSet<QString> names;
    for (const FakeHttpServer::Request& request : collectRequests(m_server))
        names.insert(eventNameOf(bodyOf(request)));
    QCOMPARE(names.size(), 40);
}

void TestGAnalytics::instanceFromThreads()
{
    // The flavour has to be set before the first call of instance(), since the shared object is
    // built with it.
    GAnalytics::setFlavour(GAnalytics::Flavour::Converter);
    // Sized beforehand, so each thread writes only its own element and the vector never grows
    // while they run.
    QVector<GAnalytics*> seen(6, nullptr);
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < seen.size(); ++t) {
        threads.emplace_back(QThread::create([&seen, t] { seen[t] = GAnalytics::instance(); }));
        threads.back()->start();
    }
    for (auto& thread : threads)
        QVERIFY(thread->wait(10000));
    for (GAnalytics* analytics : seen)
        QCOMPARE(analytics, GAnalytics::instance());
    // Whichever thread asks first, the object and its worker must belong to the main thread. Those
    // helper threads end here, and with them any event loop the worker could have used.
    QCOMPARE(GAnalytics::instance()->thread(), qApp->thread());
    QCOMPARE(GAnalytics::instance()->worker()->thread(), qApp->thread());
    QCOMPARE(GAnalytics::instance()->flavour(), GAnalytics::Flavour::Converter);
}

void TestGAnalytics::downloaderAsksForSearchCookie()
{
    FakeHttpServer::Response home { 200, "<html></html>", {}, 0 };
    home.headers.append(qMakePair(QByteArray("Set-Cookie"), QByteArray("AEC=first; Path=/")));
    // The value has an equals sign of its own, so the name ends at the first one. The worker keeps
    // NID=511=abc, without the path and without the other cookie.
    home.headers.append(qMakePair(QByteArray("Set-Cookie"), QByteArray("NID=511=abc; Path=/")));
    m_server.route("GET", "/home", home);

    // No event is sent: building the client is enough to start the cookie request, and it is the
    // only request made.
    auto analytics = makeAnalytics(GAnalytics::Flavour::Downloader);
    QTRY_COMPARE(analytics->worker()->searchCookie(), QStringLiteral("NID=511=abc"));
    QCOMPARE(m_server.requests().size(), 1);
    QCOMPARE(m_server.requests().first().path, QByteArray("/home"));
}

void TestGAnalytics::cookieErrorIsLogged()
{
    m_server.route("GET", "/home", FakeHttpServer::Response { 500, "down", {}, 0 });
    s_debugLines.clear();
    // Installed before the client is built, because the request starts there and its error could
    // otherwise be missed.
    const QtMessageHandler previous = qInstallMessageHandler(recordDebugLine);
    auto analytics = makeAnalytics(GAnalytics::Flavour::Downloader);
    QTRY_COMPARE(s_debugLines.size(), 1);
    qInstallMessageHandler(previous);
    QVERIFY2(s_debugLines.first().startsWith(QStringLiteral("[GAnalyticsWorker get cookie error]: ")),
        qPrintable(s_debugLines.first()));
    // The prefix has 37 characters, so a longer line shows that an error text follows it.
    QVERIFY(s_debugLines.first().size() > 38);
    // A failed request leaves the cookie empty, even though the answer had a body.
    QCOMPARE(analytics->worker()->searchCookie(), QString());
}

void TestGAnalytics::converterAsksForNoCookie()
{
    auto analytics = makeAnalytics(GAnalytics::Flavour::Converter);
    analytics->sendEvent(QStringLiteral("x"));
    analytics->worker()->postMessage();
    QTRY_COMPARE(analytics->worker()->queueLength(), 0);
    // Counts all requests and not just posts, so a cookie request would show up as a second one.
    QCOMPARE(m_server.requests().size(), 1);
    QCOMPARE(m_server.requests().first().path, kCollectPath);
}

HARLUNE_TEST_GUILESS_MAIN(TestGAnalytics)
#include "tst_ganalytics.moc"
