/*
 * Checks a frameless dialog that does its own moving, resizing, maximising and styling. Most mouse
 * tests show it at a known place through Fixture and send it events at global points, picked one
 * pixel either side of a zone's limit where the limit matters. The expected numbers come mainly
 * from two sizes: a 20 px shadow margin on each side and a caption 30 px high unless changed.
 * Other tests read the resulting layout, style sheets and child widgets, which are found by object
 * name.
 */
#include "common/widgets/BaseDialog.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QApplication>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

using namespace WidgetTestSupport;

namespace {

// A shown, shadowed dialog at a known place.
struct Fixture
{
    // By default the dialog covers x 200 to 599 and y 150 to 449, and the points in the mouse
    // tests are worked out from those limits.
    explicit Fixture(bool shadow = true, const QRect& geometry = QRect(200, 150, 400, 300))
        : dialog(nullptr, shadow)
    {
        dialog.setGeometry(geometry);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Set a second time because showing the window may have let the window manager move or
        // resize it.
        dialog.setGeometry(geometry);
    }
    BaseDialog dialog;
};

// The lookup by name gives null if the widget is missing; constructionBuildsTheFramelessTree
// checks that it is there, and the other tests use the result directly.
QWidget* central(BaseDialog& d)
{
    return d.findChild<QWidget*>(QStringLiteral("mainCentralWidget"));
}

QLabel* caption(BaseDialog& d)
{
    return d.findChild<QLabel*>(QStringLiteral("mainCaptionTitle"));
}

} // namespace

class TestBaseDialog : public QObject
{
    Q_OBJECT

private slots:
    void constructionBuildsTheFramelessTree_data();
    void constructionBuildsTheFramelessTree();
    void captionHeightSizesCaptionParts_data();
    void captionHeightSizesCaptionParts();
    void hiddenCaptionOnlyStoresHeight();
    void captionLogoIsDecodedOnlyWhereShown_data();
    void captionLogoIsDecodedOnlyWhereShown();
    void edgePressResizes_data();
    void edgePressResizes();
    void leftEdgeStopsAtContentMinimum();
    void cursorFollowsEdges_data();
    void cursorFollowsEdges();
    void captionZoneDrags();
    void dragIsKeptOnScreen_data();
    void dragIsKeptOnScreen();
    void hiddenTallCaptionDragsFromAnywhere();
    void withoutShadowNothingMovesOrResizes();
    void doubleClickTogglesMaximised();
    void keysAreSwallowedUnlessAllowed_data();
    void keysAreSwallowedUnlessAllowed();
    void borderRadiusDoesNotGrowStyleSheets();
    void captionColoursComposeTheCaptionRule();
    void dimLayerCoversTheContent();
    void sizeAndCentring();
    void moveToCenterUsesTheParentWindow();
    void marginPressCloses_data();
    void marginPressCloses();
    void resizableTracksExistingDescendantsOnly();
};

void TestBaseDialog::constructionBuildsTheFramelessTree_data()
{
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<int>("margin");
    QTest::newRow("shadow") << true << 20;
    QTest::newRow("no shadow") << false << 0;
}

void TestBaseDialog::constructionBuildsTheFramelessTree()
{
    QFETCH(bool, shadow);
    QFETCH(int, margin);
    BaseDialog dialog(nullptr, shadow);
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
    QWidget* centralWidget = central(dialog);
    QVERIFY(centralWidget);
    QCOMPARE(centralWidget->layout()->contentsMargins(), QMargins(margin, margin, margin, margin));
    QCOMPARE(centralWidget->layout()->spacing(), 0);

    QLabel* title = caption(dialog);
    QVERIFY(title);
    QCOMPARE(title->maximumHeight(), 30);
    QCOMPARE(title->minimumHeight(), 30);
    // The indent leaves room to the left of the text: 20, the button side for a caption of 30,
    // plus 16.
    QCOMPARE(title->indent(), 36);
    QCOMPARE(centralWidget->layout()->itemAt(0)->widget(), title);
    auto* frame = dialog.findChild<QFrame*>(QStringLiteral("baseMainFrame"));
    QCOMPARE(frame, dialog.contentFrame());
    QCOMPARE(centralWidget->layout()->itemAt(1)->widget(), frame);
    QCOMPARE(frame->frameShape(), QFrame::NoFrame);

    auto* close = dialog.findChild<QPushButton*>(QStringLiteral("mainCaptionCloseBtn"));
    QVERIFY(close);
    QCOMPARE(close->maximumSize(), QSize(20, 20));
    QVERIFY(close->styleSheet().contains(QLatin1String("#FF5555")));
    // Both data rows expect the same sheet, because the shadow is dropped by the flat="true" rule
    // at its end and not by a different text.
    QCOMPARE(dialog.styleSheet(),
        QStringLiteral("QWidget#mainCentralWidget{border-width: 20px; border-image: "
                       "url(:/image/main_window_shadow.png) 20; }QFrame#baseMainFrame{ background-color: "
                       "#FFFFFF; border: 0; }QWidget#mainCentralWidget[flat=\"true\"]{ border-width: 0px; "
                       "border-image: none; }"));

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy finished(&dialog, &QDialog::finished);
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
}

