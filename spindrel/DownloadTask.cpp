#include "spindrel/DownloadTask.h"

#include "spindrel/CookieFile.h"
#include "spindrel/Engine.h"
#include "spindrel/HttpTransfer.h"
#include "spindrel/MediaTools.h"
#include "spindrel/Reports.h"
#include "spindrel/Subtitles.h"
#include "spindrel/UrlText.h"

#include <QByteArray>
#include <QDebug>
#include <QFile>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace spindrel {

namespace {

// Engine codes of failed downloads, beside HTTP statuses and libcurl codes.
constexpr int kOpenFileError = 98;
constexpr int kInternalError = 3006;
constexpr int kDownloadError = 3007;
constexpr int kUnsupportedProtocol = 1;
constexpr int kCouldNotResolveHost = 6;
constexpr int kCouldNotConnect = 7;
constexpr int kLiveOffset = 10000;
// How long the quit lets a recording's remux run; ffmpeg then has two seconds more to end.
constexpr int kQuitRemuxMs = 3000;

std::vector<std::string> splitUrls(const std::string& text)
{
    // "video;audio": the second address starts where ";http" does, so a ";" inside the first
    // address does not split it.
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t cut = std::string::npos;
        for (size_t pos = text.find(';', start); pos != std::string::npos; pos = text.find(';', pos + 1)) {
            if (text.compare(pos + 1, 7, "http://") == 0 || text.compare(pos + 1, 8, "https://") == 0) {
                cut = pos;
                break;
            }
        }
        out.push_back(text.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
        if (cut == std::string::npos)
            return out;
        start = cut + 1;
    }
}

std::vector<std::string> splitPaths(const std::string& text)
{
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ';'))
        out.push_back(part);
    return out;
}

// Absolute, without "." or ".." steps: the engine writes only where it was told to.
bool acceptablePath(const std::string& path)
{
    if (path.empty() || path.front() != '/' || path.back() == '/')
        return false;
    std::stringstream in(path);
    std::string step;
    while (std::getline(in, step, '/'))
        if (step == "." || step == "..")
            return false;
    return true;
}

std::string lowerExtension(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext;
}

bool writeFileReplacing(const std::string& path, const std::string& text)
{
    const std::string temp = path + ".conv";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out << text;
        if (!out)
            return false;
    }
    return ::rename(temp.c_str(), path.c_str()) == 0;
}

