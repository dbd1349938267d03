/*
 * Plays one media file in a frameless dialog with a seek slider, a volume slider and a play
 * button. setFile probes the file and passes it to load, which sets the duration and picture shape
 * and gives the file to the player. From then on the player's signals move the slider and change
 * the button, while slider drags go back to the player as seeks. m_seek stands between the two
 * directions and decides which position reports and drags get through. Hiding the dialog stops the
 * player.
 */
#include "converter/tools/common/VideoPreviewDialog.h"
#include "ui_VideoPreviewDialog.h"

#include "common/core/Teardown.h"
#include "common/widgets/DialogPlacement.h"
#include "converter/app/Utils.h"
#include "converter/media/FFProbe.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <limits>

namespace {

constexpr int PlayerVolume = 100;

void setPictures(StdButton* button, const QString& normal, const QString& hover)
{
    button->setNormalPixmap(QPixmap(normal));
    button->setHoverPixmap(QPixmap(hover));
    button->setPressedPixmap(QPixmap(normal));
}

} // namespace

// The order is fixed: the player is placed inside a widget of the form, and initConnections
// already sets the player's mute state.
VideoPreviewDialog::VideoPreviewDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::VideoPreviewDialog>())
{
    initUI();
    initPlayer();
    initConnections();
}

// Detaches in the body, while the form and the other members still exist; they are destroyed right
// after it.
VideoPreviewDialog::~VideoPreviewDialog()
{
    Teardown::detach(this);
}

void VideoPreviewDialog::initUI()
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // It previews a row of the program's window, whichever dialog it was opened from.
    DialogPlacement::centreWhenShown(this, DialogPlacement::Over::MainWindow);
    setPictures(m_ui->btnClose, QStringLiteral(":/image/nav_close@2x.png"),
        QStringLiteral(":/image/nav_close_hover_main@2x.png"));
    // setPictures uses the normal picture for the pressed state too, so the close button gets its
    // own one afterwards.
    m_ui->btnClose->setPressedPixmap(QPixmap(QStringLiteral(":/image/nav_close_hover_main@2x.png")));
    m_ui->btnClose->setStyleSheet(toolTipButtonStyleSheet());
    m_ui->label_2->setPixmap(QPixmap(QStringLiteral(":/image/logo_%1_72x72").arg(QStringLiteral("harlune"))));
    m_ui->label_audio->hide();
}

void VideoPreviewDialog::initPlayer()
{
    m_player = new MPVPlayer(m_ui->wdPlay);
    m_ui->horizontalLayout_2->addWidget(m_player);
    connect(m_player, &MPVPlayer::stateChanged, this, &VideoPreviewDialog::onVideoStateChanged);
    connect(m_player, &MPVPlayer::positionChanged, this, &VideoPreviewDialog::onVideoPositionChanged);
    connect(this, &VideoPreviewDialog::sSetSliderPosition, this, &VideoPreviewDialog::onSetSliderPosition);
    connect(this, &VideoPreviewDialog::sSetVideoPosition, this, &VideoPreviewDialog::onSetVideoPosition);
}

void VideoPreviewDialog::initConnections()
{
    m_ui->btnClose->setToolTip(toolTipHtml(tr("Close")));
    connect(m_ui->btnClose, &QPushButton::clicked, this, &VideoPreviewDialog::onQuit);

    m_ui->btnPlay->setAutoDefault(true);
    m_ui->btnPlay->setDefault(true);
    m_ui->btnPlay->setFocus();
    showPauseIcon();
    connect(m_ui->btnPlay, &QPushButton::clicked, this, &VideoPreviewDialog::onPlayButtonClicked);

    connect(
        m_ui->videoProgressSlider, &QSlider::sliderPressed, this, &VideoPreviewDialog::onVideoSliderPressed);
    connect(m_ui->videoProgressSlider, &QSlider::sliderReleased, this,
        &VideoPreviewDialog::onVideoSliderReleased);
    connect(m_ui->videoProgressSlider, &VideoSlider::sig_valueChanged, this,
        &VideoPreviewDialog::onVideoSliderMoved);

    // The slider spans the player's normal range and starts where the player does.
    m_ui->sliderVolumn->setRange(0, PlayerVolume);
    m_ui->sliderVolumn->setValue(PlayerVolume);
    // Connected only after the range and value are set, so filling in the slider does not call
    // onVolumeChanged.
    connect(m_ui->sliderVolumn, &QSlider::valueChanged, this, &VideoPreviewDialog::onVolumeChanged);

    m_ui->btnVolumn->setCheckable(true);
    m_ui->btnVolumn->setChecked(false);
    updateMute();
    connect(m_ui->btnVolumn, &QPushButton::clicked, this, &VideoPreviewDialog::updateMute);
}

