/*
 * Each test lays its controls out on a local host widget, passes it to show(), which saves a
 * picture and returns it as an image, and then looks for expected colours in that image.
 * initTestCase must run first, because it prepares the output folder, the fonts and the theme
 * colours that the later checks rely on. The checks are loose on purpose of tolerance: they look
 * for a colour near a given value, for a minimum number of distinct colours, or for two pictures
 * that differ. Hover is produced by sending enter and leave events, so the real pointer plays no
 * part.
 */
#include "common/widgets/Button.h"
#include "common/widgets/ButtonV2.h"
#include "common/widgets/CustomShadowEffect.h"
#include "common/widgets/FocusLineEdit.h"
#include "common/widgets/IconDropdown.h"
#include "common/widgets/IconRedPointButton.h"
#include "common/widgets/ImageButton.h"
#include "common/widgets/KitServices.h"
#include "common/widgets/LSlider.h"
#include "common/widgets/LoadingWd.h"
#include "common/widgets/MenuButton.h"
#include "common/widgets/NetworkError.h"
#include "common/widgets/OfflinePage.h"
#include "common/widgets/StdCheckIconButton.h"
#include "common/widgets/StdIconDropdown.h"
#include "common/widgets/StdIconDropdownGray.h"
#include "common/widgets/StdIconHoverButton.h"
#include "common/widgets/StdLabel.h"
#include "common/widgets/StdLineedit.h"
#include "common/widgets/StdLoading.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace WidgetTestSupport;

namespace {

// Draws a 24x24 rounded square centred in a 32x32 transparent pixmap. The flat colour makes the
// icon easy to find in a picture. The transparent fill is needed because a new pixmap has
// undefined content.
QPixmap icon(const QColor& colour)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(4, 4, 24, 24), 6, 6);
    return pixmap;
}

// Equal to the appButton colour set in initTestCase. Change both together, or networkError will
// look for a colour the theme no longer supplies.
const QColor accent(116, 25, 227);

} // namespace

// Renders every control of the kit in its main states to PNG files under <build>/render/controls
// for visual review, and checks that each picture shows what the widget is made of.
class TestRenderControls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void labelsAndEdits();
    void checkIconButton_data();
    void checkIconButton();
    void passwordEye();
    void dropdowns();
    void dropdownPopup();
    void downloaderButtons();
    void spinners();
    void loadingPanel();
    void networkError();
    void offlinePage_data();
    void offlinePage();
    void navigationColumn();
    void sliderAndShadow();

private:
    QImage show(QWidget* host, const QString& name);
    // Set once in initTestCase and read by every call to show().
    QDir m_dir;
};

void TestRenderControls::initTestCase()
{
    m_dir = renderDir(QStringLiteral("controls"));
    // Creates the folder itself along with missing parents, and stops here if that fails, before a
    // test tries to save into it.
    QVERIFY(m_dir.mkpath(QStringLiteral(".")));
    useInterfaceFonts();
    // The badge colour is looked for again in downloaderButtons as (0xFF, 0x55, 0x55).
    KitServices::setThemeColors({ { QStringLiteral("badge"), QStringLiteral("#FF5555") },
        { QStringLiteral("appButton"), QStringLiteral("rgb(116, 25, 227)") } });
}

// The 16 is the margin around the host in the returned image. Tests that read single pixels add 16
// to host coordinates, so the value and those sums must change together.
QImage TestRenderControls::show(QWidget* host, const QString& name)
{
    return showAndSaveRender(host, m_dir, name, 16);
}

void TestRenderControls::labelsAndEdits()
{
    QWidget host;
    host.setStyleSheet(QStringLiteral("QWidget { background: white; }"));
    auto* layout = new QVBoxLayout(&host);
    auto* label = new StdLabel;
    label->setText(QStringLiteral("Clickable label"));
    auto* edit = new StdLineedit;
    edit->setText(QStringLiteral("https://example.org/video"));
    auto* focusEdit = new FocusLineEdit;
    focusEdit->setPlaceholderText(QStringLiteral("Search"));
    // Adding to the layout makes the host the parent, so the controls are deleted along with it.
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(focusEdit);
    host.resize(260, 120);
    const QImage image = show(&host, QStringLiteral("labels_and_edits"));
    // A blank white host would give very few colours; smoothed text and borders give many.
    QVERIFY(colourCount(image) > 10);
}

