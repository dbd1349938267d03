/*
 * Drives one converter row widget through the real JobManager and checks its labels, buttons,
 * signals, item data and recorded usage events. The setup that runs before each case builds a
 * fresh item and row from a dummy file and a hand-filled probe result, so no source is really
 * probed. Cases that need a job go through putInState(), which clicks convert, swaps in a fake
 * program and waits for the wanted state. The schedule delay of the shared JobManager decides when
 * a queued job may start, so cases raise it to hold a job back and lower it to let one go. Static
 * hooks such as the dialog runner and the trimmer opener outlive a row and have to be taken back.
 */
#include "common/widgets/ModalRunner.h"
#include "converter/app/Database.h"
#include "converter/app/StoragePath.h"
#include "converter/app/Utils.h"
#include "converter/media/FfmpegJob.h"
#include "converter/media/JobManager.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/common/AudioSettingDlg.h"
#include "converter/tools/common/MessageDialog.h"
#include "converter/tools/converter/AVConverterListItemWidget.h"
#include "tests/converter/tools/converter/ConverterTestSupport.h"
#include "tests/fakes/FakeTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// One converter row: what it shows, its look per job state, starting, cancelling and removing
// its job, progress, format and audio choices, renaming, and the events of a finished job. Jobs
// run fake ffmpegs that sleep, fail, or succeed on an output the test has put in place.
class TestConverterRow : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls the slots by name: initTestCase() once, init() and cleanup() around each case
    // and each data row, and a slot ending in _data to fill the table of its namesake.
    void initTestCase();
    void init();
    void cleanup();
    void showsSourceAndOutput();
    void lookPerState_data();
    void lookPerState();
    void progress_data();
    void progress();
    void reportsOfOtherJobsIgnored();
    void convertOnlyFromIdle_data();
    void convertOnlyFromIdle();
    void cancelKeepsRowRemoveAsksPage();
    void formatIgnoredWhileBusy_data();
    void formatIgnoredWhileBusy();
    void largeSourceShowsCappedSize();
    void audioMenuEntries_data();
    void audioMenuEntries();
    void noAudioThenTrackKeepsSettings();
    void silentSourceSaysSo();
    void placementFailureIsExplained();
    void audioSettingsDialog();
    void applyAudioCodecToAll_data();
    void applyAudioCodecToAll();
    void rename_data();
    void rename();
    void finishedJobEvents_data();
    void finishedJobEvents();
    void audioTrimResult();
    void audioTrimmerPlugsIn();

private:
    void makeRow(const QString& name, bool hasVideo, const AVOutputFormat& format, bool hasAudio = true);
    // Fails through the given fake when one is given.
    void putInState(AbstractJob::JobState state, FakeTool* failWith = nullptr);
    QString textOf(const char* name) const;
    bool shown(const char* name) const;
    QMenu* openAudioMenu();

    // Holds the sources, the fakes and the finished clip. Members are destroyed in reverse order,
    // so being declared first keeps the folder alive until the row, the item and the fakes are
    // gone.
    QTemporaryDir m_dir;
    // What the succeeding fake would have written (see initTestCase).
    QString m_finished;
    std::unique_ptr<FakeTool> m_sleeping;
    std::unique_ptr<FakeTool> m_failing;
    std::unique_ptr<FakeTool> m_succeeding;
    // The recorder keeps a pointer to this list from initTestCase() on, so empty it with clear()
    // and leave the object itself in place.
    QStringList m_events;
    // Declared before the row because the row works on a raw pointer to it; the row is therefore
    // destroyed first.
    std::unique_ptr<AVConverterListWidgetItem> m_item;
    std::unique_ptr<AVConverterListItemWidget> m_row;
};

void TestConverterRow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // ffmpeg's output as the fakes would have written it: real media with picture and sound,
    // longer than the rows' sources, so the job's check of its output finds it whole.
    m_finished = TestMedia::makeClip(m_dir.filePath(QStringLiteral("finished.mp4")), 70, QStringLiteral("64x36"));
    ConverterTestSupport::recordUsageEvents(&m_events);
    // Each fake gets a folder of its own since all three go by the program name ffmpeg and would
    // otherwise overwrite one another.
    const auto fake = [this](const QString& folder, int exitCode, int sleepMs) {
        auto tool = std::make_unique<FakeTool>(m_dir.filePath(folder), QStringLiteral("ffmpeg"));
        tool->install();
        tool->script(exitCode, QString(), QString(), sleepMs);
        return tool;
    };
    // Sleeps for 60000 ms, far longer than the five seconds a QTRY check waits by default, so a
    // running job cannot end by itself while a case looks at it.
    m_sleeping = fake(QStringLiteral("sleeping"), 0, 60000);
    m_failing = fake(QStringLiteral("failing"), 1, 0);
    m_succeeding = fake(QStringLiteral("succeeding"), 0, 0);
}

