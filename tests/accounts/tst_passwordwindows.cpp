/*
 * Drives the two password windows through their named child widgets and checks the result in three
 * places: the texts on the window, the requests and accounts in the fake service, and the values
 * kept in Config. One service lives for the whole run, while init() restores accounts and state
 * before a test or data row and cleanup() destroys the window after it. Tests that need a session
 * call signIn() first, which also empties the request log, so that later counts start from zero.
 * openWindow() then fills m_window, which field(), label() and button() search, so none of these
 * may be used before it.
 */
#include "accounts/UserManager.h"
#include "accounts/core/Config.h"
#include "accounts/ui/AccountSeams.h"
#include "accounts/ui/ChangeDefaultPasswordWindow.h"
#include "accounts/ui/ChangePasswordWindow.h"
#include "tests/accounts/AccountTestSupport.h"
#include "tests/fakes/FakeAccountService.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The change-password and default-password windows offscreen against a loopback account service.
class TestPasswordWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void changeChecks_data();
    void changeChecks();
    void changeThePassword();
    void wrongCurrentPasswordShowsTheServiceMessage();
    void changeWithServiceDown();
    void escapeClosesTheChangeWindow();
    void defaultChecksAndEyes();
    void setAnOwnPassword();
    void defaultPasswordNeedsTheSession();
    void closingClearsTheNotice();
    void defaultWithServiceDown();

private:
    bool signIn(const QString& email, const QString& password);
    template <typename Window> void openWindow();
    // The name must match the widget's object name and the type must fit, since findChild()
    // returns null otherwise and the callers use the result directly.
    QLineEdit* field(const char* name) const
    {
        return m_window->findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    QLabel* label(const char* name) const { return m_window->findChild<QLabel*>(QString::fromLatin1(name)); }
    QPushButton* button(const char* name) const
    {
        return m_window->findChild<QPushButton*>(QString::fromLatin1(name));
    }

    // Declared before m_window, so it is destroyed after it and a window still open at the end
    // does not outlive the service.
    FakeAccountService m_service;
    // Held as a plain QWidget so that one member fits both window classes; the tests reach the
    // contents by object name.
    std::unique_ptr<QWidget> m_window;
    // Raised by the exec hook from initTestCase() and set back to zero in init().
    int m_defaultWindowsRequested = 0;
};

// Blanks at both ends, a quote and a backslash make trimming or faulty escaping on the way to the
// service show up as a wrong password. With 12 characters it still fits the 6-18 rule.
const QString AdaPassword = QStringLiteral("  s3cr\"et \\ ");

void TestPasswordWindows::initTestCase()
{
    QVERIFY(m_service.start());
    AccountTestSupport::configure(m_service);
    AccountTestSupport::recordToasts();
    // The account client asks for the default-password window itself; here it is counted, not run.
    AccountSeams::setExecHook([this](QDialog* dialog) {
        if (qobject_cast<ChangeDefaultPasswordWindow*>(dialog))
            ++m_defaultWindowsRequested;
        // Answers as if the user had dismissed the dialog, so the code that asked for it goes on
        // without waiting for input.
        return int(QDialog::Rejected);
    });
}

void TestPasswordWindows::init()
{
    AccountTestSupport::resetAccountState();
    // The two service-down tests leave the service down, so it is brought up again here and not at
    // their end.
    m_service.setDown(false);
    // Some tests change the stored passwords. Adding both accounts again gives the next test the
    // known starting values, whatever ran before.
    m_service.addAccount(QStringLiteral("ada@example.com"), AdaPassword);
    // The last argument is the account's password notice: after a sign-in setAnOwnPassword() finds
    // "reset" in Config, and once an own password is set the service holds "none".
    m_service.addAccount(QStringLiteral("new@example.com"), QStringLiteral("given-123"),
        QStringLiteral("Neo"), QStringLiteral("reset"));
    m_service.http().clearRequests();
    m_defaultWindowsRequested = 0;
}

void TestPasswordWindows::cleanup()
{
    // The window goes before the next init() resets the account state, so no old window is there
    // to react to it.
    m_window.reset();
}

// Waits up to five seconds in a running event loop for the login to complete. The outcome is
// returned instead of checked here, because a failed QVERIFY leaves just the function it stands
// in; the callers wrap the call in QVERIFY so that the test itself stops.
bool TestPasswordWindows::signIn(const QString& email, const QString& password)
{
    UserManager* account = UserManager::Instance();
    account->login(email, password);
    const bool signedIn = QTest::qWaitFor([account] { return account->isLogin(); }, 5000);
    // Drops the login request made here. changeThePassword() can then expect exactly one login,
    // the one that follows the change.
    m_service.http().clearRequests();
    return signedIn;
}

