/*
 * Runs Database and Config against real SQLite files in temporary folders and compares what
 * callers read back with what has reached the disk. Most tests take a store from newStore or a
 * file from leftByAnEarlierRun, then put it in trouble: a lock, a read-only or full mount, damaged
 * bytes, a lost key. They check that the run still reads its own writes, that the trouble is
 * reported as expected, and that the file catches up afterwards or at the next opening. A shared
 * counter keeps folders and connection names apart. The log buffer, the "holder" connection and
 * the key file are shared by the whole process, so a test that touches them has to put them back.
 */
#include "accounts/core/Config.h"
#include "accounts/core/Database.h"
#include "common/core/SqliteResult.h"
#include "tests/accounts/AccountTestSupport.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestFiles.h"
#include "tests/fakes/TestMounts.h"

#include <QDir>
#include <QElapsedTimer>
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
    // Qt Test runs these slots in the order declared, and a slot ending in _data supplies the rows
    // for its namesake. firstStartCreatesPrivateStore expects the application's data folder not to
    // exist yet, so keep it ahead of anything that could create that folder.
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
    void aDamagedFileIsKeptAside_data();
    void aDamagedFileIsKeptAside();
    void whatTheEndKeepsSurvives_data();
    void whatTheEndKeepsSurvives();
    void aPreviousVersionsUnsavedFileIsFiled();
    void readsNeverWaitForAnotherProgramsLock_data();
    void readsNeverWaitForAnotherProgramsLock();

private:
    // A store of its own per test, on a file in a temporary folder.
    struct Store
    {
        // Declared before config so that it is destroyed after it: Config is built on a plain
        // pointer to this object. Holding it by unique_ptr also keeps its address the same when a
        // Store is moved.
        std::unique_ptr<Database> database;
        // Tests that end a run by hand reset this one first, then the database, for the same
        // reason.
        std::unique_ptr<Config> config;
        // Kept apart from the database so that a test can still query or reopen the file once the
        // database is gone.
        QString path;
    };
    // In a folder of its own, which may be a mount point first.
    Store newStore(const std::function<QString(const QString& folder)>& prepare = {});
    // The file of a new store that an earlier run wrote with `write` and ended.
    QString leftByAnEarlierRun(const std::function<void(Store& store)>& write);

    // Removes itself and the store folders in it when the test object is destroyed.
    QTemporaryDir m_dir;
    // Raised by newStore and by the openStore lambda of the lock test. Other tests read it to
    // derive further connection names, such as "store4-again" beside "store4", because Qt replaces
    // a connection when its name is added twice.
    int m_stores = 0;
    // Why mounts cannot be made here; empty when they can.
    QString m_noMounts;
};

namespace {

using AccountTestSupport::column;

// The buffer lives for the whole process and collects text until someone clears it, so a test
// clears it before installing capture.
QString& capturedLog()
{
    static QString log;
    return log;
}

// While installed, this takes the place of the normal output: messages land in the buffer only.
// The added line end keeps them apart when a failed check prints the whole buffer.
void capture(QtMsgType, const QMessageLogContext&, const QString& message)
{
    capturedLog() += message + QLatin1Char('\n');
}

// Another program's write transaction on the file, held until it is let go.
class LockHolder final
{
public:
    // BEGIN IMMEDIATE takes SQLite's write lock at once instead of at the first change, so other
    // connections can no longer write but can still read. The inserted row makes it a transaction
    // with a real pending change. It needs the config table, so the store has to have been opened
    // before.
    explicit LockHolder(const QString& path)
    {
        // The name is fixed, so only one holder can exist at a time; a second one would replace
        // the first one's connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        db.setDatabaseName(path);
        // The steps stop at the first failure, so isHeld() is true only when the file opened, the
        // lock was taken and the insert went through. Tests check it before they rely on the lock.
        m_held = db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE"))
            && QSqlQuery(db).exec(QStringLiteral("INSERT INTO config(param, value) VALUES('elsewhere', '1')"));
    }
    // The handles that release() used are gone by the time it returns, which removeDatabase needs:
    // Qt warns about a connection that is removed while still in use.
    ~LockHolder()
    {
        release();
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    }
    // A copy would share the named connection, and its destructor would end the lock under the
    // original.
    Q_DISABLE_COPY(LockHolder)

    bool isHeld() const { return m_held; }
    // May be called early by a test and again by the destructor; the second call finds the
    // connection closed and changes nothing in the file.
    void release()
    {
        if (!QSqlDatabase::contains(QStringLiteral("holder")))
            return;
        // The false stops Qt from reopening a closed connection merely because it is looked up,
        // which it does by default.
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("holder"), false);
        if (db.isOpen()) {
            // Rolling back drops the 'elsewhere' row, so the file is left as the store wrote it.
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        m_held = false;
    }

private:
    bool m_held = false;
};

// Kept-aside copies beside the file.
QStringList damagedCopies(const QString& path)
{
    // The answer holds bare file names, not paths: for ".../store3/user.db" it lists names
    // matching "user.db.damaged-*" in store3. Callers put the folder in front themselves.
    const QFileInfo info(path);
    return QDir(info.path()).entryList({ info.fileName() + QStringLiteral(".damaged-*") }, QDir::Files);
}

} // namespace

