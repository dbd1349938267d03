#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

class GAnalyticsWorker;

// The usage-event service of both programs: each sendEvent builds one GA4 Measurement Protocol
// payload at once and hands it to the worker, which posts the queue in order. Callers never wait
// and never learn whether an event arrived. sendEvent may be called from any thread; the rest of
// the interface belongs to the thread the object lives on (the GUI thread for instance()).
class GAnalytics final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(GAnalytics)

public:
    enum LogLevel
    {
        Debug = 0,
        Info = 1,
        Error = 2
    };
    Q_ENUM(LogLevel)

    // The converter's payloads also carry "user_id"; only the downloader asks the search home
    // page for a cookie when the worker starts.
    enum class Flavour
    {
        Converter,
        Downloader
    };

    // Chooses the flavour of the object instance() creates; call it before the first instance().
    // Without it the application name decides: "HarluneDownload" is the downloader.
    static void setFlavour(Flavour flavour);
    // The process-wide object, created on the first call (from any thread; it always lives on
    // the application's thread) and never destroyed.
    static GAnalytics* instance();

    explicit GAnalytics(Flavour flavour, QObject* parent = nullptr);
    ~GAnalytics() override;

    Flavour flavour() const { return m_flavour; }
    GAnalyticsWorker* worker() const { return m_worker; }

    void setClientId(const QString& clientId);
    void setMeasurementId(const QString& measurementId);
    void setApiSecret(const QString& apiSecret);
    void setSendingEnabled(bool enabled);
    void setSendInterval(int milliseconds);
    void setLogLevel(LogLevel level);

    // The payload sendEvent queues for these texts.
    QJsonObject buildPayload(
        const QString& category, const QString& eventName, const QString& eventParamValue) const;

public slots:
    void sendEvent(const QString& category, const QString& eventName,
        const QString& eventParamName = QString(), const QString& eventParamValue = QString());
    void sendEvent(const QString& eventName);

private:
    const Flavour m_flavour;
    GAnalyticsWorker* m_worker;
};
