#include "common/widgets/CompositorWatch.h"
#include "tests/fakes/TestEnvironment.h"

#include <QDialog>

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

// How frameless windows drop what would show black where nothing composites, and take it back.
class TestCompositorWatch : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void windowGivesUpItsBand_data();
    void windowGivesUpItsBand();
    void dialogNobodyPlacedIsCentred();
    void shapeFollowsTheCompositor();
    void opaquePartOfAPicture();
};

namespace {

// A translucent window with a shadow band of `band` around a card of `card` that may not stretch.
struct BandedWindow
{
    BandedWindow(int band, QSize card, bool cardStretches)
        : window(std::make_unique<QWidget>())
    {
        window->setAttribute(Qt::WA_TranslucentBackground);
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(band, band, band, band);
        frame = new QFrame(window.get());
        frame->setMinimumSize(card);
        if (!cardStretches)
            frame->setMaximumSize(card);
        frame->setGraphicsEffect(new QGraphicsDropShadowEffect(frame));
        layout->addWidget(frame);
        // As the forms have it: a little taller than band and card need.
        window->setGeometry(QRect(QPoint(300, 200), card + QSize(2 * band, 2 * band + 12)));
    }
    std::unique_ptr<QWidget> window;
    QFrame* frame = nullptr;
};

} // namespace

void TestCompositorWatch::cleanup()
{
    CompositorWatch::instance()->setOverride(std::nullopt);
}

void TestCompositorWatch::windowGivesUpItsBand_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<QSize>("card");
    QTest::addColumn<bool>("stretches");
    // The shapes of the dialogs that use it: fixed cards (file report, compression settings) and
    // a card that fills its window.
    QTest::newRow("fixed card, 9 px band") << 9 << QSize(560, 312) << false;
    QTest::newRow("fixed card, 10 px band") << 10 << QSize(360, 370) << false;
    QTest::newRow("stretching card") << 10 << QSize(400, 300) << true;
}

void TestCompositorWatch::windowGivesUpItsBand()
{
    QFETCH(int, band);
    QFETCH(QSize, card);
    QFETCH(bool, stretches);
    CompositorWatch::instance()->setOverride(false);
    BandedWindow banded(band, card, stretches);
    const QPoint cardAt = banded.window->geometry().topLeft() + QPoint(band, band);
    CompositorWatch::followWithLayoutMargins(banded.window.get());
    banded.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(banded.window.get()));

    // Nothing composites: the window is the card, where the card was; no shadow is drawn.
    const QSize flat = card + QSize(0, stretches ? 12 : 0);
    QCOMPARE(banded.window->geometry(), QRect(cardAt, flat));
    QCOMPARE(banded.frame->geometry(), QRect(QPoint(0, 0), flat));
    QVERIFY(!banded.frame->graphicsEffect()->isEnabled());

    // A compositor starts: the band comes back around the card, which stays put.
    CompositorWatch::instance()->setOverride(true);
    const QSize whole = card + QSize(2 * band, 2 * band) + QSize(0, stretches ? 12 : 0);
    QCOMPARE(banded.window->geometry(), QRect(cardAt - QPoint(band, band), whole));
    QTRY_COMPARE(banded.frame->geometry(), QRect(QPoint(band, band), flat));
    QVERIFY(banded.frame->graphicsEffect()->isEnabled());

    CompositorWatch::instance()->setOverride(false);
    QCOMPARE(banded.window->geometry(), QRect(cardAt, flat));
}

void TestCompositorWatch::dialogNobodyPlacedIsCentred()
{
    // A dialog that leaves its place to Qt (centred over its parent) keeps that when it gives up
    // its band before it is first shown.
    CompositorWatch::instance()->setOverride(false);
    QWidget parent;
    // Within the test screen, so placement is not pushed back from its edges.
    parent.setGeometry(50, 40, 700, 500);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QDialog dialog(&parent);
    dialog.setWindowFlags(dialog.windowFlags() | Qt::FramelessWindowHint);
    dialog.setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(10, 10, 10, 10);
    auto* card = new QFrame(&dialog);
    card->setFixedSize(360, 370);
    layout->addWidget(card);
    CompositorWatch::followWithLayoutMargins(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.size(), QSize(360, 370));
    const QPoint offset = dialog.geometry().center() - parent.geometry().center();
    // Within the few pixels the placement allows for a window frame.
    QVERIFY2(offset.manhattanLength() <= 6, qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
}

void TestCompositorWatch::shapeFollowsTheCompositor()
{
    QWidget window;
    window.resize(200, 100);
    const QRegion card(QRect(4, 4, 192, 92), QRegion::Ellipse);
    CompositorWatch::instance()->setOverride(false);
    CompositorWatch::followWithShape(&window, card);
    QCOMPARE(window.mask(), card);
    CompositorWatch::instance()->setOverride(true);
    QVERIFY(window.mask().isEmpty());
    CompositorWatch::instance()->setOverride(false);
    QCOMPARE(window.mask(), card);
}

void TestCompositorWatch::opaquePartOfAPicture()
{
    // A card with a 4 px transparent rim and a faint shadow just inside it.
    QImage picture(60, 40, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.fillRect(QRect(3, 3, 54, 34), QColor(0, 0, 0, 40));
    painter.fillRect(QRect(4, 4, 52, 32), Qt::white);
    painter.end();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("card.png"));
    QVERIFY(picture.save(path));
    QCOMPARE(CompositorWatch::opaquePart(path), QRegion(QRect(4, 4, 52, 32)));

    QImage opaque(30, 20, QImage::Format_RGB32);
    opaque.fill(Qt::white);
    const QString flat = dir.filePath(QStringLiteral("flat.png"));
    QVERIFY(opaque.save(flat));
    QCOMPARE(CompositorWatch::opaquePart(flat), QRegion(QRect(0, 0, 30, 20)));
}

HARLUNE_TEST_MAIN(TestCompositorWatch)
#include "tst_compositorwatch.moc"
