/*
 * Fetches the advertisement placements as JSON, turns them into items and has the engine download
 * their pictures. An answer runs from requestAdData through onNetworkAdFinished to parseAdData,
 * which starts the downloads; the engine's signals then lead to onDownloadDone. Items are found by
 * bar name in parsedItems and readyItems, and by the engine's callback id in pendingItems while a
 * picture is on its way. The maps share the same item objects, so a change to an item shows in
 * each of them. Readers take ready items through adItem and learn of new ones from sAdInfoUpdate.
 */
#include "downloader/app/services/Ad.h"

#include "downloader/app/AppUrl.h"
#include "downloader/app/FileUtils.h"
#include "downloader/app/UrlTools.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Config.h"
#include "downloader/storage/StoragePath.h"

#include <QDebug>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

#include <cmath>

namespace {

// Made by the first call of instance() and deleted by release(); a later instance() starts again
// with a new object. No lock guards the pointer, so the first call must not run on two threads at
// once.
Ad* s_ad = nullptr;

int sizeOf(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // Text that is not a plain whole number, such as "120px" or an empty string, gives 0.
    return ok ? value : 0;
}

int directionOf(const QString& word)
{
    static const QStringList words{QStringLiteral("LeftTop"), QStringLiteral("LeftBottom"), QStringLiteral("RightTop"),
        QStringLiteral("RightBottom")};
    // The position in the list is the code: "RightTop" gives 2. An unknown word gives -1 from
    // indexOf, raised to 0, and so counts as "LeftTop".
    return qMax(0, int(words.indexOf(word)));
}

int clickTypeOf(const QString& word)
{
    static const QStringList words{QStringLiteral("explorer"), QStringLiteral("browse"), QStringLiteral("boxdialog")};
    return qMax(0, int(words.indexOf(word)));
}

// Every key a placement needs, with its type; the first missing one rejects the whole array.
bool isComplete(const QJsonValue& value)
{
    const QJsonObject entry = value.toObject();
    if (!entry.value(QStringLiteral("Broadcasts")).isArray() || !entry.value(QStringLiteral("BroadcastRect")).isObject())
        return false;
    // Checking the first broadcast is enough, since itemFrom reads no other.
    const QJsonArray broadcasts = entry.value(QStringLiteral("Broadcasts")).toArray();
    if (broadcasts.isEmpty() || !broadcasts.first().isObject())
        return false;
    const QJsonObject broadcast = broadcasts.first().toObject();
    if (!broadcast.value(QStringLiteral("Picture")).isString() || !broadcast.value(QStringLiteral("Text")).isString()
        || !broadcast.value(QStringLiteral("Behavior")).isObject())
        return false;
    const QJsonObject behavior = broadcast.value(QStringLiteral("Behavior")).toObject();
    if (!behavior.value(QStringLiteral("ClickType")).isString() || !behavior.value(QStringLiteral("Url")).isString())
        return false;
    const QJsonObject rect = entry.value(QStringLiteral("BroadcastRect")).toObject();
    if (!rect.value(QStringLiteral("Bar")).isString() || !rect.value(QStringLiteral("Width")).isString()
        || !rect.value(QStringLiteral("Height")).isString() || !rect.value(QStringLiteral("Pos")).isObject())
        return false;
    const QJsonObject pos = rect.value(QStringLiteral("Pos")).toObject();
    if (!pos.value(QStringLiteral("Direction")).isString() || !pos.value(QStringLiteral("Point")).isObject())
        return false;
    const QJsonObject point = pos.value(QStringLiteral("Point")).toObject();
    return point.value(QStringLiteral("X")).isDouble() && point.value(QStringLiteral("Y")).isDouble();
}

// Expects an entry that isComplete has accepted and reads the required keys without checking them
// again.
AdItemPtr itemFrom(const QJsonObject& entry, const QString& language)
{
    const QJsonObject broadcast = entry.value(QStringLiteral("Broadcasts")).toArray().first().toObject();
    const QJsonObject behavior = broadcast.value(QStringLiteral("Behavior")).toObject();
    const QJsonObject rect = entry.value(QStringLiteral("BroadcastRect")).toObject();
    const QJsonObject pos = rect.value(QStringLiteral("Pos")).toObject();
    const QJsonObject point = pos.value(QStringLiteral("Point")).toObject();
    auto item = AdItemPtr::create();
    item->bar = rect.value(QStringLiteral("Bar")).toString();
    item->direction = directionOf(pos.value(QStringLiteral("Direction")).toString());
    // Fractions are cut towards zero: 12.9 becomes 12 and -3.7 becomes -3.
    item->pointX = int(std::trunc(point.value(QStringLiteral("X")).toDouble()));
    item->pointY = int(std::trunc(point.value(QStringLiteral("Y")).toDouble()));
    item->width = sizeOf(rect.value(QStringLiteral("Width")).toString());
    item->height = sizeOf(rect.value(QStringLiteral("Height")).toString());
    item->picture = broadcast.value(QStringLiteral("Picture")).toString();
    item->text = broadcast.value(QStringLiteral("Text")).toString();
    item->clickType = clickTypeOf(behavior.value(QStringLiteral("ClickType")).toString());
    item->url = behavior.value(QStringLiteral("Url")).toString();
    // The banner keys are optional, and "showBanner" opens the way to them all: even when it is
    // false the others are read, and without it they are ignored. A language missing from
    // "allBannerUrlText" leaves the text empty.
    if (broadcast.contains(QStringLiteral("showBanner"))) {
        item->showBanner = broadcast.value(QStringLiteral("showBanner")).toBool();
        item->bannerUrl = broadcast.value(QStringLiteral("bannerUrl")).toString();
        item->bannerUrlText
            = broadcast.value(QStringLiteral("allBannerUrlText")).toObject().value(language).toString();
        item->newProductBannerUrl = broadcast.value(QStringLiteral("newProductBannerUrl")).toString();
    }
    return item;
}

} // namespace

