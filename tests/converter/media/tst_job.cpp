/*
 * Tests the life of a media job: its state changes, the actions run at its end, its log, its
 * progress, the retry with fallback arguments and the fate of its temporary output. Where no child
 * process is needed, a BareJob is finished by hand; other cases run a fake ffmpeg or /bin/sh and
 * wait in the event loop for the job to reach a state. Signal spies and RecordingAction note what
 * happened and when, and the tests compare those notes with the expected order. Qt Test runs the
 * slots in the order of their declaration, which the job id test relies on.
 */
#include "converter/media/AbstractJob.h"
#include "converter/media/ConvertPostJobFailedAction.h"
#include "converter/media/FfmpegJob.h"
#include "converter/media/ImageConvertJob.h"
#include "converter/media/PostJobAction.h"
#include "tests/fakes/FakeTool.h"
#include "tests/fakes/TestEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

namespace {

// Records whether it ran and whether it was destroyed, and can report a failure to run.
struct ActionProbe
{
    // The counts live outside the action because the job owns and deletes the action; a test can
    // still read them afterwards.
    int runs = 0;
    bool destroyed = false;
    // What listeners of the job had seen when the action ran.
    int stateSignalsAtRun = -1;
};

// An action whose result the test chooses. The probe must outlive the action, since the destructor
// writes to it, and the spy must be alive when run() is called.
class RecordingAction final : public PostJobAction
{
public:
    RecordingAction(ActionProbe* probe, const QSignalSpy* stateSpy = nullptr, bool result = true)
        : m_probe(probe)
        , m_stateSpy(stateSpy)
        , m_result(result)
    {
    }
    ~RecordingAction() override { m_probe->destroyed = true; }
    bool run() override
    {
        ++m_probe->runs;
        if (m_stateSpy)
            m_probe->stateSignalsAtRun = m_stateSpy->count();
        // False stands for an action that could not do its work, which turns a run with exit code
        // 0 into a failed job.
        return m_result;
    }

private:
    ActionProbe* m_probe;
    const QSignalSpy* m_stateSpy;
    bool m_result;
};

// Drives the base finish directly, for exit states a real child cannot easily produce.
class BareJob final : public AbstractJob
{
public:
    BareJob()
        : AbstractJob(QStringLiteral("bare"))
    {
    }
    // Takes the path of a process that has ended without starting one, so a crash with exit code 0
    // can be simulated.
    void finish(int exitCode, QProcess::ExitStatus status) { onFinished(exitCode, status); }
    using AbstractJob::setState;
};

// Lists the states a jobStateChanged spy has recorded, oldest first. Argument 0 of the signal is
// the job id, argument 1 the new state.
QList<int> states(const QSignalSpy& spy)
{
    QList<int> out;
    for (const QList<QVariant>& args : spy)
        out << args.at(1).toInt();
    return out;
}

// Lists the recorded progressUpdated values, oldest first; the percentage is the signal's sole
// argument.
QList<double> percents(const QSignalSpy& spy)
{
    QList<double> out;
    for (const QList<QVariant>& args : spy)
        out << args.at(0).toDouble();
    return out;
}

} // namespace

class TestJob final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Has to stay the first slot that creates a job: ids count up across the whole process, and
    // the test expects 0, 1 and 2.
    void jobIdsCountAcrossKinds();
    void stateSignalsOnlyOnChange();
    void finishOutcome_data();
    void finishOutcome();
    void completionOrder();
    void failedPlacementKeepsOutput();
    void stopRunningJob();
    void actionsOwnedByJob();
    void logStopsGrowingAtLimit();
    void progressParsing_data();
    void progressParsing();
    void splitStatusLineParsedOnce();
    void fallbackRetry();
    void fallbackAfterFailedPrimaryCompletes();
    void stopDuringPrimaryRunWithFallback();
    void timerProgress();
    void launchFailureFailsJob();
    void destructorRemovesTemporaryOutput_data();
    void destructorRemovesTemporaryOutput();
    void childPriority_data();
    void childPriority();

