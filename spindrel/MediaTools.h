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
// Codec name of the first audio stream of a local file; empty when none.
std::string audioCodec(const std::string& path);

// ffmpeg with the common options in front of `args` (no standard input, errors only,
// progress on standard output, which is read here).
ChildResult runFfmpeg(const std::vector<std::string>& args, const StopSignal* stop, const ProgressHandler& progress,
                      const std::vector<std::string>& extraEnv = {});

// The environment that sends child programs through the proxy, when one is set.
std::vector<std::string> proxyEnvironment(const ProxySettings& proxy);

const char* networkProtocols();

} // namespace spindrel::media
