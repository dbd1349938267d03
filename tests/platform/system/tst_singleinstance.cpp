/*
 * Checks that one copy per key counts as the first, that later copies make it signal an activation
 * request, and that the key is free again once the first has ended or crashed. Most copies live
 * side by side in this process; the crash needs a helper process that can be killed while it holds
 * the key.
 */
#include "platform/system/SingleInstance.h"
#include "tests/fakes/TestEnvironment.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void secondAsksFirstToActivate();
    void endedFirstMakesRoom();
    void crashedFirstNeverLocksOut();
};

namespace {

QString helperPath()
{
    return qEnvironmentVariable("HARLUNE_TEST_BIN_DIR") + QStringLiteral("/system_helper");
}

// The first complete line decides: another line is used up and gives false at once, without
// waiting out the 10 seconds.
bool waitForLine(QProcess& process, const QByteArray& line)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        // Asked before waiting, because the line may already be buffered and no further data would
        // come.
        if (process.canReadLine())
            return process.readLine().trimmed() == line;
        process.waitForReadyRead(100);
    }
    return false;
}

} // namespace

void TestSingleInstance::secondAsksFirstToActivate()
{
    SingleInstance first(QStringLiteral("KeyA"));
    // Connected before the second copy exists, so that no request can be missed.
    QSignalSpy activations(&first, &SingleInstance::sActivationRequested);
    QVERIFY(!first.isSecondInstance());
    QVERIFY(QFileInfo::exists(first.lockFilePath()));

    SingleInstance second(QStringLiteral("KeyA"));
    QVERIFY(second.isSecondInstance());
    // Both copies share this thread; waiting runs the event loop in which the first receives the
    // request.
    QVERIFY(activations.wait(5000));
    QVERIFY(second.isSecondInstance());
    QVERIFY(!first.isSecondInstance());

    SingleInstance other(QStringLiteral("KeyB"));
    QVERIFY(!other.isSecondInstance());
}

void TestSingleInstance::endedFirstMakesRoom()
{
    auto* first = new SingleInstance(QStringLiteral("KeyC"));
    QVERIFY(!first->isSecondInstance());
    delete first;

    SingleInstance next(QStringLiteral("KeyC"));
    QVERIFY(!next.isSecondInstance());
}

void TestSingleInstance::crashedFirstNeverLocksOut()
{
    QProcess holder;
    holder.start(helperPath(), { QStringLiteral("hold"), QStringLiteral("KeyD") });
    QVERIFY2(holder.waitForStarted(), qPrintable(holder.errorString()));
    // The helper has to hold the key before a copy is made here, or that copy would become the
    // first.
    QVERIFY(waitForLine(holder, "first"));

    // Across processes: the second start reaches the first.
    SingleInstance second(QStringLiteral("KeyD"));
    QVERIFY(second.isSecondInstance());
    QVERIFY(waitForLine(holder, "activated"));

    // Sends SIGKILL, which leaves the helper no chance to clean up.
    holder.kill();
    QVERIFY(holder.waitForFinished(5000));

    // The crash left its socket file; the next first copy still starts and can be reached.
    SingleInstance next(QStringLiteral("KeyD"));
    QSignalSpy activations(&next, &SingleInstance::sActivationRequested);
    QVERIFY(!next.isSecondInstance());
    SingleInstance later(QStringLiteral("KeyD"));
    QVERIFY(later.isSecondInstance());
    QVERIFY(activations.wait(5000));
}

HARLUNE_TEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
