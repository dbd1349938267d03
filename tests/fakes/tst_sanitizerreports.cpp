#include "tests/fakes/BoundTestProcess.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/fakes/SuiteInstallation.h"
#include "tests/fakes/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>
#include <link.h>

namespace {

const char* const kChildVariable = "HARLUNE_SANITIZER_FAULT";

[[gnu::noinline]] int overflow()
{
    volatile int big = INT_MAX;
    return big + 1;
}

// AddressSanitizer's to find: UBSan would see the read first.
[[gnu::noinline, gnu::no_sanitize_undefined]] int outOfBounds()
{
    volatile char* const bytes = new char[4];
    volatile int end = 4;
    const int past = bytes[end];
    delete[] bytes;
    return past;
}

// The faulty program: "undefined", "address", "none", or "start:<fault>" to start another one
// with that fault and drop its output and status, as the converter does with the downloader.
int runChild(int argc, char* argv[], const QString& job)
{
    QCoreApplication app(argc, argv);
    if (job.startsWith(QLatin1String("start:"))) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildVariable), job.mid(6));
        QProcess started;
        started.setProcessEnvironment(env);
        started.setProcessChannelMode(QProcess::ForwardedChannels);
        started.start(QCoreApplication::applicationFilePath(), {});
        started.waitForFinished(120000);
        return 0;
    }
    if (job == QLatin1String("undefined"))
        return overflow() == 0 ? 1 : 0;
    if (job == QLatin1String("address"))
        return outOfBounds();
    return 0;
}

// The AddressSanitizer runtime this program runs with, which a preload list must name first.
QString sanitizerRuntime()
{
    QString found;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            const QString name = QFile::decodeName(info->dlpi_name);
            if (QFileInfo(name).fileName().startsWith(QLatin1String("libasan.so")))
                *static_cast<QString*>(data) = name;
            return 0;
        },
        &found);
    return found;
}

// The last log_path the options give, as the runtime reads them; empty when there is none.
QString logPathOf(const QString& options)
{
    static const QRegularExpression entry(QStringLiteral("(?:^|[:, ])log_path=([^:, ]*)"));
    QString path;
    auto matches = entry.globalMatch(options);
    while (matches.hasNext())
        path = matches.next().captured(1);
    return path;
}

// Runs the run's report check over one folder; its exit code, and what it said in `output`.
int checkReports(const QString& folder, QString* output)
{
    QProcess check;
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(
        qEnvironmentVariable("HARLUNE_SOURCE_DIR") + QStringLiteral("/scripts/sanitizer/check-reports.sh"), { folder });
    if (!check.waitForFinished(60000) || check.exitStatus() != QProcess::NormalExit)
        return -1;
    *output = QString::fromUtf8(check.readAll());
    return check.exitCode();
}

} // namespace

// The sanitizer run's report check (scripts/sanitizer/check-reports.sh) over the report files that
// the run's options have every process write, with a fault in a program a test starts, or in one
// that program starts, whose output and exit status go unread.
class TestSanitizerReports final : public QObject
{
    Q_OBJECT

private slots:
    void faultOfAStartedProgramFailsTheRun_data();
    void faultOfAStartedProgramFailsTheRun();
    void leakOfADownloaderEndedInOrderReachesTheRunsReports();
};

void TestSanitizerReports::faultOfAStartedProgramFailsTheRun_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("report");
    QTest::newRow("undefined behaviour in a started program") << "undefined"
                                                              << "runtime error: signed integer overflow";
    QTest::newRow("undefined behaviour in a program a started program starts")
        << "start:undefined"
        << "runtime error: signed integer overflow";
    QTest::newRow("address fault in a started program") << "address"
                                                        << "ERROR: AddressSanitizer: heap-buffer-overflow";
    QTest::newRow("nothing wrong") << "start:none" << QString();
}

