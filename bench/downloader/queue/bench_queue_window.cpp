// The Downloading page while a long queue runs: queues BENCH_LINKS links (200) of a real clip
// served from loopback (BENCH_CLIP_SECONDS, 20, at 640x360; each connection held to BENCH_RATE_MB,
// 4 MB/s, as many servers do; every row with a thumbnail of its own and the site's icon) through the download queue and the
// real engine with BENCH_TASKS (6) downloads at once, the page shown, until every file is in the
// library. A thread posts a call to the GUI thread every 10 ms; the time each call waits is what a
// click waits for. The baseline is the same watch over a bare Qt event loop while curl fetches the
// same files with as many transfers at once (curl --parallel-max 6). Rounds alternate
// (BENCH_RUNS, 1); prints the core count and load, the longest wait, the waits over 100 ms and the
// median of each side, and the ratio of the longest waits.
#include "bench/support/BenchCore.h"
#include "bench/support/ProcessTree.h"
#include "bench/support/WaitWatch.h"
#include "bench/support/XPingWatch.h"
#include "downloader/engine/DataManage.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Config.h"
#include "downloader/storage/Database.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/downloading/DownloadingWd.h"
#include "tests/fakes/MediaHttpServer.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <thread>

using namespace BenchSupport;

namespace {

// Posts a call to the GUI thread every 10 ms from a thread of its own and records how long each
// waited before it ran.
class StallWatch : public WaitWatch
{
public:
    explicit StallWatch(QObject* gui)
        : m_gui(gui)
    {
        startThread([this] {
            while (!stopping()) {
                const double posted = nowMs();
                QMetaObject::invokeMethod(
                    m_gui, [this, posted] { record(posted, nowMs() - posted); }, Qt::QueuedConnection);
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    }
    ~StallWatch() { stop(); }
    // waits(fromMs): the waits of the calls posted from `fromMs` on.

private:
    QObject* m_gui;
};

double longest(const QList<double>& waits)
{
    return waits.isEmpty() ? 0 : *std::max_element(waits.begin(), waits.end());
}

// One watch's waits: how many, the longest, the median, how many over 100 ms, and the longest of
// those that began after the links were queued.
struct WaitStats
{
    int count = 0;
    double longest = 0;
    double median = 0;
    int over100 = 0;
    double longestAfter = 0;
};

WaitStats waitStats(const QList<double>& all, const QList<double>& after)
{
    WaitStats s;
    s.count = all.size();
    s.longest = longest(all);
    s.median = median(all);
    s.over100 = int(std::count_if(all.begin(), all.end(), [](double w) { return w > 100; }));
    s.longestAfter = longest(after);
    return s;
}

struct Stalls
{
    double seconds = 0;
    double queueingMs = 0; // the page side: the loop that queues every link on the GUI thread
    WaitStats gui;         // the calls posted to the GUI thread
    WaitStats ping;        // the window's answers to X11 pings, where there is a display
};

} // namespace

int main(int argc, char* argv[])
{
    TestEnvironment environment;
    environment.apply();
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    printMachine();
    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    if (curl.isEmpty()) {
        std::fprintf(stderr, "curl is needed\n");
        return 1;
    }
    const int links = envInt("BENCH_LINKS", 200);
    const int tasks = envInt("BENCH_TASKS", 6);
    const int clipSeconds = envInt("BENCH_CLIP_SECONDS", 20);
    const int rateMb = envInt("BENCH_RATE_MB", 4);
    const int runs = envInt("BENCH_RUNS", 1);

    QTemporaryDir served;
    QTemporaryDir out;
    // A real clip: the queue reads each file's length as it files it, and that must cost what it
    // costs for a real download.
    const QString clip = TestMedia::makeClip(served.filePath(QStringLiteral("clip.mp4")), clipSeconds,
                                             QStringLiteral("640x360"));
    if (clip.isEmpty()) {
        std::fprintf(stderr, "cannot make the served clip\n");
        return 1;
    }
    const double fileMb = double(QFileInfo(clip).size()) / (1 << 20);
    // A thumbnail of a site's usual size and a site icon.
    QImage thumb(1280, 720, QImage::Format_RGB32);
    QPainter painter(&thumb);
    QLinearGradient gradient(0, 0, 1280, 720);
    gradient.setColorAt(0, Qt::darkBlue);
    gradient.setColorAt(1, Qt::yellow);
    painter.fillRect(thumb.rect(), gradient);
    painter.end();
    thumb.save(served.filePath(QStringLiteral("thumb.jpg")), "JPEG", 90);
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    icon.save(served.filePath(QStringLiteral("favicon.png")), "PNG");

    MediaHttpServer server(served.path());
    if (!server.start()) {
        std::fprintf(stderr, "cannot start the loopback server\n");
        return 1;
    }
    MediaHttpServer::Rule perConnection;
    perConnection.bytesPerSecond = rateMb << 20;
    server.setRule(QStringLiteral("clip.mp4"), perConnection);

    Spindrel::setEnginePath(QStringLiteral(HARLUNE_BIN_DIR_TEXT "/libSpindrel.so"));
    Spindrel* engine = Spindrel::instance();
    if (!engine->isLoaded()) {
        std::fprintf(stderr, "cannot load the engine\n");
        return 1;
    }
    // Answered already: the folder tip is a question 5 s after the first download.
    Config::instance()->setPathTip(true);
    DataManage* queue = DataManage::instance();
    DownloadingWd page;
    page.resize(1100, 760);
    page.show();
    // The baseline's window: a bare one of the same size, pinged while curl runs.
    QWidget bareWindow;
    bareWindow.resize(1100, 760);
    bareWindow.show();
    // Pinged as a window manager pings, where there is an X display.
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    const auto pingWatch = [&](QWidget* window) {
        return x11 ? std::make_unique<XPingWatch>(uint32_t(window->winId())) : std::unique_ptr<XPingWatch>();
    };
    engine->setDownloadTask(tasks);
    std::printf("%d links of a %.1f MB clip at %d MB/s per connection, %d downloads at once, %d round(s)\n", links, fileMb,
                rateMb, tasks, runs);
    std::fflush(stdout);

    // A file per link for curl, each address told apart as the queue's are.
    const auto linkUrl = [&](int round, int i) {
        return server.url(QStringLiteral("clip.mp4?r=%1&n=%2").arg(round).arg(i));
    };
    const auto baseline = [&](int round) {
        const QString folder = out.filePath(QStringLiteral("curl"));
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        QFile config(folder + QStringLiteral("/curl.cfg"));
        config.open(QIODevice::WriteOnly);
        for (int i = 0; i < links; ++i)
            config.write(QStringLiteral("url = \"%1\"\noutput = \"%2/f%3.mp4\"\n")
                             .arg(linkUrl(round, i), folder, QString::number(i))
                             .toUtf8());
        config.close();
        QProcess process;
        StallWatch watch(&app);
        const auto ping = pingWatch(&bareWindow);
        QElapsedTimer t;
        t.start();
        process.start(curl, {QStringLiteral("-s"), QStringLiteral("-f"), QStringLiteral("--parallel"),
                             QStringLiteral("--parallel-max"), QString::number(tasks), QStringLiteral("-K"),
                             config.fileName()});
        const bool ok = spinUntil([&] { return process.state() == QProcess::NotRunning; }, 1800000)
            && process.exitCode() == 0;
        const double seconds = double(t.nsecsElapsed()) / 1e9;
        watch.stop();
        if (!ok)
            return Stalls{-1, 0, {}, {}};
        Stalls stalls;
        stalls.seconds = seconds;
        stalls.gui = waitStats(watch.waits(), {});
        if (ping) {
            ping->stop();
            stalls.ping = waitStats(ping->waits(), ping->waits());
        }
        return stalls;
    };
    const auto queued = [&](int round) {
        const QString folder = out.filePath(QStringLiteral("queue%1/").arg(round));
        QDir().mkpath(folder);
        int archived = 0;
        int failed = 0;
        const auto done = QObject::connect(queue, &DataManage::sArchivesLibraryItem, &app, [&](LibraryItemPtr) { ++archived; });
        const auto update = QObject::connect(queue, &DataManage::sUpdateLibraryItem, &app, [&](LibraryItemPtr item) {
            failed += item->downloadFlags == LibraryItem::FlagFailed ? 1 : 0;
        });
        StallWatch watch(&app);
        const auto ping = pingWatch(&page);
        QElapsedTimer t;
        t.start();
        QElapsedTimer queueing;
        queueing.start();
        for (int i = 0; i < links; ++i) {
            const QString url = linkUrl(round, i);
            const LibraryItemPtr item = queue->insertLibraryItem(
                server.url(QStringLiteral("thumb.jpg?r=%1&n=%2").arg(round).arg(i)), server.url(QStringLiteral("favicon.png")),
                720, 0, false, QStringLiteral("Loopback clip %1").arg(i), 0, QStringLiteral("00:10"), url, url,
                QStringLiteral("mp4"), folder, LibraryItem::Video | LibraryItem::Downloading, 0, QString(), false,
                QString());
            queue->startItem(item);
        }
        const double queueingMs = double(queueing.nsecsElapsed()) / 1e6;
        const double queued = watch.nowMs();
        const double pingQueued = ping ? ping->nowMs() : 0;
        const bool ok = spinUntil([&] { return archived + failed >= links; }, 1800000) && failed == 0;
        const double seconds = double(t.nsecsElapsed()) / 1e9;
        watch.stop();
        QObject::disconnect(done);
        QObject::disconnect(update);
        if (!ok)
            return Stalls{-1, 0, {}, {}};
        Stalls stalls;
        stalls.seconds = seconds;
        stalls.queueingMs = queueingMs;
        // Calls posted during the loop wait for it; from its end on, the page and the queue alone.
        stalls.gui = waitStats(watch.waits(), watch.waits(queued));
        if (ping) {
            ping->stop();
            stalls.ping = waitStats(ping->waits(), ping->waits(pingQueued));
        }
        return stalls;
    };

    QList<double> bareLongest;
    QList<double> queueLongest;
    QList<double> queueLongestAfter;
    QList<double> queueing;
    QList<double> bareLongestPing;
    QList<double> queueLongestPing;
    QList<double> queueLongestPingAfter;
    for (int round = 0; round < runs; ++round) {
        Stalls first;
        Stalls second;
        const bool bareFirst = round % 2 == 0;
        first = bareFirst ? baseline(round) : queued(round);
        second = bareFirst ? queued(round) : baseline(round);
        const Stalls& bare = bareFirst ? first : second;
        const Stalls& window = bareFirst ? second : first;
        if (bare.seconds < 0 || window.seconds < 0) {
            std::fprintf(stderr, "a round failed (curl %.1f s, queue %.1f s)\n", bare.seconds, window.seconds);
            return 1;
        }
        bareLongest.append(bare.gui.longest);
        queueLongest.append(window.gui.longest);
        queueLongestAfter.append(window.gui.longestAfter);
        queueing.append(window.queueingMs);
        std::printf("round %d: bare loop + curl %.1f s, longest wait %.1f ms, median %.2f ms, %d over 100 ms; "
                    "Downloading page + queue %.1f s, longest wait %.1f ms, median %.2f ms, %d over 100 ms; "
                    "queueing the links took %.0f ms, longest wait after it %.1f ms\n",
                    round + 1, bare.seconds, bare.gui.longest, bare.gui.median, bare.gui.over100, window.seconds,
                    window.gui.longest, window.gui.median, window.gui.over100, window.queueingMs,
                    window.gui.longestAfter);
        if (x11) {
            bareLongestPing.append(bare.ping.longest);
            queueLongestPing.append(window.ping.longest);
            queueLongestPingAfter.append(window.ping.longestAfter);
            std::printf("round %d, X11 pings: bare window %d answered, longest %.1f ms, median %.2f ms, %d over 100 ms; "
                        "Downloading page %d answered, longest %.1f ms, median %.2f ms, %d over 100 ms, longest after "
                        "queueing %.1f ms\n",
                        round + 1, bare.ping.count, bare.ping.longest, bare.ping.median, bare.ping.over100,
                        window.ping.count, window.ping.longest, window.ping.median, window.ping.over100,
                        window.ping.longestAfter);
        }
        std::fflush(stdout);
    }
    if (x11)
        std::printf("longest X11 ping answer: bare window %.1f ms, Downloading page %.1f ms (goal: none over 100 ms), "
                    "after queueing %.1f ms\n",
                    median(bareLongestPing), median(queueLongestPing), median(queueLongestPingAfter));
    else
        std::printf("no X display: the window's answers to X11 pings are not measured (run under xvfb-run -a)\n");
    std::printf("longest GUI wait: bare %.1f ms, Downloading page %.1f ms (goal: no wait over 100 ms), "
                "page / bare = %.2f; after queueing (%.0f ms for %d links): %.1f ms, page / bare = %.2f\n",
                median(bareLongest), median(queueLongest), median(queueLongest) / qMax(0.001, median(bareLongest)),
                median(queueing), links, median(queueLongestAfter),
                median(queueLongestAfter) / qMax(0.001, median(bareLongest)));
    printMachine();
    delete DataManage::instance();
    Database::instance()->flushInsertQueue();
    return 0;
}
