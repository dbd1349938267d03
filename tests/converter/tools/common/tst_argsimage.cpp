/*
 * Tests image conversion at two levels. arguments() compares the list from buildImageConvertArgs
 * with an expected one for made-up paths, so no tool is run. realConversions() and
 * svgDrawnForConvert() create sources in m_dir, pass the same kind of list to ImageConvertJob
 * through run(), and read the result back with QImage and identify. The list widget item carries
 * the source, its size and the output format into the argument builder.
 */
#include "converter/media/ImageConvertJob.h"
#include "converter/tools/common/ImageConvertArgs.h"
#include "converter/tools/common/ImageConverterListWidgetItem.h"
#include "converter/tools/common/SvgRaster.h"
#include "platform/system/ToolLocator.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Width and height left at 0 mean that no size is asked for; the rows without one expect the size
// of the source.
ImageOutputFormat makeFormat(const QString& format, int width = 0, int height = 0)
{
    ImageOutputFormat value;
    value.setFormat(format);
    value.setWidth(width);
    value.setHeight(height);
    return value;
}

// identify's answer for the picture, without our policy: the test checks what was written.
QString identify(const QString& path, const QString& format)
{
    QProcess process;
    process.start(ToolLocator::identify(), { QStringLiteral("-format"), format, path });
    // Blocks for up to 30 s. If the tool does not start, the answer is empty and the caller's
    // comparison fails.
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

// The convert run of an image row: its argument list, and what the real ImageMagick makes of it.
class TestArgsImage final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void arguments_data();
    void arguments();
    void realConversions_data();
    void realConversions();
    void svgDrawnForConvert();

private:
    QString makeTransparentPng();
    QString run(ImageConverterListWidgetItem& item);

    QTemporaryDir m_dir;
    // Numbers the outputs, as in out1.jpg and out2.ico, so that runs sharing m_dir do not
    // overwrite one another.
    int m_runs = 0;
};

void TestArgsImage::initTestCase()
{
    // A failure in initTestCase keeps QtTest from running the tests, which would have nowhere to
    // write.
    QVERIFY(m_dir.isValid());
}

void TestArgsImage::arguments_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<ImageOutputFormat>("format");
    // What has to stand between the input and the output argument. A "[0]" at the end of a source
    // is a mark for arguments(), which expects it back on the input argument.
    QTest::addColumn<QStringList>("middle");

    const QStringList plain { "-verbose", "-resize", "640x480" };
    QTest::newRow("jpg to jpg") << "/p/a.jpg" << makeFormat("jpg") << plain;
    // Converted to another format, a psd gives its first layer; psd to psd in the next row takes
    // the file without an index.
    QTest::newRow("psd to png, first layer") << "/p/a.psd[0]" << makeFormat("PNG") << plain;
    QTest::newRow("psd to psd") << "/p/a.psd" << makeFormat("psd") << plain;
    QTest::newRow("GIF capitals to jpg, first frame") << "/p/a.GIF[0]" << makeFormat("JPG") << plain;
    // Jpg has no transparency, so a png is flattened onto a white background. The lists are
    // compared exactly, so the space in front of "white" counts.
    QTest::newRow("png to jpg flattened")
        << "/p/a.png" << makeFormat("JPG")
        << QStringList { "-verbose", "-resize", "640x480", "-background", " white", "-flatten" };
    // ImageMagick works from left to right: -resize fits 640x480 into the square as 128x96, then
    // -extent pads it to 128x128 around the center, 16 rows above and 16 below.
    QTest::newRow("png to ico on transparency")
        << "/p/a.png" << makeFormat("ICO", 128, 128)
        << QStringList { "-verbose", "-resize", "128x128", "-background", "transparent", "-gravity", "center",
               "-extent", "128x128" };
    QTest::newRow("custom size") << "/p/a.bmp" << makeFormat("PNG", 800, 600)
                                 << QStringList { "-verbose", "-resize", "800x600" };
}

