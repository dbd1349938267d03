/*
 * Runs User objects against a service on the loopback interface and checks three things: the
 * signals they send, the requests the service records and what is left in Config and Database.
 * init gives each test an emptied store, a new service and a new client. Config and Database
 * outlive a User, so a second User called "next" plays a later program start and finds what the
 * first one stored. Spies are created before the call whose signals they count. Checks that
 * nothing more happens wait a fixed time and then compare again.
 */
#include "accounts/User.h"
#include "accounts/core/AccountServiceConfig.h"
#include "accounts/core/Config.h"
#include "accounts/core/Database.h"
#include "common/core/JsonText.h"
#include "tests/fakes/FakeAccountService.h"
#include "tests/fakes/TestEnvironment.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include <memory>

// The account client against a loopback account service: the shared request function, password
// sign-in, start-up renewal and verification, retries, refused tokens and sign-out.
class TestAccountClient : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void requestsReportTheirOwnReply_data();
    void requestsReportTheirOwnReply();
    void requestsCarryIdsHeadersAndMethod();
    void signIn_data();
    void signIn();
    void wrongPasswordIsNotRetried();
    void serviceDownRetriesEachAttempt();
    void startUpRenewsTheStoredToken();
    void startUpWithoutRememberedPasswordUsesTheCache();
    void firstStartAnnouncesSignedOut();
    void refusedTokenSignsOut();
    void unreachableVerificationKeepsTheCachedSignIn();
    void unverifiedSignInLeavesNoToken();
    void replyAfterSignOutIsDropped();
    void passwordNoticeHoldsTheStartUp();
    void signOutForgetsTheSession();

private:
    // Signs in through the client and waits for the signed-in announcement.
    bool signIn(User& user, const QString& email, const QString& password);
    static bool signedInAnnounced(const QSignalSpy& updates);

    std::unique_ptr<FakeAccountService> m_service;
    std::unique_ptr<User> m_user;
    Config* m_config = nullptr;
};

void TestAccountClient::init()
{
    // The store is a singleton that outlasts each test, so rows of the previous test would
    // otherwise act as a remembered sign-in.
    Database::instance()->exec(QStringLiteral("DELETE FROM config"));
    Database::instance()->exec(QStringLiteral("DELETE FROM login_emails"));
    m_config = Config::instance();
    m_service = std::make_unique<FakeAccountService>();
    QVERIFY(m_service->start());
    // The password has spaces at both ends, a quote and a backslash, so trimming or faulty JSON
    // escaping anywhere on the way makes the sign-in fail.
    m_service->addAccount(QStringLiteral("ada@example.com"), QStringLiteral("  s3cr\"et \\ "));
    // The address is set before the client is created, so the client never starts with the address
    // of the previous test's service.
    AccountServiceConfig::instance().setServiceConfig(m_service->serviceJson());
    m_user = std::make_unique<User>();
}

void TestAccountClient::cleanup()
{
    // The client goes first so that it does not outlive the service it may still have a request
    // to.
    m_user.reset();
    m_service.reset();
}

bool TestAccountClient::signedInAnnounced(const QSignalSpy& updates)
{
    // The first argument is the sign-in state: 2 is taken as signed in, and the sign-out tests
    // below expect 0. Other updates may come before it, so the whole list is searched.
    for (const QList<QVariant>& update : updates) {
        if (update.at(0).toInt() == 2)
            return true;
    }
    return false;
}

// The spy exists before login is called, so an early announcement is not missed. True needs both
// the announcement within five seconds and isLogin afterwards.
bool TestAccountClient::signIn(User& user, const QString& email, const QString& password)
{
    QSignalSpy updates(&user, &User::sUserInfoUpdate);
    user.login(email, password);
    return QTest::qWaitFor([&] { return signedInAnnounced(updates); }, 5000) && user.isLogin();
}

