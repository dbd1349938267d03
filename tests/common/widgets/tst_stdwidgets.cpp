/*
 * Covers four small widgets: a label and a line edit through the signals they send, and two icon
 * buttons through the picture and style sheet they end up with. Input is simulated with QTest or
 * the shared helpers, and the outcome is read back from signal spies, pixmaps or the sheet text.
 * The check button tests matter most when its sheet handling changes, because the button adds its
 * own rules to whatever the caller sets.
 */
#include "common/widgets/StdCheckIconButton.h"
#include "common/widgets/StdIconHoverButton.h"
#include "common/widgets/StdLabel.h"
#include "common/widgets/StdLineedit.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace WidgetTestSupport;

class TestStdWidgets : public QObject
{
    Q_OBJECT

private slots:
    void labelReportsReleaseOfEveryButton_data();
    void labelReportsReleaseOfEveryButton();

    void lineeditEnterKeysEmitOnlySEnter_data();
    void lineeditEnterKeysEmitOnlySEnter();
    void lineeditEscapeDropsFocus();

    void checkIconButtonFollowsItsHeight();
    void checkIconButtonSwapsImageWhenToggled();
    void checkIconButtonSheetDoesNotGrow();
    void checkIconButtonKeepsCallerRules();

    void hoverButtonChoosesIconByHoverAndCheck_data();
    void hoverButtonChoosesIconByHoverAndCheck();
};

void TestStdWidgets::labelReportsReleaseOfEveryButton_data()
{
    QTest::addColumn<int>("buttonValue");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

void TestStdWidgets::labelReportsReleaseOfEveryButton()
{
    QFETCH(int, buttonValue);
    const auto button = Qt::MouseButton(buttonValue);
    StdLabel label;
    label.resize(50, 20);
    QSignalSpy clicked(&label, &StdLabel::sClicked);
    // mouseClick is a press followed by a release, and the pair must give one signal. The lone
    // release further down then brings the count to two.
    QTest::mouseClick(&label, button);
    QCOMPARE(clicked.count(), 1);
    // A release far outside the label still counts.
    QTest::mouseRelease(&label, button, {}, QPoint(500, 500));
    QCOMPARE(clicked.count(), 2);
}

void TestStdWidgets::lineeditEnterKeysEmitOnlySEnter_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("return") << int(Qt::Key_Return);
    QTest::newRow("enter") << int(Qt::Key_Enter);
}

// A plain QLineEdit answers both keys with returnPressed and editingFinished. Zero counts for
// those two show that the key is handled before the base class acts on it, so slots tied to the
// standard signals do not run.
void TestStdWidgets::lineeditEnterKeysEmitOnlySEnter()
{
    QFETCH(int, key);
    StdLineedit edit;
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.activateWindow();
    edit.setFocus();
    QTRY_VERIFY(edit.hasFocus());
    // The trailing space shows that the text is left as typed and not trimmed. It is set before
    // the spies exist, so it cannot affect their counts.
    edit.setText(QStringLiteral("abc "));
    QSignalSpy enter(&edit, &StdLineedit::sEnter);
    QSignalSpy returnPressed(&edit, &QLineEdit::returnPressed);
    QSignalSpy editingFinished(&edit, &QLineEdit::editingFinished);
    QTest::keyClick(&edit, Qt::Key(key));
    QCOMPARE(enter.count(), 1);
    QCOMPARE(returnPressed.count(), 0);
    QCOMPARE(editingFinished.count(), 0);
    QCOMPARE(edit.text(), QStringLiteral("abc "));
    QVERIFY(edit.hasFocus());
}

