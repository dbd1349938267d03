// What a run of the downloader killed with SIGKILL leaves behind, and what the next start does with
// it. A child process (a real run: the queue, the real libSpindrel.so, yt-dlp and ffmpeg against a
// loopback server) is killed while it downloads a queued record, a file without a record, an HLS
// recording and a thumbnail, and while yt-dlp reads a page with the site's cookies. This process
// is the next start: it loads the engine and the library, and then only what a record can resume
// is still there.

#include "downloader/engine/DataManage.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Database.h"
#include "downloader/storage/StoragePath.h"
#include "tests/fakes/MediaHttpServer.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <dlfcn.h>
#include <unistd.h>

namespace {

const char kChildVariable[] = "HARLUNE_DYING_RUN";

QString enginePath()
{
    return qEnvironmentVariable("HARLUNE_BIN_DIR") + QStringLiteral("/libSpindrel.so");
}

// Paths below `folder` (any depth) whose file name matches `pattern`.
QStringList findFiles(const QString& folder, const QString& pattern)
{
    QStringList found;
    QDirIterator it(folder, {pattern}, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(it.next());
    return found;
}

QString snapshotFolder()
{
    return QFileInfo(StoragePath::getSnapshotPath(QStringLiteral("-"))).path();
}

} // namespace

class TestDeadRunLeftovers : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_served;
    QTemporaryDir m_save;
    MediaHttpServer* m_server = nullptr;
    // Each kind of leftover as the killed run left it, and whether a record can resume it.
    QMap<QString, QStringList> m_leftovers;
    QString m_deadRunFolder;

private slots:
    void initTestCase()
    {
        HARLUNE_REQUIRE_PROGRAMS(QStringLiteral("ffmpeg"));
        m_server = new MediaHttpServer(m_served.path());
        QVERIFY(m_server->start());
        // A server that trickles: each transfer would take minutes, so the kill finds every one
        // mid-way however slowly the run gets going on a busy machine.
        MediaHttpServer::Rule crawl;
        crawl.bytesPerSecond = 200;
        TestMedia::makeClip(m_served.filePath(QStringLiteral("clip.mp4")), 2);
        for (const QString& name : {QStringLiteral("queued.mp4"), QStringLiteral("orphan.mp4")}) {
            QFile::copy(m_served.filePath(QStringLiteral("clip.mp4")), m_served.filePath(name));
            m_server->setRule(name, crawl);
        }
        QFile::copy(m_served.filePath(QStringLiteral("clip.mp4")), m_served.filePath(QStringLiteral("thumb.png")));
        m_server->setRule(QStringLiteral("thumb.png"), crawl);
        QVERIFY(QDir(m_served.path()).mkpath(QStringLiteral("hls")));
        TestMedia::makeMedia(m_served.filePath(QStringLiteral("hls/live.m3u8")),
                             {QStringLiteral("-i"), m_served.filePath(QStringLiteral("clip.mp4")), QStringLiteral("-c"),
                              QStringLiteral("copy"), QStringLiteral("-f"), QStringLiteral("hls"),
                              QStringLiteral("-hls_time"), QStringLiteral("1"), QStringLiteral("-hls_list_size"),
                              QStringLiteral("0"), QStringLiteral("-hls_playlist_type"), QStringLiteral("vod")});
        m_server->setRule(QStringLiteral("hls/live1.ts"), crawl);
        // Markup from the first byte: yt-dlp reads a page to its end, but takes an answer that
        // starts without markup for a direct link after 512 bytes and is done at once.
        QFile page(m_served.filePath(QStringLiteral("slow.html")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<!DOCTYPE html><html><head><title>slow</title></head><body>");
        page.write(QByteArray(40000, ' '));
        page.write("</body></html>");
        page.close();
        m_server->setRule(QStringLiteral("slow.html"), crawl);

        // The run that dies. It shares this process's HOME and runtime folder.
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kChildVariable), m_server->url(QString()) + QLatin1Char('\n') + m_save.path());
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        const QString downloading = StoragePath::getDownloadingPath();
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        QString record;
        QString orphan;
        // What the run has not left yet, for the message when it never does.
        QStringList missing;
        const bool reached = QTest::qWaitFor([&] {
            while (child.canReadLine()) {
                const QString line = QString::fromUtf8(child.readLine()).trimmed();
                if (line.startsWith(QLatin1String("record ")))
                    record = line.mid(7);
                else if (line.startsWith(QLatin1String("orphan ")))
                    orphan = line.mid(7);
            }
            missing.clear();
            if (record.isEmpty() || !QFile::exists(downloading + record + QStringLiteral(".rec")))
                missing << QStringLiteral("record");
            if (orphan.isEmpty() || !QFile::exists(downloading + orphan + QStringLiteral(".rec")))
                missing << QStringLiteral("orphan");
            if (findFiles(downloading, QStringLiteral("*.stream")).isEmpty())
                missing << QStringLiteral("stream");
            if (findFiles(snapshotFolder(), QStringLiteral("*.png.part")).isEmpty())
                missing << QStringLiteral("thumbnail");
            if (findFiles(runtime, QStringLiteral("cookies-*")).isEmpty())
                missing << QStringLiteral("cookies");
            return missing.isEmpty();
        }, 60000);
        QVERIFY2(reached, qPrintable(QStringLiteral("the run never left: ") + missing.join(QStringLiteral(", "))));
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(5000));
        // Its tools die with it; let the system finish them off.
        QTest::qWait(500);

