/*
 * Checks a slider that jumps to the clicked spot and can show its value in a floating bubble. A
 * fixture builds a parentless slider with range 0 to 100 and a fixed size, so that pixel positions
 * translate to known values. The first tests ask for the value under a point directly, the next
 * ones send mouse events and count signals with spies, and the last ones cover the bubble. Bubble
 * tests show the window first, because placement is compared in global coordinates and visibility
 * depends on a real change of value.
 */
#include "converter/widgets/ClickableSlider.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QtTest>

namespace {

struct Fixture
{
    // Either orientation gets 216 px along the groove and 16 px across, so vertical rows are
    // worked out like horizontal ones with the direction reversed.
    explicit Fixture(Qt::Orientation orientation = Qt::Horizontal, quint16 handle = 0)
        : slider(nullptr, handle)
    {
        slider.setOrientation(orientation);
        slider.setRange(0, 100);
        if (orientation == Qt::Horizontal)
            slider.resize(216, 16);
        else
            slider.resize(16, 216);
    }
    ClickableSlider slider;
};

} // namespace

class TestClickableSlider : public QObject
{
    Q_OBJECT

private slots:
    void valueUnderPointer_data();
    void valueUnderPointer();
    void noRoomToTravelKeepsValue();

    void clickJumpsAndReportsOnce();
    void clickOnCurrentPositionReportsNothing();
    void otherButtonsDoNotClickButDrag_data();
    void otherButtonsDoNotClickButDrag();
    void disabledSliderIgnoresRelease();

    void bubbleShowsValueAboveHandle();
    void bubbleHidesTwoSecondsAfterLastChange();
    void bubbleOffWhenDisabled();
};

void TestClickableSlider::valueUnderPointer_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("expected");

    // Horizontal 216 x 16, handle 0: L = 8, travel 208.
    QTest::newRow("middle") << int(Qt::Horizontal) << 0 << QPoint(108, 8) << 50;
    // Half the handle comes off the pointer position first. Here 3 - 4 is below zero and is held
    // at 0; in the next row 214 - 4 = 210 exceeds the travel of 208 and is held at 100.
    QTest::newRow("near left end") << int(Qt::Horizontal) << 0 << QPoint(3, 8) << 0;
    QTest::newRow("near right end") << int(Qt::Horizontal) << 0 << QPoint(214, 8) << 100;
    QTest::newRow("outside right") << int(Qt::Horizontal) << 0 << QPoint(400, 8) << 100;
    // (10 - 4) * 100 / 208 is 2.88, and the fraction is dropped, not rounded up to 3.
    QTest::newRow("truncated") << int(Qt::Horizontal) << 0 << QPoint(10, 8) << 2;
    // An explicit handle of 16 leaves a travel of 200, so (108 - 8) * 100 / 200 is 50. In the next
    // row (9 - 8) * 100 / 200 is 0.5, which truncates to 0.
    QTest::newRow("given handle") << int(Qt::Horizontal) << 16 << QPoint(108, 8) << 50;
    QTest::newRow("given handle end") << int(Qt::Horizontal) << 16 << QPoint(9, 8) << 0;
    // Vertical: the top is the maximum.
    QTest::newRow("vertical top") << int(Qt::Vertical) << 0 << QPoint(8, 2) << 100;
    QTest::newRow("vertical bottom") << int(Qt::Vertical) << 0 << QPoint(8, 214) << 0;
    QTest::newRow("vertical middle") << int(Qt::Vertical) << 0 << QPoint(8, 108) << 50;
}

void TestClickableSlider::valueUnderPointer()
{
    QFETCH(int, orientation);
    QFETCH(int, handle);
    QFETCH(QPoint, pos);
    QFETCH(int, expected);
    Fixture f { Qt::Orientation(orientation), quint16(handle) };
    QCOMPARE(f.slider.valueAt(pos), expected);
}

void TestClickableSlider::noRoomToTravelKeepsValue()
{
    Fixture f(Qt::Horizontal, 40);
    // Handle and slider are both 40 px long, so the travel is zero and no proportion can be
    // computed. The current value must come back, and a click must then count as no change.
    f.slider.resize(40, 16);
    f.slider.setValue(30);
    QCOMPARE(f.slider.valueAt(QPoint(35, 8)), 30);
    QSignalSpy moved(&f.slider, &QSlider::sliderMoved);
    QTest::mouseClick(&f.slider, Qt::LeftButton, {}, QPoint(35, 8));
    QCOMPARE(f.slider.value(), 30);
    QCOMPARE(moved.count(), 0);
}

void TestClickableSlider::clickJumpsAndReportsOnce()
{
    Fixture f;
    QSignalSpy moved(&f.slider, &QSlider::sliderMoved);
    QSignalSpy changed(&f.slider, &QSlider::valueChanged);
    // (160 - 4) / 208 is exactly 0.75, hence 75. The click is a press plus a release, and the pair
    // together may report only once.
    QTest::mouseClick(&f.slider, Qt::LeftButton, {}, QPoint(160, 8));
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toInt(), 75);
    QCOMPARE(f.slider.value(), 75);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!f.slider.isSliderDown());
}