void TestStdWidgets::lineeditEscapeDropsFocus()
{
    QWidget window;
    auto* edit = new StdLineedit(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    // Focus events reach a widget only in the active window, so the counts below depend on this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Focus is parked on the other edit first, so that giving it to the tested one is a real
    // change and sends a focus-in.
    other->setFocus();
    QSignalSpy focusIn(edit, &StdLineedit::sStdLineeditFocusIn);
    QSignalSpy focusOut(edit, &StdLineedit::sStdLineeditFocusOut);
    edit->setFocus();
    QTRY_COMPARE(focusIn.count(), 1);
    QTest::keyClick(edit, Qt::Key_Escape);
    QVERIFY(!edit->hasFocus());
    QCOMPARE(focusOut.count(), 1);
}

// The icon is a square as high as the button, and the text rules follow that height. Both samples
// fit a font of 0.6 times the height and a padding 8 px larger: height 30 gives 18 and 26, height
// 40 gives 24 and 32.
void TestStdWidgets::checkIconButtonFollowsItsHeight()
{
    StdCheckIconButton button;
    QCOMPARE(button.iconSize(), 30);
    QVERIFY(button.styleSheet().endsWith(StdCheckIconButton::sizeRule(30)));
    QVERIFY(button.styleSheet().contains(QStringLiteral("padding-left: 26px;")));
    QVERIFY(button.styleSheet().contains(QStringLiteral("font-size: 18px;")));

    button.resize(120, 40);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QCOMPARE(button.iconSize(), 40);
    QCOMPARE(button.iconLabel()->size(), QSize(40, 40));
    QCOMPARE(button.iconLabel()->pos(), QPoint(0, 0));
    QVERIFY(button.styleSheet().contains(QStringLiteral("padding-left: 32px;")));
    QVERIFY(button.styleSheet().contains(QStringLiteral("font-size: 24px;")));
    // The rule for the old height must be gone, which shows that the size rule is replaced and not
    // added to.
    QVERIFY(!button.styleSheet().contains(QStringLiteral("padding-left: 26px;")));
}

void TestStdWidgets::checkIconButtonSwapsImageWhenToggled()
{
    StdCheckIconButton button;
    QVERIFY(button.isCheckable());
    const QImage unchecked = button.iconLabel()->pixmap(Qt::ReturnByValue).toImage();
    QVERIFY(!unchecked.isNull());
    // QImage comparison also looks at the pixel format, which can change on the way through a
    // pixmap, so the file is converted to the format of the label's image.
    QCOMPARE(unchecked,
        QImage(QStringLiteral(":/image/paste_url/checkbox.png")).convertToFormat(unchecked.format()));
    button.setChecked(true);
    const QImage checked = button.iconLabel()->pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(checked,
        QImage(QStringLiteral(":/image/paste_url/harlune_dl/checkbox_checked.png"))
            .convertToFormat(checked.format()));
    button.setChecked(false);
    QCOMPARE(button.iconLabel()->pixmap(Qt::ReturnByValue).toImage(), unchecked);
}

void TestStdWidgets::checkIconButtonSheetDoesNotGrow()
{
    QWidget window;
    auto* button = new StdCheckIconButton(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    button->resize(100, 30);
    QCoreApplication::processEvents();
    const QString first = button->styleSheet();
    // The last height equals the one at which the first sheet was taken, so the text must come out
    // identical. Four toggles also bring the button back to unchecked.
    for (int height : { 24, 40, 52, 30 }) {
        button->resize(100, height);
        QCoreApplication::processEvents();
        button->toggle();
        // Hands the button its own composed sheet, as a caller does who reads the sheet, edits it
        // and sets it again. Treating that text as the caller's would add another copy of the
        // button's rules each time.
        button->setStyleSheet(button->styleSheet());
    }
    QCOMPARE(button->styleSheet(), first);
    QCOMPARE(button->styleSheet().count(StdCheckIconButton::defaultRules()), 1);
}

void TestStdWidgets::checkIconButtonKeepsCallerRules()
{
    StdCheckIconButton button;
    const QString caller = QStringLiteral("StdCheckIconButton{color: #123456;}");
    // The default rules are passed in along with the caller's own. They must appear once, in the
    // order default, caller, size, so the caller can override the defaults while the size rule
    // still comes last.
    button.setStyleSheet(StdCheckIconButton::defaultRules() + caller);
    QCOMPARE(button.styleSheet().count(StdCheckIconButton::defaultRules()), 1);
    QCOMPARE(
        button.styleSheet(), StdCheckIconButton::defaultRules() + caller + StdCheckIconButton::sizeRule(30));
    button.toggle();
    QVERIFY(button.styleSheet().contains(caller));
}

void TestStdWidgets::hoverButtonChoosesIconByHoverAndCheck_data()
{
    // The first hover gives green for both rows and so needs no column. Clicking the checkable
    // button checks it, which moves it to the checked pair: yellow under the pointer, blue away
    // from it. The other button stays with green and red.
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<QColor>("afterClick");
    QTest::addColumn<QColor>("afterLeave");
    QTest::addColumn<QColor>("afterReenter");

    QTest::newRow("checkable") << true << QColor(Qt::yellow) << QColor(Qt::blue) << QColor(Qt::yellow);
    QTest::newRow("not checkable") << false << QColor(Qt::green) << QColor(Qt::red) << QColor(Qt::green);
}

void TestStdWidgets::hoverButtonChoosesIconByHoverAndCheck()
{
    QFETCH(bool, checkable);
    QFETCH(QColor, afterClick);
    QFETCH(QColor, afterLeave);
    QFETCH(QColor, afterReenter);

    StdIconHoverButton button;
    button.resize(40, 40);
    button.setCheckable(checkable);
    button.setNormalPixmap(solidPixmap(Qt::red, 8));
    button.setHoverPixmap(solidPixmap(Qt::green, 8));
    button.setCheckedPixmap(solidPixmap(Qt::blue, 8));
    button.setCheckedHoverPixmap(solidPixmap(Qt::yellow, 8));
    // Setting the pixmaps does not choose an icon yet; the first one appears when the pointer
    // enters.
    QVERIFY(button.icon().isNull());

    sendEnter(&button);
    QCOMPARE(iconColor(button), QColor(Qt::green));
    QTest::mouseClick(&button, Qt::LeftButton);
    if (checkable)
        QCOMPARE(iconColor(button), afterClick);
    sendLeave(&button);
    QCOMPARE(iconColor(button), afterLeave);
    sendEnter(&button);
    QCOMPARE(iconColor(button), afterReenter);
}

HARLUNE_TEST_MAIN(TestStdWidgets)
#include "tst_stdwidgets.moc"
