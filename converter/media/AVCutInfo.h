#pragma once

#include "converter/media/AVAudioEffects.h"

#include <QMetaType>
#include <QSize>
#include <QString>

// Trim range, crop rectangle, GIF size and audio effects of one row. The crop rectangle is in the
// coordinates of the preview frame it was drawn on.
struct AVCutInfo
{
    int x = -1;
    int y = -1;
    int width = 0;
    int height = 0;
    int frameWidth = 0;
    int frameHeight = 0;
    // 0 when the source has no picture.
    int sourceVideoWidth = 0;
    int sourceVideoHeight = 0;
    // GIF output size; 0 x 0 when none was picked.
    QSize outputSize = QSize(0, 0);
    // "hh:mm:ss.zzz"; empty means the start or the end of the file.
    QString startTime;
    QString endTime;
    AVAudioEffects effects;

    // A rectangle that keeps the full preview width or height counts as no crop.
    bool hasCrop() const;
    // Length of the text range in whole seconds; a positive range shorter than a second gives 1.
    qint64 durationSeconds() const;
    // durationSeconds as "hh:mm:ss".
    QString durationText() const;
    // The effects range, truncated to whole seconds, as "hh:mm:ss".
    QString rangeDurationText() const;
    // "width*height" of the crop, a side of 0 replaced by the source's.
    QString cropSizeText() const;
    // One line for the debug log.
    QString toString() const;
};

Q_DECLARE_METATYPE(AVCutInfo)