void TestConverterRow::init()
{
    // Set anew for each case, because putInState() and convertOnlyFromIdle() can leave the shared
    // manager with a delay of an hour.
    JobManager::instance()->setScheduleDelay(10);
    m_events.clear();
    AVOutputFormat mp4;
    mp4.mediaType = 1;
    mp4.suffix = QStringLiteral("MP4");
    makeRow(QStringLiteral("beach trip.mov"), true, mp4);
}

void TestConverterRow::cleanup()
{
    // The row goes before the item it points to.
    m_row.reset();
    m_item.reset();
    // Runners set by the cases capture local variables by reference, so none may stay installed
    // once its case has returned. Doing it here also covers a case that stopped at a failed check.
    ModalRunner::setRunner(nullptr);
    // Let the passes the removed jobs asked for go by before the next case: a last round after the
    // wait runs a pass that fell due while the machine was too busy to wake the loop in time.
    QTest::qWait(30);
    QCoreApplication::processEvents();
}

// Replaces the current row and item with new ones for a 2 KiB dummy file in the test folder. What
// the row knows of the media comes from the probe values filled in here, which is how a case gets
// a source without picture or without sound. A second call with the same name overwrites the file.
void TestConverterRow::makeRow(const QString& name, bool hasVideo, const AVOutputFormat& format, bool hasAudio)
{
    // Assigning m_item below destroys the old item, so the row that points to it must be gone by
    // then.
    m_row.reset();
    const QString path = m_dir.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(2048, 'x'));
    file.close();

    m_item = std::make_unique<AVConverterListWidgetItem>(Database::Convert);
    m_item->setFilePath(path);
    ProbeResult probe;
    // The fraction is there on purpose: 65.7 seconds has to show as 00:01:05, cut off and not
    // rounded up to 00:01:06.
    probe.duration = 65.7;
    probe.video.present = hasVideo;
    probe.video.width = hasVideo ? 1280 : 0;
    probe.video.height = hasVideo ? 720 : 0;
    probe.audio.present = hasAudio;
    if (hasAudio) {
        probe.audio.codecName = QStringLiteral("aac");
        probe.audio.bitRate = 128000;
        probe.audio.sampleRate = 44100;
    }
    m_item->setMediaInfo(probe);
    m_row = std::make_unique<AVConverterListItemWidget>();
    // progress() works out the bar's expected width and height from this size, so change them
    // together.
    m_row->resize(1000, 116);
    m_row->setItem(m_item.get());
    m_row->updateUI();
    m_row->setOutputFormat(format);
}

// Brings the row to the given state by way of its own convert button. Queued stops after the
// click, Stopped goes through Running and then cancels, and the others wait for the fake program
// to get there. The row must be idle on entry, as a busy one starts no new job.
void TestConverterRow::putInState(AbstractJob::JobState state, FakeTool* failWith)
{
    // Clicking runs the event loop, so no pass may start the job before its fake program is set.
    JobManager::instance()->setScheduleDelay(3600 * 1000);
    m_row->onBtnConvertClicked();
    // Looked up after the click, which creates the job. Its object name is the path of the output
    // file, which is why the finished clip is copied there.
    auto* job = qobject_cast<FfmpegJob*>(JobManager::instance()->findJob(m_row->jobId()));
    QVERIFY(job);
    switch (state) {
    case AbstractJob::Completed: {
        // The fake writes nothing, so the output it would have written is put in place first.
        QVERIFY(QFile::copy(m_finished, job->objectName()));
        job->setExecutable(m_succeeding->path());
        break;
    }
    case AbstractJob::Failed:
        // A given fake may exit with success, as in placementFailureIsExplained(). With a whole
        // output in place too, the failure then has to come from a step after ffmpeg.
        if (failWith)
            QVERIFY(QFile::copy(m_finished, job->objectName()));
        job->setExecutable((failWith ? failWith : m_failing.get())->path());
        break;
    // Queued, Running and Stopped all take the sleeping program; for Queued it is not launched,
    // since the long delay stays in force.
    default:
        job->setExecutable(m_sleeping->path());
    }
    // The click asked for its pass under the hour-long delay, so the short delay is set and
    // another pass asked for. A queued job is left waiting.
    if (state != AbstractJob::Queued) {
        JobManager::instance()->setScheduleDelay(10);
        JobManager::instance()->schedule();
    }
    // Cancelling needs a job under way, so for Stopped the wait is for Running, and the cancel
    // click follows below.
    const AbstractJob::JobState reached = state == AbstractJob::Stopped ? AbstractJob::Running : state;
    QTRY_COMPARE(m_row->state(), int(reached));
    // The job is compared before the cancel because the manager drops a cancelled job; the pointer
    // is not used after that.
    QCOMPARE(job->state(), reached);
    if (state == AbstractJob::Stopped)
        m_row->onBtnCancelConvertClicked();
    // Checked without waiting: after a cancel the row has to show Stopped by the time the click
    // returns.
    QCOMPARE(m_row->state(), int(state));
}

