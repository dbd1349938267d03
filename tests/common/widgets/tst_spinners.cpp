/*
 * Checks the ring spinner and the two panels that contain one, the loading panel and the network
 * error panel. The spinner moves on by one step for each paint in dot mode, and its timer only
 * causes those paints, so the tests read the step counter around a grab or repaint and count timer
 * events separately. The panel tests check sizes, spinner visibility and texts, and send language
 * changes straight to the widget, which needs neither a translator nor the event loop.
 */
#include "common/widgets/LoadingWd.h"
#include "common/widgets/NetworkError.h"
#include "common/widgets/StdLoading.h"
#include "tests/fakes/EventCount.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

class TestSpinners : public QObject
{
    Q_OBJECT

private slots:
    void ringLayout_data();
    void ringLayout();
    void dotCountSurvivesLayout();
    void largestDotRunsClockwise();
    void stoppedSpinnerAdvancesOnlyOnExposure();
    void spinnerTicksOnlyWhileRunningAndShown_data();
    void spinnerTicksOnlyWhileRunningAndShown();
    void imageModeTurnsFiveDegreesPerPaint();

    void converterLoadingPanelFollowsWidth_data();
    void converterLoadingPanelFollowsWidth();
    void loadingPanelBackgroundAndLanguage();

    void networkErrorRetryShowsSpinner();
    void networkErrorShowsWithoutSpinnerEachTime();
    void networkErrorTextsAndLanguageChange();
};

void TestSpinners::ringLayout_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<float>("largest");
    QTest::addColumn<float>("smallest");
    QTest::addColumn<float>("ringRadius");
    QTest::addColumn<float>("firstRadius");
    QTest::addColumn<float>("lastRadius");

    // The ring radius is half the shorter side, less the largest dot's radius, less 1: 12 - 4 - 1
    // = 7. The first and last radii are half the largest and smallest dot sizes.
    QTest::newRow("defaults in 40x24") << QSize(40, 24) << 8.0f << 3.0f << 7.0f << 4.0f << 1.5f;
    QTest::newRow("6 and 1 in 40x40") << QSize(40, 40) << 6.0f << 1.0f << 16.0f << 3.0f << 0.5f;
    QTest::newRow("5 and 2 in 16x16") << QSize(16, 16) << 5.0f << 2.0f << 4.5f << 2.5f << 1.0f;
}

void TestSpinners::ringLayout()
{
    QFETCH(QSize, size);
    QFETCH(float, largest);
    QFETCH(float, smallest);
    QFETCH(float, ringRadius);
    QFETCH(float, firstRadius);
    QFETCH(float, lastRadius);

    StdLoading spinner;
    spinner.setMaxDotSize(largest);
    spinner.setMinDotSize(smallest);
    spinner.resize(size);
    spinner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&spinner));

    QCOMPARE(spinner.dotCount(), 8);
    QCOMPARE(spinner.ringRadius(), ringRadius);
    QCOMPARE(spinner.dotRadii().size(), 8);
    QCOMPARE(spinner.dotRadii().first(), firstRadius);
    QVERIFY(qAbs(spinner.dotRadii().last() - lastRadius) < 1e-5);
    // Eight dots have seven gaps between them, and sizes are diameters, hence the further division
    // by 2. With the defaults this is (8 - 3) / 7 / 2, about 0.357 per dot.
    const float step = (largest - smallest) / 7 / 2;
    for (int i = 1; i < 8; ++i)
        QVERIFY(qAbs(spinner.dotRadii().at(i - 1) - spinner.dotRadii().at(i) - step) < 1e-5);

    // The ring sits in the square at the top left; position 0 at three o'clock.
    const float half = qMin(size.width(), size.height()) / 2.0f;
    const QPointF first = spinner.dotCentres().first();
    QVERIFY(qAbs(first.x() - (half + ringRadius)) < 1e-4);
    QVERIFY(qAbs(first.y() - half) < 1e-4);
}

void TestSpinners::dotCountSurvivesLayout()
{
    StdLoading spinner;
    spinner.setDotCount(12);
    spinner.resize(40, 40);
    spinner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&spinner));
    spinner.resize(50, 50);
    QCOMPARE(spinner.dotCount(), 12);
    QCOMPARE(spinner.dotCentres().size(), 12);
    QCOMPARE(spinner.dotRadii().size(), 12);

    // A count of 1 is raised to 2. With a single dot there would be no gap to spread the sizes
    // over, and dividing by count minus one would not give a finite radius.
    spinner.setDotCount(1);
    spinner.resize(40, 40);
    QCOMPARE(spinner.dotCount(), 2);
    QVERIFY(std::isfinite(spinner.dotRadii().last()));
}

