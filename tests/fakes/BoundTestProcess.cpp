#include "tests/fakes/BoundTestProcess.h"

#include <signal.h>
#include <sys/prctl.h>

BoundTestProcess::BoundTestProcess(QObject* parent)
    : QProcess(parent)
{
}

void BoundTestProcess::setupChildProcess()
{
    // Runs in the child between fork and exec.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
}