private:
    // A fake ffmpeg of its own, so its record holds the calls of one test only.
    FakeTool freshFfmpeg();

    QTemporaryDir m_dir;
    // Number of fakes made so far; gives each one a directory of its own.
    int m_tools = 0;
};

void TestJob::initTestCase()
{
    // Lets QSignalSpy store the exit status when it records the finished signal.
    qRegisterMetaType<QProcess::ExitStatus>();
    QVERIFY(m_dir.isValid());
}

FakeTool TestJob::freshFfmpeg()
{
    // The counter is raised first, so the directories are tools1, tools2 and so on, and no fake
    // sees the script or record of another.
    FakeTool tool(m_dir.filePath(QStringLiteral("tools%1").arg(++m_tools)), QStringLiteral("ffmpeg"));
    // QVERIFY cannot be used here, as it returns without a value on failure; qFatal ends the run
    // instead.
    if (!tool.install())
        qFatal("cannot install the fake ffmpeg");
    return tool;
}

void TestJob::jobIdsCountAcrossKinds()
{
    // The first job of the process has id 0, whatever its kind.
    FfmpegJob first;
    ImageConvertJob second;
    BareJob third;
    QCOMPARE(first.jobId(), 0);
    QCOMPARE(second.jobId(), 1);
    QCOMPARE(third.jobId(), 2);
    QCOMPARE(first.state(), AbstractJob::New);
}

void TestJob::stateSignalsOnlyOnChange()
{
    BareJob job;
    QSignalSpy spy(&job, &AbstractJob::jobStateChanged);
    // Each state is set twice, and the repeated call must stay silent, so four calls give two
    // signals.
    job.setQueued();
    job.setQueued();
    job.stop();
    job.stop();
    QCOMPARE(states(spy), (QList<int> { AbstractJob::Queued, AbstractJob::Stopped }));
    QCOMPARE(spy.first().at(0).toInt(), job.jobId());
}

void TestJob::finishOutcome_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("crashed");
    QTest::addColumn<int>("finalState");
    QTest::addColumn<bool>("successRan");
    QTest::addColumn<QString>("logLine");

    // Only the start of the line is compared, because the time taken follows and varies.
    QTest::newRow("exit 0") << 0 << false << int(AbstractJob::Completed) << true
                            << QStringLiteral("Completed successfully in ");
    QTest::newRow("exit 1") << 1 << false << int(AbstractJob::Failed) << false
                            << QStringLiteral("Failed with exit code 1\n");
    // The exit status decides along with the code: a crash fails the job even when the code is 0.
    QTest::newRow("crash with code 0")
        << 0 << true << int(AbstractJob::Failed) << false << QStringLiteral("Failed with exit code 0\n");
}

void TestJob::finishOutcome()
{
    QFETCH(int, exitCode);
    QFETCH(bool, crashed);
    QFETCH(int, finalState);
    QFETCH(bool, successRan);
    QFETCH(QString, logLine);

    BareJob job;
    ActionProbe success;
    ActionProbe failure;
    job.setPostJobAction(new RecordingAction(&success));
    job.setPostJobFailedAction(new RecordingAction(&failure));
    job.setState(AbstractJob::Running);
    // Created after the move to Running, so that the final state is the one signal it should
    // record.
    QSignalSpy spy(&job, &AbstractJob::jobStateChanged);
    job.finish(exitCode, crashed ? QProcess::CrashExit : QProcess::NormalExit);

    QCOMPARE(states(spy), QList<int> { finalState });
    QCOMPARE(success.runs, successRan ? 1 : 0);
    QCOMPARE(failure.runs, successRan ? 0 : 1);
    QVERIFY2(job.log().contains(logLine), qPrintable(job.log()));
}