bool isStreamUrl(const std::string& url, const char* ext)
{
    const std::string path = urltext::forLog(url);
    const std::string suffix = std::string(".") + ext;
    return path.size() > suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// ffmpeg names the system's reason when it cannot write its output (it runs without a locale, so
// in the C library's English words): a full disk and a refused folder get their own codes.
int toolFileError(const std::string& err)
{
    if (err.find("No space left on device") != std::string::npos || err.find("Disk quota exceeded") != std::string::npos)
        return SPINDREL_DISK_FULL;
    if (err.find("Permission denied") != std::string::npos || err.find("Read-only file system") != std::string::npos
        || err.find("Not a directory") != std::string::npos)
        return SPINDREL_FOLDER_REFUSED;
    return 0;
}

// ffmpeg names why it could not reach a stream's server as the system does: a name that does
// not resolve and a server that takes no connection report libcurl's codes for the same.
int toolNetworkError(const std::string& err)
{
    if (err.find("Failed to resolve hostname") != std::string::npos
        || err.find("Name or service not known") != std::string::npos)
        return kCouldNotResolveHost;
    if (err.find("Connection refused") != std::string::npos
        || err.find("No route to host") != std::string::npos
        || err.find("Network is unreachable") != std::string::npos)
        return kCouldNotConnect;
    return 0;
}

// A DASH address may name the Representation to take from its manifest
// ("...mpd#representation=ID"): ffmpeg reads the whole manifest and tells each stream's id.
struct StreamInput
{
    std::string url;
    std::string representation;
};

StreamInput streamInput(const std::string& address)
{
    static const std::string marker = "#representation=";
    const size_t at = address.find(marker);
    if (at == std::string::npos)
        return {address, {}};
    const QByteArray id = QByteArray::fromPercentEncoding(QByteArray::fromStdString(address.substr(at + marker.size())));
    return {address.substr(0, at), id.toStdString()};
}

// The source's length is its container's packets; an MP3 encoder adds its delay and ends on a
// whole frame. Half a second and 1% of the source cover that: a file shorter than that has lost
// media on its way.
bool wellShortOf(double seconds, double sourceSeconds)
{
    return sourceSeconds > 0 && seconds > 0 && seconds < sourceSeconds - (0.5 + 0.01 * sourceSeconds);
}

// ffmpeg's HLS and DASH readers pass over a segment they could not open (a DASH one names it a
// fragment), and one whose transfer ended before its length, and go on to the next: the stream
// written lacks it, and ffmpeg exits with 0. What it names of them (at warning level) is the
// evidence that a stream is cut. A segment sent with no length ends as its server closes: ffmpeg,
// not knowing its size, names that end premature too (against the largest size it can hold),
// which tells nothing.
bool namesLostSegment(const std::string& line)
{
    return line.find("Failed to open segment") != std::string::npos
        || line.find("Failed to open fragment") != std::string::npos
        || (line.find("Stream ends prematurely") != std::string::npos
            && line.find("should be 18446744073709551615") == std::string::npos);
}

// A recording is written as MPEG-TS, whose packets of 188 bytes each start with a sync byte.
bool holdsMpegTs(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    char head[189];
    return in.read(head, sizeof head) && head[0] == 0x47 && head[188] == 0x47;
}

// Puts a recording into the container asked for, in place, through path + ".conv"; should that
// fail or outlast timeoutMs, the recording is kept as it is.
void remuxRecording(const std::string& recording, const std::string& path, const StopSignal* stop, int timeoutMs)
{
    const std::string converted = path + ".conv";
    const ChildResult remux = media::runFfmpeg({"-protocol_whitelist", "file", "-i", "file:" + recording, "-map",
                                                "0:v?", "-map", "0:a?", "-c", "copy", "-f", "mp4",
                                                "file:" + converted},
                                               stop, {}, {}, timeoutMs);
    if (remux.exitCode == 0 && !remux.stopped && ::rename(converted.c_str(), recording.c_str()) == 0)
        return;
    qInfo().noquote() << "[Spindrel] recording kept as MPEG-TS:"
                      << QString::fromStdString(urltext::messageForLog(remux.err)).trimmed().left(300);
    ::unlink(converted.c_str());
}

int percentOf(double done, double total)
{
    return total > 0 ? std::clamp(int(done * 100.0 / total), 0, 100) : 0;
}

} // namespace

void DownloadTask::fail(int code, int64_t total)
{
    qInfo().noquote() << "[Spindrel] download" << id() << "failed with" << code;
    // What is left of the unfinished file only fills the disk further; the parts already
    // complete stay for the next try. A plain file (a picture, a subtitle, an installer) is asked
    // for anew, whole, by whoever wants it next: its partial data serves no one.
    if (code == SPINDREL_DISK_FULL || !m_request.media)
        removePartialData();
    reports::begin(*this, code, total);
    reports::state(*this, SPINDREL_STATE_FAILED);
    outcome = State::Failed;
}

void DownloadTask::removePartialData() const
{
    for (const std::string& path : splitPaths(m_request.savePath)) {
        if (!acceptablePath(path))
            continue;
        removeTransferState(path);
        ::unlink((path + ".merge").c_str());
        ::unlink((path + ".conv").c_str());
        ::unlink((path + ".stream").c_str());
    }
}

