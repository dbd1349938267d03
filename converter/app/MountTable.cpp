#include "converter/app/MountTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

namespace {

struct Remembered
{
    QMutex mutex;
    QSet<QString> mounted;
    QString fileSystemTable;
};

// Never destroyed: the history's clean-up looks on threads of its own, which may outlive main.
Remembered& remembered()
{
    static Remembered* const s_remembered = new Remembered;
    return *s_remembered;
}

// Both tables write a blank, a tab, a line break and a backslash in a path as \040, \011, \012, \134.
QString unescapedPath(const QByteArray& field)
{
    QByteArray path;
    for (int i = 0; i < field.size(); ++i) {
        if (field.at(i) == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                path.append(char(code));
                i += 3;
                continue;
            }
        }
        path.append(field.at(i));
    }
    return QDir::cleanPath(QFile::decodeName(path));
}

// The paths of one field of a table's lines; false when the table cannot be read.
bool readPaths(const QString& tablePath, int field, QSet<QString>* paths)
{
    QFile table(tablePath);
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = table.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith('#'))
            continue;
        const QList<QByteArray> fields = trimmed.simplified().split(' ');
        if (fields.size() > field && fields.at(field).startsWith('/'))
            paths->insert(unescapedPath(fields.at(field)));
    }
    return true;
}

// The path with the part of it that exists written as the system has it (no links), as the tables do.
QString systemPath(const QString& path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString existing = clean;
    while (!QFileInfo::exists(existing) && existing != QLatin1String("/"))
        existing = QFileInfo(existing).path();
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    if (canonical.isEmpty())
        return clean;
    return QDir::cleanPath(canonical + clean.mid(existing.size()));
}

} // namespace

MountTable MountTable::current()
{
    MountTable table;
    const bool read = readPaths(QStringLiteral("/proc/self/mountinfo"), 4, &table.m_mounted);
    Remembered& state = remembered();
    QMutexLocker lock(&state.mutex);
    const QString fileSystemTable
        = state.fileSystemTable.isEmpty() ? QStringLiteral("/etc/fstab") : state.fileSystemTable;
    readPaths(fileSystemTable, 1, &table.m_mountPoints);
    if (!read) {
        // Without the mounts of now nothing can be told apart: every folder is taken as it stands.
        table.m_mountPoints.clear();
        return table;
    }
    state.mounted.unite(table.m_mounted);
    table.m_mountPoints.unite(state.mounted);
    return table;
}

void MountTable::setFileSystemTableForTesting(const QString& path)
{
    Remembered& state = remembered();
    QMutexLocker lock(&state.mutex);
    state.fileSystemTable = path;
}

bool MountTable::isOnAbsentDrive(const QString& path) const
{
    if (!isRead())
        return false;
    for (QString folder = systemPath(path);; folder = QFileInfo(folder).path()) {
        if (m_mounted.contains(folder))
            return false;
        if (m_mountPoints.contains(folder) || isLeftByRemovableDrive(folder))
            return true;
        if (folder == QLatin1String("/"))
            return false;
    }
}

bool MountTable::isLeftByRemovableDrive(const QString& folder) const
{
    const QString parent = QFileInfo(folder).path();
    const QString grandparent = QFileInfo(parent).path();
    const bool removableRoot = parent == QLatin1String("/mnt") || parent == QLatin1String("/media")
        || grandparent == QLatin1String("/media") || grandparent == QLatin1String("/run/media");
    if (!removableRoot)
        return false;
    const QFileInfo info(folder);
    return info.isDir() && !info.isSymLink() && info.ownerId() == 0
        && QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}
