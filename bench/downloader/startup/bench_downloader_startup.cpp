// Starts the downloader with its window shown (a socket server waiting, as the converter has) in two
// deployments, without a page server and with a loopback one serving small stand-in pages, and two
// baselines on the same graphics path: the minimal Qt Widgets program, and a minimal program that
// shows the page server's home page in a QWebEngineView; in turns. For each it measures from
// outside, at the X server, the wall time from process start until a top-level window of the
// process is mapped and the memory of its process tree three seconds after that; where a page is
// shown, when the page asked for what its load event fetches; for the downloader also the time until
// it has announced itself on the socket, whether the web engine was in the process when the window
// mapped and at rest, and how many engine helpers ran. Medians and ratios; the core count and load
// first and last.
#include "bench/support/ClosedDeployment.h"
#include "bench/support/GraphicsPath.h"
#include "bench/support/ProcessTree.h"
#include "bench/support/XMapWatcher.h"
#include "platform/system/LocalSocketSecurity.h"
#include "tests/fakes/FakeHttpServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMutex>
#include <QProcess>
#include <QSemaphore>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QVector>

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace {

// One clock for the run and the page server's thread.
QElapsedTimer g_clock;

double nowMs()
{
    return double(g_clock.nsecsElapsed()) / 1e6;
}

struct Sample : TreeMemory
{
    double startMs = 0;
    // The main thread's time on a processor until the window mapped: what the start-up itself cost,
    // apart from waiting for a processor on a busy machine.
    double cpuMs = 0;
    double connectMs = 0;
    double readyMs = -1;
    bool engineAtMap = false;
    bool engineAtRest = false;
    int helpers = 0;
    // The OpenGL the process had mapped when its window mapped, and at rest.
    QString pathAtMap;
    QString pathAtRest;
};

// The page server of the deployment: small stand-in pages on loopback, in a thread of its own so it
// answers while this thread waits on the X server. A stand-in page fetches /ready from its load
// event, which tells when the page was loaded in the view.
class PageServer final : public QThread
{
public:
    ~PageServer() override
    {
        quit();
        wait();
    }
    bool begin()
    {
        start();
        m_started.acquire();
        return m_port != 0;
    }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    void resetReady() { m_readyAtMs.store(-1); }
    double readyAtMs() const { return m_readyAtMs.load(); }
    QStringList unserved() const
    {
        QMutexLocker lock(&m_mutex);
        return m_unserved.values();
    }

protected:
    void run() override
    {
        FakeHttpServer server;
        const QByteArray page = "<!DOCTYPE html><html><head><title>Home</title></head>"
                                "<body style='margin:0'><p>Stand-in page</p><script>"
                                "window.addEventListener('load', function () { new Image().src = '/ready'; });"
                                "</script></body></html>";
        const FakeHttpServer::Response html{200, page, {{"Content-Type", "text/html; charset=utf-8"}}, 0};
        // The app pages live under the page server's script folder; either spelling of the join.
        for (const QByteArray& folder : {QByteArray("/app-pages/"), QByteArray("/app-pages//")}) {
            for (const char* kind : {"download2/", "user2/"})
                server.route("GET", folder + kind, html);
        }
        server.route("GET", "/ready", {204, QByteArray(), {}, 0});
        QObject::connect(&server, &FakeHttpServer::requestReceived, &server, [this](const FakeHttpServer::Request& r) {
            if (r.path == "/ready") {
                double unset = -1;
                m_readyAtMs.compare_exchange_strong(unset, nowMs());
            } else if (!r.path.startsWith("/app-pages/")) {
                QMutexLocker lock(&m_mutex);
                m_unserved.insert(QString::fromLatin1(r.path));
            }
        });
        m_port = server.listen() ? server.port() : 0;
        m_started.release();
        if (m_port != 0)
            exec();
    }

private:
    QSemaphore m_started;
    std::atomic<quint16> m_port{0};
    std::atomic<double> m_readyAtMs{-1};
    mutable QMutex m_mutex;
    QSet<QString> m_unserved;
};

void stop(QProcess& p)
{
    p.terminate();
    if (!p.waitForFinished(5000))
        p.kill();
    p.waitForFinished(5000);
}

// BENCH_DOWNLOADER measures another build of the program (an older one, say) against the same
// baselines; BENCH_OTHER_DOWNLOADER adds another build beside this one, in the same turns.
QString downloaderProgram()
{
    return qEnvironmentVariableIsEmpty("BENCH_DOWNLOADER") ? QStringLiteral(DOWNLOADER_PROGRAM)
                                                           : qEnvironmentVariable("BENCH_DOWNLOADER");
}

bool hasWebEngine(qint64 pid)
{
    return readProc(pid, "maps").contains("libQt5WebEngineCore");
}

// Measures the tree `restMs` after the window mapped at `mappedMs`.
void rest(qint64 pid, double mappedMs, int restMs, Sample* out)
{
    const double left = mappedMs + restMs - nowMs();
    if (left > 0)
        QThread::msleep(ulong(left));
    measureMemory(pid, out);
    out->engineAtRest = hasWebEngine(pid);
    out->pathAtRest = GraphicsPath::ofProcess(pid);
    for (qint64 child : processTree(pid))
        out->helpers += readProc(child, "comm").startsWith("QtWebEngine") ? 1 : 0;
}

// A page still loading at rest gets a while longer, so its time can be told.
void waitForPage(const PageServer& pages, double startedMs, Sample* out)
{
    for (int waited = 0; pages.readyAtMs() < 0 && waited < 15000; waited += 20)
        QThread::msleep(20);
    if (pages.readyAtMs() >= 0)
        out->readyMs = pages.readyAtMs() - startedMs;
}

bool runDownloader(MapWatcher& watcher, const QString& program, const QProcessEnvironment& env, int restMs,
                   PageServer* pages, Sample* out)
{
    QLocalServer server;
    if (!LocalSocketSecurity::listen(server, QStringLiteral("Harlune"))) {
        std::fprintf(stderr, "cannot listen as the converter\n");
        return false;
    }
    QProcess p;
    p.setProcessEnvironment(env);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    watcher.drain();
    if (pages)
        pages->resetReady();
    const double started = nowMs();
    p.start(program,
        {QStringLiteral("-product=Harlune"), QStringLiteral("-version=3.4.0"), QStringLiteral("-lan=en")});
    if (!p.waitForStarted(10000) || !watcher.waitForMap(p.processId(), p, 60000)) {
        std::fprintf(stderr, "no window mapped (process %s, exit code %d)\n",
                     p.state() == QProcess::NotRunning ? "ended" : "running", p.exitCode());
        stop(p);
        return false;
    }
    const double mapped = nowMs();
    out->cpuMs = mainThreadCpuMs(p.processId());
    out->engineAtMap = hasWebEngine(p.processId());
    out->pathAtMap = GraphicsPath::ofProcess(p.processId());
    out->startMs = mapped - started;
    if (!server.waitForNewConnection(30000)) {
        std::fprintf(stderr, "no connection to the socket server\n");
        stop(p);
        return false;
    }
    QLocalSocket* socket = server.nextPendingConnection();
    QByteArray announced;
    while (!announced.contains("connect_suc")) {
        if (!socket->waitForReadyRead(30000)) {
            std::fprintf(stderr, "no announcement on the socket\n");
            stop(p);
            return false;
        }
        announced += socket->readAll();
    }
    out->connectMs = nowMs() - started;
    rest(p.processId(), mapped, restMs, out);
    if (pages)
        waitForPage(*pages, started, out);
    // "close" ends it through its normal path.
    socket->write("{\"type\":\"close\"}");
    socket->waitForBytesWritten(1000);
    if (!p.waitForFinished(10000)) {
        std::fprintf(stderr, "the downloader did not end within 10 s of \"close\"\n");
        stop(p);
    } else if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "the downloader ended with %s %d after \"close\"\n",
                     p.exitStatus() == QProcess::NormalExit ? "code" : "signal or crash, code", p.exitCode());
    }
    return true;
}

