/*
 * Checks the codec and sample-rate lookups behind the audio-setting dialog, first against literal
 * expectations and then against real ffmpeg and ffprobe runs. A `_data` function fills a table of
 * rows, and Qt Test runs the function of the same base name once per row, which reads its row with
 * QFETCH. The lookup and parsing tests need no outside program, while the two tests that encode a
 * sample name ffmpeg and ffprobe as required. Those two work in temporary directories of their
 * own, so no test depends on what another left behind.
 */
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"

#include "converter/tools/common/AudioCodecTables.h"
#include "converter/tools/common/AudioSettingDlg.h"
#include "converter/tools/common/SourceAudio.h"
#include "tests/fakes/TestMedia.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// ffprobe answers late on a loaded machine; this is no time limit.
constexpr int ProbeWaitMs = 60000;
} // namespace

// The codec and sample-rate tables, the names ffmpeg knows the codecs by, and the source query.
class TestAudioCodecTables : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs private slots as tests by name. A slot ending in _data is not a test itself but
    // builds the rows for its partner, so the two names must stay matched.
    void codecsForFormat_data();
    void codecsForFormat();
    void sampleRatesForCodec_data();
    void sampleRatesForCodec();
    void tablesAreComplete();
    void listWideCodecReachesItsFormats();
    void codecNames_data();
    void codecNames();
    void encodersWriteTheirCodec();
    void parsesProbeLines_data();
    void parsesProbeLines();
    void queriesTheFirstAudioStream();
};

// Expected codec lists per format. Order is part of the expectation, as ogv and webm show: they
// hold the same two codecs in opposite order.
void TestAudioCodecTables::codecsForFormat_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("codecs");
    QTest::newRow("mp4") << "mp4" << QStringList { "AAC", "MP3" };
    // The three spellings of mp4 must give one and the same list, so the lookup has to ignore
    // case.
    QTest::newRow("MP4") << "MP4" << QStringList { "AAC", "MP3" };
    QTest::newRow("Mp4") << "Mp4" << QStringList { "AAC", "MP3" };
    QTest::newRow("ogv") << "ogv" << QStringList { "VORBIS", "OPUS" };
    QTest::newRow("webm") << "webm" << QStringList { "OPUS", "VORBIS" };
    QTest::newRow("vob") << "vob" << QStringList { "PCM", "AC3", "MP2" };
    QTest::newRow("mpg") << "mpg" << QStringList { "MP2" };
    QTest::newRow("mkv") << "mkv" << QStringList { "AAC", "MP3", "OPUS", "ALAC", "VORBIS" };
    // A format without a codec list of its own gets the single entry "Original" instead of an
    // empty list, so the codec box still has something to show.
    QTest::newRow("gif") << "gif" << QStringList { "Original" };
    QTest::newRow("empty") << "" << QStringList { "Original" };
}

void TestAudioCodecTables::codecsForFormat()
{
    QFETCH(QString, format);
    QFETCH(QStringList, codecs);
    // QStringList equality compares position by position, so a reordered table fails here just as
    // a missing codec does.
    QCOMPARE(AudioSettingDlg::codecsForFormat(format), codecs);
}

void TestAudioCodecTables::sampleRatesForCodec_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QList<int>>("rates");
    QTest::newRow("wav") << "wav" << QList<int> { 8000, 16000, 22050, 32000, 44100, 48000, 96000 };
    QTest::newRow("opus") << "opus" << QList<int> { 8000, 12000, 16000, 24000, 48000 };
    // Upper-case "AC3" beside lower-case "opus" and "wav" shows that this lookup ignores case as
    // well.
    QTest::newRow("AC3") << "AC3" << QList<int> { 32000, 44100, 48000 };
    QTest::newRow("pcm") << "pcm" << QList<int> { 32000, 44100, 48000, 96000 };
    QTest::newRow("Original") << "Original" << QList<int> { 48000 };
    // An encoder name is not translated here. codecNames maps pcm_s16le to WAV, yet the rates
    // asked for under the encoder name are the lone fallback 48000, not WAV's seven rates. Callers
    // need to pass the codec's table name.
    QTest::newRow("pcm_s16le") << "pcm_s16le" << QList<int> { 48000 };
    QTest::newRow("empty") << "" << QList<int> { 48000 };
}

void TestAudioCodecTables::sampleRatesForCodec()
{
    QFETCH(QString, codec);
    QFETCH(QList<int>, rates);
    QCOMPARE(AudioSettingDlg::sampleRatesForCodec(codec), rates);
}

