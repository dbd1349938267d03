/*
 * Exercises the download library's storage against real SQLite files in a temporary folder: the
 * queue drained by an insert thread, the connections kept per thread, the readers, the checks of
 * files on disk, the playlist and the small tables. A typical case opens a Database on a new path,
 * queues rows with queueRow, flushes or waits for the queue, then reads back through the getters
 * or, with columnOf, straight from the table. Where rows must still be waiting, WriteLock holds
 * the file from its own connection, so changes can arrive before the insert and be checked after
 * the release.
 */
#include "common/core/QAESEncryption.h"
#include "downloader/app/LibraryUrlCipher.h"
#include "downloader/storage/Database.h"
#include "downloader/storage/LibraryData.h"
#include "downloader/storage/LibraryItem.h"
#include "downloader/storage/Playlist.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/storage/StoredDownloadUrl.h"
#include "tests/fakes/TestEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <thread>

namespace {

// Queues a library row with the values a test cares about.
qint64 queueRow(Database* db, const QString& title, int mediaLocation, int locationId = 1,
    const QString& relativePath = QString(), const QString& url = QString(), int state = 3)
{
    return db->libraryInsertQueued(QString(), QString(), 720, 0, 0, title, 1000, "mp4", QString(), mediaLocation,
        locationId, relativePath.isEmpty() ? title + ".mp4" : relativePath, "01:00",
        url.isEmpty() ? "https://media.example/" + title : url, "https://page.example/" + title, 0, state, QString());
}

// Reads one column as text, past the getters, so tests see what is stored rather than what a
// reader makes of it. A placeholder can bind only values, so the column name is pasted into the
// statement: pass only literal names. No matching row, or a failed query, gives a null string.
QString columnOf(Database* db, qint64 fileId, const QString& column)
{
    QSqlDatabase connection = db->acquireConnection();
    QString value;
    {
        // The query has a block of its own so that it is destroyed before the connection goes back
        // to the pool; a statement still active would keep its read open on a connection the next
        // caller gets.
        QSqlQuery query(connection);
        query.prepare(QStringLiteral("SELECT %1 FROM library WHERE insert_time = ?").arg(column));
        query.addBindValue(fileId);
        if (query.exec() && query.next())
            value = query.value(0).toString();
    }
    db->releaseConnection(connection);
    return value;
}

// Takes the file's write lock from a connection of its own until released, so the insert thread's
// next write waits and the rows queued meanwhile stay waiting, however slow the machine is.
class WriteLock final
{
public:
    // Qt's connection names are shared by the whole process, so each lock takes a new number; a
    // repeated name would replace the earlier connection.
    explicit WriteLock(const QString& path)
        : m_name(QStringLiteral("write_lock_%1").arg(++s_count))
    {
        m_db = SqlConnectionPool::openConnection(path, m_name);
        // IMMEDIATE takes the write lock now, where a plain BEGIN would wait for the first write.
        // The file is in write-ahead mode, so reading goes on meanwhile. The statement can fail,
        // so callers check isLocked() before they rely on waiting rows.
        m_locked = QSqlQuery(m_db).exec(QStringLiteral("BEGIN IMMEDIATE"));
    }
    ~WriteLock()
    {
        // The handle must be emptied before removeDatabase, or Qt finds the connection still in
        // use.
        release();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    bool isLocked() const { return m_locked; }
    void release()
    {
        // Tests release the lock midway and the destructor calls this again, so the flag lets the
        // rollback run once. Nothing was written under the lock, so a rollback loses nothing.
        if (m_locked)
            QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
        m_locked = false;
        m_db.close();
    }

private:
    // A plain int, so locks are to be created on the test's thread only.
    static inline int s_count = 0;
    QString m_name;
    QSqlDatabase m_db;
    bool m_locked = false;
};

} // namespace

// Qt Test runs the private slots in the order they are declared; a slot ending in _data supplies
// the rows for the slot of the same name. Each case takes its own database file from newPath(), so
// no case depends on rows left by another.
class TestLibrary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keysStartAfterNewestRow();
    void connectionsPerThread();
    void aThreadsConnectionsAreClosedOnItsOwnThread();
    void rowsAreWrittenInQueueOrder();
    void updatesBeforeTheInsertAreKept();
    void concurrentInsertsAndUpdatesLoseNothing();
    void clearingDropsOnlyTheGivenRows();
    void flushWritesWaitingRows();
    void rowsWaitOutAnotherProgramsLock();
    void aWaitObserverSetDuringTheWaitIsTold();
    void readingRows();
    void updatingRows();
    void storedTitles_data();
    void storedTitles();
    void removingRows();
    void storedAddresses_data();
    void storedAddresses();
    void loaderReadsClearAddresses();
    void records();
    void deadFiles();
    void wholeLibraryFileCheck_data();
    void wholeLibraryFileCheck();
    void playlist();
    void smallTables();

private:
    // Counts up before use, so the first file is lib1.db and no two calls share one. A case that
    // reopens a database has to keep the path it was given.
    QString newPath() { return m_dir.filePath(QStringLiteral("lib%1.db").arg(++m_count)); }
    // Lets the insert thread empty the queue by itself and polls for up to 30 seconds. Unlike
    // flushInsertQueue(), it leaves that thread running for later rows.
    void waitForWrites(Database* db) { QTRY_COMPARE_WITH_TIMEOUT(db->pendingRowCount(), 0, 30000); }

    // Deletes the folder with everything in it when the test object goes. The databases are locals
    // of the slots, so they are destroyed before that.
    QTemporaryDir m_dir;
    int m_count = 0;
    Database* m_db = nullptr;
};

void TestLibrary::initTestCase()
{
    m_db = Database::instance();
}

void TestLibrary::keysStartAfterNewestRow()
{
    const QString path = newPath();
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    {
        // The block ends the first run: this database is destroyed before another connection
        // touches the file.
        Database db(path, "keys1_");
        db.open();
        const qint64 first = db.takeInsertTime();
        // The clock at the opening, plus one.
        QVERIFY(first >= now + 1 && first <= QDateTime::currentSecsSinceEpoch() + 1);
        QCOMPARE(db.takeInsertTime(), first + 1);
    }
    // A stored key ahead of the clock pushes the keys of the next run past it.
    {
        QSqlDatabase peek = SqlConnectionPool::openConnection(path, "keys_peek");
        QSqlQuery(peek).exec(QStringLiteral("INSERT INTO library(title, insert_time) VALUES('future', %1)")
                                 .arg(now + 100000));
        // Inserted after the future row but with a smaller key. Taking the key of the last added
        // row would give 5, so the check below shows that the largest key counts.
        QSqlQuery(peek).exec("INSERT INTO library(title, insert_time) VALUES('older', 5)");
        peek.close();
    }
    // Runs after the block, where the peek handle is gone; removing a connection while a handle to
    // it exists makes Qt complain.
    QSqlDatabase::removeDatabase("keys_peek");
    Database db(path, "keys2_");
    db.open();
    QCOMPARE(db.getLastInsertTime(), now + 100000);
    // With now at 1000, the future row holds 101000, getLastInsertTime() reports 101000 and the
    // next key is 101002. An empty table starts from the clock instead, and its first key is one
    // past it.
    QCOMPARE(db.takeInsertTime(), now + 100002);
}

