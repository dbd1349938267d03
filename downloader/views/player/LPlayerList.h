#pragma once

#include "downloader/storage/PlaylistMusic.h"

#include <QObject>
#include <QUrl>
#include <QVector>

#include <random>

class PlaylistThread;

// The music player's play queue: the queued tracks in play order, the current one, the play mode
// and the player state file that brings the player back after a restart. It plays nothing itself:
// the player bar turns its signals into playback. GUI thread; only the delayed automatic steps
// pass through a worker thread.
class LPlayerList final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(LPlayerList)

public:
    enum PlaybackMode
    {
        Sequential = 1,
        Random = 2,
        Single = 3,
    };
    Q_ENUM(PlaybackMode)

    // Operation codes of the delayed steps.
    enum Operate
    {
        StepForward = 1,
        StepBackward = 2,
    };

    explicit LPlayerList(QObject* parent = nullptr);
    ~LPlayerList() override;

    void setMedias(const QVector<PlaylistMusicPtr>& entries);
    void addMedia(const PlaylistMusicPtr& entry);
    void addMedia(qint64 fileId, const QString& title, const QString& path);
    void removeMedia(int index);
    void removeFileId(qint64 fileId);
    void clear();
    void resetCurrentIndex();

    int mediaCount() const { return m_entries.size(); }
    int currentIndex() const { return m_currentIndex; }
    PlaylistMusicPtr currentMedia() const;
    qint64 currentFileId() const;
    bool isCurrent(qint64 fileId) const;
    bool playFileId(qint64 fileId);
    int playableCount() const;
    QVector<PlaylistMusicPtr> medias() const { return m_entries; }

    // A valid index makes that entry current and plays it; a negative one restores the state file.
    void setCurrentIndex(int index);
    void saveState(qint64 position, qint64 duration, int volume);

    void setPlaybackMode(PlaybackMode mode);
    PlaybackMode playbackMode() const { return m_mode; }
    void clearBackward() { m_backward = false; }
    void stopThread();

    // The state file's path; StoragePath's unless a test sets another.
    void setStateFilePath(const QString& path) { m_stateFile = path; }
    QString stateFilePath() const { return m_stateFile; }

signals:
    void playbackModeChanged(LPlayerList::PlaybackMode mode);
    void currentMediaChanged(qint64 fileId, const QUrl& media, const QString& title);
    void currentMediaShow(
        const QUrl& media, const QString& title, int duration, int allDuration, int playmode, int volume);
    void sUpdatePlayerThumbnail(qint64 fileId);
    // An entry became current by play or step (not by restore): the library pages select its row.
    void sPlayMusic(qint64 fileId);

public slots:
    void nextMedia(bool manual = false);
    void preMedia(bool manual = false);
    void nextMediaByRemove(bool manual = false);
    void mediaEnded();
    void onPlaylistOperate(int op);

private slots:
    void onNotifyMusicPlayState();

private:
    int indexOf(qint64 fileId) const;
    int randomIndex();
    void restoreState();

    QVector<PlaylistMusicPtr> m_entries;
    int m_currentIndex = -1;
    PlaybackMode m_mode = Sequential;
    PlaylistThread* m_worker = nullptr;
    bool m_backward = false;
    QString m_stateFile;
    std::minstd_rand m_random;
};
