#pragma once

#include "converter/media/CompressSetting.h"

#include <QString>
#include <QtGlobal>

class AVConverterListWidgetItem;

// What a compression setting means for one file, apart from any widget: the source rates it
// scales, the size it is expected to reach and the output format it leads to.
namespace CompressRules {

struct SourceRates
{
    int video = 0;
    int audio = 0;
};

// The source rates a ratio scales: the audio stream's own rate (for a file without picture the
// whole rate when the stream states none), and the video stream's own rate; when the stream
// states none, what the sound leaves of the file's real size over its duration, else the probed
// (container) rate. A rate the file does not give is 0.
SourceRates sourceRates(qint64 fileBytes, double durationSeconds, bool hasVideo, int streamVideoRate,
    int probedVideoRate, int probedAudioRate);
SourceRates sourceRates(const AVConverterListWidgetItem& item);

// The setting with its source rates replaced by those of the item.
CompressSetting boundTo(CompressSetting setting, const AVConverterListWidgetItem& item);

// False when the rate that the output scales is unknown: the file is then compressed at the quality
// preset, and its size cannot be told beforehand.
bool canEstimate(const CompressSetting& setting, bool videoOutput);

// The source size times the ratio, truncated to whole bytes.
qint64 estimatedBytes(qint64 sourceBytes, double ratio);

// The output format a setting's format leads to for a source, or an empty text when the current
// output format stays: empty keeps the source's suffix (in upper case); a format of the source's
// own kind (video for video, audio for audio) is taken as written.
QString outputFormatFor(const QString& sourceSuffix, const QString& format);

// The audio rate the output is compressed to, in bit/s, as the rate label shows it.
int outputAudioRate(const CompressSetting& setting);

} // namespace CompressRules
