// The download queue keeps to the chosen number of downloads at once: records started through the
// queue are downloaded by the real libSpindrel.so from a loopback server that sends slowly, so
// downloads overlap. For every limit from 1 to 6, never more transfers run than the limit, the
// limit is reached, the waiting records start in the order they were queued, and all are filed.
// Pausing, starting, cancelling and stopping every record while some wait for their turn returns
// at once and does what it says.

#include "downloader/engine/DataManage.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Database.h"
#include "downloader/storage/StoragePath.h"
#include "tests/fakes/EngineRecorder.h"
#include "tests/fakes/MediaHttpServer.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestFiles.h"
#include "tests/fakes/TestMedia.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace {

constexpr int kRecords = 8;
constexpr int kFileSize = 48 * 1024;

// Ends the test run with a message when the calls it guards have not returned in time: a call
// that deadlocks would otherwise hang the run until the CTest timeout, without saying where.
class Watchdog final
{
public:
    Watchdog(int ms, const std::string& what)
        : m_thread([this, ms, what] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!m_done.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_disarmed; }))
                qFatal("%s did not return within %d ms: the engine is deadlocked", what.c_str(), ms);
        })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_disarmed = true;
        }
        m_done.notify_all();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_disarmed = false;
    std::thread m_thread;
};

// A real video of `size` bytes: `clip` and a free box after it, which readers skip, filled with
// `fill` so that records tell apart. The engine checks a finished video for a video stream.
void writeVideo(const QString& path, const QByteArray& clip, int size, char fill)
{
    QFile file(path);
    QVERIFY(size >= clip.size() + 8);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const quint32 box = quint32(size - clip.size());
    const char header[8]
        = { char(box >> 24), char(box >> 16), char(box >> 8), char(box), 'f', 'r', 'e', 'e' };
    file.write(clip);
    file.write(header, sizeof header);
    file.write(QByteArray(int(box) - 8, fill));
}

} // namespace

class TestQueueLimits : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_served;
    QTemporaryDir m_save;
    MediaHttpServer* m_server = nullptr;
    QByteArray m_clip;

