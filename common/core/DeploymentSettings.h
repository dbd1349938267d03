#pragma once

#include <QJsonObject>
#include <QString>

// Service addresses, keys and identifiers of one deployment, read from data/deployment.json next to
// the programs (or the file named by HARLUNE_DEPLOYMENT_FILE). Values are never logged.
class DeploymentSettings final
{
public:
    static const DeploymentSettings& instance();

    // A text setting; the built-in default when the file lacks the key or is unreadable.
    QString value(const QString& key) const;
    // A service address without trailing slashes, so a path starting with "/" can be appended.
    QString address(const QString& key) const;

    static QString filePath();
    // Re-reads the file; tests that point the environment at another file call this.
    static void reload();

private:
    DeploymentSettings();
    QJsonObject m_values;
};
