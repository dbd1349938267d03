#pragma once

#include "platform/system/SecretStore.h"

#include <QHash>
#include <QObject>
#include <QString>

class Database;

// Typed settings of the accounts library over the `config` table of its store. The remembered
// password, the sign-in token and the cached user information (which holds the token) are sealed
// by the per-user secret layer; callers always pass and receive plain text. A value that cannot be
// sealed (the key file is damaged or cannot be made) is kept for the run only, never stored empty,
// and said through storeRefused, as a store that refuses writes is.
class Config final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Config)

public:
    static Config* instance();

    // A facade over another store, for tests.
    explicit Config(Database* database, QObject* parent = nullptr);
    ~Config() override;

    QString getUserInfo();
    void setUserInfo(const QString& value);
    bool getMemberRememberLogin();
    void setMemberRememberLogin(bool remember);
    QString getMemberRememberLoginAccount();
    void setMemberRememberLoginAccount(const QString& value);
    QString getMemberRememberLoginPwd();
    void setMemberRememberLoginPwd(const QString& value);
    QString getAccountEmail();
    void setAccountEmail(const QString& value);
    QString getAccountToken();
    void setAccountToken(const QString& value);
    QString getRegisterEmail();
    void setRegisterEmail(const QString& value);
    QString getRegisterPwdNotice();
    void setRegisterPwdNotice(const QString& value);

public slots:
    void readConfigKey(const QString& key);
    void setConfigKeyValue(const QString& key, const QString& value);
    QString getConfigValue(const QString& key);

signals:
    void configValueChanged(const QString& key, const QString& value);
    // Why what is set now cannot be kept past the run: the store's SQLite code (Database), or one
    // of the key's below; `path` is the file at fault. Once for each reason, from any thread.
    void storeRefused(int code, const QString& path);

public:
    static constexpr int kKeyDamaged = -1;
    static constexpr int kKeyUnavailable = -2;

private:
    Database* m_database;
    SecretStore m_secrets;
    // Values the secret layer could not seal, by key.
    QHash<QString, QString> m_unsealed;
    bool m_keyRefusalTold = false;
};
