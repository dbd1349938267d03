// The download queue over the fake engine: records and their run states under every engine event,
// what reaches the engine for each kind of record, the filing of finished files into the library
// (layout, clashing and unsafe names, failed moves) and removals that touch only our own files.

#include "downloader/engine/DataManage.h"
#include "downloader/engine/DownloadPaths.h"
#include "downloader/engine/LibraryRemoval.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Config.h"
#include "downloader/storage/Database.h"
#include "downloader/storage/StoragePath.h"
#include "tests/downloader/storage/LibraryLock.h"
#include "tests/fakes/FakeEngine.h"
#include "tests/fakes/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>

namespace {

// Makes missing parent folders and replaces an existing file. A failing QVERIFY leaves only this
// helper: the test is marked as failed, but the caller runs on. The default content is 5 bytes
// long, which lets a test tell it from a file it wrote with other content.
void writeFile(const QString& path, const QByteArray& content = "media")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// What was logged while the handler below was installed, from any thread.
QStringList g_logged;
// Guards g_logged, since the message handler can be called on the queue's and the removal's
// threads while the test thread reads the list.
QMutex g_loggedMutex;

// Keeps the message and passes nothing on, so while it is installed the log output does not appear
// in the test's own output. A test that installs it must put the former handler back.
void keepLogged(QtMsgType, const QMessageLogContext&, const QString& message)
{
    QMutexLocker locker(&g_loggedMutex);
    g_logged.append(message);
}

// Takes the lock for each look, so it can be polled by QTRY_VERIFY while other threads are still
// logging.
bool wasLogged(const QString& text)
{
    QMutexLocker locker(&g_loggedMutex);
    return !g_logged.filter(text).isEmpty();
}

} // namespace

// The slots share one queue, one fake engine, one save folder and one database, and run in the
// order they are declared. Records and files therefore outlive the slot that made them. Many slots
// cancel their unfinished records at the end, which also frees engine ids such as 311 and 321 for
// use by a later slot.
class TestDataManage : public QObject
{
    Q_OBJECT

private:
    FakeEngine* m_fake = nullptr;
    DataManage* m_queue = nullptr;
    QTemporaryDir m_saveDir;
    // The save folder with a trailing slash, because relative paths such as "video/Same.mp4" are
    // appended to it directly.
    QString m_folder;

    // mediaLocation is a set of bits: 1 music, 2 video, 4 subtitle or lyrics, 8 image, with 16
    // added while the record is a download. So 18 is a video still in the queue, and filing turns
    // it into 2. Without a download address, startItem() has to parse the source first.
    LibraryItemPtr insert(const QString& title, int mediaLocation, const QString& format = QStringLiteral("mp4"),
        const QString& downloadUrl = QString(), const QString& playlistHead = QString())
    {
        return m_queue->insertLibraryItem(QString(), QString(), 720, 0, false, title, 0, QString(), downloadUrl,
            QStringLiteral("https://v.example/watch?v=") + title, format, m_folder, mediaLocation, 0, QString(),
            false, playlistHead);
    }

    // A queued record whose engine download runs under `downloadId`, its file complete.
    LibraryItemPtr downloaded(const QString& title, int mediaLocation, int downloadId,
        const QString& format = QStringLiteral("mp4"), const QString& playlistHead = QString())
    {
        // The fake answers the next downloadFile call with this id, and the engine signals a test
        // emits later must carry the same id to reach the record. The answer is taken back after
        // the start, so that later downloads do not get the same id.
        m_fake->setResults("downloadFile", {downloadId});
        const LibraryItemPtr item = insert(title, mediaLocation, format, QStringLiteral("https://cdn.example/f"),
                                           playlistHead);
        m_queue->startItem(item);
        m_fake->setResults("downloadFile", {});
        // The fake engine writes no file, so the test puts one where the engine would have saved
        // it; filing then has something to move.
        writeFile(item->filePath);
        return item;
    }

    // The engine's end of a download; filing then runs on the queue's own threads.
    void finish(int downloadId)
    {
        // The -1 says that the whole task is done; a done signal with a part number such as 0 does
        // not start filing.
        emit Spindrel::instance()->sDownloadDone(downloadId, -1);
        // Besides waiting, the macro runs this thread's event loop, which the queue needs to take
        // in the result of a filing thread. A plain sleep would never see the count drop.
        QTRY_COMPARE(m_queue->filingCount(), 0);
    }

    // A stored library row under the save folder `location`, as an earlier run left it.
    static qint64 storedRecord(const QString& location, const QString& relative, int kind)
    {
        // Writes straight to the database and past the queue, so the queue knows nothing of the
        // record until it loads the library. The folder is stored as an id and the path relative
        // to it.
        const int locationId = StoragePath::instance()->addLocation(location);
        return Database::instance()->libraryInsertQueued(QString(), QString(), 720, 0, 0, QStringLiteral("t"),
            5, QStringLiteral("mp4"), QString(), kind, locationId, relative, QString(), QString(),
            QStringLiteral("https://v.example/") + relative, 0, FILE_STATE_NEW, QString());
    }

    QString lastCall(const QString& name) const
    {
        // Without any such call the result is an empty string, so a comparison fails with a
        // readable text instead of reading the last entry of an empty list.
        const QStringList calls = m_fake->callsOf(name);
        return calls.isEmpty() ? QString() : calls.last();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(Spindrel::setEnginePath(FakeEngine::libraryPath()));
        QVERIFY(Spindrel::instance()->isLoaded());
        m_fake = new FakeEngine;
        // Rows are written at once, so reads see them without waiting for the insert thread.
        Database::instance()->flushInsertQueue();
        m_folder = m_saveDir.path() + QStringLiteral("/");
        // The save location is set before the queue is first asked for, so the queue starts with
        // the temporary folder and not with a user's own.
        StoragePath::instance()->setLocation(m_folder);
        m_queue = DataManage::instance();
    }

    void cleanupTestCase()
    {
        // The queue goes first, while the fake engine it sends its calls to still exists.
        delete m_queue;
        delete m_fake;
    }

    void init()
    {
        // lastCall() and the call counts then speak only of the current slot or data row. The
        // pause is lifted too, because insertingQueuesARowThatWaitsOrIsPaused() ends with the
        // queue paused, and every later insert would start out paused.
        m_fake->clearCalls();
        m_queue->setAllPaused(false);
    }

    void insertingQueuesARowThatWaitsOrIsPaused()
    {
        // Has to be announced before the call that logs it. It is also a check: Qt Test fails the
        // slot if the message does not come. The negative size is then stored as 0.
        QTest::ignoreMessage(QtDebugMsg, "[Download insertLibrary] filesize(-5) < 0");
        const LibraryItemPtr item = m_queue->insertLibraryItem(QStringLiteral("s"), QString(), 320, 0, true,
            QStringLiteral("t"), -5, QString(), QString(), QStringLiteral("https://a.example/x"),
            QStringLiteral("mp3"), m_folder, 17, 1, QString(), true, QString());
        QVERIFY(item);
        QCOMPARE(item->filesize, qint64(0));
        QCOMPARE(item->downloadFlags, int(LibraryItem::FlagWaiting));
        QVERIFY(!item->getCountsInDownloading());
        QVERIFY(item->filePath.startsWith(StoragePath::getDownloadingPath()));
        // An unfinished file has a generated name in braces and not its title, so two downloads
        // with the same title cannot meet before they are filed.
        QVERIFY(item->filePath.endsWith(QStringLiteral("}.mp3")));
        QCOMPARE(m_queue->findItemByFileId(item->fileId, true), item);
        const LibraryItemPtr row = Database::instance()->getLibraryItemByInsertTime(item->fileId);
        QVERIFY(row);
        QCOMPARE(row->mediaLocation, 17);
        QCOMPARE(row->state, int(FILE_STATE_NEW));

        // Pausing the whole queue also decides how records inserted afterwards begin: paused and
        // not waiting.
        m_queue->setAllPaused(true);
        QCOMPARE(insert(QStringLiteral("p"), 18)->downloadFlags, int(LibraryItem::FlagPaused));
    }

