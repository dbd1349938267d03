#include "converter/app/Config.h"

#include "common/core/ConfigTable.h"
#include "converter/app/ConfigKeys.h"
#include "converter/app/Database.h"

Config* Config::instance()
{
    static Config* const s_instance = new Config(Database::instance());
    return s_instance;
}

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
    return ConfigTable::isOn(m_database->getConfig(key));
}

void Config::setSwitch(const QString& key, bool on)
{
    m_database->setConfig(key, ConfigTable::switchText(on));
}