void TestSanitizerReports::faultOfAStartedProgramFailsTheRun()
{
    QFETCH(QString, job);
    QFETCH(QString, report);
    QTemporaryDir logs;
    QVERIFY(logs.isValid());
    // The run's own options, with the reports of this check kept out of the run's folder.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString logPath = QStringLiteral("log_path=") + logs.filePath(QStringLiteral("report"));
    for (const QString& name :
        { QStringLiteral("ASAN_OPTIONS"), QStringLiteral("LSAN_OPTIONS"), QStringLiteral("UBSAN_OPTIONS") }) {
        const QString options = env.value(name);
        env.insert(name, options.isEmpty() ? logPath : options + QLatin1Char(':') + logPath);
    }
    env.insert(QString::fromLatin1(kChildVariable), job);
    QProcess faulty;
    faulty.setProcessEnvironment(env);
    faulty.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(faulty.waitForFinished(120000));

    QString output;
    const int found = checkReports(logs.path(), &output);
    if (report.isEmpty()) {
        QVERIFY2(found == 0, qPrintable(output));
    } else {
        QVERIFY2(found == 1, qPrintable(output));
        QVERIFY2(output.contains(report), qPrintable(output));
    }
}

// The downloader as the suite's tests start it, with a leak of its own, ended by SIGTERM as they end
// it: its leak check runs at its end and writes where the run's options say, the run's own report
// folder. The report is taken out of that folder to be checked, so the run itself stays clean.
void TestSanitizerReports::leakOfADownloaderEndedInOrderReachesTheRunsReports()
{
    const QString runtime = sanitizerRuntime();
    QVERIFY(!runtime.isEmpty());
    const QString module = qEnvironmentVariable("HARLUNE_TEST_BIN_DIR") + QStringLiteral("/libharlune_leak.so");
    QVERIFY(QFileInfo::exists(module));
    FakeHttpServer services;
    QVERIFY(services.listen());
    services.route("POST", "/mp/collect", { 204, {}, {}, 0 });
    SuiteInstallation install(services.baseUrl());
    QVERIFY(install.isPlaced());
    TestEnvironment home;
    QProcessEnvironment env = home.processEnvironment();
    // Outside the sanitizer run (no report folder in its options), a folder of its own as the run's.
    QTemporaryDir own;
    QString prefix = logPathOf(env.value(QStringLiteral("UBSAN_OPTIONS")));
    if (prefix.isEmpty()) {
        prefix = own.filePath(QStringLiteral("report"));
        for (const QString& name :
            { QStringLiteral("ASAN_OPTIONS"), QStringLiteral("LSAN_OPTIONS"), QStringLiteral("UBSAN_OPTIONS") }) {
            const QString options = env.value(name);
            const QString added = QStringLiteral("log_path=") + prefix + QStringLiteral(":log_exe_name=1");
            env.insert(name, options.isEmpty() ? added : options + QLatin1Char(':') + added);
        }
    }
    env.insert(QStringLiteral("LD_PRELOAD"), runtime + QLatin1Char(' ') + module);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    BoundTestProcess downloader;
    downloader.setProcessEnvironment(env);
    downloader.start(install.path("HarluneDownload"), { QStringLiteral("-m") });
    QVERIFY(downloader.waitForStarted());
    QString log;
    QTRY_VERIFY_WITH_TIMEOUT(
        (log += QString::fromUtf8(downloader.readAllStandardError())).contains(QStringLiteral("[tovrel]")), 60000);
    const qint64 pid = downloader.processId();
    downloader.terminate();
    QVERIFY(downloader.waitForFinished(60000));
    QCOMPARE(downloader.exitStatus(), QProcess::NormalExit);

    QTemporaryDir taken;
    const QFileInfo base(prefix);
    const QStringList reports = QDir(base.path()).entryList(
        { QStringLiteral("%1.HarluneDownload.%2*").arg(base.fileName()).arg(pid) }, QDir::Files);
    for (const QString& name : reports)
        QVERIFY(QFile::rename(base.dir().filePath(name), taken.filePath(name)));
    QString output;
    QCOMPARE(checkReports(taken.path(), &output), 1);
    QVERIFY2(output.contains(QStringLiteral("ERROR: LeakSanitizer: detected memory leaks")), qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("harluneLoseAnAllocation")), qPrintable(output));
}

HARLUNE_TEST_GUILESS_MAIN_WITH_CHILD(TestSanitizerReports, kChildVariable, runChild)
#include "tst_sanitizerreports.moc"
