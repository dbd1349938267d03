/*
 * Drives a real converter page on screen, grabs it as an image and judges the result by counting
 * pixels near an expected colour. Qt Test runs initTestCase first, which sets up the picture
 * folder, a temporary output folder and a short scheduling delay for the shared JobManager. The
 * page with rows then depends on order: files are loaded, the delay is raised, the jobs are
 * created and given fake programs, and the delay is lowered again. Only when one row has failed
 * and another shows its progress is the picture taken.
 */
#include "converter/app/StoragePath.h"
#include "converter/media/FfmpegJob.h"
#include "converter/media/JobManager.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/converter/AVConverterListItemWidget.h"
#include "converter/tools/converter/AVConverterListWidget.h"
#include "converter/tools/converter/AVConverterPage.h"
#include "platform/system/ToolLocator.h"
#include "tests/converter/tools/converter/ConverterTestSupport.h"
#include "tests/fakes/FakeTool.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace ConverterTestSupport;

// Renders the converter page empty and with rows in each look (ready, running, failed, an audio
// row with a changed format) to PNG files under <build>/render/converterpage for visual review,
// and checks the pictures for the parts that must show.
class TestRenderConverterPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void emptyPage();
    void pageWithRows();

private:
    QImage save(QWidget* widget, const QString& name);
    // A null area, the default, means the whole image.
    static int countPixels(const QImage& image, const QColor& colour, const QRect& area = QRect());
    AVConverterListItemWidget* rowAt(AVConverterPage& page, int index);

    // Holds the generated media, the fake programs and the converted output; QTemporaryDir removes
    // it all when the test object is destroyed.
    QTemporaryDir m_media;
    QDir m_out;
};

void TestRenderConverterPage::initTestCase()
{
    HARLUNE_REQUIRE_LOCATED({ QStringLiteral("ffmpeg"), ToolLocator::ffmpeg() },
        { QStringLiteral("ffprobe"), ToolLocator::ffprobe() });
    QCoreApplication::setApplicationName(QStringLiteral("Harlune"));
    // HARLUNE_BIN_DIR must be set, as the picture folder is found by going one level up from it.
    m_out.setPath(qEnvironmentVariable("HARLUNE_BIN_DIR") + QStringLiteral("/../render/converterpage"));
    // mkpath on "." creates the folder m_out itself with any missing parents, and also succeeds if
    // it is already there.
    QVERIFY(m_out.mkpath(QStringLiteral(".")));
    recordUsageEvents(nullptr);
    JobManager::instance()->setScheduleDelay(10);
    StoragePath::instance()->setStoragePath(m_media.filePath(QStringLiteral("out")));
}

void TestRenderConverterPage::cleanupTestCase()
{
    // A failed QVERIFY or QCOMPARE returns from its slot at once and skips the stopAll there, so
    // jobs left over are stopped here.
    JobManager::instance()->stopAll();
}

QImage TestRenderConverterPage::save(QWidget* widget, const QString& name)
{
    const QImage image = widget->grab().toImage();
    const QString path = m_out.filePath(name + QStringLiteral(".png"));
    // A picture that cannot be written only brings a warning; the checks work on the image in
    // memory.
    if (!image.save(path))
        qWarning("could not write %s", qPrintable(path));
    return image;
}

int TestRenderConverterPage::countPixels(const QImage& image, const QColor& colour, const QRect& area)
{
    // Clipping keeps pixelColor inside the image. If nothing overlaps, the box is empty, the loops
    // do not run and the count is 0.
    const QRect box = area.isNull() ? image.rect() : area.intersected(image.rect());
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Each channel may be off by up to 7: for 0xF2, which is 242, values from 235 to 249
            // match.
            if (qAbs(pixel.red() - colour.red()) < 8 && qAbs(pixel.green() - colour.green()) < 8
                && qAbs(pixel.blue() - colour.blue()) < 8)
                ++count;
        }
    }
    return count;
}

AVConverterListItemWidget* TestRenderConverterPage::rowAt(AVConverterPage& page, int index)
{
    AVConverterListWidget* list = listOf(&page);
    // Gives null if the index has no row or its widget is of another type; callers here use the
    // result unchecked.
    return qobject_cast<AVConverterListItemWidget*>(list->itemWidget(list->item(index)));
}

