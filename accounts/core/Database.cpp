#include "accounts/core/Database.h"

#include "accounts/core/AccountUtils.h"
#include "common/core/ConfigTable.h"
#include "common/core/DamagedDatabase.h"
#include "common/core/DeploymentSettings.h"
#include "common/core/PrivateFiles.h"
#include "common/core/SqlFileConnection.h"
#include "common/core/SqliteResult.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const CreateConfig
    = "CREATE TABLE config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, param  TEXT NOT NULL, value  "
      "TEXT NOT NULL)";
const char* const CreateLoginEmails
    = "CREATE TABLE login_emails ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, email  TEXT NOT NULL, pwd "
      " "
      "TEXT NOT NULL,createtm TIMESTAMP default (datetime('now', 'localtime')))";
struct Table
{
    const char* name;
    const char* create;
};
const Table Tables[] = { { "config", CreateConfig }, { "login_emails", CreateLoginEmails } };
// Milliseconds, so that two saves within one second still keep their order.
const char* const NowLocal = "strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')";

// The marks of the unsaved files filed, written in the transaction that filed them.
const QString FiledUnsavedParam = QStringLiteral("accounts/filed_unsaved");

// The window's thread reads the file at the opening only when no lock is in the way; a write it
// makes waits this long for another program's lock before it is held.
constexpr int OpeningLockWaitMs = 0;
constexpr int GuiLockWaitMs = 250;
// How long the writer waits for the lock at a time, so that the end never waits a whole busy wait
// out; a refused write is tried again after a pause that grows to the last one.
constexpr int WriterLockWaitMs = 1000;
constexpr int FirstRetryMs = 250;
constexpr int LastRetryMs = 4000;

// The columns are NOT NULL, and Qt binds a null string as NULL.
QString notNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

using SqliteResult::isLockError;
using SqliteResult::isRefusal;
using SqliteResult::needsReopening;
using SqliteResult::primaryCode;

QSqlError notOpenError()
{
    return QSqlError(QString(), QStringLiteral("the file is not open"), QSqlError::ConnectionError,
        QString::number(SqliteResult::CantOpen));
}

void setBusyTimeout(QSqlDatabase& db, qint64 ms)
{
    QSqlQuery(db).exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(std::max<qint64>(1, ms)));
}

void openConnection(QSqlDatabase& db, const QString& path)
{
    db.setDatabaseName(path);
    db.setUserName(QStringLiteral("root"));
    db.setPassword(DeploymentSettings::instance().value(QStringLiteral("accountsDbPassword")));
    // A file that cannot be opened makes every later statement fail; each failure is logged there.
    db.open();
}

// Whether the file has the table; false, with why in `error`, when that cannot be read.
bool hasTable(const QSqlDatabase& db, const QString& table, bool* has, QSqlError* error)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name=:name"));
    query.bindValue(QStringLiteral(":name"), table);
    if (!query.exec()) {
        *error = query.lastError();
        return false;
    }
    *has = query.next();
    return true;
}

// Makes the table; false, with why in `error`, when the file refuses it.
bool createTable(const QSqlDatabase& db, const Table& table, QSqlError* error)
{
    QSqlQuery create(db);
    if (create.exec(QString::fromLatin1(table.create)))
        return true;
    *error = create.lastError();
    return false;
}

const char* const KindNames[] = { "setting", "save_email", "remove_email" };

// The previous version kept its lines at the unsaved file's own name without a mark line; such a
// file is moved to this name before the shared file looks there, and filed from it.
QString previousFormatPath(const QString& besidePath)
{
    return besidePath + QStringLiteral(".previous");
}

// The content of a regular file of this user's at `path`, a link not followed; false when there
// is none.
bool readOwnFile(const QString& path, qint64 limit, QByteArray* content)
{
    const int fd
        = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    const bool own = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
    if (own) {
        content->resize(int(std::min<qint64>(st.st_size, limit)));
        const ssize_t got = ::pread(fd, content->data(), size_t(content->size()), 0);
        content->truncate(got > 0 ? int(got) : 0);
    }
    ::close(fd);
    return own;
}

} // namespace

