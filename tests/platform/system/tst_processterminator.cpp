/*
 * Checks that processes are found and ended by the full path of their binary, and that others with
 * similar names or places are spared. Sleeping fakes supply the targets and the bystanders; each
 * is waited for until it has logged its call, so the search meets programs that really run. The
 * same steps run again with the binary replaced on disk. A last test covers searches that must
 * come back empty.
 */
#include "platform/system/ProcessTerminator.h"
#include "tests/fakes/FakeTool.h"
#include "tests/fakes/TestEnvironment.h"

#include <QProcess>
#include <QtTest>

#include <memory>

class TestProcessTerminator : public QObject
{
    Q_OBJECT

private slots:
    void endsOnlyThatBinary_data();
    void endsOnlyThatBinary();
    void nothingToEnd();
};

namespace {

// Starts a copy of the fake and waits until it runs its script (it sleeps as told).
std::unique_ptr<QProcess> startSleeping(const FakeTool& tool)
{
    // Copies of one tool share a call log, so the count from before the start shows when this copy
    // has added its own entry. With one copy running, the wait ends when the count goes from 1 to
    // 2.
    const int before = tool.calls().size();
    auto process = std::make_unique<QProcess>();
    process->start(tool.path(), {});
    if (!process->waitForStarted(5000))
        return nullptr;
    QElapsedTimer timer;
    timer.start();
    while (tool.calls().size() == before && timer.elapsed() < 10000)
        QThread::msleep(10);
    // Also reached when the 10 seconds pass without a new call; null only means that the process
    // did not start.
    return process;
}

} // namespace

void TestProcessTerminator::endsOnlyThatBinary_data()
{
    QTest::addColumn<bool>("binaryReplaced");
    QTest::newRow("binary in place") << false;
    // An update replaced the file while the old one still runs.
    QTest::newRow("binary replaced on disk") << true;
}

void TestProcessTerminator::endsOnlyThatBinary()
{
    QFETCH(bool, binaryReplaced);

    QTemporaryDir programs;
    QTemporaryDir elsewhere;
    // The sibling's path begins with the target's whole path, and the lookalike shares only its
    // file name. Matching by prefix or by name alone would therefore end one of them.
    const FakeTool target(programs.path(), QStringLiteral("HarluneDownload"));
    const FakeTool sibling(programs.path(), QStringLiteral("HarluneDownloadHelper"));
    const FakeTool sameName(elsewhere.path(), QStringLiteral("HarluneDownload"));
    for (const FakeTool* tool : { &target, &sibling, &sameName }) {
        QVERIFY(tool->install());
        tool->script(0, QString(), QString(), 60000);
    }

    auto first = startSleeping(target);
    auto second = startSleeping(target);
    auto unrelated = startSleeping(sibling);
    auto lookalike = startSleeping(sameName);
    QVERIFY(first && second && unrelated && lookalike);

    if (binaryReplaced) {
        // Removed first, so that the path gets a new file instead of new content in the old one.
        QVERIFY(QFile::remove(target.path()));
        QVERIFY(target.install());
    }

    QList<qint64> found = ProcessTerminator::findProcesses(target.path());
    // Sorted on both sides, since the order of the search is not part of the check.
    std::sort(found.begin(), found.end());
    QList<qint64> expected { first->processId(), second->processId() };
    std::sort(expected.begin(), expected.end());
    QCOMPARE(found, expected);

    QVERIFY(ProcessTerminator::terminate(target.path(), 5000));
    for (QProcess* ended : { first.get(), second.get() }) {
        QVERIFY(ended->waitForFinished(5000));
        // Qt reports death by a signal as a crash, which tells it from a script that ended by
        // itself.
        QCOMPARE(ended->exitStatus(), QProcess::CrashExit);
    }
    QCOMPARE(unrelated->state(), QProcess::Running);
    QCOMPARE(lookalike->state(), QProcess::Running);
    QVERIFY(ProcessTerminator::findProcesses(target.path()).isEmpty());

    unrelated->kill();
    lookalike->kill();
    unrelated->waitForFinished();
    lookalike->waitForFinished();
}

void TestProcessTerminator::nothingToEnd()
{
    QTemporaryDir programs;
    const FakeTool idle(programs.path(), QStringLiteral("HarluneDownload"));
    QVERIFY(idle.install());
    QVERIFY(ProcessTerminator::findProcesses(idle.path()).isEmpty());
    // Having nothing to end counts as success.
    QVERIFY(ProcessTerminator::terminate(idle.path(), 5000));
    // A bare name never matches anything.
    QVERIFY(ProcessTerminator::findProcesses(QStringLiteral("HarluneDownload")).isEmpty());
    // Nor does this very process.
    QVERIFY(ProcessTerminator::findProcesses(QCoreApplication::applicationFilePath()).isEmpty());
}

HARLUNE_TEST_GUILESS_MAIN(TestProcessTerminator)
#include "tst_processterminator.moc"