template <typename Window> void TestPasswordWindows::openWindow()
{
    m_window = std::make_unique<Window>(UserManager::Instance(), nullptr);
    m_window->show();
    // Clicks and keys are sent right after this returns, so the window has to be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// The messages column lists the expected texts in field order: current, new, confirmation. An
// empty entry means that the label must stay empty, so a row also proves that no second message
// appears.
void TestPasswordWindows::changeChecks_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("fresh");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<QStringList>("messages");
    const QString empty = QStringLiteral("Please enter your password.");
    const QString length = QStringLiteral("Password must be 6-18 characters.");
    QTest::newRow("all empty: only the first says so") << ""
                                                       << ""
                                                       << "" << QStringList { empty, "", "" };
    QTest::newRow("new too short") << "current1"
                                   << "12345"
                                   << "12345" << QStringList { "", length, "" };
    // 19 characters break the upper limit of 18 and also differ from "123456". The length message
    // is expected, so the length check comes before the comparison.
    QTest::newRow("confirm too long")
        << "current1"
        << "123456" << QString(19, QLatin1Char('x')) << QStringList { "", "", length };
    QTest::newRow("one letter differs")
        << "current1"
        << "abcdef"
        << "abcdeF" << QStringList { "", "", "The password does not match the previous one." };
    // The new password has 7 characters and the confirmation 6, so both pass the length check. The
    // mismatch proves that blanks count and are not trimmed before comparing.
    QTest::newRow("leading blank differs")
        << "current1"
        << " abcdef"
        << "abcdef" << QStringList { "", "", "The password does not match the previous one." };
}

// Runs without a sign-in, because these inputs have to be refused before any request is made.
void TestPasswordWindows::changeChecks()
{
    QFETCH(QString, current);
    QFETCH(QString, fresh);
    QFETCH(QString, confirm);
    QFETCH(QStringList, messages);
    openWindow<ChangePasswordWindow>();
    field("changePwdEdit")->setText(current);
    field("changeNewPwdEdit")->setText(fresh);
    field("changeNewPwd2Edit")->setText(confirm);
    QTest::mouseClick(button("submitBtn"), Qt::LeftButton);
    // The labels are read straight after the click, so the checks must set their texts
    // synchronously. The outer parentheses keep the commas of the list from splitting the macro's
    // arguments.
    QCOMPARE((QStringList { label("changePwdLabel")->text(), label("changeNewPwdLabel")->text(),
                 label("changeNewPwd2Label")->text() }),
        messages);
    // A request sent by mistake would need a moment to arrive; without this wait the zero below
    // could pass too early.
    QTest::qWait(100);
    QCOMPARE(m_service.count(FakeAccountService::resetPasswordPath()), 0);
}

void TestPasswordWindows::changeThePassword()
{
    QVERIFY(signIn(QStringLiteral("ada@example.com"), AdaPassword));
    // Taken before the change, because the window signs in again afterwards and the request must
    // be compared with the session it was sent in.
    const QString token = Config::instance()->getAccountToken();
    openWindow<ChangePasswordWindow>();
    QVERIFY(button("loginPwdEye")->isHidden());
    const QString fresh = QStringLiteral(" n3w\"pa\\ss ");
    field("changePwdEdit")->setText(AdaPassword);
    field("changeNewPwdEdit")->setText(fresh);
    field("changeNewPwd2Edit")->setText(fresh);
    // Enter in the last field has to submit the form just as a click on the button does.
    QTest::keyClick(field("changeNewPwd2Edit"), Qt::Key_Enter);
    // Hiding is the sign of success. The checks that follow rely on the service having answered by
    // then.
    QTRY_VERIFY(!m_window->isVisible());

    QCOMPARE(m_service.password(QStringLiteral("ada@example.com")), fresh);
    const FakeHttpServer::Request request
        = m_service.requests(FakeAccountService::resetPasswordPath()).first();
    QCOMPARE(request.headers.value("token"), token.toUtf8());
    QCOMPARE(AccountTestSupport::toasts(),
        QStringList { QStringLiteral("success: Your password has been changed.") });
    // A successful change also stores the account and the new password as the remembered login,
    // although signIn() alone leaves no remembered password.
    QCOMPARE(Config::instance()->getMemberRememberLoginAccount(), QStringLiteral("ada@example.com"));
    QCOMPARE(Config::instance()->getMemberRememberLoginPwd(), fresh);
    // Signed in again with the new password.
    QTRY_COMPARE(m_service.count(FakeAccountService::loginPath()), 1);
    QCOMPARE(m_service.lastBody(FakeAccountService::loginPath()).value(QStringLiteral("password")).toString(),
        fresh);
    QTRY_COMPARE(m_service.count(FakeAccountService::userInfoPath()), 1);
}

