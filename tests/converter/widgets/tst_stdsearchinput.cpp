/*
 * Checks a search field with a clear button and an enter button laid out inside its right end,
 * whose style sheet is rebuilt from rules for height, colour, padding and radius. The tests change
 * text, size, icons and the caller's own sheet, then look for the expected rules in the result.
 * Others follow the signals for clearing, entering and focus. A new field starts with placeholder
 * spaces that are emptied a moment later, so tests that need an empty field first wait for that
 * through the event loop.
 */
#include "converter/widgets/StdSearchInput.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QtTest>

namespace {

// Both rules come from the class's own function, so the tests check which colour is in force and
// not how the rule is spelled. They are built before main runs, so colorRule must work without an
// application object.
const QString emptyColor = StdSearchInput::colorRule(QStringLiteral("#B7B7B7"));
const QString textColor = StdSearchInput::colorRule(QStringLiteral("#707070"));

// Puts the field in a parent window next to a second widget that can take the focus away. Both
// children belong to the window member and are deleted with it.
struct Window
{
    Window()
    {
        input = new StdSearchInput(&window);
        input->setGeometry(0, 0, 240, 30);
        other = new QPushButton(&window);
        other->setGeometry(0, 40, 50, 20);
        window.resize(260, 80);
    }
    QWidget window;
    StdSearchInput* input = nullptr;
    QPushButton* other = nullptr;
};

} // namespace

class TestStdSearchInput : public QObject
{
    Q_OBJECT

private slots:
    void startsWithThreeSpacesThenEmpties();
    void typingWithinTheFirstMomentStays();
    // Qt Test takes the rows for a slot from the slot of the same name ending in _data and runs
    // the test once per row.
    void rulesFollowHeight_data();
    void rulesFollowHeight();
    void clearButtonEmptiesAndReports();
    void enterKeysReportTextOnce_data();
    void enterKeysReportTextOnce();
    void escapeDropsFocus();
    void enterButtonReportsText();
    void callerPaddingRule();
    void sheetDoesNotGrow();
    void iconsSetWidthAndImage();
};

void TestStdSearchInput::startsWithThreeSpacesThenEmpties()
{
    StdSearchInput input;
    QCOMPARE(input.text(), QStringLiteral("   "));
    // This field is never shown, so isVisible() would be false in both cases; isHidden() reads the
    // button's own setting. The three spaces count as text and therefore bring the clear button
    // and the text colour.
    QVERIFY(!input.cleanButton()->isHidden());
    QVERIFY(input.styleSheet().contains(textColor));
    QTRY_COMPARE(input.text(), QString());
    QVERIFY(input.cleanButton()->isHidden());
    QVERIFY(input.styleSheet().contains(emptyColor));
    QVERIFY(!input.styleSheet().contains(textColor));
}

void TestStdSearchInput::typingWithinTheFirstMomentStays()
{
    StdSearchInput input;
    input.setText(QStringLiteral("cat"));
    // The wait leaves time for the deferred emptying, which must not wipe a text that was set in
    // the meantime.
    QTest::qWait(250);
    QCOMPARE(input.text(), QStringLiteral("cat"));
    QVERIFY(input.styleSheet().contains(textColor));
}

void TestStdSearchInput::rulesFollowHeight_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("fontSize");
    QTest::addColumn<QString>("padding");
    QTest::addColumn<QString>("radius");
    // For height 30 the left padding is 30 / 3 = 10, the right one adds the two 30 px buttons to
    // that (70), and the radius is half the height. For height 24 the same sums give 8, 68 and 12.
    QTest::newRow("30") << 30 << QStringLiteral("font-size: 18px;") << QStringLiteral("padding: 0 70 0 10;")
                        << QStringLiteral("border-radius: 15px;");
    QTest::newRow("24") << 24 << QStringLiteral("font-size: 14px;") << QStringLiteral("padding: 0 68 0 8;")
                        << QStringLiteral("border-radius: 12px;");
}