void TestJob::completionOrder()
{
    BareJob job;
    job.setState(AbstractJob::Running);
    QSignalSpy progress(&job, &AbstractJob::progressUpdated);
    QSignalSpy stateSpy(&job, &AbstractJob::jobStateChanged);
    ActionProbe success;
    // The action gets the state spy to note how many state signals had been sent when it ran.
    job.setPostJobAction(new RecordingAction(&success, &stateSpy));
    QList<QString> order;
    connect(&job, &AbstractJob::progressUpdated, this, [&](double) { order << QStringLiteral("progress"); });
    connect(&job, &AbstractJob::jobStateChanged, this, [&](int, AbstractJob::JobState) {
        order << QStringLiteral("state");
        // Whoever hears of the final state must find the success action already done, for example
        // with the output in its final place.
        QCOMPARE(success.runs, 1);
    });
    job.finish(0, QProcess::NormalExit);

    QCOMPARE(order, (QList<QString> { QStringLiteral("progress"), QStringLiteral("state") }));
    QCOMPARE(percents(progress), QList<double> { 100 });
    // Zero signals at that moment confirms the same order from the action's side.
    QCOMPARE(success.stateSignalsAtRun, 0);
}

void TestJob::failedPlacementKeepsOutput()
{
    const QString temp = m_dir.filePath(QStringLiteral(".pending_kept.mp4"));
    // The ".pending_" prefix gives way to "kept_", so .pending_kept.mp4 becomes kept_kept.mp4.
    const QString kept = m_dir.filePath(QStringLiteral("kept_kept.mp4"));
    {
        QFile file(temp);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("converted");
    }
    {
        FfmpegJob job;
        // The object name tells the job the path of its temporary output.
        job.setObjectName(temp);
        ActionProbe success;
        ActionProbe failure;
        // The child exits with 0, but this action reports failure, as if the finished output could
        // not be moved into place.
        job.setPostJobAction(new RecordingAction(&success, nullptr, false));
        job.setPostJobFailedAction(new ConvertPostJobFailedAction(temp));
        QSignalSpy spy(&job, &AbstractJob::jobStateChanged);
        const FakeTool ffmpeg = freshFfmpeg();
        ffmpeg.script(0);
        job.setExecutable(ffmpeg.path());
        job.start();
        QTRY_COMPARE(states(spy).last(), int(AbstractJob::Failed));
        QCOMPARE(success.runs, 1);
        // Once the output is kept, the job no longer claims it as temporary, and its path is
        // listed among the kept outputs instead.
        QVERIFY(job.temporaryOutputPath().isEmpty());
        QVERIFY(AbstractJob::keptOutputs().contains(kept));
    }
    // Neither the failure action nor the destructor removed the only copy of the output, which
    // lost its temporary name so that the next start's clean-up leaves it too.
    QVERIFY(!QFile::exists(temp));
    QVERIFY(QFile::exists(kept));
    QFile::remove(kept);
}

void TestJob::stopRunningJob()
{
    const FakeTool ffmpeg = freshFfmpeg();
    // Ten seconds of run time make sure the child is still running when stop() is called.
    ffmpeg.script(0, QString(), QString(), 10000);
    FfmpegJob job;
    job.setExecutable(ffmpeg.path());
    ActionProbe success;
    ActionProbe failure;
    job.setPostJobAction(new RecordingAction(&success));
    job.setPostJobFailedAction(new RecordingAction(&failure));
    QSignalSpy spy(&job, &AbstractJob::jobStateChanged);
    QSignalSpy finished(&job, &BoundProcess::finished);
    job.start();
    QVERIFY(job.waitForStarted(5000));

    job.stop();
    // The state changes at once within stop(), while the failure action waits until the process
    // has really ended, which the next steps check.
    QCOMPARE(states(spy), (QList<int> { AbstractJob::Running, AbstractJob::Stopped }));
    QCOMPARE(failure.runs, 0);

    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(failure.runs, 1);
    QCOMPARE(success.runs, 0);
    QVERIFY2(job.log().contains(QLatin1String("Stopped by user at ")), qPrintable(job.log()));
    // The end of the killed process must not add a Failed after Stopped, so the count stays at
    // two.
    QCOMPARE(spy.count(), 2);
}

