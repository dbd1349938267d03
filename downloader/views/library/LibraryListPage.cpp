#include "LibraryListPage.h"

#include "AutoCloseMessageBox.h"
#include "BallWd.h"
#include "DownloadBaseListWidget.h"
#include "DownloadedOperateWd.h"
#include "EditionResources.h"
#include "FileUtils.h"
#include "LibraryBackend.h"
#include "NoFilesYet.h"
#include "Playlist.h"
#include "StdMessageBox.h"
#include "StoragePath.h"
#include "TextFormat.h"

#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const char* const AccentColour = "rgba(185, 125, 255, 1)";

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

QString barButtonStyle(const QString& name)
{
    const QString edition = editionName();
    return QStringLiteral("QPushButton{border: 0; border-image: url(:/image/download_list_widget/%1_n.png);}"
                          "QPushButton:hover, QPushButton:pressed{border-image: "
                          "url(:/image/download_list_widget/%1_h_%2.png);}"
                          "QPushButton:disabled{border-image: url(:/image/download_list_widget/%1_d.png);}")
        .arg(name, edition);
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
    buildForm();
    m_placeholder = new NoFilesYet(this);
    m_placeholder->hide();
    m_placeholder->showHomeHint();
    showNoMatchLabel(false, QString());
    setFilterMode(false);

    m_fullList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_fullList->verticalScrollBar()->setSingleStep(12);
    m_fullList->setStyleSheet(m_fullList->styleSheet() + QStringLiteral("QListWidget::item{ margin-right: 20px;}"));
    m_emptyAllBtn->setStyleSheet(barButtonStyle(QStringLiteral("delete")));
    m_openFolderBtn->setStyleSheet(barButtonStyle(QStringLiteral("open_folder")));
    setTooltips();

    for (DownloadBaseListWidget* list : { m_fullList, m_filteredList }) {
        connect(list, &DownloadBaseListWidget::sScrollBarMax, this, &LibraryListPage::onScrollBarMax);
        connect(list, &DownloadBaseListWidget::sScrollBarMin, this, &LibraryListPage::onScrollBarMin);
    }
    connect(m_openFolderBtn, &QPushButton::clicked, this, &LibraryListPage::onOpenfolderClicked);
    connect(m_emptyAllBtn, &QPushButton::clicked, this, &LibraryListPage::onEmptyallClicked);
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

LibraryListPage::~LibraryListPage() = default;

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

void LibraryListPage::fitSearchBox()
{
    // The box is 202 px with the search button 23 px from its right end; longer placeholders
    // widen it, within reason.
    const int defaultWidth = 202;
    const int buttonRoom = 23;
    const int textMargins = 16;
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

int LibraryListPage::count() const
{
    return m_filtering ? m_filteredItems.size() : m_items.size();
}

DownloadedOperateWd* LibraryListPage::rowAt(DownloadBaseListWidget* list, int row) const
{
    QListWidgetItem* item = list->item(row);
    return item ? qobject_cast<DownloadedOperateWd*>(list->itemWidget(item)) : nullptr;
}

void LibraryListPage::setLibraryItems(const QList<LibraryItemPtr>& items)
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
    renumberRows();
    while (m_fullList->count() < m_params.windowSize) {
        const LibraryItemPtr next = adjacentItem(false, false);
        if (!next)
            break;
        createRow(next, false, false, false);
    }
    updateCount();
}

DownloadedOperateWd* LibraryListPage::createRow(const LibraryItemPtr& item, bool filtered, bool atTop, bool scrollTo)
{
    DownloadBaseListWidget* list = filtered ? m_filteredList : m_fullList;
    if (m_params.sliding && list->count() >= m_params.windowSize)
        removeRowAt(atTop ? list->count() - 1 : 0, filtered);
    auto* listItem = new QListWidgetItem;
    listItem->setSizeHint(QSize(0, 100));
    if (atTop)
        list->insertItem(0, listItem);
    else
        list->addItem(listItem);
    auto* row = new DownloadedOperateWd(item->fileId, listItem, this);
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
    connect(row, &DownloadedOperateWd::sPlayItem, this, &LibraryListPage::onPlayItem);
    connect(row, &DownloadedOperateWd::sOpenFileLocation, this, &LibraryListPage::onOpenFileLocation);
    connect(row, &DownloadedOperateWd::sCopyLink, this, &LibraryListPage::onCopyLink);
    connect(row, &DownloadedOperateWd::sOpenLinkInBrowser, this, &LibraryListPage::onOpenLinkInBrowser);
    connect(row, &DownloadedOperateWd::sRemoveItem, this, &LibraryListPage::onOperateWdRemoveItem);
    connect(row, &DownloadedOperateWd::sClickedItem, this, &LibraryListPage::onClickedItem);
    connect(row, &DownloadedOperateWd::sRightClickedItem, this, &LibraryListPage::onRightClickedItem);
    if (takesPlaylistAdds())
        connect(row, &DownloadedOperateWd::sAddPlaylist, this, &LibraryListPage::onAddPlaylist);
    showNoMatchLabel(false, QString());
    if (scrollTo)
        list->scrollToItem(listItem);
    if (m_params.sliding)
        updateCount();
    return row;
}

LibraryItemPtr LibraryListPage::adjacentItem(bool upward, bool filtered) const
{
    const QList<LibraryItemPtr>& records = filtered ? m_filteredItems : m_items;
    const DownloadBaseListWidget* list = filtered ? m_filteredList : m_fullList;
    if (list->count() == 0)
        return records.value(0);
    const DownloadedOperateWd* anchorRow = rowAt(const_cast<DownloadBaseListWidget*>(list), upward ? 0 : list->count() - 1);
    if (!anchorRow)
        return {};
    const qint64 anchor = anchorRow->fileId();
    // The row's record knows its position; the scan is for a record the lists no longer hold there.
    int position = -1;
    if (const LibraryItemPtr record = anchorRow->libraryItem()) {
        const int known = filtered ? filterSlot(*record) : listSlot(*record);
        if (known >= 0 && known < records.size() && records.at(known)->fileId == anchor)
            position = known;
    }
    for (int i = 0; position < 0 && i < records.size(); ++i) {
        if (records.at(i)->fileId == anchor)
            position = i;
    }
    if (position >= 0)
        return records.value(upward ? position - 1 : position + 1);
    return {};
}

void LibraryListPage::onScrollBarMax()
{
    const bool filtered = sender() == m_filteredList;
    if (const LibraryItemPtr next = adjacentItem(false, filtered))
        createRow(next, filtered, false, true);
}

void LibraryListPage::onScrollBarMin()
{
    const bool filtered = sender() == m_filteredList;
    if (const LibraryItemPtr previous = adjacentItem(true, filtered))
        createRow(previous, filtered, true, true);
}

void LibraryListPage::refillOneRow()
{
    const bool filtered = m_stack->currentIndex() == 1;
    if (const LibraryItemPtr next = adjacentItem(false, filtered))
        createRow(next, filtered, false, false);
    else if (const LibraryItemPtr previous = adjacentItem(true, filtered))
        createRow(previous, filtered, true, false);
}

void LibraryListPage::renumberRows()
{
    QHash<qint64, int> positions;
    positions.reserve(m_items.size());
    for (int i = 0; i < m_items.size(); ++i) {
        listSlot(*m_items.at(i)) = i;
        positions.insert(m_items.at(i)->fileId, i);
    }
    for (int row = 0; row < m_fullList->count(); ++row) {
        DownloadedOperateWd* widget = rowAt(m_fullList, row);
        const auto position = widget ? positions.constFind(widget->fileId()) : positions.constEnd();
        if (position != positions.constEnd())
            widget->setIndex(*position);
    }
}

void LibraryListPage::removeFromLists(qint64 fileId)
{
    for (QList<LibraryItemPtr>* list : { &m_items, &m_filteredItems }) {
        for (int i = 0; i < list->size(); ++i) {
            if (list->at(i)->fileId == fileId) {
                list->removeAt(i);
                break;
            }
        }
    }
}

void LibraryListPage::removeRowAt(int row, bool filtered)
{
    DownloadBaseListWidget* list = filtered ? m_filteredList : m_fullList;
    QListWidgetItem* item = list->takeItem(row);
    if (!item)
        return;
    if (QWidget* widget = list->itemWidget(item)) {
        list->removeItemWidget(item);
        widget->deleteLater();
    }
    delete item;
}

bool LibraryListPage::removeRowOf(qint64 fileId, bool filtered)
{
    DownloadBaseListWidget* list = filtered ? m_filteredList : m_fullList;
    for (int row = list->count() - 1; row >= 0; --row) {
        const DownloadedOperateWd* widget = rowAt(list, row);
        if (widget && widget->fileId() == fileId) {
            removeRowAt(row, filtered);
            return true;
        }
    }
    return false;
}

void LibraryListPage::onArchivesLibraryItem(LibraryItemPtr item)
{
    if (!item || item->isDownloading() || !accepts(*item))
        return;
    finishedAdded(item);
    m_items.prepend(item);
    updateCount();
    if (m_fullList->count() < m_params.windowSize) {
        if (const LibraryItemPtr previous = adjacentItem(true, false))
            createRow(previous, false, true, false);
    }
    renumberRows();
}

void LibraryListPage::onDbRemoveLibraryItem(LibraryItemPtr item)
{
    if (!item)
        return;
    const qint64 fileId = item->fileId;
    finishedRemoved(item, fileId);
    removeFromLists(fileId);
    if (removeRowOf(fileId, true))
        refillOneRow();
    if (removeRowOf(fileId, false))
        refillOneRow();
    renumberRows();
    updateCount();
    if (m_filtering && m_filteredList->count() == 0)
        showNoMatchLabel(true, m_searchText);
}

void LibraryListPage::onRemoveLibraryItems(const QVector<qint64>& fileIds)
{
    for (qint64 fileId : fileIds) {
        removeRowOf(fileId, false);
        removeRowOf(fileId, true);
        removeFromLists(fileId);
        finishedRemoved({}, fileId);
    }
    renumberRows();
    updateCount();
}

void LibraryListPage::onChangeFileState(qint64 fileId, int fileState)
{
    Q_UNUSED(fileState)
    for (int row = m_fullList->count() - 1; row >= 0; --row) {
        DownloadedOperateWd* widget = rowAt(m_fullList, row);
        if (widget && widget->fileId() == fileId)
            widget->onStateChange(fileId);
    }
}

void LibraryListPage::onNotNewFile(LibraryItem* item)
{
    if (!item || !showsKind(*item))
        return;
    for (int row = m_fullList->count() - 1; row >= 0; --row) {
        DownloadedOperateWd* widget = rowAt(m_fullList, row);
        if (widget && widget->fileId() == item->fileId)
            widget->setNewMark(false);
    }
}

void LibraryListPage::onPlayMusic(qint64 fileId)
{
    for (int row = m_fullList->count() - 1; row >= 0; --row) {
        DownloadedOperateWd* widget = rowAt(m_fullList, row);
        if (!widget)
            break;
        if (widget->fileId() == fileId) {
            m_fullList->setCurrentRow(row);
            break;
        }
    }
}

void LibraryListPage::onSearchEditChanged(const QString& text)
{
    showNoMatchLabel(false, QString());
    m_searchText = text;
    setFilterMode(!text.isEmpty());
    applyFilter(text);
}

void LibraryListPage::onClearSearchBtnClicked()
{
    m_searchText.clear();
    m_searchEdit->setText(QString());
    setFilterMode(false);
    applyFilter(QString());
}

void LibraryListPage::setFilterMode(bool on)
{
    m_clearSearchBtn->setVisible(on);
    m_searchBtn->setVisible(!on);
    m_emptyAllBtn->setVisible(!on);
}

void LibraryListPage::applyFilter(const QString& text)
{
    m_stack->setCurrentIndex(text.isEmpty() ? 0 : 1);
    m_filtering = !text.isEmpty();
    if (m_filtering) {
        while (m_filteredList->count() > 0)
            removeRowAt(m_filteredList->count() - 1, true);
        m_filteredItems.clear();
        for (const LibraryItemPtr& item : qAsConst(m_items)) {
            if (!item->title.contains(text, Qt::CaseInsensitive))
                continue;
            filterSlot(*item) = m_filteredItems.size();
            m_filteredItems.append(item);
        }
        for (int i = 0; i < m_filteredItems.size() && i < m_params.windowSize; ++i)
            createRow(m_filteredItems.at(i), true, false, false);
        if (m_filteredItems.isEmpty())
            showNoMatchLabel(true, text);
    }
    updateCount();
}

void LibraryListPage::showNoMatchLabel(bool show, const QString& text)
{
    if (!m_noMatchLabel) {
        m_noMatchLabel = new QLabel(this);
        m_noMatchLabel->setTextFormat(Qt::RichText);
        m_noMatchLabel->hide();
    }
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
    if (!m_filtering) {
        m_placeholder->setVisible(m_shownCount == 0);
        m_topBar->setEnabled(m_shownCount != 0);
        if (m_shownCount == 0)
            placeOverlays();
    }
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
    LibraryBackend::instance()->removeItemByFileId(fileId);
    refillOneRow();
}

void LibraryListPage::onEmptyallClicked()
{
    if (m_items.isEmpty())
        return;
    if (!confirmDelete(tr("Do you really want to delete the list?"), this))
        return;
    QVector<qint64> fileIds;
    fileIds.reserve(m_items.size());
    for (const LibraryItemPtr& item : qAsConst(m_items))
        fileIds.append(item->fileId);
    while (m_fullList->count() > 0)
        removeRowAt(m_fullList->count() - 1, false);
    LibraryBackend::instance()->removeLibraryItems(fileIds);
    updateCount();
}

void LibraryListPage::onPlayItem(qint64 fileId)
{
    const LibraryItemPtr item = LibraryBackend::instance()->findItemByFileId(fileId, false);
    if (!item)
        return;
    item->markViewed();
    play(item);
}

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
    showFileInExplorer(item->filePath);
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
    for (const QList<LibraryItemPtr>* list : { &m_items, &m_filteredItems }) {
        for (const LibraryItemPtr& record : *list) {
            if (record->fileId == fileId) {
                record->state = FILE_STATE_VIEWED;
                break;
            }
        }
    }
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
    StoragePath::instance()->openMediaFolder(m_params.folderKind);
}

void LibraryListPage::finishedAdded(const LibraryItemPtr& item)
{
    Q_UNUSED(item)
}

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
    retranslatePage();
    fitSearchBox();
    updateCount();
}
