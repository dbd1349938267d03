/*
 * Takes a file from being added to being a finished conversion, with the dialogs answered by a
 * runner instead of a user. The runner sets the trimmer's widgets and presses its buttons; the
 * test then converts the row, waits for it to leave the list, and measures the result's duration.
 * Jobs start by themselves here, because the schedule delay is short. One test goes through ranges
 * and effects from a table, and the other reopens the trimmer after a Cancel to check what it
 * still holds. Both note the newest history id before converting, so that a record from an earlier
 * row is not taken for the new one.
 */
#include "common/widgets/ModalRunner.h"
#include "converter/app/Database.h"
#include "converter/app/StoragePath.h"
#include "converter/media/FfmpegJob.h"
#include "converter/media/JobManager.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/common/AddFileDialog.h"
#include "converter/tools/converter/AVConverterListItemWidget.h"
#include "converter/tools/converter/AVConverterListWidget.h"
#include "converter/tools/trimmer/AVTrimmerPage.h"
#include "converter/tools/trimmer/AudioTrimmerPage.h"
#include "platform/system/ToolLocator.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QtTest>

#include <functional>
#include <memory>

// Whole trims through the real page and the real ffmpeg: one file added, the audio trimmer that
// opens for it given a range and effects and saved, the row converted, and the result checked
// with ffprobe and in the conversion history.
class TestTrimmerPageE2e : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void trims_data();
    void trims();
    void aCancelledChoiceIsNotKept_data();
    void aCancelledChoiceIsNotKept();

private:
    QTemporaryDir m_dir;
    QString m_song;
    // The storage folder given to StoragePath, emptied after each table row.
    QString m_output;
};

void TestTrimmerPageE2e::initTestCase()
{
    HARLUNE_REQUIRE_LOCATED({ QStringLiteral("ffmpeg"), ToolLocator::ffmpeg() },
        { QStringLiteral("ffprobe"), ToolLocator::ffprobe() });
    m_song = TestMedia::makeSong(m_dir.filePath(QStringLiteral("song.mp3")), 8);
    m_output = m_dir.filePath(QStringLiteral("output"));
    StoragePath::instance()->setStoragePath(m_output);
    // Short, so a converted row starts without the test calling the scheduler, yet still after the
    // click has returned.
    JobManager::instance()->setScheduleDelay(10);
    AudioTrimmerPage::installAsRowTrimmer();
}

void TestTrimmerPageE2e::cleanup()
{
    // The runners capture locals of the test by reference, so the runner is dropped as soon as the
    // test function has returned.
    ModalRunner::setRunner(nullptr);
    // Jobs are stopped before the folder is emptied, so that none is still writing there.
    JobManager::instance()->stopAll();
    QDir output(m_output);
    // Removes plain files at the top of the folder; subfolders are left alone.
    for (const QString& name : output.entryList(QDir::Files))
        output.remove(name);
}

using Setup = std::function<void(AudioTrimmerPage*)>;
// The data table stores its cells as QVariant, so the function type has to be known to the
// meta-object system before it can be a column.
Q_DECLARE_METATYPE(Setup)

template<typename T>
static T* part(QWidget* window, const char* name)
{
    // Searches all descendants, not just direct children, and gives null when no widget matches
    // both the type and the name.
    return window->findChild<T*>(QLatin1String(name));
}

