// Writes the library's database refuses for now are kept, never dropped: with its disk full they
// wait in memory and reach the file once it takes them again; with its folder read-only, or another
// program's lock at the end, the end keeps them beside the file and the next opening files them,
// each row once. The storage is real: a read-only bind mount and a full tmpfs, in a mount namespace of
// the test's own (permission bits refuse nothing to root, as which CI runs).

#include "common/core/UnsavedWritesFile.h"
#include "downloader/storage/Database.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestFiles.h"
#include "tests/fakes/TestMounts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

namespace {

const char kKeeperVariable[] = "HARLUNE_HELD_WRITES_KEEPER";

qint64 queueRow(Database* db, const QString& title)
{
    return db->libraryInsertQueued(QString(), QString(), 720, 0, 0, title, 1000, "mp4", QString(), 18, 1,
        title + ".mp4", "01:00", "https://media.example/" + title, "https://page.example/" + title, 0, 3,
        QString());
}

// What the file holds, read by a connection of its own.
QString valueOf(const QString& path, const QString& sql, const QVariantList& values = {})
{
    const QString name = QStringLiteral("peek");
    QString value;
    {
        QSqlDatabase db = SqlConnectionPool::openConnection(path, name);
        QSqlQuery query(db);
        query.prepare(sql);
        for (const QVariant& bound : values)
            query.addBindValue(bound);
        if (query.exec() && query.next())
            value = query.value(0).toString();
    }
    QSqlDatabase::removeDatabase(name);
    return value;
}

QString keysIn(const QVector<qint64>& keys)
{
    QStringList texts;
    for (const qint64 key : keys)
        texts.append(QString::number(key));
    return texts.join(QLatin1Char(','));
}

// Counts the rows of these keys, each as often as the file holds it.
int rowsOf(const QString& path, const QVector<qint64>& keys)
{
    return valueOf(
        path, QStringLiteral("SELECT count(*) FROM library WHERE insert_time IN (%1)").arg(keysIn(keys)))
        .toInt();
}

} // namespace

class TestHeldWrites : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void refusedWritesReachTheFileOnceItTakesThem_data();
    void refusedWritesReachTheFileOnceItTakesThem();
    void whatALockHoldsAtTheEndIsFiledNextTimeOnce_data();
    void whatALockHoldsAtTheEndIsFiledNextTimeOnce();
    void keptWritesGoInBeforeTheNextRunsOwn();
    void aQuitWhileTheKeptWritesAreFiledKeepsThem_data();
    void aQuitWhileTheKeptWritesAreFiledKeepsThem();
    void aKeptRecordCutShortIsKeptAside();
    void noWriteOfTheWindowWaitsForTheCheck();
    void theEndLeavesACheckNotBegunToTheNextStart();
    void subtitleWritesUnderALockAreHeldNotWaitedFor_data();
    void subtitleWritesUnderALockAreHeldNotWaitedFor();

private:
    QString m_noMounts;
    QTemporaryDir m_dir;
};

void TestHeldWrites::initTestCase()
{
    // Before any thread starts: the insert threads of the databases opened later share it.
    m_noMounts = TestMounts::enterPrivateNamespace();
}

void TestHeldWrites::refusedWritesReachTheFileOnceItTakesThem_data()
{
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<int>("code");
    // The folder takes writes again before the end; else the end meets the refusal, keeps what it
    // holds where it can and the next start, with the folder writable, files it.
    QTest::addColumn<bool>("whileRunning");
    QTest::newRow("read-only folder") << QStringLiteral("readonly") << Database::kReadOnlyCode << true;
    QTest::newRow("full disk") << QStringLiteral("full") << Database::kFullCode << true;
    QTest::newRow("read-only folder at the end")
        << QStringLiteral("readonly") << Database::kReadOnlyCode << false;
    QTest::newRow("full disk at the end") << QStringLiteral("full") << Database::kFullCode << false;
}

