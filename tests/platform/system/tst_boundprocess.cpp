/*
 * Runs real child processes through BoundProcess and checks their output, exit, errors,
 * environment, descriptors and lifetime. Two tests run each case both in a blocking wait and
 * through the event loop, since both ways must give the same signals and final state. To see what
 * happens when a parent is killed, the first test starts the system_helper program as that parent
 * and watches the helper's own child. Whether a process is alive is read from /proc, so the tests
 * need Linux.
 */
#include "platform/system/BoundProcess.h"
#include "tests/fakes/ClosedStandardDescriptors.h"
#include "tests/fakes/TestEnvironment.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// If the variable is not set, the path becomes "/system_helper" and the caller's check that the
// helper started fails.
QString helperPath()
{
    return qEnvironmentVariable("HARLUNE_TEST_BIN_DIR") + QStringLiteral("/system_helper");
}

// Running or sleeping; a process that is gone or a zombie waiting to be reaped is not.
bool isRunning(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // A process that is gone has no entry in /proc, so the open fails.
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // The program name stands in parentheses and may itself hold spaces or a ')', so the state is
    // found from the last one. In "123 (sleep) S" that is at 10 and the state at 12.
    const int end = line.lastIndexOf(')');
    return end > 0 && line.size() > end + 2 && line.at(end + 2) != 'Z' && line.at(end + 2) != 'X';
}

} // namespace

class TestBoundProcess : public QObject
{
    Q_OBJECT

private slots:
    // A child started through BoundProcess ends when its parent is killed outright; a plain
    // QProcess child is left running, which is what the bound one is there to prevent.
    void childEndsWithItsParent_data();
    void childEndsWithItsParent();
    // What the child writes, how it ends, and the reports a caller waiting in the event loop gets.
    void runEnds_data();
    void runEnds();
    void inputReachesTheChild();
    void childRunsWhereAndWithWhatItIsGiven();
    void failedStartIsReported_data();
    void failedStartIsReported();
    // A program started with some of its standard descriptors closed still hears its tools.
    void childAnswersWhateverStandardDescriptorsThisProgramLacks_data();
    void childAnswersWhateverStandardDescriptorsThisProgramLacks();
    // A descriptor this program opened without close-on-exec is not passed on.
    void onlyStandardDescriptorsArePassedOn();
    void killEndsARunningChild();
};

void TestBoundProcess::childEndsWithItsParent_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("survives");
    QTest::newRow("bound") << "bound" << false;
    QTest::newRow("plain") << "plain" << true;
}

// Three generations take part: this test, the helper and the sleep that the helper starts. Killing
// the helper shows what becomes of the sleep.
void TestBoundProcess::childEndsWithItsParent()
{
    QFETCH(QString, kind);
    QFETCH(bool, survives);
    QProcess parent;
    parent.start(
        helperPath(), { QStringLiteral("child"), kind, QStringLiteral("sleep"), QStringLiteral("60") });
    QVERIFY(parent.waitForStarted(5000));
    // The helper prints the child's pid on a line of its own once the child runs; waiting for the
    // full line avoids reading half a number.
    QTRY_VERIFY_WITH_TIMEOUT(parent.canReadLine(), 10000);
    const qint64 child = parent.readLine().trimmed().toLongLong();
    QVERIFY(child > 0);
    QVERIFY(isRunning(child));

    ::kill(static_cast<pid_t>(parent.processId()), SIGKILL);
    // SIGKILL cannot be handled, so no destructor ran in the helper and nothing there could end
    // the child on the way out.
    QVERIFY(parent.waitForFinished(5000));
    if (survives) {
        // Time for the child to go if it were bound to the parent; it is then killed here, or it
        // would linger for the rest of its 60 seconds.
        QTest::qWait(300);
        QVERIFY(isRunning(child));
        ::kill(static_cast<pid_t>(child), SIGKILL);
    } else {
        // The sleep lasts 60 seconds, longer than this limit, so it cannot pass by ending on its
        // own.
        QTRY_VERIFY_WITH_TIMEOUT(!isRunning(child), 30000);
    }
}

void TestBoundProcess::runEnds_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("merged");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QByteArray>("errors");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("crashed");
    // The output ends without a line break, so an unfinished last line has to be delivered too.
    QTest::newRow("both channels") << "printf 'a\\nb'; printf err >&2; exit 3" << false << QByteArray("a\nb")
                                   << QByteArray("err") << 3 << false;
    QTest::newRow("merged") << "printf out; printf err >&2" << true << QByteArray("outerr") << QByteArray()
                            << 0 << false;
    // More than the 64 KiB a Linux pipe usually holds, so the child would block for good if nobody
    // read while it runs.
    QTest::newRow("large output") << "head -c 300000 /dev/zero" << false << QByteArray(300000, '\0')
                                  << QByteArray() << 0 << false;
    // The shell kills itself; after a crash the exit code is the signal's number, here 9.
    QTest::newRow("killed by a signal") << "kill -9 $$" << false << QByteArray() << QByteArray() << 9 << true;
}

