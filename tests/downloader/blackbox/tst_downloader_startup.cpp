#include "common/core/ConfigTable.h"
#include "common/core/UnsavedWritesFile.h"
#include "downloader/app/IPCClient.h"
#include "platform/system/LocalSocketSecurity.h"
#include "tests/fakes/BoundTestProcess.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestFiles.h"
#include "tests/fakes/TestMounts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QUuid>
#include <QtTest>

#include <memory>

#include <csignal>

namespace {

const QByteArray kKey = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
const QByteArray kIv = "fedcba9876543210";

// The reply of the configuration service: the configuration enciphered by the openssl command line.
QByteArray configurationReply(const QByteArray& plain)
{
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
        {QStringLiteral("enc"), QStringLiteral("-aes-256-cbc"), QStringLiteral("-K"),
            QString::fromLatin1(kKey.left(32).toHex()), QStringLiteral("-iv"), QString::fromLatin1(kIv.toHex()),
            QStringLiteral("-base64"), QStringLiteral("-A")});
    openssl.write(plain);
    openssl.closeWriteChannel();
    openssl.waitForFinished();
    return QJsonDocument(QJsonObject{{QStringLiteral("data"), QString::fromLatin1(openssl.readAllStandardOutput())}})
        .toJson();
}

// The converter's end of the socket: a per-user server named "Harlune" in the test's runtime folder.
class Converter
{
public:
    bool listen() { return LocalSocketSecurity::listen(server, QStringLiteral("Harlune")); }
    // Waits with the event loop running, so the test's own HTTP services keep answering.
    bool accept(int ms = 15000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!server.hasPendingConnections() && timer.elapsed() < ms)
            QTest::qWait(20);
        if (!server.hasPendingConnections())
            return false;
        socket = server.nextPendingConnection();
        return socket != nullptr;
    }
    // The next complete object the downloader sent (it sends indented JSON ending in a line feed).
    QJsonObject next(int ms = 5000)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) {
            const int end = pending.indexOf("\n}\n");
            if (end >= 0) {
                const QByteArray message = pending.left(end + 3);
                pending.remove(0, end + 3);
                return QJsonDocument::fromJson(message).object();
            }
            if (!socket->waitForReadyRead(100))
                QCoreApplication::processEvents();
            pending += socket->readAll();
        }
        return QJsonObject();
    }
    void send(const QJsonObject& object)
    {
        socket->write(QJsonDocument(object).toJson(QJsonDocument::Compact));
        socket->flush();
    }

    QLocalServer server;
    QLocalSocket* socket = nullptr;
    QByteArray pending;
};

// Ends a started program as its user's session would, with SIGTERM, so that it goes through its own
// end (and the sanitizer run's leak check at exit); SIGKILL only for one still there after the wait.
bool endInOrder(QProcess& process, int ms = 30000)
{
    if (process.state() == QProcess::NotRunning)
        return true;
    process.terminate();
    if (process.waitForFinished(ms))
        return true;
    process.kill();
    process.waitForFinished(5000);
    return false;
}

} // namespace

class TestDownloaderStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void announcesItselfAndStoresTheLanguage();
    void infoKeepsWhatItDoesNotCarry();
    void converterMessagesReachTheWindow();
    void closeAndDroppedConnectionEndWithZero_data();
    void closeAndDroppedConnectionEndWithZero();
    void aRequestToEndToldTwiceAtOnceEndsWithZero_data();
    void aRequestToEndToldTwiceAtOnceEndsWithZero();
    void theStartUpLooksUpThePlaceOnce();
    void aSilentGeoServiceDoesNotHoldTheEnd();
    void retriesWhileNoConverterListens();
    void remoteConfigurationIsPostedAndApplied();
    void silentConfigurationServiceDoesNotHoldStartUp();
    void slowConfigurationAnswerAppliesAfterTheWindowIsShown();
    void theLastConfigurationAnswerAppliesAtTheNextStart();
    void secondStartEndsWithMinusOne();
    void usageEventsReachTheCollectEndpoint();
    void missingResourceFileStopsBeforeAnything();
    void aStandardErrorNoOneReadsDoesNotEndIt();
    void aLockedLibraryDatabaseHoldsUpNoWindow();
    void whatTheLastEndKeptIsFiledOnceALockEnds_data();
    void whatTheLastEndKeptIsFiledOnceALockEnds();
    void aReadOnlyLibraryDatabaseIsNamedAndWrittenOnceWritable();
    void aLibraryThatShowsNothingSaysWhy_data();
    void aLibraryThatShowsNothingSaysWhy();

private:
    // With `errorWithoutReader`, the program's standard error is a pipe no one reads any more.
    std::unique_ptr<QProcess> start(
        const QStringList& arguments, const QString& program = QString(), bool errorWithoutReader = false);
    void writeSettings(const QString& geoIpService);
    QString log();
    // A first start in the background makes the library's file; it is ended in order.
    bool makeLibraryFile();
    // A value of the downloader's settings, read from its database file.
    QString storedConfigValue(const QString& key) const;
    QString languageFile() const
    {
        return m_env->downloaderDataDir() + QStringLiteral("/storage/.lan");
    }

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakeHttpServer> m_services;
    QTemporaryDir m_settingsDir;
    // The programs run from here, not from the build's folder (see placeBuiltPrograms).
    QTemporaryDir m_programs;
    std::unique_ptr<QProcess> m_process;
    QString m_log;
    // Why mounts cannot be made here; empty when they can.
    QString m_noMounts;
};

