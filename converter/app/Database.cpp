#include "converter/app/Database.h"

#include "common/core/ConfigTable.h"
#include "common/core/DamagedDatabase.h"
#include "common/core/DeploymentSettings.h"
#include "common/core/PrivateFiles.h"
#include "common/core/ProcessServices.h"
#include "common/core/SqliteResult.h"
#include "converter/app/ConfigKeys.h"
#include "converter/app/MountTable.h"
#include "converter/app/StoragePath.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QMetaEnum>
#include <QMutexLocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace {

const int CleanUpIntervalMs = 1000;
const int SchemaVersion = 2;
// How long a write on the GUI thread waits for the file's lock before it is held for the writer.
const int GuiLockWaitMs = 250;
// The writer waits for a lock this long at a time, so that a stop never waits a whole busy wait out;
// what the file refused is tried again after a pause that grows to the last one.
const int WriterLockWaitMs = 1000;
const int FirstRetryMs = 250;
const int LastRetryMs = 4000;
// A lock that lasts longer than this is told to the user.
const int LockNoticeMs = 2000;
// The end's flush in all, and the wait of a write after it.
const int FlushMs = 3000;
const int LateLockWaitMs = 1000;

// The marks of the unsaved files filed, written in the commit that filed them.
const QString FiledUnsavedParam = QStringLiteral("history/filed_unsaved");

const QString InsertSql = QStringLiteral(
    "INSERT INTO convert_history(date, src_path, dest_path, convert_type, resolution, duration, thumbnail) "
    "VALUES (?, ?, ?, ?, ?, ?, ?)");

using SqliteResult::isLockError;
using SqliteResult::isRefusal;
using SqliteResult::needsReopening;
using SqliteResult::primaryCode;

void setBusyTimeout(const QSqlDatabase& db, qint64 ms)
{
    QSqlQuery(db).exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(qMax<qint64>(1, ms)));
}

void reopen(QSqlDatabase& db, qint64 busyMs)
{
    db.close();
    if (db.open())
        setBusyTimeout(db, busyMs);
}

// A null QString binds as SQL NULL, which the NOT NULL text columns refuse; an empty text must store.
QString notNull(const QString& text)
{
    return text.isNull() ? QString::fromLatin1("") : text;
}

QByteArray pngBytes(const QPixmap& pixmap)
{
    QByteArray bytes;
    if (pixmap.isNull())
        return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    pixmap.save(&buffer, "PNG");
    return bytes;
}

bool prepareAndRun(QSqlQuery& query, const QString& sql, const QVariantList& values)
{
    if (!query.prepare(sql))
        return false;
    for (const QVariant& value : values)
        query.addBindValue(value);
    return query.exec();
}

void logFailed(const QString& sql, const QSqlError& error)
{
    qWarning().noquote() << "Database::exec sql Error: " << sql << "lastError:" << error.text();
}

// Creates the tables, and widens an older history, inside the caller's transaction. A version that
// cannot be read is no version 0: the set-up fails and is tried again.
bool setUpSchema(QSqlDatabase& db, QSqlError* error)
{
    const QStringList tables {
        QStringLiteral("CREATE TABLE IF NOT EXISTS config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
                       "param  TEXT NOT NULL, value  TEXT NOT NULL)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS convert_history ( id  INTEGER PRIMARY KEY AUTOINCREMENT "
                       "NOT NULL, date TEXT NOT NULL, src_path  TEXT NOT NULL, dest_path  TEXT NOT NULL)"),
    };
    for (const QString& sql : tables) {
        QSqlQuery query(db);
        if (!query.exec(sql)) {
            *error = query.lastError();
            logFailed(sql, *error);
            return false;
        }
    }
    QSqlQuery version(db);
    version.prepare(QStringLiteral("SELECT value FROM config WHERE param = ? ORDER BY id LIMIT 1"));
    version.addBindValue(QString(ConfigKeys::DatabaseVersion));
    if (!version.exec()) {
        *error = version.lastError();
        logFailed(version.lastQuery(), *error);
        return false;
    }
    const int stored = version.next() ? version.value(0).toString().toInt() : 0;
    version.finish();
    if (stored >= SchemaVersion)
        return true;
    const QStringList widening {
        QStringLiteral("ALTER TABLE convert_history ADD COLUMN convert_type TEXT;"),
        QStringLiteral("ALTER TABLE convert_history ADD COLUMN resolution TEXT;"),
        QStringLiteral("ALTER TABLE convert_history ADD COLUMN duration TEXT;"),
        QStringLiteral("ALTER TABLE convert_history ADD COLUMN thumbnail BLOB;"),
    };
    for (const QString& sql : widening) {
        QSqlQuery query(db);
        if (query.exec(sql))
            continue;
        logFailed(sql, query.lastError());
        // A column an older version added already is fine; a refusal is not.
        if (isRefusal(query.lastError())) {
            *error = query.lastError();
            return false;
        }
    }
    return ConfigTable::setValue(db, ConfigKeys::DatabaseVersion, QString::number(SchemaVersion), error);
}

