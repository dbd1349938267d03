// Pasted lists loaded page by page over the fake engine: one list at a time in paste order, the
// playlist row that stands for a list and carries its failure, the batches each page becomes,
// pausing, skipping what is already downloaded, and stopping a list when its row is deleted.

#include "downloader/engine/DataManage.h"
#include "downloader/engine/PlaylistAutoLoad.h"
#include "downloader/engine/PlaylistLoadMananger.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Config.h"
#include "downloader/storage/Database.h"
#include "downloader/storage/StoragePath.h"
#include "tests/fakes/FakeEngine.h"
#include "tests/fakes/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

namespace {

using ReplyCallback = void (*)(int, int, const char*);

// Builds one entry for a page's items list with a fixed duration and thumbnail. Tests that need
// more, such as an already parsed photo, insert further keys into the returned object.
QJsonObject pageItem(const QString& url, const QString& title)
{
    return QJsonObject{{QStringLiteral("url"), url}, {QStringLiteral("title"), title},
                       {QStringLiteral("duration"), QStringLiteral("02:00")},
                       {QStringLiteral("thumbnail"), QStringLiteral("https://t.example/1.jpg")}};
}

// Serialises a whole search reply. The next_page address, redirect_url and source_url are present
// in every reply, so only is_next_page says whether another page follows and only the error code
// says whether the reply failed; "0000" stands for success. The colon in the header title is
// deliberate input for the check on playlistHead.
QString page(const QJsonArray& items, bool next, const QString& error = QStringLiteral("0000"))
{
    const QJsonObject data{{QStringLiteral("items"), items}, {QStringLiteral("is_next_page"), next},
                           {QStringLiteral("next_page"), QStringLiteral("https://v.example/list?page=2")},
                           {QStringLiteral("type"), QStringLiteral("playlist")},
                           {QStringLiteral("header"), QJsonObject{{QStringLiteral("title"), QStringLiteral("Mix: 1")}}}};
    const QJsonObject code{{QStringLiteral("error"), error},
                           {QStringLiteral("redirect_url"), QStringLiteral("https://login.example/")},
                           {QStringLiteral("source_url"), QStringLiteral("https://v.example/source")}};
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("code"), code}, {QStringLiteral("data"), data}}).toJson());
}

} // namespace

// The tests share one queue, one list manager and one fake engine for the whole run, so anything a
// test leaves behind reaches the next one unless init() or the test itself clears it.
class TestPlaylistAutoLoad : public QObject
{
    Q_OBJECT

private:
    FakeEngine* m_fake = nullptr;
    // Taken from instance() but deleted in cleanupTestCase(), unlike m_lists, which is only
    // stopped there.
    DataManage* m_queue = nullptr;
    PlaylistLoadMananger* m_lists = nullptr;
    QTemporaryDir m_dir;
    // Holds the id most recently handed to the fake. expectSearch() raises it before use, so the
    // first search is given 5001.
    int m_nextEngineId = 5000;

    // Searches recorded since the last clearCalls(), oldest first, each in the form
    // "search(address|)".
    QStringList searches() const { return m_fake->callsOf(QStringLiteral("search")); }

    // The engine answers the search it was last asked, from one of its own threads; the search
    // that follows gets a fresh engine id.
    void answer(const QString& reply, int httpcode = 200)
    {
        // Copied before expectSearch() raises the counter. If the running search has 5001, the
        // reply must carry 5001 while 5002 is laid out for the search that follows.
        const int engineId = m_nextEngineId;
        // Has to come before the callback, because handling the reply can start the next page or
        // the next list, and that search needs its id ready.
        expectSearch();
        auto callback = m_fake->callback<ReplyCallback>("setSearchResultCallback");
        const QByteArray text = reply.toUtf8();
        // Joining keeps the captured locals and the reply text alive until the callback has
        // returned. The wait afterwards runs the event loop, so work passed on to the main thread
        // gets its turn.
        std::thread([&] { callback(engineId, httpcode, text.constData()); }).join();
        QTest::qWait(20);
    }

