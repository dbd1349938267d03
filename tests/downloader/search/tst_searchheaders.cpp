/*
 * Qt Test suite for the strip above the search results (SearchTitlesWd) and the header of the
 * batch download list (BatchTitleWd). initTestCase() replaces the global site list with
 * testSites(), from which the strips build their keyword tabs. init() installs hooks that record
 * event names, type changes and image requests; the type hook also emits the services' signal, so
 * a press in one strip reaches the others. The image hook hands out ids from 101 upwards, and the
 * tests answer those ids with solid images. Config, StoragePath and the language manager are
 * shared and not reset between tests.
 */
#include "downloader/app/SiteSources.h"
#include "downloader/app/TesselTranslatorManage.h"
#include "downloader/app/TextFormat.h"
#include "downloader/storage/Config.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/search/BatchTitleWd.h"
#include "downloader/views/search/SearchTitlesWd.h"
#include "downloader/views/search/model/SearchViewServices.h"
#include "tests/downloader/search/SearchTestSupport.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using SearchTestSupport::MarkingTranslator;

namespace {

// Builds one keyword tab entry. Leaving isCheck out omits the member, which differs from passing
// false: the strip treats an entry as marked when the member exists.
QJsonObject tab(const QString& key, const QString& name, const QJsonValue& isCheck = QJsonValue::Undefined)
{
    QJsonObject entry { { "key", key }, { "name", name } };
    // Undefined means "no argument given"; false and null are real JSON values and would be
    // written.
    if (!isCheck.isUndefined())
        entry.insert("isCheck", isCheck);
    return entry;
}

// Each site covers one way of marking the starting tab: site 1 has one entry marked true, 7 one
// marked false, 4 two marked entries and 5 none.
QJsonArray testSites()
{
    return QJsonArray {
        QJsonObject { { "searchSiteType", 1 },
            { "keywordSerch",
                QJsonArray { tab("Videos", "Videos", true), tab("Music", "Music"), tab("Shorts", "Shorts") } } },
        QJsonObject { { "searchSiteType", 7 },
            { "keywordSerch", QJsonArray { tab("tiktok_videos", "Videos"), tab("tiktok_live", "LIVE", false) } } },
        QJsonObject { { "searchSiteType", 4 },
            { "keywordSerch",
                QJsonArray { tab("tracks", "Tracks", false), tab("sets", "Sets", true), tab("people", "People") } } },
        QJsonObject { { "searchSiteType", 5 }, { "keywordSerch", QJsonArray { tab("a", "A"), tab("b", "B") } } },
    };
}

// Finds the keyword tabs among the other buttons by their "key" property and sorts them by x, so
// that index 0 is the leftmost. Buttons whose deletion is still pending are found too, so callers
// that rebuild a strip flush deferred deletes first.
QList<QPushButton*> keywordTabs(SearchTitlesWd& strip)
{
    QList<QPushButton*> tabs;
    for (QPushButton* button : strip.findChild<QWidget*>("tabs_wd")->findChildren<QPushButton*>()) {
        if (button->property("key").toString() == QLatin1String("tabs"))
            tabs << button;
    }
    std::sort(tabs.begin(), tabs.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
    return tabs;
}

// A new QImage holds uninitialised pixels, so it is filled before use. The alpha channel matters
// for the check of rounded corners.
QImage solidImage(int width, int height, const QColor& colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

} // namespace

class TestSearchHeaders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keywordTabsFromSiteList_data();
    void keywordTabsFromSiteList();
    void keywordTabPressChangesTypeEverywhere();
    void channelTabAddresses_data();
    void channelTabAddresses();
    void accountTabAddresses_data();
    void accountTabAddresses();
    void headerPagesAndHeights();
    void headerTextsAndImages();
    void coverImageFitting();
    void batchButtonsAndFilterButton();
    void stripLanguageChange();
    void typeNamesAndQualityFollowTheLanguage();

    void formatSwitchesQualities();
    void downloadSendsTypeAndQuality_data();
    void downloadSendsTypeAndQuality();
    void quickSecondDownloadIgnored();
    void folderChoice();
    void skipSettingStaysInStep();
    void formatFromSettingsAndLayouts();

    void renderScreens();

private:
    // Event names only; the hook drops the category and the parameters.
    QStringList m_events;
    // Site type and type key of each requested change, in order.
    QList<QPair<int, QString>> m_typeChanges;
    // The position of an address gives its request id: the first since init() has 101, the second
    // 102.
    QStringList m_imageRequests;
    // Holds the folders made by folderChoice() and is removed from disk together with the test
    // object.
    QTemporaryDir m_folders;
};

void TestSearchHeaders::initTestCase()
{
    QVERIFY(SearchTestSupport::registerEditionResources());
    WidgetTestSupport::useInterfaceFonts();
    // The function returns a reference to the global list, so this replaces the sites for the
    // whole process. It has to happen before a strip builds its tabs.
    siteSourceList() = testSites();
}

// Runs before every test function and data row, so the image ids start at 101 again each time.
void TestSearchHeaders::init()
{
    m_events.clear();
    m_typeChanges.clear();
    m_imageRequests.clear();
    SearchViewServices::Hooks hooks;
    hooks.sendEvent = [this](const QString&, const QString& name, const QString&, const QString&) { m_events << name; };
    // Records the change and passes it on through the services' signal, which the strips listen
    // to. Without the emit, pressing a tab in one strip would not check it in another strip of the
    // same site.
    hooks.changeSearchType = [this](int siteType, const QString& type) {
        m_typeChanges.append({ siteType, type });
        emit SearchViewServices::instance()->sChangeSearchType(siteType, type);
    };
    hooks.requestImage = [this](const QString& url) {
        m_imageRequests << url;
        // The address is added first, so the size is already 1 for the first request and its id is
        // 101.
        return 100 + m_imageRequests.size();
    };
    SearchViewServices::instance()->setHooks(hooks);
    BatchTitleWd::setFolderChooser({});
}

// Drops everything that refers to the finished test. The chooser set by folderChoice() refers to
// that function's local variables and must not stay installed.
void TestSearchHeaders::cleanup()
{
    SearchViewServices::instance()->setHooks({});
    BatchTitleWd::setFolderChooser({});
}

// The names column holds the shown texts from left to right, while checked holds the key of the
// checked tab, or an empty string when none is checked.
void TestSearchHeaders::keywordTabsFromSiteList_data()
{
    QTest::addColumn<int>("siteType");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("checked");

    QTest::newRow("YouTube") << 1 << QStringList { "Videos", "Music", "Shorts" } << "Videos";
    // A marked entry is checked whatever its value says; of two, the later wins.
    QTest::newRow("marked false") << 7 << QStringList { "Videos", "LIVE" } << "tiktok_live";
    QTest::newRow("two marked") << 4 << QStringList { "Tracks", "Sets", "People" } << "sets";
    QTest::newRow("none marked") << 5 << QStringList { "A", "B" } << "";
    // Site 9 is not in testSites(), so the strip ends up without tabs, even though it had those of
    // site 1 before.
    QTest::newRow("unknown site") << 9 << QStringList {} << "";
}

// Builds the tabs twice and looks at the second set. For site 4, "tracks" and "sets" are both
// marked, and the later one, "sets", ends up checked.
void TestSearchHeaders::keywordTabsFromSiteList()
{
    QFETCH(int, siteType);
    QFETCH(QStringList, names);
    QFETCH(QString, checked);

    SearchTitlesWd strip;
    // A second build replaces the first.
    strip.setSiteSearchTypes(1);
    strip.setSiteSearchTypes(siteType);
    // The strip is made wide and shown so that its layout runs and gives each tab its own x, which
    // keywordTabs() sorts by.
    strip.resize(1000, strip.height());
    strip.show();
    // Deletes widgets that wait for a deferred delete. Otherwise the tabs of the first build could
    // still be found and counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<QPushButton*> tabs = keywordTabs(strip);
    QStringList shown;
    QString checkedKey;
    for (QPushButton* button : tabs) {
        shown << button->text();
        QCOMPARE(button->property("searchSiteType").toInt(), siteType);
        QVERIFY(button->isCheckable());
        // Short names such as "A" still get a tab at least 76 wide.
        QVERIFY(button->minimumWidth() >= 76);
        if (button->isChecked())
            checkedKey = button->property("searchType").toString();
    }
    QCOMPARE(shown, names);
    QCOMPARE(checkedKey, checked);

    // Hides the tabs without deleting them, so the pointers collected above are still valid here.
    strip.setTabsVisible(false);
    for (QPushButton* button : tabs)
        QVERIFY(button->isHidden());
}

// A press goes through the hook to every strip of the same site. It also decides about the filter
// bar, which belongs to the "Videos" tab of site 1 and adds 60 to the height.
void TestSearchHeaders::keywordTabPressChangesTypeEverywhere()
{
    SearchTitlesWd youtube;
    SearchTitlesWd youtube2;
    SearchTitlesWd tiktok;
    youtube.setSiteSearchTypes(1);
    youtube2.setSiteSearchTypes(1);
    tiktok.setSiteSearchTypes(7);
    // "Videos" is the checked tab after the build, but the filter bar is not open yet; it opens on
    // a type change.
    QCOMPARE(youtube.height(), 60);
    // Before any tabs exist, changes and visibility do nothing.
    SearchTitlesWd bare;
    bare.setTabsVisible(false);
    bare.onSearchTypeChange(1, "Music");

    // Tab 1 is "Music". The second strip of site 1 must follow without being touched itself.
    QTest::mousePress(keywordTabs(youtube).at(1), Qt::LeftButton);
    QCOMPARE(m_typeChanges, (QList<QPair<int, QString>> { { 1, "Music" } }));
    QVERIFY(!youtube.isFilterBarVisible());
    QCOMPARE(youtube.height(), 60);
    QVERIFY(keywordTabs(youtube2).at(1)->isChecked());
    QVERIFY(!keywordTabs(youtube2).at(0)->isChecked());
    // The other site's strip keeps its tabs.
    QVERIFY(keywordTabs(tiktok).at(1)->isChecked());

    QTest::mousePress(keywordTabs(youtube).at(0), Qt::LeftButton);
    QVERIFY(youtube.isFilterBarVisible());
    // The plain height of 60 plus 60 for the filter bar.
    QCOMPARE(youtube.height(), 120);
    QTest::mousePress(keywordTabs(youtube).at(2), Qt::LeftButton);
    // "Shorts" closes the bar again, so the height follows the type in both directions.
    QCOMPARE(youtube.height(), 60);

    // TikTok's "Videos" tab is not YouTube's.
    QTest::mousePress(keywordTabs(tiktok).at(0), Qt::LeftButton);
    QVERIFY(!tiktok.isFilterBarVisible());
    // The change carries the key from the site list, tiktok_videos, and not the shown name
    // "Videos".
    QCOMPARE(m_typeChanges.last(), qMakePair(7, QStringLiteral("tiktok_videos")));
    QVERIFY(keywordTabs(tiktok).at(0)->isChecked());

    // A type no tab has leaves the tabs as they are.
    youtube.onSearchTypeChange(1, "Podcasts");
    // Tab 2, "Shorts", was the last one pressed and stays checked.
    QVERIFY(keywordTabs(youtube).at(2)->isChecked());
}

// Start address, pressed button and expected address. The rows cover a missing tab part, a
// trailing slash, and the search marker that may hang on the end.
void TestSearchHeaders::channelTabAddresses_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("expected");

