#pragma once

#include "platform/system/SecretStore.h"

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
// Writes the file refuses (another program's lock, a read-only file or folder, a full disk) are
// held in memory in their order, seen by reads, and written by a writer thread once the file takes
// them, so the window never waits out a lock. The end tries them once more for a few seconds and
// keeps what is left in a private file beside the store, which the next opening takes back first.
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
    QString unsavedFilePath() const { return m_filePath + QStringLiteral(".unsaved"); }
    int heldCount() const;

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
            RemoveEmail
        };
        Kind kind;
        QString first;
        QString second;
    };

    bool run(QSqlQuery& query, const QString& what);
    // Writes directly when nothing is held, else (or when the file refuses it) holds it.
    void write(const Write& entry);
    // The entries in one transaction; false, with why, when the file refused them.
    bool writeAll(QSqlDatabase& db, const QVector<Write>& entries, QSqlError* error);
    bool writeHeld(QSqlDatabase& db);
    void runWriter();
    void noteFailure(const QSqlError& error);
    void noteWritten();
    void keepUnsaved();
    void takeBackUnsaved();

    QString m_filePath;
    QString m_connectionName;
    QSqlDatabase m_db;
    SecretStore m_secrets;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    QVector<Write> m_held;
    bool m_stopping = false;
    bool m_ended = false;
    // When the end stops waiting for the file, counted from its call.
    std::chrono::steady_clock::time_point m_endBy;
    std::thread m_writer;
    std::atomic<int> m_refusal { 0 };
    std::mutex m_observerMutex;
    RefusalObserver m_observer;
};
