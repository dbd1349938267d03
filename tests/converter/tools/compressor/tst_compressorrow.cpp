/*
 * Checks a single compressor row without a page: its labels, its look and events as its job
 * changes state, its dialog, and the ffmpeg command line. The compression is replaced by fake
 * ffmpeg programs that sleep, fail or succeed at once, and the sources are only described, not
 * present on disk. init makes a row with makeRow; putInState then starts its job and swaps in the
 * fake that leads to the wanted state. This works because a job starts from the event loop, so its
 * executable can still be changed after the click. Output folder, scheduler delay and event list
 * are shared, and init and cleanup put them back.
 */
#include "common/widgets/ModalRunner.h"
#include "converter/app/StoragePath.h"
#include "converter/app/Utils.h"
#include "converter/media/FfmpegJob.h"
#include "converter/media/JobManager.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/compressor/AVCompressorItemSettingsDialog.h"
#include "converter/tools/compressor/AVCompressorListItemWidget.h"
#include "converter/tools/converter/ConverterUsageEvents.h"
#include "tests/converter/tools/compressor/CompressorTestSupport.h"
#include "tests/fakes/FakeTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"

#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace CompressorTestSupport;

// One compressor row: what it shows, how a setting changes its output, its look per job state,
// starting, cancelling and removing its job, its usage events, its settings dialog, and the ffmpeg
// arguments its jobs run with, recorded by fake ffmpegs.
class TestCompressorRow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void showsSourceAndEstimate();
    void audioRowShowsRates();
    void unknownRatesSayNoEstimate();
    void settingFormat_data();
    void settingFormat();
    void lookPerState_data();
    void lookPerState();
    void progress_data();
    void progress();
    void reportsOfOtherJobsIgnored();
    void cancelThenStartAgain();
    void removeStopsTheJob();
    void eventBuckets_data();
    void eventBuckets();
    void finishedAndFailedEvents_data();
    void finishedAndFailedEvents();
    void nothingWrittenFails_data();
    void nothingWrittenFails();
    void arguments_data();
    void arguments();
    void settingsDialog_data();
    void settingsDialog();
    void oneSettingsDialogAtATime();
    void rename();

private:
    void makeRow(const QString& name, qint64 bytes, double seconds, int width, int height, int audioRate);
    void putInState(AbstractJob::JobState state);
    QString textOf(const char* name) const;
    bool shown(const char* name) const;
    FfmpegJob* job() const;

    QTemporaryDir m_dir;
    // What the succeeding fake would have written (see initTestCase).
    QString m_finished;
    // Runs for 60 seconds, long enough for a job to be seen Running and then be cancelled.
    std::unique_ptr<FakeTool> m_sleeping;
    std::unique_ptr<FakeTool> m_failing;
    // Ends with exit code 0 but writes no file, so a test that wants a completed job must put the
    // output in place itself.
    std::unique_ptr<FakeTool> m_succeeding;
    // Names of the usage events in the order they were reported. Tests clear it after the setup to
    // see only what their own step causes.
    QStringList m_events;
    // The row keeps a plain pointer to this item, so the item has to outlive it. Members are
    // destroyed in reverse order, which makes the order of these two fields matter.
    std::unique_ptr<AVConverterListWidgetItem> m_item;
    std::unique_ptr<AVCompressorListItemWidget> m_row;
};

void TestCompressorRow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // ffmpeg's output as the fakes would have written it: real media with picture and sound,
    // longer than the rows' sources, so the job's check of its output finds it whole.
    m_finished = TestMedia::makeClip(m_dir.filePath(QStringLiteral("finished.mp4")), 70, QStringLiteral("64x36"));
    recordUsageEvents(&m_events);
    // Each fake gets a folder of its own because they are installed under the same program name.
    const auto fake = [this](const QString& folder, int exitCode, int sleepMs) {
        auto tool = std::make_unique<FakeTool>(m_dir.filePath(folder), QStringLiteral("ffmpeg"));
        tool->install();
        tool->script(exitCode, QString(), QString(), sleepMs);
        return tool;
    };
    m_sleeping = fake(QStringLiteral("sleeping"), 0, 60000);
    m_failing = fake(QStringLiteral("failing"), 1, 0);
    m_succeeding = fake(QStringLiteral("succeeding"), 0, 0);
    StoragePath::instance()->setStoragePath(m_dir.filePath(QStringLiteral("output")));
}

