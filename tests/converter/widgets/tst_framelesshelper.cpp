/*
 * Checks a helper that gives a frameless window its resize edges, title-bar dragging, maximising
 * by double click and an optional shadow. The fixture builds a window with a title bar at a known
 * geometry, and its small methods send presses, releases and hover moves. A press selects a resize
 * or a drag, the following hover moves carry it out, and a release ends it. Hover positions are
 * relative to the window, so once the window has moved the same local point means another spot on
 * the screen. Expected values follow from the 800 x 600 size and the 13 px edge zones.
 */
#include "converter/widgets/QDrawShadowHelper.h"
#include "converter/widgets/QFramelessHelper.h"
#include "converter/widgets/QFramelessMainWindow.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHoverEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

using namespace WidgetTestSupport;

namespace {

// A frameless main window of 800 x 600 at (100, 80) with a 40 px title bar holding a label and a
// button, shown and settled.
struct Fixture
{
    // Both flags are handed on to the window, so a test can ask for a fixed window or one without
    // a shadow.
    explicit Fixture(bool resizable = true, bool shadow = true)
        : window(nullptr, resizable, shadow)
    {
        auto* central = new QWidget;
        auto* layout = new QVBoxLayout(central);
        titleBar = new QWidget;
        titleBar->setFixedHeight(40);
        auto* titleLayout = new QHBoxLayout(titleBar);
        titleLabel = new QLabel(QStringLiteral("Harlune"));
        titleButton = new QPushButton(QStringLiteral("_"));
        titleLayout->addWidget(titleLabel);
        titleLayout->addWidget(titleButton);
        // Adding the title bar to the central layout makes it a child of the central widget, which
        // the main window owns, so the raw pointers below need no deletion.
        layout->addWidget(titleBar);
        layout->addStretch();
        window.setCentralWidget(central);
        // The helper has to be told which widget is the title bar; a press there does not drag the
        // window otherwise.
        window.framelessHelper()->setTitleBar(titleBar);
        window.setGeometry(normal);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The geometry is set again once the window is exposed, because showing it may have
        // changed its position. The tests compare against exactly this rectangle.
        window.setGeometry(normal);
    }

    QFramelessHelper* helper() { return window.framelessHelper(); }

