/*
 * Checks the library from two sides: dlsym is asked which symbols can be reached from outside, and
 * Qt's resource and translation lookups are asked whether the library's own files can be found.
 * The handle in m_library serves only the symbol rows; the other tests go through UserManager or
 * resource paths. The language test changes the translations of the whole application, so it ends
 * by choosing English again.
 */
#include "accounts/User.h"
#include "accounts/UserManager.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QtTest>

#include <dlfcn.h>

// libwendle.so as the converter loads it: only User and UserManager are reachable, and the
// library brings its own images and translations.
class TestWendleLibrary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void exports_data();
    void exports();
    void translationsResolve_data();
    void translationsResolve();
    void imagesResolve_data();
    void imagesResolve();
    void languageSwitchUsesTheLibraryCatalogue();

private:
    void* m_library = nullptr;
};

void TestWendleLibrary::initTestCase()
{
    const QByteArray path
        = QFile::encodeName(qEnvironmentVariable("HARLUNE_BIN_DIR") + QStringLiteral("/libwendle.so"));
    // RTLD_NOLOAD gives a handle only if the library is already in the process, so this tests the
    // copy the program is linked with and does not load another. The handle still adds a
    // reference, which cleanupTestCase gives back.
    m_library = dlopen(path.constData(), RTLD_NOW | RTLD_NOLOAD);
    QVERIFY2(m_library, dlerror());
}

void TestWendleLibrary::cleanupTestCase()
{
    // Qt Test runs the clean-up even when initTestCase failed, and the handle is null then.
    if (m_library)
        dlclose(m_library);
}

void TestWendleLibrary::exports_data()
{
    QTest::addColumn<QByteArray>("symbol");
    QTest::addColumn<bool>("exported");
    // dlsym knows only linker names, so the rows spell out the mangled form: in
    // _ZN4User8tryLoginEv the numbers are the lengths of "User" and "tryLogin", and the final v
    // means no parameters. A changed signature needs a changed string here.
    QTest::newRow("User::tryLogin") << QByteArray("_ZN4User8tryLoginEv") << true;
    QTest::newRow("User::isLogin") << QByteArray("_ZNK4User7isLoginEv") << true;
    QTest::newRow("User::staticMetaObject") << QByteArray("_ZN4User16staticMetaObjectE") << true;
    QTest::newRow("UserManager::Instance") << QByteArray("_ZN11UserManager8InstanceEv") << true;
    QTest::newRow("UserManager::showMask") << QByteArray("_ZN11UserManager8showMaskEb") << true;
    QTest::newRow("library Config") << QByteArray("_ZN6Config8instanceEv") << false;
    QTest::newRow("library Database") << QByteArray("_ZN8Database8instanceEv") << false;
    QTest::newRow("sign-in window") << QByteArray("_ZN11LoginWindowC1EP7QWidget") << false;
    QTest::newRow("widget kit") << QByteArray("_ZN10BaseDialogC1EP7QWidgetb") << false;
    QTest::newRow("kit services") << QByteArray("_ZN11KitServices19accountsNormalColorEv") << false;
    QTest::newRow("deployment settings") << QByteArray("_ZN18DeploymentSettings8instanceEv") << false;
    QTest::newRow("secret store") << QByteArray("_ZNK11SecretStore7protectERK10QByteArray") << false;
    QTest::newRow("json helper") << QByteArray("_Z15parseJsonObjectRK7QStringR11QJsonObject") << false;
}

void TestWendleLibrary::exports()
{
    QFETCH(QByteArray, symbol);
    QFETCH(bool, exported);
    // dlsym also searches the libraries this one depends on, so a false row requires the name to
    // be absent there too.
    QCOMPARE(dlsym(m_library, symbol.constData()) != nullptr, exported);
}

void TestWendleLibrary::translationsResolve_data()
{
    QTest::addColumn<QString>("code");
    for (const char* code :
        { "de", "en", "es", "fr", "it", "ja", "ko", "nl", "pl", "pt", "sv", "zh-cn", "zh-tw" })
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestWendleLibrary::translationsResolve()
{
    QFETCH(QString, code);
    QVERIFY(QFile::exists(QStringLiteral(":/ts/ts/%1.qm").arg(code)));
}

void TestWendleLibrary::imagesResolve_data()
{
    QTest::addColumn<QString>("path");
    for (const char* image : { "change_default_pwd_img.png", "checkbox_unchecked.png", "checkbox_checked.png",
             "nav_close.png", "pwd_eyes_close.png", "pwd_eyes_open.png", "std_dropdown.png", "uc_pro.png",
             "pwd_normal@2x.png", "pwd_normal_active@2x.png", "pwd_open@2x.png", "pwd_open_active@2x.png",
             "back_to@2x.png", "main_window_shadow.png" })
        QTest::newRow(image) << QStringLiteral(":/image/") + QString::fromLatin1(image);
}

void TestWendleLibrary::imagesResolve()
{
    QFETCH(QString, path);
    // A pixmap is null for a missing file and also for one that cannot be decoded, so this covers
    // the image plugins as well.
    QVERIFY(!QPixmap(path).isNull());
}

void TestWendleLibrary::languageSwitchUsesTheLibraryCatalogue()
{
    UserManager* account = UserManager::Instance();
    QVERIFY(!account->isLogin());
    account->changeLanguage(QStringLiteral("de"));
    // The lookup is made from the test with the window's class name as context, so it succeeds
    // only if the catalogue was installed for the application.
    QCOMPARE(QCoreApplication::translate("LoginWindow", "Login"), QStringLiteral("Anmelden"));
    QCOMPARE(QCoreApplication::translate("UcPro", "Log out"), QStringLiteral("Abmelden"));
    account->changeLanguage(QStringLiteral("zh-tw"));
    QCOMPARE(QCoreApplication::translate("UcPro", "Log out"), QStringLiteral("登出"));
    account->changeLanguage(QStringLiteral("en"));
    // The English text equals the source text, so this also shows that the Chinese catalogue no
    // longer answers.
    QCOMPARE(QCoreApplication::translate("UcPro", "Log out"), QStringLiteral("Log out"));
}

HARLUNE_TEST_MAIN(TestWendleLibrary)
#include "tst_wendlelibrary.moc"