    void startingSendsEachKindToTheEngine_data()
    {
        QTest::addColumn<int>("mediaLocation");
        QTest::addColumn<int>("hasCc");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("flagsQuality");
        // The three fields are the media flag, the kind and the quality. The kind is 1 for music
        // and 2 for video, with 4 added for HLS and 8 for DASH: an HLS video gives 2 + 4 = 6, DASH
        // music gives 1 + 8 = 9. In the record itself the same two marks are 32 and 64.
        QTest::newRow("video") << 18 << 0 << "https://cdn.example/v.mp4" << "1|2|720";
        QTest::newRow("music") << 17 << 0 << "https://cdn.example/a.m4a" << "1|1|720";
        QTest::newRow("hls video") << (18 | 32) << 0 << "https://cdn.example/v.m3u8" << "1|6|720";
        QTest::newRow("dash music") << (17 | 64) << 0 << "https://cdn.example/a.mpd" << "1|9|720";
        QTest::newRow("subtitle") << 20 << 0 << "https://cdn.example/s.vtt" << "0|0|-1";
        // The record is still a video by its mediaLocation, but hasCc set to 2 overrules that and
        // it is sent as a plain file, with all three fields 0.
        QTest::newRow("plain file") << 18 << 2 << "https://cdn.example/f.bin" << "0|0|0";
    }
    void startingSendsEachKindToTheEngine()
    {
        QFETCH(int, mediaLocation);
        QFETCH(int, hasCc);
        QFETCH(QString, url);
        QFETCH(QString, flagsQuality);
        const LibraryItemPtr item = insert(QStringLiteral("k"), mediaLocation, QStringLiteral("mp4"), url);
        item->hasCc = hasCc;
        m_fake->setResults("downloadFile", {77});
        // Created after insert(), so the one signal counted below comes from startItem().
        QSignalSpy inserted(m_queue, &DataManage::sInsertLibraryItem);
        m_queue->startItem(item);
        m_fake->setResults("downloadFile", {});
        QCOMPARE(lastCall(QStringLiteral("downloadFile")),
                 QStringLiteral("downloadFile(%1|%2|%3|)").arg(url, item->filePath, flagsQuality));
        QCOMPARE(item->downloadId, 77);
        QCOMPARE(item->downloadFlags, int(LibraryItem::FlagWaiting));
        QCOMPARE(m_queue->findItemByCallbackId(77), item);
        QCOMPARE(inserted.size(), 1);
        // Every row gets the same engine id 77. Were the record left in the queue, the lookup by
        // that id in the next row could find this one.
        m_queue->cancelItem(item);
    }

    void startingAVideoWithSeparateAudioSavesBoth()
    {
        const LibraryItemPtr item
            = insert(QStringLiteral("va"), 18, QStringLiteral("mp4"), QStringLiteral("https://c/v;https://c/a"));
        // A semicolon in the address separates video from audio, and the save path is doubled in
        // the same order: the video goes to the record's path, the audio to that path with ".mp3"
        // added. removingDeletesOnlyOurOwnFiles() counts on the same name for the second file.
        m_queue->startItem(item);
        QVERIFY(lastCall(QStringLiteral("downloadFile"))
                    .contains(QStringLiteral("|%1;%1.mp3|").arg(item->filePath)));
        m_queue->cancelItem(item);
    }

    void startingChoosesResumeParseOrNothing()
    {
        const LibraryItemPtr item = insert(QStringLiteral("r"), 18);
        // No usable direct link: the source is parsed.
        m_fake->setResults("parseUrl", {501});
        m_queue->startItem(item);
        QCOMPARE(item->downloadFlags, int(LibraryItem::FlagParsing | LibraryItem::FlagWaiting));
        QCOMPARE(m_queue->findItemByCallbackId(501), item);
        // The last field of the request is the record's file id.
        QCOMPARE(lastCall(QStringLiteral("parseUrl")),
                 QStringLiteral("parseUrl(2|%1|720|||%2||0|%3)").arg(item->sourceUrl, m_folder,
                                                                     QString::number(item->fileId)));
        // Busy states are left alone.
        for (const int busy : {0x1, 0x10, 0x20}) {
            item->downloadFlags = busy;
            m_fake->clearCalls();
            // Watches the announcements as well as the engine calls: starting a busy record must
            // do neither, or a second click on a row would start its work twice.
            QSignalSpy updated(m_queue, &DataManage::sUpdateLibraryItem);
            m_queue->startItem(item);
            QVERIFY(m_fake->calls().isEmpty());
            QCOMPARE(updated.size(), 0);
        }
        // A task that exists is resumed.
        item->downloadFlags = LibraryItem::FlagPaused;
        // A task id other than -1 tells startItem() that the engine already has this download, so
        // it is continued and neither parsed nor requested anew.
        item->setDownloadId(88);
        m_queue->startItem(item);
        QCOMPARE(lastCall(QStringLiteral("goonDownload")), QStringLiteral("goonDownload(88)"));
        // 403 and codes below 200 parse again.
        for (const int code : {403, 0}) {
            m_fake->clearCalls();
            item->setHttpCode(code);
            item->downloadFlags = LibraryItem::FlagFailed;
            m_queue->startItem(item);
            QCOMPARE(m_fake->callsOf(QStringLiteral("parseUrl")).size(), 1);
            // The old task is given up before the new parse and the code goes back to 200.
            // Otherwise the next start would continue task 88 or still see the code of the earlier
            // failure.
            QCOMPARE(item->downloadId, -1);
            QCOMPARE(item->httpCode, 200);
        }
        m_queue->cancelItem(item);
        m_fake->setResults("parseUrl", {});
    }

    void parsingABatchKeyAsksTheBackend()
    {
        const LibraryItemPtr item = insert(QStringLiteral("b"), 17);
        // The source is a batch key: the page address followed by fields, each opened by a
        // quotation mark and with a star between name and value. Such a key goes to
        // requestFromRemoteWwebServer and not to parseUrl. The file id is put right behind the
        // closing "param*", which is empty here.
        item->sourceUrl = QStringLiteral("https://v.example/x\"quality*320k\"type*music\"subtitleLan*none\"param*");
        m_queue->startParse(item);
        QCOMPARE(lastCall(QStringLiteral("requestFromRemoteWwebServer")),
                 QStringLiteral("requestFromRemoteWwebServer(%1%2|)").arg(item->sourceUrl, QString::number(item->fileId)));
        m_queue->cancelItem(item);
    }

    void aRefusedRequestFailsTheRowInsteadOfParsingForEver()
    {
        const LibraryItemPtr item = insert(QStringLiteral("refused"), 18);
        // -1 is the engine's answer for a request it did not accept. No signal will ever follow
        // for it, so the record has to fail at once or it would stay in the parsing state.
        m_fake->setResults("parseUrl", {-1});
        m_queue->startParse(item);
        m_fake->setResults("parseUrl", {});
        QCOMPARE(item->downloadFlags, int(LibraryItem::FlagFailed));
        QCOMPARE(item->callbackId, -1);
        // The refused id must not be entered in the lookup either, or a search for -1, the value
        // of every record without a request, would find this one.
        QVERIFY(!m_queue->findItemByCallbackId(-1));
        m_queue->cancelItem(item);
    }

    // The addresses of a record parsed again after a 403 may be signed: the log names their hosts,
    // whether the engine's 403 asked for the parse or the user's Retry on the failed row did.
    void aReparseAfter403LogsAddressesByHost_data()
    {
        QTest::addColumn<bool>("byRetry");
        QTest::addColumn<QString>("tag");
        QTest::newRow("the engine's first 403") << false << QStringLiteral("[Auto retry parse]");
        QTest::newRow("Retry on a row failed with 403") << true << QStringLiteral("[Retry parse]");
    }
    void aReparseAfter403LogsAddressesByHost()
    {
        QFETCH(bool, byRetry);
        QFETCH(QString, tag);
        m_fake->setResults("downloadFile", { 311 });
        const LibraryItemPtr item = insert(QStringLiteral("signed"), 18, QStringLiteral("mp4"),
            QStringLiteral("https://cdn.example/f?sig=download-secret"));
        // All three addresses of the record get a query with a marker word in it, so a single
        // search of the log line covers each of them.
        item->sourceUrl = QStringLiteral("https://v.example/watch?v=1&token=source-secret");
        item->standbyUrl = QStringLiteral("https://spare.example/f?Signature=standby-secret");
        m_queue->startItem(item);
        m_fake->setResults("downloadFile", {});
        m_fake->setResults("parseUrl", { 312 });
        // With its automatic parse spent, the 403 fails the row, and the user asks again.
        if (byRetry)
            item->setRetriedAfter403();
        g_logged.clear();
        // Installed only around the event and the retry, so other output of the test is not
        // swallowed.
        const QtMessageHandler before = qInstallMessageHandler(keepLogged);
        // Without the retry flag the queue answers this 403 with a parse of its own. With the flag
        // already set the record fails, and the parse comes from startItem() below. Both ways end
        // with exactly one parseUrl call.
        emit Spindrel::instance()->sDownloadBegin(311, 403, 0, false);
        if (byRetry) {
            QCOMPARE(item->downloadFlags, int(LibraryItem::FlagFailed));
            QCOMPARE(item->httpCode, 403);
            m_queue->startItem(item);
        }
        qInstallMessageHandler(before);
        m_fake->setResults("parseUrl", {});
        QVERIFY(item->isRetriedAfter403());
        QCOMPARE(m_fake->callsOf(QStringLiteral("parseUrl")).size(), 1);
        const QStringList lines = g_logged.filter(tag);
        QCOMPARE(lines.size(), 1);
        // Looks for the question mark too, so a query cut down to its first character would still
        // be noticed. The hosts are then checked one by one, since a line that named no address at
        // all would pass this check.
        QVERIFY2(
            !lines.first().contains(QLatin1String("secret")) && !lines.first().contains(QLatin1Char('?')),
            qPrintable(lines.first()));
        for (const char* host : { "v.example", "cdn.example", "spare.example" })
            QVERIFY2(lines.first().contains(QLatin1String(host)), qPrintable(lines.first()));
        m_queue->cancelItem(item);
    }

