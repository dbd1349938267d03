#pragma once

#include "downloader/storage/SqlConnectionPool.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

// Another program's write transaction on a library file, from a connection of its own, until
// release() or the object goes.
class LibraryLock final
{
    Q_DISABLE_COPY(LibraryLock)

public:
    LibraryLock() = default;
    ~LibraryLock() { release(); }

    // False when the file did not give the lock.
    bool take(const QString& path)
    {
        release();
        m_db = SqlConnectionPool::openConnection(path, m_name);
        return QSqlQuery(m_db).exec(QStringLiteral("BEGIN IMMEDIATE"));
    }
    void release()
    {
        if (!m_db.isValid())
            return;
        QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }

private:
    const QString m_name = QStringLiteral("holder");
    QSqlDatabase m_db;
};
