#pragma once

#include "downloader/storage/LibraryItem.h"

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>

class PlaylistAutoLoad;

// Keeps every pasted list and loads one at a time, in the order they were pasted; a finished
// list starts the next. GUI thread; the map is locked because views ask from their slots while a
// list finishes.
class PlaylistLoadMananger final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(PlaylistLoadMananger)

public:
    static PlaylistLoadMananger* instance();

    // A new list (row null) or the retry of a failed playlist row; quality is taken from the paste
    // settings when a page is queued.
    void start(const QString& listUrl, bool ballAnimation, const LibraryItemPtr& row, int quality,
        const QString& format);
    void stopAll();
    void deleteAll();
    void setAllPaused(bool paused);
    void stopForFileId(qint64 fileId);
    bool hasRunningLoader();
    PlaylistAutoLoad* nextLoader();
    int loaderCount();

public slots:
    void onLoadPageFinish(int uuid);

private:
    PlaylistLoadMananger() = default;

    QMap<int, PlaylistAutoLoad*> m_loaders;
    QMutex m_mutex;
    int m_nextUuid = 0;
};
