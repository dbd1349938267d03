// The test runner hands QtTest the messages of worker threads on the application's thread, where
// they still reach the log and count for QTest::ignoreMessage.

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
        // Each is consumed only if a message reaches QtTest's log within this function.
        for (int i = 0; i < count; ++i)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("from a worker %1").arg(i)));
        std::thread([count] {
            for (int i = 0; i < count; ++i)
                qWarning("from a worker %d", i);
        }).join();
        QCoreApplication::processEvents();
    }
};

HARLUNE_TEST_GUILESS_MAIN(TestTestRun)
#include "tst_testrun.moc"