void TestLibrary::connectionsPerThread()
{
    Database db(newPath(), "pool_");
    db.open();
    const int before = db.connectionCount();
    // The opening left one free connection on this thread; a second one is opened while it is in use.
    QSqlDatabase a = db.acquireConnection();
    // The first handle is not released yet, so the pool has to hand out a different connection.
    QSqlDatabase b = db.acquireConnection();
    const QRegularExpression name("^pool_Connection_(\\d+)$");
    QVERIFY(name.match(a.connectionName()).hasMatch());
    QVERIFY(name.match(b.connectionName()).hasMatch());
    // Compared as numbers, because as text "10" sorts before "9".
    QVERIFY(name.match(b.connectionName()).captured(1).toInt() > name.match(a.connectionName()).captured(1).toInt());
    db.releaseConnection(a);
    db.releaseConnection(b);
    // The connection released first is handed out first, so this is the one a stood for.
    QSqlDatabase again = db.acquireConnection();
    QCOMPARE(again.connectionName(), a.connectionName());
    db.releaseConnection(again);
    // An upper bound rather than an exact count: the connection left free by the opening may have
    // served as one of the two.
    QVERIFY(db.connectionCount() <= before + 2);
    // Each connection commits into the write-ahead log without a flush of its own (synchronous is
    // a setting of the connection, not of the file): 1 is NORMAL, 2 would flush on every write.
    for (const QSqlDatabase& each : {a, b}) {
        // Releasing a connection leaves it open, so the handles kept here can still be asked for
        // their settings.
        QSqlQuery mode(each);
        QVERIFY(mode.exec("PRAGMA journal_mode") && mode.next());
        QCOMPARE(mode.value(0).toString(), QStringLiteral("wal"));
        QVERIFY(mode.exec("PRAGMA synchronous") && mode.next());
        QCOMPARE(mode.value(0).toInt(), 1);
    }

    // Another thread never gets this thread's connections.
    QString otherName;
    bool otherWorks = false;
    // The lambda captures locals by reference, so they may be read only after wait() has returned.
    QThread* thread = QThread::create([&] {
        QSqlDatabase other = db.acquireConnection();
        otherName = other.connectionName();
        otherWorks = QSqlQuery(other).exec("SELECT count(*) FROM config");
        db.releaseConnection(other);
    });
    thread->start();
    QVERIFY(thread->wait(10000));
    delete thread;
    QVERIFY(otherWorks);
    // Both connections of this thread lie free at this point, so a pool that ignored threads could
    // have handed one of them to the worker.
    QVERIFY(otherName != a.connectionName() && otherName != b.connectionName());
    // Its connections went with the thread.
    QVERIFY(!QSqlDatabase::contains(otherName));
}

// A library whose folder takes writes again has every connection closed and opened afresh, asked
// for by the insert thread. Qt lets a connection be used, and closed, only on the thread that
// opened it: each thread closes its own, when its event loop comes to it.
void TestLibrary::aThreadsConnectionsAreClosedOnItsOwnThread()
{
    SqlConnectionPool pool(newPath(), QStringLiteral("own_"));
    QThread worker;
    worker.start();
    QObject context;
    // Moving the context object makes invokeMethod post the lambda to the worker's event loop
    // instead of running it here.
    context.moveToThread(&worker);
    // Two semaphores fix the order. The first tells the test that the connection is back in the
    // pool; the second keeps the worker inside the lambda, away from its event loop, while the
    // pool is retired.
    QSemaphore released;
    QSemaphore retired;
    bool openWhileBusy = false;
    QMetaObject::invokeMethod(&context, [&] {
        QSqlDatabase db = pool.acquire();
        QSqlQuery(db).exec(QStringLiteral("SELECT 1"));
        pool.release(db);
        released.release();
        // Busy while another thread retires the pool.
        retired.acquire();
        // Still inside the lambda, so the request to close has not been taken yet and the
        // connection must be open.
        openWhileBusy = db.isOpen();
    });
    // A failed check returns early while the worker may be parked on the semaphore, and wait()
    // would then block for good; hence the release comes first. Declared after the semaphores and
    // the context, the guard runs before they are destroyed. On the normal path the extra release
    // does no harm.
    const auto end = qScopeGuard([&] {
        retired.release();
        worker.quit();
        worker.wait();
    });
    QVERIFY(released.tryAcquire(1, 10000));
    // Retires from a thread that owns none of the pool's connections and has ended before the
    // result is asked for, so the request must outlive the thread that made it.
    std::thread insertThread([&pool] { pool.retire(); });
    insertThread.join();
    // Taken while the worker is still parked, so the retirement cannot be complete. The value is
    // kept and checked only after the worker has been let go and has ended.
    const bool finishedAtOnce = pool.finishRetire();
    retired.release();
    // Closed once the worker's loop takes the request.
    QTRY_VERIFY_WITH_TIMEOUT(pool.finishRetire(), 10000);
    worker.quit();
    QVERIFY(worker.wait(10000));
    // Written on the worker, so it is read only after the thread has ended.
    QVERIFY(openWhileBusy);
    QVERIFY(!finishedAtOnce);
}

// Keys are handed out as rows are queued, and the insert thread must write the rows in that same
// order. The lock keeps the last row waiting, so its key can be checked before any row answers to
// it.
void TestLibrary::rowsAreWrittenInQueueOrder()
{
    const QString path = newPath();
    Database db(path, "order_");
    db.open();
    WriteLock lock(path);
    QVERIFY(lock.isLocked());
    QElapsedTimer timer;
    timer.start();
    const qint64 first = queueRow(&db, "one", 18);
    const qint64 second = queueRow(&db, "two", 18);
    const qint64 third = queueRow(&db, "three", 18);
    QCOMPARE(second, first + 1);
    QCOMPARE(third, first + 2);
    // Still waiting: no row answers to the key yet.
    QVERIFY(db.isRowPending(third));
    QVERIFY(db.getLibraryItemByInsertTime(third).isNull());
    lock.release();
    waitForWrites(&db);
    // Bounds the time only from below, since a slow machine may take longer. The timer started
    // before the first row was queued, so the time under the lock counts too.
    QVERIFY(timer.elapsed() >= 90);
    QCOMPARE(db.getLibraryItems(Database::librarySelectSql() + " ORDER BY fileId").size(), 3);
    QSqlDatabase connection = db.acquireConnection();
    QSqlQuery query(connection);
    // fileId follows the order of insertion, so the titles come back in the order they were
    // written.
    QVERIFY(query.exec("SELECT insert_time, title, snapshot, meta FROM library ORDER BY fileId"));
    QStringList titles;
    while (query.next()) {
        titles.append(query.value(1).toString());
        // queueRow passes no text for snapshot or meta; both columns then hold a single space,
        // neither NULL nor empty.
        QCOMPARE(query.value(2).toString(), QStringLiteral(" "));
        QCOMPARE(query.value(3).toString(), QStringLiteral(" "));
    }
    // The query is still in scope when the connection is released, so its read is ended by hand;
    // columnOf uses a block for the same purpose.
    query.finish();
    db.releaseConnection(connection);
    QCOMPARE(titles, (QStringList { "one", "two", "three" }));
}

