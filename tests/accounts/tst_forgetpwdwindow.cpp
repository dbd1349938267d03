/*
 * Drives ForgetpwdWindow through its own widgets, looked up by object name, while a
 * FakeAccountService answers and records the requests. The service lasts for the whole run and is
 * put back to a known state before each test; the window is created by openWindow() inside a test
 * and destroyed in cleanup(). The widget helpers go through that window, so they may be used only
 * after openWindow(). Results are read from the message label, the overlay, the recorded toasts
 * and the request bodies.
 */
#include "accounts/ui/ForgetpwdWindow.h"
#include "tests/accounts/AccountTestSupport.h"
#include "tests/fakes/FakeAccountService.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

// The forgotten-password window offscreen against a loopback account service.
class TestForgetpwdWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void replies_data();
    void replies();
    void localChecksSendNothing_data();
    void localChecksSendNothing();
    void leavingTheFieldChecksTheAddress();
    void serviceDownEndsWithNetworkError();
    void backToSignIn();

private:
    QLineEdit* field() const { return m_window->findChild<QLineEdit*>(QStringLiteral("forgetEmailEdit")); }
    QLabel* message() const { return m_window->findChild<QLabel*>(QStringLiteral("forgetEmailLabel")); }
    QPushButton* button(const char* name) const
    {
        return m_window->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    QWidget* overlay() const { return AccountTestSupport::overlay(m_window.get()); }
    void openWindow();

    FakeAccountService m_service;
    std::unique_ptr<ForgetpwdWindow> m_window;
};

void TestForgetpwdWindow::initTestCase()
{
    QVERIFY(m_service.start());
    m_service.addAccount(QStringLiteral("ada@example.com"), QStringLiteral("whatever1"));
    AccountTestSupport::configure(m_service);
    AccountTestSupport::recordToasts();
}

void TestForgetpwdWindow::init()
{
    AccountTestSupport::resetAccountState();
    // serviceDownEndsWithNetworkError() leaves the service down; undoing it here also covers a
    // test that stopped halfway.
    m_service.setDown(false);
    // The tests compare absolute request counts, so requests of an earlier test must not remain.
    m_service.http().clearRequests();
}

void TestForgetpwdWindow::cleanup()
{
    m_window.reset();
}

void TestForgetpwdWindow::openWindow()
{
    m_window = std::make_unique<ForgetpwdWindow>(nullptr);
    m_window->show();
    // A failed QVERIFY returns from this helper only: the failure is recorded, but the calling
    // test goes on.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestForgetpwdWindow::replies_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("toasts");
    // The two leading blanks, the quote inside the domain and the trailing blank must all be gone
    // from the address sent. Success is told by a toast, and the label stays empty.
    QTest::newRow("registered, quotes and blanks tidied")
        << "  ada@exa\"mple.com "
        << "ada@example.com"
        << "" << QStringList { QStringLiteral("success: Please check your inbox/spam to reset password.") };
    QTest::newRow("unknown address") << "who@example.com"
                                     << "who@example.com"
                                     << "Email is not registered." << QStringList();
}

void TestForgetpwdWindow::replies()
{
    QFETCH(QString, typed);
    QFETCH(QString, sent);
    QFETCH(QString, shown);
    QFETCH(QStringList, toasts);
    openWindow();
    field()->setText(typed);
    QTest::keyClick(field(), Qt::Key_Return);
    // Both waits are needed: the request shows that sending has begun, the hidden overlay that the
    // answer was handled. The plain comparisons below rely on both.
    QTRY_COMPARE(m_service.count(FakeAccountService::forgetPasswordPath()), 1);
    QTRY_VERIFY(overlay()->isHidden());
    QCOMPARE(message()->text(), shown);
    QCOMPARE(AccountTestSupport::toasts(), toasts);
    const QJsonObject body = m_service.lastBody(FakeAccountService::forgetPasswordPath());
    QCOMPARE(body.value(QStringLiteral("email")).toString(), sent);
    QCOMPARE(body.value(QStringLiteral("product")).toInt(), FakeAccountService::Product);
    // Sending makes no separate address check; that request belongs to leaving the field.
    QCOMPARE(m_service.count(FakeAccountService::checkEmailPath()), 0);
    QVERIFY(m_window->isVisible());

    // The window stays usable for another request.
    QTest::mouseClick(button("sendMailBtn"), Qt::LeftButton);
    // The record is not cleared in between, so the second request brings the count to 2.
    QTRY_COMPARE(m_service.count(FakeAccountService::forgetPasswordPath()), 2);
}