void TestDownloaderStartup::initTestCase()
{
    // Before any thread starts; the programs started later share the namespace.
    m_noMounts = TestMounts::enterPrivateNamespace();
    QVERIFY(placeBuiltPrograms(m_programs.path()));
}

void TestDownloaderStartup::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_env->apply();
    m_services = std::make_unique<FakeHttpServer>();
    QVERIFY(m_services->listen());
    m_services->route("POST", "/mp/collect", {204, {}, {}, 0});
    writeSettings(m_services->baseUrl().toString() + QStringLiteral("/geo"));
    m_log.clear();
}

void TestDownloaderStartup::writeSettings(const QString& geoIpService)
{
    const QString base = m_services->baseUrl().toString();
    QFile settings(m_settingsDir.filePath(QStringLiteral("deployment.json")));
    QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
    settings.write(QJsonDocument(QJsonObject{{QStringLiteral("remoteConfigBaseUrl"), base},
                                     {QStringLiteral("remoteConfigKey"), QString::fromLatin1(kKey)},
                                     {QStringLiteral("remoteConfigIv"), QString::fromLatin1(kIv)},
                                     {QStringLiteral("gaCollectUrl"), base}, {QStringLiteral("gaCookieHomePage"), base},
                                     {QStringLiteral("geoIpService"), geoIpService},
                                     {QStringLiteral("downloaderBackend"), base},
                                     {QStringLiteral("downloaderGaMeasurementId"), QStringLiteral("G-DLTEST")},
                                     {QStringLiteral("downloaderGaApiSecret"), QStringLiteral("dl-secret-1234")},
                                     {QStringLiteral("sitesPageServer"), base}})
                       .toJson());
}

void TestDownloaderStartup::cleanup()
{
    if (m_process)
        endInOrder(*m_process);
    m_process.reset();
    m_services.reset();
    m_env.reset();
}

std::unique_ptr<QProcess> TestDownloaderStartup::start(
    const QStringList& arguments, const QString& program, bool errorWithoutReader)
{
    auto process = std::make_unique<BoundTestProcess>();
    if (errorWithoutReader && !process->setStandardErrorToClosedPipe())
        return nullptr;
    QProcessEnvironment env = m_env->processEnvironment();
    env.insert(QStringLiteral("HARLUNE_DEPLOYMENT_FILE"), m_settingsDir.filePath(QStringLiteral("deployment.json")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process->setProcessEnvironment(env);
    process->start(
        program.isEmpty() ? m_programs.filePath(QStringLiteral("HarluneDownload")) : program, arguments);
    return process;
}

QString TestDownloaderStartup::log()
{
    if (m_process)
        m_log += QString::fromUtf8(m_process->readAllStandardError());
    return m_log;
}

bool TestDownloaderStartup::makeLibraryFile()
{
    m_process = start({ QStringLiteral("-m") });
    const bool hidden
        = QTest::qWaitFor([this] { return log().contains(QStringLiteral("[MainWindow] hidden")); }, 60000);
    const bool ended = endInOrder(*m_process);
    if (!hidden)
        qWarning().noquote() << log();
    m_log.clear();
    return hidden && ended;
}

void TestDownloaderStartup::announcesItselfAndStoresTheLanguage()
{
    Converter converter;
    QVERIFY(converter.listen());
    m_process = start({QStringLiteral("-m"), QStringLiteral("-product=Harlune"), QStringLiteral("-version=3.4.0"),
        QStringLiteral("-lan=de"), QStringLiteral("-isLogin=0")});
    QVERIFY(converter.accept());
    QCOMPARE(converter.next(), QJsonObject({{QStringLiteral("type"), QStringLiteral("connect_suc")}}));

    QFile language(languageFile());
    QVERIFY(language.open(QIODevice::ReadOnly));
    QCOMPARE(language.readAll(), QByteArray("de"));
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QStringLiteral("[MainWindow] hidden")), 30000);
    QVERIFY(!log().contains(QStringLiteral("[MainWindow] shown")));

    // "lan" switches and stores the language.
    converter.send({{QStringLiteral("type"), QStringLiteral("lan")}, {QStringLiteral("value"), QStringLiteral("fr")}});
    QTRY_VERIFY_WITH_TIMEOUT(language.reset() && language.readAll() == "fr", 30000);
}

void TestDownloaderStartup::infoKeepsWhatItDoesNotCarry()
{
    Converter converter;
    QVERIFY(converter.listen());
    m_process = start({QStringLiteral("-m"), QStringLiteral("-product=Harlune"), QStringLiteral("-version=3.4.0")});
    QVERIFY(converter.accept());
    converter.next();
    converter.send({{QStringLiteral("type"), QStringLiteral("info")}, {QStringLiteral("email"), QStringLiteral("a@b.test")}});
    converter.send({{QStringLiteral("type"), QStringLiteral("info")}, {QStringLiteral("product"), QStringLiteral("Harlune Pro")},
        {QStringLiteral("version"), QStringLiteral("3.5.0")}});
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QStringLiteral("[MainWindow] state: Harlune Pro 3.5.0, e-mail: yes")), 30000);
    QVERIFY(log().contains(QStringLiteral("[MainWindow] state: Harlune 3.4.0, e-mail: yes")));
}

