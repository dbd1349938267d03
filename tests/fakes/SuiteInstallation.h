#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QUrl>

// Both programs side by side in a program folder of their own, as installed, with deployment
// settings that point every service at one loopback server.
class SuiteInstallation final
{
public:
    explicit SuiteInstallation(const QUrl& services);

    QString path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }
    // False when a built file could not be placed; the installation is then unusable.
    bool isPlaced() const { return m_placed; }

private:
    QTemporaryDir m_dir;
    bool m_placed = true;
};
