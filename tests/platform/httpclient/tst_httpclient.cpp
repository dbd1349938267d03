#include "FakeHttpServer.h"
#include "HttpClient.h"
#include "HttpResponse.h"
#include "MediaHttpServer.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

struct Outcome
{
    bool finished = false;
    bool failed = false;
    QString error;
    QList<QPair<qint64, qint64>> progress;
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

private:
    // Runs one download with resume into m_target and waits for its end.
    Outcome run(const QString& url, bool resume = true);
    void writeTarget(const QByteArray& content);
    QByteArray target() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MediaHttpServer> m_server;
    QByteArray m_source;
    QString m_target;
};

void TestHttpClient::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QDir(m_dir->path()).mkdir(QStringLiteral("www"));
    m_source.resize(300 * 1024);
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
                loop.quit();
            })
        .onDownloadFailed(&context,
            [&](const QString& error) {
                outcome.failed = true;
                outcome.error = error;
                loop.quit();
            })
        .exec();
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    return outcome;
}

void TestHttpClient::writeTarget(const QByteArray& content)
{
    QFile file(m_target);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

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
    QTest::newRow("empty file") << 0 << false << true << QByteArray() << true;
    QTest::newRow("shorter file resumes") << 100000 << false << true << QByteArray("bytes=100000-") << true;
    QTest::newRow("complete file") << 300 * 1024 << false << true << QByteArray() << false;
    QTest::newRow("longer file fetched anew") << 300 * 1024 << true << true << QByteArray() << true;
    QTest::newRow("no ranges restarts") << 100000 << false << false << QByteArray() << true;
}

void TestHttpClient::resumeRules()
{
    QFETCH(int, existing);
    QFETCH(bool, garbageTail);
    QFETCH(bool, serverRanges);
    QFETCH(QByteArray, expectedRange);
    QFETCH(bool, expectGet);

    if (existing >= 0)
        writeTarget(m_source.left(existing) + (garbageTail ? QByteArray(500, 'x') : QByteArray()));
    MediaHttpServer::Rule rule;
    rule.noRanges = !serverRanges;
    m_server->setRule(QStringLiteral("setup.bin"), rule);

    const Outcome outcome = run(m_server->url(QStringLiteral("setup.bin")));
    QVERIFY2(outcome.finished, qPrintable(outcome.error));
    QCOMPARE(target(), m_source);
    QVERIFY(!outcome.progress.isEmpty());
    const qint64 total = m_source.size();
    QCOMPARE(outcome.progress.last(), qMakePair(total, total));
    for (const auto& step : outcome.progress)
        QCOMPARE(step.second, total);

    const QList<MediaHttpServer::Request> requests = m_server->requestsFor(QStringLiteral("setup.bin"));
    QList<MediaHttpServer::Request> gets;
    for (const auto& r : requests)
        if (r.method == "GET")
            gets << r;
    const bool probed = existing > 0;
    QCOMPARE(requests.size(), (probed ? 1 : 0) + (expectGet ? 1 : 0));
    if (probed)
        QCOMPARE(requests.first().method, QByteArray("HEAD"));
    QCOMPARE(gets.size(), expectGet ? 1 : 0);
    if (expectGet) {
        QCOMPARE(gets.first().range, expectedRange);
        // A range is always guarded by the validator the server gave.
        QCOMPARE(gets.first().ifRange.isEmpty(), expectedRange.isEmpty());
        if (!expectedRange.isEmpty())
            QVERIFY(outcome.progress.first().first >= existing);
    }
}

void TestHttpClient::interruptedThenResumed()
{
    MediaHttpServer::Rule rule;
    rule.dropAfter = 150 * 1024;
    rule.dropTimes = 1;
    m_server->setRule(QStringLiteral("setup.bin"), rule);
    const QString url = m_server->url(QStringLiteral("setup.bin"));

    const Outcome first = run(url);
    QVERIFY(first.failed);
    QVERIFY(!first.finished);
    const QByteArray partial = target();
    QVERIFY(partial.size() > 0);
    QVERIFY(partial.size() <= 150 * 1024);
    QCOMPARE(partial, m_source.left(partial.size()));

    const Outcome second = run(url);
    QVERIFY2(second.finished, qPrintable(second.error));
    QCOMPARE(target(), m_source);
    const auto requests = m_server->requestsFor(QStringLiteral("setup.bin"));
    QCOMPARE(requests.last().range, "bytes=" + QByteArray::number(partial.size()) + '-');
    QVERIFY(!requests.last().ifRange.isEmpty());
}

void TestHttpClient::failureKeepsPartialFile()
{
    writeTarget(m_source.left(1000));
    MediaHttpServer::Rule rule;
    rule.status = 503;
    m_server->setRule(QStringLiteral("setup.bin"), rule);
    const Outcome outcome = run(m_server->url(QStringLiteral("setup.bin")));
    QVERIFY(outcome.failed);
    QVERIFY(!outcome.error.isEmpty());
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
    QTest::newRow("to http") << QByteArray("MEDIA") << true;
    QTest::newRow("relative") << QByteArray("/file") << true;
    QTest::newRow("endless") << QByteArray("/latest") << false;
    QTest::newRow("to a local file") << QByteArray("file:///etc/hostname") << false;
    QTest::newRow("to ftp") << QByteArray("ftp://127.0.0.1:1/setup.bin") << false;
}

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
    QCOMPARE(outcome.failed, !followed);
    if (followed)
        QCOMPARE(target(), m_source);
    else
        QVERIFY(!QFile::exists(m_target));
}

void TestHttpClient::unwritableTarget()
{
    m_target = m_dir->path() + QStringLiteral("/missing/folder/quintor-win.exe");
    const Outcome outcome = run(m_server->url(QStringLiteral("setup.bin")), false);
    QVERIFY(outcome.failed);
    QVERIFY(!outcome.finished);
}

void TestHttpClient::destroyedClientReportsNothing()
{
    MediaHttpServer::Rule rule;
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
        QSignalSpy progress(response, &AeaQt::HttpResponse::downloadFileProgress);
        QVERIFY(progress.wait(5000));
    }
    QTest::qWait(300);
    QCOMPARE(reports, 0);
    QVERIFY(target().size() < m_source.size());
}

HARLUNE_TEST_GUILESS_MAIN(TestHttpClient)
#include "tst_httpclient.moc"
