#pragma once

#include "converter/media/AVCutInfo.h"

#include <QString>
#include <QStringList>

// An animated GIF of the cut's range (the first ten seconds when no range is set), cropped and
// scaled to the cut's GIF size, made with a palette generated in the same run.
QStringList buildGifArgs(const QString& input, const QString& output, const AVCutInfo& cut);

// The same from prepared texts: size "w:h", crop prefix empty or "crop=...,".
QStringList buildGifFilterArgs(const QString& input, const QString& output, const QString& startTime,
    const QString& endTime, const QString& size, const QString& cropPrefix);

// One frame, one second into the file, or from the middle of a clip too short for that; an
// unknown duration (0) takes the second.
QStringList buildSnapshotArgs(const QString& input, const QString& output, double durationSeconds);

// One frame at the time text; the seek follows the input, so ffmpeg decodes up to it.
QStringList buildSnapshotAtArgs(const QString& input, const QString& output, const QString& time);
