/*
 * Checks what the program settles at its start: the values read from the command line, the
 * arguments handed on to the browser engine, resource and font loading, and the choice to run
 * without OpenGL. The argument tests work on plain lists, while the font test needs the resource
 * file from HARLUNE_BIN_DIR and draws real glyphs. The OpenGL test changes environment variables
 * of the whole process, so it saves them first and puts them back when it ends.
 */
#include "downloader/app/StartupSupport.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QtTest>

#include <vector>

class TestStartupSupport : public QObject
{
    Q_OBJECT

private slots:
    void arguments_data();
    void arguments();
    void browserArguments();
    void resourcePaths();
    void fontsAreRegistered_data();
    void fontsAreRegistered();
    void openGlIsLeftOutOnlyWithoutADevice_data();
    void openGlIsLeftOutOnlyWithoutADevice();
};

void TestStartupSupport::arguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("hidden");

    QTest::newRow("converter's start")
        << QStringList{"/opt/h/HarluneDownload", "-m", "-product=Harlune", "-version=3.4.0", "-lan=de", "-isLogin=0"}
        << "Harlune" << "3.4.0" << "de" << true;
    QTest::newRow("by hand") << QStringList{"/opt/h/HarluneDownload"} << "" << "" << "" << false;
    // The key is found anywhere inside an argument, and the value is the section between the first
    // and the second equals sign: "x-version=1=2" gives 1.
    QTest::newRow("contained, first section") << QStringList{"x-version=1=2"} << "" << "1" << "" << false;
    // The argument contains both "-lan=" and "-product=", but product is tried first. Its value is
    // the section after the first equals sign, here "-product", and the language stays empty.
    QTest::newRow("table order decides") << QStringList{"-lan=-product=x"} << "-product" << "" << "" << false;
    // Unlike the keys with values, the switch must be the whole argument.
    QTest::newRow("-mx is no switch") << QStringList{"-mx"} << "" << "" << "" << false;
    QTest::newRow("value with equals") << QStringList{"-product=A=B"} << "A" << "" << "" << false;
}

void TestStartupSupport::arguments()
{
    QFETCH(QStringList, arguments);
    const StartArguments read = readStartArguments(arguments);
    // QTEST compares with the named column of the current row, so no QFETCH is needed for it.
    QTEST(read.product, "product");
    QTEST(read.version, "version");
    QTEST(read.language, "language");
    QTEST(read.hidden, "hidden");
    // The separate check for the switch must agree with the full reading of the same arguments.
    QTEST(hasStartMinimizedSwitch(arguments), "hidden");
}

void TestStartupSupport::browserArguments()
{
    std::vector<QByteArray> given{"HarluneDownload", "-m", "-product=Harlune", "-version=3.4.0", "-lan=de",
        "-isLogin=1", "x-version=2"};
    // These pointers lead into the byte arrays of "given", which must therefore stay alive and
    // unchanged as long as the filtered arguments are in use.
    std::vector<char*> argv;
    for (QByteArray& a : given)
        argv.push_back(a.data());
    const FilteredArguments filtered = filterCefArguments(int(argv.size()), argv.data());
    QStringList kept;
    for (int i = 0; i < filtered.argc; ++i)
        kept.append(QString::fromLocal8Bit(filtered.argv[i]));
    // Only arguments that begin with "-product=" or "-version=" are dropped. "x-version=2" stays
    // here, although readStartArguments() takes a version from such an argument.
    QCOMPARE(kept, QStringList({"HarluneDownload", "-m", "-lan=de", "-isLogin=1", "x-version=2"}));
    // As with the argv of main(), a null pointer must follow the last argument.
    QCOMPARE(filtered.argv[filtered.argc], nullptr);
}

void TestStartupSupport::resourcePaths()
{
    QCOMPARE(styleSheetResourcePath(QStringLiteral("pelmora_harlune_dl.qss")), QStringLiteral(":/qss/pelmora_harlune_dl.qss"));
    QCOMPARE(fontResourcePath(QStringLiteral("Poppins-Regular.ttf")), QStringLiteral(":/font/Poppins-Regular.ttf"));
    // A font that can't be loaded gives an empty family name.
    QCOMPARE(loadApplicationFont(QStringLiteral(":/font/none.ttf")), QString());
}

