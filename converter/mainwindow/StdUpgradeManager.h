#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

// The updater as far as the main window needs it now: it keeps the update settings the window
// hands it, opens the download page when the user asks for updates, and makes no silent check.
// The updater proper replaces this class.
class StdUpgradeManager final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(StdUpgradeManager)

public:
    static StdUpgradeManager* instance();

    void setInstallerName(const QString& name) { m_installerName = name; }
    void setAppName(const QString& name) { m_appName = name; }
    void setAppVersion(const QString& version) { m_appVersion = version; }
    void setUpgradeJsonUrl(const QString& url) { m_upgradeJsonUrl = url; }
    void setDownloadFileUrl(const QString& url) { m_downloadFileUrl = url; }
    void setDownloadPageUrl(const QString& url) { m_downloadPageUrl = url; }
    void setCacheDir(const QString& folder) { m_cacheDir = folder; }
    void setSaveDir(const QString& folder) { m_saveDir = folder; }
    void setParentWidget(QWidget* parent) { m_parent = parent; }

    QString installerName() const { return m_installerName; }
    QString appName() const { return m_appName; }
    QString appVersion() const { return m_appVersion; }
    QString upgradeJsonUrl() const { return m_upgradeJsonUrl; }
    QString downloadFileUrl() const { return m_downloadFileUrl; }
    QString downloadPageUrl() const { return m_downloadPageUrl; }
    QString cacheDir() const { return m_cacheDir; }
    QString saveDir() const { return m_saveDir; }
    QWidget* parentWidget() const { return m_parent; }

    // The user asked: opens the download page.
    void checkForUpdates();
    // The start-up check after the first sign-in state.
    void silentCheck();

signals:
    void sCheckStarted(bool silent);

private:
    StdUpgradeManager() = default;

    QString m_installerName;
    QString m_appName;
    QString m_appVersion;
    QString m_upgradeJsonUrl;
    QString m_downloadFileUrl;
    QString m_downloadPageUrl;
    QString m_cacheDir;
    QString m_saveDir;
    QPointer<QWidget> m_parent;
};
