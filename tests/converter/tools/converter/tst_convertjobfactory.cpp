/*
 * Builds converter rows from a hand-made probe result, lets ConvertJobFactory turn them into
 * ffmpeg jobs, and checks the argument lists twice: as read from the job and as recorded by a fake
 * ffmpeg that the job really starts. initTestCase() installs that fake before the tests run,
 * makeItem() supplies the row, and runThroughFake() takes the job through the shared JobManager.
 * The ultrafast flag in Config and the recorded calls outlive a single test, so cleanup() resets
 * both. The remaining tests call the factory's text and duration helpers and the event-name
 * functions directly, without running a process.
 */
#include "converter/app/Config.h"
#include "converter/app/Database.h"
#include "converter/app/StoragePath.h"
#include "converter/media/FfmpegJob.h"
#include "converter/media/JobManager.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/converter/ConvertJobFactory.h"
#include "converter/tools/converter/ConverterUsageEvents.h"
#include "tests/converter/tools/converter/ConverterTestSupport.h"
#include "tests/fakes/FakeTool.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The job a converter row hands to the queue: which ffmpeg lists it runs for each case (recorded
// by a fake ffmpeg), where it writes, what its progress is measured against, and the usage-event
// buckets of a finished row.
class TestConvertJobFactory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void argumentLists_data();
    void argumentLists();
    void ringtoneWritesAac();
    void audioSettingsText_data();
    void audioSettingsText();
    void expectedOutputMs_data();
    void expectedOutputMs();
    void usageEventBuckets_data();
    void usageEventBuckets();

private:
    std::unique_ptr<AVConverterListWidgetItem> makeItem(const AVOutputFormat& format, const AVCutInfo& cut);
    // The argument lists the fake recorded; empty when the job did not end in time.
    QList<QStringList> runThroughFake(FfmpegJob* job);

    // Declared before m_ffmpeg, so it is destroyed after it: the directory holding the fake's
    // files outlives the fake.
    QTemporaryDir m_dir;
    std::unique_ptr<FakeTool> m_ffmpeg;
};

void TestConvertJobFactory::initTestCase()
{
    QVERIFY(m_dir.isValid());
    ConverterTestSupport::recordUsageEvents(nullptr);
    JobManager::instance()->setScheduleDelay(10);
    m_ffmpeg = std::make_unique<FakeTool>(m_dir.filePath(QStringLiteral("tools")), QStringLiteral("ffmpeg"));
    QVERIFY(m_ffmpeg->install());
    // Every run fails, so a job with a fallback list runs it as well.
    m_ffmpeg->script(1);
}

// Qt Test calls this after each data row, also after a failed one. Without it, an ultrafast row
// would change the next row's choice between copy and encode, and earlier recorded calls could be
// mistaken for that row's own.
void TestConvertJobFactory::cleanup()
{
    Config::instance()->setUltrafastConversionEnabled(false);
    QFile::remove(m_ffmpeg->path() + QStringLiteral(".calls.jsonl"));
}

// Gives the row a 100 s, 1920x1080 source with audio through setMediaInfo(), so the rows need no
// real clip at the path. Callers fill in just the trim or crop they care about; the source size is
// added here so that it agrees with the probe.
std::unique_ptr<AVConverterListWidgetItem> TestConvertJobFactory::makeItem(
    const AVOutputFormat& format, const AVCutInfo& cut)
{
    auto item
        = std::make_unique<AVConverterListWidgetItem>(QStringLiteral("/media/clip.mp4"), Database::Convert);
    ProbeResult probe;
    probe.duration = 100;
    probe.video.present = true;
    probe.video.width = 1920;
    probe.video.height = 1080;
    probe.audio.present = true;
    item->setMediaInfo(probe);
    // The caller's cut is const, so the source size goes into a copy. It has to match the probe
    // above, because the crop expected in argumentLists() is expressed in 1920x1080 pixels.
    AVCutInfo withSource = cut;
    withSource.sourceVideoWidth = 1920;
    withSource.sourceVideoHeight = 1080;
    item->setCutInfo(withSource);
    item->setOutputFormat(format);
    return item;
}

