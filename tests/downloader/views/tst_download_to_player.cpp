// A link downloaded by the real engine from a loopback server: its row shows on the Downloading
// page, the finished file lands in the library and plays in the music player.
#include "downloader/engine/DataManage.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Config.h"
#include "downloader/storage/Playlist.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/downloading/DownloadingOperateWd.h"
#include "downloader/views/downloading/DownloadingWd.h"
#include "downloader/views/library/DownloadedWd.h"
#include "downloader/views/player/PlayerWidget.h"
#include "tests/fakes/EngineRecorder.h"
#include "tests/fakes/MediaHttpServer.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestDownloadToPlayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void downloadShowsLandsAndPlays();

private:
    QTemporaryDir m_served;
};

void TestDownloadToPlayer::initTestCase()
{
    HARLUNE_REQUIRE_PROGRAMS(QStringLiteral("ffmpeg"));
    QVERIFY(loadRealEngine());
    AudioPlayer::setModuleFolder(qEnvironmentVariable("HARLUNE_BIN_DIR"));
    // Given already: the folder tip is a modal question 5 s after the first download, which a
    // loaded machine reaches, and nothing here would answer it.
    Config::instance()->setPathTip(true);
    TestMedia::makeSong(m_served.filePath(QStringLiteral("song.mp3")), 3);
}

void TestDownloadToPlayer::downloadShowsLandsAndPlays()
{
    qRegisterMetaType<Playlist::PlaylistState>();
    MediaHttpServer server(m_served.path());
    QVERIFY(server.start());
    DownloadingWd downloading;
    DownloadedWd library;
    library.setLibraryItems({});
    PlayerWidget bar;
    DataManage* queue = DataManage::instance();
    const QString location = StoragePath::instance()->getLocation(false);
    const LibraryItemPtr item = queue->insertLibraryItem(QString(), QString(), 128, 0, false, QStringLiteral("Loopback song"),
        0, QStringLiteral("00:03"), server.url(QStringLiteral("/song.mp3")), QStringLiteral("https://page.example/song"),
        QStringLiteral("mp3"), location, LibraryItem::Music | LibraryItem::Downloading, 0, QString(), false, QString());
    QVERIFY(item);
    emit queue->sInsertLibraryItem(item);
    QTRY_VERIFY(downloading.rowOf(item->fileId));
    QCOMPARE(downloading.shownCount(), 1);
    queue->startItem(item);
    QTRY_COMPARE_WITH_TIMEOUT(library.count(), 1, 60000);
    QCOMPARE(library.items().first()->fileId, item->fileId);
    QVERIFY(QFile::exists(library.items().first()->filePath));
    QTRY_COMPARE(downloading.recordCount(), 0);

    Playlist::instance()->playMusic(item->fileId, 1);
    QTRY_COMPARE_WITH_TIMEOUT(bar.player()->state(), AudioPlayer::PlayingState, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(bar.player()->position() > 200, 10000);
    bar.player()->stop();
    bar.stopPlayback();
}

HARLUNE_TEST_MAIN(TestDownloadToPlayer)
#include "tst_download_to_player.moc"
