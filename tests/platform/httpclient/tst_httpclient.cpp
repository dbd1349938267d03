/*
 * Downloads files from local test servers and checks what the client reports, what it leaves on
 * disk and which requests it sends. Most cases give a server a rule or a canned reply, call run()
 * for one blocking download into m_target, then compare the returned Outcome, the target's bytes
 * and the server's request log. The server must be set up before run(), because the whole transfer
 * takes place inside it. A fresh folder, source and server are made for every data row, so no row
 * sees another's files.
 */
#include "platform/httpclient/HttpClient.h"
#include "platform/httpclient/HttpResponse.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/fakes/MediaHttpServer.h"
#include "tests/fakes/TestEnvironment.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// What one call of run() saw. If nothing was reported before the time limit, finished and failed
// are both false and reports is 0.
struct Outcome
{
    // Set only when the success report names m_target; success with another path leaves it false.
    bool finished = false;
    bool failed = false;
    QString error;
    // Pairs of bytes received and total, in order of arrival.
    QList<QPair<qint64, qint64>> progress;
    // Success and failure reports counted together, so one of each gives 2.
    int reports = 0;
};

} // namespace

class TestHttpClient final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void resumeRules_data();
    void resumeRules();
    void interruptedThenResumed();
    void failureKeepsPartialFile();
    void redirects_data();
    void redirects();
    void unwritableTarget();
    void destroyedClientReportsNothing();
    void oddReplies_data();
    void oddReplies();

private:
    // Runs one download with resume into m_target and waits for its end.
    Outcome run(const QString& url, bool resume = true);
    void writeTarget(const QByteArray& content);
    QByteArray target() const;

    // Declared before m_server, so on destruction the server goes first, while its folder still
    // exists.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MediaHttpServer> m_server;
    // The bytes served as setup.bin; expected file contents are cut from it.
    QByteArray m_source;
    // Only a path after init(); a test that needs a file there calls writeTarget() first.
    QString m_target;
};

