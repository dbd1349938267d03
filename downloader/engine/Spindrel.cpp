/*
 * Binds the engine library to Qt: it loads the library at run time, forwards calls through a table
 * of function pointers, and turns the engine's C callbacks into signals. A call usually returns an
 * id at once, and the answer arrives later on an engine thread, through an onEngine function and
 * the matching emit method. For searches and page parses, registries connect the engine's id with
 * the caller's data; m_issueMutex makes a reply wait until its id has been entered. The engine
 * path has to be set before the first instance() call. performRemoteUrl() stands apart and uses
 * Qt's own network classes.
 */
#include "downloader/engine/Spindrel.h"
#include "common/core/ProcessServices.h"

#include "spindrel/SpindrelApi.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <cstring>
#include <dlfcn.h>
#include <mutex>

namespace {

// downloadFile() hands the engine a buffer of this size, so a difference between the two headers
// must stop the build.
static_assert(Spindrel::kSavePathBufferSize == SPINDREL_SAVE_PATH_SIZE, "the engine's save-path buffer size");

const char kEngineFileName[] = "libSpindrel.so";
// Everything from the last occurrence of this marker on is cut from a download address before the
// engine sees it.
const char kQualityMarker[] = "&vexlar_quality=";

// The path can change until the instance is being created. Both variables are read and written
// under g_pathMutex.
QString g_enginePath;
bool g_instanceCreated = false;
QMutex g_pathMutex;

QString fromEngine(const char* text)
{
    // A null pointer becomes an empty string. The text is copied, so the result does not depend on
    // how long the engine keeps its buffer.
    return QString::fromUtf8(text ? text : "");
}

// Addresses in the log lose their query and fragment: signed links and tokens live there.
QString forLog(const QString& url)
{
    const int cut = url.indexOf(QRegularExpression(QStringLiteral("[?#]")));
    return cut < 0 ? url : url.left(cut);
}

// A short YouTube link (youtu.be/ID) becomes the main host's watch page, so the cookies of the
// main host apply and every later look-up sees one address.
QString rewriteYouTubeShortHost(const QString& url)
{
    QUrl parsed(url, QUrl::TolerantMode);
    // Text without a scheme, such as "youtu.be/abc", parses as a path with no host and is
    // therefore returned unchanged.
    const QString host = parsed.host().toLower();
    if (host != QLatin1String("youtu.be") && host != QLatin1String("www.youtu.be"))
        return url;
    // Section 0 is the empty text before the first slash, so "/abc/def" yields "abc".
    const QString id = parsed.path().section(QLatin1Char('/'), 1, 1);
    if (id.isEmpty())
        return url;
    QUrlQuery query(parsed);
    // The id in the path wins over a "v" already in the query, and other items follow it: path
    // "/abc" with query "t=10&v=zzz" ends as "v=abc&t=10".
    query.removeAllQueryItems(QStringLiteral("v"));
    QUrlQuery watch;
    watch.addQueryItem(QStringLiteral("v"), id);
    // Items are copied in encoded form, so an escaped "&" inside a value does not turn into a
    // separator.
    for (const auto& item : query.queryItems(QUrl::FullyEncoded))
        watch.addQueryItem(item.first, item.second);
    QUrl out;
    // The scheme is empty for an address that begins with two slashes.
    out.setScheme(parsed.scheme().isEmpty() ? QStringLiteral("https") : parsed.scheme());
    out.setHost(QStringLiteral("www.youtube.com"));
    out.setPath(QStringLiteral("/watch"));
    out.setQuery(watch);
    out.setFragment(parsed.fragment());
    return out.toString(QUrl::FullyEncoded);
}

// The C callbacks the engine calls, on its own threads.
extern "C" {

void onEngineDownloading(int callbackId, int threadIdx, int64_t totalSize, int64_t threadBlocksize,
                         int64_t downloadedSize, int downloadSpeed)
{
    // Like the callbacks below, this runs on the engine's thread and finds the binding through
    // instance(), since the C interface passes no object.
    Spindrel::instance()->emitDownloading(callbackId, threadIdx, totalSize, threadBlocksize, downloadedSize,
                                          downloadSpeed);
}

void onEngineDownloadBegin(int callbackId, int code, int64_t totalSize)
{
    // The code may also carry the live-stream mark, which emitDownloadBegin() takes apart.
    Spindrel::instance()->emitDownloadBegin(callbackId, code, totalSize);
}

void onEngineDownloadDone(int callbackId, int threadIdx)
{
    Spindrel::instance()->emitDownloadDone(callbackId, threadIdx);
}

void onEngineDownloadOperateState(int callbackId, int operatecode)
{
    Spindrel::instance()->emitDownloadOperateState(callbackId, operatecode);
}

void onEngineParseUtubedlUrl(int callbackId, int httpcode, const char* response)
{
    Spindrel::instance()->emitParseUtubedlUrl(callbackId, httpcode, fromEngine(response));
}

void onEngineRequestFromRemoteWwebServer(int callbackId, int httperror, const char* response)
{
    Spindrel::instance()->emitRequestFromRemoteWwebServer(callbackId, httperror, fromEngine(response));
}

void onEngineSearchResult(int callbackId, int httpcode, const char* response)
{
    Spindrel::instance()->emitSearchResult(callbackId, httpcode, fromEngine(response));
}

void onEngineAssociate(int callbackId, const char* arrayJson)
{
    qDebug().noquote() << "[Spindrel] associate:" << fromEngine(arrayJson);
    Spindrel::instance()->emitAssociate(callbackId, fromEngine(arrayJson));
}

void onEngineAssociateHistory(int callbackId, const char* historyArrayJson)
{
    qDebug().noquote() << "[Spindrel] associate history:" << fromEngine(historyArrayJson);
    Spindrel::instance()->emitAssociateHistory(callbackId, fromEngine(historyArrayJson));
}

void onEnginePerformRemoteUrl(int callbackId, int httperror, const char* response)
{
    Spindrel::instance()->emitPerformRemoteUrl(callbackId, httperror, fromEngine(response));
}

void onEngineConvertProgress(int callbackId, int filetype, int progress)
{
    Spindrel::instance()->emitConvertProgress(callbackId, filetype, progress);
}

void onEngineConvertSubtitleToLyrics(int callbackId, const char* resultLyricFile)
{
    Spindrel::instance()->emitConvertSubtitleToLyric(callbackId, fromEngine(resultLyricFile));
}

void onEngineConvertVideoToMp3(int callbackId, const char* resultMp3File)
{
    Spindrel::instance()->emitConvertVideoToMp3(callbackId, fromEngine(resultMp3File));
}

void onEngineSitesLoginUrlInfo(const char* json)
{
    Spindrel::instance()->emitSitesLoginUrlInfo(fromEngine(json));
}

} // extern "C"

} // namespace