void DownloadTask::run()
{
    outcome = State::Finished;
    m_began = false;
    const std::vector<std::string> urls = splitUrls(m_request.url);
    const std::vector<std::string> paths = splitPaths(m_request.savePath);
    const size_t parts = urls.size();
    if (parts > 2 || paths.size() < parts
        || !std::all_of(paths.begin(), paths.begin() + parts, acceptablePath)) {
        fail(kOpenFileError, -1);
        return;
    }
    if (!std::all_of(urls.begin(), urls.end(), urltext::isHttpUrl)) {
        fail(kUnsupportedProtocol, -1);
        return;
    }
    for (size_t i = 0; i < parts; ++i) {
        const std::string folder = paths[i].substr(0, paths[i].rfind('/'));
        struct stat st;
        if (::stat(folder.empty() ? "/" : folder.c_str(), &st) != 0) {
            fail(errno == ENOENT ? kOpenFileError : fileErrorCode(errno), -1);
            return;
        }
        if (!S_ISDIR(st.st_mode)) {
            fail(SPINDREL_FOLDER_REFUSED, -1);
            return;
        }
    }
    qInfo().noquote() << "[Spindrel] download" << id() << QString::fromStdString(urltext::forLog(urls[0]));

    const int flags = m_request.flags;
    const std::string target = paths[0];
    const std::string ext = lowerExtension(target);
    const bool subtitle = ext == "vtt" || ext == "lrc";
    const bool stream = (flags & (SPINDREL_HLS | SPINDREL_DASH)) || isStreamUrl(urls[0], "m3u8")
        || isStreamUrl(urls[0], "mpd");

    if (stream) {
        // A stream reaches its name only once it is finished. One there already was finished by a
        // run whose host was never told (the quit ends a recording and keeps it): it is reported
        // done, not fetched again, which for a live stream would record anew over it.
        struct stat kept;
        if (!m_partDone[0] && ::stat(target.c_str(), &kept) == 0 && S_ISREG(kept.st_mode) && kept.st_size > 0) {
            qInfo().noquote() << "[Spindrel] download" << id() << "was finished by an earlier run";
            // A recording the quit kept as it was recorded is put into its container now.
            const bool music = (flags & SPINDREL_MUSIC) && !(flags & SPINDREL_VIDEO);
            if (!music && !subtitle && holdsMpegTs(target)) {
                remuxRecording(target, target, &stop(), 0);
                ::stat(target.c_str(), &kept);
            }
            if (!m_began) {
                reports::begin(*this, 200, kept.st_size);
                m_began = true;
            }
            reports::progress(*this, -1, kept.st_size, kept.st_size, kept.st_size, 0);
            m_partDone[0] = m_partDone[1] = true;
        }
        if (!m_partDone[0] && !fetchStream(urls, target))
            return;
        m_partDone[0] = m_partDone[1] = true;
    } else {
        for (size_t i = 0; i < parts; ++i) {
            if (m_partDone[i])
                continue;
            int64_t total = -1;
            if (!fetchHttp(urls[i], paths[i], int(i), int(parts), total))
                return;
            m_partDone[i] = true;
            m_partTotal[i] = total;
        }
    }

    if (parts == 2 && !stream) {
        if (!mergeVideoAudio(paths[0], paths[1]))
            return;
    } else if (subtitle) {
        if (!finishSubtitle(target))
            return;
    } else if (m_request.media && (flags & SPINDREL_MUSIC) && !(flags & SPINDREL_VIDEO)) {
        if (!finishMusic(target))
            return;
    } else if (m_request.media && (flags & SPINDREL_VIDEO) && !stream) {
        // Kept as the server sent it: it must at least be a video.
        const int code = finishedFileError(target, Holds::Video, 0, {}, &stop());
        if (code != 0 && !stopRequested()) {
            ::unlink(target.c_str());
            m_partDone[0] = false;
            fail(code, -1);
            return;
        }
    }
    if (stopRequested() && stop().reason != StopEnd) {
        outcome = stop().reason == StopPause ? State::Paused : State::Finished;
        if (outcome == State::Paused)
            reports::state(*this, SPINDREL_STATE_PAUSED);
        return;
    }
    reports::done(*this, -1);
    outcome = State::Finished;
}

