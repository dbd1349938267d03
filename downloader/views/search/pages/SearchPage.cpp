#include "SearchPage.h"

#include "Ad.h"
#include "AppInfo.h"
#include "BaseSearchItemObject.h"
#include "BatchTitleWd.h"
#include "CefBridge.h"
#include "CefCookiesManage.h"
#include "Config.h"
#include "DataManage.h"
#include "DownloadBaseListWidget.h"
#include "EditionResources.h"
#include "FilterList.h"
#include "filterWd.h"
#include "HowToDownloadForSearch.h"
#include "JsonText.h"
#include "ListItemPrivateData.h"
#include "RequestLoginWd.h"
#include "SearchInsListItemWd.h"
#include "SearchListItemWd.h"
#include "SearchListNextWd.h"
#include "SearchLoadingWd.h"
#include "SearchNoFound.h"
#include "SearchNoFoundUrl.h"
#include "SearchResultList.h"
#include "SearchRowCache.h"
#include "SearchRowSeams.h"
#include "SearchSafety.h"
#include "SearchTitlesWd.h"
#include "SearchTitleWd.h"
#include "SearchViewServices.h"
#include "SettingDialog.h"
#include "SiteSources.h"
#include "SourceList.h"
#include "StdLabel.h"
#include "StdLoading.h"
#include "SystemUtils.h"
#include "UrlTools.h"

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


QString text(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toString();
}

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
    setupUi();
    m_currentList = nullptr;
    m_requestId = -1;
    searchNoFound->hide();
    searchNoFoundUrl->hide();
    m_isPhotoCategory = false;
    m_isSearchKeyword = true;

    loadingWd = new SearchLoadingWd(this);
    loadingWd->hide();
    sourceList = new SourceList(this);
    sourceList->setMinimumWidth(160);
    sourceList->move(24, 44);
    sourceList->hide();
    filterList = new FilterList(this);
    filterList->setGeometry(AppInfo::instance()->hideUser() ? 32 : 132, 44, 215, 349);
    filterList->hide();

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
    connect(search, &Search::sChangeSearchType, this,
        [this](int searchSiteType, const QString& searchType) { switchList(searchSiteType, searchType); });
    connect(nextSearchWd, &SearchListNextWd::sRetry, this, &SearchPage::onNextPage);

    m_siteType = 0;
    nextPageRequested = false;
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
    // Each list takes its rows out and lets its item data go later; the list widgets are children
    // of the container and go with it.
    qDeleteAll(m_resultLists);
    m_resultLists.clear();
    delete loadingWd;
    delete downloadGuide;
    m_sharedPreview.reset();
}

