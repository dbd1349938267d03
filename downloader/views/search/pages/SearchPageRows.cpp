/*
 * Turns search replies into stored items and stored items into list rows. Results pass through
 * three stages: storeResultItems() puts every accepted item in m_currentList, fillWindow() adds
 * light list entries for part of them, and buildVisibleRows() with buildIdleRow() gives those
 * entries their costly widgets. The uuid stored in an entry is the link back to its item and
 * private data, so a widget can be built later from the stored item alone. A reply for a single
 * address skips the store and gets its row straight from showUrlResult(). setLoading() holds the
 * state of a batch run that the search code depends on.
 */
#include "downloader/views/search/pages/SearchPage.h"

#include "common/core/JsonText.h"
#include "common/widgets/StdLabel.h"
#include "common/widgets/StdLoading.h"
#include "downloader/app/AppInfo.h"
#include "downloader/app/EditionResources.h"
#include "downloader/app/SiteSources.h"
#include "downloader/app/SystemUtils.h"
#include "downloader/app/UrlTools.h"
#include "downloader/app/services/Ad.h"
#include "downloader/browser/CefBridge.h"
#include "downloader/engine/CefCookiesManage.h"
#include "downloader/engine/DataManage.h"
#include "downloader/storage/Config.h"
#include "downloader/views/library/DownloadBaseListWidget.h"
#include "downloader/views/search/BaseSearchItemObject.h"
#include "downloader/views/search/BatchTitleWd.h"
#include "downloader/views/search/FilterList.h"
#include "downloader/views/search/HowToDownloadForSearch.h"
#include "downloader/views/search/RequestLoginWd.h"
#include "downloader/views/search/SearchResultList.h"
#include "downloader/views/search/SearchTitlesWd.h"
#include "downloader/views/search/filterWd.h"
#include "downloader/views/search/model/ListItemPrivateData.h"
#include "downloader/views/search/model/SearchSafety.h"
#include "downloader/views/search/model/SearchViewServices.h"
#include "downloader/views/search/pages/SearchTitleWd.h"
#include "downloader/views/search/pages/SourceList.h"
#include "downloader/views/searchitems/rows/SearchInsListItemWd.h"
#include "downloader/views/searchitems/rows/SearchListItemWd.h"
#include "downloader/views/searchitems/rows/SearchListNextWd.h"
#include "downloader/views/searchitems/rows/SearchLoadingWd.h"
#include "downloader/views/searchitems/rows/SearchNoFound.h"
#include "downloader/views/searchitems/rows/SearchNoFoundUrl.h"
#include "downloader/views/searchitems/rows/SearchRowCache.h"
#include "downloader/views/searchitems/rows/SearchRowSeams.h"
#include "downloader/views/settings/SettingDialog.h"

#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidgetItem>
#include <QMutexLocker>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
namespace {

// Gives an empty string when the key is missing and also when the value is not a JSON string: a
// viewCount sent as the number 5 would read as empty.
QString text(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toString();
}

} // namespace

// Takes one page of results for display. The caller has to make sure m_currentList is set, since
// the title fallback reads it before storeResultItems() does its own check.
void SearchPage::appendResults(
    bool grid, const QJsonArray& items, int datetime, const QString& response, const QString& searchType)
{
    Q_UNUSED(grid)
    Q_UNUSED(datetime)
    const QJsonObject data = parsedReply(response).value(QLatin1String("data")).toObject();
    // The reply's own header title wins. When it has none, channel, account and tag searches reuse
    // the title the list already holds, so items of a headerless page still carry it.
    QString playlistTitle = data.value(QLatin1String("header")).toObject().value(QLatin1String("title")).toString();
    if (playlistTitle.isEmpty()
        && (isChannelSearchType(searchType) || isTikTokAccountType(searchType) || isTagSearchType(searchType)))
        playlistTitle = m_currentList->playlistTitle();
    QJsonObject context;
    context.insert(QStringLiteral("searchType"), searchType);
    context.insert(QStringLiteral("playlistTitle"), playlistTitle);
    // Capping is off, so every item is stored at once and none is left pending.
    storeResultItems(items, false, context);
    fillWindow();
}

