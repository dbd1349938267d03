/*
 * Turns what the play queue decides into audio, and what the audio player reports into what the
 * bar shows. A signal from the playlist store changes the queue, the queue answers with
 * currentMediaChanged or currentMediaShow, and those slots load the player. Its callbacks then
 * move the slider, time and play button, and hand control back to the queue when a track ends or
 * fails. Until a player exists, m_volume, m_pendingMedia and m_restoredPosition hold what it will
 * need, so code that must not create one tests m_player or calls playerState(), while code that
 * starts playback calls player(). Slider values are fractions of SliderRange, converted through
 * m_duration.
 */
#include "downloader/views/player/PlayerWidget.h"
#include "ui_PlayerWidget.h"

#include "common/core/Teardown.h"
#include "common/widgets/AutoCloseFailedBox.h"
#include "downloader/app/EditionResources.h"
#include "downloader/app/FileUtils.h"
#include "downloader/app/TextFormat.h"
#include "downloader/app/UrlTools.h"
#include "downloader/engine/Search.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/library/LibraryBackend.h"

#include <QCloseEvent>
#include <QDebug>
#include <QFileInfo>
#include <QPainter>
#include <QStyleOption>
#include <QTime>

namespace {

const char* const AccentColour = "rgba(185, 125, 255, 1)";

// The name must contain %1, which becomes the edition's name; the result is an image file name
// that the style sheets look up under :/image/.
QString edition(const char* name)
{
    return QString::fromLatin1(name).arg(editionName());
}

} // namespace

// The connections come before the queue is set up, so that signals it emits while it is filled and
// restored already reach the slots below.
PlayerWidget::PlayerWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::PlayerWidget>())
    , m_queue(new LPlayerList(this))
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    // Titles come from web pages: never read as markup.
    m_ui->playwd_musictitle->setTextFormat(Qt::PlainText);

    Playlist* playlist = Playlist::instance();
    connect(playlist, &Playlist::sCurrentMediaChanged, this, &PlayerWidget::onPlaylistCurrentMediaChanged);
    connect(playlist, &Playlist::sCurrentMediaStateChanged, this, &PlayerWidget::onCurrentMediaStateChanged);
    connect(playlist, &Playlist::sRemoveMusic, this, &PlayerWidget::onRemoveMusic);
    connect(playlist, &Playlist::sClearMusics, this, &PlayerWidget::onClearMusics);
    connect(playlist, &Playlist::sRefreshMusics, this, &PlayerWidget::onRefreshMusics);
    connect(playlist, &Playlist::sAddMusic, this, &PlayerWidget::onAddMusic);
    connect(m_queue, &LPlayerList::playbackModeChanged, this, &PlayerWidget::onPlaybackModeChanged);
    connect(m_queue, &LPlayerList::currentMediaChanged, this, &PlayerWidget::onCurrentMediaChanged);
    connect(m_queue, &LPlayerList::currentMediaShow, this, &PlayerWidget::onCurrentMediaShow);
    connect(m_queue, &LPlayerList::sUpdatePlayerThumbnail, this, &PlayerWidget::onUpdatePlayerThumbnail);
    connect(m_queue, &LPlayerList::sPlayMusic, LibraryBackend::instance(), &LibraryBackend::sPlayMusic);
    connect(m_ui->playwd_playbtn, &QPushButton::clicked, this, &PlayerWidget::onPlayBtnClicked);
    connect(m_ui->playwd_prebtn, &QPushButton::clicked, this, &PlayerWidget::onPlayPre);
    connect(m_ui->playwd_nextbtn, &QPushButton::clicked, this, &PlayerWidget::onPlayNext);
    connect(m_ui->playwd_recyclebtn, &QPushButton::clicked, this, &PlayerWidget::onRecycleBtnClicked);
    connect(m_ui->playwd_progessbar, &QSlider::sliderPressed, this, &PlayerWidget::onSliderPressed);
    // Despite its name, onSliderMoved() runs when the handle is released: a drag seeks once, at
    // its end.
    connect(m_ui->playwd_progessbar, &QSlider::sliderReleased, this, &PlayerWidget::onSliderMoved);
    connect(m_ui->playwd_progessbar, &LSlider::clickvValueChanged, this, &PlayerWidget::onClickvValueChanged);
    connect(&m_progressTimer, &QTimer::timeout, this, &PlayerWidget::onTimeout);
    connect(m_ui->playwd_playlistbtn, &FocusButton::sFocus, this, &PlayerWidget::playlistShow);
    connect(m_ui->playwd_playlistbtn, &FocusButton::sUnfocus, this, &PlayerWidget::playlistHide);
    connect(m_ui->playwd_voicebtn, &QPushButton::clicked, this, &PlayerWidget::sVoiceCtrlClicked);
    connect(Search::instance(), &Search::sUpdateImage, this, &PlayerWidget::onUpdateImage);

    m_ui->playwd_progessbar->setEnabled(false);
    m_queue->setPlaybackMode(LPlayerList::Sequential);
    // The queue gets its entries first; the negative index then asks it to restore the state file
    // instead of playing an entry.
    m_queue->setMedias(playlist->getMusics(1));
    m_queue->setCurrentIndex(-1);
    // The time label stays blank at first; after a restore, onRereshRecordDuration() fills it in
    // later.
    m_ui->playwd_musictime->setText(QString());
    updateControls();
    onLanguageChangedNotify();
    // The rules are appended, so those from the form stay in force. arg() applies to the appended
    // text alone and replaces both places where %1 stands.
    m_ui->widget_3->setStyleSheet(m_ui->widget_3->styleSheet()
        + QStringLiteral("QSlider#playwd_progessbar::add-page:horizontal{background: #E6E6E8; height: 1px;}"
                         "QSlider#playwd_progessbar::sub-page:horizontal{background: %1; height: 1px; border-radius: 1px;}"
                         "QSlider#playwd_progessbar::groove:horizontal{background: transparent; height: 2px; "
                         "border-radius: 1px;}"
                         "QSlider#playwd_progessbar::handle:horizontal{background: %1; width: 10px; height: 30px; "
                         "margin-top: -4px; margin-bottom: -4px; border-radius: 5px;}")
              .arg(QLatin1String(AccentColour)));
}

