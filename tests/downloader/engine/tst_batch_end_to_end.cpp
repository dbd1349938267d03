// A grid of a post chosen in bulk (photos and videos, each with the address of its own file), run
// by the batch worker through the real libSpindrel.so against a loopback server: every photo is
// fetched as the picture it is and filed into the image folder, every video is downloaded once
// and filed, and nothing stays behind in the downloading folder.

#include "downloader/engine/DataManage.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/StoragePath.h"
#include "tests/fakes/MediaHttpServer.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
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
        QVERIFY(Spindrel::setEnginePath(qEnvironmentVariable("HARLUNE_BIN_DIR") + QStringLiteral("/libSpindrel.so")));
        QVERIFY(Spindrel::instance()->isLoaded());
        m_server = new MediaHttpServer(m_served.path());
        QVERIFY(m_server->start());
        StoragePath::instance()->setLocation(m_save.path() + QStringLiteral("/"));
        DataManage::instance()->setBatchPace(1);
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
        const QList<Entry> entries{{QStringLiteral("p1.jpg"), QStringLiteral("image"), QStringLiteral("Photo one"),
                                       QStringLiteral("image/")},
            {QStringLiteral("p2.png"), QStringLiteral("image"), QStringLiteral("Photo two"), QStringLiteral("image/")},
            {QStringLiteral("v1.mp4"), QStringLiteral("video"), QStringLiteral("Video one"), QStringLiteral("video/")},
            {QStringLiteral("p3.jpg"), QStringLiteral("image"), QStringLiteral("Photo three"),
                QStringLiteral("image/")},
            {QStringLiteral("v2.mp4"), QStringLiteral("video"), QStringLiteral("Video two"), QStringLiteral("video/")}};
        QJsonArray items;
        for (const Entry& entry : entries) {
            const QString path = m_served.filePath(entry.file);
            if (entry.type == QLatin1String("video"))
                TestMedia::makeClip(path, 1);
            else
                TestMedia::makeMedia(path, {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                               QStringLiteral("testsrc=size=64x48"), QStringLiteral("-frames:v"),
                                               QStringLiteral("1")});
            // As the grid sends them: photos with the audio rate of the page's quality choice.
            items.append(QJsonObject{{QStringLiteral("checkedUrl"), QStringLiteral("https://post.example/p/1")},
                {QStringLiteral("checkedType"), entry.type},
                {QStringLiteral("checkedQuality"),
                    entry.type == QLatin1String("image") ? QStringLiteral("320k") : QStringLiteral("720")},
                {QStringLiteral("checkedTitle"), entry.title}, {QStringLiteral("isInstagram"), true},
                {QStringLiteral("downloadUrl"), m_server->url(entry.file)}});
        }

        DataManage* queue = DataManage::instance();
        QList<LibraryItemPtr> filed;
        QList<LibraryItemPtr> failed;
        const auto archive
            = connect(queue, &DataManage::sArchivesLibraryItem, this, [&](LibraryItemPtr item) { filed.append(item); });
        const auto update = connect(queue, &DataManage::sUpdateLibraryItem, this, [&](LibraryItemPtr item) {
            if (item->hasFailed() && !failed.contains(item))
                failed.append(item);
        });
        queue->batchDownload(QJsonObject{{QStringLiteral("url"), items}}, false);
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
            const QString expected
                = m_save.filePath(entry.folder + entry.title + QLatin1Char('.') + QFileInfo(entry.file).suffix());
            QCOMPARE(item->filePath, expected);
            QCOMPARE(md5Of(item->filePath), md5Of(m_served.filePath(entry.file)));
            // Asked of the engine once, as a download: no parse of the post runs for it.
            QCOMPARE(item->callbackId, -1);
            QCOMPARE(item->downloadFlags, 0);
            if (entry.type == QLatin1String("image"))
                QCOMPARE(item->qualityBadge(), QString());
        }
        QCOMPARE(QDir(StoragePath::getDownloadingPath()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

HARLUNE_TEST_GUILESS_MAIN(TestBatchEndToEnd)
#include "tst_batch_end_to_end.moc"
