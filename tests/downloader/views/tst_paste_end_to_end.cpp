// A pasted link downloaded into the library end to end: the paste dialog hands it to the queue,
// the real libSpindrel.so parses it with yt-dlp from a loopback server and answers with a download
// item, the queue downloads the media and files it under the save folder. A pasted feed is loaded
// as a list, and each of its entries ends in the library.

#include "Config.h"
#include "DataManage.h"
#include "Database.h"
#include "MediaHttpServer.h"
#include "PasteUrlDialog.h"
#include "Spindrel.h"
#include "StoragePath.h"
#include "TestEnvironment.h"
#include "TestMedia.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray md5Of(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5);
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

    void paste(const QString& link)
    {
        QWidget window;
        QWidget parent(&window);
        PasteUrlDialog dialog(&parent);
        dialog.setUrlText(link);
        dialog.findChild<QPushButton*>(QStringLiteral("parseDownloadBtn"))->click();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(Spindrel::setEnginePath(qEnvironmentVariable("HARLUNE_BIN_DIR") + QStringLiteral("/libSpindrel.so")));
        QVERIFY(Spindrel::instance()->isLoaded());
        m_server = new MediaHttpServer(m_served.path());
        QVERIFY(m_server->start());
        TestMedia::makeClip(m_served.filePath(QStringLiteral("clip.mp4")), 2);
        StoragePath::instance()->setLocation(m_save.path() + QStringLiteral("/"));
        // The main window's part: the engine's answer to a parse completes the waiting row.
        connect(Spindrel::instance(), &Spindrel::sRequestFromRemoteWwebServer, this,
                [this](int, int, const QString& reply) {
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
    }

    void cleanupTestCase()
    {
        delete DataManage::instance();
        delete m_server;
    }

    void aPastedLinkEndsInTheLibrary()
    {
        Config::instance()->setPasteurlFormat(QStringLiteral("MP4"));
        Config::instance()->setPasteurlQuality(QStringLiteral("720"));
        Config::instance()->setPasteurlLang(QStringLiteral("none"));
        QSignalSpy archived(DataManage::instance(), &DataManage::sArchivesLibraryItem);
        paste(m_server->url(QStringLiteral("clip.mp4")));
        QVERIFY(archived.wait(120000));
        const LibraryItemPtr item = archived.first().first().value<LibraryItemPtr>();
        QCOMPARE(item->filePath, m_save.path() + QStringLiteral("/video/clip.mp4"));
        QCOMPARE(md5Of(item->filePath), md5Of(m_served.filePath(QStringLiteral("clip.mp4"))));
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
        Config::instance()->setPasteurlFormat(QStringLiteral("MP4"));
        Config::instance()->setPasteurlQuality(QStringLiteral("720"));
        Config::instance()->setPasteurlLang(QStringLiteral("none"));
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
            [&](LibraryItemPtr item) { filed.insert(md5Of(item->filePath)); });
        paste(m_server->url(QStringLiteral("feed.xml")));
        QVERIFY(QTest::qWaitFor([&] { return filed.size() == 2 || !m_failures.isEmpty(); }, 180000));
        disconnect(archive);
        QVERIFY2(m_failures.isEmpty(), qPrintable(m_failures.join(QLatin1Char(','))));
        QCOMPARE(filed, QSet<QByteArray>({md5Of(m_served.filePath(QStringLiteral("episode1.mp4"))),
                                          md5Of(m_served.filePath(QStringLiteral("episode2.mp4")))}));
    }
};

HARLUNE_TEST_MAIN(TestPasteEndToEnd)
#include "tst_paste_end_to_end.moc"
