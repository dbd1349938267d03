#pragma once

#include "downloader/storage/LibraryItem.h"
#include "downloader/storage/PlaylistMusic.h"

#include <QObject>
#include <QVector>

class Database;

// The music player's list of tracks, kept in the playlist tables, and the signals through which
// the library views and the player learn what to show and play. The tables are the list's state:
// every read goes to the database. The program uses category 1 only. GUI thread.
class Playlist final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Playlist)

public:
    enum PlaylistState
    {
        Stopped = 0,
        Playing = 1,
        Paused = 2,
    };
    Q_ENUM(PlaylistState)

    static Playlist* instance();
    explicit Playlist(Database* database, QObject* parent = nullptr);

    QVector<PlaylistMusicPtr> getMusics(int categoryId);
    PlaylistMusicPtr getMusic(qint64 playlistId);
    // Replaces the category's tracks with every finished music file, newest first, and makes the
    // first one current. Without music nothing changes.
    void playAll(int categoryId);
    void playMusic(qint64 fileId, int categoryId);
    bool addMusic(qint64 fileId, int categoryId);
    bool addToPlaylist(const LibraryItemPtr& item, int categoryId, bool announce);
    void removeMusic(qint64 fileId);
    void clearMusics(int categoryId);
    void setCurrentMediaPlaying(qint64 fileId, bool playing);
    void setMediaState(qint64 fileId, Playlist::PlaylistState state);

signals:
    void sCurrentMediaChanged(qint64 fileId, const QString& title, const QString& filePath);
    void sCurrentMediaStateChanged(qint64 fileId, Playlist::PlaylistState state);
    void sMediaStateChanged(qint64 fileId, Playlist::PlaylistState state);
    void sAddMusic(qint64 fileId, qint64 playlistId);
    void sRemoveMusic(qint64 fileId);
    void sAlreadyInPlaylist(qint64 fileId);
    void sClearMusics(int categoryId);
    void sRefreshMusics(int categoryId);
    void sShowPlayer(bool show);

private:
    Database* const m_database;
};
