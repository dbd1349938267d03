#include "common/core/ProcessServices.h"

#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace {

struct Registry
{
    std::mutex mutex;
    std::vector<std::function<void()>> running;
};

// Never destroyed: services stop from exit handlers, after the statics of this file would be gone.
Registry& registry()
{
    static Registry* const services = new Registry;
    return *services;
}

bool stopNewest()
{
    std::function<void()> stop;
    {
        std::lock_guard<std::mutex> lock(registry().mutex);
        if (registry().running.empty())
            return false;
        stop = std::move(registry().running.back());
        registry().running.pop_back();
    }
    stop();
    return true;
}

// One handler per service, registered when the service started: exit handlers run in reverse, so
// each stops the newest service still running before anything made before that service is freed.
void stopNewestAtExit()
{
    stopNewest();
}

} // namespace

ProcessServices::~ProcessServices()
{
    stopAll();
}

void ProcessServices::add(std::function<void()> stop)
{
    {
        std::lock_guard<std::mutex> lock(registry().mutex);
        registry().running.push_back(std::move(stop));
    }
    std::atexit(&stopNewestAtExit);
}

void ProcessServices::stopAll()
{
    while (stopNewest()) { }
}

int ProcessServices::runningCount()
{
    std::lock_guard<std::mutex> lock(registry().mutex);
    return int(registry().running.size());
}