void TestAccountClient::requestsReportTheirOwnReply_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<int>("reported");
    QTest::addColumn<QString>("text");
    // The reported status is not always the one sent: a 201 must be handed on as 200, while error
    // statuses keep their value.
    QTest::newRow("201 reads as 200") << 201 << QByteArray("made") << true << 200 << "made";
    QTest::newRow("404 keeps its status and body")
        << 404 << QByteArray("{\"msg\":\"gone\"}") << true << 404 << "{\"msg\":\"gone\"}";
    QTest::newRow("500") << 500 << QByteArray("down") << true << 500 << "down";
    // With no HTTP reply at all, the client must still answer, with status 0 and an empty text.
    QTest::newRow("nobody listening") << 0 << QByteArray() << false << 0 << "";
}

void TestAccountClient::requestsReportTheirOwnReply()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, reachable);
    QFETCH(int, reported);
    QFETCH(QString, text);
    FakeHttpServer server;
    QVERIFY(server.listen());
    server.route("POST", "/echo", FakeHttpServer::Response { status, body, {}, 0 });
    QString url = server.baseUrl().toString() + QStringLiteral("/echo");
    if (!reachable) {
        // Listening briefly obtains a free port from the system. The server is destroyed at the
        // end of this block, so the port is closed when the request is made.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        url = QStringLiteral("http://127.0.0.1:%1/echo").arg(closed.serverPort());
    }
    QSignalSpy replies(m_user.get(), &User::sPerformRemoteUrl);
    const int id = m_user->performRemoteUrl(url, QStringLiteral("{}"), true);
    QVERIFY(replies.wait(5000));
    // The reply carries the id that performRemoteUrl returned, which is how a caller matches
    // replies to requests.
    QCOMPARE(replies.first().at(0).toInt(), id);
    QCOMPARE(replies.first().at(1).toInt(), reported);
    QCOMPARE(replies.first().at(2).toString(), text);
}

void TestAccountClient::requestsCarryIdsHeadersAndMethod()
{
    FakeHttpServer server;
    QVERIFY(server.listen());
    server.route("GET", "/get", FakeHttpServer::Response { 200, "got", {}, 0 });
    server.route("POST", "/post", FakeHttpServer::Response { 200, "posted", {}, 0 });
    // A second client shows that ids are shared: its id must be higher than the one given by
    // m_user. The spy watches m_user alone, whose single reply must be its own.
    User other;
    QSignalSpy replies(m_user.get(), &User::sPerformRemoteUrl);
    // The third argument selects POST. With false the request goes out as GET, and the given body
    // must not be sent.
    const int first = m_user->performRemoteUrl(server.baseUrl().toString() + QStringLiteral("/get"),
        QStringLiteral("ignored body"), false, { { QStringLiteral("token"), QStringLiteral("abc") } });
    const int second = other.performRemoteUrl(
        server.baseUrl().toString() + QStringLiteral("/post"), QStringLiteral("{\"a\":1}"), true);
    QVERIFY(second > first && first > 0);
    QTRY_COMPARE(replies.count(), 1);
    QCOMPARE(replies.first().at(0).toInt(), first);
    QCOMPARE(replies.first().at(2).toString(), QStringLiteral("got"));

    QTRY_COMPARE(server.requests().size(), 2);
    // The two clients send independently, so the order of arrival is not fixed and the requests
    // are told apart by path.
    const FakeHttpServer::Request get
        = server.requests().at(0).path == "/get" ? server.requests().at(0) : server.requests().at(1);
    const FakeHttpServer::Request post
        = server.requests().at(0).path == "/post" ? server.requests().at(0) : server.requests().at(1);
    QCOMPARE(get.method, QByteArray("GET"));
    QCOMPARE(get.body, QByteArray());
    QCOMPARE(get.headers.value("token"), QByteArray("abc"));
    QCOMPARE(get.headers.value("content-type"), QByteArray("application/json"));
    QCOMPARE(post.body, QByteArray("{\"a\":1}"));
    QVERIFY(!post.headers.contains("token"));
}

