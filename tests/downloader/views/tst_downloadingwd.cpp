#include "common/core/GAnalytics.h"
#include "common/core/GAnalyticsWorker.h"
#include "common/widgets/AutoCloseFailedBox.h"
#include "common/widgets/CompositorWatch.h"
#include "common/widgets/ModalRunner.h"
#include "common/widgets/QuietMoment.h"
#include "common/widgets/StdIconDropdownGray.h"
#include "common/widgets/StdMessageBox.h"
#include "downloader/app/IPCClient.h"
#include "downloader/storage/Config.h"
#include "downloader/storage/NetworkErrorCode.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/downloading/DownloadingMenu.h"
#include "downloader/views/downloading/DownloadingOperateWd.h"
#include "downloader/views/downloading/DownloadingWd.h"
#include "downloader/views/downloading/StopDownloadMessageBox.h"
#include "downloader/views/library/DownloadBaseListWidget.h"
#include "downloader/views/library/NoFilesYet.h"
#include "downloader/views/paste/ParseUrlGuid.h"
#include "platform/system/DesktopServices.h"
#include "tests/downloader/views/LibraryFixture.h"
#include "tests/fakes/EventCount.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

LibraryItemPtr queued(qint64 fileId, int flags = 0x8, const QString& source = QString())
{
    LibraryItemPtr item = makeRecord(fileId, LibraryItem::Video | LibraryItem::Downloading, QStringLiteral("clip %1").arg(fileId));
    item->downloadFlags = flags;
    item->sourceUrl = source.isEmpty() ? QStringLiteral("https://video.example/watch?v=%1").arg(fileId) : source;
    return item;
}

QList<LibraryItemPtr> queue(int count)
{
    QList<LibraryItemPtr> list;
    for (int i = 1; i <= count; ++i)
        list << queued(i);
    return list;
}

QString number(DownloadingOperateWd* row)
{
    return row->findChild<QLabel*>(QStringLiteral("downloadingIndex"))->text();
}

// The user's input as the program receives it: when a press, release, pointer motion, wheel or key
// last reached it, and whether a button is down. Made after the program's own watch, so it hears
// each event first and never counts a quiet spell longer than the program does.
class ReceivedInput final : public QObject
{
public:
    ReceivedInput()
    {
        QuietMoment::instance();
        qApp->installEventFilter(this);
    }
    ~ReceivedInput() override { qApp->removeEventFilter(this); }

    bool seen() const { return m_since.isValid(); }
    qint64 msSinceInput() const { return m_since.isValid() ? m_since.elapsed() : -1; }
    bool buttonHeld() const { return m_buttons != Qt::NoButton; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (!event->spontaneous())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            m_buttons = static_cast<QMouseEvent*>(event)->buttons();
            m_since.start();
            break;
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
            m_since.start();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QElapsedTimer m_since;
    Qt::MouseButtons m_buttons = Qt::NoButton;
};

} // namespace

// The pages that show the paste guide while their list is empty, made the way the program does.
using GuideHost = std::function<QWidget*()>;
Q_DECLARE_METATYPE(GuideHost)

