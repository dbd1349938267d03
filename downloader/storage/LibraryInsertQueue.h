#pragma once

#include "downloader/storage/PendingLibraryRow.h"

#include <QHash>
#include <QMutex>
#include <QQueue>
#include <QVector>
#include <QWaitCondition>

#include <functional>

// Keys of new download records and the library rows waiting to be written. A key is handed out
// at once; its row is written later by one writer thread, in queue order. A change addressed to a
// row that is still waiting is made to the waiting row, so it is never lost; a change addressed
// to the row being written waits until that row is in the file. Thread-safe.
class LibraryInsertQueue final
{
public:
    // The last key handed out so far; the next key is one more.
    void seed(qint64 lastKey);
    qint64 takeInsertTime();
    qint64 lastKey() const;

    void enqueue(const PendingLibraryRow& row);
    // The first waiting row, now marked as being written; false when none waits.
    bool beginWrite(PendingLibraryRow* row);
    // The row taken by beginWrite is in the file (or was dropped); waiting changes go on.
    void endWrite();
    // The row taken by beginWrite could not be written yet (the file is locked): it waits again
    // at the head, and changes addressed to it go to it.
    void putBack(const PendingLibraryRow& row);
    // Blocks until a row waits, stop() is called or the time is up; whether a row waits.
    bool waitForRows(int timeoutMs);
    // Blocks until stop() is called or the time is up.
    void pause(int timeoutMs);
    void stop();
    bool isStopped() const;

    // Applies the change to the waiting row of the key; true when there was one, false when the
    // change must go to the file. Waits while that row is being written.
    bool changePending(qint64 key, const std::function<void(PendingLibraryRow&)>& change);
    // Applies the change to every waiting row, after any row being written is in the file.
    void changeAllPending(const std::function<void(PendingLibraryRow&)>& change);
    // Drops the waiting rows of these keys; the keys are not reused. Returns how many were dropped.
    int drop(const QVector<qint64>& keys);

    bool isPending(qint64 key) const;
    int pendingCount() const;

private:
    void waitWhileWriting(qint64 key, QMutexLocker& locker);

    mutable QMutex m_keyMutex;
    qint64 m_lastKey = 0;

    mutable QMutex m_rowMutex;
    QWaitCondition m_rowsChanged;
    QQueue<qint64> m_order;
    QHash<qint64, PendingLibraryRow> m_rows;
    // 0 when no row is being written; -1 stands for "any row" in waits.
    qint64 m_writingKey = 0;
    bool m_stopped = false;
};
