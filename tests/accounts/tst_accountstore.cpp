#include "accounts/core/Config.h"
#include "accounts/core/Database.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestFiles.h"
#include "tests/fakes/TestMounts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>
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
    void initTestCase();
    void firstStartCreatesPrivateStore();
    void keysKeepOneRowAndAnyText_data();
    void keysKeepOneRowAndAnyText();
    void rememberFlag_data();
    void rememberFlag();
    void loginEmailsNewestFirst();
    void secretsAreSealed_data();
    void secretsAreSealed();
    void foreignSealedValueReadsEmpty();
    void aRefusingStoreKeepsTheSignInForTheRun_data();
    void aRefusingStoreKeepsTheSignInForTheRun();
    void whatALockHoldsAtTheEndIsFiledAtTheNextOpen();
    void aKeyFileThatSealsNothingKeepsTheStoredValues_data();
    void aKeyFileThatSealsNothingKeepsTheStoredValues();

private:
    // A store of its own per test, on a file in a temporary folder.
    struct Store
    {
        std::unique_ptr<Database> database;
        std::unique_ptr<Config> config;
        QString path;
    };
    // In a folder of its own, which may be a mount point first.
    Store newStore(const std::function<QString(const QString& folder)>& prepare = {});
    QStringList column(const QString& path, const QString& statement) const;

    QTemporaryDir m_dir;
    int m_stores = 0;
    // Why mounts cannot be made here; empty when they can.
    QString m_noMounts;
};

namespace {

QString& capturedLog()
{
    static QString log;
    return log;
}

void capture(QtMsgType, const QMessageLogContext&, const QString& message)
{
    capturedLog() += message + QLatin1Char('\n');
}

// Another program's write transaction on the file, held until it is let go.
class LockHolder final
{
public:
    explicit LockHolder(const QString& path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        db.setDatabaseName(path);
        m_held = db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE"))
            && QSqlQuery(db).exec(QStringLiteral("INSERT INTO config(param, value) VALUES('elsewhere', '1')"));
    }
    ~LockHolder()
    {
        release();
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    }
    Q_DISABLE_COPY(LockHolder)

    bool isHeld() const { return m_held; }
    void release()
    {
        if (!QSqlDatabase::contains(QStringLiteral("holder")))
            return;
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("holder"), false);
        if (db.isOpen()) {
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        m_held = false;
    }

private:
    bool m_held = false;
};

} // namespace

void TestAccountStore::initTestCase()
{
    // Before any thread starts; the stores' writers share the namespace.
    m_noMounts = TestMounts::enterPrivateNamespace();
}

