/*
 * Keeps a page of finished records as two vectors, all records and those matching the search, each
 * mirrored by a list widget with one blank item per record. Row widgets are costly, so just the
 * rows around the view have one: fillSlice adds blank items in chunks, placeRows parks widgets
 * that left the range and binds parked or new ones, and timers carry the remaining work into later
 * turns. Backend signals add, remove and restate records. After each change item i must still
 * stand for record i, and renumberRows must refresh the positions stored in the records.
 */
#include "downloader/views/library/LibraryListPage.h"

#include "common/core/Teardown.h"
#include "common/widgets/AutoCloseFailedBox.h"
#include "common/widgets/AutoCloseMessageBox.h"
#include "common/widgets/BallWd.h"
#include "common/widgets/StdMessageBox.h"
#include "downloader/app/EditionResources.h"
#include "downloader/app/FileUtils.h"
#include "downloader/app/TextFormat.h"
#include "downloader/storage/Playlist.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/library/DownloadBaseListWidget.h"
#include "downloader/views/library/DownloadedOperateWd.h"
#include "downloader/views/library/LibraryBackend.h"
#include "downloader/views/library/NoFilesYet.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

const char* const AccentColour = "rgba(185, 125, 255, 1)";

// One hook for all pages; while it is empty, confirmDelete opens the real question box.
LibraryListPage::ConfirmHook& confirmOverride()
{
    static LibraryListPage::ConfirmHook hook;
    return hook;
}

bool confirmDelete(const QString& text, QWidget* parent)
{
    if (confirmOverride())
        return confirmOverride()(text, parent);
    return StdMessageBox::question(text, LibraryListPage::tr("Delete"), LibraryListPage::tr("Cancel"), parent);
}

// The edition enters the hover picture only: name "delete" and edition "x" give delete_n.png,
// delete_h_x.png and delete_d.png.
QString barButtonStyle(const QString& name)
{
    const QString edition = editionName();
    return QStringLiteral("QPushButton{border: 0; border-image: url(:/image/download_list_widget/%1_n.png);}"
                          "QPushButton:hover, QPushButton:pressed{border-image: "
                          "url(:/image/download_list_widget/%1_h_%2.png);}"
                          "QPushButton:disabled{border-image: url(:/image/download_list_widget/%1_d.png);}")
        .arg(name, edition);
}

// Every row of the library is one height: the items carry no size of their own, which a long
// list would otherwise set and store once per record.
class RowHeightDelegate final : public QStyledItemDelegate
{
public:
    RowHeightDelegate(int height, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_height(height)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        Q_UNUSED(option)
        Q_UNUSED(index)
        return QSize(0, m_height);
    }

private:
    const int m_height;
};

// When the last row widget of a list out of sight was made, on any page.
QElapsedTimer& idleRowClock()
{
    static QElapsedTimer clock;
    return clock;
}

QPushButton* squareButton(const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFixedSize(24, 24);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

void LibraryListPage::setConfirmHook(ConfirmHook hook)
{
    confirmOverride() = std::move(hook);
}

LibraryListPage::LibraryListPage(const Params& params, QWidget* parent)
    : QWidget(parent)
    , m_params(params)
{
    // The page's own rules come last, so they win over the shared ones where selectors weigh the
    // same.
    setStyleSheet(DownloadedOperateWd::styleSheetForPage() + m_params.styleSheet);
    // Makes the buttons and lists that all the following lines use, so it has to run before them.
    buildForm();
    m_placeholder = new NoFilesYet(this);
    m_placeholder->hide();
    m_placeholder->showHomeHint();
    showNoMatchLabel(false, QString());
    setFilterMode(false);

    // Pixel scrolling is set here on the full list alone, which is why placeRows asks each list
    // for its mode before it turns a scroll value into a row.
    m_fullList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_fullList->verticalScrollBar()->setSingleStep(12);
    m_fullList->setStyleSheet(m_fullList->styleSheet() + QStringLiteral("QListWidget::item{ margin-right: 20px;}"));
    m_emptyAllBtn->setStyleSheet(barButtonStyle(QStringLiteral("delete")));
    m_openFolderBtn->setStyleSheet(barButtonStyle(QStringLiteral("open_folder")));
    setTooltips();

    for (DownloadBaseListWidget* list : { m_fullList, m_filteredList }) {
        // Slot 0 is the full list and slot 1 the filtered one, the same in m_fillTimers,
        // m_placeTimers, m_showing, m_bindSpent and m_bindDone.
        const int slot = list == m_filteredList ? 1 : 0;
        m_fillTimers[slot] = new QTimer(this);
        m_fillTimers[slot]->setSingleShot(true);
        // Zero delay means the next turn of the event loop: input and painting get their chance
        // between two slices.
        m_fillTimers[slot]->setInterval(0);
        connect(m_fillTimers[slot], &QTimer::timeout, this, [this, list] { fillSlice(list); });
        m_placeTimers[slot] = new QTimer(this);
        m_placeTimers[slot]->setSingleShot(true);
        m_placeTimers[slot]->setInterval(0);
        connect(m_placeTimers[slot], &QTimer::timeout, this, [this, list] { bindIdleRows(list); });
        // All rows are one height: the view lays out a long list without asking each row.
        list->setUniformItemSizes(true);
        // placeRows and bindIdleRows divide scroll values by the same RowHeight. A row of another
        // height would put widgets on the wrong records.
        list->setItemDelegate(new RowHeightDelegate(RowHeight, list));
        list->viewport()->installEventFilter(this);
        list->installEventFilter(this);
        connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, list] { placeRows(list); });
        connect(list->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this, list] { placeRows(list); });
        connect(list, &DownloadBaseListWidget::sScrollBarMax, this, &LibraryListPage::onScrollBarMax);
        connect(list, &DownloadBaseListWidget::sScrollBarMin, this, &LibraryListPage::onScrollBarMin);
    }
    connect(m_openFolderBtn, &QPushButton::clicked, this, &LibraryListPage::onOpenfolderClicked);
    connect(m_emptyAllBtn, &QPushButton::clicked, this, &LibraryListPage::onEmptyallClicked);
    // Slots run in the order they were connected, so the filter is already applied when listeners
    // of sSearchTextChanged hear of the new text.
    connect(m_searchEdit, &QLineEdit::textChanged, this, &LibraryListPage::onSearchEditChanged);
    connect(m_searchEdit, &QLineEdit::textChanged, this, &LibraryListPage::sSearchTextChanged);
    connect(m_clearSearchBtn, &QPushButton::clicked, this, &LibraryListPage::onClearSearchBtnClicked);
    LibraryBackend* backend = LibraryBackend::instance();
    connect(backend, &LibraryBackend::sArchivesLibraryItem, this, &LibraryListPage::onArchivesLibraryItem);
    connect(backend, &LibraryBackend::sRemoveLibraryItem, this, &LibraryListPage::onDbRemoveLibraryItem);
    connect(backend, &LibraryBackend::sRemoveLibraryItems, this, &LibraryListPage::onRemoveLibraryItems);
    connect(backend, &LibraryBackend::sChangeFileState, this, &LibraryListPage::onChangeFileState);
    connect(backend, &LibraryBackend::sPlayMusic, this, &LibraryListPage::onPlayMusic);
    connect(StoragePath::instance(), &StoragePath::sUseLocation, this, &LibraryListPage::onUseLocation);
}

