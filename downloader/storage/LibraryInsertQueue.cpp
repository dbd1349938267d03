/*
 * Hands out increasing keys and holds the rows stored under them until a writer takes them. A row
 * goes in through enqueue and out through beginWrite, which must be followed by endWrite or
 * putBack, since changes to that row block until then. Keys and rows have separate mutexes, so
 * taking a key never waits for row work.
 */
#include "downloader/storage/LibraryInsertQueue.h"

#include <QDeadlineTimer>

void LibraryInsertQueue::seed(qint64 lastKey)
{
    QMutexLocker locker(&m_keyMutex);
    m_lastKey = lastKey;
}

qint64 LibraryInsertQueue::takeInsertTime()
{
    QMutexLocker locker(&m_keyMutex);
    // After seed(41) this returns 42, then 43.
    return ++m_lastKey;
}

qint64 LibraryInsertQueue::lastKey() const
{
    QMutexLocker locker(&m_keyMutex);
    return m_lastKey;
}

void LibraryInsertQueue::enqueue(const PendingLibraryRow& row)
{
    QMutexLocker locker(&m_rowMutex);
    m_order.enqueue(row.insertTime);
    m_rows.insert(row.insertTime, row);
    m_rowsChanged.wakeAll();
}

bool LibraryInsertQueue::beginWrite(PendingLibraryRow* row)
{
    QMutexLocker locker(&m_rowMutex);
    while (!m_order.isEmpty()) {
        const qint64 key = m_order.dequeue();
        auto it = m_rows.find(key);
        // Keys of dropped rows stay in the order until they come up.
        if (it == m_rows.end())
            continue;
        *row = it.value();
        m_rows.erase(it);
        // Set under the same lock that removes the row, so a change finds the key either waiting
        // or being written, never in between.
        m_writingKey = key;
        return true;
    }
    return false;
}

void LibraryInsertQueue::endWrite()
{
    QMutexLocker locker(&m_rowMutex);
    m_writingKey = 0;
    m_rowsChanged.wakeAll();
}

void LibraryInsertQueue::putBack(const PendingLibraryRow& row)
{
    QMutexLocker locker(&m_rowMutex);
    m_order.prepend(row.insertTime);
    m_rows.insert(row.insertTime, row);
    m_writingKey = 0;
    m_rowsChanged.wakeAll();
}

bool LibraryInsertQueue::waitForRows(int timeoutMs)
{
    QMutexLocker locker(&m_rowMutex);
    // After stop() this no longer blocks, but the result stays true while rows remain.
    if (m_rows.isEmpty() && !m_stopped)
        m_rowsChanged.wait(&m_rowMutex, static_cast<unsigned long>(timeoutMs));
    return !m_rows.isEmpty();
}

void LibraryInsertQueue::pause(int timeoutMs)
{
    QMutexLocker locker(&m_rowMutex);
    // Enqueues and finished writes wake this condition too, so the loop waits out one fixed
    // deadline: woken after 200 of 500 ms, it sleeps the remaining 300.
    QDeadlineTimer deadline(timeoutMs);
    while (!m_stopped && !deadline.hasExpired())
        m_rowsChanged.wait(&m_rowMutex, deadline);
}

void LibraryInsertQueue::stop()
{
    QMutexLocker locker(&m_rowMutex);
    m_stopped = true;
    m_rowsChanged.wakeAll();
}

bool LibraryInsertQueue::isStopped() const
{
    QMutexLocker locker(&m_rowMutex);
    return m_stopped;
}

void LibraryInsertQueue::waitWhileWriting(qint64 key, QMutexLocker& locker)
{
    Q_UNUSED(locker)
    while (m_writingKey != 0 && (key == -1 || m_writingKey == key))
        m_rowsChanged.wait(&m_rowMutex);
}

bool LibraryInsertQueue::changePending(qint64 key, const std::function<void(PendingLibraryRow&)>& change)
{
    QMutexLocker locker(&m_rowMutex);
    // Look up only after waiting: the wait releases the mutex, and putBack may have returned the
    // row to m_rows.
    waitWhileWriting(key, locker);
    auto it = m_rows.find(key);
    if (it == m_rows.end())
        return false;
    // Runs with m_rowMutex held, so the callback must not call the queue's row methods.
    change(it.value());
    return true;
}

void LibraryInsertQueue::changeAllPending(const std::function<void(PendingLibraryRow&)>& change)
{
    QMutexLocker locker(&m_rowMutex);
    waitWhileWriting(-1, locker);
    for (auto it = m_rows.begin(); it != m_rows.end(); ++it)
        change(it.value());
}

int LibraryInsertQueue::drop(const QVector<qint64>& keys)
{
    QMutexLocker locker(&m_rowMutex);
    int dropped = 0;
    for (const qint64 key : keys)
        dropped += m_rows.remove(key);
    return dropped;
}

bool LibraryInsertQueue::isPending(qint64 key) const
{
    QMutexLocker locker(&m_rowMutex);
    return m_rows.contains(key) || (m_writingKey != 0 && m_writingKey == key);
}

int LibraryInsertQueue::pendingCount() const
{
    QMutexLocker locker(&m_rowMutex);
    // Counts m_rows because m_order may still hold dropped keys.
    return m_rows.size() + (m_writingKey != 0 ? 1 : 0);
}
