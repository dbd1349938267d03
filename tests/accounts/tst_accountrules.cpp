/*
 * Feeds tables of inputs to the account code that works without windows, and runs two tests
 * against a local HTTP server. The _data functions fill named columns and the test of the same
 * name runs once per row. initTestCase() first writes a deployment file, so the client key found
 * in request bodies is a known one. AccountServiceConfig is a single shared object that keeps its
 * values from test to test, so a test that depends on its fields loads its own configuration
 * first.
 */
#include "accounts/core/AccountBodies.h"
#include "accounts/core/AccountNetwork.h"
#include "accounts/core/AccountReply.h"
#include "accounts/core/AccountServiceConfig.h"
#include "accounts/core/CredentialRules.h"
#include "common/core/DeploymentSettings.h"
#include "common/core/QReplyTimeout.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/fakes/TestEnvironment.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// What every account request and reply goes through: the reply reader, the local checks, the
// request bodies, the service configuration with its address policy, and the request limit.
class TestAccountRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void replyShapes_data();
    void replyShapes();
    void emailAddresses_data();
    void emailAddresses();
    void passwordLengths_data();
    void passwordLengths();
    void bodiesCarryValuesExactly();
    void serviceNumbers_data();
    void serviceNumbers();
    void serviceAddressPolicy_data();
    void serviceAddressPolicy();
    void styleReplacesAllFields();
    void requestLimitAbortsSlowReplies();
    void refusedAddressIsNeverContacted();

private:
    // A member and not a local of initTestCase(), because the directory is deleted with this
    // object and the environment variable points into it during the whole run.
    QTemporaryDir m_dir;
};

void TestAccountRules::initTestCase()
{
    const QString path = m_dir.filePath(QStringLiteral("deployment.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{\"accountClientKey\": \"K3yFromTheDeploymentFile000000000\"}");
    // Closing writes out the buffered text, which must be on disk before reload() reads the file.
    file.close();
    // The variable has to be set before reload(), which otherwise would not look at this file.
    qputenv("HARLUNE_DEPLOYMENT_FILE", QFile::encodeName(path));
    DeploymentSettings::reload();
}

// Covers both forms of "code": an object whose "error" is "00000", and a plain number 200. Other
// values are a refusal by the service, while an unusable answer is a transport failure.
void TestAccountRules::replyShapes_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("token");

    // The outcomes travel as int, which a test column can hold without registering the enum as a
    // metatype.
    const int transport = int(AccountReply::Outcome::TransportFailure);
    const int refused = int(AccountReply::Outcome::Refused);
    const int success = int(AccountReply::Outcome::Success);
    QTest::newRow("code object success")
        << 200 << "{\"code\":{\"error\":\"00000\",\"msg\":\"ok\"},\"data\":{\"token\":\"t1\"}}" << success
        << "ok"
        << "t1";
    QTest::newRow("code object refused")
        << 200 << "{\"code\":{\"error\":\"10001\",\"msg\":\"Wrong password.\"},\"data\":{}}" << refused
        << "Wrong password."
        << "";
    QTest::newRow("code number success")
        << 200 << "{\"code\":200,\"msg\":\"ok\",\"data\":{\"token\":\"t2\"}}" << success << "ok"
        << "t2";
    QTest::newRow("code number refused")
        << 200 << "{\"code\":401,\"msg\":\"No such user.\",\"data\":{}}" << refused << "No such user."
        << "";
    // The text "200" is not taken for the number 200. The message is still read, so the user can
    // be told why.
    QTest::newRow("code as text is no success")
        << 200 << "{\"code\":\"200\",\"msg\":\"odd\"}" << refused << "odd"
        << "";
    // Without a code the reply is refused, yet its data stays readable.
    QTest::newRow("missing code") << 200 << "{\"data\":{\"token\":\"t3\"}}" << refused << ""
                                  << "t3";
    // A status of 200 alone proves nothing: a page put in by a proxy is no answer from the
    // service.
    QTest::newRow("not json") << 200 << "<html>proxy</html>" << transport << ""
                              << "";
    // Valid JSON, but the reply must be an object.
    QTest::newRow("json array") << 200 << "[1,2]" << transport << ""
                                << "";
    // Status 0 stands for a request that got no HTTP answer; AccountNetwork::statusOf() gives it
    // for an aborted one.
    QTest::newRow("no answer") << 0 << "" << transport << ""
                               << "";
    QTest::newRow("server error") << 503 << "" << transport << ""
                                  << "";
    // 429 is grouped with 503 as a transport failure, unlike the other 4xx rows below, which are
    // refusals.
    QTest::newRow("rate limited") << 429 << "" << transport << ""
                                  << "";
    QTest::newRow("not found keeps the message") << 404 << "{\"msg\":\"gone\"}" << refused << "gone"
                                                 << "";
    // The empty body is no JSON either, but here the status decides, so this is not a transport
    // failure.
    QTest::newRow("unauthorised") << 401 << "" << refused << ""
                                  << "";
    // The text after the NUL would make the whole body invalid JSON. Success with token "t4" shows
    // that reading stops at the NUL.
    QString withNul = QStringLiteral("{\"code\":200,\"data\":{\"token\":\"t4\"}}");
    withNul.append(QChar(0));
    withNul.append(QStringLiteral("junk"));
    QTest::newRow("body ends at NUL") << 200 << withNul << success << ""
                                      << "t4";
}

