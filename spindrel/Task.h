#pragma once

#include "spindrel/ChildProcess.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace spindrel {

// One unit of engine work under one id. Its reports pass through report(), which waits until
// the call that issued the id has returned and drops everything once the task is silenced
// (cancelled or terminated).
class Task
{
public:
    enum class Kind
    {
        Download,   // a file or media download (downloadFile)
        BatchParse, // parseUrl and requestFromRemoteWwebServer: queued, dropped by clearBatchParse
        Parse,      // parseUtubedlUrl
        Search,
        Other       // suggestions, history, remote requests, conversions
    };

    Task(int id, Kind kind)
        : m_id(id)
        , m_kind(kind)
    {
    }
    virtual ~Task() = default;

    int id() const { return m_id; }
    Kind kind() const { return m_kind; }

    StopSignal& stop() { return m_stop; }
    const StopSignal& stop() const { return m_stop; }
    bool stopRequested() const { return m_stop.requested(); }

    // The issuing call has returned its id: reports may flow.
    void markIssued();
    // No report of this task is delivered after this returns (a report running on another
    // thread finishes first).
    void silence();
    bool silenced();

    // Runs `deliver` unless the task is silenced, after the id was issued.
    void report(const std::function<void()>& deliver);

private:
    const int m_id;
    const Kind m_kind;
    StopSignal m_stop;
    std::mutex m_gateMutex;
    std::condition_variable m_gate;
    bool m_issued = false;
    std::recursive_mutex m_reportMutex;
    // Read without the report lock: the engine asks while holding its own lock, and a report
    // holds the report lock while the host's callback may call into the engine.
    std::atomic<bool> m_silenced{false};
};

} // namespace spindrel
