// Compressor page benchmark; see bench/README.md.
//
// A batch of clips started with Compress All on the real page (jobs, progress, post-job probing,
// history rows) against the same ffmpeg commands run three at a time by a shell.
#include "AVCompressorListWidget.h"
#include "AVCompressorPage.h"
#include "AVConverterListWidgetItem.h"
#include "AddFileDialog.h"
#include "BenchSupport.h"
#include "CompressRules.h"
#include "ConvertArgs.h"
#include "ConverterUsageEvents.h"
#include "Database.h"
#include "FFProbe.h"
#include "JobManager.h"
#include "StoragePath.h"
#include "ToolLocator.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>

#include <cstdio>

using namespace BenchSupport;

namespace {

constexpr int Percent = 50;

// The ffmpeg lists the page's rows build for the clips, written to the output folder.
double shellCompress(const QStringList& clips, const QString& outFolder)
{
    QList<QStringList> commands;
    for (int i = 0; i < clips.size(); ++i) {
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
        setting.ratio = Percent / 100.0;
        setting = CompressRules::boundTo(setting, item);
        commands << buildConvertArgs(
            clips.at(i), QDir(outFolder).filePath(QStringLiteral("shell%1.mkv").arg(i)), format, cut, &setting);
    }
    return shellBatch(commands);
}

double pageCompress(const QStringList& clips, int scheduleDelay)
{
    JobManager::instance()->setScheduleDelay(scheduleDelay);
    AVCompressorPage page;
    page.findChild<QSlider*>(QStringLiteral("sliderCompressPercent"))->setValue(Percent);
    AVCompressorListWidget* list = page.findChild<AVCompressorListWidget*>();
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
        std::fprintf(stderr, "%d compressions did not complete\n", list->count());
    JobManager::instance()->stopAll();
    return elapsed;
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
    const int count = envInt("BENCH_CLIPS", 12);
    const int seconds = envInt("BENCH_CLIP_SECONDS", 8);
    QTemporaryDir dir;
    const QStringList clips = makeClips(dir.path(), count, seconds);
    if (clips.isEmpty()) {
        std::printf("compressing: ffmpeg could not make the clips\n");
        return 1;
    }
    const QString output = QDir(dir.path()).filePath(QStringLiteral("out"));
    QDir().mkpath(output);
    StoragePath::instance()->setStoragePath(output);
    std::printf("Compressing %d clips of %d s (1280x720 MPEG-4/PCM MKV) to %d %% with Compress All, %d runs\n",
        count, seconds, Percent, runs);
    std::fflush(stdout);
    QList<double> shell;
    QList<double> pageDefault;
    QList<double> pageNoDelay;
    const auto clearOutputs = [&output] {
        QDir folder(output);
        for (const QString& name : folder.entryList(QDir::Files))
            folder.remove(name);
    };
    for (int run = 0; run < runs; ++run) {
        shell << shellCompress(clips, output);
        clearOutputs();
        pageDefault << pageCompress(clips, JobManager::DefaultScheduleDelayMs);
        clearOutputs();
        pageNoDelay << pageCompress(clips, 0);
        clearOutputs();
        std::printf("  run %d: shell %.1f ms, page %.1f ms, page without delay %.1f ms\n", run + 1, shell.last(),
            pageDefault.last(), pageNoDelay.last());
        std::fflush(stdout);
    }
    const double base = median(shell);
    std::printf("  shell (xargs -P 3)          %9.1f ms\n", base);
    std::printf("  page, 1000 ms queue delay   %9.1f ms   ratio %.3f\n", median(pageDefault),
        median(pageDefault) / base);
    std::printf("  page, no queue delay        %9.1f ms   ratio %.3f\n", median(pageNoDelay),
        median(pageNoDelay) / base);
    return 0;
}