void TestJob::actionsOwnedByJob()
{
    ActionProbe first;
    ActionProbe second;
    ActionProbe failure;
    {
        BareJob job;
        job.setPostJobAction(new RecordingAction(&first));
        job.setPostJobAction(new RecordingAction(&second));
        // Setting a new action deletes the one it replaces at once, not when the job goes away.
        QVERIFY(first.destroyed);
        QVERIFY(!second.destroyed);
        job.setPostJobFailedAction(new RecordingAction(&failure));
    }
    QVERIFY(second.destroyed);
    QVERIFY(failure.destroyed);
    // Destroying a job that never ran deletes its actions without running them.
    QCOMPARE(first.runs + second.runs + failure.runs, 0);
}

void TestJob::logStopsGrowingAtLimit()
{
    BareJob job;
    job.appendLog(QString(AbstractJob::MaxLogLength - 1, QLatin1Char('x')));
    job.appendLog(QStringLiteral("ab"));
    // The limit is tested before appending, so text that starts below it goes in whole:
    // MaxLogLength - 1 characters plus 2 make MaxLogLength + 1. After that, further text is
    // dropped.
    QCOMPARE(job.log().size(), AbstractJob::MaxLogLength + 1);
    job.appendLog(QStringLiteral("c"));
    QCOMPARE(job.log().size(), AbstractJob::MaxLogLength + 1);
    // The finish line is written past the limit.
    job.setState(AbstractJob::Running);
    job.finish(1, QProcess::NormalExit);
    QVERIFY(job.log().endsWith(QLatin1String("Failed with exit code 1\n")));
}

void TestJob::progressParsing_data()
{
    QTest::addColumn<QString>("errorOutput");
    QTest::addColumn<qint64>("presetDuration");
    QTest::addColumn<qint64>("expectedDuration");
    QTest::addColumn<QList<double>>("expectedProgress");

    const QString durationLine
        = QStringLiteral("  Duration: 00:01:30.50, start: 0.000000, bitrate: 1205 kb/s\n");
    // The position is 45.25 s, half of the 90.5 s above. The line ends in a carriage return, as
    // ffmpeg's status lines do when they overwrite each other.
    const QString halfWay = QStringLiteral(
        "frame= 1131 fps=0.0 q=-1.0 size=  512kB time=00:00:45.25 bitrate= 92.7kbits/s speed=90x\r");

    // The first 0 comes from the start, the second from the duration line, 50 from 45250 of 90500
    // ms, and 100 from the end.
    QTest::newRow("duration and position")
        << durationLine + halfWay << qint64(-1) << qint64(90500) << QList<double> { 0, 0, 50, 100 };
    // Durations are summed to 181000 ms, so the same position is now 25 percent, and the second
    // duration line adds another 0.
    QTest::newRow("two inputs add up") << durationLine + durationLine + halfWay << qint64(-1)
                                       << qint64(181000) << QList<double> { 0, 0, 0, 25, 100 };
    QTest::newRow("same position once")
        << durationLine + halfWay + halfWay << qint64(-1) << qint64(90500) << QList<double> { 0, 0, 50, 100 };
    // 120 s of 90.5 s is capped at 100, and the end does not report 100 a second time.
    QTest::newRow("beyond the duration")
        << durationLine + QStringLiteral("size= 1kB time=00:02:00.00 bitrate= 1.0kbits/s\r") << qint64(-1)
        << qint64(90500) << QList<double> { 0, 0, 100 };
    // With a preset duration the line in the output is ignored: it neither adds to the 181000 ms
    // nor reports a 0.
    QTest::newRow("caller's duration wins")
        << durationLine + halfWay << qint64(181000) << qint64(181000) << QList<double> { 0, 25, 100 };
    // Without a duration there is nothing to divide by, so the position is not reported at all.
    QTest::newRow("no duration, no progress")
        << halfWay << qint64(-1) << qint64(0) << QList<double> { 0, 100 };
    QTest::newRow("duration not available") << QStringLiteral("  Duration: N/A, bitrate: N/A\n") + halfWay
                                            << qint64(-1) << qint64(0) << QList<double> { 0, 100 };
}

