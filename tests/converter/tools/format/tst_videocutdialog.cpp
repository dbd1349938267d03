/*
 * Drives the trim and crop dialog through its named child widgets, with a recording player in
 * place of the real preview. Real clips made by ffmpeg supply duration and picture size, and the
 * tests then type, click, drag or report positions and compare the edits, both sliders, the
 * player's records and the resulting AVCutInfo. Clips are made once for the whole run, while
 * dialog, player and row are new for every test and data row. Most tests load through open(), and
 * those that look at later seeks clear the player's list after it, so that opening doesn't count.
 */
#include "common/core/GAnalytics.h"
#include "common/core/GAnalyticsWorker.h"
#include "converter/app/Utils.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/common/VideoSlider.h"
#include "converter/tools/format/CutPreviewPlayer.h"
#include "converter/tools/format/RangeSlider.h"
#include "converter/tools/format/ResizableWidgetContainer.h"
#include "converter/tools/format/VideoCutDialog.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Records what the dialog asks of its preview and reports positions and states on demand.
class StandInPlayer final : public CutPreviewPlayer
{
public:
    QWidget* widget() override { return m_widget; }
    void setMedia(const QString& file) override { media << file; }
    void setLoop(bool on) override { loop = on; }
    void pause() override { ++pauses; }
    void resume() override { ++resumes; }
    void seek(qint64 ms) override { seeks << ms; }
    void stopPlay() override { ++stops; }
    void setVideoAspect(double value) override { aspect = value; }

    void report(qint64 ms) { emit sPositionChanged(ms); }
    void reportState(MPVPlayer::PlayState state) { emit sStateChanged(state); }

    QStringList media;
    QList<qint64> seeks;
    bool loop = false;
    int pauses = 0;
    int resumes = 0;
    int stops = 0;
    double aspect = 0;

private:
    QWidget* m_widget = new QWidget;
};

// The cut a row stores for a crop drawn on a frame of the given size.
AVCutInfo storedCrop(const QRect& crop, const QSize& frame)
{
    AVCutInfo cut;
    cut.x = crop.x();
    cut.y = crop.y();
    cut.width = crop.width();
    cut.height = crop.height();
    cut.frameWidth = frame.width();
    cut.frameHeight = frame.height();
    return cut;
}

void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// As the user types: the text is set and the edit reports it as edited.
void type(QLineEdit* edit, const QString& text)
{
    // setText() alone emits textChanged but not textEdited, so the signal has to be emitted by
    // hand, after the text is in place.
    edit->setText(text);
    emit edit->textEdited(text);
}

// As the user leaves the edit for another.
void leave(QLineEdit* edit)
{
    // QLineEdit finishes editing on a loss of focus unless the reason is a change of window or a
    // popup, so Tab is given as the reason. The event goes to the edit alone; the application's
    // real focus stays where it was.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &out);
}

} // namespace

// The trim and crop dialog with a stand-in preview: loading, the range rules, crop edits and their
// mapping to source pixels, GIF sizes, leaving, and the seek guards of the position slider.
class TestVideoCutDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void loadsAFile();
    void typedTimes_data();
    void typedTimes();
    void selectCurrentTime();
    void rangeHandleSnapsBack();
    void gifSizes();
    void saveStoresAndEmitsOnce();
    void leavingWithoutSaving_data();
    void leavingWithoutSaving();
    void enterKeepsTheDialog();
    void escapeNeedsNoClickFirst();
    void gifRowSave_data();
    void gifRowSave();
    void cropEdits_data();
    void cropEdits();
    void typingACropCorrectsInPlace();
    void typingOverASelection_data();
    void typingOverASelection();
    void cropMapsToSourcePixels();
    void storedCropIsShownAndSurvivesShowing();
    void noStoredCropKeepsTheWholePicture();
    void failedProbeTurnsTrimmingOff();
    void seekGuards();
    void endOfFileStartsAgain();

