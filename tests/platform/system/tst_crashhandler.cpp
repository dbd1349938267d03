/*
 * Checks crash dumps from two sides. The file-name formatter is called directly in this process,
 * with rows of times, names and versions. Real crashes happen in a child process, because they end
 * the process they happen in: the helper program gets the word "crash", a dump folder, a version
 * and the kind of crash. Once the child is gone, the tests judge it by its exit state, by what
 * lies in the folder and by its standard error.
 */
#include "platform/system/CrashHandler.h"
#include "tests/fakes/TestEnvironment.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <csignal>

class TestCrashHandler : public QObject
{
    Q_OBJECT

private slots:
    void dumpFileName_data();
    void dumpFileName();
    void dumpFileNameTooLong();
    void crashWritesDump_data();
    void crashWritesDump();
    void missingFolderStillTellsTheUser();
};

namespace {

// The folder comes from the environment. If the variable is not set, the path becomes
// "/system_helper", the child does not start and waitForFinished() returns false.
QString helperPath()
{
    return qEnvironmentVariable("HARLUNE_TEST_BIN_DIR") + QStringLiteral("/system_helper");
}

// The user sees this on standard error. It is compared character for character, including the \r\n
// line ends, with %1 replaced by the full path of the dump.
const QString kMessage = QStringLiteral("I'm so sorry, but the program crashed.\r\ndump file path: %1\r\n"
                                        "You can Email it to us.");

} // namespace

void TestCrashHandler::dumpFileName_data()
{
    QTest::addColumn<QDateTime>("localTime");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("expected");

    // An empty name still leaves its underscore in front. The times are built as UTC and the
    // expected digits are the same clock time, so the formatter must not shift the seconds by a
    // time zone.
    QTest::newRow("converter") << QDateTime(QDate(2025, 1, 31), QTime(23, 59, 59), Qt::UTC) << QString()
                               << QStringLiteral("3.4.0") << QStringLiteral("_3.4.0_20250131_235959.dmp");
    QTest::newRow("leap day") << QDateTime(QDate(2024, 2, 29), QTime(0, 0, 0), Qt::UTC)
                              << QStringLiteral("Harlune") << QStringLiteral("1.0")
                              << QStringLiteral("Harlune_1.0_20240229_000000.dmp");
    // 2100 divides by 100 but not by 400, so its February has 28 days. Taking it for a leap year
    // would turn this date into 29 February.
    QTest::newRow("century without leap day")
        << QDateTime(QDate(2100, 3, 1), QTime(12, 34, 56), Qt::UTC) << QString() << QStringLiteral("9")
        << QStringLiteral("_9_21000301_123456.dmp");
    QTest::newRow("epoch") << QDateTime(QDate(1970, 1, 1), QTime(0, 0, 0), Qt::UTC) << QString() << QString()
                           << QStringLiteral("__19700101_000000.dmp");
    // This is -1 second. The day has to be rounded down: plain integer division gives -1 / 86400 =
    // 0, which would be 1 January 1970.
    QTest::newRow("before epoch") << QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59), Qt::UTC) << QString()
                                  << QStringLiteral("1") << QStringLiteral("_1_19691231_235959.dmp");
}

void TestCrashHandler::dumpFileName()
{
    QFETCH(QDateTime, localTime);
    QFETCH(QString, name);
    QFETCH(QString, version);
    QFETCH(QString, expected);

    char buffer[128];
    const std::size_t length = CrashHandler::formatDumpFileName(buffer, sizeof(buffer),
        name.toUtf8().constData(), version.toUtf8().constData(), localTime.toSecsSinceEpoch());
    QCOMPARE(QString::fromUtf8(buffer), expected);
    // The returned length leaves out the terminator. The expected names are plain ASCII, so the
    // number of characters equals the number of bytes.
    QCOMPARE(length, static_cast<std::size_t>(expected.size()));
}

void TestCrashHandler::dumpFileNameTooLong()
{
    // One byte short: the 26 characters would fit, but not the terminator. The result must then be
    // 0 and an empty string, not a shortened name.
    char buffer[26];
    // "_3.4.0_20250131_235959.dmp" needs 27 bytes with its terminator.
    QCOMPARE(
        CrashHandler::formatDumpFileName(buffer, sizeof(buffer), "", "3.4.0", 1738367999), std::size_t(0));
    QCOMPARE(buffer[0], '\0');
    char enough[27];
    QCOMPARE(
        CrashHandler::formatDumpFileName(enough, sizeof(enough), "", "3.4.0", 1738367999), std::size_t(26));
}

