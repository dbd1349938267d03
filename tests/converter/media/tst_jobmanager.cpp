/*
 * Exercises the process-wide JobManager with FfmpegJob objects whose executable is a scripted
 * fake, so scheduling, cancelling, removal, failure and shutdown run against real child processes.
 * init() scripts the fake, shortens the schedule delay and attaches a spy and a listener to
 * jobStateChanged; a case then adds jobs, queues them, calls schedule() and polls while the event
 * loop turns. The spy keeps the order of starts, and the listener notes how many other jobs held a
 * place at each start. All cases share one manager and one temporary directory, so cleanup() must
 * empty the manager before the next case begins.
 */
#include "converter/media/ConvertPostJobFailedAction.h"
#include "converter/media/FfmpegJob.h"
#include "converter/media/JobManager.h"
#include "tests/converter/media/CountingAction.h"
#include "tests/fakes/FakeTool.h"
#include "tests/fakes/TestEnvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <memory>

#include <signal.h>

namespace {

// Child processes start and end slowly on a loaded machine; no wait below is a time limit.
constexpr int ProcessWaitMs = 30000;

// Signal 0 delivers nothing; kill() only reports whether the process exists and may be signalled.
// An ended child that has not been reaped yet still counts as alive. The check for a positive pid
// matters because kill() reads 0 as the caller's whole process group, so a job without a process
// would look alive.
bool processAlive(qint64 pid)
{
    return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == 0;
}

// A success action whose background part waits until the test lets it go, and that notes on which
// thread each part ran.
class GatedAction final : public PostJobAction
{
public:
    // Both pointers are borrowed and must outlive the action, including a background part that is
    // still blocked.
    GatedAction(QSemaphore* gate, QList<QThread*>* threads)
        : m_gate(gate)
        , m_threads(threads)
    {
    }

    // Asks for the three-part route the cases below expect: prepare(), then runInBackground(),
    // then run().
    bool hasBackgroundWork() const override { return true; }
    bool prepare() override
    {
        *m_threads << QThread::currentThread();
        return true;
    }
    void runInBackground() override
    {
        // Blocks the worker thread until the case releases the gate; meanwhile the job reports
        // isFinishing().
        m_gate->acquire();
        // Kept in a member instead of being appended here, so the shared list is touched only by
        // prepare() and run(), which the cases expect on the main thread. The list therefore needs
        // no lock.
        m_background = QThread::currentThread();
    }
    bool run() override
    {
        *m_threads << m_background << QThread::currentThread();
        return true;
    }

private:
    QSemaphore* m_gate;
    QList<QThread*>* m_threads;
    QThread* m_background = nullptr;
};

} // namespace

class TestJobManager final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startsThreeInOrder();
    void newJobNeverStarts();
    void directStartTakesAPlace();
    void removeQueuedJob();
    void removeRunningJobSkipsSuccessAction();
    void cancelKeepsJobStopped();
    void failedJobOutputDeleted();
    void launchFailureFreesItsPlace();
    void stopAllEndsEveryChild();
    void unknownIdsAreIgnored();
    void schedulingWaitsOneDelay();
    void backgroundActionFreesThePlace();
    void finishingJobHoldsTheClose();

private:
    // A job for the fake ffmpeg that writes its temporary output when it starts.
    FfmpegJob* makeJob(const QString& tempPath = QString());
    QList<int> startedIds() const;

    QTemporaryDir m_dir;
    // For each job that went to Running: how many other jobs held a running place at that moment.
    QHash<int, int> m_othersRunningAtStart;
    // An empty placeholder until initTestCase() assigns the fake that lives below m_dir.
    FakeTool m_ffmpeg { QString(), QString() };
    // Made anew for each case by init() and deleted by cleanup(); startedIds() reads it, so
    // clearing it also restarts that list.
    QSignalSpy* m_states = nullptr;
    // Numbers the temporary files, because the directory is shared and a name must not meet a
    // leftover of an earlier case.
    int m_files = 0;
};

void TestJobManager::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_ffmpeg = FakeTool(m_dir.filePath(QStringLiteral("tools")), QStringLiteral("ffmpeg"));
    QVERIFY(m_ffmpeg.install());
}