void TestAccountClient::signIn_data()
{
    // The shape travels as an int, which QVariant holds without a metatype declaration, and is
    // cast back in the test.
    QTest::addColumn<int>("shape");
    QTest::addColumn<bool>("remember");
    QTest::newRow("code object, remembered") << int(FakeAccountService::Shape::CodeObject) << true;
    QTest::newRow("code object, not remembered") << int(FakeAccountService::Shape::CodeObject) << false;
    QTest::newRow("code number, remembered") << int(FakeAccountService::Shape::CodeNumber) << true;
    QTest::newRow("code number, not remembered") << int(FakeAccountService::Shape::CodeNumber) << false;
}

void TestAccountClient::signIn()
{
    QFETCH(int, shape);
    QFETCH(bool, remember);
    m_service->setShape(FakeAccountService::Shape(shape));
    m_config->setMemberRememberLogin(remember);
    const QString password = QStringLiteral("  s3cr\"et \\ ");
    QSignalSpy verdicts(m_user.get(), &User::sTokenLoginSuccess);
    QVERIFY(signIn(*m_user, QStringLiteral("ada@example.com"), password));

    // The service must receive the password exactly as typed, spaces included.
    QCOMPARE(
        m_service->lastBody(FakeAccountService::loginPath()).value(QStringLiteral("password")).toString(),
        password);
    // One sign-in leads to one user information request, sent with the new token, and to one
    // verdict.
    QCOMPARE(m_service->count(FakeAccountService::userInfoPath()), 1);
    QCOMPARE(verdicts.count(), 1);
    QCOMPARE(verdicts.first().at(0).toBool(), true);
    const QString token = m_service->tokenOf(QStringLiteral("ada@example.com"));
    QCOMPARE(m_user->getUserToken(), token);
    QCOMPARE(m_service->requests(FakeAccountService::userInfoPath()).first().headers.value("token"),
        token.toUtf8());
    QCOMPARE(m_user->getUserMemberName(), QStringLiteral("Ada Lovelace"));
    QCOMPARE(m_user->getUserEmail(), QStringLiteral("ada@example.com"));

    QCOMPARE(m_config->getAccountToken(), token);
    QCOMPARE(m_config->getAccountEmail(), QStringLiteral("ada@example.com"));
    QCOMPARE(m_config->getMemberRememberLoginAccount(), QStringLiteral("ada@example.com"));
    // The account name is kept in either case, but the password is stored only when remembering is
    // on.
    QCOMPARE(m_config->getMemberRememberLoginPwd(), remember ? password : QString());
    const QJsonObject cached = jsonObjectFromString(m_config->getUserInfo());
    QCOMPARE(cached.value(QStringLiteral("token")).toString(), token);
    QCOMPARE(cached.value(QStringLiteral("plan")).toString(), QStringLiteral("pro"));
    // init emptied the list, so the address must be there exactly once.
    QCOMPARE(Database::instance()->getLoginEmails(), QStringList { QStringLiteral("ada@example.com") });
}

void TestAccountClient::wrongPasswordIsNotRetried()
{
    QSignalSpy updates(m_user.get(), &User::sUserInfoUpdate);
    m_user->login(QStringLiteral("ada@example.com"), QStringLiteral("wrong-one"));
    QTRY_COMPARE(m_service->count(FakeAccountService::loginPath()), 1);
    // Gives a retry time to show itself. The count must still be 1, because a refused password is
    // a final answer, unlike a service that is down.
    QTest::qWait(800);
    QCOMPARE(m_service->count(FakeAccountService::loginPath()), 1);
    QVERIFY(!m_user->isLogin());
    QCOMPARE(updates.count(), 0);
    QCOMPARE(m_config->getAccountToken(), QString());
}