// Tries a label first and then a push button, so the name must belong to one of the two.
QString TestConverterRow::textOf(const char* name) const
{
    if (auto* label = m_row->findChild<QLabel*>(QLatin1String(name)))
        return label->text();
    return m_row->findChild<QPushButton*>(QLatin1String(name))->text();
}

// The row is never put on screen, so isVisible() would be false for each part. isHidden() tells
// whether the part itself was hidden, whatever its parents are.
bool TestConverterRow::shown(const char* name) const
{
    return !m_row->findChild<QWidget*>(QLatin1String(name))->isHidden();
}

// Clicks the audio button and searches the application's top-level widgets for the open menu,
// which works only because the click returns while the menu is still up. Returns null when no menu
// is open. The caller closes the menu, or a later call could find the old one.
QMenu* TestConverterRow::openAudioMenu()
{
    m_row->onBtnAudioClicked();
    QMenu* menu = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* candidate = qobject_cast<QMenu*>(widget); candidate && candidate->isVisible())
            menu = candidate;
    }
    return menu;
}

void TestConverterRow::showsSourceAndOutput()
{
    QCOMPARE(textOf("fileName"), QStringLiteral("beach trip"));
    QCOMPARE(textOf("lblFormat"), QStringLiteral("MOV"));
    QCOMPARE(textOf("duration"), QStringLiteral("00:01:05"));
    QCOMPARE(textOf("outputDuration"), QStringLiteral("00:01:05"));
    QCOMPARE(textOf("lblResolution"), QStringLiteral("1280*720"));
    QCOMPARE(textOf("lblFileSize"), formatFileSize(2048));
    QCOMPARE(textOf("lblOutputFormat"), QStringLiteral("MP4"));
    // A 1280*720 source is not scaled down, so no fixed size is named;
    // largeSourceShowsCappedSize() has the other case.
    QCOMPARE(textOf("lblOutputResolution"), QStringLiteral("Auto"));
    QCOMPARE(m_row->findChild<QPushButton*>(QStringLiteral("btnAudio"))->toolTip(),
        QStringLiteral("aac 128kbps 44100Hz"));
    QCOMPARE(m_item->cutInfo().sourceVideoWidth, 1280);
}

// Lists only the parts each state shows; the hidden ones are worked out from the full list, so
// each state checks all seven. For failed that is two shown and five hidden.
void TestConverterRow::lookPerState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("shownParts");
    QTest::addColumn<QStringList>("hiddenParts");
    QTest::addColumn<bool>("audioEnabled");
    QTest::addColumn<QString>("progressText");

    const QStringList all { "widget_convert", "widget_converting", "widget_finished", "btnRename",
        "iconFinished", "contactSupportTeam", "btnOpen" };
    // A part added to the full list is at once expected hidden in each state whose shown list
    // leaves it out.
    const auto without = [&all](const QStringList& shownParts) {
        QStringList hidden;
        for (const QString& part : all) {
            if (!shownParts.contains(part))
                hidden << part;
        }
        return hidden;
    };
    QStringList parts { "widget_convert", "btnRename", "btnOpen" };
    QTest::newRow("queued") << int(AbstractJob::Queued) << QStringList { "widget_converting", "btnOpen" }
                            << without({ "widget_converting", "btnOpen" }) << false << "Waiting";
    parts = QStringList { "widget_converting", "btnOpen" };
    QTest::newRow("running") << int(AbstractJob::Running) << parts << without(parts) << false << "0%";
    parts = QStringList { "widget_finished", "iconFinished", "btnOpen" };
    // The text is expected to stay at 0% after success: finishing alone does not move it to 100%.
    QTest::newRow("completed") << int(AbstractJob::Completed) << parts << without(parts) << false << "0%";
    parts = QStringList { "widget_finished", "contactSupportTeam" };
    QTest::newRow("failed") << int(AbstractJob::Failed) << parts << without(parts) << false << "0%";
    parts = QStringList { "widget_convert", "btnRename", "btnOpen" };
    // A stopped row looks idle again, with renaming and the audio button back, since it can be
    // converted anew.
    QTest::newRow("stopped") << int(AbstractJob::Stopped) << parts << without(parts) << true << "0%";
}

