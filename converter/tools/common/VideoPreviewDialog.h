#pragma once

#include "converter/media/ProbeResult.h"
#include "converter/tools/common/MPVPlayer.h"
#include "converter/tools/common/PreviewSeekTracker.h"

#include <QDialog>
#include <QPoint>
#include <QSize>

#include <memory>
#include <optional>

namespace Ui {
class VideoPreviewDialog;
}

// A frameless, fixed-size modal window that plays one media file with a position slider,
// play/pause, the time and a volume control. It probes the file itself for its duration and
// picture size; a file without a picture shows the music picture. Playback stops however it
// closes.
class VideoPreviewDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(VideoPreviewDialog)

public:
    static constexpr int ProbeTimeoutMs = 3000;

    explicit VideoPreviewDialog(QWidget* parent);
    ~VideoPreviewDialog() override;

    // Probes the file (blocking up to three seconds) and loads it: at once when the window is
    // up, otherwise as soon as it is.
    void setFile(const QString& file);
    // Elided in the middle to the title's width.
    void setTitle(const QString& title);

    MPVPlayer* player() const { return m_player; }
    QSize videoSize() const { return m_videoSize; }

signals:
    void sSetSliderPosition(qint64 pos);
    void sSetVideoPosition(qint64 pos);

private slots:
    void onVideoSliderPressed();
    void onVideoSliderReleased();
    void onVideoSliderMoved(int val);
    void pause();
    void resume();
    void play();
    void onQuit();
    void onVideoDurationChanged(qint64 msec);
    void onVideoStateChanged(MPVPlayer::PlayState state);
    void onVideoPositionChanged(qint64 pos);
    void onSetSliderPosition(qint64 pos);
    void onSetVideoPosition(qint64 pos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void initUI();
    void initPlayer();
    void initConnections();
    void showPlayIcon();
    void showPauseIcon();
    void setCurrentTime(qint64 ms);
    void updateMute();
    void onPlayButtonClicked();
    void onVolumeChanged(int volume);
    // Loads the file with what its last probe found.
    void load(const QString& file);

    std::unique_ptr<Ui::VideoPreviewDialog> m_ui;
    QPoint m_dragStart;
    bool m_dragging = false;
    QString m_filePath;
    QSize m_videoSize;
    // What setFile's probe found; playing again from the start reuses it rather than probing again.
    std::optional<ProbeResult> m_probe;
    MPVPlayer* m_player = nullptr;
    qint64 m_position = 0;
    PreviewSeekTracker m_seek;
    MPVPlayer::PlayState m_state = MPVPlayer::Stopped;
};
