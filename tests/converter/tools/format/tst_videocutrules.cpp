/*
 * Checks the plain calculation functions of VideoCutRules against tables of inputs and expected
 * results. Qt Test calls a slot ending in _data first, then runs the slot of the same name once
 * per row, where QFETCH reads the columns by name. The column names and types in such a pair must
 * therefore match exactly, or the fetch fails at run time. The crop round trip has no table and
 * loops over its own cases. No state is kept between the tests.
 */
#include "converter/tools/format/VideoCutRules.h"
#include "tests/fakes/TestEnvironment.h"

#include <QtTest>

using Field = VideoCutRules::CropField;
// Test columns are stored as QVariant, so the enum has to be a known metatype before
// addColumn<Field> and QFETCH(Field) can use it. Field is only an alias, so declaring the full
// name covers both.
Q_DECLARE_METATYPE(VideoCutRules::CropField)

// The trim dialog's rules: kept range, typed crop, picture placement, crop mapping, GIF sizes.
class TestVideoCutRules : public QObject
{
    Q_OBJECT

private slots:
    void range_data();
    void range();
    void editedCrop_data();
    void editedCrop();
    void pictureRect_data();
    void pictureRect();
    void cropToSource_data();
    void cropToSource();
    void cropFromFrameReturnsTheShownCrop();
    void gifOutputSizes_data();
    void gifOutputSizes();
    void gifSizeIndex_data();
    void gifSizeIndex();
    void sizeFromText_data();
    void sizeFromText();
};

void TestVideoCutRules::range_data()
{
    QTest::addColumn<bool>("isStart");
    // "other" is the opposite edge of the range: the end when isStart is true, the start when it
    // is false.
    QTest::addColumn<qint64>("value");
    QTest::addColumn<qint64>("other");
    QTest::addColumn<qint64>("kept");
    // Duration 60000 ms throughout.
    QTest::newRow("start after the end") << true << qint64(90000) << qint64(60000) << qint64(59000);
    QTest::newRow("start within") << true << qint64(5000) << qint64(60000) << qint64(5000);
    QTest::newRow("start below zero") << true << qint64(-50) << qint64(60000) << qint64(0);
    // The one-second gap would put the start at 500 - 1000 = -500, so the floor at zero wins. The
    // kept range is then shorter than a second.
    QTest::newRow("start when the end is below a second") << true << qint64(300) << qint64(500) << qint64(0);
    // The end is pushed away from the start, never the start from the end: 10200 is less than
    // 10000 + 1000, so it becomes 11000.
    QTest::newRow("end before start plus a second")
        << false << qint64(10200) << qint64(10000) << qint64(11000);
    QTest::newRow("end after the duration") << false << qint64(75000) << qint64(10000) << qint64(60000);
    QTest::newRow("end within") << false << qint64(30000) << qint64(10000) << qint64(30000);
}

void TestVideoCutRules::range()
{
    QFETCH(bool, isStart);
    QFETCH(qint64, value);
    QFETCH(qint64, other);
    QFETCH(qint64, kept);
    // clampStart needs no duration because the end already bounds it; clampEnd gets the 60000 ms
    // as its upper limit.
    QCOMPARE(isStart ? VideoCutRules::clampStart(value, other) : VideoCutRules::clampEnd(value, other, 60000),
        kept);
}

// Position and size edits give way differently. A new x or y keeps the size while it fits and
// otherwise shrinks it, down to the minimum; a new width or height keeps its value and moves the
// crop back instead.
void TestVideoCutRules::editedCrop_data()
{
    QTest::addColumn<QRect>("crop");
    QTest::addColumn<Field>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<QRect>("edited");
    const QRect whole(0, 0, 364, 214);
    // x stops at 364 - 20 = 344, which leaves just the minimum width of 20.
    QTest::newRow("x beyond the area") << whole << Field::X << 1000 << QRect(344, 0, 20, 214);
    QTest::newRow("x keeps a narrow crop")
        << QRect(0, 0, 100, 214) << Field::X << 50 << QRect(50, 0, 100, 214);
    QTest::newRow("y below zero") << QRect(10, 10, 100, 100) << Field::Y << -5 << QRect(10, 0, 100, 100);
    QTest::newRow("y cuts the height") << whole << Field::Y << 100 << QRect(0, 100, 364, 114);
    QTest::newRow("width below the minimum") << whole << Field::Width << 5 << QRect(0, 0, 20, 214);
    // At x 200 a width of 300 would end at 500, beyond 364, so x moves back to 364 - 300 = 64.
    QTest::newRow("width moves the crop back")
        << QRect(200, 0, 100, 214) << Field::Width << 300 << QRect(64, 0, 300, 214);
    QTest::newRow("width above the area")
        << QRect(0, 0, 100, 100) << Field::Width << 999 << QRect(0, 0, 364, 100);
    QTest::newRow("height moves the crop up")
        << QRect(0, 150, 100, 50) << Field::Height << 100 << QRect(0, 114, 100, 100);
    // Zero stands for text that is no number; like other values that are too small, it is raised
    // to the minimum of 20.
    QTest::newRow("height not a number") << whole << Field::Height << 0 << QRect(0, 0, 364, 20);
}

