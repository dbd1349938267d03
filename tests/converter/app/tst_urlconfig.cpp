/*
 * Runs UrlConfig against a local HTTP server and checks what its getters return after fetch(). The
 * setup writes a deployment file with the server's address, the key and the service bases, then
 * has the settings reload from it. Each test routes a reply first and then fetches, mostly with an
 * encrypted body. Three outcomes are kept apart: a usable reply overrides the keys it carries, an
 * unusable one brings back the defaults, and a failed request leaves the earlier values alone.
 */
#include "common/core/DeploymentSettings.h"
#include "common/core/QAESEncryption.h"
#include "converter/app/UrlConfig.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/fakes/TestEnvironment.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

const QByteArray kPath = "/cliconf/harlune";
// Has 64 characters, of which the first 32 serve as the AES-256 key. They are used as plain bytes
// and not decoded as hex, which would give a different key.
const QByteArray kKeyText = "0123456789abcdef0123456789abcdeffedcba9876543210fedcba9876543210";
// Sixteen characters used as bytes, which is exactly the one AES block that CBC needs as its
// starting value.
const QByteArray kIvText = "a1b2c3d4e5f60718";

// Wraps the Base64 of the encrypted text in a JSON object under "data". The key and padding can be
// replaced so that a test can send a reply the client is unable to decrypt properly; the defaults
// match the deployment file.
QByteArray encryptedBody(
    const QByteArray& plain, const QByteArray& key = kKeyText.left(32), int padding = QAESEncryption::PKCS7)
{
    const QByteArray cipher
        = QAESEncryption::encrypt(QAESEncryption::AES_256, QAESEncryption::CBC, plain, key, kIvText, padding);
    return QJsonDocument(QJsonObject { { QStringLiteral("code"), 0 },
                             { QStringLiteral("data"), QString::fromLatin1(cipher.toBase64()) } })
        .toJson(QJsonDocument::Compact);
}

FakeHttpServer::Response ok(const QByteArray& body, int delayMs = 0)
{
    return FakeHttpServer::Response { 200, body, {}, delayMs };
}

// Lets a data row choose a getter by name. The numeric getters are turned into text so that all
// rows share one QString column. The name must be in the table: for an unknown one value() gives
// an empty std::function, and calling that throws.
QString getter(const UrlConfig& config, const QString& name)
{
    static const QHash<QString, std::function<QString(const UrlConfig&)>> getters {
        { QStringLiteral("downloadPage"), &UrlConfig::downloadPage },
        { QStringLiteral("downloadFileUrl"), &UrlConfig::downloadFileUrl },
        { QStringLiteral("upgradeJson"), &UrlConfig::upgradeJson },
        { QStringLiteral("helpUrl"), &UrlConfig::helpUrl },
        { QStringLiteral("registerUser"), &UrlConfig::registerUser },
        { QStringLiteral("resetPassword"), &UrlConfig::resetPassword },
        { QStringLiteral("checkEmail"), &UrlConfig::checkEmail },
        { QStringLiteral("login"), &UrlConfig::login },
        { QStringLiteral("getUserInfo"), &UrlConfig::getUserInfo },
        { QStringLiteral("forgetPasswordEmail"), &UrlConfig::forgetPasswordEmail },
        { QStringLiteral("setPassword"), &UrlConfig::setPassword },
        { QStringLiteral("productUrl"), &UrlConfig::productUrl },
        { QStringLiteral("emailClientUrl"), &UrlConfig::emailClientUrl },
        { QStringLiteral("argProductName"), &UrlConfig::argProductName },
        { QStringLiteral("argPlatformNameWin"), &UrlConfig::argPlatformNameWin },
        { QStringLiteral("argSite"), [](const UrlConfig& c) { return QString::number(c.argSite()); } },
        { QStringLiteral("argProduct"), [](const UrlConfig& c) { return QString::number(c.argProduct()); } },
        { QStringLiteral("argPlatform"),
            [](const UrlConfig& c) { return QString::number(c.argPlatform()); } },
    };
    return getters.value(name)(config);
}

} // namespace

class TestUrlConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void defaults_data();
    void defaults();
    void encryptedReplyIsDecrypted();
    void plainReplyIsUsed();
    void unusableReplyEmptiesConfiguration_data();
    void unusableReplyEmptiesConfiguration();
    void failedRequestKeepsConfiguration_data();
    void failedRequestKeepsConfiguration();
    void wrongJsonTypes_data();
    void wrongJsonTypes();

