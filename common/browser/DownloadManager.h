#pragma once

#include "platform/webview/QCefDownloadItem.h"

#include <QHash>
#include <QObject>
#include <QSharedPointer>

// The downloads pages started, from the moment a view hands one over until it ends. Each is started
// through the save dialog, so the user picks the file. Whatever is still running when the
// application quits is cancelled. GUI thread only.
class DownloadManager final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(DownloadManager)

public:
    static DownloadManager* instance();

    void AddNewDownloadItem(const QSharedPointer<QCefDownloadItem>& item);
    void UpdateDownloadItem(const QSharedPointer<QCefDownloadItem>& item);

    int count() const { return m_items.size(); }
    bool contains(quint32 id) const { return m_items.contains(id); }
    void cancelAll();

    // The log record of an item under a heading.
    static QString describe(const QString& heading, const QCefDownloadItem& item);

private:
    DownloadManager();
    ~DownloadManager() override;

    QHash<quint32, QSharedPointer<QCefDownloadItem>> m_items;
};
