// Measures what FFProbe adds to ffprobe itself: the same files are probed one after the other by
// ffprobe run bare through QProcess (same arguments, output read whole) and by FFProbe as its
// callers use it (one object per file, probeAndWait with 3000 ms, record parsed). The two are
// interleaved per round so that both see the same machine state; medians of the rounds are printed
// with their ratio, for each file count asked (default 10 100 200 1000).
#include "bench/support/BenchSupport.h"
#include "converter/media/FFProbe.h"
#include "platform/system/ToolLocator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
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

qint64 bareRun(const QString& ffprobe, const QStringList& files)
{
    QElapsedTimer timer;
    timer.start();
    for (const QString& file : files)
        bareProbe(ffprobe, file);
    return timer.nsecsElapsed();
}

qint64 probeRun(const QStringList& files)
{
    QElapsedTimer timer;
    timer.start();
    for (const QString& file : files) {
        FFProbe probe;
        if (!probe.probeAndWait(file, 3000))
            std::fprintf(stderr, "probe failed: %s\n", qPrintable(file));
    }
    return timer.nsecsElapsed();
}

double median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// The program's debug log writes to a file; here the text is built but not printed.
void quietHandler(QtMsgType, const QMessageLogContext&, const QString&) { }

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
    qInstallMessageHandler(quietHandler);
    std::printf("ffprobe: %s, %d round(s) each\n", qPrintable(ffprobe), rounds);
    std::printf("%8s %16s %16s %8s\n", "files", "ffprobe ms/file", "FFProbe ms/file", "ratio");
    for (const int count : counts) {
        const QStringList files = all.mid(0, count);
        std::vector<qint64> bare, probed;
        for (int r = 0; r < rounds; ++r) {
            bare.push_back(bareRun(ffprobe, files));
            probed.push_back(probeRun(files));
        }
        const double bareMs = median(bare) / 1e6 / count;
        const double probeMs = median(probed) / 1e6 / count;
        std::printf("%8d %16.2f %16.2f %8.3f\n", count, bareMs, probeMs, probeMs / bareMs);
        std::fflush(stdout);
    }
    return 0;
}
