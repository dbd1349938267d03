/*
 * Checks the crop frame alone in a plain parent, then the container that holds such a frame and
 * passes on its changes. Mouse and key events are sent directly to the frame, and the resulting
 * geometry is compared together with the number of newGeometry signals. The frame's parent
 * measures 364 by 214 and the frame starts at (100, 50) with 100 by 80, from which most limits in
 * the data tables follow. A drag has to be preceded by a hover, since the hover chooses what the
 * drag will do.
 */
#include "converter/tools/format/ResizableWidget.h"
#include "converter/tools/format/ResizableWidgetContainer.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

// addColumn() and QFETCH carry the drag mode in a QVariant, which needs the type declared to the
// meta-type system.
Q_DECLARE_METATYPE(ResizableWidget::DragMode)

namespace {

// Mouse events in the frame's own coordinates.
void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Hover at from, press there, then drag to the given points (all in the parent's coordinates).
void dragFrame(ResizableWidget* frame, const QPoint& from, const QList<QPoint>& path)
{
    // Widget events carry local positions, so the parent's coordinates are reduced by the frame's
    // corner. The hover without a button must come first: it sets the drag mode, which the press
    // leaves alone.
    const QPoint origin = frame->geometry().topLeft();
    sendMouse(frame, QEvent::MouseMove, from - origin, Qt::NoButton);
    sendMouse(frame, QEvent::MouseButtonPress, from - origin, Qt::LeftButton);
    // The frame may move or grow at each step, so its corner is read again for every point. Using
    // the first origin throughout would send positions that drift away from the intended ones.
    for (const QPoint& to : path)
        sendMouse(frame, QEvent::MouseMove, to - frame->geometry().topLeft(), Qt::LeftButton);
    // With an empty path there is no last point to take, and the release happens where the press
    // was.
    sendMouse(frame, QEvent::MouseButtonRelease,
        path.isEmpty() ? from - origin : path.last() - frame->geometry().topLeft(), Qt::NoButton);
}

} // namespace

// The crop frame and its container: hit zones, drags and nudges within limits, what is signalled.
class TestResizableWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void hitZones_data();
    void hitZones();
    void drags_data();
    void drags();
    void pressWithoutMoveIsSilent();
    void nudges_data();
    void nudges();
    void focusLossMakesDragsMove();
    void containerResizeCoversWholeArea();
    void containerSetCropIsSilentAndUnclamped();
    void containerReportsDrags();
    void cropPlacedBeforeFirstShowSurvives();
    void containerOwnsTheFrame();

private:
    QWidget* m_parent = nullptr;
    ResizableWidget* m_frame = nullptr;
};

void TestResizableWidget::init()
{
    // The frame is a child of m_parent, so deleting the parent in cleanup() deletes the frame as
    // well.
    m_parent = new QWidget;
    m_parent->resize(364, 214);
    m_frame = new ResizableWidget(m_parent, QPoint(0, 0));
    m_frame->setGeometry(100, 50, 100, 80);
}

void TestResizableWidget::cleanup()
{
    delete m_parent;
}

// Points are in the parent's coordinates. With the frame spanning x from 100 to 199, the left zone
// reaches up to 105 and the right one begins at 195; the rows on both sides of each border pin it
// to the pixel. Corners win over edges: (103, 53) lies in the left and the top zone and gives
// TopLeft. The cursor shape is stored as an int, which needs no declaration of its own.
void TestResizableWidget::hitZones_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<ResizableWidget::DragMode>("mode");
    QTest::addColumn<int>("cursor");
    QTest::newRow("left zone edge") << QPoint(105, 90) << ResizableWidget::Left << int(Qt::SizeHorCursor);
    QTest::newRow("just right of the left zone")
        << QPoint(106, 90) << ResizableWidget::Move << int(Qt::SizeAllCursor);
    QTest::newRow("not yet the right zone")
        << QPoint(194, 90) << ResizableWidget::Move << int(Qt::SizeAllCursor);
    QTest::newRow("right zone") << QPoint(195, 90) << ResizableWidget::Right << int(Qt::SizeHorCursor);
    QTest::newRow("top-left corner") << QPoint(103, 53) << ResizableWidget::TopLeft
                                     << int(Qt::SizeFDiagCursor);
    QTest::newRow("top-right corner")
        << QPoint(197, 53) << ResizableWidget::TopRight << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom-left corner")
        << QPoint(103, 127) << ResizableWidget::BottomLeft << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom edge") << QPoint(150, 127) << ResizableWidget::Bottom << int(Qt::SizeVerCursor);
    QTest::newRow("middle") << QPoint(150, 90) << ResizableWidget::Move << int(Qt::SizeAllCursor);
}

void TestResizableWidget::hitZones()
{
    QFETCH(QPoint, point);
    QFETCH(ResizableWidget::DragMode, mode);
    QFETCH(int, cursor);
    m_frame->updateDragMode(point);
    QCOMPARE(m_frame->dragMode(), mode);
    QCOMPARE(int(m_frame->cursor().shape()), cursor);
}

