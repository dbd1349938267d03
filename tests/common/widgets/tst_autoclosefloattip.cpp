/*
 * Checks when float tips appear, where they and their pointers land, and how they go away again.
 * Feature tips are limited by counters kept in KitServices, while hints from showTipAt() are not
 * counted. init() gives each test zeroed counters and a new main window, and the tests find the
 * tips as children of that window. Closing hides a tip first and deletes it later through the
 * event loop, so checks for a vanished tip use QPointer or the QTRY macros.
 */
#include "common/widgets/AutoCloseFloatTip.h"
#include "common/widgets/KitServices.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>
#include <QtTest>

namespace {

// These must match the setting names the tips count under. BatchKey belongs to the multi-select
// tip, HowToKey to the browser tip and ParseKey to the hi-res tip.
const QString BatchKey = QStringLiteral("first_time_show_batch_download_tooltip");
const QString HowToKey = QStringLiteral("first_time_show_how_to_download_tooltip");
const QString ParseKey = QStringLiteral("first_time_show_parse_download_tooltip");

// Finds the small pointer under the bubble by object name. Its position is relative to the tip,
// not to the screen.
QLabel* pointer(AutoCloseFloatTip* tip)
{
    return tip->findChild<QLabel*>(QStringLiteral("triWidgetMid"));
}

QString text(AutoCloseFloatTip* tip)
{
    return tip->findChild<QLabel*>(QStringLiteral("msgText"))->text();
}

// Measures with the label's own font, so the expected positions hold whichever font the machine
// supplies.
int textWidth(AutoCloseFloatTip* tip)
{
    return QFontMetrics(tip->findChild<QLabel*>(QStringLiteral("msgText"))->font())
        .horizontalAdvance(text(tip));
}

} // namespace

class TestAutoCloseFloatTip : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void featureTipsAreCounted_data();
    void featureTipsAreCounted();
    void featureTipPlacement_data();
    void featureTipPlacement();
    void reshowingReplacesTheOpenTip();
    void browserTipsMayStack();
    void closingAKind();
    void hintsAreUncountedAndTimed();
    void withoutMainWindowTipsAreTopLevel();

private:
    QWidget* m_window = nullptr;
};

void TestAutoCloseFloatTip::init()
{
    // A counter left at its limit would keep the tip from showing in the next test.
    for (const QString& key : { BatchKey, HowToKey, ParseKey })
        KitServices::setIntSetting(key, 0);
    m_window = new QWidget;
    // With the window at the screen origin, positions inside it and on the screen agree, so tests
    // can compare both with the point they passed in.
    m_window->setGeometry(0, 0, 1000, 700);
    m_window->show();
    KitServices::setMainWindow(m_window);
}

void TestAutoCloseFloatTip::cleanup()
{
    // Open tips are closed while their window still exists. Deleting the window then takes any
    // remaining child tips with it.
    AutoCloseFloatTip::closeMultiSelectTip();
    AutoCloseFloatTip::closeBrowserDownloadTip();
    delete m_window;
    m_window = nullptr;
}

void TestAutoCloseFloatTip::featureTipsAreCounted_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVector<int>>("openAfterCall");
    QTest::addColumn<QVector<int>>("countAfterCall");
    // The three entries stand for three calls in a row. A limit of one gives one open tip and a
    // count of 1 throughout.
    QTest::newRow("multi-select once") << BatchKey << QVector<int> { 1, 1, 1 } << QVector<int> { 1, 1, 1 };
    // With a limit of two the second call opens another tip and raises the count to 2. The third
    // changes neither number.
    QTest::newRow("browser download twice")
        << HowToKey << QVector<int> { 1, 2, 2 } << QVector<int> { 1, 2, 2 };
    QTest::newRow("hi-res once") << ParseKey << QVector<int> { 1, 1, 1 } << QVector<int> { 1, 1, 1 };
}

