/*
 * Starts tasks on threads of their own, queues downloads and batch parses behind limits, and stops
 * and joins everything at exit. A queued task waits in a deque until scheduleLocked gives it a
 * slot; launch then runs its body, and finished frees the slot, records the outcome and starts the
 * next one. Tasks, threads, queues and counters share m_mutex, which is not recursive, so members
 * that lock it are called before it is taken or after it is released. Ended threads collect in
 * m_finishedThreads until a later call joins them. Proxy, cookies and the private folder sit
 * behind a second mutex.
 */
#include "spindrel/Engine.h"

#include "spindrel/DownloadTask.h"
#include "spindrel/Reports.h"
#include "spindrel/UrlText.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace spindrel {

namespace {

// Thumbnails and other small files run beside the media downloads, a few at a time.
constexpr int kMaxPlainDownloads = 8;
constexpr int kMaxBatchParses = 3;

// The folder that holds the engines' private folders.
std::string privateTempBase()
{
    // A variable that is set but empty counts as unset, so the path never starts out as a bare
    // "/".
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && *runtime ? runtime : "/tmp";
}

// A run's private folder is held by a lock on its owner file for the life of the process: a
// folder whose lock can be taken belongs to a run that is gone (killed, crashed), and what it
// holds (cookie files, partial conversions) serves no one.
constexpr const char* kOwnerFile = "owner.lock";
// privateTempDir names its folders with this and removeDeadRunFolders looks for it, so changing it
// leaves folders under the old prefix behind for good.
constexpr const char* kFolderPrefix = "spindrel-";

// The engine once made, for the exit handlers: they must not make one.
std::atomic<Engine*> g_engine{nullptr};

// Works through descriptors (openat, fstatat, unlinkat), so the folder examined is the one emptied
// even if its path changes meanwhile. Whatever cannot be opened is passed over and the sweep goes
// on.
void removeDeadRunFolders()
{
    const std::string base = privateTempBase();
    const int baseFd = ::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (baseFd < 0)
        return;
    // fdopendir takes over the descriptor it gets, and closedir closes it; the duplicate leaves
    // baseFd usable for the openat calls below.
    DIR* listing = ::fdopendir(::dup(baseFd));
    if (!listing) {
        ::close(baseFd);
        return;
    }
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        // True unless the name starts with the prefix: "spindrel-Ab12Cd" goes on, "my-spindrel-x"
        // is skipped.
        if (name.rfind(kFolderPrefix, 0) != 0)
            continue;
        const int folderFd = ::openat(baseFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folderFd < 0)
            continue;
        struct stat st;
        // The base may be the shared /tmp, where another user's folders can carry the same prefix;
        // they are left alone.
        if (::fstat(folderFd, &st) != 0 || st.st_uid != ::geteuid()) {
            ::close(folderFd);
            continue;
        }
        // Trying the lock without waiting is the test of life: it fails while the owning process
        // holds it. If the owner file cannot be opened, the folder's age decides: unchanged for
        // 600 seconds it stays, for 601 it goes.
        const int owner = ::openat(folderFd, kOwnerFile, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        // A folder without its owner file is being made right now, or comes from a run that did
        // not mark its folders: only an old one goes.
        const bool dead = owner >= 0 ? ::flock(owner, LOCK_EX | LOCK_NB) == 0 : now - st.st_mtime > 600;
        if (dead) {
            // Goes one level deep. A subfolder is not unlinked, and since AT_REMOVEDIR removes
            // just an empty folder, the folder around it then stays too.
            if (DIR* files = ::fdopendir(::dup(folderFd))) {
                while (const dirent* file = ::readdir(files)) {
                    const std::string fileName = file->d_name;
                    struct stat fileStat;
                    if (fileName != "." && fileName != ".."
                        && ::fstatat(folderFd, fileName.c_str(), &fileStat, AT_SYMLINK_NOFOLLOW) == 0
                        && !S_ISDIR(fileStat.st_mode))
                        ::unlinkat(folderFd, fileName.c_str(), 0);
                }
                ::closedir(files);
            }
            ::unlinkat(baseFd, name.c_str(), AT_REMOVEDIR);
        }
        // Closing the descriptor gives up the lock, so this waits until the folder has been
        // emptied.
        if (owner >= 0)
            ::close(owner);
        ::close(folderFd);
    }
    ::closedir(listing);
    ::close(baseFd);
}

} // namespace

