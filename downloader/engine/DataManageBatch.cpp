// The batch worker and the JSON download items of DataManage: lists of links chosen in bulk are
// queued as rows on a worker thread and sent to the engine at a steady pace; the engine's (or a
// page's) JSON description of one download starts or completes a row.

#include "downloader/engine/DataManage.h"

#include "common/core/DebugLog.h"

#include "common/core/DeploymentSettings.h"
#include "common/core/GAnalytics.h"
#include "common/core/JsonText.h"
#include "downloader/app/AppInfo.h"
#include "downloader/app/AppUrl.h"
#include "downloader/app/FileUtils.h"
#include "downloader/app/SystemUtils.h"
#include "downloader/app/TextFormat.h"
#include "downloader/app/UrlTools.h"
#include "downloader/engine/CefCookiesManage.h"
#include "downloader/engine/DownloadPaths.h"
#include "downloader/engine/PlaylistLoadMananger.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/engine/SubtitleDownloader.h"
#include "downloader/storage/Config.h"
#include "downloader/storage/Database.h"
#include "downloader/storage/StoragePath.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {

// Turns requests into library rows and gets them downloading. Batches handed to batchDownload wait
// in batchQueue until the worker thread, in runBatches, makes a row for each entry; rows with a
// direct media address start at once, the others pass through laterItems and go to the engine one
// by one with a pause between requests. An engine answer comes back through takeRemoteReply, and
// downloadFromJson fills the waiting row, or makes a new one when no row id is given. The
// batchQueueMutex, laterMutex and workerMutex guard the two lists and the hold, while the stop,
// hold, pause and keep-running flags are atomics the worker tests between rows.
const QString kOriginalAudio = QStringLiteral("Original Audio");
// Code of a list entry that turned out to be a list itself.
constexpr int kListInList = 3008;

QString encodedOsVersion()
{
    // Spaces and reserved characters are escaped because the text also goes into the form body of
    // reportDownloadRecord; "Windows 10" becomes "Windows%2010".
    return QString::fromLatin1(QUrl::toPercentEncoding(osVersionString()));
}

// A string member; any other JSON type reads as empty.
QString text(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toString();
}

// A whole number in the 32-bit range; anything else reads as 0.
int int32Of(const QJsonValue& value)
{
    if (!value.isDouble())
        return 0;
    const double d = value.toDouble();
    // The range tests come first so that the cast to qint64 stays defined. 12.5 casts to 12,
    // differs and gives 0; 3000000000 is out of range and gives 0 as well, so a larger totalSize
    // is stored as unknown rather than wrapped to a negative number.
    if (d < -2147483648.0 || d > 2147483647.0 || d != static_cast<double>(static_cast<qint64>(d)))
        return 0;
    return static_cast<int>(d);
}

// A picture keeps the kind its address names; "jpg" when it names none.
QString pictureFormatOf(const QString& link)
{
    static const QStringList pictures { QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
        QStringLiteral("webp"), QStringLiteral("gif") };
    // Taking the path of the address first drops the query, so a name like photo.WEBP followed by
    // parameters gives "webp", while photo.heic is not in the list and gives "jpg".
    const QString suffix = QFileInfo(QUrl(link).path()).suffix().toLower();
    return pictures.contains(suffix) ? suffix : QStringLiteral("jpg");
}

bool isListSearchType(const QString& type)
{
    return type == QLatin1String("playlist") || isYouTubeChannelType(type) || type == QLatin1String("tiktok_tag")
        || isTikTokAccountType(type);
}

} // namespace

void DataManage::sendEventOnGuiThread(const QString& eventName)
{
    // The worker thread calls this too, so the event is only posted here; it runs later in the
    // event loop of the thread the GAnalytics object lives in.
    QMetaObject::invokeMethod(
        GAnalytics::instance(), [eventName] { GAnalytics::instance()->sendEvent(eventName); }, Qt::QueuedConnection);
}

void DataManage::batchDownload(const QJsonObject& batch, bool ballAnimation)
{
    // A page chose the batch, and its entries may carry signed media addresses: the log keeps a
    // bounded slice of it, without the queries.
    qDebug().noquote() << "[DataManage::batchDownload]"
                       << DebugLog::slice(DebugLog::stripQueries(
                              QString::fromUtf8(QJsonDocument(batch).toJson(QJsonDocument::Compact))));
    // Raised before the batch is queued, because setStopRequested ignores a stop while this flag
    // is down; a stop asked for before the thread has started is therefore still kept.
    batchRunning.storeRelease(true);
    bool start = false;
    {
        QMutexLocker locker(&batchQueueMutex);
        batchQueue.append(batch);
        // Only the call that finds no active worker starts one. With a worker active the append is
        // enough, since runBatches looks at the queue again after each finished batch.
        if (!workerActive) {
            workerActive = true;
            start = true;
        }
    }
    if (ballAnimation)
        emit sShowBallAnimation(QString());
    if (start) {
        // A worker that has just decided to return may still be finishing its run.
        batchWorker.wait();
        batchWorker.start(QThread::InheritPriority);
    }
}

