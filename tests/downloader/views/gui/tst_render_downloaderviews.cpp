/*
 * Draws the downloader's widgets with the application style sheet and checks the resulting pixels.
 * Initialisation installs the fonts, the resources, the sheet and one shared fake backend, which
 * the later tests rely on. Some tests feed records to a page and save its picture through check(),
 * which asks for more than two colours. Others grab a single button, row or list and measure it
 * with the colour helpers above the class, so their limits are in the units of those helpers.
 */
#include "common/widgets/ImageButton.h"
#include "downloader/views/downloading/DownloadingMenu.h"
#include "downloader/views/downloading/DownloadingOperateWd.h"
#include "downloader/views/downloading/DownloadingWd.h"
#include "downloader/views/downloading/StopDownloadMessageBox.h"
#include "downloader/views/library/DownloadBaseListWidget.h"
#include "downloader/views/library/DownloadedMainWd.h"
#include "downloader/views/library/DownloadedMenu.h"
#include "downloader/views/library/DownloadedWd.h"
#include "downloader/views/library/MusicWd.h"
#include "downloader/views/library/QuintorMenu.h"
#include "downloader/views/player/PlayerWidget.h"
#include "downloader/views/player/PlaylistWd.h"
#include "downloader/views/player/VolumeWd.h"
#include "tests/downloader/views/LibraryFixture.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QResource>
#include <QScrollBar>
#include <QtTest>
#include <QtMath>

#include <memory>

using namespace WidgetTestSupport;

namespace {

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double luminance(const QColor& colour)
{
    // Takes a channel from 0 to 1. The dark end is a straight line and the rest a power curve; 0
    // stays 0 and 1 stays 1, so white has luminance 1 because the three weights add up to 1.
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : qPow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // Putting the lighter colour on top makes the order of the arguments irrelevant and the result
    // at least 1. The 0.05 keeps black from dividing by zero: white on black is 1.05 / 0.05 = 21.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Sum of the three channel differences, from 0 for equal colours to 765 for black against white.
// Alpha is ignored.
int distance(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

// The widget's own painting over a backdrop of one colour.
QImage paintedOver(QWidget* widget, const QColor& backdrop)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(backdrop);
    // DrawChildren alone leaves out DrawWindowBackground, so the backdrop stays visible wherever
    // the widget paints nothing. With the default flags the window background would cover it.
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The share of pixels that stand clearly apart from the backdrop.
double inkShare(const QImage& image, const QColor& backdrop)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        // The comparison adds 1 or 0. A total difference of 60 or less, such as faint
        // antialiasing, does not count as ink.
        for (int x = 0; x < image.width(); ++x)
            ink += distance(image.pixelColor(x, y), backdrop) > 60;
    }
    // The cast comes first to avoid integer division: 300 of 10000 pixels give 0.03, not 0. The
    // image must not be empty.
    return double(ink) / (image.width() * image.height());
}

// The darkest pixel of the area: the core of its text.
QColor darkest(const QImage& image, const QRect& area)
{
    // White is the starting point, so an empty area returns white, which then fails a contrast
    // check on a light background.
    QColor result = Qt::white;
    // QRect's bottom() and right() are the last pixels inside it, hence <=. The area must lie
    // within the image; callers clip it first.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (luminance(c) < luminance(result))
                result = c;
        }
    }
    return result;
}

} // namespace

// Pictures of every view of the downloading queue, the library and the music player, written under
// <build>/render/downloader_views for review. Each must show something beyond a blank.
class TestRenderDownloaderViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void library();
    void downloading();
    void popups();
    void player();
    void buttonPictures_data();
    void buttonPictures();
    void selectedLibraryRow();
    void listsKeepTheirOwnLook();
    void textButtonsAreFlat_data();
    void textButtonsAreFlat();

private:
    QImage check(QWidget* widget, const QString& name);
    void checkPasteGuide(const QImage& picture);

    // Held by the test object and not by one test, so it outlives the pages that the tests create
    // as locals.
    std::unique_ptr<FakeLibraryBackend> m_backend;
    QDir m_dir;
};