    void press(const QPoint& pos) { sendMouse(&window, QEvent::MouseButtonPress, window.mapToGlobal(pos)); }
    void release(const QPoint& pos)
    {
        sendMouse(&window, QEvent::MouseButtonRelease, window.mapToGlobal(pos));
    }
    // Sends the hover move directly, without a real pointer. The position is in window
    // coordinates, and the window helper reacts to it both for the cursor shape and for a resize
    // or drag in progress.
    void hover(const QPoint& pos)
    {
        QHoverEvent event(QEvent::HoverMove, pos, pos);
        QApplication::sendEvent(&window, &event);
    }
    void doubleClickTitle()
    {
        // Sent to the title bar itself, with a matching global position, so that neither the label
        // nor the button is the receiver.
        QMouseEvent event(QEvent::MouseButtonDblClick, QPoint(5, 5), titleBar->mapToGlobal(QPoint(5, 5)),
            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(titleBar, &event);
    }
    // The central layout's margins show whether room is currently kept for the shadow.
    QMargins centralMargins() { return window.centralWidget()->layout()->contentsMargins(); }

    // The resting geometry, which restored windows are expected to return to.
    const QRect normal { 100, 80, 800, 600 };
    QFramelessMainWindow window;
    QWidget* titleBar = nullptr;
    QLabel* titleLabel = nullptr;
    QPushButton* titleButton = nullptr;
};

} // namespace

class TestFramelessHelper : public QObject
{
    Q_OBJECT

private slots:
    void constructionMakesTheWindowFrameless_data();
    void constructionMakesTheWindowFrameless();
    void zonesFollowTheWindowSize_data();
    void zonesFollowTheWindowSize();
    void cursorFollowsTheZones_data();
    void cursorFollowsTheZones();
    void zonePressResizes_data();
    void zonePressResizes();
    void minimumSizeStopsLeftAndTopOnly();
    void titleBarDrags();
    void titleBarButtonDoesNotDrag();
    void doubleClickOnTitleToggles_data();
    void doubleClickOnTitleToggles();
    void windowStatesDriveMovingAndShadow();
    void draggingMaximisedWindowRestoresIt_data();
    void draggingMaximisedWindowRestoresIt();
    void paintsOnlyTheShadow();
};

void TestFramelessHelper::constructionMakesTheWindowFrameless_data()
{
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<int>("padding");
    // The padding is the width of the edge zones. It is wider with a shadow, so that the zone
    // reaches past the 10 px shadow band into the window.
    QTest::newRow("shadow") << true << 13;
    QTest::newRow("no shadow") << false << 8;
}

void TestFramelessHelper::constructionMakesTheWindowFrameless()
{
    QFETCH(bool, shadow);
    QFETCH(int, padding);
    QFramelessMainWindow window(nullptr, true, shadow);
    QFramelessHelper* helper = window.framelessHelper();
    QCOMPARE(helper->parent(), &window);
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(window.testAttribute(Qt::WA_Hover));
    QCOMPARE(helper->padding(), padding);
    QCOMPARE(helper->shadowHelper() != nullptr, shadow);
    QCOMPARE(window.testAttribute(Qt::WA_TranslucentBackground), shadow);
    if (shadow) {
        QCOMPARE(helper->shadowHelper()->shadowWidth(), 10);
        QCOMPARE(helper->shadowHelper()->parent(), helper);
    }
    // A padding set by hand replaces the one chosen at construction.
    helper->setPadding(20);
    QCOMPARE(helper->padding(), 20);
}

void TestFramelessHelper::zonesFollowTheWindowSize_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<QRect>("rect");
    // Side zones leave out the corners: 600 - 2 * 13 = 574 high, and 800 - 2 * 13 = 774 wide for
    // top and bottom. The far zones start at 800 - 13 = 787 and 600 - 13 = 587.
    QTest::newRow("left") << int(QFramelessHelper::LeftZone) << QRect(0, 13, 13, 574);
    QTest::newRow("right") << int(QFramelessHelper::RightZone) << QRect(787, 13, 13, 574);
    QTest::newRow("top") << int(QFramelessHelper::TopZone) << QRect(13, 0, 774, 13);
    QTest::newRow("bottom") << int(QFramelessHelper::BottomZone) << QRect(13, 587, 774, 13);
    // Corners are squares of 13 px, so the eight zones neither overlap nor leave gaps around the
    // border.
    QTest::newRow("top-left") << int(QFramelessHelper::TopLeftZone) << QRect(0, 0, 13, 13);
    QTest::newRow("top-right") << int(QFramelessHelper::TopRightZone) << QRect(787, 0, 13, 13);
    QTest::newRow("bottom-left") << int(QFramelessHelper::BottomLeftZone) << QRect(0, 587, 13, 13);
    QTest::newRow("bottom-right") << int(QFramelessHelper::BottomRightZone) << QRect(787, 587, 13, 13);
}

void TestFramelessHelper::zonesFollowTheWindowSize()
{
    QFETCH(int, zone);
    QFETCH(QRect, rect);
    Fixture f;
    QCOMPARE(f.helper()->zoneRect(QFramelessHelper::Zone(zone)), rect);
}

void TestFramelessHelper::cursorFollowsTheZones_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("shape");
    QTest::newRow("left") << QPoint(2, 300) << int(Qt::SizeHorCursor);
    // x = 787 is the first column of the right zone. The row for the top zone uses y = 12, its
    // last line.
    QTest::newRow("right, inner edge of the zone") << QPoint(787, 300) << int(Qt::SizeHorCursor);
    QTest::newRow("top") << QPoint(400, 12) << int(Qt::SizeVerCursor);
    QTest::newRow("bottom") << QPoint(400, 599) << int(Qt::SizeVerCursor);
    QTest::newRow("top-left") << QPoint(1, 1) << int(Qt::SizeFDiagCursor);
    QTest::newRow("top-right") << QPoint(798, 1) << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom-left") << QPoint(1, 598) << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom-right") << QPoint(798, 598) << int(Qt::SizeFDiagCursor);
    QTest::newRow("inside") << QPoint(400, 300) << int(Qt::ArrowCursor);
    // The left zone covers x = 0 to 12, so 13 is the first column outside it.
    QTest::newRow("just inside the zone") << QPoint(13, 300) << int(Qt::ArrowCursor);
}

