// The click on Download with many pasted links, on the real downloader: starts build/bin/HarluneDownload
// (private HOME, every service at a closed port, a socket server waiting as the converter has), puts
// BENCH_LINKS (200) links of small clips served from loopback on the clipboard as this program's own,
// clicks the title bar's Paste URL button, which opens the paste dialog filled from the clipboard,
// and clicks the dialog's Download button, with xdotool, as a user does. From the click on it pings
// the downloader's window as a window manager does (_NET_WM_PING) until every link is downloaded
// and filed in the save folder, and pings, at the same time and so under the same load, the window
// of the minimal Qt Widgets program of the start-up benchmark. The downloader's own window is also
// pinged idle before the click. Rounds (BENCH_RUNS, 3) after one unmeasured warm-up round of a few
// links (the first download of a new user raises a question about the save folder); prints the core
// count and load, each round, the medians and the ratios against the bare window.
#include "bench/support/BenchCore.h"
#include "bench/support/ClosedDeployment.h"
#include "bench/support/GraphicsPath.h"
#include "bench/support/ProcessTree.h"
#include "bench/support/XMapWatcher.h"
#include "bench/support/XPingWatch.h"
#include "common/core/ConfigTable.h"
#include "platform/system/LocalSocketSecurity.h"
#include "tests/fakes/MediaHttpServer.h"
#include "tests/fakes/TestMedia.h"

#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <memory>

using namespace BenchSupport;

namespace {

// Where a user clicks, from the windows' known layout (with a window manager or without one, which
// lets the windows grow a little): the title bar's Paste URL button from the main window's origin,
// and the middle of the Download button from the paste dialog's lower right corner.
constexpr int kPasteX = 496;
constexpr int kPasteY = 23;
constexpr int kDownloadingX = 83;
constexpr int kDownloadingY = 232;
constexpr int kDialogMinWidth = 600;
constexpr int kDownloadFromRight = 168;
constexpr int kDownloadFromBottom = 48;

struct PingStats
{
    int count = 0;
    double longest = 0;
    double longestAtS = 0; // when the longest began, in seconds from the first
    double longestFirstSecond = 0; // the longest of those that began within a second of the first
    double median = 0;
    int over50 = 0;
    int over100 = 0;
};

PingStats pingStats(const QList<QPair<double, double>>& timed, double fromMs)
{
    QList<double> waits;
    PingStats s;
    for (const auto& w : timed) {
        if (w.first < fromMs)
            continue;
        waits << w.second;
        if (w.first - fromMs < 1000)
            s.longestFirstSecond = std::max(s.longestFirstSecond, w.second);
        if (w.second > s.longest) {
            s.longest = w.second;
            s.longestAtS = (w.first - fromMs) / 1000;
        }
    }
    s.count = waits.size();
    s.median = median(waits);
    s.over50 = int(std::count_if(waits.begin(), waits.end(), [](double w) { return w > 50; }));
    s.over100 = int(std::count_if(waits.begin(), waits.end(), [](double w) { return w > 100; }));
    return s;
}

void stop(QProcess& p)
{
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(5000))
        p.kill();
    p.waitForFinished(5000);
}

// Clicks there with xdotool while this program's events run: the downloader reads the clipboard
// this program owns right after the click, and the program a user copied from answers at once.
bool click(int x, int y)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(x), QString::number(y),
                                              QStringLiteral("click"), QStringLiteral("1")});
    if (!xdotool.waitForStarted(5000))
        return false;
    spinUntil([&] { return xdotool.state() == QProcess::NotRunning; }, 10000);
    return xdotool.state() == QProcess::NotRunning && xdotool.exitStatus() == QProcess::NormalExit
        && xdotool.exitCode() == 0;
}

// Waits for a window of the process to map while this program's events run, so that it answers
// the downloader's reads of the clipboard it owns.
bool waitForMap(MapWatcher& watcher, const QProcess& p, int timeoutMs, int minWidth)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < timeoutMs && p.state() != QProcess::NotRunning) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (watcher.waitForMap(p.processId(), p, 5, minWidth))
            return true;
    }
    return false;
}

