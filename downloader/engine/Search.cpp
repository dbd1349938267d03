/*
 * Turns a keyword or a pasted link into an engine search, and fetches the thumbnails of the
 * results. For a search, searchText() settles the address, startSearch() files it in m_pending
 * under its site type, and onSearchResult() passes on the reply whose id matches that entry.
 * Thumbnails take a second path: requestImage() queues a request, run() answers it from the file
 * on disk or hands it to Spindrel, and the two download slots requeue or announce it.
 * m_searchMutex guards the pending searches; m_imageMutex guards the image queue, the in-flight
 * map, the id counter and m_running.
 */
#include "downloader/engine/Search.h"

#include "common/core/JsonText.h"
#include "downloader/app/AppInfo.h"
#include "downloader/app/AppUrl.h"
#include "downloader/app/FileUtils.h"
#include "downloader/app/SystemUtils.h"
#include "downloader/app/TextFormat.h"
#include "downloader/app/UrlTools.h"
#include "downloader/engine/CefCookiesManage.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/StoragePath.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonObject>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {

// A request for the same address as the pending one is not sent again.
constexpr int kDuplicate = -100;
// A thumbnail whose download keeps failing at its start is given up after this many tries.
constexpr int kImageAttempts = 10;

const QString kInstagram = QStringLiteral("instagram.com");
const QString kTikTok = QStringLiteral("tiktok.com");
// searchText() appends this to some pasted links before encoding them. It stays part of the
// address that startSearch() compares and sends.
const QString kSearchMarker = QStringLiteral("&PelmoraSearch=1");

QString percentEncoded(const QString& text)
{
    // The text is encoded as UTF-8 bytes and the result is plain ASCII, so reading it back as
    // Latin-1 loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString plusForm(const QString& text)
{
    // A plus sign typed by the user is already %2B at this point, so it cannot be confused with a
    // space: "a+b c" becomes "a%2Bb+c".
    return percentEncoded(text).replace(QLatin1String("%20"), QLatin1String("+"));
}

QString cleaned(const QString& text)
{
    // White space is collapsed last, so gaps left by the first step shrink to one space too.
    return stripTitleChars(text).simplified();
}

// YouTube's "sp" parameter for the duration and upload-date choices of the filter popup: a
// protocol-buffer message whose field 2 holds field 1 (upload date: 3 this week, 4 this month,
// 5 this year) and field 3 (duration: 1 under 4 minutes, 3 from 4 to 20, 2 over 20). Empty for
// "All" and "All".
QString youtubeFilterParam(int durationIndex, int uploadDateIndex)
{
    // Both tables are indexed by the popup's choice. Slot 0 is the "All" entry and is not sent,
    // and an index outside 1 to 3 adds nothing to the message.
    static const char dates[] = {0, 3, 4, 5};
    static const char durations[] = {0, 1, 3, 2};
    QByteArray filters;
    if (uploadDateIndex > 0 && uploadDateIndex < 4)
        filters.append('\x08').append(dates[uploadDateIndex]);
    if (durationIndex > 0 && durationIndex < 4)
        filters.append('\x18').append(durations[durationIndex]);
    if (filters.isEmpty())
        return QString();
    // One length byte is enough because the filters take at most four bytes. Duration 1 with
    // upload date 1 gives the bytes 12 04 08 03 18 01, which is EgQIAxgB in base64. Upload date 1
    // alone gives EgIIAw==, and its equals signs must be escaped before they can stand in a query.
    const QByteArray message = QByteArray("\x12", 1) + char(filters.size()) + filters;
    return QStringLiteral("&sp=") + percentEncoded(QString::fromLatin1(message.toBase64()));
}

} // namespace

Search* Search::instance()
{
    // The object is created on first use and not deleted here, so program exit does not destroy a
    // QThread whose run() is still going.
    static Search* s_instance = new Search;
    return s_instance;
}

