// A pasted link downloaded into the library end to end: the paste dialog hands it to the queue,
// the real libSpindrel.so parses it with yt-dlp from a loopback server and answers with a download
// item, the queue downloads the media and files it under the save folder. A pasted feed is loaded
// as a list, and each of its entries ends in the library. Also what the queue and its pages do with
// such a link when the server refuses the media, when the user chose an audio track, and with the
// site's icon, and how often a finished download's record is written, and where.

#include "downloader/engine/DataManage.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Config.h"
#include "downloader/storage/Database.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/downloading/DownloadingOperateWd.h"
#include "downloader/views/downloading/DownloadingWd.h"
#include "downloader/views/library/DownloadBaseListWidget.h"
#include "downloader/views/library/DownloadedWd.h"
#include "downloader/views/paste/PasteUrlDialog.h"
#include "tests/fakes/EngineRecorder.h"
#include "tests/fakes/MediaHttpServer.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestFiles.h"
#include "tests/fakes/TestMedia.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Every library row ever written for a source, deleted ones too: (quality asked for, state).
QList<QPair<int, int>> rowsFor(const QString& sourceUrl)
{
    QList<QPair<int, int>> rows;
    QSqlDatabase db = Database::instance()->acquireConnection();
    {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("SELECT spec_quality, state FROM library WHERE sourceUrl = ? ORDER BY insert_time"));
        query.addBindValue(sourceUrl);
        if (query.exec()) {
            while (query.next())
                rows.append({query.value(0).toInt(), query.value(1).toInt()});
        }
    }
    Database::instance()->releaseConnection(db);
    return rows;
}

} // namespace

class TestPasteEndToEnd : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_served;
    QTemporaryDir m_save;
    MediaHttpServer* m_server = nullptr;
    // Codes of the failure replies the engine sent (the main window marks their rows failed).
    QStringList m_failures;

    QString served(const QString& name) const { return m_served.filePath(name); }

    // A web page with one video on it, as yt-dlp's generic reader finds it.
    QString page(const QString& name, const QString& media)
    {
        TestFiles::writeFile(served(name),
                             QStringLiteral("<!DOCTYPE html><html><head><title>%1</title></head><body>"
                                            "<video controls><source src=\"%2\" type=\"video/mp4\"></video></body></html>")
                                 .arg(name, m_server->url(media))
                                 .toUtf8());
        return m_server->url(name);
    }

    void paste(const QString& text, const QString& format, const QString& quality)
    {
        Config::instance()->setPasteurlFormat(format);
        Config::instance()->setPasteurlQuality(quality);
        Config::instance()->setPasteurlLang(QStringLiteral("none"));
        QWidget window;
        QWidget parent(&window);
        PasteUrlDialog dialog(&parent);
        dialog.setUrlText(text);
        dialog.findChild<QPushButton*>(QStringLiteral("parseDownloadBtn"))->click();
    }

