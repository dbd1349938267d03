/*
 * Checks RangeSlider by sending synthetic mouse events straight to the widget and comparing the
 * values, pixel positions and signals that result. Each test gets a new slider 210 pixels wide
 * from init(), and the expected positions depend on that width. Tests about dragging set range and
 * values first, attach their spies next and then send press, drag and release, so the spies count
 * just what the mouse caused. Events go through sendEvent(), which returns after the slider has
 * handled them, so no test here waits for the event loop.
 */
#include "converter/tools/format/RangeSlider.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {

// button is the one that caused the event, buttons the ones held after it. A move therefore has
// NoButton with LeftButton held, and a release has its button but nothing held.
void sendMouse(
    QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void press(QWidget* w, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(w, QEvent::MouseButtonPress, pos, button, button);
}

void drag(QWidget* w, const QPoint& pos)
{
    sendMouse(w, QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton);
}

void release(QWidget* w, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(w, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

} // namespace

// The two-handle range slider: silent setters, geometry, and what drags report.
class TestRangeSlider : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void settersClampAndStaySilent();
    void rangeSwapsAndSignals();
    void handleGeometry();
    void lowerHandleStopsAtUpper();
    void upperHandleFallsBackToLower();
    void movesSignalEveryStep();
    void pressOutsideHandles();
    void rightButtonIsIgnored();
    void emptyRangeIsSound();

private:
    RangeSlider* m_slider = nullptr;
};

void TestRangeSlider::init()
{
    m_slider = new RangeSlider;
    m_slider->resize(210, 11);
}

void TestRangeSlider::cleanup()
{
    delete m_slider;
}

// The spies are attached before the setters run, so the zero total covers clamped calls too: 150
// becomes 100, -3 becomes 0 and 101 becomes 100 in the default range of 0 to 100.
void TestRangeSlider::settersClampAndStaySilent()
{
    QSignalSpy lower(m_slider, &RangeSlider::lowerValueMoved);
    QSignalSpy upper(m_slider, &RangeSlider::upperValueMoved);
    QSignalSpy range(m_slider, &RangeSlider::rangeChanged);
    m_slider->setLowerValue(150);
    QCOMPARE(m_slider->lowerValue(), qint64(100));
    m_slider->setLowerValue(-3);
    QCOMPARE(m_slider->lowerValue(), qint64(0));
    m_slider->setUpperValue(101);
    QCOMPARE(m_slider->upperValue(), qint64(100));
    QCOMPARE(lower.count() + upper.count() + range.count(), 0);
    QCOMPARE(m_slider->minimumSizeHint(), QSize(24, 11));
    QCOMPARE(m_slider->toString(),
        QStringLiteral("RangeSlider - lower value: 0, upper value: 100, minimum: 0, maximum: 100"));
}

void TestRangeSlider::rangeSwapsAndSignals()
{
    m_slider->setLowerValue(40);
    m_slider->setUpperValue(60);
    QSignalSpy range(m_slider, &RangeSlider::rangeChanged);
    // A minimum above the maximum swaps the two: 200 against 100 gives the range 100 to 200,
    // reported once. The handle values 40 and 60 stay as they are although both now lie below the
    // minimum.
    m_slider->setMinimum(200);
    QCOMPARE(m_slider->minimum(), qint64(100));
    QCOMPARE(m_slider->maximum(), qint64(200));
    QCOMPARE(range.count(), 1);
    QCOMPARE(range.at(0).at(0).toLongLong(), qint64(100));
    QCOMPARE(range.at(0).at(1).toLongLong(), qint64(200));
    QCOMPARE(m_slider->lowerValue(), qint64(40));
    QCOMPARE(m_slider->upperValue(), qint64(60));

    RangeSlider fresh;
    QSignalSpy freshRange(&fresh, &RangeSlider::rangeChanged);
    fresh.setRange(0, 5000);
    // setRange() reports twice, as the two ends change one after the other: the first signal still
    // has the old maximum 100, the second has 5000.
    QCOMPARE(freshRange.count(), 2);
    QCOMPARE(freshRange.at(0).at(1).toLongLong(), qint64(100));
    QCOMPARE(freshRange.at(1).at(1).toLongLong(), qint64(5000));
}

void TestRangeSlider::handleGeometry()
{
    m_slider->setRange(0, 10000);
    m_slider->setLowerValue(2500);
    m_slider->setUpperValue(5000);
    // The track is the width less 24, so 210 gives 186. A quarter of it is 46.5, which with an
    // offset of 1 and the fraction dropped gives 47; half is 93, and the upper handle's offset of
    // 12 gives 105.
    QCOMPARE(m_slider->trackLength(), 186);
    QCOMPARE(m_slider->lowerHandleStart(), 47);
    QCOMPARE(m_slider->upperHandleStart(), 105);
}

void TestRangeSlider::lowerHandleStopsAtUpper()
{
    m_slider->setRange(0, 10000);
    m_slider->setLowerValue(2500);
    m_slider->setUpperValue(5000);
    QSignalSpy moved(m_slider, &RangeSlider::lowerValueMoved);
    // Five pixels into the handle that starts at 47. The drag goes beyond the upper handle at 105,
    // and the value stops at 5000.
    press(m_slider, QPoint(52, 5));
    drag(m_slider, QPoint(150, 5));
    release(m_slider, QPoint(150, 5));
    QCOMPARE(m_slider->lowerValue(), qint64(5000));
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toLongLong(), qint64(5000));

    // Dragged to the start it gives the minimum.
    press(m_slider, QPoint(m_slider->lowerHandleStart() + 5, 5));
    drag(m_slider, QPoint(-40, 5));
    QCOMPARE(m_slider->lowerValue(), qint64(0));
}

