/*
 * Runs a worker that sleeps on a wait condition until an operation is queued, then emits it after
 * the delay; m_mutex guards both the queue and m_running.
 */
#include "downloader/views/player/PlaylistThread.h"

#include <QMutexLocker>

PlaylistThread::PlaylistThread(QObject* parent)
    : QThread(parent)
{
}

PlaylistThread::~PlaylistThread()
{
    stopThread();
    // A QThread must not be destroyed while it runs, so this blocks until run() has returned.
    wait();
}

void PlaylistThread::addOperate(int op)
{
    QMutexLocker lock(&m_mutex);
    m_operates.enqueue(op);
    m_wakeup.wakeOne();
}

void PlaylistThread::startThread()
{
    {
        QMutexLocker lock(&m_mutex);
        m_running = true;
    }
    start(QThread::InheritPriority);
}

void PlaylistThread::stopThread()
{
    {
        QMutexLocker lock(&m_mutex);
        m_running = false;
        m_wakeup.wakeAll();
    }
    exit(0);
}

void PlaylistThread::run()
{
    for (;;) {
        int op = 0;
        {
            QMutexLocker lock(&m_mutex);
            // Waiting in a loop covers spurious wakeups.
            while (m_running && m_operates.isEmpty())
                m_wakeup.wait(&m_mutex);
            if (!m_running)
                return;
            op = m_operates.dequeue();
        }
        msleep(DelayMs);
        emit playlistOperate(op);
    }
}
