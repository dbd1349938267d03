#pragma once

#include <QImage>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QSharedPointer>
#include <QString>
#include <QThread>
#include <QWaitCondition>

class QNetworkAccessManager;

// The downloader's search service: turns a keyword or a pasted link into one engine search per
// site type, lets through only the reply of the request still pending for its site type, keeps a
// request pending while its site wants a login, and hands accepted replies to the search pages.
// Its own thread downloads result thumbnails through the engine, with a cache. Public operations
// and slots run on the GUI thread.
class Search final : public QThread
{
    Q_OBJECT
    Q_DISABLE_COPY(Search)

public:
    enum SiteType
    {
        Other = 0,
        YouTube = 1,
        FourShared = 2,
        InternetArchive = 3,
        SoundCloud = 4,
        Jamendo = 5,
        Instagram = 6,
        TikTok = 7,
        Adult = 8,
    };
    Q_ENUM(SiteType)

    struct PendingSearch
    {
        QString url;
        bool isSearchKeyword = false;
        int searchIndxId = -1;
    };
    struct SearchImageRequest
    {
        QString url;
        QString path;
        int attempts = 0;
        int id = -1;
    };

    static Search* instance();

    void searchKeyword(const QString& text, int siteType, const QString& searchType);
    void searchAgain(int siteType);
    void searchWithFilter(int siteType, int durationIndex, int uploadDateIndex);
    void searchNextPage(int siteType, const QString& chipUrlPath);
    int startSearch(const QString& url, bool nextPage, bool isSearchKeyword, bool isFromFilter, int siteType,
        const QString& searchType, bool force);
    QString currentSearchText() const { return m_currentText; }
    QString searchType() const { return m_searchType; }
    int currentSiteType() const { return m_currentSiteType; }
    void setSearchType(const QString& searchType);
    void setSearching(bool searching) { m_searching = searching; }
    // Set while the pages switch to the tab of a search that starts right after: a page then shows
    // that tab without searching its previous text there again.
    void setSwitchingForNewSearch(bool switching) { m_switchingForNewSearch = switching; }
    bool isSwitchingForNewSearch() const { return m_switchingForNewSearch; }
    bool isSearching() const { return m_searching; }
    int durationIndex() const { return m_durationIndex; }
    int uploadDateIndex() const { return m_uploadDateIndex; }
    int requestImage(const QString& url);
    void stop();

    static int siteTypeOf(const QString& url);
    // The address a keyword is searched at on a site; empty for sites searched only by link.
    QString buildSiteSearchUrl(const QString& keyword, int siteType, const QString& chipUrlPath);
    QSharedPointer<PendingSearch> pendingRequest(int siteType);
    void reportOnlineSearch(const QString& text);
    // How long a finished thumbnail waits before it is announced; tests shorten it.
    void setImageReadyDelay(int ms) { m_imageReadyDelay = ms; }

signals:
    void sSearchKeyword(QString keyword);
    void sClearFilter();
    void sToSource(Search::SiteType source, bool isClear, bool isSearchKeyword, bool isFromFilter, QString searchType,
        int requestId);
    void sSearchResult(bool isSearchKeyword, int datetime, int searchSiteType, int httpcode, QString response,
        QString searchType, QString searchUrl, int requestId);
    void sUpdateImage(int callbackId, QImage img);
    void sUpdateImageV2(int callbackId, QString filePath);
    void sClearAllList(int searchSiteType);
    void sChangeSearchType(int searchSiteType, QString searchType);
    void sSearchTypeChange(QString searchType);

public slots:
    void onSearchResult(int searchIndxId, int datetime, int searchSiteType, int httpcode, QString response);

private slots:
    void onDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive);
    void onDownloadDone(int callbackId, int threadIdx);

protected:
    void run() override;

private:
    Search();
    void searchText(const QString& text, int siteType, bool isFromFilter);
    int nextRequestId();
    void ensureStarted();
    void clearPendingRequests();
    void emitImageReady(const QSharedPointer<SearchImageRequest>& request);

    QString m_currentText;
    int m_durationIndex = 0;
    int m_uploadDateIndex = 0;
    QNetworkAccessManager* m_reportManager = nullptr;
    QMutex m_imageMutex;
    QWaitCondition m_imageWake;
    QMap<int, QSharedPointer<SearchImageRequest>> m_inFlight;
    int m_lastImageId = -1;
    bool m_running = false;
    QList<QSharedPointer<SearchImageRequest>> m_imageQueue;
    QMutex m_searchMutex;
    QMap<int, QSharedPointer<PendingSearch>> m_pending;
    int m_currentSiteType = YouTube;
    QString m_searchType = QStringLiteral("Music");
    QString m_chipUrlPath;
    bool m_searching = false;
    bool m_switchingForNewSearch = false;
    int m_imageReadyDelay = 1000;
    // Usage reports posted and not yet answered.
    int m_pendingReports = 0;
};