void TestAutoCloseFloatTip::featureTipsAreCounted()
{
    QFETCH(QString, key);
    QFETCH(QVector<int>, openAfterCall);
    QFETCH(QVector<int>, countAfterCall);
    for (int call = 0; call < 3; ++call) {
        if (key == BatchKey)
            AutoCloseFloatTip::showMultiSelectTip(QPoint(500, 300));
        else if (key == HowToKey)
            AutoCloseFloatTip::showBrowserDownloadTip(QPoint(500, 300));
        else
            AutoCloseFloatTip::showHiResTip(QPoint(500, 300));
        // No events are processed inside the loop, so tips from earlier calls are still there and
        // the number of children is the number shown so far.
        QCOMPARE(m_window->findChildren<AutoCloseFloatTip*>().size(), openAfterCall.at(call));
        QCOMPARE(KitServices::intSetting(key), countAfterCall.at(call));
    }
}

void TestAutoCloseFloatTip::featureTipPlacement_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expectedText");
    QTest::newRow("multi-select") << QStringLiteral(
        "multi") << QStringLiteral("Click here to select multiple items you want to download.");
    QTest::newRow("browser download") << QStringLiteral(
        "browser") << QStringLiteral("Learn how to download directly with the web browser.");
    QTest::newRow("hi-res") << QStringLiteral("hires")
                            << QStringLiteral("Download Hi-Res audio or HD video here.");
}

void TestAutoCloseFloatTip::featureTipPlacement()
{
    QFETCH(QString, kind);
    QFETCH(QString, expectedText);
    const QPoint pos(600, 320);
    if (kind == QLatin1String("multi"))
        AutoCloseFloatTip::showMultiSelectTip(pos);
    else if (kind == QLatin1String("browser"))
        AutoCloseFloatTip::showBrowserDownloadTip(pos);
    else
        AutoCloseFloatTip::showHiResTip(pos);
    auto* tip = m_window->findChild<AutoCloseFloatTip*>();
    QVERIFY(tip);
    QVERIFY(tip->isVisible());
    QCOMPARE(text(tip), expectedText);
    // The expected place depends on the text width, because this kind of tip extends to the left
    // of the given point.
    const int w = textWidth(tip);
    if (kind == QLatin1String("hires")) {
        // The hi-res tip extends to the right: it starts 20 pixels left of the point and its
        // pointer sits 20 pixels in, so the pointer lands on x = 600.
        QCOMPARE(tip->pos(), QPoint(pos.x() - 20, pos.y()));
        QCOMPARE(pointer(tip)->pos(), QPoint(20, 30));
        QCOMPARE(tip->mapToGlobal(pointer(tip)->pos()).x(), pos.x());
    } else {
        // For a text 300 pixels wide the tip starts at 600 - 300 - 20 = 280. Its pointer sits 300
        // further on, at 580, which is 20 pixels left of the given point.
        QCOMPARE(tip->pos(), QPoint(pos.x() - w - 20, pos.y()));
        QCOMPARE(pointer(tip)->pos(), QPoint(w, 30));
        QCOMPARE(tip->mapToGlobal(pointer(tip)->pos()).x(), pos.x() - 20);
    }
}

void TestAutoCloseFloatTip::reshowingReplacesTheOpenTip()
{
    AutoCloseFloatTip::showMultiSelectTip(QPoint(300, 300));
    // QPointer turns null when the tip is deleted, which makes the wait below possible without
    // touching freed memory.
    QPointer<AutoCloseFloatTip> first = m_window->findChild<AutoCloseFloatTip*>();
    QVERIFY(first);
    // The multi-select tip shows once per counter, so without this reset the second call would
    // open nothing and replace nothing.
    KitServices::setIntSetting(BatchKey, 0);
    AutoCloseFloatTip::showMultiSelectTip(QPoint(300, 300));
    QTRY_VERIFY(!first);
    QCOMPARE(m_window->findChildren<AutoCloseFloatTip*>().size(), 1);
}

