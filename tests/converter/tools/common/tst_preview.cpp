/*
 * Drives two pieces apart from each other: a VideoSlider fed with hand-made mouse events, and a
 * PreviewSeekTracker called directly, whose answers say when to seek and whether a reported
 * position may be shown. No player or media takes part. Most tracker cases go through press, move
 * and release before they report positions, and -1 stands for no seek or no target. Time comes
 * from m_now, so a wait is made by adding to it, not by sleeping.
 */
#include "tests/fakes/TestEnvironment.h"

#include "converter/tools/common/PreviewSeekTracker.h"
#include "converter/tools/common/VideoSlider.h"

#include <QApplication>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

// The preview's position slider and the rules that keep it in step with the player.
class TestPreview : public QObject
{
    Q_OBJECT

private slots:
    void pressJumpsToThePointer();
    void dragClampsAtTheEnds();
    void codeAndKeysDoNotReport();
    void highlightBar_data();
    void highlightBar();
    void forwardSeekWaitsForThePlayer();
    void backwardSeekFollowsALandingOnTheTarget();
    void seekNeverReportedStopsWaitingAfterASecond();
    void heldSliderIgnoresThePlayer();
    void clickSeeksOnceAndDragSeeksAgainOnRelease();
    void resetForgetsTheTarget();

private:
    // Fake time in milliseconds, shared by the cases and not set back between them: a case may
    // rely on differences, not on a start at 0.
    qint64 m_now = 0;
    PreviewSeekTracker::Clock clock()
    {
        // Captures the object, not the number, so a tracker built earlier sees later additions to
        // m_now.
        return [this] { return m_now; };
    }
};