// A change made to a row that still waits has to be merged into it, since an UPDATE on the file
// would match no row yet. Each kind of change goes to a row of its own, and the file is read only
// after the lock is gone.
void TestLibrary::updatesBeforeTheInsertAreKept()
{
    const QString path = newPath();
    Database db(path, "early_");
    db.open();
    // The file is locked, so the later rows wait while the changes arrive.
    WriteLock lock(path);
    QVERIFY(lock.isLocked());
    QVector<qint64> keys;
    for (int i = 0; i < 6; ++i)
        keys.append(queueRow(&db, QStringLiteral("row%1").arg(i), 18));
    const qint64 last = keys.last();
    // Index 0 is left out: the insert thread may already have taken that row and be waiting on the
    // file with it.
    for (int i = 1; i < keys.size(); ++i)
        QVERIFY(db.isRowPending(keys.at(i)));
    db.updateLibraryDownloaded(last, 4242, 2, "video/done.mp4", "03:00", 128);
    db.updateLibraryState(keys.at(4), FILE_STATE_VIEWED);
    db.updateLibraryLocationId(keys.at(3), 1);
    db.updateLibraryItem(keys.at(2), "02:00", "https://media.example/new", "Title \U0001F600 (live)!", 77,
        "https://img.example/s.jpg", QString(), 1080, 1, 1, 18, "{}");
    // Removing a waiting row does not take it off the queue. It stays pending and is written with
    // state 2, as the last check shows.
    db.removeLibraryItem(keys.at(1));
    // The changes must neither write the rows early nor drop them from the queue.
    for (int i = 1; i < keys.size(); ++i)
        QVERIFY(db.isRowPending(keys.at(i)));
    lock.release();
    waitForWrites(&db);
    QCOMPARE(columnOf(&db, last, "filesize"), QStringLiteral("4242"));
    QCOMPARE(columnOf(&db, last, "relativepath"), QStringLiteral("video/done.mp4"));
    QCOMPARE(columnOf(&db, last, "medialocation"), QStringLiteral("2"));
    QCOMPARE(columnOf(&db, last, "duration"), QStringLiteral("03:00"));
    QCOMPARE(columnOf(&db, last, "quality"), QStringLiteral("128"));
    // The 128 given with the finished file replaces quality, while spec_quality keeps the 720 the
    // row was queued with.
    QCOMPARE(columnOf(&db, last, "spec_quality"), QStringLiteral("720"));
    QCOMPARE(columnOf(&db, keys.at(4), "state"), QStringLiteral("1"));
    // Only the symbol is dropped. The spaces on both sides of it stay, which leaves two in a row.
    QCOMPARE(columnOf(&db, keys.at(2), "title"), QStringLiteral("Title  (live)!"));
    QCOMPARE(columnOf(&db, keys.at(2), "filesize"), QStringLiteral("77"));
    // The address column holds an enciphered form, so it is decoded before it is compared.
    QCOMPARE(StoredDownloadUrl::decode(columnOf(&db, keys.at(2), "downloadUrl")),
        QStringLiteral("https://media.example/new"));
    QCOMPARE(columnOf(&db, keys.at(1), "state"), QStringLiteral("2"));
}

void TestLibrary::concurrentInsertsAndUpdatesLoseNothing()
{
    Database db(newPath(), "many_");
    db.open();
    constexpr int kThreads = 4;
    constexpr int kRows = 40;
    // Sized before the threads start, so each thread appends only to its own inner vector and the
    // outer one is not resized while they run.
    QVector<QVector<qint64>> keys(kThreads);
    QList<QThread*> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.append(QThread::create([&db, &keys, t] {
            for (int i = 0; i < kRows; ++i) {
                const qint64 key = queueRow(&db, QStringLiteral("t%1-%2").arg(t).arg(i), 18);
                keys[t].append(key);
                // Changes race the insert thread: some reach waiting rows, some written ones.
                db.updateLibraryFilesize(key, key);
                // Rows 0, 3, 6 and so on up to 39 go to state 1 and the rest keep 3. The size was
                // set to the row's own key, so an update that reached the wrong row would show as
                // well.
                if (i % 3 == 0)
                    db.updateLibraryState(key, FILE_STATE_VIEWED);
                // The pause gives the insert thread time to catch up, so that both waiting and
                // written rows get updated.
                if (i % 7 == 0)
                    QThread::msleep(20);
            }
        }));
    }
    for (QThread* thread : threads)
        thread->start();
    for (QThread* thread : threads) {
        QVERIFY(thread->wait(60000));
        delete thread;
    }
    // The remaining rows must be in the file before columnOf reads it, since columnOf does not
    // look in the queue.
    db.flushInsertQueue();
    QSet<qint64> all;
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kRows; ++i) {
            const qint64 key = keys.at(t).at(i);
            all.insert(key);
            QCOMPARE(columnOf(&db, key, "filesize"), QString::number(key));
            QCOMPARE(columnOf(&db, key, "state"), QString::number(i % 3 == 0 ? 1 : 3));
        }
    }
    // A key handed out twice would shrink the set below 4 x 40 = 160. The row count after it shows
    // that no row was lost or written twice.
    QCOMPARE(all.size(), kThreads * kRows);
    QCOMPARE(db.getLibraryItems(Database::librarySelectSql()).size(), kThreads * kRows);
}

void TestLibrary::clearingDropsOnlyTheGivenRows()
{
    const QString path = newPath();
    Database db(path, "clear_");
    db.open();
    const qint64 written = queueRow(&db, "written", 18);
    waitForWrites(&db);
    // The insert thread waits on the locked file with the first row at most: the batch waits.
    WriteLock lock(path);
    QVERIFY(lock.isLocked());
    // Queued first under the lock, so it is the row the insert thread may already hold. It is kept
    // out of the batch, which makes the number of dropped rows certain.
    const qint64 mine = queueRow(&db, "mine", 18);
    // Holds one key already in the file and five waiting ones, so clearing it must report 5, not
    // 6.
    QVector<qint64> batch { written };
    for (int i = 0; i < 5; ++i)
        batch.append(queueRow(&db, QStringLiteral("batch%1").arg(i), 18));
    const qint64 after = queueRow(&db, "after", 18);
    // A row already in the file is not the queue's to drop.
    QCOMPARE(db.clearInsertQueue(batch), 5);
    // Keys of dropped rows are not handed out again: the count goes on from the last key given.
    QCOMPARE(db.takeInsertTime(), after + 1);
    lock.release();
    db.flushInsertQueue();
    QVERIFY(db.getLibraryItemByInsertTime(written));
    QVERIFY(db.getLibraryItemByInsertTime(mine));
    QVERIFY(db.getLibraryItemByInsertTime(after));
    // Starts at 1 because index 0 is the written row, which was checked above as still there.
    for (int i = 1; i < batch.size(); ++i)
        QVERIFY(!db.getLibraryItemByInsertTime(batch.at(i)));
}

void TestLibrary::flushWritesWaitingRows()
{
    const QString path = newPath();
    QVector<qint64> keys;
    {
        Database db(path, "flush_");
        db.open();
        for (int i = 0; i < 30; ++i)
            keys.append(queueRow(&db, QStringLiteral("f%1").arg(i), 18));
        // Destroying the database, as the program's end does, writes what still waits.
    }
    // A second Database on the same path, with its own connection prefix, shows that the rows came
    // from the file and not from the memory of the first.
    Database db(path, "flush2_");
    db.open();
    for (const qint64 key : keys)
        QVERIFY(db.getLibraryItemByInsertTime(key));
    // After the insert thread has stopped, rows are written by their caller.
    db.flushInsertQueue();
    // queueRow returns only after the row is written here, so the key can be read with no wait in
    // between.
    const qint64 late = queueRow(&db, "late", 18);
    QVERIFY(db.getLibraryItemByInsertTime(late));
}