void TestVideoCutRules::editedCrop()
{
    QFETCH(QRect, crop);
    QFETCH(Field, field);
    QFETCH(int, value);
    QFETCH(QRect, edited);
    // The area is 364x214 and the smallest side 20; the expected rectangles in the table depend on
    // both.
    QCOMPARE(VideoCutRules::editedCrop(crop, field, value, QSize(364, 214), 20), edited);
}

void TestVideoCutRules::pictureRect_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("same shape") << QSize(364, 214) << QRect(0, 0, 364, 214);
    // The width fills the area and the height is 364 * 720 / 1280 = 204.75, cut to 204. The 10
    // pixels left over are split into bars of 5.
    QTest::newRow("wide: bars above and below") << QSize(1280, 720) << QRect(0, 5, 364, 204);
    // Here the height fills the area: 214 * 720 / 1280 gives a width of 120, and (364 - 120) / 2 =
    // 122 is the left bar.
    QTest::newRow("tall: bars at the sides") << QSize(720, 1280) << QRect(122, 0, 120, 214);
    // A default QSize is invalid (-1 by -1), so there is no shape to fit and the whole area is
    // used.
    QTest::newRow("unknown") << QSize() << QRect(0, 0, 364, 214);
}

void TestVideoCutRules::pictureRect()
{
    QFETCH(QSize, picture);
    QFETCH(QRect, rect);
    QCOMPARE(VideoCutRules::pictureRect(QSize(364, 214), picture), rect);
}

void TestVideoCutRules::cropToSource_data()
{
    QTest::addColumn<QRect>("crop");
    QTest::addColumn<QSize>("display");
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QRect>("mapped");
    QTest::newRow("half of a letterboxed picture")
        << QRect(0, 0, 182, 102) << QSize(364, 204) << QSize(1280, 720) << QRect(0, 0, 640, 360);
    // The scale differs per axis: 101 * 853 / 364 = 236.7 and 51 * 481 / 214 = 114.6 become 236
    // and 114. Only the size has to be even; x stays at 23.
    QTest::newRow("odd source sizes come out even")
        << QRect(10, 10, 101, 51) << QSize(364, 214) << QSize(853, 481) << QRect(23, 22, 236, 114);
    QTest::newRow("whole picture") << QRect(0, 0, 364, 204) << QSize(364, 204) << QSize(1920, 1080)
                                   << QRect(0, 0, 1920, 1080);
    // The cut is made in source pixels, after mapping: x is 300 * 1920 / 364 = 1582, so 1920 -
    // 1582 = 338 is left. Cutting to 64 display pixels first would give 337.6 instead.
    QTest::newRow("beyond the picture is cut")
        << QRect(300, 150, 200, 200) << QSize(364, 204) << QSize(1920, 1080) << QRect(1582, 794, 338, 286);
}

void TestVideoCutRules::cropToSource()
{
    QFETCH(QRect, crop);
    QFETCH(QSize, display);
    QFETCH(QSize, source);
    QFETCH(QRect, mapped);
    const QRect result = VideoCutRules::cropToSource(crop, display, source);
    QCOMPARE(result, mapped);
    QCOMPARE(result.width() % 2, 0);
    QCOMPARE(result.height() % 2, 0);
    // Holds on every row: a crop reaching past the frame by even one pixel fails here.
    QVERIFY(QRect(QPoint(0, 0), source).contains(result));
}

