/*
 * Plays whole window flows of the account facade without a user. The hook set in init() takes the
 * place of a dialog's modal loop: it notes the dialog's class and pointer, then runs the next step
 * handed to script(), and that step's return value becomes the dialog's result. A test scripts its
 * steps, calls the facade and compares what was noted. The fake service and the host window live
 * as long as the test object, while notes and steps are emptied before each test. User panels do
 * not pass through the hook; openPanel() looks for them among the host's children.
 */
#include "accounts/UserManager.h"
#include "accounts/core/Config.h"
#include "accounts/ui/AccountSeams.h"
#include "accounts/ui/ChangeDefaultPasswordWindow.h"
#include "accounts/ui/ChangePasswordWindow.h"
#include "accounts/ui/ForgetpwdWindow.h"
#include "accounts/ui/LoginWindow.h"
#include "accounts/ui/SignupWindow.h"
#include "accounts/ui/UcPro.h"
#include "tests/accounts/AccountTestSupport.h"
#include "tests/fakes/FakeAccountService.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>

// The facade's window flows, driven through the modal seam: which windows open in which order,
// over which parent, and what the host is told.
class TestAccountFlows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void withoutParentCentresOnTheScreen();
    void signedInShowsNothing();
    void forgottenPasswordAndBack();
    void signUpAndBack();
    void closingEndsTheFlow();
    void hostIsToldWhileItsWindowIsBlocked();
    void defaultPasswordWindowOpensOnce();
    void panelSitsBesideThePointer_data();
    void panelSitsBesideThePointer();
    void panelSignsOut();
    void panelOpensTheChangePasswordWindow();
    void languageSwitchRetranslatesAnOpenWindow();

private:
    using Step = std::function<int(QDialog*)>;
    // Runs each dialog the flow opens through the next step, recording its class.
    void script(QList<Step> steps);
    static int click(QDialog* dialog, const char* control);
    UcPro* openPanel();
    bool signIn();

    // One service for all tests, holding the single account that initTestCase() adds and signIn()
    // uses.
    FakeAccountService m_service;
    // Handed to the facade with setParentDlg() by the tests that need a parent; openPanel()
    // searches its children.
    QWidget m_host;
    // Class names in opening order. A dialog without a step is noted too, so an extra window makes
    // the comparison fail.
    QStringList m_opened;
    // QPointer turns null when its dialog is destroyed, which lets a test prove that a window is
    // gone without touching freed memory.
    QList<QPointer<QDialog>> m_dialogs;
    // Steps still to run, taken from the front.
    QList<Step> m_steps;
};

void TestAccountFlows::initTestCase()
{
    QVERIFY(m_service.start());
    m_service.addAccount(
        QStringLiteral("ada@example.com"), QStringLiteral("analytical"), QStringLiteral("Ada"));
    AccountTestSupport::configure(m_service);
    AccountTestSupport::recordToasts();
    m_host.setGeometry(200, 150, 900, 640);
}

void TestAccountFlows::init()
{
    // signedInShowsNothing() ends signed in while later tests expect a sign-in window, so account
    // state must not pass from one test to the next.
    AccountTestSupport::resetAccountState();
    m_opened.clear();
    m_dialogs.clear();
    m_steps.clear();
    AccountSeams::setExecHook([this](QDialog* dialog) {
        m_opened.append(QString::fromLatin1(dialog->metaObject()->className()));
        m_dialogs.append(dialog);
        // Without a step left the dialog counts as rejected at once, so an unexpected window
        // cannot hang the run.
        if (m_steps.isEmpty())
            return int(QDialog::Rejected);
        // The step leaves the list before it runs, so a dialog opened from inside a step would get
        // the following step, not the same one again.
        return m_steps.takeFirst()(dialog);
    });
}

void TestAccountFlows::cleanup()
{
    // The hook captures this test object, so it must not stay installed between tests.
    AccountSeams::setExecHook({});
}

// Replaces the whole list. Call it before the facade call that opens the first dialog, since the
// hook reads the steps during that call.
void TestAccountFlows::script(QList<Step> steps)
{
    m_steps = std::move(steps);
}