void TestBoundProcess::runEnds()
{
    QFETCH(QString, script);
    QFETCH(bool, merged);
    QFETCH(QByteArray, output);
    QFETCH(QByteArray, errors);
    QFETCH(int, exitCode);
    QFETCH(bool, crashed);
    // First in a blocking wait, then through the event loop, each with a new process object.
    for (const bool waiting : { true, false }) {
        BoundProcess process;
        if (merged)
            process.setProcessChannelMode(QProcess::MergedChannels);
        QSignalSpy started(&process, &BoundProcess::started);
        QSignalSpy finished(&process, &BoundProcess::finished);
        QSignalSpy reported(&process, &BoundProcess::errorOccurred);
        QByteArray readAsItCame;
        // Collects output only as it is announced. In the blocking case the signal therefore has
        // to come from within waitForFinished().
        connect(&process, &BoundProcess::readyRead, &process, [&] { readAsItCame += process.readAll(); });
        process.start(QStringLiteral("/bin/sh"), { QStringLiteral("-c"), script });
        // The pid is known as soon as start() returns, while the state is still Starting.
        QCOMPARE(process.state(), QProcess::Starting);
        QVERIFY(process.processId() > 0);
        if (waiting)
            QVERIFY(process.waitForFinished(20000));
        else
            QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
        QCOMPARE(started.count(), 1);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(process.state(), QProcess::NotRunning);
        QCOMPARE(process.processId(), 0);
        QCOMPARE(readAsItCame, output);
        QCOMPARE(process.readAllStandardError(), errors);
        QCOMPARE(process.exitCode(), exitCode);
        QCOMPARE(process.exitStatus(), crashed ? QProcess::CrashExit : QProcess::NormalExit);
        QCOMPARE(finished.at(0).at(0).toInt(), exitCode);
        // A nonzero exit code such as 3 is no error; only the crash is reported as one.
        QCOMPARE(reported.count(), crashed ? 1 : 0);
    }
}

void TestBoundProcess::inputReachesTheChild()
{
    BoundProcess process;
    process.start(QStringLiteral("/bin/cat"), {});
    QVERIFY(process.waitForStarted());
    // Larger than a pipe usually holds: cat blocks on its own output unless that is read while the
    // input is still being written.
    const QByteArray text(100000, 'x');
    QCOMPARE(process.write(text), qint64(text.size()));
    // cat ends only at the end of its input, so without this the wait below would run out.
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.readAll(), text);

    // Opened for reading only, the child reads the end of its input at once.
    process.start(QStringLiteral("/bin/cat"), {}, QIODevice::ReadOnly);
    // This second start reuses the object of the first, and nothing closes the write channel here.
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitCode(), 0);
}

void TestBoundProcess::childRunsWhereAndWithWhatItIsGiven()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    BoundProcess process;
    process.setWorkingDirectory(folder.path());
    // Built on the system's environment, so the child keeps PATH and the other variables along
    // with the added one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("BOUND_TEST_VALUE"), QStringLiteral("given"));
    process.setProcessEnvironment(environment);
    process.setStandardErrorFile(folder.filePath(QStringLiteral("errors")));
    // Found in PATH, as QProcess finds a bare program name.
    process.start(QStringLiteral("sh"),
        { QStringLiteral("-c"), QStringLiteral("pwd; echo \"$BOUND_TEST_VALUE\"; echo to-file >&2") });
    QVERIFY(process.waitForFinished(20000));
    // Links in the temporary path are resolved, since the shell may print the folder by its real
    // name. The text sent to the error file must not show up here.
    QCOMPARE(process.readAllStandardOutput(),
        QFile::encodeName(QDir(folder.path()).canonicalPath()) + "\ngiven\n");
    QFile errors(folder.filePath(QStringLiteral("errors")));
    QVERIFY(errors.open(QIODevice::ReadOnly));
    QCOMPARE(errors.readAll(), QByteArray("to-file\n"));
}

void TestBoundProcess::failedStartIsReported_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("folder");
    QTest::newRow("missing file") << "/nonexistent/tool" << QString();
    QTest::newRow("not in PATH") << "no-such-tool-anywhere" << QString();
    QTest::newRow("not executable") << "/etc/hostname" << QString();
    // The program itself could run; the working folder alone prevents the start.
    QTest::newRow("missing working folder") << "/bin/true"
                                            << "/nonexistent/folder";
}

