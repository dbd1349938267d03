#pragma once

#include "platform/system/SecretStore.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class QSqlQuery;

// The accounts library's own store "user.db": a `config` table of key/value texts and the
// `login_emails` list of addresses that signed in here. Every statement binds its values. The file
// is private to the user, and a stored password is sealed by the per-user secret layer.
class Database final
{
    Q_DISABLE_COPY(Database)

public:
    // The process's store in the host's data folder, opened on first use.
    static Database* instance();

    // A store over the given file; open() makes the file and its tables when missing.
    Database(const QString& filePath, const QString& connectionName);
    ~Database();

    void open();
    bool tableExists(const QString& table);
    void exec(const QString& statement);

    bool hasConfig(const QString& key);
    void setConfig(const QString& key, const QString& value);
    QString getConfig(const QString& key);

    void saveLoginEmail(const QString& email, const QString& pwd);
    // Most recently saved first.
    QStringList getLoginEmails();
    void removeLoginEmail(const QString& email);

    QString filePath() const { return m_filePath; }

private:
    bool run(QSqlQuery& query, const QString& what);

    QString m_filePath;
    QString m_connectionName;
    QSqlDatabase m_db;
    SecretStore m_secrets;
};
