// A search through the real engine against a loopback "site": yt-dlp reads the site's list, the
// result page shows its rows, and a row's download lands in the library. A searched link to a video
// file offers the video at its own height.
#include "common/widgets/ButtonV2.h"
#include "downloader/app/SiteSources.h"
#include "downloader/engine/DataManage.h"
#include "downloader/engine/Search.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Database.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/library/DownloadBaseListWidget.h"
#include "downloader/views/search/SearchResultList.h"
#include "downloader/views/search/model/SearchViewServices.h"
#include "downloader/views/search/pages/SearchPage.h"
#include "downloader/views/searchitems/SearchListItemQualityWd.h"
#include "downloader/views/searchitems/rows/SearchListItemWd.h"
#include "downloader/views/searchitems/rows/SearchNoFoundUrl.h"
#include "tests/downloader/engine/LoopbackBackend.h"
#include "tests/downloader/search/SearchTestSupport.h"
#include "tests/fakes/EngineRecorder.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/fakes/MediaHttpServer.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

// The slots share one engine, one file server and one backend, set up once in initTestCase. Each
// test puts its own file into the served folder or uses the feed there, builds a fresh page,
// starts a search through the Search singleton and polls the page until the outcome shows.
class TestSearchEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void aLoopbackListBecomesRowsAndADownload();
    void aVideoFileLinkIsOfferedAtItsHeight_data();
    void aVideoFileLinkIsOfferedAtItsHeight();
    void aLinkWithoutResultsSaysWhy_data();
    void aLinkWithoutResultsSaysWhy();

private:
    // Holds the clips, the feed and the plain page; m_server hands them out, so a file written
    // here is reachable by URL.
    QTemporaryDir m_served;
    QTemporaryDir m_save;
    MediaHttpServer* m_server = nullptr;
    FakeHttpServer m_backend;
};

