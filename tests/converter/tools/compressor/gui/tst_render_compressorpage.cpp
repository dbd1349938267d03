/*
 * Renders real compressor widgets while conversions are played by fake ffmpeg programs, so each
 * row state can be reached and held for a picture. A click on a row's convert button makes a job;
 * useFake finds it by the row's job id and swaps its executable. This works while the scheduler is
 * held back, so the cases set a delay of an hour, click, swap, then shorten the delay and call
 * schedule. JobManager is shared by all cases, which is why they stop or remove their jobs at the
 * end. Pictures are checked by counting pixels near a known colour.
 */
#include "common/widgets/CompositorWatch.h"
#include "converter/app/StoragePath.h"
#include "converter/media/FfmpegJob.h"
#include "converter/media/JobManager.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/compressor/AVCompressorItemSettingsDialog.h"
#include "converter/tools/compressor/AVCompressorListItemWidget.h"
#include "converter/tools/compressor/AVCompressorListWidget.h"
#include "converter/tools/compressor/AVCompressorPage.h"
#include "platform/system/ToolLocator.h"
#include "tests/converter/tools/compressor/CompressorTestSupport.h"
#include "tests/fakes/FakeTool.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace CompressorTestSupport;

// Renders the compressor page empty and with rows, every row look on its own, and the settings
// dialog in both modes to PNG files under <build>/render/compressorpage for visual review, and
// checks the pictures for the parts that must show.
class TestRenderCompressorPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void emptyPage();
    void pageWithRows();
    void rowStates_data();
    void rowStates();
    void settingsDialog();

private:
    QImage save(QWidget* widget, const QString& name);
    static int countPixels(const QImage& image, const QColor& colour);
    static AVCompressorListItemWidget* rowAt(AVCompressorPage& page, int index);
    void useFake(AVCompressorListItemWidget* row, const FakeTool& fake);

    // Holds sources, fakes and outputs. Declared before the fakes, so it is destroyed after them.
    QTemporaryDir m_media;
    // What the succeeding fake would have written (see initTestCase).
    QString m_finished;
    QDir m_out;
    // Kept for the whole run, because jobs start these programs by path long after they were set
    // up.
    std::unique_ptr<FakeTool> m_slow;
    std::unique_ptr<FakeTool> m_failing;
    std::unique_ptr<FakeTool> m_succeeding;
};

void TestRenderCompressorPage::initTestCase()
{
    HARLUNE_REQUIRE_LOCATED({ QStringLiteral("ffmpeg"), ToolLocator::ffmpeg() },
        { QStringLiteral("ffprobe"), ToolLocator::ffprobe() });
    QCoreApplication::setApplicationName(QStringLiteral("Harlune"));
    WidgetTestSupport::useInterfaceFonts();
    m_out = WidgetTestSupport::renderDir(QStringLiteral("compressorpage"));
    QVERIFY(m_out.mkpath(QStringLiteral(".")));
    recordUsageEvents(nullptr);
    // Sends converted files into the temporary folder, so a run leaves nothing in the user's own.
    StoragePath::instance()->setStoragePath(m_media.filePath(QStringLiteral("out")));
    // ffmpeg's output as the fakes would have written it: real media with picture and sound,
    // longer than the rows' sources, so the job's check of its output finds it whole.
    m_finished = TestMedia::makeClip(m_media.filePath(QStringLiteral("finished.mp4")), 70, QStringLiteral("64x36"));

    // A slow ffmpeg that has done one and a half seconds, one that fails, one that succeeds.
    m_slow = std::make_unique<FakeTool>(m_media.filePath(QStringLiteral("slow")), QStringLiteral("ffmpeg"));
    QVERIFY(m_slow->install());
    // The reported time gives the percentages the cases wait for: 1.5 of a 3 second clip is 50%,
    // 1.5 of 10 seconds is 15%. Changing it, or a source's length, changes those texts.
    m_slow->script(0, QString(), QStringLiteral("frame=1 time=00:00:01.50 bitrate=1\r"), 30000);
    m_failing = std::make_unique<FakeTool>(m_media.filePath(QStringLiteral("failing")), QStringLiteral("ffmpeg"));
    QVERIFY(m_failing->install());
    m_failing->script(1);
    m_succeeding
        = std::make_unique<FakeTool>(m_media.filePath(QStringLiteral("succeeding")), QStringLiteral("ffmpeg"));
    QVERIFY(m_succeeding->install());
    m_succeeding->script(0);
}