void TestStartupSupport::fontsAreRegistered_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("family");
    // Fonts of the edition file are used where they lie; a file on disk is read.
    QTest::newRow("edition file") << fontResourcePath(QStringLiteral("Poppins-Regular.ttf")) << "Poppins";
    QTest::newRow("edition file, other family") << fontResourcePath(QStringLiteral("OpenSans-Regular.ttf")) << "Open Sans";
    QTest::newRow("file on disk") << QStringLiteral("/usr/share/fonts/truetype/open-sans/OpenSans-Light.ttf")
                                  << "Open Sans";
}

void TestStartupSupport::fontsAreRegistered()
{
    QFETCH(QString, path);
    QFETCH(QString, family);
    // Registering comes before the check for the font, because the ":/font" paths exist only once
    // this resource file is known to Qt.
    QVERIFY(QResource::registerResource(qEnvironmentVariable("HARLUNE_BIN_DIR") + QStringLiteral("/Fenwisk.dll")));
    HARLUNE_REQUIRE_TOOL(QFile::exists(path), "the font is not installed");
    QCOMPARE(loadApplicationFont(path), family);

    // The glyphs are drawn from the registered data.
    QFont font(family);
    font.setPixelSize(24);
    QImage image(120, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Hg"));
    painter.end();
    // Counts pixels darker than mid-grey on the white image. Two letters 24 pixels high give far
    // more than 20 of them, while a font without usable glyph data would leave the image nearly
    // blank.
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    QVERIFY(dark > 20);
}

void TestStartupSupport::openGlIsLeftOutOnlyWithoutADevice_data()
{
    QTest::addColumn<bool>("device");
    QTest::addColumn<QByteArray>("integration");
    QTest::addColumn<QByteArray>("backend");
    QTest::addColumn<bool>("leftOut");
    QTest::addColumn<QByteArray>("integrationAfter");
    QTest::addColumn<QByteArray>("backendAfter");

    // An empty value in the first two byte columns means that the variable is not set before the
    // call; in the last two, that it is still unset after it.
    QTest::newRow("no device") << false << QByteArray() << QByteArray() << true << QByteArray("none")
                               << QByteArray("software");
    QTest::newRow("a device") << true << QByteArray() << QByteArray() << false << QByteArray() << QByteArray();
    // One variable set by the user is enough to leave both alone: the backend is not switched to
    // software here.
    QTest::newRow("the user's integration") << false << QByteArray("xcb_egl") << QByteArray() << false
                                            << QByteArray("xcb_egl") << QByteArray();
    QTest::newRow("the user's backend") << false << QByteArray() << QByteArray("opengl") << false << QByteArray()
                                        << QByteArray("opengl");
}

void TestStartupSupport::openGlIsLeftOutOnlyWithoutADevice()
{
    QFETCH(bool, device);
    QFETCH(QByteArray, integration);
    QFETCH(QByteArray, backend);
    QFETCH(bool, leftOut);
    QFETCH(QByteArray, integrationAfter);
    QFETCH(QByteArray, backendAfter);
    const QByteArray names[] = { "QT_XCB_GL_INTEGRATION", "QT_QUICK_BACKEND", "QMLSCENE_DEVICE" };
    std::vector<QByteArray> kept;
    // The variables are cleared so that settings of the machine running the test can't decide the
    // outcome of a row.
    for (const QByteArray& name : names) {
        kept.push_back(qgetenv(name.constData()));
        qunsetenv(name.constData());
    }
    // A failing QCOMPARE returns from the function at once, so the old values are put back by a
    // guard and not by code at the end. A variable that was unset or empty before is unset again.
    const auto restore = qScopeGuard([&] {
        for (size_t i = 0; i < kept.size(); ++i) {
            if (kept[i].isEmpty())
                qunsetenv(names[i].constData());
            else
                qputenv(names[i].constData(), kept[i]);
        }
    });
    if (!integration.isEmpty())
        qputenv("QT_XCB_GL_INTEGRATION", integration);
    if (!backend.isEmpty())
        qputenv("QT_QUICK_BACKEND", backend);

    QCOMPARE(startWithoutOpenGl(device), leftOut);
    QCOMPARE(qgetenv("QT_XCB_GL_INTEGRATION"), integrationAfter);
    QCOMPARE(qgetenv("QT_QUICK_BACKEND"), backendAfter);
    // Programs started later choose their own integration; the pages keep their renderer.
    if (leftOut) {
        // Only the integration is taken back, since child processes inherit it; the software
        // backend must survive the call.
        releaseOpenGlChoice();
        QVERIFY(qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"));
        QCOMPARE(qgetenv("QT_QUICK_BACKEND"), QByteArray("software"));
    }
}

HARLUNE_TEST_MAIN(TestStartupSupport)
#include "tst_startupsupport.moc"
