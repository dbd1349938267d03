/*
 * Starts a real child process, sets its level by process id and reads the resulting nice value
 * back from the kernel. The child is a fake program installed once before the tests, which sleeps
 * long enough to be inspected. The expected value depends on whether the tests run as root.
 */
#include "platform/system/ProcessPriority.h"
#include "tests/fakes/FakeTool.h"
#include "tests/fakes/TestEnvironment.h"

#include <QProcess>
#include <QtTest>

#include <cerrno>
#include <sys/resource.h>
#include <unistd.h>

Q_DECLARE_METATYPE(ProcessPriority::Level)

class TestProcessPriority : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void appliesLevel_data();
    void appliesLevel();
    void invalidIdsLeaveUsAlone();

private:
    // A member, so the installed program is still there when the later tests start it.
    QTemporaryDir m_programs;
};

void TestProcessPriority::initTestCase()
{
    const FakeTool sleeper(m_programs.path(), QStringLiteral("ffmpeg"));
    QVERIFY(sleeper.install());
    sleeper.script(0, QString(), QString(), 30000);
}

void TestProcessPriority::appliesLevel_data()
{
    QTest::addColumn<ProcessPriority::Level>("level");
    QTest::addColumn<int>("privileged");
    QTest::addColumn<int>("unprivileged");

    // A higher nice value means a lower priority, and any user may raise it, so both columns hold
    // 10.
    QTest::newRow("below normal") << ProcessPriority::Level::BelowNormal << 10 << 10;
    QTest::newRow("normal") << ProcessPriority::Level::Normal << 0 << 0;
    // Raising needs a privilege; without it the child keeps the priority it started with.
    QTest::newRow("above normal") << ProcessPriority::Level::AboveNormal << -5 << 0;
    QTest::newRow("high") << ProcessPriority::Level::High << -10 << 0;
}

void TestProcessPriority::appliesLevel()
{
    QFETCH(ProcessPriority::Level, level);
    QFETCH(int, privileged);
    QFETCH(int, unprivileged);

    QProcess child;
    child.start(m_programs.path() + QStringLiteral("/ffmpeg"), {});
    QVERIFY(child.waitForStarted(5000));
    ProcessPriority::set(child.processId(), level);

    // A nice value of -1 is a legal result, so only an errno cleared beforehand tells it from a
    // failure.
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, static_cast<id_t>(child.processId()));
    QCOMPARE(errno, 0);
    // For "above normal" root expects -5 and other users 0. The 0 is inherited, so the tests
    // themselves must run at nice 0.
    QCOMPARE(nice, geteuid() == 0 ? privileged : unprivileged);
    child.kill();
    child.waitForFinished();
}

void TestProcessPriority::invalidIdsLeaveUsAlone()
{
    QProcess child;
    child.start(m_programs.path() + QStringLiteral("/ffmpeg"), {});
    QVERIFY(child.waitForStarted(5000));
    // Read while the child runs, as QProcess forgets the id once it has finished.
    const qint64 pid = child.processId();
    child.kill();
    QVERIFY(child.waitForFinished(5000));
    const int own = getpriority(PRIO_PROCESS, 0);
    // The child has been reaped by now, so its id no longer names it.
    ProcessPriority::set(pid, ProcessPriority::Level::BelowNormal);
    // An id of 0 would mean this process itself to the system.
    ProcessPriority::set(0, ProcessPriority::Level::BelowNormal);
    QCOMPARE(getpriority(PRIO_PROCESS, 0), own);
}

HARLUNE_TEST_GUILESS_MAIN(TestProcessPriority)
#include "tst_processpriority.moc"
