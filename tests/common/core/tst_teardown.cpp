// A detached object hears nothing more from itself, its children, the application or the senders
// it names, while a hook on its own end still runs.

#include "common/core/Teardown.h"
#include "tests/fakes/TestEnvironment.h"

#include <QCoreApplication>
#include <QtTest>

class TestTeardown : public QObject
{
    Q_OBJECT

private slots:
    void detachCutsWhatCouldReachAHalfDestroyedObject()
    {
        QObject outside;
        QObject unnamed;
        int heard = 0;
        int ownEnd = 0;
        {
            QObject receiver;
            QObject* child = new QObject(&receiver);
            QObject* grandchild = new QObject(child);
            const auto listen = [&heard] { ++heard; };
            connect(&receiver, &QObject::objectNameChanged, &receiver, listen);
            connect(child, &QObject::objectNameChanged, &receiver, listen);
            connect(grandchild, &QObject::objectNameChanged, &receiver, listen);
            connect(QCoreApplication::instance(), &QObject::objectNameChanged, &receiver, listen);
            connect(&outside, &QObject::objectNameChanged, &receiver, listen);
            connect(&unnamed, &QObject::objectNameChanged, &receiver, listen);
            connect(&receiver, &QObject::destroyed, &receiver, [&ownEnd] { ++ownEnd; });

            Teardown::detach(&receiver, { &outside, nullptr });
            receiver.setObjectName(QStringLiteral("a"));
            child->setObjectName(QStringLiteral("b"));
            grandchild->setObjectName(QStringLiteral("c"));
            QCoreApplication::instance()->setObjectName(QStringLiteral("d"));
            outside.setObjectName(QStringLiteral("e"));
            QCOMPARE(heard, 0);
            // A sender it did not name keeps its connection.
            unnamed.setObjectName(QStringLiteral("f"));
            QCOMPARE(heard, 1);
            QCOMPARE(ownEnd, 0);
        }
        QCOMPARE(ownEnd, 1);
    }
};

HARLUNE_TEST_GUILESS_MAIN(TestTeardown)
#include "tst_teardown.moc"
