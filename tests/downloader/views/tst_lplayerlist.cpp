/*
 * Exercises the play queue: what it restores from and saves to its state file, where it steps to,
 * what removal does to the playing entry, and how ended files lead to delayed steps. Each test
 * builds its own queue, gives it a state path before filling it, and attaches signal spies only
 * after the setup whose signals should not count. No audio is needed: an entry counts as played
 * when the queue emits a signal carrying its file id.
 */
#include "downloader/views/player/LPlayerList.h"
#include "downloader/views/player/PlaylistThread.h"
#include "tests/fakes/TestEnvironment.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

PlaylistMusicPtr entry(qint64 fileId)
{
    auto music = PlaylistMusicPtr::create();
    music->id = fileId;
    music->fileId = fileId;
    music->title = QStringLiteral("song %1").arg(fileId);
    music->path = QStringLiteral("/music/song%1.mp3").arg(fileId);
    return music;
}

// Index i holds file id (i + 1) * 10, so entries(3) gives ids 10, 20 and 30. Ids and indexes never
// coincide, so a test notices when one is used for the other.
QVector<PlaylistMusicPtr> entries(int count)
{
    QVector<PlaylistMusicPtr> list;
    for (int i = 1; i <= count; ++i)
        list.append(entry(i * 10));
    return list;
}

// Writes the fields in the order the queue reads them: file id, two progress values, mode, volume.
// QDataStream is big-endian by default and takes four bytes for a qint32, so five fields make 20
// bytes and a shorter list makes a truncated file.
void writeState(const QString& path, const QVector<qint32>& fields)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QDataStream out(&file);
    for (qint32 field : fields)
        out << field;
}

// Serves both sPlayMusic and currentMediaChanged, as their first argument is the file id. With no
// emission it gives -1, which no test entry has as its id.
qint64 playedFileId(const QSignalSpy& spy)
{
    return spy.isEmpty() ? -1 : spy.last().at(0).toLongLong();
}

} // namespace

class TestLPlayerList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void restore_data();
    void restore();
    void savedStateIsTwentyBigEndianBytes();
    void stepping_data();
    void stepping();
    void removingKeepsThePlayingEntry_data();
    void removingKeepsThePlayingEntry();
    void playFileIdAndAddWithoutDuplicates();
    void endedFilesStepAfterADelayInOrder();
    void nothingPlayableStopsTheSteps();
    void backwardStepsUntilAFileLoads();

private:
    QTemporaryDir m_dir;
    QString m_state;
    int m_count = 0;
};

// Qt Test runs this before each test function and each data row. The growing number gives every
// run a path of its own, so a state saved by one queue is not restored by the next.
void TestLPlayerList::init()
{
    m_state = m_dir.filePath(QStringLiteral("curnMusic%1.data").arg(++m_count));
}

void TestLPlayerList::restore_data()
{
    QTest::addColumn<QVector<qint32>>("fields");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("volume");
    QTest::addColumn<int>("index");
    // An empty list means that no file is written at all, so the defaults show: mode 1 and no
    // current entry.
    QTest::newRow("no file") << QVector<qint32>() << false << 1 << 0 << -1;
    QTest::newRow("found") << QVector<qint32> { 20, 1500, 90000, 3, 70 } << true << 3 << 70 << 1;
    QTest::newRow("volume 0 becomes 50") << QVector<qint32> { 30, 0, 0, 2, 0 } << true << 2 << 50 << 2;
    // Id 99 is not among 10, 20 and 30, so nothing is shown, yet the saved mode 2 is still taken
    // over. The volume column is not compared in such a row.
    QTest::newRow("not queued: mode only") << QVector<qint32> { 99, 10, 20, 2, 40 } << false << 2 << 0 << -1;
    // Only id and first progress value are in the file. The missing ones count as 0, which turns
    // into mode 1 and volume 50.
    QTest::newRow("short file: mode 0 becomes 1") << QVector<qint32> { 10, 1000 } << true << 1 << 50 << 0;
}

void TestLPlayerList::restore()
{
    QFETCH(QVector<qint32>, fields);
    QFETCH(bool, shown);
    QFETCH(int, mode);
    QFETCH(int, volume);
    QFETCH(int, index);
    if (!fields.isEmpty())
        writeState(m_state, fields);
    LPlayerList queue;
    queue.setStateFilePath(m_state);
    queue.setMedias(entries(3));
    QSignalSpy show(&queue, &LPlayerList::currentMediaShow);
    QSignalSpy played(&queue, &LPlayerList::sPlayMusic);
    QSignalSpy thumbnail(&queue, &LPlayerList::sUpdatePlayerThumbnail);
    // Index -1 is what triggers the restore here. The spies must be connected before it, because
    // the signals are emitted during the call.
    queue.setCurrentIndex(-1);
    QCOMPARE(show.count(), shown ? 1 : 0);
    QCOMPARE(thumbnail.count(), shown ? 1 : 0);
    // A restored entry is shown but not started.
    QCOMPARE(played.count(), 0);
    QCOMPARE(int(queue.playbackMode()), mode);
    QCOMPARE(queue.currentIndex(), index);
    if (shown) {
        QCOMPARE(show.at(0).at(0).toUrl(), QUrl::fromLocalFile(queue.currentMedia()->path));
        // value() gives 0 for a field the row leaves out, which is also what the queue reports for
        // it.
        QCOMPARE(show.at(0).at(2).toInt(), fields.value(1));
        QCOMPARE(show.at(0).at(3).toInt(), fields.value(2));
        QCOMPARE(show.at(0).at(4).toInt(), mode);
        QCOMPARE(show.at(0).at(5).toInt(), volume);
    }
}

