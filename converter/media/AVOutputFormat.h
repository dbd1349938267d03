#pragma once

#include "AVAudioFormat.h"
#include "VideoFormat.h"

#include <QMetaType>
#include <QSize>
#include <QString>

// The output chosen for one row.
struct AVOutputFormat
{
    // 0 audio, 1 video.
    int mediaType = 0;
    // Upper case as the chooser lists it; every comparison uses it lower-cased.
    QString suffix = QStringLiteral("MP3");
    bool noAudio = false;
    VideoFormat video;
    AVAudioFormat audio;

    // The video size with odd values raised to the next even number, as most encoders need.
    QSize evenSize() const;
    bool hasResolution() const;
};

Q_DECLARE_METATYPE(AVOutputFormat)
