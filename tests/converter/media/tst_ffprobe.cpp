/*
 * Checks how FFProbe turns ffprobe's JSON into a ProbeResult and how it runs the program. The
 * parse rows feed literal JSON to parseOutput() and compare the record field by field. The
 * real-media cases have ffmpeg write short clips into a temporary directory, then probe them, so
 * they need both programs. The remaining cases put a scripted ffprobe first on PATH, or leave PATH
 * without one. PATH is shared by the whole process, so init() restores it before each test
 * function and each data row.
 */
#include "tests/fakes/FakeTool.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"

#include "converter/media/FFProbe.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Qt Test stores table values through the meta-type system, so addColumn and QFETCH below need
// this declaration to carry a ProbeResult.
Q_DECLARE_METATYPE(ProbeResult)

namespace {

// Fields not set here keep ProbeResult's defaults, so a row states only what its JSON should
// change.
ProbeResult audioResult(int bitRate, int sampleRate, int channels, const QString& codec)
{
    ProbeResult r;
    r.audio.present = true;
    r.audio.bitRate = bitRate;
    r.audio.sampleRate = sampleRate;
    r.audio.channels = channels;
    r.audio.codecName = codec;
    return r;
}

// QCOMPARE returns from the function it stands in. A mismatch is recorded and ends this helper,
// but the calling test runs on, so nothing after a call may rely on the records being equal.
void compareResults(const ProbeResult& actual, const ProbeResult& expected)
{
    QCOMPARE(actual.duration, expected.duration);
    QCOMPARE(actual.start, expected.start);
    QCOMPARE(actual.size, expected.size);
    QCOMPARE(actual.audio.present, expected.audio.present);
    QCOMPARE(actual.audio.sampleRate, expected.audio.sampleRate);
    QCOMPARE(actual.audio.bitRate, expected.audio.bitRate);
    QCOMPARE(actual.audio.channels, expected.audio.channels);
    QCOMPARE(actual.audio.codecName, expected.audio.codecName);
    QCOMPARE(actual.video.present, expected.video.present);
    QCOMPARE(actual.video.index, expected.video.index);
    QCOMPARE(actual.video.width, expected.video.width);
    QCOMPARE(actual.video.height, expected.video.height);
    QCOMPARE(actual.video.bitRate, expected.video.bitRate);
    QCOMPARE(actual.video.streamBitRate, expected.video.streamBitRate);
    QCOMPARE(actual.video.codecName, expected.video.codecName);
}

// The duration of 2.5 and the size of 100 let a test tell a filled record from a default one.
const QByteArray validReply
    = R"({"format":{"duration":"2.5","size":"100"},"streams":[{"codec_type":"audio"}]})";

} // namespace

class TestFFProbe final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    // Qt Test calls the _data slot first to fill the table, then runs the slot of the same name
    // once for each row.
    void parse_data();
    void parse();

    void probesRealMedia();
    void lengthOfASourceThatStartsLate_data();
    void lengthOfASourceThatStartsLate();
    void coverArtIsNotVideo();
    void flacTakesTheContainerBitRate();
    void namesCannotSelectAProtocol();

    void passesTheFileAsLocalInput();
    void failedRunResetsTheRecord();
    void unparsableReplyStillSucceeds();
    void busyProbeRefusesAnother();
    void missingProgramFails();

private:
    void useFake();
    void useSystemTools();

    // PATH as it was before any case changed it. Both switches below start from this value, so
    // repeated calls do not pile up directories.
    QByteArray m_systemPath;
    QTemporaryDir m_fakeDir;
    // Shared by the real-media cases. song.wav is made with 2 s of sound in one case and 20 s in
    // another, so each case has to make its file before probing it.
    QTemporaryDir m_media;
    // Not owned: it points to the static object in initTestCase().
    FakeTool* m_fake = nullptr;
    // Empty when both programs were found; otherwise it doubles as the message for
    // HARLUNE_REQUIRE_TOOL.
    QString m_missingTools;
};

