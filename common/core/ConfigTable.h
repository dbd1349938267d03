#pragma once

#include <QString>

class QSqlDatabase;
class QSqlError;

// The `config` table every database of the suite keeps (columns id, param and value, both texts
// NOT NULL): one value per key, read and written with bound values. The typed settings classes of
// both programs and of the accounts library sit on it; callers hold whatever lock their
// connection needs.
namespace ConfigTable {

// The value of the key's first row; empty when there is none or the read fails.
QString value(const QSqlDatabase& db, const QString& key);
// The same, but false when the file could not be read: a key without a row reads as empty.
bool read(const QSqlDatabase& db, const QString& key, QString* value, QSqlError* error = nullptr);
bool contains(const QSqlDatabase& db, const QString& key);
// Updates the key's rows, or adds one; a null text is stored as empty. False when the write
// fails (logged without the value, which may be a secret), with why in `error` when given.
bool setValue(const QSqlDatabase& db, const QString& key, const QString& value, QSqlError* error = nullptr);

// Switches are stored as "1" and "0"; only exactly "1" reads as on.
QString switchText(bool on);
bool isOn(const QString& stored);

} // namespace ConfigTable
