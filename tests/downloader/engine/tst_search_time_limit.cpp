// A search whose yt-dlp never answers, through the real libSpindrel.so and the downloader's search
// service: once its time is up yt-dlp is ended, and the search's failure reaches the pages, while
// a later search is still asked for.

#include "downloader/engine/Search.h"
#include "downloader/engine/Spindrel.h"
#include "tests/fakes/ChildProcesses.h"
#include "tests/fakes/EngineRecorder.h"
#include "tests/fakes/FakeTool.h"
#include "tests/fakes/TestEnvironment.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestSearchTimeLimit : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_tools;
    FakeTool* m_ytdlp = nullptr;

private slots:
    void initTestCase()
    {
        // Read once by the engine, before its first yt-dlp run.
        qputenv("SPINDREL_YTDLP_SECONDS", "2");
        m_ytdlp = new FakeTool(m_tools.path(), QStringLiteral("yt-dlp"));
        QVERIFY(m_ytdlp->install());
        // Prints nothing and does not end within the test.
        m_ytdlp->script(0, QString(), QString(), 600000);
        qputenv("SPINDREL_YTDLP", m_ytdlp->path().toLocal8Bit());
        QVERIFY(loadRealEngine());
    }

    void cleanupTestCase()
    {
        Search::instance()->stop();
        Search::instance()->wait();
        delete m_ytdlp;
    }

    void aSearchWhoseYtdlpNeverAnswersFails_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("keywords") << QStringLiteral("cats");
        QTest::newRow("a link") << QStringLiteral("https://www.youtube.com/@someone/videos");
    }

    void aSearchWhoseYtdlpNeverAnswersFails()
    {
        QFETCH(QString, text);
        Search* search = Search::instance();
        QSignalSpy results(search, &Search::sSearchResult);
        const int callsBefore = m_ytdlp->calls().size();
        search->searchKeyword(text, Search::YouTube, QStringLiteral("Videos"));
        QTRY_VERIFY_WITH_TIMEOUT(m_ytdlp->calls().size() > callsBefore, 30000);
        QVERIFY(childProcessNames().size() > 0);
        QVERIFY(results.wait(60000) || !results.isEmpty());
        QCOMPARE(results.size(), 1);
        const QList<QVariant> result = results.first();
        QCOMPARE(result.at(3).toInt(), 200);
        const QJsonObject reply = QJsonDocument::fromJson(result.at(4).toString().toUtf8()).object();
        const QString error
            = reply.value(QLatin1String("code")).toObject().value(QLatin1String("error")).toString();
        // The time-out code, which the pages show as a search that could not run; not the code of
        // a page without media, which shows as nothing found.
        QCOMPARE(error, QStringLiteral("28"));
        QTRY_COMPARE_WITH_TIMEOUT(childProcessNames().size(), 0, 30000);
    }
};

HARLUNE_TEST_GUILESS_MAIN(TestSearchTimeLimit)
#include "tst_search_time_limit.moc"