void DataManage::run()
{
    runBatches();
    // The exits through leaveBatch do not clear workerActive, so it is cleared here; while it
    // stays set, batchDownload only appends and starts no thread.
    QMutexLocker locker(&batchQueueMutex);
    workerActive = false;
}

void DataManage::exitRun()
{
}

void DataManage::leaveBatch(const char* out)
{
    // Both flags go down together: a stop request left standing would end the next batch at its
    // first entry.
    batchRunning.storeRelease(false);
    batchStopRequested.storeRelease(false);
    qDebug() << out;
}

// Removes rows the views have not been told of, so no removal signal is sent. Memory goes first,
// then the inserts still pending, and the database last: deleting before the pending inserts are
// cancelled could let a row be written after its own deletion. The deletion runs in slices of 500,
// so 1200 rows go as 500, 500 and 200.
void DataManage::dropUnannouncedRows(const QList<LibraryItemPtr>& rows)
{
    QVector<qint64> ids;
    for (const LibraryItemPtr& row : rows) {
        forgetItem(row);
        ids.append(row->fileId);
    }
    Database* db = Database::instance();
    db->clearInsertQueue(ids);
    // Rows the insert thread had already written would come back as unfinished downloads.
    for (int i = 0; i < ids.size(); i += 500)
        db->removeLibraryItems(ids.mid(i, 500));
}