Search::Search()
    : m_reportManager(new QNetworkAccessManager(this))
{
    // The type travels in sToSource, and a queued connection can carry it only once it is
    // registered.
    qRegisterMetaType<Search::SiteType>("Search::SiteType");
    Spindrel* engine = Spindrel::instance();
    // The engine binding emits these signals on the engine's threads. The default connection type
    // then queues them, so the slots run on the thread this object lives in, not in run().
    connect(engine, &Spindrel::sSearchResult, this, &Search::onSearchResult);
    connect(engine, &Spindrel::sDownloadBegin, this, &Search::onDownloadBegin);
    connect(engine, &Spindrel::sDownloadDone, this, &Search::onDownloadDone);
}

int Search::siteTypeOf(const QString& url)
{
    struct Site
    {
        const char* domain;
        int type;
    };
    static const Site sites[] = {{"youtube.com", YouTube}, {"youtu.be", YouTube}, {"music.youtube.com", YouTube},
        {"4shared.com", FourShared}, {"archive.org", InternetArchive}, {"soundcloud.com", SoundCloud},
        {"jamendo.com", Jamendo}, {"instagram.com", Instagram}, {"tiktok.com", TikTok}, {"pornhub.com", Adult},
        {"xvideos.com", Adult}, {"xhamster.com", Adult}, {"www.xnxx.com", Adult}, {"youporn.com", Adult},
        {"redtube.com", Adult}};
    // The first row found as a case-sensitive substring anywhere in the address decides. An
    // address that matches no row, including an empty one, is Other.
    for (const Site& site : sites) {
        if (url.contains(QLatin1String(site.domain)))
            return site.type;
    }
    return Other;
}

QString Search::buildSiteSearchUrl(const QString& keyword, int siteType, const QString& chipUrlPath)
{
    // Building an address also changes the current site type, so this is more than a formatting
    // helper.
    m_currentSiteType = siteType;
    // Every keyword is percent-encoded, whatever the site: a raw "#", "&" or "?" would change
    // the address itself.
    switch (siteType) {
    case YouTube:
        if (m_searchType == QLatin1String("Music"))
            return QStringLiteral("https://music.youtube.com/search?q=") + plusForm(keyword);
        if (m_searchType == QLatin1String("Shorts")) {
            return QStringLiteral("https://www.youtube.com/results?search_query=%1&type=Shorts")
                .arg(plusForm(keyword));
        }
        // A chip path takes the place of both keyword and filters. It follows the host directly,
        // so it must begin with a slash.
        if (!chipUrlPath.isEmpty())
            return QStringLiteral("https://www.youtube.com%1&type=All").arg(chipUrlPath);
        // Both values go into one arg() call, which fills the markers in a single pass. With
        // chained calls the "%20" of an encoded keyword would itself be taken for a place marker.
        return QStringLiteral("https://www.youtube.com/results?search_query=%1%2&type=All")
            .arg(percentEncoded(keyword.simplified()), youtubeFilterParam(m_durationIndex, m_uploadDateIndex));
    case FourShared:
        return QStringLiteral("https://www.4shared.com/web/q#query=%1&category=1").arg(percentEncoded(cleaned(keyword)));
    case InternetArchive:
        return QStringLiteral("https://archive.org/search.php?query=") + percentEncoded(cleaned(keyword));
    case SoundCloud:
        return QStringLiteral("https://soundcloud.com/search/sounds?q=") + percentEncoded(cleaned(keyword));
    case Jamendo:
        return QStringLiteral("https://www.jamendo.com/search/tracks?q=") + percentEncoded(cleaned(keyword));
    case TikTok: {
        QString kind;
        if (m_searchType == QLatin1String("tiktok_videos"))
            kind = QStringLiteral("video");
        else if (m_searchType == QLatin1String("tiktok_live"))
            kind = QStringLiteral("live");
        // The time stamp makes repeated searches for one keyword differ in address, so the
        // duplicate test in startSearch() does not normally match them.
        return QStringLiteral("https://www.tiktok.com/search/%1?q=%2&t=%3")
            .arg(kind, percentEncoded(cleaned(keyword)), QString::number(QDateTime::currentMSecsSinceEpoch()));
    }
    case Adult: {
        const QString plus = plusForm(keyword);
        if (m_searchType == QLatin1String("XVideos"))
            return QStringLiteral("https://www.xvideos.com/?k=") + plus;
        if (m_searchType == QLatin1String("xHamster"))
            return QStringLiteral("https://xhamster.com/search/") + plus;
        if (m_searchType == QLatin1String("XNXX"))
            return QStringLiteral("https://www.xnxx.com/search/") + plus;
        if (m_searchType == QLatin1String("YouPorn"))
            return QStringLiteral("https://www.youporn.com/search/?query=") + plus;
        if (m_searchType == QLatin1String("RedTube"))
            return QStringLiteral("https://www.redtube.com/?search=") + plus;
        // Reached for a search type that matches none of the names above.
        return QStringLiteral("https://www.pornhub.com/video/search?search=") + plus;
    }
    default:
        return QString();
    }
}

