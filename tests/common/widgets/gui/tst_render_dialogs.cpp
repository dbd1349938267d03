/*
 * Puts kit widgets on a test display, saves pictures of them through save(), and probes single
 * pixels, window masks and sizes for what must be visible. Sample points in a saved picture are
 * written as 20 plus a position in the widget, since the picture has a 20 pixel margin around it.
 * The CompositorWatch override is shared by the whole process and decides whether windows keep
 * see-through parts or are cut to a mask. Tests that change it rely on cleanup() to switch it back
 * on before the next test or data row.
 */
#include "common/widgets/ArrowWidget.h"
#include "common/widgets/AutoCloseFailedBox.h"
#include "common/widgets/AutoCloseFloatTip.h"
#include "common/widgets/AutoCloseMessageBox.h"
#include "common/widgets/BallWd.h"
#include "common/widgets/BaseDialog.h"
#include "common/widgets/BubbleTipsWidget.h"
#include "common/widgets/CompositorWatch.h"
#include "common/widgets/KitServices.h"
#include "common/widgets/StdMessageBox.h"
#include "common/widgets/StdWidget.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace WidgetTestSupport;

// Renders every dialog-kit widget in its main states to PNG files under <build>/render/dialogs
// for visual review, and checks that each picture shows what the widget is made of.
class TestRenderDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    // Qt Test pairs a slot ending in _data with the slot of the same name and runs that one once
    // per row, so the two names must be changed together.
    void baseDialog_data();
    void baseDialog();
    void confirmationBox();
    void toasts();
    void toastsWithoutACompositor();
    void guideTip();
    void bubbles_data();
    void bubbles();
    void arrowTips_data();
    void arrowTips();
    void ball();
    void plainWidget();

private:
    QImage save(QWidget* widget, const QString& name);
    // Filled in by initTestCase(), so save() must not be used before that has run.
    QDir m_dir;
};

void TestRenderDialogs::initTestCase()
{
    m_dir = renderDir(QStringLiteral("dialogs"));
    // mkpath also succeeds when the directory is already there, so repeated runs reuse it.
    QVERIFY(m_dir.mkpath(QStringLiteral(".")));
    // Qt Test calls cleanup() after a test, not before the first one, so the override is set here
    // by hand for the first test.
    cleanup();
}

// Runs after each test function and data row, also when a check failed and returned early, so a
// changed override does not leak into the next one.
void TestRenderDialogs::cleanup()
{
    // The renders show the shadowed look; one case below looks at the display's own answer.
    CompositorWatch::instance()->setOverride(true);
}

// Hands back the picture so that the checks look at the same render a reviewer sees. The tests
// share one directory, so names have to differ between tests and between data rows.
QImage TestRenderDialogs::save(QWidget* widget, const QString& name)
{
    return saveRender(widget, m_dir, name);
}

void TestRenderDialogs::baseDialog_data()
{
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<bool>("caption");
    QTest::addColumn<bool>("dimmed");
    // Whether a compositor runs: 1 and 0 as if, -1 as the display says (under Xvfb: none).
    QTest::addColumn<int>("compositing");
    // The row name doubles as the picture name, through currentDataTag() in the test.
    QTest::newRow("base_dialog_caption") << true << true << false << 1;
    QTest::newRow("base_dialog_no_caption") << true << false << false << 1;
    QTest::newRow("base_dialog_dimmed") << true << true << true << 1;
    QTest::newRow("base_dialog_flat") << false << true << false << 1;
    QTest::newRow("base_dialog_without_compositor") << true << true << false << -1;
    QTest::newRow("base_dialog_dimmed_without_compositor") << true << true << true << 0;
}

