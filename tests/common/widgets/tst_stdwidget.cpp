/*
 * Feeds events to a StdWidget and counts the signals that come out, then renders one to see
 * whether its style sheet background is painted. The tests share no state: each builds its own
 * widget.
 */
#include "common/widgets/StdWidget.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QSignalSpy>
#include <QtTest>

class TestStdWidget : public QObject
{
    Q_OBJECT

private slots:
    void reportsHoverAndFocus();
    void everyReleaseIsAClick_data();
    void everyReleaseIsAClick();
    void reportsResizes();
    void drawsStyleSheetBackground();
};

void TestStdWidget::reportsHoverAndFocus()
{
    StdWidget widget(nullptr);
    QSignalSpy enter(&widget, &StdWidget::sEnter);
    QSignalSpy leave(&widget, &StdWidget::sLeave);
    QSignalSpy focusOut(&widget, &StdWidget::sFocusOut);
    // sendEvent delivers at once, so the counts can be read without running an event loop or
    // showing the widget.
    QEvent enterEvent(QEvent::Enter);
    QApplication::sendEvent(&widget, &enterEvent);
    QEvent leaveEvent(QEvent::Leave);
    QApplication::sendEvent(&widget, &leaveEvent);
    QFocusEvent focusEvent(QEvent::FocusOut);
    QApplication::sendEvent(&widget, &focusEvent);
    QCOMPARE(enter.count(), 1);
    QCOMPARE(leave.count(), 1);
    QCOMPARE(focusOut.count(), 1);
}

void TestStdWidget::everyReleaseIsAClick_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("at");
    QTest::newRow("left inside") << int(Qt::LeftButton) << QPoint(10, 10);
    QTest::newRow("right inside") << int(Qt::RightButton) << QPoint(10, 10);
    // The point lies outside the 100 by 50 widget, so a click here does not depend on where the
    // button is let go.
    QTest::newRow("left released outside") << int(Qt::LeftButton) << QPoint(500, -40);
}

void TestStdWidget::everyReleaseIsAClick()
{
    QFETCH(int, button);
    QFETCH(QPoint, at);
    StdWidget widget(nullptr);
    widget.resize(100, 50);
    QSignalSpy clicked(&widget, &StdWidget::sClicked);
    QTest::mousePress(&widget, Qt::MouseButton(button), Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(clicked.count(), 0);
    QTest::mouseRelease(&widget, Qt::MouseButton(button), Qt::NoModifier, at);
    QCOMPARE(clicked.count(), 1);
}

void TestStdWidget::reportsResizes()
{
    StdWidget widget(nullptr);
    QSize seen;
    connect(&widget, &StdWidget::resized, this, [&seen](QResizeEvent* event) { seen = event->size(); });
    widget.resize(123, 45);
    // Qt holds back the resize event of a hidden widget until it is shown.
    widget.show();
    QTRY_COMPARE(seen, QSize(123, 45));
}

void TestStdWidget::drawsStyleSheetBackground()
{
    StdWidget widget(nullptr);
    // Qt does not paint a style sheet background for a plain QWidget subclass; its paintEvent has
    // to draw it through the style. The white fill below makes a missing background show up as a
    // wrong colour.
    widget.setStyleSheet(QStringLiteral("StdWidget { background: rgb(10, 200, 30); }"));
    widget.resize(40, 20);
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget.render(&image);
    QCOMPARE(image.pixelColor(20, 10), QColor(10, 200, 30));
}

HARLUNE_TEST_MAIN(TestStdWidget)
#include "tst_stdwidget.moc"
