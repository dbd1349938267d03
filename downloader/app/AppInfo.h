#pragma once

#include <QString>

// Who the downloader is: its version, build number and upgrade date (built in, overridden by an
// optional "config.json" the installer leaves beside the program), the engine's version, and the
// edition facts of the information document. The analytics identifiers are deployment settings.
class AppInfo final
{
public:
    static AppInfo* instance();

    QString version() const;
    QString buildNumber() const;
    QString upgradeDate() const;
    int checkInterval() const { return m_checkInterval; }
    QString engineVersion() const { return m_engineVersion; }
    void setEngineVersion(const QString& version) { m_engineVersion = version; }

    QString appName() const;
    QString appFileName() const;
    QString gaMeasurementId() const;
    QString gaApiSecret() const;
    QString gaMeasurementIdMac() const;
    QString gaApiSecretMac() const;
    bool hideUser() const;
    bool useMP4() const;

    // Reads "config.json" from `folder`; the instance reads the program's folder once.
    void readConfigJson(const QString& folder);
    // A record with the built-in values only; instance() is the one the program uses.
    AppInfo();

private:
    QString m_version;
    QString m_engineVersion;
    int m_checkInterval;
    QString m_versionOverride;
    QString m_buildNumber;
    QString m_upgradeDate;
};
