#include "downloader/storage/Database.h"

#include "downloader/app/FileUtils.h"

#include "common/core/ConfigTable.h"
#include "common/core/ProcessServices.h"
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
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>

#include <sqlite3.h>

#include <limits>

namespace {

constexpr int kIdleWaitMs = 500;
constexpr int kRowPauseMs = 50;
// How long a setting written on the GUI thread waits for the file's lock before it is held.
constexpr int kGuiLockWaitMs = 250;

const QString kInsertRowSql = QStringLiteral(
    "INSERT INTO library(snapshot, favicon, quality, spec_quality, has_cc, title, filesize, format, "
    "medialocation, locationId, relativepath, duration, show_snapshot, downloadUrl, sourceUrl, is_batch, "
    "state, meta, playlist_head, insert_time, fail_code, fail_text) values(:snapshot, :favicon, :quality, "
    ":spec_quality, :has_cc, :title, :filesize, :format, :medialocation, :locationId, :relativepath, "
    ":duration, :show_snapshot, :downloadUrl, :sourceUrl, :is_batch, :state, :meta, :playlist_head, "
    ":insert_time, :fail_code, :fail_text)");

// SQLite's primary result codes, without the extended part.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

int primaryCode(const QSqlError& error)
{
    return error.nativeErrorCode().toInt() & 0xff;
}

// Another connection holds the file.
bool isLockError(const QSqlError& error)
{
    const int code = primaryCode(error);
    return code == kSqliteBusy || code == kSqliteLocked;
}

// A null text would be bound as NULL, which the NOT NULL text columns refuse.
QVariant bindable(const QVariant& value)
{
    if (value.userType() == QMetaType::QString && value.toString().isNull())
        return QStringLiteral("");
    return value;
}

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
    static const QRegularExpression symbols(
        QStringLiteral("[^\\w\\s\\p{P}]"), QRegularExpression::UseUnicodePropertiesOption);
    return cutToNameLength(title.remove(symbols));
}

