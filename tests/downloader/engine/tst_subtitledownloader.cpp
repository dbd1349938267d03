// Subtitle and lyrics files over the fake engine: the temporary name, when each kind is finished,
// its final name beside the media, its row in the database, and moving and removing it with the
// media.

#include "downloader/engine/Spindrel.h"
#include "downloader/engine/SubtitleDownloader.h"
#include "downloader/storage/Database.h"
#include "tests/fakes/FakeEngine.h"
#include "tests/fakes/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

namespace {

using DoneCallback = void (*)(int, int);
using TextCallback = void (*)(int, const char*);

// Writes the file and closes it when f goes out of scope, so the content is on disk before the
// caller goes on. A failing QVERIFY returns from this helper only; the test function is marked
// failed but keeps running.
void touch(const QString& path, const QByteArray& content = "WEBVTT\n")
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

} // namespace

class TestSubtitleDownloader : public QObject
{
    Q_OBJECT

private:
    // Made in initTestCase and deleted in cleanupTestCase, so every test shares one fake and one
    // subtitle downloader.
    FakeEngine* m_fake = nullptr;
    SubtitleDownloader* m_subtitles = nullptr;
    QTemporaryDir m_dir;

    // Reads the real database. Each test takes file ids of its own (5, 6, 7, 40 and 41), so rows
    // left by one do not show up in another.
    static QStringList rows(int fileId) { return Database::instance()->getDownloadedSubtitles(fileId); }

    // The temporary path the engine was asked to write, from its last downloadFile call.
    QString lastTempPath() const
    {
        // A recorded call reads "downloadFile(url|path|...)", so the piece between the first and
        // second bar is the path. This holds as long as the test's URL has no bar in it.
        const QStringList calls = m_fake->callsOf(QStringLiteral("downloadFile"));
        return calls.isEmpty() ? QString() : calls.last().section(QLatin1Char('|'), 1, 1);
    }

    // Reports from a thread that is not the test's, then joins it, so the callback has returned
    // when this does. Anything it handed on to the event loop still needs a wait in the test.
    void done(int id, int threadIdx)
    {
        auto callback = m_fake->callback<DoneCallback>("setDownloadDoneCallback");
        std::thread([&] { callback(id, threadIdx); }).join();
    }

    void converted(int id, const QString& path)
    {
        auto callback = m_fake->callback<TextCallback>("setConvertSubtitleToLyricsCallback");
        // The callback gets a bare pointer into this array, which stays valid because the thread
        // is joined before the function returns.
        const QByteArray text = path.toUtf8();
        std::thread([&] { callback(id, text.constData()); }).join();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(Spindrel::setEnginePath(FakeEngine::libraryPath()));
        m_fake = new FakeEngine;
        m_subtitles = SubtitleDownloader::instance();
        // 50 ms is well below the 100 to 300 ms waits after which the tests check that nothing has
        // happened; a longer delay here would let those checks pass too early.
        m_subtitles->setFinishDelay(50);
    }

    void cleanupTestCase() { delete m_fake; }

    // Results and callbacks are used across tests, but the call list starts empty each time, so
    // lastTempPath() cannot pick up a call of an earlier test.
    void init() { m_fake->clearCalls(); }