void TestRenderConverterPage::emptyPage()
{
    AVConverterPage page;
    // The rectangle checked below relies on this size: 400 x 300 starting at (300, 150) is exactly
    // the middle of 1000 x 600.
    page.resize(1000, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QImage image = save(&page, QStringLiteral("page_empty"));
    // The drop zone's pale card fills the middle; Convert All is shown in its disabled tint.
    QVERIFY(countPixels(image, QColor(0xF2, 0xE5, 0xFF), QRect(300, 150, 400, 300)) > 5000);
    QVERIFY(!page.findChild<QPushButton*>(QStringLiteral("btnConvertAll"))->isEnabled());
}

void TestRenderConverterPage::pageWithRows()
{
    const QString clip = makeClip(m_media.filePath(QStringLiteral("holiday at the beach.mp4")));
    const QString second
        = makeClip(m_media.filePath(QStringLiteral("interview.mov")), 3, QStringLiteral("640x360"));
    const QString third = makeClip(m_media.filePath(QStringLiteral("broken.mkv")));
    const QString song = makeSong(m_media.filePath(QStringLiteral("morning song.mp3")));

    AVConverterPage page;
    page.resize(1100, 760);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.doAddFileAsync({ clip, second, third, song });
    // Files are added asynchronously, so the rows have to be waited for before any is used.
    QTRY_COMPARE_WITH_TIMEOUT(listOf(&page)->count(), 4, 30000);
    QTRY_VERIFY(!QApplication::activeModalWidget());

    // A running row: a slow fake ffmpeg reports one second of two.
    FakeTool slow(m_media.filePath(QStringLiteral("slow")), QStringLiteral("ffmpeg"));
    QVERIFY(slow.install());
    // ffmpeg ends its progress lines with a carriage return, and so does the fake. For a
    // three-second clip, 1.50 s is the 50.00% awaited below.
    slow.script(0, QString(), QStringLiteral("frame=1 time=00:00:01.50 bitrate=1\r"), 20000);
    FakeTool failing(m_media.filePath(QStringLiteral("failing")), QStringLiteral("ffmpeg"));
    QVERIFY(failing.install());
    failing.script(1);

    // Clicking Convert runs the event loop; the jobs must not start before their fake programs
    // are in place, however slow the machine.
    JobManager::instance()->setScheduleDelay(JobManager::DefaultScheduleDelayMs);
    // Row numbers count from 0 and assume the order in which the files were passed to
    // doAddFileAsync.
    AVConverterListItemWidget* running = rowAt(page, 1);
    running->onBtnConvertClicked();
    // The job is looked up after the click because the click is what creates it.
    qobject_cast<FfmpegJob*>(JobManager::instance()->findJob(running->jobId()))->setExecutable(slow.path());
    AVConverterListItemWidget* failed = rowAt(page, 2);
    failed->onBtnConvertClicked();
    qobject_cast<FfmpegJob*>(JobManager::instance()->findJob(failed->jobId()))->setExecutable(failing.path());
    // Both jobs have their fake programs now, so the short delay can return.
    JobManager::instance()->setScheduleDelay(10);
    QTRY_COMPARE_WITH_TIMEOUT(failed->state(), int(AbstractJob::Failed), 10000);
    // The picture needs both states at once: one row failed, the other still running.
    QTRY_COMPARE_WITH_TIMEOUT(
        running->findChild<QLabel*>(QStringLiteral("progressText"))->text(), QStringLiteral("50.00%"), 10000);

    AVOutputFormat wav;
    wav.suffix = QStringLiteral("WAV");
    rowAt(page, 3)->setOutputFormat(wav);

    // The grab shows only what is scrolled into view, so the list goes back to its first row.
    listOf(&page)->scrollToTop();
    const QImage image = save(&page, QStringLiteral("page_rows"));
    // The running row's bar, the failed row's red label and the Cancel All button must show.
    QVERIFY(countPixels(image, QColor(0xF2, 0xE5, 0xFF)) > 10000);
    QVERIFY(countPixels(image, QColor(Qt::red)) > 20);
    QCOMPARE(
        page.findChild<QPushButton*>(QStringLiteral("btnConvertAll"))->text(), QStringLiteral("Cancel All"));
    // Row 0 was never started, so it still has the ready look.
    save(rowAt(page, 0), QStringLiteral("row_ready"));
    // The slow job is stopped before its fake program and the page go out of scope.
    JobManager::instance()->stopAll();
}

HARLUNE_TEST_MAIN(TestRenderConverterPage)
#include "tst_render_converterpage.moc"
