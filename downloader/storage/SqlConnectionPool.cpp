#include "downloader/storage/SqlConnectionPool.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

namespace {

void closeAndRemove(const QStringList& names)
{
    for (const QString& name : names) {
        {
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
{
}

SqlConnectionPool::~SqlConnectionPool()
{
    QStringList names;
    {
        QMutexLocker locker(&m_mutex);
        for (ThreadConnections& connections : m_threads) {
            connections.free.clear();
            names += connections.names;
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
            QObject::connect(thread, &QThread::finished, &m_context,
                [this, thread] { forgetThread(thread); }, Qt::DirectConnection);
        }
        ++m_inUse;
        if (!it->free.isEmpty()) {
            QSqlDatabase db = it->free.takeFirst();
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
    if (it == m_threads.end() || !it->names.contains(db.connectionName()))
        return;
    --m_inUse;
    QSqlDatabase kept = db;
    if (m_retiring)
        kept.close();
    it->free.append(kept);
}

void SqlConnectionPool::retire()
{
    QMutexLocker locker(&m_mutex);
    m_retiring = true;
    for (ThreadConnections& connections : m_threads) {
        for (QSqlDatabase& db : connections.free)
            db.close();
    }
}

bool SqlConnectionPool::finishRetire()
{
    QMutexLocker locker(&m_mutex);
    if (m_inUse > 0)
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
        m_threads.erase(it);
    }
    closeAndRemove(names);
}
