#pragma once

#include "common/core/DeploymentSettings.h"
#include "downloader/app/EditionResources.h"
#include "tests/fakes/FakeHttpServer.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

// Points the downloader's backend service at a loopback server for this process: a deployment file
// in `folder` names the server, and the edition's service paths and product name are set, so the
// usage reports of the code under test reach the server. True when the file could be written.
inline bool useLoopbackBackend(const FakeHttpServer& server, const QString& folder, const QJsonObject& paths)
{
    const QString deployment = folder + QStringLiteral("/deployment.json");
    QFile file(deployment);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(QJsonObject{{QStringLiteral("downloaderBackend"), server.baseUrl().toString()}}).toJson());
    file.close();
    qputenv("HARLUNE_DEPLOYMENT_FILE", deployment.toLocal8Bit());
    DeploymentSettings::reload();
    for (auto it = paths.begin(); it != paths.end(); ++it)
        urlJson().insert(it.key(), it.value());
    urlJson().insert(QStringLiteral("argProductName"), QStringLiteral("harlune"));
    return true;
}