void TestRenderDownloaderViews::initTestCase()
{
    useInterfaceFonts();
    // Has to come before the sheet is opened below, because the ":/" path is looked up in the
    // registered resources.
    QVERIFY(QResource::registerResource(QStringLiteral(HARLUNE_FENWISK_FILE_TEXT)));
    m_backend = std::make_unique<FakeLibraryBackend>();
    m_dir = renderDir(QStringLiteral("downloader_views"));
    // Creates the picture folder itself, parents included, and succeeds if it is already there.
    QVERIFY(m_dir.mkpath(QStringLiteral(".")));
    // The views as the program shows them: their buttons' pictures and the rows' selected look
    // come from its application style sheet.
    QFile sheet(QStringLiteral(":/qss/pelmora_harlune_dl.qss"));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
}

// Saves the widget's picture under name and hands it back for closer checks. A failure marks the
// test as failed but does not stop the caller, which still gets the picture.
QImage TestRenderDownloaderViews::check(QWidget* widget, const QString& name)
{
    const QImage picture = showAndSaveRender(widget, m_dir, name);
    // QVERIFY leaves its function with a plain return, which does not compile in one that returns
    // a QImage. The lambda returns void, so the macros can be used inside it.
    [&] {
        QVERIFY(!picture.isNull());
        QVERIFY2(colourCount(picture) > 2, qPrintable(name));
    }();
    return picture;
}

// Shared by the empty library and the empty downloading page, which must show the same guide. A
// failed check leaves this helper only; the caller runs on with the test marked as failed.
void TestRenderDownloaderViews::checkPasteGuide(const QImage& picture)
{
    // The card's tint and the "+" picture's two purples.
    QVERIFY(hasColourNear(picture, QColor(252, 249, 255), 4));
    // The last argument widens from line to line, so the card's tint is matched more strictly than
    // the purples.
    QVERIFY(hasColourNear(picture, QColor(235, 221, 255), 6));
    QVERIFY(hasColourNear(picture, QColor(185, 125, 255), 12));
}

void TestRenderDownloaderViews::library()
{
    DownloadedMainWd tabs;
    tabs.resize(1100, 700);
    QVector<LibraryItemPtr> records;
    const int kinds[] = { LibraryItem::Video, LibraryItem::Music, LibraryItem::Photo };
    for (int i = 0; i < 12; ++i) {
        // The kinds take turns, four records of each. The tags in the title let the picture show
        // how a row treats markup in a name.
        LibraryItemPtr item = makeRecord(100 + i, kinds[i % 3], QStringLiteral("Downloaded title %1: a <b>long</b> name").arg(i + 1));
        item->duration = QStringLiteral("03:%1").arg(10 + i);
        item->hasCc = i % 2;
        // Records 0 to 3 keep the state they were created with, so the picture holds both viewed
        // and other rows.
        if (i > 3)
            item->state = FILE_STATE_VIEWED;
        records << item;
    }
    tabs.onAllLibraryData(records);
    check(&tabs, QStringLiteral("library_all"));
    QTest::mousePress(tabs.tabs().at(1), Qt::LeftButton);
    check(&tabs, QStringLiteral("library_music"));
    // The filter is typed on the All page while the Music tab is in front; pressing the first tab
    // then brings up the page with no match.
    tabs.allPage()->searchEdit()->setText(QStringLiteral("nothing like this"));
    QTest::mousePress(tabs.tabs().at(0), Qt::LeftButton);
    check(&tabs, QStringLiteral("library_no_match"));
    DownloadedWd empty;
    empty.resize(900, 600);
    // An explicit empty list, so the page is drawn as loaded with nothing in it.
    empty.setLibraryItems({});
    checkPasteGuide(check(&empty, QStringLiteral("library_empty")));
}