// Whether the file still lacks the tables or the widening; a file that cannot be read is taken to,
// with the read's failure in `error`.
bool needsSetUp(const QSqlDatabase& db, QSqlError* error)
{
    QString version;
    return !ConfigTable::read(db, ConfigKeys::DatabaseVersion, &version, error)
        || version.toInt() < SchemaVersion;
}

// A setting stored `unlessStored` is one made for a run that could not read the file: a value the file
// holds by then stays.
bool storeSetting(
    QSqlDatabase& db, const QString& key, const QString& value, bool unlessStored, QSqlError* error)
{
    if (unlessStored) {
        QString stored;
        if (!ConfigTable::read(db, key, &stored, error))
            return false;
        if (!stored.isEmpty())
            return true;
    }
    return ConfigTable::setValue(db, key, value, error);
}

// A missing file in the folder is really gone: the folder is there, on the drive it was made on. A drive
// that is not mounted leaves no folder, or its mount point behind, empty or holding what was made on the
// disk below it; whether the folder is empty says nothing.
bool folderIsThere(const QString& folder, const MountTable& mounts)
{
    const QFileInfo info(folder);
    return info.isAbsolute() && info.isDir() && !mounts.isOnAbsentDrive(folder);
}

QJsonValue jsonOf(const QVariant& value)
{
    if (value.userType() == QMetaType::QByteArray)
        return QJsonObject { { QStringLiteral("bytes"), QString::fromLatin1(value.toByteArray().toBase64()) } };
    if (value.userType() == QMetaType::QString)
        return value.toString();
    return double(value.toLongLong());
}

QVariant valueOf(const QJsonValue& value)
{
    if (value.isObject())
        return QByteArray::fromBase64(value.toObject().value(QLatin1String("bytes")).toString().toLatin1());
    if (value.isDouble())
        return qint64(value.toDouble());
    return value.toString();
}

// Only single writes of the kinds this class makes are filed from a kept file.
bool isFiledStatement(const QString& sql)
{
    return !sql.contains(QLatin1Char(';'))
        && (sql.startsWith(QLatin1String("INSERT INTO convert_history"))
            || sql.startsWith(QLatin1String("UPDATE convert_history"))
            || sql.startsWith(QLatin1String("DELETE FROM convert_history")));
}

} // namespace

struct Database::HeldWrite
{
    enum Kind
    {
        SetUp,
        Setting,
        Statement,
        // What an earlier end kept, filed once with the marks of its files.
        Kept,
    };
    Kind kind = Statement;
    // The statement, or the setting's key.
    QString sql;
    // Bound in order; a setting's value.
    QVariantList values;
    // A setting that gives way to a value the file holds.
    bool unlessStored = false;
    // An insert announces its record with the new id once written.
    bool insert = false;
    ConvertHistoryItem item;
    // A statement that clears a kind: records of it written before are not announced.
    int clears = -1;
    QVector<UnsavedWritesFile::Kept> kept;
};

// One look at the outputs of the history, handed from the GUI thread to the writer (which reads the rows)
// and to a thread of its own (which looks at the files). A share that stops answering holds up only that
// thread, which nothing waits for.
struct Database::FileScan
{
    int pathChanges = 0;
    QVector<QPair<int, QString>> rows;
    QVector<int> deleted;
    bool readFailed = false;
    std::atomic<bool> done { false };
};

