#pragma once

#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>

// The one way the suite starts a child program, for the converter's tools and the download
// engine's alike. The child shares this program's memory until exec (clone with CLONE_VM and
// CLONE_VFORK on a stack of its own, as posix_spawn does), so no page of the program is made
// copy-on-write and a start costs the same however large the program has grown. Before exec the
// child asks for SIGKILL once the thread that started it goes (PR_SET_PDEATHSIG), puts every
// handler of the program back to its default, and closes every descriptor but its standard three.
// The descriptors it is given may be any, 0, 1 and 2 among them (this program may have been started
// with those closed).
//
// When the child cannot run the program, start() says which step failed and why: a program that
// is absent, not executable or not a program reads differently from one that ran and exited 127.
// Plain C++, no Qt: libSpindrel.so links it as well.
class ChildStart final
{
public:
    struct Setup
    {
        const char* path = nullptr; // absolute, or relative to the working directory
        char* const* argv = nullptr;
        char* const* envp = nullptr;
        // What becomes the child's standard input, output and error; -1 keeps this program's.
        int fds[3] = { -1, -1, -1 };
        bool mergeErrorIntoOutput = false;
        const char* workingDirectory = nullptr;
        // The child leads a process group of its own, so its helpers can be ended with it.
        bool ownProcessGroup = false;
        // SIGINT and SIGTERM go back to their default even where this program ignores them, so a
        // tool asked to stop by them does. (SIGPIPE always does.)
        bool defaultStopSignals = false;
        // The child's signal mask at exec; null keeps the starting thread's.
        const sigset_t* mask = nullptr;
        // The most memory the child may take for its data (RLIMIT_DATA: heap and private writable
        // mappings), in bytes; 0 for no bound. Address space it only reserves, as a JavaScript
        // runtime does, is not counted.
        rlim_t memoryLimit = 0;
    };

    struct Started
    {
        pid_t pid = -1;
        // A pidfd of the child (close it when done), -1 when it did not start.
        int pidFd = -1;
        // errno of the failed step, 0 when the child runs.
        int error = 0;
        // The call that failed: "execve", "fcntl", "dup2", "chdir", "setrlimit", "prctl",
        // "setpgid", "clone" or "mmap"; empty when the child runs.
        const char* failedStep = "";

        bool running() const { return pid > 0; }
        // "execve: Permission denied"; empty when the child runs.
        std::string failure() const;
    };

    // Returns once the child has called exec or failed. Safe to call from any thread.
    static Started start(const Setup& setup);

    // This program's ends of a child's descriptors stay off 0, 1 and 2, which it may have been
    // started without: what it writes to its own standard output or error must never reach a
    // tool. Moves a descriptor above them (closing the one on 0, 1 or 2); -1 stays -1.
    static int aboveStandard(int fd);
    // pipe2 with O_CLOEXEC, both ends above 2; false (and nothing left open) when it failed.
    static bool makePipe(int ends[2]);
};
