/*
 * Changes the stored track list through Database and tells listeners by signal what happened. No
 * track is kept in memory, so the signals that report an added, removed, cleared or replaced list
 * follow the database call, and a listener that reads the list back then does so after the change.
 */
#include "downloader/storage/Playlist.h"

#include "downloader/storage/Database.h"

#include <QDebug>

Playlist* Playlist::instance()
{
    static Playlist* const s_instance = new Playlist(Database::instance());
    return s_instance;
}

Playlist::Playlist(Database* database, QObject* parent)
    : QObject(parent)
    , m_database(database)
{
}

QVector<PlaylistMusicPtr> Playlist::getMusics(int categoryId)
{
    return m_database->getPlaylistMusics(categoryId);
}

PlaylistMusicPtr Playlist::getMusic(qint64 playlistId)
{
    return m_database->getPlaylistMusic(playlistId);
}

void Playlist::playAll(int categoryId)
{
    const QVector<LibraryItemPtr> musics = m_database->getLibraryItems(Database::librarySelectSql()
        + QStringLiteral(" WHERE (lib.state = 1 OR lib.state = 3) AND medialocation = 1 ORDER BY fileId DESC"));
    // Checked before the category is cleared, so a library without music leaves the old list in
    // place and first() below never meets an empty vector.
    if (musics.isEmpty())
        return;
    m_database->clearPlaylistCategory(categoryId);
    m_database->playlistInsertListToCategory(musics, categoryId);
    emit sShowPlayer(true);
    emit sRefreshMusics(categoryId);
    const LibraryItemPtr& first = musics.first();
    emit sCurrentMediaChanged(first->fileId, first->title, first->filePath);
}

void Playlist::playMusic(qint64 fileId, int categoryId)
{
    const LibraryItemPtr item = m_database->getLibraryItemByInsertTime(fileId);
    if (!item)
        return;
    // The result is ignored: false here only means that the track is already listed, and it is to
    // be played either way.
    addToPlaylist(item, categoryId, false);
    qDebug() << "######################playMusic" << item->filePath;
    emit sCurrentMediaChanged(fileId, item->title, item->filePath);
}

bool Playlist::addMusic(qint64 fileId, int categoryId)
{
    const LibraryItemPtr item = m_database->getLibraryItemByInsertTime(fileId);
    if (!item)
        return false;
    return addToPlaylist(item, categoryId, true);
}

// Returns true only when it called for a new row. The player is shown for a duplicate too, since
// that signal goes out before the check.
bool Playlist::addToPlaylist(const LibraryItemPtr& item, int categoryId, bool announce)
{
    if (!item)
        return false;
    emit sShowPlayer(true);
    // A negative id means that this category does not list the file yet; other categories are not
    // considered.
    if (m_database->getPlaylistId(item->fileId, categoryId) < 0) {
        const qint64 playlistId
            = m_database->playlistInsert(item->fileId, categoryId, item->filePath, item->title, item->duration);
        emit sAddMusic(item->fileId, playlistId);
        return true;
    }
    if (announce)
        emit sAlreadyInPlaylist(item->fileId);
    return false;
}

void Playlist::removeMusic(qint64 fileId)
{
    m_database->removePlaylistByFileId(fileId);
    emit sRemoveMusic(fileId);
}

void Playlist::clearMusics(int categoryId)
{
    m_database->clearPlaylistCategory(categoryId);
    emit sClearMusics(categoryId);
    emit sShowPlayer(false);
}

void Playlist::setCurrentMediaPlaying(qint64 fileId, bool playing)
{
    emit sCurrentMediaStateChanged(fileId, playing ? Playing : Paused);
}

void Playlist::setMediaState(qint64 fileId, Playlist::PlaylistState state)
{
    emit sMediaStateChanged(fileId, state);
}
