/*
 * Checks how Stdthread drives a task: on a thread of its own, once for each start, and not at all
 * when a stop was asked for beforehand. RecordingTask notes the runs and the threads that called
 * run() and exitRun(), and the slots compare these notes. The task has to outlive its Stdthread,
 * whose destruction calls exitRun() on it.
 */
#include "downloader/app/Stdthread.h"
#include "downloader/app/threadRunClass.h"

#include <QAtomicInt>
#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>

#include <thread>

namespace {

class RecordingTask final : public threadRunClass
{
public:
    void run() override
    {
        runs.fetchAndAddOrdered(1);
        runThread = QThread::currentThread();
        // acquire(0) returns at once; with blockRuns set the run stays here until a permit is
        // released. The count has gone up by then, so a test can see a run that has begun.
        release.acquire(blockRuns ? 1 : 0);
    }
    void exitRun() override { exitThread = QThread::currentThread(); }

    QAtomicInt runs;
    QThread* runThread = nullptr;
    QThread* exitThread = nullptr;
    QSemaphore release;
    bool blockRuns = false;
};

} // namespace

class TestWorker : public QObject
{
    Q_OBJECT

private slots:
    void runsTaskOncePerStart();
    void stopBeforeStartSkipsTheTask();
    void destructionWaitsForRunningWork();
    void destructionWithoutTask();
};

void TestWorker::runsTaskOncePerStart()
{
    RecordingTask task;
    {
        Stdthread thread;
        thread.setTask(&task);
        thread.start();
        QVERIFY(thread.wait(5000));
        thread.start();
        QVERIFY(thread.wait(5000));
        QCOMPARE(task.runs.loadAcquire(), 2);
        QVERIFY(task.runThread != QThread::currentThread());
        // Two finished runs leave this null: exitRun() comes with the destruction at the end of
        // the block, on the destroying thread.
        QCOMPARE(task.exitThread, nullptr);
    }
    QCOMPARE(task.exitThread, QThread::currentThread());
}

void TestWorker::stopBeforeStartSkipsTheTask()
{
    RecordingTask task;
    Stdthread thread;
    thread.setTask(&task);
    thread.requestStop();
    QVERIFY(thread.isStopRequested());
    thread.start();
    QVERIFY(thread.wait(5000));
    QCOMPARE(task.runs.loadAcquire(), 0);
}

void TestWorker::destructionWaitsForRunningWork()
{
    RecordingTask task;
    task.blockRuns = true;
    auto* thread = new Stdthread;
    thread->setTask(&task);
    thread->start();
    QTRY_COMPARE(task.runs.loadAcquire(), 1);
    QElapsedTimer clock;
    clock.start();
    // The permit comes from another thread, since this one goes straight on into the delete.
    std::thread releaser([&task] {
        QThread::msleep(200);
        task.release.release();
    });
    delete thread;
    releaser.join();
    QVERIFY(clock.elapsed() >= 150);
    QCOMPARE(task.exitThread, QThread::currentThread());
}

void TestWorker::destructionWithoutTask()
{
    auto* thread = new Stdthread;
    thread->start();
    QVERIFY(thread->wait(5000));
    delete thread;
}

QTEST_GUILESS_MAIN(TestWorker)

#include "tst_worker.moc"