namespace {

// The records whose outputs were deleted: missing from a folder that is there on its drive. When every
// output of a folder, or every output at all, is missing at once, none is taken as deleted: a drive or a
// share has gone, not the user's files one by one.
QVector<int> deletedOutputs(const QVector<QPair<int, QString>>& rows)
{
    struct Folder
    {
        bool there = false;
        int records = 0;
        int missing = 0;
    };
    // Read at every look, so that a drive mounted now is known by its mount point once it is unplugged.
    const MountTable mounts = MountTable::current();
    QVector<int> deleted;
    QHash<QString, Folder> folders;
    QVector<QPair<int, QString>> missing;
    int checked = 0;
    for (const auto& row : rows) {
        if (row.second.isEmpty()) {
            deleted.append(row.first);
            continue;
        }
        ++checked;
        const QString folder = QFileInfo(row.second).absolutePath();
        auto known = folders.find(folder);
        if (known == folders.end()) {
            known = folders.insert(folder, Folder());
            known->there = folderIsThere(folder, mounts);
        }
        ++known->records;
        if (!QFileInfo::exists(row.second)) {
            ++known->missing;
            missing.append({ row.first, folder });
        }
    }
    // Without the mounts of now, no missing file is taken as deleted.
    if ((checked > 1 && missing.size() == checked) || !mounts.isRead())
        return deleted;
    for (const auto& row : qAsConst(missing)) {
        const Folder& folder = folders[row.second];
        if (folder.there && !(folder.records > 1 && folder.missing == folder.records))
            deleted.append(row.first);
    }
    return deleted;
}

} // namespace

Database* Database::instance()
{
    static Database* const s_instance = [] {
        auto* database = new Database(
            StoragePath::instance()->databaseFile(), QLatin1String(QSqlDatabase::defaultConnection));
        // What is held is written, within a bounded time, however the program ends.
        if (QCoreApplication::instance()) {
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                QCoreApplication::instance(), [database] { database->flush(); });
        }
        ProcessServices::add([database] { database->flush(); });
        return database;
    }();
    return s_instance;
}

QString Database::convertTypeKey(Database::ConvertType convertType)
{
    return QString::fromLatin1(QMetaEnum::fromType<ConvertType>().valueToKey(convertType));
}

Database::ConvertType Database::convertTypeFromKey(const QString& key)
{
    bool ok = false;
    const int value = QMetaEnum::fromType<ConvertType>().keyToValue(key.toLatin1().constData(), &ok);
    return static_cast<ConvertType>(ok ? value : -1);
}

Database::Database(const QString& filePath, const QString& connectionName, QObject* parent)
    : QObject(parent)
    , m_filePath(filePath)
    , m_unsaved(filePath)
{
    qRegisterMetaType<Database::ConvertHistoryItem>();
    qRegisterMetaType<Database::ConvertType>();
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    open(filePath);
    m_writer = std::thread([this] { writerLoop(); });

    m_cleanTimer.setInterval(CleanUpIntervalMs);
    connect(&m_cleanTimer, &QTimer::timeout, this, &Database::onCleanDeletedFilesTimeout);
    m_cleanTimer.start();
}