// Stamps each item with its search context and stores it under a fresh uuid, together with a
// ListItemPrivateData object. It adds no list rows, which lets bufferNextPage() collect page after
// page without touching the list widget.
void SearchPage::storeResultItems(const QJsonArray& items, bool capping, const QJsonObject& context)
{
    if (!m_currentList)
        return;
    QJsonArray pending;
    for (const QJsonValue& value : items) {
        QJsonObject item = value.toObject();
        // A first guess from the address: a path such as /shorts/abc counts as a short.
        // createVideoRow() lets an is_short value in the item overrule it.
        item.insert(QStringLiteral("isShort"), text(item, "url").contains(QLatin1String("/shorts")));
        item.insert(QStringLiteral("searchType"), context.value(QLatin1String("searchType")));
        item.insert(QStringLiteral("playlistTitle"), context.value(QLatin1String("playlistTitle")));
        item.insert(QStringLiteral("isChecked"), batch_title_all_btn->isChecked());
        // The cap bites once the list holds PauseItems items. With room for three and five
        // arriving, three are stored and two go to pending without a uuid, since they are not part
        // of the list yet.
        if (capping && m_currentList->itemCount() > PauseItems - 1) {
            pending.append(item);
            continue;
        }
        const int uuid = s_itemCounter;
        item.insert(QStringLiteral("uuid"), uuid);
        m_currentList->storeItem(uuid, item);
        // The data object is built from the item read back from the list, so storeItem() has to
        // come first.
        auto* data = new ListItemPrivateData(m_currentList->item(uuid));
        connect(this, &SearchPage::sUpdateRepeatDownState, data, &ListItemPrivateData::onUpdateRepeatDownState);
        // A false return means the list did not take the object, so it is deleted here, which also
        // drops the connection just made.
        if (!m_currentList->storeData(uuid, data))
            delete data;
        ++s_itemCounter;
    }
    // An empty remainder is not written, so items already pending in the list are left as they
    // are.
    if (!pending.isEmpty())
        m_currentList->setPendingItems(pending);
}

// Tops the list widget up to WindowRows entries from the stored items. If the window were 30 rows,
// with 28 present and 10 items waiting, m would be 2 and the other 8 would stay in the store.
// Stored items without an entry cost no widget.
void SearchPage::fillWindow()
{
    if (!m_currentList)
        return;
    const int rows = m_currentListWidget->count();
    if (rows >= WindowRows) {
        // A full window still grows by one entry when another item follows, so the list can be
        // scrolled on into newly stored results.
        const QJsonObject next = m_currentList->neighbourItem(true);
        if (!next.isEmpty())
            createRow(next, true);
        buildVisibleRows();
        return;
    }
    const int m = qMin(WindowRows - rows, m_currentList->itemsAfterLastRow());
    for (int i = 0; i < m; ++i) {
        // Each turn asks for the item after the last row, so it relies on createRow() having
        // appended the previous one.
        const QJsonObject next = m_currentList->neighbourItem(true);
        if (next.isEmpty())
            break;
        createRow(next, true);
    }
    buildVisibleRows();
}

QListWidgetItem* SearchPage::createRow(const QJsonObject& item, bool append)
{
    // The entry holds the row's place; its widget is built when the entry comes into view.
    auto* entry = new QListWidgetItem;
    // The height has to be known before any widget exists, because the scroll range and
    // visualItemRect() depend on it. buildVisibleRows() uses the same 117 for its margin, so
    // change the two together.
    entry->setSizeHint(QSize(0, m_currentList->isPhotoList() ? 114 : 117));
    // buildRowWidget() finds the item again through this uuid; without it the entry could not be
    // filled.
    entry->setData(SearchResultList::UuidRole, item.value(QLatin1String("uuid")).toInt());
    if (append)
        m_currentListWidget->addItem(entry);
    else
        m_currentListWidget->insertItem(0, entry);
    return entry;
}

