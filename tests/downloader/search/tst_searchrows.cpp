/*
 * Checks how search result rows share one preview and one popup, and how the list that holds them
 * stores items, data and a sliding window of rows. The row tests drive the base class through a
 * recording subclass and compare the state flags and the order of the virtual calls it makes. The
 * list tests key everything by uuid: an item is stored first, data may be added for it, and a row
 * built over that data shows it. Rows and data are deleted later rather than at once, so tests
 * that check deletion deliver the deferred deletes themselves. Hooks live in a shared services
 * object and are reset after each test.
 */
#include "downloader/views/library/DownloadBaseListWidget.h"
#include "downloader/views/search/BaseSearchItemObject.h"
#include "downloader/views/search/SearchResultList.h"
#include "downloader/views/search/model/ListItemPrivateData.h"
#include "downloader/views/search/model/SearchViewServices.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A row that records what the base asks of it.
class RecordingRow final : public BaseSearchItemObject
{
public:
    RecordingRow(int siteType, QListWidgetItem* listItem, ListItemPrivateData* data, QWidget* parent = nullptr)
        : BaseSearchItemObject(siteType, listItem, data, parent)
    {
    }

    // Clears the flag as well as recording the call, because the tests read isPreviewing() and
    // isIdle() after the base has asked for a stop.
    void stopPreview() override
    {
        calls << QStringLiteral("stopPreview");
        setPreviewing(false);
    }
    // Clears only the parsing flag. An open detail panel is not touched here, so where a test sees
    // DetailOpen vanish after this call, the base has cleared it.
    void collapseDetail() override
    {
        calls << QStringLiteral("collapseDetail");
        setParsing(false);
    }
    void ensureDetailPanel() override { calls << QStringLiteral("ensureDetailPanel"); }
    // Counted apart from calls, since the state setters all lead here and would otherwise fill the
    // call lists that the tests compare exactly.
    void updateRowLayout() override { ++layouts; }
    void toggleChecked() override
    {
        calls << QStringLiteral("toggleChecked");
        checked = !checked;
        // Many rows in these tests are built with null data, so the row's own flag is kept
        // separately and the data object is updated only when there is one.
        if (data())
            data()->setChecked(checked);
        emit checkStateChanged(checked);
    }
    void updateBatchUi() override
    {
        calls << QStringLiteral("updateBatchUi");
        updateRowLayout();
    }

    QStringList calls;
    int layouts = 0;
    bool checked = false;
};

// Puts the uuid into both titles, so a test can tell from the text alone which item it got back:
// uuid 10 gives "Item 10" and "List of 10".
QJsonObject numberedItem(int uuid)
{
    return QJsonObject { { "uuid", uuid }, { "title", QStringLiteral("Item %1").arg(uuid) },
        { "playlistTitle", QStringLiteral("List of %1").arg(uuid) } };
}

} // namespace

class TestSearchRows : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void itemHeightBySite_data();
    void itemHeightBySite();
    void stateFlagsExcludeEachOther();
    void withoutSharedStateClaimsDoNothing();
    void batchModeStopsPreviewAndCollapses();
    void leftClickTogglesOnlyInBatchMode();
    void onePreviewAndOnePopupOwner();
    void resetSharedStateClearsBothOwners();
    void destroyingTheHostKeepsTheContainer();

    void emptyList();
    void storeKeepsFirstItemAndRow();
    void windowNeighbours();
    void pendingItemsAreNumberedFromTheCounter();
    void clearRemovesEveryRow();
    void checkedStateOfAllData();

private:
    // Fills rows for the stored items first..last (uuids) into the list widget.
    void showRows(SearchResultList& list, int first, int last);

    // JSON strings received by the setPreviewVideoData hook, in call order. Only the test that
    // installs the hook fills it.
    QList<QString> m_videoData;
};

// QtTest runs this after every test function and data row, also after a failed one. The hook
// captures this object and the services instance outlives a single test, so without the reset
// later rows would still report into m_videoData.
void TestSearchRows::cleanup()
{
    SearchViewServices::instance()->setHooks({});
    m_videoData.clear();
}

