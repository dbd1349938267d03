/*
 * Checks the three dropdowns IconDropdown, StdIconDropdown and StdIconDropdownGray, which replace
 * the look of a combo box with style sheets, an arrow label and their own popup view. Sizes and
 * sheet rules depend on the widget's height, so tests resize, show and wait before they read them.
 * A recurring concern is that a sheet is rebuilt and not extended, whatever the order of resizing,
 * toggling and setting it. Tests that cover several kinds handle them through QComboBox pointers
 * or a template.
 */
#include "common/widgets/ComboView.h"
#include "common/widgets/IconDropdown.h"
#include "common/widgets/StdIconDropdown.h"
#include "common/widgets/StdIconDropdownGray.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

using namespace WidgetTestSupport;

namespace {

// Both as the pixmap holds them: turning its premultiplied pixels back into plain ones rounds
// faint pixels one way or the other by where the row lies in memory.
QImage arrowOf(const DropdownChrome& chrome)
{
    // The tag selects the overload that returns a pixmap by value instead of a pointer into the
    // label.
    return chrome.arrowLabel()->pixmap(Qt::ReturnByValue).toImage();
}

QImage resourceImage(const QString& path)
{
    return QPixmap(path).toImage();
}

// A rule that comes from the caller and not from the dropdown, so counting it shows whether the
// caller's part is kept, and kept once.
const QString callerRule = QStringLiteral("QComboBox{color: #222;}");

// Resizing, toggling and feeding the sheet back leave it as it was.
template <typename Dropdown> void checkSheetDoesNotGrow(Dropdown& combo)
{
    combo.setStyleSheet(callerRule);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    // Settles at height 30 before the reference is taken, since the dropdown's own rules vary with
    // height.
    combo.resize(150, 30);
    QCoreApplication::processEvents();
    const QString first = combo.styleSheet();
    // The heights end at 30 again, so the final sheet has to equal the first one letter for
    // letter.
    for (int height : { 24, 36, 48, 30 }) {
        combo.resize(150, height);
        QCoreApplication::processEvents();
        combo.onToggled(true);
        // Handing the widget its own complete sheet is the hard case: the default rules already in
        // it must not be put in front a second time.
        combo.setStyleSheet(combo.styleSheet());
    }
    QCOMPARE(combo.styleSheet(), first);
    QCOMPARE(combo.styleSheet().count(callerRule), 1);
}

} // namespace

class TestDropdowns : public QObject
{
    Q_OBJECT

private slots:
    void wheelChangesNothing();
    void arrowPointsUpWhileOpen();
    void popupIsFramelessWithSixRows();
    void iconDropdownPopupHeightFollowsItemCount_data();
    void iconDropdownPopupHeightFollowsItemCount();
    void popupMarginFollowsHeight_data();
    void popupMarginFollowsHeight();
    void sheetsDoNotGrow();
    void addOptionKeepsSheet();
    void borderRadiusRebuildsDefaults();
    void labelSizesFollowHeight();
    void itemIconNeverShowsInClosedBox();
    void popupIconsSitRight();
};

void TestDropdowns::wheelChangesNothing()
{
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    auto* box = new IconDropdown;
    auto* gray = new StdIconDropdownGray;
    auto* plain = new StdIconDropdown;
    QList<QComboBox*> boxes { box, gray, plain };
    for (QComboBox* combo : boxes) {
        combo->addItems({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
        // The middle item leaves room both ways, so a wheel step down or up could each change the
        // index.
        combo->setCurrentIndex(1);
        // The layout makes the page their parent, which later deletes the combo boxes created with
        // new.
        layout->addWidget(combo);
    }
    // Makes the page far taller than the 200 px area, so there is something to scroll.
    layout->addSpacing(2000);
    QScrollArea area;
    area.setWidget(&page);
    area.resize(200, 200);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    area.verticalScrollBar()->setValue(0);

    for (QComboBox* combo : boxes) {
        sendWheel(combo, -120);
        sendWheel(combo, 120);
        QCOMPARE(combo->currentIndex(), 1);
    }
    // Qt passes a wheel event that a widget ignores on to its parent, which is how a step over a
    // combo box could move the page.
    QCOMPARE(area.verticalScrollBar()->value(), 0);
    // A scroll area owns its widget and deletes it. The page is on the stack and outlives the
    // area, so it has to be taken back before the area is destroyed.
    area.takeWidget();
}

void TestDropdowns::arrowPointsUpWhileOpen()
{
    StdIconDropdownGray gray;
    gray.addItems({ QStringLiteral("one"), QStringLiteral("two") });
    gray.resize(160, 30);
    gray.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gray));
    const QImage down = resourceImage(QStringLiteral(":/image/std_dropdown.png"));
    const QImage up = resourceImage(QStringLiteral(":/image/std_dropup.png"));
    // If both resources failed to load, the null images would compare equal and the arrow checks
    // would mean nothing.
    QVERIFY(!down.isNull() && !up.isNull());
    QCOMPARE(arrowOf(gray.chrome()), down);

    QTest::mousePress(&gray, Qt::LeftButton);
    QVERIFY(gray.isPopupOpen());
    QCOMPARE(arrowOf(gray.chrome()), up);
    // The open state and the arrow change with the press itself, while the popup list is given
    // time to appear.
    QTRY_VERIFY(gray.view()->isVisible());

    gray.hidePopup();
    QVERIFY(!gray.isPopupOpen());
    QCOMPARE(arrowOf(gray.chrome()), down);
}

