// The downloader's library with 10,000 and 100,000 records. First the real program: build/bin/
// HarluneDownload started with its window shown in a private HOME whose database holds the
// records (their files there, a few gone from folders that are there), watched from outside with
// X pings from its window's map through the library load and the dead-file check, and its memory
// at rest against the same program with an empty library, per record against the bare texts of
// the rows. Then, in this process, from the database to the four pages, each figure against bare
// Qt doing the same work in the same run: the load against a bare QSqlQuery reading the same
// columns, the memory at rest against the bare texts of the records, and End, Home, a drag of the
// scroll bar and page steps against a bare QListWidget that holds every record as a plain 100 px
// item. Everything there runs inside the event loop, so what a step causes (layout, painting,
// deferred deletions) is counted with it on both sides.
#include "bench/downloader/library/LibraryBenchData.h"
#include "bench/support/BenchCore.h"
#include "bench/support/ClosedDeployment.h"
#include "bench/support/ProcessTree.h"
#include "bench/support/XMapWatcher.h"
#include "bench/support/XPingWatch.h"
#include "common/core/DebugLog.h"
#include "common/widgets/ImageButton.h"
#include "downloader/storage/LibraryData.h"
#include "downloader/views/library/DownloadBaseListWidget.h"
#include "downloader/views/library/DownloadedMainWd.h"
#include "downloader/views/library/DownloadedOperateWd.h"
#include "downloader/views/library/DownloadedWd.h"
#include "downloader/views/library/MediaFileWd.h"
#include "downloader/views/library/MusicWd.h"
#include "platform/system/LocalSocketSecurity.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QListWidget>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMap>
#include <QMouseEvent>
#include <QProcess>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <memory>
#include <thread>

using namespace BenchSupport;

namespace {

// Lets the event loop run until it has had nothing to do for a few milliseconds.
void settle()
{
    QEventLoop loop;
    QTimer quiet;
    quiet.setSingleShot(true);
    quiet.setInterval(20);
    QObject::connect(&quiet, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, &quiet,
        [&quiet] { quiet.start(); });
    quiet.start();
    loop.exec();
}

// Runs the event loop until the four pages hold every record as a list item and have made the row
// widgets they make in idle turns (the count stays the same for three spells of 50 ms): the pages'
// work does not end with the arrival of the records, and settle() alone can return between two of
// its turns. It needs no quiet loop, so it also ends while a GuiWatch keeps waking the loop.
void waitFilled(DownloadedMainWd& library)
{
    const QVector<LibraryListPage*> pages { library.allPage(), library.musicPage(), library.videoPage(),
        library.imagePage() };
    const auto state = [&] {
        bool filled = true;
        for (const LibraryListPage* page : pages)
            filled = filled && page->fullList()->count() == page->items().size();
        const int widgets = library.findChildren<DownloadedOperateWd*>().size();
        return filled ? widgets : -1;
    };
    int last = -2;
    for (int still = 0; still < 3;) {
        QEventLoop loop;
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec();
        const int now = state();
        still = now >= 0 && now == last ? still + 1 : 0;
        last = now;
    }
}

// Runs each step in its own turn of the event loop. A step's time runs from its start until the
// loop comes round to the next one, so it holds the events the step caused.
QVector<double> runSteps(const QVector<std::function<void()>>& steps)
{
    QVector<double> times;
    QEventLoop loop;
    QTimer next;
    next.setSingleShot(true);
    next.setInterval(0);
    QElapsedTimer clock;
    int done = 0;
    QObject::connect(&next, &QTimer::timeout, &loop, [&] {
        if (done > 0)
            times.append(clock.nsecsElapsed() / 1e6);
        if (done == steps.size()) {
            loop.quit();
            return;
        }
        clock.start();
        steps.at(done++)();
        next.start();
    });
    next.start();
    loop.exec();
    return times;
}

// The longest gap between the answers to a call posted every 10 ms: how long the window could not
// answer a user while the work ran.
class GuiWatch
{
public:
    GuiWatch()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (m_clock.isValid())
                m_longest = qMax(m_longest, m_clock.nsecsElapsed() / 1e6 - 10);
            m_clock.start();
        });
        m_timer.start();
    }
    double longestMs() const { return qMax(0.0, m_longest); }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_longest = 0;
};