    void aVttIsFinishedAfterTheWholeDownload()
    {
        // 11 is what the fake returns from downloadFile; download() passes it on, and the reports
        // below use it to name the task.
        m_fake->setResults("downloadFile", {11});
        const QString target = m_dir.filePath(QStringLiteral("My Song.vtt"));
        QCOMPARE(m_subtitles->download(5, QStringLiteral("http://h/sub.vtt?sig=1"), target, 12), 11);
        const QString temp = lastTempPath();
        // The folder is escaped because its path may hold characters that mean something in a
        // pattern. The name is 36 hex digits and hyphens in braces, with the target's extension
        // kept.
        QVERIFY2(QRegularExpression(QStringLiteral("^%1/\\{[0-9a-f-]{36}\\}\\.vtt$")
                                        .arg(QRegularExpression::escape(m_dir.path())))
                     .match(temp)
                     .hasMatch(),
                 qPrintable(temp));
        QCOMPARE(m_fake->callsOf(QStringLiteral("downloadFile")).last(),
                 QStringLiteral("downloadFile(http://h/sub.vtt?sig=1|%1|0|12|0|)").arg(temp));
        touch(temp);
        // Occupies the first choice of final name, so finishing has to go on to "My
        // Song_temp(1).vtt" instead of overwriting.
        touch(m_dir.filePath(QStringLiteral("My Song_temp.vtt")));

        done(11, 2); // one worker of the task: nothing yet
        QTest::qWait(200);
        QVERIFY(QFile::exists(temp));
        // A thread index of -1 reports the whole task, and only that finishes a .vtt.
        done(11, -1);
        const QString finalPath = m_dir.filePath(QStringLiteral("My Song_temp(1).vtt"));
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(finalPath); }, 5000));
        QVERIFY(!QFile::exists(temp));
        QCOMPARE(rows(5), QStringList({finalPath}));
    }

    void lyricsAreFinishedByTheConversionReport()
    {
        m_fake->setResults("downloadFile", {12});
        m_subtitles->download(6, QStringLiteral("http://h/sub.vtt"), m_dir.filePath(QStringLiteral("Tune.lrc")), 0);
        const QString temp = lastTempPath();
        QVERIFY(temp.endsWith(QLatin1String(".lrc")));
        touch(temp, "[00:01.00]la\n");
        // The same report that finishes a .vtt must leave an .lrc under its temporary name, since
        // its text is not converted yet.
        done(12, -1);
        QTest::qWait(300);
        QVERIFY(QFile::exists(temp));
        converted(12, temp);
        // Waits for the row, then checks the file it names: whoever sees the row must already find
        // the file in its place.
        QVERIFY(QTest::qWaitFor([&] { return !rows(6).isEmpty(); }, 5000));
        QCOMPARE(rows(6), QStringList({m_dir.filePath(QStringLiteral("Tune_temp.lrc"))}));
        QVERIFY(QFile::exists(rows(6).value(0)));
    }

    void aMissingFileKeepsItsEntryForALaterReport()
    {
        m_fake->setResults("downloadFile", {13});
        m_subtitles->download(7, QStringLiteral("http://h/s"), m_dir.filePath(QStringLiteral("Late.lrc")), 0);
        const QString temp = lastTempPath();
        // Nothing was written at temp yet, so this report finds no file and adds no row. The
        // second report with the same id works only if the entry was kept.
        converted(13, temp);
        QTest::qWait(100);
        QVERIFY(rows(7).isEmpty());
        touch(temp);
        converted(13, temp);
        QVERIFY(QTest::qWaitFor([&] { return !rows(7).isEmpty(); }, 5000));
    }

    void otherDownloadsAreLeftAlone()
    {
        const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
        // Neither 999 nor 998 was ever returned by download(), so both reports belong to other
        // downloads and must change no file name in the folder.
        done(999, -1);
        converted(998, QStringLiteral("/nowhere"));
        QTest::qWait(200);
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);
    }

    void subtitlesFollowAndLeaveWithTheirMedia()
    {
        QTemporaryDir music;
        const QString sub = m_dir.filePath(QStringLiteral("Song_temp.lrc"));
        touch(sub);
        // The row is added by hand, so moving and removing are tested from the database alone,
        // with no download before them.
        Database::instance()->addDownloadedSubtitle(40, sub);
        m_subtitles->moveSubtitles(40, music.filePath(QStringLiteral("Song.mp3")));
        // The moved file takes the base name of the media and keeps its own extension:
        // Song_temp.lrc beside Song.mp3 becomes Song.lrc, without the "_temp".
        const QString moved = music.filePath(QStringLiteral("Song.lrc"));
        QVERIFY(QFile::exists(moved));
        QCOMPARE(rows(40), QStringList({moved}));
        m_subtitles->removeSubtitles(40);
        QVERIFY(!QFile::exists(moved));
        QVERIFY(rows(40).isEmpty());
        m_subtitles->removeSubtitles(41); // no rows: nothing to delete
    }
};

HARLUNE_TEST_GUILESS_MAIN(TestSubtitleDownloader)
#include "tst_subtitledownloader.moc"