    // The next search gets this engine id, so answer() can reach it.
    void expectSearch() { m_fake->setResults("search", {++m_nextEngineId}); }

    // Starts a list and returns the row announced for it, or a null pointer if none appears within
    // 20 seconds. A test that counts item rows must create its own sInsertLibraryItem spy after
    // this call, or the list's row is counted too.
    LibraryItemPtr startList(const QString& url, bool ball = false)
    {
        QSignalSpy inserted(m_queue, &DataManage::sInsertLibraryItem);
        m_lists->start(url, ball, LibraryItemPtr(), 0, Config::instance()->getPasteurlFormat());
        // wait() is satisfied only by a signal emitted while it waits, so this relies on the row
        // being filed from the event loop and not inside start().
        if (!inserted.wait(20000))
            return {};
        return inserted.first().first().value<LibraryItemPtr>();
    }

    // Waits for the batch made from a page to end, then for its worker, and finally delivers
    // events still pending, so that signal counts are final when the test reads them.
    void settle()
    {
        QTRY_VERIFY(!m_queue->isBatchRunning());
        QVERIFY(m_queue->waitForBatchWorker(5000));
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(Spindrel::setEnginePath(FakeEngine::libraryPath()));
        m_fake = new FakeEngine;
        Database::instance()->flushInsertQueue();
        // Files go to a temporary directory that QTemporaryDir removes when the test object is
        // destroyed.
        StoragePath::instance()->setLocation(m_dir.path() + QStringLiteral("/"));
        m_queue = DataManage::instance();
        m_queue->setBatchPace(1);
        m_lists = PlaylistLoadMananger::instance();
        // MP3 at 192 is the baseline the tests expect. init() does not set it again, so a test
        // that changes format or quality has to put both back.
        Config::instance()->setPasteurlFormat(QStringLiteral("MP3"));
        Config::instance()->setPasteurlQuality(QStringLiteral("192"));
    }

    // The order matters: loaders stop while the queue still exists, and the fake engine is deleted
    // last so that it outlives the queue.
    void cleanupTestCase()
    {
        m_lists->stopAll();
        delete m_queue;
        delete m_fake;
    }

    // Runs before each test and each data row. It empties the call record, so searches() shows
    // only the current test, and stops lists that an earlier test left unanswered.
    void init()
    {
        m_fake->clearCalls();
        m_lists->stopAll();
        Config::instance()->setSkipDownloadedNew(false);
    }

    void listsLoadOneAfterTheOtherInPasteOrder()
    {
        QSignalSpy balls(m_queue, &DataManage::sShowBallAnimation);
        QSignalSpy virtualRows(m_queue, &DataManage::sRemoVevirtualLibraryItem);
        expectSearch();
        const LibraryItemPtr first = startList(QStringLiteral("https://v.example/list?a"), true);
        QVERIFY(first);
        QVERIFY(first->isPlaylistRow());
        const LibraryItemPtr second = startList(QStringLiteral("https://v.example/list?b"));
        QVERIFY(second);
        QCOMPARE(balls.size(), 1);
        QCOMPARE(balls[0][0].toString(), QStringLiteral("https://v.example/list?a"));
        // Two lists have been started but only the first has searched; the second waits its turn.
        QCOMPARE(searches(), QStringList({QStringLiteral("search(https://v.example/list?a|)")}));

        QSignalSpy inserted(m_queue, &DataManage::sInsertLibraryItem);
        // The spaces around the first title are there to show that titles are trimmed: " One  "
        // becomes "One".
        answer(page({pageItem(QStringLiteral("https://v.example/1"), QStringLiteral(" One  ")),
                     pageItem(QStringLiteral("https://v.example/2"), QStringLiteral("Two"))},
                    false));
        settle();
        QCOMPARE(inserted.size(), 2);
        const LibraryItemPtr row = inserted.first().first().value<LibraryItemPtr>();
        QCOMPARE(row->title, QStringLiteral("One"));
        QCOMPARE(row->quality, 192);
        QCOMPARE(row->mediaLocation, 17);
        // The paste settings are appended to the item's address, separated by quote marks. With no
        // language set, the text ends in subtitleLan*none"param*.
        QCOMPARE(row->sourceUrl,
                 QStringLiteral("https://v.example/1\"quality*192k\"type*music\"subtitleLan*%1\"param*")
                     .arg(Config::instance()->getPasteurlLang().isEmpty() ? QStringLiteral("none")
                                                                          : Config::instance()->getPasteurlLang()));
        // The colon in "Mix: 1" is replaced by a space, which leaves two spaces in a row.
        QVERIFY(row->playlistHead.contains(QStringLiteral("Mix  1")));
        // Once its items are in, the row that stood for the list is announced for removal, exactly
        // once.
        QCOMPARE(virtualRows.size(), 1);
        QCOMPARE(virtualRows[0][0].value<LibraryItemPtr>(), first);
        // The first list is done: the second one loads now.
        QCOMPARE(searches().last(), QStringLiteral("search(https://v.example/list?b|)"));
        QCOMPARE(m_lists->loaderCount(), 1);
    }