LibraryListPage::~LibraryListPage()
{
    Teardown::detach(this);
}

void LibraryListPage::buildForm()
{
    const QString& prefix = m_params.prefix;
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_topBar = new QWidget(this);
    m_topBar->setObjectName(QStringLiteral("widget"));
    m_topBar->setFixedHeight(48);
    auto* bar = new QHBoxLayout(m_topBar);
    bar->setSpacing(24);
    bar->setContentsMargins(42, 0, 36, 22);
    m_emptyAllBtn = squareButton(prefix + QStringLiteral("emptyallBtn"), m_topBar);
    m_emptyAllBtn->setIconSize(QSize(16, 16));
    m_openFolderBtn = squareButton(prefix + QStringLiteral("openfolderBtn"), m_topBar);
    bar->addWidget(m_emptyAllBtn);
    bar->addWidget(m_openFolderBtn);
    bar->addStretch();
    auto* right = new QWidget(m_topBar);
    right->setObjectName(QStringLiteral("rightWidget"));
    right->setFixedSize(202, 30);
    m_searchEdit = new QLineEdit(right);
    m_searchEdit->setObjectName(prefix + QStringLiteral("searchEdit"));
    m_searchEdit->setGeometry(0, 1, 202, 28);
    m_searchEdit->setMaxLength(50);
    m_searchBtn = new QPushButton(right);
    m_searchBtn->setObjectName(prefix + QStringLiteral("searchBtn"));
    m_searchBtn->setGeometry(179, 7, 16, 16);
    m_searchBtn->setFocusPolicy(Qt::NoFocus);
    m_searchBtn->setIcon(QIcon(QStringLiteral(":/image/mid_title_search_2x.png")));
    m_clearSearchBtn = new QPushButton(right);
    m_clearSearchBtn->setObjectName(prefix + QStringLiteral("clearSearchBtn"));
    // Lies exactly over the search button; setFilterMode shows one of the two at a time.
    m_clearSearchBtn->setGeometry(179, 7, 16, 16);
    m_clearSearchBtn->setCursor(Qt::PointingHandCursor);
    m_clearSearchBtn->setFocusPolicy(Qt::NoFocus);
    m_clearSearchBtn->setIcon(QIcon(QStringLiteral(":/image/mid_title_x.png")));
    bar->addWidget(right);

    auto* line = new QWidget(this);
    line->setObjectName(prefix + QStringLiteral("line_widget"));
    line->setFixedHeight(1);
    auto* lineLayout = new QHBoxLayout(line);
    lineLayout->setSpacing(0);
    lineLayout->setContentsMargins(36, 0, 36, 0);
    auto* separator = new QLabel(line);
    separator->setObjectName(QStringLiteral("label"));
    separator->setStyleSheet(QStringLiteral("background: rgba(234, 239, 243, 1);"));
    lineLayout->addWidget(separator);

    m_listArea = new QWidget(this);
    m_listArea->setObjectName(QStringLiteral("widget_2"));
    auto* area = new QHBoxLayout(m_listArea);
    area->setSpacing(0);
    area->setContentsMargins(36, 16, 10, 10);
    m_stack = new QStackedWidget(m_listArea);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    m_fullList = new DownloadBaseListWidget(m_stack);
    m_fullList->setObjectName(prefix + QStringLiteral("tab"));
    m_filteredList = new DownloadBaseListWidget(m_stack);
    m_filteredList->setObjectName(prefix + QStringLiteral("search_tab"));
    // The order fixes the stack's indexes, 0 for the full list and 1 for the filtered one, on
    // which applyFilter and refillOneRow rely.
    m_stack->addWidget(m_fullList);
    m_stack->addWidget(m_filteredList);
    area->addWidget(m_stack);

    layout->addWidget(m_topBar);
    layout->addWidget(line);
    layout->addWidget(m_listArea);
    m_listArea->raise();
    line->raise();
    m_topBar->raise();
    m_searchEdit->setPlaceholderText(tr("Find local files"));
    fitSearchBox();
}

