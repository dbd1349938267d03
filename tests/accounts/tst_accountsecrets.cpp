/*
 * Drives the sign-in, change-password and sign-up windows against a fake service while a message
 * handler collects the log. The steps build on each other: the change needs the signed-in account,
 * and the renewal needs the password remembered before. Afterwards the test gathers the passwords
 * it typed, the client key and the tokens the service issued, and looks for each of them in the
 * log and in the bytes of the files beside the database.
 */
#include "accounts/UserManager.h"
#include "accounts/core/Config.h"
#include "accounts/core/Database.h"
#include "accounts/ui/AccountSeams.h"
#include "accounts/ui/ChangePasswordWindow.h"
#include "accounts/ui/LoginWindow.h"
#include "accounts/ui/SignupWindow.h"
#include "common/core/DeploymentSettings.h"
#include "tests/accounts/AccountTestSupport.h"
#include "tests/fakes/FakeAccountService.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

namespace {

// The string is created on first use and shared by the handler, a plain function that cannot carry
// state, and the test.
QString& capturedLog()
{
    static QString log;
    return log;
}

// Messages are only collected, not printed, as long as this handler is installed. The line end
// keeps two messages from joining into one text.
void capture(QtMsgType, const QMessageLogContext&, const QString& message)
{
    capturedLog() += message + QLatin1Char('\n');
}

} // namespace

// A whole session through the account windows, then a look at everything that was written: no
// password, token or client key may appear in clear in the store's files or in the log.
class TestAccountSecrets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nothingSecretRestsInTheClear();

private:
    template <typename Window> std::unique_ptr<Window> open();
    static void type(QWidget* window, const char* field, const QString& text);
    static void click(QWidget* window, const char* button);

    FakeAccountService m_service;
};

void TestAccountSecrets::initTestCase()
{
    QVERIFY(m_service.start());
    m_service.setClientKey(DeploymentSettings::instance().value(QStringLiteral("accountClientKey")));
    // The key is one of the texts searched for at the end, and an empty one would be useless for
    // that.
    QVERIFY(!DeploymentSettings::instance().value(QStringLiteral("accountClientKey")).isEmpty());
    m_service.addAccount(QStringLiteral("ada@example.com"), QStringLiteral("First-Secret-1"));
    AccountTestSupport::configure(m_service);
    AccountTestSupport::recordToasts();
    // Dialogs run through the seam return at once. The windows under test do not use it; open()
    // just shows them.
    AccountSeams::setExecHook([](QDialog*) { return int(QDialog::Rejected); });
}

// Shows the window without running a modal loop, so the test goes on and can fill it in. The
// caller owns it.
template <typename Window> std::unique_ptr<Window> TestAccountSecrets::open()
{
    auto window = std::make_unique<Window>(UserManager::Instance(), nullptr);
    window->show();
    return window;
}

void TestAccountSecrets::type(QWidget* window, const char* field, const QString& text)
{
    window->findChild<QLineEdit*>(QString::fromLatin1(field))->setText(text);
}

