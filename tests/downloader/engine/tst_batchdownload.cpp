// Lists of links queued in bulk and JSON download items, over the fake engine: the rows the batch
// worker inserts, the requests it sends and their pace, pausing, holding and stopping it, and how
// one JSON item starts or completes a download; usage reports go to a loopback server.

#include "common/core/JsonText.h"
#include "downloader/engine/DataManage.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Database.h"
#include "downloader/storage/StoragePath.h"
#include "tests/downloader/engine/LoopbackBackend.h"
#include "tests/fakes/FakeEngine.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/fakes/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The title is built with a colon on purpose: a row's title must come out without it, so "Title:
// music" is expected later as "Title  music", with two spaces.
QJsonObject batchItem(const QString& url, const QString& type, const QString& quality)
{
    return QJsonObject{{QStringLiteral("checkedUrl"), url}, {QStringLiteral("checkedType"), type},
                       {QStringLiteral("checkedQuality"), quality},
                       {QStringLiteral("checkedTitle"), QStringLiteral("Title: %1").arg(type)},
                       {QStringLiteral("duration"), QStringLiteral("03:00")}};
}

// The list sits under "url", the same key runBatch reads to tell whether a usage report is due.
QJsonObject batchOf(const QJsonArray& items)
{
    return QJsonObject{{QStringLiteral("url"), items}};
}

} // namespace

// The private slots run in the order they are declared and share one queue, one database, one fake
// engine and one server. Only the call log and the request log are emptied between cases, so rows
// stay behind. That is why the cases use different link addresses and look at signals or at their
// own rows, not at totals in the library.
class TestBatchDownload : public QObject
{
    Q_OBJECT

private:
    // Made in initTestCase and deleted in cleanupTestCase, after the queue.
    FakeEngine* m_fake = nullptr;
    // The DataManage singleton; this class deletes it at the end.
    DataManage* m_queue = nullptr;
    FakeHttpServer m_server;
    QTemporaryDir m_saveDir;
    // The save folder with its trailing slash. Expected paths are put together by plain appending,
    // so the slash must stay.
    QString m_folder;

    // Runs one batch to its end, its usage report included when it has items.
    void runBatch(const QJsonObject& batch)
    {
        // Taken before the batch starts, so that the last check waits for one report more than
        // there was, whatever the log already holds.
        const int reports = reportsTo("/batchDownloadRecord").size();
        m_queue->batchDownload(batch, false);
        // The queue must first say it is idle, then the worker itself must have ended, and then
        // the events waiting for this thread are handled. Callers can look at their spies and the
        // call log right after this returns.
        QTRY_VERIFY(!m_queue->isBatchRunning());
        QVERIFY(m_queue->waitForBatchWorker(5000));
        QCoreApplication::processEvents();
        // An empty batch sends no report, so waiting for one would only run into the timeout.
        if (!batch.value(QStringLiteral("url")).toArray().isEmpty())
            QTRY_COMPARE(reportsTo("/batchDownloadRecord").size(), reports + 1);
    }

    // The name is matched as text against the fake engine's call log and must stay spelled exactly
    // like this. An entry reads name(argument|argument|), with a bar after each argument.
    QStringList requests() const { return m_fake->callsOf(QStringLiteral("requestFromRemoteWwebServer")); }

    QList<FakeHttpServer::Request> reportsTo(const QByteArray& path) const
    {
        // Returns copies of the requests in the order the server holds them. The path must match
        // exactly, so "/downloadRecord" does not pick up "/batchDownloadRecord".
        QList<FakeHttpServer::Request> found;
        for (const FakeHttpServer::Request& request : m_server.requests()) {
            if (request.path == path)
                found.append(request);
        }
        return found;
    }

private slots:
    // The order matters: the server listens and has its routes before the backend is pointed at
    // it, and the engine path, the fake engine and the save folder are all set before
    // DataManage::instance() is first asked for here.
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        m_server.route("POST", "/downloadRecord", {});
        m_server.route("POST", "/batchDownloadRecord", {});
        QVERIFY(useLoopbackBackend(m_server, m_saveDir.path(),
                                   {{QStringLiteral("downloadRecord"), QStringLiteral("/downloadRecord")}}));