Database::~Database()
{
    flush();
    const QString name = m_db.connectionName();
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

void Database::open(const QString& filePath)
{
    // The start does not wait for another program's lock to look: a file it holds is looked at by the next
    // start.
    if (DamagedDatabase::check(filePath, 1) == DamagedDatabase::State::Damaged)
        m_fileCheck = DamagedDatabase::keepAside(filePath, &m_damagedCopy);

    // Private before SQLite first writes it; its journal takes the same mode.
    PrivateFiles::ensureFile(filePath);
    m_db.setDatabaseName(filePath);
    m_db.setUserName(QStringLiteral("root1"));
    m_db.setPassword(DeploymentSettings::instance().value(QStringLiteral("converterDbPassword")));
    if (!m_db.open())
        qWarning().noquote() << "Open DataBase Failed:" << filePath << m_db.lastError().text();
    // A lock the opening meets is left to the writer: the window does not wait for it.
    setBusyTimeout(m_db, 1);
    m_guiWaitMs = 1;

    QSqlError readError;
    if (needsSetUp(m_db, &readError)) {
        noteRead(readError);
        HeldWrite setUp;
        setUp.kind = HeldWrite::SetUp;
        // Another program's lock that refused the read refuses the write too: it is not waited for again.
        if (isLockError(readError))
            hold(setUp, readError);
        else
            submit(setUp);
    }
    fileUnsavedWrites();
}

void Database::fileUnsavedWrites()
{
    HeldWrite write;
    write.kind = HeldWrite::Kept;
    write.kept = m_unsaved.read();
    if (write.kept.isEmpty())
        return;
    // Before anything of this run, and behind the set-up when the file holds that back too.
    submit(write);
}

bool Database::prepare(QSqlQuery& query, const QString& sql) const
{
    if (query.prepare(sql))
        return true;
    qWarning().noquote() << "Database::prepare failed: " << sql << "LastError:" << query.lastError().text();
    return false;
}

bool Database::exec(QSqlQuery& query) const
{
    if (query.exec())
        return true;
    qWarning().noquote() << "Database::exec sql Error: " << query.lastQuery()
                         << "lastError:" << query.lastError().text();
    return false;
}

bool Database::submit(HeldWrite write, qint64* insertedId)
{
    // Once one write after the end was kept, every later one follows it, in order.
    if (m_flushed.load() && m_keeping) {
        keep({ write });
        return true;
    }
    if (!m_flushed.load()) {
        QMutexLocker lock(&m_heldMutex);
        // Behind what is held already, so that the writes go in in the order they were made.
        if (!m_held.isEmpty()) {
            m_held.append(write);
            m_wake.wakeAll();
            return true;
        }
    }
    QList<ConvertHistoryItem> added;
    QSqlError error;
    bool written = false;
    {
        QMutexLocker lock(&m_mutex);
        applyGuiWait();
        written = writeBatch(m_db, { write }, &added, &error);
        if (!written && needsReopening(error)) {
            reopen(m_db, m_flushed.load() ? LateLockWaitMs : GuiLockWaitMs);
            m_guiWaitMs = -1;
            written = writeBatch(m_db, { write }, &added, &error);
        }
    }
    if (written) {
        if (insertedId && !added.isEmpty())
            *insertedId = added.first().id;
        return true;
    }
    if (!isRefusal(error))
        return false;
    if (m_flushed.load()) {
        keep({ write });
        return true;
    }
    hold(write, error);
    return true;
}

void Database::applyGuiWait() const
{
    // The end sets the waits of its own.
    if (m_flushing)
        return;
    const qint64 ms = m_lockMet.load() ? 1 : GuiLockWaitMs;
    if (ms == m_guiWaitMs)
        return;
    setBusyTimeout(m_db, ms);
    m_guiWaitMs = ms;
}

void Database::noteRead(const QSqlError& error) const
{
    if (isLockError(error))
        m_lockMet.store(true);
}

void Database::hold(const HeldWrite& write, const QSqlError& error)
{
    bool first = false;
    {
        QMutexLocker lock(&m_heldMutex);
        first = m_held.isEmpty();
        m_held.append(write);
        m_wake.wakeAll();
    }
    if (first)
        qWarning().noquote() << "Database: the file refuses writes; they are held until it takes them:"
                             << error.text();
    noteFailure(error, false);
}

bool Database::writeBatch(
    QSqlDatabase& db, const QVector<HeldWrite>& batch, QList<ConvertHistoryItem>* added, QSqlError* error)
{
    if (!db.isOpen()) {
        *error = QSqlError(QString(), QStringLiteral("the file is not open"), QSqlError::ConnectionError,
            QString::number(SqliteResult::CantOpen));
        return false;
    }
    QSqlQuery begin(db);
    if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        *error = begin.lastError();
        return false;
    }
    QList<ConvertHistoryItem> written;
    bool ok = true;
    for (const HeldWrite& write : batch) {
        QSqlError failure;
        bool done = false;
        switch (write.kind) {
        case HeldWrite::SetUp:
            done = setUpSchema(db, &failure);
            break;
        case HeldWrite::Setting:
            done
                = storeSetting(db, write.sql, write.values.value(0).toString(), write.unlessStored, &failure);
            break;
        case HeldWrite::Kept:
            done = writeKept(db, write.kept, &failure);
            break;
        case HeldWrite::Statement: {
            QSqlQuery query(db);
            done = prepareAndRun(query, write.sql, write.values);
            if (!done) {
                failure = query.lastError();
                logFailed(write.sql, failure);
            } else if (write.insert) {
                ConvertHistoryItem item = write.item;
                item.id = query.lastInsertId().toInt();
                written.append(item);
            } else if (write.clears >= 0) {
                written.erase(std::remove_if(written.begin(), written.end(),
                                  [&write](const ConvertHistoryItem& item) { return item.convert_type == write.clears; }),
                    written.end());
            }
            break;
        }
        }
        // One the file refuses keeps the whole batch back; one refused for its own sake is dropped.
        if (!done && isRefusal(failure)) {
            *error = failure;
            ok = false;
            break;
        }
    }
    if (ok) {
        QSqlQuery commit(db);
        ok = commit.exec(QStringLiteral("COMMIT"));
        if (!ok)
            *error = commit.lastError();
    }
    if (!ok) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    for (const HeldWrite& write : batch) {
        for (const UnsavedWritesFile::Kept& file : write.kept)
            UnsavedWritesFile::remove(file.path);
    }
    *added = written;
    return true;
}