bool DownloadTask::fetchHttp(const std::string& url, const std::string& path, int partIndex, int parts,
                             int64_t& total)
{
    Engine& engine = Engine::instance();
    TransferOptions options;
    options.url = url;
    options.path = path;
    options.maxConnections = m_request.media ? 8 : 2;
    options.proxy = engine.proxy();
    CookieFile cookies(engine.cookiesFor(url), url);
    options.cookieFile = cookies.path();

    const int64_t offset = partIndex > 0 ? std::max<int64_t>(0, m_partTotal[0]) : 0;
    int64_t partTotal = -1;
    TransferEvents events;
    events.began = [&](int code, int64_t size, bool) {
        partTotal = size;
        if (!m_began) {
            m_began = true;
            reports::begin(*this, code, size);
        }
    };
    events.progress = [&](int threadIdx, int64_t size, int64_t block, int64_t done, int speed) {
        if (threadIdx >= 0) {
            if (parts == 1)
                reports::progress(*this, threadIdx, size, block, done, 0);
            return;
        }
        const int64_t all = size < 0 ? -1 : offset + size;
        reports::progress(*this, -1, all, all, offset + done, speed);
    };
    events.partDone = [&](int threadIdx) {
        if (parts == 1)
            reports::done(*this, threadIdx);
    };
    const TransferResult result = httpTransfer(options, stop(), events);
    total = result.total >= 0 ? result.total : partTotal;
    if (result.stopped) {
        const int reason = stop().reason.load();
        if (reason == StopCancel) {
            removePartialData();
        } else if (reason == StopPause || reason == StopEnd) {
            reports::state(*this, SPINDREL_STATE_PAUSED);
            outcome = State::Paused;
            return false;
        }
        outcome = State::Paused; // terminated: the partial data waits for the next run
        return false;
    }
    if (result.code != 0) {
        fail(result.code, result.total);
        return false;
    }
    return true;
}