void TestRenderDialogs::baseDialog()
{
    QFETCH(bool, shadow);
    QFETCH(bool, caption);
    QFETCH(bool, dimmed);
    QFETCH(int, compositing);
    // The column maps 1 to true, 0 to false and -1 to an empty optional, which drops the override
    // and lets the display answer.
    CompositorWatch::instance()->setOverride(
        compositing >= 0 ? std::optional<bool>(compositing == 1) : std::nullopt);
    // Guards the -1 row: on a display that does composite, the checks below for the cut window
    // would fail for a confusing reason.
    if (compositing < 0)
        QVERIFY2(!CompositorWatch::instance()->isCompositing(), "Xvfb runs no compositor");
    BaseDialog dialog(nullptr, shadow);
    dialog.setCaptionVisible(caption);
    dialog.setCaptionHeight(40);
    dialog.setCaptionStartColor(QStringLiteral("rgb(116, 25, 227)"));
    dialog.setCaptionStopColor(QStringLiteral("rgb(160, 100, 240)"));
    dialog.setCaptionTextColor(QStringLiteral("white"));
    dialog.setCaptionTitle(QStringLiteral("Output settings"));
    auto* layout = new QVBoxLayout(dialog.contentFrame());
    layout->addWidget(new QLabel(QStringLiteral("The content frame holds the form.")));
    layout->addWidget(new QPushButton(QStringLiteral("OK")));
    // The frame gets its size before fitToContent(), and the sample points further down count on
    // these 360 by 180 pixels.
    dialog.contentFrame()->resize(360, 180);
    dialog.fitToContent();
    dialog.setBorderRadius(8);
    dialog.show();
    // Pixels and geometry are read from here on, so the window has to be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (dimmed)
        dialog.showDimLayer(true);
    const QImage image = save(&dialog, QString::fromLatin1(QTest::currentDataTag()));
    // The shadow band is 20 pixels wide and exists only with a shadow and a compositor. In the
    // other cases the frame starts at the window's own corner.
    const int m = shadow && compositing == 1 ? 20 : 0;
    // Aims at (300, 150) inside the content frame: picture margin, shadow band, then the caption's
    // 40 pixels if it is shown. With shadow and caption that is (20 + 20 + 300, 20 + 20 + 40 +
    // 150) = (340, 230).
    const QPoint inFrame = QPoint(20 + m + 300, 20 + m + (caption ? 40 : 0) + 150);
    const QColor frame = image.pixelColor(inFrame);
    // The undimmed frame must reach 245, so a value below 200 shows that the dim layer really
    // covers it.
    if (dimmed)
        QVERIFY(frame.lightness() < 200);
    else
        QVERIFY2(frame.lightness() >= 245, "the content frame is white");
    if (caption) {
        // Row 30 lies within the 40 pixel caption. White title text has equal blue and green, so
        // the point must stay clear of the letters.
        const QColor title = image.pixelColor(20 + m + 200, 20 + m + 30);
        // Blue exceeds green by 202 at the start colour and by 140 at the stop colour. The limit
        // of 60 leaves room for the dimmed rows, where the difference shrinks.
        QVERIFY2(title.blue() > title.green() + 60, "the caption carries the accent gradient");
    }
    if (shadow && compositing != 1) {
        // No transparent band, which would show black: the frame reaches the window's edges.
        QCOMPARE(dialog.contentRect().topLeft(), dialog.geometry().topLeft());
        // Two pixels from the left edge would fall in the shadow band if there were one, so full
        // opacity here means the band is gone.
        QCOMPARE(qAlpha(dialog.grab().toImage().pixel(2, 100)), 255);
        // Nor see-through corners around the rounded card: the window is cut to it.
        QVERIFY(!dialog.mask().contains(QPoint(0, 0)));
        QVERIFY(!dialog.mask().contains(QPoint(dialog.width() - 1, dialog.height() - 1)));
        // Close to the top edge but past the rounded corner: the mask may take away the corners
        // and no more than that.
        QVERIFY(dialog.mask().contains(QPoint(10, 2)));
        QVERIFY(dialog.mask().contains(dialog.rect().center()));
    } else {
        // An empty region is what Qt returns when no mask is set. This covers shadowed dialogs
        // under a compositor and the dialog without a shadow.
        QVERIFY(dialog.mask().isEmpty());
    }
    if (shadow && compositing != 1 && !dimmed) {
        // A compositor started later brings the shadow back, and stopping it takes it away again.
        CompositorWatch::instance()->setOverride(true);
        // Lets work queued by the switch run before geometry and pixels are read.
        QApplication::processEvents();
        QCOMPARE(dialog.contentRect().topLeft(), dialog.geometry().topLeft() + QPoint(20, 20));
        // The same pixel that was opaque above now lies in the 20 pixel band, where at most a
        // faint shadow is drawn.
        QVERIFY(qAlpha(dialog.grab().toImage().pixel(2, 100)) < 128);
        QVERIFY(dialog.mask().isEmpty());
        CompositorWatch::instance()->setOverride(false);
        QApplication::processEvents();
        QCOMPARE(qAlpha(dialog.grab().toImage().pixel(2, 100)), 255);
        QVERIFY(!dialog.mask().contains(QPoint(0, 0)));
    }
}

