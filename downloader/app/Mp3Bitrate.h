#pragma once

#include <QString>

// The bit rate of an MP3 file as its frames give it: the engine keeps an MP3 source as it is, so
// the rate asked for is not always the rate of the file.
namespace Mp3Bitrate {

// In kbit/s: the first frame's rate, or the average over the stream that a VBR header gives;
// 0 for a file that is no MPEG layer III stream.
int kbps(const QString& path);

} // namespace Mp3Bitrate
