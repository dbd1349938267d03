#pragma once

#include "common/core/DamagedDatabase.h"
#include "common/core/UnsavedWritesFile.h"
#include "downloader/app/threadRunClass.h"
#include "downloader/storage/LibraryInsertQueue.h"
#include "downloader/storage/LibraryItem.h"
#include "downloader/storage/PlaylistMusic.h"
#include "downloader/storage/SqlConnectionPool.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHash>
#include <QMultiHash>
#include <QMutex>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>

class QJsonObject;
struct sqlite3;
class QSqlError;
class QSqlQuery;
class QThread;
class Stdthread;

// The downloader's SQLite store: settings, save locations, remembered e-mails, subtitle files, the
// library of downloads and the music playlist. Opening creates or migrates the file to the current
// schema. Every statement binds the values it is given and runs on a connection of the calling
// thread. New library rows get their key at once and are written by the insert thread in queue
// order; rows still waiting are written before the program quits. Writes the file refuses
// (another program's lock, a read-only folder, a full disk) are held in memory in their order and
// written by the insert thread once the file takes them; what a bounded flush at the end still
// cannot write is kept in a private file beside the database, filed by the next opening first.
class Database final : public threadRunClass
{
public:
    static constexpr int kSchemaVersion = 17;

    // The program's database at StoragePath::getDbPath, opened and migrated on the first call.
    static Database* instance();

    // A database over any file; an empty prefix uses Qt's default connection name for the opening
    // connection. Call open() before anything else.
    Database(const QString& filePath, const QString& connectionPrefix);
    ~Database();

    void open();
    QString filePath() const { return m_filePath; }
    // The version stored when the file was opened (0 for a new file).
    int openedVersion() const { return m_openedVersion; }
    // How the file's check at start ended. A file SQLite cannot read at all is found in open();
    // the full check reads the whole file, so it runs on the insert thread before its first write.
    using FileCheck = DamagedDatabase::FileCheck;
    FileCheck fileCheck() const;
    // Where the damaged file was kept (Mended or StartedEmpty); empty when the file was sound.
    QString damagedCopy() const;
    // Waits until the check has ended and what the last end kept is filed; the library's load
    // waits for it. Writes do not: what they change meanwhile is held and goes in after it.
    void waitUntilChecked();
    // Called once, when the check has ended, on the thread that ended it; at once when it has.
    void whenChecked(std::function<void()> callback);
    // Tests: runs on the check's thread before the check reads the file. Set before open().
    void setBeforeCheck(std::function<void()> hook) { m_beforeCheck = std::move(hook); }
    // Tests: called on the check's thread as each statement of the filing of what the last end
    // kept begins to run, with its text; true has the end's stop land on that statement. Set
    // before open().
    void setDuringFiling(std::function<bool(const QString& sql)> hook) { m_duringFiling = std::move(hook); }

    // Runs one write with the values bound in order; false when it failed (logged). One the file
    // refuses for now is held and written later, and counts as done.
    bool exec(const QString& sql, const QVariantList& values = {});
    // Told of every statement exec() ran, on the thread that ran it; empty to stop. Tests watch
    // which writes a step makes, and where.
    using StatementObserver = std::function<void(const QString& sql, const QVariantList& values)>;
    void setStatementObserver(StatementObserver observer);
    // The row id of the last insert of the statement; 0 when there is none or it failed.
    qint64 sqlInsertAndGetLastId(const QString& sql, const QVariantList& values = {});
    QSqlDatabase acquireConnection();
    void releaseConnection(const QSqlDatabase& db);
    int connectionCount() const;

    // Insert keys and waiting rows.
    qint64 takeInsertTime();
    void enqueueLibraryRow(const PendingLibraryRow& row);
    // Drops the waiting rows of these file ids (a cancelled batch); rows of other downloads stay.
    int clearInsertQueue(const QVector<qint64>& fileIds);
    // Writes every waiting row now, on the calling thread, and stops the insert thread. Later rows
    // are written at once by the caller of libraryInsertQueued.
    void flushInsertQueue();
    int pendingRowCount() const;
    bool isRowPending(qint64 fileId) const;

