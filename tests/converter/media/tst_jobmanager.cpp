#include "ConvertPostJobFailedAction.h"
#include "CountingAction.h"
#include "FakeTool.h"
#include "FfmpegJob.h"
#include "JobManager.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>

namespace {

bool processAlive(qint64 pid)
{
    return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == 0;
}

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

private:
    // A job for the fake ffmpeg that writes its temporary output when it starts.
    FfmpegJob* makeJob(const QString& tempPath = QString());
    QList<int> startedIds() const;

    QTemporaryDir m_dir;
    FakeTool m_ffmpeg { QString(), QString() };
    QSignalSpy* m_states = nullptr;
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
    QFile::remove(m_ffmpeg.path() + QStringLiteral(".calls.jsonl"));
    m_ffmpeg.script(0, QString(), QString(), 600);
    JobManager::instance()->setScheduleDelay(20);
    m_states = new QSignalSpy(JobManager::instance(), &JobManager::jobStateChanged);
}

void TestJobManager::cleanup()
{
    JobManager::instance()->stopAll();
    delete m_states;
    m_states = nullptr;
    JobManager::instance()->setScheduleDelay(JobManager::DefaultScheduleDelayMs);
}

FfmpegJob* TestJobManager::makeJob(const QString& tempPath)
{
    auto* job = new FfmpegJob;
    job->setExecutable(m_ffmpeg.path());
    if (!tempPath.isEmpty()) {
        job->setObjectName(tempPath);
        QFile file(tempPath);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(tempPath));
        file.write("partial");
    }
    return job;
}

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
    QVERIFY(manager->hasRunningJobs());
    QTRY_COMPARE(startedIds(), ids.mid(0, 3));
    QTest::qWait(150);
    QCOMPARE(startedIds().size(), 3);
    QTRY_COMPARE_WITH_TIMEOUT(startedIds(), ids, 5000);
    for (int id : qAsConst(ids))
        QTRY_COMPARE_WITH_TIMEOUT(manager->findJob(id)->state(), AbstractJob::Completed, 5000);
    QVERIFY(!manager->hasRunningJobs());
    QCOMPARE(manager->jobs().size(), 5);
}

void TestJobManager::newJobNeverStarts()
{
    JobManager* manager = JobManager::instance();
    AbstractJob* job = manager->addJob(makeJob());
    manager->schedule();
    QTest::qWait(150);
    QCOMPARE(job->state(), AbstractJob::New);
    QVERIFY(!manager->hasRunningJobs());
    QVERIFY(m_ffmpeg.calls().isEmpty() || startedIds().isEmpty());
}

void TestJobManager::directStartTakesAPlace()
{
    m_ffmpeg.script(0, QString(), QString(), 1500);
    JobManager* manager = JobManager::instance();
    QList<AbstractJob*> running;
    for (int i = 0; i < 3; ++i) {
        running << manager->addJob(makeJob());
        running.last()->setQueued();
    }
    manager->schedule();
    QTRY_COMPARE(startedIds().size(), 3);

    AbstractJob* direct = manager->addJob(makeJob());
    direct->start();
    AbstractJob* queued = manager->addJob(makeJob());
    queued->setQueued();
    manager->schedule();
    QCOMPARE(direct->state(), AbstractJob::Running);
    // Four run now; the queued job waits until fewer than three do.
    QTRY_COMPARE_WITH_TIMEOUT(running.first()->state(), AbstractJob::Completed, 5000);
    QTest::qWait(100);
    if (direct->state() == AbstractJob::Running)
        QCOMPARE(queued->state(), AbstractJob::Queued);
    QTRY_COMPARE_WITH_TIMEOUT(queued->state(), AbstractJob::Completed, 8000);
}