void TestConverterRow::lookPerState()
{
    QFETCH(int, state);
    QFETCH(QStringList, shownParts);
    QFETCH(QStringList, hiddenParts);
    QFETCH(bool, audioEnabled);
    QFETCH(QString, progressText);

    // The idle look is checked first, so that what follows is known to come from the change of
    // state.
    QVERIFY(shown("widget_convert"));
    QVERIFY(!shown("widget_converting"));
    putInState(static_cast<AbstractJob::JobState>(state));
    for (const QString& part : shownParts)
        QVERIFY2(shown(qPrintable(part)), qPrintable(part));
    for (const QString& part : hiddenParts)
        QVERIFY2(!shown(qPrintable(part)), qPrintable(part));
    QCOMPARE(m_row->findChild<QPushButton*>(QStringLiteral("btnAudio"))->isEnabled(), audioEnabled);
    QCOMPARE(textOf("progressText"), progressText);
}

void TestConverterRow::progress_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("barWidth");

    // The bar spans the row less the thumbnail and 32 px of margins: 1000 - 32 - 130 = 838.
    QTest::newRow("nothing yet") << 0.0 << "0%" << 0;
    // A value below zero is treated as zero, in the text as well as in the bar.
    QTest::newRow("negative") << -3.0 << "0%" << 0;
    // 37.5% of 838 is 314.25, cut to 314 whole pixels. Above zero the text carries two decimals.
    QTest::newRow("part way") << 37.5 << "37.50%" << 314;
    QTest::newRow("done") << 100.0 << "100.00%" << 838;
}

void TestConverterRow::progress()
{
    QFETCH(double, percent);
    QFETCH(QString, text);
    QFETCH(int, barWidth);

    putInState(AbstractJob::Running);
    // The slot is called directly with the row's own job id, so the result does not depend on what
    // the sleeping program reports.
    m_row->onProgressUpdated(m_row->jobId(), percent);
    QCOMPARE(textOf("progressText"), text);
    // Only direct children are searched, because the bar lies on the row itself and not inside one
    // of its part widgets.
    auto* bar = m_row->findChild<QWidget*>(QStringLiteral("progressBar"), Qt::FindDirectChildrenOnly);
    QVERIFY(bar);
    QVERIFY(!bar->isHidden());
    QCOMPARE(bar->width(), barWidth);
    // Position and height are checked only when the bar has a width to show.
    if (barWidth > 0) {
        // QRect::right() is the last column inside the thumbnail, so adding 2 leaves one free
        // pixel between thumbnail and bar.
        QCOMPARE(bar->x(), m_row->findChild<QLabel*>(QStringLiteral("thumbnail"))->geometry().right() + 2);
        QCOMPARE(bar->geometry().top(), 14);
        // 14 px are left free above and below, which makes 88 of the row's 116.
        QCOMPARE(bar->height(), 116 - 28);
    }
}

// Both slots take a job id and must drop a report whose id is not the row's own; here the id is
// off by 1000.
void TestConverterRow::reportsOfOtherJobsIgnored()
{
    putInState(AbstractJob::Running);
    const QString before = textOf("progressText");
    m_row->onProgressUpdated(m_row->jobId() + 1000, 50);
    QCOMPARE(textOf("progressText"), before);
    m_row->onJobStateChanged(m_row->jobId() + 1000, AbstractJob::Failed);
    QCOMPARE(m_row->state(), int(AbstractJob::Running));
}

// Only a stopped row starts again on a click. A queued, running, completed or failed one keeps its
// job and its id.
void TestConverterRow::convertOnlyFromIdle_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("restarts");

    QTest::newRow("queued") << int(AbstractJob::Queued) << false;
    QTest::newRow("running") << int(AbstractJob::Running) << false;
    QTest::newRow("completed") << int(AbstractJob::Completed) << false;
    QTest::newRow("failed") << int(AbstractJob::Failed) << false;
    QTest::newRow("stopped") << int(AbstractJob::Stopped) << true;
}

void TestConverterRow::convertOnlyFromIdle()
{
    QFETCH(int, state);
    QFETCH(bool, restarts);

    putInState(static_cast<AbstractJob::JobState>(state));
    // Passes asked for so far go by now, and none falls due during the click: the state seen after
    // it is the click's own, however slow the machine.
    JobManager::instance()->setScheduleDelay(3600 * 1000);
    QTest::qWait(30);
    const int before = m_row->jobId();
    // The click inside putInState() has already recorded a Converterting event, so the list is
    // emptied to see only what the next click adds.
    m_events.clear();
    // Clicking runs the event loop: a pass still due from the cancel would start the new job
    // before it is looked at, so let it go by first.
    JobManager::instance()->setScheduleDelay(3600 * 1000);
    QTest::qWait(30);
    QCoreApplication::processEvents();
    m_row->onBtnConvertClicked();
    QCOMPARE(m_row->jobId() != before, restarts);
    QCOMPARE(m_events.contains(QStringLiteral("Converterting")), restarts);
    if (restarts) {
        // Restarting makes a new job with a new id; the old one must no longer be known to the
        // manager.
        QVERIFY(!JobManager::instance()->findJob(before));
        QCOMPARE(m_row->state(), int(AbstractJob::Queued));
        QCOMPARE(JobManager::instance()->findJob(m_row->jobId())->state(), AbstractJob::Queued);
    }
}