bool DownloadTask::fetchStream(const std::vector<std::string>& urls, const std::string& path)
{
    Engine& engine = Engine::instance();
    const std::string& url = urls[0];
    // A live HLS playlist has no end tag; its recording runs until the user ends it. The sum of its
    // segment lengths serves the progress's estimate only: it is what the playlist says, not what
    // the segments hold.
    double duration = 0;
    bool isLive = false;
    if (!(m_request.flags & SPINDREL_DASH) && !isStreamUrl(url, "mpd")) {
        SimpleReply playlist = httpRequest(url, {}, false, 20000, engine.proxy(), &stop());
        if (stopRequested()) {
            endStopped(stop().reason.load());
            return false;
        }
        if (playlist.status >= 400) {
            fail(playlist.status, -1);
            return false;
        }
        if (playlist.status == 0) {
            // No server to ask, or none that answers: libcurl's code says which.
            fail(playlist.code ? playlist.code : kDownloadError, -1);
            return false;
        }
        if (playlist.body.find("#EXT-X-STREAM-INF") == std::string::npos) {
            isLive = playlist.body.find("#EXT-X-ENDLIST") == std::string::npos;
            std::istringstream lines(playlist.body);
            std::string line;
            while (std::getline(lines, line))
                if (line.rfind("#EXTINF:", 0) == 0)
                    duration += std::strtod(line.c_str() + 8, nullptr);
        }
    }
    live = isLive;
    if (!m_began) {
        reports::begin(*this, isLive ? kLiveOffset + 200 : 200, -1);
        m_began = true;
    }

    // A video and its audio as two streams (an HLS rendition, a DASH adaptation) come in through
    // one ffmpeg, which fetches both and puts them into one file.
    const bool pair = urls.size() == 2;
    const std::string ext = lowerExtension(path);
    const bool music = (m_request.flags & SPINDREL_MUSIC) && !(m_request.flags & SPINDREL_VIDEO);
    const bool subtitle = ext == "vtt" || ext == "lrc";
    // A live recording goes to MPEG-TS, which holds each packet once it is written: ending it
    // waits for no closing index, and what was recorded stays readable however ffmpeg ends.
    const bool recordAsTs = isLive && !music && !subtitle;
    const std::string partial = path + ".stream";
    const StreamInput video = streamInput(url);
    const StreamInput audio = streamInput(pair ? urls[1] : url);
    const bool byRepresentation = !video.representation.empty() || !audio.representation.empty();
    std::mutex progressMutex;
    auto lastTime = std::chrono::steady_clock::now();
    int64_t lastBytes = 0;
    auto tell = [&](int64_t bytes, double seconds) {
        std::lock_guard<std::mutex> lock(progressMutex);
        if (bytes < lastBytes)
            return; // the watcher has read more of the file than ffmpeg has counted yet
        const auto now = std::chrono::steady_clock::now();
        const double dt = std::chrono::duration<double>(now - lastTime).count();
        const int speed = dt > 0 ? int(double(bytes - lastBytes) / dt) : 0;
        lastTime = now;
        lastBytes = bytes;
        const int64_t estimate
            = !isLive && duration > 0 && seconds > 0 ? int64_t(double(bytes) * duration / seconds) : -1;
        reports::progress(*this, -1, estimate, estimate, bytes, std::max(0, speed));
    };
    // The first segment ffmpeg names as not fetched whole, in its words.
    std::string lostSegment;
    auto run = [&](bool copyAudio, bool representations) {
        const std::string audioInput = pair ? "1" : "0";
        const std::string videoMap = representations && !video.representation.empty()
            ? "0:m:id:" + video.representation
            : "0:v:0?";
        const std::string audioMap = representations && !audio.representation.empty()
            ? audioInput + ":m:id:" + audio.representation
            : pair ? "1:a:0" : "0:a:0?";
        std::vector<std::string> args = {"-protocol_whitelist", media::networkProtocols(), "-i", video.url};
        if (pair)
            args.insert(args.end(), {"-protocol_whitelist", media::networkProtocols(), "-i", audio.url});
        if (subtitle) {
            args.insert(args.end(), {"-map", "0:s:0?", "-c:s", "webvtt", "-f", "webvtt"});
        } else if (music) {
            const int kbps = m_request.quality > 0 ? std::clamp(m_request.quality, 32, 320) : 192;
            if (pair || representations)
                args.insert(args.end(), {"-map", audioMap});
            args.insert(args.end(), { "-vn", "-c:a", "libmp3lame", "-b:a", std::to_string(kbps) + "k" });
            // A recording's frames reach the file as they are made, whatever ends ffmpeg.
            if (isLive)
                args.insert(args.end(), { "-flush_packets", "1" });
            args.insert(args.end(), { "-f", "mp3" });
        } else {
            args.insert(args.end(), {"-map", videoMap, "-map", audioMap, "-c:v", "copy"});
            if (copyAudio)
                args.insert(args.end(), {"-c:a", "copy"});
            else
                args.insert(args.end(), {"-c:a", "aac", "-b:a", "192k"});
            if (recordAsTs)
                args.insert(args.end(), {"-flush_packets", "1", "-f", "mpegts"});
            else
                args.insert(args.end(), {"-f", "mp4"});
        }
        args.push_back("file:" + partial);
        {
            std::lock_guard<std::mutex> lock(progressMutex);
            lastTime = std::chrono::steady_clock::now();
            lastBytes = 0;
        }
        lostSegment.clear();
        return media::runFfmpeg(
            args, &stop(), [&](int64_t bytes, double seconds) { tell(bytes, seconds); },
            media::proxyEnvironment(engine.proxy()), 0,
            [&](const std::string& line) {
                if (lostSegment.empty() && namesLostSegment(line))
                    lostSegment = line.substr(0, 300);
            });
    };
    // ffmpeg tells its output's size only while packets pass; a live input keeps it silent while
    // it waits for the next segment, so the recording's own size is read as it grows.
    std::mutex watchMutex;
    std::condition_variable watchWake;
    bool watchEnd = false;
    std::thread watcher;
    if (isLive) {
        watcher = std::thread([&] {
            std::unique_lock<std::mutex> lock(watchMutex);
            while (!watchWake.wait_for(lock, std::chrono::milliseconds(500), [&] { return watchEnd; })) {
                struct stat now;
                if (::stat(partial.c_str(), &now) != 0)
                    continue;
                // Told also while it stays the same: the row's speed falls to nothing.
                tell(int64_t(now.st_size), 0);
            }
        });
    }
    auto endWatch = [&] {
        if (!watcher.joinable())
            return;
        {
            std::lock_guard<std::mutex> lock(watchMutex);
            watchEnd = true;
        }
        watchWake.notify_all();
        watcher.join();
    };
    struct stat st;
    auto produced = [&] { return ::stat(partial.c_str(), &st) == 0 && st.st_size > 0; };
    auto refused = [&](const ChildResult& r, const char* reason) {
        return !r.stopped && r.exitCode != 0 && r.err.find(reason) != std::string::npos && !produced();
    };
    // Partial data is private until it is the finished file: ffmpeg keeps the mode of a file
    // that is already there.
    const int partialFd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (partialFd >= 0) {
        ::fchmod(partialFd, 0600);
        ::close(partialFd);
    }
    bool representations = byRepresentation;
    ChildResult r = run(true, representations);
    // A format id that is not the manifest's own Representation id (some sites prefix it).
    if (representations && refused(r, "matches no streams")) {
        representations = false;
        r = run(true, representations);
    }
    // An audio codec the container does not take fails before anything is written.
    if (!music && !subtitle
        && (refused(r, "not currently supported in container") || refused(r, "Could not write header")))
        r = run(false, representations);
    endWatch();
    const int reason = stop().reason.load();
    // The program's quit ends a recording as the user's end does, however ffmpeg took its signal:
    // what was recorded is kept.
    const bool endedByQuit = isLive && reason == StopTerminate && produced();
    if (r.stopped && reason != StopEnd && !endedByQuit) {
        ::unlink(partial.c_str());
        endStopped(reason);
        return false;
    }
    // A stream is whole when every segment its playlists list came whole. A recording keeps what it
    // recorded, segments that came and went before it could fetch them or not.
    const bool cut = !isLive && !subtitle && !lostSegment.empty();
    if (cut)
        qInfo().noquote() << "[Spindrel] download" << id() << "lost a segment:"
                          << QString::fromStdString(urltext::messageForLog(lostSegment)).trimmed();
    if (!endedByQuit && ((!r.stopped && r.exitCode != 0) || !produced() || cut)) {
        if (!cut || r.exitCode != 0)
            qInfo().noquote() << "[Spindrel] stream failed:"
                              << QString::fromStdString(urltext::messageForLog(r.err)).trimmed().left(300);
        ::unlink(partial.c_str());
        const int fileError = toolFileError(r.err);
        const int networkError = toolNetworkError(r.err);
        fail(fileError         ? fileError
                : networkError ? networkError
                : cut          ? (music ? SPINDREL_NOT_AUDIO : SPINDREL_NOT_VIDEO)
                : r.started    ? kDownloadError
                               : kInternalError,
            -1);
        return false;
    }
    if (recordAsTs) {
        // When the program is quitting, only for as long as the quit's bound allows.
        const int remuxLimitMs = stop().reason.load() == StopTerminate ? kQuitRemuxMs : 0;
        remuxRecording(partial, path, nullptr, remuxLimitMs);
        produced();
    }
    if (!subtitle) {
        // Read to its end past a pause or the end of a recording: the stream is whole by now, and
        // a pause keeps it. A cancel or the program's quit stops the read, which then judges
        // nothing. What it holds is not held against what its playlist says it lasts: a live
        // recording holds what was recorded, whatever kind of stream it carried, and a stream
        // whose segments all came whole is whole.
        StopSignal checkStop;
        checkStop.endsWith = &stop();
        const Holds holds = music ? Holds::Audio : isLive ? Holds::Recorded : Holds::Video;
        const int code = finishedFileError(partial, holds, 0, r.err, &checkStop);
        if (code != 0) {
            ::unlink(partial.c_str());
            fail(code, -1);
            return false;
        }
    }
    ::chmod(partial.c_str(), mode_t(ordinaryFileMode()));
    if (::rename(partial.c_str(), path.c_str()) != 0) {
        fail(fileErrorCode(errno), -1);
        return false;
    }
    reports::progress(*this, -1, st.st_size, st.st_size, st.st_size, 0);
    return true;
}

