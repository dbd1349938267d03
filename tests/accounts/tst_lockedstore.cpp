#include "accounts/UserManager.h"
#include "accounts/core/Config.h"
#include "accounts/core/Database.h"
#include "accounts/ui/LoginWindow.h"
#include "tests/accounts/AccountTestSupport.h"
#include "tests/fakes/FakeAccountService.h"
#include "tests/fakes/TestEnvironment.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// The longest time the window's thread went without running its event loop while it ran.
class Pinger final
{
public:
    Pinger()
    {
        m_timer.setInterval(10);
        QObject::connect(
            &m_timer, &QTimer::timeout, [this] { m_longest = std::max(m_longest, m_since.restart()); });
        m_since.start();
        m_timer.start();
    }
    qint64 longestGapMs()
    {
        m_longest = std::max(m_longest, m_since.elapsed());
        return m_longest;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_since;
    qint64 m_longest = 0;
};

QString storedValue(const QString& path, const QString& key)
{
    return AccountTestSupport::column(
        path, QStringLiteral("SELECT value FROM config WHERE param = ?"), { key })
        .value(0);
}

// The window's thread may run nothing for this long at most; one write waits briefly for the
// lock before it is held.
constexpr qint64 kAnswerMs = 750;

} // namespace

// Another program holds the account file's lock, once while the host starts and once while the
// user signs in: the window answers all along, the sign-in is sent, and the remembered account
// shows once the file can be read.
class TestLockedStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theStartWaitsForNoLock();
    void aSignInUnderALockWaitsForNothing();

private:
    QLineEdit* emailField(LoginWindow* window) const
    {
        return window->findChild<QComboBox*>(QStringLiteral("loginEmailComboBox"))->lineEdit();
    }
    QLineEdit* passwordField(LoginWindow* window) const
    {
        return window->findChild<QLineEdit*>(QStringLiteral("loginPwdEdit"));
    }

    FakeAccountService m_service;
    QString m_path;
};

void TestLockedStore::initTestCase()
{
    // What an earlier run remembered.
    m_path
        = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/user.db");
    {
        Database earlier(m_path, QStringLiteral("earlier"));
        earlier.open();
        Config config(&earlier);
        config.setMemberRememberLogin(true);
        config.setMemberRememberLoginAccount(QStringLiteral("ada@example.com"));
        config.setMemberRememberLoginPwd(QStringLiteral("Secret-1"));
        earlier.saveLoginEmail(QStringLiteral("grace@example.com"), QString());
        earlier.saveLoginEmail(QStringLiteral("ada@example.com"), QString());
    }
    QVERIFY(m_service.start());
    m_service.addAccount(QStringLiteral("ada@example.com"), QStringLiteral("Secret-1"));
    AccountTestSupport::recordToasts();
}

void TestLockedStore::theStartWaitsForNoLock()
{
    AccountTestSupport::ProcessLock lock(m_path, "BEGIN EXCLUSIVE");
    QVERIFY2(lock.isHeld(), "sqlite3 is not installed or could not lock the file");
    Pinger pinger;
    // As the host starts: the facade, its configuration, the sign-in from what was kept, and the
    // sign-in window the user opens at once.
    AccountTestSupport::configure(m_service);
    UserManager::Instance()->tryLogin();
    LoginWindow window(UserManager::Instance(), nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(1500);
    QVERIFY2(pinger.longestGapMs() < kAnswerMs, qPrintable(QString::number(pinger.longestGapMs())));
    // Not known yet, and not taken for nothing.
    QVERIFY(!Config::instance()->isReadable());
    QCOMPARE(emailField(&window)->text(), QString());

    lock.release();
    QTRY_COMPARE_WITH_TIMEOUT(emailField(&window)->text(), QStringLiteral("ada@example.com"), 10000);
    QCOMPARE(passwordField(&window)->text(), QStringLiteral("Secret-1"));
    QVERIFY(window.findChild<QPushButton*>(QStringLiteral("rememberCheck"))->isChecked());
    auto* list = window.findChild<QComboBox*>(QStringLiteral("loginEmailComboBox"));
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->itemText(0), QStringLiteral("ada@example.com"));
    QCOMPARE(storedValue(m_path, QStringLiteral("member_remember_login_account")),
        QStringLiteral("ada@example.com"));
    QCOMPARE(storedValue(m_path, QStringLiteral("member_remember_login")), QStringLiteral("1"));
    QVERIFY(pinger.longestGapMs() < kAnswerMs);
}

void TestLockedStore::aSignInUnderALockWaitsForNothing()
{
    QTRY_VERIFY(Config::instance()->isReadable());
    AccountTestSupport::ProcessLock lock(m_path, "BEGIN EXCLUSIVE");
    QVERIFY(lock.isHeld());
    m_service.http().clearRequests();
    Pinger pinger;
    LoginWindow window(UserManager::Instance(), nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(emailField(&window)->text(), QStringLiteral("ada@example.com"));
    QCOMPARE(passwordField(&window)->text(), QStringLiteral("Secret-1"));
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("loginBtn")), Qt::LeftButton);
    QTRY_COMPARE(m_service.count(FakeAccountService::loginPath()), 1);
    QTRY_VERIFY(UserManager::Instance()->isLogin());
    QTRY_VERIFY(!window.isVisible());
    QTest::qWait(500);
    QVERIFY2(pinger.longestGapMs() < kAnswerMs, qPrintable(QString::number(pinger.longestGapMs())));
    QCOMPARE(Config::instance()->getAccountEmail(), QStringLiteral("ada@example.com"));

    lock.release();
    QTRY_COMPARE_WITH_TIMEOUT(
        storedValue(m_path, QStringLiteral("account_email")), QStringLiteral("ada@example.com"), 15000);
}

HARLUNE_TEST_MAIN(TestLockedStore)
#include "tst_lockedstore.moc"
