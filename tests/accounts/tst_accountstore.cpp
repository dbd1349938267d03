#include "accounts/core/Config.h"
#include "accounts/core/Database.h"
#include "tests/fakes/TestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

// The accounts store: its file and tables, one row per key, the remembered sign-ins, and the
// values that must never rest in the clear.
class TestAccountStore : public QObject
{
    Q_OBJECT

private slots:
    void firstStartCreatesPrivateStore();
    void keysKeepOneRowAndAnyText_data();
    void keysKeepOneRowAndAnyText();
    void rememberFlag_data();
    void rememberFlag();
    void loginEmailsNewestFirst();
    void secretsAreSealed_data();
    void secretsAreSealed();
    void foreignSealedValueReadsEmpty();

private:
    // A store of its own per test, on a file in a temporary folder.
    struct Store
    {
        std::unique_ptr<Database> database;
        std::unique_ptr<Config> config;
        QString path;
    };
    Store newStore();
    QStringList column(const QString& path, const QString& statement) const;

    QTemporaryDir m_dir;
    int m_stores = 0;
};

TestAccountStore::Store TestAccountStore::newStore()
{
    Store store;
    store.path = m_dir.filePath(QStringLiteral("store%1/user.db").arg(++m_stores));
    store.database = std::make_unique<Database>(store.path, QStringLiteral("store%1").arg(m_stores));
    store.database->open();
    store.config = std::make_unique<Config>(store.database.get());
    return store;
}

QStringList TestAccountStore::column(const QString& path, const QString& statement) const
{
    QStringList values;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspect"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(statement, db);
            while (query.next())
                values.append(query.value(0).toString());
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("inspect"));
    return values;
}

void TestAccountStore::firstStartCreatesPrivateStore()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QVERIFY(!QFileInfo::exists(folder));

    Database* database = Database::instance();
    const QString path = folder + QStringLiteral("/user.db");
    QCOMPARE(database->filePath(), path);
    QVERIFY(QFileInfo::exists(path));
    struct stat info
    {
    };
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    QCOMPARE(info.st_mode & 0777, 0600u);
    QVERIFY(database->tableExists(QStringLiteral("config")));
    QVERIFY(database->tableExists(QStringLiteral("login_emails")));
    QVERIFY(!database->tableExists(QStringLiteral("nothing")));

    Config::instance()->setAccountEmail(QStringLiteral("first@write.com"));
    QCOMPARE(Config::instance()->getAccountEmail(), QStringLiteral("first@write.com"));
}

void TestAccountStore::keysKeepOneRowAndAnyText_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("plain") << QStringLiteral("a@b.com") << QStringLiteral("c@d.com");
    QTest::newRow("quotes") << QStringLiteral("o'brien@x.com")
                            << QStringLiteral("x'); DROP TABLE config; --");
    QTest::newRow("empty second") << QStringLiteral("value") << QString();
}

void TestAccountStore::keysKeepOneRowAndAnyText()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    Store store = newStore();
    QCOMPARE(store.config->getRegisterEmail(), QString());
    QVERIFY(!store.database->hasConfig(QStringLiteral("register_email")));
    store.config->setRegisterEmail(first);
    QCOMPARE(store.config->getRegisterEmail(), first);
    store.config->setRegisterEmail(second);
    QCOMPARE(store.config->getRegisterEmail(), second);
    QCOMPARE(column(store.path, QStringLiteral("SELECT value FROM config WHERE param = 'register_email'")),
        QStringList { second });
    QVERIFY(store.database->tableExists(QStringLiteral("config")));
}

void TestAccountStore::rememberFlag_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("remember");
    QTest::newRow("missing") << QString() << false;
    QTest::newRow("0") << QStringLiteral("0") << false;
    QTest::newRow("1") << QStringLiteral("1") << true;
    QTest::newRow("true") << QStringLiteral("true") << false;
    QTest::newRow("01") << QStringLiteral("01") << false;
}

void TestAccountStore::rememberFlag()
{
    QFETCH(QString, stored);
    QFETCH(bool, remember);
    Store store = newStore();
    if (!stored.isNull())
        store.config->setConfigKeyValue(QStringLiteral("member_remember_login"), stored);
    QCOMPARE(store.config->getMemberRememberLogin(), remember);
    store.config->setMemberRememberLogin(true);
    QCOMPARE(store.config->getConfigValue(QStringLiteral("member_remember_login")), QStringLiteral("1"));
    store.config->setMemberRememberLogin(false);
    QCOMPARE(store.config->getConfigValue(QStringLiteral("member_remember_login")), QStringLiteral("0"));
}