void TestRenderDownloaderViews::downloading()
{
    DownloadingWd page;
    page.resize(1100, 700);
    QList<LibraryItemPtr> items;
    const int states[] = { 0x1, 0x2, 0x8, 0x10, 0x40, 0x2000 };
    for (int i = 0; i < 6; ++i) {
        LibraryItemPtr item = makeRecord(200 + i, LibraryItem::Video | LibraryItem::Downloading, QStringLiteral("Downloading clip %1").arg(i + 1));
        item->sourceUrl = QStringLiteral("https://video.example/watch?v=%1").arg(i);
        item->totalSize = 50 * 1024 * 1024;
        // Steps of 7 MiB: the last row has 42 of its 50 MiB, so each row shows a different share
        // and none goes past its total.
        item->downloadedSize = (i + 1) * 7 * 1024 * 1024;
        item->speed = 1024 * 1024;
        items << item;
    }
    // The rows are built before the flags are set. Each later change therefore has to be announced
    // through the backend's signal, the way a running queue would update a row.
    page.loadAllDbLibraryItemVec(items);
    for (int i = 0; i < 6; ++i) {
        items[i]->downloadFlags = states[i];
        // Only the row with flag 0x40 gets a failing HTTP code; the others report 200.
        items[i]->httpCode = states[i] == 0x40 ? 404 : 200;
        emit m_backend->sUpdateLibraryItem(items[i]);
    }
    check(&page, QStringLiteral("downloading"));
    // Nothing is loaded into this page, so it must come up with the paste guide by itself.
    DownloadingWd empty;
    empty.resize(900, 600);
    checkPasteGuide(check(&empty, QStringLiteral("downloading_empty")));
}

void TestRenderDownloaderViews::popups()
{
    // Parent of the three menus, which are created with new and deleted together with it at the
    // end of the test.
    QWidget row;
    auto* menu = new DownloadedMenu(&row);
    menu->setExtraEntriesVisible(false);
    check(menu, QStringLiteral("menu_library_row"));
    auto* quintor = new QuintorMenu(&row);
    check(quintor, QStringLiteral("menu_converter_tools"));
    auto* downloadingMenu = new DownloadingMenu(&row);
    downloadingMenu->setEndEntryVisible(true);
    check(downloadingMenu, QStringLiteral("menu_downloading_row"));
    StopDownloadMessageBox box(nullptr);
    box.setFixedSize(400, 240);
    check(&box, QStringLiteral("end_live_stream"));
}

void TestRenderDownloaderViews::player()
{
    PlayerWidget bar;
    // Only the bar is given a size; the queue and the volume popup are drawn at the size they
    // choose.
    bar.resize(1200, 66);
    check(&bar, QStringLiteral("player_bar"));
    PlaylistWd queue;
    check(&queue, QStringLiteral("play_queue"));
    VolumeWd volume(nullptr);
    check(&volume, QStringLiteral("volume"));
}

void TestRenderDownloaderViews::buttonPictures_data()
{
    QTest::addColumn<QString>("view");
    // Object name of the button, which the test passes to findChild(); renaming the button in its
    // view breaks the row here.
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("playerState"); // -1: the bar as it starts
    const QString bar = QStringLiteral("player");
    const QString play = QStringLiteral("playwd_playbtn");
    QTest::newRow("previous") << bar << QStringLiteral("playwd_prebtn") << -1;
    QTest::newRow("play") << bar << play << -1;
    // States are stored as int so that a negative value can mean that no state is set.
    QTest::newRow("pause while playing") << bar << play << int(AudioPlayer::PlayingState);
    QTest::newRow("play while paused") << bar << play << int(AudioPlayer::PausedState);
    QTest::newRow("next") << bar << QStringLiteral("playwd_nextbtn") << -1;
    QTest::newRow("volume") << bar << QStringLiteral("playwd_voicebtn") << -1;
    QTest::newRow("playlist") << bar << QStringLiteral("playwd_playlistbtn") << -1;
    QTest::newRow("delete all") << QStringLiteral("downloading") << QStringLiteral("downloading_emptyAllBtn") << -1;
    QTest::newRow("open file location") << QStringLiteral("downloading") << QStringLiteral("openFileBtn") << -1;
    QTest::newRow("library filter") << QStringLiteral("library") << QStringLiteral("downloaded_searchBtn") << -1;
}

