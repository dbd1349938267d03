#pragma once

#include <string>

namespace spindrel::subtitles {

enum class Kind
{
    WebVtt,
    SubRip,
    Lyrics,
    Other
};

// The whole file as bytes; false when it cannot be read.
bool readFile(const std::string& path, std::string& text);
Kind detect(const std::string& text);
// Lyrics lines "[mm:ss.xx]text" from WebVTT or SubRip cues: one line per cue, its lines joined
// by a blank, markup and cue settings dropped, repeated lines of rolling captions kept once.
std::string toLyrics(const std::string& text);

} // namespace spindrel::subtitles