// Each pass of the outer loop handles one batch in two stages. The first walks the entries and
// creates the rows; the second empties laterItems, shows each row and sends its request. A stop
// deletes the rows not yet shown, while a cleared keepRunning only empties the list in memory.
void DataManage::runBatches()
{
    Database* db = Database::instance();
    for (;;) {
        QJsonObject batch;
        {
            QMutexLocker locker(&batchQueueMutex);
            // The empty test and the clearing of workerActive share one lock with the append in
            // batchDownload. A batch appended before it is found here; one appended after it sees
            // the flag down and starts a new run.
            if (batchQueue.isEmpty() || batchWorker.isStopRequested()) {
                workerActive = false;
                return;
            }
            if (keepRunning.loadAcquire() == 0) {
                // The queue lock is released before clearLaterItems takes laterMutex, so the two
                // locks are not held together.
                locker.unlock();
                clearLaterItems();
                batchRunning.storeRelease(false);
                qDebug() << "Out A";
                return;
            }
            batch = batchQueue.takeFirst();
        }
        const QJsonArray items = batch.value(QStringLiteral("url")).toArray();
        // The page sends the word "yes", not a JSON boolean; any other value, or none, leaves the
        // batch unpaused.
        const bool pauseAll = batch.value(QStringLiteral("allPause")).toString() == QLatin1String("yes");
        const QString defaultFolder = StoragePath::instance()->getLocation(false);
        QStringList qualities;
        int deferred = 0;
        qDebug() << "Items size" << items.size();

        for (const QJsonValue& value : items) {
            // Tested before each entry, so a long list can be stopped while its rows are still
            // being made. Rows already started from a direct link are not in laterItems and are
            // not dropped by this.
            if (batchStopRequested.loadAcquire()) {
                stopBatchWorker();
                leaveBatch("Out B");
                return;
            }
            const QJsonObject item = value.toObject();
            QString subtitleLanguage = text(item, "subtitleLanguage");
            if (subtitleLanguage.isEmpty())
                subtitleLanguage = QStringLiteral("none");
            const QString type = text(item, "checkedType");
            const QString qualityText = text(item, "checkedQuality");
            const QString key = composeDownloadKey(text(item, "checkedUrl"), qualityText, type, subtitleLanguage);
            QString folder = text(item, "checkedLocation");
            // A blank location means the current folder, read once for the whole batch; a named
            // one has to pass safeSaveFolder, which may also answer with the current folder.
            folder = folder.trimmed().isEmpty() ? defaultFolder : safeSaveFolder(folder);
            const QString playlistHead = playlistTitleOf(item, folder);
            const bool instagram = item.value(QStringLiteral("isInstagram")).toBool();
            const QString directLink = instagram ? text(item, "downloadUrl") : QString();

            // toInt gives 0 for text with a unit, so "1080p" is first read as 0 and then, without
            // its last letter, as 1080; "320" is right at once. Words without a number stay 0 and
            // are looked up below by audioQualityValue or videoQualityValue, according to the
            // type.
            int quality = qualityText.toInt();
            if (qualityText.endsWith(QLatin1Char('k')) || qualityText.endsWith(QLatin1Char('p')))
                quality = qualityText.left(qualityText.size() - 1).toInt();
            // A picture has no quality to ask for: the badge and the engine's request would read
            // "320" as a bit rate or a height.
            if (type == QLatin1String("image")) {
                quality = 0;
            } else if (quality == 0) {
                if (type == QLatin1String("music"))
                    quality = audioQualityValue(qualityText);
                else if (type == QLatin1String("video"))
                    quality = videoQualityValue(qualityText);
            }
            // Spelt as the record of a single download spells it: the number and its unit.
            if (type == QLatin1String("music"))
                qualities.append(QString::number(quality) + QLatin1Char('k'));
            else if (type == QLatin1String("video"))
                qualities.append(QString::number(quality) + QLatin1Char('p'));
            else
                qualities.append(qualityText);

            // Video in mp4 is the default, so an unknown type is stored as a video; only "music"
            // and "image" change both format and kind.
            QString format = QStringLiteral("mp4");
            int kind = LibraryItem::Video | LibraryItem::Downloading;
            if (type == QLatin1String("music")) {
                format = QStringLiteral("mp3");
                kind = LibraryItem::Music | LibraryItem::Downloading;
            } else if (type == QLatin1String("image")) {
                format = pictureFormatOf(directLink);
                kind = LibraryItem::Photo | LibraryItem::Downloading;
            }

            // directLink is empty except for Instagram entries; the other rows get their media
            // address later, when downloadFromJson handles the engine's reply. An entry that
            // yields no row is skipped and the batch goes on.
            const LibraryItemPtr row = insertLibraryItem(text(item, "checkedThumbnail"), text(item, "checkedFavicon"),
                quality, 0, false, sanitizeFileName(text(item, "checkedTitle")), 0, text(item, "duration"),
                directLink, key, format, folder, kind, 0, QString(), true, playlistHead);
            if (!row)
                continue;
            // The pause flag set here is what the second stage tests through isPaused before it
            // asks the engine, so a batch with "allPause" shows its rows without sending requests.
            row->downloadFlags = pauseAll ? int(LibraryItem::FlagPaused)
                                          : int(LibraryItem::FlagParsing | LibraryItem::FlagWaiting);
            row->quality = quality;
            row->specQuality = quality;
            const QString audioTrack = text(item, "audioTrackLanguage");
            if (!audioTrack.isEmpty())
                row->audioTrack = audioTrack;
            if (instagram) {
                // The post gave the media's own address: it is downloaded from there, once; a
                // parse of the post as well would start it a second time and fail the row.
                row->downloadUrl = directLink;
                startItem(row);
            } else {
                queueLaterItem(row);
                ++deferred;
            }
        }

        // Counts only the rows still to be sent to the engine; entries started from their direct
        // link are left out.
        emit sBatchNewItemCount(deferred);
        // Posted rather than called: networkManager must be used from the thread it belongs to,
        // not from this worker. The list is captured by value, because the local one is gone when
        // the next batch begins.
        if (!qualities.isEmpty())
            QMetaObject::invokeMethod(this, [this, qualities] { reportBatchRecords(qualities); }, Qt::QueuedConnection);
        sendEventOnGuiThread(QStringLiteral("dl_downloads"));

        bool first = true;
        for (;;) {
            // A null row means laterItems is empty, which ends this batch. Taking rows one at a
            // time keeps laterMutex free during the pauses.
            const LibraryItemPtr row = takeLaterItem();
            if (!row)
                break;
            // The hold comes before the stop tests because it can last long; both flags are read
            // again after the worker wakes.
            if (batchHold.loadAcquire())
                waitForWork();
            if (batchStopRequested.loadAcquire() && keepRunning.loadAcquire() != 0) {
                // This row has already left laterItems, so stopBatchWorker would not find it; it
                // has to be dropped by itself or it would stay behind in the library.
                dropUnannouncedRows({row});
                stopBatchWorker();
                db->removeLibraryByMediaLocation();
                allPaused.storeRelease(false);
                leaveBatch("Out D");
                return;
            }
            if (keepRunning.loadAcquire() == 0) {
                // With keepRunning at 0 the rows are only forgotten in memory and stay in the
                // database, unlike the stop above, which deletes them.
                clearLaterItems();
                allPaused.storeRelease(false);
                leaveBatch("Out C");
                return;
            }
            if (first) {
                qDebug() << "getPrepareItem insert item:";
                // One extra pause before the first row of the batch; later rows are spaced by the
                // pause that follows each request.
                QThread::msleep(m_batchPace);
                first = false;
            }
            // Assignment, not an added bit: the parsing and waiting flags must go, since no
            // request will be sent for this row now.
            if (allPaused.loadAcquire())
                row->downloadFlags = LibraryItem::FlagPaused;
            emit sInsertLibraryItem(row);
            // The row id closes the address, and a chosen audio track follows it after a '#'. For
            // row 57 the tail is "57#audiotrack:" and the language, a form from which
            // fileIdOfParam still reads 57.
            QString request = row->sourceUrl + QString::number(row->fileId);
            if (!row->audioTrack.isEmpty() && row->audioTrack != kOriginalAudio) {
                request += QStringLiteral("#audiotrack:") + row->audioTrack;
                sendEventOnGuiThread(QStringLiteral("dl_other_audio"));
            } else {
                sendEventOnGuiThread(QStringLiteral("dl_original_audio"));
            }
            // The row is filed before the request goes out and also when it is paused, so it is
            // already known by its callbackId when the code below asks the engine.
            storeByParseId(row->callbackId, row);
            // A row inserted paused (the batch's own pause, or Pause All) waits for Start All.
            if (!allPaused.loadAcquire() && !row->isPaused()) {
                // When keepEngineId returns false the row is announced again, so that the view
                // shows its changed state.
                if (!keepEngineId(row, Spindrel::instance()->requestFromRemoteWwebServer(request)))
                    emit sUpdateLibraryItem(row);
                // Only a row that caused a request is followed by a pause; paused rows pass
                // through without delay.
                QThread::msleep(m_batchPace);
            }
        }
        allPaused.storeRelease(false);
        batchRunning.storeRelease(false);
        batchStopRequested.storeRelease(false);
    }
}

