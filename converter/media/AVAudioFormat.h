#pragma once

#include <QString>

// The audio part of an output format.
struct AVAudioFormat
{
    AVAudioFormat() = default;
    AVAudioFormat(int quality, const QString& description);

    // 0 same as source, 1 high, 2 medium, 3 low.
    int quality = 0;
    // Label of the quality preset, in the language the presets were built in.
    QString description;
    // codec, sampleRate and channels are written to ffmpeg explicitly.
    bool useCodecSettings = false;
    // The chosen codec, sample rate or channels differ from the source's audio.
    bool resetCodec = false;
    QString codec;
    QString sampleRate;
    QString channels;

    // "auto", "320kbps", "256kbps" or "128kbps"; empty for any other quality.
    QString qualityText() const;

    // The codec settings are not compared.
    bool operator==(const AVAudioFormat& other) const;
    bool operator!=(const AVAudioFormat& other) const { return !(*this == other); }
};