    const QString channel = "https://www.youtube.com/@someone";
    QTest::newRow("videos to shorts with marker") << channel + "/videos&pelmorasearch=1" << "channel_short_btn"
                                                  << channel + "/shorts";
    // The live button leads to /streams, so its path part differs from the button's name.
    QTest::newRow("bare to live") << channel << "channel_live_btn" << channel + "/streams";
    QTest::newRow("streams to videos") << channel + "/streams" << "channel_video_btn" << channel + "/videos";
    QTest::newRow("trailing slash") << channel + "/" << "channel_video_btn" << channel + "/videos";
    // The marker is written with capitals here and follows a slash; both the marker and the slash
    // have to go.
    QTest::newRow("slash marker") << channel + "/shorts/&PelmoraSearch=1" << "channel_video_btn" << channel + "/videos";
    // The name itself ends in "videos" without a slash before that word, so it must not be taken
    // for a tab part and cut off.
    QTest::newRow("name with videos") << "https://www.youtube.com/@myvideos" << "channel_short_btn"
                                      << "https://www.youtube.com/@myvideos/shorts";
}

// A press strips the marker and the old tab part from the stored address, then adds the new part.
// Starting at /videos with the marker, the shorts button gives the bare channel address plus
// /shorts.
void TestSearchHeaders::channelTabAddresses()
{
    QFETCH(QString, url);
    QFETCH(QString, button);
    QFETCH(QString, expected);
    SearchTitlesWd strip;
    strip.setSearchUrl(url);
    strip.setHeaderPage(2);
    QSignalSpy changed(&strip, &SearchTitlesWd::sChannelSearchTypeChange);
    auto* pressed = strip.findChild<QPushButton*>(button);
    QTest::mousePress(pressed, Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    // The signal carries the button's "key" property first and the new address second. It has
    // already been emitted when the press returns.
    QCOMPARE(changed.first().at(0).toString(), pressed->property("key").toString());
    QCOMPARE(changed.first().at(1).toString(), expected);
}

// Like the channel rows, but with a query to keep: the tab part goes in before the question mark.
void TestSearchHeaders::accountTabAddresses_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("expected");

    const QString account = "https://www.tiktok.com/@someone";
    // The liked button writes /like, and lang=en has to end up behind it.
    QTest::newRow("liked before lang") << account + "?lang=en" << "account_liked_btn" << account + "/like?lang=en";
    QTest::newRow("videos to favorites") << account + "/videos" << "account_favorites_btn" << account + "/favorites";
    QTest::newRow("trailing slash") << account + "/" << "account_videos_btn" << account + "/videos";
    // Just the marker leaves the query; lang=de stays, and /like is replaced by /videos.
    QTest::newRow("marker and lang") << account + "/like?lang=de&pelmorasearch=1" << "account_videos_btn"
                                     << account + "/videos?lang=de";
}