// Finds the control by object name, which must exist in the dialog, and clicks it synchronously.
// The result code that the click left in the dialog goes back through the hook as if exec() had
// returned it.
int TestAccountFlows::click(QDialog* dialog, const char* control)
{
    QWidget* target = dialog->findChild<QWidget*>(QString::fromLatin1(control));
    QTest::mouseClick(target, Qt::LeftButton);
    return dialog->result();
}

// Starts the sign-in and keeps the event loop turning until the account reports it, for at most 5
// seconds. A timeout gives false, so callers wrap the call in QVERIFY.
bool TestAccountFlows::signIn()
{
    UserManager* account = UserManager::Instance();
    account->login(QStringLiteral("ada@example.com"), QStringLiteral("analytical"));
    return QTest::qWaitFor([account] { return account->isLogin(); }, 5000);
}

void TestAccountFlows::withoutParentCentresOnTheScreen()
{
    QPoint placed;
    script({ [&placed](QDialog* dialog) {
        // The position is copied inside the step because the window does not outlive it.
        placed = dialog->pos();
        return int(QDialog::Rejected);
    } });
    UserManager::Instance()->showLoginDlg(QString());
    QCOMPARE(m_opened, QStringList { QStringLiteral("LoginWindow") });
    // The expected window is 465 by 426. On a 1920 by 1080 screen at (0, 0) integer division gives
    // (727, 327).
    const QRect screen = QGuiApplication::screens().first()->geometry();
    QCOMPARE(
        placed, QPoint(screen.x() + (screen.width() - 465) / 2, screen.y() + (screen.height() - 426) / 2));
}

void TestAccountFlows::signedInShowsNothing()
{
    QVERIFY(signIn());
    UserManager::Instance()->showLoginDlg(QString());
    // An empty list means that the hook was not reached at all, not merely that a window was
    // closed quickly.
    QVERIFY(m_opened.isEmpty());
}

void TestAccountFlows::forgottenPasswordAndBack()
{
    UserManager::Instance()->setParentDlg(&m_host);
    // The remembered account differs from the address passed to showLoginDlg() below, so the last
    // window's text tells which of the two it was filled from.
    Config::instance()->setMemberRememberLoginAccount(QStringLiteral("ada@example.com"));
    QString secondAddress;
    script({
        [](QDialog* dialog) { return click(dialog, "loginForgetBtn"); },
        [](QDialog* dialog) { return click(dialog, "signupToLoginBtn"); },
        [&secondAddress](QDialog* dialog) {
            secondAddress
                = dialog->findChild<QComboBox*>(QStringLiteral("loginEmailComboBox"))->currentText();
            return click(dialog, "closeBtn");
        },
    });
    UserManager::Instance()->showLoginDlg(QStringLiteral("typed@example.com"));
    QCOMPARE(m_opened,
        (QStringList { QStringLiteral("LoginWindow"), QStringLiteral("ForgetpwdWindow"),
            QStringLiteral("LoginWindow") }));
    // The way back opens a fresh sign-in window with the remembered account.
    QCOMPARE(secondAddress, QStringLiteral("ada@example.com"));
    // Each window lives only while its step runs.
    for (const QPointer<QDialog>& dialog : qAsConst(m_dialogs))
        QVERIFY(!dialog);
}

void TestAccountFlows::signUpAndBack()
{
    UserManager::Instance()->setParentDlg(&m_host);
    QStringList parents;
    QStringList marks;
    QString firstAddress;
    // Notes what the host relies on for each window. A needMask property set to true reads as
    // "true", and one that is not set would read as empty text.
    const auto note = [&](QDialog* dialog) {
        parents << (dialog->parentWidget() == &m_host ? QStringLiteral("host") : QStringLiteral("other"));
        marks << dialog->property("needMask").toString();
    };
    // The steps hold references to locals of this test, which works because they run before
    // showLoginDlg() returns.
    script({
        [&](QDialog* dialog) {
            note(dialog);
            firstAddress = dialog->findChild<QComboBox*>(QStringLiteral("loginEmailComboBox"))->currentText();
            return click(dialog, "loginSignupBtn");
        },
        [&](QDialog* dialog) {
            note(dialog);
            return click(dialog, "signupToLoginBtn");
        },
        [&](QDialog* dialog) {
            note(dialog);
            return click(dialog, "closeBtn");
        },
    });
    UserManager::Instance()->showLoginDlg(QStringLiteral("typed@example.com"));
    QCOMPARE(m_opened,
        (QStringList {
            QStringLiteral("LoginWindow"), QStringLiteral("SignupWindow"), QStringLiteral("LoginWindow") }));
    // On the first opening the address given by the caller is shown.
    QCOMPARE(firstAddress, QStringLiteral("typed@example.com"));
    QCOMPARE(
        parents, (QStringList { QStringLiteral("host"), QStringLiteral("host"), QStringLiteral("host") }));
    QCOMPARE(marks, (QStringList { QStringLiteral("true"), QStringLiteral("true"), QStringLiteral("true") }));
}