void TestClickableSlider::clickOnCurrentPositionReportsNothing()
{
    Fixture f;
    f.slider.setValue(50);
    QSignalSpy moved(&f.slider, &QSlider::sliderMoved);
    // x = 108 maps to 50, the value already set, so the click has nothing to report.
    QTest::mouseClick(&f.slider, Qt::LeftButton, {}, QPoint(108, 8));
    QCOMPARE(moved.count(), 0);
    QCOMPARE(f.slider.value(), 50);
}

void TestClickableSlider::otherButtonsDoNotClickButDrag_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

void TestClickableSlider::otherButtonsDoNotClickButDrag()
{
    QFETCH(int, button);
    Fixture f;
    f.slider.setValue(10);
    QSignalSpy moved(&f.slider, &QSlider::sliderMoved);
    QTest::mouseClick(&f.slider, Qt::MouseButton(button), {}, QPoint(160, 8));
    QCOMPARE(f.slider.value(), 10);
    QCOMPARE(moved.count(), 0);

    // The move carries the tested button as still held, which makes it a drag. It goes to (108,
    // 8), so the position must become 50.
    QMouseEvent move(
        QEvent::MouseMove, QPointF(108, 8), Qt::NoButton, Qt::MouseButton(button), Qt::NoModifier);
    QApplication::sendEvent(&f.slider, &move);
    QCOMPARE(f.slider.sliderPosition(), 50);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toInt(), 50);
}

void TestClickableSlider::disabledSliderIgnoresRelease()
{
    Fixture f;
    f.slider.setValue(10);
    f.slider.setEnabled(false);
    // The release is sent alone and straight to the widget; without the disabled state, x = 160
    // would stand for 75.
    QMouseEvent release(
        QEvent::MouseButtonRelease, QPointF(160, 8), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&f.slider, &release);
    QCOMPARE(f.slider.value(), 10);
}

void TestClickableSlider::bubbleShowsValueAboveHandle()
{
    QWidget window;
    window.resize(300, 200);
    auto* slider = new ClickableSlider(&window, 0);
    slider->setOrientation(Qt::Horizontal);
    slider->setGeometry(20, 100, 216, 16);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    slider->setBubbleEnabled(true);
    const BubbleWidget& bubble = slider->bubble();
    // Enabling the bubble does not show it; the first change of value does.
    QVERIFY(!bubble.isVisible());
    QVERIFY(bubble.windowFlags().testFlag(Qt::Tool));
    slider->setValue(70);
    QVERIFY(bubble.isVisible());
    QCOMPARE(bubble.text(), QStringLiteral("70%"));
    QCOMPARE(bubble.size(), QSize(40, 40));
    const QPoint top = slider->mapToGlobal(QPoint(0, 0));
    // The bubble is 40 px high and floats 4 px above the slider's top edge.
    QCOMPARE(bubble.y(), top.y() - 40 - 4);
    // Centred over the handle: at the maximum the bubble's centre sits over the handle's centre.
    slider->setValue(100);
    // Half of the 40 px width gives the centre. The 12 px tolerance leaves room for how the style
    // places the handle.
    const int handleCentre = bubble.x() + 20;
    QVERIFY(qAbs(handleCentre - (top.x() + 216 - 8)) <= 12);
    slider->setValue(0);
    QVERIFY(qAbs(bubble.x() + 20 - (top.x() + 8)) <= 12);

    const QPoint before = bubble.pos();
    slider->moveBubbleBy(QPoint(15, -5));
    QCOMPARE(bubble.pos(), before + QPoint(15, -5));
}

void TestClickableSlider::bubbleHidesTwoSecondsAfterLastChange()
{
    Fixture f;
    f.slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.slider));
    f.slider.setBubbleEnabled(true);
    QCOMPARE(f.slider.hideTimer().interval(), 2000);
    f.slider.setValue(20);
    QVERIFY(f.slider.bubble().isVisible());
    // The two waits add up to 2400 ms, beyond the 2000 ms interval. The bubble can only still be
    // visible because the second change restarted the timer.
    QTest::qWait(1200);
    f.slider.setValue(30);
    QTest::qWait(1200);
    QVERIFY(f.slider.bubble().isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!f.slider.bubble().isVisible(), 3000);
    QVERIFY(!f.slider.hideTimer().isActive());
}

void TestClickableSlider::bubbleOffWhenDisabled()
{
    Fixture f;
    f.slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.slider));
    // The bubble was never enabled here, so a change of value must neither show it nor start the
    // timer.
    f.slider.setValue(40);
    QVERIFY(!f.slider.bubble().isVisible());
    QVERIFY(!f.slider.hideTimer().isActive());
}

// The test class is declared in this .cpp, so its moc output has to be included here, after the
// class.
HARLUNE_TEST_MAIN(TestClickableSlider)
#include "tst_clickableslider.moc"
