// The search service over the fake engine: the address searched for each site and search type,
// one pending request per site type, which replies reach the pages, replies that want a site
// login, the usage report of link searches, and thumbnails with their cache and retries.

#include "downloader/engine/CefCookiesManage.h"
#include "downloader/engine/Search.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/StoragePath.h"
#include "tests/downloader/engine/LoopbackBackend.h"
#include "tests/fakes/FakeEngine.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/fakes/TestEnvironment.h"

#include <QImage>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Drives the one shared Search object over a fake engine and watches its signals, which are what
// the pages would receive. Replies are made by emitting the Spindrel singleton's signals by hand,
// and usage reports end up in a local HTTP server, so nothing leaves the machine. One Search and
// one FakeEngine serve the whole run. Between tests only the recorded calls and requests are
// emptied, while the search type, pending requests, canned results and cookie cache carry over. A
// test that changes canned results or the cookie cache therefore puts them back at its end.
class TestSearch : public QObject
{
    Q_OBJECT

private:
    FakeEngine* m_fake = nullptr;
    // The shared instance, not owned: cleanupTestCase() stops it and waits for it, but deletes
    // only m_fake.
    Search* m_search = nullptr;
    FakeHttpServer m_server;
    QTemporaryDir m_dir;

    // Each entry is the call as text, "search(address|cookies)". Nothing after the bar means that
    // no cookies went along.
    QStringList searches() const { return m_fake->callsOf(QStringLiteral("search")); }

    // Takes the number that startSearch() returned, not an engine id, because the signal is
    // emitted past the binding's own table of engine ids.
    void reply(int id, int siteType, const QString& text, int httpcode = 200)
    {
        emit Spindrel::instance()->sSearchResult(id, 0, siteType, httpcode, text);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        m_server.route("POST", "/onlineSearch", {});
        // Points the address named getOnlineSearch at the route above, so that link reports can be
        // counted in m_server.
        QVERIFY(useLoopbackBackend(m_server, m_dir.path(),
                                   {{QStringLiteral("getOnlineSearch"), QStringLiteral("/onlineSearch")}}));

        QVERIFY(Spindrel::setEnginePath(FakeEngine::libraryPath()));
        m_fake = new FakeEngine;
        m_search = Search::instance();
        m_search->setImageReadyDelay(10);
    }

    void cleanupTestCase()
    {
        // Search has to be finished before the fake engine is deleted, or work still running in it
        // could reach a destroyed object.
        m_search->stop();
        m_search->wait();
        delete m_fake;
    }

    void init()
    {
        // Canned results set with setResults() are not part of this, which is why the thumbnail
        // tests reset theirs.
        m_fake->clearCalls();
        m_server.clearRequests();
    }

    // The keyword "a b&c#d" has a space and two characters with a meaning of their own in an
    // address. The & must become %26 and the # %23, or the query would be cut short. The space
    // becomes + or %20 depending on the site.
    void keywordsAreSearchedAtEachSite_data()
    {
        QTest::addColumn<int>("siteType");
        QTest::addColumn<QString>("searchType");
        QTest::addColumn<QString>("url");
        QTest::newRow("music") << 1 << "Music" << "https://music.youtube.com/search?q=a+b%26c%23d";
        QTest::newRow("shorts") << 1 << "Shorts" << "https://www.youtube.com/results?search_query=a+b%26c%23d&type=Shorts";
        // The search type Videos goes into the address as type=All, not under its own name.
        QTest::newRow("all") << 1 << "Videos" << "https://www.youtube.com/results?search_query=a%20b%26c%23d&type=All";
        QTest::newRow("4shared") << 2 << "" << "https://www.4shared.com/web/q#query=a%20b%26c%23d&category=1";
        QTest::newRow("archive") << 3 << "" << "https://archive.org/search.php?query=a%20b%26c%23d";
        QTest::newRow("soundcloud") << 4 << "" << "https://soundcloud.com/search/sounds?q=a%20b%26c%23d";
        QTest::newRow("jamendo") << 5 << "" << "https://www.jamendo.com/search/tracks?q=a%20b%26c%23d";
        // Under site type 8 the search type chooses the site, and a text that names none of them
        // ends up here.
        QTest::newRow("pornhub") << 8 << "anything" << "https://www.pornhub.com/video/search?search=a+b%26c%23d";
        QTest::newRow("xvideos") << 8 << "XVideos" << "https://www.xvideos.com/?k=a+b%26c%23d";
        QTest::newRow("redtube") << 8 << "RedTube" << "https://www.redtube.com/?search=a+b%26c%23d";
        // For these two site types no address is built, and the result is an empty text.
        QTest::newRow("instagram") << 6 << "" << "";
        QTest::newRow("other") << 0 << "" << "";
    }
    void keywordsAreSearchedAtEachSite()
    {
        QFETCH(int, siteType);
        QFETCH(QString, searchType);
        QFETCH(QString, url);
        // The search type is state kept in Search rather than an argument, so it must be set
        // before the address is built.
        m_search->setSearchType(searchType);
        QCOMPARE(m_search->buildSiteSearchUrl(QStringLiteral("a b&c#d"), siteType, QString()), url);
    }