// Expects an entry that has no widget yet; both callers test itemWidget() first. The list's photo
// flag picks the row type, as it picked the height in createRow().
void SearchPage::buildRowWidget(QListWidgetItem* entry)
{
    const QJsonObject item = m_currentList->item(entry->data(SearchResultList::UuidRole).toInt());
    if (item.isEmpty())
        return;
    if (m_currentList->isPhotoList())
        createInsRow(item, entry);
    else
        createVideoRow(item, entry);
}

// Builds widgets for entries in or near the viewport. It does nothing while the list is hidden, so
// code that fills a hidden list has to call it again after showing it, as onSearchResult() does.
void SearchPage::buildVisibleRows()
{
    if (!m_currentList || !m_currentListWidget || !m_currentListWidget->isVisible())
        return;
    // One row beyond each edge, so a short scroll finds its next row ready.
    const QRect area = m_currentListWidget->viewport()->rect().adjusted(0, -117, 0, 117);
    QList<QListWidgetItem*> due;
    for (int i = 0; i < m_currentListWidget->count(); ++i) {
        QListWidgetItem* entry = m_currentListWidget->item(i);
        if (!m_currentListWidget->itemWidget(entry) && m_currentListWidget->visualItemRect(entry).intersects(area))
            due.append(entry);
    }
    if (!due.isEmpty()) {
        // One repaint for the whole batch instead of one per row.
        m_currentListWidget->setUpdatesEnabled(false);
        for (QListWidgetItem* entry : qAsConst(due))
            buildRowWidget(entry);
        m_currentListWidget->setUpdatesEnabled(true);
    }
    scheduleIdleRow();
}

// Keeps at most one idle timer in flight, however often scrolling or filling asks for one. The
// zero delay lets the event loop handle waiting input and painting between two rows.
void SearchPage::scheduleIdleRow()
{
    if (m_idleRowPending)
        return;
    m_idleRowPending = true;
    QTimer::singleShot(0, this, &SearchPage::buildIdleRow);
}

void SearchPage::buildIdleRow()
{
    // Cleared before the checks below. If a hidden list returned with the flag still set,
    // scheduleIdleRow() would refuse every later request.
    m_idleRowPending = false;
    if (!m_currentList || !m_currentListWidget || !m_currentListWidget->isVisible())
        return;
    // The rest of the window is built one row per turn of the event loop, nearest to the view
    // first, so that a jump within the window finds its rows ready and nothing waits long.
    const int middle = m_currentListWidget->viewport()->height() / 2;
    QListWidgetItem* nearest = nullptr;
    int nearestDistance = 0;
    for (int i = 0; i < m_currentListWidget->count(); ++i) {
        QListWidgetItem* entry = m_currentListWidget->item(i);
        if (m_currentListWidget->itemWidget(entry))
            continue;
        // Measured from the entry's centre to the middle of the viewport. With the middle at 300,
        // centres at 760 and -250 give 460 and 550, so the lower entry is built first. On a tie
        // the earlier entry stays.
        const int distance = qAbs(m_currentListWidget->visualItemRect(entry).center().y() - middle);
        if (!nearest || distance < nearestDistance) {
            nearest = entry;
            nearestDistance = distance;
        }
    }
    if (!nearest)
        return;
    buildRowWidget(nearest);
    // Each built row books the next one; the chain ends when a pass finds no entry without a
    // widget.
    scheduleIdleRow();
}

// The format against which a row is marked as already downloaded: the one chosen in the batch bar
// while that is visible, otherwise the one from SearchRowCache.
QString SearchPage::repeatDownFormat() const
{
    return batchTitleWd->isVisible() ? batchTitleWd->currentFormat() : SearchRowCache::downloadFormat();
}

