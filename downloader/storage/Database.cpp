/*
 * Stores the download library, settings, save locations, login e-mails, subtitles and playlist in
 * one SQLite file, and goes on accepting writes while that file is being checked, locked or
 * refusing them. New library rows pass through m_insertQueue to a background thread, which checks
 * the file, mends it if damaged and files what the last end left over before it writes anything
 * new. Updates look for their row in the queue first and turn to SQL when it is not there;
 * statements and settings that cannot go in now are held in memory for that thread.
 * flushInsertQueue ends the thread, writes what fits into a bounded time and puts the rest into
 * the unsaved file, which the next start reads. Separate mutexes guard the check, the held writes,
 * the spill and the switch to direct writing, so most flags below mean something only under their
 * own lock. open has to run before other calls, since it seeds the row keys and starts the thread.
 */
#include "downloader/storage/Database.h"

#include "downloader/app/FileUtils.h"

#include "common/core/ConfigTable.h"
#include "common/core/DamagedDatabase.h"
#include "common/core/ProcessServices.h"
#include "common/core/SqlFileConnection.h"
#include "common/core/SqliteResult.h"
#include "common/core/UnsavedWritesFile.h"
#include "downloader/app/LibraryUrlCipher.h"
#include "downloader/app/Stdthread.h"
#include "downloader/app/TextFormat.h"
#include "downloader/storage/DatabaseSchema.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/storage/StoredDownloadUrl.h"
#include "platform/system/SecretStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <sqlite3.h>

#include <algorithm>
#include <limits>

#include <unistd.h>

