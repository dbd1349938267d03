// The real libSpindrel.so through the downloader's binding, against a loopback server that serves
// media made by ffmpeg for this run: downloads with progress, pause and resume, a restart after a
// crash, dropped connections, error statuses, pages and feeds read by yt-dlp, HLS, merging,
// MP3 extraction, lyrics from subtitles, the task limit and the end of every child at exit; and
// finished files that are not what was asked (no media, no video, cut short, a disk that fills
// while converting or merging: a small tmpfs, which needs root to mount).

#include "downloader/engine/Spindrel.h"
#include "downloader/engine/SubtitleDownloader.h"
#include "tests/fakes/ChildProcesses.h"
#include "tests/fakes/EngineRecorder.h"
#include "tests/fakes/MediaHttpServer.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/SmallDisk.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestFiles.h"
#include "tests/fakes/TestMedia.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Set by aRestartGoesOnFromThePartialFile on the process it starts, and read first thing in main.
// Its value is the address and the target path with a newline between them; unset or empty means
// an ordinary test run.
const char kChildVariable[] = "HARLUNE_ENGINE_CHILD";

using Event = EngineRecorder::Event;

// The codec of the first stream ffprobe lists. A file without streams gives an empty string, since
// reading past the end of a QJsonArray yields an undefined value and not a crash, so a comparison
// with a codec name simply fails.
QString codecOf(const QString& path)
{
    return TestMedia::probe(path).value(QLatin1String("streams")).toArray().at(0).toObject()
        .value(QLatin1String("codec_name")).toString();
}

// The process whose command line names `path`, 0 for none.
pid_t processWriting(const QString& path)
{
    // The match relies on the engine giving ffmpeg its output as "file:" plus the path. If that
    // spelling changes, the search finds nothing and the wait in
    // aFailedMp3ConversionLeavesNothingBehind runs out.
    const QByteArray wanted = QByteArrayLiteral("file:") + path.toLocal8Bit();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    // Entries that are not processes have no cmdline to open, or turn into 0 through toInt, which
    // the caller takes as not found. A process that ends between the listing and the open is
    // passed over in the same way.
    for (const QString& pid : entries) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        // Arguments in cmdline are separated by NUL bytes, so the split compares whole arguments:
        // a search for "file:/x/a.mp3" does not match a process writing "file:/x/a.mp3.mp3".
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().split('\0').contains(wanted))
            return pid_t(pid.toInt());
    }
    return 0;
}

} // namespace

// Qt Test runs the slots in the order they are declared, against one engine, one server and one
// pair of folders. Files therefore outlive the slot that made them: clip.mp4 and blob.bin come
// from initTestCase, and terminationLeavesNoChildBehind plays the stream made by
// anHlsStreamBecomesOneFile. A new slot should use file names of its own, because server rules and
// the request log go by name.
class TestEngineEndToEnd : public QObject
{
    Q_OBJECT

private:
    // The process-wide instance, borrowed: cleanupTestCase deletes the recorder and the server but
    // not this.
    Spindrel* m_spindrel = nullptr;
    EngineRecorder* m_events = nullptr;
    // The root the server serves from. A file written here under some name can be fetched at url()
    // of the same name, which is why served() and url() are used in pairs.
    QTemporaryDir m_served;
    QTemporaryDir m_out;
    MediaHttpServer* m_server = nullptr;

    QString served(const QString& name) const { return m_served.filePath(name); }
    QString out(const QString& name) const { return m_out.filePath(name); }
    QString url(const QString& name) const { return m_server->url(name); }

    // Takes the address from the served name and passes the rest on. As used here, flag 1 asks for
    // MP3, 2 for a video, 4 says the source is an HLS playlist and 8 a DASH manifest; they are
    // combined, so 4 | 2 is an HLS stream wanted as a video. With flag 1 the quality is the MP3's
    // bit rate in kbit/s.
    int download(const QString& name, const QString& target, bool media = false, int flags = 0, int quality = 0)
    {
        return m_spindrel->downloadFile(url(name), target, QString(), media, flags, quality);
    }

    // The download item the engine answered a parse with.
    QJsonObject itemOf(int parse) const
    {
        // The reply travels as JSON text in the event's second argument. at(0) needs an event to
        // be there, so callers first wait until the list of "item" events is no longer empty.
        return QJsonDocument::fromJson(m_events->of(parse, "item").at(0).args.value(1).toString().toUtf8()).object();
    }