TestAccountStore::Store TestAccountStore::newStore(const std::function<QString(const QString& folder)>& prepare)
{
    Store store;
    const QString folder = m_dir.filePath(QStringLiteral("store%1").arg(++m_stores));
    if (prepare) {
        QDir().mkpath(folder);
        const QString why = prepare(folder);
        if (!why.isEmpty())
            qWarning().noquote() << why;
    }
    store.path = folder + QStringLiteral("/user.db");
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

void TestAccountStore::aRefusingStoreKeepsTheSignInForTheRun_data()
{
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<int>("told");
    QTest::newRow("another program's lock") << "lock" << 0;
    QTest::newRow("a read-only folder") << "read-only" << Database::kReadOnlyCode;
    QTest::newRow("a full disk") << "full" << Database::kFullCode;
}

// What a sign-in writes while the file refuses it: no write waits a lock out, reads see every
// write, a refusal other than a lock is said once with the file, and all of it reaches the file
// once it takes writes again.
void TestAccountStore::aRefusingStoreKeepsTheSignInForTheRun()
{
    QFETCH(QString, refusal);
    QFETCH(int, told);
    if (refusal != QLatin1String("lock") && !m_noMounts.isEmpty())
        QSKIP(qPrintable(QStringLiteral("mounting is not permitted here: ") + m_noMounts));
    QString folder;
    const auto unmount = qScopeGuard([&folder] {
        if (!folder.isEmpty())
            TestMounts::unmount(folder);
    });
    Store store = newStore([&](const QString& made) {
        if (refusal != QLatin1String("full"))
            return QString();
        folder = made;
        return TestMounts::mountTmpfs(made, 1024);
    });
    folder = QFileInfo(store.path).path();
    store.config->setAccountEmail(QStringLiteral("before@x.com"));
    store.database->saveLoginEmail(QStringLiteral("before@x.com"), QString());

    std::unique_ptr<LockHolder> holder;
    if (refusal == QLatin1String("lock")) {
        holder = std::make_unique<LockHolder>(store.path);
        QVERIFY(holder->isHeld());
    } else if (refusal == QLatin1String("read-only")) {
        // The next start, with the folder read-only.
        store.config.reset();
        store.database.reset();
        const QString why = TestMounts::bindReadOnly(folder);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        store.database = std::make_unique<Database>(store.path, QStringLiteral("store%1-again").arg(m_stores));
        store.database->open();
        store.config = std::make_unique<Config>(store.database.get());
        QCOMPARE(store.config->getAccountEmail(), QStringLiteral("before@x.com"));
    } else {
        QVERIFY(TestMounts::fill(folder + QStringLiteral("/filler")));
    }
    QSignalSpy refused(store.config.get(), &Config::storeRefused);

    capturedLog().clear();
    qInstallMessageHandler(capture);
    const auto restoreHandler = qScopeGuard([] { qInstallMessageHandler(nullptr); });
    store.config->setAccountEmail(QStringLiteral("after@x.com"));
    store.config->setMemberRememberLogin(true);
    store.config->setMemberRememberLoginAccount(QStringLiteral("after@x.com"));
    store.database->saveLoginEmail(QStringLiteral("after@x.com"), QString());
    store.database->removeLoginEmail(QStringLiteral("before@x.com"));
    QVERIFY2(!capturedLog().contains(QStringLiteral("database is locked")), qPrintable(capturedLog()));
    QCOMPARE(store.config->getAccountEmail(), QStringLiteral("after@x.com"));
    QVERIFY(store.config->getMemberRememberLogin());
    QCOMPARE(store.database->getLoginEmails(), QStringList { QStringLiteral("after@x.com") });
    QVERIFY(store.database->heldCount() > 0);
    if (told != 0) {
        QTRY_COMPARE(refused.size(), 1);
        QCOMPARE(refused.first().value(0).toInt(), told);
        QCOMPARE(refused.first().value(1).toString(), store.path);
    }
    QCOMPARE(column(store.path, QStringLiteral("SELECT value FROM config WHERE param = 'account_email'")),
        QStringList { QStringLiteral("before@x.com") });

    if (holder)
        holder->release();
    else if (refusal == QLatin1String("read-only"))
        QVERIFY(TestMounts::makeWritable(folder).isEmpty());
    else
        QVERIFY(QFile::remove(folder + QStringLiteral("/filler")));
    QTRY_COMPARE_WITH_TIMEOUT(
        column(store.path, QStringLiteral("SELECT value FROM config WHERE param = 'account_email'")),
        QStringList { QStringLiteral("after@x.com") }, 15000);
    QCOMPARE(store.database->heldCount(), 0);
    QCOMPARE(column(store.path, QStringLiteral("SELECT email FROM login_emails")),
        QStringList { QStringLiteral("after@x.com") });
    QCOMPARE(column(store.path, QStringLiteral("SELECT value FROM config WHERE param = 'member_remember_login'")),
        QStringList { QStringLiteral("1") });
    QCOMPARE(refused.size(), told != 0 ? 1 : 0);
}

// A lock that outlasts the run: the end waits for it a few seconds only, keeps what it holds in a
// private file beside the store, and the next opening reads it as written and files it.
void TestAccountStore::whatALockHoldsAtTheEndIsFiledAtTheNextOpen()
{
    Store store = newStore();
    store.config->setAccountEmail(QStringLiteral("before@x.com"));
    LockHolder holder(store.path);
    QVERIFY(holder.isHeld());
    store.config->setAccountEmail(QStringLiteral("kept@x.com"));
    store.config->setAccountToken(QStringLiteral("kept-token"));
    store.database->saveLoginEmail(QStringLiteral("kept@x.com"), QString());
    store.database->end(500);
    const QString unsaved = store.database->unsavedFilePath();
    QCOMPARE(fileMode(unsaved), 0600);
    const QByteArray kept = TestFiles::readFile(unsaved);
    QVERIFY(kept.contains("kept@x.com"));
    QVERIFY(!kept.contains("kept-token"));
    // A write after the end, the lock still held, goes behind them.
    store.config->setRegisterEmail(QStringLiteral("late@x.com"));
    QVERIFY(TestFiles::readFile(unsaved).contains("late@x.com"));
    store.config.reset();
    store.database.reset();
    QCOMPARE(column(store.path, QStringLiteral("SELECT value FROM config WHERE param = 'account_email'")),
        QStringList { QStringLiteral("before@x.com") });

    Database reopened(store.path, QStringLiteral("reopened"));
    reopened.open();
    Config config(&reopened);
    QCOMPARE(config.getAccountEmail(), QStringLiteral("kept@x.com"));
    QCOMPARE(config.getAccountToken(), QStringLiteral("kept-token"));
    QCOMPARE(config.getRegisterEmail(), QStringLiteral("late@x.com"));
    QCOMPARE(reopened.getLoginEmails(), QStringList { QStringLiteral("kept@x.com") });
    holder.release();
    QTRY_COMPARE_WITH_TIMEOUT(
        column(store.path, QStringLiteral("SELECT value FROM config WHERE param = 'account_email'")),
        QStringList { QStringLiteral("kept@x.com") }, 15000);
    QTRY_VERIFY(!QFile::exists(unsaved));
    QCOMPARE(column(store.path, QStringLiteral("SELECT value FROM config WHERE param = 'register_email'")),
        QStringList { QStringLiteral("late@x.com") });
}

void TestAccountStore::aKeyFileThatSealsNothingKeepsTheStoredValues_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("told");
    QTest::newRow("damaged key file") << "damaged" << int(Config::kKeyDamaged);
    QTest::newRow("key file that cannot be made") << "unavailable" << int(Config::kKeyUnavailable);
}