private:
    QString makeClip(const QString& name, const QString& size, int seconds);
    void open(const QString& file, const AVCutInfo& cut = AVCutInfo());
    template <typename T> T* child(const char* name) const
    {
        // Looks the widget up by object name and type at any depth. It gives null if either
        // doesn't match, so renaming a widget in the dialog breaks the tests that use it.
        return m_dialog->findChild<T*>(QString::fromLatin1(name));
    }
    // Read before and after an action, as the tests compare the difference and not the length
    // itself.
    int analyticsQueued() const { return GAnalytics::instance()->worker()->queueLength(); }

    QTemporaryDir m_dir;
    QString m_clip;
    QString m_wideClip;
    VideoCutDialog* m_dialog = nullptr;
    StandInPlayer* m_player = nullptr;
    // The dialog gets this row as a raw pointer in open(). A test that wants another kind of row
    // has to replace it before that call.
    std::unique_ptr<AVConverterListWidgetItem> m_item;
};

QString TestVideoCutDialog::makeClip(const QString& name, const QString& size, int seconds)
{
    // One plain grey frame per second keeps the clips quick to make. The size must be even both
    // ways, as yuv420p halves the colour planes in each direction.
    return TestMedia::makeMedia(m_dir.filePath(name),
        { "-f", "lavfi", "-i", QStringLiteral("color=c=gray:s=%1:d=%2:r=1").arg(size).arg(seconds), "-c:v",
            "libx264", "-pix_fmt", "yuv420p" });
}

void TestVideoCutDialog::initTestCase()
{
    HARLUNE_REQUIRE_PROGRAMS(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"));
    GAnalytics::setFlavour(GAnalytics::Flavour::Converter);
    // Events are still queued with sending off, which is what analyticsQueued() counts.
    GAnalytics::instance()->setSendingEnabled(false);
    // 364 by 214 matches the preview area, so crop numbers for this clip are the same in preview
    // and source pixels. The 1280 by 720 clip is the one that has to be scaled.
    m_clip = makeClip(QStringLiteral("whole.mp4"), QStringLiteral("364x214"), 60);
    m_wideClip = makeClip(QStringLiteral("wide.mp4"), QStringLiteral("1280x720"), 5);
}

void TestVideoCutDialog::init()
{
    m_player = new StandInPlayer;
    // The player is handed to the dialog here, and m_player is kept beside it to read the records.
    // cleanup() deletes the dialog and leaves the player to it.
    m_dialog = new VideoCutDialog(nullptr, m_player);
    m_item = std::make_unique<AVConverterListWidgetItem>(m_clip, 0);
}

void TestVideoCutDialog::cleanup()
{
    delete m_dialog;
    m_dialog = nullptr;
}

// The callers' opening sequence.
void TestVideoCutDialog::open(const QString& file, const AVCutInfo& cut)
{
    // The crop of an earlier file is dropped first, and the cut comes after the file whose
    // duration and size it relates to. Showing comes last, so the tests also cover that the first
    // layout leaves the crop alone.
    m_dialog->resetCrop();
    m_dialog->setModal(true);
    m_dialog->setFile(file);
    m_dialog->setSourceItem(m_item.get());
    m_dialog->setCutInfo(cut);
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
}

void TestVideoCutDialog::loadsAFile()
{
    m_dialog->setFile(m_clip);
    QCOMPARE(child<QLabel>("duration")->text(), QStringLiteral("00:01:00"));
    QCOMPARE(child<QLineEdit>("editEndTime")->text(), QStringLiteral("00:01:00.000"));
    QCOMPARE(child<RangeSlider>("videoRangeSlider")->maximum(), qint64(60000));
    QCOMPARE(child<RangeSlider>("videoRangeSlider")->upperValue(), qint64(60000));
    QCOMPARE(child<VideoSlider>("videoProgressSlider")->maximum(), 60000);
    QVERIFY(child<QWidget>("timeArea")->isEnabled());
    // The aspect is that of the picture, a fractional number; integer division would make it 1.
    QCOMPARE(m_player->aspect, 364.0 / 214.0);
    QVERIFY(m_player->pauses > 0);
    // Hidden, the file is loaded once the event loop runs.
    QVERIFY(m_player->media.isEmpty());
    QTRY_COMPARE(m_player->media, QStringList { m_clip });
}

// Start and end stay at least 1000 ms apart and within the clip's 60000 ms, and the edit that was
// typed in gives way. A start of 90 s becomes 59 s, an end of 0.5 s becomes 1 s, and an end of 120
// s becomes 60 s.
void TestVideoCutDialog::typedTimes_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<qint64>("lower");
    QTest::addColumn<qint64>("upper");
    QTest::newRow("start after the end") << "editStartTime"
                                         << "00:01:30.000"
                                         << "00:00:59.000" << qint64(59000) << qint64(60000);
    QTest::newRow("start within") << "editStartTime"
                                  << "00:00:10.000"
                                  << "00:00:10.000" << qint64(10000) << qint64(60000);
    QTest::newRow("end too close to the start") << "editEndTime"
                                                << "00:00:00.500"
                                                << "00:00:01.000" << qint64(0) << qint64(1000);
    QTest::newRow("end after the duration") << "editEndTime"
                                            << "00:02:00.000"
                                            << "00:01:00.000" << qint64(0) << qint64(60000);
}

