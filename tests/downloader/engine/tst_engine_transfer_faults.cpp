// The real libSpindrel.so through the downloader's binding, against a loopback server that fails in
// the ways real servers do: a body that ends short of the range it announced, a dropped
// connection, a server error, a stall; each is tried again a bounded number of times; an answer
// for other bytes than the range asked is never written in the range's place; only the final
// answer, never an interim or an unfollowed one, is written as the file; and a live recording ends
// at once when it is paused or ended.

#include "downloader/engine/Spindrel.h"
#include "tests/fakes/EngineRecorder.h"
#include "tests/fakes/MediaHttpServer.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestFiles.h"
#include "tests/fakes/TestMedia.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

Q_DECLARE_METATYPE(MediaHttpServer::Rule)

namespace {

using Event = EngineRecorder::Event;

double durationOf(const QString& path)
{
    return TestMedia::probe(path).value(QLatin1String("format")).toObject().value(QLatin1String("duration"))
        .toString()
        .toDouble();
}

constexpr int kFileSize = 300000;
// Large enough for the engine to fetch it over several connections.
constexpr int kSplitFileSize = 6 * 1024 * 1024 + 333;

} // namespace

class TestEngineTransferFaults : public QObject
{
    Q_OBJECT

private:
    Spindrel* m_spindrel = nullptr;
    EngineRecorder* m_events = nullptr;
    QTemporaryDir m_served;
    QTemporaryDir m_out;
    MediaHttpServer* m_server = nullptr;

