/*
 * Compares the default sizes, colours and style sheets of the kit's controls with exact values.
 * initTestCase runs first and puts two theme colours into KitServices, state shared by the whole
 * run; menuButtonForm and networkErrorUsesThemeButton expect those same hex strings back in the
 * sheets. Every other slot builds its own control and depends on no earlier slot.
 */
#include "common/widgets/KitServices.h"
#include "common/widgets/LoadingWd.h"
#include "common/widgets/MenuButton.h"
#include "common/widgets/NetworkError.h"
#include "common/widgets/StdIconDropdown.h"
#include "common/widgets/StdLoading.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QtTest>

using namespace WidgetTestSupport;

namespace {

// Samples the middle of the head icon, which for the solid 16x16 pixmaps used here gives the fill
// colour. An icon must have been set first, since a null image has no pixel to read.
QColor headColor(const MenuButton& button)
{
    return button.headLabel()->pixmap(Qt::ReturnByValue).toImage().pixelColor(8, 8);
}

} // namespace

// The controls as the downloader's build compiles them.
class TestControlsDownloader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void plainDropdownKeepsCallerSheetAndArrow();
    void menuButtonForm();
    void menuButtonLooks();
    void menuButtonLeavesRetranslationToOwner();
    void spinnerColour();
    void loadingPanelVeil();
    void networkErrorUsesThemeButton();
};

void TestControlsDownloader::initTestCase()
{
    // The strings are later matched letter for letter in style sheets, so a change here needs the
    // same change in those checks.
    KitServices::setThemeColors({ { QStringLiteral("badge"), QStringLiteral("#FF3B30") },
        { QStringLiteral("appButton"), QStringLiteral("#1C8DFC") } });
}

// The control must leave the caller's sheet alone at three points: after construction, after
// setStyleSheet and after being shown. The arrow label keeps its 20x20 place but has no pixmap,
// whether the popup is closed or open.
void TestControlsDownloader::plainDropdownKeepsCallerSheetAndArrow()
{
    StdIconDropdown box;
    QVERIFY(box.styleSheet().isEmpty());
    const QString sheet = QStringLiteral("QComboBox { color: red; }");
    box.setStyleSheet(sheet);
    QCOMPARE(box.styleSheet(), sheet);
    QCOMPARE(box.chrome().arrowLabel()->size(), QSize(20, 20));
    QVERIFY(box.chrome().arrowLabel()->pixmap(Qt::ReturnByValue).isNull());

    box.addItems({ QStringLiteral("a"), QStringLiteral("b") });
    box.resize(200, 36);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Checked again because showing a widget polishes it, a point at which a control could replace
    // its sheet.
    QCOMPARE(box.styleSheet(), sheet);
    QCOMPARE(box.chrome().arrowLabel()->size(), QSize(20, 20));
    QCOMPARE(box.layout()->contentsMargins(), QMargins(18, 0, 18, 0));
    QTest::mousePress(&box, Qt::LeftButton);
    QVERIFY(box.isPopupOpen());
    QVERIFY(box.chrome().arrowLabel()->pixmap(Qt::ReturnByValue).isNull());
    box.hidePopup();
}

// Positions follow from the 32 pixel height: a 14 pixel icon sits at (32 - 14) / 2 = 9, a 16 pixel
// one at (32 - 16) / 2 = 8.
void TestControlsDownloader::menuButtonForm()
{
    MenuButton button;
    QCOMPARE(button.size(), QSize(200, 32));
    QCOMPARE(button.headLabel()->geometry(), QRect(9, 9, 14, 14));
    QCOMPARE(button.titleLabel()->geometry(), QRect(30, 0, 70, 32));
    QCOMPARE(button.tailLabel()->geometry(), QRect(180, 8, 16, 16));
    QVERIFY(button.styleSheet().contains(QStringLiteral("background:#FF3B30;")));
    QVERIFY(button.styleSheet().contains(
        QStringLiteral("QPushButton:checked{background: rgba(185, 125, 255, 1);}")));
    QVERIFY(button.styleSheet().contains(
        QStringLiteral("QPushButton:!checked:hover{background: rgba(0, 0, 0, 0.1);}")));

    button.setTitle(QStringLiteral("Library"));
    // With a title the label reaches the right edge of the button: 36 + 164 = 200.
    QCOMPARE(button.titleLabel()->geometry(), QRect(36, 0, 164, 32));
    button.setIcons(solidPixmap(Qt::gray, 16), solidPixmap(Qt::white, 16));
    QCOMPARE(button.headLabel()->geometry(), QRect(11, 8, 16, 16));
}

