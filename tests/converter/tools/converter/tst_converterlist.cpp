/*
 * Drives a real AVConverterListWidget holding real converter rows, recording stub rows or both,
 * and checks how list-wide operations, keys, wheel, drops and removal treat them. Two fake ffmpeg
 * programs, one that stays alive and one that exits with 1, bring a row's job to Running or Failed
 * without converting anything. init() builds a fresh list before a test, and cleanup() destroys it
 * and flushes deferred deletions, so rows do not reach the next test. JobManager is a process-wide
 * singleton: jobs are looked up there by the id a row reports, which has to be read while the row
 * still exists.
 */
#include "converter/app/Database.h"
#include "converter/media/FfmpegJob.h"
#include "converter/media/JobManager.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "converter/tools/converter/AVConverterListItemWidget.h"
#include "converter/tools/converter/AVConverterListWidget.h"
#include "converter/tools/converter/IAVConverterListRow.h"
#include "tests/converter/tools/converter/ConverterTestSupport.h"
#include "tests/fakes/FakeTool.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

namespace {

// A row of another tool page: one that runs jobs of its own (a video-to-GIF row) or one that
// never does (a merger row). It only records what the list asks of it.
class StubRow final : public QWidget, public IAVConverterListRow
{
public:
    explicit StubRow(bool runsJobs)
        : m_runsJobs(runsJobs)
    {
    }
    int jobId() const override { return m_jobId; }
    bool runsOwnJob() const override { return m_runsJobs; }
    void onBtnConvertClicked() override { calls << QStringLiteral("convert"); }
    void onBtnCancelConvertClicked() override { calls << QStringLiteral("cancel"); }
    void onBtnCutClicked() override { calls << QStringLiteral("cut"); }
    void onBtnRemoveItemClicked() override { calls << QStringLiteral("remove"); }
    bool canPark() const override { return parkable; }

    // Names of the requests in the order they arrived, so one comparison covers which handlers
    // ran, how often and in what order.
    QStringList calls;
    // -1 means no job. stubRowsOnly() sets 12345 on a row that runs no jobs, an id JobManager does
    // not know, and expects the list not to count it as running.
    int m_jobId = -1;
    // Set by the parking test alone, where the list is expected to take widgets away again when
    // their rows are far from the view.
    bool parkable = false;

private:
    bool m_runsJobs;
};

} // namespace

// The shared row list: operations over rows of every kind, the wheel step, Delete, the job-log
// key, drops, and removing a row while that row is still handling its own click.
class TestConverterList : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() once, then init() and cleanup() around each test and each row
    // of a data table. Slots ending in _data only fill the table of the test they are named after.
    void initTestCase();
    void init();
    void cleanup();
    void emptyList();
    void stubRowsOnly();
    void idleFormatAndQueueQuestions_data();
    void idleFormatAndQueueQuestions();
    void wheelStep_data();
    void wheelStep();
    void deleteKeyRemovesSelected();
    void jobLogKey();
    void dragAndDrop();
    void rowRemovedFromItsOwnSignal();
    void clearAllRemovesJobs();
    void burstOfRowsGetsWidgetsViewFirst();

private:
    AVConverterListItemWidget* addConverterRow();
    StubRow* addStubRow(bool runsJobs);
    void startRow(AVConverterListItemWidget* row, AbstractJob::JobState state);

    // Holds the fake tools. The clip and stub paths built from it are names only: no media file is
    // written, because rows get their media details by hand.
    QTemporaryDir m_dir;
    std::unique_ptr<FakeTool> m_sleeping;
    std::unique_ptr<FakeTool> m_failing;
    std::unique_ptr<AVConverterListWidget> m_list;
};

// Both tools carry the name ffmpeg but sit in separate folders, so startRow() can choose the
// outcome of a job by its executable path alone.
void TestConverterList::initTestCase()
{
    QVERIFY(m_dir.isValid());
    ConverterTestSupport::recordUsageEvents(nullptr);
    m_sleeping
        = std::make_unique<FakeTool>(m_dir.filePath(QStringLiteral("sleeping")), QStringLiteral("ffmpeg"));
    QVERIFY(m_sleeping->install());
    // The process has to live long enough for startRow() to see the job Running and for the test
    // to act on it.
    m_sleeping->script(0, QStringLiteral(""), QStringLiteral("ffmpeg log line\n"), 60000);
    m_failing
        = std::make_unique<FakeTool>(m_dir.filePath(QStringLiteral("failing")), QStringLiteral("ffmpeg"));
    QVERIFY(m_failing->install());
    m_failing->script(1);
}

