/*
 * Checks how several media files are joined into one, by the concat demuxer with a list file, by a
 * filter graph, or as sound only. Most tests compare argument lists or list file text and need no
 * ffmpeg. The last two generate short clips in a shared temporary folder, run the built commands
 * and probe the output for its length, and in one case its streams. The helpers at the top build
 * the inputs and the repeated parts of the expected lists.
 */
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"

#include "converter/media/AVOutputFormat.h"
#include "converter/media/ConcatListFile.h"
#include "converter/media/MergeArgs.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Makes MergeItem known to Qt's meta-type system, so that a QList of it can be a test data column.
Q_DECLARE_METATYPE(MergeItem)

namespace {

// Describes a video output; audioMerge() changes mediaType to 0 for sound. A width and height of 0
// mean that no size was chosen.
AVOutputFormat format(const QString& suffix, int width = 0, int height = 0)
{
    AVOutputFormat f;
    f.mediaType = 1;
    f.suffix = suffix;
    f.video.width = width;
    f.video.height = height;
    return f;
}

// A width of 0 stands for a file without a picture. The duration of 2 seconds shows up again as
// d=2 in the black picture expected by filterMerge_data().
MergeItem item(const QString& path, int width, int height, bool audio)
{
    MergeItem i;
    i.filePath = path;
    i.probe.duration = 2;
    i.probe.video.present = width > 0;
    i.probe.video.width = width;
    i.probe.video.height = height;
    i.probe.audio.present = audio;
    return i;
}

QString fit(int input, int label, const QString& size)
{
    const QString w = size.section(QLatin1Char(':'), 0, 0);
    const QString h = size.section(QLatin1Char(':'), 1, 1);
    return QStringLiteral(
        "[%1:v]scale=%2:%3:force_original_aspect_ratio=decrease,pad=%2:%3:-1:-1,setsar=1,fps=30,"
        "format=yuv420p[v%4];")
        .arg(input)
        .arg(w, h)
        .arg(label);
}

// The same codecs are expected for the MKV row as for MP4.
QStringList mp4Codecs()
{
    return { "-c:v", "h264", "-pix_fmt", "yuv420p", "-profile:v", "main", "-c:a", "aac" };
}

// This input follows the items, so with two items it is number 2 and [2a] selects its sound. A
// tenth of a second is enough because the concat filter pads a shorter audio stream with silence
// to the length of its segment.
const QStringList silence { "-t", "0.1", "-f", "lavfi", "-i",
    "anullsrc=channel_layout=stereo:sample_rate=48000" };

// Returns false if the program does not start, takes longer than two minutes, crashes or exits
// with a code other than 0. Output is read before the exit code is checked, so out is also filled
// when the program reports an error.
bool run(const QString& program, const QStringList& args, QByteArray* out = nullptr)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return false;
    if (out)
        *out = process.readAllStandardOutput();
    return process.exitCode() == 0;
}

// The codec type of each stream, one a line.
QByteArray streams(const QString& file)
{
    // The join adds no line feed at the end, and a probe without streams gives an empty result.
    QStringList types;
    const QJsonArray found = TestMedia::probe(file).value(QStringLiteral("streams")).toArray();
    for (const QJsonValue& stream : found)
        types << stream.toObject().value(QStringLiteral("codec_type")).toString();
    return types.join(QLatin1Char('\n')).toUtf8();
}

double duration(const QString& file)
{
    return TestMedia::probe(file)
        .value(QStringLiteral("format"))
        .toObject()
        .value(QStringLiteral("duration"))
        .toString()
        .toDouble();
}

} // namespace

class TestArgsMerge final : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the other slots; if it fails, QtTest does not run them.
    void initTestCase();

    void concat_data();
    void concat();
    void filterMerge_data();
    void filterMerge();
    void audioMerge();

    void listFileIsPrivateAndQuoted();
    void listFileRefusesControlCharacters_data();
    void listFileRefusesControlCharacters();

    void concatReadsQuotedPaths();
    void filterMergeFillsMissingStreams();

private:
    // Shared by the tests that run ffmpeg, so their file names must differ. The folder and its
    // clips go when the test object is destroyed.
    QTemporaryDir m_media;
    QString m_ffmpeg;
};

void TestArgsMerge::initTestCase()
{
    QVERIFY(m_media.isValid());
    // Empty when ffmpeg is not found. That does not fail here, because the tests of plain argument
    // lists never use it.
    m_ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}