// Runs the job to its end and returns one argument list per start of the fake. Failed is the
// awaited state because the fake is scripted to fail each run. After 10 s without it the result is
// empty, which the callers notice because they expect at least one list.
QList<QStringList> TestConvertJobFactory::runThroughFake(FfmpegJob* job)
{
    job->setExecutable(m_ffmpeg->path());
    JobManager::instance()->addJob(job);
    // Read while the job is still queued for certain; removeJob() below takes the id, not the
    // pointer.
    const int id = job->jobId();
    job->setQueued();
    JobManager::instance()->schedule();
    if (!QTest::qWaitFor([job] { return job->state() == AbstractJob::Failed; }, 10000))
        return {};
    // Collected before the job is removed. A job with a copy list and a fallback list must show
    // both here, in the order they ran.
    const QList<QStringList> calls = m_ffmpeg->calls();
    JobManager::instance()->removeJob(id);
    return calls;
}

// copyFirst is the expected decision: true means the first list copies the video stream and a
// second, encoding list stands by. ffmpeg cannot scale or crop a stream it merely copies, so a new
// size or a crop expects false even with ultrafast on.
void TestConvertJobFactory::argumentLists_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("ultrafast");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("copyFirst");

    // 1920x1080 equals the probed source in makeItem(), so nothing has to be scaled; the 1280x720
    // row differs from it only in size and loses the copy.
    QTest::newRow("MKV at source size, ultrafast") << "MKV" << QSize(1920, 1080) << true << "" << true;
    QTest::newRow("MKV at source size") << "MKV" << QSize(1920, 1080) << false << "" << false;
    QTest::newRow("MKV 720p, ultrafast") << "MKV" << QSize(1280, 720) << true << "" << false;
    // A 0x0 size does not count as a resize: this row still expects a copy. Trimming does not rule
    // it out either.
    QTest::newRow("trimmed copy") << "MP4" << QSize(0, 0) << true << "range" << true;
    QTest::newRow("crop is never copied") << "MP4" << QSize(0, 0) << true << "crop" << false;
    QTest::newRow("no audio, copy") << "MP4" << QSize(0, 0) << true << "noAudio" << true;
    // Sets both noAudio and explicit codec settings; the check on -an below makes dropping the
    // audio win in both lists.
    QTest::newRow("no audio with audio settings, copy")
        << "MKV" << QSize(0, 0) << true << "noAudioSettings" << true;
    QTest::newRow("no audio, encode") << "MP4" << QSize(0, 0) << false << "noAudio" << false;
    QTest::newRow("audio settings, copy") << "MKV" << QSize(0, 0) << true << "settings" << true;
}