void TestBaseDialog::captionHeightSizesCaptionParts_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("icon");
    QTest::newRow("30") << 30 << 20 << 10;
    // The button side is two thirds of the height and the icon one third: 44 gives 29.3 and 14.7,
    // cut to 29 and 14. The indent is then 29 + 16 = 45 and the caption font 44 / 2 = 22 px.
    QTest::newRow("44, divisions truncate") << 44 << 29 << 14;
}

void TestBaseDialog::captionHeightSizesCaptionParts()
{
    QFETCH(int, height);
    QFETCH(int, side);
    QFETCH(int, icon);
    BaseDialog dialog(nullptr, true);
    dialog.setCaptionHeight(height);
    QLabel* title = caption(dialog);
    QCOMPARE(title->minimumHeight(), height);
    QCOMPARE(title->maximumHeight(), height);
    QCOMPARE(title->indent(), side + 16);
    auto* close = dialog.findChild<QPushButton*>(QStringLiteral("mainCaptionCloseBtn"));
    QCOMPARE(close->minimumSize(), QSize(side, side));
    QCOMPARE(close->maximumSize(), QSize(side, side));
    QCOMPARE(close->iconSize(), QSize(icon, icon));
    // The converter's caption font follows the caption height even before any colour is set.
    QVERIFY(title->styleSheet().contains(QStringLiteral("font-size: %1px;").arg(height / 2)));
}

// With the caption hidden the new height can be read back, but the label keeps its 30 px and gets
// no style sheet. The stored value still matters for dragging, as
// hiddenTallCaptionDragsFromAnywhere shows.
void TestBaseDialog::hiddenCaptionOnlyStoresHeight()
{
    BaseDialog dialog(nullptr, true);
    dialog.setCaptionVisible(false);
    dialog.setCaptionHeight(80);
    QCOMPARE(dialog.captionHeight(), 80);
    QCOMPARE(caption(dialog)->maximumHeight(), 30);
    QVERIFY(caption(dialog)->styleSheet().isEmpty());
}

void TestBaseDialog::captionLogoIsDecodedOnlyWhereShown_data()
{
    QTest::addColumn<bool>("captionVisible");
    QTest::newRow("caption shown") << true;
    QTest::newRow("caption hidden") << false;
}

void TestBaseDialog::captionLogoIsDecodedOnlyWhereShown()
{
    QFETCH(bool, captionVisible);
    BaseDialog dialog(nullptr, true);
    dialog.setCaptionVisible(captionVisible);
    QLabel* logo = caption(dialog)->findChild<QLabel*>();
    QVERIFY(logo);
    // ReturnByValue picks the overload that returns a pixmap object, so an unset pixmap is a null
    // object that can be asked directly and not a null pointer.
    QVERIFY(logo->pixmap(Qt::ReturnByValue).isNull());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(!logo->pixmap(Qt::ReturnByValue).isNull(), captionVisible);
    if (!captionVisible) {
        // Showing the caption on a dialog that is already visible must load the logo at once,
        // since no further show event will come.
        dialog.setCaptionVisible(true);
        QVERIFY(!logo->pixmap(Qt::ReturnByValue).isNull());
    }
}

