/*
 * Reads the edition's JSON source document from the resources and turns its entries for one search
 * type into lists of keys and names. The document lives in one function-local array that starts
 * empty, and both search functions look up their type through the same helper, so until the array
 * is loaded they return empty lists. Names pass through unchanged there; searchTypeText translates
 * them separately.
 */
#include "downloader/app/SiteSources.h"

#include "common/core/JsonText.h"
#include "downloader/app/EditionResources.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonObject>

namespace {

// The search types the source document names, for the catalogues.
[[maybe_unused]] const char* const SearchTypeNames[] = {
    QT_TRANSLATE_NOOP("SiteSources", "Videos"),
    QT_TRANSLATE_NOOP("SiteSources", "Music"),
    QT_TRANSLATE_NOOP("SiteSources", "Shorts"),
    QT_TRANSLATE_NOOP("SiteSources", "Playlist"),
    QT_TRANSLATE_NOOP("SiteSources", "Live"),
    QT_TRANSLATE_NOOP("SiteSources", "LIVE"),
    QT_TRANSLATE_NOOP("SiteSources", "Top"),
    QT_TRANSLATE_NOOP("SiteSources", "Hashtag"),
    QT_TRANSLATE_NOOP("SiteSources", "Liked"),
    QT_TRANSLATE_NOOP("SiteSources", "Favorites"),
};

QJsonArray sitesOfType(const QJsonArray& list, int searchSiteType, const QString& member)
{
    // The first object with the matching type wins; if its member is missing or not an array, the
    // result is empty, as for an unknown type.
    for (const QJsonValue& element : list) {
        const QJsonObject object = element.toObject();
        if (jsonInt(object, QStringLiteral("searchSiteType")) == searchSiteType)
            return object.value(member).toArray();
    }
    return QJsonArray();
}

} // namespace

QJsonArray& siteSourceList()
{
    static QJsonArray list;
    return list;
}

void loadSiteSourceList(QJsonArray& list)
{
    QFile file(QStringLiteral(":/config/source_%1.json").arg(editionName()));
    // Without the resource the list keeps its earlier content.
    if (!file.open(QIODevice::ReadOnly))
        return;
    list = jsonArrayFromString(QString::fromUtf8(file.readAll()));
}

SiteList keywordSearchSites(const QJsonArray& list, int searchSiteType, QString& defaultKey)
{
    SiteList sites;
    for (const QJsonValue& value : sitesOfType(list, searchSiteType, QStringLiteral("keywordSerch"))) {
        const QJsonObject entry = value.toObject();
        const QString key = entry.value(QStringLiteral("key")).toString();
        sites.append({key, entry.value(QStringLiteral("name")).toString()});
        // The member's presence decides, not its value: "isCheck": false marks an entry too, and
        // of several marked entries the last one sets the key.
        if (entry.contains(QStringLiteral("isCheck")))
            defaultKey = key;
    }
    return sites;
}

SiteList urlSearchSites(const QJsonArray& list, int searchSiteType)
{
    SiteList sites;
    for (const QJsonValue& value : sitesOfType(list, searchSiteType, QStringLiteral("urlSearch"))) {
        const QJsonObject entry = value.toObject();
        sites.append({entry.value(QStringLiteral("key")).toString(), entry.value(QStringLiteral("name")).toString()});
    }
    return sites;
}

QString searchTypeText(const QString& name)
{
    const QByteArray source = name.toUtf8();
    return QCoreApplication::translate("SiteSources", source.constData());
}
