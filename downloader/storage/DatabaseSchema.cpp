/*
 * Builds a new SQLite database for the downloader or raises an older one to the current version. A
 * new file gets its base tables, then the later library columns through ALTER TABLE, then its
 * first rows. An older file runs through the migration steps in ascending order, and each step
 * stores its number as dbversion in the same transaction as its changes, so number and tables move
 * together. Both paths use the SQL constants below, so a schema change needs a new step and a
 * matching entry in createNewFile. Settings go to the config table through ConfigTable.
 */
#include "downloader/storage/DatabaseSchema.h"

#include "common/core/ConfigTable.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <functional>

namespace {

// param has no UNIQUE constraint, so the table itself does not stop a second row for the same
// setting.
const QString kCreateConfig = QStringLiteral(
    "CREATE TABLE config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, param  TEXT NOT NULL, value  TEXT "
    "NOT NULL)");
const QString kCreateLocation = QStringLiteral(
    "CREATE TABLE location ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, path  TEXT NOT NULL)");
// Holds the base columns; the rest come from the AddedColumn constants. locationId defaults to 1,
// which is why insertDefaultLocation tries to give the default folder row 1: a record saved
// without a location then points to it.
const QString kCreateLibrary = QStringLiteral(
    "CREATE TABLE library (fileId  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,title  TEXT,filesize  "
    "INTEGER,downloadUrl  TEXT,sourceUrl  TEXT,format  TEXT,duration TEXT,meta TEXT DEFAULT '' NOT "
    "NULL,createtm TIMESTAMP default (datetime('now', 'localtime')),medialocation  INTEGER,state  INTEGER "
    "default 1 not null,locationId INTEGER default 1 not null,relativepath  TEXT)");
// categoryId defaults to 1, the id that the "default" category gets as the first row createNewFile
// inserts into playlistcategory.
const QString kCreatePlaylist = QStringLiteral(
    "CREATE TABLE playlist (id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,fileId  INTEGER,categoryId  INTEGER "
    "default 1 not null,path  TEXT,url  TEXT,duration  TEXT,title TEXT)");
const QString kCreatePlaylistCategory = QStringLiteral(
    "CREATE TABLE playlistcategory (id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,title TEXT)");
const QString kCreateLoginEmails = QStringLiteral(
    "CREATE TABLE login_emails ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, email  TEXT NOT NULL, pwd  "
    "TEXT NOT NULL,createtm TIMESTAMP default (datetime('now', 'localtime')))");
// There is no key here, so one fileId can have several subtitle paths.
const QString kCreateDownloadedSubtitles
    = QStringLiteral("CREATE TABLE downloaded_subtitles (fileId INTEGER, path TEXT)");

// A library column that came after the base table. The name is what addColumn looks up before it
// runs the statement, so both must spell the same column.
struct AddedColumn
{
    const char* name;
    const char* statement;
};

// SQLite refuses to add a NOT NULL column without a non-null default, because existing rows need a
// value. Each of these statements therefore carries a DEFAULT.
const AddedColumn kSnapshot { "snapshot", "ALTER TABLE library ADD COLUMN snapshot TEXT DEFAULT '' NOT NULL;" };
const AddedColumn kFavicon { "favicon", "ALTER TABLE library ADD COLUMN favicon TEXT DEFAULT '' NOT NULL;" };
const AddedColumn kQuality { "quality", "ALTER TABLE library ADD COLUMN quality INTEGER DEFAULT 0 NOT NULL;" };
const AddedColumn kHasCc { "has_cc", "ALTER TABLE library ADD COLUMN has_cc INTEGER DEFAULT 0 NOT NULL;" };
const AddedColumn kShowSnapshot { "show_snapshot",
    "ALTER TABLE library ADD COLUMN show_snapshot INTEGER DEFAULT 0 NOT NULL;" };
const AddedColumn kIsBatch { "is_batch", "ALTER TABLE library ADD COLUMN is_batch INTEGER DEFAULT 0 NOT NULL;" };
const AddedColumn kSpecQuality { "spec_quality",
    "ALTER TABLE library ADD COLUMN spec_quality INTEGER DEFAULT 0 NOT NULL;" };
// kCreateLibrary already has meta, so this serves step 7 alone. In createNewFile it would fail as
// a duplicate column and roll the new file back.
const AddedColumn kMeta { "meta", "ALTER TABLE library ADD COLUMN meta TEXT DEFAULT '' NOT NULL;" };
const AddedColumn kPlaylistHead { "playlist_head",
    "ALTER TABLE library ADD COLUMN playlist_head TEXT DEFAULT '' NOT NULL;" };
const AddedColumn kInsertTime { "insert_time",
    "ALTER TABLE library ADD COLUMN insert_time INTEGER DEFAULT 0 NOT NULL;" };
// Why an unfinished download failed (its error code, 0 for none, and its text), so the row says
// so again after a restart.
const AddedColumn kFailCode { "fail_code",
    "ALTER TABLE library ADD COLUMN fail_code INTEGER DEFAULT 0 NOT NULL;" };
const AddedColumn kFailText { "fail_text",
    "ALTER TABLE library ADD COLUMN fail_text TEXT DEFAULT '' NOT NULL;" };

// Runs one statement and logs a failure with its SQL text. Callers pass the false upwards until
// inTransaction turns it into a rollback.
bool run(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery query(db);
    if (query.exec(sql))
        return true;
    qWarning() << query.lastError().text();
    qWarning() << "Database::exec failed" << sql;
    return false;
}

// An older version may already have the column or table; adding it again is no failure.
bool addColumn(QSqlDatabase& db, const AddedColumn& column)
{
    // SQLite's ADD COLUMN has no IF NOT EXISTS form, hence the look-up first. A look-up that
    // itself fails also reads as "missing", and the ALTER then reports the error.
    if (DatabaseSchema::columnExists(db, QStringLiteral("library"), QLatin1String(column.name)))
        return true;
    return run(db, QLatin1String(column.statement));
}

bool createTable(QSqlDatabase& db, const QString& table, const QString& statement)
{
    if (DatabaseSchema::tableExists(db, table))
        return true;
    return run(db, statement);
}

// Must run inside the step's transaction: stored outside it, the version could survive a rollback
// of the changes it stands for.
bool setVersion(QSqlDatabase& db, int version)
{
    return DatabaseSchema::setConfig(db, QStringLiteral("dbversion"), QString::number(version));
}

// Runs the work in one transaction; rolls back when any statement failed.
bool inTransaction(QSqlDatabase& db, const std::function<bool()>& work)
{
    // If no transaction can be opened, for instance because one is already open on this
    // connection, the work is not run at all.
    if (!db.transaction()) {
        qWarning() << "[Database] transaction failed" << db.lastError().text();
        return false;
    }
    // The commit is tried only when the work succeeded, and a failed commit falls through to the
    // rollback like a failed statement.
    if (work() && db.commit())
        return true;
    db.rollback();
    return false;
}

// The version is the one the file has once the actions are done. The actions must store it
// themselves through setVersion; migrate only reads it to choose and report steps.
struct MigrationStep
{
    int version;
    std::function<bool(QSqlDatabase&)> actions;
};

// The list must stay in ascending order, because migrate walks it as it stands and reports the
// last finished step. Numbers may have gaps: 12 is followed by 16. Steps 6, 12 and 16 change
// nothing but the stored version.
const QList<MigrationStep>& migrationSteps()
{
    static const QList<MigrationStep> steps {
        { 3,
            [](QSqlDatabase& db) {
                for (const AddedColumn& column :
                    { kSnapshot, kFavicon, kQuality, kHasCc, kShowSnapshot, kIsBatch, kSpecQuality }) {
                    if (!addColumn(db, column))
                        return false;
                }
                return setVersion(db, 3);
            } },
        { 4,
            [](QSqlDatabase& db) {
                return DatabaseSchema::setConfig(db, QStringLiteral("member_remember_login"), QStringLiteral("1"))
                    && setVersion(db, 4);
            } },
        { 5,
            [](QSqlDatabase& db) {
                return createTable(db, QStringLiteral("login_emails"), kCreateLoginEmails) && setVersion(db, 5);
            } },
        { 6, [](QSqlDatabase& db) { return setVersion(db, 6); } },
        { 7, [](QSqlDatabase& db) { return addColumn(db, kMeta) && setVersion(db, 7); } },
        { 8,
            [](QSqlDatabase& db) {
                return createTable(db, QStringLiteral("downloaded_subtitles"), kCreateDownloadedSubtitles)
                    && setVersion(db, 8);
            } },
        { 9,
            [](QSqlDatabase& db) {
                return DatabaseSchema::setConfig(db, QStringLiteral("pasteurl_noautoclipboard"), QStringLiteral("yes"))
                    && setVersion(db, 9)
                    && DatabaseSchema::setConfig(db, QStringLiteral("cache/clear_web_cache_flag"), QStringLiteral("1"));
            } },
        { 10, [](QSqlDatabase& db) { return addColumn(db, kPlaylistHead) && setVersion(db, 10); } },
        { 11,
            [](QSqlDatabase& db) {
                // The column must exist before the UPDATE can fill it. Old rows start at 0 and
                // take their fileId, which is unique, so the row with fileId 7 gets insert_time 7
                // and every old record has a distinct key.
                return addColumn(db, kInsertTime)
                    && run(db, QStringLiteral("UPDATE library SET insert_time=fileId WHERE insert_time=0;"))
                    && setVersion(db, 11);
            } },
        { 12, [](QSqlDatabase& db) { return setVersion(db, 12); } },
        { 16, [](QSqlDatabase& db) { return setVersion(db, 16); } },
        { 17,
            [](QSqlDatabase& db) {
                return addColumn(db, kFailCode) && addColumn(db, kFailText) && setVersion(db, 17);
            } },
    };
    return steps;
}

} // namespace