// German for the texts of a failed row, whatever the context.
class FailedRowTranslator final : public QTranslator
{
public:
    QString translate(const char*, const char* source, const char*, int) const override
    {
        if (qstrcmp(source, "PAGE NOT FOUND") == 0)
            return QStringLiteral("SEITE NICHT GEFUNDEN");
        if (qstrcmp(source, "Report") == 0)
            return QStringLiteral("Melden");
        if (qstrcmp(source, "Error Code(%1): %2") == 0)
            return QStringLiteral("Fehlercode(%1): %2");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

class TestDownloadingWd : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowSlides();
    void restartShowsTheQueueInOrderAndScrollsWithoutRepeats();
    void queuedWhileTheWindowIsFull();
    void linkPastedWhileTheLibraryLoadsKeepsItsRow_data();
    void linkPastedWhileTheLibraryLoadsKeepsItsRow();
    void manyQueuedAtOnceFillTheWindowOverSeveralTurns();
    void statusLines();
    void progressAndTitlePaintInTheNextTurn();
    void forbiddenRecordsAreRecreatedFourTimes();
    void archivingTheLastRecord();
    void batchCounts();
    void startAllGoesOnPastBusyRecords();
    void pauseAllDuringABatch();
    void pauseAllLeavesFailedRowsFailed();
    void aFailureIsReportedOnce_data();
    void aFailureIsReportedOnce();
    void maxTasks();
    void deletingRows();
    void deleteAll();
    void continueAfterLoginMatchesTheHost();
    void operateToggle_data();
    void operateToggle();
    void rowErrorLines_data();
    void rowErrorLines();
    void aLongFailureKeepsItsLinkInView_data();
    void aLongFailureKeepsItsLinkInView();
    void badgesAndErrorsDescribeTheFile_data();
    void badgesAndErrorsDescribeTheFile();
    void errorLinesFollowTheLanguage();
    void liveRowsAndTheirMenu();
    void theRowMenuHasNoEmptySlot_data();
    void theRowMenuHasNoEmptySlot();
    void endingALiveStreamAsksUnlessTold();
    void downloadingFolderKeepsItsPictures();
    void firstQueuedDownloadTipsOnce();
    void emptyListsShowThePasteGuide_data();
    void emptyListsShowThePasteGuide();
    void folderQuestionWaitsForAQuietMoment_data();
    void folderQuestionWaitsForAQuietMoment();
    void folderQuestionWaitsForAnOpenModalWindow();
    void folderQuestionShowsThePathWhereItFits_data();
    void folderQuestionShowsThePathWhereItFits();
    void openFolderSaysWhenNothingOpens_data();
    void openFolderSaysWhenNothingOpens();

private:
    std::unique_ptr<FakeLibraryBackend> m_backend;
};

void TestDownloadingWd::init()
{
    m_backend = std::make_unique<FakeLibraryBackend>();
    // The folder tip, a modal question 5 s after the first queued download, is the concern of
    // one case only: elsewhere a case that outlasts 5 s on a loaded machine would wait on it.
    Config::instance()->setPathTip(true);
}

void TestDownloadingWd::cleanup()
{
    m_backend.reset();
    DownloadingWd::setConfirmHook(nullptr);
    StopDownloadMessageBox::setConfirmHook(nullptr);
}

void TestDownloadingWd::windowSlides()
{
    DownloadingWd page;
    QSignalSpy counts(&page, &DownloadingWd::sDownloadingCountChanged);
    page.loadAllDbLibraryItemVec(queue(25));
    QCOMPARE(page.list()->count(), 20);
    QCOMPARE(page.shownCount(), 25);
    QCOMPARE(counts.last().at(0).toInt(), 25);
    QCOMPARE(number(page.rowAt(0)), QStringLiteral("01"));
    QCOMPARE(page.rowAt(0)->statusText(), QStringLiteral("Stop"));
    QVERIFY(page.buttonBar()->isEnabled());
    emit page.list()->sScrollBarMax();
    QCOMPARE(page.list()->count(), 20);
    QCOMPARE(page.rowAt(0)->fileId(), qint64(2));
    QCOMPARE(page.rowAt(19)->fileId(), qint64(21));
    QCOMPARE(number(page.rowAt(19)), QStringLiteral("21"));
    emit page.list()->sScrollBarMin();
    QCOMPARE(page.rowAt(0)->fileId(), qint64(1));
    QCOMPARE(page.rowAt(19)->fileId(), qint64(20));

    DownloadingWd small;
    small.loadAllDbLibraryItemVec(queue(5));
    emit small.list()->sScrollBarMax();
    QCOMPARE(small.list()->count(), 5);
}

// After a restart the unfinished records come back newest first, as the library reads them; the
// page still shows the queue in its own order, and scrolling down to the end and back up again
// brings every record in once, one at a time, never a row twice.
void TestDownloadingWd::restartShowsTheQueueInOrderAndScrollsWithoutRepeats()
{
    QList<LibraryItemPtr> newestFirst = queue(25);
    std::reverse(newestFirst.begin(), newestFirst.end());
    DownloadingWd page;
    page.resize(862, 584);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.loadAllDbLibraryItemVec(newestFirst);
    QCOMPARE(page.shownCount(), 25);

    auto shown = [&page] {
        QVector<qint64> ids;
        for (int i = 0; i < page.list()->count(); ++i)
            ids.append(page.rowAt(i)->fileId());
        return ids;
    };
    auto run = [](qint64 first, qint64 last) {
        QVector<qint64> ids;
        for (qint64 id = first; id <= last; ++id)
            ids.append(id);
        return ids;
    };
    QCOMPARE(shown(), run(1, 20));
    for (int i = 0; i < page.list()->count(); ++i)
        QCOMPARE(number(page.rowAt(i)), QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
    QVERIFY2(page.list()->verticalScrollBar()->maximum() > 0, "more rows than the window holds");

    // The wheel against either end of the list, as the user turns it.
    auto turnWheel = [&page](bool down) {
        QScrollBar* bar = page.list()->verticalScrollBar();
        bar->setValue(down ? bar->maximum() : bar->minimum());
        QWidget* viewport = page.list()->viewport();
        const QPoint at = viewport->rect().center();
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, down ? -120 : 120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
    };
    QSet<qint64> seen;
    for (qint64 id : shown())
        seen.insert(id);
    for (int turn = 0; turn < 10; ++turn) {
        turnWheel(true);
        const QVector<qint64> ids = shown();
        QCOMPARE(ids.size(), 20);
        QCOMPARE(ids, run(ids.first(), ids.first() + 19));
        for (qint64 id : ids)
            seen.insert(id);
    }
    QCOMPARE(shown(), run(6, 25));
    QCOMPARE(seen.size(), 25);
    QCOMPARE(number(page.rowAt(19)), QStringLiteral("25"));
    for (int turn = 0; turn < 10; ++turn) {
        turnWheel(false);
        const QVector<qint64> ids = shown();
        QCOMPARE(ids, run(ids.first(), ids.first() + 19));
    }
    QCOMPARE(shown(), run(1, 20));
}

void TestDownloadingWd::queuedWhileTheWindowIsFull()
{
    DownloadingWd page;
    page.loadAllDbLibraryItemVec(queue(20));
    QCOMPARE(page.stackPage(), 1);
    emit m_backend->sInsertLibraryItem(queued(500));
    QCOMPARE(page.shownCount(), 21);
    QCOMPARE(page.list()->count(), 20);
    QVERIFY(!page.rowOf(500));
    // A record that is not downloading never reaches the page.
    emit m_backend->sInsertLibraryItem(makeRecord(501, LibraryItem::Video, QStringLiteral("done")));
    QCOMPARE(page.shownCount(), 21);
    // Counted in advance by a batch announcement: not counted again.
    LibraryItemPtr batch = queued(502);
    batch->countsInDownloading = false;
    emit m_backend->sInsertLibraryItem(batch);
    QCOMPARE(page.shownCount(), 21);
}

// A link pasted at start-up, before the library has been read, is in that read too, as it was
// stored then. Its row stays the one the queue reports to, and fails with its own error.
void TestDownloadingWd::linkPastedWhileTheLibraryLoadsKeepsItsRow_data()
{
    // beforeThePage: queued before the page was made (handed over at start), so the page never
    // saw it announced and first meets it in the library's read.
    QTest::addColumn<bool>("beforeThePage");
    QTest::newRow("while the library loads") << false;
    QTest::newRow("before the page was made") << true;
}

void TestDownloadingWd::linkPastedWhileTheLibraryLoadsKeepsItsRow()
{
    QFETCH(bool, beforeThePage);
    const LibraryItemPtr pasted = queued(7, LibraryItem::FlagParsing | LibraryItem::FlagWaiting);
    if (beforeThePage)
        m_backend->add(pasted);
    DownloadingWd page;
    page.resize(862, 584);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    DownloadingOperateWd* row = nullptr;
    if (!beforeThePage) {
        emit m_backend->sInsertLibraryItem(pasted);
        row = page.rowOf(7);
        QVERIFY(row);
    }

    QList<LibraryItemPtr> stored{queued(7, 0), queued(3), queued(2), queued(1)};
    page.loadAllDbLibraryItemVec(stored);
    // The row made before the read stays; one made by it drives the record the queue holds.
    if (beforeThePage)
        row = page.rowOf(7);
    else
        QCOMPARE(page.rowOf(7), row);
    QVERIFY(row);
    QCOMPARE(m_backend->records.value(7), pasted);
    QCOMPARE(pasted->downloadFlags, LibraryItem::FlagParsing | LibraryItem::FlagWaiting);
    QCOMPARE(page.shownCount(), 4);
    QCOMPARE(page.list()->count(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(page.rowAt(i)->fileId(), qint64(i < 3 ? i + 1 : 7));
        QCOMPARE(number(page.rowAt(i)), QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
    }

    pasted->setHttpCode(404);
    pasted->downloadFlags = LibraryItem::FlagFailed;
    emit m_backend->sUpdateLibraryItem(pasted);
    QCOMPARE(page.rowOf(7), row);
    QVERIFY2(row->statusText().contains(QLatin1String("Error Code(404)")), qPrintable(row->statusText()));
}

// A paste of many links queues them all in one turn of the event loop: that turn builds rows only
// for a while, and the window fills up in order over the turns after it.
void TestDownloadingWd::manyQueuedAtOnceFillTheWindowOverSeveralTurns()
{
    DownloadingWd page;
    page.resize(862, 584);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QElapsedTimer turn;
    turn.start();
    for (int i = 1; i <= 60; ++i)
        emit m_backend->sInsertLibraryItem(queued(i));
    // The first record has its row at once; the turn stops building soon after its budget.
    QVERIFY(page.rowOf(1));
    QVERIFY(page.list()->count() >= 1);
    const int builtInTheTurn = page.list()->count();
    QVERIFY2(builtInTheTurn < DownloadingWd::WindowSize || turn.elapsed() < 3 * DownloadingWd::RowBudgetMs,
             "a turn with time for every row of the window");
    QCOMPARE(page.shownCount(), 60);
    QTRY_COMPARE(page.list()->count(), int(DownloadingWd::WindowSize));
    for (int i = 0; i < page.list()->count(); ++i) {
        QCOMPARE(page.rowAt(i)->fileId(), qint64(i + 1));
        QCOMPARE(number(page.rowAt(i)), QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
    }
    // No more rows than the window holds, however long the queue.
    QTest::qWait(50);
    QCOMPARE(page.list()->count(), int(DownloadingWd::WindowSize));
}

// The tip about the save folder comes a few seconds after the very first queued download, once
// in the program's life, as a question that can be turned down.
void TestDownloadingWd::firstQueuedDownloadTipsOnce()
{
    int questions = 0;
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&questions] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ++questions;
            dialog->reject();
        }
    });
    answer.start(50);

    Config::instance()->setPathTip(false);
    DownloadingWd page;
    QSignalSpy tip(&page, &DownloadingWd::sTipChangeSavePath);
    emit m_backend->sInsertLibraryItem(queued(600));
    emit m_backend->sInsertLibraryItem(queued(601));
    QVERIFY(Config::instance()->getPathTip());
    QCOMPARE(tip.size(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(questions, 1, 30000);
    // A second tip would have been due at nearly the same moment as the first.
    QTest::qWait(300);
    QCOMPARE(tip.size(), 1);
    QCOMPARE(questions, 1);

    DownloadingWd later;
    QSignalSpy none(&later, &DownloadingWd::sTipChangeSavePath);
    emit m_backend->sInsertLibraryItem(queued(602));
    QVERIFY(!none.wait(6000));
    QCOMPARE(questions, 1);
}

void TestDownloadingWd::folderQuestionWaitsForAQuietMoment_data()
{
    // What the user is doing over the window when the question falls due, for how long.
    QTest::addColumn<QString>("doing");
    QTest::addColumn<int>("busyMs");
    QTest::newRow("nothing") << QString() << 0;
    QTest::newRow("holding a button down") << QStringLiteral("hold") << 3 * QuietMoment::QuietMs;
    QTest::newRow("moving the pointer") << QStringLiteral("move") << 3 * QuietMoment::QuietMs;
    QTest::newRow("clicking") << QStringLiteral("click") << 3 * QuietMoment::QuietMs;
}

void TestDownloadingWd::folderQuestionWaitsForAQuietMoment()
{
    QFETCH(QString, doing);
    QFETCH(int, busyMs);
    // A button an earlier case left down would hold the question back for good.
    QCOMPARE(QGuiApplication::mouseButtons(), Qt::NoButton);
    // The input is judged as the program received it, not as the test meant to send it: on a
    // loaded machine two steps of the pointer may lie further apart than a quiet spell, and the
    // program may then rightly ask.
    ReceivedInput input;
    int questions = 0;
    qint64 askedAfterInput = -1;
    bool askedWhileHeld = false;
    ModalRunner::setRunner([&](QDialog*) {
        ++questions;
        askedAfterInput = input.msSinceInput();
        askedWhileHeld = input.buttonHeld();
        return int(QDialog::Rejected);
    });
    DownloadingWd page;
    page.resize(800, 500);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QWindow* window = page.windowHandle();
    const QPoint at(400, 250);

    if (doing == QLatin1String("hold"))
        QTest::mousePress(window, Qt::LeftButton, {}, at);
    emit page.sTipChangeSavePath();
    QElapsedTimer busy;
    busy.start();
    int step = 0;
    while (busy.elapsed() < busyMs) {
        // Every step goes somewhere new, the first one too: an earlier case left the pointer at
        // `at`, and Qt drops a move that does not change the position, so the program would
        // rightly see no input until the second step.
        if (doing == QLatin1String("move"))
            QTest::mouseMove(window, at + QPoint(1 + step % 40, 1 + step % 30));
        else if (doing == QLatin1String("click"))
            QTest::mouseClick(window, Qt::LeftButton, {}, at);
        ++step;
        QTest::qWait(QuietMoment::PollMs);
    }
    if (doing == QLatin1String("hold"))
        QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    QVERIFY(doing.isEmpty() || input.seen());
    QTRY_COMPARE_WITH_TIMEOUT(questions, 1, 10 * QuietMoment::QuietMs);
    // Asked only once the user has let the program be for a moment, with no button down, and
    // only once.
    QVERIFY(!askedWhileHeld);
    if (input.seen())
        QVERIFY2(askedAfterInput >= QuietMoment::QuietMs, qPrintable(QString::number(askedAfterInput)));
    QTest::qWait(3 * QuietMoment::PollMs);
    QCOMPARE(questions, 1);
    ModalRunner::setRunner(nullptr);
}

void TestDownloadingWd::folderQuestionWaitsForAnOpenModalWindow()
{
    int questions = 0;
    ModalRunner::setRunner([&](QDialog*) {
        ++questions;
        return int(QDialog::Rejected);
    });
    DownloadingWd page;
    page.resize(800, 500);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Another question is up, as the update offer can be when the timer fires.
    QDialog other(&page);
    other.setModal(true);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    emit page.sTipChangeSavePath();
    QTest::qWait(3 * QuietMoment::QuietMs);
    QCOMPARE(questions, 0);
    // Asked once the other is answered.
    other.reject();
    QTRY_COMPARE_WITH_TIMEOUT(questions, 1, 10 * QuietMoment::QuietMs);
    ModalRunner::setRunner(nullptr);
}

void TestDownloadingWd::statusLines()
{
    DownloadingWd page;
    LibraryItemPtr item = queued(1, 0x8);
    emit m_backend->sInsertLibraryItem(item);
    DownloadingOperateWd* row = page.rowOf(1);
    QVERIFY(row);
    QCOMPARE(row->statusText(), QStringLiteral("Waiting in queue"));
    const struct
    {
        int flags;
        int code;
        const char* text;
    } cases[] = { { 0x10, 200, "Converting music ..." }, { 0x20, 200, "Merging video ..." }, { 0x2, 200, "Paused" },
        { 0x2000, 200, "Stop" } };
    for (const auto& c : cases) {
        item->downloadFlags = c.flags;
        item->httpCode = c.code;
        emit m_backend->sUpdateLibraryItem(item);
        QCOMPARE(row->statusText(), QLatin1String(c.text));
        QCOMPARE(row->statusKey, QLatin1String(c.text));
    }
    // Failed with a code: the error text and a Report link; a failure reported as success shows no line.
    item->downloadFlags = 0x40;
    item->httpCode = 404;
    emit m_backend->sUpdateLibraryItem(item);
    QVERIFY(row->statusText().contains(QStringLiteral("404")));
    QVERIFY(row->statusText().contains(QStringLiteral("Report")));
    item->httpCode = 206;
    item->downloadFlags = 0x1;
    emit m_backend->sUpdateLibraryItem(item);
    QVERIFY(row->findChild<QWidget*>(QStringLiteral("downloadingStatus"))->isHidden());
    QVERIFY(!row->findChild<QWidget*>(QStringLiteral("downloadingData"))->isHidden());
}

void TestDownloadingWd::progressAndTitlePaintInTheNextTurn()
{
    // The queue reports progress for many rows in one turn: a row that painted its bar at each
    // report, with a flush to the X server each time, held the window up for as many paints.
    DownloadingWd page;
    page.resize(900, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    LibraryItemPtr item = queued(1, 0x1);
    emit m_backend->sInsertLibraryItem(item);
    DownloadingOperateWd* row = page.rowOf(1);
    QVERIFY(row);
    auto* bar = row->findChild<QProgressBar*>(QStringLiteral("downloading_progressbar"));
    QVERIFY(bar);
    QTRY_VERIFY(bar->isVisible());
    QCoreApplication::processEvents();
    EventCount paints(bar, QEvent::Paint);
    for (int percent : { 10, 35, 60 }) {
        item->setPercent(percent);
        emit m_backend->sUpdateLibraryItem(item);
    }
    QCOMPARE(paints.count(), 0);
    QCOMPARE(bar->value(), 60);
    QTRY_VERIFY(paints.count() > 0);
    const int painted = paints.count();
    QCoreApplication::processEvents();
    QCOMPARE(paints.count(), painted);

    // The same title again is neither measured nor set again: a text put on the label behind the
    // row's back stays, and the tip is not replaced. A new title replaces text and tip.
    auto* title = row->findChild<QLabel*>(QStringLiteral("downloadingTitle"));
    QCOMPARE(title->text(), item->title);
    title->setText(QStringLiteral("left alone"));
    EventCount tips(title, QEvent::ToolTipChange);
    emit m_backend->sUpdateLibraryItem(item);
    QCOMPARE(title->text(), QStringLiteral("left alone"));
    QCOMPARE(tips.count(), 0);
    item->title = QStringLiteral("another clip");
    emit m_backend->sUpdateLibraryItem(item);
    QCOMPARE(title->text(), QStringLiteral("another clip"));
    QVERIFY(title->toolTip().contains(QStringLiteral("another clip")));
}

void TestDownloadingWd::forbiddenRecordsAreRecreatedFourTimes()
{
    DownloadingWd page;
    LibraryItemPtr current = queued(1, 0x1);
    emit m_backend->sInsertLibraryItem(current);
    for (int attempt = 1; attempt <= 5; ++attempt) {
        current->httpCode = 403;
        current->downloadFlags = 0x40;
        current->specQuality = 720;
        emit m_backend->sUpdateLibraryItem(current);
        if (attempt <= 4) {
            QCOMPARE(m_backend->recreated.size(), attempt);
            QVERIFY(!page.rowOf(current->fileId));
            current = m_backend->records.value(m_backend->lastId);
            QVERIFY(page.rowOf(current->fileId));
        }
    }
    QCOMPARE(m_backend->recreated.size(), 4);
    QVERIFY(page.rowOf(current->fileId)->statusText().contains(QStringLiteral("403")));
    QCOMPARE(page.recordCount(), 1);
    // The engine reports one failure in several updates, and the user may ask again: the link
    // has used up its re-creations for this run, so the row stays failed with its error.
    for (int report = 0; report < 3; ++report)
        emit m_backend->sUpdateLibraryItem(current);
    page.onOprateBtnClicked(current->fileId, 0x1);
    QCOMPARE(m_backend->recreated.size(), 4);
    QCOMPARE(m_backend->started, QVector<qint64> { current->fileId });
    QVERIFY(page.rowOf(current->fileId)->statusText().contains(QStringLiteral("403")));
    QCOMPARE(page.recordCount(), 1);
}

void TestDownloadingWd::archivingTheLastRecord()
{
    const QString folder = StoragePath::getDownloadingPath();
    QFile junk(folder + QStringLiteral("partial.mp4.part"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.close();
    QFile keep(folder + QStringLiteral("cover.png"));
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.close();
    DownloadingWd page;
    LibraryItemPtr item = queued(1, 0x1);
    emit m_backend->sInsertLibraryItem(item);
    QSignalSpy done(m_backend.get(), &LibraryBackend::sAllTaskComplete);
    emit m_backend->sArchivesLibraryItem(item);
    QCOMPARE(page.list()->count(), 0);
    QCOMPARE(page.stackPage(), 2);
    QCOMPARE(page.shownCount(), 0);
    QCOMPARE(done.count(), 1);
    QVERIFY(!QFile::exists(junk.fileName()));
    QVERIFY(QFile::exists(keep.fileName()));
}

void TestDownloadingWd::batchCounts()
{
    DownloadingWd page;
    page.loadAllDbLibraryItemVec(queue(3));
    emit m_backend->sBatchNewItemCount(10);
    QCOMPARE(page.shownCount(), 13);
    emit m_backend->sBatchNewItemCount(-1);
    QCOMPARE(page.shownCount(), 3);
}

void TestDownloadingWd::startAllGoesOnPastBusyRecords()
{
    DownloadingWd page;
    page.loadAllDbLibraryItemVec({ queued(1), queued(2), queued(3), queued(4), queued(5) });
    m_backend->records.value(1)->downloadFlags = 0x2;
    m_backend->records.value(2)->downloadFlags = 0x10;
    m_backend->records.value(3)->downloadFlags = 0x2;
    m_backend->records.value(4)->downloadFlags = 0x100;
    m_backend->records.value(5)->downloadFlags = 0x20;
    page.onStartall();
    QCOMPARE(m_backend->started, (QVector<qint64> { 1, 3, 4 }));
}

void TestDownloadingWd::pauseAllDuringABatch()
{
    DownloadingWd page;
    page.loadAllDbLibraryItemVec(queue(3));
    page.onPauseAll();
    QVERIFY(!m_backend->allPaused);
    QCOMPARE(m_backend->paused.size(), 3);
    m_backend->batchInserting = true;
    page.onPauseAll();
    QVERIFY(m_backend->allPaused);
}

void TestDownloadingWd::pauseAllLeavesFailedRowsFailed()
{
    DownloadingWd page;
    QList<LibraryItemPtr> rows = queue(3);
    // Read back failed, with its reason.
    rows[1]->httpCode = 404;
    rows[1]->storedFailCode = 404;
    page.loadAllDbLibraryItemVec(rows);
    // Failed in this run.
    LibraryItemPtr failing = queued(4, 0x1);
    emit m_backend->sInsertLibraryItem(failing);
    failing->downloadFlags = 0x40;
    failing->httpCode = 404;
    emit m_backend->sUpdateLibraryItem(failing);
    page.onPauseAll();
    std::sort(m_backend->paused.begin(), m_backend->paused.end());
    QCOMPARE(m_backend->paused, (QVector<qint64> { 1, 3 }));
    QVERIFY(rows[1]->hasFailed());
    QVERIFY(failing->hasFailed());
}

void TestDownloadingWd::aFailureIsReportedOnce_data()
{
    QTest::addColumn<qint64>("fileId");
    QTest::addColumn<bool>("readBack");
    QTest::addColumn<int>("events");
    // A failure read back with its row was reported in the run that stored it.
    QTest::newRow("failed in an earlier run") << qint64(7001) << true << 0;
    QTest::newRow("failed in this run") << qint64(7002) << false << 1;
}

void TestDownloadingWd::aFailureIsReportedOnce()
{
    QFETCH(qint64, fileId);
    QFETCH(bool, readBack);
    QFETCH(int, events);
    GAnalytics::instance()->setSendingEnabled(false);
    GAnalyticsWorker* worker = GAnalytics::instance()->worker();
    DownloadingWd page;
    LibraryItemPtr item = queued(fileId, 0x1);
    int before = 0;
    if (readBack) {
        item->httpCode = 404;
        item->storedFailCode = 404;
        before = worker->queueLength();
        page.loadAllDbLibraryItemVec({ item });
    } else {
        emit m_backend->sInsertLibraryItem(item);
        before = worker->queueLength();
        item->downloadFlags = 0x40;
        item->httpCode = 404;
    }
    for (int update = 0; update < 3; ++update)
        emit m_backend->sUpdateLibraryItem(item);
    QVERIFY(page.rowOf(fileId)->statusText().contains(QStringLiteral("404")));
    QCOMPARE(worker->queueLength() - before, events);
}

void TestDownloadingWd::maxTasks()
{
    DownloadingWd page;
    QCOMPARE(page.maxTasksBox()->count(), 6);
    page.maxTasksBox()->setCurrentIndex(2);
    QCOMPARE(Config::instance()->getSettingsMaxDownloadTasks(), 3);
    Config::instance()->setSettingsMaxDownloadTasks(5);
    QCOMPARE(page.maxTasksBox()->currentIndex(), 4);
    page.onMaxDownloadTasksIndexChange(-1);
    QCOMPARE(Config::instance()->getSettingsMaxDownloadTasks(), 5);
}

void TestDownloadingWd::deletingRows()
{
    DownloadingWd page;
    QList<LibraryItemPtr> list = queue(25);
    list[3]->mediaLocation = LibraryItem::PlaylistRow;
    page.loadAllDbLibraryItemVec(list);
    page.onOperateWdRemoveItem(5);
    QCOMPARE(m_backend->removed, QVector<qint64> { 5 });
    QCOMPARE(page.list()->count(), 20);
    QCOMPARE(page.rowAt(19)->fileId(), qint64(21));
    QCOMPARE(page.shownCount(), 24);
    QCOMPARE(number(page.rowAt(4)), QStringLiteral("05"));
    page.onOperateWdRemoveItem(4);
    QCOMPARE(m_backend->stoppedLoaders, QVector<qint64> { 4 });
    page.onOperateWdRemoveItem(999);
    QCOMPARE(page.shownCount(), 23);
}

void TestDownloadingWd::deleteAll()
{
    DownloadingWd page;
    int asked = 0;
    bool answer = false;
    DownloadingWd::setConfirmHook([&](const QString&, QWidget*) {
        ++asked;
        return answer;
    });
    page.onEmptyall();
    QCOMPARE(asked, 0);
    page.loadAllDbLibraryItemVec(queue(4));
    page.onEmptyall();
    QCOMPARE(asked, 1);
    QCOMPARE(page.list()->count(), 4);
    QCOMPARE(m_backend->clearing, (QVector<bool> { true, false }));
    answer = true;
    page.onEmptyall();
    QCOMPARE(page.list()->count(), 4);
    QTRY_COMPARE(page.list()->count(), 0);
    QCOMPARE(m_backend->removedTogether.size(), 4);
    QCOMPARE(page.shownCount(), 0);
    QVERIFY(!page.buttonBar()->isEnabled());
}

void TestDownloadingWd::continueAfterLoginMatchesTheHost()
{
    DownloadingWd page;
    page.loadAllDbLibraryItemVec({ queued(1, 0, QStringLiteral("https://www.video.example/a")),
        queued(2, 0, QStringLiteral("https://other.example/?next=video.example")),
        queued(3, 0, QStringLiteral("https://video.example/b")) });
    for (qint64 id : { 1, 2, 3 })
        m_backend->records.value(id)->downloadFlags = 0x40;
    page.onContinueDownload(QStringLiteral("https://video.example/login"));
    QCOMPARE(page.rowOf(1)->state(), 0x1);
    QCOMPARE(page.rowOf(2)->state(), 0x2000);
    QCOMPARE(page.rowOf(3)->state(), 0x1);
    QCOMPARE(m_backend->started, (QVector<qint64> { 1, 3 }));
    page.onContinueDownload(QStringLiteral("not a link"));
    QCOMPARE(m_backend->started.size(), 2);
}

void TestDownloadingWd::operateToggle_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("downloading") << 0x1 << 0x2;
    QTest::newRow("paused while merging") << 0x200 << 0x20;
    QTest::newRow("merging") << 0x20 << 0x200;
    QTest::newRow("paused while converting") << 0x100 << 0x10;
    QTest::newRow("converting and waiting to convert") << 0x410 << 0x100;
    QTest::newRow("paused") << 0x2 << 0x1;
    QTest::newRow("failed") << 0x40 << 0x1;
    QTest::newRow("new") << 0 << 0x1;
    QTest::newRow("stopped") << 0x2000 << 0x1;
    QTest::newRow("waiting") << 0x8 << -1;
    QTest::newRow("parsing") << 0x1000 << -1;
}

void TestDownloadingWd::operateToggle()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QWidget page;
    DownloadingOperateWd row(1, from, nullptr, queued(1, from), &page);
    QSignalSpy asked(&row, &DownloadingOperateWd::oprateBtnClicked);
    row.onOperateBtnClicked();
    if (to < 0) {
        QCOMPARE(asked.count(), 0);
        QCOMPARE(row.state(), from);
        return;
    }
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.at(0).at(1).toInt(), to);
    QCOMPARE(row.state(), to);
}

void TestDownloadingWd::rowErrorLines_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("login");
    QTest::addColumn<bool>("retries");
    QTest::newRow("login") << 10003 << "Download requires login to the source site." << true << false;
    QTest::newRow("private") << 100032 << "This is a private video." << true << false;
    QTest::newRow("no access") << 30005 << "No access to this content." << false << false;
    QTest::newRow("empty list") << 10002 << "This list has no videos." << false << false;
    QTest::newRow("transfer") << 23 << "Error: 23" << false << true;
    QTest::newRow("other") << 404 << "Report" << false << false;
}

void TestDownloadingWd::aLongFailureKeepsItsLinkInView_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("link");
    QTest::newRow("report") << 3006 << "Report";
    QTest::newRow("retry") << int(NetworkErrorCode::DiskFull) << "Retry";
}

// A failure text longer than its line (a cause after the code, a language with longer words) is
// cut short with its whole in the tip: it neither widens the row past the page nor pushes the
// link out of sight.
void TestDownloadingWd::aLongFailureKeepsItsLinkInView()
{
    QFETCH(int, code);
    QFETCH(QString, link);
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    LibraryItemPtr item = queued(1, 0x40);
    m_backend->add(item);
    auto* row = new DownloadingOperateWd(1, 0x40, nullptr, item, &page);
    layout->addWidget(row);
    page.resize(900, 120);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QString text
        = QStringLiteral("Error Code(3006): INTERNER FEHLER (yt-dlp: execve: Datei oder Verzeichnis "
                         "nicht gefunden, und noch viel mehr Worte, die nicht in eine Zeile passen)");
    row->setErrorCode(code);
    row->setStatusText(text, true);
    auto* status = row->findChild<QLabel*>(QStringLiteral("downloadingStatus"));
    QVERIFY(status);
    QTRY_VERIFY(status->isVisible());
    QCoreApplication::processEvents();
    QVERIFY2(row->width() <= page.width(), qPrintable(QString::number(row->width())));
    const QRect shown(status->mapTo(&page, QPoint(0, 0)), status->size());
    QVERIFY2(shown.right() < page.width(), qPrintable(QString::number(shown.right())));
    QVERIFY(status->text().contains(link));
    const QFontMetrics metrics(status->font());
    QTextDocument drawn;
    drawn.setHtml(status->text());
    QVERIFY2(metrics.horizontalAdvance(drawn.toPlainText()) <= status->contentsRect().width(),
        qPrintable(drawn.toPlainText()));
    QVERIFY(status->toolTip().contains(QStringLiteral("nicht in eine Zeile passen")));
    QVERIFY(row->statusText().contains(QStringLiteral("nicht in eine Zeile passen")));
}

void TestDownloadingWd::rowErrorLines()
{
    QFETCH(int, code);
    QFETCH(QString, shown);
    QFETCH(bool, login);
    QFETCH(bool, retries);
    QWidget page;
    LibraryItemPtr item = queued(1, 0x40);
    m_backend->add(item);
    DownloadingOperateWd row(1, 0x40, nullptr, item, &page);
    row.setErrorCode(code);
    row.setStatusText(QStringLiteral("<b>Error Code(404)</b>"), true);
    QVERIFY(row.statusText().contains(shown));
    QCOMPARE(!row.findChild<QPushButton*>(QStringLiteral("downloading_login_btn"))->isHidden(), login);
    // Text from outside never turns into markup.
    if (code == 404)
        QVERIFY(row.statusText().contains(QStringLiteral("&lt;b&gt;")));
    QSignalSpy asked(&row, &DownloadingOperateWd::oprateBtnClicked);
    int reports = 0;
    DownloadingOperateWd::setReportHook([&reports](int, const QString&, const LibraryItemPtr&) { ++reports; });
    row.onDownloadingStatusClicked();
    QCOMPARE(asked.count(), retries ? 1 : 0);
    QCOMPARE(reports, code == 404 ? 1 : 0);
    DownloadingOperateWd::setReportHook(nullptr);

    // Right after a restart with the site's cookies, a login report reads as waiting once.
    if (login) {
        item->siteLoginRestart = 0;
        row.setErrorCode(code);
        row.setStatusText(QStringLiteral("x"), true);
        QCOMPARE(row.statusText(), QStringLiteral("Waiting in queue"));
        QCOMPARE(item->siteLoginRestart, -1);
    }
}

void TestDownloadingWd::errorLinesFollowTheLanguage()
{
    // A row that failed before the language changed tells its error in the new language.
    DownloadingWd page;
    LibraryItemPtr item = queued(1, LibraryItem::FlagFailed);
    item->httpCode = 404;
    emit m_backend->sInsertLibraryItem(item);
    DownloadingOperateWd* row = page.rowOf(1);
    QVERIFY(row);
    QVERIFY2(row->statusText().contains(QLatin1String("PAGE NOT FOUND")), qPrintable(row->statusText()));

    FailedRowTranslator german;
    QCoreApplication::installTranslator(&german);
    page.onLanguageChangedNotify();
    row->onLanguageChangedNotify();
    const QString shown = row->statusText();
    QCoreApplication::removeTranslator(&german);
    QVERIFY2(shown.startsWith(QLatin1String("Fehlercode(404): SEITE NICHT GEFUNDEN")), qPrintable(shown));
    QVERIFY2(shown.contains(QLatin1String("Melden")), qPrintable(shown));
    QVERIFY(row->showsError());
}

void TestDownloadingWd::badgesAndErrorsDescribeTheFile_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("hasCc");
    QTest::addColumn<bool>("read");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("badge");
    QTest::addColumn<bool>("cc");
    QTest::addColumn<QString>("status");
    const int video = LibraryItem::Video | LibraryItem::Downloading;
    const int music = LibraryItem::Music | LibraryItem::Downloading;
    // "read": the engine has read the source and named the file (a download address exists).
    QTest::newRow("page missing before it was read") << video << 8640 << 1 << false << 0x40 << 404 << QString()
                                                     << false << "Error Code(404): PAGE NOT FOUND";
    QTest::newRow("too many requests before it was read")
        << music << 320 << 0 << false << 0x40 << 429 << QString() << false
        << "Error Code(429): TOO MANY REQUESTS, TRY AGAIN LATER";
    QTest::newRow("file missing after it was read") << video << 720 << 0 << true << 0x40 << 404 << "720P" << false
                                                    << "Error Code(404): HTTP FILE NOT FOUND";
    QTest::newRow("waiting to be read keeps what it asked") << video << 1080 << 0 << false << 0x8 << 200
                                                            << "1080P" << false << "Waiting in queue";
    QTest::newRow("best is no height to show") << video << int(LibraryItem::BestVideoQuality) << 0 << false << 0x8
                                               << 200 << QString() << false << "Waiting in queue";
    QTest::newRow("video without subtitles") << video << 720 << 0 << true << 0x1 << 200 << "720P" << false
                                             << QString();
    QTest::newRow("video with subtitles") << video << 720 << 1 << true << 0x1 << 200 << "720P" << true << QString();
    QTest::newRow("music at its real rate") << music << 192 << 0 << true << 0x1 << 200 << "192K" << false
                                            << QString();
    QTest::newRow("a photo has no quality") << int(LibraryItem::Photo | LibraryItem::Downloading) << 720 << 0 << true
                                            << 0x1 << 200 << QString() << false << QString();
}