void TestAccountRules::replyShapes()
{
    QFETCH(int, status);
    QFETCH(QString, body);
    QFETCH(int, outcome);
    QFETCH(QString, message);
    QFETCH(QString, token);
    const AccountReply reply = AccountReply::parse(status, body);
    QCOMPARE(int(reply.outcome()), outcome);
    QCOMPARE(reply.message(), message);
    // A token that is absent reads as empty text, which is what the rows without one expect.
    QCOMPARE(reply.data().value(QStringLiteral("token")).toString(), token);
}

// Valid rows cover signs allowed before the at sign, including non-ASCII letters; the others break
// one rule each.
void TestAccountRules::emailAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("valid");
    QTest::newRow("dot in the local part") << "john.doe@x.com" << true;
    QTest::newRow("plus and hyphen") << "ann+news-1@mail.example.org" << true;
    QTest::newRow("underscore") << "a_b@x.co" << true;
    QTest::newRow("ideographs") << QStringLiteral("用户@example.cn") << true;
    QTest::newRow("no at sign") << "john.doe.x.com" << false;
    QTest::newRow("no dot in the domain") << "john@localhost" << false;
    // Blanks at either end are refused and not trimmed, so a caller that wants to accept them has
    // to trim first.
    QTest::newRow("leading blank") << " john@x.com" << false;
    QTest::newRow("trailing blank") << "john@x.com " << false;
    QTest::newRow("two at signs") << "a@b@c.com" << false;
    // Two dots in a row leave an empty part in the domain, although the domain does contain a dot.
    QTest::newRow("empty label") << "a@b..com" << false;
    QTest::newRow("empty") << "" << false;
}

void TestAccountRules::emailAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, valid);
    QCOMPARE(CredentialRules::isEmailValid(address), valid);
}

// The limits are inclusive: 6 and 18 pass, 5 and 19 fail. An empty field gets a message of its own
// instead of the length one.
void TestAccountRules::passwordLengths_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString tooShortOrLong = QStringLiteral("Password must be 6-18 characters.");
    QTest::newRow("empty") << ""
                           << "Please enter your password.";
    QTest::newRow("5") << "12345" << tooShortOrLong;
    QTest::newRow("6") << "123456"
                       << "";
    QTest::newRow("18") << QString(18, QLatin1Char('x')) << "";
    QTest::newRow("19") << QString(19, QLatin1Char('x')) << tooShortOrLong;
    // Blanks count as characters, so a password is judged exactly as it will be sent.
    QTest::newRow("six blanks count as typed") << "      "
                                               << "";
}