// Each picture-only button shows its picture straight on its bar: not a bare push button, not an
// empty place, and no square of its own behind the picture.
void TestRenderDownloaderViews::buttonPictures()
{
    QFETCH(QString, view);
    QFETCH(QString, button);
    QFETCH(int, playerState);
    std::unique_ptr<QWidget> page;
    if (view == QLatin1String("player")) {
        auto bar = std::make_unique<PlayerWidget>();
        // The state is handed straight to the bar's slot, so the pause and play pictures can be
        // checked without a song playing.
        if (playerState >= 0)
            bar->onStateChanged(static_cast<AudioPlayer::State>(playerState));
        page = std::move(bar);
    } else if (view == QLatin1String("downloading")) {
        page = std::make_unique<DownloadingWd>();
    } else {
        // Any other view name ends up here, so a mistyped one shows as a button that is not found.
        page = std::make_unique<DownloadedWd>();
    }
    page->resize(1100, 700);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    auto* shown = page->findChild<QPushButton*>(button);
    QVERIFY(shown);
    // The yardstick: a button under the same application sheet with the same size and enabled
    // state, so a difference in the pictures comes from the named button's own look.
    QPushButton bare;
    bare.resize(shown->size());
    bare.setEnabled(shown->isEnabled());
    const QColor backdrop(0xFA, 0xFB, 0xFC);
    const QImage picture = paintedOver(shown, backdrop);
    QVERIFY2(picture != paintedOver(&bare, backdrop), "a bare push button");
    // More than 3 % of the area must be ink: a 32 by 32 button has 1024 pixels and needs at least
    // 31 of them.
    QVERIFY2(inkShare(picture, backdrop) > 0.03, "no picture");
    // Last valid indexes, not sizes: a width of 32 gives 31, and the samples sit at 1 and 30, one
    // pixel in from each edge.
    const int w = picture.width() - 1;
    const int h = picture.height() - 1;
    // The limit catches even a white square: white differs from the backdrop by 5 + 4 + 3 = 12,
    // which is not below 12.
    for (const QPoint& corner : { QPoint(1, 1), QPoint(w - 1, 1), QPoint(1, h - 1), QPoint(w - 1, h - 1) })
        QVERIFY2(distance(picture.pixelColor(corner), backdrop) < 12, "a square behind the picture");
}

// A chosen library row keeps the light selected look of the design, and its size, format and date
// stay readable on it.
void TestRenderDownloaderViews::selectedLibraryRow()
{
    DownloadedWd page;
    page.resize(900, 600);
    QVector<LibraryItemPtr> records;
    for (int i = 0; i < 3; ++i) {
        records << makeRecord(300 + i, LibraryItem::Video, QStringLiteral("Chosen title %1").arg(i + 1));
        // Sizes of 12, 24 and 36 MiB, so the size label has something to show; makeRecord() sets
        // none.
        records.last()->filesize = (i + 1) * 12 * 1024 * 1024;
    }
    page.setLibraryItems(records);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto* list = page.findChild<QListWidget*>(QStringLiteral("downloaded_tab"));
    QVERIFY(list);
    QCOMPARE(list->count(), 3);
    QWidget* row = list->itemWidget(list->item(1));
    QVERIFY(row);
    // A widget gets keyboard focus only in the active window, and the focused look is part of what
    // is checked below.
    QApplication::setActiveWindow(&page);
    // Sent to the row's widget and not to the list, so selecting has to work from the widget that
    // covers the item.
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(row->width() / 2, 6));
    QVERIFY(list->item(1)->isSelected());
    QTRY_VERIFY(list->hasFocus());
    saveRender(&page, m_dir, QStringLiteral("library_selected_row"));

    // Grabbing the viewport, not the list, gives the picture the same origin as visualItemRect()
    // and the mapped labels below.
    const QImage shown = list->viewport()->grab().toImage();
    const QRect cell = list->visualItemRect(list->item(1));
    const QColor background = shown.pixelColor(cell.left() + 3, cell.center().y());
    // One flat colour down the row's free left edge: no frame or shading of the focused row.
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x : { cell.left(), cell.left() + 3 })
            QVERIFY2(distance(shown.pixelColor(x, y), background) < 8, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
    }
    // The background must be far from the platform's highlight in both groups, since a palette may
    // use another colour once the window is inactive.
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive })
        QVERIFY2(distance(background, list->palette().color(group, QPalette::Highlight)) > 60,
            qPrintable(background.name()));
    for (const char* name : { "downloadedSizeLabel", "downloadedFormatLabel", "downloadedDateLabel" }) {
        auto* label = row->findChild<QLabel*>(QLatin1String(name));
        QVERIFY(label);
        QVERIFY(!label->text().isEmpty());
        // Moves the label into the viewport's coordinates. The clip in the next step keeps a label
        // that reaches past the picture from being sampled outside it.
        const QRect area(label->mapTo(list->viewport(), QPoint()), label->size());
        const QColor text = darkest(shown, area.intersected(shown.rect()));
        // Uses the darkest pixel because antialiased edges blend into the background and would
        // make the text seem fainter than it is.
        QVERIFY2(contrast(text, background) >= 3.0,
            qPrintable(QStringLiteral("%1: %2 on %3").arg(QLatin1String(name), text.name(), background.name())));
    }
}