        QVERIFY(Spindrel::setEnginePath(FakeEngine::libraryPath()));
        m_fake = new FakeEngine;
        Database::instance()->flushInsertQueue();
        m_folder = m_saveDir.path() + QStringLiteral("/save/");
        StoragePath::instance()->setLocation(m_folder);
        m_queue = DataManage::instance();
        // Pace and order hold are set once for the whole run; no case changes them.
        m_queue->setBatchPace(1);
        // The fake engine answers no parse: rows of earlier cases would wait for ever, and hold
        // back each reply these cases give for the order of the list.
        m_queue->setOrderHold(0);
    }

    void cleanupTestCase()
    {
        // The queue goes first, so that the fake engine is still there while the queue is being
        // destroyed.
        delete m_queue;
        delete m_fake;
    }

    // Qt Test calls this before each case and before each data row, so counts in the logs start
    // from zero. A report that arrives late would be counted in the next case, which is why cases
    // that cause one wait for it before they end.
    void init()
    {
        m_fake->clearCalls();
        m_server.clearRequests();
    }

    // Follows three items through a whole batch: the rows announced by signal, the request text
    // made from each row, and the single report at the end. The list holds one item of each type
    // because media kind, format and quality all depend on it.
    void aBatchInsertsEveryRowThenRequestsEachInOrder()
    {
        QJsonObject music = batchItem(QStringLiteral("https://v.example/m"), QStringLiteral("music"),
                                      QStringLiteral("320k"));
        music.insert(QStringLiteral("audioTrackLanguage"), QStringLiteral("English"));
        music.insert(QStringLiteral("subtitleLanguage"), QStringLiteral("de"));
        // The extra spaces must be trimmed and collapsed to "Road trip". The search type is needed
        // as well, because a playlist head is made only for list searches.
        music.insert(QStringLiteral("playlistTitle"), QStringLiteral("  Road   trip "));
        music.insert(QStringLiteral("searchType"), QStringLiteral("playlist"));
        QJsonObject video = batchItem(QStringLiteral("https://v.example/v"), QStringLiteral("video"),
                                      QStringLiteral("medium"));
        // "Original Audio" means no chosen track: the request for this row ends with the file id,
        // with no "#audiotrack:" part as the music row has.
        video.insert(QStringLiteral("audioTrackLanguage"), QStringLiteral("Original Audio"));
        const QJsonObject image = batchItem(QStringLiteral("https://v.example/i"), QStringLiteral("image"),
                                            QStringLiteral("x"));
        QSignalSpy inserted(m_queue, &DataManage::sInsertLibraryItem);
        QSignalSpy counted(m_queue, &DataManage::sBatchNewItemCount);
        runBatch(batchOf({music, video, image}));

        // One signal for the whole batch, carrying the number of its new items, not one signal per
        // item.
        QCOMPARE(counted.size(), 1);
        QCOMPARE(counted.first().first().toInt(), 3);
        QCOMPARE(inserted.size(), 3);
        QVector<LibraryItemPtr> rows;
        for (const QList<QVariant>& args : inserted)
            rows.append(args.first().value<LibraryItemPtr>());
        // The options are appended to the link as "name*value" parts set apart by quotes. The item
        // has no "param", so that last part stays empty but is still written.
        QCOMPARE(rows[0]->sourceUrl,
                 QStringLiteral("https://v.example/m\"quality*320k\"type*music\"subtitleLan*de\"param*"));
        QCOMPARE(rows[0]->quality, 320);
        // The media kind follows the type: 17 for music, 18 for video and 24 for an image.
        QCOMPARE(rows[0]->mediaLocation, 17);
        QCOMPARE(rows[0]->format, QStringLiteral("mp3"));
        // Unlike the playlist title, a row title keeps its double space.
        QCOMPARE(rows[0]->title, QStringLiteral("Title  music"));
        QVERIFY(!rows[0]->getCountsInDownloading());
        QCOMPARE(jsonObjectFromString(rows[0]->playlistHead).value(QStringLiteral("playlistTitle")).toString(),
                 QStringLiteral("Road trip"));
        QCOMPARE(rows[1]->quality, 720);
        QCOMPARE(rows[1]->mediaLocation, 18);
        // The video named no subtitle language, and "none" is written instead of leaving the part
        // out.
        QVERIFY(rows[1]->sourceUrl.contains(QStringLiteral("\"subtitleLan*none\"")));
        // An image has no quality number, so the text "x" gives 0 here; the report below still
        // carries the text itself.
        QCOMPARE(rows[2]->quality, 0);
        QCOMPARE(rows[2]->mediaLocation, 24);
        QCOMPARE(rows[2]->format, QStringLiteral("jpg"));

        // Each request is one argument: source address, file id and, if chosen, the audio track.
        // The two values are passed to a single arg() call, which fills both places in one pass,
        // so a percent sign inside the address cannot be taken for a place marker.
        QCOMPARE(requests(),
                 QStringList({QStringLiteral("requestFromRemoteWwebServer(%1%2#audiotrack:English|)")
                                  .arg(rows[0]->sourceUrl, QString::number(rows[0]->fileId)),
                              QStringLiteral("requestFromRemoteWwebServer(%1%2|)")
                                  .arg(rows[1]->sourceUrl, QString::number(rows[1]->fileId)),
                              QStringLiteral("requestFromRemoteWwebServer(%1%2|)")
                                  .arg(rows[2]->sourceUrl, QString::number(rows[2]->fileId))}));
        for (const LibraryItemPtr& row : rows) {
            QCOMPARE(row->downloadFlags, 0x1008);
            // The callback id must lead back to the very row the signal carried, since a later
            // answer is matched to its row that way.
            QVERIFY(m_queue->findItemByCallbackId(row->callbackId) == row);
        }

        // The three items share one report, with one record each in list order.
        QTRY_COMPARE(reportsTo("/batchDownloadRecord").size(), 1);
        const QJsonArray records = QJsonDocument::fromJson(reportsTo("/batchDownloadRecord").first().body)
                                       .object()
                                       .value(QStringLiteral("records"))
                                       .toArray();
        QStringList qualities;
        for (const QJsonValue& record : records)
            qualities.append(record.toObject().value(QStringLiteral("quality")).toString());
        // A word is reported as what it was resolved to, so "medium" becomes "720p", while "320k"
        // and the image's "x" go out as they came.
        QCOMPARE(
            qualities, QStringList({ QStringLiteral("320k"), QStringLiteral("720p"), QStringLiteral("x") }));
        QCOMPARE(records.first().toObject().value(QStringLiteral("product")).toString(), QStringLiteral("harlune"));
    }

    // The number depends on type and text together. Digits are taken from texts such as "192k";
    // words have a meaning per type, in any letter case, so "High" is 320 and "LOW" is 128 for
    // music.
    void qualityTextsBecomeNumbers_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<int>("number");
        QTest::newRow("music k") << "music" << "192k" << 192;
        QTest::newRow("video p") << "video" << "1080p" << 1080;
        QTest::newRow("music word") << "music" << "High" << 320;
        QTest::newRow("music low") << "music" << "LOW" << 128;
        QTest::newRow("video medium") << "video" << "medium" << 720;
        // A word with no number of its own falls back to 1080 for video.
        QTest::newRow("video other word") << "video" << "best" << 1080;
        QTest::newRow("image") << "image" << "high" << 0;
        // The type decides first: for an image even a text with digits in it gives 0.
        QTest::newRow("image with an audio rate") << "image"
                                                  << "320k" << 0;
        QTest::newRow("unknown type") << "gif" << "high" << 0;
    }
    void qualityTextsBecomeNumbers()
    {
        QFETCH(QString, type);
        QFETCH(QString, quality);
        QFETCH(int, number);
        QSignalSpy inserted(m_queue, &DataManage::sInsertLibraryItem);
        runBatch(batchOf({batchItem(QStringLiteral("https://v.example/q"), type, quality)}));
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted.first().first().value<LibraryItemPtr>()->quality, number);
    }

    // Pausing belongs to the batch, not to its items: "allPause" with the text "yes" sits beside
    // the list. The rows are still inserted and announced, so that they can be shown and resumed,
    // but the engine is not asked for anything.
    void aPausedBatchAnnouncesRowsButRequestsNothing()
    {
        QJsonObject batch = batchOf({batchItem(QStringLiteral("https://v.example/p1"), QStringLiteral("video"),
                                               QStringLiteral("720p")),
                                     batchItem(QStringLiteral("https://v.example/p2"), QStringLiteral("video"),
                                               QStringLiteral("720p"))});
        batch.insert(QStringLiteral("allPause"), QStringLiteral("yes"));
        QSignalSpy inserted(m_queue, &DataManage::sInsertLibraryItem);
        runBatch(batch);
        QCOMPARE(inserted.size(), 2);
        QVERIFY(requests().isEmpty());
        // The whole flag value is compared, so a paused row must carry FlagPaused and no other
        // flag. The cast gives both sides the same type, which QCOMPARE needs.
        for (const QList<QVariant>& args : inserted)
            QCOMPARE(args.first().value<LibraryItemPtr>()->downloadFlags, int(LibraryItem::FlagPaused));
    }

    // The batch has no "url" key at all, which counts as an empty list. The count signal still
    // comes once, with 0, so a listener learns that the batch was handled.
    void anEmptyBatchCountsNothingAndReportsNothing()
    {
        QSignalSpy counted(m_queue, &DataManage::sBatchNewItemCount);
        runBatch(QJsonObject{});
        QCOMPARE(counted.size(), 1);
        QCOMPARE(counted.first().first().toInt(), 0);
        // That something does not arrive cannot be polled for, so a stray report is given a moment
        // to show up before the log is checked.
        QTest::qWait(100);
        QVERIFY(reportsTo("/batchDownloadRecord").isEmpty());
    }

    // Items that already carry a "downloadUrl" and the "isInstagram" mark skip the request step
    // and go straight to downloadFile. They do not count as new batch items, hence the 0, but the
    // batch still sends its usage report.
    void parsedItemsStartAtOnce()
    {
        // The image is given an audio rate as its quality to show that it is ignored: its download
        // call ends in 0|0|0.
        QJsonObject photo = batchItem(
            QStringLiteral("https://i.example/p"), QStringLiteral("image"), QStringLiteral("320k"));
        photo.insert(QStringLiteral("isInstagram"), true);
        photo.insert(QStringLiteral("downloadUrl"), QStringLiteral("https://cdn.example/p.jpg"));
        // The clip has no quality text, and 1080 is what its download call must then carry.
        QJsonObject clip = batchItem(QStringLiteral("https://i.example/c"), QStringLiteral("video"), QString());
        clip.insert(QStringLiteral("isInstagram"), true);
        clip.insert(QStringLiteral("downloadUrl"), QStringLiteral("https://cdn.example/c.mp4"));
        QSignalSpy counted(m_queue, &DataManage::sBatchNewItemCount);
        runBatch(batchOf({photo, clip}));
        QCOMPARE(counted.first().first().toInt(), 0);
        QTRY_COMPARE(reportsTo("/batchDownloadRecord").size(), 1);
        // Each is downloaded from the address it came with, once: no parse of the post besides.
        QCOMPARE(requests(), QStringList());
        const QStringList downloads = m_fake->callsOf(QStringLiteral("downloadFile"));
        // Only the start and the end of each call are compared; the save path between them is left
        // open.
        QCOMPARE(downloads.size(), 2);
        // The picture as the plain file it is (no media, no kind, no quality); the clip as video.
        QVERIFY2(downloads[0].startsWith(QStringLiteral("downloadFile(https://cdn.example/p.jpg|"))
                && downloads[0].endsWith(QStringLiteral(".jpg|0|0|0|)")),
            qPrintable(downloads[0]));
        QVERIFY2(downloads[1].startsWith(QStringLiteral("downloadFile(https://cdn.example/c.mp4|"))
                && downloads[1].endsWith(QStringLiteral(".mp4|1|2|1080|)")),
            qPrintable(downloads[1]));
    }

    // The hold stops the worker between inserting the rows and sending the first request, which
    // makes the moment of the stop the same on every run.
    void stoppingWhileDrainingDropsTheRestOfTheBatch()
    {
        QJsonArray items;
        for (int i = 0; i < 4; ++i)
            items.append(batchItem(QStringLiteral("https://v.example/s%1").arg(i), QStringLiteral("video"),
                                   QStringLiteral("720p")));
        QSignalSpy counted(m_queue, &DataManage::sBatchNewItemCount);
        // Must be set before the batch is queued, or the worker could send requests before the
        // test gets to stop it.
        m_queue->setBatchHold(true);
        m_queue->batchDownload(batchOf(items), false);
        // The worker has inserted every row and waits at the first of them.
        QTRY_COMPARE(counted.size(), 1);
        // Four items were queued and the worker has taken the first, so 4 - 1 = 3 are still
        // waiting.
        QTRY_COMPARE(m_queue->laterItemCount(), 3);
        // The stop is requested while the worker is still held. If the hold were lifted first, the
        // worker could send a request before it saw the stop, and the check for no requests would
        // fail now and then.
        m_queue->setStopRequested(true);
        m_queue->stopBatchWorker();
        m_queue->setBatchHold(false);
        m_queue->wakeWorker();
        QVERIFY(m_queue->waitForBatchWorker(5000));
        QVERIFY(!m_queue->isBatchRunning());
        QVERIFY(requests().isEmpty());
        // The rows were inserted before the stop, so the library itself is searched for leftovers
        // in state 1 or 3. A prefix is matched because the stored address has the options appended
        // to it; no other case uses links that begin with it.
        const QVector<LibraryItemPtr> live = Database::instance()->getLibraryItems(
            Database::librarySelectSql() + QStringLiteral(" WHERE lib.sourceUrl LIKE ? AND (lib.state = 1 OR lib.state = 3)"),
            {QStringLiteral("https://v.example/s%")});
        QVERIFY(live.isEmpty());
        QCOMPARE(m_queue->laterItemCount(), 0);
        // A stopped batch is still reported, once.
        QTRY_COMPARE(reportsTo("/batchDownloadRecord").size(), 1);
    }

    // Twenty batches of one item are queued back to back without waiting, so that some may arrive
    // just as the worker runs out of work. runBatch cannot be used, as it waits for the end each
    // time. A batch lost in that gap would leave one of the three counts below 20.
    void aBatchQueuedWhileTheWorkerEndsIsStillTaken()
    {
        QSignalSpy counted(m_queue, &DataManage::sBatchNewItemCount);
        for (int i = 0; i < 20; ++i)
            m_queue->batchDownload(batchOf({batchItem(QStringLiteral("https://v.example/w%1").arg(i),
                                                      QStringLiteral("music"), QStringLiteral("128k"))}),
                                   false);
        QTRY_COMPARE(counted.size(), 20);
        QTRY_COMPARE(requests().size(), 20);
        QTRY_COMPARE(reportsTo("/batchDownloadRecord").size(), 20);
    }

    // A head is made for playlist, channel, tag and account searches, and a plain keyword search
    // gives an empty one even though the item has a playlist title.
    void playlistHeadsOnlyForListSearches_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("hasHead");
        QTest::newRow("playlist") << "playlist" << true;
        QTest::newRow("channel") << "yt_channel_shorts" << true;
        QTest::newRow("tag") << "tiktok_tag" << true;
        QTest::newRow("account") << "tiktok_account_videos" << true;
        QTest::newRow("keyword") << "Music" << false;
    }
    void playlistHeadsOnlyForListSearches()
    {
        QFETCH(QString, type);
        QFETCH(bool, hasHead);
        const QJsonObject item{{QStringLiteral("searchType"), type},
                               {QStringLiteral("playlistTitle"), QStringLiteral("a/b")}};
        const QString head = DataManage::playlistTitleOf(item, QString());
        QCOMPARE(!head.isEmpty(), hasHead);
        if (hasHead) {
            // The head is parsed before comparing, so the order of its keys does not matter.
            QCOMPARE(jsonObjectFromString(head),
                     QJsonObject({{QStringLiteral("playlistTitle"), QStringLiteral("a b")},
                                  {QStringLiteral("searchType"), type}}));
        }
    }

    // JSON download items.

    void jsonItemsMakeRows_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("fromReply");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("report");
        // An audio quality of 0 is replaced by 128, both in the marker on the link and in the
        // report. The "bit" given as text is read like a number.
        QTest::newRow("audio only from a reply")
            << "{\"param\":0,\"downloadUrl\":\"https://v.example/a\",\"name\":\"A\", \"downloadInfo\":{\"bit\":\"1\",\"audio\":{\"link\":\"https://c/a\",\"quality\":0}}}"
            << true << "https://c/a&vexlar_quality=128" << "mp3" << 17 << "128k";
        // The two links are joined by a semicolon, video first. The marker holds the audio
        // quality, 160, while the report names the video's, 1080p. The "webm" extension still ends
        // as mp4.
        QTest::newRow("video and audio")
            << "{\"param\":\"0\",\"downloadUrl\":\"https://v.example/v\",\"name\":\"V\",\"ext\":\"webm\", \"downloadInfo\":{\"bit\":3,\"video\":{\"link\":\"https://c/v\",\"quality\":1080}, \"audio\":{\"link\":\"https://c/a\",\"quality\":160}}}"
            << false << "https://c/v;https://c/a&vexlar_quality=160" << "mp4" << 18 << "1080p";
        // The extension is recognised in capitals too. It adds 32 to the kind, so audio becomes 17
        // | 32 = 49, and the format is still mp3.
        QTest::newRow("hls audio")
            << "{\"downloadUrl\":\"https://v.example/h\",\"name\":\"H\",\"ext\":\"M3U8\", \"downloadInfo\":{\"bit\":1,\"audio\":{\"link\":\"https://c/h.m3u8\",\"quality\":128}}}"
            << false << "https://c/h.m3u8&vexlar_quality=128" << "mp3" << (17 | 32) << "128k";
        // An extension that is not known is not kept: for audio the format becomes mp3.
        QTest::newRow("unknown extension")
            << "{\"downloadUrl\":\"https://v.example/x\",\"name\":\"X\",\"ext\":\"exe\", \"downloadInfo\":{\"bit\":1,\"audio\":{\"link\":\"https://c/x\",\"quality\":64}}}"
            << false << "https://c/x&vexlar_quality=64" << "mp3" << 17 << "64p";
    }
    void jsonItemsMakeRows()
    {
        QFETCH(QString, item);
        QFETCH(bool, fromReply);
        QSignalSpy updated(m_queue, &DataManage::sInsertLibraryItem);
        m_queue->downloadFromJson(jsonObjectFromString(item), fromReply);
        QCOMPARE(updated.size(), 1);
        const LibraryItemPtr row = updated.first().first().value<LibraryItemPtr>();
        QFETCH(QString, link);
        QFETCH(QString, format);
        QFETCH(int, kind);
        QFETCH(QString, report);
        QCOMPARE(row->downloadUrl, link);
        QCOMPARE(row->format, format);
        QCOMPARE(row->mediaLocation, kind);
        // The row keeps the page address as its source; the media link goes into downloadUrl.
        QCOMPARE(row->sourceUrl, jsonObjectFromString(item).value(QStringLiteral("downloadUrl")).toString());
        // The binding sends the link without its audio-quality marker.
        const QString sent = link.left(link.lastIndexOf(QStringLiteral("&vexlar_quality=")));
        QVERIFY(m_fake->callsOf(QStringLiteral("downloadFile")).first().startsWith(QStringLiteral("downloadFile(%1|").arg(sent)));
        // The body is form text. Its start is compared as far as "system=", and what follows is
        // left open.
        QTRY_COMPARE(reportsTo("/downloadRecord").size(), 1);
        QVERIFY(reportsTo("/downloadRecord").first().body.startsWith("product=harlune&quality=" + report.toUtf8()
                                                                     + "&system="));
    }

    // Odd or missing values must still give a usable row: an empty name, a size that does not fit,
    // a flag given as text and a folder that is not known.
    void jsonItemValuesAreReadLeniently()
    {
        QSignalSpy inserted(m_queue, &DataManage::sInsertLibraryItem);
        m_queue->downloadFromJson(jsonObjectFromString(QStringLiteral(
            "{\"downloadUrl\":\"https://v.example/l\",\"name\":\"\",\"totalSize\":3000000000,\"hideThumbnails\":\"1\", \"saveLocation\":\"/etc/\",\"downloadInfo\":{\"bit\":2,\"video\":{\"link\":\"https://c/l\",\"quality\":360}}}")),
            false);
        QCOMPARE(inserted.size(), 1);
        const LibraryItemPtr row = inserted.first().first().value<LibraryItemPtr>();
        // 3000000000 is more than 2147483647, the largest signed 32-bit number, and such a size is
        // expected as 0.
        QCOMPARE(row->filesize, qint64(0));
        // With an empty name the title is made from digits in the shape of a date and time: four,
        // then five groups of two, joined by underscores.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}_\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d\\d$")).match(row->title).hasMatch());
        // Built from the host of the page address alone, without its path.
        QCOMPARE(row->favicon, QStringLiteral("https://v.example/favicon.ico"));
        // A folder named by the page that is not one of the user's save folders is not used.
        QCOMPARE(StoragePath::instance()->getLocationPath(row->locationId), m_folder);
        // Read back from the database and not from the row in memory, so this checks what was
        // stored. The file id is the key for that lookup.
        QCOMPARE(Database::instance()->getLibraryItemByInsertTime(row->fileId)->showSnapshot, 1);
        QTRY_COMPARE(reportsTo("/downloadRecord").size(), 1);
    }

    // The row is inserted first and the reply then names it by file id in "param". The addresses
    // differ, as the row's has its quality appended, so the match rests on the id.
    void aJsonReplyCompletesItsWaitingRow()
    {
        const LibraryItemPtr row = m_queue->insertLibraryItem(QString(), QString(), 720, 0, false,
            QStringLiteral("waiting"), 0, QString(), QString(), QStringLiteral("https://v.example/k\"quality*720p"),
            QStringLiteral("mp4"), QString(), 18, 0, QString(), true, QString());
        const QString reply = QStringLiteral(
            "{\"param\":\"%1\",\"downloadUrl\":\"https://v.example/k\",\"name\":\"Done\",\"thumbnail\":\"https://t/1.jpg\", \"duration\":\"01:00\",\"totalSize\":1234,\"ext\":\"m3u8\", \"downloadInfo\":{\"bit\":2,\"meta\":{\"artist\":\"x\"},\"video\":{\"link\":\"https://c/k.m3u8\",\"quality\":720}}}")
                                  .arg(row->fileId);
        // Created after the row was inserted, so it counts only the signal sent when the reply
        // completes the row.
        QSignalSpy inserted(m_queue, &DataManage::sInsertLibraryItem);
        m_queue->downloadFromJson(jsonObjectFromString(reply), true);
        QCOMPARE(row->title, QStringLiteral("Done"));
        // There is no audio part in this reply, so the link gets no audio-quality marker.
        QCOMPARE(row->downloadUrl, QStringLiteral("https://c/k.m3u8"));
        // The "m3u8" extension adds 32 to the kind the row already had: 18 | 32 = 50.
        QCOMPARE(row->mediaLocation, 18 | 32);
        QCOMPARE(jsonObjectFromString(row->meta).value(QStringLiteral("artist")).toString(), QStringLiteral("x"));
        QCOMPARE(m_fake->callsOf(QStringLiteral("downloadFile")).size(), 1);
        QCOMPARE(inserted.size(), 1);
        // The shared row was changed in memory; reading it again by id shows that the change
        // reached the database too.
        const LibraryItemPtr stored = Database::instance()->getLibraryItemByInsertTime(row->fileId);
        QCOMPARE(stored->title, QStringLiteral("Done"));
        QCOMPARE(stored->mediaLocation, 18 | 32);
        // This report has to arrive before the log is cleared below, or it could turn up later and
        // be taken for one of the reply without a row.
        QTRY_COMPARE(reportsTo("/downloadRecord").size(), 1);

        // A reply for a row that is gone changes nothing and reports nothing.
        m_fake->clearCalls();
        m_server.clearRequests();
        // The same reply with an id that no row has. A reply with a "param" of 0 makes a new row,
        // but one with an unknown id must be dropped.
        m_queue->downloadFromJson(jsonObjectFromString(QString(reply).replace(QString::number(row->fileId),
                                                                              QStringLiteral("99999999"))),
                                  true);
        QTest::qWait(100);
        QVERIFY(m_fake->calls().isEmpty());
        QVERIFY(reportsTo("/downloadRecord").isEmpty());
    }

    // The texts are put into the JSON unchanged, so the quotes inside them decide whether "param"
    // is a string or a number. "%1" stands for the file id, which is known only once the row
    // exists.
    void aReplyFindsItsRowWhateverFormItsParamTakes_data()
    {
        QTest::addColumn<QString>("param");
        QTest::addColumn<bool>("ofTheRow");
        // The engine echoes the request's text: the file id, and the audio track when one was chosen.
        QTest::newRow("the id as text") << "\"%1\"" << true;
        QTest::newRow("the id as a number") << "%1" << true;
        QTest::newRow("the id and a chosen track") << "\"%1#audiotrack:Japanese\"" << true;
        // After the id only the track part may follow. Any other text makes the whole value
        // invalid instead of being cut off.
        QTest::newRow("the id with something else after it") << "\"%1x\"" << false;
        QTest::newRow("a track without an id") << "\"#audiotrack:Japanese\"" << false;
    }

    void aReplyFindsItsRowWhateverFormItsParamTakes()
    {
        QFETCH(QString, param);
        QFETCH(bool, ofTheRow);
        const LibraryItemPtr row = m_queue->insertLibraryItem(QString(), QString(), 720, 0, false,
            QStringLiteral("waiting"), 0, QString(), QString(), QStringLiteral("https://v.example/t\"quality*720p"),
            QStringLiteral("mp4"), QString(), 18, 0, QString(), true, QString());
        // The id is filled into the param text first, and the result then goes into the reply. The
        // text without a "%1" passes through unchanged.
        const QString reply = QStringLiteral(
            "{\"param\":%1,\"downloadUrl\":\"https://v.example/t\",\"name\":\"Done\",\"ext\":\"mp4\","
            "\"downloadInfo\":{\"bit\":2,\"video\":{\"link\":\"https://c/t.mp4\",\"quality\":720}}}")
                                  .arg(param.arg(row->fileId));
        // 0 stands for no id. It is cast so that both branches have the type of the file id.
        QCOMPARE(DataManage::fileIdOfParam(jsonObjectFromString(reply).value(QStringLiteral("param"))),
            ofTheRow ? row->fileId : qint64(0));
        // For the rejected forms the parsing is all there is to check, as there is no id to find
        // the waiting row by.
        if (!ofTheRow)
            return;
        QSignalSpy inserted(m_queue, &DataManage::sInsertLibraryItem);
        m_queue->downloadFromJson(jsonObjectFromString(reply), true);
        // The waiting row is completed, and no second row is made for the same download.
        QCOMPARE(row->title, QStringLiteral("Done"));
        QCOMPARE(inserted.size(), 1);
        // The signal must carry the same row that was waiting, not merely one with equal content.
        QCOMPARE(qvariant_cast<LibraryItemPtr>(inserted.first().first()), row);
        QTRY_COMPARE(reportsTo("/downloadRecord").size(), 1);
        m_server.clearRequests();
        m_fake->clearCalls();
    }

    // A picture, "bit" 4, is downloaded straight into the "image" folder under the save folder,
    // with no library row and no report. The slash in "../pic" becomes a space, so the name stays
    // a single file name, ".. pic.png", inside that folder.
    void imageItemsAreFetchedBesideTheLibrary()
    {
        const QString item = QStringLiteral(
            "{\"name\":\"../pic\",\"ext\":\"png\",\"downloadInfo\":{\"bit\":4,\"image\":{\"link\":\"https://c/p.png\"}}}");
        QSignalSpy inserted(m_queue, &DataManage::sInsertLibraryItem);
        m_queue->downloadFromJson(jsonObjectFromString(item), false);
        QCOMPARE(inserted.size(), 0);
        QCOMPARE(m_fake->callsOf(QStringLiteral("downloadFile")),
                 QStringList({QStringLiteral("downloadFile(https://c/p.png|%1image/.. pic.png|0|0|0|)").arg(m_folder)}));
        QTest::qWait(100);
        QVERIFY(reportsTo("/downloadRecord").isEmpty());
    }

    // Rows made in quick succession share one animation, so two downloads one after the other must
    // give a single signal.
    void twoNewRowsShowOneBall()
    {
        QSignalSpy balls(m_queue, &DataManage::sShowBallAnimation);
        // Earlier cases made rows as well. The wait of a little over five seconds keeps an
        // animation of theirs from swallowing the one expected here.
        QTest::qWait(5100);
        const QString item = QStringLiteral(
            "{\"downloadUrl\":\"https://v.example/b\",\"downloadInfo\":{\"bit\":2,\"video\":{\"link\":\"https://c/b\",\"quality\":480}}}");
        m_queue->downloadFromJson(jsonObjectFromString(item), false);
        m_queue->downloadFromJson(jsonObjectFromString(item), false);
        QCOMPARE(balls.size(), 1);
    }
};

// The moc file is included after the class because a class with Q_OBJECT that is defined in a
// source file needs its generated code in the same file.
HARLUNE_TEST_GUILESS_MAIN(TestBatchDownload)
#include "tst_batchdownload.moc"
