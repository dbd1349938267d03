/*
 * Drives a search from the switch to a site through to the display of its replies.
 * onSearchResult() is the hub: it drops replies that do not match the current site and request id,
 * lets checkLoginRequired() intercept login codes, and then either buffers the page for a batch
 * run or shows it. fillHeader() may switch the current list on the way, so it runs before any item
 * is stored. Further pages come one at a time through onNextPage(), or in a chain in which
 * bufferNextPage() and requestBatchPage() alternate. m_currentList, m_requestId and m_loading are
 * the state these paths share.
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
#include "downloader/storage/NetworkErrorCode.h"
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

// The engine's codes for a search that could not be done at all, as against one that found
// nothing: yt-dlp is missing, or the site could not be reached or gave yt-dlp no answer in time.
// A page without media (3008, the code of a page that cannot be read) found nothing.
bool searchCouldNotRun(const QString& error)
{
    // Built once, on the first call. The codes are held as text because the reply carries its
    // error as a string.
    static const QStringList codes
        = { QString::number(NetworkErrorCode::ToolFailed), QString::number(NetworkErrorCode::UnknownHost),
              QString::number(NetworkErrorCode::CannotConnect), QString::number(NetworkErrorCode::TimedOut) };
    return codes.contains(error);
}

} // namespace

// Prepares the page for a search on its site; pages of other sites hide themselves. A clearing or
// filtered search empties the current list, any other keeps the rows already there.
void SearchPage::onToSource(Search::SiteType sourceSite, bool isClear, bool isSearchKeyword, bool isFromFilter,
    QString searchType, int requestId)
{
    Q_UNUSED(searchType)
    if (sourceSite != m_siteType) {
        hide();
        return;
    }
    // Taken over before the isSearching() check, so replies to the new request are recognised even
    // when the rest of the preparation is skipped.
    m_requestId = requestId;
    if (Search::instance()->isSearching())
        return;
    requestLoginWd->hide();
    listWidgetContainer->show();
    m_isSearchKeyword = isSearchKeyword;
    showForSite(sourceSite);
    if (isClear || isFromFilter) {
        setPageMode(0);
        // The shared preview is brought back under the page before the list is cleared, so it
        // cannot be destroyed along with a row it sits in.
        if (m_sharedPreview) {
            if (m_sharedPreview->previewContainer) {
                m_sharedPreview->previewContainer->setParent(this);
                m_sharedPreview->previewContainer->hide();
            }
            // These pointers may refer to rows about to go, so they are reset before clear().
            m_sharedPreview->previewHost = nullptr;
            m_sharedPreview->popupOwner = nullptr;
            m_sharedPreview->previewOwner = nullptr;
        }
        if (m_currentList)
            m_currentList->clear();
    }
    nomoreLabel->hide();
    if (isClear)
        SearchViewServices::instance()->setPreviewVideoData(QString());
    searchTitleWd->setFilterButtonVisible(m_siteType == Search::YouTube && isSearchKeyword);
    searchTitleWd->setSourceButtonVisible(m_siteType != Search::Instagram && !m_isPhotoCategory && isSearchKeyword);
    searchNoFound->hide();
    searchNoFoundUrl->hide();
    // An empty list means that results are still to come, so the page goes into its searching
    // state. A list with rows stays on view.
    if (m_currentListWidget && m_currentListWidget->count() == 0) {
        onBeginSearch();
        setPageMode(0);
        nextSearchWd->setBusy(false);
    }
}

// Returns true when the login prompt takes the place of the results and the caller has to stop.
// False means that the reply is handled further, which can happen with the prompt still visible.
bool SearchPage::checkLoginRequired(int datetime, int siteType, int requestId, const QString& response,
    const QString& searchUrl, const QString& searchType)
{
    const QJsonObject code = parsedReply(response).value(QLatin1String("code")).toObject();
    const QString error = code.value(QLatin1String("error")).toString();
    if (error == QLatin1String("10003") || error == QLatin1String("100032")) {
        const QString redirectUrl = code.value(QLatin1String("redirect_url")).toString();
        const QString sourceUrl = code.value(QLatin1String("source_url")).toString();
        QString cookies;
        // Cookies for the login page may already exist. Then the prompt is not needed and the
        // reply goes on through the normal handling, error code included.
        const bool loggedIn = CefCookiesManage::instance()->getLoginCookies(redirectUrl, cookies);
        requestLoginWd->setSearchAgainHintVisible(searchUrl.contains(QLatin1String("mixcloud.com")));
        if (loggedIn) {
            requestLoginWd->hide();
            return false;
        }
        listWidgetContainer->hide();
        nextPageRequested = false;
        loadingWd->hide();
        searchNoFound->hide();
        searchNoFoundUrl->hide();
        requestLoginWd->showLoginPage(true);
        requestLoginWd->show();
        // Drops the connection made for an earlier reply; otherwise one click would start a login
        // for each reply that had asked. Disconnecting a connection that was never made does no
        // harm.
        disconnect(m_loginConnection);
        // The values are captured by copy, since the click comes long after this reply has been
        // handled.
        m_loginConnection = connect(requestLoginWd, &RequestLoginWd::sLogin, this,
            [this, requestId, datetime, siteType, redirectUrl, sourceUrl] {
                startLoginAction(requestId, datetime, siteType, redirectUrl, sourceUrl);
            });
        return true;
    }
    // These codes show the prompt with showLoginPage(false) and make no login connection here.
    if (error == QLatin1String("10005") || error == QLatin1String("30005")) {
        nextPageRequested = false;
        loadingWd->hide();
        // An empty list would stand as a bare bordered box above the prompt.
        if (!m_currentListWidget || m_currentListWidget->count() == 0)
            listWidgetContainer->hide();
        requestLoginWd->showLoginPage(false);
        requestLoginWd->show();
        if (error == QLatin1String("30005")) {
            // For favorites the prompt stays up but the reply goes on, so the account header and
            // its tabs are still filled. onSearchResult() then hides the empty-result page for
            // this code.
            if (searchType == QLatin1String("tiktok_account_favorites"))
                return false;
            requestLoginWd->setNoAccessText(tr("Authorize TikTok to enable in-app search and unlock"),
                tr("of Favorites, Liked, and private videos."));
        }
        return true;
    }
    // Any other code, success included, clears away a prompt left by an earlier reply.
    requestLoginWd->hide();
    return false;
}

// Runs when the user accepts the prompt. The request id, date and site travel along with the login
// request, so that the search can be matched to it afterwards.
void SearchPage::startLoginAction(
    int requestId, int datetime, int siteType, const QString& redirectUrl, const QString& sourceUrl)
{
    // A reply names the login page; only a web page of the site that was searched, or the sign-in
    // page the engine itself names for that site, is opened.
    const bool known = SearchSafety::isWebAddress(redirectUrl)
        && (SearchSafety::isSameSite(redirectUrl, sourceUrl)
            || CefCookiesManage::instance()->isEngineLoginPage(redirectUrl, sourceUrl));
    if (!known) {
        // The query part stays out of the log because it can carry session values. No page is
        // opened, and the prompt stays to show the refusal.
        qWarning() << "[SearchPage] login page refused:" << SearchSafety::withoutQuery(redirectUrl);
        requestLoginWd->showLoginRefused();
        return;
    }
    // The three numbers are told apart by position, so their order here has to match the code that
    // splits them.
    QString param;
    CefCookiesManage::appendSemicolonNumber(requestId, param);
    CefCookiesManage::appendSemicolonNumber(datetime, param);
    CefCookiesManage::appendSemicolonNumber(siteType, param);
    CefCookiesManage::instance()->requestWebLogin(
        redirectUrl, sourceUrl, param, CefCookiesManage::OperateSearch, -1);
    // Marks a page as under way and covers the whole page with the loading overlay while the login
    // runs; the next accepted reply takes both back.
    nextPageRequested = true;
    loadingWd->setGeometry(rect());
    loadingWd->show();
    requestLoginWd->hide();
}

// Handles one reply on exactly one path: stale, login, batch, list of items, single video, or
// failure. searchType is taken by value because fillHeader() rewrites it, and the steps after that
// need the new type.
void SearchPage::onSearchResult(bool isSearchKeyword, int datetime, int searchSiteType, int httpcode,
    QString response, QString searchType, QString searchUrl, int requestId)
{
    // The parsed reply is kept only while this reply is handled.
    const auto forgetReply = qScopeGuard([this] {
        // As a scope guard this runs on every return below, so no early exit leaves a large reply
        // in memory.
        m_parsedText.clear();
        m_parsedReply = QJsonObject();
    });
    {
        QMutexLocker lock(&m_mutex);
        // A reply for another site, or for a request replaced since, is dropped before it can
        // touch the page. The lock covers just this comparison; the work on widgets runs without
        // it.
        if (searchSiteType != m_siteType || requestId != m_requestId)
            return;
    }
    // Comes before the batch branch, so a login code is also caught in the middle of a batch run.
    if (checkLoginRequired(datetime, searchSiteType, requestId, response, searchUrl, searchType))
        return;
    if (Search::instance()->isSearching()) {
        bufferNextPage(response, searchType);
        return;
    }
    Ad::instance()->isSearchKeyword = isSearchKeyword;
    // Has to precede the handling of items: it may change searchType and switch m_currentList, and
    // the items belong in the list chosen here.
    fillHeader(response, m_siteType, searchType, searchUrl);
    showForSite(m_siteType);
    if (m_siteType == Search::YouTube && hasFitArray(parsedReply(response)))
        m_fitReply = response;
    nextPageRequested = false;
    loadingWd->hide();
    searchTitleWd2->setEnabled(true);
    searchTitleWd2->setBatchButtonEnabled(3, true);
    searchTitleWd2->setFilterBarVisible(
        m_siteType == Search::YouTube && searchType == QLatin1String("Videos") && isSearchKeyword);

    const QJsonObject reply = parsedReply(response);
    // m_parsedOk describes the last text given to parsedReply(), so it is read right after that
    // call.
    const bool parsed = m_parsedOk;
    const QJsonObject code = reply.value(QLatin1String("code")).toObject();
    const QString error = code.value(QLatin1String("error")).toString();
    // All three are needed: the HTTP status alone says nothing about the search, whose own result
    // code is "0000" on success.
    const bool ok = httpcode == 200 && parsed && error == QLatin1String("0000");
    const QJsonObject data = reply.value(QLatin1String("data")).toObject();
    const QJsonArray items = data.value(QLatin1String("items")).toArray();
    if (ok && !items.isEmpty() && m_currentList) {
        m_isPhotoCategory = code.value(QLatin1String("cate_id")).toInt() == 2;
        nextSearchWd->hide();
        if (datetime <= 0 && !isChannelSearchType(searchType))
            setPageMode(1);
        // Stored before the rows are filled, so a request for the next page finds the token of
        // this reply.
        m_currentList->setNextPageToken(data.value(QLatin1String("next_page")).toString());
        searchNoFound->hide();
        searchNoFoundUrl->hide();
        if (!data.value(QLatin1String("is_next_page")).toBool()) {
            loadingErrorWd->hide();
            showAll->hide();
        }
        // The container is hidden while entries are added, so the buildVisibleRows() call inside
        // fillWindow() returns early. The call after show() does the building, once the list is
        // visible.
        listWidgetContainer->hide();
        const bool grid = m_siteType == Search::Instagram || m_isPhotoCategory;
        // Set before appendResults(), since createRow() picks the entry height from it, 114 or
        // 117, and buildRowWidget() the row type.
        m_currentList->setPhotoList(grid);
        appendResults(grid, items, datetime, response, searchType);
        listWidgetContainer->show();
        buildVisibleRows();
        refreshBatchCounter();
        nextSearchWd->setBusy(false);
        nextSearchWd->resetRetryCount();
        // The rows are painted by the event loop; the guide waits for them on its own timer.
        placeDownloadGuide(m_siteType);
        updateTabBatchButton(searchType);
        updateTabsForReply(isSearchKeyword, searchType, searchUrl, error, items.size());
        return;
    }
    // A successful reply without items ends the paging: with the token empty, onNextPage() takes
    // its "no more results" path.
    if (ok && m_currentList)
        m_currentList->setNextPageToken(QString());
    // An info object in place of items is the reply for one video address; it becomes a single
    // row.
    if (ok && data.contains(QLatin1String("info"))) {
        showUrlResult(response);
        placeDownloadGuide(m_siteType);
        return;
    }
    // A datetime of zero or less is treated as a fresh search, whose failure replaces the list
    // with an explanation. Otherwise the rows already shown stay and the footer offers a retry.
    if (datetime <= 0) {
        logSearchFailed(m_siteType, searchType, isSearchKeyword);
        // Separates "could not search" from "found nothing", so that the empty page can word it
        // accordingly.
        const bool failed = searchCouldNotRun(error);
        searchNoFound->setFailed(failed);
        searchNoFoundUrl->setFailed(failed);
        if (isSearchKeyword) {
            if (searchType != QLatin1String("Music")) {
                searchNoFound->show();
                searchNoFoundUrl->hide();
            } else {
                const int site = m_siteType;
                // A Music search without results moves on to Videos. The short delay lets this
                // reply finish first, and the site is copied so that a later change of m_siteType
                // cannot redirect it.
                QTimer::singleShot(50, this, [site] {
                    emit Search::instance()->sChangeSearchType(site, QStringLiteral("Videos"));
                });
            }
        } else {
            searchNoFoundUrl->show();
            searchNoFound->hide();
            if (searchType.startsWith(QLatin1String("yt_channel_"))) {
                searchNoFoundUrl->setContactVisible(false);
            } else if (searchType == QLatin1String("tiktok_account_videos")
                || searchType == QLatin1String("tiktok_account_liked")) {
                searchTitleWd2->setBatchButtonEnabled(3, false);
                searchNoFoundUrl->setContactVisible(false);
            } else if (searchType == QLatin1String("tiktok_account_favorites")) {
                searchTitleWd2->setBatchButtonEnabled(3, false);
                searchNoFoundUrl->setContactVisible(false);
                // The authorization prompt from checkLoginRequired() is already on screen and
                // explains this case.
                if (error == QLatin1String("30005"))
                    searchNoFoundUrl->hide();
            } else {
                searchNoFoundUrl->setContactVisible(true);
            }
            searchNoFoundUrl->setSearchType(searchType);
        }
        listWidgetContainer->hide();
        setPageMode(1);
        updateTabsForReply(isSearchKeyword, searchType, searchUrl, error, 0);
    } else {
        // Decides about the footer when a later page brought nothing. After an ok reply the token
        // was cleared above, so the footer hides; after a failed one the token is still there and
        // the retry is offered.
        if (m_pageMode >= 2)
            nextSearchWd->hide();
        else if (!ok)
            nextSearchWd->show();
        else
            nextSearchWd->setVisible(m_currentList && !m_currentList->nextPageToken().isEmpty());
        nextSearchWd->showRetry();
    }
    updateTabBatchButton(searchType);
}

// Sends one general event per failure, and a second one for YouTube keyword searches of the three
// types below; other types send just the first.
void SearchPage::logSearchFailed(int siteType, const QString& searchType, bool isSearchKeyword)
{
    SearchViewServices* services = SearchViewServices::instance();
    services->sendEvent(isSearchKeyword ? QStringLiteral("search_keywords_failed") : QStringLiteral("search_url_failed"));
    if (!isSearchKeyword || siteType != Search::YouTube)
        return;
    if (searchType == QLatin1String("Videos"))
        services->sendEvent(QStringLiteral("search_keywords_YT_Videos_failed"));
    else if (searchType == QLatin1String("Music"))
        services->sendEvent(QStringLiteral("search_keywords_YT_Music_failed"));
    else if (searchType == QLatin1String("Shorts"))
        services->sendEvent(QStringLiteral("search_keywords_YT_Shorts_failed"));
}

// Recognises replies that belong to a playlist, tag, channel or account and returns true for them.
// It corrects searchType through the reference and switches to the matching list before filling
// the header, so the caller continues with both already changed.
bool SearchPage::fillHeader(const QString& response, int siteType, QString& searchType, const QString& searchUrl)
{
    const QJsonObject reply = parsedReply(response);
    const QJsonObject data = reply.value(QLatin1String("data")).toObject();
    if (!data.value(QLatin1String("header")).toObject().isEmpty())
        searchTitleWd2->setSearchUrl(searchUrl);
    const QString type = data.value(QLatin1String("type")).toString();
    if (type == QLatin1String("playlist") || type == QLatin1String("tiktok_tag")) {
        searchType = type;
        switchList(siteType, searchType);
        fillListHeader(response, true, searchType);
        searchTitleWd2->setHeaderPage(1);
        return true;
    }
    if (type == QLatin1String("channel")) {
        // The reply says no more than "channel"; which of its tabs was searched has to be read
        // from the address. Accounts below work the same way.
        searchType = channelSearchTypeFromUrl(searchUrl);
        switchList(siteType, searchType);
        fillListHeader(response, false, searchType);
        searchTitleWd2->setHeaderPage(2);
        return true;
    }
    if (type == QLatin1String("tiktok_account")) {
        searchType = accountSearchTypeFromUrl(searchUrl);
        switchList(siteType, searchType);
        fillAccountHeader(response, searchType);
        searchTitleWd2->setHeaderPage(3);
        return true;
    }
    return false;
}

// Fills the title bar for playlists, tags and channels. A reply without a header, as a further
// page may be, leaves the bar as it is.
void SearchPage::fillListHeader(const QString& response, bool isPlaylist, const QString& searchType)
{
    const QJsonObject data = parsedReply(response).value(QLatin1String("data")).toObject();
    const QJsonObject header = data.value(QLatin1String("header")).toObject();
    if (header.isEmpty())
        return;
    const QString type = data.value(QLatin1String("type")).toString();
    if (type == QLatin1String("tiktok_tag"))
        searchTitleWd2->setPlaylistBatchText(tr("Download Hashtag"));
    else if (type == QLatin1String("playlist"))
        searchTitleWd2->setPlaylistBatchText(tr("Download Playlist"));
    const QJsonArray covers = header.value(QLatin1String("cover")).toArray();
    // Takes the last entry of the cover array, and an empty string when there are none.
    const QString cover = covers.isEmpty() ? QString() : covers.last().toObject().value(QLatin1String("url")).toString();
    searchTitleWd2->setListHeader(
        isPlaylist, header.value(QLatin1String("title")).toString(), cover, header.value(QLatin1String("videoCount")).toString());
    if (!isPlaylist) {
        // Maps the search type to its tab: shorts to 1, streams to 2 and anything else to 0.
        searchTitleWd2->setChannelType(searchType == QLatin1String("yt_channel_shorts") ? 1
                : searchType == QLatin1String("yt_channel_streams")                   ? 2
                                                                                       : 0);
    }
    searchTitleWd2->setHeaderPage(isPlaylist ? 1 : 2);
    searchTitleWd2->show();
}

// The account version of fillListHeader(), with the same rule that an empty header changes
// nothing. Liked selects tab 1, favorites tab 2 and any other type tab 0.
void SearchPage::fillAccountHeader(const QString& response, const QString& searchType)
{
    const QJsonObject header = parsedReply(response)
                                   .value(QLatin1String("data"))
                                   .toObject()
                                   .value(QLatin1String("header"))
                                   .toObject();
    if (header.isEmpty())
        return;
    const QJsonArray covers = header.value(QLatin1String("cover")).toArray();
    const QString cover = covers.isEmpty() ? QString() : covers.last().toObject().value(QLatin1String("url")).toString();
    searchTitleWd2->setAccountHeader(header.value(QLatin1String("title")).toString(), cover, header.value(QLatin1String("videoCount")).toString());
    searchTitleWd2->setAccountType(searchType == QLatin1String("tiktok_account_liked") ? 1
            : searchType == QLatin1String("tiktok_account_favorites")                ? 2
                                                                                      : 0);
    searchTitleWd2->setHeaderPage(3);
    searchTitleWd2->show();
}

// The page numbers match those given to setHeaderPage(): 1 for a playlist, 2 for a channel. The
// button for page 3, the account header, is set in onSearchResult() and
// onChannelSearchTypeChange() instead.
void SearchPage::updateTabBatchButton(const QString& searchType)
{
    int page = 0;
    if (isChannelSearchType(searchType))
        page = searchType == QLatin1String("playlist") ? 1 : 2;
    searchTitleWd2->setBatchButtonEnabled(page, m_currentList && m_currentList->itemCount() > 0);
}

// Switches between the tabs of a channel or account. Each tab has its own result list, so going
// back to a filled tab shows its rows again without a new search. An unknown type leaves the page
// unchanged.
void SearchPage::onChannelSearchTypeChange(QString searchType, QString url)
{
    SearchResultList* list = findResultList(m_siteType, searchType);
    if (!list)
        return;
    nomoreLabel->hide();
    // Has to run before m_currentList is replaced, because it works on the list being left.
    stopRowsOfCurrentList();
    {
        QMutexLocker lock(&m_mutex);
        m_currentList = list;
        m_currentListWidget = list->listWidget();
    }
    listWidgetContainer->show();
    // The layout waits 50 ms, so the container just shown can take its size from the event loop
    // first.
    QTimer::singleShot(50, this, &SearchPage::layoutList);
    for (SearchResultList* other : qAsConst(m_resultLists))
        other->listWidget()->setVisible(other == list);
    nextSearchWd->showRetry();
    nextSearchWd->hide();
    searchNoFound->hide();
    searchNoFoundUrl->hide();
    updateTabBatchButton(searchType);
    searchTitleWd2->setBatchButtonEnabled(3, true);
    requestLoginWd->hide();
    // A list with rows is complete enough to show; an empty one starts its first search.
    if (m_currentListWidget->count() > 0)
        return;
    Search::instance()->searchKeyword(url, m_siteType, searchType);
}

// Fetches one more page for the current list. A batch run blocks it, since both would ask for the
// page behind the same token.
void SearchPage::onNextPage()
{
    if (Search::instance()->isSearching() || !m_currentList)
        return;
    QString url;
    QString name;
    {
        // Token and name are copied under the lock, so they belong to the same list and the search
        // starts with the lock released.
        QMutexLocker lock(&m_mutex);
        url = m_currentList->nextPageToken();
        name = m_currentList->name();
    }
    if (url.isEmpty()) {
        loadingErrorWd->hide();
        showAll->hide();
        nextSearchWd->hide();
        nextSearchWd->showRetry();
        // With a single row or none, the end of the results is plain to see and the label stays
        // away.
        if (m_currentListWidget && m_currentListWidget->count() > 1)
            nomoreLabel->show();
        return;
    }
    nextSearchWd->show();
    nextSearchWd->showLoading();
    Search::instance()->startSearch(
        url, true, m_isSearchKeyword, filterList->isFilterActive(), m_siteType, name, false);
    nextPageRequested = true;
}

// Asks for the next page of a batch run. m_loading is its licence to go on: once setLoading(false)
// has run, a delayed retry that still arrives here does nothing.
void SearchPage::requestBatchPage(bool force)
{
    if (!m_currentList || !m_loading)
        return;
    QString url;
    QString name;
    {
        QMutexLocker lock(&m_mutex);
        url = m_currentList->nextPageToken();
        name = m_currentList->name();
    }
    // Without a token there is no page left, so the run ends.
    if (url.isEmpty()) {
        setLoading(false);
        return;
    }
    // The new id has to be kept, or onSearchResult() would reject the reply to this very request.
    m_requestId = Search::instance()->startSearch(
        url, true, m_isSearchKeyword, filterList->isFilterActive(), m_siteType, name, force);
}

// Resumes a batch run at the page whose token the list still holds. A delayMs of 3000 waits three
// seconds; zero or less asks at once.
void SearchPage::retryNextPage(int delayMs)
{
    if (!m_currentList)
        return;
    if (m_currentList->nextPageToken().isEmpty()) {
        setLoading(false);
        m_requestId = -1;
        return;
    }
    // Comes before the request, because requestBatchPage() returns at once while m_loading is off.
    setLoading(true);
    // The wait runs on the event loop, never in a nested one; leaving batch mode meanwhile ends it.
    if (delayMs <= 0)
        requestBatchPage(true);
    else
        QTimer::singleShot(delayMs, this, [this] { requestBatchPage(true); });
}

// Stores one page of a batch run and decides whether to go on. The run ends on a failed reply, on
// the last page, or with a pause at PauseItems; otherwise the next page is requested.
void SearchPage::bufferNextPage(const QString& response, const QString& searchType)
{
    if (!m_currentList)
        return;
    const QJsonObject reply = parsedReply(response);
    if (!m_parsedOk
        || reply.value(QLatin1String("code")).toObject().value(QLatin1String("error")).toString()
            != QLatin1String("0000")) {
        // The token is left untouched, so a retry asks for the same page again.
        setLoading(false);
        loadingErrorWd->show();
        return;
    }
    const QJsonObject data = reply.value(QLatin1String("data")).toObject();
    const QJsonArray items = data.value(QLatin1String("items")).toArray();
    if (!items.isEmpty()) {
        // Moved forward along with the items, so a failure on the next page resumes there and not
        // on this one.
        m_currentList->setNextPageToken(data.value(QLatin1String("next_page")).toString());
        QString playlistTitle = data.value(QLatin1String("header")).toObject().value(QLatin1String("title")).toString();
        if (playlistTitle.isEmpty()
            && (isChannelSearchType(searchType) || isTikTokAccountType(searchType) || isTagSearchType(searchType)))
            playlistTitle = m_currentList->playlistTitle();
        QJsonObject context;
        context.insert(QStringLiteral("searchType"), searchType);
        context.insert(QStringLiteral("playlistTitle"), playlistTitle);
        // Capped until the user has chosen to show all; items beyond the limit then wait as
        // pending in the list.
        storeResultItems(items, !m_currentList->isAllShown(), context);
        updateBatchCounter();
    }
    // An empty page counts as the end even if the reply announces another, so the chain cannot go
    // round on empty pages.
    if (items.isEmpty() || !data.value(QLatin1String("is_next_page")).toBool()) {
        setLoading(false);
        showAll->hide();
        loadingErrorWd->hide();
        return;
    }
    // Pauses the run and offers "Show all" instead of fetching on without limit. If the limit were
    // 100 and pages held 30 items, the fourth page would trigger it.
    if (!m_currentList->isAllShown() && m_currentList->itemCount() >= PauseItems) {
        setLoading(false);
        showAll->show();
        return;
    }
    // Continues the chain. The reply comes back through onSearchResult(), which leads here again
    // as long as the searching flag is set.
    requestBatchPage(true);
}
