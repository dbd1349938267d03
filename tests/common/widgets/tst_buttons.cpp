/*
 * Checks the button and line edit widgets through the signals they emit, the images and colours
 * they show and the focus they hold. Hover and mouse input come from test helpers and QTest, with
 * QSignalSpy objects counting the signals. Tests about focus first show and activate a window,
 * because Qt moves keyboard focus only within an active one. Theme colours are set once before the
 * first test and are shared by the rest.
 */
#include "common/widgets/Button.h"
#include "common/widgets/ButtonV2.h"
#include "common/widgets/FocusButton.h"
#include "common/widgets/FocusLineEdit.h"
#include "common/widgets/IconRedPointButton.h"
#include "common/widgets/ImageButton.h"
#include "common/widgets/KitServices.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace WidgetTestSupport;

class TestButtons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void buttonReportsHoverOnlyWhileEnabled();
    void buttonReportsToggleAndFocusLoss();

    void buttonV2PaintsCurrentBackground();

    void imageButtonLooks();
    void imageButtonClickedByAnyMouseButton();

    void redPointButtonPlacesRoundDot();
    void redPointButtonKeepsDisabledImage();
    void redPointButtonPressShowsPressedImage();

    void focusButtonKeepsFocusOverUserPanel_data();
    void focusButtonKeepsFocusOverUserPanel();
    void focusLineEditReportsFocusAndClicks();
};

// QtTest runs this once before the other slots. The badge colour set here is the one the red dot's
// style sheet is expected to contain later.
void TestButtons::initTestCase()
{
    KitServices::setThemeColors({ { QStringLiteral("badge"), QStringLiteral("#FF5555") } });
}

void TestButtons::buttonReportsHoverOnlyWhileEnabled()
{
    Button button;
    QSignalSpy enter(&button, &Button::sEnter);
    QSignalSpy leave(&button, &Button::sLeave);
    QSignalSpy enable(&button, &Button::sEnable);
    sendEnter(&button);
    sendLeave(&button);
    QCOMPARE(enter.count(), 1);
    QCOMPARE(leave.count(), 1);

    button.setEnabled(false);
    QCOMPARE(enable.count(), 1);
    QCOMPARE(enable.at(0).at(0).toBool(), false);
    // Qt still delivers Enter and Leave to a disabled widget, so the button itself has to hold the
    // signals back. The counts therefore stay at 1.
    sendEnter(&button);
    sendLeave(&button);
    QCOMPARE(enter.count(), 1);
    QCOMPARE(leave.count(), 1);

    button.setEnabled(true);
    QCOMPARE(enable.count(), 2);
    QCOMPARE(enable.at(1).at(0).toBool(), true);
}

void TestButtons::buttonReportsToggleAndFocusLoss()
{
    QWidget window;
    auto* button = new Button(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    // Without this a click would not change the checked state and there would be no toggle to
    // report.
    button->setCheckable(true);
    QSignalSpy toggled(button, &Button::sToggled);
    QSignalSpy focusOut(button, &Button::sFocusOut);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button->setFocus();
    QTRY_VERIFY(button->hasFocus());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(toggled.at(0).at(0).toBool(), true);
    // In an active window the focus change is delivered inside setFocus(), so the signal can be
    // counted at once. A count of 1 also means that the click before it did not cost the button
    // its focus.
    other->setFocus();
    QCOMPARE(focusOut.count(), 1);
}

void TestButtons::buttonV2PaintsCurrentBackground()
{
    QWidget window;
    window.resize(60, 30);
    // The red parent makes see-through parts of the button recognisable in a grab of the window.
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::red);
    window.setPalette(palette);
    // Declared after its parent, so it is destroyed first and takes itself off the parent's child
    // list. In the other order the parent would delete a stack object.
    ButtonV2 button(&window);
    button.resize(60, 30);
    button.setRadius(6);
    QSignalSpy enter(&button, &Button::sEnter);
    // Transparent colours paint nothing over the parent.
    QCOMPARE(window.grab().toImage().pixelColor(30, 15), QColor(Qt::red));

    // The hover colour comes first and the resting colour second: the grab shows blue now and
    // green after Enter.
    button.setBackgroundColors(QColor(Qt::green), QColor(Qt::blue));
    QCOMPARE(button.grab().toImage().pixelColor(30, 15), QColor(Qt::blue));
    sendEnter(&button);
    QCOMPARE(button.grab().toImage().pixelColor(30, 15), QColor(Qt::green));
    QCOMPARE(button.currentBackground(), QColor(Qt::green));
    sendLeave(&button);
    QCOMPARE(button.grab().toImage().pixelColor(30, 15), QColor(Qt::blue));
    // Rounded: the corner shows the parent.
    QCOMPARE(window.grab().toImage().pixelColor(0, 0), QColor(Qt::red));

    button.setEnabled(false);
    sendEnter(&button);
    // One Enter came before disabling and one after, and both are counted. Unlike the plain
    // Button, this one goes on reporting hover while disabled.
    QCOMPARE(enter.count(), 2);
}

