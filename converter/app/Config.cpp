/*
 * Gives typed access to rows of the database's config table. The plain getters use getConfig(),
 * which returns an empty text after a failed read just as for an empty value; the two start-up
 * methods need that difference and call readConfig() instead. Setters hand the value to the
 * database, which may hold it while the file refuses writes and meanwhile returns it to readers.
 */
#include "converter/app/Config.h"

#include "common/core/ConfigTable.h"
#include "converter/app/ConfigKeys.h"
#include "converter/app/Database.h"

#include <QDateTime>
#include <QUuid>

Config* Config::instance()
{
    // Made on the first call, which also creates the database object, and never deleted.
    static Config* const s_instance = new Config(Database::instance());
    return s_instance;
}

// The database is not owned and must outlive this object.
Config::Config(Database* database, QObject* parent)
    : QObject(parent)
    , m_database(database)
{
}

QString Config::gaClientId() const
{
    return m_database->getConfig(ConfigKeys::GaClientId);
}

void Config::setGaClientId(const QString& id)
{
    m_database->setConfig(ConfigKeys::GaClientId, id);
}

QString Config::firstInstallTime() const
{
    return m_database->getConfig(ConfigKeys::FirstInstallTime);
}

void Config::setFirstInstallTime(const QString& time)
{
    m_database->setConfig(ConfigKeys::FirstInstallTime, time);
}

QString Config::gaClientIdForThisRun()
{
    QString id;
    // An empty stored id counts as none and is replaced.
    if (m_database->readConfig(ConfigKeys::GaClientId, &id) && !id.isEmpty())
        return id;
    // A file that could not be read may hold one, which stays.
    id = QUuid::createUuid().toString(QUuid::WithBraces);
    // If the write is held, a second call while the file stays unreadable gets this same id back.
    m_database->setConfigUnlessStored(ConfigKeys::GaClientId, id);
    return id;
}

bool Config::recordFirstStart()
{
    QString time;
    // A later call in the same run finds the time, stored or still held, and returns false, so a
    // caller should keep the first answer.
    const bool read = m_database->readConfig(ConfigKeys::FirstInstallTime, &time);
    if (read && !time.isEmpty())
        return false;
    // Without an AM/PM mark, hh runs from 00 to 23.
    m_database->setConfigUnlessStored(ConfigKeys::FirstInstallTime,
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    return read;
}

QString Config::imageConvertLastSuffix() const
{
    return m_database->getConfig(ConfigKeys::ImageConvertLastSuffix);
}

void Config::setImageConvertLastSuffix(const QString& suffix)
{
    m_database->setConfig(ConfigKeys::ImageConvertLastSuffix, suffix);
}

bool Config::isHardwareAccelerationEnabled() const
{
    return isOn(ConfigKeys::HardwareAcceleration);
}

void Config::setHardwareAccelerationEnabled(bool enabled)
{
    setSwitch(ConfigKeys::HardwareAcceleration, enabled);
}

bool Config::isUltrafastConversionEnabled() const
{
    return isOn(ConfigKeys::UltrafastConversion);
}

void Config::setUltrafastConversionEnabled(bool enabled)
{
    setSwitch(ConfigKeys::UltrafastConversion, enabled);
}

QString Config::lastAddFileDir() const
{
    return m_database->getConfig(ConfigKeys::LastAddFileDir);
}

void Config::setLastAddFileDir(const QString& folder)
{
    m_database->setConfig(ConfigKeys::LastAddFileDir, folder);
}

QString Config::storagePath() const
{
    return m_database->getConfig(ConfigKeys::SettingsStoragePath);
}

void Config::setStoragePath(const QString& folder)
{
    m_database->setConfig(ConfigKeys::SettingsStoragePath, folder);
}

bool Config::isOn(const QString& key) const
{
    // A setting that cannot be read comes back empty and so counts as off.
    return ConfigTable::isOn(m_database->getConfig(key));
}

void Config::setSwitch(const QString& key, bool on)
{
    m_database->setConfig(key, ConfigTable::switchText(on));
}
