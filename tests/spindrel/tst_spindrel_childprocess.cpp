// Children whose answer is taken before they end: they are still reaped, still ended by
// terminateAll(), and a child that answers nothing still reports how it failed.

#include "spindrel/ChildProcess.h"
#include "tests/fakes/FakeTool.h"
#include "tests/fakes/TestEnvironment.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <memory>
#include <sys/wait.h>

using spindrel::ChildProcess;
using spindrel::ChildResult;

namespace {

// Arrays and broken text are refused. The test of an object without its newline shows that the
// runner also wants a finished line before it takes an answer.
bool isJsonObject(const std::string& out)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(out)).isObject();
}

// No child of this process is left, running or as a zombie.
bool noChildLeft()
{
    // With WNOHANG the call gives 0 while a child runs and a process id for a zombie, which it
    // reaps by looking. Only -1 with ECHILD means that none is left.
    int status = 0;
    return ::waitpid(-1, &status, WNOHANG) < 0 && errno == ECHILD;
}

} // namespace

class TestChildProcess : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<FakeTool> m_tool;

    // The default linger of 30 seconds is far above the 1.5 seconds of the child that ends by
    // itself, so it plays no part there.
    ChildResult runTool(const std::function<void()>& afterExit = {}, int lingerMs = 30000)
    {
        return ChildProcess::runUntilAnswer(m_tool->path().toStdString(), {"-J"}, {}, 20000, nullptr,
                                            isJsonObject, afterExit, lingerMs);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_tool = std::make_unique<FakeTool>(m_dir.path(), QStringLiteral("yt-dlp"));
        QVERIFY(m_tool->install());
    }

    void cleanup()
    {
        // Also ends what a failed test left running, so the next test starts its count at zero.
        ChildProcess::terminateAll();
        QTRY_COMPARE(ChildProcess::runningCount(), 0);
    }

    void anAnswerIsTakenBeforeTheChildEndsAndTheChildIsReaped()
    {
        m_tool->script(0, QStringLiteral("{\"id\":\"x\"}\n"), QStringLiteral("WARNING: late\n"), 1500);
        // Atomic because the callback may run on another thread after the call has returned.
        std::atomic<bool> exited{false};
        const ChildResult r = runTool([&exited] { exited = true; });
        QVERIFY(r.started);
        QVERIFY(r.answeredEarly);
        QVERIFY(!r.stopped);
        QVERIFY(!r.timedOut);
        QCOMPARE(QByteArray::fromStdString(r.out), QByteArray("{\"id\":\"x\"}\n"));
        QTRY_COMPARE(ChildProcess::runningCount(), 0);
        // Waited for separately, as the count may fall before the callback has run.
        QTRY_VERIFY(exited.load());
        QVERIFY(noChildLeft());
    }

    void withoutAnAnswerTheChildIsWaitedFor_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");

        QTest::newRow("nothing printed, failed") << 1 << QString() << QStringLiteral("ERROR: Unsupported URL\n");
        QTest::newRow("a line that is no object") << 2 << QStringLiteral("[1,2]\n") << QStringLiteral("ERROR: x\n");
        QTest::newRow("an object without its newline") << 0 << QStringLiteral("{\"id\":\"x\"}") << QString();
        QTest::newRow("a half object") << 1 << QStringLiteral("{\"id\":\n") << QStringLiteral("ERROR: cut\n");
    }

    void withoutAnAnswerTheChildIsWaitedFor()
    {
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        m_tool->script(exitCode, out, err, 200);
        // A plain bool is enough here: with no early answer the callback has run by the time the
        // call returns.
        bool exitedBeforeReturn = false;
        const ChildResult r = runTool([&exitedBeforeReturn] { exitedBeforeReturn = true; });
        QVERIFY(r.started);
        QVERIFY(!r.answeredEarly);
        QCOMPARE(r.exitCode, exitCode);
        QCOMPARE(QString::fromStdString(r.out), out);
        QCOMPARE(QString::fromStdString(r.err), err);
        QVERIFY(exitedBeforeReturn);
        QCOMPARE(ChildProcess::runningCount(), 0);
        QVERIFY(noChildLeft());
    }

    void terminateAllEndsAChildWhoseAnswerWasTaken()
    {
        // The child would stay for a minute and the linger allows thirty seconds, so only
        // terminateAll() can end it within the five-second wait below.
        m_tool->script(0, QStringLiteral("{\"id\":\"x\"}\n"), QString(), 60000);
        const ChildResult r = runTool();
        QVERIFY(r.answeredEarly);
        QCOMPARE(ChildProcess::runningCount(), 1);
        ChildProcess::terminateAll();
        QTRY_COMPARE(ChildProcess::runningCount(), 0);
        QVERIFY(noChildLeft());
    }

    void aChildThatLingersAfterItsAnswerIsEnded()
    {
        m_tool->script(0, QStringLiteral("{\"id\":\"x\"}\n"), QString(), 60000);
        // A linger of 100 ms against a child that stays for a minute: the linger limit is what
        // ends it.
        const ChildResult r = runTool({}, 100);
        QVERIFY(r.answeredEarly);
        QTRY_COMPARE(ChildProcess::runningCount(), 0);
        QVERIFY(noChildLeft());
    }

    void aStopBeforeTheAnswerStillStops()
    {
        m_tool->script(0, QString(), QString(), 60000);
        spindrel::StopSignal stop;
        // The reason is set before the start, so the run meets a stop that is already asked for.
        // The child prints nothing, and no answer can come first.
        stop.reason = spindrel::StopCancel;
        const ChildResult r = ChildProcess::runUntilAnswer(m_tool->path().toStdString(), {}, {}, 20000, &stop,
                                                           isJsonObject);
        QVERIFY(r.stopped);
        QVERIFY(!r.answeredEarly);
        // Checked without waiting: a stopped child is gone before the call returns, unlike one
        // whose answer was taken early.
        QCOMPARE(ChildProcess::runningCount(), 0);
        QVERIFY(noChildLeft());
    }
};

HARLUNE_TEST_GUILESS_MAIN(TestChildProcess)
#include "tst_spindrel_childprocess.moc"
