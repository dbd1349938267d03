#pragma once

#include <QMetaType>
#include <QString>

// How one file is compressed: the share of its bit rate to keep, the output format and the quality
// preset. The builder of ffmpeg's arguments reads the ratio and the two source rates; the quality
// preset only matters when the source's rate is unknown and no target can be computed from it.
struct CompressSetting
{
    static constexpr int HighQuality = 20;
    static constexpr int MediumQuality = 26;
    static constexpr int LowQuality = 28;

    // The preset as an x264 constant-rate factor: 20 high, 26 medium, 28 low.
    int quality = HighQuality;
    // Target share of the source bit rate, 0.10 to 1.00.
    double ratio = 0.7;
    // Source bit rates in bit/s, set from the file the setting is bound to; 0 when unknown.
    int videoBitrate = 0;
    int audioBitrate = 0;
    // Empty keeps the source's format; otherwise a format name such as "MP4" or the source's own
    // suffix as its name has it. Compared without regard to case.
    QString format;
};

Q_DECLARE_METATYPE(CompressSetting)
