#pragma once

#include "downloader/storage/LibraryItem.h"

#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include <functional>

// The stored library as the program loads it at start, made on the library thread: every live row
// of the statement in order, the records whose files are there, the dead ones among the kinds
// asked for (checkLibraryFiles) and the finished records by file id. The same records in all four.
struct LibraryLoad
{
    QVector<LibraryItemPtr> items;
    QVector<LibraryItemPtr> present;
    QVector<LibraryItemPtr> dead;
    QMap<qint64, LibraryItemPtr> finished;
    // As checkLibraryFiles tells them.
    QStringList missingFolders;
};

// Reads lists of library rows into records on a thread of its own, so loading the whole library
// does not hold up the GUI thread. It has its own connection, opened and used on that thread only,
// and is the one reader that turns stored download addresses back into clear ones. The records
// are complete when they leave in the signal.
class LibraryData final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(LibraryData)

public:
    // Reads the given file; an empty path reads the program's database.
    explicit LibraryData(const QString& filePath = QString(), QObject* parent = nullptr);
    ~LibraryData() override;

    // One record per row of the statement (the columns of Database::librarySelectSql), in order.
    QVector<LibraryItemPtr> queryLibraryItems(const QString& sql);
    // Tests: runs on this object's thread when a load has read its rows, before it looks at their
    // files and hands them out.
    void setAfterLoadRead(std::function<void()> hook) { m_afterLoadRead = std::move(hook); }

public slots:
    void doInit();
    void doLibraryGet(const QString& sql);
    void doDownloadedGet(const QString& sql);
    // Reads the library and looks at its files, then hands all of it out in sLibraryLoaded.
    void doLibraryLoad(const QString& sql, const QVector<int>& deadKinds);

signals:
    void sLibraryGet(const QVector<LibraryItemPtr>& vec);
    void sDownloadedGet(const QVector<LibraryItemPtr>& vec);
    void sLibraryLoaded(const LibraryLoad& load);

private:
    QVector<LibraryItemPtr> readLibraryItems(const QString& sql);

    QString m_filePath;
    QString m_connectionName;
    QSqlDatabase m_db;
    std::function<void()> m_afterLoadRead;
};

Q_DECLARE_METATYPE(LibraryLoad)
