#pragma once

#include "platform/system/SecretStore.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>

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

    // Whether the store's file has been read: until then a value this run did not set reads as
    // empty without being so, and nothing may be concluded from it.
    bool isReadable() const;
    // Runs `callback` on this object's thread once the store is readable (soon, when it is now),
    // unless `context` is gone by then.
    void whenReadable(QObject* context, std::function<void()> callback);

public slots:
    void readConfigKey(const QString& key);
    void setConfigKeyValue(const QString& key, const QString& value);
    QString getConfigValue(const QString& key);

signals:
    void configValueChanged(const QString& key, const QString& value);
    // Why what is set now cannot be kept past the run: the store's SQLite code (Database), or one
    // of the key's below; `path` is the file at fault. Once for each reason, from any thread.
    void storeRefused(int code, const QString& path);
    // The store's file was damaged and kept aside at `kept`: one of the codes below.
    void storeDamaged(int code, const QString& kept);

public:
    static constexpr int kKeyDamaged = -1;
    static constexpr int kKeyUnavailable = -2;
    // What still read of it was carried into a new file; nothing could be read.
    static constexpr int kFileMended = -3;
    static constexpr int kFileStartedEmpty = -4;

private:
    void runWaiting();

    Database* m_database;
    SecretStore m_secrets;
    // Values the secret layer could not seal, by key.
    QHash<QString, QString> m_unsealed;
    bool m_keyRefusalTold = false;
    struct Waiting
    {
        QPointer<QObject> context;
        std::function<void()> callback;
    };
    QVector<Waiting> m_waiting;
};