void TestAccountClient::serviceDownRetriesEachAttempt()
{
    m_service->setDown(true);
    m_user->login(QStringLiteral("ada@example.com"), QStringLiteral("  s3cr\"et \\ "));
    // Seven requests make up one attempt: the first and six retries. The wait below shows that no
    // eighth follows.
    QTRY_COMPARE_WITH_TIMEOUT(m_service->count(FakeAccountService::loginPath()), 7, 5000);
    QTest::qWait(600);
    QCOMPARE(m_service->count(FakeAccountService::loginPath()), 7);
    QVERIFY(!m_user->isLogin());

    // A new attempt gets its own retries; once the service is back, it signs in.
    m_user->login(QStringLiteral("ada@example.com"), QStringLiteral("  s3cr\"et \\ "));
    // Ten means 7 from the first attempt and 3 from the second, so the service comes back while
    // the second still has 4 requests left. The upper limit of 14 is two full attempts.
    QTRY_COMPARE_WITH_TIMEOUT(m_service->count(FakeAccountService::loginPath()), 10, 5000);
    m_service->setDown(false);
    QTRY_VERIFY_WITH_TIMEOUT(m_user->isLogin(), 5000);
    QVERIFY(m_service->count(FakeAccountService::loginPath()) <= 14);
}

void TestAccountClient::startUpRenewsTheStoredToken()
{
    m_config->setMemberRememberLogin(true);
    QVERIFY(signIn(*m_user, QStringLiteral("ada@example.com"), QStringLiteral("  s3cr\"et \\ ")));
    const QString earlier = m_config->getAccountToken();
    // Clears the record so that the counts below belong to the next start alone.
    m_service->http().clearRequests();

    // The next start of the program.
    User next;
    QSignalSpy updates(&next, &User::sUserInfoUpdate);
    next.tryLogin();
    // Compared without waiting: the renewal request must have reached the service by the time
    // tryLogin returns.
    QCOMPARE(m_service->count(FakeAccountService::loginPath()), 1);
    QTRY_VERIFY(signedInAnnounced(updates));
    const QString renewed = m_config->getAccountToken();
    // An unchanged token would mean the stored one was reused, so the new one has to differ. The
    // header and the cached user information must carry it too.
    QVERIFY(!renewed.isEmpty() && renewed != earlier);
    QCOMPARE(m_service->count(FakeAccountService::userInfoPath()), 1);
    QCOMPARE(m_service->requests(FakeAccountService::userInfoPath()).first().headers.value("token"),
        renewed.toUtf8());
    QCOMPARE(
        jsonObjectFromString(m_config->getUserInfo()).value(QStringLiteral("token")).toString(), renewed);
    // The second argument may be false at first, so the last announcement is polled until it is
    // true.
    QTRY_COMPARE_WITH_TIMEOUT(updates.last().at(1).toBool(), true, 3000);
}

void TestAccountClient::startUpWithoutRememberedPasswordUsesTheCache()
{
    QVERIFY(signIn(*m_user, QStringLiteral("ada@example.com"), QStringLiteral("  s3cr\"et \\ ")));
    m_service->http().clearRequests();

    User next;
    QSignalSpy updates(&next, &User::sUserInfoUpdate);
    QSignalSpy verdicts(&next, &User::sTokenLoginSuccess);
    // Both start-up calls are made, yet just one verdict may follow.
    next.loginImm();
    next.tryLogin();
    QTRY_VERIFY(signedInAnnounced(updates));
    QCOMPARE(updates.first().at(1).toBool(), false);
    QCOMPARE(verdicts.count(), 1);
    QVERIFY(next.isLogin());
    QCOMPARE(next.getUserMemberName(), QStringLiteral("Ada Lovelace"));
    // No request at all: the sign-in state and the name come from what the first client stored.
    QCOMPARE(m_service->http().requests().size(), 0);
}

