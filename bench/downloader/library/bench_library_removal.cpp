// Delete All on the downloader's library as the Downloaded page asks for it: the download queue
// removes the records and their files on its removal thread, a step at a time. Baseline in the same
// run: the same files removed and the same records marked deleted by a bare loop, a transaction of
// the same number of records at a time. Also how long the call itself holds the window's thread.
#include "bench/downloader/library/LibraryBenchData.h"
#include "bench/support/BenchCore.h"
#include "common/core/DebugLog.h"
#include "common/core/ProcessServices.h"
#include "downloader/engine/DataManage.h"
#include "downloader/engine/LibraryRemoval.h"
#include "downloader/storage/Database.h"
#include "downloader/storage/StoragePath.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

using namespace BenchSupport;

namespace {

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Fresh rows and a small file for each, under the library's default folder.
QVector<QPair<qint64, QString>> makeLibrary(int count)
{
    Database* database = Database::instance();
    database->exec(QStringLiteral("DELETE FROM library"));
    fillLibrary(database->filePath(), count);
    const QString folder = database->getLocationPath(1);
    QDir().mkpath(folder + QStringLiteral("music"));
    QDir().mkpath(folder + QStringLiteral("video"));
    QVector<QPair<qint64, QString>> records;
    QSqlDatabase db = database->acquireConnection();
    {
        QSqlQuery query(db);
        query.exec(QStringLiteral("SELECT insert_time, relativepath FROM library"));
        while (query.next()) {
            const QString path = folder + query.value(1).toString();
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write("media");
            records.append({ query.value(0).toLongLong(), path });
        }
    }
    database->releaseConnection(db);
    return records;
}

struct QueueResult
{
    double callMs = 0;
    double allMs = 0;
};

QueueResult timeQueue(int count)
{
    const QVector<QPair<qint64, QString>> records = makeLibrary(count);
    QVector<qint64> ids;
    for (const auto& record : records)
        ids.append(record.first);
    DataManage* queue = DataManage::instance();
    QueueResult result;
    QElapsedTimer timer;
    timer.start();
    queue->removeLibraryItems(ids);
    result.callMs = timer.nsecsElapsed() / 1e6;
    if (!queue->waitForLibraryRemoval(3'600'000))
        out() << "the removal did not end" << Qt::endl;
    result.allMs = timer.nsecsElapsed() / 1e6;
    return result;
}

double timeBare(int count)
{
    const QVector<QPair<qint64, QString>> records = makeLibrary(count);
    Database* database = Database::instance();
    QSqlDatabase db = database->acquireConnection();
    QElapsedTimer timer;
    timer.start();
    for (int at = 0; at < records.size(); at += LibraryRemoval::StepSize) {
        const int n = qMin(LibraryRemoval::StepSize, records.size() - at);
        QVariantList ids;
        for (int i = at; i < at + n; ++i) {
            QFile::remove(records.at(i).second);
            ids.append(records.at(i).first);
        }
        QStringList marks;
        for (int i = 0; i < n; ++i)
            marks.append(QStringLiteral("?"));
        db.transaction();
        QSqlQuery query(db);
        query.prepare(
            QStringLiteral("UPDATE library SET state = 2 WHERE insert_time IN (%1)").arg(marks.join(',')));
        for (const QVariant& id : ids)
            query.addBindValue(id);
        query.exec();
        db.commit();
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    database->releaseConnection(db);
    return ms;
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
    QCoreApplication::setApplicationName(QStringLiteral("HarluneDownload"));
    ProcessServices services;
    // Messages go where the program sends them, so whatever the removal logs is timed with it.
    DebugLog::install(home.filePath(QStringLiteral("log")), QStringLiteral("HarluneDownload"));

    QList<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.append(QString::fromLocal8Bit(argv[i]).toInt());
    if (counts.isEmpty())
        counts = { 1000, 10000, 100000 };
    const int runs = envInt("BENCH_RUNS", 3);
    DataManage::instance();
    Database::instance()->waitUntilChecked();

    out() << "Library removal: DataManage::removeLibraryItems against a bare loop of unlink and UPDATE, "
          << LibraryRemoval::StepSize << " records a transaction; " << runs << " runs, medians; "
          << machineText() << Qt::endl;
    for (const int count : counts) {
        QList<double> call, queue, bare;
        for (int run = 0; run < runs; ++run) {
            runInTurn(run,
                { [&] {
                     const QueueResult result = timeQueue(count);
                     call.append(result.callMs);
                     queue.append(result.allMs);
                 },
                    [&] { bare.append(timeBare(count)); } });
            out() << "  " << count << " records, run " << run + 1 << ": queue " << queue.last()
                  << " ms (the call " << call.last() << " ms), bare " << bare.last() << " ms" << Qt::endl;
        }
        const double q = median(queue);
        const double b = median(bare);
        const double c = median(call);
        out() << QString::asprintf(
            "%d records: queue %.1f ms (%.2f us/record), bare %.1f ms (%.2f us/record), "
            "queue/bare %.2f; the call on the window's thread %.1f ms (%.2f us/record)",
            count, q, q * 1000 / count, b, b * 1000 / count, q / b, c, c * 1000 / count)
              << Qt::endl;
    }
    out() << machineText() << Qt::endl;
    return 0;
}