// A moved frame keeps its size and stops at the parent: 364 - 100 gives x = 264 at most. A resized
// one keeps the opposite edge and never gets smaller than 20. Dragging the left edge past the
// right, which ends at 200, leaves x = 180 and width 20; in the corner case the bottom at 130
// likewise gives y = 110.
void TestResizableWidget::drags_data()
{
    QTest::addColumn<QRect>("start");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("result");
    QTest::newRow("move") << QRect(100, 50, 100, 80) << QPoint(150, 90) << QPoint(170, 100)
                          << QRect(120, 60, 100, 80);
    QTest::newRow("move stops at the parent")
        << QRect(100, 50, 100, 80) << QPoint(150, 90) << QPoint(900, -300) << QRect(264, 0, 100, 80);
    QTest::newRow("whole-size frame stays")
        << QRect(0, 0, 364, 214) << QPoint(180, 100) << QPoint(200, 120) << QRect(0, 0, 364, 214);
    QTest::newRow("right edge beyond the parent")
        << QRect(100, 50, 100, 80) << QPoint(198, 90) << QPoint(900, 90) << QRect(100, 50, 264, 80);
    QTest::newRow("left edge past the right")
        << QRect(100, 50, 100, 80) << QPoint(101, 90) << QPoint(350, 90) << QRect(180, 50, 20, 80);
    QTest::newRow("top-left past bottom-right")
        << QRect(100, 50, 100, 80) << QPoint(101, 51) << QPoint(300, 200) << QRect(180, 110, 20, 20);
    QTest::newRow("bottom edge up past the top")
        << QRect(100, 50, 100, 80) << QPoint(150, 128) << QPoint(150, 0) << QRect(100, 50, 100, 20);
}

void TestResizableWidget::drags()
{
    QFETCH(QRect, start);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRect, result);
    m_frame->setGeometry(start);
    QSignalSpy spy(m_frame, &ResizableWidget::newGeometry);
    dragFrame(m_frame, from, { to });
    QCOMPARE(m_frame->geometry(), result);
    // One move gives one signal, and hover, press and release add none. The row whose frame fills
    // the parent shows that the signal comes even when the geometry stays the same.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toRect(), result);
}

void TestResizableWidget::pressWithoutMoveIsSilent()
{
    QSignalSpy spy(m_frame, &ResizableWidget::newGeometry);
    dragFrame(m_frame, QPoint(150, 90), {});
    QCOMPARE(spy.count(), 0);
    QCOMPARE(m_frame->geometry(), QRect(100, 50, 100, 80));
}

// Control moves the frame by one pixel a press, and Shift moves its right or bottom edge instead.
// The stops are the parent's size and the minimum of 20: from y = 133 three presses down reach
// 134, which is 214 - 80, and from x = 300 the width can grow to 64, which is 364 - 300.
void TestResizableWidget::nudges_data()
{
    QTest::addColumn<QRect>("start");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("times");
    QTest::addColumn<QRect>("result");
    const int control = Qt::ControlModifier;
    const int shift = Qt::ShiftModifier;
    QTest::newRow("control right") << QRect(100, 50, 100, 80) << control << int(Qt::Key_Right) << 3
                                   << QRect(103, 50, 100, 80);
    QTest::newRow("control left stops at the edge")
        << QRect(0, 50, 100, 80) << control << int(Qt::Key_Left) << 2 << QRect(0, 50, 100, 80);
    QTest::newRow("control down stops at the bottom")
        << QRect(0, 133, 100, 80) << control << int(Qt::Key_Down) << 3 << QRect(0, 134, 100, 80);
    QTest::newRow("shift down grows")
        << QRect(100, 50, 100, 80) << shift << int(Qt::Key_Down) << 2 << QRect(100, 50, 100, 82);
    QTest::newRow("shift left stops at the minimum")
        << QRect(100, 50, 22, 80) << shift << int(Qt::Key_Left) << 5 << QRect(100, 50, 20, 80);
    QTest::newRow("shift right stops at the parent")
        << QRect(300, 50, 63, 80) << shift << int(Qt::Key_Right) << 4 << QRect(300, 50, 64, 80);
    // The two modifiers are separate bits, so their sum is the same as combining them with a
    // bitwise or.
    QTest::newRow("control and shift change nothing")
        << QRect(100, 50, 100, 80) << control + shift << int(Qt::Key_Up) << 1 << QRect(100, 50, 100, 80);
    QTest::newRow("a letter changes nothing")
        << QRect(100, 50, 100, 80) << 0 << int(Qt::Key_A) << 1 << QRect(100, 50, 100, 80);
}

