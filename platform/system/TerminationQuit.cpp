#include "platform/system/TerminationQuit.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = { SIGTERM, SIGINT, SIGHUP };

int s_pipe[2] = { -1, -1 };
// Any thread may take a signal, so the handler's state is lock-free atomics only.
std::atomic<long long> s_firstRequestNs { 0 };
std::atomic<int> s_interrupts { 0 };
static_assert(std::atomic<long long>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

long long monotonicNs()
{
    timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Async-signal-safe. The first request is a byte to the pipe the event loop watches. A later one
// mostly repeats it: at logout the session sends SIGTERM and SIGHUP together, and a program that
// ends us may send its request more than once; cutting the quit short then loses what it was
// writing. Only a request after StuckQuitSeconds (well within the 90 s systemd waits before
// SIGKILL), which says the quit is stuck, or a second SIGINT, a person pressing Ctrl+C again in a
// terminal, takes the default action.
void onTerminationRequest(int signal)
{
    const int savedErrno = errno;
    const long long now = monotonicNs() | 1;
    long long first = 0;
    const bool secondInterrupt = signal == SIGINT && s_interrupts.fetch_add(1) > 0;
    if (s_firstRequestNs.compare_exchange_strong(first, now)) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(s_pipe[1], &byte, 1);
    } else if (secondInterrupt || now - first >= TerminationQuit::StuckQuitSeconds * 1000000000LL) {
        ::signal(signal, SIG_DFL);
        ::raise(signal);
    }
    errno = savedErrno;
}

void setHandlers()
{
    struct sigaction action
    {
    };
    action.sa_handler = &onTerminationRequest;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
}

} // namespace

namespace TerminationQuit {

void install(QCoreApplication* app, std::function<void()> quit)
{
    if (!app || s_pipe[0] >= 0)
        return;
    if (::pipe2(s_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        s_pipe[0] = s_pipe[1] = -1;
        return;
    }
    if (!quit)
        quit = &QCoreApplication::quit;
    auto* notifier = new QSocketNotifier(s_pipe[0], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [notifier, quit = std::move(quit)] {
        char bytes[16];
        while (::read(s_pipe[0], bytes, sizeof bytes) > 0) { }
        notifier->setEnabled(false);
        quit();
    });
    setHandlers();
}

void restore()
{
    if (s_pipe[0] >= 0)
        setHandlers();
}

} // namespace TerminationQuit