// A baseline: the minimal Widgets program, or with `pages` the minimal web-view program showing the
// page server's home page.
bool runBaseline(MapWatcher& watcher, const QProcessEnvironment& env, int restMs, PageServer* pages, Sample* out)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    watcher.drain();
    if (pages)
        pages->resetReady();
    const double started = nowMs();
    if (pages)
        p.start(QStringLiteral(MINIMAL_WEBVIEW_PROGRAM), {pages->address() + QStringLiteral("/app-pages/download2/")});
    else
        p.start(QStringLiteral(MINIMAL_PROGRAM), {});
    if (!p.waitForStarted(10000) || !watcher.waitForMap(p.processId(), p, 30000)) {
        stop(p);
        return false;
    }
    const double mapped = nowMs();
    out->cpuMs = mainThreadCpuMs(p.processId());
    out->pathAtMap = GraphicsPath::ofProcess(p.processId());
    out->startMs = mapped - started;
    rest(p.processId(), mapped, restMs, out);
    if (pages)
        waitForPage(*pages, started, out);
    stop(p);
    return true;
}

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

struct Side
{
    const char* name;
    QString program;
    QProcessEnvironment env;
    PageServer* pages = nullptr;
    bool downloader = true;
    // The side of the same run the figures are put against.
    int baseline = -1;
    QVector<double> start, cpu, connect, ready, rss, pss;
    int engineAtMap = 0;
    int engineAtRest = 0;
    int helpers = 0;
    QSet<QString> paths;
};