void TestRenderDownloaderViews::listsKeepTheirOwnLook()
{
    // A list of rows is borderless on the page with a slim scroll bar of its own, not a framed
    // box with the platform's bar and arrows.
    DownloadedWd page;
    page.resize(900, 600);
    QVector<LibraryItemPtr> records;
    // The rows together must be taller than the 600 pixel page, or the scroll bar would have no
    // reason to appear.
    for (int i = 0; i < 12; ++i)
        records << makeRecord(300 + i, LibraryItem::Music, QStringLiteral("Song %1").arg(i + 1));
    page.setLibraryItems(records);
    check(&page, QStringLiteral("library_scrolled"));
    DownloadBaseListWidget* list = nullptr;
    // Keeps the last visible list, as the page may hold hidden ones. It relies on check() having
    // shown the page; with no visible list the pointer stays null and the next check fails.
    for (DownloadBaseListWidget* each : page.findChildren<DownloadBaseListWidget*>())
        list = each->isVisible() ? each : list;
    QVERIFY(list);
    QCOMPARE(list->frameWidth(), 0);
    QScrollBar* bar = list->verticalScrollBar();
    // Waits, because the scroll bar appears only once the layout has settled.
    QTRY_VERIFY(bar->isVisible());
    QCOMPARE(bar->width(), 10);
}

void TestRenderDownloaderViews::textButtonsAreFlat_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("button");
    // Expected colours at the button's left rim and a few pixels further in.
    QTest::addColumn<QColor>("edge");
    QTest::addColumn<QColor>("inside");
    const QColor outline(0xDE, 0xE3, 0xEF);
    const QColor accent(185, 125, 255);
    QTest::newRow("start all") << "downloading" << "downloading_startallBtn" << outline << QColor(Qt::white);
    QTest::newRow("pause all") << "downloading" << "downloading_pausedAllBtn" << outline << QColor(Qt::white);
    // Rim and inside are the same accent: this button is filled, while the two above are white
    // with an outline.
    QTest::newRow("play all") << "music" << "music_playallBtn" << accent << accent;
}

void TestRenderDownloaderViews::textButtonsAreFlat()
{
    // The page's text buttons have their own flat look: without a border of their own the
    // platform would draw its bevel, frame and gradient over their colour.
    QFETCH(QString, view);
    QFETCH(QString, button);
    QFETCH(QColor, edge);
    QFETCH(QColor, inside);
    std::unique_ptr<QWidget> page;
    if (view == QLatin1String("music"))
        page = std::make_unique<MusicWd>();
    else
        page = std::make_unique<DownloadingWd>();
    page->resize(1000, 600);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    auto* shown = page->findChild<QPushButton*>(button);
    QVERIFY(shown);
    // An empty page may have its button disabled, and the expected colours are those of the
    // enabled look.
    shown->setEnabled(true);
    const QImage picture = shown->grab().toImage();
    // Sampled at half height, away from the corners: x = 0 lies on the rim and x = 3 past it. The
    // match is exact, so even a slight gradient fails.
    QCOMPARE(picture.pixelColor(0, picture.height() / 2), edge);
    QCOMPARE(picture.pixelColor(3, picture.height() / 2), inside);
}

HARLUNE_TEST_MAIN(TestRenderDownloaderViews)
#include "tst_render_downloaderviews.moc"