void TestArgsMerge::concat_data()
{
    QTest::addColumn<AVOutputFormat>("format");
    QTest::addColumn<bool>("streamCopy");
    QTest::addColumn<QStringList>("expected");

    // -safe 0 lets the concat demuxer accept absolute paths, which it otherwise refuses.
    const QStringList head { "-hide_banner", "-y", "-f", "concat", "-safe", "0", "-i", "/t/list.txt" };
    QTest::newRow("copied") << format("MP4") << true << (head + QStringList { "-c", "copy", "/t/out.mp4" });
    QTest::newRow("re-encoded") << format("MKV") << false
                                << (head + mp4Codecs() + QStringList { "/t/out.mp4" });
    // Scaling needs decoded frames, so a chosen size overrides the request to copy. The odd width
    // 853 becomes 854, as yuv420p needs even sides.
    QTest::newRow("a size re-encodes")
        << format("MP4", 853, 480) << true
        << (head + QStringList { "-vf", "scale=854:480" } + mp4Codecs() + QStringList { "/t/out.mp4" });
}

void TestArgsMerge::concat()
{
    QFETCH(AVOutputFormat, format);
    QFETCH(bool, streamCopy);
    QTEST(
        buildConcatMergeArgs(QStringLiteral("/t/list.txt"), QStringLiteral("/t/out.mp4"), streamCopy, format),
        "expected");
}

void TestArgsMerge::filterMerge_data()
{
    QTest::addColumn<QList<MergeItem>>("items");
    QTest::addColumn<AVOutputFormat>("format");
    QTest::addColumn<QStringList>("expected");

    const QString out = QStringLiteral("/t/out.mp4");
    const QStringList tail = QStringList { "-map", "[v]", "-map", "[a]" } + mp4Codecs()
        + QStringList { "-movflags", "+faststart", out };
    // The silent input is expected in every row, even where both items have sound.
    const QStringList twoInputs
        = QStringList { "-y", "-i", "/m/a.mp4", "-i", "/m/b.mp4" } + silence;

    // The graph is written out here instead of built with fit(), which ties that helper to literal
    // text. The second item has no sound, so [2a] takes the place of [a1] in the concat inputs,
    // which must alternate picture and sound for each segment.
    QTest::newRow("second without audio, sizes differ")
        << QList<MergeItem> { item("/m/a.mp4", 1920, 1080, true), item("/m/b.mp4", 1280, 720, false) }
        << format("MP4")
        << (twoInputs
               + QStringList { "-filter_complex",
                   "[0:v]scale=1280:720:force_original_aspect_ratio=decrease,pad=1280:720:-1:-1,setsar=1,"
                   "fps=30,format=yuv420p[v0];[1:v]scale=1280:720:force_original_aspect_ratio=decrease,"
                   "pad=1280:720:-1:-1,setsar=1,fps=30,format=yuv420p[v1];[0:a]aformat=sample_rates=48000:"
                   "channel_layouts=stereo[a0];[v0][a0][v1][2a]concat=n=2:v=1:a=1[v][a]" }
               + tail);
    // The lower case suffix must give the same codecs as MP4.
    QTest::newRow("shared size")
        << QList<MergeItem> { item("/m/a.mp4", 640, 360, true), item("/m/b.mp4", 640, 360, true) }
        << format("mp4")
        << (twoInputs
               + QStringList { "-filter_complex",
                   fit(0, 0, "640:360") + fit(1, 1, "640:360")
                       + "[0:a]aformat=sample_rates=48000:channel_layouts=stereo[a0];"
                         "[1:a]aformat=sample_rates=48000:channel_layouts=stereo[a1];"
                         "[v0][a0][v1][a1]concat=n=2:v=1:a=1[v][a]" }
               + tail);
    // Both odd sides are rounded up, 853x481 to 854x482. Neither item has sound, so the one silent
    // input serves both segments.
    QTest::newRow("shared odd size made even")
        << QList<MergeItem> { item("/m/a.mp4", 853, 481, false), item("/m/b.mp4", 853, 481, false) }
        << format("MP4")
        << (twoInputs
               + QStringList { "-filter_complex",
                   fit(0, 0, "854:482") + fit(1, 1, "854:482") + "[v0][2a][v1][2a]concat=n=2:v=1:a=1[v][a]" }
               + tail);
    // The items agree on 640x360, yet the size set in the format is used.
    QTest::newRow("format size wins")
        << QList<MergeItem> { item("/m/a.mp4", 640, 360, false), item("/m/b.mp4", 640, 360, false) }
        << format("MP4", 1920, 1080)
        << (twoInputs
               + QStringList { "-filter_complex",
                   fit(0, 0, "1920:1080") + fit(1, 1, "1920:1080")
                       + "[v0][2a][v1][2a]concat=n=2:v=1:a=1[v][a]" }
               + tail);
    // Inputs 0 and 1 are the items, 2 is the silence and 3 the black picture, which takes its
    // length from the second item's duration. The item without a picture does not count when sizes
    // are compared, so the shared size stays 640x360.
    QTest::newRow("sound only item gets a black picture")
        << QList<MergeItem> { item("/m/a.mp4", 640, 360, true), item("/m/b.mp4", 0, 0, true) }
        << format("MP4")
        << (twoInputs + QStringList { "-f", "lavfi", "-i", "color=c=black:s=640x360:r=30:d=2" }
               + QStringList { "-filter_complex",
                   fit(0, 0, "640:360") + fit(3, 1, "640:360")
                       + "[0:a]aformat=sample_rates=48000:channel_layouts=stereo[a0];"
                         "[1:a]aformat=sample_rates=48000:channel_layouts=stereo[a1];"
                         "[v0][a0][v1][a1]concat=n=2:v=1:a=1[v][a]" }
               + tail);
}

