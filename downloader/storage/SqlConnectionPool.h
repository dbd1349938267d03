#pragma once

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>

class QThread;

// Connections to one SQLite file, named "<prefix>Connection_1", "<prefix>Connection_2", ... in the
// order they are opened. Qt allows a connection only on the thread that opened it, so each thread
// has its own free list: a connection released on a thread is handed out again on that thread only,
// first released first, and only that thread opens or closes it. A free connection stays open on
// the main thread and on threads that run an event loop, which can be asked to close theirs;
// elsewhere it is closed as it is released. A thread's connections go when the thread finishes.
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
    // read-only (its folder was) is open. Closes the calling thread's free connections and asks
    // every other thread to close its own, and from now on each one is closed as it is released; a
    // thread opens its closed ones afresh as it acquires them.
    void retire();
    // True, and back to keeping connections open, once no connection is open any more; false
    // while one is in use or a thread has yet to close its free ones.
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
        // Free connections left open, and an object of the thread's own that a request to close
        // them is sent to.
        int openFree = 0;
        QObject* context = nullptr;
    };
    // Lets a request sent to a thread find the pool, or that it has gone.
    struct Link
    {
        QMutex mutex;
        SqlConnectionPool* pool = nullptr;
    };

    void forgetThread(QThread* thread);
    // On the calling thread: closes its free connections. Under m_mutex.
    void closeFree(ThreadConnections& connections);
    void closeFreeOfThisThread();
    static bool keepsFreeOpen();

    const QString m_filePath;
    const QString m_namePrefix;
    mutable QMutex m_mutex;
    QHash<QThread*, ThreadConnections> m_threads;
    int m_counter = 0;
    int m_inUse = 0;
    int m_openFree = 0;
    bool m_retiring = false;
    std::shared_ptr<Link> m_link;
    // Context of the thread-finished connections.
    QObject m_context;
};
