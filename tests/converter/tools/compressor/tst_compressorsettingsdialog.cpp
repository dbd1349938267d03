/*
 * Drives one AVCompressorItemSettingsDialog through its child widgets, found by object name, and
 * checks what it shows, returns and leaves on disk. For every test function and data row, init()
 * builds a new dialog and cleanup() destroys it, while the temporary directory and the three
 * scripted ffmpegs are shared by the whole run. Most tests call bind() first to give the dialog a
 * file with known size, length and rates, then compare against numbers worked out from those
 * values. Preview tests pick a fake ffmpeg in startPreview() and wait with QTRY macros, because
 * the process ends asynchronously. Usage events and modal windows are collected in two string
 * lists instead of reaching the user.
 */
#include "common/widgets/AutoCloseFailedBox.h"
#include "common/widgets/ModalRunner.h"
#include "common/widgets/StdLoading.h"
#include "converter/app/StoragePath.h"
#include "converter/app/Utils.h"
#include "converter/media/FfmpegJob.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/common/VideoPreviewDialog.h"
#include "converter/tools/compressor/AVCompressorItemSettingsDialog.h"
#include "converter/widgets/LoadingButton.h"
#include "tests/converter/tools/compressor/CompressorTestSupport.h"
#include "tests/fakes/FakeTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace CompressorTestSupport;

// The compression settings dialog: showing and reading a setting, the estimate, the format lists
// of both modes, reset, keys and dragging, and the 20-second preview run by fake ffmpegs.
class TestCompressorSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void ratioRoundTrip();
    void estimateFollowsSlider();
    void unknownRatesCannotBeEstimated();
    void formatLists_data();
    void formatLists();
    void pageWideHidesFileParts();
    void originalFormat_data();
    void originalFormat();
    void quality_data();
    void quality();
    void resetKeepsApplyAll();
    void applyAllEventOnlyWhenTicked();
    void keys();
    void dragByTitleBand_data();
    void dragByTitleBand();
    void previewArguments_data();
    void previewArguments();
    void previewProgress_data();
    void previewProgress();
    void failedPreviewRestoresButton();
    void previewShownThenRemoved();

private:
    // The defaults describe a 100-second video; with video false, width, height and video rate
    // become 0, which makes the item audio only.
    void bind(const QString& name, double seconds = 100, bool video = true);
    // Returns null when no child has that name and type, and the tests dereference the result
    // directly, so the strings must match the dialog's object names exactly.
    template <typename T> T* child(const char* name) const { return m_dialog->findChild<T*>(QLatin1String(name)); }
    QStringList formats() const;
    QString previewPath(const QString& suffix) const;
    void startPreview(const FakeTool& ffmpeg);

    // Declared before the fakes so that it is destroyed after them: their folders lie inside this
    // directory.
    QTemporaryDir m_dir;
    std::unique_ptr<FakeTool> m_sleeping;
    std::unique_ptr<FakeTool> m_failing;
    std::unique_ptr<FakeTool> m_succeeding;
    QStringList m_events;
    // The dialog is handed a raw pointer to this item, so the item has to outlive it. Members are
    // destroyed in reverse order, which is why the dialog is declared after it.
    std::unique_ptr<AVConverterListWidgetItem> m_item;
    std::unique_ptr<AVCompressorItemSettingsDialog> m_dialog;
    // Class name and mask-layer property of every window run modally.
    QStringList m_modals;
};

void TestCompressorSettingsDialog::initTestCase()
{
    QVERIFY(m_dir.isValid());
    recordUsageEvents(&m_events);
    // Each fake gets its own folder because all of them carry the same program name, ffmpeg.
    const auto fake = [this](const QString& folder, int exitCode, int sleepMs) {
        auto tool = std::make_unique<FakeTool>(m_dir.filePath(folder), QStringLiteral("ffmpeg"));
        tool->install();
        tool->script(exitCode, QString(), QString(), sleepMs);
        return tool;
    };
    // Sixty seconds is long enough for a preview to count as still running throughout a progress
    // test; the other two end at once, with exit code 1 and 0.
    m_sleeping = fake(QStringLiteral("sleeping"), 0, 60000);
    m_failing = fake(QStringLiteral("failing"), 1, 0);
    m_succeeding = fake(QStringLiteral("succeeding"), 0, 0);
}

