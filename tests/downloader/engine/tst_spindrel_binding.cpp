// The engine binding over the fake engine: what reaches the engine for each call, how its
// callbacks become signals, the registries that give replies back their requests, the re-run
// after a site sign-in and the program's own JSON requests.

#include "downloader/engine/CefCookiesManage.h"
#include "downloader/engine/Spindrel.h"
#include "tests/fakes/FakeEngine.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/fakes/TestEnvironment.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include <cstdint>
#include <thread>

namespace {

using BeginCallback = void (*)(int, int, int64_t);
using DownloadingCallback = void (*)(int, int, int64_t, int64_t, int64_t, int);
using ReplyCallback = void (*)(int, int, const char*);

// Engine callbacks arrive on the engine's own threads.
template <typename F>
void onEngineThread(F f)
{
    // Joining at once means the callback has returned before the test goes on. QSignalSpy records
    // in the emitting thread, so its contents can be checked straight away without an event loop.
    std::thread(f).join();
}

// Builds a successful parse reply with two videos: a 720p one with the given backup addresses and
// an "auto" one that has no backup list at all. An empty argument still gives the 720p video a
// list, only an empty one.
QString parseReply(const QStringList& standbyOf720)
{
    QJsonArray standby;
    for (const QString& url : standbyOf720)
        standby.append(QJsonObject{{QStringLiteral("url"), url}});
    const QJsonArray videos{QJsonObject{{QStringLiteral("formatNote"), QStringLiteral("720p")},
                                        {QStringLiteral("standby_items"), standby}},
                            QJsonObject{{QStringLiteral("formatNote"), QStringLiteral("auto")}}};
    // The error code is the text "0000", which marks success. A number in its place is not
    // accepted, as failedParseRepliesLeaveTheBackupsAlone() shows.
    const QJsonObject reply{{QStringLiteral("code"), QJsonObject{{QStringLiteral("error"), QStringLiteral("0000")}}},
                            {QStringLiteral("data"), QJsonObject{{QStringLiteral("videos"), videos}}}};
    return QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact));
}

} // namespace

// Works on the binding from both ends. Tests call Spindrel and read what the fake engine recorded,
// or take a callback that Spindrel registered and call it as the engine would. The binding is a
// singleton whose tables last for the whole run, so tests use different engine ids (300, 501, 601,
// 700 and so on) to keep leftovers apart. The order of the slots matters too, because
// searchAnswersWithItsOwnNumbers() expects the first search numbers.
class TestSpindrelBinding : public QObject
{
    Q_OBJECT

private:
    FakeEngine* m_fake = nullptr;
    Spindrel* m_spindrel = nullptr;

    // Gives an empty text when the function was not called, so a missing call shows up as a failed
    // comparison instead of a last() on an empty list. Arguments are joined by bars, and true and
    // false appear as 1 and 0.
    QString lastCall(const QString& name) const
    {
        const QStringList calls = m_fake->callsOf(name);
        return calls.isEmpty() ? QString() : calls.last();
    }

private slots:
    void initTestCase()
    {
        // A relative path is refused, and the refusal does not stand in the way of the path set
        // next. Both come before the first Spindrel::instance(), after which the engine has to be
        // loaded.
        QVERIFY(!Spindrel::setEnginePath(QStringLiteral("fake_engine/libSpindrel.so")));
        QVERIFY(Spindrel::setEnginePath(FakeEngine::libraryPath()));
        m_spindrel = Spindrel::instance();
        QVERIFY(m_spindrel->isLoaded());
        m_fake = new FakeEngine;
        QVERIFY(m_fake->isLoaded());
    }

    void cleanupTestCase() { delete m_fake; }

    // Canned results survive this, so tests that set them for a call others also make end by
    // setting an empty list.
    void init() { m_fake->clearCalls(); }

