/*
 * Starts the built converter as a real process and checks its behaviour from outside, through its
 * exit status, standard error, data folder, database, local socket and the requests it sends.
 * Before each test, init() sets up a loopback server, a program folder whose deployment settings
 * name that server, and a separate environment; cleanup() takes them down again. A test prepares
 * files or server routes first, since the program acts on them while starting, then calls
 * Installation::start() and polls for a visible effect. Log text gathered by collect() often
 * serves as the signal that a start-up step is over, and stop() ends the process.
 */
#include "common/core/QAESEncryption.h"
#include "tests/fakes/BoundTestProcess.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/fakes/FakeTool.h"
#include "tests/fakes/TestEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <memory>

#include <csignal>

namespace {

// The program starts slowly on a loaded machine; no wait below is a time limit.
constexpr int ProgramWaitMs = 60000;

// The deployment settings carry this pair to the converter, and the remote configuration test
// encrypts with it. Both sides must use the same values, or the program can't decrypt the answer.
const QByteArray kKey = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
const QByteArray kIv = "fedcba9876543210";

// One converter installation in a program folder of its own: the real binary, a recording fake
// downloader beside it, and deployment settings that point every service at a loopback server.
class Installation
{
public:
    // Everything the program looks for must be on disk before start(): the binary, the fake
    // downloader and data/deployment.json. A failed copy of the binary is kept in m_placed,
    // because a constructor can't fail a test; init() checks it through isPlaced().
    explicit Installation(const QUrl& services)
    {
        m_placed = placeBuiltFile("Harlune", m_dir.path());
        downloader.install();
        downloader.script(0, QString(), QString(), 60000);
        QDir().mkpath(m_dir.path() + QStringLiteral("/data"));
        // The file is closed, and so flushed, when this object goes out of scope at the end of the
        // constructor, before a process can read it.
        QFile settings(m_dir.path() + QStringLiteral("/data/deployment.json"));
        settings.open(QIODevice::WriteOnly);
        const QString base = services.toString();
        settings.write(QJsonDocument(QJsonObject{{QStringLiteral("remoteConfigBaseUrl"), base},
                                                 {QStringLiteral("remoteConfigKey"), QString::fromLatin1(kKey)},
                                                 {QStringLiteral("remoteConfigIv"), QString::fromLatin1(kIv)},
                                                 {QStringLiteral("gaCollectUrl"), base},
                                                 {QStringLiteral("gaCookieHomePage"), base},
                                                 {QStringLiteral("makerWebSite"), base},
                                                 {QStringLiteral("makerFileService"), base},
                                                 {QStringLiteral("makerDownloadSite"), base},
                                                 {QStringLiteral("accountService"), base}})
                           .toJson());
    }

    QString program() const { return m_dir.path() + QStringLiteral("/Harlune"); }

    // Starts the converter with a private HOME; its stderr is collected into log(), or with
    // `errorWithoutReader` goes to a pipe no one reads any more.
    std::unique_ptr<QProcess> start(
        const TestEnvironment& env, const QStringList& args = {}, bool errorWithoutReader = false)
    {
        // The caller owns the process. If a failed check leaves a test early, destroying the
        // pointer also kills a child that is still running.
        auto process = std::make_unique<BoundTestProcess>();
        process->setProcessEnvironment(env.processEnvironment());
        process->setProcessChannelMode(QProcess::SeparateChannels);
        // Null means that the closed pipe could not be set up and nothing was started. It can
        // occur just with errorWithoutReader, so the test that passes true checks the pointer
        // first.
        if (errorWithoutReader && !process->setStandardErrorToClosedPipe())
            return nullptr;
        process->start(program(), args);
        return process;
    }

    bool isPlaced() const { return m_placed; }

    // Must stay declared before downloader, whose initializer uses this path. Members are
    // destroyed in reverse order, so the folder is removed after the fake tool is gone.
    QTemporaryDir m_dir;
    bool m_placed = true;
    FakeTool downloader{m_dir.path(), QStringLiteral("HarluneDownload")};
};

// Reading drains the process's buffer, so each call yields just the new text. Adding it to the
// caller's log lets a polled condition find a line that arrived in pieces or during an earlier
// poll. Use one log per process for its whole life.
QString collect(QProcess& p, QString& log)
{
    log += QString::fromUtf8(p.readAllStandardError());
    return log;
}

// Asks the process to end and kills it if it is still there after 5 s, then waits up to 5 s more,
// so a hung program costs about 10 s. A process that has already ended is left as it is. The exit
// status isn't checked here; tests that care about it wait for the end themselves.
void stop(QProcess& p)
{
    if (p.state() != QProcess::NotRunning) {
        p.terminate();
        if (!p.waitForFinished(5000))
            p.kill();
        p.waitForFinished(5000);
    }
}

} // namespace