// The row names double as picture file names, so they must stay unique and valid as such.
void TestRenderControls::checkIconButton_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("checked");
    QTest::newRow("check_icon_button_30") << 30 << false;
    QTest::newRow("check_icon_button_30_checked") << 30 << true;
    QTest::newRow("check_icon_button_40_checked") << 40 << true;
}

void TestRenderControls::checkIconButton()
{
    QFETCH(int, height);
    QFETCH(bool, checked);
    QWidget host;
    host.resize(240, height + 10);
    auto* button = new StdCheckIconButton(&host);
    button->setText(QStringLiteral("Download playlist"));
    button->setGeometry(5, 5, 230, height);
    button->setChecked(checked);
    const QImage image = show(&host, QString::fromLatin1(QTest::currentDataTag()));
    // Works in both directions: the accent must show when checked and must be absent when not.
    QCOMPARE(hasColourNear(image, accent), checked);
    QVERIFY(colourCount(image) > 10);
}

// Puts the four looks of one button side by side. The index holds two flags: 2 and above means
// checked, odd means hovered. So 0 is normal, 1 hover, 2 checked and 3 both, in the same order as
// the names.
void TestRenderControls::passwordEye()
{
    QWidget host;
    host.setStyleSheet(QStringLiteral("QWidget { background: white; } QPushButton { border: none; }"));
    host.resize(200, 50);
    auto* layout = new QHBoxLayout(&host);
    const QStringList names { QStringLiteral("normal"), QStringLiteral("hover"), QStringLiteral("checked"),
        QStringLiteral("checked_hover") };
    for (int i = 0; i < 4; ++i) {
        auto* eye = new StdIconHoverButton;
        // Must come before setChecked, which a button that isn't checkable ignores.
        eye->setCheckable(true);
        eye->setIconSize(QSize(20, 20));
        eye->setFixedSize(32, 32);
        eye->setNormalPixmap(QPixmap(QStringLiteral(":/image/pwd_normal@2x.png")));
        eye->setHoverPixmap(QPixmap(QStringLiteral(":/image/pwd_normal_active@2x.png")));
        eye->setCheckedPixmap(QPixmap(QStringLiteral(":/image/pwd_open@2x.png")));
        eye->setCheckedHoverPixmap(QPixmap(QStringLiteral(":/image/pwd_open_active@2x.png")));
        eye->setChecked(i >= 2);
        if (i % 2)
            sendEnter(eye);
        else
            sendLeave(eye);
        eye->setToolTip(names.at(i));
        layout->addWidget(eye);
    }
    const QImage image = show(&host, QStringLiteral("password_eye_states"));
    // Searches the whole row, so it shows that at least one state carries the accent but not which
    // one.
    QVERIFY(hasColourNear(image, accent));
}

void TestRenderControls::dropdowns()
{
    QWidget host;
    // The selector names the host alone. A plain QWidget rule would cascade into the dropdowns and
    // change the look being pictured.
    host.setStyleSheet(QStringLiteral("QWidget#host { background: white; }"));
    host.setObjectName(QStringLiteral("host"));
    auto* layout = new QVBoxLayout(&host);
    auto* plain = new StdIconDropdown;
    plain->addItems({ QStringLiteral("MP4 - 1080p"), QStringLiteral("MKV") });
    auto* gray = new StdIconDropdownGray;
    gray->addItems({ QStringLiteral("English"), QStringLiteral("Deutsch") });
    auto* box = new IconDropdown;
    box->addOption(QStringLiteral("720p"), 720);
    auto* disabled = new StdIconDropdown;
    disabled->addItem(QStringLiteral("Disabled"));
    disabled->setEnabled(false);
    for (QComboBox* combo : QList<QComboBox*> { plain, gray, box, disabled }) {
        combo->setFixedSize(200, 32);
        layout->addWidget(combo);
    }
    host.resize(240, 190);
    const QImage image = show(&host, QStringLiteral("dropdowns"));
    // A tolerance of 4 around F3F3F3 keeps the pure white background from counting as a match.
    QVERIFY(hasColourNear(image, QColor(0xF3, 0xF3, 0xF3), 4));
    QVERIFY(colourCount(image) > 10);
}

