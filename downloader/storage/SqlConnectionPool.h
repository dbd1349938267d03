#pragma once

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class QThread;

// Connections to one SQLite file, named "<prefix>Connection_1", "<prefix>Connection_2", ... in the
// order they are opened. Qt allows a connection only on the thread that opened it, so each thread
// has its own free list: a connection released on a thread is handed out again on that thread only,
// first released first. A thread's connections are closed when the thread finishes.
class SqlConnectionPool final
{
    Q_DISABLE_COPY(SqlConnectionPool)

public:
    // How long a statement waits for another connection's write lock.
    static constexpr int kBusyTimeoutMs = 10000;

    SqlConnectionPool(const QString& filePath, const QString& namePrefix);
    ~SqlConnectionPool();

    // An open connection, or an invalid one when the file cannot be opened (logged).
    QSqlDatabase acquire();
    void release(const QSqlDatabase& db);

    // How many connections were opened so far.
    int connectionCount() const;

    // SQLite keeps every connection of a process to a file read-only while one it opened
    // read-only (its folder was) is open. Closes every connection not in use now, from the calling
    // thread (an idle one is used by nobody), and from now on each one as it is released; a thread
    // opens its closed ones afresh as it acquires them.
    void retire();
    // True, and back to keeping connections open, once no connection is open any more; false
    // while one is in use.
    bool finishRetire();

    // Opens a connection under the name with the settings every connection of the file uses.
    static QSqlDatabase openConnection(const QString& filePath, const QString& name);
    // Closes and opens the connection again with the same settings: SQLite keeps a connection it
    // opened read-only so after its folder can be written again.
    static void reopen(QSqlDatabase& db);

private:
    static void configure(QSqlDatabase& db);

    struct ThreadConnections
    {
        QList<QSqlDatabase> free;
        QStringList names;
    };

    void forgetThread(QThread* thread);

    const QString m_filePath;
    const QString m_namePrefix;
    mutable QMutex m_mutex;
    QHash<QThread*, ThreadConnections> m_threads;
    int m_counter = 0;
    int m_inUse = 0;
    bool m_retiring = false;
    // Context of the thread-finished connections.
    QObject m_context;
};
