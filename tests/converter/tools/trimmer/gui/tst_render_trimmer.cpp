/*
 * Drives one real page through two looks, grabbing an image of each and searching it for an
 * expected colour. The audio and video sources are generated on the spot and added through the
 * page's own asynchronous path, so the second image is taken only after the list has filled. The
 * setup must come first, as it supplies the image folder, the storage path and the dialog
 * handling.
 */
#include "common/widgets/ModalRunner.h"
#include "converter/app/StoragePath.h"
#include "converter/tools/common/AddFileDialog.h"
#include "converter/tools/converter/AVConverterListWidget.h"
#include "converter/tools/trimmer/AVTrimmerPage.h"
#include "platform/system/ToolLocator.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// Renders the trimmer page empty and with an audio and a video row to PNG files under
// <build>/render/trimmer for visual review, and checks what must show.
class TestRenderTrimmer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptyAndWithRows();

private:
    QTemporaryDir m_media;
    QDir m_out;
};

void TestRenderTrimmer::initTestCase()
{
    HARLUNE_REQUIRE_LOCATED({ QStringLiteral("ffmpeg"), ToolLocator::ffmpeg() },
        { QStringLiteral("ffprobe"), ToolLocator::ffprobe() });
    m_out = WidgetTestSupport::renderDir(QStringLiteral("trimmer"));
    QVERIFY(m_out.mkpath(QStringLiteral(".")));
    WidgetTestSupport::useInterfaceFonts();
    StoragePath::instance()->setStoragePath(m_media.filePath(QStringLiteral("out")));
    // Answers modal dialogs at once with Rejected, so none can wait for a user and stall the run.
    ModalRunner::setRunner([](QDialog*) { return int(QDialog::Rejected); });
}

void TestRenderTrimmer::emptyAndWithRows()
{
    AVTrimmerPage page;
    page.resize(1055, 600);
    const QImage empty = WidgetTestSupport::showAndSaveRender(&page, m_out, QStringLiteral("trimmer_empty"));
    QVERIFY(!empty.isNull());
    QVERIFY(WidgetTestSupport::hasColourNear(empty, QColor(0x74, 0x19, 0xE3), 20));

    const QStringList files { TestMedia::makeSong(m_media.filePath(QStringLiteral("Interview.mp3")), 3),
        TestMedia::makeClip(m_media.filePath(QStringLiteral("Holiday.mp4")), 2) };
    auto* list = page.findChild<AVConverterListWidget*>();
    page.doAddFileAsync(files);
    // doAddFileAsync() can return before the rows exist, so the test polls for both, for up to 30
    // seconds.
    QTRY_COMPARE_WITH_TIMEOUT(list->count(), 2, 30000);
    // The rows can be listed while the adding dialog is still up, and it must be gone before the
    // page is rendered.
    QTRY_VERIFY(!page.findChild<AddFileDialog*>()->isVisible());
    const QImage rows = WidgetTestSupport::saveRender(&page, m_out, QStringLiteral("trimmer_rows"));
    QVERIFY(WidgetTestSupport::hasColourNear(rows, QColor(0xF7, 0xF9, 0xFC), 3));
}

HARLUNE_TEST_MAIN(TestRenderTrimmer)
#include "tst_render_trimmer.moc"