// Sizes the search box to its placeholder. A text 180 px wide needs 180 + 16 + 23 = 219, so the
// box becomes 219 wide and both buttons move to x 196. A 150 px text would need 189 and stays at
// 202; a 400 px text stops at 360.
void LibraryListPage::fitSearchBox()
{
    // The box is 202 px with the search button 23 px from its right end; longer placeholders
    // widen it, within reason.
    const int defaultWidth = 202;
    const int buttonRoom = 23;
    const int textMargins = 16;
    // Applies the style sheet's font first; otherwise the text could be measured in another font
    // than it is drawn in.
    m_searchEdit->ensurePolished();
    const int text = m_searchEdit->fontMetrics().horizontalAdvance(m_searchEdit->placeholderText());
    const int width = qBound(defaultWidth, text + textMargins + buttonRoom, 360);
    m_searchEdit->parentWidget()->setFixedSize(width, 30);
    m_searchEdit->setGeometry(0, 1, width, 28);
    m_searchBtn->move(width - buttonRoom, 7);
    m_clearSearchBtn->move(width - buttonRoom, 7);
}

QHBoxLayout* LibraryListPage::topBarLayout() const
{
    return static_cast<QHBoxLayout*>(m_topBar->layout());
}

void LibraryListPage::setTooltips()
{
    // The bar's tooltips are wrapped twice, as the library always showed them.
    m_emptyAllBtn->setToolTip(smallTextHtml(smallTextHtml(tr("Delete All"))));
    m_openFolderBtn->setToolTip(smallTextHtml(smallTextHtml(tr("Open File Location"))));
}

// Counts records, not list items: while a long list is still being filled it holds fewer items
// than there are records.
int LibraryListPage::count() const
{
    return m_filtering ? m_filteredItems.size() : m_items.size();
}

// Null for a row out of range and also for a row that has no widget at the moment, which is the
// normal state away from the view.
DownloadedOperateWd* LibraryListPage::rowAt(DownloadBaseListWidget* list, int row) const
{
    QListWidgetItem* item = list->item(row);
    return item ? qobject_cast<DownloadedOperateWd*>(list->itemWidget(item)) : nullptr;
}

// Returns the member itself. A loop that parks rows must run over a copy, because parkRow removes
// from this vector.
QVector<DownloadedOperateWd*>& LibraryListPage::boundRows(DownloadBaseListWidget* list)
{
    return list == m_filteredList ? m_boundFiltered : m_boundFull;
}

// Merges by file id, and the records must not be null. With 9 and 7 held and 8, 7, 5 read, the
// page ends up with 9, 7, 8, 5.
void LibraryListPage::setLibraryItems(const QVector<LibraryItemPtr>& items)
{
    // The stored library comes from a thread after the page has opened: what was filed in the
    // meantime is newer and stays on top, with its rows; the read adds the records not held yet.
    if (m_items.isEmpty()) {
        m_items = items;
    } else {
        QSet<qint64> held;
        for (const LibraryItemPtr& item : qAsConst(m_items))
            held.insert(item->fileId);
        for (const LibraryItemPtr& item : items) {
            if (!held.contains(item->fileId))
                m_items.append(item);
        }
    }
    // Before fillList, because createRow takes a row's number from the position stored in its
    // record.
    renumberRows();
    fillList(false);
    updateCount();
}

void LibraryListPage::fillList(bool filtered)
{
    DownloadBaseListWidget* list = filtered ? m_filteredList : m_fullList;
    // Parked before clear(), which would otherwise let the view delete the row widgets together
    // with the items.
    for (DownloadedOperateWd* row : QVector<DownloadedOperateWd*>(boundRows(list)))
        parkRow(list, row);
    list->clear();
    // A list out of sight need not show its first rows at once: a long one starts filling in the
    // next turn, so the turn that hands a whole library to the four pages stays short.
    const QVector<LibraryItemPtr>& records = filtered ? m_filteredItems : m_items;
    if (!list->isVisible() && records.size() > FillChunk) {
        fillTimer(list)->start();
        return;
    }
    fillSlice(list);
}

void LibraryListPage::fillSlice(DownloadBaseListWidget* list)
{
    const QVector<LibraryItemPtr>& records = list == m_filteredList ? m_filteredItems : m_items;
    // The list's items stand for the first records in order; the rest follow in later turns. A
    // turn adds chunks until its share of GUI time is spent (the first turn one chunk, so the view
    // shows soon): one insertion per chunk, since a signal per item costs more than the items.
    const int from = list->count();
    QElapsedTimer clock;
    clock.start();
    // Before the first chunk count() equals from, so every turn makes progress. Starting from an
    // empty list, the second test is false after that chunk and the turn ends; later turns go on
    // until FillSliceMs is used up.
    while (list->count() < records.size() && (list->count() == from || (from > 0 && clock.elapsed() < FillSliceMs)))
        list->appendBlankItems(qMin(FillChunk, records.size() - list->count()));
    const int add = list->count() - from;
    if (list->count() < records.size())
        fillTimer(list)->start();
    else if (add > 0 && list->isVisible())
        list->doItemsLayout(); // the view's own delayed layout can leave the scroll range of an earlier slice
    // The new items may fall inside the range that should have widgets, and a refill has just
    // parked all of them.
    placeRows(list);
}

QTimer* LibraryListPage::fillTimer(DownloadBaseListWidget* list) const
{
    return m_fillTimers[list == m_filteredList ? 1 : 0];
}

QTimer* LibraryListPage::placeTimer(DownloadBaseListWidget* list) const
{
    return m_placeTimers[list == m_filteredList ? 1 : 0];
}