void TestHeldWrites::refusedWritesReachTheFileOnceItTakesThem()
{
    QFETCH(QString, refusal);
    QFETCH(int, code);
    QFETCH(bool, whileRunning);
    if (!m_noMounts.isEmpty())
        QSKIP(qPrintable(QStringLiteral("mounting is not permitted here: ") + m_noMounts));
    const bool full = refusal == QLatin1String("full");
    const QString folder = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
    QVERIFY(QDir().mkpath(folder));
    const auto unmount = qScopeGuard([folder] { TestMounts::unmount(folder); });
    if (full) {
        const QString why = TestMounts::mountTmpfs(folder, 2048);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
    const QString path = folder + QStringLiteral("/library.db");
    qint64 stored = 0;
    // Another program reading the file from before the mount: the write-ahead log and its index
    // stay beside it, as an end that did not close them leaves them, and SQLite reads a file in a
    // read-only folder (or on a full disk) only with them.
    QProcess keeper;
    const auto endKeeper = qScopeGuard([&keeper] {
        keeper.closeWriteChannel();
        keeper.waitForFinished(30000);
    });
    {
        Database first(path, refusal + QStringLiteral("_first_"));
        first.open();
        stored = queueRow(&first, QStringLiteral("stored"));
        first.flushInsertQueue();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kKeeperVariable), path);
        keeper.setProcessEnvironment(env);
        keeper.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(keeper.waitForStarted());
        QByteArray said;
        QTRY_VERIFY2_WITH_TIMEOUT((said += keeper.readAllStandardOutput()).contains("reading"),
            keeper.readAllStandardError().right(2000).constData(), 30000);
    }
    QCOMPARE(rowsOf(path, { stored }), 1);
    if (full) {
        QVERIFY(TestMounts::fill(folder + QStringLiteral("/filler")));
    } else {
        const QString why = TestMounts::bindReadOnly(folder);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }

    auto held = std::make_unique<Database>(path, refusal + QStringLiteral("_held_"));
    Database& db = *held;
    db.open();
    QMutex toldMutex;
    QList<int> told;
    db.setRefusalObserver([&](int told_) {
        QMutexLocker locker(&toldMutex);
        told.append(told_);
    });
    const auto toldCodes = [&] {
        QMutexLocker locker(&toldMutex);
        return told;
    };
    // Writes of each kind: new rows, which the insert thread meets the refusal with, a change to a
    // waiting row, a change to a stored row, a setting.
    QVector<qint64> keys;
    for (int i = 0; i < 5; ++i)
        keys.append(queueRow(&db, QStringLiteral("held%1").arg(i)));
    QTRY_COMPARE_WITH_TIMEOUT(db.refusalCode(), code, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(toldCodes().contains(code), 30000);
    QVERIFY(db.isRowPending(keys.first()));
    db.updateLibraryTitle(keys.first(), QStringLiteral("changed while waiting"));
    db.updateLibraryTitle(stored, QStringLiteral("renamed"));
    db.setConfig(QStringLiteral("held_setting"), QStringLiteral("1"));
    QCOMPARE(db.getConfig(QStringLiteral("held_setting")), QStringLiteral("1"));
    QCOMPARE(rowsOf(path, keys), 0);
    QCOMPARE(valueOf(path, QStringLiteral("SELECT title FROM library WHERE insert_time = ?"), { stored }),
        QStringLiteral("stored"));

    const auto takeWritesAgain = [&] {
        if (full) {
            QVERIFY(QFile::remove(folder + QStringLiteral("/filler")));
        } else {
            const QString why = TestMounts::makeWritable(folder);
            QVERIFY2(why.isEmpty(), qPrintable(why));
        }
    };
    if (whileRunning) {
        takeWritesAgain();
        QTRY_COMPARE_WITH_TIMEOUT(db.refusalCode(), 0, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(db.pendingRowCount(), 0, 60000);
        QCOMPARE(db.heldStatementCount(), 0);
        QCOMPARE(db.heldConfigCount(), 0);
        QCOMPARE(toldCodes().last(), 0);
        db.setRefusalObserver({});
        // In the file while the program runs: a crash now loses nothing.
        QCOMPARE(rowsOf(path, keys), keys.size());
        const QString unsaved = db.unsavedFilePath();
        held.reset();
        QVERIFY(!QFile::exists(unsaved));
    } else {
        db.setRefusalObserver({});
        // The end, with the folder still refusing: what it holds goes to the program's private
        // folder, and the log names it there.
        const QString unsaved = db.unsavedFilePath();
        const QString kept = UnsavedWritesFile(path).places().at(1);
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QStringLiteral("did not take 5 rows, 1 settings and 1 changes before the end; "
                                              "kept in ")
                + QRegularExpression::escape(kept) + QStringLiteral(" for the next start")));
        held.reset();
        QVERIFY(!QFile::exists(unsaved));
        QCOMPARE(fileMode(kept), 0600);
        QCOMPARE(fileMode(QFileInfo(kept).path()), 0700);
        QCOMPARE(rowsOf(path, keys), 0);
        // The next start, once the folder takes writes, files it from there.
        takeWritesAgain();
        Database next(path, refusal + QStringLiteral("_next_"));
        next.open();
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(kept), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(rowsOf(path, keys), keys.size(), 30000);
    }
    QCOMPARE(rowsOf(path, keys), keys.size());
    QCOMPARE(valueOf(path, QStringLiteral("SELECT title FROM library WHERE insert_time = ?"), { stored }),
        QStringLiteral("renamed"));
    QCOMPARE(
        valueOf(path, QStringLiteral("SELECT title FROM library WHERE insert_time = ?"), { keys.first() }),
        QStringLiteral("changed while waiting"));
    QCOMPARE(valueOf(path, QStringLiteral("SELECT value FROM config WHERE param = 'held_setting'")),
        QStringLiteral("1"));
}