void TestBaseDialog::edgePressResizes_data()
{
    // The dialog spans (200, 150) to (599, 449); every zone reaches 20 px inwards.
    QTest::addColumn<QPoint>("press");
    // Each row is dragged by (30, 20), and an edge takes only the part of the move along its own
    // axis. A right or bottom edge adds to the size: 400 + 30 = 430.
    QTest::addColumn<QRect>("expected");
    const QPoint d(30, 20);
    Q_UNUSED(d)
    QTest::newRow("right at right - 19") << QPoint(580, 300) << QRect(200, 150, 430, 300);
    // The right limit is 599, so 580 is 19 px away and still inside the zone, while 579 is 20 px
    // away and must leave the geometry alone.
    QTest::newRow("right - 20 is no edge") << QPoint(579, 300) << QRect(200, 150, 400, 300);
    QTest::newRow("bottom") << QPoint(400, 440) << QRect(200, 150, 400, 320);
    QTest::newRow("bottom-right corner") << QPoint(580, 430) << QRect(200, 150, 430, 320);
    // A left or top edge moves the origin and takes the same amount off the size, so the opposite
    // edge stays put: x 230 and width 370 still end at 600.
    QTest::newRow("left") << QPoint(205, 300) << QRect(230, 150, 370, 300);
    QTest::newRow("top") << QPoint(400, 155) << QRect(200, 170, 400, 280);
    QTest::newRow("top-left corner") << QPoint(210, 160) << QRect(230, 170, 370, 280);
    QTest::newRow("top-right corner") << QPoint(590, 160) << QRect(200, 170, 430, 280);
    QTest::newRow("bottom-left corner") << QPoint(210, 440) << QRect(230, 150, 370, 320);
}

void TestBaseDialog::edgePressResizes()
{
    QFETCH(QPoint, press);
    QFETCH(QRect, expected);
    Fixture f;
    // Moving stays off, so a press in the top band, which also lies in the caption zone, can only
    // resize.
    f.dialog.setResizable(true);
    sendMouse(&f.dialog, QEvent::MouseButtonPress, press);
    sendMouse(&f.dialog, QEvent::MouseMove, press + QPoint(30, 20));
    sendMouse(&f.dialog, QEvent::MouseButtonRelease, press + QPoint(30, 20));
    QCOMPARE(f.dialog.geometry(), expected);
    // Released: further moves change nothing.
    sendMouse(&f.dialog, QEvent::MouseMove, press + QPoint(60, 60));
    QCOMPARE(f.dialog.geometry(), expected);
}

// The content needs 200 px and the margins 2 * 20, so the dialog cannot get narrower than 240. The
// pointer asks for a width of 100, but the left edge stops at 600 - 240 = 360 and the right edge
// does not move.
void TestBaseDialog::leftEdgeStopsAtContentMinimum()
{
    Fixture f;
    f.dialog.setResizable(true);
    f.dialog.contentFrame()->setMinimumWidth(200);
    const QPoint press(205, 300);
    sendMouse(&f.dialog, QEvent::MouseButtonPress, press);
    sendMouse(&f.dialog, QEvent::MouseMove, press + QPoint(300, 0));
    QCOMPARE(f.dialog.geometry(), QRect(360, 150, 240, 300));
    sendMouse(&f.dialog, QEvent::MouseButtonRelease, press);
}

void TestBaseDialog::cursorFollowsEdges_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("shape");
    QTest::newRow("bottom-right") << QPoint(585, 440) << int(Qt::SizeFDiagCursor);
    QTest::newRow("top-left") << QPoint(205, 160) << int(Qt::SizeFDiagCursor);
    QTest::newRow("top-right") << QPoint(590, 160) << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom-left") << QPoint(205, 440) << int(Qt::SizeBDiagCursor);
    // Distances are taken from 599 on the right and 449 at the bottom: 586 is 13 px away and
    // inside the cursor zone of 15.
    QTest::newRow("right within 15") << QPoint(586, 300) << int(Qt::SizeHorCursor);
    // 583 is 16 px from the right limit, so a press here would resize although the arrow is still
    // shown.
    QTest::newRow("right at 16 is a press zone only") << QPoint(583, 300) << int(Qt::ArrowCursor);
    QTest::newRow("bottom within 15") << QPoint(400, 436) << int(Qt::SizeVerCursor);
    // The left and top zones are 20 px deep for the cursor as well as the press; 218 is 18 px from
    // the left edge.
    QTest::newRow("left within 20") << QPoint(218, 300) << int(Qt::SizeHorCursor);
    QTest::newRow("top within 20") << QPoint(400, 168) << int(Qt::SizeVerCursor);
    QTest::newRow("inside") << QPoint(400, 300) << int(Qt::ArrowCursor);
}