void TestDownloaderStartup::converterMessagesReachTheWindow()
{
    Converter converter;
    QVERIFY(converter.listen());
    m_process = start({QStringLiteral("-m"), QStringLiteral("-product=Harlune"), QStringLiteral("-lan=en")});
    QVERIFY(converter.accept());
    converter.next();
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QStringLiteral("[MainWindow] hidden")), 20000);
    QVERIFY(!log().contains(QStringLiteral("[MainWindow] shown")));
    converter.send({{QStringLiteral("type"), QStringLiteral("show")}});
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QStringLiteral("[MainWindow] shown")), 20000);

    // Two messages in one write; a language outside the list is dropped, the next one taken.
    converter.socket->write(R"({"type":"lan","value":"x'y"}{"type":"lan","value":"it"})");
    converter.socket->flush();
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QStringLiteral("[MainWindow] language it")), 20000);
    QVERIFY(log().contains(QStringLiteral("[MainWindow] unknown language ignored")));
    QFile language(languageFile());
    QVERIFY(language.open(QIODevice::ReadOnly));
    QCOMPARE(language.readAll(), QByteArray("it"));

    converter.send({{QStringLiteral("type"), QStringLiteral("close")}});
    QVERIFY(m_process->waitForFinished(20000));
    QVERIFY2(m_process->exitStatus() == QProcess::NormalExit && m_process->exitCode() == 0, qPrintable(log()));
    QVERIFY2(log().contains(QStringLiteral("[MainWindow] closing at the converter's request")), qPrintable(log()));
    QVERIFY(log().contains(QStringLiteral("[Startup] event loop ended")));
}

void TestDownloaderStartup::closeAndDroppedConnectionEndWithZero_data()
{
    QTest::addColumn<bool>("sendClose");
    QTest::newRow("close") << true;
    QTest::newRow("dropped connection") << false;
}

void TestDownloaderStartup::closeAndDroppedConnectionEndWithZero()
{
    QFETCH(bool, sendClose);
    Converter converter;
    QVERIFY(converter.listen());
    m_process = start({QStringLiteral("-m")});
    QVERIFY(converter.accept());
    converter.next();
    if (sendClose) {
        converter.send({{QStringLiteral("type"), QStringLiteral("close")}});
    } else {
        converter.socket->disconnectFromServer();
        converter.server.close();
    }
    QVERIFY(m_process->waitForFinished(60000));
    QCOMPARE(m_process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_process->exitCode(), 0);
    // It left through the event loop's end, not by cutting the process short.
    QVERIFY2(log().contains(QStringLiteral("[Startup] event loop ended")), qPrintable(log()));
}

void TestDownloaderStartup::aRequestToEndToldTwiceAtOnceEndsWithZero_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("terminate, then hang up, as at logout") << SIGTERM << SIGHUP;
    QTest::newRow("hang up, then terminate") << SIGHUP << SIGTERM;
    QTest::newRow("terminate, then interrupt") << SIGTERM << SIGINT;
}

// Two different signals, so neither merges into the other however fast they come.
void TestDownloaderStartup::aRequestToEndToldTwiceAtOnceEndsWithZero()
{
    QFETCH(int, first);
    QFETCH(int, second);
    Converter converter;
    QVERIFY(converter.listen());
    m_process = start({ QStringLiteral("-m") });
    QVERIFY(converter.accept());
    converter.next();
    ::kill(static_cast<pid_t>(m_process->processId()), first);
    ::kill(static_cast<pid_t>(m_process->processId()), second);
    QVERIFY(m_process->waitForFinished(60000));
    QVERIFY2(m_process->exitStatus() == QProcess::NormalExit,
        qPrintable(QStringLiteral("ended by signal %1").arg(m_process->exitCode())));
    QCOMPARE(m_process->exitCode(), 0);
    QVERIFY2(log().contains(QStringLiteral("[Startup] event loop ended")), qPrintable(log()));
}

void TestDownloaderStartup::theStartUpLooksUpThePlaceOnce()
{
    m_services->route("GET", "/geo", {200, R"({"country":"Norway","city":"Bergen"})", {}, 0});
    Converter converter;
    QVERIFY(converter.listen());
    m_process = start({QStringLiteral("-m")});
    QVERIFY(converter.accept());
    converter.next();
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QStringLiteral("get country: \"Norway\"")), 30000);
    int lookups = 0;
    for (const FakeHttpServer::Request& request : m_services->requests())
        lookups += request.path == "/geo" ? 1 : 0;
    QCOMPARE(lookups, 1);
    converter.send({{QStringLiteral("type"), QStringLiteral("close")}});
    QVERIFY(m_process->waitForFinished(60000));
    QCOMPARE(m_process->exitCode(), 0);
    QVERIFY(!log().contains(QStringLiteral("[Location] lookup abandoned")));
}

void TestDownloaderStartup::aSilentGeoServiceDoesNotHoldTheEnd()
{
    // Takes the connection and never answers it.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    writeSettings(QStringLiteral("http://127.0.0.1:%1/json").arg(silent.serverPort()));
    Converter converter;
    QVERIFY(converter.listen());
    m_process = start({QStringLiteral("-m")});
    QVERIFY2(converter.accept(), qPrintable(log()));
    converter.next();
    // The start-up lookup is waiting on the silent service when the converter says "close".
    QTRY_VERIFY_WITH_TIMEOUT(silent.hasPendingConnections(), 30000);
    converter.send({{QStringLiteral("type"), QStringLiteral("close")}});
    QVERIFY(m_process->waitForFinished(60000));
    QCOMPARE(m_process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_process->exitCode(), 0);
    QVERIFY2(log().contains(QStringLiteral("[Startup] event loop ended")), qPrintable(log()));
    // The quit ended the wait, not the lookup's own time limit.
    QVERIFY2(log().contains(QStringLiteral("[Location] lookup abandoned: the program is quitting")),
        qPrintable(log()));
}

