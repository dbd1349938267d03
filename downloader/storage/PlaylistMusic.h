#pragma once

#include <QSharedPointer>
#include <QString>

// One track of the music playlist as the player receives it.
struct PlaylistMusic
{
    qint64 id = -1;
    qint64 fileId = -1;
    QString path;
    QString title;
    QString duration;
    bool playable = true;
};

using PlaylistMusicPtr = QSharedPointer<PlaylistMusic>;