void TestRenderCompressorPage::cleanupTestCase()
{
    // A case that fails halfway returns before its own clean-up and may leave the slow fake
    // running.
    JobManager::instance()->stopAll();
}

// Leaves the widget shown, which the isVisible checks in settingsDialog rely on.
QImage TestRenderCompressorPage::save(QWidget* widget, const QString& name)
{
    return WidgetTestSupport::showAndSaveRender(widget, m_out, name);
}

int TestRenderCompressorPage::countPixels(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Each channel may be off by up to 7, which lets slightly blended pixels count: for a
            // red of 242, values from 235 to 249 match. Alpha is ignored.
            if (qAbs(pixel.red() - colour.red()) < 8 && qAbs(pixel.green() - colour.green()) < 8
                && qAbs(pixel.blue() - colour.blue()) < 8)
                ++count;
        }
    }
    return count;
}

// Index is the position in the list and must be that of an existing row; callers use the result
// unchecked.
AVCompressorListItemWidget* TestRenderCompressorPage::rowAt(AVCompressorPage& page, int index)
{
    AVCompressorListWidget* list = listOf(&page);
    return qobject_cast<AVCompressorListItemWidget*>(list->itemWidget(list->item(index)));
}

// Call it after the row's convert button was clicked, when the job exists, and before the
// scheduler may start it. A failed check ends this helper but not the calling case.
void TestRenderCompressorPage::useFake(AVCompressorListItemWidget* row, const FakeTool& fake)
{
    auto* job = qobject_cast<FfmpegJob*>(JobManager::instance()->findJob(row->jobId()));
    QVERIFY(job);
    if (&fake == m_succeeding.get()) {
        // The fake writes nothing: the output it would have written is put in place first.
        QVERIFY(QFile::copy(m_finished, job->objectName()));
    }
    job->setExecutable(fake.path());
}

void TestRenderCompressorPage::emptyPage()
{
    AVCompressorPage page;
    page.resize(1000, 600);
    const QImage image = save(&page, QStringLiteral("page_empty"));
    // The drop zone's pale card fills the middle.
    QVERIFY(countPixels(image, QColor(0xF2, 0xE5, 0xFF)) > 20000);
    // With no rows there is nothing to convert.
    QVERIFY(!page.findChild<QPushButton*>(QStringLiteral("btnConvertAll"))->isEnabled());
}