// A start that fails has to give exactly one error and no started signal, whether the caller
// blocks or runs the event loop.
void TestBoundProcess::failedStartIsReported()
{
    QFETCH(QString, program);
    QFETCH(QString, folder);
    for (const bool waiting : { true, false }) {
        BoundProcess process;
        process.setWorkingDirectory(folder);
        QSignalSpy errors(&process, &BoundProcess::errorOccurred);
        QSignalSpy started(&process, &BoundProcess::started);
        process.start(program, {});
        if (waiting)
            QVERIFY(!process.waitForStarted(20000));
        else
            QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, 20000);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).value<QProcess::ProcessError>(), QProcess::FailedToStart);
        QCOMPARE(process.error(), QProcess::FailedToStart);
        QVERIFY(!process.errorString().isEmpty());
        QCOMPARE(process.state(), QProcess::NotRunning);
        QCOMPARE(started.count(), 0);
        // There is no process to wait for, so the answer is false.
        QVERIFY(!process.waitForFinished(100));
    }
}

void TestBoundProcess::childAnswersWhateverStandardDescriptorsThisProgramLacks_data()
{
    // Numbers of the descriptors to close: 0 is input, 1 output and 2 error.
    QTest::addColumn<QVector<int>>("closed");
    QTest::newRow("input") << QVector<int> { 0 };
    QTest::newRow("error") << QVector<int> { 2 };
    QTest::newRow("input and output") << QVector<int> { 0, 1 };
    QTest::newRow("all three") << QVector<int> { 0, 1, 2 };
}

// With low numbers free, the system hands them to the next descriptors opened, so the pipes made
// for the child can land on 0 to 2 themselves and must not overwrite each other when put in place.
void TestBoundProcess::childAnswersWhateverStandardDescriptorsThisProgramLacks()
{
    QFETCH(QVector<int>, closed);
    BoundProcess process;
    {
        // The checks stay outside this block, because in here a failure message might have no
        // output to go to.
        const ClosedStandardDescriptors without(closed);
        process.start(QStringLiteral("/bin/sh"),
            { QStringLiteral("-c"),
                QStringLiteral("echo answer; echo warning >&2; read line; echo \"$line\"") });
        // Not a check, for the same reason; if the start fails, the comparison of the output below
        // shows it.
        if (process.waitForStarted(20000)) {
            // The line break ends the shell's read, so the input need not be closed.
            process.write("asked\n");
            process.waitForFinished(20000);
        }
    }
    QCOMPARE(process.state(), QProcess::NotRunning);
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(process.readAllStandardOutput(), QByteArray("answer\nasked\n"));
    QCOMPARE(process.readAllStandardError(), QByteArray("warning\n"));
}

void TestBoundProcess::onlyStandardDescriptorsArePassedOn()
{
    const int inherited = ::open("/dev/null", O_RDONLY);
    QVERIFY(inherited >= 0);
    // A descriptor made by dup2 does not have close-on-exec set, so an ordinary exec would hand it
    // on. The fixed number lets the script look for it by name.
    const int fd = ::dup2(inherited, 57);
    ::close(inherited);
    QCOMPARE(fd, 57);
    BoundProcess process;
    process.start(QStringLiteral("/bin/sh"),
        { QStringLiteral("-c"),
            QStringLiteral("if [ -e /proc/self/fd/57 ]; then echo open; else echo closed; fi") });
    QVERIFY(process.waitForFinished(20000));
    ::close(fd);
    // Compared after the descriptor is closed, so a mismatch does not leave it open for later
    // tests.
    QCOMPARE(process.readAll(), QByteArray("closed\n"));
}

void TestBoundProcess::killEndsARunningChild()
{
    BoundProcess process;
    QSignalSpy finished(&process, &BoundProcess::finished);
    process.start(QStringLiteral("/bin/sleep"), { QStringLiteral("60") });
    QVERIFY(process.waitForStarted());
    // Kept now, because processId() goes back to 0 once the process has ended.
    const qint64 pid = process.processId();
    QVERIFY(isRunning(pid));
    // A wait that runs out reports Timedout but leaves the child running, so kill() still has
    // something to end.
    QVERIFY(!process.waitForFinished(50));
    QCOMPARE(process.error(), QProcess::Timedout);
    process.kill();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    // An end by signal counts as a crash, even when this program sent it.
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    QVERIFY(!isRunning(pid));
}

HARLUNE_TEST_GUILESS_MAIN(TestBoundProcess)
#include "tst_boundprocess.moc"
