#include "converter/media/JobManager.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QFile>
#include <QPointer>
#include <QThread>

JobManager::JobManager()
{
    qRegisterMetaType<AbstractJob::JobState>("AbstractJob::JobState");
    m_clock.start();
    m_scheduleTimer.setSingleShot(true);
    m_scheduleTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_scheduleTimer, &QTimer::timeout, this, &JobManager::onScheduleTimeout);
}

JobManager* JobManager::instance()
{
    static JobManager* const manager = new JobManager;
    return manager;
}

AbstractJob* JobManager::addJob(AbstractJob* job)
{
    Q_ASSERT(QThread::currentThread() == thread());
    if (!job)
        return nullptr;
    const quint64 order = m_nextOrder++;
    const int jobId = job->jobId();
    connect(job, &AbstractJob::jobStateChanged, this, &JobManager::onJobStateChanged);
    // A job whose process has ended gives up its running place while its output is probed.
    connect(job, &AbstractJob::finishingStarted, this, [this](int id) {
        const auto found = m_orderById.constFind(id);
        if (found == m_orderById.constEnd())
            return;
        forget(found.value());
        m_finishing.insert(found.value());
        schedule();
    });
    connect(job, &AbstractJob::progressUpdated, this,
        [this, jobId](double percent) { emit jobProgressUpdated(jobId, percent); });
    m_jobs.emplace(order, job);
    m_orderById.insert(jobId, order);
    track(order, job->state());
    schedule();
    return job;
}

void JobManager::removeJob(int jobId)
{
    const auto found = m_orderById.constFind(jobId);
    if (found == m_orderById.constEnd())
        return;
    const quint64 order = found.value();
    AbstractJob* job = m_jobs.at(order);
    job->setPostJobAction(nullptr);
    job->stop();
    job->disconnect(this);
    forget(order);
    m_jobs.erase(order);
    m_orderById.remove(jobId);
    job->deleteLater();
}

AbstractJob* JobManager::findJob(int jobId) const
{
    const auto found = m_orderById.constFind(jobId);
    return found == m_orderById.constEnd() ? nullptr : m_jobs.at(found.value());
}

void JobManager::cancelJob(int jobId)
{
    if (AbstractJob* job = findJob(jobId))
        job->stop();
}

void JobManager::stopAll()
{
    // The ends of those runs reach the rows, which may remove jobs meanwhile.
    QList<QPointer<AbstractJob>> finishing;
    for (const auto& entry : m_jobs) {
        if (entry.second->isFinishing())
            finishing << entry.second;
    }
    // One wait for all of them together, while they work side by side. A stopped check judges
    // nothing and a stopped copy ends at its next block; work that still runs then (a call into a
    // share that hangs) is left to itself, its output kept.
    QList<QPointer<AbstractJob>> late;
    const QDeadlineTimer waited(FinishingWaitMs);
    for (const QPointer<AbstractJob>& job : qAsConst(finishing)) {
        if (job && !job->finishNow(waited))
            late << job;
    }
    for (const QPointer<AbstractJob>& job : qAsConst(late)) {
        if (job)
            job->stopFinishing();
    }
    const QDeadlineTimer stopped(StoppedWaitMs);
    for (const QPointer<AbstractJob>& job : qAsConst(late)) {
        if (job && !job->finishNow(stopped))
            job->leaveFinishing();
    }
    for (const auto& entry : m_jobs) {
        AbstractJob* job = entry.second;
        if (job->BoundProcess::state() != QProcess::NotRunning) {
            job->stop();
            break;
        }
    }
    // The other children end with their jobs: a job's destructor ends a process that still runs.
    const auto jobs = std::move(m_jobs);
    m_jobs.clear();
    m_orderById.clear();
    m_running.clear();
    m_queued.clear();
    m_finishing.clear();
    for (const auto& entry : jobs)
        delete entry.second;
}

void JobManager::schedule()
{
    const qint64 due = m_clock.elapsed() + m_scheduleDelay;
    m_dueTimes.insert(due);
    const qint64 earliest = *m_dueTimes.begin();
    if (!m_scheduleTimer.isActive() || earliest == due)
        m_scheduleTimer.start(static_cast<int>(qMax<qint64>(0, earliest - m_clock.elapsed())));
}

bool JobManager::hasRunningJobs() const
{
    return !m_running.empty() || !m_queued.empty() || !m_finishing.empty();
}

QList<AbstractJob*> JobManager::jobs() const
{
    QList<AbstractJob*> list;
    list.reserve(static_cast<int>(m_jobs.size()));
    for (const auto& entry : m_jobs)
        list.append(entry.second);
    return list;
}

void JobManager::setScheduleDelay(int milliseconds)
{
    m_scheduleDelay = qMax(0, milliseconds);
}

void JobManager::onJobStateChanged(int jobId, AbstractJob::JobState jobState)
{
    emit jobStateChanged(jobId, jobState);
    const auto found = m_orderById.constFind(jobId);
    if (found == m_orderById.constEnd())
        return;
    const quint64 order = found.value();
    track(order, jobState);
    if (jobState == AbstractJob::Failed || jobState == AbstractJob::Stopped) {
        const QString tempPath = m_jobs.at(order)->temporaryOutputPath();
        if (!tempPath.isEmpty() && QFile::exists(tempPath))
            QFile::remove(tempPath);
    }
    schedule();
}

void JobManager::onScheduleTimeout()
{
    const qint64 now = m_clock.elapsed();
    bool due = false;
    while (!m_dueTimes.empty() && *m_dueTimes.begin() <= now) {
        m_dueTimes.erase(m_dueTimes.begin());
        due = true;
    }
    if (due)
        schedulingPass();
    if (!m_dueTimes.empty() && !m_scheduleTimer.isActive())
        m_scheduleTimer.start(static_cast<int>(qMax<qint64>(0, *m_dueTimes.begin() - m_clock.elapsed())));
}

void JobManager::schedulingPass()
{
    // Starting a job moves it from the queued to the running set through its state signal; the
    // lower bound keeps the walk going forward even if a job's start changes nothing.
    quint64 from = 0;
    while (m_running.size() < static_cast<size_t>(MaxRunningJobs)) {
        const auto next = m_queued.lower_bound(from);
        if (next == m_queued.end())
            break;
        const quint64 order = *next;
        from = order + 1;
        m_jobs.at(order)->start();
    }
}

void JobManager::track(quint64 order, AbstractJob::JobState jobState)
{
    forget(order);
    if (jobState == AbstractJob::Running)
        m_running.insert(order);
    else if (jobState == AbstractJob::Queued)
        m_queued.insert(order);
}

void JobManager::forget(quint64 order)
{
    m_running.erase(order);
    m_queued.erase(order);
    m_finishing.erase(order);
}
