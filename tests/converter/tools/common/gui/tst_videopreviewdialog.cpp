/*
 * Plays short generated clips in a real VideoPreviewDialog and checks the window through its child
 * widgets, found by object name, and through the player's signals. initTestCase has ffmpeg write
 * the clips into a temporary directory, and the tests take their paths from m_video and m_audio. A
 * test gets its own dialog from open(), which may return null, so the result is checked before
 * use. Playback runs in real time: positions and player states are mostly polled with a time
 * limit, while what the dialog sets at once is compared directly.
 */
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"

#include "converter/tools/common/VideoPreviewDialog.h"
#include "converter/tools/common/VideoSlider.h"
#include "converter/widgets/StdButton.h"
#include "tests/fakes/TestMedia.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Upper limit for the polling checks, in milliseconds. They go on as soon as the condition holds,
// so a large value costs time mainly when a test fails.
constexpr int WaitMs = 15000;

void clickAt(VideoSlider* slider, double share)
{
    const QPointF point(slider->width() * share, slider->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(slider, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(slider, &release);
}

} // namespace

// The preview window with the real player on clips made by ffmpeg: what it shows for video and
// audio, seeking both ways, volume and mute, pausing and closing.
class TestVideoPreviewDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showsVideoAndItsLength();
    void showsTheMusicPictureForAudio();
    void sliderFollowsAfterSeekingBothWays();
    void volumeZeroMutes();
    void playButtonPausesAndResumes();
    void closingStopsPlayback();

private:
    std::unique_ptr<VideoPreviewDialog> open(const QString& file);
    VideoSlider* slider(VideoPreviewDialog& dialog) const
    {
        return dialog.findChild<VideoSlider*>(QStringLiteral("videoProgressSlider"));
    }

    // The directory and its clips are removed together with the test object.
    QTemporaryDir m_dir;
    QString m_video;
    QString m_audio;
};

void TestVideoPreviewDialog::initTestCase()
{
    // QSignalSpy stores signal arguments as QVariant, so the enum carried by stateChanged has to
    // be registered before closingStopsPlayback records it.
    qRegisterMetaType<MPVPlayer::PlayState>();
    HARLUNE_REQUIRE_PROGRAMS(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"));
    // Twelve seconds leave room to seek to 0.6 and still play on. "-g 5" puts key frames at most 5
    // frames apart, 0.2 s at 25 frames a second, so a seek finds one close to its target.
    m_video = TestMedia::makeMedia(m_dir.filePath(QStringLiteral("clip.mp4")),
        { "-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=12", "-f", "lavfi", "-i",
            "sine=duration=12", "-c:v", "libx264", "-g", "5", "-pix_fmt", "yuv420p", "-c:a", "aac",
            "-shortest" });
    m_audio = TestMedia::makeMedia(
        m_dir.filePath(QStringLiteral("voice.mp3")), { "-f", "lavfi", "-i", "sine=duration=3" });
}

// Shows a parentless dialog for the file and hands it to the caller, so it is destroyed when the
// test function ends, also when a failed QVERIFY returns early.
std::unique_ptr<VideoPreviewDialog> TestVideoPreviewDialog::open(const QString& file)
{
    auto dialog = std::make_unique<VideoPreviewDialog>(nullptr);
    // mpv's null output needs no sound device. It is set before setFile so that it is in place
    // when the file is loaded.
    dialog->player()->setOption(QStringLiteral("ao"), QStringLiteral("null"));
    dialog->setFile(file);
    dialog->setTitle(QFileInfo(file).fileName());
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        return nullptr;
    return dialog;
}

void TestVideoPreviewDialog::showsVideoAndItsLength()
{
    auto dialog = open(m_video);
    QVERIFY(dialog);
    // Nothing is polled here, so size and length have to be known by the time open() returns.
    QCOMPARE(dialog->videoSize(), QSize(320, 240));
    QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("duration"))->text(), QStringLiteral("00:12"));
    // The slider counts in milliseconds; the margin allows for a clip that is not exactly 12 s
    // long.
    QVERIFY(qAbs(slider(*dialog)->maximum() - 12000) < 100);
    QVERIFY(dialog->player()->isVisible());
    QVERIFY(!dialog->findChild<QLabel*>(QStringLiteral("label_audio"))->isVisible());
    QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("lblTitle"))->text(), QStringLiteral("clip.mp4"));
}

