/*
 * A worker thread runs loop(), which works off two lists: ids in m_toMark go through markStep()
 * into m_marked, and ids there go through removeStep() until m_removeAt reaches the end. Callers
 * append ids or set flags under m_mutex and wake the worker, which does the deleting. A step that
 * returns false has left its offset where it was, so the same ids are tried again after a pause. A
 * pending resume() holds back the steps until the library has been checked.
 */
#include "downloader/engine/LibraryRemoval.h"

#include "downloader/engine/DownloadPaths.h"
#include "downloader/storage/Database.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QFile>
#include <QMutexLocker>
#include <QSet>
#include <QThread>

#include <algorithm>

LibraryRemoval::LibraryRemoval(std::function<QStringList()> ownFolders, QObject* parent)
    : QObject(parent)
    , m_ownFolders(std::move(ownFolders))
    , m_checked(std::make_shared<std::atomic<bool>>(false))
{
    m_thread = QThread::create([this] { loop(); });
    m_thread->setObjectName(QStringLiteral("LibraryRemoval"));
    m_thread->start();
}

LibraryRemoval::~LibraryRemoval()
{
    // A QThread must not be destroyed while it runs, so loop() has to return first. An earlier
    // stop() does no harm, because waiting on a finished thread returns at once.
    stop();
    delete m_thread;
}

void LibraryRemoval::remove(const QVector<qint64>& fileIds)
{
    if (fileIds.isEmpty())
        return;
    QVector<qint64> asked;
    {
        QMutexLocker locker(&m_mutex);
        // The record names all unfinished ids, not just the new ones. With 1200 ids in m_toMark,
        // 500 of them marked and none removed, a request for 10 more records 700 + 500 + 10 =
        // 1210.
        asked = m_toMark.mid(m_markAt) + m_marked.mid(m_removeAt) + fileIds;
    }
    // Recorded before any of it is begun: whatever ends this run, the next start finishes it.
    const QString recorded = Database::instance()->recordLibraryRemoval(asked);
    // The lock is not held during the database write above, so the worker is not held up by it.
    // Ids and record text are then set under one lock, as removeStep() reads them together.
    QMutexLocker locker(&m_mutex);
    m_recorded = recorded;
    m_toMark += fileIds;
    // Playlist entries or subtitles may have been added since the last read.
    m_rowsRead = false;
    m_wake.wakeAll();
}

void LibraryRemoval::resume(const QVector<qint64>& recordedIds, const QString& recorded)
{
    {
        QMutexLocker locker(&m_mutex);
        m_resume = true;
        m_toMark += recordedIds;
        if (!recordedIds.isEmpty())
            m_recorded = recorded;
        m_wake.wakeAll();
    }
    // The check may still be under way when this object has gone: only the flag is kept.
    Database::instance()->whenChecked([checked = m_checked] { checked->store(true); });
}

void LibraryRemoval::stop()
{
    {
        QMutexLocker locker(&m_mutex);
        m_stopping = true;
        m_wake.wakeAll();
    }
    if (m_thread)
        m_thread->wait();
}

int LibraryRemoval::left() const
{
    QMutexLocker locker(&m_mutex);
    return m_toMark.size() - m_markAt + m_marked.size() - m_removeAt;
}

bool LibraryRemoval::waitUntilIdle(int ms)
{
    // One deadline covers all the waits, however often m_idle wakes this thread. A stop with work
    // left gives false even if time remains.
    const QDeadlineTimer deadline(ms);
    QMutexLocker locker(&m_mutex);
    while (m_busy || m_resume || m_markAt < m_toMark.size() || m_removeAt < m_marked.size()) {
        if (m_stopping || !m_idle.wait(&m_mutex, deadline))
            return false;
    }
    return true;
}

void LibraryRemoval::setStepHook(std::function<void()> hook)
{
    QMutexLocker locker(&m_mutex);
    m_stepHook = std::move(hook);
}

bool LibraryRemoval::stopping() const
{
    QMutexLocker locker(&m_mutex);
    return m_stopping;
}

bool LibraryRemoval::pause(int ms)
{
    QMutexLocker locker(&m_mutex);
    // m_stopping is tested before waiting because the wake from stop() may already have been sent.
    // New work wakes this too, so the wait can be shorter than `ms`.
    if (!m_stopping)
        m_wake.wait(&m_mutex, QDeadlineTimer(ms));
    return !m_stopping;
}

