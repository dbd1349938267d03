#include "converter/media/MediaToolPool.h"

#include <QThread>
#include <QThreadPool>

namespace MediaToolPool {

QThreadPool* instance()
{
    // Never destroyed: work queued at exit must not be waited for by a static destructor.
    static QThreadPool* const pool = [] {
        auto* created = new QThreadPool;
        // One core is left to the GUI thread: the tools run at raised priority where permitted,
        // and one on every core would take the window's share of the processor.
        created->setMaxThreadCount(qMax(2, QThread::idealThreadCount() - 1));
        return created;
    }();
    return pool;
}

} // namespace MediaToolPool
