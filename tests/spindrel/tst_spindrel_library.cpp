// libSpindrel.so through its C exports, as any host loads it: its exports, a download over several
// connections with the progress of each, what it refuses to touch, and the rules on ids and
// callbacks. Pausing, restarts, errors and the task limit are tested through the downloader's
// binding (tests/downloader/engine).

#include "spindrel/SpindrelApi.h"
#include "tests/fakes/ChildProcesses.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/fakes/FakeTool.h"
#include "tests/fakes/MediaHttpServer.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <dlfcn.h>

namespace {

struct Event
{
    QByteArray kind;
    int id = 0;
    int a = 0;
    qint64 total = 0;
    qint64 done = 0;
    QByteArray text;
    bool probedBefore = false; // a parse reply: whether ffprobe had started before it
};

QMutex g_mutex;
QList<Event> g_events;
// The log the ffprobe wrapper writes to, looked at when a parse reply comes.
QString g_probeLog;

void record(const Event& e)
{
    QMutexLocker lock(&g_mutex);
    g_events.append(e);
}

QList<Event> eventsOf(int id, const QByteArray& kind = QByteArray())
{
    QMutexLocker lock(&g_mutex);
    QList<Event> out;
    for (const Event& e : g_events)
        if (e.id == id && (kind.isEmpty() || e.kind == kind))
            out.append(e);
    return out;
}

bool hasEvent(int id, const QByteArray& kind, int a)
{
    for (const Event& e : eventsOf(id, kind))
        if (e.a == a)
            return true;
    return false;
}

extern "C" void onBegin(int id, int code, int64_t total)
{
    record({"begin", id, code, total, 0, {}, false});
}
extern "C" void onProgress(int id, int threadIdx, int64_t total, int64_t, int64_t done, int)
{
    record({"progress", id, threadIdx, total, done, {}, false});
}
extern "C" void onDone(int id, int threadIdx)
{
    record({"done", id, threadIdx, 0, 0, {}, false});
}
extern "C" void onState(int id, int state)
{
    record({"state", id, state, 0, 0, {}, false});
}
extern "C" void onParse(int id, int code, const char* text)
{
    QFile log(g_probeLog);
    const bool probed = log.open(QIODevice::ReadOnly) && log.readAll().contains("start");
    record({"parse", id, code, 0, 0, QByteArray(text), probed});
}

// What the engine logged while a message handler of the test was installed.
QStringList g_log;

void keepLog(QtMsgType, const QMessageLogContext&, const QString& message)
{
    QMutexLocker lock(&g_mutex);
    g_log.append(message);
}

bool logged(const QString& text)
{
    QMutexLocker lock(&g_mutex);
    return std::any_of(
        g_log.cbegin(), g_log.cend(), [&text](const QString& line) { return line.contains(text); });
}

QByteArray probeLog()
{
    QFile log(g_probeLog);
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

QByteArray md5Of(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5);
}

void writeRandomFile(const QString& path, qint64 size)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    QByteArray block(1 << 16, Qt::Uninitialized);
    quint32 x = 12345;
    for (qint64 written = 0; written < size; written += block.size()) {
        for (int i = 0; i < block.size(); ++i) {
            x = x * 1103515245 + 12345;
            block[i] = char(x >> 24);
        }
        f.write(block.constData(), qMin<qint64>(block.size(), size - written));
    }
}

} // namespace

class TestSpindrelLibrary : public QObject
{
    Q_OBJECT

private:
    void* m_lib = nullptr;
    decltype(&::downloadFile) m_download = nullptr;
    decltype(&::cancelDownoad) m_cancel = nullptr;
    decltype(&::terminationAll) m_terminate = nullptr;
    decltype(&::parseUtubedlUrl) m_parse = nullptr;
    QTemporaryDir m_served;
    QTemporaryDir m_out;
    MediaHttpServer* m_server = nullptr;

