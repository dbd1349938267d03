/*
 * Implements the preview interface by passing its calls on to one MPVPlayer widget and re-emitting
 * that player's position and state signals as its own. It keeps no playback state, so callers
 * learn of changes through the signals.
 */
#include "converter/tools/format/MpvCutPreviewPlayer.h"

MpvCutPreviewPlayer::MpvCutPreviewPlayer(QWidget* parent)
    : CutPreviewPlayer(parent)
    , m_player(new MPVPlayer(parent))
{
    connect(m_player, &MPVPlayer::positionChanged, this, &CutPreviewPlayer::sPositionChanged);
    connect(m_player, &MPVPlayer::stateChanged, this, &CutPreviewPlayer::sStateChanged);
}

QWidget* MpvCutPreviewPlayer::widget()
{
    return m_player;
}

void MpvCutPreviewPlayer::setMedia(const QString& file)
{
    m_player->setMedia(file);
}

void MpvCutPreviewPlayer::setLoop(bool loop)
{
    m_player->setLoop(loop);
}

void MpvCutPreviewPlayer::pause()
{
    m_player->pause();
}

void MpvCutPreviewPlayer::resume()
{
    m_player->resume();
}

void MpvCutPreviewPlayer::seek(qint64 ms)
{
    // The player takes an int, which holds a little over 24 days of milliseconds.
    m_player->seek(static_cast<int>(ms), false);
}

void MpvCutPreviewPlayer::stopPlay()
{
    m_player->stopPlay();
}

void MpvCutPreviewPlayer::setVideoAspect(double aspect)
{
    m_player->setVideoAspect(aspect);
}