// Builds the widget from the stored item and the private data that share its uuid. Everything
// shown has to come from these two or from page state, because the widget may be made long after
// the reply was handled.
void SearchPage::createVideoRow(const QJsonObject& item, QListWidgetItem* entry)
{
    const int uuid = item.value(QLatin1String("uuid")).toInt();
    ListItemPrivateData* data = m_currentList->dataFor(uuid);
    auto* row = new SearchListItemWd(m_siteType, entry, data, m_currentListWidget->viewport());
    connect(this, &SearchPage::sUpdateRepeatDownState, row, &SearchListItemWd::onUpdateRepeatDownTag);
    connect(this, &SearchPage::changeBatchState, row, &BaseSearchItemObject::onBatchState);
    connect(row, &BaseSearchItemObject::checkStateChanged, this, &SearchPage::onItemCheckStateChanged);

    const QString title = text(item, "title").simplified();
    const QString url = text(item, "url");
    bool isShort = item.value(QLatin1String("isShort")).toBool();
    if (item.contains(QLatin1String("is_short")))
        isShort = item.value(QLatin1String("is_short")).toBool();
    // Details of an item that was parsed earlier are put back from the store. The bit value is
    // compared as a whole, 4 for images and 2 for videos, so any other value, 6 included, sets no
    // media array.
    if (item.value(QLatin1String("isParsed")).toBool()) {
        row->setParsed(true);
        row->setFormatNote(text(item, "formatNote"));
        row->setFileSize(text(item, "fileSize"));
        row->setExt(text(item, "ext"));
        const QJsonObject info = item.value(QLatin1String("download_info")).toObject();
        const int bit = item.value(QLatin1String("bit")).toInt();
        if (bit == 4)
            row->setMediaArray(info.value(QLatin1String("images")).toArray());
        else if (bit == 2)
            row->setMediaArray(info.value(QLatin1String("videos")).toArray());
    }
    if (SearchViewServices::instance()->isDownloaded(url, repeatDownFormat()))
        row->setRepeatDown(true);

    QString creator = text(item, "creator");
    const QString views = text(item, "viewCount");
    const QString published = text(item, "publishedAt");
    if (!creator.isEmpty())
        creator += QStringLiteral(" - ");
    // The parts are joined without stray dashes. Creator "Studio", views "5K" and "2 days ago"
    // give "Studio - 5K views - 2 days ago"; without views it becomes "Studio - 2 days ago". Text
    // that already says "plays" gets no " views" added.
    const QString separator = (!views.isEmpty() && !published.isEmpty()) ? QStringLiteral(" - ") : QString();
    QString viewsLine;
    if (views.contains(QLatin1String("plays")))
        viewsLine = creator + views + separator + published;
    else
        viewsLine = creator + views + (views.isEmpty() ? QString() : tr(" views")) + separator + published;

    row->setRowNumber(item.value(QLatin1String("row")).toInt());
    row->setTitle(title);
    row->setViews(viewsLine);
    row->setUrl(url);
    row->setDuration(text(item, "duration"), isShort);
    row->setUuid(uuid);
    row->setThumbnail(text(item, "thumbnail"));
    row->setPlayer(text(item, "player"));
    row->setFormat(text(item, "format"));
    row->setMediaBit(item.value(QLatin1String("bit")).toInt());
    row->setBatchState(batchTitleWd->isVisible());
    // An item that no longer follows the select-all box keeps its own tick when its widget is
    // built; the others, and rows without data, take the state of the box.
    if (!data || data->followsSelectAll())
        row->setChecked(batch_title_all_btn->isChecked());
    else
        row->setChecked(data->isChecked());
    row->setSharedState(m_sharedPreview);
    // The list widget takes ownership of the row here, so nothing in this class deletes it.
    m_currentListWidget->setItemWidget(entry, row);
}

