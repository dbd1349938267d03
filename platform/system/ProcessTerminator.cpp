/*
 * Finds processes through /proc by owner and executable path, kills them with SIGKILL and waits
 * for them to go. terminate() opens a process descriptor for each id from findProcesses(), checks
 * the id again with runs() and signals through the descriptor. Where no descriptor can be had it
 * signals by id and later polls /proc with hasEnded(). Both waits share one deadline, the
 * descriptors going first.
 */
#include "platform/system/ProcessTerminator.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QVector>

#include <algorithm>

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace ProcessTerminator {

namespace {

const QLatin1String kDeletedMark(" (deleted)");

// Two spellings of one path. The kernel reports an executable with symbolic links resolved, but
// canonical is empty once the file is gone from disk, so the cleaned absolute path is compared as
// well.
struct Target
{
    QString canonical;
    QString cleaned;
};

Target targetFor(const QString& binaryPath)
{
    const QFileInfo info(binaryPath);
    return { info.canonicalFilePath(), QDir::cleanPath(info.absoluteFilePath()) };
}

// Through the system calls: older C libraries lack (or mis-declare) the wrappers.
int openProcessDescriptor(qint64 pid)
{
    return static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
}

bool killThroughDescriptor(int descriptor)
{
    return ::syscall(SYS_pidfd_send_signal, descriptor, SIGKILL, nullptr, 0) == 0;
}

bool runs(qint64 pid, const Target& target)
{
    const QString procDir = QStringLiteral("/proc/") + QString::number(pid);
    struct stat st
    {
    };
    // This also fails when the process has ended since its id was listed.
    if (::stat(QFile::encodeName(procDir).constData(), &st) != 0 || st.st_uid != geteuid())
        return false;
    QString exe = QFile::symLinkTarget(procDir + QStringLiteral("/exe"));
    if (exe.isEmpty())
        return false;
    // A binary replaced on disk (an update) still counts as ours.
    if (exe.endsWith(kDeletedMark))
        exe.chop(kDeletedMark.size());
    return exe == target.cleaned || (!target.canonical.isEmpty() && exe == target.canonical);
}

// For systems without process descriptors: gone once the entry is missing or a zombie.
bool hasEnded(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/") + QString::number(pid) + QStringLiteral("/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    // The program name stands in parentheses and may itself contain spaces or ')', so the search
    // runs from the end. In "42 (a) b) Z 1" the last ')' is at index 8 and the state letter at 10.
    const int close = line.lastIndexOf(')');
    return close < 0 || line.mid(close + 2, 1) == "Z" || line.mid(close + 2, 1) == "X";
}

} // namespace

QList<qint64> findProcesses(const QString& binaryPath)
{
    QList<qint64> pids;
    if (binaryPath.isEmpty() || !QFileInfo(binaryPath).isAbsolute())
        return pids;
    const Target target = targetFor(binaryPath);
    const qint64 self = getpid();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        if (numeric && pid != self && runs(pid, target))
            pids.append(pid);
    }
    return pids;
}

bool terminate(const QString& binaryPath, int timeoutMs)
{
    const Target target = targetFor(binaryPath);
    QList<int> descriptors;
    QList<qint64> unwatched;
    for (const qint64 pid : findProcesses(binaryPath)) {
        const int fd = openProcessDescriptor(pid);
        if (fd < 0) {
            // ESRCH means the process ended after the listing, so there is nothing to kill or wait
            // for. Other failures, such as a kernel without this call, fall back to the plain id.
            if (errno != ESRCH && ::kill(static_cast<pid_t>(pid), SIGKILL) == 0)
                unwatched.append(pid);
            continue;
        }
        // The id may have been reused between the listing and the descriptor; check again
        // through the descriptor's process before signalling it.
        if (runs(pid, target) && killThroughDescriptor(fd))
            descriptors.append(fd);
        else
            ::close(fd);
    }

    const QDeadlineTimer deadline(timeoutMs);
    while (!descriptors.isEmpty()) {
        QVector<pollfd> polls;
        for (const int fd : qAsConst(descriptors))
            polls.append(pollfd { fd, POLLIN, 0 });
        // A process descriptor becomes readable when its process ends. At the deadline the
        // remaining time is 0, so poll() returns at once.
        const int ready = ::poll(
            polls.data(), static_cast<nfds_t>(polls.size()), static_cast<int>(deadline.remainingTime()));
        if (ready < 0 && errno == EINTR)
            continue;
        // Zero is the timeout and a negative value an error. Either way the open descriptors stay
        // in the list, which makes the result false.
        if (ready <= 0)
            break;
        for (const pollfd& p : qAsConst(polls)) {
            if (p.revents != 0) {
                ::close(p.fd);
                descriptors.removeOne(p.fd);
            }
        }
    }
    // Closes them but leaves the list filled, because the return value depends on it.
    for (const int fd : qAsConst(descriptors))
        ::close(fd);

    while (!unwatched.isEmpty() && !deadline.hasExpired()) {
        unwatched.erase(std::remove_if(unwatched.begin(), unwatched.end(), hasEnded), unwatched.end());
        if (!unwatched.isEmpty())
            QThread::msleep(10);
    }
    // A last look for processes that ended during the final sleep, or when the descriptor wait
    // used up the time and the loop above never ran.
    unwatched.erase(std::remove_if(unwatched.begin(), unwatched.end(), hasEnded), unwatched.end());
    return descriptors.isEmpty() && unwatched.isEmpty();
}

} // namespace ProcessTerminator
