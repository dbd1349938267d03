/*
 * Runs a borrowed task on its own thread; destruction sets the stop flag before waiting, so a
 * started thread that has not reached the check skips the task, and exitRun follows on the
 * destroying thread.
 */
#include "downloader/app/Stdthread.h"

#include "downloader/app/threadRunClass.h"

#include <QMutexLocker>

Stdthread::Stdthread() = default;

Stdthread::~Stdthread()
{
    requestStop();
    wait(QDeadlineTimer(QDeadlineTimer::Forever));
    if (m_task)
        m_task->exitRun();
}

void Stdthread::setTask(threadRunClass* task)
{
    m_task = task;
}

void Stdthread::requestStop()
{
    QMutexLocker locker(&m_mutex);
    m_stopped.storeRelease(true);
}

bool Stdthread::isStopRequested() const
{
    return m_stopped.loadAcquire();
}

void Stdthread::run()
{
    if (!m_stopped.loadAcquire() && m_task)
        m_task->run();
}