void Search::searchKeyword(const QString& text, int siteType, const QString& searchType)
{
    // A new keyword starts from a clean state. Dropping the pending requests lets the same address
    // be sent again at once and makes late replies of older searches fail the id test in
    // onSearchResult(). Filters, chip path and search type must be set before searchText(),
    // because the address is built from them.
    emit sClearFilter();
    emit sSearchKeyword(text);
    clearPendingRequests();
    m_durationIndex = 0;
    m_uploadDateIndex = 0;
    m_chipUrlPath.clear();
    m_searchType = searchType;
    m_currentSiteType = siteType;
    searchText(text, siteType, false);
}

void Search::searchAgain(int siteType)
{
    // Filters, chip path and search type are kept, so while the same address is still pending this
    // ends as kDuplicate.
    searchText(m_currentText, siteType, false);
}

void Search::searchWithFilter(int siteType, int durationIndex, int uploadDateIndex)
{
    m_durationIndex = durationIndex;
    m_uploadDateIndex = uploadDateIndex;
    searchText(m_currentText, siteType, true);
}

void Search::searchNextPage(int siteType, const QString& chipUrlPath)
{
    // The path stays in force for later searches until searchKeyword() clears it or another call
    // here replaces it.
    m_chipUrlPath = chipUrlPath;
    searchText(m_currentText, siteType, true);
}

void Search::searchText(const QString& text, int siteType, bool isFromFilter)
{
    if (text.isEmpty())
        return;
    QString url;
    bool keyword = false;
    if (isUrl(text)) {
        // A link is searched as it stands, without filters or search type in its address. The
        // report gets the text as pasted, before the marker and the encoding.
        url = text;
        if (text.contains(kInstagram)
            || (text.contains(kTikTok) && text.contains(QLatin1String("/@")) && text.contains(QLatin1String("/photo"))))
            url += kSearchMarker;
        reportOnlineSearch(text);
        url = QUrl(url, QUrl::TolerantMode).toString(QUrl::FullyEncoded);
    } else {
        url = buildSiteSearchUrl(text, siteType, m_chipUrlPath);
        keyword = true;
    }
    m_currentText = text;
    startSearch(url, false, keyword, isFromFilter, siteType, m_searchType, false);
}

int Search::startSearch(const QString& url, bool nextPage, bool isSearchKeyword, bool isFromFilter, int siteType,
    const QString& searchType, bool force)
{
    // The address decides under which site type the request is filed and sent; the siteType
    // argument matters only for isClear below. Returns the id that the reply will carry, or
    // kDuplicate when nothing was sent.
    const int urlSiteType = siteTypeOf(url);
    m_currentSiteType = urlSiteType;
    {
        QMutexLocker locker(&m_searchMutex);
        const QSharedPointer<PendingSearch> pending = m_pending.value(urlSiteType);
        if (pending) {
            if (!force && pending->url == url)
                return kDuplicate;
            // One request per site type is kept. If search 5 is replaced by search 6, reply 5 no
            // longer matches the entry and is dropped in onSearchResult().
            m_pending.remove(urlSiteType);
        }
    }
    // The mutex is free during the engine call. The entry may be filed afterwards because the
    // reply is queued to this object's thread, which is still busy here.
    const int id = Spindrel::instance()->search(url, urlSiteType, nextPage);
    {
        QSharedPointer<PendingSearch> pending(new PendingSearch);
        pending->url = url;
        pending->isSearchKeyword = isSearchKeyword;
        pending->searchIndxId = id;
        QMutexLocker locker(&m_searchMutex);
        m_pending.insert(urlSiteType, pending);
    }
    m_searchType = searchType;
    const bool isClear = !nextPage && siteType == YouTube;
    emit sToSource(static_cast<SiteType>(urlSiteType), isClear, isSearchKeyword, isFromFilter, searchType, id);
    return id;
}