void TestConverterList::init()
{
    // A short delay lets jobs leave the queue soon. startRow() still gets to change a job's
    // executable first, because it does so before the event loop runs again.
    JobManager::instance()->setScheduleDelay(10);
    m_list = std::make_unique<AVConverterListWidget>();
    m_list->resize(800, 400);
}

void TestConverterList::cleanup()
{
    m_list.reset();
    // Rows may be waiting for a deferred deletion. Delivering it here keeps them from living on
    // into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Log windows are top-level widgets, so they are found through the application. jobLogKey()
    // leaves two open, and the next count of such windows must start from none.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QTextBrowser*>(widget))
            widget->close();
    }
    // Runs the event loop briefly, so the deletions that closing the log windows scheduled can
    // happen.
    QTest::qWait(30);
}

// Adds an entry with hand-made media details, so nothing is probed, and a real row widget for it.
// File names follow the current count: the first row gets clip0.mp4, the next clip1.mp4. The
// returned row belongs to the list and is valid only until the list deletes it.
AVConverterListItemWidget* TestConverterList::addConverterRow()
{
    auto* item = new AVConverterListWidgetItem(
        m_dir.filePath(QStringLiteral("clip%1.mp4").arg(m_list->count())), Database::Convert);
    item->setSizeHint(QSize(600, 116));
    ProbeResult probe;
    // In seconds: jobLogKey() expects to find this value in the log as 10000 ms.
    probe.duration = 10;
    probe.video.present = true;
    probe.video.width = 320;
    probe.video.height = 180;
    item->setMediaInfo(probe);
    m_list->addItem(item);
    auto* row = new AVConverterListItemWidget;
    row->setItem(item);
    // The entry must already be in the list, since QListWidget attaches a widget through the
    // entry's index. From here on the view owns the row.
    m_list->setItemWidget(item, row);
    // Chosen to differ from a default AVOutputFormat, whose suffix is MP3. That difference is how
    // idleFormatAndQueueQuestions() tells a row that took the new format from one that kept its
    // own.
    AVOutputFormat mp4;
    mp4.mediaType = 1;
    mp4.suffix = QStringLiteral("MP4");
    row->setOutputFormat(mp4);
    return row;
}

// The stub serves as both the visible widget and the IAVConverterListRow the list talks to. The
// entry gets no media details, which the operations on stub rows must cope with.
StubRow* TestConverterList::addStubRow(bool runsJobs)
{
    auto* item = new AVConverterListWidgetItem(m_dir.filePath(QStringLiteral("stub.mp4")), Database::Merge);
    item->setSizeHint(QSize(600, 116));
    m_list->addItem(item);
    auto* row = new StubRow(runsJobs);
    m_list->setItemWidget(item, row);
    return row;
}

// Starts the row's job and waits until it reaches the given state. Failed selects the tool that
// exits with 1; any other state gets the long-running one, so only Running and Failed are useful
// here.
void TestConverterList::startRow(AVConverterListItemWidget* row, AbstractJob::JobState state)
{
    row->onBtnConvertClicked();
    auto* job = qobject_cast<FfmpegJob*>(JobManager::instance()->findJob(row->jobId()));
    QVERIFY(job);
    // The executable must be replaced before the event loop runs again, or the job could start
    // with the ordinary ffmpeg.
    job->setExecutable(state == AbstractJob::Failed ? m_failing->path() : m_sleeping->path());
    // Starting a child process took 11 s on a loaded machine.
    QTRY_COMPARE_WITH_TIMEOUT(job->state(), state, 30000);
}

// List-wide calls must do nothing when there are no rows, and an empty list answers that
// everything is finished, not that something is still pending.
void TestConverterList::emptyList()
{
    m_list->convertAll();
    m_list->cancelAll();
    m_list->cutLastItem();
    m_list->clearAll();
    QCOMPARE(m_list->count(), 0);
    QVERIFY(!m_list->hasRunningItem());
    QVERIFY(m_list->isAllFinishedOrFailed());
}