void TestAccountRules::passwordLengths()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    // An empty message means that the password is accepted.
    QCOMPARE(CredentialRules::passwordMessage(typed), message);
}

void TestAccountRules::bodiesCarryValuesExactly()
{
    // The bodies take site, product and platform from the shared configuration, so it must be
    // loaded before they are built.
    AccountServiceConfig::instance().setServiceConfig(
        QStringLiteral("{\"api_arg_site\": 7, \"api_arg_product\": 11, \"api_arg_platform\": 3}"));
    // Blanks at both ends, a quote, a backslash and a non-ASCII letter: the characters lost or
    // broken by trimming, by pasting text into JSON or by a wrong encoding.
    const QString password = QStringLiteral("  pa\"ss\\ wörd  ");

    // The body is parsed again instead of compared as text, so field order and the style of
    // escaping do not matter.
    const QJsonObject login
        = QJsonDocument::fromJson(AccountBodies::login(QStringLiteral("a@x.com"), password).toUtf8())
              .object();
    QCOMPARE(login.value(QStringLiteral("email")).toString(), QStringLiteral("a@x.com"));
    QCOMPARE(login.value(QStringLiteral("password")).toString(), password);
    // QJsonValue holds numbers as double, so this tells a bare 7 from the text "7".
    QVERIFY(login.value(QStringLiteral("site")).isDouble());
    QCOMPARE(login.value(QStringLiteral("site")).toInt(), 7);
    QCOMPARE(login.value(QStringLiteral("product")).toInt(), 11);
    QCOMPARE(login.value(QStringLiteral("platform")).toInt(), 3);
    // Comes from the file written in initTestCase(), not from the service configuration.
    QCOMPARE(login.value(QStringLiteral("encryption_key")).toString(),
        QStringLiteral("K3yFromTheDeploymentFile000000000"));

    const QJsonObject change = QJsonDocument::fromJson(
        AccountBodies::changePassword(QStringLiteral("a@x.com"), password, QStringLiteral("new\"one\n"))
            .toUtf8())
                                   .object();
    QCOMPARE(change.value(QStringLiteral("password")).toString(), password);
    QCOMPARE(change.value(QStringLiteral("new_password")).toString(), QStringLiteral("new\"one\n"));
    // Pins the number of fields, so one added to this body is noticed even though only two are
    // read here.
    QCOMPARE(change.size(), 4);

    const QJsonObject reg = QJsonDocument::fromJson(
        AccountBodies::registerUser(QStringLiteral("a@x.com"), QStringLiteral("O\"Neil"), password).toUtf8())
                                .object();
    QCOMPARE(reg.value(QStringLiteral("username")).toString(), QStringLiteral("O\"Neil"));
    QCOMPARE(reg.value(QStringLiteral("lastname")).toString(), QString());
    QCOMPARE(reg.value(QStringLiteral("password")).toString(), password);

    const QJsonObject check = QJsonDocument::fromJson(
        AccountBodies::checkEmail(QStringLiteral("a@x.com"), QStringLiteral("store")).toUtf8())
                                  .object();
    QCOMPARE(check.value(QStringLiteral("action")).toString(), QStringLiteral("store"));
    QCOMPARE(check.value(QStringLiteral("site")).toInt(), 7);
}

void TestAccountRules::serviceNumbers_data()
{
    // Raw JSON for the value, not the value itself: 2 is a number, while "2" with its quotes is
    // text.
    QTest::addColumn<QString>("site");
    QTest::addColumn<int>("expected");
    QTest::newRow("whole number") << "2" << 2;
    // A fraction is dropped to 0, not rounded or cut to 2.
    QTest::newRow("fraction") << "2.5" << 0;
    QTest::newRow("number as text") << "\"2\"" << 0;
    // An empty cell makes the test leave the field out altogether.
    QTest::newRow("missing") << "" << 0;
}

