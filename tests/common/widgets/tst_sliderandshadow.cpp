/*
 * Checks a shadow effect for widgets and a slider that reports the value under the pointer. The
 * effect is tested by its numbers, namely defaults and bounding rectangles, and by its picture,
 * where a grey square is rendered with and without it and single pixels are compared. The slider
 * tests send mouse events to a slider 200 pixels wide with a range of 0 to 1000, so one pixel
 * stands for 5 units.
 */
#include "common/widgets/CustomShadowEffect.h"
#include "common/widgets/LSlider.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QPainter>
#include <QtTest>

namespace {

// An opaque grey square in the middle of a white window.
class Content final : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(90, 90, 90)); }
};

// Returns a picture of the window with the square at 60..139 on both axes, or a null image if the
// window is not exposed in time; nullptr gives the plain picture. The square takes ownership of
// the effect and both are destroyed on return, so callers set the effect up first and must not use
// it afterwards.
QImage renderWithEffect(QGraphicsEffect* effect)
{
    QWidget window;
    window.resize(200, 200);
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    auto* content = new Content(&window);
    content->setGeometry(60, 60, 80, 80);
    if (effect)
        content->setGraphicsEffect(effect);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    // A format without alpha, so that two pictures compare by colour alone.
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestSliderAndShadow : public QObject
{
    Q_OBJECT

private slots:
    void effectDefaults();
    void standardEffectBoundsGrowBy26();
    void settersUpdateBounds();
    void emptyEffectDrawsUnchanged();
    void shadowSurroundsContent();

    void sliderReportsValueUnderPointer_data();
    void sliderReportsValueUnderPointer();
    void sliderReportsAfterDrag();
};

void TestSliderAndShadow::effectDefaults()
{
    CustomShadowEffect effect;
    QCOMPARE(effect.distance(), 4.0);
    QCOMPARE(effect.blurRadius(), 10.0);
    QCOMPARE(effect.color(), QColor(0, 0, 0, 80));
}

void TestSliderAndShadow::standardEffectBoundsGrowBy26()
{
    QWidget widget;
    widget.resize(100, 50);
    setCustomShadowEffect(&widget);
    auto* effect = qobject_cast<CustomShadowEffect*>(widget.graphicsEffect());
    QVERIFY(effect);
    QCOMPARE(effect->parent(), &widget);
    QCOMPARE(effect->distance(), 6.0);
    QCOMPARE(effect->blurRadius(), 20.0);
    QCOMPARE(effect->color(), QColor(200, 200, 200, 80));
    // The margin on each side is distance plus blur radius, 6 + 20 = 26, so the size grows by 52
    // both ways: 100 to 152 and 50 to 102.
    QCOMPARE(effect->boundingRectFor(QRectF(0, 0, 100, 50)), QRectF(-26, -26, 152, 102));
}

void TestSliderAndShadow::settersUpdateBounds()
{
    QWidget widget;
    widget.resize(100, 50);
    auto* effect = new CustomShadowEffect(&widget);
    widget.setGraphicsEffect(effect);
    const QRectF before = effect->boundingRect();
    effect->setDistance(10);
    effect->setBlurRadius(5);
    // 10 + 5 gives a margin of 15. The defaults, 4 + 10, give 14, so the rectangle must differ
    // from the one taken before.
    QCOMPARE(effect->boundingRect(), QRectF(0, 0, 100, 50).adjusted(-15, -15, 15, 15));
    QVERIFY(effect->boundingRect() != before);
}

void TestSliderAndShadow::emptyEffectDrawsUnchanged()
{
    const QImage plain = renderWithEffect(nullptr);
    // Made without a parent, since renderWithEffect() hands it to the square.
    auto* effect = new CustomShadowEffect;
    effect->setDistance(0);
    effect->setBlurRadius(0);
    QCOMPARE(renderWithEffect(effect), plain);
}

void TestSliderAndShadow::shadowSurroundsContent()
{
    const QImage plain = renderWithEffect(nullptr);
    auto* effect = new CustomShadowEffect;
    // Stronger than the default alpha of 80, so the darkening is clear of the limit of 240 used
    // below.
    effect->setColor(QColor(0, 0, 0, 200));
    const QImage shadowed = renderWithEffect(effect);
    // The content itself is unchanged; just outside it the white background darkens on every side,
    // fading with the distance; far away nothing changes.
    QCOMPARE(shadowed.pixelColor(100, 100), plain.pixelColor(100, 100));
    // These points lie 5 or 6 pixels outside the square, within the reach of 4 + 10 = 14 pixels
    // that the default distance and blur radius give.
    for (const QPoint& near : { QPoint(145, 100), QPoint(100, 145), QPoint(55, 100), QPoint(100, 55) }) {
        QCOMPARE(plain.pixelColor(near), QColor(Qt::white));
        QVERIFY(shadowed.pixelColor(near).red() < 240);
    }
    QVERIFY(shadowed.pixelColor(141, 100).red() < shadowed.pixelColor(150, 100).red());
    QCOMPARE(shadowed.pixelColor(5, 5), QColor(Qt::white));
    QCOMPARE(shadowed.pixelColor(195, 195), QColor(Qt::white));
}

void TestSliderAndShadow::sliderReportsValueUnderPointer_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("expected");
    QTest::newRow("quarter") << 50 << 250;
    QTest::newRow("left edge") << 0 << 0;
    QTest::newRow("right edge") << 200 << 1000;
    // The position is not clamped to the slider: -20 * 1000 / 200 = -100, below the range.
    QTest::newRow("outside left") << -20 << -100;
    QTest::newRow("truncated") << 1 << 5;
}

void TestSliderAndShadow::sliderReportsValueUnderPointer()
{
    QFETCH(int, x);
    QFETCH(int, expected);
    LSlider slider(Qt::Horizontal);
    slider.setRange(0, 1000);
    slider.setValue(400);
    slider.resize(200, 20);
    QSignalSpy clicked(&slider, &LSlider::clickvValueChanged);
    // A release without a press is enough, so the report comes from the release itself.
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(x, 10));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), expected);
    // Reporting leaves the slider where it was; moving it is up to the receiver of the signal.
    QCOMPARE(slider.value(), 400);
}

void TestSliderAndShadow::sliderReportsAfterDrag()
{
    LSlider slider(Qt::Horizontal);
    slider.setRange(0, 1000);
    slider.resize(200, 20);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    QSignalSpy clicked(&slider, &LSlider::clickvValueChanged);
    // The value is still 0, so the handle is at the left end and the press takes hold of it.
    const QPoint handle(3, 10);
    QTest::mousePress(&slider, Qt::LeftButton, {}, handle);
    QTest::mouseMove(&slider, QPoint(100, 10));
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(100, 10));
    // The whole drag gives one report, made on release: 100 * 1000 / 200 = 500.
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 500);
}

HARLUNE_TEST_MAIN(TestSliderAndShadow)
#include "tst_sliderandshadow.moc"