struct Moves
{
    double endMs = 0;
    double homeMs = 0;
    double dragLongestMs = 0;
    double dragMs = 0;
    double pageLongestMs = 0;
    bool reached = true;
};

// End, Home, a drag over the whole bar in 100 ticks, a jump to a dragged position and 200 page
// steps down from there. reachedRow says whether a row is shown ready at the view's top.
Moves move(QAbstractItemView* view, const std::function<bool(int row)>& reachedRow)
{
    Moves moves;
    QScrollBar* bar = view->verticalScrollBar();
    const auto topRow = [view] { return view->indexAt(QPoint(5, 5)).row(); };
    const auto lastShown = [view] { return view->indexAt(QPoint(5, view->viewport()->height() - 5)).row(); };
    const int rows = view->model()->rowCount();

    moves.endMs = runSteps({ [bar] { bar->setValue(bar->maximum()); } }).value(0);
    moves.reached = moves.reached && lastShown() == rows - 1 && reachedRow(lastShown());
    moves.homeMs = runSteps({ [bar] { bar->setValue(0); } }).value(0);
    moves.reached = moves.reached && topRow() == 0 && reachedRow(0);

    QVector<std::function<void()>> drag;
    for (int tick = 1; tick <= 100; ++tick)
        drag.append([bar, tick] { bar->setValue(int(qint64(bar->maximum()) * tick / 100)); });
    const QVector<double> dragTimes = runSteps(drag);
    moves.dragLongestMs = *std::max_element(dragTimes.cbegin(), dragTimes.cend());
    for (double ms : dragTimes)
        moves.dragMs += ms;
    moves.reached = moves.reached && reachedRow(topRow());

    runSteps({ [bar] { bar->setValue(bar->maximum() / 3); } });
    moves.reached = moves.reached && reachedRow(topRow());
    QVector<std::function<void()>> pages(200, [bar] { bar->setValue(bar->value() + bar->pageStep()); });
    const QVector<double> pageTimes = runSteps(pages);
    moves.pageLongestMs = *std::max_element(pageTimes.cbegin(), pageTimes.cend());
    moves.reached = moves.reached && reachedRow(topRow());
    return moves;
}

QVector<QStringList> bareTexts(const QString& path)
{
    QSqlDatabase db = SqlConnectionPool::openConnection(path, QStringLiteral("bench_bare"));
    QVector<QStringList> texts = readListTexts(db);
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("bench_bare"));
    return texts;
}

struct Load
{
    double bareMs = 0;
    qint64 bareHeap = 0;
    double loaderMs = 0;
    double handedMs = 0;
    double startMs = 0;
    double startStallMs = 0;
    double bareStallMs = 0;
    qint64 libraryHeap = 0;
    double libraryRssKiB = 0;
};

// The library as the program loads it at start: LibraryData on a thread of its own reads every
// live row, the records travel to the GUI thread in a queued signal and the library tabs hand
// them to the four pages. The window is shown throughout and watched for stalls.
void loadLibrary(DownloadedMainWd& library, LibraryData& loader, Load* load)
{
    QEventLoop loop;
    QElapsedTimer clock;
    GuiWatch watch;
    QMetaObject::Connection arrived = QObject::connect(&loader, &LibraryData::sLibraryGet, &library,
        [&](const QVector<LibraryItemPtr>& items) {
            library.onAllLibraryData(items);
            loop.quit();
        });
    clock.start();
    QMetaObject::invokeMethod(&loader, [&loader] { loader.doLibraryGet(listQuery()); }, Qt::QueuedConnection);
    loop.exec();
    load->handedMs = clock.nsecsElapsed() / 1e6;
    // The pages go on filling their lists in later turns: the load ends when every list holds
    // all of its page's records.
    {
        const QVector<LibraryListPage*> pages { library.allPage(), library.musicPage(), library.videoPage(),
            library.imagePage() };
        QEventLoop filling;
        QTimer check;
        check.setInterval(1);
        QObject::connect(&check, &QTimer::timeout, &filling, [&] {
            for (const LibraryListPage* page : pages) {
                if (page->fullList()->count() != page->items().size())
                    return;
            }
            filling.quit();
        });
        check.start();
        filling.exec();
    }
    load->startMs = clock.nsecsElapsed() / 1e6;
    waitFilled(library);
    load->startStallMs = watch.longestMs();
    QObject::disconnect(arrived);
}