// A refusal is kept as text and does not fail the run: the tests that need mounts skip themselves
// with that reason, and the others still run.
void TestAccountStore::initTestCase()
{
    // Before any thread starts; the stores' writers share the namespace.
    m_noMounts = TestMounts::enterPrivateNamespace();
}

// The first call gives folder store1, file store1/user.db and connection "store1". The order
// matters: prepare runs once the folder exists but before the database opens, so that a mount lies
// underneath the file and does not hide it.
TestAccountStore::Store TestAccountStore::newStore(const std::function<QString(const QString& folder)>& prepare)
{
    Store store;
    const QString folder = m_dir.filePath(QStringLiteral("store%1").arg(++m_stores));
    // Without prepare the folder is not made here, which leaves its creation to Database::open().
    if (prepare) {
        QDir().mkpath(folder);
        // An empty answer means the preparation worked; other text is printed and the store is
        // opened all the same.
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

// The store is a local, so returning destroys its Config and then its Database. That is what ends
// the earlier run; the caller gets the path alone and opens the file afresh.
QString TestAccountStore::leftByAnEarlierRun(const std::function<void(Store& store)>& write)
{
    Store store = newStore();
    write(store);
    return store.path;
}

// Unlike the other tests this one goes through the process-wide instances, which choose their own
// path.
void TestAccountStore::firstStartCreatesPrivateStore()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    // Has to come before the first instance() call, or finding the file below would not show that
    // the store had created it.
    QVERIFY(!QFileInfo::exists(folder));

    Database* database = Database::instance();
    const QString path = folder + QStringLiteral("/user.db");
    QCOMPARE(database->filePath(), path);
    QVERIFY(QFileInfo::exists(path));
    // The keyword struct is needed because stat names both a type and a function; the empty braces
    // zero the fields.
    struct stat info
    {
    };
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    // The mask drops the file type bits and leaves the permissions, where 0600 is read and write
    // for the owner alone. The suffix matches the unsigned left side, since QCOMPARE wants both
    // sides of one type.
    QCOMPARE(info.st_mode & 0777, 0600u);
    QVERIFY(database->tableExists(QStringLiteral("config")));
    QVERIFY(database->tableExists(QStringLiteral("login_emails")));
    // Shows that tableExists can also say no, without which the two checks before it would prove
    // little.
    QVERIFY(!database->tableExists(QStringLiteral("nothing")));

    Config::instance()->setAccountEmail(QStringLiteral("first@write.com"));
    QCOMPARE(Config::instance()->getAccountEmail(), QStringLiteral("first@write.com"));
}

void TestAccountStore::keysKeepOneRowAndAnyText_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("plain") << QStringLiteral("a@b.com") << QStringLiteral("c@d.com");
    // Both texts hold a quote that would end an SQL literal if the value were pasted into the
    // statement; the second would then go on to drop the table.
    QTest::newRow("quotes") << QStringLiteral("o'brien@x.com")
                            << QStringLiteral("x'); DROP TABLE config; --");
    QTest::newRow("empty second") << QStringLiteral("value") << QString();
}

void TestAccountStore::keysKeepOneRowAndAnyText()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    Store store = newStore();
    // The getter answers an empty text for a key that has no row, so hasConfig is what tells a
    // missing key from one stored as empty.
    QCOMPARE(store.config->getRegisterEmail(), QString());
    QVERIFY(!store.database->hasConfig(QStringLiteral("register_email")));
    store.config->setRegisterEmail(first);
    QCOMPARE(store.config->getRegisterEmail(), first);
    store.config->setRegisterEmail(second);
    QCOMPARE(store.config->getRegisterEmail(), second);
    // Comparing the whole list checks the row count too: a second insert would give two entries.
    // In the "empty second" row the list still has one entry, an empty one, so setting an empty
    // value keeps the row.
    QCOMPARE(column(store.path, QStringLiteral("SELECT value FROM config WHERE param = 'register_email'")),
        QStringList { second });
    QVERIFY(store.database->tableExists(QStringLiteral("config")));
}

void TestAccountStore::rememberFlag_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("remember");
    // A null string means that nothing is stored before the read; the test looks at isNull() to
    // skip the write.
    QTest::newRow("missing") << QString() << false;
    QTest::newRow("0") << QStringLiteral("0") << false;
    QTest::newRow("1") << QStringLiteral("1") << true;
    // Only the exact text "1" counts as set, so "true" and "01" both read as false.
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
    // What was stored is read before the setter runs; after it, the raw value has to be exactly
    // "1" or "0", whatever text was there before.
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
    // Times in whole seconds could not order these saves. From c, b, a the repeated save of a has
    // to give a, c, b, with three entries and not four.
    QCOMPARE(database->getLoginEmails(),
        (QStringList { QStringLiteral("a@x.com"), QStringLiteral("o'c@x.com"), QStringLiteral("b@x.com") }));

    // Removing an address that is not in the list leaves the others alone.
    database->removeLoginEmail(QStringLiteral("nobody@x.com"));
    QCOMPARE(database->getLoginEmails().size(), 3);
    database->removeLoginEmail(QStringLiteral("o'c@x.com"));
    QCOMPARE(
        database->getLoginEmails(), (QStringList { QStringLiteral("a@x.com"), QStringLiteral("b@x.com") }));

    // Read from the file itself: the password column must hold something, but not the clear text.
    const QStringList pwds
        = column(store.path, QStringLiteral("SELECT pwd FROM login_emails WHERE email = 'b@x.com'"));
    QCOMPARE(pwds.size(), 1);
    QVERIFY(!pwds.first().isEmpty());
    QVERIFY(!pwds.first().contains(QStringLiteral("secret")));
    // An empty password is stored as empty and not as a sealed empty value; the single entry also
    // confirms that the two saves of this address share one row.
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
    // The one key that stays in the clear. It proves that the searches in the test do find the
    // text when it is there, so their failure for the other keys means something.
    QTest::newRow("account e-mail") << QStringLiteral("account_email") << false;
}