void TestDownloadingWd::badgesAndErrorsDescribeTheFile()
{
    QFETCH(int, kind);
    QFETCH(int, quality);
    QFETCH(int, hasCc);
    QFETCH(bool, read);
    QFETCH(int, flags);
    QFETCH(int, code);
    QFETCH(QString, badge);
    QFETCH(bool, cc);
    QFETCH(QString, status);
    DownloadingWd page;
    LibraryItemPtr item = queued(1, flags);
    item->mediaLocation = kind;
    item->quality = quality;
    item->hasCc = hasCc;
    item->httpCode = code;
    if (read)
        item->downloadUrl = QStringLiteral("https://cdn.example/file");
    emit m_backend->sInsertLibraryItem(item);
    DownloadingOperateWd* row = page.rowOf(1);
    QVERIFY(row);
    // The update the queue sends later tells the same.
    for (int pass = 0; pass < 2; ++pass) {
        auto* qualityBadge = row->findChild<QLabel*>(QStringLiteral("downloadingQuality"));
        QCOMPARE(qualityBadge->isVisibleTo(row), !badge.isEmpty());
        if (!badge.isEmpty())
            QCOMPARE(qualityBadge->text(), badge);
        QCOMPARE(row->findChild<QLabel*>(QStringLiteral("downloadingSubtitle"))->isVisibleTo(row), cc);
        if (!status.isEmpty())
            QVERIFY2(row->statusText().contains(status), qPrintable(row->statusText()));
        emit m_backend->sUpdateLibraryItem(item);
    }
}