    // Quotes and angle brackets are dropped from the keyword before it is encoded: "cats" <x>
    // becomes cats%20x.
    void tiktokSearchesCarryTheKindAndATime()
    {
        m_search->setSearchType(QStringLiteral("tiktok_videos"));
        const QString url = m_search->buildSiteSearchUrl(QStringLiteral("\"cats\" <x>"), 7, QString());
        QVERIFY2(url.startsWith(QStringLiteral("https://www.tiktok.com/search/video?q=cats%20x&t=")), qPrintable(url));
        // The bound has thirteen digits, so a time in seconds would fail. toLongLong() gives 0 if
        // other text follows, so this also checks that the time is the last part of the address.
        QVERIFY(url.section(QStringLiteral("&t="), 1).toLongLong() > 1600000000000LL);
    }

    void aChipReplacesTheYouTubeAddressUntilTheNextKeyword()
    {
        QSignalSpy sources(m_search, &Search::sToSource);
        m_search->searchKeyword(QStringLiteral("cats"), 1, QStringLiteral("Videos"));
        // The chip's address comes without a host. It is completed with the YouTube host and given
        // type=All like a keyword search, and the third search shows that it is not kept.
        m_search->searchNextPage(1, QStringLiteral("/results?search_query=cats&sp=EgIQAQ"));
        m_search->searchKeyword(QStringLiteral("cats"), 1, QStringLiteral("Videos"));
        QCOMPARE(searches(),
                 QStringList({QStringLiteral("search(https://www.youtube.com/results?search_query=cats&type=All|)"),
                              QStringLiteral("search(https://www.youtube.com/results?search_query=cats&sp=EgIQAQ&type=All|)"),
                              QStringLiteral("search(https://www.youtube.com/results?search_query=cats&type=All|)")}));
        QCOMPARE(sources.size(), 3);
        // Only a first page on YouTube clears the list.
        QCOMPARE(sources[0][1].toBool(), true);
        QCOMPARE(sources[1][3].toBool(), true);
    }