bool Database::writeKept(QSqlDatabase& db, const QVector<UnsavedWritesFile::Kept>& files, QSqlError* error)
{
    // Filed by a start that ended between its commit and the files' removal.
    QStringList filed = ConfigTable::value(db, FiledUnsavedParam).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int writes = 0;
    QStringList paths;
    for (const UnsavedWritesFile::Kept& file : files) {
        paths.append(file.path);
        if (filed.contains(file.mark))
            continue;
        for (const QJsonObject& entry : file.entries) {
            QSqlError failure;
            bool done = true;
            if (entry.contains(QLatin1String("setUp"))) {
                done = setUpSchema(db, &failure);
            } else if (entry.contains(QLatin1String("setting"))) {
                done = storeSetting(db, entry.value(QLatin1String("setting")).toString(),
                    entry.value(QLatin1String("value")).toString(),
                    entry.value(QLatin1String("unlessStored")).toBool(), &failure);
            } else {
                const QString sql = entry.value(QLatin1String("statement")).toString();
                if (!isFiledStatement(sql))
                    continue;
                QVariantList values;
                for (const QJsonValue& value : entry.value(QLatin1String("values")).toArray())
                    values.append(valueOf(value));
                QSqlQuery query(db);
                done = prepareAndRun(query, sql, values);
                if (!done)
                    failure = query.lastError();
            }
            if (!done && isRefusal(failure)) {
                *error = failure;
                return false;
            }
            writes += done ? 1 : 0;
        }
        filed.append(file.mark);
    }
    // The marks go in with what they filed: a start that ends before the files are removed does not
    // file them twice. Only the last few are worth keeping.
    while (filed.size() > 16)
        filed.removeFirst();
    if (!ConfigTable::setValue(db, FiledUnsavedParam, filed.join(QLatin1Char(' ')), error))
        return false;
    qInfo().noquote() << "Database: filed" << writes << "writes the last end kept, from"
                      << paths.join(QStringLiteral(", "));
    return true;
}

void Database::announce(const QList<ConvertHistoryItem>& added)
{
    if (added.isEmpty())
        return;
    QMetaObject::invokeMethod(
        this,
        [this, added] {
            for (const ConvertHistoryItem& item : added) {
                bool cleared = false;
                {
                    QMutexLocker lock(&m_heldMutex);
                    for (const HeldWrite& write : qAsConst(m_held))
                        cleared = cleared || write.clears == item.convert_type;
                }
                if (!cleared)
                    emit sConvertHistoryItemAdded(item);
            }
        },
        Qt::QueuedConnection);
}

