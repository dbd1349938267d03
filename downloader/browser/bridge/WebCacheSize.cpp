/*
 * Adds up file sizes by walking the cache folder recursively on the calling thread, so the time it
 * takes grows with the number of files and folders.
 */
#include "downloader/browser/bridge/WebCacheSize.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

qint64 webCacheSize()
{
    return directorySize(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/Cache"));
}

qint64 directorySize(const QString& path)
{
    const QDir dir(path);
    qint64 total = 0;
    // Asked for unsorted because the order of the names does not change the sum.
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QString& name : files)
        total += QFileInfo(dir, name).size();
    // Links to folders are not followed: the cache holds none, and a link could lead anywhere.
    const QStringList folders
        = dir.entryList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::NoSort);
    for (const QString& name : folders)
        total += directorySize(path + QDir::separator() + name);
    return total;
}