private:
    void fetchPlainHelpUrl(UrlConfig& config);

    QTemporaryDir m_dir;
    FakeHttpServer m_server;
};

void TestUrlConfig::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The server starts before the deployment file is written, since the file carries its address.
    QVERIFY(m_server.listen());
    const QString path = m_dir.filePath(QStringLiteral("deployment.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject {
                                 { QStringLiteral("remoteConfigBaseUrl"),
                                     QString(m_server.baseUrl().toString() + QLatin1Char('/')) },
                                 { QStringLiteral("remoteConfigKey"), QString::fromLatin1(kKeyText) },
                                 { QStringLiteral("remoteConfigIv"), QString::fromLatin1(kIvText) },
                                 { QStringLiteral("makerWebSite"), QStringLiteral("https://web.test") },
                                 { QStringLiteral("makerFileService"), QStringLiteral("https://files.test") },
                                 { QStringLiteral("makerDownloadSite"), QStringLiteral("https://dl.test") },
                                 { QStringLiteral("accountService"), QStringLiteral("https://account.test") },
                                 { QStringLiteral("supportEmail"), QStringLiteral("help@mail.test") },
                             })
                   .toJson());
    // Closing flushes the text to disk, which has to happen before reload() reads the file.
    file.close();
    // The variable is set before the reload, so that the settings come from this file when the
    // tests create their UrlConfig objects.
    qputenv("HARLUNE_DEPLOYMENT_FILE", path.toLocal8Bit());
    DeploymentSettings::reload();
}

void TestUrlConfig::init()
{
    // Runs before every test and every data row. The server object lives through all of them, so
    // without this the request counts would include earlier rows.
    m_server.clearRequests();
}

// Puts a value into config that differs from the default, so that a caller can later tell kept
// values (earlier.test) from defaults (web.test). It accounts for one request on the server. A
// failing comparison here leaves only this helper, and the calling test still runs on.
void TestUrlConfig::fetchPlainHelpUrl(UrlConfig& config)
{
    m_server.route("POST", kPath, ok(R"({"helpUrl":"https://earlier.test/help"})"));
    config.fetch();
    QCOMPARE(config.helpUrl(), QStringLiteral("https://earlier.test/help"));
}

void TestUrlConfig::defaults_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    // Each address is a base from the deployment file plus a fixed path, here makerWebSite and
    // "/harlune/download-win/". Qt Test stores plain literals as QString, which fits the columns.
    QTest::newRow("downloadPage") << "downloadPage"
                                  << "https://web.test/harlune/download-win/";
    QTest::newRow("downloadFileUrl") << "downloadFileUrl"
                                     << "https://dl.test/download-software/harlune-win.exe";
    QTest::newRow("upgradeJson") << "upgradeJson"
                                 << "https://files.test/download-software/updates/harlune-win.json";
    QTest::newRow("helpUrl") << "helpUrl"
                             << "https://web.test/help-center-3/";
    QTest::newRow("registerUser") << "registerUser"
                                  << "https://account.test/audiotool/register";
    QTest::newRow("resetPassword") << "resetPassword"
                                   << "https://account.test/audiotool/password/reset";
    QTest::newRow("checkEmail") << "checkEmail"
                                << "https://account.test/audiotool/checkEmail";
    QTest::newRow("login") << "login"
                           << "https://account.test/audiotool/login";
    QTest::newRow("getUserInfo") << "getUserInfo"
                                 << "https://account.test/audiotool/getUserInfo";
    QTest::newRow("forgetPasswordEmail") << "forgetPasswordEmail"
                                         << "https://account.test/audiotool/password/email";
    QTest::newRow("setPassword") << "setPassword"
                                 << "https://account.test/audiotool/setPassword";
    QTest::newRow("productUrl") << "productUrl"
                                << "https://files.test/client-harlune/11.0.0/download2/#/products";
    // Adjacent literals are joined, so "%" at the end of one and "20and" at the start of the next
    // give "%20and".
    QTest::newRow("emailClientUrl")
        << "emailClientUrl"
        << "mailto:help@mail.test?subject=Harlune%20User%20Feedback&body=Please%20describe%20your%20problem%"
           "20and"
           "%20attach%20the%20screenshot%2C%20so%20we%20can%20help%20you%20solve%20the%20problem.";
    QTest::newRow("argSite") << "argSite"
                             << "23";
    QTest::newRow("argProduct") << "argProduct"
                                << "1";
    QTest::newRow("argPlatform") << "argPlatform"
                                 << "1";
    QTest::newRow("argProductName") << "argProductName"
                                    << "harlune";
    QTest::newRow("argPlatformNameWin") << "argPlatformNameWin"
                                        << "win";
}

void TestUrlConfig::defaults()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    UrlConfig config;
    // The first look is before any request, so the defaults must be there without a fetch.
    QCOMPARE(getter(config, name), expected);
    // A reply that carries none of the keys leaves every default in place.
    m_server.route("POST", kPath, ok(encryptedBody(R"({"unrelated":1})")));
    config.fetch();
    QCOMPARE(getter(config, name), expected);
}

