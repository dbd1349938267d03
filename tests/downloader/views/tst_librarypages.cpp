/*
 * Runs the library pages against a fake backend and checks their records, row widgets, search,
 * deletion, tabs and notices. Records enter through setLibraryItems(), the tabs'
 * onAllLibraryData() or the backend's signals; the tests then compare the page's items, its list
 * and its row widgets, often through verifyBoundRows(). init() makes a new backend for each test
 * and cleanup() drops it, so pages live inside the test bodies and are gone before their backend.
 * List items and row widgets may both arrive in later event loop turns, so the tests poll or
 * process events before reading them.
 */
#include "common/widgets/AutoCloseFailedBox.h"
#include "common/widgets/ImageButton.h"
#include "common/widgets/StdLabel.h"
#include "downloader/engine/DataManage.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/library/DownloadBaseListWidget.h"
#include "downloader/views/library/DownloadedMainWd.h"
#include "downloader/views/library/DownloadedOperateWd.h"
#include "downloader/views/library/DownloadedWd.h"
#include "downloader/views/library/MediaFileWd.h"
#include "downloader/views/library/MusicWd.h"
#include "downloader/views/library/NoFilesYet.h"
#include "downloader/views/library/QueueLibraryBackend.h"
#include "platform/system/DesktopServices.h"
#include "tests/downloader/views/LibraryFixture.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Ids and titles count from different starts: records(25, ...) gives ids 1000 to 1024 and titles
// "Title 1" to "Title 25", so index 6 is id 1006 with "Title 7".
QVector<LibraryItemPtr> records(int count, int mediaLocation, qint64 firstId = 1000)
{
    QVector<LibraryItemPtr> list;
    for (int i = 0; i < count; ++i)
        list.append(makeRecord(firstId + i, mediaLocation, QStringLiteral("Title %1").arg(i + 1)));
    return list;
}

// The label is looked up by object name and used unchecked, so each row widget must have one. The
// text is padded, as in "01".
QString numberOf(const DownloadedOperateWd* row)
{
    return row->findChild<QLabel*>(QStringLiteral("downloadedIndex"))->text();
}

// The row numbers the full list's row widgets show, top to bottom; rows without a widget are skipped.
QStringList numbers(LibraryListPage& page)
{
    QStringList shown;
    for (int row = 0; row < page.fullList()->count(); ++row) {
        if (const DownloadedOperateWd* widget = page.rowAt(page.fullList(), row))
            shown << numberOf(widget);
    }
    return shown;
}

// The ids come from the widgets and not from the page's records, so a widget left on the wrong
// record shows up here. Rows without a widget are left out, so a position in the result equals the
// list row only while no row before it was skipped.
QList<qint64> rowIds(LibraryListPage& page, DownloadBaseListWidget* list)
{
    QList<qint64> ids;
    for (int row = 0; row < list->count(); ++row) {
        if (const DownloadedOperateWd* widget = page.rowAt(list, row))
            ids << widget->fileId();
    }
    return ids;
}

// Gives the search box's placeholder the text of a catalogue, whatever the context.
class PlaceholderTranslator final : public QTranslator
{
public:
    explicit PlaceholderTranslator(const QString& text)
        : m_text(text)
    {
    }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        // A null string tells Qt that this translator has no entry, so other texts fall through to
        // the next translator or to the source text.
        return qstrcmp(source, "Find local files") == 0 ? m_text : QString();
    }
    // The base class reports a translator with no loaded catalogue as empty, and
    // installTranslator() returns false for an empty one.
    bool isEmpty() const override { return false; }

private:
    QString m_text;
};

// Each row widget sits on the list item of its own record, with that record's number. Rows without
// a widget are passed over, but a list with none bound at all fails: nothing would be checked.
void verifyBoundRows(LibraryListPage& page, DownloadBaseListWidget* list, const QVector<LibraryItemPtr>& records)
{
    // The sizes must match first, since records.at(row) below is indexed by list row.
    QCOMPARE(list->count(), records.size());
    int bound = 0;
    for (int row = 0; row < list->count(); ++row) {
        const DownloadedOperateWd* widget = page.rowAt(list, row);
        if (!widget)
            continue;
        ++bound;
        QCOMPARE(widget->fileId(), records.at(row)->fileId);
        // Checks the link from the widget back to its item; rowAt() above went from the row to the
        // widget.
        QCOMPARE(widget->listItem(), list->item(row));
        QCOMPARE(widget->libraryItem(), records.at(row));
        // Compared as numbers, so the padded "01" on row 0 equals 1.
        QCOMPARE(numberOf(widget).toInt(), row + 1);
        // isVisibleTo() asks whether the widget would show if the list did, so this also works for
        // pages that a test never shows.
        QVERIFY(widget->isVisibleTo(list));
    }
    QVERIFY2(bound > 0, qPrintable(QStringLiteral("no row widget among %1 rows").arg(list->count())));
}

// Searches the whole page recursively, so widgets that are not on a row at the moment count as
// well.
int rowWidgetCount(QWidget& page)
{
    return page.findChildren<DownloadedOperateWd*>().size();
}

// The widget count once the page has made what it makes in idle turns (the rows next to the view,
// a few spares): how many it has after a single turn depends on the machine's load.
int settledRowWidgetCount(QWidget& page)
{
    int count = rowWidgetCount(page);
    // Settled means three equal readings in a row, 50 ms apart; any change starts the count again.
    // Readings of 5, 8, 8, 8, 8 after a first count of 0 end the loop with 8 after five waits.
    // After 5000 ms the last count is returned, settled or not.
    for (int still = 0, waited = 0; still < 3 && waited < 5000; waited += 50) {
        QTest::qWait(50);
        const int now = rowWidgetCount(page);
        still = now == count ? still + 1 : 0;
        count = now;
    }
    return count;
}

} // namespace

class TestLibraryPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyRecordHasARowAndWidgetsFollowTheView();
    void archivedItems();
    void filedBeforeTheLibraryIsReadShowsOnce_data();
    void filedBeforeTheLibraryIsReadShowsOnce();
    void filterIgnoresCaseAndShowsTextAsTyped();
    void deletingOneRowRefills();
    void deleteAllAsksFirst();
    void scrollReachesAnyRecord_data();
    void scrollReachesAnyRecord();
    void rowsStayOnTheirItemsWhileALongListFills();
    void kindPagesTakeTheirKind();
    void pagesOutOfSightFillALongLibrary();
    void rowRequestsMarkViewed();
    void fileLocationSaysWhenNothingOpens_data();
    void fileLocationSaysWhenNothingOpens();
    void tabsSplitAndCaption();
    void tabClicksAndRemoteAnchor();
    void missingFilesNeverWipeTheLibrary();
    void queueSignalsReachThePages();
    void searchPlaceholderIsNeverCut_data();
    void searchPlaceholderIsNeverCut();

private:
    std::unique_ptr<FakeLibraryBackend> m_backend;
};

void TestLibraryPages::init()
{
    m_backend = std::make_unique<FakeLibraryBackend>();
}

void TestLibraryPages::cleanup()
{
    m_backend.reset();
    // The hook is static and the tests' lambdas refer to their local variables, so it must not
    // outlive the test. Clearing it here also covers a test that stopped at a failed check.
    LibraryListPage::setConfirmHook(nullptr);
}

void TestLibraryPages::everyRecordHasARowAndWidgetsFollowTheView()
{
    DownloadedWd page;
    // Connected before the records go in, so that the count announced by setLibraryItems() is
    // caught.
    QSignalSpy counts(&page, &LibraryListPage::sUpdateTableWidgetCount);
    page.setLibraryItems(records(25, LibraryItem::Video));
    // The scroll bar spans every record: each is an item of the list from the start.
    QCOMPARE(page.fullList()->count(), 25);
    QCOMPARE(numbers(page).first(), QStringLiteral("01"));
    // The signal carries the page's number first, 0 for this page, and the record count second.
    QCOMPARE(counts.last().at(0).toInt(), 0);
    QCOMPARE(counts.last().at(1).toInt(), 25);
    // Pushing against an end neither adds nor drops records.
    for (int i = 0; i < 6; ++i)
        emit page.fullList()->sScrollBarMax();
    emit page.fullList()->sScrollBarMin();
    QCOMPARE(page.fullList()->count(), 25);
    verifyBoundRows(page, page.fullList(), page.items());
    QVERIFY(page.placeholder()->isHidden());
    QVERIFY(page.topBar()->isEnabled());
}

void TestLibraryPages::archivedItems()
{
    DownloadedWd page;
    page.setLibraryItems(records(20, LibraryItem::Video));
    const LibraryItemPtr fresh = makeRecord(5000, LibraryItem::Music, QStringLiteral("New song"));
    emit m_backend->sArchivesLibraryItem(fresh);
    QCOMPARE(page.count(), 21);
    QCOMPARE(page.fullList()->count(), 21);
    // The page reports the record it took in back to the backend, once and by file id.
    QCOMPARE(m_backend->finished, QVector<qint64> { 5000 });
    QCOMPARE(page.rowAt(page.fullList(), 0)->fileId(), qint64(5000));
    verifyBoundRows(page, page.fullList(), page.items());
    QCOMPARE(numbers(page).first(), QStringLiteral("01"));
    QCOMPARE(numbers(page).at(1), QStringLiteral("02"));

    // Neither music, video nor photo, or still downloading: not taken in by archive.
    emit m_backend->sArchivesLibraryItem(makeRecord(5001, LibraryItem::Subtitle, QStringLiteral("subs")));
    // Locations are combined flags: the Video bit alone would qualify this record, the Downloading
    // bit keeps it out.
    emit m_backend->sArchivesLibraryItem(
        makeRecord(5002, LibraryItem::Video | LibraryItem::Downloading, QStringLiteral("running")));
    QCOMPARE(page.count(), 21);

    // The first page is still alive and receives the next signal too, so from here on just the
    // small page is checked.
    DownloadedWd small;
    small.setLibraryItems(records(3, LibraryItem::Video));
    emit m_backend->sArchivesLibraryItem(fresh);
    QCOMPARE(small.fullList()->count(), 4);
    QCOMPARE(small.rowAt(small.fullList(), 0)->fileId(), qint64(5000));
    // Four rows are few enough for each to have a widget, so the whole list of numbers can be
    // compared, not just its start.
    QCOMPARE(numbers(small), (QStringList { "01", "02", "03", "04" }));
}

// The stored library is read on a thread after the window opens. A download filed in the
// meantime is announced first; the read has its stored copy, or none when it was taken before.
void TestLibraryPages::filedBeforeTheLibraryIsReadShowsOnce_data()
{
    QTest::addColumn<QString>("kind");
    // The number of records in the read apart from the filed one, which readHoldsIt adds as a
    // copy.
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("readHoldsIt");
    QTest::newRow("all, read after the filing") << "all" << 25 << true;
    QTest::newRow("all, read before the filing") << "all" << 25 << false;
    QTest::newRow("all, short library") << "all" << 3 << true;
    QTest::newRow("music, read after the filing") << "music" << 20 << true;
    QTest::newRow("music, read before the filing") << "music" << 20 << false;
}