// Typed from the engine's own declarations: a changed signature on either side fails the build.
struct Spindrel::EntryPoints
{
    // A pointer is null until loadEngine() finds its export, and stays null if the library lacks
    // it. Calls must therefore go through the SPINDREL_CALL macros or test the pointer first, as
    // isLoginCookiesTagMatched() does.
    decltype(&::downloadFile) downloadFile = nullptr;
    decltype(&::pauseDownload) pauseDownload = nullptr;
    decltype(&::goonDownload) goonDownload = nullptr;
    decltype(&::cancelDownoad) cancelDownoad = nullptr;
    decltype(&::stopDownload) stopDownload = nullptr;
    decltype(&::terminationAll) terminationAll = nullptr;
    decltype(&::unzipfile) unzipfile = nullptr;
    decltype(&::checkUpdateYoutbueDl) checkUpdateYoutbueDl = nullptr;
    decltype(&::parseUtubedlUrl) parseUtubedlUrl = nullptr;
    decltype(&::requestFromRemoteWwebServer) requestFromRemoteWwebServer = nullptr;
    decltype(&::setProxyServer) setProxyServer = nullptr;
    decltype(&::search) search = nullptr;
    decltype(&::associate) associate = nullptr;
    decltype(&::associateHistory) associateHistory = nullptr;
    decltype(&::saveAssociateHistory) saveAssociateHistory = nullptr;
    decltype(&::eraseAssociateHistory) eraseAssociateHistory = nullptr;
    decltype(&::setDownloadTask) setDownloadTask = nullptr;
    decltype(&::parseUrl) parseUrl = nullptr;
    decltype(&::rsaEncrypt) rsaEncrypt = nullptr;
    decltype(&::rsaDecrypt) rsaDecrypt = nullptr;
    decltype(&::performRemoteUrl) performRemoteUrl = nullptr;
    decltype(&::getMediaDuration) getMediaDuration = nullptr;
    decltype(&::isSearchlistUrl) isSearchlistUrl = nullptr;
    decltype(&::isSearchMixedUlr) isSearchMixedUlr = nullptr;
    decltype(&::isUrlInSupportedSites) isUrlInSupportedSites = nullptr;
    decltype(&::convertSubtitleToLyrics) convertSubtitleToLyrics = nullptr;
    decltype(&::convertVideoToMp3) convertVideoToMp3 = nullptr;
    decltype(&::isLoginCookiesTagMatched) isLoginCookiesTagMatched = nullptr;
    decltype(&::setDownloadingCallback) setDownloadingCallback = nullptr;
    decltype(&::setDownloadBeginCallback) setDownloadBeginCallback = nullptr;
    decltype(&::setDownloadDoneCallback) setDownloadDoneCallback = nullptr;
    decltype(&::setDownloadOperateStateCallback) setDownloadOperateStateCallback = nullptr;
    decltype(&::setParseUtubedlUrlCallback) setParseUtubedlUrlCallback = nullptr;
    decltype(&::setRequestFromRemoteWwebServerCallback) setRequestFromRemoteWwebServerCallback = nullptr;
    decltype(&::setSearchResultCallback) setSearchResultCallback = nullptr;
    decltype(&::setAssociateCallback) setAssociateCallback = nullptr;
    decltype(&::setAssociateHistoryCallback) setAssociateHistoryCallback = nullptr;
    decltype(&::setPerformRemoteUrlCallback) setPerformRemoteUrlCallback = nullptr;
    decltype(&::setConvertProgressCallback) setConvertProgressCallback = nullptr;
    decltype(&::setConvertSubtitleToLyricsCallback) setConvertSubtitleToLyricsCallback = nullptr;
    decltype(&::setConvertVideoToMp3Callback) setConvertVideoToMp3Callback = nullptr;
    decltype(&::setSitesLoginUrlInfoCallback) setSitesLoginUrlInfoCallback = nullptr;
    decltype(&::setMediaMetadatas) setMediaMetadatas = nullptr;
    decltype(&::clearBatchParse) clearBatchParse = nullptr;
};