// "yyyy-MM-dd hh:mm[:ss[.zzz]]" as SQLite writes it, shown as "yyyy/MM/dd hh:mm"; empty when the
// text is no such time. Parsed by hand: whole libraries are read at start-up.
QString displayTime(const QString& stored)
{
    if (stored.size() < 16)
        return QString();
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

QVariantList idList(const QVector<qint64>& ids)
{
    QVariantList values;
    values.reserve(ids.size());
    for (const qint64 id : ids)
        values.append(id);
    return values;
}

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
    return QLatin1Char('"') + name.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// A connection of its own to a file that is not the library, closed with the object.
class FileConnection final
{
    Q_DISABLE_COPY(FileConnection)

public:
    explicit FileConnection(const QString& path)
        : m_name(QStringLiteral("mending_%1").arg(reinterpret_cast<quintptr>(this)))
    {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        m_db.setDatabaseName(path);
        m_db.open();
    }
    ~FileConnection()
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase& db() { return m_db; }

private:
    const QString m_name;
    QSqlDatabase m_db;
};

// Every row of the damaged file that still reads, table by table: from the first row up to the
// damage, then from the last row back to it. The rows copied, or -1 when the copy cannot be
// written.
qint64 copyReadableRows(QSqlDatabase& damaged, const QString& path, int pageSize)
{
    FileConnection copy(path);
    if (!copy.db().isOpen())
        return -1;
    QSqlQuery target(copy.db());
    target.exec(QStringLiteral("PRAGMA page_size = %1").arg(pageSize));
    QStringList tables;
    QStringList others;
    {
        QSqlQuery schema(damaged);
        if (!schema.exec(
                QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL AND name "
                               "NOT LIKE 'sqlite_%'")))
            return 0;
        while (schema.next()) {
            const QString sql = schema.value(2).toString();
            if (schema.value(0).toString() != QLatin1String("table")) {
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
        qint64 last = std::numeric_limits<qint64>::min();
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
                        for (int i = 1; i < columns; ++i)
                            marks.append(QStringLiteral("?"));
                        prepared = insert.prepare(QStringLiteral("INSERT INTO %1 VALUES(%2)")
                                                      .arg(quotedName(table), marks.join(QLatin1Char(','))));
                        if (!prepared)
                            return -1;
                    }
                    for (int i = 1; i < columns; ++i)
                        insert.addBindValue(read.value(i));
                    if (!insert.exec())
                        return -1;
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
        return -1;
    for (const QString& sql : qAsConst(others))
        target.exec(sql);
    return rows;
}

bool isSoundFile(const QString& path)
{
    FileConnection file(path);
    QSqlQuery query(file.db());
    return query.exec(QStringLiteral("PRAGMA quick_check(1)")) && query.next()
        && query.value(0).toString() == QLatin1String("ok");
}

// A new file with the program's tables and first rows, in pages of the size the library has.
bool makeEmptyFile(const QString& path, int pageSize, const QString& location, int* locationId)
{
    FileConnection copy(path);
    if (!copy.db().isOpen())
        return false;
    QSqlQuery(copy.db()).exec(QStringLiteral("PRAGMA page_size = %1").arg(pageSize));
    return DatabaseSchema::createNewFile(copy.db(), location, locationId);
}

// The file's pages replaced by the copy's through SQLite's backup, under the file's write lock.
bool replaceContent(QSqlDatabase& db, const QString& copyPath)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    sqlite3* const target = *static_cast<sqlite3* const*>(handle.constData());
    sqlite3* source = nullptr;
    if (sqlite3_open_v2(copyPath.toUtf8().constData(), &source, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(source);
        return false;
    }
    sqlite3_backup* const backup = sqlite3_backup_init(target, "main", source, "main");
    const int code = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(target);
    if (backup)
        sqlite3_backup_finish(backup);
    if (code != SQLITE_DONE)
        qWarning() << "[Database] the mended rows could not be written:" << sqlite3_errstr(code);
    sqlite3_close(source);
    return code == SQLITE_DONE;
}

} // namespace

Database* Database::instance()
{
    static Database* const s_instance = [] {
        auto* database = new Database(StoragePath::getDbPath(), QString());
        // Opening may move the current location, which stores it through this object.
        StoragePath::instance()->setDatabase(database);
        database->open();
        // Rows still waiting when the event loop ends are written before the program goes; a way
        // out without the event loop (a test main, exit()) writes them when the services stop.
        if (QCoreApplication::instance()) {
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                QCoreApplication::instance(), [database] { database->flushInsertQueue(); });
        }
        ProcessServices::add([database] { database->flushInsertQueue(); });
        return database;
    }();
    return s_instance;
}

Database::Database(const QString& filePath, const QString& connectionPrefix)
    : m_filePath(filePath)
    , m_defaultConnectionName(
          connectionPrefix.isEmpty() ? QString::fromLatin1(QSqlDatabase::defaultConnection) : connectionPrefix)
    , m_pool(filePath, connectionPrefix)
{
}

Database::~Database()
{
    flushInsertQueue();
    m_db = QSqlDatabase();
    if (QSqlDatabase::contains(m_defaultConnectionName)) {
        {
            QSqlDatabase db = QSqlDatabase::database(m_defaultConnectionName, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_defaultConnectionName);
    }
}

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

    m_db = SqlConnectionPool::openConnection(m_filePath, m_defaultConnectionName);
    if (!m_db.isOpen())
        qWarning() << "[Database] open failed" << m_db.lastError().text();
    // A file SQLite cannot read would be taken for an empty library that no write can reach: it is
    // kept aside under a name of its own and a new file started in its place. Only what opening
    // reads anyway is looked at here; the full check reads the whole file, on the insert thread.
    if (isUnreadable(m_db)) {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_defaultConnectionName);
        m_damagedCopy = keepDamagedFileAside();
        if (!m_damagedCopy.isEmpty())
            m_fileCheck = FileCheck::StartedEmpty;
        m_db = SqlConnectionPool::openConnection(m_filePath, m_defaultConnectionName);
    }
    makePrivate();
    DatabaseSchema::enableWriteAheadLog(m_db);

    if (!DatabaseSchema::tableExists(m_db, QStringLiteral("config"))) {
        createNewFile(m_db);
        m_openedVersion = 0;
    } else {
        openExisting(m_db);
    }
    DatabaseSchema::ensureIndexes(m_db);
    makePrivate();

    initIndexFromQueue();
    {
        QMutexLocker locker(&m_checkMutex);
        m_checkQueued = true;
    }
    startInsertThread();
}

