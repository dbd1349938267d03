// Converter page benchmarks; see bench/README.md.
//
// Adding: the page's add-files run (ffprobe and a thumbnail per file on the tool pool; GUI thread:
// one row per file), all at once and one call per file, against the same ffprobe and ffmpeg
// snapshot commands run bare on as many threads, at the page's priorities and at the benchmark's
// own; then Clear List. GUI stalls are seen from another thread, memory is the process's resident
// size.
// Converting: a batch of clips started with Convert All (jobs, progress, post-job probing, history
// rows) against the same ffmpeg lists as bare jobs through the queue, and run three at a time by a
// shell.
// The sides of every round take turns, the order turning each round.
#include "bench/support/BenchPage.h"
#include "bench/support/BenchSupport.h"
#include "bench/support/ProcessTree.h"
#include "common/widgets/ModalRunner.h"
#include "converter/app/StoragePath.h"
#include "converter/media/ConvertArgs.h"
#include "converter/media/GifArgs.h"
#include "converter/media/JobManager.h"
#include "converter/media/MediaToolPool.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/common/AddFileDialog.h"
#include "converter/tools/converter/AVConverterListWidget.h"
#include "converter/tools/converter/AVConverterPage.h"
#include "platform/system/ToolLocator.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThreadPool>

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

// What the page does per file, without the page: ffprobe, and for files with a picture the
// snapshot that becomes the thumbnail, on as many threads as the page's tool pool has.
double bareAdd(const QStringList& files, const QString& folder, int workers, BarePriority priority)
{
    QThreadPool pool;
    pool.setMaxThreadCount(workers);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < files.size(); ++i) {
        const QString file = files.at(i);
        pool.start([file, folder, i, priority] {
            bareProbe(ToolLocator::ffprobe(), file, priority);
            if (file.endsWith(QLatin1String(".mp4"))) {
                const QString snapshot = QDir(folder).filePath(QStringLiteral("snapshot%1.png").arg(i));
                bareSnapshot(file, snapshot, 2, priority);
                QFile::remove(snapshot);
            }
        });
    }
    pool.waitForDone();
    return clock.nsecsElapsed() / 1e6;
}

struct AddRun
{
    double ms = 0;
    double longestStallMs = 0;
    int stalls = 0;
    bool inOrder = false;
    double rowKiB = 0;
    // Share of the rows' memory still held after Clear List.
    double keptShare = 0;
    double clearMs = 0;
    double clearLongestStallMs = 0;
    int clearStalls = 0;
};

void rest(int ms)
{
    spinUntil([] { return false; }, ms);
}