void TestConverterRow::cancelKeepsRowRemoveAsksPage()
{
    putInState(AbstractJob::Running);
    const int job = m_row->jobId();
    // What ffmpeg had written so far must not outlive the stopped job.
    const QString partial = JobManager::instance()->findJob(job)->objectName();
    // The sleeping fake leaves no output, so the test creates the file itself to have something
    // that must be deleted.
    QFile written(partial);
    QVERIFY(written.open(QIODevice::WriteOnly));
    written.close();
    QSignalSpy removed(m_row.get(), &AVConverterListItemWidget::sRemoveItem);
    m_events.clear();
    m_row->onBtnCancelConvertClicked();
    QCOMPARE(m_row->state(), int(AbstractJob::Stopped));
    QVERIFY(!JobManager::instance()->findJob(job));
    QVERIFY(shown("widget_convert"));
    // Cancelling records no usage event and does not ask for the row's removal; both belong to the
    // remove button tested below.
    QVERIFY(m_events.isEmpty());
    QCOMPARE(removed.count(), 0);
    // Waited for, since the file may be deleted only after the click has returned.
    QTRY_VERIFY(!QFile::exists(partial));

    m_row->onBtnConvertClicked();
    const int second = m_row->jobId();
    // Removing drops the job and emits sRemoveItem with the row as argument. The row does not
    // delete itself, so m_row is still valid for the comparison below.
    m_row->onBtnRemoveItemClicked();
    QVERIFY(!JobManager::instance()->findJob(second));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.first().first().value<AVConverterListItemWidget*>(), m_row.get());
    QVERIFY(m_events.contains(QStringLiteral("Convert_cancel")));
}

void TestConverterRow::formatIgnoredWhileBusy_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("takes");

    QTest::newRow("queued") << int(AbstractJob::Queued) << false;
    QTest::newRow("running") << int(AbstractJob::Running) << false;
    QTest::newRow("completed") << int(AbstractJob::Completed) << false;
    QTest::newRow("failed") << int(AbstractJob::Failed) << false;
    QTest::newRow("stopped") << int(AbstractJob::Stopped) << true;
}

void TestConverterRow::formatIgnoredWhileBusy()
{
    QFETCH(int, state);
    QFETCH(bool, takes);

    putInState(static_cast<AbstractJob::JobState>(state));
    // A default-made format has the suffix MP3, which differs from the row's MP4, so it shows
    // whether the change was taken.
    AVOutputFormat mp3;
    m_row->setOutputFormat(mp3);
    // Item and label must agree: a refused format may neither be stored nor shown.
    QCOMPARE(m_item->outputFormat().suffix == QLatin1String("MP3"), takes);
    QCOMPARE(textOf("lblOutputFormat") == QLatin1String("MP3"), takes);
}

void TestConverterRow::largeSourceShowsCappedSize()
{
    ProbeResult probe = m_item->mediaInfo();
    probe.video.width = 3840;
    probe.video.height = 2160;
    m_item->setMediaInfo(probe);
    AVOutputFormat mp4;
    mp4.mediaType = 1;
    mp4.suffix = QStringLiteral("MP4");
    // The format is the MP4 the row already has. It is set again so that the row works out its
    // output size from the new probe values: 3840*2160 comes down to 1920*1080.
    m_row->setOutputFormat(mp4);
    QCOMPARE(textOf("lblOutputResolution"), QStringLiteral("1920*1080"));
    QVERIFY(m_row->findChild<QLabel*>(QStringLiteral("lblOutputFormat"))->property("modified").toBool());
}

// No Audio is offered only when both source and output have a picture, since otherwise nothing
// would be left to convert.
void TestConverterRow::audioMenuEntries_data()
{
    QTest::addColumn<bool>("hasVideo");
    QTest::addColumn<int>("mediaType");
    QTest::addColumn<bool>("offersNoAudio");

    QTest::newRow("video to video") << true << 1 << true;
    QTest::newRow("video to audio") << true << 0 << false;
    QTest::newRow("audio-only source") << false << 1 << false;
}