void LibraryRemoval::loop()
{
    for (;;) {
        bool resume = false;
        bool mark = false;
        bool readRows = false;
        std::function<void()> stepHook;
        {
            QMutexLocker locker(&m_mutex);
            // m_markSet keeps the worker awake with both lists done, so that clearMark() still
            // gets its turn.
            while (!m_stopping && !m_resume && !m_markSet && m_markAt == m_toMark.size()
                && m_removeAt == m_marked.size()) {
                if (m_busy) {
                    m_busy = false;
                    m_toMark.clear();
                    m_marked.clear();
                    m_markAt = m_removeAt = 0;
                    m_idle.wakeAll();
                }
                m_wake.wait(&m_mutex);
            }
            if (m_stopping)
                break;
            m_busy = true;
            resume = m_resume;
            mark = m_markAt < m_toMark.size();
            readRows = !m_rowsRead;
            // Set before the rows are read: a remove() that comes during the read sets it false
            // again, and a later pass reads once more.
            m_rowsRead = true;
            stepHook = m_stepHook;
        }
        if (stepHook)
            stepHook();
        if (resume) {
            if (!m_checked->load()) {
                pause(LockWaitMs);
                continue;
            }
            QVector<qint64> left;
            // The call stands first in the `||` so that it runs, and fills `left`, even when
            // m_markSet is already true.
            m_markSet = Database::instance()->libraryRemovalLeft(&left) || m_markSet;
            if (!left.isEmpty())
                qInfo() << "[LibraryRemoval] finishing what an earlier run left:" << left.size() << "records";
            QMutexLocker locker(&m_mutex);
            // Records recorded and marked before that run ended are among those being removed.
            if (!left.isEmpty() && m_markAt < m_toMark.size()) {
                // With 1 to 1000 recorded and 1 to 500 already marked, m_toMark keeps 501 to 1000
                // and m_marked gets 1 to 500, so those ids are not handled or counted twice.
                const QSet<qint64> marked(left.cbegin(), left.cend());
                m_toMark.erase(std::remove_if(m_toMark.begin() + m_markAt, m_toMark.end(),
                                   [&marked](qint64 fileId) { return marked.contains(fileId); }),
                    m_toMark.end());
            }
            m_marked += left;
            m_resume = false;
            // This pass claimed the read at its top without doing it, so the rows have to be asked
            // for again.
            m_rowsRead = false;
            continue;
        }
        if (readRows) {
            Database* db = Database::instance();
            m_playlistRows = db->playlistRowsByFile();
            m_subtitleRows = db->subtitleRowsByFile();
            m_folders = m_ownFolders();
        }
        bool done = false;
        bool progressed = false;
        // Marking goes first: 1200 ids take three mark steps of 500, 500 and 200 before the first
        // removeStep().
        if (mark) {
            progressed = markStep();
        } else {
            bool removing = false;
            {
                QMutexLocker locker(&m_mutex);
                removing = m_removeAt < m_marked.size();
            }
            progressed = removing ? removeStep() : clearMark();
            QMutexLocker locker(&m_mutex);
            // A request that came during the step leaves ids in m_toMark, so the report waits and
            // m_removed goes on counting for both.
            done = progressed && !m_markSet && m_markAt == m_toMark.size() && m_removeAt == m_marked.size();
        }
        if (done) {
            qInfo() << "[LibraryRemoval] removed" << m_removed << "records with their files";
            emit sRemoved(m_removed, m_firstFile);
            m_removed = 0;
            m_firstFile.clear();
        } else if (!progressed) {
            pause(LockWaitMs);
        }
    }
    QMutexLocker locker(&m_mutex);
    const int unmarked = m_toMark.size() - m_markAt;
    const int marked = m_marked.size() - m_removeAt;
    if (unmarked + marked > 0) {
        qInfo() << "[LibraryRemoval] stopped:" << marked << "records being removed and" << unmarked
                << "not yet begun are removed by the next start";
    }
    m_busy = false;
    m_idle.wakeAll();
}

