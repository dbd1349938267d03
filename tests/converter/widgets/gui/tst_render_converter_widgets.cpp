/*
 * Puts widgets into a state through setters, synthetic events or an emitted signal, renders them
 * through one shared helper, and looks in the returned image for colours that the state should
 * produce. Qt Test calls initTestCase first, and the other tests depend on the output folder it
 * sets. Most checks search a whole picture, so they show that a colour was painted but not where;
 * the table test alone samples chosen points. Child widgets belong to a host on the stack and are
 * destroyed with it when the test returns.
 */
#include "common/widgets/StdLoading.h"
#include "converter/widgets/ArrowTipWidget.h"
#include "converter/widgets/ClickableSlider.h"
#include "converter/widgets/CustomCombos.h"
#include "converter/widgets/HoverMoveWd.h"
#include "converter/widgets/LoadingButton.h"
#include "converter/widgets/StdButton.h"
#include "converter/widgets/StdSearchInput.h"
#include "converter/widgets/TableRowHoverDelegate.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtTest>

using namespace WidgetTestSupport;

namespace {

// The background stays transparent so that whatever lies behind the icon shows through. The ring
// fits the pixmap: a 3 pixel pen centred on the 4 to 28 ellipse covers 2.5 to 29.5 of the 32
// pixels.
QPixmap icon(const QColor& colour)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 3));
    painter.drawEllipse(QRectF(4, 4, 24, 24));
    painter.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("?"));
    return pixmap;
}

const QColor accent(116, 25, 227);

} // namespace

// Renders the converter's own widgets in their main states to PNG files under
// <build>/render/converter_widgets for visual review, and checks what each picture shows.
class TestRenderConverterWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void imageButtons();
    void arrowTip();
    void searchInput_data();
    void searchInput();
    void sliderWithBubble();
    void loadingButton();
    void hoverCards();
    void comboBox();
    void tableRowHover();
    void checkAndRadioIndicators();

private:
    // Returns the rendered picture as well as saving it, so a test can check the same pixels that
    // end up in the PNG.
    QImage show(QWidget* host, const QString& name);
    QDir m_dir;
};

void TestRenderConverterWidgets::initTestCase()
{
    m_dir = renderDir(QStringLiteral("converter_widgets"));
    QVERIFY(m_dir.mkpath(QStringLiteral(".")));
    useInterfaceFonts();
}

QImage TestRenderConverterWidgets::show(QWidget* host, const QString& name)
{
    // The 16 is the margin around the widget in the returned image. tableRowHover adds the same 16
    // when it turns a cell position into a pixel, so the two must change together.
    return showAndSaveRender(host, m_dir, name, 16);
}

void TestRenderConverterWidgets::imageButtons()
{
    QWidget host;
    host.setObjectName(QStringLiteral("host"));
    host.setStyleSheet(QStringLiteral(
        "QWidget#host { background: white; } StdButton { border: none; background: transparent; }"));
    host.resize(260, 60);
    // Indexed below as normal, hover, pressed and disabled. The accent belongs to the hover icon
    // alone, so finding it in the picture shows that the second button reacted to the enter event.
    const QList<QColor> colours { QColor(0x9C, 0x9C, 0x9C), accent, QColor(0x5C, 0x11, 0xB5),
        QColor(0xD0, 0xD0, 0xD0) };
    // The index picks both place and state: buttons start at x 10, 70, 130 and 190, and the last
    // one ends at 230, inside the 260 pixel host.
    for (int i = 0; i < 4; ++i) {
        auto* button = new StdButton(&host);
        button->setGeometry(10 + i * 60, 10, 40, 40);
        button->setIconSize(QSize(32, 32));
        button->setHoverPixmap(icon(colours.at(1)));
        button->setPressedPixmap(icon(colours.at(2)));
        button->setDisabledPixmap(icon(colours.at(3)));
        button->setNormalPixmap(icon(colours.at(0)));
        if (i == 1)
            sendEnter(button);
        // The press is never followed by a release, which keeps this button down while the picture
        // is taken.
        if (i == 2)
            QTest::mousePress(button, Qt::LeftButton);
        if (i == 3) {
            button->setEnabled(false);
            button->setRedPointOffset(20);
            button->setRedPoint(true, QStringLiteral("#FF5555"), QRect(0, 0, 8, 8));
        }
    }
    const QImage image = show(&host, QStringLiteral("std_button_normal_hover_pressed_disabled_badge"));
    QVERIFY(hasColourNear(image, accent));
    QVERIFY(hasColourNear(image, QColor(0xFF, 0x55, 0x55), 10));
}

void TestRenderConverterWidgets::arrowTip()
{
    QWidget host;
    host.resize(200, 100);
    auto* button = new StdButton(&host);
    button->setGeometry(90, 70, 16, 16);
    button->setTipText(QStringLiteral("Smaller files lose quality"));
    // The host is never shown here. The tip taken from the button is itself the widget that gets
    // rendered, so its text has to be set beforehand.
    ArrowTipWidget* tip = button->tip();
    const QImage image = show(tip, QStringLiteral("arrow_tip"));
    QVERIFY(hasColourNear(image, QColor(92, 92, 92), 6));
    QVERIFY(hasColourNear(image, Qt::white, 6));
}