void TestVideoCutDialog::typedTimes()
{
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(qint64, lower);
    QFETCH(qint64, upper);
    open(m_clip);
    // Opening may seek on its own, so the list is emptied before the edit.
    m_player->seeks.clear();
    const int events = analyticsQueued();

    auto* field = m_dialog->findChild<QLineEdit*>(edit);
    type(field, typed);
    QCOMPARE(field->text(), shown);
    QCOMPARE(child<RangeSlider>("videoRangeSlider")->lowerValue(), lower);
    QCOMPARE(child<RangeSlider>("videoRangeSlider")->upperValue(), upper);
    QCOMPARE(child<VideoSlider>("videoProgressSlider")->lowerValue(), lower);
    QCOMPARE(child<VideoSlider>("videoProgressSlider")->upperValue(), upper);
    QCOMPARE(analyticsQueued(), events + 1);
    // Sliders and edits follow at once, but the seek comes later from the event loop. It goes to
    // the corrected time of the edge that was changed, and there is just one.
    QVERIFY(m_player->seeks.isEmpty());
    QTRY_COMPARE(m_player->seeks, QList<qint64> { edit == "editStartTime" ? lower : upper });
}

void TestVideoCutDialog::selectCurrentTime()
{
    open(m_clip);
    m_player->report(0);
    const int pauses = m_player->pauses;
    child<QPushButton>("btnSelectStartTime")->click();
    QCOMPARE(child<QLineEdit>("editStartTime")->text(), QStringLiteral("00:00:00.000"));
    QCOMPARE(m_player->pauses, pauses + 1);

    type(child<QLineEdit>("editStartTime"), QStringLiteral("00:00:20.000"));
    // The current position of 5 s lies before the start of 20 s, so the end can't take it and
    // settles one second after the start, at 21 s. The seek list must not contain the refused
    // position.
    m_player->report(5000);
    child<QPushButton>("btnSelectEndTime")->click();
    QCOMPARE(child<QLineEdit>("editEndTime")->text(), QStringLiteral("00:00:21.000"));
    QCOMPARE(child<RangeSlider>("videoRangeSlider")->upperValue(), qint64(21000));
    QCOMPARE(child<VideoSlider>("videoProgressSlider")->upperValue(), qint64(21000));
    QVERIFY(!m_player->seeks.contains(5000));
}

void TestVideoCutDialog::rangeHandleSnapsBack()
{
    open(m_clip);
    auto* slider = child<RangeSlider>("videoRangeSlider");
    m_player->seeks.clear();
    const int pauses = m_player->pauses;
    const int resumes = m_player->resumes;
    // Five pixels into the lower handle, to pick it up and not the track.
    const QPoint handle(slider->lowerHandleStart() + 5, slider->height() / 2);
    sendMouse(slider, QEvent::MouseButtonPress, handle, Qt::LeftButton);
    sendMouse(slider, QEvent::MouseMove, QPoint(slider->width() + 50, handle.y()), Qt::LeftButton);
    sendMouse(slider, QEvent::MouseButtonRelease, QPoint(slider->width() + 50, handle.y()), Qt::NoButton);
    // The range slider by itself would let the lower handle reach the upper value of 60000. The
    // dialog puts it back to 59000 to keep the one-second gap, and writes the same time to the
    // edit.
    QCOMPARE(slider->lowerValue(), qint64(59000));
    QCOMPARE(child<QLineEdit>("editStartTime")->text(), QStringLiteral("00:00:59.000"));
    // The press pauses the preview and the release resumes it, once each however far the drag
    // went. The single seek follows later with the corrected value, not with the place the pointer
    // reached.
    QCOMPARE(m_player->pauses, pauses + 1);
    QCOMPARE(m_player->resumes, resumes + 1);
    QTRY_COMPARE(m_player->seeks, QList<qint64> { 59000 });
}