void TestAccountStore::secretsAreSealed()
{
    QFETCH(QString, key);
    QFETCH(bool, sealed);
    Store store = newStore();
    // Spaces at both ends, both kinds of quote and a backslash would show any trimming or escaping
    // on the way. For account_token the text ends in "word-account_token" and two spaces, and
    // "word-" is what the stored value is searched for.
    const QString value = QStringLiteral("  p\"a'ss \\ word-%1  ").arg(key);
    if (key == QLatin1String("member_remember_login_pwd"))
        store.config->setMemberRememberLoginPwd(value);
    else if (key == QLatin1String("account_token"))
        store.config->setAccountToken(value);
    else if (key == QLatin1String("user_info"))
        store.config->setUserInfo(value);
    else
        store.config->setAccountEmail(value);

    // Database::getConfig returns the text as stored, while Config::getConfigValue opens a sealed
    // one; the two are compared for the same key.
    const QString stored = store.database->getConfig(key);
    QCOMPARE(stored.contains(QStringLiteral("word-")), !sealed);
    QCOMPARE(store.config->getConfigValue(key), value);
    // Searches the raw bytes of the whole file as well, so a clear copy left anywhere in it would
    // be found, not just one in the row.
    QFile file(store.path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().contains(value.toUtf8()), !sealed);

    // Clearing stores a plain empty value and not a sealed one, so the database itself can tell
    // that nothing is set.
    store.config->setConfigKeyValue(key, QString());
    QCOMPARE(store.database->getConfig(key), QString());
    QCOMPARE(store.config->getConfigValue(key), QString());
}

// Both values are written through Database, which goes round Config's sealing. The first is valid
// base64 of 46 bytes, the second is ordinary text; each has to read as empty and must not be
// handed out as a password or token.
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
    // The refusal picks the branch in the test; told is the code expected in storeRefused, with 0
    // meaning that no signal may come, as for a lock.
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<int>("told");
    QTest::newRow("another program's lock") << "lock" << 0;
    QTest::newRow("a read-only folder") << "read-only" << Database::kReadOnlyCode;
    QTest::newRow("a full disk") << "full" << Database::kFullCode;
    QTest::newRow("a read-only folder without the file") << "no-file" << SqliteResult::CantOpen;
}