    void loadingRegistersEveryCallbackOnce()
    {
        // Once an engine is loaded the path can no longer be changed, not even to another build of
        // the library.
        QVERIFY(!Spindrel::setEnginePath(FakeEngine::libraryPath(true)));
        const char* setters[] = {"setDownloadingCallback", "setDownloadBeginCallback", "setDownloadDoneCallback",
                                 "setDownloadOperateStateCallback", "setParseUtubedlUrlCallback",
                                 "setRequestFromRemoteWwebServerCallback", "setSearchResultCallback",
                                 "setAssociateCallback", "setAssociateHistoryCallback", "setPerformRemoteUrlCallback",
                                 "setConvertProgressCallback", "setConvertSubtitleToLyricsCallback",
                                 "setConvertVideoToMp3Callback", "setSitesLoginUrlInfoCallback"};
        // The fake keeps what was passed to each setter, so a null pointer means the binding did
        // not register that callback. The setter's name is the failure message.
        for (const char* setter : setters)
            QVERIFY2(m_fake->callback<void*>(setter), setter);
    }

    // Searches first: the run's search numbers start here.
    void searchAnswersWithItsOwnNumbers()
    {
        // The engine hands out 501 and 502, yet the callers get 1 and 2 from the binding's own
        // count. Another search placed before this test would shift those numbers.
        m_fake->setResults("search", {501, 502});
        QSignalSpy results(m_spindrel, &Spindrel::sSearchResult);
        const int first = m_spindrel->search(QStringLiteral("https://youtu.be/abcdefghijk?t=3"), 7, false);
        const int second = m_spindrel->search(QStringLiteral("https://v.example/s?q=x&PelmoraSearch=1"), 1000, true);
        QCOMPARE(first, 1);
        QCOMPARE(second, 2);
        // The short link is written out as a watch address, and its ?t=3 becomes &t=3 because the
        // address now has a query already. The second address goes through unchanged.
        QCOMPARE(m_fake->callsOf(QStringLiteral("search")),
                 QStringList({QStringLiteral("search(https://www.youtube.com/watch?v=abcdefghijk&t=3|)"),
                              QStringLiteral("search(https://v.example/s?q=x&PelmoraSearch=1|)")}));
        auto reply = m_fake->callback<ReplyCallback>("setSearchResultCallback");
        // The replies come in reverse order and must still find their own requests. An entry is
        // used up by its first reply, so the repeated 501 and the unknown 999 give no signal: four
        // replies, two signals.
        onEngineThread([&] {
            reply(502, 200, "second");
            reply(501, 200, "first");
            reply(501, 200, "first again");
            reply(999, 200, "unknown");
        });
        QCOMPARE(results.size(), 2);
        // In order: search number, date flag, type, status and text. The true passed to search()
        // arrives as 1.
        QCOMPARE(results[0], QVariantList({2, 1, 1000, 200, QStringLiteral("second")}));
        QCOMPARE(results[1], QVariantList({1, 0, 7, 200, QStringLiteral("first")}));
        m_fake->setResults("search", {});
    }

    void searchesStartedBeforeAClearAreDropped()
    {
        m_fake->setResults("search", {601});
        QSignalSpy results(m_spindrel, &Spindrel::sSearchResult);
        m_spindrel->search(QStringLiteral("https://v.example/s?q=y"), 1, true);
        m_spindrel->clearActiveSearches();
        // This asks by the engine's id, not by the number that search() returned.
        QVERIFY(!m_spindrel->isActiveSearch(601));
        // The engine may still answer a search that was cleared. With its entry gone, the reply
        // has no request to go to and is dropped.
        onEngineThread([&] { m_fake->callback<ReplyCallback>("setSearchResultCallback")(601, 200, "late"); });
        QCOMPARE(results.size(), 0);
        m_fake->setResults("search", {});
    }

