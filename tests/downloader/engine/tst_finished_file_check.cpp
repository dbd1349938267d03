// The check of a finished download, with the real libSpindrel.so through the downloader's binding
// against a loopback server that serves media made by ffmpeg for this run: whole files are kept
// whatever their first timestamp, a stream whatever its playlist says its segments last, and a live
// recording keeps what was recorded however it and its check end; files that lost media and streams
// that lost a segment fail.

#include "downloader/engine/Spindrel.h"
#include "tests/fakes/EngineRecorder.h"
#include "tests/fakes/MediaHttpServer.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestFiles.h"
#include "tests/fakes/TestMedia.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cmath>

namespace {

constexpr int kMusic = 1;
constexpr int kVideo = 2;
constexpr int kHls = 4;
constexpr int kDash = 8;

QStringList lavfi(const QString& source)
{
    return { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), source };
}

QStringList picture(int seconds, int rate = 25)
{
    return lavfi(QStringLiteral("testsrc=size=160x90:rate=%1:duration=%2").arg(rate).arg(seconds));
}

QStringList tone(int seconds)
{
    return lavfi(QStringLiteral("sine=frequency=440:duration=%1").arg(seconds));
}

QString tagName()
{
    return QString::fromLatin1(QTest::currentDataTag())
        .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
}

double secondsOf(const QString& path)
{
    return TestMedia::probe(path)
        .value(QLatin1String("format"))
        .toObject()
        .value(QLatin1String("duration"))
        .toString()
        .toDouble();
}

QString codecOf(const QString& path)
{
    return TestMedia::probe(path)
        .value(QLatin1String("streams"))
        .toArray()
        .at(0)
        .toObject()
        .value(QLatin1String("codec_name"))
        .toString();
}

void writeScript(const QString& path, const QString& text)
{
    TestFiles::writeFile(path, text.toUtf8());
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
}

} // namespace

class TestFinishedFileCheck : public QObject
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
    QString url(const QString& name) const { return m_server->url(name); }

    bool waitEnded(int id, int ms = 60000)
    {
        return QTest::qWaitFor([&] { return m_events->finished(id) || m_events->failed(id); }, ms);
    }
    int failureOf(int id) const { return m_events->of(id, "begin").last().args.value(0).toInt(); }

    // An HLS stream in the folder `name` (a playlist named stream.m3u8, segments s0.ts... or as
    // `segmentFile` says) of the inputs and options given. Its segment lengths are listed as ffmpeg
    // writes them, as whole numbers ("whole"), or all as the number `lengths` names.
    void makeHls(const QString& name, const QStringList& inputsAndOptions, int segmentSeconds,
        const QString& lengths = QString(), const QStringList& extra = {},
        const QString& segmentFile = QStringLiteral("s%d.ts"))
    {
        QVERIFY(QDir(m_served.path()).mkpath(name));
        const QString playlist = served(name + QStringLiteral("/stream.m3u8"));
        TestMedia::makeMedia(playlist,
            inputsAndOptions
                + QStringList { QStringLiteral("-f"), QStringLiteral("hls"), QStringLiteral("-hls_time"),
                    QString::number(segmentSeconds), QStringLiteral("-hls_list_size"), QStringLiteral("0"),
                    QStringLiteral("-hls_segment_filename"), served(name + QLatin1Char('/') + segmentFile) }
                + extra);
        if (lengths.isEmpty())
            return;
        QString text = QString::fromUtf8(TestFiles::readFile(playlist));
        QRegularExpression length(QStringLiteral("#EXTINF:([0-9.]+),"));
        for (auto match = length.match(text); match.hasMatch();
             match = length.match(text, match.capturedStart(1) + 1)) {
            text.replace(match.capturedStart(1), match.capturedLength(1),
                lengths == QLatin1String("whole") ? QString::number(std::lround(match.captured(1).toDouble()))
                                                  : lengths);
        }
        text.replace(QStringLiteral("#EXT-X-VERSION:3"), QStringLiteral("#EXT-X-VERSION:2"));
        TestFiles::writeFile(playlist, text.toUtf8());
    }

    // The seconds a file's first stream of that kind holds by its packets, first to last.
    static double packetSeconds(const QString& path, const QString& kind)
    {
        QProcess probe;
        probe.start(QStandardPaths::findExecutable(QStringLiteral("ffprobe")),
            { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                kind + QStringLiteral(":0"), QStringLiteral("-show_entries"),
                QStringLiteral("packet=pts_time,duration_time"), QStringLiteral("-of"),
                QStringLiteral("csv=p=0"), path });
        if (!probe.waitForFinished(60000))
            return -1;
        double first = -1;
        double last = 0;
        for (const QByteArray& line : probe.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> fields = line.trimmed().split(',');
            bool ok = false;
            const double at = fields.value(0).toDouble(&ok);
            if (!ok)
                continue;
            first = first < 0 ? at : std::min(first, at);
            last = std::max(last, at + fields.value(1).toDouble());
        }
        return first < 0 ? 0 : last - first;
    }

