/*
 * Hands lists of paths to ImageFileParseWorker and checks which files it accepts, with what size
 * and thumbnail, and which it turns away. run() is the common path: it sets up a worker, starts
 * its thread, gathers what the signals bring in a Run and returns after sFinished. The first two
 * tests use the fake convert, whose recorded calls show what the worker would have had drawn. The
 * last one passes the real convert and looks at the pixels and at the temporary folder.
 */
#include "converter/app/StoragePath.h"
#include "converter/tools/image/ImageFileParseWorker.h"
#include "platform/system/ToolLocator.h"
#include "tests/fakes/FakeTool.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

// Returns nothing because QVERIFY leaves the function with a bare return when it fails; the same
// holds for writePicture().
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void writePicture(const QString& path, const QSize& size, const char* format)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(picture.save(path, format));
}

// What one pass of the worker reported. A file is unsupported when its suffix is not on the list,
// and lands in cantParse when the suffix is fine but identify cannot read the content.
struct Run
{
    QList<ImageFileInfo> added;
    QStringList unsupported;
    QStringList cantParse;
    // Counts the progress signals; their values are not kept.
    int progressReports = 0;
};

} // namespace

// The image parse worker on its own thread with the real identify: what it accepts, measures and
// refuses, and that a file it refuses never reaches convert (a recording fake stands in for it).
class TestImageParseWorker final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptyListEndsAtOnce();
    void sortsFolderAndFiles();
    void thumbnailFilesDoNotStay();

private:
    Run run(const QStringList& paths, const QString& convert = QString());

    QTemporaryDir m_dir;
    std::unique_ptr<FakeTool> m_convert;
};

void TestImageParseWorker::initTestCase()
{
    HARLUNE_REQUIRE_TOOL(!ToolLocator::identify().isEmpty(), "ImageMagick's identify is needed");
    m_convert = std::make_unique<FakeTool>(m_dir.filePath(QStringLiteral("tools")), QStringLiteral("convert"));
    QVERIFY(m_convert->install());
    m_convert->script(0);
}

// Runs one worker to its end and returns what it reported. With no convert path given, the
// recording fake is used.
Run TestImageParseWorker::run(const QStringList& paths, const QString& convert)
{
    Run result;
    auto* worker = new ImageFileParseWorker;
    worker->setFiles(paths);
    worker->setSupportedSuffixes({ "jpg", "jpeg", "png", "bmp", "tiff", "webp", "gif", "psd", "ico", "svg", "heic" });
    worker->setConvertExecutable(convert.isEmpty() ? m_convert->path() : convert);
    QThread* thread = worker->createThread();
    bool done = false;
    // With this object as context, the lambdas run in the test's thread although the worker emits
    // from its own, so result and done need no lock. They are connected before the thread starts,
    // or an empty list could be finished before anyone listens.
    connect(worker, &ImageFileParseWorker::sFileAdded, this,
        [&result](const ImageFileInfo& info) { result.added << info; });
    connect(worker, &ImageFileParseWorker::sProgressUpdated, this, [&result] { ++result.progressReports; });
    connect(worker, &ImageFileParseWorker::sFinished, this,
        [&](const QStringList& unsupported, const QStringList& cantParse) {
            result.unsupported = unsupported;
            result.cantParse = cantParse;
            done = true;
        });
    thread->start();
    // The wait sits in a lambda because the macro uses a bare return on failure, which would not
    // compile in a function that returns a Run.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(done, 60000); }();
    return result;
}

void TestImageParseWorker::emptyListEndsAtOnce()
{
    // sFinished has to come even with nothing to do; without it run() would wait the full minute
    // and fail.
    const Run result = run({});
    QVERIFY(result.added.isEmpty() && result.unsupported.isEmpty() && result.cantParse.isEmpty());
    QCOMPARE(result.progressReports, 0);
}

