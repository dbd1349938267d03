#pragma once

#include <QString>

// The video part of a media probe; cover art does not count as video.
struct ProbeVideoInfo
{
    bool present = false;
    int index = 0;
    int width = 0;
    int height = 0;
    // bit/s; the container's bit rate when the stream states none.
    int bitRate = 0;
    // bit/s as the stream states it itself; 0 when it states none.
    int streamBitRate = 0;
    QString codecName;
};