void TestBaseDialog::cursorFollowsEdges()
{
    QFETCH(QPoint, at);
    QFETCH(int, shape);
    Fixture f;
    f.dialog.setResizable(true);
    // No button was pressed before, so this is a plain hover and must change only the cursor.
    sendMouse(&f.dialog, QEvent::MouseMove, at);
    QCOMPARE(int(f.dialog.cursor().shape()), shape);
}

// The drag zone is the 20 px margin plus the 30 px caption, so it covers y 150 to 199. The press
// at 200 is the first row outside it, and the one at 199 the last row inside.
void TestBaseDialog::captionZoneDrags()
{
    Fixture f;
    f.dialog.setMovable(true);
    // Below the band plus the caption nothing is dragged.
    sendMouse(&f.dialog, QEvent::MouseButtonPress, QPoint(400, 200));
    sendMouse(&f.dialog, QEvent::MouseMove, QPoint(450, 240));
    sendMouse(&f.dialog, QEvent::MouseButtonRelease, QPoint(450, 240));
    QCOMPARE(f.dialog.pos(), QPoint(200, 150));

    sendMouse(&f.dialog, QEvent::MouseButtonPress, QPoint(400, 199));
    sendMouse(&f.dialog, QEvent::MouseMove, QPoint(450, 239));
    QCOMPARE(f.dialog.pos(), QPoint(250, 190));
    // Each move places the dialog so that the pointer keeps its distance from the corner: another
    // (10, 10) takes it from (250, 190) to (260, 200).
    sendMouse(&f.dialog, QEvent::MouseMove, QPoint(460, 249));
    QCOMPARE(f.dialog.pos(), QPoint(260, 200));
    sendMouse(&f.dialog, QEvent::MouseButtonRelease, QPoint(460, 249));
    sendMouse(&f.dialog, QEvent::MouseMove, QPoint(500, 300));
    QCOMPARE(f.dialog.pos(), QPoint(260, 200));

    // Losing focus ends a drag as a release does.
    sendMouse(&f.dialog, QEvent::MouseButtonPress, QPoint(300, 210));
    // The dialog is at (260, 200) by now, so the press at (300, 210) lies 10 px below its top and
    // has begun a drag. The event is sent by hand, so no other window has to take the focus.
    QFocusEvent focusOut(QEvent::FocusOut);
    QApplication::sendEvent(&f.dialog, &focusOut);
    sendMouse(&f.dialog, QEvent::MouseMove, QPoint(350, 260));
    QCOMPARE(f.dialog.pos(), QPoint(260, 200));
}

void TestBaseDialog::dragIsKeptOnScreen_data()
{
    QTest::addColumn<QPoint>("moveBy");
    // The limits depend on the screens of the machine running the test, so a row names its rule
    // and the expected position is worked out in the test.
    QTest::addColumn<QString>("rule");
    QTest::newRow("down past the bottom") << QPoint(0, 5000) << QStringLiteral("bottom");
    QTest::newRow("up past the top") << QPoint(0, -1000) << QStringLiteral("top");
    QTest::newRow("right past all screens") << QPoint(10000, 0) << QStringLiteral("right");
    QTest::newRow("left is not limited") << QPoint(-1000, 0) << QStringLiteral("left");
}

