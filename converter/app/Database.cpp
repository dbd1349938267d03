#include "converter/app/Database.h"

#include "common/core/ConfigTable.h"
#include "common/core/DeploymentSettings.h"
#include "common/core/PrivateFiles.h"
#include "converter/app/ConfigKeys.h"
#include "converter/app/StoragePath.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMetaEnum>
#include <QMutexLocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

const int CleanUpIntervalMs = 1000;
const int SchemaVersion = 2;

// A null QString binds as SQL NULL, which the NOT NULL text columns refuse; an empty text must store.
QString notNull(const QString& text)
{
    return text.isNull() ? QString::fromLatin1("") : text;
}

QByteArray pngBytes(const QPixmap& pixmap)
{
    QByteArray bytes;
    if (pixmap.isNull())
        return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    pixmap.save(&buffer, "PNG");
    return bytes;
}

// A history row goes only when its file is missing from a folder that is still there; a missing folder
// is more likely an unplugged drive or an unmounted share than a deleted output.
bool outputIsGone(const QString& path)
{
    if (path.isEmpty())
        return true;
    const QFileInfo info(path);
    return !info.exists() && info.absoluteDir().exists();
}

} // namespace

Database* Database::instance()
{
    static Database* const s_instance = new Database(
        StoragePath::instance()->databaseFile(), QLatin1String(QSqlDatabase::defaultConnection));
    return s_instance;
}

QString Database::convertTypeKey(Database::ConvertType convertType)
{
    return QString::fromLatin1(QMetaEnum::fromType<ConvertType>().valueToKey(convertType));
}

Database::ConvertType Database::convertTypeFromKey(const QString& key)
{
    bool ok = false;
    const int value = QMetaEnum::fromType<ConvertType>().keyToValue(key.toLatin1().constData(), &ok);
    return static_cast<ConvertType>(ok ? value : -1);
}

Database::Database(const QString& filePath, const QString& connectionName, QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<Database::ConvertHistoryItem>();
    qRegisterMetaType<Database::ConvertType>();
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    open(filePath);

    m_cleanTimer.setInterval(CleanUpIntervalMs);
    connect(&m_cleanTimer, &QTimer::timeout, this, &Database::onCleanDeletedFilesTimeout);
    m_cleanTimer.start();
}