namespace {

// Qt calls a message handler on the thread that logs, here the insert thread, while the test polls
// the count from its own; both sides take this mutex.
QMutex s_lockMessagesMutex;
int s_lockedWrites = 0;

void countLockedWrites(QtMsgType, const QMessageLogContext&, const QString& message)
{
    // SQLite's text for a busy file. Other messages are swallowed while this handler is installed,
    // so it should stay in place no longer than needed.
    if (message.contains(QLatin1String("database is locked"))) {
        QMutexLocker lock(&s_lockMessagesMutex);
        ++s_lockedWrites;
    }
}

int lockedWrites()
{
    QMutexLocker lock(&s_lockMessagesMutex);
    return s_lockedWrites;
}

} // namespace

void TestLibrary::rowsWaitOutAnotherProgramsLock()
{
    const QString path = newPath();
    Database db(path, "locked_");
    db.open();
    const QString holderName = QStringLiteral("lock_holder");
    {
        // A plain Qt connection outside the Database and its pool, acting as the other program.
        // The block makes sure its handles and queries are gone before the name is removed.
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), holderName);
        holder.setDatabaseName(path);
        QVERIFY(holder.open());
        QSqlQuery hold(holder);
        QVERIFY(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));
        // A write that is left uncommitted and rolled back later, so the held row does not remain
        // in the table.
        QVERIFY(hold.exec(QStringLiteral("INSERT INTO config(param, value) VALUES('held', '1')")));

        const QtMessageHandler previous = qInstallMessageHandler(countLockedWrites);
        // Puts the previous handler back even when a check below returns early.
        const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
        const qint64 key = queueRow(&db, QStringLiteral("while locked"), 2);
        // The insert thread has tried and waited the lock out.
        QTRY_VERIFY_WITH_TIMEOUT(lockedWrites() > 0, 60000);
        QVERIFY(hold.exec(QStringLiteral("ROLLBACK")));

        // Looks through the holder's connection, which sees only what the insert thread has
        // committed. Asking for exactly one row also rules out a retry that wrote it twice.
        const auto stored = [&holder, key] {
            QSqlQuery query(holder);
            query.prepare(QStringLiteral("SELECT count(*) FROM library WHERE insert_time = ?"));
            query.addBindValue(key);
            return query.exec() && query.next() && query.value(0).toInt() == 1;
        };
        QTRY_VERIFY_WITH_TIMEOUT(stored(), 60000);
        holder.close();
    }
    QSqlDatabase::removeDatabase(holderName);
}

// The window sets its observer once it is shown, which on a slow start is while the insert thread
// already waits out the lock for a held setting: it is still told of the wait and of its end.
void TestLibrary::aWaitObserverSetDuringTheWaitIsTold()
{
    const QString path = newPath();
    Database db(path, "observed_");
    db.open();
    WriteLock lock(path);
    QVERIFY(lock.isLocked());
    // The file is locked, so the setting is held in memory and counted until the insert thread can
    // write it.
    db.setConfig(QStringLiteral("held_setting"), QStringLiteral("1"));
    QCOMPARE(db.heldConfigCount(), 1);
    // Well inside the insert thread's busy wait, which began within its idle wait of the hold.
    QTest::qWait(2000);
    // No attempt has timed out yet, so the wait is not reported. The observer is therefore set
    // between the start of the wait and its announcement.
    QVERIFY(!db.isWaitingForLock());
    // Atomic, since the observer may be called on the insert thread while the test reads the
    // counts.
    QAtomicInt told(0);
    QAtomicInt freed(0);
    // One callback serves both ends: true counts the start of the wait and false its end, and each
    // must come exactly once.
    db.setWaitObserver([&told, &freed](bool waiting) { (waiting ? told : freed).ref(); });
    QTRY_COMPARE_WITH_TIMEOUT(told.loadRelaxed(), 1, 60000);
    QVERIFY(db.isWaitingForLock());

    lock.release();
    QTRY_COMPARE_WITH_TIMEOUT(freed.loadRelaxed(), 1, 60000);
    QCOMPARE(db.heldConfigCount(), 0);
    QCOMPARE(db.getConfig(QStringLiteral("held_setting")), QStringLiteral("1"));
    // The observer refers to the two counters, which are destroyed before the database because
    // they were declared after it. It has to be taken away first.
    db.setWaitObserver(nullptr);
}

void TestLibrary::readingRows()
{
    Database db(newPath(), "read_");
    db.open();
    // The same folder is stored with and without a closing slash, to check that the joined paths
    // come out alike.
    const int bare = db.insertLocation(m_dir.path() + "/bare");
    const int slashed = db.insertLocation(m_dir.path() + "/bare/");
    const qint64 a = queueRow(&db, "a", 2, bare, "video/a.mp4");
    const qint64 b = queueRow(&db, "b", 2, slashed, "video/a.mp4");
    // Kind 18 contains the 16 bit of an unfinished file. Its path is built on the storage folder,
    // whatever location the row names.
    const qint64 downloading = queueRow(&db, "c", 18, slashed, "x/c.mp4.part");
    // Unfinished files are stored relative to the storage folder's sibling; the engine refuses "..".
    const qint64 sibling = queueRow(&db, "s", 18, slashed, "../.hidden/downloading/s.mp4");
    // No location has the id 999, so there is no folder to build the path from.
    const qint64 orphan = queueRow(&db, "d", 2, 999, "video/d.mp4");
    const qint64 deleted = queueRow(&db, "e", 2, slashed, "video/e.mp4", QString(), FILE_STATE_DELETED);
    db.flushInsertQueue();

    const LibraryItemPtr itemA = db.getLibraryItemByInsertTime(a);
    const LibraryItemPtr itemB = db.getLibraryItemByInsertTime(b);
    QVERIFY(itemA && itemB);
    QCOMPARE(itemA->filePath, m_dir.path() + "/bare/video/a.mp4");
    QCOMPARE(itemB->filePath, itemA->filePath);
    QCOMPARE(itemA->fileId, a);
    QCOMPARE(itemA->title, QStringLiteral("a"));
    QCOMPARE(itemA->quality, 720);
    QCOMPARE(itemA->specQuality, 720);
    QCOMPARE(itemA->showSnapshot, 1);
    QCOMPARE(itemA->filesize, qint64(1000));
    // Only the shape is checked, because the value depends on the clock.
    QVERIFY(QRegularExpression("^\\d{4}/\\d{2}/\\d{2} \\d{2}:\\d{2}$").match(itemA->createTime).hasMatch());
    // The reader keeps the stored form of the address.
    QVERIFY(!itemA->downloadUrl.startsWith("http"));
    QCOMPARE(StoredDownloadUrl::decode(itemA->downloadUrl), QStringLiteral("https://media.example/a"));
    QCOMPARE(db.getLibraryItemByInsertTime(downloading)->filePath, StoragePath::getStoragePath() + "x/c.mp4.part");
    QCOMPARE(db.getLibraryItemByInsertTime(sibling)->filePath,
        QDir::cleanPath(StoragePath::getStoragePath() + "../.hidden/downloading/s.mp4"));
    // The ".." has to be resolved: with a storage folder of /s/dl/ the path becomes
    // /s/.hidden/downloading/s.mp4.
    QVERIFY(!db.getLibraryItemByInsertTime(sibling)->filePath.contains("/../"));
    // A row without a location, a deleted row and an unknown key all give a null pointer, so
    // callers must test for it. getLibraryFilePaths differs: it still returns the path of the
    // deleted row.
    QVERIFY(!db.getLibraryItemByInsertTime(orphan));
    QVERIFY(!db.getLibraryItemByInsertTime(deleted));
    QVERIFY(!db.getLibraryItemByInsertTime(123456));

    // Paths are joined with exactly one separator, whichever way the location was stored.
    QCOMPARE(db.getLibraryFilePaths({ a, b, deleted }),
        (QStringList { m_dir.path() + "/bare/video/a.mp4", m_dir.path() + "/bare/video/a.mp4",
            m_dir.path() + "/bare/video/e.mp4" }));
    QCOMPARE(db.getLibraryFilePaths({}), QStringList());
}