// Binds a widget to a record and puts it on its item. The record's stored position must be
// current, or be corrected by renumberRows soon after, and the item must belong to the list chosen
// by filtered.
void LibraryListPage::createRow(const LibraryItemPtr& item, bool filtered, QListWidgetItem* listItem)
{
    DownloadBaseListWidget* list = filtered ? m_filteredList : m_fullList;
    DownloadedOperateWd* row = m_spareRows.isEmpty() ? newRowWidget() : m_spareRows.takeLast();
    // The widget may have served another record before, so it gets its new id and item first and
    // then this record's fields.
    row->reuse(item->fileId, listItem);
    row->setLibraryItem(item);
    row->setNewMark(item->isNew());
    row->setDateText(item->createTime);
    row->setSizeText(item->sizeText());
    row->setFormat(item->format);
    row->setIndex(filtered ? filterSlot(*item) : listSlot(*item));
    row->setQualityVisible(item->quality >= 1);
    fillKind(row, *item);
    row->setSubtitleVisible(item->hasCc == 1);
    row->setDuration(item->getDuration());
    row->setFavicon(item->favicon);
    if (item->isMusic())
        row->setLyricsBadge();
    row->setTitle(item->title);
    list->setItemWidget(listItem, row);
    // placeRows and renumberRows find widgets through this vector alone; a row left out would
    // never be parked or renumbered.
    boundRows(list).append(row);
}

// Makes a widget that stands for no record yet. Its signals are connected here, once for its whole
// life: connecting in createRow would add another connection at each reuse, and one click would
// then be handled several times.
DownloadedOperateWd* LibraryListPage::newRowWidget()
{
    auto* row = new DownloadedOperateWd(-1, nullptr, this);
    row->hide();
    row->setPicturesDeferred(true);
    connect(row, &DownloadedOperateWd::sPlayItem, this, &LibraryListPage::onPlayItem);
    connect(row, &DownloadedOperateWd::sOpenFileLocation, this, &LibraryListPage::onOpenFileLocation);
    connect(row, &DownloadedOperateWd::sCopyLink, this, &LibraryListPage::onCopyLink);
    connect(row, &DownloadedOperateWd::sOpenLinkInBrowser, this, &LibraryListPage::onOpenLinkInBrowser);
    connect(row, &DownloadedOperateWd::sRemoveItem, this, &LibraryListPage::onOperateWdRemoveItem);
    connect(row, &DownloadedOperateWd::sClickedItem, this, &LibraryListPage::onClickedItem);
    connect(row, &DownloadedOperateWd::sRightClickedItem, this, &LibraryListPage::onRightClickedItem);
    if (takesPlaylistAdds())
        connect(row, &DownloadedOperateWd::sAddPlaylist, this, &LibraryListPage::onAddPlaylist);
    return row;
}

// Takes a widget off its item and keeps it for the next record instead of letting it be deleted.
void LibraryListPage::parkRow(DownloadBaseListWidget* list, DownloadedOperateWd* row)
{
    boundRows(list).removeOne(row);
    // removeItemWidget has to come before the removal of posted events below, since it is what
    // posts the deletion. An item that has left this list is not touched.
    if (QListWidgetItem* item = row->listItem(); item && item->listWidget() == list)
        list->removeItemWidget(item);
    // The view deletes a widget it lets go of at the next turn of the loop; this one is kept.
    QCoreApplication::removePostedEvents(row, QEvent::DeferredDelete);
    row->hide();
    // With id -1 and no item the widget stands for no record until createRow binds it again.
    row->reuse(-1, nullptr);
    m_spareRows.append(row);
}

// Makes the bound widgets match the scroll position: works out the wanted range, parks what lies
// outside it or shows the wrong record, then binds the gaps. It may be called at any time and as
// often as needed, since rows that are already right stay untouched.
void LibraryListPage::placeRows(DownloadBaseListWidget* list)
{
    // This call does the timer's work now; the timer is started again below if something is left.
    placeTimer(list)->stop();
    const bool filtered = list == m_filteredList;
    const int slot = filtered ? 1 : 0;
    const QVector<LibraryItemPtr>& records = filtered ? m_filteredItems : m_items;
    // The list may lag behind the records while it is being filled, so the smaller size keeps both
    // indexes in range.
    const int count = qMin(list->count(), records.size());
    // Every row is RowHeight high, so the view's rows follow from the scroll value alone.
    const bool visible = list->isVisible();
    const QScrollBar* bar = list->verticalScrollBar();
    const bool perPixel = list->verticalScrollMode() == QAbstractItemView::ScrollPerPixel;
    const int height = list->viewport()->height();
    // In pixel mode the value is divided: with a RowHeight of 80, a scroll value of 400 and a
    // viewport of 480, top is 5 and bottom is 880 / 80 = 11. In item mode the value already is a
    // row.
    const int top = perPixel ? bar->value() / RowHeight : bar->value();
    const int bottom = !visible ? top + m_params.windowSize - 1
        : perPixel             ? (bar->value() + height) / RowHeight
                               : top + height / RowHeight;
    // With no rows, viewFirst becomes 0 and viewLast -1: every bound widget is parked and the
    // loops below bind nothing.
    const int viewFirst = qBound(0, top, qMax(0, count - 1));
    const int viewLast = qMin(count - 1, bottom);
    const int first = qMax(0, viewFirst - RowsAroundView);
    const int last = qMin(count - 1, viewLast + RowsAroundView);

    for (DownloadedOperateWd* row : QVector<DownloadedOperateWd*>(boundRows(list))) {
        QListWidgetItem* item = row->listItem();
        // -1 when the item is gone or belongs to another list, which makes the row fall outside
        // the range and be parked.
        const int at = item && item->listWidget() == list ? list->row(item) : -1;
        if (at < first || at > last || records.value(at).isNull() || records.at(at)->fileId != row->fileId())
            parkRow(list, row);
    }
    // A list out of sight in a window on screen gets its rows in idle turns, and only on the page
    // its tabs show first: the others make theirs when they are opened.
    if (!visible && (window()->isVisible() || !isFrontPage())) {
        // Pages behind the front one do not even start the timer; the Show event of their list
        // brings them back here.
        if (count > 0 && isFrontPage())
            placeTimer(list)->start(0);
        return;
    }
    // Rows in view take parked widgets at once. New widgets cost far more, so they, and the rows
    // just above and below the view, get a slice of GUI time per turn; the rest follow next turn.
    // A list just shown, or showing no row yet (refilled), gets its whole screen in this turn.
    const bool firstScreen = m_showing[slot] || boundRows(list).isEmpty();
    QElapsedTimer slice;
    slice.start();
    // Binds the rows from one index to another and returns false when the turn's time is used up.
    // The time test applies to a visible list only, so the front page of a window not yet on
    // screen gets all its rows in this call.
    const auto bind = [&](int from, int to, bool sliced) {
        for (int at = from; at <= to; ++at) {
            QListWidgetItem* item = list->item(at);
            if (!item || list->itemWidget(item))
                continue;
            // Time is checked before each row, so a slice can run over by the cost of one row.
            // Rows in view skip the check while parked widgets remain or when the first screen is
            // due.
            if ((sliced || (m_spareRows.isEmpty() && !firstScreen)) && visible
                && (m_bindSpent[slot] || slice.elapsed() >= BindSliceMs)) {
                // The view may ask again in this turn (a range change, a resize): it gets no second slice.
                m_bindSpent[slot] = true;
                return false;
            }
            createRow(records.at(at), filtered, item);
        }
        return true;
    };
    // Rows in view come first, then those above, then those below. The chain stops at the first
    // part that runs out of time, so rows out of view never delay visible ones.
    const bool done = bind(viewFirst, viewLast, false) && bind(first, viewFirst - 1, true) && bind(viewLast + 1, last, true);
    m_bindDone[slot] = done;
    if (!done || (visible && count > 0 && m_spareRows.size() < SpareRows))
        placeTimer(list)->start(0);
}

