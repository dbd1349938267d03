#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

// Steps the benchmarks share: settings from the environment, medians, generated media and the
// bare baselines that the suite's own paths are measured against.
namespace BenchSupport {

// The variable's value when it is a positive whole number, else the fallback.
int envInt(const char* name, int fallback);
// The middle value, the upper of the two middle ones for an even count; 0 for none.
double median(QList<double> values);

// Runs the program to its end; true when it exited normally with code 0.
bool runTool(const QString& program, const QStringList& args, int timeoutMs);
// Makes each kind of media once with ffmpeg (its file name and the arguments before the output
// path), then copies them in turn under `count` numbered names; empty when a step fails.
QStringList makeMediaCopies(
    const QString& folder, const QList<QPair<QString, QStringList>>& kinds, int count, int timeoutMs);
// `count` 1280x720 MPEG-4/PCM MKV clips of `seconds`, each with a tone of its own; empty when
// ffmpeg fails.
QStringList makeClips(const QString& folder, int count, int seconds);

// ffprobe run bare with the arguments FFProbe gives it, its output read whole.
void bareProbe(const QString& ffprobe, const QString& file);
// Runs ffmpeg with each argument list, three at a time under xargs at the below-normal priority
// the job queue gives its children; the milliseconds the whole batch took.
double shellBatch(const QList<QStringList>& ffmpegArgs);

// Runs the event loop until done() holds, looking every few milliseconds; the loop sleeps in
// between, so the waiting takes no processor time from the children. Gives up after timeoutMs
// unless it is negative; whether done() holds.
bool spinUntil(const std::function<bool()>& done, int timeoutMs = -1);

} // namespace BenchSupport
