#pragma once

#include "converter/media/AVOutputFormat.h"
#include "converter/media/MergeItem.h"

#include <QList>
#include <QString>
#include <QStringList>

// The merger's ffmpeg lists. Inputs are passed as their absolute paths.

// Inputs whose streams match, read through a concat list (see ConcatListFile). Streams are copied
// with streamCopy unless the format sets a size, which needs re-encoding: the size wins.
QStringList buildConcatMergeArgs(
    const QString& listFile, const QString& output, bool streamCopy, const AVOutputFormat& format);

// Inputs that differ, joined into a video with sound: every picture fitted into one frame size at
// 30 fps, silence for items without sound, a black picture for items without one.
QStringList buildFilterMergeArgs(
    const QList<MergeItem>& items, const QString& output, const AVOutputFormat& format);

// Two probes have the same streams when every field of their audio and video parts agrees; length,
// start and size do not count.
bool haveSameStreams(const ProbeResult& a, const ProbeResult& b);

// How the audio joiner runs: inputs whose streams all match the first one's go through a concat
// list, copied when every input already has the output's suffix; others are decoded and joined by
// the concat filter.
struct AudioMergePlan
{
    bool concatList = false;
    bool streamCopy = false;
};
AudioMergePlan planAudioMerge(const QList<MergeItem>& items, const QString& outputSuffix);

// Inputs joined into sound only, each resampled to 48 kHz stereo.
QStringList buildAudioMergeArgs(
    const QList<MergeItem>& items, const QString& output, const AVOutputFormat& format);
