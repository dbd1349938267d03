#pragma once

#include <QtGlobal>

#include <functional>

// The process-wide services (the download engine, the library's database writer, the download
// queue) in the order they started. Each service adds its stop when it starts; they stop in
// reverse order when the program's owner ends (one ProcessServices in main, and in every test
// main), and at exit for a way out that skips the owner, before the statics they use are gone.
class ProcessServices final
{
    Q_DISABLE_COPY(ProcessServices)

public:
    ProcessServices() = default;
    // Stops every service still running, newest first.
    ~ProcessServices();

    // `stop` ends the service's threads and writes what it holds; it runs once, on the thread
    // that stops the services.
    static void add(std::function<void()> stop);
    static void stopAll();
    // Services added and not yet stopped.
    static int runningCount();
};
