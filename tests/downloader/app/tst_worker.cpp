#include "FakeHttpServer.h"
#include "QReplyTimeout.h"
#include "Stdthread.h"
#include "threadRunClass.h"

#include <QAtomicInt>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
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
    void replyTimeout_data();
    void replyTimeout();
    void nullReplyNeverFires();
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

void TestWorker::replyTimeout_data()
{
    QTest::addColumn<int>("serverDelayMs");
    QTest::addColumn<bool>("timesOut");
    QTest::newRow("answers in time") << 0 << false;
    QTest::newRow("too slow") << 3000 << true;
}

void TestWorker::replyTimeout()
{
    QFETCH(int, serverDelayMs);
    QFETCH(bool, timesOut);
    FakeHttpServer server;
    QVERIFY(server.listen());
    FakeHttpServer::Response response;
    response.body = "ok";
    response.delayMs = serverDelayMs;
    server.route("GET", "/x", response);

    QNetworkAccessManager manager;
    QPointer<QNetworkReply> reply = manager.get(QNetworkRequest(QUrl(server.baseUrl().toString() + "/x")));
    auto* guard = new QReplyTimeout(reply, 500);
    QSignalSpy timeoutSpy(guard, &QReplyTimeout::timeout);
    QList<QString> order;
    connect(reply, &QNetworkReply::finished, this, [&] { order.append(QStringLiteral("finished")); });
    connect(guard, &QReplyTimeout::timeout, this, [&] { order.append(QStringLiteral("timeout")); });

    if (timesOut) {
        QVERIFY(timeoutSpy.wait(3000));
        QCOMPARE(order, (QList<QString>{"finished", "timeout"}));
        QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
        QTRY_VERIFY(reply.isNull());
    } else {
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(reply->readAll(), QByteArray("ok"));
        QTest::qWait(700);
        QCOMPARE(timeoutSpy.count(), 0);
        QVERIFY(!reply.isNull());
        delete reply;
    }
}

void TestWorker::nullReplyNeverFires()
{
    QReplyTimeout guard(nullptr, 10);
    QSignalSpy spy(&guard, &QReplyTimeout::timeout);
    QVERIFY(!spy.wait(100));
}

QTEST_GUILESS_MAIN(TestWorker)

#include "tst_worker.moc"