void TestSpinners::largestDotRunsClockwise()
{
    StdLoading spinner;
    spinner.resize(40, 40);
    spinner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&spinner));
    // Position 1 lies below position 0 on screen: clockwise.
    QVERIFY(spinner.dotCentres().at(1).y() > spinner.dotCentres().at(0).y());
    QCOMPARE(spinner.color(), QColor(116, 47, 226, 255));

    // Each grab paints the spinner once, so the step goes up by exactly one and the two pictures
    // differ.
    const QImage before = spinner.grab().toImage();
    const int step = spinner.step();
    const QImage after = spinner.grab().toImage();
    QCOMPARE(spinner.step(), step + 1);
    QVERIFY(before != after);
}

void TestSpinners::stoppedSpinnerAdvancesOnlyOnExposure()
{
    StdLoading spinner;
    spinner.resize(40, 40);
    spinner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&spinner));
    spinner.start();
    QVERIFY(spinner.isRunning());
    const int running = spinner.step();
    // Three steps, so that one stray paint after showing cannot pass for a running timer.
    QTRY_VERIFY(spinner.step() >= running + 3);

    spinner.stop();
    QVERIFY(!spinner.isRunning());
    const int stopped = spinner.step();
    QTest::qWait(200);
    QCOMPARE(spinner.step(), stopped);
    // repaint() paints at once, so the step can be compared without waiting. A stopped spinner
    // still moves on when it has to be painted.
    spinner.repaint();
    QCOMPARE(spinner.step(), stopped + 1);
}

void TestSpinners::spinnerTicksOnlyWhileRunningAndShown_data()
{
    // The first three columns say when the page is shown or hidden around start(); the last says
    // whether the timer may then fire.
    QTest::addColumn<bool>("startShown");
    QTest::addColumn<bool>("showAfterStart");
    QTest::addColumn<bool>("hideAfter");
    QTest::addColumn<bool>("ticking");
    QTest::newRow("started while shown") << true << false << false << true;
    QTest::newRow("started on a hidden page") << false << false << false << false;
    QTest::newRow("page shown after the start") << false << true << false << true;
    QTest::newRow("shown, then hidden") << true << false << true << false;
}

// A spinner on a page that is not shown must not wake the program every few milliseconds.
void TestSpinners::spinnerTicksOnlyWhileRunningAndShown()
{
    QFETCH(bool, startShown);
    QFETCH(bool, showAfterStart);
    QFETCH(bool, hideAfter);
    QFETCH(bool, ticking);
    QWidget page;
    page.resize(60, 60);
    auto* spinner = new StdLoading(&page);
    spinner->resize(40, 40);
    auto* timer = spinner->findChild<QTimer*>();
    QVERIFY(timer);
    // Timer events are counted instead of steps, because a hidden spinner is not painted and its
    // step would stand still even if the timer kept firing.
    EventCount ticks(timer, QEvent::Timer);
    if (startShown)
        page.show();
    spinner->start();
    if (showAfterStart)
        page.show();
    // No event loop runs between start() and hide(), so the timer cannot have fired yet and the
    // count below can be held to exactly 0.
    if (hideAfter)
        page.hide();
    // Running means started and not stopped; it stays true on a hidden page, which is how a later
    // show can set the timer going.
    QVERIFY(spinner->isRunning());
    if (ticking) {
        QTRY_VERIFY(ticks.count() >= 3);
    } else {
        // Ten of its 50 ms intervals without a single wake-up.
        QTest::qWait(500);
        QCOMPARE(ticks.count(), 0);
    }
    spinner->stop();
    const int stopped = ticks.count();
    QTest::qWait(200);
    QCOMPARE(ticks.count(), stopped);
}

void TestSpinners::imageModeTurnsFiveDegreesPerPaint()
{
    StdLoading spinner;
    spinner.enableImageMode();
    QVERIFY(spinner.isImageMode());
    spinner.resize(32, 32);
    spinner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&spinner));
    const int step = spinner.step();
    const QImage image = spinner.grab().toImage();
    // In image mode one paint adds 5 to the step, where dot mode adds 1.
    QCOMPARE(spinner.step(), step + 5);
    // Looks for one strongly blue pixel with little green to show that the image was drawn. A
    // white or grey background cannot match, as its green equals its blue. The search ends at the
    // first hit.
    bool painted = false;
    for (int y = 0; y < image.height() && !painted; ++y)
        for (int x = 0; x < image.width() && !painted; ++x)
            painted = image.pixelColor(x, y).blue() > 200 && image.pixelColor(x, y).green() < 100;
    QVERIFY(painted);
}

