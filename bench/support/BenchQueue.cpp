/*
 * Feeds argument lists to the job queue and times them until the last job ends. The jobs are
 * queued one after another, then spinUntil runs the event loop while they progress. The queue is
 * emptied and left to settle, so that the next batch starts from rest.
 */
#include "bench/support/BenchSupport.h"

// Apart from the rest of the support code, so that benchmarks that never run a job do not link
// the converter's job classes.
#include "converter/media/FfmpegJob.h"
#include "converter/media/JobManager.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace BenchSupport {

double queueBatch(const QList<QStringList>& ffmpegArgs, int durationMs, int scheduleDelay)
{
    JobManager* manager = JobManager::instance();
    manager->setScheduleDelay(scheduleDelay);
    QElapsedTimer clock;
    clock.start();
    QList<AbstractJob*> jobs;
    for (const QStringList& args : ffmpegArgs) {
        auto* job = new FfmpegJob;
        manager->addJob(job);
        job->setDuration(durationMs);
        job->setArguments(args);
        job->setQueued();
        manager->schedule();
        jobs << job;
    }
    spinUntil([&jobs] {
        // Relies on the ended states being ordered from Completed upwards, so a failed job ends
        // the wait too.
        return std::all_of(jobs.cbegin(), jobs.cend(),
            [](AbstractJob* job) { return job->state() >= AbstractJob::Completed; });
    });
    const double elapsed = clock.nsecsElapsed() / 1e6;
    for (AbstractJob* job : qAsConst(jobs)) {
        if (job->state() != AbstractJob::Completed)
            std::fprintf(stderr, "job %d failed:\n%s\n", job->jobId(), qPrintable(job->log()));
    }
    manager->stopAll();
    settleQueue();
    return elapsed;
}

void settleQueue()
{
    const int wait = JobManager::instance()->scheduleDelay() + 50;
    // The condition never holds, so the loop runs for the full wait: a delay of 1000 gives 1050
    // ms.
    spinUntil([] { return false; }, wait);
}

} // namespace BenchSupport
