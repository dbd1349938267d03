/*
 * Drives the search results of one site: lists for the different search types share one container,
 * and the current one is shown. setSite must run before createResultLists, because switchList
 * ignores a site other than m_siteType. The signals of Search::instance() bring in searches and
 * replies, and switchList picks the list or starts a new search from it. Scrolling to either end
 * of the current list swaps stored items in and out of its row window, and the next page is
 * requested when the stored items run out. Batch selection goes through switchBatchState and
 * setPageMode and ends in onBatchDownload, which hands over the checked items as one JSON object.
 */
#include "downloader/views/search/pages/SearchPage.h"

#include "common/core/JsonText.h"
#include "common/core/Teardown.h"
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
int SearchPage::s_itemCounter = 1;
int SearchPage::s_urlRowId = -2;

namespace {

QString faviconOf(const QString& url)
{
    const int slash = url.indexOf(QLatin1Char('/'), 9);
    return slash < 0 ? QString() : url.left(slash) + QStringLiteral("/favicon.ico");
}

QRect globalRect(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

} // namespace

SearchPage::SearchPage(QWidget* parent)
    : QFrame(parent)
{
    // setupUi comes first because the lines below hide, style and connect the widgets it creates.
    setupUi();
    m_currentList = nullptr;
    m_requestId = -1;
    searchNoFound->hide();
    searchNoFoundUrl->hide();
    m_isPhotoCategory = false;
    m_isSearchKeyword = true;

    // The widgets from here on float over the page as direct children, so they are placed by hand
    // with fixed positions here or in resizeEvent.
    loadingWd = new SearchLoadingWd(this);
    loadingWd->hide();
    sourceList = new SourceList(this);
    sourceList->setMinimumWidth(160);
    sourceList->move(24, 44);
    sourceList->hide();
    filterList = new FilterList(this);
    filterList->setGeometry(AppInfo::instance()->hideUser() ? 32 : 132, 44, 215, 349);
    filterList->hide();

    // The container's resize events reach eventFilter, which lays out the current list again.
    listWidgetContainer->installEventFilter(this);
    searchTitleWd->hide();
    loading->setDotCount(8);
    loading->setMaxDotSize(4.0F);
    loading->setMinDotSize(2.0F);
    loading->hide();
    loadingErrorWd->hide();
    showAll->hide();
    showAll->setStyleSheet(QStringLiteral("color:%1;font-size: 12px;").arg(QStringLiteral("rgba(185, 125, 255, 1)")));
    nomoreLabel->hide();
    nomoreLabel->setStyleSheet(QStringLiteral("color:rgba(121, 121, 121, 1);"));
    setPageMode(0);

    Search* search = Search::instance();
    connect(sourceList, &SourceList::sUseSource, this, &SearchPage::sUseSource);
    connect(DataManage::instance(), &DataManage::sUpdateRepeatDownState, this, &SearchPage::onUpdateRepeatDownState);
    connect(filterList, &FilterList::sUseDurationAndDate, this, &SearchPage::onUseDurationAndDate);
    connect(searchTitleWd, &SearchTitleWd::sShowSourceList, this, &SearchPage::onShowSourceList);
    connect(searchTitleWd, &SearchTitleWd::sShowFilterList, this, &SearchPage::onShowFilterList);
    connect(searchTitleWd2, &SearchTitlesWd::sShowBatchList, this, &SearchPage::onShowBatchList);
    connect(searchTitleWd2, &SearchTitlesWd::sShowFilterWd, this, &SearchPage::onShowFilterWd);
    connect(searchTitleWd2, &SearchTitlesWd::sFilterLeave, this, &SearchPage::onFilterLeave);
    connect(searchTitleWd2, &SearchTitlesWd::sChannelSearchTypeChange, this, &SearchPage::onChannelSearchTypeChange);
    connect(showAll, &StdLabel::sClicked, this, &SearchPage::onShowAllPage);
    connect(batch_title_all_btn, &QPushButton::clicked, this, &SearchPage::onBatchAllBtnClicked);
    connect(batchTitleWd, &BatchTitleWd::sClose, this, &SearchPage::onBatchClose);
    connect(batchTitleWd, &BatchTitleWd::sDownload, this, &SearchPage::onBatchDownload);
    connect(batchTitleWd, &BatchTitleWd::sUpdateRepeatDownState, this, &SearchPage::sUpdateRepeatDownState);
    connect(trayAgain, &StdLabel::sClicked, this, &SearchPage::onTryAgainAutoLoading);
    connect(search, &Search::sToSource, this, &SearchPage::onToSource);
    connect(search, &Search::sSearchResult, this, &SearchPage::onSearchResult);
    connect(search, &Search::sClearFilter, this, &SearchPage::resetFilter);
    connect(search, &Search::sClearAllList, this, &SearchPage::onClearAllList);
    // The signal carries a site, and switchList drops it when it is not this page's own.
    connect(search, &Search::sChangeSearchType, this,
        [this](int searchSiteType, const QString& searchType) { switchList(searchSiteType, searchType); });
    connect(nextSearchWd, &SearchListNextWd::sRetry, this, &SearchPage::onNextPage);

    m_siteType = 0;
    nextPageRequested = false;
    // Needs filterList to exist, since it also resets the choices shown there.
    resetFilter();

    downloadGuide = new HowToDownloadForSearch(this);
    downloadGuide->hide();
    connect(downloadGuide, &HowToDownloadForSearch::sOpenSettings, this, &SearchPage::onShowSettings);

    batchIcons[0] = QIcon(QStringLiteral(":/image/batch_checked@2x_%1.png").arg(editionName()));
    batchIcons[1] = QIcon(QStringLiteral(":/image/batch_select@2x_%1.png").arg(editionName()));
    batchIcons[2] = QIcon(QStringLiteral(":/image/batch_chackable@2x.png"));
}

SearchPage::~SearchPage()
{
    Teardown::detach(this);
    // Each list takes its rows out and lets its item data go later; the list widgets are children
    // of the container and go with it.
    qDeleteAll(m_resultLists);
    m_resultLists.clear();
    // Both are children of the page too. Deleting them here takes them out of its child list, so
    // the QWidget destructor does not delete them a second time.
    delete loadingWd;
    delete downloadGuide;
    m_sharedPreview.reset();
}

void SearchPage::setSite(int siteType, const std::shared_ptr<SearchItemSharedState>& sharedPreview)
{
    m_siteType = siteType;
    m_sharedPreview = sharedPreview;
}

// Merges the keyword and the URL search types of the site and makes a list for each key that has
// none yet. A key found in both sets, or a second call for the same site, therefore adds no
// duplicate. The first entry becomes the current list.
void SearchPage::createResultLists(int site)
{
    QString defaultKey;
    SiteList entries = keywordSearchSites(siteSourceList(), site, defaultKey);
    entries += urlSearchSites(siteSourceList(), site);
    for (const auto& entry : qAsConst(entries)) {
        if (findResultList(site, entry.first))
            continue;
        auto* list = new SearchResultList(entry.first, site);
        DownloadBaseListWidget* widget = list->listWidget();
        widget->setParent(listWidgetContainer);
        widget->hide();
        // Show and Resize events of a list change which rows are in view, so eventFilter has to
        // see them to build the row widgets.
        widget->installEventFilter(this);
        connect(widget, &DownloadBaseListWidget::sScrollBarMax, this, &SearchPage::onListWidgetScrollBarMax);
        connect(widget, &DownloadBaseListWidget::sScrollBarMin, this, &SearchPage::onListWidgetScrollBarMin);
        connect(widget, &DownloadBaseListWidget::sValueChanged, this, &SearchPage::onListWidgetValueChange);
        m_resultLists.append(list);
    }
    // Has an effect only if setSite has already stored this site, because switchList compares the
    // two.
    if (!entries.isEmpty())
        switchList(site, entries.first().first);
}

void SearchPage::buildSearchTypeTabs(int site)
{
    searchTitleWd2->setSiteSearchTypes(site);
}

// Shows and hides the bars as one set, so callers need not know the previous mode. Any value other
// than 1, 2 or 4 hides all the bars, as 0 does.
void SearchPage::setPageMode(int mode)
{
    if (mode == 1) {
        showAll->hide();
        loadingErrorWd->hide();
        batchTitleWd->hide();
        allSelectWd->hide();
        nextSearchWd->hide();
        searchTitleWd2->show();
        batchTitleWd->loadFormatFromSettings();
        // Entering mode 1 hides the next-page row first and brings it back only while a page is
        // awaited and the list is less than 30 from its end. With a maximum of 500, a value of 480
        // shows it and 470 does not.
        if (nextPageRequested && m_currentListWidget) {
            const QScrollBar* bar = m_currentListWidget->verticalScrollBar();
            if (bar->value() > bar->maximum() - 30)
                nextSearchWd->show();
        }
    } else if (mode == 2 || mode == 4) {
        searchTitleWd2->hide();
        allSelectWd->show();
        batchTitleWd->show();
        batchTitleWd->setCompact(mode == 4);
        // The compact photo form is 113 pixels high, the full form 141.
        batchTitleWd->setFixedHeight(mode == 2 ? 141 : 113);
        nextSearchWd->hide();
        // refreshBatchCounter skips its work while the bar is hidden, so the numbers are brought
        // up to date when the bar appears.
        updateBatchCounter();
    } else {
        allSelectWd->hide();
        nextSearchWd->hide();
        batchTitleWd->hide();
        searchTitleWd2->hide();
    }
    m_pageMode = mode;
}

// The returned mode depends on the site and the photo category, not on state. A caller that leaves
// batch selection ignores it, as onBatchClose does.
int SearchPage::switchBatchState(bool state)
{
    emit changeBatchState(state);
    return (m_siteType == Search::Instagram || m_isPhotoCategory) ? 4 : 2;
}

// Chooses the header for a reply in three steps: it leaves batch selection alone, then picks the
// header page from the search type, then decides from the error code whether the header is shown,
// hidden or left as it is.
void SearchPage::updateTabsForReply(bool isSearchKeyword, const QString& searchType, const QString& searchUrl,
    const QString& errorCode, int itemCount)
{
    searchTitleWd2->setTabsVisible(isSearchKeyword);
    // Batch mode has replaced the header with its own bar, and a reply that arrives during
    // background loading must not bring the header back.
    if (batchTitleWd->isVisible())
        return;
    // A URL search that found nothing has no use for the header, unless it is a channel, account
    // or Instagram search, which goes on to the choice below.
    if (!isSearchKeyword && !isChannelSearchType(searchType) && !searchUrl.contains(QLatin1String("instagram.com"))
        && itemCount == 0 && !isAccountSearchType(searchType)) {
        searchTitleWd2->hide();
        return;
    }
    // Header page 2 serves the three channel types, with 0 for videos, 1 for shorts and 2 for
    // streams. Page 1 serves playlists and tags, page 3 the account types, and page 0 the rest.
    if (searchType == QLatin1String("yt_channel_videos")) {
        searchTitleWd2->setHeaderPage(2);
        searchTitleWd2->setChannelType(0);
    } else if (searchType == QLatin1String("yt_channel_shorts")) {
        searchTitleWd2->setHeaderPage(2);
        searchTitleWd2->setChannelType(1);
    } else if (searchType == QLatin1String("yt_channel_streams")) {
        searchTitleWd2->setHeaderPage(2);
        searchTitleWd2->setChannelType(2);
    } else if (searchType == QLatin1String("playlist") || searchType == QLatin1String("tiktok_tag")) {
        searchTitleWd2->setHeaderPage(1);
    } else if (searchType == QLatin1String("tiktok_account_videos")
        || searchType == QLatin1String("tiktok_account_liked")
        || searchType == QLatin1String("tiktok_account_favorites")) {
        searchTitleWd2->setHeaderPage(3);
    } else {
        searchTitleWd2->setHeaderPage(0);
    }
    if (errorCode == QLatin1String("0000")) {
        searchTitleWd2->show();
        return;
    }
    QString type = searchType;
    // From here the error code is not "0000". An address that looks like a playlist, or that
    // contains "channel" while the type is not a channel type, is judged as a playlist whatever
    // its search type says.
    if (searchUrl.contains(QLatin1String("playlist?")) || searchUrl.contains(QLatin1String("playlist/"))
        || (!isChannelSearchType(searchType) && searchUrl.contains(QLatin1String("channel"))))
        type = QStringLiteral("playlist");
    // After such a reply to a URL search the header goes away for playlists and other addresses.
    // Account and YouTube channel types keep it as it was, so the user can still change to another
    // tab.
    if (!isSearchKeyword && !isAccountSearchType(type) && !isYouTubeChannelType(type)) {
        if (type == QLatin1String("playlist") || isUrl(searchUrl))
            searchTitleWd2->hide();
    }
}

void SearchPage::showForSite(int site)
{
    setVisible(site == m_siteType);
}

// Shows the selection in three states. With 3 of 5 items checked the label reads (3/5), the button
// keeps its checked state and gets the partial icon; with 5 of 5 it is checked and gets the full
// icon. setChecked does not emit clicked, so onBatchAllBtnClicked is not run again from here.
void SearchPage::updateBatchCounter()
{
    int checked = 0;
    int unchecked = 0;
    bool any = false;
    if (m_currentList) {
        m_currentList->countChecked(checked, unchecked);
        any = m_currentList->anyChecked();
    }
    if (checked == 0)
        batch_title_all_btn->setChecked(false);
    else if (unchecked == 0)
        batch_title_all_btn->setChecked(true);
    batch_title_number_label->setText(QString::asprintf("(%d/%d)", checked, checked + unchecked));
    if (checked > 0 && unchecked == 0)
        batch_title_all_btn->setIcon(batchIcons[0]);
    else if (any)
        batch_title_all_btn->setIcon(batchIcons[1]);
    else
        batch_title_all_btn->setIcon(batchIcons[2]);
}

void SearchPage::refreshBatchCounter()
{
    if (batch_title_all_btn->isVisible())
        updateBatchCounter();
}

// Both the key and the site must match. The result is null when there is no such list, which
// createResultLists uses to find the keys still to be added.
SearchResultList* SearchPage::findResultList(int site, const QString& searchKey) const
{
    for (SearchResultList* list : m_resultLists) {
        if (list->name() == searchKey && list->type() == site)
            return list;
    }
    return nullptr;
}

void SearchPage::stopRowsOfCurrentList()
{
    if (!m_currentListWidget)
        return;
    for (int i = 0; i < m_currentListWidget->count(); ++i) {
        // Rows get their widgets later than their entries, so an entry may have none yet. The cast
        // then gives null and the entry is skipped.
        auto* row = qobject_cast<BaseSearchItemObject*>(m_currentListWidget->itemWidget(m_currentListWidget->item(i)));
        if (!row)
            continue;
        if (row->isPreviewing())
            row->stopPreview();
        if (row->isParsing())
            row->collapseDetail();
    }
}

// Makes the list of a search type current and, if it is empty and there is a search text, searches
// again under that type. The state changes happen under the lock, and the search text is copied
// out so that the search can start after the lock is gone.
void SearchPage::switchList(int site, const QString& searchType)
{
    QString searchText;
    {
        QMutexLocker lock(&m_mutex);
        if (site != m_siteType)
            return;
        nomoreLabel->hide();
        nextPageRequested = false;
        loadingWd->hide();
        SearchResultList* list = findResultList(site, searchType);
        if (!list)
            return;
        // Must come before m_currentListWidget changes, because it works on the list being left.
        stopRowsOfCurrentList();
        m_currentList = list;
        m_currentListWidget = list->listWidget();
        listWidgetContainer->show();
        // layoutList reads the current list when the timer fires, so after two quick switches both
        // timers lay out the later list. Naming this page as the context drops the timer if the
        // page is destroyed first.
        QTimer::singleShot(50, this, &SearchPage::layoutList);
        for (SearchResultList* other : qAsConst(m_resultLists))
            other->listWidget()->setVisible(other == list);
        searchText = Search::instance()->currentSearchText();
        // Without a search text the list is still switched, but nothing is searched. This is the
        // case when the lists are made before the first search.
        if (searchText.isEmpty())
            return;
        Search::instance()->setSearchType(searchType);
        nextSearchWd->showRetry();
        nextSearchWd->hide();
        searchNoFound->hide();
        searchNoFoundUrl->hide();
        updateTabBatchButton(searchType);
        // A list that already has rows is shown as it is. Channel, account and tag types are not
        // searched by keyword here, so an empty list of these types stays empty.
        if (m_currentListWidget->count() > 0 || isChannelSearchType(searchType) || isAccountSearchType(searchType)
            || isTagSearchType(searchType)) {
            m_requestId = -1;
            return;
        }
        setPageMode(0);
        // The service is itself switching types for a new search, so the page stops at showing the
        // list.
        if (Search::instance()->isSwitchingForNewSearch())
            return;
    }
    // The new search reaches every page synchronously (sToSource); the lock is released first.
    Search::instance()->searchKeyword(searchText, site, searchType);
}

bool SearchPage::hasFitFilters(const QString& replyText)
{
    QJsonObject reply;
    if (parseJsonObject(replyText, reply) != 0)
        return false;
    return hasFitArray(reply);
}

// Expects an object under "data" holding an array "fit" with at least one entry. A reply with an
// empty "fit" array gives false, as does one without "data".
bool SearchPage::hasFitArray(const QJsonObject& reply)
{
    const QJsonValue data = reply.value(QLatin1String("data"));
    if (!data.isObject())
        return false;
    const QJsonValue fit = data.toObject().value(QLatin1String("fit"));
    return fit.isArray() && !fit.toArray().isEmpty();
}

QJsonObject SearchPage::parsedReply(const QString& text)
{
    // The steps of one reply each read the same text; a reply of many results is parsed once.
    if (!m_parsedText.isSharedWith(text)) {
        m_parsedText = text;
        m_parsedOk = parseJsonObject(text, m_parsedReply) == 0;
        // A failed parse must not leave the previous reply's object behind, so callers get an
        // empty one.
        if (!m_parsedOk)
            m_parsedReply = QJsonObject();
    }
    return m_parsedReply;
}

bool SearchPage::isChannelSearchType(const QString& searchType)
{
    return searchType == QLatin1String("playlist") || searchType == QLatin1String("yt_channel_videos")
        || searchType == QLatin1String("yt_channel_shorts") || searchType == QLatin1String("yt_channel_streams");
}

bool SearchPage::isAccountSearchType(const QString& searchType)
{
    return isTikTokAccountType(searchType);
}

bool SearchPage::isTagSearchType(const QString& searchType)
{
    return searchType == QLatin1String("tiktok_tag");
}

// Looks at the part after the last slash, with backslashes read as slashes. An address ending in
// "/shorts" gives the shorts type, and one ending in a plain channel name falls through to videos.
QString SearchPage::channelSearchTypeFromUrl(const QString& url)
{
    const QString last = QString(url).replace(QLatin1Char('\\'), QLatin1Char('/')).section(QLatin1Char('/'), -1);
    if (last.contains(QLatin1String("shorts")))
        return QStringLiteral("yt_channel_shorts");
    if (last.contains(QLatin1String("stream")))
        return QStringLiteral("yt_channel_streams");
    return QStringLiteral("yt_channel_videos");
}

QString SearchPage::accountSearchTypeFromUrl(const QString& url)
{
    // The words are looked for in the last part alone, so an account whose name contains "like" is
    // not misread when another part follows it. "like" also matches "liked" and "likes".
    const QString last = QString(url).replace(QLatin1Char('\\'), QLatin1Char('/')).section(QLatin1Char('/'), -1);
    if (last.contains(QLatin1String("favorites")))
        return QStringLiteral("tiktok_account_favorites");
    if (last.contains(QLatin1String("like")))
        return QStringLiteral("tiktok_account_liked");
    return QStringLiteral("tiktok_account_videos");
}

void SearchPage::placeDownloadGuide(int site)
{
    if (site == Search::Instagram || m_isPhotoCategory
        || !Config::instance()->getFirstTimeShowSearchHowToDownloadTooltip())
        return;
    emit sShowAssociate(false);
    if (!m_currentListWidget || m_currentListWidget->count() == 0)
        return;
    // A search that begins meanwhile (it hides the guide) cancels this showing.
    const int search = m_guideSearch;
    QTimer::singleShot(2000, this, [this, search] {
        // Two seconds have passed, so everything tested before the timer is tested again: the page
        // may be hidden, the list emptied or the setting turned off.
        if (search != m_guideSearch || !isVisible() || !m_currentListWidget || m_currentListWidget->count() == 0
            || !Config::instance()->getFirstTimeShowSearchHowToDownloadTooltip())
            return;
        // The guide points at the download button of a video row. A first entry with no widget
        // yet, or with another kind of row, leaves the guide hidden.
        const auto* first = qobject_cast<SearchListItemWd*>(m_currentListWidget->itemWidget(m_currentListWidget->item(0)));
        if (!first)
            return;
        downloadGuide->setGeometry(rect());
        // The button reports a screen position, which must become a page position because the
        // guide covers exactly the page's rectangle.
        downloadGuide->moveTipTo(mapFromGlobal(first->quickDownloadBtnGlobalPos()) + QPoint(68, -73));
        downloadGuide->show();
        downloadGuide->raise();
    });
}

void SearchPage::onItemCheckStateChanged(bool ischeck)
{
    Q_UNUSED(ischeck)
    updateBatchCounter();
}

// Resets the page's own indexes, which onUseSource tests, together with the choices shown in the
// filter list, so the two stay in step.
void SearchPage::resetFilter()
{
    m_durationIndex = 0;
    m_dateIndex = 0;
    filterList->setDurationIndex(0);
    filterList->setDateIndex(0);
}

void SearchPage::onShowFilterWd()
{
    if (filterChips && filterChips->isVisible())
        return;
    // The old chips may still be handling an event, so they are deleted from the event loop. A new
    // widget is made each time because m_fitReply may have changed since the last one.
    if (filterChips)
        filterChips->deleteLater();
    filterChips = new filterWd(this);
    filterChips->move(10, 100);
    filterChips->setFilterData(m_fitReply);
    filterChips->show();
    // onFilterLeave hides the chips only when they have the focus, so they must be given it here.
    filterChips->setFocus();
}

void SearchPage::onFilterLeave()
{
    if (filterChips && filterChips->hasFocus())
        filterChips->hide();
}

void SearchPage::onBatchClose()
{
    setLoading(false);
    setPageMode(1);
    switchBatchState(false);
}

// Builds one JSON entry for each checked item and sends them all in a single call. In the grid
// case, Instagram or photos, each item's own bit() decides its kind; otherwise the type chosen in
// the batch bar applies to all.
void SearchPage::onBatchDownload(int type, QString quality, QString path)
{
    if (!m_currentList)
        return;
    const bool grid = m_siteType == Search::Instagram || m_isPhotoCategory;
    const bool skip = Config::instance()->getSkipDownloadedNew();
    QJsonArray entries;
    QString lastExt;
    bool anyChecked = false;
    for (const int uuid : m_currentList->uuids()) {
        const ListItemPrivateData* data = m_currentList->dataFor(uuid);
        if (!data)
            continue;
        // Noted before the skip test below, so that the message at the end can tell "nothing
        // selected" from "everything selected is already downloaded".
        if (data->isChecked())
            anyChecked = true;
        if (skip && data->repeatDownState()) {
            // The query part of the address is kept out of the log.
            qDebug() << "[SearchPage] already downloaded, skipped:" << SearchSafety::withoutQuery(data->url());
            continue;
        }
        if (!data->isChecked())
            continue;
        const int kind = grid ? data->bit() : type;
        QJsonObject entry;
        entry.insert(QStringLiteral("checkedTitle"), data->title().simplified());
        entry.insert(QStringLiteral("checkedUrl"), data->url());
        entry.insert(QStringLiteral("isInstagram"), grid);
        entry.insert(QStringLiteral("playlistTitle"), data->playlistTitle());
        entry.insert(QStringLiteral("searchType"), data->searchType());
        if (grid)
            entry.insert(QStringLiteral("downloadUrl"), data->mediaUrl());
        // Kind 1 is saved as mp3, 2 and 3 as mp4, and 4 as jpg.
        if (kind == 1) {
            entry.insert(QStringLiteral("checkedType"), QStringLiteral("music"));
            lastExt = QStringLiteral("mp3");
        } else if (kind == 2 || kind == 3) {
            entry.insert(QStringLiteral("checkedType"), QStringLiteral("video"));
            lastExt = QStringLiteral("mp4");
        } else if (kind == 4) {
            entry.insert(QStringLiteral("checkedType"), QStringLiteral("image"));
            lastExt = QStringLiteral("jpg");
        }
        entry.insert(QStringLiteral("checkedExt"), lastExt);
        // An empty path means that no other location was chosen.
        entry.insert(QStringLiteral("needChangeLocation"), !path.isEmpty());
        entry.insert(QStringLiteral("checkedLocation"), path);
        entry.insert(QStringLiteral("checkedNeedSubtitles"), false);
        entry.insert(QStringLiteral("checkedQuality"), quality);
        entry.insert(QStringLiteral("checkedFavicon"), faviconOf(data->url()));
        entry.insert(QStringLiteral("checkedDuration"), data->duration());
        entry.insert(QStringLiteral("checkedThumbnail"), data->thumbnail());
        entry.insert(QStringLiteral("duration"), data->duration());
        entries.append(entry);
    }
    if (!entries.isEmpty()) {
        QJsonObject batch;
        batch.insert(QStringLiteral("url"), entries);
        SearchViewServices::instance()->batchDownload(batch, true);
        return;
    }
    // Reached when no entry was made. If two items are checked and both were skipped as
    // downloaded, anyChecked is true and the first message appears; with nothing checked it is the
    // second.
    if (anyChecked)
        SearchRowSeams::showToast(this, true, tr("Files are already downloaded."), globalRect(this));
    else
        SearchRowSeams::showToast(this, false, tr("Select to download."), globalRect(this));
}

void SearchPage::onShowSettings()
{
    SettingDialog dialog(window());
    // The page of the dialog is chosen before exec, which does not return until the dialog is
    // closed.
    dialog.onNavDownloadClicked(true);
    dialog.exec();
}

void SearchPage::onClearAllList(int searchSiteType)
{
    if (searchSiteType != m_siteType)
        return;
    searchTitleWd2->clearHeaderImages();
    for (SearchResultList* list : qAsConst(m_resultLists))
        list->clear();
}

// Covers the page with the loading overlay and locks the tabs. Raising m_guideSearch makes a guide
// timer that is still running find a different number and do nothing.
void SearchPage::onBeginSearch()
{
    loadingWd->setGeometry(rect());
    loadingWd->show();
    loadingWd->raise();
    searchTitleWd2->setEnabled(false);
    ++m_guideSearch;
    downloadGuide->setGeometry(rect());
    downloadGuide->hide();
}

void SearchPage::onShowSourceList(bool bShow)
{
    sourceList->adjustSize();
    sourceList->setVisible(bShow);
    sourceList->setFocus();
}

void SearchPage::onShowFilterList(bool bShow)
{
    filterList->setVisible(bShow);
    filterList->setFocus();
}

void SearchPage::onShowBatchList(bool bAutoLoad)
{
    searchNoFoundUrl->hide();
    searchNoFound->hide();
    requestLoginWd->hide();
    // The inner call runs first, so changeBatchState is emitted before the bars change, and its
    // result selects mode 2 or 4.
    setPageMode(switchBatchState(true));
    nextPageRequested = false;
    loadingWd->hide();
    emit sUpdateRepeatDownState(batchTitleWd->currentFormat());
    if (!bAutoLoad || !m_currentList)
        return;
    // With 999 stored items the next page is requested at once. From 1000 on loading pauses, and
    // the label to load all appears only if a page token shows that there is more.
    if (m_currentList->itemCount() >= PauseItems)
        showAll->setVisible(!m_currentList->nextPageToken().isEmpty());
    else
        retryNextPage(0);
}

void SearchPage::onUseSource(Search::SiteType sourceSite, int filterIndex)
{
    sourceList->hide();
    sourceList->setCheckedIndex(filterIndex);
    if (sourceSite != m_siteType) {
        hide();
        return;
    }
    show();
    // Results already in the list are kept; coming back to a site does not search again.
    if (m_currentListWidget && m_currentListWidget->count() > 0)
        return;
    // An index of 0 is what resetFilter sets, so the filtered search is used only for YouTube with
    // at least one filter chosen.
    if (m_siteType == Search::YouTube && (m_durationIndex >= 1 || m_dateIndex >= 1))
        Search::instance()->searchWithFilter(m_siteType, m_durationIndex, m_dateIndex);
    else
        Search::instance()->searchAgain(sourceSite);
}

void SearchPage::onUseDurationAndDate(int durIndex, int dateIndex)
{
    m_durationIndex = durIndex;
    m_dateIndex = dateIndex;
    Search::instance()->searchWithFilter(m_siteType, durIndex, dateIndex);
}

void SearchPage::onBatchTitleDownloadBtnClicked() {}

// Moves the row window one item down. If rows 1 to 20 are shown and item 21 is stored, row 1 goes
// and 21 is added, so the window stays at WindowRows.
void SearchPage::onListWidgetScrollBarMax()
{
    // Every list of the page is connected to this slot, so a signal from one that is not current
    // is ignored.
    if (!m_currentList || sender() != m_currentListWidget)
        return;
    const QJsonObject next = m_currentList->neighbourItem(true);
    if (next.isEmpty()) {
        // The stored items are used up. A new page is requested only when no search is running, no
        // page is awaited and the next-page row is not busy, since the scroll bar can reach its
        // end repeatedly.
        if (!Search::instance()->isSearching() && !nextPageRequested && !nextSearchWd->isBusy())
            onNextPage();
        return;
    }
    if (m_currentListWidget->count() >= WindowRows)
        m_currentList->removeEdgeRow(false);
    QListWidgetItem* entry = createRow(next, true);
    m_currentListWidget->scrollToItem(entry, QAbstractItemView::EnsureVisible);
    // createRow adds an entry without a widget, so this call must follow or the new row could stay
    // blank.
    buildVisibleRows();
}

// Mirrors onListWidgetScrollBarMax towards the start. At the first stored item there is nothing to
// fetch, so it just returns.
void SearchPage::onListWidgetScrollBarMin()
{
    if (!m_currentList || sender() != m_currentListWidget)
        return;
    const QJsonObject previous = m_currentList->neighbourItem(false);
    if (previous.isEmpty())
        return;
    if (m_currentListWidget->count() >= WindowRows)
        m_currentList->removeEdgeRow(true);
    QListWidgetItem* entry = createRow(previous, false);
    m_currentListWidget->scrollToItem(entry, QAbstractItemView::PositionAtBottom);
    buildVisibleRows();
}

void SearchPage::onListWidgetValueChange(int value)
{
    if (!m_currentListWidget || sender() != m_currentListWidget)
        return;
    // The label belongs to the very end of the list and goes once the view is more than 20 above
    // it.
    if (m_currentListWidget->verticalScrollBar()->maximum() - value > 20)
        nomoreLabel->hide();
    buildVisibleRows();
}

void SearchPage::onUpdateRepeatDownState()
{
    emit sUpdateRepeatDownState(repeatDownFormat());
}

void SearchPage::onBatchAllBtnClicked(bool isChecked)
{
    if (m_currentList)
        m_currentList->setAllChecked(isChecked);
    batch_title_all_btn->setChecked(isChecked);
    // Runs after setChecked and has the last word: in an empty list the count is 0, so the button
    // becomes unchecked again.
    updateBatchCounter();
}

void SearchPage::onTryAgainAutoLoading()
{
    loadingErrorWd->hide();
    retryNextPage(1000);
}

void SearchPage::onShowAllPage()
{
    if (!m_currentList)
        return;
    showAll->hide();
    // The list is marked as fully shown and takes in its held-back items before the count, so that
    // the numbers are current when background loading goes on.
    m_currentList->setAllShown(true);
    m_currentList->takePendingItems(s_itemCounter);
    updateBatchCounter();
    retryNextPage(0);
}

void SearchPage::layoutList()
{
    if (!m_currentListWidget)
        return;
    // The list starts 18 from the left and is 23 narrower than the container, which leaves 5 on
    // the right: a width of 900 gives a list from 18 to 895.
    const int width = listWidgetContainer->width() - 23;
    // isHidden tells whether the header itself was hidden, so the answer is right even while the
    // whole page is off screen. A shown header gets a gap of 10 above the list.
    if (searchTitleWd2->isHidden())
        m_currentListWidget->setGeometry(18, 0, width, listWidgetContainer->height());
    else
        m_currentListWidget->setGeometry(18, 10, width, listWidgetContainer->height() - 10);
}

bool SearchPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == listWidgetContainer && event->type() == QEvent::Resize)
        layoutList();
    else if (m_currentListWidget && watched == m_currentListWidget
        && (event->type() == QEvent::Show || event->type() == QEvent::Resize))
        buildVisibleRows();
    // The events are watched, not consumed, so the container and the lists still handle them.
    return QFrame::eventFilter(watched, event);
}

void SearchPage::resizeEvent(QResizeEvent* event)
{
    // The overlay and the guide are in no layout and would keep their old size without this.
    loadingWd->setGeometry(rect());
    layoutList();
    downloadGuide->setGeometry(rect());
    QFrame::resizeEvent(event);
}

void SearchPage::changeEvent(QEvent* event)
{
    // Qt sends this event when a translator is installed or removed, and the texts set from code
    // have to be set again.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QFrame::changeEvent(event);
}
