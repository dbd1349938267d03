#pragma once

#include <string>

// Finds the programs the engine runs: the program folder first, then the path the user set
// (SPINDREL_YTDLP or SPINDREL_FFMPEG: a program or the folder holding it), then PATH. Callers
// get an absolute path, or an empty text when the program is nowhere.
namespace spindrel::tools {

std::string programDir();
std::string locate(const std::string& name, const std::string& programDir, const std::string& setting,
                   const std::string& pathVariable);

std::string ytdlp();
std::string ffmpeg();
std::string ffprobe();

} // namespace spindrel::tools