// The player's callbacks capture this, so the player is destroyed here, while the other members
// still exist. Left to the automatic order, m_title and m_progressTimer would go before it, as
// they are declared after m_player.
PlayerWidget::~PlayerWidget()
{
    Teardown::detach(this);
    stopPlayback();
    m_progressTimer.stop();
    m_player.reset();
}

// Creates the player on the first call and returns the same one afterwards. Calling it just to ask
// for the state would defeat the late creation; playerState() and hasPlayer() are there for that.
AudioPlayer* PlayerWidget::player()
{
    if (m_player)
        return m_player.get();
    AudioPlayer::Events events;
    events.durationChanged = [this](qint64 ms) { onDurationChanged(ms); };
    events.positionChanged = [this](qint64 ms) { onPositionChanged(ms); };
    events.stateChanged = [this](AudioPlayer::State state) { onStateChanged(state); };
    events.mediaStatusChanged = [this](AudioPlayer::MediaStatus status) { onMediaStatusChanged(status); };
    events.errorOccurred = [this](AudioPlayer::Error error) { onMediaError(error); };
    m_player = AudioPlayer::create(std::move(events));
    m_player->setVolume(m_volume);
    // A track restored before the player existed is loaded now, with its source set before the
    // position that belongs to it. Clearing m_pendingMedia marks it as handed over.
    if (!m_pendingMedia.isEmpty()) {
        m_player->setSource(m_pendingMedia);
        m_player->setPosition(m_restoredPosition);
        m_pendingMedia.clear();
    }
    // From here on onTimeout() runs five times a second and keeps the slider's enabled state in
    // step with the player.
    m_progressTimer.start(200);
    return m_player.get();
}

