// The change-e-mail window against a loopback account service: the local checks, the exact
// fields of the check and change requests, success, refusal, a service that cannot be reached,
// and addresses that may not carry account data.

#include "common/core/DeploymentSettings.h"
#include "common/widgets/StdLineedit.h"
#include "downloader/app/AppUrl.h"
#include "downloader/app/EditionResources.h"
#include "downloader/storage/Config.h"
#include "downloader/views/settings/ChangeEmailWindow.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Builds the reply body the fake account service sends: {"code":{"error":"10010","msg":"..."}}.
// The "msg" key is written even when the message is left out, then with an empty text. The tests
// use "00000" as the error value of an accepted request and other values for a refusal.
QByteArray answer(const QString& error, const QString& message = QString())
{
    return QJsonDocument(QJsonObject{{QStringLiteral("code"),
                             QJsonObject{{QStringLiteral("error"), error}, {QStringLiteral("msg"), message}}}})
        .toJson();
}

} // namespace

// Qt Test runs the private slots in the order they stand here, with initTestCase once at the start
// and init before each test and each data row. A slot whose name ends in _data supplies the rows
// for the test of the same name. The server and the Config instance are shared by all of them, so
// a test that depends on earlier state has to set that state itself.
class TestChangeEmailWindow : public QObject
{
    Q_OBJECT

private:
    // Started once in initTestCase and kept for the whole run. A test that expects an answer
    // installs its own route first, and requestsTo reads back what arrived.
    FakeHttpServer m_server;

    // Points the downloader at another backend while the test runs. The order matters: the JSON
    // file is written and closed, the environment variable names it, and the reload then picks it
    // up. A window made afterwards works against the new base.
    void useBackend(const QString& base)
    {
        const QString path = QDir::home().filePath(QStringLiteral("deployment.json"));
        QFile file(path);
        // Each call replaces the whole file, so the last base given is the one that counts.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(QJsonObject{{QStringLiteral("downloaderBackend"), base}}).toJson());
        // Closing flushes the JSON to disk; a reload before this could meet an empty or partial
        // file.
        file.close();
        qputenv("HARLUNE_DEPLOYMENT_FILE", QFile::encodeName(path));
        DeploymentSettings::reload();
    }

    // Fills both edits by their object names. findChild returns null for a name the window does
    // not have, so a renamed edit has to be renamed here too. Setting the text is not the same as
    // leaving the field, which is why tests of the address check call the focus-out slot
    // themselves.
    static void type(ChangeEmailWindow& window, const QString& email, const QString& password)
    {
        window.findChild<StdLineedit*>(QStringLiteral("changeNewEmailEdit"))->setText(email);
        window.findChild<StdLineedit*>(QStringLiteral("changePwdEdit"))->setText(password);
    }

    static QString label(ChangeEmailWindow& window, const char* name)
    {
        return window.findChild<QLabel*>(QString::fromLatin1(name))->text();
    }

    // Returns copies of the recorded requests for one exact path, in the order the server lists
    // them. The size of the result is how the tests tell a single send from a re-send, and the
    // check of an address from the change itself.
    QList<FakeHttpServer::Request> requestsTo(const QByteArray& path) const
    {
        QList<FakeHttpServer::Request> found;
        for (const FakeHttpServer::Request& request : m_server.requests())
            if (request.path == path)
                found.append(request);
        return found;
    }

private slots:
    void initTestCase()
    {
        // Listening comes before useBackend because the base address is taken from the running
        // server.
        QVERIFY(m_server.listen());
        useBackend(m_server.baseUrl().toString());
        // These are the service paths that the window's two requests go to, and they have to match
        // the routes the tests install. argSite is the number expected back as "site" in the
        // address check.
        urlJson() = QJsonObject{{QStringLiteral("changeEmail"), QStringLiteral("/changeEmail")},
            {QStringLiteral("checkEmail"), QStringLiteral("/checkEmail")}, {QStringLiteral("argSite"), 3}};
        // The old address is what the window shows in its current e-mail field, and the token is
        // what a change request has to carry.
        Config::instance()->setAccountEmail(QStringLiteral("old@example.test"));
        Config::instance()->setAccountToken(QStringLiteral("tok-123"));
    }