// Same idea as the channel test, but on page 3 and with a delayed signal, so the result has to be
// waited for.
void TestSearchHeaders::accountTabAddresses()
{
    QFETCH(QString, url);
    QFETCH(QString, button);
    QFETCH(QString, expected);
    SearchTitlesWd strip;
    strip.setSearchUrl(url);
    strip.setHeaderPage(3);
    QSignalSpy changed(&strip, &SearchTitlesWd::sChannelSearchTypeChange);
    auto* pressed = strip.findChild<QPushButton*>(button);
    QTest::mousePress(pressed, Qt::LeftButton);
    // The address is built a moment after the press.
    QCOMPARE(changed.count(), 0);
    // Runs the event loop until the signal comes and gives up after a second, which then counts as
    // a failure.
    QVERIFY(changed.wait(1000));
    QCOMPARE(changed.first().at(0).toString(), pressed->property("key").toString());
    QCOMPARE(changed.first().at(1).toString(), expected);
}

// Page 0 is the keyword header, 1 the playlist, 2 the channel and 3 the account header. Each page
// sets the strip's height.
void TestSearchHeaders::headerPagesAndHeights()
{
    SearchTitlesWd strip;
    QCOMPARE(strip.headerPage(), 0);
    QCOMPARE(strip.height(), 60);
    // Page 0 comes last so that the strip is also seen shrinking from 168 back to 60.
    const QList<QPair<int, int>> heights { { 1, 122 }, { 2, 168 }, { 3, 168 }, { 0, 60 } };
    for (const auto& page : heights) {
        strip.setHeaderPage(page.first);
        QCOMPARE(strip.height(), page.second);
    }
    // The filter bar belongs to page 0. Page 1 keeps its 122 while the bar is on, and going back
    // gives 60 + 60 = 120, so the setting survives the page change.
    strip.setFilterBarVisible(true);
    QCOMPARE(strip.height(), 120);
    strip.setHeaderPage(1);
    QCOMPARE(strip.height(), 122);
    strip.setHeaderPage(0);
    QCOMPARE(strip.height(), 120);

    // Checking a type button through the setters emits nothing; out-of-range indexes do nothing.
    QSignalSpy changed(&strip, &SearchTitlesWd::sChannelSearchTypeChange);
    strip.setChannelType(1);
    QVERIFY(strip.findChild<QPushButton*>("channel_short_btn")->isChecked());
    strip.setChannelType(5);
    QVERIFY(strip.findChild<QPushButton*>("channel_short_btn")->isChecked());
    // The account buttons form a group of their own: changing the channel type leaves their first
    // button checked.
    QVERIFY(strip.findChild<QPushButton*>("account_videos_btn")->isChecked());
    strip.setAccountType(2);
    QVERIFY(strip.findChild<QPushButton*>("account_favorites_btn")->isChecked());
    QVERIFY(!strip.findChild<QPushButton*>("account_videos_btn")->isChecked());
    strip.setAccountType(-1);
    // Account changes are reported a moment late, so checking at once would miss a signal that was
    // still on its way.
    QTest::qWait(150);
    QCOMPARE(changed.count(), 0);

    // The first argument is the page number: 2 reaches the channel's button, while 4 belongs to no
    // page and leaves the account's button enabled.
    strip.setBatchButtonEnabled(2, false);
    QVERIFY(!strip.findChild<QPushButton*>("channel_batch_down")->isEnabled());
    strip.setBatchButtonEnabled(4, false);
    QVERIFY(strip.findChild<QPushButton*>("account_batch_down")->isEnabled());
}