void TestCompressorRow::init()
{
    // Undoes the one-hour delay that a test with a queued job may have left behind; with that
    // delay no later job would start.
    JobManager::instance()->setScheduleDelay(10);
    m_events.clear();
    // 12,500,000 bytes over 10 s: 10,000,000 bit/s, of which the sound takes 128,000.
    makeRow(QStringLiteral("beach trip.mov"), 12500000, 10.0, 1280, 720, 128000);
}

void TestCompressorRow::cleanup()
{
    // The row goes before the item it points to.
    m_row.reset();
    m_item.reset();
    ModalRunner::setRunner(nullptr);
    // A completed case leaves its exported file here. It must go, since another test expects this
    // folder to be empty and export names are checked exactly.
    QDir output(StoragePath::instance()->storagePath());
    for (const QString& name : output.entryList(QDir::Files))
        output.remove(name);
    // Let the passes the removed jobs asked for go by before the next case.
    QTest::qWait(30);
}

// Replaces the current row and its item. A width and height of 0 describe an audio file, and 0
// seconds an unknown duration.
void TestCompressorRow::makeRow(
    const QString& name, qint64 bytes, double seconds, int width, int height, int audioRate)
{
    // The old row must be gone before m_item is assigned, because the assignment destroys the item
    // that row still points to.
    m_row.reset();
    m_item = makeItem(m_dir.filePath(name), bytes, seconds, width, height, 0, audioRate);
    m_row = std::make_unique<AVCompressorListItemWidget>();
    // The fixed width of 1000 is what the band widths in progress_data are calculated from.
    m_row->resize(1000, 116);
    m_row->setItem(m_item.get());
    // A default setting has the ratio 0.7, which the expected sizes below build on.
    m_row->setCompressSetting(CompressSetting());
    m_row->updateUI();
}

// Gives nullptr once the manager no longer has a job under the row's id, for example after a
// cancel.
FfmpegJob* TestCompressorRow::job() const
{
    return qobject_cast<FfmpegJob*>(JobManager::instance()->findJob(m_row->jobId()));
}

// Starts the row's job and brings it to the given state by the same route a user would take. The
// executable is exchanged before control returns to the event loop, so the real ffmpeg is not run.
void TestCompressorRow::putInState(AbstractJob::JobState state)
{
    // An hour of delay keeps the job waiting. The value stays in force afterwards, so a test that
    // wants a later job to run has to lower it again.
    if (state == AbstractJob::Queued)
        JobManager::instance()->setScheduleDelay(3600 * 1000);
    m_row->onBtnConvertClicked();
    FfmpegJob* started = job();
    QVERIFY(started);
    switch (state) {
    case AbstractJob::Completed: {
        // The fake writes nothing, so the output it would have written is put in place first.
        QVERIFY(QFile::copy(m_finished, started->objectName()));
        started->setExecutable(m_succeeding->path());
        break;
    }
    case AbstractJob::Failed:
        started->setExecutable(m_failing->path());
        break;
    default:
        started->setExecutable(m_sleeping->path());
    }
    // Stopped cannot be reached by waiting: the job has to be Running first and is then cancelled.
    // Any other state is waited for directly.
    const AbstractJob::JobState reached = state == AbstractJob::Stopped ? AbstractJob::Running : state;
    QTRY_COMPARE(m_row->state(), int(reached));
    if (state == AbstractJob::Stopped)
        m_row->onBtnCancelConvertClicked();
    QCOMPARE(m_row->state(), int(state));
}

// Some of the row's texts sit on labels and others on buttons, so a label of that name is tried
// first and a button second. The name must belong to one of them.
QString TestCompressorRow::textOf(const char* name) const
{
    if (auto* label = m_row->findChild<QLabel*>(QLatin1String(name)))
        return label->text();
    return m_row->findChild<QPushButton*>(QLatin1String(name))->text();
}

// Asks whether the part itself was hidden. The row is not shown in these tests, so isVisible would
// be false for its parts whatever their state.
bool TestCompressorRow::shown(const char* name) const
{
    return !m_row->findChild<QWidget*>(QLatin1String(name))->isHidden();
}

