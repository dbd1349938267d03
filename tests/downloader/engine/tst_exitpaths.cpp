// A run of the downloader's services ends while the real libSpindrel.so is still at work (a parse
// task probing a stream after its reply, two downloads running) and library rows wait for the
// database writer. Whichever way the process goes (a test main's return, exit() from the event
// loop, the program's quit), it ends cleanly and every waiting row is in the file.

#include "common/core/ProcessServices.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Database.h"
#include "downloader/storage/StoragePath.h"
#include "tests/fakes/MediaHttpServer.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <cstdlib>
#include <optional>
#include <unistd.h>

namespace {

const char kChildVariable[] = "HARLUNE_EXIT_CHILD";
// More rows than the writer, which pauses between rows, writes before the process is gone.
constexpr int kRows = 60;
const QString kRowTitle = QStringLiteral("exit row %1");

} // namespace

class TestExitPaths : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_served;
    MediaHttpServer* m_server = nullptr;

private slots:
    void initTestCase()
    {
        HARLUNE_REQUIRE_PROGRAMS(
            QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"), QStringLiteral("yt-dlp"));
        m_server = new MediaHttpServer(m_served.path());
        QVERIFY(m_server->start());
        TestMedia::makeClip(m_served.filePath(QStringLiteral("clip.mp4")), 2);
        QFile page(m_served.filePath(QStringLiteral("watch.html")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write(
            QStringLiteral("<!DOCTYPE html><html><head><title>Exit clip</title></head><body>"
                           "<video controls><source src=\"%1\" type=\"video/mp4\"></video></body></html>")
                .arg(m_server->url(QStringLiteral("clip.mp4")))
                .toUtf8());
        page.close();
        // ffprobe reads the clip so slowly that it is still at it when the process ends.
        MediaHttpServer::Rule crawl;
        crawl.bytesPerSecond = 64;
        m_server->setRule(QStringLiteral("clip.mp4"), crawl);
        MediaHttpServer::Rule slow;
        slow.bytesPerSecond = 16 * 1024;
        for (const QString& name : { QStringLiteral("a.bin"), QStringLiteral("b.bin") }) {
            QFile file(m_served.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4 * 1024 * 1024, 'x'));
            file.close();
            m_server->setRule(name, slow);
        }
    }

    void cleanupTestCase() { delete m_server; }

    void everyWayOutStopsTheServicesAndKeepsTheRows_data()
    {
        QTest::addColumn<QString>("wayOut");
        QTest::newRow("a test main returns without the event loop") << QStringLiteral("return");
        QTest::newRow("exit() from the event loop") << QStringLiteral("exit");
        QTest::newRow("the program's event loop quits") << QStringLiteral("quit");
    }

    void everyWayOutStopsTheServicesAndKeepsTheRows()
    {
        QFETCH(QString, wayOut);
        const TestEnvironment home;
        QTemporaryDir save;
        const QString job = QStringList { wayOut, m_server->url(QStringLiteral("watch.html")),
            m_server->url(QStringLiteral("a.bin")), m_server->url(QStringLiteral("b.bin")), save.path() }
                                .join(QLatin1Char('\n'));
        QProcess child;
        QProcessEnvironment env = home.processEnvironment();
        env.insert(QLatin1String(kChildVariable), job);
        child.setProcessEnvironment(env);
        QByteArray output;
        connect(&child, &QProcess::readyReadStandardOutput, this,
            [&] { output += child.readAllStandardOutput(); });
        qRegisterMetaType<QProcess::ExitStatus>();
        QSignalSpy finished(&child, &QProcess::finished);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(output.contains("ready") || !finished.isEmpty(), 90000);
        QVERIFY2(output.contains("ready"), "the child's parse or downloads never began");
        const QString databaseFile = QString::fromLocal8Bit(output.mid(output.indexOf("ready ") + 6))
                                         .section(QLatin1Char('\n'), 0, 0);
        const int probesBefore = m_server->requestsFor(QStringLiteral("clip.mp4")).size();
        // The parse task probes the clip after its reply; the process ends while it does.
        QTRY_VERIFY_WITH_TIMEOUT(
            m_server->requestsFor(QStringLiteral("clip.mp4")).size() > probesBefore, 30000);
        child.write("go\n");

        QVERIFY(finished.wait(120000) || !finished.isEmpty());
        const QByteArray errors = child.readAllStandardError();
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() == 0, errors.right(4000).constData());
        for (const char* report :
            { "AddressSanitizer", "runtime error:", "LeakSanitizer", "ThreadSanitizer" })
            QVERIFY2(!errors.contains(report), errors.right(4000).constData());

        int written = -1;
        {
            QSqlDatabase db
                = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("exit_rows"));
            db.setDatabaseName(databaseFile);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("SELECT COUNT(*) FROM library WHERE title LIKE 'exit row %'")));
            QVERIFY(query.next());
            written = query.value(0).toInt();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("exit_rows"));
        QCOMPARE(written, kRows);
    }
};