void TestAccountRules::serviceNumbers()
{
    QFETCH(QString, site);
    QFETCH(int, expected);
    AccountServiceConfig& config = AccountServiceConfig::instance();
    // Loads 9 and an address first, so that a 0 or an empty address afterwards can only be the
    // work of the second call.
    config.setServiceConfig(
        QStringLiteral("{\"api_arg_site\": 9, \"token_user_info_url\": \"https://a.example/info\"}"));
    QCOMPARE(config.token_user_info_url, QStringLiteral("https://a.example/info"));
    const QString text
        = site.isEmpty() ? QStringLiteral("{}") : QStringLiteral("{\"api_arg_site\": %1}").arg(site);
    config.setServiceConfig(text);
    QCOMPARE(config.api_arg_site, expected);
    // Every call replaces all fields: an address left out is gone.
    QCOMPARE(config.token_user_info_url, QString());
}

// https is accepted for any named host, plain http only for this machine. Being local does not
// help another scheme, as the ftp row shows.
void TestAccountRules::serviceAddressPolicy_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("kept");
    QTest::newRow("https") << "https://api.harlune.com/account/login" << true;
    QTest::newRow("http to this machine") << "http://127.0.0.1:8080/login" << true;
    QTest::newRow("http to localhost") << "http://localhost/login" << true;
    QTest::newRow("http to loopback v6") << "http://[::1]:81/login" << true;
    QTest::newRow("plain http elsewhere") << "http://api.harlune.com/login" << false;
    QTest::newRow("ftp") << "ftp://127.0.0.1/login" << false;
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    // Three slashes leave the host empty, so https alone is not enough.
    QTest::newRow("no host") << "https:///login" << false;
}

void TestAccountRules::serviceAddressPolicy()
{
    QFETCH(QString, url);
    QFETCH(bool, kept);
    AccountServiceConfig& config = AccountServiceConfig::instance();
    // arg() replaces both places marked %1, so two different fields are tested with the same
    // address.
    config.setServiceConfig(QStringLiteral("{\"login_url\": \"%1\", \"register_url\": \"%1\"}").arg(url));
    // A refused address is stored as empty text, so later code finds no address rather than a
    // forbidden one.
    QCOMPARE(config.login_url, kept ? url : QString());
    QCOMPARE(config.register_url, kept ? url : QString());
    QCOMPARE(AccountServiceConfig::isAllowedServiceUrl(QUrl(url)), kept);
}

void TestAccountRules::styleReplacesAllFields()
{
    AccountServiceConfig& config = AccountServiceConfig::instance();
    QStringList told;
    // The listener receives the normal and the hover colour on each setStyle() call, which the
    // list told strings together.
    AccountServiceConfig::setStyleListener(
        [&told](const QString& normal, const QString& hover) { told << normal << hover; });
    config.setStyle(QStringLiteral("{\"normal_color\": \"#7419e3\", \"hover_color\": \"rgba(116, 25, 227, "
                                   "0.8)\", \"checkbox\": \":/image/c.png\"}"));
    QCOMPARE(config.normal_color, QStringLiteral("#7419e3"));
    QCOMPARE(config.checkbox, QStringLiteral(":/image/c.png"));
    // Text that cannot be parsed clears the style; the former colours are not kept.
    config.setStyle(QStringLiteral("not json"));
    QCOMPARE(config.normal_color, QString());
    QCOMPARE(config.hover_color, QString());
    QCOMPARE(config.checkbox, QString());
    // Two calls with two colours each give four entries, the last two empty because of the
    // unreadable style.
    QCOMPARE(told,
        (QStringList {
            QStringLiteral("#7419e3"), QStringLiteral("rgba(116, 25, 227, 0.8)"), QString(), QString() }));
    // The listener refers to the local list told, so it must be removed before this function
    // returns.
    AccountServiceConfig::setStyleListener({});
}

