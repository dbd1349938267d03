// Compressor page benchmark; see bench/README.md.
//
// A batch of clips started with Compress All on the real page (jobs, progress, post-job probing,
// history rows) against the same ffmpeg commands run three at a time by a shell.
#include "bench/support/BenchPage.h"
#include "bench/support/BenchSupport.h"
#include "converter/app/Database.h"
#include "converter/app/StoragePath.h"
#include "converter/media/ConvertArgs.h"
#include "converter/media/FFProbe.h"
#include "converter/media/JobManager.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/compressor/AVCompressorListWidget.h"
#include "converter/tools/compressor/AVCompressorPage.h"
#include "converter/tools/compressor/CompressRules.h"
#include "platform/system/ToolLocator.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSlider>
#include <QTemporaryDir>

#include <cstdio>

using namespace BenchSupport;

namespace {

// Shared by both sides so that they do the same work: the page gets it as a slider value, the
// shell side as a ratio.
constexpr int Percent = 50;

// The ffmpeg lists the page's rows build for the clips, written to the output folder.
double shellCompress(const QStringList& clips, const QString& outFolder)
{
    // The lists are finished before shellBatch starts, so probing and list building stay out of
    // the time returned.
    QList<QStringList> commands;
    for (int i = 0; i < clips.size(); ++i) {
        // Belongs to no list; it holds the probed media info, from which the frame size and the
        // bounds of the setting are taken.
        AVConverterListWidgetItem item(Database::Compressor);
        item.setFilePath(clips.at(i));
        FFProbe probe;
        probe.probeAndWait(clips.at(i), 3000);
        item.setMediaInfo(probe.probeResult());
        AVOutputFormat format;
        format.mediaType = 1;
        format.suffix = QStringLiteral("mkv");
        format.video.width = item.videoWidth();
        format.video.height = item.videoHeight();
        AVCutInfo cut;
        cut.sourceVideoWidth = item.videoWidth();
        cut.sourceVideoHeight = item.videoHeight();
        CompressSetting setting;
        // 50 / 100.0 gives 0.5; with an integer 100 the division would give 0.
        setting.ratio = Percent / 100.0;
        setting = CompressRules::boundTo(setting, item);
        // The index in the name (shell0.mkv, shell1.mkv) keeps the outputs of one batch from
        // overwriting each other.
        commands << buildConvertArgs(
            clips.at(i), QDir(outFolder).filePath(QStringLiteral("shell%1.mkv").arg(i)), format, cut, &setting);
    }
    return shellBatch(commands);
}

double pageCompress(const QStringList& clips, int scheduleDelay)
{
    // The job manager is shared and keeps the delay after this returns, so each call sets its own
    // and the order of the sides does not matter.
    JobManager::instance()->setScheduleDelay(scheduleDelay);
    // A new page for each call, so no rows are carried over from an earlier round.
    AVCompressorPage page;
    page.findChild<QSlider*>(QStringLiteral("sliderCompressPercent"))->setValue(Percent);
    AVCompressorListWidget* list = page.findChild<AVCompressorListWidget*>();
    // The files are added before convertAll is called, so its figure leaves out the adding.
    BenchPage::addAndWait(&page, list, clips.size(), [&] { page.doAddFileAsync(clips); });
    return BenchPage::convertAll(&page, list, "compressions");
}

} // namespace

int main(int argc, char* argv[])
{
    // Figures are printed as they come, so a run stopped early keeps them.
    setvbuf(stdout, nullptr, _IOLBF, 0);
    // Declared before the application object, and so destroyed after it: the folder outlasts
    // everything that may still use it.
    QTemporaryDir home;
    BenchPage::usePrivateHome(home);
    QApplication app(argc, argv);
    BenchPage::prepareApplication(home);

    if (ToolLocator::ffmpeg().isEmpty() || ToolLocator::ffprobe().isEmpty()) {
        std::printf("ffmpeg and ffprobe are needed\n");
        // Missing tools end the run as a skip with code 0, while a failure to make the clips below
        // returns 1.
        return 0;
    }
    const int runs = envInt("BENCH_RUNS", 3);
    const int count = envInt("BENCH_CLIPS", 12);
    const int seconds = envInt("BENCH_CLIP_SECONDS", 8);
    QTemporaryDir dir;
    const QStringList clips = makeClips(dir.path(), count, seconds);
    if (clips.isEmpty()) {
        std::printf("compressing: ffmpeg could not make the clips\n");
        return 1;
    }
    // A folder apart from the one given to makeClips, so that clearing the outputs between sides
    // leaves the source clips alone.
    const QString output = QDir(dir.path()).filePath(QStringLiteral("out"));
    QDir().mkpath(output);
    StoragePath::instance()->setStoragePath(output);
    std::printf("Compressing %d clips of %d s (1280x720 MPEG-4/PCM MKV) to %d %% with Compress All, %d runs\n",
        count, seconds, Percent, runs);
    std::fflush(stdout);
    QList<double> shell;
    QList<double> pageDefault;
    QList<double> pageNoDelay;
    // Run after each side has stored its time, so the deleting is not counted and the next side
    // starts with an empty folder.
    const auto clearOutputs = [&output] {
        QDir folder(output);
        for (const QString& name : folder.entryList(QDir::Files))
            folder.remove(name);
    };
    for (int run = 0; run < runs; ++run) {
        // The order of the sides depends on the round number. Each side appends one value per
        // round, which the last() calls below rely on.
        runInTurn(run,
            { [&] {
                 shell << shellCompress(clips, output);
                 clearOutputs();
             },
                [&] {
                    pageDefault << pageCompress(clips, JobManager::DefaultScheduleDelayMs);
                    clearOutputs();
                },
                [&] {
                    pageNoDelay << pageCompress(clips, 0);
                    clearOutputs();
                } });
        std::printf("  run %d: shell %.1f ms, page %.1f ms, page without delay %.1f ms\n", run + 1, shell.last(),
            pageDefault.last(), pageNoDelay.last());
        std::fflush(stdout);
    }
    // The shell's median is the base of both ratios: a page median of 6000 ms over a base of 5000
    // ms prints 1.200, and a value above 1 means the page was slower.
    const double base = median(shell);
    std::printf("  shell (xargs -P 3)          %9.1f ms\n", base);
    // The 1000 is typed into the label, while the delay used comes from
    // JobManager::DefaultScheduleDelayMs; the two have to be changed together.
    std::printf("  page, 1000 ms queue delay   %9.1f ms   ratio %.3f\n", median(pageDefault),
        median(pageDefault) / base);
    std::printf("  page, no queue delay        %9.1f ms   ratio %.3f\n", median(pageNoDelay),
        median(pageNoDelay) / base);
    return 0;
}