Database* Database::instance()
{
    static Database* database = [] {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        auto* created = new Database(folder + QStringLiteral("/user.db"), QStringLiteral("userDB"));
        created->open();
        // Never deleted: it ends with the application, however that ends.
        if (QCoreApplication* app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, app, [created] { created->end(); });
        qAddPostRoutine([] { Database::instance()->end(); });
        return created;
    }();
    return database;
}

Database::Database(const QString& filePath, const QString& connectionName)
    : m_filePath(filePath)
    , m_connectionName(connectionName)
    , m_unsaved(filePath)
{
}

Database::~Database()
{
    end();
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

void Database::open()
{
    const QString folder = QFileInfo(m_filePath).absolutePath();
    AccountUtils::ensureDirExists(folder);
    // SQLite gives its journal the same mode.
    PrivateFiles::ensureFile(m_filePath);
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);

    // Another program's lock, or a file that cannot be opened yet, leaves the reading to the
    // writer, which tries again.
    if (start(OpeningLockWaitMs) == StartResult::Busy && refusalCode() == 0)
        qWarning() << "[Database] user.db is locked by another program; it is read once it is free";
    m_writer = std::thread([this] { runWriter(); });
}

Database::StartResult Database::start(int busyMs)
{
    const auto stopped = [this] {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_stopping;
    };
    if (fileCheck() == FileCheck::Pending) {
        const DamagedDatabase::State state = DamagedDatabase::check(m_filePath, busyMs);
        if (state == DamagedDatabase::State::Locked)
            return StartResult::Busy;
        // Nothing of this store has the file open yet: it can be moved aside whole.
        QString kept;
        const FileCheck check = state == DamagedDatabase::State::Sound
            ? FileCheck::Sound
            : DamagedDatabase::keepAside(m_filePath, &kept);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_fileCheck = check;
            m_damagedCopy = kept;
        }
        PrivateFiles::ensureFile(m_filePath);
        tellCheck();
    }
    if (stopped())
        return StartResult::Busy;

    SqlFileConnection file(m_filePath, m_connectionName + QStringLiteral("-opening"));
    QSqlDatabase& db = file.db();
    if (!db.isOpen()) {
        // Said once, as a write the file refuses is: what the run writes is held meanwhile.
        if (refusalCode() != SqliteResult::CantOpen)
            qWarning().noquote() << "[Database] user.db cannot be opened:" << db.lastError().text();
        noteFailure(notOpenError());
        return StartResult::Busy;
    }
    setBusyTimeout(db, busyMs);
    QVector<Write> front;
    bool tables[2] = { false, false };
    for (int i = 0; i < 2; ++i) {
        QSqlError error;
        if (!hasTable(db, QString::fromLatin1(Tables[i].name), &tables[i], &error)) {
            if (!isLockError(error))
                qDebug() << "Check table exists failed:" << error.text();
            return StartResult::Busy;
        }
        if (tables[i])
            continue;
        tables[i] = createTable(db, Tables[i], &error);
        if (!tables[i] && front.isEmpty()) {
            // Made by the writer once the file takes writes, which tells a refusal; until then the
            // table holds nothing.
            qDebug() << "Database::exec failed" << QString::fromLatin1(Tables[i].create);
            front.append({ Write::SetUp, QString(), QString() });
        }
    }
    if (stopped())
        return StartResult::Busy;

    QHash<QString, QString> config;
    QStringList emails;
    if (!readRows(db, &config, &emails, tables[0], tables[1]))
        return StartResult::Busy;
    front += takeKeptWrites(config.value(FiledUnsavedParam));

    bool held = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_config = config;
        m_emails = emails;
        // Kept by the last end, so newer than the file; then what this run wrote meanwhile.
        for (const Write& entry : qAsConst(front))
            apply(entry);
        for (const Write& entry : qAsConst(m_held))
            apply(entry);
        m_held = front + m_held;
        m_readable = true;
        ++m_generation;
        held = !m_held.isEmpty();
    }
    if (held)
        m_wake.notify_all();
    else
        noteWritten();
    std::lock_guard<std::mutex> lock(m_observerMutex);
    if (m_readableObserver)
        m_readableObserver();
    return StartResult::Done;
}

