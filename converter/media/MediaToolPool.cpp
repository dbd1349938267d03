#include "converter/media/MediaToolPool.h"

#include "common/core/ProcessServices.h"

#include <QDebug>
#include <QThread>
#include <QThreadPool>

#include <condition_variable>
#include <map>
#include <mutex>

namespace {

constexpr int PoolEndWaitMs = 5000;

struct Runs
{
    std::mutex mutex;
    std::condition_variable ended;
    std::map<int, std::function<void()>> cancels;
    int lastId = 0;
    bool stopped = false;
    QThreadPool* pool = nullptr;
};

// Never destroyed: runs begin and end on their own threads, whichever way the process goes.
Runs& runs()
{
    static Runs* const state = new Runs;
    return *state;
}

} // namespace

namespace MediaToolPool {

// Cancelled runs end within one tool's time limit; then the pool's remaining work (a finished job's
// output being put in place, which the close has asked to stop) is let finish for a while. Work
// still running after that is stuck in a call that may never return (a share that hangs): the end
// of the program does not wait for it, and the close kept its output.
void stopAll()
{
    QThreadPool* pool = nullptr;
    {
        // Cancelled under the lock: a run cannot end, and its worker go, meanwhile.
        std::unique_lock<std::mutex> lock(runs().mutex);
        runs().stopped = true;
        for (const auto& run : runs().cancels)
            run.second();
        runs().ended.wait(lock, [] { return runs().cancels.empty(); });
        pool = runs().pool;
    }
    if (pool && !pool->waitForDone(PoolEndWaitMs))
        qWarning("the program ends while tool work still runs on %d threads", pool->activeThreadCount());
}

QThreadPool* instance()
{
    // Never destroyed: a static destructor would wait for it after the statics its work uses are gone.
    static QThreadPool* const pool = [] {
        auto* created = new QThreadPool;
        // One core is left to the GUI thread: the tools run at raised priority where permitted,
        // and one on every core would take the window's share of the processor.
        created->setMaxThreadCount(qMax(2, QThread::idealThreadCount() - 1));
        {
            std::lock_guard<std::mutex> lock(runs().mutex);
            runs().pool = created;
        }
        ProcessServices::add(&stopAll);
        return created;
    }();
    return pool;
}

int beginRun(std::function<void()> cancel)
{
    instance();
    std::unique_lock<std::mutex> lock(runs().mutex);
    const int id = ++runs().lastId;
    runs().cancels.emplace(id, cancel);
    if (runs().stopped) {
        lock.unlock();
        cancel();
    }
    return id;
}

void endRun(int run)
{
    std::lock_guard<std::mutex> lock(runs().mutex);
    runs().cancels.erase(run);
    runs().ended.notify_all();
}

} // namespace MediaToolPool