bool DataManage::waitForBatchWorker(int ms)
{
    return batchWorker.wait(QDeadlineTimer(ms));
}

// Makes the placeholder row for a pasted list. The address serves as both title and source until
// the list is read; the kind PlaylistRow sets it apart from a real download. Returns null, and
// announces nothing, when no row could be made.
LibraryItemPtr DataManage::insertBatchItem(const QString& listUrl, bool ballAnimation)
{
    if (ballAnimation)
        emit sShowBallAnimation(listUrl);
    const LibraryItemPtr row = insertLibraryItem(QString(), QString(), 0, 0, false, listUrl, 0, QString(), QString(),
        listUrl, QStringLiteral("mp3"), QString(), LibraryItem::PlaylistRow, 0, QString(), false, QString());
    if (row)
        emit sInsertLibraryItem(row);
    return row;
}

void DataManage::loadRowAsList(qint64 fileId)
{
    const LibraryItemPtr row = findItemByFileId(fileId, true);
    if (!row)
        return;
    // An entry of a list that is itself a list is not opened again: that could go on for ever.
    if (!row->playlistHead.isEmpty()) {
        markFailed(row, kListInList);
        emit sUpdateLibraryItem(row);
        return;
    }
    // The pasted row stands for the list until its first page is queued, as a pasted list link's
    // row does; a retry loads the list again.
    const QString format = row->isMusic() ? QStringLiteral("MP3") : QStringLiteral("MP4");
    row->mediaLocation = LibraryItem::PlaylistRow;
    row->setCallbackId(-1);
    PlaylistLoadMananger::instance()->start(row->sourceUrl, false, row, row->quality, format);
}

void DataManage::removeVirtualItem(const LibraryItemPtr& row)
{
    emit sRemoVevirtualLibraryItem(row);
}

// Returns a small JSON text with the list's title and type, or an empty string for a single
// download. The type is written even when the title is empty, so a list entry has a non-empty
// head, which loadRowAsList relies on to refuse a list inside a list.
QString DataManage::playlistTitleOf(const QJsonObject& item, const QString&)
{
    const QString type = text(item, "searchType");
    if (!isListSearchType(type))
        return QString();
    const QJsonObject head{{QStringLiteral("playlistTitle"), sanitizeFileName(text(item, "playlistTitle").simplified())},
                           {QStringLiteral("searchType"), type}};
    return jsonObjectToString(head);
}

void DataManage::postReport(const QString& endpoint, const QByteArray& body)
{
    const QUrl url(endpoint);
    // A missing or malformed endpoint drops the report silently; reports do not hold up or fail a
    // download.
    if (!url.isValid() || !isUrl(endpoint))
        return;
    // Clearing the caches drops the connections of reports still on their way; only clear
    // them when none is.
    if (m_pendingReports == 0) {
        networkManager->clearAccessCache();
        networkManager->clearConnectionCache();
    }
    ++m_pendingReports;
    QNetworkReply* reply = networkManager->post(QNetworkRequest(url), body);
    // The finished signal also comes after a network error, so the count falls back to 0 whatever
    // the outcome. The reply is released with deleteLater because it is still emitting the signal
    // at this point.
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        --m_pendingReports;
        reply->deleteLater();
    });
}

