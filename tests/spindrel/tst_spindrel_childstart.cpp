// How the engine starts a child: what the child gets, and what starting it leaves in the program.

#include "spindrel/ChildProcess.h"
#include "tests/fakes/TestEnvironment.h"

#include <QtTest>

#include <sys/resource.h>
#include <vector>

using spindrel::ChildProcess;
using spindrel::ChildResult;

namespace {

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
        QTest::newRow("a program that cannot run")
            << "/nonexistent/tool" << QStringList() << QStringList() << 127 << "";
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