// The key that seals the password and token cannot be had: what is set stays readable for the
// run, what is stored is not overwritten with an empty value, and it is said once, with the file.
void TestAccountStore::aKeyFileThatSealsNothingKeepsTheStoredValues()
{
    QFETCH(QString, state);
    QFETCH(int, told);
    const QString keyFile = SecretStore::defaultKeyFilePath();
    const QString keyFolder = QFileInfo(keyFile).path();
    Store store = newStore();
    store.config->setAccountToken(QStringLiteral("first-token"));
    const QString sealed = store.database->getConfig(QStringLiteral("account_token"));
    QVERIFY(!sealed.isEmpty());

    const QByteArray key = TestFiles::readFile(keyFile);
    QCOMPARE(key.size(), 32);
    const auto restore = qScopeGuard([&] {
        QFile::remove(keyFile);
        QDir(keyFolder).removeRecursively();
        QFile::remove(keyFolder);
        QDir().mkpath(keyFolder);
        QFile file(keyFile);
        if (file.open(QIODevice::WriteOnly))
            file.write(key);
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    });
    QVERIFY(QDir(keyFolder).removeRecursively());
    if (state == QLatin1String("damaged")) {
        QVERIFY(QDir().mkpath(keyFolder));
        QFile damaged(keyFile);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        QCOMPARE(damaged.write(key.left(5)), qint64(5));
    } else {
        // A file where the key's folder would be made.
        QFile blocker(keyFolder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }

    // A fresh run's settings, which read the key anew.
    Config config(store.database.get());
    QSignalSpy refused(&config, &Config::storeRefused);
    config.setAccountToken(QStringLiteral("second-token"));
    config.setUserInfo(QStringLiteral("{\"id\": 7}"));
    QCOMPARE(config.getAccountToken(), QStringLiteral("second-token"));
    QCOMPARE(config.getUserInfo(), QStringLiteral("{\"id\": 7}"));
    QCOMPARE(store.database->getConfig(QStringLiteral("account_token")), sealed);
    QCOMPARE(refused.size(), 1);
    QCOMPARE(refused.first().value(0).toInt(), told);
    QCOMPARE(refused.first().value(1).toString(), keyFile);
    // Signing out still clears it.
    config.setAccountToken(QString());
    QCOMPARE(config.getAccountToken(), QString());
    QCOMPARE(store.database->getConfig(QStringLiteral("account_token")), QString());
}

HARLUNE_TEST_GUILESS_MAIN(TestAccountStore)
#include "tst_accountstore.moc"