// Takes the button through rest, hover and selected and checks image, text colour and cursor in
// turn. Selected wins over hover: once checked, Enter and Leave change neither image nor sheet.
void TestButtons::imageButtonLooks()
{
    // The button is given file paths, so the directory must last as long as the button does; it is
    // removed when this object goes.
    QTemporaryDir dir;
    const QString normal = dir.filePath(QStringLiteral("n.png"));
    const QString hover = dir.filePath(QStringLiteral("h.png"));
    const QString selected = dir.filePath(QStringLiteral("s.png"));
    solidPixmap(Qt::red, 64).save(normal);
    solidPixmap(Qt::green, 64).save(hover);
    solidPixmap(Qt::blue, 64).save(selected);

    ImageButton button;
    QCOMPARE(button.iconLabel()->size(), QSize(16, 16));
    button.setPixmaps(normal, hover, selected);
    button.setTextColors(QStringLiteral("#111111"), QStringLiteral("#222222"), QStringLiteral("#333333"));
    QVERIFY(button.styleSheet().contains(QStringLiteral("color:#111111}")));
    QVERIFY(!button.styleSheet().contains(QStringLiteral("#222222")));
    QCOMPARE(button.shownImage(), normal);

    sendEnter(&button);
    QCOMPARE(button.shownImage(), hover);
    QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
    // Hover takes the second image path but the third text colour, so the two setters do not share
    // an argument order. The text is compared to the letter, double semicolon included.
    QVERIFY(button.styleSheet().startsWith(
        QStringLiteral("QLabel{font-weight:460;font-size: 14px;line-height: 16px;;color:#333333}")));
    sendLeave(&button);
    QCOMPARE(button.shownImage(), normal);
    QCOMPARE(button.cursor().shape(), Qt::ArrowCursor);

    button.setChecked(true);
    const QString selectedSheet = button.styleSheet();
    QCOMPARE(button.shownImage(), selected);
    sendEnter(&button);
    sendLeave(&button);
    QCOMPARE(button.shownImage(), selected);
    QCOMPARE(button.styleSheet(), selectedSheet);

    // Setting the colours again leaves a sheet other than the selected one, even while the button
    // is checked. The repeated setChecked(true) restores it, so that method must not return early
    // when the state is unchanged.
    button.setTextColors(QStringLiteral("#111111"), QStringLiteral("#222222"), QStringLiteral("#333333"));
    QVERIFY(button.styleSheet() != selectedSheet);
    button.setChecked(true);
    QCOMPARE(button.styleSheet(), selectedSheet);
}

// The press alone counts as a click, for the left and the right button alike, with no release
// needed. It does not change the checked state.
void TestButtons::imageButtonClickedByAnyMouseButton()
{
    ImageButton button;
    QSignalSpy clicked(&button, &ImageButton::sClicked);
    QTest::mousePress(&button, Qt::LeftButton);
    QTest::mousePress(&button, Qt::RightButton);
    QCOMPARE(clicked.count(), 2);
    QVERIFY(!button.isChecked());
}

void TestButtons::redPointButtonPlacesRoundDot()
{
    IconRedPointButton button;
    button.resize(40, 40);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    button.setRedPointGeometry(true, QRect(0, 0, 6, 6));
    // The dot keeps the given size but not the given position: its left edge lies 12 px before the
    // button's right edge, 40 - 12 = 28, and its top at 4. The corner radius of 3 is half of 6,
    // which makes it round.
    QCOMPARE(button.redPoint().geometry(), QRect(28, 4, 6, 6));
    QVERIFY(button.redPoint().isVisible());
    QCOMPARE(button.redPoint().styleSheet(), QStringLiteral("background: #FF5555;border-radius: 3px;"));
    // A resize alone must move the dot, with no new call to setRedPointGeometry(): 60 - 12 = 48.
    button.resize(60, 40);
    QCOMPARE(button.redPoint().pos(), QPoint(48, 4));
    button.setRedPointGeometry(false, QRect(0, 0, 6, 6));
    QVERIFY(!button.redPoint().isVisible());
}

