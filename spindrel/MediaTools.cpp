#include "spindrel/MediaTools.h"

#include "spindrel/IsoMedia.h"
#include "spindrel/ToolPaths.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace spindrel::media {

namespace {

std::string probeEntry(const std::string& path, const std::vector<std::string>& selection)
{
    const std::string ffprobe = tools::ffprobe();
    if (ffprobe.empty())
        return {};
    std::vector<std::string> args = {"-v", "error"};
    args.insert(args.end(), selection.begin(), selection.end());
    args.insert(args.end(), {"-of", "default=noprint_wrappers=1:nokey=1", "-protocol_whitelist", "file", "file:" + path});
    const ChildResult r = ChildProcess::run(ffprobe, args, {}, 20000, nullptr, {}, tools::kFfprobeMemoryLimit);
    std::string out = r.exitCode == 0 ? r.out : std::string();
    const size_t end = out.find('\n');
    return end == std::string::npos ? out : out.substr(0, end);
}

} // namespace

int durationSeconds(const std::string& path)
{
    const double fromHeader = iso::movieDuration(path);
    if (fromHeader >= 0)
        return int(std::lround(fromHeader));
    const std::string text = probeEntry(path, {"-show_entries", "format=duration"});
    char* end = nullptr;
    const double seconds = std::strtod(text.c_str(), &end);
    return end != text.c_str() && std::isfinite(seconds) && seconds > 0 ? int(std::lround(seconds)) : 0;
}

StreamReading readStream(const std::string& path, bool video, const StopSignal* stop)
{
    StreamReading reading;
    const std::string ffprobe = tools::ffprobe();
    if (ffprobe.empty())
        return reading;
    bool cover = false;
    int score = 0;
    auto value = [](const std::string& line, const char* key) -> std::string {
        const std::string marker = std::string("|") + key + "=";
        const size_t at = line.find(marker);
        if (at == std::string::npos)
            return {};
        const size_t start = at + marker.size();
        return line.substr(start, line.find('|', start) - start);
    };
    auto number = [&](const std::string& line, const char* key, double& out) {
        const std::string text = value(line, key);
        char* end = nullptr;
        out = std::strtod(text.c_str(), &end);
        return end != text.c_str() && std::isfinite(out);
    };
    auto onLine = [&](const std::string& line) {
        if (line.rfind("packet|", 0) == 0) {
            ++reading.packets;
            double at = 0;
            double length = 0;
            if (number(line, "pts_time", at) || number(line, "dts_time", at)) {
                if (!number(line, "duration_time", length))
                    length = 0;
                reading.seconds = std::max(reading.seconds, at + length);
            }
        } else if (line.rfind("stream|", 0) == 0) {
            reading.present = true;
            reading.codec = value(line, "codec_name");
            cover = value(line, "disposition:attached_pic") == "1";
        } else if (line.rfind("format|", 0) == 0) {
            score = std::atoi(value(line, "probe_score").c_str());
        }
    };
    // Every packet of the stream is read, none decoded: a few seconds for hours of media. The time
    // bound is for a reader that hangs, not for a long file.
    const ChildResult r = ChildProcess::run(ffprobe,
        { "-v", "error", "-select_streams", video ? "v:0" : "a:0", "-show_entries",
            "packet=pts_time,dts_time,duration_time:stream=codec_name:stream_disposition=attached_pic:format="
            "probe_score",
            "-of", "compact=p=1", "-protocol_whitelist", "file", "file:" + path },
        {}, 600000, stop, onLine, tools::kFfprobeMemoryLimit);
    if (!r.started || r.stopped || r.timedOut)
        return StreamReading();
    reading.known = true;
    // ffmpeg takes a file it recognises by its name only (score 1) or barely (up to 25, its own
    // "misdetection possible") as a guess: random bytes named ".mp3" read as an MP3 stream.
    constexpr int kGuessedScore = 25;
    if (r.exitCode != 0 || score <= kGuessedScore || cover)
        reading.present = false;
    return reading;
}

const char* networkProtocols()
{
    return "http,https,tcp,tls,crypto";
}

ChildResult runFfmpeg(const std::vector<std::string>& args, const StopSignal* stop, const ProgressHandler& progress,
                      const std::vector<std::string>& extraEnv)
{
    const std::string ffmpeg = tools::ffmpeg();
    if (ffmpeg.empty())
        return {};
    std::vector<std::string> all = {"-nostdin", "-hide_banner", "-loglevel", "error", "-nostats",
                                    "-progress", "pipe:1", "-y"};
    all.insert(all.end(), args.begin(), args.end());
    int64_t bytes = 0;
    double seconds = 0;
    auto onLine = [&](const std::string& line) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos)
            return;
        const std::string key = line.substr(0, eq);
        const std::string value = line.substr(eq + 1);
        if (key == "total_size")
            bytes = std::strtoll(value.c_str(), nullptr, 10);
        else if (key == "out_time_us")
            seconds = std::max(0.0, double(std::strtoll(value.c_str(), nullptr, 10)) / 1e6);
        else if (key == "progress" && progress)
            progress(bytes, seconds);
    };
    return ChildProcess::run(ffmpeg, all, extraEnv, 0, stop, onLine);
}

std::vector<std::string> proxyEnvironment(const ProxySettings& proxy)
{
    if (proxy.address.empty())
        return {};
    std::string url = proxy.address;
    if (url.find("://") == std::string::npos)
        url = "http://" + url;
    if (!proxy.credentials.empty()) {
        const size_t hostStart = url.find("://") + 3;
        url.insert(hostStart, proxy.credentials + "@");
    }
    return {"http_proxy=" + url, "https_proxy=" + url, "HTTP_PROXY=" + url, "HTTPS_PROXY=" + url,
            "ALL_PROXY=" + url};
}

} // namespace spindrel::media