bool Database::readRows(
    QSqlDatabase& db, QHash<QString, QString>* config, QStringList* emails, bool hasConfig, bool hasEmails)
{
    if (hasConfig) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT param, value FROM config ORDER BY id"))) {
            qDebug() << "Database::exec failed read config" << query.lastError().text();
            return false;
        }
        // The first row of a key is its value.
        while (query.next()) {
            const QString key = query.value(0).toString();
            if (!config->contains(key))
                config->insert(key, query.value(1).toString());
        }
    }
    if (hasEmails) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT email FROM login_emails ORDER BY createtm DESC, id DESC"))) {
            qDebug() << "Database::exec failed list login emails" << query.lastError().text();
            return false;
        }
        while (query.next())
            emails->append(query.value(0).toString());
    }
    return true;
}

QVector<Database::Write> Database::takeKeptWrites(const QString& filedMarks)
{
    const auto entryOf = [](const QJsonObject& object, Write* entry) {
        const QString kind = object.value(QStringLiteral("kind")).toString();
        for (int k = Write::Setting; k <= Write::RemoveEmail; ++k) {
            if (kind == QLatin1String(KindNames[k])) {
                *entry = { static_cast<Write::Kind>(k), object.value(QStringLiteral("first")).toString(),
                    object.value(QStringLiteral("second")).toString() };
                entry->fromKept = true;
                return true;
            }
        }
        return false;
    };
    QVector<Write> writes;
    Write filed { Write::Filed, QString(), QString() };
    filed.fromKept = true;

    QString previous = previousFormatPath(m_unsaved.besidePath());
    QByteArray content;
    struct stat st;
    if (::lstat(QFile::encodeName(previous).constData(), &st) != 0
        && readOwnFile(m_unsaved.besidePath(), 4096, &content)) {
        const QJsonObject first = QJsonDocument::fromJson(content.left(content.indexOf('\n'))).object();
        // Read where it is when its folder refuses the move.
        if (first.contains(QStringLiteral("kind")) && !first.contains(QStringLiteral("unsaved"))
            && ::rename(QFile::encodeName(m_unsaved.besidePath()).constData(),
                   QFile::encodeName(previous).constData())
                != 0)
            previous = m_unsaved.besidePath();
    }
    content.clear();
    if (readOwnFile(previous, 1 << 20, &content)) {
        for (const QByteArray& line : content.split('\n')) {
            Write entry { Write::Setting, QString(), QString() };
            // A line cut short by an end in the middle of it reads as no object and is passed over.
            if (entryOf(QJsonDocument::fromJson(line).object(), &entry))
                writes.append(entry);
        }
        filed.paths.append(previous);
    }

    QStringList keptAside;
    const QVector<UnsavedWritesFile::Kept> files = m_unsaved.read(&keptAside);
    for (const QString& path : qAsConst(keptAside))
        qWarning().noquote() << "[Database] unsaved writes of user.db that cannot be read were kept as"
                             << path;
    const QStringList done = filedMarks.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const UnsavedWritesFile::Kept& file : files) {
        // Filed by a start that ended between its commit and the file's removal.
        if (done.contains(file.mark)) {
            UnsavedWritesFile::remove(file.path);
            continue;
        }
        for (const QJsonObject& object : file.entries) {
            Write entry { Write::Setting, QString(), QString() };
            if (entryOf(object, &entry))
                writes.append(entry);
        }
        filed.marks.append(file.mark);
        filed.paths.append(file.path);
    }
    if (filed.paths.isEmpty())
        return writes;
    qInfo() << "[Database]" << writes.size() << "changes the last end kept are written first";
    writes.append(filed);
    return writes;
}

void Database::apply(const Write& entry)
{
    switch (entry.kind) {
    case Write::Setting:
        m_config.insert(entry.first, entry.second);
        break;
    case Write::SaveEmail:
        m_emails.removeAll(entry.first);
        m_emails.prepend(entry.first);
        break;
    case Write::RemoveEmail:
        m_emails.removeAll(entry.first);
        break;
    case Write::SetUp:
    case Write::Filed:
        break;
    }
}