void TestDownloadingWd::liveRowsAndTheirMenu()
{
    QWidget page;
    DownloadingOperateWd row(1, 0x1, nullptr, queued(1, 0x1), &page);
    row.setLink(QStringLiteral("https://unlisted.example/stream"));
    row.setLive(true);
    QVERIFY(!row.isLiveShown());
    row.setDuration(QStringLiteral("00:00"));
    row.setLive(true);
    QVERIFY(row.isLiveShown());
    QVERIFY(!row.findChild<QPushButton*>(QStringLiteral("download_end_btn"))->isHidden());
    QVERIFY(row.findChild<QPushButton*>(QStringLiteral("downloading_op_btn"))->isHidden());

    DownloadingMenu menu(&row);
    menu.setEndEntryVisible(false);
    QCOMPARE(menu.height(), 96);
    const QPushButton* openLink = menu.entries().at(1);
    const int textWidth = QFontMetrics(openLink->font()).horizontalAdvance(openLink->text());
    QCOMPARE(menu.width(), textWidth + 100 > 186 ? textWidth + 110 : 186);
    QVERIFY(menu.entries().at(0)->isHidden());
    menu.setEndEntryVisible(true);
    QCOMPARE(menu.height(), 143);
    QSignalSpy end(&menu, &DownloadingMenu::sEndClicked);
    menu.show();
    menu.entries().at(0)->click();
    QCOMPARE(end.count(), 1);
    QVERIFY(!menu.isVisible());
}