        m_leftovers.insert(QStringLiteral("record"),
            {downloading + record + QStringLiteral(".part"), downloading + record + QStringLiteral(".rec")});
        m_leftovers.insert(QStringLiteral("orphan"),
            {downloading + orphan + QStringLiteral(".part"), downloading + orphan + QStringLiteral(".rec")});
        m_leftovers.insert(QStringLiteral("stream"), findFiles(downloading, QStringLiteral("*.stream")));
        m_leftovers.insert(QStringLiteral("thumbnail"), findFiles(snapshotFolder(), QStringLiteral("*.part")));
        const QStringList cookies = findFiles(runtime, QStringLiteral("cookies-*"));
        m_leftovers.insert(QStringLiteral("cookies"), cookies);
        m_deadRunFolder = QFileInfo(cookies.value(0)).path();
        for (const QStringList& paths : qAsConst(m_leftovers))
            for (const QString& path : paths)
                QVERIFY2(QFile::exists(path), qPrintable(path));

        // The next start.
        QVERIFY(Spindrel::setEnginePath(enginePath()));
        QVERIFY(Spindrel::instance()->isLoaded());
        StoragePath::instance()->setLocation(m_save.path() + QStringLiteral("/"));
        QSignalSpy loaded(DataManage::instance(), &DataManage::sAllLibraryData);
        DataManage::instance()->loadAllLibrary();
        QVERIFY(loaded.wait(20000));
    }

    void cleanupTestCase()
    {
        delete DataManage::instance();
        delete m_server;
    }

    void onlyWhatARecordCanResumeStays_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("kept");
        QTest::newRow("session cookie file") << "cookies" << false;
        QTest::newRow("recording of an HLS stream") << "stream" << false;
        QTest::newRow("partial thumbnail") << "thumbnail" << false;
        QTest::newRow("partial download without a record") << "orphan" << false;
        QTest::newRow("partial download of a queued record") << "record" << true;
    }
    void onlyWhatARecordCanResumeStays()
    {
        QFETCH(QString, kind);
        QFETCH(bool, kept);
        const QStringList paths = m_leftovers.value(kind);
        QVERIFY(!paths.isEmpty());
        for (const QString& path : paths)
            QVERIFY2(QFile::exists(path) == kept, qPrintable(path));
    }

    void theDeadRunsPrivateFolderGoes()
    {
        QVERIFY(!m_deadRunFolder.isEmpty());
        QVERIFY(!QFileInfo::exists(m_deadRunFolder));
    }
};

// The run that is killed: starts everything that leaves files behind, then waits.
int runDying(int argc, char* argv[], const QString& job)
{
    QCoreApplication app(argc, argv);
    const QStringList parts = job.split(QLatin1Char('\n'));
    const QString base = parts.value(0);
    Spindrel::setEnginePath(enginePath());
    Spindrel* engine = Spindrel::instance();
    StoragePath::instance()->setLocation(parts.value(1) + QStringLiteral("/"));
    DataManage* queue = DataManage::instance(&app);
    const QString queuedUrl = base + QStringLiteral("queued.mp4");
    const LibraryItemPtr record = queue->insertLibraryItem(QString(), QString(), 720, 0, false, QStringLiteral("queued"),
        0, QString(), queuedUrl, queuedUrl, QStringLiteral("mp4"), parts.value(1), 18, 0, QString(), false, QString());
    if (!record)
        return 2;
    // The record is written by the database's own thread; it must be stored before the kill.
    while (!Database::instance()->getLibraryItemByInsertTime(record->fileId))
        QThread::msleep(20);
    queue->startItem(record);

    const QString orphan = QUuid::createUuid().toString(QUuid::WithBraces) + QStringLiteral(".mp4");
    engine->downloadFile(base + QStringLiteral("orphan.mp4"), StoragePath::getDownloadingPath() + orphan, QString(),
        true, 2, 0);
    engine->downloadFile(base + QStringLiteral("hls/live.m3u8"),
        StoragePath::getDownloadingPath() + QUuid::createUuid().toString(QUuid::WithBraces) + QStringLiteral(".mp4"),
        QString(), true, 4 | 2, 0);
    const QString thumbnail = base + QStringLiteral("thumb.png");
    engine->downloadFile(thumbnail, StoragePath::getSnapshotPath(thumbnail), QString(), false, 0, 0);
    // A page read with the site's cookies: yt-dlp gets them as a file of the engine's own.
    using Parse = int (*)(const char* url, const char* cookies);
    auto parse = reinterpret_cast<Parse>(
        dlsym(dlopen(enginePath().toLocal8Bit().constData(), RTLD_NOW | RTLD_NOLOAD), "parseUtubedlUrl"));
    if (!parse)
        return 3;
    parse((base + QStringLiteral("slow.html")).toUtf8().constData(), "session=1");

    std::printf("record %s\norphan %s\n", qPrintable(QFileInfo(record->filePath).fileName()), qPrintable(orphan));
    std::fflush(stdout);
    return app.exec();
}

HARLUNE_TEST_GUILESS_MAIN_WITH_CHILD(TestDeadRunLeftovers, kChildVariable, runDying)

#include "tst_deadrunleftovers.moc"
