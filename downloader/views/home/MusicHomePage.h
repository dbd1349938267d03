#pragma once

#include "downloader/app/LanguageNotify.h"
#include "downloader/app/services/Ad.h"

#include <QFrame>
#include <QList>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>

namespace Ui {
class MusicHomePage;
}

class CefViewWidget;
class OfflinePage;
class PageAnswerProbe;
class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;
class QNetworkAccessManager;
class QPushButton;
class QTimer;
class SearchMusicHistoryList;
class StdLoading;
class WebEngineLibraryPreload;

// The downloader's home page: a search box for a keyword or an address with the engine's history
// and suggestions below it, the search-type buttons kept in step with the search service, the
// how-to-download button with its first-start tip, the banner band fed by the advertisement
// service or the remote configuration, and the embedded home web page whose height follows its
// content.
class MusicHomePage final : public QFrame, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY(MusicHomePage)

public:
    // The site type whose keyword-search entries make the type buttons.
    static constexpr int HomeSearchSiteType = 1;
    // Typing pauses this long before the engine is asked for suggestions.
    static constexpr int SuggestionPauseMs = 300;
    // The bridge's page kind of the embedded home download page.
    static constexpr int HomePageKind = 32769;

    explicit MusicHomePage(QWidget* parent = nullptr);
    ~MusicHomePage() override;

    // The "key" of the checked search-type button; empty when none is checked.
    QString checkedSiteKey() const;

    // The dropdown of the engine's history or suggestions under the search box.
    SearchMusicHistoryList* historyList() const { return m_historyList; }
    CefViewWidget* webView() const { return m_webView; }
    // Stands in the web page's place while that page cannot be had.
    OfflinePage* offlinePage() const { return m_offline; }
    // Spins in the web page's place from the first show until the page has loaded or failed.
    StdLoading* loadingIndicator() const { return m_loading; }

signals:
    void updateSearchKeyWord(QString keywordOrUrl);
    void searchKeywordOrUrl(QString keywordOrUrl);
    void sHomeHowToDownload();

public slots:
    void onHidePorn();
    void showNetworkError();
    void hideNetworkError();
    void onSearchEditFocusIn();
    void onUpdateEditTextChange(QString txt);
    void onSearchEditTextChange(QString txt);
    void onKillSearchText(QString txt);
    void onSearchEditFocusOut();
    void onSearchEditReturnPressed();
    void onSearchBtnEnter();
    void onSearchBtnLeave();
    void onSearchEditClearPressed();
    void onHomeHowToDownloadBtnClicked();
    void onPopularSitesLabelClicked();
    void onRetry();
    void onHistorySearchText(QString text);
    void onHideHomeAdultChange();
    void onAssociate(int callbackId, QString jsonString);
    void onAssociateHistory(int callbackId, QString jsonString);
    void onAdInfoUpdate();
    void onAdPicClicked();
    void onUserInfoUpdate(int type);
    void onHowToDownloadTipClicked();
    void onContentsSizeChanged(int pageId, QSizeF size);
    void onPageScrolled(int direction, int position);
    void onLanguageChangedNotify() override;
    void onButtonGroupChange(QAbstractButton* btn);
    void onSearchTypeChange(QString searchType);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The embedded web page is made on the first show, once the window has been painted: a hidden
    // window starts no web engine, and a shown one is on the screen before the engine loads.
    void showEvent(QShowEvent* event) override;

private:
    void initSearchTypeButtons(int searchSiteType);
    void showAssociateList(const QString& jsonString, bool isHistory);
    void createHomeWebView();
    void setLoading(bool loading);
    void onHomePageReached(bool reached);
    void onTryAgain();
    void loadHomePageAdBanners();
    // The checked type button's text (its name); empty when none is checked.
    QString checkedSiteName() const;
    void searchFor(const QString& text);

    void askForSuggestions();

    std::unique_ptr<Ui::MusicHomePage> m_ui;
    SearchMusicHistoryList* m_historyList = nullptr;
    QTimer* m_suggestionPause = nullptr;
    AdItemPtr m_adItem;
    QList<QPushButton*> m_typeButtons;
    QButtonGroup* m_typeGroup = nullptr;
    QHBoxLayout* m_typeLayout = nullptr;
    CefViewWidget* m_webView = nullptr;
    OfflinePage* m_offline = nullptr;
    PageAnswerProbe* m_answerProbe = nullptr;
    StdLoading* m_loading = nullptr;
    // The engine library, mapped meanwhile on a thread from the first show until the view is made.
    std::unique_ptr<WebEngineLibraryPreload> m_enginePreload;
    bool m_webViewTried = false;
    int m_searchSiteType = HomeSearchSiteType;
    QNetworkAccessManager* m_coverManager = nullptr;
    int m_pendingCovers = 0;
    QSet<QString> m_requestedCovers;
};