// Every codec a format offers has its rates, ascending, and ffmpeg's names.
void TestAudioCodecTables::tablesAreComplete()
{
    // The sizes are pinned on purpose-built numbers, so adding or removing a format or codec means
    // updating these two counts too.
    QCOMPARE(formatAudioCodecs().size(), 23);
    QCOMPARE(codecSampleRates().size(), 14);
    for (const QStringList& codecs : formatAudioCodecs()) {
        for (const QString& codec : codecs) {
            // The codec name is looked up exactly as the format table spells it, and the name is
            // passed as the failure message because a bare false would not tell which codec lacks
            // its entry.
            QVERIFY2(codecSampleRates().contains(codec), qPrintable(codec));
            QVERIFY2(!audioEncoderOf(codec).isEmpty(), qPrintable(codec));
        }
    }
    // This walks the whole rate table rather than the formats' codecs, so a codec that no format
    // lists is checked as well.
    for (const QList<int>& rates : codecSampleRates())
        QVERIFY(std::is_sorted(rates.cbegin(), rates.cend()));
}

// Asks every format in the table whether it takes one codec, which is what applying a codec to a
// whole list comes down to.
void TestAudioCodecTables::listWideCodecReachesItsFormats()
{
    QStringList reached;
    for (const QString& format : formatAudioCodecs().keys()) {
        if (formatAcceptsAudioCodec(format.toLower(), QStringLiteral("aac")))
            reached << format;
    }
    // The comparison is ordered, so it also relies on keys() returning the formats sorted, with
    // the digit of 3GP ahead of the letters.
    QCOMPARE(reached, (QStringList { "3GP", "AAC", "F4V", "FLV", "M4A", "M4R", "M4V", "MKV", "MOV", "MP4" }));
    // The encoder name the dialog hands back reaches the same formats.
    QVERIFY(formatAcceptsAudioCodec(QStringLiteral("avi"), QStringLiteral("libmp3lame")));
    // libvorbis stands for VORBIS, which is not in mp4's list of AAC and MP3, so the encoder name
    // is refused.
    QVERIFY(!formatAcceptsAudioCodec(QStringLiteral("mp4"), QStringLiteral("libvorbis")));
    // codecsForFormat shows "Original" for gif, but that entry is a fallback and not a codec the
    // format accepts.
    QVERIFY(!formatAcceptsAudioCodec(QStringLiteral("gif"), QStringLiteral("Original")));
}

// Each row gives one input name, then the codec's table name and the ffmpeg encoder expected for
// it. Input may be the shown name, another case of it or the encoder name itself.
void TestAudioCodecTables::codecNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("codecName");
    QTest::addColumn<QString>("encoder");
    QTest::newRow("shown") << "MP3"
                           << "MP3"
                           << "libmp3lame";
    QTest::newRow("lower") << "vorbis"
                           << "VORBIS"
                           << "libvorbis";
    QTest::newRow("encoder") << "libopus"
                             << "OPUS"
                             << "libopus";
    // The two PCM flavours must stay apart: pcm_s16le belongs to WAV, while the codec shown as PCM
    // is encoded with pcm_dvd.
    QTest::newRow("probe pcm") << "pcm_s16le"
                               << "WAV"
                               << "pcm_s16le";
    QTest::newRow("wma") << "wma"
                         << "WMA"
                         << "wmav2";
    QTest::newRow("dvd pcm") << "PCM"
                             << "PCM"
                             << "pcm_dvd";
    QTest::newRow("original") << "Original"
                              << ""
                              << "";
    QTest::newRow("unknown") << "dts"
                             << ""
                             << "";
}

void TestAudioCodecTables::codecNames()
{
    QFETCH(QString, name);
    QFETCH(QString, codecName);
    QFETCH(QString, encoder);
    QCOMPARE(audioCodecName(name), codecName);
    QCOMPARE(audioEncoderOf(name), encoder);
}

