/*
 * Tests image conversion jobs: the arguments built for a thumbnail, the final state for various
 * exit codes, timed progress, and the refusal of drawing scripts and file lists. The first cases
 * give the job the path of a fresh fake convert, while the later ones leave the executable to the
 * job and need ImageMagick. The fake writes no picture, so a test that wants the job to complete
 * creates the output file beforehand. The tests share one temporary directory and keep apart by
 * numbered or tagged file names.
 */
#include "converter/media/ImageConvertJob.h"
#include "platform/system/ToolLocator.h"
#include "tests/converter/media/CountingAction.h"
#include "tests/fakes/FakeTool.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestJobImage final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void thumbnailArguments_data();
    void thumbnailArguments();
    void exitCodes_data();
    void exitCodes();
    void timedProgress();
    void realThumbnail();
    void policyRefusesScriptedInputs_data();
    void policyRefusesScriptedInputs();

private:
    FakeTool freshConvert();

    QTemporaryDir m_dir;
    // Number of fakes made so far; it also numbers the output files in exitCodes().
    int m_tools = 0;
};

void TestJobImage::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

FakeTool TestJobImage::freshConvert()
{
    // A new directory for each fake, so its record of calls starts out empty.
    FakeTool tool(m_dir.filePath(QStringLiteral("tools%1").arg(++m_tools)), QStringLiteral("convert"));
    if (!tool.install())
        qFatal("cannot install the fake convert");
    return tool;
}

void TestJobImage::thumbnailArguments_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("expected");

    const QString out = QStringLiteral("PNG:/tmp/t/thumb.png");
    // The coder prefix follows the suffix, and the picture is resized to fit a box of 130 x 84.
    QTest::newRow("jpeg is resized") << QStringLiteral("/media/a.jpg")
                                     << QStringList { QStringLiteral("-verbose"),
                                            QStringLiteral("JPG:/media/a.jpg"), QStringLiteral("-resize"),
                                            QStringLiteral("130x84"), out };
    // A vector image is converted without the resize step.
    QTest::newRow("svg as it is") << QStringLiteral("/media/logo.svg")
                                  << QStringList { QStringLiteral("-verbose"),
                                         QStringLiteral("SVG:/media/logo.svg"), out };
    // "[0]" picks a single image out of a file that can hold several; here, too, no resize is
    // added.
    QTest::newRow("psd first layer") << QStringLiteral("/media/art.psd")
                                     << QStringList { QStringLiteral("-verbose"),
                                            QStringLiteral("PSD:/media/art.psd[0]"), out };
    QTest::newRow("GIF in capitals, first frame")
        << QStringLiteral("/media/Anim.GIF")
        << QStringList { QStringLiteral("-verbose"), QStringLiteral("GIF:/media/Anim.GIF[0]"), out };
    // A name that looks like a coder or a file list is still read as a plain file.
    QTest::newRow("no extension") << QStringLiteral("/media/msl:x")
                                  << QStringList { QStringLiteral("-verbose"), QStringLiteral("/media/msl:x"),
                                         QStringLiteral("-resize"), QStringLiteral("130x84"), out };
}

void TestJobImage::thumbnailArguments()
{
    QFETCH(QString, input);
    QFETCH(QStringList, expected);

    const FakeTool convert = freshConvert();
    convert.script(0);
    ImageConvertJob job;
    job.setExecutable(convert.path());
    // Also starts the job, which is why no start() follows.
    job.buildArguments(input, QStringLiteral("/tmp/t/thumb.png"));
    // True means that the process has ended, not that the job succeeded. No thumbnail is written
    // here, and only the arguments matter.
    QVERIFY(job.waitForFinished(10000));
    QCOMPARE(convert.calls(), QList<QStringList> { expected });
}

void TestJobImage::exitCodes_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("writesOutput");
    QTest::addColumn<int>("finalState");

    QTest::newRow("0") << 0 << true << int(AbstractJob::Completed);
    // A delegate that fails after convert handed it the picture leaves no file behind.
    QTest::newRow("0 without output") << 0 << false << int(AbstractJob::Failed);
    // Exit code 1 fails the job even if a file was written, while ImageProbe accepts the same code
    // from identify.
    QTest::newRow("1 with output") << 1 << true << int(AbstractJob::Failed);
    QTest::newRow("1 without output") << 1 << false << int(AbstractJob::Failed);
    QTest::newRow("2") << 2 << true << int(AbstractJob::Failed);
}

void TestJobImage::exitCodes()
{
    QFETCH(int, exitCode);
    QFETCH(bool, writesOutput);
    QFETCH(int, finalState);

    const FakeTool convert = freshConvert();
    convert.script(exitCode, QString(), QStringLiteral("convert: some warning\n"));
    // The number of the fake makes the name unique to the row, so a file from an earlier row
    // cannot pass for this row's output.
    const QString output = m_dir.filePath(QStringLiteral("out%1.png").arg(m_tools));
    if (writesOutput) {
        QFile file(output);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("png");
    }
    ImageConvertJob job;
    job.setExecutable(convert.path());
    // The output carries its coder prefix. The job has to look for the file behind it, or the "0"
    // row could not complete.
    job.setArguments(
        { QStringLiteral("-verbose"), QStringLiteral("PNG:/in.png"), QStringLiteral("PNG:") + output });
    int successRuns = 0;
    int failureRuns = 0;
    job.setPostJobAction(new CountingAction(&successRuns));
    job.setPostJobFailedAction(new CountingAction(&failureRuns));
    job.start();
    QTRY_COMPARE(int(job.state()), finalState);
    // Exactly one of the two actions runs, and it runs once.
    QCOMPARE(successRuns, finalState == AbstractJob::Completed ? 1 : 0);
    QCOMPARE(failureRuns, finalState == AbstractJob::Completed ? 0 : 1);
    // The tool's lines go to the debug log only; the job log holds what the finish adds.
    QVERIFY(!job.log().contains(QLatin1String("-verbose")));
}

