/*
 * Opens a named SQLite connection and unregisters it on destruction.
 */
#include "SqlFileConnection.h"

SqlFileConnection::SqlFileConnection(const QString& path, const QString& namePrefix)
    : m_name(namePrefix + QString::number(reinterpret_cast<quintptr>(this)))
{
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    m_db.setDatabaseName(path);
    m_db.open();
}

SqlFileConnection::~SqlFileConnection()
{
    m_db.close();
    // The member's handle must go before removeDatabase, which expects none in use.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}