void TestRenderCompressorPage::pageWithRows()
{
    // The order of these four files gives the row numbers used below: 1 is the 3 second clip that
    // runs, 2 the one that fails, 3 the song.
    const QString clip = makeClip(m_media.filePath(QStringLiteral("holiday at the beach.mp4")), 2);
    const QString second = makeClip(m_media.filePath(QStringLiteral("interview.mov")), 3, QStringLiteral("640x360"));
    const QString third = makeClip(m_media.filePath(QStringLiteral("broken.mkv")));
    const QString song = makeSong(m_media.filePath(QStringLiteral("morning song.mp3")));

    AVCompressorPage page;
    page.resize(1100, 760);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.doAddFileAsync({ clip, second, third, song });
    // Files are added in the background, so the rows are waited for before rowAt may be used.
    QTRY_COMPARE_WITH_TIMEOUT(listOf(&page)->count(), 4, 30000);
    // A dialog still open over the page would block it, so its end is awaited too.
    QTRY_VERIFY(!QApplication::activeModalWidget());

    // The jobs must not start before their fake programs are in place.
    JobManager::instance()->setScheduleDelay(3600 * 1000);
    AVCompressorListItemWidget* running = rowAt(page, 1);
    running->onBtnConvertClicked();
    useFake(running, *m_slow);
    AVCompressorListItemWidget* failed = rowAt(page, 2);
    failed->onBtnConvertClicked();
    useFake(failed, *m_failing);
    // The shorter delay alone might not affect a wait already begun, so the scheduler is also
    // called directly.
    JobManager::instance()->setScheduleDelay(10);
    JobManager::instance()->schedule();
    QTRY_COMPARE_WITH_TIMEOUT(failed->state(), int(AbstractJob::Failed), 10000);
    // 1.5 of the clip's 3 seconds. Waiting for the text makes sure the picture shows a row with
    // progress.
    QTRY_COMPARE_WITH_TIMEOUT(
        running->findChild<QLabel*>(QStringLiteral("progressText"))->text(), QStringLiteral("50.00%"), 10000);

    // Gives the song row a setting other than the default, so the picture also shows a row with a
    // changed format.
    CompressSetting toWma;
    toWma.ratio = 0.4;
    toWma.format = QStringLiteral("WMA");
    rowAt(page, 3)->setCompressSetting(toWma);

    // Makes the picture start at the first row, wherever the list stood after the rows were added.
    listOf(&page)->scrollToTop();
    const QImage image = save(&page, QStringLiteral("page_rows"));
    // The running row's band, the failed row's red text and Cancel All must show.
    QVERIFY(countPixels(image, QColor(0xF2, 0xE5, 0xFF)) > 10000);
    QVERIFY(countPixels(image, QColor(Qt::red)) > 20);
    // Checked before stopAll, because the button offers to cancel while a job is still active.
    QCOMPARE(page.findChild<QPushButton*>(QStringLiteral("btnConvertAll"))->text(), QStringLiteral("Cancel All"));
    JobManager::instance()->stopAll();
}

void TestRenderCompressorPage::rowStates_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("knownRate");
    QTest::newRow("new") << int(AbstractJob::New) << true;
    QTest::newRow("queued") << int(AbstractJob::Queued) << true;
    QTest::newRow("running") << int(AbstractJob::Running) << true;
    QTest::newRow("completed") << int(AbstractJob::Completed) << true;
    QTest::newRow("failed") << int(AbstractJob::Failed) << true;
    QTest::newRow("stopped") << int(AbstractJob::Stopped) << true;
    // Stays in the New state, so the missing estimate is tested without a job.
    QTest::newRow("unknown rate") << int(AbstractJob::New) << false;
}