// Qt Test runs the private slots as tests, with init() before and cleanup() after each one, so no
// test sees the files, requests or downloader calls of another.
class TestConverterStartup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void freshStartCreatesDataAndLaunchesDownloader();
    void historyLockedAtStartKeepsItsSettings();
    void secondStartExitsAndRaisesTheFirst();
    void deadRunOutputsGoAndDataStaysPrivate();
    void keptOutputsStayAndAreNamedAtEachStart();
    void unknownOptionEndsWithOne();
    void connectedDownloaderGetsInfo();
    void remoteConfigurationIsFetchedAndDecrypted();
    void unreachableConfigurationKeepsDefaults();
    void aStandardErrorNoOneReadsDoesNotEndIt();

private:
    std::unique_ptr<FakeHttpServer> m_server;
    std::unique_ptr<Installation> m_install;
    std::unique_ptr<TestEnvironment> m_env;
};

void TestConverterStartup::init()
{
    // The server has to listen before Installation is built, because baseUrl() is written into the
    // deployment settings at that point. The analytics route is answered with an empty 204 for all
    // tests; configuration routes are added by the tests that need them.
    m_server = std::make_unique<FakeHttpServer>();
    QVERIFY(m_server->listen());
    m_server->route("POST", "/mp/collect", {204, {}, {}, 0});
    m_install = std::make_unique<Installation>(m_server->baseUrl());
    QVERIFY(m_install->isPlaced());
    m_env = std::make_unique<TestEnvironment>();
}

void TestConverterStartup::cleanup()
{
    // The server goes last, so the address in the deployment settings stays served until the
    // installation and environment are gone.
    m_install.reset();
    m_env.reset();
    m_server.reset();
}

