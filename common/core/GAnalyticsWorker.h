#pragma once

#include "common/core/GAnalytics.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QNetworkRequest>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// The transport behind GAnalytics: a first-in, first-out queue of payloads posted one at a time
// to the collect endpoint. A payload the collector refuses (4xx) is dropped; one that meets a
// server error or no answer goes to the back of the queue and is posted again on a later timer
// tick, at most MaxPostAttempts times in all, so it never holds back the payloads behind it.
// Payloads older than four hours when their turn comes are dropped. The queue lives in memory only.
class GAnalyticsWorker final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(GAnalyticsWorker)

public:
    struct QueuedMessage
    {
        QJsonObject payload;
        QDateTime time;
        int attempts = 0;
    };

    static constexpr int DefaultSendInterval = 30000;
    static constexpr qint64 MaxMessageAgeMs = 4LL * 60 * 60 * 1000;
    // Posts of one payload that end in a server error or no answer before it is given up.
    static constexpr int MaxPostAttempts = 5;
    // A post that moves no data for this long is given up and tried again later; one that hung
    // for ever would hold back every message after it.
    static constexpr int DefaultPostTimeout = 30000;

    GAnalyticsWorker(GAnalytics* owner, bool requestSearchCookie);
    ~GAnalyticsWorker() override;

    void enqueue(const QJsonObject& payload);

    void setSendingEnabled(bool enabled);
    bool isSendingEnabled() const { return m_sending; }
    void setSendInterval(int milliseconds);
    void setPostTimeout(int milliseconds);
    int sendInterval() const { return m_sendTimer.interval(); }
    void setLogLevel(GAnalytics::LogLevel level) { m_logLevel = level; }

    // The identity texts may be read from any thread.
    void setMeasurementId(const QString& measurementId);
    void setApiSecret(const QString& apiSecret);
    void setClientId(const QString& clientId);
    QString clientId() const;

    int queueLength() const { return m_queue.size(); }
    QString searchCookie() const { return m_searchCookie; }
    // Replaces the clock that stamps and ages queued payloads; tests use it to age messages.
    void setClock(std::function<QDateTime()> clock);

public slots:
    void postMessage();
    void postMessageFinished();

private:
    void requestSearchCookie();
    QUrl collectUrl() const;

    QNetworkAccessManager* m_postManager = nullptr;
    QNetworkReply* m_reply = nullptr;
    QList<QueuedMessage> m_queue;
    QTimer m_sendTimer;
    QNetworkRequest m_request;
    GAnalytics::LogLevel m_logLevel = GAnalytics::Error;
    mutable QMutex m_identityMutex;
    QString m_measurementId;
    QString m_apiSecret;
    QString m_clientId;
    QString m_searchCookie;
    QString m_collectBase;
    QString m_cookieHomePage;
    bool m_sending = false;
    std::function<QDateTime()> m_clock;
};
