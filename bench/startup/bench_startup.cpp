// Starts a program repeatedly and measures, from outside it, the wall time until the X server maps
// its first top-level window, then the memory of its whole process tree after it has rested;
// prints both for Harlune and the baseline, each run as it comes.
#include "bench/support/ClosedDeployment.h"
#include "bench/support/GraphicsPath.h"
#include "bench/support/ProcessTree.h"
#include "bench/support/XMapWatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace {

struct Sample
{
    double startMs = 0;
    // The main thread's time on a processor until the window mapped: what the start-up itself cost,
    // apart from waiting for a processor on a busy machine.
    double cpuMs = 0;
    // All its threads' time on a processor until then, those that had ended included: on a busy
    // machine the threads beside the main one wait for processors too.
    double processCpuMs = 0;
    double rssMiB = 0;
    double pssMiB = 0;
    // The OpenGL libraries loaded when the window mapped.
    QString graphics;
    // Resident memory by program name, for the breakdown.
    QMap<QString, double> rssByName;
};

void measureMemory(qint64 root, Sample* out)
{
    for (qint64 pid : processTree(root)) {
        const double rss = fieldKiB(readProc(pid, "status"), "VmRSS:") / 1024.0;
        out->rssMiB += rss;
        out->pssMiB += fieldKiB(readProc(pid, "smaps_rollup"), "Pss:") / 1024.0;
        out->rssByName[QString::fromUtf8(readProc(pid, "comm").trimmed())] += rss;
    }
}