// Maps a crop to the source and back, as a stored crop must reappear where it was drawn. One
// display pixel is about 5.3 source pixels here, and rounding loses a fraction on the way, so each
// value may differ by one.
void TestVideoCutRules::cropFromFrameReturnsTheShownCrop()
{
    const QSize display(364, 204);
    const QSize source(1920, 1080);
    // The whole picture, a crop inside it, and a minimum-size crop touching the bottom right
    // corner (344 + 20 = 364, 184 + 20 = 204).
    for (const QRect& shown : { QRect(0, 0, 364, 204), QRect(40, 30, 120, 80), QRect(344, 184, 20, 20) }) {
        const QRect stored = VideoCutRules::cropToSource(shown, display, source);
        // The two sizes come in the reverse order of cropToSource. Both are QSize, so the compiler
        // does not notice a swap.
        const QRect back = VideoCutRules::cropFromFrame(stored, source, display);
        QVERIFY2(qAbs(back.x() - shown.x()) <= 1 && qAbs(back.y() - shown.y()) <= 1
                && qAbs(back.width() - shown.width()) <= 1 && qAbs(back.height() - shown.height()) <= 1,
            qPrintable(QStringLiteral("%1,%2 %3x%4")
                           .arg(back.x())
                           .arg(back.y())
                           .arg(back.width())
                           .arg(back.height())));
    }
}

// Heights follow the source shape and are cut to whole numbers, not to even ones: 480 * 480 / 854
// = 269.8 gives 269. Widths greater than the source are left out, an equal one stays, as with
// 720x1280.
void TestVideoCutRules::gifOutputSizes_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QStringList>("sizes");
    QTest::newRow("1920x1080 has no 720")
        << QSize(1920, 1080) << QStringList { "240*135", "360*202", "480*270", "640*360" };
    QTest::newRow("854x480") << QSize(854, 480)
                             << QStringList { "240*134", "360*202", "480*269", "640*359", "720*404" };
    QTest::newRow("portrait 720x1280")
        << QSize(720, 1280) << QStringList { "240*426", "360*640", "480*853", "640*1137", "720*1280" };
    QTest::newRow("320x240") << QSize(320, 240) << QStringList { "240*180" };
    QTest::newRow("narrower than 240: its own size") << QSize(200, 150) << QStringList { "200*150" };
    QTest::newRow("narrow and odd: even") << QSize(175, 99) << QStringList { "174*98" };
    // Rounding one down to an even number would give zero, so each side has a floor of two.
    QTest::newRow("one pixel") << QSize(1, 1) << QStringList { "2*2" };
    QTest::newRow("no picture") << QSize(0, 0) << QStringList();
}

void TestVideoCutRules::gifOutputSizes()
{
    QFETCH(QSize, source);
    QFETCH(QStringList, sizes);
    QCOMPARE(VideoCutRules::gifOutputSizes(source.width(), source.height()), sizes);
}

void TestVideoCutRules::gifSizeIndex_data()
{
    QTest::addColumn<int>("outputWidth");
    QTest::addColumn<int>("index");
    QTest::newRow("480 is the third") << 480 << 2;
    // Index 0 is the fallback for a width that is not in the list, so it does not tell "first
    // size" from "not found".
    QTest::newRow("not offered") << 500 << 0;
    QTest::newRow("none picked") << 0 << 0;
}

void TestVideoCutRules::gifSizeIndex()
{
    QFETCH(int, outputWidth);
    QFETCH(int, index);
    // The list comes from gifOutputSizes, so this also checks that its text form can be read back.
    QCOMPARE(VideoCutRules::gifSizeIndex(VideoCutRules::gifOutputSizes(1920, 1080), outputWidth), index);
}

void TestVideoCutRules::sizeFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    QTest::newRow("pair") << "480*270" << QSize(480, 270);
    // Anything but exactly two parts gives 0 by 0, which is not equal to a default QSize of -1 by
    // -1.
    QTest::newRow("three parts") << "1*2*3" << QSize(0, 0);
    QTest::newRow("one part") << "480" << QSize(0, 0);
}

void TestVideoCutRules::sizeFromText()
{
    QFETCH(QString, text);
    QFETCH(QSize, size);
    QCOMPARE(VideoCutRules::sizeFromText(text), size);
}

// A Q_OBJECT class declared in a .cpp needs its moc output included in that same file, otherwise
// its meta-object code is missing at link time.
HARLUNE_TEST_GUILESS_MAIN(TestVideoCutRules)
#include "tst_videocutrules.moc"
