// Loading the downloader's library list as the library views will at start-up: LibraryData reads
// every live row into a record on its connection. Baselines in the same run: the sqlite3 tool
// printing the same rows, and a bare QSqlQuery that reads the same columns into plain texts.
#include "bench/downloader/library/LibraryBenchData.h"
#include "bench/support/BenchCore.h"
#include "common/core/DebugLog.h"
#include "downloader/storage/Database.h"
#include "downloader/storage/LibraryData.h"
#include "downloader/storage/StoredDownloadUrl.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <malloc.h>

#include <algorithm>

using namespace BenchSupport;

namespace {

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

double timeSqliteTool(const QString& path, int count)
{
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(QStringLiteral("sqlite3"), { QStringLiteral("-batch"), path, listQuery() });
    if (!process.waitForFinished(600000) || process.exitCode() != 0)
        out() << "sqlite3 failed" << Qt::endl;
    Q_UNUSED(count)
    return timer.nsecsElapsed() / 1e6;
}

double timeBareQuery(const QString& path, int* rows, qint64* heapBytes)
{
    QSqlDatabase db = SqlConnectionPool::openConnection(path, QStringLiteral("bench_bare"));
    malloc_trim(0);
    const qint64 heapBefore = heapInUse();
    QElapsedTimer timer;
    timer.start();
    const QVector<QStringList> texts = readListTexts(db);
    const double ms = timer.nsecsElapsed() / 1e6;
    *heapBytes = heapInUse() - heapBefore;
    *rows = texts.size();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("bench_bare"));
    return ms;
}

struct LoadResult
{
    double ms = 0;
    qint64 heapBytes = 0;
    int rows = 0;
};

LoadResult timeLoader(const QString& path)
{
    LoadResult result;
    // The connection is opened before the heap is read, as the bare query's is.
    LibraryData loader(path);
    loader.doInit();
    malloc_trim(0);
    const qint64 heapBefore = heapInUse();
    QElapsedTimer timer;
    timer.start();
    const QVector<LibraryItemPtr> items = loader.queryLibraryItems(listQuery());
    result.ms = timer.nsecsElapsed() / 1e6;
    result.heapBytes = heapInUse() - heapBefore;
    result.rows = items.size();
    return result;
}

} // namespace

int main(int argc, char* argv[])
{
    // A private HOME, so the database and its default folder never touch the user's own.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    QCoreApplication app(argc, argv);
    // Messages go where the program sends them, so whatever the loader logs is timed with it.
    const QString logFolder = home.filePath(QStringLiteral("log"));
    DebugLog::install(logFolder, QStringLiteral("HarluneDownload"));

    QList<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.append(QString::fromLocal8Bit(argv[i]).toInt());
    if (counts.isEmpty())
        counts = { 10000, 100000 };
    const int runs = envInt("BENCH_RUNS", 5);

    out() << "Library load: LibraryData::queryLibraryItems against sqlite3 -batch and a bare QSqlQuery; "
          << runs << " runs, medians; " << machineText() << Qt::endl;
    for (const int count : counts) {
        const QString path = home.filePath(QStringLiteral("library-%1.db").arg(count));
        fillLibrary(path, count);

        QList<double> loader, bare, tool, heap, bareHeap;
        const qint64 logBefore = folderBytes(logFolder);
        int rows = 0;
        for (int run = 0; run < runs; ++run) {
            // The order turns each run: whichever runs after another finds the heap it freed, and
            // the machine's load changes over a run.
            LoadResult load;
            int bareRows = 0;
            qint64 bareBytes = 0;
            runInTurn(run,
                { [&] { load = timeLoader(path); },
                    [&] { bare.append(timeBareQuery(path, &bareRows, &bareBytes)); },
                    [&] { tool.append(timeSqliteTool(path, count)); } });
            loader.append(load.ms);
            heap.append(double(load.heapBytes));
            rows = load.rows;
            bareHeap.append(double(bareBytes));
            out() << "  " << count << " records, run " << run + 1 << ": loader " << load.ms << " ms, bare query "
                  << bare.last() << " ms, sqlite3 " << tool.last() << " ms" << Qt::endl;
        }
        const qint64 logged = folderBytes(logFolder) - logBefore;
        const double l = median(loader);
        const double b = median(bare);
        const double t = median(tool);
        const double h = median(heap);
        const double bh = median(bareHeap);
        out() << QString::asprintf("%d records (%d loaded): loader %.1f ms (%.2f us/record), bare query %.1f ms "
                                   "(%.2f us/record), sqlite3 %.1f ms (%.2f us/record); loader/bare %.2f, "
                                   "loader/sqlite3 %.2f; memory %.0f bytes/record, bare texts %.0f bytes/record, "
                                   "loader/bare %.2f; log written %lld bytes per load",
                   count, rows, l, l * 1000 / count, b, b * 1000 / count, t, t * 1000 / count, l / b, l / t,
                   h / count, bh / count, h / bh, logged / runs)
              << Qt::endl;
    }
    return 0;
}
