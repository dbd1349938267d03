#pragma once

#include "converter/media/AVAudioFormat.h"
#include "converter/media/VideoFormat.h"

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
    // The size text of a video output, the quality text of an audio output.
    QString qualityText() const;
    // The label of the choice on rows and buttons: "MP4 HD 1080P", "YouTube HD 720P", "iPhone 13",
    // "MP3 High Quality", or the upper-case suffix alone for a same-as-source choice.
    QString displayName() const;

    // Tells recent entries apart; noAudio and the audio codec settings are not compared, and the
    // suffix is compared as written.
    bool operator==(const AVOutputFormat& other) const;
    bool operator!=(const AVOutputFormat& other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(AVOutputFormat)
