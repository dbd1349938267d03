#pragma once

#include "AVOutputFormat.h"
#include "MergeItem.h"

#include <QList>
#include <QString>
#include <QStringList>

// The merger's ffmpeg lists. Inputs are passed as "file:" URLs of their absolute paths.

// Inputs whose streams match, read through a concat list (see ConcatListFile). Streams are copied
// with streamCopy unless the format sets a size, which needs re-encoding: the size wins.
QStringList buildConcatMergeArgs(
    const QString& listFile, const QString& output, bool streamCopy, const AVOutputFormat& format);

// Inputs that differ, joined into a video with sound: every picture fitted into one frame size at
// 30 fps, silence for items without sound, a black picture for items without one.
QStringList buildFilterMergeArgs(
    const QList<MergeItem>& items, const QString& output, const AVOutputFormat& format);

// Inputs joined into sound only, each resampled to 48 kHz stereo.
QStringList buildAudioMergeArgs(
    const QList<MergeItem>& items, const QString& output, const AVOutputFormat& format);
