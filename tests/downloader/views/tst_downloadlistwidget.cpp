/*
 * Sends synthetic wheel and mouse events to a list widget and its custom scroll bar and checks
 * which end signals come out. fill() builds a shown list with rows of known height; press(),
 * move() and release() each send one event straight to the bar, so a drag is those three in that
 * order. Dragging makes the bar tick on its own, which is why these tests poll or wait in
 * multiples of TickIntervalMs. Where a test starts from a set scroll position, its end-signal
 * spies are made afterwards, so moving there is not counted.
 */
#include "downloader/views/library/CustomScrollBar.h"
#include "downloader/views/library/DownloadBaseListWidget.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

using namespace WidgetTestSupport;

class TestDownloadListWidget : public QObject
{
    Q_OBJECT

private slots:
    void newBarRange();
    void wheelAtEnds_data();
    void wheelAtEnds();
    void dragTicks();
    void pressWithoutVerticalMoveNeverTicks();
    void visibility();

private:
    // A shown list of `rows` rows, 100 px each, in a 300 px view.
    void fill(DownloadBaseListWidget& list, int rows);
    void press(CustomScrollBar* bar, const QPoint& at);
    void move(CustomScrollBar* bar, const QPoint& at);
    void release(CustomScrollBar* bar, const QPoint& at);
};

void TestDownloadListWidget::fill(DownloadBaseListWidget& list, int rows)
{
    list.resize(400, 300);
    for (int i = 0; i < rows; ++i) {
        auto* item = new QListWidgetItem(QStringLiteral("row %1").arg(i), &list);
        // A fixed hint makes the scroll range follow from the row count instead of the font: 2
        // rows take 200 px and fit, 20 rows take 2000 px and do not.
        item->setSizeHint(QSize(0, 100));
    }
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // Lets a pending layout run, so that callers read an up-to-date maximum().
    QCoreApplication::processEvents();
}

void TestDownloadListWidget::press(CustomScrollBar* bar, const QPoint& at)
{
    QMouseEvent event(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &event);
}

void TestDownloadListWidget::move(CustomScrollBar* bar, const QPoint& at)
{
    // A move has no button that caused it, so that field is NoButton; the held-buttons field still
    // says left, which makes it a drag.
    QMouseEvent event(QEvent::MouseMove, at, bar->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &event);
}

void TestDownloadListWidget::release(CustomScrollBar* bar, const QPoint& at)
{
    QMouseEvent event(QEvent::MouseButtonRelease, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &event);
}

void TestDownloadListWidget::newBarRange()
{
    DownloadBaseListWidget list;
    QCOMPARE(list.verticalScrollBar(), list.customScrollBar());
    // A bar without a list keeps the range it was built with; inside a list the view sets the
    // range itself.
    CustomScrollBar bar(nullptr);
    QCOMPARE(bar.minimum(), 0);
    QCOMPARE(bar.maximum(), 10000);
}

void TestDownloadListWidget::wheelAtEnds_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("position");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("maxSignals");
    QTest::addColumn<int>("minSignals");
    QTest::newRow("all rows fit, wheel down") << 2 << "top" << -120 << 1 << 0;
    QTest::newRow("all rows fit, wheel up") << 2 << "top" << 120 << 1 << 0;
    // The expected signal follows from where the bar stands when the wheel turns, not from the
    // direction: leaving the bottom still expects the maximum signal, leaving the top the minimum
    // one.
    QTest::newRow("bottom end, wheel up") << 20 << "bottom" << 120 << 1 << 0;
    QTest::newRow("top end, wheel down") << 20 << "top" << -120 << 0 << 1;
    QTest::newRow("middle") << 20 << "middle" << -120 << 0 << 0;
}

void TestDownloadListWidget::wheelAtEnds()
{
    QFETCH(int, rows);
    QFETCH(QString, position);
    QFETCH(int, delta);
    QFETCH(int, maxSignals);
    QFETCH(int, minSignals);
    DownloadBaseListWidget list;
    // Per-pixel scrolling puts the maximum for 20 rows near 1700, so the middle, near 850, is far
    // from both ends.
    list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    fill(list, rows);
    QScrollBar* bar = list.verticalScrollBar();
    if (position == QLatin1String("bottom"))
        bar->setValue(bar->maximum());
    else if (position == QLatin1String("middle"))
        bar->setValue(bar->maximum() / 2);
    QSignalSpy maxSpy(&list, &DownloadBaseListWidget::sScrollBarMax);
    QSignalSpy minSpy(&list, &DownloadBaseListWidget::sScrollBarMin);
    sendWheel(list.viewport(), delta);
    QCOMPARE(maxSpy.count(), maxSignals);
    QCOMPARE(minSpy.count(), minSignals);
}