void TestTrimmerPageE2e::trims_data()
{
    QTest::addColumn<Setup>("setup");
    // The expected length of the result, after the speed has been applied to the range.
    QTest::addColumn<double>("seconds");
    // Text that must occur in the job's -af argument, which shows that the effect was asked for
    // and not just that the length fits.
    QTest::addColumn<QString>("filters");
    // A file made for the row; the song when empty.
    QTest::addColumn<QStringList>("made");

    // Builds a setup that reports 8 seconds to the window and then sets the range in whole
    // seconds. The rows below call it first and add their effects on top.
    const auto range = [](int start, int end) {
        return [start, end](AudioTrimmerPage* w) {
            w->onPageMessage(QStringLiteral("{\"type\":\"audioReady\",\"duration\":8}"));
            part<QTimeEdit>(w, "start_time_edit")->setTime(QTime(0, 0).addSecs(start));
            part<QTimeEdit>(w, "end_time_edit")->setTime(QTime(0, 0).addSecs(end));
        };
    };
    // The helper is captured by copy, since the setups run in trims(), after this function and its
    // locals are gone. Seconds 1 to 5 give 4, and fades leave the length as it is.
    QTest::newRow("range with fades") << Setup([range](AudioTrimmerPage* w) {
        range(1, 5)(w);
        part<QCheckBox>(w, "fadein_check")->setChecked(true);
        part<QCheckBox>(w, "fadeout_check")->setChecked(true);
        part<QSlider>(w, "fadeout_slider")->setValue(2);
    }) << 4.0 << "afade" << QStringList();
    // 3 seconds at half speed last 3 / 0.5 = 6.
    QTest::newRow("half speed") << Setup([range](AudioTrimmerPage* w) {
        range(0, 3)(w);
        part<QSlider>(w, "speed_slider")->setValue(50);
    }) << 6.0 << "atempo" << QStringList();
    // 6 seconds at three times the speed last 6 / 3 = 2.
    QTest::newRow("three times as fast") << Setup([range](AudioTrimmerPage* w) {
        range(0, 6)(w);
        part<QSlider>(w, "speed_slider")->setValue(300);
    }) << 2.0 << "atempo" << QStringList();
    // Volume, reversing and the fade-in do not change the length: seconds 2 to 6 stay 4.
    QTest::newRow("quieter and reversed") << Setup([range](AudioTrimmerPage* w) {
        range(2, 6)(w);
        part<QSlider>(w, "volume_slider")->setValue(-50);
        part<QCheckBox>(w, "reverse_audio_check")->setChecked(true);
        part<QCheckBox>(w, "fadein_check")->setChecked(true);
    }) << 4.0 << "areverse" << QStringList();
    QTest::newRow("levelled") << Setup([range](AudioTrimmerPage* w) {
        range(0, 4)(w);
        // The preview run is not awaited; the conversion levels on its own.
        const QSignalBlocker blocker(part<QCheckBox>(w, "audio_level_check"));
        part<QCheckBox>(w, "audio_level_check")->setChecked(true);
    }) << 4.0 << "loudnorm" << QStringList();
    // Quiet at first and loud after, so that ffprobe's guess from the first frames' bit rate states
    // far more than the 20 s it holds: a range past its end keeps the 10 s the file holds there.
    QTest::newRow("range past the end of a raw AAC stated far longer")
        << Setup([](AudioTrimmerPage* w) {
               w->onPageMessage(QStringLiteral("{\"type\":\"audioReady\",\"duration\":40}"));
               // The window is told 40 seconds, so an end of 30 is within what it knows, though
               // the sound stops at 20. What can be kept is 20 - 10 = 10 seconds.
               part<QTimeEdit>(w, "start_time_edit")->setTime(QTime(0, 0).addSecs(10));
               part<QTimeEdit>(w, "end_time_edit")->setTime(QTime(0, 0).addSecs(30));
           })
        << 10.0 << "atrim"
        << QStringList { "-f", "lavfi", "-i", "anoisesrc=d=20,volume=enable='lt(t,3)':volume=0", "-c:a",
               "aac", "-b:a", "256k", "-f", "adts" };
}

