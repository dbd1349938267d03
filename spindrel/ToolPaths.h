#pragma once

#include <cstdint>
#include <string>

// Finds the programs the engine runs: the program folder first, then the path the user set
// (SPINDREL_YTDLP or SPINDREL_FFMPEG: a program or the folder holding it), then PATH. Callers
// get an absolute path, or an empty text when the program is nowhere.
namespace spindrel::tools {

std::string programDir();
std::string locate(const std::string& name, const std::string& programDir, const std::string& setting,
                   const std::string& pathVariable);

// The most memory a yt-dlp or ffprobe child may take for its data. yt-dlp reading a 23 MB page that
// lists 10,000 videos peaks near 230 MiB, ffprobe near 280 MiB with its threads' stacks; a hostile
// page (a compressed bomb) fails its parse at the bound instead of filling the machine's memory.
// Address space only reserved is not counted: a JavaScript runtime that yt-dlp starts for some
// sites reserves far more than this and touches little of it.
constexpr std::uint64_t kYtdlpMemoryLimit = std::uint64_t(2) << 30;
constexpr std::uint64_t kFfprobeMemoryLimit = std::uint64_t(2) << 30;

std::string ytdlp();
// Where locate() found nothing to run: the first place, in its order, that holds the program
// without letting this user run it; empty when the program is nowhere.
std::string unrunnable(const std::string& name, const std::string& programDir, const std::string& setting,
    const std::string& pathVariable);
std::string unrunnableYtdlp();
std::string ffmpeg();
std::string ffprobe();

} // namespace spindrel::tools
