/*
 * Drives the player bar, its queue and the queue popup through the shared Playlist and Database
 * instances. A typical test inserts library rows with addSong(), builds its widgets, calls
 * playMusic() or addMusic() on the playlist and checks that the widgets have followed. Playlist,
 * database, state file and song folder outlive a single test, so init() clears the playlist and
 * the state file, while library rows and song files stay. Queue changes are mostly checked at
 * once; playback runs in real time and is awaited with timeouts.
 */
#include "common/widgets/AutoCloseFailedBox.h"
#include "downloader/storage/Database.h"
#include "downloader/storage/Playlist.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/player/LPlayerList.h"
#include "downloader/views/player/PlayerWidget.h"
#include "downloader/views/player/PlaylistItemWd.h"
#include "downloader/views/player/PlaylistWd.h"
#include "tests/downloader/views/LibraryFixture.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestFiles.h"
#include "tests/fakes/TestMedia.h"

#include <QDataStream>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A download queue stand-in that reads finished records from the library table.
class StoreBackend final : public LibraryBackend
{
public:
    // The instance pointer is global, so the destructor clears it; otherwise it would go on
    // pointing at a destroyed backend.
    StoreBackend() { LibraryBackend::setInstance(this); }
    ~StoreBackend() override { LibraryBackend::setInstance(nullptr); }
    LibraryItemPtr findItemByFileId(qint64 fileId, bool) override
    {
        return Database::instance()->getLibraryItemByInsertTime(fileId);
    }
    void changeFileState(qint64 fileId, FILE_STATE state) override
    {
        // The row is updated before the signal goes out, so a slot that reads the record on
        // sChangeFileState is not ahead of the update.
        Database::instance()->updateLibraryState(fileId, state);
        emit sChangeFileState(fileId, state);
    }
};

} // namespace

// The music player bar, its play queue and the play-queue popup over the real playlist store
// and the audio module, playing songs made by ffmpeg, with no sound device.
class TestPlayerWidget : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the tests and init() before each test or data row. A slot
    // ending in _data supplies the rows for the test it is named after.
    void initTestCase();
    void init();
    void timeText_data();
    void timeText();
    void playsASongAndSavesItsState();
    void playButtonWithoutCurrentEntry();
    void restoredSongWaitsForPlay();
    void modeCycles();
    void seekingAtTheEndStopsShort();
    void theOnlySongEndsReadyToPlayAgain();
    void failingFilesStepOnAndSayWhy_data();
    void failingFilesStepOnAndSayWhy();
    void removingTheLastSongStops();
    void popupFollowsTheQueue();
    void withoutTheAudioModuleSongsAreUnplayable();

private:
    // A library row of a song file; returns its file id.
    qint64 addSong(const QString& name, const QString& title, bool makeFile = true);

    QTemporaryDir m_folder;
    // Stays 0 until initTestCase() has inserted the location of m_folder; addSong() stores it in
    // its rows and so must not run earlier.
    int m_locationId = 0;
    std::unique_ptr<StoreBackend> m_backend;
};

void TestPlayerWidget::initTestCase()
{
    HARLUNE_REQUIRE_PROGRAMS(QStringLiteral("ffmpeg"));
    // QSignalSpy keeps signal arguments as QVariant, so the type has to be registered before a spy
    // on sMediaStateChanged can record it.
    qRegisterMetaType<Playlist::PlaylistState>();
    // The rows hold bare file names, and path() ends without a slash, so the location is stored
    // with one.
    m_locationId = Database::instance()->insertLocation(m_folder.path() + QLatin1Char('/'));
    m_backend = std::make_unique<StoreBackend>();
    AudioPlayer::setModuleFolder(qEnvironmentVariable("HARLUNE_BIN_DIR"));
}

void TestPlayerWidget::init()
{
    // The tests add their songs under the same number 1, so entries left by one test would upset
    // the counts and indexes of the next.
    Playlist::instance()->clearMusics(1);
    // A bar built while this file exists shows the song recorded in it, as
    // restoredSongWaitsForPlay() relies on. It is fine if there is no file to remove.
    QFile::remove(StoragePath::getCurrentMusicFile());
}

