// Queues and completes many small downloads from a loopback server through the download queue as
// the program does (a record per file, the engine download, the filing into the library folder
// and the library row), against curl fetching the same files with the same number of transfers
// at once. For each count (10 100 1000 by default, or the counts given) it prints the time per
// file of both, their ratio, and the queue's memory growth per file.
#include "bench/support/BenchCore.h"
#include "downloader/engine/DataManage.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Database.h"
#include "downloader/storage/StoragePath.h"
#include "tests/fakes/MediaHttpServer.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace BenchSupport;

namespace {

// Transfers at once, for the engine and for curl alike.
constexpr int kParallel = 3;

// One small real clip, as a site serves it, under every name: the queue reads each file's length
// as it files it, and that must cost what it costs for a real download.
qint64 writeFiles(const QString& folder, int count)
{
    const QString clip = TestMedia::makeClip(folder + QStringLiteral("/clip.mp4"), 2, QStringLiteral("160x90"));
    for (int i = 0; i < count; ++i) {
        if (!QFile::copy(clip, QStringLiteral("%1/f%2.mp4").arg(folder, QString::number(i))))
            return -1;
    }
    return QFileInfo(clip).size();
}

// curl alone: one process fetching every file, kParallel at a time.
double curlRound(const QString& curl, const MediaHttpServer& server, int count, const QString& out)
{
    QDir(out).removeRecursively();
    QDir().mkpath(out);
    QFile config(out + QStringLiteral("/curl.cfg"));
    config.open(QIODevice::WriteOnly);
    for (int i = 0; i < count; ++i) {
        config.write(QStringLiteral("url = \"%1\"\noutput = \"%2/f%3.mp4\"\n")
                         .arg(server.url(QStringLiteral("f%1.mp4").arg(i)), out, QString::number(i))
                         .toUtf8());
    }
    config.close();
    QElapsedTimer t;
    t.start();
    QProcess process;
    process.start(curl, {QStringLiteral("-s"), QStringLiteral("-f"), QStringLiteral("--parallel"),
                         QStringLiteral("--parallel-max"), QString::number(kParallel), QStringLiteral("-K"),
                         config.fileName()});
    if (!process.waitForFinished(600000) || process.exitCode() != 0)
        return -1;
    return double(t.nsecsElapsed()) / 1e6;
}

// The queue: a record per file started at once, until every file is filed into the library.
double queueRound(const MediaHttpServer& server, int count, const QString& folder, double* growthKiB)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    DataManage* queue = DataManage::instance();
    int archived = 0;
    int failed = 0;
    const QMetaObject::Connection done
        = QObject::connect(queue, &DataManage::sArchivesLibraryItem, queue, [&](LibraryItemPtr) { ++archived; });
    const QMetaObject::Connection update = QObject::connect(queue, &DataManage::sUpdateLibraryItem, queue,
        [&](LibraryItemPtr item) { failed += item->downloadFlags == LibraryItem::FlagFailed ? 1 : 0; });
    const double before = residentKiB();
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < count; ++i) {
        const QString url = server.url(QStringLiteral("f%1.mp4").arg(i));
        const LibraryItemPtr item = queue->insertLibraryItem(QString(), QString(), 720, 0, false,
            QStringLiteral("f%1").arg(i), 0, QString(), url, url, QStringLiteral("mp4"), folder, 18, 0, QString(),
            true, QString());
        queue->startItem(item);
    }
    const bool complete = spinUntil([&] { return archived + failed >= count; }, 900000);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    *growthKiB = residentKiB() - before;
    QObject::disconnect(done);
    QObject::disconnect(update);
    return complete && failed == 0 ? ms : -1;
}

} // namespace

int main(int argc, char* argv[])
{
    TestEnvironment environment;
    environment.apply();
    QCoreApplication app(argc, argv);
    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    if (curl.isEmpty()) {
        std::fprintf(stderr, "curl is needed\n");
        return 1;
    }
    QList<int> counts;
    for (int i = 1; i < argc; ++i) {
        const int n = QString::fromLocal8Bit(argv[i]).toInt();
        if (n > 0)
            counts.append(n);
    }
    if (counts.isEmpty())
        counts = {10, 100, 1000};
    const int runs = envInt("BENCH_RUNS", 3);
    const int largest = *std::max_element(counts.begin(), counts.end());

    QTemporaryDir served;
    QTemporaryDir out;
    const qint64 fileSize = writeFiles(served.path(), largest);
    if (fileSize <= 0) {
        std::fprintf(stderr, "cannot write the served files\n");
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
    engine->setDownloadTask(kParallel);
    DataManage::instance();
    std::printf("clips of %lld KB, %d transfers at once, %d rounds\n", fileSize / 1024, kParallel, runs);
    std::fflush(stdout);

    for (const int count : counts) {
        QList<double> curlTimes;
        QList<double> queueTimes;
        QList<double> growth;
        for (int run = 0; run < runs; ++run) {
            const double curlMs = curlRound(curl, server, count, out.filePath(QStringLiteral("curl")));
            double grown = 0;
            const double queueMs = queueRound(server, count, out.filePath(QStringLiteral("queue")) + QLatin1Char('/'),
                                              &grown);
            if (curlMs < 0 || queueMs < 0) {
                std::fprintf(stderr, "a round failed (curl %.0f ms, queue %.0f ms)\n", curlMs, queueMs);
                return 1;
            }
            curlTimes.append(curlMs);
            queueTimes.append(queueMs);
            growth.append(grown);
            std::printf("%5d files, round %d: curl %.1f ms, queue %.1f ms, memory %+.0f KiB\n", count, run + 1,
                        curlMs, queueMs, grown);
            std::fflush(stdout);
        }
        const double curlPer = median(curlTimes) / count;
        const double queuePer = median(queueTimes) / count;
        std::printf("%5d files: curl %.2f ms/file, queue %.2f ms/file, queue / curl = %.2f, "
                    "memory %.1f KiB/file\n",
                    count, curlPer, queuePer, queuePer / curlPer, median(growth) / count);
        std::fflush(stdout);
    }
    delete DataManage::instance();
    Database::instance()->flushInsertQueue();
    return 0;
}
