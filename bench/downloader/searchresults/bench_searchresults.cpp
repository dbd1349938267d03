// A YouTube result page given 1,000 results in one reply: time to show, memory per result and the
// longest GUI stall while scrolling to the end, each against a bare QListWidget holding every result
// as a plain item, measured in the same run. Counts from the arguments (default 1000).
#include "bench/support/BenchCore.h"
#include "downloader/app/EditionResources.h"
#include "downloader/app/SiteSources.h"
#include "downloader/views/library/DownloadBaseListWidget.h"
#include "downloader/views/search/SearchResultList.h"
#include "downloader/views/search/model/SearchViewServices.h"
#include "downloader/views/search/pages/SearchPage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QResource>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace BenchSupport;

namespace {

// Times a list of search results against a plain list holding the same titles and prints one line
// of figures for a requested count. main sets up the application and stub hooks, then has bareList
// and resultPage fill one Figures apiece in alternating order. Both take a resident-memory reading
// once their empty window is up, fill it, let events run, and then scroll in steps timed by a
// StepClock. The memory readings cover the whole process, so whatever one side leaves behind can
// affect the other.
class StepClock
{
public:
    // The event pass is inside the timed span because layout and painting are largely posted by
    // the work, not done in it; without it a step would look far cheaper than the stall a user
    // feels.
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
    double p99Ms() const
    {
        QVector<double> sorted = m_steps;
        std::sort(sorted.begin(), sorted.end());
        // The index rounds down: 1000 steps give index 990, leaving nine slower ones above it.
        // With 100 steps or fewer it lands on the last element, so the figure equals the longest
        // step. No steps at all gives 0.
        return sorted.isEmpty() ? 0 : sorted.at(qMin(sorted.size() - 1, sorted.size() * 99 / 100));
    }

private:
    double m_longest = 0;
    QVector<double> m_steps;
};

// Shared by both sides, so they hold the same text for the same index.
QString title(int i)
{
    return QStringLiteral("Search result number %1 with a title of ordinary length").arg(i);
}

// The index goes into the address and thumbnail, so no two results are duplicates; the other
// fields repeat.
QString replyOf(int count)
{
    QJsonArray items;
    for (int i = 0; i < count; ++i) {
        items.append(QJsonObject{{"title", title(i)}, {"url", QStringLiteral("https://www.youtube.com/watch?v=%1").arg(i)},
            {"thumbnail", QStringLiteral("https://img.example/%1.jpg").arg(i)}, {"duration", "4:13"},
            {"viewCount", "1.2M"}, {"creator", "Channel"}, {"publishedAt", "3 years ago"}, {"bit", 2}});
    }
    const QJsonObject reply{{"code", QJsonObject{{"error", "0000"}}}, {"data", QJsonObject{{"items", items}}}};
    return QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact));
}

struct Figures
{
    double showMs = 0;
    double kibPerResult = 0;
    int rows = 0;
    // Rows that have a widget of their own; stays 0 for the bare list, which sets none.
    int widgets = 0;
    double stallMs = 0;
    double p99Ms = 0;
};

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
        // Passing the list as parent both appends the item and hands over its ownership.
        auto* item = new QListWidgetItem(title(i), &list);
        item->setSizeHint(QSize(0, 117));
    }
    QCoreApplication::processEvents();
    figures.showMs = clock.nsecsElapsed() / 1e6;
    figures.kibPerResult = (residentKiB() - before) / count;
    figures.rows = list.count();
    StepClock steps;
    QScrollBar* bar = list.verticalScrollBar();
    // setValue clamps to the maximum, so the last partial page still ends the loop. A list that
    // fits its window takes no steps and reports 0 for both step figures.
    while (bar->value() < bar->maximum())
        steps.step([bar] { bar->setValue(bar->value() + bar->pageStep()); });
    figures.stallMs = steps.longestMs();
    figures.p99Ms = steps.p99Ms();
    return figures;
}