void TestUrlConfig::encryptedReplyIsDecrypted()
{
    // Some reply keys are spelt differently from their getters: argPlatformWin feeds argPlatform()
    // and email_client_url feeds emailClientUrl(). The accented letter shows whether the decrypted
    // bytes are read as UTF-8.
    const QByteArray plain
        = R"({"helpUrl":"https://remote.test/help","argSite":7,"productUrl":"",)"
          R"("argPlatformWin":3,"email_client_url":"mailto:x@y.test","argProductName":"Hârlune"})";
    m_server.route("POST", kPath, ok(encryptedBody(plain)));
    UrlConfig config;
    config.fetch();

    QCOMPARE(m_server.requests().size(), 1);
    const FakeHttpServer::Request request = m_server.requests().first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.body, QByteArray());
    QVERIFY(!request.headers.contains("x-version"));

    QCOMPARE(config.helpUrl(), QStringLiteral("https://remote.test/help"));
    QCOMPARE(config.argSite(), 7);
    QCOMPARE(config.argPlatform(), 3);
    // An empty string in the reply counts as a value and replaces the default, unlike a missing
    // key such as login below.
    QCOMPARE(config.productUrl(), QString());
    QCOMPARE(config.emailClientUrl(), QStringLiteral("mailto:x@y.test"));
    QCOMPARE(config.argProductName(), QStringLiteral("Hârlune"));
    QCOMPARE(config.login(), QStringLiteral("https://account.test/audiotool/login"));
}

// A JSON object that holds the keys directly, with no encrypted "data", is taken as the
// configuration itself.
void TestUrlConfig::plainReplyIsUsed()
{
    UrlConfig config;
    fetchPlainHelpUrl(config);
    QCOMPARE(config.argSite(), 23);
}

void TestUrlConfig::unusableReplyEmptiesConfiguration_data()
{
    QTest::addColumn<QByteArray>("body");
    const QByteArray json = R"({"helpUrl":"https://remote.test/help"})";
    // Cutting as many bytes as the last one says would leave valid JSON; only the check of the
    // other padding bytes tells this reply is damaged.
    int count = 16 - json.size() % 16;
    if (count < 2)
        count += 16;
    const QByteArray unevenPadding = json + QByteArray(count - 1, ' ') + char(count);
    // ZERO is passed so that no PKCS7 bytes are put behind the handmade ones, which would make the
    // padding valid again.
    QTest::newRow("padding bytes disagree")
        << encryptedBody(unevenPadding, kKeyText.left(32), QAESEncryption::ZERO);
    // Ten zero bytes fill the last block. PKCS7 allows only 1 to 16 as the last byte, so zero must
    // be refused and not read as "nothing to cut".
    QTest::newRow("padding value zero") << encryptedBody(
        json + QByteArray(16 - json.size() % 16, '\0'), kKeyText.left(32), QAESEncryption::ZERO);
    QTest::newRow("wrong key") << encryptedBody(json, QByteArray(32, 'k'));
    QTest::newRow("decrypted text not json") << encryptedBody("not json at all");
    QTest::newRow("data not base64") << QByteArray(R"({"data":"%%%not base64%%%"})");
    // Valid Base64, but it decodes to 20 bytes: one whole block of 16 and four bytes that make up
    // no block.
    QTest::newRow("cut block") << QByteArray(R"({"data":")") + QByteArray(20, 'c').toBase64() + "\"}";
    QTest::newRow("body not json") << QByteArray("<html>gateway</html>");
    // This is valid JSON, and the key sits in an element of the array; only an object at the top
    // level may be used.
    QTest::newRow("body an array") << QByteArray(R"([{"helpUrl":"x"}])");
}