void TestLPlayerList::savedStateIsTwentyBigEndianBytes()
{
    LPlayerList queue;
    queue.setStateFilePath(m_state);
    queue.setMedias(entries(3));
    // No entry is current yet, so there is nothing to record and no file may appear.
    queue.saveState(1000, 2000, 60);
    QVERIFY(!QFile::exists(m_state));
    queue.setPlaybackMode(LPlayerList::Single);
    queue.setCurrentIndex(1);
    // 0x10000 + 5 gives the bytes 00 01 00 05, which would read differently in the other byte
    // order.
    queue.saveState(0x10000 + 5, 123456, 60);
    QFile file(m_state);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes.size(), 20);
    // Index 1 holds id 20, which is 0x14.
    QCOMPARE(bytes.mid(0, 4), QByteArray::fromHex("00000014"));
    QCOMPARE(bytes.mid(4, 4), QByteArray::fromHex("00010005"));
    // Mode Single is 3 and volume 60 is 0x3c.
    QCOMPARE(bytes.mid(12, 8), QByteArray::fromHex("000000030000003c"));
}

void TestLPlayerList::stepping_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("expected");
    QTest::newRow("next wraps") << 1 << 3 << 2 << "next" << 0;
    QTest::newRow("next from none") << 1 << 3 << -1 << "next" << 0;
    // Staying at the first entry still plays it again, so one change is expected, unlike the
    // single-entry queue below.
    QTest::newRow("previous stops at first") << 1 << 3 << 0 << "previous" << 0;
    QTest::newRow("previous") << 1 << 3 << 2 << "previous" << 1;
    QTest::newRow("previous with one entry") << 1 << 1 << 0 << "previous" << -2;
    QTest::newRow("single: end repeats") << 3 << 3 << 1 << "ended" << 1;
    QTest::newRow("single: next button steps") << 3 << 3 << 1 << "next" << 2;
    QTest::newRow("single: previous button steps") << 3 << 3 << 1 << "previous" << 0;
    QTest::newRow("empty queue") << 1 << 0 << -1 << "next" << -2;
}

void TestLPlayerList::stepping()
{
    QFETCH(int, mode);
    QFETCH(int, count);
    QFETCH(int, from);
    QFETCH(QString, step);
    QFETCH(int, expected);
    LPlayerList queue;
    queue.setStateFilePath(m_state);
    queue.setMedias(entries(count));
    queue.setPlaybackMode(static_cast<LPlayerList::PlaybackMode>(mode));
    if (from >= 0)
        queue.setCurrentIndex(from);
    // Connected after the starting entry is set, so that only the step itself is counted.
    QSignalSpy changed(&queue, &LPlayerList::currentMediaChanged);
    if (step == QLatin1String("next"))
        queue.nextMedia(true);
    else if (step == QLatin1String("previous"))
        queue.preMedia(true);
    else
        queue.onPlaylistOperate(LPlayerList::StepForward);
    // -2: nothing was played.
    if (expected == -2) {
        QCOMPARE(changed.count(), 0);
        return;
    }
    QCOMPARE(changed.count(), 1);
    QCOMPARE(queue.currentIndex(), expected);
    QCOMPARE(playedFileId(changed), qint64((expected + 1) * 10));
}

void TestLPlayerList::removingKeepsThePlayingEntry_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("playing");
    QTest::addColumn<int>("removed");
    QTest::addColumn<qint64>("nowPlaying");
    QTest::addColumn<bool>("restarted");
    QTest::newRow("playing removed: the one before plays") << 1 << 2 << 2 << qint64(20) << true;
    QTest::newRow("playing first removed: new first plays") << 1 << 0 << 0 << qint64(20) << true;
    // Id 40 moves from index 3 to 2 when index 0 goes. It must stay current without being started
    // again, which is why the test compares ids and not indexes.
    QTest::newRow("before the playing one, sequential") << 1 << 3 << 0 << qint64(40) << false;
    QTest::newRow("before the playing one, single") << 3 << 3 << 1 << qint64(40) << false;
    QTest::newRow("before the playing one, random") << 2 << 3 << 1 << qint64(40) << false;
    QTest::newRow("after the playing one") << 1 << 1 << 4 << qint64(20) << false;
}