void TestArgsMerge::filterMerge()
{
    QFETCH(QList<MergeItem>, items);
    QFETCH(AVOutputFormat, format);
    QTEST(buildFilterMergeArgs(items, QStringLiteral("/t/out.mp4"), format), "expected");
}

void TestArgsMerge::audioMerge()
{
    const QList<MergeItem> items { item("/m/a.mp3", 0, 0, true), item("/m/b.wav", 0, 0, false),
        item("/m/c.m4a", 0, 0, true) };
    AVOutputFormat mp3 = format("MP3");
    // format() sets the value used for video, so it is replaced for a sound output.
    mp3.mediaType = 0;
    // aformat brings the inputs to one sample rate and channel layout before they are joined. With
    // v=0 the concat filter takes and returns no picture, so only [aout] is mapped.
    QCOMPARE(buildAudioMergeArgs(items, QStringLiteral("/t/out.mp3"), mp3),
        (QStringList { "-y", "-i", "/m/a.mp3", "-i", "/m/b.wav", "-i", "/m/c.m4a",
            "-filter_complex",
            "[0:a]aformat=sample_rates=48000:channel_layouts=stereo[a0];"
            "[1:a]aformat=sample_rates=48000:channel_layouts=stereo[a1];"
            "[2:a]aformat=sample_rates=48000:channel_layouts=stereo[a2];"
            "[a0][a1][a2]concat=n=3:v=0:a=1[aout]",
            "-map", "[aout]", "-vn", "-c:a", "mp3", "-movflags", "+faststart", "/t/out.mp3" }));
}

void TestArgsMerge::listFileIsPrivateAndQuoted()
{
    QTemporaryDir folder;
    // Declared outside the block so that the path can still be checked after the list object is
    // gone.
    QString name;
    {
        ConcatListFile list(folder.path());
        QVERIFY(list.write({ "/m/a.mp4", "/m/it's here.mp4", "/m/x\\y.mp4" }));
        name = list.fileName();
        QVERIFY(name.startsWith(folder.path() + QLatin1Char('/')));
        // The mask leaves out the owner's bits: the owner's access is not compared, while group
        // and others must have none.
        QCOMPARE(QFile(name).permissions()
                & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
            QFile::Permissions());
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Inside single quotes a backslash is plain text and stays single. An apostrophe cannot be
        // escaped there, so the quote is closed, \' is written and the quote is opened again.
        QCOMPARE(file.readAll(),
            QByteArray("file '/m/a.mp4'\n"
                       "file '/m/it'\\''s here.mp4'\n"
                       "file '/m/x\\y.mp4'\n"));

        // Made while the first list still exists in the same folder, so a fixed file name would
        // clash.
        ConcatListFile other(folder.path());
        QVERIFY(other.write({ "/m/a.mp4" }));
        QVERIFY2(other.fileName() != name, "every merge has its own list");
    }
    QVERIFY2(!QFile::exists(name), "the list goes with its merge");
}