void TestBaseDialog::dragIsKeptOnScreen()
{
    QFETCH(QPoint, moveBy);
    QFETCH(QString, rule);
    Fixture f;
    f.dialog.setMovable(true);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // The right limit uses the widths of all the screens added together, so a dialog may be
    // dragged from one screen to the next.
    int screensWidth = 0;
    for (QScreen* screen : QGuiApplication::screens())
        screensWidth += screen->geometry().width();
    // 10 px below the dialog's top, so inside the caption zone.
    const QPoint press(400, 160);
    sendMouse(&f.dialog, QEvent::MouseButtonPress, press);
    sendMouse(&f.dialog, QEvent::MouseMove, press + moveBy);
    // The bottom and right rules keep a strip of about 50 px within reach. Upwards, 150 - 1000 =
    // -850 is held at -40, while to the left 200 - 1000 = -800 is accepted as it is.
    if (rule == QLatin1String("bottom"))
        QCOMPARE(f.dialog.pos(), QPoint(200, available.bottom() - 50));
    else if (rule == QLatin1String("top"))
        QCOMPARE(f.dialog.pos(), QPoint(200, -40));
    else if (rule == QLatin1String("right"))
        QCOMPARE(f.dialog.pos(), QPoint(screensWidth - 50, 150));
    else
        QCOMPARE(f.dialog.pos(), QPoint(-800, 150));
}

// A hidden caption still counts with its stored height, so the drag zone is 20 + 500 = 520 px deep
// and ends at y 619 for a dialog whose top is at 100. The press at 620 must therefore do nothing,
// and the one at 619 moves the dialog by (10, 10).
void TestBaseDialog::hiddenTallCaptionDragsFromAnywhere()
{
    Fixture f(true, QRect(100, 100, 600, 600));
    f.dialog.setMovable(true);
    f.dialog.setCaptionVisible(false);
    f.dialog.setCaptionHeight(500);
    sendMouse(&f.dialog, QEvent::MouseButtonPress, QPoint(300, 620));
    sendMouse(&f.dialog, QEvent::MouseMove, QPoint(310, 630));
    sendMouse(&f.dialog, QEvent::MouseButtonRelease, QPoint(310, 630));
    QCOMPARE(f.dialog.pos(), QPoint(100, 100));
    sendMouse(&f.dialog, QEvent::MouseButtonPress, QPoint(300, 619));
    sendMouse(&f.dialog, QEvent::MouseMove, QPoint(310, 629));
    QCOMPARE(f.dialog.pos(), QPoint(110, 110));
}

// All three features are switched on, yet without a shadow the dialog must ignore them. The points
// are ones that would act on a shadowed dialog: the bottom-right corner, the caption zone and a
// double click in that zone.
void TestBaseDialog::withoutShadowNothingMovesOrResizes()
{
    Fixture f(false);
    f.dialog.setMovable(true);
    f.dialog.setResizable(true);
    f.dialog.setMaximizeOnDoubleClick(true);
    sendMouse(&f.dialog, QEvent::MouseButtonPress, QPoint(590, 440));
    sendMouse(&f.dialog, QEvent::MouseMove, QPoint(620, 470));
    sendMouse(&f.dialog, QEvent::MouseButtonRelease, QPoint(620, 470));
    sendMouse(&f.dialog, QEvent::MouseButtonPress, QPoint(400, 160));
    sendMouse(&f.dialog, QEvent::MouseMove, QPoint(420, 180));
    sendMouse(&f.dialog, QEvent::MouseButtonRelease, QPoint(420, 180));
    QCOMPARE(f.dialog.geometry(), QRect(200, 150, 400, 300));
    sendMouse(&f.dialog, QEvent::MouseButtonDblClick, QPoint(400, 160));
    QVERIFY(!f.dialog.isMaximized());
}