    // The wait also ends on failure, so a download that fails is reported at once instead of after
    // the full time. The second check then tells the two apart: true means finished, false means
    // failed or timed out.
    bool waitFinished(int id, int ms = 30000)
    {
        return QTest::qWaitFor([&] { return m_events->finished(id) || m_events->failed(id); }, ms)
            && m_events->finished(id);
    }

private slots:
    void initTestCase()
    {
        // ffmpeg makes the served media and does the engine's converting, ffprobe reads results
        // back for the checks, and yt-dlp answers the page, feed and playlist parses.
        HARLUNE_REQUIRE_PROGRAMS(
            QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"), QStringLiteral("yt-dlp"));
        // The library is loaded before the instance is fetched, and the recorder is attached
        // before the first download, so that no event of a download can be missed.
        QVERIFY(loadRealEngine());
        m_spindrel = Spindrel::instance();
        m_events = new EngineRecorder(m_spindrel);
        m_server = new MediaHttpServer(m_served.path());
        QVERIFY(m_server->start());
        // Two seconds with one video and one audio stream. Later slots rely on both facts: the HLS
        // slot checks the length, and several compare the list of stream types.
        TestMedia::makeClip(served(QStringLiteral("clip.mp4")), 2);
        // 3145805 bytes, enough to be caught half-way: at the 400000 bytes per second of the pause
        // slot it would take nearly 8 seconds, at the 300000 of the restart slot over 10. The
        // fixed last argument gives the same bytes on each run.
        TestFiles::writeFile(served(QStringLiteral("blob.bin")),
                             TestFiles::randomBytes(3 * 1024 * 1024 + 77, 987654321));
    }

    void cleanupTestCase()
    {
        delete m_events;
        delete m_server;
    }

    // The plain path with nothing going wrong: the result must equal the source byte for byte, and
    // the events must agree with the file on disk.
    void aDirectDownloadReportsProgressAndCompletion()
    {
        const QString target = out(QStringLiteral("clip.mp4"));
        const int id = download(QStringLiteral("clip.mp4"), target, true, 2);
        QVERIFY(id > 0);
        QVERIFY(waitFinished(id));
        QCOMPARE(TestFiles::md5Of(target), TestFiles::md5Of(served(QStringLiteral("clip.mp4"))));
        const QList<Event> begins = m_events->of(id, "begin");
        // One "begin" for the whole download, with the HTTP status and the full size in its first
        // two arguments. Slots further down look for a failure's code in that same first argument.
        QCOMPARE(begins.size(), 1);
        QCOMPARE(begins[0].args, QVariantList({200, QFileInfo(target).size(), false}));
        const QList<Event> progress = m_events->of(id, "progress");
        QVERIFY(!progress.isEmpty());
        // The second argument of "progress" is the number of bytes received so far, so the last
        // report has to reach the file's size; stopping short would leave a progress bar below its
        // end.
        QCOMPARE(progress.last().args.at(1).toLongLong(), QFileInfo(target).size());
        QCOMPARE(TestMedia::streamTypes(target), QStringList({QStringLiteral("audio"), QStringLiteral("video")}));
    }

    // Pauses a slowed download half-way, lifts the limit and resumes. That the rest came by range
    // is read from the server's request log, and that the pieces fit together from the checksum.
    void pauseAndResumeGoOnByRange()
    {
        // A copy under its own name, so that the speed rule and the logged requests belong to this
        // slot alone.
        QFile::copy(served(QStringLiteral("blob.bin")), served(QStringLiteral("pause.bin")));
        MediaHttpServer::Rule slow;
        slow.bytesPerSecond = 400000;
        m_server->setRule(QStringLiteral("pause.bin"), slow);
        const QString target = out(QStringLiteral("pause.bin"));
        const int id = download(QStringLiteral("pause.bin"), target);
        // Pausing before the first bytes have arrived would leave nothing to resume, and the range
        // checks below would then have no meaning.
        QVERIFY(QTest::qWaitFor([&] {
            const QList<Event> p = m_events->of(id, "progress");
            return !p.isEmpty() && p.last().args.at(1).toLongLong() > 0;
        }, 10000));
        m_spindrel->pauseDownload(id);
        // State 2 is the engine's word that the pause has taken effect. The files are looked at
        // after it and not straight after the call, when the transfer may still be running.
        QVERIFY(QTest::qWaitFor([&] { return m_events->has(id, "state", 2); }, 10000));
        // The name asked for stays free until the download is complete. Until then the data is in
        // ".part", and ".rec" beside it holds what is needed to go on.
        QVERIFY(!QFile::exists(target));
        // What waits to be resumed is private; the finished file gets the user's usual mode.
        QCOMPARE(fileMode(target + QStringLiteral(".part")), 0600);
        QCOMPARE(fileMode(target + QStringLiteral(".rec")), 0600);
        // An empty rule lifts the speed limit, so the remainder arrives at full speed and well
        // within the wait.
        m_server->setRule(QStringLiteral("pause.bin"), {});
        // The log also holds the requests from before the pause. Remembering their number lets
        // mid(before) return just those sent after the resume.
        const int before = m_server->requestsFor(QStringLiteral("pause.bin")).size();
        m_spindrel->goonDownload(id);
        QVERIFY(waitFinished(id));
        const auto after = m_server->requestsFor(QStringLiteral("pause.bin")).mid(before);
        QVERIFY(!after.isEmpty());
        // A range starting at byte 0 would mean the download began anew. A request with no range
        // at all would pass this line, but then the server would not answer 206, which is checked
        // below.
        QVERIFY2(!after[0].range.startsWith("bytes=0-"), after[0].range.constData());
        // If-Range makes a server send the whole file when it has changed since, so old and new
        // halves are not joined into one.
        QVERIFY(!after[0].ifRange.isEmpty());
        QVERIFY(m_events->has(id, "state", 8)); // waiting for its turn again
        QVERIFY(m_events->has(id, "begin", 206));
        QCOMPARE(TestFiles::md5Of(target), TestFiles::md5Of(served(QStringLiteral("blob.bin"))));
        // 0666 less the umask of 022 that main sets. The private 0600 of the partial file must not
        // carry over to the finished one.
        QCOMPARE(fileMode(target), 0644);
    }

    // Nothing is kept in memory between the two runs here, so the second download can go on only
    // from the ".part" and ".rec" files the first left beside the target.
    void aRestartGoesOnFromThePartialFile()
    {
        QFile::copy(served(QStringLiteral("blob.bin")), served(QStringLiteral("restart.bin")));
        MediaHttpServer::Rule slow;
        slow.bytesPerSecond = 300000;
        m_server->setRule(QStringLiteral("restart.bin"), slow);
        const QString target = out(QStringLiteral("restart.bin"));

        // Another run of the program starts the download and dies without warning mid-way.
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A newline separates the two halves because neither the address nor the path contains
        // one; runChild splits at it.
        env.insert(QLatin1String(kChildVariable), url(QStringLiteral("restart.bin")) + QLatin1Char('\n') + target);
        child.setProcessEnvironment(env);
        // The same executable, without arguments: the variable alone makes its main call runChild
        // instead of running the tests.
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        const QString part = target + QStringLiteral(".part");
        // Both files must be there before the kill: data without its record, or a record without
        // data, would give the second run nothing to continue.
        QVERIFY(QTest::qWaitFor([&] {
            return QFile::exists(target + QStringLiteral(".rec")) && QFileInfo(part).size() > 0;
        }, 15000));
        // Lets some more data arrive, up to about 90000 bytes at this speed, so that the process
        // dies in the middle of writing and not right at the start.
        QTest::qWait(300);
        ::kill(pid_t(child.processId()), SIGKILL);
        // The child must be gone before its files are used again, or two processes could be
        // writing to the same partial file.
        QVERIFY(child.waitForFinished(5000));
        QVERIFY(!QFile::exists(target));

        m_server->setRule(QStringLiteral("restart.bin"), {});
        const int before = m_server->requestsFor(QStringLiteral("restart.bin")).size();
        // The same address and target as in the child's job. The target decides which ".part" and
        // ".rec" are found.
        const int id = download(QStringLiteral("restart.bin"), target);
        QVERIFY(waitFinished(id));
        QVERIFY(m_events->has(id, "begin", 206));
        const auto after = m_server->requestsFor(QStringLiteral("restart.bin")).mid(before);
        QVERIFY(!after.isEmpty());
        // Every request counts here, not just the first: one starting at byte 0 would mean that
        // data already on disk was fetched a second time.
        for (const auto& request : after)
            QVERIFY2(!request.range.startsWith("bytes=0-"), request.range.constData());
        QCOMPARE(TestFiles::md5Of(target), TestFiles::md5Of(served(QStringLiteral("blob.bin"))));
    }

    // The server closes the first answer after 30000 bytes and serves the next one normally. The
    // engine has to ask again by itself, with no call from the program.
    void aDroppedConnectionIsTakenUpAgain()
    {
        QFile::copy(served(QStringLiteral("clip.mp4")), served(QStringLiteral("drop.mp4")));
        MediaHttpServer::Rule drop;
        drop.dropAfter = 30000;
        drop.dropTimes = 1;
        m_server->setRule(QStringLiteral("drop.mp4"), drop);
        const QString target = out(QStringLiteral("drop.mp4"));
        const int id = download(QStringLiteral("drop.mp4"), target);
        QVERIFY(waitFinished(id));
        QCOMPARE(TestFiles::md5Of(target), TestFiles::md5Of(served(QStringLiteral("clip.mp4"))));
        const auto requests = m_server->requestsFor(QStringLiteral("drop.mp4"));
        QVERIFY(requests.size() >= 2);
        // The second request continues at exactly the byte where the first broke off: bytes 0 to
        // 29999 have arrived, so it asks from 30000.
        QVERIFY2(requests[1].range.startsWith("bytes=30000-"), requests[1].range.constData());
    }

    void errorStatusesFailTheDownload_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("forbidden") << 403;
        QTest::newRow("missing") << 404;
        QTest::newRow("too many requests") << 429;
    }
    // An error status has to end in failure with that status passed on, and the error page must
    // not be saved under the target's name.
    void errorStatusesFailTheDownload()
    {
        QFETCH(int, status);
        const QString name = QStringLiteral("e2e%1.mp4").arg(status);
        // For 404 there is no file and no rule: the server has nothing of that name, so the status
        // comes from a truly missing file. The others need a file that exists and a rule that
        // refuses it.
        if (status != 404) {
            QFile::copy(served(QStringLiteral("clip.mp4")), served(name));
            MediaHttpServer::Rule rule;
            rule.status = status;
            m_server->setRule(name, rule);
        }
        const QString target = out(name);
        const int id = download(name, target, true, 2);
        // State 64 is the failed state. It must come within ten seconds, so these statuses may not
        // lead into a long series of new tries.
        QVERIFY(QTest::qWaitFor([&] { return m_events->has(id, "state", 64); }, 10000));
        QVERIFY(m_events->has(id, "begin", status));
        QVERIFY(!m_events->finished(id));
        QVERIFY(!QFile::exists(target));
    }