void TestConverterRow::audioMenuEntries()
{
    QFETCH(bool, hasVideo);
    QFETCH(int, mediaType);
    QFETCH(bool, offersNoAudio);

    AVOutputFormat format;
    format.mediaType = mediaType;
    format.suffix = mediaType ? QStringLiteral("MP4") : QStringLiteral("MP3");
    makeRow(hasVideo ? QStringLiteral("clip.mp4") : QStringLiteral("song.mp3"), hasVideo, format);
    QMenu* menu = openAudioMenu();
    QVERIFY(menu);
    QStringList entries;
    for (QAction* action : menu->actions())
        entries << action->text();
    menu->close();
    QStringList expected { QStringLiteral("aac 128kbps 44100Hz") };
    if (offersNoAudio)
        expected << QStringLiteral("No Audio");
    expected << QStringLiteral("Audio Setting");
    // The order counts as well: noAudioThenTrackKeepsSettings() picks entries by their index.
    QCOMPARE(entries, expected);
}

void TestConverterRow::noAudioThenTrackKeepsSettings()
{
    // The codec is put straight into the item, so it is in place before the menu is used and any
    // loss must come from the menu entries.
    AVOutputFormat format = m_item->outputFormat();
    format.audio.useCodecSettings = true;
    format.audio.codec = QStringLiteral("libmp3lame");
    m_item->setOutputFormat(format);

    QMenu* menu = openAudioMenu();
    // Entry 1 is No Audio and entry 0 the source's track, because the row from init() goes from
    // video to video.
    menu->actions().at(1)->trigger();
    menu->close();
    QVERIFY(m_item->outputFormat().noAudio);
    QCOMPARE(textOf("btnAudio"), QStringLiteral("No Audio"));
    QVERIFY(m_events.contains(QStringLiteral("Converter_audio_no_track")));

    menu = openAudioMenu();
    menu->actions().at(0)->trigger();
    menu->close();
    QVERIFY(!m_item->outputFormat().noAudio);
    // Choosing No Audio only sets a flag beside the audio settings, so going back to the track
    // finds the codec as it was.
    QCOMPARE(m_item->outputFormat().audio.codec, QStringLiteral("libmp3lame"));
}

void TestConverterRow::silentSourceSaysSo()
{
    AVOutputFormat mkv;
    mkv.mediaType = 1;
    mkv.suffix = QStringLiteral("MKV");
    makeRow(QStringLiteral("screen.mp4"), true, mkv, false);
    auto* button = m_row->findChild<QPushButton*>(QStringLiteral("btnAudio"));
    // The button elides its text; the tip holds it whole.
    QCOMPARE(button->toolTip(), QStringLiteral("No Audio"));
    QVERIFY(!button->isEnabled());
    // Setting the format and refreshing again must not bring the button back to life for a source
    // without sound.
    m_row->setOutputFormat(mkv);
    m_row->updateUI();
    QCOMPARE(button->toolTip(), QStringLiteral("No Audio"));
    QVERIFY(!button->isEnabled());

    // Settings given to every row pass a row that has no sound to set.
    m_row->applyAudioCodec(QStringLiteral("aac"), QStringLiteral("48000"), QStringLiteral("2"), false);
    QVERIFY(!m_item->outputFormat().audio.useCodecSettings);
    QCOMPARE(button->toolTip(), QStringLiteral("No Audio"));
}

void TestConverterRow::placementFailureIsExplained()
{
    // An output folder that reads but takes no files.
    StoragePath::instance()->setStoragePath(QStringLiteral("/proc/"));
    // The path may be refused when it is set; the case is then skipped, as it has no way to make
    // the placement fail.
    if (StoragePath::instance()->storagePath() != QLatin1String("/proc/"))
        QSKIP("no read-only folder to use as the output folder");
    // The program succeeds and its output is whole, so the job can fail only when the file is
    // moved to the output folder.
    putInState(AbstractJob::Failed, m_succeeding.get());
    // Set again before any check of this case, since a failed one returns at once and cleanup()
    // does not touch the folder. A failed check inside putInState() leaves only that helper, so
    // this line still runs.
    StoragePath::instance()->setStoragePath(QString());

    auto* label = m_row->findChild<QLabel*>(QStringLiteral("contactSupportTeam"));
    QVERIFY(!label->isHidden());
    QVERIFY2(label->text().startsWith(QStringLiteral("The file could not be written to the output folder: ")),
        qPrintable(label->text()));
    QVERIFY(label->toolTip().contains(QStringLiteral("The converted file is kept in ")));
    QStringList shown;
    // Takes the place of showing the dialog: it notes the message and returns the result code at
    // once, so the case does not block.
    ModalRunner::setRunner([&shown](QDialog* dialog) {
        if (auto* message = qobject_cast<MessageDialog*>(dialog))
            shown << message->text();
        return int(QDialog::Accepted);
    });
    m_row->onContactSupportTeamClicked();
    QCOMPARE(shown, QStringList { label->toolTip() });
    // Takes all that follows the first "kept in ", so the path has to end the tip: "kept in
    // /a/b.mp4" gives "/a/b.mp4".
    const QString kept = label->toolTip().section(QStringLiteral("kept in "), 1);
    QVERIFY2(QFile::exists(kept), qPrintable(kept));
    QFile::remove(kept);
}