void TestArgsMerge::listFileRefusesControlCharacters_data()
{
    QTest::addColumn<QString>("path");
    // The list is read line by line, so this path would add a second file entry of its own.
    QTest::newRow("line feed") << QStringLiteral("/m/a.mp4'\nfile '/etc/passwd");
    QTest::newRow("carriage return") << QStringLiteral("/m/a\r.mp4");
    QTest::newRow("tab") << QStringLiteral("/m/a\t.mp4");
    QTest::newRow("delete") << QStringLiteral("/m/a\x7f.mp4");
    QTest::newRow("C1 control") << QString(QStringLiteral("/m/a") + QChar(0x85) + QStringLiteral(".mp4"));
    QTest::newRow("empty") << QString();
}

void TestArgsMerge::listFileRefusesControlCharacters()
{
    QFETCH(QString, path);
    ConcatListFile list;
    // The first path is acceptable: one bad path is enough to refuse the whole list, and the
    // reason must be reported.
    QVERIFY(!list.write({ QStringLiteral("/m/ok.mp4"), path }));
    QVERIFY(!list.errorString().isEmpty());
    // The rule must not go too far: spaces, quotes, brackets and letters outside ASCII are
    // allowed.
    QVERIFY(ConcatListFile::isAcceptable(QStringLiteral("/m/ünïcødé \"name\" (1).mp4")));
}

void TestArgsMerge::concatReadsQuotedPaths()
{
    HARLUNE_REQUIRE_PROGRAMS(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"));
    QStringList parts;
    // The names hold the characters that need care in the list, so ffmpeg itself confirms the
    // quoting.
    for (const QString& name : { QStringLiteral("it's one.mp4"), QStringLiteral("two \\ 'quotes'.mp4") }) {
        const QString path = m_media.filePath(name);
        // Both clips are made with the same settings, which joining by stream copy relies on.
        TestMedia::makeMedia(path,
            { "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10:duration=1", "-c:v", "libx264", "-pix_fmt",
                "yuv420p" });
        parts << path;
    }
    ConcatListFile list(m_media.path());
    QVERIFY(list.write(parts));
    const QString out = m_media.filePath(QStringLiteral("joined.mp4"));
    QVERIFY(run(m_ffmpeg, buildConcatMergeArgs(list.fileName(), out, true, format("MP4"))));
    // Each part lasts one second; with one of them missing the length would be near 1 and fail.
    QVERIFY2(qAbs(duration(out) - 2.0) < 0.3, "both parts are in the output");
}

// Runs the graph on a clip with picture and sound, one without sound and a song without a picture,
// so both kinds of filler are needed in one merge.
void TestArgsMerge::filterMergeFillsMissingStreams()
{
    HARLUNE_REQUIRE_PROGRAMS(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"));
    const QString withSound = m_media.filePath(QStringLiteral("a.mp4"));
    const QString silent = m_media.filePath(QStringLiteral("b.mp4"));
    const QString song = m_media.filePath(QStringLiteral("c.mp3"));
    TestMedia::makeMedia(withSound,
        { "-f", "lavfi", "-i", "testsrc=size=160x90:rate=25:duration=1", "-f", "lavfi", "-i",
            "sine=duration=1", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest" });
    TestMedia::makeMedia(silent,
        { "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10:duration=1", "-c:v", "libx264", "-pix_fmt",
            "yuv420p" });
    TestMedia::makeMedia(song, { "-f", "lavfi", "-i", "sine=duration=1" });

    MergeItem a = item(withSound, 160, 90, true);
    MergeItem b = item(silent, 64, 48, false);
    MergeItem c = item(song, 0, 0, true);
    // item() sets 2 seconds, but these files last one. The black picture for the song takes its
    // length from this value, so leaving it at 2 would stretch the result to about 4 seconds.
    a.probe.duration = b.probe.duration = c.probe.duration = 1;
    const QString out = m_media.filePath(QStringLiteral("merged.mkv"));
    QVERIFY(run(m_ffmpeg, buildFilterMergeArgs({ a, b, c }, out, format("MKV"))));
    // Exactly one picture and one sound stream, in the order in which they are mapped.
    QCOMPARE(streams(out), QByteArray("video\naudio"));
    QVERIFY2(qAbs(duration(out) - 3.0) < 0.5, qPrintable(QString::number(duration(out))));
}

HARLUNE_TEST_GUILESS_MAIN(TestArgsMerge)
#include "tst_argsmerge.moc"
