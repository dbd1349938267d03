#include "platform/system/TerminationQuit.h"
#include "tests/fakes/BoundTestProcess.h"
#include "tests/fakes/TestEnvironment.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include <csignal>

namespace {

QString helperPath()
{
    return qEnvironmentVariable("HARLUNE_TEST_BIN_DIR") + QStringLiteral("/system_helper");
}

// A loaded machine or the sanitizer build is slow to start and end the helper; no wait is a limit.
constexpr int HelperWaitMs = 60000;

bool waitForLine(QProcess& process, const QByteArray& line, QByteArray& output)
{
    QElapsedTimer waited;
    waited.start();
    while (!output.contains(line + '\n') && waited.elapsed() < HelperWaitMs) {
        process.waitForReadyRead(100);
        output += process.readAllStandardOutput();
    }
    return output.contains(line + '\n');
}

} // namespace

// The helper quits its event loop on the first request and then holds its way out; the second
// request comes while it does.
class TestTerminationQuit : public QObject
{
    Q_OBJECT

private slots:
    void aSecondRequestEndsAtOnceOnlyFromATerminalOrWhenStuck_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("secondAfterSeconds");
        QTest::addColumn<int>("holdSeconds");
        // 0: the way out ended in order with status 0.
        QTest::addColumn<int>("endedBy");
        QTest::newRow("terminate, then hang up, as at logout") << SIGTERM << SIGHUP << 0 << 3 << 0;
        QTest::newRow("terminate twice") << SIGTERM << SIGTERM << 0 << 3 << 0;
        QTest::newRow("an interrupt after a terminate") << SIGTERM << SIGINT << 0 << 3 << 0;
        QTest::newRow("Ctrl+C twice in a terminal") << SIGINT << SIGINT << 0 << 600 << SIGINT;
        QTest::newRow("terminate again once the quit is stuck")
            << SIGTERM << SIGTERM << TerminationQuit::StuckQuitSeconds + 1 << 600 << SIGTERM;
    }

    void aSecondRequestEndsAtOnceOnlyFromATerminalOrWhenStuck()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, secondAfterSeconds);
        QFETCH(int, holdSeconds);
        QFETCH(int, endedBy);
        BoundTestProcess helper;
        helper.start(helperPath(), { QStringLiteral("quit"), QString::number(holdSeconds) });
        QVERIFY(helper.waitForStarted());
        QByteArray output;
        QVERIFY(waitForLine(helper, "ready", output));
        ::kill(static_cast<pid_t>(helper.processId()), first);
        // The first request has been taken once the event loop has ended.
        QVERIFY(waitForLine(helper, "quitting", output));
        if (secondAfterSeconds > 0)
            QTest::qWait(secondAfterSeconds * 1000);
        ::kill(static_cast<pid_t>(helper.processId()), second);
        QVERIFY(helper.waitForFinished(HelperWaitMs));
        if (endedBy == 0) {
            QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
            QCOMPARE(helper.exitCode(), 0);
        } else {
            QCOMPARE(helper.exitStatus(), QProcess::CrashExit);
            QCOMPARE(helper.exitCode(), endedBy);
        }
    }
};

HARLUNE_TEST_GUILESS_MAIN(TestTerminationQuit)
#include "tst_terminationquit.moc"
