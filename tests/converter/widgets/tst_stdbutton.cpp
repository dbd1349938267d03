/*
 * Checks a button that swaps its icon with hover, press and disabled state, carries a badge near
 * its right edge, and owns a tip window that opens above it on entry. The tests send enter, leave
 * and mouse events straight to the widget and read back icon colour, geometry, style sheets and
 * signal counts. The last tests drive the tip widget by itself, first its size and margins, then
 * its painting and clicks. Every test builds its own widgets, so none depends on what an earlier
 * one left behind.
 */
#include "converter/widgets/ArrowTipWidget.h"
#include "converter/widgets/StdButton.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QtTest>

using namespace WidgetTestSupport;

namespace {

// Gives each state a solid colour of its own, so a single icon pixel tells which image is showing:
// red normal, green hover, blue pressed, gray disabled.
struct Fixture
{
    Fixture()
    {
        button.resize(16, 16);
        button.setHoverPixmap(solidPixmap(Qt::green, 16));
        button.setPressedPixmap(solidPixmap(Qt::blue, 16));
        button.setDisabledPixmap(solidPixmap(Qt::gray, 16));
        button.setNormalPixmap(solidPixmap(Qt::red, 16));
    }
    StdButton button;
};

} // namespace

class TestStdButton : public QObject
{
    Q_OBJECT

private slots:
    void iconFollowsHoverAndPress();
    void disabledKeepsDisabledImage();
    void withoutImagesHoverShowsEmptyIcon();
    void badgeStaysAtRightOffset();
    void tipCreatedOnceAndSizedToText();
    void tipPlacedAboveOnEntry();
    void enterWithoutTipOnlySwapsAndSignals();

    void arrowTipGeometryFollowsText_data();
    void arrowTipGeometryFollowsText();
    void arrowTipPaintsArrowAndReportsLeftClicks();
};

void TestStdButton::iconFollowsHoverAndPress()
{
    Fixture f;
    QSignalSpy entered(&f.button, &StdButton::sEnter);
    QCOMPARE(iconColor(f.button), QColor(Qt::red));
    sendEnter(&f.button);
    QCOMPARE(iconColor(f.button), QColor(Qt::green));
    QCOMPARE(entered.count(), 1);
    // The right button is used on purpose: the pressed image is not tied to the left one. After
    // the release the pointer still counts as inside, so green must return, not red.
    QTest::mousePress(&f.button, Qt::RightButton);
    QCOMPARE(iconColor(f.button), QColor(Qt::blue));
    QTest::mouseRelease(&f.button, Qt::RightButton);
    QCOMPARE(iconColor(f.button), QColor(Qt::green));
    sendLeave(&f.button);
    QCOMPARE(iconColor(f.button), QColor(Qt::red));
}

void TestStdButton::disabledKeepsDisabledImage()
{
    Fixture f;
    QSignalSpy entered(&f.button, &StdButton::sEnter);
    f.button.setEnabled(false);
    QCOMPARE(iconColor(f.button), QColor(Qt::gray));
    sendEnter(&f.button);
    // Entry is still signalled while the button is disabled; only the image refuses to follow it.
    QCOMPARE(entered.count(), 1);
    QTest::mousePress(&f.button, Qt::LeftButton);
    QTest::mouseRelease(&f.button, Qt::LeftButton);
    QCOMPARE(iconColor(f.button), QColor(Qt::gray));
    f.button.setEnabled(true);
    // Enabling goes back to the normal image although no leave was sent since the entry, so an
    // earlier hover is not brought back.
    QCOMPARE(iconColor(f.button), QColor(Qt::red));
    sendLeave(&f.button);
    QCOMPARE(iconColor(f.button), QColor(Qt::red));
}

void TestStdButton::withoutImagesHoverShowsEmptyIcon()
{
    StdButton button;
    button.resize(20, 20);
    sendEnter(&button);
    // A state without a pixmap gives a null icon, and pressing or releasing must not bring up a
    // leftover one.
    QVERIFY(button.icon().isNull());
    QTest::mousePress(&button, Qt::LeftButton);
    QVERIFY(button.icon().isNull());
    QTest::mouseRelease(&button, Qt::LeftButton);
    QVERIFY(button.icon().isNull());
}

void TestStdButton::badgeStaysAtRightOffset()
{
    StdButton button;
    button.resize(40, 30);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QVERIFY(!button.badge()->isVisible());
    button.setRedPointOffset(20);
    button.setRedPoint(true, QStringLiteral("#FF5555"), QRect(0, 0, 8, 8));
    // The offset runs from the button's right edge to the badge's left edge: 40 - 20 gives x = 20,
    // while y stays at 4.
    QCOMPARE(button.badge()->geometry(), QRect(20, 4, 8, 8));
    QVERIFY(button.badge()->isVisible());
    QCOMPARE(button.badge()->styleSheet(), QStringLiteral("background: #FF5555;border-radius: 4px;"));
    const QImage image = button.badge()->grab().toImage();
    // The centre of the 8 px badge is sampled because its corners are rounded off and would not
    // show the plain colour.
    QCOMPARE(image.pixelColor(4, 4), QColor(0xFF, 0x55, 0x55));

    // Growing and shrinking both have to move the badge: the expected x values are 44, 80 and 13.
    for (int width : { 64, 100, 33 }) {
        button.resize(width, 30);
        QCOMPARE(button.badge()->pos(), QPoint(width - 20, 4));
    }
    button.setRedPoint(false, QString(), QRect());
    QVERIFY(!button.badge()->isVisible());
    // Hiding ignores the empty colour passed along, so the last style stays in place.
    QCOMPARE(button.badge()->styleSheet(), QStringLiteral("background: #FF5555;border-radius: 4px;"));
}

