#pragma once

#include <QSqlDatabase>
#include <QString>

// A connection of its own to a file other than the one a database works on (a damaged file being
// read, the copy being written), closed and removed with the object.
class SqlFileConnection final
{
    Q_DISABLE_COPY(SqlFileConnection)

public:
    // The connection's name starts with the prefix; the object's address keeps it unique.
    SqlFileConnection(const QString& path, const QString& namePrefix);
    ~SqlFileConnection();
    QSqlDatabase& db() { return m_db; }

private:
    const QString m_name;
    QSqlDatabase m_db;
};