// What a sign-in writes while the file refuses it: no write waits a lock out, reads see every
// write, a refusal other than a lock is said once with the file, and all of it reaches the file
// once it takes writes again.
void TestAccountStore::aRefusingStoreKeepsTheSignInForTheRun()
{
    QFETCH(QString, refusal);
    QFETCH(int, told);
    // The lock needs no mount, so that row runs even where mounting is not permitted.
    if (refusal != QLatin1String("lock") && !m_noMounts.isEmpty())
        QSKIP(qPrintable(QStringLiteral("mounting is not permitted here: ") + m_noMounts));
    // Declared ahead of the guard, and the guard ahead of the store: on leaving, also after a
    // failed check, the store closes its file first, then the folder is unmounted, and the text
    // the guard refers to is still alive.
    QString folder;
    const auto unmount = qScopeGuard([&folder] {
        if (!folder.isEmpty())
            TestMounts::unmount(folder);
    });
    Store store = newStore([&](const QString& made) {
        // Only the full disk needs its mount before the store opens. The read-only rows mount
        // later, after a first run has written its values.
        if (refusal != QLatin1String("full"))
            return QString();
        folder = made;
        return TestMounts::mountTmpfs(made, 1024);
    });
    folder = QFileInfo(store.path).path();
    // These reach the file while it still takes writes and are what it must go on showing until
    // the refusal ends.
    store.config->setAccountEmail(QStringLiteral("before@x.com"));
    store.database->saveLoginEmail(QStringLiteral("before@x.com"), QString());

    // Declared after the store, so that after a failed check the lock is let go before the store
    // closes.
    std::unique_ptr<LockHolder> holder;
    if (refusal == QLatin1String("lock")) {
        holder = std::make_unique<LockHolder>(store.path);
        QVERIFY(holder->isHeld());
    } else if (refusal == QLatin1String("read-only") || refusal == QLatin1String("no-file")) {
        // The next start, with the folder read-only; without the file, nothing can open it.
        store.config.reset();
        store.database.reset();
        if (refusal == QLatin1String("no-file"))
            QVERIFY(QFile::remove(store.path));
        const QString why = TestMounts::bindReadOnly(folder);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        // A new connection name, as for a new run on the same file.
        store.database = std::make_unique<Database>(store.path, QStringLiteral("store%1-again").arg(m_stores));
        store.database->open();
        store.config = std::make_unique<Config>(store.database.get());
        // A read-only file can still be read, so its value is there; with the file gone there is
        // nothing to read, and opening must survive that.
        QCOMPARE(store.config->getAccountEmail(),
            refusal == QLatin1String("no-file") ? QString() : QStringLiteral("before@x.com"));
    } else {
        QVERIFY(TestMounts::fill(folder + QStringLiteral("/filler")));
    }
    // Attached to the Config in use from here on, since the branch above may have replaced the
    // first one.
    QSignalSpy refused(store.config.get(), &Config::storeRefused);

    capturedLog().clear();
    // From here to the end of the test messages go to the buffer, so that SQLite's "database is
    // locked" can be looked for after the writes.
    qInstallMessageHandler(capture);
    const auto restoreHandler = qScopeGuard([] { qInstallMessageHandler(nullptr); });
    store.config->setAccountEmail(QStringLiteral("after@x.com"));
    store.config->setMemberRememberLogin(true);
    store.config->setMemberRememberLoginAccount(QStringLiteral("after@x.com"));
    store.database->saveLoginEmail(QStringLiteral("after@x.com"), QString());
    store.database->removeLoginEmail(QStringLiteral("before@x.com"));
    QVERIFY2(!capturedLog().contains(QStringLiteral("database is locked")), qPrintable(capturedLog()));
    // The file has taken none of these writes, so the answers have to come from what the store
    // holds in memory. For the list that means applying both changes to the stored rows: "after"
    // is added, "before" is removed, and one address is left.
    QCOMPARE(store.config->getAccountEmail(), QStringLiteral("after@x.com"));
    QVERIFY(store.config->getMemberRememberLogin());
    QCOMPARE(store.database->getLoginEmails(), QStringList { QStringLiteral("after@x.com") });
    QVERIFY(store.database->heldCount() > 0);
    if (told != 0) {
        // Five refused writes, but a single signal; the wait allows for one that comes through the
        // event loop. It carries the code and then the path.
        QTRY_COMPARE(refused.size(), 1);
        QCOMPARE(refused.first().value(0).toInt(), told);
        QCOMPARE(refused.first().value(1).toString(), store.path);
    }
    // Confirms that the refusal was real: the file still has the old value, or no row at all where
    // there is no file.
    QCOMPARE(column(store.path, QStringLiteral("SELECT value FROM config WHERE param = 'account_email'")),
        refusal == QLatin1String("no-file") ? QStringList() : QStringList { QStringLiteral("before@x.com") });

    // Ends the refusal without writing anything more, so the held changes have to find their way
    // to the file by themselves.
    if (holder)
        holder->release();
    else if (refusal == QLatin1String("read-only") || refusal == QLatin1String("no-file"))
        QVERIFY(TestMounts::makeWritable(folder).isEmpty());
    else
        QVERIFY(QFile::remove(folder + QStringLiteral("/filler")));
    QTRY_COMPARE_WITH_TIMEOUT(
        column(store.path, QStringLiteral("SELECT value FROM config WHERE param = 'account_email'")),
        QStringList { QStringLiteral("after@x.com") }, 15000);
    // Checked without further waiting: once the e-mail is seen in the file, nothing may be held
    // any more and the other changes must be there too.
    QCOMPARE(store.database->heldCount(), 0);
    QCOMPARE(column(store.path, QStringLiteral("SELECT email FROM login_emails")),
        QStringList { QStringLiteral("after@x.com") });
    QCOMPARE(column(store.path, QStringLiteral("SELECT value FROM config WHERE param = 'member_remember_login'")),
        QStringList { QStringLiteral("1") });
    // The writes that went through at last must not add a signal, so the count is the same as
    // before them.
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
    // The argument bounds the wait in milliseconds. The lock outlasts it, so what is held has to
    // go to the unsaved file.
    store.database->end(500);
    const QString unsaved = store.database->unsavedFilePath();
    QCOMPARE(fileMode(unsaved), 0600);
    // The address may be read in the kept file but the token may not: it is held in its sealed
    // form there as well.
    const QByteArray kept = TestFiles::readFile(unsaved);
    QVERIFY(kept.contains("kept@x.com"));
    QVERIFY(!kept.contains("kept-token"));
    // A write after the end, the lock still held, goes behind them.
    store.config->setRegisterEmail(QStringLiteral("late@x.com"));
    QVERIFY(TestFiles::readFile(unsaved).contains("late@x.com"));
    store.config.reset();
    store.database.reset();
    // The main file is unchanged after the store is destroyed, so whatever the next opening reads
    // beyond it comes from the unsaved file.
    QCOMPARE(column(store.path, QStringLiteral("SELECT value FROM config WHERE param = 'account_email'")),
        QStringList { QStringLiteral("before@x.com") });

    // Opened while the lock is still held: the new values have to be readable before they can be
    // filed.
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
    // The unsaved file goes away once its entries are in the database, or a later start would
    // apply them over newer values.
    QTRY_VERIFY(!QFile::exists(unsaved));
    QCOMPARE(column(store.path, QStringLiteral("SELECT value FROM config WHERE param = 'register_email'")),
        QStringList { QStringLiteral("late@x.com") });
}