void TestPasswordWindows::wrongCurrentPasswordShowsTheServiceMessage()
{
    QVERIFY(signIn(QStringLiteral("ada@example.com"), AdaPassword));
    openWindow<ChangePasswordWindow>();
    field("changePwdEdit")->setText(QStringLiteral("not-current"));
    field("changeNewPwdEdit")->setText(QStringLiteral("another1"));
    field("changeNewPwd2Edit")->setText(QStringLiteral("another1"));
    QTest::mouseClick(button("submitBtn"), Qt::LeftButton);
    QTRY_COMPARE(label("changeNewPwd2Label")->text(), QStringLiteral("Incorrect password."));
    // Leaves time for a repeated request or a late close to show. A refusal by the service is
    // final, so the count stays at 1, unlike the 7 requests of a network failure.
    QTest::qWait(1200);
    QCOMPARE(m_service.count(FakeAccountService::resetPasswordPath()), 1);
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_service.password(QStringLiteral("ada@example.com")), AdaPassword);
    // Neither the sign-in nor the refused change may leave a remembered password behind.
    QCOMPARE(Config::instance()->getMemberRememberLoginPwd(), QString());
}

void TestPasswordWindows::changeWithServiceDown()
{
    QVERIFY(signIn(QStringLiteral("ada@example.com"), AdaPassword));
    // The service goes down after the sign-in, which still needs it.
    m_service.setDown(true);
    openWindow<ChangePasswordWindow>();
    field("changePwdEdit")->setText(AdaPassword);
    field("changeNewPwdEdit")->setText(QStringLiteral("another1"));
    field("changeNewPwd2Edit")->setText(QStringLiteral("another1"));
    QTest::mouseClick(button("submitBtn"), Qt::LeftButton);
    // The error appears after the repeated attempts, so the wait is longer than the default five
    // seconds of QTRY_COMPARE.
    QTRY_COMPARE_WITH_TIMEOUT(
        label("changeNewPwd2Label")->text(), QStringLiteral("Network error. Please try again."), 10000);
    // One click leads to seven requests in all before the window gives up; the fake service counts
    // them even while it is down.
    QCOMPARE(m_service.count(FakeAccountService::resetPasswordPath()), 7);
}

void TestPasswordWindows::escapeClosesTheChangeWindow()
{
    openWindow<ChangePasswordWindow>();
    // Key events go to the active window, which an offscreen run does not reliably provide by
    // itself.
    QApplication::setActiveWindow(m_window.get());
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    QVERIFY(!m_window->isVisible());
    QCOMPARE(Config::instance()->getMemberRememberLoginAccount(), QString());
}

void TestPasswordWindows::defaultChecksAndEyes()
{
    openWindow<ChangeDefaultPasswordWindow>();
    QCOMPARE(label("changePwdLabel")->text(), QString());
    QCOMPARE(label("changePwd2Label")->text(), QString());
    QTest::mouseClick(button("submitBtn"), Qt::LeftButton);
    QCOMPARE(label("changePwdLabel")->text(), QStringLiteral("Please enter your password."));
    // With both fields empty, just the first one is reported, as in the change window.
    QCOMPARE(label("changePwd2Label")->text(), QString());

    field("changePwdEdit")->setText(QStringLiteral("abcdef"));
    // Both texts have six characters and differ in the last one, so the length rule is met and the
    // comparison decides.
    field("changePwd2Edit")->setText(QStringLiteral("abcdeg"));
    QTest::mouseClick(button("submitBtn"), Qt::LeftButton);
    QCOMPARE(
        label("changePwd2Label")->text(), QStringLiteral("The password does not match the previous one."));

    // Each eye switches its own field: the first click shows one field while the other stays
    // masked, and a second click masks it again.
    button("changePwdEye")->click();
    QCOMPARE(field("changePwdEdit")->echoMode(), QLineEdit::Normal);
    QCOMPARE(field("changePwd2Edit")->echoMode(), QLineEdit::Password);
    button("changePwd2Eye")->click();
    QCOMPARE(field("changePwd2Edit")->echoMode(), QLineEdit::Normal);
    button("changePwdEye")->click();
    QCOMPARE(field("changePwdEdit")->echoMode(), QLineEdit::Password);

    QApplication::setActiveWindow(m_window.get());
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    // Escape must not dismiss this window, in contrast to the change window;
    // closingClearsTheNotice() closes it through its button.
    QVERIFY(m_window->isVisible());
    QTest::qWait(100);
    QCOMPARE(m_service.count(FakeAccountService::setPasswordPath()), 0);
}

