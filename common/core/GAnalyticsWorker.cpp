/*
 * Sends queued usage events over HTTP, one post at a time. A tick of the timer runs postMessage,
 * which discards stale heads, stops the timer and posts the first message; postMessageFinished
 * then removes or requeues that message and either posts the next one at once or restarts the
 * timer. A non-null m_reply marks a post in flight, and the head of the queue belongs to that post
 * until it ends. The mutex covers only the identity texts; the queue, timer and reply are used
 * without a lock.
 */
#include "common/core/GAnalyticsWorker.h"

#include "common/core/DeploymentSettings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>

GAnalyticsWorker::GAnalyticsWorker(GAnalytics* owner, bool requestSearchCookie)
    : QObject(owner)
    , m_sendTimer(this)
    , m_clock([] { return QDateTime::currentDateTime(); })
{
    const DeploymentSettings& settings = DeploymentSettings::instance();
    m_collectBase = settings.address(QStringLiteral("gaCollectUrl"));
    m_cookieHomePage = settings.value(QStringLiteral("gaCookieHomePage"));

    // Deferred to the event loop so the request runs on the thread the worker ends up living on.
    if (requestSearchCookie)
        QMetaObject::invokeMethod(
            this, [this] { this->requestSearchCookie(); }, Qt::QueuedConnection);

    m_request.setHeader(
        QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json; charset=utf-8"));
    m_request.setHeader(QNetworkRequest::UserAgentHeader,
        QStringLiteral("%1/%2").arg(
            QCoreApplication::applicationName(), QCoreApplication::applicationVersion()));
    // A 3xx answer is therefore handed back as it is, and postMessageFinished counts it as neither
    // success nor refusal, so the message is tried again.
    m_request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    m_request.setTransferTimeout(DefaultPostTimeout);

    // The timer is only set up here; setSendingEnabled(true) starts it.
    m_sendTimer.setInterval(DefaultSendInterval);
    connect(&m_sendTimer, &QTimer::timeout, this, &GAnalyticsWorker::postMessage);
}

GAnalyticsWorker::~GAnalyticsWorker() = default;

void GAnalyticsWorker::enqueue(const QJsonObject& payload)
{
    // A requeued message keeps this first time stamp, so retries do not lengthen its life.
    m_queue.append(QueuedMessage { payload, m_clock() });
}

void GAnalyticsWorker::setSendingEnabled(bool enabled)
{
    // Starting a running QTimer begins its interval afresh, so a repeated enable would push the
    // next tick back.
    if (enabled == m_sending)
        return;
    m_sending = enabled;
    if (enabled)
        m_sendTimer.start();
    else
        m_sendTimer.stop();
}

void GAnalyticsWorker::setSendInterval(int milliseconds)
{
    m_sendTimer.setInterval(milliseconds);
}

void GAnalyticsWorker::setMeasurementId(const QString& measurementId)
{
    QMutexLocker lock(&m_identityMutex);
    m_measurementId = measurementId;
}

void GAnalyticsWorker::setApiSecret(const QString& apiSecret)
{
    QMutexLocker lock(&m_identityMutex);
    m_apiSecret = apiSecret;
}

void GAnalyticsWorker::setClientId(const QString& clientId)
{
    QMutexLocker lock(&m_identityMutex);
    m_clientId = clientId;
}

QString GAnalyticsWorker::clientId() const
{
    QMutexLocker lock(&m_identityMutex);
    return m_clientId;
}

void GAnalyticsWorker::setClock(std::function<QDateTime()> clock)
{
    m_clock = std::move(clock);
}

// Built anew for each post, so a changed id or secret takes effect with the next one.
QUrl GAnalyticsWorker::collectUrl() const
{
    QMutexLocker lock(&m_identityMutex);
    return QUrl(m_collectBase + QStringLiteral("/mp/collect?measurement_id=") + m_measurementId
            + QStringLiteral("&api_secret=") + m_apiSecret,
        QUrl::TolerantMode);
}

void GAnalyticsWorker::setPostTimeout(int milliseconds)
{
    // m_request is the template for later posts; one already under way keeps its old timeout.
    m_request.setTransferTimeout(milliseconds);
}

void GAnalyticsWorker::postMessage()
{
    // A tick while a post is still out (sending switched back on meanwhile) must not start a
    // second one: the finished post removes the head, which would then drop an unsent message.
    if (m_reply)
        return;

    // Finds the first message still young enough to send. The limit is 14,400,000 ms: a head of
    // exactly that age is still posted, one a millisecond older is removed and the next is looked
    // at.
    for (;;) {
        if (m_queue.isEmpty()) {
            // An earlier pass may have stopped the timer while dropping stale messages; without
            // this start, later events would find no tick to send them.
            m_sendTimer.start();
            return;
        }
        m_sendTimer.stop();
        if (m_queue.first().time.msecsTo(m_clock()) <= MaxMessageAgeMs)
            break;
        m_queue.removeFirst();
    }

    // The head is still counted here, so a size of 1 means that nothing follows on this
    // connection.
    const QByteArray connection
        = m_queue.size() > 1 ? QByteArrayLiteral("keep-alive") : QByteArrayLiteral("close");
    const QByteArray body = QJsonDocument(m_queue.first().payload).toJson(QJsonDocument::Compact);
    m_request.setRawHeader(QByteArrayLiteral("Connection"), connection);
    m_request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    m_request.setUrl(collectUrl());

    if (!m_postManager)
        m_postManager = new QNetworkAccessManager(this);
    m_reply = m_postManager->post(m_request, body);
    connect(m_reply, &QNetworkReply::finished, this, &GAnalyticsWorker::postMessageFinished);
}

void GAnalyticsWorker::postMessageFinished()
{
    QNetworkReply* reply = m_reply;
    if (!reply || !reply->isFinished())
        return;
    // Cleared before postMessage is called below, which returns at once while m_reply is set.
    m_reply = nullptr;
    // Without an HTTP answer, as after a timeout, the attribute is invalid and becomes 0, which
    // leads to the retry at the end.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // This slot runs inside the reply's own signal, so the reply cannot be deleted directly.
    reply->deleteLater();

    if (m_queue.isEmpty()) {
        m_sendTimer.start();
        return;
    }
    if (status >= 200 && status <= 299) {
        // The next post does not wait for a tick, so a backlog drains as fast as the answers come
        // in.
        m_queue.removeFirst();
        postMessage();
        return;
    }
    // The head leaves the queue whatever follows. After a fifth failed post attempts becomes 5,
    // which is no longer below MaxPostAttempts, and the message is not appended again.
    QueuedMessage message = m_queue.takeFirst();
    // A refusal stays a refusal however often the same payload is sent: it is dropped and the
    // next one goes out at once.
    if (status >= 400 && status <= 499) {
        qDebug() << "[GAnalyticsWorker] event refused with status" << status;
        postMessage();
        return;
    }
    // A server error or no answer: tried again after the others, a bounded number of times.
    if (++message.attempts < MaxPostAttempts)
        m_queue.append(message);
    else
        qDebug() << "[GAnalyticsWorker] event given up after" << message.attempts << "posts";
    m_sendTimer.start();
}

void GAnalyticsWorker::requestSearchCookie()
{
    // A manager and jar of its own keep these cookies apart from the event posts; both go when the
    // reply is done.
    auto* manager = new QNetworkAccessManager(this);
    manager->setCookieJar(new QNetworkCookieJar(manager));
    const QUrl url(m_cookieHomePage);
    QNetworkReply* reply = manager->get(QNetworkRequest(url));
    connect(reply, &QNetworkReply::finished, this, [this, manager, reply, url] {
        if (reply->error() != QNetworkReply::NoError) {
            qDebug().noquote() << QStringLiteral("[GAnalyticsWorker get cookie error]: ")
                    + reply->errorString();
        } else {
            QString joined;
            const QList<QNetworkCookie> cookies = manager->cookieJar()->cookiesForUrl(url);
            for (const QNetworkCookie& cookie : cookies)
                joined += QString::fromUtf8(cookie.toRawForm()) + QLatin1Char(';');
            m_searchCookie = joined;
            // The raw form includes attributes, so "A=1; path=/;NID=5; path=/;" splits into "A=1",
            // " path=/", "NID=5" and so on, and "NID=5" is kept. Without a matching part the whole
            // joined text stays.
            const QStringList parts = joined.split(QLatin1Char(';'));
            for (const QString& part : parts) {
                if (part.contains(QLatin1String("NID"))) {
                    m_searchCookie = part;
                    break;
                }
            }
        }
        reply->deleteLater();
        manager->deleteLater();
    });
}