// The old probe result is dropped first, so a failed or timed-out probe cannot lend the former
// file's size and duration to this one. The file is loaded even without a result.
void VideoPreviewDialog::setFile(const QString& file)
{
    m_probe.reset();
    {
        FFProbe probe;
        if (probe.probeAndWait(file, ProbeTimeoutMs))
            m_probe = probe.probeResult();
    }
    load(file);
}

// Used for a new file and by play() to start the same one again; it relies on m_probe belonging to
// the file.
void VideoPreviewDialog::load(const QString& file)
{
    // Zero stands for an unknown size or no picture. showEvent reads the width to decide whether
    // the player stays hidden.
    m_videoSize = QSize(0, 0);
    if (m_probe) {
        m_videoSize = QSize(m_probe->video.width, m_probe->video.height);
        onVideoDurationChanged(static_cast<qint64>(m_probe->duration * 1000.0));
        if (m_probe->video.height != 0) {
            m_player->show();
            m_ui->label_audio->hide();
            // The cast keeps the fraction: 1920 by 1080 gives about 1.78, where whole-number
            // division would give 1. The test above rules out a zero height.
            m_player->setVideoAspect(static_cast<double>(m_probe->video.width) / m_probe->video.height);
        } else {
            m_player->hide();
            m_ui->label_audio->show();
        }
    }
    m_filePath = file;
    m_seek.reset();
    if (isVisible())
        m_player->setMedia(file);
    else
        QTimer::singleShot(0, this, [this, file] { m_player->setMedia(file); });
    showPauseIcon();
    m_position = 0;
}

void VideoPreviewDialog::setTitle(const QString& title)
{
    // The title is shortened to the label's width at the time of the call; the cut is not worked
    // out again when the width changes.
    m_ui->lblTitle->setText(elideMiddle(title, m_ui->lblTitle->font(), m_ui->lblTitle->width()));
}

void VideoPreviewDialog::showPlayIcon()
{
    setPictures(m_ui->btnPlay, QStringLiteral(":/image/preview_play@2x.png"),
        QStringLiteral(":/image/preview_play.hover@2x.png"));
    m_ui->btnPlay->setToolTip(toolTipHtml(tr("play")));
    m_ui->btnPlay->setStyleSheet(toolTipButtonStyleSheet());
}

void VideoPreviewDialog::showPauseIcon()
{
    setPictures(m_ui->btnPlay, QStringLiteral(":/image/preview_pause@2x.png"),
        QStringLiteral(":/image/preview_pause.hover@2x.png"));
    m_ui->btnPlay->setToolTip(toolTipHtml(tr("pause")));
    m_ui->btnPlay->setStyleSheet(toolTipButtonStyleSheet());
}

void VideoPreviewDialog::pause()
{
    m_player->pause();
    showPlayIcon();
}

void VideoPreviewDialog::resume()
{
    m_player->resume();
    showPauseIcon();
}

// Starts the current file from the beginning. It goes through load and not setFile, so the file is
// not probed again.
void VideoPreviewDialog::play()
{
    m_player->update();
    load(m_filePath);
    showPauseIcon();
}

void VideoPreviewDialog::onPlayButtonClicked()
{
    // The button acts on what the player does, so the pause picture always pauses.
    if (m_state == MPVPlayer::Stopped && m_position == 0) {
        play();
        resume();
    } else if (m_player->isPaused()) {
        resume();
    } else {
        pause();
    }
}

void VideoPreviewDialog::onQuit()
{
    // Closing also hides the dialog, so hideEvent calls stopPlay a second time.
    m_player->stopPlay();
    close();
}

void VideoPreviewDialog::setCurrentTime(qint64 ms)
{
    // Part seconds are cut off, not rounded: 61999 ms is shown as 61 seconds.
    m_ui->lblCurrentTime->setText(
        ms <= 0 ? QStringLiteral("00:00") : formatDuration(static_cast<int>(ms / 1000)));
}

