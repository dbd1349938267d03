#pragma once

#include "converter/media/AVCutInfo.h"
#include "converter/media/ProbeResult.h"
#include "converter/tools/common/MPVPlayer.h"

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

class AVConverterListWidgetItem;
class CutPreviewPlayer;
class QLineEdit;
class ResizableWidgetContainer;

namespace Ui {
class VideoCutDialog;
}

// The trim and crop dialog of a video row: a preview with a position slider, the kept range on a
// range slider and in two time edits, a crop frame over the picture with its four edits, and for
// video-to-GIF rows the GIF size. Save stores the cut in the row's item and emits it; Cancel,
// Close and Escape leave the row as it was.
class VideoCutDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(VideoCutDialog)

public:
    // Created on first use as a child of the main window.
    static VideoCutDialog* instance();

    // Without a player the dialog previews through libmpv.
    explicit VideoCutDialog(QWidget* parent = nullptr, CutPreviewPlayer* player = nullptr);
    ~VideoCutDialog() override;

    // Probes the file for its length and picture size and loads it paused. A file that cannot be
    // probed leaves trimming and cropping off until one can.
    void setFile(const QString& path);
    void setCutInfo(const AVCutInfo& info);
    AVCutInfo cutInfo() const;
    void setGifOutputSizeVisible(bool visible);
    void setSourceItem(AVConverterListWidgetItem* item);
    AVConverterListWidgetItem* sourceItem() const { return m_sourceItem; }
    // Crop edits back to the whole picture; the frame itself is not moved.
    void resetCrop();

signals:
    void videoCutInfoChanged(AVCutInfo info);
    void sSetSliderPosition(qint64 pos);
    void sSetVideoPosition(qint64 pos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void onSelectStartTime();
    void onSelectEndTime();
    void onQuit();
    void onSave();
    void emitVideoCutInfoChanged();
    void onEditStartTimeChanged(const QString& text);
    void onEditEndTimeChanged(const QString& text);
    void onTimeEditFinished();
    void onCropValueEdit(const QString& text);
    void onCropSizeChanged(const QRect& rect);
    void showCropInEdits();
    void onVideoSliderPressed();
    void onVideoSliderReleased();
    void onVideoSliderMoved(int val);
    void onRangeSliderLowerValueChanged(qint64 val);
    void onRangeSliderUpperValueChanged(qint64 val);
    void pause();
    void resume();
    void play();
    void onVideoDurationChanged(qint64 msec);
    void onVideoStateChanged(MPVPlayer::PlayState state);
    void onVideoPositionChanged(qint64 pos);
    void onSetSliderPosition(qint64 pos);
    void onSetVideoPosition(qint64 pos);
    void onPlayButtonClicked(bool checked);

private:
    void setPlayIcon();
    void setPauseIcon();
    void showCurrentTime(qint64 ms);
    void setTrimmingEnabled(bool enabled);
    // Loads the file with what its last probe found.
    void load(const QString& path);
    void resetRange();
    // The picture's place inside the preview area, where the crop frame lives.
    QRect pictureRect() const;
    void placeCropContainer();
    // The crop as the frame shows it over the picture.
    QRect shownCrop() const;
    static void setTextIfChanged(QLineEdit* edit, const QString& text);

    std::unique_ptr<Ui::VideoCutDialog> ui;
    QPoint m_dragOffset;
    bool m_dragging = false;
    ResizableWidgetContainer* m_cropContainer = nullptr;
    AVConverterListWidgetItem* m_sourceItem = nullptr;
    QString m_filePath;
    CutPreviewPlayer* m_player = nullptr;
    qint64 m_currentPosition = 0;
    qint64 m_pressPosition = 0;
    qint64 m_videoDuration = 0;
    bool m_sliderHeld = false;
    bool m_seekPending = false;
    bool m_seekAllowed = false;
    qint64 m_pendingSeekTarget = -1;
    // What setFile's probe found; playing again from the start reuses it rather than probing again.
    std::optional<ProbeResult> m_probe;
    // From the last probe that succeeded; empty while none has.
    QSize m_sourceSize;
    // The crop in the video's own pixels, as its edits show it, and the size it was made for.
    QRect m_sourceCrop;
    QSize m_cropSourceSize;
    bool m_trimmingEnabled = false;
    // The play button shows "press to play".
    bool m_playLook = true;
};
