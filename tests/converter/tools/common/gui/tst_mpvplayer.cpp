/*
 * Plays a generated three-second clip in a real MPVPlayer window and checks the player through the
 * signals it sends. startPlayer() gives each case its own shown, silent player; the case attaches
 * spies, waits until the position moves, acts on the player and then polls the spies for the
 * expected value. Waiting for a position first matters, because it shows that playback has really
 * begun. The clip is made once and shared, so its length and picture size are the numbers the
 * cases rely on.
 */
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"

#include "converter/tools/common/MPVPlayer.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr int waitMs = 30000;

// Looks at the first argument of every recorded call, so a value that was passed through and has
// since been replaced still counts.
bool contains(const QSignalSpy& spy, const QVariant& value)
{
    for (const QList<QVariant>& call : spy) {
        if (call.value(0) == value)
            return true;
    }
    return false;
}

// Gives -1 when nothing was recorded, so polls for a value above 0 keep waiting instead of passing
// early.
qint64 lastValue(const QSignalSpy& spy)
{
    return spy.isEmpty() ? -1 : spy.last().value(0).toLongLong();
}

} // namespace

class TestMPVPlayer final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void playsAndDrawsFrames();
    void pausesAndResumes();
    void seeksAndSteps();
    void clampsVolumeAndMutes();
    void stopAnnouncesStoppedEveryTime();
    void reportsTheEnd();
    void takesScreenshots();
    void quitReleasesThePlayer();
    void destroyedWhilePlaying();

private:
    // A shown player, silent, playing the clip.
    std::unique_ptr<MPVPlayer> startPlayer();

    QTemporaryDir m_dir;
    QString m_clip;
};

void TestMPVPlayer::initTestCase()
{
    // QSignalSpy can record the argument of stateChanged only if its type is known to the
    // meta-type system.
    qRegisterMetaType<MPVPlayer::PlayState>();
    HARLUNE_REQUIRE_TOOL(
        !QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty(), "ffmpeg is not installed");
    // Three seconds at 25 frames per second with a key frame every 5 frames, that is every 0.2 s,
    // so a seek finds one close to its target.
    m_clip = TestMedia::makeMedia(m_dir.filePath(QStringLiteral("clip.mp4")),
        { "-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=3", "-f", "lavfi", "-i",
            "sine=duration=3", "-c:v", "libx264", "-g", "5", "-pix_fmt", "yuv420p", "-c:a", "aac",
            "-shortest" });
}

// Returns null when the window is never exposed, so callers check the pointer before using it. The
// media is set last, once the audio option is in place and the window is on screen.
std::unique_ptr<MPVPlayer> TestMPVPlayer::startPlayer()
{
    auto player = std::make_unique<MPVPlayer>();
    // mpv's null output plays the sound nowhere, so no audio device is needed.
    player->setOption(QStringLiteral("ao"), QStringLiteral("null"));
    player->resize(320, 240);
    player->show();
    if (!QTest::qWaitForWindowExposed(player.get()))
        return nullptr;
    player->setMedia(m_clip);
    return player;
}

void TestMPVPlayer::playsAndDrawsFrames()
{
    auto player = startPlayer();
    QVERIFY(player);
    QSignalSpy duration(player.get(), &MPVPlayer::durationChanged);
    QSignalSpy position(player.get(), &MPVPlayer::positionChanged);
    QTRY_VERIFY_WITH_TIMEOUT(lastValue(duration) > 0, waitMs);
    // The value is in milliseconds; 2801 to 3199 pass, which leaves room for streams that do not
    // end exactly at 3 s.
    QVERIFY(qAbs(lastValue(duration) - 3000) < 200);
    QTRY_VERIFY_WITH_TIMEOUT(lastValue(position) > 300, waitMs);

    // The test picture has many colours; an empty or black widget has one.
    const auto colours = [&player] {
        const QImage frame = player->grabFramebuffer();
        QSet<QRgb> seen;
        // Every eighth pixel both ways is enough: a 320x240 frame gives 40 x 30 = 1200 samples for
        // each poll.
        for (int y = 0; y < frame.height(); y += 8) {
            for (int x = 0; x < frame.width(); x += 8)
                seen.insert(frame.pixel(x, y));
        }
        return seen.size();
    };
    QTRY_VERIFY_WITH_TIMEOUT(colours() > 8, waitMs);
}

void TestMPVPlayer::pausesAndResumes()
{
    auto player = startPlayer();
    QVERIFY(player);
    QSignalSpy states(player.get(), &MPVPlayer::stateChanged);
    QSignalSpy position(player.get(), &MPVPlayer::positionChanged);
    QTRY_VERIFY_WITH_TIMEOUT(lastValue(position) > 0, waitMs);

    player->pause();
    QVERIFY(player->isPaused());
    QTRY_VERIFY_WITH_TIMEOUT(contains(states, MPVPlayer::Paused), waitMs);
    // Playing may already be recorded from the start of the clip and would satisfy the wait below
    // without any resume.
    states.clear();
    player->resume();
    QVERIFY(!player->isPaused());
    QTRY_VERIFY_WITH_TIMEOUT(contains(states, MPVPlayer::Playing), waitMs);
}