void TestFFProbe::initTestCase()
{
    m_systemPath = qgetenv("PATH");
    QVERIFY(m_fakeDir.isValid() && m_media.isValid());
    // Static, because m_fake keeps a bare pointer to it that later test functions use after this
    // one has returned.
    static FakeTool fake(m_fakeDir.path(), QStringLiteral("ffprobe"));
    QVERIFY(fake.install());
    m_fake = &fake;
    // Read with the system's PATH, which some cases replace.
    m_missingTools = RequiredTool::missingPrograms({ QStringLiteral("ffmpeg"), QStringLiteral("ffprobe") });
}

// A failed check returns early from a test, so PATH is put back here, before the next one, and not
// at the end of the case that changed it.
void TestFFProbe::init()
{
    useSystemTools();
}

// The fake's directory comes first, so a search for ffprobe ends there, while the rest of the
// system's programs can still be found.
void TestFFProbe::useFake()
{
    qputenv("PATH", m_fakeDir.path().toLocal8Bit() + ':' + m_systemPath);
}

void TestFFProbe::useSystemTools()
{
    qputenv("PATH", m_systemPath);
}

// Each row pairs a raw reply with the whole record expected from it. Fields a row leaves alone are
// compared too, so it also fixes what must stay at its default.
void TestFFProbe::parse_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<ProbeResult>("expected");

    // The second stream is 500 by 500 but has attached_pic set to 1, so the video part is expected
    // to stay at its defaults.
    ProbeResult coverArt = audioResult(128000, 44100, 2, "mp3");
    coverArt.duration = 3.5;
    coverArt.size = 56000;
    QTest::newRow("cover art is not video")
        << QByteArray(R"({"format":{"duration":"3.500000","size":"56000","format_name":"mp3"},"streams":[
            {"index":0,"codec_type":"audio","codec_name":"mp3","bit_rate":"128000","channels":2,"sample_rate":"44100"},
            {"index":1,"codec_type":"video","codec_name":"png","width":500,"height":500,"disposition":{"attached_pic":1}}]})")
        << coverArt;

    // The second stream replaces the first completely: 64000, 24000 and 1 channel, with nothing
    // kept of the 96000, 48000 and 6.
    QTest::newRow("last audio stream stands") << QByteArray(R"({"format":{},"streams":[
            {"codec_type":"audio","codec_name":"aac","bit_rate":"96000","channels":6,"sample_rate":"48000"},
            {"codec_type":"audio","codec_name":"opus","bit_rate":"64000","channels":1,"sample_rate":"24000"}]})")
                                              << audioResult(64000, 24000, 1, "opus");

    ProbeResult video;
    video.start = 1.4;
    video.duration = 10;
    // Larger than 2147483647, the most a signed 32-bit integer holds, so the size has to stay
    // 64-bit from parsing to record.
    video.size = 3000000000LL;
    video.video.present = true;
    video.video.index = 1;
    video.video.width = 1920;
    video.video.height = 1080;
    // The container's 1234567.9 is cut to 1234567, not rounded up. streamBitRate stays at its
    // default, since the stream itself states no rate.
    video.video.bitRate = 1234567;
    video.video.codecName = "h264";
    QTest::newRow("video without bit rate takes the container's; 64-bit size; start time") << QByteArray(
        R"({"format":{"start_time":"1.400000","duration":"10.0","size":"3000000000",
            "bit_rate":"1234567.9"},"streams":[{"index":1,"codec_type":"video","codec_name":"h264",
            "width":1920,"height":1080}]})") << video;

    // Neither stream has a bit_rate field, so the rates come from the tags: BPS for the video and
    // BPS-eng, with a language suffix, for the audio. The video's own 1500000 goes before the
    // container's 1700000 and fills streamBitRate as well.
    ProbeResult tagged = audioResult(128000, 48000, 2, "aac");
    tagged.video.present = true;
    tagged.video.width = 640;
    tagged.video.height = 360;
    tagged.video.bitRate = 1500000;
    tagged.video.streamBitRate = 1500000;
    tagged.video.codecName = "h264";
    QTest::newRow("statistics tags give the streams' rates")
        << QByteArray(R"({"format":{"format_name":"matroska,webm","bit_rate":"1700000"},"streams":[
            {"codec_type":"video","codec_name":"h264","width":640,"height":360,"tags":{"BPS":"1500000"}},
            {"codec_type":"audio","codec_name":"aac","channels":2,"sample_rate":"48000",
             "tags":{"language":"eng","BPS-eng":"128000"}}]})")
        << tagged;

    // The container's 1700000 goes to the video only. The audio gets 0, because a rate for the
    // whole file says nothing exact about its sound.
    ProbeResult untagged = audioResult(0, 48000, 2, "aac");
    untagged.video.present = true;
    untagged.video.bitRate = 1700000;
    untagged.video.codecName = "h264";
    QTest::newRow("no rate stated: the audio has none, the video the container's")
        << QByteArray(R"({"format":{"format_name":"matroska,webm","bit_rate":"1700000"},"streams":[
            {"codec_type":"video","codec_name":"h264","tags":{"DURATION":"00:00:10.000000000"}},
            {"codec_type":"audio","codec_name":"aac","channels":2,"sample_rate":"48000"}]})")
        << untagged;

    // Here the container's rate goes to the audio, cut from 900000.5 to 900000. The 5000 stated by
    // the picture stream is expected in neither of the video's rate fields.
    ProbeResult flac = audioResult(900000, 96000, 2, "flac");
    flac.video.present = true;
    flac.video.width = 64;
    flac.video.height = 64;
    QTest::newRow("flac takes the container's bit rate")
        << QByteArray(R"({"format":{"format_name":"flac","bit_rate":"900000.5"},"streams":[
            {"codec_type":"audio","codec_name":"flac","channels":2,"sample_rate":"96000"},
            {"codec_type":"video","width":64,"height":64,"bit_rate":"5000"}]})")
        << flac;

    // Digits in quotes and plain JSON numbers are mixed in one reply. The audio keeps its own
    // 192000, while the video has no rate and takes the container's 2000.
    ProbeResult numbers = audioResult(192000, 48000, 2, QString());
    numbers.duration = 1.5;
    numbers.size = 1234;
    numbers.video.present = true;
    numbers.video.width = 640;
    numbers.video.height = 480;
    numbers.video.bitRate = 2000;
    QTest::newRow("numbers and texts both read")
        << QByteArray(R"({"format":{"duration":1.5,"size":1234,"bit_rate":2000},"streams":[
            {"codec_type":"video","width":"640","height":480},
            {"codec_type":"audio","bit_rate":192000,"channels":"2","sample_rate":48000}]})")
        << numbers;

    // audio.channels is not set, so a reply without an audio stream must leave ProbeResult's
    // default, unlike the next row, where a stream with an unreadable count gives 0.
    ProbeResult silentVideo;
    silentVideo.video.present = true;
    QTest::newRow("no audio keeps two channels")
        << QByteArray(R"({"format":{},"streams":[{"codec_type":"video"}]})") << silentVideo;

    // The audio still counts as present, though none of its values can be read. "12ab" must not
    // pass as 12, and 9999999999 does not fit a 32-bit integer, so it gives 0 and not a wrapped
    // number.
    ProbeResult unknownValues = audioResult(0, 0, 0, QString());
    QTest::newRow("unavailable and malformed values read as 0")
        << QByteArray(R"({"format":{"duration":"N/A","size":"12ab","start_time":""},"streams":[
            {"codec_type":"audio","bit_rate":"N/A","channels":"two","sample_rate":"9999999999"}]})")
        << unknownValues;
    QTest::newRow("not JSON") << QByteArray("Invalid data found when processing input") << ProbeResult();
    QTest::newRow("JSON array") << QByteArray("[1,2]") << ProbeResult();
    // The format part is used even when the streams are absent. The lambda is called on the spot
    // to set one field inside the row.
    QTest::newRow("no streams") << QByteArray(R"({"format":{"duration":"4"}})") << [] {
        ProbeResult r;
        r.duration = 4;
        return r;
    }();
}