void TestDownloaderStartup::retriesWhileNoConverterListens()
{
    m_process = start({QStringLiteral("-m")});
    QTRY_VERIFY_WITH_TIMEOUT(log().count(QStringLiteral("[tovrel]: connectToServer failed")) >= 2, 120000);
    QCOMPARE(m_process->state(), QProcess::Running);
    Converter converter;
    QVERIFY(converter.listen());
    // The next attempt comes a retry delay after the last; the rest is room for a loaded machine
    // and the sanitizer build.
    QVERIFY(converter.accept(IPCClient::RetryDelayMs + 60000));
    QCOMPARE(converter.next().value(QStringLiteral("type")).toString(), QStringLiteral("connect_suc"));
}

void TestDownloaderStartup::remoteConfigurationIsPostedAndApplied()
{
    m_services->route("POST", "/cliconf/harlunedownload",
        {200, configurationReply(R"({"pageServer":"https://remote.test","about":"/remote-about/"})"), {}, 0});
    Converter converter;
    QVERIFY(converter.listen());
    m_process = start({QStringLiteral("-m"), QStringLiteral("-lan=de")});
    QVERIFY(converter.accept());
    // Sent beside the start-up, not before it.
    const auto configurationPosts = [this] {
        QList<FakeHttpServer::Request> posts;
        for (const FakeHttpServer::Request& request : m_services->requests()) {
            if (request.path == "/cliconf/harlunedownload")
                posts.append(request);
        }
        return posts;
    };
    QTRY_VERIFY_WITH_TIMEOUT(!configurationPosts().isEmpty(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QStringLiteral("parseConfig: 2 keys")), 30000);
    const QList<FakeHttpServer::Request> posts = configurationPosts();
    QCOMPARE(posts.size(), 1);
    QCOMPARE(posts.first().method, QByteArray("POST"));
    QCOMPARE(posts.first().headers.value("x-version"), QByteArray("10.8.5"));
    QCOMPARE(posts.first().headers.value("content-type"), QByteArray("application/json"));
    QCOMPARE(QJsonDocument::fromJson(posts.first().body).object(),
        QJsonObject({{QStringLiteral("lang"), QStringLiteral("de")}}));
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QStringLiteral("parseConfig: 2 keys")), 30000);
    // The key never reaches the log.
    QVERIFY(!log().contains(QString::fromLatin1(kKey.left(32))));
}

void TestDownloaderStartup::silentConfigurationServiceDoesNotHoldStartUp()
{
    // The answer comes after a minute: a start under a sanitizer on a loaded machine can take
    // well over 20 s, and a finer bound fails there.
    m_services->route("POST", "/cliconf/harlunedownload", { 200, configurationReply("{}"), {}, 60000 });
    Converter converter;
    QVERIFY(converter.listen());
    QElapsedTimer timer;
    timer.start();
    m_process = start({QStringLiteral("-m")});
    QVERIFY(converter.accept(60000));
    // Started before the service's late answer.
    QVERIFY2(timer.elapsed() < 60000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(converter.next().value(QStringLiteral("type")).toString(), QStringLiteral("connect_suc"));
}

// The service accepts at once and answers only when the test lets it: the window is shown while
// the answer is still out, and the answer is applied when it comes, however late.
void TestDownloaderStartup::slowConfigurationAnswerAppliesAfterTheWindowIsShown()
{
    FakeHttpServer::Response answer{200, configurationReply(R"({"pageServer":"https://remote.test","about":"/a/"})"), {}, 0};
    answer.held = true;
    m_services->route("POST", "/cliconf/harlunedownload", answer);
    Converter converter;
    QVERIFY(converter.listen());
    m_process = start({});
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QStringLiteral("[MainWindow] shown")), 60000);
    const auto asked = [this] {
        for (const FakeHttpServer::Request& request : m_services->requests()) {
            if (request.path == "/cliconf/harlunedownload")
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(asked(), 30000);
    QVERIFY(!log().contains(QStringLiteral("parseConfig")));
    m_services->releaseHeld();
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QStringLiteral("parseConfig: 2 keys")), 30000);
}

void TestDownloaderStartup::theLastConfigurationAnswerAppliesAtTheNextStart()
{
    m_services->route("POST", "/cliconf/harlunedownload",
        {200, configurationReply(R"({"pageServer":"https://remote.test","about":"/a/","argSite":3})"), {}, 0});
    Converter converter;
    QVERIFY(converter.listen());
    m_process = start({QStringLiteral("-m")});
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QStringLiteral("parseConfig: 3 keys")), 60000);
    const QString store = m_env->downloaderDataDir() + QStringLiteral("/clientconfig.json");
    // The file is made private and empty first, then its answer goes in: wait for the answer.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(store).size() > 0, 10000);
    QCOMPARE(QFile::permissions(store) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    QVERIFY(endInOrder(*m_process));
    m_log.clear();

    // The service is down now: the stored answer still applies, before the window is made.
    m_services->route("POST", "/cliconf/harlunedownload", {503, {}, {}, 0});
    m_process = start({QStringLiteral("-m")});
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QStringLiteral("[MainWindow] hidden")), 60000);
    const QString seen = log();
    QVERIFY(seen.contains(QStringLiteral("parseConfig: 3 keys")));
    QVERIFY(seen.indexOf(QStringLiteral("parseConfig: 3 keys")) < seen.indexOf(QStringLiteral("[MainWindow] hidden")));
}

void TestDownloaderStartup::secondStartEndsWithMinusOne()
{
    Converter converter;
    QVERIFY(converter.listen());
    m_process = start({QStringLiteral("-m")});
    QVERIFY(converter.accept());
    converter.next();
    auto second = start({});
    QVERIFY(second->waitForFinished(60000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 255); // -1 as seen by the parent
    // The first copy is asked to come to the front.
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QStringLiteral("[MainWindow] shown")), 30000);
    QVERIFY(!converter.server.hasPendingConnections());
}

// Every start posts the product version event and counts the user (the first start also as a new
// one) at the deployment's collect endpoint, under the client id the downloader keeps in its settings (made
// on the first start, kept by the next) and the deployment's measurement id; the secret goes only to the
// endpoint, never to a log.
void TestDownloaderStartup::usageEventsReachTheCollectEndpoint()
{
    // The product version event: the program's version with "_" for ".".
    const QRegularExpression productEvent(QStringLiteral("^product_version_[0-9]+(_[0-9]+)*$"));
    // The events that reached the endpoint: name, client id, measurement id and secret of each.
    struct Event
    {
        QString name, clientId, measurementId, secret;
    };
    const auto events = [this] {
        QList<Event> found;
        for (const FakeHttpServer::Request& request : m_services->requests()) {
            if (request.method != "POST" || request.path != "/mp/collect")
                continue;
            const QUrlQuery query(QString::fromLatin1(request.query));
            const QJsonObject payload = QJsonDocument::fromJson(request.body).object();
            for (const QJsonValue& event : payload.value(QStringLiteral("events")).toArray())
                found.append({event.toObject().value(QStringLiteral("name")).toString(),
                    payload.value(QStringLiteral("client_id")).toString(),
                    query.queryItemValue(QStringLiteral("measurement_id")),
                    query.queryItemValue(QStringLiteral("api_secret"))});
        }
        return found;
    };
    const auto productEventPost = [&] {
        for (const Event& event : events()) {
            if (productEvent.match(event.name).hasMatch())
                return event;
        }
        return Event();
    };
    QStringList clientIds;
    for (int run = 0; run < 2; ++run) {
        m_services->clearRequests();
        Converter converter;
        QVERIFY(converter.listen());
        m_process = start({QStringLiteral("-m")});
        QVERIFY(converter.accept());
        converter.next();
        QTRY_VERIFY_WITH_TIMEOUT(!productEventPost().name.isEmpty(), 60000);
        const Event posted = productEventPost();
        // Every start counts the user; only the first one counts a new user.
        const auto namesPosted = [&] {
            QStringList names;
            for (const Event& event : events())
                names.append(event.name);
            return names;
        };
        QTRY_VERIFY_WITH_TIMEOUT(namesPosted().contains(QStringLiteral("total_user")), 30000);
        QCOMPARE(namesPosted().count(QStringLiteral("total_user")), 1);
        QCOMPARE(namesPosted().count(QStringLiteral("new_user")), run == 0 ? 1 : 0);
        for (const QString& name : namesPosted())
            QCOMPARE(name, name.trimmed());
        QCOMPARE(posted.measurementId, QStringLiteral("G-DLTEST"));
        QCOMPARE(posted.secret, QStringLiteral("dl-secret-1234"));
        // Every event of the run goes under the same identity.
        for (const Event& event : events()) {
            QCOMPARE(event.clientId, posted.clientId);
            QCOMPARE(event.measurementId, posted.measurementId);
        }
        converter.send({{QStringLiteral("type"), QStringLiteral("close")}});
        QVERIFY(m_process->waitForFinished(60000));

        QCOMPARE(posted.clientId, storedConfigValue(QStringLiteral("ga_client_id")));
        // Qt's own settings (the file chooser's recent folders) are made private before Qt writes them.
        QCOMPARE(fileMode(m_env->home() + QStringLiteral("/.config/QtProject.conf")), 0600);
        QCOMPARE(fileMode(m_env->home() + QStringLiteral("/.config")), 0700);
        QVERIFY2(!QUuid::fromString(posted.clientId).isNull() && posted.clientId.startsWith(QLatin1Char('{')),
            qPrintable(posted.clientId));
        clientIds << posted.clientId;
        // Neither the program's output nor its log files carry the secret.
        QVERIFY(!log().contains(QLatin1String("dl-secret-1234")));
        const QDir logs(m_env->downloaderDataDir() + QStringLiteral("/log"));
        const QStringList logFiles = logs.entryList({QStringLiteral("*.log")}, QDir::Files);
        QVERIFY2(!logFiles.isEmpty(), qPrintable(logs.path()));
        for (const QString& name : logFiles) {
            QFile file(logs.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray text = file.readAll();
            QVERIFY(text.contains("[MainWindow]"));
            QVERIFY2(!text.contains("dl-secret-1234"), qPrintable(name));
        }
        m_log.clear();
    }
    // The second start sends under the client id the first one stored.
    QCOMPARE(clientIds.at(1), clientIds.at(0));
}

QString TestDownloaderStartup::storedConfigValue(const QString& key) const
{
    const QString connection = QStringLiteral("inspect");
    QString value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(m_env->downloaderDatabase());
        if (db.open())
            value = ConfigTable::value(db, key);
    }
    QSqlDatabase::removeDatabase(connection);
    return value;
}

void TestDownloaderStartup::aLockedLibraryDatabaseHoldsUpNoWindow()
{
    const QString tooltipCount = QStringLiteral("first_time_show_home_how_to_download_tooltip");
    Converter converter;
    QVERIFY(converter.listen());
    QVERIFY(makeLibraryFile());
    QCOMPARE(storedConfigValue(tooltipCount), QStringLiteral("1"));

    // Another program holds a write transaction on it for as long as the test wants.
    const QString connection = QStringLiteral("holder");
    {
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        holder.setDatabaseName(m_env->downloaderDatabase());
        QVERIFY(holder.open());
        QSqlQuery hold(holder);
        QVERIFY(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));
        QVERIFY(hold.exec(QStringLiteral("INSERT INTO config(param, value) VALUES('held_elsewhere', '1')")));

        Converter shown;
        QVERIFY(shown.listen());
        m_process = start({});
        QTRY_VERIFY_WITH_TIMEOUT(log().contains(QStringLiteral("[MainWindow] shown")), 60000);
        // No write on the way to the window waited the lock out: none failed for it.
        QVERIFY2(!log().contains(QStringLiteral("database is locked")), qPrintable(log()));
        QTRY_VERIFY_WITH_TIMEOUT(
            log().contains(QStringLiteral("[MainWindow] the library waits for its database")), 60000);
        QVERIFY(log().contains(QStringLiteral("[DataManage] library read:")));
        QCOMPARE(storedConfigValue(tooltipCount), QStringLiteral("1"));

        QVERIFY(hold.exec(QStringLiteral("ROLLBACK")));
        QTRY_VERIFY_WITH_TIMEOUT(
            log().contains(QStringLiteral("[MainWindow] the library's database is free again")), 60000);
        // What the start wrote meanwhile is in the file now.
        QCOMPARE(storedConfigValue(tooltipCount), QStringLiteral("2"));
        holder.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

// Started while another program still holds the library, with records the last end kept beside it
// (a finished download, and one under way whose partial file waits in the program's storage): the
// window shows at once, the library is read once they are filed after the lock, and neither file
// is taken for a dead run's leftover.
void TestDownloaderStartup::whatTheLastEndKeptIsFiledOnceALockEnds_data()
{
    // Ended while the lock lasts, it keeps what it still has to file for the start after.
    QTest::addColumn<bool>("endedDuringTheLock");
    QTest::newRow("lock ends while it runs") << false;
    QTest::newRow("ended during the lock") << true;
}

void TestDownloaderStartup::whatTheLastEndKeptIsFiledOnceALockEnds()
{
    QFETCH(bool, endedDuringTheLock);
    Converter converter;
    QVERIFY(converter.listen());
    QVERIFY(makeLibraryFile());
    const QString path = m_env->downloaderDatabase();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)
        + QStringLiteral("/Harlune/");
    const QString partial
        = QStringLiteral("{%1}.mp4").arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
    const QString storage = m_env->downloaderDataDir() + QStringLiteral("/storage/");
    QVERIFY(QDir().mkpath(folder) && QDir().mkpath(storage));
    TestFiles::writeFile(folder + QStringLiteral("finished.mp4"), TestFiles::randomBytes(4096, 1));
    TestFiles::writeFile(storage + partial, TestFiles::randomBytes(4096, 2));
    const auto row = [](int key, int mediaLocation, const QString& relativePath) {
        return QJsonObject { { QStringLiteral("row"),
            QJsonObject { { QStringLiteral("title"), relativePath }, { QStringLiteral("format"), "mp4" },
                { QStringLiteral("sourceUrl"), QStringLiteral("https://a.example/%1").arg(key) },
                { QStringLiteral("medialocation"), mediaLocation }, { QStringLiteral("locationId"), 1 },
                { QStringLiteral("relativepath"), relativePath }, { QStringLiteral("state"), 3 },
                { QStringLiteral("filesize"), 4096 }, { QStringLiteral("insertTime"), key } } } };
    };
    UnsavedWritesFile kept(path, QStringLiteral("HarluneDownload"));
    QVERIFY(kept.append(
        { row(1700000001, 2, QStringLiteral("finished.mp4")), row(1700000002, 2 | 16, partial) }));
    QCOMPARE(kept.path(), path + QStringLiteral(".unsaved"));

    const QString connection = QStringLiteral("holder");
    {
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        holder.setDatabaseName(path);
        QVERIFY(holder.open());
        QSqlQuery hold(holder);
        QVERIFY(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));
        Converter shown;
        QVERIFY(shown.listen());
        m_process = start({});
        QTRY_VERIFY_WITH_TIMEOUT(log().contains(QStringLiteral("[MainWindow] shown")), 60000);
        QVERIFY2(!log().contains(QStringLiteral("cannot be filed")), qPrintable(log()));
        QTRY_VERIFY_WITH_TIMEOUT(
            log().contains(QStringLiteral("[MainWindow] the library waits for its database")), 60000);
        QVERIFY(!log().contains(QStringLiteral("[DataManage] library read:")));
        QVERIFY(QFile::exists(path + QStringLiteral(".unsaved")));
        std::unique_ptr<Converter> again;
        if (endedDuringTheLock) {
            m_process->terminate();
            QVERIFY(m_process->waitForFinished(30000));
            QCOMPARE(m_process->exitCode(), 0);
            QVERIFY(TestFiles::readFile(path + QStringLiteral(".unsaved")).contains(partial.toUtf8()));
            m_log.clear();
            again = std::make_unique<Converter>();
            QVERIFY(again->listen());
            m_process = start({});
            QTRY_VERIFY_WITH_TIMEOUT(log().contains(QStringLiteral("[MainWindow] shown")), 60000);
        }

        QVERIFY(hold.exec(QStringLiteral("ROLLBACK")));
        QTRY_VERIFY2_WITH_TIMEOUT(
            log().contains(QStringLiteral("[DataManage] library read: 2 records, 2 with their files")),
            qPrintable(log().right(3000)), 60000);
        QVERIFY(log().contains(QStringLiteral("[Database] filed what the last end kept: 2 rows")));
        QVERIFY(!QFile::exists(path + QStringLiteral(".unsaved")));
        holder.close();
    }
    QSqlDatabase::removeDatabase(connection);
    // Leftovers of a dead run are removed as the read arrives, before it is logged.
    QVERIFY(QFile::exists(folder + QStringLiteral("finished.mp4")));
    QVERIFY(QFile::exists(storage + partial));
    m_process->terminate();
    QVERIFY(m_process->waitForFinished(30000));
    QCOMPARE(m_process->exitCode(), 0);
}

