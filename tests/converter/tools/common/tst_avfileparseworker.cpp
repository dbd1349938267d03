/*
 * Feeds the add-files worker folders and single files and checks which it adds, which it refuses
 * and how it reports progress. initTestCase builds one tree of real, broken, hidden and linked
 * files that the later tests share. A test sets the name filters and files, then calls process()
 * on its own thread; a Run records the signals as they are emitted, so its lists are complete once
 * process() returns. Cancelling and appending are done from inside a progress handler, which makes
 * the moment exact. The last test alone uses the worker's own thread and checks that both objects
 * are deleted.
 */
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"

#include "converter/app/StoragePath.h"
#include "converter/app/SupportedFormats.h"
#include "converter/tools/common/AVFileParseWorker.h"
#include "tests/fakes/TestMedia.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

// What one run reported, gathered through direct connections.
struct Run
{
    // Filled by the same signal as infos, so the two lists run in step: added.at(i) is the path of
    // infos.at(i).
    QStringList added;
    QList<AVFileInfo> infos;
    QStringList unsupported;
    QStringList cantParse;
    // File name or counting text, then the current number and the total.
    QList<std::tuple<QString, int, int>> progress;
    // A counter and not a flag, so a second sFinished would be noticed.
    int finished = 0;

    // Has to be called before process(), as earlier signals are lost. The lambdas hold a pointer
    // to this Run, so it must stay alive and in place while the worker can emit.
    void watch(AVFileParseWorker& worker)
    {
        QObject::connect(&worker, &AVFileParseWorker::sFileAdded, [this](const AVFileInfo& info) {
            added << info.filePath;
            infos << info;
        });
        QObject::connect(&worker, &AVFileParseWorker::sFinished,
            [this](const QStringList& unsupportedFiles, const QStringList& cantParseFiles) {
                unsupported = unsupportedFiles;
                cantParse = cantParseFiles;
                ++finished;
            });
        QObject::connect(&worker, &AVFileParseWorker::sProgressUpdated,
            [this](const QString& name, int current, int total) {
                progress << std::make_tuple(name, current, total);
            });
    }
};

// For folder runs, where the tests do not depend on the order in which the walk meets the files.
QSet<QString> asSet(const QStringList& list)
{
    return QSet<QString>(list.cbegin(), list.cend());
}

// Samples every fourth pixel in both directions, which is 33 by 21 points for a 130x84 thumbnail.
// A null image has no pixels to visit and so counts as white, which makes a missing picture fail
// the checks as well.
bool isPlainWhite(const QImage& image)
{
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
        }
    }
    return true;
}

} // namespace

// The add-files worker on a folder of real and broken media made by ffmpeg at test time.
class TestAVFileParseWorker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void folderReportsAddedUnsupportedAndUnparsable();
    void filesGivenDirectly();
    void videoOnlyRefusesAudio();
    void shortClipsGetAPicture();
    void cancelWhileCountingParsesNothing();
    void cancelWhileParsingStopsAtTheFileInHand();
    void filesComeInTheGivenOrderAndAppendedOnesJoin();
    void threadAndWorkerGoWhenTheRunEnds();

private:
    QString path(const QString& relative) const { return m_dir.filePath(relative); }

    // Root of the shared tree. The folder tests walk only its "media" subfolder, so files that a
    // test adds beside that folder do not disturb their counts.
    QTemporaryDir m_dir;
};