void TestConvertJobFactory::argumentLists()
{
    QFETCH(QString, suffix);
    QFETCH(QSize, size);
    QFETCH(bool, ultrafast);
    QFETCH(QString, change);
    QFETCH(bool, copyFirst);

    Config::instance()->setUltrafastConversionEnabled(ultrafast);
    AVOutputFormat format;
    format.mediaType = 1;
    format.suffix = suffix;
    format.video.width = size.width();
    format.video.height = size.height();
    AVCutInfo cut;
    if (change == QLatin1String("range")) {
        cut.startTime = QStringLiteral("00:00:10.000");
        cut.endTime = QStringLiteral("00:00:20.000");
    } else if (change == QLatin1String("crop")) {
        // A crop of 182x107 in a 364x214 frame is half of each side. On the 1920x1080 source that
        // makes 960x540 at 0,0, the crop=960:540:0:0 expected further down.
        cut.x = 0;
        cut.y = 0;
        cut.width = 182;
        cut.height = 107;
        cut.frameWidth = 364;
        cut.frameHeight = 214;
    }
    // The prefix test matches "noAudio" and "noAudioSettings", while the next condition compares
    // whole words, so "noAudioSettings" passes through both blocks.
    if (change.startsWith(QLatin1String("noAudio")))
        format.noAudio = true;
    if (change == QLatin1String("settings") || change == QLatin1String("noAudioSettings")) {
        format.audio.useCodecSettings = true;
        format.audio.resetCodec = true;
        format.audio.codec = QStringLiteral("libmp3lame");
        format.audio.sampleRate = QStringLiteral("48000");
        format.audio.channels = QStringLiteral("1");
    }
    auto item = makeItem(format, cut);
    FfmpegJob* job = ConvertJobFactory::createJob(item.get());

    // The job carries its temporary output path as its object name. The tests rely on that to find
    // the file.
    const QString temp = job->objectName();
    QCOMPARE(QFileInfo(temp).absolutePath(), QDir(StoragePath::instance()->tempDir()).absolutePath());
    // The 36 characters of hex digits and hyphens have the shape of a UUID without braces. The
    // suffix is lowered first, so "MKV" must end in ".mkv".
    QVERIFY2(QRegularExpression(QStringLiteral("^\\.pending_[0-9a-f-]{36}\\.") + suffix.toLower() + "$")
                 .match(QFileInfo(temp).fileName())
                 .hasMatch(),
        qPrintable(temp));

    const QStringList primary = job->arguments();
    const QStringList fallback = job->fallbackArguments();
    // Looks at the value behind the first -c:v. value() yields an empty string past the end, so a
    // list without a following value counts as not copying instead of asserting.
    const auto isCopy = [](const QStringList& args) {
        const int at = args.indexOf(QStringLiteral("-c:v"));
        return at >= 0 && args.value(at + 1) == QLatin1String("copy");
    };
    QCOMPARE(isCopy(primary), copyFirst);
    // A fallback exists exactly when the first attempt is a copy; an encoding job has nothing
    // further to try.
    QCOMPARE(fallback.isEmpty(), !copyFirst);
    if (copyFirst)
        QVERIFY(!isCopy(fallback));
    for (const QStringList& list : { primary, fallback }) {
        if (list.isEmpty())
            continue;
        // ffmpeg applies options to the file that follows them, so the output path has to come
        // last.
        QCOMPARE(list.last(), temp);
        QVERIFY(list.contains(QStringLiteral("/media/clip.mp4")));
        QCOMPARE(list.contains(QStringLiteral("-an")), format.noAudio);
        if (change == QLatin1String("range"))
            QVERIFY(list.contains(QStringLiteral("00:00:10.000"))
                && list.contains(QStringLiteral("00:00:20.000")));
    }
    if (change == QLatin1String("crop"))
        QVERIFY(primary.contains(QStringLiteral("crop=960:540:0:0")));
    if (change == QLatin1String("settings")) {
        // Six strings are three option and value pairs; comparing them as a slice also fixes their
        // order.
        const int codec = primary.indexOf(QStringLiteral("-c:a"));
        QCOMPARE(primary.mid(codec, 6), QStringList({ "-c:a", "libmp3lame", "-ar", "48000", "-ac", "1" }));
    }

    // The job is gone from the manager once this returns, so the comparison uses the lists copied
    // out earlier and no longer touches the pointer.
    const QList<QStringList> calls = runThroughFake(job);
    QList<QStringList> expected { primary };
    if (copyFirst)
        expected << fallback;
    QCOMPARE(calls, expected);
    QVERIFY(!QFile::exists(temp));
}

// M4R is written through a .m4a file and encoded to AAC without video. Ultrafast is switched on to
// show that it brings no copy attempt here: the fallback is empty and the fake sees exactly one
// run.
void TestConvertJobFactory::ringtoneWritesAac()
{
    Config::instance()->setUltrafastConversionEnabled(true);
    AVOutputFormat format;
    format.suffix = QStringLiteral("M4R");
    AVCutInfo cut;
    cut.startTime = QStringLiteral("00:00:01.000");
    cut.endTime = QStringLiteral("00:00:31.000");
    auto item = makeItem(format, cut);
    FfmpegJob* job = ConvertJobFactory::createJob(item.get());
    QVERIFY(job->objectName().endsWith(QStringLiteral(".m4a")));
    QVERIFY(job->fallbackArguments().isEmpty());
    const QStringList args = job->arguments();
    QCOMPARE(args.mid(args.indexOf(QStringLiteral("-vn")), 3), QStringList({ "-vn", "-c:a", "aac" }));
    QVERIFY(args.contains(QStringLiteral("00:00:31.000")));
    QCOMPARE(runThroughFake(job), QList<QStringList> { args });
}

// The expected text is compared literally, so key order and the absence of spaces matter. Without
// resetCodec the text is empty even though a codec, rate and channel count are set; an empty codec
// just leaves its key out.
void TestConvertJobFactory::audioSettingsText_data()
{
    QTest::addColumn<bool>("resetCodec");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("expected");

    QTest::newRow("changed") << true << "aac"
                             << R"({"channel":"2","codec":"aac","sampleRate":"44100"})";
    QTest::newRow("same as source") << false << "aac"
                                    << "";
    QTest::newRow("original codec") << true << ""
                                    << R"({"channel":"2","sampleRate":"44100"})";
}

void TestConvertJobFactory::audioSettingsText()
{
    QFETCH(bool, resetCodec);
    QFETCH(QString, codec);
    QFETCH(QString, expected);

    AVOutputFormat format;
    format.audio.resetCodec = resetCodec;
    format.audio.codec = codec;
    format.audio.sampleRate = QStringLiteral("44100");
    format.audio.channels = QStringLiteral("2");
    QCOMPARE(ConvertJobFactory::audioSettingsText(format), expected);
}