void TestLibrary::updatingRows()
{
    Database db(newPath(), "upd_");
    db.open();
    const qint64 key = queueRow(&db, "plain", 18);
    db.flushInsertQueue();
    // Set by plain SQL, so the column has something to lose. The update below passes no icon and
    // must leave it, while the later one passes a name and replaces it.
    db.exec("UPDATE library SET favicon = 'kept.ico' WHERE insert_time = ?", { key });
    const QString title = QStringLiteral("Live \U0001F3B5 show - it's (HD)! \u2764 end");
    db.updateLibraryItem(key, "04:00", "https://media.example/v", title, 1 << 20, "snap", QString(), 1080, 1, 0, 2, "{}");
    // Both symbols go, one inside the 16-bit range and one outside it, while the apostrophe,
    // brackets and surrounding spaces stay.
    QCOMPARE(columnOf(&db, key, "title"), QStringLiteral("Live  show - it's (HD)!  end"));
    QCOMPARE(columnOf(&db, key, "favicon"), QStringLiteral("kept.ico"));
    QCOMPARE(columnOf(&db, key, "spec_quality"), QStringLiteral("720"));
    QCOMPARE(columnOf(&db, key, "quality"), QStringLiteral("1080"));
    QCOMPARE(columnOf(&db, key, "show_snapshot"), QStringLiteral("0"));
    db.updateLibraryItem(key, "04:00", "https://media.example/v", "t", 1, "snap", "new.ico", 1080, 1, 1, 2, "{}");
    QCOMPARE(columnOf(&db, key, "favicon"), QStringLiteral("new.ico"));

    // Sizes past 2 GiB stay whole.
    db.updateLibraryFilesize(key, 5LL << 30);
    // 5LL << 30 is 5368709120, more than 32 bits hold, so a size cut to an int on the way would
    // not match.
    QCOMPARE(columnOf(&db, key, "filesize"), QString::number(5LL << 30));
    // Called without a quality, so the stored 1080 has to stay.
    db.updateLibraryDownloaded(key, 6LL << 30, 2, "video/t.mp4", "05:00");
    QCOMPARE(db.getLibraryItemByInsertTime(key)->filesize, 6LL << 30);
    QCOMPARE(columnOf(&db, key, "quality"), QStringLiteral("1080"));
    // The finished file's own quality replaces the stored one; the asked one stays.
    db.updateLibraryDownloaded(key, 6LL << 30, 2, "video/t.mp4", "05:00", 128);
    QCOMPARE(columnOf(&db, key, "quality"), QStringLiteral("128"));
    QCOMPARE(columnOf(&db, key, "spec_quality"), QStringLiteral("720"));
}

void TestLibrary::storedTitles_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("stored");
    const QString japanese = QString(100, QChar(0x97F3));  // 300 bytes of UTF-8
    const QString latin = QString(300, QLatin1Char('a'));
    // 80 characters of 3 bytes make 240 bytes, and the cut falls between characters. The ASCII
    // title in the next row is cut at 128 instead, so the two do not share one limit.
    QTest::newRow("300 bytes of Japanese, cut between characters") << japanese << japanese.left(80);
    QTest::newRow("300 ASCII letters, cut as a file name is") << latin << latin.left(128);
    QTest::newRow("accents kept") << QStringLiteral("Caf\u00e9 \u00fcber Stra\u00dfe") << QStringLiteral("Caf\u00e9 \u00fcber Stra\u00dfe");
    // Both symbols are dropped and the spaces before them remain, so the stored title ends in two
    // spaces: nothing is trimmed.
    QTest::newRow("symbols dropped") << QStringLiteral("Song \u2764 \U0001F3B5") << QStringLiteral("Song  ");
}

void TestLibrary::storedTitles()
{
    QFETCH(QString, title);
    QFETCH(QString, stored);
    Database db(newPath(), "titles_");
    db.open();
    const qint64 key = queueRow(&db, "plain", 18);
    db.flushInsertQueue();
    db.updateLibraryItem(key, "04:00", "https://media.example/v", title, 1, "snap", QString(), 720, 0, 0, 2, "{}");
    QCOMPARE(columnOf(&db, key, "title"), stored);
    // What was stored is read back after a restart.
    QCOMPARE(db.getLibraryItemByInsertTime(key)->title, stored);
}

void TestLibrary::removingRows()
{
    Database db(newPath(), "rm_");
    db.open();
    QMap<int, qint64> byKind;
    // The kinds are sets of bits. 16, 17, 18, 50 (32 + 16 + 2) and 112 (64 + 32 + 16) contain 16
    // and are expected to be removed; 1, 2, 4 and 8 do not and keep state 3.
    for (int kind : { 1, 2, 4, 8, 16, 17, 18, 50, 112 })
        byKind.insert(kind, queueRow(&db, QStringLiteral("k%1").arg(kind), kind));
    const qint64 one = queueRow(&db, "one", 1);
    const qint64 two = queueRow(&db, "two", 1);
    db.flushInsertQueue();
    db.removeLibraryByMediaLocation();
    for (auto it = byKind.cbegin(); it != byKind.cend(); ++it)
        QCOMPARE(columnOf(&db, it.value(), "state"), QString::number((it.key() & 16) ? 2 : 3));
    // Both rows are of kind 1, which the call above leaves alone, so their state 2 can only come
    // from here.
    db.removeLibraryItems({ one, two });
    QCOMPARE(columnOf(&db, one, "state"), QStringLiteral("2"));
    QCOMPARE(columnOf(&db, two, "state"), QStringLiteral("2"));
    // An empty list has to be accepted; the case passes if the call returns.
    db.removeLibraryItems({});
}

void TestLibrary::storedAddresses_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("read");
    const QString url = "https://cdn.example/v.mp4?sig=abc";
    // An address stored in the clear is returned as it is, so rows of both forms can stand in one
    // table.
    QTest::newRow("clear") << url << url;
    QTest::newRow("enciphered") << StoredDownloadUrl::encode(url) << url;
    // Its inner text fills whole cipher blocks, so the padding is a block of its own.
    const QString wholeBlocks = "https://cdn.example/abcdefghijk.mp4";
    // The address has 35 bytes, which make 48 characters of Base64 or three blocks of 16. The
    // padding then adds a fourth block, which decoding has to strip completely.
    QTest::newRow("enciphered, whole blocks") << StoredDownloadUrl::encode(wholeBlocks) << wholeBlocks;
    const QString otherScripts = QString::fromUtf8("https://cdn.example/видео/曲.mp3?a=1");
    QTest::newRow("enciphered, other scripts") << StoredDownloadUrl::encode(otherScripts) << otherScripts;
    // Older versions handed the 15-byte key text to the cipher as it is.
    const QByteArray legacy = QAESEncryption(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::ISO)
                                  .encode(url.toUtf8().toBase64(), libraryUrlKey());
    // Base64 is used twice in this form: on the address before the cipher, and on the cipher's
    // bytes so that they can be stored as text.
    QTest::newRow("older key form") << QString::fromLatin1(legacy.toBase64()) << url;
    // The text deciphers well but is not an address, so the answer is empty rather than the text
    // itself.
    QTest::newRow("not an address") << encryptString("ftp-ish", libraryUrlKey()) << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestLibrary::storedAddresses()
{
    QFETCH(QString, stored);
    QFETCH(QString, read);
    QCOMPARE(StoredDownloadUrl::decode(stored), read);
    // A decoder set up once reads address after address, as the library loader uses it.
    StoredDownloadUrl::Decoder decoder;
    QCOMPARE(decoder.decode(stored), read);
    // Another address is read in between and the first one again after it, so a decoder that kept
    // anything from the previous text, even an empty or refused one, would show it.
    QCOMPARE(decoder.decode(StoredDownloadUrl::encode("https://other.example/x")), QStringLiteral("https://other.example/x"));
    QCOMPARE(decoder.decode(stored), read);
}