// parseOutput() is called without an FFProbe object, so these rows start no process and do not
// depend on PATH.
void TestFFProbe::parse()
{
    QFETCH(QByteArray, json);
    QFETCH(ProbeResult, expected);
    compareResults(FFProbe::parseOutput(json), expected);
}

void TestFFProbe::probesRealMedia()
{
    HARLUNE_REQUIRE_TOOL(m_missingTools.isEmpty(), qPrintable(m_missingTools));
    const QString clip = m_media.filePath(QStringLiteral("clip one.mp4"));
    TestMedia::makeMedia(clip,
        { "-f", "lavfi", "-i", "testsrc=size=160x120:rate=10:duration=1", "-f", "lavfi", "-i",
            "sine=duration=1:sample_rate=44100", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac",
            "-shortest" });
    FFProbe probe;
    // The spy spans both probes below: the count goes from 1 to 2, one signal for each run.
    QSignalSpy finished(&probe, &FFProbe::process_finished);
    QVERIFY(probe.probeAndWait(clip, 3000));
    QCOMPARE(finished.count(), 1);
    QVERIFY(probe.hasVideo());
    QCOMPARE(probe.videoWidth(), 160);
    QCOMPARE(probe.videoHeight(), 120);
    // Encoded frames need not end exactly at 1 s: one picture lasts 0.1 s here and an AAC frame
    // about 23 ms, hence the tolerance.
    QVERIFY(qAbs(probe.duration() - 1.0) < 0.2);
    const ProbeResult result = probe.probeResult();
    QCOMPARE(result.size, QFileInfo(clip).size());
    QCOMPARE(result.video.codecName, QStringLiteral("h264"));
    QVERIFY(result.video.bitRate > 0);
    QVERIFY(result.audio.present);
    QCOMPARE(result.audio.codecName, QStringLiteral("aac"));
    QCOMPARE(result.audio.sampleRate, 44100);
    // The sine source is mono, so 1 shows that the count was read and is not the default of two.
    QCOMPARE(result.audio.channels, 1);
    QVERIFY(probe.audioBitRate() > 0);

    // The same object probes the next file from a clean record.
    const QString song = m_media.filePath(QStringLiteral("song.wav"));
    TestMedia::makeMedia(song, { "-f", "lavfi", "-i", "sine=duration=2" });
    QVERIFY(probe.probeAndWait(song, 3000));
    QVERIFY(!probe.hasVideo());
    QCOMPARE(probe.videoWidth(), 0);
    QVERIFY(qAbs(probe.duration() - 2.0) < 0.1);
    QCOMPARE(finished.count(), 2);
}

