/*
 * Takes one joiner page through two states in a single test and saves a picture of each. The page
 * is first drawn without rows; then three generated songs go through its own asynchronous add
 * path, and the second row is made to look busy before the second picture. Colours are checked in
 * both pictures, so a blank or unstyled page fails without anyone opening the files.
 */
#include "converter/app/StoragePath.h"
#include "converter/tools/common/AddFileDialog.h"
#include "converter/tools/converter/AVConverterListWidget.h"
#include "converter/tools/merger/AVMergerListItemWidget.h"
#include "converter/tools/merger/AVMergerPage.h"
#include "platform/system/ToolLocator.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// Renders the joiner page empty and with rows, one of them following a running join, to PNG
// files under <build>/render/merger for visual review, and checks what must show.
class TestRenderMerger : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptyAndWithRows();

private:
    QTemporaryDir m_media;
    QDir m_out;
};

void TestRenderMerger::initTestCase()
{
    HARLUNE_REQUIRE_LOCATED({ QStringLiteral("ffmpeg"), ToolLocator::ffmpeg() },
        { QStringLiteral("ffprobe"), ToolLocator::ffprobe() });
    m_out = WidgetTestSupport::renderDir(QStringLiteral("merger"));
    QVERIFY(m_out.mkpath(QStringLiteral(".")));
    WidgetTestSupport::useInterfaceFonts();
    StoragePath::instance()->setStoragePath(m_media.filePath(QStringLiteral("out")));
}

void TestRenderMerger::emptyAndWithRows()
{
    AVMergerPage page;
    page.resize(1055, 600);
    const QImage empty = WidgetTestSupport::showAndSaveRender(&page, m_out, QStringLiteral("merger_empty"));
    QVERIFY(!empty.isNull());
    // A page that painted only a flat background would not reach this many colours.
    QVERIFY(WidgetTestSupport::colourCount(empty) > 10);

    QStringList files;
    for (const QString& name : { QStringLiteral("Morning walk.mp3"), QStringLiteral("Evening.flac"),
             QStringLiteral("Rain on the roof.wav") })
        files << TestMedia::makeSong(m_media.filePath(name), 3);
    auto* list = page.findChild<AVConverterListWidget*>();
    page.doAddFileAsync(files);
    QTRY_COMPARE_WITH_TIMEOUT(list->count(), 3, 30000);
    // Rows can be counted before the add dialog closes, so its closing is waited for separately.
    QTRY_VERIFY(!page.findChild<AddFileDialog*>()->isVisible());
    auto* running = qobject_cast<AVMergerListItemWidget*>(list->itemWidget(list->item(1)));
    // State and progress are set on the row itself, so no join starts and the picture does not
    // depend on how far one got.
    running->setState(AbstractJob::Running);
    running->setProgress(40);
    const QImage rows = WidgetTestSupport::saveRender(&page, m_out, QStringLiteral("merger_rows"));
    // The running row's fill, and the rows' light background.
    QVERIFY(WidgetTestSupport::hasColourNear(rows, QColor(0xF2, 0xE5, 0xFF), 6));
    QVERIFY(WidgetTestSupport::hasColourNear(rows, QColor(0xF7, 0xF9, 0xFC), 3));
}

HARLUNE_TEST_MAIN(TestRenderMerger)
#include "tst_render_merger.moc"
