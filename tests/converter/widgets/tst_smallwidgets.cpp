/*
 * Checks four small widgets: a button with a spinner, a card that rises under the pointer, a combo
 * box with its own popup, and a table delegate that highlights the hovered row. Input is mostly
 * synthetic: enter, leave and wheel events go straight to the widget, and the table's signal is
 * emitted by hand, so no test needs the real pointer. Drawing is judged by result, either by
 * comparing grabbed images or through a style that records the state it was asked to draw.
 */
#include "common/widgets/StdLoading.h"
#include "converter/widgets/CustomCombos.h"
#include "converter/widgets/HoverMoveWd.h"
#include "converter/widgets/LoadingButton.h"
#include "converter/widgets/TableRowHoverDelegate.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPropertyAnimation>
#include <QProxyStyle>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>

using namespace WidgetTestSupport;

namespace {

// Records whether the last item it drew carried the hover state.
class HoverRecorder final : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        if (element == CE_ItemViewItem)
            lastHovered = option->state.testFlag(State_MouseOver);
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    // Mutable because drawControl is const in QStyle. It holds the state of the latest item only,
    // so it has to be read right after the paint call.
    mutable bool lastHovered = false;
};

// Paints one cell of the row as the view would for a cell the mouse is not over.
bool paintsHover(
    const TableRowHoverDelegate& delegate, QTableWidget& table, const HoverRecorder& style, int row)
{
    QStyleOptionViewItem option;
    option.initFrom(table.viewport());
    // Naming the table as the widget lets the item be drawn with the table's style, which is the
    // recorder.
    option.widget = &table;
    option.rect = QRect(0, 0, 80, 24);
    // With the flag removed, a hover state that reaches the style must have been put there by the
    // delegate.
    option.state &= ~QStyle::State_MouseOver;
    QImage image(80, 24, QImage::Format_ARGB32);
    QPainter painter(&image);
    delegate.paint(&painter, option, table.model()->index(row, 0));
    return style.lastHovered;
}

} // namespace

class TestSmallWidgets : public QObject
{
    Q_OBJECT

private slots:
    void loadingButtonShowsSpinningImage();

    void hoverCardRisesAndReturns();
    void hoverCardNeverDriftsOnQuickMoves();
    void hoverCardReportsLeftClicksOnly();
    void hoverCardDrawsItsPictureAsABorderImageWould();
    void hoverCardReadsItsPictureWhenFirstShown();

    void comboOpensLowerWithoutShadow();
    void comboIgnoresWheel();

    void delegateKeepsLastHoveredRow();
};

void TestSmallWidgets::loadingButtonShowsSpinningImage()
{
    LoadingButton button;
    QCOMPARE(button.objectName(), QStringLiteral("LoadingButton"));
    QCOMPARE(button.size(), QSize(200, 24));
    QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(button.spinner()->isImageMode());
    QCOMPARE(button.spinner()->geometry(), QRect(16, 4, 16, 16));
    QCOMPARE(button.textLabel()->geometry(), QRect(40, 0, 151, 24));
    QCOMPARE(button.textLabel()->text(), QStringLiteral("Text"));

    button.setText(QStringLiteral("Preview"));
    QCOMPARE(button.textLabel()->text(), QStringLiteral("Preview"));
    // The text goes to the inner label and the button's own text stays empty; otherwise it would
    // be drawn twice, once behind the label.
    QVERIFY(button.text().isEmpty());

    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QVERIFY(button.spinner()->isVisible());
    // The spinner is visible from the start but stands still; loading only starts and stops its
    // movement.
    QVERIFY(!button.spinner()->isRunning());
    button.startLoading();
    QVERIFY(button.spinner()->isRunning());
    const int step = button.spinner()->step();
    QTRY_VERIFY(button.spinner()->step() >= step + 10);
    button.stopLoading();
    QVERIFY(!button.spinner()->isRunning());
    QVERIFY(button.spinner()->isVisible());
}

void TestSmallWidgets::hoverCardRisesAndReturns()
{
    QWidget page;
    page.resize(300, 200);
    auto* card = new HoverMoveWd(&page);
    card->setGeometry(50, 60, 100, 80);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The rest position is null until the first enter event, which records where the card stands.
    QVERIFY(card->restPosition().isNull());

    sendEnter(card);
    QVERIFY(card->isHovered());
    QCOMPARE(card->restPosition(), QPoint(50, 60));
    QCOMPARE(card->animation()->duration(), 100);
    // The card rises by 3 px, from y = 60 to 57. Once the animation has finished, the card no
    // longer hands it out.
    QTRY_COMPARE(card->pos(), QPoint(50, 57));
    QTRY_VERIFY(!card->animation());

    sendLeave(card);
    QVERIFY(!card->isHovered());
    QTRY_COMPARE(card->pos(), QPoint(50, 60));

    // A card moved later still returns to its first rest position.
    card->move(80, 90);
    sendEnter(card);
    // The target comes from the recorded (50, 60), not from the (80, 90) the card was moved to.
    QTRY_COMPARE(card->pos(), QPoint(50, 57));
}

