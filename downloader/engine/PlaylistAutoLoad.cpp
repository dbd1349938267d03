/*
 * Pages are fetched one after another: loadPage() sends m_url to the search, onSearchResult()
 * picks out the matching reply, queueItems() turns its items into one batch, and the reply's next
 * address starts another round while there is one. Once m_running is false, replies are ignored
 * and batches are not handed over. m_row comes from the caller or is made 100 ms after
 * construction, so it can still be null when a reply arrives. The end is told through
 * sLoadPageFinish, but stop() is silent.
 */
#include "downloader/engine/PlaylistAutoLoad.h"

#include "common/core/JsonText.h"
#include "downloader/engine/DataManage.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Config.h"
#include "downloader/storage/NetworkErrorCode.h"

#include <QJsonObject>
#include <QTimer>

namespace {

// Searches of list pages go under this site type, which no search page waits for.
constexpr int kListSiteType = 1000;

} // namespace

const QString& PlaylistAutoLoad::instagramDomain()
{
    static const QString domain = QStringLiteral("instagram.com");
    return domain;
}

const QString& PlaylistAutoLoad::tiktokDomain()
{
    static const QString domain = QStringLiteral("tiktok.com");
    return domain;
}

PlaylistAutoLoad::PlaylistAutoLoad(
    const QString& listUrl, bool ballAnimation, const LibraryItemPtr& row, QObject* parent)
    : QObject(parent)
    , m_url(listUrl)
    , m_ballAnimation(ballAnimation)
{
    if (!row) {
        QTimer::singleShot(100, this, [this, listUrl] {
            // Stopped meanwhile: its deletion may come after this turn.
            if (m_stopped)
                return;
            m_row = DataManage::instance()->insertBatchItem(listUrl, m_ballAnimation);
        });
    } else {
        // A row handed in is set back to waiting and reused, so the list does not get a second
        // one.
        m_row = row;
        m_row->downloadFlags = LibraryItem::FlagWaiting;
        emit DataManage::instance()->sUpdateLibraryItem(m_row);
    }
    connect(Spindrel::instance(), &Spindrel::sSearchResult, this, &PlaylistAutoLoad::onSearchResult);
}

void PlaylistAutoLoad::loadPage()
{
    m_running = true;
    // The marker is added for each page, because onSearchResult() replaces m_url with the reply's
    // next address. A tiktok address gets it only if it also contains "/photo".
    if (m_url.contains(instagramDomain())
        || (m_url.contains(tiktokDomain()) && m_url.contains(QLatin1String("/photo"))))
        m_url += QStringLiteral("&PelmoraSearch=1");
    m_requestId = Spindrel::instance()->search(m_url, kListSiteType, true);
}

void PlaylistAutoLoad::stop()
{
    m_running = false;
    // The constructor's timer can still fire before the deletion and would add a row for a list
    // already given up; this flag prevents it. As no finish signal is sent, the caller has to
    // start the next list.
    m_stopped = true;
    disconnect(Spindrel::instance(), &Spindrel::sSearchResult, this, &PlaylistAutoLoad::onSearchResult);
}

void PlaylistAutoLoad::finishLoading()
{
    m_running = false;
    emit sLoadPageFinish(m_uuid);
}

void PlaylistAutoLoad::failRow(int code)
{
    if (!m_row)
        return;
    m_row->setHttpCode(code);
    m_row->downloadFlags = LibraryItem::FlagFailed;
    emit DataManage::instance()->sUpdateLibraryItem(m_row);
}

void PlaylistAutoLoad::onSearchResult(int searchIndxId, int, int, int httpcode, QString response)
{
    // The signal also reports searches that are not this loader's, so the reply is matched by its
    // request number.
    if (searchIndxId != m_requestId || !m_running)
        return;
    QJsonObject reply;
    parseJsonObject(response, reply);
    const QJsonObject code = reply.value(QStringLiteral("code")).toObject();
    const QString error = code.value(QStringLiteral("error")).toString();
    // Both must hold, since a reply with HTTP 200 can still carry an error code in its body.
    const bool good = httpcode == 200 && error == QLatin1String("0000");
    if (!good && m_firstPage) {
        // For these two codes the row also takes the reply's redirect and source addresses, set
        // before failRow() announces the row so that listeners find them there.
        if (m_row && (error == QLatin1String("10003") || error == QLatin1String("100032"))) {
            m_row->failureInfo = code.value(QStringLiteral("redirect_url")).toString();
            m_row->sourceUrl = code.value(QStringLiteral("source_url")).toString();
            m_row->setCallbackId(-1);
        }
        failRow(error.toInt());
        finishLoading();
        return;
    }
    const QJsonObject data = reply.value(QStringLiteral("data")).toObject();
    const QJsonArray items = data.value(QStringLiteral("items")).toArray();
    if (items.isEmpty()) {
        failRow(NetworkErrorCode::EmptyList);
        finishLoading();
        return;
    }
    m_firstPage = false;
    // Only a later page gets here with an error, since a failing first page returned above.
    // Batches from earlier pages stay queued; nothing of this one is.
    if (!good) {
        DataManage::instance()->removeVirtualItem(m_row);
        m_running = false;
        finishLoading();
        return;
    }
    const bool nextPage = data.value(QStringLiteral("is_next_page")).toBool();
    m_url = data.value(QStringLiteral("next_page")).toString();
    const QString type = data.value(QStringLiteral("type")).toString();
    // A later page may leave out the type or the title; the last ones given are then kept for its
    // items.
    if (!type.isEmpty())
        m_searchType = type;
    const QString title
        = data.value(QStringLiteral("header")).toObject().value(QStringLiteral("title")).toString();
    if (!title.isEmpty())
        m_playlistTitle = title;
    // This has to come before finishLoading(), which clears m_running and would make queueItems()
    // withhold the last page.
    queueItems(items, m_playlistTitle, m_searchType);
    if (nextPage)
        loadPage();
    else
        finishLoading();
    // finishLoading() may have led to deleteLater() on this object, but that takes effect in the
    // event loop, so m_row can still be used here.
    DataManage::instance()->removeVirtualItem(m_row);
}

