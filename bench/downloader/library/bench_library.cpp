// Loading the downloader's library list as the library views will at start-up: LibraryData reads
// every live row into a record on its connection. Baselines in the same run: the sqlite3 tool
// printing the same rows, and a bare QSqlQuery that reads the same columns into plain texts.
#include "BenchCore.h"
#include "Database.h"
#include "LibraryData.h"
#include "StoredDownloadUrl.h"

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

// Bytes of the heap in use.
qint64 heapInUse()
{
    return static_cast<qint64>(mallinfo2().uordblks);
}

// Rows like the ones downloads leave: a title, addresses of real length, a little JSON metadata.
void fillLibrary(const QString& path, int count)
{
    QSqlDatabase db = SqlConnectionPool::openConnection(path, QStringLiteral("bench_fill"));
    db.transaction();
    {
        QSqlQuery query(db);
        query.prepare(QStringLiteral(
            "INSERT INTO library(title, filesize, downloadUrl, sourceUrl, format, duration, meta, medialocation, "
            "state, locationId, relativepath, snapshot, favicon, quality, has_cc, show_snapshot, is_batch, "
            "spec_quality, playlist_head, insert_time) VALUES(?, ?, ?, ?, ?, ?, ?, ?, 3, 1, ?, ?, ?, ?, 0, 1, 0, ?, "
            "'', ?)"));
        for (int i = 0; i < count; ++i) {
            const bool music = i % 3 == 0;
            const QString title = QStringLiteral("Some artist - A song or a clip with a title of usual length %1").arg(i);
            query.addBindValue(title);
            query.addBindValue(qint64(3'500'000) + i);
            query.addBindValue(StoredDownloadUrl::encode(
                QStringLiteral("https://rr3---sn-media.example.com/videoplayback?expire=1700000000&id=o-%1&itag=18"
                               "&source=site&mime=video%2Fmp4&sig=AOq0QJ8wRQIhAKx%1")
                    .arg(i)));
            query.addBindValue(QStringLiteral("https://www.site.example/watch?v=clip%1").arg(i));
            query.addBindValue(music ? QStringLiteral("mp3") : QStringLiteral("mp4"));
            query.addBindValue(QStringLiteral("03:45"));
            query.addBindValue(QStringLiteral("{\"artist\": \"Some artist\", \"album\": \"An album\", \"track\": \"%1\"}")
                                   .arg(i));
            query.addBindValue(music ? 1 : 2);
            query.addBindValue(music ? QStringLiteral("music/song %1.mp3").arg(i) : QStringLiteral("video/clip %1.mp4").arg(i));
            query.addBindValue(QStringLiteral("https://i.img.example/vi/clip%1/hqdefault.jpg").arg(i));
            query.addBindValue(QStringLiteral("https://www.site.example/favicon.ico"));
            query.addBindValue(music ? 320 : 720);
            query.addBindValue(music ? 320 : 720);
            query.addBindValue(qint64(1'700'000'000) + i);
            if (!query.exec())
                out() << "insert failed: " << query.lastError().text() << Qt::endl;
        }
    }
    db.commit();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("bench_fill"));
}

const QString& listQuery()
{
    static const QString sql
        = Database::librarySelectSql() + QStringLiteral(" WHERE (lib.state = 1 OR lib.state = 3) ORDER BY fileId DESC");
    return sql;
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
    QVector<QStringList> texts;
    {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        query.exec(listQuery());
        const int columns = 22;
        while (query.next()) {
            QStringList row;
            row.reserve(columns);
            for (int c = 0; c < columns; ++c)
                row.append(query.value(c).toString());
            texts.append(row);
        }
    }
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
    malloc_trim(0);
    const qint64 heapBefore = heapInUse();
    LibraryData loader(path);
    loader.doInit();
    QElapsedTimer timer;
    timer.start();
    const QVector<LibraryItemPtr> items = loader.queryLibraryItems(listQuery());
    result.ms = timer.nsecsElapsed() / 1e6;
    result.heapBytes = heapInUse() - heapBefore;
    result.rows = items.size();
    return result;
}

void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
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
    // The loader logs each address it loads; the log's own cost is the log's, not the loader's.
    qInstallMessageHandler(quietMessages);

    QList<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.append(QString::fromLocal8Bit(argv[i]).toInt());
    if (counts.isEmpty())
        counts = { 1000, 10000 };
    const int runs = envInt("BENCH_RUNS", 5);

    out() << "Library load: LibraryData::queryLibraryItems against sqlite3 -batch and a bare QSqlQuery; "
          << runs << " runs, medians" << Qt::endl;
    for (const int count : counts) {
        const QString path = home.filePath(QStringLiteral("library-%1.db").arg(count));
        {
            Database database(path, QStringLiteral("bench%1_").arg(count));
            database.open();
        }
        fillLibrary(path, count);

        QList<double> loader, bare, tool, heap, bareHeap;
        int rows = 0;
        for (int run = 0; run < runs; ++run) {
            const LoadResult load = timeLoader(path);
            loader.append(load.ms);
            heap.append(double(load.heapBytes));
            rows = load.rows;
            int bareRows = 0;
            qint64 bareBytes = 0;
            bare.append(timeBareQuery(path, &bareRows, &bareBytes));
            bareHeap.append(double(bareBytes));
            tool.append(timeSqliteTool(path, count));
            out() << "  " << count << " records, run " << run + 1 << ": loader " << load.ms << " ms, bare query "
                  << bare.last() << " ms, sqlite3 " << tool.last() << " ms" << Qt::endl;
        }
        const double l = median(loader);
        const double b = median(bare);
        const double t = median(tool);
        const double h = median(heap);
        const double bh = median(bareHeap);
        out() << QString::asprintf("%d records (%d loaded): loader %.1f ms (%.2f us/record), bare query %.1f ms "
                                   "(%.2f us/record), sqlite3 %.1f ms (%.2f us/record); loader/bare %.2f, "
                                   "loader/sqlite3 %.2f; memory %.0f bytes/record, bare texts %.0f bytes/record, "
                                   "loader/bare %.2f",
                   count, rows, l, l * 1000 / count, b, b * 1000 / count, t, t * 1000 / count, l / b, l / t,
                   h / count, bh / count, h / bh)
              << Qt::endl;
    }
    return 0;
}
