/*
 * Feeds hand-written replies to the search widgets and saves a picture of each resulting state,
 * failing when a picture is missing or has at most two colours. initTestCase runs first, as it
 * installs the resources, the site list, the service hooks and the output folder the slots rely
 * on. Each result page comes from newPage, is told of a source, is handed a reply built with
 * reply(), and is then rendered by check(). The pages live until popupsAndHome, the last slot,
 * deletes them.
 */
#include "downloader/app/SiteSources.h"
#include "downloader/storage/Config.h"
#include "downloader/views/search/HowToDownloadForSearch.h"
#include "downloader/views/search/RequestLoginWd.h"
#include "downloader/views/search/SearchResultList.h"
#include "downloader/views/search/SearchTitlesWd.h"
#include "downloader/views/search/model/ListItemPrivateData.h"
#include "downloader/views/search/model/SearchViewServices.h"
#include "downloader/views/search/pages/SearchHome.h"
#include "downloader/views/search/pages/SearchMusicHistoryList.h"
#include "downloader/views/search/pages/SearchPage.h"
#include "downloader/views/search/pages/SourceList.h"
#include "downloader/views/searchitems/rows/SearchInsListItemWd.h"
#include "downloader/views/searchitems/rows/SearchListItemWd.h"
#include "tests/downloader/search/SearchTestSupport.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace WidgetTestSupport;

namespace {

// Wraps data in the envelope that the pages and the row are fed: reply("2001", {}) gives {"code":
// {"error": "2001"}, "data": {}}. The error text is what tells the empty page from the login page
// in resultPages.
QString reply(const QString& error, const QJsonObject& data)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{"code", QJsonObject{{"error", error}}}, {"data", data}}).toJson());
}

// Counts from 1, so the second entry has a URL ending in "=2", the ending for which the
// isDownloaded hook in initTestCase answers true. An entry 12 would end in "=12" and not match. A
// count of 0 gives an empty array.
QJsonArray results(int count)
{
    QJsonArray items;
    for (int i = 1; i <= count; ++i) {
        items.append(QJsonObject{{"title", QStringLiteral("Result %1: a song with a fairly long title").arg(i)},
            {"url", QStringLiteral("https://www.youtube.com/watch?v=%1").arg(i)}, {"duration", "4:13"},
            {"viewCount", "1.2M"}, {"creator", "Channel"}, {"publishedAt", "3 years ago"}, {"bit", 2}});
    }
    return items;
}

} // namespace

// Pictures of the search result pages, rows and popups, written under <build>/render/search_pages
// for review. Each must show something beyond a blank.
class TestRenderSearchPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void resultPages();
    void rowsAndPanels();
    void popupsAndHome();

private:
    void check(QWidget* widget, const QString& name);
    SearchPage* newPage(int site);

    QDir m_dir;
    // One state handed to each page that newPage makes, so the pages do not start from separate
    // ones.
    std::shared_ptr<SearchItemSharedState> m_shared = std::make_shared<SearchItemSharedState>();
    // The pages have no parent, so this list is what keeps track of them until popupsAndHome
    // deletes them.
    QList<SearchPage*> m_pages;
};

void TestRenderSearchPages::initTestCase()
{
    QVERIFY(SearchTestSupport::registerEditionResources());
    useInterfaceFonts();
    loadSiteSourceList(siteSourceList());
    SearchViewServices::Hooks hooks;
    // Answers -1 without asking for anything, so the pictures do not wait for thumbnails from the
    // network.
    hooks.requestImage = [](const QString&) { return -1; };
    hooks.isDownloaded = [](const QString& url, const QString&) { return url.endsWith(QLatin1String("=2")); };
    hooks.sendEvent = [](const QString&, const QString&, const QString&, const QString&) {};
    SearchViewServices::instance()->setHooks(hooks);
    m_dir = renderDir(QStringLiteral("search_pages"));
    // Creates the folder itself along with missing parents, since saving a picture does not create
    // folders.
    QVERIFY(m_dir.mkpath(QStringLiteral(".")));
}