// Order matters here: the backend must listen and know its route before the engine is pointed at
// it, and the engine is loaded before the library location is set. The feed comes after the server
// has started, because its links carry the server's address.
void TestSearchEndToEnd::initTestCase()
{
    HARLUNE_REQUIRE_PROGRAMS(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"), QStringLiteral("yt-dlp"));
    QVERIFY(SearchTestSupport::registerEditionResources());
    loadSiteSourceList(siteSourceList());
    QVERIFY(m_backend.listen());
    m_backend.route("POST", "/downloadRecord", {});
    QVERIFY(useLoopbackBackend(m_backend, m_save.path(), {{QStringLiteral("downloadRecord"), QStringLiteral("/downloadRecord")}}));
    QVERIFY(loadRealEngine());
    Database::instance()->flushInsertQueue();
    // Keeps downloads inside the temporary folder; the download test checks that the finished file
    // lies under m_save.
    StoragePath::instance()->setLocation(m_save.path() + QStringLiteral("/library/"));
    m_server = new MediaHttpServer(m_served.path());
    QVERIFY(m_server->start());
    TestMedia::makeClip(m_served.filePath(QStringLiteral("clip.mp4")), 2);
    // Three entries lead to the same clip but differ in the query, as in clip.mp4?episode=2, so
    // each row has a URL of its own. The second arg() fills both places of %2, the link and the
    // enclosure.
    QString items;
    for (int i = 1; i <= 3; ++i) {
        items += QStringLiteral("<item><title>Episode %1</title><link>%2</link>"
                                "<enclosure url=\"%2\" type=\"video/mp4\" length=\"1\"/></item>")
                     .arg(i)
                     .arg(m_server->url(QStringLiteral("clip.mp4?episode=%1").arg(i)));
    }
    QFile feed(m_served.filePath(QStringLiteral("feed.xml")));
    QVERIFY(feed.open(QIODevice::WriteOnly));
    feed.write(QStringLiteral("<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Loopback feed</title>"
                              "<link>%1</link>%2</channel></rss>")
                   .arg(m_server->url(QStringLiteral("feed.xml")), items)
                   .toUtf8());
    // Closing writes out what is still buffered; otherwise the server could hand out a cut-off
    // feed.
    feed.close();
    SearchViewServices::Hooks hooks;
    // Connects the row's download button to the real engine, which the download test needs to get
    // a file into the library.
    hooks.downloadFromJson = [](const QJsonObject& json) { DataManage::instance()->downloadFromJson(json, false); };
    hooks.requestImage = [](const QString&) { return -1; };
    SearchViewServices::instance()->setHooks(hooks);
}

// The engine is stopped first, so that no search is still reading from the server when it goes
// away. The pointer is still null if setup ended early, and deleting null does nothing.
void TestSearchEndToEnd::cleanupTestCase()
{
    Search::instance()->stop();
    delete m_server;
}

// Follows one entry all the way: feed to rows, click to quality panel, chosen video to a file on
// disk. Each stage waits for the one before it, as the engine works in the background.
void TestSearchEndToEnd::aLoopbackListBecomesRowsAndADownload()
{
    auto shared = std::make_shared<SearchItemSharedState>();
    SearchPage page;
    page.resize(900, 700);
    page.setSite(0, shared);
    page.createResultLists(0);
    page.buildSearchTypeTabs(0);
    page.show();

    Search::instance()->searchKeyword(m_server->url(QStringLiteral("feed.xml")), 0, QStringLiteral("Videos"));
    // Checked with no wait in between, so the page must learn of its search during the call. That
    // is why it is built completely before the search starts.
    QVERIFY(page.requestId() > 0);
    // The list may not exist yet while polling, so the pointer is tested before its count.
    QTRY_VERIFY_WITH_TIMEOUT(page.currentListWidget() && page.currentListWidget()->count() == 3, 90000);
    DownloadBaseListWidget* list = page.currentListWidget();
    auto* row = qobject_cast<SearchListItemWd*>(list->itemWidget(list->item(0)));
    QVERIFY(row);
    QCOMPARE(row->title(), QStringLiteral("Episode 1"));

    // Parse on demand: yt-dlp reads the item's page and the panel lists its qualities.
    row->form().searchItemDownloadBtn->click();
    // Waits for either outcome, so a failed parse ends the wait at once and the next line reports
    // it, instead of the full 90 seconds running out.
    QTRY_VERIFY_WITH_TIMEOUT(row->isDetailOpen() || row->isParseFailed(), 90000);
    QVERIFY(row->isDetailOpen());
    QVERIFY(!row->qualityRows().isEmpty());
    SearchListItemQualityWd* video = nullptr;
    // The loop has no break, so the last video with a URL is the one chosen. Audio and subtitle
    // rows are passed over.
    for (SearchListItemQualityWd* quality : row->qualityRows()) {
        if (quality->mediaType() == 2 && !quality->url().isEmpty())
            video = quality;
    }
    QVERIFY(video);
    video->button()->click();

    // The spy exists before the click, so an archive signal sent during the click is recorded too.
    QSignalSpy archived(DataManage::instance(), &DataManage::sArchivesLibraryItem);
    row->detailForm()->searchItemQualityDownloadBtn->click();
    // wait() counts only signals that arrive while it runs. The second condition accepts one that
    // came earlier.
    QVERIFY(archived.wait(120000) || !archived.isEmpty());
    const LibraryItemPtr item = archived.first().first().value<LibraryItemPtr>();
    QVERIFY(item);
    QVERIFY2(item->fileExists(), qPrintable(item->filePath));
    // Both sides are made absolute, so a relative or differently written path cannot spoil the
    // comparison.
    QVERIFY(QFileInfo(item->filePath).absoluteFilePath().startsWith(QFileInfo(m_save.path()).absoluteFilePath()));
    // An existing file could still be empty or a stub; the size bound rules that out.
    QVERIFY(QFileInfo(item->filePath).size() > 1000);
}

void TestSearchEndToEnd::aVideoFileLinkIsOfferedAtItsHeight_data()
{
    // yt-dlp tells nothing of a video file's streams; each file is new to the engine, so no earlier
    // probe of it can help.
    QTest::addColumn<QString>("size");
    // The expected label is the height with a p, so 1280x720 must be offered as 720p. The two rows
    // also lie on either side of the high quality mark: 240p is without it, 720p has it.
    QTest::addColumn<QString>("quality");
    QTest::addColumn<bool>("hd");
    QTest::newRow("320x240") << "320x240" << "240p" << false;
    QTest::newRow("1280x720") << "1280x720" << "720p" << true;
}

void TestSearchEndToEnd::aVideoFileLinkIsOfferedAtItsHeight()
{
    QFETCH(QString, size);
    QFETCH(QString, quality);
    QFETCH(bool, hd);
    // The size is part of the name, as in clip320x240.mp4, which gives each data row a new file
    // and a new URL.
    const QString name = QStringLiteral("clip%1.mp4").arg(size);
    TestMedia::makeClip(m_served.filePath(name), 1, size);
    auto shared = std::make_shared<SearchItemSharedState>();
    SearchPage page;
    page.resize(900, 700);
    page.setSite(0, shared);
    page.createResultLists(0);
    page.buildSearchTypeTabs(0);
    page.show();

    Search::instance()->searchKeyword(m_server->url(name), 0, QStringLiteral("Videos"));
    // The link leads to a single file, so one row is expected where the feed gave three.
    QTRY_VERIFY_WITH_TIMEOUT(page.currentListWidget() && page.currentListWidget()->count() == 1, 90000);
    DownloadBaseListWidget* list = page.currentListWidget();
    auto* row = qobject_cast<SearchListItemWd*>(list->itemWidget(list->item(0)));
    QVERIFY(row);
    row->form().searchItemDownloadBtn->click();
    QTRY_VERIFY_WITH_TIMEOUT(row->isDetailOpen() || row->isParseFailed(), 90000);
    QVERIFY(row->isDetailOpen());
    QStringList videos;
    bool high = false;
    for (SearchListItemQualityWd* offered : row->qualityRows()) {
        if (offered->mediaType() == 2) {
            videos.append(offered->quality());
            high = offered->isHigh();
        }
    }
    // Comparing whole lists also demands that exactly one video is offered; a second or repeated
    // quality would fail. That makes the flag kept by the loop the one of this single video.
    QCOMPARE(videos, QStringList{quality});
    QCOMPARE(high, hd);
}

void TestSearchEndToEnd::aLinkWithoutResultsSaysWhy_data()
{
    // The page column picks the setup branch in the test. Any value other than gone or bomb ends
    // up in the plain branch.
    QTest::addColumn<QString>("page"); // plain, gone (no one listens where it was) or bomb
    QTest::addColumn<QString>("message");
    QTest::newRow("a page without media") << "plain"
                                          << "No results found";
    QTest::newRow("a site that is gone") << "gone"
                                         << "The search failed. Please try again later.";
    QTest::newRow("a page that unpacks beyond yt-dlp's memory")
        << "bomb"
        << "The search failed. Please try again later.";
}

// A searched link that yields nothing: a page that holds no media found nothing; a site that
// cannot be reached, or a page yt-dlp cannot read within its memory bound, is a search that could
// not run.
void TestSearchEndToEnd::aLinkWithoutResultsSaysWhy()
{
    QFETCH(QString, page);
    QFETCH(QString, message);
    QString link;
    QTcpServer closed;
    // Declared outside the branch so that it still answers while the search runs further down.
    FakeHttpServer bomb;
    if (page == QLatin1String("gone")) {
        // Listening without a port lets the system pick a free one. The port has to be read before
        // close(), which resets it to 0; after that a connection to it finds no listener.
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        link = QStringLiteral("http://127.0.0.1:%1/plain.html").arg(closed.serverPort());
        closed.close();
    } else if (page == QLatin1String("bomb")) {
        // One gzip member of 64 MiB of zeros, repeated to 2.5 GiB unpacked, above the bound.
        QProcess gzip;
        gzip.start(QStringLiteral("gzip"), { QStringLiteral("-9"), QStringLiteral("-c") });
        QVERIFY(gzip.waitForStarted());
        // 64 << 20 is 67,108,864 bytes, or 64 MiB. Gzip members placed one after another form one
        // valid stream, so 40 copies unpack to 2,560 MiB while the test itself only ever
        // compresses one.
        gzip.write(QByteArray(64 << 20, '\0'));
        // gzip reads until its input ends; without this it would keep waiting and waitForFinished
        // would time out.
        gzip.closeWriteChannel();
        QVERIFY(gzip.waitForFinished(60000));
        FakeHttpServer::Response body;
        body.headers = { { "Content-Type", "text/html" }, { "Content-Encoding", "gzip" } };
        body.body = gzip.readAllStandardOutput().repeated(40);
        QVERIFY(!body.body.isEmpty());
        QVERIFY(bomb.listen());
        bomb.route("GET", "/page.html", body);
        link = bomb.baseUrl().toString() + QStringLiteral("/page.html");
    } else {
        QFile plain(m_served.filePath(QStringLiteral("plain.html")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write("<!DOCTYPE html><html><head><title>Words</title></head><body><p>Nothing to watch here</p>"
                    "</body></html>");
        plain.close();
        link = m_server->url(QStringLiteral("plain.html"));
    }
    auto shared = std::make_shared<SearchItemSharedState>();
    SearchPage searchPage;
    searchPage.resize(900, 700);
    searchPage.setSite(0, shared);
    searchPage.createResultLists(0);
    searchPage.buildSearchTypeTabs(0);
    searchPage.show();

    Search::instance()->searchKeyword(link, 0, QStringLiteral("Videos"));
    // Below the engine's own time-out for yt-dlp.
    QTRY_VERIFY_WITH_TIMEOUT(searchPage.noFoundUrl()->isVisibleTo(&searchPage), 170000);
    // The notice appears in all three cases, so only its text separates a search that found
    // nothing from one that could not run.
    QCOMPARE(searchPage.noFoundUrl()->message(), message);
}

HARLUNE_TEST_MAIN(TestSearchEndToEnd)
#include "tst_search_end_to_end.moc"
