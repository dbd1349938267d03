#include "accounts/core/Database.h"

#include "accounts/core/AccountUtils.h"
#include "common/core/ConfigTable.h"
#include "common/core/DeploymentSettings.h"
#include "common/core/PrivateFiles.h"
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

namespace {

const char* const CreateConfig
    = "CREATE TABLE config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, param  TEXT NOT NULL, value  "
      "TEXT NOT NULL)";
const char* const CreateLoginEmails
    = "CREATE TABLE login_emails ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, email  TEXT NOT NULL, pwd "
      " "
      "TEXT NOT NULL,createtm TIMESTAMP default (datetime('now', 'localtime')))";
// Milliseconds, so that two saves within one second still keep their order.
const char* const NowLocal = "strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')";

// How long a write made on the window's thread waits for another program's lock before it is held.
constexpr int GuiLockWaitMs = 250;
// How long the writer waits for the lock at a time, so that the end never waits a whole busy wait
// out; a refused write is tried again after a pause that grows to the last one.
constexpr int WriterLockWaitMs = 1000;
constexpr int FirstRetryMs = 250;
constexpr int LastRetryMs = 4000;
// SQLite's own wait, which reads keep.
constexpr int ReadLockWaitMs = 5000;

// The columns are NOT NULL, and Qt binds a null string as NULL.
QString notNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

using SqliteResult::isLockError;
using SqliteResult::isRefusal;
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

const char* const KindNames[] = { "setting", "save_email", "remove_email" };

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
    openConnection(m_db, m_filePath);

    if (!tableExists(QStringLiteral("config")))
        exec(QString::fromLatin1(CreateConfig));
    if (!tableExists(QStringLiteral("login_emails")))
        exec(QString::fromLatin1(CreateLoginEmails));
    takeBackUnsaved();
    m_writer = std::thread([this] { runWriter(); });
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
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ended = true;
    }
    keepUnsaved();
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
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name=:name"));
    query.bindValue(QStringLiteral(":name"), table);
    if (!query.exec()) {
        qDebug() << "Check table exists failed:" << query.lastError().text();
        return false;
    }
    return query.next();
}

void Database::exec(const QString& statement)
{
    QSqlQuery query(m_db);
    query.prepare(statement);
    run(query, statement);
}

bool Database::hasConfig(const QString& key)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const Write& entry : qAsConst(m_held)) {
            if (entry.kind == Write::Setting && entry.first == key)
                return true;
        }
    }
    return ConfigTable::contains(m_db, key);
}

void Database::setConfig(const QString& key, const QString& value)
{
    write({ Write::Setting, key, notNull(value) });
}

QString Database::getConfig(const QString& key)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (int i = m_held.size() - 1; i >= 0; --i) {
            if (m_held.at(i).kind == Write::Setting && m_held.at(i).first == key)
                return m_held.at(i).second;
        }
    }
    return ConfigTable::value(m_db, key);
}

void Database::saveLoginEmail(const QString& email, const QString& pwd)
{
    write({ Write::SaveEmail, notNull(email), notNull(m_secrets.protectText(pwd)) });
}

