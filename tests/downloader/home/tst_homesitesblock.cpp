// The home sites block against a loopback home-sites service: fresh answers, the cache in the
// settings, the language fallback, the grid, and the requests it must not send.

#include "downloader/app/Pages.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Config.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/home/MusicHomeSite.h"
#include "downloader/views/home/MusicHomeSitesBlockWd.h"
#include "tests/fakes/FakeEngine.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/fakes/TestEnvironment.h"

#include <QGridLayout>
#include <QJsonArray>
#include <QLabel>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Builds numbered entries starting at 0, so sites("en", 17) runs from "en 0" to "en 16". The
// prefix shows which list a button came from. The icons point at a loopback port, which keeps the
// test off the outside network.
QJsonArray sites(const QString& prefix, int count)
{
    QJsonArray array;
    for (int i = 0; i < count; ++i)
        array.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("%1 %2").arg(prefix).arg(i)},
            {QStringLiteral("url"), QStringLiteral("https://site%1.example.test/").arg(i)},
            {QStringLiteral("icon"), QStringLiteral("http://127.0.0.1:1/icon%1.png").arg(i)}});
    return array;
}

// Wraps the lists in the "data" envelope the service uses. The cache in the settings holds only
// the inner object, without this envelope.
QByteArray answer(const QJsonObject& data)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("data"), data}}).toJson();
}

// Reads the titles from the block's child widgets, not from its data. A button left over from an
// earlier build would therefore show up here.
QStringList titles(const MusicHomeSitesBlockWd& block)
{
    QStringList found;
    for (const MusicHomeSite* site : block.findChildren<MusicHomeSite*>())
        found.append(site->title());
    return found;
}

} // namespace

// Drives each block through setUrl: it shows what the cache holds, sends a request through the
// engine binding and takes in the answer when its signal arrives. sHideNetworkError marks a filled
// block and sShowNetworkError a failure with nothing to show, so the tests wait on these two
// signals.
class TestHomeSitesBlock : public QObject
{
    Q_OBJECT

private:
    FakeEngine* m_fake = nullptr;
    FakeHttpServer m_server;
    QWidget m_host;

    QString address() const { return m_server.baseUrl().toString() + QStringLiteral("/sites"); }

    // Counts only requests for /sites, so other traffic to the same server cannot disturb the
    // totals.
    int requests() const
    {
        int n = 0;
        for (const FakeHttpServer::Request& request : m_server.requests())
            n += request.path == "/sites" ? 1 : 0;
        return n;
    }

private slots:
    void initTestCase()
    {
        // The engine path has to be set before anything makes the binding load its library.
        QVERIFY(Spindrel::setEnginePath(FakeEngine::libraryPath()));
        m_fake = new FakeEngine;
        QVERIFY(m_server.listen());
    }

    void cleanupTestCase() { delete m_fake; }

    void init()
    {
        // The cached sites and the language are shared by all tests, so each one starts with an
        // empty cache and in English. Routes are not reset here; a test that needs an answer sets
        // its own route.
        Config::instance()->setHomeSitesData(QString());
        StoragePath::languageFile(QStringLiteral("English"));
        m_server.clearRequests();
    }