void TestDropdowns::popupIsFramelessWithSixRows()
{
    IconDropdown box;
    StdIconDropdown plain;
    for (QComboBox* combo : QList<QComboBox*> { &box, &plain }) {
        QCOMPARE(combo->maxVisibleItems(), 6);
        QVERIFY(qobject_cast<ComboView*>(combo->view()));
        // The popup is a window of its own around the view, so the flags are read from there and
        // not from the combo box.
        const Qt::WindowFlags flags = combo->view()->window()->windowFlags();
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QVERIFY(flags.testFlag(Qt::NoDropShadowWindowHint));
        QVERIFY(combo->view()->window()->testAttribute(Qt::WA_TranslucentBackground));
    }
    // This is a setting of the whole application and not of one combo box, so it affects other
    // combo boxes in the process as well.
    QVERIFY(!QApplication::isEffectEnabled(Qt::UI_AnimateCombo));
}

// The heights fit 10 + 28 per item: 10 + 28 = 38 for one and 10 + 84 = 94 for three. Eight give 10
// + 224 = 234, and twenty get the same, so growth stops by then.
void TestDropdowns::iconDropdownPopupHeightFollowsItemCount_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("minimumHeight");
    QTest::newRow("none") << 0 << 10;
    QTest::newRow("one") << 1 << 38;
    QTest::newRow("three") << 3 << 94;
    QTest::newRow("eight") << 8 << 234;
    QTest::newRow("twenty") << 20 << 234;
}

void TestDropdowns::iconDropdownPopupHeightFollowsItemCount()
{
    QFETCH(int, items);
    QFETCH(int, minimumHeight);
    IconDropdown box;
    QWidget* popup = box.view()->window();
    const int before = popup->minimumHeight();
    for (int i = 0; i < items; ++i)
        box.addItem(QString::number(i));
    // Adding items is no change event.
    QCOMPARE(popup->minimumHeight(), before);
    // The height is worked out on a change event, so the test sends one by hand after filling the
    // box.
    QEvent change(QEvent::FontChange);
    QApplication::sendEvent(&box, &change);
    QCOMPARE(popup->minimumHeight(), minimumHeight);
}

void TestDropdowns::popupMarginFollowsHeight_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("margin");
    QTest::newRow("30") << 30 << QStringLiteral("margin: 6px 0 0 0;");
    QTest::newRow("42") << 42 << QStringLiteral("margin: 8px 0 0 0;");
}

void TestDropdowns::popupMarginFollowsHeight()
{
    QFETCH(int, height);
    QFETCH(QString, margin);
    StdIconDropdownGray gray;
    IconDropdown box;
    StdIconDropdown plain;
    for (QComboBox* combo : QList<QComboBox*> { &gray, &box, &plain }) {
        combo->resize(150, height);
        combo->show();
        // Qt holds back the resize event of a hidden widget until it is shown, so the rules for
        // the new height exist only from here on.
        QVERIFY(QTest::qWaitForWindowExposed(combo));
        QVERIFY2(combo->styleSheet().contains(margin), qPrintable(combo->styleSheet()));
    }
    QVERIFY(gray.styleSheet().startsWith(StdIconDropdownGray::defaultRules(height)));
    QVERIFY(box.styleSheet().startsWith(IconDropdown::defaultRules(height)));
    // This class also takes a corner radius, which is 4 until setBorderRadius() changes it.
    QVERIFY(plain.styleSheet().startsWith(StdIconDropdown::defaultRules(4, height)));
}

