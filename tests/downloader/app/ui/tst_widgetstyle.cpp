/*
 * Checks the widget helpers by what they leave behind: the text of a scroll bar's style sheet, a
 * label's width limits, the pixels of a rounded pixmap, the properties of a shadow effect and the
 * text on the clipboard. The slots call a helper on objects of their own and read the result back.
 * Two of them also write state that outlives them: the shadow slot sets the theme object, and the
 * clipboard slot sets the application's clipboard.
 */
#include "downloader/app/AppTheme.h"
#include "downloader/app/EditionResources.h"
#include "downloader/app/SystemUtils.h"
#include "downloader/app/ui/Clipboard.h"
#include "downloader/app/ui/WidgetStyle.h"
#include "tests/fakes/TestEnvironment.h"

#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QtTest>

#include <memory>

class TestWidgetStyle : public QObject
{
    Q_OBJECT

private slots:
    void playQueueScrollBar();
    void secondCallReplacesTheSheet();
    void fitWidth_data();
    void fitWidth();
    void roundedCornersAreTransparent();
    void shadowEffectFromTheTheme();
    void clipboard();
};

void TestWidgetStyle::playQueueScrollBar()
{
    QScrollBar bar;
    const QString grey = QStringLiteral("rgb(217, 217, 217)");
    // The numbers are the handle's least length, the corner radius and the bar's thickness. The 20
    // becomes min-width in the horizontal rules and min-height in the vertical ones; the 10
    // becomes height and width in the same way.
    scrollBarStyle(&bar, QStringLiteral("#fff"), grey, grey, grey, 20, 0, 10);
    const QString expected = QStringLiteral(
        "QScrollBar:horizontal{background:#fff;padding:0px 0px 0px 0px;border-radius: 0px;height:10px;}"
        "QScrollBar::handle:horizontal{background:rgb(217, 217, 217);min-width:20px;border-radius: 0px;}"
        "QScrollBar::handle:horizontal:hover{background:rgb(217, 217, 217);}"
        "QScrollBar::handle:horizontal:pressed{background:rgb(217, 217, 217);}"
        "QScrollBar::add-page:horizontal{background:#fff;}"
        "QScrollBar::sub-page:horizontal{background:#fff;}"
        "QScrollBar::add-line:horizontal{background:none;}"
        "QScrollBar::sub-line:horizontal{background:none;}"
        "QScrollBar:vertical{background:#fff;padding:0px 0px 0px 0px;border-radius: 0px;width:10px;}"
        "QScrollBar::handle:vertical{background:rgb(217, 217, 217);min-height:20px;border-radius: 0px;}"
        "QScrollBar::handle:vertical:hover{background:rgb(217, 217, 217);}"
        "QScrollBar::handle:vertical:pressed{background:rgb(217, 217, 217);}"
        "QScrollBar::add-page:vertical{background:#fff;border-radius: 0px;}"
        "QScrollBar::sub-page:vertical{background:#fff;border-radius: 0px;}"
        "QScrollBar::add-line:vertical{background:none;}"
        "QScrollBar::sub-line:vertical{background:none;}");
    // The whole text is compared, so a change to the order of the rules or even to a space in the
    // helper has to be made here too.
    QCOMPARE(bar.styleSheet(), expected);
}

void TestWidgetStyle::secondCallReplacesTheSheet()
{
    QScrollBar bar;
    scrollBarStyle(&bar, QStringLiteral("#111"), QStringLiteral("#222"), QStringLiteral("#333"),
        QStringLiteral("#444"), 5, 3, 8);
    scrollBarStyle(&bar, QStringLiteral("#aaa"), QStringLiteral("#bbb"), QStringLiteral("#ccc"),
        QStringLiteral("#ddd"), 7, 4, 6);
    QVERIFY(!bar.styleSheet().contains(QStringLiteral("#111")));
    // A sheet appended to the old one would hold this rule twice. The handle and page rules don't
    // match, as they have a sub-control name after QScrollBar.
    QCOMPARE(bar.styleSheet().count(QStringLiteral("QScrollBar:vertical{")), 1);
    QVERIFY(bar.styleSheet().contains(QStringLiteral("min-height:7px;border-radius: 4px;")));
}

void TestWidgetStyle::fitWidth_data()
{
    QTest::addColumn<int>("extra");
    QTest::addColumn<bool>("usesMinimum");
    // The row names describe the text against the minimum: 10 extra pixels make the minimum wider
    // than the text, -10 make it narrower.
    QTest::newRow("narrower") << 10 << true;
    QTest::newRow("exactly as wide") << 0 << true;
    QTest::newRow("wider") << -10 << false;
}

void TestWidgetStyle::fitWidth()
{
    QFETCH(int, extra);
    QFETCH(bool, usesMinimum);
    QLabel label;
    const QString text = QStringLiteral("Downloaded files");
    // Measured with the label's own font, so the expected widths follow whatever font the machine
    // has.
    const int width = label.fontMetrics().horizontalAdvance(text);
    const int minimum = width + extra;
    fitWidgetWidthToText(text, minimum, &label, 6);
    // The padding of 6 on both sides counts only when the text is wider than the minimum. For a
    // text of 100 pixels, minimums of 110 and 100 are taken as they are, while 90 gives 100 + 12 =
    // 112.
    QCOMPARE(label.minimumWidth(), usesMinimum ? minimum : width + 12);
    // Equal limits fix the width, so a layout can neither stretch nor shrink the label.
    QCOMPARE(label.maximumWidth(), label.minimumWidth());
}

void TestWidgetStyle::roundedCornersAreTransparent()
{
    QPixmap source(40, 30);
    source.fill(Qt::red);
    const QImage rounded = roundedPixmap(source, 10).toImage();
    QCOMPARE(rounded.size(), QSize(40, 30));
    QCOMPARE(qAlpha(rounded.pixel(0, 0)), 0);
    // The last pixel of a 40 by 30 image, diagonally opposite the first; the point checked below
    // lies in the middle, out of reach of the radius of 10.
    QCOMPARE(qAlpha(rounded.pixel(39, 29)), 0);
    QCOMPARE(rounded.pixelColor(20, 15), QColor(Qt::red));
}

void TestWidgetStyle::shadowEffectFromTheTheme()
{
    themeJson() = QJsonObject{{QStringLiteral("appButtonShadowR"), 10}, {QStringLiteral("appButtonShadowG"), 20},
        {QStringLiteral("appButtonShadowB"), 30}};
    // The effect comes without a parent, so the caller owns it and the unique_ptr deletes it. The
    // colours have to be in the theme before this call.
    std::unique_ptr<QGraphicsDropShadowEffect> effect(AppTheme::instance()->appButtonShadowEffect());
    QVERIFY(!effect->parent());
    QCOMPARE(effect->blurRadius(), 16.0);
    QCOMPARE(effect->offset(), QPointF(2, 4));
    // An absent alpha channel makes the shadow fully transparent.
    QCOMPARE(effect->color(), QColor(10, 20, 30, 0));
}

void TestWidgetStyle::clipboard()
{
    setClipboardText(QStringLiteral("https://example.com/x"));
    QCOMPARE(clipboardText(), QStringLiteral("https://example.com/x"));
}

HARLUNE_TEST_MAIN(TestWidgetStyle)
#include "tst_widgetstyle.moc"