// Opens the list with a real mouse press and pictures box and popup separately, since the popup is
// a window of its own and doesn't appear in the host's picture.
void TestRenderControls::dropdownPopup()
{
    QWidget host;
    host.resize(260, 260);
    auto* gray = new StdIconDropdownGray(&host);
    gray->setGeometry(20, 20, 200, 32);
    QPixmap badge = icon(accent);
    gray->addItem(QStringLiteral("Best quality"));
    gray->addItem(QIcon(badge), QStringLiteral("Premium"));
    gray->addItems({ QStringLiteral("High"), QStringLiteral("Medium"), QStringLiteral("Low") });
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QTest::mousePress(gray, Qt::LeftButton);
    QTRY_VERIFY(gray->view()->isVisible());
    // view() is only the list; window() gives the top-level frame that holds it.
    QWidget* popup = gray->view()->window();
    // Gives the popup time to be laid out and painted before it is pictured.
    QTest::qWait(50);
    // Taken while the list is open, so it shows the box in its open state.
    const QImage closed = show(&host, QStringLiteral("dropdown_gray_open_box"));
    const QImage image = show(popup, QStringLiteral("dropdown_gray_popup"));
    QVERIFY(colourCount(image) > 5);
    // The accent is in the icon of the Premium item, so finding it shows that item icons are drawn
    // in the list.
    QVERIFY(hasColourNear(image, accent));
    gray->hidePopup();
    QVERIFY(!closed.isNull());
}

void TestRenderControls::downloaderButtons()
{
    // ImageButton is given file paths, so the icons are written to disk first. The folder is
    // declared before the host and therefore outlives the buttons that were given its paths.
    QTemporaryDir dir;
    const QString normal = dir.filePath(QStringLiteral("n.png"));
    const QString hover = dir.filePath(QStringLiteral("h.png"));
    const QString selected = dir.filePath(QStringLiteral("s.png"));
    icon(QColor(0x79, 0x79, 0x79)).save(normal);
    icon(QColor(0x1C, 0x8D, 0xFC)).save(hover);
    icon(QColor(0x1C, 0x8D, 0xFC)).save(selected);

    QWidget host;
    host.setObjectName(QStringLiteral("host"));
    host.setStyleSheet(QStringLiteral("QWidget#host { background: white; }"));
    host.resize(420, 140);
    auto* plainButton = new Button(&host);
    plainButton->setText(QStringLiteral("Button"));
    plainButton->setGeometry(10, 10, 90, 30);
    auto* v2 = new ButtonV2(&host);
    v2->setGeometry(110, 10, 90, 30);
    v2->setRadius(8);
    v2->setBorderColor(QColor(0xDF, 0xE5, 0xEA));
    v2->setBackgroundColors(QColor(116, 25, 227, 40), QColor(Qt::white));
    auto* v2Hover = new ButtonV2(&host);
    v2Hover->setGeometry(210, 10, 90, 30);
    v2Hover->setRadius(8);
    v2Hover->setBorderColor(accent);
    v2Hover->setBackgroundColors(QColor(116, 25, 227, 40), QColor(Qt::white));
    // Both ButtonV2 controls have the same background colours and radius, so they differ only in
    // border colour and in this enter event.
    sendEnter(v2Hover);

    // The tabs start at 10, 140 and 270. Each is 120 wide with a gap of 10, and the last ends at
    // 390, inside the 420 wide host.
    int x = 10;
    for (const QString& state :
        { QStringLiteral("normal"), QStringLiteral("hover"), QStringLiteral("selected") }) {
        auto* tab = new ImageButton(&host);
        tab->setGeometry(x, 60, 120, 30);
        tab->setPixmaps(normal, hover, selected);
        tab->setText(QStringLiteral("Library"));
        if (state == QLatin1String("hover"))
            sendEnter(tab);
        if (state == QLatin1String("selected"))
            tab->setChecked(true);
        x += 130;
    }
    auto* red = new IconRedPointButton(&host);
    red->setGeometry(10, 100, 40, 32);
    red->setIconSize(QSize(24, 24));
    red->setNormalPixmap(icon(QColor(0x9C, 0x9C, 0x9C)));
    red->setHoverPixmap(icon(accent));
    red->setStyleSheet(QStringLiteral("border: none;"));
    sendLeave(red);
    // An 8x8 dot in the top left corner of the button; the badge colour check below looks for it.
    red->setRedPointGeometry(true, QRect(0, 0, 8, 8));
    const QImage image = show(&host, QStringLiteral("downloader_buttons"));
    QVERIFY(hasColourNear(image, QColor(0xFF, 0x55, 0x55), 10));
    // Hover and selected icons share this blue, so one match doesn't tell which of the two tabs
    // was drawn with it.
    QVERIFY(hasColourNear(image, QColor(0x1C, 0x8D, 0xFC), 10));
}