void SearchPage::setupUi()
{
    setObjectName(QStringLiteral("SearchPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    batchTitleWd = new BatchTitleWd(this);
    batchTitleWd->setObjectName(QStringLiteral("batchTitleWd"));
    batchTitleWd->setFixedHeight(56);
    layout->addWidget(batchTitleWd);
    searchTitleWd2 = new SearchTitlesWd(this);
    searchTitleWd2->setObjectName(QStringLiteral("searchTitleWd2"));
    searchTitleWd2->setFixedHeight(56);
    layout->addWidget(searchTitleWd2);
    searchTitleWd = new SearchTitleWd(this);
    searchTitleWd->setObjectName(QStringLiteral("searchTitleWd"));
    searchTitleWd->setFixedHeight(56);
    searchTitleWd->setStyleSheet(QStringLiteral("background: #F5F5F5;;"));
    layout->addWidget(searchTitleWd);

    allSelectWd = new QWidget(this);
    allSelectWd->setObjectName(QStringLiteral("allSelectWd"));
    allSelectWd->setFixedHeight(58);
    auto* selectLayout = new QVBoxLayout(allSelectWd);
    selectLayout->setSpacing(0);
    selectLayout->setContentsMargins(30, 24, 30, 0);
    auto* widget = new QWidget(allSelectWd);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setFixedHeight(24);
    auto* rowLayout = new QHBoxLayout(widget);
    rowLayout->setSpacing(8);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    batch_title_all_btn = new QPushButton(widget);
    batch_title_all_btn->setObjectName(QStringLiteral("batch_title_all_btn"));
    batch_title_all_btn->setFixedSize(16, 16);
    batch_title_all_btn->setCheckable(true);
    batch_title_all_btn->setChecked(true);
    batch_title_all_btn->setCursor(Qt::PointingHandCursor);
    batch_title_all_btn->setFocusPolicy(Qt::StrongFocus);
    batch_title_all_btn->setIconSize(QSize(16, 16));
    batch_title_all_btn->setStyleSheet(QStringLiteral("QPushButton\n{\nborder: 0;\n}"));
    rowLayout->addWidget(batch_title_all_btn);
    label = new QLabel(widget);
    label->setObjectName(QStringLiteral("label"));
    label->setStyleSheet(QStringLiteral("color: rgba(121, 121, 121, 1); font-size: 16px;"));
    rowLayout->addWidget(label);
    batch_title_number_label = new QLabel(widget);
    batch_title_number_label->setObjectName(QStringLiteral("batch_title_number_label"));
    batch_title_number_label->setStyleSheet(
        QStringLiteral("color: rgba(121, 121, 121, 1); font-size: 16px; font-family: \"Open Sans\";"));
    rowLayout->addWidget(batch_title_number_label);
    loading = new StdLoading(widget);
    loading->setObjectName(QStringLiteral("loading"));
    loading->setFixedSize(24, 24);
    rowLayout->addWidget(loading);
    loadingErrorWd = new QWidget(widget);
    loadingErrorWd->setObjectName(QStringLiteral("loadingErrorWd"));
    loadingErrorWd->setMinimumWidth(100);
    auto* errorLayout = new QHBoxLayout(loadingErrorWd);
    errorLayout->setContentsMargins(0, 0, 0, 0);
    label_3 = new QLabel(loadingErrorWd);
    label_3->setObjectName(QStringLiteral("label_3"));
    label_3->setStyleSheet(QStringLiteral("font-size: 12px; color: rgba(255, 85, 85, 1);"));
    errorLayout->addWidget(label_3);
    trayAgain = new StdLabel(loadingErrorWd);
    trayAgain->setObjectName(QStringLiteral("trayAgain"));
    trayAgain->setCursor(Qt::PointingHandCursor);
    trayAgain->setStyleSheet(
        QStringLiteral("font-size: 12px; color: rgba(255, 85, 85, 1); text-decoration: underline;"));
    errorLayout->addWidget(trayAgain);
    rowLayout->addWidget(loadingErrorWd);
    showAll = new StdLabel(widget);
    showAll->setObjectName(QStringLiteral("showAll"));
    showAll->setCursor(Qt::PointingHandCursor);
    rowLayout->addWidget(showAll);
    rowLayout->addStretch(1);
    selectLayout->addWidget(widget);
    selectLayout->addSpacing(6);
    label_2 = new QLabel(allSelectWd);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setFixedHeight(1);
    label_2->setStyleSheet(QStringLiteral("background: rgba(234, 239, 243, 1);"));
    selectLayout->addWidget(label_2);
    layout->addWidget(allSelectWd);

    listWidgetContainer = new QWidget(this);
    listWidgetContainer->setObjectName(QStringLiteral("listWidgetContainer"));
    listWidgetContainer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    listWidgetContainer->setAttribute(Qt::WA_StyledBackground, true);
    listWidgetContainer->setStyleSheet(QStringLiteral("QWidget#listWidgetContainer{background: #FFFFFF;}"));
    layout->addWidget(listWidgetContainer, 1);
    nomoreLabel = new QLabel(this);
    nomoreLabel->setObjectName(QStringLiteral("nomoreLabel"));
    nomoreLabel->setFixedHeight(40);
    nomoreLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(nomoreLabel);
    requestLoginWd = new RequestLoginWd(this);
    requestLoginWd->setObjectName(QStringLiteral("requestLoginWd"));
    requestLoginWd->setMinimumHeight(100);
    requestLoginWd->hide();
    layout->addWidget(requestLoginWd);
    nextSearchWd = new SearchListNextWd(this);
    nextSearchWd->setObjectName(QStringLiteral("nextSearchWd"));
    nextSearchWd->setFixedHeight(51);
    layout->addWidget(nextSearchWd);
    searchNoFound = new SearchNoFound(this);
    searchNoFound->setObjectName(QStringLiteral("searchNoFound"));
    layout->addWidget(searchNoFound);
    searchNoFoundUrl = new SearchNoFoundUrl(this);
    searchNoFoundUrl->setObjectName(QStringLiteral("searchNoFoundUrl"));
    layout->addWidget(searchNoFoundUrl);
    retranslateUi();
}

void SearchPage::retranslateUi()
{
    label->setText(tr("Selected"));
    label_3->setText(tr("Some videos fail to load."));
    trayAgain->setText(tr("Try again"));
    showAll->setText(tr("Show all >"));
    nomoreLabel->setText(tr("No more results"));
    label_2->setText(QString());
}

void SearchPage::setSite(int siteType, const std::shared_ptr<SearchItemSharedState>& sharedPreview)
{
    m_siteType = siteType;
    m_sharedPreview = sharedPreview;
}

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
        widget->installEventFilter(this);
        connect(widget, &DownloadBaseListWidget::sScrollBarMax, this, &SearchPage::onListWidgetScrollBarMax);
        connect(widget, &DownloadBaseListWidget::sScrollBarMin, this, &SearchPage::onListWidgetScrollBarMin);
        connect(widget, &DownloadBaseListWidget::sValueChanged, this, &SearchPage::onListWidgetValueChange);
        m_resultLists.append(list);
    }
    if (!entries.isEmpty())
        switchList(site, entries.first().first);
}