// A failed check ends only this function, so the calling slot goes on to its next picture. The
// name in the message tells which picture had too few colours.
void TestRenderSearchPages::check(QWidget* widget, const QString& name)
{
    const QImage picture = showAndSaveRender(widget, m_dir, name);
    QVERIFY(!picture.isNull());
    QVERIFY2(colourCount(picture) > 2, qPrintable(name));
}

// The site is set before the lists and tabs are built for it, and the caller gets a page ready for
// onToSource. The fixed size keeps the pictures comparable between runs. The caller must not
// delete the page, as m_pages does that later.
SearchPage* TestRenderSearchPages::newPage(int site)
{
    auto* page = new SearchPage;
    page->resize(1000, 720);
    page->setSite(site, m_shared);
    page->createResultLists(site);
    page->buildSearchTypeTabs(site);
    m_pages << page;
    return page;
}

void TestRenderSearchPages::resultPages()
{
    Config::instance()->setFirstTimeShowSearchHowToDownloadTooltip(true);
    SearchPage* page = newPage(1);
    // The closing number, 11 here, is repeated at the end of onSearchResult, and each page below
    // uses a number of its own. Keep both calls in step when adding a page.
    page->onToSource(Search::YouTube, true, true, false, QStringLiteral("Videos"), 11);
    page->onSearchResult(true, 0, 1, 200, reply("0000", QJsonObject{{"items", results(8)}, {"is_next_page", true}, {"next_page", "x"}}),
        QStringLiteral("Videos"), QStringLiteral("https://www.youtube.com/results"), 11);
    check(page, QStringLiteral("results_keyword"));
    // The first-time guide over the first results.
    QTRY_VERIFY_WITH_TIMEOUT(page->searchGuide()->isVisible(), 20000);
    check(page, QStringLiteral("results_guide"));
    // Hidden again so that the guide does not cover the batch list in the next picture.
    page->searchGuide()->hide();
    page->onShowBatchList(false);
    check(page, QStringLiteral("results_batch"));

    SearchPage* playlist = newPage(1);
    // The third argument is false here and so is the first one of onSearchResult, as for the grid
    // page below; the pages fed from a keyword search pass true in both places.
    playlist->onToSource(Search::YouTube, true, false, false, QStringLiteral("Videos"), 12);
    playlist->onSearchResult(false, 0, 1, 200,
        reply("0000", QJsonObject{{"items", results(5)}, {"type", "playlist"},
                          {"header", QJsonObject{{"title", "A playlist of songs"}, {"videoCount", "5"}}}}),
        QStringLiteral("Videos"), QStringLiteral("https://www.youtube.com/playlist?list=1"), 12);
    check(playlist, QStringLiteral("results_playlist"));

    SearchPage* empty = newPage(1);
    empty->onToSource(Search::YouTube, true, true, false, QStringLiteral("Videos"), 13);
    // Differs from the login page below only in the error text and the closing number; both carry
    // empty data, so no rows can come from either reply.
    empty->onSearchResult(true, 0, 1, 200, reply("2001", QJsonObject()), QStringLiteral("Videos"), QString(), 13);
    check(empty, QStringLiteral("results_none"));

    SearchPage* login = newPage(1);
    login->onToSource(Search::YouTube, true, true, false, QStringLiteral("Videos"), 14);
    login->onSearchResult(true, 0, 1, 200, reply("10003", QJsonObject()), QStringLiteral("Videos"), QString(), 14);
    check(login, QStringLiteral("results_login"));

    SearchPage* grid = newPage(6);
    // One photo and one video post, told apart by bit 4 with an images list and bit 2 with a
    // videos list. Both are marked as parsed and bring their download_info along, so the page gets
    // the media details with the search reply itself.
    const QJsonArray posts{QJsonObject{{"title", "A photo post"}, {"bit", 4}, {"isParsed", true}, {"ext", "jpg"},
                               {"publishedAt", "2 days ago"},
                               {"download_info", QJsonObject{{"images", QJsonArray{QJsonObject{{"url", "https://c/p.jpg"}, {"formatNote", "1080p"}}}}}}},
        QJsonObject{{"title", "A video post"}, {"bit", 2}, {"isParsed", true}, {"ext", "mp4"}, {"publishedAt", "1 week ago"},
            {"download_info", QJsonObject{{"videos", QJsonArray{QJsonObject{{"url", "https://c/v.mp4"}, {"formatNote", "720p"}}}}}}}};
    grid->onToSource(Search::Instagram, true, false, false, QStringLiteral("Videos"), 15);
    grid->onSearchResult(false, 0, 6, 200, reply("0000", QJsonObject{{"items", posts}}), QStringLiteral("Videos"),
        QStringLiteral("https://www.instagram.com/someone"), 15);
    check(grid, QStringLiteral("results_grid"));
}

