#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// What every result row reads when it is built, kept once for all rows: the pictures of the
// resource file and the one-click download settings (which otherwise cost a database query per
// read). GUI thread.
namespace SearchRowCache {

QIcon icon(const QString& path);
QPixmap pixmap(const QString& path);
// A picture path of this edition: `pattern` with the edition's name in place of %1.
QString editionPath(const char* pattern);
// Config's download format and quality, refreshed when Config announces a change.
QString downloadFormat();
int downloadQuality();

} // namespace SearchRowCache