    // The first reply sets is_next_page, so the loader searches next_page by itself. The second
    // clears it, and the loader is gone afterwards.
    void pagesFollowUntilTheLastAndPauseAllMarksLaterPages()
    {
        expectSearch();
        startList(QStringLiteral("https://v.example/list?p"));
        QSignalSpy inserted(m_queue, &DataManage::sInsertLibraryItem);
        answer(page({pageItem(QStringLiteral("https://v.example/p1"), QStringLiteral("P1"))}, true));
        settle();
        QCOMPARE(searches().last(), QStringLiteral("search(https://v.example/list?page=2|)"));
        // Set while page 2 is still unanswered. The flags are read through the row pointers at the
        // end, so the check on P1 also shows that pausing here does not touch rows already filed.
        m_lists->setAllPaused(true);
        answer(page({pageItem(QStringLiteral("https://v.example/p2"), QStringLiteral("P2"))}, false));
        settle();
        QCOMPARE(inserted.size(), 2);
        QCOMPARE(inserted[0][0].value<LibraryItemPtr>()->downloadFlags, 0x1008);
        QCOMPARE(inserted[1][0].value<LibraryItemPtr>()->downloadFlags, int(LibraryItem::FlagPaused));
        QCOMPARE(m_lists->loaderCount(), 0);
    }

    // An error reply is spread over the list's row: the code goes to httpCode, redirect_url to
    // failureInfo and source_url to sourceUrl. The loader then ends, but the row can be started
    // again.
    void aFailedFirstPageFailsTheRowAndARetryLoadsAgain()
    {
        expectSearch();
        const LibraryItemPtr row = startList(QStringLiteral("https://v.example/list?login"));
        answer(page({}, false, QStringLiteral("10003")));
        QCOMPARE(row->downloadFlags, int(LibraryItem::FlagFailed));
        QCOMPARE(row->httpCode, 10003);
        QCOMPARE(row->failureInfo, QStringLiteral("https://login.example/"));
        QCOMPARE(row->sourceUrl, QStringLiteral("https://v.example/source"));
        QCOMPARE(m_lists->loaderCount(), 0);

        m_fake->clearCalls();
        // The retry searches the address first pasted, although sourceUrl now holds the one from
        // the reply. Its engine id was laid out by the answer() call above.
        m_queue->startItem(row);
        QCOMPARE(row->downloadFlags, int(LibraryItem::FlagWaiting));
        QCOMPARE(searches(), QStringList({QStringLiteral("search(https://v.example/list?login|)")}));
        // A row never gets a second loader.
        m_queue->startItem(row);
        QCOMPARE(m_lists->loaderCount(), 1);
        // A successful reply without items on the first page is a failure too, reported on the row
        // as 10002.
        answer(page({}, false));
        QCOMPARE(row->httpCode, 10002);
    }