private slots:
    void initTestCase()
    {
        HARLUNE_REQUIRE_PROGRAMS(
            QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"), QStringLiteral("yt-dlp"));
        QVERIFY(loadRealEngine());
        m_spindrel = Spindrel::instance();
        m_events = new EngineRecorder(m_spindrel);
        m_server = new MediaHttpServer(m_served.path());
        QVERIFY(m_server->start());
    }

    void cleanupTestCase()
    {
        delete m_events;
        delete m_server;
    }

    // ffmpeg's MPEG-TS starts at 1.4 s, and a recording or a cut may start much later; what is made
    // of it starts at 0. Asked as MP3, or as a video merged from its video and its audio, such a
    // source makes a whole file, which is kept.
    void aWholeFileIsKeptWhateverItsFirstTimestamp_data()
    {
        QTest::addColumn<QString>("container");
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("withVideo");
        QTest::addColumn<bool>("merged");
        QTest::newRow("TS at 1.4 s, audio only, as MP3") << "mpegts" << 0 << false << false;
        QTest::newRow("TS at 1.4 s with video, as MP3") << "mpegts" << 0 << true << false;
        QTest::newRow("TS at 1.4 s, as video") << "mpegts" << 0 << true << true;
        QTest::newRow("TS at 3601 s, as MP3") << "mpegts" << 3600 << true << false;
        QTest::newRow("TS at 3601 s, as video") << "mpegts" << 3600 << true << true;
        QTest::newRow("MP4 at 600 s, as MP3") << "mp4" << 600 << true << false;
        QTest::newRow("MP4 at 600 s, as video") << "mp4" << 600 << true << true;
    }
    void aWholeFileIsKeptWhateverItsFirstTimestamp()
    {
        QFETCH(QString, container);
        QFETCH(int, offset);
        QFETCH(bool, withVideo);
        QFETCH(bool, merged);
        constexpr int kSeconds = 20;
        const QString tag = tagName();
        const QString ext
            = container == QLatin1String("mp4") ? QStringLiteral(".mp4") : QStringLiteral(".ts");
        const QStringList format = { QStringLiteral("-output_ts_offset"), QString::number(offset),
            QStringLiteral("-f"), container };
        int id = 0;
        QString target;
        if (merged) {
            // The video and its audio as two downloads, as a site offers them, both starting late.
            const QString video = tag + QStringLiteral("-video") + ext;
            const QString audio = tag + QStringLiteral("-audio") + ext;
            TestMedia::makeMedia(served(video),
                picture(kSeconds) + QStringList { QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p") }
                    + format);
            TestMedia::makeMedia(served(audio),
                tone(kSeconds) + QStringList { QStringLiteral("-c:a"), QStringLiteral("aac") } + format);
            target = out(tag + QStringLiteral(".mp4"));
            id = m_spindrel->downloadFile(url(video) + QLatin1Char(';') + url(audio),
                target + QLatin1Char(';') + target + QStringLiteral(".mp3"), QString(), true, kVideo, 0);
        } else {
            const QString name = tag + ext;
            TestMedia::makeMedia(served(name),
                (withVideo ? picture(kSeconds) : QStringList()) + tone(kSeconds)
                    + QStringList { QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                        QStringLiteral("-c:a"), QStringLiteral("aac") }
                    + format);
            target = out(tag + QStringLiteral(".mp3"));
            id = m_spindrel->downloadFile(url(name), target, QString(), true, kMusic, 192);
        }
        QVERIFY(id > 0);
        QVERIFY(waitEnded(id));
        QVERIFY2(m_events->finished(id), qPrintable(QStringLiteral("failed with %1").arg(failureOf(id))));
        if (merged)
            QCOMPARE(TestMedia::streamTypes(target),
                QStringList({ QStringLiteral("audio"), QStringLiteral("video") }));
        else
            QCOMPARE(codecOf(target), QStringLiteral("mp3"));
        const double seconds = secondsOf(target);
        QVERIFY2(std::abs(seconds - kSeconds) < 0.5, qPrintable(QString::number(seconds)));
    }

    // A stream is whole when every segment its playlist lists, through a master playlist too, came
    // whole, and cut when one did not; what its playlist says the segments last is no evidence either
    // way. Whole streams are kept however their lengths are listed (exact, as whole numbers as HLS
    // below version 3 requires, overstated, understated), across a discontinuity and as fMP4. A segment
    // answered 404 or whose transfer ends halfway fails the download, also on Retry: ffmpeg ends without a
    // word and with its exit status 0, and a copied video keeps the gap in its timestamps, so its first to
    // last packet spans the hole.
    void aStreamIsJudgedByItsSegments_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("lengths");
        QTest::addColumn<bool>("master");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("segments"); // in the stream's folder
        QTest::addColumn<int>("code"); // 0: kept
        const int video = kHls | kVideo;
        const int music = kHls | kMusic;
        const QString plain = QStringLiteral("plain");
        const QString exact;
        const QString whole = QStringLiteral("whole");
        const QString none;
        const QString gone = QStringLiteral("404");
        const QString cut = QStringLiteral("cut");
        auto at = [](const char* segment) { return QStringList { QString::fromLatin1(segment) }; };

        QTest::newRow("whole-number lengths as video")
            << plain << whole << false << video << none << QStringList() << 0;
        QTest::newRow("whole-number lengths as MP3")
            << plain << whole << false << music << none << QStringList() << 0;
        QTest::newRow("whole-number lengths through a master playlist")
            << plain << whole << true << video << none << QStringList() << 0;
        QTest::newRow("whole-number lengths through a master playlist, as MP3")
            << plain << whole << true << music << none << QStringList() << 0;
        QTest::newRow("exact lengths as video")
            << plain << exact << false << video << none << QStringList() << 0;
        QTest::newRow("exact lengths as MP3")
            << plain << exact << false << music << none << QStringList() << 0;
        QTest::newRow("exact lengths through a master playlist")
            << plain << exact << true << video << none << QStringList() << 0;
        QTest::newRow("lengths overstated as video")
            << plain << QStringLiteral("6") << false << video << none << QStringList() << 0;
        QTest::newRow("lengths overstated as MP3")
            << plain << QStringLiteral("6") << false << music << none << QStringList() << 0;
        QTest::newRow("lengths overstated through a master playlist")
            << plain << QStringLiteral("6") << true << video << none << QStringList() << 0;
        QTest::newRow("lengths understated as video")
            << plain << QStringLiteral("2") << false << video << none << QStringList() << 0;
        QTest::newRow("lengths understated as MP3")
            << plain << QStringLiteral("2") << false << music << none << QStringList() << 0;
        QTest::newRow("discontinuous as video")
            << QStringLiteral("discontinuous") << exact << false << video << none << QStringList() << 0;
        QTest::newRow("discontinuous as MP3")
            << QStringLiteral("discontinuous") << exact << false << music << none << QStringList() << 0;
        QTest::newRow("fMP4 as video")
            << QStringLiteral("fMP4") << exact << false << video << none << QStringList() << 0;
        QTest::newRow("fMP4 as MP3") << QStringLiteral("fMP4") << exact << false << music << none
                                     << QStringList() << 0;
        // Segments sent with no length, ending as the server closes: whole, though ffmpeg, which
        // cannot know their end, names each as ending early.
        QTest::newRow("segments without a length as video")
            << plain << exact << false << video << QStringLiteral("unsized") << at("s9.ts") << 0;
        QTest::newRow("segments without a length as MP3")
            << plain << exact << false << music << QStringLiteral("unsized") << at("s9.ts") << 0;

        QTest::newRow("whole-number lengths, segments missing, as video")
            << plain << whole << false << video << gone
            << QStringList({ QStringLiteral("s18.ts"), QStringLiteral("s19.ts") }) << 3012;
        QTest::newRow("whole-number lengths, segments missing, as MP3")
            << plain << whole << false << music << gone
            << QStringList({ QStringLiteral("s18.ts"), QStringLiteral("s19.ts") }) << 3011;
        QTest::newRow("404 in the middle, exact lengths, as video")
            << plain << exact << false << video << gone << at("s9.ts") << 3012;
        QTest::newRow("404 in the middle, whole-number lengths, as video")
            << plain << whole << false << video << gone << at("s9.ts") << 3012;
        QTest::newRow("404 in the middle, exact lengths, as MP3")
            << plain << exact << false << music << gone << at("s9.ts") << 3011;
        QTest::newRow("404 in the middle, whole-number lengths, as MP3")
            << plain << whole << false << music << gone << at("s9.ts") << 3011;
        QTest::newRow("404 at the end, exact lengths, as video")
            << plain << exact << false << video << gone << at("s19.ts") << 3012;
        QTest::newRow("404 at the end, whole-number lengths, as MP3")
            << plain << whole << false << music << gone << at("s19.ts") << 3011;
        QTest::newRow("404 in the middle, exact lengths, through a master playlist")
            << plain << exact << true << video << gone << at("video/s9.ts") << 3012;
        QTest::newRow("404 at the end, whole-number lengths, through a master playlist")
            << plain << whole << true << video << gone << at("video/s19.ts") << 3012;
        QTest::newRow("404 in the audio, whole-number lengths, through a master playlist")
            << plain << whole << true << video << gone << at("audio/s10.ts") << 3012;
        QTest::newRow("404 in the middle, whole-number lengths, through a master playlist, as MP3")
            << plain << whole << true << music << gone << at("audio/s10.ts") << 3011;
        QTest::newRow("404 at the end, exact lengths, through a master playlist, as MP3")
            << plain << exact << true << music << gone << at("audio/s20.ts") << 3011;
        QTest::newRow("cut in the middle, exact lengths, as video")
            << plain << exact << false << video << cut << at("s9.ts") << 3012;
        QTest::newRow("cut in the middle, whole-number lengths, as video")
            << plain << whole << false << video << cut << at("s9.ts") << 3012;
        QTest::newRow("cut in the middle, exact lengths, as MP3")
            << plain << exact << false << music << cut << at("s9.ts") << 3011;
        QTest::newRow("cut in the middle, whole-number lengths, as MP3")
            << plain << whole << false << music << cut << at("s9.ts") << 3011;
        QTest::newRow("cut at the end, whole-number lengths, as video")
            << plain << whole << false << video << cut << at("s19.ts") << 3012;
        QTest::newRow("cut at the end, exact lengths, as MP3")
            << plain << exact << false << music << cut << at("s19.ts") << 3011;
        QTest::newRow("cut in the middle, whole-number lengths, through a master playlist")
            << plain << whole << true << video << cut << at("video/s9.ts") << 3012;
        QTest::newRow("cut at the end, exact lengths, through a master playlist")
            << plain << exact << true << video << cut << at("video/s19.ts") << 3012;
        QTest::newRow("cut in the middle, whole-number lengths, through a master playlist, as MP3")
            << plain << whole << true << music << cut << at("audio/s10.ts") << 3011;
        QTest::newRow("cut at the end, exact lengths, through a master playlist, as MP3")
            << plain << exact << true << music << cut << at("audio/s20.ts") << 3011;
    }
    void aStreamIsJudgedByItsSegments()
    {
        QFETCH(QString, shape);
        QFETCH(QString, lengths);
        QFETCH(bool, master);
        QFETCH(int, flags);
        QFETCH(QString, fault);
        QFETCH(QStringList, segments);
        QFETCH(int, code);
        const QString tag = tagName();
        // Twenty segments of 4 s, a key frame starting each: a whole number of seconds each, listed
        // as such, so that a playlist's rounding of its lengths would leave room for a missing one.
        constexpr int kSeconds = 80;
        // After the discontinuity, ten seconds whose timestamps start at 500 s.
        constexpr int kSecondsAfter = 10;
        const QStringList keyFrames = { QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
            QStringLiteral("-g"), QStringLiteral("40"), QStringLiteral("-keyint_min"), QStringLiteral("40"),
            QStringLiteral("-sc_threshold"), QStringLiteral("0") };
        const bool fmp4 = shape == QLatin1String("fMP4");
        const bool discontinuous = shape == QLatin1String("discontinuous");
        QString video;
        QString audio;
        if (master) {
            makeHls(tag + QStringLiteral("/video"), picture(kSeconds, 10) + keyFrames, 4, lengths);
            makeHls(tag + QStringLiteral("/audio"),
                tone(kSeconds) + QStringList { QStringLiteral("-c:a"), QStringLiteral("aac") }, 4, lengths);
            TestFiles::writeFile(served(tag + QStringLiteral("/master.m3u8")),
                "#EXTM3U\n#EXT-X-VERSION:2\n"
                "#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"aud\",NAME=\"English\",LANGUAGE=\"en\",DEFAULT=YES,"
                "AUTOSELECT=YES,URI=\"audio/stream.m3u8\"\n"
                "#EXT-X-STREAM-INF:BANDWIDTH=300000,RESOLUTION=160x90,CODECS=\"avc1.64000b,mp4a.40.2\","
                "AUDIO=\"aud\"\nvideo/stream.m3u8\n");
            // As the downloader asks for it: the links the parse gave, the audio's path beside the video's.
            const int parse = m_spindrel->parseUrl(2, url(tag + QStringLiteral("/master.m3u8")), 1080,
                QString(), QString(), m_out.path(), false, QStringLiteral("91#audiotrack:"));
            QVERIFY(parse > 0);
            QVERIFY(QTest::qWaitFor([&] { return !m_events->of(parse, "item").isEmpty(); }, 60000));
            const QJsonObject info
                = QJsonDocument::fromJson(m_events->of(parse, "item").at(0).args.value(1).toString().toUtf8())
                      .object()
                      .value(QLatin1String("downloadInfo"))
                      .toObject();
            video = info.value(QLatin1String("video")).toObject().value(QLatin1String("link")).toString();
            audio = info.value(QLatin1String("audio")).toObject().value(QLatin1String("link")).toString();
            QCOMPARE(video, url(tag + QStringLiteral("/video/stream.m3u8")));
            QCOMPARE(audio, url(tag + QStringLiteral("/audio/stream.m3u8")));
        } else {
            makeHls(tag, picture(kSeconds, 10) + tone(kSeconds) + keyFrames, 4, lengths,
                fmp4 ? QStringList { QStringLiteral("-hls_segment_type"), QStringLiteral("fmp4") }
                     : QStringList(),
                fmp4 ? QStringLiteral("s%d.m4s") : QStringLiteral("s%d.ts"));
            video = url(tag + QStringLiteral("/stream.m3u8"));
        }
        const QString playlist
            = master ? tag + QStringLiteral("/video/stream.m3u8") : tag + QStringLiteral("/stream.m3u8");
        const QByteArray listed = lengths.isEmpty() ? QByteArray("#EXTINF:4.000000,")
            : lengths == QLatin1String("whole")     ? QByteArray("#EXTINF:4,")
                                                    : "#EXTINF:" + lengths.toLatin1() + ',';
        QCOMPARE(TestFiles::readFile(served(playlist)).count(listed), 20);
        if (discontinuous) {
            // A second part, its own timestamps, after the first in the same playlist.
            makeHls(tag + QStringLiteral("/after"),
                picture(kSecondsAfter, 10) + tone(kSecondsAfter) + keyFrames
                    + QStringList { QStringLiteral("-output_ts_offset"), QStringLiteral("500") },
                4);
            QByteArray text = TestFiles::readFile(served(playlist));
            QByteArray after;
            for (const QByteArray& line :
                TestFiles::readFile(served(tag + QStringLiteral("/after/stream.m3u8"))).split('\n')) {
                if (line.startsWith("#EXTINF:"))
                    after += line + '\n';
                else if (line.endsWith(".ts"))
                    after += "after/" + line + '\n';
            }
            text.replace("#EXT-X-ENDLIST", "#EXT-X-DISCONTINUITY\n" + after + "#EXT-X-ENDLIST");
            TestFiles::writeFile(served(playlist), text);
        }
        for (const QString& segment : segments) {
            const QString path = tag + QLatin1Char('/') + segment;
            MediaHttpServer::Rule rule;
            if (fault == QLatin1String("404"))
                rule.status = 404;
            else if (fault == QLatin1String("unsized")) {
                rule.noRanges = true;
                rule.noLength = true;
            } else
                rule.closeAfter = QFileInfo(served(path)).size() / 2;
            QVERIFY(QFileInfo(served(path)).size() > 0);
            m_server->setRule(path, rule);
        }
        const QString target
            = out(tag + ((flags & kMusic) ? QStringLiteral(".mp3") : QStringLiteral(".mp4")));
        const int id = audio.isEmpty() ? m_spindrel->downloadFile(video, target, QString(), true, flags, 192)
                                       : m_spindrel->downloadFile(video + QLatin1Char(';') + audio,
                                           target + QLatin1Char(';') + target + QStringLiteral(".mp3"),
                                           QString(), true, flags, (flags & kMusic) ? 192 : 1080);
        QVERIFY(id > 0);
        QVERIFY(waitEnded(id));
        if (code != 0) {
            auto failures = [&] {
                int n = 0;
                for (const EngineRecorder::Event& state : m_events->of(id, "state"))
                    n += state.args.value(0).toInt() == 64;
                return n;
            };
            const QString faulty = tag + QLatin1Char('/') + segments.last();
            // Retry asks for the stream anew and meets the same segment: it fails again.
            for (int attempt = 1; attempt <= 2; ++attempt) {
                if (attempt == 2) {
                    const int asked = m_server->requestsFor(faulty).size();
                    m_spindrel->goonDownload(id);
                    QVERIFY(
                        QTest::qWaitFor([&] { return failures() == 2 || m_events->finished(id); }, 60000));
                    QVERIFY(m_server->requestsFor(faulty).size() > asked);
                }
                QVERIFY2(!m_events->finished(id) && failures() == attempt,
                    qPrintable(
                        QStringLiteral("kept %1 s on attempt %2").arg(secondsOf(target)).arg(attempt)));
                QCOMPARE(failureOf(id), code);
                QVERIFY(!QFile::exists(target));
                QCOMPARE(
                    QDir(m_out.path()).entryList({ tag + QStringLiteral("*") }, QDir::Files | QDir::Hidden),
                    QStringList());
            }
            return;
        }
        QVERIFY2(m_events->finished(id), qPrintable(QStringLiteral("failed with %1").arg(failureOf(id))));
        QCOMPARE(TestMedia::streamTypes(target),
            (flags & kMusic) ? QStringList({ QStringLiteral("audio") })
                             : QStringList({ QStringLiteral("audio"), QStringLiteral("video") }));
        const double seconds = secondsOf(target);
        const int expected = kSeconds + (discontinuous ? kSecondsAfter : 0);
        QVERIFY2(std::abs(seconds - expected) < 0.5, qPrintable(QString::number(seconds)));
        QVERIFY(!QFile::exists(target + QStringLiteral(".stream")));
    }

    // A manifest's fragments are judged as a playlist's segments are: ffmpeg's DASH reader also
    // passes over one it could not open, says so in words of its own and ends with 0, and the
    // copied video spans the hole.
    void aDashStreamIsJudgedByItsFragments_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("code"); // 0: kept
        QTest::newRow("whole, as video") << (kDash | kVideo) << QString() << 0;
        QTest::newRow("whole, as MP3") << (kDash | kMusic) << QString() << 0;
        QTest::newRow("404 in the middle, as video") << (kDash | kVideo) << QStringLiteral("404") << 3012;
        QTest::newRow("404 in the middle, as MP3") << (kDash | kMusic) << QStringLiteral("404") << 3011;
        QTest::newRow("cut in the middle, as video") << (kDash | kVideo) << QStringLiteral("cut") << 3012;
    }
    void aDashStreamIsJudgedByItsFragments()
    {
        QFETCH(int, flags);
        QFETCH(QString, fault);
        QFETCH(int, code);
        const QString tag = tagName();
        constexpr int kSeconds = 20;
        QVERIFY(QDir(m_served.path()).mkpath(tag));
        TestMedia::makeMedia(served(tag + QStringLiteral("/manifest.mpd")),
            picture(kSeconds, 10) + tone(kSeconds)
                + QStringList { QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-g"),
                    QStringLiteral("10"), QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-f"),
                    QStringLiteral("dash"), QStringLiteral("-seg_duration"), QStringLiteral("2") });
        // The video's fragment and the sound's in the middle.
        const QString fragment = tag
            + ((flags & kMusic) ? QStringLiteral("/chunk-stream1-00005.m4s")
                                : QStringLiteral("/chunk-stream0-00005.m4s"));
        QVERIFY(QFileInfo(served(fragment)).size() > 0);
        if (!fault.isEmpty()) {
            MediaHttpServer::Rule rule;
            if (fault == QLatin1String("404"))
                rule.status = 404;
            else
                rule.closeAfter = QFileInfo(served(fragment)).size() / 2;
            m_server->setRule(fragment, rule);
        }
        const QString target
            = out(tag + ((flags & kMusic) ? QStringLiteral(".mp3") : QStringLiteral(".mp4")));
        const int id = m_spindrel->downloadFile(url(tag + QStringLiteral("/manifest.mpd")), target, QString(),
            true, flags, (flags & kMusic) ? 192 : 1080);
        QVERIFY(id > 0);
        QVERIFY(waitEnded(id));
        if (code != 0) {
            QVERIFY2(!m_events->finished(id), qPrintable(QStringLiteral("kept %1 s").arg(secondsOf(target))));
            QCOMPARE(failureOf(id), code);
            QVERIFY(!QFile::exists(target));
            QCOMPARE(QDir(m_out.path()).entryList({ tag + QStringLiteral("*") }, QDir::Files | QDir::Hidden),
                QStringList());
            return;
        }
        QVERIFY2(m_events->finished(id), qPrintable(QStringLiteral("failed with %1").arg(failureOf(id))));
        const double seconds = secondsOf(target);
        QVERIFY2(std::abs(seconds - kSeconds) < 0.5, qPrintable(QString::number(seconds)));
    }

    // A live stream recorded until the user ends it keeps what was recorded: its video, or only its
    // sound when it carries no picture. A check of the recording that is killed, or stopped by the
    // program's quit, judges nothing, and the quit does not wait for it. A quit while it records
    // ends it as the user's end does, within the quit's bound, and the next start files it.
    void aRecordingKeepsWhatWasRecorded_data()
    {
        QTest::addColumn<bool>("withVideo");
        QTest::addColumn<QString>("end");
        QTest::newRow("ended by the user") << true << "user";
        QTest::newRow("audio only, asked as video, ended by the user") << false << "user";
        // As when the system's memory guard ends the reader.
        QTest::newRow("its check killed by a signal") << true << "check killed";
        QTest::newRow("its check meets the quit") << true << "quit during check";
        // The quit's round of ending children is over (the remux it ends holds out two seconds)
        // before the check starts.
        QTest::newRow("the quit before its check") << true << "quit before check";
        QTest::newRow("ended by the quit") << true << "quit";
        // The recording's shell holds out the quit's round of ending children, so its remux starts
        // after it, and would take a minute: the quit does not wait, and the recording stays as
        // recorded.
        QTest::newRow("ended by the quit, its remux held up") << true << "quit, remux held";
    }
    void aRecordingKeepsWhatWasRecorded()
    {
        QFETCH(bool, withVideo);
        QFETCH(QString, end);
        const QString tag = tagName();
        makeHls(tag,
            (withVideo ? picture(6) : QStringList()) + tone(6)
                + QStringList { QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-g"),
                    QStringLiteral("25"), QStringLiteral("-c:a"), QStringLiteral("aac") },
            1, QString(), { QStringLiteral("-hls_flags"), QStringLiteral("omit_endlist") });
        const QString target = out(tag + QStringLiteral(".mp4"));
        const QString partial = target + QStringLiteral(".stream");

        // ffmpeg and ffprobe themselves, but held or ended where this row says.
        QTemporaryDir tools;
        const QString checkStarted = tools.filePath(QStringLiteral("check-started"));
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
        const QString checkGate = end == QLatin1String("check killed")
            ? QStringLiteral("kill -KILL $$")
            : QStringLiteral(": > '%1'; sleep 60").arg(checkStarted);
        const QString remuxGate = end == QLatin1String("quit before check")
            ? QStringLiteral("trap '' TERM; : > '%1.remux'; sleep 5").arg(checkStarted)
            : end == QLatin1String("quit, remux held") ? QStringLiteral("trap '' TERM; sleep 60")
                                                       : QStringLiteral(":");
        writeScript(tools.filePath(QStringLiteral("ffprobe")),
            QStringLiteral("#!/bin/sh\ncase \"$*\" in *'file:%1'*) %2;; esac\nexec '%3' \"$@\"\n")
                .arg(partial, checkGate, ffprobe));
        const QString recordGate = end == QLatin1String("quit, remux held")
            ? QStringLiteral("trap '' TERM; '%1' \"$@\"; sleep 5; exit").arg(ffmpeg)
            : QStringLiteral(":");
        writeScript(tools.filePath(QStringLiteral("ffmpeg")),
            QStringLiteral("#!/bin/sh\ncase \"$*\" in *'file:%1.conv'*) %2;; *'file:%3') %4;; esac\n"
                           "exec '%5' \"$@\"\n")
                .arg(target, remuxGate, partial, recordGate, ffmpeg));
        if (end != QLatin1String("user"))
            qputenv("SPINDREL_FFMPEG", tools.path().toLocal8Bit());
        const auto unset = qScopeGuard([] { qunsetenv("SPINDREL_FFMPEG"); });

        const int id = m_spindrel->downloadFile(
            url(tag + QStringLiteral("/stream.m3u8")), target, QString(), true, kHls | kVideo, 1080);
        QVERIFY(id > 0);
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QList<EngineRecorder::Event> begins = m_events->of(id, "begin");
                return !begins.isEmpty() && begins.first().args.value(2).toBool();
            },
            20000));
        // The recording has the segments the playlist holds and waits for more.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return !m_server->requestsFor(tag + QStringLiteral("/s5.ts")).isEmpty()
                    && QFileInfo(partial).size() > 0;
            },
            30000));
        QTest::qWait(500);
        const bool quitWhileRecording
            = end == QLatin1String("quit") || end == QLatin1String("quit, remux held");
        if (!quitWhileRecording)
            m_spindrel->stopDownload(id);
        if (end == QLatin1String("user") || end == QLatin1String("check killed")) {
            QVERIFY(waitEnded(id));
            QVERIFY2(m_events->finished(id), qPrintable(QStringLiteral("failed with %1").arg(failureOf(id))));
        } else if (quitWhileRecording) {
            QElapsedTimer quit;
            quit.start();
            m_spindrel->terminationAll();
            QVERIFY2(quit.elapsed() < 20000, qPrintable(QString::number(quit.elapsed())));
        } else {
            const QString before = end == QLatin1String("quit before check")
                ? checkStarted + QStringLiteral(".remux")
                : checkStarted;
            QVERIFY(QTest::qWaitFor([&] { return QFile::exists(before); }, 30000));
            QElapsedTimer quit;
            quit.start();
            m_spindrel->terminationAll();
            // Far below the minute the check would take.
            QVERIFY2(quit.elapsed() < 20000, qPrintable(QString::number(quit.elapsed())));
        }
        QCOMPARE(TestMedia::streamTypes(target),
            withVideo ? QStringList({ QStringLiteral("audio"), QStringLiteral("video") })
                      : QStringList({ QStringLiteral("audio") }));
        QVERIFY(!QFile::exists(partial));
        if (!quitWhileRecording)
            return;
        // The host was never told the recording was done; its next start, a run without the held
        // tools, asks for the same download, which is told finished with what the quit kept, as an
        // MP4, not recorded anew over it.
        qunsetenv("SPINDREL_FFMPEG");
        const QString playlist = tag + QStringLiteral("/stream.m3u8");
        const int asked = m_server->requestsFor(playlist).size();
        const double kept = secondsOf(target);
        QVERIFY(kept > 1);
        const int again
            = m_spindrel->downloadFile(url(playlist), target, QString(), true, kHls | kVideo, 1080);
        QVERIFY(again > 0);
        QVERIFY(waitEnded(again, 20000));
        QVERIFY2(
            m_events->finished(again), qPrintable(QStringLiteral("failed with %1").arg(failureOf(again))));
        QCOMPARE(m_server->requestsFor(playlist).size(), asked);
        QCOMPARE(TestMedia::streamTypes(target),
            QStringList({ QStringLiteral("audio"), QStringLiteral("video") }));
        QVERIFY2(std::abs(secondsOf(target) - kept) < 0.5, qPrintable(QString::number(secondsOf(target))));
        QVERIFY(TestMedia::probe(target)
                    .value(QLatin1String("format"))
                    .toObject()
                    .value(QLatin1String("format_name"))
                    .toString()
                    .contains(QLatin1String("mp4")));
        QVERIFY(!QFile::exists(target + QStringLiteral(".conv")));
    }

    // A live recording the user ends keeps all it recorded up to the end, as MP3 as well as video.
    // The stream has just served its newest segment and has nothing new for most of a second when
    // the end comes: ffmpeg, asked to finish, waits for the next packet, and what it holds for its
    // output (an MP3 encoder's frames, a file's buffer) is written as it closes.
    void aRecordingEndedByTheUserKeepsItsEnd_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("runs");
        QTest::newRow("MP3") << (kHls | kMusic) << 3;
        QTest::newRow("video") << (kHls | kVideo) << 1;
    }
    void aRecordingEndedByTheUserKeepsItsEnd()
    {
        QFETCH(int, flags);
        QFETCH(int, runs);
        const bool music = flags & kMusic;
        // Segments of a second; the live playlist starts with three and gains two a second, up to
        // the fifteenth, where it holds still until 800 ms after the end.
        constexpr int kListedAtEnd = 15;
        for (int run = 0; run < runs; ++run) {
            const QString tag = tagName() + QStringLiteral("-%1").arg(run);
            makeHls(tag,
                (music ? QStringList() : picture(30)) + tone(30)
                    + QStringList { QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                        QStringLiteral("-g"), QStringLiteral("25"), QStringLiteral("-c:a"),
                        QStringLiteral("aac") },
                1, QString(), { QStringLiteral("-hls_flags"), QStringLiteral("omit_endlist") });
            const QString playlist = served(tag + QStringLiteral("/stream.m3u8"));
            const QList<QByteArray> lines = TestFiles::readFile(playlist).split('\n');
            QByteArray head;
            QList<QByteArray> entries;
            QList<double> lengths;
            for (int i = 0; i < lines.size(); ++i) {
                if (lines[i].startsWith("#EXTINF:") && i + 1 < lines.size()) {
                    lengths.append(lines[i].mid(8, lines[i].indexOf(',') - 8).toDouble());
                    entries.append(lines[i] + '\n' + lines[i + 1] + '\n');
                    ++i;
                } else if (entries.isEmpty() && !lines[i].isEmpty()) {
                    head += lines[i] + '\n';
                }
            }
            QVERIFY(entries.size() > kListedAtEnd + 5);
            int listed = 0;
            auto list = [&](int count) {
                listed = std::min(count, int(entries.size()));
                QSaveFile file(playlist);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(head);
                for (int i = 0; i < listed; ++i)
                    file.write(entries[i]);
                QVERIFY(file.commit());
            };
            list(3);
            bool holding = true;
            QTimer grow;
            QObject::connect(&grow, &QTimer::timeout, [&] {
                if (!holding || listed < kListedAtEnd)
                    list(listed + 1);
            });
            grow.start(500);

            const QString target = out(tag + (music ? QStringLiteral(".mp3") : QStringLiteral(".mp4")));
            const int id = m_spindrel->downloadFile(
                url(tag + QStringLiteral("/stream.m3u8")), target, QString(), true, flags, 192);
            QVERIFY(id > 0);
            const QString last = tag + QStringLiteral("/s%1.ts").arg(kListedAtEnd - 1);
            QVERIFY(QTest::qWaitFor([&] { return !m_server->requestsFor(last).isEmpty(); }, 30000));
            // Time for ffmpeg to put the newest segment through; then it waits for more.
            QTest::qWait(1500);
            QVERIFY(!m_server->requestsFor(tag + QStringLiteral("/s0.ts")).isEmpty());
            QVERIFY(m_server->requestsFor(tag + QStringLiteral("/s%1.ts").arg(kListedAtEnd)).isEmpty());
            double recorded = 0;
            for (int i = 0; i < kListedAtEnd; ++i)
                recorded += lengths[i];
            m_spindrel->stopDownload(id);
            QTest::qWait(800);
            holding = false;
            QVERIFY(waitEnded(id));
            grow.stop();
            QVERIFY2(m_events->finished(id), qPrintable(QStringLiteral("failed with %1").arg(failureOf(id))));
            const double kept = packetSeconds(target, music ? QStringLiteral("a") : QStringLiteral("v"));
            QVERIFY2(kept > recorded - 0.3,
                qPrintable(QStringLiteral("run %1 kept %2 s of %3 s recorded, %4 bytes")
                               .arg(run)
                               .arg(kept)
                               .arg(recorded)
                               .arg(QFileInfo(target).size())));
        }
    }
};

int main(int argc, char* argv[])
{
    TestEnvironment environment;
    environment.apply();
    QCoreApplication app(argc, argv);
    ProcessServices services;
    TestFinishedFileCheck tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return runTests(&tc, argc, argv);
}

#include "tst_finished_file_check.moc"
