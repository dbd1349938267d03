#include "tests/fakes/BoundTestProcess.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/SuiteInstallation.h"
#include "tests/fakes/TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The running downloader holds a lock on its instance file; the lock goes with the process.
bool downloaderRuns(const TestEnvironment& env)
{
    const int fd = ::open(QFile::encodeName(env.runtimeDir() + QStringLiteral("/harlune_dl.lock")).constData(),
        O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return locked;
}

// The processes running this installation's downloader, by their command lines (the browser's
// helper processes, which run the same program with a "--type=", left out).
QList<qint64> downloadersOf(const SuiteInstallation& install)
{
    QList<qint64> found;
    const QByteArray program = QFile::encodeName(install.path("HarluneDownload"));
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> arguments = cmdline.readAll().split('\0');
        if (arguments.value(0) != program)
            continue;
        bool helper = false;
        for (const QByteArray& argument : arguments)
            helper = helper || argument.startsWith("--type=");
        if (!helper)
            found << pid;
    }
    return found;
}

// The first line of a sanitizer's report in what the programs wrote, the downloader's output
// included; empty when there is none.
QString sanitizerReport(const QString& log)
{
    static const QRegularExpression report(
        QStringLiteral("^.*(runtime error:|ERROR: (AddressSanitizer|LeakSanitizer)).*$"),
        QRegularExpression::MultilineOption);
    return report.match(log).captured(0);
}

// The converter ended as asked: by the SIGTERM it was sent, or by itself with 0, not at a fault of
// its own (a sanitizer's halt ends a process with 1); and neither program reported a fault.
bool endedAsAsked(const QProcess& harlune, const QString& log)
{
    const bool asAsked = harlune.exitStatus() == QProcess::CrashExit ? harlune.exitCode() == SIGTERM
                                                                     : harlune.exitCode() == 0;
    if (asAsked && sanitizerReport(log).isEmpty())
        return true;
    qWarning().noquote() << "exit status" << harlune.exitStatus() << "code" << harlune.exitCode()
                         << "output:\n"
                         << log.right(8000);
    return false;
}

// Ends what a check leaves running, each by its id and in order: SIGTERM, then a bounded wait for
// its own end (which holds the sanitizer run's leak check), also for one that is ending already;
// SIGKILL only for one still there after it.
void endDownloaders(const SuiteInstallation& install)
{
    for (qint64 pid : downloadersOf(install))
        ::kill(pid_t(pid), SIGTERM);
    if (QTest::qWaitFor([&install] { return downloadersOf(install).isEmpty(); }, 30000))
        return;
    for (qint64 pid : downloadersOf(install))
        ::kill(pid_t(pid), SIGKILL);
}

} // namespace

class TestDownloaderWithConverter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { HARLUNE_REQUIRE_PROGRAMS(QStringLiteral("ffprobe"), QStringLiteral("yt-dlp")); }
    void converterStartsAndTalksToTheDownloader();
    void whatBothProgramsKeepIsTheirUsersAlone();
    void startedByAConverterItNeverReached_data();
    void startedByAConverterItNeverReached();
};

void TestDownloaderWithConverter::converterStartsAndTalksToTheDownloader()
{
    FakeHttpServer services;
    QVERIFY(services.listen());
    services.route("POST", "/mp/collect", {204, {}, {}, 0});
    SuiteInstallation install(services.baseUrl());
    QVERIFY(install.isPlaced());
    TestEnvironment env;

    BoundTestProcess harlune;
    QProcessEnvironment processEnv = env.processEnvironment();
    processEnv.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    harlune.setProcessEnvironment(processEnv);
    harlune.start(install.path("Harlune"), {});
    QVERIFY(harlune.waitForStarted());

    // The downloader's output reaches the converter's, so both sides of the talk show in one log.
    QString log;
    const auto collect = [&] { return log += QString::fromUtf8(harlune.readAllStandardError()); };
    QTRY_VERIFY_WITH_TIMEOUT(collect().contains(QStringLiteral("\"connect_suc\"")), 30000);
    // The converter answers with "info" a second later; the downloader keeps what it says.
    QTRY_VERIFY_WITH_TIMEOUT(collect().contains(QStringLiteral("[MainWindow] state: Quintor 3.4.0, e-mail: no")), 60000);
    QVERIFY(collect().contains(QStringLiteral("[MainWindow] hidden")));
    QVERIFY(downloaderRuns(env));

    // The converter ending takes the downloader with it.
    harlune.terminate();
    QVERIFY(harlune.waitForFinished(60000));
    QTRY_VERIFY_WITH_TIMEOUT(!downloaderRuns(env), 60000);
    collect();
    QVERIFY(endedAsAsked(harlune, log));
}