void TestBaseDialog::doubleClickTogglesMaximised()
{
    // The top is at y -30, so the zone of 50 px covers -30 to 19. Starting above the screen also
    // prepares the last check, where the restored window has to come down.
    Fixture f(true, QRect(200, -30, 400, 300));
    QWidget* centralWidget = central(f.dialog);
    // This point is inside the zone, so only the switch can be what refuses it.
    sendMouse(&f.dialog, QEvent::MouseButtonDblClick, QPoint(300, -10));
    QVERIFY2(!f.dialog.isMaximized(), "off until allowed");

    f.dialog.setMaximizeOnDoubleClick(true);
    sendMouse(&f.dialog, QEvent::MouseButtonDblClick, QPoint(300, 20));
    QVERIFY2(!f.dialog.isMaximized(), "below the caption zone");
    sendMouse(&f.dialog, QEvent::MouseButtonDblClick, QPoint(300, 19));
    QVERIFY(f.dialog.isMaximized());
    // The margins go while maximised so that the content reaches the screen's edges.
    QCOMPARE(centralWidget->layout()->contentsMargins(), QMargins());
    QCOMPARE(f.dialog.geometry(), f.dialog.screen()->availableGeometry());

    // While maximised the zone is the caption alone.
    const QPoint origin = f.dialog.geometry().topLeft();
    // With the 20 px margin gone the zone is 30 px deep: row 30 is the first outside it and row 29
    // the last inside.
    sendMouse(&f.dialog, QEvent::MouseButtonDblClick, origin + QPoint(100, 30));
    QVERIFY(f.dialog.isMaximized());
    sendMouse(&f.dialog, QEvent::MouseButtonDblClick, origin + QPoint(100, 29));
    QVERIFY(!f.dialog.isMaximized());
    QCOMPARE(centralWidget->layout()->contentsMargins(), QMargins(20, 20, 20, 20));
    // A window restored above the screen's top is brought down to it.
    QTRY_VERIFY(f.dialog.geometry().y() >= 0);
}

void TestBaseDialog::keysAreSwallowedUnlessAllowed_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void TestBaseDialog::keysAreSwallowedUnlessAllowed()
{
    QFETCH(int, key);
    Fixture f;
    auto* ok = new QPushButton(QStringLiteral("OK"), f.dialog.contentFrame());
    ok->setDefault(true);
    // A widget added to a dialog that is already visible stays hidden until shown, and QDialog
    // passes Return and Enter only to a default button that is visible.
    ok->show();
    // With this link Return and Enter end in accept() while Esc ends in reject(), and both emit
    // finished, so one signal count serves all the rows.
    connect(ok, &QPushButton::clicked, &f.dialog, &QDialog::accept);
    QSignalSpy finished(&f.dialog, &QDialog::finished);
    QTest::keyClick(&f.dialog, Qt::Key(key));
    QVERIFY(f.dialog.isVisible());
    QCOMPARE(finished.count(), 0);

    f.dialog.setKeyCloseEnabled(true);
    QTest::keyClick(&f.dialog, Qt::Key(key));
    // The count runs over both key presses, so 1 also proves that the first press gave nothing.
    QCOMPARE(finished.count(), 1);
    QVERIFY(!f.dialog.isVisible());
}

void TestBaseDialog::borderRadiusDoesNotGrowStyleSheets()
{
    BaseDialog dialog(nullptr, true);
    dialog.setCaptionStartColor(QStringLiteral("#111111"));
    dialog.setBorderRadius(8);
    // Both sheets are kept here to compare with the text after repeated calls.
    const QString captionSheet = caption(dialog)->styleSheet();
    const QString centralSheet = central(dialog)->styleSheet();
    QVERIFY(captionSheet.contains(QLatin1String("border-top-left-radius: 8px;")));
    QVERIFY(captionSheet.contains(QLatin1String("stop:0 #111111")));
    // The central widget's sheet begins with the dialog's own rules and adds the rounding after
    // them, so calling the setter again must rebuild the text and not append to it.
    QVERIFY(centralSheet.startsWith(dialog.styleSheet()));
    QVERIFY(centralSheet.endsWith(QLatin1String(
        "QFrame#baseMainFrame{ border-bottom-left-radius: 8px; border-bottom-right-radius: 8px; } ")));
    QVERIFY(central(dialog)->testAttribute(Qt::WA_TranslucentBackground));
    auto* effect = qobject_cast<QGraphicsDropShadowEffect*>(central(dialog)->graphicsEffect());
    QVERIFY(effect);
    QCOMPARE(effect->blurRadius(), 20.0);
    QCOMPARE(effect->color(), QColor(200, 200, 200, 255));
    QCOMPARE(effect->offset(), QPointF(0, 4));

    // Setting the same values again must leave both sheets identical and keep the same shadow
    // effect object. Text that grew or an effect that was replaced would show in the comparisons
    // below.
    for (int i = 0; i < 5; ++i) {
        dialog.setBorderRadius(8);
        dialog.setCaptionHeight(30);
    }
    QCOMPARE(caption(dialog)->styleSheet(), captionSheet);
    QCOMPARE(central(dialog)->styleSheet(), centralSheet);
    QCOMPARE(central(dialog)->graphicsEffect(), effect);
    QCOMPARE(dialog.findChildren<QGraphicsEffect*>().size(), 1);

    // The caption rounds the top corners while it is shown, so the frame rounds only its bottom
    // ones; once the caption is hidden the frame has to round all four.
    dialog.setCaptionVisible(false);
    dialog.setBorderRadius(16);
    QVERIFY(central(dialog)->styleSheet().endsWith(
        QLatin1String("QFrame#baseMainFrame{ border-radius: 16px; }")));
}