void TestTrimmerPageE2e::trims()
{
    QFETCH(Setup, setup);
    QFETCH(double, seconds);
    QFETCH(QStringList, made);
    const QString file = made.isEmpty() ? m_song : m_dir.filePath(QStringLiteral("noise.aac"));
    // Made on first need and then reused while it exists in the temporary folder.
    if (!made.isEmpty() && !QFileInfo::exists(file))
        QVERIFY(!TestMedia::makeMedia(file, made).isEmpty());

    // Declared before the page, so it is destroyed after it: the runner, which writes to it, stays
    // valid while the page goes away.
    bool opened = false;
    ModalRunner::setRunner([&opened, &setup](QDialog* dialog) {
        auto* window = qobject_cast<AudioTrimmerPage*>(dialog);
        // Dialogs other than the audio trimmer are turned down, and the flag stays false for them.
        if (!window)
            return int(QDialog::Rejected);
        opened = true;
        setup(window);
        part<QPushButton>(window, "ok_btn")->click();
        return int(QDialog::Accepted);
    });

    AVTrimmerPage page;
    page.show();
    auto* list = page.findChild<AVConverterListWidget*>();
    page.doAddFileAsync({ file });
    // The runner does its setup and presses Save in one go on this thread, so once the flag is
    // seen here the trimmer has been filled in as well.
    QTRY_VERIFY_WITH_TIMEOUT(opened, 30000);
    auto* row = qobject_cast<AVConverterListItemWidget*>(list->itemWidget(list->item(0)));
    QVERIFY(row->item()->cutInfo().effects.trim);

    // Takes the first record as the newest and gives 0 when the history is empty, so the first
    // trim of a run also counts as newer.
    const auto newest = [] {
        const auto rows = Database::instance()->selectConvertHistory(Database::Trim);
        return rows.isEmpty() ? 0 : rows.first().id;
    };
    const int before = newest();
    row->onBtnConvertClicked();
    // The job is looked up straight after the click, before the event loop runs again, so it has
    // had no chance to finish and go. Its arguments are read here for the same reason.
    auto* job = qobject_cast<FfmpegJob*>(JobManager::instance()->findJob(row->jobId()));
    QVERIFY(job);
    QFETCH(QString, filters);
    const QStringList args = job->arguments();
    QVERIFY2(args.value(args.indexOf(QStringLiteral("-af")) + 1).contains(filters), qPrintable(args.join(QLatin1Char(' '))));
    // A row that stays has failed: it is asked no more once it has left the list.
    QVERIFY(QTest::qWaitFor(
        [list, row] { return list->count() == 0 || row->state() == int(AbstractJob::Failed); }, 60000));
    if (list->count() > 0) {
        // The row is still there after the wait, so its own message and tooltip can go into the
        // test's output.
        const auto* message = row->findChild<QLabel*>(QStringLiteral("contactSupportTeam"));
        QFAIL(
            qPrintable(QStringLiteral("failed: ") + message->text() + QLatin1Char(' ') + message->toolTip()));
    }
    QVERIFY(newest() > before);
    const Database::ConvertHistoryItem record = Database::instance()->selectConvertHistory(Database::Trim).first();
    QCOMPARE(record.src_path, file);
    // The trimmer keeps the source's container.
    QCOMPARE(QFileInfo(record.dest_path).fileName(), QFileInfo(file).fileName());

    const QJsonObject probed = TestMedia::probe(record.dest_path);
    const double duration
        = probed.value(QStringLiteral("format")).toObject().value(QStringLiteral("duration")).toString().toDouble();
    // Containers and codec frames do not cut at exact times, so a small difference is let through:
    // for 6 seconds, results between 5.65 and 6.35 pass.
    QVERIFY2(qAbs(duration - seconds) < 0.35, qPrintable(QString::number(duration)));
    const QJsonArray streams = probed.value(QStringLiteral("streams")).toArray();
    // One stream means that the result holds the sound and nothing besides.
    QCOMPARE(streams.size(), 1);
    QCOMPARE(streams.first().toObject().value(QStringLiteral("codec_name")).toString(),
        made.isEmpty() ? QStringLiteral("mp3") : QStringLiteral("aac"));
}

void TestTrimmerPageE2e::aCancelledChoiceIsNotKept_data()
{
    QTest::addColumn<int>("savedSpeed"); // the speed slider of a Save before; 0 for none
    QTest::addColumn<int>("savedVolume");
    QTest::addColumn<QString>("speedShown");
    QTest::addColumn<QString>("volumeShown");
    QTest::addColumn<QString>("endShown");
    QTest::addColumn<double>("seconds");
    // With no earlier Save, the reopened window must show the defaults and the full 8 seconds.
    QTest::newRow("nothing saved") << 0 << 0 << "1x"
                                   << "100%"
                                   << "00:00:08" << 8.0;
    // The earlier Save keeps 0 to 4 seconds at double speed, so the result lasts 4 / 2 = 2
    // seconds. A volume slider at -35 shows as 65%.
    QTest::newRow("saved before") << 200 << -35 << "2x"
                                  << "65%"
                                  << "00:00:04" << 2.0;
}

