/*
 * Shows a VideoToGifPage first without rows, then with two generated clips of different shape, and
 * saves an image of each state. Looking for one expected colour per image catches a page that came
 * out blank or unstyled. initTestCase runs first and prepares the output folder, fonts, storage
 * path and dialog handling that the render relies on.
 */
#include "common/widgets/ModalRunner.h"
#include "converter/app/StoragePath.h"
#include "converter/tools/common/AddFileDialog.h"
#include "converter/tools/converter/AVConverterListWidget.h"
#include "converter/tools/format/VideoCutDialog.h"
#include "converter/tools/gif/VideoToGifPage.h"
#include "platform/system/ToolLocator.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// Renders the video-to-GIF page empty and with rows to PNG files under <build>/render/gif for
// visual review, and checks what must show.
class TestRenderGif final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptyAndWithRows();

private:
    // Holds the clips and the storage folder and is deleted with the test object; m_out is a plain
    // path, so the images stay.
    QTemporaryDir m_media;
    QDir m_out;
};

void TestRenderGif::initTestCase()
{
    HARLUNE_REQUIRE_LOCATED({ QStringLiteral("ffmpeg"), ToolLocator::ffmpeg() },
        { QStringLiteral("ffprobe"), ToolLocator::ffprobe() });
    m_out = WidgetTestSupport::renderDir(QStringLiteral("gif"));
    // Creates m_out itself with any missing parents, and also succeeds when it already exists.
    QVERIFY(m_out.mkpath(QStringLiteral(".")));
    WidgetTestSupport::useInterfaceFonts();
    StoragePath::instance()->setStoragePath(m_media.filePath(QStringLiteral("out")));
    // Answers dialogs run through ModalRunner with Rejected at once; one that really opened would
    // wait for a click that never comes.
    ModalRunner::setRunner([](QDialog*) { return int(QDialog::Rejected); });
}

void TestRenderGif::emptyAndWithRows()
{
    VideoToGifPage page;
    page.resize(1055, 600);
    const QImage empty = WidgetTestSupport::showAndSaveRender(&page, m_out, QStringLiteral("gif_empty"));
    QVERIFY(!empty.isNull());
    QVERIFY(WidgetTestSupport::hasColourNear(empty, QColor(0x74, 0x19, 0xE3), 20));

    const QStringList files { TestMedia::makeClip(m_media.filePath(QStringLiteral("Holiday.mp4")), 3),
        TestMedia::makeClip(m_media.filePath(QStringLiteral("Portrait.mov")), 2, QStringLiteral("180x320")) };
    auto* list = page.findChild<AVConverterListWidget*>();
    // The rows arrive later, so the checks below keep the event loop running until both are there
    // and the add dialog has closed. Rendering earlier would catch a half-filled page.
    page.doAddFileAsync(files);
    QTRY_COMPARE_WITH_TIMEOUT(list->count(), 2, 30000);
    QTRY_VERIFY(!page.findChild<AddFileDialog*>()->isVisible());
    VideoCutDialog::instance()->hide();
    const QImage rows = WidgetTestSupport::saveRender(&page, m_out, QStringLiteral("gif_rows"));
    // This colour is nearly white, only 8 steps away in red, so the margin is 3 and not the 20
    // used for the accent; otherwise plain white could pass.
    QVERIFY(WidgetTestSupport::hasColourNear(rows, QColor(0xF7, 0xF9, 0xFC), 3));
}

HARLUNE_TEST_MAIN(TestRenderGif)
#include "tst_render_gif.moc"
