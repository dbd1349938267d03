#pragma once

#include <QString>

// The audio part of an output format.
struct AVAudioFormat
{
    // 0 same as source, 1 high, 2 medium, 3 low.
    int quality = 0;
    // codec, sampleRate and channels are written to ffmpeg explicitly.
    bool useCodecSettings = false;
    // The chosen codec, sample rate or channels differ from the source's audio.
    bool resetCodec = false;
    QString codec;
    QString sampleRate;
    QString channels;
};