void TestSearchRows::itemHeightBySite_data()
{
    QTest::addColumn<int>("siteType");
    QTest::addColumn<int>("height");
    QTest::newRow("4shared") << 2 << 152;
    QTest::newRow("Jamendo") << 5 << 100;
    QTest::newRow("Instagram") << 6 << 284;
    // Site type 0 stands for a value with no height of its own; it is expected to get the same 296
    // as site type 1.
    QTest::newRow("unknown") << 0 << 296;
    QTest::newRow("YouTube") << 1 << 296;
}

void TestSearchRows::itemHeightBySite()
{
    QFETCH(int, siteType);
    QFETCH(int, height);
    // A row needs neither a list item nor data to know its height; the site type alone decides it.
    RecordingRow row(siteType, nullptr, nullptr);
    QCOMPARE(row.itemHeight(), height);
}

// Parsing, ParseFailed and DetailOpen replace one another, while Previewing is independent and
// survives each change. resetState(false) keeps Previewing and resetState(true) clears it too. The
// final layout count is the six setter calls plus the two resets, so adding a call here means
// raising that number.
void TestSearchRows::stateFlagsExcludeEachOther()
{
    RecordingRow row(1, nullptr, nullptr);
    QVERIFY(row.isIdle());
    row.setPreviewing(true);
    row.setParsing(true);
    QCOMPARE(row.state(), BaseSearchItemObject::Parsing | BaseSearchItemObject::Previewing);
    row.setParseFailed(true);
    QCOMPARE(row.state(), BaseSearchItemObject::ParseFailed | BaseSearchItemObject::Previewing);
    row.setDetailOpen(true);
    QCOMPARE(row.state(), BaseSearchItemObject::DetailOpen | BaseSearchItemObject::Previewing);
    // Clearing a flag that is not set leaves the others.
    row.setParsing(false);
    QCOMPARE(row.state(), BaseSearchItemObject::DetailOpen | BaseSearchItemObject::Previewing);
    row.resetState(false);
    QCOMPARE(row.state(), BaseSearchItemObject::Previewing);
    row.setDetailOpen(true);
    row.resetState(true);
    QVERIFY(row.isIdle());
    // Every setter lays the row out again.
    QCOMPARE(row.layouts, 8);
}

// Without setSharedState() there is no owner to displace, so claims and the shared reset must
// neither call the virtuals nor change the row's own flags: the open detail stays open.
void TestSearchRows::withoutSharedStateClaimsDoNothing()
{
    RecordingRow row(1, nullptr, nullptr);
    row.setDetailOpen(true);
    row.claimPreview();
    row.claimPopup();
    row.resetSharedState();
    QVERIFY(row.calls.isEmpty());
    QVERIFY(row.isDetailOpen());
}

void TestSearchRows::batchModeStopsPreviewAndCollapses()
{
    RecordingRow row(1, nullptr, nullptr);
    row.setPreviewing(true);
    row.setParsing(true);
    row.onBatchState(true);
    QVERIFY(row.isBatchState());
    // The order matters as well as the content: the preview and the detail are shut down before
    // the row is redrawn for batch mode.
    QCOMPARE(row.calls, (QStringList { "stopPreview", "collapseDetail", "updateBatchUi" }));
    QVERIFY(row.isIdle());

    // A detail panel that is open (not parsing) stays; leaving batch mode only updates the row.
    row.calls.clear();
    row.setDetailOpen(true);
    row.setPreviewing(true);
    row.onBatchState(false);
    QCOMPARE(row.calls, QStringList { "updateBatchUi" });
    QVERIFY(row.isDetailOpen() && row.isPreviewing());
}

