/*
 * Renames or deletes one file and reports the outcome as a status or a bool. A rename checks the
 * typed text first, then that the file exists, then builds a target in the same folder, and
 * returns at the first step that fails. The finished target is checked again because
 * uniqueFilePath may give another name than the typed one.
 */
#include "converter/tools/common/OutputFile.h"

#include "converter/app/Utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace OutputFile {

namespace {

// NAME_MAX of the file systems we write to, in bytes of the encoded name.
constexpr int MaxNameBytes = 255;

bool fitsNameMax(const QString& path)
{
    // Bytes count, not characters: in UTF-8, 128 two-byte letters make 256 bytes and are refused.
    return QFile::encodeName(QFileInfo(path).fileName()).size() <= MaxNameBytes;
}

} // namespace

bool isValidName(const QString& name)
{
    static const QString reserved = QStringLiteral("/\\:*?\"<>|");
    if (name.isEmpty() || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name) {
        if (reserved.contains(c) || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

RenameResult rename(const QString& filePath, const QString& typedName)
{
    const QFileInfo info(filePath);
    const QString name = typedName.simplified();
    if (name.isEmpty() || name == info.completeBaseName())
        return { RenameStatus::Unchanged, QString() };
    if (!isValidName(name))
        return { RenameStatus::InvalidName, QString() };
    if (!info.exists())
        return { RenameStatus::Missing, QString() };

    const QString folder = info.absolutePath();
    // Only the part after the last dot is the suffix: for "a.tar.gz" the typed name replaces
    // "a.tar" and ".gz" is put back.
    const QString suffix = info.suffix();
    const QString wanted
        = folder + QLatin1Char('/') + name + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
    const QString target = QFileInfo(uniqueFilePath(wanted)).absoluteFilePath();
    if (QFileInfo(target).absolutePath() != QDir::cleanPath(folder) || !fitsNameMax(target))
        return { RenameStatus::InvalidName, QString() };
    // QFile::rename refuses an existing target, so a name taken meanwhile is not overwritten.
    if (!QFile::rename(info.absoluteFilePath(), target))
        return { RenameStatus::Failed, QString() };
    return { RenameStatus::Renamed, target };
}

bool remove(const QString& filePath)
{
    const QFileInfo info(filePath);
    // exists() follows links and is false for a dangling one; isSymLink() keeps such a link from
    // passing as already removed.
    if (!info.exists() && !info.isSymLink())
        return true;
    return QFile::remove(filePath);
}

} // namespace OutputFile
