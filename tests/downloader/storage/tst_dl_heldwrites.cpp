// Writes the library's database refuses for now are kept, never dropped: with its folder read-only
// or its disk full they wait in memory and reach the file once it takes them again; what another
// program's lock holds back at the end is kept beside the file and filed by the next opening, each
// row once. The storage is real: a read-only bind mount and a full tmpfs, in a mount namespace of
// the test's own (permission bits refuse nothing to root, as which CI runs).

#include "downloader/storage/Database.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestFiles.h"
#include "tests/fakes/TestMounts.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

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
    void whatALockHoldsAtTheEndIsFiledNextTimeOnce();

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
    QTest::newRow("read-only folder") << QStringLiteral("readonly") << Database::kReadOnlyCode;
    QTest::newRow("full disk") << QStringLiteral("full") << Database::kFullCode;
}

void TestHeldWrites::refusedWritesReachTheFileOnceItTakesThem()
{
    QFETCH(QString, refusal);
    QFETCH(int, code);
    if (!m_noMounts.isEmpty())
        QSKIP(qPrintable(QStringLiteral("mounting is not permitted here: ") + m_noMounts));
    const bool full = refusal == QLatin1String("full");
    const QString folder = m_dir.filePath(refusal);
    QVERIFY(QDir().mkpath(folder));
    const auto unmount = qScopeGuard([folder] { TestMounts::unmount(folder); });
    if (full) {
        const QString why = TestMounts::mountTmpfs(folder, 2048);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
    const QString path = folder + QStringLiteral("/library.db");
    // Open from before the mount and reading the file: the write-ahead log and its index stay beside
    // it, as an end that did not close them leaves them, and SQLite reads a file in a read-only
    // folder (or on a full disk) only with them.
    const QString keeperName = QStringLiteral("keeper_") + refusal;
    QSqlDatabase keeper = SqlConnectionPool::openConnection(path, keeperName);
    const auto closeKeeper = qScopeGuard([&keeper, keeperName] {
        keeper.close();
        keeper = QSqlDatabase();
        QSqlDatabase::removeDatabase(keeperName);
    });
    qint64 stored = 0;
    {
        Database first(path, refusal + QStringLiteral("_first_"));
        first.open();
        stored = queueRow(&first, QStringLiteral("stored"));
        first.flushInsertQueue();
        QVERIFY(QSqlQuery(keeper).exec(QStringLiteral("SELECT count(*) FROM library")));
    }
    QCOMPARE(rowsOf(path, { stored }), 1);
    if (full) {
        QVERIFY(TestMounts::fill(folder + QStringLiteral("/filler")));
    } else {
        const QString why = TestMounts::bindReadOnly(folder);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }

    Database db(path, refusal + QStringLiteral("_held_"));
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

    if (full) {
        QVERIFY(QFile::remove(folder + QStringLiteral("/filler")));
    } else {
        const QString why = TestMounts::makeWritable(folder);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
    QTRY_COMPARE_WITH_TIMEOUT(db.refusalCode(), 0, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(db.pendingRowCount(), 0, 60000);
    QCOMPARE(db.heldStatementCount(), 0);
    QCOMPARE(db.heldConfigCount(), 0);
    QCOMPARE(toldCodes().last(), 0);
    QCOMPARE(rowsOf(path, keys), keys.size());
    QCOMPARE(valueOf(path, QStringLiteral("SELECT title FROM library WHERE insert_time = ?"), { stored }),
        QStringLiteral("renamed"));
    QCOMPARE(
        valueOf(path, QStringLiteral("SELECT title FROM library WHERE insert_time = ?"), { keys.first() }),
        QStringLiteral("changed while waiting"));
    QCOMPARE(valueOf(path, QStringLiteral("SELECT value FROM config WHERE param = 'held_setting'")),
        QStringLiteral("1"));
    db.setRefusalObserver({});
}

void TestHeldWrites::whatALockHoldsAtTheEndIsFiledNextTimeOnce()
{
    const QString path = m_dir.filePath(QStringLiteral("locked.db"));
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
    const QByteArray kept = TestFiles::readFile(unsaved);
    QVERIFY(!kept.isEmpty());

    {
        Database next(path, QStringLiteral("end_next_"));
        next.open();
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
        QVERIFY(!QFile::exists(unsaved));
    }
    QCOMPARE(rowsOf(path, keys), keys.size());
    QCOMPARE(valueOf(path, QStringLiteral("SELECT count(*) FROM library")).toInt(), keys.size() + 1);
}

HARLUNE_TEST_GUILESS_MAIN(TestHeldWrites)
#include "tst_dl_heldwrites.moc"