void TestConverterRow::audioSettingsDialog()
{
    bool applyToAll = false;
    // The flag is captured by reference, so one runner serves both rounds with the value set
    // before each call.
    ModalRunner::setRunner([&applyToAll](QDialog* dialog) {
        auto* settings = qobject_cast<AudioSettingDlg*>(dialog);
        if (!settings)
            return int(QDialog::Rejected);
        settings->codecBox()->setCurrentText(QStringLiteral("MP3"));
        settings->sampleRateBox()->setCurrentText(QStringLiteral("48000"));
        settings->channelBox()->setCurrentIndex(settings->channelBox()->findText(QStringLiteral("Mono")));
        settings->findChild<QCheckBox*>(QStringLiteral("check_apply_all"))->setChecked(applyToAll);
        return int(QDialog::Accepted);
    });
    AVOutputFormat mkv;
    mkv.mediaType = 1;
    mkv.suffix = QStringLiteral("MKV");
    m_row->setOutputFormat(mkv);
    QSignalSpy toAll(m_row.get(), &AVConverterListItemWidget::sApplyAllAudioCodec);

    applyToAll = true;
    m_row->showAudioSettingDialog();
    QCOMPARE(toAll.count(), 1);
    QCOMPARE(toAll.first().at(0).toString(), QStringLiteral("libmp3lame"));
    // With apply to all ticked the row only emits the signal and leaves its own format alone; it
    // gets the settings through applyAudioCodec(), like the other rows.
    QVERIFY(!m_item->outputFormat().audio.useCodecSettings);

    applyToAll = false;
    m_row->showAudioSettingDialog();
    const AVAudioFormat audio = m_item->outputFormat().audio;
    QVERIFY(audio.useCodecSettings);
    QCOMPARE(audio.codec, QStringLiteral("libmp3lame"));
    QCOMPARE(audio.sampleRate, QStringLiteral("48000"));
    // Channels are stored as a count in text, so Mono becomes 1.
    QCOMPARE(audio.channels, QStringLiteral("1"));
    // Shows the chosen codec and sample rate next to the source's 128 kbps, and names the codec
    // mp3 where the format stores the encoder libmp3lame.
    QCOMPARE(m_row->findChild<QPushButton*>(QStringLiteral("btnAudio"))->toolTip(),
        QStringLiteral("mp3 128kbps 48000Hz"));
}

void TestConverterRow::applyAudioCodecToAll_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QString>("storedCodec");

    QTest::newRow("MP4 takes AAC") << "MP4"
                                   << "aac" << true << "aac";
    QTest::newRow("M4A takes AAC") << "M4A"
                                   << "aac" << true << "aac";
    // A format that cannot hold the codec keeps its settings untouched, so one choice can be given
    // to rows of mixed formats.
    QTest::newRow("WEBM refuses AAC") << "WEBM"
                                      << "aac" << false << "";
    QTest::newRow("MP3 refuses AAC") << "MP3"
                                     << "aac" << false << "";
    // The plain codec name is turned into the encoder name before it is stored.
    QTest::newRow("MKV maps mp3") << "MKV"
                                  << "mp3" << true << "libmp3lame";
    QTest::newRow("original codec on any format") << "WEBM"
                                                  << "" << true << "";
}

void TestConverterRow::applyAudioCodecToAll()
{
    QFETCH(QString, suffix);
    QFETCH(QString, codec);
    QFETCH(bool, applied);
    QFETCH(QString, storedCodec);

    AVOutputFormat format;
    // MP3 and M4A hold sound only and get media type 0, the rest type 1, to match what the suffix
    // stands for.
    format.mediaType = suffix == QLatin1String("MP3") || suffix == QLatin1String("M4A") ? 0 : 1;
    format.suffix = suffix;
    m_row->setOutputFormat(format);
    m_row->applyAudioCodec(codec, QStringLiteral("44100"), QStringLiteral("2"), true);
    const AVAudioFormat audio = m_item->outputFormat().audio;
    QCOMPARE(audio.useCodecSettings, applied);
    QCOMPARE(audio.codec, storedCodec);
    if (applied) {
        QCOMPARE(audio.sampleRate, QStringLiteral("44100"));
        QVERIFY(audio.resetCodec);
    }

    // A busy row keeps what it has.
    putInState(AbstractJob::Running);
    m_row->applyAudioCodec(QStringLiteral("aac"), QStringLiteral("22050"), QStringLiteral("1"), true);
    // 22050 is used nowhere else in this case, so finding it would mean the busy row had taken the
    // new settings.
    QVERIFY(m_item->outputFormat().audio.sampleRate != QLatin1String("22050"));
}