    int download(const QString& name, const QString& target, bool media = false)
    {
        QByteArray buffer(SPINDREL_SAVE_PATH_SIZE, '\0');
        const QByteArray path = target.toLocal8Bit();
        memcpy(buffer.data(), path.constData(), size_t(path.size()));
        return m_download(m_server->url(name).toUtf8().constData(), buffer.data(), media, 0, 0, "");
    }

private slots:
    void initTestCase()
    {
        HARLUNE_REQUIRE_PROGRAMS(
            QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"), QStringLiteral("yt-dlp"));
        const QString lib = qEnvironmentVariable("HARLUNE_BIN_DIR") + QStringLiteral("/libSpindrel.so");
        m_lib = dlopen(lib.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        QVERIFY2(m_lib, dlerror());
        m_download = reinterpret_cast<decltype(m_download)>(dlsym(m_lib, "downloadFile"));
        m_cancel = reinterpret_cast<decltype(m_cancel)>(dlsym(m_lib, "cancelDownoad"));
        m_terminate = reinterpret_cast<decltype(m_terminate)>(dlsym(m_lib, "terminationAll"));
        QVERIFY(m_download && m_cancel && m_terminate);
        reinterpret_cast<decltype(&::setDownloadBeginCallback)>(dlsym(m_lib, "setDownloadBeginCallback"))(onBegin);
        reinterpret_cast<decltype(&::setDownloadingCallback)>(dlsym(m_lib, "setDownloadingCallback"))(onProgress);
        reinterpret_cast<decltype(&::setDownloadDoneCallback)>(dlsym(m_lib, "setDownloadDoneCallback"))(onDone);
        reinterpret_cast<decltype(&::setDownloadOperateStateCallback)>(dlsym(m_lib, "setDownloadOperateStateCallback"))(
            onState);
        reinterpret_cast<decltype(&::setParseUtubedlUrlCallback)>(dlsym(m_lib, "setParseUtubedlUrlCallback"))(onParse);
        m_parse = reinterpret_cast<decltype(m_parse)>(dlsym(m_lib, "parseUtubedlUrl"));
        QVERIFY(m_parse);
        writeRandomFile(m_served.filePath(QStringLiteral("big.bin")), 24 * 1024 * 1024 + 12345);
        writeRandomFile(m_served.filePath(QStringLiteral("small.bin")), 70000);
        m_server = new MediaHttpServer(m_served.path());
        QVERIFY(m_server->start());
    }

    void cleanupTestCase()
    {
        // Also after a skipped or failed start, which left the engine unloaded.
        if (m_terminate)
            m_terminate();
        delete m_server;
    }

    void exportsEveryFunctionTheBindingResolves()
    {
        const char* names[] = {"downloadFile", "pauseDownload", "goonDownload", "cancelDownoad", "stopDownload",
                               "terminationAll", "unzipfile", "checkUpdateYoutbueDl", "parseUtubedlUrl",
                               "requestFromRemoteWwebServer", "setProxyServer", "search", "associate",
                               "associateHistory", "saveAssociateHistory", "eraseAssociateHistory", "setDownloadTask",
                               "parseUrl", "rsaEncrypt", "rsaDecrypt", "performRemoteUrl", "getMediaDuration",
                               "isSearchlistUrl", "isSearchMixedUlr", "isUrlInSupportedSites",
                               "convertSubtitleToLyrics", "convertVideoToMp3", "isLoginCookiesTagMatched",
                               "setDownloadingCallback", "setDownloadBeginCallback", "setDownloadDoneCallback",
                               "setDownloadOperateStateCallback", "setParseUtubedlUrlCallback",
                               "setRequestFromRemoteWwebServerCallback", "setSearchResultCallback",
                               "setAssociateCallback", "setAssociateHistoryCallback", "setPerformRemoteUrlCallback",
                               "setConvertProgressCallback", "setConvertSubtitleToLyricsCallback",
                               "setConvertVideoToMp3Callback", "setSitesLoginUrlInfoCallback", "setMediaMetadatas",
                               "clearBatchParse"};
        for (const char* name : names)
            QVERIFY2(dlsym(m_lib, name), name);
    }

    void downloadsOverSeveralConnections_data()
    {
        // Each connection is held to a rate, as many servers do; the first connection's rate tells
        // how long it would need alone, and the rest is split over more soon after it began.
        QTest::addColumn<int>("bytesPerSecond");
        QTest::newRow("four seconds alone") << 6 * 1024 * 1024;
        QTest::newRow("one and a half seconds alone") << 16 * 1024 * 1024;
    }
    void downloadsOverSeveralConnections()
    {
        QFETCH(int, bytesPerSecond);
        const int before = m_server->requestsFor(QStringLiteral("big.bin")).size();
        MediaHttpServer::Rule perConnection;
        perConnection.bytesPerSecond = bytesPerSecond;
        m_server->setRule(QStringLiteral("big.bin"), perConnection);
        const QString target = m_out.filePath(QStringLiteral("big.out%1").arg(bytesPerSecond));
        const int id = download(QStringLiteral("big.bin"), target, true);
        QVERIFY(id > 0);
        QVERIFY(QTest::qWaitFor([&] { return hasEvent(id, "done", -1); }, 30000));
        QCOMPARE(md5Of(target), md5Of(m_served.filePath(QStringLiteral("big.bin"))));
        QVERIFY(!QFile::exists(target + QStringLiteral(".part")));
        QVERIFY(!QFile::exists(target + QStringLiteral(".rec")));
        const QList<Event> begins = eventsOf(id, "begin");
        QCOMPARE(begins.size(), 1);
        QCOMPARE(begins[0].a, 200);
        QCOMPARE(begins[0].total, QFileInfo(target).size());
        // The server allowed ranges: more than one connection fetched parts of the file.
        QVERIFY(m_server->requestsFor(QStringLiteral("big.bin")).size() - before > 1);
        m_server->setRule(QStringLiteral("big.bin"), {});
        QList<Event> whole;
        for (const Event& e : eventsOf(id, "progress"))
            if (e.a == -1)
                whole.append(e);
        QVERIFY(!whole.isEmpty());
        for (const Event& e : whole)
            QVERIFY(e.done <= e.total);
        QCOMPARE(whole.last().done, QFileInfo(target).size());
    }

    void refusesWhatItMustNotTouch_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("code");
        QTest::newRow("file url") << "file:///etc/passwd" << "/tmp/x" << 1;
        QTest::newRow("relative path") << "http://127.0.0.1:1/x" << "relative/x" << 98;
        QTest::newRow("dot dot") << "http://127.0.0.1:1/x" << "/tmp/../etc/x" << 98;
    }
    void refusesWhatItMustNotTouch()
    {
        QFETCH(QString, url);
        QFETCH(QString, path);
        QByteArray buffer(SPINDREL_SAVE_PATH_SIZE, '\0');
        memcpy(buffer.data(), path.toLocal8Bit().constData(), size_t(path.size()));
        const int id = m_download(url.toUtf8().constData(), buffer.data(), false, 0, 0, "");
        QVERIFY(QTest::qWaitFor([&] { return hasEvent(id, "state", SPINDREL_STATE_FAILED); }, 5000));
        QFETCH(int, code);
        QVERIFY(hasEvent(id, "begin", code));
    }

    void aSavePathWithoutItsEndInTheBufferIsRefused()
    {
        QByteArray buffer(SPINDREL_SAVE_PATH_SIZE, 'a');
        buffer[0] = '/';
        const int id = m_download(m_server->url(QStringLiteral("small.bin")).toUtf8().constData(), buffer.data(), false,
                                  0, 0, "");
        QVERIFY(QTest::qWaitFor([&] { return hasEvent(id, "begin", 98); }, 5000));
    }

    void idsAreUniqueAndCancelSilences()
    {
        MediaHttpServer::Rule slow;
        slow.bytesPerSecond = 100000;
        m_server->setRule(QStringLiteral("small.bin"), slow);
        QSet<int> ids;
        const QString target = m_out.filePath(QStringLiteral("cancelled.out"));
        int id = 0;
        for (int i = 0; i < 5; ++i) {
            id = download(QStringLiteral("small.bin"), target + QString::number(i));
            QVERIFY(id > 0);
            ids.insert(id);
        }
        QCOMPARE(ids.size(), 5);
        QVERIFY(QTest::qWaitFor([&] { return !eventsOf(id, "progress").isEmpty(); }, 10000));
        m_cancel(id);
        const int seen = eventsOf(id).size();
        QTest::qWait(800);
        QCOMPARE(eventsOf(id).size(), seen);
        // A running transfer removes its part when its thread next sees the cancel, which a loaded
        // machine can put off.
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(target + QStringLiteral("4.part")), 10000);
        m_server->setRule(QStringLiteral("small.bin"), {});
    }