// Shows three spinners with default dots, a fourth whose dots range from 1 to 6, and one in image
// mode.
void TestRenderControls::spinners()
{
    QWidget host;
    host.setObjectName(QStringLiteral("host"));
    host.setStyleSheet(QStringLiteral("QWidget#host { background: white; }"));
    host.resize(300, 60);
    auto* layout = new QHBoxLayout(&host);
    for (int i = 0; i < 4; ++i) {
        auto* dots = new StdLoading;
        dots->setFixedSize(40, 40);
        if (i == 3) {
            dots->setMaxDotSize(6);
            dots->setMinDotSize(1);
        }
        layout->addWidget(dots);
    }
    auto* image = new StdLoading;
    image->enableImageMode();
    image->setFixedSize(32, 32);
    layout->addWidget(image);
    const QImage picture = show(&host, QStringLiteral("spinners"));
    // Close to the accent constant but not the same: green is 47 here and 25 there.
    QVERIFY(hasColourNear(picture, QColor(116, 47, 226)));
}

void TestRenderControls::loadingPanel()
{
    QWidget host;
    host.setObjectName(QStringLiteral("host"));
    host.setStyleSheet(QStringLiteral("QWidget#host { background: white; }"));
    host.resize(600, 300);
    auto* label = new QLabel(QStringLiteral("Page content under the loading panel"), &host);
    label->move(20, 20);
    // Created after the label, so it is stacked above it and the page content lies underneath.
    auto* loading = new LoadingWd(&host);
    loading->setGeometry(0, 0, 600, 300);
    const QImage image = show(&host, QStringLiteral("loading_panel"));
    QVERIFY(colourCount(image) > 5);
    // The dark rounded backdrop in the middle.
    const QColor middle = image.pixelColor(16 + 300, 16 + 150 - 45);
    // The sample is at the middle of the width and 45 pixels above the middle of the height, (316,
    // 121) in the image. The bare host would give a lightness of 255 there.
    QVERIFY(middle.lightness() < 220);
}

// Pictures the panel before and after a retry. The slot is called directly, so the result doesn't
// depend on where the button lies.
void TestRenderControls::networkError()
{
    NetworkError panel;
    panel.resize(300, 380);
    const QImage idle = show(&panel, QStringLiteral("network_error"));
    QVERIFY(hasColourNear(idle, accent));
    panel.onRetryButtonClicked();
    const QImage retrying = show(&panel, QStringLiteral("network_error_retrying"));
    QVERIFY(idle != retrying);
}

void TestRenderControls::offlinePage_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("smallest") << QSize(0, 0);
    QTest::newRow("page") << QSize(900, 560);
}

// Besides colours, checks that the layout still fits at the smallest size the host allows.
void TestRenderControls::offlinePage()
{
    QFETCH(QSize, size);
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    // Without margins the page fills the host, so the host's minimum is that of the page.
    layout->setContentsMargins(0, 0, 0, 0);
    auto* page = new OfflinePage(&host);
    layout->addWidget(page);
    // expandedTo takes the larger value in each direction, so the (0, 0) row becomes exactly the
    // minimum size.
    host.resize(size.expandedTo(host.minimumSizeHint()));
    // Named after the actual size, because the smallest one isn't known until the layout has been
    // measured.
    const QImage picture = show(&host, QStringLiteral("offline_page_%1x%2").arg(host.width()).arg(host.height()));
    QVERIFY(!picture.isNull());
    // The picture's halo, the button's accent and the black sentence all show.
    QVERIFY(hasColourNear(picture, accent));
    QVERIFY(hasColourNear(picture, QColor(243, 229, 252), 12));
    QVERIFY(hasColourNear(picture, Qt::black, 60));
    // Nothing of it is cut: the sentence has the height its lines need, the button its text.
    QLabel* text = page->textLabel();
    // A wrapped label needs more height as it gets narrower, so the height is compared with the
    // need at its present width.
    QVERIFY(text->height() >= text->heightForWidth(text->width()));
    QPushButton* button = page->tryAgainButton();
    QVERIFY(button->width() >= button->sizeHint().width());
    // geometry() is relative to the parent widget, so this comparison holds for parts that are
    // direct children of the page.
    for (QWidget* part : { static_cast<QWidget*>(text), static_cast<QWidget*>(button) })
        QVERIFY(page->rect().contains(part->geometry()));
}