    void aFailedFetchLeavesOnlyWhatCanBeResumed_data()
    {
        // A status of 0 leaves the answer's status as it is; the row then fails by being cut off.
        // "kept" says whether ".part" and ".rec" should still be there after the failure.
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("noRanges");
        QTest::addColumn<bool>("media");
        QTest::addColumn<bool>("kept");
        // A thumbnail or any other plain file is fetched anew, whole, when it is next wanted.
        QTest::newRow("missing picture") << 404 << false << false << false;
        QTest::newRow("picture cut off every time") << 0 << false << false << false;
        // Media goes on from its partial data by range, where the server offers that.
        QTest::newRow("missing media") << 404 << false << true << false;
        QTest::newRow("media cut off every time") << 0 << false << true << true;
        // The same failure as the row above, but from a server that ignores ranges. What has
        // arrived could not be continued there, so it must go as well.
        QTest::newRow("media cut off every time, no ranges") << 0 << true << true << false;
    }
    // After a failure partial data may stay only where a later try can use it, which takes both a
    // media download and a server with ranges. Both companion files are expected to share one
    // fate.
    void aFailedFetchLeavesOnlyWhatCanBeResumed()
    {
        QFETCH(int, status);
        QFETCH(bool, noRanges);
        QFETCH(bool, media);
        QFETCH(bool, kept);
        // The three values in the name keep the rows apart. The ending is ".png" even for the
        // media rows, so it is the media argument and not the name that makes the difference.
        const QString name = QStringLiteral("cut-%1-%2-%3.png").arg(status).arg(noRanges).arg(media);
        TestFiles::writeFile(served(name), TestFiles::randomBytes(200000, 987654321));
        MediaHttpServer::Rule rule;
        rule.status = status;
        rule.noRanges = noRanges;
        // Every answer ends at the same byte of the file, so the tries bring nothing new after the
        // first: a range is answered short of its end, a whole file is cut off.
        if (status == 0 && !noRanges) {
            // 190000 bytes short, so an answer ends at byte 10000 of the 200000. A try that
            // continues from there gets nothing further, and the engine has to give up in the end.
            rule.shortBy = 200000 - 10000;
        } else if (status == 0) {
            rule.dropAfter = 10000;
            // Far more drops than the engine makes tries, so that no answer comes through whole
            // before it gives up.
            rule.dropTimes = 1000;
        }
        m_server->setRule(name, rule);
        const QString target = out(name);
        const int id = download(name, target, media);
        QVERIFY(QTest::qWaitFor([&] { return m_events->has(id, "state", 64); }, 30000));
        QVERIFY(!QFile::exists(target));
        QCOMPARE(QFile::exists(target + QStringLiteral(".part")), kept);
        QCOMPARE(QFile::exists(target + QStringLiteral(".rec")), kept);
        // The bytes before the cut have to be in the file; an empty ".part" would satisfy the
        // check on existence and still save nothing.
        if (kept)
            QVERIFY(QFileInfo(target + QStringLiteral(".part")).size() >= 10000);
        m_server->setRule(name, {});
    }