void TestLibraryPages::filedBeforeTheLibraryIsReadShowsOnce()
{
    QFETCH(QString, kind);
    QFETCH(int, stored);
    QFETCH(bool, readHoldsIt);
    std::unique_ptr<LibraryListPage> page;
    int location = LibraryItem::Video;
    // The most row widgets the page may show at first with records bound to them; it is lower for
    // the music page, set below.
    int window = 20;
    if (kind == QLatin1String("music")) {
        page = std::make_unique<MusicWd>();
        location = LibraryItem::Music;
        window = 15;
    } else {
        page = std::make_unique<DownloadedWd>();
    }
    page->resize(862, 584);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    const LibraryItemPtr filed = makeRecord(5000, location, QStringLiteral("just filed"));
    emit m_backend->sArchivesLibraryItem(filed);
    // The page takes the announced record although no library has been handed to it yet.
    QCOMPARE(page->count(), 1);

    QVector<LibraryItemPtr> read = records(stored, location);
    // This is a second object with the same id 5000, as a read from storage would give, so the
    // page has to recognise it by id and not by pointer.
    if (readHoldsIt)
        read.prepend(makeRecord(5000, location, QStringLiteral("just filed")));
    page->setLibraryItems(read);

    // Every record once, the one filed in the meantime on top, the stored ones in their order.
    QCOMPARE(page->count(), stored + 1);
    QVector<qint64> ids;
    for (const LibraryItemPtr& item : page->items())
        ids << item->fileId;
    // With 3 stored records the order is 5000, 1000, 1001, 1002, whether or not the read held its
    // own copy of 5000.
    QVector<qint64> expected { 5000 };
    for (int i = 0; i < stored; ++i)
        expected << 1000 + i;
    QCOMPARE(ids, expected);
    // Compares the pointers: the object announced first stays in use and the copy from the read is
    // dropped.
    QCOMPARE(page->items().first(), filed);
    QTRY_COMPARE(page->fullList()->count(), stored + 1);
    // The rows in view are the first records, numbered from 01, the filed one once.
    QTRY_VERIFY(!rowIds(*page, page->fullList()).isEmpty());
    const QList<qint64> shown = rowIds(*page, page->fullList());
    QVERIFY(shown.size() <= window);
    QCOMPARE(shown.count(5000), 1);
    QCOMPARE(shown.first(), qint64(5000));
    // Row 0 belongs to the filed record, so the stored ones are shifted by one: row 1 shows 1000,
    // row 2 shows 1001.
    for (int i = 1; i < shown.size(); ++i)
        QCOMPARE(shown.at(i), qint64(1000 + i - 1));
    QCOMPARE(numbers(*page).first(), QStringLiteral("01"));
}

void TestLibraryPages::filterIgnoresCaseAndShowsTextAsTyped()
{
    DownloadedWd page;
    QVector<LibraryItemPtr> list = records(30, LibraryItem::Video);
    // The last five records keep "Title 26" to "Title 30", which the search must leave out. The
    // titles are changed before the page receives the records.
    for (int i = 0; i < 25; ++i)
        list[i]->title = QStringLiteral("ABC Song %1").arg(i);
    page.setLibraryItems(list);
    QSignalSpy counts(&page, &LibraryListPage::sUpdateTableWidgetCount);
    page.searchEdit()->setText(QStringLiteral("abc"));
    QVERIFY(page.isFiltering());
    QCOMPARE(page.filteredList()->count(), 25);
    // The matches are in a list of their own, numbered from 1 again, so it is compared with
    // filteredItems() and not with items().
    verifyBoundRows(page, page.filteredList(), page.filteredItems());
    QCOMPARE(counts.last().at(1).toInt(), 25);
    QVERIFY(page.findChild<QWidget*>(QStringLiteral("downloaded_emptyallBtn"))->isHidden());

    // The typed text is shown inside the no-match label. Unescaped, the tags would be taken as
    // formatting and vanish from view, so the label has to hold them as entities.
    page.searchEdit()->setText(QStringLiteral("<b>100%</b>"));
    QCOMPARE(page.filteredList()->count(), 0);
    QVERIFY(page.noMatchLabel()->isVisibleTo(&page));
    QVERIFY(page.noMatchLabel()->text().contains(QStringLiteral("&lt;b&gt;100%&lt;/b&gt;")));
    QCOMPARE(counts.last().at(1).toInt(), 0);

    page.findChild<QPushButton*>(QStringLiteral("downloaded_clearSearchBtn"))->click();
    QVERIFY(!page.isFiltering());
    // While a filter is on, the announced count is the number of matches; clearing it brings back
    // the count of all records.
    QCOMPARE(counts.last().at(1).toInt(), 30);
    QVERIFY(!page.findChild<QWidget*>(QStringLiteral("downloaded_emptyallBtn"))->isHidden());
    QCOMPARE(page.fullList()->count(), 30);
}

