#include "downloader/storage/LibraryData.h"

#include "downloader/storage/Database.h"
#include "downloader/storage/SqlConnectionPool.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/storage/StoredDownloadUrl.h"

#include <QAtomicInt>
#include <QDebug>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QString connectionName()
{
    // One loader per program; tests may make more.
    static QAtomicInt s_count;
    const int n = s_count.fetchAndAddRelaxed(1);
    return n == 0 ? QStringLiteral("libraryDataSqlite3") : QStringLiteral("libraryDataSqlite3_%1").arg(n);
}

} // namespace

LibraryData::LibraryData(const QString& filePath, QObject* parent)
    : QObject(parent)
    , m_filePath(filePath)
{
    // The lists travel to the GUI thread in queued signals.
    qRegisterMetaType<LibraryItemPtr>("LibraryItemPtr");
    qRegisterMetaType<QVector<LibraryItemPtr>>("QVector<LibraryItemPtr>");
    qRegisterMetaType<QVector<int>>("QVector<int>");
    qRegisterMetaType<LibraryLoad>("LibraryLoad");
}

LibraryData::~LibraryData()
{
    if (m_connectionName.isEmpty())
        return;
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

void LibraryData::doInit()
{
    if (m_db.isValid())
        return;
    // The program's library is read once its check, and any mending, has ended.
    if (m_filePath.isEmpty())
        Database::instance()->waitUntilChecked();
    m_connectionName = connectionName();
    m_db = SqlConnectionPool::openConnection(
        m_filePath.isEmpty() ? StoragePath::getDbPath() : m_filePath, m_connectionName);
}

void LibraryData::doLibraryGet(const QString& sql)
{
    emit sLibraryGet(queryLibraryItems(sql));
}

void LibraryData::doDownloadedGet(const QString& sql)
{
    emit sDownloadedGet(queryLibraryItems(sql));
}

void LibraryData::doLibraryLoad(const QString& sql, const QVector<int>& deadKinds)
{
    LibraryLoad load;
    load.items = queryLibraryItems(sql);
    if (m_afterLoadRead)
        m_afterLoadRead();
    LibraryFileCheck files = checkLibraryFiles(load.items, deadKinds);
    load.present = std::move(files.present);
    load.dead = std::move(files.dead);
    load.missingFolders = std::move(files.missingFolders);
    for (const LibraryItemPtr& item : qAsConst(load.items)) {
        if (!item->isDownloading())
            load.finished.insert(item->fileId, item);
    }
    emit sLibraryLoaded(load);
}

QVector<LibraryItemPtr> LibraryData::queryLibraryItems(const QString& sql)
{
    // Open only while it reads: SQLite keeps every connection of the program to the file
    // read-only while one opened when its folder was read-only stays open.
    if (m_db.isValid() && !m_db.isOpen())
        SqlConnectionPool::reopen(m_db);
    QVector<LibraryItemPtr> items = readLibraryItems(sql);
    m_db.close();
    return items;
}

QVector<LibraryItemPtr> LibraryData::readLibraryItems(const QString& sql)
{
    QVector<LibraryItemPtr> items;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.exec(sql)) {
        qWarning() << "[LibraryData] query failed" << query.lastError().text();
        return items;
    }
    // The key and the cipher are set up once for the whole list.
    StoredDownloadUrl::Decoder decoder;
    // Texts most records share (a site's icon, the format, a length, a list's head, the shown
    // time) are held once for the whole library rather than once per record.
    QSet<QString> shared;
    const auto share = [&shared](QString& text) {
        if (text.isEmpty())
            return;
        const auto known = shared.constFind(text);
        if (known != shared.constEnd())
            text = *known;
        else
            shared.insert(text);
    };
    while (query.next()) {
        // One allocation for the record and its reference count.
        const LibraryItemPtr item = LibraryItemPtr::create();
        Database::queryToLibraryItemPtr(query, item);
        item->downloadUrl = decoder.decode(item->downloadUrl);
        // The last column of Database::librarySelectSql.
        item->playlistHead = query.value(21).toString();
        for (QString* text :
            { &item->favicon, &item->format, &item->duration, &item->playlistHead, &item->createTime })
            share(*text);
        items.append(item);
    }
    return items;
}
