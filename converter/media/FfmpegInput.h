#pragma once

#include <QString>

// A local path as ffmpeg and ffprobe must get it: absolute and behind the "file:" protocol, so no
// name can make them open a network or other protocol instead.
QString ffmpegInput(const QString& path);