void TestFramelessHelper::cursorFollowsTheZones()
{
    QFETCH(QPoint, at);
    QFETCH(int, shape);
    Fixture f;
    f.hover(at);
    QCOMPARE(int(f.window.cursor().shape()), shape);
}

void TestFramelessHelper::zonePressResizes_data()
{
    // Press in a zone, then hover 20 px right and 30 px down of the press.
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QRect>("expected");
    // Moving the left edge 20 px right shifts x and shrinks the width by the same amount, which
    // keeps the right edge at 900. The 30 px of vertical movement are ignored by a pure side zone.
    QTest::newRow("left") << QPoint(5, 300) << QRect(120, 80, 780, 600);
    QTest::newRow("right") << QPoint(795, 300) << QRect(100, 80, 820, 600);
    // The top edge works alike: y grows by 30 and the height drops by 30, so the bottom edge stays
    // where it was.
    QTest::newRow("top") << QPoint(400, 5) << QRect(100, 110, 800, 570);
    QTest::newRow("bottom") << QPoint(400, 595) << QRect(100, 80, 800, 630);
    QTest::newRow("top-left") << QPoint(5, 5) << QRect(120, 110, 780, 570);
    QTest::newRow("top-right") << QPoint(795, 5) << QRect(100, 110, 820, 570);
    QTest::newRow("bottom-left") << QPoint(5, 595) << QRect(120, 80, 780, 630);
    QTest::newRow("bottom-right") << QPoint(795, 595) << QRect(100, 80, 820, 630);
    // The point is in no edge zone and below the title bar, so nothing starts.
    QTest::newRow("no zone") << QPoint(400, 300) << QRect(100, 80, 800, 600);
}

void TestFramelessHelper::zonePressResizes()
{
    QFETCH(QPoint, press);
    QFETCH(QRect, expected);
    Fixture f;
    f.press(press);
    f.hover(press + QPoint(20, 30));
    QCOMPARE(f.window.geometry(), expected);
    // The release has to end the resize and reset the cursor; the hover after it must leave the
    // geometry alone.
    f.release(press + QPoint(20, 30));
    QCOMPARE(int(f.window.cursor().shape()), int(Qt::ArrowCursor));
    f.hover(press + QPoint(60, 60));
    QCOMPARE(f.window.geometry(), expected);

    // A helper that may not resize leaves the edges alone.
    Fixture still(false);
    still.press(press);
    still.hover(press + QPoint(20, 30));
    QCOMPARE(still.window.geometry(), still.normal);
}

void TestFramelessHelper::minimumSizeStopsLeftAndTopOnly()
{
    Fixture f;
    f.window.setMinimumSize(790, 590);
    f.press(QPoint(5, 300));
    f.hover(QPoint(25, 300));
    // The new width would be 780, below the minimum of 790. The whole step is dropped, not cut
    // down to 790, because a clamped width with a moved left edge would push the window sideways.
    QCOMPARE(f.window.geometry(), f.normal);
    f.release(QPoint(25, 300));
    f.press(QPoint(400, 5));
    f.hover(QPoint(400, 25));
    // The same for the top edge: 600 - 20 = 580 is less than 590.
    QCOMPARE(f.window.geometry(), f.normal);
    f.release(QPoint(400, 25));
    // From the right the request goes through and the window's own minimum applies.
    f.press(QPoint(795, 300));
    f.hover(QPoint(765, 300));
    // Here 800 - 30 = 770 is requested and comes out as the minimum of 790. The left edge does not
    // move in this case, so clamping is harmless.
    QCOMPARE(f.window.geometry(), QRect(100, 80, 790, 600));
}