void TestConverterRow::rename_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shownName");

    QTest::newRow("plain") << "holiday"
                           << "holiday"
                           << "holiday";
    // What follows the last dot is not cut off as if it were a file extension.
    QTest::newRow("inner dots kept") << "my.song"
                                     << "my.song"
                                     << "my.song";
    // Blanks are trimmed to nothing, so no output name is stored and the label falls back to the
    // source's name.
    QTest::newRow("blanks keep the old name") << "   "
                                              << ""
                                              << "beach trip";
}

void TestConverterRow::rename()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, shownName);

    auto* edit = m_row->findChild<QLineEdit*>(QStringLiteral("lineEditRename"));
    m_row->onBtnRenameClicked();
    QVERIFY(!edit->isHidden());
    // The editor opens with the name now shown, without the source's suffix.
    QCOMPARE(edit->text(), QStringLiteral("beach trip"));
    edit->setText(typed);
    m_row->onRenameOutputFile();
    QVERIFY(edit->isHidden());
    QCOMPARE(m_item->outputFileName(), stored);
    QCOMPARE(textOf("fileName"), shownName);
}

void TestConverterRow::finishedJobEvents_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("finishedSignals");
    QTest::addColumn<QString>("event");

    QTest::newRow("completed") << int(AbstractJob::Completed) << 1 << "Converter_success";
    QTest::newRow("failed") << int(AbstractJob::Failed) << 0 << "Converter_failed";
}

void TestConverterRow::finishedJobEvents()
{
    QFETCH(int, state);
    QFETCH(int, finishedSignals);
    QFETCH(QString, event);

    // The spy is attached before putInState(), because the job finishes, and the signal comes,
    // inside that call.
    QSignalSpy finished(m_row.get(), &AVConverterListItemWidget::sItemFinished);
    putInState(static_cast<AbstractJob::JobState>(state));
    QCOMPARE(finished.count(), finishedSignals);
    // The job ran well under five seconds, and the 2 KiB source is in the smallest size bucket.
    QCOMPARE(m_events,
        QStringList({ "Converterting", event, "Converter_count_1_5", "converter_file_duration_1_60" }));

    // The same end state reported a second time must neither emit the signal again nor add to the
    // four events.
    m_row->onJobStateChanged(m_row->jobId(), static_cast<AbstractJob::JobState>(state));
    QCOMPARE(finished.count(), finishedSignals);
    QCOMPARE(m_events.size(), 4);
}

void TestConverterRow::audioTrimResult()
{
    AVCutInfo cut = m_item->cutInfo();
    cut.effects.trim = true;
    // 10.2 less 2.7 is 7.5 seconds, shown as 00:00:07. Dropping the fractions before subtracting
    // would give 8, so these values tell the two orders apart.
    cut.effects.startSeconds = 2.7;
    cut.effects.endSeconds = 10.2;
    m_row->onAudioTrimInfoChanged(cut);
    QCOMPARE(textOf("outputDuration"), QStringLiteral("00:00:07"));
    auto* label = m_row->findChild<QLabel*>(QStringLiteral("outputDuration"));
    QVERIFY(label->property("modified").toBool());
    QVERIFY(m_item->cutInfo().effects.trim);

    // The mark is cleared by hand so that handing in the same cut again shows whether an unchanged
    // duration sets it anew.
    label->setProperty("modified", false);
    m_row->onAudioTrimInfoChanged(cut);
    QVERIFY(!label->property("modified").toBool());
}

void TestConverterRow::audioTrimmerPlugsIn()
{
    AVOutputFormat mp3;
    makeRow(QStringLiteral("song.mp3"), false, mp3);
    auto* cut = m_row->findChild<QPushButton*>(QStringLiteral("btnVideoCut"));
    // With no opener registered there is nothing the cut button could open for an audio source, so
    // it is disabled.
    QVERIFY(!cut->isEnabled());

    QList<AVConverterListItemWidget*> opened;
    AVConverterListItemWidget::setAudioTrimmerOpener(
        [&opened](AVConverterListItemWidget* row) { opened << row; });
    // The row is built again after the opener is set, so the button is judged on a row that was
    // made with the opener in place.
    makeRow(QStringLiteral("song.mp3"), false, mp3);
    cut = m_row->findChild<QPushButton*>(QStringLiteral("btnVideoCut"));
    QVERIFY(cut->isEnabled());
    cut->click();
    // The opener is static and captures the local list by reference, so it is taken back right
    // after the click, before the comparison can end the case.
    AVConverterListItemWidget::setAudioTrimmerOpener(nullptr);
    QCOMPARE(opened, QList<AVConverterListItemWidget*> { m_row.get() });
}

HARLUNE_TEST_MAIN(TestConverterRow)
#include "tst_converterrow.moc"
