#include "EditionResources.h"

#include "JsonText.h"
#include "SiteSources.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonValue>
#include <QResource>

#include <cmath>
#include <limits>

namespace {

bool readObject(const QString& pattern, QJsonObject& store)
{
    QFile file(pattern.arg(editionName()));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QJsonObject object;
    if (parseJsonObject(QString::fromUtf8(file.readAll()), object) != 0)
        return false;
    store = object;
    return true;
}

} // namespace

QString editionName()
{
    return QStringLiteral("harlune_dl");
}

QString editionResourceFilePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Fenwisk.dll");
}

bool loadSkinAndSiteConfig()
{
    const QString path = editionResourceFilePath();
    if (!QFile::exists(path))
        return false;
    // An invalid file shows when its first document cannot be opened.
    QResource::registerResource(path);
    if (!readObject(QStringLiteral(":/config/info_%1.json"), infoJson())
        || !readObject(QStringLiteral(":/config/color_%1.json"), themeJson())
        || !readObject(QStringLiteral(":/config/url_%1.json"), urlJson()))
        return false;
    loadSiteSourceList(siteSourceList());
    return true;
}

QJsonObject& infoJson()
{
    static QJsonObject store;
    return store;
}

QJsonObject& themeJson()
{
    static QJsonObject store;
    return store;
}

QJsonObject& urlJson()
{
    static QJsonObject store;
    return store;
}

QString jsonText(const QJsonObject& store, const QString& key)
{
    return store.value(key).toString();
}

int jsonInt(const QJsonObject& store, const QString& key)
{
    const QJsonValue value = store.value(key);
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    if (std::floor(number) != number || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max())
        return 0;
    return int(number);
}

bool jsonBool(const QJsonObject& store, const QString& key)
{
    return store.value(key).toBool();
}

QJsonObject jsonObject(const QJsonObject& store, const QString& key)
{
    return store.value(key).toObject();
}
