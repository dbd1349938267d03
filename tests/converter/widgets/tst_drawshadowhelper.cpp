/*
 * Checks the helper that draws a soft black shadow around a window and keeps the window's layout
 * clear of it. The tests start with the alpha of a single band, go on to the prepared nine-patch
 * image and the splitting of a rectangle into nine pieces, and then paint onto a transparent
 * canvas to see the parts work together. The last tests cover the hidden state, where the whole
 * window is filled instead, and the layout margins that change with it.
 */
#include "converter/widgets/QDrawShadowHelper.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QMainWindow>
#include <QPainter>
#include <QVBoxLayout>
#include <QtTest>

class TestDrawShadowHelper : public QObject
{
    Q_OBJECT

private slots:
    void bandAlphaFadesInwards_data();
    void bandAlphaFadesInwards();
    void shadowImageIsANinePatch();
    void ninePatchSplit_data();
    void ninePatchSplit();
    void paintsBandsAroundAnUntouchedCentre();
    void hiddenOrZeroWidthFillsTheWindow_data();
    void hiddenOrZeroWidthFillsTheWindow();
    void marginsFollowTheShadow();
};

void TestDrawShadowHelper::bandAlphaFadesInwards_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("alpha");
    // The table runs from the outermost band, k = 1, to the innermost, k = 10, which lies against
    // the content and is darkest.
    const int expected[] = { 0, 0, 1, 3, 5, 9, 15, 22, 30, 47 };
    for (int k = 1; k <= 10; ++k)
        QTest::addRow("k=%d", k) << k << expected[k - 1];
    QTest::newRow("k=0") << 0 << 0;
}

void TestDrawShadowHelper::bandAlphaFadesInwards()
{
    QFETCH(int, k);
    QFETCH(int, alpha);
    QCOMPARE(QDrawShadowHelper::bandAlpha(k, 10), alpha);
}

void TestDrawShadowHelper::shadowImageIsANinePatch()
{
    QWidget window;
    QDrawShadowHelper helper(&window, 10, nullptr);
    const QImage& image = helper.shadowImage();
    // Three times the shadow width on each side: a 10 px band, a 10 px central square and another
    // 10 px band.
    QCOMPARE(image.size(), QSize(30, 30));
    QVERIFY(window.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(helper.fillColor(), window.palette().color(QPalette::Window));
    const int fade[] = { 0, 0, 1, 3, 5, 9, 15, 22, 30, 47 };
    // j counts inwards from each edge, so pixel j belongs to band k = j + 1. The mirrored
    // coordinate 29 - j checks the opposite side with the same table.
    for (int j = 0; j < 10; ++j) {
        QCOMPARE(qAlpha(image.pixel(j, 15)), fade[j]);
        QCOMPARE(qAlpha(image.pixel(29 - j, 15)), fade[j]);
        QCOMPARE(qAlpha(image.pixel(15, j)), fade[j]);
        QCOMPARE(qAlpha(image.pixel(15, 29 - j)), fade[j]);
        QCOMPARE(qRed(image.pixel(j, 15)) + qGreen(image.pixel(j, 15)) + qBlue(image.pixel(j, 15)), 0);
    }
    // Corners fade with the distance to the central square's nearest corner.
    QCOMPARE(qAlpha(image.pixel(9, 9)), 30);
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(20, 9)), 30);
    QCOMPARE(qAlpha(image.pixel(9, 22)), 22);
    QCOMPARE(qAlpha(image.pixel(5, 9)), 5);
    // The central square stays opaque black; it is never drawn.
    QCOMPARE(qAlpha(image.pixel(15, 15)), 255);
}

void TestDrawShadowHelper::ninePatchSplit_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("piece");
    // Pieces are listed row by row. With a 10 px margin the 100 x 50 rectangle at (5, 7) keeps an
    // 80 x 30 centre, and the far pieces start at 5 + 100 - 10 = 95 and 7 + 50 - 10 = 47.
    const QRect expected[] = { QRect(5, 7, 10, 10), QRect(15, 7, 80, 10), QRect(95, 7, 10, 10),
        QRect(5, 17, 10, 30), QRect(15, 17, 80, 30), QRect(95, 17, 10, 30), QRect(5, 47, 10, 10),
        QRect(15, 47, 80, 10), QRect(95, 47, 10, 10) };
    const char* names[] = { "top-left", "top", "top-right", "left", "centre", "right", "bottom-left",
        "bottom", "bottom-right" };
    for (int i = 0; i < 9; ++i)
        QTest::newRow(names[i]) << i << expected[i];
}