void TestCompressorRow::showsSourceAndEstimate()
{
    QCOMPARE(textOf("fileName"), QStringLiteral("beach trip"));
    QCOMPARE(textOf("lblFormat"), QStringLiteral("MOV"));
    QCOMPARE(textOf("lblOutputFormat"), QStringLiteral("MOV"));
    QCOMPARE(textOf("duration"), QStringLiteral("00:00:10"));
    QCOMPARE(textOf("lblOutputDuration"), QStringLiteral("00:00:10"));
    QCOMPARE(textOf("lblFileSize"), formatFileSize(12500000));
    // 12,500,000 bytes at the default ratio of 0.7 give 8,750,000.
    QCOMPARE(textOf("lblOutputFileSize"), formatFileSize(8750000));
    QCOMPARE(textOf("lblResolution"), QStringLiteral("1280*720"));
    QCOMPARE(textOf("lblOutputResolution"), QStringLiteral("1280*720"));
    // The total rate is 12,500,000 * 8 / 10 s = 10,000,000 bit/s; the sound's 128,000 comes off
    // and the rest, 9,872,000, is the picture's.
    QCOMPARE(m_row->compressSetting().videoBitrate, 10000000 - 128000);
    QCOMPARE(m_row->compressSetting().audioBitrate, 128000);

    CompressSetting half;
    half.ratio = 0.5;
    m_row->setCompressSetting(half);
    QCOMPARE(textOf("lblOutputFileSize"), formatFileSize(6250000));
    // Before any setting the row shows the likely range.
    AVCompressorListItemWidget fresh;
    fresh.setItem(m_item.get());
    // The range runs from 35 to 70 percent of the source: 4,375,000 to 8,750,000 of 12,500,000
    // bytes.
    QCOMPARE(fresh.findChild<QLabel*>(QStringLiteral("lblOutputFileSize"))->text(),
        formatFileSize(4375000) + QLatin1Char('-') + formatFileSize(8750000));
}

void TestCompressorRow::audioRowShowsRates()
{
    // 400,000 bytes over 10 s are 320,000 bit/s, which matches the given audio rate. An audio row
    // shows this rate where a video row shows its frame size.
    makeRow(QStringLiteral("talk.mp3"), 400000, 10.0, 0, 0, 320000);
    QCOMPARE(textOf("lblResolution"), QStringLiteral("320kbps"));
    CompressSetting half;
    half.ratio = 0.5;
    m_row->setCompressSetting(half);
    // Half the ratio halves both the rate, 320 to 160 kbps, and the size, 400,000 to 200,000
    // bytes.
    QCOMPARE(textOf("lblOutputResolution"), QStringLiteral("160kbps"));
    QCOMPARE(textOf("lblOutputFileSize"), formatFileSize(200000));
}

void TestCompressorRow::unknownRatesSayNoEstimate()
{
    // With a duration of 0 no rate can be worked out from the size, so the row must say so instead
    // of showing a number.
    makeRow(QStringLiteral("stream.mkv"), 5000, 0.0, 640, 360, 0);
    QCOMPARE(textOf("lblOutputFileSize"), QStringLiteral("Can't estimate"));
    makeRow(QStringLiteral("stream.ogg"), 5000, 0.0, 0, 0, 0);
    QCOMPARE(textOf("lblOutputFileSize"), QStringLiteral("Can't estimate"));
    // An audio file without a known rate has nothing to show in place of a resolution, hence the
    // dashes.
    QCOMPARE(textOf("lblOutputResolution"), QStringLiteral("--"));
}

void TestCompressorRow::settingFormat_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");

    QTest::newRow("empty keeps the source") << "a.mov"
                                            << ""
                                            << "MOV"
                                            << "MOV";
    QTest::newRow("video format for video") << "a.mov"
                                            << "MKV"
                                            << "MKV"
                                            << "MKV";
    // A format of the other media kind is ignored and the source's own is kept. That is what lets
    // one setting be applied to a list that mixes video and audio.
    QTest::newRow("audio format for video") << "a.mov"
                                            << "MP3"
                                            << "MOV"
                                            << "MOV";
    // The word is not a format either, so it ends the same way as an empty text.
    QTest::newRow("Original text") << "a.mov"
                                   << "Original"
                                   << "MOV"
                                   << "MOV";
    QTest::newRow("audio format for audio") << "a.flac"
                                            << "WMA"
                                            << "WMA"
                                            << "WMA";
    QTest::newRow("video format for audio") << "a.flac"
                                            << "MP4"
                                            << "FLAC"
                                            << "FLAC";
}