    QString served(const QString& name) const { return m_served.filePath(name); }
    QString out(const QString& name) const { return m_out.filePath(name); }

private slots:
    void initTestCase()
    {
        HARLUNE_REQUIRE_PROGRAMS(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"));
        QVERIFY(loadRealEngine());
        m_spindrel = Spindrel::instance();
        m_events = new EngineRecorder(m_spindrel);
        m_server = new MediaHttpServer(m_served.path());
        QVERIFY(m_server->start());

        // A live HLS playlist: no end tag, and nothing new for a while after its last segment, as
        // when a broadcast's next segment is late.
        QVERIFY(QDir(m_served.path()).mkpath(QStringLiteral("live")));
        TestMedia::makeClip(served(QStringLiteral("live/clip.mp4")), 6);
        TestMedia::makeMedia(served(QStringLiteral("live/vod.m3u8")),
                             {QStringLiteral("-i"), served(QStringLiteral("live/clip.mp4")), QStringLiteral("-c"),
                              QStringLiteral("copy"), QStringLiteral("-f"), QStringLiteral("hls"),
                              QStringLiteral("-hls_time"), QStringLiteral("1"), QStringLiteral("-hls_list_size"),
                              QStringLiteral("0"), QStringLiteral("-hls_playlist_type"), QStringLiteral("vod")});
        QFile vod(served(QStringLiteral("live/vod.m3u8")));
        QVERIFY(vod.open(QIODevice::ReadOnly));
        QByteArray playlist = vod.readAll();
        playlist.replace("#EXT-X-ENDLIST", "").replace("#EXT-X-PLAYLIST-TYPE:VOD", "");
        QFile live(served(QStringLiteral("live/live.m3u8")));
        QVERIFY(live.open(QIODevice::WriteOnly));
        live.write(playlist);
    }

    void cleanupTestCase()
    {
        // Also after a skipped start, which left the engine untouched.
        if (m_spindrel)
            m_spindrel->terminationAll();
        delete m_events;
        delete m_server;
    }

    void aTransferThatCannotMoveOnIsTriedABoundedNumberOfTimes_data()
    {
        QTest::addColumn<MediaHttpServer::Rule>("rule");
        QTest::addColumn<bool>("finishes");
        // The code the row fails with; 0 for any.
        QTest::addColumn<int>("code");
        MediaHttpServer::Rule rule;
        // Every answer announces the rest of the file and ends at the same byte.
        rule.shortBy = kFileSize - 50000;
        QTest::newRow("body short of its range every time") << rule << false << 18;
        rule = {};
        rule.dropAfter = 0;
        rule.dropTimes = 1000;
        QTest::newRow("connection dropped every time") << rule << false << 0;
        rule = {};
        rule.status = 503;
        QTest::newRow("server error every time") << rule << false << 503;
        rule = {};
        rule.stallAfter = 0;
        QTest::newRow("stall every time") << rule << false << 28;
        // A few bytes on each new connection, then nothing: no real progress, however many tries.
        rule.stallAfter = 300;
        QTest::newRow("trickle, then hold, every time") << rule << false << 28;
        rule = {};
        rule.headerNeverEnds = true;
        QTest::newRow("header that never ends") << rule << false << 28;
        // Without ranges each try starts over: the same bytes again are no progress.
        rule = {};
        rule.noRanges = true;
        rule.dropAfter = 30000;
        rule.dropTimes = 1000;
        QTest::newRow("no ranges, cut off every time") << rule << false << 0;

        rule = {};
        rule.status = 500;
        rule.times = 1;
        QTest::newRow("server error at the start, then the file") << rule << true << 0;
        rule.status = 503;
        rule.times = 3;
        QTest::newRow("server errors, then the file") << rule << true << 0;
        rule = {};
        rule.stallAfter = 50000;
        rule.times = 1;
        QTest::newRow("stall, then the rest") << rule << true << 0;
        rule = {};
        rule.shortBy = kFileSize / 2;
        rule.times = 2;
        QTest::newRow("body short of its range, then the rest") << rule << true << 0;
        // Far more failures than the budget holds, but each brings new bytes.
        rule = {};
        rule.dropAfter = 20000;
        rule.dropTimes = 1000;
        QTest::newRow("each answer brings a little more") << rule << true << 0;
    }
    void aTransferThatCannotMoveOnIsTriedABoundedNumberOfTimes()
    {
        QFETCH(MediaHttpServer::Rule, rule);
        QFETCH(bool, finishes);
        QFETCH(int, code);
        const QString name = QString::fromLatin1(QTest::currentDataTag())
                                 .replace(QRegularExpression(QStringLiteral("[^a-z]+")), QStringLiteral("-"))
            + QStringLiteral(".bin");
        QFile file(served(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(TestFiles::randomBytes(kFileSize, 192837465));
        file.close();
        m_server->setRule(name, rule);
        const QString target = out(name);
        const int id = m_spindrel->downloadFile(m_server->url(name), target, QString(), true, 0, 0);
        QVERIFY(id > 0);
        QVERIFY(QTest::qWaitFor([&] { return m_events->finished(id) || m_events->failed(id); }, 90000));
        const auto requests = m_server->requestsFor(name);
        m_server->setRule(name, {});
        if (finishes) {
            QVERIFY(m_events->finished(id));
            QCOMPARE(TestFiles::md5Of(target), TestFiles::md5Of(served(name)));
            return;
        }
        QVERIFY(m_events->failed(id));
        QVERIFY(!QFile::exists(target));
        // The row reads the failure from the begin report: a code of its own, never success.
        const QList<Event> begins = m_events->of(id, "begin");
        QVERIFY(!begins.isEmpty());
        const int reported = begins.last().args.value(0).toInt();
        if (code)
            QCOMPARE(reported, code);
        else
            QVERIFY2(reported != 200 && reported != 206, qPrintable(QString::number(reported)));
        QVERIFY2(requests.size() >= 3 && requests.size() <= 12, qPrintable(QString::number(requests.size())));
        // Each try waits longer than the one before. A pause also holds the try itself (a stall
        // lasts as long whatever the try), so only the order is asked, not a ratio.
        const qint64 firstPause = requests.at(1).receivedAt - requests.at(0).receivedAt;
        const qint64 lastPause = requests.last().receivedAt - requests.at(requests.size() - 2).receivedAt;
        QVERIFY2(lastPause > firstPause,
            qPrintable(QStringLiteral("%1 then %2 ms").arg(firstPause).arg(lastPause)));
        // Nothing more is asked once the row has failed.
        QTest::qWait(500);
        QCOMPARE(m_server->requestsFor(name).size(), requests.size());
    }

    // A server or proxy that answers a range with other bytes than those asked: what it sends is
    // never written where the asked bytes belong. The file is fetched whole from its start, and a
    // server that never answers rightly fails the row.
    void anAnswerForOtherBytesIsNeverWrittenInTheirPlace_data()
    {
        QTest::addColumn<MediaHttpServer::Rule>("rule");
        // The rule holds from a resume on, after a pause that left partial data.
        QTest::addColumn<bool>("resumed");
        QTest::addColumn<bool>("finishes");
        MediaHttpServer::Rule rule;
        rule.answerFrom = 0;
        QTest::newRow("resume answered from the first byte") << rule << true << true;
        // Slow enough for the engine to split the file between connections.
        rule.bytesPerSecond = 2000000;
        QTest::newRow("parts answered from the first byte") << rule << false << true;
        rule = {};
        rule.noRanges = true;
        QTest::newRow("resume answered with the whole file") << rule << true << true;
        rule = {};
        rule.answerFrom = 0;
        rule.answerTo = kSplitFileSize / 3;
        QTest::newRow("every answer ends early at the same byte") << rule << false << false;
        rule = {};
        rule.answerFrom = kSplitFileSize / 2;
        QTest::newRow("every answer is the second half") << rule << true << false;
    }
    void anAnswerForOtherBytesIsNeverWrittenInTheirPlace()
    {
        QFETCH(MediaHttpServer::Rule, rule);
        QFETCH(bool, resumed);
        QFETCH(bool, finishes);
        const QString name = QStringLiteral("wrong-")
            + QString::fromLatin1(QTest::currentDataTag())
                  .replace(QRegularExpression(QStringLiteral("[^a-z]+")), QStringLiteral("-"))
            + QStringLiteral(".bin");
        TestFiles::writeFile(served(name), TestFiles::randomBytes(kSplitFileSize, 5551212));
        const QString target = out(name);
        MediaHttpServer::Rule slow;
        slow.bytesPerSecond = 300000;
        m_server->setRule(name, resumed ? slow : rule);
        const int id = m_spindrel->downloadFile(m_server->url(name), target, QString(), true, 0, 0);
        QVERIFY(id > 0);
        if (resumed) {
            QVERIFY(QTest::qWaitFor(
                [&] {
                    const QList<Event> p = m_events->of(id, "progress");
                    return !p.isEmpty() && p.last().args.at(1).toLongLong() > 0;
                },
                30000));
            m_spindrel->pauseDownload(id);
            QVERIFY(QTest::qWaitFor([&] { return m_events->has(id, "state", 2); }, 30000));
            QVERIFY(QFile::exists(target + QStringLiteral(".rec")));
            m_server->setRule(name, rule);
            m_spindrel->goonDownload(id);
        }
        QVERIFY(QTest::qWaitFor([&] { return m_events->finished(id) || m_events->failed(id); }, 90000));
        const auto requests = m_server->requestsFor(name);
        m_server->setRule(name, {});
        // The engine did ask for bytes further on, which the server answered wrongly.
        QVERIFY(std::any_of(requests.begin(), requests.end(), [](const MediaHttpServer::Request& r) {
            return r.range.startsWith("bytes=") && !r.range.startsWith("bytes=0-");
        }));
        if (finishes) {
            QVERIFY(m_events->finished(id));
            QCOMPARE(TestFiles::md5Of(target), TestFiles::md5Of(served(name)));
            return;
        }
        QVERIFY(m_events->failed(id));
        QCOMPARE(m_events->of(id, "begin").last().args.value(0).toInt(), 33);
        // Nothing stays behind to be taken for the file or resumed from later.
        QVERIFY(!QFile::exists(target));
        QVERIFY(!QFile::exists(target + QStringLiteral(".part")));
        QVERIFY(!QFile::exists(target + QStringLiteral(".rec")));
    }

    // What no later try can change fails the row at once.
    void aFailureNoTryCanChangeIsNotTriedAgain_data()
    {
        QTest::addColumn<QByteArray>("redirectTo");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("requestsOfOneTry");
        QTest::newRow("redirect to a scheme the engine does not speak")
            << QByteArray("ftp://127.0.0.1/file.bin") << 1 << 1;
        // The first request and the ten redirects followed.
        QTest::newRow("redirects without end") << QByteArray("self") << 47 << 11;
    }
    void aFailureNoTryCanChangeIsNotTriedAgain()
    {
        QFETCH(QByteArray, redirectTo);
        QFETCH(int, code);
        QFETCH(int, requestsOfOneTry);
        const QString name = QStringLiteral("redirect-%1.bin").arg(code);
        TestFiles::writeFile(served(name), TestFiles::randomBytes(kFileSize, 7));
        MediaHttpServer::Rule rule;
        rule.redirectTo = redirectTo == "self" ? m_server->url(name).toUtf8() : redirectTo;
        m_server->setRule(name, rule);
        const QString target = out(name);
        const int id = m_spindrel->downloadFile(m_server->url(name), target, QString(), true, 0, 0);
        QVERIFY(id > 0);
        QVERIFY(QTest::qWaitFor([&] { return m_events->finished(id) || m_events->failed(id); }, 30000));
        QVERIFY(m_events->failed(id));
        QCOMPARE(m_events->of(id, "begin").last().args.value(0).toInt(), code);
        // A second try would have come after a fifth of a second.
        QTest::qWait(1000);
        QCOMPARE(m_server->requestsFor(name).size(), requestsOfOneTry);
        m_server->setRule(name, {});
        QVERIFY(!QFile::exists(target));
    }

    // Only the final answer is the file: an interim 103 before it changes nothing, and a redirect
    // libcurl does not follow (no Location to go to) fails the row with its status, its page
    // never written as the download.
    void onlyTheFinalAnswerIsTheFile_data()
    {
        QTest::addColumn<MediaHttpServer::Rule>("rule");
        QTest::addColumn<int>("size");
        // The code the row fails with; 0 when it finishes.
        QTest::addColumn<int>("code");
        MediaHttpServer::Rule rule;
        rule.earlyHints = true;
        QTest::newRow("early hints before the file") << rule << kFileSize << 0;
        // Slow enough for the engine to split it: each connection meets its own 103.
        rule.bytesPerSecond = 3000000;
        QTest::newRow("early hints before every part") << rule << kSplitFileSize << 0;
        rule = {};
        rule.status = 300;
        rule.body = "<html><a href=\"/a.bin\">a</a> <a href=\"/b.bin\">b</a></html>";
        QTest::newRow("multiple choices without a Location") << rule << kFileSize << 300;
        rule.status = 302;
        QTest::newRow("found without a Location") << rule << kFileSize << 302;
        rule.earlyHints = true;
        QTest::newRow("early hints, then found without a Location") << rule << kFileSize << 302;
        // An answer that has no body by definition: nothing arrives, and still it is not the file.
        rule = {};
        rule.status = 304;
        QTest::newRow("not modified") << rule << kFileSize << 304;
    }
    void onlyTheFinalAnswerIsTheFile()
    {
        QFETCH(MediaHttpServer::Rule, rule);
        QFETCH(int, size);
        QFETCH(int, code);
        const QString name = QStringLiteral("final-")
            + QString::fromLatin1(QTest::currentDataTag())
                  .replace(QRegularExpression(QStringLiteral("[^a-z]+")), QStringLiteral("-"))
            + QStringLiteral(".bin");
        TestFiles::writeFile(served(name), TestFiles::randomBytes(size, 8080));
        m_server->setRule(name, rule);
        const QString target = out(name);
        const int id = m_spindrel->downloadFile(m_server->url(name), target, QString(), true, 0, 0);
        QVERIFY(id > 0);
        QVERIFY(QTest::qWaitFor([&] { return m_events->finished(id) || m_events->failed(id); }, 60000));
        const auto requests = m_server->requestsFor(name);
        m_server->setRule(name, {});
        if (!code) {
            QVERIFY(m_events->finished(id));
            QCOMPARE(TestFiles::md5Of(target), TestFiles::md5Of(served(name)));
            if (size == kSplitFileSize)
                QVERIFY2(requests.size() > 1, qPrintable(QString::number(requests.size())));
            return;
        }
        QVERIFY(m_events->failed(id));
        QCOMPARE(m_events->of(id, "begin").last().args.value(0).toInt(), code);
        QVERIFY(!QFile::exists(target));
        QVERIFY(!QFile::exists(target + QStringLiteral(".part")));
        QVERIFY(!QFile::exists(target + QStringLiteral(".rec")));
    }

    // A recording cannot go on later from where it stopped, so a pause ends it as End does: at
    // once, with what was recorded kept as the finished file.
    void aLiveRecordingEndsAtOnceWithWhatWasRecorded_data()
    {
        QTest::addColumn<bool>("pause");
        QTest::newRow("ended") << false;
        QTest::newRow("paused") << true;
    }
    void aLiveRecordingEndsAtOnceWithWhatWasRecorded()
    {
        QFETCH(bool, pause);
        const QString target = out(QStringLiteral("live-%1.mp4").arg(pause));
        const int asked = m_server->requestsFor(QStringLiteral("live/live.m3u8")).size();
        const int id = m_spindrel->downloadFile(m_server->url(QStringLiteral("live/live.m3u8")), target, QString(),
                                                true, 4 | 2, 0);
        QVERIFY(id > 0);
        // Recording: the segments there are have come in, and ffmpeg asks the playlist again for
        // the next (the engine read it once, ffmpeg once before).
        QVERIFY(QTest::qWaitFor([&] {
            return QFileInfo(target + QStringLiteral(".stream")).size() > 0
                && m_server->requestsFor(QStringLiteral("live/live.m3u8")).size() >= asked + 3;
        }, 30000));
        const QList<Event> begins = m_events->of(id, "begin");
        QCOMPARE(begins.size(), 1);
        QCOMPARE(begins[0].args.value(2).toBool(), true);
        // The partial recording is private, as all partial data is.
        QCOMPARE(fileMode(target + QStringLiteral(".stream")), 0600);
        // While ffmpeg waits for the next segment it reports nothing: the row learns what has been
        // recorded so far all the same, and that nothing more comes in for now.
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QList<Event> progress = m_events->of(id, "progress");
                return !progress.isEmpty() && progress.last().args.value(1).toLongLong() > 0
                    && progress.last().args.value(2).toInt() == 0;
            },
            10000));
        if (pause)
            m_spindrel->pauseDownload(id);
        else
            m_spindrel->stopDownload(id);
        // Within a few seconds, not the twenty a recording waiting for its next segment took.
        QVERIFY(QTest::qWaitFor([&] { return m_events->finished(id) || m_events->failed(id); }, 5000));
        QVERIFY(m_events->finished(id));
        QVERIFY(!m_events->has(id, "state", 2));
        QVERIFY(!QFile::exists(target + QStringLiteral(".stream")));
        // The finished file is the user's, with the mode any file of theirs gets.
        const QString plain = out(QStringLiteral("plain-%1").arg(pause));
        TestFiles::writeFile(plain, "x");
        QCOMPARE(fileMode(target), fileMode(plain));
        QCOMPARE(TestMedia::streamTypes(target), QStringList({QStringLiteral("audio"), QStringLiteral("video")}));
        QVERIFY2(durationOf(target) > 1.0, qPrintable(QString::number(durationOf(target))));
    }
};

int main(int argc, char* argv[])
{
    TestEnvironment environment;
    environment.apply();
    // A stall is given up after a second, not a minute.
    qputenv("SPINDREL_STALL_SECONDS", "1");
    QCoreApplication app(argc, argv);
    TestEngineTransferFaults tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return runTests(&tc, argc, argv);
}

#include "tst_engine_transfer_faults.moc"