void TestJobManager::removeQueuedJob()
{
    m_ffmpeg.script(0, QString(), QString(), 1500);
    JobManager* manager = JobManager::instance();
    QList<int> ids;
    for (int i = 0; i < 3; ++i) {
        AbstractJob* job = manager->addJob(makeJob());
        job->setQueued();
        ids << job->jobId();
    }
    manager->schedule();
    QTRY_COMPARE(startedIds().size(), 3);

    const QString temp = m_dir.filePath(QStringLiteral(".pending_queued%1.mp4").arg(++m_files));
    QList<AbstractJob*> waiting;
    for (int i = 0; i < 3; ++i) {
        waiting << manager->addJob(makeJob(i == 1 ? temp : QString()));
        waiting.last()->setQueued();
    }
    const int removedId = waiting.at(1)->jobId();
    QPointer<AbstractJob> removed = waiting.at(1);
    m_states->clear();
    manager->removeJob(removedId);

    QCOMPARE(m_states->count(), 1);
    QCOMPARE(m_states->first().at(0).toInt(), removedId);
    QCOMPARE(m_states->first().at(1).toInt(), int(AbstractJob::Stopped));
    QVERIFY(!QFile::exists(temp));
    QCOMPARE(manager->findJob(removedId), nullptr);
    QTRY_VERIFY(removed.isNull());

    QTRY_COMPARE_WITH_TIMEOUT(
        startedIds(), (QList<int> { waiting.at(0)->jobId(), waiting.at(2)->jobId() }), 8000);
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
    QTRY_COMPARE(job->state(), AbstractJob::Running);
    QTRY_COMPARE(m_ffmpeg.calls().size(), 1);
    QPointer<AbstractJob> watched = job;
    manager->removeJob(job->jobId());
    QTRY_VERIFY(watched.isNull());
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
    QTRY_COMPARE(job->state(), AbstractJob::Running);
    manager->cancelJob(job->jobId());
    QCOMPARE(job->state(), AbstractJob::Stopped);
    manager->schedule();
    QTest::qWait(200);
    QCOMPARE(manager->findJob(job->jobId()), job);
    QCOMPARE(job->state(), AbstractJob::Stopped);
    QCOMPARE(startedIds().size(), 1);
    QVERIFY(!manager->hasRunningJobs());
}

void TestJobManager::failedJobOutputDeleted()
{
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
    QTRY_COMPARE(pending->state(), AbstractJob::Failed);
    QTRY_COMPARE(direct->state(), AbstractJob::Failed);
    QVERIFY(!QFile::exists(temp));
    QVERIFY(QFile::exists(kept));
}

void TestJobManager::launchFailureFreesItsPlace()
{
    m_ffmpeg.script(0, QString(), QString(), 4000);
    JobManager* manager = JobManager::instance();
    QList<AbstractJob*> jobs;
    for (int i = 0; i < 4; ++i) {
        FfmpegJob* job = makeJob();
        if (i == 0)
            job->setExecutable(m_dir.filePath(QStringLiteral("no/such/ffmpeg")));
        jobs << manager->addJob(job);
        jobs.last()->setQueued();
    }
    manager->schedule();
    QTRY_COMPARE(jobs.first()->state(), AbstractJob::Failed);
    // The fourth job takes the place the broken one left, long before any other job ends.
    QTRY_COMPARE_WITH_TIMEOUT(jobs.last()->state(), AbstractJob::Running, 2000);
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
    QTRY_COMPARE(startedIds().size(), 2);
    QTRY_COMPARE(m_ffmpeg.calls().size(), 2);
    const qint64 first = jobs.at(0)->processId();
    const qint64 second = jobs.at(1)->processId();
    QVERIFY(processAlive(first) && processAlive(second));

    manager->stopAll();
    QVERIFY(manager->jobs().isEmpty());
    QVERIFY(jobs.at(0).isNull() && jobs.at(1).isNull());
    QVERIFY(!manager->hasRunningJobs());
    QTRY_VERIFY(!processAlive(first) && !processAlive(second));
    for (const QString& temp : qAsConst(temps))
        QVERIFY2(!QFile::exists(temp), qPrintable(temp));
}

void TestJobManager::unknownIdsAreIgnored()
{
    JobManager* manager = JobManager::instance();
    AbstractJob* job = manager->addJob(makeJob());
    manager->removeJob(job->jobId() + 1000);
    manager->cancelJob(job->jobId() + 1000);
    QCOMPARE(manager->findJob(job->jobId() + 1000), nullptr);
    QCOMPARE(manager->findJob(job->jobId()), job);
    QCOMPARE(job->state(), AbstractJob::New);
}

void TestJobManager::schedulingWaitsOneDelay()
{
    JobManager* manager = JobManager::instance();
    manager->setScheduleDelay(JobManager::DefaultScheduleDelayMs);
    // Passes asked for by earlier changes would start any queued job; let them run first.
    QTest::qWait(100);
    AbstractJob* job = manager->addJob(makeJob());
    job->setQueued();
    QElapsedTimer clock;
    clock.start();
    manager->schedule();
    QTRY_COMPARE_WITH_TIMEOUT(job->state(), AbstractJob::Running, 3000);
    QVERIFY2(clock.elapsed() >= 900, qPrintable(QString::number(clock.elapsed())));
}

HARLUNE_TEST_GUILESS_MAIN(TestJobManager)
#include "tst_jobmanager.moc"
