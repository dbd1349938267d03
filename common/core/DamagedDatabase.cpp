/*
 * Finds out whether a SQLite file is damaged and rescues what can be read from it. check() turns
 * the result of the quick check, or the error that stopped it, into a State; copyReadableRows()
 * rebuilds the tables in a second file and fills them from both ends of each table. keepAside()
 * joins the two: it copies first, then moves the damaged file away, and puts the copy in its place
 * only when that holds rows and passes the check itself.
 */
#include "common/core/DamagedDatabase.h"

#include "common/core/PrivateFiles.h"
#include "common/core/SqlFileConnection.h"
#include "common/core/SqliteResult.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <limits>

namespace {

// Makes a table name usable as an SQL identifier, since names cannot be bound: a"b becomes "a""b".
QString quotedName(QString name)
{
    return QLatin1Char('"') + name.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

} // namespace

namespace DamagedDatabase {

State check(const QString& path, int busyMs)
{
    // A missing file has size 0 too, so neither it nor an empty file is opened or called damaged.
    if (QFileInfo(path).size() <= 0)
        return State::Sound;
    SqlFileConnection file(path, QStringLiteral("damage_check_"));
    if (!file.db().isOpen())
        return State::Sound;
    // SQLite switches the waiting off for 0 or less, so the wait is at least 1 ms.
    QSqlQuery(file.db()).exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(qMax(1, busyMs)));
    QSqlError failure;
    const State state = check(file.db(), &failure);
    if (failure.isValid() && state != State::Locked)
        qWarning().noquote() << "the check of" << QFileInfo(path).fileName() << "failed:" << failure.text();
    return state;
}

State check(QSqlDatabase& db, QSqlError* failure)
{
    if (!db.isOpen())
        return State::Sound;
    QSqlQuery query(db);
    // The argument 1 stops the check at the first problem. A single row "ok" means sound; a row
    // with other text describes the damage.
    if (query.exec(QStringLiteral("PRAGMA quick_check(1)")) && query.next())
        return query.value(0).toString() == QLatin1String("ok") ? State::Sound : State::Damaged;
    const QSqlError error = query.lastError();
    if (failure)
        *failure = error;
    if (SqliteResult::isLockError(error))
        return State::Locked;
    // Just these two result codes count as damage. Another error, such as a failed read, gives
    // Sound, and the caller can tell by `failure` that the check did not run.
    const int code = SqliteResult::primaryCode(error);
    return code == SqliteResult::Corrupt || code == SqliteResult::NotADatabase ? State::Damaged
                                                                               : State::Sound;
}

bool readsWhole(const QString& path)
{
    SqlFileConnection file(path, QStringLiteral("damage_check_"));
    QSqlError failure;
    // Sound alone is not enough here, because check() also returns it when the check could not
    // run; the empty `failure` rules that out.
    return file.db().isOpen() && check(file.db(), &failure) == State::Sound && !failure.isValid();
}

qint64 copyReadableRows(const QString& damagedPath, const QString& copyPath)
{
    SqlFileConnection damaged(damagedPath, QStringLiteral("damage_read_"));
    if (!damaged.db().isOpen())
        return 0;
    return copyReadableRows(damaged.db(), copyPath);
}

qint64 copyReadableRows(QSqlDatabase& damaged, const QString& copyPath, const CopyOptions& options)
{
    SqlFileConnection copy(copyPath, QStringLiteral("damage_copy_"));
    if (!copy.db().isOpen())
        return -1;
    QSqlQuery target(copy.db());
    // Has to come before the first CREATE TABLE: the page size is fixed once the database has
    // content.
    if (options.pageSize > 0)
        target.exec(QStringLiteral("PRAGMA page_size = %1").arg(options.pageSize));
    QStringList tables;
    QStringList others;
    {
        QSqlQuery schema(damaged);
        // Entries without SQL are the indexes SQLite makes by itself for constraints, and names
        // starting with sqlite_ are its internal tables; neither can be created by a statement of
        // ours.
        if (!schema.exec(
                QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL AND name "
                               "NOT LIKE 'sqlite_%'")))
            return 0;
        while (schema.next()) {
            const QString sql = schema.value(2).toString();
            if (schema.value(0).toString() != QLatin1String("table")) {
                // Held back until the rows are in, so that no trigger fires on the copied rows.
                if (options.withIndexes)
                    others.append(sql);
            } else if (target.exec(sql)) {
                tables.append(schema.value(1).toString());
            }
        }
    }
    qint64 rows = 0;
    copy.db().transaction();
    for (const QString& table : qAsConst(tables)) {
        QSqlQuery insert(copy.db());
        bool prepared = false;
        // The lowest value makes the backward pass cover practically the whole table when the
        // forward pass gets no row at all.
        qint64 last = std::numeric_limits<qint64>::min();
        // Suppose rows 1 to 1000 with damage after row 499: the forward pass copies 1 to 499 and
        // leaves `last` at 499, then the backward pass copies from 1000 down until it meets the
        // damage. Its condition rowid > 499 keeps it from copying a row twice.
        for (const bool forward : { true, false }) {
            QSqlQuery read(damaged);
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
                        // Column 0 is the rowid, which only steers the two passes and is not
                        // inserted. A table of three columns therefore reads as four and gets
                        // "?,?,?".
                        for (int i = 1; i < columns; ++i)
                            marks.append(QStringLiteral("?"));
                        prepared = insert.prepare(QStringLiteral("INSERT INTO %1 VALUES(%2)")
                                                      .arg(quotedName(table), marks.join(QLatin1Char(','))));
                        if (!prepared && options.everyRowOrNone)
                            return -1;
                        if (!prepared)
                            break;
                    }
                    for (int i = 1; i < columns; ++i)
                        insert.addBindValue(read.value(i));
                    if (insert.exec())
                        ++rows;
                    else if (options.everyRowOrNone)
                        return -1;
                    // Moves on past a refused row as well, so the backward pass does not try it
                    // again.
                    if (forward)
                        last = read.value(0).toLongLong();
                }
            }
            // No error means the forward pass reached the end of the table, and there is nothing
            // left to fetch from the other side.
            if (forward && !read.lastError().isValid())
                break;
        }
    }
    if (!copy.db().commit())
        return -1;
    for (const QString& sql : qAsConst(others))
        target.exec(sql);
    return rows;
}