// The run that ends with work in flight: parses the page, starts both downloads, says "ready" and
// names its database once all three are under way, and on "go" queues the rows and leaves the way it was told
// to.
int runChild(int argc, char* argv[], const QString& job)
{
    QCoreApplication app(argc, argv);
    const QStringList parts = job.split(QLatin1Char('\n'));
    const QString wayOut = parts.value(0);
    // exit() skips the owner a main has; the other ways out end main as usual.
    std::optional<ProcessServices> services;
    if (wayOut != QLatin1String("exit"))
        services.emplace();
    Spindrel::setEnginePath(qEnvironmentVariable("HARLUNE_BIN_DIR") + QStringLiteral("/libSpindrel.so"));
    Spindrel* engine = Spindrel::instance();
    StoragePath::instance()->setLocation(parts.value(4) + QLatin1Char('/'));
    Database* database = Database::instance();

    QEventLoop loop;
    QTextStream out(stdout);
    bool replied = false;
    int begun = 0;
    bool ready = false;
    const auto sayWhenReady = [&] {
        if (!ready && replied && begun >= 2) {
            ready = true;
            out << "ready " << database->filePath() << Qt::endl;
        }
    };
    QObject::connect(engine, &Spindrel::sParseUtubedlUrl, &app, [&](int, int, const QString&, int, int) {
        replied = true;
        sayWhenReady();
    });
    QObject::connect(engine, &Spindrel::sDownloadBegin, &app, [&](int, int code, qlonglong, bool) {
        if (code == 200 || code == 206)
            ++begun;
        sayWhenReady();
    });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        input.setEnabled(false);
        for (int i = 0; i < kRows; ++i) {
            const QString url = QStringLiteral("https://site.example/%1").arg(i);
            database->libraryInsertQueued(QString(), QString(), 720, 0, 0, kRowTitle.arg(i), 1000,
                QStringLiteral("mp4"), QString(), 18, 1, QStringLiteral("video/row%1.mp4").arg(i),
                QStringLiteral("00:10"), url, url, 0, 3, QString());
        }
        if (wayOut == QLatin1String("exit"))
            std::exit(0);
        if (wayOut == QLatin1String("quit"))
            QCoreApplication::quit();
        else
            loop.quit();
    });
    engine->parseUtubedlUrl(parts.value(1), 1, 0);
    engine->downloadFile(parts.value(2), parts.value(4) + QStringLiteral("/a.bin"), QString(), false, 0, 0);
    engine->downloadFile(parts.value(3), parts.value(4) + QStringLiteral("/b.bin"), QString(), false, 0, 0);
    if (wayOut == QLatin1String("quit"))
        return app.exec();
    loop.exec();
    return 0;
}

HARLUNE_TEST_GUILESS_MAIN_WITH_CHILD(TestExitPaths, kChildVariable, runChild)

#include "tst_exitpaths.moc"