// The merger row must be passed over by convertAll(), cancelAll() and cutLastItem() because
// runsOwnJob() is false, even though it reports a job id. The other row receives one call from
// each, in the order the list was asked.
void TestConverterList::stubRowsOnly()
{
    StubRow* merger = addStubRow(false);
    merger->m_jobId = 12345;
    StubRow* gif = addStubRow(true);
    m_list->convertAll();
    m_list->cancelAll();
    m_list->cutLastItem();
    QVERIFY(merger->calls.isEmpty());
    QCOMPARE(gif->calls, QStringList({ "convert", "cancel", "cut" }));
    QVERIFY(!m_list->hasRunningItem());
    QVERIFY(m_list->isAllFinishedOrFailed());

    AVOutputFormat mkv;
    mkv.mediaType = 1;
    mkv.suffix = QStringLiteral("MKV");
    // Unlike the three calls above, this one reaches rows of both kinds: the format is stored in
    // the entry, and neither row has a job under way.
    m_list->setOutputFormatToIdleItems(mkv);
    for (int i = 0; i < m_list->count(); ++i)
        QCOMPARE(static_cast<AVConverterListWidgetItem*>(m_list->item(i))->outputFormat().suffix,
            QStringLiteral("MKV"));
}

// The states travel as int and are cast back in the test. A row that was never started counts as
// finished, because nothing is pending for it.
void TestConverterList::idleFormatAndQueueQuestions_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("takesFormat");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("allFinished");

    QTest::newRow("never started") << int(AbstractJob::New) << true << false << true;
    QTest::newRow("running") << int(AbstractJob::Running) << false << true << false;
    QTest::newRow("failed") << int(AbstractJob::Failed) << true << false << true;
    QTest::newRow("cancelled") << int(AbstractJob::Stopped) << true << false << true;
}

void TestConverterList::idleFormatAndQueueQuestions()
{
    QFETCH(int, state);
    QFETCH(bool, takesFormat);
    QFETCH(bool, running);
    QFETCH(bool, allFinished);

    AVConverterListItemWidget* row = addConverterRow();
    // startRow() can't wait for Stopped, since a job only gets there by being cancelled. The row
    // is started for real and then cancelled through its own handler.
    if (state == AbstractJob::Stopped) {
        startRow(row, AbstractJob::Running);
        row->onBtnCancelConvertClicked();
    } else if (state != AbstractJob::New) {
        startRow(row, static_cast<AbstractJob::JobState>(state));
    }
    AVOutputFormat mp3;
    // The default format is MP3 and the row starts with MP4, so a suffix of MP3 afterwards means
    // the row took it. A running row must still say MP4.
    m_list->setOutputFormatToIdleItems(mp3);
    QCOMPARE(row->item()->outputFormat().suffix == QLatin1String("MP3"), takesFormat);
    QCOMPARE(m_list->hasRunningItem(), running);
    QCOMPARE(m_list->isAllFinishedOrFailed(), allFinished);
}

// A wheel notch is 120 units in Qt. One notch up must take the scroll bar from 100 to 92 and one
// down from 100 to 108, while a delta of 13 leaves it at 100.
void TestConverterList::wheelStep_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("moved");

    QTest::newRow("notch up") << 120 << -8;
    QTest::newRow("notch down") << -120 << 8;
    QTest::newRow("small up") << 13 << 0;
    QTest::newRow("small down") << -13 << 0;
}

