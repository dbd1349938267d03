#pragma once

#include <QMutex>
#include <QThread>

class threadRunClass;

// The worker thread for long work off the GUI thread. It runs its task's `run` once per start and,
// when destroyed, waits for it and calls the task's `exitRun`. The task is not owned.
class Stdthread final : public QThread
{
    Q_OBJECT
    Q_DISABLE_COPY(Stdthread)

public:
    Stdthread();
    ~Stdthread() override;

    void setTask(threadRunClass* task);
    // Keeps later starts from running the task; a run in progress is not interrupted.
    void requestStop();
    bool isStopRequested() const;

protected:
    void run() override;

private:
    threadRunClass* m_task = nullptr;
    QAtomicInteger<bool> m_stopped = false;
    QMutex m_mutex;
};