// Hovering changes neither icon nor title colour; only the checked state does, and enter and leave
// events must not undo it.
void TestControlsDownloader::menuButtonLooks()
{
    MenuButton button;
    button.setIcons(solidPixmap(Qt::gray, 16), solidPixmap(Qt::white, 16));
    const QString sheet = button.styleSheet();
    sendEnter(&button);
    QCOMPARE(headColor(button), QColor(Qt::gray));
    QCOMPARE(button.titleLabel()->styleSheet(), QStringLiteral("color: #5C5C5C;"));
    button.setChecked(true);
    QCOMPARE(headColor(button), QColor(Qt::white));
    QCOMPARE(button.titleLabel()->styleSheet(), QStringLiteral("color: #FFFFFF;"));
    sendEnter(&button);
    sendLeave(&button);
    QCOMPARE(headColor(button), QColor(Qt::white));
    QCOMPARE(button.titleLabel()->styleSheet(), QStringLiteral("color: #FFFFFF;"));
    // The button's own sheet stays as it was, so its checked and hover backgrounds come from the
    // selectors already in it.
    QCOMPARE(button.styleSheet(), sheet);
}

// The label text is set to differ from the title given to the button. If the button put its title
// back on a language change, the label would read Library again.
void TestControlsDownloader::menuButtonLeavesRetranslationToOwner()
{
    MenuButton button;
    button.setTitle(QStringLiteral("Library"));
    button.titleLabel()->setText(QStringLiteral("Bibliothek"));
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers at once, so the result can be checked on the next line.
    QApplication::sendEvent(&button, &change);
    QCOMPARE(button.titleLabel()->text(), QStringLiteral("Bibliothek"));
}

void TestControlsDownloader::spinnerColour()
{
    StdLoading spinner;
    QCOMPARE(spinner.color(), QColor(185, 125, 255, 255));
}

// A plain white host gives a known background, so the strength of the veil can be worked out from
// one pixel.
void TestControlsDownloader::loadingPanelVeil()
{
    QWidget host;
    host.setAutoFillBackground(true);
    QPalette palette = host.palette();
    palette.setColor(QPalette::Window, Qt::white);
    host.setPalette(palette);
    host.resize(263, 164);
    auto* loading = new LoadingWd(&host);
    loading->setGeometry(0, 0, 263, 164);
    // The frameless hint alone doesn't turn a child into a window, so the panel can still be drawn
    // as part of the host.
    QVERIFY(loading->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(loading->testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(!loading->backgroundWidget());
    QVERIFY(loading->spinner()->isRunning());
    QCOMPARE(loading->spinner()->maximumSize(), QSize(48, 48));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Taken near the corner, away from the middle of the panel. White under the veil gives 255 *
    // (255 - 20) / 255 = 235, and one step of rounding is allowed.
    const QColor veiled = host.grab().toImage().pixelColor(5, 5);
    // Black at alpha 20 over white.
    QVERIFY(qAbs(veiled.red() - 235) <= 1);
}

void TestControlsDownloader::networkErrorUsesThemeButton()
{
    NetworkError panel;
    // The colour is the appButton value from initTestCase, and it must come first in the sheet.
    QVERIFY(panel.retryButton()->styleSheet().startsWith(QStringLiteral("background: #1C8DFC;")));
}

HARLUNE_TEST_MAIN(TestControlsDownloader)
#include "tst_controls_downloader.moc"