bool LibraryRemoval::markStep()
{
    QVector<qint64> ids;
    {
        QMutexLocker locker(&m_mutex);
        ids = m_toMark.mid(m_markAt, StepSize);
    }
    Database* db = Database::instance();
    // Writes of the program's that the file has yet to take go in first, in their order.
    if (db->heldStatementCount() > 0)
        return false;
    // Rows the insert thread has yet to write are marked deleted in its queue, and their files go.
    for (const QPair<qint64, QString>& row : db->dropWaitingLibraryRows(ids)) {
        removeOwnFile(row.second, m_folders);
        ++m_removed;
        if (m_firstFile.isEmpty())
            m_firstFile = row.second;
    }
    QVector<qint64> playlistRows;
    QVector<qint64> inPlaylist;
    for (const qint64 fileId : qAsConst(ids)) {
        const QList<qint64> rows = m_playlistRows.values(fileId);
        if (rows.isEmpty())
            continue;
        inPlaylist.append(fileId);
        for (const qint64 row : rows)
            playlistRows.append(row);
    }
    // Nothing moves on before this write succeeds: m_playlistRows still holds the rows for the
    // next try to pass again.
    if (!db->beginLibraryRemoval(ids, playlistRows, LockWaitMs))
        return false;
    m_markSet = true;
    for (const qint64 fileId : qAsConst(inPlaylist))
        m_playlistRows.remove(fileId);
    {
        QMutexLocker locker(&m_mutex);
        m_markAt += ids.size();
        m_marked += ids;
    }
    if (!inPlaylist.isEmpty())
        emit sPlaylistEntriesRemoved(inPlaylist);
    return true;
}

bool LibraryRemoval::removeStep()
{
    QVector<qint64> ids;
    bool lastStep = false;
    QString recorded;
    {
        QMutexLocker locker(&m_mutex);
        ids = m_marked.mid(m_removeAt, StepSize);
        // True only if this batch ends m_marked and nothing waits to be marked. With 1200 marked
        // and the offset at 1000, mid() gives 200 ids, and 1000 + 200 = 1200.
        lastStep = m_markAt == m_toMark.size() && m_removeAt + ids.size() == m_marked.size();
        recorded = m_recorded;
    }
    Database* db = Database::instance();
    if (db->heldStatementCount() > 0)
        return false;
    const QVector<QPair<qint64, QString>> rows = db->libraryRowsBeingRemoved(ids);
    // Stopped within the step, the records whose files went are still written as deleted.
    QVector<qint64> gone;
    bool cut = false;
    for (const QPair<qint64, QString>& row : rows) {
        if (stopping()) {
            cut = true;
            break;
        }
        // A try after the file refused the records' end: a name freed then may have been taken by
        // a new download since.
        if (!m_filesGone.contains(row.first)) {
            removeOwnFile(row.second, m_folders);
            m_filesGone.insert(row.first);
        }
        // The id counts as done whatever removeOwnFile() returned, so a missing or refused file
        // does not hold its record back.
        gone.append(row.first);
        if (m_firstFile.isEmpty() && !row.second.isEmpty())
            m_firstFile = row.second;
    }
    // Stopped after 120 of 500 rows, the step ends only those 120 records; the other 380 keep
    // their files and stay marked.
    QVector<qint64> stepIds = cut ? gone : ids;
    QVector<qint64> subtitleRows;
    for (const qint64 fileId : qAsConst(stepIds)) {
        for (const QPair<qint64, QString>& subtitle : m_subtitleRows.values(fileId)) {
            if (!m_subtitlesGone.contains(subtitle.first)) {
                QFile::remove(subtitle.second);
                m_subtitlesGone.insert(subtitle.first);
            }
            subtitleRows.append(subtitle.first);
        }
    }
    const bool last = lastStep && !cut;
    if (!db->endLibraryRemoval(stepIds, subtitleRows, last, LockWaitMs, recorded))
        return false;
    for (const qint64 fileId : qAsConst(stepIds)) {
        m_subtitleRows.remove(fileId);
        m_filesGone.remove(fileId);
    }
    for (const qint64 row : qAsConst(subtitleRows))
        m_subtitlesGone.remove(row);
    // Counted only after the write, so a step that is tried again is not counted twice.
    m_removed += gone.size();
    if (last)
        m_markSet = false;
    if (!cut) {
        QMutexLocker locker(&m_mutex);
        m_removeAt += ids.size();
    }
    return true;
}

bool LibraryRemoval::clearMark()
{
    // Reached when the mark is set but no records are left, as when an earlier run left only the
    // mark. Empty lists with the `last` flag end it, and loop() then emits sRemoved with a count
    // that may be 0.
    QString recorded;
    {
        QMutexLocker locker(&m_mutex);
        recorded = m_recorded;
    }
    Database* db = Database::instance();
    if (db->heldStatementCount() > 0 || !db->endLibraryRemoval({}, {}, true, LockWaitMs, recorded))
        return false;
    m_markSet = false;
    return true;
}
