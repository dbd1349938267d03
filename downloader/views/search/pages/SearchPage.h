#pragma once

#include "downloader/engine/Search.h"
#include "downloader/views/search/SearchItemSharedState.h"

#include <QFrame>
#include <QIcon>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QPointer>

#include <memory>

class BatchTitleWd;
class DownloadBaseListWidget;
class FilterList;
class HowToDownloadForSearch;
class QLabel;
class QListWidgetItem;
class QPushButton;
class RequestLoginWd;
class SearchListNextWd;
class SearchLoadingWd;
class SearchNoFound;
class SearchNoFoundUrl;
class SearchResultList;
class SearchTitleWd;
class SearchTitlesWd;
class SourceList;
class StdLabel;
class StdLoading;
class filterWd;

// The result page of one search site. It takes the search service's requests and replies for its
// site, keeps one result list per search type with a sliding window of rows, pages through long
// results, runs the batch selection and its background loading, and shows the header, tabs,
// footer, login prompt and no-result pages. GUI thread.
class SearchPage final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY(SearchPage)

public:
    // Rows of a list window.
    static constexpr int WindowRows = 20;
    // Background loading pauses at this many stored items until the user asks for all.
    static constexpr int PauseItems = 1000;

    explicit SearchPage(QWidget* parent = nullptr);
    ~SearchPage() override;

    void setSite(int siteType, const std::shared_ptr<SearchItemSharedState>& sharedPreview);
    int site() const { return m_siteType; }
    void createResultLists(int site);
    void buildSearchTypeTabs(int site);
    // 0 no bars, 1 result list, 2 batch selection, 4 photo batch selection.
    void setPageMode(int mode);
    int pageMode() const { return m_pageMode; }
    // Emits changeBatchState; the batch page mode that goes with it.
    int switchBatchState(bool state);
    void updateTabsForReply(bool isSearchKeyword, const QString& searchType, const QString& searchUrl,
        const QString& errorCode, int itemCount);
    void showForSite(int site);
    void updateBatchCounter();
    void refreshBatchCounter();
    SearchResultList* findResultList(int site, const QString& searchKey) const;
    void switchList(int site, const QString& searchType);
    void placeDownloadGuide(int site);
    void setLoading(bool on);
    bool isLoading() const { return m_loading; }
    void retryNextPage(int delayMs);
    void layoutList();
    // Gives the entries in and near the visible part of the shown list their row widgets at once,
    // and the rest of the window in idle turns of the event loop.
    void buildVisibleRows();

    static bool hasFitFilters(const QString& replyText);
    static bool hasFitArray(const QJsonObject& reply);
    static bool isChannelSearchType(const QString& searchType);
    static bool isAccountSearchType(const QString& searchType);
    static bool isTagSearchType(const QString& searchType);
    static QString channelSearchTypeFromUrl(const QString& url);
    static QString accountSearchTypeFromUrl(const QString& url);

    // What tests and the main window read of the page.
    SearchResultList* currentList() const { return m_currentList; }
    DownloadBaseListWidget* currentListWidget() const { return m_currentListWidget; }
    const QList<SearchResultList*>& resultLists() const { return m_resultLists; }
    int requestId() const { return m_requestId; }
    bool isPhotoCategory() const { return m_isPhotoCategory; }
    bool isNextPageRequested() const { return nextPageRequested; }
    QString fitReply() const { return m_fitReply; }
    SearchTitlesWd* searchTitles() const { return searchTitleWd2; }
    BatchTitleWd* batchTitle() const { return batchTitleWd; }
    SearchListNextWd* nextSearch() const { return nextSearchWd; }
    SearchNoFound* noFound() const { return searchNoFound; }
    SearchNoFoundUrl* noFoundUrl() const { return searchNoFoundUrl; }
    RequestLoginWd* loginPrompt() const { return requestLoginWd; }
    SearchLoadingWd* loadingOverlay() const { return loadingWd; }
    HowToDownloadForSearch* searchGuide() const { return downloadGuide; }
    SourceList* sourceChooser() const { return sourceList; }
    QLabel* noMoreLabel() const { return nomoreLabel; }
    QLabel* batchNumberLabel() const { return batch_title_number_label; }
    QPushButton* batchAllButton() const { return batch_title_all_btn; }
    StdLabel* showAllLabel() const { return showAll; }
    QWidget* loadingErrorBox() const { return loadingErrorWd; }
    QWidget* selectBar() const { return allSelectWd; }
    QWidget* listContainer() const { return listWidgetContainer; }
    // The item counter from which every stored result takes its uuid; never reset.
    static int nextItemUuid() { return s_itemCounter; }

signals:
    void changeBatchState(bool isBatchState);
    void sUseSource(QString source);
    void sUpdateRepeatDownState(QString format);
    // Asks the main window to show or hide the suggestion list under its search box.
    void sShowAssociate(bool show);

private slots:
    void onItemCheckStateChanged(bool ischeck);
    void resetFilter();
    void onShowFilterWd();
    void onFilterLeave();
    void onBatchClose();
    void onBatchDownload(int type, QString quality, QString path);
    void onShowSettings();
    void onClearAllList(int searchSiteType);

