#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

// The converter's single entry point for self-update: the update settings the main window fills
// once at start-up (addresses, name and version, installer word, folders, the window update
// windows centre over) and the two ways of starting a check. GUI thread only.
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
    // How an installer's start ends the program, set by the main window: `mayEnd` is asked before a
    // verified installer starts (it asks the user while conversions run; false keeps the program,
    // and the installer for later), `end` closes the window in order before the event loop quits.
    // Without them the program may end at once and only the event loop quits.
    void setProgramEnd(std::function<bool()> mayEnd, std::function<void()> end);
    bool mayEndProgram() const;
    void endProgram() const;

    QString installerName() const { return m_installerName; }
    QString appName() const { return m_appName; }
    QString appVersion() const { return m_appVersion; }
    QString upgradeJsonUrl() const { return m_upgradeJsonUrl; }
    QString downloadFileUrl() const { return m_downloadFileUrl; }
    QString downloadPageUrl() const { return m_downloadPageUrl; }
    QString cacheDir() const { return m_cacheDir; }
    QString saveDir() const { return m_saveDir; }
    QWidget* parentWidget() const { return m_parent; }

    // Quiet unless an update is available.
    void silentCheck();
    // The user asked; returns once the checking dialog, when one is shown, has closed.
    void checkForUpdates();

signals:
    // An update's installer has been started; the program is about to quit.
    void sFirstShowUpgrade();

private:
    StdUpgradeManager() = default;

    QString m_upgradeJsonUrl;
    QString m_downloadFileUrl;
    QString m_downloadPageUrl;
    QString m_appVersion = QStringLiteral("0");
    QString m_cacheDir;
    QString m_saveDir;
    QString m_appName;
    QString m_installerName;
    QPointer<QWidget> m_parent;
    std::function<bool()> m_mayEnd;
    std::function<void()> m_end;
};
