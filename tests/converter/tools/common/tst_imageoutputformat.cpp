/*
 * These data-driven tests check how an image format choice is described, compared and passed
 * around, and how a list item turns that choice into an output size and conversion flags. Most
 * cases build their value through one helper, and each _data() method supplies the rows that the
 * test of the same name fetches by column name. The list item tests give an item a source path and
 * a format, then read back the results it derives. The last part of the value tests sends the
 * choice through a QVariant and a queued signal.
 */
#include "converter/media/ImageOutputFormat.h"
#include "converter/tools/common/ImageConverterListWidgetItem.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QVariant>
#include <QtTest>

namespace {

// Leaves the stored description unset, so description() has to derive its text from format and
// size unless the caller sets one afterwards.
ImageOutputFormat makeFormat(const QString& format, int width, int height, bool custom = false)
{
    ImageOutputFormat value;
    value.setFormat(format);
    value.setWidth(width);
    value.setHeight(height);
    value.setCustom(custom);
    return value;
}

} // namespace

// The image output choice and the per-image data derived from it.
class TestImageOutputFormat final : public QObject
{
    Q_OBJECT

signals:
    // Exists only for the queued delivery test. A queued connection needs the argument type to be
    // known to the meta-object system.
    void carried(ImageOutputFormat fmt);

private slots:
    void defaults();
    void texts_data();
    void texts();
    void equality();
    void travelsInVariantsAndQueuedSignals();
    void outputSize_data();
    void outputSize();
    void argumentTests_data();
    void argumentTests();
};

void TestImageOutputFormat::defaults()
{
    const ImageOutputFormat value;
    QCOMPARE(value.format(), QStringLiteral("jpg"));
    QCOMPARE(value.width(), 0);
    QCOMPARE(value.height(), 0);
    QVERIFY(!value.isCustom());
    QCOMPARE(value.resolutionText(), QString());
    QCOMPARE(value.description(), QStringLiteral("JPG Same as Source"));
    // Lookup by name gives QMetaType::UnknownType for a name that is not registered, so equal ids
    // show that the string and the C++ type resolve to the same entry.
    QCOMPARE(QMetaType::type("ImageOutputFormat"), qMetaTypeId<ImageOutputFormat>());
}

void TestImageOutputFormat::texts_data()
{
    QTest::addColumn<ImageOutputFormat>("value");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<QString>("description");

    // With a size the format keeps its case, while the rows without one expect it in capitals:
    // "png" at 0 by 0 becomes "PNG Same as Source".
    QTest::newRow("sized keeps case") << makeFormat(QStringLiteral("png"), 800, 600) << "800*600" << "png 800*600";
    QTest::newRow("no size") << makeFormat(QStringLiteral("png"), 0, 0) << "" << "PNG Same as Source";
    QTest::newRow("one side only") << makeFormat(QStringLiteral("PNG"), 800, 0) << "" << "PNG Same as Source";
    // Only a zero side suppresses the size text. -1 and 5 are both non-zero, so "-1*5" is expected
    // here, although outputSize() ignores the same pair.
    QTest::newRow("negative side") << makeFormat(QStringLiteral("JPG"), -1, 5) << "-1*5" << "JPG -1*5";
    ImageOutputFormat described = makeFormat(QStringLiteral("png"), 800, 600);
    described.setStoredDescription(QStringLiteral("Poster"));
    QTest::newRow("stored description wins") << ImageOutputFormat(described) << "800*600" << "Poster";
}

void TestImageOutputFormat::texts()
{
    QFETCH(ImageOutputFormat, value);
    QFETCH(QString, resolution);
    QFETCH(QString, description);
    QCOMPARE(value.resolutionText(), resolution);
    QCOMPARE(value.description(), description);
}

void TestImageOutputFormat::equality()
{
    const ImageOutputFormat base = makeFormat(QStringLiteral("PNG"), 800, 600);
    QVERIFY(base == makeFormat(QStringLiteral("PNG"), 800, 600));
    // Equality is case-sensitive on the format and also covers the custom flag, the order of the
    // sides and the stored description.
    QVERIFY(base != makeFormat(QStringLiteral("png"), 800, 600));
    QVERIFY(base != makeFormat(QStringLiteral("PNG"), 800, 600, true));
    QVERIFY(base != makeFormat(QStringLiteral("PNG"), 600, 800));
    ImageOutputFormat described = base;
    described.setStoredDescription(QStringLiteral("x"));
    QVERIFY(base != described);
    const ImageOutputFormat copy = described;
    QCOMPARE(copy.description(), QStringLiteral("x"));
}

