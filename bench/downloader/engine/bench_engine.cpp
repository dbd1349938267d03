// Measures the download engine against the bare tools on a loopback server. Download: each side is
// a process of its own, timed from its start to its exit (curl alone, aria2c -x8 -s8 where it is
// installed, and the engine loaded through the downloader's binding in bench_engine_fetch), in
// rounds whose order turns, first on a large file at full speed (BENCH_MB, 500 by default), then on
// a file whose every connection the server holds to a rate (BENCH_SLOW_MB, 200, at
// BENCH_SLOW_RATE_MB, 20 MB/s). Parse (alone with --parse-only): pages with a <video> read by
// `yt-dlp -J` alone, with the engine's own arguments and at the same priority, until its exit and
// until its JSON line, and by the engine's parse until its reply, until its follow-up probe of the
// clip has ended and until its children are reaped.
// Medians of BENCH_RUNS rounds (3); each ratio is the median of the rounds' own ratios, with their
// spread. The core count and load come first.
#include "bench/support/BenchCore.h"
#include "bench/support/ProcessTree.h"
#include "downloader/engine/Spindrel.h"
#include "tests/fakes/MediaHttpServer.h"
#include "tests/fakes/TestMedia.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

using namespace BenchSupport;

namespace {

bool writeRandomFile(const QString& path, qint64 size)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(1 << 20, Qt::Uninitialized);
    quint64 x = 88172645463325252ull;
    for (qint64 written = 0; written < size; written += block.size()) {
        auto* words = reinterpret_cast<quint64*>(block.data());
        for (int i = 0; i < block.size() / 8; ++i) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            words[i] = x;
        }
        if (f.write(block.constData(), qMin<qint64>(block.size(), size - written)) < 0)
            return false;
    }
    return true;
}

double seconds(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

// Child processes of this one not yet reaped, all of them or those of one program (the engine's
// ffprobe after a parse reply, its yt-dlp closing down after its answer).
int childCount(const QString& program = QString())
{
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks.filePath(tid + QStringLiteral("/children")));
        if (!children.open(QIODevice::ReadOnly))
            continue;
        for (const QString& pid : QString::fromLatin1(children.readAll()).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (program.isEmpty()) {
                ++count;
                continue;
            }
            QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
            if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == program.toLatin1())
                ++count;
        }
    }
    return count;
}

struct Side
{
    QString name;
    QString program;
    std::function<QStringList(const QString& url, const QString& target)> args;
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    printMachine();
    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    const QString aria2c = QStandardPaths::findExecutable(QStringLiteral("aria2c"));
    const QString ytdlp = QStandardPaths::findExecutable(QStringLiteral("yt-dlp"));
    const QString fetcher = QStringLiteral(HARLUNE_BENCH_BIN_DIR_TEXT "/bench_engine_fetch");
    if (curl.isEmpty() || ytdlp.isEmpty() || !QFileInfo(fetcher).isExecutable()) {
        std::fprintf(stderr, "curl, yt-dlp and bench_engine_fetch are needed\n");
        return 1;
    }
    if (aria2c.isEmpty())
        std::printf("aria2c is not installed (bench/setup-bench-debian.sh): compared with curl only\n");
    const bool parseOnly = app.arguments().contains(QStringLiteral("--parse-only"));
    const int megabytes = parseOnly ? 0 : envInt("BENCH_MB", 500);
    const int runs = envInt("BENCH_RUNS", 3);
    const int slowMegabytes = parseOnly ? 0 : envInt("BENCH_SLOW_MB", 200);
    const int slowRate = envInt("BENCH_SLOW_RATE_MB", 20);
    QTemporaryDir served;
    QTemporaryDir out;
    if (!parseOnly) {
        std::printf("making files of %d and %d MB...\n", megabytes, slowMegabytes);
        std::fflush(stdout);
        if (!writeRandomFile(served.filePath(QStringLiteral("big.bin")), qint64(megabytes) << 20)
            || !writeRandomFile(served.filePath(QStringLiteral("slow.bin")), qint64(slowMegabytes) << 20)) {
            std::fprintf(stderr, "cannot write the test files\n");
            return 1;
        }
    }
    MediaHttpServer server(served.path());
    if (!server.start()) {
        std::fprintf(stderr, "cannot start the loopback server\n");
        return 1;
    }

    QList<Side> sides;
    sides.append({QStringLiteral("curl"), curl, [](const QString& url, const QString& target) {
                      return QStringList{QStringLiteral("-s"), QStringLiteral("-f"), QStringLiteral("-o"), target, url};
                  }});
    if (!aria2c.isEmpty()) {
        sides.append({QStringLiteral("aria2c -x8 -s8"), aria2c, [](const QString& url, const QString& target) {
                          const QFileInfo file(target);
                          return QStringList{QStringLiteral("-q"), QStringLiteral("-x8"), QStringLiteral("-s8"),
                                             QStringLiteral("--file-allocation=none"),
                                             QStringLiteral("--allow-overwrite=true"),
                                             QStringLiteral("--auto-file-renaming=false"), QStringLiteral("-d"),
                                             file.path(), QStringLiteral("-o"), file.fileName(), url};
                      }});
    }
    sides.append({QStringLiteral("engine"), fetcher,
                  [](const QString& url, const QString& target) { return QStringList{url, target}; }});