namespace DatabaseSchema {

// A failed query counts as "no such table". The name is compared case-sensitively, so pass it as
// written in the CREATE TABLE statement.
bool tableExists(QSqlDatabase& db, const QString& table)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name=?"));
    query.addBindValue(table);
    return query.exec() && query.next();
}

bool columnExists(QSqlDatabase& db, const QString& table, const QString& column)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE name = ?"));
    query.addBindValue(table);
    query.addBindValue(column);
    return query.exec() && query.next();
}

// Call this outside a transaction, since SQLite cannot switch to WAL within one. The results are
// not checked: if the switch is refused, the database goes on in its former journal mode.
void enableWriteAheadLog(QSqlDatabase& db)
{
    // Readers (the library loader) never wait for the insert thread, and a killed writer leaves a
    // file that opens intact.
    QSqlQuery query(db);
    query.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    // Unlike the WAL mode, which is recorded in the file, this setting belongs to the connection
    // and has to be made on each one. With WAL, a power cut may then lose the latest commits but
    // does not corrupt the file.
    query.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
}

QString config(QSqlDatabase& db, const QString& param)
{
    return ConfigTable::value(db, param);
}

bool setConfig(QSqlDatabase& db, const QString& param, const QString& text)
{
    return ConfigTable::setValue(db, param, text);
}