// User and system time of the whole process from /proc/PID/stat, in clock ticks (10 ms here).
double processCpuMs(qint64 pid)
{
    const QByteArray stat = readProc(pid, "stat");
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    // utime and stime are the 14th and 15th fields, the 12th and 13th after the command name.
    if (fields.size() < 13)
        return 0;
    return (fields.at(11).toDouble() + fields.at(12).toDouble()) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

bool runOnce(MapWatcher& watcher, const QString& program, const QProcessEnvironment& env, int restMs,
    Sample* out)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    watcher.drain();
    QElapsedTimer clock;
    clock.start();
    p.start(program, {});
    if (!p.waitForStarted(10000))
        return false;
    const bool mapped = watcher.waitForMap(p.processId(), p, 30000);
    out->startMs = double(clock.nsecsElapsed()) / 1e6;
    out->cpuMs = mainThreadCpuMs(p.processId());
    out->processCpuMs = processCpuMs(p.processId());
    out->graphics = GraphicsPath::ofProcess(p.processId());
    if (mapped) {
        QThread::msleep(restMs);
        measureMemory(p.processId(), out);
    }
    // Children that outlive their parent on purpose (none should) are not left behind either.
    const QList<qint64> tree = processTree(p.processId());
    p.terminate();
    if (!p.waitForFinished(5000))
        p.kill();
    p.waitForFinished(5000);
    for (qint64 pid : tree.mid(1))
        QProcess::execute(QStringLiteral("kill"), { QString::number(pid) });
    return mapped;
}

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    setvbuf(stdout, nullptr, _IOLBF, 0);
    QCoreApplication app(argc, argv);
    const int runs = qMax(1, qEnvironmentVariableIntValue("BENCH_RUNS") ? qEnvironmentVariableIntValue("BENCH_RUNS") : 7);
    const int restMs = 3000;

    MapWatcher watcher;
    if (!watcher.isValid()) {
        std::printf("an X display is needed (run under xvfb-run -a)\n");
        return 1;
    }

    // A private HOME, and services pointed at a closed loopback port so nothing leaves the machine.
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home.path() + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Without a page server: the converter's web pages then show their offline state.
    const QString deployment = writeClosedDeployment(home.path() + QStringLiteral("/deployment.json"), QString());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path() + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("HARLUNE_DEPLOYMENT_FILE"), deployment);
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // Both on Qt's default graphics path, which loads OpenGL with the first window: the converter
    // needs it for its preview.
    env.remove(QStringLiteral("QT_XCB_GL_INTEGRATION"));

    printMachine();
    std::printf("Start-up to the first window mapped (seen from the X server), and the memory of the whole\n"
                "process tree %d ms later: resident (RSS, shared pages counted in every process) and\n"
                "proportional (PSS, shared pages split)\n",
        restMs);

    // BENCH_HARLUNE measures another build of the program (an older one, say) against the same baseline.
    const QString harlune = qEnvironmentVariableIsEmpty("BENCH_HARLUNE") ? QStringLiteral(HARLUNE_PROGRAM)
                                                                        : qEnvironmentVariable("BENCH_HARLUNE");
    const QList<QPair<QString, QString>> programs { { QStringLiteral("Harlune"), harlune },
        { QStringLiteral("minimal Qt Widgets"), QStringLiteral(MINIMAL_PROGRAM) } };
    // The two programs take turns run by run, so that a change in the machine's load over the run
    // weighs on both alike.
    QVector<QVector<double>> starts(programs.size()), cpu(programs.size()), processCpu(programs.size()),
        rss(programs.size()), pss(programs.size());
    QVector<QSet<QString>> graphics(programs.size());
    for (const auto& program : programs) {
        Sample warmUp;
        runOnce(watcher, program.second, env, 0, &warmUp); // first start creates the data folder
    }
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < programs.size(); ++k) {
            // The order turns each run as well.
            const int p = (i + k) % programs.size();
            const auto& program = programs[p];
            Sample s;
            if (!runOnce(watcher, program.second, env, restMs, &s)) {
                std::fprintf(stderr, "%s mapped no window\n", qPrintable(program.first));
                return 1;
            }
            starts[p] << s.startMs;
            cpu[p] << s.cpuMs;
            processCpu[p] << s.processCpuMs;
            rss[p] << s.rssMiB;
            pss[p] << s.pssMiB;
            graphics[p].insert(s.graphics);
            QStringList parts;
            for (auto it = s.rssByName.constBegin(); it != s.rssByName.constEnd(); ++it)
                parts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value(), 0, 'f', 1);
            std::printf("  %-20s run %2d: mapped after %7.1f ms (main thread on a processor %6.1f ms, all threads "
                        "%4.0f ms), tree RSS %6.1f MiB, PSS %6.1f MiB (%s), graphics at the map: %s\n",
                qPrintable(program.first), i + 1, s.startMs, s.cpuMs, s.processCpuMs, s.rssMiB, s.pssMiB,
                qPrintable(parts.join(QStringLiteral(", "))), qPrintable(s.graphics));
        }
    }
    QVector<double> startMedian, cpuMedian, processCpuMedian, rssMedian, pssMedian;
    for (int p = 0; p < programs.size(); ++p) {
        startMedian << median(starts[p]);
        cpuMedian << median(cpu[p]);
        processCpuMedian << median(processCpu[p]);
        rssMedian << median(rss[p]);
        pssMedian << median(pss[p]);
        std::printf("%-20s median: mapped after %7.1f ms (main thread on a processor %6.1f ms, all threads %4.0f ms), "
                    "tree RSS %6.1f MiB, tree PSS %6.1f MiB (%d runs)\n",
            qPrintable(programs[p].first), startMedian.last(), cpuMedian.last(), processCpuMedian.last(),
            rssMedian.last(), pssMedian.last(), runs);
    }
    QStringList paths;
    for (int p = 0; p < programs.size(); ++p) {
        QStringList seen = graphics[p].values();
        seen.sort();
        paths << seen.join(QStringLiteral(" | "));
        std::printf("%-20s graphics at the map: %s\n", qPrintable(programs[p].first), qPrintable(paths.last()));
    }
    const bool samePath = paths.size() == 2 && paths[0] == paths[1] && graphics[0].size() == 1;
    std::printf("graphics path: %s\n",
        samePath ? qPrintable(QStringLiteral("the same on both sides (%1)").arg(paths[0]))
                 : "NOT the same on both sides: the ratios below compare unlike start-ups");
    std::printf("ratio Harlune / minimal: start-up %.2fx (goal 1.3x or less; main thread's processor time %.2fx, all "
                "threads' %.2fx), tree RSS %.2fx, tree PSS %.2fx\n",
        startMedian[0] / startMedian[1], cpuMedian[0] / cpuMedian[1],
        processCpuMedian[1] > 0 ? processCpuMedian[0] / processCpuMedian[1] : 0.0, rssMedian[0] / rssMedian[1],
        pssMedian[0] / pssMedian[1]);
    printMachine();
    return 0;
}