// Five records of the program's own file that the window cannot show: their folder an empty mount
// point (an unplugged drive), or the file's header wrong about its free pages while every row
// reads. The window says so, and the records stay.
void TestDownloaderStartup::aLibraryThatShowsNothingSaysWhy_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("told");
    QTest::newRow("an empty mount point") << "mount point"
                                          << "[MainWindow] library folders not there: 1";
    QTest::newRow("a wrong free-list count")
        << "free-list count"
        << "[MainWindow] the library's file was damaged; its readable records were kept";
}

void TestDownloaderStartup::aLibraryThatShowsNothingSaysWhy()
{
    QFETCH(QString, damage);
    QFETCH(QString, told);
    Converter converter;
    QVERIFY(converter.listen());
    QVERIFY(makeLibraryFile());

    QTemporaryDir mountPoint;
    const QString path = m_env->downloaderDatabase();
    const QString rows
        = QStringLiteral("SELECT title, relativepath, insert_time FROM library ORDER BY insert_time");
    const auto readRows = [&rows](const QString& file) {
        QStringList out;
        const QString connection = QStringLiteral("rows");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(file);
            if (db.open()) {
                QSqlQuery query(db);
                query.exec(rows);
                while (query.next())
                    out.append(query.value(0).toString() + QLatin1Char(' ') + query.value(1).toString()
                        + QLatin1Char(' ') + query.value(2).toString());
            }
        }
        QSqlDatabase::removeDatabase(connection);
        return out;
    };
    {
        const QString connection = QStringLiteral("fixture");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.prepare(QStringLiteral("INSERT INTO location(id, path) VALUES(7, ?)")));
            query.addBindValue(QString(mountPoint.path() + QLatin1Char('/')));
            QVERIFY(query.exec());
            for (int i = 0; i < 5; ++i) {
                QVERIFY(query.prepare(QStringLiteral(
                    "INSERT INTO library(title, sourceUrl, format, medialocation, locationId, relativepath, "
                    "state, insert_time) VALUES(?, ?, 'mp4', 2, 7, ?, 1, ?)")));
                query.addBindValue(QStringLiteral("record %1").arg(i));
                query.addBindValue(QStringLiteral("https://a.example/%1").arg(i));
                query.addBindValue(QStringLiteral("video/record%1.mp4").arg(i));
                query.addBindValue(1700000000 + i);
                QVERIFY(query.exec());
            }
            QVERIFY(query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
        }
        QSqlDatabase::removeDatabase(connection);
    }
    const QStringList stored = readRows(path);
    QCOMPARE(stored.size(), 5);
    if (damage == QLatin1String("free-list count")) {
        // Bytes 36..39 of the header: the number of pages on the free list.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(36));
        QCOMPARE(file.write(QByteArray::fromHex("00000007")), qint64(4));
    }

    Converter shown;
    QVERIFY(shown.listen());
    m_process = start({});
    QTRY_VERIFY_WITH_TIMEOUT(
        log().contains(told) && log().contains(QStringLiteral("[DataManage] library read: 5 records")),
        60000);
    QVERIFY(endInOrder(*m_process));
    QCOMPARE(readRows(path), stored);
    const QStringList kept = QFileInfo(path).dir().entryList(
        { QFileInfo(path).fileName() + QStringLiteral(".damaged-*") }, QDir::Files | QDir::Hidden);
    if (damage == QLatin1String("free-list count")) {
        QVERIFY(log().contains(QStringLiteral("[Database] the file was damaged; kept as ")));
        QVERIFY(!kept.isEmpty());
    } else {
        QVERIFY(kept.isEmpty());
    }
}