void TestDownloadListWidget::dragTicks()
{
    DownloadBaseListWidget list;
    list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    fill(list, 20);
    CustomScrollBar* bar = list.customScrollBar();
    bar->setValue(bar->maximum());
    QSignalSpy maxSpy(&list, &DownloadBaseListWidget::sScrollBarMax);
    QSignalSpy minSpy(&list, &DownloadBaseListWidget::sScrollBarMin);
    // The page slides its window on every signal, as a library page does; the bar stays pinned.
    connect(&list, &DownloadBaseListWidget::sScrollBarMax, &list, [&list] {
        // One row goes and one comes, so the count and the range stay as they were. takeItem()
        // hands the item over to the caller, hence the delete.
        delete list.takeItem(0);
        auto* item = new QListWidgetItem(QStringLiteral("more"), &list);
        item->setSizeHint(QSize(0, 100));
    });
    const QPoint handle(bar->width() / 2, bar->height() - 20);
    press(bar, handle);
    // One pixel downwards is enough to start the ticks. The pointer then rests, so the further
    // signals awaited below come from ticks and not from mouse events.
    move(bar, handle + QPoint(0, 1));
    QVERIFY(bar->isTicking());
    QTRY_VERIFY(maxSpy.count() >= 3);
    QCOMPARE(minSpy.count(), 0);
    QCOMPARE(bar->value(), bar->maximum());
    release(bar, handle + QPoint(0, 1));
    QVERIFY(!bar->isTicking());
    const int afterRelease = maxSpy.count();
    // Four intervals without a new signal show that the release ended the ticking.
    QTest::qWait(4 * CustomScrollBar::TickIntervalMs);
    QCOMPARE(maxSpy.count(), afterRelease);

    // Ticks within the range make no end signal.
    bar->setValue(bar->maximum() / 2);
    maxSpy.clear();
    QSignalSpy tickSpy(bar, &CustomScrollBar::sSliderMoving);
    press(bar, QPoint(bar->width() / 2, bar->height() / 2));
    move(bar, QPoint(bar->width() / 2, bar->height() / 2 + 1));
    // Waiting for two ticks first gives the zero counts below their meaning: ticks did happen.
    QTRY_VERIFY(tickSpy.count() >= 2);
    release(bar, QPoint(bar->width() / 2, bar->height() / 2 + 1));
    QCOMPARE(maxSpy.count(), 0);
    QCOMPARE(minSpy.count(), 0);
}

void TestDownloadListWidget::pressWithoutVerticalMoveNeverTicks()
{
    DownloadBaseListWidget list;
    fill(list, 20);
    CustomScrollBar* bar = list.customScrollBar();
    QSignalSpy tickSpy(bar, &CustomScrollBar::sSliderMoving);
    const QPoint at(bar->width() / 2, 30);
    press(bar, at);
    move(bar, at + QPoint(3, 0));
    // The wait comes before the release, while the button is still held, so a wrongly started tick
    // has time to show.
    QTest::qWait(3 * CustomScrollBar::TickIntervalMs);
    release(bar, at + QPoint(3, 0));
    QCOMPARE(tickSpy.count(), 0);
    QVERIFY(!bar->isTicking());
}

void TestDownloadListWidget::visibility()
{
    DownloadBaseListWidget list;
    CustomScrollBar* bar = list.customScrollBar();
    // The spy has to exist before fill() shows the list, or the first change would be missed.
    QSignalSpy spy(bar, &CustomScrollBar::visibilityChanged);
    fill(list, 20);
    QVERIFY(!spy.isEmpty());
    QCOMPARE(spy.last().at(0).toBool(), true);
    list.hide();
    QCOMPARE(spy.last().at(0).toBool(), false);
}

HARLUNE_TEST_MAIN(TestDownloadListWidget)
#include "tst_downloadlistwidget.moc"