Database::~Database()
{
    m_cleanTimer.stop();
    const QString name = m_db.connectionName();
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

void Database::open(const QString& filePath)
{
    const bool existed = QFileInfo::exists(filePath);

    // Private before SQLite first writes it; its journal takes the same mode.
    PrivateFiles::ensureFile(filePath);
    m_db.setDatabaseName(filePath);
    m_db.setUserName(QStringLiteral("root1"));
    m_db.setPassword(DeploymentSettings::instance().value(QStringLiteral("converterDbPassword")));
    if (!m_db.open())
        qWarning().noquote() << "Open DataBase Failed:" << filePath << m_db.lastError().text();

    runLocked(
        QStringLiteral("CREATE TABLE IF NOT EXISTS config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
                       "param  TEXT NOT NULL, value  TEXT NOT NULL)"));
    runLocked(
        QStringLiteral("CREATE TABLE IF NOT EXISTS convert_history ( id  INTEGER PRIMARY KEY AUTOINCREMENT "
                       "NOT NULL, date TEXT NOT NULL, src_path  TEXT NOT NULL, dest_path  TEXT NOT NULL)"));

    const QStringList widening {
        QStringLiteral("ALTER TABLE convert_history ADD COLUMN convert_type TEXT;"),
        QStringLiteral("ALTER TABLE convert_history ADD COLUMN resolution TEXT;"),
        QStringLiteral("ALTER TABLE convert_history ADD COLUMN duration TEXT;"),
        QStringLiteral("ALTER TABLE convert_history ADD COLUMN thumbnail BLOB;"),
    };
    const QString version = QString::number(SchemaVersion);
    if (existed) {
        if (getConfig(ConfigKeys::DatabaseVersion).toInt() < SchemaVersion) {
            for (const QString& sql : widening)
                runLocked(sql);
            setConfig(ConfigKeys::DatabaseVersion, version);
        }
    } else {
        setConfig(ConfigKeys::DatabaseVersion, version);
        for (const QString& sql : widening)
            runLocked(sql);
    }
}

void Database::runLocked(const QString& sql)
{
    QMutexLocker lock(&m_mutex);
    QSqlQuery query(m_db);
    if (prepare(query, sql))
        exec(query);
}

bool Database::prepare(QSqlQuery& query, const QString& sql) const
{
    if (query.prepare(sql))
        return true;
    qWarning().noquote() << "Database::prepare failed: " << sql << "LastError:" << query.lastError().text();
    return false;
}

bool Database::exec(QSqlQuery& query) const
{
    if (query.exec())
        return true;
    qWarning().noquote() << "Database::exec sql Error: " << query.lastQuery()
                         << "lastError:" << query.lastError().text();
    return false;
}

int Database::insertConvertHistory(const Database::ConvertHistoryItem& item)
{
    int newId = 0;
    {
        QMutexLocker lock(&m_mutex);
        QSqlQuery query(m_db);
        if (prepare(query,
                QStringLiteral("INSERT INTO convert_history(date, src_path, dest_path, convert_type, "
                               "resolution, duration, thumbnail) VALUES (:date, :src_path, "
                               ":dest_path, :convert_type, :resolution, :duration, :thumbnail)"))) {
            query.bindValue(QStringLiteral(":date"), notNull(item.date));
            query.bindValue(QStringLiteral(":src_path"), notNull(item.src_path));
            query.bindValue(QStringLiteral(":dest_path"), notNull(item.dest_path));
            query.bindValue(QStringLiteral(":convert_type"), convertTypeKey(item.convert_type));
            query.bindValue(QStringLiteral(":resolution"), notNull(item.resolution));
            query.bindValue(QStringLiteral(":duration"), item.duration);
            query.bindValue(QStringLiteral(":thumbnail"), pngBytes(item.thumbnail));
            if (exec(query))
                newId = query.lastInsertId().toInt();
        }
    }
    // Listeners add the record to their lists, so a record that was not stored is not announced.
    if (newId == 0)
        return 0;
    ConvertHistoryItem added = item;
    added.id = newId;
    emit sConvertHistoryItemAdded(added);
    return newId;
}

void Database::deleteConvertHistory(int id)
{
    {
        QMutexLocker lock(&m_mutex);
        QSqlQuery query(m_db);
        if (prepare(query, QStringLiteral("Delete from convert_history WHERE id = :id"))) {
            query.bindValue(QStringLiteral(":id"), id);
            exec(query);
        }
    }
    emit sConvertHistoryItemDeleted(id);
}

void Database::updateDestPath(int id, const QString& path)
{
    QMutexLocker lock(&m_mutex);
    QSqlQuery query(m_db);
    if (prepare(query, QStringLiteral("UPDATE convert_history SET dest_path = :dest_path WHERE id = :id"))) {
        query.bindValue(QStringLiteral(":id"), id);
        query.bindValue(QStringLiteral(":dest_path"), notNull(path));
        exec(query);
    }
}

QList<Database::ConvertHistoryItem> Database::selectConvertHistory(Database::ConvertType convertType) const
{
    QList<ConvertHistoryItem> items;
    QSqlQuery query(m_db);
    if (!prepare(query,
            QStringLiteral("SELECT * FROM convert_history WHERE convert_type = :convert_type "
                           "ORDER BY id DESC")))
        return items;
    query.bindValue(QStringLiteral(":convert_type"), convertTypeKey(convertType));
    if (!exec(query))
        return items;
    while (query.next()) {
        ConvertHistoryItem item;
        item.id = query.value(QStringLiteral("id")).toInt();
        item.date = query.value(QStringLiteral("date")).toString();
        item.src_path = query.value(QStringLiteral("src_path")).toString();
        item.dest_path = query.value(QStringLiteral("dest_path")).toString();
        item.convert_type = convertTypeFromKey(query.value(QStringLiteral("convert_type")).toString());
        item.resolution = query.value(QStringLiteral("resolution")).toString();
        item.duration = query.value(QStringLiteral("duration")).toLongLong();
        const QByteArray thumbnail = query.value(QStringLiteral("thumbnail")).toByteArray();
        if (!thumbnail.isEmpty())
            item.thumbnail = QPixmap::fromImage(QImage::fromData(thumbnail));
        items.append(item);
    }
    return items;
}

void Database::deleteConvertHistoryByType(Database::ConvertType convertType)
{
    {
        QMutexLocker lock(&m_mutex);
        QSqlQuery query(m_db);
        if (prepare(
                query, QStringLiteral("DELETE FROM convert_history where convert_type = :convert_type;"))) {
            query.bindValue(QStringLiteral(":convert_type"), convertTypeKey(convertType));
            exec(query);
        }
    }
    emit sConvertHistoryItemCleared(convertType);
}

void Database::setConfig(const QString& key, const QString& value)
{
    QMutexLocker lock(&m_mutex);
    ConfigTable::setValue(m_db, key, value);
}

bool Database::hasConfig(const QString& key) const
{
    return ConfigTable::contains(m_db, key);
}

QString Database::getConfig(const QString& key) const
{
    return ConfigTable::value(m_db, key);
}

void Database::onCleanDeletedFilesTimeout()
{
    QList<QPair<int, QString>> rows;
    {
        QSqlQuery query(m_db);
        if (!prepare(query, QStringLiteral("SELECT id, dest_path FROM convert_history")) || !exec(query))
            return;
        while (query.next())
            rows.append({ query.value(0).toInt(), query.value(1).toString() });
    }
    for (const auto& row : rows) {
        if (!outputIsGone(row.second))
            continue;
        deleteConvertHistory(row.first);
        qDebug().noquote() << "File not exist. Auto delete record: file id" << row.first << row.second;
    }
}