void TestAccountStore::aKeyFileThatSealsNothingKeepsTheStoredValues_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("told");
    // The enumerators are cast because the column and the signal's first argument are compared as
    // int.
    QTest::newRow("damaged key file") << "damaged" << int(Config::kKeyDamaged);
    QTest::newRow("key file that cannot be made") << "unavailable" << int(Config::kKeyUnavailable);
}

// The key that seals the password and token cannot be had: what is set stays readable for the
// run, what is stored is not overwritten with an empty value, and it is said once, with the file.
void TestAccountStore::aKeyFileThatSealsNothingKeepsTheStoredValues()
{
    QFETCH(QString, state);
    QFETCH(int, told);
    // This is the default key file, which other stores in the process use too, hence the guard
    // further down.
    const QString keyFile = SecretStore::defaultKeyFilePath();
    const QString keyFolder = QFileInfo(keyFile).path();
    Store store = newStore();
    store.config->setAccountToken(QStringLiteral("first-token"));
    // The sealed text made with the good key; later checks compare the row with it exactly.
    const QString sealed = store.database->getConfig(QStringLiteral("account_token"));
    QVERIFY(!sealed.isEmpty());

    const QByteArray key = TestFiles::readFile(keyFile);
    QCOMPARE(key.size(), 32);
    // Puts the key back for the tests that follow, even when a check fails. It has to undo both
    // states: removeRecursively clears a real folder, and the second remove takes away a plain
    // file sitting at the folder's name. Only then can mkpath succeed and the saved bytes be
    // written.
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
        // Five of the 32 bytes, so a key file exists but is too short.
        QCOMPARE(damaged.write(key.left(5)), qint64(5));
    } else {
        // A file where the key's folder would be made.
        QFile blocker(keyFolder);
        // Opening for writing creates the file, and a folder cannot be made where a file has that
        // name.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }

    // A fresh run's settings, which read the key anew.
    Config config(store.database.get());
    QSignalSpy refused(&config, &Config::storeRefused);
    config.setAccountToken(QStringLiteral("second-token"));
    config.setUserInfo(QStringLiteral("{\"id\": 7}"));
    QCOMPARE(config.getAccountToken(), QStringLiteral("second-token"));
    QCOMPARE(config.getUserInfo(), QStringLiteral("{\"id\": 7}"));
    // The new token is kept for this run only. The row still holds the first token's sealed text,
    // which can be opened again once the key is back.
    QCOMPARE(store.database->getConfig(QStringLiteral("account_token")), sealed);
    // Two values could not be sealed, yet there is one signal. There is no waiting here, so it has
    // to have arrived by the time the setters returned.
    QCOMPARE(refused.size(), 1);
    QCOMPARE(refused.first().value(0).toInt(), told);
    QCOMPARE(refused.first().value(1).toString(), keyFile);
    // Signing out still clears it.
    config.setAccountToken(QString());
    // An empty value needs no sealing, so clearing works without the key and does reach the file.
    QCOMPARE(config.getAccountToken(), QString());
    QCOMPARE(store.database->getConfig(QStringLiteral("account_token")), QString());
}

void TestAccountStore::aDamagedFileIsKeptAside_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("rowsKept");
    QTest::newRow("cut to 1,000 bytes") << QStringLiteral("cut") << false;
    QTest::newRow("random bytes") << QStringLiteral("random") << false;
    // Only this row leaves the front of the file whole, so it is the only one that expects rows to
    // be carried over.
    QTest::newRow("last page damaged") << QStringLiteral("lastPage") << true;
}

