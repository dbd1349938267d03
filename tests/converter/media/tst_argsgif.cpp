/*
 * Checks the ffmpeg argument lists for GIFs and snapshots without running ffmpeg. Each _data slot
 * supplies rows to the slot that shares its name, which builds a list from them and compares it in
 * exact order, or just the filter where only the size matters. The expected filter text comes from
 * one helper, so a change to the chain is matched there.
 */
#include "tests/fakes/TestEnvironment.h"

#include "converter/media/AVCutInfo.h"
#include "converter/media/GifArgs.h"

#include <QtTest>

namespace {

const QString in = QStringLiteral("/src/in.mp4");
// The tests pass in to the builders and expect inPath in the result: an absolute path comes
// through unchanged.
const QString inPath = QStringLiteral("/src/in.mp4");
const QString out = QStringLiteral("/tmp/out.gif");

// cropPrefix brings its own trailing comma, so an empty one still leaves a valid chain. The scaled
// frames are split because palettegen uses up one copy to make the palette that paletteuse applies
// to the other.
QString gifFilter(const QString& cropPrefix, const QString& size)
{
    return QStringLiteral("fps=10,") + cropPrefix + QStringLiteral("scale=") + size
        + QStringLiteral(":flags=lanczos,split[s0][s1];[s0]palettegen[p];[s1][p]paletteuse");
}

} // namespace

class TestArgsGif final : public QObject
{
    Q_OBJECT

private slots:
    void gif_data();
    void gif();
    void sizeWithoutChoice_data();
    void sizeWithoutChoice();
    void snapshots_data();
    void snapshots();
};

void TestArgsGif::gif_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("crop");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QStringList>("expected");

    // No crop is a negative origin with zero width and height; gif() copies all four numbers into
    // the cut.
    const QRect noCrop(-1, -1, 0, 0);
    const QStringList head { "-hide_banner", "-y", "-i", inPath };
    // Expected when neither start nor end is set.
    const QStringList firstTen { "-ss", "0", "-t", "10" };
    const QStringList tail { "-loop", "0", out };

    QTest::newRow("first ten seconds")
        << QSize(480, 270) << noCrop << ""
        << "" << (head + firstTen + QStringList { "-vf", gifFilter("", "480:270") } + tail);
    // Width 240, height by the 1920x1080 source: 240 * 1080 / 1920 = 135.
    QTest::newRow("no size picked: the default for the source")
        << QSize(0, 0) << noCrop << "" << ""
        << (head + firstTen + QStringList { "-vf", gifFilter("", "240:135") } + tail);
    // Reaching 3840 in width alone divides both sides by ten; the next row does the same with a
    // height of 2160.
    QTest::newRow("4k width reduced")
        << QSize(3840, 1600) << noCrop << ""
        << "" << (head + firstTen + QStringList { "-vf", gifFilter("", "384:160") } + tail);
    QTest::newRow("4k height reduced")
        << QSize(1000, 2160) << noCrop << ""
        << "" << (head + firstTen + QStringList { "-vf", gifFilter("", "100:216") } + tail);
    // One pixel under both limits, so the size stands, odd numbers included.
    QTest::newRow("just below 4k") << QSize(3839, 2159) << noCrop << ""
                                   << ""
                                   << (head + firstTen + QStringList { "-vf", gifFilter("", "3839:2159") }
                                          + tail);
    // The crop is given in the 640x360 frame while the source is 1920x1080, so each number is
    // multiplied by three: 320x180 at 100,50 becomes 960x540 at 300,150.
    QTest::newRow("crop in source pixels")
        << QSize(480, 270) << QRect(100, 50, 320, 180) << "00:00:01.000"
        << "00:00:04.000"
        << (head
               + QStringList { "-ss", "00:00:01.000", "-to", "00:00:04.000", "-vf",
                   gifFilter("crop=960:540:300:150,", "480:270") }
               + tail);
    // An end alone lifts the ten second limit and adds no -ss.
    QTest::newRow("end only") << QSize(480, 270) << noCrop << ""
                              << "00:00:04.000"
                              << (head
                                     + QStringList { "-to", "00:00:04.000", "-vf", gifFilter("", "480:270") }
                                     + tail);
}

void TestArgsGif::gif()
{
    QFETCH(QSize, size);
    QFETCH(QRect, crop);
    QFETCH(QString, start);
    QFETCH(QString, end);
    AVCutInfo cut;
    cut.outputSize = size;
    cut.x = crop.x();
    cut.y = crop.y();
    cut.width = crop.width();
    cut.height = crop.height();
    cut.frameWidth = 640;
    cut.frameHeight = 360;
    cut.sourceVideoWidth = 1920;
    cut.sourceVideoHeight = 1080;
    cut.startTime = start;
    cut.endTime = end;
    QTEST(buildGifArgs(in, out, cut), "expected");
}

void TestArgsGif::sizeWithoutChoice_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("scale");
    QTest::newRow("chosen size stands") << QSize(200, 150) << QSize(120, 90) << "120:90";
    QTest::newRow("narrow source") << QSize(200, 150) << QSize(0, 0) << "200:150";
    // A narrow source keeps its size, but odd sides drop to the even number below.
    QTest::newRow("narrow odd source") << QSize(175, 99) << QSize(0, 0) << "174:98";
    QTest::newRow("wide source") << QSize(1280, 720) << QSize(0, 0) << "240:135";
}

void TestArgsGif::sizeWithoutChoice()
{
    QFETCH(QSize, source);
    QFETCH(QSize, size);
    QFETCH(QString, scale);
    AVCutInfo cut;
    cut.outputSize = size;
    cut.sourceVideoWidth = source.width();
    cut.sourceVideoHeight = source.height();
    const QStringList args = buildGifArgs(in, out, cut);
    // indexOf gives -1 when -vf is missing, and value() gives an empty string past the end, so a
    // broken list fails the test without an invalid access.
    const int filter = args.indexOf(QStringLiteral("-vf"));
    QVERIFY(filter > 0);
    QCOMPARE(args.value(filter + 1), gifFilter(QString(), scale));
}

void TestArgsGif::snapshots_data()
{
    // The expected time is one second or half the duration, whichever is earlier: 0.2 gives 0.1. A
    // duration of 0 falls back to one second, not to 0.
    QTest::addColumn<double>("duration");
    QTest::addColumn<QString>("at");
    QTest::newRow("long clip") << 60.0 << "00:00:01.000";
    QTest::newRow("two seconds") << 2.0 << "00:00:01.000";
    QTest::newRow("one second, its middle") << 1.0 << "00:00:00.500";
    QTest::newRow("a fifth of a second") << 0.2 << "00:00:00.100";
    QTest::newRow("unknown length") << 0.0 << "00:00:01.000";
}

void TestArgsGif::snapshots()
{
    QFETCH(double, duration);
    QFETCH(QString, at);
    QCOMPARE(buildSnapshotArgs(in, QStringLiteral("/c/thumbnail.png"), duration),
        (QStringList { "-y", "-i", inPath, "-ss", at, "-vframes", "1", "/c/thumbnail.png" }));
    // A relative path is resolved against the current folder, and the time text is passed on as
    // given.
    QCOMPARE(buildSnapshotAtArgs(
                 QStringLiteral("relative/in.mkv"), QStringLiteral("/c/t.png"), QStringLiteral("5")),
        (QStringList { "-y", "-i",
            QDir::currentPath() + QStringLiteral("/relative/in.mkv"), "-ss", "5",
            "-vframes", "1", "/c/t.png" }));
}

HARLUNE_TEST_GUILESS_MAIN(TestArgsGif)
#include "tst_argsgif.moc"