void Database::end(int ms)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping)
            return;
        m_stopping = true;
        m_endBy = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    }
    m_wake.notify_all();
    if (m_writer.joinable())
        m_writer.join();
    QVector<Write> left;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ended = true;
        // What an earlier end kept stays in its files for the next start.
        for (const Write& entry : qAsConst(m_held)) {
            if (!entry.fromKept && entry.kind != Write::SetUp)
                left.append(entry);
        }
        if (m_readable)
            m_held.clear();
    }
    if (!left.isEmpty())
        keep(left);
}

bool Database::ensureGuiConnection()
{
    int generation = 0;
    bool ended = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_readable)
            return false;
        generation = m_generation;
        ended = m_ended;
    }
    if (m_dbGeneration != generation || !m_db.isOpen()) {
        m_db.close();
        openConnection(m_db, m_filePath);
        m_dbGeneration = generation;
    }
    setBusyTimeout(m_db, ended ? WriterLockWaitMs : GuiLockWaitMs);
    return m_db.isOpen();
}

bool Database::run(QSqlQuery& query, const QString& what)
{
    if (query.exec())
        return true;
    qDebug() << "Database::exec failed" << what;
    return false;
}

bool Database::tableExists(const QString& table)
{
    if (!ensureGuiConnection())
        return false;
    bool has = false;
    QSqlError error;
    if (!hasTable(m_db, table, &has, &error)) {
        qDebug() << "Check table exists failed:" << error.text();
        return false;
    }
    return has;
}

void Database::exec(const QString& statement)
{
    if (!ensureGuiConnection()) {
        qDebug() << "Database::exec failed" << statement;
        return;
    }
    QSqlQuery query(m_db);
    query.prepare(statement);
    if (!run(query, statement))
        return;
    query.finish();
    // A statement of the caller's own may change any row: what is kept in memory is read afresh.
    QHash<QString, QString> config;
    QStringList emails;
    if (!readRows(m_db, &config, &emails))
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_config = config;
    m_emails = emails;
    for (const Write& entry : qAsConst(m_held))
        apply(entry);
}

bool Database::hasConfig(const QString& key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_readable)
        return m_config.contains(key);
    for (const Write& entry : qAsConst(m_held)) {
        if (entry.kind == Write::Setting && entry.first == key)
            return true;
    }
    return false;
}

void Database::setConfig(const QString& key, const QString& value)
{
    write({ Write::Setting, key, notNull(value) });
}

QString Database::getConfig(const QString& key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_readable)
        return m_config.value(key);
    for (int i = m_held.size() - 1; i >= 0; --i) {
        if (m_held.at(i).kind == Write::Setting && m_held.at(i).first == key)
            return m_held.at(i).second;
    }
    return QString();
}

void Database::saveLoginEmail(const QString& email, const QString& pwd)
{
    write({ Write::SaveEmail, notNull(email), notNull(m_secrets.protectText(pwd)) });
}

QStringList Database::getLoginEmails()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_readable)
        return m_emails;
    QStringList emails;
    for (const Write& entry : qAsConst(m_held)) {
        if (entry.kind == Write::RemoveEmail)
            emails.removeAll(entry.first);
        if (entry.kind != Write::SaveEmail)
            continue;
        emails.removeAll(entry.first);
        emails.prepend(entry.first);
    }
    return emails;
}

void Database::removeLoginEmail(const QString& email)
{
    write({ Write::RemoveEmail, email, QString() });
}

int Database::heldCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_held.size();
}

bool Database::isReadable() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_readable;
}

void Database::setReadableObserver(ReadableObserver observer)
{
    std::lock_guard<std::mutex> lock(m_observerMutex);
    m_readableObserver = std::move(observer);
}

Database::FileCheck Database::fileCheck() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_fileCheck;
}

QString Database::damagedCopy() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_damagedCopy;
}

void Database::setCheckObserver(CheckObserver observer)
{
    {
        std::lock_guard<std::mutex> lock(m_observerMutex);
        m_checkObserver = std::move(observer);
    }
    tellCheck();
}

void Database::tellCheck()
{
    const FileCheck check = fileCheck();
    if (check != FileCheck::Mended && check != FileCheck::StartedEmpty)
        return;
    std::lock_guard<std::mutex> lock(m_observerMutex);
    if (!m_checkObserver || m_checkTold)
        return;
    m_checkTold = true;
    m_checkObserver(check, damagedCopy());
}