// Adds the files to a fresh page, all at once (the file dialog, a drop) or one call per file (the
// downloader's hand-overs), then empties the list with Clear List.
AddRun pageAdd(const QStringList& files, bool oneByOne)
{
    AddRun run;
    AVConverterPage page;
    page.resize(1000, 700);
    page.show();
    AVConverterListWidget* list = page.findChild<AVConverterListWidget*>();
    rest(200);
    const double before = residentKiB();
    GuiStallMonitor monitor;
    monitor.start();
    QElapsedTimer clock;
    clock.start();
    if (oneByOne) {
        for (const QString& file : files)
            page.doAddFileAsync({ file });
    } else {
        page.doAddFileAsync(files);
    }
    // The progress dialog closes when the last file has been read; a file the page refused (a probe
    // that timed out on a loaded machine) leaves a row short rather than a wait without end.
    AddFileDialog* progress = page.findChild<AddFileDialog*>();
    const bool done = spinUntil([&] { return !progress->isVisible(); }, 3600 * 1000)
        && list->count() == files.size();
    run.ms = clock.nsecsElapsed() / 1e6;
    monitor.stop();
    run.longestStallMs = monitor.longestMs();
    run.stalls = monitor.stallsOver(100);
    if (!done)
        std::fprintf(stderr, "only %d of %d files became rows\n", list->count(), int(files.size()));
    run.inOrder = list->count() == files.size();
    for (int i = 0; run.inOrder && i < list->count(); ++i) {
        const auto* item = dynamic_cast<AVConverterListWidgetItem*>(list->item(i));
        run.inOrder = item && item->filePath() == files.at(i);
    }
    rest(200);
    const double withRows = residentKiB();
    run.rowKiB = (withRows - before) / files.size();

    QList<QPointer<QWidget>> rowWidgets;
    for (int i = 0; i < list->count(); ++i) {
        if (QWidget* widget = list->itemWidget(list->item(i)))
            rowWidgets << widget;
    }
    ModalRunner::setRunner([](QDialog*) { return int(QDialog::Accepted); });
    monitor.start();
    clock.restart();
    page.findChild<QPushButton*>(QStringLiteral("btnClearList"))->click();
    // Done when the entries are gone and every row widget has been deleted.
    spinUntil(
        [list, &rowWidgets] {
            return list->count() == 0
                && std::all_of(rowWidgets.begin(), rowWidgets.end(), [](const QPointer<QWidget>& row) { return !row; });
        },
        600 * 1000);
    run.clearMs = clock.nsecsElapsed() / 1e6;
    monitor.stop();
    ModalRunner::setRunner(nullptr);
    run.clearLongestStallMs = monitor.longestMs();
    run.clearStalls = monitor.stallsOver(100);
    rest(500);
    const double afterClear = residentKiB();
    run.keptShare = withRows > before ? (afterClear - before) / (withRows - before) : 0;
    return run;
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
    const int workers = MediaToolPool::instance()->maxThreadCount();
    std::printf(
        "Adding files (half 320x180 H.264/AAC MP4, half MP3), %d runs, medians. bare = ffprobe and the\n"
        "snapshot on %d threads (the page's pool), at the page's priorities (probes: %s; thumbnails:\n"
        "%s) and at the benchmark's own (%s); stall = longest GUI answer and answers over 100 ms,\n"
        "seen from another thread; KiB/row = resident growth per row; kept = share of it still held\n"
        "after Clear List; clear = Clear List until the rows are deleted\n",
        runs, workers, qPrintable(priorityText(ProcessPriority::Level::High)),
        qPrintable(priorityText(ProcessPriority::Level::AboveNormal)), qPrintable(ownPriorityText()));
    std::printf("  %6s %-9s %9s %9s %7s %9s %7s %8s %5s %5s %8s %5s %9s %8s %5s\n", "files", "way",
        "bare ms/f", "page ms/f", "ratio", "own ms/f", "/ own", "stall ms", ">100", "order", "KiB/row",
        "kept", "clear ms", "stall ms", ">100");
    for (int count : counts) {
        const QStringList files = all.mid(0, count);
        for (bool oneByOne : { false, true }) {
            QList<double> bare, bareOwn, page, stall, stalls, row, kept, clear, clearStall, clearStalls;
            bool inOrder = true;
            for (int r = 0; r < runs; ++r) {
                runInTurn(r,
                    { [&] { bare << bareAdd(files, dir.path(), workers, BarePriority::Suite); },
                        [&] { bareOwn << bareAdd(files, dir.path(), workers, BarePriority::Own); },
                        [&] {
                            const AddRun run = pageAdd(files, oneByOne);
                            page << run.ms;
                            stall << run.longestStallMs;
                            stalls << run.stalls;
                            row << run.rowKiB;
                            kept << run.keptShare;
                            clear << run.clearMs;
                            clearStall << run.clearLongestStallMs;
                            clearStalls << run.clearStalls;
                            inOrder = inOrder && run.inOrder;
                        } });
                std::printf("  %6d %-9s run %d: bare %.2f, own %.2f, page %.2f ms/file\n", count,
                    oneByOne ? "hand-over" : "dialog", r + 1, bare.last() / count, bareOwn.last() / count,
                    page.last() / count);
            }
            const double bareMs = median(bare) / count;
            const double bareOwnMs = median(bareOwn) / count;
            const double pageMs = median(page) / count;
            std::printf(
                "  %6d %-9s %9.2f %9.2f %7.3f %9.2f %7.3f %8.1f %5.0f %5s %8.1f %4.0f%% %9.1f %8.1f %5.0f\n",
                count, oneByOne ? "hand-over" : "dialog", bareMs, pageMs, pageMs / bareMs, bareOwnMs,
                pageMs / bareOwnMs, median(stall), median(stalls), inOrder ? "yes" : "NO", median(row),
                100 * median(kept), median(clear), median(clearStall), median(clearStalls));
        }
    }
}

AVOutputFormat mp4Format()
{
    AVOutputFormat format;
    format.mediaType = 1;
    format.suffix = QStringLiteral("MP4");
    return format;
}