void TestUrlConfig::unusableReplyEmptiesConfiguration()
{
    QFETCH(QByteArray, body);
    UrlConfig config;
    fetchPlainHelpUrl(config);
    m_server.route("POST", kPath, ok(body));
    config.fetch();
    // The value is neither the one from the bad reply nor the earlier one. A reply that arrived
    // but cannot be used drops what was fetched before and leaves the built-in default.
    QCOMPARE(config.helpUrl(), QStringLiteral("https://web.test/help-center-3/"));
}

void TestUrlConfig::failedRequestKeepsConfiguration_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<int>("padding");
    QTest::addColumn<bool>("announced");
    QTest::newRow("server error") << 500 << 0 << 0 << true;
    QTest::newRow("not found") << 404 << 0 << 0 << true;
    // Status and body are good here, and only the delay, 1.5 seconds past the client's own limit,
    // makes the request fail.
    QTest::newRow("beyond the time limit") << 200 << UrlConfig::FetchTimeoutMs + 1500 << 0 << true;
    // A good configuration, were it not followed by megabytes of blanks.
    QTest::newRow("far too long") << 200 << 0 << 8 * 1024 * 1024 << true;
    // With no length announced the client cannot refuse the reply up front and has to notice the
    // size while the data comes in.
    QTest::newRow("far too long, no length") << 200 << 0 << 8 * 1024 * 1024 << false;
}

void TestUrlConfig::failedRequestKeepsConfiguration()
{
    QFETCH(int, status);
    QFETCH(int, delayMs);
    QFETCH(int, padding);
    QFETCH(bool, announced);
    UrlConfig config;
    fetchPlainHelpUrl(config);
    // Without its padding the body is a usable configuration in every row, so a reply accepted by
    // mistake would show up as late.test.
    FakeHttpServer::Response response { status,
        encryptedBody(R"({"helpUrl":"https://late.test"})") + QByteArray(padding, ' '), {}, delayMs };
    response.chunkBytes = 64 * 1024;
    if (!announced)
        response.announcedLength = FakeHttpServer::Response::NoLength;
    m_server.route("POST", kPath, response);
    config.fetch();
    // One request comes from fetchPlainHelpUrl() and one from the fetch above. This shows that the
    // second really reached the server and was not repeated.
    QCOMPARE(m_server.requests().size(), 2);
    // Unlike after an unusable reply, the earlier value stays and the default does not come back.
    QCOMPARE(config.helpUrl(), QStringLiteral("https://earlier.test/help"));
}

void TestUrlConfig::wrongJsonTypes_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    // Text is not converted to a number, even where it would parse as one, so the default 23
    // stays.
    QTest::newRow("argSite as text") << QByteArray(R"({"argSite":"7"})") << "argSite"
                                     << "23";
    // A fraction is neither rounded nor cut to 7; the whole value is ignored.
    QTest::newRow("argSite fractional") << QByteArray(R"({"argSite":7.5})") << "argSite"
                                        << "23";
    // 1e12 is a whole number but far above 2147483647, the largest 32-bit int, so it is dropped
    // and not wrapped around.
    QTest::newRow("argProduct too large") << QByteArray(R"({"argProduct":1e12})") << "argProduct"
                                          << "1";
    // Only type and range are checked, so a negative whole number is taken as it is.
    QTest::newRow("argProduct negative") << QByteArray(R"({"argProduct":-4})") << "argProduct"
                                         << "-4";
    QTest::newRow("helpUrl as number") << QByteArray(R"({"helpUrl":5})") << "helpUrl"
                                       << "https://web.test/help-center-3/";
    QTest::newRow("login as null") << QByteArray(R"({"login":null})") << "login"
                                   << "https://account.test/audiotool/login";
    QTest::newRow("productUrl empty") << QByteArray(R"({"productUrl":""})") << "productUrl"
                                      << "";
    // Goes with the row above: an empty productUrl is used, while an absent one leaves the default
    // even though the reply carries another key.
    QTest::newRow("productUrl missing") << QByteArray(R"({"helpUrl":""})") << "productUrl"
                                        << "https://files.test/client-harlune/11.0.0/download2/#/products";
}

void TestUrlConfig::wrongJsonTypes()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    m_server.route("POST", kPath, ok(encryptedBody(json)));
    // A fresh object for each row, so a rejected value can only show the default and not something
    // from an earlier row.
    UrlConfig config;
    config.fetch();
    QCOMPARE(getter(config, name), expected);
}

HARLUNE_TEST_GUILESS_MAIN(TestUrlConfig)
#include "tst_urlconfig.moc"