// The initialiser of the static runs once even if several threads arrive together; the others wait
// for it. The sweep comes first, while this run has no private folder of its own yet.
Engine& Engine::instance()
{
    // Never destroyed: threads may still report while the process exits. The first use in a run
    // clears what killed runs left behind.
    static Engine* engine = [] {
        removeDeadRunFolders();
        auto* created = new Engine;
        g_engine.store(created);
        endThreadsAtExit();
        return created;
    }();
    return *engine;
}

void Engine::endThreadsAtExit()
{
    // A host that ends without terminationAll (a return from main, exit(), unloading the library)
    // still has every task stopped and its thread joined here. Exit handlers run newest first:
    // this one runs before the clean-up of anything set up before it was registered.
    std::atexit([] {
        // std::atexit takes a plain function, so the handler captures nothing and reaches the
        // engine through g_engine. That is null if no engine was made, and then nothing is done.
        if (Engine* engine = g_engine.load())
            engine->terminateAll();
    });
}

// Counts up and starts again at 1 after INT_MAX - 1, passing over ids still in m_tasks, such as
// those of paused downloads. If the last id was 7 and tasks 8 and 9 are still known, the result is
// 10.
int Engine::nextId()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lastId = m_lastId >= INT_MAX - 1 ? 1 : m_lastId + 1;
    while (m_tasks.count(m_lastId))
        ++m_lastId;
    return m_lastId;
}

// Takes the list under the lock but joins outside it: a thread still on its way into finished
// needs m_mutex, and joining it with the lock held would hang both. A thread that finds itself in
// the list cannot join itself and is detached.
void Engine::reapFinishedThreads()
{
    std::vector<std::thread> done;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        done.swap(m_finishedThreads);
    }
    for (std::thread& t : done)
        if (t.joinable() && t.get_id() != std::this_thread::get_id())
            t.join();
        else if (t.joinable())
            t.detach();
}

// The lock is held from registration until launch has stored the thread. A body that ends at once
// must wait for it in finished, and so finds its own entry in m_threads.
void Engine::start(const std::shared_ptr<Task>& task, std::function<void(Task&)> body)
{
    reapFinishedThreads();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tasks[task->id()] = task;
    launch(task, std::move(body));
}

// With every slot taken the task just stays queued, and the call to scheduleLocked at the end of
// finished picks it up later.
void Engine::enqueueBatchParse(const std::shared_ptr<Task>& task, std::function<void(Task&)> body)
{
    reapFinishedThreads();
    // Declared before the lock, so it is destroyed after the lock is released.
    std::vector<Queued> toLaunch;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tasks[task->id()] = task;
    m_batchQueue.push_back({task, std::move(body)});
    scheduleLocked(toLaunch);
    launchAllLocked(toLaunch);
}

void Engine::enqueueDownload(const std::shared_ptr<DownloadTask>& task)
{
    reapFinishedThreads();
    std::vector<Queued> toLaunch;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tasks[task->id()] = task;
    task->state = DownloadTask::State::Waiting;
    (task->request().media ? m_mediaQueue : m_plainQueue).push_back(task);
    scheduleLocked(toLaunch);
    launchAllLocked(toLaunch);
}

void Engine::launchAllLocked(std::vector<Queued>& toLaunch)
{
    for (Queued& q : toLaunch)
        launch(q.task, std::move(q.body));
}

// Moves waiting tasks, oldest first, into toLaunch while there are free slots, and counts each
// slot here rather than when the thread starts. With a limit of 3, two media downloads running and
// two waiting, the first makes it 3 and the second stays queued.
void Engine::scheduleLocked(std::vector<Queued>& toLaunch)
{
    auto runDownload = [](Task& t) { static_cast<DownloadTask&>(t).run(); };
    while (m_mediaRunning < m_maxDownloads && !m_mediaQueue.empty()) {
        auto task = m_mediaQueue.front();
        m_mediaQueue.pop_front();
        // Set before the thread exists: from here on pause and cancel must go through the stop
        // signal, as the task is no longer in a queue.
        task->state = DownloadTask::State::Running;
        ++m_mediaRunning;
        toLaunch.push_back({task, runDownload});
    }
    while (m_plainRunning < kMaxPlainDownloads && !m_plainQueue.empty()) {
        auto task = m_plainQueue.front();
        m_plainQueue.pop_front();
        task->state = DownloadTask::State::Running;
        ++m_plainRunning;
        toLaunch.push_back({task, runDownload});
    }
    while (m_batchRunning < kMaxBatchParses && !m_batchQueue.empty()) {
        toLaunch.push_back(std::move(m_batchQueue.front()));
        m_batchQueue.pop_front();
        ++m_batchRunning;
    }
}

