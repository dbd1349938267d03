/*
 * Checks that an image's size is read through ImageMagick's identify, with the file named by an
 * explicit coder prefix, and that a policy keeps drawing scripts from being rendered. The scripted
 * cases call useFake() to put a fake identify first in PATH, set its exit code and output, and
 * then compare the probe's result with what was scripted. The last two cases need the real
 * identify and convert and work on files made in a temporary directory. PATH and the fake are
 * shared by the whole class, so init() restores PATH before each test and each data row.
 */
#include "tests/fakes/FakeTool.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"

#include "converter/media/ImageMagickPolicy.h"
#include "converter/media/ImageProbe.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

bool runConvert(const QStringList& args)
{
    QProcess convert;
    convert.start(QStringLiteral("convert"), args);
    // A timeout, a crash and a non-zero exit code all count as failure, so a test never goes on to
    // probe a picture that was only half written.
    return convert.waitForFinished(30000) && convert.exitStatus() == QProcess::NormalExit
        && convert.exitCode() == 0;
}

} // namespace

class TestImageProbe final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void coderPath_data();
    void coderPath();

    void reply_data();
    void reply();
    void passesTheFileWithItsCoder();
    void refusesNamesWithoutCoder();
    void busyProbeRefusesAnother();

    void probesRealImages();
    void policyRefusesDrawingCoders();

private:
    void useFake();

    QByteArray m_systemPath;
    QTemporaryDir m_fakeDir;
    QTemporaryDir m_images;
    // Points at the static fake in initTestCase() and is not owned here; null until that has run.
    FakeTool* m_fake = nullptr;
    bool m_haveImageMagick = false;
};

void TestImageProbe::initTestCase()
{
    m_systemPath = qgetenv("PATH");
    QVERIFY(m_fakeDir.isValid() && m_images.isValid());
    // Static, so that m_fake stays valid after this function returns.
    static FakeTool fake(m_fakeDir.path(), QStringLiteral("identify"));
    QVERIFY(fake.install());
    m_fake = &fake;
    // PATH does not hold the fake's directory yet, so this finds the real tools and not the fake
    // identify.
    m_haveImageMagick = !QStandardPaths::findExecutable(QStringLiteral("identify")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("convert")).isEmpty();
}

void TestImageProbe::init()
{
    qputenv("PATH", m_systemPath);
}

void TestImageProbe::useFake()
{
    // The fake's directory goes in front so that its identify wins, while other programs are still
    // found further along.
    qputenv("PATH", m_fakeDir.path().toLocal8Bit() + ':' + m_systemPath);
}

void TestImageProbe::coderPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    QTest::newRow("png") << "/i/red.png"
                         << "PNG:/i/red.png";
    QTest::newRow("upper case") << "/i/RED.Jpg"
                                << "JPG:/i/RED.Jpg";
    // The coder comes from the suffix alone. A prefix in front of the whole path keeps "msl:" from
    // being taken for the coder.
    QTest::newRow("colon in the name") << "/i/msl:x.png"
                                       << "PNG:/i/msl:x.png";
    // An empty result means that no coder could be derived; the probe then refuses the file.
    QTest::newRow("no suffix") << "/i/red"
                               << "";
    QTest::newRow("odd suffix") << "/i/red.p-g"
                                << "";
}

void TestImageProbe::coderPath()
{
    QFETCH(QString, path);
    QTEST(ImageMagickPolicy::coderPath(path), "expected");
}

void TestImageProbe::reply_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<QSize>("size");

    // Each row runs after a probe that found 11 x 22.
    QTest::newRow("one pair") << 0 << "640\n480\n" << true << QSize(640, 480);
    // Without the closing line feed the pair counts as incomplete, and the size becomes 0 x 0
    // although the probe succeeds.
    QTest::newRow("pair without final line feed") << 0 << "640\n480" << true << QSize(0, 0);
    QTest::newRow("warnings only") << 1 << "640\n480\n" << true << QSize(640, 480);
    // Exit code 1 still counts as success, but 2 does not, and then the printed numbers are
    // ignored.
    QTest::newRow("failure keeps the previous size") << 2 << "640\n480\n" << false << QSize(11, 22);
    QTest::newRow("first of several frames") << 0 << "640\n480\n320\n240\n" << true << QSize(640, 480);
    // The two lines are read separately: "wide" gives 0 for the width and the height of 480 is
    // kept.
    QTest::newRow("not a number") << 0 << "wide\n480\n" << true << QSize(0, 480);
    QTest::newRow("nothing") << 1 << "" << true << QSize(0, 0);
}

