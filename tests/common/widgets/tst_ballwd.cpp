/*
 * Drives a ball widget through its flights inside a real window and checks the animation and timer
 * it sets up rather than the motion itself. A new window at a fixed place is shown before each
 * test and the pointer is put at a fixed spot, and the expected coordinates rest on both. Flights
 * are given global points, while the ball's geometry is relative to its parent window. Where the
 * end of a flight matters, the hide timer is restarted with zero instead of being waited out.
 */
#include "common/widgets/BallWd.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QMainWindow>
#include <QPropertyAnimation>
#include <QTimer>
#include <QtTest>

class TestBallWd : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void constructionMakesAChildBall();
    void flights_data();
    void flights();
    void flightWithoutTargetDoesNothing();
    void pointFlightClearsTheTarget();
    void restartedFlightIsNotHiddenEarly();
    void ballWithoutParentDoesNothing();
    void flyToFindsTheWindowAndCleansUp_data();
    void flyToFindsTheWindowAndCleansUp();
    void paintsAShrunkenRedBall();

private:
    QWidget* m_window = nullptr;
};

void TestBallWd::init()
{
    m_window = new QWidget;
    m_window->setGeometry(100, 50, 800, 600);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The place is set again because a window manager may move a window as it shows it, and an
    // origin other than (100, 50) would shift the expected starts and ends.
    m_window->setGeometry(100, 50, 800, 600);
    // Global (300, 250) less the origin (100, 50) gives (200, 200), where flights from the pointer
    // must start.
    QCursor::setPos(QPoint(300, 250));
}

void TestBallWd::cleanup()
{
    // Target widgets made by the tests are children of the window and go with it; balls on a
    // test's stack are already destroyed by now.
    delete m_window;
    m_window = nullptr;
}

