/*
 * Checks how AppUrl builds addresses from the shared urlJson() document, the deployment settings
 * and the user's language, and how fetchClientConfig replaces that document. A local server plays
 * the configuration service: the client posts to it, deciphers the data field of the reply and
 * takes over the result only if it is usable. initTestCase points the settings at the server once.
 * Qt runs init before each test function and each data row, so changes made to the document, the
 * language or the request list do not reach the next one.
 */
#include "common/core/DeploymentSettings.h"
#include "common/core/JsonText.h"
#include "downloader/app/AppUrl.h"
#include "downloader/app/EditionResources.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/fakes/TestEnvironment.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The settings get all 64 characters, but only the first 32 act as the key. They are used as plain
// bytes and not read as hex digits, which gives the 32 bytes AES-256 needs. The 16 characters of
// the IV fill one AES block in the same way.
const QByteArray kKey = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
const QByteArray kIv = "fedcba9876543210";

// What the configuration service sends: the configuration enciphered by the openssl command line
// with the first 32 characters of the key text as key bytes, and the IV text as IV bytes.
QByteArray serviceReply(const QByteArray& plain, const QByteArray& key = kKey)
{
    QProcess openssl;
    // openssl expects the key and the IV in hex, so the 32 key bytes become 64 digits. With -A the
    // base64 text stays on one line.
    openssl.start(QStringLiteral("openssl"),
        {QStringLiteral("enc"), QStringLiteral("-aes-256-cbc"), QStringLiteral("-K"),
            QString::fromLatin1(key.left(32).toHex()), QStringLiteral("-iv"), QString::fromLatin1(kIv.toHex()),
            QStringLiteral("-base64"), QStringLiteral("-A")});
    openssl.write(plain);
    // openssl reads until its input ends. Without this it would keep waiting for more, and
    // waitForFinished would run into its time limit.
    openssl.closeWriteChannel();
    openssl.waitForFinished();
    return QJsonDocument(QJsonObject{{QStringLiteral("code"), 0},
                             {QStringLiteral("data"), QString::fromLatin1(openssl.readAllStandardOutput())}})
        .toJson();
}

} // namespace

class TestAppUrl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void backendAndPages_data();
    void backendAndPages();
    void languageSegment_data();
    void languageSegment();
    void fetchPostsAndReplaces();
    void replyOutcomes_data();
    void replyOutcomes();
    void silentServiceEndsAtTheLimit();

private:
    void writeSettings(const QUrl& base);

    QTemporaryDir m_dir;
    QString m_language;
    FakeHttpServer m_server;
};

void TestAppUrl::initTestCase()
{
    // The server has to be listening before its address is written into the settings.
    QVERIFY(m_server.listen());
    writeSettings(m_server.baseUrl());
    // The language is read through m_language at each call, so a test switches it by a plain
    // assignment.
    AppUrl::setLanguageSource([this] { return m_language; });
}

void TestAppUrl::writeSettings(const QUrl& base)
{
    const QString path = m_dir.filePath(QStringLiteral("deployment.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject{{QStringLiteral("remoteConfigBaseUrl"), base.toString()},
                                 {QStringLiteral("remoteConfigKey"), QString::fromLatin1(kKey)},
                                 {QStringLiteral("remoteConfigIv"), QString::fromLatin1(kIv)},
                                 {QStringLiteral("downloaderBackend"), QStringLiteral("https://backend.test:8086/")},
                                 {QStringLiteral("sitesPageServer"), QStringLiteral("https://sites.test")}})
                   .toJson());
    file.close();
    // The variable has to name the finished file before the reload, which makes the settings take
    // up the new values.
    qputenv("HARLUNE_DEPLOYMENT_FILE", QFile::encodeName(path));
    DeploymentSettings::reload();
}

void TestAppUrl::init()
{
    m_language.clear();
    // The whole document is assigned, not merged, because backendAndPages adds keys to it and
    // fetchPostsAndReplaces swaps it out.
    urlJson() = QJsonObject{{QStringLiteral("pageServer"), QStringLiteral("https://www.example.test")},
        {QStringLiteral("about"), QStringLiteral("/about")},
        {QStringLiteral("getOnlineSearch"), QStringLiteral("/api/search")},
        {QStringLiteral("oemProductPage"), QStringLiteral("https://oem.test/product")},
        {QStringLiteral("oemProductPage_de"), QStringLiteral("https://oem.test/de/product")}};
    m_server.clearRequests();
}