void DataManage::reportBatchRecords(const QStringList& qualities)
{
    // The whole batch goes out as one request with one record per quality; product, system and
    // version are read once, as they are the same for all records.
    QJsonArray records;
    const QString product = AppUrl::instance()->argProductName();
    const QString system = encodedOsVersion();
    const QString version = AppInfo::instance()->version();
    for (const QString& quality : qualities) {
        records.append(QJsonObject{{QStringLiteral("quality"), quality}, {QStringLiteral("product"), product},
                                   {QStringLiteral("system"), system}, {QStringLiteral("application"), version}});
    }
    const QString body = jsonObjectToString(QJsonObject{{QStringLiteral("records"), records}});
    postReport(DeploymentSettings::instance().address(QStringLiteral("downloaderBackend"))
            + QStringLiteral("/batchDownloadRecord"),
        body.toUtf8());
}

void DataManage::setStopRequested(bool stop)
{
    // Without a running batch the request is ignored; otherwise the flag would wait and stop the
    // next batch at its first entry.
    if (batchRunning.loadAcquire())
        batchStopRequested.storeRelease(stop);
}

bool DataManage::isBatchRunning() const
{
    return batchRunning.loadAcquire();
}

// Discards the rows waiting in laterItems but does not end the thread; the caller in runBatches
// must return by itself. The list is copied so that laterMutex is not held during the database
// work.
void DataManage::stopBatchWorker()
{
    QList<LibraryItemPtr> rows;
    {
        QMutexLocker locker(&laterMutex);
        rows = laterItems;
    }
    dropUnannouncedRows(rows);
    clearLaterItems();
}

void DataManage::clearBatchQueue()
{
    // Affects only batches still waiting; the one the worker has taken out goes on until a stop is
    // requested.
    QMutexLocker locker(&batchQueueMutex);
    batchQueue.clear();
}

// Clearing the hold does not wake the worker: wakeWorker has to be called afterwards, or the
// worker sleeps on in waitForWork.
void DataManage::setBatchHold(bool hold)
{
    QMutexLocker locker(&workerMutex);
    batchHold.storeRelease(hold);
}

bool DataManage::isBatchHold() const
{
    return batchHold.loadAcquire();
}

void DataManage::setKeepRunning(int keep)
{
    // A worker held in waitForWork notices a 0 only when it wakes, so set the value first and call
    // wakeWorker after it.
    keepRunning.storeRelease(keep);
}

int DataManage::isKeepRunning() const
{
    return keepRunning.loadAcquire();
}

// Sleeps until the hold is lifted or keepRunning becomes 0. The wait releases workerMutex while
// asleep, which lets the other thread change the hold; the loop tests again after each wake-up,
// since one can come without a change.
void DataManage::waitForWork()
{
    QMutexLocker locker(&workerMutex);
    // The flag is tested under the mutex the view clears it under, so a wake-up is never lost.
    while (batchHold.loadAcquire() && keepRunning.loadAcquire() != 0)
        workerWait.wait(&workerMutex);
}

void DataManage::wakeWorker()
{
    QMutexLocker locker(&workerMutex);
    workerWait.wakeAll();
}

void DataManage::queueLaterItem(const LibraryItemPtr& item)
{
    QMutexLocker locker(&laterMutex);
    laterItems.append(item);
}

LibraryItemPtr DataManage::takeLaterItem()
{
    QMutexLocker locker(&laterMutex);
    return laterItems.isEmpty() ? LibraryItemPtr() : laterItems.takeFirst();
}

void DataManage::clearLaterItems()
{
    QMutexLocker locker(&laterMutex);
    laterItems.clear();
}

int DataManage::laterItemCount()
{
    QMutexLocker locker(&laterMutex);
    return laterItems.size();
}

int DataManage::batchQueueCount()
{
    QMutexLocker locker(&batchQueueMutex);
    return batchQueue.size();
}

// JSON download items.

QString DataManage::safeSaveFolder(const QString& requested)
{
    StoragePath* paths = StoragePath::instance();
    const QString current = paths->getLocation(false);
    // Trimmed and normalised before the comparisons below, so that stray blanks or another
    // spelling of the path do not make a known folder look foreign.
    const QString folder = normalizeDirPath(requested.trimmed());
    if (folder.isEmpty())
        return current;
    // Pages and replies name folders too; only the user's own save folders are written to.
    if (paths->getLocationId(folder) >= 0 || folder == normalizeDirPath(current)
        || isInsideFolder(folder + QStringLiteral("x"), current))
        return folder;
    qWarning() << "[DataManage] save folder not one of the user's, using the current one";
    return current;
}

