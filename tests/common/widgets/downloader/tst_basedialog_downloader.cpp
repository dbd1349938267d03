/*
 * Drives BaseDialog and StdWidget through their public calls and compares the resulting geometry,
 * style sheets, graphics effects and signals with fixed values. Each test builds its own widgets
 * on the stack, so nothing carries over from one test to the next. Slots ending in _data supply
 * rows to the slot of the same name, which reads them with QFETCH. Tests that depend on real
 * window geometry or state wait until the window is exposed before they measure. Inner parts such
 * as the dim layer and the caption label are reached by object name, so those names are part of
 * what is tested.
 */
#include "common/widgets/BaseDialog.h"
#include "common/widgets/StdWidget.h"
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

// What the downloader's build of the dialog base does differently from the converter's.
class TestBaseDialogDownloader : public QObject
{
    Q_OBJECT

private slots:
    void cursorZonesAreNarrowOnTheLeftAndTop_data();
    void cursorZonesAreNarrowOnTheLeftAndTop();
    void maximiseReportsTheShowState();
    void dimLayerCanBeTransparent_data();
    void dimLayerCanBeTransparent();
    void dimLayerFollowsTheWindow_data();
    void dimLayerFollowsTheWindow();
    void borderRadiusShadowsTheDialogItself();
    void captionHeightKeepsTheCaptionUnstyled();
    void moveToCenterUsesTheDirectParent();
    void stdWidgetHasNoResizeSignal();
};

// Points are screen coordinates for a dialog placed at (200, 150) with size 400x300. The left rows
// lie 11 and 13 pixels in from x = 200, the top rows 11 and 13 pixels down from y = 150. On the
// right, 586 is 14 pixels short of the edge at 600 and still gives the resize cursor, which at 13
// pixels on the left is already gone.
void TestBaseDialogDownloader::cursorZonesAreNarrowOnTheLeftAndTop_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("shape");
    QTest::newRow("left within 12") << QPoint(211, 300) << int(Qt::SizeHorCursor);
    QTest::newRow("left at 13") << QPoint(213, 300) << int(Qt::ArrowCursor);
    QTest::newRow("top within 12") << QPoint(400, 161) << int(Qt::SizeVerCursor);
    QTest::newRow("top at 13") << QPoint(400, 163) << int(Qt::ArrowCursor);
    QTest::newRow("right within 15") << QPoint(586, 300) << int(Qt::SizeHorCursor);
}