// The rule is put together from stored values and not in the order of the calls: the text colour
// is set last but stands first. The font size is half the caption height, 40 / 2 = 20 px.
void TestBaseDialog::captionColoursComposeTheCaptionRule()
{
    BaseDialog dialog(nullptr, true);
    dialog.setCaptionHeight(40);
    dialog.setCaptionStartColor(QStringLiteral("#7419E3"));
    dialog.setCaptionStopColor(QStringLiteral("#B97DFF"));
    dialog.setCaptionTextColor(QStringLiteral("white"));
    QCOMPARE(caption(dialog)->styleSheet(),
        QStringLiteral("QLabel#mainCaptionTitle {color: white; background-color: "
                       "qlineargradient(spread:pad,x1:0,y1:0,x2:1,y2:0,stop:0 #7419E3,stop:1 #B97DFF); "
                       "font-size: 20px; }"));
}

void TestBaseDialog::dimLayerCoversTheContent()
{
    Fixture f;
    // Hiding before anything was shown must be accepted, and it leaves a layer that exists but is
    // not visible.
    f.dialog.showDimLayer(false);
    auto* layer = f.dialog.findChild<QWidget*>(QStringLiteral("dimLayer"));
    QVERIFY(layer);
    QVERIFY(!layer->isVisible());
    f.dialog.showDimLayer(true);
    QVERIFY(layer->isVisible());
    // The layer stays inside the shadow margin: 400 - 40 by 300 - 40, starting at (20, 20).
    QCOMPARE(layer->geometry(), QRect(20, 20, 360, 260));
    QCOMPARE(layer->styleSheet(), QStringLiteral("background-color: rgba(16, 20, 23, 0.5);"));
    f.dialog.showDimLayer(false);
    QVERIFY(!layer->isVisible());

    f.dialog.setMaximizeOnDoubleClick(true);
    f.dialog.maximizedOrNormalWindow();
    // Maximising may reach the widget only after some events, and the layer is next compared with
    // the dialog's size, so the test waits for that size first.
    QTRY_COMPARE(f.dialog.size(), f.dialog.screen()->availableGeometry().size());
    for (int i = 0; i < 3; ++i)
        f.dialog.showDimLayer(true);
    // Without margins the layer covers the whole dialog. The three calls before must have moved
    // the existing layer instead of adding more.
    QCOMPARE(layer->geometry(), QRect(QPoint(0, 0), f.dialog.size()));
    QCOMPARE(f.dialog.findChildren<QWidget*>(QStringLiteral("dimLayer")).size(), 1);
}

void TestBaseDialog::sizeAndCentring()
{
    BaseDialog dialog(nullptr, true);
    dialog.contentFrame()->resize(300, 200);
    dialog.fitToContent();
    // 300 + 2 * 20 wide, and 200 + 2 * 20 + 30 high, the last 30 being the caption.
    QCOMPARE(dialog.size(), QSize(340, 270));
    const QSize screen = QGuiApplication::screens().first()->size();
    QCOMPARE(dialog.pos(), QPoint((screen.width() - 340) / 2, (screen.height() - 270) / 2));

    dialog.setCaptionVisible(false);
    dialog.setContentSize(101, 51);
    // With the caption hidden only the margins are added: 101 + 40 and 51 + 40. The odd sizes make
    // the centring divisions truncate on screens with even sides.
    QCOMPARE(dialog.size(), QSize(141, 91));
    QCOMPARE(dialog.pos(), QPoint((screen.width() - 141) / 2, (screen.height() - 91) / 2));

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.setGeometry(100, 120, 340, 240);
    // The layout follows the new geometry through events, so the frame's size is waited for. It is
    // 340 - 40 by 240 - 40, as no caption takes any height.
    QTRY_COMPARE(dialog.contentFrame()->size(), QSize(300, 200));
    // The content rectangle is in global coordinates: the dialog's corner (100, 120) plus the
    // margin of 20.
    QCOMPARE(dialog.contentRect(), QRect(120, 140, 300, 200));

    BaseDialog flat(nullptr, false);
    // Without a shadow there are no margins, but the caption still adds its height: 50 + 30 = 80.
    flat.setContentSize(100, 50);
    QCOMPARE(flat.size(), QSize(100, 80));
}

