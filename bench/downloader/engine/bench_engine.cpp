// Measures the download engine against the bare tools, through the downloader's binding as the
// program uses it. Download: one large file (BENCH_MB, 200 by default) served from loopback with
// byte ranges, fetched by curl alone and by the engine, alternating per round; then a smaller file
// whose every connection the server holds to a rate (BENCH_SLOW_MB, 40, at BENCH_SLOW_RATE_MB, 8 MB/s),
// where the engine's extra connections help. Parse: one page with a <video> read by `yt-dlp -J` alone and by the engine's parse
// (yt-dlp plus the reply it builds). Medians of BENCH_RUNS rounds (3) and their ratios.
#include "BenchCore.h"
#include "MediaHttpServer.h"
#include "Spindrel.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace BenchSupport;

namespace {

// The shared bench helpers pull in the converter's core, whose text helpers clash with the
// downloader's; these few steps are repeated here instead.
bool runTool(const QString& program, const QStringList& args, int timeoutMs)
{
    QProcess process;
    process.start(program, args);
    return process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

// Runs the event loop until done() holds or the time is up; whether it holds.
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

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    const QString ytdlp = QStandardPaths::findExecutable(QStringLiteral("yt-dlp"));
    if (curl.isEmpty() || ytdlp.isEmpty()) {
        std::fprintf(stderr, "curl and yt-dlp are needed\n");
        return 1;
    }
    const int megabytes = envInt("BENCH_MB", 200);
    const int runs = envInt("BENCH_RUNS", 3);
    const int slowMegabytes = envInt("BENCH_SLOW_MB", 40);
    const int slowRate = envInt("BENCH_SLOW_RATE_MB", 8);
    QTemporaryDir served;
    QTemporaryDir out;
    std::printf("making a %d MB file...\n", megabytes);
    std::fflush(stdout);
    if (!writeRandomFile(served.filePath(QStringLiteral("big.bin")), qint64(megabytes) << 20)
        || !writeRandomFile(served.filePath(QStringLiteral("slow.bin")), qint64(slowMegabytes) << 20)) {
        std::fprintf(stderr, "cannot write the test file\n");
        return 1;
    }
    MediaHttpServer server(served.path());
    if (!server.start()) {
        std::fprintf(stderr, "cannot start the loopback server\n");
        return 1;
    }
    Spindrel::setEnginePath(QStringLiteral(HARLUNE_BIN_DIR_TEXT "/libSpindrel.so"));
    Spindrel* engine = Spindrel::instance();
    if (!engine->isLoaded()) {
        std::fprintf(stderr, "cannot load the engine\n");
        return 1;
    }
    int finishedId = 0;
    int failedId = 0;
    QObject::connect(engine, &Spindrel::sDownloadDone, &app, [&](int id, int threadIdx) {
        if (threadIdx == -1)
            finishedId = id;
    });
    QObject::connect(engine, &Spindrel::sDownloadOperateState, &app, [&](int id, int state) {
        if (state == 64)
            failedId = id;
    });

    // Alternating rounds of curl and the engine on one served file; prints the medians and returns
    // false when a side fails.
    const auto compare = [&](const QString& name, int sizeMb, const char* label) {
        const QString url = server.url(name);
        const QString target = out.filePath(name);
        QList<double> curlTimes;
        QList<double> engineTimes;
        for (int run = 0; run < runs; ++run) {
            QFile::remove(target);
            QElapsedTimer t;
            t.start();
            if (!runTool(curl, {QStringLiteral("-s"), QStringLiteral("-f"), QStringLiteral("-o"), target, url},
                    600000)) {
                std::fprintf(stderr, "curl failed\n");
                return false;
            }
            curlTimes.append(seconds(t));
            QFile::remove(target);

            t.restart();
            const int id = engine->downloadFile(url, target, QString(), true, 2, 0);
            if (!spinUntil([&] { return finishedId == id || failedId == id; }, 600000) || finishedId != id) {
                std::fprintf(stderr, "the engine's download failed\n");
                return false;
            }
            engineTimes.append(seconds(t));
            std::printf("%s round %d: curl %.2f s, engine %.2f s\n", label, run + 1, curlTimes.last(),
                engineTimes.last());
            std::fflush(stdout);
        }
        const double curlMedian = median(curlTimes);
        const double engineMedian = median(engineTimes);
        std::printf("download %d MB %s: curl %.2f s (%.0f MB/s), engine %.2f s (%.0f MB/s); "
                    "engine throughput / curl = %.2f\n",
            sizeMb, label, curlMedian, sizeMb / curlMedian, engineMedian, sizeMb / engineMedian,
            curlMedian / engineMedian);
        std::fflush(stdout);
        QFile::remove(target);
        return true;
    };
    if (!compare(QStringLiteral("big.bin"), megabytes, "at full speed"))
        return 1;
    // A server that holds each connection to a rate, where several connections help.
    MediaHttpServer::Rule perConnection;
    perConnection.bytesPerSecond = slowRate << 20;
    server.setRule(QStringLiteral("slow.bin"), perConnection);
    if (!compare(QStringLiteral("slow.bin"), slowMegabytes, "at a limited rate per connection"))
        return 1;

    QFile page(served.filePath(QStringLiteral("watch.html")));
    page.open(QIODevice::WriteOnly);
    page.write(QStringLiteral("<!DOCTYPE html><html><head><title>Bench clip</title></head><body><video controls>"
                              "<source src=\"%1\" type=\"video/mp4\"></video></body></html>")
                   .arg(server.url(QStringLiteral("clip.mp4")))
                   .toUtf8());
    page.close();
    writeRandomFile(served.filePath(QStringLiteral("clip.mp4")), 1 << 20);
    const QString pageUrl = server.url(QStringLiteral("watch.html"));
    int parsedId = 0;
    QObject::connect(engine, &Spindrel::sParseUtubedlUrl, &app,
                     [&](int id, int, const QString&, int, int) { parsedId = id; });
    QList<double> bareTimes;
    QList<double> parseTimes;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer t;
        t.start();
        QProcess bare;
        bare.start(ytdlp, {QStringLiteral("--ignore-config"), QStringLiteral("--no-playlist"), QStringLiteral("-J"),
                           QStringLiteral("--"), pageUrl});
        bare.waitForFinished(120000);
        bare.readAllStandardOutput();
        bareTimes.append(seconds(t));

        t.restart();
        const int id = engine->parseUtubedlUrl(pageUrl, 1, 0);
        if (!spinUntil([&] { return parsedId == id; }, 120000)) {
            std::fprintf(stderr, "the engine's parse did not answer\n");
            return 1;
        }
        parseTimes.append(seconds(t));
        std::printf("round %d: yt-dlp -J %.2f s, engine parse %.2f s\n", run + 1, bareTimes.last(),
                    parseTimes.last());
        std::fflush(stdout);
    }
    std::printf("parse: yt-dlp -J %.2f s, engine %.2f s; engine / yt-dlp = %.2f\n", median(bareTimes),
                median(parseTimes), median(parseTimes) / median(bareTimes));
    engine->terminationAll();
    return 0;
}
