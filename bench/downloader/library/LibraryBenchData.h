#pragma once

// A downloader database filled with library rows of real length, the list statement the library
// views load it with, and the machine's state printed beside every figure. Shared by the library
// benchmarks.
#include "downloader/storage/Database.h"
#include "downloader/storage/SqlConnectionPool.h"
#include "downloader/storage/StoredDownloadUrl.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QThread>

#include <malloc.h>

#include <cstdio>

// Rows like the ones downloads leave: a title, addresses of real length, a little JSON metadata.
inline void fillLibrary(const QString& path, int count)
{
    {
        Database database(path, QStringLiteral("benchfill_"));
        database.open();
    }
    QSqlDatabase db = SqlConnectionPool::openConnection(path, QStringLiteral("bench_fill"));
    db.transaction();
    {
        QSqlQuery query(db);
        query.prepare(QStringLiteral(
            "INSERT INTO library(title, filesize, downloadUrl, sourceUrl, format, duration, meta, medialocation, "
            "state, locationId, relativepath, snapshot, favicon, quality, has_cc, show_snapshot, is_batch, "
            "spec_quality, playlist_head, insert_time) VALUES(?, ?, ?, ?, ?, ?, ?, ?, 3, 1, ?, ?, ?, ?, 0, 1, 0, ?, "
            "'', ?)"));
        for (int i = 0; i < count; ++i) {
            const bool music = i % 3 == 0;
            const QString title = QStringLiteral("Some artist - A song or a clip with a title of usual length %1").arg(i);
            query.addBindValue(title);
            query.addBindValue(qint64(3'500'000) + i);
            query.addBindValue(StoredDownloadUrl::encode(
                QStringLiteral("https://rr3---sn-media.example.com/videoplayback?expire=1700000000&id=o-%1&itag=18"
                               "&source=site&mime=video%2Fmp4&sig=AOq0QJ8wRQIhAKx%1")
                    .arg(i)));
            query.addBindValue(QStringLiteral("https://www.site.example/watch?v=clip%1").arg(i));
            query.addBindValue(music ? QStringLiteral("mp3") : QStringLiteral("mp4"));
            query.addBindValue(QStringLiteral("03:45"));
            query.addBindValue(QStringLiteral("{\"artist\": \"Some artist\", \"album\": \"An album\", \"track\": \"%1\"}")
                                   .arg(i));
            query.addBindValue(music ? 1 : 2);
            query.addBindValue(music ? QStringLiteral("music/song %1.mp3").arg(i) : QStringLiteral("video/clip %1.mp4").arg(i));
            query.addBindValue(QStringLiteral("https://i.img.example/vi/clip%1/hqdefault.jpg").arg(i));
            query.addBindValue(QStringLiteral("https://www.site.example/favicon.ico"));
            query.addBindValue(music ? 320 : 720);
            query.addBindValue(music ? 320 : 720);
            query.addBindValue(qint64(1'700'000'000) + i);
            if (!query.exec())
                std::fprintf(stderr, "insert failed: %s\n", qPrintable(query.lastError().text()));
        }
    }
    db.commit();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("bench_fill"));
}

// The statement the download queue loads the library with at start-up.
inline const QString& listQuery()
{
    static const QString sql = Database::librarySelectSql()
        + QStringLiteral(" WHERE (lib.state = 1 OR lib.state = 3) ORDER BY lib.insert_time DESC");
    return sql;
}

// Every row of the list statement as bare texts, the baseline the library's records are held against.
inline QVector<QStringList> readListTexts(const QSqlDatabase& db)
{
    QVector<QStringList> texts;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.exec(listQuery());
    const int columns = 22;
    while (query.next()) {
        QStringList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row.append(query.value(c).toString());
        texts.append(row);
    }
    return texts;
}

// "8 cores, load 1.23 1.10 0.98": printed with the figures, since other work on the machine weighs on them.
inline QString machineText()
{
    QFile loadavg(QStringLiteral("/proc/loadavg"));
    QString load = QStringLiteral("?");
    if (loadavg.open(QIODevice::ReadOnly))
        load = QString::fromLatin1(loadavg.readAll()).section(QLatin1Char(' '), 0, 2);
    return QStringLiteral("%1 cores, load %2").arg(QThread::idealThreadCount()).arg(load);
}

// Bytes of the heap in use, large blocks (mapped on their own) included.
inline qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<qint64>(info.uordblks + info.hblkhd);
}

// Bytes of the files in a folder, to see what a run wrote to the log.
inline qint64 folderBytes(const QString& folder)
{
    qint64 bytes = 0;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files))
        bytes += file.size();
    return bytes;
}
