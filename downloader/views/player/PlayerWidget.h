#pragma once

#include "downloader/app/LanguageNotify.h"
#include "downloader/storage/Playlist.h"
#include "downloader/views/player/AudioPlayer.h"
#include "downloader/views/player/LPlayerList.h"

#include <QTimer>
#include <QWidget>

#include <memory>

namespace Ui {
class PlayerWidget;
}

// The music player bar under the main window: plays the play queue through AudioPlayer, with
// play/pause, previous/next, a seeking progress slider, time, title, cover and play mode, and
// opens the volume and play-queue popups. It follows the playlist store's signals and reports the
// player's state back to it. GUI thread.
class PlayerWidget final : public QWidget, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY(PlayerWidget)

public:
    static constexpr int SliderRange = 13000;
    static constexpr int RestoreDisplayDelayMs = 5000;

    explicit PlayerWidget(QWidget* parent = nullptr);
    ~PlayerWidget() override;

    void stopPlayback();
    void setCoverImage(const QPixmap& pixmap);
    void onLanguageChangedNotify() override;

    // The media player, made on first use: a bar that never plays loads no media framework.
    AudioPlayer* player();
    bool hasPlayer() const { return m_player != nullptr; }
    LPlayerList* queue() const { return m_queue; }
    qint64 duration() const { return m_duration; }
    QString timeText() const;
    QString titleText() const;
    bool isDragging() const { return m_dragging; }
    // "mm:ss", or "HH:mm:ss" from an hour on; empty from 24 hours on.
    static QString formatTime(qint64 ms);

signals:
    void playlistShow();
    void playlistHide();
    void sVoiceCtrlClicked();
    void notifyHistoryVolume(int volume);

public slots:
    void onPlaylistCurrentMediaChanged(qint64 fileId, const QString& title, const QString& filePath);
    void onCurrentMediaStateChanged(qint64 fileId, Playlist::PlaylistState state);
    void onRemoveMusic(qint64 fileId);
    void onClearMusics(int categoryId);
    void onRefreshMusics(int categoryId);
    void onAddMusic(qint64 fileId, qint64 playlistId);
    void onPlaybackModeChanged(LPlayerList::PlaybackMode mode);
    void onCurrentMediaChanged(qint64 fileId, const QUrl& media, const QString& title);
    void onCurrentMediaShow(
        const QUrl& media, const QString& title, int duration, int allDuration, int playMode, int volume);
    void onUpdatePlayerThumbnail(qint64 fileId);
    void onDurationChanged(qint64 duration);
    void onPositionChanged(qint64 position);
    void onStateChanged(AudioPlayer::State state);
    void onMediaStatusChanged(AudioPlayer::MediaStatus status);
    void onMediaError(AudioPlayer::Error error);
    void onPlayBtnClicked();
    void onPlayPre();
    void onPlayNext();
    void onRecycleBtnClicked();
    void onSliderPressed();
    void onSliderMoved();
    void onClickvValueChanged(int val);
    void onTimeout();
    void onRereshRecordDuration();
    void onChangeCurrentVolume(int val);
    void onUpdateImage(int callbackId, const QImage& img);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void seekToSliderValue(int value);
    void updateControls();
    void updateTimeText(qint64 position);
    void updateTitleText();
    void setPlayButtonImages(const QString& normal, const QString& hover);
    void setModeButtonImages(const QString& normal, const QString& disabled, const QString& hover);
    void setSliderFromPosition(qint64 position);
    void setPlayTooltip();
    AudioPlayer::State playerState() const;
    // Drops the media, as stopping with an empty source does, without making the player.
    void clearMedia();

    std::unique_ptr<Ui::PlayerWidget> m_ui;
    std::unique_ptr<AudioPlayer> m_player;
    // The volume the player has, or gets when it is made; with it the restored last track, which
    // it plays from m_restoredPosition.
    int m_volume = 50;
    QUrl m_pendingMedia;
    LPlayerList* m_queue;
    qint64 m_duration = 0;
    qint64 m_restoredPosition = 0;
    bool m_dragging = false;
    QTimer m_progressTimer;
    QString m_title;
    int m_coverRequestId = -1;
};