    void beginEventsSetStatesAndReparse403Once()
    {
        Spindrel* engine = Spindrel::instance();
        // Events are traced by id: 301 is the first task, its 403 leads to a parse with id 302,
        // and the 403 for 302 finds the retry already spent. Without that limit a server that
        // keeps refusing would be asked for ever.
        const LibraryItemPtr item = downloaded(QStringLiteral("begin"), 18, 301);
        m_fake->setResults("parseUrl", {302});
        emit engine->sDownloadBegin(301, 403, 0, false);
        QCOMPARE(m_fake->callsOf(QStringLiteral("parseUrl")).size(), 1);
        QCOMPARE(item->downloadFlags, int(LibraryItem::FlagWaiting));
        QVERIFY(item->isRetriedAfter403());
        // The re-parse gave the record a new task; its second 403 fails it.
        emit engine->sDownloadBegin(302, 403, 0, false);
        QCOMPARE(m_fake->callsOf(QStringLiteral("parseUrl")).size(), 1);
        QCOMPARE(item->downloadFlags, int(LibraryItem::FlagFailed));
        QCOMPARE(item->httpCode, 403);
        m_fake->setResults("parseUrl", {});

        const LibraryItemPtr ok = downloaded(QStringLiteral("ok"), 18, 303);
        // 206 is the answer to a request for part of a file and counts as success like 200. The
        // last argument marks the stream as live.
        emit engine->sDownloadBegin(303, 206, 4096, true);
        QCOMPARE(ok->downloadFlags, int(LibraryItem::FlagDownloading));
        QCOMPARE(ok->filesize, qint64(4096));
        QVERIFY(ok->isLiveStream());
        // Pausing a live stream ends its recording; an engine pause leaves it as it is.
        m_fake->clearCalls();
        m_queue->pauseItem(ok);
        // State 2 is the engine's report of a pause. A normal record would change its flags on it,
        // but a live one keeps FlagDownloading, since its recording is being ended and not held.
        emit engine->sDownloadOperateState(303, 2);
        QVERIFY(m_fake->callsOf(QStringLiteral("pauseDownload")).isEmpty());
        QCOMPARE(m_fake->callsOf(QStringLiteral("stopDownload")), QStringList({QStringLiteral("stopDownload(303)")}));
        QCOMPARE(ok->downloadFlags, int(LibraryItem::FlagDownloading));

        // Part -1 stands for the whole task. The total of 8192 replaces the 4096 told at the
        // beginning, and 1000 bytes at speed 50 become the record's figures.
        emit engine->sDownloading(303, 0, -1, 8192, 0, 1000, 50);
        QCOMPARE(ok->downloadedSize, qint64(1000));
        QCOMPARE(ok->speed, 50);
        QCOMPARE(ok->totalSize, qint64(8192));
        emit engine->sConvertProgress(303, 1, 40);
        QCOMPARE(ok->downloadFlags, int(LibraryItem::FlagConvertingMusic));
        // During a conversion the percentage is that of the conversion: 40, and not the 12 that
        // 1000 of 8192 bytes would give.
        QCOMPARE(ok->getPercent(), 40);
        // Any other code fails the record, and the views show its text.
        const LibraryItemPtr missing = downloaded(QStringLiteral("missing"), 18, 304);
        emit engine->sDownloadBegin(304, 404, 0, false);
        QCOMPARE(missing->downloadFlags, int(LibraryItem::FlagFailed));
        QVERIFY(missing->errorText().startsWith(QStringLiteral("Error Code(404): ")));
        for (const LibraryItemPtr& each : {item, ok, missing})
            m_queue->cancelItem(each);
    }

    // A split download reports each of its connections besides the whole task; the views repaint
    // a row per announcement, so only reports that change the record announce it.
    void progressReportsAnnounceOnlyWhatTheRowShows_data()
    {
        QTest::addColumn<int>("httpCode");
        QTest::addColumn<int>("threadIdx");
        QTest::addColumn<qlonglong>("total");
        QTest::addColumn<int>("announced");
        QTest::newRow("a connection's report while downloading") << 200 << 3 << 8192LL << 0;
        QTest::newRow("the whole task's report") << 200 << -1 << 8192LL << 1;
        QTest::newRow("a connection's report that first tells the size") << 200 << 2 << 16384LL << 1;
        // Any report shows that data is flowing again, so the code goes back to 200. The row
        // showed a failure until then and has to be repainted, although the report comes from a
        // single connection.
        QTest::newRow("a connection's report after a failed status") << 503 << 1 << 8192LL << 1;
    }
    void progressReportsAnnounceOnlyWhatTheRowShows()
    {
        QFETCH(int, httpCode);
        QFETCH(int, threadIdx);
        QFETCH(qlonglong, total);
        QFETCH(int, announced);
        Spindrel* engine = Spindrel::instance();
        const LibraryItemPtr item = downloaded(QStringLiteral("parts"), 18, 321);
        emit engine->sDownloadBegin(321, 200, 8192, false);
        emit engine->sDownloading(321, 0, -1, 8192, 0, 100, 10);
        // Set directly and not through an engine event, so the record keeps FlagDownloading and
        // only the code differs. The spy is created after it and counts nothing but the report
        // under test.
        item->setHttpCode(httpCode);
        QSignalSpy updates(m_queue, &DataManage::sUpdateLibraryItem);
        // The second argument is a bit mask of the connection: part 3 gives 1 << 3 = 8, and the
        // whole task, part -1, gives 0. Shifting by -1 would be undefined, hence the condition.
        emit engine->sDownloading(321, threadIdx > 0 ? 1 << threadIdx : 0, threadIdx, total, 4096, 2048, 0);
        QCOMPARE(updates.size(), announced);
        QCOMPARE(item->downloadFlags, int(LibraryItem::FlagDownloading));
        QCOMPARE(item->httpCode, 200);
        QCOMPARE(item->totalSize, qint64(total));
        // Only the whole task's figures are kept.
        QCOMPARE(item->downloadedSize, qint64(threadIdx == -1 ? 2048 : 100));
        m_queue->cancelItem(item);
    }