void TestSmallWidgets::hoverCardNeverDriftsOnQuickMoves()
{
    QWidget page;
    page.resize(300, 200);
    auto* card = new HoverMoveWd(&page);
    card->setGeometry(50, 60, 100, 80);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // A QPointer turns null when the animation is deleted, so the checks below can tell a stopped
    // animation from one already gone.
    QPointer<QPropertyAnimation> previous;
    for (int i = 0; i < 20; ++i) {
        sendEnter(card);
        if (previous)
            QCOMPARE(previous->state(), QAbstractAnimation::Stopped);
        previous = card->animation();
        // 15 ms is well short of the 100 ms duration, so each event interrupts a running
        // animation. If the target were taken from the current position, entering again at y = 59
        // would aim at 56, and the card would creep upwards.
        QTest::qWait(15);
        QVERIFY(card->y() >= 57 && card->y() <= 60);
        sendLeave(card);
        if (previous)
            QCOMPARE(previous->state(), QAbstractAnimation::Stopped);
        previous = card->animation();
        QTest::qWait(15);
        QVERIFY(card->y() >= 57 && card->y() <= 60);
    }
    QTRY_COMPARE(card->pos(), QPoint(50, 60));
    // Every stopped or finished animation is gone.
    QTRY_COMPARE(card->findChildren<QPropertyAnimation*>().size(), 0);
}

void TestSmallWidgets::hoverCardReportsLeftClicksOnly()
{
    HoverMoveWd card;
    card.resize(50, 50);
    QSignalSpy clicked(&card, &HoverMoveWd::sClicked);
    QTest::mousePress(&card, Qt::RightButton);
    QTest::mousePress(&card, Qt::MiddleButton);
    QCOMPARE(clicked.count(), 0);
    // Only a press is sent, without a release: the signal belongs to the press.
    QTest::mousePress(&card, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

void TestSmallWidgets::hoverCardDrawsItsPictureAsABorderImageWould()
{
    // A picture twice the card's size with see-through parts, as the home page's cards have.
    QTemporaryDir folder;
    QImage picture(260, 120, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(x, y * 2, (x * y) % 256, x < 20 || y < 10 ? 0 : 128 + x % 128));
    }
    const QString file = folder.filePath(QStringLiteral("card_bg.png"));
    QVERIFY(picture.save(file));

    QWidget page;
    page.setStyleSheet(QStringLiteral("QWidget#page { background: #F7F7F9; }"));
    page.setObjectName(QStringLiteral("page"));
    page.resize(300, 80);
    auto* styled = new HoverMoveWd(&page);
    styled->setObjectName(QStringLiteral("styled"));
    // This card is the reference and is drawn by the style sheet; the other one draws the same
    // file itself at the same size.
    styled->setStyleSheet(QStringLiteral("QWidget#styled { border-image: url(%1); }").arg(file));
    styled->setGeometry(10, 10, 130, 60);
    auto* drawn = new HoverMoveWd(&page);
    drawn->setBackgroundPicture(file);
    drawn->setGeometry(160, 10, 130, 60);

    const QImage expected = styled->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage actual = drawn->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(actual.size(), expected.size());
    int worst = 0;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb a = actual.pixel(x, y);
            const QRgb e = expected.pixel(x, y);
            worst = std::max({ worst, qAbs(qRed(a) - qRed(e)), qAbs(qGreen(a) - qGreen(e)), qAbs(qBlue(a) - qBlue(e)),
                qAbs(qAlpha(a) - qAlpha(e)) });
        }
    }
    // The two ways of scaling may round differently, so a difference of up to 2 per channel is
    // accepted.
    QVERIFY2(worst <= 2, qPrintable(QStringLiteral("largest channel difference %1").arg(worst)));
    // The page was never shown; grabbing the card was enough to have its picture read.
    QVERIFY(!drawn->backgroundPicture().isNull());

    // A picture that cannot be read leaves the card as its style draws it.
    HoverMoveWd missing;
    missing.setBackgroundPicture(folder.filePath(QStringLiteral("gone.png")));
    missing.resize(40, 40);
    missing.grab();
    QVERIFY(missing.backgroundPicture().isNull());
}