void TestAutoCloseFloatTip::browserTipsMayStack()
{
    AutoCloseFloatTip::showBrowserDownloadTip(QPoint(300, 300));
    // The browser tip's limit is two, so no counter reset is needed for the second call.
    AutoCloseFloatTip::showBrowserDownloadTip(QPoint(320, 300));
    const auto tips = m_window->findChildren<AutoCloseFloatTip*>();
    QCOMPARE(tips.size(), 2);
    QVERIFY(tips.at(0)->isVisible() && tips.at(1)->isVisible());
    // The close function reaches only the latest; the first closes on its own timer.
    AutoCloseFloatTip::closeBrowserDownloadTip();
    QTRY_COMPARE(m_window->findChildren<AutoCloseFloatTip*>().size(), 1);
}

void TestAutoCloseFloatTip::closingAKind()
{
    // Closing with no tip open must do nothing.
    AutoCloseFloatTip::closeMultiSelectTip();
    AutoCloseFloatTip::showMultiSelectTip(QPoint(300, 300));
    QPointer<AutoCloseFloatTip> tip = m_window->findChild<AutoCloseFloatTip*>();
    // The tip's own timer closes it; the later close call then has nothing to do.
    tip->findChild<QTimer*>()->start(0);
    QTRY_VERIFY(!tip);
    AutoCloseFloatTip::closeMultiSelectTip();
    QVERIFY(m_window->findChildren<AutoCloseFloatTip*>().isEmpty());

    // The first show used up the single allowed one, so the counter is reset to get a second tip.
    KitServices::setIntSetting(BatchKey, 0);
    AutoCloseFloatTip::showMultiSelectTip(QPoint(300, 300));
    tip = m_window->findChild<AutoCloseFloatTip*>();
    AutoCloseFloatTip::closeMultiSelectTip();
    // The tip is hidden at once but deleted later, so it can still be asked here. The next line
    // waits for the deletion.
    QVERIFY(!tip->isVisible());
    QTRY_VERIFY(!tip);
}

void TestAutoCloseFloatTip::hintsAreUncountedAndTimed()
{
    AutoCloseFloatTip::showTipAt(QPoint(100, 50), QStringLiteral("Paste the link here"));
    AutoCloseFloatTip::showTipAt(QPoint(200, 60), QStringLiteral("Paste the link here"));
    const auto tips = m_window->findChildren<AutoCloseFloatTip*>();
    // A second hint leaves the first one open, even with the same text.
    QCOMPARE(tips.size(), 2);
    QCOMPARE(tips.at(0)->pos(), QPoint(100, 50));
    QCOMPARE(tips.at(1)->pos(), QPoint(200, 60));
    for (AutoCloseFloatTip* tip : tips) {
        QCOMPARE(text(tip), QStringLiteral("Paste the link here"));
        // The pointer is 7 pixels left of the middle, so a tip 200 wide has it at x = 93.
        QCOMPARE(pointer(tip)->pos(), QPoint(tip->width() / 2 - 7, 30));
        auto* timer = tip->findChild<QTimer*>();
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 3000);
    }
    // Hints must leave the feature counters alone, or they would use up the showings of the other
    // tips.
    for (const QString& key : { BatchKey, HowToKey, ParseKey })
        QCOMPARE(KitServices::intSetting(key), 0);
}

void TestAutoCloseFloatTip::withoutMainWindowTipsAreTopLevel()
{
    // Replaces the window set by init(), so the tip gets no parent and has to be found among the
    // top-level widgets.
    KitServices::setMainWindow(nullptr);
    AutoCloseFloatTip::showTipAt(QPoint(10, 10), QStringLiteral("Hint"));
    AutoCloseFloatTip* tip = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* candidate = qobject_cast<AutoCloseFloatTip*>(widget))
            tip = candidate;
    }
    QVERIFY(tip);
    QVERIFY(!tip->parentWidget());
    QVERIFY(tip->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(tip->testAttribute(Qt::WA_TranslucentBackground));
    // There is no parent to delete it, and cleanup() closes other kinds of tip, so the test does
    // it here.
    delete tip;
}

HARLUNE_TEST_MAIN(TestAutoCloseFloatTip)
#include "tst_autoclosefloattip.moc"