void TestJob::progressParsing()
{
    QFETCH(QString, errorOutput);
    QFETCH(qint64, presetDuration);
    QFETCH(qint64, expectedDuration);
    QFETCH(QList<double>, expectedProgress);

    const FakeTool ffmpeg = freshFfmpeg();
    ffmpeg.script(0, QString(), errorOutput);
    FfmpegJob job;
    job.setExecutable(ffmpeg.path());
    // -1 in the table means that the caller sets no duration and the job has to find it in the
    // output.
    if (presetDuration >= 0)
        job.setDuration(presetDuration);
    const QStringList arguments { QStringLiteral("-i"), QStringLiteral("/in.mov"),
        QStringLiteral("/out.mp4") };
    job.setArguments(arguments);
    QSignalSpy progress(&job, &AbstractJob::progressUpdated);
    QSignalSpy stateSpy(&job, &AbstractJob::jobStateChanged);
    job.start();
    QTRY_COMPARE(job.state(), AbstractJob::Completed);

    QCOMPARE(percents(progress), expectedProgress);
    QCOMPARE(job.duration(), expectedDuration);
    QCOMPARE(ffmpeg.calls(), QList<QStringList> { arguments });
    QVERIFY(job.log().contains(
        ffmpeg.path() + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) + QLatin1Char('\n')));
}

void TestJob::splitStatusLineParsedOnce()
{
    // A status line that arrives in two reads is parsed once, whole: read early, its first half
    // "time=00:00:4" would report 4 seconds.
    FfmpegJob job;
    // A shell takes ffmpeg's place because the test must control when each part of the output is
    // written.
    job.setExecutable(QStringLiteral("/bin/sh"));
    job.setDuration(90500);
    // The pauses keep the two halves in separate reads. The last line ends in both a carriage
    // return and a line feed, which must not produce a further report.
    job.setArguments({ QStringLiteral("-c"),
        QStringLiteral("printf 'size= 1kB time=00:00:4' >&2; sleep 0.4; "
                       "printf '5.25 bitrate= 1.0kbits/s\\r' >&2; sleep 0.4; "
                       "printf 'size= 1kB time=00:01:21.45 bitrate= 1.0kbits/s\\r\\n' >&2") });
    QSignalSpy progress(&job, &AbstractJob::progressUpdated);
    job.start();
    // The carriage return alone ends the line: the position is reported before the process ends.
    QTRY_COMPARE(percents(progress), (QList<double> { 0, 50 }));
    // The qualified call asks for the state of the process; job.state() gives the job's own state.
    QCOMPARE(job.BoundProcess::state(), QProcess::Running);
    QTRY_COMPARE(job.state(), AbstractJob::Completed);
    // 45.25 s and 81.45 s of 90.5 s give 50 and 90.
    QCOMPARE(percents(progress), (QList<double> { 0, 50, 90, 100 }));
}

void TestJob::fallbackRetry()
{
    const FakeTool ffmpeg = freshFfmpeg();
    // The same script serves both runs, so the fallback fails as well.
    ffmpeg.script(1, QString(),
        QStringLiteral("  Duration: 00:00:10.00, start: 0.000000\ntime=00:00:05.00 bitrate=\r"));
    FfmpegJob job;
    job.setExecutable(ffmpeg.path());
    const QStringList primary { QStringLiteral("-c"), QStringLiteral("copy") };
    const QStringList fallback { QStringLiteral("-c:v"), QStringLiteral("libx264") };
    job.setArguments(primary);
    job.setFallbackArguments(fallback);
    ActionProbe failure;
    job.setPostJobFailedAction(new RecordingAction(&failure));
    QSignalSpy stateSpy(&job, &AbstractJob::jobStateChanged);
    QSignalSpy progress(&job, &AbstractJob::progressUpdated);
    job.start();
    QTRY_COMPARE(job.state(), AbstractJob::Failed);

    QCOMPARE(ffmpeg.calls(), (QList<QStringList> { primary, fallback }));
    // The switch to the fallback is not visible in the state: the job stays Running until the
    // second run has failed.
    QCOMPARE(states(stateSpy), (QList<int> { AbstractJob::Running, AbstractJob::Failed }));
    // The primary run parses nothing; the retry starts at 0 again and parses its output.
    QCOMPARE(percents(progress), (QList<double> { 0, 0, 0, 50 }));
    QCOMPARE(failure.runs, 1);
    // The first failure leaves no finish line in the log; only the outcome of the retry does.
    QCOMPARE(job.log().count(QLatin1String("Failed with exit code 1")), 1);
    // The retry must not overwrite the job's own arguments.
    QCOMPARE(job.arguments(), primary);
}