// Clearing both lists and installing the runner come before the dialog is built, so anything its
// constructor reports or opens is counted too.
void TestCompressorSettingsDialog::init()
{
    m_events.clear();
    m_modals.clear();
    // Stands in for a modal loop: it notes the window and returns at once, so a test is never
    // blocked waiting for someone to close it. An unset property converts to an empty string,
    // which leaves just the class name and a trailing space.
    ModalRunner::setRunner([this](QDialog* dialog) {
        m_modals << QString::fromLatin1(dialog->metaObject()->className()) + QLatin1Char(' ')
                + dialog->property("DontEffectMaskLayer").toString();
        return int(QDialog::Rejected);
    });
    m_dialog = std::make_unique<AVCompressorItemSettingsDialog>(nullptr);
}

// The dialog goes before the item it points to. The runner is taken out because its lambda
// captures this test object.
void TestCompressorSettingsDialog::cleanup()
{
    m_dialog.reset();
    m_item.reset();
    ModalRunner::setRunner(nullptr);
}

void TestCompressorSettingsDialog::bind(const QString& name, double seconds, bool video)
{
    // The size is 100,000,000 bytes, so one percent on the slider is exactly 1,000,000 bytes, and
    // over 100 seconds the file averages 8,000,000 bits per second.
    m_item = makeItem(m_dir.filePath(name), 100000000, seconds, video ? 1920 : 0, video ? 1080 : 0,
        video ? 4000000 : 0, 128000);
    m_dialog->setItem(m_item.get());
}

QStringList TestCompressorSettingsDialog::formats() const
{
    QStringList list;
    const auto* box = child<QComboBox>("comboBox_outputformat");
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

QString TestCompressorSettingsDialog::previewPath(const QString& suffix) const
{
    // The name is fixed apart from the suffix, so two previews in the same format use the same
    // file. The suffix keeps its case: MKV from the format list, but mp4 when it comes from the
    // source file.
    return StoragePath::instance()->tempDir() + QStringLiteral("compress_preview.") + suffix;
}

void TestCompressorSettingsDialog::startPreview(const FakeTool& ffmpeg)
{
    // The executable has to be set before the click, since the click is what starts the job.
    m_dialog->setPreviewExecutable(ffmpeg.path());
    child<QPushButton>("btnPreview")->click();
}

void TestCompressorSettingsDialog::ratioRoundTrip()
{
    // Covers each whole percent because some do not survive the trip through double: 0.29 * 100
    // gives 28.999999999999996, which truncation would turn into 28.
    for (int percent = 10; percent <= 100; ++percent) {
        CompressSetting setting;
        setting.ratio = percent / 100.0;
        m_dialog->setCompressSetting(setting);
        QCOMPARE(child<QSlider>("horizontalSlider")->value(), percent);
        QCOMPARE(m_dialog->compressSetting().ratio, percent / 100.0);
    }
}

void TestCompressorSettingsDialog::estimateFollowsSlider()
{
    bind(QStringLiteral("film.mp4"));
    // With the slider untouched at 70 percent the estimate is 70,000,000 bytes, and 70,000,000 /
    // 1,048,576 = 66.76.
    QCOMPARE(child<QLabel>("lblOutputFileSize")->text(), QStringLiteral("66.76MB"));
    QCOMPARE(child<QLabel>("lblSizeMin")->text(), formatFileSize(10000000));
    QCOMPARE(child<QLabel>("lblSizeMax")->text(), formatFileSize(100000000));
    child<QSlider>("horizontalSlider")->setValue(29);
    QCOMPARE(child<QLabel>("lblOutputFileSize")->text(), formatFileSize(29000000));
    // The rates come from the bound file, never from the setting shown.
    CompressSetting foreign;
    foreign.videoBitrate = 1;
    foreign.audioBitrate = 2;
    m_dialog->setCompressSetting(foreign);
    QCOMPARE(m_dialog->compressSetting().audioBitrate, 128000);
    // The video rate is what remains of the file's average after audio: 100,000,000 * 8 / 100 -
    // 128,000 = 7,872,000. It is not the 4,000,000 that bind() gives as the stream's own rate.
    QCOMPARE(m_dialog->compressSetting().videoBitrate, 8000000 - 128000);
}

void TestCompressorSettingsDialog::unknownRatesCannotBeEstimated()
{
    // Length and both rates are 0, so there is nothing to derive a bitrate from; the dialog must
    // say so in text and explain it in a tooltip.
    m_item = makeItem(m_dir.filePath(QStringLiteral("stream.mkv")), 5000, 0, 640, 360, 0, 0);
    m_dialog->setItem(m_item.get());
    QCOMPARE(child<QLabel>("lblOutputFileSize")->text(), QStringLiteral("Can't estimate"));
    QVERIFY(!child<QLabel>("lblOutputFileSize")->toolTip().isEmpty());
}

void TestCompressorSettingsDialog::formatLists_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("expected");

    const QStringList video { "Original", "MP4", "MKV", "MOV", "WMV", "AVI", "WEBM", "3GP", "FLV" };
    const QStringList audio { "Original", "MP3", "WMA" };
    // Modes -1 and -2 exist just in this table and mean "bind a file"; values from 0 up are passed
    // to setFormatList().
    QTest::newRow("video file") << -1 << video;
    QTest::newRow("audio file") << -2 << audio;
    QTest::newRow("page, video only") << 0 << video;
    QTest::newRow("page, audio only") << 1 << audio;
    QTest::newRow("page, mixed") << 2 << (video + QStringList { "MP3", "WMA" });
    // An unlisted mode such as 7 falls back to the mixed list, in which "Original" still appears
    // just once, at the top.
    QTest::newRow("page, other kind") << 7 << (video + QStringList { "MP3", "WMA" });
}