void TestVideoPreviewDialog::showsTheMusicPictureForAudio()
{
    auto dialog = open(m_audio);
    QVERIFY(dialog);
    QCOMPARE(dialog->videoSize().width(), 0);
    QVERIFY(!dialog->player()->isVisible());
    QVERIFY(dialog->findChild<QLabel*>(QStringLiteral("label_audio"))->isVisible());
    QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("duration"))->text(), QStringLiteral("00:03"));
    // The slider and the time run although nothing is drawn.
    QTRY_VERIFY_WITH_TIMEOUT(slider(*dialog)->value() > 300, WaitMs);
}

// After a seek backwards the slider goes on following playback instead of staying where it was
// released.
void TestVideoPreviewDialog::sliderFollowsAfterSeekingBothWays()
{
    auto dialog = open(m_video);
    QVERIFY(dialog);
    VideoSlider* position = slider(*dialog);

    // About 7200 ms of 12000. The value is read right after the click, so the wait proves that
    // playback moved the slider on from there.
    clickAt(position, 0.6);
    const int forward = position->value();
    QTRY_VERIFY_WITH_TIMEOUT(position->value() > forward + 300, WaitMs);

    clickAt(position, 0.1);
    const int backward = position->value();
    QVERIFY(backward < forward);
    // The upper bound matters: a slider thrown back to the old position would also lie above
    // backward + 300.
    QTRY_VERIFY_WITH_TIMEOUT(position->value() > backward + 300 && position->value() < forward, WaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(position->value() > backward + 800, WaitMs);
}

void TestVideoPreviewDialog::volumeZeroMutes()
{
    auto dialog = open(m_video);
    QVERIFY(dialog);
    QSignalSpy mute(dialog->player(), &MPVPlayer::muteChanged);
    auto* volume = dialog->findChild<VideoSlider*>(QStringLiteral("sliderVolumn"));
    auto* button = dialog->findChild<StdButton*>(QStringLiteral("btnVolumn"));
    QCOMPARE(volume->maximum(), 100);
    QCOMPARE(volume->value(), 100);

    // The button follows the slider at once, while the player's own report comes later and is
    // polled.
    volume->setValue(0);
    QVERIFY(button->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(!mute.isEmpty() && mute.last().first().toBool(), WaitMs);

    // Unmuting by the button leaves the slider at 0. The spy already holds the mute report, so
    // last() has an entry to read.
    button->click();
    QVERIFY(!button->isChecked());
    QCOMPARE(volume->value(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!mute.last().first().toBool(), WaitMs);
}

void TestVideoPreviewDialog::playButtonPausesAndResumes()
{
    auto dialog = open(m_video);
    QVERIFY(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(slider(*dialog)->value() > 200, WaitMs);
    auto* play = dialog->findChild<StdButton*>(QStringLiteral("btnPlay"));
    // The tooltip names what the next click does: pause while playing, play while paused.
    QVERIFY(play->toolTip().contains(QStringLiteral("pause")));

    // The first click on the pause picture pauses, whatever the button's own state.
    play->click();
    QTRY_VERIFY_WITH_TIMEOUT(dialog->player()->isPaused(), WaitMs);
    QVERIFY(play->toolTip().contains(QStringLiteral("play")));
    const int pausedAt = slider(*dialog)->value();
    play->click();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->player()->isPaused(), WaitMs);
    QVERIFY(play->toolTip().contains(QStringLiteral("pause")));
    QTRY_VERIFY_WITH_TIMEOUT(slider(*dialog)->value() > pausedAt + 200, WaitMs);
}

void TestVideoPreviewDialog::closingStopsPlayback()
{
    auto dialog = open(m_video);
    QVERIFY(dialog);
    // Connected before the wait and the keys, so that the states reported during closing are
    // recorded.
    QSignalSpy states(dialog->player(), &MPVPlayer::stateChanged);
    QTRY_VERIFY_WITH_TIMEOUT(slider(*dialog)->value() > 200, WaitMs);

    QTest::keyClick(dialog.get(), Qt::Key_Return);
    QTest::keyClick(dialog.get(), Qt::Key_Space);
    QVERIFY(dialog->isVisible());
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    // The whole record is searched, as Stopped need not be its last entry. There is no wait, so
    // Stopped has to be reported by the time the Escape key has been handled.
    bool stopped = false;
    for (const QList<QVariant>& state : qAsConst(states))
        stopped = stopped || state.first().value<MPVPlayer::PlayState>() == MPVPlayer::Stopped;
    QVERIFY(stopped);
}

HARLUNE_TEST_MAIN(TestVideoPreviewDialog)
#include "tst_videopreviewdialog.moc"