void TestForgetpwdWindow::localChecksSendNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << ""
                           << "Please enter your email.";
    QTest::newRow("nothing after the at sign") << "bad@"
                                               << "Please enter a valid email address.";
    QTest::newRow("no at sign") << "ada example.com"
                                << "Please enter a valid email address.";
}

void TestForgetpwdWindow::localChecksSendNothing()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    openWindow();
    // A widget gets keyboard focus only in the active window, and without focus there would be no
    // leaving the field.
    QApplication::setActiveWindow(m_window.get());
    QTRY_VERIFY(field()->hasFocus());
    field()->setText(typed);
    // Leaving the field checks it as sending does.
    button("sendMailBtn")->setFocus();
    QTRY_COMPARE(message()->text(), shown);
    QTest::mouseClick(button("sendMailBtn"), Qt::LeftButton);
    QCOMPARE(message()->text(), shown);
    QVERIFY(overlay()->isHidden());
    QTest::qWait(100);
    // Counts requests to every path, so neither the address check nor the sending may have gone
    // out. The wait before gives a stray request time to arrive.
    QCOMPARE(m_service.http().requests().size(), 0);
}

void TestForgetpwdWindow::leavingTheFieldChecksTheAddress()
{
    openWindow();
    QApplication::setActiveWindow(m_window.get());
    QTRY_VERIFY(field()->hasFocus());
    field()->setText(QStringLiteral(" who@example.com"));
    button("sendMailBtn")->setFocus();
    QTRY_COMPARE(message()->text(), QStringLiteral("Email is not registered."));
    const QJsonObject body = m_service.lastBody(FakeAccountService::checkEmailPath());
    // The check sends the address as typed, leading blank included, whereas sending the form
    // tidies it.
    QCOMPARE(body.value(QStringLiteral("email")).toString(), QStringLiteral(" who@example.com"));
    QCOMPARE(body.value(QStringLiteral("action")).toString(), QStringLiteral("reset"));
    QCOMPARE(m_service.count(FakeAccountService::forgetPasswordPath()), 0);
}

void TestForgetpwdWindow::serviceDownEndsWithNetworkError()
{
    m_service.setDown(true);
    openWindow();
    field()->setText(QStringLiteral("ada@example.com"));
    QTest::mouseClick(button("sendMailBtn"), Qt::LeftButton);
    QVERIFY(overlay()->isVisible());
    // Seven requests precede the message, so the wait is longer than the 5 seconds QTRY_COMPARE
    // allows by default.
    QTRY_COMPARE_WITH_TIMEOUT(message()->text(), QStringLiteral("Network error. Please try again."), 10000);
    // One click, seven requests: the first attempt and six repeats.
    QCOMPARE(m_service.count(FakeAccountService::forgetPasswordPath()), 7);
    QVERIFY(overlay()->isHidden());
}

void TestForgetpwdWindow::backToSignIn()
{
    openWindow();
    QTest::mouseClick(button("signupToLoginBtn"), Qt::LeftButton);
    QVERIFY(!m_window->isVisible());
    // Read after the window is hidden, so the choice has to outlast the closing.
    QVERIFY(m_window->isToLogin());
}

HARLUNE_TEST_MAIN(TestForgetpwdWindow)
#include "tst_forgetpwdwindow.moc"