void TestLibrary::loaderReadsClearAddresses()
{
    const QString path = newPath();
    Database db(path, "load_");
    db.open();
    const qint64 enciphered = queueRow(&db, "new", 1, 1, "music/new.mp3", "https://media.example/new.mp3");
    const qint64 head = db.libraryInsertQueued(QString(), QString(), 0, 0, 0, "listed", 0, "mp3", QString(), 17, 1,
        "music/l.mp3", QString(), "https://media.example/l.mp3", "https://list.example", 0, 3, "{\"playlistTitle\": \"x\"}");
    db.flushInsertQueue();
    // Added last by plain SQL, with a clear address and a small key. It names no state, yet the
    // loader's filter on 1 or 3 finds it by the column's default.
    db.exec("INSERT INTO library(title, downloadUrl, sourceUrl, medialocation, locationId, relativepath, insert_time) "
            "VALUES('old', 'http://old.example/o.mp3', 's', 1, 1, 'music/o.mp3', 5)");

    // Answers are collected on this thread: the loader's may answer before a wait would begin.
    QList<QVector<LibraryItemPtr>> got;
    // Lives on the test's thread, so the answers are queued to that thread and the list is touched
    // by one thread only.
    QObject receiver;
    QThread thread;
    LibraryData loader(path);
    loader.moveToThread(&thread);
    connect(&loader, &LibraryData::sLibraryGet, &receiver,
        [&got](const QVector<LibraryItemPtr>& items) { got << items; });
    thread.start();
    // A failed check must not leave the thread running when it is destroyed.
    const auto stopThread = qScopeGuard([&thread] {
        thread.quit();
        thread.wait();
    });
    // Posted rather than called, so doInit runs on the loader's thread and ahead of the query
    // posted after it.
    QMetaObject::invokeMethod(&loader, &LibraryData::doInit, Qt::QueuedConnection);
    const QString sql = Database::librarySelectSql() + " WHERE (lib.state = 1 OR lib.state = 3) ORDER BY fileId DESC";
    QMetaObject::invokeMethod(&loader, [&loader, sql] { loader.doLibraryGet(sql); }, Qt::QueuedConnection);
    QTRY_COMPARE_WITH_TIMEOUT(got.size(), 1, 30000);
    const QVector<LibraryItemPtr> items = got.first();
    QCOMPARE(items.size(), 3);
    // Sorted by fileId downwards, so the row added last comes first, although its key of 5 is the
    // smallest.
    QCOMPARE(items.at(0)->downloadUrl, QStringLiteral("http://old.example/o.mp3"));
    QCOMPARE(items.at(1)->fileId, head);
    QCOMPARE(items.at(1)->playlistHead, QStringLiteral("{\"playlistTitle\": \"x\"}"));
    QCOMPARE(items.at(1)->filePath, StoragePath::getStoragePath() + "music/l.mp3");
    QCOMPARE(items.at(2)->fileId, enciphered);
    // The loader hands out readable addresses, unlike getLibraryItemByInsertTime, which keeps the
    // stored form.
    QCOMPARE(items.at(2)->downloadUrl, QStringLiteral("https://media.example/new.mp3"));

    // A statement that fails gives an empty list.
    QMetaObject::invokeMethod(&loader, [&loader] { loader.doLibraryGet("SELECT nothing FROM nowhere"); },
        Qt::QueuedConnection);
    // The signal comes even when the statement fails, so whoever waits for an answer gets one.
    QTRY_COMPARE_WITH_TIMEOUT(got.size(), 2, 30000);
    QVERIFY(got.last().isEmpty());
}

void TestLibrary::records()
{
    LibraryItem item;
    QCOMPARE(item.fileId, qint64(-1));
    QCOMPARE(item.state, 3);
    QVERIFY(item.isSuccess());
    QCOMPARE(item.errorText(), QStringLiteral("success"));
    item.setHttpCode(403);
    QCOMPARE(item.errorText(), QStringLiteral("Error Code(403): HTTP ACCESS FORBIDDEN"));
    // 206 is the HTTP answer to a request for part of a file, so it counts as success just as a
    // full answer does.
    item.setHttpCode(206);
    QCOMPARE(item.errorText(), QStringLiteral("success"));

    item.totalSize = 200;
    // 50 of 200 bytes is 25 percent. Once the file size is set to 40, below the 50 already there,
    // the answer stops at 100.
    item.setDownloadedSize(50);
    QCOMPARE(item.getPercent(), 25);
    item.filesize = 40;
    QCOMPARE(item.getPercent(), 100);
    // A percentage set by hand takes the place of the computed one and is capped at 100 as well.
    item.setPercent(130);
    QCOMPARE(item.getPercent(), 100);
    item.setPercent(42);
    QCOMPARE(item.getPercent(), 42);

    // A smaller total than the known one is ignored, so the total stays at 200.
    item.setTotalSize(100);
    QCOMPARE(item.totalSize, qint64(200));

    LibraryItem downloading;
    downloading.mediaLocation = LibraryItem::Video | LibraryItem::Downloading;
    // While data arrives and the total is unknown, two dashes take its place. Without speed the
    // text shows 0B for both parts, and while converting it shows a single size.
    downloading.setSpeed(10);
    QVERIFY(downloading.sizeText().endsWith("/--"));
    downloading.setSpeed(0);
    QCOMPARE(downloading.sizeText(), QStringLiteral("0B/0B"));
    downloading.downloadFlags = LibraryItem::FlagConvertingMusic;
    QCOMPARE(downloading.sizeText(), QStringLiteral("0B"));

    LibraryItem recording;
    recording.mediaLocation = LibraryItem::Video | LibraryItem::M3u8 | LibraryItem::Downloading;
    // A live stream has no total to show, so only the downloaded 3 x 1048576 bytes appear.
    recording.setLiveStream(true);
    recording.setDownloadedSize(3 * 1048576);
    QCOMPARE(recording.sizeText(), QStringLiteral("3.00MB"));

    LibraryItem hls;
    hls.mediaLocation = LibraryItem::Video | LibraryItem::M3u8;
    hls.filesize = 100;
    hls.downloadedSize = 10;
    // Refused, since only 10 of the known 100 bytes are there. The same call is taken once the
    // downloaded size has reached 100, and it then sets the total too.
    hls.setFilesize(300);
    QCOMPARE(hls.filesize, qint64(100));
    hls.downloadedSize = 100;
    hls.setFilesize(300);
    QCOMPARE(hls.filesize, qint64(300));
    QCOMPARE(hls.totalSize, qint64(300));

    LibraryItem list;
    // 112 is 64 + 32 + 16, so one record answers to several kinds at once, and in that combination
    // it counts as a playlist row.
    list.mediaLocation = 112;
    QVERIFY(list.isPlaylistRow() && list.isDownloading() && list.isM3u8() && list.isMpd());
    list.setDownloadFlags(true);
    QVERIFY(list.isPaused());
    // Ending a pause puts the record back to waiting; it does not start the download at once.
    list.setDownloadFlags(false);
    QCOMPARE(list.getDownloadFlags(), int(LibraryItem::FlagWaiting));
}