void Database::writerLoop()
{
    const QString name = m_db.connectionName() + QStringLiteral("-writer");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(m_filePath);
        if (db.open())
            setBusyTimeout(db, WriterLockWaitMs);
        int pauseMs = FirstRetryMs;
        bool retrying = false;
        QMutexLocker lock(&m_heldMutex);
        while (!m_stopping) {
            if (m_pendingScan) {
                const std::shared_ptr<FileScan> scan = std::move(m_pendingScan);
                m_pendingScan.reset();
                lock.unlock();
                readScanRows(db, scan);
                lock.relock();
                continue;
            }
            if (m_held.isEmpty() || retrying) {
                retrying = false;
                m_wake.wait(&m_heldMutex, m_held.isEmpty() ? ULONG_MAX : static_cast<unsigned long>(pauseMs));
                continue;
            }
            const QVector<HeldWrite> batch = m_held;
            lock.unlock();
            QList<ConvertHistoryItem> added;
            QSqlError error;
            bool written = writeBatch(db, batch, &added, &error);
            if (!written && needsReopening(error)) {
                reopen(db, WriterLockWaitMs);
                written = writeBatch(db, batch, &added, &error);
            }
            if (written) {
                lock.relock();
                m_held.remove(0, batch.size());
                const bool allIn = m_held.isEmpty();
                lock.unlock();
                qInfo() << "Database:" << batch.size() << "held writes written";
                announce(added);
                if (allIn)
                    noteWritten();
                pauseMs = FirstRetryMs;
            } else {
                noteFailure(error, true);
                pauseMs = qMin(pauseMs * 2, LastRetryMs);
                retrying = true;
            }
            lock.relock();
        }
        lock.unlock();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

void Database::readScanRows(QSqlDatabase& db, const std::shared_ptr<FileScan>& scan)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT id, dest_path FROM convert_history"))) {
        // Told once while it lasts, not every second.
        if (m_scanFailures++ == 0)
            qWarning().noquote() << "Database: the history cannot be read for its clean-up:"
                                 << query.lastError().text();
        scan->readFailed = true;
        scan->done.store(true);
        return;
    }
    if (m_scanFailures > 0) {
        qInfo() << "Database: the history reads again for its clean-up";
        m_scanFailures = 0;
    }
    m_lockMet.store(false);
    while (query.next())
        scan->rows.append({ query.value(0).toInt(), query.value(1).toString() });
    std::thread([scan] {
        scan->deleted = deletedOutputs(scan->rows);
        scan->done.store(true);
    }).detach();
}

void Database::noteFailure(const QSqlError& error, bool writer)
{
    if (isLockError(error)) {
        // How long a lock lasts is told by the writer, which keeps trying.
        if (!writer) {
            m_lockMet.store(true);
            return;
        }
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (m_lockedSinceMs == 0)
            m_lockedSinceMs = now;
        if (now - m_lockedSinceMs < LockNoticeMs || m_refusal.exchange(LockedCode) == LockedCode)
            return;
        qWarning() << "Database: still waiting for the file's lock;" << heldWriteCount() << "writes held";
        tell(LockedCode);
        return;
    }
    const int code = primaryCode(error) != 0 ? primaryCode(error) : SqliteResult::CantOpen;
    if (m_refusal.exchange(code) == code)
        return;
    qWarning().noquote() << "Database: the file refuses writes; SQLite code" << error.nativeErrorCode();
    tell(code);
}

void Database::noteWritten()
{
    m_lockMet.store(false);
    m_lockedSinceMs = 0;
    if (m_refusal.exchange(0) == 0)
        return;
    qInfo() << "Database: the file takes writes again";
    tell(0);
}

void Database::tell(int code)
{
    QMetaObject::invokeMethod(this, [this, code] { emit sWritesRefused(code); }, Qt::QueuedConnection);
}