// A click reaches toggleChecked() only with the left button and only in batch mode. The signal
// count shows that a toggle happened, and the data object shows that it was passed on: checked
// after the first accepted click, unchecked after the second.
void TestSearchRows::leftClickTogglesOnlyInBatchMode()
{
    ListItemPrivateData data { QJsonObject() };
    RecordingRow row(1, nullptr, &data);
    // mouseClick() without a position hits the centre of the widget, so the row gets a definite
    // size although it is never shown.
    row.resize(200, 100);
    QSignalSpy toggled(&row, &BaseSearchItemObject::checkStateChanged);

    QTest::mouseClick(&row, Qt::LeftButton);
    QCOMPARE(toggled.count(), 0);

    row.setBatchState(true);
    QTest::mouseClick(&row, Qt::RightButton);
    QCOMPARE(toggled.count(), 0);
    QTest::mouseClick(&row, Qt::LeftButton);
    QCOMPARE(toggled.count(), 1);
    QVERIFY(data.isChecked());
    QTest::mouseClick(&row, Qt::LeftButton);
    QCOMPARE(toggled.count(), 2);
    QVERIFY(!data.isChecked());
}

// Preview and popup claims differ when the owner claims again: a preview is stopped and has to be
// started anew, while a popup is left open. A claim by another row stops or collapses the old
// owner before ownership moves.
void TestSearchRows::onePreviewAndOnePopupOwner()
{
    auto shared = std::make_shared<SearchItemSharedState>();
    RecordingRow a(1, nullptr, nullptr);
    RecordingRow b(1, nullptr, nullptr);
    a.setSharedState(shared);
    b.setSharedState(shared);

    a.claimPreview();
    a.setPreviewing(true);
    QCOMPARE(shared->previewOwner, &a);
    // Claiming again stops the owner's preview, also when the owner is the claiming row.
    a.claimPreview();
    // One entry after two claims: the first found no owner and so stopped nothing.
    QCOMPARE(a.calls, QStringList { "stopPreview" });
    a.setPreviewing(true);
    b.claimPreview();
    QCOMPARE(a.calls, (QStringList { "stopPreview", "stopPreview" }));
    QVERIFY(!a.isPreviewing());
    QCOMPARE(shared->previewOwner, &b);

    a.calls.clear();
    a.claimPopup();
    a.setDetailOpen(true);
    a.claimPopup();
    QVERIFY(a.calls.isEmpty());
    QVERIFY(a.isDetailOpen());
    b.claimPopup();
    QCOMPARE(a.calls, QStringList { "collapseDetail" });
    QVERIFY(!a.isDetailOpen());
    QCOMPARE(shared->popupOwner, &b);
}

// The row that resets becomes owner of both roles, even though it held neither before. The
// previous owners, here a different row for each role, end up idle.
void TestSearchRows::resetSharedStateClearsBothOwners()
{
    auto shared = std::make_shared<SearchItemSharedState>();
    RecordingRow a(1, nullptr, nullptr);
    RecordingRow b(1, nullptr, nullptr);
    RecordingRow c(1, nullptr, nullptr);
    for (RecordingRow* row : { &a, &b, &c })
        row->setSharedState(shared);
    a.claimPopup();
    a.setDetailOpen(true);
    b.claimPreview();
    b.setPreviewing(true);

    c.resetSharedState();
    QVERIFY(a.isIdle());
    QVERIFY(b.isIdle());
    QVERIFY(c.isIdle());
    QCOMPARE(shared->popupOwner, &c);
    QCOMPARE(shared->previewOwner, &c);
}

// The preview container is shared by the rows but is a child of whichever row hosts it. Qt deletes
// children with their parent, so a dying host has to detach the container first, or the other rows
// would be left with a dangling pointer.
void TestSearchRows::destroyingTheHostKeepsTheContainer()
{
    SearchViewServices::Hooks hooks;
    hooks.setPreviewVideoData = [this](const QString& json) { m_videoData << json; };
    SearchViewServices::instance()->setHooks(hooks);

    auto shared = std::make_shared<SearchItemSharedState>();
    auto* container = new QWidget;
    shared->previewContainer = container;
    RecordingRow other(1, nullptr, nullptr);
    other.setSharedState(shared);
    {
        RecordingRow host(1, nullptr, nullptr);
        host.setSharedState(shared);
        host.claimPreview();
        host.claimPopup();
        container->setParent(&host);
        shared->previewHost = &host;
        // Three holders: the local pointer, other and host. The count of 2 after the block shows
        // that the destroyed row let go of its share.
        QCOMPARE(shared.use_count(), 3);
    }
    QVERIFY(!container->parent());
    // Exactly one call with an empty string: destroying the host resets the preview's video data
    // once.
    QCOMPARE(m_videoData, QStringList { QString() });
    QVERIFY(!shared->previewHost);
    QVERIFY(!shared->previewOwner);
    QVERIFY(!shared->popupOwner);
    QCOMPARE(shared.use_count(), 2);

    // Any other row only drops both owner references.
    m_videoData.clear();
    // The popup belongs to other, yet destroying third, which owns nothing, still clears
    // popupOwner. As third is not the host, the video data hook must stay silent.
    other.claimPopup();
    {
        RecordingRow third(1, nullptr, nullptr);
        third.setSharedState(shared);
    }
    QVERIFY(m_videoData.isEmpty());
    QVERIFY(!shared->popupOwner);
    // The container has no parent after the host's destruction, so nothing else would delete it.
    delete container;
}

