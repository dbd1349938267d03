#pragma once

#include <QString>

// A local path as ffmpeg and ffprobe must get it: absolute, so no name can be read as a network
// or other protocol ("http:...", "concat:..." only ever start a relative path).
QString ffmpegInput(const QString& path);
