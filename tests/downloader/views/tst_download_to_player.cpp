// A link downloaded by the real engine from a loopback server: its row shows on the Downloading
// page, the finished file lands in the library and plays in the music player. A finished row
// leaves the Downloading page for Downloaded also while another program holds the library's
// write lock, and Delete All on the Downloading page then leaves the finished download alone.
#include "downloader/engine/DataManage.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Config.h"
#include "downloader/storage/Database.h"
#include "downloader/storage/Playlist.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/downloading/DownloadingOperateWd.h"
#include "downloader/views/downloading/DownloadingWd.h"
#include "downloader/views/library/DownloadedWd.h"
#include "downloader/views/player/PlayerWidget.h"
#include "tests/downloader/storage/LibraryLock.h"
#include "tests/fakes/EngineRecorder.h"
#include "tests/fakes/MediaHttpServer.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The tests share the process-wide queue, database and configuration, so records of one may still
// be stored when the next begins. Each therefore starts its own views and looks its songs up by
// file id.
class TestDownloadToPlayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void downloadShowsLandsAndPlays();
    void aFinishedRowLeavesDownloadingWhileWritesAreHeld_data();
    void aFinishedRowLeavesDownloadingWhileWritesAreHeld();

private:
    // Root folder of the loopback server in each test; the song made at the start is the file it
    // hands out.
    QTemporaryDir m_served;
};

void TestDownloadToPlayer::initTestCase()
{
    // Comes first, as the tests need this program.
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
    // Lets the state type travel through queued signals, which need a registered type.
    qRegisterMetaType<Playlist::PlaylistState>();
    MediaHttpServer server(m_served.path());
    QVERIFY(server.start());
    // The views exist before the song is queued, because a row appears in answer to the signal
    // emitted below.
    DownloadingWd downloading;
    DownloadedWd library;
    // Sets the library to empty, so a count of 1 later can only come from this download.
    library.setLibraryItems({});
    PlayerWidget bar;
    DataManage* queue = DataManage::instance();
    const QString location = StoragePath::instance()->getLocation(false);
    const LibraryItemPtr item = queue->insertLibraryItem(QString(), QString(), 128, 0, false, QStringLiteral("Loopback song"),
        0, QStringLiteral("00:03"), server.url(QStringLiteral("/song.mp3")), QStringLiteral("https://page.example/song"),
        QStringLiteral("mp3"), location, LibraryItem::Music | LibraryItem::Downloading, 0, QString(), false, QString());
    QVERIFY(item);
    // The test announces the new record itself; the Downloading page adds its row on this signal.
    emit queue->sInsertLibraryItem(item);
    QTRY_VERIFY(downloading.rowOf(item->fileId));
    QCOMPARE(downloading.shownCount(), 1);
    queue->startItem(item);
    // A real download runs here, so the wait is up to 60 seconds instead of the default 5.
    QTRY_COMPARE_WITH_TIMEOUT(library.count(), 1, 60000);
    QCOMPARE(library.items().first()->fileId, item->fileId);
    QVERIFY(QFile::exists(library.items().first()->filePath));
    QTRY_COMPARE(downloading.recordCount(), 0);

    Playlist::instance()->playMusic(item->fileId, 1);
    QTRY_COMPARE_WITH_TIMEOUT(bar.player()->state(), AudioPlayer::PlayingState, 10000);
    // The playing state alone could be reported without progress; a position past 200 shows that
    // playback moves on.
    QTRY_VERIFY_WITH_TIMEOUT(bar.player()->position() > 200, 10000);
    bar.player()->stop();
    bar.stopPlayback();
}

void TestDownloadToPlayer::aFinishedRowLeavesDownloadingWhileWritesAreHeld_data()
{
    QTest::addColumn<bool>("locked");
    QTest::newRow("the library's file takes writes") << false;
    QTest::newRow("another program holds the library's write lock") << true;
}

