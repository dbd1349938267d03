/*
 * Creates folders and files with owner-only modes and narrows those already there, using POSIX
 * calls because the mode must be given at creation.
 */
#include "common/core/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PrivateFiles {

bool ensureFolder(const QString& path)
{
    const QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList missing;
    // Walks upwards and prepends, so parents come first: with only "/a" present, "/a/b/c" gives
    // "/a/b", then "/a/b/c".
    for (QString at = folder; !at.isEmpty() && !QFileInfo::exists(at); at = QFileInfo(at).path()) {
        missing.prepend(at);
        if (at == QFileInfo(at).path())
            break;
    }
    for (const QString& created : qAsConst(missing)) {
        const QByteArray name = QFile::encodeName(created);
        // A failed mkdir is accepted when the folder is there by now, for instance made by another
        // process in between.
        if (::mkdir(name.constData(), 0700) != 0 && !QFileInfo(created).isDir())
            return false;
    }
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    return QFileInfo(folder).isDir();
}

bool ensureFolderWithin(const QString& root, const QString& path)
{
    if (!ensureFolder(path))
        return false;
    const QString top = QDir::cleanPath(QFileInfo(root).absoluteFilePath());
    const QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // The added slash keeps "/data2" from counting as inside "/data". The loop below needs this
    // check, since it ends only on reaching `top`.
    if (folder != top && !folder.startsWith(top + QLatin1Char('/')))
        return true;
    for (QString at = folder; at != top; at = QFileInfo(at).path())
        ::chmod(QFile::encodeName(at).constData(), 0700);
    ::chmod(QFile::encodeName(top).constData(), 0700);
    return true;
}

void ensureFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // Without O_TRUNC existing content survives, and O_NOFOLLOW refuses a symbolic link as the
    // last component. The mode given here applies only to a new file, hence the fchmod.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) {
        ::fchmod(fd, 0600);
        ::close(fd);
    }
}

QString ensureQtSettingsFile()
{
    // The folder QSettings takes for the user scope: $XDG_CONFIG_HOME, else ~/.config.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty() || !ensureFolder(folder))
        return QString();
    const QString file = folder + QStringLiteral("/QtProject.conf");
    ensureFile(file);
    return file;
}

} // namespace PrivateFiles
