// Converter page benchmarks; see bench/README.md.
//
// Adding: the page's add-files run (worker thread: ffprobe and a thumbnail per file; GUI thread:
// one row per file) against the same ffprobe and ffmpeg snapshot commands run bare one after the
// other, at several file counts.
// Converting: a batch of clips started with Convert All (jobs, progress, post-job probing, history
// rows) against the same ffmpeg commands run three at a time by a shell.
#include "AVConverterListWidget.h"
#include "AVConverterPage.h"
#include "AddFileDialog.h"
#include "BenchSupport.h"
#include "ConvertArgs.h"
#include "ConverterUsageEvents.h"
#include "GifArgs.h"
#include "JobManager.h"
#include "StoragePath.h"
#include "ToolLocator.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace BenchSupport;

namespace {

// A 320x180 H.264/AAC MP4 and an MP3, copied in turn under `count` names.
QStringList makeFiles(const QString& folder, int count)
{
    const QList<QPair<QString, QStringList>> kinds {
        { "video.mp4",
            { "-f", "lavfi", "-i", "testsrc=size=320x180:rate=25:duration=2", "-f", "lavfi", "-i",
                "sine=duration=2", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest" } },
        { "song.mp3", { "-f", "lavfi", "-i", "sine=duration=2" } },
    };
    return makeMediaCopies(folder, kinds, count, 120000);
}

// What the worker runs per file, without the worker: ffprobe, and for files with a picture the
// snapshot that becomes the thumbnail.
double bareAdd(const QStringList& files, const QString& folder)
{
    QElapsedTimer clock;
    clock.start();
    for (const QString& file : files) {
        bareProbe(ToolLocator::ffprobe(), file);
        if (file.endsWith(QLatin1String(".mp4"))) {
            const QString snapshot = QDir(folder).filePath(QStringLiteral("snapshot.png"));
            QProcess ffmpeg;
            ffmpeg.start(ToolLocator::ffmpeg(), buildSnapshotArgs(file, snapshot, 2));
            ffmpeg.waitForFinished(30000);
            QFile::remove(snapshot);
        }
    }
    return clock.nsecsElapsed() / 1e6;
}

double pageAdd(const QStringList& files)
{
    AVConverterPage page;
    AVConverterListWidget* list = page.findChild<AVConverterListWidget*>();
    QElapsedTimer clock;
    clock.start();
    page.doAddFileAsync(files);
    const bool done = spinUntil(
        [&] { return list->count() == files.size() && !page.findChild<AddFileDialog*>()->isVisible(); },
        3600 * 1000);
    const double elapsed = clock.nsecsElapsed() / 1e6;
    if (!done)
        std::fprintf(stderr, "only %d of %d files became rows\n", list->count(), int(files.size()));
    return elapsed;
}

void addBenchmark(const QList<int>& counts, int runs)
{
    QTemporaryDir dir;
    const int largest = *std::max_element(counts.begin(), counts.end());
    const QStringList all = makeFiles(dir.path(), largest);
    if (all.isEmpty()) {
        std::printf("adding: ffmpeg is not available, skipped\n");
        return;
    }
    std::printf("Adding files (half 320x180 H.264/AAC MP4, half MP3), %d runs\n", runs);
    std::printf("  %6s %14s %14s %8s\n", "files", "bare (ms/file)", "page (ms/file)", "ratio");
    for (int count : counts) {
        const QStringList files = all.mid(0, count);
        QList<double> bare;
        QList<double> page;
        for (int run = 0; run < runs; ++run) {
            bare << bareAdd(files, dir.path());
            page << pageAdd(files);
        }
        const double bareMs = median(bare) / count;
        const double pageMs = median(page) / count;
        std::printf("  %6d %14.2f %14.2f %8.3f\n", count, bareMs, pageMs, pageMs / bareMs);
    }
}

AVOutputFormat mp4Format()
{
    AVOutputFormat format;
    format.mediaType = 1;
    format.suffix = QStringLiteral("MP4");
    return format;
}

// The page's own lists for these clips, three at a time under xargs at the queue's priority.
double shellConvert(const QStringList& clips, const QString& outFolder)
{
    QList<QStringList> commands;
    for (int i = 0; i < clips.size(); ++i) {
        AVCutInfo cut;
        cut.sourceVideoWidth = 1280;
        cut.sourceVideoHeight = 720;
        commands << buildConvertArgs(
            clips.at(i), QDir(outFolder).filePath(QStringLiteral("shell%1.mp4").arg(i)), mp4Format(), cut);
    }
    return shellBatch(commands);
}

double pageConvert(const QStringList& clips, int scheduleDelay)
{
    JobManager::instance()->setScheduleDelay(scheduleDelay);
    AVConverterPage page;
    page.setOutputFormat(mp4Format());
    AVConverterListWidget* list = page.findChild<AVConverterListWidget*>();
    page.doAddFileAsync(clips);
    spinUntil([&] { return list->count() == clips.size() && !page.findChild<AddFileDialog*>()->isVisible(); },
        600 * 1000);

    QElapsedTimer clock;
    clock.start();
    page.findChild<QPushButton*>(QStringLiteral("btnConvertAll"))->click();
    // Completed rows leave the list; a failed one would stay.
    const bool done = spinUntil([list] { return list->count() == 0; }, 3600 * 1000);
    const double elapsed = clock.nsecsElapsed() / 1e6;
    if (!done)
        std::fprintf(stderr, "%d conversions did not complete\n", list->count());
    JobManager::instance()->stopAll();
    return elapsed;
}

void convertBenchmark(int runs)
{
    const int count = envInt("BENCH_CLIPS", 12);
    const int seconds = envInt("BENCH_CLIP_SECONDS", 8);
    QTemporaryDir dir;
    const QStringList clips = makeClips(dir.path(), count, seconds);
    if (clips.isEmpty()) {
        std::printf("converting: ffmpeg is not available, skipped\n");
        return;
    }
    const QString output = QDir(dir.path()).filePath(QStringLiteral("out"));
    QDir().mkpath(output);
    StoragePath::instance()->setStoragePath(output);
    std::printf("Converting %d clips of %d s (1280x720 MPEG-4/PCM MKV) to MP4 with Convert All, %d runs\n",
        count, seconds, runs);
    QList<double> shell;
    QList<double> pageDefault;
    QList<double> pageNoDelay;
    const auto clearOutputs = [&output] {
        QDir folder(output);
        for (const QString& name : folder.entryList(QDir::Files))
            folder.remove(name);
    };
    for (int run = 0; run < runs; ++run) {
        shell << shellConvert(clips, output);
        clearOutputs();
        pageDefault << pageConvert(clips, JobManager::DefaultScheduleDelayMs);
        clearOutputs();
        pageNoDelay << pageConvert(clips, 0);
        clearOutputs();
    }
    const double base = median(shell);
    std::printf("  shell (xargs -P 3)          %9.1f ms\n", base);
    std::printf("  page, 1000 ms queue delay   %9.1f ms   ratio %.3f\n", median(pageDefault),
        median(pageDefault) / base);
    std::printf("  page, no queue delay        %9.1f ms   ratio %.3f\n", median(pageNoDelay),
        median(pageNoDelay) / base);
}

} // namespace

int main(int argc, char* argv[])
{
    // A private HOME: the page keeps its settings, history and temporary files there.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/cache")).toUtf8());
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    const auto ignore = [](const QString&) {};
    ConverterUsageEvents::setSender(ignore);
    setUsageEventSender(ignore);

    if (ToolLocator::ffmpeg().isEmpty() || ToolLocator::ffprobe().isEmpty()) {
        std::printf("ffmpeg and ffprobe are needed\n");
        return 0;
    }
    const int runs = envInt("BENCH_RUNS", 3);
    QStringList args = app.arguments().mid(1);
    const bool addOnly = args.removeAll(QStringLiteral("--add-only")) > 0;
    const bool convertOnly = args.removeAll(QStringLiteral("--convert-only")) > 0;
    QList<int> counts;
    for (const QString& arg : qAsConst(args)) {
        if (arg.toInt() > 0)
            counts << arg.toInt();
    }
    if (counts.isEmpty())
        counts = { 10, 100, 1000 };
    if (!convertOnly)
        addBenchmark(counts, runs);
    if (!addOnly)
        convertBenchmark(runs);
    return 0;
}
