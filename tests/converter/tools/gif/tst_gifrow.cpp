/*
 * Checks how a video row turns into a GIF job, using made-up probe results so that no real video
 * has to be read. addRow gives the item its media data before the row is built on it; the tests
 * then call the row's slots directly and look at its labels and at the job manager. That manager
 * is one shared instance, so init delays its scheduling to keep jobs queued, and cleanup stops
 * what is left. The size and end-time rules are also tested by themselves, as tables of input and
 * expected value.
 */
#include "converter/app/StoragePath.h"
#include "converter/media/FfmpegJob.h"
#include "converter/media/GifRules.h"
#include "converter/media/JobManager.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/converter/AVConverterListWidget.h"
#include "converter/tools/format/VideoCutDialog.h"
#include "converter/tools/gif/VideoToGifListItemWidget.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The name must be the object name of a QLabel somewhere below the row, since the found label is
// used at once.
QString labelText(QWidget* row, const char* name)
{
    return row->findChild<QLabel*>(QLatin1String(name))->text();
}

} // namespace

// The video-to-GIF row: its GIF size and length rules, the ffmpeg job each start makes, cancel and
// removal taking the job along, and trim results clamped to ten seconds and the source's end.
class TestGifRow final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void defaultSize_data();
    void defaultSize();
    void clampedEnd_data();
    void clampedEnd();
    void labelsFromTheSource();
    void eachStartMakesANewJob();
    void rowTakesItsJobAlong();
    void trimResultIsClamped();

private:
    VideoToGifListItemWidget* addRow(int width, int height, double seconds);

    // Made afresh by init for each test and dropped in cleanup, so rows returned by addRow must
    // not be kept beyond a test.
    std::unique_ptr<AVConverterListWidget> m_list;
};

void TestGifRow::init()
{
    // The delay is far longer than a test takes, so a started job stays Queued and its id, state
    // and arguments can be examined before it runs.
    JobManager::instance()->setScheduleDelay(3600 * 1000);
    m_list = std::make_unique<AVConverterListWidget>();
}

void TestGifRow::cleanup()
{
    // The rows go first, while the manager they started jobs in still holds those jobs. Objects
    // given to deleteLater are freed only when their event is delivered, so the last step delivers
    // those events now instead of leaving them to the next test.
    m_list.reset();
    JobManager::instance()->stopAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Builds a row for a source of the given size and length in seconds. The item joins the list
// before setItemWidget, which can only attach a widget to an item the list already has.
VideoToGifListItemWidget* TestGifRow::addRow(int width, int height, double seconds)
{
    auto* item = new AVConverterListWidgetItem(3);
    item->setFilePath(QStringLiteral("/videos/holiday.mp4"));
    ProbeResult probe;
    probe.duration = seconds;
    probe.video.present = true;
    probe.video.width = width;
    probe.video.height = height;
    item->setMediaInfo(probe);
    m_list->addItem(item);
    auto* row = new VideoToGifListItemWidget(item);
    row->updateUI();
    m_list->setItemWidget(item, row);
    return row;
}

void TestGifRow::defaultSize_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("gif");
    // Wider sources shrink to a width of 240 and keep their shape: 240 * 1080 / 1920 = 135, which
    // stays odd. For the upright one 240 * 1920 / 1080 = 426.67 gives 426.
    QTest::newRow("landscape") << QSize(1920, 1080) << QSize(240, 135);
    QTest::newRow("upright") << QSize(1080, 1920) << QSize(240, 426);
    QTest::newRow("dvd") << QSize(720, 480) << QSize(240, 160);
    QTest::newRow("narrower than 240: its own size") << QSize(160, 120) << QSize(160, 120);
    // A source kept at its own size has both sides taken down to even numbers, 175 to 174 and 99
    // to 98.
    QTest::newRow("narrow and odd: even") << QSize(175, 99) << QSize(174, 98);
    // A missing side gives a default QSize, which is -1 by -1 and so invalid, not 0 by 0.
    QTest::newRow("no width") << QSize(0, 480) << QSize();
    QTest::newRow("no height") << QSize(720, 0) << QSize();
}

void TestGifRow::defaultSize()
{
    QFETCH(QSize, source);
    QFETCH(QSize, gif);
    QCOMPARE(GifRules::defaultGifSize(source.width(), source.height()), gif);
}

void TestGifRow::clampedEnd_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<qint64>("sourceMs");
    QTest::addColumn<QString>("clamped");
    // The end is at most the start plus ten seconds: 5 + 10 = 15, which is before 30.
    QTest::newRow("longer than ten seconds") << "00:00:05.000" << "00:00:30.000" << qint64(60000) << "00:00:15.000";
    QTest::newRow("short range kept") << "00:00:05.000" << "00:00:12.500" << qint64(60000) << "00:00:12.500";
    // Ten seconds from 1 would allow 11, so the wanted 9 passes that limit, but the source ends at
    // 4200 ms and the end becomes 4.2.
    QTest::newRow("past the source's end") << "00:00:01.000" << "00:00:09.000" << qint64(4200) << "00:00:04.200";
    // A source length of 0 means no limit from the source; the 8 seconds asked for are within ten,
    // so the end stays.
    QTest::newRow("unknown length") << "00:00:01.000" << "00:00:09.000" << qint64(0) << "00:00:09.000";
}

void TestGifRow::clampedEnd()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(qint64, sourceMs);
    QTEST(GifRules::clampGifEndTime(start, end, sourceMs), "clamped");
}