void TestAccountSecrets::click(QWidget* window, const char* button)
{
    QTest::mouseClick(window->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
}

void TestAccountSecrets::nothingSecretRestsInTheClear()
{
    // Installed before the first window opens, so that the log of the whole session is searched.
    qInstallMessageHandler(capture);
    UserManager* account = UserManager::Instance();

    // Sign in with "Remember password".
    auto login = open<LoginWindow>();
    login->findChild<QComboBox*>(QStringLiteral("loginEmailComboBox"))
        ->lineEdit()
        ->setText(QStringLiteral("ada@example.com"));
    type(login.get(), "loginPwdEdit", QStringLiteral("First-Secret-1"));
    // Without this no password would be kept, and the renewal further down depends on it.
    login->findChild<QPushButton*>(QStringLiteral("rememberCheck"))->setChecked(true);
    click(login.get(), "loginBtn");
    QTRY_VERIFY(account->isLogin());
    QTRY_VERIFY(!login->isVisible());

    // Change the password.
    auto change = open<ChangePasswordWindow>();
    type(change.get(), "changePwdEdit", QStringLiteral("First-Secret-1"));
    type(change.get(), "changeNewPwdEdit", QStringLiteral("Second-Secret-2"));
    type(change.get(), "changeNewPwd2Edit", QStringLiteral("Second-Secret-2"));
    click(change.get(), "submitBtn");
    QTRY_VERIFY(!change->isVisible());
    // The total includes the request made for the sign-in, so a count of 2 means that the account
    // data was fetched again after the change.
    QTRY_COMPARE(m_service.count(FakeAccountService::userInfoPath()), 2);

    // A new start renews the token with the remembered password.
    User restarted;
    restarted.tryLogin();
    QTRY_VERIFY(restarted.isLogin());

    // Sign up another account.
    auto signup = open<SignupWindow>();
    type(signup.get(), "signupEmailEdit", QStringLiteral("grace@example.com"));
    type(signup.get(), "signupPwdEdit", QStringLiteral("Third-Secret-3"));
    type(signup.get(), "signupNameEdit", QStringLiteral("Grace"));
    click(signup.get(), "signupBtn");
    QTRY_VERIFY(!signup->isVisible());
    QTRY_VERIFY(account->isLogin());
    // Puts Qt's default handler back before the checks, so that their own output is not swallowed.
    qInstallMessageHandler(nullptr);

    // These checks show that the session really changed and stored something. Without them the
    // search could succeed simply because nothing was written.
    QCOMPARE(m_service.password(QStringLiteral("ada@example.com")), QStringLiteral("Second-Secret-2"));
    QCOMPARE(Config::instance()->getMemberRememberLoginPwd(), QStringLiteral("Third-Secret-3"));
    QVERIFY(!Config::instance()->getAccountToken().isEmpty());
    QVERIFY(!Config::instance()->getUserInfo().isEmpty());

    QStringList secrets { QStringLiteral("First-Secret-1"), QStringLiteral("Second-Secret-2"),
        QStringLiteral("Third-Secret-3"),
        DeploymentSettings::instance().value(QStringLiteral("accountClientKey")) };
    secrets += m_service.issuedTokens();
    // Makes sure that the search covers real tokens and not just the passwords.
    QVERIFY(m_service.issuedTokens().size() >= 4);

    const QString path = Database::instance()->filePath();
    struct stat info
    {
    };
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    // The mask leaves the permission bits: a regular file with mode 0100600 gives 0600, read and
    // write for the owner alone.
    QCOMPARE(info.st_mode & 0777, 0600u);
    QByteArray stored;
    // Takes in the other files of that directory as well, since a secret could also end up beside
    // the database file.
    const QFileInfoList files = QDir(QFileInfo(path).absolutePath()).entryInfoList(QDir::Files);
    for (const QFileInfo& file : files) {
        QFile content(file.absoluteFilePath());
        QVERIFY(content.open(QIODevice::ReadOnly));
        stored += content.readAll();
    }
    // The address may be stored in clear, and finding it proves that the right files were read and
    // that such a search can succeed. The next line does the same for the log.
    QVERIFY(stored.contains("ada@example.com"));
    QVERIFY(capturedLog().contains(QStringLiteral("[Login]")));
    for (const QString& secret : qAsConst(secrets)) {
        // A failure prints only the first four characters, "Firs" for "First-Secret-1", so the
        // report does not spell out the secret.
        QVERIFY2(!stored.contains(secret.toUtf8()), qPrintable(QStringLiteral("stored: ") + secret.left(4)));
        QVERIFY2(!capturedLog().contains(secret), qPrintable(QStringLiteral("logged: ") + secret.left(4)));
    }
}

HARLUNE_TEST_MAIN(TestAccountSecrets)
#include "tst_accountsecrets.moc"