// Reads the row id from a number or from text whose leading digits end the text or are followed by
// '#'. 57, "57" and "57#audiotrack:en" give 57; "57abc", empty text and a missing value give 0.
// Zero stands for no row, and makes downloadFromJson create one.
qint64 DataManage::fileIdOfParam(const QJsonValue& param)
{
    if (param.isDouble())
        return qint64(param.toDouble());
    const QString value = param.toString();
    int digits = 0;
    while (digits < value.size() && value.at(digits).isDigit())
        ++digits;
    if (digits == 0 || (digits < value.size() && value.at(digits) != QLatin1Char('#')))
        return 0;
    return value.leftRef(digits).toLongLong();
}

// Handles a description from a page or, with fromParseReply set, from the engine. The parts of
// downloadInfo are first joined into one link; then a non-zero id updates the row that waits for
// it and id 0 inserts a new row. Without a link neither happens. Reports and subtitles come last,
// since they need the final name, format and row id.
void DataManage::downloadFromJson(const QJsonObject& item, bool fromParseReply)
{
    const qint64 fileId = fileIdOfParam(item.value(QStringLiteral("param")));
    if (fromParseReply && text(item, "type") == QLatin1String("playlist") && text(item, "ext").isEmpty()) {
        loadRowAsList(fileId);
        return;
    }
    const QString folder = safeSaveFolder(text(item, "saveLocation"));
    QString ext = text(item, "ext");
    // The stream kind is noted now because the video branch below overwrites ext with "mp4", after
    // which a playlist address could no longer be told from a plain file.
    const bool hls = ext.compare(QLatin1String("m3u8"), Qt::CaseInsensitive) == 0;
    const bool dash = ext.compare(QLatin1String("mpd"), Qt::CaseInsensitive) == 0;
    QString name = sanitizeFileName(text(item, "name"));
    if (name.isEmpty())
        name = QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss"));
    const QString thumbnail = text(item, "thumbnail");
    const QString duration = text(item, "duration");
    const int size = int32Of(item.value(QStringLiteral("totalSize")));
    const QString pageUrl = text(item, "downloadUrl");
    QString favicon = text(item, "favicon").trimmed();
    if (favicon.isEmpty())
        favicon = faviconUrl(pageUrl);
    const QJsonValue hideValue = item.value(QStringLiteral("hideThumbnails"));
    // Only a non-zero number hides the thumbnail; a JSON true is not a number and leaves it shown.
    const bool hideThumbnails = hideValue.isDouble() && hideValue.toDouble() != 0;
    const QString subtitles = text(item, "subtitles").trimmed();

    QString link;
    QString meta;
    QString standby;
    int bit = 0;
    int videoQuality = 0;
    int audioQuality = 0;
    const QJsonObject info = item.value(QStringLiteral("downloadInfo")).toObject();
    if (!info.isEmpty()) {
        if (info.contains(QStringLiteral("meta"))) {
            meta = QString::fromUtf8(
                QJsonDocument(info.value(QStringLiteral("meta")).toObject()).toJson(QJsonDocument::Indented));
        }
        const QJsonValue bitValue = info.value(QStringLiteral("bit"));
        // The value is a set of bits: 1 for audio, 2 for video, 4 for an image, so 3 means
        // separate video and audio. It may arrive as a number or as text.
        bit = bitValue.isString() ? bitValue.toString().toInt() : bitValue.toInt();
        if (bit == 1 && ext.isEmpty())
            ext = QStringLiteral("mp3");
        if ((bit & 2) && info.value(QStringLiteral("video")).isObject()) {
            const QJsonObject video = info.value(QStringLiteral("video")).toObject();
            link = text(video, "link");
            videoQuality = video.value(QStringLiteral("quality")).toInt();
            ext = QStringLiteral("mp4");
            standby = Spindrel::instance()->standbyUrl(pageUrl, videoQuality);
        }
        if ((bit & 1) && info.value(QStringLiteral("audio")).isObject()) {
            const QJsonObject audio = info.value(QStringLiteral("audio")).toObject();
            audioQuality = audio.value(QStringLiteral("quality")).toInt();
            if (fromParseReply && audioQuality == 0)
                audioQuality = 128;
            const QString audioLink = text(audio, "link");
            if (!audioLink.isEmpty()) {
                // Both values go in with one arg call on purpose: the address may hold escapes
                // such as "%2F", which a second, chained arg would take for a placeholder. The
                // next line joins video and audio as "video;audio&vexlar_quality=128"; without a
                // video link the audio part stands alone.
                const QString part = QStringLiteral("%1&vexlar_quality=%2").arg(audioLink, QString::number(audioQuality));
                link = link.isEmpty() ? part : QStringLiteral("%1;%2").arg(link, part);
            }
        }
        if ((bit & 4) && info.value(QStringLiteral("image")).isObject()) {
            const QString imageLink = text(info.value(QStringLiteral("image")).toObject(), "link");
            // A picture is fetched straight into the image subfolder; the return leaves out the
            // library row, the download record and the subtitles.
            const QString imageFolder = ensureDir(joinPath(folder, QStringLiteral("image/")));
            downloadToUniqueName(imageFolder, name, ext, imageLink);
            return;
        }
    }

    int kind = 0;
    int quality = 0;
    // Video is tested first, so bit 3, video with its own audio, becomes a video row with the
    // video's quality.
    if (bit & 2) {
        kind = LibraryItem::Video | LibraryItem::Downloading;
        quality = videoQuality;
        qDebug() << "[fileType] FILE_DOWNLOADING_VIDEO";
    } else if (bit & 1) {
        kind = LibraryItem::Music | LibraryItem::Downloading;
        quality = audioQuality;
        qDebug() << "[fileType] FILE_DOWNLOADING_MUSIC";
    } else if (bit & 4) {
        kind = LibraryItem::Photo | LibraryItem::Downloading;
        quality = videoQuality;
        qDebug() << "[fileType] FILE_DOWNLOADING_PHOTO";
    }
    const QString playlistHead = playlistTitleOf(item, folder);
    const bool wantsSubtitles = !subtitles.isEmpty();
    // "CC" tells that the file comes with subtitles, so only a reply that names some sets it.
    const int hasCc = wantsSubtitles && (kind == 17 || kind == 18) ? 1 : 0;
    const int sourceBits = hls ? LibraryItem::M3u8 : (dash ? LibraryItem::Mpd : 0);

    qint64 subtitleFileId = fileId;
    if (fileId != 0 && !link.isEmpty()) {
        const LibraryItemPtr row = findItemByFileId(fileId, true);
        // When the row can no longer be found there is nothing to fill, and the reply ends here
        // without a report or subtitles.
        if (!row)
            return;
        // A reply that names the file only by its address's file name keeps a title the row
        // already has (a feed entry's), in the library and in the tags the meta gives.
        LibraryItem answered;
        // A temporary item carries the new addresses, so that isAddressFileName compares the name
        // with this reply and not with the row's older values.
        answered.downloadUrl = link;
        answered.sourceUrl = pageUrl;
        // A title that is itself an address does not count as the row's own; rows from
        // insertBatchItem begin that way and should take the name in the reply.
        const bool ownTitle = !row->title.trimmed().isEmpty() && !isUrl(row->title.trimmed());
        if (ownTitle && isAddressFileName(name, answered)) {
            QJsonObject metaObject = jsonObjectFromString(meta);
            const QString metaTitle = metaObject.value(QStringLiteral("title")).toString();
            // An empty meta stays empty: adding a title to it would create a meta object the reply
            // did not give.
            if (!meta.isEmpty() && (metaTitle.isEmpty() || isAddressFileName(metaTitle, answered))) {
                metaObject.insert(QStringLiteral("title"), row->title);
                meta = QString::fromUtf8(QJsonDocument(metaObject).toJson(QJsonDocument::Indented));
            }
            name = row->title;
        }
        row->title = name;
        row->filesize = size;
        row->duration = duration;
        row->downloadUrl = link;
        row->snapshot = thumbnail;
        row->favicon = favicon;
        row->quality = quality;
        row->hasCc = wantsSubtitles ? 1 : 0;
        row->showSnapshot = hideThumbnails ? 0 : 1;
        row->standbyUrl = standby;
        row->meta = meta;
        // Added to the bits already set, so the row keeps its kind and only gains the stream mark.
        row->mediaLocation |= sourceBits;
        updateLibraryRow(row->fileId, row->duration, row->downloadUrl, row->title, row->filesize, row->snapshot,
            row->favicon, row->quality, row->hasCc, row->showSnapshot, row->mediaLocation, row->meta);
        // A row paused while its address was being looked up still takes and stores the new data,
        // but is not started.
        if (!(row->downloadFlags & LibraryItem::FlagPaused)) {
            if (fromParseReply)
                startInListOrder(row);
            else
                startItem(row);
        }
    } else if (fileId == 0 && !link.isEmpty()) {
        kind |= sourceBits;
        // An audio-only stream is saved as mp3; otherwise "m3u8" would go on as the file type,
        // since only the video branch replaces ext.
        if (hls && bit == 1)
            ext = QStringLiteral("mp3");
        const LibraryItemPtr row = insertLibraryItem(thumbnail, favicon, quality, hasCc, hideThumbnails, name, size,
            duration, link, pageUrl, safeMediaExtension(ext, (kind & LibraryItem::Music) ? QStringLiteral("mp3")
                                                                                          : QStringLiteral("mp4")),
            folder, kind, 0, meta, false, playlistHead);
        if (!row)
            return;
        row->standbyUrl = standby;
        row->meta = meta;
        startItem(row);
        // The id in the request was 0, so the subtitles must be tied to the id the new row has
        // just received.
        subtitleFileId = row->fileId;
        // Several downloads started within five seconds share one animation; the timer lets the
        // next one show it again.
        if (!m_ballShown) {
            qDebug() << "[Animation Ball]";
            emit sShowBallAnimation(QString());
            m_ballShown = true;
            QTimer::singleShot(5000, this, [this] { m_ballShown = false; });
        }
    }

    const bool audioExt = ext == QLatin1String("mp3") || ext == QLatin1String("m4a");
    // The unit follows the file type: 128 with mp3 or m4a is reported as "128k", 1080 with mp4 as
    // "1080p".
    reportDownloadRecord(QString::number(quality) + (audioExt ? QLatin1Char('k') : QLatin1Char('p')));
    GAnalytics::instance()->sendEvent(QStringLiteral("dl_downloads"));

    if (!wantsSubtitles)
        return;
    // Sanitised again because the name may have been replaced by the row's own title since the
    // first time.
    const QString fileName = sanitizeFileName(name);
    StoragePath* paths = StoragePath::instance();
    if (kind & LibraryItem::Video) {
        GAnalytics::instance()->sendEvent(QStringLiteral("dl_sub_sub"));
        QString target = joinPath(paths->getVideoFolder(), fileName + QStringLiteral(".vtt"));
        const bool hlsSubtitles = hls && subtitles.contains(QLatin1String(".m3u8"));
        // Subtitles that are a stream themselves go to the working folder of running downloads,
        // not to the video folder, and are requested in a different mode.
        if (hlsSubtitles)
            target = StoragePath::getDownloadingPath() + fileName + QStringLiteral(".vtt");
        SubtitleDownloader::instance()->download(int(subtitleFileId), subtitles, target, hlsSubtitles ? 12 : 0);
    } else if (kind & LibraryItem::Music) {
        GAnalytics::instance()->sendEvent(QStringLiteral("dl_sub_lrc"));
        const QString target = joinPath(paths->getMusicFolder(), fileName + QStringLiteral(".lrc"));
        SubtitleDownloader::instance()->download(int(subtitleFileId), subtitles, target, 0);
    }
}