// Fills the playlist, channel and account headers in turn. Their image requests get the ids 101
// and 102, which the replies further down refer to.
void TestSearchHeaders::headerTextsAndImages()
{
    SearchTitlesWd strip;
    strip.show();
    // Without a count the count label is hidden, and without an image address a built-in picture
    // is shown and no request is made.
    strip.setListHeader(true, QStringLiteral("A playlist"), QString(), QString());
    auto* playlistCount = strip.findChild<QLabel*>("playlist_video_cnt");
    QVERIFY(playlistCount->isHidden());
    QVERIFY(!strip.findChild<QLabel*>("playlist_avatar")->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(m_imageRequests.isEmpty());
    QVERIFY(strip.findChild<QLabel*>("playlist_title_text")->toolTip().contains("A playlist"));

    // Long enough not to fit, so the title is cut with an ellipsis while the tooltip keeps the
    // full text.
    const QString longTitle = QString(200, QLatin1Char('x'));
    strip.setListHeader(false, longTitle, QStringLiteral("https://img.example/c.jpg"), QStringLiteral("42"));
    auto* channelTitle = strip.findChild<QLabel*>("channel_title_text");
    QVERIFY(channelTitle->text().contains(QChar(0x2026)));
    QCOMPARE(channelTitle->toolTip(), smallTextHtml(longTitle));
    // The count is put in front of a text that starts with two spaces.
    QCOMPARE(strip.findChild<QLabel*>("channel_video_cnt")->text(), QStringLiteral("42  videos"));
    QVERIFY(!strip.findChild<QLabel*>("channel_video_cnt")->isHidden());
    QCOMPARE(m_imageRequests, QStringList { "https://img.example/c.jpg" });

    // The account header differs from the list headers: an empty count still shows the label, with
    // nothing before the two spaces. This is the second request and gets id 102.
    strip.setAccountHeader(QStringLiteral("someone"), QStringLiteral("https://img.example/a.jpg"), QString());
    QCOMPARE(strip.findChild<QLabel*>("account_video_cnt")->text(), QStringLiteral("  videos"));
    QVERIFY(!strip.findChild<QLabel*>("account_video_cnt")->isHidden());

    // Image replies go to the header whose request they answer; other ids and null images change nothing.
    auto* channelAvatar = strip.findChild<QLabel*>("channel_avatar");
    auto* accountAvatar = strip.findChild<QLabel*>("account_avatar");
    // The cache key changes when another pixmap is set, so an equal key shows that the label was
    // left alone.
    const qint64 channelKey = channelAvatar->pixmap(Qt::ReturnByValue).cacheKey();
    strip.onUpdateImage(999, solidImage(80, 80, Qt::red));
    strip.onUpdateImage(101, QImage());
    QCOMPARE(channelAvatar->pixmap(Qt::ReturnByValue).cacheKey(), channelKey);
    // Delivered through the services' signal this time, which also proves that the strip is
    // connected to it.
    emit SearchViewServices::instance()->sUpdateImage(101, solidImage(80, 80, Qt::red));
    QCOMPARE(channelAvatar->pixmap(Qt::ReturnByValue).toImage().pixelColor(40, 40), QColor(Qt::red));
    // Rounded: the corner stays transparent.
    QCOMPARE(channelAvatar->pixmap(Qt::ReturnByValue).toImage().pixelColor(1, 1).alpha(), 0);
    strip.onUpdateImage(102, solidImage(80, 80, Qt::blue));
    QCOMPARE(accountAvatar->pixmap(Qt::ReturnByValue).toImage().pixelColor(40, 40), QColor(Qt::blue));

    // Clears the playlist and channel pictures; the account picture stays.
    strip.clearHeaderImages();
    QVERIFY(channelAvatar->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(strip.findChild<QLabel*>("playlist_avatar")->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!accountAvatar->pixmap(Qt::ReturnByValue).isNull());

    // A newer playlist header with a count shows its count again.
    strip.setListHeader(true, QStringLiteral("Another"), QString(), QStringLiteral("7"));
    QVERIFY(!playlistCount->isHidden());
    strip.setPlaylistBatchText(QStringLiteral("Download Hashtag"));
    QCOMPARE(strip.findChild<QPushButton*>("playlist_batch_down")->text(), QStringLiteral("Download Hashtag"));
}

// Covers are drawn centred on a canvas of 180 by 100 with their proportions kept, and what they do
// not fill gets a light grey. The test pixels lie on row 50, the middle.
void TestSearchHeaders::coverImageFitting()
{
    SearchTitlesWd strip;
    auto* cover = strip.findChild<QLabel*>("playlist_avatar");
    strip.setListHeader(true, QStringLiteral("wide"), QStringLiteral("https://img.example/wide.jpg"), "1");
    strip.onUpdateImage(101, solidImage(400, 100, Qt::red));
    QImage canvas = cover->pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(canvas.size(), QSize(180, 100));
    // A 400 by 100 picture scales down to 180 by 45. It spans the full width, so both ends of the
    // middle row are red.
    QCOMPARE(canvas.pixelColor(0, 50), QColor(Qt::red));
    QCOMPARE(canvas.pixelColor(179, 50), QColor(Qt::red));

    strip.setListHeader(true, QStringLiteral("tall"), QStringLiteral("https://img.example/tall.jpg"), "1");
    // The first cover arriving late is dropped once a newer one was asked for.
    strip.onUpdateImage(101, solidImage(400, 100, Qt::green));
    QVERIFY(!WidgetTestSupport::hasColourNear(cover->pixmap(Qt::ReturnByValue).toImage(), Qt::green));
    // A 100 by 200 picture scales to 50 by 100 and starts at (180 - 50) / 2 = 65, covering columns
    // 65 to 114. Columns 64 and 116 are therefore background, 66 and 113 blue; the exact edges are
    // left out because smoothing may blend them.
    strip.onUpdateImage(102, solidImage(100, 200, Qt::blue));
    canvas = cover->pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(canvas.pixelColor(0, 50), QColor(245, 246, 247));
    QCOMPARE(canvas.pixelColor(64, 50), QColor(245, 246, 247));
    QCOMPARE(canvas.pixelColor(66, 50), QColor(Qt::blue));
    QCOMPARE(canvas.pixelColor(113, 50), QColor(Qt::blue));
    QCOMPARE(canvas.pixelColor(116, 50), QColor(245, 246, 247));
}

// Each page has its own batch button with its own event name, and the list is ordered so that the
// index is the page number.
void TestSearchHeaders::batchButtonsAndFilterButton()
{
    SearchTitlesWd strip;
    QSignalSpy batch(&strip, &SearchTitlesWd::sShowBatchList);
    const QList<QPair<QString, QString>> buttons { { "normal_batch_down", "dl_batch_button_normal" },
        { "playlist_batch_down", "dl_batch_button_playlist" }, { "channel_batch_down", "dl_batch_button_channel" },
        { "account_batch_down", "dl_batch_button_account" } };
    for (int page = 0; page < buttons.size(); ++page) {
        strip.setHeaderPage(page);
        QTest::mouseClick(strip.findChild<QPushButton*>(buttons.at(page).first), Qt::LeftButton);
        QCOMPARE(batch.count(), page + 1);
        // The signal's argument is false for the keyword page and true for the playlist, channel
        // and account pages.
        QCOMPARE(batch.last().first().toBool(), page != 0);
        QCOMPARE(m_events.last(), buttons.at(page).second);
    }

    strip.setHeaderPage(0);
    strip.setFilterBarVisible(true);
    strip.show();
    QSignalSpy show(&strip, &SearchTitlesWd::sShowFilterWd);
    QSignalSpy leave(&strip, &SearchTitlesWd::sFilterLeave);
    auto* filterButton = strip.findChild<QWidget*>("filter_btn");
    auto* text = strip.findChild<QLabel*>("normal_filter_text");
    // Hovering is enough to ask for the filter panel and colours the label. A press asks again,
    // which is why the count rises to 2 below.
    WidgetTestSupport::sendEnter(filterButton);
    QCOMPARE(show.count(), 1);
    QCOMPARE(text->styleSheet(), QStringLiteral("font-size: 14px;font-weight: 400;color: rgba(185, 125, 255, 1);"));
    // Presses on the label land on the button.
    QVERIFY(text->testAttribute(Qt::WA_TransparentForMouseEvents));
    QTest::mousePress(filterButton, Qt::LeftButton);
    QCOMPARE(show.count(), 2);
    // The leave is passed on as a signal instead of hiding something here, and the label gets its
    // normal colour back.
    WidgetTestSupport::sendLeave(filterButton);
    QCOMPARE(leave.count(), 1);
    QCOMPARE(text->styleSheet(), QStringLiteral("font-size: 14px;font-weight: 400;color:rgba(92, 92, 92, 1); "));
}

// After a language change the batch buttons are fitted to their new texts but keep a least width:
// 125 for the keyword button, 159 for the playlist and channel ones.
void TestSearchHeaders::stripLanguageChange()
{
    SearchTitlesWd strip;
    strip.setPlaylistBatchText(QStringLiteral("Download Hashtag"));
    auto* normal = strip.findChild<QPushButton*>("normal_batch_down");
    auto* playlist = strip.findChild<QPushButton*>("playlist_batch_down");
    auto* channel = strip.findChild<QPushButton*>("channel_batch_down");
    {
        // Sent straight to the strip without a translator, so the handler runs at once with the
        // English texts.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&strip, &change);
    }
    QCOMPARE(normal->width(), 125);
    QCOMPARE(playlist->width(), 159);
    QCOMPARE(channel->width(), 159);
    // The text set through setPlaylistBatchText() is replaced by the default, so whoever set it
    // has to do so again after a language change.
    QCOMPARE(playlist->text(), QStringLiteral("Download Playlist"));

    // The long text before each caption makes the keyword button need more than its least width.
    MarkingTranslator translator({ "SearchTitlesWd" }, QStringLiteral("Massendownload aller Ergebnisse: "));
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::sendPostedEvents();
    QVERIFY(normal->text().startsWith("Massendownload"));
    // The strip was never shown, so the button's style sheet may not have reached its font yet.
    // Polishing it makes the width measured below use the same font as the button.
    normal->ensurePolished();
    const int wide = textWidth(normal->text(), normal->font()) + 16;
    // Makes sure the case is a real one: with a text that fits into 125 the next check would not
    // show any growing.
    QVERIFY(wide > 125);
    QCOMPARE(normal->width(), wide);
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents();
    // The button shrinks again once the short English text is back.
    QCOMPARE(normal->width(), 125);
}

void TestSearchHeaders::typeNamesAndQualityFollowTheLanguage()
{
    // Search types and "Best" read in the chosen language; what they ask for stays the same.
    SearchTitlesWd strip;
    strip.setSiteSearchTypes(1);
    // Clears out tabs that wait for deletion before they are collected.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BatchTitleWd header;
    auto* quality = header.findChild<QComboBox*>("qualityCombox");
    // Index 1 is mp4, whose first quality is "Best"; the mp3 qualities have no word to translate.
    header.findChild<QComboBox*>("fmtCombox")->setCurrentIndex(1);
    // Collects the texts in a fixed order: keyword tabs, two account buttons, one channel button,
    // then the first quality.
    const auto shown = [&] {
        QStringList texts;
        for (QPushButton* tab : keywordTabs(strip))
            texts << tab->text();
        for (const char* name : { "account_liked_btn", "account_favorites_btn", "channel_short_btn" })
            texts << strip.findChild<QPushButton*>(name)->text();
        return texts << quality->itemText(0);
    };
    QCOMPARE(shown(), (QStringList { "Videos", "Music", "Shorts", "Liked", "Favorites", "Shorts", "Best" }));

    TesselTranslatorManage::instance()->setLanguage(QStringLiteral("de"));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(shown(),
        (QStringList { "Videos", "Musik", "Shorts", QString::fromUtf8("Gefällt mir"), "Favoriten", "Shorts", "Beste" }));
    QTest::mousePress(keywordTabs(strip).at(1), Qt::LeftButton);
    // The tab reads "Musik", but the request still carries the key "Music" from the site list.
    QCOMPARE(m_typeChanges, (QList<QPair<int, QString>> { { 1, "Music" } }));
    QSignalSpy download(&header, &BatchTitleWd::sDownload);
    header.onBatchTitleDownloadBtnClicked();
    QCOMPARE(download.count(), 1);
    // "Beste" is sent as 8640p, the same value as for "Best", so the quality is not worked out
    // from the shown word.
    QCOMPARE(download.first().at(1).toString(), QStringLiteral("8640p"));

    // Sets the shared language back to English, which the later tests need for their texts.
    TesselTranslatorManage::instance()->setLanguage(QStringLiteral("en"));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(shown(), (QStringList { "Videos", "Music", "Shorts", "Liked", "Favorites", "Shorts", "Best" }));
}

// Every format has its own list of qualities: three for mp3 and four for mp4. Switching refills
// the box and chooses the first entry.
void TestSearchHeaders::formatSwitchesQualities()
{
    BatchTitleWd header;
    auto* format = header.findChild<QComboBox*>("fmtCombox");
    auto* quality = header.findChild<QComboBox*>("qualityCombox");
    QCOMPARE(header.currentFormat(), QStringLiteral("mp3"));
    QCOMPARE(quality->currentText(), QStringLiteral("320K"));
    QCOMPARE(header.height(), 141);
    // Created after the header, so the format chosen during construction is not counted; just the
    // two switches below are.
    QSignalSpy repeat(&header, &BatchTitleWd::sUpdateRepeatDownState);

    format->setCurrentIndex(1);
    QCOMPARE(header.currentFormat(), QStringLiteral("mp4"));
    QStringList entries;
    for (int i = 0; i < quality->count(); ++i)
        entries << quality->itemText(i);
    QCOMPARE(entries, (QStringList { "Best", "1080P", "720P", "360P" }));
    // Chooses 720P before switching back. If the index were kept, entry 2 of mp3 would be 128K,
    // but 320K is expected.
    quality->setCurrentIndex(2);
    format->setCurrentIndex(0);
    QCOMPARE(quality->currentText(), QStringLiteral("320K"));
    QCOMPARE(quality->count(), 3);
    QCOMPARE(repeat.count(), 2);
    QCOMPARE(repeat.at(0).first().toString(), QStringLiteral("mp4"));
    QCOMPARE(repeat.at(1).first().toString(), QStringLiteral("mp3"));
}

// Format and quality are box indexes. mp3 is sent as type 1 and mp4 as type 3, and the quality
// goes out in small letters.
void TestSearchHeaders::downloadSendsTypeAndQuality_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("sent");

    QTest::newRow("320K") << 0 << 0 << 1 << "320k";
    QTest::newRow("192K") << 0 << 1 << 1 << "192k";
    QTest::newRow("128K") << 0 << 2 << 1 << "128k";
    // The one entry whose sent value cannot be read from its shown text.
    QTest::newRow("Best") << 1 << 0 << 3 << "8640p";
    QTest::newRow("1080P") << 1 << 1 << 3 << "1080p";
    QTest::newRow("720P") << 1 << 2 << 3 << "720p";
    QTest::newRow("360P") << 1 << 3 << 3 << "360p";
}

// Picks both boxes, clicks Download and checks all three arguments. Format 1 with quality 2 is mp4
// at 720P and gives type 3, "720p" and an empty folder.
void TestSearchHeaders::downloadSendsTypeAndQuality()
{
    QFETCH(int, format);
    QFETCH(int, quality);
    QFETCH(int, type);
    QFETCH(QString, sent);

    BatchTitleWd header;
    // The format has to be set before the quality, since a change of format refills the quality
    // box and would undo the choice.
    header.findChild<QComboBox*>("fmtCombox")->setCurrentIndex(format);
    header.findChild<QComboBox*>("qualityCombox")->setCurrentIndex(quality);
    QSignalSpy download(&header, &BatchTitleWd::sDownload);
    QTest::mouseClick(header.findChild<QPushButton*>("batch_title_download_btn"), Qt::LeftButton);
    QCOMPARE(download.count(), 1);
    QCOMPARE(download.first(), (QList<QVariant> { type, sent, QString() }));
    QCOMPARE(m_events, QStringList { "dl_batch_download" });
}

// A second download request right after the first is dropped, together with its event. The slot is
// called directly, so the two calls follow each other without a pause.
void TestSearchHeaders::quickSecondDownloadIgnored()
{
    BatchTitleWd header;
    QSignalSpy download(&header, &BatchTitleWd::sDownload);
    QSignalSpy closed(&header, &BatchTitleWd::sClose);
    auto* button = header.findChild<QPushButton*>("batch_title_download_btn");
    header.onBatchTitleDownloadBtnClicked();
    header.onBatchTitleDownloadBtnClicked();
    QCOMPARE(download.count(), 1);
    QCOMPARE(m_events.size(), 1);

    header.setDownloadEnabled(false);
    QVERIFY(!button->isEnabled());
    // Closing enables the Download button again, so the header is ready for use the next time it
    // is opened.
    header.onBatchTitleCloseBtnClicked();
    QVERIFY(button->isEnabled());
    QCOMPARE(closed.count(), 1);
}

// Walks through a cancelled choice, an accepted one and a change made elsewhere. The folder dialog
// is replaced by a function that records how it was asked and returns the prepared answer.
void TestSearchHeaders::folderChoice()
{
    BatchTitleWd header;
    StoragePath* storage = StoragePath::instance();
    const QString before = storage->getLocation(false);
    QCOMPARE(header.shownPath(), before);
    QStringList asked;
    QString answer;
    // Captures by reference, so changing answer later changes what the next call returns without
    // installing a new chooser.
    BatchTitleWd::setFolderChooser([&](QWidget*, const QString& title, const QString& start) {
        asked << title << start;
        return answer;
    });

    // Cancelled: nothing changes.
    header.onBatchTitlePathBtnClicked();
    // The dialog starts in the current folder. The empty answer counts as cancelled: the location
    // stays and no event is sent.
    QCOMPARE(asked, (QStringList { "Change saved Folder", before }));
    QCOMPARE(storage->getLocation(false), before);
    QVERIFY(m_events.isEmpty());

    // A chooser hands back folders that exist.
    answer = m_folders.filePath("Chosen");
    QVERIFY(QDir().mkpath(answer));
    header.onBatchTitlePathBtnClicked();
    // The chosen path came without a slash at the end; the stored location gets one, and the
    // header shows it in the same form.
    QCOMPARE(storage->getLocation(false), answer + "/");
    QCOMPARE(header.shownPath(), answer + "/");
    QCOMPARE(m_events, QStringList { "set_chage_location_Search" });
    // The choice became the global location, so Download sends no folder of its own.
    QSignalSpy download(&header, &BatchTitleWd::sDownload);
    header.onBatchTitleDownloadBtnClicked();
    QCOMPARE(download.first().at(2).toString(), QString());

    // A change of the global location elsewhere is shown, elided in the middle.
    const QString deep = m_folders.filePath(QString(120, QLatin1Char('d')) + "/end") + "/";
    // The folder name of 120 letters is too long for the label. Cutting in the middle keeps the
    // end "/end/" readable, while shownPath() still returns the whole path.
    storage->setLocation(deep);
    QCOMPARE(header.shownPath(), deep);
    const QString label = header.findChild<QLabel*>("batch_title_path_label")->text();
    QVERIFY(label.contains(QChar(0x2026)));
    QVERIFY(label.endsWith("end/"));
}

// The check box takes its state from Config when the header is built and works in both directions
// afterwards.
void TestSearchHeaders::skipSettingStaysInStep()
{
    // Set before the header exists, so the first check covers reading the setting during
    // construction.
    Config::instance()->setSkipDownloadedNew(true);
    BatchTitleWd header;
    auto* skip = header.findChild<QCheckBox*>("skipDownCheckbox");
    QVERIFY(skip->isChecked());
    QSignalSpy changes(Config::instance(), &Config::sSkipDownloadChange);

    // Toggles the box from checked to unchecked, which has to reach Config and be announced
    // exactly once.
    skip->click();
    QVERIFY(!Config::instance()->getSkipDownloadedNew());
    QCOMPARE(changes.count(), 1);

    // Another view changes the setting: the box follows without writing it back.
    Config::instance()->setSkipDownloadedNew(true);
    QVERIFY(skip->isChecked());
    // One more announcement, for the setter's own change; a write back that announced itself would
    // make it three.
    QCOMPARE(changes.count(), 2);
}

void TestSearchHeaders::formatFromSettingsAndLayouts()
{
    BatchTitleWd header;
    header.resize(727, 141);
    header.show();
    // The header starts with mp3, so mp4 is tried first; starting with mp3 would not show that the
    // setting was read.
    Config::instance()->setSettingsDownloadFormat(QStringLiteral("mp4"));
    header.loadFormatFromSettings();
    QCOMPARE(header.currentFormat(), QStringLiteral("mp4"));
    Config::instance()->setSettingsDownloadFormat(QStringLiteral("mp3"));
    header.loadFormatFromSettings();
    QCOMPARE(header.currentFormat(), QStringLiteral("mp3"));

    auto* secondClose = header.findChild<QPushButton*>("batch_title_close_btn_2");
    QVERIFY(secondClose->isHidden());
    // The compact layout hides widget_2 and the skip box, and shows a second Close button in
    // exchange. Switching back reverses this.
    header.setCompact(true);
    QVERIFY(header.findChild<QWidget*>("widget_2")->isHidden());
    QVERIFY(header.findChild<QCheckBox*>("skipDownCheckbox")->isHidden());
    QVERIFY(!secondClose->isHidden());
    header.setCompact(false);
    QVERIFY(!header.findChild<QWidget*>("widget_2")->isHidden());
    QVERIFY(secondClose->isHidden());

    // A language change fits both Close buttons to their text plus 60.
    MarkingTranslator translator({ "BatchTitleWd" }, QStringLiteral("Schliessen und "));
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::sendPostedEvents();
    auto* label = header.findChild<QLabel*>("batch_title_close_label");
    // The translator puts its words before the source text, so "Close" becomes this longer caption
    // and the buttons have to grow.
    QCOMPARE(label->text(), QStringLiteral("Schliessen und Close"));
    const int width = textWidth(label->text(), label->font()) + 60;
    QCOMPARE(header.findChild<QPushButton*>("batch_title_close_btn")->width(), width);
    // The second button is hidden in this layout, so the limit it was given is compared and not
    // its current width.
    QCOMPARE(secondClose->maximumWidth(), width);
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents();
}

// Saves pictures of the strip's pages and of both batch header layouts. The few checks look for
// one expected colour, since exact pixels vary with fonts and platform.
void TestSearchHeaders::renderScreens()
{
    const QDir dir = WidgetTestSupport::renderDir(QStringLiteral("search"));
    QDir().mkpath(dir.path());

    SearchTitlesWd strip;
    strip.resize(1000, strip.height());
    strip.setSiteSearchTypes(1);
    strip.setFilterBarVisible(true);
    WidgetTestSupport::showAndSaveRender(&strip, dir, "search_titles_keyword");
    // Header texts and the checked type can be filled in before their page is shown;
    // setHeaderPage() then brings the page to the front with its own height.
    strip.setListHeader(false, QStringLiteral("A channel with a name"), QString(), QStringLiteral("1,024"));
    strip.setChannelType(0);
    strip.setHeaderPage(2);
    const QImage channel = WidgetTestSupport::showAndSaveRender(&strip, dir, "search_titles_channel");
    // The accent colour shows that the channel page was drawn with its style and not as plain Qt
    // widgets.
    QVERIFY(WidgetTestSupport::hasColourNear(channel, QColor(185, 125, 255)));
    strip.setListHeader(true, QStringLiteral("A playlist"), QString(), QStringLiteral("12"));
    strip.setHeaderPage(1);
    WidgetTestSupport::showAndSaveRender(&strip, dir, "search_titles_playlist");

    BatchTitleWd header;
    header.resize(900, 141);
    const QImage batch = WidgetTestSupport::showAndSaveRender(&header, dir, "batch_header");
    QVERIFY(WidgetTestSupport::hasColourNear(batch, QColor(0xEA, 0xEF, 0xF3)));
    header.setCompact(true);
    // The lower height belongs to the picture of the compact layout and is set here by hand.
    header.setFixedHeight(113);
    WidgetTestSupport::showAndSaveRender(&header, dir, "batch_header_compact");
}

// The moc output is included last because it needs the full definition of the test class, which
// exists only in a .cpp file.
HARLUNE_TEST_MAIN(TestSearchHeaders)
#include "tst_searchheaders.moc"
