/*
 * Makes test media, runs plain tools as baselines, and measures how promptly the GUI thread
 * answers. The tool runs start processes directly and block until these end or a time limit
 * passes. The stall monitor instead has a sampling thread that posts calls to the GUI thread, and
 * the two share one State. Its start and stop therefore belong on the GUI thread, which has to run
 * its event loop in between for samples to arrive.
 */
#include "bench/support/BenchSupport.h"

#include "converter/media/FfmpegInput.h"
#include "converter/media/GifArgs.h"
#include "platform/system/ToolLocator.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QWaitCondition>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>

#include <sys/resource.h>

namespace BenchSupport {

namespace {

QString shellQuote(const QString& text)
{
    QString quoted = text;
    // Nothing can be escaped inside single quotes, so each quote closes the string, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace

bool runTool(const QString& program, const QStringList& args, int timeoutMs)
{
    QProcess process;
    process.start(program, args);
    // waitForFinished is false for a timeout and also for a program that could not start. A
    // process still running is killed when the QProcess goes out of scope.
    return process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

QStringList makeMediaCopies(
    const QString& folder, const QList<QPair<QString, QStringList>>& kinds, int count, int timeoutMs)
{
    const QString ffmpeg = ToolLocator::ffmpeg();
    const QStringList quiet { QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"),
        QStringLiteral("error"), QStringLiteral("-y") };
    QStringList sources;
    for (const auto& kind : kinds) {
        const QString path = QDir(folder).filePath(kind.first);
        if (!runTool(ffmpeg, quiet + kind.second + QStringList { path }, timeoutMs))
            return {};
        sources << path;
    }
    QStringList files;
    for (int i = 0; i < count; ++i) {
        // With two kinds and a count of 5 the sources go 0, 1, 0, 1, 0. A positive count needs at
        // least one kind, or the remainder has no divisor.
        const QString source = sources.at(i % sources.size());
        const QString copy
            = QDir(folder).filePath(QStringLiteral("%1_%2").arg(i).arg(QFileInfo(source).fileName()));
        // QFile::copy does not overwrite, so a numbered name left from an earlier run makes the
        // whole call return empty. The sources stay in the folder but are not in the returned
        // list.
        if (!QFile::copy(source, copy))
            return {};
        files << copy;
    }
    return files;
}

QStringList makeClips(const QString& folder, int count, int seconds)
{
    QStringList clips;
    for (int i = 0; i < count; ++i) {
        const QString path = QDir(folder).filePath(QStringLiteral("clip%1.mkv").arg(i));
        // The tone rises by 20 Hz per clip: clip 0 has 220 Hz, clip 3 has 280 Hz.
        if (!runTool(ToolLocator::ffmpeg(),
                { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                    QStringLiteral("lavfi"), QStringLiteral("-i"),
                    QStringLiteral("testsrc=size=1280x720:rate=25:duration=%1").arg(seconds),
                    QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                    QStringLiteral("sine=frequency=%1:sample_rate=44100:duration=%2")
                        .arg(220 + 20 * i)
                        .arg(seconds),
                    QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-q:v"),
                    QStringLiteral("4"), QStringLiteral("-c:a"), QStringLiteral("pcm_s16le"), path },
                120000))
            return {};
        clips << path;
    }
    return clips;
}

namespace {

// Sets the level on the child as soon as it has started, as the suite's probes and jobs do.
void takeLevel(QProcess& process, BarePriority priority, ProcessPriority::Level level)
{
    // Has to be connected before the process starts, or the started signal could be missed. With
    // Own nothing is connected and the child keeps the inherited priority.
    if (priority == BarePriority::Suite)
        QObject::connect(&process, &QProcess::started, &process,
            [&process, level] { ProcessPriority::set(process.processId(), level); });
}

} // namespace

// Tries the level on a throwaway sleep and reads back what the kernel reports. If the child does
// not start, the benchmark's own nice value is returned.
int grantedNice(ProcessPriority::Level level)
{
    QProcess child;
    child.start(QStringLiteral("sleep"), { QStringLiteral("5") });
    if (!child.waitForStarted(3000))
        return getpriority(PRIO_PROCESS, 0);
    ProcessPriority::set(child.processId(), level);
    const int granted = getpriority(PRIO_PROCESS, static_cast<id_t>(child.processId()));
    child.kill();
    child.waitForFinished(3000);
    return granted;
}

QString priorityText(ProcessPriority::Level level)
{
    // Wanted -10 but granted 0 reads "nice 0 (raising to -10 refused)". Each call starts a child
    // to find out.
    const int wanted = ProcessPriority::niceValue(level);
    const int granted = grantedNice(level);
    return granted == wanted ? QStringLiteral("nice %1").arg(wanted)
                             : QStringLiteral("nice %1 (raising to %2 refused)").arg(granted).arg(wanted);
}

QString ownPriorityText()
{
    return QStringLiteral("nice %1").arg(getpriority(PRIO_PROCESS, 0));
}

void bareProbe(const QString& ffprobe, const QString& file, BarePriority priority)
{
    QProcess process;
    takeLevel(process, priority, ProcessPriority::Level::High);
    process.start(ffprobe,
        { QStringLiteral("-v"), QStringLiteral("quiet"), QStringLiteral("-print_format"),
            QStringLiteral("json"), QStringLiteral("-show_format"), QStringLiteral("-show_streams"),
            QStringLiteral("-i"), ffmpegInput(file) });
    // The wait also collects the child's output, so a long answer cannot fill the pipe and block
    // it.
    process.waitForFinished(3000);
    process.readAllStandardOutput();
}

void bareSnapshot(const QString& file, const QString& snapshot, double durationSeconds, BarePriority priority)
{
    QProcess ffmpeg;
    takeLevel(ffmpeg, priority, ProcessPriority::Level::AboveNormal);
    ffmpeg.start(ToolLocator::ffmpeg(), buildSnapshotArgs(file, snapshot, durationSeconds));
    ffmpeg.waitForFinished(30000);
}

double shellBatch(const QList<QStringList>& ffmpegArgs, const QString& program)
{
    QString commands;
    for (const QStringList& args : ffmpegArgs) {
        QStringList words { shellQuote(program.isEmpty() ? ToolLocator::ffmpeg() : program) };
        for (const QString& arg : args)
            words << shellQuote(arg);
        // One command per line, so an argument that holds a newline would be cut in two.
        commands += words.join(QLatin1Char(' ')) + QStringLiteral(" 2>/dev/null\n");
    }
    QElapsedTimer clock;
    clock.start();
    QProcess shell;
    shell.start(QStringLiteral("/bin/sh"),
        { QStringLiteral("-c"), QStringLiteral("tr '\\n' '\\0' | nice -n 10 xargs -0 -P 3 -n 1 sh -c") });
    shell.write(commands.toUtf8());
    // Without the end of input tr and xargs would wait for more commands, and the wait below has
    // no limit.
    shell.closeWriteChannel();
    shell.waitForFinished(-1);
    return clock.nsecsElapsed() / 1e6;
}

// Shared by the GUI thread and the sampling thread. The mutex guards latencies, in milliseconds,
// and pairs with answered; running is atomic because the sampler also reads it without the lock.
struct GuiStallMonitor::State
{
    QThread* thread = nullptr;
    std::atomic<bool> running { false };
    QMutex mutex;
    QWaitCondition answered;
    QList<double> latencies;
};

GuiStallMonitor::GuiStallMonitor()
    : m_state(new State)
{
}

GuiStallMonitor::~GuiStallMonitor()
{
    // The thread and its posted calls write to the state, so they must be finished before it is
    // deleted.
    stop();
    delete m_state;
}

void GuiStallMonitor::start()
{
    // Ends an earlier run first, so the list can be cleared without the lock and a restart begins
    // with no samples.
    stop();
    m_state->latencies.clear();
    m_state->running = true;
    State* state = m_state;
    m_state->thread = QThread::create([state] {
        QObject* gui = QCoreApplication::instance();
        while (state->running) {
            QElapsedTimer clock;
            clock.start();
            // Shared ownership, because stop can end the sampler's wait before the call has run,
            // and the call still writes the flag later.
            auto done = std::make_shared<std::atomic<bool>>(false);
            QMetaObject::invokeMethod(
                gui,
                [state, done] {
                    // Setting the flag under the mutex keeps the wake-up from falling between the
                    // sampler's test and its wait.
                    QMutexLocker lock(&state->mutex);
                    *done = true;
                    state->answered.wakeAll();
                },
                Qt::QueuedConnection);
            {
                QMutexLocker lock(&state->mutex);
                // The 50 ms limit lets the sampler notice that running was cleared even if no
                // answer comes.
                while (!*done && state->running)
                    state->answered.wait(&state->mutex, 50);
                // An abandoned call leaves no sample. One call is out at a time, so a GUI thread
                // blocked for 200 ms gives one latency of about 200, not many.
                if (*done)
                    state->latencies << clock.nsecsElapsed() / 1e6;
            }
            QThread::msleep(10);
        }
    });
    m_state->thread->start();
}

void GuiStallMonitor::stop()
{
    if (!m_state->thread)
        return;
    m_state->running = false;
    // Events are processed between the short waits, so the GUI thread can still answer the call
    // the sampler is waiting for.
    while (!m_state->thread->wait(5))
        QCoreApplication::processEvents();
    delete m_state->thread;
    m_state->thread = nullptr;
    // A call still on its way must not outlive the state it writes to.
    QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
}

double GuiStallMonitor::longestMs() const
{
    // The lock allows reading while sampling goes on. Without samples the result is 0, so check
    // samples() to tell that from a quick GUI thread.
    QMutexLocker lock(&m_state->mutex);
    return m_state->latencies.isEmpty() ? 0 : *std::max_element(m_state->latencies.cbegin(), m_state->latencies.cend());
}

int GuiStallMonitor::stallsOver(double limitMs) const
{
    QMutexLocker lock(&m_state->mutex);
    // The comparison is strict: latencies 40, 100 and 120 with a limit of 100 count as one stall.
    return int(std::count_if(
        m_state->latencies.cbegin(), m_state->latencies.cend(), [limitMs](double ms) { return ms > limitMs; }));
}

int GuiStallMonitor::samples() const
{
    QMutexLocker lock(&m_state->mutex);
    return m_state->latencies.size();
}

} // namespace BenchSupport
