// The test runner hands QtTest the messages of worker threads on the application's thread, when its
// loop runs, where they still reach the log and count for QTest::ignoreMessage.

#include "tests/fakes/BoundTestProcess.h"
#include "tests/fakes/TestEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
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

    // What a failed test prints of a program it started: the end of the logs written during the
    // run, from a whole line on and bounded, and none that an earlier run left.
    void aStartedProgramsLogIsShownFromItsEnd()
    {
        QTemporaryDir home;
        QFile earlier(home.filePath(QStringLiteral("earlier.log")));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier run\n");
        earlier.flush();
        QVERIFY(earlier.setFileTime(
            QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        earlier.close();

        BoundTestProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        program.setProcessEnvironment(env);
        program.start(QStringLiteral("sh"),
            { QStringLiteral("-c"),
                QStringLiteral("mkdir -p \"$HOME/log\" && for i in $(seq 5000); do echo \"line $i\"; done > "
                               "\"$HOME/log/program.log\"") });
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 0);

        const QString tails = program.logTails();
        QVERIFY2(tails.startsWith(QStringLiteral("--- ") + home.filePath(QStringLiteral("log/program.log"))),
            qPrintable(tails.left(200)));
        QVERIFY(tails.endsWith(QStringLiteral("\nline 5000\n")));
        QVERIFY(tails.size() <= BoundTestProcess::LogTailBytes + 200);
        QVERIFY(!tails.contains(QStringLiteral("\nline 1\n")));
        QVERIFY(!tails.contains(QStringLiteral("an earlier run")));
        // Whole lines only.
        const QStringList lines = tails.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(lines.at(1).startsWith(QStringLiteral("line ")));
    }
};

HARLUNE_TEST_GUILESS_MAIN(TestTestRun)
#include "tst_testrun.moc"
