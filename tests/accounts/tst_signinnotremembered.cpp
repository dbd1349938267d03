#include "accounts/UserManager.h"
#include "accounts/core/AccountServiceConfig.h"
#include "accounts/core/Config.h"
#include "accounts/core/Database.h"
#include "accounts/ui/LoginWindow.h"
#include "accounts/ui/StoreNotice.h"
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
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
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
    void theNoticeIsModalAndClosesWithItsButton_data();
    void theNoticeIsModalAndClosesWithItsButton();
    void cleanupTestCase();

private:
    QWidget* notice() const;

    FakeAccountService m_service;
    // The host's window, beside which the notice opens.
    std::unique_ptr<QWidget> m_host;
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
    m_host = std::make_unique<QWidget>();
    m_host->resize(900, 600);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    account->setParentDlg(m_host.get());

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

void TestSignInNotRemembered::theNoticeIsModalAndClosesWithItsButton_data()
{
    QTest::addColumn<bool>("beforeTheHostsColours");
    QTest::newRow("opened by the sign-in") << false;
    QTest::newRow("opened before the host gave its colours") << true;
}

// The notice stays in front of the host's window until it is closed, its OK button is drawn whole
// inside it, and a click on the button closes it.
void TestSignInNotRemembered::theNoticeIsModalAndClosesWithItsButton()
{
    QFETCH(bool, beforeTheHostsColours);
    AccountServiceConfig& style = AccountServiceConfig::instance();
    const QString normal = style.normal_color;
    const QString hover = style.hover_color;
    const auto restore = qScopeGuard([&] {
        style.normal_color = normal;
        style.hover_color = hover;
    });
    QPointer<QWidget> shown;
    if (beforeTheHostsColours) {
        // As at a start, when the store is opened before the host configures the library.
        style.normal_color.clear();
        style.hover_color.clear();
        auto* early = new StoreNotice(m_host.get());
        early->setAttribute(Qt::WA_DeleteOnClose);
        early->addReason(Database::kReadOnlyCode, m_storePath);
        early->show();
        shown = early;
    } else {
        QTRY_VERIFY(notice());
        shown = notice();
    }
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QCOMPARE(shown->windowModality(), Qt::WindowModal);
    QCOMPARE(QApplication::activeModalWidget(), shown.data());
    auto* ok = shown->findChild<QPushButton*>(QStringLiteral("storeNoticeOkBtn"));
    QVERIFY(ok);
    QVERIFY(ok->isVisible());
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    // Whole inside the window, not cut off below its edge.
    const QRect button(ok->mapTo(shown, QPoint(0, 0)), ok->size());
    QVERIFY2(shown->rect().contains(button),
        qPrintable(QStringLiteral("button %1,%2 %3x%4 in a window of %5x%6")
                       .arg(button.x())
                       .arg(button.y())
                       .arg(button.width())
                       .arg(button.height())
                       .arg(shown->width())
                       .arg(shown->height())));
    QCOMPARE(ok->visibleRegion().boundingRect().size(), ok->size());
    // Drawn on a background of its own: white text on the white card would be no button at all.
    const QImage drawn = shown->grab(QRect(ok->mapTo(shown, QPoint(0, 0)), ok->size())).toImage();
    int dark = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x)
            dark += qGray(drawn.pixel(x, y)) < 160 ? 1 : 0;
    }
    QVERIFY2(dark > drawn.width() * drawn.height() / 2, qPrintable(QString::number(dark)));
    QTest::mouseClick(ok, Qt::LeftButton);
    QTRY_VERIFY(!shown || !shown->isVisible());
    QVERIFY(!notice());
}

void TestSignInNotRemembered::cleanupTestCase()
{
    m_login.reset();
    TestMounts::unmount(QFileInfo(m_storePath).path());
}

HARLUNE_TEST_MAIN(TestSignInNotRemembered)
#include "tst_signinnotremembered.moc"