// Each source lasts 20 s, but most rows move its timestamps. A length taken from the last
// timestamp would read about 620 for an offset of 600, so the start has to be left out of it.
void TestFFProbe::lengthOfASourceThatStartsLate_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("options");
    const QStringList tone { "-f", "lavfi", "-i", "sine=duration=20:sample_rate=44100" };
    const QStringList picture { "-f", "lavfi", "-i", "color=c=blue:size=160x120:rate=10:duration=20" };
    QTest::newRow("MP4 video at 600 s") << "late.mp4" << picture + QStringList { "-c:v", "mpeg4", "-output_ts_offset", "600" };
    QTest::newRow("M4A at 600 s") << "late.m4a" << tone + QStringList { "-c:a", "aac", "-output_ts_offset", "600" };
    // Matroska states no stream lengths, and counts its own from 0.
    QTest::newRow("MKV video and sound at 600 s")
        << "late.mkv"
        << picture + tone + QStringList { "-c:v", "mpeg4", "-c:a", "aac", "-output_ts_offset", "600" };
    QTest::newRow("WebM sound at 600 s")
        << "late.webm" << tone + QStringList { "-c:a", "libopus", "-output_ts_offset", "600" };
    // The MPEG-TS muxer starts at 1.4 s without being asked to, so the offset of 3600 in the next
    // row gives a start near 3601.4 s.
    QTest::newRow("MPEG-TS at 1.4 s") << "late.ts" << tone + QStringList { "-f", "mpegts" };
    QTest::newRow("MPEG-TS at 3601 s") << "later.ts" << tone + QStringList { "-f", "mpegts", "-output_ts_offset", "3600" };
    QTest::newRow("WAV at 0") << "song.wav" << tone;
}