void TestDropdowns::sheetsDoNotGrow()
{
    StdIconDropdownGray gray;
    IconDropdown box;
    StdIconDropdown plain;
    checkSheetDoesNotGrow(gray);
    checkSheetDoesNotGrow(box);
    checkSheetDoesNotGrow(plain);
}

void TestDropdowns::addOptionKeepsSheet()
{
    IconDropdown box;
    const QString before = box.styleSheet();
    // A new box already carries the rules for height 30, before any resize or show.
    QVERIFY(before.startsWith(IconDropdown::defaultRules(30)));
    box.addOption(QStringLiteral("720p"), 720);
    box.addOption(QStringLiteral("1080p"), 1080);
    QCOMPARE(box.styleSheet(), before);
    QCOMPARE(box.count(), 2);
    QCOMPARE(box.itemData(1).toInt(), 1080);
}

void TestDropdowns::borderRadiusRebuildsDefaults()
{
    StdIconDropdown plain;
    plain.setBorderRadius(9);
    // The whole sheet is compared, so the rules for the old radius must be gone and not merely
    // overridden by later ones.
    QCOMPARE(plain.styleSheet(), StdIconDropdown::defaultRules(9, 30));
    QVERIFY(plain.styleSheet().contains(QStringLiteral("border-radius: 9px; padding-left: 12px;")));
}

void TestDropdowns::labelSizesFollowHeight()
{
    StdIconDropdown plain;
    IconDropdown box;
    QCOMPARE(plain.chrome().arrowLabel()->size(), QSize(20, 20));
    QCOMPARE(box.chrome().arrowLabel()->size(), QSize(8, 5));
    QCOMPARE(box.chrome().iconLabel()->size(), QSize(12, 12));
    // Nothing has been shown yet, so isVisible() would be false in any case. isHidden() tells that
    // the label itself was hidden.
    QVERIFY(box.chrome().iconLabel()->isHidden());

    plain.resize(200, 36);
    box.resize(200, 36);
    plain.show();
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(plain.chrome().size(), 36);
    QCOMPARE(plain.chrome().iconLabel()->size(), QSize(24, 24));
    QCOMPARE(plain.chrome().arrowLabel()->size(), QSize(8, 5));
    // The side margins are half the height, 36 / 2 = 18; the other box uses fixed-looking, unequal
    // ones, checked below.
    QCOMPARE(plain.layout()->contentsMargins(), QMargins(18, 0, 18, 0));
    QCOMPARE(box.chrome().arrowLabel()->size(), QSize(12, 12));
    QCOMPARE(box.layout()->contentsMargins(), QMargins(10, 0, 4, 0));
    // The arrow sits at the right end.
    QCOMPARE(plain.chrome().arrowLabel()->geometry().right(), plain.width() - 18 - 1);
}

void TestDropdowns::itemIconNeverShowsInClosedBox()
{
    QPixmap red(16, 16);
    red.fill(Qt::red);
    StdIconDropdownGray gray;
    gray.setIconSize(QSize(16, 16));
    // The first item added to an empty combo box becomes the current one, so an ordinary combo box
    // would draw this icon in its closed state.
    gray.addItem(QIcon(red), QStringLiteral("item"));
    gray.resize(200, 30);
    gray.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gray));
    const QImage image = gray.grab().toImage();
    // Pure red can come only from the icon, so a single such pixel anywhere in the grab fails the
    // test.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QVERIFY(image.pixelColor(x, y) != QColor(Qt::red));
}

void TestDropdowns::popupIconsSitRight()
{
    IconDropdown box;
    auto* view = qobject_cast<ComboView*>(box.view());
    QVERIFY(view);
    const QStyleOptionViewItem options = view->itemOptions();
    QCOMPARE(options.decorationPosition, QStyleOptionViewItem::Right);
    // AlignCenter includes AlignHCenter as well as AlignVCenter, and the flags are compared
    // exactly. The view therefore has to set this very combination.
    QCOMPARE(options.decorationAlignment, Qt::AlignRight | Qt::AlignCenter);
    QCOMPARE(options.displayAlignment, Qt::AlignLeft | Qt::AlignVCenter);
}

HARLUNE_TEST_MAIN(TestDropdowns)
#include "tst_dropdowns.moc"
