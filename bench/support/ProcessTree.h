#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QThread>

#include <cstdio>
#include <cstring>

// The memory of a process and every process below it, read from /proc.
struct TreeMemory
{
    double rssMiB = 0;
    double pssMiB = 0;
    // Resident memory by program name, for the breakdown.
    QMap<QString, double> rssByName;
};

inline QByteArray readProc(qint64 pid, const char* name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The main thread's time on a processor so far, in ms: what the process itself cost, apart from
// waiting for a processor on a busy machine.
inline double mainThreadCpuMs(qint64 pid)
{
    const QByteArray line = readProc(pid, qPrintable(QStringLiteral("task/%1/schedstat").arg(pid)));
    return line.split(' ').value(0).toDouble() / 1e6;
}

// "8 cores, load average 1.23 1.10 0.98 2/900 12345", printed with the figures, since other work on
// the machine weighs on them.
inline void printMachine()
{
    QFile load(QStringLiteral("/proc/loadavg"));
    load.open(QIODevice::ReadOnly);
    std::printf("%d cores, load average %s", QThread::idealThreadCount(), load.readAll().constData());
    std::fflush(stdout);
}

// The kibibytes on the line of a /proc status-like file that starts with the key.
inline double fieldKiB(const QByteArray& text, const char* key)
{
    for (const QByteArray& line : text.split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(strlen(key))).trimmed().split(' ').first().toDouble();
    }
    return 0;
}

// The process and every process below it.
inline QList<qint64> processTree(qint64 root)
{
    QHash<qint64, QList<qint64>> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        // The parent is the second field after the command name, which may hold spaces.
        const QByteArray stat = readProc(pid, "stat");
        const int close = stat.lastIndexOf(')');
        if (close < 0)
            continue;
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        if (fields.size() > 1)
            children[fields.at(1).toLongLong()].append(pid);
    }
    QList<qint64> tree { root };
    for (int i = 0; i < tree.size(); ++i)
        tree += children.value(tree.at(i));
    return tree;
}

inline void measureMemory(qint64 root, TreeMemory* out)
{
    for (qint64 pid : processTree(root)) {
        const double rss = fieldKiB(readProc(pid, "status"), "VmRSS:") / 1024.0;
        out->rssMiB += rss;
        out->pssMiB += fieldKiB(readProc(pid, "smaps_rollup"), "Pss:") / 1024.0;
        out->rssByName[QString::fromUtf8(readProc(pid, "comm").trimmed())] += rss;
    }
}
