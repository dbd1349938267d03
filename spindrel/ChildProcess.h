#pragma once

#include <atomic>
#include <cstdint>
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
    // When set, this signal stands for that one but sees only its cancel and the program's quit:
    // for work that checks what is done already, which a pause or the end of a recording lets run
    // to its end.
    const StopSignal* endsWith = nullptr;
    bool graceful() const { return !endsWith && reason.load() == StopEnd; }
    bool requested() const
    {
        if (!endsWith)
            return reason.load() != KeepRunning;
        const int followed = endsWith->reason.load();
        return followed == StopCancel || followed == StopTerminate;
    }
};

struct ChildResult
{
    int exitCode = -1;
    int signal = 0; // the signal that ended it, 0 when it exited
    bool started = false;
    std::string startFailure; // why it could not start: "execve: Permission denied"
    bool timedOut = false;
    bool stopped = false; // ended because the owner asked
    bool answeredEarly = false; // the answer was complete before the child ended; exitCode is unknown
    std::string out;      // standard output, unless it was handed over line by line
    std::string err;      // the last 64 KiB of standard error
};

// Runs one program without a shell: the arguments are passed as they are. The child gets its own
// process group, no standard input and dies with the thread that started it (PR_SET_PDEATHSIG),
// so no child outlives the program. Every running child is known to terminateAll(). A program
// that cannot start is logged, named with the reason, and reads as not started, not as an exit code.
class ChildProcess final
{
public:
    using LineHandler = std::function<void(const std::string& line)>;
    // Told the standard output so far each time it ends in a newline; true when it holds the
    // whole answer.
    using AnswerCheck = std::function<bool(const std::string& out)>;

    // `program` is an absolute path; `extraEnv` holds "NAME=value" entries added to the
    // program's own environment. Blocks until the child ends, the time-out (ms, <= 0 for none)
    // passes or `stop` is requested. `memoryLimit` bounds the memory the child takes for its
    // data in bytes (0: no bound), and so that of the programs it starts: past it, their
    // allocations fail. Address space they only reserve is not counted. `onErrorLine`, when
    // given, is told each line of the standard error as it comes, which `err` keeps only the end of.
    static ChildResult run(const std::string& program, const std::vector<std::string>& args,
        const std::vector<std::string>& extraEnv, int timeoutMs, const StopSignal* stop,
        const LineHandler& onOutputLine = {}, std::uint64_t memoryLimit = 0,
        const LineHandler& onErrorLine = {});

    // As run(), but returns as soon as `isComplete` accepts the output: a program that goes on
    // working after it has printed its answer (closing down, writing caches) is not waited for.
    // The child then finishes on its own, or goes with the thread that started it as any child
    // does; it stays known to terminateAll() until it is reaped, and is ended with its group if
    // it lingers past `lingerMs`. `afterExit` runs once the child
    // has been reaped, early answer or not (on the reaper's thread after an early one): for what
    // the child may still use, such as a file it rewrites as it closes down.
    static ChildResult runUntilAnswer(const std::string& program, const std::vector<std::string>& args,
                                      const std::vector<std::string>& extraEnv, int timeoutMs,
                                      const StopSignal* stop, const AnswerCheck& isComplete,
                                      const std::function<void()>& afterExit = {}, int lingerMs = 30000,
                                      std::uint64_t memoryLimit = 0);

    // Ends every running child (process group) and waits briefly for them.
    static void terminateAll();
    static int runningCount();
};

} // namespace spindrel
