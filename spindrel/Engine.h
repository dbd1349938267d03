#pragma once

#include "spindrel/SpindrelApi.h"
#include "spindrel/Task.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace spindrel {

class DownloadTask;

// The callbacks the host registered; each may be null.
struct Callbacks
{
    std::atomic<SpindrelDownloadingCallback> downloading{nullptr};
    std::atomic<SpindrelDownloadBeginCallback> downloadBegin{nullptr};
    std::atomic<SpindrelDownloadDoneCallback> downloadDone{nullptr};
    std::atomic<SpindrelOperateStateCallback> operateState{nullptr};
    std::atomic<SpindrelReplyCallback> parse{nullptr};
    std::atomic<SpindrelReplyCallback> remoteRequest{nullptr};
    std::atomic<SpindrelReplyCallback> searchResult{nullptr};
    std::atomic<SpindrelTextCallback> associate{nullptr};
    std::atomic<SpindrelTextCallback> associateHistory{nullptr};
    std::atomic<SpindrelReplyCallback> performRemoteUrl{nullptr};
    std::atomic<SpindrelConvertProgressCallback> convertProgress{nullptr};
    std::atomic<SpindrelTextCallback> subtitleToLyrics{nullptr};
    std::atomic<SpindrelTextCallback> videoToMp3{nullptr};
    std::atomic<SpindrelSitesLoginCallback> sitesLoginUrlInfo{nullptr};
};

struct ProxySettings
{
    std::string address;     // "host:port", or "socks5h://host:port"; empty for none
    std::string credentials; // "user:password", or empty
};

// The process-wide engine: ids, tasks and their threads, the download queue with its limit,
// and the settings every task reads (proxy, cookies of sites).
class Engine final
{
public:
    static Engine& instance();

    Callbacks callbacks;

    // Unique positive ids, shared by every kind of task.
    int nextId();

    // Registers the task and runs `body` on a thread of its own; reports may flow once the
    // caller has marked the task issued.
    void start(const std::shared_ptr<Task>& task, std::function<void(Task&)> body);
    // Queued variants: batch parses run a few at a time, plain file downloads too, media
    // downloads as many as setDownloadTask allows.
    void enqueueBatchParse(const std::shared_ptr<Task>& task, std::function<void(Task&)> body);
    void enqueueDownload(const std::shared_ptr<DownloadTask>& task);

    // Runs `work` on the engine's notifier thread, in posting order (reports that belong to no
    // running thread, such as the waiting state of a resumed download).
    void post(std::function<void()> work);

    std::shared_ptr<Task> find(int id);
    void forget(int id);

    void pause(int id);
    void resume(int id);
    void cancel(int id);
    int stop(int id);
    void setMaxDownloads(int n);
    int maxDownloads();
    int clearBatchParse();
    // Silences and stops every task, ends every child and joins every thread.
    void terminateAll();
    // Has terminateAll run at exit before the clean-up of whatever was set up so far: the first
    // use of the engine calls it, and so does loading libcurl.
    static void endThreadsAtExit();

    void setProxy(const ProxySettings& proxy);
    ProxySettings proxy();
    // Cookie text ("a=b; c=d") remembered per site for later downloads from it.
    void rememberCookies(const std::string& url, const std::string& cookies);
    std::string cookiesFor(const std::string& url);

    // The engine's private folder for temporary files (cookie files, partial conversions).
    std::string privateTempDir();

private:
    Engine() = default;

    struct Queued
    {
        std::shared_ptr<Task> task;
        std::function<void(Task&)> body;
    };

    // Both run with m_mutex held; neither may call a member that locks it.
    void launch(const std::shared_ptr<Task>& task, std::function<void(Task&)> body);
    void launchAllLocked(std::vector<Queued>& toLaunch);
    void finished(Task& task);
    void reapFinishedThreads();
    void scheduleLocked(std::vector<Queued>& toLaunch);
    void downloadEnded(DownloadTask& task);

    std::mutex m_mutex;
    int m_lastId = 0;
    std::map<int, std::shared_ptr<Task>> m_tasks;
    std::map<int, std::thread> m_threads;
    std::vector<std::thread> m_finishedThreads;

    std::deque<Queued> m_batchQueue;
    int m_batchRunning = 0;
    std::deque<std::shared_ptr<DownloadTask>> m_mediaQueue;
    int m_mediaRunning = 0;
    int m_maxDownloads = 3;
    std::deque<std::shared_ptr<DownloadTask>> m_plainQueue;
    int m_plainRunning = 0;

    std::thread m_notifier;
    std::deque<std::function<void()>> m_posted;
    std::condition_variable m_postedCv;
    bool m_notifierStop = false;

    std::mutex m_settingsMutex;
    ProxySettings m_proxy;
    std::map<std::string, std::string> m_siteCookies;
    std::string m_tempDir;
    int m_tempOwnerFd = -1;
};

} // namespace spindrel