void TestStdSearchInput::rulesFollowHeight()
{
    QFETCH(int, height);
    QFETCH(QString, fontSize);
    QFETCH(QString, padding);
    QFETCH(QString, radius);
    Window w;
    w.input->setGeometry(0, 0, 240, height);
    // The window has to be shown before the layout gives the two buttons their real size and
    // place.
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    const QString sheet = w.input->styleSheet();
    QVERIFY2(sheet.contains(fontSize), qPrintable(sheet));
    QVERIFY2(sheet.contains(padding), qPrintable(sheet));
    QVERIFY2(sheet.contains(radius), qPrintable(sheet));
    QVERIFY(sheet.startsWith(StdSearchInput::baseRule(height)));
    QCOMPARE(w.input->cleanButton()->size(), QSize(30, height));
    QCOMPARE(w.input->enterButton()->size(), QSize(30, height));
    QCOMPARE(w.input->layout()->contentsMargins(), QMargins(height / 3, 0, height / 3, 0));
    // The enter button sits inside the right end.
    QCOMPARE(w.input->enterButton()->geometry().right(), 240 - height / 3 - 1);
}

void TestStdSearchInput::clearButtonEmptiesAndReports()
{
    Window w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    // Lets the initial emptying pass first, so that its text change cannot mix with the ones
    // recorded below.
    QTRY_COMPARE(w.input->text(), QString());
    w.input->setText(QStringLiteral("query"));
    QVERIFY(w.input->cleanButton()->isVisible());

    QStringList order;
    connect(w.input, &QLineEdit::textChanged, this, [&] { order << QStringLiteral("text"); });
    connect(w.input, &StdSearchInput::sCleanIconClicked, this, [&] { order << QStringLiteral("clean"); });
    QTest::mouseClick(w.input->cleanButton(), Qt::LeftButton);
    // The text is emptied before the click is reported, so a slot on sCleanIconClicked already
    // finds an empty field.
    QCOMPARE(order, QStringList({ QStringLiteral("text"), QStringLiteral("clean") }));
    QCOMPARE(w.input->text(), QString());
    QVERIFY(!w.input->cleanButton()->isVisible());
    QVERIFY(w.input->styleSheet().contains(emptyColor));
}

void TestStdSearchInput::enterKeysReportTextOnce_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("return") << int(Qt::Key_Return);
    QTest::newRow("enter") << int(Qt::Key_Enter);
}

void TestStdSearchInput::enterKeysReportTextOnce()
{
    QFETCH(int, key);
    StdSearchInput input;
    input.setText(QStringLiteral(" two words "));
    QSignalSpy entered(&input, &StdSearchInput::sEnterIconClicked);
    QSignalSpy returnPressed(&input, &QLineEdit::returnPressed);
    QTest::keyClick(&input, Qt::Key(key));
    QCOMPARE(entered.count(), 1);
    // The text is reported as typed, with its outer spaces; trimming is left to the receiver.
    QCOMPARE(entered.at(0).at(0).toString(), QStringLiteral(" two words "));
    // The key must not also reach QLineEdit's own signal, or code listening to both would search
    // twice.
    QCOMPARE(returnPressed.count(), 0);
}

