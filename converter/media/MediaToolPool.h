#pragma once

#include <functional>

class QThreadPool;

// The one bounded pool of threads that runs short tool work off the GUI thread: probing and
// thumbnails of added files, and what follows a finished job. One thread per core but one, whatever
// the number of pages, add operations or finished jobs asking at once, so the tools never crowd
// the machine and the threads (and their memory) are reused.
//
// The pool and the runs that use the tools off the GUI thread (the add-file workers) are one of the
// process-wide services: when the services stop, every run is cancelled and waited for, then the
// pool's work, so no tool work goes on while the process's statics are destroyed.
namespace MediaToolPool {

QThreadPool* instance();

// A run starts: `cancel` ends it early, from any thread. When the services have stopped already,
// `cancel` is called at once. Returns the run's id for endRun.
int beginRun(std::function<void()> cancel);
// The run's last step on its own thread.
void endRun(int run);

// Cancels every run and waits for the runs and the pool's work to end; runs that begin afterwards
// are cancelled at once. What the runs use may go after this returns.
void stopAll();

} // namespace MediaToolPool
