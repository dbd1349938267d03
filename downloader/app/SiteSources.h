#pragma once

#include <QJsonArray>
#include <QList>
#include <QPair>
#include <QString>

// Which sites the keyword search and the URL search offer for each search site type, from the
// edition's source document. Pairs are (key, display name), in display order.
using SiteList = QList<QPair<QString, QString>>;

QJsonArray& siteSourceList();
void loadSiteSourceList(QJsonArray& list);
// `defaultKey` takes the key of the entry marked as chosen by default, and stays as it was when no
// entry is marked or the type is unknown.
SiteList keywordSearchSites(const QJsonArray& list, int searchSiteType, QString& defaultKey);
SiteList urlSearchSites(const QJsonArray& list, int searchSiteType);
// The shown name of a search type from the source document ("Videos", "Liked") in the interface
// language; names of sites ("Instagram") have no entry and stay as they are.
QString searchTypeText(const QString& name);
