/*
 * Turns usage events into analytics payloads and passes them to a worker that queues them. One
 * process-wide object is made on the first call of instance(), for the flavour chosen through
 * setFlavour() or else derived from the application's name. sendEvent() may be called from another
 * thread: it builds the payload on the spot and hands it over in the worker's own thread.
 */
#include "common/core/GAnalytics.h"

#include "common/core/GAnalyticsWorker.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QThread>

#include <atomic>

namespace {

// Stands for "setFlavour() was not called", in which case the application's name decides.
constexpr int kFlavourUnset = -1;
std::atomic<int> s_flavour { kFlavourUnset };

GAnalytics::Flavour configuredFlavour()
{
    const int chosen = s_flavour.load();
    if (chosen != kFlavourUnset)
        return static_cast<GAnalytics::Flavour>(chosen);
    return QCoreApplication::applicationName() == QLatin1String("HarluneDownload")
        ? GAnalytics::Flavour::Downloader
        : GAnalytics::Flavour::Converter;
}

} // namespace

void GAnalytics::setFlavour(Flavour flavour)
{
    // Has to happen before the first instance() call, since the flavour is read once, when the
    // object is made.
    s_flavour.store(static_cast<int>(flavour));
}

GAnalytics* GAnalytics::instance()
{
    // The language runs this initialiser once even when several threads arrive together. The
    // object is never deleted.
    static GAnalytics* const object = [] {
        auto* created = new GAnalytics(configuredFlavour());
        // A first call from an add-file worker must not bind the timer and the network to that
        // thread; nothing thread-bound has started yet, so the move is safe.
        QCoreApplication* app = QCoreApplication::instance();
        // Without an application object there is no thread to move to, and it stays with the
        // calling thread.
        if (app && created->thread() != app->thread())
            created->moveToThread(app->thread());
        return created;
    }();
    return object;
}

GAnalytics::GAnalytics(Flavour flavour, QObject* parent)
    : QObject(parent)
    , m_flavour(flavour)
    , m_worker(new GAnalyticsWorker(this, flavour == Flavour::Downloader))
{
}

GAnalytics::~GAnalytics() = default;

void GAnalytics::setClientId(const QString& clientId)
{
    m_worker->setClientId(clientId);
}

void GAnalytics::setMeasurementId(const QString& measurementId)
{
    m_worker->setMeasurementId(measurementId);
}

void GAnalytics::setApiSecret(const QString& apiSecret)
{
    m_worker->setApiSecret(apiSecret);
}

void GAnalytics::setSendingEnabled(bool enabled)
{
    m_worker->setSendingEnabled(enabled);
}

void GAnalytics::setSendInterval(int milliseconds)
{
    m_worker->setSendInterval(milliseconds);
}

void GAnalytics::setLogLevel(LogLevel level)
{
    m_worker->setLogLevel(level);
}

QJsonObject GAnalytics::buildPayload(
    const QString& category, const QString& eventName, const QString& eventParamValue) const
{
    const QString clientId = m_worker->clientId();
    // The value becomes part of the event's name: "open" with "mp4" is sent as "open_mp4", and
    // with an empty value as plain "open".
    const QString name
        = eventParamValue.isEmpty() ? eventName : eventName + QLatin1Char('_') + eventParamValue;
    const QJsonObject params {
        { QStringLiteral("category"), category },
        { QStringLiteral("engagement_time_msec"), 100 },
        { QStringLiteral("session_id"), clientId },
        { QStringLiteral("operation_system"), QStringLiteral("Windows") },
    };
    const QJsonObject event { { QStringLiteral("name"), name }, { QStringLiteral("params"), params } };

    QJsonObject payload { { QStringLiteral("client_id"), clientId },
        { QStringLiteral("events"), QJsonArray { event } } };
    // The same id already serves as client and session id; the converter's payload carries it as
    // the user id too.
    if (m_flavour == Flavour::Converter)
        payload.insert(QStringLiteral("user_id"), clientId);
    return payload;
}

void GAnalytics::sendEvent(const QString& category, const QString& eventName, const QString& eventParamName,
    const QString& eventParamValue)
{
    // Accepted but not sent; the payload holds the value alone, inside the event's name.
    Q_UNUSED(eventParamName)
    const QJsonObject payload = buildPayload(category, eventName, eventParamValue);
    GAnalyticsWorker* worker = m_worker;
    // Called from the worker's thread the payload is queued at once. From another thread it is
    // copied into the call and waits for the event loop of the worker's thread, so sendEvent()
    // returns before it is queued.
    if (QThread::currentThread() == worker->thread())
        worker->enqueue(payload);
    else
        QMetaObject::invokeMethod(
            worker, [worker, payload] { worker->enqueue(payload); }, Qt::QueuedConnection);
}

void GAnalytics::sendEvent(const QString& eventName)
{
    sendEvent(QString(), eventName, QString(), QString());
}