void TestArgsImage::arguments()
{
    QFETCH(QString, source);
    QFETCH(ImageOutputFormat, format);
    QFETCH(QStringList, middle);

    // Takes the mark off before the item is made: "/p/a.psd[0]" gives the item "/p/a.psd" and the
    // expected input "PSD:/p/a.psd[0]".
    const bool firstFrame = source.endsWith(QLatin1String("[0]"));
    source.remove(QStringLiteral("[0]"));
    ImageConverterListWidgetItem item(source);
    item.setImageSize(QSize(640, 480));
    item.setOutputFormat(format);
    // The output path has to come through unchanged behind its format prefix, as in
    // "JPG:/tmp/x/.pending{1}.jpg".
    const QString output = QStringLiteral("/tmp/x/.pending{1}.") + format.format().toLower();
    const QStringList args = buildImageConvertArgs(item, output);
    const QString input = QFileInfo(source).suffix().toUpper() + QLatin1Char(':') + source
        + (firstFrame ? QStringLiteral("[0]") : QString());
    QCOMPARE(args, QStringList { input } + middle + QStringList { format.format().toUpper() + ':' + output });
}

// Draws 200x100 transparent pixels with an opaque red block from (50, 25) to (149, 74), so corner
// and center have known values for the jpg row to read.
QString TestArgsImage::makeTransparentPng()
{
    QImage picture(200, 100, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 25; y < 75; ++y)
        for (int x = 50; x < 150; ++x)
            picture.setPixelColor(x, y, Qt::red);
    const QString path = m_dir.filePath(QStringLiteral("clear.png"));
    picture.save(path);
    return path;
}

// Converts with the real tool. An empty string means that the job ran out of time or did not end
// as Completed.
QString TestArgsImage::run(ImageConverterListWidgetItem& item)
{
    const QString output
        = m_dir.filePath(QStringLiteral("out%1.%2").arg(++m_runs).arg(item.outputFormat().format().toLower()));
    ImageConvertJob job;
    job.setArguments(buildImageConvertArgs(item, output));
    job.start();
    if (!job.waitForFinished(60000))
        return QString();
    // The state follows once the finish has been handled.
    QCoreApplication::processEvents();
    return job.state() == AbstractJob::Completed ? output : QString();
}

using Check = std::function<void(const QString& output)>;
// Lets a table row carry a function, since addColumn and QFETCH pass values by metatype.
Q_DECLARE_METATYPE(Check)

void TestArgsImage::realConversions_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QSize>("sourceSize");
    QTest::addColumn<ImageOutputFormat>("format");
    QTest::addColumn<QString>("expectedSize");
    // Looks at the pixels once the size is right. A failed QVERIFY inside leaves just the lambda,
    // but QtTest still counts the row as failed.
    QTest::addColumn<Check>("check");

    QTest::newRow("png to jpg on white")
        << "clear.png" << QSize(200, 100) << makeFormat("JPG") << "200 100" << Check([](const QString& out) {
               const QImage picture(out);
               // Jpg is lossy, so colors are tested with a margin.
               QVERIFY(qGray(picture.pixel(5, 5)) > 240);
               QVERIFY(qRed(picture.pixel(100, 50)) > 200 && qGreen(picture.pixel(100, 50)) < 60);
           });
    QTest::newRow("jpg to ico, square on transparency")
        << "wide.jpg" << QSize(300, 150) << makeFormat("ICO", 128, 128) << "128 128"
        << Check([](const QString& out) {
               const QImage picture(out);
               // 300x150 fits into the square as 128x64 with 32 rows of padding above and below,
               // so (64, 5) is padding and (64, 64) is picture.
               QCOMPARE(qAlpha(picture.pixel(64, 5)), 0);
               QCOMPARE(qAlpha(picture.pixel(64, 64)), 255);
           });
    QTest::newRow("animated gif to png, first frame")
        << "anim.gif" << QSize(40, 30) << makeFormat("PNG") << "40 30" << Check([](const QString& out) {
               // The first frame is red and the second blue, so the color shows which one was
               // taken; %n is the number of images in the file.
               QCOMPARE(QColor(QImage(out).pixel(20, 15)), QColor(Qt::red));
               QCOMPARE(identify(out, QStringLiteral("%n")), QStringLiteral("1"));
           });
    // The width could grow by 2.67 and the height by 4; the smaller factor wins, which gives
    // 800x400.
    QTest::newRow("custom size fits inside") << "wide.jpg" << QSize(300, 150) << makeFormat("PNG", 800, 600)
                                             << "800 400" << Check([](const QString&) {});
}