    // A <video> whose streams the page leaves unknown: the parse answers with what yt-dlp gave
    // and probes the media beside its reply, not before it; what the probe learnt serves the
    // next reply for the same media.
    void aParseAnswersBeforeItProbes()
    {
        const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
        QVERIFY(!ffprobe.isEmpty());
        QTemporaryDir tools;
        g_probeLog = tools.filePath(QStringLiteral("probe.log"));
        // ffprobe itself, noting when it starts and ends.
        QFile wrapper(tools.filePath(QStringLiteral("ffprobe")));
        QVERIFY(wrapper.open(QIODevice::WriteOnly));
        wrapper.write(QStringLiteral("#!/bin/sh\necho start >> '%1'\n'%2' \"$@\"\nstatus=$?\necho end >> '%1'\n"
                                     "exit $status\n")
                          .arg(g_probeLog, ffprobe)
                          .toUtf8());
        wrapper.close();
        wrapper.setPermissions(wrapper.permissions() | QFileDevice::ExeOwner);
        qputenv("SPINDREL_FFMPEG", tools.path().toLocal8Bit());
        const QString clip
            = TestMedia::makeClip(m_served.filePath(QStringLiteral("probe.mp4")), 1, QStringLiteral("320x180"));
        QVERIFY(!clip.isEmpty());
        QFile page(m_served.filePath(QStringLiteral("probe.html")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write(QStringLiteral("<!DOCTYPE html><html><head><title>Probe clip</title></head><body>"
                                  "<video controls><source src=\"%1\" type=\"video/mp4\"></video></body></html>")
                       .arg(m_server->url(QStringLiteral("probe.mp4")))
                       .toUtf8());
        page.close();
        const QByteArray pageUrl = m_server->url(QStringLiteral("probe.html")).toUtf8();
        const auto replyOf = [](int id) {
            const QList<Event> replies = eventsOf(id, "parse");
            return replies.isEmpty() ? Event() : replies.first();
        };
        const auto firstVideo = [](const Event& reply) {
            return QJsonDocument::fromJson(reply.text)
                .object()
                .value(QLatin1String("data"))
                .toObject()
                .value(QLatin1String("videos"))
                .toArray()
                .at(0)
                .toObject();
        };

        const int first = m_parse(pageUrl.constData(), "");
        QVERIFY(first > 0);
        QVERIFY(QTest::qWaitFor([&] { return !eventsOf(first, "parse").isEmpty(); }, 120000));
        const Event reply = replyOf(first);
        QCOMPARE(reply.a, 200);
        QVERIFY2(!reply.probedBefore, "the reply waited for ffprobe");
        QCOMPARE(firstVideo(reply).value(QLatin1String("url")).toString(), m_server->url(QStringLiteral("probe.mp4")));
        QVERIFY(firstVideo(reply).value(QLatin1String("audio_exist")).toBool());
        // Its height not read yet, the video is named by none (not "0p").
        QCOMPARE(firstVideo(reply).value(QLatin1String("formatNote")).toString(), QString());
        // The probe runs once the reply is out.
        QVERIFY(QTest::qWaitFor([] { return probeLog().contains("end"); }, 60000));

        const int second = m_parse(pageUrl.constData(), "");
        QVERIFY(QTest::qWaitFor([&] { return !eventsOf(second, "parse").isEmpty(); }, 120000));
        const QJsonObject video = firstVideo(replyOf(second));
        QCOMPARE(video.value(QLatin1String("formatNote")).toString(), QStringLiteral("180p"));
        QCOMPARE(video.value(QLatin1String("audio_exist")).toBool(), true);
        QCOMPARE(probeLog().count("start"), 1);
        qunsetenv("SPINDREL_FFMPEG");
        g_probeLog.clear();
    }

    // What a parse answers for what yt-dlp did: its JSON line is the answer even while yt-dlp
    // goes on closing down, and a yt-dlp that printed nothing still tells why.
    void aParseAnswersForWhatYtdlpDid_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::addColumn<int>("sleepMs");
        QTest::addColumn<int>("replyCode");
        QTest::addColumn<QString>("error");

        const QString info = QString::fromUtf8(
            QJsonDocument(QJsonObject{{QStringLiteral("id"), QStringLiteral("x")},
                                      {QStringLiteral("title"), QStringLiteral("Clip")},
                                      {QStringLiteral("formats"),
                                       QJsonArray{QJsonObject{{QStringLiteral("url"), m_server->url(QStringLiteral("small.bin"))},
                                                              {QStringLiteral("ext"), QStringLiteral("mp4")},
                                                              {QStringLiteral("protocol"), QStringLiteral("http")},
                                                              {QStringLiteral("vcodec"), QStringLiteral("avc1")},
                                                              {QStringLiteral("acodec"), QStringLiteral("mp4a")},
                                                              {QStringLiteral("height"), 360}}}}})
                .toJson(QJsonDocument::Compact));
        QTest::newRow("its answer, then a long close-down")
            << 0 << info + QLatin1Char('\n') << QStringLiteral("WARNING: closing\n") << 60000 << 200 << QStringLiteral("0000");
        QTest::newRow("nothing printed, a private clip")
            << 1 << QString() << QStringLiteral("ERROR: [generic] x: Private video\n") << 0 << 200 << QStringLiteral("100032");
        QTest::newRow("nothing printed, the site limits us")
            << 1 << QString() << QStringLiteral("ERROR: HTTP Error 429: Too Many Requests\n") << 0 << 429 << QString();
        QTest::newRow("its answer cut short") << 1 << info.left(20) + QLatin1Char('\n')
                                              << QStringLiteral("ERROR: Unable to download webpage\n") << 0 << 200
                                              << QStringLiteral("3008");
    }

    void aParseAnswersForWhatYtdlpDid()
    {
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFETCH(int, sleepMs);
        QFETCH(int, replyCode);
        QFETCH(QString, error);
        QTemporaryDir tools;
        FakeTool ytdlp(tools.path(), QStringLiteral("yt-dlp"));
        QVERIFY(ytdlp.install());
        ytdlp.script(exitCode, out, err, sleepMs);
        qputenv("SPINDREL_YTDLP", ytdlp.path().toLocal8Bit());
        const QByteArray pageUrl = m_server->url(QStringLiteral("answers.html")).toUtf8();
        const int id = m_parse(pageUrl.constData(), "");
        QVERIFY(id > 0);
        // Well within the fake's close-down: the reply must not wait for its end.
        const bool replied = QTest::qWaitFor([&] { return !eventsOf(id, "parse").isEmpty(); }, 20000);
        qunsetenv("SPINDREL_YTDLP");
        QVERIFY(replied);
        const Event reply = eventsOf(id, "parse").first();
        QCOMPARE(reply.a, replyCode);
        if (!error.isEmpty()) {
            const QJsonObject code = QJsonDocument::fromJson(reply.text).object().value(QLatin1String("code")).toObject();
            QCOMPARE(code.value(QLatin1String("error")).toString(), error);
        }
        QCOMPARE(ytdlp.calls().size(), 1);
        QVERIFY(QTest::qWaitFor([] { return childProcessNames().isEmpty(); }, 60000));
    }

    // A page that makes yt-dlp take more memory than any real page does (a compressed bomb) fails
    // its parse at the bound, and the log says so, instead of filling the machine's memory. The
    // bound is on memory taken, not on address space reserved: a JavaScript runtime that yt-dlp
    // starts for some sites reserves far more than the bound and still runs. The stand-in does
    // what the row says, touching none of that memory, then answers.
    void aParseIsBoundByTheMemoryYtdlpTakes_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("program"); // needed on PATH; empty for none
        QTest::addColumn<QString>("error");

        QTest::newRow("writable memory beyond the bound")
            << "reserved = mmap.mmap(-1, 6 << 30, flags=mmap.MAP_PRIVATE)" << QString() << "3008";
        QTest::newRow("address space reserved, as a JavaScript runtime does")
            << "reserved = mmap.mmap(-1, 16 << 30, flags=mmap.MAP_PRIVATE, prot=0)" << QString() << "0000";
        QTest::newRow("a JavaScript runtime it starts")
            << "subprocess.run(['node', '-e', 'new WebAssembly.Memory({initial: 1})'], check=True)"
            << "node"
            << "0000";
    }