void TestCrashHandler::crashWritesDump_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("signalLine");
    // Whether the unwinder gets through; a wild instruction pointer can stop it dead.
    QTest::addColumn<bool>("unwinds");

    QTest::newRow("segmentation fault")
        << QStringLiteral("segv") << int(SIGSEGV) << QStringLiteral("Signal: 11 (SIGSEGV)") << true;
    QTest::newRow("abort") << QStringLiteral("abort") << int(SIGABRT)
                           << QStringLiteral("Signal: 6 (SIGABRT)") << true;
    // The jump also ends in SIGSEGV, but this row looks for the instruction address in the dump,
    // and the backtrace is not checked.
    QTest::newRow("call to a wild address")
        << QStringLiteral("jump") << int(SIGSEGV) << QStringLiteral("Instruction: 0x40") << false;
}

void TestCrashHandler::crashWritesDump()
{
    QFETCH(QString, kind);
    QFETCH(int, signal);
    QFETCH(QString, signalLine);
    QFETCH(bool, unwinds);

    QTemporaryDir folder;
    // Taken before the child starts, as the reference for the time in the dump's name.
    const QDateTime before = QDateTime::currentDateTime();
    QProcess child;
    child.start(helperPath(), { QStringLiteral("crash"), folder.path(), QStringLiteral("3.4.0"), kind });
    QVERIFY(child.waitForFinished(20000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    // On Unix, QProcess reports the number of the signal that killed the child as its exit code.
    // The child must therefore still die of the original signal after the dump is written.
    QCOMPARE(child.exitCode(), signal);

    const QStringList dumps = QDir(folder.path()).entryList(QDir::Files);
    // The temporary folder starts out empty, so the single entry has to be the dump.
    QCOMPARE(dumps.size(), 1);
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("^_3\\.4\\.0_(\\d{8}_\\d{6})\\.dmp$")).match(dumps.first());
    QVERIFY2(match.hasMatch(), qPrintable(dumps.first()));
    // The name carries the local time of the crash.
    const QDateTime stamp = QDateTime::fromString(match.captured(1), QStringLiteral("yyyyMMdd_HHmmss"));
    // Both times are local. The two minutes leave room for a slow start of the child.
    QVERIFY2(qAbs(before.secsTo(stamp)) <= 120, qPrintable(stamp.toString(Qt::ISODate)));

    const QString dumpPath = folder.path() + QLatin1Char('/') + dumps.first();
    QFile dump(dumpPath);
    QVERIFY(dump.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(dump.readAll());
    QVERIFY2(text.contains(signalLine), qPrintable(text.left(400)));
    QVERIFY(text.contains(QStringLiteral("Version: 3.4.0")));
    // Narrows the text to what lies between the two headings, so that the helper's name elsewhere
    // in the dump does not count. A missing "Memory map" heading gives an empty section and fails
    // as well.
    QVERIFY(text.section(QStringLiteral("Memory map:\n"), 1)
                .section(QStringLiteral("\nBacktrace:"), 0, 0)
                .contains(QStringLiteral("system_helper")));
    if (unwinds) {
        const QString backtrace = text.section(QStringLiteral("\nBacktrace:\n"), 1);
        QVERIFY2(backtrace.contains(QStringLiteral("system_helper")), qPrintable(text.left(2000)));
    }
    // The mask keeps the read bits of group and others, and neither may be set.
    QCOMPARE(QFileInfo(dumpPath).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
        QFileDevice::Permissions());

    QVERIFY(QString::fromUtf8(child.readAllStandardError()).contains(kMessage.arg(dumpPath)));
}

// The dump cannot be written here, yet the process must still die by its signal and print the
// message with the path it tried.
void TestCrashHandler::missingFolderStillTellsTheUser()
{
    QTemporaryDir root;
    const QString missing = root.path() + QStringLiteral("/dmp");
    QProcess child;
    child.start(
        helperPath(), { QStringLiteral("crash"), missing, QStringLiteral("3.4.0"), QStringLiteral("segv") });
    QVERIFY(child.waitForFinished(20000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    // The handler must not create the folder itself.
    QVERIFY(!QFileInfo::exists(missing));
    const QString error = QString::fromUtf8(child.readAllStandardError());
    // The folder is escaped because it may hold characters with a meaning in a pattern. The file
    // name stays a pattern, since the second of the crash is not known.
    const QRegularExpression line(QRegularExpression::escape(QStringLiteral("dump file path: ") + missing)
        + QStringLiteral("/_3\\.4\\.0_\\d{8}_\\d{6}\\.dmp\r\n"));
    QVERIFY2(error.contains(QStringLiteral("I'm so sorry, but the program crashed.\r\n")), qPrintable(error));
    QVERIFY2(error.contains(line), qPrintable(error));
}

HARLUNE_TEST_GUILESS_MAIN(TestCrashHandler)
#include "tst_crashhandler.moc"