// The place timer's turn. Visible lists, and those in a window not yet shown, go through
// placeRows; a hidden list on the front page of a shown window gets its rows one at a time.
void LibraryListPage::bindIdleRows(DownloadBaseListWidget* list)
{
    // Cleared here and not in placeRows, so that repeated calls of placeRows within one turn share
    // a single slice.
    m_bindSpent[list == m_filteredList ? 1 : 0] = false;
    if (list->isVisible() || !window()->isVisible()) {
        // placeRows starts the timer again while spares are short, so the lines below add one
        // widget per turn until SpareRows are held.
        placeRows(list);
        // A few widgets kept ready, so rows that scroll into view never wait for one to be made.
        if (m_bindDone[list == m_filteredList ? 1 : 0] && list->isVisible() && list->count() > 0
            && m_spareRows.size() < SpareRows)
            m_spareRows.append(newRowWidget());
        return;
    }
    if (!isFrontPage())
        return;
    // Out of sight: one row per turn, up to the page's window of rows from the top of its view.
    const bool filtered = list == m_filteredList;
    const QVector<LibraryItemPtr>& records = filtered ? m_filteredItems : m_items;
    const int count = qMin(list->count(), records.size());
    const QScrollBar* bar = list->verticalScrollBar();
    const int top = list->verticalScrollMode() == QAbstractItemView::ScrollPerPixel ? bar->value() / RowHeight : bar->value();
    const int first = qBound(0, top, qMax(0, count - 1));
    // A list laid out before makes only the rows its view shows; the rest are made when it is seen.
    int last = qMin(count - 1, first + m_params.windowSize - 1);
    if (list->testAttribute(Qt::WA_Resized)) {
        // The smaller limit wins: if the window reaches row 29 but the viewport ends at row 8,
        // rows up to 8 are made.
        const int height = list->viewport()->height();
        last = qMin(last,
            list->verticalScrollMode() == QAbstractItemView::ScrollPerPixel
                ? (bar->value() + height) / RowHeight
                : top + height / RowHeight);
    }
    // Looks for the first row without a widget and makes just that one. When none is missing the
    // loop runs out without starting the timer, and the idle work ends.
    for (int at = first; at <= last; ++at) {
        QListWidgetItem* item = list->item(at);
        if (item && !list->itemWidget(item)) {
            // Every page out of sight makes its rows this way: one row for all of them per spell,
            // with the loop free in between, or four pages filled at once make four rows a turn.
            QElapsedTimer& lastRow = idleRowClock();
            // A clock that was never started is not valid, so the very first row does not wait.
            if (lastRow.isValid() && lastRow.elapsed() < IdleRowGapMs) {
                // This also changes the timer's interval, which is why the other places start it
                // with an explicit 0.
                placeTimer(list)->start(IdleRowGapMs);
                return;
            }
            createRow(records.at(at), filtered, item);
            lastRow.start();
            placeTimer(list)->start(0);
            return;
        }
    }
}

// A page that is not directly inside a stacked widget counts as the front one.
bool LibraryListPage::isFrontPage() const
{
    const auto* stack = qobject_cast<const QStackedWidget*>(parentWidget());
    return !stack || stack->currentWidget() == this;
}