void TestDownloadingWd::theRowMenuHasNoEmptySlot_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<bool>("compositing");
    QTest::newRow("a download, no compositor") << false << false;
    QTest::newRow("a download, a compositor") << false << true;
    QTest::newRow("a live stream, no compositor") << true << false;
    QTest::newRow("a live stream, a compositor") << true << true;
}

void TestDownloadingWd::theRowMenuHasNoEmptySlot()
{
    QFETCH(bool, live);
    QFETCH(bool, compositing);
    CompositorWatch::instance()->setOverride(compositing);
    const auto restore = qScopeGuard([] { CompositorWatch::instance()->setOverride(std::nullopt); });
    QWidget page;
    DownloadingOperateWd row(1, 0x1, nullptr, queued(1, 0x1), &page);
    DownloadingMenu menu(&row);
    menu.setEndEntryVisible(live);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // The entries fill the menu's card: below the last one there is no room for another.
    const QPushButton* last = menu.entries().last();
    const QWidget* card = last->parentWidget();
    const int below = card->height() - last->geometry().bottom() - 1;
    QVERIFY2(below <= 2, qPrintable(QString::number(below)));
    QCOMPARE(menu.entries().first()->isVisible(), live);
}

void TestDownloadingWd::endingALiveStreamAsksUnlessTold()
{
    QWidget page;
    LibraryItemPtr item = queued(1, 0x1);
    m_backend->add(item);
    DownloadingOperateWd row(1, 0x1, nullptr, item, &page);
    int asked = 0;
    StopDownloadMessageBox::setConfirmHook([&asked](QWidget*) {
        ++asked;
        return false;
    });
    Config::instance()->setStopDownloadM3u8DontRemindMeAgain(0);
    row.onEndDownloadClicked();
    QCOMPARE(asked, 1);
    Config::instance()->setStopDownloadM3u8DontRemindMeAgain(1);
    row.onEndDownloadClicked();
    QCOMPARE(asked, 1);

    // The check is stored only with Confirm.
    StopDownloadMessageBox::setConfirmHook(nullptr);
    Config::instance()->setStopDownloadM3u8DontRemindMeAgain(0);
    {
        StopDownloadMessageBox box(nullptr);
        QVERIFY(!box.dontRemind());
        box.onDontRemindMeAgain();
        box.reject();
    }
    QCOMPARE(Config::instance()->getStopDownloadM3u8DontRemindMeAgain(), 0);
    {
        StopDownloadMessageBox box(nullptr);
        box.onDontRemindMeAgain();
        box.onAccept();
        QCOMPARE(box.result(), int(QDialog::Accepted));
    }
    QCOMPARE(Config::instance()->getStopDownloadM3u8DontRemindMeAgain(), 1);
}