// The heap the bare texts of the list statement's rows take, per row.
double bareBytesPerRecord(const QString& path, int count)
{
    malloc_trim(0);
    const qint64 before = heapInUse();
    const QVector<QStringList> texts = bareTexts(path);
    const qint64 held = heapInUse() - before;
    return count > 0 && texts.size() == count ? double(held) / count : 0;
}

// One start of the real program: from exec to the window's map, the library read and the
// dead-file check (the lines it logs when each is done), the X pings answered from the map until
// a while after the check, and the process tree's memory at rest.
struct ProgramRun
{
    bool ok = false;
    double mappedMs = 0;
    double readMs = -1;
    double checkedMs = -1;
    double longestPingMs = 0;
    int pings = 0;
    int over50 = 0;
    int over100 = 0;
    int deadRemoved = -1;
    // When the answers over 50 ms were asked for, from exec.
    QStringList stallsAt;
    TreeMemory memory;
};

// A private HOME for one count: the program's own data folder made by a first start, the database
// filled with the records and a pristine copy of it kept, so every run starts from the same rows.
struct ProgramHome
{
    QString home;
    QString database;
    QString pristine;
    QProcessEnvironment env;
};

QProcessEnvironment programEnvironment(const QString& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), qEnvironmentVariable("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    env.insert(QStringLiteral("HARLUNE_DEPLOYMENT_FILE"),
        writeClosedDeployment(home + QStringLiteral("/deployment.json"), QString()));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return env;
}

void stopProgram(QProcess& p)
{
    p.terminate();
    if (!p.waitForFinished(5000))
        p.kill();
    p.waitForFinished(5000);
}

// Starts the program, waits for its window and for the two lines, keeps pinging `afterMs` longer,
// measures the tree `restMs` after the check and ends it with "close".
ProgramRun runProgram(MapWatcher& watcher, const QProcessEnvironment& env, int afterMs, int restMs)
{
    ProgramRun run;
    QLocalServer server;
    if (!LocalSocketSecurity::listen(server, QStringLiteral("Harlune"))) {
        std::fprintf(stderr, "cannot listen as the converter\n");
        return run;
    }
    QProcess p;
    p.setProcessEnvironment(env);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setReadChannel(QProcess::StandardError);
    watcher.drain();
    QElapsedTimer clock;
    clock.start();
    p.start(QStringLiteral(DOWNLOADER_PROGRAM),
        { QStringLiteral("-product=Harlune"), QStringLiteral("-version=3.4.0"), QStringLiteral("-lan=en") });
    if (!p.waitForStarted(10000) || !watcher.waitForMap(p.processId(), p, 60000)) {
        std::fprintf(stderr, "no window mapped\n");
        stopProgram(p);
        return run;
    }
    run.mappedMs = clock.nsecsElapsed() / 1e6;
    XPingWatch pings(watcher.window());
    QByteArray pending;
    static const bool echo = qEnvironmentVariableIsSet("BENCH_PROGRAM_LOG");
    const auto readLines = [&](int waitMs) {
        if (!p.waitForReadyRead(waitMs) && p.bytesAvailable() == 0)
            return;
        pending += p.readAll();
        for (int end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QByteArray line = pending.left(end);
            pending.remove(0, end + 1);
            const double now = clock.nsecsElapsed() / 1e6;
            if (echo)
                std::fprintf(stderr, "  [program %.0f ms] %s\n", now, line.constData());
            if (run.readMs < 0 && line.contains("[DataManage] library read:"))
                run.readMs = now;
            const int at = line.indexOf("[DataManage] dead-file check:");
            if (run.checkedMs < 0 && at >= 0) {
                run.checkedMs = now;
                run.deadRemoved = line.mid(at).split(' ').value(3).toInt();
            }
        }
    };
    while (run.checkedMs < 0 && clock.elapsed() < 600000 && p.state() == QProcess::Running)
        readLines(50);
    if (run.checkedMs < 0) {
        std::fprintf(stderr, "the program did not log the end of its dead-file check\n");
        stopProgram(p);
        return run;
    }
    while (clock.nsecsElapsed() / 1e6 < run.checkedMs + afterMs)
        readLines(20);
    pings.stop();
    const QList<QPair<double, double>> answers = pings.timedWaits();
    run.pings = answers.size();
    for (const auto& answer : answers) {
        const double ms = answer.second;
        run.longestPingMs = qMax(run.longestPingMs, ms);
        run.over50 += ms > 50 ? 1 : 0;
        run.over100 += ms > 100 ? 1 : 0;
        if (ms > 50)
            run.stallsAt << QStringLiteral("%1 ms at %2")
                                .arg(ms, 0, 'f', 0)
                                .arg(run.mappedMs + answer.first, 0, 'f', 0);
    }
    while (clock.nsecsElapsed() / 1e6 < run.checkedMs + restMs)
        readLines(50);
    measureMemory(p.processId(), &run.memory);
    QLocalSocket* socket = server.waitForNewConnection(5000) || server.hasPendingConnections()
        ? server.nextPendingConnection()
        : nullptr;
    if (socket) {
        socket->write("{\"type\":\"close\"}");
        socket->waitForBytesWritten(1000);
    }
    if (!socket || !p.waitForFinished(20000))
        stopProgram(p);
    run.ok = true;
    return run;
}