void TestCompressorSettingsDialog::formatLists()
{
    QFETCH(int, mode);
    if (mode == -1)
        bind(QStringLiteral("film.mp4"));
    else if (mode == -2)
        bind(QStringLiteral("song.mp3"), 100, false);
    else
        m_dialog->setFormatList(mode);
    QTEST(formats(), "expected");
    QCOMPARE(child<QComboBox>("comboBox_outputformat")->currentIndex(), 0);
}

void TestCompressorSettingsDialog::pageWideHidesFileParts()
{
    m_dialog->setFormatList(2);
    // isVisible() is false for every child of a hidden window, so without show() the checks below
    // would pass whatever the dialog did.
    m_dialog->show();
    for (const char* name : { "btnPreview", "widget_apply_all", "widget_file_size_2", "lblOutputFileSize" })
        QVERIFY2(!child<QWidget>(name)->isVisible(), name);
    QVERIFY(child<QWidget>("label")->isVisible());
    QVERIFY(!m_dialog->isApplyToAllChecked());
    // With no file bound, "Original" has no suffix to stand for and reads back as an empty format.
    QVERIFY(m_dialog->compressSetting().format.isEmpty());
}

void TestCompressorSettingsDialog::originalFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("shownNextTime");

    QTest::newRow("upper-case suffix") << "clip.MOV"
                                       << "MOV"
                                       << "MOV";
    // "Original" is read back as the file's suffix in its own case. Format names are matched with
    // case, so MOV selects the MOV entry next time, while mov matches nothing and leaves
    // "Original" selected.
    QTest::newRow("lower-case suffix") << "clip.mov"
                                       << "mov"
                                       << "Original";
    QTest::newRow("no file") << ""
                             << ""
                             << "Original";
}