void SearchPage::buildSearchTypeTabs(int site)
{
    searchTitleWd2->setSiteSearchTypes(site);
}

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
        batchTitleWd->setFixedHeight(mode == 2 ? 141 : 113);
        nextSearchWd->hide();
        updateBatchCounter();
    } else {
        allSelectWd->hide();
        nextSearchWd->hide();
        batchTitleWd->hide();
        searchTitleWd2->hide();
    }
    m_pageMode = mode;
}

int SearchPage::switchBatchState(bool state)
{
    emit changeBatchState(state);
    return (m_siteType == Search::Instagram || m_isPhotoCategory) ? 4 : 2;
}

void SearchPage::updateTabsForReply(bool isSearchKeyword, const QString& searchType, const QString& searchUrl,
    const QString& errorCode, int itemCount)
{
    searchTitleWd2->setTabsVisible(isSearchKeyword);
    if (batchTitleWd->isVisible())
        return;
    if (!isSearchKeyword && !isChannelSearchType(searchType) && !searchUrl.contains(QLatin1String("instagram.com"))
        && itemCount == 0 && !isAccountSearchType(searchType)) {
        searchTitleWd2->hide();
        return;
    }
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
    if (searchUrl.contains(QLatin1String("playlist?")) || searchUrl.contains(QLatin1String("playlist/"))
        || (!isChannelSearchType(searchType) && searchUrl.contains(QLatin1String("channel"))))
        type = QStringLiteral("playlist");
    if (!isSearchKeyword && !isAccountSearchType(type) && !isYouTubeChannelType(type)) {
        if (type == QLatin1String("playlist") || isUrl(searchUrl))
            searchTitleWd2->hide();
    }
}

