// A disk that is full and a folder that refuses the file, met by records of the download queue that
// the real libSpindrel.so downloads from a loopback server: the row says which it was, a full disk
// gets its partial file freed, and a finished download whose move into the save folder failed is
// moved, not downloaded, again on retry.
//
// How the failures are made, for root too (CI runs as root, where permissions refuse nothing):
// the partial file is a link to /dev/full, whose writes fail with ENOSPC exactly as a full disk's
// do; the save folder's "video" folder is a regular file, so nothing can be made below it
// (ENOTDIR). A disk that fills while a song becomes an MP3 is a small tmpfs mounted over the
// downloading folder: ffmpeg and the engine meet a real full file system (mounting needs root).

#include "downloader/engine/DataManage.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Database.h"
#include "downloader/storage/StoragePath.h"
#include "tests/fakes/EngineRecorder.h"
#include "tests/fakes/MediaHttpServer.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/SmallDisk.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestFiles.h"
#include "tests/fakes/TestMedia.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestStorageFailures : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_served;
    QTemporaryDir m_save;
    MediaHttpServer* m_server = nullptr;

    LibraryItemPtr queue(const QString& name, const QString& folder)
    {
        QFile::copy(m_served.filePath(QStringLiteral("clip.mp4")), m_served.filePath(name));
        const QString url = m_server->url(name);
        return DataManage::instance()->insertLibraryItem(QString(), QString(), 720, 0, false,
            QFileInfo(name).completeBaseName(), 0, QString(), url,
            url, QStringLiteral("mp4"), folder, 18, 0, QString(), false, QString());
    }

    // Five seconds of a song at 32 kbit/s, queued as an MP3 at 320 kbit/s: ten times its size.
    LibraryItemPtr queueSong(const QString& name, const QString& folder)
    {
        TestMedia::makeMedia(m_served.filePath(name),
            { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                QStringLiteral("sine=frequency=440:duration=5"), QStringLiteral("-b:a"),
                QStringLiteral("32k") });
        const QString url = m_server->url(name);
        return DataManage::instance()->insertLibraryItem(QString(), QString(), 320, 0, false,
            QFileInfo(name).completeBaseName(), 0, QString(), url, url, QStringLiteral("mp3"), folder, 17, 0,
            QString(), false, QString());
    }