    // Settings rows. Another program can hold the file's write lock for long: a setting written on
    // the GUI thread then is held in memory (reads see it) and written by the insert thread once
    // the file is free, so the window never waits for the lock.
    bool hasConfig(const QString& param);
    QString getConfig(const QString& param);
    void setConfig(const QString& param, const QString& value);
    int heldConfigCount() const;
    int heldStatementCount() const;
    // Whether held settings have been waiting for the lock longer than a write may wait.
    bool isWaitingForLock() const { return m_waitingForLock.load(); }
    // Told on the insert thread when the wait begins (true) and when it has ended (false).
    using WaitObserver = std::function<void(bool waiting)>;
    void setWaitObserver(WaitObserver observer);
    // SQLite's primary code of why the file refuses writes other than by a lock (read-only, full);
    // 0 while it takes them.
    int refusalCode() const { return m_refusal.load(); }
    static constexpr int kFullCode = 13;
    static constexpr int kReadOnlyCode = 8;
    // Told, on the thread that met it, of a new refusal's code, and of 0 once held writes are in.
    using RefusalObserver = std::function<void(int code)>;
    void setRefusalObserver(RefusalObserver observer);
    // Where the end keeps what it could not write, when the database's folder takes it (else in a
    // private folder, see UnsavedWritesFile); filed and removed by the next opening.
    QString unsavedFilePath() const { return m_unsaved.besidePath(); }
    int getDownloadTipShowNum();
    void setDownloadTipShowNum(int count);
    int getShowSitesDownloadTip();
    void setShowSitesDownloadTip(int show);

    // Save locations.
    int getLocationId(const QString& path);
    int insertLocation(const QString& path);
    // The id of the folder's row (inserted when missing), stored as the current location.
    int useLocation(const QString& path);
    QString getLocationPath(int id);
    int insertDefaultLocation();

    // Remembered account e-mails; the password is kept sealed for this user.
    void saveLoginEmail(const QString& email, const QString& password);
    QStringList getLoginEmails();
    void removeLoginEmail(const QString& email);

    // Subtitle files written for a download.
    void addDownloadedSubtitle(qint64 fileId, const QString& path);
    void removeDownloadedSubtitles(qint64 fileId);
    QStringList getDownloadedSubtitles(qint64 fileId);
    void updateDownloadedSubtitle(qint64 fileId, const QString& path);

    // The library. Rows are named by their file id (column insert_time); reads see live rows only.
    // The select of every column a record is read from, joined with its location; callers add
    // their WHERE and ORDER BY.
    static QString librarySelectSql();
    void updateLibraryState(qint64 fileId, int state);
    void updateLibraryTitle(qint64 fileId, const QString& title);
    // Why the row's download failed (code 0 and no text: it has not), read back with the row.
    void updateLibraryFailure(qint64 fileId, int code, const QString& text);
    qint64 libraryInsertQueued(const QString& snapshot, const QString& favicon, int quality, int hasCc,
        int hideSnapshot, const QString& title, qint64 filesize, const QString& format, const QString& meta,
        int mediaLocation, int locationId, const QString& relativePath, const QString& duration,
        const QString& downloadUrl, const QString& sourceUrl, int isBatch, int state,
        const QString& playlistHead);
    void updateLibraryItem(qint64 fileId, const QString& duration, const QString& downloadUrl,
        const QString& title, qint64 filesize, const QString& snapshot, const QString& favicon, int quality,
        int hasCc, int showSnapshot, int mediaLocation, const QString& meta);
    // The finished file in place, in one statement; a quality above 0 is the file's own (the asked
    // one stays in spec_quality), 0 keeps the stored one.
    void updateLibraryDownloaded(qint64 fileId, qint64 filesize, int mediaLocation, const QString& relativePath,
        const QString& duration, int quality = 0);
    void updateLibraryFilesize(qint64 fileId, qint64 filesize);
    void updateLibraryLocationId(qint64 fileId, int locationId);
    void removeLibraryItem(qint64 fileId);
    void removeLibraryItems(const QVector<qint64>& fileIds);
    void removeLibraryByMediaLocation();
    LibraryItemPtr getLibraryItemByInsertTime(qint64 fileId);
    LibraryItemPtr queryLibraryItem(const QString& sql, const QVariantList& values = {});
    QVector<LibraryItemPtr> getLibraryItems(const QString& sql, const QVariantList& values = {});
    // Fills the record from the row the query stands on (the columns of librarySelectSql).
    static LibraryItemPtr queryToLibraryItemPtr(const QSqlQuery& query, LibraryItemPtr item);
    // Full paths of the rows (any state) of these file ids.
    QStringList getLibraryFilePaths(const QVector<qint64>& fileIds);
    // The highest key stored; 0 for an empty library.
    qint64 getLastInsertTime();