// ffmpeg accepts every encoder the dialog hands out, and ffprobe reads back the codec the
// changed flag compares with.
void TestAudioCodecTables::encodersWriteTheirCodec()
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    HARLUNE_REQUIRE_PROGRAMS(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"));
    QTemporaryDir dir;
    // One container per codec. ffmpeg picks the output format from the file extension, since no -f
    // is given for the output: AAC becomes "AAC.m4a" and OPUS becomes "OPUS.webm".
    const QMap<QString, QString> containers { { "AAC", "m4a" }, { "MP3", "mp3" }, { "WMA", "wma" },
        { "VORBIS", "ogg" }, { "OPUS", "webm" }, { "ALAC", "m4a" }, { "MP2", "mpg" }, { "PCM", "vob" },
        { "AC3", "ac3" }, { "WAV", "wav" }, { "FLAC", "flac" } };
    for (auto it = containers.cbegin(); it != containers.cend(); ++it) {
        const QString output = dir.filePath(it.key() + QLatin1Char('.') + it.value());
        QProcess process;
        // One rate has to suit all the encoders in the map, so 48000 is used; the Opus list above,
        // for example, has no 44100. The tone is a mono source, and -ac 2 turns it into stereo.
        process.start(ffmpeg,
            { "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i", "sine=duration=0.5", "-c:a",
                audioEncoderOf(it.key()), "-ar", "48000", "-ac", "2", output });
        QVERIFY(process.waitForFinished(30000));
        // ffmpeg's own error text goes into the message after the codec name, which tells a
        // refused encoder from a container that cannot hold it.
        QVERIFY2(process.exitCode() == 0, qPrintable(it.key() + process.readAllStandardError()));
        SourceAudio source;
        QVERIFY(source.query(output, ProbeWaitMs));
        // ffprobe reports a codec id, not the encoder that wrote the stream: a file made with
        // libmp3lame reads back as mp3. The comparison therefore uses audioCodecIdOf and not
        // audioEncoderOf.
        QCOMPARE(source.codec, audioCodecIdOf(it.key()));
    }
}

// Raw probe output, whether it can be read, and the codec, sample rate and channel count expected
// afterwards, in that order.
void TestAudioCodecTables::parsesProbeLines_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("three lines") << QByteArray("aac\n44100\n2\n") << true
                                 << QStringList { "aac", "44100", "2" };
    QTest::newRow("carriage returns")
        << QByteArray("mp3\r\n22050\r\n1\r\n") << true << QStringList { "mp3", "22050", "1" };
    // Blank lines are dropped before counting, so opus, 48000 and 6 still land in the right
    // fields.
    QTest::newRow("blank lines") << QByteArray("\n\nopus\n\n48000\n6\n\n") << true
                                 << QStringList { "opus", "48000", "6" };
    // Two values are too few. The parse must fail as a whole and leave all three fields alone, not
    // store aac and 44100 beside an old channel count.
    QTest::newRow("two lines") << QByteArray("aac\n44100\n") << false << QStringList { "old", "old", "old" };
    QTest::newRow("nothing") << QByteArray() << false << QStringList { "old", "old", "old" };
}

void TestAudioCodecTables::parsesProbeLines()
{
    QFETCH(QByteArray, output);
    QFETCH(bool, read);
    QFETCH(QStringList, values);
    // The fields start out as "old", so a failed parse that still wrote something would show up in
    // the comparison below.
    SourceAudio source { "old", "old", "old" };
    QCOMPARE(source.parse(output), read);
    QCOMPARE((QStringList { source.codec, source.sampleRate, source.channels }), values);
}

void TestAudioCodecTables::queriesTheFirstAudioStream()
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    HARLUNE_REQUIRE_PROGRAMS(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"));
    QTemporaryDir dir;
    // Two audio streams: the first one counts. A name that looks like an option stays a file.
    const QString twoStreams = TestMedia::makeMedia(dir.filePath(QStringLiteral("-two streams.mkv")),
        { "-f", "lavfi", "-i", "sine=duration=0.5:sample_rate=22050", "-f", "lavfi", "-i",
            "sine=duration=0.5:sample_rate=48000", "-map", "0", "-map", "1", "-c:a:0", "libmp3lame",
            "-ac:a:0", "1", "-c:a:1", "aac" });

    SourceAudio source;
    QVERIFY(source.query(twoStreams, ProbeWaitMs));
    // The second stream is aac at 48000, so a query that picked the wrong stream would differ in
    // both codec and rate.
    QCOMPARE((QStringList { source.codec, source.sampleRate, source.channels }),
        (QStringList { "mp3", "22050", "1" }));

    // A failed query returns false and keeps the codec read earlier. It runs with the default
    // wait, as no timeout is passed.
    SourceAudio missing { "kept", "kept", "kept" };
    QVERIFY(!missing.query(dir.filePath(QStringLiteral("none.mp3"))));
    QCOMPARE(missing.codec, QStringLiteral("kept"));
}

HARLUNE_TEST_GUILESS_MAIN(TestAudioCodecTables)
#include "tst_audiocodectables.moc"