void TestVideoCutDialog::gifSizes()
{
    AVCutInfo cut;
    cut.sourceVideoWidth = 1920;
    cut.sourceVideoHeight = 1080;
    cut.outputSize = QSize(480, 270);
    open(m_clip, cut);
    auto* sizes = child<QComboBox>("comboBoxGifResolution");
    QCOMPARE(sizes->count(), 4);
    // The choices follow the source size in the cut, not the clip's 364 by 214: 240 is an eighth
    // of 1920, and an eighth of 1080 is 135. The stored 480 by 270 is a quarter and selects the
    // third entry.
    QCOMPARE(sizes->itemText(0), QStringLiteral("240*135"));
    QCOMPARE(sizes->currentIndex(), 2);
    QCOMPARE(m_dialog->cutInfo().outputSize, QSize(480, 270));

    // A size that is not among the choices falls back to the first one.
    cut.outputSize = QSize(500, 200);
    m_dialog->setCutInfo(cut);
    QCOMPARE(sizes->currentIndex(), 0);
    cut.sourceVideoWidth = 200;
    cut.sourceVideoHeight = 100;
    m_dialog->setCutInfo(cut);
    // Too narrow for the choices: its own size is the only one, never 0 by 0.
    QCOMPARE(sizes->count(), 1);
    QCOMPARE(m_dialog->cutInfo().outputSize, QSize(200, 100));
}

void TestVideoCutDialog::saveStoresAndEmitsOnce()
{
    AVCutInfo cut;
    cut.startTime = QStringLiteral("00:00:05.000");
    cut.endTime = QStringLiteral("00:00:25.500");
    open(m_clip, cut);
    QSignalSpy spy(m_dialog, &VideoCutDialog::videoCutInfoChanged);
    child<QPushButton>("btnSave")->click();
    QCOMPARE(spy.count(), 1);
    // The spy keeps its own copy of the argument, so it can still be read after the dialog has
    // reset its edits.
    const AVCutInfo saved = spy.at(0).at(0).value<AVCutInfo>();
    QCOMPARE(saved.startTime, cut.startTime);
    QCOMPARE(saved.endTime, cut.endTime);
    // The test's cut never set the source width; the dialog fills it in from the loaded file.
    QCOMPARE(saved.sourceVideoWidth, 364);
    QCOMPARE(m_item->cutInfo().endTime, cut.endTime);
    QVERIFY(!m_dialog->isVisible());
    // Saving also ends the preview's loop and sets both times back to zero, so the next file
    // doesn't start with this one's range.
    QVERIFY(!m_player->loop);
    QCOMPARE(child<QLineEdit>("editStartTime")->text(), QStringLiteral("00:00:00.000"));
    QCOMPARE(child<QLineEdit>("editEndTime")->text(), QStringLiteral("00:00:00.000"));
}

// Kind 3 is a GIF row and kind 0 a converter row. An empty button name stands for the Escape key.
void TestVideoCutDialog::leavingWithoutSaving_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("kind");
    QTest::newRow("cancel, converter row") << "btnCancel" << 0;
    QTest::newRow("close, converter row") << "btnClose" << 0;
    QTest::newRow("cancel, GIF row") << "btnCancel" << 3;
    QTest::newRow("escape, converter row") << "" << 0;
    QTest::newRow("escape, GIF row") << "" << 3;
}

void TestVideoCutDialog::leavingWithoutSaving()
{
    QFETCH(QString, button);
    QFETCH(int, kind);
    m_item = std::make_unique<AVConverterListWidgetItem>(m_clip, kind);
    ProbeResult probe;
    probe.duration = 60;
    m_item->setMediaInfo(probe);
    AVCutInfo cut;
    cut.startTime = QStringLiteral("00:00:05.000");
    open(m_clip, cut);
    // An edit that would have to show up in the row if leaving stored anything. The row's end time
    // must still be empty afterwards.
    type(child<QLineEdit>("editEndTime"), QStringLiteral("00:00:30.000"));
    QSignalSpy spy(m_dialog, &VideoCutDialog::videoCutInfoChanged);
    if (button.isEmpty())
        QTest::keyClick(m_dialog, Qt::Key_Escape);
    else
        m_dialog->findChild<QPushButton*>(button)->click();
    QCOMPARE(spy.count(), 0);
    QVERIFY(m_item->cutInfo().endTime.isEmpty());
    QVERIFY(!m_dialog->isVisible());
}