void TestBallWd::constructionMakesAChildBall()
{
    BallWd ball(m_window);
    QCOMPARE(ball.objectName(), QStringLiteral("BallWd"));
    QCOMPARE(ball.windowTitle(), QStringLiteral("BallWd"));
    QCOMPARE(ball.windowFlags(), Qt::SubWindow | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    QVERIFY(!ball.isWindow());
    QVERIFY(ball.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(!ball.geometryAnimation());
    // Even a null target creates the animation, which did not exist just before; the later call
    // with a real widget must reuse that same object.
    ball.setAnimationTarget(nullptr);
    QCOMPARE(ball.geometry(), QRect(0, 0, 0, 0));
    QPropertyAnimation* animation = ball.geometryAnimation();
    QVERIFY(animation);
    QCOMPARE(animation->propertyName(), QByteArray("geometry"));
    ball.setAnimationTarget(m_window);
    QCOMPARE(ball.geometryAnimation(), animation);
}

void TestBallWd::flights_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QRect>("start");
    QTest::addColumn<QRect>("end");
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("easing");
    QTest::addColumn<int>("hideAfter");
    // The window's origin is at global (100, 50); the target widget's (10, 10) is at window (610, 30).
    QTest::newRow("from the pointer to the target")
        << QStringLiteral("animation()") << QRect(200, 200, 20, 20) << QRect(610, 30, 3, 3) << 1500
        << int(QEasingCurve::OutInQuad) << 2100;
    // animationV2 is given global (150, 450), which is (50, 400) inside the window.
    QTest::newRow("from a point to the target")
        << QStringLiteral("animationV2") << QRect(50, 400, 20, 20) << QRect(610, 30, 3, 3) << 1500
        << int(QEasingCurve::OutInQuad) << 2100;
    // The end is global (800, 550) less the origin, so (700, 500).
    QTest::newRow("from the pointer to a point")
        << QStringLiteral("animation(QPoint)") << QRect(200, 200, 15, 15) << QRect(700, 500, 5, 5) << 1200
        << int(QEasingCurve::OutInSine) << 1400;
}

void TestBallWd::flights()
{
    QFETCH(QString, slot);
    QFETCH(QRect, start);
    QFETCH(QRect, end);
    QFETCH(int, duration);
    QFETCH(int, easing);
    QFETCH(int, hideAfter);
    auto* target = new QWidget(m_window);
    target->setGeometry(600, 20, 40, 40);
    BallWd ball(m_window);
    ball.setAnimationTarget(target);
    if (slot == QLatin1String("animation()"))
        ball.animation();
    else if (slot == QLatin1String("animationV2"))
        ball.animationV2(QPoint(150, 450));
    else
        ball.animation(QPoint(800, 550));
    QVERIFY(ball.isVisible());
    QPropertyAnimation* animation = ball.geometryAnimation();
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
    QCOMPARE(animation->startValue().toRect(), start);
    QCOMPARE(animation->endValue().toRect(), end);
    QCOMPARE(animation->duration(), duration);
    QCOMPARE(int(animation->easingCurve().type()), easing);
    QVERIFY(ball.hideTimer()->isActive());
    QCOMPARE(ball.hideTimer()->interval(), hideAfter);

    // Restarting with zero makes the timer fire on the next pass of the event loop, so hiding is
    // tested without a wait of up to 2.1 seconds.
    ball.hideTimer()->start(0);
    QTRY_VERIFY(!ball.isVisible());
    QCOMPARE(ball.parentWidget(), m_window);
}

void TestBallWd::flightWithoutTargetDoesNothing()
{
    BallWd ball(m_window);
    ball.animation();
    ball.animationV2(QPoint(10, 10));
    QVERIFY(!ball.isVisible());
    QVERIFY(!ball.geometryAnimation());
    QVERIFY(!ball.hideTimer()->isActive());
}

// The second call has no target left and so must change nothing: the end value stays that of the
// point flight, and the interval stays 1400 instead of becoming 2100.
void TestBallWd::pointFlightClearsTheTarget()
{
    auto* target = new QWidget(m_window);
    BallWd ball(m_window);
    ball.setAnimationTarget(target);
    ball.animation(QPoint(500, 500));
    const QRect end = ball.geometryAnimation()->endValue().toRect();
    ball.animation();
    QCOMPARE(ball.geometryAnimation()->endValue().toRect(), end);
    QCOMPARE(ball.hideTimer()->interval(), 1400);
}

void TestBallWd::restartedFlightIsNotHiddenEarly()
{
    auto* target = new QWidget(m_window);
    BallWd ball(m_window);
    ball.animation(QPoint(500, 500));
    ball.setAnimationTarget(target);
    ball.animationV2(QPoint(400, 400));
    // One timer serves every flight and was restarted by the second: the first flight's shorter
    // wait can no longer hide the new one.
    QCOMPARE(ball.findChildren<QTimer*>().size(), 1);
    QVERIFY(ball.hideTimer()->isActive());
    QCOMPARE(ball.hideTimer()->interval(), 2100);
    QCOMPARE(ball.findChildren<QPropertyAnimation*>().size(), 1);
    // The start is global (400, 400) less (100, 50), which shows that the one animation was given
    // the second flight's values.
    QCOMPARE(ball.geometryAnimation()->startValue().toRect().topLeft(), QPoint(300, 350));
}

void TestBallWd::ballWithoutParentDoesNothing()
{
    BallWd ball(nullptr);
    // A target is set so that the missing parent alone is what stops both flights.
    ball.setAnimationTarget(m_window);
    ball.animation();
    ball.animation(QPoint(5, 5));
    QVERIFY(!ball.isVisible());
    QVERIFY(!ball.hideTimer()->isActive());
}

void TestBallWd::flyToFindsTheWindowAndCleansUp_data()
{
    QTest::addColumn<bool>("inMainWindow");
    QTest::newRow("main window") << true;
    QTest::newRow("dialog falls back to its window") << false;
}

void TestBallWd::flyToFindsTheWindowAndCleansUp()
{
    QFETCH(bool, inMainWindow);
    QMainWindow mainWindow;
    auto* central = new QWidget;
    mainWindow.setCentralWidget(central);
    // The button sits two levels down, so the ball must climb past the central widget to reach the
    // main window.
    auto* button = new QWidget(central);
    QWidget dialog(nullptr, Qt::Dialog);
    auto* dialogButton = new QWidget(&dialog);
    QWidget* host = inMainWindow ? static_cast<QWidget*>(&mainWindow) : &dialog;
    host->show();

    BallWd::flyTo(QPoint(20, 20), inMainWindow ? button : dialogButton);
    auto* ball = host->findChild<BallWd*>();
    QVERIFY(ball);
    QCOMPARE(ball->parentWidget(), host);
    QVERIFY(ball->isVisible());
    QCOMPARE(ball->geometryAnimation()->state(), QAbstractAnimation::Running);
    ball->hideTimer()->start(0);
    QTRY_VERIFY2(!host->findChild<BallWd*>(), "a ball made for one flight goes when it lands");
}

void TestBallWd::paintsAShrunkenRedBall()
{
    BallWd ball(nullptr);
    ball.resize(20, 20);
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Only the widget's own background drawing is rendered, onto a transparent image, so a pixel
    // the ball leaves alone keeps alpha 0. The last column and row, both 19, must stay untouched.
    ball.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    QCOMPARE(QColor(image.pixel(9, 9)), QColor(255, 0, 0));
    QCOMPARE(QColor(image.pixel(9, 0)), QColor(255, 255, 255));
    QCOMPARE(qAlpha(image.pixel(19, 9)), 0);
    QCOMPARE(qAlpha(image.pixel(9, 19)), 0);
}

HARLUNE_TEST_MAIN(TestBallWd)
#include "tst_ballwd.moc"