void TestAccountClient::firstStartAnnouncesSignedOut()
{
    QSignalSpy updates(m_user.get(), &User::sUserInfoUpdate);
    QSignalSpy infos(m_user.get(), &User::sUserInfo);
    m_user->tryLogin();
    QVERIFY(updates.wait(3000));
    QCOMPARE(updates.first().at(0).toInt(), 0);
    // The state is 0 with a second argument of true, whereas the start from the cache above first
    // announces false.
    QCOMPARE(updates.first().at(1).toBool(), true);
    QVERIFY(!m_user->isLogin());
    QCOMPARE(m_service->http().requests().size(), 0);
    // Until a page reports ready, the (empty) user information is announced again every second.
    QVERIFY(!infos.isEmpty());
    QCOMPARE(infos.last().at(0).toString(), QStringLiteral("{}"));
}

void TestAccountClient::refusedTokenSignsOut()
{
    QVERIFY(signIn(*m_user, QStringLiteral("ada@example.com"), QStringLiteral("  s3cr\"et \\ ")));
    const QString token = m_user->getUserToken();
    m_service->revokeTokens();
    m_service->http().clearRequests();

    QSignalSpy updates(m_user.get(), &User::sUserInfoUpdate);
    QSignalSpy verdicts(m_user.get(), &User::sTokenLoginSuccess);
    // Setting the same token again starts a new verification, which the service now refuses
    // because its tokens were revoked.
    m_user->setUserToken(token);
    QVERIFY(verdicts.wait(3000));
    QCOMPARE(verdicts.first().at(0).toBool(), false);
    QCOMPARE(updates.count(), 1);
    QCOMPARE(updates.first().at(0).toInt(), 0);
    QVERIFY(!m_user->isLogin());
    QCOMPARE(m_config->getAccountToken(), QString());
    QCOMPARE(m_config->getUserInfo(), QString());
    // A refusal is not retried: after the wait there is still a single request.
    QTest::qWait(700);
    QCOMPARE(m_service->count(FakeAccountService::userInfoPath()), 1);
}

void TestAccountClient::unreachableVerificationKeepsTheCachedSignIn()
{
    m_config->setMemberRememberLogin(true);
    QVERIFY(signIn(*m_user, QStringLiteral("ada@example.com"), QStringLiteral("  s3cr\"et \\ ")));
    m_service->http().clearRequests();
    // Only the user information path is down, so the password renewal still gets through and the
    // verification alone fails.
    m_service->setDown(true, FakeAccountService::userInfoPath());

    User next;
    QSignalSpy verdicts(&next, &User::sTokenLoginSuccess);
    next.tryLogin();
    QVERIFY(verdicts.wait(6000));
    // The verdict is true although all 7 requests failed, because a verified sign-in was stored
    // earlier. A failure to reach the service is not treated like a refused token.
    QCOMPARE(verdicts.first().at(0).toBool(), true);
    QCOMPARE(m_service->count(FakeAccountService::userInfoPath()), 7);
    QVERIFY(next.isLogin());
    QCOMPARE(next.getUserEmail(), QStringLiteral("ada@example.com"));
}

void TestAccountClient::unverifiedSignInLeavesNoToken()
{
    // The same failure as above but without an earlier sign-in in the store: the verdict is then
    // false, and the token from the login reply must not stay in Config.
    m_service->setDown(true, FakeAccountService::userInfoPath());
    QSignalSpy verdicts(m_user.get(), &User::sTokenLoginSuccess);
    m_user->login(QStringLiteral("ada@example.com"), QStringLiteral("  s3cr\"et \\ "));
    QVERIFY(verdicts.wait(8000));
    QCOMPARE(verdicts.first().at(0).toBool(), false);
    QCOMPARE(m_service->count(FakeAccountService::userInfoPath()), 7);
    QVERIFY(!m_user->isLogin());
    QCOMPARE(m_config->getAccountToken(), QString());
}