void Engine::launch(const std::shared_ptr<Task>& task, std::function<void(Task&)> body)
{
    // A task resumed after a pause runs on a new thread; the old one has ended its body.
    auto old = m_threads.find(task->id());
    if (old != m_threads.end()) {
        m_finishedThreads.push_back(std::move(old->second));
        m_threads.erase(old);
    }
    // The thread holds its own reference to the task, so erasing it from m_tasks during a cancel
    // does not destroy it under the running body.
    m_threads[task->id()] = std::thread([this, task, body = std::move(body)] {
        body(*task);
        finished(*task);
    });
}

// Runs as the last step of a task's own thread. Its slot is freed before scheduleLocked is called,
// so the next waiting task can take it in the same pass.
void Engine::finished(Task& task)
{
    std::vector<Queued> toLaunch;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (task.kind() == Task::Kind::Download) {
        auto& download = static_cast<DownloadTask&>(task);
        (download.request().media ? m_mediaRunning : m_plainRunning)--;
        if (download.state == DownloadTask::State::Running)
            download.state = download.outcome;
    } else if (task.kind() == Task::Kind::BatchParse) {
        --m_batchRunning;
    }
    // A thread cannot join itself, so it hands its handle to m_finishedThreads. The entry may be
    // gone already, taken by terminateAll, and the thread id check keeps it from moving another
    // thread's handle.
    auto it = m_threads.find(task.id());
    if (it != m_threads.end() && it->second.get_id() == std::this_thread::get_id()) {
        m_finishedThreads.push_back(std::move(it->second));
        m_threads.erase(it);
    }
    // Download tasks stay known while they can be resumed; every other task ends here.
    bool keep = false;
    // A cancelled download is silenced and so is dropped even if its run ended as paused or
    // failed.
    if (task.kind() == Task::Kind::Download) {
        auto& download = static_cast<DownloadTask&>(task);
        keep = !task.silenced()
            && (download.state == DownloadTask::State::Paused || download.state == DownloadTask::State::Failed);
    }
    if (!keep) {
        // Compares the pointer as well as the id, so a different task registered under the same id
        // is not removed.
        auto t = m_tasks.find(task.id());
        if (t != m_tasks.end() && t->second.get() == &task)
            m_tasks.erase(t);
    }
    scheduleLocked(toLaunch);
    launchAllLocked(toLaunch);
}

std::shared_ptr<Task> Engine::find(int id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_tasks.find(id);
    return it == m_tasks.end() ? nullptr : it->second;
}

// Drops the engine's reference without stopping anything; a thread running the task keeps its own.
void Engine::forget(int id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tasks.erase(id);
}

// The notifier thread is started on the first call, and again after terminateAll has taken it
// away. It cannot pass its own lock until this call has queued the work and returned.
void Engine::post(std::function<void()> work)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_notifier.joinable()) {
        m_notifierStop = false;
        m_notifier = std::thread([this] {
            std::unique_lock<std::mutex> lock(m_mutex);
            for (;;) {
                m_postedCv.wait(lock, [this] { return m_notifierStop || !m_posted.empty(); });
                // Reached with an empty queue just when a stop was asked for, so anything still
                // queued is run before the thread ends.
                if (m_posted.empty())
                    return;
                auto next = std::move(m_posted.front());
                m_posted.pop_front();
                // Work runs unlocked: it may call engine members that take m_mutex, and others can
                // post meanwhile.
                lock.unlock();
                next();
                lock.lock();
            }
        });
    }
    m_posted.push_back(std::move(work));
    m_postedCv.notify_one();
}

// A waiting download is taken out of its queue and paused on the spot. As it has no thread to
// report that, the report is posted. A running one is merely signalled, and its state changes in
// finished.
void Engine::pause(int id)
{
    auto task = find(id);
    if (!task)
        return;
    if (task->kind() != Task::Kind::Download) {
        // A parse or search has nothing to keep: pausing it ends it without a reply.
        cancel(id);
        return;
    }
    auto download = std::static_pointer_cast<DownloadTask>(task);
    bool wasWaiting = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (download->state == DownloadTask::State::Waiting) {
            auto& queue = download->request().media ? m_mediaQueue : m_plainQueue;
            queue.erase(std::remove(queue.begin(), queue.end(), download), queue.end());
            download->state = DownloadTask::State::Paused;
            wasWaiting = true;
        } else if (download->state == DownloadTask::State::Running) {
            // A live recording cannot later go on from where it stopped: pausing it ends it now
            // and keeps what was recorded.
            int expected = KeepRunning;
            // Sets the reason only if none is set yet, so a pause that comes after a cancel or
            // terminate does not weaken it.
            download->stop().reason.compare_exchange_strong(expected, download->live.load() ? StopEnd : StopPause);
        }
    }
    // post() takes the engine's lock itself.
    if (wasWaiting)
        post([download] { reports::state(*download, SPINDREL_STATE_PAUSED); });
}