void TestHeldWrites::whatALockHoldsAtTheEndIsFiledNextTimeOnce_data()
{
    // What sits at the unsaved file's name when the end comes: it is never written through, and
    // what the end keeps reaches the file all the same.
    QTest::addColumn<QString>("found");
    QTest::newRow("nothing") << QString();
    QTest::newRow("a link to another file") << QStringLiteral("link");
    QTest::newRow("a file that lost its mark") << QStringLiteral("unmarked");
}

void TestHeldWrites::whatALockHoldsAtTheEndIsFiledNextTimeOnce()
{
    QFETCH(QString, found);
    const QString folder = m_dir.filePath(QStringLiteral("locked_") + found);
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/locked.db");
    const QString elsewhere = folder + QStringLiteral("/the user's file");
    const QByteArray elsewhereContent = "not for the library\n";
    const QByteArray unmarked = "{\"row\":{\"title\":\"behind a lost mark\"}}\n";
    TestFiles::writeFile(elsewhere, elsewhereContent);
    if (found == QLatin1String("link"))
        QVERIFY(QFile::link(elsewhere, path + QStringLiteral(".unsaved")));
    else if (found == QLatin1String("unmarked"))
        TestFiles::writeFile(path + QStringLiteral(".unsaved"), unmarked);
    qint64 stored = 0;
    {
        Database first(path, QStringLiteral("end_first_"));
        first.open();
        stored = queueRow(&first, QStringLiteral("stored"));
    }
    QVector<qint64> keys;
    QString unsaved;
    {
        Database db(path, QStringLiteral("end_held_"));
        db.open();
        unsaved = db.unsavedFilePath();
        const QString holderName = QStringLiteral("holder");
        QSqlDatabase holder = SqlConnectionPool::openConnection(path, holderName);
        const auto release = qScopeGuard([&holder, holderName] {
            QSqlQuery(holder).exec(QStringLiteral("ROLLBACK"));
            holder.close();
            holder = QSqlDatabase();
            QSqlDatabase::removeDatabase(holderName);
        });
        // Another program's write transaction, kept for as long as the test wants.
        QVERIFY(QSqlQuery(holder).exec(QStringLiteral("BEGIN IMMEDIATE")));
        for (int i = 0; i < 3; ++i)
            keys.append(queueRow(&db, QStringLiteral("waiting%1").arg(i)));
        db.updateLibraryTitle(stored, QStringLiteral("renamed"));
        db.setConfig(QStringLiteral("held_setting"), QStringLiteral("2"));
        QCOMPARE(db.heldConfigCount(), 1);
        // The end's flush gives up within its time and keeps the rest.
        db.flushInsertQueue();
        QCOMPARE(db.pendingRowCount(), 0);
        QCOMPARE(db.heldConfigCount(), 0);
        QCOMPARE(db.heldStatementCount(), 0);
        QVERIFY(QFile::exists(unsaved));
        QCOMPARE(fileMode(unsaved), 0600);
        // A row made after it goes the same way, behind them.
        keys.append(queueRow(&db, QStringLiteral("late")));
    }
    QCOMPARE(rowsOf(path, keys), 0);
    QCOMPARE(TestFiles::readFile(elsewhere), elsewhereContent);
    QCOMPARE(QFileInfo(unsaved).isSymLink(), false);
    const QByteArray kept = TestFiles::readFile(unsaved);
    QVERIFY(!kept.isEmpty());
    // What sat there is kept aside under a name of its own, as it was.
    const QStringList aside = QDir(folder).entryList(
        { QStringLiteral("locked.db.unsaved.damaged-*") }, QDir::AllEntries | QDir::Hidden | QDir::System);
    QCOMPARE(aside.size(), found.isEmpty() ? 0 : 1);
    if (found == QLatin1String("link"))
        QCOMPARE(QFileInfo(folder + '/' + aside.first()).symLinkTarget(), elsewhere);
    else if (found == QLatin1String("unmarked"))
        QCOMPARE(TestFiles::readFile(folder + '/' + aside.first()), unmarked);

    {
        Database next(path, QStringLiteral("end_next_"));
        next.open();
        // Filed by the insert thread before anything else, as part of the file's check.
        next.waitUntilChecked();
        QVERIFY(!QFile::exists(unsaved));
        QCOMPARE(next.getConfig(QStringLiteral("held_setting")), QStringLiteral("2"));
    }
    QCOMPARE(rowsOf(path, keys), keys.size());
    QCOMPARE(valueOf(path, QStringLiteral("SELECT title FROM library WHERE insert_time = ?"), { stored }),
        QStringLiteral("renamed"));

    // A start that ended after the commit that filed it, before the file was removed: nothing twice.
    TestFiles::writeFile(unsaved, kept);
    {
        Database again(path, QStringLiteral("end_again_"));
        again.open();
        again.waitUntilChecked();
        QVERIFY(!QFile::exists(unsaved));
    }
    QCOMPARE(rowsOf(path, keys), keys.size());
    QCOMPARE(valueOf(path, QStringLiteral("SELECT count(*) FROM library")).toInt(), keys.size() + 1);
}

