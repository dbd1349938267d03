/*
 * Runs a thread that takes queued texts in order and emits each one holding a key and a value as
 * webJsNotify. The queue and the running flag share one mutex, and a wait condition lets the
 * thread sleep while there is nothing to do.
 */
#include "downloader/browser/bridge/BridgeNotifyWorker.h"

#include "common/core/DebugLog.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>

BridgeNotifyWorker::BridgeNotifyWorker(QObject* parent)
    : QThread(parent)
{
}

BridgeNotifyWorker::~BridgeNotifyWorker()
{
    stopWorker();
    // Joins the thread before the mutex and queue that run() uses are destroyed.
    wait();
}

void BridgeNotifyWorker::startWorker()
{
    {
        QMutexLocker lock(&m_mutex);
        m_running = true;
    }
    start(InheritPriority);
}

void BridgeNotifyWorker::stopWorker()
{
    {
        QMutexLocker lock(&m_mutex);
        m_running = false;
        m_wake.wakeAll();
    }
    exit(0);
}

void BridgeNotifyWorker::enqueue(const QString& text)
{
    QMutexLocker lock(&m_mutex);
    m_queue.append(text);
    m_wake.wakeOne();
}

void BridgeNotifyWorker::run()
{
    for (;;) {
        QString text;
        {
            QMutexLocker lock(&m_mutex);
            // Rechecked in a loop because a wait can wake with the queue still empty.
            while (m_running && m_queue.isEmpty())
                m_wake.wait(&m_mutex);
            // Stopping wins over pending work: texts still queued are left undelivered.
            if (!m_running)
                return;
            text = m_queue.takeFirst();
        }
        // Called with the mutex released, so a directly connected slot may call enqueue() without
        // deadlocking.
        dispatchJson(text);
    }
}

void BridgeNotifyWorker::dispatchJson(const QString& text)
{
    // A page chooses the text: the log quotes a bounded slice of it.
    qDebug().noquote() << "[webCall]" << DebugLog::slice(text);
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject())
        return;
    const QJsonObject object = document.object();
    if (!object.contains(QStringLiteral("key")) || !object.contains(QStringLiteral("value")))
        return;
    // A key that is not a string arrives as an empty string.
    emit webJsNotify(object.value(QStringLiteral("key")).toString(), object.value(QStringLiteral("value")));
}
