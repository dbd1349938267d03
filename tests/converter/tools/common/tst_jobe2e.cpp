/*
 * Each test prepares an input file, wraps an ffmpeg command in a job, queues it on the shared job
 * manager and waits for a final state. The common helper picks a temporary output path, puts it in
 * place of the @OUT@ marker in both argument lists and attaches the success and failure actions.
 * The tests then look at the job, the list item, the files on disk and, for finished conversions,
 * the probed streams. Signal spies have to be in place before queueing, or the first state and
 * progress reports would be missed.
 */
#include "converter/app/Database.h"
#include "converter/app/StoragePath.h"
#include "converter/media/ConvertArgs.h"
#include "converter/media/ConvertPostJobFailedAction.h"
#include "converter/media/FfmpegInput.h"
#include "converter/media/FfmpegJob.h"
#include "converter/media/JobManager.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/common/AVConverterPostJobAction.h"
#include "platform/system/ToolLocator.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Real conversions through the queue: ffmpeg converts clips made with its lavfi sources, and
// ffprobe checks what came out.
class TestJobE2e final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void convertsThroughQueue();
    void fallbackAfterFailedStreamCopy();
    void unreadableInputFails();

private:
    QString makeClip(const QString& name, const QStringList& codecArgs);
    // A job set up the way the converter page does it.
    FfmpegJob* queueJob(AVConverterListWidgetItem* item, const QString& extension, const QStringList& primary,
        const QStringList& fallback, qint64 durationMs);

    // Holds the generated clips and the broken input, and is deleted with the test object.
    // Finished conversions go to the storage path instead.
    QTemporaryDir m_dir;
};

void TestJobE2e::initTestCase()
{
    QVERIFY(m_dir.isValid());
    HARLUNE_REQUIRE_LOCATED({ QStringLiteral("ffmpeg"), ToolLocator::ffmpeg() },
        { QStringLiteral("ffprobe"), ToolLocator::ffprobe() });
    // The manager is a shared instance, so this setting holds for all the tests in the class.
    JobManager::instance()->setScheduleDelay(20);
}

// Qt Test calls this after each test function, even one that returned early on a failed check and
// left its job in the shared manager.
void TestJobE2e::cleanup()
{
    JobManager::instance()->stopAll();
}

// Codec arguments follow both inputs, so ffmpeg applies them to the output file. Each test can
// thus choose codecs that suit or defeat the conversion it wants.
QString TestJobE2e::makeClip(const QString& name, const QStringList& codecArgs)
{
    // Both sources last 2 seconds, which gives 50 video frames at 25 per second and the 2000 ms
    // that the tests expect as duration.
    return TestMedia::makeMedia(m_dir.filePath(name),
        QStringList { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("testsrc=size=160x120:rate=25:duration=2"), QStringLiteral("-f"),
            QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("sine=frequency=330:sample_rate=44100:duration=2") }
            + codecArgs);
}

// Returns the job so that a test can wait on its state. The item must outlive the conversion,
// because the success action gets its pointer and the item's output path is filled in on
// completion.
FfmpegJob* TestJobE2e::queueJob(AVConverterListWidgetItem* item, const QString& extension,
    const QStringList& primary, const QStringList& fallback, qint64 durationMs)
{
    JobManager* manager = JobManager::instance();
    auto* job = new FfmpegJob;
    manager->addJob(job);
    // A negative duration leaves the job without one, for tests where it has to come from ffmpeg's
    // own output.
    if (durationMs >= 0)
        job->setDuration(durationMs);
    const QString temp
        = StoragePath::instance()->tempDir() + job->tempSuffix() + QLatin1Char('.') + extension;
    // The object name carries the temporary path back to the tests, which check later that the
    // file is gone.
    job->setObjectName(temp);
    job->setPostJobAction(new AVConverterPostJobAction(temp, item));
    job->setPostJobFailedAction(new ConvertPostJobFailedAction(temp));
    QStringList args = primary;
    // The path exists only once the job does, so callers write @OUT@ and it is filled in here. The
    // list is copied first because the caller's is const.
    args.replaceInStrings(QStringLiteral("@OUT@"), temp);
    job->setArguments(args);
    QStringList fallbackArgs = fallback;
    fallbackArgs.replaceInStrings(QStringLiteral("@OUT@"), temp);
    // An empty fallback list stays empty, which leaves the job with nothing to try after a failed
    // first run.
    job->setFallbackArguments(fallbackArgs);
    // The state is set before schedule() so that the manager finds the job already waiting.
    job->setQueued();
    manager->schedule();
    return job;
}