void TestCompressorRow::settingFormat()
{
    QFETCH(QString, source);
    QFETCH(QString, format);

    // The suffix decides the frame size given to the item: the .mov has a picture, the .flac has 0
    // by 0.
    const bool video = source.endsWith(QLatin1String(".mov"));
    makeRow(source, 100000, 10.0, video ? 320 : 0, video ? 180 : 0, 128000);
    CompressSetting setting;
    setting.format = format;
    m_row->setCompressSetting(setting);
    QTEST(m_item->outputFormat().suffix, "stored");
    QTEST(textOf("lblOutputFormat"), "shown");
}

void TestCompressorRow::lookPerState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("shownParts");
    QTest::addColumn<QString>("progressText");

    // Each list is complete: parts that are not named must be hidden. Stopped has the same parts
    // as a row that was not started, so it can be renamed and started again.
    QTest::newRow("queued") << int(AbstractJob::Queued) << QStringList { "widget_converting" } << "Waiting";
    QTest::newRow("running") << int(AbstractJob::Running) << QStringList { "widget_converting" } << "0%";
    QTest::newRow("completed") << int(AbstractJob::Completed) << QStringList { "iconFinished" } << "0%";
    QTest::newRow("failed") << int(AbstractJob::Failed) << QStringList { "widget_failed", "contactSupportTeam" }
                            << "0%";
    QTest::newRow("stopped") << int(AbstractJob::Stopped) << QStringList { "widget_convert", "btnRename" }
                             << "0%";
}

void TestCompressorRow::lookPerState()
{
    QFETCH(int, state);
    QFETCH(QStringList, shownParts);

    // The look before any job, as a base for the states that follow.
    QVERIFY(shown("widget_convert"));
    QVERIFY(shown("btnRename"));
    putInState(static_cast<AbstractJob::JobState>(state));
    // All six parts are compared in both directions, so a part that wrongly stays visible is
    // caught as well as one that is missing.
    const QStringList all { "widget_convert", "widget_converting", "widget_failed", "btnRename", "iconFinished",
        "contactSupportTeam" };
    for (const QString& part : all)
        QCOMPARE(shown(qPrintable(part)), shownParts.contains(part));
    QTEST(textOf("progressText"), "progressText");
}

void TestCompressorRow::progress_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bandWidth");

    // (1000 - 32 - 130) px of band at most.
    QTest::newRow("none") << 0.0 << "0%" << 0;
    QTest::newRow("negative") << -3.0 << "0%" << 0;
    // 42.5 percent of the 838 px is 356.15, cut to 356. Zero and negative values both give a plain
    // "0%" without decimals and no band.
    QTest::newRow("42.5") << 42.5 << "42.50%" << 356;
    QTest::newRow("all") << 100.0 << "100.00%" << 838;
}

void TestCompressorRow::progress()
{
    QFETCH(double, percent);
    QFETCH(int, bandWidth);

    putInState(AbstractJob::Running);
    // Called directly with the row's own id, since the sleeping fake reports no progress of its
    // own.
    m_row->onProgressUpdated(m_row->jobId(), percent);
    QTEST(textOf("progressText"), "text");
    QWidget* band = nullptr;
    // The band is looked up by its colour among the row's direct children. If the colour in the
    // style sheet changes, this search has to change with it.
    for (QWidget* child : m_row->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->styleSheet().contains(QLatin1String("#F2E5FF")))
            band = child;
    }
    QVERIFY(band);
    QCOMPARE(band->width(), bandWidth);
}

void TestCompressorRow::reportsOfOtherJobsIgnored()
{
    putInState(AbstractJob::Running);
    m_events.clear();
    // An id that is not the row's stands for another job. Such reports must leave text, state and
    // events alone, since the row could otherwise show another row's result.
    m_row->onProgressUpdated(m_row->jobId() + 1000, 50);
    m_row->onJobStateChanged(m_row->jobId() + 1000, AbstractJob::Failed);
    // The right id but the state the row already has: a repeated report must not send the start
    // event a second time.
    m_row->onJobStateChanged(m_row->jobId(), AbstractJob::Running);
    QCOMPARE(textOf("progressText"), QStringLiteral("0%"));
    QCOMPARE(m_row->state(), int(AbstractJob::Running));
    QVERIFY(m_events.isEmpty());
}

