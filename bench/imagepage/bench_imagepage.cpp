// Image converter page benchmark; see bench/README.md.
//
// A batch of photos converted with Convert All on the real page (parse worker, rows, jobs, the
// success action, history rows) against the same convert commands run three at a time by a shell.
#include "bench/support/BenchPage.h"
#include "bench/support/BenchSupport.h"
#include "converter/app/StoragePath.h"
#include "converter/media/ConvertArgs.h"
#include "converter/media/JobManager.h"
#include "converter/tools/common/ImageConvertArgs.h"
#include "converter/tools/common/ImageConverterListWidgetItem.h"
#include "converter/tools/image/ImageConverterListWidget.h"
#include "converter/tools/image/ImageConverterPage.h"
#include "platform/system/ToolLocator.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>

using namespace BenchSupport;

namespace {

// Used both as the text picked in the page's format box and as the format of the rows built for
// the shell, so the two sides convert to the same type.
const QString Target = QStringLiteral("PNG");

// Returns the paths in the order made, or an empty list as soon as one picture can't be saved, so
// a caller never gets a partial batch. A count of zero gives an empty list too, which main reports
// as a failure.
QStringList makePhotos(const QString& folder, int count)
{
    QStringList photos;
    for (int i = 0; i < count; ++i) {
        QImage picture(1024, 768, QImage::Format_RGB32);
        QPainter painter(&picture);
        QLinearGradient gradient(0, 0, 1024, 768);
        // The remainder keeps the hue within the 0 to 359 that fromHsv accepts: photo 10 starts at
        // 370 % 360 = 10.
        gradient.setColorAt(0, QColor::fromHsv((i * 37) % 360, 200, 230));
        gradient.setColorAt(1, QColor::fromHsv((i * 91) % 360, 120, 90));
        painter.fillRect(picture.rect(), gradient);
        painter.drawText(picture.rect(), Qt::AlignCenter, QString::number(i));
        painter.end();
        const QString path = QDir(folder).filePath(QStringLiteral("photo%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
        if (!picture.save(path, "JPG", 90))
            return {};
        photos << path;
    }
    return photos;
}

// The convert lists the page's rows build for the photos, written to the output folder.
double shellConvert(const QStringList& photos, const QString& outFolder)
{
    QList<QStringList> commands;
    for (int i = 0; i < photos.size(); ++i) {
        ImageConverterListWidgetItem item(photos.at(i));
        // Must match the size makePhotos draws, since it is set by hand here rather than read from
        // the file.
        item.setImageSize(QSize(1024, 768));
        ImageOutputFormat format;
        format.setFormat(Target);
        item.setOutputFormat(format);
        commands << buildImageConvertArgs(item, QDir(outFolder).filePath(QStringLiteral("shell%1.png").arg(i)));
    }
    return shellBatch(commands, ToolLocator::convert());
}

// Builds a fresh page for each call, so no rows carry over from the last one. The time to add the
// photos goes out through adding and the time to convert them is returned, which keeps the two
// apart. The delay is set on the shared JobManager and so outlasts this call; each call sets its
// own.
double pageConvert(const QStringList& photos, int scheduleDelay, double* adding)
{
    JobManager::instance()->setScheduleDelay(scheduleDelay);
    ImageConverterPage page;
    page.findChild<QComboBox*>(QStringLiteral("comboBox_outputformat"))->setCurrentText(Target);
    ImageConverterListWidget* list = page.findChild<ImageConverterListWidget*>();
    *adding = BenchPage::addAndWait(&page, list, photos.size(), [&] { page.doAddFileAsync(photos); });
    return BenchPage::convertAll(&page, list, "conversions");
}

} // namespace

int main(int argc, char* argv[])
{
    // Figures are printed as they come, so a run stopped early keeps them.
    setvbuf(stdout, nullptr, _IOLBF, 0);
    // Declared before the application so that the folder is removed only after the application is
    // gone.
    QTemporaryDir home;
    BenchPage::usePrivateHome(home);
    QApplication app(argc, argv);
    BenchPage::prepareApplication(home);

    // A machine without the tools counts as a skip, with exit code 0; failing to make the photos
    // gives 1.
    if (ToolLocator::convert().isEmpty() || ToolLocator::identify().isEmpty()) {
        std::printf("ImageMagick's convert and identify are needed\n");
        return 0;
    }
    const int runs = envInt("BENCH_RUNS", 3);
    const int count = envInt("BENCH_IMAGES", 100);
    QTemporaryDir dir;
    const QStringList photos = makePhotos(dir.path(), count);
    if (photos.isEmpty()) {
        std::printf("image converting: the photos could not be made\n");
        return 1;
    }
    // A folder apart from the photos, because clearOutputs deletes the files it finds there and
    // the photos are needed again in each run.
    const QString output = QDir(dir.path()).filePath(QStringLiteral("out"));
    QDir().mkpath(output);
    StoragePath::instance()->setStoragePath(output);
    std::printf("Converting %d JPEG photos of 1024x768 to %s with Convert All, %d runs\n", count,
        qPrintable(Target), runs);
    std::fflush(stdout);
    QList<double> shell;
    QList<double> pageDefault;
    QList<double> pageNoDelay;
    QList<double> adding;
    const auto clearOutputs = [&output] {
        QDir folder(output);
        for (const QString& name : folder.entryList(QDir::Files))
            folder.remove(name);
    };
    for (int run = 0; run < runs; ++run) {
        // Written by both page ways, so the run line shows the one that went last, while the
        // adding list keeps both: three runs give six entries.
        double added = 0;
        runInTurn(run,
            { [&] {
                 shell << shellConvert(photos, output);
                 // The time is already taken when the outputs are cleared, so the deleting isn't
                 // counted.
                 clearOutputs();
             },
                [&] {
                    pageDefault << pageConvert(photos, JobManager::DefaultScheduleDelayMs, &added);
                    adding << added;
                    clearOutputs();
                },
                [&] {
                    pageNoDelay << pageConvert(photos, 0, &added);
                    adding << added;
                    clearOutputs();
                } });
        std::printf("  run %d: shell %.1f ms, page %.1f ms, page without delay %.1f ms, adding %.1f ms\n", run + 1,
            shell.last(), pageDefault.last(), pageNoDelay.last(), added);
        std::fflush(stdout);
    }
    // The shell's median is the divisor for both ratios: 2000 ms against 3000 ms for the page
    // prints 1.500.
    const double base = median(shell);
    std::printf("  shell (xargs -P 3)          %9.1f ms\n", base);
    std::printf("  page, 1000 ms queue delay   %9.1f ms   ratio %.3f\n", median(pageDefault),
        median(pageDefault) / base);
    std::printf("  page, no queue delay        %9.1f ms   ratio %.3f\n", median(pageNoDelay),
        median(pageNoDelay) / base);
    std::printf("  adding (identify, thumbnail) %8.1f ms   %.1f ms per image\n", median(adding),
        median(adding) / count);
    return 0;
}
