/*
 * Finds child processes by scanning /proc: one helper reads the parent id out of each stat file
 * and hands the matches to a callback, and the two functions collect either names or ids from it.
 * The result is a snapshot, since processes may start or end during the scan.
 */
#include "ChildProcesses.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <functional>

namespace {

// Calls `found` with the id and name of each process whose parent is `parent`.
void forEachChild(qint64 parent, const std::function<void(qint64, const QString&)>& found)
{
    const QByteArray wanted = QByteArray::number(parent);
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : entries) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        // An entry without a readable stat file, such as a process that ended after the listing,
        // is skipped.
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // "pid (name) state ppid ...": the name may hold spaces, so read after its ')'.
        const int open = text.indexOf('(');
        const int close = text.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        // For "12 (a b) S 7 ..." this starts at "S", so field 1 is the parent id "7".
        const QList<QByteArray> fields = text.mid(close + 2).split(' ');
        if (fields.size() > 1 && fields.at(1) == wanted)
            found(pid.toLongLong(), QString::fromUtf8(text.mid(open + 1, close - open - 1)));
    }
}

} // namespace

QStringList childProcessNames()
{
    QStringList children;
    forEachChild(QCoreApplication::applicationPid(),
        [&children](qint64, const QString& name) { children.append(name); });
    return children;
}

QList<qint64> childProcessIds(qint64 parent, const QString& name)
{
    QList<qint64> ids;
    forEachChild(parent, [&](qint64 id, const QString& childName) {
        if (childName == name)
            ids.append(id);
    });
    return ids;
}
