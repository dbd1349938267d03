#include "accounts/UserManager.h"
#include "accounts/core/Config.h"
#include "accounts/core/Database.h"
#include "accounts/ui/LoginWindow.h"
#include "platform/system/SecretStore.h"
#include "tests/accounts/AccountTestSupport.h"
#include "tests/fakes/FakeAccountService.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMounts.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

// A sign-in on a machine that cannot keep it: the account file's folder is read-only and the key
// file that seals the password and token is damaged. The sign-in works for the run, and a notice
// beside the window says that it cannot be remembered, and why.
class TestSignInNotRemembered : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theNoticeSaysWhy_data();
    void theNoticeSaysWhy();
    void cleanupTestCase();

private:
    QWidget* notice() const;

    FakeAccountService m_service;
    std::unique_ptr<LoginWindow> m_login;
    QString m_storePath;
};

void TestSignInNotRemembered::initTestCase()
{
    // Before any thread starts; the store's writer shares the namespace.
    const QString noMounts = TestMounts::enterPrivateNamespace();
    if (!noMounts.isEmpty())
        QSKIP(qPrintable(QStringLiteral("mounting is not permitted here: ") + noMounts));

    // An earlier run made the store; this one finds its folder read-only.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    m_storePath = folder + QStringLiteral("/user.db");
    {
        Database earlier(m_storePath, QStringLiteral("earlier"));
        earlier.open();
    }
    const QString why = TestMounts::bindReadOnly(folder);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    const QString keyFile = SecretStore::defaultKeyFilePath();
    QVERIFY(QDir().mkpath(QFileInfo(keyFile).path()));
    QFile damaged(keyFile);
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("short");
    damaged.close();

    QVERIFY(m_service.start());
    m_service.addAccount(QStringLiteral("ada@example.com"), QStringLiteral("Secret-1"));
    AccountTestSupport::configure(m_service);
    AccountTestSupport::recordToasts();
    UserManager* account = UserManager::Instance();

    m_login = std::make_unique<LoginWindow>(account, nullptr);
    m_login->show();
    m_login->findChild<QComboBox*>(QStringLiteral("loginEmailComboBox"))
        ->lineEdit()
        ->setText(QStringLiteral("ada@example.com"));
    m_login->findChild<QLineEdit*>(QStringLiteral("loginPwdEdit"))->setText(QStringLiteral("Secret-1"));
    m_login->findChild<QPushButton*>(QStringLiteral("rememberCheck"))->setChecked(true);
    QTest::mouseClick(m_login->findChild<QPushButton*>(QStringLiteral("loginBtn")), Qt::LeftButton);
    QTRY_VERIFY(account->isLogin());
}

QWidget* TestSignInNotRemembered::notice() const
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->objectName() == QLatin1String("storeNotice") && window->isVisible())
            return window;
    }
    return nullptr;
}

void TestSignInNotRemembered::theNoticeSaysWhy_data()
{
    QTest::addColumn<QString>("why");
    QTest::newRow("read-only account file") << QStringLiteral("The account file %1 is read-only.").arg(m_storePath);
    QTest::newRow("damaged key file")
        << QStringLiteral("The key file %1 that protects your password and sign-in is damaged.")
               .arg(SecretStore::defaultKeyFilePath());
}

void TestSignInNotRemembered::theNoticeSaysWhy()
{
    QFETCH(QString, why);
    QTRY_VERIFY(notice());
    QCOMPARE(notice()->findChild<QLabel*>(QStringLiteral("storeNoticeTitle"))->text(),
        QStringLiteral("Your sign-in cannot be remembered"));
    const auto* text = notice()->findChild<QLabel*>(QStringLiteral("storeNoticeText"));
    QVERIFY(text);
    QTRY_VERIFY2(text->text().contains(why), qPrintable(text->text()));
    QVERIFY(text->text().endsWith(QStringLiteral("You stay signed in until the program is closed.")));
    // Signed in for the run, token at hand.
    QVERIFY(UserManager::Instance()->isLogin());
    QVERIFY(!Config::instance()->getAccountToken().isEmpty());
}

void TestSignInNotRemembered::cleanupTestCase()
{
    m_login.reset();
    TestMounts::unmount(QFileInfo(m_storePath).path());
}

HARLUNE_TEST_MAIN(TestSignInNotRemembered)
#include "tst_signinnotremembered.moc"