void TestFFProbe::lengthOfASourceThatStartsLate()
{
    // The length a conversion of the whole file gives, which its result is checked against.
    HARLUNE_REQUIRE_TOOL(m_missingTools.isEmpty(), qPrintable(m_missingTools));
    QFETCH(QString, name);
    QFETCH(QStringList, options);
    const QString path = m_media.filePath(name);
    TestMedia::makeMedia(path, options);
    FFProbe probe;
    QVERIFY(probe.probeAndWait(path, 5000));
    // The tolerance covers codec padding yet stays well below 1.4 s, the smallest shift in the
    // table, so a start that was not taken off still fails. The message shows the length found.
    QVERIFY2(qAbs(probe.duration() - 20.0) < 0.2, qPrintable(QString::number(probe.duration())));
}

void TestFFProbe::coverArtIsNotVideo()
{
    HARLUNE_REQUIRE_TOOL(m_missingTools.isEmpty(), qPrintable(m_missingTools));
    const QString cover = m_media.filePath(QStringLiteral("cover.png"));
    const QString song = m_media.filePath(QStringLiteral("cover.mp3"));
    // Made first, because the next command reads it as its second input.
    TestMedia::makeMedia(cover, { "-f", "lavfi", "-i", "color=c=red:s=32x32", "-frames:v", "1" });
    // Both inputs are mapped, so the MP3 really holds a picture stream, and the disposition marks
    // it as attached. This is the first parse row again, with a reply from the real program.
    TestMedia::makeMedia(song,
        { "-f", "lavfi", "-i", "sine=duration=1", "-i", cover, "-map", "0", "-map", "1", "-c:a", "libmp3lame",
            "-c:v", "png", "-disposition:v", "attached_pic" });
    FFProbe probe;
    QVERIFY(probe.probeAndWait(song, 3000));
    QVERIFY(!probe.hasVideo());
    QCOMPARE(probe.videoWidth(), 0);
    QVERIFY(probe.probeResult().audio.present);
}

void TestFFProbe::flacTakesTheContainerBitRate()
{
    HARLUNE_REQUIRE_TOOL(m_missingTools.isEmpty(), qPrintable(m_missingTools));
    const QString song = m_media.filePath(QStringLiteral("song.flac"));
    TestMedia::makeMedia(song, { "-f", "lavfi", "-i", "sine=duration=1" });
    FFProbe probe;
    QVERIFY(probe.probeAndWait(song, 3000));
    QVERIFY(probe.audioBitRate() > 0);
    // The file has no video, so the container's rate must show up in the audio only.
    QCOMPARE(probe.probeResult().video.bitRate, 0);
}

void TestFFProbe::namesCannotSelectAProtocol()
{
    HARLUNE_REQUIRE_TOOL(m_missingTools.isEmpty(), qPrintable(m_missingTools));
    // Without the file protocol this relative name would be read as an inline data URL.
    const QString name = QStringLiteral("data:clip.wav");
    TestMedia::makeMedia(m_media.filePath(name), { "-f", "lavfi", "-i", "sine=duration=1" });
    // The name has to be relative for "data:" to stand at its start, so the working directory
    // moves to the clip. That directory belongs to the whole process: the outcome is kept in a
    // variable and checked after the way back, as a failed QVERIFY in between would leave later
    // tests in the wrong place.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_media.path()));
    FFProbe probe;
    const bool probed = probe.probeAndWait(name, 3000);
    QDir::setCurrent(previous);
    QVERIFY(probed);
    QVERIFY(qAbs(probe.duration() - 1.0) < 0.1);
}