Ad* Ad::instance()
{
    if (!s_ad)
        s_ad = new Ad;
    return s_ad;
}

void Ad::release()
{
    delete s_ad;
    s_ad = nullptr;
}

Ad::Ad()
{
    connect(&manager, &QNetworkAccessManager::finished, this, &Ad::onNetworkAdFinished);
    Spindrel* engine = Spindrel::instance();
    connect(engine, &Spindrel::sDownloadDone, this, &Ad::onDownloadDone);
    // The slot does not use the size, so 0 is passed instead of narrowing the 64-bit value to int.
    connect(engine, &Spindrel::sDownloadBegin, this,
        [this](int callbackId, int httpCode, qlonglong, bool isHttpLive) {
            onDownloadBegin(callbackId, httpCode, 0, isHttpLive);
        });
    connect(engine, &Spindrel::sDownloadOperateState, this, &Ad::onSDownloadOperateState);
}

Ad::~Ad() = default;

AdItemPtr Ad::adItem(const QString& key) const
{
    // An unknown key, or a placement that is not ready yet, gives a null item, so callers must
    // test it.
    return readyItems.value(key);
}

QString Ad::adServiceUrl() const
{
    return AppUrl::instance()->getAdvertisement();
}

QString Ad::adQuery() const
{
    // Query values are encoded: names and codes come from configuration we do not write.
    const auto encode = [](const QString& value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); };
    // Encoding keeps a value inside its own parameter: a product "A&B" is sent as "A%26B". Each
    // value gets its own arg() call on its own string, so no later arg() can read a "%26" as a
    // place marker.
    return QStringLiteral("product=%1").arg(encode(AppUrl::instance()->argProductName())) + QLatin1Char('&')
        + QStringLiteral("platform=%1").arg(encode(AppUrl::instance()->argPlatformNameWin()))
        + QStringLiteral("&lang=") + encode(StoragePath::languageFile(QString()));
}

void Ad::requestAdData()
{
    const QString address = adServiceUrl() + QLatin1Char('?') + adQuery();
    qDebug().noquote() << "adUrl = " + address;
    const QUrl url(address, QUrl::TolerantMode);
    if (!url.isValid() || !isUrl(address)
        || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return;
    manager.clearAccessCache();
    manager.clearConnectionCache();
    manager.get(QNetworkRequest(url));
}

// No attempts are counted, so requests go on at this interval for as long as the answers lead back
// here. A waiting timer ends with the object.
void Ad::scheduleRetry()
{
    QTimer::singleShot(RetryDelayMs, this, &Ad::requestAdData);
}

// A network error, an empty body, a top level that is no object, a missing "data" array or an
// incomplete placement leads to a retry. Malformed JSON and any other result code end the round
// until someone calls requestAdData again.
void Ad::onNetworkAdFinished(QNetworkReply* reply)
{
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        scheduleRetry();
        return;
    }
    const QByteArray body = reply->readAll().trimmed();
    if (body.isEmpty()) {
        scheduleRetry();
        return;
    }
    qDebug("[Json]: %s", body.constData());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return;
    if (!document.isObject()) {
        scheduleRetry();
        return;
    }
    const QJsonObject object = document.object();
    // A missing key on the way gives an empty string, which counts as a refusal too.
    if (object.value(QStringLiteral("code")).toObject().value(QStringLiteral("error")).toString()
        != QLatin1String("00000"))
        return;
    dataLoaded = true;
    if (!object.value(QStringLiteral("data")).isArray()) {
        scheduleRetry();
        return;
    }
    adArray = object.value(QStringLiteral("data")).toArray();
    const QString text = QString::fromUtf8(QJsonDocument(adArray).toJson());
    Config* config = Config::instance();
    // The settings are written only when the text differs from what they hold.
    if (config->getAdData() != text)
        config->setAdData(text);
    if (!parseAdData(adArray))
        scheduleRetry();
}