void TestCompressorRow::cancelThenStartAgain()
{
    // The long delay means that this job is cancelled before any process exists.
    putInState(AbstractJob::Queued);
    const int first = m_row->jobId();
    // Taken now, because the job can no longer be asked once it has been cancelled.
    const QString temp = job()->objectName();
    m_events.clear();
    m_row->onBtnCancelConvertClicked();
    QCOMPARE(m_events, QStringList { QStringLiteral("Compress_cancel") });
    QVERIFY(shown("widget_convert"));
    QVERIFY(!JobManager::instance()->findJob(first));
    QVERIFY(!QFile::exists(temp));

    m_row->onBtnConvertClicked();
    // A restart creates a new job with a higher id and does not revive the cancelled one, so late
    // reports for the old id no longer match the row.
    QVERIFY(m_row->jobId() > first);
    QCOMPARE(m_row->state(), int(AbstractJob::Queued));
    // Finished and failed rows are not started or cancelled again.
    JobManager::instance()->setScheduleDelay(10);
    makeRow(QStringLiteral("again.mov"), 100000, 10.0, 320, 180, 128000);
    putInState(AbstractJob::Failed);
    const int failed = m_row->jobId();
    m_row->onBtnConvertClicked();
    m_row->onBtnCancelConvertClicked();
    // An unchanged id shows that no second job was made, and the state that the cancel did nothing
    // either.
    QCOMPARE(m_row->jobId(), failed);
    QCOMPARE(m_row->state(), int(AbstractJob::Failed));
}

void TestCompressorRow::removeStopsTheJob()
{
    putInState(AbstractJob::Running);
    const int id = m_row->jobId();
    const QString temp = job()->objectName();
    QSignalSpy removed(m_row.get(), &AVCompressorListItemWidget::sRemoveItem);
    m_events.clear();
    // Removing a running row counts as a cancel for the usage events and also emits sRemoveItem
    // once, by which the owner of the row learns of it.
    m_row->onBtnRemoveItemClicked();
    QCOMPARE(removed.size(), 1);
    QCOMPARE(m_events, QStringList { QStringLiteral("Compress_cancel") });
    QVERIFY(!JobManager::instance()->findJob(id));
    // The job is out of the manager at once, but its file may stay until the process has ended, so
    // this check waits where the one before it does not.
    QTRY_VERIFY(!QFile::exists(temp));
}

void TestCompressorRow::eventBuckets_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("elapsed");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("size");

    // Each bound belongs to the upper group: 4 s is in 1_5 and 5 s in 5_10. Likewise 62,914,559
    // bytes is one below 60 * 1024 * 1024 and falls in the lowest size group.
    QTest::newRow("shortest, smallest") << qint64(4) << "Compressor_count_1_5" << qint64(62914559)
                                        << "compressor_file_duration_1_60";
    QTest::newRow("5 s, 60 MiB") << qint64(5) << "Compressor_count_5_10" << qint64(62914560)
                                 << "compressor_file_duration_60_600";
    QTest::newRow("10 s, 600 MiB") << qint64(10) << "Compressor_count_10_50" << qint64(629145600)
                                   << "compressor_file_duration_600_1800";
    QTest::newRow("50 s, 1800 MiB") << qint64(50) << "Compressor_count_50_100" << qint64(1887436800)
                                    << "compressor_file_duration_1800_more";
    // A size of 0 bytes is put in the lowest group and does not go without an event.
    QTest::newRow("100 s") << qint64(100) << "Compressor_count_100_more" << qint64(0)
                           << "compressor_file_duration_1_60";
}

void TestCompressorRow::eventBuckets()
{
    QFETCH(qint64, seconds);
    QFETCH(qint64, bytes);
    QTEST(ConverterUsageEvents::elapsedEventName(seconds, QStringLiteral("Compressor")), "elapsed");
    // The group is picked by the number of bytes, although the event's name speaks of a duration.
    QTEST(ConverterUsageEvents::sourceSizeEventName(bytes, QStringLiteral("compressor")), "size");
}

void TestCompressorRow::finishedAndFailedEvents_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("finishedSignals");

    // The order counts: start, result, elapsed time, source size. The fakes end within 5 s and
    // 12,500,000 bytes is below 60 MiB, so the lowest group of each applies.
    QTest::newRow("completed") << int(AbstractJob::Completed)
                               << QStringList { "Compressing", "Compress_success", "Compressor_count_1_5",
                                      "compressor_file_duration_1_60" }
                               << 1;
    QTest::newRow("failed") << int(AbstractJob::Failed)
                            << QStringList { "Compressing", "Compress_failed", "Compressor_count_1_5",
                                   "compressor_file_duration_1_60" }
                            << 0;
}