void TestResizableWidget::nudges()
{
    QFETCH(QRect, start);
    QFETCH(int, modifiers);
    QFETCH(int, key);
    QFETCH(int, times);
    QFETCH(QRect, result);
    m_parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_parent));
    m_frame->setFocus();
    m_frame->setGeometry(start);
    QSignalSpy spy(m_frame, &ResizableWidget::newGeometry);
    for (int i = 0; i < times; ++i) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        QApplication::sendEvent(m_frame, &press);
    }
    QCOMPARE(m_frame->geometry(), result);
    // Every press signals, including those that are stopped at a limit and the letter that changes
    // nothing.
    QCOMPARE(spy.count(), times);
}

void TestResizableWidget::focusLossMakesDragsMove()
{
    m_frame->updateDragMode(QPoint(101, 90));
    QCOMPARE(m_frame->dragMode(), ResizableWidget::Left);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(m_frame, &out);
    QCOMPARE(m_frame->dragMode(), ResizableWidget::NoDrag);
    const QPoint at = QPoint(101, 90) - m_frame->geometry().topLeft();
    // No hover is sent after the focus loss, so the mode is still NoDrag at the press. The frame
    // then moves as a whole to x = 110 with its width of 100; had Left survived, the width would
    // have shrunk to 90.
    sendMouse(m_frame, QEvent::MouseButtonPress, at, Qt::LeftButton);
    sendMouse(m_frame, QEvent::MouseMove, at + QPoint(10, 0), Qt::LeftButton);
    QCOMPARE(m_frame->geometry(), QRect(110, 50, 100, 80));
}

void TestResizableWidget::containerResizeCoversWholeArea()
{
    QWidget preview;
    preview.resize(364, 214);
    auto* container = new ResizableWidgetContainer(&preview);
    container->setGeometry(0, 0, 364, 214);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    // A crop smaller than the layer, so that the resize after it has something to replace. The
    // resize discards it and covers the new area instead of scaling it.
    container->setCropRect(QRect(10, 10, 50, 50));
    container->resize(300, 200);
    QCOMPARE(container->cropRect(), QRect(0, 0, 300, 200));
    QCOMPARE(container->minimumCropSize(), 20);

    // An offset layer still puts the frame over itself, not over its place in the parent.
    container->setGeometry(10, 5, 200, 100);
    QCOMPARE(container->cropRect(), QRect(0, 0, 200, 100));
}

void TestResizableWidget::containerSetCropIsSilentAndUnclamped()
{
    QWidget preview;
    auto* container = new ResizableWidgetContainer(&preview);
    container->resize(364, 214);
    QSignalSpy spy(container, &ResizableWidgetContainer::newGeometry);
    // This crop would end at (500, 300), outside the 364 by 214 layer, and is still returned
    // unchanged. Limits apply to drags and nudges of the frame, not to a crop set by code.
    container->setCropGeometry(QRect(300, 200, 200, 100));
    QCOMPARE(container->cropGeometry(), QRect(300, 200, 200, 100));
    QCOMPARE(spy.count(), 0);
}

void TestResizableWidget::containerReportsDrags()
{
    QWidget preview;
    auto* container = new ResizableWidgetContainer(&preview);
    container->resize(364, 214);
    container->setCropRect(QRect(100, 50, 100, 80));
    auto* frame = container->findChild<ResizableWidget*>();
    QSignalSpy spy(container, &ResizableWidgetContainer::newGeometry);
    // Two points give two signals. The whole way from (150, 90) to (170, 100) shifts the crop by
    // (20, 10), and the last signal must agree with what cropRect() returns.
    dragFrame(frame, QPoint(150, 90), { QPoint(160, 95), QPoint(170, 100) });
    QCOMPARE(spy.count(), 2);
    QCOMPARE(container->cropRect(), spy.last().at(0).toRect());
    QCOMPARE(container->cropRect(), QRect(120, 60, 100, 80));
}

void TestResizableWidget::cropPlacedBeforeFirstShowSurvives()
{
    QWidget preview;
    preview.resize(364, 214);
    auto* container = new ResizableWidgetContainer(&preview);
    container->setGeometry(0, 5, 364, 204);
    // Qt holds back the resize event of a hidden widget until it is first shown. That late event
    // must not be taken for a real change of size, or the crop placed here would be replaced by
    // the whole area.
    container->setCropRect(QRect(40, 30, 120, 80));
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QCOMPARE(container->cropRect(), QRect(40, 30, 120, 80));

    // Once shown, a real resize covers the whole area again.
    container->resize(300, 150);
    QCOMPARE(container->cropRect(), QRect(0, 0, 300, 150));
}

void TestResizableWidget::containerOwnsTheFrame()
{
    auto* container = new ResizableWidgetContainer(nullptr);
    // QPointer turns null when its object is destroyed, which shows that the frame goes with its
    // container. The spy makes sure that nothing is signalled on the way down.
    QPointer<ResizableWidget> frame = container->findChild<ResizableWidget*>();
    QVERIFY(frame);
    QSignalSpy spy(container, &ResizableWidgetContainer::newGeometry);
    delete container;
    QVERIFY(frame.isNull());
    QCOMPARE(spy.count(), 0);
}

HARLUNE_TEST_MAIN(TestResizableWidget)
#include "tst_resizablewidget.moc"