// A duration below 1 ms is ignored and leaves the former range and label. For 12.5 seconds the
// slider runs from 0 to 12500 and the label shows 12 seconds.
void VideoPreviewDialog::onVideoDurationChanged(qint64 msec)
{
    if (msec < 1)
        return;
    // The slider works with int, so the length is capped at 2147483647 ms, nearly 25 days.
    const int maximum = static_cast<int>(qMin<qint64>(msec, std::numeric_limits<int>::max()));
    // Goes to 0 before the range changes. Otherwise a slider at 90000 would be pushed to 30000 by
    // a 30-second file, which would look like a move.
    m_ui->videoProgressSlider->setValue(0);
    m_ui->videoProgressSlider->setRange(0, maximum);
    m_ui->duration->setText(formatDuration(static_cast<int>(msec / 1000)));
}

void VideoPreviewDialog::onVideoStateChanged(MPVPlayer::PlayState state)
{
    if (!isVisible())
        return;
    m_state = state;
    // At the end the file is loaded again and paused at once, so the dialog rests at the start and
    // the next click can resume it. play() sets the pause picture on the way, but the state is
    // still EndReached below, so the play picture wins.
    if (state == MPVPlayer::EndReached) {
        setCurrentTime(0);
        m_ui->videoProgressSlider->setValue(0);
        play();
        pause();
    }
    if (state == MPVPlayer::Playing || state == MPVPlayer::Stopped)
        showPauseIcon();
    else
        showPlayIcon();
}

void VideoPreviewDialog::onVideoSliderPressed()
{
    m_seek.press();
}

void VideoPreviewDialog::onVideoSliderMoved(int val)
{
    if (!isVisible())
        return;
    // The time label follows every move, even when m_seek holds the seek back.
    setCurrentTime(val);
    if (m_seek.move(val))
        emit sSetVideoPosition(val);
}

void VideoPreviewDialog::onVideoSliderReleased()
{
    // A negative result means that there is nothing left to seek to on release.
    const qint64 target = m_seek.release();
    if (target >= 0)
        emit sSetVideoPosition(target);
}

void VideoPreviewDialog::onVideoPositionChanged(qint64 pos)
{
    if (!isVisible())
        return;
    // m_seek can keep a report from moving the slider, but the position is noted in any case,
    // since the play button tests it.
    if (m_seek.report(pos))
        emit sSetSliderPosition(pos);
    m_position = pos;
}

void VideoPreviewDialog::onSetSliderPosition(qint64 pos)
{
    m_ui->videoProgressSlider->setValue(static_cast<int>(pos));
    setCurrentTime(pos);
}

void VideoPreviewDialog::onSetVideoPosition(qint64 pos)
{
    m_player->seek(static_cast<int>(pos), false);
}

void VideoPreviewDialog::onVolumeChanged(int volume)
{
    m_player->setVolume(volume);
    // The volume decides the mute state: 0 mutes, and any other value unmutes, even after a click
    // on the button. setChecked does not emit clicked, so updateMute is called directly.
    m_ui->btnVolumn->setChecked(volume == 0);
    updateMute();
}

// On a click Qt toggles the checked state before it emits clicked, so the state read here is
// already the new one.
void VideoPreviewDialog::updateMute()
{
    const bool muted = m_ui->btnVolumn->isChecked();
    m_player->setMute(muted);
    if (muted)
        setPictures(m_ui->btnVolumn, QStringLiteral(":/image/preview_volumn_mute@2x.png"),
            QStringLiteral(":/image/preview_volumn_mute.hover@2x.png"));
    else
        setPictures(m_ui->btnVolumn, QStringLiteral(":/image/preview_volumn_on@2x.png"),
            QStringLiteral(":/image/preview_volumn_on.hover@2x.png"));
}

void VideoPreviewDialog::mousePressEvent(QMouseEvent* event)
{
    m_dragStart = event->pos();
    // Only a press in the title strip starts a drag: with a strip 40 pixels high, y 39 does and y
    // 40 does not.
    m_dragging = event->pos().y() < m_ui->widget_title->height();
    QDialog::mousePressEvent(event);
}

void VideoPreviewDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

void VideoPreviewDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging)
        move(pos() + event->pos() - m_dragStart);
    QDialog::mouseMoveEvent(event);
}

// Enter would make QDialog click the default button, which is btnPlay, so these keys end here.
// Others pass on, and Escape still closes the dialog.
void VideoPreviewDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void VideoPreviewDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_videoSize.width() == 0)
        m_player->hide();
}

// Covers each way of leaving, including Escape, which does not go through onQuit.
void VideoPreviewDialog::hideEvent(QHideEvent* event)
{
    m_player->stopPlay();
    QDialog::hideEvent(event);
}