// Length is end minus start, divided by the speed. A missing end, or one past the source, becomes
// the source length: from 90 s in a 100 s source both give 10000 ms. A reversed range is ignored
// and yields the full 100000 ms. Trimming to 10 s at double speed gives 5000 ms.
void TestConvertJobFactory::expectedOutputMs_data()
{
    QTest::addColumn<double>("sourceSeconds");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<double>("speed");
    // Qt Test requires a streamed value to have exactly the column's type, hence the qint64 casts
    // in the rows.
    QTest::addColumn<qint64>("expected");

    QTest::newRow("whole source") << 100.5 << ""
                                  << "" << 1.0 << qint64(100500);
    QTest::newRow("trimmed") << 100.0 << "00:00:10.000"
                             << "00:00:20.000" << 1.0 << qint64(10000);
    QTest::newRow("from a start to the end") << 100.0 << "00:01:30.000"
                                             << "" << 1.0 << qint64(10000);
    QTest::newRow("end past the source") << 100.0 << "00:01:30.000"
                                         << "00:05:00.000" << 1.0 << qint64(10000);
    QTest::newRow("reversed range falls back") << 100.0 << "00:00:20.000"
                                               << "00:00:10.000" << 1.0 << qint64(100000);
    QTest::newRow("double speed") << 100.0 << "00:00:10.000"
                                  << "00:00:20.000" << 2.0 << qint64(5000);
    QTest::newRow("unknown length") << 0.0 << ""
                                    << "" << 1.0 << qint64(0);
}

void TestConvertJobFactory::expectedOutputMs()
{
    QFETCH(double, sourceSeconds);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(double, speed);
    QFETCH(qint64, expected);

    AVConverterListWidgetItem item(QStringLiteral("/media/clip.mp4"), Database::Convert);
    ProbeResult probe;
    probe.duration = sourceSeconds;
    item.setMediaInfo(probe);
    AVCutInfo cut;
    cut.startTime = start;
    cut.endTime = end;
    cut.effects.changeSpeed = speed != 1.0;
    cut.effects.speed = speed;
    item.setCutInfo(cut);
    QCOMPARE(ConvertJobFactory::expectedOutputMs(item), expected);

    // A job without a known length is left to measure against ffmpeg's own report.
    std::unique_ptr<FfmpegJob> job(ConvertJobFactory::createJob(&item));
    // The job must carry the same figure as the helper, including 0 for an unknown source. It is
    // never handed to the manager, so the unique_ptr deletes it.
    QCOMPARE(job->duration(), expected);
}

// Each row sits on or just under a limit, showing that the lower bound belongs to the bucket: 4 s
// is in 1_5 and 5 s in 5_10. The second name is chosen by size in MiB although it says duration:
// one byte under 60 MiB is 1_60, exactly 60 MiB is 60_600. Zero bytes fall into the lowest bucket.
void TestConvertJobFactory::usageEventBuckets_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("elapsedEvent");
    QTest::addColumn<QString>("sizeEvent");

    const qint64 mib = 1024 * 1024;
    QTest::newRow("4 s, 59 MiB and a byte short") << qint64(4) << 60 * mib - 1 << "Converter_count_1_5"
                                                  << "converter_file_duration_1_60";
    QTest::newRow("5 s, 60 MiB") << qint64(5) << 60 * mib << "Converter_count_5_10"
                                 << "converter_file_duration_60_600";
    QTest::newRow("49 s, 600 MiB") << qint64(49) << 600 * mib << "Converter_count_10_50"
                                   << "converter_file_duration_600_1800";
    QTest::newRow("99 s, 1800 MiB") << qint64(99) << 1800 * mib << "Converter_count_50_100"
                                    << "converter_file_duration_1800_more";
    QTest::newRow("100 s, nothing") << qint64(100) << qint64(0) << "Converter_count_100_more"
                                    << "converter_file_duration_1_60";
}

void TestConvertJobFactory::usageEventBuckets()
{
    QFETCH(qint64, seconds);
    QFETCH(qint64, bytes);
    QFETCH(QString, elapsedEvent);
    QFETCH(QString, sizeEvent);
    QCOMPARE(ConverterUsageEvents::elapsedEventName(seconds), elapsedEvent);
    QCOMPARE(ConverterUsageEvents::sourceSizeEventName(bytes), sizeEvent);
}

HARLUNE_TEST_MAIN(TestConvertJobFactory)
#include "tst_convertjobfactory.moc"