void TestLibrary::deadFiles()
{
    QTemporaryDir folder;
    QFile present(folder.filePath("music/here.mp3"));
    // The folder has to exist before the file is opened, because QFile creates files but not
    // folders.
    QDir(folder.path()).mkpath("music");
    QVERIFY(present.open(QIODevice::WriteOnly));
    present.close();
    // Sets both paths, because the folder is what remains of filePath without relativePath, and
    // the check needs to know whether that folder is there.
    auto record = [](const QString& location, const QString& relative) {
        LibraryItemPtr item(new LibraryItem);
        item->relativePath = relative;
        item->filePath = location + relative;
        return item;
    };
    const LibraryItemPtr here = record(folder.path() + "/", "music/here.mp3");
    const LibraryItemPtr gone = record(folder.path() + "/", "music/gone.mp3");
    const LibraryItemPtr unplugged = record("/media/not-mounted-drive/", "music/x.mp3");
    QVERIFY(!here->isDeadFile());
    QVERIFY(gone->isDeadFile());
    // The folder itself is missing, as with a drive that is not plugged in, so the absent file is
    // no proof that it was deleted.
    QVERIFY(!unplugged->isDeadFile());
    QCOMPARE(selectDeadFiles({ here, gone, unplugged }), QVector<LibraryItemPtr> { gone });
    // Every file of a list gone at once looks like a bad folder setting: nothing is taken.
    const LibraryItemPtr gone2 = record(folder.path() + "/", "music/gone2.mp3");
    QVERIFY(selectDeadFiles({ gone, gone2 }).isEmpty());
}

// The start-up check of a whole library, each file looked at once: the records whose files are
// there, and the dead ones among the kinds asked for, by the rule of selectDeadFiles. Records are
// "kind place" with place here, gone (its folder there), away (a folder not mounted) or mount (an
// empty folder, as an unplugged drive leaves its mount point); folders are named by place.
void TestLibrary::wholeLibraryFileCheck_data()
{
    // The present and dead columns list record positions as text: "2 4" stands for the third and
    // fifth record.
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QString>("present");
    QTest::addColumn<QString>("dead");
    QTest::addColumn<QStringList>("missingFolders");
    QTest::newRow("there, gone, unplugged") << QStringList { "2 here", "2 gone", "1 away" } << "0"
                                            << "1" << QStringList { "away" };
    // Records 2 and 4 are dead because record 0 proves that their folder works. Records 1 and 3
    // are kept, as their folder is away.
    QTest::newRow("gone in the folder that is there only")
        << QStringList { "1 here", "1 away", "2 gone", "2 away", "4 gone" } << "0"
        << "2 4" << QStringList { "away" };
    // The folder is there but holds none of its records' files: named as well, its records kept.
    QTest::newRow("every file checked gone") << QStringList { "2 gone", "1 gone", "2 away" } << ""
                                             << "" << QStringList { "gone", "away" };
    QTest::newRow("all on the unplugged drive") << QStringList { "2 away", "1 away" } << ""
                                                << "" << QStringList { "away" };
    QTest::newRow("an empty mount point beside a folder that is there")
        << QStringList { "2 here", "2 mount", "1 mount" } << "0"
        << "" << QStringList { "mount" };
    // Kind 8 is not checked for dead files, but its file proves that the folder is there, so the
    // folder is not named as missing. Both checked files are gone at once, so neither is taken.
    QTest::newRow("every file checked gone, another record's file there")
        << QStringList { "2 gone", "1 gone", "8 here" } << "2"
        << "" << QStringList();
    // Only record 0 is checked, since 18 is not the same as 2. A single missing file is taken as
    // dead, while two out of two are spared. The present list still covers every kind, hence
    // record 3.
    QTest::newRow("kinds not asked for are neither dead nor counted")
        << QStringList { "2 gone", "8 gone", "18 gone", "18 here" } << "3"
        << "0" << QStringList();
    // Without a path there is nothing to look for, so the record is neither present nor dead and
    // names no missing folder.
    QTest::newRow("a record without a path") << QStringList { "2 here", "2 none", "1 gone" } << "0"
                                             << "2" << QStringList();
}