// Needs a file without these tables, as the statements run without existence checks. The id in
// locationId counts only when the result is true, because a later failure rolls its row back.
bool createNewFile(QSqlDatabase& db, const QString& defaultLocation, int* locationId)
{
    return inTransaction(db, [&] {
        for (const QString& statement :
            { kCreateLibrary, kCreatePlaylistCategory, kCreatePlaylist, kCreateLocation, kCreateConfig,
                kCreateLoginEmails }) {
            if (!run(db, statement))
                return false;
        }
        // The library table must exist by now. A column added by a new migration step belongs in
        // this list too, or new files would lack it.
        for (const AddedColumn& column : { kSnapshot, kFavicon, kQuality, kHasCc, kShowSnapshot, kIsBatch,
                 kSpecQuality, kPlaylistHead, kInsertTime, kFailCode, kFailText }) {
            if (!run(db, QLatin1String(column.statement)))
                return false;
        }
        if (!run(db, kCreateDownloadedSubtitles))
            return false;
        // The version must equal the last entry of migrationSteps. These rows need the config
        // table created above.
        const QList<QPair<QString, QString>> firstRows {
            { QStringLiteral("dbversion"), QString::number(17) },
            { QStringLiteral("DownloadTipShowNum"), QStringLiteral("0") },
            { QStringLiteral("show_sites_download_tip"), QStringLiteral("1") },
            { QStringLiteral("member_remember_login"), QStringLiteral("1") },
            { QStringLiteral("pasteurl_noautoclipboard"), QStringLiteral("yes") },
        };
        for (const auto& row : firstRows) {
            if (!setConfig(db, row.first, row.second))
                return false;
        }
        QSqlQuery category(db);
        category.prepare(QStringLiteral("INSERT INTO playlistcategory(title) VALUES(?)"));
        category.addBindValue(QStringLiteral("default"));
        if (!category.exec())
            return false;
        *locationId = insertDefaultLocation(db, defaultLocation);
        // An id of 0 means the folder could not be stored, and it undoes the whole new file.
        return *locationId > 0
            && setConfig(db, QStringLiteral("cache/clear_web_cache_flag"), QStringLiteral("0"))
            && setConfig(db, QStringLiteral("settings_audiotrack_language"), QStringLiteral("Original Audio"));
    });
}