namespace {

// One idle turn of run waits this long for rows. Held settings and statements are looked at
// between these waits, so a write held just after a turn began can sit for about half a second
// before it is tried.
constexpr int kIdleWaitMs = 500;
// Slept after each row while the insert thread works through the queue, with no transaction open,
// so that other writers get the lock in between. A hundred queued rows therefore take at least
// five seconds; the flush at the end does not pause.
constexpr int kRowPauseMs = 50;
// How long a setting written on the GUI thread waits for the file's lock before it is held.
constexpr int kGuiLockWaitMs = 250;
// How long the insert thread waits for a lock at a time, so that a stop never waits a whole busy
// wait out; what the file refused is tried again after a pause that grows to the last one.
constexpr int kWriterLockWaitMs = 1000;
// The pause after a refused write doubles from the first value up to the last: 250, 500, 1000,
// 2000, 4000 and then 4000 each time. A success puts run back to the first value.
constexpr int kFirstRetryMs = 250;
constexpr int kLastRetryMs = 4000;
// The end's flush in all, and a write after it: what the file does not take by then is kept in
// the unsaved file.
constexpr int kFlushMs = 3000;
constexpr int kLateLockWaitMs = 1000;
// The mark of the last unsaved file filed, written in the commit that filed it.
const QString kFiledUnsavedParam = QStringLiteral("library/filed_unsaved");

// Placeholders are bound by name in writeRow, so a column added here needs its placeholder in the
// values list, a bindValue there, and a field in rowEntry and rowOfEntry if it is to survive a
// spill to the unsaved file.
const QString kInsertRowSql = QStringLiteral(
    "INSERT INTO library(snapshot, favicon, quality, spec_quality, has_cc, title, filesize, format, "
    "medialocation, locationId, relativepath, duration, show_snapshot, downloadUrl, sourceUrl, is_batch, "
    "state, meta, playlist_head, insert_time, fail_code, fail_text) values(:snapshot, :favicon, :quality, "
    ":spec_quality, :has_cc, :title, :filesize, :format, :medialocation, :locationId, :relativepath, "
    ":duration, :show_snapshot, :downloadUrl, :sourceUrl, :is_batch, :state, :meta, :playlist_head, "
    ":insert_time, :fail_code, :fail_text)");

using SqliteResult::isLockError;
using SqliteResult::isRefusal;
using SqliteResult::needsReopening;
using SqliteResult::primaryCode;

// A closed connection has no SQLite error of its own. This one carries SQLite's "cannot open" code
// as its native code, so that callers sorting errors by code treat it like a file SQLite could not
// open and keep the write.
QSqlError notOpenError()
{
    return QSqlError(QString(), QStringLiteral("the file is not open"), QSqlError::ConnectionError,
        QString::number(SqliteResult::CantOpen));
}

// The timeout stays with the connection until it is set again, so while the program is running,
// writers that shorten it on a pooled connection put kBusyTimeoutMs back before the release.
void setBusyTimeout(QSqlDatabase& db, qint64 ms)
{
    // At least 1 ms is asked for, because SQLite switches its busy handling off for zero or less,
    // and an expired deadline has a remaining time of 0.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(qMax<qint64>(1, ms)));
}

// SQLite keeps a connection it opened read-only (its folder was) so for good: refused as such,
// the write is tried once more on the connection opened afresh.
template <typename Write> bool writeReopening(QSqlDatabase& db, QSqlError* error, const Write& write)
{
    // A first success leaves error untouched. After a success on the second try it still holds the
    // first failure, so callers look at the returned result before they look at the error.
    if (write(error))
        return true;
    // Other failures go straight back: a lock or a broken constraint would meet a new connection
    // just the same.
    if (!needsReopening(*error))
        return false;
    // The write may run twice, so it has to be complete in itself. The callers that open a
    // transaction roll it back before they report the failure.
    SqlConnectionPool::reopen(db);
    return write(error);
}

// A null text would be bound as NULL, which the NOT NULL text columns refuse.
QVariant bindable(const QVariant& value)
{
    // The replacement has to be an empty text that is not null; a plain QString() would be null
    // again. Numbers, invalid values and texts that are already empty but not null pass through
    // unchanged.
    if (value.userType() == QMetaType::QString && value.toString().isNull())
        return QStringLiteral("");
    return value;
}

// Values are bound by position, so the list must follow the order of the question marks. The query
// stands before its first row afterwards; callers that read call next(), and on false they find
// the reason in query.lastError().
bool prepareAndRun(QSqlQuery& query, const QString& sql, const QVariantList& values)
{
    if (!query.prepare(sql))
        return false;
    for (const QVariant& value : values)
        query.addBindValue(bindable(value));
    return query.exec();
}

// Letters, digits, marks, underscores, white space and punctuation of any script stay; emoji and
// other symbols go. The title is kept as long as a file name may be.
QString cleanTitle(QString title)
{
    // Built once, since compiling the pattern costs more than using it. The Unicode option makes
    // \w and \s cover other scripts, without which every non-Latin letter would be removed.
    // Mathematical signs count as symbols too: "C++ intro" becomes "C intro".
    static const QRegularExpression symbols(
        QStringLiteral("[^\\w\\s\\p{P}]"), QRegularExpression::UseUnicodePropertiesOption);
    return cutToNameLength(title.remove(symbols));
}

// "yyyy-MM-dd hh:mm[:ss[.zzz]]" as SQLite writes it, shown as "yyyy/MM/dd hh:mm"; empty when the
// text is no such time. Parsed by hand: whole libraries are read at start-up.
QString displayTime(const QString& stored)
{
    // Shorter than "yyyy-MM-dd hh:mm", which is 16 characters. Seconds and milliseconds after them
    // are neither checked nor shown.
    if (stored.size() < 16)
        return QString();
    // Checks the shape alone, not whether month or hour are in range. "2024-03-05 14:07:09.120"
    // has dashes at 4 and 7, a blank at 10, a colon at 13 and digits elsewhere, and comes out as
    // "2024/03/05 14:07".
    for (int i = 0; i < 16; ++i) {
        const QChar c = stored.at(i);
        const bool ok = (i == 4 || i == 7) ? c == QLatin1Char('-')
            : i == 10                       ? c == QLatin1Char(' ')
            : i == 13                       ? c == QLatin1Char(':')
                                            : c.isDigit();
        if (!ok)
            return QString();
    }
    QString text = stored.left(16);
    text[4] = QLatin1Char('/');
    text[7] = QLatin1Char('/');
    return text;
}

// The values for a list made by placeholders: same count, same order.
QVariantList idList(const QVector<qint64>& ids)
{
    QVariantList values;
    values.reserve(ids.size());
    for (const qint64 id : ids)
        values.append(id);
    return values;
}

// Three gives "?,?,?", to be set between the brackets of IN (...). The count has to equal the size
// of the idList bound with it; callers return early or skip the statement when there are no ids.
QString placeholders(int count)
{
    QStringList marks;
    marks.reserve(count);
    for (int i = 0; i < count; ++i)
        marks.append(QStringLiteral("?"));
    return marks.join(QLatin1Char(','));
}

// A name from the file's own schema, quoted as SQLite reads identifiers.
QString quotedName(QString name)
{
    // Names cannot be bound as values, so they go into the SQL text. A quote inside the name is
    // doubled: my"table becomes "my""table".
    return QLatin1Char('"') + name.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// A new file with the program's tables and first rows, in pages of the size the library has.
bool makeEmptyFile(const QString& path, int pageSize, const QString& location, int* locationId)
{
    SqlFileConnection copy(path, QStringLiteral("mending_"));
    if (!copy.db().isOpen())
        return false;
    // The page size has to be set before the first table is written, as it is fixed from then on.
    // It must equal that of the library, because SQLite's backup refuses to change the page size
    // of a target that uses a write-ahead log.
    QSqlQuery(copy.db()).exec(QStringLiteral("PRAGMA page_size = %1").arg(pageSize));
    return DatabaseSchema::createNewFile(copy.db(), location, locationId);
}

// The file's pages replaced by the copy's through SQLite's backup, under the file's write lock.
bool replaceContent(QSqlDatabase& db, const QString& copyPath)
{
    // The driver hands out its SQLite connection inside a QVariant. The type name is compared
    // before the cast, since another driver would keep something else there.
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    sqlite3* const target = *static_cast<sqlite3* const*>(handle.constData());
    sqlite3* source = nullptr;
    // SQLite usually returns a handle even when opening fails, and it has to be closed all the
    // same; closing a null handle does nothing.
    if (sqlite3_open_v2(copyPath.toUtf8().constData(), &source, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(source);
        return false;
    }
    // Step -1 copies all pages in one call, so success is SQLITE_DONE and not SQLITE_OK. When the
    // backup cannot even start, the error is found on the target connection. finish releases the
    // backup and has to come before the source is closed.
    sqlite3_backup* const backup = sqlite3_backup_init(target, "main", source, "main");
    const int code = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(target);
    if (backup)
        sqlite3_backup_finish(backup);
    if (code != SQLITE_DONE)
        qWarning() << "[Database] the mended rows could not be written:" << sqlite3_errstr(code);
    sqlite3_close(source);
    return code == SQLITE_DONE;
}

// Entries of the unsaved file, one JSON object a line. The download address stays enciphered, as
// in the file.
QJsonObject rowEntry(const PendingLibraryRow& row)
{
    // The keys are read back by the same names in rowOfEntry; one changed here alone would come
    // back as empty or zero at the next start. They are names of this format and not of the
    // table's columns: hideSnapshot, for example, is stored there inverted as show_snapshot.
    const QJsonObject fields { { QStringLiteral("snapshot"), row.snapshot },
        { QStringLiteral("favicon"), row.favicon }, { QStringLiteral("quality"), row.quality },
        { QStringLiteral("fileQuality"), row.fileQuality }, { QStringLiteral("hasCc"), row.hasCc },
        { QStringLiteral("hideSnapshot"), row.hideSnapshot }, { QStringLiteral("title"), row.title },
        { QStringLiteral("filesize"), row.filesize }, { QStringLiteral("format"), row.format },
        { QStringLiteral("meta"), row.meta }, { QStringLiteral("medialocation"), row.medialocation },
        { QStringLiteral("locationId"), row.locationId },
        { QStringLiteral("relativepath"), row.relativepath }, { QStringLiteral("duration"), row.duration },
        { QStringLiteral("downloadUrl"), StoredDownloadUrl::encode(row.downloadUrl) },
        { QStringLiteral("sourceUrl"), row.sourceUrl }, { QStringLiteral("isBatch"), row.isBatch },
        { QStringLiteral("state"), row.state }, { QStringLiteral("playlistHead"), row.playlistHead },
        { QStringLiteral("failCode"), row.failCode }, { QStringLiteral("failText"), row.failText },
        { QStringLiteral("insertTime"), row.insertTime } };
    return { { QStringLiteral("row"), fields } };
}

// The way back from rowEntry, with the address deciphered again. A missing key yields an empty
// text or 0, so an object that is no row gives a row with an empty sourceUrl and insertTime 0,
// which the callers pass over.
PendingLibraryRow rowOfEntry(const QJsonObject& fields)
{
    const auto text = [&fields](const char* name) { return fields.value(QLatin1String(name)).toString(); };
    const auto number = [&fields](const char* name) { return fields.value(QLatin1String(name)).toInt(); };
    PendingLibraryRow row;
    row.snapshot = text("snapshot");
    row.favicon = text("favicon");
    row.quality = number("quality");
    row.fileQuality = number("fileQuality");
    row.hasCc = number("hasCc");
    row.hideSnapshot = number("hideSnapshot");
    row.title = text("title");
    // Read as a double because toInt covers 32 bits: a file of 3221225472 bytes is beyond
    // 2147483647. A double holds whole numbers exactly up to 2^53, which covers file sizes and
    // keys in seconds.
    row.filesize = qint64(fields.value(QLatin1String("filesize")).toDouble());
    row.format = text("format");
    row.meta = text("meta");
    row.medialocation = number("medialocation");
    row.locationId = number("locationId");
    row.relativepath = text("relativepath");
    row.duration = text("duration");
    row.downloadUrl = StoredDownloadUrl::decode(text("downloadUrl"));
    row.sourceUrl = text("sourceUrl");
    row.isBatch = number("isBatch");
    row.state = number("state");
    row.playlistHead = text("playlistHead");
    row.failCode = number("failCode");
    row.failText = text("failText");
    row.insertTime = qint64(fields.value(QLatin1String("insertTime")).toDouble());
    return row;
}

// Goes through bindable like a direct write, so a null text is kept as "" and not as a JSON null,
// which would come back as NULL and be refused by a NOT NULL column.
QJsonObject statementEntry(const QString& sql, const QVariantList& values)
{
    QJsonArray bound;
    for (const QVariant& value : values)
        bound.append(QJsonValue::fromVariant(bindable(value)));
    return { { QStringLiteral("statement"), sql }, { QStringLiteral("values"), bound } };
}

// Undoes statementEntry and keeps the order, since the statement's question marks are filled by
// position. The key 1700000000, a double in JSON, goes back as a whole number; the text "12" stays
// a text.
QVariantList valuesOfEntry(const QJsonArray& bound)
{
    QVariantList values;
    for (const QJsonValue& value : bound) {
        // JSON keeps numbers as doubles; keys and sizes are whole.
        if (value.isDouble() && value.toDouble() == qint64(value.toDouble()))
            values.append(qint64(value.toDouble()));
        else
            values.append(value.toVariant());
    }
    return values;
}

QJsonObject settingEntry(const QString& param, const QString& value)
{
    return { { QStringLiteral("setting"), param }, { QStringLiteral("value"), value } };
}

// Only single writes of the kinds this class makes are filed from the unsaved file.
bool isFiledStatement(const QString& sql)
{
    // The test is literal: upper case, one blank after the keyword and no semicolon anywhere, not
    // even at the end. Statements handed to exec have to keep to this form, because one that was
    // spilled in another form is passed over when the file is read at the next start.
    return !sql.contains(QLatin1Char(';'))
        && (sql.startsWith(QLatin1String("UPDATE ")) || sql.startsWith(QLatin1String("INSERT INTO "))
            || sql.startsWith(QLatin1String("DELETE FROM ")));
}

// Null for a closed connection or another driver. The pointer is borrowed: it is good for as long
// as the connection stays open, which is why setInterruptible is given null again before the
// connection goes back to the pool.
sqlite3* handleOf(const QSqlDatabase& db)
{
    const QVariant handle = db.isOpen() ? db.driver()->handle() : QVariant();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        return *static_cast<sqlite3* const*>(handle.constData());
    return nullptr;
}

// Tests: a hook told of each statement of the filing as it begins to run, which may stop it there.
struct FilingTrace
{
    // A reference, so the hook must outlive the trace. In fileUnsavedWrites the guard that ends
    // tracing is declared after this object and therefore runs before it is destroyed.
    const std::function<bool(const QString&)>& hook;
    std::function<void()> stop;
};

// For SQLITE_TRACE_STMT the last argument is the statement's SQL text. The stop called from here
// interrupts the connection whose statement is just beginning, as the real end would from another
// thread.
int onFilingStatement(unsigned /*type*/, void* context, void* /*statement*/, void* text)
{
    const auto* trace = static_cast<const FilingTrace*>(context);
    if (trace->hook(QString::fromUtf8(static_cast<const char*>(text))))
        trace->stop();
    return 0;
}

// A query that fails reads as "not there", so the caller goes on to insert and learns from that
// write what is wrong.
bool rowExists(QSqlDatabase& db, qint64 key)
{
    QSqlQuery query(db);
    return prepareAndRun(
               query, QStringLiteral("SELECT 1 FROM library WHERE insert_time = ? LIMIT 1"), { key })
        && query.next();
}

} // namespace

Database* Database::instance()
{
    // Created once, by the first caller, and not deleted, so the destructor does not do the last
    // flush here. The object is given to StoragePath before open, because open stores the current
    // location through it; asking for instance() from inside this initialisation would enter it a
    // second time.
    static Database* const s_instance = [] {
        auto* database = new Database(StoragePath::getDbPath(), QString());
        // Opening may move the current location, which stores it through this object.
        StoragePath::instance()->setDatabase(database);
        database->open();
        // Rows still waiting when the event loop ends are written before the program goes; a way
        // out without the event loop (a test main, exit()) writes them when the services stop.
        if (QCoreApplication::instance()) {
            // Both ways out may run flushInsertQueue. The second call finds no thread and
            // m_writeDirectly set, and returns.
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                QCoreApplication::instance(), [database] { database->flushInsertQueue(); });
        }
        ProcessServices::add([database] { database->flushInsertQueue(); });
        return database;
    }();
    return s_instance;
}

// Does not open the file; open does. An empty prefix stands for Qt's default connection.
// Connection names are shared by the whole process, so two objects alive together need different
// prefixes.
Database::Database(const QString& filePath, const QString& connectionPrefix)
    : m_filePath(filePath)
    , m_defaultConnectionName(
          connectionPrefix.isEmpty() ? QString::fromLatin1(QSqlDatabase::defaultConnection) : connectionPrefix)
    , m_pool(filePath, connectionPrefix)
    , m_unsaved(filePath)
{
}

Database::~Database()
{
    // First of all, while the thread, the queue and the pool it works with still exist.
    flushInsertQueue();
    // Qt wants no handle left on a connection when it is removed. The member is emptied here and
    // the local copy below ends with its block, before removeDatabase.
    m_db = QSqlDatabase();
    if (QSqlDatabase::contains(m_defaultConnectionName)) {
        {
            QSqlDatabase db = QSqlDatabase::database(m_defaultConnectionName, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_defaultConnectionName);
    }
}

// The log and the shared-memory file carry the same content as the main file or belong to it, so
// they get the same owner-only permissions. They come and go with the connections, hence the
// repeated calls in open and after a mend.
void Database::makePrivate() const
{
    for (const QString& suffix : { QString(), QStringLiteral("-wal"), QStringLiteral("-shm") }) {
        if (QFile::exists(m_filePath + suffix))
            QFile::setPermissions(m_filePath + suffix, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

void Database::open()
{
    // Keys start at the clock unless the stored keys are newer.
    m_insertQueue.seed(QDateTime::currentSecsSinceEpoch());

    // This named connection serves the opening alone. It is closed before the insert thread
    // starts, and everything afterwards borrows from m_pool.
    m_db = SqlConnectionPool::openConnection(m_filePath, m_defaultConnectionName);
    if (!m_db.isOpen())
        qWarning() << "[Database] open failed" << m_db.lastError().text();
    // A file SQLite cannot read would be taken for an empty library that no write can reach: it is
    // kept aside under a name of its own and a new file started in its place. Only what opening
    // reads anyway is looked at here; the full check reads the whole file, on the insert thread.
    if (isUnreadable(m_db)) {
        // Closed, the handle dropped and then the name removed, in this order: the file is moved
        // next, and the same connection name is used again for the new one.
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_defaultConnectionName);
        m_damagedCopy = keepDamagedFileAside();
        // With a copy kept, the file in use is a new one and checkFile skips the full check. If
        // the file could not be moved, the state is left alone and the insert thread still
        // examines the old file and tries to mend it in place.
        if (!m_damagedCopy.isEmpty())
            m_fileCheck = FileCheck::StartedEmpty;
        m_db = SqlConnectionPool::openConnection(m_filePath, m_defaultConnectionName);
    }
    makePrivate();
    DatabaseSchema::enableWriteAheadLog(m_db);

    // The config table tells a new file from an existing one. An empty file that SQLite has just
    // created has no tables and ends up here as well.
    if (!DatabaseSchema::tableExists(m_db, QStringLiteral("config"))) {
        createNewFile(m_db);
        m_openedVersion = 0;
    } else {
        openExisting(m_db);
    }
    DatabaseSchema::ensureIndexes(m_db);
    makePrivate();

    readKeptWrites();
    // The key counter has now been offered the clock, the keys of the kept rows and the largest
    // stored key. Each later source raises it when it has reached the current one, so the largest
    // wins.
    initIndexFromQueue();
    // Every later step runs on connections of the pool, which can all be opened afresh.
    m_db.close();
    {
        // Set this late on purpose. Storing the location during the steps above may come through
        // setConfig, which waits for a queued check; had the flag been set earlier, it would wait
        // for a thread that has not been started.
        QMutexLocker locker(&m_checkMutex);
        m_checkQueued = true;
    }
    startInsertThread();
}

// A check that fails or is interrupted counts as not damaged, so a file is not mended on a mere
// suspicion; the failure is logged.
bool Database::isDamaged(QSqlDatabase& db)
{
    // Only what SQLite calls damaged: a locked or busy file is not.
    QSqlError failure;
    const bool damaged = DamagedDatabase::check(db, &failure) == DamagedDatabase::State::Damaged;
    if (failure.isValid())
        qWarning() << "[Database] check failed" << failure.text();
    return damaged;
}

bool Database::isUnreadable(QSqlDatabase& db)
{
    // A file that cannot be opened at all, for want of a folder or permission, is not taken for a
    // damaged one and stays where it is.
    if (!db.isOpen())
        return false;
    // The schema and the first row of each table, a few pages however large the file: a file in
    // which none of them reads holds nothing to keep.
    QSqlQuery query(db);
    QStringList tables;
    // Reading the schema is the first test, as a file that is no database fails here already. The
    // names are collected before any table is read, so no statement is open on the schema
    // meanwhile.
    bool ok = query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    while (ok && query.next())
        tables.append(query.value(0).toString());
    ok = ok && !query.lastError().isValid();
    QSqlError error = query.lastError();
    // A file without tables has nothing that could fail to read and counts as readable; it is then
    // filled as a new file.
    bool anyRead = tables.isEmpty();
    // Stops at the first table that reads. If config fails and library reads, the file stays in
    // use here and is left to the full check, which can save its rows.
    for (int i = 0; ok && !anyRead && i < tables.size(); ++i) {
        query.finish();
        if (query.exec(QStringLiteral("SELECT * FROM %1 LIMIT 1").arg(quotedName(tables.at(i))))) {
            // Damage often shows only when a row is fetched. An empty table returns no row but no
            // error either, and so counts as read.
            query.next();
            anyRead = !query.lastError().isValid();
        }
        if (!anyRead)
            error = query.lastError();
    }
    if (ok && anyRead)
        return false;
    // Of all errors, these two codes alone let the file be put aside. A lock or a failed disk read
    // returns false and leaves it in place.
    const int code = primaryCode(error);
    qWarning() << "[Database] reading failed" << error.text();
    return code == SqliteResult::Corrupt || code == SqliteResult::NotADatabase;
}

Database::FileCheck Database::fileCheck() const
{
    QMutexLocker locker(&m_checkMutex);
    return m_fileCheck;
}

QString Database::damagedCopy() const
{
    QMutexLocker locker(&m_checkMutex);
    return m_damagedCopy;
}

// False on the check's own thread, whose writes would otherwise be held behind the very check it
// is running.
bool Database::checkPending() const
{
    QMutexLocker locker(&m_checkMutex);
    return m_checkQueued && !m_checkDone && QThread::currentThread() != m_checkThread;
}

// Returns at once if no check was queued, as during open. The wait gives up m_checkMutex while it
// sleeps and tests again after each wake-up. checkFile wakes it when done, and flushInsertQueue
// does if the thread ended early.
void Database::waitUntilChecked()
{
    QMutexLocker locker(&m_checkMutex);
    // The check's own steps do not wait for it.
    while (m_checkQueued && !m_checkDone && QThread::currentThread() != m_checkThread)
        m_checked.wait(&m_checkMutex);
}

// The GUI thread passes through without waiting. Without an application object there is no such
// thread to spare, and every caller waits, apart from the check's own thread.
void Database::waitUntilCheckedOffGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        waitUntilChecked();
}

// Runs the callback at once on the caller's thread if the check is over. Otherwise it runs later,
// on the insert thread or on the thread that calls flushInsertQueue, so a callback that touches
// the window has to move itself there. The mutex is free during the call, because the callback may
// well ask fileCheck or damagedCopy, which take it.
void Database::whenChecked(std::function<void()> callback)
{
    {
        QMutexLocker locker(&m_checkMutex);
        if (!m_checkDone && (m_checkQueued || m_fileCheck == FileCheck::Pending)) {
            m_checkCallbacks.append(std::move(callback));
            return;
        }
    }
    callback();
}

// The first work of the insert thread: full check, mending, repair of locations, then the writes
// the last end kept. m_checkDone is set after all of these, which is what holds the other writers
// back until the old writes are in.
void Database::checkFile()
{
    QElapsedTimer timer;
    timer.start();
    FileCheck result = FileCheck::Pending;
    {
        QMutexLocker locker(&m_checkMutex);
        // Does two jobs: it exempts this thread from waiting for itself, and it tells
        // flushInsertQueue that the check had begun.
        m_checkThread = QThread::currentThread();
        result = m_fileCheck;
    }
    if (m_beforeCheck)
        m_beforeCheck();
    QString kept;
    QSqlDatabase db = acquireConnection();
    if (result == FileCheck::Pending) {
        // The end may interrupt the reading check but not the mending after it, so the connection
        // is offered for interruption around isDamaged alone.
        setInterruptible(&db);
        const bool damaged = isDamaged(db);
        setInterruptible(nullptr);
        // Never stopped while it mends: a mend cut short would replace the rows with a part of them.
        result = damaged && !m_insertQueue.isStopped() ? mendFile(db, &kept) : FileCheck::Sound;
    }
    fixMissingLocations(db);
    qInfo() << "[Database] the file was checked in" << timer.elapsed() << "ms";
    // What the last end kept goes in before any write of this run, and the library is read once it
    // is in. Another program's lock makes it wait here, off the window's thread, and a stop ends
    // the wait: the end then keeps this run's writes behind it.
    setBusyTimeout(db, kWriterLockWaitMs);
    setInterruptible(&db);
    // Retries with growing pauses. A stop ends the loop both here and inside fileUnsavedWrites,
    // and the kept files then stay for the next start.
    int pauseMs = kFirstRetryMs;
    while (!fileUnsavedWrites(db) && !m_insertQueue.isStopped()) {
        m_insertQueue.pause(pauseMs);
        pauseMs = qMin(pauseMs * 2, kLastRetryMs);
    }
    setInterruptible(nullptr);
    setBusyTimeout(db, SqlConnectionPool::kBusyTimeoutMs);
    releaseConnection(db);
    QVector<std::function<void()>> callbacks;
    {
        QMutexLocker locker(&m_checkMutex);
        // The end of the check, its result and the copy's path are published under one lock, so a
        // woken thread does not see one without the others. The callbacks are taken out under the
        // same lock, which leaves no gap for one added by whenChecked to be forgotten.
        m_checkDone = true;
        m_fileCheck = result;
        if (!kept.isEmpty())
            m_damagedCopy = kept;
        callbacks.swap(m_checkCallbacks);
        m_checked.wakeAll();
    }
    for (const std::function<void()>& callback : qAsConst(callbacks))
        callback();
}

void Database::fixMissingLocations(QSqlDatabase& db)
{
    // Looked for first: the update takes the write lock even when no row needs it, and another
    // program may hold that lock.
    QSqlQuery fix(db);
    // A row with locationId -1 finds no partner in the INNER JOIN of librarySelectSql and would be
    // missing from the lists. Such rows are pointed at location 1.
    if (fix.exec(QStringLiteral("SELECT 1 FROM library WHERE locationId=-1 LIMIT 1")) && fix.next()) {
        // Ends the read before the update, so the write does not have to grow out of a read still
        // open on this connection.
        fix.finish();
        if (!fix.exec(QStringLiteral("UPDATE library SET locationId=1 WHERE locationId=-1;")))
            qWarning() << "Database::exec failed" << fix.lastError().text();
    }
}

void Database::setInterruptible(QSqlDatabase* db)
{
    QMutexLocker locker(&m_checkMutex);
    // Set and cleared under the mutex that endCheckForTheEnd holds while it interrupts. Clearing
    // therefore waits for an interrupt in progress, and the connection cannot be closed under it.
    m_interruptible = db ? handleOf(*db) : nullptr;
}

void Database::endCheckForTheEnd()
{
    QMutexLocker locker(&m_checkMutex);
    // Told before the stop lands: what it cuts short is then never taken as done.
    m_checkStopped.store(true);
    // SQLite's own stop, safe from any thread while the connection is open; its statement fails
    // and the check's thread ends within the end's bound.
    if (m_interruptible)
        sqlite3_interrupt(m_interruptible);
}

// Tries three ways in turn: a whole copy by VACUUM INTO, then the rows that can still be read,
// then an empty file. The copy is put in place once the damaged file itself has been kept. Sound
// is also the answer when none of this worked and the file stays as it is; kept is then empty.
Database::FileCheck Database::mendFile(QSqlDatabase& db, QString* kept)
{
    // The rows are copied into a file of their own, which then replaces the content of the file
    // in use through SQLite: the other connections stay open on it and read the mended rows.
    const QString copyPath = m_filePath + QStringLiteral(".mending");
    // One left by a run that was cut off would make VACUUM INTO fail, since it does not write over
    // a file with content.
    QFile::remove(copyPath);
    QSqlQuery query(db);
    // Read from the damaged file so the copy can have the same page size, as replaceContent needs;
    // 4096 is SQLite's usual size, for when even that cannot be read.
    const int pageSize
        = query.exec(QStringLiteral("PRAGMA page_size")) && query.next() ? query.value(0).toInt() : 4096;
    query.finish();
    FileCheck result = FileCheck::Mended;
    // Stays -1 while the whole copy holds. The salvage sets the number of rows it saved, and the
    // messages at the end tell the cases apart by it.
    qint64 rows = -1;
    query.prepare(QStringLiteral("VACUUM INTO ?"));
    query.addBindValue(copyPath);
    // VACUUM INTO can report success over content that does not read back well, so the copy is
    // read whole before it is accepted.
    if (!query.exec() || !DamagedDatabase::readsWhole(copyPath)) {
        qWarning() << "[Database] the damaged file could not be copied whole:" << query.lastError().text();
        // The half-made copy has to go before the salvage writes a file of the same name.
        QFile::remove(copyPath);
        DamagedDatabase::CopyOptions options;
        options.pageSize = pageSize;
        options.withIndexes = true;
        options.everyRowOrNone = true;
        rows = DamagedDatabase::copyReadableRows(db, copyPath, options);
        // No saved row, or a copy that itself does not read, means there is nothing to carry over,
        // and an empty file takes its place.
        if (rows <= 0 || !DamagedDatabase::readsWhole(copyPath)) {
            QFile::remove(copyPath);
            result = FileCheck::StartedEmpty;
        }
    }
    query.finish();
    int locationId = 0;
    const QString location = StoragePath::getDefaultLocation();
    // Makes the file for the third way and gets the id of its first location row, which the
    // current location must point to afterwards. Failing this too, the damaged file stays in use.
    if (result == FileCheck::StartedEmpty && !makeEmptyFile(copyPath, pageSize, location, &locationId)) {
        QFile::remove(copyPath);
        qWarning() << "[Database] the damaged file could not be mended; it stays in use as it is";
        return FileCheck::Sound;
    }
    *kept = keepDamagedCopy();
    // The damaged file is copied aside before its content is replaced. Without that copy nothing
    // is overwritten.
    if (kept->isEmpty() || !replaceContent(db, copyPath)) {
        QFile::remove(copyPath);
        qWarning() << "[Database] the damaged file could not be mended; it stays in use as it is";
        kept->clear();
        return FileCheck::Sound;
    }
    QFile::remove(copyPath);
    makePrivate();
    if (result == FileCheck::StartedEmpty) {
        qWarning().noquote() << "[Database] the file could not be read; kept as" << *kept
                             << "and a new one started";
        // Queued to the thread StoragePath lives on, because this runs on the insert thread. Id
        // and path are captured by value, as this method has returned by the time the call is
        // made.
        QMetaObject::invokeMethod(
            StoragePath::instance(),
            [locationId, location] { StoragePath::instance()->setCurrentLocation(locationId, location); },
            Qt::QueuedConnection);
    } else if (rows < 0) {
        qWarning().noquote() << "[Database] the file was damaged; kept as" << *kept
                             << "and every row copied into the file in use";
    } else {
        qWarning().noquote() << "[Database] the file was damaged; kept as" << *kept << "and the" << rows
                             << "rows that could be read copied into the file in use";
    }
    return result;
}

// Committed changes may still be in the -wal file alone, so both files are copied, under names
// that belong together for SQLite to find the log. If the log cannot be copied the main copy is
// removed too: half a copy would look like a complete one, and the empty result makes mendFile
// give up.
QString Database::keepDamagedCopy() const
{
    // Copied, not moved: the program's other connections keep the file open, and SQLite names
    // its log by the file's name.
    const QString kept = DamagedDatabase::keptName(m_filePath);
    if (!QFile::copy(m_filePath, kept)) {
        qWarning() << "[Database] the damaged file could not be kept aside";
        return QString();
    }
    const QString log = m_filePath + QStringLiteral("-wal");
    if (QFile::exists(log) && !QFile::copy(log, kept + QStringLiteral("-wal"))) {
        qWarning() << "[Database] the damaged file's log could not be kept aside";
        QFile::remove(kept);
        return QString();
    }
    return kept;
}

// Moves the file, unlike keepDamagedCopy, and so needs it closed: open drops its connection first
// and no pool connection exists yet. The log has to go with it, or SQLite would find an old log
// beside the new file.
QString Database::keepDamagedFileAside()
{
    const QString kept = DamagedDatabase::keptName(m_filePath);
    if (!QFile::rename(m_filePath, kept)) {
        qWarning() << "[Database] the damaged file could not be kept aside";
        return QString();
    }
    // Its log belongs to it; the shared-memory index is rebuilt from the log when needed.
    QFile::rename(m_filePath + QStringLiteral("-wal"), kept + QStringLiteral("-wal"));
    QFile::remove(m_filePath + QStringLiteral("-shm"));
    qWarning().noquote() << "[Database] the file could not be read; kept as" << kept
                         << "and a new one started";
    return kept;
}

void Database::createNewFile(QSqlDatabase& db)
{
    int locationId = 0;
    // The id of the first location row comes from the schema code. It is passed on after a success
    // alone, as it would otherwise be 0.
    const bool created = DatabaseSchema::createNewFile(db, StoragePath::getDefaultLocation(), &locationId);
    if (!created) {
        qWarning() << "[Database] creating the tables failed";
        return;
    }
    StoragePath::instance()->setCurrentLocation(locationId, StoragePath::getDefaultLocation());
}

void Database::openExisting(QSqlDatabase& db)
{
    QSqlQuery query(db);
    // CurLocationId may be unset or name a location row that is gone. The query then returns
    // nothing, and the default folder is stored and made current.
    const bool found = query.exec(QStringLiteral(
                           "select id, path from location where id in (select value from config where "
                           "param = 'CurLocationId');"))
        && query.next();
    if (found)
        StoragePath::instance()->setCurrentLocation(query.value(0).toInt(), normalizeDirPath(query.value(1).toString()));
    else
        insertDefaultLocation(db);
    // Ends the select before the settings are written and the tables changed; SQLite refuses some
    // schema changes while a read is open.
    query.finish();

    bool ok = false;
    // A missing or unreadable version counts as 0, which means unknown: the cache flag is reset,
    // but migrate is not called, as there is no version to start from.
    const int version = DatabaseSchema::config(db, QStringLiteral("dbversion")).toInt(&ok);
    m_openedVersion = ok ? version : 0;
    // Any difference counts, a higher stored version as well as a lower one.
    if (m_openedVersion != kSchemaVersion)
        DatabaseSchema::setConfig(db, QStringLiteral("cache/clear_web_cache_flag"), QStringLiteral("0"));
    if (DatabaseSchema::config(db, QStringLiteral("settings_audiotrack_language")).isEmpty())
        DatabaseSchema::setConfig(db, QStringLiteral("settings_audiotrack_language"), QStringLiteral("Original Audio"));
    if (m_openedVersion != 0)
        DatabaseSchema::migrate(db, m_openedVersion);
}

// For callers without a connection. The variant taking one is used while opening, on the
// connection that is already at work.
int Database::insertDefaultLocation()
{
    QSqlDatabase db = acquireConnection();
    const int id = insertDefaultLocation(db);
    releaseConnection(db);
    return id;
}

int Database::insertDefaultLocation(QSqlDatabase& db)
{
    const QString path = StoragePath::getDefaultLocation();
    const int id = DatabaseSchema::insertDefaultLocation(db, path);
    StoragePath::instance()->setCurrentLocation(id, path);
    return id;
}

void Database::initIndexFromQueue()
{
    QElapsedTimer timer;
    timer.start();
    const qint64 last = getLastInsertTime();
    // With the clock at 1700000000 and 1700000500 as the largest stored key, the counter is seeded
    // with 1700000501. That happens when the clock was set back, or when rows came in faster than
    // one a second.
    if (last >= m_insertQueue.lastKey()) {
        m_insertQueue.seed(last + 1);
        qDebug() << "getLastInsertTime" << last + 1;
    }
    qDebug() << "initIndexFromQueue" << timer.elapsed() << "ms"
             << "this" << static_cast<const void*>(this);
}

void Database::startInsertThread()
{
    // Besides owning the thread, this pointer tells mayHoldWrites that somebody is there to write
    // what is held. flushInsertQueue resets it.
    m_insertThread = std::make_unique<Stdthread>();
    m_insertThread->setTask(this);
    m_insertThread->start(QThread::InheritPriority);
}

// True means written or kept for later; false means the statement failed for a reason of its own
// and a retry would not help. A caller that needs the change to be in the file at once, or an id
// from it, cannot rely on the result.
bool Database::exec(const QString& sql, const QVariantList& values)
{
    bool ok = true;
    if (!holdBehindHeld(sql, values)) {
        QSqlDatabase db = acquireConnection();
        // The window's thread does not wait out another program's lock: what it refuses is held
        // and the insert thread writes it.
        const bool waitBriefly = !m_flushed.load() && mayHoldWrites();
        // Three waits for a lock: kLateLockWaitMs once the end's flush is over, a quarter of a
        // second on the GUI thread, and the pool's own timeout for other threads.
        if (m_flushed.load())
            setBusyTimeout(db, kLateLockWaitMs);
        else if (waitBriefly)
            setBusyTimeout(db, kGuiLockWaitMs);
        QSqlError error;
        ok = writeReopening(
            db, &error, [&](QSqlError* failure) { return writeStatement(db, sql, values, failure); });
        // The connection goes back to the pool for others to use and must not keep the short wait.
        if (waitBriefly)
            setBusyTimeout(db, SqlConnectionPool::kBusyTimeoutMs);
        releaseConnection(db);
        if (!ok) {
            qWarning() << error.text();
            qWarning() << "Database::exec failed" << sql;
            // Held before it is told, so the insert thread never finds the refusal with nothing
            // held and takes it for over.
            if (isRefusal(error)) {
                // From here the statement is in the hands of the insert thread, so the caller is
                // told that it went well. Statements made after it line up behind it in
                // holdBehindHeld.
                holdStatement(sql, values);
                noteFailure(error, false);
                ok = true;
            }
        }
    }
    // The flag spares the lock when nobody observes. The observer hears of each statement, also
    // those held or failed, and is called under the lock, so it cannot be replaced in the middle
    // of a call.
    if (m_observed.load()) {
        QMutexLocker locker(&m_observerMutex);
        if (m_observer)
            m_observer(sql, values);
    }
    return ok;
}

bool Database::writeStatement(
    QSqlDatabase& db, const QString& sql, const QVariantList& values, QSqlError* error)
{
    if (!db.isOpen()) {
        *error = notOpenError();
        return false;
    }
    QSqlQuery query(db);
    if (prepareAndRun(query, sql, values))
        return true;
    *error = query.lastError();
    return false;
}

bool Database::holdBehindHeld(const QString& sql, const QVariantList& values)
{
    // No thread waits for the file's check: what it writes meanwhile goes in after the check, and
    // after what the last end kept, in its order.
    const bool checking = checkPending();
    {
        QMutexLocker locker(&m_heldMutex);
        // Once one statement is held, the next ones must wait too. If title A were held and title
        // B written straight away, A would be written later and win. This applies to statements
        // from every thread, not just the GUI's.
        if (!m_flushed.load() && (checking || !m_heldStatements.isEmpty())) {
            m_heldStatements.append({ sql, values });
            return true;
        }
    }
    if (!isSpilling())
        return false;
    // After the end the same rule holds for the unsaved file: once something was put there, later
    // statements follow it, even if the library would take them by now.
    spill({ statementEntry(sql, values) });
    return true;
}

// m_flushed is tested under the lock in which spillHeld sets it and empties the lists. An entry is
// thus either taken along by spillHeld or written to the unsaved file here, and cannot end up in a
// list nobody reads any more. The JSON entry comes as a function, so it is built only when it is
// needed.
template <typename Entry, typename Spilled>
void Database::hold(QVector<Entry>& held, const Entry& entry, const Spilled& spilled)
{
    {
        QMutexLocker locker(&m_heldMutex);
        if (!m_flushed.load()) {
            held.append(entry);
            return;
        }
    }
    spill({ spilled() });
}

void Database::holdStatement(const QString& sql, const QVariantList& values)
{
    hold(m_heldStatements, { sql, values }, [&] { return statementEntry(sql, values); });
}

void Database::holdConfig(const QString& param, const QString& value)
{
    hold(m_heldConfig, { param, value }, [&] { return settingEntry(param, value); });
}

void Database::setStatementObserver(StatementObserver observer)
{
    QMutexLocker locker(&m_observerMutex);
    m_observer = std::move(observer);
    // Set while the lock is still held, so the flag and the observer change together for anyone
    // who takes it.
    m_observed.store(bool(m_observer));
}

// For inserts whose id the caller needs now. They cannot be held like those of exec, so a refused
// one is logged and answered with 0.
qint64 Database::sqlInsertAndGetLastId(const QString& sql, const QVariantList& values)
{
    waitUntilCheckedOffGuiThread();
    QSqlDatabase db = acquireConnection();
    qint64 id = 0;
    {
        // The query lives in a block of its own so that it is finished before the connection goes
        // back. A statement still open on a pooled connection could keep a read going for whoever
        // borrows it next. The reading methods below follow the same pattern.
        QSqlQuery query(db);
        if (!prepareAndRun(query, sql, values)) {
            qWarning() << "Database::sqlInsertAndGetLastId SQL exec Error:" << sql << query.lastError().text();
        } else {
            id = query.lastInsertId().toLongLong();
        }
    }
    releaseConnection(db);
    return id;
}

QSqlDatabase Database::acquireConnection()
{
    return m_pool.acquire();
}

void Database::releaseConnection(const QSqlDatabase& db)
{
    m_pool.release(db);
}

int Database::connectionCount() const
{
    return m_pool.connectionCount();
}

qint64 Database::takeInsertTime()
{
    return m_insertQueue.takeInsertTime();
}

// The mutex is held for the whole call, and flushInsertQueue takes it before it switches
// m_writeDirectly. A row is therefore either in the queue in time for the last drain or written
// directly here.
void Database::enqueueLibraryRow(const PendingLibraryRow& row)
{
    QMutexLocker locker(&m_directWriteMutex);
    if (!m_writeDirectly) {
        m_insertQueue.enqueue(row);
        return;
    }
    if (isSpilling()) {
        spill({ rowEntry(row) });
        return;
    }
    QSqlDatabase db = acquireConnection();
    // The end is under way, so one row may not hold it up for the pool's full timeout.
    setBusyTimeout(db, kLateLockWaitMs);
    QSqlError error;
    const bool written
        = writeReopening(db, &error, [&](QSqlError* failure) { return writeRow(db, row, failure); });
    releaseConnection(db);
    // A refused row goes to the unsaved file, and m_spilling then sends all later ones the same
    // way. A row that failed for its own sake has been logged by writeRow and is not kept.
    if (!written && isRefusal(error)) {
        noteFailure(error, false);
        spill({ rowEntry(row) });
    }
}

int Database::clearInsertQueue(const QVector<qint64>& fileIds)
{
    return m_insertQueue.drop(fileIds);
}

int Database::pendingRowCount() const
{
    return m_insertQueue.pendingCount();
}

bool Database::isRowPending(qint64 fileId) const
{
    return m_insertQueue.isPending(fileId);
}

// May be called more than once and from several ways out; the work is done the first time.
// Afterwards rows, statements and settings are written directly by their callers, with the unsaved
// file behind them.
void Database::flushInsertQueue()
{
    if (m_insertThread) {
        // The order counts: the queue is stopped so the loops end, the statement in progress is
        // interrupted, and only then is the thread taken down. The other way round this would wait
        // for a check of the whole file.
        m_insertQueue.stop();
        endCheckForTheEnd();
        m_insertThread.reset();
        // A thread stopped before it began leaves the check to the next start: it is over for this
        // run, and nothing waits for it.
        QVector<std::function<void()>> callbacks;
        {
            QMutexLocker locker(&m_checkMutex);
            // Read after the thread is gone, so the answer is final. If the check never began, the
            // location repair below is still owed.
            m_checkBegunBeforeTheEnd = m_checkThread != nullptr;
            m_checkDone = true;
            callbacks.swap(m_checkCallbacks);
            m_checked.wakeAll();
        }
        for (const std::function<void()>& callback : qAsConst(callbacks))
            callback();
    }
    // What the thread left, and rows queued after it had looked for the last time. However the end
    // is asked for, it keeps to a bounded time: what the file does not take within it (another
    // program's lock, a read-only folder, a full disk) goes to the unsaved file.
    QMutexLocker locker(&m_directWriteMutex);
    if (m_writeDirectly)
        return;
    // From here enqueueLibraryRow writes rows itself; callers waiting on the mutex find this set.
    m_writeDirectly = true;
    // One budget of 3000 ms for all that follows. Each step gets what is left as its wait for a
    // lock: if the held writes used 1200 ms, the rows have 1800 together.
    const QDeadlineTimer deadline(kFlushMs);
    // While what the last end kept is not filed, what this run holds goes behind it, unwritten.
    const bool keptFiled = m_keptFiled.load();
    // Older writes must reach the library first. As they are still in their own file, this run's
    // writes are spilled behind them even when the library is free.
    if (!keptFiled) {
        QMutexLocker spillLocker(&m_spillMutex);
        m_spilling = true;
    }
    if (!m_checkBegunBeforeTheEnd) {
        // The one write of the check that every start makes, within the end's time.
        QSqlDatabase db = acquireConnection();
        setBusyTimeout(db, deadline.remainingTime());
        fixMissingLocations(db);
        setBusyTimeout(db, SqlConnectionPool::kBusyTimeoutMs);
        releaseConnection(db);
        m_checkBegunBeforeTheEnd = true;
    }
    if (keptFiled && (m_insertQueue.pendingCount() > 0 || hasHeldWrites())) {
        QSqlDatabase db = acquireConnection();
        setBusyTimeout(db, deadline.remainingTime());
        // Rows are tried when the held writes went in. If those were refused, the rows would most
        // likely be refused too and use up the time.
        if (writeHeld(db))
            writePendingRows(db, false, &deadline);
        setBusyTimeout(db, kLateLockWaitMs);
        releaseConnection(db);
    }
    // Called even when nothing is left, because it also sets m_flushed, which ends the holding of
    // writes.
    spillHeld();
}

// error may be null. False covers a refusal, which the caller handles by keeping the row, and a
// failure of the row itself, which is logged here.
bool Database::writeRow(QSqlDatabase& db, const PendingLibraryRow& row, QSqlError* error)
{
    if (!db.isOpen()) {
        if (error)
            *error = notOpenError();
        return false;
    }
    QSqlQuery query(db);
    // A file SQLite cannot open fails the prepare; its code says why.
    if (!query.prepare(kInsertRowSql)) {
        if (error)
            *error = query.lastError();
        return false;
    }
    query.bindValue(QStringLiteral(":snapshot"), bindable(row.snapshot));
    query.bindValue(QStringLiteral(":favicon"), bindable(row.favicon));
    // The quality found in the file wins over the one asked for, which is kept beside it in
    // spec_quality. Asked for 1080 with a file of 720, the row gets quality 720 and spec_quality
    // 1080; with fileQuality 0 both are 1080.
    query.bindValue(QStringLiteral(":quality"), bindable(row.fileQuality > 0 ? row.fileQuality : row.quality));
    query.bindValue(QStringLiteral(":spec_quality"), bindable(row.quality));
    query.bindValue(QStringLiteral(":has_cc"), bindable(row.hasCc));
    query.bindValue(QStringLiteral(":title"), bindable(row.title));
    query.bindValue(QStringLiteral(":filesize"), bindable(row.filesize));
    query.bindValue(QStringLiteral(":format"), bindable(row.format));
    query.bindValue(QStringLiteral(":medialocation"), bindable(row.medialocation));
    query.bindValue(QStringLiteral(":locationId"), bindable(row.locationId));
    query.bindValue(QStringLiteral(":relativepath"), bindable(row.relativepath));
    query.bindValue(QStringLiteral(":duration"), bindable(row.duration));
    // The queue keeps "hide", the table "show", so the value is turned round here and again in
    // updateLibraryItem.
    query.bindValue(QStringLiteral(":show_snapshot"), bindable(row.hideSnapshot == 0 ? 1 : 0));
    // Waiting rows carry the address in plain form; it is enciphered on its way into the table,
    // and by rowEntry on its way into the unsaved file.
    query.bindValue(QStringLiteral(":downloadUrl"), bindable(StoredDownloadUrl::encode(row.downloadUrl)));
    query.bindValue(QStringLiteral(":sourceUrl"), bindable(row.sourceUrl));
    query.bindValue(QStringLiteral(":is_batch"), bindable(row.isBatch));
    query.bindValue(QStringLiteral(":state"), bindable(row.state));
    query.bindValue(QStringLiteral(":meta"), bindable(row.meta));
    query.bindValue(QStringLiteral(":playlist_head"), bindable(row.playlistHead));
    query.bindValue(QStringLiteral(":fail_code"), row.failCode);
    query.bindValue(QStringLiteral(":fail_text"), bindable(row.failText));
    query.bindValue(QStringLiteral(":insert_time"), bindable(row.insertTime));
    if (query.exec())
        return true;
    if (error)
        *error = query.lastError();
    // A refusal is told by the caller, once while it lasts.
    if (isRefusal(query.lastError()))
        return false;
    qWarning() << kInsertRowSql;
    qWarning() << "Database::libraryWithSnapshotInsert SQL exec Error:" << query.lastError().text();
    return false;
}

// Writes rows in queue order until the queue is empty, which gives true, or until the file refuses
// one or the deadline passes, which gives false. paced is for the insert thread, deadline for the
// end's flush.
bool Database::writePendingRows(QSqlDatabase& db, bool paced, const QDeadlineTimer* deadline)
{
    PendingLibraryRow row;
    // beginWrite hands out the head row, and each pass has to answer it with endWrite, which
    // finishes it, or putBack, which returns it to the head.
    while (m_insertQueue.beginWrite(&row)) {
        // A row without a source address is dropped unwritten; spillHeld and fileUnsavedWrites
        // pass over such rows too.
        if (row.sourceUrl.isEmpty()) {
            m_insertQueue.endWrite();
            continue;
        }
        if (deadline) {
            // Tested before each row, and the rest of the time becomes that row's lock wait, so
            // that a long queue or a single lock cannot overrun the end's time.
            if (deadline->hasExpired()) {
                m_insertQueue.putBack(row);
                return false;
            }
            setBusyTimeout(db, deadline->remainingTime());
        }
        QSqlError error;
        if (!writeReopening(db, &error, [&](QSqlError* failure) { return writeRow(db, row, failure); })
            && isRefusal(error)) {
            // The file does not take it for now: the row waits at the head with the changes
            // addressed to it, and is tried again, instead of being lost.
            m_insertQueue.putBack(row);
            // Told once per spell of refusal: the flag is cleared when a row gets through.
            if (!m_rowsRefused)
                qWarning() << "[Database] rows wait for the file:" << error.text();
            m_rowsRefused = true;
            noteFailure(error, true);
            return false;
        }
        // Reached after a success and also after a row failed on its own account. That row is
        // finished and dropped, or it would block all those behind it.
        m_rowsRefused = false;
        m_insertQueue.endWrite();
        if (paced && !m_insertQueue.isStopped())
            QThread::msleep(kRowPauseMs);
    }
    return true;
}

// The insert thread's work: the check, then turns of held writes followed by rows until the queue
// is stopped. Held writes go first, as later statements line up behind them.
void Database::run()
{
    // Before the first write: a file about to be mended takes none.
    checkFile();
    QSqlDatabase db = acquireConnection();
    // Shorter than the pool's timeout, so that a stop is noticed soon even while another program
    // holds the lock.
    setBusyTimeout(db, kWriterLockWaitMs);
    int pauseMs = kFirstRetryMs;
    while (!m_insertQueue.isStopped()) {
        // Read-only is the refusal that trying again cannot cure by itself, since the open
        // connections stay read-only. No write is attempted until takesWritesAgain has replaced
        // them.
        if (m_refusal.load() == SqliteResult::ReadOnly && !takesWritesAgain(db)) {
            m_insertQueue.pause(pauseMs);
            pauseMs = qMin(pauseMs * 2, kLastRetryMs);
            continue;
        }
        bool written = writeHeld(db);
        // No row within the wait leaves written as it was, and the turn counts as a good one.
        if (written && m_insertQueue.waitForRows(kIdleWaitMs))
            written = writePendingRows(db, true);
        if (written) {
            // Not over while a write held during the idle wait has yet to be tried.
            if (!hasHeldWrites())
                noteWritten();
            pauseMs = kFirstRetryMs;
            continue;
        }
        m_insertQueue.pause(pauseMs);
        pauseMs = qMin(pauseMs * 2, kLastRetryMs);
    }
    // What is still waiting is written by flushInsertQueue, within its time.
    if (m_retiring) {
        // The stop came while the pool was being renewed. takesWritesAgain had already given up
        // this thread's connection, so there is none to release.
        m_pool.finishRetire();
        return;
    }
    setBusyTimeout(db, SqlConnectionPool::kBusyTimeoutMs);
    releaseConnection(db);
}

// Works over several calls. The first one that finds the file writable gives back this thread's
// connection and retires the pool; as long as others still hold connections, later calls ask
// finishRetire again. On true, db is a new connection, and until then it is empty.
bool Database::takesWritesAgain(QSqlDatabase& db)
{
    // Nothing is tried (and nothing logged) while the file or its folder stays read-only.
    const QString folder = QFileInfo(m_filePath).absolutePath();
    const QStringList paths { folder, m_filePath, m_filePath + QStringLiteral("-wal"),
        m_filePath + QStringLiteral("-shm") };
    for (const QString& path : paths) {
        const QByteArray name = QFile::encodeName(path);
        // A log that does not exist is no obstacle, so a path counts against the file only if it
        // exists and cannot be written. The folder is among them because SQLite creates its log
        // there.
        if (::access(name.constData(), F_OK) == 0 && ::access(name.constData(), W_OK) != 0)
            return false;
    }
    // SQLite keeps every connection of this process read-only while one it opened so is open:
    // all of them are closed, and this one opened afresh once none is open any more.
    if (!m_retiring) {
        m_retiring = true;
        releaseConnection(db);
        db = QSqlDatabase();
        m_pool.retire();
    }
    if (!m_pool.finishRetire())
        return false;
    m_retiring = false;
    db = acquireConnection();
    // The new connection comes with the pool's timeout and needs the insert thread's shorter one
    // again.
    setBusyTimeout(db, kWriterLockWaitMs);
    return true;
}

void Database::exitRun()
{
}

// Settings rows.

bool Database::hasConfig(const QString& param)
{
    // Held settings are looked at before the file, so a value just set can be read back even
    // though it has not been stored yet. getConfig does the same.
    QString held;
    if (heldConfig(param, &held))
        return true;
    QSqlDatabase db = acquireConnection();
    const bool found = ConfigTable::contains(db, param);
    releaseConnection(db);
    return found;
}

QString Database::getConfig(const QString& param)
{
    QString held;
    if (heldConfig(param, &held))
        return held;
    QSqlDatabase db = acquireConnection();
    const QString value = DatabaseSchema::config(db, param);
    releaseConnection(db);
    return value;
}

// On the GUI thread with the insert thread at work, a setting waits briefly for the lock at most
// and is held otherwise. On other threads, and after the end, it is written directly, following
// the check and the pool's or the late timeout. Nothing is returned: a refused setting is kept,
// and getConfig reports it from there.
void Database::setConfig(const QString& param, const QString& value)
{
    const bool mayHold = mayHoldWrites();
    // The window does not wait for the file's check (it reads the whole file): what it sets
    // meanwhile is held, and the insert thread writes it once the check is over.
    const bool checking = mayHold && checkPending();
    if (!mayHold)
        waitUntilChecked();
    if (mayHold) {
        QMutexLocker locker(&m_heldMutex);
        // Behind settings already held, so the last value written is the one that stays.
        if (checking || !m_heldConfig.isEmpty()) {
            m_heldConfig.append({ param, value });
            return;
        }
    }
    // Some write is already in the unsaved file, so this one goes there too and the order is kept.
    if (isSpilling()) {
        spill({ settingEntry(param, value) });
        return;
    }
    QSqlDatabase db = acquireConnection();
    if (m_flushed.load())
        setBusyTimeout(db, kLateLockWaitMs);
    QSqlError error;
    const bool written = writeReopening(db, &error, [&](QSqlError* failure) {
        if (!mayHold)
            return ConfigTable::setValue(db, param, value, failure);
        // Our own writers hold the lock for a row at a time; longer, another program holds it.
        QSqlQuery begin(db);
        setBusyTimeout(db, kGuiLockWaitMs);
        // Takes the write lock at once, which puts the whole wait for other programs into this one
        // statement under the 250 ms. A plain BEGIN would meet the lock later, in the middle of
        // the writing.
        const bool began = begin.exec(QStringLiteral("BEGIN IMMEDIATE"));
        if (!began)
            *failure = begin.lastError();
        // Put back whether or not BEGIN succeeded, since the connection returns to the pool.
        setBusyTimeout(db, SqlConnectionPool::kBusyTimeoutMs);
        if (!began)
            return false;
        bool ok = ConfigTable::setValue(db, param, value, failure);
        if (ok) {
            QSqlQuery commit(db);
            ok = commit.exec(QStringLiteral("COMMIT"));
            if (!ok) {
                *failure = commit.lastError();
                qWarning() << "[Database] commit failed" << commit.lastError().text();
            }
        }
        // The pooled connection goes back without the transaction and its lock.
        if (!ok)
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return ok;
    });
    releaseConnection(db);
    // A failure that is the setting's own is not held, because it would fail again in the same
    // way.
    if (written || !isRefusal(error))
        return;
    // The warning is for the first held setting; while others are waiting it has already been
    // given.
    if (isLockError(error) && mayHold && heldConfigCount() == 0)
        qWarning() << "[Database] the file is locked by another program; settings are held until it is free";
    holdConfig(param, value);
    noteFailure(error, false);
}

int Database::heldConfigCount() const
{
    QMutexLocker locker(&m_heldMutex);
    return m_heldConfig.size();
}

int Database::heldStatementCount() const
{
    QMutexLocker locker(&m_heldMutex);
    return m_heldStatements.size();
}

bool Database::hasHeldWrites() const
{
    QMutexLocker locker(&m_heldMutex);
    return !m_heldConfig.isEmpty() || !m_heldStatements.isEmpty();
}

void Database::setWaitObserver(WaitObserver observer)
{
    QMutexLocker locker(&m_heldMutex);
    m_waitObserver = std::move(observer);
}

void Database::setRefusalObserver(RefusalObserver observer)
{
    QMutexLocker locker(&m_heldMutex);
    m_refusalObserver = std::move(observer);
}

bool Database::mayHoldWrites() const
{
    // Held settings are written by the insert thread; once it has stopped, writes are direct.
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread() && m_insertThread && !m_insertQueue.isStopped();
}

bool Database::heldConfig(const QString& param, QString* value) const
{
    QMutexLocker locker(&m_heldMutex);
    // Searched from the newest back, as a setting may be held more than once: with a=1 and then
    // a=2 held, the answer is 2. Then come the settings the last end kept, and after them, in the
    // callers, the file.
    for (int i = m_heldConfig.size() - 1; i >= 0; --i) {
        if (m_heldConfig.at(i).first == param) {
            *value = m_heldConfig.at(i).second;
            return true;
        }
    }
    // Kept by the last end and not filed yet: newer than the file's.
    const auto kept = m_keptConfig.constFind(param);
    if (kept == m_keptConfig.constEnd())
        return false;
    *value = kept.value();
    return true;
}

// Writes all held settings and statements in one transaction, so a refusal halfway leaves both the
// file and the lists as they were. True also when there is nothing to write.
bool Database::writeHeld(QSqlDatabase& db)
{
    QVector<QPair<QString, QString>> configs;
    QVector<QPair<QString, QVariantList>> statements;
    {
        QMutexLocker locker(&m_heldMutex);
        // Copied and not taken out: until the commit, heldConfig must still find the settings, and
        // a refusal leaves them held without further work. The lock is not kept during the write,
        // so the GUI thread can add more meanwhile.
        configs = m_heldConfig;
        statements = m_heldStatements;
    }
    if (configs.isEmpty() && statements.isEmpty())
        return true;
    QSqlError error;
    const bool written = writeReopening(db, &error, [&](QSqlError* failure) {
        QSqlQuery begin(db);
        if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
            *failure = begin.lastError();
            return false;
        }
        // A write refused for its own sake is dropped (logged); one the file refuses keeps them all.
        bool ok = true;
        // A setting that fails for its own sake counts as done, so that it cannot hold back the
        // rest; a refusal by the file ends the loop and the transaction.
        for (int i = 0; ok && i < configs.size(); ++i)
            ok = ConfigTable::setValue(db, configs.at(i).first, configs.at(i).second, failure)
                || !isRefusal(*failure);
        for (int i = 0; ok && i < statements.size(); ++i) {
            ok = writeStatement(db, statements.at(i).first, statements.at(i).second, failure);
            if (!ok && !isRefusal(*failure)) {
                qWarning() << "[Database] a held write failed:" << failure->text();
                ok = true;
            }
        }
        if (ok) {
            QSqlQuery commit(db);
            ok = commit.exec(QStringLiteral("COMMIT"));
            if (!ok)
                *failure = commit.lastError();
        }
        if (!ok)
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return ok;
    });
    if (!written) {
        noteFailure(error, true);
        return false;
    }
    {
        QMutexLocker locker(&m_heldMutex);
        // Removes from the front just as many as were copied. With three copied and two added
        // during the write, the two stay for the next turn. New entries are added at the back,
        // which is what makes this right.
        m_heldConfig.remove(0, configs.size());
        m_heldStatements.remove(0, statements.size());
    }
    qInfo() << "[Database]" << configs.size() << "held settings and" << statements.size()
            << "held changes written";
    return true;
}

// Sorts a failure into "locked", which is expected to pass, and "refused". writer is true for the
// paths that retry, as these alone can tell how long a lock lasts.
void Database::noteFailure(const QSqlError& error, bool writer)
{
    if (isLockError(error)) {
        // How long the lock lasts is told by the insert thread, which keeps trying.
        if (writer)
            noteLocked();
        return;
    }
    // 0 in m_refusal means the file takes writes, so an error without a code is entered as "cannot
    // open".
    const int code = primaryCode(error) != 0 ? primaryCode(error) : SqliteResult::CantOpen;
    // The same code again is not told twice; a different one is, for instance when a full disk is
    // followed by a read-only file.
    if (m_refusal.exchange(code) == code)
        return;
    qWarning() << "[Database] the file refuses writes; they are held until it takes them. SQLite code:"
               << error.nativeErrorCode();
    tell(m_refusalObserver, code);
}

void Database::noteLocked()
{
    // The first locked attempt just starts the clock. Later ones measure from there, until
    // noteWritten invalidates it.
    if (!m_lockedSince.isValid()) {
        m_lockedSince.start();
        return;
    }
    // Still locked after as long as a write may wait: the user is told, once. The observer is
    // read after the flag changes: one set during the wait, after it found the flag unset, is told.
    if (m_lockedSince.elapsed() < SqlConnectionPool::kBusyTimeoutMs || m_waitingForLock.exchange(true))
        return;
    qWarning() << "[Database] still waiting for the file's lock;" << heldConfigCount() << "settings,"
               << heldStatementCount() << "changes and" << pendingRowCount() << "rows held";
    tell(m_waitObserver, true);
}

// Called by run when a turn went well and nothing is held. Swapping the flags makes sure that the
// end of a wait or of a refusal is told once, and only if its beginning was noted.
void Database::noteWritten()
{
    m_lockedSince.invalidate();
    if (m_waitingForLock.exchange(false)) {
        qInfo() << "[Database] the file is free again";
        tell(m_waitObserver, false);
    }
    if (m_refusal.exchange(0) != 0) {
        qInfo() << "[Database] the file takes writes again";
        tell(m_refusalObserver, 0);
    }
}

template <typename Observer, typename Value> void Database::tell(const Observer& observer, Value value)
{
    // Read under the lock and called outside it: an observer may set another.
    Observer current;
    {
        QMutexLocker locker(&m_heldMutex);
        current = observer;
    }
    if (current)
        current(value);
}

bool Database::isSpilling()
{
    QMutexLocker locker(&m_spillMutex);
    return m_spilling;
}

// Returns whether the entries are on disk. Setting m_spilling and appending under one lock keeps
// the entries in the order in which the writers came.
bool Database::spill(const QVector<QJsonObject>& entries)
{
    QMutexLocker locker(&m_spillMutex);
    // Every later write follows it there, so the next start files them in the order they were made.
    m_spilling = true;
    if (m_unsaved.append(entries)) {
        m_spillLost = 0;
        return true;
    }
    // Only the first loss in a row is logged; a successful append resets the count, so a later
    // loss is told again.
    if (m_spillLost++ == 0)
        qWarning().noquote() << "[Database] a write after the end could not be kept:" << m_unsaved.error();
    return false;
}

// The last step of the end: empties the lists and the queue and keeps whatever was in them.
// Returns without touching the unsaved file if there was nothing.
void Database::spillHeld()
{
    QVector<QPair<QString, QString>> configs;
    QVector<QPair<QString, QVariantList>> statements;
    {
        QMutexLocker locker(&m_heldMutex);
        configs.swap(m_heldConfig);
        statements.swap(m_heldStatements);
        // Set in the same locked section as the swap. From now on hold sends its entries to the
        // unsaved file and holdBehindHeld stops adding to the lists.
        m_flushed.store(true);
    }
    QVector<PendingLibraryRow> rows;
    PendingLibraryRow row;
    while (m_insertQueue.beginWrite(&row)) {
        if (!row.sourceUrl.isEmpty())
            rows.append(row);
        m_insertQueue.endWrite();
    }
    if (configs.isEmpty() && statements.isEmpty() && rows.isEmpty())
        return;
    // Settings, then statements, then rows, and the next start files them in this order. Changes
    // to waiting rows were made in the rows themselves, so the statements do not depend on the
    // rows behind them.
    QVector<QJsonObject> entries;
    for (const auto& entry : qAsConst(configs))
        entries.append(settingEntry(entry.first, entry.second));
    for (const auto& entry : qAsConst(statements))
        entries.append(statementEntry(entry.first, entry.second));
    for (const PendingLibraryRow& each : qAsConst(rows))
        entries.append(rowEntry(each));
    QMutexLocker locker(&m_spillMutex);
    m_spilling = true;
    if (m_unsaved.append(entries)) {
        qWarning().noquote() << "[Database] the file did not take" << rows.size() << "rows," << configs.size()
                             << "settings and" << statements.size() << "changes before the end; kept in"
                             << m_unsaved.path() << "for the next start";
        return;
    }
    // Counts this loss as told, so that spill stays quiet about the following ones until an append
    // succeeds.
    m_spillLost = 1;
    qWarning().noquote() << "[Database] the file did not take" << rows.size() << "rows," << configs.size()
                         << "settings and" << statements.size()
                         << "changes before the end, and nothing could be kept for the next start:"
                         << m_unsaved.error();
}

// Only reads at this point: the writes go in later, on the insert thread. What has to be known at
// once is taken out here, namely the settings, so that heldConfig answers with them, and the
// largest row key.
void Database::readKeptWrites()
{
    m_kept = m_unsaved.read();
    if (m_kept.isEmpty())
        return;
    qint64 lastKey = 0;
    {
        QMutexLocker locker(&m_heldMutex);
        for (const UnsavedWritesFile::Kept& file : qAsConst(m_kept)) {
            // A setting kept twice ends up with its last value, as insert replaces the earlier
            // one. Statement entries take the other branch as rows with key 0 and do not affect
            // the maximum.
            for (const QJsonObject& entry : file.entries) {
                if (entry.contains(QLatin1String("setting")))
                    m_keptConfig.insert(entry.value(QLatin1String("setting")).toString(),
                        entry.value(QLatin1String("value")).toString());
                else
                    lastKey = qMax(
                        lastKey, rowOfEntry(entry.value(QLatin1String("row")).toObject()).insertTime);
            }
        }
    }
    // Keys of this run start past the kept rows' keys, filed or not.
    if (lastKey >= m_insertQueue.lastKey())
        m_insertQueue.seed(lastKey + 1);
    // Makes fileUnsavedWrites do its work, and lets the end spill this run's writes for as long as
    // it has not.
    m_keptFiled.store(false);
}

// Files the kept writes in one transaction and removes their files after the commit. True means
// there is nothing more to do in this run. False means the caller may try again, unless a stop has
// come; everything kept is then still there.
bool Database::fileUnsavedWrites(QSqlDatabase& db)
{
    if (m_keptFiled.load())
        return true;
    // From this moment getConfig reads the file again and the end may write directly. The settings
    // go first, under the lock their readers use.
    const auto filedAll = [this] {
        {
            QMutexLocker locker(&m_heldMutex);
            m_keptConfig.clear();
        }
        m_kept.clear();
        m_keptFiled.store(true);
        return true;
    };
    // Stays null without a test's hook, and then no tracing is set up.
    sqlite3* const traced = m_duringFiling ? handleOf(db) : nullptr;
    const FilingTrace trace { m_duringFiling, [this] { endCheckForTheEnd(); } };
    if (traced)
        sqlite3_trace_v2(traced, SQLITE_TRACE_STMT, onFilingStatement, const_cast<FilingTrace*>(&trace));
    // Takes the trace off on every way out, since the connection goes on to other work and the
    // trace object is local.
    const auto untrace = qScopeGuard([traced] {
        if (traced)
            sqlite3_trace_v2(traced, 0, nullptr, nullptr);
    });
    // The end's stop may land on any statement here: a write it stops rolls the whole transaction
    // back, a read it stops reads as nothing. Whatever ran since it came is not taken as filed;
    // what the last end kept stays kept, and this run's writes go behind it.
    const auto stopped = [this] { return m_checkStopped.load(); };
    const auto keptForTheNextStart = [] {
        qInfo() << "[Database] the end came while what the last end kept was filed; it stays kept for the "
                   "next start";
        return false;
    };
    // SQLite ends a transaction by itself on some errors, such as a full disk or an interrupt.
    // Autocommit is then on again, and any further write would be stored singly, outside the
    // transaction.
    const auto inTransaction = [&db] {
        sqlite3* const handle = handleOf(db);
        return handle && sqlite3_get_autocommit(handle) == 0;
    };
    // Filed by a start that ended between its commit and the files' removal.
    const QStringList filed = DatabaseSchema::config(db, kFiledUnsavedParam).split(QLatin1Char(' '));
    // Tested before the marks are used: an interrupted read gives an empty text, and files that
    // had already been filed would look new.
    if (stopped())
        return keptForTheNextStart();
    QVector<UnsavedWritesFile::Kept> unfiled;
    QStringList marks;
    for (const UnsavedWritesFile::Kept& file : qAsConst(m_kept)) {
        // This file's writes are in the library; what was missing was its removal. Filing its
        // statements again could undo newer changes.
        if (filed.contains(file.mark)) {
            UnsavedWritesFile::remove(file.path);
            continue;
        }
        unfiled.append(file);
        marks.append(file.mark);
    }
    if (unfiled.isEmpty())
        return filedAll();
    QSqlQuery begin(db);
    if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        if (stopped())
            return keptForTheNextStart();
        // Neither a lock nor a refusal: this run gives up on it. The files are not removed, so the
        // next start reads them again.
        if (!isRefusal(begin.lastError())) {
            qWarning() << "[Database] what the last end kept cannot be filed:" << begin.lastError().text();
            return filedAll();
        }
        noteFailure(begin.lastError(), true);
        return false;
    }
    int rows = 0;
    int others = 0;
    bool ok = true;
    QSqlError error;
    for (const UnsavedWritesFile::Kept& file : qAsConst(unfiled)) {
        for (const QJsonObject& entry : file.entries) {
            bool written = true;
            if (entry.contains(QLatin1String("row"))) {
                const PendingLibraryRow row = rowOfEntry(entry.value(QLatin1String("row")).toObject());
                // Each row once, also when it reached the file after all.
                if (row.sourceUrl.isEmpty() || rowExists(db, row.insertTime))
                    continue;
                // A false result is judged after the branches, where a row that failed by itself
                // is passed over and a refusal ends the filing.
                written = writeRow(db, row, &error);
                rows += written ? 1 : 0;
            } else if (entry.contains(QLatin1String("setting"))) {
                written = ConfigTable::setValue(db, entry.value(QLatin1String("setting")).toString(),
                    entry.value(QLatin1String("value")).toString(), &error);
                others += written ? 1 : 0;
            } else {
                const QString sql = entry.value(QLatin1String("statement")).toString();
                // Skipped, not treated as a failure, so that one entry of another kind does not
                // hold up the rest.
                if (!isFiledStatement(sql))
                    continue;
                written = writeStatement(
                    db, sql, valuesOfEntry(entry.value(QLatin1String("values")).toArray()), &error);
                others += written ? 1 : 0;
            }
            // A write that failed on its own is passed over; one that took the transaction with
            // it, or that the storage refused, leaves everything for later.
            if (stopped() || !inTransaction() || (!written && isRefusal(error))) {
                ok = false;
                break;
            }
        }
        if (!ok)
            break;
    }
    // The marks go in with what they filed: a start that ends before the files are removed does
    // not file them twice.
    ok = ok && ConfigTable::setValue(db, kFiledUnsavedParam, marks.join(QLatin1Char(' ')), &error);
    // The last look at the stop before the commit. One that landed on any statement up to here may
    // have made a read come back empty, so nothing is committed.
    if (ok && !stopped()) {
        QSqlQuery commit(db);
        ok = commit.exec(QStringLiteral("COMMIT"));
        if (!ok)
            error = commit.lastError();
    } else {
        ok = false;
    }
    if (!ok) {
        // Harmless if SQLite has already rolled back; it fails then, and its result is not needed.
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        if (stopped())
            return keptForTheNextStart();
        if (isRefusal(error))
            noteFailure(error, true);
        else
            qWarning() << "[Database] what the last end kept could not be filed now:" << error.text();
        return false;
    }
    QStringList paths;
    for (const UnsavedWritesFile::Kept& file : qAsConst(unfiled)) {
        // After the commit, not before: should the program end in between, the marks stored with
        // the writes tell the next start that these files are done.
        UnsavedWritesFile::remove(file.path);
        paths.append(file.path);
    }
    qInfo().noquote() << "[Database] filed what the last end kept:" << rows << "rows and" << others
                      << "other writes, from" << paths.join(QStringLiteral(", "));
    return filedAll();
}

// A setting that is missing or no number reads as 0.
int Database::getDownloadTipShowNum()
{
    return getConfig(QStringLiteral("DownloadTipShowNum")).toInt();
}

void Database::setDownloadTipShowNum(int count)
{
    setConfig(QStringLiteral("DownloadTipShowNum"), QString::number(count));
}

int Database::getShowSitesDownloadTip()
{
    return getConfig(QStringLiteral("show_sites_download_tip")).toInt();
}

void Database::setShowSitesDownloadTip(int show)
{
    setConfig(QStringLiteral("show_sites_download_tip"), QString::number(show));
}

// Save locations.

int Database::getLocationId(const QString& path)
{
    QSqlDatabase db = acquireConnection();
    // -1 means there is no such folder. The path is compared as text, so the same folder written
    // differently counts as another.
    int id = -1;
    {
        QSqlQuery query(db);
        if (prepareAndRun(query, QStringLiteral("SELECT id FROM location WHERE path = ?"), { path }) && query.next())
            id = query.value(0).toInt();
    }
    releaseConnection(db);
    return id;
}

int Database::insertLocation(const QString& path)
{
    return static_cast<int>(sqlInsertAndGetLastId(QStringLiteral("INSERT INTO location(path) VALUES(?)"), { path }));
}

// Uses the row of a folder already known, so that its older downloads and the new ones share one
// location id, and adds a row otherwise.
int Database::useLocation(const QString& path)
{
    int id = getLocationId(path);
    if (id < 0)
        id = insertLocation(path);
    setConfig(QStringLiteral("CurLocationId"), QString::number(id));
    return id;
}

QString Database::getLocationPath(int id)
{
    QSqlDatabase db = acquireConnection();
    QString path;
    {
        QSqlQuery query(db);
        if (prepareAndRun(query, QStringLiteral("SELECT path FROM location WHERE id = ?"), { id }) && query.next())
            path = query.value(0).toString();
    }
    releaseConnection(db);
    return path;
}

// Login e-mails.

void Database::saveLoginEmail(const QString& email, const QString& password)
{
    // Sealed before it goes any further, because exec may hold the values, write them to the
    // unsaved file or show them to an observer. An empty password is stored as an empty text.
    const QString sealed = password.isEmpty() ? QString() : SecretStore().protectText(password);
    QSqlDatabase db = acquireConnection();
    bool exists = false;
    {
        QSqlQuery query(db);
        exists = prepareAndRun(query, QStringLiteral("SELECT id FROM login_emails WHERE email = ?"), { email })
            && query.next();
    }
    releaseConnection(db);
    // The connection has been given back by now, as exec borrows one of its own. The update renews
    // createtm as well, which moves the address to the top of getLoginEmails.
    if (exists) {
        exec(QStringLiteral("UPDATE login_emails SET pwd = ?, createtm = strftime('%Y-%m-%d %H:%M:%f', 'now', "
                            "'localtime') WHERE email = ?"),
            { sealed, email });
    } else {
        exec(QStringLiteral("INSERT INTO login_emails(email, pwd, createtm) VALUES(?, ?, strftime('%Y-%m-%d "
                            "%H:%M:%f', 'now', 'localtime'))"),
            { email, sealed });
    }
}

QStringList Database::getLoginEmails()
{
    QSqlDatabase db = acquireConnection();
    QStringList emails;
    {
        QSqlQuery query(db);
        // Saves keep milliseconds, so two saves within one second keep their order.
        if (prepareAndRun(query,
                QStringLiteral("SELECT id, email, createtm FROM login_emails ORDER BY createtm DESC, id DESC"), {})) {
            while (query.next())
                emails.append(query.value(1).toString());
        }
    }
    releaseConnection(db);
    return emails;
}

void Database::removeLoginEmail(const QString& email)
{
    exec(QStringLiteral("DELETE FROM login_emails WHERE email = ?"), { email });
}

// Downloaded subtitles.

void Database::addDownloadedSubtitle(qint64 fileId, const QString& path)
{
    exec(QStringLiteral("INSERT INTO downloaded_subtitles(fileId, path) VALUES(?, ?)"), { fileId, path });
}

void Database::removeDownloadedSubtitles(qint64 fileId)
{
    exec(QStringLiteral("DELETE FROM downloaded_subtitles WHERE fileId = ?"), { fileId });
}

QStringList Database::getDownloadedSubtitles(qint64 fileId)
{
    QSqlDatabase db = acquireConnection();
    QStringList paths;
    {
        QSqlQuery query(db);
        if (prepareAndRun(query, QStringLiteral("SELECT path FROM downloaded_subtitles WHERE fileId = ?"), { fileId })) {
            while (query.next())
                paths.append(query.value(0).toString());
        }
    }
    releaseConnection(db);
    return paths;
}

void Database::updateDownloadedSubtitle(qint64 fileId, const QString& path)
{
    // Changes every subtitle row of this download to the one path.
    exec(QStringLiteral("UPDATE downloaded_subtitles SET path = ? WHERE fileId = ?"), { path, fileId });
}

// The library.

QString Database::librarySelectSql()
{
    // The columns are read by position in queryToLibraryItemPtr, so one added or moved here has to
    // be added or moved in its enum too. Callers append their own WHERE and use the names lib and
    // lt. A row whose location is not in the table is left out by the join.
    return QStringLiteral(
        "SELECT insert_time, title, filesize, downloadUrl, sourceUrl, format, medialocation, locationId, "
        "duration, createtm, relativepath, lt.path AS location, state, snapshot, favicon, quality, has_cc, "
        "show_snapshot, is_batch, spec_quality, meta, playlist_head, fail_code, fail_text FROM library lib "
        "INNER JOIN location lt ON lib.locationId = lt.id");
}

void Database::updateLibraryFailure(qint64 fileId, int code, const QString& text)
{
    // The pattern of all updates to a library row: a row still waiting is changed in the queue and
    // will be written with the new values; for any other the SQL runs. An UPDATE alone would find
    // nothing while the row is waiting, and the change would be lost.
    if (m_insertQueue.changePending(fileId, [code, text](PendingLibraryRow& row) {
            row.failCode = code;
            row.failText = text;
        }))
        return;
    exec(QStringLiteral("UPDATE library SET fail_code = ?, fail_text = ? WHERE insert_time = ?"),
        { code, text, fileId });
}

void Database::updateLibraryTitle(qint64 fileId, const QString& title)
{
    const QString cleaned = cleanTitle(title);
    if (m_insertQueue.changePending(fileId, [cleaned](PendingLibraryRow& row) { row.title = cleaned; }))
        return;
    exec(QStringLiteral("UPDATE library SET title = ? WHERE insert_time = ?"), { cleaned, fileId });
}

void Database::updateLibraryState(qint64 fileId, int state)
{
    if (m_insertQueue.changePending(fileId, [state](PendingLibraryRow& row) { row.state = state; }))
        return;
    exec(QStringLiteral("UPDATE library SET state = ? WHERE insert_time = ?"), { state, fileId });
}

// Returns the key before the row is stored. Callers can use it at once, as the updates reach a
// waiting row through the queue.
qint64 Database::libraryInsertQueued(const QString& snapshot, const QString& favicon, int quality, int hasCc,
    int hideSnapshot, const QString& title, qint64 filesize, const QString& format, const QString& meta,
    int mediaLocation, int locationId, const QString& relativePath, const QString& duration,
    const QString& downloadUrl, const QString& sourceUrl, int isBatch, int state, const QString& playlistHead)
{
    PendingLibraryRow row;
    row.insertTime = takeInsertTime();
    // An empty snapshot is stored as a single blank, and so is an empty meta below, so readers of
    // these columns have to count " " as empty.
    row.snapshot = snapshot.isEmpty() ? QStringLiteral(" ") : snapshot;
    row.favicon = favicon;
    row.quality = quality;
    row.hasCc = hasCc;
    row.hideSnapshot = hideSnapshot;
    row.title = title;
    row.filesize = filesize;
    row.format = format;
    row.meta = meta.isEmpty() ? QStringLiteral(" ") : meta;
    row.medialocation = mediaLocation;
    row.locationId = locationId;
    row.relativepath = relativePath;
    row.duration = duration;
    row.downloadUrl = downloadUrl;
    row.sourceUrl = sourceUrl;
    row.isBatch = isBatch;
    row.state = state;
    row.playlistHead = playlistHead;
    enqueueLibraryRow(row);
    return row.insertTime;
}

// Replaces the item's details in the queue or in the table. An empty favicon means "leave the old
// one", unlike the other texts, which are stored even when empty.
void Database::updateLibraryItem(qint64 fileId, const QString& duration, const QString& downloadUrl,
    const QString& title, qint64 filesize, const QString& snapshot, const QString& favicon, int quality, int hasCc,
    int showSnapshot, int mediaLocation, const QString& meta)
{
    const QString cleanedTitle = cleanTitle(title);
    const bool pending = m_insertQueue.changePending(fileId, [&](PendingLibraryRow& row) {
        row.duration = duration;
        row.downloadUrl = downloadUrl;
        row.title = cleanedTitle;
        row.filesize = filesize;
        row.snapshot = snapshot;
        if (!favicon.isEmpty())
            row.favicon = favicon;
        row.quality = quality;
        row.hasCc = hasCc;
        row.hideSnapshot = showSnapshot == 0 ? 1 : 0;
        row.medialocation = mediaLocation;
        row.meta = meta;
    });
    if (pending)
        return;
    const QString encoded = StoredDownloadUrl::encode(downloadUrl);
    // Two statements, since the favicon column must not appear in the one that keeps it. The
    // values stand in the order of the question marks, which differs between the two.
    if (favicon.isEmpty()) {
        exec(QStringLiteral("UPDATE library SET duration = ?, downloadUrl = ?, title = ?, filesize = ?, "
                                 "snapshot = ?, quality = ?, has_cc = ?, medialocation = ?, show_snapshot = ?, "
                                 "meta = ? WHERE insert_time = ?"),
            { duration, encoded, cleanedTitle, filesize, snapshot, quality, hasCc, mediaLocation, showSnapshot, meta,
                fileId });
    } else {
        exec(QStringLiteral("UPDATE library SET duration = ?, downloadUrl = ?, title = ?, filesize = ?, "
                                 "snapshot = ?, favicon = ?, quality = ?, has_cc = ?, medialocation = ?, "
                                 "show_snapshot = ?, meta = ? WHERE insert_time = ?"),
            { duration, encoded, cleanedTitle, filesize, snapshot, favicon, quality, hasCc, mediaLocation, showSnapshot,
                meta, fileId });
    }
}

// quality of 0 or less means it is not known, and the stored one stays. For a waiting row it goes
// to fileQuality, not quality, so that writeRow can still store what was asked for in
// spec_quality.
void Database::updateLibraryDownloaded(qint64 fileId, qint64 filesize, int mediaLocation, const QString& relativePath,
    const QString& duration, int quality)
{
    const bool pending = m_insertQueue.changePending(fileId, [&](PendingLibraryRow& row) {
        row.filesize = filesize;
        row.medialocation = mediaLocation;
        row.relativepath = relativePath;
        row.duration = duration;
        if (quality > 0)
            row.fileQuality = quality;
    });
    if (pending)
        return;
    if (quality > 0) {
        // createtm is set to the present, so the time shown for the item is that of the finished
        // download.
        exec(QStringLiteral("UPDATE library SET filesize = ?, medialocation = ?, relativepath = ?, duration = ?, "
                                 "quality = ?, createtm = datetime('now', 'localtime') WHERE insert_time = ?"),
            { filesize, mediaLocation, relativePath, duration, quality, fileId });
        return;
    }
    exec(QStringLiteral("UPDATE library SET filesize = ?, medialocation = ?, relativepath = ?, duration = ?, "
                             "createtm = datetime('now', 'localtime') WHERE insert_time = ?"),
        { filesize, mediaLocation, relativePath, duration, fileId });
}

void Database::updateLibraryFilesize(qint64 fileId, qint64 filesize)
{
    if (m_insertQueue.changePending(fileId, [filesize](PendingLibraryRow& row) { row.filesize = filesize; }))
        return;
    exec(QStringLiteral("UPDATE library SET filesize = ? WHERE insert_time = ?"), { filesize, fileId });
}

void Database::updateLibraryLocationId(qint64 fileId, int locationId)
{
    if (m_insertQueue.changePending(fileId, [locationId](PendingLibraryRow& row) { row.locationId = locationId; }))
        return;
    exec(QStringLiteral("UPDATE library SET locationId = ? WHERE insert_time = ?"), { locationId, fileId });
}

// Nothing is deleted: the row stays in the table with another state. Its key still counts in
// getLastInsertTime and is not given out again.
void Database::removeLibraryItem(qint64 fileId)
{
    updateLibraryState(fileId, FILE_STATE_DELETED);
}

void Database::removeLibraryItems(const QVector<qint64>& fileIds)
{
    // Waiting rows are marked in the queue, and the rest are collected for one statement. The SQL
    // writes the number 2 where the queue uses FILE_STATE_DELETED, so the two have to stay equal.
    QVector<qint64> stored;
    for (const qint64 fileId : fileIds) {
        if (!m_insertQueue.changePending(fileId, [](PendingLibraryRow& row) { row.state = FILE_STATE_DELETED; }))
            stored.append(fileId);
    }
    if (stored.isEmpty())
        return;
    // One statement, held like any other when the file refuses it.
    exec(QStringLiteral("UPDATE library SET state = 2 WHERE insert_time IN (%1)")
             .arg(placeholders(stored.size())),
        idList(stored));
}

void Database::removeLibraryByMediaLocation()
{
    // medialocation is a set of bits, and 16 in the SQL below stands for the same bit as
    // Downloading here: 17 matches, 1 does not. The queue comes first, so a row written between
    // the two steps already carries the state.
    m_insertQueue.changeAllPending([](PendingLibraryRow& row) {
        if (row.medialocation & LibraryItem::Downloading)
            row.state = FILE_STATE_DELETED;
    });
    exec(QStringLiteral("UPDATE library SET state = 2 WHERE (medialocation & 16) != 0"), {});
}

LibraryItemPtr Database::getLibraryItemByInsertTime(qint64 fileId)
{
    // Finds stored rows in the states 1 and 3; a row still waiting in the queue or marked deleted
    // gives a null pointer.
    return queryLibraryItem(
        librarySelectSql() + QStringLiteral(" WHERE lib.insert_time = ? AND (lib.state = 1 OR lib.state = 3)"),
        { fileId });
}

LibraryItemPtr Database::queryLibraryItem(const QString& sql, const QVariantList& values)
{
    const QVector<LibraryItemPtr> items = readItems(sql, values, true);
    return items.isEmpty() ? LibraryItemPtr() : items.first();
}

QVector<LibraryItemPtr> Database::getLibraryItems(const QString& sql, const QVariantList& values)
{
    return readItems(sql, values, false);
}

// Reads one library query at a time, guarded by m_libraryQueryMutex. A failed query is logged and
// gives an empty list, the same as no match.
QVector<LibraryItemPtr> Database::readItems(const QString& sql, const QVariantList& values, bool firstOnly)
{
    QMutexLocker locker(&m_libraryQueryMutex);
    QSqlDatabase db = acquireConnection();
    QVector<LibraryItemPtr> items;
    {
        QSqlQuery query(db);
        // Rows are read once from front to back. This keeps Qt from storing all of them a second
        // time, which counts for a large library.
        query.setForwardOnly(true);
        if (prepareAndRun(query, sql, values)) {
            while (query.next()) {
                LibraryItemPtr item(new LibraryItem);
                items.append(queryToLibraryItemPtr(query, item));
                if (firstOnly)
                    break;
            }
        } else {
            qWarning() << "Database::getLibraryItems failed" << query.lastError().text();
        }
    }
    releaseConnection(db);
    return items;
}

LibraryItemPtr Database::queryToLibraryItemPtr(const QSqlQuery& query, LibraryItemPtr item)
{
    // Columns in the order of librarySelectSql.
    enum Column
    {
        InsertTime,
        Title,
        Filesize,
        DownloadUrl,
        SourceUrl,
        Format,
        MediaLocation,
        LocationId,
        Duration,
        CreateTime,
        RelativePath,
        Location,
        State,
        Snapshot,
        Favicon,
        Quality,
        HasCc,
        ShowSnapshot,
        IsBatch,
        SpecQuality,
        Meta,
        PlaylistHead,
        FailCode,
        FailText,
    };
    item->relativePath = query.value(RelativePath).toString();
    item->filePath = joinPath(query.value(Location).toString(), item->relativePath);
    item->format = query.value(Format).toString();
    item->sourceUrl = query.value(SourceUrl).toString();
    // Left as it is stored, in enciphered form; it is not decoded here.
    item->downloadUrl = query.value(DownloadUrl).toString();
    item->title = query.value(Title).toString();
    item->mediaLocation = query.value(MediaLocation).toInt();
    item->setFilesize(query.value(Filesize).toLongLong());
    item->fileId = query.value(InsertTime).toLongLong();
    item->state = query.value(State).toInt();
    item->locationId = query.value(LocationId).toInt();
    item->setDuration(query.value(Duration).toString());
    item->createTime = displayTime(query.value(CreateTime).toString());
    item->snapshot = query.value(Snapshot).toString();
    item->favicon = query.value(Favicon).toString();
    item->quality = query.value(Quality).toInt();
    item->specQuality = query.value(SpecQuality).toInt();
    item->hasCc = query.value(HasCc).toInt();
    item->showSnapshot = query.value(ShowSnapshot).toInt();
    item->isBatch = query.value(IsBatch).toInt();
    item->meta = query.value(Meta).toString();
    item->storedFailCode = query.value(FailCode).toInt();
    item->storedFailText = query.value(FailText).toString();
    // A stored failure is set as the item's current one as well, so it shows again after a
    // restart. Code 0 means there was none.
    if (item->storedFailCode != 0) {
        item->setHttpCode(item->storedFailCode);
        item->failureInfo = item->storedFailText;
    }
    // A file still being downloaded lies in the current storage folder and not in that of its
    // location row, so the path made above is replaced. dropWaitingLibraryRows follows the same
    // rule.
    if (item->isDownloading())
        item->filePath = joinPath(StoragePath::getStoragePath(), item->relativePath);
    return item;
}

// The paths come in the order SQLite finds them, and ids without a row or location are missing, so
// the result cannot be matched to fileIds by index.
QStringList Database::getLibraryFilePaths(const QVector<qint64>& fileIds)
{
    QStringList paths;
    if (fileIds.isEmpty())
        return paths;
    QSqlDatabase db = acquireConnection();
    {
        QSqlQuery query(db);
        const QString sql = QStringLiteral("SELECT lt.path, lib.relativepath FROM library lib INNER JOIN location lt "
                                           "ON lib.locationId = lt.id WHERE lib.insert_time IN (%1)")
                                .arg(placeholders(fileIds.size()));
        if (prepareAndRun(query, sql, idList(fileIds))) {
            while (query.next())
                paths.append(joinPath(query.value(0).toString(), query.value(1).toString()));
        }
    }
    releaseConnection(db);
    return paths;
}

qint64 Database::getLastInsertTime()
{
    QSqlDatabase db = acquireConnection();
    // Stays 0 if the query fails. On an empty table MAX returns one row holding NULL, which also
    // reads as 0.
    qint64 last = 0;
    {
        QSqlQuery query(db);
        // The largest key, not the newest row's: keys must stay unique even after the clock ran back.
        if (prepareAndRun(query, QStringLiteral("SELECT MAX(insert_time) FROM library"), {}) && query.next())
            last = query.value(0).toLongLong();
    }
    releaseConnection(db);
    return last;
}

// The playlist.

qint64 Database::playlistInsert(
    qint64 fileId, int categoryId, const QString& path, const QString& title, const QString& duration)
{
    return sqlInsertAndGetLastId(
        QStringLiteral("INSERT INTO playlist(fileId, categoryId, path, title, duration) VALUES(?, ?, ?, ?, ?)"),
        { fileId, categoryId, path, title, duration });
}

// Adds the whole list in one transaction: all of it or, after a failure, nothing. It also saves
// SQLite from syncing the file once per entry.
void Database::playlistInsertListToCategory(const QVector<LibraryItemPtr>& items, int categoryId)
{
    if (items.isEmpty())
        return;
    waitUntilCheckedOffGuiThread();
    QSqlDatabase db = acquireConnection();
    db.transaction();
    bool ok = true;
    {
        QSqlQuery query(db);
        // Prepared once and run for each item; after each run the bound values start again at the
        // first question mark.
        ok = query.prepare(
            QStringLiteral("INSERT INTO playlist(fileId, categoryId, path, title, duration) VALUES(?, ?, ?, ?, ?)"));
        for (int i = 0; ok && i < items.size(); ++i) {
            const LibraryItemPtr& item = items.at(i);
            query.addBindValue(item->fileId);
            query.addBindValue(categoryId);
            query.addBindValue(bindable(item->filePath));
            query.addBindValue(bindable(item->title));
            query.addBindValue(bindable(item->duration));
            ok = query.exec();
        }
        if (!ok)
            qWarning() << "Database::playlistInsertListToCategory failed" << query.lastError().text();
    }
    if (ok)
        db.commit();
    else
        db.rollback();
    releaseConnection(db);
}

qint64 Database::getPlaylistId(qint64 fileId, int categoryId)
{
    QSqlDatabase db = acquireConnection();
    // -1 when the file is not in the category. If it is there more than once, the oldest entry is
    // returned, by the order of ids.
    qint64 id = -1;
    {
        QSqlQuery query(db);
        if (prepareAndRun(query, QStringLiteral("SELECT id FROM playlist WHERE fileId = ? AND categoryId = ? ORDER BY id"),
                { fileId, categoryId })
            && query.next())
            id = query.value(0).toLongLong();
    }
    releaseConnection(db);
    return id;
}

void Database::removePlaylistByFileId(qint64 fileId)
{
    exec(QStringLiteral("DELETE FROM playlist WHERE fileId = ?"), { fileId });
}

void Database::clearPlaylistCategory(int categoryId)
{
    exec(QStringLiteral("DELETE FROM playlist WHERE categoryId = ?"), { categoryId });
}

// where becomes part of the SQL text, so it has to be a fixed condition from this class, with the
// values bound separately. Entries whose library row or location is gone are left out by the
// joins. Title and path come from the library and not from the playlist's own columns.
QVector<PlaylistMusicPtr> Database::readMusics(const QString& where, const QVariantList& values)
{
    QSqlDatabase db = acquireConnection();
    QVector<PlaylistMusicPtr> musics;
    {
        QSqlQuery query(db);
        const QString sql = QStringLiteral("SELECT pl.id, lib.insert_time, lib.title, lib.duration, lt.path, "
                                           "lib.relativepath FROM playlist pl INNER JOIN library lib ON pl.fileId = "
                                           "lib.insert_time INNER JOIN location lt ON lib.locationId = lt.id WHERE ")
            + where + QStringLiteral(" ORDER BY pl.id ASC");
        if (prepareAndRun(query, sql, values)) {
            while (query.next()) {
                PlaylistMusicPtr music(new PlaylistMusic);
                music->id = query.value(0).toLongLong();
                music->fileId = query.value(1).toLongLong();
                music->title = query.value(2).toString();
                music->duration = query.value(3).toString();
                music->path = joinPath(query.value(4).toString(), query.value(5).toString());
                musics.append(music);
            }
        }
    }
    releaseConnection(db);
    return musics;
}

QVector<PlaylistMusicPtr> Database::getPlaylistMusics(int categoryId)
{
    // Leaves out items marked deleted. getPlaylistMusic below has no such condition and finds the
    // entry in any state.
    return readMusics(QStringLiteral("pl.categoryId = ? AND lib.state != 2"), { categoryId });
}

PlaylistMusicPtr Database::getPlaylistMusic(qint64 playlistId)
{
    const QVector<PlaylistMusicPtr> musics = readMusics(QStringLiteral("pl.id = ?"), { playlistId });
    return musics.isEmpty() ? PlaylistMusicPtr() : musics.first();
}

void Database::addPlaylistCategory(const QString& title)
{
    exec(QStringLiteral("INSERT INTO playlistcategory(title) VALUES(?)"), { title });
}

// Removing many library rows in steps.

namespace {

// "1" from the first committed step of a removal until its last one sets "0". It is written in the
// same transactions as the rows, so after an abrupt end it tells truly whether work is left.
const QString kRemovalMarkParam = QStringLiteral("library/removal_under_way");
// The records of removals asked for and not finished, as ranges of file ids ("5-9,12").
const QString kRemovalAskedParam = QStringLiteral("library/removal_asked");

// Sorts, drops duplicates and joins neighbours: 12, 5, 7, 6, 5 becomes 5, 6, 7, 12 and then
// "5-7,12". This keeps the setting short when a whole library is removed; an empty list gives an
// empty text.
QString idRanges(QVector<qint64> ids)
{
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    QString text;
    for (int i = 0; i < ids.size();) {
        int j = i;
        while (j + 1 < ids.size() && ids.at(j + 1) == ids.at(j) + 1)
            ++j;
        if (!text.isEmpty())
            text += QLatin1Char(',');
        text += QString::number(ids.at(i));
        if (j > i)
            text += QLatin1Char('-') + QString::number(ids.at(j));
        i = j + 1;
    }
    return text;
}

// Undoes idRanges: "5-7,12" gives 5, 6, 7, 12. One bad part makes the whole result empty, so a
// damaged text does not remove some of the files.
QVector<qint64> idsOfRanges(const QString& text)
{
    QVector<qint64> ids;
    for (const QStringRef& range : text.splitRef(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // Searched from the second character, so a leading minus is read as a sign. "-3" becomes
        // the number -3 and is refused by the test for positive ids.
        const int dash = range.indexOf(QLatin1Char('-'), 1);
        bool firstOk = false;
        bool lastOk = true;
        const qint64 first = (dash < 0 ? range : range.left(dash)).toLongLong(&firstOk);
        const qint64 last = dash < 0 ? first : range.mid(dash + 1).toLongLong(&lastOk);
        // A text that is not ours asks for nothing. File ids are positive, which also keeps the
        // span and the count below from overflowing.
        if (!firstOk || !lastOk || first < 1 || last < first || last == std::numeric_limits<qint64>::max()
            || last - first >= std::numeric_limits<int>::max() - ids.size())
            return {};
        for (qint64 id = first; id <= last; ++id)
            ids.append(id);
    }
    return ids;
}

// Runs the writes in one transaction on the connection, waiting at most `lockWaitMs` for a lock.
// A connection SQLite opened read-only stays so: refused as such, it is opened afresh for the next
// try.
template <typename Writes> bool removalTransaction(QSqlDatabase& db, int lockWaitMs, const Writes& writes)
{
    if (!db.isOpen())
        return false;
    setBusyTimeout(db, lockWaitMs);
    QSqlError error;
    bool ok = db.transaction();
    if (!ok)
        error = db.lastError();
    // The commit is part of the condition, as the file can refuse that too. The error is taken
    // from the writes if they set one, and from the connection otherwise.
    if (ok && !(writes(&error) && db.commit())) {
        if (!error.isValid())
            error = db.lastError();
        db.rollback();
        ok = false;
    }
    if (!ok) {
        qWarning() << "[Database] a step of the library's removal was refused:" << error.text();
        const int code = primaryCode(error);
        if (code == SqliteResult::ReadOnly || code == SqliteResult::CantOpen)
            SqlConnectionPool::reopen(db);
    }
    // Also reached after a reopening, so the connection goes back to the pool with the usual wait
    // either way.
    setBusyTimeout(db, SqlConnectionPool::kBusyTimeoutMs);
    return ok;
}

bool runBound(QSqlDatabase& db, const QString& sql, const QVariantList& values, QSqlError* error)
{
    QSqlQuery query(db);
    if (prepareAndRun(query, sql, values))
        return true;
    *error = query.lastError();
    return false;
}

} // namespace

// The first step of a removal: sets the mark, moves the rows to kRemovingState and takes them out
// of the playlist, all or nothing. The files can then be deleted by the paths from
// libraryRowsBeingRemoved, and endLibraryRemoval closes the step. False means nothing was changed
// and the same call can be made again.
bool Database::beginLibraryRemoval(
    const QVector<qint64>& fileIds, const QVector<qint64>& playlistRows, int lockWaitMs)
{
    QSqlDatabase db = acquireConnection();
    const bool ok = removalTransaction(db, lockWaitMs, [&](QSqlError* error) {
        if (!ConfigTable::setValue(db, kRemovalMarkParam, QStringLiteral("1"), error))
            return false;
        // Only rows in state 1 or 3 are moved, so one that is already deleted is not brought back
        // into the removal.
        if (!fileIds.isEmpty()
            && !runBound(db,
                QStringLiteral(
                    "UPDATE library SET state = %1 WHERE (state = 1 OR state = 3) AND insert_time IN (%2)")
                    .arg(kRemovingState)
                    .arg(placeholders(fileIds.size())),
                idList(fileIds), error))
            return false;
        return playlistRows.isEmpty()
            || runBound(db,
                QStringLiteral("DELETE FROM playlist WHERE id IN (%1)")
                    .arg(placeholders(playlistRows.size())),
                idList(playlistRows), error);
    });
    releaseConnection(db);
    return ok;
}

QVector<QPair<qint64, QString>> Database::libraryRowsBeingRemoved(const QVector<qint64>& fileIds)
{
    QVector<QPair<qint64, QString>> rows;
    if (fileIds.isEmpty())
        return rows;
    QSqlDatabase db = acquireConnection();
    {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        // A LEFT JOIN, unlike the lists, so that a row without a location is returned as well,
        // with an empty path. Left out, it would stay in kRemovingState and no step would finish
        // it.
        const QString sql
            = QStringLiteral("SELECT lib.insert_time, lt.path, lib.relativepath FROM library lib "
                             "LEFT JOIN location lt ON lib.locationId = lt.id "
                             "WHERE lib.state = %1 AND lib.insert_time IN (%2)")
                  .arg(kRemovingState)
                  .arg(placeholders(fileIds.size()));
        if (prepareAndRun(query, sql, idList(fileIds))) {
            while (query.next()) {
                const QString folder = query.value(1).toString();
                // A row without its folder's row has no file of ours to remove.
                rows.append({ query.value(0).toLongLong(),
                    folder.isEmpty() ? QString() : joinPath(folder, query.value(2).toString()) });
            }
        }
    }
    releaseConnection(db);
    return rows;
}

// Asks whether an earlier removal was left unfinished. The result follows the mark and can be true
// with no ids at all, when just the last step was missing. Ids are appended; the list is not
// cleared first.
bool Database::libraryRemovalLeft(QVector<qint64>* fileIds)
{
    bool marked = false;
    QSqlDatabase db = acquireConnection();
    if (db.isOpen() && DatabaseSchema::config(db, kRemovalMarkParam) == QLatin1String("1")) {
        marked = true;
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (prepareAndRun(query,
                QStringLiteral("SELECT insert_time FROM library WHERE state = %1 ORDER BY fileId")
                    .arg(kRemovingState),
                {})) {
            while (query.next())
                fileIds->append(query.value(0).toLongLong());
        }
    }
    releaseConnection(db);
    return marked;
}

// The part of a removal that concerns rows not yet in the file. They are marked deleted in the
// queue and will be written in that state. Returned are the ones that were live until now, with
// their file's path; ids not waiting, or already marked, are left out.
QVector<QPair<qint64, QString>> Database::dropWaitingLibraryRows(const QVector<qint64>& fileIds)
{
    QVector<QPair<qint64, QString>> rows;
    for (const qint64 fileId : fileIds) {
        PendingLibraryRow found;
        bool live = false;
        // The row is copied inside the callback, and its folder is looked up afterwards, so the
        // queue is not kept busy by a query on the file.
        if (!m_insertQueue.changePending(fileId,
                [&found, &live](PendingLibraryRow& row) {
                    live = row.state != FILE_STATE_DELETED;
                    row.state = FILE_STATE_DELETED;
                    found = row;
                })
            || !live)
            continue;
        // Where queryToLibraryItemPtr finds the file of such a row.
        const QString folder = (found.medialocation & LibraryItem::Downloading)
            ? StoragePath::getStoragePath()
            : getLocationPath(found.locationId);
        rows.append({ fileId, folder.isEmpty() ? QString() : joinPath(folder, found.relativepath) });
    }
    return rows;
}

// Notes the request before the work begins, so that a restart can take it up again. The returned
// text is to be handed to endLibraryRemoval, which clears the record by it.
QString Database::recordLibraryRemoval(const QVector<qint64>& fileIds)
{
    const QString text = idRanges(fileIds);
    setConfig(kRemovalAskedParam, text);
    return text;
}

QVector<qint64> Database::recordedLibraryRemoval(QString* recorded)
{
    // Goes through getConfig and so also finds a request that is still held and not yet in the
    // file. recorded receives the text exactly as stored.
    const QString text = getConfig(kRemovalAskedParam);
    if (recorded)
        *recorded = text;
    return idsOfRanges(text);
}

// Closes a step: rows become deleted and their subtitle rows go, in one transaction. With last
// set, the record of the request and the mark are cleared along with them, so the removal cannot
// look finished while rows are still open. False leaves everything as it was for another try.
bool Database::endLibraryRemoval(const QVector<qint64>& fileIds, const QVector<qint64>& subtitleRows,
    bool last, int lockWaitMs, const QString& recorded)
{
    QSqlDatabase db = acquireConnection();
    const bool ok = removalTransaction(db, lockWaitMs, [&](QSqlError* error) {
        // The old state is part of the condition, so ids that never entered the removal are not
        // marked deleted here.
        if (!fileIds.isEmpty()
            && !runBound(db,
                QStringLiteral("UPDATE library SET state = %1 WHERE state = %2 AND insert_time IN (%3)")
                    .arg(int(FILE_STATE_DELETED))
                    .arg(kRemovingState)
                    .arg(placeholders(fileIds.size())),
                idList(fileIds), error))
            return false;
        if (!subtitleRows.isEmpty()
            && !runBound(db,
                QStringLiteral("DELETE FROM downloaded_subtitles WHERE rowid IN (%1)")
                    .arg(placeholders(subtitleRows.size())),
                idList(subtitleRows), error))
            return false;
        if (!last)
            return true;
        // Only the request this removal has finished: one recorded since stays for it.
        if (!recorded.isEmpty()
            && !runBound(db, QStringLiteral("DELETE FROM config WHERE param = ? AND value = ?"),
                { kRemovalAskedParam, recorded }, error))
            return false;
        return ConfigTable::setValue(db, kRemovalMarkParam, QStringLiteral("0"), error);
    });
    releaseConnection(db);
    return ok;
}

// Reads the whole table once, so that a removal of many files need not ask for each one. A file
// may be in several categories and so have several entries; the ids are what beginLibraryRemoval
// takes as playlistRows.
QMultiHash<qint64, qint64> Database::playlistRowsByFile()
{
    QMultiHash<qint64, qint64> rows;
    QSqlDatabase db = acquireConnection();
    {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (prepareAndRun(query, QStringLiteral("SELECT fileId, id FROM playlist"), {})) {
            while (query.next())
                rows.insert(query.value(0).toLongLong(), query.value(1).toLongLong());
        }
    }
    releaseConnection(db);
    return rows;
}

// Gives the rowid with each path, since endLibraryRemoval deletes subtitle rows by it; that way a
// subtitle added after this read is not deleted along with them.
QMultiHash<qint64, QPair<qint64, QString>> Database::subtitleRowsByFile()
{
    QMultiHash<qint64, QPair<qint64, QString>> rows;
    QSqlDatabase db = acquireConnection();
    {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (prepareAndRun(
                query, QStringLiteral("SELECT fileId, rowid, path FROM downloaded_subtitles"), {})) {
            while (query.next())
                rows.insert(
                    query.value(0).toLongLong(), { query.value(1).toLongLong(), query.value(2).toString() });
        }
    }
    releaseConnection(db);
    return rows;
}