    void photoListsAreMarkedForTheEngine_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("searched");
        QTest::newRow("instagram") << "https://www.instagram.com/someone" << "https://www.instagram.com/someone&PelmoraSearch=1";
        QTest::newRow("tiktok photo") << "https://www.tiktok.com/@a/photo/1" << "https://www.tiktok.com/@a/photo/1&PelmoraSearch=1";
        // Only TikTok addresses of photos get the marker; a plain profile address is searched
        // unchanged.
        QTest::newRow("tiktok") << "https://www.tiktok.com/@a" << "https://www.tiktok.com/@a";
    }
    void photoListsAreMarkedForTheEngine()
    {
        QFETCH(QString, url);
        QFETCH(QString, searched);
        expectSearch();
        startList(url);
        QCOMPARE(searches(), QStringList({QStringLiteral("search(%1|)").arg(searched)}));
    }

    // Three items go in and two rows come out. The parsed photo takes its download address from
    // its images, the parsed item with an empty images array is dropped, and the unparsed clip
    // takes the MP4 1080 paste settings.
    void parsedItemsKeepTheirKindAndOthersTakeTheList()
    {
        Config::instance()->setPasteurlFormat(QStringLiteral("MP4"));
        Config::instance()->setPasteurlQuality(QStringLiteral("1080"));
        expectSearch();
        startList(QStringLiteral("https://v.example/list?mixed"));
        QJsonObject photo = pageItem(QStringLiteral("https://v.example/photo"), QStringLiteral("Photo"));
        photo.insert(QStringLiteral("isParsed"), true);
        photo.insert(QStringLiteral("bit"), 4);
        photo.insert(QStringLiteral("download_info"),
                     QJsonObject{{QStringLiteral("images"),
                                  QJsonArray{QJsonObject{{QStringLiteral("url"), QStringLiteral("https://cdn.example/p.jpg")}}}}});
        // A separate copy, so replacing download_info here leaves photo with its image.
        QJsonObject empty = photo;
        empty.insert(QStringLiteral("download_info"), QJsonObject{{QStringLiteral("images"), QJsonArray()}});
        QSignalSpy inserted(m_queue, &DataManage::sInsertLibraryItem);
        answer(page({photo, empty, pageItem(QStringLiteral("https://v.example/clip"), QStringLiteral("Clip"))}, false));
        settle();
        QCOMPARE(inserted.size(), 2);
        const LibraryItemPtr image = inserted[0][0].value<LibraryItemPtr>();
        const LibraryItemPtr clip = inserted[1][0].value<LibraryItemPtr>();
        QCOMPARE(image->mediaLocation, 24);
        QCOMPARE(image->downloadUrl, QStringLiteral("https://cdn.example/p.jpg"));
        // Built from the host of the image address, not from the host of the list.
        QCOMPARE(image->favicon, QStringLiteral("https://cdn.example/favicon.ico"));
        QCOMPARE(clip->mediaLocation, 18);
        QCOMPARE(clip->quality, 1080);
        QVERIFY(clip->sourceUrl.contains(QStringLiteral("\"quality*1080p\"type*video\"")));
        Config::instance()->setPasteurlFormat(QStringLiteral("MP3"));
        Config::instance()->setPasteurlQuality(QStringLiteral("192"));
    }

    void itemsAlreadyDownloadedAreLeftOut()
    {
        Config::instance()->setSkipDownloadedNew(true);
        LibraryItemPtr finished(new LibraryItem);
        finished->fileId = 424242;
        finished->format = QStringLiteral("mp3");
        // The finished entry says 320k while the paste asks for 192k, so the item is recognised
        // despite the different quality.
        finished->sourceUrl = QStringLiteral("https://v.example/had\"quality*320k\"type*music");
        m_queue->addFinishedItem(finished);
        expectSearch();
        startList(QStringLiteral("https://v.example/list?skip"));
        QSignalSpy counted(m_queue, &DataManage::sBatchNewItemCount);
        answer(page({pageItem(QStringLiteral("https://v.example/had"), QStringLiteral("Had"))}, false));
        settle();
        QCOMPARE(counted.size(), 1);
        // The batch still reports its count when everything in it was left out, with zero new
        // items.
        QCOMPARE(counted[0][0].toInt(), 0);
        // The queue is shared, so the entry is taken out again to keep it from later tests.
        m_queue->removeFinishedItem(finished);
    }

    void deletingTheRowOfARunningListStopsIt()
    {
        expectSearch();
        const LibraryItemPtr row = startList(QStringLiteral("https://v.example/list?del"));
        startList(QStringLiteral("https://v.example/list?next"));
        // Remembers the id of the first list's search, because the next line moves the counter on
        // for the second list.
        const int stoppedEngineId = m_nextEngineId;
        // Must precede the stop, which starts the waiting list's search at once: the check below
        // runs without any event loop turn in between.
        expectSearch();
        m_lists->stopForFileId(row->fileId);
        QCOMPARE(searches().last(), QStringLiteral("search(https://v.example/list?next|)"));
        QSignalSpy counted(m_queue, &DataManage::sBatchNewItemCount);
        auto callback = m_fake->callback<ReplyCallback>("setSearchResultCallback");
        const QByteArray late = page({pageItem(QStringLiteral("https://v.example/late"), QStringLiteral("L"))}, false).toUtf8();
        // A reply for the stopped search arrives late, under its old id. It must not become a
        // batch, so no item count may be announced.
        std::thread([&] { callback(stoppedEngineId, 200, late.constData()); }).join();
        QTest::qWait(50);
        QCOMPARE(counted.size(), 0);
    }

    void aListStoppedBeforeItsRowIsFiledFilesNone()
    {
        // Delete All right after a paste: the loader is stopped before its row was filed, and
        // stays so until its deletion comes round, which a busy loop may hold back past the row's
        // turn.
        QSignalSpy inserted(m_queue, &DataManage::sInsertLibraryItem);
        // Built directly instead of through the manager and without a row, so it would have to
        // file one of its own. As a local it stays alive through the wait, which gives the filing
        // its chance to happen after stop().
        PlaylistAutoLoad loader(QStringLiteral("https://v.example/list?stopped"), false, LibraryItemPtr(), nullptr);
        loader.stop();
        QTest::qWait(300);
        QCOMPARE(inserted.size(), 0);
    }

    // The format is matched without regard to case. A quality outside the known ones falls back to
    // a fixed text, 256 giving 320k for MP3 and 999 giving 8640p for MP4, and another format gives
    // an empty text.
    void qualityTextsFollowThePasteSettings_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("text");
        QTest::newRow("mp3 192") << "MP3" << "192" << "192k";
        QTest::newRow("mp3 other") << "mp3" << "256" << "320k";
        QTest::newRow("mp4 1080") << "MP4" << "1080" << "1080p";
        QTest::newRow("mp4 other") << "MP4" << "999" << "8640p";
        QTest::newRow("other format") << "WAV" << "320" << "";
    }
    void qualityTextsFollowThePasteSettings()
    {
        QFETCH(QString, format);
        QFETCH(QString, quality);
        QFETCH(QString, text);
        Config::instance()->setPasteurlFormat(format);
        Config::instance()->setPasteurlQuality(quality);
        // The settings are in place before the loader is built, and it is handed a row of its own.
        PlaylistAutoLoad loader(QStringLiteral("https://v.example/q"), false, LibraryItemPtr(new LibraryItem),
                                nullptr);
        QCOMPARE(loader.pickQuality(), text);
        Config::instance()->setPasteurlFormat(QStringLiteral("MP3"));
        Config::instance()->setPasteurlQuality(QStringLiteral("192"));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included below it.
HARLUNE_TEST_GUILESS_MAIN(TestPlaylistAutoLoad)
#include "tst_playlistautoload.moc"