// Its folder read-only (a read-only mount, which refuses root too), the library's database is read
// but takes no write: the window says so, and what the start wrote meanwhile is held and reaches the
// file once the folder can be written again, while the program runs.
void TestDownloaderStartup::aReadOnlyLibraryDatabaseIsNamedAndWrittenOnceWritable()
{
    if (!m_noMounts.isEmpty())
        QSKIP(qPrintable(QStringLiteral("mounting is not permitted here: ") + m_noMounts));
    const QString tooltipCount = QStringLiteral("first_time_show_home_how_to_download_tooltip");
    Converter converter;
    QVERIFY(converter.listen());
    QVERIFY(makeLibraryFile());
    // SQLite needs the write-ahead log and its index beside the file to read it in a read-only
    // folder: a connection kept open makes them and keeps them there, also past the test's own
    // reads.
    const QString keeperName = QStringLiteral("keeper");
    QSqlDatabase keeper = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), keeperName);
    keeper.setDatabaseName(m_env->downloaderDatabase());
    QVERIFY(keeper.open());
    QVERIFY(QSqlQuery(keeper).exec(QStringLiteral("SELECT count(*) FROM config")));
    const auto closeKeeper = qScopeGuard([&keeper, keeperName] {
        keeper.close();
        keeper = QSqlDatabase();
        QSqlDatabase::removeDatabase(keeperName);
    });
    QCOMPARE(storedConfigValue(tooltipCount), QStringLiteral("1"));

    const QString folder = QFileInfo(m_env->downloaderDatabase()).path();
    const QString why = TestMounts::bindReadOnly(folder);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    const auto unmount = qScopeGuard([folder] { TestMounts::unmount(folder); });
    Converter shown;
    QVERIFY(shown.listen());
    m_process = start({});
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QStringLiteral("[MainWindow] shown")), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(
        log().contains(QStringLiteral("[MainWindow] the library's database cannot be saved; SQLite code 8")),
        60000);
    QCOMPARE(storedConfigValue(tooltipCount), QStringLiteral("1"));

    // While the folder stays read-only nothing is tried again and again: the failed write is
    // logged when it is made, not again at every turn the insert thread takes meanwhile.
    const QString failed = QStringLiteral("writing first_time_show_home_how_to_download_tooltip failed");
    const int failedOnce = log().count(failed);
    QVERIFY(failedOnce > 0);
    QTest::qWait(8000);
    QCOMPARE(log().count(failed), failedOnce);

    // Once the folder takes writes, what the start held goes in while it runs, and the notice closes.
    QVERIFY(TestMounts::makeWritable(folder).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(
        log().contains(QStringLiteral("[MainWindow] the library's database takes writes again")), 60000);
    QTRY_COMPARE_WITH_TIMEOUT(storedConfigValue(tooltipCount), QStringLiteral("2"), 30000);
    m_process->terminate();
    QVERIFY(m_process->waitForFinished(30000));
    QCOMPARE(m_process->exitCode(), 0);
    QVERIFY(!QFile::exists(m_env->downloaderDatabase() + QStringLiteral(".unsaved")));
    QCOMPARE(storedConfigValue(tooltipCount), QStringLiteral("2"));
}