    void fileErrorsHaveTheirOwnCodes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("code");
        // Made so that root (CI) meets them too: writes into /dev/full fail with ENOSPC as on a
        // full disk; /sys takes no new files from anyone; nothing can be made below a plain file.
        QTest::newRow("full disk") << "full" << 3009;
        QTest::newRow("folder that takes no new files") << "sys" << 3010;
        QTest::newRow("folder that is a plain file") << "file" << 3010;
    }
    // Errors on the local disk reach the program the same way as HTTP ones, in the first argument
    // of "begin", but with codes above the range of HTTP: 3009 for a full disk, 3010 for a folder
    // that cannot be written to.
    void fileErrorsHaveTheirOwnCodes()
    {
        QFETCH(QString, kind);
        QFETCH(int, code);
        const QString name = QStringLiteral("write-%1.mp4").arg(kind);
        QFile::copy(served(QStringLiteral("clip.mp4")), served(name));
        QString target;
        if (kind == QLatin1String("full")) {
            target = out(name);
            // The engine opens ".part" for its data, follows the link and writes into the device,
            // so the first write fails with "no space left" while the disk itself has plenty.
            QVERIFY(QFile::link(QStringLiteral("/dev/full"), target + QStringLiteral(".part")));
            // The whole file in one answer: every byte goes through write().
            MediaHttpServer::Rule whole;
            whole.noRanges = true;
            m_server->setRule(name, whole);
        } else if (kind == QLatin1String("sys")) {
            if (!QFileInfo(QStringLiteral("/sys")).isDir())
                QSKIP("no /sys on this system");
            target = QStringLiteral("/sys/harlune-%1.mp4").arg(::getpid());
        } else {
            // "plain" is a file, so opening "plain/write-file.mp4" fails for root too: this is not
            // a matter of permissions.
            TestFiles::writeFile(out(QStringLiteral("plain")), "x");
            target = out(QStringLiteral("plain/") + name);
        }
        const int id = download(name, target, true, 2);
        QVERIFY(QTest::qWaitFor([&] { return m_events->has(id, "state", 64); }, 20000));
        // value(0) and not at(0) in the message, because the list may be empty just when the check
        // fails, and the report should then be an empty text and not an abort.
        QVERIFY2(m_events->has(id, "begin", code),
                 qPrintable(m_events->of(id, "begin").value(0).args.value(0).toString()));
        QVERIFY(!QFileInfo::exists(target));
        // A full disk keeps no partial data: it would only fill the disk further.
        const QFileInfo part(target + QStringLiteral(".part"));
        // exists() follows links and says no for a dangling one, so isSymLink() is asked too. In
        // the full disk row this shows that the link itself was removed.
        QVERIFY(!part.exists() && !part.isSymLink());
    }

    // A page with a video element stands in for a site. The reply must name the clip the page
    // points to, which shows that yt-dlp fetched and read the page.
    void aPageIsReadByYtDlp()
    {
        TestFiles::writeFile(served(QStringLiteral("watch.html")),
                             QStringLiteral("<!DOCTYPE html><html><head><title>Loopback clip</title></head><body>"
                                            "<video controls><source src=\"%1\" type=\"video/mp4\"></video></body></html>")
                                 .arg(url(QStringLiteral("clip.mp4")))
                                 .toUtf8());
        // The two numbers come back unchanged as the third and fourth arguments of the reply,
        // where the checks below expect 3 and 8; with them a caller can match a reply to its
        // request.
        const int id = m_spindrel->parseUtubedlUrl(url(QStringLiteral("watch.html")), 3, 8);
        QVERIFY(id > 0);
        QVERIFY(QTest::qWaitFor([&] { return !m_events->of(id, "parse").isEmpty(); }, 60000));
        const QList<Event> replies = m_events->of(id, "parse");
        QCOMPARE(replies.size(), 1);
        QCOMPARE(replies[0].args.at(0).toInt(), 200);
        QCOMPARE(replies[0].args.at(2).toInt(), 3);
        QCOMPARE(replies[0].args.at(3).toInt(), 8);
        const QJsonObject reply = QJsonDocument::fromJson(replies[0].args.at(1).toString().toUtf8()).object();
        // Two levels of success: 200 is the status of the reply event, "0000" the error code
        // inside its JSON. The videos are worth reading when both are right.
        QCOMPARE(reply.value(QLatin1String("code")).toObject().value(QLatin1String("error")).toString(),
                 QStringLiteral("0000"));
        const QJsonArray videos = reply.value(QLatin1String("data")).toObject().value(QLatin1String("videos")).toArray();
        QVERIFY(!videos.isEmpty());
        QCOMPARE(videos.at(0).toObject().value(QLatin1String("url")).toString(), url(QStringLiteral("clip.mp4")));
    }

    void aFeedIsReadAsAList_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("three items") << 3;
        // Empty, not refused: the list row and the search page say there is nothing in it.
        QTest::newRow("no items") << 0;
    }
    void aFeedIsReadAsAList()
    {
        QFETCH(int, count);
        QString items;
        // Episodes get different query strings, so the items have different addresses although
        // they share one clip; equal ones could be taken for duplicates. A count of 0 skips the
        // loop and leaves a valid channel without items.
        for (int i = 1; i <= count; ++i)
            items += QStringLiteral("<item><title>Episode %1</title><link>%2</link>"
                                    "<enclosure url=\"%2\" type=\"video/mp4\" length=\"1\"/></item>")
                         .arg(i)
                         .arg(url(QStringLiteral("clip.mp4?episode=%1").arg(i)));
        const QString feed = QStringLiteral("feed%1.xml").arg(count);
        // The two-argument arg() fills both places in one pass, so a percent sign inside the items
        // could not be mistaken for a place to fill.
        TestFiles::writeFile(served(feed),
                             QStringLiteral("<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Loopback feed</title>"
                                            "<link>%1</link>%2</channel></rss>")
                                 .arg(url(feed), items)
                                 .toUtf8());
        const int number = m_spindrel->search(url(feed), 1000, true);
        QVERIFY(QTest::qWaitFor([&] { return !m_events->of(number, "search").isEmpty(); }, 60000));
        const QJsonObject reply
            = QJsonDocument::fromJson(m_events->of(number, "search")[0].args.at(1).toString().toUtf8()).object();
        QCOMPARE(reply.value(QLatin1String("code")).toObject().value(QLatin1String("error")).toString(),
                 QStringLiteral("0000"));
        const QJsonObject data = reply.value(QLatin1String("data")).toObject();
        // A missing "items" array would count as 0 too. For the empty feed it is therefore the
        // "0000" above and the title below that show the feed was really read.
        QCOMPARE(data.value(QLatin1String("items")).toArray().size(), count);
        QCOMPARE(data.value(QLatin1String("header")).toObject().value(QLatin1String("title")).toString(),
                 QStringLiteral("Loopback feed"));
    }

    void anHlsStreamBecomesOneFile()
    {
        QDir(m_served.path()).mkpath(QStringLiteral("hls"));
        // A list size of 0 keeps all segments in the playlist instead of the last few, and "vod"
        // marks it as complete. ffmpeg names the segments stream0.ts, stream1.ts and so on after
        // the playlist; terminationLeavesNoChildBehind slows them down by these names.
        TestMedia::makeMedia(served(QStringLiteral("hls/stream.m3u8")),
                             {QStringLiteral("-i"), served(QStringLiteral("clip.mp4")), QStringLiteral("-c"),
                              QStringLiteral("copy"), QStringLiteral("-f"), QStringLiteral("hls"),
                              QStringLiteral("-hls_time"), QStringLiteral("1"), QStringLiteral("-hls_list_size"),
                              QStringLiteral("0"), QStringLiteral("-hls_playlist_type"), QStringLiteral("vod")});
        const QString target = out(QStringLiteral("stream.mp4"));
        const int id = download(QStringLiteral("hls/stream.m3u8"), target, true, 4 | 2);
        QVERIFY(waitFinished(id));
        QCOMPARE(m_events->of(id, "begin").at(0).args.value(2).toBool(), false);
        QCOMPARE(TestMedia::streamTypes(target), QStringList({QStringLiteral("audio"), QStringLiteral("video")}));
        const double seconds
            = TestMedia::probe(target).value(QLatin1String("format")).toObject().value(QLatin1String("duration"))
                  .toString()
                  .toDouble();
        // The clip lasts 2 seconds. Half a second either way allows for container and audio frame
        // rounding, yet a lost or doubled one-second segment falls outside.
        QVERIFY2(seconds > 1.5 && seconds < 2.5, qPrintable(QString::number(seconds)));
    }

    // A master playlist whose video has no sound of its own and whose audio comes as renditions,
    // one per language, each a tone of its own sample rate; the parse picks the video and the
    // track, and the download fetches both streams into one file.
    void anHlsVideoWithSeparateAudioRenditionsBecomesOneFile_data()
    {
        QTest::addColumn<QString>("track");
        QTest::addColumn<QString>("audioPlaylist");
        QTest::addColumn<int>("sampleRate");
        // The playlist plays the English one unless told otherwise; yt-dlp lists the other first.
        QTest::newRow("original track") << "" << "renditions/audio_en.m3u8" << 44100;
        QTest::newRow("chosen track") << "Deutsch" << "renditions/audio_de.m3u8" << 48000;
        QTest::newRow("track by language") << "de" << "renditions/audio_de.m3u8" << 48000;
    }
    void anHlsVideoWithSeparateAudioRenditionsBecomesOneFile()
    {
        QFETCH(QString, track);
        QFETCH(QString, audioPlaylist);
        QFETCH(int, sampleRate);
        const QString folder = served(QStringLiteral("renditions"));
        // The first row makes the files and the later ones reuse them. The master playlist is
        // written last, so its presence means the rest was made.
        if (!QFile::exists(folder + QStringLiteral("/master.m3u8"))) {
            QVERIFY(QDir().mkpath(folder));
            const auto hls = [&](const QString& name, const QStringList& input) {
                TestMedia::makeMedia(folder + QLatin1Char('/') + name + QStringLiteral(".m3u8"),
                                     input
                                         + QStringList{QStringLiteral("-f"), QStringLiteral("hls"),
                                                       QStringLiteral("-hls_time"), QStringLiteral("1"),
                                                       QStringLiteral("-hls_list_size"), QStringLiteral("0"),
                                                       QStringLiteral("-hls_playlist_type"), QStringLiteral("vod"),
                                                       QStringLiteral("-hls_segment_filename"),
                                                       folder + QLatin1Char('/') + name + QStringLiteral("%d.ts")});
            };
            hls(QStringLiteral("video"), {QStringLiteral("-i"), served(QStringLiteral("clip.mp4")), QStringLiteral("-an"),
                                          QStringLiteral("-c"), QStringLiteral("copy")});
            // The two sample rates are what the check at the end goes by: 44100 in the result
            // means the English track, 48000 the German one. The tones sound alike, so nothing
            // else would tell a wrong choice.
            for (const auto& [name, rate] : {std::pair<QString, int>(QStringLiteral("audio_en"), 44100),
                                             std::pair<QString, int>(QStringLiteral("audio_de"), 48000)})
                hls(name, {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                           QStringLiteral("sine=frequency=440:sample_rate=%1:duration=2").arg(rate),
                           QStringLiteral("-c:a"), QStringLiteral("aac")});
            TestFiles::writeFile(folder + QStringLiteral("/master.m3u8"),
                                 "#EXTM3U\n#EXT-X-VERSION:3\n"
                                 "#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"aud\",NAME=\"English\",LANGUAGE=\"en\",DEFAULT=YES,"
                                 "AUTOSELECT=YES,URI=\"audio_en.m3u8\"\n"
                                 "#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"aud\",NAME=\"Deutsch\",LANGUAGE=\"de\",DEFAULT=NO,"
                                 "AUTOSELECT=YES,URI=\"audio_de.m3u8\"\n"
                                 "#EXT-X-STREAM-INF:BANDWIDTH=600000,RESOLUTION=320x180,CODECS=\"avc1.64000d,mp4a.40.2\","
                                 "AUDIO=\"aud\"\nvideo.m3u8\n");
        }
        // The wanted track follows "#audiotrack:" in the last argument, by name or by language
        // code. With nothing after the colon the playlist's default is taken.
        const int parse = m_spindrel->parseUrl(2, url(QStringLiteral("renditions/master.m3u8")), 1080, QString(),
                                               QString(), m_out.path(), false,
                                               QStringLiteral("77#audiotrack:") + track);
        QVERIFY(parse > 0);
        QVERIFY(QTest::qWaitFor([&] { return !m_events->of(parse, "item").isEmpty(); }, 60000));
        const QJsonObject item = itemOf(parse);
        const QJsonObject info = item.value(QLatin1String("downloadInfo")).toObject();
        QCOMPARE(item.value(QLatin1String("ext")).toString(), QStringLiteral("m3u8"));
        const QString video = info.value(QLatin1String("video")).toObject().value(QLatin1String("link")).toString();
        const QString audio = info.value(QLatin1String("audio")).toObject().value(QLatin1String("link")).toString();
        // The links must be the playlists of the single streams and not the master's address,
        // because the download below is given just these two.
        QCOMPARE(video, url(QStringLiteral("renditions/video.m3u8")));
        QCOMPARE(audio, url(audioPlaylist));

        // As the downloader asks for it: both addresses, the audio's path beside the video's.
        const QString target = out(QStringLiteral("renditions-%1.mp4").arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))));
        // Video and audio travel in one call, addresses and paths each joined by a semicolon with
        // the video first. The second path ends in ".mp3" whatever the audio's format; it is a
        // working file that is gone after the merge.
        const int id = m_spindrel->downloadFile(video + QLatin1Char(';') + audio,
                                                target + QLatin1Char(';') + target + QStringLiteral(".mp3"), QString(),
                                                true, 4 | 2, 1080);
        QVERIFY(waitFinished(id, 60000));
        QCOMPARE(TestMedia::streamTypes(target), QStringList({QStringLiteral("audio"), QStringLiteral("video")}));
        QCOMPARE(TestMedia::audioSampleRate(target), sampleRate);
        QVERIFY(!QFile::exists(target + QStringLiteral(".mp3")));
        QVERIFY(!QFile::exists(target + QStringLiteral(".stream")));
    }

    // A manifest whose video comes with two audio adaptations, one per language, each a tone of
    // its own sample rate: every format of it has the manifest's address, so the link names the
    // one to take.
    void aDashVideoWithSeparateAudioBecomesOneFile_data()
    {
        QTest::addColumn<QString>("track");
        QTest::addColumn<int>("sampleRate");
        QTest::newRow("first track") << "" << 44100;
        QTest::newRow("chosen track") << "deu" << 48000;
    }
    // Runs the parse and the download as the HLS slot above does, then downloads a second time
    // with format ids the manifest does not contain.
    void aDashVideoWithSeparateAudioBecomesOneFile()
    {
        QFETCH(QString, track);
        QFETCH(int, sampleRate);
        if (!QFile::exists(served(QStringLiteral("dash/manifest.mpd")))) {
            QVERIFY(QDir(m_served.path()).mkpath(QStringLiteral("dash")));
            // Three streams in three adaptation sets: 0 is the clip's video, 1 its own sound
            // marked English, 2 a tone at 48000 Hz marked German. The rate of the result again
            // shows which track was taken.
            TestMedia::makeMedia(
                served(QStringLiteral("dash/manifest.mpd")),
                {QStringLiteral("-i"), served(QStringLiteral("clip.mp4")), QStringLiteral("-f"), QStringLiteral("lavfi"),
                 QStringLiteral("-i"), QStringLiteral("sine=frequency=880:sample_rate=48000:duration=2"),
                 QStringLiteral("-map"), QStringLiteral("0:v"), QStringLiteral("-map"), QStringLiteral("0:a"),
                 QStringLiteral("-map"), QStringLiteral("1:a"), QStringLiteral("-c:v"), QStringLiteral("copy"),
                 QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-metadata:s:a:0"),
                 QStringLiteral("language=eng"), QStringLiteral("-metadata:s:a:1"), QStringLiteral("language=deu"),
                 QStringLiteral("-f"), QStringLiteral("dash"), QStringLiteral("-seg_duration"), QStringLiteral("1"),
                 QStringLiteral("-adaptation_sets"), QStringLiteral("id=0,streams=v id=1,streams=1 id=2,streams=2")});
        }
        const int parse = m_spindrel->parseUrl(2, url(QStringLiteral("dash/manifest.mpd")), 1080, QString(), QString(),
                                               m_out.path(), false, QStringLiteral("78#audiotrack:") + track);
        QVERIFY(QTest::qWaitFor([&] { return !m_events->of(parse, "item").isEmpty(); }, 60000));
        const QJsonObject item = itemOf(parse);
        const QJsonObject info = item.value(QLatin1String("downloadInfo")).toObject();
        QCOMPARE(item.value(QLatin1String("ext")).toString(), QStringLiteral("mpd"));
        QCOMPARE(info.value(QLatin1String("bit")).toInt(), 3);
        // Both links share the manifest's address and differ after the "#", where
        // "representation=" names the stream. They go to the download as they are; without that
        // part video and audio would be the same address.
        const QString video = info.value(QLatin1String("video")).toObject().value(QLatin1String("link")).toString();
        const QString audio = info.value(QLatin1String("audio")).toObject().value(QLatin1String("link")).toString();
        const QString target = out(QStringLiteral("dash-%1.mp4").arg(sampleRate));
        const int id = m_spindrel->downloadFile(video + QLatin1Char(';') + audio,
                                                target + QLatin1Char(';') + target + QStringLiteral(".mp3"), QString(),
                                                true, 8 | 2, 1080);
        QVERIFY(waitFinished(id, 60000));
        QCOMPARE(TestMedia::streamTypes(target), QStringList({QStringLiteral("audio"), QStringLiteral("video")}));
        QCOMPARE(TestMedia::audioSampleRate(target), sampleRate);
        QVERIFY(!QFile::exists(target + QStringLiteral(".mp3")));

        // A site's format ids need not be the manifest's own: the first streams then.
        const QString prefixed = out(QStringLiteral("dash-prefixed-%1.mp4").arg(sampleRate));
        // "dash-0" and "dash-2" are not ids of this manifest, so neither can be matched. Only the
        // stream types are compared afterwards, as the point is to get one video and one audio
        // stream at all.
        const int other = m_spindrel->downloadFile(
            url(QStringLiteral("dash/manifest.mpd#representation=dash-0;")) + url(QStringLiteral("dash/manifest.mpd#representation=dash-2")),
            prefixed + QLatin1Char(';') + prefixed + QStringLiteral(".mp3"), QString(), true, 8 | 2, 1080);
        QVERIFY(waitFinished(other, 60000));
        QCOMPARE(TestMedia::streamTypes(prefixed), QStringList({QStringLiteral("audio"), QStringLiteral("video")}));
    }

    void separateVideoAndAudioAreMerged()
    {
        // Both halves are copied out of the clip without encoding, so together they hold the same
        // streams as the clip and the merge has known material to join.
        TestMedia::makeMedia(served(QStringLiteral("video-only.mp4")),
                             {QStringLiteral("-i"), served(QStringLiteral("clip.mp4")), QStringLiteral("-an"),
                              QStringLiteral("-c"), QStringLiteral("copy")});
        TestMedia::makeMedia(served(QStringLiteral("audio-only.m4a")),
                             {QStringLiteral("-i"), served(QStringLiteral("clip.mp4")), QStringLiteral("-vn"),
                              QStringLiteral("-c"), QStringLiteral("copy")});
        const QString target = out(QStringLiteral("merged.mp4"));
        const int id = m_spindrel->downloadFile(
            url(QStringLiteral("video-only.mp4")) + QLatin1Char(';') + url(QStringLiteral("audio-only.m4a")),
            target + QLatin1Char(';') + target + QStringLiteral(".mp3"), QString(), true, 2, 0);
        QVERIFY(waitFinished(id));
        QCOMPARE(TestMedia::streamTypes(target), QStringList({QStringLiteral("audio"), QStringLiteral("video")}));
        QVERIFY(!QFile::exists(target + QStringLiteral(".mp3")));
        // A "convert" event of 2 announces the merge; musicIsExtractedAsMp3 sees 1 for the
        // conversion to MP3.
        QVERIFY(m_events->has(id, "convert", 2));
    }

    void musicIsExtractedAsMp3()
    {
        TestMedia::makeSong(served(QStringLiteral("song.m4a")), 2);
        const QString target = out(QStringLiteral("song.mp3"));
        const int id = download(QStringLiteral("song.m4a"), target, true, 1, 192);
        QVERIFY(waitFinished(id));
        // The name ends in ".mp3" from the start, even while the downloaded M4A still sits under
        // it, so the codec has to be read from the file itself.
        QCOMPARE(codecOf(target), QStringLiteral("mp3"));
        QVERIFY(m_events->has(id, "convert", 1));
    }

    // What was downloaded sits under the MP3's name until it is one: a conversion that fails
    // leaves neither that nor the half-written MP3 behind.
    void aFailedMp3ConversionLeavesNothingBehind_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::newRow("video without audio") << false;
        QTest::newRow("ffmpeg killed while converting") << true;
    }
    void aFailedMp3ConversionLeavesNothingBehind()
    {
        QFETCH(bool, killed);
        const QString name = killed ? QStringLiteral("long-song.m4a") : QStringLiteral("silent-video.mp4");
        // 900 seconds of sound keep ffmpeg busy long enough to be found and killed. The other row
        // needs no kill: a video without sound makes the conversion fail by itself.
        if (killed)
            TestMedia::makeSong(served(name), 900);
        else
            TestMedia::makeMedia(served(name),
                { QStringLiteral("-i"), served(QStringLiteral("clip.mp4")), QStringLiteral("-an"),
                    QStringLiteral("-c"), QStringLiteral("copy") });
        const QString target = out(name + QStringLiteral(".mp3"));
        // The converter writes beside its input, under the target's name with one more ".mp3", for
        // example "long-song.m4a.mp3.mp3". The process is searched for by this path.
        const QString converted = target + QStringLiteral(".mp3");
        const int id = download(name, target, true, 1, 192);
        QVERIFY(id > 0);
        if (killed) {
            pid_t converter = 0;
            // The assignment inside the condition keeps the process number for the kill below. The
            // search is repeated because the converter starts only after the download is complete.
            QVERIFY(QTest::qWaitFor([&] { return (converter = processWriting(converted)) > 0; }, 30000));
            QCOMPARE(::kill(converter, SIGKILL), 0);
        }
        QVERIFY(QTest::qWaitFor([&] { return m_events->finished(id) || m_events->failed(id); }, 60000));
        QVERIFY(m_events->failed(id));
        // The download itself went well and has reported its own "begin" before, so the failure's
        // code is in the last one.
        QCOMPARE(m_events->of(id, "begin").last().args.value(0).toInt(), 3006);
        QVERIFY(!QFile::exists(target));
        QVERIFY(!QFile::exists(converted));
        // Looks for whatever starts with the name, hidden files included, so that a ".part",
        // ".rec" or working file of another ending is found as well.
        QCOMPARE(QDir(m_out.path()).entryList({ name + QStringLiteral("*") }, QDir::Files | QDir::Hidden),
            QStringList());
    }

    // A finished file is checked for what was asked of it: audio for music, a video stream for a
    // video, and about the length of its source. One that is not fails with its reason and leaves
    // nothing under the name it was asked for.
    void aFinishedFileThatIsNotWhatWasAskedFails_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("code");
        // Named ".mp3", random bytes read as an MP3 of unknown length to a probe that trusts the name.
        QTest::newRow("random bytes as MP3") << "noise" << 1 << 3006;
        QTest::newRow("random bytes as a video") << "noise" << 2 << 3012;
        QTest::newRow("a song as a video") << "song" << 2 << 3012;
        // The last segments missing: ffmpeg ends without a word, with half of the stream.
        QTest::newRow("stream cut short as a video") << "cut" << (4 | 2) << 3012;
        QTest::newRow("stream cut short as MP3") << "cut" << (4 | 1) << 3011;
        // ffmpeg 5.1 fails to write the MP3's end for want of space, and exits with 0.
        QTest::newRow("disk full while converting") << "full" << 1 << 3009;
    }
    // Each source is put together so that the transfer or ffmpeg seems to succeed and only a look
    // at the result can tell. The row's flags decide what is asked for, and so which code the same
    // source leads to: the cut stream gives 3012 as a video and 3011 as an MP3.
    void aFinishedFileThatIsNotWhatWasAskedFails()
    {
        QFETCH(QString, source);
        QFETCH(int, flags);
        QFETCH(int, code);
        // Starts the names of a row's files, for example "a-song-as-a-video", so that the search
        // for leftovers at the end sees this row's files and no others.
        const QString tag
            = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        QString name = tag + QStringLiteral(".bin");
        // The folder is declared before the disk, so the disk object is destroyed first and the
        // mount point is still there at that moment.
        QTemporaryDir small;
        QScopedPointer<SmallDisk> disk;
        QString folder = m_out.path();
        if (source == QLatin1String("noise")) {
            TestFiles::writeFile(served(name), TestFiles::randomBytes(293 * 1024, 4242));
        } else if (source == QLatin1String("song")) {
            name = tag + QStringLiteral(".m4a");
            TestMedia::makeSong(served(name), 2);
        } else if (source == QLatin1String("cut")) {
            name = tag + QStringLiteral("/stream.m3u8");
            QDir(m_served.path()).mkpath(tag);
            // A keyframe at least every 12 frames, 0.48 seconds at 25 frames a second, lets ffmpeg
            // cut close to each 2-second mark, so the 8 seconds become four segments, s0 to s3.
            TestMedia::makeMedia(served(name),
                { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                    QStringLiteral("testsrc=size=160x90:rate=25:duration=8"), QStringLiteral("-f"),
                    QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=duration=8"),
                    QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-g"),
                    QStringLiteral("12"), QStringLiteral("-f"), QStringLiteral("hls"),
                    QStringLiteral("-hls_time"), QStringLiteral("2"), QStringLiteral("-hls_list_size"),
                    QStringLiteral("0"), QStringLiteral("-hls_playlist_type"), QStringLiteral("vod"),
                    QStringLiteral("-hls_segment_filename"), served(tag + QStringLiteral("/s%d.ts")) });
            // The playlist still lists the last two segments and promises 8 seconds, but they
            // cannot be fetched; about 4 seconds arrive. That gap between promised and real length
            // is what the engine has to notice.
            MediaHttpServer::Rule missing;
            missing.status = 404;
            m_server->setRule(tag + QStringLiteral("/s2.ts"), missing);
            m_server->setRule(tag + QStringLiteral("/s3.ts"), missing);
        } else {
            disk.reset(new SmallDisk(small.path(), 64 * 1024));
            if (!disk->mounted())
                QSKIP(qPrintable(disk->refusal()));
            folder = small.path();
            // Five seconds at 32 kbit/s fit; the same at 320 kbit/s as MP3 do not.
            name = tag + QStringLiteral(".m4a");
            // Five seconds at 32 kbit/s are about 20000 bytes; at the 320 kbit/s asked for below
            // they would be about 200000, against the 65536 of the disk. The download therefore
            // succeeds and the conversion runs out of space.
            TestMedia::makeMedia(served(name),
                { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                    QStringLiteral("sine=frequency=440:duration=5"), QStringLiteral("-b:a"),
                    QStringLiteral("32k") });
        }
        const QString target
            = QDir(folder).filePath(tag + ((flags & 1) ? QStringLiteral(".mp3") : QStringLiteral(".mp4")));
        const int id = download(name, target, true, flags, 320);
        QVERIFY(id > 0);
        QVERIFY(QTest::qWaitFor([&] { return m_events->finished(id) || m_events->failed(id); }, 60000));
        // If the file is accepted against expectation, the message lists the streams it has, which
        // tells what the check let through.
        QVERIFY2(m_events->failed(id),
            qPrintable(
                QStringLiteral("finished as %1").arg(TestMedia::streamTypes(target).join(QLatin1Char(',')))));
        QCOMPARE(m_events->of(id, "begin").last().args.value(0).toInt(), code);
        QVERIFY(!QFile::exists(target));
        QCOMPARE(
            QDir(folder).entryList({ tag + QStringLiteral("*") }, QDir::Files | QDir::Hidden), QStringList());
    }

    // Both parts fit on the disk, their merge does not: ffmpeg 5.1 ends with 0, leaving an MP4
    // without its index. The download fails as a full disk; the parts wait for a retry to merge.
    void aMergeOnAFullDiskFailsAndKeepsItsParts()
    {
        const QString video = QStringLiteral("merge-full-video.mp4");
        const QString audio = QStringLiteral("merge-full-audio.m4a");
        TestMedia::makeMedia(served(video),
            { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                QStringLiteral("testsrc=size=320x180:rate=25:duration=4"), QStringLiteral("-pix_fmt"),
                QStringLiteral("yuv420p") });
        TestMedia::makeSong(served(audio), 4);
        // Room for the parts in whole pages and a transfer's state file beside them, not for more.
        const auto pages = [](qint64 bytes) { return (bytes + 4095) / 4096 * 4096; };
        QTemporaryDir small;
        SmallDisk disk(small.path(),
            pages(QFileInfo(served(video)).size()) + pages(QFileInfo(served(audio)).size()) + 16 * 1024);
        if (!disk.mounted())
            QSKIP(qPrintable(disk.refusal()));
        const QString target = small.filePath(QStringLiteral("merged.mp4"));
        // The merged file would need about as much space again as both parts together, while just
        // 16 KiB are left beside them. Both transfers therefore finish and the merge is what
        // fails.
        const int id = m_spindrel->downloadFile(url(video) + QLatin1Char(';') + url(audio),
            target + QLatin1Char(';') + target + QStringLiteral(".mp3"), QString(), true, 2, 0);
        QVERIFY(QTest::qWaitFor([&] { return m_events->finished(id) || m_events->failed(id); }, 60000));
        QVERIFY(m_events->failed(id));
        QCOMPARE(m_events->of(id, "begin").last().args.value(0).toInt(), 3009);
        // After this failure the target exists, but holds the video part alone, and the audio is
        // beside it. A file under the target's name thus does not prove success here; the failed
        // state does.
        QCOMPARE(TestFiles::md5Of(target), TestFiles::md5Of(served(video)));
        QCOMPARE(TestFiles::md5Of(target + QStringLiteral(".mp3")), TestFiles::md5Of(served(audio)));
        // The half-written merge is removed, which also gives its space back to the full disk.
        QVERIFY(!QFile::exists(target + QStringLiteral(".merge")));
    }

    // Follows a subtitle from the server to a lyrics file: the cues' start times become LRC time
    // marks, the end times are dropped and the markup is taken out.
    void aSubtitleBecomesLyrics()
    {
        TestFiles::writeFile(served(QStringLiteral("words.vtt")),
                             "WEBVTT\n\n00:00:01.000 --> 00:00:02.500\nFirst line\n\n00:01:03.250 --> 00:01:05.000\n"
                             "<i>Second</i> line\n");
        QTemporaryDir music;
        SubtitleDownloader* subtitles = SubtitleDownloader::instance();
        QStringList recorded;
        SubtitleDownloader::Store store;
        // Takes the place of the program's own store and notes the path it is given. The call also
        // serves as the signal that the lyrics are written, since the wait below looks at nothing
        // else.
        store.add = [&](int, const QString& path) { recorded.append(path); };
        subtitles->setStore(store);
        const int id = subtitles->download(9, url(QStringLiteral("words.vtt")), music.filePath(QStringLiteral("Song.lrc")), 0);
        QVERIFY(id > 0);
        QVERIFY(QTest::qWaitFor([&] { return !recorded.isEmpty(); }, 20000));
        // The downloader is a shared instance that lives on, while the function refers to the
        // local list. It has to be taken out before this slot returns.
        subtitles->setStore({});
        // The lyrics are reported as "Song_temp.lrc" and not under the name passed in, so whoever
        // uses them must go by the recorded path.
        QCOMPARE(recorded, QStringList({music.filePath(QStringLiteral("Song_temp.lrc"))}));
        QFile lyrics(recorded.first());
        QVERIFY(lyrics.open(QIODevice::ReadOnly));
        const QByteArray text = lyrics.readAll();
        QVERIFY2(text.contains("[00:01.00]First line"), text.constData());
        // LRC counts in hundredths of a second: the cue at 00:01:03.250 becomes 01:03.25. The
        // italic tags around "Second" must be gone.
        QVERIFY2(text.contains("[01:03.25]Second line"), text.constData());
        // The downloaded VTT file may not stay behind in the music folder.
        QCOMPARE(QDir(music.path()).entryList(QDir::Files), QStringList({QStringLiteral("Song_temp.lrc")}));
    }

    void downloadsKeepToTheTaskLimit()
    {
        m_spindrel->setDownloadTask(2);
        // Each download lasts a second or so, so that two run side by side however loaded the
        // machine is.
        MediaHttpServer::Rule slow;
        slow.bytesPerSecond = 30000;
        QList<int> ids;
        for (int i = 0; i < 4; ++i) {
            const QString name = QStringLiteral("limit%1.mp4").arg(i);
            QFile::copy(served(QStringLiteral("clip.mp4")), served(name));
            m_server->setRule(name, slow);
            ids.append(download(name, out(name), true, 2));
        }
        int mostAtOnce = 0;
        // The condition doubles as the measurement: on each poll it counts the downloads that have
        // begun but not finished and keeps the highest count. A failed download would go on
        // counting as running, and the wait would then run out.
        QVERIFY(QTest::qWaitFor([&] {
            int running = 0;
            for (int id : ids)
                running += !m_events->of(id, "begin").isEmpty() && !m_events->finished(id);
            mostAtOnce = qMax(mostAtOnce, running);
            return std::all_of(ids.begin(), ids.end(), [&](int id) { return m_events->finished(id); });
        }, 30000));
        // Equality checks both directions: three at once would break the limit, and one at a time
        // would mean that it is not used to the full.
        QCOMPARE(mostAtOnce, 2);
        // Sets the limit to 3 again, as the engine and its settings are shared with the slot that
        // follows.
        m_spindrel->setDownloadTask(3);
    }

    // Last: it ends the engine's work for this process.
    void terminationLeavesNoChildBehind()
    {
        // At 2000 bytes per second the 200000 bytes of the page take 100 seconds, so yt-dlp is
        // still reading when the engine is told to stop, and ffmpeg is kept busy by the slowed
        // segments.
        MediaHttpServer::Rule slow;
        slow.bytesPerSecond = 2000;
        m_server->setRule(QStringLiteral("hls/stream0.ts"), slow);
        m_server->setRule(QStringLiteral("hls/stream1.ts"), slow);
        m_server->setRule(QStringLiteral("slow.html"), slow);
        TestFiles::writeFile(served(QStringLiteral("slow.html")), QByteArray(200000, ' '));
        const int stream = download(QStringLiteral("hls/stream.m3u8"), out(QStringLiteral("never.mp4")), true, 6);
        m_spindrel->parseUtubedlUrl(url(QStringLiteral("slow.html")), 1, 1);
        // Both kinds of child have to be running first, one from the download and one from the
        // parse. Ending with none started would prove nothing.
        QVERIFY(QTest::qWaitFor([&] {
            const QStringList children = childProcessNames();
            return children.contains(QStringLiteral("ffmpeg")) && children.size() >= 2;
        }, 20000));
        m_spindrel->terminationAll();
        // Checked directly after the call and without waiting: terminationAll must not return
        // before the children are gone.
        QCOMPARE(childProcessNames(), QStringList());
        // Gives a late event time to arrive. An ended ffmpeg must not be taken for a finished
        // download, nor its half-written output be given the target's name.
        QTest::qWait(300);
        QVERIFY(!m_events->finished(stream));
        QVERIFY(!QFile::exists(out(QStringLiteral("never.mp4"))));
    }
};

