/*
 * Hands out SQLite connections per thread and counts those in use and those left open while free.
 * acquire takes a free connection of the calling thread or opens a new one, and release, called on
 * the same thread, puts it back. retire starts the closing of connections, and finishRetire tells
 * when it is complete. m_mutex guards the lists and counters; Link's mutex guards the pool pointer
 * that queued requests use, and is taken first where both are held.
 */
#include "downloader/storage/SqlConnectionPool.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

namespace {

void closeAndRemove(const QStringList& names)
{
    for (const QString& name : names) {
        {
            // The inner block ends this handle's life before removeDatabase, which expects no
            // QSqlDatabase of that name to be left. Passing false looks the connection up without
            // opening it.
            QSqlDatabase db = QSqlDatabase::database(name, false);
            if (db.isOpen())
                db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
}

} // namespace

SqlConnectionPool::SqlConnectionPool(const QString& filePath, const QString& namePrefix)
    : m_filePath(filePath)
    , m_namePrefix(namePrefix)
    , m_link(std::make_shared<Link>())
{
    m_link->pool = this;
}

SqlConnectionPool::~SqlConnectionPool()
{
    {
        // Taking the link's mutex waits for a close request that is running on another thread, and
        // the null pointer makes later ones do nothing.
        QMutexLocker linkLocker(&m_link->mutex);
        m_link->pool = nullptr;
    }
    QStringList names;
    {
        QMutexLocker locker(&m_mutex);
        for (ThreadConnections& connections : m_threads) {
            connections.free.clear();
            names += connections.names;
            // An object of another thread may be receiving an event right now, so its deletion is
            // left to that thread's event loop.
            if (connections.context && connections.context->thread() == QThread::currentThread())
                delete connections.context;
            else if (connections.context)
                connections.context->deleteLater();
        }
        m_threads.clear();
    }
    closeAndRemove(names);
}

QSqlDatabase SqlConnectionPool::openConnection(const QString& filePath, const QString& name)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(filePath);
    if (db.open())
        configure(db);
    return db;
}

void SqlConnectionPool::reopen(QSqlDatabase& db)
{
    db.close();
    if (db.open())
        configure(db);
}

void SqlConnectionPool::configure(QSqlDatabase& db)
{
    QSqlQuery pragma(db);
    // Writers of other connections wait for each other instead of failing at once.
    pragma.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(kBusyTimeoutMs));
    pragma.exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    // The file keeps its write-ahead log, but each connection starts at FULL, which flushes the log
    // to disk at every commit; NORMAL flushes at checkpoints and still survives a killed process.
    if (pragma.exec(QStringLiteral("PRAGMA journal_mode")) && pragma.next()
        && pragma.value(0).toString() == QLatin1String("wal"))
        pragma.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
}

QSqlDatabase SqlConnectionPool::acquire()
{
    QThread* const thread = QThread::currentThread();
    QString name;
    {
        QMutexLocker locker(&m_mutex);
        auto it = m_threads.find(thread);
        if (it == m_threads.end()) {
            it = m_threads.insert(thread, ThreadConnections());
            // DirectConnection runs the handler on the finishing thread, which is the one allowed
            // to close its connections. Connected only when the entry is created, so once per
            // entry.
            QObject::connect(thread, &QThread::finished, &m_context,
                [this, thread] { forgetThread(thread); }, Qt::DirectConnection);
        }
        // Counted before the connection is opened, so one that failed to open must be released as
        // well, or finishRetire keeps returning false.
        ++m_inUse;
        // Asked to close them and not yet come to it.
        if (m_retiring)
            closeFree(*it);
        if (!it->free.isEmpty()) {
            QSqlDatabase db = it->free.takeFirst();
            if (db.isOpen()) {
                --it->openFree;
                --m_openFree;
            }
            // Opening may take a while and concerns only this thread's connection, so other
            // threads need not wait for it.
            locker.unlock();
            if (!db.isOpen())
                reopen(db);
            return db;
        }
        ++m_counter;
        name = m_namePrefix + QStringLiteral("Connection_") + QString::number(m_counter);
        it->names.append(name);
    }
    QSqlDatabase db = openConnection(m_filePath, name);
    if (!db.isOpen())
        qWarning() << "Error: connection with database failed" << db.lastError().text();
    return db;
}

void SqlConnectionPool::release(const QSqlDatabase& db)
{
    QMutexLocker locker(&m_mutex);
    auto it = m_threads.find(QThread::currentThread());
    // A connection released on a thread that did not acquire it is ignored, and the counters stay
    // as they are.
    if (it == m_threads.end() || !it->names.contains(db.connectionName()))
        return;
    --m_inUse;
    QSqlDatabase kept = db;
    if (m_retiring || !keepsFreeOpen()) {
        kept.close();
    } else if (kept.isOpen()) {
        // The context is created on this thread and so belongs to it, which makes queued calls run
        // here. An openFree above 0 therefore implies a context, and retire relies on that.
        ++it->openFree;
        ++m_openFree;
        if (!it->context)
            it->context = new QObject;
    }
    it->free.append(kept);
}

bool SqlConnectionPool::keepsFreeOpen()
{
    QThread* const thread = QThread::currentThread();
    const QCoreApplication* app = QCoreApplication::instance();
    // Only a running event loop delivers the queued request to close; the main thread counts even
    // before its loop has started.
    return (app && thread == app->thread()) || thread->loopLevel() > 0;
}

void SqlConnectionPool::closeFree(ThreadConnections& connections)
{
    for (QSqlDatabase& db : connections.free)
        db.close();
    // With three free connections of which two were open, a pool total of 5 drops to 3.
    m_openFree -= connections.openFree;
    connections.openFree = 0;
}

void SqlConnectionPool::closeFreeOfThisThread()
{
    QMutexLocker locker(&m_mutex);
    const auto it = m_threads.find(QThread::currentThread());
    if (it != m_threads.end())
        closeFree(*it);
}

void SqlConnectionPool::retire()
{
    QMutexLocker locker(&m_mutex);
    m_retiring = true;
    for (auto it = m_threads.begin(); it != m_threads.end(); ++it) {
        if (it.key() == QThread::currentThread()) {
            // Called directly because m_mutex is already held and is not recursive;
            // closeFreeOfThisThread would lock it again and hang.
            closeFree(it.value());
        } else if (it->openFree > 0) {
            // Only the thread that opened a connection may close it: it is asked to.
            const std::weak_ptr<Link> link = m_link;
            QMetaObject::invokeMethod(
                it->context,
                [link] {
                    const std::shared_ptr<Link> alive = link.lock();
                    if (!alive)
                        return;
                    QMutexLocker linkLocker(&alive->mutex);
                    if (alive->pool)
                        alive->pool->closeFreeOfThisThread();
                },
                Qt::QueuedConnection);
        }
    }
}

bool SqlConnectionPool::finishRetire()
{
    QMutexLocker locker(&m_mutex);
    if (m_inUse > 0 || m_openFree > 0)
        return false;
    m_retiring = false;
    return true;
}

int SqlConnectionPool::connectionCount() const
{
    QMutexLocker locker(&m_mutex);
    return m_counter;
}

void SqlConnectionPool::forgetThread(QThread* thread)
{
    QStringList names;
    {
        QMutexLocker locker(&m_mutex);
        auto it = m_threads.find(thread);
        if (it == m_threads.end())
            return;
        names = it->names;
        m_openFree -= it->openFree;
        delete it->context;
        m_threads.erase(it);
    }
    // Comes after the entry is erased, as the handles in its free list must be gone before the
    // names are removed.
    closeAndRemove(names);
}
