/*
 * Starts a program with its output and error on pipes, pumps both in a poll loop that also watches
 * for a stop request or time-out, then reaps it and reports how it ended. run() and
 * runUntilAnswer() are two ways into runChild(); when an answer is accepted early, the pid and the
 * read ends of the pipes pass to reap(), normally on a detached thread. The shared state is the
 * registry of running pids behind one mutex: runChild() adds a pid, whoever reaps the child
 * removes it, and terminateAll() signals the pids it finds there.
 */
#include "spindrel/ChildProcess.h"

#include "platform/system/childstart/ChildStart.h"

#include <QDebug>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <set>
#include <system_error>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace spindrel {

namespace {

// The running children. Never destroyed: an engine thread may still end its child while the
// process exits, after the statics of this file would be gone.
struct Children
{
    std::mutex mutex;
    // A pid stays here until waitpid() has collected it, so runningCount() includes a child whose
    // answer was already returned.
    std::set<pid_t> pids;
};

Children& children()
{
    static Children* const running = new Children;
    return *running;
}

// Bounds both the standard error kept in a result and an unfinished error line still waiting for
// its newline.
constexpr size_t kErrKeep = 64 * 1024;

// The tool as a user knows it: "yt-dlp", not the folder it was found in.
QString toolName(const std::string& program)
{
    // Without a slash find_last_of() gives npos, and npos + 1 wraps to 0, so the whole name is
    // kept.
    return QString::fromStdString(program.substr(program.find_last_of('/') + 1));
}

void signalGroup(pid_t pid, int sig)
{
    // A negative pid addresses the whole process group, which reaches helpers the tool started; if
    // the group cannot be signalled, the child alone is tried.
    if (::kill(-pid, sig) != 0)
        ::kill(pid, sig);
}

// Copies this process's environment without the names that `extra` sets, then appends `extra`, so
// an inherited value cannot shadow the new one.
std::vector<std::string> buildEnvironment(const std::vector<std::string>& extra)
{
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        // The '=' is part of the comparison: with "HOME=/x" in the extras an inherited HOME is
        // dropped, but an inherited HOM is kept.
        const bool replaced = std::any_of(extra.begin(), extra.end(), [&](const std::string& x) {
            return x.compare(0, name.size() + 1, name + '=') == 0;
        });
        if (!replaced)
            env.push_back(entry);
    }
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

// Waits for a child whose answer was taken early, away from the caller: drains its pipes so
// a late write to them neither blocks it nor kills it with SIGPIPE, ends its group if it
// lingers, then reaps it and drops it from the registry.
void reap(pid_t pid, int outFd, int errFd, int lingerMs, const std::function<void()>& afterExit)
{
    using Clock = std::chrono::steady_clock;
    const auto termAt = Clock::now() + std::chrono::milliseconds(std::max(0, lingerMs));
    // With a lingerMs of 30000, SIGTERM goes out after 30 seconds and SIGKILL 2 seconds later.
    auto killAt = termAt + std::chrono::seconds(2);
    bool termSent = false;
    bool outOpen = true;
    bool errOpen = true;
    char buffer[4096];
    while (outOpen || errOpen) {
        pollfd fds[2];
        int n = 0;
        if (outOpen)
            fds[n++] = {outFd, POLLIN, 0};
        if (errOpen)
            fds[n++] = {errFd, POLLIN, 0};
        // Waking at least every 100 ms lets the deadlines below be checked even when the child
        // writes nothing.
        const int ready = ::poll(fds, n, 100);
        if (ready < 0 && errno != EINTR)
            break;
        for (int i = 0; i < n && ready > 0; ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            // What was read is thrown away. End of file or a read error retires that pipe, and the
            // loop ends once both are retired.
            if (got <= 0)
                (fds[i].fd == outFd ? outOpen : errOpen) = false;
        }
        const auto now = Clock::now();
        if (!termSent && now > termAt) {
            signalGroup(pid, SIGTERM);
            termSent = true;
        } else if (termSent && now > killAt) {
            signalGroup(pid, SIGKILL);
            // Pushed far ahead so that SIGKILL is not sent again on each pass while the pipes run
            // dry.
            killAt = now + std::chrono::hours(1);
        }
    }
    ::close(outFd);
    ::close(errFd);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    {
        std::lock_guard<std::mutex> lock(children().mutex);
        children().pids.erase(pid);
    }
    ::kill(-pid, SIGKILL);
    // Called after the registry lock is released, so the callback may itself use functions that
    // take it, such as runningCount().
    if (afterExit)
        afterExit();
}

void reapLater(pid_t pid, int outFd, int errFd, int lingerMs, const std::function<void()>& afterExit)
{
    try {
        // std::thread copies its arguments, so the reaper does not depend on the caller's
        // afterExit staying alive.
        std::thread(reap, pid, outFd, errFd, lingerMs, afterExit).detach();
    } catch (const std::system_error&) {
        // No thread to spare: wait here, as without the early answer.
        reap(pid, outFd, errFd, lingerMs, afterExit);
    }
}

// Shared body of both public calls. With onOutputLine set, the output goes there, result.out stays
// empty and isComplete is not consulted. The handlers run on the calling thread between polls, so
// a slow one delays the reading as well as the stop and time-out checks.
ChildResult runChild(const std::string& program, const std::vector<std::string>& args,
    const std::vector<std::string>& extraEnv, int timeoutMs, const StopSignal* stop,
    const ChildProcess::LineHandler& onOutputLine, const ChildProcess::AnswerCheck& isComplete,
    const std::function<void()>& afterExit, int lingerMs, std::uint64_t memoryLimit,
    const ChildProcess::LineHandler& onErrorLine = {})
{
    ChildResult result;
    if (program.empty() || program.front() != '/')
        return result;

    // Everything the child needs is prepared before it starts: it shares this memory until exec.
    std::vector<std::string> argvText;
    argvText.push_back(program);
    argvText.insert(argvText.end(), args.begin(), args.end());
    // The pointers are taken only once argvText has its final size: growing it afterwards could
    // move the strings and leave argv dangling. The same holds for envText and envp. Both lists
    // end in a null pointer, as execve() requires.
    std::vector<char*> argv;
    for (std::string& a : argvText)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envText = buildEnvironment(extraEnv);
    std::vector<char*> envp;
    for (std::string& e : envText)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    int outPipe[2];
    int errPipe[2];
    if (!ChildStart::makePipe(outPipe))
        return result;
    if (!ChildStart::makePipe(errPipe)) {
        ::close(outPipe[0]);
        ::close(outPipe[1]);
        return result;
    }
    // Reading /dev/null gives end of file at once, so a tool that asks for input does not wait for
    // an answer.
    const int devNull = ChildStart::aboveStandard(::open("/dev/null", O_RDONLY | O_CLOEXEC));

    ChildStart::Setup setup;
    setup.path = argv[0];
    setup.argv = argv.data();
    setup.envp = envp.data();
    setup.fds[0] = devNull;
    setup.fds[1] = outPipe[1];
    setup.fds[2] = errPipe[1];
    setup.ownProcessGroup = true;
    setup.defaultStopSignals = true;
    // Whatever the starting engine thread blocks, the tool gets every signal.
    sigset_t none;
    sigemptyset(&none);
    setup.mask = &none;
    setup.memoryLimit = rlim_t(memoryLimit);

    // The registry holds the child before anyone can ask terminateAll() to end it.
    std::unique_lock<std::mutex> registryLock(children().mutex);
    const ChildStart::Started started = ChildStart::start(setup);
    const pid_t pid = started.pid;
    if (started.running())
        children().pids.insert(pid);
    registryLock.unlock();
    // Nothing below uses the pid descriptor. The parent's copies of the write ends must go as
    // well: while one is open, the read ends never report end of file and the loop below could not
    // finish.
    if (started.pidFd >= 0)
        ::close(started.pidFd);

    ::close(outPipe[1]);
    ::close(errPipe[1]);
    if (devNull >= 0)
        ::close(devNull);
    if (!started.running()) {
        ::close(outPipe[0]);
        ::close(errPipe[0]);
        result.startFailure = started.failure();
        qWarning().noquote() << "[Spindrel]" << toolName(program)
                             << QStringLiteral("could not start (%1):").arg(QString::fromStdString(program))
                             << QString::fromStdString(result.startFailure);
        return result;
    }
    result.started = true;

    using Clock = std::chrono::steady_clock;
    const auto startTime = Clock::now();
    bool signalled = false;
    // A graceful stop asks once: ffmpeg takes SIGINT as "finish after the packet being read" and
    // then writes out what it holds and closes its output. A second signal breaks off that writing
    // too (its I/O then ends at once), so it comes only when ffmpeg still waits for that packet two
    // seconds on (a live playlist with nothing new), and ends it with what it has written.
    Clock::time_point askAgainAt;
    bool askedAgain = true;
    Clock::time_point killAt;
    std::string outLine;
    std::string errLine;
    bool outOpen = true;
    bool errOpen = true;
    char buffer[65536];
    while (outOpen || errOpen) {
        pollfd fds[2];
        int n = 0;
        if (outOpen)
            fds[n++] = {outPipe[0], POLLIN, 0};
        if (errOpen)
            fds[n++] = {errPipe[0], POLLIN, 0};
        // The 100 ms limit bounds how long a stop request or time-out goes unnoticed while the
        // child is silent.
        const int ready = ::poll(fds, n, 100);
        if (ready < 0 && errno != EINTR)
            break;
        for (int i = 0; i < n && ready > 0; ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
            const bool isOut = fds[i].fd == outPipe[0];
            if (got <= 0) {
                if (got < 0 && errno == EINTR)
                    continue;
                (isOut ? outOpen : errOpen) = false;
                continue;
            }
            if (isOut) {
                if (onOutputLine) {
                    outLine.append(buffer, size_t(got));
                    // A read can end in the middle of a line: "ab\ncd" hands over "ab" and keeps
                    // "cd" until the next chunk completes it.
                    size_t pos;
                    while ((pos = outLine.find('\n')) != std::string::npos) {
                        onOutputLine(outLine.substr(0, pos));
                        outLine.erase(0, pos + 1);
                    }
                } else {
                    result.out.append(buffer, size_t(got));
                    // The output is judged only when it ends in a newline, so a half-written last
                    // line is not put to the check. Once a signal has been sent, the child is
                    // waited for instead, and the result reports the stop or time-out.
                    if (isComplete && !signalled && result.out.back() == '\n' && isComplete(result.out)) {
                        result.answeredEarly = true;
                        break;
                    }
                }
            } else {
                result.err.append(buffer, size_t(got));
                // Trimming waits until 128 KiB is exceeded and then cuts back to the last 64 KiB,
                // so the text is not shifted on each read. The final cut to 64 KiB comes before
                // returning.
                if (result.err.size() > 2 * kErrKeep)
                    result.err.erase(0, result.err.size() - kErrKeep);
                if (onErrorLine) {
                    errLine.append(buffer, size_t(got));
                    size_t pos;
                    while ((pos = errLine.find('\n')) != std::string::npos) {
                        onErrorLine(errLine.substr(0, pos));
                        errLine.erase(0, pos + 1);
                    }
                    // A line without an end is told in bounded pieces.
                    if (errLine.size() > kErrKeep) {
                        onErrorLine(errLine);
                        errLine.clear();
                    }
                }
            }
        }
        // The break above left only the loop over the pipes. Error text not yet read stays out of
        // result.err, since reap() discards it.
        if (result.answeredEarly)
            break;
        const auto now = Clock::now();
        if (!signalled) {
            const bool stopNow = stop && stop->requested();
            const bool late = timeoutMs > 0 && now - startTime > std::chrono::milliseconds(timeoutMs);
            if (stopNow || late) {
                result.stopped = stopNow;
                // When both apply in the same pass the owner's request wins, so stopped and
                // timedOut are never both true.
                result.timedOut = late && !stopNow;
                const bool graceful = stop && stop->graceful();
                // Counted from here, a graceful stop sends SIGINT at once, SIGINT again after 2
                // seconds and SIGKILL after 10. Any other stop, and a plain time-out, sends
                // SIGTERM at once and SIGKILL after 2 seconds.
                signalGroup(pid, graceful ? SIGINT : SIGTERM);
                signalled = true;
                askedAgain = !graceful;
                askAgainAt = now + std::chrono::seconds(2);
                killAt = now + std::chrono::seconds(graceful ? 10 : 2);
            }
        } else if (!askedAgain && now > askAgainAt) {
            signalGroup(pid, SIGINT);
            askedAgain = true;
        } else if (now > killAt) {
            signalGroup(pid, SIGKILL);
            killAt = now + std::chrono::hours(1);
        }
    }
    if (result.answeredEarly) {
        if (result.err.size() > kErrKeep)
            result.err.erase(0, result.err.size() - kErrKeep);
        // The pid, both read ends and the afterExit call now belong to the reaper; closing or
        // waiting here as well would hit descriptors or a pid that may have been reused.
        reapLater(pid, outPipe[0], errPipe[0], lingerMs, afterExit);
        return result;
    }
    // Output that ends without a newline still counts as a last line.
    if (onOutputLine && !outLine.empty())
        onOutputLine(outLine);
    if (onErrorLine && !errLine.empty())
        onErrorLine(errLine);
    ::close(outPipe[0]);
    ::close(errPipe[0]);

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    {
        std::lock_guard<std::mutex> lock(children().mutex);
        children().pids.erase(pid);
    }
    // A group member that kept running after the leader ended goes with it.
    ::kill(-pid, SIGKILL);
    // A child that exits with 3 gives exitCode 3 and signal 0; one ended by SIGKILL gives exitCode
    // -1 and signal 9.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    if (result.err.size() > kErrKeep)
        result.err.erase(0, result.err.size() - kErrKeep);
    if (afterExit)
        afterExit();
    return result;
}

} // namespace