void TestLibraryPages::deletingOneRowRefills()
{
    DownloadedWd page;
    const QVector<LibraryItemPtr> list = records(25, LibraryItem::Video);
    for (const LibraryItemPtr& item : list)
        m_backend->add(item);
    page.setLibraryItems(list);
    bool answer = false;
    // The hook answers in place of the question box. It holds the answer by reference, so changing
    // the variable later changes the next reply.
    LibraryListPage::setConfirmHook([&answer](const QString&, QWidget*) { return answer; });
    page.onOperateWdRemoveItem(list.at(4)->fileId);
    // A refusal must leave both sides alone: the backend got no request and the page still has its
    // 25 records.
    QVERIFY(m_backend->removed.isEmpty());
    QCOMPARE(page.count(), 25);
    answer = true;
    page.onOperateWdRemoveItem(list.at(4)->fileId);
    QCOMPARE(m_backend->removed, QVector<qint64> { list.at(4)->fileId });
    QCOMPARE(page.count(), 24);
    // The rows below move up and are numbered anew.
    QCOMPARE(page.fullList()->count(), 24);
    QVERIFY(!rowIds(page, page.fullList()).contains(list.at(4)->fileId));
    // The test's own vector still holds the removed record, so its index 5 is the record that has
    // moved up to row 4 of the page.
    QCOMPARE(page.rowAt(page.fullList(), 4)->fileId(), list.at(5)->fileId);
    verifyBoundRows(page, page.fullList(), page.items());

    // While filtering, removing the only match shows the no-match label for the filter.
    page.searchEdit()->setText(QStringLiteral("Title 7"));
    // Just one of the 25 titles contains this text; "Title 17" does not, because the digit has to
    // follow the space.
    QCOMPARE(page.filteredList()->count(), 1);
    page.onOperateWdRemoveItem(list.at(6)->fileId);
    QCOMPARE(page.filteredList()->count(), 0);
    QVERIFY(page.noMatchLabel()->isVisibleTo(&page));
}

void TestLibraryPages::deleteAllAsksFirst()
{
    DownloadedWd page;
    const QVector<LibraryItemPtr> list = records(5, LibraryItem::Video);
    int asked = 0;
    bool answer = false;
    LibraryListPage::setConfirmHook([&](const QString&, QWidget*) {
        ++asked;
        return answer;
    });
    // With no records there is nothing to confirm, so the question must not come up at all.
    page.onEmptyallClicked();
    QCOMPARE(asked, 0);
    page.setLibraryItems(list);
    page.onEmptyallClicked();
    QCOMPARE(asked, 1);
    QVERIFY(m_backend->removedTogether.isEmpty());
    QCOMPARE(page.count(), 5);
    answer = true;
    page.onEmptyallClicked();
    // Deleting everything goes through the backend's joint removal, which the fake records apart
    // from the single removals.
    QCOMPARE(m_backend->removedTogether.size(), 5);
    QCOMPARE(page.count(), 0);
    QCOMPARE(page.fullList()->count(), 0);
    // An empty library swaps the list for the placeholder and disables the top bar.
    QVERIFY(!page.placeholder()->isHidden());
    QVERIFY(!page.topBar()->isEnabled());
}

void TestLibraryPages::scrollReachesAnyRecord_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("all") << "all";
    QTest::newRow("music") << "music";
    QTest::newRow("video") << "video";
    QTest::newRow("image") << "image";
}

void TestLibraryPages::scrollReachesAnyRecord()
{
    QFETCH(QString, kind);
    std::unique_ptr<LibraryListPage> page;
    // This default serves the music case, whose branch therefore sets no location.
    int location = LibraryItem::Music;
    if (kind == QLatin1String("all")) {
        page = std::make_unique<DownloadedWd>();
        location = LibraryItem::Video;
    } else if (kind == QLatin1String("music")) {
        page = std::make_unique<MusicWd>();
    } else if (kind == QLatin1String("video")) {
        page = std::make_unique<VideoWd>();
        location = LibraryItem::Video;
    } else {
        page = std::make_unique<ImageWd>();
        location = LibraryItem::Photo;
    }
    page->resize(900, 600);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    const int total = 2000;
    const QVector<LibraryItemPtr> list = records(total, location);
    page->setLibraryItems(list);
    DownloadBaseListWidget* rows = page->fullList();
    QScrollBar* bar = rows->verticalScrollBar();
    QTRY_COMPARE(rows->count(), total);
    const int built = settledRowWidgetCount(*page);
    // A page 600 px high has room for about six rows of 100 px, so fewer than 20 widgets for 2000
    // records shows that they follow the view and not the library.
    QVERIFY(built > 0 && built < 20);

    // End, a drag to the middle, Home, a page step and the wheel: the rows in view have their widgets at once.
    const auto visibleRow = [rows] { return rows->indexAt(QPoint(10, 10)).row(); };
    // The positions are worked out once, which is valid because the list already holds all its
    // rows and the range no longer changes.
    const QList<int> moves { bar->maximum(), bar->maximum() / 2, 0, bar->pageStep(), bar->maximum() / 3 };
    for (int value : moves) {
        bar->setValue(value);
        // One round of events is all the page gets to put widgets on the new rows; the checks
        // below do not poll.
        QCoreApplication::processEvents();
        const int top = visibleRow();
        QVERIFY(top >= 0);
        QVERIFY2(page->rowAt(rows, top), qPrintable(QStringLiteral("no row widget at %1").arg(top)));
        QCOMPARE(page->rowAt(rows, top)->fileId(), list.at(top)->fileId);
        verifyBoundRows(*page, rows, list);
    }
    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    QVERIFY(page->rowAt(rows, total - 1));
    // Four digits need no padding, so the last row reads plainly "2000".
    QCOMPARE(numberOf(page->rowAt(rows, total - 1)), QString::number(total));
    // Widgets of rows that left the view serve the rows that came in: no more are made.
    QVERIFY(rowWidgetCount(*page) <= 2 * built);

    // A new file while the user looks at the end: counted, at the top, every number moved by one.
    emit m_backend->sArchivesLibraryItem(makeRecord(9000, location, QStringLiteral("fresh")));
    QCOMPARE(page->count(), total + 1);
    QCOMPARE(rows->count(), total + 1);
    QCOMPARE(page->items().first()->fileId, qint64(9000));
    QCoreApplication::processEvents();
    verifyBoundRows(*page, rows, page->items());
    // Back at the top, the new record must have a widget that carries its id.
    bar->setValue(0);
    QCoreApplication::processEvents();
    QCOMPARE(page->rowAt(rows, 0)->fileId(), qint64(9000));
}

