#pragma once

#include "downloader/storage/LibraryItem.h"

#include <QJsonArray>
#include <QObject>
#include <QString>

// Loads one pasted list (playlist, channel, account, hashtag) page by page through the engine's
// search and hands every page to the batch worker. A playlist row stands for the list in the
// downloading queue until the first page is in, and carries the error when that page fails.
// GUI thread.
class PlaylistAutoLoad final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(PlaylistAutoLoad)

public:
    PlaylistAutoLoad(const QString& listUrl, bool ballAnimation, const LibraryItemPtr& row, QObject* parent);

    void setUuid(int uuid) { m_uuid = uuid; }
    int uuid() const { return m_uuid; }
    void setPaused(bool paused) { m_paused = paused; }
    void setFormat(const QString& format) { m_format = format; }
    bool isRunning() const { return m_running; }
    LibraryItemPtr playlistItem() const { return m_row; }
    QString url() const { return m_url; }

    void loadPage();
    void stop();
    void finishLoading();
    void queueItems(const QJsonArray& items, const QString& playlistTitle, const QString& searchType);
    QString pickQuality() const;

    // The site texts that mark photo posts, whose list searches need the search marker.
    static const QString& instagramDomain();
    static const QString& tiktokDomain();

public slots:
    void onSearchResult(int searchIndxId, int datetime, int searchSiteType, int httpcode, QString response);

signals:
    void sLoadPageFinish(int uuid);

private:
    void failRow(int code);

    QString m_url;
    QString m_format;
    QString m_searchType;
    QString m_playlistTitle;
    qint64 m_requestId = 0;
    int m_uuid = 0;
    bool m_running = false;
    bool m_stopped = false;
    bool m_ballAnimation = false;
    bool m_paused = false;
    LibraryItemPtr m_row;
    bool m_firstPage = true;
};
