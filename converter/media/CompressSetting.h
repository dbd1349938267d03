#pragma once

// How one file is compressed, as far as ffmpeg's arguments depend on it.
struct CompressSetting
{
    // Target share of the source bit rate, 0.10 to 1.00.
    double ratio = 0.7;
    // Source bit rates in bit/s, filled from the file's probe; 0 when unknown.
    int videoBitrate = 0;
    int audioBitrate = 0;
};