void TestConverterStartup::freshStartCreatesDataAndLaunchesDownloader()
{
    auto harlune = m_install->start(*m_env);
    QVERIFY(harlune->waitForStarted());

    // Calls are counted, not just detected: two launches would fail here as well as none.
    QTRY_COMPARE_WITH_TIMEOUT(m_install->downloader.calls().size(), 1, ProgramWaitMs);
    QCOMPARE(m_install->downloader.calls().first(),
             (QStringList{QStringLiteral("-m"), QStringLiteral("-product=Harlune"), QStringLiteral("-version=3.4.0"),
                          QStringLiteral("-lan=en"), QStringLiteral("-isLogin=0")}));

    const QString dbFile = m_env->converterDatabase();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dbFile), ProgramWaitMs);
    {
        // The connection and its queries live in this inner block because removeDatabase() must
        // run after every object using the connection is destroyed; otherwise Qt warns that it is
        // still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(dbFile);
        QVERIFY(db.open());
        // Gives an empty string when the table doesn't exist yet, the query fails or the key has
        // no row. The poll below can therefore begin as soon as the file exists, before the
        // converter has filled it.
        auto configValue = [&db](const QString& key) {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("SELECT value FROM config WHERE param = :key"));
            q.bindValue(QStringLiteral(":key"), key);
            return q.exec() && q.next() ? q.value(0).toString() : QString();
        };
        // The file appears before its contents, so this waits for a row. The checks that follow
        // read once and rely on their rows being present when this one is. The key's spelling is
        // the stored one and must match exactly.
        QTRY_VERIFY_WITH_TIMEOUT(!configValue(QStringLiteral("firstIntallTime")).isEmpty(), ProgramWaitMs);
        QCOMPARE(configValue(QStringLiteral("dbversion")), QStringLiteral("2"));
        QVERIFY(QRegularExpression(QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"))
                    .match(configValue(QStringLiteral("gaClientID")))
                    .hasMatch());
        QVERIFY(QDateTime::fromString(configValue(QStringLiteral("firstIntallTime")),
                                      QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                    .isValid());
        // A SELECT gives its column names even when the table has no rows, as after a fresh start.
        // The comparison covers the order of the columns too.
        QSqlQuery columns(db);
        QVERIFY(columns.exec(QStringLiteral("SELECT * FROM convert_history")));
        const QSqlRecord record = columns.record();
        QStringList names;
        for (int i = 0; i < record.count(); ++i)
            names << record.fieldName(i);
        QCOMPARE(names, (QStringList{QStringLiteral("id"), QStringLiteral("date"), QStringLiteral("src_path"),
                                     QStringLiteral("dest_path"), QStringLiteral("convert_type"),
                                     QStringLiteral("resolution"), QStringLiteral("duration"),
                                     QStringLiteral("thumbnail")}));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    stop(*harlune);
}

// Another program holds the history so that nothing can read it while the converter starts: the start
// goes on without it, and what it could not read is not taken as unset and written over.
void TestConverterStartup::historyLockedAtStartKeepsItsSettings()
{
    // SQLite creates a missing database file but not its folder, and no converter has run yet to
    // make it.
    const QString dbFile = m_env->converterDatabase();
    QVERIFY(QDir().mkpath(QFileInfo(dbFile).path()));
    const QString clientId = QStringLiteral("{6f1c2a3e-93b1-4f57-a3a2-0d4c1e5b7a90}");
    const QString firstStart = QStringLiteral("2024-03-01 09:15:00");
    QString log;
    std::unique_ptr<QProcess> harlune;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        db.setDatabaseName(dbFile);
        QVERIFY(db.open());
        QSqlQuery query(db);
        // The tables and rows are committed one statement at a time before the last statement
        // opens the exclusive transaction. The later ROLLBACK thus gives up the lock without
        // undoing the prepared settings.
        for (const QString& sql :
            { QStringLiteral("CREATE TABLE config ( id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
                             "param TEXT NOT NULL, value TEXT NOT NULL)"),
                QStringLiteral(
                    "CREATE TABLE convert_history ( id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, date TEXT "
                    "NOT NULL, src_path TEXT NOT NULL, dest_path TEXT NOT NULL, convert_type TEXT, "
                    "resolution TEXT, duration TEXT, thumbnail BLOB)"),
                QStringLiteral(
                    "INSERT INTO config(param, value) VALUES ('dbversion', '2'), ('gaClientID', '%1'), "
                    "('firstIntallTime', '%2')")
                    .arg(clientId, firstStart),
                QStringLiteral("BEGIN EXCLUSIVE") })
            QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));

        harlune = m_install->start(*m_env);
        QVERIFY(harlune->waitForStarted());
        // The start has read the settings once it reports the run to the analytics service.
        const auto reported = [this] {
            for (const auto& request : m_server->requests()) {
                if (request.path == "/mp/collect")
                    return true;
            }
            return false;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(reported(), qPrintable(collect(*harlune, log).right(3000)), ProgramWaitMs);
        // Checked before the ROLLBACK, so the window must have been shown without access to the
        // history. Text already drained by the poll above is still in log.
        QVERIFY(collect(*harlune, log).contains(QStringLiteral("[Startup] main window shown")));
        QVERIFY(query.exec(QStringLiteral("ROLLBACK")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    // The writes put off during the lock must reach the database before the process is stopped.
    // Without this wait the comparison below could pass simply because nothing had been written
    // yet.
    QTRY_VERIFY_WITH_TIMEOUT(
        collect(*harlune, log).contains(QStringLiteral("held writes written")), ProgramWaitMs);
    stop(*harlune);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(dbFile);
        QVERIFY(db.open());
        QSqlQuery query(db);
        // ORDER BY fixes the sequence, 'firstIntallTime' before 'gaClientID'. Comparing the whole
        // list catches added rows as well as changed values: a second gaClientID would give three
        // entries instead of two.
        QVERIFY(query.exec(QStringLiteral("SELECT param, value FROM config WHERE param IN ('gaClientID', "
                                          "'firstIntallTime') ORDER BY param")));
        QStringList rows;
        while (query.next())
            rows << query.value(0).toString() + QLatin1Char('=') + query.value(1).toString();
        QCOMPARE(rows,
            (QStringList {
                QStringLiteral("firstIntallTime=") + firstStart, QStringLiteral("gaClientID=") + clientId }));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
}

void TestConverterStartup::secondStartExitsAndRaisesTheFirst()
{
    QString firstLog;
    auto first = m_install->start(*m_env);
    QVERIFY(first->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(m_install->downloader.calls().size() == 1, ProgramWaitMs);
    // Let the first converter finish its own start-up writes before looking at the data folder.
    QTRY_VERIFY_WITH_TIMEOUT(collect(*first, firstLog).contains(QStringLiteral("[UrlConfig]")), ProgramWaitMs);

    // Hidden entries are included because the working folder's name starts with a dot. This
    // compares the names at the top level of the data folder, not file contents or what lies
    // deeper.
    const QStringList before = QDir(m_env->converterDataDir()).entryList(QDir::AllEntries | QDir::Hidden);
    auto second = m_install->start(*m_env);
    QVERIFY(second->waitForFinished(ProgramWaitMs));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 255); // -1 as seen by the parent
    QCOMPARE(QDir(m_env->converterDataDir()).entryList(QDir::AllEntries | QDir::Hidden), before);

    QTRY_VERIFY_WITH_TIMEOUT(collect(*first, firstLog).contains(QStringLiteral("window activated on a second start")), ProgramWaitMs);
    // Still one call after the second process has ended, so that process did not launch a
    // downloader of its own.
    QCOMPARE(m_install->downloader.calls().size(), 1);
    stop(*first);
}

void TestConverterStartup::deadRunOutputsGoAndDataStaysPrivate()
{
    // What a converter killed during its runs leaves behind, and what a failed placement kept.
    const QString temp = m_env->converterDataDir() + QStringLiteral("/.10c5d0172/temp/");
    QVERIFY(QDir().mkpath(temp));
    // True only if all four bytes were accepted; the file is closed on return, so it is complete
    // before the converter starts.
    const auto touch = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("data") == 4;
    };
    // The two names beginning with .pending stand for unfinished outputs and must disappear during
    // the start. The kept_ file beside them must survive, which shows that the folder isn't simply
    // emptied.
    const QString video = temp + QStringLiteral(".pending_0d5c.mp4");
    const QString picture = temp + QStringLiteral(".pending{7f3e}.png");
    const QString kept = temp + QStringLiteral("kept_5a1b.mp4");
    QVERIFY(touch(video) && touch(picture) && touch(kept));

    QString log;
    auto harlune = m_install->start(*m_env);
    QVERIFY(harlune->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(collect(*harlune, log).contains(QStringLiteral("[UrlConfig]")), ProgramWaitMs);
    QVERIFY(!QFile::exists(video));
    QVERIFY(!QFile::exists(picture));
    QVERIFY(QFile::exists(kept));

    // A second start leaves the running converter's temporary outputs alone.
    QVERIFY(touch(video));
    auto second = m_install->start(*m_env);
    QVERIFY(second->waitForFinished(ProgramWaitMs));
    QVERIFY(QFile::exists(video));

    // Keeps just the group and other bits, so 0 means private to the owner. A file with mode 0600
    // gives 0, while 0640 leaves ReadGroup set and fails.
    const auto mode = [](const QString& path) {
        return int(QFileInfo(path).permissions()
            & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
                | QFile::ExeOther));
    };
    const QString data = m_env->converterDataDir();
    const QString database = m_env->converterDatabase();
    QVERIFY(QFile::exists(database));
    QStringList open { database, QFileInfo(database).path(), data + QStringLiteral("/.10c5d0172"), temp,
        data + QStringLiteral("/logs"), data + QStringLiteral("/dmp"),
        // Qt's own settings, where the file chooser keeps its recent folders, and their folder.
        m_env->home() + QStringLiteral("/.config/QtProject.conf"),
        m_env->home() + QStringLiteral("/.config") };
    // An empty list would add nothing to the paths below and let the log files go unchecked, so at
    // least one is required.
    const QStringList logs = QDir(data + QStringLiteral("/logs")).entryList({ "*.log" }, QDir::Files);
    QVERIFY(!logs.isEmpty());
    for (const QString& name : logs)
        open << data + QStringLiteral("/logs/") + name;
    for (const QString& path : qAsConst(open)) {
        // Existence comes first because a missing path has no permission bits and would pass the
        // mode check.
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        QVERIFY2(mode(path) == 0, qPrintable(path));
    }
    stop(*harlune);
}

// A file a run kept because the output folder refused it stays, quit after quit, until the user
// has moved or deleted it, and each start says where it is; the rest of the working folder goes.
void TestConverterStartup::keptOutputsStayAndAreNamedAtEachStart()
{
    const QString temp = m_env->converterDataDir() + QStringLiteral("/.10c5d0172/temp/");
    QVERIFY(QDir().mkpath(temp));
    const auto touch = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("data") == 4;
    };
    const QString kept = temp + QStringLiteral("kept_5a1b.mp3");
    QVERIFY(touch(kept));
    // The first pass shows that the file outlives a start and a quit, the second that it is named
    // again afterwards. The log is new in each pass, so a mention from the first run can't satisfy
    // the second.
    for (int run = 1; run <= 2; ++run) {
        QString log;
        auto harlune = m_install->start(*m_env);
        QVERIFY(harlune->waitForStarted());
        QTRY_VERIFY2_WITH_TIMEOUT(collect(*harlune, log).contains(kept), qPrintable(QString::number(run)), ProgramWaitMs);
        // Created once the start has already named the kept file, so the check after the exit
        // shows what happens to a working file that appears during the run.
        const QString scratch = temp + QStringLiteral("compress_preview.mp4");
        QVERIFY(touch(scratch));
        // Ends in order, through the window's own end.
        harlune->terminate();
        QVERIFY(harlune->waitForFinished(ProgramWaitMs));
        // terminate() sends SIGTERM on Unix. A program that didn't handle it would be reported as
        // CrashExit, so NormalExit with code 0 shows an orderly quit.
        QCOMPARE(harlune->exitStatus(), QProcess::NormalExit);
        QCOMPARE(harlune->exitCode(), 0);
        QVERIFY2(QFile::exists(kept), qPrintable(QString::number(run)));
        QVERIFY(!QFile::exists(scratch));
    }
}