qint64 TestPlayerWidget::addSong(const QString& name, const QString& title, bool makeFile)
{
    // Without makeFile only the row is made: the failure test writes its own bytes under the name,
    // and the popup test merely lists the songs.
    if (makeFile)
        TestMedia::makeSong(m_folder.filePath(name), 3);
    Database* db = Database::instance();
    // The suffix is taken from the name with its case kept, so broken.M4A gives M4A whatever the
    // file holds. The title is independent of the name.
    const qint64 fileId = db->libraryInsertQueued(QString(), QString(), 128, 0, 0, title, 1000,
        QFileInfo(name).suffix(), QString(), LibraryItem::Music, m_locationId, name, QStringLiteral("00:03"),
        QStringLiteral("https://media.example/") + name, QStringLiteral("https://page.example/") + name, 0, 3, QString());
    // The insert is only queued, and callers hand the id straight to the playlist, so the queue is
    // flushed before the id is returned.
    db->flushInsertQueue();
    return fileId;
}

void TestPlayerWidget::timeText_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    // 185000 ms are 185 s, that is 3 minutes and 5 seconds; the hours part is left out while it is
    // zero.
    QTest::newRow("3:05") << qint64(185000) << "03:05";
    QTest::newRow("1:02:03") << qint64(3723000) << "01:02:03";
    QTest::newRow("zero") << qint64(0) << "00:00";
    // A full day, 86400000 ms, is expected to give an empty text and not to wrap round to 00:00.
    QTest::newRow("a day") << qint64(24LL * 3600 * 1000) << "";
}

void TestPlayerWidget::timeText()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(PlayerWidget::formatTime(ms), text);
}