    // Rounds of every side on one served file, the order turning each round; prints the medians and
    // the engine's throughput against each tool. False when a side fails.
    const auto compare = [&](const QString& name, int sizeMb, const char* label) {
        const QString url = server.url(name);
        const QString target = out.filePath(name);
        QVector<QList<double>> times(sides.size());
        for (int run = 0; run < runs; ++run) {
            std::printf("%s round %d:", label, run + 1);
            for (const int s : turnOrder(sides.size(), run)) {
                QFile::remove(target);
                QElapsedTimer t;
                t.start();
                QProcess process;
                process.start(sides[s].program, sides[s].args(url, target));
                if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit
                    || process.exitCode() != 0 || QFileInfo(target).size() != (qint64(sizeMb) << 20)) {
                    std::fprintf(stderr, "\n%s failed\n", qPrintable(sides[s].name));
                    return false;
                }
                times[s].append(seconds(t));
                std::printf(" %s %.2f s", qPrintable(sides[s].name), times[s].last());
            }
            std::printf("\n");
            std::fflush(stdout);
        }
        const double engine = median(times.last());
        std::printf("download %d MB %s: engine %.2f s (%.0f MB/s)", sizeMb, label, engine, sizeMb / engine);
        for (int s = 0; s + 1 < sides.size(); ++s) {
            const double other = median(times[s]);
            const PairedRatio r = pairedRatio(perRound(times[s], times.last()));
            std::printf("; %s %.2f s (%.0f MB/s), engine throughput / %s = %.2f (rounds %.2f to %.2f)",
                qPrintable(sides[s].name), other, sizeMb / other, qPrintable(sides[s].name), r.median,
                r.lowest, r.highest);
        }
        std::printf("\n");
        std::fflush(stdout);
        QFile::remove(target);
        return true;
    };
    if (!parseOnly && !compare(QStringLiteral("big.bin"), megabytes, "at full speed"))
        return 1;
    // A server that holds each connection to a rate, where several connections help.
    MediaHttpServer::Rule perConnection;
    perConnection.bytesPerSecond = slowRate << 20;
    server.setRule(QStringLiteral("slow.bin"), perConnection);
    if (!parseOnly
        && !compare(QStringLiteral("slow.bin"), slowMegabytes,
                    qPrintable(QStringLiteral("at %1 MB/s per connection").arg(slowRate))))
        return 1;

    // Parse: pages whose <video> is a real clip, so the engine's probe of it has work to do. Every
    // run reads a page of its own whose clip has a name of its own, as a user parses one new page
    // after another: the engine remembers what it probed, and yt-dlp itself never fetches the clip.
    const QString clip = served.filePath(QStringLiteral("clip.mp4"));
    if (TestMedia::makeClip(clip, 2, QStringLiteral("320x180")).isEmpty()) {
        std::fprintf(stderr, "cannot make the clip\n");
        return 1;
    }
    int pages = 0;
    const auto makePage = [&](QString* clipName) {
        ++pages;
        *clipName = QStringLiteral("clip%1.mp4").arg(pages);
        QFile::copy(clip, served.filePath(*clipName));
        const QString name = QStringLiteral("watch%1.html").arg(pages);
        QFile page(served.filePath(name));
        page.open(QIODevice::WriteOnly);
        page.write(QStringLiteral("<!DOCTYPE html><html><head><title>Bench clip</title></head><body><video controls>"
                                  "<source src=\"%1\" type=\"video/mp4\"></video></body></html>")
                       .arg(server.url(*clipName))
                       .toUtf8());
        return server.url(name);
    };
    Spindrel::setEnginePath(QStringLiteral(HARLUNE_BIN_DIR_TEXT "/libSpindrel.so"));
    Spindrel* engine = Spindrel::instance();
    if (!engine->isLoaded()) {
        std::fprintf(stderr, "cannot load the engine\n");
        return 1;
    }
    const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    int parsedId = 0;
    QObject::connect(engine, &Spindrel::sParseUtubedlUrl, &app,
                     [&](int id, int, const QString&, int, int) { parsedId = id; });
    QList<double> bareTimes, bareAnswerTimes, bareProbedTimes, parseTimes, probedTimes, reapedTimes;
    // The engine's own arguments for a page, and for its probe of a stream.
    // Returns when yt-dlp has ended; `answered` is set when its JSON line has come.
    const auto ytdlpRun = [&](const QString& pageUrl, const QElapsedTimer& t, double* answered) {
        QProcess process;
        process.start(ytdlp, {QStringLiteral("--ignore-config"), QStringLiteral("--no-progress"),
                              QStringLiteral("--socket-timeout"), QStringLiteral("20"), QStringLiteral("-J"),
                              QStringLiteral("--no-playlist"), QStringLiteral("--"), pageUrl});
        QByteArray out;
        while (!out.endsWith('\n') && process.waitForReadyRead(120000))
            out += process.readAllStandardOutput();
        *answered = seconds(t);
        process.waitForFinished(120000);
        process.readAllStandardOutput();
    };
    const auto ffprobeRun = [&](const QString& clipUrl) {
        QProcess process;
        process.start(ffprobe, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-protocol_whitelist"),
                                QStringLiteral("http,https,tcp,tls,crypto"), QStringLiteral("-show_entries"),
                                QStringLiteral("stream=codec_type,height"), QStringLiteral("-of"),
                                QStringLiteral("json"), clipUrl});
        process.waitForFinished(30000);
        process.readAllStandardOutput();
    };
    const auto bare = [&] {
        QString clipName;
        const QString pageUrl = makePage(&clipName);
        QElapsedTimer t;
        t.start();
        double answered = 0;
        ytdlpRun(pageUrl, t, &answered);
        bareTimes.append(seconds(t));
        bareAnswerTimes.append(answered);
        if (ffprobe.isEmpty()) {
            bareProbedTimes.append(std::nan(""));
            return;
        }
        ffprobeRun(server.url(clipName));
        bareProbedTimes.append(seconds(t));
    };
    bool parsed = true;
    const auto parse = [&] {
        QString clipName;
        const QString pageUrl = makePage(&clipName);
        QElapsedTimer t;
        t.start();
        const int id = engine->parseUtubedlUrl(pageUrl, 1, 0);
        if (!spinUntil([&] { return parsedId == id; }, 120000)) {
            parsed = false;
            return;
        }
        parseTimes.append(seconds(t));
        // The probe after the reply is the only client that asks for the clip; it has ended when
        // the server has seen it and no ffprobe of the engine runs any more. The engine's yt-dlp
        // may still be closing down after its answer: when it has been reaped is noted apart.
        // Every list holds one value per round, NaN where the round has none, so that ratios are
        // taken within a round.
        if (spinUntil(
                [&] {
                    return !server.requestsFor(clipName).isEmpty()
                        && childCount(QStringLiteral("ffprobe")) == 0;
                },
                30000)) {
            probedTimes.append(seconds(t));
        } else {
            probedTimes.append(std::nan(""));
            std::printf("the engine did not probe the clip of round %d\n", pages);
        }
        reapedTimes.append(spinUntil([] { return childCount() == 0; }, 30000) ? seconds(t) : std::nan(""));
    };
    std::printf("parse: yt-dlp -J alone and then the engine's ffprobe of the clip, against the engine's parse until\n"
                "its reply reaches the program and until its probe of the clip has ended; the order turns each round\n");
    for (int run = 0; run < runs; ++run) {
        runInTurn(run, {bare, parse});
        if (!parsed) {
            std::fprintf(stderr, "the engine's parse did not answer\n");
            return 1;
        }
        std::printf(
            "parse round %d: yt-dlp -J %.3f s (its JSON line at %.3f s, then ffprobe %.3f s), engine reply "
            "%.3f s (probe ended %.3f s, every child reaped %.3f s); engine / yt-dlp = %.3f\n",
            run + 1, bareTimes.last(), bareAnswerTimes.last(), bareProbedTimes.last(), parseTimes.last(),
            probedTimes.last(), reapedTimes.last(), parseTimes.last() / bareTimes.last());
        std::fflush(stdout);
    }
    // Each ratio is the median of the rounds' own ratios, with their spread: the medians of two
    // sides can come from different rounds, and with a few rounds under a changing load their
    // quotient says little.
    const auto show = [&](const char* what, const QList<double>& numerators,
                          const QList<double>& denominators, const char* goal) {
        const PairedRatio r = pairedRatio(perRound(numerators, denominators));
        if (r.rounds == 0)
            return;
        std::printf("  %s = %.3f (rounds %.3f to %.3f, %d paired)%s\n", what, r.median, r.lowest, r.highest,
            r.rounds, goal);
    };
    std::printf(
        "parse: yt-dlp -J %.3f s (its JSON line %.3f s), engine reply %.3f s, engine with its probe %.3f s, "
        "every child reaped %.3f s (medians of %d rounds)\n",
        pairedRatio(bareTimes).median, pairedRatio(bareAnswerTimes).median, pairedRatio(parseTimes).median,
        pairedRatio(probedTimes).median, pairedRatio(reapedTimes).median, runs);
    show("engine reply / yt-dlp -J", parseTimes, bareTimes, " (goal 1.05 or less)");
    show("engine reply / yt-dlp's JSON line", parseTimes, bareAnswerTimes, "");
    show("engine with its probe / yt-dlp -J", probedTimes, bareTimes, " (goal 1.1 or less)");
    show("engine with its probe / (yt-dlp -J then ffprobe)", probedTimes, bareProbedTimes, "");
    show("every child reaped / yt-dlp -J", reapedTimes, bareTimes, "");
    printMachine();
    engine->terminationAll();
    return 0;
}