void TestMPVPlayer::seeksAndSteps()
{
    auto player = startPlayer();
    QVERIFY(player);
    QSignalSpy jumped(player.get(), &MPVPlayer::positionJumped);
    QSignalSpy position(player.get(), &MPVPlayer::positionChanged);
    QTRY_VERIFY_WITH_TIMEOUT(lastValue(position) > 0, waitMs);
    // Paused, so the position stays at the target while the polls compare it, instead of running
    // on past the tolerance.
    player->pause();

    player->seek(2000);
    // Checked without polling: positionJumped must be sent from within seek() and carry the
    // target.
    QCOMPARE(jumped.count(), 1);
    QCOMPARE(jumped.last().value(0).toInt(), 2000);
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(lastValue(position) - 2000) < 100, waitMs);

    // With true the value is an offset in seconds, not a position in milliseconds: 2000 ms minus 1
    // s gives the 1000 ms awaited below.
    player->seek(-1, true);
    QCOMPARE(jumped.count(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(lastValue(position) - 1000) < 100, waitMs);

    // A step asked for while mpv is still settling the seek can be taken up by it (the frame
    // shown is the one already reported); a later step moves.
    bool moved = false;
    // Each attempt waits up to a third of the limit, 10 s, and the loop ends at the first reported
    // position.
    for (int attempt = 0; attempt < 3 && !moved; ++attempt) {
        position.clear();
        player->frameStep();
        moved = QTest::qWaitFor([&position] { return !position.isEmpty(); }, waitMs / 3);
    }
    QVERIFY(moved);
}

void TestMPVPlayer::clampsVolumeAndMutes()
{
    auto player = startPlayer();
    QVERIFY(player);
    QSignalSpy volume(player.get(), &MPVPlayer::volumeChanged);
    QSignalSpy mute(player.get(), &MPVPlayer::muteChanged);
    QSignalSpy speed(player.get(), &MPVPlayer::speedChanged);

    // 150 lies above the upper limit and must arrive as 130; the -5 below must arrive as 0.
    player->setVolume(150);
    QTRY_VERIFY_WITH_TIMEOUT(contains(volume, 130), waitMs);
    player->setVolume(-5);
    QTRY_VERIFY_WITH_TIMEOUT(contains(volume, 0), waitMs);
    player->setMute(true);
    QTRY_VERIFY_WITH_TIMEOUT(contains(mute, true), waitMs);
    player->setSpeed(1.5);
    QTRY_VERIFY_WITH_TIMEOUT(contains(speed, 1.5), waitMs);
}

void TestMPVPlayer::stopAnnouncesStoppedEveryTime()
{
    auto player = startPlayer();
    QVERIFY(player);
    QSignalSpy states(player.get(), &MPVPlayer::stateChanged);
    player->stopPlay();
    // The second call finds the player already stopped and must announce it again. The count is
    // taken without polling, so both signals have to come from within stopPlay().
    player->stopPlay();
    int stopped = 0;
    for (const QList<QVariant>& call : states)
        stopped += call.value(0) == QVariant::fromValue(MPVPlayer::Stopped) ? 1 : 0;
    QCOMPARE(stopped, 2);
}

void TestMPVPlayer::reportsTheEnd()
{
    auto player = startPlayer();
    QVERIFY(player);
    QSignalSpy states(player.get(), &MPVPlayer::stateChanged);
    QSignalSpy position(player.get(), &MPVPlayer::positionChanged);
    QTRY_VERIFY_WITH_TIMEOUT(lastValue(position) > 0, waitMs);
    // Leaves about 300 ms of the clip, so the end comes soon after the seek.
    player->seek(2700);
    QTRY_VERIFY_WITH_TIMEOUT(contains(states, MPVPlayer::EndReached), waitMs);
}

void TestMPVPlayer::takesScreenshots()
{
    auto player = startPlayer();
    QVERIFY(player);
    QSignalSpy position(player.get(), &MPVPlayer::positionChanged);
    QTRY_VERIFY_WITH_TIMEOUT(lastValue(position) > 0, waitMs);
    const QString shot = m_dir.filePath(QStringLiteral("shot.png"));
    player->screenshot(shot);
    // The picture is written some time after the call returns; QFileInfo gives size 0 as long as
    // the file is missing.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(shot).size() > 0, waitMs);
    QCOMPARE(QImage(shot).size(), QSize(320, 240));
}

void TestMPVPlayer::quitReleasesThePlayer()
{
    auto player = startPlayer();
    QVERIFY(player);
    QSignalSpy position(player.get(), &MPVPlayer::positionChanged);
    QTRY_VERIFY_WITH_TIMEOUT(lastValue(position) > 0, waitMs);
    player->quitPlay();
    QTRY_VERIFY_WITH_TIMEOUT(!player->isVisible(), waitMs);

    // Without mpv every operation is skipped.
    QVERIFY(!player->isPaused());
    player->setMedia(m_clip);
    player->seek(1000);
    player->pause();
    player->stopPlay();
    player->update();
}

void TestMPVPlayer::destroyedWhilePlaying()
{
    auto player = startPlayer();
    QVERIFY(player);
    QSignalSpy position(player.get(), &MPVPlayer::positionChanged);
    QTRY_VERIFY_WITH_TIMEOUT(lastValue(position) > 0, waitMs);
    // The spy stays behind without its sender, which is allowed; it is simply not asked again.
    player.reset();
    // Wake-ups queued before the end must find nothing to call.
    QTest::qWait(200);
}

HARLUNE_TEST_MAIN(TestMPVPlayer)
#include "tst_mpvplayer.moc"
