#pragma once

#include "converter/tools/format/CutPreviewPlayer.h"

// The trim dialog's preview over libmpv.
class MpvCutPreviewPlayer final : public CutPreviewPlayer
{
    Q_OBJECT
    Q_DISABLE_COPY(MpvCutPreviewPlayer)

public:
    // The player widget becomes a child of parent; this object too.
    explicit MpvCutPreviewPlayer(QWidget* parent);

    QWidget* widget() override;
    void setMedia(const QString& file) override;
    void setLoop(bool loop) override;
    void pause() override;
    void resume() override;
    void seek(qint64 ms) override;
    void stopPlay() override;
    void setVideoAspect(double aspect) override;

private:
    MPVPlayer* m_player;
};
