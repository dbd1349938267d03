/*
 * Reads and writes single settings as key and text rows, with an SQL statement per call on the
 * caller's connection. value() is read() with its verdict ignored, and setValue() asks contains()
 * first to choose between updating and inserting.
 */
#include "common/core/ConfigTable.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace ConfigTable {

// Works without looking at the result because read() empties the text when it fails.
QString value(const QSqlDatabase& db, const QString& key)
{
    QString stored;
    read(db, key, &stored);
    return stored;
}

// With several rows for one key the lowest id wins. False means the query itself failed; a key
// without a row is a success with a null text.
bool read(const QSqlDatabase& db, const QString& key, QString* value, QSqlError* error)
{
    QSqlQuery query(db);
    // A lock fails the preparing already, while the connection has not read the tables' layout.
    const bool prepared
        = query.prepare(QStringLiteral("SELECT value FROM config WHERE param = ? ORDER BY id LIMIT 1"));
    if (prepared)
        query.addBindValue(key);
    if (!prepared || !query.exec()) {
        if (error)
            *error = query.lastError();
        value->clear();
        return false;
    }
    *value = query.next() ? query.value(0).toString() : QString();
    return true;
}

bool contains(const QSqlDatabase& db, const QString& key)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT 1 FROM config WHERE param = ? LIMIT 1"));
    query.addBindValue(key);
    return query.exec() && query.next();
}

bool setValue(const QSqlDatabase& db, const QString& key, const QString& text, QSqlError* error)
{
    // A null text would be bound as NULL, which the column refuses.
    const QString stored = text.isNull() ? QStringLiteral("") : text;
    const bool exists = contains(db, key);
    QSqlQuery query(db);
    if (exists) {
        // Has no LIMIT, so duplicate rows of a key all get the new value and it no longer matters
        // which of them is read.
        query.prepare(QStringLiteral("UPDATE config SET value = ? WHERE param = ?"));
        query.addBindValue(stored);
        query.addBindValue(key);
    } else {
        query.prepare(QStringLiteral("INSERT INTO config(param, value) VALUES(?, ?)"));
        query.addBindValue(key);
        query.addBindValue(stored);
    }
    if (query.exec())
        return true;
    if (error)
        *error = query.lastError();
    qWarning().noquote() << "[config] writing" << key << "failed:" << query.lastError().text();
    return false;
}

QString switchText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

bool isOn(const QString& stored)
{
    return stored == QLatin1String("1");
}

} // namespace ConfigTable