// A damaged user.db is not taken for an empty one that takes no writes: it is kept aside whole,
// the user is told where, what still reads is carried into a new file, and the next sign-in is
// written there and read back by the next start.
void TestAccountStore::aDamagedFileIsKeptAside()
{
    QFETCH(QString, damage);
    QFETCH(bool, rowsKept);
    // Eighty addresses of 308 or 309 characters make over 24,000 characters of text, enough to
    // fill several pages of 4,096 bytes.
    const int written = 80;
    const QString path = leftByAnEarlierRun([&](Store& store) {
        store.config->setAccountEmail(QStringLiteral("kept@x.com"));
        // Long addresses spread the rows over several pages behind the settings'.
        for (int i = 0; i < written; ++i)
            store.database->saveLoginEmail(
                QStringLiteral("%1-%2@x.com").arg(i).arg(QString(300, QLatin1Char('a'))), QString());
    });
    QByteArray bytes = TestFiles::readFile(path);
    // Guards the set-up: in a shorter file, damage to the last 4,096 bytes might reach the
    // settings too, and the row that expects them to be kept would mean something else.
    QVERIFY(bytes.size() > 8 * 4096);
    // The cut leaves less than one page. The other two keep the file's length and change its
    // content, either all of it or the last 4,096 bytes.
    if (damage == QLatin1String("cut"))
        bytes.truncate(1000);
    else if (damage == QLatin1String("random"))
        bytes = TestFiles::randomBytes(bytes.size(), 7);
    else
        bytes.replace(bytes.size() - 4096, 4096, TestFiles::randomBytes(4096, 7));
    TestFiles::writeFile(path, bytes);

    Database database(path, QStringLiteral("damaged-%1").arg(damage));
    database.open();
    Config config(&database);
    // Attached after the opening and the Config's construction, so the signal has to come later
    // than both; the wait below leaves time for it.
    QSignalSpy told(&config, &Config::storeDamaged);
    const QStringList aside = damagedCopies(path);
    QCOMPARE(aside.size(), 1);
    const QString kept = QFileInfo(path).path() + QLatin1Char('/') + aside.first();
    // The copy has to equal the damaged bytes exactly, so it was taken before anything was mended.
    QCOMPARE(TestFiles::readFile(kept), bytes);
    QCOMPARE(
        database.fileCheck(), rowsKept ? Database::FileCheck::Mended : Database::FileCheck::StartedEmpty);
    QCOMPARE(database.damagedCopy(), kept);
    QTRY_COMPARE(told.size(), 1);
    QCOMPARE(told.first().value(0).toInt(), int(rowsKept ? Config::kFileMended : Config::kFileStartedEmpty));
    QCOMPARE(told.first().value(1).toString(), kept);
    // How many addresses survive depends on what the last page held, so the test asks only for
    // more than none and fewer than 80, and uses the number again below.
    const int readable = database.getLoginEmails().size();
    if (rowsKept) {
        QCOMPARE(config.getAccountEmail(), QStringLiteral("kept@x.com"));
        QVERIFY2(readable > 0 && readable < written, qPrintable(QString::number(readable)));
    } else {
        QCOMPARE(config.getAccountEmail(), QString());
        QCOMPARE(readable, 0);
    }

    // The file in use takes the next sign-in.
    config.setAccountEmail(QStringLiteral("next@x.com"));
    database.saveLoginEmail(QStringLiteral("next@x.com"), QString());
    QCOMPARE(column(path, QStringLiteral("SELECT value FROM config WHERE param = 'account_email'")),
        QStringList { QStringLiteral("next@x.com") });
    QCOMPARE(database.heldCount(), 0);
    QCOMPARE(fileMode(path), 0600);

    // Opened under another name while the first database is still open. It must find the file
    // sound and make no second copy.
    Database next(path, QStringLiteral("damaged-%1-next").arg(damage));
    next.open();
    QCOMPARE(next.fileCheck(), Database::FileCheck::Sound);
    QCOMPARE(next.getConfig(QStringLiteral("account_email")), QStringLiteral("next@x.com"));
    // The survivors plus the new sign-in: with nothing carried over, 0 + 1 = 1.
    QCOMPARE(next.getLoginEmails().size(), readable + 1);
    QCOMPARE(damagedCopies(path).size(), 1);
}

void TestAccountStore::whatTheEndKeepsSurvives_data()
{
    QTest::addColumn<QString>("place");
    QTest::newRow("a link at the unsaved file's name") << QStringLiteral("link");
    QTest::newRow("a full disk at the end") << QStringLiteral("full");
    QTest::newRow("a second end under the same lock") << QStringLiteral("again");
}