// An entry point that did not resolve refuses its call with this result.
#define SPINDREL_CALL(name, fallback, ...)                                                                    \
    (m_api->name ? m_api->name(__VA_ARGS__) : (qWarning() << "[Spindrel] missing export" << #name, fallback))
// The loop that runs once makes the macro a single statement, so it can stand before an else
// without braces. Arguments are not evaluated when the entry point is missing.
#define SPINDREL_CALL_VOID(name, ...)                                                                         \
    do {                                                                                                      \
        if (m_api->name)                                                                                      \
            m_api->name(__VA_ARGS__);                                                                         \
        else                                                                                                  \
            qWarning() << "[Spindrel] missing export" << #name;                                               \
    } while (false)

Spindrel* Spindrel::instance()
{
    static Spindrel* spindrel = nullptr;
    static std::once_flag once;
    std::call_once(once, [] {
        {
            // From here on setEnginePath() refuses, so the path cannot change while the
            // constructor reads it. The lock must be released before the constructor runs, because
            // enginePath() takes the same non-recursive mutex.
            QMutexLocker lock(&g_pathMutex);
            g_instanceCreated = true;
        }
        spindrel = new Spindrel;
        // The engine's threads call back into this binding: they end when the services stop.
        ProcessServices::add([] {
            if (spindrel->isLoaded())
                spindrel->terminationAll();
        });
    });
    return spindrel;
}

bool Spindrel::setEnginePath(const QString& absolutePath)
{
    QMutexLocker lock(&g_pathMutex);
    // A false result leaves the earlier path in force: either the instance already exists or the
    // path is relative.
    if (g_instanceCreated || !QDir::isAbsolutePath(absolutePath))
        return false;
    g_enginePath = QDir::cleanPath(absolutePath);
    return true;
}

QString Spindrel::enginePath()
{
    QMutexLocker lock(&g_pathMutex);
    // Without a path set beforehand, the library is expected next to the executable.
    if (!g_enginePath.isEmpty())
        return g_enginePath;
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kEngineFileName);
}

Spindrel::Spindrel()
    : m_api(std::make_unique<EntryPoints>())
{
    // Callbacks are registered in here, before the connections below exist. An engine thread that
    // calls back this early waits in instance() until the constructor has returned, so its signal
    // is not lost.
    loadEngine();
    CefCookiesManage* cookies = CefCookiesManage::instance();
    connect(cookies, &CefCookiesManage::toSpindrelOpearate, this, &Spindrel::onToSpindrelOpearate);
    connect(this, &Spindrel::sSitesLoginUrlInfo, cookies, &CefCookiesManage::onSitesLoginUrlInfo);
}

Spindrel::~Spindrel()
{
    // The library stays loaded: its threads may still be ending while the process exits.
    if (m_library)
        *m_api = EntryPoints();
}

void Spindrel::loadEngine()
{
    const QString path = enginePath();
    // Only an absolute path: the working directory never supplies code.
    if (!QFileInfo(path).isAbsolute()) {
        qWarning() << "[Spindrel] refusing a relative engine path";
        return;
    }
    // RTLD_NOW makes a library with unresolved functions fail here instead of in the middle of a
    // later call. RTLD_LOCAL keeps its symbols from serving libraries loaded afterwards.
    m_library = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m_library) {
        qWarning().noquote() << "[Spindrel] cannot load the engine:" << QString::fromLocal8Bit(::dlerror());
        // A failed load is not fatal: the table stays empty, and calls log a warning and return
        // their fallback.
        return;
    }
    EntryPoints& api = *m_api;
    // The strings must match the exported names letter for letter, odd spellings included. One
    // missing name leaves its own pointer null and does not stop the others.
    auto resolve = [this](auto& pointer, const char* name) {
        pointer = reinterpret_cast<std::remove_reference_t<decltype(pointer)>>(::dlsym(m_library, name));
        if (!pointer)
            qWarning() << "[Spindrel] the engine lacks" << name;
    };
    resolve(api.downloadFile, "downloadFile");
    resolve(api.pauseDownload, "pauseDownload");
    resolve(api.goonDownload, "goonDownload");
    resolve(api.cancelDownoad, "cancelDownoad");
    resolve(api.stopDownload, "stopDownload");
    resolve(api.terminationAll, "terminationAll");
    resolve(api.unzipfile, "unzipfile");
    resolve(api.checkUpdateYoutbueDl, "checkUpdateYoutbueDl");
    resolve(api.parseUtubedlUrl, "parseUtubedlUrl");
    resolve(api.requestFromRemoteWwebServer, "requestFromRemoteWwebServer");
    resolve(api.setProxyServer, "setProxyServer");
    resolve(api.search, "search");
    resolve(api.associate, "associate");
    resolve(api.associateHistory, "associateHistory");
    resolve(api.saveAssociateHistory, "saveAssociateHistory");
    resolve(api.eraseAssociateHistory, "eraseAssociateHistory");
    resolve(api.setDownloadTask, "setDownloadTask");
    resolve(api.parseUrl, "parseUrl");
    resolve(api.rsaEncrypt, "rsaEncrypt");
    resolve(api.rsaDecrypt, "rsaDecrypt");
    resolve(api.performRemoteUrl, "performRemoteUrl");
    resolve(api.getMediaDuration, "getMediaDuration");
    resolve(api.isSearchlistUrl, "isSearchlistUrl");
    resolve(api.isSearchMixedUlr, "isSearchMixedUlr");
    resolve(api.isUrlInSupportedSites, "isUrlInSupportedSites");
    resolve(api.convertSubtitleToLyrics, "convertSubtitleToLyrics");
    resolve(api.convertVideoToMp3, "convertVideoToMp3");
    resolve(api.isLoginCookiesTagMatched, "isLoginCookiesTagMatched");
    resolve(api.setDownloadingCallback, "setDownloadingCallback");
    resolve(api.setDownloadBeginCallback, "setDownloadBeginCallback");
    resolve(api.setDownloadDoneCallback, "setDownloadDoneCallback");
    resolve(api.setDownloadOperateStateCallback, "setDownloadOperateStateCallback");
    resolve(api.setParseUtubedlUrlCallback, "setParseUtubedlUrlCallback");
    resolve(api.setRequestFromRemoteWwebServerCallback, "setRequestFromRemoteWwebServerCallback");
    resolve(api.setSearchResultCallback, "setSearchResultCallback");
    resolve(api.setAssociateCallback, "setAssociateCallback");
    resolve(api.setAssociateHistoryCallback, "setAssociateHistoryCallback");
    resolve(api.setPerformRemoteUrlCallback, "setPerformRemoteUrlCallback");
    resolve(api.setConvertProgressCallback, "setConvertProgressCallback");
    resolve(api.setConvertSubtitleToLyricsCallback, "setConvertSubtitleToLyricsCallback");
    resolve(api.setConvertVideoToMp3Callback, "setConvertVideoToMp3Callback");
    resolve(api.setSitesLoginUrlInfoCallback, "setSitesLoginUrlInfoCallback");
    resolve(api.setMediaMetadatas, "setMediaMetadatas");
    resolve(api.clearBatchParse, "clearBatchParse");

    // Registration must follow the resolving above, since the setters are entry points themselves.
    SPINDREL_CALL_VOID(setDownloadingCallback, onEngineDownloading);
    SPINDREL_CALL_VOID(setDownloadBeginCallback, onEngineDownloadBegin);
    SPINDREL_CALL_VOID(setDownloadDoneCallback, onEngineDownloadDone);
    SPINDREL_CALL_VOID(setDownloadOperateStateCallback, onEngineDownloadOperateState);
    SPINDREL_CALL_VOID(setParseUtubedlUrlCallback, onEngineParseUtubedlUrl);
    SPINDREL_CALL_VOID(setRequestFromRemoteWwebServerCallback, onEngineRequestFromRemoteWwebServer);
    SPINDREL_CALL_VOID(setSearchResultCallback, onEngineSearchResult);
    SPINDREL_CALL_VOID(setAssociateCallback, onEngineAssociate);
    SPINDREL_CALL_VOID(setAssociateHistoryCallback, onEngineAssociateHistory);
    SPINDREL_CALL_VOID(setPerformRemoteUrlCallback, onEnginePerformRemoteUrl);
    SPINDREL_CALL_VOID(setConvertProgressCallback, onEngineConvertProgress);
    SPINDREL_CALL_VOID(setConvertSubtitleToLyricsCallback, onEngineConvertSubtitleToLyrics);
    SPINDREL_CALL_VOID(setConvertVideoToMp3Callback, onEngineConvertVideoToMp3);
    SPINDREL_CALL_VOID(setSitesLoginUrlInfoCallback, onEngineSitesLoginUrlInfo);
}

