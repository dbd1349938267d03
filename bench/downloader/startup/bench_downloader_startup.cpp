// Starts the downloader with its window shown (a socket server waiting, as the converter has) and
// measures from outside, at the X server, the wall time until its main window is mapped, the time
// until it has announced itself on the socket, and the memory of its process tree after it has
// rested; the minimal Qt Widgets program is measured to its window mapped the same way. Medians
// and ratios.
#include "LocalSocketSecurity.h"
#include "ProcessTree.h"
#include "XMapWatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

struct Sample : TreeMemory
{
    double startMs = 0;
    double connectMs = 0;
};

void stop(QProcess& p)
{
    p.terminate();
    if (!p.waitForFinished(5000))
        p.kill();
    p.waitForFinished(5000);
}

bool runDownloader(MapWatcher& watcher, const QProcessEnvironment& env, int restMs, Sample* out)
{
    QLocalServer server;
    if (!LocalSocketSecurity::listen(server, QStringLiteral("Harlune")))
        return false;
    QProcess p;
    p.setProcessEnvironment(env);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    watcher.drain();
    QElapsedTimer clock;
    clock.start();
    p.start(QStringLiteral(DOWNLOADER_PROGRAM),
        {QStringLiteral("-product=Harlune"), QStringLiteral("-version=3.4.0"), QStringLiteral("-lan=en")});
    if (!p.waitForStarted(10000) || !watcher.waitForMap(p.processId(), p, 60000)) {
        stop(p);
        return false;
    }
    out->startMs = double(clock.nsecsElapsed()) / 1e6;
    if (!server.waitForNewConnection(30000)) {
        stop(p);
        return false;
    }
    QLocalSocket* socket = server.nextPendingConnection();
    QByteArray announced;
    while (!announced.contains("connect_suc")) {
        if (!socket->waitForReadyRead(30000))
            return false;
        announced += socket->readAll();
    }
    out->connectMs = double(clock.nsecsElapsed()) / 1e6;
    QThread::msleep(restMs);
    measureMemory(p.processId(), out);
    // "close" ends it through its normal path.
    socket->write("{\"type\":\"close\"}");
    socket->waitForBytesWritten(1000);
    if (!p.waitForFinished(10000))
        stop(p);
    return true;
}

bool runMinimal(MapWatcher& watcher, const QProcessEnvironment& env, int restMs, Sample* out)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    watcher.drain();
    QElapsedTimer clock;
    clock.start();
    p.start(QStringLiteral(MINIMAL_PROGRAM), {});
    if (!p.waitForStarted(10000) || !watcher.waitForMap(p.processId(), p, 30000)) {
        stop(p);
        return false;
    }
    out->startMs = double(clock.nsecsElapsed()) / 1e6;
    QThread::msleep(restMs);
    measureMemory(p.processId(), out);
    stop(p);
    return true;
}

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    const int runs = qMax(1, qEnvironmentVariableIntValue("BENCH_RUNS") ? qEnvironmentVariableIntValue("BENCH_RUNS") : 7);
    const int restMs = 3000;

    // A private HOME, and services pointed at a closed loopback port so nothing leaves the machine.
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home.path() + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile deployment(home.path() + QStringLiteral("/deployment.json"));
    deployment.open(QIODevice::WriteOnly);
    deployment.write("{\"remoteConfigBaseUrl\":\"http://127.0.0.1:9\",\"gaCollectUrl\":\"http://127.0.0.1:9\","
                     "\"gaCookieHomePage\":\"http://127.0.0.1:9\",\"geoIpService\":\"http://127.0.0.1:9/geo\","
                     "\"downloaderBackend\":\"http://127.0.0.1:9\",\"sitesPageServer\":\"http://127.0.0.1:9\"}");
    deployment.close();
    // The socket server of this process lives in the same private runtime folder.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path() + QStringLiteral("/runtime")));
    QCoreApplication app(argc, argv);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path() + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("HARLUNE_DEPLOYMENT_FILE"), deployment.fileName());
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")) && !env.contains(QStringLiteral("DISPLAY")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    MapWatcher watcher;
    if (!watcher.isValid()) {
        fprintf(stderr, "an X display is needed (run under xvfb-run -a)\n");
        return 1;
    }
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));

    Sample warmUp;
    // The first start creates the data folder and database; both programs run once unmeasured.
    if (!runDownloader(watcher, env, 0, &warmUp) || !runMinimal(watcher, env, 0, &warmUp)) {
        fprintf(stderr, "a program did not show its window as expected\n");
        return 1;
    }
    QVector<double> dlStart, dlConnect, dlRss, dlPss, minStart, minRss, minPss;
    // The two alternate, so load on the machine weighs on both alike.
    for (int i = 0; i < runs; ++i) {
        Sample d;
        Sample m;
        if (!runDownloader(watcher, env, restMs, &d) || !runMinimal(watcher, env, restMs, &m)) {
            fprintf(stderr, "a program did not show its window as expected\n");
            return 1;
        }
        dlStart << d.startMs;
        dlConnect << d.connectMs;
        dlRss << d.rssMiB;
        dlPss << d.pssMiB;
        minStart << m.startMs;
        minRss << m.rssMiB;
        minPss << m.pssMiB;
        printf("run %d: downloader mapped %.1f ms, connected %.1f ms, RSS %.1f MiB, PSS %.1f MiB; "
               "minimal mapped %.1f ms, RSS %.1f MiB, PSS %.1f MiB\n",
            i + 1, d.startMs, d.connectMs, d.rssMiB, d.pssMiB, m.startMs, m.rssMiB, m.pssMiB);
        fflush(stdout);
    }
    printf("HarluneDownload     window mapped: median %7.1f ms (socket announced %7.1f ms)   tree RSS %6.1f MiB, "
           "PSS %6.1f MiB\n",
        median(dlStart), median(dlConnect), median(dlRss), median(dlPss));
    printf("minimal Qt Widgets  window mapped: median %7.1f ms                               tree RSS %6.1f MiB, "
           "PSS %6.1f MiB\n",
        median(minStart), median(minRss), median(minPss));
    printf("ratio HarluneDownload / minimal: start-up to window %.2fx, RSS %.2fx, PSS %.2fx  (%d runs)\n",
        median(dlStart) / median(minStart), median(dlRss) / median(minRss), median(dlPss) / median(minPss), runs);
    return 0;
}