// Run by aRestartGoesOnFromThePartialFile as a separate program run: starts one download and
// waits to be killed.
int runChild(int argc, char* argv[], const QString& job)
{
    QCoreApplication app(argc, argv);
    // This process does not go through loadRealEngine, so it names the library itself, before the
    // instance is first used. The folder comes from the environment inherited from the test run.
    Spindrel::setEnginePath(qEnvironmentVariable("HARLUNE_BIN_DIR") + QStringLiteral("/libSpindrel.so"));
    const QStringList parts = job.split(QLatin1Char('\n'));
    // The same settings that download() uses by default, so that the later run in the test process
    // asks for this file in the same way.
    Spindrel::instance()->downloadFile(parts.value(0), parts.value(1), QString(), false, 0, 0);
    // The event loop keeps the process alive while the download runs. It is not meant to end by
    // itself; the test kills it.
    return app.exec();
}

// One program with two roles. The variable is looked at before anything else, so a child makes its
// own application object and none of the test's set-up.
int main(int argc, char* argv[])
{
    const QString job = qEnvironmentVariable(kChildVariable);
    if (!job.isEmpty())
        return runChild(argc, argv, job);
    // The usual mask, so the mode of a finished file is known; set before any thread runs.
    ::umask(022);
    // Applied before the application object exists, so that whatever reads the environment from
    // then on sees the test's values. The test object is created last and thus destroyed first,
    // while the application and the services are still there.
    TestEnvironment environment;
    environment.apply();
    QCoreApplication app(argc, argv);
    ProcessServices services;
    TestEngineEndToEnd tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return runTests(&tc, argc, argv);
}

#include "tst_engine_end_to_end.moc"