void TestButtons::redPointButtonKeepsDisabledImage()
{
    IconRedPointButton button;
    button.resize(40, 40);
    button.setNormalPixmap(solidPixmap(Qt::red, 64));
    button.setHoverPixmap(solidPixmap(Qt::green, 64));
    button.setPressedPixmap(solidPixmap(Qt::blue, 64));
    button.setDisabledPixmap(solidPixmap(Qt::gray, 64));
    button.setEnabled(false);
    QCOMPARE(iconColor(button), QColor(Qt::gray));
    // Hover, press, release and leave in a row, each of which could swap the image, must leave the
    // disabled one in place.
    sendEnter(&button);
    QTest::mousePress(&button, Qt::LeftButton);
    QTest::mouseRelease(&button, Qt::LeftButton);
    sendLeave(&button);
    QCOMPARE(iconColor(button), QColor(Qt::gray));
    button.setEnabled(true);
    QCOMPARE(iconColor(button), QColor(Qt::red));
}

void TestButtons::redPointButtonPressShowsPressedImage()
{
    IconRedPointButton button;
    button.resize(40, 40);
    button.setNormalPixmap(solidPixmap(Qt::red, 64));
    button.setHoverPixmap(solidPixmap(Qt::green, 64));
    button.setPressedPixmap(solidPixmap(Qt::blue, 64));
    sendEnter(&button);
    QTest::mousePress(&button, Qt::LeftButton);
    QCOMPARE(iconColor(button), QColor(Qt::blue));
    QTest::mouseRelease(&button, Qt::LeftButton);
    // The pointer entered and has not left, so a release goes back to the hover image and not to
    // the normal one.
    QCOMPARE(iconColor(button), QColor(Qt::green));
}

void TestButtons::focusButtonKeepsFocusOverUserPanel_data()
{
    QTest::addColumn<QString>("panelName");
    QTest::addColumn<bool>("keepsFocus");
    QTest::newRow("user panel") << QStringLiteral("mid_user_wd") << true;
    QTest::newRow("user frame") << QStringLiteral("mid_user_frame") << true;
    QTest::newRow("other panel") << QStringLiteral("mid_other") << false;
}

// Gives the button focus, then has a line edit inside the panel ask for it with the pointer over
// that edit. For the two user panel names the button must end up with focus and emit no sUnfocus;
// for other names it loses focus as usual.
void TestButtons::focusButtonKeepsFocusOverUserPanel()
{
    QFETCH(QString, panelName);
    QFETCH(bool, keepsFocus);

    QWidget window;
    window.resize(300, 200);
    auto* button = new FocusButton(&window);
    button->setGeometry(0, 0, 80, 30);
    auto* panel = new QWidget(&window);
    // The name is on the panel while the pointer will rest on its child, so a look at the name of
    // the widget directly under the pointer would not find it.
    panel->setObjectName(panelName);
    panel->setGeometry(100, 50, 150, 120);
    auto* inner = new QLineEdit(panel);
    inner->setGeometry(10, 10, 100, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Parks the pointer on bare window, left of the panel that starts at x = 100 and below the
    // button that ends at y = 30, so it influences nothing yet.
    QCursor::setPos(window.mapToGlobal(QPoint(5, 190)));
    // Moves focus away from the button first. If it already had focus from window activation, the
    // setFocus() below would change nothing and emit nothing.
    inner->setFocus();
    QVERIFY(inner->hasFocus());

    QSignalSpy focus(button, &FocusButton::sFocus);
    QSignalSpy unfocus(button, &FocusButton::sUnfocus);
    button->setFocus();
    QTRY_COMPARE(focus.count(), 1);

    QCursor::setPos(inner->mapToGlobal(QPoint(5, 5)));
    // The window system may apply a pointer move late, so wait until Qt finds the edit under it
    // before moving the focus.
    QTRY_COMPARE(QApplication::widgetAt(QCursor::pos()), inner);
    inner->setFocus();
    // Checked without waiting, so the button has to settle the focus while setFocus() is still
    // running and not from a later event.
    QCOMPARE(unfocus.count(), keepsFocus ? 0 : 1);
    QCOMPARE(button->hasFocus(), keepsFocus);
}

void TestButtons::focusLineEditReportsFocusAndClicks()
{
    QWidget window;
    auto* edit = new FocusLineEdit(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The other edit takes focus before the spies exist, so they start at zero and the next
    // setFocus() is a real change.
    other->setFocus();
    QSignalSpy focus(edit, &FocusLineEdit::sFocus);
    QSignalSpy unfocus(edit, &FocusLineEdit::sUnfocus);
    QSignalSpy clicked(edit, &FocusLineEdit::clicked);
    edit->setFocus();
    QTRY_COMPARE(focus.count(), 1);
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::mouseClick(edit, Qt::LeftButton);
    QCOMPARE(clicked.count(), 2);
    other->setFocus();
    QCOMPARE(unfocus.count(), 1);
}

HARLUNE_TEST_MAIN(TestButtons)
#include "tst_buttons.moc"