void TestDownloadToPlayer::aFinishedRowLeavesDownloadingWhileWritesAreHeld()
{
    QFETCH(bool, locked);
    MediaHttpServer server(m_served.path());
    QVERIFY(server.start());
    Database* db = Database::instance();
    LibraryLock holder;
    // Taken before the songs are queued, so their very first writes already meet the lock.
    if (locked)
        QVERIFY(holder.take(db->filePath()));
    DownloadingWd downloading;
    DownloadedWd library;
    library.setLibraryItems({});
    DataManage* queue = DataManage::instance();
    const QString location = StoragePath::instance()->getLocation(false);
    // Queues a song and announces it. It may return null, which the caller checks, because QVERIFY
    // cannot be used in a lambda that returns a value. The title ends the page link, so both songs
    // differ there while loading the same file.
    const auto queueSong = [&](const QString& title) {
        const LibraryItemPtr item = queue->insertLibraryItem(QString(), QString(), 128, 0, false, title, 0,
            QStringLiteral("00:03"), server.url(QStringLiteral("/song.mp3")),
            QStringLiteral("https://page.example/") + title, QStringLiteral("mp3"), location,
            LibraryItem::Music | LibraryItem::Downloading, 0, QString(), false, QString());
        if (item)
            emit queue->sInsertLibraryItem(item);
        return item;
    };
    const LibraryItemPtr finished = queueSong(QStringLiteral("Finished song"));
    // Never started: it stays on the Downloading page.
    const LibraryItemPtr waiting = queueSong(QStringLiteral("Waiting song"));
    QVERIFY(finished && waiting);
    QTRY_VERIFY(downloading.rowOf(finished->fileId) && downloading.rowOf(waiting->fileId));
    QCOMPARE(downloading.shownCount(), 2);

    queue->startItem(finished);
    QTRY_COMPARE_WITH_TIMEOUT(library.count(), 1, 60000);
    const QString file = library.items().first()->filePath;
    QVERIFY(QFile::exists(file));
    // One record is left, the waiting song: the finished one has to go even though its write may
    // still be held.
    QTRY_COMPARE(downloading.recordCount(), 1);
    QVERIFY(!downloading.rowOf(finished->fileId));
    QVERIFY(downloading.rowOf(waiting->fileId));
    QCOMPARE(downloading.shownCount(), 1);
    // Shows that the lock really holds writes back; with nothing waiting, this row would test the
    // same as the unlocked one.
    if (locked)
        QVERIFY(db->heldStatementCount() + db->pendingRowCount() > 0);

    // Delete All on the Downloading page, while the writes are still held.
    DownloadingWd::setConfirmHook([](const QString&, QWidget*) { return true; });
    // The hook is static and would outlive the page. The guard resets it even when a failed check
    // leaves the test early.
    const auto unhook = qScopeGuard([] { DownloadingWd::setConfirmHook(nullptr); });
    auto* deleteAll = downloading.findChild<QPushButton*>(QStringLiteral("downloading_emptyAllBtn"));
    QVERIFY(deleteAll);
    downloading.show();
    QVERIFY(QTest::qWaitForWindowExposed(&downloading));
    QTest::mouseClick(deleteAll, Qt::LeftButton);
    QTRY_COMPARE(downloading.recordCount(), 0);

    // Released only after Delete All, so the writes held for the finished song and for the
    // deletion are carried out together from here on.
    holder.release();
    // Both counts must reach zero before the database is read, or the checks below could see an
    // older state.
    QTRY_COMPARE_WITH_TIMEOUT(db->heldStatementCount() + db->pendingRowCount(), 0, 20000);
    QVERIFY(QFile::exists(file));
    QCOMPARE(library.count(), 1);
    // Takes the file id as its key. The record is read from the database, so this checks what was
    // stored and not what the views show.
    const LibraryItemPtr stored = db->getLibraryItemByInsertTime(finished->fileId);
    QVERIFY(stored);
    QVERIFY(!stored->isDownloading());
    QCOMPARE(stored->filePath, file);
    // The waiting song never finished, so Delete All must have removed its stored record as well
    // as its row.
    QVERIFY(!db->getLibraryItemByInsertTime(waiting->fileId));
}

HARLUNE_TEST_MAIN(TestDownloadToPlayer)
#include "tst_download_to_player.moc"
