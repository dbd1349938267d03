#include "platform/system/childstart/ChildStart.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

// The child runs between clone and exec under the bounds it sets itself (a memory bound far
// smaller than a sanitizer's reservations): its steps are plain, never instrumented, so no
// sanitizer code asks for memory there.
#define CHILD_STEP __attribute__((no_sanitize_address, no_sanitize_undefined))

// What the child and the thread that starts it share. It lives in that thread's memory, which
// the child shares until exec, so the child writes the reason it failed straight into it.
struct Shared
{
    const ChildStart::Setup* setup;
    pid_t parentPid;
    sigset_t parentMask;
    volatile int error;
    const char* volatile failedStep;
};

// Ends the child by the system call itself: a sanitizer's _exit runs its exit checks, which need
// memory the child's memory bound may no longer give, and belong to the parent anyway.
[[noreturn]] CHILD_STEP void endChild()
{
    for (;;)
        ::syscall(SYS_exit_group, 127);
}

[[noreturn]] CHILD_STEP void childFailed(Shared* shared, const char* step)
{
    shared->error = errno;
    shared->failedStep = step;
    endChild();
}

// The child, on a stack of its own and in the parent's memory until exec: plain system calls only,
// nothing that allocates or takes a lock another thread of the parent might hold.
CHILD_STEP int runChild(void* data)
{
    auto* shared = static_cast<Shared*>(data);
    const ChildStart::Setup& setup = *shared->setup;

    // Every signal is blocked here. Before they are let in again, no handler of the parent may be
    // left to run in its memory: each caught signal goes back to its default action. SIGPIPE goes
    // back too, so a tool writing into a closed pipe ends as it would from a shell, whatever this
    // program does with it. (The C library's own signals are refused here; they are only ever sent
    // to the parent's threads.)
    struct sigaction byDefault;
    std::memset(&byDefault, 0, sizeof byDefault);
    byDefault.sa_handler = SIG_DFL;
    for (int sig = 1; sig < NSIG; ++sig) {
        struct sigaction current;
        if (::sigaction(sig, nullptr, &current) != 0 || current.sa_handler == SIG_DFL)
            continue;
        const bool stopSignal = sig == SIGINT || sig == SIGTERM;
        if (current.sa_handler == SIG_IGN && sig != SIGPIPE && !(stopSignal && setup.defaultStopSignals))
            continue;
        ::sigaction(sig, &byDefault, nullptr);
    }

    if (setup.ownProcessGroup && ::setpgid(0, 0) != 0)
        childFailed(shared, "setpgid");
    // An end on 0, 1 or 2 (this program started with those closed) is moved above them first:
    // dup2 onto its own number would leave it close-on-exec, and one onto another's number would
    // overwrite that one before it is in place.
    int fds[3];
    for (int i = 0; i < 3; ++i) {
        fds[i] = setup.fds[i];
        if (fds[i] >= 0 && fds[i] <= STDERR_FILENO) {
            fds[i] = ::fcntl(fds[i], F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
            if (fds[i] < 0)
                childFailed(shared, "fcntl");
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (fds[i] >= 0 && ::dup2(fds[i], i) < 0)
            childFailed(shared, "dup2");
    }
    if (setup.mergeErrorIntoOutput && ::dup2(STDOUT_FILENO, STDERR_FILENO) < 0)
        childFailed(shared, "dup2");
    if (setup.workingDirectory && ::chdir(setup.workingDirectory) != 0)
        childFailed(shared, "chdir");
    if (setup.memoryLimit > 0) {
        struct rlimit limit;
        if (::getrlimit(RLIMIT_DATA, &limit) != 0)
            childFailed(shared, "setrlimit");
        // Soft and hard alike, so the tool cannot lift it; never above a bound set already.
        const rlim_t bound = limit.rlim_max == RLIM_INFINITY || setup.memoryLimit < limit.rlim_max
            ? setup.memoryLimit
            : limit.rlim_max;
        limit.rlim_cur = bound;
        limit.rlim_max = bound;
        if (::setrlimit(RLIMIT_DATA, &limit) != 0)
            childFailed(shared, "setrlimit");
    }
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0)
        childFailed(shared, "prctl");
    // A parent that died before the request was made is not reported any more.
    if (::getppid() != shared->parentPid)
        endChild();
    // Descriptors this program opened without close-on-exec stay here.
    ::close_range(3, ~0U, 0);
    ::sigprocmask(SIG_SETMASK, setup.mask ? setup.mask : &shared->parentMask, nullptr);
    ::execve(setup.path, setup.argv, setup.envp);
    childFailed(shared, "execve");
}

} // namespace

std::string ChildStart::Started::failure() const
{
    if (error == 0)
        return std::string();
    return std::string(failedStep) + ": " + std::strerror(error);
}

ChildStart::Started ChildStart::start(const Setup& setup)
{
    Started started;
    // The child's stack, with a page below it that faults instead of overwriting anything.
    constexpr size_t stackSize = 64 * 1024;
    const size_t guard = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    void* map = ::mmap(
        nullptr, stackSize + guard, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (map == MAP_FAILED) {
        started.error = errno;
        started.failedStep = "mmap";
        return started;
    }
    ::mprotect(map, guard, PROT_NONE);

    Shared shared;
    shared.setup = &setup;
    shared.parentPid = ::getpid();
    shared.error = 0;
    shared.failedStep = "";
    // The child starts with every signal blocked, so no handler runs in the shared memory.
    sigset_t all;
    ::sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &shared.parentMask);
    int pidFd = -1;
    // This thread waits until the child has called exec or exited.
    const pid_t pid = ::clone(runChild, static_cast<char*>(map) + guard + stackSize,
        CLONE_VM | CLONE_VFORK | CLONE_PIDFD | SIGCHLD, &shared, &pidFd);
    const int cloneError = errno;
    ::pthread_sigmask(SIG_SETMASK, &shared.parentMask, nullptr);
#if defined(__SANITIZE_ADDRESS__)
    // The child's frames left their guard marks on this stack; memory mapped here later must not
    // inherit them.
    ASAN_UNPOISON_MEMORY_REGION(static_cast<char*>(map) + guard, stackSize);
#endif
    ::munmap(map, stackSize + guard);

    if (pid < 0) {
        started.error = cloneError;
        started.failedStep = "clone";
        return started;
    }
    if (shared.error != 0) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
        ::close(pidFd);
        started.error = shared.error;
        started.failedStep = shared.failedStep;
        return started;
    }
    started.pid = pid;
    started.pidFd = pidFd;
    return started;
}

int ChildStart::aboveStandard(int fd)
{
    if (fd < 0 || fd > STDERR_FILENO)
        return fd;
    const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    ::close(fd);
    return moved;
}

bool ChildStart::makePipe(int ends[2])
{
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return false;
    ends[0] = aboveStandard(ends[0]);
    ends[1] = aboveStandard(ends[1]);
    if (ends[0] >= 0 && ends[1] >= 0)
        return true;
    for (int i = 0; i < 2; ++i) {
        if (ends[i] >= 0)
            ::close(ends[i]);
    }
    return false;
}
