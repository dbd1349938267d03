/*
 * Drives two hint widgets, BubbleTipsWidget and ArrowWidget, and reads back their visibility,
 * geometry, style sheets, timers and rendered pixels. Hover is simulated by sending Enter and
 * Leave straight to a widget, so those checks do not depend on where the real pointer is. Painting
 * is checked on an off-screen image with a transparent ground, where alpha tells painted from
 * unpainted places. Each test builds its own widgets and shares no state with the others, so they
 * can run in any order. A slot whose name ends in _data fills the rows for the slot of the same
 * name without that ending.
 */
#include "common/widgets/ArrowWidget.h"
#include "common/widgets/BubbleTipsWidget.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

// Lets QMargins serve as a test data column, because QTest::addColumn and QFETCH find types
// through Qt's meta-type system. The macro has to stand outside any namespace and before the first
// such use.
Q_DECLARE_METATYPE(QMargins)

namespace {

// Paints the widget into an image of its own size without needing it on screen, so tests can call
// it on widgets that were never shown.
QImage renderOf(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. Clearing it first means that alpha 0 later proves the
    // widget painted nothing there.
    image.fill(Qt::transparent);
    // DrawWindowBackground without DrawChildren keeps labels and buttons out of the image, so
    // sampled pixels come from the widget's own painting.
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

// Counts Enter and Leave events that reach a widget.
class HoverCounter final : public QObject
{
public:
    // Grows by one for each Leave event the filter sees; no other event type changes it.
    int leaves = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Leave)
            ++leaves;
        // Returning false lets the event go on to the watched object, so counting does not alter
        // the behaviour under test.
        return false;
    }
};

// Delivers the event synchronously, so the caller can check the result on the next line. A plain
// QEvent carries a type but no pointer position.
void sendEvent(QWidget* widget, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(widget, &event);
}

// Finds QTimer objects at any depth below the owner, running or stopped, so callers that care must
// check isActive() themselves.
QList<QTimer*> pendingTimers(QObject* owner)
{
    return owner->findChildren<QTimer*>();
}

} // namespace

class TestBubbleTips : public QObject
{
    Q_OBJECT

private slots:
    void bubbleConstruction_data();
    void bubbleConstruction();
    void bubbleFollowsHover();
    void bubbleWithCloseIgnoresHover();
    void bubbleWithoutWatchedWidgetStaysAway();
    void bubblePlacement_data();
    void bubblePlacement();
    void bubbleStylesAreReplacedNotGrown();
    void bubblePaintsArrowOnItsSide_data();
    void bubblePaintsArrowOnItsSide();
    void arrowShowsOnlyWhenEnabled();
    void arrowClosesItselfAfterDelay();
    void arrowClickedAwayStaysHidden();
    void arrowPaintsOnItsSide_data();
    void arrowPaintsOnItsSide();
};

void TestBubbleTips::bubbleConstruction_data()
{
    QTest::addColumn<bool>("showClose");
    QTest::addColumn<QMargins>("margins");
    // A hover bubble is a tool tip, which shows above a popup dialog; one kept until closed is a
    // tool window.
    QTest::addColumn<int>("windowType");
    // Left, top, right, bottom: the close button row differs in its right margin, 4 instead of 8.
    QTest::newRow("without close") << false << QMargins(8, 4, 8, 4) << int(Qt::ToolTip);
    QTest::newRow("with close") << true << QMargins(8, 4, 4, 4) << int(Qt::Tool);
}

