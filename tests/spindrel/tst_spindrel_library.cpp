// libSpindrel.so through its C exports, as any host loads it: downloads from a loopback server
// with several connections, pause and resume by range, a dropped connection, error statuses and
// the rules on ids and callbacks.

#include "MediaHttpServer.h"
#include "SpindrelApi.h"
#include "TestEnvironment.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <QtTest>

#include <dlfcn.h>

namespace {

struct Event
{
    QByteArray kind;
    int id = 0;
    int a = 0;
    qint64 total = 0;
    qint64 done = 0;
};

QMutex g_mutex;
QList<Event> g_events;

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
    record({"begin", id, code, total, 0});
}
extern "C" void onProgress(int id, int threadIdx, int64_t total, int64_t, int64_t done, int)
{
    record({"progress", id, threadIdx, total, done});
}
extern "C" void onDone(int id, int threadIdx)
{
    record({"done", id, threadIdx, 0, 0});
}
extern "C" void onState(int id, int state)
{
    record({"state", id, state, 0, 0});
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
    decltype(&::pauseDownload) m_pause = nullptr;
    decltype(&::goonDownload) m_resume = nullptr;
    decltype(&::cancelDownoad) m_cancel = nullptr;
    decltype(&::terminationAll) m_terminate = nullptr;
    decltype(&::setDownloadTask) m_setTasks = nullptr;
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
        const QString lib = qEnvironmentVariable("HARLUNE_BIN_DIR") + QStringLiteral("/libSpindrel.so");
        m_lib = dlopen(lib.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        QVERIFY2(m_lib, dlerror());
        m_download = reinterpret_cast<decltype(m_download)>(dlsym(m_lib, "downloadFile"));
        m_pause = reinterpret_cast<decltype(m_pause)>(dlsym(m_lib, "pauseDownload"));
        m_resume = reinterpret_cast<decltype(m_resume)>(dlsym(m_lib, "goonDownload"));
        m_cancel = reinterpret_cast<decltype(m_cancel)>(dlsym(m_lib, "cancelDownoad"));
        m_terminate = reinterpret_cast<decltype(m_terminate)>(dlsym(m_lib, "terminationAll"));
        m_setTasks = reinterpret_cast<decltype(m_setTasks)>(dlsym(m_lib, "setDownloadTask"));
        QVERIFY(m_download && m_pause && m_resume && m_cancel && m_terminate && m_setTasks);
        reinterpret_cast<decltype(&::setDownloadBeginCallback)>(dlsym(m_lib, "setDownloadBeginCallback"))(onBegin);
        reinterpret_cast<decltype(&::setDownloadingCallback)>(dlsym(m_lib, "setDownloadingCallback"))(onProgress);
        reinterpret_cast<decltype(&::setDownloadDoneCallback)>(dlsym(m_lib, "setDownloadDoneCallback"))(onDone);
        reinterpret_cast<decltype(&::setDownloadOperateStateCallback)>(dlsym(m_lib, "setDownloadOperateStateCallback"))(
            onState);
        writeRandomFile(m_served.filePath(QStringLiteral("big.bin")), 24 * 1024 * 1024 + 12345);
        writeRandomFile(m_served.filePath(QStringLiteral("small.bin")), 70000);
        m_server = new MediaHttpServer(m_served.path());
        QVERIFY(m_server->start());
    }

    void cleanupTestCase()
    {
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

    void downloadsOverSeveralConnections()
    {
        const QString target = m_out.filePath(QStringLiteral("big.out"));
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
        QVERIFY(m_server->requestsFor(QStringLiteral("big.bin")).size() > 1);
        QList<Event> whole;
        for (const Event& e : eventsOf(id, "progress"))
            if (e.a == -1)
                whole.append(e);
        QVERIFY(!whole.isEmpty());
        for (const Event& e : whole)
            QVERIFY(e.done <= e.total);
        QCOMPARE(whole.last().done, QFileInfo(target).size());
    }

    void pauseAndResumeGoOnByRange()
    {
        MediaHttpServer::Rule slow;
        slow.bytesPerSecond = 20000;
        m_server->setRule(QStringLiteral("small.bin"), slow);
        const QString target = m_out.filePath(QStringLiteral("paused.out"));
        const int id = download(QStringLiteral("small.bin"), target);
        QVERIFY(QTest::qWaitFor([&] {
            const auto p = eventsOf(id, "progress");
            return !p.isEmpty() && p.last().done > 0;
        }, 10000));
        m_pause(id);
        QVERIFY(QTest::qWaitFor([&] { return hasEvent(id, "state", SPINDREL_STATE_PAUSED); }, 10000));
        QVERIFY(QFile::exists(target + QStringLiteral(".part")));
        QVERIFY(!QFile::exists(target));
        m_server->setRule(QStringLiteral("small.bin"), {});
        const int before = m_server->requestsFor(QStringLiteral("small.bin")).size();
        m_resume(id);
        QVERIFY(QTest::qWaitFor([&] { return hasEvent(id, "done", -1); }, 10000));
        QVERIFY(hasEvent(id, "state", SPINDREL_STATE_WAITING));
        QVERIFY(hasEvent(id, "begin", 206));
        const auto after = m_server->requestsFor(QStringLiteral("small.bin")).mid(before);
        QVERIFY(!after.isEmpty());
        QVERIFY2(!after[0].range.startsWith("bytes=0-"), after[0].range.constData());
        QVERIFY(!after[0].ifRange.isEmpty());
        QCOMPARE(md5Of(target), md5Of(m_served.filePath(QStringLiteral("small.bin"))));
    }

    void aDroppedConnectionIsTakenUpAgain()
    {
        QFile::copy(m_served.filePath(QStringLiteral("small.bin")), m_served.filePath(QStringLiteral("drop.bin")));
        MediaHttpServer::Rule drop;
        drop.dropAfter = 20000;
        drop.dropTimes = 2;
        m_server->setRule(QStringLiteral("drop.bin"), drop);
        const QString target = m_out.filePath(QStringLiteral("drop.out"));
        const int id = download(QStringLiteral("drop.bin"), target);
        QVERIFY(QTest::qWaitFor([&] { return hasEvent(id, "done", -1); }, 15000));
        QCOMPARE(md5Of(target), md5Of(m_served.filePath(QStringLiteral("drop.bin"))));
        const auto requests = m_server->requestsFor(QStringLiteral("drop.bin"));
        QCOMPARE(requests.size(), 3);
        QCOMPARE(requests[1].range, QByteArray("bytes=20000-69999"));
    }

    void errorStatusesFailTheDownload_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("403") << 403;
        QTest::newRow("404") << 404;
        QTest::newRow("429") << 429;
    }
    void errorStatusesFailTheDownload()
    {
        QFETCH(int, status);
        const QString name = QStringLiteral("status%1.bin").arg(status);
        MediaHttpServer::Rule rule;
        rule.status = status == 404 ? 0 : status;
        m_server->setRule(name, rule);
        const QString target = m_out.filePath(name);
        const int id = download(name, target);
        QVERIFY(QTest::qWaitFor([&] { return hasEvent(id, "state", SPINDREL_STATE_FAILED); }, 10000));
        QVERIFY(hasEvent(id, "begin", status));
        QVERIFY(!hasEvent(id, "done", -1));
        QVERIFY(!QFile::exists(target));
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
        QVERIFY(!QFile::exists(target + QStringLiteral("4.part")));
        m_server->setRule(QStringLiteral("small.bin"), {});
    }

    void mediaDownloadsKeepToTheTaskLimit()
    {
        m_setTasks(2);
        MediaHttpServer::Rule slow;
        slow.bytesPerSecond = 200000;
        QList<int> ids;
        for (int i = 0; i < 4; ++i) {
            const QString name = QStringLiteral("limit%1.bin").arg(i);
            QFile::copy(m_served.filePath(QStringLiteral("small.bin")), m_served.filePath(name));
            m_server->setRule(name, slow);
            ids.append(download(name, m_out.filePath(name), true));
        }
        int mostAtOnce = 0;
        QVERIFY(QTest::qWaitFor([&] {
            int running = 0;
            for (int id : ids)
                running += !eventsOf(id, "begin").isEmpty() && !hasEvent(id, "done", -1);
            mostAtOnce = qMax(mostAtOnce, running);
            return std::all_of(ids.begin(), ids.end(), [](int id) { return hasEvent(id, "done", -1); });
        }, 20000));
        QCOMPARE(mostAtOnce, 2);
        m_setTasks(3);
    }
};

HARLUNE_TEST_GUILESS_MAIN(TestSpindrelLibrary)
#include "tst_spindrel_library.moc"