// Accepts paused and failed downloads and ignores the rest, so resuming twice does not queue a
// task twice.
void Engine::resume(int id)
{
    auto task = find(id);
    if (!task || task->kind() != Task::Kind::Download)
        return;
    auto download = std::static_pointer_cast<DownloadTask>(task);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (download->state != DownloadTask::State::Paused && download->state != DownloadTask::State::Failed)
            return;
        // The last run's stop reason is still set; left there, it would tell the new run to stop.
        download->stop().reason = KeepRunning;
        download->state = DownloadTask::State::Waiting;
    }
    post([download] { reports::state(*download, SPINDREL_STATE_WAITING); });
    reapFinishedThreads();
    std::vector<Queued> toLaunch;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Paused or cancelled again between the two locks: it stays out of the queue.
    if (download->state != DownloadTask::State::Waiting || !m_tasks.count(id))
        return;
    (download->request().media ? m_mediaQueue : m_plainQueue).push_back(download);
    scheduleLocked(toLaunch);
    launchAllLocked(toLaunch);
}

// Silences the task before signalling it, so that it is already quiet when it reacts. A running
// task is left to its thread, and finished removes it; one without a thread is cleaned up and
// forgotten here.
void Engine::cancel(int id)
{
    auto task = find(id);
    if (!task)
        return;
    task->silence();
    task->stop().reason = StopCancel;
    bool running = true;
    if (task->kind() == Task::Kind::Download) {
        auto download = std::static_pointer_cast<DownloadTask>(task);
        std::lock_guard<std::mutex> lock(m_mutex);
        auto& queue = download->request().media ? m_mediaQueue : m_plainQueue;
        queue.erase(std::remove(queue.begin(), queue.end(), download), queue.end());
        running = download->state == DownloadTask::State::Running;
        if (!running)
            download->state = DownloadTask::State::Finished;
    } else {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto before = m_batchQueue.size();
        m_batchQueue.erase(std::remove_if(m_batchQueue.begin(), m_batchQueue.end(),
                                          [&](const Queued& q) { return q.task == task; }),
                           m_batchQueue.end());
        // If the batch queue did not shrink, the task was not waiting in it and is taken to be on
        // a thread.
        running = before == m_batchQueue.size();
    }
    if (!running) {
        // Done after the lock is released, so file removal does not hold up the other tasks.
        if (task->kind() == Task::Kind::Download)
            static_cast<DownloadTask&>(*task).removePartialData();
        forget(id);
    }
}

// Returns -1 for an unknown id or a task that is no download, else 0. A running live recording is
// told to end; every other download is handed to pause.
int Engine::stop(int id)
{
    auto task = find(id);
    if (!task || task->kind() != Task::Kind::Download)
        return -1;
    auto download = std::static_pointer_cast<DownloadTask>(task);
    bool live;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        live = download->live.load() && download->state == DownloadTask::State::Running;
    }
    if (!live) {
        pause(id);
        return 0;
    }
    int expected = KeepRunning;
    download->stop().reason.compare_exchange_strong(expected, StopEnd);
    return 0;
}

void Engine::setMaxDownloads(int n)
{
    std::vector<Queued> toLaunch;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Limits outside 1 to 6 are pulled in: 0 becomes 1 and 9 becomes 6. A higher limit starts
    // waiting downloads at once. A lower one interrupts nothing: going from 5 running to a limit
    // of 2, no new one starts until fewer than 2 run.
    m_maxDownloads = std::clamp(n, 1, 6);
    scheduleLocked(toLaunch);
    launchAllLocked(toLaunch);
}

int Engine::maxDownloads()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_maxDownloads;
}