// Without a player the state counts as stopped, so a result of PlayingState or PausedState also
// proves that m_player is not null.
AudioPlayer::State PlayerWidget::playerState() const
{
    return m_player ? m_player->state() : AudioPlayer::StoppedState;
}

void PlayerWidget::clearMedia()
{
    // Cleared even without a player; otherwise a later player() would load a track that has
    // already been dropped.
    m_pendingMedia.clear();
    if (!m_player)
        return;
    m_player->stop();
    m_player->setSource(QUrl());
}

// Ends the queue's worker thread and the slider refresh. It gives the player itself no command;
// the destructor drops that separately.
void PlayerWidget::stopPlayback()
{
    m_queue->stopThread();
    m_progressTimer.stop();
}

// Shows the centre square of the picture at 48 by 48 pixels, or empties the label for a null
// pixmap. A 320 by 180 picture gives side 180 and a cut starting at x 70, y 0, so nothing is
// stretched.
void PlayerWidget::setCoverImage(const QPixmap& pixmap)
{
    if (pixmap.isNull()) {
        m_ui->thumbnailLab->clear();
        return;
    }
    const int side = qMin(pixmap.width(), pixmap.height());
    const QRect square((pixmap.width() - side) / 2, (pixmap.height() - side) / 2, side, side);
    m_ui->thumbnailLab->setPixmap(pixmap.copy(square).scaled(48, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QString PlayerWidget::timeText() const
{
    return m_ui->playwd_musictime->text();
}

QString PlayerWidget::titleText() const
{
    return m_ui->playwd_musictitle->text();
}

QString PlayerWidget::formatTime(qint64 ms)
{
    const QTime time = QTime(0, 0).addMSecs(static_cast<int>(ms));
    // QTime wraps at midnight, so 24 hours would read as 00:00; such lengths and negative ones
    // give an empty text instead. In range, 65000 ms gives 01:05 and 3725000 ms gives 01:02:05.
    if (ms >= 24LL * 3600 * 1000 || ms < 0)
        return QString();
    return time.toString(time.hour() > 0 ? QStringLiteral("HH:mm:ss") : QStringLiteral("mm:ss"));
}

void PlayerWidget::onPlaylistCurrentMediaChanged(qint64 fileId, const QString& title, const QString& filePath)
{
    // The track is added before playFileId(), which needs an entry with this id in the queue.
    m_queue->addMedia(fileId, title, filePath);
    m_queue->playFileId(fileId);
    LibraryBackend::instance()->changeFileState(fileId, FILE_STATE_VIEWED);
}

void PlayerWidget::onCurrentMediaStateChanged(qint64 fileId, Playlist::PlaylistState state)
{
    LibraryBackend::instance()->changeFileState(fileId, FILE_STATE_VIEWED);
    // Playing starts the file through the queue. Other states, Stopped included, merely pause, and
    // then only if the file is the current one and a player exists, so a change to another file
    // leaves the sound alone.
    if (state == Playlist::Playing)
        m_queue->playFileId(fileId);
    else if (m_queue->isCurrent(fileId) && m_player)
        m_player->pause();
}

void PlayerWidget::onCurrentMediaChanged(qint64 fileId, const QUrl& media, const QString& title)
{
    LibraryBackend::instance()->changeFileState(fileId, FILE_STATE_VIEWED);
    // With an empty address the file has been marked as viewed, but the player, title and length
    // stay as they were.
    if (media.isEmpty())
        return;
    AudioPlayer* mediaPlayer = player();
    mediaPlayer->setSource(media);
    mediaPlayer->play();
    // The length may not be known this early; onDurationChanged() replaces the value when the
    // player reports one.
    m_duration = mediaPlayer->duration();
    m_title = title;
    updateTitleText();
    updateControls();
}

// Shows the restored track without starting it. Here duration is the saved position and
// allDuration the track's length, both in milliseconds.
void PlayerWidget::onCurrentMediaShow(
    const QUrl& media, const QString& title, int duration, int allDuration, int playMode, int volume)
{
    if (media.isEmpty())
        return;
    m_title = title;
    updateTitleText();
    m_duration = allDuration;
    m_restoredPosition = duration;
    // A saved position of 60000 in a track of 240000 gives 0.25 * 13000 = 3250. The test for 0
    // avoids a division by zero when no length was saved.
    m_ui->playwd_progessbar->setValue(
        allDuration == 0 ? 0 : static_cast<int>(double(duration) / allDuration * SliderRange));
    m_volume = volume;
    if (m_player) {
        m_player->setSource(media);
        m_player->setPosition(duration);
        m_player->setVolume(volume);
    } else {
        // No player is made for a mere display: player() picks up this address, m_restoredPosition
        // and m_volume when playback is first wanted.
        m_pendingMedia = media;
    }
    // Called directly to update the mode button; it does not change the queue's own mode.
    onPlaybackModeChanged(static_cast<LPlayerList::PlaybackMode>(playMode));
    QTimer::singleShot(RestoreDisplayDelayMs, this, &PlayerWidget::onRereshRecordDuration);
}

// Runs RestoreDisplayDelayMs after a restore: shows the saved position and passes the saved volume
// on to listeners of notifyHistoryVolume.
void PlayerWidget::onRereshRecordDuration()
{
    updateTimeText(m_restoredPosition);
    emit notifyHistoryVolume(m_volume);
}

void PlayerWidget::onUpdatePlayerThumbnail(qint64 fileId)
{
    const LibraryItemPtr item = LibraryBackend::instance()->findItemByFileId(fileId, false);
    if (!item || !isUrl(item->snapshot))
        return;
    const QString path = StoragePath::getSnapshotPath(item->snapshot);
    // A local copy is used only if it exists and really is a PNG or JPEG file. Otherwise the
    // picture is requested, and the returned id lets onUpdateImage() recognise the answer.
    if (QFile::exists(path) && isPngOrJpegFile(path))
        setCoverImage(QPixmap(path));
    else
        m_coverRequestId = Search::instance()->requestImage(item->snapshot);
}

void PlayerWidget::onUpdateImage(int callbackId, const QImage& img)
{
    // A late answer to an older request is not the current file's cover.
    if (callbackId == m_coverRequestId && callbackId != -1)
        setCoverImage(QPixmap::fromImage(img));
}

void PlayerWidget::onDurationChanged(qint64 duration)
{
    m_duration = duration;
    // Shows position 0 with the new length until the next position report corrects it.
    updateTimeText(0);
}

void PlayerWidget::setSliderFromPosition(qint64 position)
{
    m_ui->playwd_progessbar->setValue(
        m_duration == 0 ? 0 : static_cast<int>(double(position) / m_duration * SliderRange));
}

// During a drag the slider stays under the user's hand and no state is saved, while the time text
// keeps following the playback. Otherwise each report also writes the position, length and volume
// through the queue.
void PlayerWidget::onPositionChanged(qint64 position)
{
    if (!m_dragging) {
        setSliderFromPosition(position);
        m_queue->saveState(position, m_duration, m_player->volume());
    }
    updateTimeText(position);
}

void PlayerWidget::setPlayButtonImages(const QString& normal, const QString& hover)
{
    m_ui->playwd_playbtn->setStyleSheet(
        QStringLiteral("QPushButton{background: transparent; image: url(:/image/%1);}"
                       "QPushButton:hover{image: url(:/image/%2);}"
                       "QPushButton:disabled{image: url(:/image/player_play-disable.png);}")
            .arg(normal, hover));
    // The tooltip depends on the same state as the images, so it is renewed with them.
    setPlayTooltip();
}

void PlayerWidget::setPlayTooltip()
{
    m_ui->playwd_playbtn->setToolTip(
        smallTextHtml(playerState() == AudioPlayer::PlayingState ? tr("Pause") : tr("Play")));
}

void PlayerWidget::onStateChanged(AudioPlayer::State state)
{
    switch (state) {
    case AudioPlayer::PlayingState:
        setPlayButtonImages(edition("player_pause_%1.png"), edition("player_hoverpause_%1.png"));
        break;
    case AudioPlayer::PausedState:
        setPlayButtonImages(edition("player_play_%1.png"), edition("player_hoverplay_%1.png"));
        break;
    case AudioPlayer::StoppedState:
        // A song that ended (or was stopped) is still loaded and plays again from the start: its
        // length stays shown. Without a song the player's length is 0.
        m_duration = m_player ? qMax<qint64>(0, m_player->duration()) : 0;
        m_ui->playwd_progessbar->setValue(0);
        setPlayButtonImages(edition("player_play_%1.png"), edition("player_hoverplay_%1.png"));
        updateTimeText(0);
        break;
    }
    // The cast relies on both enums giving playing, paused and stopped the same numbers; a change
    // to one must be made in the other.
    Playlist::instance()->setMediaState(m_queue->currentFileId(), static_cast<Playlist::PlaylistState>(state));
}

// The end of a track lets the queue choose what follows. Buffered media resets the queue's
// backward flag; a failed track does not pass through that branch, so the flag is still as it was
// when onMediaError() calls mediaEnded().
void PlayerWidget::onMediaStatusChanged(AudioPlayer::MediaStatus status)
{
    if (status == AudioPlayer::EndOfMedia)
        m_queue->mediaEnded();
    else if (status == AudioPlayer::BufferedMedia)
        m_queue->clearBackward();
}

void PlayerWidget::onMediaError(AudioPlayer::Error error)
{
    if (error == AudioPlayer::NoError)
        return;
    if (const PlaylistMusicPtr current = m_queue->currentMedia()) {
        // Marked before mediaEnded() below, so that the entry already counts as unplayable when
        // the queue moves on.
        current->playable = false;
        // An empty or damaged file would otherwise only show 00:00 before the queue steps on.
        const QString text = current->path.toLower().endsWith(QLatin1String(".m4a"))
            ? tr("M4A audio is not supported on %1").arg(editionName())
            : tr("This file cannot be played: %1").arg(QFileInfo(current->path).fileName());
        // The message gets an area as large as the bar but 300 pixels higher: a bar at y 900 on
        // the screen gives an area starting at y 600.
        const QRect area(mapToGlobal(QPoint(0, 0)) - QPoint(0, 300), size());
        AutoCloseFailedBox::showMessage(text, area, this, true);
    }
    m_queue->mediaEnded();
}

// With no current entry the first one is played. Otherwise the button toggles, and player() in the
// last branch may create the player, which then resumes a restored track at its saved position.
void PlayerWidget::onPlayBtnClicked()
{
    if (m_queue->currentIndex() < 0)
        m_queue->setCurrentIndex(0);
    else if (playerState() == AudioPlayer::PlayingState)
        m_player->pause();
    else
        player()->play();
}

void PlayerWidget::onPlayPre()
{
    // The button is enabled from one entry on, but a step needs a second one; with a single entry
    // the click has no effect.
    if (m_queue->mediaCount() > 1)
        m_queue->preMedia(true);
}

void PlayerWidget::onPlayNext()
{
    if (m_queue->mediaCount() > 1)
        m_queue->nextMedia(true);
}

// Cycles Sequential, Random, Single and back to Sequential. The button's new look arrives through
// the queue's playbackModeChanged signal.
void PlayerWidget::onRecycleBtnClicked()
{
    const LPlayerList::PlaybackMode mode = m_queue->playbackMode();
    const LPlayerList::PlaybackMode next = mode == LPlayerList::Sequential ? LPlayerList::Random
        : mode == LPlayerList::Single                                      ? LPlayerList::Sequential
                                                                           : LPlayerList::Single;
    m_queue->setPlaybackMode(next);
    updateControls();
}

void PlayerWidget::setModeButtonImages(const QString& normal, const QString& disabled, const QString& hover)
{
    m_ui->playwd_recyclebtn->setStyleSheet(QStringLiteral("QPushButton{border-radius: 10px; image: url(:/image/%1);}"
                                                          "QPushButton:disabled{image: url(:/image/%2);}"
                                                          "QPushButton:hover{image: url(:/image/%3);}")
                                               .arg(normal, disabled, hover));
}

// Sets only the look and tooltip of the mode button. It also serves the restore and the language
// change, so it must stay free of effects on the queue.
void PlayerWidget::onPlaybackModeChanged(LPlayerList::PlaybackMode mode)
{
    switch (mode) {
    case LPlayerList::Sequential:
        setModeButtonImages(QStringLiteral("player_recycle.png"), QStringLiteral("player_recycle-disable.png"),
            edition("player_recycle_h_%1.png"));
        m_ui->playwd_recyclebtn->setToolTip(smallTextHtml(tr("Loop")));
        break;
    case LPlayerList::Random:
        setModeButtonImages(QStringLiteral("player_random.png"), QStringLiteral("player_random-disable.png"),
            edition("player_random_h_%1.png"));
        m_ui->playwd_recyclebtn->setToolTip(smallTextHtml(tr("Shuffle")));
        break;
    case LPlayerList::Single:
        setModeButtonImages(QStringLiteral("player_recycle-1.png"), QStringLiteral("player_recycle-1-disable.png"),
            edition("player_recycle-1_h_%1.png"));
        m_ui->playwd_recyclebtn->setToolTip(smallTextHtml(tr("Repeat")));
        break;
    }
}

void PlayerWidget::onSliderPressed()
{
    m_dragging = true;
}

void PlayerWidget::onSliderMoved()
{
    seekToSliderValue(m_ui->playwd_progessbar->value());
}

void PlayerWidget::onClickvValueChanged(int val)
{
    // A click on the groove seeks at once, without the press and release that a drag goes through.
    m_ui->playwd_progessbar->setValue(val);
    seekToSliderValue(val);
}

// Converts a slider value into a position: 6500 in a track of 200000 ms gives 100000. At the right
// end, 13000 gives 200000, which becomes 199500. Without a known length there is nothing to
// convert, so no seek takes place.
void PlayerWidget::seekToSliderValue(int value)
{
    if (m_duration <= 0)
        return;
    qint64 target = static_cast<qint64>(double(value) / SliderRange * m_duration);
    // The very end would end the file at once; stop just before it.
    if (target == m_duration)
        target -= 500;
    player()->setPosition(target);
    // Cleared after the seek, so that later position reports move the slider and save the state
    // again.
    m_dragging = false;
}

void PlayerWidget::onTimeout()
{
    m_ui->playwd_progessbar->setEnabled(playerState() != AudioPlayer::StoppedState);
}

void PlayerWidget::onChangeCurrentVolume(int val)
{
    // Remembered even without a player, since player() applies m_volume when it creates one.
    m_volume = val;
    if (m_player)
        m_player->setVolume(val);
}

void PlayerWidget::onAddMusic(qint64 fileId, qint64 playlistId)
{
    Q_UNUSED(fileId)
    if (const PlaylistMusicPtr entry = Playlist::instance()->getMusic(playlistId))
        m_queue->addMedia(entry);
}

void PlayerWidget::onRemoveMusic(qint64 fileId)
{
    m_queue->removeFileId(fileId);
    // Once the last entry is gone, the loaded media and title go too, and the store is told that
    // nothing plays, with -1 in place of a file id.
    if (m_queue->mediaCount() == 0) {
        m_title.clear();
        clearMedia();
        Playlist::instance()->setMediaState(-1, Playlist::Stopped);
        updateTitleText();
    }
    updateControls();
}

void PlayerWidget::onClearMusics(int categoryId)
{
    Q_UNUSED(categoryId)
    m_title.clear();
    m_queue->clear();
    // Dropped here explicitly, because updateControls() returns early in Random mode and would not
    // reach its own clearMedia().
    clearMedia();
    Playlist::instance()->setMediaState(-1, Playlist::Stopped);
    updateControls();
    updateTitleText();
}

// Swaps the queue's content for the given category. The index is reset after the new entries are
// in, because an index into the old list means nothing in the new one.
void PlayerWidget::onRefreshMusics(int categoryId)
{
    m_queue->clear();
    m_queue->setMedias(Playlist::instance()->getMusics(categoryId));
    m_queue->resetCurrentIndex();
    updateControls();
}

void PlayerWidget::updateControls()
{
    const bool hasEntries = m_queue->mediaCount() > 0;
    m_ui->playwd_prebtn->setEnabled(hasEntries);
    m_ui->playwd_nextbtn->setEnabled(hasEntries);
    // In Random mode the slider and the loaded media are left alone here; the slider's enabled
    // state then comes from onTimeout().
    if (m_queue->playbackMode() == LPlayerList::Random)
        return;
    if (hasEntries) {
        m_ui->playwd_progessbar->setEnabled(playerState() != AudioPlayer::StoppedState);
        return;
    }
    clearMedia();
    m_ui->playwd_progessbar->setEnabled(false);
    m_ui->playwd_prebtn->setEnabled(false);
    m_ui->playwd_nextbtn->setEnabled(false);
}

void PlayerWidget::updateTimeText(qint64 position)
{
    // At 65000 ms of 200000 the label reads 01:05/03:20, followed by a space.
    const QString text = formatTime(position) + QLatin1Char('/') + formatTime(m_duration);
    m_ui->playwd_musictime->setText(text + QLatin1Char(' '));
}

void PlayerWidget::updateTitleText()
{
    const int room = m_ui->play_pregress_container->width() - 95;
    const QString text = m_title.isEmpty() ? tr("No music") : m_title;
    const QFont font = m_ui->playwd_musictitle->font();
    // Measures the real title, so the placeholder for an empty one is never shortened. A container
    // 400 pixels wide leaves room for 305.
    if (textWidth(m_title, font) > room) {
        m_ui->playwd_musictitle->setText(elideRight(m_title, font, room));
        // The label shows plain text but the tooltip is HTML, so the title must be escaped here or
        // characters such as < would be read as markup.
        m_ui->playwd_musictitle->setToolTip(smallTextHtml(m_title.toHtmlEscaped()));
    } else {
        m_ui->playwd_musictitle->setText(text);
        m_ui->playwd_musictitle->setToolTip(QString());
    }
}

void PlayerWidget::onLanguageChangedNotify()
{
    // Must come first: it puts the form's own texts back, and the lines below then set the
    // tooltips, mode button and title that depend on the current state.
    m_ui->retranslateUi(this);
    setPlayTooltip();
    m_ui->playwd_prebtn->setToolTip(smallTextHtml(tr("Previous")));
    m_ui->playwd_nextbtn->setToolTip(smallTextHtml(tr("Next")));
    m_ui->playwd_voicebtn->setToolTip(smallTextHtml(tr("Volume")));
    m_ui->playwd_playlistbtn->setToolTip(smallTextHtml(tr("Playlist")));
    onPlaybackModeChanged(m_queue->playbackMode());
    m_ui->playwd_musictitle->setText(m_title.isEmpty() ? tr("No music") : m_title);
}

void PlayerWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // Drawing PE_Widget through the style is what lets a style sheet's background and border
    // appear on a QWidget subclass that paints itself.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void PlayerWidget::resizeEvent(QResizeEvent* event)
{
    // The room for the title follows the bar's width, so it is shortened or shown in full anew.
    updateTitleText();
    QWidget::resizeEvent(event);
}

void PlayerWidget::closeEvent(QCloseEvent* event)
{
    // Ends the queue's worker so that no delayed step starts another track after the bar is
    // closed.
    m_queue->stopThread();
    QWidget::closeEvent(event);
}
