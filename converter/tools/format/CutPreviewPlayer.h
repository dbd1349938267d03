#pragma once

#include "converter/tools/common/MPVPlayer.h"

#include <QObject>

class QWidget;

// What the trim dialog asks of its preview: the libmpv player in the program, a stand-in in tests
// that run without OpenGL.
class CutPreviewPlayer : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(CutPreviewPlayer)

public:
    using QObject::QObject;

    // The picture, placed by the dialog over its preview area.
    virtual QWidget* widget() = 0;
    virtual void setMedia(const QString& file) = 0;
    virtual void setLoop(bool loop) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    // An absolute position in milliseconds.
    virtual void seek(qint64 ms) = 0;
    virtual void stopPlay() = 0;
    virtual void setVideoAspect(double aspect) = 0;

signals:
    void sPositionChanged(qint64 ms);
    void sStateChanged(MPVPlayer::PlayState state);
};