void TestRenderCompressorPage::rowStates()
{
    QFETCH(int, state);
    QFETCH(bool, knownRate);

    // 12500000 bytes over 10 seconds come to 10000000 bits per second, so a rate can be worked out
    // although the video rate is given as 0. With no length and no audio rate there is nothing to
    // work from.
    auto item = makeItem(m_media.filePath(QStringLiteral("a long name for a summer film.mp4")), 12500000,
        knownRate ? 10.0 : 0.0, 1920, 1080, 0, knownRate ? 128000 : 0);
    AVCompressorListItemWidget row;
    row.resize(1100, 116);
    // The row gets a plain pointer while item keeps ownership; item is declared first and so
    // outlives the row.
    row.setItem(item.get());
    row.setCompressSetting(CompressSetting());
    row.updateUI();

    JobManager::instance()->setScheduleDelay(3600 * 1000);
    if (state != AbstractJob::New) {
        row.onBtnConvertClicked();
        if (state == AbstractJob::Running || state == AbstractJob::Stopped)
            useFake(&row, *m_slow);
        else if (state == AbstractJob::Completed)
            useFake(&row, *m_succeeding);
        else if (state == AbstractJob::Failed)
            useFake(&row, *m_failing);
        // A queued row is left under the long delay, so its job cannot start before the picture is
        // taken.
        if (state != AbstractJob::Queued) {
            JobManager::instance()->setScheduleDelay(10);
            JobManager::instance()->schedule();
        }
        // Stopped is reached by way of Running: the job must have started before the cancel click
        // below can stop it.
        const int reached = state == AbstractJob::Stopped ? int(AbstractJob::Running) : state;
        QTRY_COMPARE_WITH_TIMEOUT(row.state(), reached, 10000);
        if (state == AbstractJob::Running)
            QTRY_COMPARE_WITH_TIMEOUT(
                row.findChild<QLabel*>(QStringLiteral("progressText"))->text(), QStringLiteral("15.00%"), 10000);
        if (state == AbstractJob::Stopped)
            row.onBtnCancelConvertClicked();
    }
    // The data tag becomes the file name: "unknown rate" is saved as row_unknown_rate.
    const QImage image = save(&row, QStringLiteral("row_") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
    // Guards against a blank picture, which would have just a few colours.
    QVERIFY(WidgetTestSupport::colourCount(image) > 10);
    if (state == AbstractJob::Failed)
        QVERIFY(countPixels(image, QColor(Qt::red)) > 20);
    if (!knownRate)
        QCOMPARE(row.findChild<QLabel*>(QStringLiteral("lblOutputFileSize"))->text(), QStringLiteral("Can't estimate"));
    // The manager outlives this row, so the job is taken out before the row goes.
    JobManager::instance()->removeJob(row.jobId());
    JobManager::instance()->setScheduleDelay(10);
    // The data rows share one source name, so an output left behind could stand in the way of the
    // next row's copy.
    if (!item->outputFilePath().isEmpty())
        QFile::remove(item->outputFilePath());
}

void TestRenderCompressorPage::settingsDialog()
{
    auto item = makeItem(m_media.filePath(QStringLiteral("film.mp4")), 104857600, 60.0, 1920, 1080, 0, 128000);
    AVCompressorItemSettingsDialog dialog(nullptr);
    dialog.setItem(item.get());
    CompressSetting setting;
    setting.ratio = 0.45;
    setting.quality = 26;
    dialog.setCompressSetting(setting);
    const QImage perFile = save(&dialog, QStringLiteral("settings_dialog"));
    // The slider's filled part and the Reset button carry the accent colours.
    QVERIFY(countPixels(perFile, QColor(116, 25, 227)) > 500);
    QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("btnPreview"))->isVisible());
    // Xvfb runs no compositor: no band that would show black; the window is its card, opaque to
    // its edges, with the rounded corners cut away.
    QVERIFY(!CompositorWatch::instance()->isCompositing());
    QCOMPARE(dialog.size(), QSize(360, 370));
    const QImage raw = dialog.grab().toImage();
    // Middle of the right edge: at 360 by 370 and a pixel ratio of 1 this is the pixel 359,185.
    // The next check takes the middle of the bottom edge.
    QCOMPARE(qAlpha(raw.pixel(raw.width() - 1, raw.height() / 2)), 255);
    QCOMPARE(qAlpha(raw.pixel(raw.width() / 2, raw.height() - 1)), 255);
    // The corner lies outside the window's shape, while a point near the middle of the top edge
    // lies inside, so just the corners are cut.
    QVERIFY(!dialog.mask().contains(QPoint(0, 0)));
    QVERIFY(dialog.mask().contains(QPoint(180, 1)));
    dialog.close();

    // Gets a format list but no item, as it stands for the whole page and has no single file to
    // preview.
    AVCompressorItemSettingsDialog pageWide(nullptr);
    pageWide.setFormatList(AVCompressorListWidget::Mixed);
    pageWide.setCompressSetting(CompressSetting());
    save(&pageWide, QStringLiteral("settings_dialog_page"));
    // Means something only after save has shown the dialog, since a button in a window never shown
    // is not visible either.
    QVERIFY(!pageWide.findChild<QPushButton*>(QStringLiteral("btnPreview"))->isVisible());
    pageWide.close();
}

HARLUNE_TEST_MAIN(TestRenderCompressorPage)
#include "tst_render_compressorpage.moc"