void TestRenderSearchPages::rowsAndPanels()
{
    // Declared first and on the stack: the list and the data are its children and go with it at
    // the end of the slot.
    QWidget host;
    host.resize(900, 600);
    auto* list = new QListWidget(&host);
    list->resize(900, 600);
    auto* data = new ListItemPrivateData(QJsonObject(), &host);
    auto* entry = new QListWidgetItem(list);
    auto* row = new SearchListItemWd(1, entry, data, list);
    list->setItemWidget(entry, row);
    row->setRowNumber(1);
    row->setTitle(QStringLiteral("A result with its detail panel open"));
    row->setViews(QStringLiteral("Channel - 1.2M views - 3 years ago"));
    row->setUrl(QStringLiteral("https://www.youtube.com/watch?v=1"));
    row->setDuration(QStringLiteral("04:13"), false);
    // One audio, two videos and one subtitle, so each kind has something to show in the panel.
    // Only the 1080p video carries the hd mark, which puts a marked and an unmarked quality side
    // by side.
    const QJsonObject parse{{"audios", QJsonArray{QJsonObject{{"ext", "m4a"}, {"formatNote", "128k"}, {"fileSize", "3.9 MB"}, {"url", "https://a"}}}},
        {"videos", QJsonArray{QJsonObject{{"ext", "mp4"}, {"formatNote", "1080p"}, {"fileSize", "88 MB"}, {"url", "https://v1"}, {"hd", true}},
                       QJsonObject{{"ext", "mp4"}, {"formatNote", "720p"}, {"fileSize", "41 MB"}, {"url", "https://v2"}}}},
        {"subtitles", QJsonArray{QJsonObject{{"abbr", "en"}, {"showname", "English"}, {"url", "https://s"}}}}};
    // Hands the row a finished parse result directly, in place of a click and a run of the engine.
    row->takeParseReply(reply("0000", parse));
    // The height is read after the reply, since the open panel makes the row taller. List and host
    // then follow it with 10 pixels to spare, so the picture holds the whole row and little empty
    // space.
    list->resize(900, row->height() + 10);
    host.resize(900, row->height() + 10);
    check(&host, QStringLiteral("row_quality_panel"));
}

void TestRenderSearchPages::popupsAndHome()
{
    SearchHome home;
    home.resize(939, 593);
    check(&home, QStringLiteral("search_home"));
    SourceList sources;
    sources.setCheckedIndex(3);
    check(&sources, QStringLiteral("source_list"));
    QWidget owner;
    owner.resize(600, 300);
    auto* history = new SearchMusicHistoryList(&owner);
    history->setGeometry(20, 20, 460, 50);
    history->setHistory(true, {QStringLiteral("lofi beats"), QStringLiteral("piano cover"), QStringLiteral("a very long search text that the row has to elide at its end")});
    history->show();
    check(&owner, QStringLiteral("history_dropdown"));
    // Qt Test runs slots in the order they are declared, so no later slot needs the pages. The
    // deleted pointers stay in the list: a slot added after this one must not touch m_pages.
    qDeleteAll(m_pages);
}

HARLUNE_TEST_MAIN(TestRenderSearchPages)
#include "tst_render_searchpages.moc"