QString Spindrel::loginCookies(const QString& url)
{
    QString cookies;
    // The bool result is ignored, so callers see just the text and cannot tell why it is empty.
    CefCookiesManage::instance()->getLoginCookies(url, cookies);
    return cookies;
}

int Spindrel::downloadFile(const QString& url, const QString& savePath, const QString& extra, bool flag, int flags,
                           int quality)
{
    // The shortened address goes to the engine, while the full one, marker included, is the key
    // for the look-up below. One address with two different markers therefore counts as two
    // downloads.
    const int marker = url.lastIndexOf(QLatin1String(kQualityMarker));
    const QString sent = marker > 0 ? url.left(marker) : url;

    // The engine receives a writable buffer of the agreed size; a path that does not fit with
    // its terminating zero is refused rather than cut into another path.
    const QByteArray path = savePath.toLocal8Bit();
    // The test counts bytes in the local encoding, not characters, and leaves room for the zero:
    // the longest accepted path is one byte shorter than the buffer.
    if (path.size() >= kSavePathBufferSize) {
        qWarning() << "[Spindrel] save path too long:" << path.size() << "bytes";
        return -1;
    }
    char buffer[kSavePathBufferSize];
    std::memset(buffer, 0, sizeof buffer);
    std::memcpy(buffer, path.constData(), size_t(path.size()));

    // With quality -2 a download already known for this address is reused and its id returned,
    // without a second engine call.
    if (quality == -2) {
        const int known = findDownloadIdByUrl(url);
        // A failed call may have stored -1 for the address. That does not pass this test, so the
        // download is tried again.
        if (known > 0)
            return known;
    }
    // The encoded strings are temporaries that live until the end of this statement, so their
    // pointers are valid for the length of the call and no longer.
    const int id = SPINDREL_CALL(downloadFile, -1, sent.toLocal8Bit().constData(), buffer, flag, flags, quality,
                                 extra.toLocal8Bit().constData());
    if (quality == -2)
        registerDownloadUrl(url, id);
    return id;
}