// Rows are appended, so the order of calls sets the window's order. The uuid need not be stored:
// dataFor() then gives null and the row is built without data.
void TestSearchRows::showRows(SearchResultList& list, int first, int last)
{
    QListWidget* widget = list.listWidget();
    for (int uuid = first; uuid <= last; ++uuid) {
        // Passing the widget to the constructor already adds the entry at the end of the list. The
        // entry must be in the list before setItemWidget(), which hands the row over to the
        // widget.
        auto* entry = new QListWidgetItem(widget);
        auto* row = new RecordingRow(list.type(), entry, list.dataFor(uuid));
        row->setUuid(uuid);
        widget->setItemWidget(entry, row);
    }
}

void TestSearchRows::emptyList()
{
    SearchResultList list(QStringLiteral("Videos"), 1);
    QVERIFY(list.neighbourItem(true).isEmpty());
    QVERIFY(list.neighbourItem(false).isEmpty());
    QCOMPARE(list.itemCount(), 0);
    QCOMPARE(list.itemsAfterLastRow(), 0);
    QVERIFY(list.playlistTitle().isEmpty());
    QVERIFY(!list.anyChecked());
    // Started at -1 so that the zeros below prove countChecked() writes both values even for an
    // empty list.
    int checked = -1, unchecked = -1;
    list.countChecked(checked, unchecked);
    QCOMPARE(checked, 0);
    QCOMPARE(unchecked, 0);
    // Removing an edge row from an empty list has to be harmless; there is no result to compare.
    list.removeEdgeRow(true);

    // The list widget as the page receives it.
    QListWidget* widget = list.listWidget();
    QVERIFY(widget->isHidden());
    QCOMPARE(widget->property("key").toString(), QStringLiteral("list"));
    QCOMPARE(widget->verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
    QVERIFY(widget->styleSheet().contains("QListWidget::item{ margin-right: 20px;}"));
    QCOMPARE(list.name(), QStringLiteral("Videos"));
    QCOMPARE(list.type(), 1);
}

// The first object stored under a uuid wins, for items and for data alike. Row numbers start at 1
// and follow the order of storing, and the refused duplicate does not use one up: uuid 11 gets row
// 2.
void TestSearchRows::storeKeepsFirstItemAndRow()
{
    SearchResultList list(QStringLiteral("Videos"), 1);
    list.storeItem(10, numberedItem(10));
    list.storeItem(11, numberedItem(11));
    list.storeItem(10, QJsonObject { { "title", "replacement" } });
    QCOMPARE(list.itemCount(), 2);
    QCOMPARE(list.item(10).value("title").toString(), QStringLiteral("Item 10"));
    QCOMPARE(list.item(10).value("row").toInt(), 1);
    QCOMPARE(list.item(11).value("row").toInt(), 2);
    QCOMPARE(list.playlistTitle(), QStringLiteral("List of 10"));

    auto* first = new ListItemPrivateData(numberedItem(10));
    // Lives on the stack, which works only because a refused object stays with the caller; the
    // list must not keep or delete it.
    ListItemPrivateData second(numberedItem(10));
    QVERIFY(list.storeData(10, first));
    QVERIFY(!list.storeData(10, &second));
    QCOMPARE(list.dataFor(10), first);
    QCOMPARE(list.dataFor(11), nullptr);
}

void TestSearchRows::windowNeighbours()
{
    SearchResultList list(QStringLiteral("Videos"), 1);
    for (int uuid = 1; uuid <= 30; ++uuid) {
        list.storeItem(uuid, numberedItem(uuid));
        list.storeData(uuid, new ListItemPrivateData(numberedItem(uuid)));
    }
    // No rows yet: both directions give the first item.
    QCOMPARE(list.neighbourItem(true).value("uuid").toInt(), 1);
    QCOMPARE(list.neighbourItem(false).value("uuid").toInt(), 1);
    QCOMPARE(list.itemsAfterLastRow(), 30);

    showRows(list, 5, 24);
    QCOMPARE(list.neighbourItem(true).value("uuid").toInt(), 25);
    QCOMPARE(list.neighbourItem(false).value("uuid").toInt(), 4);
    // Counted from the last row shown, not from the number of rows: 30 items stored and the last
    // row is uuid 24, which leaves 6.
    QCOMPARE(list.itemsAfterLastRow(), 6);

    // Moving the window down by one: the first row goes, its widget is deleted later.
    QPointer<QWidget> firstRow = list.listWidget()->itemWidget(list.listWidget()->item(0));
    // The argument picks the edge: false removes the first row, true the last. The window is now 6
    // to 24, so the neighbour before it becomes 5.
    list.removeEdgeRow(false);
    QCOMPARE(list.listWidget()->count(), 19);
    QVERIFY(firstRow);
    // Deferred deletes normally wait for the event loop; naming the event type delivers them right
    // here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!firstRow);
    QCOMPARE(list.neighbourItem(false).value("uuid").toInt(), 5);

    // At either end there is no neighbour.
    list.removeEdgeRow(true);
    showRows(list, 24, 30);
    QVERIFY(list.neighbourItem(true).isEmpty());
    QCOMPARE(list.itemsAfterLastRow(), 0);
    list.clear();
    showRows(list, 1, 1);
    for (int uuid = 1; uuid <= 3; ++uuid)
        list.storeItem(uuid, numberedItem(uuid));
    QVERIFY(list.neighbourItem(false).isEmpty());
    QCOMPARE(list.neighbourItem(true).value("uuid").toInt(), 2);

    // A row whose item is not stored has no neighbours.
    list.clear();
    list.storeItem(1, numberedItem(1));
    showRows(list, 50, 50);
    QVERIFY(list.neighbourItem(true).isEmpty());
    QVERIFY(list.neighbourItem(false).isEmpty());
    // -1 marks a last row whose item is unknown, as distinct from 0, which means that nothing is
    // left to show.
    QCOMPARE(list.itemsAfterLastRow(), -1);
}

void TestSearchRows::pendingItemsAreNumberedFromTheCounter()
{
    SearchResultList list(QStringLiteral("Videos"), 1);
    for (int uuid = 1; uuid <= 5; ++uuid)
        list.storeItem(uuid, numberedItem(uuid));
    // Replaced by the next call, not added to: 3 items are pending afterwards, not 5.
    list.setPendingItems(QJsonArray { numberedItem(0), numberedItem(0) });
    list.setPendingItems(QJsonArray { QJsonObject { { "title", "a" }, { "isChecked", true } },
        QJsonObject { { "title", "b" } }, QJsonObject { { "title", "c" } } });
    QCOMPARE(list.pendingItems().size(), 3);

    // The counter is passed by reference and gives the next free uuid. The three items take 41, 42
    // and 43, it is left at 44, and their rows continue after the five stored items as 6, 7 and 8.
    int counter = 41;
    list.takePendingItems(counter);
    QCOMPARE(counter, 44);
    QVERIFY(list.pendingItems().isEmpty());
    QCOMPARE(list.itemCount(), 8);
    const QStringList titles { "a", "b", "c" };
    for (int i = 0; i < 3; ++i) {
        const QJsonObject item = list.item(41 + i);
        QCOMPARE(item.value("uuid").toInt(), 41 + i);
        QCOMPARE(item.value("row").toInt(), 6 + i);
        QCOMPARE(item.value("title").toString(), titles.at(i));
        QVERIFY(list.dataFor(41 + i));
        QCOMPARE(list.dataFor(41 + i)->title(), titles.at(i));
    }
    // The item's "isChecked" value carries over into the data object created for it; an item
    // without that key starts unchecked.
    QVERIFY(list.dataFor(41)->isChecked());
    QVERIFY(!list.dataFor(42)->isChecked());
}

// Clearing drops the contents and the paging state (token, pending items, the all-shown flag) but
// keeps what identifies the list: its name and the photo flag.
void TestSearchRows::clearRemovesEveryRow()
{
    SearchResultList list(QStringLiteral("Photos"), 6);
    list.setPhotoList(true);
    QList<QPointer<QWidget>> rows;
    QPointer<ListItemPrivateData> data;
    for (int uuid = 1; uuid <= 20; ++uuid) {
        list.storeItem(uuid, numberedItem(uuid));
        list.storeData(uuid, new ListItemPrivateData(numberedItem(uuid)));
    }
    data = list.dataFor(1);
    showRows(list, 1, 20);
    // The widgets are collected beforehand, because once the list is cleared there are no entries
    // left to reach them through.
    for (int i = 0; i < 20; ++i)
        rows << list.listWidget()->itemWidget(list.listWidget()->item(i));
    list.setNextPageToken(QStringLiteral("token"));
    list.setPendingItems(QJsonArray { numberedItem(0) });
    list.setAllShown(true);

    list.clear();
    QCOMPARE(list.listWidget()->count(), 0);
    QCOMPARE(list.itemCount(), 0);
    QVERIFY(list.nextPageToken().isEmpty());
    QVERIFY(list.pendingItems().isEmpty());
    QVERIFY(!list.isAllShown());
    QVERIFY(list.isPhotoList());
    QCOMPARE(list.name(), QStringLiteral("Photos"));
    QCOMPARE(list.dataFor(1), nullptr);
    // Rows still hold their data until the event loop deletes both, rows first.
    QVERIFY(data);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QWidget>& row : qAsConst(rows))
        QVERIFY(!row);
    QVERIFY(!data);
}