void SearchPage::showForSite(int site)
{
    setVisible(site == m_siteType);
}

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
        auto* row = qobject_cast<BaseSearchItemObject*>(m_currentListWidget->itemWidget(m_currentListWidget->item(i)));
        if (!row)
            continue;
        if (row->isPreviewing())
            row->stopPreview();
        if (row->isParsing())
            row->collapseDetail();
    }
}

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
        stopRowsOfCurrentList();
        m_currentList = list;
        m_currentListWidget = list->listWidget();
        listWidgetContainer->show();
        QTimer::singleShot(50, this, &SearchPage::layoutList);
        for (SearchResultList* other : qAsConst(m_resultLists))
            other->listWidget()->setVisible(other == list);
        searchText = Search::instance()->currentSearchText();
        if (searchText.isEmpty())
            return;
        Search::instance()->setSearchType(searchType);
        nextSearchWd->showRetry();
        nextSearchWd->hide();
        searchNoFound->hide();
        searchNoFoundUrl->hide();
        updateTabBatchButton(searchType);
        if (m_currentListWidget->count() > 0 || isChannelSearchType(searchType) || isAccountSearchType(searchType)
            || isTagSearchType(searchType)) {
            m_requestId = -1;
            return;
        }
        setPageMode(0);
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
        if (search != m_guideSearch || !isVisible() || !m_currentListWidget || m_currentListWidget->count() == 0
            || !Config::instance()->getFirstTimeShowSearchHowToDownloadTooltip())
            return;
        const auto* first = qobject_cast<SearchListItemWd*>(m_currentListWidget->itemWidget(m_currentListWidget->item(0)));
        if (!first)
            return;
        downloadGuide->setGeometry(rect());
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
    if (filterChips)
        filterChips->deleteLater();
    filterChips = new filterWd(this);
    filterChips->move(10, 100);
    filterChips->setFilterData(m_fitReply);
    filterChips->show();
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
        if (data->isChecked())
            anyChecked = true;
        if (skip && data->repeatDownState()) {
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
    if (anyChecked)
        SearchRowSeams::showToast(this, true, tr("Files are already downloaded."), globalRect(this));
    else
        SearchRowSeams::showToast(this, false, tr("Select to download."), globalRect(this));
}