void TestFFProbe::passesTheFileAsLocalInput()
{
    useFake();
    m_fake->script(0, QString::fromUtf8(validReply));
    // The fake is shared with other cases and may already have calls on record, so the test looks
    // for one more and not for a total of one.
    const int before = m_fake->calls().size();
    FFProbe probe;
    QVERIFY(probe.probeAndWait(QStringLiteral("/media/a b.mkv"), 3000));
    const QList<QStringList> calls = m_fake->calls();
    QCOMPARE(calls.size(), before + 1);
    // The path contains a space and must still arrive as a single argument. The outer parentheses
    // keep the macro from taking the commas in the braces as its own.
    QCOMPARE(calls.last(),
        (QStringList { "-v", "quiet", "-print_format", "json", "-show_format", "-show_streams", "-i",
            "/media/a b.mkv" }));
    QCOMPARE(probe.duration(), 2.5);
}

void TestFFProbe::failedRunResetsTheRecord()
{
    useFake();
    FFProbe probe;
    m_fake->script(0, QString::fromUtf8(validReply));
    QVERIFY(probe.probeAndWait(QStringLiteral("/m/a.mp4"), 3000));
    QCOMPARE(probe.probeResult().size, qint64(100));

    // Created after the first run, so it counts the failing run alone: a failure is signalled too.
    QSignalSpy finished(&probe, &FFProbe::process_finished);
    // The failing run prints the same valid reply. A default record afterwards shows that the exit
    // code decides, and that the size of 100 from the first run is gone.
    m_fake->script(1, QString::fromUtf8(validReply));
    QVERIFY(!probe.probeAndWait(QStringLiteral("/m/b.mp4"), 3000));
    QVERIFY(probe.hasError());
    QCOMPARE(finished.count(), 1);
    compareResults(probe.probeResult(), ProbeResult());

    m_fake->script(0, QString::fromUtf8(validReply));
    QVERIFY(probe.probeAndWait(QStringLiteral("/m/a.mp4"), 3000));
    QVERIFY(!probe.hasError());
}

// The JSON breaks off before its closing braces, but the exit code is 0. A true result from
// probeAndWait() therefore does not promise a filled record.
void TestFFProbe::unparsableReplyStillSucceeds()
{
    useFake();
    m_fake->script(0, QStringLiteral("{\"format\": {\"duration\": \"3\""));
    FFProbe probe;
    QVERIFY(probe.probeAndWait(QStringLiteral("/m/a.mp4"), 3000));
    compareResults(probe.probeResult(), ProbeResult());
}

void TestFFProbe::busyProbeRefusesAnother()
{
    useFake();
    m_fake->script(0, QString::fromUtf8(validReply), QString(), 2000);
    FFProbe probe;
    QVERIFY(probe.probe(QStringLiteral("/m/slow.mp4")));
    QVERIFY(!probe.probe(QStringLiteral("/m/other.mp4")));
    // Running out of time does not end the run: the longer wait still collects the reply, which
    // the refused second probe has not disturbed.
    QVERIFY(!probe.waitForFinished(10));
    QVERIFY(probe.waitForFinished(10000));
    QCOMPARE(probe.duration(), 2.5);
    // False can thus mean either that time ran out or that no run was under way.
    QVERIFY2(!probe.waitForFinished(10000), "nothing left to wait for");

    QVERIFY(probe.probe(QStringLiteral("/m/slow.mp4")));
    // Stopping counts as an error, yet it frees the object at once: the next probe is accepted
    // without a wait in between.
    probe.stop();
    QVERIFY(probe.hasError());
    QVERIFY(probe.probe(QStringLiteral("/m/again.mp4")));
}

// PATH names only an empty directory, so ffprobe cannot be found. The failed start must leave
// nothing to wait for and a default record.
void TestFFProbe::missingProgramFails()
{
    QTemporaryDir empty;
    qputenv("PATH", empty.path().toLocal8Bit());
    FFProbe probe;
    QVERIFY(!probe.probeAndWait(QStringLiteral("/m/a.mp4"), 3000));
    QVERIFY(!probe.waitForFinished(3000));
    compareResults(probe.probeResult(), ProbeResult());
}

// The class with Q_OBJECT is defined in a .cpp file, so moc's output has to be included below,
// where the full class is known.
HARLUNE_TEST_GUILESS_MAIN(TestFFProbe)
#include "tst_ffprobe.moc"
