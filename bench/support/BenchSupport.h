#pragma once

#include "bench/support/BenchCore.h"
#include "platform/system/ProcessPriority.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

// Steps the benchmarks share: settings from the environment, medians, generated media and the
// bare baselines that the suite's own paths are measured against.
namespace BenchSupport {


// Runs the program to its end; true when it exited normally with code 0.
bool runTool(const QString& program, const QStringList& args, int timeoutMs);
// Makes each kind of media once with ffmpeg (its file name and the arguments before the output
// path), then copies them in turn under `count` numbered names; empty when a step fails.
QStringList makeMediaCopies(
    const QString& folder, const QList<QPair<QString, QStringList>>& kinds, int count, int timeoutMs);
// `count` 1280x720 MPEG-4/PCM MKV clips of `seconds`, each with a tone of its own; empty when
// ffmpeg fails.
QStringList makeClips(const QString& folder, int count, int seconds);

// The priority a bare baseline runs its tool at: the benchmark's own, or the level the suite gives
// the same tool, set the same way once the child has started (raising it needs a privilege; a
// refusal leaves the child at the benchmark's priority, as it leaves the suite's).
enum class BarePriority
{
    Own,
    Suite
};
// The nice value a child given the level really gets on this machine.
int grantedNice(ProcessPriority::Level level);
// "nice -10" for the level, with "(raising to -10 refused)" when this machine did not allow it.
QString priorityText(ProcessPriority::Level level);
// "nice 0": the benchmark's own priority, which its children inherit.
QString ownPriorityText();

// ffprobe run bare with the arguments FFProbe gives it, its output read whole; at the suite's
// priority its level is the probe's (High).
void bareProbe(const QString& ffprobe, const QString& file, BarePriority priority = BarePriority::Own);
// The ffmpeg snapshot that becomes a row's thumbnail; at the suite's priority its level is that
// of the thumbnail job (AboveNormal).
void bareSnapshot(
    const QString& file, const QString& snapshot, double durationSeconds, BarePriority priority);
// Runs ffmpeg (or the given program) with each argument list, three at a time under xargs at the
// below-normal priority the job queue gives its children; the milliseconds the whole batch took.
double shellBatch(const QList<QStringList>& ffmpegArgs, const QString& program = QString());

// Runs the argument lists as FfmpegJobs through the job queue with the given scheduling delay;
// the milliseconds until every job ended. The queue is emptied and settled afterwards.
double queueBatch(const QList<QStringList>& ffmpegArgs, int durationMs, int scheduleDelay);
// Runs the event loop until the scheduling passes that the queue's last changes asked for (each
// up to its delay later) are over: one still due would start the next batch's first jobs without
// their delay, and the figures would depend on which side ran before.
void settleQueue();

// Measures, from a thread of its own, how late the GUI thread answers: every few milliseconds it
// posts a call to the GUI thread and waits for it to run. Stalls are the answers that came later
// than the limit.
class GuiStallMonitor
{
public:
    GuiStallMonitor();
    ~GuiStallMonitor();
    void start();
    void stop();
    double longestMs() const;
    int stallsOver(double limitMs) const;
    int samples() const;

private:
    struct State;
    State* m_state;
};

} // namespace BenchSupport