void Spindrel::pauseDownload(int callbackId)
{
    SPINDREL_CALL_VOID(pauseDownload, callbackId);
}

void Spindrel::goonDownload(int callbackId)
{
    SPINDREL_CALL_VOID(goonDownload, callbackId);
}

void Spindrel::cancelDownoad(int callbackId)
{
    SPINDREL_CALL_VOID(cancelDownoad, callbackId);
}

void Spindrel::stopDownload(int callbackId)
{
    SPINDREL_CALL_VOID(stopDownload, callbackId);
}

void Spindrel::terminationAll()
{
    // Also run from the handler that instance() adds to ProcessServices, to end the engine's
    // threads.
    SPINDREL_CALL_VOID(terminationAll);
}

void Spindrel::checkUpdateYoutbueDl(const QString& path)
{
    SPINDREL_CALL_VOID(checkUpdateYoutbueDl, path.toLocal8Bit().constData());
}

int Spindrel::parseUtubedlUrl(const QString& url, int page, int downloadIdx)
{
    // Cookies are looked up for the rewritten address, and the same form is registered, so
    // storeStandbyUrls() later files its record under the watch-page address.
    const QString address = rewriteYouTubeShortHost(url);
    const QString cookies = loginCookies(address);
    // Held from the engine call until the id is registered. The reply can reach
    // emitParseUtubedlUrl() on another thread before this call returns; it waits there for this
    // mutex and then finds the id. The mutex is not recursive, so the engine must not deliver a
    // reply from within the call itself.
    QMutexLocker issuing(&m_issueMutex);
    const int id = SPINDREL_CALL(parseUtubedlUrl, -1, address.toUtf8().constData(), cookies.toUtf8().constData());
    m_parseRegistry.add(id, page, downloadIdx, address);
    return id;
}

int Spindrel::requestFromRemoteWwebServer(const QString& text)
{
    const QString cookies = loginCookies(text);
    // Nothing is registered for this kind of request; the reply is told apart by the returned id
    // alone.
    return SPINDREL_CALL(requestFromRemoteWwebServer, -1, text.toUtf8().constData(), cookies.toUtf8().constData());
}

void Spindrel::setProxyServer(const QString& address, const QString& credentials)
{
    SPINDREL_CALL_VOID(setProxyServer, address.toLocal8Bit().constData(), credentials.toLocal8Bit().constData());
}

int Spindrel::search(const QString& url, int searchSiteType, bool newDatetime)
{
    qDebug().noquote() << QStringLiteral("search url: %1").arg(forLog(url));
    // The caller gets this number, not the engine's id. The engine gives a new id to a search that
    // is sent again after a login, while this one can stay the same.
    const int searchIndxId = nextSearchIndexId();
    // Stays 0 unless the caller asks for a new number; Search passes its nextPage flag here.
    const int datetime = newDatetime ? nextSearchDatetime() : 0;
    const QString address = rewriteYouTubeShortHost(url);
    const QString cookies = loginCookies(address);
    if (!address.endsWith(QLatin1String("&PelmoraSearch = 1")) && !address.endsWith(QLatin1String("&PelmoraSearch=1")))
        qDebug() << "[Search] Search without cookie!";
    // As in parseUtubedlUrl(), the reply waits until both entries are in place. emitSearchResult()
    // needs both of them and drops a reply that lacks either.
    QMutexLocker issuing(&m_issueMutex);
    const int id = SPINDREL_CALL(search, -1, address.toUtf8().constData(), cookies.toUtf8().constData());
    addActiveSearch(id);
    m_searchRegistry.add(id, searchIndxId, datetime, searchSiteType);
    return searchIndxId;
}

