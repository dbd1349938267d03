#pragma once

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// Writes a deployment file whose every service stands at a closed loopback port, so a program
// started by a benchmark sends nothing off the machine; the page server is the one given (empty:
// none). Returns the path.
inline QString writeClosedDeployment(const QString& path, const QString& pageServer)
{
    const QString closed = QStringLiteral("http://127.0.0.1:9");
    const QJsonObject settings{{QStringLiteral("remoteConfigBaseUrl"), closed},
                               {QStringLiteral("gaCollectUrl"), closed},
                               {QStringLiteral("gaCookieHomePage"), closed},
                               {QStringLiteral("geoIpService"), QString(closed + QStringLiteral("/geo"))},
                               {QStringLiteral("downloaderBackend"), closed},
                               {QStringLiteral("accountService"), closed},
                               {QStringLiteral("makerWebSite"), closed},
                               {QStringLiteral("makerFileService"), closed},
                               {QStringLiteral("makerDownloadSite"), closed},
                               {QStringLiteral("helpCenterPage"), QString(closed + QStringLiteral("/help"))},
                               {QStringLiteral("searchEnginePage"), QString(closed + QStringLiteral("/search"))},
                               {QStringLiteral("sitesPageServer"), pageServer}};
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QJsonDocument(settings).toJson());
    return path;
}
