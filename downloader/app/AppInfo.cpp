/*
 * Answers who the program is from three sources: values built into the code, texts read from
 * config.json when the instance is created, and the edition and deployment stores, which are asked
 * anew on every call. An override counts only when it is not empty, so a missing file or key falls
 * back to the built-in value. The edition getters read infoJson() and give empty texts or false
 * until that store is loaded.
 */
#include "downloader/app/AppInfo.h"

#include "common/core/DeploymentSettings.h"
#include "downloader/app/EditionResources.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

AppInfo* AppInfo::instance()
{
    // Runs once, on the first call, which must come after the application object exists because
    // the folder is taken from it. The object is not deleted, so the pointer stays valid for the
    // whole run.
    static AppInfo* const info = [] {
        auto* created = new AppInfo;
        created->readConfigJson(QCoreApplication::applicationDirPath());
        return created;
    }();
    return info;
}

AppInfo::AppInfo()
    : m_version(QStringLiteral("10.8.5"))
    , m_checkInterval(86400)
{
}

void AppInfo::readConfigJson(const QString& folder)
{
    QFile file(folder + QStringLiteral("/config.json"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // A damaged file returns before any member is assigned, so earlier overrides stay; a valid
    // file that lacks a key clears that override.
    if (error.error != QJsonParseError::NoError)
        return;
    const QJsonObject object = document.object();
    m_versionOverride = object.value(QStringLiteral("INFO_APP_VERSION")).toString();
    m_buildNumber = object.value(QStringLiteral("INFO_APP_VERSION_FOR_WEB")).toString();
    m_upgradeDate = object.value(QStringLiteral("INFO_APP_UPGRADE_DATE")).toString();
}

QString AppInfo::version() const
{
    return m_versionOverride.isEmpty() ? m_version : m_versionOverride;
}

QString AppInfo::buildNumber() const
{
    return m_buildNumber.isEmpty() ? QStringLiteral("1050") : m_buildNumber;
}

QString AppInfo::upgradeDate() const
{
    return m_upgradeDate.isEmpty() ? QStringLiteral("2025/06/09") : m_upgradeDate;
}

QString AppInfo::appName() const
{
    return jsonText(infoJson(), QStringLiteral("appName"));
}

QString AppInfo::appFileName() const
{
    return jsonText(infoJson(), QStringLiteral("appFileName"));
}

QString AppInfo::gaMeasurementId() const
{
    return DeploymentSettings::instance().value(QStringLiteral("downloaderGaMeasurementId"));
}

QString AppInfo::gaApiSecret() const
{
    return DeploymentSettings::instance().value(QStringLiteral("downloaderGaApiSecret"));
}

QString AppInfo::gaMeasurementIdMac() const
{
    return jsonText(infoJson(), QStringLiteral("gaMeasurementIdMac"));
}

QString AppInfo::gaApiSecretMac() const
{
    return jsonText(infoJson(), QStringLiteral("gaApiSecretMac"));
}

bool AppInfo::hideUser() const
{
    return jsonBool(infoJson(), QStringLiteral("hideUser"));
}

bool AppInfo::useMP4() const
{
    return jsonBool(infoJson(), QStringLiteral("useMP4"));
}