void TestVideoCutDialog::enterKeepsTheDialog()
{
    open(m_clip);
    QSignalSpy spy(m_dialog, &VideoCutDialog::videoCutInfoChanged);
    // QDialog normally lets these keys press a default button, which here could save or close
    // while the user only meant to confirm a typed number.
    for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Enter })
        QTest::keyClick(m_dialog, key);
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(spy.count(), 0);
}

// Escape leaves wherever the focus is when the dialog opens, the crop frame included.
void TestVideoCutDialog::escapeNeedsNoClickFirst()
{
    QWidget main;
    main.resize(400, 300);
    // Another window is made active first, so that the dialog has to take the activation over as
    // it does in the program.
    main.show();
    main.activateWindow();
    QTRY_VERIFY(main.isActiveWindow());
    open(m_clip);
    QTRY_VERIFY(m_dialog->isActiveWindow());
    // The key goes where the system would deliver it: to the focus widget, or to the active window
    // if nothing has the focus. Sending it to the dialog directly would hide a child that swallows
    // Escape.
    QWidget* target
        = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY(target == m_dialog || m_dialog->isAncestorOf(target));
    QTest::keyClick(target, Qt::Key_Escape);
    // On failure the message names the class of the widget that received the key.
    QVERIFY2(!m_dialog->isVisible(), target->metaObject()->className());
}

// The row's probe says 65.5 s, and an end at exactly that time counts as the whole video, which a
// GIF row cuts to its first ten seconds. An end of 64.9 s is a chosen range and is kept, although
// it is longer than ten seconds.
void TestVideoCutDialog::gifRowSave_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("savedStart");
    QTest::addColumn<QString>("savedEnd");
    QTest::newRow("whole video keeps ten seconds") << "00:01:05.500"
                                                   << "00:00:00.000"
                                                   << "00:00:10.000";
    QTest::newRow("a shorter range stays") << "00:01:04.900"
                                           << "00:00:00.000"
                                           << "00:01:04.900";
}

void TestVideoCutDialog::gifRowSave()
{
    QFETCH(QString, end);
    QFETCH(QString, savedStart);
    QFETCH(QString, savedEnd);
    m_item = std::make_unique<AVConverterListWidgetItem>(m_clip, 3);
    ProbeResult probe;
    probe.duration = 65.5;
    m_item->setMediaInfo(probe);
    AVCutInfo cut;
    cut.startTime = QStringLiteral("00:00:00.000");
    cut.endTime = end;
    open(m_clip, cut);
    m_dialog->setGifOutputSizeVisible(true);
    QSignalSpy spy(m_dialog, &VideoCutDialog::videoCutInfoChanged);
    child<QPushButton>("btnSave")->click();
    QCOMPARE(spy.count(), 1);
    const AVCutInfo saved = spy.at(0).at(0).value<AVCutInfo>();
    QCOMPARE(saved.startTime, savedStart);
    QCOMPARE(saved.endTime, savedEnd);
    QCOMPARE(m_item->cutInfo().endTime, savedEnd);
    // isHidden() tells whether the widget itself was hidden. isVisible() would be false in any
    // case, as the dialog around it has closed.
    QVERIFY(child<QWidget>("widget_gifOutputSize")->isHidden());
}

// Each step is an edit's name and the text typed into it. The picture is 364 by 214 and the
// smallest crop 20, so x = 1000 ends at 344 with a width of 20. A width of 300 at x = 200 doesn't
// fit and pulls x back to 364 - 300 = 64. Empty text for the height ends at the minimum of 20.
void TestVideoCutDialog::cropEdits_data()
{
    QTest::addColumn<QStringList>("typing");
    QTest::addColumn<QRect>("crop");
    QTest::newRow("x beyond the picture") << QStringList { "editX=1000" } << QRect(344, 0, 20, 214);
    QTest::newRow("y below zero") << QStringList { "editY=-5" } << QRect(0, 0, 364, 214);
    QTest::newRow("width below the minimum, corrected on leaving")
        << QStringList { "editWidth=5" } << QRect(0, 0, 20, 214);
    QTest::newRow("width moves the crop left")
        << QStringList { "editX=200", "editWidth=300" } << QRect(64, 0, 300, 214);
    QTest::newRow("not a number") << QStringList { "editHeight=" } << QRect(0, 0, 364, 20);
}