void TestCompressorSettingsDialog::originalFormat()
{
    QFETCH(QString, name);
    QFETCH(QString, format);
    QFETCH(QString, shownNextTime);

    if (!name.isEmpty())
        bind(name);
    const CompressSetting setting = m_dialog->compressSetting();
    QCOMPARE(setting.format, format);

    AVCompressorItemSettingsDialog next(nullptr);
    // The "no file" row never calls bind(), and cleanup() emptied the item after the previous row,
    // so the second dialog stays unbound as well.
    if (m_item)
        next.setItem(m_item.get());
    next.setCompressSetting(setting);
    QCOMPARE(next.findChild<QComboBox*>(QStringLiteral("comboBox_outputformat"))->currentText(), shownNextTime);
}

void TestCompressorSettingsDialog::quality_data()
{
    QTest::addColumn<int>("quality");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<int>("readBack");
    QTest::addColumn<QString>("event");

    QTest::newRow("high") << 20 << "radioButton_high" << 20 << "Compressor_setting_quality_high";
    QTest::newRow("medium") << 26 << "radioButton_medium" << 26 << "Compressor_setting_quality_medium";
    QTest::newRow("low") << 28 << "radioButton_low" << 28 << "Compressor_setting_quality_low";
    // 27 lies between medium and low yet selects low, and it reads back as 28: the exact number is
    // lost once a radio button stands for it.
    QTest::newRow("anything else is low") << 27 << "radioButton_low" << 28 << "Compressor_setting_quality_low";
}

void TestCompressorSettingsDialog::quality()
{
    QFETCH(int, quality);
    QFETCH(QString, checked);
    QFETCH(QString, event);

    CompressSetting setting;
    setting.quality = quality;
    // A format of the other list leaves "Original" selected.
    setting.format = QStringLiteral("MP3");
    m_dialog->setCompressSetting(setting);
    QVERIFY(m_dialog->findChild<QRadioButton*>(checked)->isChecked());
    QTEST(m_dialog->compressSetting().quality, "readBack");
    // Exactly one event is expected, even for high, although that is also the quality a reset
    // returns to.
    QCOMPARE(m_events, QStringList { event });
    QCOMPARE(child<QComboBox>("comboBox_outputformat")->currentIndex(), 0);
}

void TestCompressorSettingsDialog::resetKeepsApplyAll()
{
    bind(QStringLiteral("film.mp4"));
    CompressSetting setting;
    setting.ratio = 0.35;
    setting.quality = 26;
    setting.format = QStringLiteral("WEBM");
    m_dialog->setCompressSetting(setting);
    child<QCheckBox>("checkBox_applyAllToList")->setChecked(true);
    // Applying the setting and ticking the box both log events; dropping them here lets the last
    // check prove that the reset itself logs none.
    m_events.clear();

    child<QPushButton>("btnReset")->click();
    const CompressSetting reset = m_dialog->compressSetting();
    QCOMPARE(reset.ratio, 0.7);
    QCOMPARE(reset.quality, 20);
    // The reset selects "Original", which reads back as the suffix of film.mp4.
    QCOMPARE(reset.format, QStringLiteral("mp4"));
    QCOMPARE(child<QLabel>("lblOutputFileSize")->text(), formatFileSize(70000000));
    QVERIFY(m_dialog->isApplyToAllChecked());
    QVERIFY(m_events.isEmpty());
}

void TestCompressorSettingsDialog::applyAllEventOnlyWhenTicked()
{
    auto* box = child<QCheckBox>("checkBox_applyAllToList");
    box->setChecked(true);
    box->setChecked(false);
    QCOMPARE(m_events, QStringList { QStringLiteral("Compressor_setting_apply_all") });
}

void TestCompressorSettingsDialog::keys()
{
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    child<QSlider>("horizontalSlider")->setValue(40);
    QTest::keyClick(m_dialog.get(), Qt::Key_Enter);
    QTest::keyClick(m_dialog.get(), Qt::Key_Return);
    // Neither key may close the dialog. result() is Rejected before any closing too, so visibility
    // is the check that tells, and the slider value must survive the key presses.
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    QCOMPARE(m_dialog->compressSetting().ratio, 0.4);
    QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
}