int Spindrel::associate(const QString& text)
{
    return SPINDREL_CALL(associate, -1, text.toUtf8().constData());
}

int Spindrel::associateHistory()
{
    return SPINDREL_CALL(associateHistory, -1);
}

void Spindrel::saveAssociateHistory(const QString& text)
{
    SPINDREL_CALL_VOID(saveAssociateHistory, text.toUtf8().constData());
}

void Spindrel::eraseAssociateHistory(const QString& text)
{
    SPINDREL_CALL_VOID(eraseAssociateHistory, text.toUtf8().constData());
}

void Spindrel::setDownloadTask(int n)
{
    SPINDREL_CALL_VOID(setDownloadTask, n);
}

int Spindrel::parseUrl(int kind, const QString& url, int quality, const QString& subtitleFormat,
                       const QString& subtitleLanguage, const QString& saveFolder, bool flag, const QString& fileIdText)
{
    const QString address = rewriteYouTubeShortHost(url);
    const QString cookies = loginCookies(address);
    // The address gets the same rewriting and cookies as in parseUtubedlUrl(), but no registry
    // entry is made, so m_issueMutex is not needed.
    return SPINDREL_CALL(parseUrl, -1, kind, address.toUtf8().constData(), quality, subtitleFormat.toUtf8().constData(),
                         subtitleLanguage.toUtf8().constData(), saveFolder.toUtf8().constData(),
                         cookies.toUtf8().constData(), flag, fileIdText.toUtf8().constData());
}

int Spindrel::getMediaDuration(const QString& filePath)
{
    // A missing export gives 0 here, not the -1 used by the calls that return an id.
    return SPINDREL_CALL(getMediaDuration, 0, filePath.toLocal8Bit().constData());
}

bool Spindrel::isSearchlistUrl(const QString& url)
{
    // Here and in the two checks below, a missing export reads as "no".
    return SPINDREL_CALL(isSearchlistUrl, false, url.toUtf8().constData());
}

bool Spindrel::isSearchMixedUlr(const QString& url)
{
    return SPINDREL_CALL(isSearchMixedUlr, false, url.toUtf8().constData());
}

bool Spindrel::isUrlInSupportedSites(const QString& url)
{
    return SPINDREL_CALL(isUrlInSupportedSites, false, url.toUtf8().constData());
}

bool Spindrel::isLoginCookiesTagMatched(const QString& host, const QString& cookieName)
{
    // The pointer is tested by hand, so a missing export answers false without writing a warning
    // on each call.
    if (!m_api->isLoginCookiesTagMatched)
        return false;
    return m_api->isLoginCookiesTagMatched(host.toLocal8Bit().constData(), cookieName.toLocal8Bit().constData());
}

void Spindrel::clearBatchParse()
{
    SPINDREL_CALL_VOID(clearBatchParse);
}

int Spindrel::findDownloadIdByUrl(const QString& url)
{
    QMutexLocker lock(&m_downloadUrlMutex);
    // -1 stands for an address that has not been registered.
    return m_downloadUrls.value(url, -1);
}

void Spindrel::registerDownloadUrl(const QString& url, int id)
{
    QMutexLocker lock(&m_downloadUrlMutex);
    // A later download of the same address replaces the earlier id.
    m_downloadUrls.insert(url, id);
}

int Spindrel::nextSearchIndexId()
{
    QMutexLocker lock(&m_counterMutex);
    // Incrementing under the lock gives callers on different threads different numbers.
    return ++m_searchCounter;
}

int Spindrel::nextSearchDatetime()
{
    QMutexLocker lock(&m_counterMutex);
    return ++m_datetimeCounter;
}

void Spindrel::addActiveSearch(int id)
{
    QMutexLocker lock(&m_activeSearchMutex);
    m_activeSearches.insert(id);
}

bool Spindrel::isActiveSearch(int id)
{
    QMutexLocker lock(&m_activeSearchMutex);
    return m_activeSearches.contains(id);
}

void Spindrel::clearActiveSearches()
{
    QMutexLocker lock(&m_activeSearchMutex);
    // Replies to searches already sent are ignored from now on, because emitSearchResult() no
    // longer finds their ids; the engine itself is not told.
    m_activeSearches.clear();
}