void TestVideoCutDialog::cropEdits()
{
    QFETCH(QStringList, typing);
    QFETCH(QRect, crop);
    open(m_clip);
    const int events = analyticsQueued();
    for (const QString& step : typing) {
        // split() keeps empty parts, so "editHeight=" still yields a second part, the empty text.
        const QStringList parts = step.split(QLatin1Char('='));
        auto* edit = m_dialog->findChild<QLineEdit*>(parts.at(0));
        type(edit, parts.at(1));
        leave(edit);
    }
    const auto* container = m_dialog->findChild<ResizableWidgetContainer*>();
    QCOMPARE(container->cropGeometry(), crop);
    QCOMPARE(child<QLineEdit>("editX")->text(), QString::number(crop.x()));
    QCOMPARE(child<QLineEdit>("editY")->text(), QString::number(crop.y()));
    QCOMPARE(child<QLineEdit>("editWidth")->text(), QString::number(crop.width()));
    QCOMPARE(child<QLineEdit>("editHeight")->text(), QString::number(crop.height()));
    // Typing queues one event per edit, and leaving the edit adds none even when it corrects the
    // number.
    QCOMPARE(analyticsQueued(), events + typing.size());
}

void TestVideoCutDialog::typingACropCorrectsInPlace()
{
    open(m_clip);
    auto* edit = child<QLineEdit>("editX");
    edit->setFocus();
    edit->selectAll();
    // Real key presses, so the dialog reacts after every digit. After "100" the crop still fits;
    // the fourth digit makes it 1000, which is set to 344 at once without leaving the edit.
    QTest::keyClicks(edit, QStringLiteral("1000"));
    QCOMPARE(edit->text(), QStringLiteral("344"));
    QCOMPARE(child<QLineEdit>("editWidth")->text(), QStringLiteral("20"));
}

// Times are typed as digits alone, and the edit supplies the separators: 000005250 reads as
// 00:00:05.250.
void TestVideoCutDialog::typingOverASelection_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("start time") << "editStartTime"
                                << "000005250"
                                << "00:00:05.250";
    QTest::newRow("end time") << "editEndTime"
                              << "000042000"
                              << "00:00:42.000";
    QTest::newRow("crop width") << "editWidth"
                                << "300"
                                << "300";
    QTest::newRow("crop height") << "editHeight"
                                 << "150"
                                 << "150";
}

void TestVideoCutDialog::typingOverASelection()
{
    QFETCH(QString, edit);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    open(m_clip);
    auto* field = m_dialog->findChild<QLineEdit*>(edit);
    field->setFocus();
    field->selectAll();
    // The values on the way must not be corrected. The "3" of a width of 300 is below the minimum
    // of 20, and an end time is still below one second after its first digits; a correction at
    // that point would change the text under the remaining keys.
    QTest::keyClicks(field, keys);
    QCOMPARE(field->text(), shown);
    leave(field);
    // The finished value is valid, so leaving must not alter it either.
    QCOMPARE(field->text(), shown);
    const AVCutInfo cut = m_dialog->cutInfo();
    if (edit == QLatin1String("editStartTime"))
        QCOMPARE(cut.startTime, shown);
    else if (edit == QLatin1String("editEndTime"))
        QCOMPARE(cut.endTime, shown);
    else if (edit == QLatin1String("editWidth"))
        QCOMPARE(cut.width, shown.toInt());
    else
        QCOMPARE(cut.height, shown.toInt());
}

