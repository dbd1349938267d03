#include "BoundProcess.h"

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

BoundProcess::BoundProcess(QObject* parent)
    : QProcess(parent)
    , m_parentPid(::getpid())
{
}

void BoundProcess::setupChildProcess()
{
    // Runs in the child between fork and exec: async-signal-safe calls only.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A parent that died before the request was made is not reported any more.
    if (::getppid() != m_parentPid)
        ::_exit(127);
}
