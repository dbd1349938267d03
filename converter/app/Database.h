#pragma once

#include "common/core/DamagedDatabase.h"
#include "common/core/UnsavedWritesFile.h"

#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QPixmap>
#include <QSqlDatabase>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QVector>
#include <QWaitCondition>

#include <atomic>
#include <memory>
#include <thread>

class QSqlError;
class QSqlQuery;

// The converter's SQLite file: the config table behind Config and the history of finished conversions.
// A write the file refuses (another program's lock, a read-only file or folder, a full disk) is held in
// memory in its order and written by a writer thread once the file takes it, so the window never waits
// for the lock; the end writes what is held within a bounded time. A file SQLite finds damaged at opening
// is kept aside, its readable rows carried into the new one. Every second, rows whose output file is
// gone are removed; the files are looked at off the GUI thread.
class Database final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Database)

public:
    enum ConvertType
    {
        Convert = 0,
        Trim = 1,
        Merge = 2,
        ToGif = 3,
        ImageConverter = 4,
        Compressor = 5,
        Enhancer = 6,
    };
    Q_ENUM(ConvertType)

    struct ConvertHistoryItem
    {
        int id = 0;
        QString date;
        QString src_path;
        QString dest_path;
        ConvertType convert_type = Convert;
        QString resolution;
        qint64 duration = 0;
        QPixmap thumbnail;
    };

    // How the file looked when it was opened; checked before open returns, so never Pending.
    using FileCheck = DamagedDatabase::FileCheck;

    // SQLite's primary codes of why the file refuses writes.
    static constexpr int LockedCode = 5;
    static constexpr int ReadOnlyCode = 8;
    static constexpr int FullCode = 13;

    // Opens StoragePath's database file as the default connection.
    static Database* instance();

    // Opens the file under its own connection name, so several databases can live side by side.
    Database(const QString& filePath, const QString& connectionName, QObject* parent = nullptr);
    ~Database() override;

    // The key text stored for a kind, and the kind of a stored text (-1 when it is no key).
    static QString convertTypeKey(Database::ConvertType convertType);
    static Database::ConvertType convertTypeFromKey(const QString& key);

    // Stores the record (its id is ignored) and returns the new row's id. 0 when it was not stored now:
    // one the file refuses is held, and announced with its id once it is written.
    int insertConvertHistory(const Database::ConvertHistoryItem& item);
    void deleteConvertHistory(int id);
    void updateDestPath(int id, const QString& path);
    // Newest first.
    QList<Database::ConvertHistoryItem> selectConvertHistory(Database::ConvertType convertType) const;
    void deleteConvertHistoryByType(Database::ConvertType convertType);

    void setConfig(const QString& key, const QString& value);
    // Stored only where the file holds no value for the key by the time it takes the write: for a value
    // made because the file could not be read.
    void setConfigUnlessStored(const QString& key, const QString& value);
    bool hasConfig(const QString& key) const;
    // Empty when the key has no row, or when the file cannot be read.
    QString getConfig(const QString& key) const;
    // False when the file cannot be read (another program's lock), which says nothing of the key's value;
    // a key without a row reads as empty.
    bool readConfig(const QString& key, QString* value) const;

    QString filePath() const { return m_filePath; }
    FileCheck fileCheck() const { return m_fileCheck; }
    // Where the damaged file was kept; empty when it was sound.
    QString damagedCopy() const { return m_damagedCopy; }
    // Why the file refuses writes (one of the codes above, or another of SQLite's); 0 while it takes
    // them. A lock counts once it has lasted a while.
    int refusalCode() const { return m_refusal.load(); }
    int heldWriteCount() const;
    // Stops the writer and the clean-up, and writes what is held within a bounded time; what the file
    // does not take by then is kept for the next opening, which files it first. Writes after it are
    // made at once, and kept the same way when refused. Called on every way out; runs once.
    void flush();
    // Where the end keeps what it could not write, when the database's folder takes it.
    QString unsavedFilePath() const { return m_unsaved.besidePath(); }

signals:
    void sConvertHistoryItemAdded(const Database::ConvertHistoryItem& item);
    void sConvertHistoryItemDeleted(int fileId);
    void sConvertHistoryItemCleared(Database::ConvertType convertType);
    // The file refuses writes for the reason code, or (0) takes them again and holds nothing back.
    void sWritesRefused(int code);

private slots:
    void onCleanDeletedFilesTimeout();

private:
    struct HeldWrite;
    struct FileScan;

    void open(const QString& filePath);
    // The newest value of the key among the held writes.
    bool heldConfig(const QString& key, QString* value, bool* unlessStored) const;
    void fileUnsavedWrites();
    // Keeps the writes for the next opening; every later write follows them there.
    void keep(const QVector<HeldWrite>& writes);
    // Runs the write at once, or holds it behind what is held; true unless it failed for its own sake.
    bool submit(HeldWrite write, qint64* insertedId = nullptr);
    // Holds the write, which the file refused, for the writer.
    void hold(const HeldWrite& write, const QSqlError& error);
    // The window's connection waits briefly for another program's lock, and not at all for one it met,
    // until the file reads and takes writes again.
    void applyGuiWait() const;
    void noteRead(const QSqlError& error) const;
    // Writes the batch in one transaction; its inserts' records with their new ids in `added`.
    bool writeBatch(QSqlDatabase& db, const QVector<HeldWrite>& batch, QList<ConvertHistoryItem>* added,
        QSqlError* error);
    bool writeKept(QSqlDatabase& db, const QVector<UnsavedWritesFile::Kept>& files, QSqlError* error);
    void announce(const QList<ConvertHistoryItem>& added);
    void writerLoop();
    void readScanRows(QSqlDatabase& db, const std::shared_ptr<FileScan>& scan);
    void noteFailure(const QSqlError& error, bool writer);
    void noteWritten();
    void tell(int code);
    bool prepare(QSqlQuery& query, const QString& sql) const;
    bool exec(QSqlQuery& query) const;

    QString m_filePath;
    QSqlDatabase m_db;
    QMutex m_mutex;
    QTimer m_cleanTimer;
    FileCheck m_fileCheck = FileCheck::Sound;
    QString m_damagedCopy;

    mutable QMutex m_heldMutex;
    QWaitCondition m_wake;
    QVector<HeldWrite> m_held;
    bool m_stopping = false;
    bool m_flushing = false;
    std::atomic<bool> m_flushed { false };
    UnsavedWritesFile m_unsaved;
    bool m_keeping = false;
    std::thread m_writer;
    std::atomic<int> m_refusal { 0 };
    mutable std::atomic<bool> m_lockMet { false };
    // The window connection's wait for a lock now; -1 when not known.
    mutable qint64 m_guiWaitMs = -1;
    qint64 m_lockedSinceMs = 0;

    // Handed to the writer to read the rows of.
    std::shared_ptr<FileScan> m_pendingScan;
    std::shared_ptr<FileScan> m_scan;
    int m_pathChanges = 0;
    int m_scanFailures = 0;
};

Q_DECLARE_METATYPE(Database::ConvertHistoryItem)