void TestFramelessHelper::titleBarDrags()
{
    Fixture f;
    const QPoint onLabel = f.titleLabel->rect().center();
    // The press goes to the label, a child of the title bar, and must still start a drag.
    QTest::mousePress(f.titleLabel, Qt::LeftButton, Qt::NoModifier, onLabel);
    const QPoint pressed = f.titleLabel->mapTo(&f.window, onLabel);
    f.hover(pressed + QPoint(30, 40));
    QCOMPARE(f.window.pos(), QPoint(130, 120));
    // The press point stays under the cursor, so the next move is relative to it again.
    f.hover(pressed + QPoint(5, 0));
    // The window now stands at (130, 120), so a further local offset of (5, 0) moves it to (135,
    // 120).
    QCOMPARE(f.window.pos(), QPoint(135, 120));
    QTest::mouseRelease(f.titleLabel, Qt::LeftButton, Qt::NoModifier, onLabel);
    f.hover(pressed + QPoint(50, 50));
    QCOMPARE(f.window.pos(), QPoint(135, 120));

    // No title bar, no drag.
    Fixture bare;
    bare.helper()->setTitleBar(nullptr);
    // y = 30 is below the 13 px top zone and over the title-bar widget, so neither a resize nor a
    // drag may start.
    bare.press(QPoint(400, 30));
    bare.hover(QPoint(420, 60));
    QCOMPARE(bare.window.pos(), bare.normal.topLeft());
}

void TestFramelessHelper::titleBarButtonDoesNotDrag()
{
    Fixture f;
    const QPoint onButton = f.titleButton->rect().center();
    QTest::mousePress(f.titleButton, Qt::LeftButton, Qt::NoModifier, onButton);
    // The same movement as in the label test, but the press belongs to the button and the window
    // must stay.
    f.hover(f.titleButton->mapTo(&f.window, onButton) + QPoint(30, 40));
    QCOMPARE(f.window.pos(), f.normal.topLeft());
    QTest::mouseRelease(f.titleButton, Qt::LeftButton, Qt::NoModifier, onButton);
}

void TestFramelessHelper::doubleClickOnTitleToggles_data()
{
    QTest::addColumn<bool>("resizable");
    QTest::newRow("resizable") << true;
    QTest::newRow("fixed") << false;
}

void TestFramelessHelper::doubleClickOnTitleToggles()
{
    QFETCH(bool, resizable);
    Fixture f(resizable);
    QSignalSpy changed(f.helper(), &QFramelessHelper::maximizedChanged);
    f.doubleClickTitle();
    QCOMPARE(f.window.isMaximized(), resizable);
    // A window that may not be resized must not be maximised either, and nothing is reported.
    if (!resizable) {
        QCOMPARE(changed.count(), 0);
        return;
    }
    QCOMPARE(f.window.geometry(), f.window.screen()->availableGeometry());
    // The signal may come more than once per change, so only the last reported value is compared.
    QVERIFY(!changed.isEmpty());
    QCOMPARE(changed.last().at(0).toBool(), true);
    changed.clear();
    f.doubleClickTitle();
    QVERIFY(!f.window.isMaximized());
    QVERIFY(!changed.isEmpty());
    QCOMPARE(changed.last().at(0).toBool(), false);
    // The restored geometry may arrive a little later, so this comparison is retried.
    QTRY_COMPARE(f.window.geometry(), f.normal);
}