QString keptName(const QString& path)
{
    const QString base = path + QStringLiteral(".damaged-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString name = base;
    // Counts up from "-2" when two files are put aside within one second. A link whose target is
    // gone does not count as existing, hence the separate test.
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = base + QLatin1Char('-') + QString::number(n);
    return name;
}

FileCheck keepAside(const QString& path, QString* kept)
{
    const QString name = QFileInfo(path).fileName();
    const QString keptPath = keptName(path);
    // Lies in the same folder as the database, so it can take its place by a plain rename. One
    // left by an interrupted run is removed first.
    const QString copyPath = path + QStringLiteral(".mending");
    QFile::remove(copyPath);
    PrivateFiles::ensureFile(copyPath);
    const qint64 rows = copyReadableRows(path, copyPath);
    // Up to here the damaged file has only been read, so giving up leaves it where it was and
    // `kept` untouched.
    if (!QFile::rename(path, keptPath)) {
        QFile::remove(copyPath);
        qWarning().noquote() << name << "is damaged and cannot be kept aside; it stays in use";
        return FileCheck::Sound;
    }
    // A journal left by an end in the middle of a write belongs to the damaged file.
    QFile::rename(path + QStringLiteral("-journal"), keptPath + QStringLiteral("-journal"));
    *kept = keptPath;
    // A row count of 0 or -1, a copy that fails its own check and a failed rename all end in
    // StartedEmpty, with no file at `path`.
    if (rows > 0 && check(copyPath, 1000) == State::Sound && QFile::rename(copyPath, path)) {
        qWarning().noquote() << name << "was damaged; kept as" << keptPath << "and the" << rows
                             << "rows that could be read carried into a new one";
        return FileCheck::Mended;
    }
    QFile::remove(copyPath);
    qWarning().noquote() << name << "could not be read; kept as" << keptPath << "and a new one started";
    return FileCheck::StartedEmpty;
}

} // namespace DamagedDatabase