void TestGifRow::labelsFromTheSource()
{
    // 95 * 60 = 5700 seconds reads 01:35:00, while the output is capped at ten seconds. The second
    // row's source lasts only 4 seconds, so there the output keeps the full length.
    VideoToGifListItemWidget* long_ = addRow(1920, 1080, 95 * 60);
    QCOMPARE(labelText(long_, "duration"), QStringLiteral("01:35:00"));
    QCOMPARE(labelText(long_, "outputDuration"), QStringLiteral("00:00:10"));
    QCOMPARE(labelText(long_, "lblResolution"), QStringLiteral("1920*1080"));
    QCOMPARE(labelText(long_, "lblOutputResolution"), QStringLiteral("240*135"));
    QCOMPARE(labelText(long_, "lblFormat"), QStringLiteral("MP4"));
    QCOMPARE(labelText(long_, "fileName"), QStringLiteral("holiday"));
    VideoToGifListItemWidget* short_ = addRow(1080, 1920, 4);
    QCOMPARE(labelText(short_, "outputDuration"), QStringLiteral("00:00:04"));
    QCOMPARE(labelText(short_, "lblOutputResolution"), QStringLiteral("240*426"));
}

void TestGifRow::eachStartMakesANewJob()
{
    VideoToGifListItemWidget* row = addRow(1920, 1080, 30);
    QCOMPARE(row->jobId(), -1);
    row->onBtnConvertClicked();
    const int first = row->jobId();
    auto* job = qobject_cast<FfmpegJob*>(JobManager::instance()->findJob(first));
    QVERIFY(job);
    QCOMPARE(job->state(), AbstractJob::Queued);
    // The job carries its output path as its object name, and the same path must be the last
    // ffmpeg argument.
    QCOMPARE(job->objectName(), StoragePath::instance()->tempDir() + job->tempSuffix() + QStringLiteral(".gif"));
    const QStringList args = job->arguments();
    // With no trim set, the 30-second source is cut from 0 for 10 seconds.
    QCOMPARE(args.mid(args.indexOf(QStringLiteral("-ss")), 4), QStringList({ "-ss", "0", "-t", "10" }));
    QVERIFY(args.value(args.indexOf(QStringLiteral("-vf")) + 1).contains(QLatin1String("scale=240:135")));
    QCOMPARE(args.last(), job->objectName());
    QVERIFY(m_list->hasRunningItem());

    QSignalSpy cancelled(row, &VideoToGifListItemWidget::cancelConvert);
    row->onBtnCancelConvertClicked();
    QCOMPARE(cancelled.count(), 1);
    QCOMPARE(row->jobState(), AbstractJob::Stopped);
    QVERIFY(!JobManager::instance()->findJob(first));
    row->onBtnConvertClicked();
    QVERIFY(row->jobId() != first);
    QVERIFY(JobManager::instance()->findJob(row->jobId()));

    // Reports for another job are not the row's.
    row->onJobStateChanged(first, AbstractJob::Failed);
    QCOMPARE(row->jobState(), AbstractJob::Queued);
    row->onJobStateChanged(row->jobId(), AbstractJob::Failed);
    // A start after a failure keeps the failed job's id, unlike the start after a cancel above,
    // which got a new one.
    const int failedJob = row->jobId();
    row->onBtnConvertClicked();
    QCOMPARE(row->jobId(), failedJob);
}

void TestGifRow::rowTakesItsJobAlong()
{
    VideoToGifListItemWidget* removed = addRow(640, 360, 8);
    removed->onBtnConvertClicked();
    const int removedJob = removed->jobId();
    QSignalSpy spy(removed, &VideoToGifListItemWidget::removeClicked);
    removed->onBtnRemoveItemClicked();
    QCOMPARE(spy.count(), 1);
    QVERIFY(!JobManager::instance()->findJob(removedJob));

    VideoToGifListItemWidget* destroyed = addRow(640, 360, 8);
    destroyed->onBtnConvertClicked();
    const int destroyedJob = destroyed->jobId();
    m_list->clear();
    // Clearing the list may leave its row widgets waiting for deferred deletion, so the events are
    // delivered before looking for the job.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!JobManager::instance()->findJob(destroyedJob));
}

void TestGifRow::trimResultIsClamped()
{
    // Both rows are told of the same cut, but only the one whose item is the dialog's source may
    // take it. The other keeps its default, 240 * 360 / 640 = 135 high.
    VideoToGifListItemWidget* other = addRow(640, 360, 60);
    VideoToGifListItemWidget* row = addRow(640, 360, 60);
    AVCutInfo cut = row->item()->cutInfo();
    cut.startTime = QStringLiteral("00:00:05.000");
    cut.endTime = QStringLiteral("00:00:30.000");
    cut.outputSize = QSize(360, 202);
    // The dialog stores the result on its item before it tells every row.
    VideoCutDialog::instance()->setSourceItem(row->item());
    row->item()->setCutInfo(cut);
    other->onVideoCutInfoChanged(cut);
    row->onVideoCutInfoChanged(cut);
    // The stored end is corrected too, not just the label: 5 + 10 = 15 replaces the 30 set above.
    QCOMPARE(row->item()->cutInfo().endTime, QStringLiteral("00:00:15.000"));
    QCOMPARE(labelText(row, "outputDuration"), QStringLiteral("00:00:10"));
    QCOMPARE(labelText(row, "lblOutputResolution"), QStringLiteral("360*202"));
    QCOMPARE(labelText(other, "lblOutputResolution"), QStringLiteral("240*135"));
    // The dialog is a shared instance, while the item goes away with the list in cleanup, so the
    // dialog must let go of it here.
    VideoCutDialog::instance()->setSourceItem(nullptr);
}

HARLUNE_TEST_MAIN(TestGifRow)
#include "tst_gifrow.moc"