void TestDrawShadowHelper::ninePatchSplit()
{
    QFETCH(int, index);
    QFETCH(QRect, piece);
    QCOMPARE(QDrawShadowHelper::splitNinePatch(QRect(5, 7, 100, 50), 10).at(index), piece);
}

void TestDrawShadowHelper::paintsBandsAroundAnUntouchedCentre()
{
    QWidget window;
    window.resize(200, 100);
    QDrawShadowHelper helper(&window, 10, nullptr);
    QImage canvas(200, 100, QImage::Format_ARGB32_Premultiplied);
    // Starting from transparent, a pixel that still has alpha 0 in the centre was not painted
    // over.
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    // The red pen is set before the helper paints and used after it, so the point comes out red
    // only if the helper gives the pen back.
    painter.setPen(Qt::red);
    helper.paint(&painter);
    painter.drawPoint(0, 99);
    painter.end();
    QCOMPARE(qAlpha(canvas.pixel(9, 50)), 47);
    QCOMPARE(qAlpha(canvas.pixel(190, 50)), 47);
    QCOMPARE(qAlpha(canvas.pixel(100, 9)), 47);
    QCOMPARE(qAlpha(canvas.pixel(100, 90)), 47);
    QCOMPARE(qAlpha(canvas.pixel(0, 50)), 0);
    QCOMPARE(qAlpha(canvas.pixel(100, 50)), 0);
    // (10, 10) and (189, 89) are the first and last pixels of the centre, one step inside the
    // innermost band.
    QCOMPARE(qAlpha(canvas.pixel(10, 10)), 0);
    QCOMPARE(qAlpha(canvas.pixel(189, 89)), 0);
    QVERIFY2(QColor(canvas.pixel(0, 99)) == QColor(Qt::red), "the painter's state is restored");
}

void TestDrawShadowHelper::hiddenOrZeroWidthFillsTheWindow_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("hidden") << 10 << true;
    // With width 0 the shadow still counts as shown, but there is no band to draw, so the fill
    // must cover the window just as in the hidden case.
    QTest::newRow("zero width") << 0 << false;
}

void TestDrawShadowHelper::hiddenOrZeroWidthFillsTheWindow()
{
    QFETCH(int, width);
    QFETCH(bool, hidden);
    QWidget window;
    QPalette palette = window.palette();
    // The colour is set before the helper is built, so it is in place whenever the helper reads
    // the palette.
    palette.setColor(QPalette::Window, QColor(12, 34, 56));
    window.setPalette(palette);
    window.resize(120, 80);
    QDrawShadowHelper helper(&window, width, nullptr);
    if (hidden)
        helper.hide();
    QCOMPARE(helper.isShadowShown(), !hidden);
    QImage canvas(120, 80, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    helper.paint(&painter);
    painter.end();
    // Both extreme corners are sampled besides the middle, because they would stay unpainted if
    // room were still kept for a shadow.
    for (const QPoint& at : { QPoint(0, 0), QPoint(60, 40), QPoint(119, 79) })
        QCOMPARE(QColor(canvas.pixel(at)), QColor(12, 34, 56));
}

void TestDrawShadowHelper::marginsFollowTheShadow()
{
    QMainWindow mainWindow;
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(3, 3, 3, 3);
    mainWindow.setCentralWidget(central);
    QDrawShadowHelper mainHelper(&mainWindow, 10, nullptr);
    mainHelper.hide();
    // Hiding sets the margins to zero; the layout's earlier margins of 3 are not brought back.
    QCOMPARE(layout->contentsMargins(), QMargins());
    mainHelper.show();
    QCOMPARE(layout->contentsMargins(), QMargins(10, 10, 10, 10));

    QWidget plain;
    auto* plainLayout = new QVBoxLayout(&plain);
    QDrawShadowHelper plainHelper(&plain, 7, nullptr);
    plainHelper.show();
    QCOMPARE(plainLayout->contentsMargins(), QMargins(7, 7, 7, 7));

    QWidget bare;
    // Without a layout there is nothing to adjust, and the widget's own contents margins must stay
    // as they were.
    bare.setContentsMargins(1, 2, 3, 4);
    QDrawShadowHelper bareHelper(&bare, 10, nullptr);
    bareHelper.hide();
    bareHelper.show();
    QCOMPARE(bare.contentsMargins(), QMargins(1, 2, 3, 4));
}

HARLUNE_TEST_MAIN(TestDrawShadowHelper)
#include "tst_drawshadowhelper.moc"