void TestAppUrl::backendAndPages_data()
{
    QTest::addColumn<QJsonObject>("extra");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("sites");

    QTest::newRow("maker's backend")
        << QJsonObject() << "" << "https://backend.test:8086/api/search" << "https://oem.test/product"
        << "https://sites.test";
    // The language is looked up as a suffix of the key: "de" finds oemProductPage_de. The next row
    // has no oemProductPage_fr and gets the plain oemProductPage.
    QTest::newRow("German page") << QJsonObject() << "de" << "https://backend.test:8086/api/search"
                                 << "https://oem.test/de/product" << "https://sites.test";
    QTest::newRow("French falls back") << QJsonObject() << "fr" << "https://backend.test:8086/api/search"
                                       << "https://oem.test/product" << "https://sites.test";
    // Once the OEM switch is on, the servers from the settings are no longer used, even if the OEM
    // names none. The search address is then the bare path and the sites address is empty.
    QTest::newRow("OEM without its server")
        << QJsonObject{{QStringLiteral("useOemSitePage"), true}} << "" << "/api/search" << "https://oem.test/product"
        << "";
    QTest::newRow("OEM servers") << QJsonObject{{QStringLiteral("useOemSitePage"), true},
        {QStringLiteral("oemApiServer"), QStringLiteral("https://api.oem.test")},
        {QStringLiteral("oemJsServer"), QStringLiteral("https://js.oem.test")}}
                                 << "" << "https://api.oem.test/api/search" << "https://oem.test/product"
                                 << "https://js.oem.test";
}

void TestAppUrl::backendAndPages()
{
    QFETCH(QJsonObject, extra);
    QFETCH(QString, language);
    // The extra keys are added one at a time, so the addresses set by init stay in place beside
    // them.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        urlJson().insert(it.key(), it.value());
    m_language = language;
    AppUrl* url = AppUrl::instance();
    QTEST(url->getOnlineSearch(), "search");
    QTEST(url->oemProductPage(), "product");
    QTEST(url->sitesPageServer(), "sites");
    QCOMPARE(url->pageServer(), QStringLiteral("https://www.example.test"));
    // Absent keys read as empty values.
    QCOMPARE(url->contactUs(), QString());
    QCOMPARE(url->argSite(), 0);
    QVERIFY(!url->showProductTab());
    QVERIFY(url->downloadedAd().isEmpty());
}

void TestAppUrl::languageSegment_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("ui");
    QTest::addColumn<QString>("segment");
    // With nothing stored the interface language is "en", which has no path segment.
    QTest::newRow("nothing stored") << "" << "en" << "";
    QTest::newRow("en") << "en" << "en" << "";
    // Of the two Chinese variants only zh-tw has a segment; zh-cn shares the bare path with
    // English.
    QTest::newRow("zh-cn") << "zh-cn" << "zh-cn" << "";
    QTest::newRow("zh-tw") << "zh-tw" << "zh-tw" << "/zh-tw";
    QTest::newRow("de") << "de" << "de" << "/de";
    // The interface language keeps its case, but the path segment is put in lower case.
    QTest::newRow("upper case") << "PT" << "PT" << "/pt";
}

void TestAppUrl::languageSegment()
{
    QFETCH(QString, stored);
    m_language = stored;
    QTEST(AppUrl::instance()->uiLanguage(), "ui");
    QTEST(AppUrl::instance()->languagePathSegment(), "segment");
}

