// Measures what FFProbe adds to ffprobe itself: the same files are probed one after the other by
// ffprobe run bare through QProcess (same arguments, output read whole), at the benchmark's own
// priority and at the probe's, and by FFProbe as its callers use it (one object per file,
// probeAndWait with 3000 ms, record parsed, its messages written where the program writes them).
// The sides take turns file by file, the order turning from file to file and round to round, so
// that all see the same machine state; medians of the rounds are printed with the ratios, for each
// file count asked (default 10 100 200 1000).
#include "bench/support/BenchSupport.h"
#include "bench/support/ProcessTree.h"
#include "common/core/DebugLog.h"
#include "converter/media/FFProbe.h"
#include "platform/system/ToolLocator.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace BenchSupport;

namespace {

// A few kinds of tiny media, copied under as many names as needed.
QStringList makeFiles(const QString& folder, int count)
{
    const QList<QPair<QString, QStringList>> kinds {
        { "video.mp4",
            { "-f", "lavfi", "-i", "testsrc=size=160x120:rate=10:duration=2", "-f", "lavfi", "-i",
                "sine=duration=2", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest" } },
        { "song.mp3", { "-f", "lavfi", "-i", "sine=duration=2" } },
        { "clip.mkv", { "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10:duration=2", "-c:v", "mpeg4" } },
    };
    return makeMediaCopies(folder, kinds, count, 60000);
}

void ffprobeOnce(const QString& file)
{
    FFProbe probe;
    if (!probe.probeAndWait(file, 3000))
        std::fprintf(stderr, "probe failed: %s\n", qPrintable(file));
}

// One round: every file probed by every side, the sides taking turns file by file with the order
// turning from file to file, so a change in the machine's load within the round weighs on all
// alike. The nanoseconds each side spent.
std::vector<qint64> probeRound(const QString& ffprobe, const QStringList& files, int round)
{
    const QList<std::function<void(const QString&)>> sides {
        [&ffprobe](const QString& file) { bareProbe(ffprobe, file, BarePriority::Own); },
        [&ffprobe](const QString& file) { bareProbe(ffprobe, file, BarePriority::Suite); },
        ffprobeOnce,
    };
    std::vector<qint64> spent(size_t(sides.size()), 0);
    for (int i = 0; i < files.size(); ++i) {
        for (const int side : turnOrder(sides.size(), round + i)) {
            QElapsedTimer timer;
            timer.start();
            sides.at(side)(files.at(i));
            spent[size_t(side)] += timer.nsecsElapsed();
        }
    }
    return spent;
}

qint64 folderBytes(const QString& path)
{
    qint64 bytes = 0;
    for (const QFileInfo& file : QDir(path).entryInfoList(QDir::Files))
        bytes += file.size();
    return bytes;
}

} // namespace

int main(int argc, char* argv[])
{
    // Figures are printed as they come, so a run stopped early keeps them.
    setvbuf(stdout, nullptr, _IOLBF, 0);
    QCoreApplication app(argc, argv);
    const QString ffprobe = ToolLocator::ffprobe();
    if (ffprobe.isEmpty() || ToolLocator::ffmpeg().isEmpty()) {
        std::fprintf(stderr, "ffmpeg and ffprobe are needed\n");
        return 1;
    }
    QList<int> counts;
    for (const QString& arg : app.arguments().mid(1))
        counts << arg.toInt();
    if (counts.isEmpty())
        counts = { 10, 100, 200, 1000 };
    const int rounds = envInt("BENCH_RUNS", 3);

    QTemporaryDir folder;
    const QStringList all = makeFiles(folder.path(), *std::max_element(counts.begin(), counts.end()));
    if (all.isEmpty()) {
        std::fprintf(stderr, "could not make the media files\n");
        return 1;
    }
    // Messages go where the program sends them (its log file and stderr), so what FFProbe logs is
    // timed with it.
    const QString logFolder = QDir(folder.path()).filePath(QStringLiteral("log"));
    DebugLog::install(logFolder, QStringLiteral("Harlune"));
    const QString own = ownPriorityText();
    const QString probes = priorityText(ProcessPriority::Level::High);
    printMachine();
    std::printf(
        "ffprobe: %s, %d round(s) each\n"
        "bare ffprobe at the benchmark's own priority: %s; at the probe's, as FFProbe's children: %s\n",
        qPrintable(ffprobe), rounds, qPrintable(own), qPrintable(probes));
    std::printf("%8s %14s %14s %14s %12s %12s %10s\n", "files", "own ms/file", "probe's ms/f", "FFProbe ms/f",
        "/ same prio", "/ own prio", "log B/file");
    for (const int count : counts) {
        const QStringList files = all.mid(0, count);
        QList<double> bareOwn, bareSame, probed;
        const qint64 logBefore = folderBytes(logFolder);
        for (int r = 0; r < rounds; ++r) {
            const std::vector<qint64> spent = probeRound(ffprobe, files, r);
            bareOwn << double(spent[0]);
            bareSame << double(spent[1]);
            probed << double(spent[2]);
            std::printf("%8d round %d: own %.2f, probe's %.2f, FFProbe %.2f ms/file\n", count, r + 1,
                spent[0] / 1e6 / count, spent[1] / 1e6 / count, spent[2] / 1e6 / count);
        }
        const double logged = double(folderBytes(logFolder) - logBefore) / rounds / count;
        const double ownMs = median(bareOwn) / 1e6 / count;
        const double sameMs = median(bareSame) / 1e6 / count;
        const double probeMs = median(probed) / 1e6 / count;
        std::printf("%8d %14.2f %14.2f %14.2f %12.3f %12.3f %10.0f\n", count, ownMs, sameMs, probeMs,
            probeMs / sameMs, probeMs / ownMs, logged);
        std::fflush(stdout);
    }
    printMachine();
    return 0;
}