void DownloadTask::endStopped(int reason)
{
    if (reason == StopPause) {
        reports::state(*this, SPINDREL_STATE_PAUSED);
        outcome = State::Paused;
    } else {
        outcome = reason == StopCancel ? State::Finished : State::Paused;
    }
}

bool DownloadTask::finishMusic(const std::string& path)
{
    const media::StreamReading source = media::readStream(path, false, &stop());
    if (stopRequested())
        return true; // run() reports the pause
    // Kept as it came only when its content makes it an MP3, not its name alone.
    if (source.present && source.codec == "mp3")
        return true;
    const int kbps = m_request.quality > 0 ? std::clamp(m_request.quality, 32, 320) : 192;
    // The file's packets were read already; its header is asked only where they tell nothing.
    const double duration = source.seconds > 0 ? source.seconds : media::durationSeconds(path);
    // The converted file sits beside the download as path + ".mp3" until it replaces it.
    const std::string converted = path + ".mp3";
    const ChildResult r = media::runFfmpeg(
        {"-protocol_whitelist", "file", "-i", "file:" + path, "-vn", "-c:a", "libmp3lame", "-b:a",
         std::to_string(kbps) + "k", "-f", "mp3", "file:" + converted},
        &stop(), [&](int64_t, double seconds) {
            reports::convertProgress(*this, SPINDREL_MUSIC, percentOf(seconds, duration));
        });
    const int unfit = r.stopped || r.exitCode != 0
        ? 0
        : finishedFileError(converted, Holds::Audio, source.present ? source.seconds : 0, r.err, &stop());
    if (r.stopped || stopRequested()) {
        ::unlink(converted.c_str());
        return true; // run() reports the pause
    }
    if (r.exitCode != 0 || unfit != 0 || ::rename(converted.c_str(), path.c_str()) != 0) {
        qInfo().noquote() << "[Spindrel] MP3 conversion failed:" << QString::fromStdString(urltext::messageForLog(r.err)).trimmed().left(300);
        ::unlink(converted.c_str());
        // The download sits under the MP3's name without being one, and no record uses it: it
        // goes too, and a retry fetches it anew.
        ::unlink(path.c_str());
        m_partDone[0] = false;
        const int fileError = toolFileError(r.err);
        fail(fileError ? fileError : unfit ? unfit : kInternalError, -1);
        return false;
    }
    reports::convertProgress(*this, SPINDREL_MUSIC, 100);
    return true;
}

