/*
 * Drives StepProgress by direct step() calls and by its own timer, comparing the signalled values
 * with percent().
 */
#include "common/core/StepProgress.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

class TestStepProgress : public QObject
{
    Q_OBJECT

private slots:
    void stepsFillAndStayFull();
    void timerStepsOnceASecond();
};

void TestStepProgress::stepsFillAndStayFull()
{
    StepProgress progress;
    QSignalSpy spy(&progress, &StepProgress::sProgress);
    for (int i = 0; i < 12; ++i)
        progress.step();
    QList<int> shown;
    for (const QList<QVariant>& signal : qAsConst(spy))
        shown << signal.at(0).toInt();
    // The tenth step reaches 100; steps eleven and twelve stay there but still signal, hence
    // twelve entries.
    QCOMPARE(shown, (QList<int> { 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 100, 100 }));
    QCOMPARE(progress.percent(), 100);
}

void TestStepProgress::timerStepsOnceASecond()
{
    StepProgress progress;
    QSignalSpy spy(&progress, &StepProgress::sProgress);
    QElapsedTimer clock;
    clock.start();
    progress.start();
    QVERIFY(spy.wait(3000));
    // Rules out a step made right at start(), with 100 ms of slack for a timer that fires early.
    QVERIFY(clock.elapsed() >= 900);
    QCOMPARE(progress.percent(), 10);
    progress.stop();
    // Longer than one period, so a timer still running would be caught.
    QVERIFY(!spy.wait(1500));
    QCOMPARE(progress.percent(), 10);
}

QTEST_GUILESS_MAIN(TestStepProgress)
#include "tst_stepprogress.moc"