    // Removing many rows with their files, a step at a time, off the GUI thread. A row being
    // removed has kRemovingState, which no read sees, while its file may still be there; a mark
    // in the settings says that some are, so the next opening finishes them. Each write runs in
    // one transaction on the calling thread's connection, waits at most `lockWaitMs` for a lock,
    // and is false when the file refused it, with nothing changed.
    static constexpr int kRemovingState = 4;
    // Sets the mark, marks the stored live rows of these ids as being removed and drops the
    // playlist rows `playlistRows` (by their own id). Rows still waiting to be written are left.
    bool beginLibraryRemoval(const QVector<qint64>& fileIds, const QVector<qint64>& playlistRows, int lockWaitMs);
    // The rows of these ids being removed, with the full path of each one's file.
    QVector<QPair<qint64, QString>> libraryRowsBeingRemoved(const QVector<qint64>& fileIds);
    // Every row being removed; false when the mark is not set (nothing is read then).
    bool libraryRemovalLeft(QVector<qint64>* fileIds);
    // Marks the rows of these ids that still wait to be written as deleted, and gives their files'
    // full paths.
    QVector<QPair<qint64, QString>> dropWaitingLibraryRows(const QVector<qint64>& fileIds);
    // Marks rows being removed as deleted and drops the subtitle rows `subtitleRows` (by rowid);
    // `last` also clears the mark, and the recorded request when it is still `recorded`.
    bool endLibraryRemoval(const QVector<qint64>& fileIds, const QVector<qint64>& subtitleRows, bool last,
        int lockWaitMs, const QString& recorded = QString());
    // A removal asked for is recorded at once, as one setting of every record still to go, so that
    // the next start carries it out however this run ends (held and kept like any setting the file
    // refuses); returns the text recorded. The records recorded and not yet removed, and the text.
    QString recordLibraryRemoval(const QVector<qint64>& fileIds);
    QVector<qint64> recordedLibraryRemoval(QString* recorded = nullptr);
    // Playlist row ids by file id, and subtitle rows (rowid and path) by file id.
    QMultiHash<qint64, qint64> playlistRowsByFile();
    QMultiHash<qint64, QPair<qint64, QString>> subtitleRowsByFile();

    // The playlist.
    qint64 playlistInsert(qint64 fileId, int categoryId, const QString& path, const QString& title,
        const QString& duration);
    void playlistInsertListToCategory(const QVector<LibraryItemPtr>& items, int categoryId);
    qint64 getPlaylistId(qint64 fileId, int categoryId);
    void removePlaylistByFileId(qint64 fileId);
    void clearPlaylistCategory(int categoryId);
    QVector<PlaylistMusicPtr> getPlaylistMusics(int categoryId);
    PlaylistMusicPtr getPlaylistMusic(qint64 playlistId);
    void addPlaylistCategory(const QString& title);

