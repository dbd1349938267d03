#pragma once

#include "common/core/DamagedDatabase.h"
#include "common/core/UnsavedWritesFile.h"
#include "platform/system/SecretStore.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class QSqlError;
class QSqlQuery;

// The accounts library's own store "user.db": a `config` table of key/value texts and the
// `login_emails` list of addresses that signed in here. Every statement binds its values. The file
// is private to the user, and a stored password is sealed by the per-user secret layer.
//
// The file is read once, at the opening, into memory, and every read is answered from there: the
// window never waits for another program's lock to read. An opening that meets such a lock leaves
// the reading to the writer thread; until it is done the store is not readable, and a read gives
// only what this run wrote. A file SQLite calls damaged is kept aside under a name of its own, and
// what still reads of it is carried into a new one.
//
// Writes the file refuses (another program's lock, a read-only file or folder, a full disk) are
// held in memory in their order and written by the writer thread once the file takes them. The
// end tries them once more for a few seconds and keeps what is left in the shared unsaved-writes
// file, which the next opening files first.
class Database final
{
    Q_DISABLE_COPY(Database)

public:
    // The process's store in the host's data folder, opened on first use and ended when the
    // application quits.
    static Database* instance();

    // A store over the given file; open() makes the file and its tables when missing.
    Database(const QString& filePath, const QString& connectionName);
    ~Database();

    void open();
    // Stops the writer: held writes get one more try within the time, what is left goes to the
    // unsaved file. Later writes are made at once, and kept there when refused.
    void end(int ms = kEndMs);
    bool tableExists(const QString& table);
    void exec(const QString& statement);

    bool hasConfig(const QString& key);
    void setConfig(const QString& key, const QString& value);
    QString getConfig(const QString& key);

    void saveLoginEmail(const QString& email, const QString& pwd);
    // Most recently saved first.
    QStringList getLoginEmails();
    void removeLoginEmail(const QString& email);

    QString filePath() const { return m_filePath; }
    // Where the unsaved writes are kept when the store's folder takes them.
    QString unsavedFilePath() const { return m_unsaved.besidePath(); }
    int heldCount() const;

    // Whether what the file holds has been read. Until then a value this run did not write is not
    // known: it reads as empty, and must not be taken for one that is not set.
    bool isReadable() const;
    // Called once the file has been read, on the thread that read it; not when it was already.
    using ReadableObserver = std::function<void()>;
    void setReadableObserver(ReadableObserver observer);

    using FileCheck = DamagedDatabase::FileCheck;
    FileCheck fileCheck() const;
    // The damaged file kept aside; empty when there was none.
    QString damagedCopy() const;
    // Told once of a damaged file kept aside, at once when that is known already.
    using CheckObserver = std::function<void(FileCheck check, const QString& kept)>;
    void setCheckObserver(CheckObserver observer);

    // SQLite's primary code of why the file refuses writes other than by a lock; 0 while it
    // takes them.
    int refusalCode() const { return m_refusal.load(); }
    static constexpr int kReadOnlyCode = 8;
    static constexpr int kFullCode = 13;
    // Told of a new refusal's code, and of 0 once held writes are in; on the thread that met it.
    using RefusalObserver = std::function<void(int code)>;
    void setRefusalObserver(RefusalObserver observer);

    static constexpr int kEndMs = 3000;

private:
    struct Write
    {
        enum Kind
        {
            Setting,
            SaveEmail,
            RemoveEmail,
            // The tables an opening could not make.
            SetUp,
            // The marks of the kept files whose entries precede it, and their paths to remove.
            Filed,
        };
        Write(Kind k, const QString& a = QString(), const QString& b = QString())
            : kind(k)
            , first(a)
            , second(b)
        {
        }
        Kind kind;
        QString first;
        QString second;
        // Read from a file an earlier end kept, which stays until the write is in.
        bool fromKept = false;
        QStringList marks;
        QStringList paths;
    };
    enum class StartResult
    {
        Done,
        // Another program's lock kept the file from being read.
        Busy,
    };

    // Checks, mends, sets up and reads the file, waiting at most `busyMs` for a lock at a time.
    StartResult start(int busyMs);
    // The rows of the tables the file has; false when they cannot be read now.
    static bool readRows(QSqlDatabase& db, QHash<QString, QString>* config, QStringList* emails,
        bool hasConfig = true, bool hasEmails = true);
    QVector<Write> takeKeptWrites(const QString& filedMarks);
    void apply(const Write& entry);
    bool ensureGuiConnection();
    bool run(QSqlQuery& query, const QString& what);
    // Writes directly when nothing is held, else (or when the file refuses it) holds it.
    void write(const Write& entry);
    // The entries in one transaction; false, with why, when the file refused them.
    bool writeAll(QSqlDatabase& db, const QVector<Write>& entries, QSqlError* error);
    bool writeHeld(QSqlDatabase& db);
    void runWriter();
    void noteFailure(const QSqlError& error);
    void noteWritten();
    void keep(const QVector<Write>& entries);
    void tellCheck();

    QString m_filePath;
    QString m_connectionName;
    QSqlDatabase m_db;
    // Opened afresh when the writer mended the file after the window's connection was made.
    int m_dbGeneration = -1;
    SecretStore m_secrets;
    UnsavedWritesFile m_unsaved;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    QVector<Write> m_held;
    // What the file holds with this run's writes on it, once it has been read.
    bool m_readable = false;
    int m_generation = 0;
    QHash<QString, QString> m_config;
    QStringList m_emails;
    FileCheck m_fileCheck = FileCheck::Pending;
    QString m_damagedCopy;
    bool m_checkTold = false;
    bool m_stopping = false;
    bool m_ended = false;
    // Once a write after the end was kept, every later one follows it there.
    bool m_keeping = false;
    // When the end stops waiting for the file, counted from its call.
    std::chrono::steady_clock::time_point m_endBy;
    std::thread m_writer;
    std::atomic<int> m_refusal { 0 };
    std::mutex m_observerMutex;
    RefusalObserver m_observer;
    ReadableObserver m_readableObserver;
    CheckObserver m_checkObserver;
};
