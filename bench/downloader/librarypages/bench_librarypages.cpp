// The library pages with 1,000 and 10,000 records: time to show, memory per row and the longest
// GUI stall while scrolling to the end, each against a bare QListWidget holding every record as a
// plain item, measured in the same run. Counts from the arguments (default 1000 10000).
#include "BenchCore.h"
#include "DownloadBaseListWidget.h"
#include "DownloadedWd.h"
#include "MusicWd.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

using namespace BenchSupport;

namespace {

// The process's resident memory now, in KiB.
// The longest time one scrolling step kept the GUI thread, the step's own events included.
class StepClock
{
public:
    void step(const std::function<void()>& work)
    {
        QElapsedTimer clock;
        clock.start();
        work();
        QCoreApplication::processEvents();
        const double ms = clock.nsecsElapsed() / 1e6;
        m_longest = qMax(m_longest, ms);
        m_steps.append(ms);
    }
    double longestMs() const { return m_longest; }
    // The step time that 99 of 100 steps stay under: the stall a user meets, apart from one-offs.
    double p99Ms() const
    {
        QVector<double> sorted = m_steps;
        std::sort(sorted.begin(), sorted.end());
        return sorted.isEmpty() ? 0 : sorted.at(qMin(sorted.size() - 1, sorted.size() * 99 / 100));
    }

private:
    double m_longest = 0;
    QVector<double> m_steps;
};

QList<LibraryItemPtr> records(int count, int mediaLocation)
{
    QList<LibraryItemPtr> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto item = LibraryItemPtr::create();
        item->fileId = 1000 + i;
        item->mediaLocation = mediaLocation;
        item->title = QStringLiteral("Downloaded title number %1 from a site").arg(i);
        item->format = QStringLiteral("mp4");
        item->quality = 720;
        item->createTime = QStringLiteral("2026/12/17 10:00");
        item->showSnapshot = 0;
        list.append(item);
    }
    return list;
}

struct Figures
{
    double showMs = 0;
    double kibPerRecord = 0;
    int rows = 0;
    double stallMs = 0;
    double p99Ms = 0;
};

// Every record an item of a plain list; scrolled to the end a screen at a time.
Figures bareList(int count)
{
    Figures figures;
    QListWidget list;
    list.resize(900, 600);
    list.show();
    QCoreApplication::processEvents();
    const double before = residentKiB();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < count; ++i) {
        auto* item = new QListWidgetItem(QStringLiteral("Downloaded title number %1 from a site").arg(i), &list);
        item->setSizeHint(QSize(0, 100));
    }
    list.show();
    QCoreApplication::processEvents();
    figures.showMs = clock.elapsed();
    figures.kibPerRecord = (residentKiB() - before) / count;
    figures.rows = list.count();
    StepClock steps;
    QScrollBar* bar = list.verticalScrollBar();
    while (bar->value() < bar->maximum())
        steps.step([bar] { bar->setValue(bar->value() + bar->pageStep()); });
    figures.stallMs = steps.longestMs();
    figures.p99Ms = steps.p99Ms();
    return figures;
}

// The page with its window of row widgets; pushed against the bottom until every record had a row.
template <typename Page>
Figures page(int count, int mediaLocation)
{
    Figures figures;
    const QList<LibraryItemPtr> list = records(count, mediaLocation);
    Page page;
    page.resize(900, 600);
    page.show();
    QCoreApplication::processEvents();
    const double before = residentKiB();
    QElapsedTimer clock;
    clock.start();
    page.setLibraryItems(list);
    QCoreApplication::processEvents();
    figures.showMs = clock.elapsed();
    figures.kibPerRecord = (residentKiB() - before) / count;
    figures.rows = page.fullList()->count();
    StepClock steps;
    DownloadBaseListWidget* rows = page.fullList();
    for (int i = 0; i < count; ++i)
        steps.step([rows] { emit rows->sScrollBarMax(); });
    figures.stallMs = steps.longestMs();
    figures.p99Ms = steps.p99Ms();
    return figures;
}

void report(const char* name, int count, const Figures& own, const Figures& bare)
{
    std::printf("%-6s %6d records: show %7.1f ms (%.2fx bare list)  memory %.2f KiB/record with %d row widgets "
                "(bare %.2f KiB/item)  scrolling: longest step %6.1f ms (%.2fx bare), 99%% of steps under %5.1f ms "
                "(%.2fx bare)\n",
        name, count, own.showMs, own.showMs / qMax(1.0, bare.showMs), own.kibPerRecord, own.rows, bare.kibPerRecord,
        own.stallMs, own.stallMs / qMax(0.1, bare.stallMs), own.p99Ms, own.p99Ms / qMax(0.1, bare.p99Ms));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    QApplication app(argc, argv);
    QList<int> counts;
    for (int i = 1; i < argc; ++i)
        counts << QString::fromLocal8Bit(argv[i]).toInt();
    if (counts.isEmpty())
        counts = { 1000, 10000 };
    std::printf("library pages against a bare QListWidget holding every record (same run)\n");
    // The first page of a process opens the database and the playlist store: not part of a page.
    {
        DownloadedWd warmAll;
        MusicWd warmMusic;
        warmAll.show();
        warmMusic.show();
        QCoreApplication::processEvents();
    }
    std::fflush(stdout);
    for (int count : counts) {
        const Figures bare = bareList(count);
        report("All", count, page<DownloadedWd>(count, LibraryItem::Video), bare);
        report("Music", count, page<MusicWd>(count, LibraryItem::Music), bare);
    }
    return 0;
}