void TestImageOutputFormat::travelsInVariantsAndQueuedSignals()
{
    const ImageOutputFormat value = makeFormat(QStringLiteral("ICO"), 128, 128, true);
    QCOMPARE(ImageOutputFormat::fromVariant(QVariant::fromValue(value)), value);
    // A variant of another type and an empty one both have to give the default choice, so callers
    // get a usable value without checking the type first.
    QCOMPARE(ImageOutputFormat::fromVariant(QVariant(42)), ImageOutputFormat());
    QCOMPARE(ImageOutputFormat::fromVariant(QVariant()), ImageOutputFormat());

    ImageOutputFormat received;
    QObject receiver;
    // The lambda runs when the event loop delivers the queued call, not during emit, so received
    // still holds the default until QTRY_COMPARE processes events. The receiver is declared after
    // received and is destroyed first, which ends the connection before the captured variable goes
    // away.
    connect(this, &TestImageOutputFormat::carried, &receiver,
        [&received](const ImageOutputFormat& fmt) { received = fmt; }, Qt::QueuedConnection);
    emit carried(value);
    QTRY_COMPARE(received, value);
}

void TestImageOutputFormat::outputSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QSize>("expected");

    QTest::newRow("same as source") << 0 << 0 << QSize(640, 480);
    QTest::newRow("width only keeps source") << 1920 << 0 << QSize(640, 480);
    QTest::newRow("negative keeps source") << -1 << 5 << QSize(640, 480);
    // The source is 640 by 480 in each row, and only two positive sides replace it. A lone 1920
    // does not scale the height to match.
    QTest::newRow("both sides, aspect ignored") << 800 << 600 << QSize(800, 600);
}

void TestImageOutputFormat::outputSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QSize, expected);

    ImageConverterListWidgetItem item(QStringLiteral("/p/a.png"));
    item.setImageSize(QSize(640, 480));
    item.setOutputFormat(makeFormat(QStringLiteral("PNG"), width, height));
    QCOMPARE(item.outputSize(), expected);
    QCOMPARE(item.outputResolutionText(), QStringLiteral("%1*%2").arg(expected.width()).arg(expected.height()));
    // The source text must stay at 640*480 even when the output is 800*600.
    QCOMPARE(item.resolutionText(), QStringLiteral("640*480"));
    QCOMPARE(item.kind(), 4);
}

void TestImageOutputFormat::argumentTests_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("pngToOther");
    QTest::addColumn<bool>("psdToOther");
    QTest::addColumn<bool>("gifToOther");
    QTest::addColumn<bool>("ico");

    QTest::newRow("PNG to png") << "/p/A.PNG" << "png" << false << false << false << false;
    QTest::newRow("PNG to jpg") << "/p/A.PNG" << "jpg" << true << false << false << false;
    // The flags are independent: an ICO made from a PNG counts both as leaving PNG and as icon
    // output. Rows mix the case of suffix and format because neither may affect the result.
    QTest::newRow("png to ICO") << "/p/a.png" << "ICO" << true << false << false << true;
    QTest::newRow("psd to PSD") << "/p/a.psd" << "PSD" << false << false << false << false;
    QTest::newRow("psd to png") << "/p/a.psd" << "PNG" << false << true << false << false;
    QTest::newRow("GIF to jpg") << "/p/anim.GIF" << "JPG" << false << false << true << false;
    QTest::newRow("gif to gif") << "/p/anim.gif" << "GIF" << false << false << false << false;
}

void TestImageOutputFormat::argumentTests()
{
    QFETCH(QString, source);
    QFETCH(QString, format);
    ImageConverterListWidgetItem item(source);
    item.setOutputFormat(makeFormat(format, 0, 0));
    // QTEST fetches the expected value from the named column itself, so the four flags need no
    // QFETCH.
    QTEST(item.isPngToNonPng(), "pngToOther");
    QTEST(item.isPsdToNonPsd(), "psdToOther");
    QTEST(item.isGifToNonGif(), "gifToOther");
    QTEST(item.isIcoOutput(), "ico");
}

// The moc output is included at the end because the Q_OBJECT class is defined in this .cpp and
// must be visible before it.
HARLUNE_TEST_MAIN(TestImageOutputFormat)
#include "tst_imageoutputformat.moc"