// The photo-list counterpart of createVideoRow(). Its rows listen to the select-all button
// directly and take their first tick from it.
void SearchPage::createInsRow(const QJsonObject& item, QListWidgetItem* entry)
{
    const int uuid = item.value(QLatin1String("uuid")).toInt();
    auto* row = new SearchInsListItemWd(entry, m_currentList->dataFor(uuid), this);
    connect(batch_title_all_btn, &QPushButton::clicked, row, &SearchInsListItemWd::onChecked);
    connect(this, &SearchPage::changeBatchState, row, &BaseSearchItemObject::onBatchState);
    connect(row, &BaseSearchItemObject::checkStateChanged, this, &SearchPage::onItemCheckStateChanged);

    // Line breaks are removed without a space in their place, so two lines "a" and "b" become
    // "ab".
    const QString title = text(item, "title").remove(QLatin1Char('\n'));
    if (item.value(QLatin1String("isParsed")).toBool()) {
        row->setParsed(true);
        row->setFormatNote(text(item, "formatNote"));
        row->setFileSize(text(item, "fileSize"));
        row->setExt(text(item, "ext"));
        const QJsonObject info = item.value(QLatin1String("download_info")).toObject();
        const int bit = item.value(QLatin1String("bit")).toInt();
        if (bit == 4) {
            row->setMediaList(info.value(QLatin1String("images")).toArray());
            // The flag goes with the list just set, since both kinds of media pass through the
            // same setMediaList().
            row->setMediaListIsVideo(false);
        } else if (bit == 2) {
            row->setMediaList(info.value(QLatin1String("videos")).toArray());
            row->setMediaListIsVideo(true);
        }
    }
    row->setUuid(uuid);
    row->setTitle(title);
    row->setPublishedAt(text(item, "publishedAt"));
    row->setDuration(text(item, "duration"));
    row->setThumbnail(text(item, "thumbnail"));
    row->setUrl(text(item, "url"));
    row->setPlayer(text(item, "player"));
    row->setFormat(text(item, "format"));
    row->setMediaBit(item.value(QLatin1String("bit")).toInt());
    row->setBatchState(batchTitleWd->isVisible());
    row->onChecked(batch_title_all_btn->isChecked());
    row->setSharedState(m_sharedPreview);
    row->setRow(item.value(QLatin1String("row")).toInt());
    m_currentListWidget->setItemWidget(entry, row);
}

// Shows the single result of an address search. The row is not stored in m_currentList, so that
// list's item count does not include it.
void SearchPage::showUrlResult(const QString& response)
{
    if (!m_currentListWidget)
        return;
    const QJsonObject reply = parsedReply(response);
    const QJsonObject info = reply.value(QLatin1String("data")).toObject().value(QLatin1String("info")).toObject();
    const QString sourceUrl = reply.value(QLatin1String("code")).toObject().value(QLatin1String("source_url")).toString();
    const QString views = text(info, "view_count");
    const QString published = text(info, "publishedAt");

    // The row's data lives with the list widget's entry: the list owns neither.
    auto* data = new ListItemPrivateData(QJsonObject(), m_currentListWidget);
    auto* entry = new QListWidgetItem;
    entry->setSizeHint(QSize(0, 117));
    auto* row = new SearchListItemWd(m_siteType, entry, data, this);
    m_currentListWidget->addItem(entry);
    // The entry has to be in the list before a widget can be attached to it.
    m_currentListWidget->setItemWidget(entry, row);
    m_currentListWidget->show();
    listWidgetContainer->show();
    connect(this, &SearchPage::sUpdateRepeatDownState, row, &SearchListItemWd::onUpdateRepeatDownTag);
    // Ids for these rows count down from their own counter, while stored items count up from
    // s_itemCounter.
    row->setUuid(s_urlRowId--);
    row->setBatchState(false);
    row->setSharedState(m_sharedPreview);
    row->setPlayer(text(info, "player"));
    row->setUrl(sourceUrl);
    row->takeParseReply(response);
    row->setRowNumber(1);
    row->setTitle(text(info, "title").simplified());
    row->setThumbnail(text(info, "thumbnail"));
    row->setDuration(text(info, "duration"), false);
    QString line;
    if (!views.isEmpty())
        line = views + tr(" views");
    if (!views.isEmpty() && !published.isEmpty())
        line += QStringLiteral(" - ");
    line += published;
    row->setViews(line);
}

// Switches a batch run on or off. The flag passed to Search decides where replies go: while it is
// set, onSearchResult() sends them to bufferNextPage() and onNextPage() refuses to start.
void SearchPage::setLoading(bool on)
{
    m_loading = on;
    if (on) {
        loading->start();
        loading->show();
        showAll->hide();
    } else {
        loading->stop();
        loading->hide();
        // Forgetting the id makes a late reply of the ended run fail the id check in
        // onSearchResult().
        m_requestId = -1;
    }
    batchTitleWd->setDownloadEnabled(!on);
    Search::instance()->setSearching(on);
}
