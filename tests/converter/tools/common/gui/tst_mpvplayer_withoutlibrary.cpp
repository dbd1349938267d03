#include "converter/media/MpvLibrary.h"
#include "converter/tools/common/MPVPlayer.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QImage>
#include <QtTest>

// The preview on a machine without libmpv: the player cannot play, and its picture says why
// instead of staying black.
class TestMPVPlayerWithoutLibrary final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureNamesTheMissingLibrary();
};

void TestMPVPlayerWithoutLibrary::initTestCase()
{
    // Before anything asks for the library: this process then has none.
    MpvLibrary::setLibraryName(QStringLiteral("harlune-test-no-such-mpv"));
    QVERIFY(!MpvLibrary::api().loaded);
}

void TestMPVPlayerWithoutLibrary::pictureNamesTheMissingLibrary()
{
    MPVPlayer player;
    player.resize(480, 270);
    player.show();
    QVERIFY(QTest::qWaitForWindowExposed(&player));
    player.setMedia(QStringLiteral("/nowhere/clip.mp4"));
    player.resume();
    QCOMPARE(
        player.unavailableText().section(QLatin1Char('\n'), 0, 0), QStringLiteral("libmpv was not found."));

    const QImage picture = player.grabFramebuffer();
    QVERIFY(!picture.isNull());
    int light = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qGray(picture.pixel(x, y)) > 200)
                ++light;
        }
    }
    // The words are drawn light on the black picture.
    QVERIFY2(light > 100, qPrintable(QString::number(light)));
}

HARLUNE_TEST_MAIN(TestMPVPlayerWithoutLibrary)
#include "tst_mpvplayer_withoutlibrary.moc"