// Places rows again when a list or its viewport is resized or shown. The event is not consumed and
// goes on to its target.
bool LibraryListPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
        for (DownloadBaseListWidget* list : { m_fullList, m_filteredList }) {
            if (watched == list->viewport() || watched == list) {
                bool& showing = m_showing[list == m_filteredList ? 1 : 0];
                // True for the length of this call only, and only for Show: it lets placeRows bind
                // the whole screen at once. A resize stays within the time slice.
                showing = event->type() == QEvent::Show;
                placeRows(list);
                showing = false;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void LibraryListPage::onScrollBarMax()
{
    // sender() is known only when a signal called this slot; a direct call falls through to the
    // full list.
    placeRows(sender() == m_filteredList ? m_filteredList : m_fullList);
}

void LibraryListPage::onScrollBarMin()
{
    placeRows(sender() == m_filteredList ? m_filteredList : m_fullList);
}

void LibraryListPage::refillOneRow()
{
    placeRows(m_stack->currentIndex() == 1 ? m_filteredList : m_fullList);
}

// Writes each record's position into the record, with separate slots for the full and the filtered
// list because both vectors share the same records. The bound widgets are then given their new
// numbers; parked ones get theirs in createRow. It walks both vectors whole, so call it once per
// change and not once per record.
void LibraryListPage::renumberRows()
{
    for (int i = 0; i < m_items.size(); ++i)
        listSlot(*m_items.at(i)) = i;
    for (int i = 0; i < m_filteredItems.size(); ++i)
        filterSlot(*m_filteredItems.at(i)) = i;
    for (DownloadedOperateWd* row : qAsConst(m_boundFull)) {
        if (const LibraryItemPtr record = row->libraryItem())
            row->setIndex(listSlot(*record));
    }
    for (DownloadedOperateWd* row : qAsConst(m_boundFiltered)) {
        if (const LibraryItemPtr record = row->libraryItem())
            row->setIndex(filterSlot(*record));
    }
}

void LibraryListPage::removeFromLists(qint64 fileId)
{
    removeRowOf(fileId, false);
    removeRowOf(fileId, true);
}

// Removes item and record together, so that the rows after them still match.
void LibraryListPage::removeRowAt(int row, bool filtered)
{
    DownloadBaseListWidget* list = filtered ? m_filteredList : m_fullList;
    QVector<LibraryItemPtr>& records = filtered ? m_filteredItems : m_items;
    // There may be no item yet when the list is still being filled; then just the record goes.
    if (QListWidgetItem* item = list->item(row)) {
        if (auto* widget = qobject_cast<DownloadedOperateWd*>(list->itemWidget(item)))
            parkRow(list, widget);
        // takeItem hands over ownership, so the item has to be deleted here.
        delete list->takeItem(row);
    }
    if (row < records.size())
        records.removeAt(row);
}

// Searches from the top and removes the first match only; false when the id is not in this list.
bool LibraryListPage::removeRowOf(qint64 fileId, bool filtered)
{
    const QVector<LibraryItemPtr>& records = filtered ? m_filteredItems : m_items;
    for (int row = 0; row < records.size(); ++row) {
        if (records.at(row)->fileId == fileId) {
            removeRowAt(row, filtered);
            return true;
        }
    }
    return false;
}

void LibraryListPage::onArchivesLibraryItem(LibraryItemPtr item)
{
    // Other pages receive the same signal, so each one takes only finished records of its own
    // kind.
    if (!item || item->isDownloading() || !accepts(*item))
        return;
    finishedAdded(item);
    m_items.prepend(item);
    auto* listItem = new QListWidgetItem;
    // A blank item on top shifts items and records alike, even during a fill: 100 items for 300
    // records become 101 for 301, and item i still stands for record i.
    m_fullList->insertItem(0, listItem);
    showNoMatchLabel(false, QString());
    updateCount();
    renumberRows();
    placeRows(m_fullList);
}

void LibraryListPage::onDbRemoveLibraryItem(LibraryItemPtr item)
{
    if (!item)
        return;
    const qint64 fileId = item->fileId;
    // Called for every removed record, also for one that this page does not list.
    finishedRemoved(item, fileId);
    removeFromLists(fileId);
    renumberRows();
    placeRows(m_filteredList);
    placeRows(m_fullList);
    updateCount();
    // An empty result of a search gets the label; an empty page without a search gets the
    // placeholder from updateCount.
    if (m_filtering && m_filteredList->count() == 0)
        showNoMatchLabel(true, m_searchText);
}

void LibraryListPage::onRemoveLibraryItems(const QVector<qint64>& fileIds)
{
    // Removed one by one, a whole library would cost a scan of the lists per record. Records that
    // were never on this page (dead files at start-up) leave its lists and numbers as they are.
    const QSet<qint64> gone(fileIds.cbegin(), fileIds.cend());
    const auto isGone = [&gone](const LibraryItemPtr& record) { return gone.contains(record->fileId); };
    bool changed = false;
    for (bool filtered : { false, true }) {
        QVector<LibraryItemPtr>& records = filtered ? m_filteredItems : m_items;
        const auto first = std::find_if(records.cbegin(), records.cend(), isGone);
        if (first == records.cend())
            continue;
        // Builds the remaining records in order in one pass. With a, b, c, d held and b, d gone,
        // first points at b: a is copied as it is, then c is the only one kept from the rest.
        QVector<LibraryItemPtr> kept;
        kept.reserve(records.size());
        std::copy(records.cbegin(), first, std::back_inserter(kept));
        std::remove_copy_if(first, records.cend(), std::back_inserter(kept), isGone);
        records = kept;
        // Rows bound here still carry old numbers; renumberRows below corrects every bound widget.
        fillList(filtered);
        changed = true;
    }
    // The hook gets a null record and only the id, and it runs for ids that are not on this page
    // too.
    for (qint64 fileId : fileIds)
        finishedRemoved({}, fileId);
    if (!changed)
        return;
    renumberRows();
    updateCount();
}

// Only rows with a widget need telling: the others read their record when createRow binds them.
void LibraryListPage::onChangeFileState(qint64 fileId, int fileState)
{
    Q_UNUSED(fileState)
    for (DownloadedOperateWd* widget : qAsConst(m_boundFull)) {
        if (widget->fileId() == fileId)
            widget->onStateChange(fileId);
    }
}

void LibraryListPage::onNotNewFile(LibraryItem* item)
{
    if (!item || !showsKind(*item))
        return;
    for (DownloadedOperateWd* widget : qAsConst(m_boundFull)) {
        if (widget->fileId() == item->fileId)
            widget->setNewMark(false);
    }
}

void LibraryListPage::onPlayMusic(qint64 fileId)
{
    for (int row = 0; row < m_items.size(); ++row) {
        if (m_items.at(row)->fileId == fileId) {
            m_fullList->setCurrentRow(row);
            break;
        }
    }
}

void LibraryListPage::onSearchEditChanged(const QString& text)
{
    // Hidden first, because applyFilter shows the label again if the new text has no match either.
    showNoMatchLabel(false, QString());
    m_searchText = text;
    setFilterMode(!text.isEmpty());
    applyFilter(text);
}

void LibraryListPage::onClearSearchBtnClicked()
{
    m_searchText.clear();
    // With text in the box this emits textChanged, so onSearchEditChanged has already run here;
    // the lines below then only repeat its result.
    m_searchEdit->setText(QString());
    setFilterMode(false);
    applyFilter(QString());
}

void LibraryListPage::setFilterMode(bool on)
{
    m_clearSearchBtn->setVisible(on);
    m_searchBtn->setVisible(!on);
    // Delete All works on every record of the page and not on the matches, so it is not offered
    // during a search.
    m_emptyAllBtn->setVisible(!on);
}

// Switches between the two lists and rebuilds the matches from all records. The test is a
// case-insensitive part of the title, so "live" finds "Oliver". An empty text leaves the old
// matches in place, out of sight.
void LibraryListPage::applyFilter(const QString& text)
{
    // Switched before fillList, so that on a visible page the filtered list is already in sight
    // and is filled in this turn.
    m_stack->setCurrentIndex(text.isEmpty() ? 0 : 1);
    m_filtering = !text.isEmpty();
    if (m_filtering) {
        m_filteredItems.clear();
        for (const LibraryItemPtr& item : qAsConst(m_items)) {
            if (!item->title.contains(text, Qt::CaseInsensitive))
                continue;
            // The size before the append is the position the record is about to take: 0 for the
            // first match.
            filterSlot(*item) = m_filteredItems.size();
            m_filteredItems.append(item);
        }
        fillList(true);
        if (m_filteredItems.isEmpty())
            showNoMatchLabel(true, text);
    }
    updateCount();
}

void LibraryListPage::showNoMatchLabel(bool show, const QString& text)
{
    // Made by the first call, which the constructor does, and reused from then on.
    if (!m_noMatchLabel) {
        m_noMatchLabel = new QLabel(this);
        m_noMatchLabel->setTextFormat(Qt::RichText);
        m_noMatchLabel->hide();
    }
    // Colour and typed text go in through one arg() call, so a typed "%1" is not taken for a
    // placeholder. The label is sized before it is placed, because centring needs its final width.
    if (show) {
        // The typed text is shown as typed: escaped, never read as markup.
        m_noMatchLabel->setText(tr("We couldn't find a match for ").toHtmlEscaped()
            + QStringLiteral("<span style=\"color:%1;\">\"%2\"</span>")
                  .arg(QLatin1String(AccentColour), text.toHtmlEscaped()));
        m_noMatchLabel->adjustSize();
        placeOverlays();
    }
    m_noMatchLabel->setVisible(show);
}

// Centres both overlays by the size of the list area: 900 by 500 with an overlay of 200 by 100
// gives 350, 200. No layout manages them, so this runs again at each resize.
void LibraryListPage::placeOverlays()
{
    const QRect area = m_listArea->geometry();
    for (QWidget* overlay : { static_cast<QWidget*>(m_noMatchLabel), static_cast<QWidget*>(m_placeholder) }) {
        if (!overlay)
            continue;
        if (overlay == m_placeholder)
            overlay->resize(overlay->sizeHint());
        overlay->move(area.width() / 2 - overlay->width() / 2, area.height() / 2 - overlay->height() / 2);
    }
}

void LibraryListPage::resizeEvent(QResizeEvent* event)
{
    placeOverlays();
    QWidget::resizeEvent(event);
}

void LibraryListPage::updateCount()
{
    m_shownCount = count();
    // Left alone during a search: the search box sits in the top bar, and disabling the bar at
    // zero matches would leave the user unable to change the text.
    if (!m_filtering) {
        m_placeholder->setVisible(m_shownCount == 0);
        m_topBar->setEnabled(m_shownCount != 0);
        if (m_shownCount == 0)
            placeOverlays();
    }
    // Sent even when the number is the same as before, and ahead of the subclass hook.
    emit sUpdateTableWidgetCount(m_params.fileType, m_shownCount);
    countChanged(m_shownCount);
}

void LibraryListPage::countChanged(int count)
{
    Q_UNUSED(count)
}

void LibraryListPage::onOperateWdRemoveItem(qint64 fileId)
{
    // The file goes from the disk with its record: asked first, like Delete All.
    if (!confirmDelete(tr("Do you really want to delete this file?"), this))
        return;
    // sRemoveLibraryItem arrives during this call, so the row is gone from the lists when it
    // returns. The row widget that sent the request is parked, not deleted, and outlives its own
    // signal.
    LibraryBackend::instance()->removeItemByFileId(fileId);
    refillOneRow();
}

void LibraryListPage::onEmptyallClicked()
{
    if (m_items.isEmpty())
        return;
    if (!confirmDelete(tr("Do you really want to delete the list?"), this))
        return;
    // The ids are copied out first, because onRemoveLibraryItems replaces m_items while the
    // backend call is still running.
    QVector<qint64> fileIds;
    fileIds.reserve(m_items.size());
    for (const LibraryItemPtr& item : qAsConst(m_items))
        fileIds.append(item->fileId);
    LibraryBackend::instance()->removeLibraryItems(fileIds);
    updateCount();
}

void LibraryListPage::onPlayItem(qint64 fileId)
{
    // The id comes from a row and its record may be gone by now; then nothing happens, as in the
    // other row slots.
    const LibraryItemPtr item = LibraryBackend::instance()->findItemByFileId(fileId, false);
    if (!item)
        return;
    item->markViewed();
    play(item);
}

// Music goes to the play queue, any other kind is opened through openLocalFile. The file counts as
// viewed before either is tried.
void LibraryListPage::play(const LibraryItemPtr& item)
{
    LibraryBackend::instance()->changeFileState(item->fileId, FILE_STATE_VIEWED);
    if (item->isMusic())
        Playlist::instance()->playMusic(item->fileId, 1);
    else
        openLocalFile(item->filePath);
}

void LibraryListPage::onOpenFileLocation(qint64 fileId)
{
    const LibraryItemPtr item = LibraryBackend::instance()->findItemByFileId(fileId, false);
    if (!item)
        return;
    item->markViewed();
    // Without a file manager the desktop opens nothing and only the log would say so. The answer
    // of the file manager can come after this page has gone.
    const QPointer<LibraryListPage> page(this);
    showFileInExplorer(item->filePath, [page] {
        if (page)
            AutoCloseFailedBox::showMessage(tr("No file manager could be opened to show this file."),
                QRect(page->mapToGlobal(QPoint(0, 0)), page->size()), page, false);
    });
}

void LibraryListPage::onOpenLinkInBrowser(qint64 fileId)
{
    const LibraryItemPtr item = LibraryBackend::instance()->findItemByFileId(fileId, false);
    if (!item)
        return;
    item->markViewed();
    LibraryBackend::instance()->changeFileState(fileId, FILE_STATE_VIEWED);
    LibraryBackend::instance()->viewSourceLinkOf(fileId);
}

void LibraryListPage::onCopyLink(qint64 fileId)
{
    const LibraryItemPtr item = LibraryBackend::instance()->findItemByFileId(fileId, false);
    if (!item)
        return;
    item->markViewed();
    LibraryBackend::instance()->copySourceLinkOf(fileId);
}

void LibraryListPage::onClickedItem(qint64 fileId)
{
    const LibraryItemPtr item = LibraryBackend::instance()->findItemByFileId(fileId, false);
    if (!item)
        return;
    item->markViewed();
    // The backend may hand out a record of its own; the page's copies count as viewed too.
    for (const QVector<LibraryItemPtr>* list : { &m_items, &m_filteredItems }) {
        // break leaves the inner loop only, so the record is looked for in both vectors.
        for (const LibraryItemPtr& record : *list) {
            if (record->fileId == fileId) {
                record->state = FILE_STATE_VIEWED;
                break;
            }
        }
    }
    // A bare pointer that is sure to be valid only during the emit; receivers must not keep it.
    emit sNotNewFile(item.data());
}

void LibraryListPage::onRightClickedItem(qint64 fileId)
{
    if (const LibraryItemPtr item = LibraryBackend::instance()->findItemByFileId(fileId, false))
        item->markViewed();
}

void LibraryListPage::onAddPlaylist(qint64 fileId)
{
    Q_UNUSED(fileId)
    if (!m_flyingBall)
        m_flyingBall = new BallWd(this);
    // Ends up below the page: for 800 by 600, bottomRight() is 799, 599 and the point becomes 749,
    // 629.
    m_flyingBall->animation(mapToGlobal(rect().bottomRight() + QPoint(-50, 30)));
}

void LibraryListPage::onAlreadyInPlaylist(qint64 fileId)
{
    Q_UNUSED(fileId)
    if (!isVisible())
        return;
    AutoCloseMessageBox::showMessage(tr("This song is already in your playlist."),
        QRect(mapToGlobal(QPoint(0, 0)), size()), this, 0, 0, false, true);
}

void LibraryListPage::onUseLocation(int locationId, const QString& location)
{
    Q_UNUSED(locationId)
    m_location = location;
    ensureMediaFolder();
}

void LibraryListPage::ensureMediaFolder() {}

void LibraryListPage::onOpenfolderClicked()
{
    // Said as the row menu's Open File Location says it: without it only the log would tell.
    if (!StoragePath::instance()->openMediaFolder(m_params.folderKind))
        AutoCloseFailedBox::showMessage(tr("No file manager could be opened to show this file."),
            QRect(mapToGlobal(QPoint(0, 0)), size()), this, false);
}

void LibraryListPage::finishedAdded(const LibraryItemPtr& item)
{
    Q_UNUSED(item)
}

// Overrides must work from fileId: item is null when the records were removed as a batch.
void LibraryListPage::finishedRemoved(const LibraryItemPtr& item, qint64 fileId)
{
    Q_UNUSED(item)
    Q_UNUSED(fileId)
}

void LibraryListPage::retranslatePage()
{
    m_searchEdit->setPlaceholderText(tr("Find local files"));
    setTooltips();
}

void LibraryListPage::onLanguageChangedNotify()
{
    // Sets the new placeholder before fitSearchBox measures it. updateCount then calls
    // countChanged again although the count is the same, so a subclass can renew texts that
    // contain it.
    retranslatePage();
    fitSearchBox();
    updateCount();
}