void TestSpinners::converterLoadingPanelFollowsWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<int>("spinner");
    // 30 percent of 300 is 90, so the lower limit of 260 applies; at 1000 it is 300. The spinner's
    // side is 15 percent of the panel width: 39 of 260 and 45 of 300.
    QTest::newRow("narrow keeps 260") << 300 << QSize(260, 107) << 39;
    QTest::newRow("wide takes 30 percent") << 1000 << QSize(300, 124) << 45;
}

void TestSpinners::converterLoadingPanelFollowsWidth()
{
    QFETCH(int, width);
    QFETCH(QSize, panel);
    QFETCH(int, spinner);
    LoadingWd loading;
    // The spinner is started by the constructor, before the panel is shown.
    QVERIFY(loading.spinner()->isRunning());
    loading.resize(width, 400);
    loading.show();
    QVERIFY(QTest::qWaitForWindowExposed(&loading));
    QCOMPARE(loading.backgroundWidget()->maximumSize(), panel);
    QCOMPARE(loading.spinner()->maximumSize(), QSize(spinner, spinner));
}

void TestSpinners::loadingPanelBackgroundAndLanguage()
{
    LoadingWd loading;
    QCOMPARE(loading.windowTitle(), QStringLiteral("Loading"));
    loading.setBackground(QStringLiteral("#123456"), 7);
    QCOMPARE(loading.backgroundWidget()->styleSheet(),
        QStringLiteral("QWidget#backgroundWd{background-color: #123456; border-radius: 7px;}"));
    // A wrong title is set first, so that finding "Loading" again proves the language change set
    // the text anew.
    loading.setWindowTitle(QStringLiteral("x"));
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&loading, &change);
    QCOMPARE(loading.windowTitle(), QStringLiteral("Loading"));
}

void TestSpinners::networkErrorRetryShowsSpinner()
{
    NetworkError panel;
    panel.resize(300, 400);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // The spinner has been started but stays hidden until a retry, so the click only has to show
    // it.
    QVERIFY(panel.spinner()->isRunning());
    QVERIFY(!panel.spinner()->isVisible());
    QSignalSpy retry(&panel, &NetworkError::sRetry);
    QTest::mouseClick(panel.retryButton(), Qt::LeftButton);
    QCOMPARE(retry.count(), 1);
    QVERIFY(panel.spinner()->isVisible());
    QCOMPARE(panel.spinner()->geometry(), QRect(110, 220, 40, 40));
}

void TestSpinners::networkErrorShowsWithoutSpinnerEachTime()
{
    NetworkError panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // Called directly, as the click itself is covered by the test above.
    panel.onRetryButtonClicked();
    QVERIFY(panel.spinner()->isVisible());
    panel.hide();
    panel.show();
    // Showing the panel again must hide the spinner left over from the last retry, or the panel
    // would seem to be still trying.
    QVERIFY(!panel.spinner()->isVisible());
    // A white panel.
    QCOMPARE(panel.grab().toImage().pixelColor(2, 2), QColor(Qt::white));
}

void TestSpinners::networkErrorTextsAndLanguageChange()
{
    NetworkError panel;
    auto* error = panel.findChild<QLabel*>(QStringLiteral("labelError"));
    auto* check = panel.findChild<QLabel*>(QStringLiteral("labelCheck"));
    // findChild() gives null when no label has that object name, so this check comes before the
    // first use.
    QVERIFY(error && check);
    QCOMPARE(error->text(), QStringLiteral("Network Error"));
    QCOMPARE(check->text(), QStringLiteral("Please check your network \nconnection."));
    QCOMPARE(panel.retryButton()->text(), QStringLiteral(" Retry"));
    QCOMPARE(panel.retryButton()->focusPolicy(), Qt::NoFocus);
    QVERIFY(panel.retryButton()->styleSheet().contains(QStringLiteral("background: rgb(116, 25, 227);")));
    auto* icon = panel.findChild<QLabel*>(QStringLiteral("labelIcon"));
    QVERIFY(!icon->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(icon->geometry(), QRect(85, 26, 86, 99));

    // Overwritten so that the old text can only come back through the handling of the language
    // change.
    error->setText(QStringLiteral("changed"));
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&panel, &change);
    QCOMPARE(error->text(), QStringLiteral("Network Error"));
}

// The test class is declared in a .cpp file, so the moc output has to be included here, after the
// class is complete.
HARLUNE_TEST_MAIN(TestSpinners)
#include "tst_spinners.moc"