void TestAppUrl::fetchPostsAndReplaces()
{
    m_language = QStringLiteral("de");
    const QByteArray config = R"({"pageServer":"https://remote.test","argSite":7})";
    // The path ends in the application name in lower case. It is worked out from the running
    // application, because the route has to match the address the client posts to.
    const QByteArray path = "/cliconf/" + QCoreApplication::applicationName().toLower().toUtf8();
    m_server.route("POST", path, {200, serviceReply(config), {}, 0});

    QVERIFY(AppUrl::instance()->fetchClientConfig());
    // This comes before first(), which needs at least one recorded request.
    QCOMPARE(m_server.requests().size(), 1);
    const FakeHttpServer::Request request = m_server.requests().first();
    // This is the version AppInfo reports when no config.json replaces it.
    QCOMPARE(request.headers.value("x-version"), QByteArray("10.8.5"));
    QCOMPARE(request.headers.value("content-type"), QByteArray("application/json"));
    // The body is compared byte for byte, so it depends on the indented layout of QJsonDocument,
    // with four blanks and a final line break.
    QCOMPARE(request.body, QByteArray("{\n    \"lang\": \"de\"\n}\n"));
    // The whole document is replaced: keys the reply lacks are gone.
    QCOMPARE(AppUrl::instance()->pageServer(), QStringLiteral("https://remote.test"));
    QCOMPARE(AppUrl::instance()->argSite(), 7);
    QCOMPARE(AppUrl::instance()->about(), QString());
}

void TestAppUrl::replyOutcomes_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("announced");

    // A 200 reply that brings no cipher text counts as success, although it changes nothing. The
    // same goes for an empty body and for text that is not JSON, so true does not mean that new
    // addresses arrived.
    QTest::newRow("no data") << 200 << QByteArray(R"({"code":0})") << true << true;
    QTest::newRow("empty body") << 200 << QByteArray() << true << true;
    QTest::newRow("not JSON") << 200 << QByteArray("<html>") << true << true;
    // The body would decipher well, so the failure can only come from the status.
    QTest::newRow("server error") << 500 << serviceReply(R"({"pageServer":"x"})") << false << true;
    QTest::newRow("wrong key") << 200 << serviceReply(R"({"pageServer":"x"})", QByteArray(64, 'f')) << false
                               << true;
    // The cipher text is sound and holds valid JSON, but a configuration must be an object.
    QTest::newRow("deciphers to an array") << 200 << serviceReply("[1,2]") << false << true;
    QTest::newRow("damaged cipher text")
        << 200 << QByteArray(R"({"data":"AAAAAAAAAAAAAAAAAAAAAA=="})") << false << true;
    // A good configuration, were it not followed by megabytes of blanks.
    const QByteArray huge = serviceReply(R"({"pageServer":"x"})") + QByteArray(8 * 1024 * 1024, ' ');
    QTest::newRow("far too long") << 200 << huge << false << true;
    // Without an announced length the client can notice the excess only by counting what arrives,
    // while the row above lets it judge by the header.
    QTest::newRow("far too long, no length") << 200 << huge << false << false;
}

void TestAppUrl::replyOutcomes()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, announced);
    const QByteArray path = "/cliconf/" + QCoreApplication::applicationName().toLower().toUtf8();
    FakeHttpServer::Response response { status, body, {}, 0 };
    // Sent in pieces of 65536 bytes, the long body takes more than 128 of them, so it reaches the
    // client bit by bit.
    response.chunkBytes = 64 * 1024;
    if (!announced)
        response.announcedLength = FakeHttpServer::Response::NoLength;
    m_server.route("POST", path, response);
    QTEST(AppUrl::instance()->fetchClientConfig(), "result");
    // Whatever went wrong, the resource file's addresses stay.
    QCOMPARE(AppUrl::instance()->pageServer(), QStringLiteral("https://www.example.test"));
    QCOMPARE(AppUrl::instance()->about(), QStringLiteral("/about"));
}

void TestAppUrl::silentServiceEndsAtTheLimit()
{
    const QByteArray path = "/cliconf/" + QCoreApplication::applicationName().toLower().toUtf8();
    // The delayed reply is valid, so a client that waited the full 30 seconds would return true
    // and take over "late" as its page server.
    m_server.route("POST", path, {200, serviceReply(R"({"pageServer":"late"})"), {}, 30000});
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!AppUrl::instance()->fetchClientConfig());
    // Given up at the limit, long before the late answer (a finer bound fails on a loaded machine).
    QVERIFY2(timer.elapsed() < 30000, qPrintable(QString::number(timer.elapsed())));
    // One request means that the client does not try again after giving up.
    QCOMPARE(m_server.requests().size(), 1);
    QCOMPARE(AppUrl::instance()->pageServer(), QStringLiteral("https://www.example.test"));
}

HARLUNE_TEST_GUILESS_MAIN(TestAppUrl)
#include "tst_appurl.moc"