void TestAccountClient::replyAfterSignOutIsDropped()
{
    QVERIFY(signIn(*m_user, QStringLiteral("ada@example.com"), QStringLiteral("  s3cr\"et \\ ")));
    const QString token = m_user->getUserToken();
    // The delay keeps the reply on its way while the test signs out.
    m_service->setDelay(400);
    m_service->http().clearRequests();

    m_user->setUserToken(token);
    QTRY_COMPARE(m_service->count(FakeAccountService::userInfoPath()), 1);
    // The spies start only once the request has arrived, so they count just what the sign-out and
    // the late reply cause.
    QSignalSpy updates(m_user.get(), &User::sUserInfoUpdate);
    QSignalSpy verdicts(m_user.get(), &User::sTokenLoginSuccess);
    m_user->logout();
    // Longer than the 400 ms delay, so the reply has had time to arrive. Only the sign-out's own
    // update may be counted, and the late reply must not write the token back.
    QTest::qWait(900);
    QCOMPARE(updates.count(), 1);
    QCOMPARE(updates.first().at(0).toInt(), 0);
    QCOMPARE(verdicts.count(), 0);
    QVERIFY(!m_user->isLogin());
    QCOMPARE(m_config->getAccountToken(), QString());
    QCOMPARE(m_config->getUserInfo(), QString());
}

void TestAccountClient::passwordNoticeHoldsTheStartUp()
{
    // The last argument is the notice this account's sign-in brings; it is found again in
    // getRegisterPwdNotice below.
    m_service->addAccount(QStringLiteral("new@example.com"), QStringLiteral("given-123"),
        QStringLiteral("Neo"), QStringLiteral("reset"));
    QSignalSpy notices(m_user.get(), &User::sUserChangePwd);
    QVERIFY(signIn(*m_user, QStringLiteral("new@example.com"), QStringLiteral("given-123")));
    QCOMPARE(notices.count(), 1);
    QCOMPARE(m_config->getRegisterEmail(), QStringLiteral("new@example.com"));
    QCOMPARE(m_config->getRegisterPwdNotice(), QStringLiteral("reset"));
    m_service->http().clearRequests();

    User next;
    QSignalSpy nextNotices(&next, &User::sUserChangePwd);
    next.tryLogin();
    // The notice must not be sent inside tryLogin but later from the event loop, which lets a
    // caller connect after the call.
    QCOMPARE(nextNotices.count(), 0);
    QVERIFY(nextNotices.wait(2000));
    QTest::qWait(200);
    // The stored notice stops the start-up before its first request: neither a renewal nor a
    // verification is sent.
    QCOMPARE(m_service->http().requests().size(), 0);
}

void TestAccountClient::signOutForgetsTheSession()
{
    m_config->setMemberRememberLogin(true);
    QVERIFY(signIn(*m_user, QStringLiteral("ada@example.com"), QStringLiteral("  s3cr\"et \\ ")));
    QSignalSpy updates(m_user.get(), &User::sUserInfoUpdate);
    QSignalSpy infos(m_user.get(), &User::sUserInfo);
    m_user->logout();
    // The count is compared straight after logout, so the signed-out announcement is sent within
    // the call.
    QCOMPARE(updates.count(), 1);
    QCOMPARE(updates.first().at(0).toInt(), 0);
    QCOMPARE(infos.first().at(0).toString(), QStringLiteral("{}"));
    QVERIFY(!m_user->isLogin());
    QCOMPARE(m_user->getUserToken(), QString());
    QCOMPARE(m_config->getAccountEmail(), QString());
    QCOMPARE(m_config->getAccountToken(), QString());
    QCOMPARE(m_config->getUserInfo(), QString());
    // The remembered account stays for the next sign-in.
    QCOMPARE(m_config->getMemberRememberLoginAccount(), QStringLiteral("ada@example.com"));
    QCOMPARE(m_config->getMemberRememberLoginPwd(), QStringLiteral("  s3cr\"et \\ "));
    // A start-up after a sign-out in this process does not sign in again.
    m_user->tryLogin();
    // Lets the event loop run in case the start-up works later. The remembered password is still
    // stored, so only the earlier sign-out keeps the client signed out.
    QTest::qWait(100);
    QVERIFY(!m_user->isLogin());
}

HARLUNE_TEST_GUILESS_MAIN(TestAccountClient)
#include "tst_accountclient.moc"
