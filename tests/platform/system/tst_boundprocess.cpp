#include "TestEnvironment.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

namespace {

QString helperPath()
{
    return qEnvironmentVariable("HARLUNE_TEST_BIN_DIR") + QStringLiteral("/system_helper");
}

// Running or sleeping; a process that is gone or a zombie waiting to be reaped is not.
bool isRunning(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const int end = line.lastIndexOf(')');
    return end > 0 && line.size() > end + 2 && line.at(end + 2) != 'Z' && line.at(end + 2) != 'X';
}

} // namespace

// A child started through BoundProcess ends when its parent is killed outright; a plain QProcess
// child is left running, which is what the bound one is there to prevent.
class TestBoundProcess : public QObject
{
    Q_OBJECT

private slots:
    void childEndsWithItsParent_data();
    void childEndsWithItsParent();
};

void TestBoundProcess::childEndsWithItsParent_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("survives");
    QTest::newRow("bound") << "bound" << false;
    QTest::newRow("plain") << "plain" << true;
}

void TestBoundProcess::childEndsWithItsParent()
{
    QFETCH(QString, kind);
    QFETCH(bool, survives);
    QProcess parent;
    parent.start(helperPath(), { QStringLiteral("child"), kind, QStringLiteral("sleep"), QStringLiteral("60") });
    QVERIFY(parent.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(parent.canReadLine(), 10000);
    const qint64 child = parent.readLine().trimmed().toLongLong();
    QVERIFY(child > 0);
    QVERIFY(isRunning(child));

    ::kill(static_cast<pid_t>(parent.processId()), SIGKILL);
    QVERIFY(parent.waitForFinished(5000));
    if (survives) {
        QTest::qWait(300);
        QVERIFY(isRunning(child));
        ::kill(static_cast<pid_t>(child), SIGKILL);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!isRunning(child), 5000);
    }
}

HARLUNE_TEST_GUILESS_MAIN(TestBoundProcess)
#include "tst_boundprocess.moc"