void TestArgsImage::realConversions()
{
    QFETCH(QString, source);
    QFETCH(QSize, sourceSize);
    QFETCH(ImageOutputFormat, format);
    QFETCH(QString, expectedSize);
    QFETCH(Check, check);

    // Asked for here and not in initTestCase, so arguments() does not depend on ImageMagick.
    HARLUNE_REQUIRE_LOCATED({ QStringLiteral("convert"), ToolLocator::convert() },
        { QStringLiteral("identify"), ToolLocator::identify() });
    const QString path = m_dir.filePath(source);
    if (source == QLatin1String("clear.png")) {
        makeTransparentPng();
    } else if (source.endsWith(QLatin1String(".jpg"))) {
        QImage picture(sourceSize, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QVERIFY(picture.save(path));
    } else {
        QProcess make;
        // Two frames of 40x30. The size is fixed here and has to agree with sourceSize in the row.
        make.start(ToolLocator::convert(), { "-delay", "10", "-size", "40x30", "xc:red", "xc:blue", path });
        QVERIFY(make.waitForFinished(30000) && make.exitCode() == 0);
    }
    ImageConverterListWidgetItem item(path);
    item.setImageSize(sourceSize);
    item.setOutputFormat(format);
    const QString output = run(item);
    QVERIFY(!output.isEmpty());
    QCOMPARE(identify(output, QStringLiteral("%w %h")), expectedSize);
    check(output);
}

void TestArgsImage::svgDrawnForConvert()
{
    HARLUNE_REQUIRE_TOOL(!ToolLocator::convert().isEmpty(), "ImageMagick is needed");
    const QString svg = m_dir.filePath(QStringLiteral("logo.svg"));
    {
        // The inner scope closes the file, which writes out the buffered data before renderToPng
        // reads it.
        QFile file(svg);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">"
                   "<rect width=\"200\" height=\"100\" fill=\"#00ff00\"/></svg>");
    }
    QVERIFY(SvgRaster::isSvg(QStringLiteral("/a/B.SVG")));
    // Whether or not realConversions has already written clear.png, there is no svg to draw at
    // that path, so the call has to return false.
    QVERIFY(!SvgRaster::renderToPng(m_dir.filePath(QStringLiteral("clear.png")), m_dir.filePath("x.png")));
    const QString raster = m_dir.filePath(QStringLiteral("logo.svg.png"));
    QVERIFY(SvgRaster::renderToPng(svg, raster));

    ImageConverterListWidgetItem item(svg);
    // The item still stands for logo.svg, but convert is given the raster, hence the "PNG:" prefix
    // expected below.
    item.setSourceRaster(raster);
    item.setImageSize(QSize(200, 100));
    // Half the source size in the same shape, so the fit gives exactly 100x50 and (50, 25) is the
    // middle.
    item.setOutputFormat(makeFormat(QStringLiteral("JPG"), 100, 50));
    QVERIFY(buildImageConvertArgs(item, "/o.jpg").first().startsWith(QLatin1String("PNG:")));
    const QString output = run(item);
    QCOMPARE(identify(output, QStringLiteral("%w %h")), QStringLiteral("100 50"));
    const QColor middle(QImage(output).pixel(50, 25));
    QVERIFY(middle.green() > 200 && middle.red() < 60);
}

HARLUNE_TEST_MAIN(TestArgsImage)
#include "tst_argsimage.moc"