void TestLPlayerList::removingKeepsThePlayingEntry()
{
    QFETCH(int, mode);
    QFETCH(int, playing);
    QFETCH(int, removed);
    QFETCH(qint64, nowPlaying);
    QFETCH(bool, restarted);
    LPlayerList queue;
    queue.setStateFilePath(m_state);
    queue.setMedias(entries(5));
    queue.setPlaybackMode(static_cast<LPlayerList::PlaybackMode>(mode));
    queue.setCurrentIndex(playing);
    QSignalSpy changed(&queue, &LPlayerList::currentMediaChanged);
    queue.removeMedia(removed);
    QCOMPARE(queue.mediaCount(), 4);
    QCOMPARE(changed.count(), restarted ? 1 : 0);
    QCOMPARE(queue.currentFileId(), nowPlaying);
    QVERIFY(queue.isCurrent(nowPlaying));
}

void TestLPlayerList::playFileIdAndAddWithoutDuplicates()
{
    LPlayerList queue;
    queue.setStateFilePath(m_state);
    queue.addMedia(7, QStringLiteral("seven"), QStringLiteral("/m/7.mp3"));
    // The id alone decides what is a duplicate: title and path differ, but the first entry stays,
    // as the title "seven" shows further down.
    queue.addMedia(7, QStringLiteral("again"), QStringLiteral("/m/7b.mp3"));
    QCOMPARE(queue.mediaCount(), 1);
    QVERIFY(!queue.playFileId(8));
    QSignalSpy played(&queue, &LPlayerList::sPlayMusic);
    QSignalSpy changed(&queue, &LPlayerList::currentMediaChanged);
    QVERIFY(queue.playFileId(7));
    QCOMPARE(playedFileId(played), qint64(7));
    QCOMPARE(changed.at(0).at(2).toString(), QStringLiteral("seven"));
    queue.removeFileId(7);
    QCOMPARE(queue.mediaCount(), 0);
    QCOMPARE(queue.currentFileId(), qint64(-1));
}

void TestLPlayerList::endedFilesStepAfterADelayInOrder()
{
    LPlayerList queue;
    queue.setStateFilePath(m_state);
    queue.setMedias(entries(4));
    queue.setCurrentIndex(0);
    QSignalSpy changed(&queue, &LPlayerList::currentMediaChanged);
    QElapsedTimer clock;
    clock.start();
    // Two ends are reported before the event loop runs. Both must be kept, and neither may step at
    // once.
    queue.mediaEnded();
    queue.mediaEnded();
    QCOMPARE(changed.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 3000);
    const qint64 first = clock.elapsed();
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, 3000);
    const qint64 second = clock.elapsed();
    // Each step waits its own delay after the one before: the second comes two delays after the ends.
    QVERIFY(first >= PlaylistThread::DelayMs);
    QVERIFY(second >= 2 * PlaylistThread::DelayMs);
    QCOMPARE(changed.at(0).at(0).toLongLong(), qint64(20));
    QCOMPARE(changed.at(1).at(0).toLongLong(), qint64(30));
    queue.stopThread();
    queue.stopThread();
}

void TestLPlayerList::nothingPlayableStopsTheSteps()
{
    LPlayerList queue;
    queue.setStateFilePath(m_state);
    queue.setMedias(entries(2));
    queue.setCurrentIndex(0);
    // The flags are cleared after an entry has become current, so the coming step starts from a
    // valid index but finds no candidate, not even the current entry.
    for (const PlaylistMusicPtr& music : queue.medias())
        music->playable = false;
    QSignalSpy changed(&queue, &LPlayerList::currentMediaChanged);
    queue.mediaEnded();
    // Waits past the delay, since a count of 0 before it would prove nothing.
    QTest::qWait(PlaylistThread::DelayMs + 300);
    QCOMPARE(changed.count(), 0);
}

void TestLPlayerList::backwardStepsUntilAFileLoads()
{
    LPlayerList queue;
    queue.setStateFilePath(m_state);
    queue.setMedias(entries(4));
    queue.setCurrentIndex(3);
    // Going back from index 3 to 2 also makes the queue remember the direction, so the next ended
    // file leads to 1 and not to 3.
    queue.preMedia(true);
    QCOMPARE(queue.currentIndex(), 2);
    QSignalSpy changed(&queue, &LPlayerList::currentMediaChanged);
    queue.mediaEnded();
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 3000);
    QCOMPARE(queue.currentIndex(), 1);
    // Forgets the direction, so the same kind of end now steps forward, from 1 to 2.
    queue.clearBackward();
    queue.mediaEnded();
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, 3000);
    QCOMPARE(queue.currentIndex(), 2);
}

HARLUNE_TEST_MAIN(TestLPlayerList)
#include "tst_lplayerlist.moc"