void TestJobE2e::convertsThroughQueue()
{
    const QString source = makeClip(QStringLiteral("beach.mov"),
        { QStringLiteral("-c:v"), QStringLiteral("mjpeg"), QStringLiteral("-c:a"),
            QStringLiteral("pcm_s16le") });
    AVConverterListWidgetItem item(source, Database::Convert);
    AVOutputFormat format;
    format.mediaType = 1;
    format.suffix = QStringLiteral("MP4");
    item.setOutputFormat(format);
    ProbeResult sourceInfo;
    // In seconds, while queueJob() takes milliseconds: 2 here and 2000 there describe the same
    // clip.
    sourceInfo.duration = 2;
    item.setMediaInfo(sourceInfo);
    AVCutInfo cut;
    cut.sourceVideoWidth = 160;
    cut.sourceVideoHeight = 120;
    item.setCutInfo(cut);
    const QStringList args = buildConvertArgs(source, QStringLiteral("@OUT@"), format, cut);

    QSignalSpy progress(JobManager::instance(), &JobManager::jobProgressUpdated);
    FfmpegJob* job = queueJob(&item, QStringLiteral("mp4"), args, {}, 2000);
    const QString temp = job->objectName();
    // The wait keeps the event loop running, which lets the job make progress, and gives up after
    // 60 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(job->state(), AbstractJob::Completed, 60000);

    // The name comes from the source with its suffix replaced: beach.mov becomes beach.mp4, in
    // lower case although the format says "MP4".
    const QString output = StoragePath::instance()->storagePath() + QStringLiteral("beach.mp4");
    QCOMPARE(item.outputFilePath(), output);
    QVERIFY(!QFile::exists(temp));
    QList<double> values;
    for (const QList<QVariant>& args : progress) {
        // Each recorded signal holds the job id first and the percentage second. The id check
        // ensures that no other job's progress gets into the list.
        QCOMPARE(args.at(0).toInt(), job->jobId());
        values << args.at(1).toDouble();
    }
    QCOMPARE(values.first(), 0.0);
    QCOMPARE(values.last(), 100.0);

    const QJsonObject probed = TestMedia::probe(output);
    QVERIFY(probed.value(QStringLiteral("format"))
                .toObject()
                .value(QStringLiteral("format_name"))
                .toString()
                .contains(QLatin1String("mp4")));
    // ffprobe gives the duration as text, so it is converted before the comparison, and QCOMPARE
    // allows for rounding between doubles.
    QCOMPARE(probed.value(QStringLiteral("format"))
                 .toObject()
                 .value(QStringLiteral("duration"))
                 .toString()
                 .toDouble(),
        2.0);
    // Without this flag, a file with no video stream would pass, since the size checks in the loop
    // would never run.
    bool video = false;
    for (const QJsonValue& stream : probed.value(QStringLiteral("streams")).toArray()) {
        const QJsonObject s = stream.toObject();
        if (s.value(QStringLiteral("codec_type")).toString() == QLatin1String("video")) {
            video = true;
            QCOMPARE(s.value(QStringLiteral("width")).toInt(), 160);
            QCOMPARE(s.value(QStringLiteral("height")).toInt(), 120);
        }
    }
    QVERIFY(video);
    const QList<Database::ConvertHistoryItem> history
        = Database::instance()->selectConvertHistory(Database::Convert);
    QVERIFY(!history.isEmpty());
    // The conversion just finished has to be the first history entry, with the final path and not
    // the temporary one.
    QCOMPARE(history.first().dest_path, output);
    QCOMPARE(history.first().resolution, QStringLiteral("160*120"));
}