void TestCompressorRow::finishedAndFailedEvents()
{
    QFETCH(int, state);
    // Set up before the job starts so that no signal is missed. Only a completed row emits it; a
    // failed one reports its events but no finish.
    QSignalSpy finished(m_row.get(), &AVCompressorListItemWidget::sItemFinished);
    putInState(static_cast<AbstractJob::JobState>(state));
    QStringList events;
    // The success action adds its own export events.
    for (const QString& event : qAsConst(m_events)) {
        if (!event.startsWith(QLatin1String("export_")))
            events << event;
    }
    QTEST(events, "events");
    QTEST(int(finished.size()), "finishedSignals");
    if (state == AbstractJob::Completed) {
        // The export gets the source's name and suffix, without the temporary name the job wrote
        // to.
        QCOMPARE(QFileInfo(m_item->outputFilePath()).fileName(), QStringLiteral("beach trip.mov"));
        QVERIFY(QFile::remove(m_item->outputFilePath()));
    }
}

void TestCompressorRow::nothingWrittenFails_data()
{
    QTest::addColumn<bool>("emptyFile");

    QTest::newRow("no output") << false;
    QTest::newRow("empty output") << true;
}

// An ffmpeg that ends well but wrote nothing has not compressed anything: the row fails, nothing
// reaches the output folder, and no temporary output stays.
void TestCompressorRow::nothingWrittenFails()
{
    QFETCH(bool, emptyFile);
    QSignalSpy finished(m_row.get(), &AVCompressorListItemWidget::sItemFinished);
    // The job starts from the event loop, after the fake and the file are in place.
    m_row->onBtnConvertClicked();
    FfmpegJob* started = job();
    QVERIFY(started);
    const QString temp = started->objectName();
    if (emptyFile) {
        // Opening for writing is enough to create a file of 0 bytes. It shows that the existence
        // of an output does not count as success.
        QFile output(temp);
        QVERIFY(output.open(QIODevice::WriteOnly));
    }
    started->setExecutable(m_succeeding->path());
    QTRY_COMPARE(m_row->state(), int(AbstractJob::Failed));
    QVERIFY(shown("widget_failed"));
    QCOMPARE(finished.size(), 0);
    QVERIFY(m_events.contains(QStringLiteral("Compress_failed")));
    QVERIFY(!QFile::exists(temp));
    QVERIFY(QDir(StoragePath::instance()->storagePath()).entryList(QDir::Files).isEmpty());
}

