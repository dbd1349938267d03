#include "tests/fakes/TestEnvironment.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>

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

    QProcess check;
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(
        qEnvironmentVariable("HARLUNE_SOURCE_DIR") + QStringLiteral("/scripts/sanitizer/check-reports.sh"),
        { logs.path() });
    QVERIFY(check.waitForFinished(60000));
    const QString output = QString::fromUtf8(check.readAll());
    QCOMPARE(check.exitStatus(), QProcess::NormalExit);
    if (report.isEmpty()) {
        QVERIFY2(check.exitCode() == 0, qPrintable(output));
    } else {
        QVERIFY2(check.exitCode() == 1, qPrintable(output));
        QVERIFY2(output.contains(report), qPrintable(output));
    }
}

HARLUNE_TEST_GUILESS_MAIN_WITH_CHILD(TestSanitizerReports, kChildVariable, runChild)
#include "tst_sanitizerreports.moc"