void TestPasswordWindows::setAnOwnPassword()
{
    QVERIFY(signIn(QStringLiteral("new@example.com"), QStringLiteral("given-123")));
    // The sign-in itself asks for the window once, because the account carries the "reset" notice.
    // The hook turned that request down, so the test opens a window of its own below.
    QCOMPARE(m_defaultWindowsRequested, 1);
    QCOMPARE(Config::instance()->getRegisterPwdNotice(), QStringLiteral("reset"));
    const QString token = Config::instance()->getAccountToken();
    openWindow<ChangeDefaultPasswordWindow>();
    const QString own = QStringLiteral("my \"own\" \\pw");
    field("changePwdEdit")->setText(own);
    field("changePwd2Edit")->setText(own);
    QTest::mouseClick(button("submitBtn"), Qt::LeftButton);
    QTRY_VERIFY(!m_window->isVisible());

    QCOMPARE(m_service.password(QStringLiteral("new@example.com")), own);
    QCOMPARE(m_service.pwdNotice(QStringLiteral("new@example.com")), QStringLiteral("none"));
    QCOMPARE(m_service.requests(FakeAccountService::setPasswordPath()).first().headers.value("token"),
        token.toUtf8());
    QCOMPARE(AccountTestSupport::toasts(), QStringList { QStringLiteral("success: Changed successfully.") });
    Config* config = Config::instance();
    // Setting an own password settles the matter on both sides: the service notes "none" and the
    // local notice becomes empty.
    QCOMPARE(config->getRegisterPwdNotice(), QString());
    QVERIFY(config->getMemberRememberLogin());
    QCOMPARE(config->getMemberRememberLoginAccount(), QStringLiteral("new@example.com"));
    QCOMPARE(config->getMemberRememberLoginPwd(), own);
    // The window signs in again after the change. This may finish after it has hidden, hence the
    // polling.
    QTRY_COMPARE(m_service.count(FakeAccountService::loginPath()), 1);
    QTRY_COMPARE(m_service.count(FakeAccountService::userInfoPath()), 1);
}

void TestPasswordWindows::defaultPasswordNeedsTheSession()
{
    // The notice is known, but nobody is signed in: the request carries no valid session.
    Config::instance()->setRegisterEmail(QStringLiteral("new@example.com"));
    Config::instance()->setRegisterPwdNotice(QStringLiteral("reset"));
    openWindow<ChangeDefaultPasswordWindow>();
    // Ten characters, the same in both fields, so the local checks pass and the refusal has to
    // come from the service.
    field("changePwdEdit")->setText(QStringLiteral("taken-over"));
    field("changePwd2Edit")->setText(QStringLiteral("taken-over"));
    QTest::mouseClick(button("submitBtn"), Qt::LeftButton);
    QTRY_COMPARE(label("changePwd2Label")->text(), QStringLiteral("Please sign in again."));
    QCOMPARE(m_service.password(QStringLiteral("new@example.com")), QStringLiteral("given-123"));
    // A refused attempt keeps the notice and leaves the window open, so the user still has a
    // password to set.
    QCOMPARE(Config::instance()->getRegisterPwdNotice(), QStringLiteral("reset"));
    QVERIFY(m_window->isVisible());
}

void TestPasswordWindows::closingClearsTheNotice()
{
    Config* config = Config::instance();
    config->setRegisterPwdNotice(QStringLiteral("reset"));
    // A value to tell the two apart: closing has to clear the notice but leave the remembered
    // password untouched.
    config->setMemberRememberLoginPwd(QStringLiteral("kept-pwd"));
    openWindow<ChangeDefaultPasswordWindow>();
    QTest::mouseClick(button("closeBtn"), Qt::LeftButton);
    QVERIFY(!m_window->isVisible());
    QCOMPARE(config->getRegisterPwdNotice(), QString());
    QCOMPARE(config->getMemberRememberLoginPwd(), QStringLiteral("kept-pwd"));
}

void TestPasswordWindows::defaultWithServiceDown()
{
    QVERIFY(signIn(QStringLiteral("new@example.com"), QStringLiteral("given-123")));
    m_service.setDown(true);
    openWindow<ChangeDefaultPasswordWindow>();
    field("changePwdEdit")->setText(QStringLiteral("another1"));
    field("changePwd2Edit")->setText(QStringLiteral("another1"));
    QTest::mouseClick(button("submitBtn"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(
        label("changePwd2Label")->text(), QStringLiteral("Network error. Please try again."), 10000);
    QCOMPARE(m_service.count(FakeAccountService::setPasswordPath()), 7);
    // A network failure does not count as done. The notice stays, whereas closing the window by
    // its button clears it.
    QCOMPARE(Config::instance()->getRegisterPwdNotice(), QStringLiteral("reset"));
}

// The moc output is included after this because the Q_OBJECT class is defined in a source file and
// has no header for moc to process.
HARLUNE_TEST_MAIN(TestPasswordWindows)
#include "tst_passwordwindows.moc"