    void enginePausesMarkTheKindAndPauseRequestsReachTheEngine()
    {
        Spindrel* engine = Spindrel::instance();
        const LibraryItemPtr music = downloaded(QStringLiteral("m"), 17, 311, QStringLiteral("mp3"));
        const LibraryItemPtr video = downloaded(QStringLiteral("v"), 18, 312);
        emit engine->sDownloadOperateState(311, 2);
        emit engine->sDownloadOperateState(312, 2);
        // Both records share the 0x2 of a pause reported by the engine; 0x100 is added for music
        // and 0x200 for video. A pause asked for by the user, as for the video below, ends in
        // plain FlagPaused.
        QCOMPARE(music->downloadFlags, 0x102);
        QCOMPARE(video->downloadFlags, 0x202);
        m_queue->pauseItem(video);
        QCOMPARE(lastCall(QStringLiteral("pauseDownload")), QStringLiteral("pauseDownload(312)"));
        QCOMPARE(video->downloadFlags, int(LibraryItem::FlagPaused));

        // A record still parsing pauses its request and forgets it.
        const LibraryItemPtr parsing = insert(QStringLiteral("pp"), 18);
        m_fake->setResults("parseUrl", {313});
        m_queue->startParse(parsing);
        m_fake->setResults("parseUrl", {});
        m_queue->pauseItem(parsing);
        // There is no download task yet, so the id of the parse request, 313, is sent. Clearing
        // callbackId afterwards means a late answer to that request no longer finds the record.
        QCOMPARE(lastCall(QStringLiteral("pauseDownload")), QStringLiteral("pauseDownload(313)"));
        QCOMPARE(parsing->callbackId, -1);
        for (const LibraryItemPtr& item : {music, video, parsing})
            m_queue->cancelItem(item);
    }

    void unfinishedTasksIgnorePausedAndFailedRecords()
    {
        const LibraryItemPtr item = downloaded(QStringLiteral("u"), 18, 321);
        // The question is put to the whole queue, not to one record. The negative checks below
        // therefore hold only while no earlier slot has left a record running, which is one reason
        // to cancel records at the end of a slot.
        QVERIFY(m_queue->hasUnfinishedTasks());
        m_queue->pauseItem(item);
        QVERIFY(!m_queue->hasUnfinishedTasks());
        item->downloadFlags = LibraryItem::FlagDownloading;
        // Flags alone do not decide: a record still marked as downloading, but with the code 404,
        // counts as failed and not as unfinished work.
        item->setHttpCode(404);
        QVERIFY(!m_queue->hasUnfinishedTasks());
        QCOMPARE(m_queue->extraTaskIdOf(item->fileId), -1);
        m_queue->cancelItem(item);
    }

    void failureMarkingKeepsTheCodeAndText()
    {
        const LibraryItemPtr item = insert(QStringLiteral("f"), 18);
        m_fake->setResults("parseUrl", {331});
        m_queue->startParse(item);
        m_fake->setResults("parseUrl", {});
        // This call finds the record by the id of its parse request, 331, while the one below goes
        // by file id. The later failure replaces the code, 500 becoming 10003, and adds a text.
        m_queue->setParseFailed(331, 0, 500);
        QCOMPARE(item->downloadFlags, int(LibraryItem::FlagFailed));
        QCOMPARE(item->httpCode, 500);
        m_queue->setItemFailedWithText(item->fileId, 10003, QStringLiteral("https://login.example"));
        QCOMPARE(item->httpCode, 10003);
        QCOMPARE(item->failureInfo, QStringLiteral("https://login.example"));
        m_queue->cancelItem(item);
    }

    void relativePathFollowsKindAndList_data()
    {
        QTest::addColumn<int>("mediaLocation");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("path");
        // Builds the JSON that a record from a list carries. The search type picks the outer
        // folder, the title names the folder inside it.
        const auto head = [](const char* type, const char* title) {
            return QStringLiteral("{\"playlistTitle\":\"%1\",\"searchType\":\"%2\"}")
                .arg(QLatin1String(title), QLatin1String(type));
        };
        QTest::newRow("music") << 1 << "mp3" << QString() << "music/T  x";
        QTest::newRow("video") << 2 << "mp4" << QString() << "video/T  x";
        // Lyrics and subtitles share the kind 4, so the format decides: "lrc" goes with the music,
        // "vtt" with the videos.
        QTest::newRow("lyrics") << 4 << "lrc" << QString() << "music/T  x";
        QTest::newRow("subtitle") << 4 << "vtt" << QString() << "video/T  x";
        QTest::newRow("image") << 8 << "jpg" << QString() << "image/T  x";
        QTest::newRow("playlist") << 2 << "mp4" << head("playlist", "My: list") << "playlist/My  list/T  x";
        QTest::newRow("account") << 2 << "mp4" << head("tiktok_account_liked", "a") << "account/a/T  x";
        QTest::newRow("hashtag") << 2 << "mp4" << head("tiktok_tag", "h") << "hashtag/h/T  x";
        QTest::newRow("channel") << 2 << "mp4" << head("channel", "c") << "channel/c/T  x";
        // A title of two dots would climb out of the playlist folder, so the name "file" takes its
        // place. A blank title, in the next row, gives no folder of its own.
        QTest::newRow("list title climbing") << 2 << "mp4" << head("playlist", "..") << "playlist/file/T  x";
        QTest::newRow("empty list title") << 2 << "mp4" << head("playlist", " ") << "playlist/T  x";
    }
    void relativePathFollowsKindAndList()
    {
        QFETCH(int, mediaLocation);
        QFETCH(QString, format);
        QFETCH(QString, head);
        QFETCH(QString, path);
        LibraryItem item;
        item.mediaLocation = mediaLocation;
        item.format = format;
        item.playlistHead = head;
        // The slash would open a folder, so it becomes a space, which together with the one
        // already there gives the two spaces in "T  x". The path is returned without an extension.
        item.title = QStringLiteral("T/ x");
        QCOMPARE(libraryRelativePath(item), path.replace(QStringLiteral("T: x"), QStringLiteral("T  x")));
    }

    void finishedFilesAreFiledWithoutOverwriting()
    {
        QSignalSpy archived(m_queue, &DataManage::sArchivesLibraryItem);
        const LibraryItemPtr first = downloaded(QStringLiteral("Same"), 18, 341);
        const LibraryItemPtr second = downloaded(QStringLiteral("Same"), 18, 342);
        // Six bytes in place of the default five, so size and content can show that the second
        // file kept its own data and did not replace the first.
        writeFile(second->filePath, "second");
        // 3725 seconds are 1 hour, 2 minutes and 5 seconds, shown on the record as 01:02:05.
        m_fake->setResults("getMediaDuration", {3725});
        emit Spindrel::instance()->sDownloadDone(341, 0);
        // The signal for part 0 must not begin the filing, as the rest of the task could still be
        // writing to the file.
        QCOMPARE(m_queue->filingCount(), 0);
        emit Spindrel::instance()->sDownloadDone(341, -1);
        // Waits until no filing is left, so it covers the one for 341 as well. The record whose
        // download ended first gets the plain name, the second gets "(1)".
        finish(342);
        m_fake->setResults("getMediaDuration", {});
        QCOMPARE(archived.size(), 2);
        QCOMPARE(first->filePath, m_folder + QStringLiteral("video/Same.mp4"));
        QCOMPARE(second->filePath, m_folder + QStringLiteral("video/Same(1).mp4"));
        QCOMPARE(second->relativePath, QStringLiteral("video/Same(1).mp4"));
        QCOMPARE(second->duration, QStringLiteral("01:02:05"));
        // Filing drops the 16 from 18. In this form the record belongs to the library and is no
        // longer found in the queue.
        QCOMPARE(second->mediaLocation, 2);
        QCOMPARE(second->downloadFlags, 0);
        QCOMPARE(second->filesize, qint64(6));
        QFile file(second->filePath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("second"));
        QVERIFY(!m_queue->findItemByFileId(second->fileId, true));
        const LibraryItemPtr row = Database::instance()->getLibraryItemByInsertTime(second->fileId);
        QCOMPARE(row->relativePath, QStringLiteral("video/Same(1).mp4"));
        QCOMPARE(row->mediaLocation, 2);
    }

    void onlyMp3MusicIsHandedToTheTagger_data()
    {
        QTest::addColumn<int>("mediaLocation");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("tagged");
        QTest::newRow("mp3 music") << 17 << "mp3" << true;
        QTest::newRow("m4a music") << 17 << "m4a" << false;
        QTest::newRow("video") << 18 << "mp4" << false;
    }