void TestRenderDialogs::confirmationBox()
{
    StdMessageBox box(nullptr);
    box.setMessage(QStringLiteral("Are you sure you want to delete the 3 selected files?"));
    box.setConfirmText(QStringLiteral("Delete"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QImage image = save(&box, QStringLiteral("std_message_box"));
    // The picture includes the margin on both sides, so the box itself is 592 by 236.
    QCOMPARE(image.size(), QSize(632, 276));
    // The confirm button sits in the lower right in the accent colour.
    auto* confirm = box.findChild<QPushButton*>(QStringLiteral("deleteMsgBox_deleteBtn"));
    // Four pixels in from the button's left edge and halfway down, which hits the fill instead of
    // the label. mapTo gives box coordinates, and the added 20 moves them into the picture.
    const QPoint at = confirm->mapTo(&box, QPoint(4, confirm->height() / 2)) + QPoint(20, 20);
    QCOMPARE(image.pixelColor(at), QColor(185, 125, 255));

    // Where nothing composites the box is cut to its rounded card: inside its shape nothing is
    // see-through (which would show black), only the card's smoothed edge is part-covered.
    CompositorWatch::instance()->setOverride(false);
    // A second box, created after the switch, covers the case where no compositor ran from the
    // start.
    StdMessageBox flat(nullptr);
    flat.setMessage(QStringLiteral("Are you sure you want to delete the 3 selected files?"));
    flat.show();
    QVERIFY(QTest::qWaitForWindowExposed(&flat));
    const QImage card = flat.grab().toImage();
    const QRegion shape = flat.mask();
    QVERIFY(!shape.isEmpty());
    QVERIFY(!shape.contains(QPoint(2, 2)));
    for (int y = 0; y < card.height(); ++y) {
        for (int x = 0; x < card.width(); ++x) {
            // Mask coordinates and picture pixels are matched one to one, which holds at a device
            // pixel ratio of 1. The message names the failing pixel, since the loop visits
            // thousands.
            if (shape.contains(QPoint(x, y)))
                QVERIFY2(qAlpha(card.pixel(x, y)) > 60, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
        }
    }
}

void TestRenderDialogs::toasts()
{
    QWidget host;
    host.setGeometry(100, 100, 600, 400);
    host.show();
    // The last argument keeps the toast non-modal, so the call returns while the toast is still up
    // and can be rendered. The zeros mean no eliding and the default delay.
    AutoCloseMessageBox::showMessage(
        QStringLiteral("Added to the download list"), host.geometry(), &host, 0, 0, false, false);
    AutoCloseFailedBox::showMessage(
        QStringLiteral("The file could not be converted"), host.geometry(), &host, false);
    // The show functions are used without a returned pointer, so the toasts are looked up as
    // children of the host. They close on their own timers, so the rendering has to follow without
    // long waits.
    auto* success = host.findChild<AutoCloseMessageBox*>();
    auto* failed = host.findChild<AutoCloseFailedBox*>();
    QVERIFY(QTest::qWaitForWindowExposed(success));
    QVERIFY(QTest::qWaitForWindowExposed(failed));
    const QImage good = save(success, QStringLiteral("toast_success"));
    const QImage bad = save(failed, QStringLiteral("toast_failed"));
    // The two 20s in the row cancel out, which leaves the middle row of the picture. Four pixels
    // in from the left is panel colour, before any icon or text.
    QCOMPARE(good.pixelColor(20 + 4, 20 + good.height() / 2 - 20), QColor(0xE6, 0xF8, 0xE5));
    QCOMPARE(bad.pixelColor(20 + 4, 20 + bad.height() / 2 - 20), QColor(0xFE, 0xF0, 0xF0));
}

void TestRenderDialogs::toastsWithoutACompositor()
{
    // Under Xvfb nothing composites: the panels' see-through corners would show black, so each
    // toast is cut to its rounded panel at the width its text gave it.
    CompositorWatch::instance()->setOverride(std::nullopt);
    QVERIFY2(!CompositorWatch::instance()->isCompositing(), "Xvfb runs no compositor");
    QWidget host;
    host.setGeometry(100, 100, 600, 400);
    host.show();
    AutoCloseMessageBox::showMessage(QStringLiteral("Added to the download list and more"), host.geometry(), &host,
        0, 0, false, false);
    AutoCloseFailedBox::showMessage(QStringLiteral("The file could not be converted"), host.geometry(), &host, false);
    // Held as QWidget pointers so that one loop can check both toast types.
    const QList<QWidget*> toasts { host.findChild<AutoCloseMessageBox*>(), host.findChild<AutoCloseFailedBox*>() };
    for (QWidget* toast : toasts) {
        QVERIFY(toast);
        QVERIFY(QTest::qWaitForWindowExposed(toast));
        const QRegion mask = toast->mask();
        QVERIFY(!mask.contains(QPoint(0, 0)));
        QVERIFY(!mask.contains(QPoint(toast->width() - 1, toast->height() - 1)));
        // A mask left over from a narrower width would miss this point, 6 pixels in from the right
        // edge.
        QVERIFY(mask.contains(QPoint(toast->width() - 6, toast->height() / 2)));
        QVERIFY(mask.contains(QPoint(5, 2)));
    }
    // The toasts are still open, so this checks that visible windows drop their mask as soon as
    // compositing starts, with no event processing in between.
    CompositorWatch::instance()->setOverride(true);
    for (QWidget* toast : toasts)
        QVERIFY(toast->mask().isEmpty());
}

void TestRenderDialogs::guideTip()
{
    // Without a main window the tip is a top-level widget, which is why the search below goes
    // through topLevelWidgets().
    KitServices::setMainWindow(nullptr);
    AutoCloseFloatTip::showTipAt(QPoint(200, 200), QStringLiteral("Paste the link of the video here"));
    AutoCloseFloatTip* tip = nullptr;
    // Keeps the first match and skips the rest.
    for (QWidget* widget : QApplication::topLevelWidgets())
        tip = tip ? tip : qobject_cast<AutoCloseFloatTip*>(widget);
    QVERIFY(tip);
    QVERIFY(QTest::qWaitForWindowExposed(tip));
    const QImage image = save(tip, QStringLiteral("guide_tip"));
    // Row 15 is halfway down the bubble, whose pointer begins at row 30. Six pixels in from the
    // left is dark panel.
    const QColor panel = image.pixelColor(20 + 6, 20 + 15);
    QVERIFY(panel.lightness() < 80);
    // Where nothing composites (Xvfb) the window is the bubble and its pointer only.
    CompositorWatch::instance()->setOverride(false);
    const QWidget* pointer = tip->findChild<QWidget*>(QStringLiteral("triWidgetMid"));
    const QRegion shape = tip->mask();
    QVERIFY(!shape.contains(QPoint(0, 0)));
    QVERIFY(shape.contains(QPoint(tip->width() / 2, 15)));
    QVERIFY(shape.contains(pointer->geometry().center()));
    // The bottom left corner lies beside the pointer and below the bubble, so it must be cut away.
    QVERIFY(!shape.contains(QPoint(2, tip->height() - 2)));
    CompositorWatch::instance()->setOverride(true);
    QVERIFY(tip->mask().isEmpty());
    // The tip has no parent that would remove it, so it is closed here and not left open for later
    // tests.
    tip->close();
}

void TestRenderDialogs::bubbles_data()
{
    QTest::addColumn<bool>("withClose");
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("compositing");
    // Side 4 goes with a bubble above the watched widget and side 2 with one below it.
    QTest::newRow("bubble_above") << false << 4 << true;
    QTest::newRow("bubble_below") << false << 2 << true;
    QTest::newRow("bubble_with_close") << true << 4 << true;
    QTest::newRow("bubble_below_without_compositor") << false << 2 << false;
}

void TestRenderDialogs::bubbles()
{
    QFETCH(bool, withClose);
    QFETCH(int, side);
    QFETCH(bool, compositing);
    CompositorWatch::instance()->setOverride(compositing);
    QWidget host;
    host.setGeometry(300, 300, 300, 200);
    auto* watched = new QPushButton(QStringLiteral("Quality"), &host);
    watched->setGeometry(100, 80, 100, 30);
    host.show();
    // The bubble is placed from the position of the watched button, so the host has to be on
    // screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    auto* bubble = new BubbleTipsWidget(&host, withClose);
    bubble->setTipText(QStringLiteral("Choose the quality of the video you download."), Qt::white, true);
    bubble->setTextWidth(200);
    // The second value is a fraction of the bubble's width, used again below to find the arrow.
    bubble->setArrow(side, 0.46);
    bubble->setWatchedWidget(watched);
    bubble->showAtWatchedWidget();
    QVERIFY(QTest::qWaitForWindowExposed(bubble));
    const QImage image = save(bubble, QString::fromLatin1(QTest::currentDataTag()));
    // Fourteen pixels in and halfway down is plain bubble fill, clear of the outer band and the
    // text.
    QCOMPARE(image.pixelColor(20 + 14, 20 + bubble->height() / 2), QColor(92, 92, 92));
    if (compositing) {
        QVERIFY(bubble->mask().isEmpty());
    } else {
        // The see-through band around the bubble would show black: the window is cut to the
        // bubble and its arrow.
        QVERIFY(!bubble->mask().contains(QPoint(2, 2)));
        // These points suit side 2, the one row without a compositor: the arrow is at the top, so
        // the bottom edge is see-through band. A new row with another side would need other
        // points.
        QVERIFY(!bubble->mask().contains(QPoint(bubble->width() / 2, bubble->height() - 3)));
        QVERIFY(bubble->mask().contains(QPoint(14, bubble->height() / 2)));
        // The arrow's centre is at 0.46 of the width, so a bubble 240 wide is probed at x = 110.
        QVERIFY2(bubble->mask().contains(QPoint(int(bubble->width() * 0.46), 8)), "the arrow");
    }
    bubble->close();
}

void TestRenderDialogs::arrowTips_data()
{
    QTest::addColumn<int>("direction");
    // The numbers are passed straight to setArrowDirection(), and the row names tell which way
    // each one points.
    QTest::newRow("arrow_tip_left") << 0;
    QTest::newRow("arrow_tip_right") << 1;
    QTest::newRow("arrow_tip_top") << 2;
    QTest::newRow("arrow_tip_bottom") << 3;
}

void TestRenderDialogs::arrowTips()
{
    QFETCH(int, direction);
    KitServices::setThemeColors({ { QStringLiteral("appButtonText"), QStringLiteral("#FFFFFF") } });
    QWidget host;
    host.resize(400, 200);
    auto* arrow = new ArrowWidget(&host);
    arrow->setGeometry(20, 40, 360, 80);
    arrow->setText(QStringLiteral("Click here to download music & video"));
    arrow->setArrowDirection(direction);
    arrow->setTipEnabled(true);
    host.show();
    arrow->setVisible(true);
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const QImage image = save(arrow, QString::fromLatin1(QTest::currentDataTag()));
    // Halfway along and three quarters down the 360 by 80 widget, in the same accent colour as the
    // confirm button.
    QCOMPARE(image.pixelColor(20 + 180, 20 + 60), QColor(185, 125, 255));
}

void TestRenderDialogs::ball()
{
    QWidget host;
    host.resize(200, 200);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    auto* ball = new BallWd(&host);
    ball->setGeometry(10, 10, 20, 20);
    ball->show();
    const QImage big = save(ball, QStringLiteral("ball_20"));
    // Just beside the centre of the 20 pixel ball, far from its smoothed rim.
    QCOMPARE(big.pixelColor(20 + 9, 20 + 9), QColor(255, 0, 0));
    ball->setGeometry(10, 10, 5, 5);
    // Rendered for the eye alone: at 5 pixels no colour is checked.
    save(ball, QStringLiteral("ball_5"));
}

void TestRenderDialogs::plainWidget()
{
    StdWidget widget(nullptr);
    // Qt does not paint a style sheet background for a bare QWidget subclass unless the class asks
    // the style to draw it. The colour check below therefore tests StdWidget's painting as well as
    // the sheet.
    widget.setStyleSheet(
        QStringLiteral("StdWidget { background: #F1F4F8; border: 1px solid rgb(116, 25, 227); "
                       "border-radius: 6px; }"));
    widget.resize(160, 60);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    const QImage image = save(&widget, QStringLiteral("std_widget"));
    // The centre of the 160 by 60 widget, away from the border and the rounded corners.
    QCOMPARE(image.pixelColor(20 + 80, 20 + 30), QColor(0xF1, 0xF4, 0xF8));
}

// The moc include that follows is needed because the Q_OBJECT class is declared in a source file.
// Without it the meta-object code would be missing at link time.
HARLUNE_TEST_MAIN(TestRenderDialogs)
#include "tst_render_dialogs.moc"
