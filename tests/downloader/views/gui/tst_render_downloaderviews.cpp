#include "DownloadedMainWd.h"
#include "DownloadedMenu.h"
#include "DownloadedWd.h"
#include "DownloadingMenu.h"
#include "DownloadingOperateWd.h"
#include "DownloadingWd.h"
#include "ImageButton.h"
#include "LibraryFixture.h"
#include "MusicWd.h"
#include "PlayerWidget.h"
#include "PlaylistWd.h"
#include "QuintorMenu.h"
#include "StopDownloadMessageBox.h"
#include "TestEnvironment.h"
#include "VolumeWd.h"
#include "WidgetTestSupport.h"

#include <QDir>
#include <QLineEdit>
#include <QResource>
#include <QtTest>

#include <memory>

using namespace WidgetTestSupport;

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

private:
    QImage check(QWidget* widget, const QString& name);
    void checkPasteGuide(const QImage& picture);

    std::unique_ptr<FakeLibraryBackend> m_backend;
    QDir m_dir;
};

void TestRenderDownloaderViews::initTestCase()
{
    useInterfaceFonts();
    QVERIFY(QResource::registerResource(QStringLiteral(HARLUNE_FENWISK_FILE_TEXT)));
    m_backend = std::make_unique<FakeLibraryBackend>();
    m_dir = renderDir(QStringLiteral("downloader_views"));
    QVERIFY(m_dir.mkpath(QStringLiteral(".")));
}

QImage TestRenderDownloaderViews::check(QWidget* widget, const QString& name)
{
    const QImage picture = showAndSaveRender(widget, m_dir, name);
    [&] {
        QVERIFY(!picture.isNull());
        QVERIFY2(colourCount(picture) > 2, qPrintable(name));
    }();
    return picture;
}

void TestRenderDownloaderViews::checkPasteGuide(const QImage& picture)
{
    // The card's tint and the "+" picture's two purples.
    QVERIFY(hasColourNear(picture, QColor(252, 249, 255), 4));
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
        LibraryItemPtr item = makeRecord(100 + i, kinds[i % 3], QStringLiteral("Downloaded title %1: a <b>long</b> name").arg(i + 1));
        item->duration = QStringLiteral("03:%1").arg(10 + i);
        item->hasCc = i % 2;
        if (i > 3)
            item->state = FILE_STATE_VIEWED;
        records << item;
    }
    tabs.onAllLibraryData(records);
    check(&tabs, QStringLiteral("library_all"));
    QTest::mousePress(tabs.tabs().at(1), Qt::LeftButton);
    check(&tabs, QStringLiteral("library_music"));
    tabs.allPage()->searchEdit()->setText(QStringLiteral("nothing like this"));
    QTest::mousePress(tabs.tabs().at(0), Qt::LeftButton);
    check(&tabs, QStringLiteral("library_no_match"));
    DownloadedWd empty;
    empty.resize(900, 600);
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
        item->downloadedSize = (i + 1) * 7 * 1024 * 1024;
        item->speed = 1024 * 1024;
        items << item;
    }
    page.loadAllDbLibraryItemVec(items);
    for (int i = 0; i < 6; ++i) {
        items[i]->downloadFlags = states[i];
        items[i]->httpCode = states[i] == 0x40 ? 404 : 200;
        emit m_backend->sUpdateLibraryItem(items[i]);
    }
    check(&page, QStringLiteral("downloading"));
    DownloadingWd empty;
    empty.resize(900, 600);
    checkPasteGuide(check(&empty, QStringLiteral("downloading_empty")));
}

void TestRenderDownloaderViews::popups()
{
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
    bar.resize(1200, 66);
    check(&bar, QStringLiteral("player_bar"));
    PlaylistWd queue;
    check(&queue, QStringLiteral("play_queue"));
    VolumeWd volume(nullptr);
    check(&volume, QStringLiteral("volume"));
}

HARLUNE_TEST_MAIN(TestRenderDownloaderViews)
#include "tst_render_downloaderviews.moc"