public slots:
    void onBeginSearch();
    void onSearchResult(bool isSearchKeyword, int datetime, int searchSiteType, int httpcode, QString response,
        QString searchType, QString searchUrl, int requestId);
    void onShowSourceList(bool bShow);
    void onShowFilterList(bool bShow);
    void onShowBatchList(bool bAutoLoad);
    void onUseSource(Search::SiteType sourceSite, int filterIndex);
    void onUseDurationAndDate(int durIndex, int dateIndex);
    void onToSource(Search::SiteType sourceSite, bool isClear, bool isSearchKeyword, bool isFromFilter,
        QString searchType, int requestId);
    void onNextPage();
    void onBatchTitleDownloadBtnClicked();
    void onListWidgetScrollBarMax();
    void onListWidgetScrollBarMin();
    void onListWidgetValueChange(int value);
    void onUpdateRepeatDownState();
    void onChannelSearchTypeChange(QString searchType, QString url);
    void onBatchAllBtnClicked(bool isChecked);
    void onTryAgainAutoLoading();
    void onShowAllPage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void retranslateUi();
    QJsonObject parsedReply(const QString& text);
    bool checkLoginRequired(int datetime, int siteType, int requestId, const QString& response,
        const QString& searchUrl, const QString& searchType);
    void bufferNextPage(const QString& response, const QString& searchType);
    void showUrlResult(const QString& response);
    void logSearchFailed(int siteType, const QString& searchType, bool isSearchKeyword);
    // Returns true when it switched the current list.
    bool fillHeader(const QString& response, int siteType, QString& searchType, const QString& searchUrl);
    void fillListHeader(const QString& response, bool isPlaylist, const QString& searchType);
    void fillAccountHeader(const QString& response, const QString& searchType);
    void updateTabBatchButton(const QString& searchType);
    void appendResults(bool grid, const QJsonArray& items, int datetime, const QString& response,
        const QString& searchType);
    void storeResultItems(const QJsonArray& items, bool capping, const QJsonObject& context);
    void createVideoRow(const QJsonObject& item, QListWidgetItem* entry);
    void createInsRow(const QJsonObject& item, QListWidgetItem* entry);
    // Adds the entry of a stored item at the end or the start of the window; no widget yet.
    QListWidgetItem* createRow(const QJsonObject& item, bool append);
    void buildRowWidget(QListWidgetItem* entry);
    void scheduleIdleRow();
    void buildIdleRow();
    void fillWindow();
    void stopRowsOfCurrentList();
    QString repeatDownFormat() const;
    void startLoginAction(int requestId, int datetime, int siteType, const QString& redirectUrl,
        const QString& sourceUrl);
    void requestBatchPage(bool force);

    static int s_itemCounter;
    static int s_urlRowId;

    BatchTitleWd* batchTitleWd = nullptr;
    SearchTitlesWd* searchTitleWd2 = nullptr;
    SearchTitleWd* searchTitleWd = nullptr;
    QWidget* allSelectWd = nullptr;
    QPushButton* batch_title_all_btn = nullptr;
    QLabel* label = nullptr;
    QLabel* batch_title_number_label = nullptr;
    StdLoading* loading = nullptr;
    QWidget* loadingErrorWd = nullptr;
    QLabel* label_3 = nullptr;
    StdLabel* trayAgain = nullptr;
    StdLabel* showAll = nullptr;
    QLabel* label_2 = nullptr;
    QWidget* listWidgetContainer = nullptr;
    QLabel* nomoreLabel = nullptr;
    RequestLoginWd* requestLoginWd = nullptr;
    SearchListNextWd* nextSearchWd = nullptr;
    SearchNoFound* searchNoFound = nullptr;
    SearchNoFoundUrl* searchNoFoundUrl = nullptr;

    SearchLoadingWd* loadingWd = nullptr;
    HowToDownloadForSearch* downloadGuide = nullptr;
    // Counts the searches begun, so that a guide due from an earlier reply stays hidden.
    int m_guideSearch = 0;
    FilterList* filterList = nullptr;
    SourceList* sourceList = nullptr;
    std::shared_ptr<SearchItemSharedState> m_sharedPreview;
    bool m_isSearchKeyword = true;
    int m_pageMode = 0;
    int m_siteType = 0;
    bool nextPageRequested = false;
    bool m_isPhotoCategory = false;
    bool m_loading = false;
    int m_durationIndex = 0;
    int m_dateIndex = 0;
    QIcon batchIcons[3];
    QList<SearchResultList*> m_resultLists;
    SearchResultList* m_currentList = nullptr;
    QMutex m_mutex;
    DownloadBaseListWidget* m_currentListWidget = nullptr;
    QPointer<filterWd> filterChips;
    QString m_fitReply;
    int m_requestId = -1;
    bool m_idleRowPending = false;
    // The reply text being handled and what it parsed to (empty when it is not a JSON object).
    QString m_parsedText;
    QJsonObject m_parsedReply;
    bool m_parsedOk = false;
    // The login prompt's pending action: the request it repeats after the site login.
    QMetaObject::Connection m_loginConnection;
};
