#include "accounts/core/Database.h"

#include "accounts/core/AccountUtils.h"
#include "common/core/ConfigTable.h"
#include "common/core/DeploymentSettings.h"
#include "common/core/PrivateFiles.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>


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

// The columns are NOT NULL, and Qt binds a null string as NULL.
QString notNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

Database* Database::instance()
{
    static Database* database = [] {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        auto* created = new Database(folder + QStringLiteral("/user.db"), QStringLiteral("userDB"));
        created->open();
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
    m_db.setDatabaseName(m_filePath);
    m_db.setUserName(QStringLiteral("root"));
    m_db.setPassword(DeploymentSettings::instance().value(QStringLiteral("accountsDbPassword")));
    // A file that cannot be opened makes every later statement fail; each failure is logged there.
    m_db.open();

    if (!tableExists(QStringLiteral("config")))
        exec(QString::fromLatin1(CreateConfig));
    if (!tableExists(QStringLiteral("login_emails")))
        exec(QString::fromLatin1(CreateLoginEmails));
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
    return ConfigTable::contains(m_db, key);
}

void Database::setConfig(const QString& key, const QString& value)
{
    ConfigTable::setValue(m_db, key, value);
}

QString Database::getConfig(const QString& key)
{
    return ConfigTable::value(m_db, key);
}

void Database::saveLoginEmail(const QString& email, const QString& pwd)
{
    // The address's row is replaced rather than updated, so that a newer save also has the
    // higher id and wins the tie when two saves share a timestamp.
    m_db.transaction();
    QSqlQuery remove(m_db);
    remove.prepare(QStringLiteral("DELETE FROM login_emails WHERE email = :email"));
    remove.bindValue(QStringLiteral(":email"), email);
    QSqlQuery insert(m_db);
    insert.prepare(QStringLiteral("INSERT INTO login_emails (email, pwd, createtm) VALUES (:email, :pwd, %1)")
                       .arg(QString::fromLatin1(NowLocal)));
    insert.bindValue(QStringLiteral(":email"), notNull(email));
    insert.bindValue(QStringLiteral(":pwd"), notNull(m_secrets.protectText(pwd)));
    if (run(remove, QStringLiteral("remove login email")) && run(insert, QStringLiteral("save login email")))
        m_db.commit();
    else
        m_db.rollback();
}

QStringList Database::getLoginEmails()
{
    QStringList emails;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT email FROM login_emails ORDER BY createtm DESC, id DESC"));
    if (!run(query, QStringLiteral("list login emails")))
        return emails;
    while (query.next())
        emails.append(query.value(0).toString());
    return emails;
}

void Database::removeLoginEmail(const QString& email)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("DELETE FROM login_emails WHERE email = :email"));
    query.bindValue(QStringLiteral(":email"), email);
    run(query, QStringLiteral("remove login email"));
}