void TestFramelessHelper::windowStatesDriveMovingAndShadow()
{
    Fixture f;
    QDrawShadowHelper* shadow = f.helper()->shadowHelper();
    QCOMPARE(f.centralMargins(), QMargins(10, 10, 10, 10));
    QVERIFY(shadow->isShadowShown());

    QSignalSpy changed(f.helper(), &QFramelessHelper::maximizedChanged);
    f.helper()->showMaximized();
    QVERIFY(f.window.isMaximized());
    QCOMPARE(f.window.geometry(), f.window.screen()->availableGeometry());
    // A maximised window reaches the screen edges, so the shadow goes and its margins with it.
    QVERIFY(!shadow->isShadowShown());
    QCOMPARE(f.centralMargins(), QMargins());
    QCOMPARE(changed.last().at(0).toBool(), true);
    // Edges neither resize nor drag while maximised.
    const QRect maximised = f.window.geometry();
    // 3 px from the right edge would start a resize in the normal state.
    f.press(QPoint(maximised.width() - 3, 300));
    f.hover(QPoint(maximised.width() - 50, 300));
    QCOMPARE(f.window.geometry(), maximised);
    f.release(QPoint(maximised.width() - 50, 300));

    f.helper()->showNormal();
    QVERIFY(shadow->isShadowShown());
    QCOMPARE(f.centralMargins(), QMargins(10, 10, 10, 10));
    QCOMPARE(changed.last().at(0).toBool(), false);
    QTRY_COMPARE(f.window.geometry(), f.normal);

    f.window.showFullScreen();
    QVERIFY(!shadow->isShadowShown());
    // Full screen is reported as true just like maximised, and it hides the shadow as well.
    QCOMPARE(changed.last().at(0).toBool(), true);
    f.window.showNormal();
    QCOMPARE(changed.last().at(0).toBool(), false);

    f.helper()->showMinimized();
    QVERIFY(shadow->isShadowShown());
    // Minimising also reports true, although the shadow stays shown. The signal alone therefore
    // does not tell a receiver that the window is maximised.
    QCOMPARE(changed.last().at(0).toBool(), true);
}

void TestFramelessHelper::draggingMaximisedWindowRestoresIt_data()
{
    QTest::addColumn<bool>("fromTopZone");
    QTest::addColumn<int>("top");
    QTest::newRow("title bar") << false << 0;
    // The last column is the expected y of the restored window. It is negative when the drag
    // starts in the top zone, which puts the window partly above the screen's origin.
    QTest::newRow("top zone") << true << -18;
}

void TestFramelessHelper::draggingMaximisedWindowRestoresIt()
{
    QFETCH(bool, fromTopZone);
    QFETCH(int, top);
    Fixture f;
    f.helper()->switchMaximizedNormal();
    QVERIFY(f.window.isMaximized());
    const int maximisedWidth = f.window.width();
    const QPoint press
        = fromTopZone ? QPoint(maximisedWidth / 4, 5) : f.titleLabel->mapTo(&f.window, QPoint(3, 3));
    if (fromTopZone)
        f.press(press);
    else
        QTest::mousePress(f.titleLabel, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    const QPoint global = f.window.mapToGlobal(press);
    // Hovering at the press point, without any distance, is already enough to restore the window.
    f.hover(press);
    QVERIFY(!f.window.isMaximized());
    QCOMPARE(f.window.size(), f.normal.size());
    const float ratio = float(press.x()) / float(maximisedWidth);
    // The pointer keeps its relative place along the width. With a maximised width of 1600 and a
    // press at x = 400 the ratio is 0.25, so the 800 px window is placed with its left edge 200 px
    // left of the pointer.
    QCOMPARE(f.window.pos(), QPoint(global.x() - int(ratio * f.normal.width()), top));
    // The press turned into a title-bar drag of the restored window.
    const QPoint under = f.window.mapFromGlobal(global);
    f.hover(under + QPoint(10, 20));
    QCOMPARE(f.window.pos(), QPoint(global.x() - int(ratio * f.normal.width()) + 10, top + 20));
}

void TestFramelessHelper::paintsOnlyTheShadow()
{
    Fixture f;
    // Keeps the central widget from filling its background, and the render flags below leave out
    // the window's own, so the pixels show what the shadow painted.
    f.window.centralWidget()->setAttribute(Qt::WA_NoSystemBackground);
    QImage image(f.window.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    f.window.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(qAlpha(image.pixel(9, 300)), 47);
    QCOMPARE(qAlpha(image.pixel(0, 300)), 0);
}

HARLUNE_TEST_MAIN(TestFramelessHelper)
#include "tst_framelesshelper.moc"
