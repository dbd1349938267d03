#include "spindrel/MediaTools.h"

#include "spindrel/IsoMedia.h"
#include "spindrel/ToolPaths.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>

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

namespace {

// One read of a file's packets by ffprobe, none decoded: a few seconds for hours of media. Each
// stream's length is from its first timestamp to where its last packet ends, so a source that
// starts late (an MPEG-TS at 1.4 s, a recording at 3601 s) and the file made of it, which starts
// at 0, measure alike. `pick` chooses among the streams read; -1 for none.
StreamReading readPackets(const std::string& path, const char* selection, const StopSignal* stop,
    int (*pick)(const std::vector<std::pair<std::string, bool>>& kindsAndCovers))
{
    StreamReading reading;
    const std::string ffprobe = tools::ffprobe();
    if (ffprobe.empty())
        return reading;
    struct Stream
    {
        std::string codec;
        int64_t packets = 0;
        bool timed = false;
        double first = 0;
        double last = 0;
    };
    std::map<int, Stream> streams;
    std::vector<std::pair<std::string, bool>> kinds; // codec type and cover, by stream order
    std::vector<int> indexes;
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
            Stream& stream = streams[std::atoi(value(line, "stream_index").c_str())];
            double at = 0;
            double length = 0;
            if (number(line, "pts_time", at) || number(line, "dts_time", at)) {
                if (!number(line, "duration_time", length))
                    length = 0;
                stream.first = stream.timed ? std::min(stream.first, at) : at;
                stream.last = stream.timed ? std::max(stream.last, at + length) : at + length;
                stream.timed = true;
            }
            ++stream.packets;
        } else if (line.rfind("stream|", 0) == 0) {
            indexes.push_back(std::atoi(value(line, "index").c_str()));
            streams[indexes.back()].codec = value(line, "codec_name");
            kinds.emplace_back(value(line, "codec_type"), value(line, "disposition:attached_pic") == "1");
        } else if (line.rfind("format|", 0) == 0) {
            score = std::atoi(value(line, "probe_score").c_str());
        }
    };
    std::vector<std::string> args = {"-v", "error"};
    if (selection)
        args.insert(args.end(), {"-select_streams", selection});
    args.insert(args.end(),
        {"-show_entries",
            "packet=stream_index,pts_time,dts_time,duration_time:stream=index,codec_name,codec_type:stream_"
            "disposition=attached_pic:format=probe_score",
            "-of", "compact=p=1", "-protocol_whitelist", "file", "file:" + path});
    // The time bound is for a reader that hangs, not for a long file.
    const ChildResult r = ChildProcess::run(ffprobe, args, {}, 600000, stop, onLine, tools::kFfprobeMemoryLimit);
    // A reader that was stopped, ended by a signal (the program's quit ends every child) or out of
    // time has read nothing about the file.
    if (!r.started || r.stopped || r.timedOut || r.signal != 0)
        return StreamReading();
    reading.known = true;
    // ffmpeg takes a file it recognises by its name only (score 1) or barely (up to 25, its own
    // "misdetection possible") as a guess: random bytes named ".mp3" read as an MP3 stream.
    constexpr int kGuessedScore = 25;
    const int chosen = pick(kinds);
    if (chosen < 0)
        return reading;
    const Stream& stream = streams[indexes[size_t(chosen)]];
    reading.present = r.exitCode == 0 && score > kGuessedScore;
    reading.codec = stream.codec;
    reading.packets = stream.packets;
    reading.seconds = std::max(0.0, stream.last - stream.first);
    return reading;
}

// The stream -select_streams kept, unless it is a cover picture.
int selectedStream(const std::vector<std::pair<std::string, bool>>& kinds)
{
    return kinds.size() == 1 && !kinds[0].second ? 0 : -1;
}

// The first video stream that is no cover picture, else the first audio stream.
int recordedStream(const std::vector<std::pair<std::string, bool>>& kinds)
{
    for (const char* wanted : {"video", "audio"})
        for (size_t i = 0; i < kinds.size(); ++i)
            if (kinds[i].first == wanted && !kinds[i].second)
                return int(i);
    return -1;
}

} // namespace

StreamReading readStream(const std::string& path, bool video, const StopSignal* stop)
{
    return readPackets(path, video ? "v:0" : "a:0", stop, selectedStream);
}

StreamReading readRecorded(const std::string& path, const StopSignal* stop)
{
    return readPackets(path, nullptr, stop, recordedStream);
}

const char* networkProtocols()
{
    return "http,https,tcp,tls,crypto";
}

ChildResult runFfmpeg(const std::vector<std::string>& args, const StopSignal* stop,
    const ProgressHandler& progress, const std::vector<std::string>& extraEnv, int timeoutMs,
    const ChildProcess::LineHandler& onWarning)
{
    const std::string ffmpeg = tools::ffmpeg();
    if (ffmpeg.empty())
        return {};
    std::vector<std::string> all = { "-nostdin", "-hide_banner", "-loglevel", onWarning ? "warning" : "error",
        "-nostats", "-progress", "pipe:1", "-y" };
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
    return ChildProcess::run(ffmpeg, all, extraEnv, timeoutMs, stop, onLine, 0, onWarning);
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
