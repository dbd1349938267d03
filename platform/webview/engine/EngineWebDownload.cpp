/*
 * Presents an engine download item through a QPointer, which turns null when the engine deletes
 * the item, so queries then give empty values and commands do nothing. Progress and state changes
 * both end in one handler without arguments; whoever set it reads the new values back through the
 * getters.
 */
#include "platform/webview/engine/EngineWebDownload.h"

#include <QWebEngineDownloadItem>

// The way to get a download that reports: the constructor connects nothing, since the weak pointer
// needed here exists only once a shared_ptr owns the object.
std::shared_ptr<EngineWebDownload> EngineWebDownload::create(QWebEngineDownloadItem* item)
{
    auto download = std::make_shared<EngineWebDownload>(item);
    // The item outlives its view's interest in it: reports reach only a download still held.
    const std::weak_ptr<EngineWebDownload> weak = download;
    const auto update = [weak] {
        // The locked pointer keeps the download alive while its handler runs, even if the handler
        // drops the last other reference.
        if (const auto held = weak.lock()) {
            if (held->m_updateHandler)
                held->m_updateHandler();
        }
    };
    // The item is sender and context alike, so the connections end with it and need no
    // disconnecting.
    QObject::connect(item, &QWebEngineDownloadItem::downloadProgress, item, update);
    QObject::connect(item, &QWebEngineDownloadItem::stateChanged, item, update);
    return download;
}

EngineWebDownload::EngineWebDownload(QWebEngineDownloadItem* item)
    : m_item(item)
{
}

bool EngineWebDownload::isAlive() const
{
    return !m_item.isNull();
}

quint32 EngineWebDownload::id() const
{
    return m_item ? m_item->id() : 0;
}

QUrl EngineWebDownload::url() const
{
    return m_item ? m_item->url() : QUrl();
}

QString EngineWebDownload::fileName() const
{
    return m_item ? m_item->downloadFileName() : QString();
}

QString EngineWebDownload::directory() const
{
    return m_item ? m_item->downloadDirectory() : QString();
}

QString EngineWebDownload::mimeType() const
{
    return m_item ? m_item->mimeType() : QString();
}

WebDownloadBackend::State EngineWebDownload::state() const
{
    // A dropped item can make no more progress, so it counts as cancelled rather than interrupted.
    if (!m_item)
        return Cancelled;
    switch (m_item->state()) {
    case QWebEngineDownloadItem::DownloadRequested:
        return Requested;
    case QWebEngineDownloadItem::DownloadInProgress:
        return InProgress;
    case QWebEngineDownloadItem::DownloadCompleted:
        return Completed;
    case QWebEngineDownloadItem::DownloadCancelled:
        return Cancelled;
    case QWebEngineDownloadItem::DownloadInterrupted:
        return Interrupted;
    }
    // Reached only by a value outside the cases above.
    return Interrupted;
}

qint64 EngineWebDownload::totalBytes() const
{
    return m_item ? m_item->totalBytes() : 0;
}

qint64 EngineWebDownload::receivedBytes() const
{
    return m_item ? m_item->receivedBytes() : 0;
}

void EngineWebDownload::accept(const QString& directory, const QString& fileName)
{
    if (!m_item)
        return;
    // Folder and name come first: the engine takes them only until the download is accepted.
    m_item->setDownloadDirectory(directory);
    m_item->setDownloadFileName(fileName);
    m_item->accept();
}

void EngineWebDownload::pause()
{
    if (m_item)
        m_item->pause();
}

void EngineWebDownload::resume()
{
    if (m_item)
        m_item->resume();
}

void EngineWebDownload::cancel()
{
    if (m_item)
        m_item->cancel();
}

void EngineWebDownload::setUpdateHandler(std::function<void()> handler)
{
    // Replaces the earlier handler; an empty function ends the reports.
    m_updateHandler = std::move(handler);
}