QSharedPointer<Search::PendingSearch> Search::pendingRequest(int siteType)
{
    QMutexLocker locker(&m_searchMutex);
    const QSharedPointer<PendingSearch> pending = m_pending.value(siteType);
    // The caller gets a copy, so it can read the fields without the lock while the entry is
    // replaced or removed. Null when nothing is pending for that site type.
    return pending ? QSharedPointer<PendingSearch>(new PendingSearch(*pending)) : pending;
}

void Search::clearPendingRequests()
{
    QMutexLocker locker(&m_searchMutex);
    m_pending.clear();
}

void Search::setSearchType(const QString& searchType)
{
    m_searchType = searchType;
    emit sSearchTypeChange(searchType);
}

void Search::onSearchResult(int searchIndxId, int datetime, int searchSiteType, int httpcode, QString response)
{
    // Replies for replaced or cleared requests end here. A search repeated through
    // Spindrel::onToSpindrelOpearate() can carry its old searchIndxId, which is how it still
    // matches an entry kept for a login.
    const QSharedPointer<PendingSearch> pending = pendingRequest(searchSiteType);
    if (!pending || pending->searchIndxId != searchIndxId)
        return;
    qDebug() << "[Search result]";
    bool keepPending = false;
    QJsonObject reply;
    if (httpcode == 200 && parseJsonObject(response, reply) == 0) {
        const QJsonObject code = reply.value(QStringLiteral("code")).toObject();
        const QString error = code.value(QStringLiteral("error")).toString();
        if (error == QLatin1String("10003") || error == QLatin1String("100032")) {
            QString cookies;
            const QString redirect = code.value(QStringLiteral("redirect_url")).toString();
            // Kept for the same search sent again after the user has signed in to the site.
            keepPending = !CefCookiesManage::instance()->getLoginCookies(redirect, cookies);
        }
    }
    if (!keepPending) {
        QMutexLocker locker(&m_searchMutex);
        // The lock was released after the copy was taken, so the id is compared again to avoid
        // removing a newer request.
        const QSharedPointer<PendingSearch> current = m_pending.value(searchSiteType);
        if (current && current->searchIndxId == searchIndxId)
            m_pending.remove(searchSiteType);
    }
    emit sSearchResult(pending->isSearchKeyword, datetime, searchSiteType, httpcode, response, m_searchType,
        pending->url, pending->searchIndxId);
}

void Search::reportOnlineSearch(const QString& text)
{
    const QString endpoint = AppUrl::instance()->getOnlineSearch();
    // The text and the system name are encoded so that "&" or "=" in them cannot split the form
    // body.
    const QString body = QStringLiteral("product=%1&url=%2&system=%3&application=%4")
                             .arg(AppUrl::instance()->argProductName(), percentEncoded(text),
                                  percentEncoded(osVersionString()), AppInfo::instance()->version());
    qDebug() << "search url is " << QUrl(endpoint).toString(QUrl::RemoveQuery);
    const QUrl url(endpoint);
    if (!url.isValid() || !isUrl(endpoint))
        return;
    // Clearing the caches drops the connections of reports still on their way; only clear
    // them when none is.
    if (m_pendingReports == 0) {
        m_reportManager->clearAccessCache();
        m_reportManager->clearConnectionCache();
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    ++m_pendingReports;
    QNetworkReply* reply = m_reportManager->post(request, body.toUtf8());
    // finished also arrives after a failed post, so the counter comes back down either way; the
    // answer itself is not read.
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        --m_pendingReports;
        reply->deleteLater();
    });
}