// What the end cannot write is kept whole for the next start: never through a link at the
// unsaved file's name, never by truncating what an earlier end kept, and elsewhere when the
// store's disk is full.
void TestAccountStore::whatTheEndKeepsSurvives()
{
    QFETCH(QString, place);
    if (place == QLatin1String("full") && !m_noMounts.isEmpty())
        QSKIP(qPrintable(QStringLiteral("mounting is not permitted here: ") + m_noMounts));
    // As in the refusing-store test, the order folder, guard, store makes the store close before
    // its mount is taken away.
    QString folder;
    const auto unmount = qScopeGuard([&folder] {
        if (!folder.isEmpty())
            TestMounts::unmount(folder);
    });
    Store store = newStore([&](const QString& made) {
        if (place != QLatin1String("full"))
            return QString();
        folder = made;
        return TestMounts::mountTmpfs(made, 1024);
    });
    const QString path = store.path;
    // Asked for before any end has run, so the "link" row can put its link at this name while it
    // is still free.
    const QString unsaved = store.database->unsavedFilePath();
    store.config->setAccountEmail(QStringLiteral("before@x.com"));
    // The file that the link points to; it must come through the test unchanged.
    const QString victim = m_dir.filePath(QStringLiteral("victim-%1").arg(m_stores));
    std::unique_ptr<LockHolder> holder;
    if (place == QLatin1String("full")) {
        QVERIFY(TestMounts::fill(QFileInfo(path).path() + QStringLiteral("/filler")));
    } else {
        holder = std::make_unique<LockHolder>(path);
        QVERIFY(holder->isHeld());
    }
    if (place == QLatin1String("link")) {
        TestFiles::writeFile(victim, "precious");
        QVERIFY(QFile::link(victim, unsaved));
    }
    // A first end under the lock keeps the register e-mail in the unsaved file. The second run
    // reads it back under the same lock, adds other changes and ends too, so the test can tell
    // whether the second end kept the first one's entry.
    if (place == QLatin1String("again")) {
        store.config->setRegisterEmail(QStringLiteral("first-end@x.com"));
        store.database->end(300);
        store.config.reset();
        store.database.reset();
        store.database = std::make_unique<Database>(path, QStringLiteral("store%1-again").arg(m_stores));
        store.database->open();
        store.config = std::make_unique<Config>(store.database.get());
        QCOMPARE(store.config->getRegisterEmail(), QStringLiteral("first-end@x.com"));
    }
    store.config->setAccountEmail(QStringLiteral("after@x.com"));
    store.config->setMemberRememberLoginAccount(QStringLiteral("after@x.com"));
    store.database->saveLoginEmail(QStringLiteral("after@x.com"), QString());
    // Makes sure that something is unwritten, or the end would have nothing to keep and the checks
    // after it would pass for no reason.
    QVERIFY(store.database->heldCount() > 0);
    store.database->end(300);
    store.config.reset();
    store.database.reset();

    if (place == QLatin1String("link"))
        QCOMPARE(TestFiles::readFile(victim), QByteArray("precious"));
    // Nothing half written where the next start looks first, and what is there is marked.
    const QByteArray beside = TestFiles::readFile(unsaved);
    // isFile() follows links, so the link has to be ruled out separately: reading through it would
    // give the other file's text. A missing file is passed over, as when the changes were kept
    // elsewhere.
    if (QFileInfo(unsaved).isFile() && !QFileInfo(unsaved).isSymLink())
        QVERIFY2(beside.startsWith("{\"made\":") || beside.startsWith("{\"unsaved\":"), beside.constData());
    // The obstacle goes before the next opening, since here the question is what was kept and not
    // how it reads under a lock.
    if (holder)
        holder->release();
    else
        QVERIFY(QFile::remove(QFileInfo(path).path() + QStringLiteral("/filler")));

    Database next(path, QStringLiteral("store%1-next").arg(m_stores));
    next.open();
    Config config(&next);
    QCOMPARE(config.getAccountEmail(), QStringLiteral("after@x.com"));
    QCOMPARE(config.getMemberRememberLoginAccount(), QStringLiteral("after@x.com"));
    QCOMPARE(next.getLoginEmails(), QStringList { QStringLiteral("after@x.com") });
    if (place == QLatin1String("again"))
        QCOMPARE(config.getRegisterEmail(), QStringLiteral("first-end@x.com"));
    QTRY_COMPARE_WITH_TIMEOUT(
        column(path, QStringLiteral("SELECT value FROM config WHERE param = 'account_email'")),
        QStringList { QStringLiteral("after@x.com") }, 15000);
    // Everything taken over has to be filed, not just the e-mail seen above, before the remaining
    // rows are compared.
    QTRY_COMPARE(next.heldCount(), 0);
    if (place == QLatin1String("again"))
        QCOMPARE(column(path, QStringLiteral("SELECT value FROM config WHERE param = 'register_email'")),
            QStringList { QStringLiteral("first-end@x.com") });
    QCOMPARE(column(path, QStringLiteral("SELECT email FROM login_emails")),
        QStringList { QStringLiteral("after@x.com") });
}

// An unsaved file as the previous version wrote it, one entry a line without a mark, is filed.
void TestAccountStore::aPreviousVersionsUnsavedFileIsFiled()
{
    const QString path = leftByAnEarlierRun(
        [](Store& store) { store.config->setAccountEmail(QStringLiteral("before@x.com")); });
    // Spelled out because no Database is open yet to ask for the path.
    const QString unsaved = path + QStringLiteral(".unsaved");
    // The third entry breaks off in the middle, as after an interrupted write. It has to be
    // dropped without losing the two whole entries before it.
    TestFiles::writeFile(unsaved,
        "{\"first\":\"account_email\",\"kind\":\"setting\",\"second\":\"kept@x.com\"}\n"
        "{\"first\":\"kept@x.com\",\"kind\":\"save_email\",\"second\":\"\"}\n"
        "{\"first\":\"register_em");
    Database database(path, QStringLiteral("previous"));
    database.open();
    QCOMPARE(database.getConfig(QStringLiteral("account_email")), QStringLiteral("kept@x.com"));
    QCOMPARE(database.getLoginEmails(), QStringList { QStringLiteral("kept@x.com") });
    QTRY_COMPARE(column(path, QStringLiteral("SELECT value FROM config WHERE param = 'account_email'")),
        QStringList { QStringLiteral("kept@x.com") });
    // The pattern ends in a star so that a renamed or numbered sibling left beside the file would
    // fail the check as well.
    QTRY_VERIFY(QDir(QFileInfo(path).path()).entryList({ QStringLiteral("user.db.unsaved*") }).isEmpty());
}

void TestAccountStore::readsNeverWaitForAnotherProgramsLock_data()
{
    QTest::addColumn<QByteArray>("begin");
    QTest::addColumn<bool>("atOpening");
    // An exclusive lock shuts out readers too, whereas an immediate one stops only writers. The
    // third row opens the store first, so its values have been read before the lock comes.
    QTest::newRow("exclusive lock at the opening") << QByteArray("BEGIN EXCLUSIVE") << true;
    QTest::newRow("immediate lock at the opening") << QByteArray("BEGIN IMMEDIATE") << true;
    QTest::newRow("exclusive lock after the opening") << QByteArray("BEGIN EXCLUSIVE") << false;
}