void TestDownloadingWd::downloadingFolderKeepsItsPictures()
{
    QTemporaryDir outside;
    QFile target(outside.filePath(QStringLiteral("precious.mp4")));
    QVERIFY(target.open(QIODevice::WriteOnly));
    target.close();
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("downloading"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/sub")));
    for (const char* name : { "a.part", "sub/b.tmp", "keep.png", "meta.json", "pack.zip" }) {
        QFile file(folder + QLatin1Char('/') + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QFile::link(outside.path(), folder + QStringLiteral("/link")));
    DownloadingWd::removeDownloadingFiles(folder);
    QVERIFY(!QFile::exists(folder + QStringLiteral("/a.part")));
    QVERIFY(!QFile::exists(folder + QStringLiteral("/sub")));
    QVERIFY(QFile::exists(folder + QStringLiteral("/keep.png")));
    QVERIFY(QFile::exists(folder + QStringLiteral("/meta.json")));
    QVERIFY(QFile::exists(folder + QStringLiteral("/pack.zip")));
    QVERIFY(!QFileInfo(folder + QStringLiteral("/link")).isSymLink());
    QVERIFY(QFile::exists(target.fileName()));
}

void TestDownloadingWd::emptyListsShowThePasteGuide_data()
{
    QTest::addColumn<GuideHost>("make");
    QTest::addColumn<QString>("guideName");
    QTest::newRow("downloading page") << GuideHost([] { return new DownloadingWd; }) << QStringLiteral("parseGuid");
    QTest::newRow("library placeholder") << GuideHost([] {
        auto* placeholder = new NoFilesYet(nullptr);
        placeholder->showHomeHint();
        return placeholder;
    }) << QStringLiteral("widget");
}

void TestDownloadingWd::emptyListsShowThePasteGuide()
{
    QFETCH(GuideHost, make);
    QFETCH(QString, guideName);
    std::unique_ptr<QWidget> host(make());
    host->resize(900, 600);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    auto* guide = host->findChild<ParseUrlGuid*>(guideName);
    QVERIFY(guide);
    QVERIFY(guide->isVisible());
    // The card with its picture and line, whole inside the page.
    auto* card = guide->findChild<QWidget*>(QStringLiteral("widget"));
    QVERIFY(card && card->isVisible());
    QCOMPARE(card->size(), QSize(480, 270));
    const QRect onHost(card->mapTo(host.get(), QPoint()), card->size());
    QVERIFY(host->rect().contains(onHost));
    auto* line = guide->findChild<QLabel*>(QStringLiteral("label_2"));
    QVERIFY(line && line->isVisible());
    QCOMPARE(line->text(), QStringLiteral("Click to paste URL(s)"));

    // A press asks the main window for the paste dialog, inside the program.
    QSignalSpy asked(IPCClient::instance(), &IPCClient::sDataReceived);
    QTest::mousePress(card, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(asked.count(), 1);
    // The release asks nothing more, and leaves no button down for the cases after this one.
    QTest::mouseRelease(card, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(asked.count(), 1);
    QCOMPARE(QGuiApplication::mouseButtons(), Qt::NoButton);
    QCOMPARE(QJsonDocument::fromJson(asked.first().first().toString().toUtf8()).object(),
        QJsonObject({{QStringLiteral("type"), QStringLiteral("showParsePage")}}));
}

void TestDownloadingWd::folderQuestionShowsThePathWhereItFits_data()
{
    QTest::addColumn<QString>("below");
    QTest::addColumn<bool>("whole");
    QTest::newRow("ordinary folder") << "Downloads/Harlune" << true;
    QTest::newRow("deep folder") << QStringLiteral("very long folder name/").repeated(6) + QStringLiteral("Harlune") << false;
}

// The location question shows the download folder whole where its line has room, elided in the
// middle only when it is longer than that line.
void TestDownloadingWd::folderQuestionShowsThePathWhereItFits()
{
    QFETCH(QString, below);
    QFETCH(bool, whole);
    QTemporaryDir root(QStringLiteral("/tmp/dl-XXXXXX"));
    const QString folder = root.path() + QLatin1Char('/') + below;
    QVERIFY(QDir().mkpath(folder));
    StoragePath* storage = StoragePath::instance();
    const QString before = storage->getLocation(false);
    storage->setLocation(folder);
    QString shown;
    int room = 0;
    int needed = 0;
    ModalRunner::setRunner([&](QDialog* dialog) {
        auto* box = qobject_cast<StdMessageBox*>(dialog);
        if (!box)
            return int(QDialog::Rejected);
        box->show();
        auto* text = box->findChild<QLabel*>(QStringLiteral("msgText"));
        // The path is the grey middle line of the message.
        const QString message = text->text();
        const int start = message.indexOf(QLatin1String("#797979;\">")) + 10;
        shown = message.mid(start, message.indexOf(QLatin1String("<br>"), start) - start).trimmed();
        QFont font(QStringLiteral("Poppins"));
        font.setPixelSize(16);
        room = text->contentsRect().width();
        needed = QFontMetrics(font).horizontalAdvance(shown);
        return int(QDialog::Rejected);
    });
    DownloadingWd page;
    page.onChangeSavePath();
    storage->setLocation(before);
    QVERIFY(!shown.isEmpty());
    QVERIFY2(needed <= room, qPrintable(QStringLiteral("%1 of %2: %3").arg(needed).arg(room).arg(shown)));
    if (whole) {
        QCOMPARE(shown, folder);
    } else {
        QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
        QVERIFY2(shown.startsWith(root.path()) && shown.endsWith(QLatin1String("/Harlune")), qPrintable(shown));
        // Only what does not fit goes: the line is used to within a few characters.
        QVERIFY2(needed > room - 40, qPrintable(QStringLiteral("%1 of %2").arg(needed).arg(room)));
    }
}

void TestDownloadingWd::openFolderSaysWhenNothingOpens_data()
{
    QTest::addColumn<bool>("opens");
    QTest::newRow("folder opens") << true;
    QTest::newRow("no file manager") << false;
}

// The toolbar's Open File Location says, as the Downloaded page's row menu does, when the desktop
// opened nothing for the download folder.
void TestDownloadingWd::openFolderSaysWhenNothingOpens()
{
    QFETCH(bool, opens);
    QTemporaryDir folder;
    StoragePath* storage = StoragePath::instance();
    const QString before = storage->getLocation(false);
    storage->setLocation(folder.path() + QLatin1Char('/'));
    QList<QUrl> opened;
    DesktopServices::setUrlOpener([&opened, opens](const QUrl& url) {
        opened.append(url);
        return opens;
    });
    const auto restore = qScopeGuard([storage, before] {
        DesktopServices::setUrlOpener({});
        storage->setLocation(before);
    });
    DownloadingWd page;
    // The toolbar is there to press once something downloads.
    page.loadAllDbLibraryItemVec(queue(1));
    page.show();
    auto* button = page.findChild<QPushButton*>(QStringLiteral("openFileBtn"));
    QVERIFY(button);
    QVERIFY(button->isEnabled());
    button->click();
    QCOMPARE(opened, QList<QUrl> { QUrl::fromLocalFile(folder.path() + QLatin1Char('/')) });
    const QList<AutoCloseFailedBox*> notices = page.findChildren<AutoCloseFailedBox*>();
    QCOMPARE(notices.size(), opens ? 0 : 1);
    if (opens)
        return;
    const QList<QLabel*> labels = notices.first()->findChildren<QLabel*>();
    QVERIFY(std::any_of(labels.begin(), labels.end(), [](const QLabel* label) {
        return label->text() == QLatin1String("No file manager could be opened to show this file.");
    }));
}

HARLUNE_TEST_MAIN(TestDownloadingWd)
#include "tst_downloadingwd.moc"