void Database::keep(const QVector<HeldWrite>& writes)
{
    m_keeping = true;
    QVector<QJsonObject> entries;
    for (const HeldWrite& write : writes) {
        switch (write.kind) {
        case HeldWrite::SetUp:
            entries.append({ { QStringLiteral("setUp"), true } });
            break;
        case HeldWrite::Setting: {
            QJsonObject entry { { QStringLiteral("setting"), write.sql },
                { QStringLiteral("value"), write.values.value(0).toString() } };
            if (write.unlessStored)
                entry.insert(QStringLiteral("unlessStored"), true);
            entries.append(entry);
            break;
        }
        case HeldWrite::Statement: {
            QJsonArray values;
            for (const QVariant& value : write.values)
                values.append(jsonOf(value));
            entries.append({ { QStringLiteral("statement"), write.sql }, { QStringLiteral("values"), values } });
            break;
        }
        case HeldWrite::Kept:
            // Its files stay where they are, for the next opening, which reads them first.
            break;
        }
    }
    if (entries.isEmpty())
        return;
    if (m_unsaved.append(entries))
        qWarning().noquote() << "Database:" << entries.size() << "writes kept in" << m_unsaved.path()
                             << "for the next start";
    else
        qWarning().noquote() << "Database:" << entries.size()
                             << "writes could not be kept for the next start:" << m_unsaved.error();
}

int Database::heldWriteCount() const
{
    QMutexLocker lock(&m_heldMutex);
    return m_held.size();
}

void Database::flush()
{
    if (m_flushing)
        return;
    m_flushing = true;
    m_cleanTimer.stop();
    const QDeadlineTimer deadline(FlushMs);
    {
        QMutexLocker lock(&m_heldMutex);
        m_stopping = true;
        m_wake.wakeAll();
    }
    // The writer waits for a lock a second at a time at most.
    if (m_writer.joinable())
        m_writer.join();
    QVector<HeldWrite> held;
    {
        QMutexLocker lock(&m_heldMutex);
        held.swap(m_held);
        m_flushed.store(true);
    }
    QMutexLocker lock(&m_mutex);
    if (!held.isEmpty()) {
        QList<ConvertHistoryItem> added;
        QSqlError error;
        setBusyTimeout(m_db, qMax<qint64>(1, deadline.remainingTime()));
        bool written = writeBatch(m_db, held, &added, &error);
        if (!written && needsReopening(error)) {
            reopen(m_db, qMax<qint64>(1, deadline.remainingTime()));
            written = writeBatch(m_db, held, &added, &error);
        }
        if (written) {
            qInfo() << "Database:" << held.size() << "held writes written at the end";
        } else {
            qWarning().noquote() << "Database: the file did not take" << held.size()
                                 << "held writes before the end:" << error.text();
            keep(held);
        }
    }
    setBusyTimeout(m_db, LateLockWaitMs);
}

int Database::insertConvertHistory(const Database::ConvertHistoryItem& item)
{
    HeldWrite write;
    write.sql = InsertSql;
    write.values = { notNull(item.date), notNull(item.src_path), notNull(item.dest_path),
        convertTypeKey(item.convert_type), notNull(item.resolution), item.duration, pngBytes(item.thumbnail) };
    write.insert = true;
    write.item = item;
    qint64 id = 0;
    submit(write, &id);
    // Listeners add the record to their lists, so a record that was not stored is not announced now.
    if (id == 0)
        return 0;
    ConvertHistoryItem added = item;
    added.id = static_cast<int>(id);
    emit sConvertHistoryItemAdded(added);
    return added.id;
}

void Database::deleteConvertHistory(int id)
{
    HeldWrite write;
    write.sql = QStringLiteral("DELETE FROM convert_history WHERE id = ?");
    write.values = { id };
    submit(write);
    emit sConvertHistoryItemDeleted(id);
}

void Database::updateDestPath(int id, const QString& path)
{
    // A look at the files that read the old path is not acted on.
    ++m_pathChanges;
    HeldWrite write;
    write.sql = QStringLiteral("UPDATE convert_history SET dest_path = ? WHERE id = ?");
    write.values = { notNull(path), id };
    submit(write);
}