    // The insert thread's loop and its end.
    void run() override;
    void exitRun() override;

private:
    static bool isDamaged(QSqlDatabase& db);
    static bool isUnreadable(QSqlDatabase& db);
    void checkFile();
    FileCheck mendFile(QSqlDatabase& db, QString* kept);
    void endCheck(FileCheck result, const QString& kept);
    bool mayHoldWrites() const;
    // The file's check is queued or running on another thread.
    bool checkPending() const;
    bool heldConfig(const QString& param, QString* value) const;
    bool hasHeldWrites() const;
    // Writes held settings and statements in one transaction; false when the file refused them.
    bool writeHeld(QSqlDatabase& db);
    bool writeStatement(QSqlDatabase& db, const QString& sql, const QVariantList& values, QSqlError* error);
    // Keeps a write the file refused: held for the insert thread, or after the end's flush, kept
    // in the unsaved file.
    void holdStatement(const QString& sql, const QVariantList& values);
    // A write made while others are held (or kept) goes behind them; true when it did.
    bool holdBehindHeld(const QString& sql, const QVariantList& values);
    void holdConfig(const QString& param, const QString& value);
    // Appended to `held` until the end's flush has kept what was held; after it, kept in the
    // unsaved file as `spilled()` makes it.
    template <typename Entry, typename Spilled>
    void hold(QVector<Entry>& held, const Entry& entry, const Spilled& spilled);
    // Calls the observer, read under the held writes' lock, with the value.
    template <typename Observer, typename Value> void tell(const Observer& observer, Value value);
    // `writer`: met by the insert thread (or the end's flush after it), which tells how long a
    // lock lasts.
    void noteFailure(const QSqlError& error, bool writer);
    void noteLocked();
    void noteWritten();
    bool isSpilling();
    // Appends to the unsaved file; false when nothing could keep them (logged once).
    bool spill(const QVector<QJsonObject>& entries);
    void spillHeld();
    // Reads what the last end kept, at open; the insert thread files it before anything else.
    void readKeptWrites();
    // True once it is filed (or there was none); false while the file refuses it.
    bool fileUnsavedWrites(QSqlDatabase& db);
    // The connection of the check's step that the end may stop (none: nullptr).
    void setInterruptible(QSqlDatabase* db);
    // Rows that name no location (-1) take the first.
    static void fixMissingLocations(QSqlDatabase& db);
    void endCheckForTheEnd();
    // Whether a file refused as read-only can be written again; the insert thread's connection
    // is then opened afresh.
    bool takesWritesAgain(QSqlDatabase& db);
    void waitUntilCheckedOffGuiThread();
    QString keepDamagedFileAside();
    QString keepDamagedCopy() const;
    void openExisting(QSqlDatabase& db);
    void createNewFile(QSqlDatabase& db);
    void migrate(QSqlDatabase& db, int version);
    int insertDefaultLocation(QSqlDatabase& db);
    void initIndexFromQueue();
    void startInsertThread();
    // locked, when given, tells whether a failure was another connection's lock.
    bool writeRow(QSqlDatabase& db, const PendingLibraryRow& row, QSqlError* error = nullptr);
    // False when a row was held back because the file refused it; the end's flush stops at its
    // deadline.
    bool writePendingRows(QSqlDatabase& db, bool paced, const QDeadlineTimer* deadline = nullptr);
    QVector<LibraryItemPtr> readItems(const QString& sql, const QVariantList& values, bool firstOnly);
    QVector<PlaylistMusicPtr> readMusics(const QString& where, const QVariantList& values);
    void makePrivate() const;

    const QString m_filePath;
    const QString m_defaultConnectionName;
    QSqlDatabase m_db;
    QMutex m_libraryQueryMutex;
    SqlConnectionPool m_pool;
    LibraryInsertQueue m_insertQueue;
    std::unique_ptr<Stdthread> m_insertThread;
    // Set once the insert thread has been stopped: later rows are written by their caller.
    bool m_writeDirectly = false;
    QMutex m_directWriteMutex;
    int m_openedVersion = 0;
    mutable QMutex m_checkMutex;
    QWaitCondition m_checked;
    FileCheck m_fileCheck = FileCheck::Pending;
    QString m_damagedCopy;
    QThread* m_checkThread = nullptr;
    bool m_checkQueued = false;
    // The check and the filing of what the last end kept are over.
    bool m_checkDone = false;
    sqlite3* m_interruptible = nullptr;
    // Set by the end before it stops the check's statement.
    std::atomic<bool> m_checkStopped { false };
    // Set by the end's flush: false when the insert thread stopped before the check began.
    bool m_checkBegunBeforeTheEnd = true;
    QVector<std::function<void()>> m_checkCallbacks;
    std::function<void()> m_beforeCheck;
    std::function<bool(const QString&)> m_duringFiling;
    mutable QMutex m_heldMutex;
    // In the order they were written; the insert thread writes them in that order.
    QVector<QPair<QString, QString>> m_heldConfig;
    QVector<QPair<QString, QVariantList>> m_heldStatements;
    WaitObserver m_waitObserver;
    std::atomic<bool> m_waitingForLock { false };
    RefusalObserver m_refusalObserver;
    std::atomic<int> m_refusal { 0 };
    // Since when held writes meet a lock (insert thread only); the user is told after a while.
    QElapsedTimer m_lockedSince;
    bool m_rowsRefused = false;
    bool m_retiring = false;
    // Set once the end's flush has kept what it held: writes after it are made directly, and once
    // one was kept in the unsaved file, every later one goes there behind it.
    std::atomic<bool> m_flushed { false };
    bool m_spilling = false;
    int m_spillLost = 0;
    QMutex m_spillMutex;
    UnsavedWritesFile m_unsaved;
    // What the last end kept, until it is filed; its settings are read as the newest.
    QVector<UnsavedWritesFile::Kept> m_kept;
    QHash<QString, QString> m_keptConfig;
    std::atomic<bool> m_keptFiled { true };
    QMutex m_observerMutex;
    StatementObserver m_observer;
    std::atomic<bool> m_observed { false };
};