void TestSearchRows::checkedStateOfAllData()
{
    SearchResultList list(QStringLiteral("Videos"), 1);
    for (int uuid = 1; uuid <= 4; ++uuid) {
        list.storeItem(uuid, numberedItem(uuid));
        list.storeData(uuid, new ListItemPrivateData(numberedItem(uuid)));
    }
    QVERIFY(!list.anyChecked());
    // A row showing an item follows its data object.
    showRows(list, 2, 2);
    auto* row = static_cast<RecordingRow*>(list.listWidget()->itemWidget(list.listWidget()->item(0)));
    QSignalSpy rowData(list.dataFor(2), &ListItemPrivateData::sChecked);

    list.setAllChecked(true);
    int checked = 0, unchecked = 0;
    list.countChecked(checked, unchecked);
    QCOMPARE(checked, 4);
    QCOMPARE(unchecked, 0);
    // One signal for one change: selecting everything must not notify the same data object twice.
    QCOMPARE(rowData.count(), 1);
    QVERIFY(!list.dataFor(3)->followsSelectAll());

    // The recording row's own flag is still false after setAllChecked(), so this toggle turns it
    // on and sets item 2 to checked again. With items 1 and 3 then unchecked, 2 and 4 remain,
    // which gives the counts of 2 and 2.
    row->toggleChecked();
    QVERIFY(row->checked);
    list.dataFor(1)->setChecked(false);
    list.dataFor(3)->setChecked(false);
    list.countChecked(checked, unchecked);
    QCOMPARE(checked, 2);
    QCOMPARE(unchecked, 2);
    QVERIFY(list.anyChecked());
    list.setAllChecked(false);
    QVERIFY(!list.anyChecked());
}

HARLUNE_TEST_MAIN(TestSearchRows)
#include "tst_searchrows.moc"
