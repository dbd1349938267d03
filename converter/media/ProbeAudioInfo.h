#pragma once

#include <QString>

// The audio part of a media probe; the last audio stream of the file stands.
struct ProbeAudioInfo
{
    bool present = false;
    int sampleRate = 0;
    // bit/s; a FLAC container's own bit rate.
    int bitRate = 0;
    int channels = 2;
    QString codecName;
};