bool Database::isDamaged(QSqlDatabase& db)
{
    if (!db.isOpen())
        return false;
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("PRAGMA quick_check(1)")) && query.next())
        return query.value(0).toString() != QLatin1String("ok");
    // Only what SQLite calls damaged: a locked or busy file is not.
    const int code = primaryCode(query.lastError());
    qWarning() << "[Database] check failed" << query.lastError().text();
    return code == kSqliteCorrupt || code == kSqliteNotADatabase;
}

bool Database::isUnreadable(QSqlDatabase& db)
{
    if (!db.isOpen())
        return false;
    // The schema and the first row of each table, a few pages however large the file: a file in
    // which none of them reads holds nothing to keep.
    QSqlQuery query(db);
    QStringList tables;
    bool ok = query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    while (ok && query.next())
        tables.append(query.value(0).toString());
    ok = ok && !query.lastError().isValid();
    QSqlError error = query.lastError();
    bool anyRead = tables.isEmpty();
    for (int i = 0; ok && !anyRead && i < tables.size(); ++i) {
        query.finish();
        if (query.exec(QStringLiteral("SELECT * FROM %1 LIMIT 1").arg(quotedName(tables.at(i))))) {
            query.next();
            anyRead = !query.lastError().isValid();
        }
        if (!anyRead)
            error = query.lastError();
    }
    if (ok && anyRead)
        return false;
    const int code = primaryCode(error);
    qWarning() << "[Database] reading failed" << error.text();
    return code == kSqliteCorrupt || code == kSqliteNotADatabase;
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

void Database::waitUntilChecked()
{
    QMutexLocker locker(&m_checkMutex);
    // The check's own steps do not wait for it.
    while (m_checkQueued && m_fileCheck == FileCheck::Pending && QThread::currentThread() != m_checkThread)
        m_checked.wait(&m_checkMutex);
}

void Database::whenChecked(std::function<void()> callback)
{
    {
        QMutexLocker locker(&m_checkMutex);
        if (m_fileCheck == FileCheck::Pending) {
            m_checkCallbacks.append(std::move(callback));
            return;
        }
    }
    callback();
}

void Database::checkFile()
{
    QElapsedTimer timer;
    timer.start();
    FileCheck result = FileCheck::Pending;
    {
        QMutexLocker locker(&m_checkMutex);
        m_checkThread = QThread::currentThread();
        result = m_fileCheck;
    }
    QString kept;
    QSqlDatabase db = acquireConnection();
    if (result == FileCheck::Pending)
        result = isDamaged(db) ? mendFile(db, &kept) : FileCheck::Sound;
    // Looked for first: the update takes the write lock even when no row needs it, and another
    // program may hold that lock.
    {
        QSqlQuery fix(db);
        if (fix.exec(QStringLiteral("SELECT 1 FROM library WHERE locationId=-1 LIMIT 1")) && fix.next()) {
            fix.finish();
            if (!fix.exec(QStringLiteral("UPDATE library SET locationId=1 WHERE locationId=-1;")))
                qWarning() << "Database::exec failed" << fix.lastError().text();
        }
    }
    releaseConnection(db);
    qInfo() << "[Database] the file was checked in" << timer.elapsed() << "ms";
    QVector<std::function<void()>> callbacks;
    {
        QMutexLocker locker(&m_checkMutex);
        m_fileCheck = result;
        if (!kept.isEmpty())
            m_damagedCopy = kept;
        callbacks.swap(m_checkCallbacks);
        m_checked.wakeAll();
    }
    for (const std::function<void()>& callback : qAsConst(callbacks))
        callback();
}

Database::FileCheck Database::mendFile(QSqlDatabase& db, QString* kept)
{
    // The rows are copied into a file of their own, which then replaces the content of the file
    // in use through SQLite: the other connections stay open on it and read the mended rows.
    const QString copyPath = m_filePath + QStringLiteral(".mending");
    QFile::remove(copyPath);
    QSqlQuery query(db);
    const int pageSize
        = query.exec(QStringLiteral("PRAGMA page_size")) && query.next() ? query.value(0).toInt() : 4096;
    query.finish();
    FileCheck result = FileCheck::Mended;
    qint64 rows = -1;
    query.prepare(QStringLiteral("VACUUM INTO ?"));
    query.addBindValue(copyPath);
    if (!query.exec() || !isSoundFile(copyPath)) {
        qWarning() << "[Database] the damaged file could not be copied whole:" << query.lastError().text();
        QFile::remove(copyPath);
        rows = copyReadableRows(db, copyPath, pageSize);
        if (rows <= 0 || !isSoundFile(copyPath)) {
            QFile::remove(copyPath);
            result = FileCheck::StartedEmpty;
        }
    }
    query.finish();
    int locationId = 0;
    const QString location = StoragePath::getDefaultLocation();
    if (result == FileCheck::StartedEmpty && !makeEmptyFile(copyPath, pageSize, location, &locationId)) {
        QFile::remove(copyPath);
        qWarning() << "[Database] the damaged file could not be mended; it stays in use as it is";
        return FileCheck::Sound;
    }
    *kept = keepDamagedCopy();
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

QString Database::keepDamagedCopy() const
{
    // Copied, not moved: the program's other connections keep the file open, and SQLite names
    // its log by the file's name.
    const QString kept = m_filePath + QStringLiteral(".damaged-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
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

QString Database::keepDamagedFileAside()
{
    const QString kept = m_filePath + QStringLiteral(".damaged-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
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
    const bool found = query.exec(QStringLiteral(
                           "select id, path from location where id in (select value from config where "
                           "param = 'CurLocationId');"))
        && query.next();
    if (found)
        StoragePath::instance()->setCurrentLocation(query.value(0).toInt(), normalizeDirPath(query.value(1).toString()));
    else
        insertDefaultLocation(db);
    query.finish();

    bool ok = false;
    const int version = DatabaseSchema::config(db, QStringLiteral("dbversion")).toInt(&ok);
    m_openedVersion = ok ? version : 0;
    if (m_openedVersion != kSchemaVersion)
        DatabaseSchema::setConfig(db, QStringLiteral("cache/clear_web_cache_flag"), QStringLiteral("0"));
    if (DatabaseSchema::config(db, QStringLiteral("settings_audiotrack_language")).isEmpty())
        DatabaseSchema::setConfig(db, QStringLiteral("settings_audiotrack_language"), QStringLiteral("Original Audio"));
    if (m_openedVersion != 0)
        DatabaseSchema::migrate(db, m_openedVersion);
}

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
    if (last >= m_insertQueue.lastKey()) {
        m_insertQueue.seed(last + 1);
        qDebug() << "getLastInsertTime" << last + 1;
    }
    qDebug() << "initIndexFromQueue" << timer.elapsed() << "ms"
             << "this" << static_cast<const void*>(this);
}

void Database::startInsertThread()
{
    m_insertThread = std::make_unique<Stdthread>();
    m_insertThread->setTask(this);
    m_insertThread->start(QThread::InheritPriority);
}

bool Database::exec(const QString& sql, const QVariantList& values)
{
    waitUntilChecked();
    QSqlDatabase db = acquireConnection();
    bool ok = false;
    QString error;
    {
        QSqlQuery query(db);
        ok = prepareAndRun(query, sql, values);
        if (!ok)
            error = query.lastError().text();
    }
    releaseConnection(db);
    if (!ok) {
        qWarning() << error;
        qWarning() << "Database::exec failed" << sql;
    }
    if (m_observed.load()) {
        QMutexLocker locker(&m_observerMutex);
        if (m_observer)
            m_observer(sql, values);
    }
    return ok;
}

void Database::setStatementObserver(StatementObserver observer)
{
    QMutexLocker locker(&m_observerMutex);
    m_observer = std::move(observer);
    m_observed.store(bool(m_observer));
}

qint64 Database::sqlInsertAndGetLastId(const QString& sql, const QVariantList& values)
{
    waitUntilChecked();
    QSqlDatabase db = acquireConnection();
    qint64 id = 0;
    {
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

void Database::enqueueLibraryRow(const PendingLibraryRow& row)
{
    QMutexLocker locker(&m_directWriteMutex);
    if (!m_writeDirectly) {
        m_insertQueue.enqueue(row);
        return;
    }
    QSqlDatabase db = acquireConnection();
    writeRow(db, row);
    releaseConnection(db);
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

void Database::flushInsertQueue()
{
    if (m_insertThread) {
        m_insertQueue.stop();
        m_insertThread.reset();
        // A thread stopped before it began has not checked the file.
        if (fileCheck() == FileCheck::Pending)
            checkFile();
    }
    // Rows queued after the thread had looked for the last time.
    QMutexLocker locker(&m_directWriteMutex);
    m_writeDirectly = true;
    if (m_insertQueue.pendingCount() == 0 && heldConfigCount() == 0)
        return;
    QSqlDatabase db = acquireConnection();
    writePendingRows(db, false);
    writeHeldConfig(db);
    releaseConnection(db);
}

bool Database::writeRow(QSqlDatabase& db, const PendingLibraryRow& row, bool* locked)
{
    QSqlQuery query(db);
    query.prepare(kInsertRowSql);
    query.bindValue(QStringLiteral(":snapshot"), bindable(row.snapshot));
    query.bindValue(QStringLiteral(":favicon"), bindable(row.favicon));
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
    query.bindValue(QStringLiteral(":show_snapshot"), bindable(row.hideSnapshot == 0 ? 1 : 0));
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
    if (locked)
        *locked = isLockError(query.lastError());
    qWarning() << kInsertRowSql;
    qWarning() << "Database::libraryWithSnapshotInsert SQL exec Error:" << query.lastError().text();
    return false;
}

void Database::writePendingRows(QSqlDatabase& db, bool paced)
{
    PendingLibraryRow row;
    while (m_insertQueue.beginWrite(&row)) {
        bool locked = false;
        if (!row.sourceUrl.isEmpty() && !writeRow(db, row, &locked) && locked && paced
            && !m_insertQueue.isStopped()) {
            // Another program holds the file longer than a write waits: the row waits with the
            // others and is tried again, instead of being lost.
            m_insertQueue.putBack(row);
            return;
        }
        m_insertQueue.endWrite();
        if (paced && !m_insertQueue.isStopped())
            QThread::msleep(kRowPauseMs);
    }
}

void Database::run()
{
    // Before the first write: a file about to be mended takes none.
    checkFile();
    QSqlDatabase db = acquireConnection();
    while (!m_insertQueue.isStopped()) {
        writeHeldConfig(db);
        if (!m_insertQueue.waitForRows(kIdleWaitMs))
            continue;
        writePendingRows(db, true);
    }
    // Whatever is still waiting is written before the thread ends.
    writePendingRows(db, false);
    writeHeldConfig(db);
    releaseConnection(db);
}

void Database::exitRun()
{
}

// Settings rows.

bool Database::hasConfig(const QString& param)
{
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

void Database::setConfig(const QString& param, const QString& value)
{
    waitUntilChecked();
    const bool mayHold = mayHoldWrites();
    if (mayHold) {
        QMutexLocker locker(&m_heldMutex);
        // Behind settings already held, so the last value written is the one that stays.
        if (!m_heldConfig.isEmpty()) {
            m_heldConfig.append({ param, value });
            return;
        }
    }
    QSqlDatabase db = acquireConnection();
    bool locked = false;
    if (mayHold) {
        // Our own writers hold the lock for a row at a time; longer, another program holds it.
        QSqlQuery begin(db);
        begin.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(kGuiLockWaitMs));
        locked = !begin.exec(QStringLiteral("BEGIN IMMEDIATE"));
        begin.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(SqlConnectionPool::kBusyTimeoutMs));
    }
    if (locked) {
        releaseConnection(db);
        QMutexLocker locker(&m_heldMutex);
        if (m_heldConfig.isEmpty())
            qWarning()
                << "[Database] the file is locked by another program; settings are held until it is free";
        m_heldConfig.append({ param, value });
        return;
    }
    DatabaseSchema::setConfig(db, param, value);
    if (mayHold) {
        QSqlQuery commit(db);
        if (!commit.exec(QStringLiteral("COMMIT"))) {
            qWarning() << "[Database] commit failed" << commit.lastError().text();
            // The pooled connection goes back without the transaction and its lock.
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        }
    }
    releaseConnection(db);
}

int Database::heldConfigCount() const
{
    QMutexLocker locker(&m_heldMutex);
    return m_heldConfig.size();
}

void Database::setWaitObserver(WaitObserver observer)
{
    QMutexLocker locker(&m_heldMutex);
    m_waitObserver = std::move(observer);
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
    for (int i = m_heldConfig.size() - 1; i >= 0; --i) {
        if (m_heldConfig.at(i).first == param) {
            *value = m_heldConfig.at(i).second;
            return true;
        }
    }
    return false;
}

void Database::writeHeldConfig(QSqlDatabase& db)
{
    QVector<QPair<QString, QString>> held;
    {
        QMutexLocker locker(&m_heldMutex);
        if (m_heldConfig.isEmpty())
            return;
        held = m_heldConfig;
    }
    // The observer is read after the flag changes, not before the busy wait: one set during the
    // wait, after it found the flag unset, is told.
    const auto waitObserver = [this] {
        QMutexLocker locker(&m_heldMutex);
        return m_waitObserver;
    };
    QSqlQuery begin(db);
    if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        // Still locked after the whole busy wait: the user is told, once.
        if (!m_waitingForLock.exchange(true)) {
            qWarning() << "[Database] still waiting for the file's lock;" << held.size() << "settings held";
            if (const WaitObserver observer = waitObserver())
                observer(true);
        }
        return;
    }
    bool written = true;
    for (const auto& entry : qAsConst(held))
        written = DatabaseSchema::setConfig(db, entry.first, entry.second) && written;
    QSqlQuery commit(db);
    if (!commit.exec(QStringLiteral("COMMIT"))) {
        qWarning() << "[Database] commit of held settings failed" << commit.lastError().text();
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return;
    }
    {
        QMutexLocker locker(&m_heldMutex);
        m_heldConfig.remove(0, held.size());
    }
    qInfo() << "[Database] the file is free again;" << held.size() << "held settings written";
    if (!written)
        qWarning() << "[Database] some held settings could not be written";
    if (m_waitingForLock.exchange(false)) {
        if (const WaitObserver observer = waitObserver())
            observer(false);
    }
}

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
    const QString sealed = password.isEmpty() ? QString() : SecretStore().protectText(password);
    QSqlDatabase db = acquireConnection();
    bool exists = false;
    {
        QSqlQuery query(db);
        exists = prepareAndRun(query, QStringLiteral("SELECT id FROM login_emails WHERE email = ?"), { email })
            && query.next();
    }
    releaseConnection(db);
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
    sqlInsertAndGetLastId(QStringLiteral("INSERT INTO downloaded_subtitles(fileId, path) VALUES(?, ?)"), { fileId, path });
}

void Database::removeDownloadedSubtitles(qint64 fileId)
{
    sqlInsertAndGetLastId(QStringLiteral("DELETE FROM downloaded_subtitles WHERE fileId = ?"), { fileId });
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
    sqlInsertAndGetLastId(QStringLiteral("UPDATE downloaded_subtitles SET path = ? WHERE fileId = ?"), { path, fileId });
}

// The library.

QString Database::librarySelectSql()
{
    return QStringLiteral(
        "SELECT insert_time, title, filesize, downloadUrl, sourceUrl, format, medialocation, locationId, "
        "duration, createtm, relativepath, lt.path AS location, state, snapshot, favicon, quality, has_cc, "
        "show_snapshot, is_batch, spec_quality, meta, playlist_head, fail_code, fail_text FROM library lib "
        "INNER JOIN location lt ON lib.locationId = lt.id");
}

void Database::updateLibraryFailure(qint64 fileId, int code, const QString& text)
{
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

qint64 Database::libraryInsertQueued(const QString& snapshot, const QString& favicon, int quality, int hasCc,
    int hideSnapshot, const QString& title, qint64 filesize, const QString& format, const QString& meta,
    int mediaLocation, int locationId, const QString& relativePath, const QString& duration,
    const QString& downloadUrl, const QString& sourceUrl, int isBatch, int state, const QString& playlistHead)
{
    PendingLibraryRow row;
    row.insertTime = takeInsertTime();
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

void Database::removeLibraryItem(qint64 fileId)
{
    updateLibraryState(fileId, FILE_STATE_DELETED);
}

void Database::removeLibraryItems(const QVector<qint64>& fileIds)
{
    QVector<qint64> stored;
    for (const qint64 fileId : fileIds) {
        if (!m_insertQueue.changePending(fileId, [](PendingLibraryRow& row) { row.state = FILE_STATE_DELETED; }))
            stored.append(fileId);
    }
    if (stored.isEmpty())
        return;
    waitUntilChecked();
    QSqlDatabase db = acquireConnection();
    db.transaction();
    bool ok = false;
    QString error;
    {
        QSqlQuery query(db);
        ok = prepareAndRun(query,
            QStringLiteral("UPDATE library SET state = 2 WHERE insert_time IN (%1)").arg(placeholders(stored.size())),
            idList(stored));
        if (!ok)
            error = query.lastError().text();
    }
    if (ok)
        db.commit();
    else
        db.rollback();
    releaseConnection(db);
    if (!ok)
        qWarning() << "Database::removeLibraryItems failed" << error;
}

void Database::removeLibraryByMediaLocation()
{
    m_insertQueue.changeAllPending([](PendingLibraryRow& row) {
        if (row.medialocation & LibraryItem::Downloading)
            row.state = FILE_STATE_DELETED;
    });
    exec(QStringLiteral("UPDATE library SET state = 2 WHERE (medialocation & 16) != 0"), {});
}

LibraryItemPtr Database::getLibraryItemByInsertTime(qint64 fileId)
{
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

QVector<LibraryItemPtr> Database::readItems(const QString& sql, const QVariantList& values, bool firstOnly)
{
    QMutexLocker locker(&m_libraryQueryMutex);
    QSqlDatabase db = acquireConnection();
    QVector<LibraryItemPtr> items;
    {
        QSqlQuery query(db);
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
    if (item->storedFailCode != 0) {
        item->setHttpCode(item->storedFailCode);
        item->failureInfo = item->storedFailText;
    }
    if (item->isDownloading())
        item->filePath = joinPath(StoragePath::getStoragePath(), item->relativePath);
    return item;
}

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

void Database::playlistInsertListToCategory(const QVector<LibraryItemPtr>& items, int categoryId)
{
    if (items.isEmpty())
        return;
    waitUntilChecked();
    QSqlDatabase db = acquireConnection();
    db.transaction();
    bool ok = true;
    {
        QSqlQuery query(db);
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
