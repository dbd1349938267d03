/*
 * Follows advertisement data from the HTTP reply to a placement ready for display, with a local
 * fake server and a fake download engine standing in for the network. A request fetches the JSON
 * list, the list is accepted or rejected as a whole, and a placement becomes ready once its
 * picture is on disk or if it needs none. The server address, engine path and request paths must
 * be set up before the service is first used. Server and engine then live through the whole run,
 * while the service is released after each test.
 */
#include "common/core/DeploymentSettings.h"
#include "downloader/app/EditionResources.h"
#include "downloader/app/services/Ad.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Config.h"
#include "downloader/storage/StoragePath.h"
#include "tests/fakes/FakeEngine.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/fakes/TestEnvironment.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Builds a complete placement entry that each test then varies. Width and Height are strings, as
// the service expects them.
QJsonObject entry(const QString& bar, const QString& picture, QJsonObject broadcastExtra = {},
    QJsonObject rectExtra = {})
{
    QJsonObject broadcast{{QStringLiteral("Picture"), picture}, {QStringLiteral("Text"), QStringLiteral("Try it")},
        {QStringLiteral("Behavior"),
            QJsonObject{{QStringLiteral("ClickType"), QStringLiteral("browse")},
                {QStringLiteral("Url"), QStringLiteral("https://www.example.test/offer")}}}};
    // Extras are merged last and insert() replaces an existing key, so a caller can override a
    // default as well as add a field.
    for (auto it = broadcastExtra.begin(); it != broadcastExtra.end(); ++it)
        broadcast.insert(it.key(), it.value());
    QJsonObject rect{{QStringLiteral("Bar"), bar}, {QStringLiteral("Width"), QStringLiteral("300")},
        {QStringLiteral("Height"), QStringLiteral("match-parent")},
        {QStringLiteral("Pos"),
            QJsonObject{{QStringLiteral("Direction"), QStringLiteral("RightBottom")},
                {QStringLiteral("Point"), QJsonObject{{QStringLiteral("X"), 12.9}, {QStringLiteral("Y"), -3.7}}}}}};
    for (auto it = rectExtra.begin(); it != rectExtra.end(); ++it)
        rect.insert(it.key(), it.value());
    return QJsonObject{{QStringLiteral("Broadcasts"), QJsonArray{broadcast}}, {QStringLiteral("BroadcastRect"), rect}};
}

// Wraps the entries in the envelope that the service unpacks, with the status under "code" and the
// list under "data".
QByteArray reply(const QJsonArray& data)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("code"), QJsonObject{{QStringLiteral("error"), QStringLiteral("00000")}}},
                             {QStringLiteral("data"), data}})
        .toJson();
}

} // namespace

class TestAd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void emptyDataIsStoredAndMakesNothingReady();
    void oneIncompleteEntryRejectsAllAndRetries_data();
    void oneIncompleteEntryRejectsAllAndRetries();
    void fieldsOfAPlacement();
    void picturesComeThroughTheEngine();
    void pictureOnDiskIsReadyAtOnce();
    void refusedPictureIsNotAskedForeverAgain();

private:
    // Sets what the server returns for the next requests, so it has to be called before
    // requestAdData().
    void answer(const QByteArray& body) { m_server.route("GET", "/ads", {200, body, {}, 0}); }
    int adRequests() const;

    QTemporaryDir m_dir;
    FakeHttpServer m_server;
    // Created in initTestCase() and not with the class, because the engine library has to be
    // loaded first.
    std::unique_ptr<FakeEngine> m_engine;
};