void TestBubbleTips::bubbleConstruction()
{
    QFETCH(bool, showClose);
    QFETCH(QMargins, margins);
    QFETCH(int, windowType);
    // The bubble is on the stack yet has WA_DeleteOnClose set, so this test must not close it:
    // closing would schedule a delete of an object that was not made with new.
    BubbleTipsWidget bubble(nullptr, showClose);
    // The whole flag set is compared, so an additional window hint would fail here too.
    QCOMPARE(bubble.windowFlags(), Qt::WindowType(windowType) | Qt::FramelessWindowHint);
    QVERIFY(bubble.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(bubble.testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(bubble.backgroundColor(), QColor(92, 92, 92, 255));
    QCOMPARE(bubble.arrowSide(), 4);
    QCOMPARE(bubble.arrowPosition(), 0.75);
    QCOMPARE(bubble.contentsMargins(), margins);
    auto* close = bubble.findChild<QPushButton*>();
    QCOMPARE(close->size(), QSize(16, 16));
    // The bubble is never shown, so isVisible() would be false in both rows. isVisibleTo() asks
    // whether the button would appear if the bubble did.
    QCOMPARE(close->isVisibleTo(&bubble), showClose);
    QCOMPARE(close->styleSheet(),
        QStringLiteral("QPushButton{background-color: rgba(92, 92, 92, 255); border-radius:2px; }"));
    // The close icon is the grey shape of the close image.
    const QImage icon = close->icon().pixmap(16, 16).toImage();
    bool grey = false;
    // One fully opaque pixel of exactly this grey is enough, which leaves room for softened edges.
    // Alpha is tested separately because a QColor made from a QRgb value drops it.
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            grey = grey
                || (qAlpha(icon.pixel(x, y)) == 255 && QColor(icon.pixel(x, y)) == QColor(0x9C, 0x9C, 0x9C));
    QVERIFY(grey);
}

// Follows a hover bubble through its whole life: Enter on the watched widget shows it, Leave hides
// it, Enter on the bubble itself hides it too, and close() destroys it.
void TestBubbleTips::bubbleFollowsHover()
{
    QWidget window;
    window.setGeometry(100, 100, 400, 300);
    auto* watched = new QPushButton(QStringLiteral("Paste"), &window);
    watched->setGeometry(150, 120, 80, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    HoverCounter counter;
    watched->installEventFilter(&counter);

    // A QPointer turns null once its object is destroyed, which is how the end of this test sees
    // the deletion.
    QPointer<BubbleTipsWidget> bubble = new BubbleTipsWidget(&window, false);
    bubble->setTipText(QStringLiteral("Paste a link"), Qt::white, false);
    bubble->setWatchedWidget(watched);
    sendEvent(watched, QEvent::Enter);
    QVERIFY(bubble->isVisible());
    sendEvent(watched, QEvent::Leave);
    QVERIFY(!bubble->isVisible());
    // The count so far is the base for the later check, so that check covers just the Leave caused
    // by entering the bubble.
    const int leavesBefore = counter.leaves;

    // Moving onto the bubble counts as leaving the watched widget: the bubble goes.
    sendEvent(watched, QEvent::Enter);
    QVERIFY(bubble->isVisible());
    sendEvent(bubble, QEvent::Enter);
    QVERIFY(!bubble->isVisible());
    // Exactly one Leave must reach the watched widget, although the test sent Enter to the bubble
    // and nothing to the watched widget itself.
    QCOMPARE(counter.leaves, leavesBefore + 1);
    QVERIFY2(bubble, "hiding does not delete");

    bubble->close();
    // WA_DeleteOnClose deletes through deleteLater(), which needs the event loop. QTRY_VERIFY2
    // keeps it running until the pointer is null, where a plain check would come too early.
    QTRY_VERIFY2(!bubble, "closing deletes");
}

// With a close button, hover neither shows nor hides the bubble. It appears through an explicit
// showAtWatchedWidget() and goes when the button is clicked, which emits sTipResult once.
void TestBubbleTips::bubbleWithCloseIgnoresHover()
{
    QWidget window;
    auto* watched = new QWidget(&window);
    window.show();
    QPointer<BubbleTipsWidget> bubble = new BubbleTipsWidget(&window, true);
    bubble->setWatchedWidget(watched);
    QSignalSpy result(bubble.data(), &BubbleTipsWidget::sTipResult);
    sendEvent(watched, QEvent::Enter);
    QVERIFY(!bubble->isVisible());

    bubble->showAtWatchedWidget();
    QVERIFY(bubble->isVisible());
    sendEvent(watched, QEvent::Leave);
    QVERIFY(bubble->isVisible());
    QTest::mouseClick(bubble->findChild<QPushButton*>(), Qt::LeftButton);
    QVERIFY(!bubble->isVisible());
    QCOMPARE(result.count(), 1);
    QVERIFY(bubble);
}

void TestBubbleTips::bubbleWithoutWatchedWidgetStaysAway()
{
    BubbleTipsWidget bubble(nullptr, false);
    bubble.showAtWatchedWidget();
    QVERIFY(!bubble.isVisible());
    // With a watched widget set, Enter on the bubble leads to a Leave on that widget. Here there
    // is none to receive it, and the bubble must stay hidden.
    sendEvent(&bubble, QEvent::Enter);
    QVERIFY(!bubble.isVisible());
}

// The side names the bubble's edge that carries the arrow, so the bubble lies the opposite way: an
// arrow on the left edge puts it to the right of the watched widget. The position is a fraction
// along that edge. The rule column picks the expected formula separately from the side number, so
// that the unknown side 7 can share the bottom one.
void TestBubbleTips::bubblePlacement_data()
{
    // The watched widget's top-left is at global (250, 220), 80 x 30 in size.
    QTest::addColumn<int>("side");
    QTest::addColumn<double>("position");
    QTest::addColumn<QString>("rule");
    QTest::newRow("left") << 1 << 0.5 << QStringLiteral("left");
    QTest::newRow("top, arrow tip under the centre") << 2 << 0.46 << QStringLiteral("top");
    QTest::newRow("right") << 3 << 0.3 << QStringLiteral("right");
    QTest::newRow("bottom, arrow tip over the centre") << 4 << 0.75 << QStringLiteral("bottom");
    QTest::newRow("unknown side places as bottom") << 7 << 0.46 << QStringLiteral("bottom");
}

void TestBubbleTips::bubblePlacement()
{
    QFETCH(int, side);
    QFETCH(double, position);
    QFETCH(QString, rule);
    QWidget window;
    window.setGeometry(100, 100, 400, 300);
    auto* watched = new QWidget(&window);
    watched->setGeometry(150, 120, 80, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Set again after showing, since a window manager may move or resize a window as it appears.
    window.setGeometry(100, 100, 400, 300);
    const QPoint p = watched->mapToGlobal(QPoint(0, 0));

    BubbleTipsWidget bubble(&window, false);
    bubble.setTipText(QStringLiteral("Choose the quality of the video here"), Qt::white, false);
    bubble.setArrow(side, position);
    bubble.setWatchedWidget(watched);
    bubble.showAtWatchedWidget();
    // Read after showing, so that they are the sizes the placement ended with. Using double keeps
    // the fractions until the final int() cuts them off.
    const double w = bubble.width();
    const double h = bubble.height();
    // For bottom with position 0.75, p at (250, 220) and a bubble of 200 x 40, x is 250 - 150 + 40
    // = 140 and y is 220 - 40 = 180. For left with position 0.5, y is 220 - 7.5 = 212.5, cut to
    // 212.
    QPoint expected;
    if (rule == QLatin1String("left"))
        expected = QPoint(p.x() + 80, int(p.y() - 15 * position));
    else if (rule == QLatin1String("top"))
        expected = QPoint(int(p.x() - w * position + 40), p.y() + 30);
    else if (rule == QLatin1String("right"))
        expected = QPoint(int(p.x() - w), int(p.y() - 15 * position));
    else
        expected = QPoint(int(p.x() - w * position + 40), int(p.y() - h));
    QCOMPARE(bubble.pos(), expected);
    // Checks the purpose of the formula rather than the formula: the arrow tip must meet the
    // watched widget's centre. Cutting to whole pixels loses less than one, hence the limit of
    // 1.0.
    if (side == 2 || side == 4)
        QVERIFY(qAbs(bubble.pos().x() + w * position - (p.x() + 40)) < 1.0);
}

void TestBubbleTips::bubbleStylesAreReplacedNotGrown()
{
    BubbleTipsWidget bubble(nullptr, true);
    auto* close = bubble.findChild<QPushButton*>();
    auto* label = bubble.findChild<QLabel*>();
    // Three rounds with the same values would expose setters that append to the old sheet, as the
    // comparisons below are with the full text.
    for (int i = 0; i < 3; ++i) {
        bubble.setBackgroundColor(10, 20, 30, 40);
        bubble.setTipText(QStringLiteral("Tip"), QColor(1, 2, 3), true);
    }
    QCOMPARE(close->styleSheet(),
        QStringLiteral("QPushButton{background-color: rgba(10, 20, 30, 40); border-radius:2px; }"));
    QCOMPARE(label->styleSheet(),
        QStringLiteral("background-color:transparent;color: rgb(1, 2, 3);font-size: "
                       "12px;line-height: 18px; text-align: left;"));
    QVERIFY(label->wordWrap());
    bubble.setTipText(QStringLiteral("Tip"), Qt::white, false);
    QVERIFY(!label->wordWrap());
    // A set text width fixes both minimum and maximum and turns word wrap back on, even though the
    // call just before had turned it off.
    bubble.setTextWidth(170);
    QCOMPARE(label->minimumWidth(), 170);
    QCOMPARE(label->maximumWidth(), 170);
    QVERIFY(label->wordWrap());
}

void TestBubbleTips::bubblePaintsArrowOnItsSide_data()
{
    // A 200 x 100 bubble with the arrow at the middle of its side: the arrow's tip region.
    QTest::addColumn<int>("side");
    QTest::addColumn<QPoint>("arrowPixel");
    QTest::newRow("left") << 1 << QPoint(8, 50);
    QTest::newRow("top") << 2 << QPoint(100, 8);
    QTest::newRow("right") << 3 << QPoint(192, 50);
    QTest::newRow("bottom") << 4 << QPoint(100, 92);
    // The point (-1, -1) equals none of the sampled places, so this row demands that all four stay
    // unpainted.
    QTest::newRow("none") << 0 << QPoint(-1, -1);
}

void TestBubbleTips::bubblePaintsArrowOnItsSide()
{
    QFETCH(int, side);
    QFETCH(QPoint, arrowPixel);
    BubbleTipsWidget bubble(nullptr, false);
    bubble.setFixedSize(200, 100);
    bubble.setArrow(side, 0.5);
    bubble.setBackgroundColor(0, 128, 0, 255);
    const QImage image = renderOf(&bubble);
    QCOMPARE(QColor(image.pixel(50, 30)), QColor(0, 128, 0));
    QCOMPARE(qAlpha(image.pixel(5, 5)), 0);
    const QPoint candidates[] = { QPoint(8, 50), QPoint(100, 8), QPoint(192, 50), QPoint(100, 92) };
    for (const QPoint& at : candidates) {
        // Half alpha as the threshold tolerates softened arrow edges. Comparing with the expected
        // place also fails when an arrow appears on a wrong side.
        const bool painted = qAlpha(image.pixel(at)) > 128;
        QCOMPARE(painted, at == arrowPixel);
    }
}

void TestBubbleTips::arrowShowsOnlyWhenEnabled()
{
    QWidget window;
    auto* arrow = new ArrowWidget(&window);
    QCOMPARE(arrow->windowFlags(), Qt::WindowFlags(Qt::FramelessWindowHint));
    QVERIFY(!arrow->isWindow());
    window.show();
    // Qt shows a child together with its parent unless the child was hidden explicitly, so the
    // arrow has to opt out of that.
    QVERIFY2(!arrow->isVisible(), "not brought up by its parent");
    arrow->setVisible(true);
    QVERIFY(!arrow->isVisible());
    QVERIFY2(pendingTimers(arrow).isEmpty(), "no close timer while hidden");
    // Enabling does not show the arrow by itself here; it allows the next setVisible(true) to take
    // effect.
    arrow->setTipEnabled(true);
    arrow->setVisible(true);
    QVERIFY(arrow->isVisible());
}

void TestBubbleTips::arrowClosesItselfAfterDelay()
{
    QWidget window;
    auto* arrow = new ArrowWidget(&window);
    window.show();
    arrow->setTipEnabled(true);
    arrow->show();
    // show() on a visible widget still calls the virtual setVisible(true), and each such call adds
    // one more close timer, hence two below.
    arrow->show();
    const auto timers = pendingTimers(arrow);
    QCOMPARE(timers.size(), 2);
    for (QTimer* timer : timers) {
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), ArrowWidget::CloseDelay);
    }
    // Restarts the first timer with a zero interval, so the test need not wait out CloseDelay.
    timers.first()->start(0);
    QTRY_VERIFY(!arrow->isVisible());
    QVERIFY2(!arrow->isClosedByUser(), "a timed close does not disarm it");
    arrow->show();
    QVERIFY(arrow->isVisible());
}

// A mouse press hides the arrow and marks it as closed by the user. From then on setVisible(true)
// is refused until setTipEnabled(true) arms it again, unlike after a timed close.
void TestBubbleTips::arrowClickedAwayStaysHidden()
{
    QWidget window;
    auto* arrow = new ArrowWidget(&window);
    arrow->setGeometry(0, 0, 300, 80);
    window.show();
    arrow->setTipEnabled(true);
    arrow->show();
    QTest::mousePress(arrow, Qt::LeftButton, Qt::NoModifier, QPoint(100, 40));
    QVERIFY(!arrow->isVisible());
    QVERIFY(arrow->isClosedByUser());
    arrow->setVisible(true);
    QVERIFY(!arrow->isVisible());
    arrow->setTipEnabled(true);
    arrow->setVisible(true);
    QVERIFY(arrow->isVisible());
}

// Directions count from 0 in the order left, right, top, bottom. The bubble's sides count from 1
// in the order left, top, right, bottom, so the numbers cannot be passed from one widget to the
// other.
void TestBubbleTips::arrowPaintsOnItsSide_data()
{
    // Points inside each arrow of a 300 x 80 widget.
    QTest::addColumn<int>("direction");
    QTest::addColumn<QPoint>("inside");
    QTest::newRow("left") << 0 << QPoint(11, 50);
    QTest::newRow("right") << 1 << QPoint(288, 50);
    QTest::newRow("top") << 2 << QPoint(57, 20);
    QTest::newRow("bottom") << 3 << QPoint(57, 69);
}

void TestBubbleTips::arrowPaintsOnItsSide()
{
    QFETCH(int, direction);
    QFETCH(QPoint, inside);
    ArrowWidget arrow(nullptr);
    arrow.resize(300, 80);
    arrow.setArrowDirection(direction);
    QCOMPARE(arrow.arrowDirection(), direction);
    const QImage image = renderOf(&arrow);
    // The body is painted at this point whatever the direction, while the corner sampled next
    // stays transparent.
    QCOMPARE(QColor(image.pixel(150, 45)), QColor(185, 125, 255));
    QCOMPARE(qAlpha(image.pixel(2, 2)), 0);
    const QPoint arrows[] = { QPoint(11, 50), QPoint(288, 50), QPoint(57, 20), QPoint(57, 69) };
    // The sampled colour must be exact and fully opaque at the one expected place and must not be
    // so at the other three.
    for (const QPoint& at : arrows)
        QCOMPARE(
            QColor(image.pixel(at)) == QColor(185, 125, 255) && qAlpha(image.pixel(at)) == 255, at == inside);
}

HARLUNE_TEST_MAIN(TestBubbleTips)
#include "tst_bubbletips.moc"