void TestBaseDialogDownloader::cursorZonesAreNarrowOnTheLeftAndTop()
{
    QFETCH(QPoint, at);
    QFETCH(int, shape);
    BaseDialog dialog(nullptr, true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Placed after exposure, so that positioning done on first show can't shift the edges the rows
    // are measured from.
    dialog.setGeometry(200, 150, 400, 300);
    dialog.setResizable(true);
    sendMouse(&dialog, QEvent::MouseMove, at);
    QCOMPARE(int(dialog.cursor().shape()), shape);
}

// Toggles twice: each call must emit one signal carrying the new state, and the second must bring
// back the exact starting geometry.
void TestBaseDialogDownloader::maximiseReportsTheShowState()
{
    BaseDialog dialog(nullptr, true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.setGeometry(200, 150, 400, 300);
    // Attached only now, so signals from showing and placing the dialog are not counted.
    QSignalSpy shown(&dialog, &BaseDialog::windowShowState);
    dialog.maximizedOrNormalWindow();
    QVERIFY(dialog.isMaximized());
    dialog.maximizedOrNormalWindow();
    QVERIFY(!dialog.isMaximized());
    QCOMPARE(shown.count(), 2);
    QCOMPARE(shown.at(0).at(0).toBool(), true);
    QCOMPARE(shown.at(1).at(0).toBool(), false);
    QCOMPARE(dialog.geometry(), QRect(200, 150, 400, 300));
}

// The two sheets differ only in the alpha value, 0.5 against 0.
void TestBaseDialogDownloader::dimLayerCanBeTransparent_data()
{
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<QString>("style");
    QTest::newRow("dark") << false
                          << QStringLiteral("background-color: rgba(16, 20, 23, 0.5); border-radius: 0px;");
    QTest::newRow("transparent") << true
                                 << QStringLiteral(
                                        "background-color: rgba(16, 20, 23, 0); border-radius: 0px;");
}

// Works on a dialog that is never shown. A band of 20 pixels on each side turns 300x200 into a
// layer of 260x160.
void TestBaseDialogDownloader::dimLayerCanBeTransparent()
{
    QFETCH(bool, transparent);
    QFETCH(QString, style);
    BaseDialog dialog(nullptr, false);
    dialog.resize(300, 200);
    dialog.showDimLayer(true, transparent);
    auto* layer = dialog.findChild<QWidget*>(QStringLiteral("dimLayer"));
    QCOMPARE(layer->styleSheet(), style);
    // The inset does not depend on the shadow.
    QCOMPARE(layer->geometry(), QRect(20, 20, 260, 160));
}

void TestBaseDialogDownloader::dimLayerFollowsTheWindow_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("maximise");
    QTest::newRow("wider and taller") << QSize(700, 500) << false;
    QTest::newRow("smaller") << QSize(320, 240) << false;
    // The size is left empty because the maximise branch never reads it.
    QTest::newRow("maximised") << QSize() << true;
}

void TestBaseDialogDownloader::dimLayerFollowsTheWindow()
{
    QFETCH(QSize, size);
    QFETCH(bool, maximise);
    BaseDialog dialog(nullptr, true);
    dialog.setGeometry(200, 150, 400, 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Shown before the size changes, so the layer has to be moved by the resize itself and not by
    // a later show.
    dialog.showDimLayer(true, false);
    auto* layer = dialog.findChild<QWidget*>(QStringLiteral("dimLayer"));
    QVERIFY(layer->isVisible());
    if (maximise) {
        dialog.maximizedOrNormalWindow();
        // The window system may apply the state later, so the check retries while events are
        // processed.
        QTRY_VERIFY(dialog.isMaximized());
        // While maximised there is no band: the layer starts at (0, 0) and fills the dialog.
        QCOMPARE(layer->geometry(), QRect(QPoint(0, 0), dialog.size()));
        // Returning to normal lets both branches share the final check; 700x500, for example, must
        // give a layer of 660x460.
        dialog.maximizedOrNormalWindow();
        QTRY_VERIFY(!dialog.isMaximized());
    } else {
        dialog.resize(size);
        QTRY_COMPARE(dialog.size(), size);
    }
    // Still over the whole content, inside the band, after every change of size.
    QCOMPARE(layer->geometry(), QRect(QPoint(20, 20), dialog.size() - QSize(40, 40)));
    QVERIFY(layer->isVisible());
}

// The shadow belongs on the dialog and not on its central widget, and setting the radius again
// must replace the effect instead of adding a second one.
void TestBaseDialogDownloader::borderRadiusShadowsTheDialogItself()
{
    BaseDialog dialog(nullptr, true);
    dialog.setCaptionVisible(false);
    dialog.setBorderRadius(16);
    auto* central = dialog.findChild<QWidget*>(QStringLiteral("mainCentralWidget"));
    QVERIFY(central->styleSheet().endsWith(QLatin1String("QFrame#baseMainFrame{ border-radius: 16px;}")));
    QVERIFY(!central->graphicsEffect());
    // QPointer turns null when its object is destroyed, which is how the deletion is seen below.
    QPointer<QGraphicsEffect> first = dialog.graphicsEffect();
    QVERIFY(qobject_cast<QGraphicsDropShadowEffect*>(first.data()));
    dialog.setBorderRadius(16);
    QVERIFY2(!first, "a replaced effect is deleted");
    QCOMPARE(dialog.findChildren<QGraphicsEffect*>().size(), 1);

    // With false as the second constructor argument, a radius brings no effect.
    BaseDialog flat(nullptr, false);
    flat.setBorderRadius(4);
    QVERIFY(!flat.graphicsEffect());
}

void TestBaseDialogDownloader::captionHeightKeepsTheCaptionUnstyled()
{
    BaseDialog dialog(nullptr, true);
    auto* caption = dialog.findChild<QLabel*>(QStringLiteral("mainCaptionTitle"));
    dialog.setCaptionHeight(45);
    QVERIFY(caption->styleSheet().isEmpty());
    QCOMPARE(caption->indent(), 46);
    auto* close = dialog.findChild<QPushButton*>(QStringLiteral("mainCaptionCloseBtn"));
    QVERIFY(close->styleSheet().contains(QLatin1String("rgb(255, 0, 0)")));
    QCOMPARE(close->iconSize(), QSize(15, 15));
}

// The child must be centred on its direct parent, not on the window around it. For a 100x100
// parent and a 40x20 child the offset is (100 - 40) / 2 = 30 and (100 - 20) / 2 = 40.
void TestBaseDialogDownloader::moveToCenterUsesTheDirectParent()
{
    QWidget top;
    top.setGeometry(100, 100, 800, 600);
    auto* inner = new QWidget(&top);
    inner->setGeometry(500, 400, 100, 100);
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    // The dialog flag makes this a window of its own despite the parent, so pos() is in screen
    // coordinates. Being declared after top, it is destroyed first and leaves its parent's child
    // list before the parent goes.
    QWidget child(inner, Qt::Dialog);
    child.resize(40, 20);
    BaseDialog::moveToCenter(&child, false);
    QCOMPARE(child.pos(), inner->mapToGlobal(QPoint(30, 40)));
}

void TestBaseDialogDownloader::stdWidgetHasNoResizeSignal()
{
    StdWidget widget(nullptr);
    // Looked up by signature at run time, because naming a missing signal in code would not
    // compile.
    QCOMPARE(widget.metaObject()->indexOfSignal("resized(QResizeEvent*)"), -1);
    // Finding a signal that does exist shows that the -1 above is not just a failed lookup.
    QVERIFY(widget.metaObject()->indexOfSignal("sClicked()") >= 0);
}

HARLUNE_TEST_MAIN(TestBaseDialogDownloader)
#include "tst_basedialog_downloader.moc"