void TestJobManager::init()
{
    // Drops the call log of the previous case. Waits such as calls().size() reaching 1 would
    // otherwise be met by old entries before the new child has started.
    QFile::remove(m_ffmpeg.path() + QStringLiteral(".calls.jsonl"));
    // By default a child succeeds after about 600 ms. Cases that need another result or length
    // script the fake again before their jobs start.
    m_ffmpeg.script(0, QString(), QString(), 600);
    JobManager::instance()->setScheduleDelay(20);
    m_states = new QSignalSpy(JobManager::instance(), &JobManager::jobStateChanged);
    m_othersRunningAtStart.clear();
    // For a signal emitted on this thread the lambda runs inside the emission, so it sees the
    // other jobs exactly as they are at the moment of the start. Counting later from the test body
    // would miss that moment.
    connect(JobManager::instance(), &JobManager::jobStateChanged, this,
        [this](int jobId, AbstractJob::JobState state) {
            if (state != AbstractJob::Running)
                return;
            int others = 0;
            for (AbstractJob* job : JobManager::instance()->jobs()) {
                // The starting job already reads Running and must not count itself. A finishing
                // job also reads Running but has given up its place, so it is left out too. The
                // third of three jobs started together records 2.
                if (job->jobId() != jobId && job->state() == AbstractJob::Running && !job->isFinishing())
                    ++others;
            }
            m_othersRunningAtStart.insert(jobId, others);
        });
}

void TestJobManager::cleanup()
{
    // Ends what the case left behind, even after a failed check, while the spy and the listener
    // are still in place.
    JobManager::instance()->stopAll();
    // The manager outlives the case, so without this each init() would stack one more listener on
    // it.
    JobManager::instance()->disconnect(this);
    delete m_states;
    m_states = nullptr;
    JobManager::instance()->setScheduleDelay(JobManager::DefaultScheduleDelayMs);
}

// Returns a job that is not yet owned; the cases pass it on to addJob(). A given path becomes the
// object name, which is how the job's temporary output is known for deletion. The file is written
// right here, so it exists even for a job that never starts.
FfmpegJob* TestJobManager::makeJob(const QString& tempPath)
{
    auto* job = new FfmpegJob;
    job->setExecutable(m_ffmpeg.path());
    if (!tempPath.isEmpty()) {
        job->setObjectName(tempPath);
        QFile file(tempPath);
        // QVERIFY returns from a void function and cannot be used here, so a failure aborts the
        // whole run.
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(tempPath));
        file.write("partial");
    }
    return job;
}

// Reads the recorded signals rather than the present states, so a job that has long completed
// still counts. The ids come in the order of the starts: argument 0 is the id, argument 1 the
// state.
QList<int> TestJobManager::startedIds() const
{
    QList<int> ids;
    for (const QList<QVariant>& args : *m_states) {
        if (args.at(1).toInt() == AbstractJob::Running)
            ids << args.at(0).toInt();
    }
    return ids;
}