void TestCompressorSettingsDialog::dragByTitleBand_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("moves");

    // The two rows sit on either side of the edge: y = 49 is the last row of pixels that drags, y
    // = 50 the first that does not.
    QTest::newRow("inside the band") << 49 << true;
    QTest::newRow("below the band") << 50 << false;
}

void TestCompressorSettingsDialog::dragByTitleBand()
{
    QFETCH(int, y);
    QFETCH(bool, moves);

    m_dialog->move(100, 100);
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    // Read after the window is exposed, because the window system may place it somewhere other
    // than the requested 100, 100.
    const QPoint before = m_dialog->pos();
    // Taken once in global coordinates, so the later events do not shift along with the window
    // while it moves.
    const QPoint press = m_dialog->mapToGlobal(QPoint(150, y));
    WidgetTestSupport::sendMouse(m_dialog.get(), QEvent::MouseButtonPress, press);
    WidgetTestSupport::sendMouse(m_dialog.get(), QEvent::MouseMove, press + QPoint(30, 20));
    WidgetTestSupport::sendMouse(m_dialog.get(), QEvent::MouseButtonRelease, press + QPoint(30, 20));
    QCOMPARE(m_dialog->pos(), moves ? before + QPoint(30, 20) : before);
}

void TestCompressorSettingsDialog::previewArguments_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("size");

    QTest::newRow("MKV keeps the row's size") << "MKV"
                                              << "MKV"
                                              << "1280x720";
    QTest::newRow("3GP is 352x288") << "3GP"
                                    << "3GP"
                                    << "352x288";
    QTest::newRow("original") << "Original"
                              << "mp4"
                              << "1280x720";
}

void TestCompressorSettingsDialog::previewArguments()
{
    QFETCH(QString, format);
    QFETCH(QString, suffix);
    QFETCH(QString, size);

    bind(QStringLiteral("film.mp4"));
    AVOutputFormat stored = m_item->outputFormat();
    // Differs from the 1920x1080 source, so the size check shows that the row's stored output size
    // is used. 3GP ignores it and takes 352x288.
    stored.video.width = 1280;
    stored.video.height = 720;
    m_item->setOutputFormat(stored);
    auto* box = child<QComboBox>("comboBox_outputformat");
    box->setCurrentIndex(box->findText(format));

    // A folder per suffix keeps the recorded calls of the rows apart, so each can expect exactly
    // one.
    FakeTool recording(m_dir.filePath(QStringLiteral("recording-%1").arg(suffix)), QStringLiteral("ffmpeg"));
    QVERIFY(recording.install());
    recording.script(0);
    startPreview(recording);
    QTRY_COMPARE(recording.calls().size(), 1);
    const QStringList args = recording.calls().first();
    const int input = args.indexOf(QStringLiteral("-i"));
    // Covers two cases: -1 if there is no input option, and 0 if nothing is passed ahead of it.
    QVERIFY(input > 0);
    // The parentheses around the list are needed because the preprocessor would otherwise split
    // its commas into further macro arguments.
    QCOMPARE(args.mid(input, 6),
        (QStringList { "-i", m_item->filePath(), "-ss", "00:00:00", "-to", "00:00:20" }));
    // indexOf() compares whole strings, so "-s" does not match the earlier "-ss".
    QCOMPARE(args.at(args.indexOf(QStringLiteral("-s")) + 1), size);
    QCOMPARE(args.last(), previewPath(suffix));
    QVERIFY(!args.contains(QStringLiteral("-hwaccel")));
    QCOMPARE(m_dialog->previewFilePath(), previewPath(suffix));
}

