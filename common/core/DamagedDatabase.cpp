#include "common/core/DamagedDatabase.h"

#include "common/core/SqlFileConnection.h"
#include "common/core/SqliteResult.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <limits>

namespace {

QString quotedName(QString name)
{
    return QLatin1Char('"') + name.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

} // namespace

namespace DamagedDatabase {

State check(const QString& path, int busyMs)
{
    if (QFileInfo(path).size() <= 0)
        return State::Sound;
    SqlFileConnection file(path, QStringLiteral("damage_check_"));
    if (!file.db().isOpen())
        return State::Sound;
    QSqlQuery query(file.db());
    query.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(qMax(1, busyMs)));
    if (query.exec(QStringLiteral("PRAGMA quick_check(1)")) && query.next())
        return query.value(0).toString() == QLatin1String("ok") ? State::Sound : State::Damaged;
    const QSqlError error = query.lastError();
    if (SqliteResult::isLockError(error))
        return State::Locked;
    qWarning().noquote() << "the check of" << QFileInfo(path).fileName() << "failed:" << error.text();
    const int code = SqliteResult::primaryCode(error);
    return code == SqliteResult::Corrupt || code == SqliteResult::NotADatabase ? State::Damaged
                                                                               : State::Sound;
}

qint64 copyReadableRows(const QString& damagedPath, const QString& copyPath)
{
    SqlFileConnection damaged(damagedPath, QStringLiteral("damage_read_"));
    SqlFileConnection copy(copyPath, QStringLiteral("damage_copy_"));
    if (!damaged.db().isOpen() || !copy.db().isOpen())
        return 0;
    QStringList tables;
    {
        QSqlQuery schema(damaged.db());
        if (!schema.exec(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND sql IS "
                                        "NOT NULL AND name NOT LIKE 'sqlite_%'")))
            return 0;
        QSqlQuery target(copy.db());
        while (schema.next()) {
            if (target.exec(schema.value(1).toString()))
                tables.append(schema.value(0).toString());
        }
    }
    qint64 rows = 0;
    copy.db().transaction();
    for (const QString& table : qAsConst(tables)) {
        QSqlQuery insert(copy.db());
        bool prepared = false;
        qint64 last = std::numeric_limits<qint64>::min();
        for (const bool forward : { true, false }) {
            QSqlQuery read(damaged.db());
            read.setForwardOnly(true);
            read.prepare(forward
                    ? QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(quotedName(table))
                    : QStringLiteral("SELECT rowid, * FROM %1 WHERE rowid > ? ORDER BY rowid DESC")
                          .arg(quotedName(table)));
            if (!forward)
                read.addBindValue(last);
            if (read.exec()) {
                while (read.next()) {
                    const int columns = read.record().count();
                    if (!prepared) {
                        QStringList marks;
                        for (int i = 1; i < columns; ++i)
                            marks.append(QStringLiteral("?"));
                        prepared = insert.prepare(QStringLiteral("INSERT INTO %1 VALUES(%2)")
                                                      .arg(quotedName(table), marks.join(QLatin1Char(','))));
                        if (!prepared)
                            break;
                    }
                    for (int i = 1; i < columns; ++i)
                        insert.addBindValue(read.value(i));
                    if (insert.exec())
                        ++rows;
                    if (forward)
                        last = read.value(0).toLongLong();
                }
            }
            if (forward && !read.lastError().isValid())
                break;
        }
    }
    if (!copy.db().commit())
        return 0;
    return rows;
}

QString keptName(const QString& path)
{
    const QString base = path + QStringLiteral(".damaged-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString name = base;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = base + QLatin1Char('-') + QString::number(n);
    return name;
}

} // namespace DamagedDatabase