void TestConverterStartup::unknownOptionEndsWithOne()
{
    auto harlune = m_install->start(*m_env, {QStringLiteral("--no-such-option")});
    // The program must end by itself; nothing here asks it to. The empty call list then shows that
    // the option was refused before the downloader was launched.
    QVERIFY(harlune->waitForFinished(ProgramWaitMs));
    QCOMPARE(harlune->exitCode(), 1);
    QVERIFY(m_install->downloader.calls().isEmpty());
}

void TestConverterStartup::connectedDownloaderGetsInfo()
{
    auto harlune = m_install->start(*m_env);
    QVERIFY(harlune->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(m_install->downloader.calls().size() == 1, ProgramWaitMs);

    QLocalSocket client;
    const QString socketPath = m_env->runtimeDir() + QStringLiteral("/Harlune");
    // The comma expression makes a new connection attempt at each poll and tests the result of the
    // 200 ms wait, so a socket that isn't listening yet just leads to another try.
    QTRY_VERIFY_WITH_TIMEOUT((client.connectToServer(socketPath), client.waitForConnected(200)), ProgramWaitMs);
    QElapsedTimer sinceHello;
    client.write(QJsonDocument(QJsonObject{{QStringLiteral("type"), QStringLiteral("connect_suc")}}).toJson());
    QVERIFY(client.waitForBytesWritten(5000));
    // Started after the message has been written, so the measured time can be slightly shorter
    // than the converter's own wait. The 900 ms bound leaves 100 ms for that.
    sinceHello.start();

    QByteArray received;
    // The answer may arrive in several reads. Indented QJsonDocument output ends in a closing
    // brace and a newline, and this object has no nested one, so that ending marks the complete
    // message.
    QTRY_VERIFY_WITH_TIMEOUT((received += client.readAll(), received.endsWith("}\n")), ProgramWaitMs);
    // The answer waits a second; how much longer it takes depends on the machine's load.
    const qint64 elapsed = sinceHello.elapsed();
    QVERIFY2(elapsed >= 900, qPrintable(QString::number(elapsed)));
    // Compared as parsed objects, so the order of the keys on the wire doesn't matter.
    QCOMPARE(QJsonDocument::fromJson(received).object(),
             (QJsonObject{{QStringLiteral("type"), QStringLiteral("info")},
                          {QStringLiteral("product"), QStringLiteral("Quintor")},
                          {QStringLiteral("version"), QStringLiteral("3.4.0")}}));
    // Indented JSON on the wire, as the downloader expects.
    QVERIFY(received.contains("\n    \"type\": \"info\""));
    stop(*harlune);
}

void TestConverterStartup::remoteConfigurationIsFetchedAndDecrypted()
{
    // The number of keys here must agree with the "2 keys" in the log line awaited below.
    const QByteArray plain = QJsonDocument(QJsonObject{{QStringLiteral("helpUrl"), QStringLiteral("https://help.example/")},
                                                       {QStringLiteral("argSite"), 7}})
                                 .toJson(QJsonDocument::Compact);
    const QByteArray cipher =
        QAESEncryption::encrypt(QAESEncryption::AES_256, QAESEncryption::CBC, plain, kKey, kIv, QAESEncryption::PKCS7);
    // The service wraps the encrypted bytes as base64 text under "data". The route has to be in
    // place before start(), since the converter asks during its start.
    m_server->route("POST", "/cliconf/harlune",
                    {200, QJsonDocument(QJsonObject{{QStringLiteral("data"), QString::fromLatin1(cipher.toBase64())}})
                              .toJson(),
                     {}, 0});
    QString log;
    auto harlune = m_install->start(*m_env);
    QVERIFY(harlune->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(collect(*harlune, log).contains(QStringLiteral("[UrlConfig] remote configuration loaded, 2 keys")), ProgramWaitMs);
    // The recorded requests include analytics calls, so they are filtered by path. Without the
    // flag, a run with no configuration request would pass, as the checks in the loop would never
    // execute.
    bool sawRequest = false;
    for (const auto& request : m_server->requests()) {
        if (request.path == "/cliconf/harlune") {
            QCOMPARE(request.method, QByteArray("POST"));
            QVERIFY(request.body.isEmpty());
            sawRequest = true;
        }
    }
    QVERIFY(sawRequest);
    // Searches everything collected up to the "loaded" line, which spans the time in which the key
    // was used.
    QVERIFY(!log.contains(QString::fromLatin1(kKey)));
    stop(*harlune);
}

void TestConverterStartup::unreachableConfigurationKeepsDefaults()
{
    // The answer is held back for 20000 ms, the figure the elapsed time is compared with below;
    // change both together.
    m_server->route("POST", "/cliconf/harlune", {200, "{}", {}, 20000});
    QElapsedTimer sinceAsked;
    // Timing begins when the request reaches the server, so a slow program start doesn't count. If
    // no request came, the timer stays invalid and the isValid() check fails.
    connect(m_server.get(), &FakeHttpServer::requestReceived, this, [&sinceAsked](const FakeHttpServer::Request& r) {
        if (r.path == "/cliconf/harlune")
            sinceAsked.start();
    });
    QString log;
    auto harlune = m_install->start(*m_env);
    QVERIFY(harlune->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(collect(*harlune, log).contains(QStringLiteral("[UrlConfig] remote configuration unavailable")), ProgramWaitMs);
    QVERIFY(sinceAsked.isValid());
    // Given up at the limit, long before the service's late answer (a finer bound fails on a
    // loaded machine).
    QVERIFY2(sinceAsked.elapsed() < 20000, qPrintable(QString::number(sinceAsked.elapsed())));
    stop(*harlune);
}

// Started from a terminal that is then closed, or piped into a logger that has ended: its log
// lines go nowhere, and it goes on.
void TestConverterStartup::aStandardErrorNoOneReadsDoesNotEndIt()
{
    auto harlune = m_install->start(*m_env, {}, true);
    QVERIFY(harlune);
    QVERIFY(harlune->waitForStarted());
    // Reaching the downloader launch shows that the converter got through this part of its start
    // with nobody reading its standard error.
    QTRY_VERIFY2_WITH_TIMEOUT(m_install->downloader.calls().size() == 1,
        qPrintable(QStringLiteral("exit %1").arg(harlune->exitCode())), ProgramWaitMs);
    // A line reaches the log file only after it was written to standard error.
    const QDir logs(m_env->converterDataDir() + QStringLiteral("/logs"));
    // First a log file must exist, then it must have content, as it may be created before its
    // first line is written.
    QTRY_VERIFY_WITH_TIMEOUT(!logs.entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty(), ProgramWaitMs);
    QFile log(logs.filePath(logs.entryList(QDir::Files).first()));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(log).size() > 0, ProgramWaitMs);
    QCOMPARE(harlune->state(), QProcess::Running);
    harlune->terminate();
    QVERIFY(harlune->waitForFinished(ProgramWaitMs));
    // After a death by signal on Unix, exitCode() holds the signal number, so SIGPIPE can be told
    // apart from other endings. The status is tested first because an ordinary exit could return
    // the same number.
    QVERIFY2(
        harlune->exitStatus() == QProcess::NormalExit || harlune->exitCode() != SIGPIPE, "ended by SIGPIPE");
}

// The generated file included below holds the meta-object code, which a Q_OBJECT class defined in
// a .cpp file needs in the same source file.
HARLUNE_TEST_GUILESS_MAIN(TestConverterStartup)
#include "tst_converter_startup.moc"