void TestCompressorRow::arguments_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QSize>("source");
    QTest::addColumn<int>("audioRate");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("expectedTail");
    QTest::addColumn<QString>("tempSuffix");

    // 8 s of sound and picture: the bytes give the whole rate.
    QTest::newRow("mp4 at 70 %") << "a.mp4" << qint64(10000000) << QSize(1280, 720) << 128000 << 0.7 << ""
                                 << QStringList { "-s", "1280x720", "-b:v", "6910.4k", "-maxrate:v", "6910.4k",
                                        "-bufsize:v", "6910.4k" }
                                 << "mp4";
    // (4,819,357 - 128,000) * 0.5 = 2,345,678.5 bit/s. In thousands that is 2345.6785, which six
    // significant digits turn into 2345.68k.
    QTest::newRow("six significant digits") << "b.mkv" << qint64(4819357) << QSize(2560, 1440) << 128000 << 0.5
                                            << ""
                                            << QStringList { "-s", "2560x1440", "-b:v", "2345.68k", "-maxrate:v",
                                                   "2345.68k", "-bufsize:v", "2345.68k" }
                                            << "mkv";
    // The ratio 1.0 would give 24,872,000 bit/s, so it is the upper limit of 8000k that shows
    // here, along with the smaller frame.
    QTest::newRow("4K capped to 1080p and 8000k")
        << "c.mp4" << qint64(25000000) << QSize(3840, 2160) << 128000 << 1.0 << ""
        << QStringList { "-s", "1920x1080", "-b:v", "8000k", "-maxrate:v", "8000k", "-bufsize:v", "8000k" }
        << "mp4";
    // Both sides are raised to the next even number, 853 to 854 and 481 to 482, as video with
    // halved colour planes needs even sides. There is no sound rate to take off, so the picture
    // gets the full 1000k.
    QTest::newRow("odd size made even") << "d.mov" << qint64(1000000) << QSize(853, 481) << 0 << 1.0 << "MKV"
                                        << QStringList { "-s", "854x482", "-b:v", "1000k", "-maxrate:v", "1000k",
                                               "-bufsize:v", "1000k" }
                                        << "mkv";
    // 3GP output has a fixed frame of 352x288 whatever the source's size or shape.
    QTest::newRow("3gp at 352x288") << "e.mp4" << qint64(1000000) << QSize(1280, 720) << 0 << 0.5 << "3GP"
                                    << QStringList { "-s", "352x288", "-b:v", "500k", "-maxrate:v", "500k",
                                           "-bufsize:v", "500k" }
                                    << "3gp";
    QTest::newRow("mp3 at 50 %") << "f.mp3" << qint64(320000) << QSize() << 320000 << 0.5 << ""
                                 << QStringList { "-b:a", "160k" } << "mp3";
    // Half of 32k would be 16k, but WMA does not go below 24k, so the output rate can end up above
    // what the ratio asks for.
    QTest::newRow("wma floor") << "g.mp3" << qint64(32000) << QSize() << 32000 << 0.5 << "WMA"
                               << QStringList { "-b:a", "24k" } << "wma";
    // The temporary file has the suffix m4a although the row's format is M4R.
    QTest::newRow("m4r written as m4a") << "h.m4r" << qint64(128000) << QSize() << 128000 << 0.5 << ""
                                        << QStringList { "-b:a", "64k" } << "m4a";
}

void TestCompressorRow::arguments()
{
    QFETCH(QString, name);
    QFETCH(qint64, bytes);
    QFETCH(QSize, source);
    QFETCH(int, audioRate);
    QFETCH(double, ratio);
    QFETCH(QString, format);
    QFETCH(QStringList, expectedTail);
    QFETCH(QString, tempSuffix);

    // With 8 seconds, the number of bytes equals the number of bits per second, which makes the
    // expected rates easy to check by hand.
    makeRow(name, bytes, 8.0, source.width(), source.height(), audioRate);
    CompressSetting setting;
    setting.ratio = ratio;
    setting.format = format;
    m_row->setCompressSetting(setting);

    FakeTool recording(m_dir.filePath(QStringLiteral("recording-") + name), QStringLiteral("ffmpeg"));
    QVERIFY(recording.install());
    // Exit code 1 ends the job straight after the call is recorded, so no output file has to be
    // supplied.
    recording.script(1);
    m_row->onBtnConvertClicked();
    job()->setExecutable(recording.path());
    QTRY_COMPARE(m_row->state(), int(AbstractJob::Failed));
    QCOMPARE(recording.calls().size(), 1);
    const QStringList args = recording.calls().first();
    const QString output = args.last();
    // Looks only at the options directly before the output path, the last argument. With a tail of
    // 2 in a list of 12 it takes the items at 9 and 10.
    QCOMPARE(args.mid(args.size() - 1 - expectedTail.size(), expectedTail.size()), expectedTail);
    QVERIFY(output.startsWith(StoragePath::instance()->tempDir() + QStringLiteral(".pending_")));
    QCOMPARE(QFileInfo(output).suffix(), tempSuffix);
    // These options must be absent from the whole command line, not just from its tail.
    for (const char* absent : { "-hwaccel", "-preset", "-crf" })
        QVERIFY2(!args.contains(QLatin1String(absent)), absent);
    // A failed run leaves nothing behind.
    QVERIFY(!QFile::exists(output));
}

void TestCompressorRow::settingsDialog_data()
{
    QTest::addColumn<bool>("applyAll");
    QTest::newRow("this row") << false;
    QTest::newRow("all rows") << true;
}