void Database::setRefusalObserver(RefusalObserver observer)
{
    std::lock_guard<std::mutex> lock(m_observerMutex);
    m_observer = std::move(observer);
}

void Database::write(const Write& entry)
{
    bool ended = false;
    bool readable = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ended = m_ended;
        readable = m_readable;
        if (readable)
            apply(entry);
        // Behind what is held, and behind the opening's reading, so that the last value written is
        // the one that stays.
        if (!ended && (!readable || !m_held.isEmpty())) {
            m_held.append(entry);
            m_wake.notify_all();
            return;
        }
        if (ended && !readable)
            m_held.append(entry);
    }
    if (ended && (m_keeping || !readable)) {
        keep({ entry });
        return;
    }
    QSqlError error;
    bool written = false;
    if (ensureGuiConnection()) {
        // Our own writes hold the lock for a statement or two; longer, another program holds it.
        written = writeAll(m_db, { entry }, &error);
        if (!written && needsReopening(error)) {
            m_db.close();
            written = ensureGuiConnection() && writeAll(m_db, { entry }, &error);
        }
    } else {
        error = notOpenError();
    }
    if (written || !isRefusal(error))
        return;
    if (ended) {
        keep({ entry });
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_held.append(entry);
    }
    if (isLockError(error))
        qWarning() << "[Database] user.db is locked by another program; changes are held until it is free";
    noteFailure(error);
    m_wake.notify_all();
}

bool Database::writeAll(QSqlDatabase& db, const QVector<Write>& entries, QSqlError* error)
{
    QSqlQuery begin(db);
    if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        *error = begin.lastError();
        return false;
    }
    bool ok = true;
    QStringList filedPaths;
    for (int i = 0; ok && i < entries.size(); ++i) {
        const Write& entry = entries.at(i);
        QSqlError failure;
        bool done = true;
        if (entry.kind == Write::Setting) {
            done = ConfigTable::setValue(db, entry.first, entry.second, &failure);
        } else if (entry.kind == Write::SetUp) {
            for (const Table& table : Tables) {
                bool has = false;
                done = hasTable(db, QString::fromLatin1(table.name), &has, &failure)
                    && (has || createTable(db, table, &failure));
                if (!done)
                    break;
            }
        } else if (entry.kind == Write::Filed) {
            // The marks go in with what they filed: a start that ends before the files are
            // removed does not file them twice. Only the last few are worth keeping.
            QStringList marks
                = ConfigTable::value(db, FiledUnsavedParam).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            marks += entry.marks;
            while (marks.size() > 16)
                marks.removeFirst();
            done = entry.marks.isEmpty()
                || ConfigTable::setValue(db, FiledUnsavedParam, marks.join(QLatin1Char(' ')), &failure);
            filedPaths += entry.paths;
        } else {
            // The address's row is replaced rather than updated, so that a newer save also has the
            // higher id and wins the tie when two saves share a timestamp.
            QSqlQuery remove(db);
            remove.prepare(QStringLiteral("DELETE FROM login_emails WHERE email = :email"));
            remove.bindValue(QStringLiteral(":email"), entry.first);
            done = remove.exec();
            if (!done)
                failure = remove.lastError();
            if (done && entry.kind == Write::SaveEmail) {
                QSqlQuery insert(db);
                insert.prepare(QStringLiteral(
                    "INSERT INTO login_emails (email, pwd, createtm) VALUES (:email, :pwd, %1)")
                                   .arg(QString::fromLatin1(NowLocal)));
                insert.bindValue(QStringLiteral(":email"), entry.first);
                insert.bindValue(QStringLiteral(":pwd"), entry.second);
                done = insert.exec();
                if (!done)
                    failure = insert.lastError();
            }
            if (!done)
                qDebug() << "Database::exec failed" << KindNames[entry.kind];
        }
        // One the file refuses keeps them all; one refused for its own sake is dropped (logged).
        if (!done && isRefusal(failure)) {
            *error = failure;
            ok = false;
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
    for (const QString& path : qAsConst(filedPaths))
        UnsavedWritesFile::remove(path);
    if (!filedPaths.isEmpty())
        qInfo().noquote() << "[Database] filed what the last end kept, from"
                          << filedPaths.join(QStringLiteral(", "));
    return true;
}

bool Database::writeHeld(QSqlDatabase& db)
{
    QVector<Write> entries;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        entries = m_held;
    }
    if (entries.isEmpty())
        return true;
    QSqlError error;
    if (!db.isOpen() || !writeAll(db, entries, &error)) {
        if (!db.isOpen())
            error = notOpenError();
        // SQLite keeps a connection it opened read-only so: the next try opens it afresh.
        if (!isLockError(error)) {
            db.close();
            db.open();
            setBusyTimeout(db, WriterLockWaitMs);
        }
        noteFailure(error);
        return false;
    }
    bool allIn = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_held.remove(0, entries.size());
        allIn = m_held.isEmpty();
    }
    qInfo() << "[Database]" << entries.size() << "held changes of user.db written";
    if (allIn)
        noteWritten();
    return true;
}