ChildResult ChildProcess::run(const std::string& program, const std::vector<std::string>& args,
    const std::vector<std::string>& extraEnv, int timeoutMs, const StopSignal* stop,
    const LineHandler& onOutputLine, std::uint64_t memoryLimit, const LineHandler& onErrorLine)
{
    // Without a completeness check answeredEarly stays false, so the linger time of 0 is never
    // used.
    return runChild(
        program, args, extraEnv, timeoutMs, stop, onOutputLine, {}, {}, 0, memoryLimit, onErrorLine);
}

ChildResult ChildProcess::runUntilAnswer(const std::string& program, const std::vector<std::string>& args,
                                         const std::vector<std::string>& extraEnv, int timeoutMs,
                                         const StopSignal* stop, const AnswerCheck& isComplete,
                                         const std::function<void()>& afterExit, int lingerMs,
                                         std::uint64_t memoryLimit)
{
    const ChildResult result
        = runChild(program, args, extraEnv, timeoutMs, stop, {}, isComplete, afterExit, lingerMs, memoryLimit);
    // runChild() returns before its own afterExit call when nothing was started, so the callback
    // is made here; a started child has it called by runChild() or the reaper.
    if (!result.started && afterExit)
        afterExit();
    return result;
}

void ChildProcess::terminateAll()
{
    // Works on a copy, because the threads that reap the children need the same mutex to remove
    // their pids; holding it through the wait would keep the count from falling.
    std::set<pid_t> pids;
    {
        std::lock_guard<std::mutex> lock(children().mutex);
        pids = children().pids;
    }
    for (pid_t pid : pids)
        signalGroup(pid, SIGTERM);
    // Waits at most 40 times 50 ms, about 2 seconds, and stops as soon as the registry is empty.
    for (int i = 0; i < 40 && runningCount() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    {
        // Read afresh, so that pids reaped during the wait are not signalled again.
        std::lock_guard<std::mutex> lock(children().mutex);
        pids = children().pids;
    }
    for (pid_t pid : pids)
        signalGroup(pid, SIGKILL);
}

int ChildProcess::runningCount()
{
    std::lock_guard<std::mutex> lock(children().mutex);
    return int(children().pids.size());
}

} // namespace spindrel