private slots:
    void initTestCase()
    {
        HARLUNE_REQUIRE_PROGRAMS(
            QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"), QStringLiteral("yt-dlp"));
        QVERIFY(loadRealEngine());
        m_server = new MediaHttpServer(m_served.path());
        QVERIFY(m_server->start());
        TestMedia::makeClip(served(QStringLiteral("clip.mp4")), 2);
        StoragePath::instance()->setLocation(m_save.path() + QStringLiteral("/"));
        // The main window's part: the engine's answer to a parse completes the waiting row.
        connect(Spindrel::instance(), &Spindrel::sRequestFromRemoteWwebServer, this,
                [this](int callbackId, int, const QString& reply) {
                    DataManage::instance()->forgetParseId(callbackId);
                    const QJsonObject item = QJsonDocument::fromJson(reply.toUtf8()).object();
                    if (item.value(QStringLiteral("ext")).toString().isEmpty()
                        && item.value(QStringLiteral("type")).toString() != QLatin1String("playlist")) {
                        m_failures.append(item.value(QStringLiteral("downloadInfo")).toObject()
                                              .value(QStringLiteral("code")).toObject()
                                              .value(QStringLiteral("error")).toString());
                        return;
                    }
                    DataManage::instance()->downloadFromJson(item, true);
                });
        PasteUrlDialog::setBallEndPoint([] { return QPoint(); });
        // Given already: the folder tip is a modal question 5 s after the first download.
        Config::instance()->setPathTip(true);
        Config::instance()->setSettingsPasteAudiotrackLanguage(QStringLiteral("Original Audio"));
    }

    void cleanupTestCase()
    {
        delete DataManage::instance();
        delete m_server;
    }

    void aPastedLinkEndsInTheLibrary()
    {
        QSignalSpy archived(DataManage::instance(), &DataManage::sArchivesLibraryItem);
        paste(m_server->url(QStringLiteral("clip.mp4")), QStringLiteral("MP4"), QStringLiteral("720"));
        QVERIFY(archived.wait(120000));
        const LibraryItemPtr item = archived.first().first().value<LibraryItemPtr>();
        QCOMPARE(item->filePath, m_save.path() + QStringLiteral("/video/clip.mp4"));
        QCOMPARE(TestFiles::md5Of(item->filePath), TestFiles::md5Of(served(QStringLiteral("clip.mp4"))));
        QCOMPARE(item->mediaLocation, 2);
        QCOMPARE(item->duration, QStringLiteral("00:02"));
        const LibraryItemPtr row = Database::instance()->getLibraryItemByInsertTime(item->fileId);
        QVERIFY(row);
        QCOMPARE(row->relativePath, QStringLiteral("video/clip.mp4"));
        QCOMPARE(row->mediaLocation, 2);
        QVERIFY(!QFileInfo::exists(StoragePath::getDownloadingPath() + QFileInfo(item->filePath).fileName()));
    }

    void aPastedFeedDownloadsEachEntry()
    {
        TestMedia::makeClip(m_served.filePath(QStringLiteral("episode1.mp4")), 1);
        TestMedia::makeClip(m_served.filePath(QStringLiteral("episode2.mp4")), 3);
        QString items;
        for (int i = 1; i <= 2; ++i) {
            const QString media = m_server->url(QStringLiteral("episode%1.mp4").arg(i));
            items += QStringLiteral("<item><title>Episode %1</title><guid>%2</guid>"
                                    "<enclosure url=\"%2\" type=\"video/mp4\" length=\"%3\"/></item>")
                         .arg(i)
                         .arg(media)
                         .arg(QFileInfo(m_served.filePath(QStringLiteral("episode%1.mp4").arg(i))).size());
        }
        QFile feed(m_served.filePath(QStringLiteral("feed.xml")));
        QVERIFY(feed.open(QIODevice::WriteOnly));
        feed.write(QStringLiteral("<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Loopback feed</title>"
                                  "<link>%1</link>%2</channel></rss>")
                       .arg(m_server->url(QStringLiteral("feed.xml")), items)
                       .toUtf8());
        feed.close();
        m_failures.clear();
        QSet<QByteArray> filed;
        const auto archive = connect(DataManage::instance(), &DataManage::sArchivesLibraryItem, this,
            [&](LibraryItemPtr item) { filed.insert(TestFiles::md5Of(item->filePath)); });
        paste(m_server->url(QStringLiteral("feed.xml")), QStringLiteral("MP4"), QStringLiteral("720"));
        QVERIFY(QTest::qWaitFor([&] { return filed.size() == 2 || !m_failures.isEmpty(); }, 180000));
        disconnect(archive);
        QVERIFY2(m_failures.isEmpty(), qPrintable(m_failures.join(QLatin1Char(','))));
        QCOMPARE(filed, QSet<QByteArray>({TestFiles::md5Of(m_served.filePath(QStringLiteral("episode1.mp4"))),
                                          TestFiles::md5Of(m_served.filePath(QStringLiteral("episode2.mp4")))}));
    }

    // A long title is kept as long as a file name may be, cut between characters, and the row
    // reads the same after a restart as before it.
    void aLongTitleIsStoredCutAsTheFileNameIs_data()
    {
        QTest::addColumn<QString>("title");
        QString words;
        while (words.toUtf8().size() < 300)
            words += QStringLiteral("Loopback words ");
        QString japanese;
        while (japanese.toUtf8().size() < 300)
            japanese += QString::fromUtf8("\xe9\x95\xb7\xe3\x81\x84\xe9\xa1\x8c\xe5\x90\x8d");
        QString accented;
        while (accented.toUtf8().size() < 300)
            accented += QString::fromUtf8("Caf\xc3\xa9 cr\xc3\xa8me br\xc3\xbbl\xc3\xa9\x65 ");
        QTest::newRow("300 bytes of words") << words.trimmed();
        QTest::newRow("300 bytes of Japanese") << japanese;
        QTest::newRow("300 bytes of accented words") << accented.trimmed();
    }
    void aLongTitleIsStoredCutAsTheFileNameIs()
    {
        QFETCH(QString, title);
        const QString name = QStringLiteral("long%1.html").arg(qHash(title));
        TestFiles::writeFile(served(name), QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                                                          "<body><video controls><source src=\"%2\" type=\"video/mp4\"></video></body></html>")
                                               .arg(title, m_server->url(QStringLiteral("clip.mp4")))
                                               .toUtf8());
        QSignalSpy archived(DataManage::instance(), &DataManage::sArchivesLibraryItem);
        paste(m_server->url(name), QStringLiteral("MP4"), QStringLiteral("720"));
        QVERIFY(archived.wait(120000));
        const LibraryItemPtr item = archived.first().first().value<LibraryItemPtr>();
        const LibraryItemPtr row = Database::instance()->getLibraryItemByInsertTime(item->fileId);
        QVERIFY(row);
        QVERIFY(!row->title.trimmed().isEmpty());
        QCOMPARE(row->title, item->title);
        QVERIFY2(row->title.toUtf8().size() <= 240, qPrintable(QString::number(row->title.toUtf8().size())));
        QVERIFY2(title.startsWith(row->title), qPrintable(row->title));
        QVERIFY(row->title.size() > 40);
    }

    // A site that refuses the media with 403: the queue parses again once per record, the page
    // makes the download anew a few times with the quality it was asked with, and then the row
    // fails with its error; no record is written after that.
    void aRefusedSourceFailsAfterItsRecreations()
    {
        QFile::copy(served(QStringLiteral("clip.mp4")), served(QStringLiteral("refused.mp4")));
        MediaHttpServer::Rule refuse;
        refuse.status = 403;
        m_server->setRule(QStringLiteral("refused.mp4"), refuse);
        const QString url = page(QStringLiteral("refused.html"), QStringLiteral("refused.mp4"));
        DownloadingWd downloading;
        paste(url, QStringLiteral("MP4"), QStringLiteral("8640"));
        auto failedRow = [&downloading] {
            DownloadingOperateWd* row = downloading.rowAt(0);
            return downloading.list()->count() == 1 && row && row->statusText().contains(QStringLiteral("403"));
        };
        QTRY_VERIFY_WITH_TIMEOUT(failedRow(), 180000);
        const int pageFetches = m_server->requestsFor(QStringLiteral("refused.html")).size();
        const int mediaRequests = m_server->requestsFor(QStringLiteral("refused.mp4")).size();
        QTest::qWait(5000);

        const int recreations = DownloadingWd::Http403Recreations;
        const QList<QPair<int, int>> rows = rowsFor(url);
        QCOMPARE(rows.size(), 1 + recreations);
        for (const auto& row : rows)
            QCOMPARE(row.first, 8640);
        QCOMPARE(rows.last().second, int(FILE_STATE_NEW));
        // Each record is parsed twice: once, and once more after its first refusal.
        QCOMPARE(pageFetches, 2 * (1 + recreations));
        QCOMPARE(m_server->requestsFor(QStringLiteral("refused.html")).size(), pageFetches);
        QCOMPARE(m_server->requestsFor(QStringLiteral("refused.mp4")).size(), mediaRequests);
        QVERIFY(failedRow());
        QCOMPARE(downloading.recordCount(), 1);
        QCOMPARE(downloading.shownCount(), 1);
    }

    // From the moment the queue has taken note of a transfer's start until the file is filed, the
    // record is written once, with the file in place (its own bit rate for an MP3), and not on the
    // thread of the windows.
    void aFinishedDownloadIsRecordedOnceOffTheWindowsThread_data()
    {
        QTest::addColumn<QString>("media");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("quality");
        QTest::newRow("video") << "once.mp4" << "MP4" << "720";
        QTest::newRow("music, its bit rate read from the file") << "once.mp3" << "MP3" << "320";
    }
    void aFinishedDownloadIsRecordedOnceOffTheWindowsThread()
    {
        QFETCH(QString, media);
        QFETCH(QString, format);
        QFETCH(QString, quality);
        if (format == QLatin1String("MP3"))
            TestMedia::makeSong(served(media), 2);
        else
            TestMedia::makeClip(served(media), 1);
        struct Write
        {
            QString sql;
            qint64 fileId = 0;
            bool onGuiThread = false;
            int startsTaken = 0; // how many transfer starts the queue had taken note of by then
        };
        QMutex mutex;
        QList<int> started;
        QList<Write> writes;
        QSignalSpy archived(DataManage::instance(), &DataManage::sArchivesLibraryItem);
        // Connected after the queue (made above at the latest), so this runs once the queue has handled the same report (and
        // written the size it announces), and before it handles the end of that transfer.
        const auto begin = connect(Spindrel::instance(), &Spindrel::sDownloadBegin, this,
            [&](int callbackId) {
                QMutexLocker locker(&mutex);
                started.append(callbackId);
            },
            Qt::QueuedConnection);
        Database::instance()->setStatementObserver([&](const QString& sql, const QVariantList& values) {
            if (!sql.startsWith(QLatin1String("UPDATE library")) || values.isEmpty())
                return;
            QMutexLocker locker(&mutex);
            writes.append({sql, values.last().toLongLong(), QThread::currentThread() == qApp->thread(),
                int(started.size())});
        });
        DownloadingWd downloading;
        DownloadedWd library;
        library.setLibraryItems({});
        paste(m_server->url(media), format, quality);
        const bool filed = archived.wait(120000);
        // Long enough for a late second write to show.
        QTest::qWait(1000);
        Database::instance()->setStatementObserver({});
        disconnect(begin);
        QVERIFY(filed);
        const LibraryItemPtr item = archived.first().first().value<LibraryItemPtr>();

        QMutexLocker locker(&mutex);
        const int startAt = started.lastIndexOf(item->downloadId);
        QVERIFY2(startAt >= 0, qPrintable(QString::number(item->downloadId)));
        QStringList sinceStart;
        for (const Write& write : qAsConst(writes)) {
            if (write.fileId == item->fileId && write.startsTaken > startAt)
                sinceStart.append((write.onGuiThread ? QStringLiteral("windows' thread: ") : QString()) + write.sql);
        }
        QVERIFY2(sinceStart.size() == 1 && !sinceStart.first().startsWith(QLatin1String("windows")),
            qPrintable(sinceStart.join(QLatin1Char('\n'))));
        const LibraryItemPtr row = Database::instance()->getLibraryItemByInsertTime(item->fileId);
        QVERIFY(row);
        QCOMPARE(row->relativePath, item->relativePath);
        QCOMPARE(row->mediaLocation, item->mediaLocation);
        QCOMPARE(row->duration, item->duration);
        QCOMPARE(row->filesize, QFileInfo(item->filePath).size());
        QCOMPARE(row->quality, item->quality);
        if (format == QLatin1String("MP3"))
            QVERIFY2(item->quality > 0 && item->quality != quality.toInt(), qPrintable(QString::number(item->quality)));
    }

    // A stream with two audio tracks, English the default: the track chosen in the dialog is the
    // one the waiting row downloads, and no second row appears.
    void theChosenAudioTrackReachesTheRowThatAskedForIt()
    {
        QDir(m_served.path()).mkpath(QStringLiteral("tracks"));
        const QString folder = served(QStringLiteral("tracks/"));
        auto hls = [&folder](const QString& name, const QStringList& input) {
            TestMedia::makeMedia(folder + name + QStringLiteral(".m3u8"),
                                 input + QStringList{QStringLiteral("-f"), QStringLiteral("hls"), QStringLiteral("-hls_time"),
                                                     QStringLiteral("1"), QStringLiteral("-hls_list_size"), QStringLiteral("0"),
                                                     QStringLiteral("-hls_playlist_type"), QStringLiteral("vod"),
                                                     QStringLiteral("-hls_segment_filename"),
                                                     folder + name + QStringLiteral("%d.ts")});
        };
        hls(QStringLiteral("video"), {QStringLiteral("-i"), served(QStringLiteral("clip.mp4")), QStringLiteral("-an"),
                                      QStringLiteral("-c"), QStringLiteral("copy")});
        // The tracks differ in length, so the file tells which one it was made from.
        hls(QStringLiteral("en"), {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                   QStringLiteral("sine=frequency=440:duration=2"), QStringLiteral("-c:a"), QStringLiteral("aac")});
        hls(QStringLiteral("ja"), {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                   QStringLiteral("sine=frequency=880:duration=4"), QStringLiteral("-c:a"), QStringLiteral("aac")});
        TestFiles::writeFile(folder + QStringLiteral("master.m3u8"),
                             "#EXTM3U\n"
                             "#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"aud\",NAME=\"English\",LANGUAGE=\"en\",DEFAULT=YES,AUTOSELECT=YES,URI=\"en.m3u8\"\n"
                             "#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"aud\",NAME=\"Japanese\",LANGUAGE=\"ja\",DEFAULT=NO,AUTOSELECT=YES,URI=\"ja.m3u8\"\n"
                             "#EXT-X-STREAM-INF:BANDWIDTH=600000,RESOLUTION=320x180,CODECS=\"avc1.64000d,mp4a.40.2\",AUDIO=\"aud\"\n"
                             "video.m3u8\n");
        const QString url = m_server->url(QStringLiteral("tracks/master.m3u8"));

        Config::instance()->setSettingsPasteAudiotrackLanguage(QStringLiteral("ja"));
        QSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
        QSignalSpy archived(DataManage::instance(), &DataManage::sArchivesLibraryItem);
        paste(url, QStringLiteral("MP3"), QStringLiteral("192"));
        Config::instance()->setSettingsPasteAudiotrackLanguage(QStringLiteral("Original Audio"));
        QVERIFY(!inserted.isEmpty());
        const LibraryItemPtr asked = inserted.first().first().value<LibraryItemPtr>();
        QVERIFY(archived.wait(120000));
        QTest::qWait(1000);
        QCOMPARE(archived.size(), 1);
        const LibraryItemPtr item = archived.first().first().value<LibraryItemPtr>();
        QCOMPARE(item->fileId, asked->fileId);
        QCOMPARE(rowsFor(url).size(), 1);
        QVERIFY(!m_server->requestsFor(QStringLiteral("tracks/ja0.ts")).isEmpty());
        QVERIFY(m_server->requestsFor(QStringLiteral("tracks/en0.ts")).isEmpty());
        const double seconds = TestMedia::probe(item->filePath)
                                   .value(QLatin1String("format")).toObject().value(QLatin1String("duration"))
                                   .toString().toDouble();
        QVERIFY2(seconds > 3.5 && seconds < 4.5, qPrintable(QString::number(seconds)));
    }

    // The site has no icon (404). Its downloading rows and, once filed, its library rows all
    // show the same icon: it is asked for once, and its failure is remembered.
    void aSiteIconIsAskedForOnce()
    {
        const QString first = page(QStringLiteral("first.html"), QStringLiteral("clip.mp4"));
        const QString second = page(QStringLiteral("second.html"), QStringLiteral("clip.mp4"));
        DownloadingWd downloading;
        DownloadedWd library;
        library.setLibraryItems({});
        QSignalSpy archived(DataManage::instance(), &DataManage::sArchivesLibraryItem);
        paste(first + QLatin1Char('\n') + second, QStringLiteral("MP4"), QStringLiteral("720"));
        QTRY_COMPARE_WITH_TIMEOUT(archived.size(), 2, 120000);
        QTRY_COMPARE(library.count(), 2);
        // Long enough for every row's picture timer to tick and for any retry to go out.
        QTest::qWait(6000);
        // The rows of the earlier cases showed this site's icon too: one request in the whole run.
        QCOMPARE(m_server->requestsFor(QStringLiteral("favicon.ico")).size(), 1);
    }
};

HARLUNE_TEST_MAIN(TestPasteEndToEnd)
#include "tst_paste_end_to_end.moc"