void PlaylistAutoLoad::queueItems(const QJsonArray& items, const QString& playlistTitle, const QString& searchType)
{
    Config* config = Config::instance();
    const QString language = config->getPasteurlLang();
    const QString quality = pickQuality();
    const bool skipDownloaded = config->getSkipDownloadedNew();
    // The kinds are told apart below: 1 is music, 2 and 3 are video, 4 is image. Items not yet
    // parsed take the list's kind, which is 3 for mp4 in any letter case and 1 for everything
    // else, an unset format included.
    const int listKind = m_format.toLower() == QLatin1String("mp4") ? 3 : 1;
    QJsonArray batchItems;
    for (const QJsonValue& value : items) {
        const QJsonObject page = value.toObject();
        const bool parsed = page.value(QStringLiteral("isParsed")).toBool();
        const int kind = parsed ? page.value(QStringLiteral("bit")).toInt() : listKind;
        QString url = page.value(QStringLiteral("url")).toString();
        QJsonObject batchItem{{QStringLiteral("checkedTitle"), page.value(QStringLiteral("title")).toString().simplified()},
                              {QStringLiteral("checkedUrl"), url},
                              {QStringLiteral("isParse"), parsed},
                              {QStringLiteral("subtitleLanguage"), language}};
        if (parsed)
            batchItem.insert(QStringLiteral("isInstagram"), true);
        if (parsed && kind == 4) {
            const QJsonArray images = page.value(QStringLiteral("download_info"))
                                          .toObject()
                                          .value(QStringLiteral("images"))
                                          .toArray();
            if (images.isEmpty())
                continue;
            // From here on `url` is the first image's address, which the favicon and the
            // downloaded check use, while checkedUrl keeps the page's address.
            url = images.first().toObject().value(QStringLiteral("url")).toString();
            batchItem.insert(QStringLiteral("downloadUrl"), url);
        }
        QString ext = QStringLiteral("mp3");
        if (kind == 1) {
            batchItem.insert(QStringLiteral("checkedType"), QStringLiteral("music"));
        } else if (kind == 2 || kind == 3) {
            batchItem.insert(QStringLiteral("checkedType"), QStringLiteral("video"));
            ext = QStringLiteral("mp4");
        } else if (kind == 4) {
            batchItem.insert(QStringLiteral("checkedType"), QStringLiteral("image"));
            ext = QStringLiteral("jpg");
        }
        const int slash = url.indexOf(QLatin1Char('/'), 9);
        const QString favicon = slash < 0 ? QString() : url.left(slash) + QStringLiteral("/favicon.ico");
        const QString duration = page.value(QStringLiteral("duration")).toString();
        batchItem.insert(QStringLiteral("needChangeLocation"), false);
        batchItem.insert(QStringLiteral("checkedLocation"), QString());
        batchItem.insert(QStringLiteral("checkedNeedSubtitles"), false);
        batchItem.insert(QStringLiteral("checkedExt"), ext);
        batchItem.insert(QStringLiteral("checkedQuality"), quality);
        batchItem.insert(QStringLiteral("checkedFavicon"), favicon);
        batchItem.insert(QStringLiteral("checkedDuration"), duration);
        batchItem.insert(QStringLiteral("duration"), duration);
        batchItem.insert(QStringLiteral("checkedThumbnail"), page.value(QStringLiteral("thumbnail")).toString());
        batchItem.insert(QStringLiteral("playlistTitle"), playlistTitle);
        batchItem.insert(QStringLiteral("searchType"), searchType);
        if (skipDownloaded && DataManage::instance()->isDownloaded(url, ext))
            continue;
        batchItems.append(batchItem);
    }
    QJsonObject batch{{QStringLiteral("url"), batchItems}, {QStringLiteral("paste_url_dl"), QStringLiteral("yes")}};
    // Read for each page, so a pause set between two pages counts from the next batch on.
    if (m_paused)
        batch.insert(QStringLiteral("allPause"), QStringLiteral("yes"));
    if (m_running)
        DataManage::instance()->batchDownload(batch, false);
}

QString PlaylistAutoLoad::pickQuality() const
{
    Config* config = Config::instance();
    // The format comes from the paste settings here, not from m_format.
    const QString format = config->getPasteurlFormat().toUpper();
    const int quality = config->getPasteurlQuality().toInt();
    if (format.isEmpty() || format == QLatin1String("MP3")) {
        // 192 gives "192k"; 256, or text that is not a number and so reads as 0, gives "320k".
        if (quality == 320 || quality == 192 || quality == 128)
            return QString::number(quality) + QLatin1Char('k');
        return QStringLiteral("320k");
    }
    if (format == QLatin1String("MP4")) {
        static const int heights[] = {8640, 4320, 2160, 1440, 1080, 720, 480, 360, 240};
        for (const int height : heights) {
            // 1080 gives "1080p"; a height that is not in the table, such as 1000, ends as
            // "8640p".
            if (quality == height)
                return QString::number(quality) + QLatin1Char('p');
        }
        return QStringLiteral("8640p");
    }
    return QString();
}