Figures resultPage(int count)
{
    Figures figures;
    // Built before the memory reading and the clock, so making the JSON text counts towards
    // neither.
    const QString reply = replyOf(count);
    SearchPage page;
    page.resize(900, 700);
    page.setSite(1, std::make_shared<SearchItemSharedState>());
    page.createResultLists(1);
    page.buildSearchTypeTabs(1);
    page.show();
    QCoreApplication::processEvents();
    const double before = residentKiB();
    QElapsedTimer clock;
    clock.start();
    // The search is announced before its reply is delivered; both calls carry the same "Videos"
    // and 7.
    page.onToSource(Search::YouTube, true, true, false, QStringLiteral("Videos"), 7);
    page.onSearchResult(true, 0, 1, 200, reply, QStringLiteral("Videos"), QStringLiteral("https://www.youtube.com/"), 7);
    QCoreApplication::processEvents();
    // The time stops after one event pass, so rows built in later passes add to the memory figure
    // but not to this one.
    figures.showMs = clock.nsecsElapsed() / 1e6;
    // Memory is counted once the window has settled: rows built in idle turns count too.
    DownloadBaseListWidget* rows = page.currentListWidget();
    const auto built = [rows] {
        int widgets = 0;
        for (int i = 0; i < rows->count(); ++i)
            widgets += rows->itemWidget(rows->item(i)) ? 1 : 0;
        return widgets;
    };
    // The cap of 100 turns ends the wait even if some rows never get a widget; the built count
    // then comes out below the row count.
    for (int turn = 0; turn < 100 && built() < rows->count(); ++turn)
        QCoreApplication::processEvents();
    figures.kibPerResult = (residentKiB() - before) / count;
    figures.rows = rows->count();
    figures.widgets = built();
    StepClock steps;
    // Runs count steps however many rows the list holds, emitting the signal directly instead of
    // moving a scroll bar.
    for (int i = 0; i < count; ++i) {
        steps.step([rows] {
            emit rows->sScrollBarMax();
            // No exec() runs here, and processEvents alone does not deliver deleteLater() requests
            // made outside a running loop. Without this line such objects would pile up; with it,
            // their destruction is part of the timed step.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
    }
    figures.stallMs = steps.longestMs();
    figures.p99Ms = steps.p99Ms();
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform plugin on construction. An explicit
    // platform or an X display is left in force.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QResource::registerResource(QCoreApplication::applicationDirPath() + QStringLiteral("/../../bin/Fenwisk.dll"));
    loadSiteSourceList(siteSourceList());
    SearchViewServices::Hooks hooks;
    // These stubs return at once, so no image loading or history lookup behind them enters the
    // timings. They are installed before the first page is made.
    hooks.requestImage = [](const QString&) { return -1; };
    hooks.isDownloaded = [](const QString&, const QString&) { return false; };
    hooks.sendEvent = [](const QString&, const QString&, const QString&, const QString&) {};
    SearchViewServices::instance()->setHooks(hooks);
    QList<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.append(QString::fromLocal8Bit(argv[i]).toInt());
    if (counts.isEmpty())
        counts = {1000};
    for (int i = 0; i < counts.size(); ++i) {
        const int count = counts.at(i);
        // The order turns from count to count, so neither side always finds the other's leftovers.
        Figures bare;
        Figures own;
        runInTurn(i, {[&] { bare = bareList(count); }, [&] { own = resultPage(count); }});
        // The divisors are floored at 0.01 ms to avoid dividing by zero: a 3 ms stall against a
        // bare list that never scrolled prints as 300x.
        std::printf("%6d results: show %7.1f ms (%.2fx bare list %.1f ms)  memory %.2f KiB/result with %d rows, %d built "
                    "(bare %.2f KiB/item)  scrolling to the end: longest step %6.1f ms (%.2fx bare %.1f ms), 99%% of "
                    "steps under %5.1f ms (%.2fx bare)\n",
            count, own.showMs, own.showMs / qMax(0.01, bare.showMs), bare.showMs, own.kibPerResult, own.rows, own.widgets,
            bare.kibPerResult, own.stallMs, own.stallMs / qMax(0.01, bare.stallMs), bare.stallMs, own.p99Ms,
            own.p99Ms / qMax(0.01, bare.p99Ms));
        // Pushes the line out before the next count starts, even when the output is piped and
        // therefore buffered.
        std::fflush(stdout);
    }
    return 0;
}
