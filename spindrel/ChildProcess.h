#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace spindrel {

// Why a task's work should end early.
enum StopReason : int
{
    KeepRunning = 0,
    StopPause = 1,     // keep partial data for a later resume
    StopCancel = 2,    // drop the task
    StopEnd = 3,       // end a live recording and keep what was recorded
    StopTerminate = 4  // the program is quitting
};

// What ends a running child early: the owner's stop request; StopEnd lets the child finish its
// output (ffmpeg closes the file on SIGINT), the others end it at once.
struct StopSignal
{
    std::atomic<int> reason{KeepRunning};
    bool graceful() const { return reason.load() == StopEnd; }
    bool requested() const { return reason.load() != KeepRunning; }
};

struct ChildResult
{
    int exitCode = -1;
    bool started = false;
    bool timedOut = false;
    bool stopped = false; // ended because the owner asked
    std::string out;      // standard output, unless it was handed over line by line
    std::string err;      // the last 64 KiB of standard error
};

// Runs one program without a shell: the arguments are passed as they are. The child gets its own
// process group, no standard input and dies with the thread that started it (PR_SET_PDEATHSIG),
// so no child outlives the program. Every running child is known to terminateAll().
class ChildProcess final
{
public:
    using LineHandler = std::function<void(const std::string& line)>;

    // `program` is an absolute path; `extraEnv` holds "NAME=value" entries added to the
    // program's own environment. Blocks until the child ends, the time-out (ms, <= 0 for none)
    // passes or `stop` is requested.
    static ChildResult run(const std::string& program, const std::vector<std::string>& args,
                           const std::vector<std::string>& extraEnv, int timeoutMs, const StopSignal* stop,
                           const LineHandler& onOutputLine = {});

    // Ends every running child (process group) and waits briefly for them.
    static void terminateAll();
    static int runningCount();
};

} // namespace spindrel