// Takes the engine's answer to one request. The result is true only for codes 10003 and 100032
// when login cookies exist for the source address; a started download, a plain failure and
// unreadable text all return false.
bool DataManage::takeRemoteReply(int callbackId, int httpError, const QString& response)
{
    if (httpError != 200) {
        // On an error status the response text is itself the error code; text that is no number
        // gives 0. The failure is set before the id is forgotten, because the id is what names the
        // item here.
        setParseFailed(callbackId, response.toInt(), httpError);
        forgetParseId(callbackId);
        return false;
    }
    // From here on the item is found by the row id in the reply's "param", so the callback id is
    // no longer needed.
    forgetParseId(callbackId);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(response.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    qDebug() << "[Json]: received a download description";
    const QJsonObject reply = document.object();
    const bool list = text(reply, "type") == QLatin1String("playlist");
    if (list || !text(reply, "ext").isEmpty()) {
        downloadFromJson(reply, true);
        return false;
    }
    // A reply without a file type is a failure report: the item stops with its code, and is not
    // handed back to the queue as if it were a download.
    const QJsonObject code
        = reply.value(QStringLiteral("downloadInfo")).toObject().value(QStringLiteral("code")).toObject();
    const qint64 fileId = fileIdOfParam(reply.value(QStringLiteral("param")));
    const QString result = text(code, "error");
    if (result == QLatin1String("10003") || result == QLatin1String("100032")) {
        setItemFailedWithText(fileId, result.toInt(), text(code, "redirect_url"));
        const QString source = text(code, "source_url");
        QString cookies;
        // An empty source address ends the test before the cookie lookup. The cookies themselves
        // are not used here, only whether some were found.
        return !source.isEmpty() && CefCookiesManage::instance()->getLoginCookies(source, cookies);
    }
    // A program the engine could not start is named with why, beside the code.
    const QString toolFailure = text(code, "tool_failure");
    if (!toolFailure.isEmpty())
        setItemFailedWithText(fileId, result.toInt(), toolFailure);
    else
        setItemFailed(fileId, result.toInt());
    return false;
}

void DataManage::reportDownloadRecord(const QString& quality)
{
    // All four values are put in by one arg call: the encoded system name may contain "%20", which
    // a further arg call would read as a placeholder.
    const QString body = QStringLiteral("product=%1&quality=%2&system=%3&application=%4")
                             .arg(AppUrl::instance()->argProductName(), quality, encodedOsVersion(),
                                  AppInfo::instance()->version());
    const QString endpoint = AppUrl::instance()->downloadRecord();
    qDebug() << "quality is " << QUrl(endpoint).toString(QUrl::RemoveQuery);
    postReport(endpoint, body.toUtf8());
}
