#pragma once

#include "platform/system/SecretStore.h"

#include <QObject>
#include <QString>

class Database;

// Typed settings of the accounts library over the `config` table of its store. The remembered
// password, the sign-in token and the cached user information (which holds the token) are sealed
// by the per-user secret layer; callers always pass and receive plain text.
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

private:
    Database* m_database;
    SecretStore m_secrets;
};