void TestRenderConverterWidgets::searchInput_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("text");
    // Row names double as PNG file names, so they must be unique and valid in a path.
    QTest::newRow("search_input_empty_30") << 30 << QString();
    QTest::newRow("search_input_text_30") << 30 << QStringLiteral("holiday");
    QTest::newRow("search_input_text_24_icons") << 24 << QStringLiteral("holiday");
}

void TestRenderConverterWidgets::searchInput()
{
    QFETCH(int, height);
    QFETCH(QString, text);
    QWidget host;
    host.setObjectName(QStringLiteral("host"));
    host.setStyleSheet(QStringLiteral("QWidget#host { background: white; }"));
    host.resize(280, height + 20);
    auto* input = new StdSearchInput(&host);
    input->setGeometry(10, 10, 260, height);
    // The height also selects the icon variant: a new row with height 24 would get the custom
    // icons too.
    if (height == 24) {
        input->setCleanIcon(QStringLiteral(":/image/downloaded_search_x.png"), 20);
        input->setEnterIcon(QStringLiteral(":/image/downloaded_search_o.png"), 16);
    }
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // The row's text is set only once the exposed field reads as empty, so the picture shows
    // nothing but that text.
    QTRY_COMPARE(input->text(), QString());
    input->setText(text);
    const QImage image = show(&host, QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(hasColourNear(image, QColor(192, 192, 192), 6));
    // The clean button must be visible exactly when there is text: hidden for the empty row, shown
    // for "holiday". Since isVisible also needs visible parents, this relies on show leaving the
    // host on screen.
    QCOMPARE(input->cleanButton()->isVisible(), !text.isEmpty());
}

void TestRenderConverterWidgets::sliderWithBubble()
{
    QWidget host;
    host.setObjectName(QStringLiteral("host"));
    host.setStyleSheet(QStringLiteral("QWidget#host { background: white; }"));
    host.resize(300, 100);
    auto* slider = new ClickableSlider(&host, 0);
    slider->setOrientation(Qt::Horizontal);
    slider->setGeometry(20, 60, 260, 16);
    slider->setRange(0, 100);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // The bubble is enabled before the value changes, so that the move to 70 happens with it
    // switched on.
    slider->setBubbleEnabled(true);
    slider->setValue(70);
    show(&host, QStringLiteral("clickable_slider"));
    // The bubble is rendered by itself, and the colour check uses that picture, while the slider's
    // own picture is only saved. The cast is needed because bubble() gives const access and show
    // takes a plain QWidget pointer.
    const QImage bubble
        = show(const_cast<BubbleWidget*>(&slider->bubble()), QStringLiteral("slider_bubble_70"));
    QVERIFY(hasColourNear(bubble, accent, 60));
}

void TestRenderConverterWidgets::loadingButton()
{
    QWidget host;
    host.setObjectName(QStringLiteral("host"));
    host.setStyleSheet(QStringLiteral(
        "QWidget#host { background: white; } LoadingButton { border: 1px solid rgba(116, 25, 227, 0.4); "
        "border-radius: 4px; background: white; }"));
    host.resize(220, 40);
    auto* button = new LoadingButton(&host);
    button->move(10, 8);
    button->setText(QStringLiteral("Preview"));
    button->startLoading();
    // Waiting this way keeps the event loop running, so timers can advance the loading state
    // before the picture is taken.
    QTest::qWait(200);
    const QImage image = show(&host, QStringLiteral("loading_button"));
    // The border cannot satisfy this check by itself: the accent at 0.4 over white blends to about
    // (199, 163, 244), far from (116, 25, 227).
    QVERIFY(hasColourNear(image, accent));
    button->stopLoading();
}

void TestRenderConverterWidgets::hoverCards()
{
    QWidget page;
    page.setObjectName(QStringLiteral("page"));
    page.setStyleSheet(QStringLiteral(
        "QWidget#page { background: #F7F7F9; } HoverMoveWd { background: white; border: 1px solid #E4D6FA; "
        "border-radius: 12px; } HoverMoveWd QLabel { color: #101417; font-size: 14px; }"));
    page.resize(360, 140);
    QList<HoverMoveWd*> cards;
    for (int i = 0; i < 2; ++i) {
        auto* card = new HoverMoveWd(&page);
        card->setGeometry(20 + i * 170, 30, 150, 90);
        auto* label
            = new QLabel(i == 0 ? QStringLiteral("Converter") : QStringLiteral("Compressor (hovered)"), card);
        label->move(14, 34);
        cards << card;
    }
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    sendEnter(cards.at(1));
    // Card 1 starts at x 20 + 1 * 170 = 190 and y 30, and hovering lifts it by 3 pixels to y 27.
    // The check polls because the move may take time, and the picture is taken only after it has
    // ended.
    QTRY_COMPARE(cards.at(1)->pos(), QPoint(190, 27));
    const QImage image = show(&page, QStringLiteral("hover_cards"));
    QVERIFY(hasColourNear(image, QColor(0xE4, 0xD6, 0xFA), 6));
}

void TestRenderConverterWidgets::comboBox()
{
    QWidget host;
    host.resize(240, 200);
    auto* combo = new CustomCombos(&host);
    combo->setGeometry(20, 20, 180, 28);
    combo->addItems({ QStringLiteral("128 kbps"), QStringLiteral("192 kbps"), QStringLiteral("320 kbps") });
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    show(&host, QStringLiteral("custom_combo_closed"));
    // The popup is a window of its own and would not appear in a picture of the host, so it is
    // rendered through the view's top-level window.
    combo->showPopup();
    QTRY_VERIFY(combo->view()->isVisible());
    QTest::qWait(50);
    const QImage popup = show(combo->view()->window(), QStringLiteral("custom_combo_popup"));
    QVERIFY(hasColourNear(popup, QColor(0xDE, 0xE3, 0xEF), 6));
    combo->hidePopup();
}

void TestRenderConverterWidgets::tableRowHover()
{
    QTableWidget table(4, 3);
    table.setStyleSheet(QStringLiteral("QTableWidget { background: white; border: none; } "
                                       "QTableWidget::item:hover { background: #F1F4F8; }"));
    table.verticalHeader()->hide();
    table.setHorizontalHeaderLabels(
        { QStringLiteral("Format"), QStringLiteral("Size"), QStringLiteral("Codec") });
    const QStringList formats { QStringLiteral("MP4"), QStringLiteral("MKV"), QStringLiteral("MOV"),
        QStringLiteral("AVI") };
    for (int row = 0; row < 4; ++row) {
        table.setItem(row, 0, new QTableWidgetItem(formats.at(row)));
        table.setItem(row, 1, new QTableWidgetItem(QStringLiteral("1920*1080")));
        table.setItem(row, 2, new QTableWidgetItem(QStringLiteral("H.264")));
    }
    // setItemDelegate does not take ownership; the parent argument makes the table delete the
    // delegate.
    auto* delegate = new TableRowHoverDelegate(&table, &table);
    table.setItemDelegate(delegate);
    table.resize(320, 150);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    // Emitting the signal by hand replaces real pointer movement. It names only the middle cell of
    // row 2, yet the whole row is expected to change.
    emit table.itemEntered(table.item(2, 1));
    const QImage image = show(&table, QStringLiteral("table_row_hover"));
    // Every cell of the hovered row carries the hover background, the others do not.
    const auto background = [&](int row, int column) {
        // visualItemRect works in viewport coordinates, so the point is mapped to the table, which
        // adds the header height, and then shifted by the picture margin. With a header h pixels
        // tall, a cell at viewport (0, y) is sampled at (20, y + h + 19), close to the cell's
        // corner and clear of its text.
        const QRect cell = table.visualItemRect(table.item(row, column));
        return image.pixelColor(
            QPoint(16, 16) + table.viewport()->mapTo(&table, cell.topLeft() + QPoint(4, 3)));
    };
    for (int column = 0; column < 3; ++column) {
        QCOMPARE(background(2, column), QColor(0xF1, 0xF4, 0xF8));
        QCOMPARE(background(1, column), QColor(Qt::white));
    }
}

void TestRenderConverterWidgets::checkAndRadioIndicators()
{
    // Reads the style sheet from the source tree, so HARLUNE_SOURCE_DIR must be set or the open
    // check fails.
    QFile qss(
        qEnvironmentVariable("HARLUNE_SOURCE_DIR") + QStringLiteral("/resources/converter/qss/default.qss"));
    QVERIFY(qss.open(QIODevice::ReadOnly));
    QWidget host;
    host.setObjectName(QStringLiteral("host"));
    host.setStyleSheet(
        QString::fromUtf8(qss.readAll()) + QStringLiteral(" QWidget#host { background: white; }"));
    auto* grid = new QGridLayout(&host);
    const QStringList states { QStringLiteral("Unchecked"), QStringLiteral("Checked"),
        QStringLiteral("Disabled"), QStringLiteral("Checked, disabled") };
    // Odd rows are checked and the first two are enabled, which matches the order of the labels:
    // row 1 is checked and enabled, row 3 checked and disabled.
    for (int i = 0; i < states.size(); ++i) {
        auto* check = new QCheckBox(states.at(i));
        check->setChecked(i % 2 == 1);
        check->setEnabled(i < 2);
        auto* radio = new QRadioButton(states.at(i));
        // Radio buttons with the same parent exclude each other by default, so checking row 3
        // would clear row 1.
        radio->setAutoExclusive(false);
        radio->setChecked(i % 2 == 1);
        radio->setEnabled(i < 2);
        grid->addWidget(check, i, 0);
        grid->addWidget(radio, i, 1);
    }
    host.resize(380, 160);
    const QImage image = show(&host, QStringLiteral("check_and_radio_indicators"));
    QVERIFY(hasColourNear(image, accent, 6));
}

HARLUNE_TEST_MAIN(TestRenderConverterWidgets)
#include "tst_render_converter_widgets.moc"