    void aParseIsBoundByTheMemoryYtdlpTakes()
    {
        QFETCH(QString, before);
        QFETCH(QString, program);
        QFETCH(QString, error);
        if (!program.isEmpty())
            HARLUNE_REQUIRE_PROGRAMS(program);
        QTemporaryDir tools;
        const QString path = tools.filePath(QStringLiteral("yt-dlp"));
        QFile ytdlp(path);
        QVERIFY(ytdlp.open(QIODevice::WriteOnly));
        ytdlp.write(
            QStringLiteral("#!/usr/bin/python3\n"
                           "import mmap, subprocess, sys\n"
                           "%1\n"
                           "print('{\"id\": \"x\", \"title\": \"Clip\", \"formats\": [{\"url\": \"%2\", "
                           "\"ext\": \"mp4\", \"protocol\": \"http\", \"vcodec\": \"avc1\", "
                           "\"acodec\": \"mp4a\", \"height\": 360}]}')\n")
                .arg(before, m_server->url(QStringLiteral("small.bin")))
                .toUtf8());
        ytdlp.close();
        QVERIFY(ytdlp.setPermissions(ytdlp.permissions() | QFileDevice::ExeOwner));
        qputenv("SPINDREL_YTDLP", path.toLocal8Bit());
        {
            QMutexLocker lock(&g_mutex);
            g_log.clear();
        }
        const QtMessageHandler handler = qInstallMessageHandler(keepLog);
        const QByteArray pageUrl = m_server->url(QStringLiteral("bomb.html")).toUtf8();
        const int id = m_parse(pageUrl.constData(), "");
        const bool replied
            = id > 0 && QTest::qWaitFor([&] { return !eventsOf(id, "parse").isEmpty(); }, 60000);
        qInstallMessageHandler(handler);
        qunsetenv("SPINDREL_YTDLP");
        QVERIFY(replied);
        const QJsonObject code = QJsonDocument::fromJson(eventsOf(id, "parse").first().text)
                                     .object()
                                     .value(QLatin1String("code"))
                                     .toObject();
        QCOMPARE(code.value(QLatin1String("error")).toString(), error);
        QCOMPARE(logged(QStringLiteral("yt-dlp ran out of the memory it may take")),
            error == QLatin1String("3008"));
        QVERIFY(QTest::qWaitFor([] { return childProcessNames().isEmpty(); }, 60000));
    }