void TestStdSearchInput::escapeDropsFocus()
{
    Window w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    // Focus events need an active window. Focus is then parked on the other widget so that moving
    // it to the field is a real change.
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.other->setFocus();
    QSignalSpy focusIn(w.input, &StdSearchInput::sFocusIn);
    QSignalSpy focusOut(w.input, &StdSearchInput::sFocusOut);
    w.input->setFocus();
    QCOMPARE(focusIn.count(), 1);
    // While the field has the focus its buttons refuse it, so clicking one does not take the
    // cursor away. Once Escape drops the focus, the enter button accepts it again.
    QCOMPARE(w.input->cleanButton()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(w.input->enterButton()->focusPolicy(), Qt::NoFocus);
    QTest::keyClick(w.input, Qt::Key_Escape);
    QVERIFY(!w.input->hasFocus());
    QCOMPARE(focusOut.count(), 1);
    QCOMPARE(w.input->enterButton()->focusPolicy(), Qt::StrongFocus);
}

void TestStdSearchInput::enterButtonReportsText()
{
    Window w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.input->setText(QStringLiteral("abc"));
    QSignalSpy entered(w.input, &StdSearchInput::sEnterIconClicked);
    QTest::mouseClick(w.input->enterButton(), Qt::LeftButton);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(entered.at(0).at(0).toString(), QStringLiteral("abc"));
}

void TestStdSearchInput::callerPaddingRule()
{
    StdSearchInput input;
    const QString own = StdSearchInput::paddingRule(30, 60);
    input.setStyleSheet(QStringLiteral("StdSearchInput { padding: 0 0 0 40; }"));
    // Of two equally specific rules the later one wins, so the field's own padding has to follow
    // the caller's to keep text clear of the buttons.
    QVERIFY(
        input.styleSheet().indexOf(QStringLiteral("padding: 0 0 0 40;")) < input.styleSheet().indexOf(own));
    // Hands the field its own rule back, as a caller does who reads the sheet, extends it and sets
    // it again. The rule must end up in the sheet once, at the end, and the caller's earlier sheet
    // must be gone.
    input.setStyleSheet(own + QStringLiteral("StdSearchInput { background: white; }"));
    QVERIFY(input.styleSheet().endsWith(own + StdSearchInput::radiusRule(30)));
    QCOMPARE(input.styleSheet().count(own), 1);
    QVERIFY(input.styleSheet().contains(QStringLiteral("background: white;")));
    QVERIFY(!input.styleSheet().contains(QStringLiteral("padding: 0 0 0 40;")));
}

void TestStdSearchInput::sheetDoesNotGrow()
{
    Window w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QTRY_COMPARE(w.input->text(), QString());
    const QString caller = QStringLiteral("StdSearchInput { background: #fafafa; }");
    w.input->setStyleSheet(caller);
    const QString first = w.input->styleSheet();
    // Each round changes colour, height (24 to 40) and icon width, and feeds the sheet back into
    // itself. With the text empty and the size and width back at 30, the sheet must equal the
    // first one exactly.
    for (int i = 0; i < 5; ++i) {
        w.input->setText(QStringLiteral("x"));
        w.input->clear();
        w.input->setGeometry(0, 0, 240, 24 + i * 4);
        w.input->setStyleSheet(w.input->styleSheet());
        w.input->setCleanIcon(QStringLiteral(":/image/downloaded_search_x.png"), 20);
    }
    w.input->setGeometry(0, 0, 240, 30);
    w.input->setCleanIcon(QStringLiteral(":/image/std_input_x.png"), 30);
    QCOMPARE(w.input->styleSheet(), first);
    QCOMPARE(w.input->styleSheet().count(caller), 1);
    // After six icon changes the count is still two, so a new image rule replaces the previous
    // one.
    QCOMPARE(w.input->cleanButton()->styleSheet().count(QStringLiteral("image:")), 2);
}

void TestStdSearchInput::iconsSetWidthAndImage()
{
    Window w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.input->setCleanIcon(QStringLiteral(":/image/downloaded_search_x.png"), 20);
    w.input->setEnterIcon(QStringLiteral(":/image/downloaded_search_o.png"), 16);
    QCOMPARE(w.input->cleanButton()->maximumSize(), QSize(20, 30));
    QCOMPARE(w.input->enterButton()->maximumSize(), QSize(16, 30));
    // The room kept for the buttons follows their widths: 20 + 16 = 36.
    QVERIFY(w.input->styleSheet().contains(StdSearchInput::paddingRule(30, 36)));
    QVERIFY(w.input->enterButton()->styleSheet().endsWith(
        QStringLiteral("QPushButton {image: url(:/image/downloaded_search_o.png);}")));
    // A width of 0 changes the image and keeps the current width of 16.
    w.input->setEnterIcon(QStringLiteral(":/image/menu_search.png"), 0);
    QCOMPARE(w.input->enterButton()->maximumSize(), QSize(16, 30));
    w.input->setEnterVisible(false);
    QVERIFY(!w.input->enterButton()->isVisible());
    w.input->setCleanVisible(true);
    QVERIFY(w.input->cleanButton()->isVisible());
}

HARLUNE_TEST_MAIN(TestStdSearchInput)
#include "tst_stdsearchinput.moc"
