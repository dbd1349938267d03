/*
 * Drives the actions that run once a conversion job has ended, with real files, a real history
 * database and mostly real ffmpeg and ffprobe runs. A case either calls an action itself on a
 * temporary output from makeTemp, or sends an FfmpegJob through the job manager and waits for its
 * final state. It then looks at the output folder, the temporary or kept file, the history record
 * and the failure text, which have to agree with each other. The output folder setting, the
 * database, the job manager and the placement seam are shared by the whole process. init() resets
 * and empties the output folder before each case, but history records and the seam carry over, so
 * a case that sets the seam takes it off again.
 */
#include "converter/app/Database.h"
#include "converter/app/StoragePath.h"
#include "converter/media/ConvertPostJobFailedAction.h"
#include "converter/media/FfmpegJob.h"
#include "converter/media/JobManager.h"
#include "converter/media/MediaToolPool.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/common/AVConverterPostJobAction.h"
#include "converter/tools/common/ImageConverterListWidgetItem.h"
#include "converter/tools/common/ImageConverterPostJobAction.h"
#include "platform/system/ToolLocator.h"
#include "tests/fakes/FakeTool.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <list>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whether the folder is on a file system other than the working folder's.
bool onAnotherFileSystem(const QString& folder)
{
    // Device numbers are compared because a rename cannot cross from one file system to another.
    // When either folder cannot be read the answer is false, which makes the callers skip instead
    // of testing a plain rename by mistake.
    struct stat tempFolder {};
    struct stat outputFolder {};
    return ::stat(QFile::encodeName(StoragePath::instance()->tempDir()).constData(), &tempFolder) == 0
        && ::stat(QFile::encodeName(folder).constData(), &outputFolder) == 0
        && tempFolder.st_dev != outputFolder.st_dev;
}

// Placements that reached the seam, and what holds them there. Never destroyed: the pool's
// threads may still be let go when the case ends.
std::atomic<int> s_placements { 0 };
QSemaphore& placementGate()
{
    // Made on first use and starting with no permits, so a placement that reaches a seam function
    // blocks until someone releases one.
    static auto* const gate = new QSemaphore;
    return *gate;
}

// Sets the count and the gate back before the seam is installed. A permit left by an earlier case
// would let the first placement through without waiting, and an old count would give the new
// arrivals the wrong numbers.
void resetPlacementSeam(PostJobAction::PlacementSeam seam)
{
    s_placements = 0;
    placementGate().tryAcquire(placementGate().available());
    PostJobAction::setPlacementSeam(seam);
}

// The first two placements wait for each other, as two jobs that end at the same moment.
void meetAtPlacement(const QString&)
{
    // The increment and the read are one atomic step, so two threads that arrive together still
    // get different numbers and exactly one of them is the second.
    const int arrival = ++s_placements;
    // Later arrivals pass straight through, for instance a placement that tries again under
    // another name. Holding them would stall the very case under test.
    if (arrival > 2)
        return;
    // The second arrival releases two permits, one for the first that is already waiting and one
    // for itself, and then both take one below.
    if (arrival == 2)
        placementGate().release(2);
    // The wait ends after ten seconds even without a permit, so a job that never gets as far as
    // placing its output cannot block the other for good.
    placementGate().tryAcquire(1, 10000);
}

// A call into a network share that hangs: deaf to stop requests, let go by the test (or at last
// after a while, so a quit that waits for it ends the case late instead of never).
void hangAtPlacement(const QString&)
{
    // Counted before blocking, so the test can see from s_placements that a placement is already
    // being held.
    ++s_placements;
    placementGate().tryAcquire(1, 30000);
}

// Kills the ffprobe that has file open, as a reader that crashes would end.
bool killReaderOf(const QString& file)
{
    // The kernel shows arguments as raw bytes, so the path is encoded the way Qt encodes file
    // names before it is compared.
    const QByteArray wanted = QFile::encodeName(file);
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        // Entries that are not processes, such as "self" or "sys", give 0 from toInt and are
        // passed over. So is a process that ended between the listing and the open.
        if (pid.toInt() <= 0 || !cmdline.open(QIODevice::ReadOnly))
            continue;
        // Arguments in cmdline are separated by NUL bytes. Splitting there keeps a path with
        // spaces in one piece, which matters for "silent source.wav".
        const QList<QByteArray> args = cmdline.readAll().split('\0');
        // The program may appear as a bare name or with its full path, hence endsWith, while the
        // file must match a whole argument. The search ends at the first match, and the result
        // says whether the signal could be sent.
        if (!args.isEmpty() && args.first().endsWith("ffprobe") && args.contains(wanted))
            return ::kill(pid.toInt(), SIGKILL) == 0;
    }
    return false;
}

} // namespace

// Qt Test runs the private slots as cases, initTestCase() once at the start and init() before
// every case and every data row. A slot ending in _data supplies the rows for the slot of the same
// name and is not a case itself.
class TestPostJob final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void finalName_data();
    void finalName();
    void historyRecord_data();
    void historyRecord();
    void gifGetsFreshThumbnail();
    void recentFormatRecorded();
    void wantingOutputIsNotFiled_data();
    void wantingOutputIsNotFiled();
    void placedOutputKeptWhenSourceGone();
    void stoppedCopyKeepsOutput();
    void stoppedSourceCheckPlacesNothing_data();
    void stoppedSourceCheckPlacesNothing();
    void copyRunsAfterTheFinish();
    void sameNamesPlacedTogether_data();
    void sameNamesPlacedTogether();
    void hungPlacementsDoNotHoldTheQuit();
    void missingOutputFailsJob_data();
    void missingOutputFailsJob();
    void unplaceableOutputIsKept();
    void placementAcrossFileSystems_data();
    void placementAcrossFileSystems();
    void placementFailureTexts_data();
    void placementFailureTexts();
    void imageFinalName_data();
    void imageFinalName();
    void failedActionRemovesTemporary();

private:
    // A temporary output with the given extension, made by ffmpeg from a lavfi source when
    // lavfiArgs is given, else a few bytes that no probe can read.
    QString makeTemp(const QString& extension, const QStringList& lavfiArgs = {});
    Database::ConvertHistoryItem lastRecord(Database::ConvertType kind) const;
    // A real ffmpeg job that writes the lavfi source (then the output options) as its temporary
    // output with the given extension, filed through the row; queued in the job manager.
    FfmpegJob* queueJob(AVConverterListWidgetItem* item, const QString& extension, const QStringList& lavfi);

    // Scratch space for the fake tool, the named pipe and paths that are meant not to exist. It is
    // deleted with the test object.
    QTemporaryDir m_dir;
    // The output folder of the current case. File names are appended to it directly, so it has to
    // end in a separator.
    QString m_output;
    // Number of the last temporary output made by makeTemp. It is never reset, so no two cases
    // share a temporary name, and unplaceableOutputIsKept uses it to work out the kept name.
    int m_temps = 0;
};