    // The same with the real yt-dlp and a page served as a compressed bomb: a few megabytes that
    // unpack to more than yt-dlp may take. It fails its parse at the bound, in bounded time.
    void aPageServedAsACompressedBombFailsItsParse()
    {
        // One gzip member of 64 MiB of zeros; a gzip stream may hold many members one after another.
        QProcess gzip;
        gzip.start(QStringLiteral("gzip"), {QStringLiteral("-9"), QStringLiteral("-c")});
        QVERIFY(gzip.waitForStarted());
        const QByteArray zeros(64 << 20, '\0');
        gzip.write(zeros);
        gzip.closeWriteChannel();
        QVERIFY(gzip.waitForFinished(60000));
        const QByteArray member = gzip.readAllStandardOutput();
        QVERIFY(!member.isEmpty());
        FakeHttpServer bomb;
        QVERIFY(bomb.listen());
        FakeHttpServer::Response page;
        page.headers = {{"Content-Type", "text/html"}, {"Content-Encoding", "gzip"}};
        // 2.5 GiB unpacked, above the bound.
        page.body = member.repeated(40);
        bomb.route("GET", "/page.html", page);
        {
            QMutexLocker lock(&g_mutex);
            g_log.clear();
        }
        const QtMessageHandler before = qInstallMessageHandler(keepLog);
        const QByteArray pageUrl = bomb.baseUrl().toString().toUtf8() + "/page.html";
        const int id = m_parse(pageUrl.constData(), "");
        // Below the engine's own time-out for a parse.
        const bool replied = id > 0 && QTest::qWaitFor([&] { return !eventsOf(id, "parse").isEmpty(); }, 170000);
        qInstallMessageHandler(before);
        QVERIFY(replied);
        const QJsonObject code
            = QJsonDocument::fromJson(eventsOf(id, "parse").first().text).object().value(QLatin1String("code")).toObject();
        QCOMPARE(code.value(QLatin1String("error")).toString(), QStringLiteral("3008"));
        QVERIFY(logged(QStringLiteral("yt-dlp ran out of the memory it may take")));
        QVERIFY(QTest::qWaitFor([] { return childProcessNames().isEmpty(); }, 60000));
    }