// Pictures the same column with the first button checked, with the third hovered, and after a
// click on the second.
void TestRenderControls::navigationColumn()
{
    QWidget column;
    column.setObjectName(QStringLiteral("column"));
    // Set on the column and passed down to its children, so the buttons are styled by their type
    // name and their checked and hover states.
    column.setStyleSheet(QStringLiteral(
        "QWidget#column { background: #F7F7F9; } MenuButton { background: transparent; border: none; } "
        "MenuButton QLabel { font-size: 14px; color: #797979; } MenuButton:checked, MenuButton:hover { "
        "background: #E4D6FA; }"));
    column.resize(200, 120);
    const QStringList titles { QStringLiteral("Converter"), QStringLiteral("Compressor"),
        QStringLiteral("Trimmer") };
    QList<MenuButton*> buttons;
    for (int i = 0; i < titles.size(); ++i) {
        auto* button = new MenuButton(&column);
        button->move(0, 10 + i * 36);
        button->setTitle(titles.at(i));
        button->setTextColor(QStringLiteral("#797979"));
        button->setIcons(icon(QColor(0x9C, 0x9C, 0x9C)), icon(accent));
        button->tailLabel()->setPixmap(icon(accent));
        buttons << button;
    }
    buttons.at(0)->setChecked(true);
    const QImage first = show(&column, QStringLiteral("navigation_first_checked"));
    // This is the background for checked and hovered buttons; nothing is hovered by an event yet,
    // so it comes from the checked one.
    QVERIFY(hasColourNear(first, QColor(0xE4, 0xD6, 0xFA), 6));
    sendEnter(buttons.at(2));
    // Saved for viewing only; the returned image isn't checked.
    show(&column, QStringLiteral("navigation_hover_third"));
    // Ends the hover first, so that the last picture differs from the first through the click and
    // not through a leftover highlight.
    sendLeave(buttons.at(2));
    QTest::mouseClick(buttons.at(1), Qt::LeftButton);
    const QImage second = show(&column, QStringLiteral("navigation_second_checked"));
    QVERIFY(first != second);
}

// The card is white on white, so anything darker just outside it must come from the shadow.
void TestRenderControls::sliderAndShadow()
{
    QWidget host;
    host.setObjectName(QStringLiteral("host"));
    host.setStyleSheet(QStringLiteral("QWidget#host { background: white; }"));
    host.resize(360, 220);
    auto* card = new QWidget(&host);
    card->setObjectName(QStringLiteral("card"));
    card->setStyleSheet(QStringLiteral("QWidget#card { background: white; border-radius: 8px; }"));
    card->setGeometry(40, 30, 280, 110);
    setCustomShadowEffect(card);
    auto* slider = new LSlider(Qt::Horizontal, &host);
    slider->setObjectName(QStringLiteral("playwd_progessbar"));
    slider->setGeometry(40, 170, 280, 20);
    // The range has to come first: the default maximum is 99, and a value of 350 set before it
    // would be cut to that.
    slider->setRange(0, 1000);
    slider->setValue(350);
    const QImage image = show(&host, QStringLiteral("shadow_and_slider"));
    // The shadow darkens the white around the card.
    QVERIFY(image.pixelColor(16 + 40 + 140, 16 + 30 + 110 + 8).lightness() < 255);
}

HARLUNE_TEST_MAIN(TestRenderControls)
#include "tst_render_controls.moc"
