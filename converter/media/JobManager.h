#pragma once

#include "converter/media/AbstractJob.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTimer>

#include <map>
#include <set>

// The converter's single job queue, on the GUI thread. It owns the jobs added to it, forwards
// their state and progress under their id, starts queued jobs in the order they were added while
// fewer than three run, deletes the temporary output of jobs that fail or are stopped, and stops
// everything when the program closes.
//
// Each change asks for a scheduling pass one delay (1000 ms) later. A pass costs only the jobs it
// starts: the manager keeps the running and queued jobs in ordered sets, updated from the jobs'
// own state signals, instead of walking the whole list.
class JobManager final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(JobManager)

public:
    static constexpr int MaxRunningJobs = 3;
    static constexpr int DefaultScheduleDelayMs = 1000;
    // How long the close lets the outputs of finishing jobs, all together, be checked or moved
    // before it stops that, and how long it then waits for the stopped work to end.
    static constexpr int FinishingWaitMs = 3000;
    static constexpr int StoppedWaitMs = 1000;

    static JobManager* instance();

    // Takes ownership of the job and returns it.
    AbstractJob* addJob(AbstractJob* job);
    // Stops the job without running its success action and deletes it later.
    void removeJob(int jobId);
    AbstractJob* findJob(int jobId) const;
    // Stops the job; it stays in the list.
    void cancelJob(int jobId);
    // Program close: jobs whose output is still being checked or moved are let finish within one
    // bound for all (see AbstractJob::finishNow), the outputs of those that did not are kept, then
    // the first running job is stopped and every job is deleted at once.
    void stopAll();
    // Asks for a scheduling pass one delay from now.
    void schedule();
    // True while any job is running or queued, or its output is still being checked or moved.
    bool hasRunningJobs() const;

    // The jobs in the order they were added.
    QList<AbstractJob*> jobs() const;

    // Tests and benchmarks shorten the delay between a change and its scheduling pass.
    void setScheduleDelay(int milliseconds);
    int scheduleDelay() const { return m_scheduleDelay; }

signals:
    void jobStateChanged(int jobId, AbstractJob::JobState jobState);
    void jobProgressUpdated(int jobId, double percent);

private slots:
    void onJobStateChanged(int jobId, AbstractJob::JobState jobState);

private:
    JobManager();

    void onScheduleTimeout();
    void schedulingPass();
    void track(quint64 order, AbstractJob::JobState jobState);
    void forget(quint64 order);

    // Jobs by the order in which they were added; ids map to that order.
    std::map<quint64, AbstractJob*> m_jobs;
    QHash<int, quint64> m_orderById;
    std::set<quint64> m_running;
    std::set<quint64> m_queued;
    // Jobs whose process has ended while their output is checked or moved: no running place, but
    // running for the close.
    std::set<quint64> m_finishing;
    quint64 m_nextOrder = 0;

    // Due times of the pending passes on m_clock; one timer waits for the earliest.
    std::set<qint64> m_dueTimes;
    QElapsedTimer m_clock;
    QTimer m_scheduleTimer;
    int m_scheduleDelay = DefaultScheduleDelayMs;
};