void TestDownloaderStartup::missingResourceFileStopsBeforeAnything()
{
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("HarluneDownload"));
    QVERIFY(placeBuiltFile("HarluneDownload", folder.path()));
    Converter converter;
    QVERIFY(converter.listen());
    m_process = start({QStringLiteral("-m")}, program);
    QVERIFY(m_process->waitForStarted());
    // It waits on its error box: no connection, no configuration request, no instance lock.
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QStringLiteral("Something lost, please reinstall software.")), 60000);
    QVERIFY(!converter.accept(1000));
    QVERIFY(m_services->requests().isEmpty());
    QVERIFY(!QFile::exists(m_env->runtimeDir() + QStringLiteral("/harlune_dl.lock")));
}

// Started from a terminal that is then closed, or piped into a logger that has ended: its log
// lines go nowhere, and it goes on until it is asked to close.
void TestDownloaderStartup::aStandardErrorNoOneReadsDoesNotEndIt()
{
    Converter converter;
    QVERIFY(converter.listen());
    m_process = start({ QStringLiteral("-m"), QStringLiteral("-product=Harlune"), QStringLiteral("-lan=en") },
        QString(), true);
    QVERIFY(m_process);
    QVERIFY2(converter.accept(60000), qPrintable(QStringLiteral("exit %1").arg(m_process->exitCode())));
    QCOMPARE(converter.next(), QJsonObject({ { QStringLiteral("type"), QStringLiteral("connect_suc") } }));
    converter.send({ { QStringLiteral("type"), QStringLiteral("show") } });
    // A line reaches the log file only after it was written to standard error.
    const auto logged = [this](const QString& text) {
        const QDir folder(m_env->downloaderDataDir() + QStringLiteral("/log"));
        for (const QString& name : folder.entryList(QDir::Files)) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8()))
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(logged(QStringLiteral("[MainWindow] shown")), 30000);
    converter.send({ { QStringLiteral("type"), QStringLiteral("close") } });
    QVERIFY(m_process->waitForFinished(30000));
    QVERIFY2(m_process->exitStatus() == QProcess::NormalExit,
        qPrintable(QStringLiteral("ended by signal %1").arg(m_process->exitCode())));
    QCOMPARE(m_process->exitCode(), 0);
    QVERIFY(logged(QStringLiteral("[Startup] event loop ended")));
}

HARLUNE_TEST_GUILESS_MAIN(TestDownloaderStartup)
#include "tst_downloader_startup.moc"