    void downloadFileSendsTheAddressWithoutItsQualityMarker_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("sent");
        QTest::newRow("none") << "http://h/v.mp4" << "http://h/v.mp4";
        QTest::newRow("one") << "http://h/v.mp4&vexlar_quality=720" << "http://h/v.mp4";
        // Only the last marker and what follows it are removed, so an earlier one stays part of
        // the address.
        QTest::newRow("two, cut at the last") << "http://h/v&vexlar_quality=1&vexlar_quality=2"
                                              << "http://h/v&vexlar_quality=1";
        // A marker at position 0 is left alone, as cutting there would leave no address at all.
        QTest::newRow("at the start") << "&vexlar_quality=720" << "&vexlar_quality=720";
    }
    void downloadFileSendsTheAddressWithoutItsQualityMarker()
    {
        QFETCH(QString, url);
        m_fake->setResults("downloadFile", {42});
        QCOMPARE(m_spindrel->downloadFile(url, QStringLiteral("/d/ü.mp4"), QString(), true, 6, 720), 42);
        QFETCH(QString, sent);
        // The path has a letter outside ASCII, which shows that texts survive the way to the
        // engine. The 42 from the engine is returned as it is.
        QCOMPARE(lastCall(QStringLiteral("downloadFile")),
                 QStringLiteral("downloadFile(%1|/d/ü.mp4|1|6|720|)").arg(sent));
        m_fake->setResults("downloadFile", {});
    }

    void aReusedDownloadCallsTheEngineOncePerAddressText()
    {
        const QString thumb = QStringLiteral("http://h/t.jpg");
        // The results are used up in order. The first call gets -1, the second asks the engine
        // again and gets 70, and the third is answered with 70 without an engine call: three
        // requests, two calls.
        m_fake->setResults("downloadFile", {-1, 70, 71});
        QCOMPARE(m_spindrel->downloadFile(thumb, QStringLiteral("/d/t.jpg"), QString(), false, 0, -2), -1);
        // A failed id is stored but never reused.
        QCOMPARE(m_spindrel->downloadFile(thumb, QStringLiteral("/d/t.jpg"), QString(), false, 0, -2), 70);
        QCOMPARE(m_spindrel->downloadFile(thumb, QStringLiteral("/d/t.jpg"), QString(), false, 0, -2), 70);
        QCOMPARE(m_fake->callsOf(QStringLiteral("downloadFile")).size(), 2);
        // The engine would be sent the same address as before, since the marker is cut off. Reuse
        // goes by the text as passed in, however, so this counts as a new download and gets 71.
        QCOMPARE(m_spindrel->downloadFile(thumb + QStringLiteral("&vexlar_quality=1"), QStringLiteral("/d/t.jpg"),
                                          QString(), false, 0, -2),
                 71);
        QCOMPARE(m_fake->callsOf(QStringLiteral("downloadFile")).size(), 3);
        m_fake->setResults("downloadFile", {});
    }

    void aSavePathMustFitTheEnginesBuffer()
    {
        // One slash and size - 2 letters make size - 1 bytes, which leaves exactly one for the
        // terminating zero. The letters are plain ASCII, so characters and bytes are the same
        // number here.
        const QString fits = QLatin1Char('/') + QString(Spindrel::kSavePathBufferSize - 2, QLatin1Char('a'));
        QVERIFY(m_spindrel->downloadFile(QStringLiteral("http://h/x"), fits, QString(), false, 0, 0) > 0);
        QVERIFY(lastCall(QStringLiteral("downloadFile")).contains(fits));
        m_fake->clearCalls();
        // One letter more and nothing is left for the terminating zero. The call fails with -1
        // before the engine is asked, rather than sending a shortened path.
        QCOMPARE(m_spindrel->downloadFile(QStringLiteral("http://h/x"), fits + QLatin1Char('a'), QString(), false, 0, 0),
                 -1);
        QVERIFY(m_fake->callsOf(QStringLiteral("downloadFile")).isEmpty());
    }

    void callsPassTheirTextsInOrder()
    {
        m_spindrel->parseUrl(2, QStringLiteral("https://youtu.be/abcdefghijk"), 720, QStringLiteral("vtt"),
                             QStringLiteral("en"), QStringLiteral("/d/Video"), false, QStringLiteral("17"));
        // The empty field between the save path and the 0 is not one of the arguments given above.
        // It shifts the false and the 17 one place to the right.
        QCOMPARE(lastCall(QStringLiteral("parseUrl")),
                 QStringLiteral("parseUrl(2|https://www.youtube.com/watch?v=abcdefghijk|720|vtt|en|/d/Video||0|17)"));
        // The options behind the quotes belong to the same text: it is neither split nor rewritten
        // on its way to the engine.
        m_spindrel->requestFromRemoteWwebServer(QStringLiteral("https://youtu.be/x\"quality*720\"type*video\"subtitleLan*\"param*5"));
        QCOMPARE(lastCall(QStringLiteral("requestFromRemoteWwebServer")),
                 QStringLiteral("requestFromRemoteWwebServer(https://youtu.be/x\"quality*720\"type*video\"subtitleLan*\"param*5|)"));
        m_spindrel->setProxyServer(QStringLiteral("socks5h://127.0.0.1:9050"), QStringLiteral("u:p"));
        QCOMPARE(lastCall(QStringLiteral("setProxyServer")), QStringLiteral("setProxyServer(socks5h://127.0.0.1:9050|u:p)"));
        // The engine's 1 is turned into true. isSearchlistUrl() has no canned result and comes
        // back false.
        m_fake->setResults("isSearchMixedUlr", {1});
        QVERIFY(m_spindrel->isSearchMixedUlr(QStringLiteral("https://v.example/watch?v=1&list=2")));
        QVERIFY(!m_spindrel->isSearchlistUrl(QStringLiteral("https://v.example/watch?v=1")));
        m_fake->setResults("getMediaDuration", {83});
        QCOMPARE(m_spindrel->getMediaDuration(QStringLiteral("/d/a.mp3")), 83);
        m_spindrel->setDownloadTask(4);
        m_spindrel->stopDownload(9);
        m_spindrel->terminationAll();
        // Compares only the last three calls, as the list also holds the earlier ones of this
        // test.
        QCOMPARE(m_fake->calls().mid(m_fake->calls().size() - 3),
                 QStringList({QStringLiteral("setDownloadTask(4)"), QStringLiteral("stopDownload(9)"),
                              QStringLiteral("terminationAll()")}));
    }

    void signedInSitesSendTheirCookies()
    {
        // The cache is asked with an address and answers for one host only, so the second request
        // below must go out with its cookie field empty.
        CefCookiesManage::instance()->setCookieCache([](const QString& address) {
            return QUrl(address).host() == QLatin1String("www.youtube.com") ? QStringLiteral("PREF=a; SID=secret;x")
                                                                             : QString();
        });
        m_fake->setLoginCookie(QStringLiteral("youtube.com"), QStringLiteral("SID"));
        m_spindrel->parseUtubedlUrl(QStringLiteral("https://www.youtube.com/watch?v=abcdefghijk"), 1, 2);
        QCOMPARE(lastCall(QStringLiteral("parseUtubedlUrl")),
                 QStringLiteral("parseUtubedlUrl(https://www.youtube.com/watch?v=abcdefghijk|PREF=a; SID=secret;x)"));
        m_spindrel->parseUtubedlUrl(QStringLiteral("https://other.example/v"), 1, 2);
        QCOMPARE(lastCall(QStringLiteral("parseUtubedlUrl")), QStringLiteral("parseUtubedlUrl(https://other.example/v|)"));
        // The cache outlives the test. Left in place, it would add cookies to later YouTube
        // requests.
        CefCookiesManage::instance()->setCookieCache({});
    }

    void downloadEventsAreTranslated_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("httpCode");
        QTest::addColumn<bool>("live");
        // A live stream is marked by 10000 added to the status: 10206 becomes 206 with the live
        // flag set.
        QTest::newRow("live partial") << 10206 << 206 << true;
        QTest::newRow("live") << 10200 << 200 << true;
        // Only codes above 10000 are split. Exactly 10000 would leave a status of 0, so it is
        // passed on unchanged and not as live.
        QTest::newRow("10000 itself") << 10000 << 10000 << false;
        QTest::newRow("forbidden") << 403 << 403 << false;
    }
    void downloadEventsAreTranslated()
    {
        QFETCH(int, code);
        QSignalSpy begins(m_spindrel, &Spindrel::sDownloadBegin);
        // The callback has three arguments and the signal four, the last one being the live flag
        // taken from the code.
        onEngineThread([&] { m_fake->callback<BeginCallback>("setDownloadBeginCallback")(5, code, 1234); });
        QCOMPARE(begins.size(), 1);
        QFETCH(int, httpCode);
        QFETCH(bool, live);
        QCOMPARE(begins[0], QVariantList({5, httpCode, qlonglong(1234), live}));
    }

    void progressNamesItsThreadByABit()
    {
        QSignalSpy progress(m_spindrel, &Spindrel::sDownloading);
        auto downloading = m_fake->callback<DownloadingCallback>("setDownloadingCallback");
        onEngineThread([&] {
            // Thread 3 is reported as the bit 1 << 3 = 8, next to the plain 3. Thread 0 and a
            // negative thread both give 0, so thread 0 does not get the bit 1 that the shift would
            // produce. The other numbers pass through unchanged.
            downloading(5, 3, 100, 50, 20, 9);
            downloading(5, 0, 100, 50, 20, 9);
            downloading(5, -1, 100, 100, 40, 9);
        });
        QCOMPARE(progress.size(), 3);
        QCOMPARE(progress[0], QVariantList({5, 8, 3, qlonglong(100), qlonglong(50), qlonglong(20), 9}));
        QCOMPARE(progress[1].at(1).toInt(), 0);
        QCOMPARE(progress[2].at(1).toInt(), 0);
    }

    void aParseReplyIsDeliveredOnceWithItsRequest()
    {
        m_fake->setResults("parseUtubedlUrl", {300});
        QSignalSpy parsed(m_spindrel, &Spindrel::sParseUtubedlUrl);
        const QString page = QStringLiteral("https://v.example/watch?v=1");
        // Unlike search(), this returns the engine's own id. The 4 and the 9 do not go to the
        // engine: the binding keeps them and adds them to the reply.
        QCOMPARE(m_spindrel->parseUtubedlUrl(page, 4, 9), 300);
        const QByteArray reply
            = parseReply({QStringLiteral("http://a/1"), QStringLiteral("http://a/2")}).toUtf8();
        auto callback = m_fake->callback<ReplyCallback>("setParseUtubedlUrlCallback");
        onEngineThread([&] {
            // The first reply uses up the entry for 300. The repeat and the unrequested 301
            // therefore give no signal.
            callback(300, 200, reply.constData());
            callback(300, 200, reply.constData());
            callback(301, 200, reply.constData());
        });
        QCOMPARE(parsed.size(), 1);
        QCOMPARE(parsed[0], QVariantList({300, 200, QString::fromUtf8(reply), 4, 9}));
        // Backups are looked up by page address and height, and several are joined with
        // semicolons. A height the reply did not list gives an empty text.
        QCOMPARE(m_spindrel->standbyUrl(page, 720), QStringLiteral("http://a/1;http://a/2"));
        QCOMPARE(m_spindrel->standbyUrl(page, 1080), QString());

        // A later good reply for the page replaces its backups, also with none.
        m_fake->setResults("parseUtubedlUrl", {302});
        m_spindrel->parseUtubedlUrl(page, 4, 9);
        const QByteArray bare = parseReply({}).toUtf8();
        // A good reply with an empty list must clear the old addresses, or the page would keep
        // offering backups it no longer has.
        onEngineThread([&] { callback(302, 200, bare.constData()); });
        QCOMPARE(m_spindrel->standbyUrl(page, 720), QString());
        m_fake->setResults("parseUtubedlUrl", {});
    }

    // The engine can answer before the call has returned its id, when the request is not yet in
    // the binding's table. The reply has to wait for that entry: without it, the values 6 and 1
    // could not be given back, or the reply would be dropped as unknown.
    void aQuickReplyCannotOvertakeItsRequest()
    {
        // The reply comes from a thread of the engine's while the call is still running: the
        // signals reach this thread queued.
        QList<QVariantList> parsed;
        QList<QVariantList> results;
        // Declared after the two lists, so it is destroyed before them. That disconnects the
        // lambdas first, even if a check fails and leaves the test early, and no late signal can
        // write to a list that is gone.
        QObject receiver;
        // With a receiver that lives in this thread, a signal from another thread is queued, so
        // both lists are only touched here. A spy would record in the engine's thread while this
        // one reads.
        connect(m_spindrel, &Spindrel::sParseUtubedlUrl, &receiver,
                [&](int id, int code, const QString& text, int page, int idx) {
                    parsed.append({id, code, text, page, idx});
                });
        connect(m_spindrel, &Spindrel::sSearchResult, &receiver,
                [&](int number, int datetime, int type, int code, const QString& text) {
                    results.append({number, datetime, type, code, text});
                });
        m_fake->setImmediateReply("parseUtubedlUrl", 200, "quick parse");
        const int id = m_spindrel->parseUtubedlUrl(QStringLiteral("ftp://not.fetched/"), 6, 1);
        m_fake->setImmediateReply("search", 200, "quick search");
        const int number = m_spindrel->search(QStringLiteral("ftp://not.fetched/"), 2, false);
        // Queued signals are delivered only while events are processed, which qWaitFor() does
        // between its checks.
        QVERIFY(QTest::qWaitFor([&] { return parsed.size() == 1 && results.size() == 1; }, 5000));
        QCOMPARE(parsed[0], QVariantList({id, 200, QStringLiteral("quick parse"), 6, 1}));
        QCOMPARE(results[0], QVariantList({number, 0, 2, 200, QStringLiteral("quick search")}));
    }

    void failedParseRepliesLeaveTheBackupsAlone_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::newRow("not json") << "oops";
        QTest::newRow("array") << "[]";
        // The video list is empty here and in the next row on purpose. Taken for a good reply,
        // either one would wipe the stored backup. The number 0 is not the text "0000".
        QTest::newRow("error code") << R"({"code":{"error":"10003"},"data":{"videos":[]}})";
        QTest::newRow("numeric code") << R"({"code":{"error":0},"data":{"videos":[]}})";
    }
    void failedParseRepliesLeaveTheBackupsAlone()
    {
        const QString page = QStringLiteral("https://v.example/kept");
        // Puts a known backup in place first; the bad reply for the same page must then leave it
        // standing.
        m_spindrel->storeStandbyUrls(page, parseReply({QStringLiteral("http://b/1")}));
        QFETCH(QString, reply);
        m_spindrel->storeStandbyUrls(page, reply);
        QCOMPARE(m_spindrel->standbyUrl(page, 720), QStringLiteral("http://b/1"));
    }

    // After a sign-in the cookie manager emits one signal with the address, the cookies, the kind
    // of request, its parameters joined by semicolons, and an old id. The binding repeats the
    // request from these alone, and each part below checks one kind.
    void aSignInRepeatsTheInterruptedRequest()
    {
        CefCookiesManage* cookies = CefCookiesManage::instance();
        QSignalSpy results(m_spindrel, &Spindrel::sSearchResult);
        QSignalSpy resets(m_spindrel, &Spindrel::sResetParseCallbackIdChange);
        QSignalSpy parsed(m_spindrel, &Spindrel::sParseUtubedlUrl);
        QSignalSpy reparseItem(m_spindrel, &Spindrel::sReparseDownloadItem);
        QSignalSpy reparseAll(m_spindrel, &Spindrel::sReparseAllItems);

        // A search: its number keeps the entry, which now belongs to the new engine search.
        m_fake->setResults("search", {700, 701});
        const int number = m_spindrel->search(QStringLiteral("https://v.example/s?q=z"), 3, false);
        // The parameters are search number, date flag and type. The number is the one the caller
        // already holds, so the repeat runs as engine search 701 under the same number.
        emit cookies->toSpindrelOpearate(QStringLiteral("https://youtu.be/s"), QStringLiteral("SID=1"),
                                         CefCookiesManage::OperateSearch, QStringLiteral("%1;0;3").arg(number), -1);
        QCOMPARE(lastCall(QStringLiteral("search")), QStringLiteral("search(https://youtu.be/s|SID=1)"));
        auto searchReply = m_fake->callback<ReplyCallback>("setSearchResultCallback");
        onEngineThread([&] {
            // Engine id 700 lost its entry when the search was repeated, so its late reply is
            // dropped and only the one for 701 gets through.
            searchReply(700, 200, "before");
            searchReply(701, 200, "after");
        });
        QCOMPARE(results.size(), 1);
        QCOMPARE(results[0], QVariantList({number, 0, 3, 200, QStringLiteral("after")}));

        // A parse of the web-parse panel under a new id.
        m_fake->setResults("parseUtubedlUrl", {800});
        // The parameters 2 and 5 take the places that page and index have in parseUtubedlUrl(),
        // and 40 is the id the panel still waits for.
        emit cookies->toSpindrelOpearate(QStringLiteral("https://v.example/p"), QStringLiteral("SID=1"),
                                         CefCookiesManage::OperateWebParse, QStringLiteral("2;5"), 40);
        QCOMPARE(resets.size(), 1);
        // The new id comes first, then the old one, so that the holder of 40 can switch to 800
        // before the reply arrives.
        QCOMPARE(resets[0], QVariantList({800, 40}));
        onEngineThread([&] { m_fake->callback<ReplyCallback>("setParseUtubedlUrlCallback")(800, 200, "{}"); });
        QCOMPARE(parsed.size(), 1);
        QCOMPARE(parsed[0].at(3).toInt(), 2);
        QCOMPARE(parsed[0].at(4).toInt(), 5);

        // Shapes the re-run does not take.
        m_fake->clearCalls();
        // Three signals that must do nothing: a kind that is not repeated here, a search with two
        // parameters instead of three, and a kind of 0. Neither the engine nor the id change may
        // see a trace of them.
        emit cookies->toSpindrelOpearate(QStringLiteral("https://v.example/p"), QString(),
                                         CefCookiesManage::OperateParseItem, QString(), -1);
        emit cookies->toSpindrelOpearate(QStringLiteral("https://v.example/p"), QString(),
                                         CefCookiesManage::OperateSearch, QStringLiteral("1;2"), -1);
        emit cookies->toSpindrelOpearate(QStringLiteral("https://v.example/p"), QString(),
                                         CefCookiesManage::SpindrelOperate(0), QStringLiteral("1;2"), -1);
        QVERIFY(m_fake->calls().isEmpty());
        QCOMPARE(resets.size(), 1);

        // The parameter is the id of the download item. The engine is not called by the test's
        // expectation here; the item's owner is told through a signal instead.
        emit cookies->toSpindrelOpearate(QStringLiteral("https://v.example/p"), QString(),
                                         CefCookiesManage::OperateDownloadItem, QStringLiteral("77"), -1);
        QCOMPARE(reparseItem.size(), 1);
        QCOMPARE(reparseItem[0].at(0).toInt(), 77);
        // The spy has been listening since the start of the test, so a count of one also shows
        // that the searches and parses above did not ask for all items to be parsed again.
        QCOMPARE(reparseAll.size(), 1);
        m_fake->setResults("search", {});
        m_fake->setResults("parseUtubedlUrl", {});
    }

    void theProgramsOwnRequestsAnswerLater()
    {
        FakeHttpServer server;
        QVERIFY(server.listen());
        server.route("POST", "/api", {200, R"({"ok":1})", {}, 0});
        server.route("GET", "/missing", {404, "gone", {}, 0});
        QSignalSpy replies(m_spindrel, &Spindrel::sPerformRemoteUrl);
        const int post = m_spindrel->performRemoteUrl(server.baseUrl().toString() + QStringLiteral("/api"),
                                                      QStringLiteral(R"({"a":"ü"})"), true);
        const int get = m_spindrel->performRemoteUrl(server.baseUrl().toString() + QStringLiteral("/missing"),
                                                     QStringLiteral("ignored"), false);
        // Listening and closing again yields a port that was free a moment ago, so that the
        // connection below is refused at once instead of running into a time-out.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        const int refused = m_spindrel->performRemoteUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(port), QString(), false);
        // An address that is not a web address is answered like a failed connection, with status 0
        // and no text, and the file's contents do not come back.
        const int local = m_spindrel->performRemoteUrl(QStringLiteral("file:///etc/passwd"), QString(), false);
        // Even requests that fail at once must not answer from inside the call. The caller gets
        // its id first and can then recognise the reply.
        QCOMPARE(replies.size(), 0);
        QCOMPARE(get, post + 1);
        QVERIFY(QTest::qWaitFor([&] { return replies.size() == 4; }, 10000));
        // The four replies may come in any order, so they are sorted by id before they are
        // compared.
        QMap<int, QVariantList> byId;
        for (const QVariantList& r : replies)
            byId.insert(r.at(0).toInt(), r);
        QCOMPARE(byId[post], QVariantList({post, 200, QStringLiteral(R"({"ok":1})")}));
        QCOMPARE(byId[get], QVariantList({get, 404, QStringLiteral("gone")}));
        QCOMPARE(byId[refused], QVariantList({refused, 0, QString()}));
        QCOMPARE(byId[local], QVariantList({local, 0, QString()}));
        const auto requests = server.requests();
        // Only the POST and the GET reached the server; the refused and the local request did not.
        QCOMPARE(requests.size(), 2);
        // The two requests run side by side, so either may have been recorded first.
        const auto postRequest = requests[0].method == "POST" ? requests[0] : requests[1];
        // The body must arrive as UTF-8, where the ü takes two bytes, and is labelled as JSON.
        QCOMPARE(postRequest.body, QString::fromUtf8(R"({"a":"ü"})").toUtf8());
        QCOMPARE(postRequest.headers.value("content-type"), QByteArray("application/json"));
    }
};

HARLUNE_TEST_GUILESS_MAIN(TestSpindrelBinding)
#include "tst_spindrel_binding.moc"