    void onlyMp3MusicIsHandedToTheTagger()
    {
        QFETCH(int, mediaLocation);
        QFETCH(QString, format);
        QFETCH(bool, tagged);
        QMutex mutex;
        QStringList calls;
        // Runs on a filing thread, before the file is moved into the save folder.
        m_queue->setMusicTagger([&](const QString& audio, const QString& cover, const QString& title,
                                    const QString& artist, const QString& album, const QString& track) {
            QMutexLocker locker(&mutex);
            // Only the name of the folder that holds the audio is noted. Compared with the
            // downloading folder below, it shows that the tagger ran before the move.
            calls.append(QStringList{QFileInfo(audio).dir().dirName(), cover, title, artist, album, track}
                             .join(QLatin1Char('|')));
            return 0;
        });
        // Static, so each data row gets a new engine id (3711, 3712, 3713) though the slot is
        // entered anew for every row.
        static int downloadId = 3710;
        ++downloadId;
        const LibraryItemPtr item = downloaded(QStringLiteral("tagme"), mediaLocation, downloadId, format);
        item->meta = QStringLiteral("{\"title\":\"T\",\"artist\":\"A\",\"album\":\"B\",\"track\":\"3\"}");
        // Taken before finish(), because filing changes item->filePath to the place in the
        // library.
        const QString downloadingFolder = QFileInfo(item->filePath).dir().dirName();
        finish(downloadId);
        // The tagger refers to the local mutex and list, so it is removed before they go out of
        // scope and before any check can leave the slot.
        m_queue->setMusicTagger({});
        QVERIFY(QFileInfo::exists(item->filePath));
        QMutexLocker locker(&mutex);
        QCOMPARE(calls, tagged ? QStringList{downloadingFolder + QStringLiteral("||T|A|B|3")} : QStringList());
    }

    void unsafeTitlesAndFormatsStayInsideTheSaveFolder()
    {
        // The title tries to climb out of the folder and the format carries slashes of its own.
        // Both become part of a file name, so both have to be cleaned; a format that is no plain
        // extension gives way to "mp4" for a video.
        const LibraryItemPtr item = downloaded(QStringLiteral("../../../etc/passwd"), 18, 351,
                                               QStringLiteral("sh/../../x"));
        finish(351);
        QVERIFY2(item->filePath.startsWith(m_folder + QStringLiteral("video/")), qPrintable(item->filePath));
        QVERIFY(item->filePath.endsWith(QStringLiteral(".mp4")));
        QVERIFY(QFileInfo::exists(item->filePath));
        // A path may begin with the folder's name and still leave it through "..", so the prefix
        // check above is not enough on its own.
        QVERIFY(isInsideFolder(item->filePath, m_folder));
    }

    void aFailedMoveIsReportedNotFiled()
    {
        QSignalSpy archived(m_queue, &DataManage::sArchivesLibraryItem);
        const LibraryItemPtr item = downloaded(QStringLiteral("lost"), 18, 361);
        // With its source gone the move has to fail, though the engine reported the download as
        // complete.
        QFile::remove(item->filePath);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Download finish move file failed")));
        QSignalSpy updates(m_queue, &DataManage::sUpdateLibraryItem);
        finish(361);
        QCOMPARE(archived.size(), 0);
        QCOMPARE(updates.size(), 1);
        // Nothing is left under the name the file would have had.
        QVERIFY(!QFileInfo::exists(m_folder + QStringLiteral("video/lost.mp4")));
        QCOMPARE(item->downloadFlags, int(LibraryItem::FlagFailed));
        QCOMPARE(item->httpCode, 23);
        // Still 18, so the record stays an unfinished download in the queue and in the database,
        // where the user can see it and start it again. Had the kind been changed before the move,
        // the library would list a file that is not there.
        QCOMPARE(item->mediaLocation, 18);
        QCOMPARE(m_queue->findItemByFileId(item->fileId, true), item);
        QVERIFY(Database::instance()->getLibraryItemByInsertTime(item->fileId)->isDownloading());
        m_queue->cancelItem(item);
    }

    void aRecordRemovedWhileItIsFiledLeavesNothing()
    {
        QSignalSpy archived(m_queue, &DataManage::sArchivesLibraryItem);
        const LibraryItemPtr item = downloaded(QStringLiteral("dropped"), 18, 365);
        emit Spindrel::instance()->sDownloadDone(365, -1);
        // No event loop runs between the done signal and this call, so the queue cannot have taken
        // in the end of the filing. Whichever comes first on disk, the move or the removal,
        // neither the final name nor the downloading name may be left.
        m_queue->deleteLibraryItem(item);
        QTRY_COMPARE(m_queue->filingCount(), 0);
        QCOMPARE(archived.size(), 0);
        QVERIFY(!QFileInfo::exists(m_folder + QStringLiteral("video/dropped.mp4")));
        QVERIFY(!QFileInfo::exists(item->filePath));
    }

    void archivingSkipsRecordsThatAreNotDownloading()
    {
        QSignalSpy archived(m_queue, &DataManage::sArchivesLibraryItem);
        const LibraryItemPtr item = downloaded(QStringLiteral("n"), 2, 371);
        // The kind 2 lacks the 16, so the record counts as already filed: it is returned as found,
        // but nothing is moved or announced. An unknown id gives a null pointer.
        QCOMPARE(m_queue->ArchiveLibrary(item->fileId), item);
        QCOMPARE(m_queue->filingCount(), 0);
        QCOMPARE(archived.size(), 0);
        QCOMPARE(m_queue->ArchiveLibrary(987654), LibraryItemPtr());
        m_queue->cancelItem(item);
    }

    void removingDeletesOnlyOurOwnFiles()
    {
        QTemporaryDir outside;
        const QString foreign = outside.path() + QStringLiteral("/keep.mp4");
        writeFile(foreign);

        const LibraryItemPtr item = downloaded(QStringLiteral("gone"), 18, 381);
        // The separate audio of a video download has no record of its own; it is found by adding
        // ".mp3" to the record's path and has to go together with it.
        writeFile(item->filePath + QStringLiteral(".mp3"));
        QSignalSpy removed(m_queue, &DataManage::sRemoveLibraryItem);
        m_queue->deleteLibraryItem(item);
        QCOMPARE(removed.size(), 1);
        QVERIFY(!QFileInfo::exists(item->filePath));
        QVERIFY(!QFileInfo::exists(item->filePath + QStringLiteral(".mp3")));
        QCOMPARE(lastCall(QStringLiteral("cancelDownoad")), QStringLiteral("cancelDownoad(381)"));
        QVERIFY(!Database::instance()->getLibraryItemByInsertTime(item->fileId));
        QVERIFY(!m_queue->findItemByFileId(item->fileId, false));

        // A record whose path points elsewhere, or through a link, leaves the file alone.
        const LibraryItemPtr stray = insert(QStringLiteral("stray"), 2);
        stray->filePath = foreign;
        // The refusal is expected to be logged. The record itself can still be removed, only the
        // file outside the save folder is kept.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[Remove file\\] refused")));
        m_queue->deleteLibraryItem(stray);
        QVERIFY(QFileInfo::exists(foreign));

        QDir().mkpath(m_folder + QStringLiteral("video"));
        const QString link = m_folder + QStringLiteral("video/link.mp4");
        // The link lies inside the save folder, so its path passes a plain prefix check while its
        // target is elsewhere. Removing it has to delete the link itself and not follow it.
        QVERIFY(QFile::link(foreign, link));
        const LibraryItemPtr linked = insert(QStringLiteral("linked"), 2);
        linked->filePath = link;
        m_queue->deleteLibraryItem(linked);
        QVERIFY(!QFileInfo(link).isSymLink());
        QVERIFY(QFileInfo::exists(foreign));
    }

    void emptiedListFoldersGoButMediaFoldersStay()
    {
        const QString head = QStringLiteral("{\"playlistTitle\":\"Mix\",\"searchType\":\"channel\"}");
        const LibraryItemPtr inList = downloaded(QStringLiteral("c1"), 18, 391, QStringLiteral("mp4"), head);
        const LibraryItemPtr plain = downloaded(QStringLiteral("m1"), 17, 392, QStringLiteral("m4a"));
        finish(391);
        finish(392);
        QCOMPARE(inList->filePath, m_folder + QStringLiteral("channel/Mix/c1.mp4"));
        m_queue->deleteLibraryItem(inList);
        // Deleting the last file of a list takes the list's own folder along, here "Mix". The
        // fixed media folders, such as "music", are kept.
        QVERIFY(!QFileInfo::exists(m_folder + QStringLiteral("channel/Mix")));
        m_queue->deleteLibraryItem(plain);
        QVERIFY(QFileInfo(m_folder + QStringLiteral("music")).isDir());
    }