void TestPlayerWidget::playsASongAndSavesItsState()
{
    const qint64 first = addSong(QStringLiteral("first.mp3"), QStringLiteral("First song"));
    const qint64 second = addSong(QStringLiteral("second.ogg"), QStringLiteral("Second song"));
    PlayerWidget bar;
    bar.resize(1200, 66);
    bar.show();
    // Never shown in this test: its rows have to follow the playlist while it is hidden.
    PlaylistWd popup;
    // Both spies must exist before playMusic(), since a spy records only what is emitted after it
    // was made.
    QSignalSpy states(Playlist::instance(), &Playlist::sMediaStateChanged);
    QSignalSpy selected(m_backend.get(), &LibraryBackend::sPlayMusic);
    Playlist::instance()->playMusic(first, 1);
    QCOMPARE(bar.queue()->currentFileId(), first);
    QCOMPARE(selected.count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(bar.player()->state(), AudioPlayer::PlayingState, 10000);
    // A position past 300 ms shows that playback advances, which the Playing state alone does not.
    QTRY_VERIFY_WITH_TIMEOUT(bar.player()->position() > 300, 10000);
    QCOMPARE(bar.titleText(), QStringLiteral("First song"));
    QTRY_VERIFY(!states.isEmpty());
    QCOMPARE(states.last().at(0).toLongLong(), first);
    QCOMPARE(states.last().at(1).value<Playlist::PlaylistState>(), Playlist::Playing);
    QCOMPARE(popup.list()->count(), 1);
    QVERIFY(popup.rowAt(0)->isPlaying());
    // The file counts as viewed once played.
    QCOMPARE(Database::instance()->getLibraryItemByInsertTime(first)->state, int(FILE_STATE_VIEWED));

    QFile state(StoragePath::getCurrentMusicFile());
    // init() deleted the file, so its appearance means that this playback wrote it.
    QTRY_VERIFY(state.exists());
    QVERIFY(state.open(QIODevice::ReadOnly));
    QDataStream in(&state);
    qint32 fields[5] = {};
    for (qint32& field : fields)
        in >> field;
    // Five qint32 fields of 4 bytes make 20; an added or widened field breaks this check and the
    // reader's layout. The order is the one restoredSongWaitsForPlay() writes: file id first,
    // playback mode fourth, volume last.
    QCOMPARE(state.size(), qint64(20));
    QCOMPARE(qint64(fields[0]), first);
    QCOMPARE(fields[3], qint32(1));
    QCOMPARE(fields[4], qint32(50));

    // The next song plays through the queue; Ogg Vorbis as well as MP3.
    Playlist::instance()->addMusic(second, 1);
    // Adding a song only lengthens the queue; it takes onPlayNext() to make it the current one.
    QCOMPARE(bar.queue()->mediaCount(), 2);
    bar.onPlayNext();
    QCOMPARE(bar.queue()->currentFileId(), second);
    QTRY_VERIFY_WITH_TIMEOUT(bar.player()->position() > 300, 10000);
    QCOMPARE(bar.player()->error(), AudioPlayer::NoError);
    bar.stopPlayback();
}

void TestPlayerWidget::playButtonWithoutCurrentEntry()
{
    PlayerWidget empty;
    QSignalSpy changed(empty.queue(), &LPlayerList::currentMediaChanged);
    empty.onPlayBtnClicked();
    // With nothing queued, the button has no entry to pick and must leave the current one alone.
    QCOMPARE(changed.count(), 0);
    const qint64 song = addSong(QStringLiteral("third.mp3"), QStringLiteral("Third"));
    Playlist::instance()->addMusic(song, 1);
    QCOMPARE(empty.queue()->mediaCount(), 1);
    empty.onPlayBtnClicked();
    // addMusic() chose no current entry, so the press picks the first, index 0. The spy is never
    // cleared: this one change is also the total expected after the next and previous steps.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(empty.queue()->currentIndex(), 0);
    // One entry: previous and next step nowhere although enabled.
    empty.onPlayNext();
    empty.onPlayPre();
    QCOMPARE(changed.count(), 1);
    empty.player()->stop();
}

void TestPlayerWidget::restoredSongWaitsForPlay()
{
    const qint64 song = addSong(QStringLiteral("restored.mp3"), QStringLiteral("Restored song"));
    Playlist::instance()->addMusic(song, 1);
    QFile state(StoragePath::getCurrentMusicFile());
    QVERIFY(state.open(QIODevice::WriteOnly));
    QDataStream out(&state);
    // QDataStream writes as many bytes as the operand's type has, so the casts matter: an uncast
    // qint64 id would take 8 bytes and shift the fields after it.
    out << qint32(song) << qint32(1500) << qint32(3000) << qint32(LPlayerList::Sequential) << qint32(30);
    // Closing flushes the buffered bytes; the bar reads the file while it is being built, so this
    // has to come first.
    state.close();

    PlayerWidget bar;
    QSignalSpy volume(&bar, &PlayerWidget::notifyHistoryVolume);
    QCOMPARE(bar.titleText(), QStringLiteral("Restored song"));
    // Shown, not loaded: no media player until something plays.
    QVERIFY(!bar.hasPlayer());
    // The volume is announced after construction, once the event loop runs, which leaves time to
    // connect to the signal.
    QTRY_COMPARE_WITH_TIMEOUT(volume.count(), 1, 20000);
    QCOMPARE(volume.first().at(0).toInt(), 30);
    QVERIFY(!bar.hasPlayer());

    bar.onPlayBtnClicked();
    QTRY_COMPARE_WITH_TIMEOUT(bar.player()->state(), AudioPlayer::PlayingState, 10000);
    QCOMPARE(bar.queue()->currentFileId(), song);
    // The restored volume arrived before there was a player, so the bar has to keep it and apply
    // it to the player it creates on the first press.
    QCOMPARE(bar.player()->volume(), 30);
    QTRY_VERIFY_WITH_TIMEOUT(bar.player()->position() > 1500, 10000);
    bar.player()->stop();
}

void TestPlayerWidget::modeCycles()
{
    PlayerWidget bar;
    auto* mode = bar.findChild<QPushButton*>(QStringLiteral("playwd_recyclebtn"));
    // A new bar starts in Sequential, whose tooltip says Loop. Three clicks lead through Random
    // and Single back to it.
    QVERIFY(mode->toolTip().contains(QStringLiteral("Loop")));
    mode->click();
    QCOMPARE(bar.queue()->playbackMode(), LPlayerList::Random);
    QVERIFY(mode->toolTip().contains(QStringLiteral("Shuffle")));
    mode->click();
    QCOMPARE(bar.queue()->playbackMode(), LPlayerList::Single);
    QVERIFY(mode->toolTip().contains(QStringLiteral("Repeat")));
    mode->click();
    QCOMPARE(bar.queue()->playbackMode(), LPlayerList::Sequential);
}

void TestPlayerWidget::seekingAtTheEndStopsShort()
{
    const qint64 song = addSong(QStringLiteral("seek.mp3"), QStringLiteral("Seek"));
    PlayerWidget bar;
    Playlist::instance()->playMusic(song, 1);
    // The slider value only means a time once the length is known, so the seek waits for a
    // duration.
    QTRY_VERIFY_WITH_TIMEOUT(bar.duration() > 0, 10000);
    auto* slider = bar.findChild<QSlider*>(QStringLiteral("playwd_progessbar"));
    bar.onSliderPressed();
    QVERIFY(bar.isDragging());
    // While the handle is held, positions neither move the slider nor save the state.
    slider->setValue(100);
    // The wait runs the event loop, so a position update that got through to the slider would
    // leave a value other than 100.
    QTest::qWait(400);
    QCOMPARE(slider->value(), 100);
    // SliderRange is the far right end of the slider. This call both seeks there and ends the drag
    // begun by onSliderPressed().
    bar.onClickvValueChanged(PlayerWidget::SliderRange);
    QVERIFY(!bar.isDragging());
    // The seek may land somewhat before the end: with a length of 3000 ms, a position of 1800 is
    // enough.
    QTRY_VERIFY_WITH_TIMEOUT(bar.player()->position() >= bar.duration() - 1200, 5000);
    bar.player()->stop();
}

void TestPlayerWidget::theOnlySongEndsReadyToPlayAgain()
{
    const qint64 song = addSong(QStringLiteral("only.mp3"), QStringLiteral("Only song"));
    PlayerWidget bar;
    bar.show();
    Playlist::instance()->playMusic(song, 1);
    QTRY_COMPARE_WITH_TIMEOUT(bar.player()->state(), AudioPlayer::PlayingState, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(bar.duration() > 0, 10000);
    const QString length = PlayerWidget::formatTime(bar.duration());
    QCOMPARE(length, QStringLiteral("00:03"));
    // Played to its end, it stands at the start and still tells its length until the queue
    // starts it again.
    QTRY_COMPARE_WITH_TIMEOUT(bar.player()->state(), AudioPlayer::StoppedState, 15000);
    // The stop lasts only until the queue restarts the song, so the text and the current entry are
    // read at once, without waiting.
    QCOMPARE(bar.timeText().trimmed(), QStringLiteral("00:00/") + length);
    QCOMPARE(bar.queue()->currentFileId(), song);
    QTRY_COMPARE_WITH_TIMEOUT(bar.player()->state(), AudioPlayer::PlayingState, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(bar.player()->position() > 300, 10000);
    // Only the part after the slash is compared, because the position before it keeps changing
    // during playback.
    QCOMPARE(bar.timeText().section(QLatin1Char('/'), 1).trimmed(), length);
    // Stopped by hand it keeps telling the length too.
    bar.player()->stop();
    QTRY_COMPARE(bar.player()->state(), AudioPlayer::StoppedState);
    QCOMPARE(bar.timeText().trimmed(), QStringLiteral("00:00/") + length);
    bar.stopPlayback();
}

void TestPlayerWidget::failingFilesStepOnAndSayWhy_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("notice");
    const QByteArray noise = TestFiles::randomBytes(4096, 7);
    // The upper-case suffix checks that the type is recognised in either case. This notice speaks
    // of the format, while the others name the file.
    QTest::newRow("m4a") << QStringLiteral("broken.M4A") << QByteArray(4096, 'z')
                         << QStringLiteral("M4A audio is not supported");
    QTest::newRow("empty mp3") << QStringLiteral("empty.mp3") << QByteArray()
                               << QStringLiteral("This file cannot be played: empty.mp3");
    QTest::newRow("random bytes as mp3")
        << QStringLiteral("noise.mp3") << noise << QStringLiteral("This file cannot be played: noise.mp3");
}

void TestPlayerWidget::failingFilesStepOnAndSayWhy()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, notice);
    // No song is made for this row; the junk bytes written below take its place before anything is
    // played.
    const qint64 broken = addSong(name, QStringLiteral("Broken"), false);
    QFile junk(m_folder.filePath(name));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write(content);
    junk.close();
    const qint64 good = addSong(QStringLiteral("good.mp3"), QStringLiteral("Good"));
    PlayerWidget bar;
    Playlist::instance()->addMusic(broken, 1);
    // Both songs are queued before playback starts, so the queue has an entry to step on to when
    // the first one fails.
    Playlist::instance()->addMusic(good, 1);
    // The toast runs modally; a poll sees it while it is up.
    bool toastSeen = false;
    QTimer poll;
    // The toast's modal loop still runs timers, so the poll fires while the toast is open.
    // toastSeen is captured by reference and declared before poll, so it outlives the timer.
    connect(&poll, &QTimer::timeout, [&toastSeen, notice] {
        for (QWidget* widget : QApplication::allWidgets()) {
            auto* toast = qobject_cast<AutoCloseFailedBox*>(widget);
            if (!toast || !toast->isVisible())
                continue;
            // The |= keeps an earlier hit, as later polls may find the toast already gone.
            for (const QLabel* label : toast->findChildren<QLabel*>())
                toastSeen |= label->text().contains(notice);
        }
    });
    poll.start(50);
    Playlist::instance()->playMusic(broken, 1);
    // The failure toast closes itself; then the queue steps on to the playable file.
    QTRY_COMPARE_WITH_TIMEOUT(bar.queue()->currentFileId(), good, 15000);
    // The broken song was added first, so it is entry 0. It stays in the queue and is only marked
    // as not playable.
    QVERIFY(!bar.queue()->medias().at(0)->playable);
    QVERIFY(toastSeen);
    QTRY_COMPARE_WITH_TIMEOUT(bar.player()->state(), AudioPlayer::PlayingState, 10000);
    bar.player()->stop();
}