void TestJobManager::startsThreeInOrder()
{
    JobManager* manager = JobManager::instance();
    QList<int> ids;
    for (int i = 0; i < 5; ++i) {
        AbstractJob* job = manager->addJob(makeJob());
        job->setQueued();
        ids << job->jobId();
    }
    manager->schedule();
    // No event loop has run since schedule() and the delay has not passed, so the queued jobs
    // alone must make this true.
    QVERIFY(manager->hasRunningJobs());
    // The list has to be caught while it holds exactly three ids. The 600 ms run of the children
    // leaves time for that before a place is freed and the fourth id is added.
    QTRY_COMPARE_WITH_TIMEOUT(startedIds(), ids.mid(0, 3), ProcessWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(startedIds(), ids, ProcessWaitMs);
    for (int id : qAsConst(ids))
        QTRY_COMPARE_WITH_TIMEOUT(manager->findJob(id)->state(), AbstractJob::Completed, ProcessWaitMs);
    QVERIFY(!manager->hasRunningJobs());
    QCOMPARE(manager->jobs().size(), 5);
    // Never more than three at once: each job started while at most two others ran.
    QCOMPARE(m_othersRunningAtStart.size(), 5);
    // value() gives 0 for an unknown id, which would pass as well; the size check above is what
    // proves that every start was noted.
    for (int id : qAsConst(ids))
        QVERIFY2(m_othersRunningAtStart.value(id) < JobManager::MaxRunningJobs, qPrintable(QString::number(id)));
}

void TestJobManager::newJobNeverStarts()
{
    JobManager* manager = JobManager::instance();
    AbstractJob* job = manager->addJob(makeJob());
    manager->schedule();
    // Several times the 20 ms delay, so the pass asked for above has had its chance to start the
    // job.
    QTest::qWait(150);
    QCOMPARE(job->state(), AbstractJob::New);
    QVERIFY(!manager->hasRunningJobs());
    QVERIFY(m_ffmpeg.calls().isEmpty() || startedIds().isEmpty());
}

void TestJobManager::directStartTakesAPlace()
{
    // Every child runs until it is cancelled, so the places change only when the case says so.
    m_ffmpeg.script(0, QString(), QString(), 120000);
    JobManager* manager = JobManager::instance();
    QList<AbstractJob*> running;
    for (int i = 0; i < 3; ++i) {
        running << manager->addJob(makeJob());
        running.last()->setQueued();
    }
    manager->schedule();
    QTRY_COMPARE_WITH_TIMEOUT(startedIds().size(), 3, ProcessWaitMs);

    AbstractJob* direct = manager->addJob(makeJob());
    // A direct start() does not ask the manager for a place, so this job runs as a fourth beside
    // the three.
    direct->start();
    AbstractJob* queued = manager->addJob(makeJob());
    queued->setQueued();
    manager->schedule();
    QCOMPARE(direct->state(), AbstractJob::Running);
    QCOMPARE(m_othersRunningAtStart.value(direct->jobId()), 3);
    // Four run now; the queued job waits until fewer than three do.
    QTest::qWait(200);
    QCOMPARE(queued->state(), AbstractJob::Queued);
    // Four minus one leaves three, which is still the limit, so the queued job must go on waiting.
    // The second cancel leaves two, and the queued job then starts with exactly two others
    // running.
    manager->cancelJob(running.at(0)->jobId());
    QTest::qWait(200);
    QCOMPARE(queued->state(), AbstractJob::Queued);
    // The case asks for no further pass after this; cancelJob() itself has to bring one about.
    manager->cancelJob(running.at(1)->jobId());
    QTRY_COMPARE_WITH_TIMEOUT(queued->state(), AbstractJob::Running, ProcessWaitMs);
    QCOMPARE(m_othersRunningAtStart.value(queued->jobId()), 2);
}

void TestJobManager::removeQueuedJob()
{
    // Long enough to keep all three places taken while the other jobs are added and one of them is
    // removed.
    m_ffmpeg.script(0, QString(), QString(), 1500);
    JobManager* manager = JobManager::instance();
    QList<int> ids;
    for (int i = 0; i < 3; ++i) {
        AbstractJob* job = manager->addJob(makeJob());
        job->setQueued();
        ids << job->jobId();
    }
    manager->schedule();
    QTRY_COMPARE_WITH_TIMEOUT(startedIds().size(), 3, ProcessWaitMs);

    const QString temp = m_dir.filePath(QStringLiteral(".pending_queued%1.mp4").arg(++m_files));
    QList<AbstractJob*> waiting;
    for (int i = 0; i < 3; ++i) {
        waiting << manager->addJob(makeJob(i == 1 ? temp : QString()));
        waiting.last()->setQueued();
    }
    const int removedId = waiting.at(1)->jobId();
    // Becomes null when the job is deleted, so the deletion can be watched without touching a
    // dangling pointer.
    QPointer<AbstractJob> removed = waiting.at(1);
    // From here the spy holds only what the removal causes, and startedIds() later lists just the
    // two jobs that remain.
    m_states->clear();
    manager->removeJob(removedId);

    // No event loop runs between the removal and this check, so the Stopped signal has to come
    // from inside removeJob().
    QCOMPARE(m_states->count(), 1);
    QCOMPARE(m_states->first().at(0).toInt(), removedId);
    QCOMPARE(m_states->first().at(1).toInt(), int(AbstractJob::Stopped));
    QVERIFY(!QFile::exists(temp));
    QCOMPARE(manager->findJob(removedId), nullptr);
    // The manager forgets the id at once, but the object may live on until the event loop runs,
    // hence the polling.
    QTRY_VERIFY(removed.isNull());

    QTRY_COMPARE_WITH_TIMEOUT(
        startedIds(), (QList<int> { waiting.at(0)->jobId(), waiting.at(2)->jobId() }), ProcessWaitMs);
}

void TestJobManager::removeRunningJobSkipsSuccessAction()
{
    // The child ends successfully on its own right after the removal.
    m_ffmpeg.script(0, QString(), QString(), 300);
    JobManager* manager = JobManager::instance();
    int successRuns = 0;
    int failureRuns = 0;
    const QString temp = m_dir.filePath(QStringLiteral(".pending_running%1.mp4").arg(++m_files));
    AbstractJob* job = manager->addJob(makeJob(temp));
    job->setPostJobAction(new CountingAction(&successRuns));
    job->setPostJobFailedAction(new CountingAction(&failureRuns));
    job->setQueued();
    manager->schedule();
    QTRY_COMPARE_WITH_TIMEOUT(job->state(), AbstractJob::Running, ProcessWaitMs);
    // The Running state alone does not show that the child got going; its entry in the call log
    // does.
    QTRY_COMPARE_WITH_TIMEOUT(m_ffmpeg.calls().size(), 1, ProcessWaitMs);
    QPointer<AbstractJob> watched = job;
    manager->removeJob(job->jobId());
    QTRY_VERIFY_WITH_TIMEOUT(watched.isNull(), ProcessWaitMs);
    // Read after the job object is gone, so no late end of the process can still run the action.
    QCOMPARE(successRuns, 0);
    QVERIFY(!QFile::exists(temp));
}

void TestJobManager::cancelKeepsJobStopped()
{
    m_ffmpeg.script(0, QString(), QString(), 5000);
    JobManager* manager = JobManager::instance();
    AbstractJob* job = manager->addJob(makeJob());
    job->setQueued();
    manager->schedule();
    QTRY_COMPARE_WITH_TIMEOUT(job->state(), AbstractJob::Running, ProcessWaitMs);
    manager->cancelJob(job->jobId());
    QCOMPARE(job->state(), AbstractJob::Stopped);
    // A further pass must leave the stopped job alone: it stays known to the manager, unlike a
    // removed one, and the list of starts keeps its single entry.
    manager->schedule();
    QTest::qWait(200);
    QCOMPARE(manager->findJob(job->jobId()), job);
    QCOMPARE(job->state(), AbstractJob::Stopped);
    QCOMPARE(startedIds().size(), 1);
    QVERIFY(!manager->hasRunningJobs());
}

void TestJobManager::failedJobOutputDeleted()
{
    // The child exits with code 1 and an error text, which is what turns the jobs to Failed.
    m_ffmpeg.script(1, QString(), QStringLiteral("Conversion failed!\n"));
    JobManager* manager = JobManager::instance();
    const QString temp = m_dir.filePath(QStringLiteral(".pending_failed%1.mp4").arg(++m_files));
    const QString kept = m_dir.filePath(QStringLiteral("merged%1.mp4").arg(m_files));
    AbstractJob* pending = manager->addJob(makeJob(temp));
    // A job writing straight into the output folder keeps its default name: nothing is deleted.
    AbstractJob* direct = manager->addJob(makeJob());
    {
        QFile file(kept);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    pending->setQueued();
    direct->setQueued();
    manager->schedule();
    QTRY_COMPARE_WITH_TIMEOUT(pending->state(), AbstractJob::Failed, ProcessWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(direct->state(), AbstractJob::Failed, ProcessWaitMs);
    QVERIFY(!QFile::exists(temp));
    QVERIFY(QFile::exists(kept));
}

void TestJobManager::launchFailureFreesItsPlace()
{
    // The others run until the case ends: only the broken job's place can start the fourth.
    m_ffmpeg.script(0, QString(), QString(), 120000);
    JobManager* manager = JobManager::instance();
    QList<AbstractJob*> jobs;
    for (int i = 0; i < 4; ++i) {
        FfmpegJob* job = makeJob();
        // The broken job is the first in the queue, so it is among the three that get a place
        // straight away.
        if (i == 0)
            job->setExecutable(m_dir.filePath(QStringLiteral("no/such/ffmpeg")));
        jobs << manager->addJob(job);
        jobs.last()->setQueued();
    }
    manager->schedule();
    QTRY_COMPARE_WITH_TIMEOUT(jobs.first()->state(), AbstractJob::Failed, ProcessWaitMs);
    // The fourth job takes the place the broken one left while the other two still run.
    QTRY_COMPARE_WITH_TIMEOUT(jobs.last()->state(), AbstractJob::Running, ProcessWaitMs);
    QCOMPARE(jobs.at(1)->state(), AbstractJob::Running);
    QCOMPARE(jobs.at(2)->state(), AbstractJob::Running);
}

void TestJobManager::stopAllEndsEveryChild()
{
    m_ffmpeg.script(0, QString(), QString(), 10000);
    JobManager* manager = JobManager::instance();
    QList<QPointer<AbstractJob>> jobs;
    QStringList temps;
    for (int i = 0; i < 2; ++i) {
        temps << m_dir.filePath(QStringLiteral(".pending_all%1.mp4").arg(++m_files));
        jobs << manager->addJob(makeJob(temps.last()));
        jobs.last()->setQueued();
    }
    manager->schedule();
    QTRY_COMPARE_WITH_TIMEOUT(startedIds().size(), 2, ProcessWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_ffmpeg.calls().size(), 2, ProcessWaitMs);
    // Read before stopAll(), because the job objects are gone afterwards and could no longer be
    // asked.
    const qint64 first = jobs.at(0)->processId();
    const qint64 second = jobs.at(1)->processId();
    QVERIFY(processAlive(first) && processAlive(second));

    manager->stopAll();
    QVERIFY(manager->jobs().isEmpty());
    // Checked without polling: stopAll() must have destroyed the jobs by the time it returns,
    // whereas removeJob() may leave the deletion for later.
    QVERIFY(jobs.at(0).isNull() && jobs.at(1).isNull());
    QVERIFY(!manager->hasRunningJobs());
    QTRY_VERIFY_WITH_TIMEOUT(!processAlive(first) && !processAlive(second), ProcessWaitMs);
    for (const QString& temp : qAsConst(temps))
        QVERIFY2(!QFile::exists(temp), qPrintable(temp));
}

void TestJobManager::unknownIdsAreIgnored()
{
    JobManager* manager = JobManager::instance();
    AbstractJob* job = manager->addJob(makeJob());
    manager->removeJob(job->jobId() + 1000);
    // The job stays New throughout, so a change of its state could only come from these calls with
    // a foreign id.
    manager->cancelJob(job->jobId() + 1000);
    QCOMPARE(manager->findJob(job->jobId() + 1000), nullptr);
    QCOMPARE(manager->findJob(job->jobId()), job);
    QCOMPARE(job->state(), AbstractJob::New);
}

void TestJobManager::schedulingWaitsOneDelay()
{
    JobManager* manager = JobManager::instance();
    // init() set 20 ms; the default has to be back before schedule() is called for its length to
    // be measured.
    manager->setScheduleDelay(JobManager::DefaultScheduleDelayMs);
    // Passes asked for by earlier changes would start any queued job; let them run first.
    QTest::qWait(100);
    AbstractJob* job = manager->addJob(makeJob());
    job->setQueued();
    QElapsedTimer clock;
    clock.start();
    manager->schedule();
    QTRY_COMPARE_WITH_TIMEOUT(job->state(), AbstractJob::Running, ProcessWaitMs);
    // Only a lower bound is checked, since a loaded machine may start the job much later. Polling
    // notices the start after it happened, so the measured time can err only upwards.
    QVERIFY2(clock.elapsed() >= 900, qPrintable(QString::number(clock.elapsed())));
}

void TestJobManager::backgroundActionFreesThePlace()
{
    // The first job's process ends while its action still works in the background: it reads
    // Running meanwhile, but the fourth job takes its place.
    m_ffmpeg.script(0, QString(), QString(), 100);
    JobManager* manager = JobManager::instance();
    // Outlive the case: a failed check must not leave the action waiting on a destroyed gate.
    static QSemaphore gate;
    static QList<QThread*> threads;
    // QVERIFY and QCOMPARE return from the case when they fail. The guard then opens the gate, so
    // the background part does not block the stopAll() in cleanup().
    auto letGo = qScopeGuard([] { gate.release(); });
    QList<AbstractJob*> jobs;
    for (int i = 0; i < 4; ++i) {
        AbstractJob* job = manager->addJob(makeJob());
        if (i == 0)
            job->setPostJobAction(new GatedAction(&gate, &threads));
        job->setQueued();
        jobs << job;
    }
    manager->schedule();
    QTRY_VERIFY_WITH_TIMEOUT(jobs.first()->isFinishing(), ProcessWaitMs);
    // With three places and four jobs, the last one can complete here only because places are
    // freed; the first job is still held at the gate meanwhile.
    QTRY_COMPARE_WITH_TIMEOUT(jobs.last()->state(), AbstractJob::Completed, ProcessWaitMs);
    QCOMPARE(jobs.first()->state(), AbstractJob::Running);

    // Disarmed before the release by hand, so the gate is opened exactly once. A second release
    // would leave a spare permit in the static semaphore.
    letGo.dismiss();
    gate.release();
    QTRY_COMPARE_WITH_TIMEOUT(jobs.first()->state(), AbstractJob::Completed, ProcessWaitMs);
    QVERIFY(!jobs.first()->isFinishing());
    QCOMPARE(threads.size(), 3);
    QCOMPARE(threads.at(0), thread());
    // A null entry would mean that run() was reached without runInBackground() having noted its
    // thread.
    QVERIFY(threads.at(1) && threads.at(1) != thread());
    QCOMPARE(threads.at(2), thread());
    // The others may still be ending on a slow machine.
    for (AbstractJob* job : qAsConst(jobs))
        QTRY_COMPARE_WITH_TIMEOUT(job->state(), AbstractJob::Completed, ProcessWaitMs);
    QVERIFY(!manager->hasRunningJobs());
    for (AbstractJob* job : qAsConst(jobs))
        QVERIFY(m_othersRunningAtStart.value(job->jobId()) < JobManager::MaxRunningJobs);
}

void TestJobManager::finishingJobHoldsTheClose()
{
    // A job whose output is still being checked counts as running for the close, and the close
    // lets its check end and files its result before the jobs go.
    m_ffmpeg.script(0, QString(), QString(), 100);
    JobManager* manager = JobManager::instance();
    static QSemaphore gate;
    static QList<QThread*> threads;
    // The list is static, so entries of an earlier run of this case would upset the count of three
    // below.
    threads.clear();
    auto letGo = qScopeGuard([] { gate.release(); });
    AbstractJob* job = manager->addJob(makeJob());
    job->setPostJobAction(new GatedAction(&gate, &threads));
    job->setQueued();
    manager->schedule();
    QTRY_VERIFY_WITH_TIMEOUT(job->isFinishing(), ProcessWaitMs);
    QVERIFY(manager->hasRunningJobs());

    letGo.dismiss();
    // stopAll() keeps the main thread busy waiting for the action, so the gate must be opened from
    // another thread. The 200 ms make it likely that stopAll() is already waiting by then.
    std::unique_ptr<QThread> opener(QThread::create([] {
        QThread::msleep(200);
        gate.release();
    }));
    opener->start();
    // Attached after the job went to Running, so the one signal counted below is its end state.
    QSignalSpy ended(manager, &JobManager::jobStateChanged);
    manager->stopAll();
    // Destroying a QThread that still runs aborts the program, so the opener must have ended
    // before its pointer goes out of scope.
    opener->wait();
    QCOMPARE(threads.size(), 3);
    // run() must have been called on the main thread from within stopAll(), as the case runs no
    // event loop of its own between the two.
    QCOMPARE(threads.at(2), thread());
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.first().at(1).value<AbstractJob::JobState>(), AbstractJob::Completed);
    QVERIFY(!manager->hasRunningJobs());
}

HARLUNE_TEST_GUILESS_MAIN(TestJobManager)
#include "tst_jobmanager.moc"
