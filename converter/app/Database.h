#pragma once

#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QPixmap>
#include <QSqlDatabase>
#include <QString>
#include <QTimer>

class QSqlQuery;

// The converter's SQLite file: the config table behind Config and the history of finished conversions.
// Writes are serialised by a mutex; reads run without it. Every second, rows whose output file is gone
// are removed.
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

    // Opens StoragePath's database file as the default connection.
    static Database* instance();

    // Opens the file under its own connection name, so several databases can live side by side.
    Database(const QString& filePath, const QString& connectionName, QObject* parent = nullptr);
    ~Database() override;

    // The key text stored for a kind, and the kind of a stored text (-1 when it is no key).
    static QString convertTypeKey(Database::ConvertType convertType);
    static Database::ConvertType convertTypeFromKey(const QString& key);

    // Stores the record (its id is ignored) and returns the new row's id, or 0 when nothing was stored.
    int insertConvertHistory(const Database::ConvertHistoryItem& item);
    void deleteConvertHistory(int id);
    void updateDestPath(int id, const QString& path);
    // Newest first.
    QList<Database::ConvertHistoryItem> selectConvertHistory(Database::ConvertType convertType) const;
    void deleteConvertHistoryByType(Database::ConvertType convertType);

    void setConfig(const QString& key, const QString& value);
    bool hasConfig(const QString& key) const;
    // Empty when the key has no row.
    QString getConfig(const QString& key) const;

signals:
    void sConvertHistoryItemAdded(const Database::ConvertHistoryItem& item);
    void sConvertHistoryItemDeleted(int fileId);
    void sConvertHistoryItemCleared(Database::ConvertType convertType);

private slots:
    void onCleanDeletedFilesTimeout();

private:
    void open(const QString& filePath);
    void runLocked(const QString& sql);
    bool prepare(QSqlQuery& query, const QString& sql) const;
    bool exec(QSqlQuery& query) const;

    QSqlDatabase m_db;
    QMutex m_mutex;
    QTimer m_cleanTimer;
};

Q_DECLARE_METATYPE(Database::ConvertHistoryItem)