void TestAccountFlows::closingEndsTheFlow()
{
    script({ [](QDialog* dialog) { return click(dialog, "closeBtn"); } });
    UserManager::Instance()->showLoginDlg(QString());
    // Had closing led on to another window, the hook would have noted a second name before
    // rejecting it.
    QCOMPARE(m_opened, QStringList { QStringLiteral("LoginWindow") });
}

void TestAccountFlows::hostIsToldWhileItsWindowIsBlocked()
{
    // This test needs real modal blocking, so the hook from init() is taken out and the dialog
    // runs its own event loop.
    AccountSeams::setExecHook({});
    UserManager* account = UserManager::Instance();
    account->setParentDlg(&m_host);
    m_host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_host));
    QSignalSpy masks(account, &UserManager::showMask);

    // A modal window of the host's own changes nothing.
    QDialog own(&m_host);
    // The timer has to be set before exec(), which returns only after the timer has fired inside
    // its loop.
    QTimer::singleShot(100, &own, &QDialog::reject);
    own.exec();
    QCOMPARE(masks.count(), 0);

    // Set beforehand for the same reason: showLoginDlg() blocks here until the timer rejects
    // whichever modal dialog is active.
    QTimer::singleShot(150, this, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    account->showLoginDlg(QString());
    // One signal with true when the block begins and one with false when it ends.
    QCOMPARE(masks.count(), 2);
    QCOMPARE(masks.at(0).at(0).toBool(), true);
    QCOMPARE(masks.at(1).at(0).toBool(), false);
    m_host.hide();
}

void TestAccountFlows::defaultPasswordWindowOpensOnce()
{
    UserManager* account = UserManager::Instance();
    // A start value that the property cannot be mistaken for: the empty text compared below shows
    // that the step ran and found no needMask.
    QString mark = QStringLiteral("unset");
    script({ [&](QDialog* dialog) {
        mark = dialog->property("needMask").toString();
        // More notices while the window is open change nothing.
        emit account->sUserChangePwd();
        emit account->sUserChangePwd();
        return int(QDialog::Rejected);
    } });
    emit account->sUserChangePwd();
    QCOMPARE(m_opened, QStringList { QStringLiteral("ChangeDefaultPasswordWindow") });
    QCOMPARE(mark, QString());
    // With the first window closed a new notice opens another one. No step is left, so the hook
    // rejects it after noting it.
    emit account->sUserChangePwd();
    QCOMPARE(m_opened.size(), 2);
}

// Needs m_host as the facade's parent. A closed panel can remain a child until it is deleted, so
// only a visible one is returned, or null if there is none.
UcPro* TestAccountFlows::openPanel()
{
    UserManager::Instance()->showUserDetailsDlg();
    const QList<UcPro*> panels = m_host.findChildren<UcPro*>();
    for (UcPro* panel : panels) {
        if (panel->isVisible())
            return panel;
    }
    return nullptr;
}

void TestAccountFlows::panelSitsBesideThePointer_data()
{
    QTest::addColumn<bool>("nearRightEdge");
    QTest::newRow("anywhere") << false;
    QTest::newRow("near the right edge") << true;
}

