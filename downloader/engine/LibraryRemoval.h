#pragma once

#include <QMultiHash>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <QVector>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>

class QThread;

// Removes library records with their files on a thread of its own, a step of a few hundred at a
// time, so that a whole library goes without holding up the window. The request is recorded in the
// file at once, in one write; then all the records asked for are marked as being removed (no read
// sees them, their playlist entries go); then each step removes the files of some and marks them
// deleted. Whenever it is stopped, every live record still has its file, and the records recorded
// or marked are finished by the next start (resume()).
// Nothing is written while the library's file refuses writes or holds writes of the program's
// that have yet to go in: the step waits and is tried again.
class LibraryRemoval final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(LibraryRemoval)

public:
    // Records per step and statement.
    static constexpr int StepSize = 500;
    // How long a step waits for another program's lock, and between two tries.
    static constexpr int LockWaitMs = 200;

    // `ownFolders` gives the folders whose files may be removed (called on the removal's thread).
    explicit LibraryRemoval(std::function<QStringList()> ownFolders, QObject* parent = nullptr);
    // Stops after the step under way.
    ~LibraryRemoval() override;

    // Queues these records' removal; returns at once.
    void remove(const QVector<qint64>& fileIds);
    // Finishes a removal an earlier run was stopped in, once the library's file has been checked:
    // the records it marked, and those it recorded (`recordedIds`, recorded as `recorded`).
    void resume(const QVector<qint64>& recordedIds = {}, const QString& recorded = QString());
    // Ends after the step under way and waits for the thread; what is left is finished next start.
    void stop();
    // Records asked for and not yet removed.
    int left() const;
    bool waitUntilIdle(int ms);
    // Tests: runs on the removal's thread before each step.
    void setStepHook(std::function<void()> hook);

signals:
    // From the removal's thread: playlist entries of these records are gone from the file.
    void sPlaylistEntriesRemoved(QVector<qint64> fileIds);
    // From the removal's thread: the records asked for are gone with their files; `firstFile` is
    // the first file removed, for a list folder left empty.
    void sRemoved(int count, QString firstFile);

private:
    void loop();
    // Each false when nothing could be written for now.
    bool markStep();
    bool removeStep();
    bool clearMark();
    // Waits so long unless stopped; false when stopped.
    bool pause(int ms);
    bool stopping() const;

    const std::function<QStringList()> m_ownFolders;
    mutable QMutex m_mutex;
    QWaitCondition m_wake;
    QWaitCondition m_idle;
    bool m_stopping = false;
    // A resume asked for, and whether the library's file has been checked since.
    bool m_resume = false;
    std::shared_ptr<std::atomic<bool>> m_checked;
    // Records still to be marked, and those marked whose files and records are still to go, from
    // their offsets on.
    QVector<qint64> m_toMark;
    int m_markAt = 0;
    QVector<qint64> m_marked;
    int m_removeAt = 0;
    // The request as the library's file has it recorded, cleared with the last step.
    QString m_recorded;
    bool m_busy = false;
    bool m_rowsRead = false;
    // The removal's thread only: whether the file's mark is set, the playlist and subtitle rows
    // read for the present work, how many records went and the first file.
    bool m_markSet = false;
    QMultiHash<qint64, qint64> m_playlistRows;
    QMultiHash<qint64, QPair<qint64, QString>> m_subtitleRows;
    // Records whose files, and subtitle rows whose files, a step removed while the library's file
    // has yet to take the step: a try again leaves those names alone.
    QSet<qint64> m_filesGone;
    QSet<qint64> m_subtitlesGone;
    QStringList m_folders;
    std::function<void()> m_stepHook;
    int m_removed = 0;
    QString m_firstFile;
    QThread* m_thread = nullptr;
};