void TestCompressorRow::settingsDialog()
{
    QFETCH(bool, applyAll);

    // Plays the user: sets 29 percent and MKV, ticks the "all" box or not, and confirms. The row's
    // click returns only after this has run.
    ModalRunner::setRunner([applyAll](QDialog* dialog) {
        dialog->findChild<QSlider*>(QStringLiteral("horizontalSlider"))->setValue(29);
        auto* box = dialog->findChild<QComboBox*>(QStringLiteral("comboBox_outputformat"));
        box->setCurrentIndex(box->findText(QStringLiteral("MKV")));
        dialog->findChild<QCheckBox*>(QStringLiteral("checkBox_applyAllToList"))->setChecked(applyAll);
        return int(QDialog::Accepted);
    });
    QSignalSpy toAll(m_row.get(), &AVCompressorListItemWidget::sListCompressSettingChanged);
    m_row->onBtnCompressSettingsClicked();
    QCOMPARE(toAll.size(), applyAll ? 1 : 0);
    if (applyAll) {
        // The first argument of the first emission. The value can be read back only because the
        // setting's type is known to Qt's meta-type system.
        const auto sent = toAll.first().first().value<AVCompressorItemSettingsDialog::CompressSetting>();
        QCOMPARE(sent.ratio, 0.29);
        QCOMPARE(sent.format, QStringLiteral("MKV"));
        // The row waits for the page to hand the setting back.
        QCOMPARE(m_row->compressSetting().ratio, 0.7);
        QCOMPARE(m_item->outputFormat().suffix, QStringLiteral("MOV"));
    } else {
        QCOMPARE(m_row->compressSetting().ratio, 0.29);
        QCOMPARE(m_item->outputFormat().suffix, QStringLiteral("MKV"));
    }

    // A rejected dialog changes nothing.
    ModalRunner::setRunner([](QDialog* dialog) {
        dialog->findChild<QSlider*>(QStringLiteral("horizontalSlider"))->setValue(10);
        return int(QDialog::Rejected);
    });
    // Either 0.7 or 0.29, depending on the case above, so the value is read here and not written
    // out.
    const double before = m_row->compressSetting().ratio;
    m_row->onBtnCompressSettingsClicked();
    QCOMPARE(m_row->compressSetting().ratio, before);
}

void TestCompressorRow::oneSettingsDialogAtATime()
{
    int opened = 0;
    bool openWhileShown = false;
    ModalRunner::setRunner([this, &opened, &openWhileShown](QDialog*) {
        ++opened;
        openWhileShown = m_row->isSettingsOpen();
        // A second click while the dialog is open must do nothing. Without the row's own guard
        // this call would open another dialog, run this function again and not come to an end.
        m_row->onBtnCompressSettingsClicked();
        return int(QDialog::Rejected);
    });
    m_row->onBtnCompressSettingsClicked();
    QCOMPARE(opened, 1);
    QVERIFY(openWhileShown);
    QVERIFY(!m_row->isSettingsOpen());

    // The row may go while its dialog is open.
    ModalRunner::setRunner([this](QDialog*) {
        // Destroys the row in the middle of its own method. After the dialog returns, that method
        // must notice this before touching a member; Accepted is returned because that answer
        // would lead it to apply the setting.
        m_row.reset();
        return int(QDialog::Accepted);
    });
    m_row->onBtnCompressSettingsClicked();
    QVERIFY(!m_row);
}

void TestCompressorRow::rename()
{
    auto* edit = m_row->findChild<QLineEdit*>(QStringLiteral("lineEditRename"));
    m_row->findChild<QPushButton*>(QStringLiteral("btnRename"))->click();
    QCOMPARE(edit->text(), QStringLiteral("beach trip"));
    // A name of blanks only is refused: the old name stays, and the item gets no output name at
    // all.
    edit->setText(QStringLiteral("   "));
    // Emitted by hand, because the row is not shown and the field has no focus to lose.
    emit edit->editingFinished();
    QCOMPARE(m_row->fileName(), QStringLiteral("beach trip"));
    QVERIFY(m_item->outputFileName().isEmpty());
    m_row->findChild<QPushButton*>(QStringLiteral("btnRename"))->click();
    edit->setText(QStringLiteral("smaller trip"));
    emit edit->editingFinished();
    QCOMPARE(m_row->fileName(), QStringLiteral("smaller trip"));
    // The item stores the new name without a suffix, which still comes from the output format.
    QCOMPARE(m_item->outputFileName(), QStringLiteral("smaller trip"));
    QVERIFY(!shown("lineEditRename"));
}

// As the class with Q_OBJECT is declared in this .cpp, the .moc include has to follow it.
HARLUNE_TEST_MAIN(TestCompressorRow)
#include "tst_compressorrow.moc"