// Half speed, no sound and a shorter range, then Cancel: the window opened again shows what the
// row holds, and a Save from there converts it without anything that was cancelled.
void TestTrimmerPageE2e::aCancelledChoiceIsNotKept()
{
    QFETCH(int, savedSpeed);
    QFETCH(int, savedVolume);
    QFETCH(double, seconds);

    int opens = 0;
    QString speedShown;
    QString volumeShown;
    QString endShown;
    ModalRunner::setRunner([&](QDialog* dialog) {
        auto* window = qobject_cast<AudioTrimmerPage*>(dialog);
        if (!window)
            return int(QDialog::Rejected);
        ++opens;
        // The part played depends on how often the window has opened. With a Save before, opening
        // 1 saves, 2 cancels and 3 checks; without one, opening 1 cancels and 2 checks.
        const bool saving = savedSpeed != 0 && opens == 1;
        const bool cancelling = savedSpeed != 0 ? opens == 2 : opens == 1;
        // The duration is reported on the first opening and not again, so later openings depend on
        // what the window and the row have kept.
        if (opens == 1)
            window->onPageMessage(QStringLiteral("{\"type\":\"audioReady\",\"duration\":8}"));
        if (saving) {
            part<QTimeEdit>(window, "end_time_edit")->setTime(QTime(0, 0, 4));
            part<QSlider>(window, "speed_slider")->setValue(savedSpeed);
            part<QSlider>(window, "volume_slider")->setValue(savedVolume);
            part<QPushButton>(window, "ok_btn")->click();
            return int(QDialog::Accepted);
        }
        if (cancelling) {
            // Each of the four values differs from both the defaults and the values saved before,
            // so one that leaks through the Cancel can be noticed.
            part<QTimeEdit>(window, "start_time_edit")->setTime(QTime(0, 0, 1));
            part<QTimeEdit>(window, "end_time_edit")->setTime(QTime(0, 0, 3));
            part<QSlider>(window, "speed_slider")->setValue(50);
            part<QSlider>(window, "volume_slider")->setValue(-100);
            part<QPushButton>(window, "cancel_btn")->click();
            return int(QDialog::Rejected);
        }
        // Read before Save is pressed, so these are the values the window came up with.
        speedShown = part<QLabel>(window, "speed_lab")->text();
        volumeShown = part<QLabel>(window, "volume_lab")->text();
        endShown = part<QTimeEdit>(window, "end_time_edit")->time().toString(QStringLiteral("HH:mm:ss"));
        part<QPushButton>(window, "ok_btn")->click();
        return int(QDialog::Accepted);
    });

    AVTrimmerPage page;
    page.show();
    auto* list = page.findChild<AVConverterListWidget*>();
    page.doAddFileAsync({ m_song });
    QTRY_VERIFY_WITH_TIMEOUT(opens == 1, 30000);
    auto* row = qobject_cast<AVConverterListItemWidget*>(list->itemWidget(list->item(0)));
    const int last = savedSpeed != 0 ? 3 : 2;
    // Each press opens the trimmer and returns after the runner has answered, which raises the
    // count by one; that is what ends this loop.
    while (opens < last)
        row->onBtnCutClicked();
    QTEST(speedShown, "speedShown");
    QTEST(volumeShown, "volumeShown");
    QTEST(endShown, "endShown");
    const AVAudioEffects fx = row->item()->cutInfo().effects;
    // The cancelled start was 1 second, so 0 shows that it was dropped.
    QCOMPARE(fx.startSeconds, 0.0);
    // The volume is 1 with nothing saved and 0.65 after the earlier Save, both above the limit,
    // while the cancelled slider at -100 stands for silence.
    QVERIFY2(fx.volume > 0.5, qPrintable(QString::number(fx.volume)));

    const auto newest = [] {
        const auto rows = Database::instance()->selectConvertHistory(Database::Trim);
        return rows.isEmpty() ? 0 : rows.first().id;
    };
    const int before = newest();
    row->onBtnConvertClicked();
    QTRY_COMPARE_WITH_TIMEOUT(list->count(), 0, 60000);
    QVERIFY(newest() > before);
    const Database::ConvertHistoryItem record
        = Database::instance()->selectConvertHistory(Database::Trim).first();
    const double duration = TestMedia::probe(record.dest_path)
                                .value(QStringLiteral("format"))
                                .toObject()
                                .value(QStringLiteral("duration"))
                                .toString()
                                .toDouble();
    // Had the cancelled choice been used, seconds 1 to 3 at half speed would last 4, which fits
    // neither the 8 nor the 2 expected.
    QVERIFY2(qAbs(duration - seconds) < 0.35, qPrintable(QString::number(duration)));
}

HARLUNE_TEST_MAIN(TestTrimmerPageE2e)
#include "tst_trimmerpage_e2e.moc"
