// Work deferred until a window is on the screen: in its first expose, or in the turn after its first
// paint, the later kind behind every task of that paint whatever order they were asked for in;
// nothing for a widget gone before the paint, and at once for a window on the screen already; and
// work that waits for the window's first page, or a while at most.
#include "downloader/app/ui/FirstPaint.h"
#include "tests/fakes/TestEnvironment.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <QtTest>

#include <memory>

class TestFirstPaint : public QObject
{
    Q_OBJECT

private slots:
    void tasksRunAfterThePaintInTheirKindsOrder_data();
    void tasksRunAfterThePaintInTheirKindsOrder();
    void nothingRunsForAWidgetGoneBeforeThePaint();
    void workWaitsForTheWindowsFirstPage_data();
    void workWaitsForTheWindowsFirstPage();
};

void TestFirstPaint::tasksRunAfterThePaintInTheirKindsOrder_data()
{
    QTest::addColumn<bool>("shownFirst");
    QTest::newRow("asked for before the window is on the screen") << false;
    QTest::newRow("asked for once it is there") << true;
}

void TestFirstPaint::tasksRunAfterThePaintInTheirKindsOrder()
{
    QFETCH(bool, shownFirst);
    QWidget window;
    window.resize(200, 100);
    auto* child = new QWidget(&window);
    QStringList ran;
    bool painted = false;
    if (shownFirst) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        painted = true;
    } else {
        window.winId();
    }
    // The later kind asked for first, by the parent, as a page container does before its pages.
    afterFirstPaintTasks(&window, [&ran] { ran << QStringLiteral("later"); });
    afterFirstPaint(child, [&ran] { ran << QStringLiteral("first"); });
    atFirstExpose(child, [&ran] { ran << QStringLiteral("exposed"); });
    afterFirstPaint(&window, [&ran] { ran << QStringLiteral("second"); });
    QCoreApplication::processEvents();
    if (!painted) {
        // Nothing before the window has been painted.
        QVERIFY(ran.isEmpty());
        window.show();
    }
    QTRY_COMPARE(ran.size(), 4);
    // What the expose itself runs comes before anything queued behind its paint.
    QCOMPARE(ran.first(), QStringLiteral("exposed"));
    QCOMPARE(ran.last(), QStringLiteral("later"));
    QVERIFY(ran.contains(QStringLiteral("first")) && ran.contains(QStringLiteral("second")));
}

void TestFirstPaint::nothingRunsForAWidgetGoneBeforeThePaint()
{
    QWidget window;
    window.resize(200, 100);
    window.winId();
    QPointer<QWidget> child = new QWidget(&window);
    int ran = 0;
    afterFirstPaint(child, [&ran] { ++ran; });
    afterFirstPaintTasks(child, [&ran] { ++ran; });
    atFirstExpose(child, [&ran] { ++ran; });
    delete child;
    bool kept = false;
    afterFirstPaintTasks(&window, [&kept] { kept = true; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(kept);
    QCOMPARE(ran, 0);
}

void TestFirstPaint::workWaitsForTheWindowsFirstPage_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("the page comes after the paint") << "after";
    QTest::newRow("the page was there before the paint") << "before";
    QTest::newRow("the page never comes") << "never";
}

void TestFirstPaint::workWaitsForTheWindowsFirstPage()
{
    QFETCH(QString, page);
    QWidget window;
    window.resize(200, 100);
    auto* home = new QWidget(&window);
    QWidget other;
    window.winId();
    bool ran = false;
    bool painted = false;
    afterFirstPage(&window, [&ran] { ran = true; });
    afterFirstPaint(&window, [&painted] { painted = true; });
    // The first page of another window holds nothing up here.
    firstPageSettled(&other);
    if (page == QLatin1String("before"))
        firstPageSettled(home);
    QElapsedTimer clock;
    clock.start();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(painted);
    if (page == QLatin1String("before")) {
        QTRY_VERIFY(ran);
        QVERIFY(clock.elapsed() < FirstPageWaitMs);
        return;
    }
    QTest::qWait(50);
    QVERIFY(!ran);
    if (page == QLatin1String("after")) {
        firstPageSettled(home);
        QTRY_VERIFY(ran);
        QVERIFY(clock.elapsed() < FirstPageWaitMs);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(ran, 3 * FirstPageWaitMs);
        QVERIFY(clock.elapsed() >= FirstPageWaitMs);
    }
    // Once only, whatever else comes.
    ran = false;
    firstPageSettled(home);
    QTest::qWait(page == QLatin1String("never") ? 50 : FirstPageWaitMs + 100);
    QVERIFY(!ran);
}

HARLUNE_TEST_MAIN(TestFirstPaint)
#include "tst_firstpaint.moc"