void TestConverterList::wheelStep()
{
    QFETCH(int, delta);
    QFETCH(int, moved);

    // Twenty rows of 116 pixels make 2320, far more than the 400 of the list, so there is room to
    // scroll both ways from 100. A maximum above 200 also shows that the bar counts pixels and not
    // rows.
    for (int i = 0; i < 20; ++i)
        addStubRow(false);
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
    QScrollBar* bar = m_list->verticalScrollBar();
    QVERIFY(bar->maximum() > 200);
    bar->setValue(100);
    QWheelEvent wheel(QPointF(50, 50), m_list->mapToGlobal(QPoint(50, 50)), QPoint(), QPoint(0, delta),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // A scroll area receives wheel events through its viewport. The event must be accepted even
    // when the step is too small to move anything, so it does not go on to a parent widget.
    QApplication::sendEvent(m_list->viewport(), &wheel);
    QVERIFY(wheel.isAccepted());
    QCOMPARE(bar->value(), 100 + moved);
}

// Without a current row the key does nothing. With one, the list asks that row to remove itself
// instead of taking the entry out directly, which is why the stub only records a call and both
// entries stay.
void TestConverterList::deleteKeyRemovesSelected()
{
    StubRow* first = addStubRow(false);
    StubRow* second = addStubRow(false);
    QTest::keyClick(m_list.get(), Qt::Key_Delete);
    QVERIFY(first->calls.isEmpty() && second->calls.isEmpty());

    m_list->setCurrentRow(1);
    QTest::keyClick(m_list.get(), Qt::Key_Delete);
    QVERIFY(first->calls.isEmpty());
    QCOMPARE(second->calls, QStringList { "remove" });
}

void TestConverterList::jobLogKey()
{
    addStubRow(true);
    AVConverterListItemWidget* row = addConverterRow();
    // Counts only visible text browsers, so a window that was closed but not yet deleted is left
    // out.
    const auto logWindows = [] {
        QList<QTextBrowser*> found;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* browser = qobject_cast<QTextBrowser*>(widget); browser && browser->isVisible())
                found << browser;
        }
        return found;
    };
    const Qt::KeyboardModifiers all = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;

    m_list->setCurrentRow(0);
    // Neither row has a job yet: the stub reports -1 and the converter row has not been started.
    // The full key combination must open nothing for either.
    QTest::keyClick(m_list.get(), Qt::Key_O, all);
    m_list->setCurrentRow(1);
    QTest::keyClick(m_list.get(), Qt::Key_O, all);
    QCOMPARE(logWindows().size(), 0);

    startRow(row, AbstractJob::Running);
    // Alt is missing here, so the shortcut must not fire although a job is now running.
    QTest::keyClick(m_list.get(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(logWindows().size(), 0);
    QTest::keyClick(m_list.get(), Qt::Key_O, all);
    // The keypad flag must not spoil the match. A second press opens another window instead of
    // reusing the first, hence two in total.
    QTest::keyClick(m_list.get(), Qt::Key_O, all | Qt::KeypadModifier);
    const QList<QTextBrowser*> windows = logWindows();
    QCOMPARE(windows.size(), 2);
    QVERIFY(windows.first()->toPlainText().contains(QStringLiteral("duration set to: 10000 ms")));
    QVERIFY(windows.first()->testAttribute(Qt::WA_DeleteOnClose));
}

// Text is refused and file URLs are accepted on entry. The drop itself only emits sFileDropped:
// the list adds no row, so its count stays 0 and the receiver decides what to do with the files.
void TestConverterList::dragAndDrop()
{
    QSignalSpy dropped(m_list.get(), &AVConverterListWidget::sFileDropped);
    QMimeData text;
    text.setText(QStringLiteral("not a file"));
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_list->viewport(), &refused);
    QVERIFY(!refused.isAccepted());

    QMimeData files;
    files.setUrls({ QUrl::fromLocalFile(QStringLiteral("/media/a.mp4")) });
    QDragEnterEvent accepted(QPoint(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_list->viewport(), &accepted);
    QVERIFY(accepted.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_list->viewport(), &drop);
    QCOMPARE(dropped.count(), 1);
    QCOMPARE(m_list->count(), 0);
}

void TestConverterList::rowRemovedFromItsOwnSignal()
{
    AVConverterListItemWidget* row = addConverterRow();
    // A second row keeps the list from becoming empty, so the count of 1 below shows that only the
    // clicked row went.
    addConverterRow();
    connect(row, &AVConverterListItemWidget::sRemoveItem, m_list.get(),
        &AVConverterListWidget::removeItemOfWidget);
    startRow(row, AbstractJob::Running);
    const int job = row->jobId();
    QPointer<AVConverterListItemWidget> watched(row);

    // The row's own button asks for the removal: the row must outlive its click.
    auto* remove = row->findChild<QPushButton*>(QStringLiteral("btnRemoveItem"));
    remove->show();
    QTest::mouseClick(remove, Qt::LeftButton);
    // No event loop has run since the click. The entry and the job are already gone, yet the row
    // object is still alive with its item cleared, and its deletion follows once the loop turns.
    QCOMPARE(m_list->count(), 1);
    QVERIFY(!row->item());
    QVERIFY(!JobManager::instance()->findJob(job));
    QTRY_VERIFY(watched.isNull());
}

void TestConverterList::clearAllRemovesJobs()
{
    AVConverterListItemWidget* first = addConverterRow();
    AVConverterListItemWidget* second = addConverterRow();
    addStubRow(false);
    startRow(first, AbstractJob::Running);
    startRow(second, AbstractJob::Failed);
    // The ids are read now because clearAll() takes the rows away. A failed job stays known to
    // JobManager until its row is cleared, so both lookups are meaningful.
    const int firstJob = first->jobId();
    const int secondJob = second->jobId();
    const QPointer<QWidget> firstRow = first;
    const QPointer<QWidget> secondRow = second;
    m_list->clearAll();
    QCOMPARE(m_list->count(), 0);
    QVERIFY(!JobManager::instance()->findJob(firstJob));
    QVERIFY(!JobManager::instance()->findJob(secondJob));
    QVERIFY(!m_list->hasRunningItem());
    // The row widgets go a few at a time once the loop runs again, and none is left behind.
    QVERIFY(firstRow && firstRow->isHidden());
    QTRY_VERIFY(firstRow.isNull() && secondRow.isNull());
}

void TestConverterList::burstOfRowsGetsWidgetsViewFirst()
{
    // Rows added in a burst get their widgets over the next turns of the loop, those in view
    // first; rows far from the view never get one.
    QList<int> built;
    // The first callback supplies the widget for an entry, refilling the spare it is handed or
    // building a new stub when there is none. Logging the row number on each call gives the build
    // order that is checked below.
    m_list->enableRowParking(
        [this, &built](QListWidgetItem* entry, QWidget* spare) -> QWidget* {
            auto* row = spare ? static_cast<StubRow*>(spare) : new StubRow(true);
            row->parkable = true;
            built << m_list->row(entry);
            m_list->setItemWidget(entry, row);
            return row;
        },
        [](QListWidgetItem*) {});
    m_list->show();
    const int rows = 100;
    for (int i = 0; i < rows; ++i) {
        auto* entry = new QListWidgetItem(QStringLiteral("row %1").arg(i));
        entry->setSizeHint(QSize(600, 116));
        m_list->addItem(entry);
    }
    // Puts the view at the end of the list, so the last rows are the ones in view. No loop turn
    // has passed yet, so the list must still report that it is building.
    m_list->followLastRow();
    QVERIFY(m_list->isBuildingRows());
    QTRY_VERIFY_WITH_TIMEOUT(!m_list->isBuildingRows(), 20000);

    const QRect view = m_list->viewport()->rect();
    const auto inView = [this, &view](int row) { return m_list->visualItemRect(m_list->item(row)).intersects(view); };
    int shown = 0;
    for (int i = 0; i < rows; ++i) {
        if (inView(i)) {
            ++shown;
            QVERIFY2(m_list->itemWidget(m_list->item(i)), qPrintable(QStringLiteral("row %1").arg(i)));
        }
    }
    QVERIFY(shown > 0);
    QVERIFY(built.size() >= shown);
    // The order matters as well as the result: if five rows are in view, the first five built must
    // be those five, and neighbours outside the view come only after them.
    for (int i = 0; i < shown; ++i)
        QVERIFY2(inView(built.at(i)), qPrintable(QStringLiteral("built %1").arg(built.at(i))));
    // Allows RowsAroundView extra rows on each side of the view. Row 0 lies about 11000 pixels
    // above it and must have no widget.
    QVERIFY(built.size() <= shown + 2 * AVConverterListWidget::RowsAroundView);
    QVERIFY(!m_list->itemWidget(m_list->item(0)));

    // Scrolled to the top, the rows there get theirs at once and the bottom ones let go.
    m_list->scrollToTop();
    QVERIFY(m_list->itemWidget(m_list->item(0)));
    QVERIFY(!m_list->itemWidget(m_list->item(rows - 1)));
}

HARLUNE_TEST_MAIN(TestConverterList)
#include "tst_converterlist.moc"