double ratio(const QVector<double>& side, const QVector<double>& base)
{
    return median(base) > 0 ? median(side) / median(base) : 0;
}

} // namespace

int main(int argc, char* argv[])
{
    g_clock.start();
    setvbuf(stdout, nullptr, _IOLBF, 0);
    const int runs = qMax(1, qEnvironmentVariableIntValue("BENCH_RUNS") ? qEnvironmentVariableIntValue("BENCH_RUNS") : 7);
    const int restMs = 3000;

    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home.path() + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The socket server of this process lives in the same private runtime folder.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path() + QStringLiteral("/runtime")));
    QCoreApplication app(argc, argv);
    printMachine();
    const QString other = qEnvironmentVariable("BENCH_OTHER_DOWNLOADER");
    std::printf("downloader: %s\n", qPrintable(downloaderProgram()));
    if (!other.isEmpty())
        std::printf("other build: %s\n", qPrintable(other));

    PageServer pages;
    if (!pages.begin()) {
        std::fprintf(stderr, "cannot start the loopback page server\n");
        return 1;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path() + QStringLiteral("/runtime"));
    // As the web engine runs here as root under Xvfb (see the design's test notes).
    env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // The downloader chooses its graphics path itself; the baselines are started on the one it takes.
    const QProcessEnvironment baselineEnv = GraphicsPath::likeDownloader(env);

    MapWatcher watcher;
    if (!watcher.isValid()) {
        std::fprintf(stderr, "an X display is needed (run under xvfb-run -a)\n");
        return 1;
    }

    const QString offline = writeClosedDeployment(home.path() + QStringLiteral("/offline.json"), QString());
    const QString served = writeClosedDeployment(home.path() + QStringLiteral("/served.json"), pages.address());
    QVector<Side> sides(4);
    sides[0].name = "minimal Qt Widgets";
    sides[0].downloader = false;
    sides[0].env = baselineEnv;
    sides[0].env.insert(QStringLiteral("HARLUNE_DEPLOYMENT_FILE"), offline);
    sides[1].name = "downloader, no page server";
    sides[1].env = env;
    sides[1].env.insert(QStringLiteral("HARLUNE_DEPLOYMENT_FILE"), offline);
    sides[1].baseline = 0;
    sides[2].name = "minimal web view";
    sides[2].downloader = false;
    sides[2].env = baselineEnv;
    sides[2].pages = &pages;
    sides[3].name = "downloader, page server";
    sides[3].env = env;
    sides[3].env.insert(QStringLiteral("HARLUNE_DEPLOYMENT_FILE"), served);
    sides[3].pages = &pages;
    sides[3].baseline = 2;
    for (Side& side : sides)
        side.program = downloaderProgram();
    if (!other.isEmpty()) {
        sides << sides[1] << sides[3];
        sides[4].name = "other build, no page server";
        sides[5].name = "other build, page server";
        sides[4].program = sides[5].program = other;
    }

    const auto runSide = [&](Side& side, int rest, Sample* s) {
        return side.downloader ? runDownloader(watcher, side.program, side.env, rest, side.pages, s)
                               : runBaseline(watcher, side.env, rest, side.pages, s);
    };
    // The first start creates the data folder, database and web profile; every side runs once unmeasured.
    for (Side& side : sides) {
        Sample warmUp;
        if (!runSide(side, 0, &warmUp)) {
            std::fprintf(stderr, "%s did not show its window as expected\n", side.name);
            return 1;
        }
    }
    // The sides take turns, the order turning each run, so load on the machine weighs on all alike.
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < sides.size(); ++k) {
            Side& side = sides[(i + k) % sides.size()];
            Sample s;
            if (!runSide(side, restMs, &s)) {
                std::fprintf(stderr, "%s did not show its window as expected\n", side.name);
                return 1;
            }
            side.start << s.startMs;
            side.cpu << s.cpuMs;
            side.rss << s.rssMiB;
            side.pss << s.pssMiB;
            side.engineAtMap += s.engineAtMap ? 1 : 0;
            side.engineAtRest += s.engineAtRest ? 1 : 0;
            side.helpers = std::max(side.helpers, s.helpers);
            const QString path = s.pathAtMap == s.pathAtRest ? s.pathAtMap
                                                             : s.pathAtMap + QStringLiteral(", at rest ") + s.pathAtRest;
            side.paths.insert(path);
            QStringList parts;
            for (auto it = s.rssByName.constBegin(); it != s.rssByName.constEnd(); ++it)
                parts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value(), 0, 'f', 1);
            std::printf("run %d %-27s mapped %7.1f ms (main thread on a processor %6.1f ms; %s)", i + 1, side.name,
                        s.startMs, s.cpuMs, qPrintable(path));
            if (side.downloader) {
                side.connect << s.connectMs;
                std::printf(", announced %7.1f ms, web engine at map %s, at rest %s", s.connectMs,
                            s.engineAtMap ? "yes" : "no", s.engineAtRest ? "yes" : "no");
            }
            if (side.pages) {
                if (s.readyMs >= 0)
                    side.ready << s.readyMs;
                std::printf(", page loaded %7.1f ms", s.readyMs);
            }
            std::printf("; RSS %6.1f MiB, PSS %6.1f MiB (%s)\n", s.rssMiB, s.pssMiB, qPrintable(parts.join(QStringLiteral(", "))));
        }
    }
    std::printf("\n");
    for (const Side& side : sides) {
        QStringList paths = side.paths.values();
        paths.sort();
        std::printf("%-27s window mapped: median %7.1f ms (main thread on a processor %6.1f ms", side.name,
                    median(side.start), median(side.cpu));
        if (side.downloader)
            std::printf(", announced %7.1f ms", median(side.connect));
        if (side.pages)
            std::printf(", page loaded %7.1f ms in %d of %d runs", median(side.ready), int(side.ready.size()), runs);
        std::printf("); tree RSS %6.1f MiB, PSS %6.1f MiB; %s", median(side.rss), median(side.pss),
                    qPrintable(paths.join(QStringLiteral(" / "))));
        if (side.downloader)
            std::printf("; web engine loaded at map in %d of %d runs, at rest in %d, %d helper process(es)",
                        side.engineAtMap, runs, side.engineAtRest, side.helpers);
        std::printf("\n");
    }
    for (const Side& side : sides) {
        if (side.baseline < 0)
            continue;
        const Side& base = sides[side.baseline];
        std::printf("ratio %s / %s: window mapped %.2fx (main thread's processor time %.2fx), tree RSS %.2fx, tree "
                    "PSS %.2fx",
                    side.name, base.name, ratio(side.start, base.start), ratio(side.cpu, base.cpu),
                    ratio(side.rss, base.rss), ratio(side.pss, base.pss));
        if (side.pages)
            std::printf(", page loaded %.2fx (goals: mapped 1.1x, memory 1.2x, page 1.2x or less)\n",
                        ratio(side.ready, base.ready));
        else
            std::printf(" (goals: mapped 1.5x, memory 1.5x or less)\n");
    }
    const QStringList unserved = pages.unserved();
    if (!unserved.isEmpty())
        std::printf("asked of the page server and not served: %s\n", qPrintable(unserved.join(QStringLiteral(", "))));
    std::printf("%d runs; ", runs);
    printMachine();
    return 0;
}