void TestPlayerWidget::removingTheLastSongStops()
{
    const qint64 song = addSong(QStringLiteral("last.mp3"), QStringLiteral("Last"));
    PlayerWidget bar;
    Playlist::instance()->playMusic(song, 1);
    QTRY_COMPARE_WITH_TIMEOUT(bar.player()->state(), AudioPlayer::PlayingState, 10000);
    // Made once the song is playing, so the signals of the start are not recorded.
    QSignalSpy states(Playlist::instance(), &Playlist::sMediaStateChanged);
    Playlist::instance()->removeMusic(song);
    QCOMPARE(bar.player()->state(), AudioPlayer::StoppedState);
    QCOMPARE(bar.queue()->mediaCount(), 0);
    QVERIFY(!states.isEmpty());
    // Several signals may be sent in no fixed order, so any one that pairs id -1, meaning no song,
    // with Stopped will do.
    bool stoppedForNone = false;
    for (const QList<QVariant>& args : states)
        stoppedForNone |= args.at(0).toLongLong() == -1 && args.at(1).value<Playlist::PlaylistState>() == Playlist::Stopped;
    QVERIFY(stoppedForNone);
    QCOMPARE(bar.titleText(), QStringLiteral("No music"));
}

void TestPlayerWidget::popupFollowsTheQueue()
{
    PlaylistWd popup;
    QCOMPARE(popup.countText(), QStringLiteral("0 songs in the playlist"));
    QVERIFY(!popup.canClear());
    QVector<qint64> ids;
    for (int i = 0; i < 5; ++i) {
        // Only the first song gets a real file; listing the others needs just their rows.
        ids << addSong(QStringLiteral("q%1.mp3").arg(i), QStringLiteral("Queued %1").arg(i), i == 0);
        Playlist::instance()->addMusic(ids.last(), 1);
    }
    QCOMPARE(popup.list()->count(), 5);
    QCOMPARE(popup.countText(), QStringLiteral("5 songs in the playlist"));
    QVERIFY(popup.canClear());
    Playlist::instance()->removeMusic(ids.at(2));
    QCOMPARE(popup.list()->count(), 4);
    popup.resize(480, 500);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    // The numbers must close the gap left by the removed song and run from 1 to 4.
    for (int row = 0; row < 4; ++row)
        QTRY_COMPARE(popup.rowAt(row)->findChild<QLabel*>(QStringLiteral("playlistitem_idx"))->text(), QString::number(row + 1));
    // Without ids.at(2) the rows hold songs 0, 1, 3 and 4, so row 2 is now the fourth song added.
    QCOMPARE(popup.rowAt(2)->fileId(), ids.at(3));

    QSignalSpy showPlayer(Playlist::instance(), &Playlist::sShowPlayer);
    popup.onClearBtnClicked();
    QCOMPARE(popup.list()->count(), 0);
    // Clearing works from the popup back into the store, and the player bar is asked to hide.
    QVERIFY(Playlist::instance()->getMusics(1).isEmpty());
    QVERIFY(!showPlayer.isEmpty());
    QCOMPARE(showPlayer.last().at(0).toBool(), false);
    QVERIFY(!popup.canClear());
}