    // The duration and upload-date popup narrows a YouTube search as the site's own filters do.
    void durationAndDateFiltersGoIntoTheAddress_data()
    {
        QTest::addColumn<int>("duration");
        QTest::addColumn<int>("date");
        QTest::addColumn<QString>("filter");
        // Duration and date are positions in the popup, with 0 for no limit. When both are set
        // they share a single sp value, as in the row for this month and under 4 minutes.
        QTest::newRow("under 4 minutes") << 1 << 0 << "&sp=EgIYAQ%3D%3D";
        QTest::newRow("4 to 20 minutes") << 2 << 0 << "&sp=EgIYAw%3D%3D";
        QTest::newRow("over 20 minutes") << 3 << 0 << "&sp=EgIYAg%3D%3D";
        QTest::newRow("this week") << 0 << 1 << "&sp=EgIIAw%3D%3D";
        QTest::newRow("this month and under 4") << 1 << 2 << "&sp=EgQIBBgB";
        QTest::newRow("this year") << 0 << 3 << "&sp=EgIIBQ%3D%3D";
    }
    void durationAndDateFiltersGoIntoTheAddress()
    {
        QFETCH(int, duration);
        QFETCH(int, date);
        QFETCH(QString, filter);
        m_search->searchKeyword(QStringLiteral("cats"), 1, QStringLiteral("Videos"));
        // No keyword is passed here: the filter applies to the keyword of the search before it, so
        // searchKeyword() has to come first.
        m_search->searchWithFilter(1, duration, date);
        // A new keyword starts without them.
        m_search->searchKeyword(QStringLiteral("dogs"), 1, QStringLiteral("Videos"));
        const QStringList sent = searches();
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent.at(0), QStringLiteral("search(https://www.youtube.com/results?search_query=cats&type=All|)"));
        // The filter must be the last text filled in. It contains %3D, and a further arg() call
        // would take the %3 in it for a place marker.
        QCOMPARE(sent.at(1), QStringLiteral("search(https://www.youtube.com/results?search_query=cats%1&type=All|)").arg(filter));
        QCOMPARE(sent.at(2), QStringLiteral("search(https://www.youtube.com/results?search_query=dogs&type=All|)"));
    }

    void theSameLinkIsNotSearchedTwiceWhilePending()
    {
        QSignalSpy sources(m_search, &Search::sToSource);
        const QString link = QStringLiteral("https://soundcloud.com/a/b");
        const int first = m_search->startSearch(link, false, false, false, 4, QStringLiteral("Music"), false);
        QVERIFY(first > 0);
        // A refused repeat returns -100 and has no other effect: the engine call and the sToSource
        // signal both stay at one.
        QCOMPARE(m_search->startSearch(link, false, false, false, 4, QStringLiteral("Music"), false), -100);
        QCOMPARE(searches().size(), 1);
        QCOMPARE(sources.size(), 1);
        QCOMPARE(sources[0][0].value<Search::SiteType>(), Search::SoundCloud);
        // The signal carries the same number that startSearch() returned, which lets a page match
        // the later reply to its request.
        QCOMPARE(sources[0][5].toInt(), first);
        // A search typed by the user goes out even while the same link is pending, so the engine
        // now has two calls.
        m_search->searchKeyword(link, 4, QStringLiteral("Music"));
        QCOMPARE(searches().size(), 2);
        // The report is sent in the background, hence the wait.
        QTRY_COMPARE(m_server.requests().size(), 1);
    }

    void onlyTheReplyOfThePendingRequestGetsThrough()
    {
        QSignalSpy results(m_search, &Search::sSearchResult);
        const QString url = QStringLiteral("https://archive.org/details/x");
        const int old = m_search->startSearch(url, true, false, false, 3, QStringLiteral("Music"), false);
        // The last argument forces a second request for the same link. It takes the place of the
        // first as the pending one for site type 3, so the reply to the old number is dropped
        // below.
        const int forced = m_search->startSearch(url, true, false, false, 3, QStringLiteral("Music"), true);
        QVERIFY(forced != old);
        reply(old, 3, QStringLiteral("{}"));
        // A failed status is no reason to hold a reply back: the 500 is passed on, together with
        // the address and the request number.
        reply(forced, 3, QStringLiteral("{}"), 500);
        QCOMPARE(results.size(), 1);
        QCOMPARE(results[0][3].toInt(), 500);
        QCOMPARE(results[0][6].toString(), url);
        QCOMPARE(results[0][7].toInt(), forced);
        // Accepted once, then forgotten; list paging searches are never this service's.
        reply(forced, 3, QStringLiteral("{}"));
        reply(forced, 1000, QStringLiteral("{}"));
        QCOMPARE(results.size(), 1);
    }

    // The error code with its redirect address asks for a sign-in. Without cookies such a reply is
    // passed on but does not end the request, so two identical replies give two signals. Once
    // signed in, the third is passed on and ends it, and the fourth is dropped: three in all.
    void aReplyThatWantsALoginStaysPendingUntilSignedIn()
    {
        QSignalSpy results(m_search, &Search::sSearchResult);
        const QString login = QStringLiteral(
            "{\"code\":{\"error\":\"100032\",\"redirect_url\":\"https://www.instagram.com/accounts/login\"}}");
        const int id = m_search->startSearch(QStringLiteral("https://www.instagram.com/p/x"), false, false, false, 6,
                                             QStringLiteral("Music"), false);
        reply(id, 6, login);
        reply(id, 6, login);
        QCOMPARE(results.size(), 2);

        // The cache supplies the cookie text, and the fake engine names the cookie that counts as
        // a login for the domain.
        CefCookiesManage::instance()->setCookieCache(
            [](const QString& domain) { return domain.contains(QLatin1String("instagram")) ? QStringLiteral("sessionid=1") : QString(); });
        m_fake->setLoginCookie(QStringLiteral("instagram.com"), QStringLiteral("sessionid"));
        reply(id, 6, login);
        reply(id, 6, login);
        QCOMPARE(results.size(), 3);
        // The cache is shared by the process. The next test expects an Instagram search without
        // cookies.
        CefCookiesManage::instance()->setCookieCache({});
    }

    // The marker is added to the Instagram profile and the TikTok photo link but not to the TikTok
    // video link. All three are reported.
    void linkSearchesAreMarkedAndReported()
    {
        m_search->searchKeyword(QStringLiteral("https://www.instagram.com/someone/"), 6, QStringLiteral("Music"));
        m_search->searchKeyword(QStringLiteral("https://www.tiktok.com/@a/photo/1"), 7, QStringLiteral("Music"));
        m_search->searchKeyword(QStringLiteral("https://www.tiktok.com/@a/video/2"), 7, QStringLiteral("Music"));
        QCOMPARE(searches(),
                 QStringList({QStringLiteral("search(https://www.instagram.com/someone/&PelmoraSearch=1|)"),
                              QStringLiteral("search(https://www.tiktok.com/@a/photo/1&PelmoraSearch=1|)"),
                              QStringLiteral("search(https://www.tiktok.com/@a/video/2|)")}));
        QTRY_COMPARE(m_server.requests().size(), 3);
        // The three reports travel side by side and may arrive in any order.
        int found = 0;
        for (const FakeHttpServer::Request& report : m_server.requests()) {
            QCOMPARE(report.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
            // Adds 1 for a match and 0 otherwise. The reported address is the link as typed,
            // without the marker, and what follows system= is left unchecked.
            found += report.body.startsWith("product=harlune&url=https%3A%2F%2Fwww.instagram.com%2Fsomeone%2F&system=");
        }
        QCOMPARE(found, 1);
    }

    void cachedThumbnailsNeedNoDownload()
    {
        const QString url = QStringLiteral("https://img.example/cached.png");
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        // The file is put where Search looks for this address before the request is made. A hit is
        // announced by path through sUpdateImageV2, not as an image through sUpdateImage.
        QVERIFY(image.save(StoragePath::getSnapshotPath(url), "PNG"));
        QSignalSpy paths(m_search, &Search::sUpdateImageV2);
        const int id = m_search->requestImage(url);
        QTRY_COMPARE(paths.size(), 1);
        QCOMPARE(paths[0][0].toInt(), id);
        QCOMPARE(paths[0][1].toString(), StoragePath::getSnapshotPath(url));
        QVERIFY(m_fake->callsOf(QStringLiteral("downloadFile")).isEmpty());
    }

    void thumbnailsAreRetriedTenTimesThenGivenUp()
    {
        const QString url = QStringLiteral("https://img.example/missing.png");
        QSignalSpy images(m_search, &Search::sUpdateImage);
        // Every attempt gets the same id, so the loop below can fail each one as 9001.
        m_fake->setResults("downloadFile", {9001});
        m_search->requestImage(url);
        // Ten downloads in all, the first one included. Each must have been asked for before it is
        // failed, since a failure sent too early would belong to no download.
        for (int attempt = 1; attempt <= 10; ++attempt) {
            QTRY_COMPARE(m_fake->callsOf(QStringLiteral("downloadFile")).size(), attempt);
            emit Spindrel::instance()->sDownloadBegin(9001, 404, 0, false);
        }
        // Leaves time for an eleventh attempt to show up; the image delay was set to 10 in
        // initTestCase().
        QTest::qWait(100);
        QCOMPARE(m_fake->callsOf(QStringLiteral("downloadFile")).size(), 10);
        QCOMPARE(images.size(), 0);
        m_fake->setResults("downloadFile", {});
    }

    void aDownloadedThumbnailIsAnnounced()
    {
        const QString url = QStringLiteral("https://img.example/fresh.png");
        QSignalSpy images(m_search, &Search::sUpdateImage);
        m_fake->setResults("downloadFile", {9100});
        const int id = m_search->requestImage(url);
        // The file may be written only after the download was asked for, or the request would find
        // it as a cached thumbnail. It must exist before sDownloadDone, when the image is to be
        // read.
        QTRY_COMPARE(m_fake->callsOf(QStringLiteral("downloadFile")).size(), 1);
        QImage image(2, 2, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(StoragePath::getSnapshotPath(url), "PNG"));
        emit Spindrel::instance()->sDownloadBegin(9100, 200, 10, false);
        emit Spindrel::instance()->sDownloadDone(9100, -1);
        QTRY_COMPARE(images.size(), 1);
        QCOMPARE(images[0][0].toInt(), id);
        QCOMPARE(images[0][1].value<QImage>().size(), QSize(2, 2));
        m_fake->setResults("downloadFile", {});
    }
};

int main(int argc, char* argv[])
{
    // Applied before the application object is created, so that its settings are already in place
    // when Qt starts.
    TestEnvironment environment;
    environment.apply();
    QGuiApplication app(argc, argv);
    ProcessServices services;
    TestSearch tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return runTests(&tc, argc, argv);
}
#include "tst_search.moc"
