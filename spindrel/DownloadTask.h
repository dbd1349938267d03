#pragma once

#include "spindrel/Task.h"

#include <atomic>
#include <string>
#include <vector>

namespace spindrel {

struct DownloadRequest
{
    std::string url;      // one URL, or "video;audio" to be merged
    std::string savePath; // one path, or "path;path.mp3" beside the video for a merge
    bool media = false;   // counts against the download limit; plain files (thumbnails) do not
    int flags = 0;        // SPINDREL_MUSIC, SPINDREL_VIDEO, SPINDREL_HLS, SPINDREL_DASH
    int quality = 0;      // kbit/s of the MP3 for music
};

// A download with everything after it: HLS/DASH through ffmpeg, merging a video with its audio,
// MP3 extraction and subtitle conversion, chosen by the flags and the target's extension.
class DownloadTask final : public Task
{
public:
    enum class State
    {
        Waiting,
        Running,
        Paused,
        Failed,
        Finished
    };

    DownloadTask(int id, DownloadRequest request)
        : Task(id, Kind::Download)
        , m_request(std::move(request))
    {
    }

    const DownloadRequest& request() const { return m_request; }

    // Guarded by the engine's lock.
    State state = State::Waiting;
    std::atomic<bool> live{false};
    // How the last run ended; written by the task's thread, read by the engine after it.
    State outcome = State::Finished;

    // The thread body: runs until finished, failed or stopped; reports as it goes.
    void run();
    // Removes the partial data of a cancelled task.
    void removePartialData() const;

private:
    bool fetchHttp(const std::string& url, const std::string& path, int partIndex, int parts, int64_t& total);
    // One stream, or a video stream and its audio stream, into one file at path.
    bool fetchStream(const std::vector<std::string>& urls, const std::string& path);
    // The outcome of a stream stopped for any reason but the end of a live recording.
    void endStopped(int reason);
    bool finishMusic(const std::string& path);
    bool mergeVideoAudio(const std::string& video, const std::string& audio);
    bool finishSubtitle(const std::string& path);
    // What a finished file must hold: audio, a video stream, or, for a recording, what it recorded
    // (its video, else its audio).
    enum class Holds
    {
        Audio,
        Video,
        Recorded
    };
    // 0 when the finished file at path holds what was asked and about the length of its source
    // (sourceSeconds from its first timestamp to its last as its packets tell, 0 when unknown), else
    // the code of its failure. toolErr is what the ffmpeg that wrote it said. A check that was
    // stopped or could not run finds nothing; the caller tells a stop apart.
    int finishedFileError(const std::string& path, Holds holds, double sourceSeconds,
        const std::string& toolErr, const StopSignal* stop);
    void fail(int code, int64_t total);

    DownloadRequest m_request;
    // Kept across pause and resume of the same task.
    bool m_partDone[2] = {false, false};
    bool m_began = false;
    int64_t m_partTotal[2] = {-1, -1};
};

} // namespace spindrel
