// The process-wide services stop newest first, each once, when their owner ends; a service that
// starts later still stops with the next owner.

#include "common/core/ProcessServices.h"
#include "tests/fakes/TestEnvironment.h"

#include <QStringList>
#include <QtTest>

class TestProcessServices : public QObject
{
    Q_OBJECT

private slots:
    void servicesStopInReverseOnceEach()
    {
        QStringList stopped;
        {
            ProcessServices owner;
            for (const QString& name :
                { QStringLiteral("library"), QStringLiteral("engine"), QStringLiteral("queue") })
                ProcessServices::add([&stopped, name] { stopped.append(name); });
            QCOMPARE(ProcessServices::runningCount(), 3);
        }
        QCOMPARE(stopped,
            (QStringList { QStringLiteral("queue"), QStringLiteral("engine"), QStringLiteral("library") }));
        QCOMPARE(ProcessServices::runningCount(), 0);
        ProcessServices::stopAll();
        QCOMPARE(stopped.size(), 3);

        ProcessServices::add([&stopped] { stopped.append(QStringLiteral("late")); });
        ProcessServices::stopAll();
        QCOMPARE(stopped.last(), QStringLiteral("late"));
        QCOMPARE(stopped.size(), 4);
    }

    void aStopMayStartAnotherService()
    {
        // A stop that reaches another service for the first time starts it: that one stops too.
        QStringList stopped;
        ProcessServices::add([&stopped] {
            stopped.append(QStringLiteral("first"));
            ProcessServices::add([&stopped] { stopped.append(QStringLiteral("started while stopping")); });
        });
        ProcessServices::stopAll();
        QCOMPARE(
            stopped, (QStringList { QStringLiteral("first"), QStringLiteral("started while stopping") }));
        QCOMPARE(ProcessServices::runningCount(), 0);
    }
};

HARLUNE_TEST_GUILESS_MAIN(TestProcessServices)
#include "tst_processservices.moc"