void TestImageProbe::reply()
{
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    useFake();
    ImageProbe probe;
    m_fake->script(0, QStringLiteral("11\n22\n"));
    QVERIFY(probe.probeAndWait(QStringLiteral("/i/a.png"), 3000));
    QCOMPARE(probe.imageSize().size, QSize(11, 22));

    // Created after the first probe, so the count below covers the second one only. One signal is
    // expected for failures as well.
    QSignalSpy finished(&probe, &ImageProbe::process_finished);
    m_fake->script(exitCode, output);
    QTEST(probe.probeAndWait(QStringLiteral("/i/b.png"), 3000), "succeeds");
    QTEST(probe.imageSize().size, "size");
    QCOMPARE(finished.count(), 1);
}

void TestImageProbe::passesTheFileWithItsCoder()
{
    useFake();
    m_fake->script(0, QStringLiteral("1\n1\n"));
    ImageProbe probe;
    QVERIFY(probe.probeAndWait(QStringLiteral("/i/photo one.JPEG"), 3000));
    // The space stays inside a single argument, and the upper-case suffix gives the coder while
    // the path keeps its spelling.
    QCOMPARE(m_fake->calls().last(), (QStringList { "-format", "%w\n%h\n", "JPEG:/i/photo one.JPEG" }));
}

void TestImageProbe::refusesNamesWithoutCoder()
{
    useFake();
    // The fake's record also holds calls from earlier tests, so the number is compared with this
    // one and not with 0.
    const int before = m_fake->calls().size();
    ImageProbe probe;
    QVERIFY(!probe.probeAndWait(QStringLiteral("/i/no-suffix"), 3000));
    QCOMPARE(m_fake->calls().size(), before);
    QCOMPARE(probe.imageSize().size, QSize(0, 0));
}

void TestImageProbe::busyProbeRefusesAnother()
{
    useFake();
    // Two seconds of run time keep the first probe busy through the refused second probe and the
    // 10 ms wait.
    m_fake->script(0, QStringLiteral("5\n6\n"), QString(), 2000);
    ImageProbe probe;
    QVERIFY(probe.probe(QStringLiteral("/i/a.png")));
    QVERIFY(!probe.probe(QStringLiteral("/i/b.png")));
    QVERIFY(!probe.waitForFinished(10));
    probe.stop();
    QVERIFY(probe.hasError());
    // A stopped probe reports failure here too, so a caller cannot take the stop for a result.
    QVERIFY(!probe.waitForFinished(1000));
}

void TestImageProbe::probesRealImages()
{
    HARLUNE_REQUIRE_TOOL(m_haveImageMagick, "ImageMagick is not installed");
    const QString red = m_images.filePath(QStringLiteral("red one.PNG"));
    QVERIFY(runConvert({ "-size", "8x8", "xc:red", red }));
    ImageProbe probe;
    QVERIFY(probe.probeAndWait(red, 3000));
    QCOMPARE(probe.imageSize().size, QSize(8, 8));

    const QString animation = m_images.filePath(QStringLiteral("two.gif"));
    // The two frames differ in size, so 12 x 7 shows that the first one is reported and not the
    // last.
    QVERIFY(runConvert({ "-size", "12x7", "xc:blue", "-size", "3x3", "xc:green", animation }));
    QVERIFY(probe.probeAndWait(animation, 3000));
    QCOMPARE(probe.imageSize().size, QSize(12, 7));
}

void TestImageProbe::policyRefusesDrawingCoders()
{
    HARLUNE_REQUIRE_TOOL(m_haveImageMagick, "ImageMagick is not installed");
    const QString drawing = m_images.filePath(QStringLiteral("drawing.mvg"));
    QFile file(drawing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("viewbox 0 0 10 10\nfill red\nrectangle 0 0 5 5\n");
    file.close();

    // Without our policy identify would draw it.
    QProcess plain;
    plain.start(QStringLiteral("identify"), { "-format", "%w\n%h\n", QStringLiteral("MVG:") + drawing });
    QVERIFY(plain.waitForFinished(30000));
    // The control run: plain identify takes 10 x 10 from the viewbox, which proves that the file
    // is a valid drawing and the refusal below is not due to bad content.
    QCOMPARE(plain.readAllStandardOutput(), QByteArray("10\n10\n"));

    ImageProbe probe;
    // The probe still returns true, as in the "nothing" row, so the refusal shows only in the 0 x
    // 0 size.
    QVERIFY(probe.probeAndWait(drawing, 3000));
    QCOMPARE(probe.imageSize().size, QSize(0, 0));
}

HARLUNE_TEST_GUILESS_MAIN(TestImageProbe)
#include "tst_imageprobe.moc"