// Parses the kept array again without a request, which picks up a changed interface language.
bool Ad::reloadAdData()
{
    return parseAdData(adArray);
}

bool Ad::parseAdData(const QJsonArray& array)
{
    parsedItems.clear();
    const QString language = AppUrl::instance()->uiLanguage();
    for (const QJsonValue& value : array) {
        // The return comes before the second loop, so an incomplete placement leaves readyItems as
        // it was and starts no download.
        if (!isComplete(value))
            return false;
        const AdItemPtr item = itemFrom(value.toObject(), language);
        // When two placements name the same bar, the first one stays.
        if (!parsedItems.contains(item->bar))
            parsedItems.insert(item->bar, item);
    }
    // The loop runs over a copy because sAdInfoUpdate is emitted inside it, and a receiver that
    // calls reloadAdData would clear parsedItems under the iterator.
    const QMap<QString, AdItemPtr> items = parsedItems;
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        const AdItemPtr& item = it.value();
        if (it.key() == QLatin1String("Exit"))
            readyItems.insert(it.key(), item);
        else
            downloadPicture(item);
        // Placements with a banner are published at once, without waiting for the picture;
        // onDownloadDone announces them again when it is there.
        if (item->showBanner || !item->newProductBannerUrl.isEmpty()) {
            readyItems.insert(it.key(), item);
            emit sAdInfoUpdate();
        }
    }
    return true;
}

// A new-product banner takes the place of the ordinary picture. Attempts are counted by address
// rather than by item, so parsing the same data again does not reset the limit.
void Ad::downloadPicture(const AdItemPtr& item)
{
    const bool banner = !item->newProductBannerUrl.isEmpty();
    const QString source = banner ? item->newProductBannerUrl : item->picture;
    qDebug().noquote() << "picture: " + source;
    const QUrl url(source);
    if (!isUrl(source) || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return;
    const QString target = StoragePath::getSnapshotPath(source);
    if (banner)
        item->newProductBannerUrl = target;
    else
        item->localPicture = target;
    if (QFileInfo::exists(target) && isPngOrJpegFile(target)) {
        // An item from an earlier parse gives way to the one the latest parse made for the same
        // bar.
        readyItems.insert(item->bar, parsedItems.value(item->bar, item));
        emit sAdInfoUpdate();
        return;
    }
    // A picture the server refuses is not asked for again and again.
    if (++pictureAttempts[source] > MaxPictureAttempts)
        return;
    const int id = Spindrel::instance()->downloadFile(source, target, QString(), false, 0, 0);
    item->callbackId = id;
    pendingItems.insert(id, item);
}

void Ad::onDownloadBegin(int callbackId, int httpCode, int totoalSize, bool isHttpLive)
{
    // Code 404 hands the item to downloadPicture again, while 200 and 503 leave it alone.
    Q_UNUSED(totoalSize)
    Q_UNUSED(isHttpLive)
    if (httpCode == 200 || httpCode >= 499)
        return;
    const AdItemPtr item = pendingItems.value(callbackId);
    if (item)
        downloadPicture(item);
}

void Ad::onDownloadDone(int callbackId, int threadIdx)
{
    // Reports with another thread index are passed over, and so are ids that are not pending,
    // which belong to other downloads.
    if (threadIdx != -1)
        return;
    const AdItemPtr item = pendingItems.value(callbackId);
    if (!item)
        return;
    {
        // The block ends before the signal, so receivers run without the lock held.
        QMutexLocker lock(&mutex);
        pendingItems.remove(item->callbackId);
    }
    item->callbackId = -1;
    readyItems.insert(item->bar, item);
    emit sAdInfoUpdate();
}

void Ad::onSDownloadOperateState(int callbackId, int operatecode)
{
    // Other codes are ignored; this one starts another attempt, within downloadPicture's limit, if
    // the item is still pending.
    if (operatecode != 64)
        return;
    const AdItemPtr item = pendingItems.value(callbackId);
    if (item)
        downloadPicture(item);
}
