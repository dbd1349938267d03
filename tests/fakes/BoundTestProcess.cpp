#include "tests/fakes/BoundTestProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

BoundTestProcess::BoundTestProcess(QObject* parent)
    : QProcess(parent)
{
}

BoundTestProcess::~BoundTestProcess()
{
    if (m_closedPipe >= 0)
        ::close(m_closedPipe);
}

bool BoundTestProcess::setStandardErrorToClosedPipe()
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return false;
    ::close(ends[0]);
    m_closedPipe = ends[1];
    // QProcess leaves the child's standard error alone; setupChildProcess() puts the pipe there.
    setProcessChannelMode(QProcess::ForwardedErrorChannel);
    return true;
}

void BoundTestProcess::setupChildProcess()
{
    // Runs in the child between fork and exec.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (m_closedPipe >= 0)
        ::dup2(m_closedPipe, STDERR_FILENO);
}