// Another program's lock never holds up a read: what cannot be read yet is not taken for
// nothing, what the run writes meanwhile reads back, the stored values come in once the lock
// ends, and the end keeps its bound.
void TestAccountStore::readsNeverWaitForAnotherProgramsLock()
{
    QFETCH(QByteArray, begin);
    QFETCH(bool, atOpening);
    const QString path = leftByAnEarlierRun([](Store& store) {
        store.config->setAccountEmail(QStringLiteral("before@x.com"));
        store.config->setMemberRememberLogin(true);
        store.database->saveLoginEmail(QStringLiteral("before@x.com"), QString());
    });
    std::unique_ptr<Database> database;
    std::unique_ptr<Config> config;
    // Raises the counter to give each row its own connection name; the file's folder was numbered
    // earlier by leftByAnEarlierRun.
    const auto openStore = [&] {
        database = std::make_unique<Database>(path, QStringLiteral("locked-%1").arg(++m_stores));
        database->open();
        config = std::make_unique<Config>(database.get());
    };
    if (!atOpening)
        openStore();
    AccountTestSupport::ProcessLock lock(path, begin);
    QVERIFY2(lock.isHeld(), "sqlite3 is not installed or could not lock the file");
    // Started before the opening, so for the first two rows the limit of 500 ms covers the
    // opening, the reads and the write together.
    QElapsedTimer timer;
    timer.start();
    if (atOpening)
        openStore();
    // Kept in variables and compared only after the time check, so these are the answers given at
    // once under the lock.
    const QString email = config->getAccountEmail();
    const bool remember = config->getMemberRememberLogin();
    const QStringList emails = database->getLoginEmails();
    config->setRegisterEmail(QStringLiteral("during@x.com"));
    QCOMPARE(config->getRegisterEmail(), QStringLiteral("during@x.com"));
    QVERIFY2(timer.elapsed() < 500, qPrintable(QString::number(timer.elapsed())));

    // False for one row alone, an exclusive lock already there at the opening. With BEGIN
    // IMMEDIATE, or with the store opened first, the stored values are available.
    const bool readable = !(atOpening && begin == "BEGIN EXCLUSIVE");
    QCOMPARE(database->isReadable(), readable);
    // An empty answer can mean "not known yet", and isReadable() is what tells that from a value
    // that is really empty.
    QCOMPARE(email, readable ? QStringLiteral("before@x.com") : QString());
    QCOMPARE(remember, readable);
    QCOMPARE(emails, readable ? QStringList { QStringLiteral("before@x.com") } : QStringList());
    bool told = false;
    // Where the store is readable the callback has to run soon; otherwise it has to wait for the
    // lock to end.
    config->whenReadable(config.get(), [&told] { told = true; });
    QTRY_COMPARE(told, readable);
    // In the unreadable row the comparison before this passes at once, false against false.
    // Letting the event loop run for 300 ms shows that the callback does not come too early.
    QTest::qWait(300);
    QCOMPARE(told, readable);

    lock.release();
    QTRY_VERIFY(database->isReadable());
    QTRY_VERIFY(told);
    // The stored values have come in, and the register e-mail written during the lock was not lost
    // when they did.
    QCOMPARE(config->getAccountEmail(), QStringLiteral("before@x.com"));
    QVERIFY(config->getMemberRememberLogin());
    QCOMPARE(database->getLoginEmails(), QStringList { QStringLiteral("before@x.com") });
    QCOMPARE(config->getRegisterEmail(), QStringLiteral("during@x.com"));
    QTRY_COMPARE_WITH_TIMEOUT(
        column(path, QStringLiteral("SELECT value FROM config WHERE param = 'register_email'")),
        QStringList { QStringLiteral("during@x.com") }, 15000);

    // Locked again until past the end: the end waits its few seconds, not a busy wait per read.
    AccountTestSupport::ProcessLock again(path, "BEGIN EXCLUSIVE");
    QVERIFY(again.isHeld());
    config->setAccountEmail(QStringLiteral("at-the-end@x.com"));
    timer.restart();
    // Uses the default bound; the extra second in the check leaves room for the work around the
    // wait.
    database->end();
    QVERIFY2(timer.elapsed() < Database::kEndMs + 1000, qPrintable(QString::number(timer.elapsed())));
    // Both objects are gone before the lock is let go, so the old run gets no late chance to
    // write, and the value read next can only be what the end kept.
    config.reset();
    database.reset();
    again.release();
    Database next(path, QStringLiteral("locked-%1-next").arg(m_stores));
    next.open();
    QCOMPARE(next.getConfig(QStringLiteral("account_email")), QStringLiteral("at-the-end@x.com"));
}

// The moc file is included below because the Q_OBJECT class is declared in a .cpp, so its
// generated code has to be compiled where the class is visible.
HARLUNE_TEST_GUILESS_MAIN(TestAccountStore)
#include "tst_accountstore.moc"
