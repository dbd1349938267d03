#pragma once

#include "spindrel/ChildProcess.h"
#include "spindrel/Engine.h"

#include <functional>
#include <string>
#include <vector>

// ffmpeg and ffprobe as the engine uses them. Local files always go as absolute "file:" paths;
// network inputs may only use http(s) and what HLS needs under it.
namespace spindrel::media {

using ProgressHandler = std::function<void(int64_t bytes, double seconds)>;

// Duration in whole seconds of a local file; 0 when unknown.
int durationSeconds(const std::string& path);

// What a local file holds of one kind of stream, as ffprobe reads it from the file's packets: the
// header's length is what the muxer meant to write, which an MP3 cut short by a full disk still
// claims in full.
struct StreamReading
{
    bool known = false; // ffprobe gave an answer; not when it is missing, stopped or out of time
    bool present = false; // such a stream, read by the file's content (a cover picture is no video)
    std::string codec;
    int64_t packets = 0;
    double seconds = 0; // from its first timestamp to where its last packet ends
};
StreamReading readStream(const std::string& path, bool video, const StopSignal* stop);
// What a recording holds: its video, or its audio where it has no video.
StreamReading readRecorded(const std::string& path, const StopSignal* stop);

// ffmpeg with the common options in front of `args` (no standard input, errors only,
// progress on standard output, which is read here). `timeoutMs` bounds its run (<= 0 for none).
// With `onWarning`, ffmpeg prints its warnings too, and is told each line it prints as it comes.
ChildResult runFfmpeg(const std::vector<std::string>& args, const StopSignal* stop,
    const ProgressHandler& progress, const std::vector<std::string>& extraEnv = {}, int timeoutMs = 0,
    const ChildProcess::LineHandler& onWarning = {});

// The environment that sends child programs through the proxy, when one is set.
std::vector<std::string> proxyEnvironment(const ProxySettings& proxy);

const char* networkProtocols();

} // namespace spindrel::media