void TestAd::initTestCase()
{
    // The server must be listening before its base address is written into the deployment file.
    QVERIFY(m_server.listen());
    const QString path = m_dir.filePath(QStringLiteral("deployment.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject{{QStringLiteral("downloaderBackend"), m_server.baseUrl().toString()}}).toJson());
    // Closing flushes the buffered text to disk; the reload below would otherwise find an
    // incomplete file.
    file.close();
    qputenv("HARLUNE_DEPLOYMENT_FILE", QFile::encodeName(path));
    DeploymentSettings::reload();
    // The path has to be set before the first call to Spindrel::instance(), which works with the
    // library found there.
    QVERIFY(Spindrel::setEnginePath(FakeEngine::libraryPath()));
    QVERIFY(Spindrel::instance()->isLoaded());
    m_engine = std::make_unique<FakeEngine>();
    urlJson() = QJsonObject{{QStringLiteral("getAdvertisement"), QStringLiteral("/ads")},
        {QStringLiteral("argProductName"), QStringLiteral("HarluneDownload")},
        {QStringLiteral("argPlatformNameWin"), QStringLiteral("linux")}};
}

// Server and engine keep their records between tests, so both are cleared or the counts would
// include earlier calls.
void TestAd::init()
{
    m_server.clearRequests();
    m_engine->clearCalls();
}

// Drops the loaded data with the instance. Without this, the next test's wait for isDataLoaded()
// would end before its own reply came in.
void TestAd::cleanup()
{
    Ad::release();
}

int TestAd::adRequests() const
{
    int count = 0;
    for (const FakeHttpServer::Request& request : m_server.requests())
        count += request.path == "/ads";
    return count;
}

void TestAd::emptyDataIsStoredAndMakesNothingReady()
{
    answer(reply(QJsonArray()));
    Ad::instance()->requestAdData();
    QTRY_VERIFY(Ad::instance()->isDataLoaded());
    // Product and platform come from the table filled in initTestCase(); the language is added as
    // its code.
    QCOMPARE(m_server.requests().first().query, QByteArray("product=HarluneDownload&platform=linux&lang=en"));
    // What is stored is the "data" array alone as JSON text, without the envelope around it.
    QCOMPARE(Config::instance()->getAdData(), QString::fromUtf8(QJsonDocument(QJsonArray()).toJson()));
    // An empty list counts as loaded, so loaded data does not mean that an item exists; callers
    // must check for null.
    QVERIFY(!Ad::instance()->adItem(QStringLiteral("Home")));
}

void TestAd::oneIncompleteEntryRejectsAllAndRetries_data()
{
    QTest::addColumn<QJsonObject>("bad");
    QJsonObject noPos = entry(QStringLiteral("Video"), QStringLiteral("https://img.test/v.png"));
    // Qt's JSON objects are values: toObject() returns a copy, so the shortened rectangle has to
    // be inserted again to take effect.
    QJsonObject rect = noPos.value(QStringLiteral("BroadcastRect")).toObject();
    rect.remove(QStringLiteral("Pos"));
    noPos.insert(QStringLiteral("BroadcastRect"), rect);
    QTest::newRow("no Pos") << noPos;
    QJsonObject noBroadcast = entry(QStringLiteral("Video"), QStringLiteral("https://img.test/v.png"));
    noBroadcast.insert(QStringLiteral("Broadcasts"), QJsonArray());
    QTest::newRow("no broadcast") << noBroadcast;
    // The value itself is fine, but a number in place of a string makes the entry incomplete.
    QTest::newRow("width as a number")
        << entry(QStringLiteral("Video"), QStringLiteral("https://img.test/v.png"), {}, {{QStringLiteral("Width"), 300}});
}

void TestAd::oneIncompleteEntryRejectsAllAndRetries()
{
    QFETCH(QJsonObject, bad);
    // The first entry is complete and its placement needs no picture, so it would be ready alone.
    // Its absence below shows that one bad entry discards the whole reply.
    answer(reply(QJsonArray{entry(QStringLiteral("Exit"), QStringLiteral("https://img.test/e.png")), bad}));
    Ad::instance()->requestAdData();
    QTRY_VERIFY(Ad::instance()->isDataLoaded());
    QVERIFY(!Ad::instance()->adItem(QStringLiteral("Exit")));
    QVERIFY(m_engine->callsOf(QStringLiteral("downloadFile")).isEmpty());
    // Expects the first request and one retry. The limit is the retry delay plus two seconds of
    // slack.
    QTRY_COMPARE_WITH_TIMEOUT(adRequests(), 2, Ad::RetryDelayMs + 2000);
}

void TestAd::fieldsOfAPlacement()
{
    const QJsonObject banner{{QStringLiteral("showBanner"), true}, {QStringLiteral("bannerUrl"), QStringLiteral("https://b.test")},
        {QStringLiteral("allBannerUrlText"),
            QJsonObject{{QStringLiteral("en"), QStringLiteral("Learn more")}, {QStringLiteral("de"), QStringLiteral("Mehr")}}}};
    // Has a banner address but no "showBanner", to show that the switch decides whether the other
    // keys are read.
    const QJsonObject bannerWithoutSwitch{{QStringLiteral("bannerUrl"), QStringLiteral("https://b.test")}};
    answer(reply(QJsonArray{entry(QStringLiteral("Exit"), QStringLiteral("not an address"), banner),
        entry(QStringLiteral("Exit"), QStringLiteral("https://second.test/x.png")),
        entry(QStringLiteral("Music"), QStringLiteral("not an address either"), bannerWithoutSwitch)}));
    QSignalSpy updates(Ad::instance(), &Ad::sAdInfoUpdate);
    Ad::instance()->requestAdData();
    QTRY_VERIFY(Ad::instance()->adItem(QStringLiteral("Exit")));
    const AdItemPtr exit = Ad::instance()->adItem(QStringLiteral("Exit"));
    // The first entry of a placement wins; "Exit" needs no picture.
    QCOMPARE(exit->picture, QStringLiteral("not an address"));
    QCOMPARE(exit->direction, 3);
    // Coordinates are cut towards zero: 12.9 becomes 12 and -3.7 becomes -3, where rounding down
    // would give -4.
    QCOMPARE(exit->pointX, 12);
    QCOMPARE(exit->pointY, -3);
    QCOMPARE(exit->width, 300);
    // "match-parent" is stored as 0, so a height of 0 stands for filling the parent and not for an
    // empty area.
    QCOMPARE(exit->height, 0);
    QCOMPARE(exit->clickType, 1);
    QVERIFY(exit->showBanner);
    // The text is picked from the table by the current language, here "en".
    QCOMPARE(exit->bannerUrlText, QStringLiteral("Learn more"));
    QVERIFY(!updates.isEmpty());
    // Without "showBanner" the banner keys are not read, and a placement without picture is not ready.
    QVERIFY(!Ad::instance()->adItem(QStringLiteral("Music")));
    QVERIFY(m_engine->callsOf(QStringLiteral("downloadFile")).isEmpty());
}

void TestAd::picturesComeThroughTheEngine()
{
    // 41 is the task id the engine will return, and the signals emitted below are matched against
    // it.
    m_engine->setResults("downloadFile", {41});
    const QString picture = QStringLiteral("https://img.test/home.png");
    answer(reply(QJsonArray{entry(QStringLiteral("Home"), picture)}));
    Ad::instance()->requestAdData();
    QTRY_COMPARE(m_engine->callsOf(QStringLiteral("downloadFile")).size(), 1);
    QVERIFY(m_engine->callsOf(QStringLiteral("downloadFile")).first().contains(StoragePath::getSnapshotPath(picture)));
    // The download has been asked for but not finished, so the placement is held back until the
    // picture is there.
    QVERIFY(!Ad::instance()->adItem(QStringLiteral("Home")));

    QSignalSpy updates(Ad::instance(), &Ad::sAdInfoUpdate);
    // Neither signal may complete the item: the first has the right id but a second value other
    // than -1, the second has -1 but a foreign id. Only 41 together with -1 counts.
    emit Spindrel::instance()->sDownloadDone(41, 0);
    emit Spindrel::instance()->sDownloadDone(7, -1);
    QVERIFY(!Ad::instance()->adItem(QStringLiteral("Home")));
    emit Spindrel::instance()->sDownloadDone(41, -1);
    const AdItemPtr home = Ad::instance()->adItem(QStringLiteral("Home"));
    QVERIFY(home);
    // The id is reset once the picture has arrived, so a later signal for task 41 no longer
    // matches this item.
    QCOMPARE(home->callbackId, -1);
    QCOMPARE(home->localPicture, StoragePath::getSnapshotPath(picture));
    // The spy was created after the request, so this one update comes from the finished picture.
    QCOMPARE(updates.size(), 1);
}

void TestAd::pictureOnDiskIsReadyAtOnce()
{
    const QString picture = QStringLiteral("https://img.test/video.png");
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::green);
    // Saved under the path the service derives from the address, so it finds the picture there and
    // has no reason to ask the engine.
    QVERIFY(image.save(StoragePath::getSnapshotPath(picture), "PNG"));
    answer(reply(QJsonArray{entry(QStringLiteral("Video"), picture)}));
    Ad::instance()->requestAdData();
    QTRY_VERIFY(Ad::instance()->adItem(QStringLiteral("Video")));
    QVERIFY(m_engine->callsOf(QStringLiteral("downloadFile")).isEmpty());
}

void TestAd::refusedPictureIsNotAskedForeverAgain()
{
    // Offers more ids than the attempts allowed, so the limit ends the retries and not a lack of
    // results.
    m_engine->setResults("downloadFile", {51, 52, 53, 54, 55});
    answer(reply(QJsonArray{entry(QStringLiteral("Downloaded"), QStringLiteral("https://img.test/gone.png"))}));
    Ad::instance()->requestAdData();
    QTRY_COMPARE(m_engine->callsOf(QStringLiteral("downloadFile")).size(), 1);
    // Each refusal leads to a new attempt under the next id, and ids never handed out match
    // nothing. The count is read right after the loop, so a retry has to start inside the signal
    // handler.
    for (int id = 51; id <= 55; ++id)
        emit Spindrel::instance()->sDownloadBegin(id, 404, 0, false);
    QCOMPARE(m_engine->callsOf(QStringLiteral("downloadFile")).size(), Ad::MaxPictureAttempts);
}

HARLUNE_TEST_MAIN(TestAd)
#include "tst_ad.moc"