QStringList Database::getLoginEmails()
{
    QStringList emails;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT email FROM login_emails ORDER BY createtm DESC, id DESC"));
    if (run(query, QStringLiteral("list login emails"))) {
        while (query.next())
            emails.append(query.value(0).toString());
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const Write& entry : qAsConst(m_held)) {
        if (entry.kind == Write::Setting)
            continue;
        emails.removeAll(entry.first);
        if (entry.kind == Write::SaveEmail)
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

void Database::setRefusalObserver(RefusalObserver observer)
{
    std::lock_guard<std::mutex> lock(m_observerMutex);
    m_observer = std::move(observer);
}

void Database::write(const Write& entry)
{
    bool ended = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ended = m_ended;
        // Behind what is held, so that the last value written is the one that stays.
        if (!m_held.isEmpty()) {
            m_held.append(entry);
            if (!ended) {
                m_wake.notify_all();
                return;
            }
        }
    }
    if (ended && heldCount() > 0) {
        keepUnsaved();
        return;
    }
    QSqlError error;
    bool written = false;
    if (m_db.isOpen()) {
        // Our own writes hold the lock for a statement or two; longer, another program holds it.
        setBusyTimeout(m_db, ended ? WriterLockWaitMs : GuiLockWaitMs);
        written = writeAll(m_db, { entry }, &error);
        setBusyTimeout(m_db, ReadLockWaitMs);
    } else {
        error = notOpenError();
    }
    if (written || !isRefusal(error))
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_held.append(entry);
    }
    if (isLockError(error))
        qWarning() << "[Database] user.db is locked by another program; changes are held until it is free";
    noteFailure(error);
    if (ended)
        keepUnsaved();
    else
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
    for (int i = 0; ok && i < entries.size(); ++i) {
        const Write& entry = entries.at(i);
        QSqlError failure;
        bool done = true;
        if (entry.kind == Write::Setting) {
            done = ConfigTable::setValue(db, entry.first, entry.second, &failure);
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
                insert.prepare(
                    QStringLiteral("INSERT INTO login_emails (email, pwd, createtm) VALUES (:email, :pwd, %1)")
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
    if (!ok)
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    return ok;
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
    if (allIn) {
        QFile::remove(unsavedFilePath());
        noteWritten();
    }
    return true;
}

void Database::runWriter()
{
    const QString name = m_connectionName + QStringLiteral("-writer");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        openConnection(db, m_filePath);
        setBusyTimeout(db, WriterLockWaitMs);
        int pauseMs = FirstRetryMs;
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stopping || !m_held.isEmpty(); });
            if (m_stopping)
                break;
            lock.unlock();
            const bool written = writeHeld(db);
            lock.lock();
            if (written) {
                pauseMs = FirstRetryMs;
                continue;
            }
            m_wake.wait_for(lock, std::chrono::milliseconds(pauseMs), [this] { return m_stopping; });
            pauseMs = std::min(pauseMs * 2, LastRetryMs);
        }
        // The end's one more try, within its time; what is left is kept in the unsaved file.
        const bool held = !m_held.isEmpty();
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            m_endBy - std::chrono::steady_clock::now());
        lock.unlock();
        if (held && left.count() > 0) {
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

void Database::keepUnsaved()
{
    QVector<Write> entries;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        entries = m_held;
    }
    if (entries.isEmpty())
        return;
    const QString path = unsavedFilePath();
    PrivateFiles::ensureFile(path);
    QFile file(path);
    QByteArray lines;
    for (const Write& entry : qAsConst(entries)) {
        const QJsonObject object { { QStringLiteral("kind"), QLatin1String(KindNames[entry.kind]) },
            { QStringLiteral("first"), entry.first }, { QStringLiteral("second"), entry.second } };
        lines += QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(lines) != lines.size()
        || !file.flush()) {
        qWarning().noquote() << "[Database]" << entries.size()
                             << "changes of user.db are lost: the unsaved file cannot be written:"
                             << file.errorString();
        return;
    }
    qWarning().noquote() << "[Database] user.db did not take" << entries.size()
                         << "changes before the end; kept in" << QFileInfo(path).fileName()
                         << "for the next start";
}

void Database::takeBackUnsaved()
{
    QFile file(unsavedFilePath());
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "[Database] the unsaved file of user.db cannot be read:" << file.errorString();
        return;
    }
    QVector<Write> entries;
    while (!file.atEnd()) {
        // A line cut short by an end in the middle of it reads as no object and is passed over.
        const QJsonObject object = QJsonDocument::fromJson(file.readLine()).object();
        const QString kind = object.value(QStringLiteral("kind")).toString();
        for (int k = Write::Setting; k <= Write::RemoveEmail; ++k) {
            if (kind == QLatin1String(KindNames[k])) {
                entries.append({ static_cast<Write::Kind>(k), object.value(QStringLiteral("first")).toString(),
                    object.value(QStringLiteral("second")).toString() });
            }
        }
    }
    if (entries.isEmpty()) {
        QFile::remove(file.fileName());
        return;
    }
    // Held, as in the run that kept them: reads see them, and the writer files them first.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_held = entries + m_held;
    qInfo() << "[Database]" << entries.size() << "changes the last end kept are written first";
}