void TestJobImage::timedProgress()
{
    const FakeTool convert = freshConvert();
    // Two seconds of run time leave room for at least one tick of the timer.
    convert.script(0, QString(), QString(), 2000);
    ImageConvertJob job;
    job.setExecutable(convert.path());
    const QString output = m_dir.filePath(QStringLiteral("p.png"));
    {
        // The output must exist when the fake ends, or the job would fail in spite of exit code 0.
        QFile file(output);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("png");
    }
    job.setArguments({ QStringLiteral("/in.png"), output });
    QSignalSpy progress(&job, &AbstractJob::progressUpdated);
    job.start();
    QTRY_COMPARE_WITH_TIMEOUT(job.state(), AbstractJob::Completed, 30000);
    QList<double> values;
    for (const QList<QVariant>& args : progress)
        values << args.at(0).toDouble();
    // A tick per interval while convert runs: how many depends on how busy the machine is, but
    // they count up one by one from 0 and the end reports 100.
    QVERIFY2(values.size() >= 3, qPrintable(QString::number(values.size())));
    QCOMPARE(values.first(), 0.0);
    QCOMPARE(values.last(), 100.0);
    // Only the ticks between the first and last values are checked here.
    for (int i = 1; i + 1 < values.size(); ++i)
        QCOMPARE(values.at(i), double(i));
}

void TestJobImage::realThumbnail()
{
    HARLUNE_REQUIRE_TOOL(!ToolLocator::convert().isEmpty(), "ImageMagick's convert is not installed");
    const QString input = m_dir.filePath(QStringLiteral("photo.png"));
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(input));
    // The braces in the name have to reach the file system unchanged, because the result is loaded
    // from exactly this path.
    const QString output = m_dir.filePath(QStringLiteral("{thumb}_thumbnail.png"));

    ImageConvertJob job;
    job.setHighPriority();
    job.buildArguments(input, output);
    QVERIFY(job.waitForFinished(30000));
    QCOMPARE(job.state(), AbstractJob::Completed);
    const QImage thumbnail(output);
    // The box allows factors of 130/400 = 0.325 and 84/300 = 0.28. The smaller one keeps the
    // proportions, which gives 112 x 84.
    QCOMPARE(thumbnail.size(), QSize(112, 84));
    // A pixel near the middle shows that the picture itself was converted and not just its size.
    QCOMPARE(QColor(thumbnail.pixel(50, 40)), QColor(Qt::red));
}

void TestJobImage::policyRefusesScriptedInputs_data()
{
    // An empty content stands for a file that lists the path of a picture. An empty inputArgument
    // sends the file through buildArguments(); otherwise %1 is replaced with its path.
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("inputArgument");

    // A valid drawing script, which convert could render if its coder were allowed.
    const QByteArray drawing = "viewbox 0 0 20 20\nfill red\nrectangle 0 0 20 20\n";
    // The explicit prefix keeps a drawing script named .png from being sniffed as one.
    QTest::newRow("script named png") << QStringLiteral("drawing.png") << drawing << QString();
    // The policy refuses the scripting coders even when asked for by name.
    QTest::newRow("mvg coder") << QStringLiteral("drawing.mvg") << drawing << QStringLiteral("MVG:%1");
    // "@" asks convert to read file names from the given file.
    QTest::newRow("file list") << QStringLiteral("list.txt") << QByteArray() << QStringLiteral("@%1");
}

void TestJobImage::policyRefusesScriptedInputs()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QString, inputArgument);

    HARLUNE_REQUIRE_TOOL(!ToolLocator::convert().isEmpty(), "ImageMagick's convert is not installed");
    const QString input = m_dir.filePath(fileName);
    {
        QFile file(input);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The list names photo.png, which realThumbnail() leaves in the shared directory when it
        // runs before this test, so the list points at a real picture.
        file.write(content.isEmpty() ? m_dir.filePath(QStringLiteral("photo.png")).toUtf8() : content);
    }
    // Spaces in the row's name become underscores, so "mvg coder" writes to refused_mvg_coder.png
    // and no row can find another's output.
    const QString output = m_dir.filePath(
        QStringLiteral("refused_%1.png")
            .arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'))));
    ImageConvertJob job;
    if (inputArgument.isEmpty())
        job.buildArguments(input, output);
    else {
        // Set directly, because buildArguments() would choose the input's prefix itself and the
        // coder asked for here would never reach convert.
        job.setArguments({ inputArgument.arg(input), ImageConvertJob::coderPath(output) });
        job.start();
    }
    // The wait succeeds for a refused input too; the refusal is seen in the state and in the
    // absence of an output file.
    QVERIFY(job.waitForFinished(30000));
    QCOMPARE(job.state(), AbstractJob::Failed);
    QVERIFY(!QFile::exists(output));
}

HARLUNE_TEST_GUILESS_MAIN(TestJobImage)
#include "tst_jobimage.moc"
