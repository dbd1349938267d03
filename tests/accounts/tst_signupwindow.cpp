/*
 * Fills in the sign-up form, submits it by click or key, and compares the messages under the
 * fields with the requests the fake service received. Local checks come first; input that passes
 * them goes on to an address check and a registration, and a success hides the window, stores the
 * login and signs the user in. The service and its one prepared account last for the whole run,
 * while init() resets the client state and the request log before a test or data row. A test calls
 * openWindow() before fill() and the lookup helpers, because they all work on m_window.
 */
#include "accounts/UserManager.h"
#include "accounts/core/Config.h"
#include "accounts/ui/SignupWindow.h"
#include "tests/accounts/AccountTestSupport.h"
#include "tests/fakes/FakeAccountService.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

// The sign-up window offscreen against a loopback account service.
class TestSignupWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void localChecks_data();
    void localChecks();
    void registersAndSignsIn();
    void takenAddressShowsTheServiceMessages();
    void serviceDownEndsWithNetworkError();
    void hugeAnswersFailLikeBrokenOnes_data();
    void hugeAnswersFailLikeBrokenOnes();
    void backToSignIn();

private:
    // As the callers use the result without a null check, the name has to be the exact object name
    // of a QLineEdit in the window.
    QLineEdit* field(const char* name) const
    {
        return m_window->findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    QLabel* label(const char* name) const { return m_window->findChild<QLabel*>(QString::fromLatin1(name)); }
    QPushButton* button(const char* name) const
    {
        return m_window->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    void fill(const QString& email, const QString& password, const QString& name);
    void openWindow();

    // Comes before m_window so that it is destroyed later and is still there while a window
    // closes.
    FakeAccountService m_service;
    // Keeps its real type, unlike a plain QWidget, because the tests also ask the window for
    // signupEmail() and isToLogin().
    std::unique_ptr<SignupWindow> m_window;
};

void TestSignupWindow::initTestCase()
{
    QVERIFY(m_service.start());
    // Added once, as no test changes this account. An address registered by a test is not removed
    // by init(), so a test that needs a free address should bring its own.
    m_service.addAccount(QStringLiteral("taken@example.com"), QStringLiteral("whatever1"));
    AccountTestSupport::configure(m_service);
    AccountTestSupport::recordToasts();
}

void TestSignupWindow::init()
{
    AccountTestSupport::resetAccountState();
    // serviceDownEndsWithNetworkError() leaves the service down, so the next test depends on this
    // line.
    m_service.setDown(false);
    m_service.http().clearRequests();
}

void TestSignupWindow::cleanup()
{
    // Hiding does not destroy the window, so a test can read its results after a success; it is
    // destroyed here.
    m_window.reset();
}

void TestSignupWindow::openWindow()
{
    m_window = std::make_unique<SignupWindow>(UserManager::Instance(), nullptr);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// Sets the texts as they are, without key events, so blanks, quotes and backslashes reach the
// window unchanged.
void TestSignupWindow::fill(const QString& email, const QString& password, const QString& name)
{
    field("signupEmailEdit")->setText(email);
    field("signupPwdEdit")->setText(password);
    field("signupNameEdit")->setText(name);
}

// The checks column is a switch and not an exact count: 0 demands that no address check reaches
// the service, 1 that at least one does.
void TestSignupWindow::localChecks_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("emailMessage");
    QTest::addColumn<QString>("passwordMessage");
    QTest::addColumn<QString>("nameMessage");
    QTest::addColumn<int>("checks");
    const QString length = QStringLiteral("Password must be 6-18 characters.");
    // All three messages are expected at once, so one failed field does not stop the checks of the
    // others. The password windows report just the first empty field.
    QTest::newRow("all empty") << ""
                               << ""
                               << ""
                               << "Please enter your email."
                               << "Please enter your password."
                               << "Please enter your name." << 0;
    // The domain has no dot, which is enough for the address to be refused locally and no request
    // to be made.
    QTest::newRow("malformed address") << "john@localhost"
                                       << "123456"
                                       << "John"
                                       << "Please enter a valid email address."
                                       << ""
                                       << "" << 0;
    // The address is not trimmed before the check: the same text without the blank would have a
    // valid form.
    QTest::newRow("leading blank") << " john@x.com"
                                   << "123456"
                                   << "John"
                                   << "Please enter a valid email address."
                                   << ""
                                   << "" << 0;
    // One character below the minimum of 6; the next row, with 19, is one above the maximum of 18.
    QTest::newRow("5 characters") << "john.doe@x.com"
                                  << "12345"
                                  << "John"
                                  << "" << length << "" << 1;
    QTest::newRow("19 characters") << "john.doe@x.com" << QString(19, QLatin1Char('p')) << "John"
                                   << "" << length << "" << 1;
    // Three blanks are not an empty text, but the name is cleaned before the check, so nothing is
    // left of it.
    QTest::newRow("name of blanks") << "john.doe@x.com"
                                    << "123456"
                                    << "   "
                                    << ""
                                    << ""
                                    << "Please enter your name." << 1;
}

void TestSignupWindow::localChecks()
{
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(QString, name);
    QFETCH(QString, emailMessage);
    QFETCH(QString, passwordMessage);
    QFETCH(QString, nameMessage);
    QFETCH(int, checks);
    openWindow();
    fill(email, password, name);
    QTest::mouseClick(button("signupBtn"), Qt::LeftButton);
    // Read directly after the click, before an answer from the service could be processed, so
    // these texts come from the local checks.
    QCOMPARE(label("signupEmailLabel")->text(), emailMessage);
    QCOMPARE(label("signupPwdLabel")->text(), passwordMessage);
    QCOMPARE(label("signupNameLabel")->text(), nameMessage);
    // A well-formed address is still checked with the service (also on leaving its field); nothing
    // is registered.
    if (checks > 0)
        QTRY_VERIFY(m_service.count(FakeAccountService::checkEmailPath()) > 0);
    // Gives a stray request time to arrive, so that the zero counts below mean something.
    QTest::qWait(100);
    if (checks == 0)
        QCOMPARE(m_service.count(FakeAccountService::checkEmailPath()), 0);
    QCOMPARE(m_service.count(FakeAccountService::registerPath()), 0);
}

void TestSignupWindow::registersAndSignsIn()
{
    openWindow();
    // Ten characters with outer blanks, a double blank, a quote and a backslash. The password has
    // to arrive unchanged, in contrast to the name, which is cleaned up.
    const QString password = QStringLiteral(" pa  \"ss\\ ");
    // The name is sent as "John Q": the outer blanks and the quotes are dropped, and the three
    // blanks in the middle become one.
    fill(QStringLiteral("john.doe@example.com"), password, QStringLiteral("  John   \"Q\" "));
    QTest::keyClick(field("signupNameEdit"), Qt::Key_Return);
    QTRY_VERIFY(!m_window->isVisible());

    QCOMPARE(AccountTestSupport::toasts(), QStringList { QStringLiteral("success: Sign up successfully.") });
    // The hidden window still answers for its outcome: the registered address, and that the user
    // did not choose to go back to the sign-in.
    QCOMPARE(m_window->signupEmail(), QStringLiteral("john.doe@example.com"));
    QVERIFY(!m_window->isToLogin());
    const QJsonObject body = m_service.lastBody(FakeAccountService::registerPath());
    QCOMPARE(body.value(QStringLiteral("password")).toString(), password);
    QCOMPARE(body.value(QStringLiteral("username")).toString(), QStringLiteral("John Q"));
    QCOMPARE(body.value(QStringLiteral("product")).toInt(), FakeAccountService::Product);
    QCOMPARE(body.value(QStringLiteral("platform")).toInt(), FakeAccountService::Platform);
    QCOMPARE(
        m_service.lastBody(FakeAccountService::checkEmailPath()).value(QStringLiteral("action")).toString(),
        QStringLiteral("store"));
    QCOMPARE(m_service.password(QStringLiteral("john.doe@example.com")), password);
    QCOMPARE(Config::instance()->getMemberRememberLoginAccount(), QStringLiteral("john.doe@example.com"));
    QCOMPARE(Config::instance()->getMemberRememberLoginPwd(), password);
    // The sign-in follows the registration and may still be running when the window hides, so it
    // is polled.
    QTRY_VERIFY(UserManager::Instance()->isLogin());
}

void TestSignupWindow::takenAddressShowsTheServiceMessages()
{
    openWindow();
    fill(QStringLiteral("taken@example.com"), QStringLiteral("123456"), QStringLiteral("Tak"));
    QTest::mouseClick(button("signupBtn"), Qt::LeftButton);
    // The same text is expected under two fields. Both labels are polled, since the texts depend
    // on answers from the service and need not be there right after the click.
    QTRY_COMPARE(label("signupNameLabel")->text(), QStringLiteral("Email is already registered."));
    QTRY_COMPARE(label("signupEmailLabel")->text(), QStringLiteral("Email is already registered."));
    // Long enough for a repeated registration or a late close to show. A refusal is final, so a
    // single request is expected.
    QTest::qWait(1200);
    QCOMPARE(m_service.count(FakeAccountService::registerPath()), 1);
    QVERIFY(m_window->isVisible());
    QVERIFY(AccountTestSupport::toasts().isEmpty());
}

void TestSignupWindow::serviceDownEndsWithNetworkError()
{
    m_service.setDown(true);
    openWindow();
    fill(QStringLiteral("new@example.com"), QStringLiteral("123456"), QStringLiteral("New"));
    QTest::mouseClick(button("signupBtn"), Qt::LeftButton);
    // The message comes after the repeated attempts, so the limit is raised to ten seconds.
    QTRY_COMPARE_WITH_TIMEOUT(
        label("signupNameLabel")->text(), QStringLiteral("Network error. Please try again."), 10000);
    // A single click leads to seven registration requests before the window reports the failure.
    QCOMPARE(m_service.count(FakeAccountService::registerPath()), 7);
    // The network error is shown once, under the name field, and not a second time under the
    // address.
    QVERIFY(label("signupEmailLabel")->text().isEmpty());
}

void TestSignupWindow::hugeAnswersFailLikeBrokenOnes_data()
{
    QTest::addColumn<bool>("announced");
    // With an announced length the client can tell the size before reading the body; in the other
    // row it has to notice while the data comes in. Both must end in the same message.
    QTest::newRow("with its length") << true;
    QTest::newRow("without a length") << false;
}

void TestSignupWindow::hugeAnswersFailLikeBrokenOnes()
{
    QFETCH(bool, announced);
    // A registration the service would take, answered at a size no answer has.
    m_service.setPadding(FakeAccountService::registerPath(), 8 * 1024 * 1024, announced);
    openWindow();
    fill(QStringLiteral("huge@example.com"), QStringLiteral("123456"), QStringLiteral("Huge"));
    QTest::mouseClick(button("signupBtn"), Qt::LeftButton);
    // The answer is padded with 8 * 1024 * 1024 = 8388608 bytes. The limit of 15 seconds leaves
    // room for moving that much data.
    QTRY_COMPARE_WITH_TIMEOUT(
        label("signupNameLabel")->text(), QStringLiteral("Network error. Please try again."), 15000);
    // init() does not reset the padding, so it is taken off here before it can affect the next
    // test.
    m_service.setPadding(FakeAccountService::registerPath(), 0);
    QVERIFY(m_window->isVisible());
    QVERIFY(AccountTestSupport::toasts().isEmpty());
    // The oversized answer must not be used in part: there is no success toast, no session and no
    // stored token.
    QVERIFY(!UserManager::Instance()->isLogin());
    QCOMPARE(Config::instance()->getAccountToken(), QString());
}

void TestSignupWindow::backToSignIn()
{
    openWindow();
    QTest::mouseClick(button("signupToLoginBtn"), Qt::LeftButton);
    QVERIFY(!m_window->isVisible());
    // This flag sets a return to the sign-in apart from a finished registration, since the window
    // hides in both cases. The address stays empty because nothing was registered.
    QVERIFY(m_window->isToLogin());
    QCOMPARE(m_window->signupEmail(), QString());
}

// As the Q_OBJECT class is defined in this source file, its moc output has to be included after
// the class.
HARLUNE_TEST_MAIN(TestSignupWindow)
#include "tst_signupwindow.moc"
