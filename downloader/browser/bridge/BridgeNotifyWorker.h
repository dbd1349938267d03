#pragma once

#include <QJsonValue>
#include <QMutex>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

// Turns the texts pages send to native code into notifications, on its own thread so that parsing
// never holds up the GUI thread. Texts are handled in the order they came.
class BridgeNotifyWorker final : public QThread
{
    Q_OBJECT
    Q_DISABLE_COPY(BridgeNotifyWorker)

public:
    explicit BridgeNotifyWorker(QObject* parent = nullptr);
    // Stops the loop and waits for the thread.
    ~BridgeNotifyWorker() override;

    void startWorker();
    // Texts still queued are dropped; the one being handled is finished.
    void stopWorker();
    void enqueue(const QString& text);

signals:
    void webJsNotify(QString key, QJsonValue value);

protected:
    void run() override;

private:
    void dispatchJson(const QString& text);

    bool m_running = false;
    QStringList m_queue;
    QMutex m_mutex;
    QWaitCondition m_wake;
};
