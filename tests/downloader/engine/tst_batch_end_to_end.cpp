// Rows queued in bulk and pasted, run through the real libSpindrel.so against a loopback server.
// A grid of a post (photos and videos, each with the address of its own file): every photo is
// fetched as the picture it is and filed into the image folder, every video is downloaded once
// and filed, and nothing stays behind in the downloading folder. Titles: a title the feed entry
// or the file itself gives is kept in the library, the file's name and its tags, where the page
// gives none but the address's file name.

#include "downloader/app/TesselTranslatorManage.h"
#include "downloader/app/services/CoverArt.h"
#include "downloader/engine/DataManage.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Database.h"
#include "downloader/storage/StoragePath.h"
#include "tests/fakes/EngineRecorder.h"
#include "tests/fakes/MediaHttpServer.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestFiles.h"
#include "tests/fakes/TestMedia.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QResource>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

class TestBatchEndToEnd : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_served;
    QTemporaryDir m_save;
    MediaHttpServer* m_server = nullptr;

private slots:
    void initTestCase()
    {
        HARLUNE_REQUIRE_PROGRAMS(
            QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"), QStringLiteral("yt-dlp"));
        QVERIFY(loadRealEngine());
        // The program's catalogues, for the rows' words in another language.
        QVERIFY(QResource::registerResource(
            qEnvironmentVariable("HARLUNE_BIN_DIR") + QStringLiteral("/Fenwisk.dll")));
        m_server = new MediaHttpServer(m_served.path());
        QVERIFY(m_server->start());
        StoragePath::instance()->setLocation(m_save.path() + QStringLiteral("/"));
        DataManage::instance()->setBatchPace(1);
        DataManage::instance()->setMusicTagger(&embedCoverArt);
        // The program hands the engine's answers to parse requests to the queue.
        connect(Spindrel::instance(), &Spindrel::sRequestFromRemoteWwebServer, DataManage::instance(),
            [](int id, int code, const QString& response) {
                DataManage::instance()->takeRemoteReply(id, code, response);
            });
    }

    void cleanupTestCase()
    {
        delete DataManage::instance();
        delete m_server;
    }

    void aPostOfPhotosAndVideosIsFiledWhole()
    {
        struct Entry
        {
            QString file, type, title, folder;
        };
        const QList<Entry> entries { { QStringLiteral("p1.jpg"), QStringLiteral("image"),
                                         QStringLiteral("Photo one"), QStringLiteral("image/") },
            { QStringLiteral("p2.png"), QStringLiteral("image"), QStringLiteral("Photo two"),
                QStringLiteral("image/") },
            { QStringLiteral("v1.mp4"), QStringLiteral("video"), QStringLiteral("Video one"),
                QStringLiteral("video/") },
            { QStringLiteral("p3.jpg"), QStringLiteral("image"), QStringLiteral("Photo three"),
                QStringLiteral("image/") },
            { QStringLiteral("v2.mp4"), QStringLiteral("video"), QStringLiteral("Video two"),
                QStringLiteral("video/") } };
        QJsonArray items;
        for (const Entry& entry : entries) {
            const QString path = m_served.filePath(entry.file);
            if (entry.type == QLatin1String("video"))
                TestMedia::makeClip(path, 1);
            else
                TestMedia::makeMedia(path,
                    { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                        QStringLiteral("testsrc=size=64x48"), QStringLiteral("-frames:v"),
                        QStringLiteral("1") });
            // As the grid sends them: photos with the audio rate of the page's quality choice.
            items.append(QJsonObject {
                { QStringLiteral("checkedUrl"), QStringLiteral("https://post.example/p/1") },
                { QStringLiteral("checkedType"), entry.type },
                { QStringLiteral("checkedQuality"),
                    entry.type == QLatin1String("image") ? QStringLiteral("320k") : QStringLiteral("720") },
                { QStringLiteral("checkedTitle"), entry.title }, { QStringLiteral("isInstagram"), true },
                { QStringLiteral("downloadUrl"), m_server->url(entry.file) } });
        }

        DataManage* queue = DataManage::instance();
        QList<LibraryItemPtr> filed;
        QList<LibraryItemPtr> failed;
        const auto archive = connect(
            queue, &DataManage::sArchivesLibraryItem, this, [&](LibraryItemPtr item) { filed.append(item); });
        const auto update = connect(queue, &DataManage::sUpdateLibraryItem, this, [&](LibraryItemPtr item) {
            if (item->hasFailed() && !failed.contains(item))
                failed.append(item);
        });
        queue->batchDownload(QJsonObject { { QStringLiteral("url"), items } }, false);
        QTRY_COMPARE_WITH_TIMEOUT(filed.size() + failed.size(), entries.size(), 60000);
        QVERIFY(queue->waitForBatchWorker(10000));
        disconnect(archive);
        disconnect(update);
        for (const LibraryItemPtr& item : qAsConst(failed))
            QVERIFY2(false, qPrintable(item->title + QStringLiteral(": ") + item->errorText()));

        for (const Entry& entry : entries) {
            const auto it = std::find_if(filed.begin(), filed.end(),
                [&](const LibraryItemPtr& item) { return item->title == entry.title; });
            QVERIFY2(it != filed.end(), qPrintable(entry.title));
            const LibraryItemPtr item = *it;
            const QString expected = m_save.filePath(
                entry.folder + entry.title + QLatin1Char('.') + QFileInfo(entry.file).suffix());
            QCOMPARE(item->filePath, expected);
            QCOMPARE(TestFiles::md5Of(item->filePath), TestFiles::md5Of(m_served.filePath(entry.file)));
            // Asked of the engine once, as a download: no parse of the post runs for it.
            QCOMPARE(item->callbackId, -1);
            QCOMPARE(item->downloadFlags, 0);
            if (entry.type == QLatin1String("image"))
                QCOMPARE(item->qualityBadge(), QString());
        }
        QCOMPARE(
            QDir(StoragePath::getDownloadingPath()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void aTitleOfTheFileOrTheEntryIsKept_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("ownTitle"); // the ID3 title the file carries, empty for none
        QTest::addColumn<QString>("entryTitle"); // a feed entry's title; empty: the link is pasted
        QTest::addColumn<QString>("expected");
        QTest::newRow("pasted MP3 with a title of its own") << "song.mp3"
                                                            << "Lena Song"
                                                            << ""
                                                            << "Lena Song";
        QTest::newRow("pasted MP3 without one") << "plain.mp3"
                                                << ""
                                                << ""
                                                << "plain";
        QTest::newRow("feed entry") << "ep1.mp3"
                                    << ""
                                    << "Episode One"
                                    << "Episode One";
        QTest::newRow("feed entry whose file has a title too") << "ep2.mp3"
                                                               << "Take 2"
                                                               << "Episode Two"
                                                               << "Episode Two";
    }
    void aTitleOfTheFileOrTheEntryIsKept()
    {
        QFETCH(QString, file);
        QFETCH(QString, ownTitle);
        QFETCH(QString, entryTitle);
        QFETCH(QString, expected);
        QStringList options { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("sine=frequency=440:duration=1"), QStringLiteral("-c:a"),
            QStringLiteral("libmp3lame") };
        if (!ownTitle.isEmpty())
            options << QStringLiteral("-metadata") << QStringLiteral("title=") + ownTitle;
        TestMedia::makeMedia(m_served.filePath(file), options);
        const QString url = m_server->url(file);

        DataManage* queue = DataManage::instance();
        LibraryItemPtr filed;
        LibraryItemPtr failed;
        const auto archive
            = connect(queue, &DataManage::sArchivesLibraryItem, this, [&](LibraryItemPtr item) {
                  if (item->sourceUrl.startsWith(url))
                      filed = item;
              });
        const auto update = connect(queue, &DataManage::sUpdateLibraryItem, this, [&](LibraryItemPtr item) {
            if (item->sourceUrl.startsWith(url) && item->hasFailed())
                failed = item;
        });
        if (entryTitle.isEmpty()) {
            // As the paste window queues a link: the link is the title until the engine answers.
            const LibraryItemPtr row
                = queue->insertLibraryItem(QString(), QString(), 320, 0, false, url, 0, QString(), QString(),
                    url, QStringLiteral("mp3"), m_save.path(), 17, 1, QString(), false, QString());
            QVERIFY(row);
            queue->startParse(row);
        } else {
            // As a feed's entries are queued: in bulk, each with the entry's title.
            const QJsonObject entry { { QStringLiteral("checkedTitle"), entryTitle },
                { QStringLiteral("checkedUrl"), url },
                { QStringLiteral("checkedQuality"), QStringLiteral("320") },
                { QStringLiteral("checkedType"), QStringLiteral("music") } };
            queue->batchDownload(QJsonObject { { QStringLiteral("url"), QJsonArray { entry } } }, false);
        }
        QTRY_VERIFY_WITH_TIMEOUT(filed || failed, 60000);
        disconnect(archive);
        disconnect(update);
        QVERIFY2(!failed, qPrintable(failed ? failed->errorText() : QString()));
        QCOMPARE(filed->title, expected);
        QCOMPARE(
            filed->filePath, m_save.filePath(QStringLiteral("music/") + expected + QStringLiteral(".mp3")));
        QCOMPARE(Database::instance()->getLibraryItemByInsertTime(filed->fileId)->title, expected);
        const QJsonObject tags = TestMedia::probe(filed->filePath)
                                     .value(QLatin1String("format"))
                                     .toObject()
                                     .value(QLatin1String("tags"))
                                     .toObject();
        QCOMPARE(tags.value(QLatin1String("title")).toString(), expected);
    }

    // A pasted page whose <video> file is random bytes: the row fails with its reason, and
    // nothing is filed nor left under the name of the kind it was asked as.
    void aPageWhoseMediaIsNoMediaFilesNothing_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("location");
        QTest::addColumn<QString>("text");
        // The conversion refuses it, as it refuses any input that is no audio.
        QTest::newRow("as MP3") << "mp3" << int(LibraryItem::Music | LibraryItem::Downloading)
                                << "Error Code(3006): INTENEL ERROR";
        QTest::newRow("as a video") << "mp4" << int(LibraryItem::Video | LibraryItem::Downloading)
                                    << "Error Code(3012): NOT A COMPLETE VIDEO FILE";
    }
    void aPageWhoseMediaIsNoMediaFilesNothing()
    {
        QFETCH(QString, format);
        QFETCH(int, location);
        QFETCH(QString, text);
        const QString media = QStringLiteral("noise-%1.mp4").arg(format);
        TestFiles::writeFile(m_served.filePath(media), TestFiles::randomBytes(293 * 1024, 1301));
        const QString page = QStringLiteral("noise-%1.html").arg(format);
        TestFiles::writeFile(m_served.filePath(page),
            QStringLiteral("<!DOCTYPE html><html><head><title>Noise %1</title></head><body><video controls>"
                           "<source src=\"%2\" type=\"video/mp4\"></video></body></html>")
                .arg(format, m_server->url(media))
                .toUtf8());
        const QString url = m_server->url(page);

        DataManage* queue = DataManage::instance();
        LibraryItemPtr filed;
        LibraryItemPtr failed;
        const auto archive
            = connect(queue, &DataManage::sArchivesLibraryItem, this, [&](LibraryItemPtr item) {
                  if (item->sourceUrl == url)
                      filed = item;
              });
        const auto update = connect(queue, &DataManage::sUpdateLibraryItem, this, [&](LibraryItemPtr item) {
            if (item->sourceUrl == url && item->hasFailed())
                failed = item;
        });
        const LibraryItemPtr row = queue->insertLibraryItem(QString(), QString(), 192, 0, false, url, 0,
            QString(), QString(), url, format, m_save.path(), location, 1, QString(), false, QString());
        QVERIFY(row);
        queue->startParse(row);
        QTRY_VERIFY_WITH_TIMEOUT(filed || failed, 60000);
        disconnect(archive);
        disconnect(update);
        QVERIFY2(!filed, qPrintable(filed ? filed->filePath : QString()));
        QCOMPARE(failed->errorText(), text);
        QVERIFY(!QFileInfo::exists(failed->filePath));
        QDirIterator saved(m_save.path(), { QStringLiteral("Noise*") }, QDir::Files | QDir::Hidden,
            QDirIterator::Subdirectories);
        QVERIFY2(!saved.hasNext(), qPrintable(saved.hasNext() ? saved.next() : QString()));
    }

    // A pasted page whose yt-dlp cannot start: the one the settings name is no program, is not
    // runnable, or there is none in the program folder, the settings or PATH. The row and the log
    // name the program and why, not only the engine's code.
    void aRowSaysWhichProgramCouldNotStartAndWhy_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no yt-dlp anywhere
        QTest::addColumn<bool>("runnable");
        QTest::addColumn<QString>("cause");
        QTest::newRow("no program") << QByteArray::fromHex("7f454c46deadbeef00ff0102030405") << true
                                    << "execve: Exec format error";
        QTest::newRow("its interpreter missing")
            << QByteArray("#!/nonexistent/python3\n") << true << "execve: No such file or directory";
        QTest::newRow("not executable") << QByteArray("#!/bin/sh\n") << false << "not executable";
        QTest::newRow("not installed") << QByteArray() << false << "not installed";
    }
    void aRowSaysWhichProgramCouldNotStartAndWhy()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, runnable);
        QFETCH(QString, cause);
        QTemporaryDir tools;
        const QString ytdlp = tools.filePath(QStringLiteral("yt-dlp"));
        if (!content.isEmpty()) {
            QFile file(ytdlp);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
            file.close();
            QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                | (runnable ? QFileDevice::ExeOwner : QFileDevice::Permissions())));
        }
        qputenv("SPINDREL_YTDLP", QFile::encodeName(ytdlp));
        // No yt-dlp on PATH either, or the engine would run that one.
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(tools.path()));
        const auto restorePath = qScopeGuard([path] { qputenv("PATH", path); });
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(
                QStringLiteral("yt-dlp could not start.*: %1").arg(QRegularExpression::escape(cause))));
        const QString page = QStringLiteral("page-%1.html").arg(QString::fromLatin1(QTest::currentDataTag()));
        QFile served(m_served.filePath(page));
        QVERIFY(served.open(QIODevice::WriteOnly));
        served.write("<!DOCTYPE html><html><head><title>A page</title></head><body></body></html>");
        served.close();
        const QString url = m_server->url(page);

        DataManage* queue = DataManage::instance();
        LibraryItemPtr failed;
        const auto update = connect(queue, &DataManage::sUpdateLibraryItem, this, [&](LibraryItemPtr item) {
            if (item->sourceUrl.startsWith(url) && item->hasFailed())
                failed = item;
        });
        const LibraryItemPtr row = queue->insertLibraryItem(QString(), QString(), 720, 0, false, url, 0, QString(),
            QString(), url, QStringLiteral("mp4"), m_save.path(), 17, 1, QString(), false, QString());
        QVERIFY(row);
        queue->startParse(row);
        QTRY_VERIFY_WITH_TIMEOUT(failed, 60000);
        disconnect(update);
        qunsetenv("SPINDREL_YTDLP");
        QCOMPARE(failed->errorText(), QStringLiteral("Error Code(3006): INTENEL ERROR (yt-dlp: %1)").arg(cause));
        // Shown in the user's language, as the row's other words are.
        if (content.isEmpty() || !runnable) {
            TesselTranslatorManage::instance()->setLanguage(QStringLiteral("de"));
            const auto english
                = qScopeGuard([] { TesselTranslatorManage::instance()->setLanguage(QStringLiteral("en")); });
            QCOMPARE(failed->errorText(),
                QStringLiteral("Fehlercode(3006): INTERNER FEHLER (yt-dlp: %1)")
                    .arg(content.isEmpty() ? QStringLiteral("nicht installiert")
                                           : QStringLiteral("nicht ausführbar")));
        }
    }

    // A queued row that fails before any byte of its media: the row tells why, in the engine's
    // code and its text, whether the page is read by yt-dlp or the media link is fetched.
    void aRowThatCannotStartTellsWhy_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("gone"); // the server is no longer there
        QTest::addColumn<bool>("known"); // the row's media link is known: it starts as a download
        QTest::addColumn<int>("location");
        QTest::addColumn<QString>("text");
        const int song = LibraryItem::Music | LibraryItem::Downloading;
        const int stream = LibraryItem::Video | LibraryItem::M3u8 | LibraryItem::Downloading;
        const int manifest = LibraryItem::Video | LibraryItem::Mpd | LibraryItem::Downloading;
        const QString unreachable = QStringLiteral("Error Code(7): SITE COULD NOT BE REACHED");
        QTest::newRow("page without media")
            << "plain.html" << false << false << song << "Error Code(3008): PARSE URL ERROR";
        QTest::newRow("page server gone") << "watch.html" << true << false << song << unreachable;
        QTest::newRow("media server gone") << "song.m4a" << true << true << song << unreachable;
        QTest::newRow("stream server gone") << "live.m3u8" << true << true << stream << unreachable;
        QTest::newRow("manifest server gone") << "clip.mpd" << true << true << manifest << unreachable;
    }
    void aRowThatCannotStartTellsWhy()
    {
        QFETCH(QString, file);
        QFETCH(bool, gone);
        QFETCH(bool, known);
        QFETCH(int, location);
        QFETCH(QString, text);
        QString url;
        if (gone) {
            // A port that was free a moment ago and has no one listening now.
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            url = QStringLiteral("http://127.0.0.1:%1/%2").arg(closed.serverPort()).arg(file);
        } else {
            TestFiles::writeFile(
                m_served.filePath(file), "<html><body><p>Nothing to watch here</p></body></html>");
            url = m_server->url(file);
        }
        DataManage* queue = DataManage::instance();
        LibraryItemPtr failed;
        const auto update = connect(queue, &DataManage::sUpdateLibraryItem, this, [&](LibraryItemPtr item) {
            if (item->sourceUrl == url && item->hasFailed())
                failed = item;
        });
        const LibraryItemPtr row = queue->insertLibraryItem(QString(), QString(), 720, 0, false, url, 0,
            QString(), known ? url : QString(), url, QStringLiteral("mp4"), m_save.path(), location, 1,
            QString(), false, QString());
        QVERIFY(row);
        if (known)
            queue->startItem(row);
        else
            queue->startParse(row);
        QTRY_VERIFY_WITH_TIMEOUT(failed, 60000);
        disconnect(update);
        QCOMPARE(failed->errorText(), text);
    }
};

HARLUNE_TEST_GUILESS_MAIN(TestBatchEndToEnd)
#include "tst_batch_end_to_end.moc"