QList<Database::ConvertHistoryItem> Database::selectConvertHistory(Database::ConvertType convertType) const
{
    QList<ConvertHistoryItem> items;
    applyGuiWait();
    QSqlQuery query(m_db);
    if (!prepare(query,
            QStringLiteral("SELECT * FROM convert_history WHERE convert_type = :convert_type "
                           "ORDER BY id DESC"))) {
        noteRead(query.lastError());
        return items;
    }
    query.bindValue(QStringLiteral(":convert_type"), convertTypeKey(convertType));
    if (!exec(query)) {
        noteRead(query.lastError());
        return items;
    }
    while (query.next()) {
        ConvertHistoryItem item;
        item.id = query.value(QStringLiteral("id")).toInt();
        item.date = query.value(QStringLiteral("date")).toString();
        item.src_path = query.value(QStringLiteral("src_path")).toString();
        item.dest_path = query.value(QStringLiteral("dest_path")).toString();
        item.convert_type = convertTypeFromKey(query.value(QStringLiteral("convert_type")).toString());
        item.resolution = query.value(QStringLiteral("resolution")).toString();
        item.duration = query.value(QStringLiteral("duration")).toLongLong();
        const QByteArray thumbnail = query.value(QStringLiteral("thumbnail")).toByteArray();
        if (!thumbnail.isEmpty())
            item.thumbnail = QPixmap::fromImage(QImage::fromData(thumbnail));
        items.append(item);
    }
    return items;
}

void Database::deleteConvertHistoryByType(Database::ConvertType convertType)
{
    HeldWrite write;
    write.sql = QStringLiteral("DELETE FROM convert_history WHERE convert_type = ?");
    write.values = { convertTypeKey(convertType) };
    write.clears = convertType;
    submit(write);
    emit sConvertHistoryItemCleared(convertType);
}

void Database::setConfig(const QString& key, const QString& value)
{
    HeldWrite write;
    write.kind = HeldWrite::Setting;
    write.sql = key;
    write.values = { value };
    submit(write);
}

void Database::setConfigUnlessStored(const QString& key, const QString& value)
{
    HeldWrite write;
    write.kind = HeldWrite::Setting;
    write.sql = key;
    write.values = { value };
    write.unlessStored = true;
    submit(write);
}

bool Database::heldConfig(const QString& key, QString* value, bool* unlessStored) const
{
    QMutexLocker lock(&m_heldMutex);
    for (auto it = m_held.crbegin(); it != m_held.crend(); ++it) {
        if (it->kind == HeldWrite::Setting && it->sql == key) {
            *value = it->values.value(0).toString();
            *unlessStored = it->unlessStored;
            return true;
        }
    }
    return false;
}

bool Database::hasConfig(const QString& key) const
{
    QString held;
    bool unlessStored = false;
    if (heldConfig(key, &held, &unlessStored))
        return true;
    applyGuiWait();
    return ConfigTable::contains(m_db, key);
}

bool Database::readConfig(const QString& key, QString* value) const
{
    // A setting the file has not taken yet reads as it was set, as the window showed it; one that gives
    // way to the file's value, as the file has it once the file reads.
    QString held;
    bool unlessStored = false;
    const bool isHeld = heldConfig(key, &held, &unlessStored);
    if (isHeld && !unlessStored) {
        *value = held;
        return true;
    }
    QString stored;
    QSqlError error;
    applyGuiWait();
    const bool read = ConfigTable::read(m_db, key, &stored, &error);
    noteRead(error);
    if (read && !(isHeld && stored.isEmpty())) {
        *value = stored;
        return true;
    }
    *value = held;
    return isHeld;
}

QString Database::getConfig(const QString& key) const
{
    QString value;
    readConfig(key, &value);
    return value;
}

void Database::onCleanDeletedFilesTimeout()
{
    if (m_scan) {
        // Still looking: a share that does not answer holds up only its own look.
        if (!m_scan->done.load())
            return;
        const std::shared_ptr<FileScan> scan = std::move(m_scan);
        m_scan.reset();
        if (!scan->readFailed && scan->pathChanges == m_pathChanges) {
            for (const int id : qAsConst(scan->deleted)) {
                deleteConvertHistory(id);
                qDebug().noquote() << "File not exist. Auto delete record: file id" << id;
            }
        }
    }
    m_scan = std::make_shared<FileScan>();
    m_scan->pathChanges = m_pathChanges;
    QMutexLocker lock(&m_heldMutex);
    m_pendingScan = m_scan;
    m_wake.wakeAll();
}
