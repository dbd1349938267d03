#pragma once

#include <QJsonArray>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class QNetworkReply;

// One advertisement placement.
struct AdItem
{
    QString bar;
    int direction = 0;
    int pointX = 0;
    int pointY = 0;
    int width = 0;
    int height = 0;
    QString picture;
    QString localPicture;
    QString text;
    int clickType = 0;
    QString url;
    bool showBanner = false;
    QString newProductBannerUrl;
    QString bannerUrl;
    QString bannerUrlText;
    int callbackId = 0;
};
using AdItemPtr = QSharedPointer<AdItem>;

// The advertisement placements: asked from the advertisement service, checked, kept in the
// settings, each placement's picture fetched into the snapshot folder through the engine; views
// read their placement by key after sAdInfoUpdate. One per process; GUI thread.
class Ad final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Ad)

public:
    static constexpr int RetryDelayMs = 3000;
    // Downloads of one placement's picture before it is given up.
    static constexpr int MaxPictureAttempts = 3;

    static Ad* instance();
    static void release();

    AdItemPtr adItem(const QString& key) const;
    bool isDataLoaded() const { return dataLoaded; }
    bool reloadAdData();
    bool parseAdData(const QJsonArray& array);
    void requestAdData();
    void downloadPicture(const AdItemPtr& item);
    void scheduleRetry();
    QString adServiceUrl() const;
    QString adQuery() const;

    // Whether the search page last showed a keyword search; names the ad click event of result rows.
    bool isSearchKeyword = true;

signals:
    void sAdInfoUpdate();

public slots:
    void onNetworkAdFinished(QNetworkReply* reply);
    void onDownloadDone(int callbackId, int threadIdx);
    void onDownloadBegin(int callbackId, int httpCode, int totoalSize, bool isHttpLive);
    void onSDownloadOperateState(int callbackId, int operatecode);

private:
    Ad();
    ~Ad() override;

    QNetworkAccessManager manager;
    QJsonArray adArray;
    bool dataLoaded = false;
    QMap<QString, AdItemPtr> parsedItems;
    QMap<int, AdItemPtr> pendingItems;
    QMap<QString, AdItemPtr> readyItems;
    QMutex mutex;
    QHash<QString, int> pictureAttempts;
};