// A fresh start of the converter, which starts the downloader, under the usual mask of 022: every
// folder either program makes for its settings, databases, logs, dumps and state is 0700, every
// file in them 0600. The web engine's own files follow its own rules, inside a private folder.
void TestDownloaderWithConverter::whatBothProgramsKeepIsTheirUsersAlone()
{
    FakeHttpServer services;
    QVERIFY(services.listen());
    services.route("POST", "/mp/collect", { 204, {}, {}, 0 });
    SuiteInstallation install(services.baseUrl());
    QVERIFY(install.isPlaced());
    // The engine keeps its state in the downloader's folder too.
    QVERIFY(placeBuiltFile("libSpindrel.so", QFileInfo(install.path("Harlune")).path()));
    TestEnvironment env;

    BoundTestProcess harlune;
    QProcessEnvironment processEnv = env.processEnvironment();
    processEnv.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    harlune.setProcessEnvironment(processEnv);
    const mode_t mask = ::umask(022);
    harlune.start(install.path("Harlune"), {});
    ::umask(mask);
    QVERIFY(harlune.waitForStarted());
    QString log;
    const auto collect = [&] { return log += QString::fromUtf8(harlune.readAllStandardError()); };
    QTRY_VERIFY_WITH_TIMEOUT(collect().contains(QStringLiteral("[MainWindow] state: ")), 60000);

    const QString converter = env.converterDataDir();
    const QString downloader = env.downloaderDataDir();
    // What a start is known to write, so that the walk below cannot pass over nothing.
    const QStringList written { env.converterDatabase(), converter + QStringLiteral("/user.db"),
        env.downloaderDatabase(), downloader + QStringLiteral("/storage/.lan"),
        downloader + QStringLiteral("/.tessel/version3.json"),
        downloader + QStringLiteral("/.10c5d0172/5a869/58bb80/downloading"),
        converter + QStringLiteral("/logs"), downloader + QStringLiteral("/log"),
        converter + QStringLiteral("/dmp"), downloader + QStringLiteral("/dmp") };
    for (const QString& path : written)
        QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo::exists(path), qPrintable(path), 60000);
    QVERIFY(!QDir(converter + QStringLiteral("/logs")).isEmpty());
    QVERIFY(!QDir(downloader + QStringLiteral("/log")).isEmpty());

    int files = 0;
    for (const QString& root : { converter, downloader }) {
        QVERIFY2(fileMode(root) == 0700, qPrintable(QStringLiteral("%1 %2").arg(fileMode(root), 0, 8).arg(root)));
        const QString webEngine = root + QStringLiteral("/Cache/");
        QDirIterator walk(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
            QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            const QString path = walk.next();
            const QFileInfo info = walk.fileInfo();
            if (info.isDir() && !info.isSymLink()) {
                QVERIFY2(fileMode(path) == 0700,
                    qPrintable(QStringLiteral("%1 %2").arg(fileMode(path), 0, 8).arg(path)));
            } else if (!path.startsWith(webEngine)) {
                ++files;
                QVERIFY2((fileMode(path) & 077) == 0,
                    qPrintable(QStringLiteral("%1 %2").arg(fileMode(path), 0, 8).arg(path)));
            }
        }
    }
    QVERIFY(files >= 6);

    harlune.terminate();
    QVERIFY(harlune.waitForFinished(60000));
    QTRY_VERIFY_WITH_TIMEOUT(!downloaderRuns(env), 60000);
    collect();
    QVERIFY(endedAsAsked(harlune, log));
}

void TestDownloaderWithConverter::startedByAConverterItNeverReached_data()
{
    QTest::addColumn<bool>("byConverter");
    QTest::addColumn<bool>("endsWithItsParent");
    QTest::newRow("started by the converter: ends with it") << true << true;
    QTest::newRow("started by hand: keeps looking") << false << false;
}

// The converter's socket cannot be made, so the downloader keeps retrying to reach it; then the
// process that started the downloader ends.
void TestDownloaderWithConverter::startedByAConverterItNeverReached()
{
    QFETCH(bool, byConverter);
    QFETCH(bool, endsWithItsParent);
    FakeHttpServer services;
    QVERIFY(services.listen());
    services.route("POST", "/mp/collect", {204, {}, {}, 0});
    SuiteInstallation install(services.baseUrl());
    QVERIFY(install.isPlaced());
    // Whatever way the check ends, no downloader of it stays behind.
    struct Leftovers
    {
        const SuiteInstallation& install;
        ~Leftovers() { endDownloaders(install); }
    } leftovers{install};
    TestEnvironment env;
    // Something that is no socket holds the converter's socket name.
    QVERIFY(QDir().mkpath(env.runtimeDir() + QStringLiteral("/Harlune/taken")));

    BoundTestProcess parent;
    QProcessEnvironment processEnv = env.processEnvironment();
    processEnv.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    parent.setProcessEnvironment(processEnv);
    if (byConverter) {
        parent.start(install.path("Harlune"), {});
    } else {
        // A shell starts it and waits, as a terminal would.
        parent.start(QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"), QStringLiteral("\"$0\" & wait"), install.path("HarluneDownload")});
    }
    QVERIFY(parent.waitForStarted());
    QString log;
    const auto collect = [&] { return log += QString::fromUtf8(parent.readAllStandardError()); };
    QTRY_VERIFY_WITH_TIMEOUT(collect().contains(QStringLiteral("[tovrel]: connectToServer failed")), 60000);
    QVERIFY(downloaderRuns(env));
    const QList<qint64> downloaders = downloadersOf(install);
    QCOMPARE(downloaders.size(), 1);

    parent.kill();
    QVERIFY(parent.waitForFinished(60000));
    collect();
    QVERIFY2(sanitizerReport(log).isEmpty(), qPrintable(log.right(8000)));
    if (endsWithItsParent) {
        QTRY_VERIFY_WITH_TIMEOUT(!downloaderRuns(env), 30000);
    } else {
        // A few of its retries later it is still there, looking.
        QTest::qWait(3 * 2000);
        QVERIFY(downloaderRuns(env));
        QCOMPARE(downloadersOf(install), downloaders);
    }
}

HARLUNE_TEST_GUILESS_MAIN(TestDownloaderWithConverter)
#include "tst_downloader_with_converter.moc"