// Another program's write transaction on the file, kept until release() or the object goes.
class LockHolder final
{
public:
    explicit LockHolder(const QString& path)
        : m_db(SqlConnectionPool::openConnection(path, QStringLiteral("holder")))
    {
        m_locked = QSqlQuery(m_db).exec(QStringLiteral("BEGIN IMMEDIATE"));
    }
    ~LockHolder()
    {
        release();
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    }
    bool locked() const { return m_locked; }
    void release()
    {
        if (m_locked)
            QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
        m_locked = false;
    }

private:
    QSqlDatabase m_db;
    bool m_locked = false;
};

// A start while another program still holds the file: what the last end kept is filed once the
// lock ends, before what this run wrote meanwhile, which stays the newer; the window's thread
// never waits for it, and reads see the kept settings meanwhile.
void TestHeldWrites::keptWritesGoInBeforeTheNextRunsOwn()
{
    const QString folder = m_dir.filePath(QStringLiteral("kept_first"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/library.db");
    const QString maxTasks = QStringLiteral("settings_max_tasks");
    qint64 stored = 0;
    {
        Database first(path, QStringLiteral("order_first_"));
        first.open();
        stored = queueRow(&first, QStringLiteral("stored"));
    }
    QVector<qint64> keys;
    LockHolder holder(path);
    QVERIFY(holder.locked());
    {
        Database ended(path, QStringLiteral("order_ended_"));
        ended.open();
        for (int i = 0; i < 3; ++i)
            keys.append(queueRow(&ended, QStringLiteral("kept%1").arg(i)));
        ended.setConfig(maxTasks, QStringLiteral("1"));
        ended.updateLibraryTitle(stored, QStringLiteral("old title"));
    }
    QVERIFY(QFile::exists(path + QStringLiteral(".unsaved")));

    {
        Database db(path, QStringLiteral("order_next_"));
        db.open();
        QCOMPARE(db.getConfig(maxTasks), QStringLiteral("1"));
        // The user changes the setting and the record while the lock lasts.
        db.setConfig(maxTasks, QStringLiteral("2"));
        QVERIFY(db.exec(QStringLiteral("UPDATE library SET title = ? WHERE insert_time = ?"),
            { QStringLiteral("new title"), stored }));
        const qint64 late = queueRow(&db, QStringLiteral("late"));
        keys.append(late);
        QVERIFY(QFile::exists(path + QStringLiteral(".unsaved")));
        QCOMPARE(rowsOf(path, keys), 0);
        QCOMPARE(db.getConfig(maxTasks), QStringLiteral("2"));

        holder.release();
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(path + QStringLiteral(".unsaved")), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(rowsOf(path, keys), keys.size(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(db.heldConfigCount() + db.heldStatementCount(), 0, 30000);
        QCOMPARE(valueOf(path, QStringLiteral("SELECT value FROM config WHERE param = ?"), { maxTasks }),
            QStringLiteral("2"));
        QCOMPARE(valueOf(path, QStringLiteral("SELECT title FROM library WHERE insert_time = ?"), { stored }),
            QStringLiteral("new title"));
    }
    // The next start finds nothing old to put over them.
    Database again(path, QStringLiteral("order_again_"));
    again.open();
    again.waitUntilChecked();
    QCOMPARE(again.getConfig(maxTasks), QStringLiteral("2"));
    QCOMPARE(valueOf(path, QStringLiteral("SELECT title FROM library WHERE insert_time = ?"), { stored }),
        QStringLiteral("new title"));
    QCOMPARE(rowsOf(path, keys), keys.size());
}

void TestHeldWrites::aQuitWhileTheKeptWritesAreFiledKeepsThem_data()
{
    // The statement of the filing the end's stop lands on.
    QTest::addColumn<QString>("statement");
    QTest::newRow("on the BEGIN") << QStringLiteral("BEGIN");
    QTest::newRow("on a write") << QStringLiteral("INSERT INTO library(");
    QTest::newRow("on the COMMIT") << QStringLiteral("COMMIT");
}

// The end's stop of SQLite lands on the filing of what the last end kept: nothing of it counts as
// filed, it stays kept in its order, and this run's writes go behind it, not in before it.
void TestHeldWrites::aQuitWhileTheKeptWritesAreFiledKeepsThem()
{
    QFETCH(QString, statement);
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
    const QString folder = m_dir.filePath(QStringLiteral("quit_filing_") + tag);
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/library.db");
    const QString maxTasks = QStringLiteral("settings_max_tasks");
    const QString titleSql = QStringLiteral("SELECT title FROM library WHERE insert_time = ?");
    qint64 stored = 0;
    {
        Database first(path, QStringLiteral("quit_first_%1_").arg(tag));
        first.open();
        stored = queueRow(&first, QStringLiteral("stored"));
    }
    QVector<qint64> keys;
    {
        LockHolder holder(path);
        QVERIFY(holder.locked());
        Database ended(path, QStringLiteral("quit_ended_%1_").arg(tag));
        ended.open();
        ended.setConfig(maxTasks, QStringLiteral("1"));
        ended.updateLibraryTitle(stored, QStringLiteral("old title"));
        for (int i = 0; i < 3; ++i)
            keys.append(queueRow(&ended, QStringLiteral("kept%1").arg(i)));
    }
    const QString unsaved = path + QStringLiteral(".unsaved");
    QVERIFY(QFile::exists(unsaved));

    {
        QSemaphore goOn;
        QSemaphore stopped;
        std::atomic<bool> landed { false };
        Database db(path, QStringLiteral("quit_filing_%1_").arg(tag));
        db.setBeforeCheck([&] { goOn.tryAcquire(1, 30000); });
        db.setDuringFiling([&](const QString& sql) {
            if (!sql.startsWith(statement) || landed.exchange(true))
                return false;
            stopped.release();
            return true;
        });
        db.open();
        const auto release = qScopeGuard([&] { goOn.release(); });
        db.setConfig(maxTasks, QStringLiteral("2"));
        QVERIFY(db.exec(QStringLiteral("UPDATE library SET title = ? WHERE insert_time = ?"),
            { QStringLiteral("new title"), stored }));
        keys.append(queueRow(&db, QStringLiteral("late")));
        goOn.release();
        QVERIFY(stopped.tryAcquire(1, 30000));
        // The quit that stopped it.
        db.flushInsertQueue();
    }

    Database again(path, QStringLiteral("quit_again_%1_").arg(tag));
    again.open();
    again.waitUntilChecked();
    QVERIFY(!QFile::exists(unsaved));
    QCOMPARE(again.getConfig(maxTasks), QStringLiteral("2"));
    QCOMPARE(valueOf(path, titleSql, { stored }), QStringLiteral("new title"));
    QCOMPARE(rowsOf(path, keys), keys.size());
    QCOMPARE(valueOf(path, QStringLiteral("SELECT count(*) FROM library")).toInt(), keys.size() + 1);
}

// A kept file cut in the middle of a record (an end that crashed, a disk that filled): its whole
// records are filed, and the cut one is kept aside for the user under a name the log gives.
void TestHeldWrites::aKeptRecordCutShortIsKeptAside()
{
    const QString folder = m_dir.filePath(QStringLiteral("cut_record"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/library.db");
    {
        Database first(path, QStringLiteral("cut_first_"));
        first.open();
        first.waitUntilChecked();
    }
    qint64 key = 0;
    {
        LockHolder holder(path);
        QVERIFY(holder.locked());
        Database ended(path, QStringLiteral("cut_ended_"));
        ended.open();
        for (int i = 0; i < 3; ++i)
            ended.setConfig(QStringLiteral("cut_setting%1").arg(i), QString::number(i));
        key = queueRow(&ended, QStringLiteral("cut"));
    }
    const QString unsaved = path + QStringLiteral(".unsaved");
    const QByteArray whole = TestFiles::readFile(unsaved);
    // Cut at 500 bytes, inside the row's record, which comes last.
    const int rowStart = whole.indexOf("{\"row\"");
    QVERIFY2(rowStart > 0 && rowStart < 500 && whole.size() > 501, whole.constData());
    TestFiles::writeFile(unsaved, whole.left(500));

    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression(QRegularExpression::escape(unsaved)
            + QStringLiteral(" holds a record cut short; kept as ") + QRegularExpression::escape(unsaved)
            + QStringLiteral("\\.damaged-\\d{8}-\\d{6}")));
    {
        Database next(path, QStringLiteral("cut_next_"));
        next.open();
        next.waitUntilChecked();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(next.getConfig(QStringLiteral("cut_setting%1").arg(i)), QString::number(i));
    }
    QVERIFY(!QFile::exists(unsaved));
    QCOMPARE(rowsOf(path, { key }), 0);
    const QStringList aside = QDir(folder).entryList(
        { QStringLiteral("library.db.unsaved.damaged-*") }, QDir::Files | QDir::Hidden);
    QCOMPARE(aside.size(), 1);
    const QString keptAside = folder + '/' + aside.first();
    QCOMPARE(fileMode(keptAside), 0600);
    QVERIFY(TestFiles::readFile(keptAside).contains(whole.mid(rowStart, 500 - rowStart)));
}

// The file's check reads the whole file, which takes long for a large library: the window's
// writes meanwhile are held, not waited for, and go in once it is over.
void TestHeldWrites::noWriteOfTheWindowWaitsForTheCheck()
{
    const QString folder = m_dir.filePath(QStringLiteral("checking"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/library.db");
    qint64 stored = 0;
    {
        Database first(path, QStringLiteral("checking_first_"));
        first.open();
        stored = queueRow(&first, QStringLiteral("stored"));
    }
    QSemaphore goOn;
    std::atomic<bool> checking { true };
    Database db(path, QStringLiteral("checking_"));
    db.setBeforeCheck([&] {
        goOn.tryAcquire(1, 30000);
        checking.store(false);
    });
    db.open();
    const auto release = qScopeGuard([&] { goOn.release(); });
    QVERIFY(db.exec(QStringLiteral("UPDATE library SET title = ? WHERE insert_time = ?"),
        { QStringLiteral("renamed"), stored }));
    db.updateLibraryState(stored, 3);
    db.setConfig(QStringLiteral("checked_setting"), QStringLiteral("1"));
    QVERIFY(checking.load());
    goOn.release();
    db.waitUntilChecked();
    QTRY_COMPARE_WITH_TIMEOUT(
        valueOf(path, QStringLiteral("SELECT title || state FROM library WHERE insert_time = ?"), { stored }),
        QStringLiteral("renamed3"), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(
        valueOf(path, QStringLiteral("SELECT value FROM config WHERE param = 'checked_setting'")),
        QStringLiteral("1"), 30000);
}

// An end that comes before the check began does not run it on its own thread, outside its bound.
void TestHeldWrites::theEndLeavesACheckNotBegunToTheNextStart()
{
    const QString folder = m_dir.filePath(QStringLiteral("early_end"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/library.db");
    QThread* const own = QThread::currentThread();
    int checkedHere = 0;
    for (int i = 0; i < 20; ++i) {
        Database db(path, QStringLiteral("early_%1_").arg(i));
        db.setBeforeCheck([&] {
            if (QThread::currentThread() == own)
                ++checkedHere;
        });
        db.open();
        db.setConfig(QStringLiteral("early_setting"), QString::number(i));
        db.flushInsertQueue();
    }
    QCOMPARE(checkedHere, 0);
    QCOMPARE(valueOf(path, QStringLiteral("SELECT value FROM config WHERE param = 'early_setting'")),
        QStringLiteral("19"));
}

void TestHeldWrites::subtitleWritesUnderALockAreHeldNotWaitedFor_data()
{
    QTest::addColumn<QString>("write");
    QTest::addColumn<QString>("paths");
    QTest::newRow("remove") << QStringLiteral("remove") << QString();
    QTest::newRow("update") << QStringLiteral("update") << QStringLiteral("/s/new.srt");
    QTest::newRow("add") << QStringLiteral("add") << QStringLiteral("/s/a.vtt|/s/b.vtt");
}

// Delete All on the Downloading page removes the subtitles' rows from the window's thread: with
// another program holding the file, the window neither waits out the lock nor loses the write.
void TestHeldWrites::subtitleWritesUnderALockAreHeldNotWaitedFor()
{
    QFETCH(QString, write);
    QFETCH(QString, paths);
    const QString folder = m_dir.filePath(QStringLiteral("subtitles_") + write);
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/library.db");
    Database db(path, QStringLiteral("subtitles_%1_").arg(write));
    db.open();
    db.waitUntilChecked();
    db.addDownloadedSubtitle(7, QStringLiteral("/s/a.vtt"));
    QCOMPARE(db.getDownloadedSubtitles(7), QStringList { QStringLiteral("/s/a.vtt") });

    // The lock ends by itself well within the busy wait: a write that waits for it is written
    // through, one that is held goes in only when the insert thread next tries.
    QSemaphore locked;
    QSemaphore done;
    std::thread other([&] {
        const QString name = QStringLiteral("subtitle_lock");
        {
            QSqlDatabase holder = SqlConnectionPool::openConnection(path, name);
            if (QSqlQuery(holder).exec(QStringLiteral("BEGIN IMMEDIATE"))) {
                locked.release();
                done.tryAcquire(1, SqlConnectionPool::kBusyTimeoutMs / 2);
                QSqlQuery(holder).exec(QStringLiteral("ROLLBACK"));
            } else {
                locked.release(2);
            }
            holder.close();
        }
        QSqlDatabase::removeDatabase(name);
    });
    const auto join = qScopeGuard([&] {
        done.release();
        other.join();
    });
    QVERIFY(locked.tryAcquire(1, 30000));
    QVERIFY2(!locked.tryAcquire(1), "the other connection did not take the lock");

    if (write == QLatin1String("remove"))
        db.removeDownloadedSubtitles(7);
    else if (write == QLatin1String("update"))
        db.updateDownloadedSubtitle(7, QStringLiteral("/s/new.srt"));
    else
        db.addDownloadedSubtitle(7, QStringLiteral("/s/b.vtt"));
    QCOMPARE(db.heldStatementCount(), 1);
    done.release();

    const QString sql = QStringLiteral("SELECT group_concat(path, '|') FROM (SELECT path FROM "
                                       "downloaded_subtitles WHERE fileId = 7 ORDER BY path)");
    QTRY_COMPARE_WITH_TIMEOUT(db.heldStatementCount(), 0, 30000);
    QCOMPARE(valueOf(path, sql), paths);
}

// Reads the database file given, then keeps it open until its standard input closes.
int runKeeper(int argc, char* argv[], const QString& path)
{
    QCoreApplication app(argc, argv);
    bool read = false;
    {
        QSqlDatabase db = SqlConnectionPool::openConnection(path, QStringLiteral("keeper"));
        read = QSqlQuery(db).exec(QStringLiteral("SELECT count(*) FROM library"));
        if (read) {
            QFile out;
            out.open(stdout, QIODevice::WriteOnly);
            out.write("reading\n");
            out.flush();
            QFile in;
            in.open(stdin, QIODevice::ReadOnly);
            in.readAll();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("keeper"));
    return read ? 0 : 1;
}

HARLUNE_TEST_GUILESS_MAIN_WITH_CHILD(TestHeldWrites, kKeeperVariable, runKeeper)
#include "tst_dl_heldwrites.moc"