void TestJobE2e::fallbackAfterFailedStreamCopy()
{
    // PCM audio cannot be copied into MP4: the stream copy fails and the re-encoding list runs.
    const QString source = makeClip(QStringLiteral("copyfail.mkv"),
        { QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-c:a"),
            QStringLiteral("pcm_s16le") });
    AVConverterListWidgetItem item(source, Database::Convert);
    const QStringList copy { QStringLiteral("-y"), QStringLiteral("-i"), ffmpegInput(source),
        QStringLiteral("-c"), QStringLiteral("copy"), QStringLiteral("@OUT@") };
    // Read at its own pace, so that ffmpeg reports positions on the way.
    const QStringList encode { QStringLiteral("-y"), QStringLiteral("-re"), QStringLiteral("-i"),
        ffmpegInput(source), QStringLiteral("-stats_period"), QStringLiteral("0.2"), QStringLiteral("-c:v"),
        QStringLiteral("mpeg4"), QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("@OUT@") };
    // Records every state change, so that a Failed state between the two runs would show up and
    // break the comparison below.
    QSignalSpy states(JobManager::instance(), &JobManager::jobStateChanged);
    QSignalSpy progress(JobManager::instance(), &JobManager::jobProgressUpdated);
    // No duration is set: the re-encoding run reads it from ffmpeg's "Duration: " line.
    FfmpegJob* job = queueJob(&item, QStringLiteral("mp4"), copy, encode, -1);
    QTRY_COMPARE_WITH_TIMEOUT(job->state(), AbstractJob::Completed, 60000);
    QList<int> seen;
    for (const QList<QVariant>& args : states)
        seen << args.at(1).toInt();
    // The switch to the fallback is not visible from outside: both runs happen within a single
    // Running state.
    QCOMPARE(seen, (QList<int> { AbstractJob::Queued, AbstractJob::Running, AbstractJob::Completed }));
    // The copy command may appear in the log only once, which shows that the second run used the
    // other list and did not repeat the first.
    QCOMPARE(job->log().count(QStringLiteral(" -c copy ")), 1);
    QCOMPARE(job->duration(), qint64(2000));
    QList<double> values;
    for (const QList<QVariant>& args : progress)
        values << args.at(1).toDouble();
    // Reading a 2 second clip at its own pace with a report every 0.2 seconds leaves room for
    // about ten positions, so asking for two strictly between 0 and 100 tolerates a slow start.
    // The message prints how many values arrived in total.
    QVERIFY2(std::count_if(values.cbegin(), values.cend(), [](double v) { return v > 0 && v < 100; }) >= 2,
        qPrintable(QString::number(values.size())));
    // Equal neighbours are allowed, but progress must not drop when the second run takes over.
    QVERIFY(std::is_sorted(values.cbegin(), values.cend()));
    const QJsonArray streams
        = TestMedia::probe(item.outputFilePath()).value(QStringLiteral("streams")).toArray();
    // One video and one audio stream went in, so neither may be lost in the re-encoding.
    QCOMPARE(streams.size(), 2);
}

void TestJobE2e::unreadableInputFails()
{
    const QString source = m_dir.filePath(QStringLiteral("broken.mp4"));
    {
        // The inner scope closes the file, which flushes the bytes to disk before ffmpeg opens it.
        // 4096 letters are no media container, whatever the suffix says.
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    AVConverterListWidgetItem item(source, Database::Convert);
    const QStringList args { QStringLiteral("-y"), QStringLiteral("-i"), ffmpegInput(source),
        QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("@OUT@") };
    // No fallback is given, so the first failure is final. The known duration plays no part in it.
    FfmpegJob* job = queueJob(&item, QStringLiteral("mp4"), args, {}, 2000);
    QTRY_COMPARE_WITH_TIMEOUT(job->state(), AbstractJob::Failed, 60000);
    // A failed job must leave neither a temporary file nor an output path on the item.
    QVERIFY(!QFile::exists(job->objectName()));
    QVERIFY(item.outputFilePath().isEmpty());
    QVERIFY(job->log().contains(QLatin1String("Failed with exit code")));
}

HARLUNE_TEST_MAIN(TestJobE2e)
#include "tst_jobe2e.moc"