    // Clearing the record lets each test count its requests from zero. The backend is set again
    // because some tests point it at a dead port or a foreign host and do not put it back.
    void init()
    {
        m_server.clearRequests();
        useBackend(m_server.baseUrl().toString());
    }

    // Each row breaks one rule and expects one message, with the other label empty. The lengths 5
    // and 19 lie just outside the permitted 6 to 18, so an off-by-one in either bound would make a
    // row fail.
    void localChecksComeFirst_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("emailMessage");
        QTest::addColumn<QString>("passwordMessage");
        QTest::newRow("no e-mail") << "" << "secret1" << "Please enter your email." << "";
        QTest::newRow("no password") << "a@b.test" << "" << "" << "Please enter your password.";
        QTest::newRow("5 characters") << "a@b.test" << "12345" << "" << "Password must be 6-18 characters.";
        QTest::newRow("19 characters") << "a@b.test" << QString(19, QLatin1Char('x')) << ""
                                       << "Password must be 6-18 characters.";
    }

    void localChecksComeFirst()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, emailMessage);
        QFETCH(QString, passwordMessage);
        ChangeEmailWindow window(nullptr);
        type(window, email, password);
        // The slot is called directly, as a click on the button would do. The messages are
        // compared right after it with no wait, so the local checks have to finish inside the
        // call.
        window.onSubmitBtnClicked();
        QCOMPARE(label(window, "changeNewEmailLabel"), emailMessage);
        QCOMPARE(label(window, "changePwdLabel"), passwordMessage);
        QVERIFY(!window.isLoading());
        // A request would leave through the event loop, so the loop has to run for a while before
        // an empty record at the server means anything.
        QTest::qWait(100);
        QVERIFY(requestsTo("/changeEmail").isEmpty());
    }

    void theNewAddressIsCheckedWhenLeft()
    {
        // A refusal of the address: its "msg" text has to reach the label under the new address
        // word for word.
        FakeHttpServer::Response refused;
        refused.body = answer(QStringLiteral("10010"), QStringLiteral("Email is already in use."));
        m_server.route("POST", "/checkEmail", refused);
        ChangeEmailWindow window(nullptr);
        QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("changeEmailEdit"))->text(),
                 QStringLiteral("old@example.test"));
        // The password stays empty on purpose, as the address check has to work before one is
        // typed.
        type(window, QStringLiteral("first.last+dl@example.test"), QString());
        window.onChangeNewEmailEditFocusOut();
        QTRY_COMPARE_WITH_TIMEOUT(label(window, "changeNewEmailLabel"), QStringLiteral("Email is already in use."), 5000);
        const QList<FakeHttpServer::Request> checks = requestsTo("/checkEmail");
        QCOMPARE(checks.size(), 1);
        QCOMPARE(checks.first().headers.value("content-type"), QByteArray("application/json"));
        // Comparing whole objects ignores the order of the keys but catches a missing or an extra
        // one. The plus sign and the dot must arrive as typed, and "site" is the 3 that
        // initTestCase put under argSite.
        QCOMPARE(QJsonDocument::fromJson(checks.first().body).object(),
                 (QJsonObject{{QStringLiteral("action"), QStringLiteral("store")},
                     {QStringLiteral("email"), QStringLiteral("first.last+dl@example.test")}, {QStringLiteral("site"), 3}}));
        // An accepted address leaves the line as it is.
        m_server.route("POST", "/checkEmail", FakeHttpServer::Response{200, answer(QStringLiteral("00000")), {}, 0});
        window.onChangeNewEmailEditFocusOut();
        // The label already holds the expected text from the first check, so the test first waits
        // for proof that a second request went out.
        QTRY_COMPARE(requestsTo("/checkEmail").size(), 2);
        // The request reaching the server does not mean the window has read the answer. This wait
        // gives the reply time to be handled, so that a label wrongly cleared or changed would
        // show in the next compare.
        QTest::qWait(200);
        QCOMPARE(label(window, "changeNewEmailLabel"), QStringLiteral("Email is already in use."));
    }

    // The success path: one request with the exact fields, then the window goes away and the new
    // address is remembered as the login account.
    void aChangeCarriesTheExactFieldsAndSignsInAgain()
    {
        m_server.route("POST", "/changeEmail", FakeHttpServer::Response{200, answer(QStringLiteral("00000")), {}, 0});
        ChangeEmailWindow window(nullptr);
        // The window must be shown first. isVisible is false for a window that was not shown, and
        // the wait for it to close would then pass at once.
        window.show();
        type(window, QStringLiteral("  first.last+\"dl\"@example.test "), QStringLiteral(" pa ss\"1 "));
        window.onSubmitBtnClicked();
        QVERIFY(window.isLoading());
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 8000);
        const QList<FakeHttpServer::Request> changes = requestsTo("/changeEmail");
        QCOMPARE(changes.size(), 1);
        QCOMPARE(QJsonDocument::fromJson(changes.first().body).object(),
                 (QJsonObject{{QStringLiteral("email"), QStringLiteral("first.last+dl@example.test")},
                     {QStringLiteral("password"), QStringLiteral(" pa ss\"1 ")},
                     {QStringLiteral("token"), QStringLiteral("tok-123")}}));
        // The remembered account is the tidied address that was sent, not the text as typed.
        QCOMPARE(Config::instance()->getMemberRememberLoginAccount(), QStringLiteral("first.last+dl@example.test"));
    }

    void aRefusalIsShownAndTheFormIsUsableAgain()
    {
        m_server.route("POST", "/changeEmail",
                       FakeHttpServer::Response{200, answer(QStringLiteral("20001"), QStringLiteral("Wrong password.")), {}, 0});
        ChangeEmailWindow window(nullptr);
        type(window, QStringLiteral("new@example.test"), QStringLiteral("secret12"));
        window.onSubmitBtnClicked();
        // The service's own text appears under the password field, not under the address.
        QTRY_COMPARE_WITH_TIMEOUT(label(window, "changePwdLabel"), QStringLiteral("Wrong password."), 5000);
        QVERIFY(!window.isLoading());
        // A refusal is a real answer and is not sent again, unlike the 503 in the next test, which
        // leads to seven requests.
        QCOMPARE(requestsTo("/changeEmail").size(), 1);
    }

    // Two ways to fail: a service that answers with an error status, and a port where no
    // connection is made. The number of attempts can be counted just in the first case, as the
    // second leaves nothing at the fake server.
    void anUnreachableServiceIsTriedSevenTimes_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::newRow("service error") << true;
        QTest::newRow("no connection") << false;
    }

    void anUnreachableServiceIsTriedSevenTimes()
    {
        QFETCH(bool, listening);
        m_server.route("POST", "/changeEmail", FakeHttpServer::Response{503, "down", {}, 0});
        // Port 1 on the loopback address stands for a service that is not running. The route
        // installed above goes unused in this row.
        if (!listening)
            useBackend(QStringLiteral("http://127.0.0.1:1"));
        ChangeEmailWindow window(nullptr);
        window.show();
        type(window, QStringLiteral("new@example.test"), QStringLiteral("secret12"));
        // A check that cannot be answered is only logged; it shows nothing.
        window.onChangeNewEmailEditFocusOut();
        window.onSubmitBtnClicked();
        QVERIFY(window.isLoading());
        // The message appears after the last attempt, so the 20 seconds have to cover all seven
        // sends and the pauses between them.
        QTRY_COMPARE_WITH_TIMEOUT(
            label(window, "changePwdLabel"), QStringLiteral("Network error. Please try again."), 20000);
        QVERIFY(!window.isLoading());
        QVERIFY(label(window, "changeNewEmailLabel").isEmpty());
        if (!listening)
            return;
        // Seven in all, the first send included.
        QCOMPARE(requestsTo("/changeEmail").size(), 7);
        // Every re-send carries the password as typed, never an emptied one.
        for (const FakeHttpServer::Request& request : requestsTo("/changeEmail"))
            QCOMPARE(QJsonDocument::fromJson(request.body).object().value(QStringLiteral("password")).toString(),
                     QStringLiteral("secret12"));
    }

    // The two rows differ in whether the reply states its length in advance. With a length the
    // window can refuse early; without one it has to notice the size while it reads.
    void aHugeAnswerFailsLikeANetworkError_data()
    {
        QTest::addColumn<bool>("announced");
        QTest::newRow("with its length") << true;
        QTest::newRow("without a length") << false;
    }

    void aHugeAnswerFailsLikeANetworkError()
    {
        // Spaces after a JSON value are still valid JSON, so the 8 MiB of padding leaves a reply
        // that would parse as an accepted change. What has to make it fail is its size alone.
        QFETCH(bool, announced);
        // A change the service took, answered at a size no answer has.
        FakeHttpServer::Response huge { 200,
            answer(QStringLiteral("00000")) + QByteArray(8 * 1024 * 1024, ' '), {}, 0 };
        // Sent in pieces of 64 KiB: 8 MiB of padding is 128 of them, and the short JSON in front
        // adds a little more. The body therefore arrives over many reads instead of in one block.
        huge.chunkBytes = 64 * 1024;
        if (!announced)
            huge.announcedLength = FakeHttpServer::Response::NoLength;
        m_server.route("POST", "/changeEmail", huge);
        // An earlier test leaves an address here. Without clearing it, the last compare could not
        // tell whether this change was wrongly taken as a success.
        Config::instance()->setMemberRememberLoginAccount(QString());
        ChangeEmailWindow window(nullptr);
        window.show();
        type(window, QStringLiteral("new@example.test"), QStringLiteral("secret12"));
        window.onSubmitBtnClicked();
        QTRY_COMPARE_WITH_TIMEOUT(
            label(window, "changePwdLabel"), QStringLiteral("Network error. Please try again."), 20000);
        // The window stays open and no account is remembered, although the body begins with the
        // success code.
        QVERIFY(window.isVisible());
        QCOMPARE(Config::instance()->getMemberRememberLoginAccount(), QString());
    }

    // Destroying the window in the middle of its attempts has to stop the ones still to come. The
    // same 503 leads to seven requests when the window stays alive.
    void aClosedWindowSendsNothingMore()
    {
        m_server.route("POST", "/changeEmail", FakeHttpServer::Response{503, "down", {}, 0});
        {
            ChangeEmailWindow window(nullptr);
            type(window, QStringLiteral("new@example.test"), QStringLiteral("secret12"));
            window.onSubmitBtnClicked();
            QTRY_COMPARE_WITH_TIMEOUT(requestsTo("/changeEmail").size(), 1, 5000);
            // Gives the 503 time to reach the window, so that it is destroyed while waiting to
            // send again and not while waiting for an answer. The second attempt must not fall
            // within these 100 ms, or the count at the end would be 2.
            QTest::qWait(100);
        }
        // The window went out of scope at the brace above. The event loop now runs on long enough
        // for a re-send that was left behind to reach the server.
        QTest::qWait(1500);
        QCOMPARE(requestsTo("/changeEmail").size(), 1);
    }

    // A plain http address on another host is turned down. The fake server's loopback address is
    // plain http as well and is accepted in the other tests, so the rule depends on the host and
    // not on the scheme alone.
    void accountDataGoOnlyToAnHttpsService()
    {
        useBackend(QStringLiteral("http://accounts.example.test"));
        ChangeEmailWindow window(nullptr);
        type(window, QStringLiteral("new@example.test"), QStringLiteral("secret12"));
        window.onChangeNewEmailEditFocusOut();
        window.onSubmitBtnClicked();
        // Compared without waiting: the refusal happens inside the submit call and the window is
        // not left loading.
        QCOMPARE(label(window, "changePwdLabel"), QStringLiteral("Network error. Please try again."));
        QVERIFY(!window.isLoading());
    }
};

// A class with Q_OBJECT in a .cpp file needs its moc output included at the end, and the name of
// that include follows the name of this source file.
HARLUNE_TEST_MAIN(TestChangeEmailWindow)
#include "tst_dl_changeemail.moc"
