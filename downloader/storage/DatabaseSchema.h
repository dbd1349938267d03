#pragma once

#include <QSqlDatabase>
#include <QString>

// The tables of the downloader's database and the steps that bring an older file to the current
// version. Every function runs on the connection it is given. A new file is made in one
// transaction and each migration step runs in its own, so a failure leaves the file at the last
// complete version, usable and ready to be migrated again at the next start.
namespace DatabaseSchema {

bool tableExists(QSqlDatabase& db, const QString& table);
bool columnExists(QSqlDatabase& db, const QString& table, const QString& column);
void enableWriteAheadLog(QSqlDatabase& db);

// The first value stored for the param; empty when there is none.
QString config(QSqlDatabase& db, const QString& param);
// Updates every row of the param, or inserts one; false when a statement failed.
bool setConfig(QSqlDatabase& db, const QString& param, const QString& value);

// Creates every table with the first rows of a new file; the id of its default location.
bool createNewFile(QSqlDatabase& db, const QString& defaultLocation, int* locationId);
// Runs every step above the version; the version the file has afterwards.
int migrate(QSqlDatabase& db, int version);
// The indexes the program's look-ups need, made where missing. They change nothing a reader of
// the tables sees, so they are no step of the version.
void ensureIndexes(QSqlDatabase& db);
// The row of the default folder, stored as the current location: an existing row of that folder,
// else row 1 when free, else a new row. Returns its id (0 when nothing could be stored).
int insertDefaultLocation(QSqlDatabase& db, const QString& path);

} // namespace DatabaseSchema