// A file at 12 runs steps 16 and 17 and returns 17; if 17 fails, it returns 16. A file at 17 or
// above runs nothing and gets its own version back.
int migrate(QSqlDatabase& db, int version)
{
    int reached = version;
    for (const MigrationStep& step : migrationSteps()) {
        if (version >= step.version)
            continue;
        // The first failure ends the run, so a later step never stores its number over one that is
        // missing.
        if (!inTransaction(db, [&] { return step.actions(db); })) {
            qWarning() << "[Database] migration to version" << step.version << "failed; the file stays at"
                       << reached;
            return reached;
        }
        reached = step.version;
    }
    return reached;
}

void ensureIndexes(QSqlDatabase& db)
{
    // Records are found, changed and removed by their key, insert_time: without an index each of
    // those reads the whole library.
    if (columnExists(db, QStringLiteral("library"), QStringLiteral("insert_time")))
        run(db, QStringLiteral("CREATE INDEX IF NOT EXISTS library_insert_time ON library(insert_time)"));
}

// If several rows hold the path, the lowest id wins.
int insertDefaultLocation(QSqlDatabase& db, const QString& path)
{
    int id = 0;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT id FROM location WHERE path = ? ORDER BY id"));
    query.addBindValue(path);
    if (query.exec() && query.next()) {
        id = query.value(0).toInt();
    } else {
        query.finish();
        // Row 1 counts as free only when the query worked and found nothing. If the query fails,
        // the plain INSERT lets SQLite choose the id.
        const bool firstFree = query.exec(QStringLiteral("SELECT id FROM location WHERE id = 1")) && !query.next();
        query.finish();
        query.prepare(firstFree ? QStringLiteral("INSERT INTO location(id, path) VALUES(1, ?)")
                                : QStringLiteral("INSERT INTO location(path) VALUES(?)"));
        query.addBindValue(path);
        if (query.exec())
            id = query.lastInsertId().toInt();
        else
            qWarning() << "Database::sqlInsertAndGetLastId SQL exec Error:" << query.lastQuery()
                       << query.lastError().text();
    }
    query.finish();
    if (id > 0)
        setConfig(db, QStringLiteral("CurLocationId"), QString::number(id));
    return id;
}

} // namespace DatabaseSchema
