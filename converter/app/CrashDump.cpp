/*
 * Chooses the dump folder, hands it and the version to CrashHandler, and deletes old files by age
 * and suffix. installCrashHandler() needs the folder to exist before it installs the handler, and
 * returns false if either step fails. removeOldFiles() walks down the folder tree with one `now`,
 * so every level measures against the same limit.
 */
#include "converter/app/CrashDump.h"

#include "common/core/PrivateFiles.h"
#include "platform/system/CrashHandler.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

constexpr int kMaxAgeDays = 90;

QDateTime creationTime(const QFileInfo& info)
{
    const QDateTime born = info.birthTime();
    return born.isValid() ? born : info.lastModified();
}

} // namespace

QString crashDumpFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/dmp/");
}

void setCrashDumpVersion(const QString& version)
{
    CrashHandler::setVersionPart(version);
}

bool installCrashHandler()
{
    const QString folder = crashDumpFolder();
    if (!PrivateFiles::ensureFolder(folder)) {
        qWarning() << "Cannot create the crash dump folder" << folder;
        return false;
    }
    return CrashHandler::install(folder);
}

bool removeOldFiles(const QString& folderPath, const QString& suffix)
{
    return removeOldFiles(folderPath, suffix, QDateTime::currentDateTime());
}

bool removeOldFiles(const QString& folderPath, const QString& suffix, const QDateTime& now)
{
    QDir dir(folderPath);
    if (!dir.exists())
        return false;
    const QDateTime limit = now.addDays(-kMaxAgeDays);
    // The list is complete before anything is deleted. Hidden entries are not in it, as
    // QDir::Hidden is not asked for.
    const QFileInfoList entries
        = dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::DirsFirst | QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir()) {
            // A linked folder may lead anywhere; only our own folders are cleaned.
            if (!entry.isSymLink())
                removeOldFiles(entry.absoluteFilePath(), QString(), now);
            continue;
        }
        // The text after the last dot, so "a.tar.gz" gives "gz". The comparison below is
        // case-sensitive.
        const QString fileSuffix = entry.suffix();
        if (!fileSuffix.isEmpty() && fileSuffix != suffix)
            continue;
        const QDateTime created = creationTime(entry);
        // A file exactly 90 days old stays, and so does one without a usable time.
        if (!created.isValid() || created >= limit)
            continue;
        qDebug() << "Delete file:" << entry.size() << entry.fileName() << dir.absolutePath();
        dir.remove(entry.fileName());
    }
    // Says only that the folder was there, not that every old file could be removed.
    return true;
}