void TestLibrary::wholeLibraryFileCheck()
{
    QFETCH(QStringList, records);
    QFETCH(QString, present);
    QFETCH(QString, dead);
    QFETCH(QStringList, missingFolders);
    QTemporaryDir folder;
    QTemporaryDir mountPoint;
    const QString there = folder.path() + "/";
    const QString mount = mountPoint.path() + "/";
    // "here" and "gone" share one folder and differ only in whether the file is created below.
    // Each value ends in a slash, because the relative path is simply appended.
    const QMap<QString, QString> folders { { "here", there }, { "gone", there },
        { "away", "/media/not-mounted-drive/" }, { "mount", mount } };
    QVector<LibraryItemPtr> library;
    for (int i = 0; i < records.size(); ++i) {
        const QStringList parts = records.at(i).split(' ');
        auto item = LibraryItemPtr::create();
        item->fileId = i;
        item->mediaLocation = parts.at(0).toInt();
        item->relativePath = QStringLiteral("video/f%1.mp4").arg(i);
        const QString place = parts.at(1);
        if (place != "none")
            item->filePath = folders.value(place) + item->relativePath;
        if (place == "here") {
            QDir().mkpath(QFileInfo(item->filePath).path());
            QFile file(item->filePath);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        library.append(item);
    }
    // The names of the temporary folders are known only now, so the expected places are turned
    // into real paths here.
    for (QString& place : missingFolders)
        place = folders.value(place);
    // Joins the positions in the order given, so the comparisons below check the order of the
    // records as well as which ones they are.
    const auto indexes = [](const QVector<LibraryItemPtr>& items) {
        QStringList out;
        for (const LibraryItemPtr& item : items)
            out.append(QString::number(item->fileId));
        return out.join(' ');
    };
    const LibraryFileCheck check
        = checkLibraryFiles(library, { LibraryItem::Music, LibraryItem::Video, LibraryItem::Subtitle });
    QCOMPARE(indexes(check.present), present);
    QCOMPARE(indexes(check.dead), dead);
    QCOMPARE(check.missingFolders, missingFolders);
    // The same records as the one-by-one check takes, for the same kinds.
    QVector<LibraryItemPtr> candidates;
    for (const LibraryItemPtr& item : library) {
        // Compares the whole value rather than single bits, so an unfinished video of kind 18 is
        // not a candidate.
        if (item->mediaLocation == LibraryItem::Music || item->mediaLocation == LibraryItem::Video
            || item->mediaLocation == LibraryItem::Subtitle)
            candidates.append(item);
    }
    QCOMPARE(indexes(selectDeadFiles(candidates)), dead);
    // And the same on copies of their paths, as the periodic check takes them off the GUI thread.
    QVector<RecordFile> files;
    for (const LibraryItemPtr& item : candidates)
        files.append({ item->filePath, item->relativePath });
    QVector<LibraryItemPtr> deadCopies;
    // The indexes count within files, which was filled one for one from candidates, so they point
    // at the same record in both.
    for (const int index : selectDeadFileIndexes(files))
        deadCopies.append(candidates.at(index));
    QCOMPARE(indexes(deadCopies), dead);
}

void TestLibrary::playlist()
{
    Database db(newPath(), "pl_");
    db.open();
    Playlist playlist(&db);
    const int location = db.insertLocation(m_dir.path() + "/songs");
    const qint64 older = queueRow(&db, "older", 1, location, "music/older.mp3");
    const qint64 newer = queueRow(&db, "newer", 1, location, "music/newer.mp3");
    // Kind 17 is music with the bit of an unfinished file, so playAll must pass over it.
    const qint64 still = queueRow(&db, "still", 17, location, "music/still.mp3");
    db.flushInsertQueue();

    QSignalSpy show(&playlist, &Playlist::sShowPlayer);
    QSignalSpy added(&playlist, &Playlist::sAddMusic);
    QSignalSpy already(&playlist, &Playlist::sAlreadyInPlaylist);
    QSignalSpy current(&playlist, &Playlist::sCurrentMediaChanged);
    QVERIFY(playlist.addMusic(older, 1));
    QVERIFY(!playlist.addMusic(older, 1));
    // The player is shown on both calls. Only the first adds the song; the second returns false
    // and reports it as already listed.
    QCOMPARE(show.count(), 2);
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.first().at(0).toLongLong(), older);
    QCOMPARE(already.count(), 1);
    QVERIFY(!playlist.addMusic(424242, 1));

    // Playing a song that is already in the list neither adds it nor reports it as a duplicate;
    // only the current song changes.
    playlist.playMusic(older, 1);
    QCOMPARE(added.count(), 1);
    QCOMPARE(already.count(), 1);
    QCOMPARE(current.count(), 1);
    QCOMPARE(current.first().at(2).toString(), m_dir.path() + "/songs/music/older.mp3");

    QSignalSpy refresh(&playlist, &Playlist::sRefreshMusics);
    // Fills the list with the finished music, newest first, and starts with the newest. The older
    // song was listed already and still appears once.
    playlist.playAll(1);
    QCOMPARE(refresh.count(), 1);
    QCOMPARE(current.last().at(0).toLongLong(), newer);
    const auto musics = playlist.getMusics(1);
    QCOMPARE(musics.size(), 2);
    QCOMPARE(musics.at(0)->fileId, newer);
    QCOMPARE(musics.at(0)->path, m_dir.path() + "/songs/music/newer.mp3");
    QCOMPARE(musics.at(1)->fileId, older);
    Q_UNUSED(still)

    // A deleted file leaves the list but can still be looked up by its playlist id.
    db.removeLibraryItem(older);
    QCOMPARE(playlist.getMusics(1).size(), 1);
    // The id comes from the list read before the deletion, since the new one no longer holds that
    // song.
    QVERIFY(playlist.getMusic(musics.at(1)->id));

    playlist.addMusic(newer, 2);
    QSignalSpy removed(&playlist, &Playlist::sRemoveMusic);
    // Takes the song out of both lists with a single signal. List 1 is then empty, because its
    // other song belongs to a deleted file.
    playlist.removeMusic(newer);
    QCOMPARE(removed.count(), 1);
    QVERIFY(playlist.getMusics(1).isEmpty());
    QVERIFY(playlist.getMusics(2).isEmpty());

    // Without finished music playAll changes nothing.
    Database empty(newPath(), "pl2_");
    empty.open();
    Playlist quiet(&empty);
    QSignalSpy anything(&quiet, &Playlist::sShowPlayer);
    quiet.playAll(1);
    QCOMPARE(anything.count(), 0);
    QSignalSpy cleared(&quiet, &Playlist::sClearMusics);
    // Clearing also tells the player to hide, which is the one show signal counted below, with
    // false as its argument.
    quiet.clearMusics(1);
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(anything.count(), 1);
    QCOMPARE(anything.first().at(0).toBool(), false);
}

void TestLibrary::smallTables()
{
    Database db(newPath(), "small_");
    db.open();
    // Settings written during the file's check are held until it ends; these are read in the file.
    db.waitUntilChecked();
    db.setConfig("quoted", "it's \"fine\"");
    QCOMPARE(db.getConfig("quoted"), QStringLiteral("it's \"fine\""));
    db.setConfig("quoted", "again");
    QSqlDatabase connection = db.acquireConnection();
    {
        QSqlQuery query(connection);
        query.exec("SELECT count(*) FROM config WHERE param = 'quoted'");
        query.next();
        // Writing the setting again replaces the first value; a second row for the same name would
        // make this 2.
        QCOMPARE(query.value(0).toInt(), 1);
    }
    db.releaseConnection(connection);
    // An unknown setting reads as a null string, and a counter that has not been set reads as 0.
    QCOMPARE(db.getConfig("never"), QString());
    QCOMPARE(db.getDownloadTipShowNum(), 0);

    db.saveLoginEmail("a@example.com", "pw-a");
    // Keeps the saves apart in time, since the list puts the last saved address first. Saving a,
    // then b, then a again must give a, b.
    QTest::qWait(5);
    db.saveLoginEmail("b@example.com", QString());
    QTest::qWait(5);
    db.saveLoginEmail("a@example.com", "pw-a2");
    QCOMPARE(db.getLoginEmails(), (QStringList { "a@example.com", "b@example.com" }));
    connection = db.acquireConnection();
    {
        QSqlQuery query(connection);
        query.exec("SELECT pwd FROM login_emails ORDER BY id");
        query.next();
        // The first row belongs to a, which keeps its id when saved again, and its password must
        // not be readable in the table. The second is b, whose empty password is stored empty.
        QVERIFY(!query.value(0).toString().contains("pw-a"));
        query.next();
        QCOMPARE(query.value(0).toString(), QString());
    }
    db.releaseConnection(connection);
    db.removeLoginEmail("a@example.com");
    QCOMPARE(db.getLoginEmails(), QStringList { "b@example.com" });

    db.addDownloadedSubtitle(7, "/s/a.vtt");
    db.addDownloadedSubtitle(7, "/s/b.vtt");
    db.addDownloadedSubtitle(8, "/s/c.vtt");
    // Replaces the path in every row of record 7, so its two rows now read the same. Record 8 is
    // left as it was.
    db.updateDownloadedSubtitle(7, "/s/new.srt");
    QCOMPARE(db.getDownloadedSubtitles(7), (QStringList { "/s/new.srt", "/s/new.srt" }));
    db.removeDownloadedSubtitles(7);
    QVERIFY(db.getDownloadedSubtitles(7).isEmpty());
    QCOMPARE(db.getDownloadedSubtitles(8), QStringList { "/s/c.vtt" });

    // Adds the folder on the first call and returns the same id on the next. Names are compared
    // with case, so "Songs" and "songs" get different ids. getLocationId only looks up, and gives
    // -1 for an unknown folder.
    const int first = db.useLocation("/media/Songs/");
    QCOMPARE(db.useLocation("/media/Songs/"), first);
    QVERIFY(db.useLocation("/media/songs/") != first);
    QCOMPARE(db.getLocationId("/media/nothing/"), -1);
}

// The class with Q_OBJECT is defined in a .cpp, so its generated moc code has to be included here,
// after the definition it refers to.
HARLUNE_TEST_GUILESS_MAIN(TestLibrary)
#include "tst_dl_library.moc"
