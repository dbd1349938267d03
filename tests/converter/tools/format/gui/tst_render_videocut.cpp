/*
 * Generates a short clip with ffmpeg, opens it in the trim dialog and drives the dialog as a user
 * would: play, type a range, type a crop, save. The steps form one sequence in which later checks
 * depend on earlier input, so the saved cut at the end must reflect the start time and crop typed
 * before. The dialog is also painted onto a larger background and written as a PNG.
 */
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/common/VideoSlider.h"
#include "converter/tools/format/ResizableWidget.h"
#include "converter/tools/format/ResizableWidgetContainer.h"
#include "converter/tools/format/VideoCutDialog.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int WaitMs = 15000;

// QLineEdit emits textEdited for user input but not for setText(), so the signal is sent by hand.
// Without it, code listening for typed changes would not run.
void type(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    emit edit->textEdited(text);
}

} // namespace

// The trim dialog with the real libmpv preview: it plays, follows the player, keeps its rules, saves
// a cut in source pixels, and is rendered to <build>/render/format for review.
class TestRenderVideoCut : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void playsTrimsCropsAndSaves();

private:
    QTemporaryDir m_dir;
    QString m_clip;
};

void TestRenderVideoCut::initTestCase()
{
    qRegisterMetaType<MPVPlayer::PlayState>();
    HARLUNE_REQUIRE_PROGRAMS(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"));
    // The later numbers come from this clip: 4 s gives the end time 00:00:04.000 and 640x360 the
    // crop frame. A key frame at least every 5 frames at 25 fps means one every 0.2 s, which keeps
    // seeking precise.
    m_clip = TestMedia::makeMedia(m_dir.filePath(QStringLiteral("clip.mp4")),
        { "-f", "lavfi", "-i", "testsrc=size=640x360:rate=25:duration=4", "-c:v", "libx264", "-g", "5",
            "-pix_fmt", "yuv420p" });
}

void TestRenderVideoCut::playsTrimsCropsAndSaves()
{
    VideoCutDialog dialog;
    AVConverterListWidgetItem item(m_clip, 0);
    dialog.resetCrop();
    dialog.setModal(true);
    dialog.setFile(m_clip);
    dialog.setSourceItem(&item);
    dialog.setCutInfo(AVCutInfo());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(
        dialog.findChild<QLineEdit*>(QStringLiteral("editEndTime"))->text(), QStringLiteral("00:00:04.000"));

    auto* slider = dialog.findChild<VideoSlider*>(QStringLiteral("videoProgressSlider"));
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnPlay")), Qt::LeftButton);
    // Nobody moves the slider here, so passing 300 shows that it follows the player.
    QTRY_VERIFY_WITH_TIMEOUT(slider->value() > 300, WaitMs);

    // Typed range rules hold against the real player.
    type(dialog.findChild<QLineEdit*>(QStringLiteral("editStartTime")), QStringLiteral("00:00:09.000"));
    // A start of 9 s lies past the end at 4 s and is pulled back to 3 s, one second before the
    // end.
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("editStartTime"))->text(),
        QStringLiteral("00:00:03.000"));
    type(dialog.findChild<QLineEdit*>(QStringLiteral("editStartTime")), QStringLiteral("00:00:01.000"));

    // A 16:9 picture sits in a 364 x 204 band; crop its right half, typed in the video's pixels.
    const auto* container = dialog.findChild<ResizableWidgetContainer*>();
    // 364 x 360 / 640 is 204.75, cut down to 204.
    QCOMPARE(container->geometry(), QRect(0, 5, 364, 204));
    // Width goes first: at the full width of 640 there is no room for an X of 320. In the preview
    // both values become 320 x 364 / 640 = 182.
    type(dialog.findChild<QLineEdit*>(QStringLiteral("editWidth")), QStringLiteral("320"));
    type(dialog.findChild<QLineEdit*>(QStringLiteral("editX")), QStringLiteral("320"));
    QCOMPARE(container->cropGeometry(), QRect(182, 0, 182, 204));
    dialog.findChild<ResizableWidget*>()->setFocus();
    QTest::qWait(500);

    const QPixmap picture = dialog.grab();
    // 40 extra pixels each way leave a 20 pixel border around the picture.
    QImage image(picture.size() + QSize(40, 40), QImage::Format_ARGB32);
    image.fill(QColor(0xE9, 0xEC, 0xF2));
    QPainter painter(&image);
    painter.drawPixmap(20, 20, picture);
    // The painter has to let go of the image before it is saved.
    painter.end();
    QDir dir(qEnvironmentVariable("HARLUNE_BIN_DIR") + QStringLiteral("/../render/format"));
    QVERIFY(dir.mkpath(QStringLiteral(".")));
    QVERIFY(image.save(dir.filePath(QStringLiteral("video_cut_dialog.png"))));
    QCOMPARE(picture.size(), QSize(780, 382));

    // Attached before the click, since a spy records only what is emitted after its creation.
    QSignalSpy saved(&dialog, &VideoCutDialog::videoCutInfoChanged);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnSave")), Qt::LeftButton);
    QCOMPARE(saved.count(), 1);
    const AVCutInfo cut = saved.at(0).at(0).value<AVCutInfo>();
    QCOMPARE(cut.startTime, QStringLiteral("00:00:01.000"));
    QCOMPARE(cut.endTime, QStringLiteral("00:00:04.000"));
    // The full height must come back as 360. Scaling the rounded 204 up by 640 / 364 would give
    // about 358.7, so the rounding of the preview must not leak into the saved cut.
    QCOMPARE(QRect(cut.x, cut.y, cut.width, cut.height), QRect(320, 0, 320, 360));
    QCOMPARE(QSize(cut.frameWidth, cut.frameHeight), QSize(640, 360));
    QVERIFY(!dialog.isVisible());
}

HARLUNE_TEST_MAIN(TestRenderVideoCut)
#include "tst_render_videocut.moc"
