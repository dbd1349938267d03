// The download queue keeps to the chosen number of downloads at once: records started through the
// queue are downloaded by the real libSpindrel.so from a loopback server that sends slowly, so
// downloads overlap. For every limit from 1 to 6, never more transfers run than the limit, the
// limit is reached, the waiting records start in the order they were queued, and all are filed.

#include "DataManage.h"
#include "Database.h"
#include "MediaHttpServer.h"
#include "Spindrel.h"
#include "StoragePath.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kRecords = 8;
constexpr int kFileSize = 48 * 1024;

} // namespace

class TestQueueLimits : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_served;
    QTemporaryDir m_save;
    MediaHttpServer* m_server = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(Spindrel::setEnginePath(qEnvironmentVariable("HARLUNE_BIN_DIR") + QStringLiteral("/libSpindrel.so")));
        QVERIFY(Spindrel::instance()->isLoaded());
        m_server = new MediaHttpServer(m_served.path());
        QVERIFY(m_server->start());
        StoragePath::instance()->setLocation(m_save.path() + QStringLiteral("/"));
    }

    void cleanupTestCase()
    {
        delete DataManage::instance();
        Spindrel::instance()->setDownloadTask(3);
        delete m_server;
    }

    void neverMoreThanTheLimitAndTheRestInOrder_data()
    {
        QTest::addColumn<int>("limit");
        for (int limit = 1; limit <= 6; ++limit)
            QTest::addRow("%d at once", limit) << limit;
    }

    void neverMoreThanTheLimitAndTheRestInOrder()
    {
        QFETCH(int, limit);
        DataManage* queue = DataManage::instance();
        Spindrel::instance()->setDownloadTask(limit);

        QList<LibraryItemPtr> records;
        QList<LibraryItemPtr> started;
        QSet<int> runningNow;
        int mostAtOnce = 0;
        int archived = 0;
        // The engine's begin and end of each record's transfer, in the order the engine reports them.
        auto recordOf = [&](int downloadId) {
            for (const LibraryItemPtr& item : qAsConst(records))
                if (item->downloadId == downloadId)
                    return item;
            return LibraryItemPtr();
        };
        Spindrel* engine = Spindrel::instance();
        const auto begin = connect(engine, &Spindrel::sDownloadBegin, this, [&](int id, int code, qlonglong, bool) {
            const LibraryItemPtr item = recordOf(id);
            if (!item || (code != 200 && code != 206))
                return;
            runningNow.insert(id);
            mostAtOnce = qMax(mostAtOnce, int(runningNow.size()));
            if (!started.contains(item))
                started.append(item);
        });
        const auto done = connect(engine, &Spindrel::sDownloadDone, this, [&](int id, int threadIdx) {
            if (threadIdx == -1)
                runningNow.remove(id);
        });
        const auto archive = connect(queue, &DataManage::sArchivesLibraryItem, this, [&](LibraryItemPtr item) {
            if (records.contains(item))
                ++archived;
        });

        MediaHttpServer::Rule slow;
        slow.bytesPerSecond = 160 * 1024;
        for (int i = 0; i < kRecords; ++i) {
            const QString name = QStringLiteral("limit%1-%2.mp4").arg(limit).arg(i);
            QFile file(m_served.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(kFileSize, char('a' + i)));
            file.close();
            m_server->setRule(name, slow);
            const QString url = m_server->url(name);
            records.append(queue->insertLibraryItem(QString(), QString(), 720, 0, false, name, 0, QString(), url, url,
                QStringLiteral("mp4"), m_save.path(), 18, 0, QString(), false, QString()));
            QVERIFY(records.last());
        }
        for (const LibraryItemPtr& item : qAsConst(records))
            queue->startItem(item);
        // Queued records wait for their turn in the engine.
        for (const LibraryItemPtr& item : qAsConst(records)) {
            QVERIFY(item->downloadId > 0);
            QCOMPARE(item->downloadFlags, int(LibraryItem::FlagWaiting));
        }

        QTRY_COMPARE_WITH_TIMEOUT(archived, kRecords, 60000);
        disconnect(begin);
        disconnect(done);
        disconnect(archive);
        QVERIFY2(mostAtOnce <= limit, qPrintable(QStringLiteral("%1 ran at once").arg(mostAtOnce)));
        QCOMPARE(mostAtOnce, qMin(limit, kRecords));
        // Records that start together may send their first bytes in any order; a record queued a
        // whole limit behind another waits for a free place, so it never starts before it.
        QCOMPARE(started.size(), kRecords);
        for (int i = 0; i < kRecords; ++i) {
            for (int j = 0; j + limit <= i; ++j) {
                QVERIFY2(started.indexOf(records.at(j)) < started.indexOf(records.at(i)),
                         qPrintable(QStringLiteral("record %1 started before record %2").arg(i).arg(j)));
            }
        }
        for (const LibraryItemPtr& item : qAsConst(records)) {
            QCOMPARE(item->downloadFlags, 0);
            QCOMPARE(QFileInfo(item->filePath).size(), qint64(kFileSize));
        }
    }

    void pausingOneLetsTheNextRun()
    {
        // One download at a time: pausing the running record frees its place, so the waiting one
        // runs to the end while the paused one keeps its partial file.
        DataManage* queue = DataManage::instance();
        Spindrel::instance()->setDownloadTask(1);
        MediaHttpServer::Rule crawl;
        crawl.bytesPerSecond = 16 * 1024;
        QList<LibraryItemPtr> records;
        for (const QString& name : { QStringLiteral("paused.mp4"), QStringLiteral("next.mp4") }) {
            QFile file(m_served.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(kFileSize * 4, 'p'));
            file.close();
            m_server->setRule(name, crawl);
            const QString url = m_server->url(name);
            records.append(queue->insertLibraryItem(QString(), QString(), 720, 0, false, name, 0, QString(), url, url,
                QStringLiteral("mp4"), m_save.path(), 18, 0, QString(), false, QString()));
            QVERIFY(records.last());
        }
        const LibraryItemPtr paused = records.at(0);
        const LibraryItemPtr next = records.at(1);
        QSet<int> begun;
        const auto begin = connect(Spindrel::instance(), &Spindrel::sDownloadBegin, this,
            [&](int id, int code, qlonglong, bool) {
                if (code == 200 || code == 206)
                    begun.insert(id);
            });
        bool nextArchived = false;
        bool pausedArchived = false;
        const auto archive = connect(queue, &DataManage::sArchivesLibraryItem, this, [&](LibraryItemPtr item) {
            nextArchived = nextArchived || item == next;
            pausedArchived = pausedArchived || item == paused;
        });
        queue->startItem(paused);
        queue->startItem(next);
        QTRY_VERIFY_WITH_TIMEOUT(begun.contains(paused->downloadId), 30000);
        QVERIFY(!begun.contains(next->downloadId));

        queue->pauseItem(paused);
        // The slow server sends the waiting file in about 12 s.
        QTRY_VERIFY_WITH_TIMEOUT(nextArchived, 60000);
        disconnect(begin);
        disconnect(archive);
        QVERIFY(!pausedArchived);
        QCOMPARE(QFileInfo(next->filePath).size(), qint64(kFileSize * 4));
        queue->removeItems({ paused->fileId });
        Spindrel::instance()->setDownloadTask(3);
    }
};

HARLUNE_TEST_GUILESS_MAIN(TestQueueLimits)
#include "tst_queuelimits.moc"
