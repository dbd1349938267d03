/*
 * Shows a frameless window in three situations, normal, maximised and without a compositor, and
 * reads alpha values near its left edge to tell whether a transparent shadow band surrounds the
 * content. The CompositorWatch singleton is state shared between rows: a row may pin its answer,
 * and cleanup removes the pin so that the next row starts from what the display reports.
 */
#include "common/widgets/CompositorWatch.h"
#include "converter/widgets/QFramelessHelper.h"
#include "converter/widgets/QFramelessMainWindow.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>

using namespace WidgetTestSupport;

// Renders the frameless main window, shadowed and maximised, to PNG files under
// <build>/render/frameless for visual review.
class TestRenderFrameless : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void window_data();
    void window();

private:
    QDir m_dir;
};

void TestRenderFrameless::initTestCase()
{
    m_dir = renderDir(QStringLiteral("frameless"));
    QVERIFY(m_dir.mkpath(QStringLiteral(".")));
}

void TestRenderFrameless::cleanup()
{
    // Qt Test runs this after each row, even when a check has ended the row early, so a pinned
    // answer cannot leak into the next one.
    CompositorWatch::instance()->setOverride(std::nullopt);
}

void TestRenderFrameless::window_data()
{
    QTest::addColumn<bool>("maximised");
    // Pinned, or as the display says (under Xvfb: no compositor).
    QTest::addColumn<bool>("compositing");
    QTest::newRow("frameless_normal") << false << true;
    QTest::newRow("frameless_maximised") << true << true;
    QTest::newRow("frameless_without_compositor") << false << false;
}

void TestRenderFrameless::window()
{
    QFETCH(bool, maximised);
    QFETCH(bool, compositing);
    // The answer is pinned before the window is constructed, so the window sees it from the start.
    if (compositing)
        CompositorWatch::instance()->setOverride(true);
    else
        QVERIFY2(!CompositorWatch::instance()->isCompositing(), "Xvfb runs no compositor");
    QFramelessMainWindow window(nullptr, true, true);
    auto* central = new QWidget;
    central->setObjectName(QStringLiteral("central"));
    auto* layout = new QVBoxLayout(central);
    layout->setSpacing(0);
    auto* titleBar = new QWidget;
    titleBar->setObjectName(QStringLiteral("titleWd"));
    titleBar->setFixedHeight(40);
    auto* titleLayout = new QHBoxLayout(titleBar);
    titleLayout->addWidget(new QLabel(QStringLiteral("Harlune")));
    titleLayout->addStretch();
    auto* minimise = new QPushButton(QStringLiteral("-"));
    auto* maximise = new QPushButton(QStringLiteral("[]"));
    titleLayout->addWidget(minimise);
    titleLayout->addWidget(maximise);
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("page"));
    layout->addWidget(titleBar);
    layout->addWidget(page, 1);
    window.setCentralWidget(central);
    window.setStyleSheet(QStringLiteral("QWidget#titleWd { background: rgb(241, 244, 248); } QWidget#page { "
                                        "background: white; } QPushButton { border: 0; }"));
    QFramelessHelper* helper = window.framelessHelper();
    helper->setTitleBar(titleBar);
    connect(maximise, &QPushButton::clicked, helper, &QFramelessHelper::switchMaximizedNormal);
    window.resize(640, 420);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (maximised)
        QTest::mouseClick(maximise, Qt::LeftButton);
    // The window system may apply the new state later, so this polls; for rows that stay normal it
    // passes at once.
    QTRY_COMPARE(window.isMaximized(), maximised);
    QTest::qWait(50);

    // The checks below use this unframed grab, because framedPicture is applied only to the saved
    // file and would shift the coordinates.
    const QPixmap picture = window.grab();
    QVERIFY(framedPicture(picture, 20)
                .save(m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".png"))));

    const QImage raw = picture.toImage();
    if (maximised) {
        QCOMPARE(window.geometry(), window.screen()->availableGeometry());
        // Column 0 at height 200 is the outermost pixel beside the page, well below the 40 pixel
        // title bar, so it is transparent exactly when a band is present.
        QVERIFY2(qAlpha(raw.pixel(0, 200)) == 255, "no shadow band while maximised");
    } else if (!compositing) {
        // The band would show black: the window is opaque to its edges and its page reaches them.
        QCOMPARE(qAlpha(raw.pixel(0, 200)), 255);
        QCOMPARE(central->layout()->contentsMargins(), QMargins());
        // Switches compositing on and off under a live window: the margins go from 0 to 10 and
        // back to 0.
        CompositorWatch::instance()->setOverride(true);
        QApplication::processEvents();
        QCOMPARE(central->layout()->contentsMargins(), QMargins(10, 10, 10, 10));
        QCOMPARE(qAlpha(window.grab().toImage().pixel(0, 200)), 0);
        CompositorWatch::instance()->setOverride(false);
        // No events are processed since the override changed, so the margins have to be reset
        // within the setOverride call itself.
        QCOMPARE(central->layout()->contentsMargins(), QMargins());
    } else {
        // With a 10 pixel band, column 9 is its innermost pixel, where the shadow has alpha 47,
        // and column 0 its fully transparent outer end. The point (320, 300) lies inside the white
        // page.
        QCOMPARE(qAlpha(raw.pixel(9, 200)), 47);
        QCOMPARE(qAlpha(raw.pixel(0, 200)), 0);
        QCOMPARE(QColor(raw.pixel(320, 300)), QColor(Qt::white));
    }
}

HARLUNE_TEST_MAIN(TestRenderFrameless)
#include "tst_render_frameless.moc"