private slots:
    void initTestCase()
    {
        HARLUNE_REQUIRE_PROGRAMS(
            QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"), QStringLiteral("yt-dlp"));
        QVERIFY(loadRealEngine());
        m_server = new MediaHttpServer(m_served.path());
        QVERIFY(m_server->start());
        m_clip = TestFiles::readFile(
            TestMedia::makeClip(m_served.filePath(QStringLiteral("base.mp4")), 1, QStringLiteral("160x90")));
        QVERIFY(!m_clip.isEmpty());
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
            writeVideo(m_served.filePath(name), m_clip, kFileSize, char('a' + i));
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
            writeVideo(m_served.filePath(name), m_clip, kFileSize * 4, 'p');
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

    void pastedLinksStartInTheOrderOfTheList()
    {
        // Three pasted page links, one download at a time. The pages are read by yt-dlp at once;
        // the second page comes slowly, so its answer is the last. The downloads still start
        // in the order of the list.
        DataManage* queue = DataManage::instance();
        Spindrel* engine = Spindrel::instance();
        engine->setDownloadTask(1);
        const auto replies = connect(engine, &Spindrel::sRequestFromRemoteWwebServer, queue,
            [queue](
                int id, int code, const QString& response) { queue->takeRemoteReply(id, code, response); });
        QList<LibraryItemPtr> records;
        for (int i = 1; i <= 3; ++i) {
            const QString clip = QStringLiteral("order%1.mp4").arg(i);
            TestMedia::makeClip(m_served.filePath(clip), 1);
            MediaHttpServer::Rule slowClip;
            slowClip.bytesPerSecond = 200 * 1024;
            m_server->setRule(clip, slowClip);
            const QString page = QStringLiteral("order%1.html").arg(i);
            QFile html(m_served.filePath(page));
            QVERIFY(html.open(QIODevice::WriteOnly));
            html.write(
                QStringLiteral("<!DOCTYPE html><html><head><title>Clip %1</title></head><body>"
                               "<video controls><source src=\"%2\" type=\"video/mp4\"></video></body></html>")
                    .arg(i)
                    .arg(m_server->url(clip))
                    .toUtf8());
            if (i == 2) {
                html.write(QByteArray(48 * 1024, ' '));
                MediaHttpServer::Rule slowPage;
                slowPage.bytesPerSecond = 16 * 1024;
                m_server->setRule(page, slowPage);
            }
            html.close();
            const QString url = m_server->url(page);
            records.append(queue->insertLibraryItem(QString(), QString(), 720, 0, false, url, 0, QString(),
                QString(), url, QStringLiteral("mp4"), m_save.path(), 18, 1, QString(), false, QString()));
            QVERIFY(records.last());
        }
        QList<LibraryItemPtr> started;
        int archived = 0;
        const auto begin
            = connect(engine, &Spindrel::sDownloadBegin, this, [&](int id, int code, qlonglong, bool) {
                  for (const LibraryItemPtr& item : qAsConst(records)) {
                      if (item->downloadId == id && (code == 200 || code == 206) && !started.contains(item))
                          started.append(item);
                  }
              });
        const auto archive
            = connect(queue, &DataManage::sArchivesLibraryItem, this, [&](LibraryItemPtr item) {
                  if (records.contains(item))
                      ++archived;
              });
        for (const LibraryItemPtr& item : qAsConst(records))
            queue->startParse(item);
        QTRY_COMPARE_WITH_TIMEOUT(archived, 3, 120000);
        disconnect(replies);
        disconnect(begin);
        disconnect(archive);
        QCOMPARE(started, records);
        engine->setDownloadTask(3);
    }

    void anAnsweredLinkTakesAFreePlace_data()
    {
        QTest::addColumn<bool>("silent"); // the first page sends its header and then nothing
        QTest::newRow("a silent page before it") << true;
        // A page that takes some 40 s to come, a byte every millisecond.
        QTest::newRow("a trickling page before it") << false;
    }

    void anAnsweredLinkTakesAFreePlace()
    {
        // Two pasted page links, three downloads at a time. The first page is silent or comes
        // slowly; the second answers at once. Its download starts in a free place while the first
        // page is still being read, not once the first has been answered.
        QFETCH(bool, silent);
        DataManage* queue = DataManage::instance();
        Spindrel* engine = Spindrel::instance();
        engine->setDownloadTask(3);
        const auto replies = connect(engine, &Spindrel::sRequestFromRemoteWwebServer, queue,
            [queue](
                int id, int code, const QString& response) { queue->takeRemoteReply(id, code, response); });
        const QString tag = QString::fromLatin1(silent ? "silent" : "trickle");
        const QString slowPage = QStringLiteral("slow-%1.html").arg(tag);
        QFile slowHtml(m_served.filePath(slowPage));
        QVERIFY(slowHtml.open(QIODevice::WriteOnly));
        slowHtml.write("<!DOCTYPE html><html><head><title>Slow</title></head><body>");
        slowHtml.write(QByteArray(40 * 1024, ' '));
        slowHtml.write("</body></html>");
        slowHtml.close();
        MediaHttpServer::Rule slow;
        if (silent)
            slow.stallAfter = 0;
        else
            slow.bytesPerSecond = 1024;
        m_server->setRule(slowPage, slow);
        const QString clip = QStringLiteral("answered-%1.mp4").arg(tag);
        TestMedia::makeClip(m_served.filePath(clip), 1);
        const QString answeringPage = QStringLiteral("answered-%1.html").arg(tag);
        QFile html(m_served.filePath(answeringPage));
        QVERIFY(html.open(QIODevice::WriteOnly));
        html.write(
            QStringLiteral("<!DOCTYPE html><html><head><title>Answered</title></head><body>"
                           "<video controls><source src=\"%1\" type=\"video/mp4\"></video></body></html>")
                .arg(m_server->url(clip))
                .toUtf8());
        html.close();
        QList<LibraryItemPtr> records;
        for (const QString& page : { slowPage, answeringPage }) {
            const QString url = m_server->url(page);
            records.append(queue->insertLibraryItem(QString(), QString(), 720, 0, false, url, 0, QString(),
                QString(), url, QStringLiteral("mp4"), m_save.path(), 18, 1, QString(), false, QString()));
            QVERIFY(records.last());
        }
        const LibraryItemPtr first = records.at(0);
        const LibraryItemPtr answered = records.at(1);
        bool began = false;
        bool firstStillRead = false;
        const auto begin
            = connect(engine, &Spindrel::sDownloadBegin, this, [&](int id, int code, qlonglong, bool) {
                  if (began || id != answered->downloadId || (code != 200 && code != 206))
                      return;
                  began = true;
                  firstStillRead = !first->hasFailed() && first->downloadId < 0;
              });
        for (const LibraryItemPtr& item : qAsConst(records))
            queue->startParse(item);
        // The first page is answered (a failure: it holds nothing) only after some 20 s (silent)
        // or 40 s (trickling).
        QTRY_VERIFY_WITH_TIMEOUT(began || first->hasFailed(), 120000);
        disconnect(replies);
        disconnect(begin);
        QVERIFY2(began, "the first page was answered before the answered link started");
        QVERIFY2(firstStillRead, "the answered link started only once the first page was answered");
        queue->removeItems({ first->fileId, answered->fileId });
    }

    void everyRecordAnswersWhileSomeWait_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("pause all") << QStringLiteral("pause");
        QTest::newRow("pause all, then start all") << QStringLiteral("resume");
        QTest::newRow("cancel all") << QStringLiteral("cancel");
        QTest::newRow("stop all") << QStringLiteral("stop");
    }

    void everyRecordAnswersWhileSomeWait()
    {
        // One download at a time: while the first record runs, the other three wait in the
        // engine's queue, and the call for each of them must come back.
        QFETCH(QString, operation);
        DataManage* queue = DataManage::instance();
        Spindrel* engine = Spindrel::instance();
        engine->setDownloadTask(1);
        MediaHttpServer::Rule crawl;
        crawl.bytesPerSecond = 16 * 1024;
        QList<LibraryItemPtr> records;
        QStringList names;
        for (int i = 0; i < 4; ++i) {
            const QString name = QStringLiteral("%1-%2.mp4").arg(operation).arg(i);
            writeVideo(m_served.filePath(name), m_clip, kFileSize * 4, char('k' + i));
            m_server->setRule(name, crawl);
            names.append(name);
            const QString url = m_server->url(name);
            records.append(queue->insertLibraryItem(QString(), QString(), 720, 0, false, name, 0, QString(), url, url,
                QStringLiteral("mp4"), m_save.path(), 18, 0, QString(), false, QString()));
            QVERIFY(records.last());
        }
        QSet<int> begun;
        QSet<int> pausedIds;
        QSet<LibraryItemPtr> archived;
        const auto begin = connect(engine, &Spindrel::sDownloadBegin, this, [&](int id, int code, qlonglong, bool) {
            if (code == 200 || code == 206)
                begun.insert(id);
        });
        const auto state = connect(engine, &Spindrel::sDownloadOperateState, this, [&](int id, int code) {
            if (code == LibraryItem::FlagPaused)
                pausedIds.insert(id);
        });
        const auto archive = connect(queue, &DataManage::sArchivesLibraryItem, this,
            [&](LibraryItemPtr item) { archived.insert(item); });
        for (const LibraryItemPtr& item : qAsConst(records))
            queue->startItem(item);
        QTRY_VERIFY_WITH_TIMEOUT(begun.contains(records.first()->downloadId), 30000);
        QVERIFY(!begun.contains(records.last()->downloadId));

        QList<int> ids;
        for (const LibraryItemPtr& item : qAsConst(records))
            ids.append(item->downloadId);
        {
            const Watchdog watchdog(20000, operation.toStdString());
            for (const LibraryItemPtr& item : qAsConst(records)) {
                if (operation == QLatin1String("cancel"))
                    queue->cancelItem(item);
                else if (operation == QLatin1String("stop"))
                    engine->stopDownload(item->downloadId);
                else
                    queue->pauseItem(item);
            }
        }

        if (operation == QLatin1String("cancel")) {
            QTest::qWait(1000);
            QVERIFY(pausedIds.isEmpty());
            QVERIFY(archived.isEmpty());
            for (const LibraryItemPtr& item : qAsConst(records))
                QVERIFY(!QFile::exists(item->filePath + QStringLiteral(".part")));
        } else {
            // The running one stops where it is; the waiting ones say so at once.
            for (int id : qAsConst(ids))
                QTRY_VERIFY_WITH_TIMEOUT(pausedIds.contains(id), 10000);
            QVERIFY(archived.isEmpty());
        }
        if (operation == QLatin1String("resume")) {
            for (const QString& name : qAsConst(names))
                m_server->setRule(name, {});
            {
                const Watchdog watchdog(20000, "start all");
                for (const LibraryItemPtr& item : qAsConst(records))
                    queue->startItem(item);
            }
            QTRY_COMPARE_WITH_TIMEOUT(archived.size(), records.size(), 60000);
            for (const LibraryItemPtr& item : qAsConst(records))
                QCOMPARE(QFileInfo(item->filePath).size(), qint64(kFileSize * 4));
        }
        disconnect(begin);
        disconnect(state);
        disconnect(archive);
        QVector<qint64> fileIds;
        for (const LibraryItemPtr& item : qAsConst(records))
            fileIds.append(item->fileId);
        queue->removeItems(fileIds);
        engine->setDownloadTask(3);
    }
};

HARLUNE_TEST_GUILESS_MAIN(TestQueueLimits)
#include "tst_queuelimits.moc"