    void removingManyFinishedRowsAtOnce()
    {
        QVector<qint64> ids;
        QStringList paths;
        for (int i = 0; i < 3; ++i) {
            const LibraryItemPtr item = downloaded(QStringLiteral("many%1").arg(i), 18, 400 + i);
            finish(400 + i);
            ids.append(item->fileId);
            paths.append(item->filePath);
        }
        // Far more ids than one statement may bind.
        for (qint64 id = 1000000; id < 1040000; ++id)
            ids.append(id);
        QSignalSpy removed(m_queue, &DataManage::sRemoveLibraryItems);
        // Three real records and 40,000 further ids go into one call, and the views are told with
        // a single signal. Files and rows are removed on another thread, so the checks below have
        // to wait for it.
        m_queue->removeLibraryItems(ids);
        QCOMPARE(removed.size(), 1);
        QVERIFY(m_queue->waitForLibraryRemoval(20000));
        for (const QString& path : paths)
            QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!Database::instance()->getLibraryItemByInsertTime(ids.first()));
    }

    // The Downloading page's Delete All names every row it had; a download filed meanwhile is in
    // the library now and keeps its record and its file.
    void removingQueuedRowsLeavesFinishedOnes()
    {
        const LibraryItemPtr filed = downloaded(QStringLiteral("filed"), 18, 405);
        finish(405);
        const LibraryItemPtr queued = insert(QStringLiteral("queued"), 18);
        writeFile(queued->filePath);
        // This call is meant for queued records. Both ids are passed, but the filed one is no
        // longer queued and is passed over, although its id is valid.
        m_queue->removeItems({ filed->fileId, queued->fileId });
        QVERIFY(QFileInfo::exists(filed->filePath));
        const LibraryItemPtr stored = Database::instance()->getLibraryItemByInsertTime(filed->fileId);
        QVERIFY(stored);
        QCOMPARE(stored->filePath, filed->filePath);
        QVERIFY(!QFileInfo::exists(queued->filePath));
        QVERIFY(!Database::instance()->getLibraryItemByInsertTime(queued->fileId));
        // Cleans up through the library's own removal, since removeItems() has just shown that it
        // leaves filed records alone.
        m_queue->removeLibraryItems({ filed->fileId });
    }

    // The stored library is read on the library thread and handed out through this thread's event
    // loop. A record filed or removed after the read was taken, before it is handed out, was
    // announced to the views when it changed: the read leaves it out rather than bring back the
    // stored row it took (an unfinished download, a deleted record).
    void aChangeWhileTheLibraryIsReadIsNotUndoneByTheRead_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("downloadId");
        QTest::newRow("download filed") << "filed" << 431;
        QTest::newRow("record deleted") << "deleted" << 432;
        QTest::newRow("records deleted together") << "deleted together" << 433;
        QTest::newRow("queued record removed") << "removed from the queue" << 434;
    }
    void aChangeWhileTheLibraryIsReadIsNotUndoneByTheRead()
    {
        QFETCH(QString, change);
        QFETCH(int, downloadId);
        const LibraryItemPtr kept = insert(QStringLiteral("kept"), 18);
        const LibraryItemPtr item = change == QLatin1String("removed from the queue")
            ? insert(QStringLiteral("queued"), 18)
            : downloaded(QStringLiteral("changed"), 18, downloadId);
        // The two deletion cases need a record that is already in the library. The "filed" case
        // stays a running download here, so that its filing can end during the read.
        if (change == QLatin1String("deleted") || change == QLatin1String("deleted together"))
            finish(downloadId);
        QSignalSpy archived(m_queue, &DataManage::sArchivesLibraryItem);
        QSignalSpy loaded(m_queue, &DataManage::sAllLibraryData);
        // Neither the filing's end nor the read's answer is taken in while this thread sleeps.
        if (change == QLatin1String("filed")) {
            emit Spindrel::instance()->sDownloadDone(downloadId, -1);
            // Gives the filing thread time to finish its work. Its result then waits in this
            // thread's event queue, because a sleep does not run the event loop.
            QThread::msleep(300);
        }
        m_queue->loadAllLibrary();
        // Lets the library thread take its rows while they still show the old state. The change
        // made below comes after that, but before the answer is handed out.
        QThread::msleep(300);
        // Records deleted together are marked in the file by a thread of their own, held here until
        // a later read has taken its rows.
        const bool together = change == QLatin1String("deleted together");
        // removalHeld tells the test that the removal thread has reached the hook; removalGoes
        // keeps that thread there until the test lets it continue.
        QSemaphore removalHeld;
        QSemaphore removalGoes;
        if (together)
            m_queue->setLibraryRemovalHook([&] {
                removalHeld.release();
                removalGoes.acquire();
            });
        // A failing check returns from the slot at once and would leave the removal thread blocked
        // for good. The guard is declared after the semaphores, so it runs before they are
        // destroyed. The large count lets through every later pass of the hook that may still be
        // waiting.
        const auto letRemovalGo = qScopeGuard([&] {
            m_queue->setLibraryRemovalHook({});
            removalGoes.release(1000);
        });
        if (change == QLatin1String("deleted"))
            m_queue->removeItemByFileId(item->fileId);
        else if (together)
            m_queue->removeLibraryItems({item->fileId});
        else if (change == QLatin1String("removed from the queue"))
            m_queue->removeItems({item->fileId});
        // Runs the event loop at last. In the "filed" case the filing's result was queued before
        // the read's answer, so it is taken in first and the read can already leave the record
        // out.
        QVERIFY(loaded.wait(20000));
        if (change == QLatin1String("filed")) {
            QCOMPARE(archived.size(), 1);
            QCOMPARE(item->downloadFlags, 0);
        }
        QList<qint64> read;
        for (const LibraryItemPtr& row : loaded.first().first().value<QVector<LibraryItemPtr>>())
            read.append(row->fileId);
        // A record nobody touched has to be in the answer, otherwise an empty read would pass the
        // next check.
        QVERIFY(read.contains(kept->fileId));
        QVERIFY(!read.contains(item->fileId));

        // A later read has nothing left over of this one's changes. One that took its rows before
        // the records deleted together were marked hands them out after they have all gone.
        QSemaphore rowsTaken;
        QSemaphore handOut;
        if (together)
            m_queue->setLibraryLoadHook([&] {
                rowsTaken.release();
                handOut.acquire();
            });
        m_queue->loadAllLibrary();
        if (together) {
            // The order is the point here. The removal is known to be held and the read to have
            // its rows; then the removal runs to its end, and only then are the old rows handed
            // out. The results are kept in variables and checked after both threads are free,
            // because an early return would leave the reader waiting.
            const bool held = removalHeld.tryAcquire(1, 20000);
            const bool taken = rowsTaken.tryAcquire(1, 20000);
            m_queue->setLibraryRemovalHook({});
            removalGoes.release(1000);
            const bool removed = m_queue->waitForLibraryRemoval(20000);
            handOut.release();
            QVERIFY(held);
            QVERIFY(taken);
            QVERIFY(removed);
        }
        const bool answered = loaded.wait(20000);
        if (together)
            m_queue->setLibraryLoadHook({});
        QVERIFY(answered);
        const QVector<LibraryItemPtr> again = loaded.last().first().value<QVector<LibraryItemPtr>>();
        const bool stored = change == QLatin1String("filed");
        // Counted and not merely searched for, so a record that came back twice would fail too.
        // Only the filed one is expected, once; the removed ones must stay away.
        QCOMPARE(std::count_if(again.cbegin(), again.cend(),
                     [&item](const LibraryItemPtr& row) { return row->fileId == item->fileId; }),
            stored ? 1 : 0);
        m_queue->removeItems({kept->fileId});
    }

    // A step of a removal removes its records' files, then marks the records deleted; while
    // another program's lock refuses that, the step is tried again. A new download may have taken
    // a freed name meanwhile: the try again leaves it alone.
    void aRemovalStepTriedAgainLeavesAFreedNameAlone()
    {
        QTemporaryDir drive;
        const QString there = drive.path() + QStringLiteral("/");
        const QString path = there + QStringLiteral("video/again.mp4");
        const qint64 fileId = storedRecord(there, QStringLiteral("video/again.mp4"), 2);
        writeFile(path);
        // As an earlier run stopped it: being removed, with its file still there.
        Database* db = Database::instance();
        // Sets up what resume() looks for: a row in the removing state, and below it the config
        // entry saying that a removal was under way.
        QVERIFY(db->exec(QStringLiteral("UPDATE library SET state = ? WHERE insert_time = ?"),
            { Database::kRemovingState, fileId }));
        db->setConfig(QStringLiteral("library/removal_under_way"), QStringLiteral("1"));
        // Nothing may still be waiting to be written when the lock is taken, or the prepared state
        // would not be in the file and resume() would find nothing to do.
        QCOMPARE(db->heldStatementCount() + db->heldConfigCount(), 0);

        LibraryLock holder;
        // Holds the database file as another program would. The removal can still delete the media
        // file, but it cannot mark the record as deleted.
        QVERIFY(holder.take(db->filePath()));
        {
            QMutexLocker locker(&g_loggedMutex);
            g_logged.clear();
        }
        const QtMessageHandler before = qInstallMessageHandler(keepLogged);
        const auto restoreHandler = qScopeGuard([before] { qInstallMessageHandler(before); });
        // A removal object of its own, apart from the queue's. It asks the callback for the save
        // folders, and here that is just the temporary one.
        LibraryRemoval removal([there] { return QStringList { there }; });
        removal.resume();
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(path), 20000);
        // Written once the old file is seen to be gone, while the record is still not marked: the
        // name is free and a new download takes it.
        writeFile(path, "a new download");
        // Waits for proof that the marking was refused before the lock is let go. Without it the
        // step might succeed the first time, and the second try would not be tested.
        QTRY_VERIFY_WITH_TIMEOUT(
            wasLogged(QStringLiteral("a step of the library's removal was refused")), 20000);
        holder.release();
        QVERIFY(removal.waitUntilIdle(20000));
        QVERIFY(!db->getLibraryItemByInsertTime(fileId));
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The second try marks the record, which is gone by now, but must not delete by path
        // again, or it would take the new file.
        QCOMPARE(kept.readAll(), QByteArray("a new download"));
    }

    void deadFilesGoExceptImages()
    {
        const LibraryItemPtr music = downloaded(QStringLiteral("dm"), 17, 411, QStringLiteral("mp3"));
        // 24 is 16 + 8, an image still being downloaded; filing leaves 8. Both files are deleted
        // below, yet only the music record may be dropped.
        const LibraryItemPtr image = downloaded(QStringLiteral("di"), 24, 412, QStringLiteral("jpg"));
        finish(411);
        finish(412);
        QFile::remove(music->filePath);
        QFile::remove(image->filePath);
        m_queue->removeDeadFiles({music, image});
        QVERIFY(!Database::instance()->getLibraryItemByInsertTime(music->fileId));
        QVERIFY(Database::instance()->getLibraryItemByInsertTime(image->fileId));
    }

    // At start-up the queue is handed the whole library; only a file gone from a save folder
    // that is there takes its record along. Beside each case a record whose file is there.
    void startUpRemovesOnlyRecordsWhoseFolderIsThere_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("mediaLocation");
        QTest::addColumn<bool>("removed");
        QTest::newRow("file present") << "present" << 2 << false;
        QTest::newRow("file missing in present folder") << "missing" << 2 << true;
        QTest::newRow("music missing in present folder") << "missing" << 1 << true;
        QTest::newRow("folder absent (unplugged)") << "absent" << 2 << false;
        // A folder that exists but is empty looks like a mount point without its drive. Its
        // missing files prove nothing, so the records stay.
        QTest::newRow("mount point left empty") << "empty" << 1 << false;
        QTest::newRow("image missing") << "missing" << 8 << false;
        QTest::newRow("unfinished download") << "missing" << 18 << false;
    }
    void startUpRemovesOnlyRecordsWhoseFolderIsThere()
    {
        QFETCH(QString, place);
        QFETCH(int, mediaLocation);
        QFETCH(bool, removed);
        QTemporaryDir drive;
        const QString there = drive.path() + QStringLiteral("/");
        // Writes the row and builds an object to match it, because the callback is handed records
        // while the result is read back from the database.
        auto record = [](const QString& location, const QString& relative, int kind) {
            LibraryItemPtr item(new LibraryItem);
            item->mediaLocation = kind;
            item->relativePath = relative;
            item->filePath = location + relative;
            item->locationId = StoragePath::instance()->addLocation(location);
            item->fileId = Database::instance()->libraryInsertQueued(QString(), QString(), 720, 0, 0,
                QStringLiteral("t"), 5, QStringLiteral("mp4"), QString(), kind, item->locationId, relative, QString(),
                QString(), QStringLiteral("https://v.example/dead"), 0, FILE_STATE_NEW, QString());
            return item;
        };
        const LibraryItemPtr kept = record(there, QStringLiteral("video/kept.mp4"), 2);
        // This file does two jobs: its record must survive, and it keeps the save folder from
        // being empty. Without it the "missing" rows would look like an unplugged drive.
        writeFile(kept->filePath);
        QString location = there;
        if (place == QLatin1String("absent")) {
            location = there + QStringLiteral("not-mounted/");
        } else if (place == QLatin1String("empty")) {
            location = there + QStringLiteral("mnt/");
            QVERIFY(QDir().mkpath(location));
        }
        const LibraryItemPtr item = record(
            location, (mediaLocation & 1) ? QStringLiteral("music/a.mp3") : QStringLiteral("video/a.mp4"), mediaLocation);
        if (place == QLatin1String("present"))
            writeFile(item->filePath);
        m_queue->onLibraryData_GetDownloadedCallback({kept, item});
        QCOMPARE(!Database::instance()->getLibraryItemByInsertTime(item->fileId), removed);
        QVERIFY(Database::instance()->getLibraryItemByInsertTime(kept->fileId));
        QVERIFY(QFileInfo::exists(kept->filePath));
    }

    // The same rule when the queue loads the library at start: the files are looked at where the
    // library is read, the views are given only the records whose files are there, and the dead
    // records go afterwards.
    void startUpLoadRemovesOnlyRecordsWhoseFolderIsThere_data()
    {
        // Uses the same cases, so the two ways into the clean-up are held to one rule; a row added
        // there is tested here as well.
        startUpRemovesOnlyRecordsWhoseFolderIsThere_data();
    }
    void startUpLoadRemovesOnlyRecordsWhoseFolderIsThere()
    {
        QFETCH(QString, place);
        QFETCH(int, mediaLocation);
        QFETCH(bool, removed);
        QTemporaryDir drive;
        const QString there = drive.path() + QStringLiteral("/");
        // Rows only, with no objects made by the test: the queue has to read them and look for the
        // files itself.
        const qint64 kept = storedRecord(there, QStringLiteral("video/kept.mp4"), 2);
        writeFile(there + QStringLiteral("video/kept.mp4"));
        QString location = there;
        if (place == QLatin1String("absent")) {
            location = there + QStringLiteral("not-mounted/");
        } else if (place == QLatin1String("empty")) {
            location = there + QStringLiteral("mnt/");
            QVERIFY(QDir().mkpath(location));
        }
        const QString relative
            = (mediaLocation & 1) ? QStringLiteral("music/a.mp3") : QStringLiteral("video/a.mp4");
        const qint64 item = storedRecord(location, relative, mediaLocation);
        if (place == QLatin1String("present"))
            writeFile(location + relative);
        QSignalSpy loaded(m_queue, &DataManage::sAllLibraryData);
        QSignalSpy removals(m_queue, &DataManage::sRemoveLibraryItems);
        m_queue->loadAllLibrary();
        QVERIFY(loaded.wait(20000));
        const auto ids = [](const QVector<LibraryItemPtr>& records) {
            QSet<qint64> out;
            for (const LibraryItemPtr& record : records)
                out.insert(record->fileId);
            return out;
        };
        // The signal has two lists: first all records read, then those whose file was found. A
        // record in an absent folder is in the first only, and that alone does not mean it will be
        // removed.
        const QSet<qint64> read = ids(loaded.first().at(0).value<QVector<LibraryItemPtr>>());
        const QSet<qint64> present = ids(loaded.first().at(1).value<QVector<LibraryItemPtr>>());
        QVERIFY(read.contains(item));
        QVERIFY(present.contains(kept));
        QCOMPARE(present.contains(item), place == QLatin1String("present"));
        // The dead records are removed after the signal, in steps; the database is looked at only
        // when none is left to handle.
        QTRY_COMPARE(m_queue->deadRecordsLeft(), 0);
        QCOMPARE(!Database::instance()->getLibraryItemByInsertTime(item), removed);
        QVERIFY(Database::instance()->getLibraryItemByInsertTime(kept));
        QVERIFY(QFileInfo::exists(there + QStringLiteral("video/kept.mp4")));
        // The removals may be spread over several signals, so all of them are searched. A record
        // that was kept must not be named in any.
        bool announced = false;
        for (const QList<QVariant>& signal : qAsConst(removals))
            announced = announced || signal.first().value<QVector<qint64>>().contains(item);
        QCOMPARE(announced, removed);
        // The finished registry holds what was not removed, the records of absent folders
        // included, but no unfinished download.
        QCOMPARE(m_queue->queryLibraryBatch(true).contains(item),
            !removed && !(mediaLocation & LibraryItem::Downloading));
        m_queue->removeLibraryItems({ kept, item });
    }

    // The records the load hands to the views are the finished registry's own, not copies: a change
    // made through one is seen through the other. Unfinished downloads are not in it.
    void theLoadedLibraryIsTheFinishedRegistry()
    {
        QTemporaryDir drive;
        const QString there = drive.path() + QStringLiteral("/");
        const qint64 song = storedRecord(there, QStringLiteral("music/s.mp3"), 1);
        writeFile(there + QStringLiteral("music/s.mp3"));
        const qint64 unplugged
            = storedRecord(there + QStringLiteral("gone/"), QStringLiteral("video/u.mp4"), 2);
        // 18 marks an unfinished download: the read returns it, the registry of finished records
        // leaves it out.
        const qint64 queued
            = storedRecord(there, QStringLiteral("{00000000-0000-0000-0000-000000000001}.mp4"), 18);
        QSignalSpy loaded(m_queue, &DataManage::sAllLibraryData);
        m_queue->loadAllLibrary();
        QVERIFY(loaded.wait(20000));
        const QMap<qint64, LibraryItemPtr> registry = m_queue->queryLibraryBatch(true);
        QMap<qint64, LibraryItemPtr> read;
        for (const LibraryItemPtr& record : loaded.first().at(0).value<QVector<LibraryItemPtr>>())
            read.insert(record->fileId, record);
        for (const qint64 fileId : { song, unplugged }) {
            QVERIFY(read.value(fileId));
            // Compares the pointers and not the contents, since an equal copy would miss changes
            // made later through the other one.
            QCOMPARE(registry.value(fileId).data(), read.value(fileId).data());
        }
        QVERIFY(read.contains(queued));
        QVERIFY(!registry.contains(queued));
        for (const LibraryItemPtr& record : loaded.first().at(1).value<QVector<LibraryItemPtr>>()) {
            if (!record->isDownloading())
                QCOMPARE(registry.value(record->fileId).data(), record.data());
        }
        m_queue->removeLibraryItems({ song, unplugged, queued });
    }

    void theFinishedRegistryAnswersSkipDownloaded()
    {
        const LibraryItemPtr item = downloaded(QStringLiteral("reg"), 18, 421);
        // The source is a batch key. The registry is asked with the page address alone, which is
        // the part before the first quotation mark.
        item->sourceUrl = QStringLiteral("https://v.example/r\"quality*720p\"type*video\"subtitleLan*none\"param*");
        finish(421);
        m_queue->addFinishedItem(item);
        // What is compared is the media class, not the format: "mov" matches the "mp4" that was
        // downloaded, "mp3" does not. The address is compared with regard to case, so the capital
        // V further down does not match.
        QVERIFY(m_queue->isDownloaded(QStringLiteral("https://v.example/r"), QStringLiteral("mov")));
        QVERIFY(!m_queue->isDownloaded(QStringLiteral("https://v.example/r"), QStringLiteral("mp3")));
        QVERIFY(!m_queue->isDownloaded(QStringLiteral("https://V.example/r"), QStringLiteral("mp4")));
        QCOMPARE(DataManage::mediaClassOf(QStringLiteral("webm")), DataManage::mediaClassOf(QStringLiteral("flac")));
        m_queue->removeFinishedItem(item);
        QVERIFY(!m_queue->isDownloaded(QStringLiteral("https://v.example/r"), QStringLiteral("mp4")));
        // Rebuilt from the database, finished rows only.
        QVERIFY(m_queue->queryLibraryBatch(false).contains(item->fileId));
    }

    void sideFilesGetTheFirstFreeName()
    {
        const QString folder = m_folder + QStringLiteral("image/");
        writeFile(folder + QStringLiteral("a.jpg"));
        writeFile(folder + QStringLiteral("a(1).jpg"));
        // "a.jpg" and "a(1).jpg" are taken, so the search goes on to "a(2).jpg".
        m_queue->downloadToUniqueName(folder, QStringLiteral("a"), QStringLiteral("jpg"), QStringLiteral("https://i/a"));
        QCOMPARE(lastCall(QStringLiteral("downloadFile")),
                 QStringLiteral("downloadFile(https://i/a|%1a(2).jpg|0|0|0|)").arg(folder));
        m_queue->downloadToUniqueName(folder, QStringLiteral("../b"), QStringLiteral("exe"), QStringLiteral("https://i/b"));
        // The slash in the name becomes a space, leaving ".. b" as a harmless file name, and the
        // extension "exe" is replaced by "jpg". The three zeros are those of a plain file.
        QCOMPARE(lastCall(QStringLiteral("downloadFile")),
                 QStringLiteral("downloadFile(https://i/b|%1.. b.jpg|0|0|0|)").arg(folder));
    }

    void theLargeDownloadTipShowsOnceADay()
    {
        Config* config = Config::instance();
        QSignalSpy tip(m_queue, &DataManage::sShowLargeDownloadTip);
        // Exactly a day ago is not yet past a day; the clock must not tick between setting the time
        // and the check, so a check that straddles a tick is made again.
        qint64 now = 0;
        for (;;) {
            now = QDateTime::currentSecsSinceEpoch();
            config->setLargeDownloadTipTime(now - 86400);
            m_queue->showLargeDownloadTip();
            // The second is read again after the check: if it is still the same, exactly 86400
            // seconds lay between the stored time and the check. Otherwise the signals are dropped
            // and the round is repeated.
            if (QDateTime::currentSecsSinceEpoch() == now)
                break;
            tip.clear();
        }
        QCOMPARE(tip.size(), 0);
        // Two seconds further back the day has surely passed, and a tick of the clock in between
        // only adds to it, so no loop is needed here.
        config->setLargeDownloadTipTime(now - 86402);
        m_queue->showLargeDownloadTip();
        QCOMPARE(tip.size(), 1);
        // Showing the tip stores the current time, which is what keeps it away for the next day.
        QVERIFY(config->getLargeDownloadTipTime() >= now);
    }

    void theQueuePassing300OffersTheTip()
    {
        // With the last time at 0 the daily limit cannot hold the tip back, so only the size of
        // the queue decides.
        Config::instance()->setLargeDownloadTipTime(0);
        QSignalSpy tip(m_queue, &DataManage::sShowLargeDownloadTip);
        QVector<LibraryItemPtr> items;
        // Fills up from whatever earlier slots left in the queue. Reaching 300 gives no tip; the
        // next record, the 301st, does.
        while (m_queue->queuedCount() < 300)
            items.append(insert(QStringLiteral("q"), 18));
        QCOMPARE(tip.size(), 0);
        items.append(insert(QStringLiteral("q"), 18));
        QCOMPARE(tip.size(), 1);
        QVector<qint64> ids;
        for (const LibraryItemPtr& item : items)
            ids.append(item->fileId);
        // Brings the queue back under the limit, so that records added by a later slot do not
        // start beyond it.
        m_queue->removeItems(ids);
        QVERIFY(m_queue->queuedCount() < 300);
    }

    void onlyWebSourceLinksReachTheBrowser()
    {
        QSignalSpy viewed(m_queue, &DataManage::sViewSourceLink);
        // A local file, a script, the program's own page scheme and an empty text must all be
        // dropped without a signal, because a source link comes from stored data and is handed on
        // to be opened.
        for (const QString& refused : { QStringLiteral("file:///etc/passwd"), QStringLiteral("javascript:alert(1)"),
                 QStringLiteral("CefView://settings"), QString() })
            m_queue->viewSourceLink(refused);
        QCOMPARE(viewed.size(), 0);
        m_queue->viewSourceLink(QStringLiteral("https://video.example/watch?v=1"));
        QCOMPARE(viewed.size(), 1);
        QCOMPARE(viewed.first().first().toString(), QStringLiteral("https://video.example/watch?v=1"));
    }
};

HARLUNE_TEST_GUILESS_MAIN(TestDataManage)
#include "tst_datamanage.moc"