void TestPostJob::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The cases make their media with ffmpeg, and the outputs are read back with ffprobe, so both
    // have to be found before anything else runs.
    HARLUNE_REQUIRE_LOCATED({ QStringLiteral("ffmpeg"), ToolLocator::ffmpeg() },
        { QStringLiteral("ffprobe"), ToolLocator::ffprobe() });
}

void TestPostJob::init()
{
    // Undoes a folder that an earlier case set and did not restore, as happens when a check fails
    // or a case skips half way.
    StoragePath::instance()->setStoragePath(QString());
    m_output = StoragePath::instance()->storagePath();
    QDir(m_output).removeRecursively();
    // Asked for a second time because the folder was just removed and this call is what has to
    // bring it back. The check below makes sure that it did.
    m_output = StoragePath::instance()->storagePath();
    QVERIFY(QFileInfo(m_output).isDir());
}

QString TestPostJob::makeTemp(const QString& extension, const QStringList& lavfiArgs)
{
    // The counter goes up with each call, so the first output is ".pending_1.mp4" and the next
    // ".pending_2.mp3". The leading dot makes it a hidden file, and the extension is the one the
    // action later gives the final name unless it is overridden.
    const QString path
        = StoragePath::instance()->tempDir() + QStringLiteral(".pending_%1.").arg(++m_temps) + extension;
    if (lavfiArgs.isEmpty()) {
        QFile file(path);
        // Stops the whole run, because QVERIFY returns without a value and so cannot be used in a
        // function that returns a string.
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        // Some bytes have to be there: an empty file counts as a missing output, which is a
        // different case from one that cannot be probed.
        file.write("not media");
        return path;
    }
    return TestMedia::makeMedia(path, lavfiArgs);
}

Database::ConvertHistoryItem TestPostJob::lastRecord(Database::ConvertType kind) const
{
    // Records of earlier rows stay in the database, so taking the first entry relies on the newest
    // record being listed first. A kind with no records gives a default item, whose empty fields
    // then fail the caller's comparisons.
    const QList<Database::ConvertHistoryItem> records = Database::instance()->selectConvertHistory(kind);
    return records.isEmpty() ? Database::ConvertHistoryItem() : records.first();
}

FfmpegJob* TestPostJob::queueJob(
    AVConverterListWidgetItem* item, const QString& extension, const QStringList& lavfi)
{
    auto* job = new FfmpegJob;
    const QString temp
        = StoragePath::instance()->tempDir() + job->tempSuffix() + QLatin1Char('.') + extension;
    // The object name carries the path of the temporary output. hungPlacementsDoNotHoldTheQuit
    // reads it back from here to know which files to look for.
    job->setObjectName(temp);
    // The first element of lavfi follows directly after -i, so it must be the source description.
    // Anything after it is taken as output options, with the output path last.
    job->setArguments(QStringList { QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                          QStringLiteral("-i") }
        + lavfi + QStringList { temp });
    // The success action files the output through the row, the failed action clears the temporary
    // away. Both get the same path, which is also the one ffmpeg writes to.
    job->setPostJobAction(new AVConverterPostJobAction(temp, item));
    job->setPostJobFailedAction(new ConvertPostJobFailedAction(temp));
    JobManager::instance()->setScheduleDelay(10);
    // The manager has to know the job before it is marked as queued, and schedule() comes last so
    // that it finds the job ready. Callers do not delete the job; they hand it back with
    // removeJob.
    JobManager::instance()->addJob(job);
    job->setQueued();
    JobManager::instance()->schedule();
    return job;
}

void TestPostJob::finalName_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("outputName");
    QTest::addColumn<QString>("tempExtension");
    QTest::addColumn<QString>("extensionOverride");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("expected");

    // The source's own extension is dropped and the temporary output's is used: beach.mov with an
    // mp4 output becomes beach.mp4.
    QTest::newRow("source name") << QStringLiteral("/videos/beach.mov") << QString() << QStringLiteral("mp4")
                                 << QString() << QStringList() << QStringLiteral("beach.mp4");
    // A taken name gets a number and the file already there is left alone.
    QTest::newRow("name taken") << QStringLiteral("/videos/beach.mov") << QString() << QStringLiteral("mp4")
                                << QString() << QStringList { QStringLiteral("beach.mp4") }
                                << QStringLiteral("beach(1).mp4");
    // A typed name is not a file name with an extension. If ".song" were cut off as one, the
    // result would be my.mp3.
    QTest::newRow("typed name keeps its dots")
        << QStringLiteral("/videos/beach.mov") << QStringLiteral("my.song") << QStringLiteral("mp3")
        << QString() << QStringList() << QStringLiteral("my.song.mp3");
    // The number goes in front of the real extension, not at the first dot: my.song(1).mp3 and not
    // my(1).song.mp3.
    QTest::newRow("typed dotted name taken")
        << QStringLiteral("/videos/beach.mov") << QStringLiteral("my.song") << QStringLiteral("mp3")
        << QString() << QStringList { QStringLiteral("my.song.mp3") } << QStringLiteral("my.song(1).mp3");
    // The override wins over the temporary file's extension, so an output written as m4a is placed
    // as m4r.
    QTest::newRow("ringtone") << QStringLiteral("/music/song.mp3") << QString() << QStringLiteral("m4a")
                              << QStringLiteral("m4r") << QStringList() << QStringLiteral("song.m4r");
    // The colon and the asterisk are each replaced by a space, which turns "a:b*c" into "a b c".
    QTest::newRow("unsafe characters")
        << QStringLiteral("/videos/a:b*c.mov") << QString() << QStringLiteral("mkv") << QString()
        << QStringList() << QStringLiteral("a b c.mkv");
}