void TestVideoCutDialog::cropMapsToSourcePixels()
{
    open(m_wideClip);
    const auto* container = m_dialog->findChild<ResizableWidgetContainer*>();
    // At the preview's width of 364 the picture is 364 * 720 / 1280 = 204.75 high, taken as 204.
    // The 10 rows left of 214 are split evenly, which puts the layer at y = 5.
    QCOMPARE(container->geometry(), QRect(0, 5, 364, 204));
    // The edits give the video's own pixels, not those of the preview.
    QCOMPARE(child<QLineEdit>("editWidth")->text(), QStringLiteral("1280"));
    QCOMPARE(child<QLineEdit>("editHeight")->text(), QStringLiteral("720"));

    // The whole picture is no crop.
    AVCutInfo whole = m_dialog->cutInfo();
    QCOMPARE(QRect(whole.x, whole.y, whole.width, whole.height), QRect(0, 0, 1280, 720));
    QCOMPARE(QSize(whole.frameWidth, whole.frameHeight), QSize(1280, 720));
    QVERIFY(!whole.hasCrop());

    type(child<QLineEdit>("editWidth"), QStringLiteral("640"));
    type(child<QLineEdit>("editHeight"), QStringLiteral("360"));
    type(child<QLineEdit>("editX"), QStringLiteral("320"));
    // Scaled from source to preview: 320 * 364 / 1280 = 91, 640 gives 182, and 360 * 204 / 720 =
    // 102. The container works in preview pixels, while the edits and the cut keep source pixels.
    QCOMPARE(container->cropGeometry(), QRect(91, 0, 182, 102));
    const AVCutInfo cut = m_dialog->cutInfo();
    QCOMPARE(QRect(cut.x, cut.y, cut.width, cut.height), QRect(320, 0, 640, 360));
    QCOMPARE(QSize(cut.sourceVideoWidth, cut.sourceVideoHeight), QSize(1280, 720));
    QVERIFY(cut.hasCrop());
}

void TestVideoCutDialog::storedCropIsShownAndSurvivesShowing()
{
    open(m_wideClip, storedCrop(QRect(320, 180, 640, 360), QSize(1280, 720)));
    const auto* container = m_dialog->findChild<ResizableWidgetContainer*>();
    // The y of 180 becomes 180 * 204 / 720 = 51. The crop is set before the dialog is shown, so a
    // layout on showing that covered the whole area would lose it.
    QCOMPARE(container->cropGeometry(), QRect(91, 51, 182, 102));
    QCOMPARE(child<QLineEdit>("editX")->text(), QStringLiteral("320"));
    QCOMPARE(child<QLineEdit>("editHeight")->text(), QStringLiteral("360"));
    const AVCutInfo again = m_dialog->cutInfo();
    // The way back must give the stored numbers exactly, or a crop would shift a little each time
    // a row is opened and saved.
    QCOMPARE(QRect(again.x, again.y, again.width, again.height), QRect(320, 180, 640, 360));
}

void TestVideoCutDialog::noStoredCropKeepsTheWholePicture()
{
    // Leaves a crop behind in the same dialog, which the second open() without one must not take
    // over.
    open(m_clip, storedCrop(QRect(10, 10, 100, 100), QSize(364, 214)));
    child<QPushButton>("btnCancel")->click();

    open(m_clip);
    const auto* container = m_dialog->findChild<ResizableWidgetContainer*>();
    QCOMPARE(container->cropGeometry(), QRect(0, 0, 364, 214));
    QCOMPARE(child<QLineEdit>("editX")->text(), QStringLiteral("0"));
    QCOMPARE(child<QLineEdit>("editWidth")->text(), QStringLiteral("364"));
    QCOMPARE(child<QLineEdit>("editHeight")->text(), QStringLiteral("214"));
}

void TestVideoCutDialog::failedProbeTurnsTrimmingOff()
{
    // A good file goes first, so that the zeros below prove its values were cleared and not just
    // never set.
    m_dialog->setFile(m_clip);
    m_dialog->setFile(m_dir.filePath(QStringLiteral("missing.mp4")));
    QCOMPARE(child<QLabel>("duration")->text(), QStringLiteral("00:00:00"));
    QCOMPARE(child<QLineEdit>("editEndTime")->text(), QStringLiteral("00:00:00.000"));
    QCOMPARE(child<RangeSlider>("videoRangeSlider")->maximum(), qint64(0));
    QVERIFY(!child<QWidget>("timeArea")->isEnabled());
    QVERIFY(!child<QWidget>("videoRangeSlider")->isEnabled());
    QVERIFY(!child<QLineEdit>("editX")->isEnabled());
    const AVCutInfo cut = m_dialog->cutInfo();
    // Without a usable duration and size the cut has to be empty, with no times and no crop, so
    // that nothing is trimmed by leftovers.
    QVERIFY(cut.startTime.isEmpty() && cut.endTime.isEmpty());
    QVERIFY(!cut.hasCrop());
    QCOMPARE(cut.width, 0);

    // The failure must not stick: the next good file turns the controls on again.
    m_dialog->setFile(m_clip);
    QVERIFY(child<QWidget>("timeArea")->isEnabled());
    QCOMPARE(child<QLabel>("duration")->text(), QStringLiteral("00:01:00"));
}