void TestLibraryPages::rowsStayOnTheirItemsWhileALongListFills()
{
    DownloadedWd page;
    page.resize(900, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Large enough that setLibraryItems() returns before the list is full; the test needs that
    // state, and checks it below.
    const int total = 30000;
    const QVector<LibraryItemPtr> list = records(total, LibraryItem::Video);
    page.setLibraryItems(list);
    DownloadBaseListWidget* rows = page.fullList();
    QScrollBar* bar = rows->verticalScrollBar();
    QVERIFY2(rows->count() < total, "a long list fills in later turns");

    // The user scrolls into the part that is there while the rest comes in below it.
    while (rows->count() < total && bar->maximum() < 100 * 100)
        QCoreApplication::processEvents();
    QVERIFY(rows->count() < total);
    bar->setValue(bar->maximum() / 2);
    QCoreApplication::processEvents();
    const int top = rows->indexAt(QPoint(10, 10)).row();
    QVERIFY(top > 0);
    QTRY_COMPARE(rows->count(), total);

    // Every row is one height whichever record is first, and each row widget shows on its own item
    // (widgets the page has yet to make come in the next turns).
    QTRY_COMPARE(bar->maximum() + rows->viewport()->height(), total * 100);
    // The later rows were added below the view, so the row at its top must still be the same.
    QCOMPARE(rows->indexAt(QPoint(10, 10)).row(), top);
    const auto verifyPlaced = [&] {
        QTRY_VERIFY(page.rowAt(rows, top) && page.rowAt(rows, top + 1) && page.rowAt(rows, top + 2));
        for (int row = top; row < top + 3; ++row) {
            const DownloadedOperateWd* widget = page.rowAt(rows, row);
            QVERIFY2(widget, qPrintable(QStringLiteral("no row widget at %1").arg(row)));
            QVERIFY(widget->isVisible());
            // Compared with the page's current items and not with the test's vector, because this
            // check runs again after the first record has been removed.
            QCOMPARE(widget->fileId(), page.items().at(row)->fileId);
            const QRect item = rows->visualItemRect(rows->item(row));
            QCOMPARE(item.height(), 100);
            // The widget's centre has to lie inside its own item's rectangle; a widget left behind
            // at an old position would fall into another row.
            QVERIFY(item.contains(widget->geometry().center()));
        }
    };
    verifyPlaced();
    verifyBoundRows(page, rows, list);

    // The first record goes: the next one is first, still one row high, and the rows below move up.
    emit m_backend->sRemoveLibraryItem(list.first());
    QCOMPARE(rows->count(), total - 1);
    QTRY_COMPARE(bar->maximum() + rows->viewport()->height(), (total - 1) * 100);
    QCOMPARE(rows->visualItemRect(rows->item(0)).height(), 100);
    verifyPlaced();
}

// A long library handed to the tabs at once: the pages out of sight fill their lists in later
// turns and each makes the row widgets of its first screen, every page getting its turn.
void TestLibraryPages::pagesOutOfSightFillALongLibrary()
{
    // The program opens on another view: the library's tabs are out of sight when the records come.
    QStackedWidget window;
    auto* home = new QWidget(&window);
    auto* tabs = new DownloadedMainWd(&window);
    window.addWidget(home);
    window.addWidget(tabs);
    window.resize(1000, 700);
    // The tabs are shown once before the switch to the other view, so they have been laid out at a
    // real size when the records arrive.
    window.setCurrentWidget(tabs);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.setCurrentWidget(home);
    // Each kind has its own range of ids, so none of the 6200 records shares an id with another.
    QVector<LibraryItemPtr> library = records(2500, LibraryItem::Music, 10000);
    library += records(2500, LibraryItem::Video, 20000);
    library += records(1200, LibraryItem::Photo, 30000);
    tabs->onAllLibraryData(library);

    // Every page holds all its records as list items. The page the tabs open on makes the rows its
    // view shows ahead, no more; the others make none until they are opened.
    DownloadedWd* front = tabs->allPage();
    QTRY_COMPARE(front->fullList()->count(), library.size());
    // Rounds up, so that a row partly in view counts: a viewport of 450 px gives (450 + 99) / 100
    // = 5 rows.
    const int frontScreen = (front->fullList()->viewport()->height() + 99) / 100;
    QVERIFY(frontScreen >= 3);
    for (int row = 0; row < frontScreen; ++row) {
        QTRY_VERIFY2(
            front->rowAt(front->fullList(), row), qPrintable(QStringLiteral("no row widget at %1").arg(row)));
        QCOMPARE(front->rowAt(front->fullList(), row)->fileId(), front->items().at(row)->fileId);
    }
    QCOMPARE(settledRowWidgetCount(*front), frontScreen);
    const struct
    {
        LibraryListPage* page;
        // Position of the page's button in tabs(); 0 is the page that is open at the start and is
        // checked separately.
        int tab;
        int count;
    } pages[]
        = { { tabs->musicPage(), 1, 2500 }, { tabs->videoPage(), 2, 2500 }, { tabs->imagePage(), 3, 1200 } };
    for (const auto& hidden : pages) {
        QVERIFY(!hidden.page->isVisible());
        QTRY_COMPARE(hidden.page->fullList()->count(), hidden.count);
        // The list is already full at this point, so zero shows that filling a hidden page makes
        // items but no row widgets.
        QCOMPARE(settledRowWidgetCount(*hidden.page), 0);
    }

    // Opened, a page shows the rows of its whole first screen in the same turn, the front page too
    // when the window has grown taller than what it made ahead.
    window.resize(1000, 1100);
    window.setCurrentWidget(tabs);
    // Rounds down here: the rows wholly in view are required. No events are processed after the
    // switch, so the widgets must be made while the page is being opened.
    for (int row = 0; row < front->fullList()->viewport()->height() / 100; ++row)
        QVERIFY2(
            front->rowAt(front->fullList(), row), qPrintable(QStringLiteral("no row widget at %1").arg(row)));
    // Makes sure that the taller view really needs more rows than were made ahead; otherwise the
    // loop above would prove nothing new.
    QVERIFY(front->fullList()->viewport()->height() / 100 > frontScreen);
    for (const auto& opened : pages) {
        // The press alone switches the tab; no release follows, and the list must be visible right
        // after it.
        QTest::mousePress(tabs->tabs().at(opened.tab), Qt::LeftButton);
        DownloadBaseListWidget* list = opened.page->fullList();
        QVERIFY(list->isVisible());
        const int screen = list->viewport()->height() / 100;
        QVERIFY(screen >= 3);
        for (int row = 0; row < screen; ++row) {
            const DownloadedOperateWd* widget = opened.page->rowAt(list, row);
            QVERIFY2(widget,
                qPrintable(
                    QStringLiteral("no row widget at %1 of %2").arg(row).arg(opened.page->objectName())));
            QCOMPARE(widget->fileId(), opened.page->items().at(row)->fileId);
            QVERIFY(widget->isVisibleTo(list));
        }
    }
}

void TestLibraryPages::kindPagesTakeTheirKind()
{
    MusicWd music;
    VideoWd video;
    ImageWd image;
    music.setLibraryItems({});
    video.setLibraryItems({});
    image.setLibraryItems({});
    emit m_backend->sArchivesLibraryItem(makeRecord(1, LibraryItem::Video, QStringLiteral("clip")));
    emit m_backend->sArchivesLibraryItem(makeRecord(2, LibraryItem::Photo, QStringLiteral("pic")));
    // The additional M3u8 flag must not keep a song off the music page.
    emit m_backend->sArchivesLibraryItem(makeRecord(3, LibraryItem::Music | LibraryItem::M3u8, QStringLiteral("song")));
    QCOMPARE(music.count(), 1);
    QCOMPARE(video.count(), 1);
    QCOMPARE(image.count(), 1);
    // Image rows: kind 8, no quality badge.
    DownloadedOperateWd* row = image.rowAt(image.fullList(), 0);
    QCOMPARE(row->mediaKind(), int(LibraryItem::Photo));
    QVERIFY(row->findChild<QLabel*>(QStringLiteral("downloadedQuality"))->isHidden());
    // A video row reports 0 as its kind, while music and photo rows report the record's flags, the
    // M3u8 bit included.
    QCOMPARE(video.rowAt(video.fullList(), 0)->mediaKind(), 0);
    QCOMPARE(music.rowAt(music.fullList(), 0)->mediaKind(), int(LibraryItem::Music | LibraryItem::M3u8));
    QCOMPARE(music.rowAt(music.fullList(), 0)->findChild<QLabel*>(QStringLiteral("downloadedQuality"))->text(),
        QStringLiteral("720K"));
}

void TestLibraryPages::rowRequestsMarkViewed()
{
    QTemporaryDir folder;
    DownloadedWd page;
    const LibraryItemPtr clip = makeRecord(7, LibraryItem::Video, QStringLiteral("clip"), folder.path());
    m_backend->add(clip);
    page.setLibraryItems({ clip });
    QSignalSpy notNew(&page, &LibraryListPage::sNotNewFile);
    QVERIFY(clip->isNew());
    page.onClickedItem(7);
    QVERIFY(!clip->isNew());
    QCOMPARE(notNew.count(), 1);
    page.onOpenLinkInBrowser(7);
    page.onCopyLink(7);
    QCOMPARE(m_backend->viewedLinks, QVector<qint64> { 7 });
    QCOMPARE(m_backend->copiedLinks, QVector<qint64> { 7 });
    // One entry after a click and two link requests: the record stopped being new at the click,
    // and later requests change no state again.
    QCOMPARE(m_backend->stateChanges, QVector<qint64> { 7 });
    // An unknown file id does nothing.
    page.onCopyLink(99);
    QCOMPARE(m_backend->copiedLinks.size(), 1);

    // A state change redraws the row's mark from the record.
    clip->state = FILE_STATE_NEW;
    emit m_backend->sChangeFileState(7, FILE_STATE_NEW);
    QVERIFY(page.rowAt(page.fullList(), 0)->isMarkedNew());
    page.onNotNewFile(clip.data());
    QVERIFY(!page.rowAt(page.fullList(), 0)->isMarkedNew());
}

void TestLibraryPages::fileLocationSaysWhenNothingOpens_data()
{
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("toolbar"); // the page's Open File Location button, not the row's menu
    QTest::newRow("folder opens") << true << false;
    QTest::newRow("no file manager") << false << false;
    QTest::newRow("toolbar, folder opens") << true << true;
    QTest::newRow("toolbar, no file manager") << false << true;
}

void TestLibraryPages::fileLocationSaysWhenNothingOpens()
{
    QFETCH(bool, opens);
    QFETCH(bool, toolbar);
    QTemporaryDir folder;
    QList<QUrl> opened;
    // Stands in for the desktop: it notes each address asked for and returns whether opening it
    // worked.
    DesktopServices::setUrlOpener([&opened, opens](const QUrl& url) {
        opened.append(url);
        return opens;
    });
    // The opener is shared by the whole process and refers to local variables. The guard takes it
    // out even when a check returns early, and runs before those variables are destroyed.
    const auto restore = qScopeGuard([] { DesktopServices::setUrlOpener({}); });
    DownloadedWd page;
    const LibraryItemPtr clip = makeRecord(7, LibraryItem::Video, QStringLiteral("clip"), folder.path());
    m_backend->add(clip);
    page.setLibraryItems({ clip });
    page.show();
    if (toolbar) {
        StoragePath* storage = StoragePath::instance();
        const QString before = storage->getLocation(false);
        storage->setLocation(folder.path() + QLatin1Char('/'));
        // The storage location belongs to a shared instance, so the old one is put back at the end
        // of this block, after the click has used the temporary folder.
        const auto back = qScopeGuard([storage, before] { storage->setLocation(before); });
        const QList<QPushButton*> buttons = page.findChildren<QPushButton*>();
        const auto button = std::find_if(buttons.begin(), buttons.end(),
            [](const QPushButton* b) { return b->objectName().endsWith(QLatin1String("openfolderBtn")); });
        // Must hold before the iterator is dereferenced by the click.
        QVERIFY(button != buttons.end());
        (*button)->click();
        QCOMPARE(opened, QList<QUrl> { QUrl::fromLocalFile(folder.path() + QLatin1Char('/')) });
    } else {
        // Without a session bus the folder is asked for at once, and the notice comes up with it.
        page.onOpenFileLocation(7);
        // The row's request opens the folder that holds the record's file, without the trailing
        // slash that the toolbar's storage path has.
        QCOMPARE(opened, QList<QUrl> { QUrl::fromLocalFile(folder.path()) });
    }
    const QList<AutoCloseFailedBox*> notices = page.findChildren<AutoCloseFailedBox*>();
    // A notice appears just when the opener reported failure; on success there must be none.
    QCOMPARE(notices.size(), opens ? 0 : 1);
    if (opens)
        return;
    const QList<QLabel*> labels = notices.first()->findChildren<QLabel*>();
    QVERIFY(std::any_of(labels.begin(), labels.end(), [](const QLabel* label) {
        return label->text() == QLatin1String("No file manager could be opened to show this file.");
    }));
}

void TestLibraryPages::tabsSplitAndCaption()
{
    DownloadedMainWd tabs;
    tabs.onAllLibraryData({});
    QCOMPARE(tabs.tabs().at(0)->textLabel()->text(), QStringLiteral("All (0)"));
    QCOMPARE(tabs.tabs().at(3)->textLabel()->text(), QStringLiteral("Image (0)"));

    DownloadedMainWd loaded;
    // The first record is the only one with the Music flag, so it is the one on the music page.
    // Three records carry the Video flag, yet the video page takes one, and the page of all takes
    // four of the five.
    loaded.onAllLibraryData({ makeRecord(1, LibraryItem::Music | LibraryItem::Video, QStringLiteral("both")),
        makeRecord(2, LibraryItem::Subtitle, QStringLiteral("subs")),
        makeRecord(3, LibraryItem::Video | LibraryItem::Downloading, QStringLiteral("running")),
        makeRecord(4, LibraryItem::Photo, QStringLiteral("pic")), makeRecord(5, LibraryItem::Video, QStringLiteral("clip")) });
    QCOMPARE(loaded.allPage()->count(), 4);
    QCOMPARE(loaded.musicPage()->count(), 1);
    QCOMPARE(loaded.videoPage()->count(), 1);
    QCOMPARE(loaded.imagePage()->count(), 1);
    QCOMPARE(loaded.tabs().at(0)->textLabel()->text(), QStringLiteral("All (4)"));
    QCOMPARE(loaded.tabs().at(1)->textLabel()->text(), QStringLiteral("Music (1)"));
    // A count reported under number 4 must not change the caption of the Video tab.
    loaded.onUpdateTableWidgetCount(4, 12);
    QCOMPARE(loaded.tabs().at(2)->textLabel()->text(), QStringLiteral("Video (1)"));
}

void TestLibraryPages::tabClicksAndRemoteAnchor()
{
    DownloadedMainWd tabs;
    tabs.resize(1000, 700);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    QCOMPARE(tabs.stack()->currentWidget(), static_cast<QWidget*>(tabs.allPage()));
    QTest::mousePress(tabs.tabs().at(1), Qt::LeftButton);
    QCOMPARE(tabs.stack()->currentWidget(), static_cast<QWidget*>(tabs.musicPage()));
    QVERIFY(tabs.tabs().at(1)->isChecked());
    QVERIFY(!tabs.tabs().at(0)->isChecked());
    // Read directly after the press, before any event runs: the anchor first stands at a fixed
    // point and moves to the page's own x position in a later turn. Processing events in between
    // would break this check.
    QCOMPARE(tabs.remoteAnchor()->pos(), QPoint(135, 77));
    QTRY_COMPARE(tabs.remoteAnchor()->pos(), QPoint(tabs.musicPage()->remoteAnchorPos().x(), 79));
    // A second press on the open tab must leave it checked and not toggle it off.
    QTest::mousePress(tabs.tabs().at(1), Qt::LeftButton);
    QVERIFY(tabs.tabs().at(1)->isChecked());
    QTest::mousePress(tabs.tabs().at(3), Qt::LeftButton);
    QCOMPARE(tabs.stack()->currentWidget(), static_cast<QWidget*>(tabs.imagePage()));
    QCOMPARE(tabs.remoteAnchor()->pos(), QPoint(135, 77));
    // Without an anchor in the service settings the label stays hidden.
    QVERIFY(tabs.remoteAnchor()->isHidden());
}

void TestLibraryPages::missingFilesNeverWipeTheLibrary()
{
    QTemporaryDir folder;
    DownloadedWd page;
    const LibraryItemPtr kept = makeRecord(1, LibraryItem::Video, QStringLiteral("kept"), folder.path());
    const LibraryItemPtr gone = makeRecord(2, LibraryItem::Video, QStringLiteral("gone"), folder.path());
    const LibraryItemPtr combined = makeRecord(3, LibraryItem::Video | LibraryItem::M3u8, QStringLiteral("hls"), folder.path());
    // Just the files go; their folder stays. That tells files that were deleted from a drive that
    // is absent, the case tested further down.
    QFile::remove(gone->filePath);
    QFile::remove(combined->filePath);
    page.setLibraryItems({ kept, gone, combined });
    QSignalSpy checked(&page, &DownloadedWd::sMissingFilesChecked);
    page.deleteMissingFiles();
    // The check ends after deleteMissingFiles() has returned, so its result can be read once the
    // signal has come.
    QVERIFY(checked.wait());
    // Of the two records whose files are gone, the plain video is removed and the M3u8 one is
    // kept, which leaves 2 of 3.
    QCOMPARE(m_backend->removed, QVector<qint64> { 2 });
    QCOMPARE(page.count(), 2);

    // A drive that is not there: every file looks gone, nothing is deleted.
    DownloadedWd absent;
    const LibraryItemPtr a = makeRecord(10, LibraryItem::Video, QStringLiteral("a"));
    const LibraryItemPtr b = makeRecord(11, LibraryItem::Music, QStringLiteral("b"));
    a->filePath = QStringLiteral("/media/not-mounted/a.mp4");
    b->filePath = QStringLiteral("/media/not-mounted/b.mp3");
    absent.setLibraryItems({ a, b });
    // Drops the id noted for the first page, so that the empty check below speaks for the second
    // page alone.
    m_backend->removed.clear();
    QSignalSpy absentChecked(&absent, &DownloadedWd::sMissingFilesChecked);
    absent.deleteMissingFiles();
    QVERIFY(absentChecked.wait());
    QVERIFY(m_backend->removed.isEmpty());
    QCOMPARE(absent.count(), 2);
}

void TestLibraryPages::queueSignalsReachThePages()
{
    // This test needs the real queue backend, so the fake is dropped before the other one becomes
    // the instance; the pages are made after that.
    m_backend.reset();
    QueueLibraryBackend queue;
    LibraryBackend::setInstance(&queue);
    DownloadedWd all;
    MusicWd music;
    all.setLibraryItems({});
    music.setLibraryItems({});
    const LibraryItemPtr song = makeRecord(77, LibraryItem::Music, QStringLiteral("queued song"));
    // The record passes from DataManage through the queue backend to both pages, and its Music
    // flag makes it count on each.
    emit DataManage::instance()->sArchivesLibraryItem(song);
    QCOMPARE(all.count(), 1);
    QCOMPARE(music.count(), 1);
    emit DataManage::instance()->sRemoveLibraryItems({ 77 });
    QCOMPARE(all.count(), 0);
    QCOMPARE(music.count(), 0);
    QSignalSpy played(DataManage::instance(), &DataManage::sPlayMusic);
    // The opposite direction: a signal of the backend has to come out of DataManage.
    emit queue.sPlayMusic(5);
    QCOMPARE(played.count(), 1);
    // The instance points to a local object, so it is cleared before that object goes out of
    // scope.
    LibraryBackend::setInstance(nullptr);
}

void TestLibraryPages::searchPlaceholderIsNeverCut_data()
{
    QTest::addColumn<QString>("placeholder");
    QTest::newRow("en") << QStringLiteral("Find local files");
    QTest::newRow("fr") << QStringLiteral("Rechercher des fichiers locaux");
    QTest::newRow("pt") << QStringLiteral("Localizar arquivos locais");
    QTest::newRow("de") << QStringLiteral("Lokale Dateien suchen");
}

void TestLibraryPages::searchPlaceholderIsNeverCut()
{
    QFETCH(QString, placeholder);
    PlaceholderTranslator translator(placeholder);
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Declared after the translator, so the guard takes it out of the application before it is
    // destroyed, and later tests see the usual texts.
    const auto remove = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    DownloadedWd page;
    page.resize(1000, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.onLanguageChangedNotify();
    QLineEdit* box = page.searchEdit();
    // Confirms that the catalogue's text has reached the box; without that, the widths below would
    // measure a text that is not shown.
    QCOMPARE(box->placeholderText(), placeholder);
    // The text, the frame's margins and the search button all fit in the box.
    const int text = box->fontMetrics().horizontalAdvance(placeholder);
    // The first push button that shares the box's parent; its x is the limit the text must not
    // pass. A text 190 px wide needs the button at 198 or further right.
    const int button = box->parentWidget()->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly).first()->x();
    QVERIFY2(text + 8 <= button, qPrintable(QStringLiteral("%1 px of text before %2").arg(text).arg(button)));
    QVERIFY(box->geometry().right() < box->parentWidget()->width());
    // Maps the frame around the box into page coordinates, so a frame pushed past the page's edge
    // by a long text would fail.
    QVERIFY(page.rect().contains(QRect(box->parentWidget()->mapTo(&page, QPoint()), box->parentWidget()->size())));
}

HARLUNE_TEST_MAIN(TestLibraryPages)
#include "tst_librarypages.moc"
