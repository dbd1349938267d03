// The test runner hands QtTest the messages of worker threads on the application's thread, when its
// loop runs, where they still reach the log and count for QTest::ignoreMessage.

#include "tests/fakes/TestEnvironment.h"

#include <QCoreApplication>
#include <QtTest>

#include <thread>

class TestTestRun : public QObject
{
    Q_OBJECT

private slots:
    void aWorkersMessageReachesTheLog_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("one") << 1;
        QTest::newRow("many") << 50;
    }
    void aWorkersMessageReachesTheLog()
    {
        QFETCH(int, count);
        std::thread([count] {
            for (int i = 0; i < count; ++i)
                qWarning("from a worker %d", i);
        }).join();
        // Logged, but not yet in QtTest's log: the messages are handed over on this thread, when
        // its loop runs. Each expected message is consumed only if it reaches the log after this.
        for (int i = 0; i < count; ++i)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("from a worker %1").arg(i)));
        QCoreApplication::processEvents();
    }
};

HARLUNE_TEST_GUILESS_MAIN(TestTestRun)
#include "tst_testrun.moc"
