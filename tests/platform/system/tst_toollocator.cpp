#include "platform/system/ToolLocator.h"
#include "tests/fakes/TestEnvironment.h"

#include <QCoreApplication>
#include <QProcess>
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

namespace {

const char* const kChildVariable = "HARLUNE_TOOL_LOCATOR_CHILD";

// A fresh process whose first look for the tools is made by several threads at once, as the
// tool pool's probes make it.
int lookFromThreads(int argc, char* argv[], const QString&)
{
    QCoreApplication app(argc, argv);
    std::atomic<bool> go { false };
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&go, i] {
            while (!go.load())
                std::this_thread::yield();
            if (i % 2)
                ToolLocator::identify();
            else
                ToolLocator::ffprobe();
        });
    }
    go = true;
    for (std::thread& thread : threads)
        thread.join();
    return 0;
}

} // namespace

class TestToolLocator final : public QObject
{
    Q_OBJECT

private slots:
    void firstLookFromSeveralThreads();
};

// The race, where there is one, ends a run now and then (a double free, or a leak in the sanitizer
// build): enough fresh processes that one of them would show it.
void TestToolLocator::firstLookFromSeveralThreads()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
    for (int run = 0; run < 20; ++run) {
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(120000));
        const QString output = QString::fromUtf8(child.readAll());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
            qPrintable(QStringLiteral("run %1: %2").arg(run).arg(output.left(4000))));
    }
}

HARLUNE_TEST_GUILESS_MAIN_WITH_CHILD(TestToolLocator, kChildVariable, lookFromThreads)
#include "tst_toollocator.moc"
