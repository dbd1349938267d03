/*
 * Gives each setting a fixed key and sends it through getConfigValue and setConfigKeyValue, where
 * three of the keys are sealed on the way in and unsealed on the way out. A value that could not
 * be sealed lives in m_unsealed, which is read before the store. The constructor registers three
 * observers with the database, whose calls may come from its writer thread, and turns them into
 * signals or into a run of the waiting callbacks; the destructor takes them back.
 */
#include "accounts/core/Config.h"

#include "accounts/core/Database.h"
#include "common/core/ConfigTable.h"

#include <QDebug>

namespace {

const QString UserInfo = QStringLiteral("user_info");
const QString MemberRememberLogin = QStringLiteral("member_remember_login");
const QString MemberRememberLoginAccount = QStringLiteral("member_remember_login_account");
const QString MemberRememberLoginPwd = QStringLiteral("member_remember_login_pwd");
const QString AccountEmail = QStringLiteral("account_email");
const QString AccountToken = QStringLiteral("account_token");
const QString RegisterEmail = QStringLiteral("register_email");
const QString RegisterPwdNotice = QStringLiteral("register_pwd_notice");

// Reading and writing both ask this, so adding or removing a key changes how values already stored
// under it are read.
bool isSealed(const QString& key)
{
    return key == MemberRememberLoginPwd || key == AccountToken || key == UserInfo;
}

} // namespace

Config* Config::instance()
{
    static Config* config = new Config(Database::instance());
    return config;
}

Config::Config(Database* database, QObject* parent)
    : QObject(parent)
    , m_database(database)
{
    // Runs on the thread that met the failure, with the database's observer lock held, so a
    // directly connected slot must not set an observer. Code 0 means that writes work again and is
    // not passed on.
    m_database->setRefusalObserver([this](int code) {
        if (code != 0)
            emit storeRefused(code, m_database->filePath());
    });
    // Met before this object was made, as by an opening that could not open the file: told once
    // its maker has connected to it.
    if (const int code = m_database->refusalCode()) {
        QMetaObject::invokeMethod(
            this, [this, code] { emit storeRefused(code, m_database->filePath()); }, Qt::QueuedConnection);
    }
    // m_waiting has no lock of its own, so the queued call moves the work to this object's thread.
    m_database->setReadableObserver([this] {
        QMetaObject::invokeMethod(
            this, [this] { runWaiting(); }, Qt::QueuedConnection);
    });
    // Queued: whoever made this object connects to it first.
    m_database->setCheckObserver([this](Database::FileCheck check, const QString& kept) {
        const int code = check == Database::FileCheck::Mended ? kFileMended : kFileStartedEmpty;
        QMetaObject::invokeMethod(
            this, [this, code, kept] { emit storeDamaged(code, kept); }, Qt::QueuedConnection);
    });
}

Config::~Config()
{
    // Each setter takes the lock the observers run under, so once it returns no call on the writer
    // thread still uses this object.
    m_database->setRefusalObserver({});
    m_database->setReadableObserver({});
    m_database->setCheckObserver({});
}

bool Config::isReadable() const
{
    return m_database->isReadable();
}

void Config::whenReadable(QObject* context, std::function<void()> callback)
{
    m_waiting.append({ context, std::move(callback) });
    // If the store becomes readable just before this check, two runs may be queued; the second
    // finds an empty list.
    if (m_database->isReadable())
        QMetaObject::invokeMethod(
            this, [this] { runWaiting(); }, Qt::QueuedConnection);
}

void Config::runWaiting()
{
    if (!m_database->isReadable())
        return;
    // Taken out first, so that a callback that calls whenReadable again fills a new list and not
    // the one being walked.
    const QVector<Waiting> waiting = std::move(m_waiting);
    m_waiting.clear();
    for (const Waiting& each : waiting) {
        // Also null when no context was given, so such a callback is dropped.
        if (each.context)
            each.callback();
    }
}

QString Config::getConfigValue(const QString& key)
{
    // This value is newer than the stored one, which a failed sealing leaves in place.
    const auto unsealed = m_unsealed.constFind(key);
    if (unsealed != m_unsealed.constEnd())
        return unsealed.value();
    const QString stored = m_database->getConfig(key);
    return isSealed(key) ? m_secrets.unprotectText(stored) : stored;
}

void Config::setConfigKeyValue(const QString& key, const QString& value)
{
    if (!isSealed(key)) {
        m_database->setConfig(key, value);
        return;
    }
    const QString sealed = m_secrets.protectText(value);
    // An empty result is a failure only for a non-empty value, so clearing a secret still reaches
    // the store.
    if (sealed.isEmpty() && !value.isEmpty()) {
        // Stored empty, it would read as if it had never been set: what is stored stays.
        m_unsealed.insert(key, value);
        if (!m_keyRefusalTold) {
            m_keyRefusalTold = true;
            const bool damaged = m_secrets.keyState() == SecretStore::KeyState::Damaged;
            qWarning() << "[Config] the key file cannot seal secrets:" << (damaged ? "damaged" : "unavailable")
                       << "; kept for this run only";
            emit storeRefused(damaged ? kKeyDamaged : kKeyUnavailable, m_secrets.keyFilePath());
        }
        return;
    }
    // Otherwise getConfigValue would go on returning the copy from an earlier failure.
    m_unsealed.remove(key);
    m_database->setConfig(key, sealed);
}

void Config::readConfigKey(const QString& key)
{
    emit configValueChanged(key, getConfigValue(key));
}

QString Config::getUserInfo()
{
    return getConfigValue(UserInfo);
}

void Config::setUserInfo(const QString& value)
{
    setConfigKeyValue(UserInfo, value);
}

bool Config::getMemberRememberLogin()
{
    return ConfigTable::isOn(getConfigValue(MemberRememberLogin));
}

void Config::setMemberRememberLogin(bool remember)
{
    setConfigKeyValue(MemberRememberLogin, ConfigTable::switchText(remember));
}

QString Config::getMemberRememberLoginAccount()
{
    return getConfigValue(MemberRememberLoginAccount);
}

void Config::setMemberRememberLoginAccount(const QString& value)
{
    setConfigKeyValue(MemberRememberLoginAccount, value);
}

QString Config::getMemberRememberLoginPwd()
{
    return getConfigValue(MemberRememberLoginPwd);
}

void Config::setMemberRememberLoginPwd(const QString& value)
{
    setConfigKeyValue(MemberRememberLoginPwd, value);
}

QString Config::getAccountEmail()
{
    return getConfigValue(AccountEmail);
}

void Config::setAccountEmail(const QString& value)
{
    setConfigKeyValue(AccountEmail, value);
}

QString Config::getAccountToken()
{
    return getConfigValue(AccountToken);
}

void Config::setAccountToken(const QString& value)
{
    setConfigKeyValue(AccountToken, value);
}

QString Config::getRegisterEmail()
{
    return getConfigValue(RegisterEmail);
}

void Config::setRegisterEmail(const QString& value)
{
    setConfigKeyValue(RegisterEmail, value);
}

QString Config::getRegisterPwdNotice()
{
    return getConfigValue(RegisterPwdNotice);
}

void Config::setRegisterPwdNotice(const QString& value)
{
    setConfigKeyValue(RegisterPwdNotice, value);
}