bool DownloadTask::mergeVideoAudio(const std::string& video, const std::string& audio)
{
    const media::StreamReading source = media::readStream(video, true, &stop());
    if (stopRequested())
        return true;
    const double duration = source.seconds > 0 ? source.seconds : media::durationSeconds(video);
    const std::string merged = video + ".merge";
    auto merge = [&](bool copyAudio) {
        std::vector<std::string> args = {"-protocol_whitelist", "file", "-i", "file:" + video, "-i", "file:" + audio,
                                         "-map", "0:v:0", "-map", "1:a:0", "-c:v", "copy"};
        if (copyAudio)
            args.insert(args.end(), {"-c:a", "copy"});
        else
            args.insert(args.end(), {"-c:a", "aac", "-b:a", "192k"});
        args.insert(args.end(), {"-movflags", "+faststart", "-f", "mp4", "file:" + merged});
        return media::runFfmpeg(args, &stop(), [&](int64_t, double seconds) {
            reports::convertProgress(*this, SPINDREL_VIDEO, percentOf(seconds, duration));
        });
    };
    ChildResult r = merge(true);
    if (!r.stopped && r.exitCode != 0)
        r = merge(false); // an audio codec the MP4 container does not take
    const int unfit = r.stopped || r.exitCode != 0
        ? 0
        : finishedFileError(merged, Holds::Video, source.present ? source.seconds : 0, r.err, &stop());
    if (r.stopped || stopRequested()) {
        ::unlink(merged.c_str());
        return true;
    }
    if (r.exitCode != 0 || unfit != 0 || ::rename(merged.c_str(), video.c_str()) != 0) {
        qInfo().noquote() << "[Spindrel] merge failed:" << QString::fromStdString(urltext::messageForLog(r.err)).trimmed().left(300);
        ::unlink(merged.c_str());
        const int fileError = toolFileError(r.err);
        fail(fileError ? fileError : unfit ? unfit : kInternalError, -1);
        return false;
    }
    ::unlink(audio.c_str());
    reports::convertProgress(*this, SPINDREL_VIDEO, 100);
    return true;
}

