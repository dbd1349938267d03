// A pasted link downloaded into the library end to end: the paste dialog hands it to the queue,
// the real libSpindrel.so parses it with yt-dlp from a loopback server and answers with a download
// item, the queue downloads the media and files it under the save folder.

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
                [](int, int, const QString& reply) {
                    DataManage::instance()->downloadFromJson(QJsonDocument::fromJson(reply.toUtf8()).object(), true);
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
        QWidget window;
        QWidget parent(&window);
        PasteUrlDialog dialog(&parent);
        dialog.setUrlText(m_server->url(QStringLiteral("clip.mp4")));
        dialog.findChild<QPushButton*>(QStringLiteral("parseDownloadBtn"))->click();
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
};

HARLUNE_TEST_MAIN(TestPasteEndToEnd)
#include "tst_paste_end_to_end.moc"