// The page's own lists for these clips, as its rows build them.
QList<QStringList> pageCommands(const QStringList& clips, const QString& outFolder, const QString& prefix)
{
    QList<QStringList> commands;
    for (int i = 0; i < clips.size(); ++i) {
        AVCutInfo cut;
        cut.sourceVideoWidth = 1280;
        cut.sourceVideoHeight = 720;
        commands << buildConvertArgs(
            clips.at(i), QDir(outFolder).filePath(prefix + QStringLiteral("%1.mp4").arg(i)), mp4Format(), cut);
    }
    return commands;
}

double pageConvert(const QStringList& clips, int scheduleDelay)
{
    JobManager::instance()->setScheduleDelay(scheduleDelay);
    AVConverterPage page;
    page.setOutputFormat(mp4Format());
    AVConverterListWidget* list = page.findChild<AVConverterListWidget*>();
    BenchPage::addAndWait(&page, list, clips.size(), [&] { page.doAddFileAsync(clips); });
    return BenchPage::convertAll(&page, list, "conversions");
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
    std::printf("Converting %d clips of %d s (1280x720 MPEG-4/PCM MKV) to MP4 with Convert All, %d runs;\n"
                "the queue alone runs the page's own ffmpeg lists as bare FfmpegJobs\n",
        count, seconds, runs);
    QList<double> shell, pageDefault, pageNoDelay, queueDefault, queueNoDelay;
    const auto clearOutputs = [&output] {
        QDir folder(output);
        for (const QString& name : folder.entryList(QDir::Files))
            folder.remove(name);
    };
    const auto note = [&clearOutputs](const char* what, int run, double ms) {
        std::printf("    run %d: %-22s %9.1f ms\n", run + 1, what, ms);
        clearOutputs();
    };
    const QString queuePrefix = QStringLiteral("queue");
    for (int run = 0; run < runs; ++run) {
        runInTurn(run,
            { [&] {
                 shell << shellBatch(pageCommands(clips, output, QStringLiteral("shell")));
                 note("shell (xargs -P 3)", run, shell.last());
             },
                [&] {
                    queueDefault << queueBatch(pageCommands(clips, output, queuePrefix), seconds * 1000,
                        JobManager::DefaultScheduleDelayMs);
                    note("queue, 1000 ms delay", run, queueDefault.last());
                },
                [&] {
                    pageDefault << pageConvert(clips, JobManager::DefaultScheduleDelayMs);
                    note("page, 1000 ms delay", run, pageDefault.last());
                },
                [&] {
                    queueNoDelay << queueBatch(pageCommands(clips, output, queuePrefix), seconds * 1000, 0);
                    note("queue, no delay", run, queueNoDelay.last());
                },
                [&] {
                    pageNoDelay << pageConvert(clips, 0);
                    note("page, no delay", run, pageNoDelay.last());
                } });
    }
    const double base = median(shell);
    std::printf("  shell (xargs -P 3)       %9.1f ms\n", base);
    std::printf("  queue, 1000 ms delay     %9.1f ms   ratio to shell %.3f\n", median(queueDefault),
        median(queueDefault) / base);
    std::printf("  page, 1000 ms delay      %9.1f ms   ratio to shell %.3f, page / queue %.3f\n",
        median(pageDefault), median(pageDefault) / base, median(pageDefault) / median(queueDefault));
    std::printf("  queue, no delay          %9.1f ms   ratio to shell %.3f\n", median(queueNoDelay),
        median(queueNoDelay) / base);
    std::printf("  page, no delay           %9.1f ms   ratio to shell %.3f, page / queue %.3f\n",
        median(pageNoDelay), median(pageNoDelay) / base, median(pageNoDelay) / median(queueNoDelay));
}

} // namespace

int main(int argc, char* argv[])
{
    // Figures are printed as they come, so a run stopped early keeps them.
    setvbuf(stdout, nullptr, _IOLBF, 0);
    QTemporaryDir home;
    BenchPage::usePrivateHome(home);
    QApplication app(argc, argv);
    BenchPage::prepareApplication(home);

    if (ToolLocator::ffmpeg().isEmpty() || ToolLocator::ffprobe().isEmpty()) {
        std::printf("ffmpeg and ffprobe are needed\n");
        return 0;
    }
    printMachine();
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
    printMachine();
    return 0;
}