    // The parse answers before yt-dlp has closed down, and yt-dlp may write its cookie jar back
    // as it closes, so the cookie file outlives the reply: it must still be there while yt-dlp's
    // output is open, go once yt-dlp has ended, and yt-dlp must be reaped. A stand-in yt-dlp
    // prints its answer and leaves a helper on its output that waits until the reply has been
    // seen and then reads the cookie file.
    void aParseWithCookiesLeavesNoCookieFile()
    {
        QTemporaryDir tools;
        const QString witness = tools.filePath(QStringLiteral("cookies.seen"));
        const QString replied = tools.filePath(QStringLiteral("replied"));
        const QString info = QString::fromUtf8(QJsonDocument(
            QJsonObject { { QStringLiteral("id"), QStringLiteral("c") },
                { QStringLiteral("title"), QStringLiteral("Cookies") },
                { QStringLiteral("formats"),
                    QJsonArray {
                        QJsonObject { { QStringLiteral("url"), m_server->url(QStringLiteral("small.bin")) },
                            { QStringLiteral("ext"), QStringLiteral("mp4") },
                            { QStringLiteral("protocol"), QStringLiteral("http") },
                            { QStringLiteral("vcodec"), QStringLiteral("avc1") },
                            { QStringLiteral("acodec"), QStringLiteral("mp4a") },
                            { QStringLiteral("height"),
                                360 } } } } }).toJson(QJsonDocument::Compact));
        // The helper starts before the answer (yt-dlp may be ended as soon as it has answered)
        // and has a session of its own, so that the engine's end of a yt-dlp that lingers long
        // after its answer (a slow reply on a loaded machine) does not take it before it has
        // looked.
        QFile helper(tools.filePath(QStringLiteral("helper")));
        QVERIFY(helper.open(QIODevice::WriteOnly));
        helper.write("#!/bin/sh\n"
                     "i=0; while [ ! -e \"$1\" ] && [ $i -lt 1200 ]; do sleep 0.1; i=$((i+1)); done\n"
                     "cat \"$2\" > \"$3.part\" 2>/dev/null || echo missing > \"$3.part\"\n"
                     "mv \"$3.part\" \"$3\"\n");
        helper.close();
        QVERIFY(
            helper.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QFile script(tools.filePath(QStringLiteral("yt-dlp")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\n"
                                    "jar=; prev=\n"
                                    "for a in \"$@\"; do [ \"$prev\" = --cookies ] && jar=$a; prev=$a; done\n"
                                    "setsid '%4' '%2' \"$jar\" '%3' &\n"
                                    "printf '%s\\n' '%1'\n"
                                    "wait\n")
                         .arg(info, replied, witness, helper.fileName())
                         .toUtf8());
        script.close();
        QVERIFY(
            script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        qputenv("SPINDREL_YTDLP", script.fileName().toLocal8Bit());
        const QByteArray pageUrl = m_server->url(QStringLiteral("cookies.html")).toUtf8();
        const int id = m_parse(pageUrl.constData(), "session=secret; theme=dark");
        QVERIFY(id > 0);
        const bool answered = QTest::qWaitFor([&] { return !eventsOf(id, "parse").isEmpty(); }, 60000);
        qunsetenv("SPINDREL_YTDLP");
        QVERIFY(answered);
        QCOMPARE(eventsOf(id, "parse").first().a, 200);
        QFile mark(replied);
        QVERIFY(mark.open(QIODevice::WriteOnly));
        mark.close();
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(witness) && childProcessNames().isEmpty(); }, 60000));
        QFile seen(witness);
        QVERIFY(seen.open(QIODevice::ReadOnly));
        QVERIFY2(seen.readAll().contains("secret"), "the cookie file was gone before yt-dlp closed down");
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR", QStringLiteral("/tmp"));
        QStringList left;
        const auto cookieFiles = [&] {
            left.clear();
            for (const QString& folder :
                QDir(runtime).entryList({ QStringLiteral("spindrel-*") }, QDir::Dirs))
                left += QDir(runtime + QLatin1Char('/') + folder)
                            .entryList({ QStringLiteral("cookies-*") }, QDir::Files);
            return left;
        };
        QVERIFY2(QTest::qWaitFor([&] { return cookieFiles().isEmpty(); }, 10000),
            qPrintable(left.join(QLatin1Char(' '))));
    }

    // The cookie file yt-dlp gets keeps each cookie to where the browser would send it: a domain
    // cookie to its domain and the subdomains, a host-only one to its host alone.
    void aParseHandsYtdlpEachCookieForWhereItGoes()
    {
        QTemporaryDir tools;
        const QString witness = tools.filePath(QStringLiteral("cookies.seen"));
        const QString info = QString::fromUtf8(QJsonDocument(
            QJsonObject { { QStringLiteral("id"), QStringLiteral("s") },
                { QStringLiteral("title"), QStringLiteral("Scopes") },
                { QStringLiteral("formats"),
                    QJsonArray { QJsonObject { { QStringLiteral("url"), m_server->url(QStringLiteral("small.bin")) },
                        { QStringLiteral("ext"), QStringLiteral("mp4") },
                        { QStringLiteral("protocol"), QStringLiteral("http") },
                        { QStringLiteral("vcodec"), QStringLiteral("avc1") },
                        { QStringLiteral("acodec"), QStringLiteral("mp4a") },
                        { QStringLiteral("height"), 360 } } } } }).toJson(QJsonDocument::Compact));
        QFile script(tools.filePath(QStringLiteral("yt-dlp")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\n"
                                    "jar=; prev=\n"
                                    "for a in \"$@\"; do [ \"$prev\" = --cookies ] && jar=$a; prev=$a; done\n"
                                    "cp \"$jar\" '%2'\n"
                                    "printf '%s\\n' '%1'\n")
                         .arg(info, witness)
                         .toUtf8());
        script.close();
        QVERIFY(
            script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        qputenv("SPINDREL_YTDLP", script.fileName().toLocal8Bit());
        // yt-dlp is a stand-in: the page's host is never looked up.
        const int id = m_parse("https://www.example.test/watch?v=1",
            "SID=domain; $Domain=.example.test; PREF=host; $Domain=www.example.test; "
            "other=site; $Domain=.other.test");
        QVERIFY(id > 0);
        const bool answered = QTest::qWaitFor([&] { return !eventsOf(id, "parse").isEmpty(); }, 60000);
        qunsetenv("SPINDREL_YTDLP");
        QVERIFY(answered);
        QFile seen(witness);
        QVERIFY(seen.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromUtf8(seen.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        lines.sort();
        QCOMPARE(lines,
            QStringList({ QStringLiteral("# Netscape HTTP Cookie File"),
                QStringLiteral(".example.test\tTRUE\t/\tTRUE\t0\tSID\tdomain"),
                QStringLiteral("www.example.test\tFALSE\t/\tTRUE\t0\tPREF\thost") }));
    }
};

HARLUNE_TEST_GUILESS_MAIN(TestSpindrelLibrary)
#include "tst_spindrel_library.moc"
