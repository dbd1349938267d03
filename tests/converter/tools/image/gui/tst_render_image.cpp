/*
 * Drives the real page and popup, saves what they draw and looks for a few expected colours in the
 * pictures. initTestCase prepares the output folder, fonts, storage path and modal answers that
 * both tests rely on. The page test makes its own source pictures, adds them through the page's
 * asynchronous path and waits for the rows before drawing again.
 */
#include "common/widgets/ModalRunner.h"
#include "converter/app/StoragePath.h"
#include "converter/tools/common/AddFileDialog.h"
#include "converter/tools/image/ImageConverterListWidget.h"
#include "converter/tools/image/ImageConverterPage.h"
#include "converter/tools/image/ImageOutputFormatDialog.h"
#include "platform/system/ToolLocator.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

// Renders the image converter page empty and with rows, and the output-format popup, to PNG files
// under <build>/render/image for visual review, and checks what must show.
class TestRenderImage final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pageEmptyAndWithRows();
    void formatPopup();

private:
    // Holds the source pictures and the converter's storage, and is deleted with the test object;
    // the renders go to m_out instead, so they remain after the run.
    QTemporaryDir m_media;
    QDir m_out;
};

void TestRenderImage::initTestCase()
{
    HARLUNE_REQUIRE_LOCATED({ QStringLiteral("convert"), ToolLocator::convert() },
        { QStringLiteral("identify"), ToolLocator::identify() });
    m_out = WidgetTestSupport::renderDir(QStringLiteral("image"));
    QVERIFY(m_out.mkpath(QStringLiteral(".")));
    WidgetTestSupport::useInterfaceFonts();
    StoragePath::instance()->setStoragePath(m_media.filePath(QStringLiteral("out")));
    // Modal dialogs are answered with Rejected at once, so none can block a run where nobody is
    // there to close it.
    ModalRunner::setRunner([](QDialog*) { return int(QDialog::Rejected); });
}

void TestRenderImage::pageEmptyAndWithRows()
{
    ImageConverterPage page;
    page.resize(1055, 600);
    const QImage empty = WidgetTestSupport::showAndSaveRender(&page, m_out, QStringLiteral("image_empty"));
    QVERIFY(!empty.isNull());
    QVERIFY(WidgetTestSupport::hasColourNear(empty, QColor(0x74, 0x19, 0xE3), 20));

    QStringList files;
    for (const char* name : { "Sunset.jpg", "Logo.png" }) {
        QImage picture(640, 400, QImage::Format_RGB32);
        QPainter painter(&picture);
        // The colour runs from corner to corner; half way it is already 0x99, 0x66, 0x66, so the
        // orange looked for later comes from the top left part.
        QLinearGradient gradient(0, 0, 640, 400);
        gradient.setColorAt(0, QColor(0xFF, 0x99, 0x33));
        gradient.setColorAt(1, QColor(0x33, 0x33, 0x99));
        painter.fillRect(picture.rect(), gradient);
        // Painting has to end before the picture is saved.
        painter.end();
        files << m_media.filePath(QLatin1String(name));
        QVERIFY(picture.save(files.last()));
    }
    auto* list = page.findChild<ImageConverterListWidget*>();
    page.doAddFileAsync(files);
    // Files are added in the background, so the row count is polled for up to 30 seconds. The
    // progress dialog must be gone as well before the page is drawn.
    QTRY_COMPARE_WITH_TIMEOUT(list->count(), 2, 30000);
    QTRY_VERIFY(!page.findChild<AddFileDialog*>()->isVisible());
    const QImage rows = WidgetTestSupport::saveRender(&page, m_out, QStringLiteral("image_rows"));
    QVERIFY(WidgetTestSupport::hasColourNear(rows, QColor(0xF7, 0xF9, 0xFC), 3));
    // The thumbnails' colours show in the rows.
    QVERIFY(WidgetTestSupport::hasColourNear(rows, QColor(0xFF, 0x99, 0x33), 60));
}

void TestRenderImage::formatPopup()
{
    ImageOutputFormatDialog* dialog = ImageOutputFormatDialog::instance();
    const QImage picture = WidgetTestSupport::showAndSaveRender(dialog, m_out, QStringLiteral("image_format_popup"));
    QVERIFY(!picture.isNull());
    // The selected tab is the purple pill.
    QVERIFY(WidgetTestSupport::hasColourNear(picture, QColor(0xBD, 0x7D, 0xFF), 20));
    // The popup is a shared instance that lives on after this test, so it is hidden again.
    dialog->hide();
}

HARLUNE_TEST_MAIN(TestRenderImage)
#include "tst_render_image.moc"