void TestSmallWidgets::hoverCardReadsItsPictureWhenFirstShown()
{
    // The picture is set while the card's page is being built and only written afterwards: the
    // card reads it once it is shown, not when it is set.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("late.png"));
    QWidget page;
    page.resize(120, 80);
    auto* card = new HoverMoveWd(&page);
    card->setGeometry(10, 10, 100, 60);
    card->setBackgroundPicture(file);
    // Whatever was started on the pool has run by now.
    QThreadPool::globalInstance()->waitForDone();
    QImage picture(200, 120, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(file));

    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The picture keeps its own size of 200 x 120, although the card is only 100 x 60.
    QCOMPARE(card->backgroundPicture().size(), QSize(200, 120));

    // Set on a card already shown, a picture is read at once.
    const QString second = folder.filePath(QStringLiteral("second.png"));
    QVERIFY(picture.scaled(50, 30).save(second));
    card->setBackgroundPicture(second);
    QCOMPARE(card->backgroundPicture().size(), QSize(50, 30));
}

void TestSmallWidgets::comboOpensLowerWithoutShadow()
{
    QWidget window;
    window.resize(300, 300);
    auto* combo = new CustomCombos(&window);
    combo->setGeometry(20, 20, 150, 28);
    combo->addItems({ QStringLiteral("AAC"), QStringLiteral("MP3"), QStringLiteral("FLAC") });
    QVERIFY(qobject_cast<QListView*>(combo->view()));
    QWidget* container = combo->view()->parentWidget();
    QVERIFY(container->windowFlags().testFlag(Qt::NoDropShadowWindowHint));
    QCOMPARE(container->styleSheet(), QStringLiteral("background:white"));
    QVERIFY(combo->view()->styleSheet().contains(QStringLiteral("margin: 5px 0 0 0;")));

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Where the plain combo box places its popup, and where this one does.
    QComboBox plain(&window);
    plain.setGeometry(20, 20, 150, 28);
    plain.addItems({ QStringLiteral("AAC"), QStringLiteral("MP3"), QStringLiteral("FLAC") });
    // The plain box gets the same kind of view, so that the two popups differ only in their
    // offset.
    plain.setView(new QListView);
    plain.showPopup();
    QTRY_VERIFY(plain.view()->isVisible());
    const QPoint plainPopup = plain.view()->window()->pos();
    plain.hidePopup();

    combo->showPopup();
    QTRY_VERIFY(combo->view()->isVisible());
    // Both boxes have the same geometry in the same window, which leaves the 3 px as the only
    // difference.
    QCOMPARE(combo->view()->window()->pos(), plainPopup + QPoint(0, 3));
    combo->hidePopup();
}

void TestSmallWidgets::comboIgnoresWheel()
{
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    auto* combo = new CustomCombos;
    combo->addItems({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
    // Starting in the middle lets a wheel step in either direction change the index if it were
    // handled.
    combo->setCurrentIndex(1);
    layout->addWidget(combo);
    // The page becomes much taller than the 200 px area, so the scroll bar has room to move if the
    // wheel event were passed on.
    layout->addSpacing(2000);
    QScrollArea area;
    area.setWidget(&page);
    area.resize(200, 200);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    for (int delta : { -120, 120, -240 })
        sendWheel(combo, delta);
    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(area.verticalScrollBar()->value(), 0);
    // The scroll area owns its widget and is destroyed before the page. The page lives on the
    // stack, so it has to be taken back or it would be deleted as a heap object.
    area.takeWidget();
}

void TestSmallWidgets::delegateKeepsLastHoveredRow()
{
    QTableWidget table(3, 2);
    auto* style = new HoverRecorder;
    // setStyle does not take ownership, so the table is made the style's parent.
    style->setParent(&table);
    table.setStyle(style);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column)
            table.setItem(row, column, new QTableWidgetItem(QStringLiteral("%1,%2").arg(row).arg(column)));
    auto* delegate = new TableRowHoverDelegate(&table, &table);
    table.setItemDelegate(delegate);
    // Tables report entered items only while mouse tracking is on or a button is held.
    QVERIFY(table.hasMouseTracking());
    QCOMPARE(delegate->hoveredRow(), -1);

    emit table.itemEntered(table.item(1, 1));
    QCOMPARE(delegate->hoveredRow(), 1);
    // Every cell of row 1 paints hovered even without the view's own hover flag; the others do not.
    QVERIFY(paintsHover(*delegate, table, *style, 1));
    QVERIFY(!paintsHover(*delegate, table, *style, 0));

    // Leaving the table changes nothing.
    QEvent leave(QEvent::Leave);
    // The event goes to the viewport, where an item view receives its mouse and hover events.
    QApplication::sendEvent(table.viewport(), &leave);
    QCOMPARE(delegate->hoveredRow(), 1);

    emit table.itemEntered(table.item(2, 0));
    QCOMPARE(delegate->hoveredRow(), 2);
    // Entering row 2 takes the highlight away from row 1; a single row is kept at a time.
    QVERIFY(!paintsHover(*delegate, table, *style, 1));
}

HARLUNE_TEST_MAIN(TestSmallWidgets)
#include "tst_smallwidgets.moc"
