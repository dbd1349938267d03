/*
 * Drives a VideoSlider with mouse, key and wheel events and compares its value, its signals and
 * its painted pixels. The tests share one geometry, 210 pixels wide for 0 to 60000, so a pixel is
 * worth about 286 units and the expected numbers follow from that. Each test builds its own
 * slider, so no value or range carries over.
 */
#include "converter/tools/common/VideoSlider.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

// The position slider: clicks jump and drags follow through sig_valueChanged, code and keys stay
// silent, and the kept range is drawn as a bar.
class TestVideoSlider : public QObject
{
    Q_OBJECT

private slots:
    void clickJumpsAndSignals();
    void dragFollowsAndClamps();
    void codeKeysAndWheelAreSilent();
    void rangeBar_data();
    void rangeBar();
};

// x 105 is the middle of 210 pixels and so gives 30000. The shared list records the order of three
// signals: listeners must hear of the press before the new value, and of the value before the
// release.
void TestVideoSlider::clickJumpsAndSignals()
{
    VideoSlider slider;
    slider.resize(210, 16);
    slider.setRange(0, 60000);
    QStringList order;
    connect(&slider, &VideoSlider::sliderPressed, &slider, [&] { order << QStringLiteral("pressed"); });
    connect(&slider, &VideoSlider::sig_valueChanged, &slider,
        [&](int value) { order << QStringLiteral("value %1").arg(value); });
    connect(&slider, &VideoSlider::sliderReleased, &slider, [&] { order << QStringLiteral("released"); });
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(105, 8));
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(105, 8));
    QCOMPARE(slider.value(), 30000);
    QCOMPARE(order, QStringList({ "pressed", "value 30000", "released" }));
}

void TestVideoSlider::dragFollowsAndClamps()
{
    VideoSlider slider;
    slider.resize(210, 16);
    slider.setRange(0, 60000);
    QSignalSpy values(&slider, &VideoSlider::sig_valueChanged);
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(10, 8));
    // A move event names no button of its own; the held one is passed as the buttons state, which
    // is what makes this a drag. x 400 lies right of the slider and has to stop at the maximum.
    QMouseEvent beyond(QEvent::MouseMove, QPoint(400, 8), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&slider, &beyond);
    QCOMPARE(slider.value(), 60000);
    QMouseEvent before(QEvent::MouseMove, QPoint(-30, 8), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&slider, &before);
    QCOMPARE(slider.value(), 0);
    // One signal for the press at x 10 and one for each of the two moves.
    QCOMPARE(values.count(), 3);
}

// sig_valueChanged reports the user's mouse only. Setting the value in code changes it without
// this signal, while keys and the wheel must not even move it: the value is still 1000 at the end.
void TestVideoSlider::codeKeysAndWheelAreSilent()
{
    VideoSlider slider;
    slider.resize(210, 16);
    slider.setRange(0, 60000);
    QSignalSpy values(&slider, &VideoSlider::sig_valueChanged);
    slider.setValue(1000);
    QTest::keyClick(&slider, Qt::Key_Right);
    QTest::keyClick(&slider, Qt::Key_PageUp);
    // An angle delta of 120 is one notch of an ordinary mouse wheel.
    QWheelEvent wheel(QPointF(50, 8), QPointF(slider.mapToGlobal(QPoint(50, 8))), QPoint(), QPoint(0, 120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&slider, &wheel);
    QCOMPARE(slider.value(), 1000);
    QCOMPARE(values.count(), 0);
    // The text is compared whole, so its wording is fixed too. Lower and upper are 0 because no
    // kept range was set.
    QCOMPARE(slider.toString(),
        QStringLiteral(
            "VideoSlider - lower value 0, upper value 0, minimum value 0, maximum value 60000, current "
            "value 1000"));
}

void TestVideoSlider::rangeBar_data()
{
    QTest::addColumn<qint64>("lower");
    QTest::addColumn<qint64>("upper");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    // The bar spans the full width: 15000 / 60000 * 210 = 52.5 and 45000 / 60000 * 210 = 157.5.
    // The one pixel allowed below absorbs the rounding.
    QTest::newRow("middle half") << qint64(15000) << qint64(45000) << 52 << 157;
    // -1 means that no pixel in the bar's colour was found: a range without length draws nothing.
    QTest::newRow("equal ends") << qint64(20000) << qint64(20000) << -1 << -1;
    QTest::newRow("no upper") << qint64(0) << qint64(0) << -1 << -1;
}

void TestVideoSlider::rangeBar()
{
    QFETCH(qint64, lower);
    QFETCH(qint64, upper);
    QFETCH(int, left);
    QFETCH(int, right);

    VideoSlider slider;
    // A plain groove and handle, so only the bar is drawn in the accent.
    slider.setStyleSheet(QStringLiteral("QSlider::groove:horizontal { height: 6px; background: #EAECEF; }"
                                        "QSlider::handle:horizontal { width: 0px; }"));
    slider.resize(210, 16);
    slider.setRange(0, 60000);
    slider.setLowerValue(lower);
    slider.setUpperValue(upper);
    // grab paints the widget without showing it. The expected columns are widget pixels, so they
    // match the image at a device pixel ratio of 1.
    const QImage image = slider.grab().toImage();
    // The middle row runs through the 6 pixel groove, where the bar lies.
    const int y = image.height() / 2;
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        const QColor pixel = image.pixelColor(x, y);
        // The accent is #7419E3, that is 116, 25, 227. The margin of 10 allows for slight colour
        // differences and stays far from the groove's #EAECEF.
        if (qAbs(pixel.red() - 116) < 10 && qAbs(pixel.green() - 25) < 10 && qAbs(pixel.blue() - 227) < 10) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    QVERIFY2(qAbs(first - left) <= 1, qPrintable(QString::number(first)));
    QVERIFY2(qAbs(last - right) <= 1, qPrintable(QString::number(last)));
}

HARLUNE_TEST_MAIN(TestVideoSlider)
#include "tst_videoslider.moc"
