/*
 * Works out where the program keeps its data and creates the private folders on request.
 * databaseFile() goes through databaseFolder() to privateFolder(), so merely asking for the
 * database's path creates its folders and narrows their permissions.
 */
#include "common/core/DataFolder.h"

#include "common/core/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace DataFolder {

QString path()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QLatin1Char('/');
}

QString privateFolder(const QString& relative)
{
    const QString folder = path() + relative;
    PrivateFiles::ensureFolder(folder);
    // Older versions made the levels in between open to all.
    const QString root = QDir::cleanPath(path());
    // For "a/b/c/" this narrows "a/b", then "a", and stops at the data folder itself, whose path
    // lacks the extra "/".
    for (QString at = QFileInfo(QDir::cleanPath(folder)).path(); at.startsWith(root + QLatin1Char('/'));
         at = QFileInfo(at).path())
        QFile::setPermissions(at, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

QString databaseFolder()
{
    return privateFolder(QStringLiteral(".10c5d0172/dd03a29b/257bd3/ef764b/"));
}

QString databaseFile()
{
    return databaseFolder() + QStringLiteral(".tessel.db");
}

} // namespace DataFolder