void TestJob::fallbackAfterFailedPrimaryCompletes()
{
    FfmpegJob job;
    job.setExecutable(QStringLiteral("/bin/sh"));
    job.setArguments({ QStringLiteral("-c"), QStringLiteral("echo 'copy failed' >&2; exit 1") });
    job.setFallbackArguments({ QStringLiteral("-c"), QStringLiteral("echo 'encoded' >&2") });
    ActionProbe success;
    ActionProbe failure;
    job.setPostJobAction(new RecordingAction(&success));
    job.setPostJobFailedAction(new RecordingAction(&failure));
    QSignalSpy stateSpy(&job, &AbstractJob::jobStateChanged);
    job.start();
    QTRY_COMPARE(job.state(), AbstractJob::Completed);
    QCOMPARE(states(stateSpy), (QList<int> { AbstractJob::Running, AbstractJob::Completed }));
    QCOMPARE(success.runs, 1);
    QCOMPARE(failure.runs, 0);
    // The log keeps the output of both runs, so the reason for the retry can still be read.
    QVERIFY(job.log().contains(QLatin1String("copy failed")));
    QVERIFY(job.log().contains(QLatin1String("encoded")));
}

void TestJob::stopDuringPrimaryRunWithFallback()
{
    const FakeTool ffmpeg = freshFfmpeg();
    ffmpeg.script(0, QString(), QString(), 10000);
    FfmpegJob job;
    job.setExecutable(ffmpeg.path());
    job.setArguments({ QStringLiteral("primary") });
    job.setFallbackArguments({ QStringLiteral("fallback") });
    ActionProbe success;
    ActionProbe failure;
    job.setPostJobAction(new RecordingAction(&success));
    job.setPostJobFailedAction(new RecordingAction(&failure));
    QSignalSpy stateSpy(&job, &AbstractJob::jobStateChanged);
    QSignalSpy finished(&job, &BoundProcess::finished);
    job.start();
    // Waits for the recorded call and not just for the start, since a child killed before writing
    // its record would make the last check below fail.
    QTRY_COMPARE(ffmpeg.calls().size(), 1);
    job.stop();
    QTRY_COMPARE(finished.count(), 1);
    // Gives a fallback that was started by mistake the time to show up in the record.
    QTest::qWait(100);

    QCOMPARE(states(stateSpy), (QList<int> { AbstractJob::Running, AbstractJob::Stopped }));
    // Unlike in stopRunningJob(), neither action runs when the stop comes during the primary run
    // of a job with a fallback.
    QCOMPARE(success.runs + failure.runs, 0);
    QVERIFY(!job.log().contains(QLatin1String("Stopped by user")));
    QCOMPARE(ffmpeg.calls().size(), 1);
}

void TestJob::timerProgress()
{
    const FakeTool ffmpeg = freshFfmpeg();
    // Markers in the output are ignored in this mode.
    ffmpeg.script(0, QString(),
        QStringLiteral("  Duration: 00:00:04.00, start: 0.0\ntime=00:00:02.00 bitrate=\r"), 2500);
    FfmpegJob job;
    job.setExecutable(ffmpeg.path());
    job.setTimerProgress();
    QSignalSpy progress(&job, &AbstractJob::progressUpdated);
    job.start();
    QTRY_COMPARE_WITH_TIMEOUT(job.state(), AbstractJob::Completed, 30000);
    // A tick a second while ffmpeg runs (2.5 s: two ticks, more on a busy machine), counting up one
    // by one from 0; the end reports 100.
    const QList<double> values = percents(progress);
    // At least 0, 1, 2 and 100. The number of ticks in between depends on the load of the machine.
    QVERIFY2(values.size() >= 4, qPrintable(QString::number(values.size())));
    QCOMPARE(values.first(), 0.0);
    QCOMPARE(values.last(), 100.0);
    // Leaves out the first and last values, which are checked above.
    for (int i = 1; i + 1 < values.size(); ++i)
        QCOMPARE(values.at(i), double(i));
}