void SearchPage::onShowSettings()
{
    SettingDialog dialog(window());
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

void SearchPage::onToSource(Search::SiteType sourceSite, bool isClear, bool isSearchKeyword, bool isFromFilter,
    QString searchType, int requestId)
{
    Q_UNUSED(searchType)
    if (sourceSite != m_siteType) {
        hide();
        return;
    }
    m_requestId = requestId;
    if (Search::instance()->isSearching())
        return;
    requestLoginWd->hide();
    listWidgetContainer->show();
    m_isSearchKeyword = isSearchKeyword;
    showForSite(sourceSite);
    if (isClear || isFromFilter) {
        setPageMode(0);
        if (m_sharedPreview) {
            if (m_sharedPreview->previewContainer) {
                m_sharedPreview->previewContainer->setParent(this);
                m_sharedPreview->previewContainer->hide();
            }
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
    if (m_currentListWidget && m_currentListWidget->count() == 0) {
        onBeginSearch();
        setPageMode(0);
        nextSearchWd->setBusy(false);
    }
}

bool SearchPage::checkLoginRequired(int datetime, int siteType, int requestId, const QString& response,
    const QString& searchUrl, const QString& searchType)
{
    const QJsonObject code = parsedReply(response).value(QLatin1String("code")).toObject();
    const QString error = code.value(QLatin1String("error")).toString();
    if (error == QLatin1String("10003") || error == QLatin1String("100032")) {
        const QString redirectUrl = text(code, "redirect_url");
        const QString sourceUrl = text(code, "source_url");
        QString cookies;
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
        disconnect(m_loginConnection);
        m_loginConnection = connect(requestLoginWd, &RequestLoginWd::sLogin, this,
            [this, requestId, datetime, siteType, redirectUrl, sourceUrl] {
                startLoginAction(requestId, datetime, siteType, redirectUrl, sourceUrl);
            });
        return true;
    }
    if (error == QLatin1String("10005") || error == QLatin1String("30005")) {
        nextPageRequested = false;
        loadingWd->hide();
        // An empty list would stand as a bare bordered box above the prompt.
        if (!m_currentListWidget || m_currentListWidget->count() == 0)
            listWidgetContainer->hide();
        requestLoginWd->showLoginPage(false);
        requestLoginWd->show();
        if (error == QLatin1String("30005")) {
            if (searchType == QLatin1String("tiktok_account_favorites"))
                return false;
            requestLoginWd->setNoAccessText(tr("Authorize TikTok to enable in-app search and unlock"),
                tr("of Favorites, Liked, and private videos."));
        }
        return true;
    }
    requestLoginWd->hide();
    return false;
}

void SearchPage::startLoginAction(
    int requestId, int datetime, int siteType, const QString& redirectUrl, const QString& sourceUrl)
{
    // A reply names the login page; only a web page of the site that was searched, or the sign-in
    // page the engine itself names for that site, is opened.
    const bool known = SearchSafety::isWebAddress(redirectUrl)
        && (SearchSafety::isSameSite(redirectUrl, sourceUrl)
            || CefCookiesManage::instance()->isEngineLoginPage(redirectUrl, sourceUrl));
    if (!known) {
        qWarning() << "[SearchPage] login page refused:" << SearchSafety::withoutQuery(redirectUrl);
        requestLoginWd->showLoginRefused();
        return;
    }
    QString param;
    CefCookiesManage::appendSemicolonNumber(requestId, param);
    CefCookiesManage::appendSemicolonNumber(datetime, param);
    CefCookiesManage::appendSemicolonNumber(siteType, param);
    CefCookiesManage::instance()->requestWebLogin(
        redirectUrl, sourceUrl, param, CefCookiesManage::OperateSearch, -1);
    nextPageRequested = true;
    loadingWd->setGeometry(rect());
    loadingWd->show();
    requestLoginWd->hide();
}

void SearchPage::onSearchResult(bool isSearchKeyword, int datetime, int searchSiteType, int httpcode,
    QString response, QString searchType, QString searchUrl, int requestId)
{
    // The parsed reply is kept only while this reply is handled.
    const auto forgetReply = qScopeGuard([this] {
        m_parsedText.clear();
        m_parsedReply = QJsonObject();
    });
    {
        QMutexLocker lock(&m_mutex);
        if (searchSiteType != m_siteType || requestId != m_requestId)
            return;
    }
    if (checkLoginRequired(datetime, searchSiteType, requestId, response, searchUrl, searchType))
        return;
    if (Search::instance()->isSearching()) {
        bufferNextPage(response, searchType);
        return;
    }
    Ad::instance()->isSearchKeyword = isSearchKeyword;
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
    const bool parsed = m_parsedOk;
    const QJsonObject code = reply.value(QLatin1String("code")).toObject();
    const QString error = code.value(QLatin1String("error")).toString();
    const bool ok = httpcode == 200 && parsed && error == QLatin1String("0000");
    const QJsonObject data = reply.value(QLatin1String("data")).toObject();
    const QJsonArray items = data.value(QLatin1String("items")).toArray();
    if (ok && !items.isEmpty() && m_currentList) {
        m_isPhotoCategory = code.value(QLatin1String("cate_id")).toInt() == 2;
        nextSearchWd->hide();
        if (datetime <= 0 && !isChannelSearchType(searchType))
            setPageMode(1);
        m_currentList->setNextPageToken(data.value(QLatin1String("next_page")).toString());
        searchNoFound->hide();
        searchNoFoundUrl->hide();
        if (!data.value(QLatin1String("is_next_page")).toBool()) {
            loadingErrorWd->hide();
            showAll->hide();
        }
        listWidgetContainer->hide();
        const bool grid = m_siteType == Search::Instagram || m_isPhotoCategory;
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
    if (ok && m_currentList)
        m_currentList->setNextPageToken(QString());
    if (ok && data.contains(QLatin1String("info"))) {
        showUrlResult(response);
        placeDownloadGuide(m_siteType);
        return;
    }
    if (datetime <= 0) {
        logSearchFailed(m_siteType, searchType, isSearchKeyword);
        if (isSearchKeyword) {
            if (searchType != QLatin1String("Music")) {
                searchNoFound->show();
                searchNoFoundUrl->hide();
            } else {
                const int site = m_siteType;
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
    const QString cover = covers.isEmpty() ? QString() : covers.last().toObject().value(QLatin1String("url")).toString();
    searchTitleWd2->setListHeader(
        isPlaylist, text(header, "title"), cover, header.value(QLatin1String("videoCount")).toString());
    if (!isPlaylist) {
        searchTitleWd2->setChannelType(searchType == QLatin1String("yt_channel_shorts") ? 1
                : searchType == QLatin1String("yt_channel_streams")                   ? 2
                                                                                       : 0);
    }
    searchTitleWd2->setHeaderPage(isPlaylist ? 1 : 2);
    searchTitleWd2->show();
}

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
    searchTitleWd2->setAccountHeader(text(header, "title"), cover, header.value(QLatin1String("videoCount")).toString());
    searchTitleWd2->setAccountType(searchType == QLatin1String("tiktok_account_liked") ? 1
            : searchType == QLatin1String("tiktok_account_favorites")                ? 2
                                                                                      : 0);
    searchTitleWd2->setHeaderPage(3);
    searchTitleWd2->show();
}

void SearchPage::updateTabBatchButton(const QString& searchType)
{
    int page = 0;
    if (isChannelSearchType(searchType))
        page = searchType == QLatin1String("playlist") ? 1 : 2;
    searchTitleWd2->setBatchButtonEnabled(page, m_currentList && m_currentList->itemCount() > 0);
}

void SearchPage::onChannelSearchTypeChange(QString searchType, QString url)
{
    SearchResultList* list = findResultList(m_siteType, searchType);
    if (!list)
        return;
    nomoreLabel->hide();
    stopRowsOfCurrentList();
    {
        QMutexLocker lock(&m_mutex);
        m_currentList = list;
        m_currentListWidget = list->listWidget();
    }
    listWidgetContainer->show();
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
    if (m_currentListWidget->count() > 0)
        return;
    Search::instance()->searchKeyword(url, m_siteType, searchType);
}

void SearchPage::appendResults(
    bool grid, const QJsonArray& items, int datetime, const QString& response, const QString& searchType)
{
    Q_UNUSED(grid)
    Q_UNUSED(datetime)
    const QJsonObject data = parsedReply(response).value(QLatin1String("data")).toObject();
    QString playlistTitle = data.value(QLatin1String("header")).toObject().value(QLatin1String("title")).toString();
    if (playlistTitle.isEmpty()
        && (isChannelSearchType(searchType) || isTikTokAccountType(searchType) || isTagSearchType(searchType)))
        playlistTitle = m_currentList->playlistTitle();
    QJsonObject context;
    context.insert(QStringLiteral("searchType"), searchType);
    context.insert(QStringLiteral("playlistTitle"), playlistTitle);
    storeResultItems(items, false, context);
    fillWindow();
}

void SearchPage::storeResultItems(const QJsonArray& items, bool capping, const QJsonObject& context)
{
    if (!m_currentList)
        return;
    QJsonArray pending;
    for (const QJsonValue& value : items) {
        QJsonObject item = value.toObject();
        item.insert(QStringLiteral("isShort"), text(item, "url").contains(QLatin1String("/shorts")));
        item.insert(QStringLiteral("searchType"), context.value(QLatin1String("searchType")));
        item.insert(QStringLiteral("playlistTitle"), context.value(QLatin1String("playlistTitle")));
        item.insert(QStringLiteral("isChecked"), batch_title_all_btn->isChecked());
        if (capping && m_currentList->itemCount() > PauseItems - 1) {
            pending.append(item);
            continue;
        }
        const int uuid = s_itemCounter;
        item.insert(QStringLiteral("uuid"), uuid);
        m_currentList->storeItem(uuid, item);
        auto* data = new ListItemPrivateData(m_currentList->item(uuid));
        connect(this, &SearchPage::sUpdateRepeatDownState, data, &ListItemPrivateData::onUpdateRepeatDownState);
        if (!m_currentList->storeData(uuid, data))
            delete data;
        ++s_itemCounter;
    }
    if (!pending.isEmpty())
        m_currentList->setPendingItems(pending);
}

void SearchPage::fillWindow()
{
    if (!m_currentList)
        return;
    const int rows = m_currentListWidget->count();
    if (rows >= WindowRows) {
        const QJsonObject next = m_currentList->neighbourItem(true);
        if (!next.isEmpty())
            createRow(next, true);
        buildVisibleRows();
        return;
    }
    const int m = qMin(WindowRows - rows, m_currentList->itemsAfterLastRow());
    for (int i = 0; i < m; ++i) {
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
    entry->setSizeHint(QSize(0, m_currentList->isPhotoList() ? 114 : 117));
    entry->setData(SearchResultList::UuidRole, item.value(QLatin1String("uuid")).toInt());
    if (append)
        m_currentListWidget->addItem(entry);
    else
        m_currentListWidget->insertItem(0, entry);
    return entry;
}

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

void SearchPage::scheduleIdleRow()
{
    if (m_idleRowPending)
        return;
    m_idleRowPending = true;
    QTimer::singleShot(0, this, &SearchPage::buildIdleRow);
}

void SearchPage::buildIdleRow()
{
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
        const int distance = qAbs(m_currentListWidget->visualItemRect(entry).center().y() - middle);
        if (!nearest || distance < nearestDistance) {
            nearest = entry;
            nearestDistance = distance;
        }
    }
    if (!nearest)
        return;
    buildRowWidget(nearest);
    scheduleIdleRow();
}

QString SearchPage::repeatDownFormat() const
{
    return batchTitleWd->isVisible() ? batchTitleWd->currentFormat() : SearchRowCache::downloadFormat();
}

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
    if (!data || data->followsSelectAll())
        row->setChecked(batch_title_all_btn->isChecked());
    else
        row->setChecked(data->isChecked());
    row->setSharedState(m_sharedPreview);
    m_currentListWidget->setItemWidget(entry, row);
}

void SearchPage::createInsRow(const QJsonObject& item, QListWidgetItem* entry)
{
    const int uuid = item.value(QLatin1String("uuid")).toInt();
    auto* row = new SearchInsListItemWd(entry, m_currentList->dataFor(uuid), this);
    connect(batch_title_all_btn, &QPushButton::clicked, row, &SearchInsListItemWd::onChecked);
    connect(this, &SearchPage::changeBatchState, row, &BaseSearchItemObject::onBatchState);
    connect(row, &BaseSearchItemObject::checkStateChanged, this, &SearchPage::onItemCheckStateChanged);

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
    m_currentListWidget->setItemWidget(entry, row);
    m_currentListWidget->show();
    listWidgetContainer->show();
    connect(this, &SearchPage::sUpdateRepeatDownState, row, &SearchListItemWd::onUpdateRepeatDownTag);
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
        m_requestId = -1;
    }
    batchTitleWd->setDownloadEnabled(!on);
    Search::instance()->setSearching(on);
}

void SearchPage::onNextPage()
{
    if (Search::instance()->isSearching() || !m_currentList)
        return;
    QString url;
    QString name;
    {
        QMutexLocker lock(&m_mutex);
        url = m_currentList->nextPageToken();
        name = m_currentList->name();
    }
    if (url.isEmpty()) {
        loadingErrorWd->hide();
        showAll->hide();
        nextSearchWd->hide();
        nextSearchWd->showRetry();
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
    if (url.isEmpty()) {
        setLoading(false);
        return;
    }
    m_requestId = Search::instance()->startSearch(
        url, true, m_isSearchKeyword, filterList->isFilterActive(), m_siteType, name, force);
}

void SearchPage::retryNextPage(int delayMs)
{
    if (!m_currentList)
        return;
    if (m_currentList->nextPageToken().isEmpty()) {
        setLoading(false);
        m_requestId = -1;
        return;
    }
    setLoading(true);
    // The wait runs on the event loop, never in a nested one; leaving batch mode meanwhile ends it.
    if (delayMs <= 0)
        requestBatchPage(true);
    else
        QTimer::singleShot(delayMs, this, [this] { requestBatchPage(true); });
}

void SearchPage::bufferNextPage(const QString& response, const QString& searchType)
{
    if (!m_currentList)
        return;
    const QJsonObject reply = parsedReply(response);
    if (!m_parsedOk
        || reply.value(QLatin1String("code")).toObject().value(QLatin1String("error")).toString()
            != QLatin1String("0000")) {
        setLoading(false);
        loadingErrorWd->show();
        return;
    }
    const QJsonObject data = reply.value(QLatin1String("data")).toObject();
    const QJsonArray items = data.value(QLatin1String("items")).toArray();
    if (!items.isEmpty()) {
        m_currentList->setNextPageToken(data.value(QLatin1String("next_page")).toString());
        QString playlistTitle = data.value(QLatin1String("header")).toObject().value(QLatin1String("title")).toString();
        if (playlistTitle.isEmpty()
            && (isChannelSearchType(searchType) || isTikTokAccountType(searchType) || isTagSearchType(searchType)))
            playlistTitle = m_currentList->playlistTitle();
        QJsonObject context;
        context.insert(QStringLiteral("searchType"), searchType);
        context.insert(QStringLiteral("playlistTitle"), playlistTitle);
        storeResultItems(items, !m_currentList->isAllShown(), context);
        updateBatchCounter();
    }
    if (items.isEmpty() || !data.value(QLatin1String("is_next_page")).toBool()) {
        setLoading(false);
        showAll->hide();
        loadingErrorWd->hide();
        return;
    }
    if (!m_currentList->isAllShown() && m_currentList->itemCount() >= PauseItems) {
        setLoading(false);
        showAll->show();
        return;
    }
    requestBatchPage(true);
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
    setPageMode(switchBatchState(true));
    nextPageRequested = false;
    loadingWd->hide();
    emit sUpdateRepeatDownState(batchTitleWd->currentFormat());
    if (!bAutoLoad || !m_currentList)
        return;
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
    if (m_currentListWidget && m_currentListWidget->count() > 0)
        return;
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

void SearchPage::onListWidgetScrollBarMax()
{
    if (!m_currentList || sender() != m_currentListWidget)
        return;
    const QJsonObject next = m_currentList->neighbourItem(true);
    if (next.isEmpty()) {
        if (!Search::instance()->isSearching() && !nextPageRequested && !nextSearchWd->isBusy())
            onNextPage();
        return;
    }
    if (m_currentListWidget->count() >= WindowRows)
        m_currentList->removeEdgeRow(false);
    QListWidgetItem* entry = createRow(next, true);
    m_currentListWidget->scrollToItem(entry, QAbstractItemView::EnsureVisible);
    buildVisibleRows();
}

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
    m_currentList->setAllShown(true);
    m_currentList->takePendingItems(s_itemCounter);
    updateBatchCounter();
    retryNextPage(0);
}

void SearchPage::layoutList()
{
    if (!m_currentListWidget)
        return;
    const int width = listWidgetContainer->width() - 23;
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
    return QFrame::eventFilter(watched, event);
}

void SearchPage::resizeEvent(QResizeEvent* event)
{
    loadingWd->setGeometry(rect());
    layoutList();
    downloadGuide->setGeometry(rect());
    QFrame::resizeEvent(event);
}

void SearchPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QFrame::changeEvent(event);
}