void TestAccountFlows::panelSitsBesideThePointer()
{
    QFETCH(bool, nearRightEdge);
    UserManager::Instance()->setParentDlg(&m_host);
    const int available = QGuiApplication::primaryScreen()->availableGeometry().width();
    // On a screen with 1920 available columns the second row puts the pointer at x 1915, too close
    // to the edge for the usual place.
    const QPoint pointer(nearRightEdge ? available - 5 : 500, 300);
    QCursor::setPos(pointer);
    if (QCursor::pos() != pointer)
        QSKIP("this platform does not move the pointer");
    QPointer<UcPro> panel = openPanel();
    QVERIFY(panel);
    // Normally the panel sits 160 left of and 20 below the pointer: (500, 300) gives (340, 320).
    // Near the edge its width decides: a 300 wide panel on 1920 columns starts at 1621.
    const QPoint expected
        = nearRightEdge ? QPoint(available - panel->frameGeometry().width() + 1, 320) : QPoint(340, 320);
    QCOMPARE(panel->pos(), expected);
    panel->close();
    // Closing also deletes the panel, but possibly only later in the event loop, hence the
    // polling.
    QTRY_VERIFY(!panel);
}

void TestAccountFlows::panelSignsOut()
{
    UserManager::Instance()->setParentDlg(&m_host);
    QVERIFY(signIn());
    // Created after signing in, so that updates caused by the sign-in are not counted.
    QSignalSpy updates(UserManager::Instance(), &User::sUserInfoUpdate);
    QPointer<UcPro> panel = openPanel();
    QVERIFY(panel);
    QCOMPARE(
        panel->findChild<QLabel*>(QStringLiteral("ucProNameLabel"))->text(), QStringLiteral("Ada Lovelace"));
    QCOMPARE(panel->findChild<QLabel*>(QStringLiteral("ucProEmailLabel"))->text(),
        QStringLiteral("ada@example.com"));
    // A press without a release is enough: the panel acts on mouse down, and the account is signed
    // out by the time this call returns.
    QTest::mousePress(panel->findChild<QPushButton*>(QStringLiteral("logoutBtn")), Qt::LeftButton);
    QVERIFY(!UserManager::Instance()->isLogin());
    QCOMPARE(updates.count(), 1);
    QCOMPARE(updates.first().at(0).toInt(), 0);
    QTRY_VERIFY(!panel);

    // The next panel is a fresh one with the current (now empty) account.
    QPointer<UcPro> next = openPanel();
    QVERIFY(next);
    QCOMPARE(next->findChild<QLabel*>(QStringLiteral("ucProNameLabel"))->text(), QString());
    next->close();
    QTRY_VERIFY(!next);
}

void TestAccountFlows::panelOpensTheChangePasswordWindow()
{
    UserManager::Instance()->setParentDlg(&m_host);
    QPointer<UcPro> panel = openPanel();
    QVERIFY(panel);
    QTest::mousePress(panel->findChild<QPushButton*>(QStringLiteral("changePwdBtn")), Qt::LeftButton);
    QTRY_VERIFY(!panel);
    QTRY_COMPARE(m_opened, QStringList { QStringLiteral("ChangePasswordWindow") });
    // Gives a second window time to appear, since the comparison above stops at the first match.
    QTest::qWait(50);
    QCOMPARE(m_opened.size(), 1);
}

void TestAccountFlows::languageSwitchRetranslatesAnOpenWindow()
{
    UserManager* account = UserManager::Instance();
    QStringList headings;
    script({ [&](QDialog* dialog) {
        auto* heading = dialog->findChild<QLabel*>(QStringLiteral("parseTipsLabel"));
        // Switched from inside the step, while the window is open, because the heading exists only
        // that long.
        account->changeLanguage(QStringLiteral("de"));
        const bool german
            = QTest::qWaitFor([heading] { return heading->text() != QLatin1String("Log in"); }, 2000);
        headings << (german ? heading->text() : QStringLiteral("unchanged"));
        account->changeLanguage(QStringLiteral("xx"));
        const bool english
            = QTest::qWaitFor([heading] { return heading->text() == QLatin1String("Login"); }, 2000);
        headings << (english ? heading->text() : QStringLiteral("unchanged"));
        return int(QDialog::Rejected);
    } });
    account->showLoginDlg(QString());
    QCOMPARE(headings, (QStringList { QStringLiteral("Anmelden"), QStringLiteral("Login") }));
    // The requested code is kept as the language even though the heading went to the English text.
    QCOMPARE(account->language(), QStringLiteral("xx"));
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// after it.
HARLUNE_TEST_MAIN(TestAccountFlows)
#include "tst_accountflows.moc"