void TestPlayerWidget::withoutTheAudioModuleSongsAreUnplayable()
{
    // A program folder without the module: the bar stays usable and the song is marked as one
    // that does not play, as when the player cannot decode it.
    QTemporaryDir noModule;
    // Set before the bar exists, so the player it creates looks for the module in an empty folder.
    AudioPlayer::setModuleFolder(noModule.path());
    const qint64 song = addSong(QStringLiteral("silent.mp3"), QStringLiteral("Silent"));
    {
        // The inner block destroys the bar before the module folder is set back.
        PlayerWidget bar;
        Playlist::instance()->playMusic(song, 1);
        QCOMPARE(bar.queue()->currentFileId(), song);
        QTRY_VERIFY_WITH_TIMEOUT(!bar.queue()->medias().at(0)->playable, 20000);
        QCOMPARE(bar.player()->state(), AudioPlayer::StoppedState);
        // The error tells a missing module apart from a file that failed to decode, though the
        // entry is marked the same way.
        QCOMPARE(bar.player()->error(), AudioPlayer::ServiceMissingError);
    }
    AudioPlayer::setModuleFolder(qEnvironmentVariable("HARLUNE_BIN_DIR"));
}

HARLUNE_TEST_MAIN(TestPlayerWidget)
#include "tst_playerwidget.moc"
