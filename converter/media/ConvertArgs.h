#pragma once

#include "converter/media/AVCutInfo.h"
#include "converter/media/AVOutputFormat.h"
#include "converter/media/CompressSetting.h"

#include <QString>
#include <QStringList>

#include <functional>

// The ffmpeg argument lists of the converter and compressor pages (program path excluded). Inputs
// are passed to ffmpeg as their absolute paths.

// The full re-encoding list; a compression setting switches to the compressor's bit-rate limits, or
// to its quality preset when the source's rate is unknown.
QStringList buildConvertArgs(const QString& input, const QString& output, const AVOutputFormat& format,
    const AVCutInfo& cut, const CompressSetting* compress = nullptr);

// The stream-copy list. audioSettings is empty, or a JSON object with the string members "codec",
// "sampleRate" and "channel" when the audio has to be re-encoded.
QStringList buildRemuxArgs(const QString& input, const QString& output, const AVCutInfo& cut,
    const QString& audioSettings, bool noAudio);

// The AAC audio-only list of ringtone outputs.
QStringList buildExtractAudioArgs(
    const QString& input, const QString& output, const AVOutputFormat& format, const AVCutInfo& cut);

// For a video made from a source without picture: a still picture written to the temporary folder
// becomes input 0, and "-shortest" ends the video with the sound.
QStringList buildStillImageInputArgs(const AVOutputFormat& format, const AVCutInfo& cut);
QStringList buildShortestArgs(const AVOutputFormat& format, const AVCutInfo& cut);

// "-ab" for quality 1, 2 or 3 (high and medium are reported as usage events); nothing otherwise.
QStringList audioQualityArgs(int quality);

// Replaces the first "-c:a" pair of args by the format's codec and adds its rate and channels.
QStringList customAudioArgs(const AVOutputFormat& format, const QStringList& args);

// "crop=w:h:x:y" in source pixels, or empty while the preview size is unknown.
QString cropFilter(const AVCutInfo& cut);

// "hh:mm:ss" of whole seconds; hours may take more than two digits.
QString secondsToTimeText(double seconds);

// The services the lists consult besides the settings, replaceable for tests; a null function
// restores the default: HardwareEncoderDetector and GAnalytics.
using HardwareEncoderFinder = std::function<QString(const QString& codec)>;
using UsageEventSender = std::function<void(const QString& event)>;
void setHardwareEncoderFinder(HardwareEncoderFinder finder);
void setUsageEventSender(UsageEventSender sender);