private slots:
    void initTestCase()
    {
        HARLUNE_REQUIRE_PROGRAMS(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"));
        QVERIFY(loadRealEngine());
        m_server = new MediaHttpServer(m_served.path());
        QVERIFY(m_server->start());
        TestMedia::makeClip(m_served.filePath(QStringLiteral("clip.mp4")), 2);
        StoragePath::instance()->setLocation(m_save.path() + QStringLiteral("/"));
    }

    void cleanupTestCase()
    {
        delete DataManage::instance();
        delete m_server;
    }

    void aFullDiskFailsTheRowAndFreesItsPartialFile()
    {
        DataManage* queue = DataManage::instance();
        const LibraryItemPtr item = this->queue(QStringLiteral("full.mp4"), m_save.path());
        QVERIFY(item);
        // The whole file in one answer: every byte goes through write().
        MediaHttpServer::Rule whole;
        whole.noRanges = true;
        m_server->setRule(QStringLiteral("full.mp4"), whole);
        const QString part = item->filePath + QStringLiteral(".part");
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), part));
        queue->startItem(item);
        QTRY_VERIFY_WITH_TIMEOUT(item->downloadFlags & LibraryItem::FlagFailed, 30000);
        QCOMPARE(item->httpCode, 3009);
        QCOMPARE(item->errorText(), QStringLiteral("Error Code(3009): DISK FULL"));
        QVERIFY(!QFileInfo(part).exists() && !QFileInfo(part).isSymLink());

        // Space freed, the retry downloads it.
        QSignalSpy archived(queue, &DataManage::sArchivesLibraryItem);
        queue->startItem(item);
        QVERIFY(archived.wait(30000));
        QCOMPARE(TestFiles::md5Of(item->filePath), TestFiles::md5Of(m_served.filePath(QStringLiteral("clip.mp4"))));
    }

    // A failed row read back at the next start, as the downloading page gets it: failed for the
    // same reason, with the same text; a retry that succeeds leaves nothing of it behind.
    void aFailedRowKeepsItsReasonAcrossARestart_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("missing file") << "missing" << 404 << "Error Code(404): HTTP FILE NOT FOUND";
        QTest::newRow("full disk") << "full" << 3009 << "Error Code(3009): DISK FULL";
        QTest::newRow("folder not writable") << "refused" << 3010 << "Error Code(3010): FOLDER NOT WRITABLE";
        // The song fits on the disk, its MP3 does not: ffmpeg 5.1 still ends with 0.
        QTest::newRow("disk full while converting") << "converting" << 3009 << "Error Code(3009): DISK FULL";
    }
    void aFailedRowKeepsItsReasonAcrossARestart()
    {
        QFETCH(QString, kind);
        QFETCH(int, code);
        QFETCH(QString, text);
        DataManage* queue = DataManage::instance();
        QTemporaryDir folder;
        const bool converting = kind == QLatin1String("converting");
        const QString name = QStringLiteral("restart-%1.%2")
                                 .arg(kind, converting ? QStringLiteral("m4a") : QStringLiteral("mp4"));
        const LibraryItemPtr item = converting ? queueSong(name, folder.path() + QStringLiteral("/"))
                                               : this->queue(name, folder.path() + QStringLiteral("/"));
        QVERIFY(item);
        QString blocker;
        QScopedPointer<SmallDisk> disk;
        if (converting) {
            disk.reset(new SmallDisk(StoragePath::getDownloadingPath(), 64 * 1024));
            if (!disk->mounted())
                QSKIP(qPrintable(disk->refusal()));
        } else if (kind == QLatin1String("missing")) {
            QVERIFY(
                QFile::rename(m_served.filePath(name), m_served.filePath(name + QStringLiteral(".away"))));
        } else if (kind == QLatin1String("full")) {
            MediaHttpServer::Rule whole;
            whole.noRanges = true;
            m_server->setRule(name, whole);
            QVERIFY(QFile::link(QStringLiteral("/dev/full"), item->filePath + QStringLiteral(".part")));
        } else {
            blocker = folder.filePath(QStringLiteral("video"));
            QFile file(blocker);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        queue->startItem(item);
        QTRY_VERIFY_WITH_TIMEOUT(item->hasFailed(), 30000);
        QCOMPARE(item->errorText(), text);
        if (converting) {
            // Neither the cut MP3 nor the song under the MP3's name is left, nor anything filed.
            QCOMPARE(
                QDir(StoragePath::getDownloadingPath()).entryList(QDir::Files | QDir::Hidden), QStringList());
            QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        }

        const auto readBack = [&] {
            Database::instance()->flushInsertQueue();
            // Updates reach the queue's own thread first.
            QCoreApplication::processEvents();
            const QVector<LibraryItemPtr> stored = Database::instance()->getLibraryItems(
                Database::librarySelectSql() + QStringLiteral(" WHERE lib.insert_time = ?"),
                { item->fileId });
            LibraryItemPtr restored = stored.value(0);
            if (restored)
                restored->setRestoredFlags();
            return restored;
        };
        QTRY_VERIFY(readBack() && readBack()->hasFailed());
        const LibraryItemPtr restored = readBack();
        QCOMPARE(restored->httpCode, code);
        QCOMPARE(restored->errorText(), text);
        QCOMPARE(restored->failureInfo, item->failureInfo);

        // The cause gone, a retry downloads and files it; a later start finds no failure.
        if (kind == QLatin1String("missing"))
            QVERIFY(
                QFile::rename(m_served.filePath(name + QStringLiteral(".away")), m_served.filePath(name)));
        else if (kind == QLatin1String("full"))
            QFile::remove(item->filePath + QStringLiteral(".part"));
        else if (converting)
            disk.reset();
        else
            QVERIFY(QFile::remove(blocker));
        QSignalSpy archived(queue, &DataManage::sArchivesLibraryItem);
        queue->startItem(item);
        QVERIFY(archived.wait(30000));
        QTRY_VERIFY(readBack() && !readBack()->hasFailed());
        QCOMPARE(readBack()->downloadFlags, int(LibraryItem::FlagStoppedAtStart));
        if (converting)
            QCOMPARE(TestMedia::streamTypes(item->filePath), QStringList(QStringLiteral("audio")));
    }

    void aFailedMoveIsRetriedAsAMove()
    {
        DataManage* queue = DataManage::instance();
        QTemporaryDir folder;
        const QString blocker = folder.filePath(QStringLiteral("video"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const LibraryItemPtr item = this->queue(QStringLiteral("refused.mp4"), folder.path() + QStringLiteral("/"));
        QVERIFY(item);
        const QString downloaded = item->filePath;
        queue->startItem(item);
        QTRY_VERIFY_WITH_TIMEOUT(item->downloadFlags & LibraryItem::FlagFailed, 30000);
        QCOMPARE(item->httpCode, 3010);
        QCOMPARE(item->errorText(), QStringLiteral("Error Code(3010): FOLDER NOT WRITABLE"));
        // The finished download waits where it was.
        QCOMPARE(TestFiles::md5Of(downloaded), TestFiles::md5Of(m_served.filePath(QStringLiteral("clip.mp4"))));

        QVERIFY(QFile::remove(blocker));
        const int requests = m_server->requestsFor(QStringLiteral("refused.mp4")).size();
        QSignalSpy archived(queue, &DataManage::sArchivesLibraryItem);
        queue->startItem(item);
        QVERIFY(archived.wait(30000));
        QCOMPARE(m_server->requestsFor(QStringLiteral("refused.mp4")).size(), requests);
        QCOMPARE(item->filePath, folder.filePath(QStringLiteral("video/refused.mp4")));
        QCOMPARE(TestFiles::md5Of(item->filePath), TestFiles::md5Of(m_served.filePath(QStringLiteral("clip.mp4"))));
        QVERIFY(!QFile::exists(downloaded));
    }
};

HARLUNE_TEST_GUILESS_MAIN(TestStorageFailures)
#include "tst_storagefailures.moc"