// Makes the program's data folder with a first start, then fills its database with `count`
// records whose files are in the save folder, every `deadEvery`-th one gone (the folder stays).
bool makeProgramHome(MapWatcher& watcher, const QString& home, int count, int deadEvery, ProgramHome* out)
{
    out->home = home;
    QDir().mkpath(home);
    out->env = programEnvironment(home);
    if (!runProgram(watcher, out->env, 0, 0).ok)
        return false;
    QDirIterator it(
        home, { QStringLiteral(".tessel.db") }, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    if (!it.hasNext())
        return false;
    out->database = it.next();
    fillLibrary(out->database, count);
    QString location;
    {
        QSqlDatabase db = SqlConnectionPool::openConnection(out->database, QStringLiteral("bench_location"));
        QSqlQuery query(db);
        if (query.exec(QStringLiteral("SELECT path FROM location WHERE id = 1")) && query.next())
            location = query.value(0).toString();
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_location"));
    if (location.isEmpty())
        return false;
    QDir folder(location);
    folder.mkpath(QStringLiteral("music"));
    folder.mkpath(QStringLiteral("video"));
    for (int i = 0; i < count; ++i) {
        if (deadEvery > 0 && i % deadEvery == deadEvery - 1)
            continue;
        const bool music = i % 3 == 0;
        QFile file(folder.filePath(
            music ? QStringLiteral("music/song %1.mp3").arg(i) : QStringLiteral("video/clip %1.mp4").arg(i)));
        file.open(QIODevice::WriteOnly);
    }
    out->pristine = out->database + QStringLiteral(".pristine");
    QFile::remove(out->pristine);
    return QFile::copy(out->database, out->pristine);
}

bool restoreDatabase(const ProgramHome& home)
{
    for (const char* tail : { "", "-wal", "-shm", "-journal" })
        QFile::remove(home.database + QLatin1String(tail));
    return QFile::copy(home.pristine, home.database);
}

// The real program with each count and with an empty library, in turns whose order turns each run.
void programPart(const QString& root, const QList<int>& counts, int runs)
{
    MapWatcher watcher;
    if (!watcher.isValid()) {
        std::printf("the real program: skipped, it needs an X display (run under xvfb-run -a)\n");
        return;
    }
    const int deadEvery = envInt("BENCH_DEAD_EVERY", 1000);
    const int afterMs = 2000;
    const int restMs = 4000;
    std::printf(
        "the real program, %d run(s), from its window's map through the library read and the dead-file check "
        "(every %d-th file gone) and %d ms after; memory %d ms after the check; %s\n",
        runs, deadEvery, afterMs, restMs, qPrintable(machineText()));
    std::fflush(stdout);
    ProgramHome empty;
    if (!makeProgramHome(watcher, root + QStringLiteral("/program-0"), 0, deadEvery, &empty)) {
        std::fprintf(stderr, "the program's data folder could not be made\n");
        return;
    }
    // Per count: the tree's resident memory with the records (median) and the bare texts per record.
    QMap<int, QPair<double, double>> atRest;
    for (int count : counts) {
        ProgramHome filled;
        if (!makeProgramHome(
                watcher, root + QStringLiteral("/program-%1").arg(count), count, deadEvery, &filled)) {
            std::fprintf(stderr, "the program's data folder could not be made\n");
            return;
        }
        const double bare = bareBytesPerRecord(filled.database, count);
        QList<double> longest, over50, over100, mapped, read, checked, growth, baseRss, ownRss;
        for (int run = 0; run < runs; ++run) {
            ProgramRun own, none;
            const auto withRecords = [&] {
                restoreDatabase(filled);
                own = runProgram(watcher, filled.env, afterMs, restMs);
            };
            const auto withNone = [&] {
                restoreDatabase(empty);
                none = runProgram(watcher, empty.env, afterMs, restMs);
            };
            if (run % 2 == 0) {
                withRecords();
                withNone();
            } else {
                withNone();
                withRecords();
            }
            if (!own.ok || !none.ok)
                return;
            const double perRecord = (own.memory.rssMiB - none.memory.rssMiB) * 1024 * 1024 / count;
            longest << own.longestPingMs;
            over50 << own.over50;
            over100 << own.over100;
            mapped << own.mappedMs;
            read << own.readMs;
            checked << own.checkedMs;
            growth << perRecord;
            baseRss << none.memory.rssMiB;
            ownRss << own.memory.rssMiB;
            std::printf(
                "  %d records, run %d: mapped %.0f ms, read %.0f ms, dead-file check done %.0f ms (%d "
                "removed); "
                "%d pings, longest answer %.0f ms, %d over 50 ms, %d over 100 ms%s (empty library: longest "
                "%.0f ms, "
                "%d over 50 ms); tree RSS %.1f MiB (empty library %.1f MiB), PSS %.1f MiB (%.1f MiB)\n",
                count, run + 1, own.mappedMs, own.readMs, own.checkedMs, own.deadRemoved, own.pings,
                own.longestPingMs, own.over50, own.over100,
                own.stallsAt.isEmpty() ? ""
                                       : qPrintable(QStringLiteral(" (")
                                           + own.stallsAt.join(QStringLiteral(", ")) + QLatin1Char(')')),
                none.longestPingMs, none.over50, own.memory.rssMiB, none.memory.rssMiB, own.memory.pssMiB,
                none.memory.pssMiB);
            std::fflush(stdout);
        }
        std::printf(
            "%d records, the real program: longest ping answer %.0f ms (goal 50 ms or less), %.0f over 50 "
            "ms, "
            "%.0f over 100 ms; window mapped %.0f ms, library read %.0f ms, dead-file check done %.0f ms "
            "after "
            "exec; memory at rest %.0f bytes/record over the empty library / bare texts %.0f bytes/record = "
            "%.2fx (goal 1.2x or less); %s\n",
            count, median(longest), median(over50), median(over100), median(mapped), median(read),
            median(checked), median(growth), bare, bare > 0 ? median(growth) / bare : 0,
            qPrintable(machineText()));
        std::fflush(stdout);
        atRest.insert(count, { median(ownRss), bare });
    }
    // What the records cost beyond what any library costs (the row widgets, the thumbnails'
    // fetching): the growth from one count to the next.
    for (auto it = atRest.cbegin(); std::next(it) != atRest.cend(); ++it) {
        const auto next = std::next(it);
        const double perRecord
            = (next.value().first - it.value().first) * 1024 * 1024 / (next.key() - it.key());
        const double bare = next.value().second;
        std::printf(
            "the real program from %d to %d records: %.0f bytes/record more at rest / bare texts %.0f "
            "bytes/record = %.2fx\n",
            it.key(), next.key(), perRecord, bare, bare > 0 ? perRecord / bare : 0);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    // The socket server the program looks for, as the converter runs it, in a private runtime folder.
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    QApplication app(argc, argv);
    const QString logFolder = home.filePath(QStringLiteral("log"));
    DebugLog::install(logFolder, QStringLiteral("HarluneDownload"));
    QList<int> counts;
    bool program = true;
    bool pages = true;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--program-only"))
            pages = false;
        else if (arg == QLatin1String("--pages-only"))
            program = false;
        else
            counts << arg.toInt();
    }
    if (counts.isEmpty())
        counts = { 10000, 100000 };
    const int runs = envInt("BENCH_RUNS", 3);
    if (program)
        programPart(home.path(), counts, envInt("BENCH_PROGRAM_RUNS", 1));
    if (!pages)
        return 0;
    std::printf("library from the database to the pages against bare Qt (same run, %d runs, medians); %s\n", runs,
        qPrintable(machineText()));
    // The first page of a process opens the database and the playlist store: not part of a page.
    {
        DownloadedMainWd warm;
        warm.show();
        settle();
    }
    std::fflush(stdout);

    for (int count : counts) {
        const QString path = home.filePath(QStringLiteral("library-%1.db").arg(count));
        fillLibrary(path, count);

        // The loader on its own thread, as the download queue keeps it.
        QThread loaderThread;
        auto* loader = new LibraryData(path);
        loader->moveToThread(&loaderThread);
        QObject::connect(&loaderThread, &QThread::finished, loader, &QObject::deleteLater);
        loaderThread.start();
        QMetaObject::invokeMethod(loader, [loader] { loader->doInit(); }, Qt::BlockingQueuedConnection);

        QList<double> bareMs, loaderMs, handedMs, startMs, stall, bareStall, heap, bareHeap, rss;
        std::unique_ptr<DownloadedMainWd> library;
        const qint64 logBefore = folderBytes(logFolder);
        for (int run = 0; run < runs; ++run) {
            Load load;
            // The bare query first in odd runs, second in even ones.
            // The bare query on a thread of its own too, with the GUI thread watched the same way:
            // its stalls are what the machine's load alone does to the window.
            const auto bare = [&] {
                malloc_trim(0);
                const qint64 before = heapInUse();
                QVector<QStringList> texts;
                QEventLoop loop;
                GuiWatch watch;
                QElapsedTimer clock;
                clock.start();
                std::thread reader([&] {
                    texts = bareTexts(path);
                    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
                });
                loop.exec();
                reader.join();
                load.bareMs = clock.nsecsElapsed() / 1e6;
                load.bareStallMs = watch.longestMs();
                load.bareHeap = heapInUse() - before;
            };
            const auto own = [&] {
                // The heap tidied first, as for the bare query: whichever runs second would
                // otherwise find the other's freed rows in the way.
                malloc_trim(0);
                QElapsedTimer clock;
                clock.start();
                QVector<LibraryItemPtr> items;
                QMetaObject::invokeMethod(loader, [&] { items = loader->queryLibraryItems(listQuery()); },
                    Qt::BlockingQueuedConnection);
                load.loaderMs = clock.nsecsElapsed() / 1e6;
            };
            if (run % 2 == 0) {
                bare();
                own();
            } else {
                own();
                bare();
            }
            library.reset();
            settle();
            malloc_trim(0);
            library = std::make_unique<DownloadedMainWd>();
            library->resize(1000, 700);
            library->show();
            settle();
            malloc_trim(0);
            const qint64 heapBefore = heapInUse();
            const double rssBefore = residentKiB();
            loadLibrary(*library, *loader, &load);
            malloc_trim(0);
            load.libraryHeap = heapInUse() - heapBefore;
            load.libraryRssKiB = residentKiB() - rssBefore;
            bareMs << load.bareMs;
            loaderMs << load.loaderMs;
            handedMs << load.handedMs;
            startMs << load.startMs;
            stall << load.startStallMs;
            bareStall << load.bareStallMs;
            heap << double(load.libraryHeap);
            bareHeap << double(load.bareHeap);
            rss << load.libraryRssKiB;
            std::printf("  %d records, run %d: bare query %.0f ms (GUI stalled at most %.0f ms), LibraryData %.0f ms, "
                        "handed to the pages %.0f ms, pages filled %.0f ms (GUI stalled at most %.0f ms)\n",
                count, run + 1, load.bareMs, load.bareStallMs, load.loaderMs, load.handedMs, load.startMs,
                load.startStallMs);
            std::fflush(stdout);
        }
        const qint64 logged = folderBytes(logFolder) - logBefore;
        const double b = median(bareMs);
        std::printf("%d records, load: LibraryData %.0f ms / bare query %.0f ms = %.2fx; handed to the pages %.0f ms "
                    "(%.2fx); every list filled %.0f ms (%.2fx), longest GUI stall meanwhile %.0f ms (bare query on a "
                    "thread: %.0f ms); log written %lld bytes per load\n",
            count, median(loaderMs), b, median(loaderMs) / b, median(handedMs), median(handedMs) / b, median(startMs),
            median(startMs) / b, median(stall), median(bareStall), logged / runs);
        std::printf("%d records, memory at rest: library %.0f bytes/record (heap; resident %.0f bytes/record) / "
                    "bare texts %.0f bytes/record = %.2fx\n",
            count, median(heap) / count, median(rss) * 1024 / count, median(bareHeap) / count,
            median(heap) / median(bareHeap));
        std::fflush(stdout);

        // Each tab opened once, as a user does after the load: the pages out of sight have made no
        // rows, so the click makes their first screen. The step runs until the loop comes round.
        {
            const QVector<LibraryListPage*> pages { library->musicPage(), library->videoPage(),
                library->imagePage(), library->allPage() };
            QStringList opened;
            for (int tab : { 1, 2, 3, 0 }) {
                LibraryListPage* shown = pages.at(tab == 0 ? 3 : tab - 1);
                const double ms = runSteps({ [&library, tab] {
                    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
                    QCoreApplication::sendEvent(library->tabs().at(tab), &press);
                } }).value(0);
                DownloadBaseListWidget* list = shown->fullList();
                const int screen = qMin(list->count(), (list->viewport()->height() + 99) / 100);
                int ready = 0;
                for (int row = 0; row < screen; ++row) {
                    const DownloadedOperateWd* widget = shown->rowAt(list, row);
                    ready += widget && widget->isVisible() ? 1 : 0;
                }
                opened << QStringLiteral("%1 %2 ms (%3 of %4 rows ready)")
                              .arg(shown->objectName())
                              .arg(ms, 0, 'f', 1)
                              .arg(ready)
                              .arg(screen);
                settle();
            }
            std::printf("%d records, tabs opened: %s; %s\n", count,
                qPrintable(opened.join(QStringLiteral(", "))), qPrintable(machineText()));
            std::fflush(stdout);
        }

        // The same moves on the All page and on a bare list of as many 100 px items.
        DownloadedWd* page = library->allPage();
        library->resize(1000, 700);
        settle();
        const Moves own = move(page->fullList(), [page](int row) {
            const DownloadedOperateWd* widget = page->rowAt(page->fullList(), row);
            return widget && widget->isVisible() && widget->fileId() == page->items().at(row)->fileId;
        });
        const QSize listSize = page->fullList()->size();
        library.reset();
        settle();

        QListWidget bare;
        bare.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        bare.setUniformItemSizes(true);
        bare.resize(listSize);
        bare.show();
        {
            const QVector<QStringList> texts = bareTexts(path);
            for (const QStringList& row : texts) {
                auto* item = new QListWidgetItem(row.at(1), &bare);
                item->setSizeHint(QSize(0, 100));
            }
        }
        settle();
        const Moves plain = move(&bare, [&bare](int row) { return row >= 0 && row < bare.count(); });
        std::printf("%d records, End %.1f ms (bare %.1f ms), Home %.1f ms (bare %.1f ms), drag in 100 ticks %.0f ms "
                    "(bare %.0f ms), longest drag tick %.1f ms (bare %.1f ms, %.2fx), longest page step %.1f ms (bare "
                    "%.1f ms); every position reached with its row ready: %s\n",
            count, own.endMs, plain.endMs, own.homeMs, plain.homeMs, own.dragMs, plain.dragMs, own.dragLongestMs,
            plain.dragLongestMs, own.dragLongestMs / qMax(0.1, plain.dragLongestMs), own.pageLongestMs,
            plain.pageLongestMs, own.reached && plain.reached ? "yes" : "NO");
        const double longest = qMax(qMax(own.endMs, own.homeMs), qMax(own.dragLongestMs, own.pageLongestMs));
        std::printf("%d records, longest GUI step of the pages: scrolling %.1f ms, loading %.0f ms (goal 50 ms); %s\n",
            count, longest, median(stall), qPrintable(machineText()));
        std::fflush(stdout);
        loaderThread.quit();
        loaderThread.wait();
    }
    return 0;
}