void TestBaseDialog::moveToCenterUsesTheParentWindow()
{
    QWidget top;
    top.setGeometry(100, 100, 800, 600);
    auto* inner = new QWidget(&top);
    inner->setGeometry(500, 400, 100, 100);
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    top.setGeometry(100, 100, 800, 600);

    // The child must be declared after its parent's window: locals are destroyed in reverse order,
    // so it detaches itself before the window deletes its children.
    QWidget child(inner, Qt::Dialog);
    child.resize(200, 100);
    BaseDialog::moveToCenter(&child, false);
    const QPoint origin = top.mapToGlobal(QPoint(0, 0));
    // Centred in the whole window and not in the inner widget: (800 - 200) / 2 = 300 and (600 -
    // 100) / 2 = 250. The inner widget would have given (450, 400).
    QCOMPARE(child.pos(), origin + QPoint(300, 250));

    // With true the parent is ignored and the first screen is used for centring.
    BaseDialog::moveToCenter(&child, true);
    const QSize screen = QGuiApplication::screens().first()->size();
    QCOMPARE(child.pos(), QPoint((screen.width() - 200) / 2, (screen.height() - 100) / 2));
}

void TestBaseDialog::marginPressCloses_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("closes");
    QTest::newRow("left band") << QPoint(210, 300) << int(Qt::LeftButton) << true;
    // The kind of button does not matter, only where the press lands.
    QTest::newRow("bottom band, right button") << QPoint(400, 440) << int(Qt::RightButton) << true;
    QTest::newRow("top band") << QPoint(400, 160) << int(Qt::LeftButton) << true;
    QTest::newRow("right band") << QPoint(590, 300) << int(Qt::LeftButton) << true;
    QTest::newRow("content") << QPoint(400, 300) << int(Qt::LeftButton) << false;
}

void TestBaseDialog::marginPressCloses()
{
    QFETCH(QPoint, press);
    QFETCH(int, button);
    QFETCH(bool, closes);
    Fixture f;
    // The same press is sent before and after enabling, so a closed dialog can only come from the
    // switch. No release is sent, because the press alone has to close it.
    sendMouse(&f.dialog, QEvent::MouseButtonPress, press, Qt::MouseButton(button));
    QVERIFY2(f.dialog.isVisible(), "off until enabled");
    f.dialog.enableCloseOnMarginPress();
    sendMouse(&f.dialog, QEvent::MouseButtonPress, press, Qt::MouseButton(button));
    QCOMPARE(!f.dialog.isVisible(), closes);
}

// Moves without a pressed button reach only widgets with mouse tracking, which the edge cursors
// need. setResizable sets it on the descendants present at the time of the call, so a label added
// later keeps Qt's default of no tracking.
void TestBaseDialog::resizableTracksExistingDescendantsOnly()
{
    BaseDialog dialog(nullptr, true);
    auto* before = new QLabel(dialog.contentFrame());
    dialog.setResizable(true);
    auto* after = new QLabel(dialog.contentFrame());
    QVERIFY(dialog.hasMouseTracking());
    QVERIFY(before->hasMouseTracking());
    QVERIFY(caption(dialog)->hasMouseTracking());
    QVERIFY(!after->hasMouseTracking());
    // Switching it off must go through the descendants again, or the label would keep its
    // tracking.
    dialog.setResizable(false);
    QVERIFY(!before->hasMouseTracking());
}

HARLUNE_TEST_MAIN(TestBaseDialog)
#include "tst_basedialog.moc"