void TestStdButton::tipCreatedOnceAndSizedToText()
{
    StdButton button;
    // The tip does not exist until a text is set, so callers of tip() must be ready for null.
    QVERIFY(!button.tip());
    button.setTipText(QStringLiteral("Short"));
    ArrowTipWidget* tip = button.tip();
    QVERIFY(tip);
    QCOMPARE(tip->parent(), &button);
    const QSize shortSize = tip->size();
    QCOMPARE(tip->arrowX(), tip->width() / 2 + 4);
    QCOMPARE(tip->backgroundColor(), QColor(92, 92, 92, 255));

    button.setTipText(QStringLiteral("A much longer explanation of this button"));
    QCOMPARE(button.tip(), tip);
    QCOMPARE(button.findChildren<ArrowTipWidget*>().size(), 1);
    // A second text has to reuse the layout and label; adding new ones would leave the tip sized
    // for stale content.
    QCOMPARE(tip->findChildren<QLayout*>().size(), 1);
    QCOMPARE(tip->findChildren<QLabel*>().size(), 1);
    QVERIFY(tip->width() > shortSize.width());
    QCOMPARE(tip->arrowX(), tip->width() / 2 + 4);
    QCOMPARE(tip->text(), QStringLiteral("A much longer explanation of this button"));
}

void TestStdButton::tipPlacedAboveOnEntry()
{
    QWidget window;
    window.resize(300, 200);
    auto* button = new StdButton(&window);
    button->setGeometry(100, 120, 16, 16);
    button->setTipText(QStringLiteral("Explains"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ArrowTipWidget* tip = button->tip();
    QVERIFY(!tip->isVisible());
    sendEnter(button);
    QVERIFY(tip->isVisible());
    // The arrow's point lands 8 px right of the button's left edge and 2 px above its top.
    const QPoint arrowPoint = tip->pos() + QPoint(tip->arrowX() + tip->arrowWidth() / 2, tip->height());
    // The tip is a window of its own, so its position is in screen coordinates and the button's
    // point must be mapped before comparing. Inside the window that point is (108, 118) for a
    // button at (100, 120).
    QCOMPARE(arrowPoint, button->mapToGlobal(QPoint(8, -2)));
    sendLeave(button);
    QVERIFY(!tip->isVisible());
}

void TestStdButton::enterWithoutTipOnlySwapsAndSignals()
{
    Fixture f;
    QSignalSpy entered(&f.button, &StdButton::sEnter);
    sendEnter(&f.button);
    QCOMPARE(entered.count(), 1);
    QVERIFY(!f.button.tip());
    QCOMPARE(iconColor(f.button), QColor(Qt::green));
}

void TestStdButton::arrowTipGeometryFollowsText_data()
{
    QTest::addColumn<bool>("topInset");
    QTest::addColumn<int>("topMargin");
    // The flag changes the top margin alone; the outer size expected below is the same for both
    // rows.
    QTest::newRow("top inset") << true << 3;
    QTest::newRow("no top inset") << false << 0;
}

void TestStdButton::arrowTipGeometryFollowsText()
{
    QFETCH(bool, topInset);
    QFETCH(int, topMargin);
    ArrowTipWidget tip;
    QCOMPARE(tip.size(), QSize(150, 200));
    QVERIFY(tip.windowFlags().testFlag(Qt::Tool));
    QVERIFY(tip.windowFlags().testFlag(Qt::FramelessWindowHint));
    tip.setText(QStringLiteral("Hello tip"), true, 10, 12, 6, 5, 3, topInset);
    const QSize label = tip.label()->size();
    // The size is derived from the label: one of 60 x 16 would give a tip of 70 x 28. Equal
    // minimum and maximum then keep it fixed.
    QCOMPARE(tip.size(), QSize(label.width() + 10, 6 + label.height() + 6));
    QCOMPARE(tip.minimumSize(), tip.maximumSize());
    QCOMPARE(tip.layout()->contentsMargins(), QMargins(5, topMargin, 0, 9));
    QCOMPARE(tip.label()->alignment(), Qt::AlignCenter);
}

void TestStdButton::arrowTipPaintsArrowAndReportsLeftClicks()
{
    ArrowTipWidget tip;
    tip.setText(QStringLiteral("Tip"), true, 0, 8, 4, 4, 4, true);
    tip.setBackgroundColor(QColor(92, 92, 92));
    tip.setArrowX(10);
    // The arrow's left edge is at 10, so x = 14 falls inside the arrow, and x = 2 lies beside it.
    const QImage image = tip.grab().toImage();
    const int bottom = tip.height() - 1;
    // The arrow's tip below the box, nothing beside it.
    QCOMPARE(image.pixelColor(14, bottom - 1).rgb(), QColor(92, 92, 92).rgb());
    QVERIFY(image.pixelColor(2, bottom).alpha() == 0 || image.pixelColor(2, bottom) != QColor(92, 92, 92));

    QSignalSpy clicked(&tip, &ArrowTipWidget::clicked);
    QTest::mousePress(&tip, Qt::RightButton);
    QTest::mousePress(&tip, Qt::LeftButton);
    // Two presses give one signal: the right button is ignored, and the left one reports on press
    // without waiting for a release.
    QCOMPARE(clicked.count(), 1);
}

HARLUNE_TEST_MAIN(TestStdButton)
#include "tst_stdbutton.moc"