void TestRangeSlider::upperHandleFallsBackToLower()
{
    m_slider->setRange(0, 10000);
    m_slider->setLowerValue(2500);
    m_slider->setUpperValue(5000);
    QSignalSpy moved(m_slider, &RangeSlider::upperValueMoved);
    press(m_slider, QPoint(110, 5));
    // The centre would go below lowerHandleStart + 16.5.
    drag(m_slider, QPoint(63, 5));
    QCOMPARE(m_slider->upperValue(), qint64(2500));
    drag(m_slider, QPoint(400, 5));
    QCOMPARE(m_slider->upperValue(), qint64(10000));
    QCOMPARE(moved.count(), 2);
}

void TestRangeSlider::movesSignalEveryStep()
{
    m_slider->setRange(0, 10000);
    m_slider->setUpperValue(10000);
    QSignalSpy moved(m_slider, &RangeSlider::upperValueMoved);
    const QPoint handle(m_slider->upperHandleStart() + 5, 5);
    press(m_slider, handle);
    drag(m_slider, handle);
    drag(m_slider, handle);
    // The pointer stays on one spot and the value stays 10000, yet both moves signal; listeners
    // can't take a signal as proof of a change.
    QCOMPARE(moved.count(), 2);
    QCOMPARE(moved.at(1).at(0).toLongLong(), qint64(10000));
}

void TestRangeSlider::pressOutsideHandles()
{
    m_slider->setRange(0, 10000);
    m_slider->setLowerValue(0);
    m_slider->setUpperValue(10000);
    QSignalSpy pressed(m_slider, &RangeSlider::mousePressed);
    QSignalSpy released(m_slider, &RangeSlider::mouseReleased);
    QSignalSpy lower(m_slider, &RangeSlider::lowerValueMoved);
    QSignalSpy upper(m_slider, &RangeSlider::upperValueMoved);
    // With the handles at both ends, 100 lies on the bare track. The press and release are still
    // reported, but no handle is picked up for the move to carry.
    press(m_slider, QPoint(100, 5));
    drag(m_slider, QPoint(120, 5));
    release(m_slider, QPoint(120, 5));
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(released.count(), 1);
    QCOMPARE(lower.count() + upper.count(), 0);
    QCOMPARE(m_slider->lowerValue(), qint64(0));
    QCOMPARE(m_slider->upperValue(), qint64(10000));
}

void TestRangeSlider::rightButtonIsIgnored()
{
    QSignalSpy pressed(m_slider, &RangeSlider::mousePressed);
    QSignalSpy released(m_slider, &RangeSlider::mouseReleased);
    press(m_slider, QPoint(5, 5), Qt::RightButton);
    release(m_slider, QPoint(5, 5), Qt::RightButton);
    QCOMPARE(pressed.count(), 0);
    QCOMPARE(released.count(), 0);
}

void TestRangeSlider::emptyRangeIsSound()
{
    // Neither a span of zero nor a width of 10, less than the 24 the track needs taken off, may
    // upset the position arithmetic. grab() renders the slider, so painting runs under the same
    // conditions.
    m_slider->setRange(0, 0);
    m_slider->resize(10, 11);
    QCOMPARE(m_slider->lowerHandleStart(), 1);
    press(m_slider, QPoint(3, 5));
    drag(m_slider, QPoint(8, 5));
    QCOMPARE(m_slider->lowerValue(), qint64(0));
    QVERIFY(!m_slider->grab().isNull());
}

HARLUNE_TEST_MAIN(TestRangeSlider)
#include "tst_rangeslider.moc"