int DownloadTask::finishedFileError(const std::string& path, Holds holds, double sourceSeconds,
    const std::string& toolErr, const StopSignal* stop)
{
    // ffmpeg 5.1 ends with 0 when its output's end could not be written ("Error writing trailer
    // ... No space left on device"): what it names is the failure.
    if (const int fileError = toolFileError(toolErr))
        return fileError;
    const bool video = holds != Holds::Audio;
    const media::StreamReading result
        = holds == Holds::Recorded ? media::readRecorded(path, stop) : media::readStream(path, video, stop);
    const char* kind = holds == Holds::Recorded ? "media" : video ? "video" : "audio";
    if (!result.known) {
        if (!(stop && stop->requested()))
            qInfo().noquote() << "[Spindrel] download" << id() << "finished without a check of its" << kind;
        return 0;
    }
    const int code = video ? SPINDREL_NOT_VIDEO : SPINDREL_NOT_AUDIO;
    if (!result.present || result.packets == 0) {
        qInfo().noquote() << "[Spindrel] download" << id() << "holds no" << kind;
        return code;
    }
    if (wellShortOf(result.seconds, sourceSeconds)) {
        qInfo().noquote() << "[Spindrel] download" << id() << "holds" << result.seconds << "s of" << kind
                          << "of" << sourceSeconds << "s";
        return code;
    }
    return 0;
}

bool DownloadTask::finishSubtitle(const std::string& path)
{
    std::string text;
    if (!subtitles::readFile(path, text)) {
        fail(kOpenFileError, -1);
        return false;
    }
    const bool lyrics = lowerExtension(path) == "lrc";
    subtitles::Kind kind = subtitles::detect(text);
    const bool usable = lyrics ? kind != subtitles::Kind::Other : kind == subtitles::Kind::WebVtt;
    if (!usable) {
        // Another subtitle format (TTML, SRV3, ASS...): ffmpeg turns it into WebVTT first.
        const std::string vtt = path + ".conv.vtt";
        const ChildResult r = media::runFfmpeg(
            {"-protocol_whitelist", "file", "-i", "file:" + path, "-f", "webvtt", "file:" + vtt}, &stop(), {});
        std::string converted;
        const bool ok = r.exitCode == 0 && subtitles::readFile(vtt, converted);
        ::unlink(vtt.c_str());
        if (r.stopped)
            return true;
        if (!ok) {
            fail(kInternalError, -1);
            return false;
        }
        text = converted;
        kind = subtitles::Kind::WebVtt;
    }
    const bool rewrite = lyrics ? kind != subtitles::Kind::Lyrics : !usable;
    if (rewrite && !writeFileReplacing(path, lyrics ? subtitles::toLyrics(text) : text)) {
        fail(kOpenFileError, -1);
        return false;
    }
    if (lyrics) {
        reports::text(*this, Engine::instance().callbacks.subtitleToLyrics, path);
    }
    return true;
}

} // namespace spindrel