namespace {

void press(VideoSlider& slider, int x)
{
    QMouseEvent event(
        QEvent::MouseButtonPress, QPointF(x, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&slider, &event);
}

void drag(VideoSlider& slider, int x)
{
    // A move changes no button, hence NoButton first; the left button held during it goes in the
    // state that follows.
    QMouseEvent event(QEvent::MouseMove, QPointF(x, 5), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&slider, &event);
}

void release(VideoSlider& slider, int x)
{
    QMouseEvent event(
        QEvent::MouseButtonRelease, QPointF(x, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&slider, &event);
}

} // namespace

void TestPreview::pressJumpsToThePointer()
{
    VideoSlider slider;
    slider.resize(210, 12);
    slider.setRange(0, 60000);
    QStringList order;
    connect(&slider, &QSlider::sliderPressed, this, [&order] { order << QStringLiteral("pressed"); });
    connect(&slider, &VideoSlider::sig_valueChanged, this,
        [&order](int value) { order << QStringLiteral("value %1").arg(value); });
    connect(&slider, &QSlider::sliderReleased, this, [&order] { order << QStringLiteral("released"); });

    // The 210 pixels span 60000, so x 105 gives 105 / 210 * 60000 = 30000 and x 140 gives 40000.
    // Releasing at 140 adds no further value.
    press(slider, 105);
    drag(slider, 140);
    release(slider, 140);
    QCOMPARE(order, (QStringList { "pressed", "value 30000", "value 40000", "released" }));
    QCOMPARE(slider.value(), 40000);

    // Moving without a button held reports nothing.
    drag(slider, 20);
    QCOMPARE(order.size(), 4);
}

void TestPreview::dragClampsAtTheEnds()
{
    VideoSlider slider;
    slider.resize(200, 12);
    slider.setRange(0, 1000);
    QSignalSpy values(&slider, &VideoSlider::sig_valueChanged);
    // x 100 of 200 gives 500; x -40 and x 400 lie outside the slider and are held to 0 and 1000.
    // That makes the three reports.
    press(slider, 100);
    drag(slider, -40);
    QCOMPARE(slider.value(), 0);
    drag(slider, 400);
    QCOMPARE(slider.value(), 1000);
    QCOMPARE(values.size(), 3);
}

void TestPreview::codeAndKeysDoNotReport()
{
    VideoSlider slider;
    slider.resize(200, 12);
    slider.setRange(0, 1000);
    QSignalSpy values(&slider, &VideoSlider::sig_valueChanged);
    // Starts away from both ends, so a key or wheel step in either direction would show as a
    // changed value.
    slider.setValue(500);
    QTest::keyClick(&slider, Qt::Key_Right);
    QTest::keyClick(&slider, Qt::Key_PageUp);
    QWheelEvent wheel(QPointF(50, 5), QPointF(50, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&slider, &wheel);
    QCOMPARE(slider.value(), 500);
    QCOMPARE(values.size(), 0);
}

void TestPreview::highlightBar_data()
{
    QTest::addColumn<qint64>("lower");
    QTest::addColumn<qint64>("upper");
    QTest::addColumn<QRect>("bar");
    // On 210 pixels 15000 of 60000 falls at 52.5, cut to 52, and the span of 30000 is 105 wide.
    QTest::newRow("middle half") << qint64(15000) << qint64(45000) << QRect(52, 3, 105, 6);
    QTest::newRow("empty range") << qint64(20000) << qint64(20000) << QRect();
    QTest::newRow("no upper end") << qint64(0) << qint64(0) << QRect();
}

void TestPreview::highlightBar()
{
    QFETCH(qint64, lower);
    QFETCH(qint64, upper);
    QFETCH(QRect, bar);
    VideoSlider slider;
    slider.resize(210, 12);
    slider.setRange(0, 60000);
    slider.setLowerValue(lower);
    slider.setUpperValue(upper);
    QCOMPARE(slider.rangeRect(), bar);
    QVERIFY(slider.toString().contains(QStringLiteral("maximum value 60000")));
}

void TestPreview::forwardSeekWaitsForThePlayer()
{
    PreviewSeekTracker tracker(clock());
    tracker.press();
    // True asks for a seek at once. The later move to 6000 is held back until release hands it
    // out.
    QVERIFY(tracker.move(5000));
    QVERIFY(!tracker.move(6000));
    QCOMPARE(tracker.release(), qint64(6000));
    QVERIFY(!tracker.report(2100));
    QVERIFY(!tracker.report(2200));
    // 6040 has passed the target of 6000, which ends the wait: the target returns to -1 and 6100
    // is shown as well.
    QVERIFY(tracker.report(6040));
    QCOMPARE(tracker.target(), qint64(-1));
    QVERIFY(tracker.report(6100));
}

// A backward seek whose first report lands exactly on the target, or just before it.
void TestPreview::backwardSeekFollowsALandingOnTheTarget()
{
    PreviewSeekTracker tracker(clock());
    tracker.press();
    QVERIFY(tracker.move(3000));
    QCOMPARE(tracker.release(), qint64(-1));
    QVERIFY(!tracker.report(8200));
    QVERIFY(tracker.report(3000));

    tracker.press();
    tracker.move(1000);
    tracker.release();
    // 3040 is 40 above where the first seek ended and far from the new target of 1000, so it
    // counts as old; 960, just short of the target, counts as arrival.
    QVERIFY(!tracker.report(3040));
    QVERIFY(tracker.report(960));
}

// A paused player may never report near the target; the next report after a second is shown.
void TestPreview::seekNeverReportedStopsWaitingAfterASecond()
{
    PreviewSeekTracker tracker(clock());
    tracker.press();
    tracker.move(20000);
    tracker.release();
    m_now += 400;
    QVERIFY(!tracker.report(9000));
    m_now += PreviewSeekTracker::SettleMs;
    QVERIFY(tracker.report(9000));
    // Still far from 20000, yet shown: the timeout ended the wait itself and did not let just one
    // report through.
    QVERIFY(tracker.report(9040));
}

void TestPreview::heldSliderIgnoresThePlayer()
{
    PreviewSeekTracker tracker(clock());
    QVERIFY(tracker.report(100));
    tracker.press();
    m_now += 5000;
    // Holding has no timeout: five seconds after the press the report is still refused.
    QVERIFY(!tracker.report(200));
    tracker.move(200);
    QVERIFY(!tracker.report(200));
    tracker.release();
    QVERIFY(tracker.report(200));
}

void TestPreview::clickSeeksOnceAndDragSeeksAgainOnRelease()
{
    PreviewSeekTracker tracker(clock());
    tracker.press();
    QVERIFY(tracker.move(700));
    QCOMPARE(tracker.release(), qint64(-1));

    tracker.press();
    // The same 700 as before seeks again, because a new press starts afresh whatever the last
    // target was.
    QVERIFY(tracker.move(700));
    QVERIFY(!tracker.move(900));
    QVERIFY(!tracker.move(1200));
    QCOMPARE(tracker.release(), qint64(1200));
    QCOMPARE(tracker.target(), qint64(1200));

    // A release without any value (no press seen) seeks nowhere.
    QCOMPARE(tracker.release(), qint64(-1));
}

void TestPreview::resetForgetsTheTarget()
{
    PreviewSeekTracker tracker(clock());
    tracker.press();
    tracker.move(50000);
    tracker.release();
    tracker.reset();
    // 0 is nowhere near 50000 and no time has passed, so this report passes because reset dropped
    // the target.
    QVERIFY(tracker.report(0));
    QVERIFY(!tracker.isHeld());
}

HARLUNE_TEST_MAIN(TestPreview)
#include "tst_preview.moc"