// Drops the batch parses still waiting and returns how many there were; those already running go
// on.
int Engine::clearBatchParse()
{
    std::deque<Queued> dropped;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        dropped.swap(m_batchQueue);
        for (const Queued& q : dropped)
            m_tasks.erase(q.task->id());
    }
    for (const Queued& q : dropped)
        q.task->silence();
    return int(dropped.size());
}

// The order matters: queues are emptied first so that ending threads find nothing to start, then
// tasks are signalled and child processes ended, and only then are threads joined.
void Engine::terminateAll()
{
    std::vector<std::shared_ptr<Task>> tasks;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto& entry : m_tasks)
            tasks.push_back(entry.second);
        m_batchQueue.clear();
        m_mediaQueue.clear();
        m_plainQueue.clear();
    }
    for (auto& task : tasks) {
        task->silence();
        task->stop().reason = StopTerminate;
    }
    ChildProcess::terminateAll();
    // Handles are moved out under the lock and joined without it, since an ending thread needs the
    // lock in finished. The loop repeats until a pass finds none, which catches threads launched
    // during the joins.
    for (;;) {
        std::vector<std::thread> threads;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            for (auto& entry : m_threads)
                threads.push_back(std::move(entry.second));
            m_threads.clear();
            for (auto& t : m_finishedThreads)
                threads.push_back(std::move(t));
            m_finishedThreads.clear();
        }
        if (threads.empty())
            break;
        for (std::thread& t : threads) {
            // A call made from a task's own thread, such as from a host callback, cannot join that
            // thread.
            if (t.get_id() == std::this_thread::get_id())
                t.detach();
            else if (t.joinable())
                t.join();
        }
    }
    std::thread notifier;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Clearing the posted work along with setting the flag makes the notifier return on waking
        // instead of running what is left. Its handle is swapped out so that the join happens
        // unlocked.
        m_notifierStop = true;
        m_posted.clear();
        m_postedCv.notify_all();
        notifier.swap(m_notifier);
        m_tasks.clear();
        m_mediaRunning = m_plainRunning = m_batchRunning = 0;
    }
    if (notifier.joinable() && notifier.get_id() != std::this_thread::get_id())
        notifier.join();
    else if (notifier.joinable())
        notifier.detach();
}

void Engine::setProxy(const ProxySettings& proxy)
{
    std::lock_guard<std::mutex> lock(m_settingsMutex);
    m_proxy = proxy;
}

ProxySettings Engine::proxy()
{
    std::lock_guard<std::mutex> lock(m_settingsMutex);
    return m_proxy;
}

// New text replaces what was stored for the site and is not merged with it. Empty text is ignored,
// so it does not erase earlier cookies.
void Engine::rememberCookies(const std::string& url, const std::string& cookies)
{
    const std::string site = urltext::siteOf(url);
    if (site.empty() || cookies.empty())
        return;
    std::lock_guard<std::mutex> lock(m_settingsMutex);
    m_siteCookies[site] = cookies;
}

// Returns the cookies of the first site, in the map's alphabetical order, whose domain covers the
// host, or an empty string.
std::string Engine::cookiesFor(const std::string& url)
{
    const std::string host = urltext::hostOf(url);
    std::lock_guard<std::mutex> lock(m_settingsMutex);
    for (const auto& entry : m_siteCookies)
        if (urltext::hostInDomain(host, entry.first))
            return entry.second;
    return {};
}

// Makes the folder on first use and again if it has vanished from disk since; otherwise the same
// path is returned each time.
std::string Engine::privateTempDir()
{
    std::lock_guard<std::mutex> lock(m_settingsMutex);
    struct stat st;
    if (!m_tempDir.empty() && ::stat(m_tempDir.c_str(), &st) == 0)
        return m_tempDir;
    // mkdtemp replaces the six X characters in place, so afterwards pattern holds the real path.
    std::string pattern = privateTempBase() + "/" + kFolderPrefix + "XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return m_tempDir;
    // Held until the process ends, however it ends.
    const int owner = ::open((pattern + "/" + kOwnerFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // The lock lasts as long as the descriptor is open, so it is kept in m_tempOwnerFd. O_CLOEXEC
    // keeps programs started from here from inheriting it and holding the lock after this process
    // is gone.
    if (owner >= 0 && ::flock(owner, LOCK_EX | LOCK_NB) == 0) {
        if (m_tempOwnerFd >= 0)
            ::close(m_tempOwnerFd);
        m_tempOwnerFd = owner;
    } else if (owner >= 0) {
        ::close(owner);
    }
    m_tempDir = pattern;
    return m_tempDir;
}

} // namespace spindrel