void TestPostJob::finalName()
{
    QFETCH(QString, source);
    QFETCH(QString, outputName);
    QFETCH(QString, tempExtension);
    QFETCH(QString, extensionOverride);
    QFETCH(QStringList, existing);
    QFETCH(QString, expected);

    // Empty files are enough to occupy the names, since it is the name and not the content that
    // collides.
    for (const QString& name : qAsConst(existing)) {
        QFile file(m_output + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString temp = makeTemp(tempExtension);
    // The row gets no media info and no output format, so nothing is known that the unreadable
    // bytes could be measured against, and the action has to accept them.
    AVConverterListWidgetItem item(source, Database::Convert);
    item.setOutputFileName(outputName);
    AVConverterPostJobAction action(temp, &item, extensionOverride);
    // run() is called without prepare() or runInBackground() before it. It has to do the whole
    // placement by itself in that case.
    QVERIFY(action.run());
    QCOMPARE(item.outputFilePath(), m_output + expected);
    QVERIFY(QFile::exists(m_output + expected));
    // The output is moved, so the temporary must be gone once the final file exists.
    QVERIFY(!QFile::exists(temp));
}

void TestPostJob::historyRecord_data()
{
    // These arguments go to makeTemp as a whole, so a row brings its own -f lavfi -i, unlike the
    // lists passed to queueJob. An empty list asks for a file that cannot be probed.
    QTest::addColumn<QStringList>("lavfi");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("cutStart");
    QTest::addColumn<QString>("cutEnd");
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<QString>("resolution");

    const QString color = QStringLiteral("color=c=blue:size=160x120:rate=10");
    const QString tone = QStringLiteral("sine=frequency=440:sample_rate=44100");
    // Without ffprobe the output cannot be checked: it is filed with what the row knows.
    QTest::newRow("unchecked, trimmed")
        << QStringList() << QStringLiteral("mp4") << QStringLiteral("00:00:10.000")
        << QStringLiteral("00:00:30.000") << qint64(20) << QStringLiteral("640*360");
    // With no cut times the length comes from the source in the row: 95.4 seconds, recorded as 95
    // whole seconds.
    QTest::newRow("unchecked, whole source") << QStringList() << QStringLiteral("mp4") << QString()
                                              << QString() << qint64(95) << QStringLiteral("640*360");
    // What the probe finds goes before what the row knows. The cut would give 20 seconds and the
    // source 640*360, but the file itself runs 2.5 seconds at 160x120, so 2 and 160*120 are
    // recorded.
    QTest::newRow("probed video") << QStringList { QStringLiteral("-f"), QStringLiteral("lavfi"),
        QStringLiteral("-i"), color, QStringLiteral("-t"), QStringLiteral("2.5"), QStringLiteral("-c:v"),
        QStringLiteral("mpeg4") } << QStringLiteral("mp4")
                                  << QStringLiteral("00:00:10.000") << QStringLiteral("00:00:30.000")
                                  << qint64(2) << QStringLiteral("160*120");
    // An audio file has no picture size, so the resolution field holds its bit rate instead.
    QTest::newRow("probed audio") << QStringList { QStringLiteral("-f"), QStringLiteral("lavfi"),
        QStringLiteral("-i"), tone, QStringLiteral("-t"), QStringLiteral("3"), QStringLiteral("-c:a"),
        QStringLiteral("libmp3lame"), QStringLiteral("-b:a"), QStringLiteral("192k") }
                                  << QStringLiteral("mp3") << QString() << QString() << qint64(3)
                                  << QStringLiteral("192kbps");
}

void TestPostJob::historyRecord()
{
    QFETCH(QStringList, lavfi);
    QFETCH(QString, extension);
    QFETCH(QString, cutStart);
    QFETCH(QString, cutEnd);
    QFETCH(qint64, duration);
    QFETCH(QString, resolution);

    const QString temp = makeTemp(extension, lavfi);
    AVConverterListWidgetItem item(QStringLiteral("/videos/trip.mov"), Database::Trim);
    AVCutInfo cut;
    cut.startTime = cutStart;
    cut.endTime = cutEnd;
    // The source is described by hand because /videos/trip.mov does not exist. These values are
    // what an unchecked output has to be filed with.
    ProbeResult source;
    source.duration = 95.4;
    source.video.present = true;
    source.video.width = 640;
    source.video.height = 360;
    item.setMediaInfo(source);
    item.setCutInfo(cut);
    AVOutputFormat format;
    const bool audio = extension == QLatin1String("mp3");
    format.mediaType = audio ? 0 : 1;
    format.suffix = extension.toUpper();
    item.setOutputFormat(format);
    QPixmap thumbnail(10, 10);
    thumbnail.fill(Qt::green);
    item.setThumbnail(thumbnail);

    const QByteArray path = qgetenv("PATH");
    // PATH is pointed at a folder that does not exist, so a tool that is looked up through it is
    // not found and the output stays unchecked.
    if (lavfi.isEmpty())
        qputenv("PATH", QFile::encodeName(m_dir.filePath(QStringLiteral("no tools"))));
    QSignalSpy added(Database::instance(), &Database::sConvertHistoryItemAdded);
    AVConverterPostJobAction action(temp, &item);
    const bool ran = action.run();
    // PATH is put back before the first check, because a failing QVERIFY leaves the function at
    // once and the remaining cases would then run without their tools.
    qputenv("PATH", path);
    QVERIFY(ran);
    QCOMPARE(added.count(), 1);

    const Database::ConvertHistoryItem record = lastRecord(Database::Trim);
    QCOMPARE(record.date, QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    QCOMPARE(record.src_path, QStringLiteral("/videos/trip.mov"));
    QCOMPARE(record.dest_path, m_output + QStringLiteral("trip.") + extension);
    QCOMPARE(record.duration, duration);
    QCOMPARE(record.resolution, resolution);
    // The picture set on the row is what the record holds here. gifGetsFreshThumbnail covers the
    // kind of output that gets a new one.
    QCOMPARE(record.thumbnail.size(), QSize(10, 10));
}

void TestPostJob::gifGetsFreshThumbnail()
{
    HARLUNE_REQUIRE_TOOL(!ToolLocator::convert().isEmpty(), "ImageMagick's convert is needed");
    const QString temp = makeTemp(QStringLiteral("gif"),
        { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("color=c=red:size=200x100:rate=5"), QStringLiteral("-t"), QStringLiteral("1") });
    AVConverterListWidgetItem item(QStringLiteral("/videos/clip.mp4"), Database::ToGif);
    QPixmap rowThumbnail(10, 10);
    // The row's picture differs in both size and colour from what is expected below, so a record
    // that simply reused it cannot pass.
    rowThumbnail.fill(Qt::green);
    item.setThumbnail(rowThumbnail);
    const QDir tempFolder(StoragePath::instance()->tempDir());
    const QStringList filter { QStringLiteral("*_thumbnail.png") };
    // Listed before the run and compared afterwards, so thumbnails that were already in the folder
    // do not count against this case.
    const QStringList before = tempFolder.entryList(filter, QDir::Files);
    AVConverterPostJobAction action(temp, &item, QStringLiteral("gif"));
    QVERIFY(action.run());
    // The record holds the picture; the file it was drawn into does not stay behind.
    QCOMPARE(tempFolder.entryList(filter, QDir::Files), before);

    const QImage thumbnail = lastRecord(Database::ToGif).thumbnail.toImage();
    // 200 x 100 scaled to a width of 130 is 65 high. In a picture of 84 rows that leaves about 9
    // rows of white on either side, so row 42 lies in the red part and row 2 in the upper band.
    QCOMPARE(thumbnail.size(), QSize(130, 84));
    // 200 x 100 fitted to 130 wide leaves white bands above and below the red picture.
    const QColor centre(thumbnail.pixel(65, 42));
    // Checked with some tolerance, because the red passes through the GIF's palette and the
    // scaling and need not come out exact.
    QVERIFY2(centre.red() > 240 && centre.green() < 50, qPrintable(centre.name()));
    QCOMPARE(QColor(thumbnail.pixel(65, 2)), QColor(Qt::white));
}

void TestPostJob::recentFormatRecorded()
{
    QList<AVOutputFormat> recorded;
    // The recorder is set on the class and not on one action, and it writes into the local list
    // through a reference.
    AVConverterPostJobAction::setRecentFormatRecorder(
        [&recorded](const AVOutputFormat& format) { recorded << format; });
    AVConverterListWidgetItem item(QStringLiteral("/videos/a.mov"), Database::Convert);
    AVOutputFormat format;
    format.mediaType = 1;
    format.suffix = QStringLiteral("MKV");
    item.setOutputFormat(format);
    AVConverterPostJobAction action(makeTemp(QStringLiteral("mkv")), &item);
    QVERIFY(action.run());
    AVConverterPostJobAction::setRecentFormatRecorder(nullptr);
    QCOMPARE(recorded.size(), 1);
    QCOMPARE(recorded.first().suffix, QStringLiteral("MKV"));
}

void TestPostJob::wantingOutputIsNotFiled_data()
{
    QTest::addColumn<QString>("fault");
    // The text with which the failure has to begin. An empty one marks a whole output, which must
    // be placed and filed.
    QTest::addColumn<QString>("told");
    // The MP3 muxer writes the whole length into the header at its end, which fits where the data
    // no longer did: only the packets show the cut.
    QTest::newRow("20 s MP3 cut at 128 KiB") << "cut" << "The source file is damaged or incomplete.";
    QTest::newRow("video output that ffprobe cannot read") << "unreadable" << "The converted file holds no video.";
    QTest::newRow("sound asked, none written") << "silent" << "The converted file holds no sound.";
    // Nothing lost: an output as long as its source, with the source's streams, also one whose
    // timestamps start late (measured from its first packet, not from 0).
    QTest::newRow("whole 20 s MP3") << "whole" << QString();
    QTest::newRow("whole 20 s video starting at 600 s") << "late" << QString();
}

void TestPostJob::wantingOutputIsNotFiled()
{
    QFETCH(QString, fault);
    QFETCH(QString, told);
    const QString tone = QStringLiteral("sine=frequency=440:sample_rate=44100:duration=20");
    const QString lavfi = QStringLiteral("lavfi");
    QString temp;
    AVOutputFormat format;
    ProbeResult source;
    // The 20 seconds match the length of the generated media and the expected duration given to
    // the action, so a whole output falls short of nothing.
    source.duration = 20.0;
    source.audio.present = true;
    if (fault == QLatin1String("cut") || fault == QLatin1String("whole")) {
        temp = makeTemp(QStringLiteral("mp3"),
            { QStringLiteral("-f"), lavfi, QStringLiteral("-i"), tone, QStringLiteral("-b:a"), QStringLiteral("128k") });
        if (fault == QLatin1String("cut"))
            QVERIFY(QFile::resize(temp, 128 * 1024));
    } else if (fault == QLatin1String("unreadable")) {
        // No arguments, so this is the text file from makeTemp. It fails because the row's source
        // has video and video was asked for.
        temp = makeTemp(QStringLiteral("mp4"));
        source.video.present = true;
        format.mediaType = 1;
        format.suffix = QStringLiteral("MP4");
    } else {
        // Both remaining rows make the same silent video of 20 seconds. They differ in the
        // timestamp offset, 0 or 600 seconds, and in whether the source is said to have sound.
        temp = makeTemp(QStringLiteral("mp4"),
            { QStringLiteral("-f"), lavfi, QStringLiteral("-i"),
                QStringLiteral("color=c=blue:size=160x120:rate=10:duration=20"), QStringLiteral("-c:v"),
                QStringLiteral("mpeg4"), QStringLiteral("-output_ts_offset"),
                fault == QLatin1String("late") ? QStringLiteral("600") : QStringLiteral("0") });
        // A silent video asked as video: only the missing sound of the row above is a fault.
        source.audio.present = fault != QLatin1String("late");
        source.video.present = true;
        format.mediaType = 1;
        format.suffix = QStringLiteral("MP4");
    }
    AVConverterListWidgetItem item(QStringLiteral("/music/tone.wav"), Database::Convert);
    item.setMediaInfo(source);
    item.setOutputFormat(format);
    QSignalSpy added(Database::instance(), &Database::sConvertHistoryItemAdded);
    AVConverterPostJobAction action(temp, &item);
    action.setExpectedDurationMs(20000);

    const bool whole = told.isEmpty();
    // Result, record and output folder have to agree: a whole output gives true, one record and
    // one file, a wanting one gives false and nothing in either place.
    QCOMPARE(action.run(), whole);
    QCOMPARE(added.count(), whole ? 1 : 0);
    QCOMPARE(QDir(m_output).entryList(QDir::Files | QDir::Hidden).size(), whole ? 1 : 0);
    // Holds for both outcomes, though for different reasons: a whole output was moved away and a
    // wanting one was deleted.
    QVERIFY(!QFile::exists(temp));
    QVERIFY2(action.failureText().startsWith(told), qPrintable(action.failureText()));
}

void TestPostJob::placedOutputKeptWhenSourceGone()
{
    // The real ffmpeg makes a whole output, which cannot be moved into a read-only output folder,
    // while the source it read to its end is gone meanwhile: the output may be the only copy.
    StoragePath::instance()->setStoragePath(QStringLiteral("/proc/"));
    // The setting may come back as another folder when /proc/ is not accepted. The case would then
    // write to a usable folder and prove nothing, so it is skipped.
    if (StoragePath::instance()->storagePath() != QLatin1String("/proc/"))
        QSKIP("no read-only folder to use as the output folder");
    auto* job = new FfmpegJob;
    const QString temp = StoragePath::instance()->tempDir() + job->tempSuffix() + QStringLiteral(".mp3");
    job->setObjectName(temp);
    job->setArguments({ QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
        QStringLiteral("sine=duration=2"), temp });
    // This file is never created in the scratch folder, so at the end of the job the source looks
    // as if it had been removed.
    job->setSourceFiles({ m_dir.filePath(QStringLiteral("gone.wav")) });
    AVConverterListWidgetItem item(QStringLiteral("/music/gone.wav"), Database::Convert);
    job->setPostJobAction(new AVConverterPostJobAction(temp, &item));
    job->setPostJobFailedAction(new ConvertPostJobFailedAction(temp));
    JobManager::instance()->setScheduleDelay(10);
    JobManager::instance()->addJob(job);
    job->setQueued();
    JobManager::instance()->schedule();
    // The job is started for real and changes state through the event loop, which this macro keeps
    // running while it waits.
    QTRY_COMPARE_WITH_TIMEOUT(job->state(), AbstractJob::Failed, 30000);
    StoragePath::instance()->setStoragePath(QString());
    const QString kept = AbstractJob::keptPathOf(temp);
    QVERIFY2(job->failureReason().startsWith(QStringLiteral("The file could not be written to the output folder: ")),
        qPrintable(job->failureReason()));
    // The reason has two halves, why the placement failed and where the file is now. The user
    // needs the second to find what may be the only copy.
    QVERIFY2(job->failureReason().endsWith(QStringLiteral("The converted file is kept in ") + kept),
        qPrintable(job->failureReason()));
    // The job is not touched after this, so everything read from it comes before. The short wait
    // lets pending events run, and the kept file has to survive them.
    JobManager::instance()->removeJob(job->jobId());
    QTest::qWait(50);
    QVERIFY(QFileInfo(kept).size() > 0);
    QVERIFY(AbstractJob::keptOutputs().contains(kept));
    QFile::remove(kept);
}

void TestPostJob::stoppedCopyKeepsOutput()
{
    // The program closes while a finished output is copied to another file system: the copy
    // stops, nothing is left in the output folder, and the whole output waits in the working
    // folder under the name the next start's clean-up passes by.
    QTemporaryDir other(QStringLiteral("/dev/shm/harlune-output-XXXXXX"));
    if (!other.isValid() || !onAnotherFileSystem(other.path()))
        QSKIP("no second file system for the output folder");
    StoragePath::instance()->setStoragePath(other.path());
    const QString temp = makeTemp(QStringLiteral("mp3"),
        { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=duration=2") });
    // Taken while the temporary still has its first name, to show later that the kept file is the
    // complete output and not a part of it.
    const qint64 size = QFileInfo(temp).size();
    AVConverterListWidgetItem item(QStringLiteral("/music/song.wav"), Database::Convert);
    AVConverterPostJobAction action(temp, &item);
    QVERIFY(action.prepare());
    // The stop is requested before the copy begins, so the outcome does not depend on how fast the
    // copy is. prepare() has to come first and reports that there is work for the background;
    // run() then delivers the failure.
    action.requestStop();
    action.runInBackground();
    QVERIFY(!action.run());
    StoragePath::instance()->setStoragePath(QString());
    // Hidden files are listed too, so a partial copy under a dotted name would also be found.
    QCOMPARE(QDir(other.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(!QFile::exists(temp));
    QCOMPARE(QFileInfo(AbstractJob::keptPathOf(temp)).size(), size);
    // Does what the next start does to leftovers of an earlier run. The size is compared again
    // afterwards because the kept file has to come through unchanged.
    AbstractJob::removeDeadRunOutputs(StoragePath::instance()->tempDir());
    QCOMPARE(QFileInfo(AbstractJob::keptPathOf(temp)).size(), size);
    QFile::remove(AbstractJob::keptPathOf(temp));
}

void TestPostJob::stoppedSourceCheckPlacesNothing_data()
{
    QTest::addColumn<bool>("readerKilled");
    QTest::newRow("stopped by the close") << false;
    QTest::newRow("reader killed") << true;
}

void TestPostJob::stoppedSourceCheckPlacesNothing()
{
    // An output that looks short is measured against its source's packets, and that read does not
    // end (a source on a share that does not answer, here a pipe nobody writes): the close stops
    // it, or its reader dies. The output is neither deleted nor placed as if whole.
    QFETCH(bool, readerKilled);
    // The output has 5 seconds where 20 are expected. That gap is what makes the action read the
    // source before it decides.
    const QString temp = makeTemp(QStringLiteral("mp3"),
        { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("sine=duration=5") });
    const QString pipe = m_dir.filePath(QStringLiteral("silent source.wav"));
    // Opening a pipe for reading blocks until it also has a writer, and reading blocks while the
    // writer sends nothing. ffprobe therefore hangs on it as it would on a dead share.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const auto removePipe = qScopeGuard([&pipe] { QFile::remove(pipe); });
    AVConverterListWidgetItem item(pipe, Database::Convert);
    ProbeResult source;
    source.duration = 20.0;
    source.audio.present = true;
    item.setMediaInfo(source);
    QSignalSpy added(Database::instance(), &Database::sConvertHistoryItemAdded);
    AVConverterPostJobAction action(temp, &item);
    action.setExpectedDurationMs(20000);
    action.setSourceRange({});
    QVERIFY(action.prepare());
    // The check blocks on the pipe, so it runs on a thread of its own and leaves this one free to
    // stop it or to kill the reader.
    std::unique_ptr<QThread> check(QThread::create([&action] { action.runInBackground(); }));
    check->start();
    // The pipe opens for writing once ffprobe has opened it to read the source.
    int writer = -1;
    // A non-blocking open for writing fails as long as no reader has the pipe open. Its success
    // therefore shows that ffprobe is at the source, and the open writer keeps ffprobe from seeing
    // an end of file.
    QVERIFY(QTest::qWaitFor(
        [&] { return (writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK)) >= 0; },
        30000));
    if (readerKilled)
        QVERIFY(killReaderOf(pipe));
    else
        action.requestStop();
    // The thread has to end while the writer is still open. Closing the writer first would give
    // ffprobe its end of file, and the check could finish without having been stopped.
    QVERIFY(check->wait(30000));
    ::close(writer);

    // An interrupted check proves neither that the output is whole nor that it is damaged, so
    // nothing is filed or placed and the temporary stays where it was.
    QVERIFY(!action.run());
    QCOMPARE(added.count(), 0);
    QCOMPARE(QDir(m_output).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(QFileInfo(temp).size() > 0);
    QFile::remove(temp);
}

void TestPostJob::copyRunsAfterTheFinish()
{
    // A finished output that goes to another file system is copied after the job's finish has
    // returned to the event loop, not within it on the window's thread.
    QTemporaryDir other(QStringLiteral("/dev/shm/harlune-output-XXXXXX"));
    if (!other.isValid() || !onAnotherFileSystem(other.path()))
        QSKIP("no second file system for the output folder");
    StoragePath::instance()->setStoragePath(other.path());
    auto* job = new FfmpegJob;
    const QString temp = StoragePath::instance()->tempDir() + job->tempSuffix() + QStringLiteral(".mp3");
    job->setObjectName(temp);
    job->setArguments({ QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
        QStringLiteral("sine=duration=2"), temp });
    AVConverterListWidgetItem item(QStringLiteral("/music/walk.wav"), Database::Convert);
    job->setPostJobAction(new AVConverterPostJobAction(temp, &item));
    job->setPostJobFailedAction(new ConvertPostJobFailedAction(temp));
    // Starts with a value no folder listing would give, so the case also fails if finishingStarted
    // is never emitted. An empty list would look like the expected result.
    QStringList placedAtFinish { QStringLiteral("not finished") };
    // Connected before the job is queued, so the signal cannot be missed. It records what the
    // output folder holds at the moment the finish starts.
    connect(job, &AbstractJob::finishingStarted, this,
        [&placedAtFinish, &other] { placedAtFinish = QDir(other.path()).entryList(QDir::Files | QDir::Hidden); });
    JobManager::instance()->setScheduleDelay(10);
    JobManager::instance()->addJob(job);
    job->setQueued();
    JobManager::instance()->schedule();
    QTRY_COMPARE_WITH_TIMEOUT(job->state(), AbstractJob::Completed, 30000);
    StoragePath::instance()->setStoragePath(QString());
    QCOMPARE(placedAtFinish, QStringList());
    QCOMPARE(QDir(other.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("walk.mp3") });
    // The row must point to the file in the new folder, not to the temporary it was copied from.
    QCOMPARE(item.outputFilePath(), other.filePath(QStringLiteral("walk.mp3")));
    QVERIFY(!QFile::exists(temp));
    QVERIFY(!QFile::exists(AbstractJob::keptPathOf(temp)));
    JobManager::instance()->removeJob(job->jobId());
}

void TestPostJob::sameNamesPlacedTogether_data()
{
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QStringList>("lavfi");
    QTest::addColumn<bool>("otherFileSystem");
    QTest::addColumn<QStringList>("names");

    // These lists are made for queueJob: the source description comes first and the output options
    // follow.
    const QStringList tone { QStringLiteral("sine=duration=2") };
    const QStringList picture { QStringLiteral("color=c=blue:size=160x120:rate=10:duration=2"),
        QStringLiteral("-c:v"), QStringLiteral("mpeg4") };
    const QStringList songs { QStringLiteral("/music/song.wav"), QStringLiteral("/music/song.flac") };
    const QStringList videos { QStringLiteral("/videos/a/video.mp4"), QStringLiteral("/videos/b/video.mp4") };
    // Written in sorted order, since both comparisons below use sorted names. "(" sorts before
    // ".", so song(1).mp3 comes ahead of song.mp3.
    const QStringList mp3s { QStringLiteral("song(1).mp3"), QStringLiteral("song.mp3") };
    const QStringList mp4s { QStringLiteral("video(1).mp4"), QStringLiteral("video.mp4") };
    QTest::newRow("song.wav and song.flac to MP3") << songs << tone << false << mp3s;
    QTest::newRow("two video.mp4 from different folders") << videos << picture << false << mp4s;
    QTest::newRow("song.wav and song.flac, copied to another file system") << songs << tone << true << mp3s;
    QTest::newRow("two video.mp4, copied to another file system") << videos << picture << true << mp4s;
}

void TestPostJob::sameNamesPlacedTogether()
{
    // Two jobs with one base name and format end at once; their placements meet where the name is
    // taken, and each output still gets a free name of its own.
    QFETCH(QStringList, sources);
    QFETCH(QStringList, lavfi);
    QFETCH(bool, otherFileSystem);
    QFETCH(QStringList, names);
    QTemporaryDir other(QStringLiteral("/dev/shm/harlune-output-XXXXXX"));
    if (otherFileSystem) {
        if (!other.isValid() || !onAnotherFileSystem(other.path()))
            QSKIP("no second file system for the output folder");
        StoragePath::instance()->setStoragePath(other.path());
    }
    // Read after the folder may have been changed, so that the checks look where the jobs really
    // place their files.
    const QString folder = StoragePath::instance()->storagePath();
    resetPlacementSeam(&meetAtPlacement);
    // Runs on every way out, a failed check included, so the next case does not meet this seam or
    // this folder.
    const auto reset = qScopeGuard([] {
        PostJobAction::setPlacementSeam(nullptr);
        StoragePath::instance()->setStoragePath(QString());
    });
    const QString extension = QFileInfo(names.first()).suffix();
    // The jobs hold pointers to these rows. A list does not move its elements as it grows, whereas
    // a vector could leave the first job with a dangling pointer.
    std::list<AVConverterListWidgetItem> items;
    QList<QPointer<AbstractJob>> jobs;
    for (const QString& source : qAsConst(sources)) {
        items.emplace_back(source, Database::Convert);
        jobs << queueJob(&items.back(), extension, lavfi);
    }
    for (const QPointer<AbstractJob>& job : qAsConst(jobs)) {
        // Waits for either final state, so a failed job is reported at once with its reason
        // instead of running into the timeout.
        QTRY_VERIFY_WITH_TIMEOUT(
            job->state() == AbstractJob::Completed || job->state() == AbstractJob::Failed, 30000);
        QVERIFY2(job->state() == AbstractJob::Completed, qPrintable(job->failureReason()));
    }
    // Shows that both jobs went through the seam. The count may be higher when a placement finds
    // its name taken and tries again.
    QVERIFY(s_placements >= 2);
    QStringList placed;
    for (const AVConverterListWidgetItem& item : items)
        placed << QFileInfo(item.outputFilePath()).fileName();
    placed.sort();
    // The rows' paths and the folder's content are compared separately. Two rows that pointed to
    // one file, or an output that replaced the other, would show in one of the two.
    QCOMPARE(placed, names);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), names);
    // Both whole: the same source makes the same file.
    QVERIFY(QFileInfo(folder + QLatin1Char('/') + names.first()).size() > 0);
    QCOMPARE(QFileInfo(folder + QLatin1Char('/') + names.first()).size(),
        QFileInfo(folder + QLatin1Char('/') + names.last()).size());
    for (const QPointer<AbstractJob>& job : qAsConst(jobs))
        JobManager::instance()->removeJob(job->jobId());
}

void TestPostJob::hungPlacementsDoNotHoldTheQuit()
{
    // Three real jobs end while their output folder is on a share that hangs. The quit ends after
    // one wait for all of them, and each output stays kept for the next start to name.
    resetPlacementSeam(&hangAtPlacement);
    // Lets the held placements go when a check fails early, so they do not sit out their 30
    // seconds during the cases that follow.
    auto letGo = qScopeGuard([] {
        placementGate().release(3);
        PostJobAction::setPlacementSeam(nullptr);
    });
    std::list<AVConverterListWidgetItem> items;
    QStringList temps;
    for (int i = 1; i <= 3; ++i) {
        items.emplace_back(QStringLiteral("/music/held%1.wav").arg(i), Database::Convert);
        // queueJob names the job after its temporary output, so this collects the three paths to
        // look for later.
        temps << queueJob(&items.back(), QStringLiteral("mp3"), { QStringLiteral("sine=duration=1") })
                     ->objectName();
    }
    // The quit must not begin until all three placements are held. One still on its way would make
    // this an easier case than the one intended.
    QTRY_COMPARE_WITH_TIMEOUT(s_placements.load(), 3, 30000);

    QElapsedTimer clock;
    clock.start();
    JobManager::instance()->stopAll();
    const qint64 took = clock.elapsed();
    QVERIFY2(took < 4 * JobManager::FinishingWaitMs, qPrintable(QString::number(took)));

    const QString temp = StoragePath::instance()->tempDir();
    // Plays the next start: first the clean-up of temporary outputs, then the search for kept
    // files in the folder. A kept output has to be known to this run and also be found by looking
    // at the folder alone.
    AbstractJob::removeDeadRunOutputs(temp);
    const QStringList keptAtStart = AbstractJob::keptOutputsIn(temp);
    for (const QString& output : qAsConst(temps)) {
        const QString kept = AbstractJob::keptPathOf(output);
        QVERIFY2(QFileInfo(kept).size() > 0, qPrintable(kept));
        QVERIFY(!QFile::exists(output));
        QVERIFY(AbstractJob::keptOutputs().contains(kept));
        QVERIFY(keptAtStart.contains(kept));
    }

    // The share answers again after the quit: what was said to be kept stays where it is.
    letGo.dismiss();
    placementGate().release(3);
    // The placements have to leave the pool before the seam is cleared and the files are checked,
    // and the wait after it lets what they report back reach this thread.
    QVERIFY(MediaToolPool::instance()->waitForDone(30000));
    QTest::qWait(50);
    // Needed here because the dismissed guard would otherwise have done it.
    PostJobAction::setPlacementSeam(nullptr);
    for (const QString& output : qAsConst(temps)) {
        QVERIFY(QFileInfo(AbstractJob::keptPathOf(output)).size() > 0);
        QFile::remove(AbstractJob::keptPathOf(output));
    }
    // A placement that wakes up after the quit must not deliver its file after all, since the
    // output was already reported as kept elsewhere.
    QCOMPARE(QDir(m_output).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestPostJob::missingOutputFailsJob_data()
{
    // Stored as a plain int and cast back to the enum for the history query. The row takes the int
    // as it is.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("emptyFile");

    QTest::newRow("converter, no output") << int(Database::Convert) << false;
    QTest::newRow("converter, empty output") << int(Database::Convert) << true;
    QTest::newRow("compressor, empty output") << int(Database::Compressor) << true;
    QTest::newRow("GIF, empty output") << int(Database::ToGif) << true;
    QTest::newRow("merger, empty output") << int(Database::Merge) << true;
}

void TestPostJob::missingOutputFailsJob()
{
    // ffmpeg ended well but wrote nothing, or an empty file: no history row, no output path, nothing
    // in the output folder, no temporary file left, and a failed job, whichever tool ran it.
    QFETCH(int, kind);
    QFETCH(bool, emptyFile);
    FakeTool ffmpeg(m_dir.filePath(QStringLiteral("tools")), QStringLiteral("ffmpeg"));
    QVERIFY(ffmpeg.install());
    // The fake tool writes no output itself. Whether there is a file at all is decided by
    // emptyFile below, before the job starts.
    ffmpeg.script(0);
    AVConverterListWidgetItem item(QStringLiteral("/videos/ghost.mov"), kind);
    auto* job = new FfmpegJob;
    job->setExecutable(ffmpeg.path());
    const QString temp = StoragePath::instance()->tempDir() + job->tempSuffix() + QStringLiteral(".mp4");
    if (emptyFile) {
        QFile output(temp);
        QVERIFY(output.open(QIODevice::WriteOnly));
    }
    job->setObjectName(temp);
    job->setPostJobAction(new AVConverterPostJobAction(temp, &item));
    job->setPostJobFailedAction(new ConvertPostJobFailedAction(temp));
    JobManager::instance()->setScheduleDelay(10);
    JobManager::instance()->addJob(job);
    job->setQueued();
    JobManager::instance()->schedule();
    QTRY_COMPARE(job->state(), AbstractJob::Failed);
    QVERIFY(item.outputFilePath().isEmpty());
    // Records of earlier cases stay: their emptied output folder looks like an unplugged drive.
    const QList<Database::ConvertHistoryItem> history
        = Database::instance()->selectConvertHistory(static_cast<Database::ConvertType>(kind));
    // This source path belongs to this case alone, so any record with it would have been filed for
    // an output that does not exist.
    QVERIFY(std::none_of(history.cbegin(), history.cend(),
        [&item](const Database::ConvertHistoryItem& record) { return record.src_path == item.filePath(); }));
    QVERIFY(QDir(m_output).entryList(QDir::Files).isEmpty());
    QVERIFY(!QFile::exists(temp));
    JobManager::instance()->removeJob(job->jobId());
}

void TestPostJob::unplaceableOutputIsKept()
{
    // An output folder that exists and reads but takes no files.
    StoragePath::instance()->setStoragePath(QStringLiteral("/proc/"));
    if (StoragePath::instance()->storagePath() != QLatin1String("/proc/"))
        QSKIP("no read-only folder to use as the output folder");
    const QString temp = makeTemp(QStringLiteral("mp4"));
    auto* job = new FfmpegJob;
    // Ends at once with success and touches nothing, so the bytes from makeTemp stand in for what
    // the job has written.
    job->setExecutable(QStringLiteral("/bin/true"));
    job->setObjectName(temp);
    AVConverterListWidgetItem item(QStringLiteral("/videos/kept.mov"), Database::Merge);
    job->setPostJobAction(new AVConverterPostJobAction(temp, &item));
    job->setPostJobFailedAction(new ConvertPostJobFailedAction(temp));
    JobManager::instance()->setScheduleDelay(10);
    JobManager::instance()->addJob(job);
    job->setQueued();
    JobManager::instance()->schedule();
    QTRY_COMPARE(job->state(), AbstractJob::Failed);
    StoragePath::instance()->setStoragePath(QString());
    // Kept under a name that the next start's clean-up of temporary outputs passes by, and the
    // reason says what failed and where the file is.
    const QString kept = QFileInfo(temp).dir().filePath(QStringLiteral("kept_%1.mp4").arg(m_temps));
    QVERIFY(job->failureReason().startsWith(QStringLiteral("The file could not be written to the output folder: ")));
    QVERIFY2(job->failureReason().endsWith(kept), qPrintable(job->failureReason()));
    QVERIFY(AbstractJob::keptOutputs().contains(kept));
    JobManager::instance()->removeJob(job->jobId());
    QTest::qWait(50);
    QVERIFY(!QFile::exists(temp));
    QVERIFY(QFile::exists(kept));
    AbstractJob::removeDeadRunOutputs(QFileInfo(kept).path());
    QVERIFY(QFile::exists(kept));
    // The one other case that uses this kind is the merger row of missingOutputFailsJob, which
    // files nothing, so the whole list has to be empty and not just free of this file.
    QCOMPARE(Database::instance()->selectConvertHistory(Database::Merge).size(), 0);
    QFile::remove(kept);
}

void TestPostJob::placementAcrossFileSystems_data()
{
    QTest::addColumn<qint64>("sizeLimit");
    QTest::addColumn<bool>("placed");
    // The unlimited value has all bits set and turns into -1 in the signed column. The cast to
    // rlim_t in the test turns it back.
    QTest::newRow("copied and renamed in place") << qint64(RLIM_INFINITY) << true;
    // A limit on file size fails the copy part way, as a full disk does.
    QTest::newRow("copy fails part way") << qint64(64 * 1024) << false;
}

void TestPostJob::placementAcrossFileSystems()
{
    QFETCH(qint64, sizeLimit);
    QFETCH(bool, placed);
    QTemporaryDir other(QStringLiteral("/dev/shm/harlune-output-XXXXXX"));
    if (!other.isValid() || !onAnotherFileSystem(other.path()))
        QSKIP("no second file system for the output folder");
    StoragePath::instance()->setStoragePath(other.path());

    const QString temp = makeTemp(QStringLiteral("mp4"));
    {
        // Replaces the few bytes from makeTemp with 1 MiB, well above the 64 KiB limit. The block
        // closes the file, so everything is written before the copy reads it and before the limit
        // applies.
        QFile file(temp);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(QByteArray(1024 * 1024, 'v')) == 1024 * 1024);
    }
    AVConverterListWidgetItem item(QStringLiteral("/videos/long walk.mov"), Database::Convert);
    AVConverterPostJobAction action(temp, &item);
    rlimit before {};
    ::getrlimit(RLIMIT_FSIZE, &before);
    // The soft limit alone is lowered. A process without privileges could not raise the hard one
    // again.
    const rlimit limited { rlim_t(sizeLimit), before.rlim_max };
    // Writing past the limit sends SIGXFSZ, which would end the test program. With the signal
    // ignored the write fails with EFBIG, and the copy sees an ordinary error.
    const auto previous = ::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &limited);
    // The limit and the signal setting hold for the whole process, so they surround this one call
    // and are put back before any check can leave the function.
    const bool ran = action.run();
    ::setrlimit(RLIMIT_FSIZE, &before);
    ::signal(SIGXFSZ, previous);
    StoragePath::instance()->setStoragePath(QString());

    QCOMPARE(ran, placed);
    const QString final = other.filePath(QStringLiteral("long walk.mp4"));
    QStringList inOutput = QDir(other.path()).entryList(QDir::Files | QDir::Hidden);
    if (placed) {
        QCOMPARE(inOutput, QStringList { QStringLiteral("long walk.mp4") });
        QCOMPARE(QFileInfo(final).size(), qint64(1024 * 1024));
        QVERIFY(!QFile::exists(temp));
        QVERIFY(action.failureText().isEmpty());
    } else {
        // Nothing half-written is left in the output folder; the finished output is where it was.
        QCOMPARE(inOutput, QStringList());
        QCOMPARE(QFileInfo(temp).size(), qint64(1024 * 1024));
        // The reason comes from the error of the failed write. No kept path is added, because the
        // action is run here without a job around it and the temporary keeps its name.
        QCOMPARE(action.failureText(), PostJobAction::placementFailureText(EFBIG));
        QVERIFY(item.outputFilePath().isEmpty());
        QFile::remove(temp);
    }
}

void TestPostJob::placementFailureTexts_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("text");
    // A full disk and a used-up quota get the same plain sentence, since the user can do the same
    // about both. Other errors get the general text followed by the system's own message.
    QTest::newRow("disk full") << int(ENOSPC) << "The disk of the output folder is full.";
    QTest::newRow("quota used up") << int(EDQUOT) << "The disk of the output folder is full.";
    QTest::newRow("no permission") << int(EACCES)
                                   << "The file could not be written to the output folder: Permission denied";
}

void TestPostJob::placementFailureTexts()
{
    QFETCH(int, error);
    // Compares with the column called "text" of the current row, so the expected value needs no
    // fetch of its own.
    QTEST(PostJobAction::placementFailureText(error), "text");
}

void TestPostJob::imageFinalName_data()
{
    // One field serves two purposes in the row: a name the user typed, or after an earlier
    // conversion the full path of that output.
    QTest::addColumn<QString>("outputField");
    QTest::addColumn<QString>("expected");

    QTest::newRow("source name") << QString() << QStringLiteral("photo.png");
    QTest::newRow("typed name whole") << QStringLiteral("my.photo") << QStringLiteral("my.photo.png");
    // Qt Test calls this slot before init() has prepared the folder for the rows, so @OUT@ marks
    // where the case fills it in. A second conversion must not replace the first result and so
    // becomes photo(1).png.
    QTest::newRow("converted again") << QStringLiteral("@OUT@photo.png") << QStringLiteral("photo(1).png");
}

void TestPostJob::imageFinalName()
{
    QFETCH(QString, outputField);
    QFETCH(QString, expected);

    if (outputField.startsWith(QLatin1String("@OUT@"))) {
        outputField.replace(QLatin1String("@OUT@"), m_output);
        QFile earlier(outputField);
        // The earlier output has to exist on disk, otherwise its name would be free and there
        // would be nothing to number.
        QVERIFY(earlier.open(QIODevice::WriteOnly));
    }
    ImageConverterListWidgetItem item(QStringLiteral("/pictures/photo.jpeg"));
    item.setOutputFilePath(outputField);
    item.setImageSize(QSize(1920, 1080));
    const QString temp = makeTemp(QStringLiteral("png"));
    ImageConverterPostJobAction action(temp, &item);
    QVERIFY(action.run());
    QCOMPARE(item.outputFilePath(), m_output + expected);
    QVERIFY(QFile::exists(m_output + expected));

    const Database::ConvertHistoryItem record = lastRecord(Database::ImageConverter);
    QCOMPARE(record.dest_path, m_output + expected);
    QCOMPARE(record.src_path, QStringLiteral("/pictures/photo.jpeg"));
    // A still image has no length. Its resolution comes from the size set on the row, as the
    // temporary holds no picture that could be measured.
    QCOMPARE(record.duration, qint64(0));
    QCOMPARE(record.resolution, QStringLiteral("1920*1080"));
}

void TestPostJob::failedActionRemovesTemporary()
{
    const QString temp = makeTemp(QStringLiteral("mp4"));
    ConvertPostJobFailedAction action(temp);
    QVERIFY(action.run());
    QVERIFY(!QFile::exists(temp));
    // The second run finds nothing to remove and still has to succeed, since a failed job may
    // never have written its output.
    QVERIFY(action.run());
}

// The class with Q_OBJECT is defined in a source file, so its generated moc code has to be
// included at the end of that same file.
HARLUNE_TEST_MAIN(TestPostJob)
#include "tst_postjob.moc"
