// Job-queue benchmarks; see bench/README.md.
#include "bench/support/BenchSupport.h"
#include "converter/media/AbstractJob.h"
#include "converter/media/FfmpegInput.h"
#include "converter/media/FfmpegJob.h"
#include "converter/media/JobManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace BenchSupport;

namespace {

// A job without a child process: it completes on the next turn of the event loop, so only the
// queue's own work is measured.
class InstantJob final : public AbstractJob
{
public:
    InstantJob()
        : AbstractJob(QStringLiteral("instant"))
    {
    }
    void start() override
    {
        AbstractJob::start();
        // The zero timer makes the finish arrive from the event loop, never from inside start().
        // With the job as the timer's context, a job deleted before then gets no call. Exit code 0
        // and a normal exit are what a successful child process would report.
        QTimer::singleShot(0, this, [this] { onFinished(0, QProcess::NormalExit); });
    }
};

// Both the shell and the queue build their commands here, so these differ only in the output name.
// The -y option lets ffmpeg overwrite the files of the run before, which had the same names.
QStringList conversionArgs(const QString& input, const QString& output)
{
    return { QStringLiteral("-hide_banner"), QStringLiteral("-y"), QStringLiteral("-i"), ffmpegInput(input),
        QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
        QStringLiteral("veryfast"), QStringLiteral("-threads"), QStringLiteral("2"), QStringLiteral("-c:a"),
        QStringLiteral("aac"), output };
}

// The same commands run by a shell.
double shellQueueBatch(const QStringList& clips, const QString& outFolder)
{
    QList<QStringList> commands;
    for (int i = 0; i < clips.size(); ++i)
        commands << conversionArgs(clips.at(i), outFolder + QStringLiteral("/shell%1.mp4").arg(i));
    return shellBatch(commands);
}

// The clip length goes to queueBatch in milliseconds, so 8 seconds becomes 8000. The outputs are
// named queue0.mp4 and so on, apart from the shell's files in the same folder.
double queueClips(const QStringList& clips, const QString& outFolder, int seconds, int scheduleDelay)
{
    QList<QStringList> commands;
    for (int i = 0; i < clips.size(); ++i)
        commands << conversionArgs(clips.at(i), outFolder + QStringLiteral("/queue%1.mp4").arg(i));
    return queueBatch(commands, seconds * 1000, scheduleDelay);
}

// Without clips it returns early, and main still goes on to the overhead part.
void batchBenchmark(int runs)
{
    const int count = envInt("BENCH_CLIPS", 12);
    const int seconds = envInt("BENCH_CLIP_SECONDS", 8);
    QTemporaryDir dir;
    const QStringList clips = makeClips(dir.path(), count, seconds);
    if (clips.isEmpty()) {
        std::printf("batch: ffmpeg is not available, skipped\n");
        return;
    }
    std::printf(
        "Batch: %d clips of %d s (1280x720), libx264 veryfast + aac, three at a time, %d runs, the order\n"
        "of the three ways turning each run\n",
        count, seconds, runs);
    QList<double> shell;
    QList<double> queueDefault;
    QList<double> queueNoDelay;
    for (int run = 0; run < runs; ++run) {
        runInTurn(run,
            { [&] { shell << shellQueueBatch(clips, dir.path()); },
                [&] {
                    queueDefault << queueClips(
                        clips, dir.path(), seconds, JobManager::DefaultScheduleDelayMs);
                },
                [&] { queueNoDelay << queueClips(clips, dir.path(), seconds, 0); } });
        // Each way adds one figure per run to its own list, so last() gives the current run's.
        std::printf("  run %d: shell %.1f ms, JobManager %.1f ms, JobManager without delay %.1f ms\n",
            run + 1, shell.last(), queueDefault.last(), queueNoDelay.last());
    }
    const double base = median(shell);
    std::printf("  shell (xargs -P 3)          %9.1f ms\n", base);
    std::printf("  JobManager, 1000 ms delay   %9.1f ms   ratio %.3f\n", median(queueDefault),
        median(queueDefault) / base);
    std::printf("  JobManager, no delay        %9.1f ms   ratio %.3f\n", median(queueNoDelay),
        median(queueNoDelay) / base);
}

// Times adding, running and removing separately at three queue sizes, to show whether the cost per
// job rises with the number of jobs. The delay of 0 stays set on the shared manager afterwards.
void overheadBenchmark(int runs)
{
    JobManager* manager = JobManager::instance();
    manager->setScheduleDelay(0);
    std::printf("Queue overhead with jobs that finish at once (no child process), %d runs\n", runs);
    std::printf("  %6s %12s %12s %14s %14s\n", "jobs", "add (ms)", "run (ms)", "per job (us)", "remove (ms)");
    // Filled in the pass for 10 jobs and read in the one for 1000, so 10 must come first in the
    // list.
    double perJobAtTen = 0;
    for (int count : { 10, 100, 1000 }) {
        QList<double> addTimes;
        QList<double> runTimes;
        QList<double> removeTimes;
        for (int run = 0; run < runs; ++run) {
            // Counted from the queue's own signal, so that waiting costs nothing per job.
            int completed = 0;
            QEventLoop loop;
            // The lambda holds completed and loop by reference, and both end with this run while
            // the manager lives on, hence the disconnect once the jobs are removed.
            const QMetaObject::Connection counter = QObject::connect(manager, &JobManager::jobStateChanged,
                manager, [&completed, &loop, count](int, AbstractJob::JobState state) {
                    if (state == AbstractJob::Completed && ++completed == count)
                        loop.quit();
                });
            QList<AbstractJob*> jobs;
            QElapsedTimer clock;
            clock.start();
            for (int i = 0; i < count; ++i) {
                AbstractJob* job = manager->addJob(new InstantJob);
                job->setQueued();
                manager->schedule();
                jobs << job;
            }
            addTimes << clock.nsecsElapsed() / 1e6;
            clock.restart();
            // If the last job finished while jobs were still being added, quit was called with no
            // loop running, and exec would then wait forever.
            if (completed < count)
                loop.exec();
            runTimes << clock.nsecsElapsed() / 1e6;
            clock.restart();
            for (AbstractJob* job : qAsConst(jobs))
                manager->removeJob(job->jobId());
            removeTimes << clock.nsecsElapsed() / 1e6;
            QObject::disconnect(counter);
            // Carries out deletions put off with deleteLater now, after the last clock reading, so
            // they don't fall into the next run's times.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // The three medians are milliseconds for the whole batch, so 0.5 + 1.0 + 0.5 ms at 100
        // jobs is 2 * 1000 / 100 = 20 us per job.
        const double perJob = (median(addTimes) + median(runTimes) + median(removeTimes)) * 1000 / count;
        if (count == 10)
            perJobAtTen = perJob;
        std::printf("  %6d %12.2f %12.2f %14.1f %14.2f\n", count, median(addTimes), median(runTimes), perJob,
            median(removeTimes));
        if (count == 1000)
            std::printf(
                "  per-job cost at 1,000 / at 10: %.2f (about 1 when the queue's work grows linearly)\n",
                perJob / perJobAtTen);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // Figures are printed as they come, so a run stopped early keeps them.
    setvbuf(stdout, nullptr, _IOLBF, 0);
    QCoreApplication app(argc, argv);
    // The jobs log every tool line and finish at debug level; that is not what is measured here.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    const int runs = envInt("BENCH_RUNS", 3);
    // Each option turns off the other benchmark, so giving both runs neither.
    const QStringList args = app.arguments();
    if (!args.contains(QStringLiteral("--overhead-only")))
        batchBenchmark(runs);
    if (!args.contains(QStringLiteral("--batch-only")))
        overheadBenchmark(runs);
    return 0;
}