void Spindrel::storeStandbyUrls(const QString& pageUrl, const QString& reply)
{
    const QJsonDocument doc = QJsonDocument::fromJson(reply.toUtf8());
    // A reply that is no JSON object, or whose error is not the string "0000", stores nothing and
    // leaves an older record for the page in place.
    if (!doc.isObject())
        return;
    const QJsonObject root = doc.object();
    const QJsonValue error = root.value(QLatin1String("code")).toObject().value(QLatin1String("error"));
    if (!error.isString() || error.toString() != QLatin1String("0000"))
        return;
    auto record = std::make_shared<SpindrelStandbyUrls>();
    const QJsonArray videos = root.value(QLatin1String("data")).toObject().value(QLatin1String("videos")).toArray();
    for (const QJsonValue& video : videos) {
        const QJsonObject v = video.toObject();
        QString note = v.value(QLatin1String("formatNote")).toString();
        // The last character is taken to be the unit: "720p" becomes 720. "1080p60" becomes
        // "1080p6", which is no number, so it goes under quality 0 together with empty notes.
        note.chop(1);
        bool ok = false;
        int quality = note.toInt(&ok, 10);
        if (!ok)
            quality = 0;
        // Videos of the same quality share one list. Addresses u1 and u2 end up as "u1;u2", so a
        // reader has to split the text at the semicolons.
        QString& list = record->byQuality[quality];
        for (const QJsonValue& item : v.value(QLatin1String("standby_items")).toArray()) {
            const QString url = item.toObject().value(QLatin1String("url")).toString();
            if (!list.isEmpty())
                list += QLatin1Char(';');
            list += url;
        }
    }
    // The record is filled before the lock is taken and is not changed here after it is stored, so
    // standbyUrl() sees a complete one. A second parse of the page replaces the whole record.
    QMutexLocker lock(&m_standbyMutex);
    m_standby.insert(pageUrl, record);
}

QString Spindrel::standbyUrl(const QString& pageUrl, int quality)
{
    QMutexLocker lock(&m_standbyMutex);
    // The key must be the address that was sent to the engine, which for a short YouTube link is
    // its watch page. An unknown page or quality gives an empty string.
    const auto record = m_standby.value(pageUrl);
    return record ? record->byQuality.value(quality) : QString();
}

void Spindrel::emitDownloading(int callbackId, int threadIdx, qlonglong totalSize, qlonglong threadBlocksize,
                               qlonglong downloadedSize, int downloadSpeed)
{
    // Index 3 gives 8. Index 0 and negative ones give no bit. The remainder keeps the shift within
    // 32 bits, so index 33 gives 2, the same bit as index 1.
    const int threadbits = threadIdx <= 0 ? 0 : int(1u << (threadIdx % 32));
    emit sDownloading(callbackId, threadbits, threadIdx, totalSize, threadBlocksize, downloadedSize, downloadSpeed);
}

void Spindrel::emitDownloadBegin(int callbackId, int code, qlonglong totalSize)
{
    // The engine marks a live stream by adding 10000 to the code: 10200 is sent on as 200 with
    // live set, while 200 or 404 passes through unchanged.
    const bool live = code > 10000;
    emit sDownloadBegin(callbackId, live ? code % 10000 : code, totalSize, live);
}

void Spindrel::emitDownloadDone(int callbackId, int threadIdx)
{
    emit sDownloadDone(callbackId, threadIdx);
}

void Spindrel::emitDownloadOperateState(int callbackId, int operatecode)
{
    emit sDownloadOperateState(callbackId, operatecode);
}

void Spindrel::emitParseUtubedlUrl(int callbackId, int httpcode, const QString& response)
{
    int page = -1;
    int downloadIdx = -1;
    QString pageUrl;
    { QMutexLocker issued(&m_issueMutex); }
    // The empty lock above waits for a call that is still entering its id, and is released at once
    // so that the signal below is emitted without it. An id that is still unknown afterwards is
    // dropped.
    if (!m_parseRegistry.take(callbackId, page, downloadIdx, pageUrl))
        return;
    emit sParseUtubedlUrl(callbackId, httpcode, response, page, downloadIdx);
    storeStandbyUrls(pageUrl, response);
}

void Spindrel::emitRequestFromRemoteWwebServer(int callbackId, int httperror, const QString& response)
{
    emit sRequestFromRemoteWwebServer(callbackId, httperror, response);
}

void Spindrel::emitSearchResult(int callbackId, int httpcode, const QString& response)
{
    { QMutexLocker issued(&m_issueMutex); }
    // The lock above serves the same purpose as in emitParseUtubedlUrl(). This test drops replies
    // to searches that clearActiveSearches() has forgotten.
    if (!isActiveSearch(callbackId))
        return;
    int searchIndxId = -1;
    int datetime = -1;
    int searchSiteType = -1;
    if (!m_searchRegistry.take(callbackId, searchIndxId, datetime, searchSiteType))
        return;
    // The caller's own number goes out in place of the engine's id, which is what Search compares
    // with its pending request.
    emit sSearchResult(searchIndxId, datetime, searchSiteType, httpcode, response);
}

void Spindrel::emitAssociate(int callbackId, const QString& arrayJson)
{
    qDebug().noquote() << "[Spindrel] associate reply:" << arrayJson;
    emit sAssociate(callbackId, arrayJson);
}

