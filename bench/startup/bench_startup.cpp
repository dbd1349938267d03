// Starts a program repeatedly, measures the wall time until it reports its main window shown, then
// its resident memory after it has rested, and prints both for Harlune and the baseline.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

struct Sample
{
    double startMs = 0;
    double rssMiB = 0;
};

double residentMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

bool runOnce(const QString& program, const QProcessEnvironment& env, int restMs, Sample* out)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    p.start(program, {});
    if (!p.waitForStarted(10000))
        return false;
    QByteArray err;
    while (!err.contains("main window shown")) {
        if (!p.waitForReadyRead(30000))
            return false;
        err += p.readAll();
    }
    out->startMs = double(clock.nsecsElapsed()) / 1e6;
    QThread::msleep(restMs);
    out->rssMiB = residentMiB(p.processId());
    p.terminate();
    if (!p.waitForFinished(5000))
        p.kill();
    p.waitForFinished(5000);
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
    QCoreApplication app(argc, argv);
    const int runs = qMax(1, qEnvironmentVariableIntValue("BENCH_RUNS") ? qEnvironmentVariableIntValue("BENCH_RUNS") : 7);
    const int restMs = 2000;

    // A private HOME, and services pointed at a closed loopback port so nothing leaves the machine.
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home.path() + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile deployment(home.path() + QStringLiteral("/deployment.json"));
    deployment.open(QIODevice::WriteOnly);
    deployment.write("{\"remoteConfigBaseUrl\":\"http://127.0.0.1:9\",\"gaCollectUrl\":\"http://127.0.0.1:9\"}");
    deployment.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path() + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("HARLUNE_DEPLOYMENT_FILE"), deployment.fileName());
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")) && !env.contains(QStringLiteral("DISPLAY")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    const QList<QPair<QString, QString>> programs{{QStringLiteral("Harlune"), QStringLiteral(HARLUNE_PROGRAM)},
                                                  {QStringLiteral("minimal Qt Widgets"), QStringLiteral(MINIMAL_PROGRAM)}};
    QVector<double> startMedian, rssMedian;
    for (const auto& program : programs) {
        Sample warmUp;
        runOnce(program.second, env, 0, &warmUp); // first start creates the data folder
        QVector<double> starts, rss;
        for (int i = 0; i < runs; ++i) {
            Sample s;
            if (!runOnce(program.second, env, restMs, &s)) {
                fprintf(stderr, "%s did not report its window\n", qPrintable(program.first));
                return 1;
            }
            starts << s.startMs;
            rss << s.rssMiB;
        }
        startMedian << median(starts);
        rssMedian << median(rss);
        printf("%-20s start-up to window shown: median %7.1f ms   resident at rest: median %6.1f MiB   (%d runs)\n",
               qPrintable(program.first), startMedian.last(), rssMedian.last(), runs);
    }
    printf("ratio Harlune / minimal: start-up %.2fx, memory %.2fx\n", startMedian[0] / startMedian[1],
           rssMedian[0] / rssMedian[1]);
    return 0;
}