// Qt Test calls this before each data row and skips the row's test if a check in here fails.
void TestHttpClient::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QDir(m_dir->path()).mkdir(QStringLiteral("www"));
    // 307200 bytes. The rows of resumeRules_data() repeat this size and have to change with it.
    m_source.resize(300 * 1024);
    // Random bytes make a lost, repeated or misplaced part show in a comparison, which a constant
    // fill could hide.
    for (int i = 0; i < m_source.size(); ++i)
        m_source[i] = char(QRandomGenerator::global()->bounded(256));
    QFile file(m_dir->path() + QStringLiteral("/www/setup.bin"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(m_source);
    file.close();
    m_server = std::make_unique<MediaHttpServer>(m_dir->path() + QStringLiteral("/www"));
    QVERIFY(m_server->start());
    m_target = m_dir->path() + QStringLiteral("/quintor-win.exe");
}

// Blocks in a local event loop until the first report or the time limit. The callbacks write to
// the locals by reference; outcome is declared first, so it outlives the client and the context.
Outcome TestHttpClient::run(const QString& url, bool resume)
{
    Outcome outcome;
    AeaQt::HttpClient client;
    QObject context;
    QEventLoop loop;
    client.get(url)
        .download(m_target)
        .enableResume(resume)
        .onDownloadProgress(&context, [&](qint64 received, qint64 total) { outcome.progress.append({ received, total }); })
        .onDownloadSuccess(&context,
            [&](const QString& file) {
                outcome.finished = file == m_target;
                ++outcome.reports;
                loop.quit();
            })
        .onDownloadFailed(&context,
            [&](const QString& error) {
                outcome.failed = true;
                outcome.error = error;
                ++outcome.reports;
                loop.quit();
            })
        .exec();
    // Without this limit a client that never reports would hang the test. The timer is tied to
    // loop, so it cannot fire once run() has returned.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    return outcome;
}

// A failed open marks the test as failed but returns only from this helper; the calling test goes
// on.
void TestHttpClient::writeTarget(const QByteArray& content)
{
    QFile file(m_target);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// A missing file and an empty one both give an empty array, so tests that must tell them apart
// also ask QFile::exists().
QByteArray TestHttpClient::target() const
{
    QFile file(m_target);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestHttpClient::resumeRules_data()
{
    QTest::addColumn<int>("existing"); // bytes of the source already on disk, -1 for no file
    QTest::addColumn<bool>("garbageTail"); // the file is longer than the source
    QTest::addColumn<bool>("serverRanges");
    QTest::addColumn<QByteArray>("expectedRange"); // of the GET, empty for a whole fetch
    QTest::addColumn<bool>("expectGet");

    QTest::newRow("no file") << -1 << false << true << QByteArray() << true;
    // Nothing to resume from, so this is expected to go like a missing file: no probe and a GET
    // without a range.
    QTest::newRow("empty file") << 0 << false << true << QByteArray() << true;
    // 100000 of 307200 bytes are on disk, so the open-ended range leaves 207200 to fetch.
    QTest::newRow("shorter file resumes") << 100000 << false << true << QByteArray("bytes=100000-") << true;
    // The size on disk equals the server's, so the HEAD alone settles it and no GET may follow.
    QTest::newRow("complete file") << 300 * 1024 << false << true << QByteArray() << false;
    // 307200 + 500 bytes on disk is more than the server has, so the file is replaced whole.
    QTest::newRow("longer file fetched anew") << 300 * 1024 << true << true << QByteArray() << true;
    // The partial file still causes a probe, but the GET has to ask for everything again.
    QTest::newRow("no ranges restarts") << 100000 << false << false << QByteArray() << true;
}

// Prepares the file and the server as the row says, downloads once, then checks the result on
// disk, the progress and the exact sequence of requests.
void TestHttpClient::resumeRules()
{
    QFETCH(int, existing);
    QFETCH(bool, garbageTail);
    QFETCH(bool, serverRanges);
    QFETCH(QByteArray, expectedRange);
    QFETCH(bool, expectGet);

    // A count of 0 writes an empty file, while -1 leaves the path without one.
    if (existing >= 0)
        writeTarget(m_source.left(existing) + (garbageTail ? QByteArray(500, 'x') : QByteArray()));
    MediaHttpServer::Rule rule;
    rule.noRanges = !serverRanges;
    m_server->setRule(QStringLiteral("setup.bin"), rule);

    const Outcome outcome = run(m_server->url(QStringLiteral("setup.bin")));
    QVERIFY2(outcome.finished, qPrintable(outcome.error));
    QCOMPARE(target(), m_source);
    // Fetched, resumed or found complete, the file is the user's alone (the test wrote it 0644).
    QCOMPARE(fileMode(m_target), 0600);
    // Progress is due even when nothing is fetched: the complete file must still end on (307200,
    // 307200).
    QVERIFY(!outcome.progress.isEmpty());
    const qint64 total = m_source.size();
    QCOMPARE(outcome.progress.last(), qMakePair(total, total));
    // The total is the size of the whole file, also for a resumed one: 307200, not the 207200
    // still to come.
    for (const auto& step : outcome.progress)
        QCOMPARE(step.second, total);

    const QList<MediaHttpServer::Request> requests = m_server->requestsFor(QStringLiteral("setup.bin"));
    QList<MediaHttpServer::Request> gets;
    for (const auto& r : requests)
        if (r.method == "GET")
            gets << r;
    // A HEAD is expected only for a file that has bytes. The shorter file thus gives two requests,
    // the complete file one HEAD and the missing file one GET.
    const bool probed = existing > 0;
    QCOMPARE(requests.size(), (probed ? 1 : 0) + (expectGet ? 1 : 0));
    if (probed)
        QCOMPARE(requests.first().method, QByteArray("HEAD"));
    QCOMPARE(gets.size(), expectGet ? 1 : 0);
    if (expectGet) {
        QCOMPARE(gets.first().range, expectedRange);
        // A range is always guarded by the validator the server gave.
        QCOMPARE(gets.first().ifRange.isEmpty(), expectedRange.isEmpty());
        // Progress of a resumed download counts the bytes already on disk, so its first step is at
        // least 100000 and not near 0.
        if (!expectedRange.isEmpty())
            QVERIFY(outcome.progress.first().first >= existing);
    }
}

// Breaks the first download part way and lets a second run with the same target pick it up.
void TestHttpClient::interruptedThenResumed()
{
    MediaHttpServer::Rule rule;
    // 153600 bytes, half of the source, so the break falls in the middle of the body.
    rule.dropAfter = 150 * 1024;
    // Once only, because the second run is expected to finish.
    rule.dropTimes = 1;
    m_server->setRule(QStringLiteral("setup.bin"), rule);
    const QString url = m_server->url(QStringLiteral("setup.bin"));

    const Outcome first = run(url);
    QVERIFY(first.failed);
    QVERIFY(!first.finished);
    const QByteArray partial = target();
    // How much reached the disk before the break is not fixed, so any size from 1 to 153600 passes
    // and the later range is built from the size found.
    QVERIFY(partial.size() > 0);
    QVERIFY(partial.size() <= 150 * 1024);
    // The second run appends to this file, so it has to be an exact start of the source.
    QCOMPARE(partial, m_source.left(partial.size()));

    const Outcome second = run(url);
    QVERIFY2(second.finished, qPrintable(second.error));
    QCOMPARE(target(), m_source);
    const auto requests = m_server->requestsFor(QStringLiteral("setup.bin"));
    // With 120000 bytes kept this would be "bytes=120000-". The log holds the first run's request
    // as well, hence last().
    QCOMPARE(requests.last().range, "bytes=" + QByteArray::number(partial.size()) + '-');
    QVERIFY(!requests.last().ifRange.isEmpty());
}

// An error answer must neither cut the file on disk nor write its own body into it.
void TestHttpClient::failureKeepsPartialFile()
{
    writeTarget(m_source.left(1000));
    MediaHttpServer::Rule rule;
    rule.status = 503;
    m_server->setRule(QStringLiteral("setup.bin"), rule);
    const Outcome outcome = run(m_server->url(QStringLiteral("setup.bin")));
    QVERIFY(outcome.failed);
    QVERIFY(!outcome.error.isEmpty());
    // The body of an error answer does not count as downloaded data.
    QVERIFY(outcome.progress.isEmpty());
    QCOMPARE(target(), m_source.left(1000));

    // Without resume a missing file is not created by an error answer either.
    QFile::remove(m_target);
    QVERIFY(run(m_server->url(QStringLiteral("missing.bin")), false).failed);
    QVERIFY(!QFile::exists(m_target));
}

void TestHttpClient::redirects_data()
{
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<bool>("followed");
    // MEDIA is a marker: the media server's address is known only at run time, so redirects() puts
    // it in.
    QTest::newRow("to http") << QByteArray("MEDIA") << true;
    QTest::newRow("relative") << QByteArray("/file") << true;
    // The reply at /latest points back to itself, so the client has to give up by itself.
    QTest::newRow("endless") << QByteArray("/latest") << false;
    // Following this would deliver a file of the local disk as if it had been downloaded.
    QTest::newRow("to a local file") << QByteArray("file:///etc/hostname") << false;
    QTest::newRow("to ftp") << QByteArray("ftp://127.0.0.1:1/setup.bin") << false;
}

// A front server answers /latest with a 302 to the row's location; the content comes from the
// media server or from the front's own /file.
void TestHttpClient::redirects()
{
    QFETCH(QByteArray, location);
    QFETCH(bool, followed);
    FakeHttpServer front;
    QVERIFY(front.listen());
    if (location == "MEDIA")
        location = m_server->url(QStringLiteral("setup.bin")).toUtf8();
    FakeHttpServer::Response moved;
    moved.status = 302;
    moved.headers = { { "Location", location } };
    front.route("GET", "/latest", moved);
    FakeHttpServer::Response file;
    file.body = m_source;
    front.route("GET", "/file", file);

    const Outcome outcome = run(front.baseUrl().toString() + QStringLiteral("/latest"), false);
    QVERIFY2(outcome.finished == followed, qPrintable(outcome.error));
    // A timeout leaves finished false too, so for rows not followed this check tells a reported
    // failure from silence.
    QCOMPARE(outcome.failed, !followed);
    if (followed)
        QCOMPARE(target(), m_source);
    else
        QVERIFY(!QFile::exists(m_target));
}

void TestHttpClient::unwritableTarget()
{
    // Neither of the two parent folders exists, and the client is expected to fail rather than
    // create them. init() sets the path back for the next test.
    m_target = m_dir->path() + QStringLiteral("/missing/folder/quintor-win.exe");
    const Outcome outcome = run(m_server->url(QStringLiteral("setup.bin")), false);
    QVERIFY(outcome.failed);
    QVERIFY(!outcome.finished);
}

void TestHttpClient::destroyedClientReportsNothing()
{
    MediaHttpServer::Rule rule;
    // At 20480 bytes a second the 307200 bytes take about 15 seconds, so the client is destroyed
    // in mid-transfer.
    rule.bytesPerSecond = 20 * 1024;
    m_server->setRule(QStringLiteral("setup.bin"), rule);
    int reports = 0;
    QObject context;
    {
        AeaQt::HttpClient client;
        AeaQt::HttpResponse* response = client.get(m_server->url(QStringLiteral("setup.bin")))
                                            .download(m_target)
                                            .onDownloadSuccess(&context, [&](const QString&) { ++reports; })
                                            .onDownloadFailed(&context, [&](const QString&) { ++reports; })
                                            .exec();
        QVERIFY(response);
        // Waiting for the first progress makes sure data is flowing before the client goes. The
        // spy is declared after the client and so is destroyed first.
        QSignalSpy progress(response, &AeaQt::HttpResponse::downloadFileProgress);
        QVERIFY(progress.wait(5000));
    }
    // Gives anything still queued time to arrive; context is alive here, so a late report would be
    // counted.
    QTest::qWait(300);
    QCOMPARE(reports, 0);
    QVERIFY(target().size() < m_source.size());
}

void TestHttpClient::oddReplies_data()
{
    QTest::addColumn<int>("partial"); // bytes of the payload already on disk (resumed), -1 for no file
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("bodyFrom"); // the body is that part of the payload
    QTest::addColumn<int>("bodyBytes");
    QTest::addColumn<qint64>("announced"); // Content-Length sent
    QTest::addColumn<QByteArray>("contentRange");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<int>("chunkBytes");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<int>("kept"); // the file then holds the payload's first bytes; -1 for no file

    const qint64 exact = FakeHttpServer::Response::BodyLength;
    // 1000 to 3999 inclusive is 3000 bytes, what a 4000-byte payload lacks when 1000 are on disk.
    const QByteArray range = "bytes 1000-3999/4000";
    QTest::newRow("empty 200") << -1 << 200 << 0 << 0 << exact << QByteArray() << 0 << 0 << true << 0;
    QTest::newRow("empty 204") << -1 << 204 << 0 << 0 << exact << QByteArray() << 0 << 0 << true << 0;
    QTest::newRow("empty 206 without a range") << 1000 << 206 << 0 << 0 << exact << QByteArray() << 0 << 0 << false
                                               << 1000;
    // The header promises 3000 bytes and none come, so the download fails and the old 1000 stay.
    QTest::newRow("empty 206 of a range") << 1000 << 206 << 0 << 0 << exact << range << 0 << 0 << false << 1000;
    QTest::newRow("truncated") << -1 << 200 << 0 << 1500 << qint64(4000) << QByteArray() << 0 << 0 << false << 1500;
    // No byte of the promised body came, so no file may appear, unlike the complete but empty 200,
    // which leaves an empty one.
    QTest::newRow("truncated before the body") << -1 << 200 << 0 << 0 << qint64(4000) << QByteArray() << 0 << 0
                                               << false << -1;
    // 1000 bytes on disk and 1000 of the 3000 announced make the 2000 kept.
    QTest::newRow("truncated range") << 1000 << 206 << 1000 << 1000 << qint64(3000) << range << 0 << 0 << false
                                     << 2000;
    // The announced length bounds the body: the first 1000 bytes are the whole file and the rest
    // is ignored.
    QTest::newRow("more body than announced") << -1 << 200 << 0 << 4000 << qint64(1000) << QByteArray() << 0 << 0
                                              << true << 1000;
    // The range states a whole of 2000, but 1000 + 3000 bytes end up on disk. That is a failure,
    // though the bytes are kept.
    QTest::newRow("range past the stated whole") << 1000 << 206 << 1000 << 3000 << exact
                                                 << QByteArray("bytes 1000-1999/2000") << 0 << 0 << false << 4000;
    // With no length given, the closed connection is the only mark of the end, so it counts as
    // success.
    QTest::newRow("no length, ended by closing") << -1 << 200 << 0 << 4000 << FakeHttpServer::Response::NoLength
                                                 << QByteArray() << 0 << 0 << true << 4000;
    QTest::newRow("slow to answer") << -1 << 200 << 0 << 4000 << exact << QByteArray() << 1500 << 0 << true << 4000;
    // 4000 bytes in chunks of 400 make ten chunks 100 ms apart, well within the limit in run().
    QTest::newRow("slow body") << -1 << 200 << 0 << 4000 << exact << QByteArray() << 0 << 400 << true << 4000;
    QTest::newRow("slow resumed body") << 1000 << 206 << 1000 << 3000 << exact << range << 300 << 500 << true
                                       << 4000;
}

// Every reply ends in exactly one report, never in a crash; what reached the disk is the payload's
// start, so a later attempt can resume from it.
void TestHttpClient::oddReplies()
{
    QFETCH(int, partial);
    QFETCH(int, status);
    QFETCH(int, bodyFrom);
    QFETCH(int, bodyBytes);
    QFETCH(qint64, announced);
    QFETCH(QByteArray, contentRange);
    QFETCH(int, delayMs);
    QFETCH(int, chunkBytes);
    QFETCH(bool, finished);
    QFETCH(int, kept);

    const QByteArray payload = m_source.left(4000);
    if (partial >= 0)
        writeTarget(payload.left(partial));
    FakeHttpServer server;
    QVERIFY(server.listen());
    // Answers the probe that rows with a partial file cause. It offers ranges, a validator and the
    // full size of 4000, which a resume depends on.
    FakeHttpServer::Response head;
    head.announcedLength = payload.size();
    head.headers = { { "Accept-Ranges", "bytes" }, { "ETag", "\"v1\"" } };
    server.route("HEAD", "/setup.bin", head);
    FakeHttpServer::Response reply;
    reply.status = status;
    reply.body = payload.mid(bodyFrom, bodyBytes);
    reply.announcedLength = announced;
    if (!contentRange.isEmpty())
        reply.headers = { { "Content-Range", contentRange } };
    reply.delayMs = delayMs;
    reply.chunkBytes = chunkBytes;
    reply.chunkDelayMs = chunkBytes > 0 ? 100 : 0;
    server.route("GET", "/setup.bin", reply);

    const Outcome outcome = run(server.baseUrl().toString() + QStringLiteral("/setup.bin"), partial >= 0);
    // Catches silence, which gives 0, as well as a second report.
    QCOMPARE(outcome.reports, 1);
    QVERIFY2(outcome.finished == finished, qPrintable(outcome.error));
    QCOMPARE(outcome.failed, !finished);
    if (!finished)
        QVERIFY(!outcome.error.isEmpty());
    // Separates -1 from 0, since target() returns empty bytes for both.
    QCOMPARE(QFile::exists(m_target), kept >= 0);
    if (kept >= 0)
        QCOMPARE(target(), payload.left(kept));
    // Request 0 is the HEAD probe and request 1 the GET, which asks for "bytes=1000-". value()
    // yields an empty entry instead of asserting if the GET is absent.
    if (partial >= 0)
        QCOMPARE(server.requests().value(1).headers.value("range"), "bytes=" + QByteArray::number(partial) + '-');

    // Starting at -1 lets a first step of 0 pass; after that the count may stand still but not
    // fall.
    qint64 last = -1;
    for (const auto& step : outcome.progress) {
        QVERIFY(step.first >= last);
        // A negative total is skipped, and so are failed rows, whose replies can contradict
        // themselves, such as 4000 bytes against a stated 2000.
        if (step.second >= 0 && finished)
            QVERIFY(step.first <= step.second);
        last = step.first;
    }
    // A body sent in chunks has to show progress on the way and not just once at the end.
    if (chunkBytes > 0)
        QVERIFY(outcome.progress.size() > 1);
}

HARLUNE_TEST_GUILESS_MAIN(TestHttpClient)
#include "tst_httpclient.moc"
