/*
 * Fills a temporary folder with the built programs and libraries and writes a data/deployment.json
 * whose service addresses all start with the one URL given.
 */
#include "tests/fakes/SuiteInstallation.h"

#include "tests/fakes/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

SuiteInstallation::SuiteInstallation(const QUrl& services)
{
    // The placing call stands before m_placed, so one file that fails does not stop the rest from
    // being placed, and the flag stays false after it.
    for (const char* name : {"Harlune", "HarluneDownload", "Fenwisk.dll", "libwendle.so", "libHarluneCef.so", "libHarluneAudio.so"})
        m_placed = placeBuiltFile(name, m_dir.path()) && m_placed;
    QDir().mkpath(m_dir.filePath(QStringLiteral("data")));
    QFile settings(m_dir.filePath(QStringLiteral("data/deployment.json")));
    settings.open(QIODevice::WriteOnly);
    const QString base = services.toString();
    QJsonObject values;
    for (const char* key : {"remoteConfigBaseUrl", "gaCollectUrl", "gaCookieHomePage", "makerWebSite",
             "makerFileService", "makerDownloadSite", "accountService", "downloaderBackend", "sitesPageServer"})
        values.insert(QLatin1String(key), base);
    values.insert(QStringLiteral("geoIpService"), QString(base + QStringLiteral("/geo")));
    settings.write(QJsonDocument(values).toJson());
}
