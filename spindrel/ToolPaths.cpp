/*
 * Walks a fixed order of places and returns the first file that passes a test. Two tests share
 * that walk: locate() wants an absolute path to a regular file this user may execute, unrunnable()
 * such a file that access() refuses. The functions for single programs read the environment on
 * each call and keep no result, so a changed variable counts from the next lookup.
 */
#include "spindrel/ToolPaths.h"

#include <QCoreApplication>

#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace spindrel::tools {

namespace {

bool isExecutableFile(const std::string& path)
{
    struct stat st;
    // A folder's execute bit means it may be entered, so X_OK without the S_ISREG test would
    // accept a folder.
    return !path.empty() && path.front() == '/' && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)
        && ::access(path.c_str(), X_OK) == 0;
}

// A file that is there but that this user may not run: locate() passes over it.
bool isUnrunnableFile(const std::string& path)
{
    struct stat st;
    return !path.empty() && path.front() == '/' && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)
        && ::access(path.c_str(), X_OK) != 0;
}

bool isDirectory(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? v : "";
}

// The first place, in the order programs are looked for, whose file passes the test.
std::string firstWhere(const std::string& name, const std::string& programDir, const std::string& setting,
                       const std::string& pathVariable, bool (*passes)(const std::string& path))
{
    if (!programDir.empty() && passes(programDir + '/' + name))
        return programDir + '/' + name;
    if (!setting.empty()) {
        // With the name ffmpeg, a folder /opt/ff gives /opt/ff/ffmpeg, while a setting that is no
        // folder is taken as the program itself, whatever its file name.
        const std::string candidate = isDirectory(setting) ? setting + '/' + name : setting;
        if (passes(candidate))
            return candidate;
    }
    size_t start = 0;
    while (start <= pathVariable.size()) {
        const size_t end = pathVariable.find(':', start);
        const std::string dir = pathVariable.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Empty and relative entries are skipped: "/usr/bin::bin" tries only /usr/bin, so the
        // result never depends on the current folder.
        if (!dir.empty() && dir.front() == '/' && passes(dir + '/' + name))
            return dir + '/' + name;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return {};
}

} // namespace

std::string programDir()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath().toStdString();
    char buffer[PATH_MAX];
    // readlink() writes no terminating zero, so the text is built from the returned length.
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return {};
    std::string exe(buffer, size_t(n));
    return exe.substr(0, exe.rfind('/'));
}

std::string locate(const std::string& name, const std::string& programDir, const std::string& setting,
                   const std::string& pathVariable)
{
    return firstWhere(name, programDir, setting, pathVariable, isExecutableFile);
}

std::string unrunnable(const std::string& name, const std::string& programDir, const std::string& setting,
                       const std::string& pathVariable)
{
    return firstWhere(name, programDir, setting, pathVariable, isUnrunnableFile);
}

std::string unrunnableYtdlp()
{
    return unrunnable("yt-dlp", programDir(), env("SPINDREL_YTDLP"), env("PATH"));
}

std::string ytdlp()
{
    return locate("yt-dlp", programDir(), env("SPINDREL_YTDLP"), env("PATH"));
}

std::string ffmpeg()
{
    return locate("ffmpeg", programDir(), env("SPINDREL_FFMPEG"), env("PATH"));
}

std::string ffprobe()
{
    // ffprobe lives beside the ffmpeg the user chose.
    std::string setting = env("SPINDREL_FFMPEG");
    // A setting of /opt/ff/ffmpeg becomes /opt/ff, so /opt/ff/ffprobe is tried before PATH.
    if (!setting.empty() && !isDirectory(setting))
        setting = setting.substr(0, setting.rfind('/'));
    return locate("ffprobe", programDir(), setting, env("PATH"));
}

} // namespace spindrel::tools