void TestCompressorSettingsDialog::previewProgress_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<double>("percent");
    QTest::addColumn<QString>("shown");

    // The preview covers 20 of 100 seconds, so ffmpeg's 10 percent of the whole file is 10 / 20 =
    // 50 percent of the preview. Likewise 19.9 gives 99.5, shown rounded as 100%.
    QTest::newRow("100 s, 10 % of the whole") << 100.0 << 10.0 << "50%";
    QTest::newRow("100 s, 19.9 %") << 100.0 << 19.9 << "100%";
    QTest::newRow("100 s, capped") << 100.0 << 20.0 << "100%";
    // The file is shorter than the 20-second preview, so the whole of it is converted and the
    // percentage needs no scaling. A length of 0 is treated the same way.
    QTest::newRow("12 s, as it comes") << 12.0 << 10.0 << "10%";
    QTest::newRow("unknown length, as it comes") << 0.0 << 42.4 << "42%";
}

void TestCompressorSettingsDialog::previewProgress()
{
    QFETCH(double, seconds);
    QFETCH(double, percent);

    bind(QStringLiteral("film.mp4"), seconds);
    startPreview(*m_sleeping);
    auto* progress = child<LoadingButton>("btnPreviewProgress");
    // isHidden() reads the widget's own flag and so works here, where the dialog is never shown
    // and isVisible() would be false for both buttons.
    QVERIFY(!progress->isHidden());
    QVERIFY(child<QPushButton>("btnPreview")->isHidden());
    QVERIFY(progress->spinner()->isRunning());
    // No second run while one is going.
    FfmpegJob* job = m_dialog->previewJob();
    child<QPushButton>("btnPreview")->click();
    QCOMPARE(m_dialog->previewJob(), job);

    // The sleeping fake reports no progress, so the signal is emitted by hand; its slot runs
    // before the next line as long as the connection is direct.
    emit job->progressUpdated(percent);
    QTEST(progress->textLabel()->text(), "shown");
}

void TestCompressorSettingsDialog::failedPreviewRestoresButton()
{
    bind(QStringLiteral("film.mp4"));
    startPreview(*m_failing);
    auto* progress = child<LoadingButton>("btnPreviewProgress");
    QTRY_VERIFY(progress->isHidden());
    QVERIFY(!child<QPushButton>("btnPreview")->isHidden());
    QVERIFY(!progress->spinner()->isRunning());
    // The failure box is a child of the dialog and does not go through the modal runner, hence the
    // empty list below.
    QVERIFY(m_dialog->findChild<AutoCloseFailedBox*>());
    QVERIFY(m_modals.isEmpty());
}

void TestCompressorSettingsDialog::previewShownThenRemoved()
{
    bind(QStringLiteral("film.mp4"));
    auto* box = child<QComboBox>("comboBox_outputformat");
    box->setCurrentIndex(box->findText(QStringLiteral("MKV")));
    // The fake writes nothing: the output it would have written is put in place first.
    const QString preview = previewPath(QStringLiteral("MKV"));
    QFile file(preview);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("preview");
    // Closing flushes the contents and releases the handle before the dialog works with the file.
    file.close();

    startPreview(*m_succeeding);
    QTRY_COMPARE(m_modals, QStringList { QStringLiteral("VideoPreviewDialog true") });
    QVERIFY(!child<QPushButton>("btnPreview")->isHidden());
    // The preview has to outlast the window that played it; it is deleted when the settings dialog
    // closes.
    QVERIFY(QFile::exists(preview));

    child<QPushButton>("btnOK")->click();
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    QVERIFY(!QFile::exists(preview));

    // A dialog closed any other way takes its preview with it too.
    box->setCurrentIndex(box->findText(QStringLiteral("MP4")));
    QFile second(previewPath(QStringLiteral("MP4")));
    QVERIFY(second.open(QIODevice::WriteOnly));
    second.write("preview");
    second.close();
    startPreview(*m_succeeding);
    // The list still holds the first preview window, so the second one brings it to two.
    QTRY_COMPARE(m_modals.size(), 2);
    // Destroys the dialog without accepting or rejecting it; box dangles from here on and must not
    // be used.
    m_dialog.reset();
    QVERIFY(!second.exists());
}

// The moc output is included at the end because the Q_OBJECT class is defined in this .cpp, and
// the generated code needs the full class above it.
HARLUNE_TEST_MAIN(TestCompressorSettingsDialog)
#include "tst_compressorsettingsdialog.moc"
