/*
 * Turns a level into a nice value and applies it to each thread listed under the process's /proc
 * entry, or to the process id alone when no thread can be listed.
 */
#include "platform/system/ProcessPriority.h"

#include <QDir>
#include <QStringList>

#include <sys/resource.h>

namespace ProcessPriority {

// A lower nice value gets more processor time, so High gives -10 and BelowNormal 10.
int niceValue(Level level)
{
    switch (level) {
    case Level::BelowNormal:
        return 10;
    case Level::Normal:
        return 0;
    case Level::AboveNormal:
        return -5;
    case Level::High:
        return -10;
    }
    return 0;
}

void set(qint64 pid, Level level)
{
    // To setpriority() an id of 0 means the caller itself.
    if (pid <= 0)
        return;
    const int nice = niceValue(level);
    // On Linux a nice value belongs to a thread; threads started later inherit it from theirs.
    const QStringList tasks
        = QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (tasks.isEmpty()) {
        setpriority(PRIO_PROCESS, static_cast<id_t>(pid), nice);
        return;
    }
    for (const QString& task : tasks) {
        bool numeric = false;
        const uint tid = task.toUInt(&numeric);
        if (numeric)
            setpriority(PRIO_PROCESS, static_cast<id_t>(tid), nice);
    }
}

} // namespace ProcessPriority
