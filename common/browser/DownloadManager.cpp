/*
 * Keeps a shared pointer to each unfinished download under its id, which holds the item alive
 * while it runs. A view adds an item, later updates remove it once it is cancelled or complete,
 * and quitting cancels what is left.
 */
#include "common/browser/DownloadManager.h"

#include <QCoreApplication>
#include <QDebug>

DownloadManager* DownloadManager::instance()
{
    static DownloadManager manager;
    return &manager;
}

DownloadManager::DownloadManager()
{
    // Connected only if the application object exists at the first instance() call; the destructor
    // cancels in either case.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &DownloadManager::cancelAll);
}

DownloadManager::~DownloadManager()
{
    cancelAll();
}

QString DownloadManager::describe(const QString& heading, const QCefDownloadItem& item)
{
    return heading
        + QStringLiteral(
            "\n  id: %1\n  name: %2\n  path: %3\n  percent: %4%, %5/%6\n  canceled: %7\n  complete: %8")
              .arg(item.id())
              .arg(item.suggestedFileName(), item.fullPath())
              .arg(item.percentComplete())
              .arg(item.totalBytes())
              .arg(item.receivedBytes())
              .arg(item.isCanceled())
              .arg(item.isComplete());
}

void DownloadManager::AddNewDownloadItem(const QSharedPointer<QCefDownloadItem>& item)
{
    if (!item)
        return;
    qDebug().noquote() << describe(QStringLiteral("DownloadManager::AddNewDownloadItem:"), *item);
    // Stored before it starts, so an update that arrives during start() finds it.
    m_items.insert(item->id(), item);
    item->start(QString(), true);
}

void DownloadManager::UpdateDownloadItem(const QSharedPointer<QCefDownloadItem>& item)
{
    if (!item)
        return;
    qDebug().noquote() << describe(QStringLiteral("DownloadManager::UpdateDownloadItem:"), *item);
    if (item->isCanceled() || item->isComplete())
        m_items.remove(item->id());
}

void DownloadManager::cancelAll()
{
    // Works on a copy with the table already empty: an update caused by cancel() cannot disturb
    // the loop.
    const auto items = m_items;
    m_items.clear();
    for (const auto& item : items)
        item->cancel();
}