int Search::nextRequestId()
{
    QMutexLocker locker(&m_imageMutex);
    return ++m_lastImageId;
}

void Search::ensureStarted()
{
    bool start = false;
    {
        // Testing and setting the flag in one locked step keeps two callers from both starting the
        // thread. The lock is released before wait(), since run() needs the same mutex in order to
        // end.
        QMutexLocker locker(&m_imageMutex);
        if (!m_running) {
            m_running = true;
            start = true;
        }
    }
    if (start) {
        // A thread told to stop may still be leaving its loop.
        wait();
        QThread::start(QThread::InheritPriority);
    }
}

int Search::requestImage(const QString& url)
{
    ensureStarted();
    // The id is drawn before the lock below is taken, because nextRequestId() locks the same
    // non-recursive mutex. Ids start at 0, and the two sUpdateImage signals carry them back to the
    // caller.
    const int id = nextRequestId();
    QSharedPointer<SearchImageRequest> request(new SearchImageRequest);
    request->url = url;
    request->id = id;
    QMutexLocker locker(&m_imageMutex);
    m_imageQueue.append(request);
    m_imageWake.wakeOne();
    return id;
}

void Search::stop()
{
    {
        QMutexLocker locker(&m_imageMutex);
        // Requests still queued are kept and are served if a later requestImage() starts the
        // thread again.
        m_running = false;
        m_imageWake.wakeAll();
    }
    exit(0);
}

void Search::run()
{
    for (;;) {
        QSharedPointer<SearchImageRequest> request;
        {
            QMutexLocker locker(&m_imageMutex);
            // The condition is tested in a loop because a wait can end without a new request, or
            // because stop() woke it.
            while (m_running && m_imageQueue.isEmpty())
                m_imageWake.wait(&m_imageMutex);
            if (!m_running)
                return;
            request = m_imageQueue.takeFirst();
        }
        request->path = StoragePath::getSnapshotPath(request->url);
        // A file that exists but is no picture, such as a saved error page, does not count as
        // cached and is fetched again.
        if (fileExists(request->path) && isPngOrJpegFile(request->path)) {
            emit sUpdateImage(request->id, QImage(request->path));
            emit sUpdateImageV2(request->id, request->path);
            continue;
        }
        // A request without an address is dropped without a signal.
        if (request->url.isEmpty())
            continue;
        ++request->attempts;
        // The entry must be in place before the engine can report on the download, so the map
        // is locked across the call; the engine never calls back within it.
        QMutexLocker locker(&m_imageMutex);
        const int id = Spindrel::instance()->downloadFile(request->url, request->path, QString(), false, 0, 0);
        // A negative id means the engine took no download, so the request ends here unannounced.
        if (id >= 0)
            m_inFlight.insert(id, request);
    }
}

void Search::onDownloadBegin(int callbackId, int httpCode, qlonglong, bool)
{
    // A good start leaves the entry in the map for onDownloadDone().
    if (httpCode == 200)
        return;
    QMutexLocker locker(&m_imageMutex);
    // These slots hear about all engine downloads, so an id that is not in the map belongs to
    // somebody else. Taking the entry out also means a later "done" for the failed try finds
    // nothing.
    const QSharedPointer<SearchImageRequest> request = m_inFlight.take(callbackId);
    if (!request || request->attempts >= kImageAttempts)
        return;
    // run() has already counted the try: failures one to nine are queued again, the tenth is
    // dropped.
    m_imageQueue.append(request);
    m_imageWake.wakeOne();
}

void Search::onDownloadDone(int callbackId, int)
{
    QSharedPointer<SearchImageRequest> request;
    {
        QMutexLocker locker(&m_imageMutex);
        request = m_inFlight.take(callbackId);
    }
    if (!request)
        return;
    QTimer::singleShot(m_imageReadyDelay, this, [this, request] { emitImageReady(request); });
}

void Search::emitImageReady(const QSharedPointer<SearchImageRequest>& request)
{
    // QImage is null if the file cannot be read; the signals are sent all the same.
    emit sUpdateImage(request->id, QImage(request->path));
    emit sUpdateImageV2(request->id, request->path);
}