    void aFreshAnswerIsShownAndCached()
    {
        const QJsonObject data{{QStringLiteral("en"), sites(QStringLiteral("en"), 17)},
            {QStringLiteral("de"), sites(QStringLiteral("de"), 2)}};
        m_server.route("GET", "/sites", FakeHttpServer::Response{200, answer(data), {}, 0});
        MusicHomeSitesBlockWd block(&m_host);
        QSignalSpy filled(&block, &MusicHomeSitesBlockWd::sHideNetworkError);
        block.setUrl(address());
        QVERIFY(block.isPending());
        // A second request waits for the first answer.
        block.getData();
        QVERIFY(filled.wait(20000));
        QCOMPARE(requests(), 1);
        QCOMPARE(titles(block).size(), 17);
        QCOMPARE(titles(block).first(), QStringLiteral("en 0"));
        // The whole object is cached, with both languages, and not just the list on show. That
        // lets another language be shown without a new request.
        QCOMPARE(Config::instance()->getHomeSitesData(),
                 QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Indented)));
        // Rows of eight, then the spacer below them.
        auto* grid = block.findChild<QGridLayout*>(QStringLiteral("horizontalLayout_2"));
        int maxRow = 0;
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, column = 0, rows = 0, columns = 0;
            // The spacer is a grid item too, but has no widget, so it is left out of the column
            // check while its row still counts.
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            if (grid->itemAt(i)->widget())
                QVERIFY(column < MusicHomeSitesBlockWd::ButtonsPerRow);
            maxRow = qMax(maxRow, row);
        }
        // 17 sites fill rows 0 and 1 with eight each and put one in row 2. The spacer takes row 3,
        // and the grid holds 17 + 1 = 18 items.
        QCOMPARE(maxRow, 3);
        QCOMPARE(grid->count(), 18);

        // A rebuild keeps only its own buttons; a language with entries shows its own.
        StoragePath::languageFile(QStringLiteral("de"));
        block.buildSites(data);
        QCOMPARE(titles(block), (QStringList{QStringLiteral("de 0"), QStringLiteral("de 1")}));
        // Two buttons and the spacer. The grid pointer was taken before the rebuild, so buildSites
        // must empty and refill the same layout, not replace it.
        QCOMPARE(grid->count(), 3);
    }

    void failuresFallBackToTheCache_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // Three failures at different depths: a bad status, valid JSON of the wrong shape, and a
        // well-formed answer without any sites.
        QTest::newRow("server error") << 500 << QByteArray("oops");
        QTest::newRow("not an object") << 200 << QByteArray("[1,2]");
        QTest::newRow("empty data") << 200 << QByteArray("{\"data\":{}}");
    }

    void failuresFallBackToTheCache()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        m_server.route("GET", "/sites", FakeHttpServer::Response{status, body, {}, 0});
        {
            // With the cache still empty, a failed answer must report the error and leave no
            // buttons. The scope destroys this block before the cache is filled for the second
            // half.
            MusicHomeSitesBlockWd block(&m_host);
            QSignalSpy error(&block, &MusicHomeSitesBlockWd::sShowNetworkError);
            block.setUrl(address());
            QVERIFY(error.wait(20000));
            QVERIFY(titles(block).isEmpty());
        }
        const QJsonObject cached{{QStringLiteral("en"), sites(QStringLiteral("cached"), 3)}};
        Config::instance()->setHomeSitesData(QString::fromUtf8(QJsonDocument(cached).toJson()));
        MusicHomeSitesBlockWd block(&m_host);
        QSignalSpy filled(&block, &MusicHomeSitesBlockWd::sHideNetworkError);
        block.setUrl(address());
        // The cache shows at once, and again after the failed answer.
        QCOMPARE(titles(block).size(), 3);
        // wait() needs a new emission after this point, so a signal sent already during setUrl
        // does not satisfy it.
        QVERIFY(filled.wait(20000));
        QCOMPARE(titles(block).size(), 3);
        QCOMPARE(block.currentData(), cached);
    }

    void aHiddenBlockAsksNothing()
    {
        MusicHomeSitesBlockWd block(&m_host);
        // The host is not shown in any test, yet the other blocks send their requests. What holds
        // this one back is the explicit hide() before setUrl.
        block.hide();
        block.setUrl(address());
        QVERIFY(!block.isPending());
        QTest::qWait(200);
        QCOMPARE(requests(), 0);
    }

    void anotherRequestersAnswerIsIgnored()
    {
        // The real answer is held back for 3000 ms, so only the foreign one below can arrive while
        // the test looks.
        m_server.route("GET", "/sites", FakeHttpServer::Response{200, answer({}), {}, 3000});
        MusicHomeSitesBlockWd block(&m_host);
        block.setUrl(address());
        // The signal carries the answers of every requester, and the block must tell its own by
        // the request id. An id off by 1000 has to leave it pending and empty, even though the
        // content is valid.
        emit Spindrel::instance()->sPerformRemoteUrl(block.requestId() + 1000, 200,
            QString::fromUtf8(answer(QJsonObject{{QStringLiteral("en"), sites(QStringLiteral("x"), 1)}})));
        QVERIFY(block.isPending());
        QVERIFY(titles(block).isEmpty());
    }

    void aSiteOpensOnlyAWebAddress()
    {
        QSignalSpy browse(Pages::instance(), &Pages::sBrowseUrl);
        MusicHomeSite site(&m_host);
        site.setUrl(QStringLiteral("https://music.example.test/"));
        site.findChild<QPushButton*>(QStringLiteral("homeSite"))->click();
        site.setUrl(QStringLiteral("file:///home/user/.ssh/id_rsa"));
        site.findChild<QPushButton*>(QStringLiteral("homeSite"))->click();
        // One signal after two clicks: the file address was dropped without reaching Pages.
        QCOMPARE(browse.size(), 1);
        QCOMPARE(browse.first().first().toString(), QStringLiteral("https://music.example.test/"));
        QCOMPARE(browse.first().at(1).toBool(), false);
        // Names from the service stay text.
        site.setTitle(QStringLiteral("<img src=x>"));
        QCOMPARE(site.title(), QStringLiteral("<img src=x>"));
        QCOMPARE(site.findChild<QLabel*>(QStringLiteral("homeSiteTitle"))->textFormat(), Qt::PlainText);
    }
};

HARLUNE_TEST_MAIN(TestHomeSitesBlock)
#include "tst_homesitesblock.moc"