void TestJob::launchFailureFailsJob()
{
    FfmpegJob job;
    job.setExecutable(m_dir.filePath(QStringLiteral("missing/ffmpeg")));
    ActionProbe failure;
    job.setPostJobFailedAction(new RecordingAction(&failure));
    QSignalSpy stateSpy(&job, &AbstractJob::jobStateChanged);
    job.start();
    QTRY_COMPARE(job.state(), AbstractJob::Failed);
    // Even a program that cannot be started takes the job through Running, so listeners see the
    // same sequence as for a failed run.
    QCOMPARE(states(stateSpy), (QList<int> { AbstractJob::Running, AbstractJob::Failed }));
    QCOMPARE(failure.runs, 1);
    QVERIFY2(job.log().contains(QLatin1String("Failed to start")), qPrintable(job.log()));
}

void TestJob::destructorRemovesTemporaryOutput_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("named");
    QTest::addColumn<bool>("removed");

    QTest::newRow("pending output") << QStringLiteral(".pending_1234.mp4") << true << true;
    // The job knows the file only by its object name. If that is not set, nothing is removed, even
    // though the file name has the pending prefix.
    QTest::newRow("default object name") << QStringLiteral(".pending_5678.mp4") << false << false;
    QTest::newRow("case matters") << QStringLiteral(".PENDING_9.mp4") << true << false;
}

void TestJob::destructorRemovesTemporaryOutput()
{
    QFETCH(QString, fileName);
    QFETCH(bool, named);
    QFETCH(bool, removed);

    const QString path = m_dir.filePath(fileName);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Both kinds of job must clean up in the same way, so the check is repeated for each.
    for (int kind = 0; kind < 2; ++kind) {
        // The first pass may have removed the file; opening it for writing creates it again for
        // the second pass.
        QVERIFY(QFile::exists(path) || QFile(path).open(QIODevice::WriteOnly));
        AbstractJob* job = kind == 0 ? static_cast<AbstractJob*>(new FfmpegJob) : new ImageConvertJob;
        if (named)
            job->setObjectName(path);
        // Deleted through the base pointer, so the clean-up has to work from there for either
        // kind.
        delete job;
        QCOMPARE(!QFile::exists(path), removed);
    }
    // Clears away the file in the rows where the job rightly leaves it.
    QFile::remove(path);
}

void TestJob::childPriority_data()
{
    QTest::addColumn<bool>("high");
    QTest::newRow("queued job") << false;
    QTest::newRow("waited-for job") << true;
}

void TestJob::childPriority()
{
    QFETCH(bool, high);
    const FakeTool ffmpeg = freshFfmpeg();
    // The child has to be alive while its priority is read.
    ffmpeg.script(0, QString(), QString(), 3000);
    FfmpegJob job;
    job.setExecutable(ffmpeg.path());
    job.setHighPriority(high);
    job.start();
    QVERIFY(job.waitForStarted(5000));
    // Lets pending events be handled before the priority is read.
    QCoreApplication::processEvents();
    // getpriority() can return -1 as a valid value, so an error can only be told by clearing errno
    // before the call and checking it after.
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, static_cast<id_t>(job.processId()));
    QCOMPARE(errno, 0);
    if (high)
        QVERIFY(nice <= 0); // raised where permitted, else left as it was
    else
        QCOMPARE(nice, 10);
    job.stop();
    // The child sleeps for 3 s, so this waits for the stop to take effect and lets the process end
    // before the job is destroyed.
    QVERIFY(job.waitForFinished(5000));
}

HARLUNE_TEST_GUILESS_MAIN(TestJob)
#include "tst_job.moc"