void Database::runWriter()
{
    const QString name = m_connectionName + QStringLiteral("-writer");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        int dbGeneration = -1;
        int pauseMs = FirstRetryMs;
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stopping || !m_readable || !m_held.isEmpty(); });
            if (m_stopping)
                break;
            bool done = false;
            if (!m_readable) {
                lock.unlock();
                done = start(WriterLockWaitMs) == StartResult::Done;
                lock.lock();
            } else {
                const int generation = m_generation;
                lock.unlock();
                if (dbGeneration != generation) {
                    db.close();
                    openConnection(db, m_filePath);
                    setBusyTimeout(db, WriterLockWaitMs);
                    dbGeneration = generation;
                }
                done = writeHeld(db);
                lock.lock();
            }
            if (done) {
                pauseMs = FirstRetryMs;
                continue;
            }
            m_wake.wait_for(lock, std::chrono::milliseconds(pauseMs), [this] { return m_stopping; });
            pauseMs = std::min(pauseMs * 2, LastRetryMs);
        }
        // The end's one more try, within its time; what is left is kept in the unsaved file.
        const bool held = m_readable && !m_held.isEmpty();
        const bool current = dbGeneration == m_generation;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            m_endBy - std::chrono::steady_clock::now());
        lock.unlock();
        if (held && left.count() > 0) {
            if (!current) {
                db.close();
                openConnection(db, m_filePath);
            }
            setBusyTimeout(db, left.count());
            writeHeld(db);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

void Database::noteFailure(const QSqlError& error)
{
    // A lock ends by itself: the writer keeps trying and the user is not troubled.
    if (isLockError(error))
        return;
    const int code = primaryCode(error) != 0 ? primaryCode(error) : SqliteResult::CantOpen;
    if (m_refusal.exchange(code) == code)
        return;
    qWarning() << "[Database] user.db refuses writes; they are held until it takes them. SQLite code:"
               << error.nativeErrorCode();
    std::lock_guard<std::mutex> lock(m_observerMutex);
    if (m_observer)
        m_observer(code);
}

void Database::noteWritten()
{
    if (m_refusal.exchange(0) == 0)
        return;
    qInfo() << "[Database] user.db takes writes again";
    std::lock_guard<std::mutex> lock(m_observerMutex);
    if (m_observer)
        m_observer(0);
}

void Database::keep(const QVector<Write>& entries)
{
    m_keeping = true;
    QVector<QJsonObject> lines;
    for (const Write& entry : entries) {
        if (entry.kind > Write::RemoveEmail)
            continue;
        lines.append({ { QStringLiteral("kind"), QLatin1String(KindNames[entry.kind]) },
            { QStringLiteral("first"), entry.first }, { QStringLiteral("second"), entry.second } });
    }
    if (lines.isEmpty())
        return;
    if (m_unsaved.append(lines)) {
        qWarning().noquote() << "[Database] user.db did not take" << lines.size()
                             << "changes before the end; kept in" << m_unsaved.path() << "for the next start";
        return;
    }
    qWarning().noquote() << "[Database]" << lines.size()
                         << "changes of user.db are lost: they could not be kept anywhere:"
                         << m_unsaved.error();
}