void TestVideoCutDialog::seekGuards()
{
    open(m_clip);
    auto* slider = child<VideoSlider>("videoProgressSlider");
    const auto pointAt = [slider](int ms) {
        // The inverse of the slider's own mapping, from a time to a pixel. Pixels are coarser than
        // milliseconds, so the tests read back the target that was really sought and allow 400 ms
        // around 10000.
        return QPoint(QStyle::sliderPositionFromValue(0, slider->maximum(), ms, slider->width()), 8);
    };
    m_player->report(30000);
    QCOMPARE(slider->value(), 30000);
    m_player->seeks.clear();

    // The first press after creation seeks only on release.
    sendMouse(slider, QEvent::MouseButtonPress, pointAt(10000), Qt::LeftButton);
    QVERIFY(m_player->seeks.isEmpty());
    const int pressed = slider->value();
    // While the button is down the slider belongs to the user, and reports from the player don't
    // move it.
    m_player->report(30100);
    QCOMPARE(slider->value(), pressed);
    sendMouse(slider, QEvent::MouseButtonRelease, pointAt(10000), Qt::NoButton);
    QCOMPARE(m_player->seeks.size(), 1);
    const qint64 target = m_player->seeks.last();
    QVERIFY(qAbs(target - 10000) < 400);

    // Backwards: late reports from before the jump do not pull the slider back.
    m_player->report(30200);
    QCOMPARE(qint64(slider->value()), target);
    // After a jump back, a report counts as having arrived only close to the target: 300 ms above
    // is still refused, 100 ms above is accepted. From then on reports are followed normally, such
    // as the one at 1100 ms.
    m_player->report(target + 300);
    QCOMPARE(qint64(slider->value()), target);
    m_player->report(target + 100);
    QCOMPARE(qint64(slider->value()), target + 100);
    m_player->report(target + 1100);
    QCOMPARE(qint64(slider->value()), target + 1100);

    // Forwards: the next press seeks at once; reports below the target wait.
    sendMouse(slider, QEvent::MouseButtonPress, pointAt(40000), Qt::LeftButton);
    QCOMPARE(m_player->seeks.size(), 2);
    const qint64 forward = m_player->seeks.last();
    // This report is from before the jump and lies below the target, so the slider stays at the
    // new place. Even 500 ms short is refused after the release; the first report past the target
    // ends the wait.
    m_player->report(target + 1200);
    QCOMPARE(qint64(slider->value()), forward);
    sendMouse(slider, QEvent::MouseButtonRelease, pointAt(40000), Qt::NoButton);
    m_player->report(forward - 500);
    QCOMPARE(qint64(slider->value()), forward);
    m_player->report(forward + 40);
    QCOMPARE(qint64(slider->value()), forward + 40);
    QCOMPARE(child<QLabel>("lblCurrentTime")->text(), formatHms((forward + 40) / 1000));
}

void TestVideoCutDialog::endOfFileStartsAgain()
{
    open(m_clip);
    // Moves the slider and the time label away from zero, so that their return to the start can be
    // seen.
    m_player->report(59000);
    m_player->media.clear();
    const int resumes = m_player->resumes;
    m_player->reportState(MPVPlayer::EndReached);
    QCOMPARE(child<VideoSlider>("videoProgressSlider")->value(), 0);
    QCOMPARE(child<QLabel>("lblCurrentTime")->text(), QStringLiteral("00:00:00"));
    // The list was emptied after opening, so this entry is a second load of the same file.
    // Playback then goes on by itself, looped and with one resume.
    QCOMPARE(m_player->media, QStringList { m_clip });
    QVERIFY(m_player->loop);
    QCOMPARE(m_player->resumes, resumes + 1);
}

HARLUNE_TEST_MAIN(TestVideoCutDialog)
#include "tst_videocutdialog.moc"