void TestAccountStore::loginEmailsNewestFirst()
{
    Store store = newStore();
    Database* database = store.database.get();
    QCOMPARE(database->getLoginEmails(), QStringList());
    database->saveLoginEmail(QStringLiteral("a@x.com"), QString());
    database->saveLoginEmail(QStringLiteral("b@x.com"), QStringLiteral("secret-b"));
    database->saveLoginEmail(QStringLiteral("o'c@x.com"), QString());
    QCOMPARE(database->getLoginEmails(),
        (QStringList { QStringLiteral("o'c@x.com"), QStringLiteral("b@x.com"), QStringLiteral("a@x.com") }));

    // Saving again, within the same second, keeps one row and moves it to the front.
    database->saveLoginEmail(QStringLiteral("a@x.com"), QString());
    QCOMPARE(database->getLoginEmails(),
        (QStringList { QStringLiteral("a@x.com"), QStringLiteral("o'c@x.com"), QStringLiteral("b@x.com") }));

    database->removeLoginEmail(QStringLiteral("nobody@x.com"));
    QCOMPARE(database->getLoginEmails().size(), 3);
    database->removeLoginEmail(QStringLiteral("o'c@x.com"));
    QCOMPARE(
        database->getLoginEmails(), (QStringList { QStringLiteral("a@x.com"), QStringLiteral("b@x.com") }));

    const QStringList pwds
        = column(store.path, QStringLiteral("SELECT pwd FROM login_emails WHERE email = 'b@x.com'"));
    QCOMPARE(pwds.size(), 1);
    QVERIFY(!pwds.first().isEmpty());
    QVERIFY(!pwds.first().contains(QStringLiteral("secret")));
    QCOMPARE(column(store.path, QStringLiteral("SELECT pwd FROM login_emails WHERE email = 'a@x.com'")),
        QStringList { QString() });
}

void TestAccountStore::secretsAreSealed_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("sealed");
    QTest::newRow("remembered password") << QStringLiteral("member_remember_login_pwd") << true;
    QTest::newRow("token") << QStringLiteral("account_token") << true;
    QTest::newRow("user information") << QStringLiteral("user_info") << true;
    QTest::newRow("account e-mail") << QStringLiteral("account_email") << false;
}

void TestAccountStore::secretsAreSealed()
{
    QFETCH(QString, key);
    QFETCH(bool, sealed);
    Store store = newStore();
    const QString value = QStringLiteral("  p\"a'ss \\ word-%1  ").arg(key);
    if (key == QLatin1String("member_remember_login_pwd"))
        store.config->setMemberRememberLoginPwd(value);
    else if (key == QLatin1String("account_token"))
        store.config->setAccountToken(value);
    else if (key == QLatin1String("user_info"))
        store.config->setUserInfo(value);
    else
        store.config->setAccountEmail(value);

    const QString stored = store.database->getConfig(key);
    QCOMPARE(stored.contains(QStringLiteral("word-")), !sealed);
    QCOMPARE(store.config->getConfigValue(key), value);
    QFile file(store.path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().contains(value.toUtf8()), !sealed);

    store.config->setConfigKeyValue(key, QString());
    QCOMPARE(store.database->getConfig(key), QString());
    QCOMPARE(store.config->getConfigValue(key), QString());
}

void TestAccountStore::foreignSealedValueReadsEmpty()
{
    Store store = newStore();
    // What another user's key (or a damaged file) leaves behind: it never opens.
    store.database->setConfig(QStringLiteral("member_remember_login_pwd"),
        QString::fromLatin1(QByteArray(45, 'x').prepend('\x01').toBase64()));
    QCOMPARE(store.config->getMemberRememberLoginPwd(), QString());
    store.database->setConfig(QStringLiteral("account_token"), QStringLiteral("plain-token"));
    QCOMPARE(store.config->getAccountToken(), QString());
}

HARLUNE_TEST_GUILESS_MAIN(TestAccountStore)
#include "tst_accountstore.moc"
