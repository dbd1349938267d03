#pragma once

#include "downloader/engine/CefCookiesManage.h"
#include "downloader/engine/SpindrelParseRegistry.h"
#include "downloader/engine/SpindrelSearchRegistry.h"
#include "downloader/engine/SpindrelStandbyUrls.h"

#include <QAtomicInt>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>

#include <cstdint>
#include <memory>

class QNetworkAccessManager;

// The process-wide binding of the download engine libSpindrel.so: loads it from the program
// folder, registers the callbacks, turns them into signals and offers every entry point with Qt
// types. Its registries give the engine's numeric replies back their requests.
class Spindrel final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Spindrel)

public:
    // The save-path buffer handed to the engine's downloadFile, terminating zero included.
    static constexpr int kSavePathBufferSize = 2160;

    static Spindrel* instance();
    // Loads the engine from this absolute path instead of the program folder; only before the
    // first instance() (tests, and tools that run outside the program folder).
    static bool setEnginePath(const QString& absolutePath);
    static QString enginePath();

    ~Spindrel() override;

    bool isLoaded() const { return m_library != nullptr; }

    int downloadFile(const QString& url, const QString& savePath, const QString& extra, bool flag, int flags,
                     int quality);
    void pauseDownload(int callbackId);
    void goonDownload(int callbackId);
    void cancelDownoad(int callbackId);
    void stopDownload(int callbackId);
    void terminationAll();
    void checkUpdateYoutbueDl(const QString& path);
    int parseUtubedlUrl(const QString& url, int page, int downloadIdx);
    int requestFromRemoteWwebServer(const QString& text);
    void setProxyServer(const QString& address, const QString& credentials);
    int search(const QString& url, int searchSiteType, bool newDatetime);
    int associate(const QString& text);
    int associateHistory();
    void saveAssociateHistory(const QString& text);
    void eraseAssociateHistory(const QString& text);
    void setDownloadTask(int n);
    int parseUrl(int kind, const QString& url, int quality, const QString& subtitleFormat,
                 const QString& subtitleLanguage, const QString& saveFolder, bool flag, const QString& fileIdText);
    int getMediaDuration(const QString& filePath);
    bool isSearchlistUrl(const QString& url);
    bool isSearchMixedUlr(const QString& url);
    bool isUrlInSupportedSites(const QString& url);
    bool isLoginCookiesTagMatched(const QString& host, const QString& cookieName);
    void clearBatchParse();

    // A JSON request sent by the program itself; the reply arrives in sPerformRemoteUrl under
    // the returned id, never within this call.
    int performRemoteUrl(const QString& url, const QString& body, bool post);

    int findDownloadIdByUrl(const QString& url);
    void registerDownloadUrl(const QString& url, int id);
    int nextSearchIndexId();
    int nextSearchDatetime();
    void addActiveSearch(int id);
    bool isActiveSearch(int id);
    void clearActiveSearches();
    void storeStandbyUrls(const QString& pageUrl, const QString& reply);
    QString standbyUrl(const QString& pageUrl, int quality);

    // Called by the engine's callbacks, on the engine's threads.
    void emitDownloading(int callbackId, int threadIdx, qlonglong totalSize, qlonglong threadBlocksize,
                         qlonglong downloadedSize, int downloadSpeed);
    void emitDownloadBegin(int callbackId, int code, qlonglong totalSize);
    void emitDownloadDone(int callbackId, int threadIdx);
    void emitDownloadOperateState(int callbackId, int operatecode);
    void emitParseUtubedlUrl(int callbackId, int httpcode, const QString& response);
    void emitRequestFromRemoteWwebServer(int callbackId, int httperror, const QString& response);
    void emitSearchResult(int callbackId, int httpcode, const QString& response);
    void emitAssociate(int callbackId, const QString& arrayJson);
    void emitAssociateHistory(int callbackId, const QString& historyArrayJson);
    void emitPerformRemoteUrl(int callbackId, int httperror, const QString& response);
    void emitConvertProgress(int callbackId, int filetype, int progress);
    void emitConvertSubtitleToLyric(int callbackId, const QString& resultLyricFile);
    void emitConvertVideoToMp3(int callbackId, const QString& resultMp3File);
    void emitSitesLoginUrlInfo(const QString& json);

signals:
    void sDownloading(int callbackId, int threadbits, int threadIdx, qlonglong totoalSize, qlonglong threadBlocksize,
                      qlonglong downloadedSize, int downloadSpeed);
    void sDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive);
    void sDownloadDone(int callbackId, int threadIdx);
    void sDownloadOperateState(int callbackId, int operatecode);
    void sParseUtubedlUrl(int callbackId, int httpcode, QString response, int page, int downloadIdx);
    void sRequestFromRemoteWwebServer(int callbackId, int httperror, QString response);
    void sSearchResult(int searchIndxId, int datetime, int searchSiteType, int httpcode, QString response);
    void sConvertProgress(int callbackId, int filetype, int progress);
    void sAllTaskFinished();
    void sAssociate(int callbackId, QString arrayJson);
    void sAssociateHistory(int callbackId, QString historyArrayJson);
    void sPerformRemoteUrl(int callbackId, int httperror, QString response);
    void sConvertSubtitleToLyric(int callbackId, QString resultLyricFile);
    void sConvertVideoToMp3(int callbackId, QString resultMp3File);
    void sSitesLoginUrlInfo(QString json);
    void sReparseDownloadItem(int fileId);
    void sReparseAllItems();
    void sResetParseCallbackIdChange(int newId, int oldId);

public slots:
    void onToSpindrelOpearate(QString webUrl, QString cookies, CefCookiesManage::SpindrelOperate op, QString param,
                              int oldCallbackId);

private slots:
    void onRemoteReplyFinished();

private:
    Spindrel();
    void loadEngine();
    QString loginCookies(const QString& url);

    struct EntryPoints;

    QNetworkAccessManager* m_network = nullptr;
    // Held from a parse or search call into the engine until its id is registered, and briefly
    // by the replies of those kinds, so a quick reply cannot overtake its own registration.
    QRecursiveMutex m_issueMutex;
    QMutex m_downloadUrlMutex;
    QMap<QString, int> m_downloadUrls;
    QMutex m_counterMutex;
    int m_searchCounter = 0;
    int m_datetimeCounter = 0;
    SpindrelParseRegistry m_parseRegistry;
    SpindrelSearchRegistry m_searchRegistry;
    QMutex m_standbyMutex;
    QMap<QString, std::shared_ptr<SpindrelStandbyUrls>> m_standby;
    QMutex m_activeSearchMutex;
    QSet<int> m_activeSearches;
    void* m_library = nullptr;
    std::unique_ptr<EntryPoints> m_api;
    QAtomicInt m_requestCounter;
};