void TestAVFileParseWorker::initTestCase()
{
    HARLUNE_REQUIRE_PROGRAMS(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"));
    // Several probes run at once; on a loaded machine one may outlast the 3 s limit.
    AVFileParseWorker::setProbeTimeout(60000);
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("media/sub/deeper")));
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("media/.hiddendir")));

    // Two seconds of test pattern with a tone, so a clip has both a video and an audio stream.
    const QStringList video { "-f", "lavfi", "-i", "testsrc=size=320x240:rate=10:duration=2", "-f", "lavfi",
        "-i", "sine=duration=2", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest" };
    TestMedia::makeMedia(path("media/clip.mp4"), video);
    TestMedia::makeMedia(path("media/song.mp3"), { "-f", "lavfi", "-i", "sine=duration=2" });
    // The upper-case suffix and the nested folder test that the filters ignore case and that the
    // walk goes deeper than one level.
    TestMedia::makeMedia(path("media/sub/deeper/Movie.MOV"),
        { "-f", "lavfi", "-i", "testsrc=size=160x120:rate=10:duration=2", "-pix_fmt", "yuv420p" });
    // A zero-length recording: the suffix is supported, but there is no sound in it, so it has to
    // end up among the files that cannot be parsed.
    TestMedia::makeMedia(path("media/empty.wav"), { "-f", "lavfi", "-i", "anullsrc=r=44100", "-t", "0" });

    auto write = [this](const QString& relative, const QByteArray& bytes) {
        QFile file(path(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // Three ways to be refused: a supported suffix over plain text, an unsupported suffix and no
    // suffix at all.
    write("media/broken.mp4", "this is not a video");
    write("media/notes.txt", "notes");
    write("media/README", "no extension");
    // The hidden files are copies of a good clip, so they would be added if the walk did not skip
    // them; their content cannot be the reason they are missing.
    QVERIFY(QFile::copy(path("media/clip.mp4"), path("media/.hidden.mp4")));
    QVERIFY(QFile::copy(path("media/clip.mp4"), path("media/.hiddendir/inside.mp4")));
    QVERIFY(QFile::link(path("media/clip.mp4"), path("media/link.mp4")));
    // Following this link would report Movie.MOV a second time under linkdir/deeper.
    QVERIFY(QFile::link(path("media/sub"), path("media/linkdir")));
}

void TestAVFileParseWorker::folderReportsAddedUnsupportedAndUnparsable()
{
    AVFileParseWorker worker;
    Run run;
    run.watch(worker);
    const QString folder = path("media");
    worker.setNameFilters(supportedMediaExtensions());
    worker.setFiles({ folder });
    worker.process();

    QCOMPARE(run.finished, 1);
    // Hidden files, hidden folders and links are skipped; the walk's paths keep the folder as given.
    QCOMPARE(asSet(run.added),
        (QSet<QString> { folder + "/clip.mp4", folder + "/song.mp3", folder + "/sub/deeper/Movie.MOV" }));
    QCOMPARE(asSet(run.unsupported), (QSet<QString> { folder + "/notes.txt", folder + "/README" }));
    // Both names pass the filters, so these files are refused for their content and are kept apart
    // from the unsupported ones.
    QCOMPARE(asSet(run.cantParse), (QSet<QString> { folder + "/broken.mp4", folder + "/empty.wav" }));

    // Seven files: counted with current 0, then parsed one by one up to 7/7.
    const QString counting = QStringLiteral("Count the number of files for %1").arg(folder);
    // Three added, two unsupported and two unparsable files make seven, and each is reported once
    // while counting and once while parsing. Index 6 is therefore the last counting report.
    QCOMPARE(run.progress.size(), 14);
    QCOMPARE(run.progress.at(6), std::make_tuple(counting, 0, 7));
    QCOMPARE(std::get<1>(run.progress.last()), 7);
    QCOMPARE(std::get<2>(run.progress.last()), 7);

    const QImage music(QStringLiteral(":/image/music.png"));
    for (const AVFileInfo& info : qAsConst(run.infos)) {
        // QImage equality also takes the pixel format into account, so the thumbnail is converted
        // to the format of the resource before the two are compared.
        const QImage thumbnail = info.thumbnail.convertToFormat(music.format());
        QCOMPARE(thumbnail.size(), QSize(130, 84));
        // The sources last two seconds; the margin allows for rounding by codec and container.
        QVERIFY(info.probeResult.duration > 1.5);
        if (info.filePath.endsWith(QLatin1String(".mp3"))) {
            // A song has no frame to show, so its thumbnail is the stock music picture. The video
            // files must have neither that nor a blank one.
            QCOMPARE(thumbnail, music);
        } else {
            QVERIFY(info.probeResult.video.present);
            QVERIFY2(!isPlainWhite(thumbnail), qPrintable(info.filePath));
            QVERIFY(thumbnail != music);
        }
    }
    // Every snapshot is removed once its thumbnail is read.
    QVERIFY(QDir(StoragePath::instance()->cacheDir()).entryList({ "*thumbnail.png" }, QDir::Files).isEmpty());
}

void TestAVFileParseWorker::filesGivenDirectly()
{
    // Makes the relative names below resolve. The change lasts for the rest of the process, and
    // the later tests are unaffected because they use full paths.
    QVERIFY(QDir::setCurrent(path("media")));
    AVFileParseWorker worker;
    Run run;
    run.watch(worker);
    worker.setNameFilters(supportedMediaExtensions());
    // A relative path stays relative in the record; failures are absolute. A hidden file given
    // directly is read like any other, and a path that does not exist is passed over.
    worker.setFiles(
        { "clip.mp4", path("media/.hidden.mp4"), "broken.mp4", path("media/gone.mp4"), "notes.txt" });
    worker.process();

    QCOMPARE(run.added, (QStringList { "clip.mp4", path("media/.hidden.mp4") }));
    QCOMPARE(run.cantParse, QStringList { path("media/broken.mp4") });
    QCOMPARE(run.unsupported, QStringList { path("media/notes.txt") });
    // Files alone are counted silently: the first report is already the first file.
    QCOMPARE(run.progress.first(), std::make_tuple(QStringLiteral("clip.mp4"), 1, 4));
    // Five paths were given, but gone.mp4 is not counted. The refused broken.mp4 and notes.txt
    // still get a progress report each.
    QCOMPARE(run.progress.size(), 4);
}

void TestAVFileParseWorker::shortClipsGetAPicture()
{
    // A snapshot one second in would fall past the end of these.
    QStringList clips;
    // The names become short-1.mp4 and short-0.4.mp4, written beside the media folder and not
    // inside it.
    for (const QString& length : { QStringLiteral("1"), QStringLiteral("0.4") }) {
        const QString clip = path(QStringLiteral("short-%1.mp4").arg(length));
        TestMedia::makeMedia(clip,
            { "-f", "lavfi", "-i", QStringLiteral("testsrc=size=160x120:rate=10:duration=%1").arg(length),
                "-c:v", "libx264", "-pix_fmt", "yuv420p" });
        clips << clip;
    }
    AVFileParseWorker worker;
    Run run;
    run.watch(worker);
    worker.setNameFilters(supportedMediaExtensions());
    worker.setFiles(clips);
    worker.process();
    QCOMPARE(run.added, clips);
    for (const AVFileInfo& info : qAsConst(run.infos))
        QVERIFY2(!isPlainWhite(info.thumbnail), qPrintable(info.filePath));
}

void TestAVFileParseWorker::videoOnlyRefusesAudio()
{
    AVFileParseWorker worker;
    Run run;
    run.watch(worker);
    worker.setNameFilters(supportedMediaExtensions());
    // The name filters still accept mp3, so the song is not unsupported; it is turned down later
    // and listed as a file that cannot be parsed.
    worker.setVideoOnly();
    worker.setFiles({ path("media/song.mp3"), path("media/clip.mp4") });
    worker.process();

    QCOMPARE(run.added, QStringList { path("media/clip.mp4") });
    QCOMPARE(run.cantParse, QStringList { path("media/song.mp3") });
}

void TestAVFileParseWorker::cancelWhileCountingParsesNothing()
{
    AVFileParseWorker worker;
    Run run;
    run.watch(worker);
    worker.setNameFilters(supportedMediaExtensions());
    // The folder is needed because single files are counted without any report, and there would be
    // no counting signal to cancel from.
    worker.setFiles({ path("media/clip.mp4"), path("media") });
    // Connected after the Run, so the Run has already recorded a report when this handler cancels.
    connect(&worker, &AVFileParseWorker::sProgressUpdated, &worker, [&worker](const QString&, int current) {
        if (current == 0)
            worker.cancel();
    });
    worker.process();

    // A cancelled run still finishes exactly once, with empty lists. Even clip.mp4, given ahead of
    // the folder, is not parsed.
    QCOMPARE(run.finished, 1);
    QVERIFY(run.added.isEmpty());
    QVERIFY(run.unsupported.isEmpty());
    QVERIFY(run.cantParse.isEmpty());
    for (const auto& report : qAsConst(run.progress))
        QCOMPARE(std::get<1>(report), 0);
}

void TestAVFileParseWorker::cancelWhileParsingStopsAtTheFileInHand()
{
    AVFileParseWorker worker;
    Run run;
    run.watch(worker);
    worker.setNameFilters(supportedMediaExtensions());
    worker.setFiles({ path("media/clip.mp4"), path("media/sub/deeper/Movie.MOV"), path("media/song.mp3") });
    connect(&worker, &AVFileParseWorker::sProgressUpdated, &worker, [&worker](const QString&, int current) {
        // The report for a file comes before its result, so at 2 the first clip is already added
        // and Movie.MOV is the file in hand.
        if (current == 2)
            worker.cancel();
    });
    worker.process();

    QCOMPARE(run.finished, 1);
    // Movie.MOV is dropped although its report went out, and song.mp3 never gets one, which leaves
    // two reports in all.
    QCOMPARE(run.added, QStringList { path("media/clip.mp4") });
    QCOMPARE(run.progress.size(), 2);
    // Snapshots must be cleaned up after a cancel too, including any made for files whose result
    // is thrown away.
    QVERIFY(QDir(StoragePath::instance()->cacheDir()).entryList({ "*thumbnail.png" }, QDir::Files).isEmpty());
}

void TestAVFileParseWorker::filesComeInTheGivenOrderAndAppendedOnesJoin()
{
    // Songs are quick and clips slow (they need a snapshot); several are examined at once, but
    // the reports keep the order the files were given in.
    QStringList files;
    // Odd positions are songs, giving clip, song, clip, song. The same paths appear twice on
    // purpose: repeated files are reported each time and not merged.
    for (int i = 0; i < 4; ++i)
        files << (i % 2 ? path("media/song.mp3") : path("media/clip.mp4"));
    const QStringList appended { path("media/sub/deeper/Movie.MOV"), path("media/notes.txt"), path("media/song.mp3") };
    AVFileParseWorker worker;
    Run run;
    run.watch(worker);
    worker.setNameFilters(supportedMediaExtensions());
    worker.setFiles(files);
    bool joined = false;
    // Appends from inside the run, while the second of four files is being reported. joined keeps
    // the answer and stops a second append.
    connect(&worker, &AVFileParseWorker::sProgressUpdated, &worker, [&](const QString&, int current) {
        if (current == 2 && !joined)
            joined = worker.appendFiles(appended);
    });
    worker.process();

    QVERIFY(joined);
    QCOMPARE(run.finished, 1);
    // The unsupported notes.txt sits between the two good files, so it must be left out without
    // disturbing their order.
    const QStringList expected = files + QStringList { appended.at(0), appended.at(2) };
    QCOMPARE(run.added, expected);
    QCOMPARE(run.unsupported, QStringList { path("media/notes.txt") });
    // The count grew with the appended files and the bar ends at the full count.
    QCOMPARE(run.progress.last(), std::make_tuple(appended.last(), 7, 7));
    // Four files and three appended ones give the numbers 1 to 7, with no gap, repeat or restart
    // where the new ones join.
    for (int i = 0; i < run.progress.size(); ++i)
        QCOMPARE(std::get<1>(run.progress.at(i)), i + 1);
    // A run that is over takes nothing more.
    QVERIFY(!worker.appendFiles({ path("media/song.mp3") }));
}

void TestAVFileParseWorker::threadAndWorkerGoWhenTheRunEnds()
{
    // QPointer turns null when its object is deleted, which is how the test sees that the worker
    // and the thread are gone. Nothing here deletes either of them.
    QPointer<AVFileParseWorker> worker = new AVFileParseWorker;
    worker->setNameFilters(supportedMediaExtensions());
    worker->setFiles({ path("media/song.mp3") });
    QPointer<QThread> thread = worker->createThread();
    // Both spies are attached before the thread starts, because a short run could otherwise finish
    // before they listen.
    QSignalSpy added(worker.data(), &AVFileParseWorker::sFileAdded);
    QSignalSpy finished(worker.data(), &AVFileParseWorker::sFinished);
    thread->start();

    // The macro keeps the event loop turning while it waits, which deferred deletions in this
    // thread depend on. It returns as soon as both pointers are null and fails after 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(worker.isNull() && thread.isNull(), 20000);
    // Queued receivers got every record before the end, and the worker went after both.
    QCOMPARE(added.size(), 1);
    QCOMPARE(finished.size(), 1);
    // The first emission's first argument. The spies keep copies of the arguments, so the record
    // can be read although the worker no longer exists.
    QCOMPARE(added.first().first().value<AVFileInfo>().filePath, path("media/song.mp3"));
}

HARLUNE_TEST_MAIN(TestAVFileParseWorker)
#include "tst_avfileparseworker.moc"