// The media files filed in the save folder so far.
int filedCount(const QString& folder)
{
    int n = 0;
    QDirIterator it(folder, {QStringLiteral("*.mp3"), QStringLiteral("*.mp4")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++n;
    }
    return n;
}

struct Round
{
    bool ok = false;
    double seconds = 0;     // from the click until every link was filed
    double dialogMs = 0;    // from the click until the dialog was gone
    PingStats downloader;   // from the click on
    PingStats bare;         // the minimal program's window over the same time
    PingStats idle;         // the downloader's window before the click
    QString graphics; // the graphics path each program took, read from its memory map
    QString bareGraphics;
};

class Bench
{
public:
    Bench(const QProcessEnvironment& env, const QString& saveFolder, MapWatcher& watcher, bool onDownloadingPage)
        : m_env(env)
        , m_saveFolder(saveFolder)
        , m_watcher(watcher)
        , m_onDownloadingPage(onDownloadingPage)
    {
    }

    Round run(const QStringList& links)
    {
        Round r;
        QLocalServer server;
        if (!LocalSocketSecurity::listen(server, QStringLiteral("Harlune"))) {
            std::fprintf(stderr, "cannot listen as the converter\n");
            return r;
        }
        // The bare window takes the graphics path the downloader's start-up chooses for itself.
        QProcess bare;
        bare.setProcessEnvironment(GraphicsPath::likeDownloader(m_env));
        bare.setStandardOutputFile(QProcess::nullDevice());
        bare.setStandardErrorFile(QProcess::nullDevice());
        m_watcher.drain();
        bare.start(QStringLiteral(MINIMAL_PROGRAM), {});
        if (!bare.waitForStarted(10000) || !waitForMap(m_watcher, bare, 30000, 0)) {
            std::fprintf(stderr, "the minimal program showed no window\n");
            stop(bare);
            return r;
        }
        const xcb_window_t bareWindow = m_watcher.window();

        QProcess p;
        p.setProcessEnvironment(m_env);
        p.setStandardOutputFile(QProcess::nullDevice());
        if (qEnvironmentVariableIsSet("BENCH_PROGRAM_LOG"))
            p.setStandardErrorFile(qEnvironmentVariable("BENCH_PROGRAM_LOG"), QIODevice::Append);
        else
            p.setStandardErrorFile(QProcess::nullDevice());
        m_watcher.drain();
        // BENCH_DOWNLOADER runs another build of the program, e.g. one from before a change.
        const QString program = qEnvironmentVariableIsSet("BENCH_DOWNLOADER") ? qEnvironmentVariable("BENCH_DOWNLOADER")
                                                                             : QStringLiteral(DOWNLOADER_PROGRAM);
        p.start(program,
            {QStringLiteral("-product=Harlune"), QStringLiteral("-version=3.4.0"), QStringLiteral("-lan=en")});
        const auto fail = [&](const char* what) {
            std::fprintf(stderr, "%s\n", what);
            stop(p);
            stop(bare);
            return r;
        };
        if (!p.waitForStarted(10000) || !waitForMap(m_watcher, p, 60000, 800))
            return fail("the downloader showed no window");
        const xcb_window_t window = m_watcher.window();
        r.graphics = GraphicsPath::ofProcess(p.processId());
        r.bareGraphics = GraphicsPath::ofProcess(bare.processId());
        if (!server.waitForNewConnection(30000))
            return fail("no connection to the socket server");
        QLocalSocket* socket = server.nextPendingConnection();
        // What came while this program's events ran is in the socket's buffer already.
        QByteArray announced = socket->readAll();
        while (!announced.contains("connect_suc")) {
            if (!socket->waitForReadyRead(30000))
                return fail("no announcement on the socket");
            announced += socket->readAll();
        }
        // At rest: the library loaded, the home page in its offline state.
        spinUntil([] { return false; }, 3000);
        const MapWatcher::Geometry main = m_watcher.geometry(window);
        if (m_onDownloadingPage) {
            if (!click(main.x + kDownloadingX, main.y + kDownloadingY))
                return fail("xdotool failed");
            spinUntil([] { return false; }, 1000);
        }
        {
            XPingWatch idle(window);
            spinUntil([] { return false; }, 2000);
            idle.stop();
            r.idle = pingStats(idle.timedWaits(), 0);
        }

        QGuiApplication::clipboard()->setText(links.join(QLatin1Char('\n')));
        m_watcher.drain();
        if (!click(main.x + kPasteX, main.y + kPasteY))
            return fail("xdotool failed");
        if (!waitForMap(m_watcher, p, 10000, kDialogMinWidth))
            return fail("no paste dialog after the click on Paste URL");
        const xcb_window_t dialog = m_watcher.window();
        const MapWatcher::Geometry box = m_watcher.geometry(dialog);
        // The dialog takes clicks on Download a moment after it opened.
        spinUntil([] { return false; }, 500);

        shot(QStringLiteral("dialog"));
        // A profile of the downloader's GUI thread over the first seconds from the click on, where BENCH_PERF
        // names the file.
        QProcess perf;
        if (qEnvironmentVariableIsSet("BENCH_PERF")) {
            // The GUI thread alone, whose thread id is the process id; BENCH_PERF_EVENT=sched:sched_switch
            // shows where it waits instead of where it runs.
            QStringList args{QStringLiteral("record"), QStringLiteral("--call-graph"), QStringLiteral("dwarf,32768"),
                             QStringLiteral("--no-inherit"), QStringLiteral("-o"), qEnvironmentVariable("BENCH_PERF"),
                             QStringLiteral("-t"), QString::number(p.processId())};
            if (qEnvironmentVariableIsSet("BENCH_PERF_EVENT"))
                args << QStringLiteral("-e") << qEnvironmentVariable("BENCH_PERF_EVENT");
            perf.start(QStringLiteral("perf"), args);
            perf.waitForStarted();
            spinUntil([] { return false; }, 500);
        }
        // BENCH_PERF_SECONDS widens the profile to the filing that follows the click.
        const qint64 perfMs = qEnvironmentVariableIsSet("BENCH_PERF_SECONDS")
            ? qint64(qEnvironmentVariableIntValue("BENCH_PERF_SECONDS")) * 1000
            : 3000;
        XPingWatch ping(window);
        XPingWatch pingBare(bareWindow);
        QElapsedTimer t;
        t.start();
        const double clicked = ping.nowMs();
        const double clickedBare = pingBare.nowMs();
        if (!click(box.x + box.width - kDownloadFromRight, box.y + box.height - kDownloadFromBottom))
            return fail("xdotool failed");
        const int before = filedCount(m_saveFolder);
        bool dialogGone = false;
        bool shotTaken = false;
        // Looked at every 20 ms, not at every turn of this program's loop: it owns the clipboard the
        // downloader reads, and answers it at once as the program a user copied from would.
        QElapsedTimer looked;
        looked.start();
        bool filed = false;
        spinUntil(
            [&] {
                if (filed || looked.elapsed() < 20)
                    return filed;
                looked.restart();
                if (!dialogGone && m_watcher.geometry(dialog).width == 0) {
                    dialogGone = true;
                    r.dialogMs = double(t.nsecsElapsed()) / 1e6;
                }
                if (!shotTaken && t.elapsed() > 3000) {
                    shotTaken = true;
                    shot(QStringLiteral("queue"));
                }
                if (perf.state() == QProcess::Running && t.elapsed() > perfMs)
                    ::kill(pid_t(perf.processId()), SIGINT);
                filed = filedCount(m_saveFolder) - before >= links.size();
                return filed || p.state() == QProcess::NotRunning;
            },
            1800000);
        r.seconds = double(t.nsecsElapsed()) / 1e9;
        // A moment after the last filing, for what it sets off.
        spinUntil([] { return false; }, 1000);
        ping.stop();
        pingBare.stop();
        r.downloader = pingStats(ping.timedWaits(), clicked);
        r.bare = pingStats(pingBare.timedWaits(), clickedBare);
        r.ok = filed && p.state() == QProcess::Running && dialogGone;
        if (!r.ok)
            std::fprintf(stderr, "%d of %d links filed, the downloader %s, the dialog %s\n",
                         filedCount(m_saveFolder) - before, int(links.size()),
                         p.state() == QProcess::Running ? "running" : "ended", dialogGone ? "closed" : "still open");

        socket->write("{\"type\":\"close\"}");
        socket->waitForBytesWritten(1000);
        if (!p.waitForFinished(15000)) {
            std::fprintf(stderr, "the downloader did not end within 15 s of \"close\"\n");
            stop(p);
        }
        stop(bare);
        perf.waitForFinished(10000);
        return r;
    }

private:
    // The screen as a user sees it, where BENCH_SHOTS names a folder; ImageMagick's import takes it.
    void shot(const QString& name)
    {
        const QString folder = qEnvironmentVariable("BENCH_SHOTS");
        if (!folder.isEmpty())
            QProcess::execute(QStringLiteral("import"),
                {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("%1/%2-%3.png").arg(folder, name).arg(++m_shots)});
    }

    int m_shots = 0;
    QProcessEnvironment m_env;
    QString m_saveFolder;
    MapWatcher& m_watcher;
    bool m_onDownloadingPage;
};

// Sets the downloader's number of downloads at once in the database its first start made.
bool setDownloadTasks(const QString& home, int tasks)
{
    QDirIterator it(
        home, { QStringLiteral(".tessel.db") }, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    if (!it.hasNext())
        return false;
    const QString path = it.next();
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_tasks"));
        db.setDatabaseName(path);
        ok = db.open()
            && ConfigTable::setValue(
                db, QStringLiteral("settings_max_download_tasks"), QString::number(tasks));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_tasks"));
    return ok;
}

void printStats(const char* name, const PingStats& s)
{
    std::printf("%s %d answered, longest %.1f ms (%.1f s in; in the first second %.1f ms), median %.2f ms, %d over "
                "50 ms, %d over 100 ms",
                name, s.count, s.longest, s.longestAtS, s.longestFirstSecond, s.median, s.over50, s.over100);
}

} // namespace

int main(int argc, char* argv[])
{
    setvbuf(stdout, nullptr, _IOLBF, 0);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "an X display is needed (run under xvfb-run -a)\n");
        return 1;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        std::fprintf(stderr, "xdotool is needed\n");
        return 1;
    }
    const int linkCount = envInt("BENCH_LINKS", 200);
    const int runs = envInt("BENCH_RUNS", 3);
    const int tasks = envInt("BENCH_TASKS", 6);

    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home.path() + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path() + QStringLiteral("/runtime")));
    qunsetenv("QT_QPA_PLATFORM");
    // This program owns the clipboard the downloader reads; it needs the X display too.
    QGuiApplication app(argc, argv);
    printMachine();

    QTemporaryDir served;
    const QString clip = TestMedia::makeClip(served.filePath(QStringLiteral("clip.mp4")), 1);
    MediaHttpServer server(served.path());
    if (clip.isEmpty() || !server.start()) {
        std::fprintf(stderr, "cannot serve the clips\n");
        return 1;
    }
    // Every round pastes links of its own, as files of their own names.
    const auto linksOf = [&](int round, int count) {
        QStringList links;
        QDir().mkpath(served.filePath(QStringLiteral("r%1").arg(round)));
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("r%1/clip%2.mp4").arg(round).arg(i, 3, 10, QLatin1Char('0'));
            QFile::copy(clip, served.filePath(name));
            links << server.url(name);
        }
        return links;
    };

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path() + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    env.insert(QStringLiteral("HARLUNE_DEPLOYMENT_FILE"),
               writeClosedDeployment(home.path() + QStringLiteral("/offline.json"), QString()));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // The downloader's default save folder under the private HOME.
    const QString saveFolder = home.path() + QStringLiteral("/Downloads/Harlune");

    MapWatcher watcher;
    if (!watcher.isValid()) {
        std::fprintf(stderr, "cannot watch the X display\n");
        return 1;
    }
    // The user watches the queue on the Downloading page, or stays on the home page (BENCH_PAGE=home).
    const bool onDownloadingPage = qEnvironmentVariable("BENCH_PAGE") != QLatin1String("home");
    Bench bench(env, saveFolder, watcher, onDownloadingPage);
    std::printf(
        "%d links of a %lld-byte clip per round, pasted on the %s page, %d download(s) at once, %d round(s) "
        "after a warm-up of 3 links\n",
        linkCount, QFileInfo(clip).size(), onDownloadingPage ? "Downloading" : "home", tasks, runs);
    if (!bench.run(linksOf(0, 3)).ok) {
        std::fprintf(stderr, "the warm-up round failed\n");
        return 1;
    }
    if (!setDownloadTasks(home.path(), tasks)) {
        std::fprintf(stderr, "cannot set the downloads at once\n");
        return 1;
    }
    QList<double> longest, longestBare, longestIdle, over50, over50Bare, seconds, atClick, atClickBare;
    for (int round = 1; round <= runs; ++round) {
        const Round r = bench.run(linksOf(round, linkCount));
        if (!r.ok) {
            std::fprintf(stderr, "round %d failed\n", round);
            return 1;
        }
        std::printf(
            "round %d (downloader: %s; bare window: %s): every link filed %.1f s after the click, the dialog "
            "gone after %.0f ms; ",
            round, qPrintable(r.graphics), qPrintable(r.bareGraphics), r.seconds, r.dialogMs);
        printStats("downloader", r.downloader);
        std::printf("; bare window");
        printStats("", r.bare);
        std::printf("; downloader idle before the click");
        printStats("", r.idle);
        std::printf("\n");
        longest << r.downloader.longest;
        longestBare << r.bare.longest;
        longestIdle << r.idle.longest;
        over50 << r.downloader.over50;
        over50Bare << r.bare.over50;
        seconds << r.seconds;
        atClick << r.downloader.longestFirstSecond;
        atClickBare << r.bare.longestFirstSecond;
    }
    std::printf("\nmedians over %d round(s): longest ping answer from the click on: downloader %.1f ms, bare window "
                "under the same load %.1f ms, ratio %.2f (goal: no stall over 50 ms); answers over 50 ms: %.0f against "
                "%.0f; the downloader idle: longest %.1f ms, ratio %.2f; every link filed after %.1f s\n",
                runs, median(longest), median(longestBare), median(longest) / qMax(0.001, median(longestBare)),
                median(over50), median(over50Bare), median(longestIdle),
                median(longest) / qMax(0.001, median(longestIdle)), median(seconds));
    std::printf("in the first second after the click: longest answer downloader %.1f ms, bare window %.1f ms, ratio "
                "%.2f\n",
                median(atClick), median(atClickBare), median(atClick) / qMax(0.001, median(atClickBare)));
    printMachine();
    return 0;
}