void Spindrel::emitAssociateHistory(int callbackId, const QString& historyArrayJson)
{
    emit sAssociateHistory(callbackId, historyArrayJson);
}

void Spindrel::emitPerformRemoteUrl(int callbackId, int httperror, const QString& response)
{
    emit sPerformRemoteUrl(callbackId, httperror, response);
}

void Spindrel::emitConvertProgress(int callbackId, int filetype, int progress)
{
    emit sConvertProgress(callbackId, filetype, progress);
}

void Spindrel::emitConvertSubtitleToLyric(int callbackId, const QString& resultLyricFile)
{
    emit sConvertSubtitleToLyric(callbackId, resultLyricFile);
}

void Spindrel::emitConvertVideoToMp3(int callbackId, const QString& resultMp3File)
{
    emit sConvertVideoToMp3(callbackId, resultMp3File);
}

void Spindrel::emitSitesLoginUrlInfo(const QString& json)
{
    emit sSitesLoginUrlInfo(json);
}

void Spindrel::onToSpindrelOpearate(QString webUrl, QString cookies, CefCookiesManage::SpindrelOperate op,
                                    QString param, int oldCallbackId)
{
    // The param packs the numbers that the first call had registered. For a search, "12;0;1" means
    // searchIndxId 12, datetime 0 and site type 1; a parse has page and downloadIdx. If the count
    // does not fit the operation, nothing is sent.
    const QStringList parts = param.split(QLatin1Char(';'));
    auto number = [&parts](int i) { return parts.at(i).toInt(nullptr, 10); };
    QMutexLocker issuing(&m_issueMutex);
    if (op == CefCookiesManage::OperateSearch && parts.size() == 3) {
        const int id = SPINDREL_CALL(search, -1, webUrl.toUtf8().constData(), cookies.toUtf8().constData());
        addActiveSearch(id);
        // Reusing the old searchIndxId lets the new reply match the entry that Search kept pending
        // for the login.
        m_searchRegistry.add(id, number(0), number(1), number(2));
    } else if ((op == CefCookiesManage::OperateParseItem || op == CefCookiesManage::OperateWebParse)
               && parts.size() == 2) {
        const int id
            = SPINDREL_CALL(parseUtubedlUrl, -1, webUrl.toUtf8().constData(), cookies.toUtf8().constData());
        m_parseRegistry.add(id, number(0), number(1), webUrl);
        // Released before emitting: a directly connected slot may call parseUtubedlUrl() or
        // search(), which lock this non-recursive mutex again.
        issuing.unlock();
        // The engine gave the repeated parse a new id, so holders of the old one have to switch
        // before the reply means anything to them.
        emit sResetParseCallbackIdChange(id, oldCallbackId);
    } else if (op == CefCookiesManage::OperateDownloadItem) {
        issuing.unlock();
        // No engine call is made for downloads; the param is a single number here and is passed to
        // the listeners.
        emit sReparseDownloadItem(param.toInt(nullptr, 10));
        emit sReparseAllItems();
    }
}

int Spindrel::performRemoteUrl(const QString& url, const QString& body, bool post)
{
    // The atomic add returns the value before it, so 1 is added to get the new number. These ids
    // come from a counter of this class, not from the engine.
    const int callbackId = m_requestCounter.fetchAndAddOrdered(1) + 1;
    const QUrl address(url, QUrl::TolerantMode);
    const QString scheme = address.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        // Only web requests; the refusal arrives like any failed reply, after this call.
        QTimer::singleShot(0, this, [this, callbackId] { emit sPerformRemoteUrl(callbackId, 0, QString()); });
        return callbackId;
    }
    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // Given in milliseconds: a transfer that stalls for 30 seconds is aborted and then ends in
    // onRemoteReplyFinished() like other failures.
    request.setTransferTimeout(30000);
    // The manager is created on first use and belongs to the thread that creates it, so requests
    // must be made on the thread this object lives in.
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkReply* reply = post ? m_network->post(request, body.toUtf8()) : m_network->get(request);
    // One slot serves all replies, so the id travels on the reply object itself. For a GET the
    // body argument is ignored.
    reply->setProperty("callbackId", callbackId);
    connect(reply, &QNetworkReply::finished, this, &Spindrel::onRemoteReplyFinished);
    return callbackId;
}

void Spindrel::onRemoteReplyFinished()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    const int callbackId = reply->property("callbackId").toInt();
    // Success is reported as 200 whatever the exact status was. A failure carries the server's
    // status, such as 404, or 0 when no answer came, because the missing attribute converts to 0.
    int httperror = 200;
    if (reply->error() != QNetworkReply::NoError)
        httperror = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString body = QString::fromUtf8(reply->readAll());
    emit sPerformRemoteUrl(callbackId, httperror, body);
    // The reply is still emitting its signal at this point, so it must not be deleted directly.
    reply->deleteLater();
}
