#pragma once

class QThreadPool;

// The one bounded pool of threads that runs short tool work off the GUI thread: probing and
// thumbnails of added files, and what follows a finished job. One thread per core but one, whatever
// the number of pages, add operations or finished jobs asking at once, so the tools never crowd
// the machine and the threads (and their memory) are reused.
namespace MediaToolPool {

QThreadPool* instance();

} // namespace MediaToolPool
