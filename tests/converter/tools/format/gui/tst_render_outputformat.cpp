/*
 * Fills the recently used list and stores one custom MKV size, then shows the real dialogs, saves
 * each as a PNG and counts pixels of expected colours. The seeding in initTestCase() comes before
 * any dialog is created, so the stored entries are there to be displayed. Pixel counts are lower
 * limits, not exact matches, which leaves room for differences in font and icon rendering.
 */
#include "converter/tools/format/CustomOutputSettingsDialog.h"
#include "converter/tools/format/OutputFormatDialog.h"
#include "converter/tools/format/OutputFormatRecently.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

// Renders the output-format chooser on each tab and the custom-size dialog to PNG files under
// <build>/render/format for visual review, and checks the pictures for the parts that must show.
class TestRenderOutputFormat : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void chooserTabs_data();
    void chooserTabs();
    void customSizeDialog();

private:
    QImage save(QWidget* widget, const QString& name);
    static int countPixels(const QImage& image, const QColor& colour);
    QDir m_dir;
};

void TestRenderOutputFormat::initTestCase()
{
    // Set before the stores are used, because Qt builds its per-application data paths from this
    // name.
    QCoreApplication::setApplicationName(QStringLiteral("Harlune"));
    // HARLUNE_BIN_DIR must be set: the pictures go into render/format beside that directory.
    m_dir.setPath(qEnvironmentVariable("HARLUNE_BIN_DIR") + QStringLiteral("/../render/format"));
    QVERIFY(m_dir.mkpath(QStringLiteral(".")));

    OutputFormatRecently* store = OutputFormatRecently::instance();
    AVOutputFormat mp3;
    mp3.audio = AVAudioFormat(1, QStringLiteral("High Quality"));
    AVOutputFormat site;
    site.mediaType = 1;
    site.suffix = QStringLiteral("MP4");
    site.video = VideoFormat(1920, 1080, QStringLiteral("HD 1080P"), QStringLiteral("YouTube"));
    AVOutputFormat mkv;
    mkv.mediaType = 1;
    mkv.suffix = QStringLiteral("MKV");
    store->load();
    store->add(mkv);
    store->add(site);
    store->add(mp3);
    store->save();
    CustomOutputSettingsDialog::saveCustomVideoFormats(
        QStringLiteral("MKV"), { VideoFormat(1000, 500, QStringLiteral("1000*500"), true) });
}

QImage TestRenderOutputFormat::save(QWidget* widget, const QString& name)
{
    return WidgetTestSupport::saveRender(widget, m_dir, name);
}

// A channel may differ by up to 7 from the wanted colour. For a red of 0xBD (189) that accepts 182
// to 196, so slightly blended pixels still count.
int TestRenderOutputFormat::countPixels(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (qAbs(pixel.red() - colour.red()) < 8 && qAbs(pixel.green() - colour.green()) < 8
                && qAbs(pixel.blue() - colour.blue()) < 8)
                ++count;
        }
    }
    return count;
}

// The row name doubles as the PNG file name. Tab and list are object names inside the dialog, so
// renaming a widget there breaks its row. An empty list name means no selection is made, and
// listRow is then unused.
void TestRenderOutputFormat::chooserTabs_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("listRow");
    QTest::newRow("chooser_recently") << "btnRecent"
                                      << "" << 0;
    QTest::newRow("chooser_video_mkv") << "btnVideo"
                                       << "listVideo" << 1;
    QTest::newRow("chooser_audio_flac") << "btnAudio"
                                        << "listAudio" << 5;
    QTest::newRow("chooser_device_samsung") << "btnDevice"
                                            << "listDevice" << 1;
    QTest::newRow("chooser_webvideo_tiktok") << "btnWebVideo"
                                             << "listWebVideo" << 1;
}

void TestRenderOutputFormat::chooserTabs()
{
    QFETCH(QString, tab);
    QFETCH(QString, list);
    QFETCH(int, listRow);

    OutputFormatDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.findChild<QPushButton*>(tab)->click();
    if (!list.isEmpty())
        dialog.findChild<QListWidget*>(list)->setCurrentRow(listRow);
    // Lets the event loop deliver the repaint for the new tab and selection before the picture is
    // taken.
    QTest::qWait(50);

    const QImage image = save(&dialog, QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(image.size(), QSize(620, 480));
    // The checked tab is drawn in the light accent; rows and lists are white.
    QVERIFY(countPixels(image, QColor(0xBD, 0x7D, 0xFF)) > 60 * 16);
    // The picture has 620 x 480 = 297600 pixels, so about a third of it must be white.
    QVERIFY(countPixels(image, Qt::white) > 100000);
    // Row icons carry the accent, blended where they are scaled down.
    int accentLike = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Tests for a strong violet instead of one fixed colour. The full accent (0x74, 0x19,
            // 0xE3) passes with blue minus green at 202 and red at 116. The light accent of the
            // checked tab has a difference of 130 but a red of 189, so the tab cannot satisfy the
            // check in place of the icons.
            accentLike += pixel.blue() - pixel.green() > 120 && pixel.red() < 180 ? 1 : 0;
        }
    }
    QVERIFY(accentLike > 60);
}

// Pictures the dialog with its size fields untouched. More than 80 x 24 = 1920 pixels must be
// close to the button's fill colour.
void TestRenderOutputFormat::customSizeDialog()
{
    CustomOutputSettingsDialog dialog(nullptr);
    dialog.setFormatText(QStringLiteral("MKV"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QImage image = save(&dialog, QStringLiteral("custom_size_dialog"));
    // The confirm button is accent-filled.
    QVERIFY(countPixels(image, QColor(0x74, 0x19, 0xE3)) > 80 * 24);
}

HARLUNE_TEST_MAIN(TestRenderOutputFormat)
#include "tst_render_outputformat.moc"