void TestImageParseWorker::sortsFolderAndFiles()
{
    const QString folder = m_dir.filePath(QStringLiteral("drop"));
    writePicture(folder + QStringLiteral("/a/photo.jpg"), QSize(64, 48), "JPG");
    // Same file name as in folder a but another size, so both the descent into subfolders and the
    // separation of equal names are tested.
    writePicture(folder + QStringLiteral("/b/photo.jpg"), QSize(30, 20), "JPG");
    writePicture(folder + QStringLiteral("/.hidden.png"), QSize(8, 8), "PNG");
    writeFile(folder + QStringLiteral("/notes.txt"), "text");
    // Not a picture, though named like one: identify refuses it and convert never sees it.
    writeFile(folder + QStringLiteral("/fake.png"), "not a picture at all");
    // The list of suffixes is in lower case, so accepting this file shows that case is ignored.
    const QString upper = m_dir.filePath(QStringLiteral("LOUD.JPG"));
    writePicture(upper, QSize(10, 10), "JPG");
    const QString svg = m_dir.filePath(QStringLiteral("logo.svg"));
    writeFile(svg, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"90\" height=\"30\">"
                   "<rect width=\"90\" height=\"30\" fill=\"red\"/></svg>");
    // The link, the hidden file and the missing path below turn up in neither the accepted nor the
    // refused lists: they are passed over without a report.
    QVERIFY(QFile::link(folder + QStringLiteral("/a/photo.jpg"), folder + QStringLiteral("/link.jpg")));

    const Run result = run({ folder, upper, svg, m_dir.filePath(QStringLiteral("missing.png")) });
    QStringList names;
    for (const ImageFileInfo& info : result.added)
        names << QFileInfo(info.filePath).fileName() + QLatin1Char(' ')
                + QStringLiteral("%1x%2").arg(info.probeResult.size.width()).arg(info.probeResult.size.height());
    // Sorted so that the check does not depend on the order in which the worker visits the files.
    names.sort();
    QCOMPARE(names, QStringList({ "LOUD.JPG 10x10", "logo.svg 90x30", "photo.jpg 30x20", "photo.jpg 64x48" }));
    QCOMPARE(result.unsupported, QStringList { QFileInfo(folder + QStringLiteral("/notes.txt")).absoluteFilePath() });
    QCOMPARE(result.cantParse, QStringList { QFileInfo(folder + QStringLiteral("/fake.png")).absoluteFilePath() });

    for (const ImageFileInfo& info : result.added) {
        QCOMPARE(info.thumbnail.size(), QSize(130, 84));
        // sourceRaster is set for the SVG and empty for the three other pictures.
        QCOMPARE(info.sourceRaster.isEmpty(), !info.filePath.endsWith(QLatin1String(".svg")));
    }
    // One thumbnail run per accepted image, each into its own file; the SVG's from its drawing.
    const QList<QStringList> calls = m_convert->calls();
    QCOMPARE(calls.size(), 4);
    QStringList targets;
    for (const QStringList& args : calls) {
        QVERIFY(!args.join(QLatin1Char(' ')).contains(QLatin1String("fake.png")));
        // convert must not be given the SVG itself, which would show as this prefix on an
        // argument.
        QVERIFY(!args.join(QLatin1Char(' ')).contains(QLatin1String("SVG:")));
        targets << args.last();
    }
    // The last argument is the file drawn into. Four different ones must remain, even for the two
    // pictures both named photo.jpg.
    targets.removeDuplicates();
    QCOMPARE(targets.size(), 4);
}

// With the real convert: each row keeps its thumbnail as a picture, so the file it was drawn into
// goes at once instead of piling up in the temporary folder.
void TestImageParseWorker::thumbnailFilesDoNotStay()
{
    const QString convert = ToolLocator::convert();
    HARLUNE_REQUIRE_TOOL(!convert.isEmpty(), "ImageMagick's convert is needed");
    const QString folder = m_dir.filePath(QStringLiteral("real"));
    writePicture(folder + QStringLiteral("/one.png"), QSize(40, 30), "PNG");
    writePicture(folder + QStringLiteral("/two.jpg"), QSize(30, 40), "JPG");
    const QDir temp(StoragePath::instance()->tempDir());
    // Taken before the run, so files that were already there do not count against it.
    const QStringList before = temp.entryList(QDir::Files);

    const Run result = run({ folder }, convert);
    QCOMPARE(result.added.size(), 2);
    for (const ImageFileInfo& info : result.added) {
        // Drawn from the picture, not the white canvas of a thumbnail that was not made.
        const QColor centre(info.thumbnail.pixel(65, 42));
        // The pixel is the middle of the 130x84 thumbnail. Qt::darkGreen is 0, 128, 0 and passes
        // with room for JPEG losses, while white fails on its red of 255.
        QVERIFY2(centre.green() > 60 && centre.red() < 40, qPrintable(centre.name()));
    }
    QCOMPARE(temp.entryList(QDir::Files), before);
}

HARLUNE_TEST_MAIN(TestImageParseWorker)
#include "tst_imageparseworker.moc"
