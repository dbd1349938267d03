// How the engine starts a child: what the child gets, and what starting it leaves in the program.

#include "spindrel/ChildProcess.h"
#include "tests/fakes/ClosedStandardDescriptors.h"
#include "tests/fakes/TestEnvironment.h"

#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <vector>

using spindrel::ChildProcess;
using spindrel::ChildResult;

namespace {

QString g_log;

void keepLog(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_log += message + QLatin1Char('\n');
}

long minorFaultsOfThisThread()
{
    rusage usage {};
    ::getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

} // namespace

class TestSpindrelChild : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As the programs do from their start.
        ::signal(SIGPIPE, SIG_IGN);
    }

    void childrenRunAsAsked_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("env");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");

        QTest::newRow("arguments as they are")
            << "/bin/sh" << QStringList { "-c", "printf '%s|' \"$@\"", "x", "a b", "*" } << QStringList() << 0
            << "a b|*|";
        QTest::newRow("its exit code")
            << "/bin/sh" << QStringList { "-c", "exit 7" } << QStringList() << 7 << "";
        QTest::newRow("an added variable")
            << "/bin/sh" << QStringList { "-c", "printf %s \"$HARLUNE_CHILD\"" }
            << QStringList { "HARLUNE_CHILD=set" } << 0 << "set";
        QTest::newRow("no standard input")
            << "/bin/sh" << QStringList { "-c", "cat; echo done" } << QStringList() << 0 << "done\n";
        QTest::newRow("no signal blocked")
            << "/bin/sh" << QStringList { "-c", "grep '^SigBlk' /proc/self/status" } << QStringList() << 0
            << "SigBlk:\t0000000000000000\n";
        QTest::newRow("a program that exits 127")
            << "/bin/sh" << QStringList { "-c", "exit 127" } << QStringList() << 127 << "";
        // The program ignores SIGPIPE (so a closed log reader cannot end it); its tools must not.
        QTest::newRow("SIGPIPE at its default")
            << "/bin/sh" << QStringList { "-c", "kill -PIPE $$; echo survived" } << QStringList() << -1 << "";
    }

    void childrenRunAsAsked()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, args);
        QFETCH(QStringList, env);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        std::vector<std::string> argv;
        for (const QString& a : args)
            argv.push_back(a.toStdString());
        std::vector<std::string> extra;
        for (const QString& e : env)
            extra.push_back(e.toStdString());
        const ChildResult result = ChildProcess::run(program.toStdString(), argv, extra, 10000, nullptr);
        QVERIFY(result.started);
        QCOMPARE(result.exitCode, exitCode);
        QCOMPARE(QString::fromStdString(result.out), out);
    }

    // A tool that cannot start is told apart from one that ran and exited 127, and the log names
    // the tool and why.
    void aToolThatCannotStartSaysWhy_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QByteArray>("content"); // empty: no such file
        QTest::addColumn<bool>("runnable");
        QTest::addColumn<QString>("failure");

        QTest::newRow("absent") << "yt-dlp" << QByteArray() << true << "execve: No such file or directory";
        QTest::newRow("without its run bit")
            << "ffmpeg" << QByteArray("#!/bin/sh\nexit 0\n") << false << "execve: Permission denied";
        QTest::newRow("no program") << "ffprobe" << QByteArray::fromHex("7f454c46deadbeef00ff0102030405")
                                    << true << "execve: Exec format error";
        QTest::newRow("its interpreter missing")
            << "yt-dlp" << QByteArray("#!/nonexistent/python3\nprint(1)\n") << true
            << "execve: No such file or directory";
    }

    void aToolThatCannotStartSaysWhy()
    {
        QFETCH(QString, tool);
        QFETCH(QByteArray, content);
        QFETCH(bool, runnable);
        QFETCH(QString, failure);
        QTemporaryDir folder;
        const QString path = folder.filePath(tool);
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
            file.close();
            QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
            if (runnable)
                permissions |= QFileDevice::ExeOwner;
            QVERIFY(file.setPermissions(permissions));
        }
        g_log.clear();
        const QtMessageHandler before = qInstallMessageHandler(keepLog);
        const ChildResult result = ChildProcess::run(path.toStdString(), { "--version" }, {}, 10000, nullptr);
        qInstallMessageHandler(before);
        QVERIFY(!result.started);
        QCOMPARE(QString::fromStdString(result.startFailure), failure);
        QVERIFY2(g_log.contains(tool + QStringLiteral(" could not start")) && g_log.contains(failure),
            qPrintable(g_log));
        QCOMPARE(ChildProcess::runningCount(), 0);
    }

    // A program started with some of its standard descriptors closed gets its pipes on those
    // numbers; the tool still writes into them and reads nothing of them.
    void aChildAnswersWhateverStandardDescriptorsThisProgramLacks_data()
    {
        QTest::addColumn<QVector<int>>("closed");
        QTest::newRow("input") << QVector<int> { 0 };
        QTest::newRow("error") << QVector<int> { 2 };
        QTest::newRow("input and output") << QVector<int> { 0, 1 };
        QTest::newRow("all three") << QVector<int> { 0, 1, 2 };
    }

    void aChildAnswersWhateverStandardDescriptorsThisProgramLacks()
    {
        QFETCH(QVector<int>, closed);
        ChildResult result;
        {
            const ClosedStandardDescriptors without(closed);
            result = ChildProcess::run(
                "/bin/sh", { "-c", "echo answer; echo warning >&2; cat; echo end" }, {}, 20000, nullptr);
        }
        QVERIFY(result.started);
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(QString::fromStdString(result.out), QStringLiteral("answer\nend\n"));
        QCOMPARE(QString::fromStdString(result.err), QStringLiteral("warning\n"));
    }

    void startingAChildLeavesTheProgramsMemoryWritable()
    {
        // A child made by copying the program marks every page of it copy-on-write: each thread
        // then takes a fault on the first write to each page, the windows' thread among them.
        std::vector<char> memory(32 << 20, 1);
        const ChildResult result = ChildProcess::run("/bin/true", {}, {}, 10000, nullptr);
        QVERIFY(result.started);
        QCOMPARE(result.exitCode, 0);
        const long before = minorFaultsOfThisThread();
        for (size_t at = 0; at < memory.size(); at += 4096)
            memory[at] = 2;
        const long faults = minorFaultsOfThisThread() - before;
        // 8192 pages written; a copy of the program would fault on each of them.
        QVERIFY2(faults < 1000, qPrintable(QString::number(faults)));
    }
};

HARLUNE_TEST_GUILESS_MAIN(TestSpindrelChild)
#include "tst_spindrel_childstart.moc"