void TestAccountRules::requestLimitAbortsSlowReplies()
{
    FakeHttpServer server;
    QVERIFY(server.listen());
    FakeHttpServer::Response slow;
    slow.body = "late";
    // The server answers after 3000 ms, the guard acts after 200 ms and the wait below ends at
    // 2500 ms. A finish within the wait therefore comes from the guard, not from the late answer.
    slow.delayMs = 3000;
    server.route("GET", "/slow", slow);
    server.route("GET", "/fast", FakeHttpServer::Response { 200, "quick", {}, 0 });

    QNetworkAccessManager manager;
    QNetworkReply* limited
        = manager.get(QNetworkRequest(QUrl(server.baseUrl().toString() + QStringLiteral("/slow"))));
    auto* guard = new QReplyTimeout(limited, 200);
    // Both spies are connected before the event loop turns, so neither signal can be missed.
    QSignalSpy timedOut(guard, &QReplyTimeout::timeout);
    QSignalSpy finished(limited, &QNetworkReply::finished);
    QVERIFY(finished.wait(2500));
    QCOMPARE(timedOut.count(), 1);
    // This is the error that QNetworkReply reports after abort().
    QCOMPARE(limited->error(), QNetworkReply::OperationCanceledError);
    // No status line arrived, so the status is 0, which AccountReply::parse() treats as a
    // transport failure.
    QCOMPARE(AccountNetwork::statusOf(limited), 0);
    delete limited;

    // The route exists for GET only, so the 200 below also shows which method this call used.
    QNetworkReply* quick = AccountNetwork::send(
        &manager, server.baseUrl().toString() + QStringLiteral("/fast"), QString(), false);
    // send() attaches a limit by itself. The guard is a child of the reply and is deleted along
    // with it.
    QVERIFY(quick->findChild<QReplyTimeout*>());
    QSignalSpy quickFinished(quick, &QNetworkReply::finished);
    QVERIFY(quickFinished.wait(2000));
    QCOMPARE(AccountNetwork::statusOf(quick), 200);
    QCOMPARE(AccountNetwork::bodyOf(quick), QStringLiteral("quick"));
    delete quick;
}

void TestAccountRules::refusedAddressIsNeverContacted()
{
    FakeHttpServer server;
    QVERIFY(server.listen());
    QNetworkAccessManager manager;
    // Points at the port of the running server, so that any attempt to connect would have
    // somewhere to arrive.
    const QString refused = QStringLiteral("ftp://127.0.0.1:%1/login").arg(server.port());
    QSignalSpy managerFinished(&manager, &QNetworkAccessManager::finished);
    // Has to be set before send(). The test fails if the warning does not come, and the expected
    // text names only the path, not the full address.
    QTest::ignoreMessage(QtWarningMsg, "[Account] refused to contact a service address that is neither https nor loopback: /login");
    QNetworkReply* reply = AccountNetwork::send(&manager, refused, QStringLiteral("{}"), true);
    // The spy is connected after send() has returned, so the refusal has to be reported later from
    // the event loop, as a real reply would be.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(2000));
    // Code that listens to the manager instead of the reply is told as well, and once only.
    QCOMPARE(managerFinished.size(), 1);
    // A refusal, not a failure in transport: nobody sends it again.
    QCOMPARE(AccountNetwork::statusOf(reply), AccountNetwork::RefusedAddressStatus);
    QVERIFY(AccountReply::parse(AccountNetwork::statusOf(reply), AccountNetwork::bodyOf(reply)).isRefused());
    // Leaves time for a stray connection to reach the server before its requests are counted.
    QTest::qWait(100);
    QCOMPARE(server.requests().size(), 0);
    delete reply;
}

// No widgets are created here, but replies and signal waits still need the event loop of a core
// application.
HARLUNE_TEST_GUILESS_MAIN(TestAccountRules)
#include "tst_accountrules.moc"
