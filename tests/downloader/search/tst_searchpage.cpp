/*
 * Runs a search result page against the search singleton, with a fake engine that records the
 * calls made to it. A test starts a search, takes the id the page is waiting for and hands a
 * made-up JSON reply to the service under that id, then checks rows, footer, prompts and recorded
 * events. Hooks set once for the whole run collect events, batches and toasts into members of the
 * test class. The page is rebuilt for each test, while the singletons live on, so their state has
 * to be reset or set explicitly.
 */
#include "common/widgets/StdLabel.h"
#include "downloader/app/SiteSources.h"
#include "downloader/engine/CefCookiesManage.h"
#include "downloader/engine/Search.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Config.h"
#include "downloader/views/home/MusicHomePage.h"
#include "downloader/views/library/DownloadBaseListWidget.h"
#include "downloader/views/search/BatchTitleWd.h"
#include "downloader/views/search/HowToDownloadForSearch.h"
#include "downloader/views/search/RequestLoginWd.h"
#include "downloader/views/search/SearchResultList.h"
#include "downloader/views/search/SearchTitlesWd.h"
#include "downloader/views/search/model/ListItemPrivateData.h"
#include "downloader/views/search/model/SearchViewServices.h"
#include "downloader/views/search/pages/SearchPage.h"
#include "downloader/views/searchitems/SearchListItemQualityWd.h"
#include "downloader/views/searchitems/rows/SearchInsListItemWd.h"
#include "downloader/views/searchitems/rows/SearchListItemWd.h"
#include "downloader/views/searchitems/rows/SearchListNextWd.h"
#include "downloader/views/searchitems/rows/SearchNoFound.h"
#include "downloader/views/searchitems/rows/SearchNoFoundUrl.h"
#include "downloader/views/searchitems/rows/SearchRowSeams.h"
#include "tests/downloader/search/SearchTestSupport.h"
#include "tests/fakes/FakeEngine.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Wraps the data in the envelope the page expects, with the error code as a string under "code".
// The extra keys are inserted after "error", so an extra key of that name would replace it.
QString reply(const QString& error, const QJsonObject& data, const QJsonObject& codeExtra = QJsonObject())
{
    QJsonObject code{{QStringLiteral("error"), error}};
    for (auto it = codeExtra.begin(); it != codeExtra.end(); ++it)
        code.insert(it.key(), it.value());
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("code"), code}, {QStringLiteral("data"), data}}).toJson());
}

// Builds items numbered from to from + count - 1, so items(3, 10) gives 10, 11 and 12. The number
// appears in title, URL and thumbnail, which lets a test tell pages apart. The double space in the
// title is deliberate: the rows must show "Clip 1" with a single one. Number 2 is the one the
// download hook reports as already downloaded.
QJsonArray items(int count, int from = 1)
{
    QJsonArray array;
    for (int i = from; i < from + count; ++i) {
        array.append(QJsonObject{{"title", QStringLiteral("Clip  %1").arg(i)},
            {"url", QStringLiteral("https://www.youtube.com/watch?v=%1").arg(i)},
            {"thumbnail", QStringLiteral("https://img.example/%1.jpg").arg(i)}, {"duration", "3:5"},
            {"viewCount", "12K"}, {"creator", "Someone"}, {"publishedAt", "2 days ago"}, {"bit", 2}});
    }
    return array;
}

// A successful page. The next-page flag follows from the token, so the two cannot disagree:
// page(5, QString(), 51) holds items 51 to 55 and is the last page.
QString page(int count, const QString& next = QString(), int from = 1)
{
    return reply(QStringLiteral("0000"),
        QJsonObject{{"items", items(count, from)}, {"is_next_page", !next.isEmpty()}, {"next_page", next}});
}

} // namespace

// One YouTube result page driven through the real search service and the fake engine.
class TestSearchPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void everyTypeTabSearchesAndReportsFailures_data();
    void everyTypeTabSearchesAndReportsFailures();
    void homeTabsChooseWithoutSearching();
    void windowAndPagingWithTheFooter();
    void staleRepliesAreDropped();
    void errorsShowTheirTextsAndActions_data();
    void errorsShowTheirTextsAndActions();
    void loginOpensOnlyThePageOfTheSearchedSite_data();
    void loginOpensOnlyThePageOfTheSearchedSite();
    void urlSearchMessages_data();
    void urlSearchMessages();
    void batchSelectionSendsTheCheckedItems();
    void batchWithNothingToDownloadSaysWhy();
    void batchAutoLoadPausesAtAThousand();
    void failedAutoLoadRetriesWithoutBlocking();
    void gridRowsForPhotosAndVideos();
    void gridThumbnailsLineUpAroundBatchMode();
    void collectionHeaderSwitchesTheList();
    void searchTypeHelpers();
    void downloadGuideShowsOverTheFirstResultsUntilDismissed();

private:
    void searchAndAnswer(const QString& type, const QString& replyText, int datetime = 0);
    int answer(const QString& replyText, int datetime = 0, int httpCode = 200);

    // Created in initTestCase and deleted in cleanupTestCase. It is shared by all tests, so its
    // recorded calls add up; tests compare with an earlier count or clear the calls first.
    FakeEngine* m_fake = nullptr;
    std::unique_ptr<SearchPage> m_page;
    // Renewed in init, but kept when a grid test replaces the page with one for another site.
    std::shared_ptr<SearchItemSharedState> m_shared;
    // Filled by the hooks and the toast seam, which capture this object once for the whole run;
    // init empties the three lists so that a test sees just its own entries.
    QStringList m_events;
    QList<QJsonObject> m_batches;
    QList<QPair<bool, QString>> m_toasts;
};

void TestSearchPage::initTestCase()
{
    QVERIFY(SearchTestSupport::registerEditionResources());
    // The path to the fake library is set before the instance is asked for, so that the check
    // below is about the fake one.
    QVERIFY(Spindrel::setEnginePath(FakeEngine::libraryPath()));
    QVERIFY(Spindrel::instance()->isLoaded());
    m_fake = new FakeEngine;
    loadSiteSourceList(siteSourceList());
    QVERIFY(!siteSourceList().isEmpty());
    SearchViewServices::Hooks hooks;
    // Events are recorded as the name alone or as name_value when there is a value, which is the
    // form the expected lists use. The other two arguments are dropped.
    hooks.sendEvent = [this](const QString&, const QString& name, const QString&, const QString& value) {
        m_events << (value.isEmpty() ? name : name + QLatin1Char('_') + value);
    };
    hooks.batchDownload = [this](const QJsonObject& batch, bool) { m_batches << batch; };
    // The test is on the end "v=2", so item 2 matches but items 12 and 22 do not. The Instagram
    // URLs of the grid tests end in "/p/2" and do not match either.
    hooks.isDownloaded = [](const QString& url, const QString&) { return url.endsWith(QLatin1String("v=2")); };
    hooks.requestImage = [](const QString&) { return -1; };
    SearchViewServices::instance()->setHooks(hooks);
    SearchRowSeams::setToast([this](bool success, const QString& text, const QRect&) { m_toasts.append({success, text}); });
}

void TestSearchPage::init()
{
    m_events.clear();
    m_batches.clear();
    m_toasts.clear();
    // The search service outlives the page, so a test that ended in the middle of a search would
    // otherwise leave its searching flag set for the next one.
    Search::instance()->setSearching(false);
    m_shared = std::make_shared<SearchItemSharedState>();
    m_page = std::make_unique<SearchPage>();
    m_page->resize(900, 700);
    // The page gets its site and shared state first, then the result lists and the type tabs for
    // the same site. The grid tests repeat the first two steps for site 6 and build no type tabs.
    m_page->setSite(1, m_shared);
    m_page->createResultLists(1);
    m_page->buildSearchTypeTabs(1);
}

void TestSearchPage::cleanup()
{
    m_page.reset();
    // Objects released with deleteLater wait for an event loop that may not run between two tests.
    // Delivering the deferred deletes here keeps them from lingering into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestSearchPage::cleanupTestCase()
{
    // The search service is stopped before the fake engine it works with is deleted.
    Search::instance()->stop();
    delete m_fake;
}

int TestSearchPage::answer(const QString& replyText, int datetime, int httpCode)
{
    // The id is read at the moment of the call, so the reply goes to the latest request. It is
    // stored first because handling the reply can change it: an automatic load asks for the next
    // page at once, and a finished search leaves -1. The site is fixed at 1, so tests for another
    // site call the service themselves.
    const int id = m_page->requestId();
    Search::instance()->onSearchResult(id, datetime, 1, httpCode, replyText);
    return id;
}

void TestSearchPage::searchAndAnswer(const QString& type, const QString& replyText, int datetime)
{
    Search::instance()->searchKeyword(QStringLiteral("cats"), 1, type);
    // A failed check returns from this helper only; the calling test is marked as failed but runs
    // on.
    QVERIFY(m_page->requestId() > 0);
    answer(replyText, datetime);
}

void TestSearchPage::everyTypeTabSearchesAndReportsFailures_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("failureEvents");
    // A failed keyword search sends two events, a general one and one that names the site and the
    // type.
    QTest::newRow("Videos") << "Videos"
                            << QStringList{"search_keywords_failed", "search_keywords_YT_Videos_failed"};
    QTest::newRow("Music") << "Music" << QStringList{"search_keywords_failed", "search_keywords_YT_Music_failed"};
    QTest::newRow("Shorts") << "Shorts"
                            << QStringList{"search_keywords_failed", "search_keywords_YT_Shorts_failed"};
}

void TestSearchPage::everyTypeTabSearchesAndReportsFailures()
{
    QFETCH(QString, type);
    QFETCH(QStringList, failureEvents);
    // The tab switch searches the current text anew in its own, still empty list.
    Search::instance()->searchKeyword(QStringLiteral("cats"), 1, QStringLiteral("Videos"));
    answer(page(3));
    emit Search::instance()->sChangeSearchType(1, type);
    QCOMPARE(m_page->currentList()->name(), type);
    // Videos is already the current and filled tab, so nothing is searched for it and its three
    // rows stay. The other tabs start a search of their own, answered here with items 10 to 13,
    // which makes four rows.
    if (type != QLatin1String("Videos")) {
        QCOMPARE(m_page->currentListWidget()->count(), 0);
        QVERIFY(m_page->requestId() > 0);
        QCOMPARE(Search::instance()->searchType(), type);
        answer(page(4, QString(), 10));
    }
    QCOMPARE(m_page->currentListWidget()->count(), type == QLatin1String("Videos") ? 3 : 4);
    // isVisibleTo tells whether the widget would show if the page did, so these checks work
    // without showing the page.
    QVERIFY(m_page->searchTitles()->isVisibleTo(m_page.get()));
    QCOMPARE(m_page->pageMode(), 1);

    // Back to a filled tab: shown at once, no search, nothing awaited.
    emit Search::instance()->sChangeSearchType(1, QStringLiteral("Videos"));
    QCOMPARE(m_page->requestId(), -1);
    QCOMPARE(m_page->currentListWidget()->count(), 3);

    // The searches above may have recorded events; the list is emptied so that the comparison
    // covers just the failed search.
    m_events.clear();
    searchAndAnswer(type, reply(QStringLiteral("1001"), QJsonObject()));
    QCOMPARE(m_events, failureEvents);
    // A failed music search falls back to the videos tab instead of a no-result page.
    QCOMPARE(m_page->noFound()->isVisibleTo(m_page.get()), type != QLatin1String("Music"));
    if (type == QLatin1String("Music")) {
        // The spy is attached after the failure reply was handled, so the fallback has to come in
        // a later turn of the event loop, which wait runs for up to 20 seconds. The second signal
        // argument is the new type.
        QSignalSpy changes(Search::instance(), &Search::sChangeSearchType);
        QVERIFY(changes.wait(20000));
        QCOMPARE(changes.first().at(1).toString(), QStringLiteral("Videos"));
        QCOMPARE(m_page->currentList()->name(), QStringLiteral("Videos"));
    }
}

// The home page's type tabs choose the kind of the next search; the result page follows the
// choice, but the last search is not sent again, as music or otherwise.
void TestSearchPage::homeTabsChooseWithoutSearching()
{
    Search::instance()->searchKeyword(QStringLiteral("cats"), 1, QStringLiteral("Videos"));
    answer(page(3));
    MusicHomePage home;
    // The search that filled the page has already reached the engine. Clearing its record makes
    // the last check mean that the click itself sent nothing.
    m_fake->clearCalls();
    QPushButton* music = nullptr;
    // The button is found by its "key" property, so the test does not depend on the visible text
    // or the order of the tabs.
    for (QPushButton* button : home.findChildren<QPushButton*>()) {
        if (button->property("key").toString() == QLatin1String("Music"))
            music = button;
    }
    QVERIFY(music);
    music->click();
    QCOMPARE(Search::instance()->searchType(), QStringLiteral("Music"));
    QCOMPARE(m_page->currentList()->name(), QStringLiteral("Music"));
    QCOMPARE(m_fake->callsOf(QStringLiteral("search")), QStringList());
}

void TestSearchPage::windowAndPagingWithTheFooter()
{
    // 50 items with a window of 20 rows: the list holds all the data, but the widget gets just the
    // first 20 rows. The token makes a further page available for the paging steps below.
    searchAndAnswer(QStringLiteral("Videos"), page(50, QStringLiteral("https://www.youtube.com/next?p=2")));
    DownloadBaseListWidget* list = m_page->currentListWidget();
    QCOMPARE(m_page->currentList()->itemCount(), 50);
    QCOMPARE(list->count(), SearchPage::WindowRows);
    auto* first = qobject_cast<SearchListItemWd*>(list->itemWidget(list->item(0)));
    QVERIFY(first);
    QCOMPARE(first->rowNumberText(), QStringLiteral("01"));
    QCOMPARE(first->title(), QStringLiteral("Clip 1"));
    // The line joins creator, views and date with " - ", and "views" is added to the bare count
    // "12K" from the reply.
    QCOMPARE(first->form().searchViewsLabel->text(), QStringLiteral("Someone - 12K views - 2 days ago"));
    // The second item counts as downloaded in this test.
    QVERIFY(qobject_cast<SearchListItemWd*>(list->itemWidget(list->item(1)))->isRepeatDownShown());
    // Rows far below the view get their widgets in idle turns, each with its own item.
    QVERIFY(!list->itemWidget(list->item(SearchPage::WindowRows - 1)));
    // The row exists as a list entry before it has a widget. The macro keeps the event loop
    // running until the idle work has reached the last row.
    QTRY_VERIFY_WITH_TIMEOUT(list->itemWidget(list->item(SearchPage::WindowRows - 1)), 20000);
    for (int i = 0; i < list->count(); ++i) {
        const auto* row = qobject_cast<SearchListItemWd*>(list->itemWidget(list->item(i)));
        QVERIFY(row);
        // The expected text is padded to two digits, so row 1 reads "01" and row 20 reads "20". A
        // widget attached to the wrong item would show up as a number out of order.
        QCOMPARE(row->rowNumberText(), QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
    }

    // Scrolling down moves the window one row; up brings the first row back.
    emit list->sScrollBarMax();
    // The signals are emitted directly, without real scrolling. The count stays at 20 because the
    // window drops its top row when it adds one at the bottom.
    QCOMPARE(list->count(), SearchPage::WindowRows);
    QCOMPARE(qobject_cast<SearchListItemWd*>(list->itemWidget(list->item(0)))->rowNumberText(), QStringLiteral("02"));
    emit list->sScrollBarMin();
    QCOMPARE(qobject_cast<SearchListItemWd*>(list->itemWidget(list->item(0)))->rowNumberText(), QStringLiteral("01"));
    // The window is already at the top, so a second signal must change nothing.
    emit list->sScrollBarMin();
    QCOMPARE(qobject_cast<SearchListItemWd*>(list->itemWidget(list->item(0)))->rowNumberText(), QStringLiteral("01"));

    // The window starts at items 1 to 20, so 30 steps bring it to 31 to 50, the end of the loaded
    // items. None of these steps may ask for a page; the next one must.
    for (int i = 0; i < 30; ++i)
        emit list->sScrollBarMax();
    QVERIFY(!m_page->isNextPageRequested());
    // Calls of earlier tests are still in the record, so the checks below count from this value.
    const int before = m_fake->callsOf(QStringLiteral("search")).size();
    emit list->sScrollBarMax();
    QVERIFY(m_page->isNextPageRequested());
    QCOMPARE(m_fake->callsOf(QStringLiteral("search")).size(), before + 1);
    QVERIFY(m_page->nextSearch()->isVisibleTo(m_page.get()));
    QVERIFY(!m_page->nextSearch()->isRetryShown());
    // A second bottom signal while the page is on its way asks for nothing.
    emit list->sScrollBarMax();
    QCOMPARE(m_fake->callsOf(QStringLiteral("search")).size(), before + 1);

    // A failed next page keeps the rows and offers Retry.
    answer(reply(QStringLiteral("1001"), QJsonObject()), 5);
    QCOMPARE(list->count(), SearchPage::WindowRows);
    QVERIFY(m_page->nextSearch()->isVisibleTo(m_page.get()));
    QVERIFY(m_page->nextSearch()->isRetryShown());
    // Retry sends the failed request again, which makes two calls since the count was taken.
    emit m_page->nextSearch()->sRetry();
    QCOMPARE(m_fake->callsOf(QStringLiteral("search")).size(), before + 2);
    // The page arrives: one more row (21), the footer hides.
    answer(page(5, QString(), 51), 6);
    QCOMPARE(m_page->currentList()->itemCount(), 55);
    QCOMPARE(list->count(), SearchPage::WindowRows + 1);
    QVERIFY(!m_page->nextSearch()->isVisibleTo(m_page.get()));
    // Item 51 is already shown, so four steps are enough to reach item 55. The steps beyond that
    // must neither add nor remove rows, and the window stays at 21.
    for (int i = 0; i < 10; ++i)
        emit list->sScrollBarMax();
    QCOMPARE(list->count(), SearchPage::WindowRows + 1);
    // The end: no next page, "No more results".
    emit list->sScrollBarMax();
    QVERIFY(m_page->noMoreLabel()->isVisibleTo(m_page.get()));
    QCOMPARE(m_page->noMoreLabel()->text(), QStringLiteral("No more results"));
}

void TestSearchPage::staleRepliesAreDropped()
{
    Search::instance()->searchKeyword(QStringLiteral("cats"), 1, QStringLiteral("Videos"));
    const int id = m_page->requestId();
    // The offset gives an id the page is not waiting for, sent through the service as a late reply
    // would be.
    Search::instance()->onSearchResult(id + 1000, 0, 1, 200, page(5));
    QCOMPARE(m_page->currentList()->itemCount(), 0);
    // Here the id is right but the site is 2 instead of 1. The page is called directly, so its own
    // check is tested and not one in the service. The proper reply afterwards shows that the
    // dropped ones did not end the wait.
    m_page->onSearchResult(true, 0, 2, 200, page(5), QStringLiteral("Videos"), QString(), id);
    QCOMPARE(m_page->currentList()->itemCount(), 0);
    answer(page(5));
    QCOMPARE(m_page->currentList()->itemCount(), 5);
}

void TestSearchPage::errorsShowTheirTextsAndActions_data()
{
    // A code leads either to the login prompt or to the no-result page. Among the prompt codes
    // listed here, just 10003 offers the login button.
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("prompt");
    QTest::addColumn<bool>("loginPage");
    QTest::addColumn<QString>("text");
    QTest::newRow("private") << "10003" << true << true << "This content is private or unavailable";
    QTest::newRow("no access") << "10005" << true << false << "No access to this content";
    QTest::newRow("tiktok authorization")
        << "30005" << true << false << "Authorize TikTok to enable in-app search and unlock";
    QTest::newRow("not found") << "2001" << false << false << "No results found";
    QTest::newRow("a page without media") << "3008" << false << false << "No results found";
    QTest::newRow("yt-dlp gave no answer in time")
        << "28" << false << false << "The search failed. Please try again later.";
    QTest::newRow("yt-dlp is missing")
        << "3006" << false << false << "The search failed. Please try again later.";
    QTest::newRow("the site could not be reached")
        << "7" << false << false << "The search failed. Please try again later.";
}

void TestSearchPage::errorsShowTheirTextsAndActions()
{
    QFETCH(QString, error);
    QFETCH(bool, prompt);
    QFETCH(bool, loginPage);
    QFETCH(QString, text);
    // Each row gets the same redirect and source URLs, so whether the login button appears depends
    // on the error code and not on the presence of a URL.
    searchAndAnswer(QStringLiteral("Videos"),
        reply(error, QJsonObject(),
            QJsonObject { { "redirect_url", "https://accounts.youtube.com/login" },
                { "source_url", "https://www.youtube.com/results?search_query=cats" } }));
    QCOMPARE(m_page->loginPrompt()->isVisibleTo(m_page.get()), prompt);
    // Nothing was found: no empty list stands above the prompt.
    if (prompt)
        QVERIFY(!m_page->findChild<QWidget*>(QStringLiteral("listWidgetContainer"))->isVisibleTo(m_page.get()));
    QCOMPARE(m_page->noFound()->isVisibleTo(m_page.get()), !prompt);
    // The text is looked up only in the widget that should be shown, and the label must be visible
    // too: a hidden label with the right text does not count.
    const QList<QLabel*> labels = (prompt ? static_cast<QWidget*>(m_page->loginPrompt()) : m_page->noFound())
                                      ->findChildren<QLabel*>();
    const bool shown = std::any_of(labels.cbegin(), labels.cend(), [&](const QLabel* label) {
        return label->text() == text && label->isVisibleTo(m_page.get());
    });
    QVERIFY2(shown, qPrintable(text));
    if (prompt) {
        auto* login = m_page->loginPrompt()->findChild<QPushButton*>(QStringLiteral("loginBtn"));
        // A missing button counts as not visible, so the rows without a login page pass whether it
        // is hidden or was not created.
        QCOMPARE(login != nullptr && login->isVisibleTo(m_page.get()), loginPage);
    }
}

void TestSearchPage::loginOpensOnlyThePageOfTheSearchedSite_data()
{
    // A redirect opens if it lies on the searched site or if it matches the sign-in page the
    // engine gave for that site. For the latter, host and path have to agree while the query may
    // differ: "&continue=x" is accepted, another path on the same host is not. The sign-in page of
    // a different site is refused although the engine lists it.
    QTest::addColumn<QString>("redirect");
    QTest::addColumn<bool>("opened");
    QTest::newRow("the engine's sign-in page on another domain")
        << "https://accounts.google.com/ServiceLogin?service=youtube" << true;
    QTest::newRow("the engine's sign-in page with another query")
        << "https://accounts.google.com/ServiceLogin?service=youtube&continue=x" << true;
    QTest::newRow("a page of the searched site") << "https://accounts.youtube.com/login" << true;
    QTest::newRow("another site") << "https://evil.example/login" << false;
    QTest::newRow("a local file") << "file:///etc/passwd" << false;
    QTest::newRow("the engine's sign-in page of another site") << "https://www.instagram.com/accounts/login/" << false;
    QTest::newRow("another page of the sign-in host") << "https://accounts.google.com/o/oauth2/auth" << false;
    QTest::newRow("a host that only starts like it") << "https://accounts.google.com.evil.example/ServiceLogin"
                                                     << false;
    QTest::newRow("the sign-in page without https") << "http://accounts.google.com/ServiceLogin?service=youtube"
                                                    << false;
}

void TestSearchPage::loginOpensOnlyThePageOfTheSearchedSite()
{
    QFETCH(QString, redirect);
    QFETCH(bool, opened);
    // The site table as the engine reports it.
    const QJsonArray table{QJsonArray{"youtube.com", "https://accounts.google.com/ServiceLogin?service=youtube"},
        QJsonArray{"instagram.com", "https://www.instagram.com/accounts/login/"}};
    // Each table entry pairs a site domain with its sign-in URL. It is loaded before the search,
    // so that it is in place when the login is requested.
    CefCookiesManage::instance()->onSitesLoginUrlInfo(QString::fromUtf8(QJsonDocument(table).toJson()));
    QSignalSpy logins(CefCookiesManage::instance(), &CefCookiesManage::toWebLogin);
    searchAndAnswer(QStringLiteral("Videos"),
        reply(QStringLiteral("10003"), QJsonObject(),
            QJsonObject{{"redirect_url", redirect}, {"source_url", "https://www.youtube.com/watch?v=1"}}));
    QVERIFY(!m_page->loginPrompt()->isLoginRefusedShown());
    // The expected warning has to be announced before the signal that causes it. Qt Test also
    // fails the test if the warning does not come, so this checks that a refusal is logged.
    if (!opened)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("login page refused")));
    emit m_page->loginPrompt()->sLogin();
    QCOMPARE(logins.size(), opened ? 1 : 0);
    // A refusal is said on the prompt, which stays up.
    QCOMPARE(m_page->loginPrompt()->isLoginRefusedShown(), !opened);
    auto* refusal = m_page->loginPrompt()->findChild<QLabel*>(QStringLiteral("loginRefusedLab"));
    QVERIFY(refusal);
    QVERIFY(!refusal->text().isEmpty());
    if (!opened)
        return;
    QCOMPARE(logins.first().first().toString(), redirect);
    // The entry is stored under the searched site even when the login page is on another domain,
    // as in the first row. Its parameter starts with the id of the request the login belongs to.
    const auto info = CefCookiesManage::instance()->getSiteCookieInfo(QStringLiteral("youtube.com"));
    QVERIFY(info);
    QCOMPARE(info->param, QStringLiteral("%1;0;1").arg(m_page->requestId()));
    QVERIFY(m_page->isNextPageRequested());
}

void TestSearchPage::urlSearchMessages_data()
{
    // The search type picks the message when the search worked but found nothing, which covers
    // both "0000" with no items and "3008". A real failure such as "28" gives the general text
    // whatever the type. The contact link is shown just for the type without a message of its own.
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("contact");
    QTest::newRow("channel") << "yt_channel_shorts"
                             << "0000"
                             << "This channel has no videos." << false;
    QTest::newRow("account") << "tiktok_account_videos"
                             << "0000"
                             << "This user has not published any videos." << false;
    QTest::newRow("liked") << "tiktok_account_liked"
                           << "0000"
                           << "This user's liked videos are private or empty." << false;
    QTest::newRow("other") << "Videos"
                           << "0000"
                           << "No results found" << true;
    QTest::newRow("a channel whose search failed") << "yt_channel_shorts"
                                                   << "28"
                                                   << "The search failed. Please try again later." << false;
    QTest::newRow("a channel page without media") << "yt_channel_shorts"
                                                  << "3008"
                                                  << "This channel has no videos." << false;
}

void TestSearchPage::urlSearchMessages()
{
    QFETCH(QString, type);
    QFETCH(QString, error);
    QFETCH(QString, message);
    QFETCH(bool, contact);
    // The URL is the same for each row, including the account types, so the message can come only
    // from the type passed in.
    Search::instance()->searchKeyword(QStringLiteral("https://www.youtube.com/@someone/shorts"), 1, type);
    m_events.clear();
    answer(reply(error, QJsonObject { { "items", QJsonArray() } }));
    QVERIFY(m_page->noFoundUrl()->isVisibleTo(m_page.get()));
    QCOMPARE(m_page->noFoundUrl()->message(), message);
    QCOMPARE(!m_page->noFoundUrl()->isContactHidden(), contact);
    // A failed URL search sends a single event of its own instead of the two sent for keywords.
    QCOMPARE(m_events, QStringList{QStringLiteral("search_url_failed")});
}

void TestSearchPage::batchSelectionSendsTheCheckedItems()
{
    // The skip rule is a setting that lives outside the page, so it is set here and not assumed.
    Config::instance()->setSkipDownloadedNew(true);
    searchAndAnswer(QStringLiteral("Videos"), page(30));
    QCOMPARE(m_page->currentListWidget()->count(), 20);
    QSignalSpy batchStates(m_page.get(), &SearchPage::changeBatchState);
    emit m_page->searchTitles()->sShowBatchList(false);
    QCOMPARE(batchStates.size(), 1);
    // Mode 1 is the normal list and mode 2 the batch selection over it; the grid tests meet mode 4
    // for batch selection there. Closing the batch title brings back mode 1.
    QCOMPARE(m_page->pageMode(), 2);
    QVERIFY(m_page->batchTitle()->isVisibleTo(m_page.get()));
    // All 30 items start out checked, including the ten that have no row yet and the one already
    // downloaded. The skip rule works at download time and does not change this number.
    QCOMPARE(m_page->batchNumberLabel()->text(), QStringLiteral("(30/30)"));
    // Item 2 is already downloaded: the skip rule leaves it out. Row 3 is unchecked by a click.
    auto* third = qobject_cast<SearchListItemWd*>(m_page->currentListWidget()->itemWidget(m_page->currentListWidget()->item(2)));
    QVERIFY(third->isBatchState());
    QTest::mouseClick(third, Qt::LeftButton);
    QCOMPARE(m_page->batchNumberLabel()->text(), QStringLiteral("(29/30)"));

    emit m_page->batchTitle()->sDownload(3, QStringLiteral("8640p"), QString());
    QCOMPARE(m_batches.size(), 1);
    const QJsonArray entries = m_batches.first().value(QStringLiteral("url")).toArray();
    // 30 items minus the unchecked third and the skipped second leave 28.
    QCOMPARE(entries.size(), 28);
    // The whole object is compared, so a missing key or an additional one fails as well as a wrong
    // value. Type 3 has become video with mp4, and the empty folder leaves needChangeLocation
    // false.
    const QJsonObject expected{{"checkedTitle", "Clip 1"}, {"checkedUrl", "https://www.youtube.com/watch?v=1"},
        {"isInstagram", false}, {"playlistTitle", ""}, {"searchType", "Videos"}, {"checkedType", "video"},
        {"checkedExt", "mp4"}, {"needChangeLocation", false}, {"checkedLocation", ""}, {"checkedNeedSubtitles", false},
        {"checkedQuality", "8640p"}, {"checkedFavicon", "https://www.youtube.com/favicon.ico"},
        {"checkedDuration", "3:5"}, {"checkedThumbnail", "https://img.example/1.jpg"}, {"duration", "3:5"}};
    QCOMPARE(entries.first().toObject(), expected);
    // Items that never had a row are in the batch too.
    QCOMPARE(entries.last().toObject().value(QStringLiteral("checkedUrl")).toString(),
        QStringLiteral("https://www.youtube.com/watch?v=30"));

    // Music to a chosen folder.
    emit m_page->batchTitle()->sDownload(1, QStringLiteral("320k"), QStringLiteral("/music/"));
    // Type 1 gives music with mp3, and a folder that is not empty sets needChangeLocation. The
    // selection is the same as before, as sending a batch does not clear it.
    const QJsonObject music = m_batches.last().value(QStringLiteral("url")).toArray().first().toObject();
    QCOMPARE(music.value(QStringLiteral("checkedType")).toString(), QStringLiteral("music"));
    QCOMPARE(music.value(QStringLiteral("checkedExt")).toString(), QStringLiteral("mp3"));
    QCOMPARE(music.value(QStringLiteral("needChangeLocation")).toBool(), true);
    QCOMPARE(music.value(QStringLiteral("checkedLocation")).toString(), QStringLiteral("/music/"));

    emit m_page->batchTitle()->sClose();
    QCOMPARE(m_page->pageMode(), 1);
    QCOMPARE(batchStates.last().first().toBool(), false);
}

void TestSearchPage::batchWithNothingToDownloadSaysWhy()
{
    Config::instance()->setSkipDownloadedNew(true);
    searchAndAnswer(QStringLiteral("Videos"), page(3));
    emit m_page->searchTitles()->sShowBatchList(false);
    // All three are checked when the batch opens, so this click clears them instead of selecting
    // them.
    m_page->batchAllButton()->click();
    QCOMPARE(m_page->batchNumberLabel()->text(), QStringLiteral("(0/3)"));
    emit m_page->batchTitle()->sDownload(3, QStringLiteral("720p"), QString());
    QVERIFY(m_batches.isEmpty());
    QCOMPARE(m_toasts.size(), 1);
    // The two empty cases are told apart: nothing checked is reported as a failure, while a
    // selection that was skipped entirely is reported as a success.
    QCOMPARE(m_toasts.first(), qMakePair(false, QStringLiteral("Select to download.")));
    // Only the downloaded item checked: it is skipped.
    auto* second = qobject_cast<SearchListItemWd*>(m_page->currentListWidget()->itemWidget(m_page->currentListWidget()->item(1)));
    // The click checks item 2 alone, the one the hook calls downloaded, so the skip rule removes
    // the whole selection.
    QTest::mouseClick(second, Qt::LeftButton);
    emit m_page->batchTitle()->sDownload(3, QStringLiteral("720p"), QString());
    QVERIFY(m_batches.isEmpty());
    QCOMPARE(m_toasts.last(), qMakePair(true, QStringLiteral("Files are already downloaded.")));
}

void TestSearchPage::batchAutoLoadPausesAtAThousand()
{
    searchAndAnswer(QStringLiteral("Videos"), page(20, QStringLiteral("https://www.youtube.com/next?p=1")));
    // With true the page starts loading the following pages on its own; the flag in the search
    // service shows that it is busy.
    emit m_page->searchTitles()->sShowBatchList(true);
    QVERIFY(m_page->isLoading());
    QVERIFY(Search::instance()->isSearching());
    // Each answer makes the page ask for the next one, and answer() picks up the new id each time.
    // Page p holds items 20p + 1 to 20p + 20, so no item repeats. With a limit of 1000 the load
    // pauses after p = 49, since 20 + 49 * 20 = 1000. The bound of 60 keeps a page that does not
    // pause from looping forever.
    for (int p = 1; p <= 60 && m_page->isLoading(); ++p)
        answer(page(20, QStringLiteral("https://www.youtube.com/next?p=%1").arg(p + 1), 20 * p + 1), p);
    QVERIFY(!m_page->isLoading());
    QCOMPARE(m_page->currentList()->itemCount(), SearchPage::PauseItems);
    QVERIFY(m_page->showAllLabel()->isVisibleTo(m_page.get()));
    // Rows are built only for the window.
    QCOMPARE(m_page->currentListWidget()->count(), 20);
    emit m_page->showAllLabel()->sClicked();
    QVERIFY(m_page->isLoading());
    // The last page has no token, which ends the load. Its items start at 5000, beyond the numbers
    // the loop can reach, so they cannot be taken for repeats.
    answer(page(5, QString(), 5000), 99);
    QVERIFY(!m_page->isLoading());
    // The busy flag is in the shared service, so it has to be released when the load ends, along
    // with the awaited id.
    QVERIFY(!Search::instance()->isSearching());
    QCOMPARE(m_page->currentList()->itemCount(), SearchPage::PauseItems + 5);
    QCOMPARE(m_page->requestId(), -1);
}

void TestSearchPage::gridRowsForPhotosAndVideos()
{
    // The page from init belongs to site 1 and is replaced by one for site 6, whose results appear
    // as grid rows.
    m_page = std::make_unique<SearchPage>();
    m_page->resize(900, 700);
    m_page->setSite(6, m_shared);
    m_page->createResultLists(6);
    // Bit 4 marks a post with images and bit 2 one with videos, and the media are under the
    // matching key. The video lists its high-quality format first, so that picking the first entry
    // would be wrong.
    const QJsonArray posts{
        QJsonObject{{"title", "A photo"}, {"url", "https://www.instagram.com/p/1"}, {"bit", 4}, {"isParsed", true},
            {"ext", "jpg"}, {"thumbnail", "https://img.example/p1.jpg"},
            {"download_info", QJsonObject{{"images", QJsonArray{QJsonObject{{"url", "https://cdn.example/p1.jpg?sig=1"},
                                                                   {"ext", "jpg"}, {"formatNote", "1080p"}, {"hd", true}}}}}}},
        QJsonObject{{"title", "A video"}, {"url", "https://www.instagram.com/p/2"}, {"bit", 2}, {"isParsed", true},
            {"ext", "mp4"},
            {"download_info",
                QJsonObject{{"videos",
                    QJsonArray{QJsonObject{{"url", "https://cdn.example/v.mp4"}, {"formatNote", "1080p"}, {"hd", true}},
                        QJsonObject{{"url", "https://cdn.example/v720.mp4"}, {"formatNote", "720p"}, {"hd", false}}}}}}}};
    Search::instance()->searchKeyword(QStringLiteral("https://www.instagram.com/someone/"), 6, QStringLiteral("Videos"));
    // answer() is not used because it sends replies for site 1; the page would drop them.
    Search::instance()->onSearchResult(m_page->requestId(), 0, 6, 200,
        reply(QStringLiteral("0000"), QJsonObject{{"items", posts}}));
    DownloadBaseListWidget* list = m_page->currentListWidget();
    QCOMPARE(list->count(), 2);
    auto* photo = qobject_cast<SearchInsListItemWd*>(list->itemWidget(list->item(0)));
    auto* video = qobject_cast<SearchInsListItemWd*>(list->itemWidget(list->item(1)));
    QVERIFY(photo && video);
    QCOMPARE(photo->rowText(), QStringLiteral("01"));
    QVERIFY(photo->imageButton()->isVisibleTo(photo));
    QVERIFY(!photo->downloadButton()->isVisibleTo(photo));
    QVERIFY(!video->imageButton()->isVisibleTo(video));
    QVERIFY(video->quickButton()->isVisibleTo(video));
    // The first format that is not high quality is chosen.
    QCOMPARE(video->formatRows().size(), 2);
    // Entry 0 is the 1080p format with hd true, entry 1 the 720p one with hd false, so the second
    // button is checked.
    QVERIFY(video->formatRows().at(1)->button()->isChecked());

    // Batch in grid mode: each item's own kind.
    emit m_page->searchTitles()->sShowBatchList(false);
    QCOMPARE(m_page->pageMode(), 4);
    QVERIFY(photo->checkBox()->isVisibleTo(photo));
    QCOMPARE(list->item(0)->sizeHint().height(), 100);
    // Type 1 means music in the normal list, but here it must not change the kind: the photo goes
    // out as image with jpg and the video as video with mp4.
    emit m_page->batchTitle()->sDownload(1, QStringLiteral("320k"), QString());
    const QJsonArray entries = m_batches.last().value(QStringLiteral("url")).toArray();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0).toObject().value(QStringLiteral("checkedType")).toString(), QStringLiteral("image"));
    QCOMPARE(entries.at(0).toObject().value(QStringLiteral("checkedExt")).toString(), QStringLiteral("jpg"));
    // The photo is sent with the URL of its media entry, query included, and not with the URL of
    // the post.
    QCOMPARE(entries.at(0).toObject().value(QStringLiteral("downloadUrl")).toString(),
        QStringLiteral("https://cdn.example/p1.jpg?sig=1"));
    QCOMPARE(entries.at(0).toObject().value(QStringLiteral("isInstagram")).toBool(), true);
    QCOMPARE(entries.at(1).toObject().value(QStringLiteral("checkedType")).toString(), QStringLiteral("video"));
    QCOMPARE(entries.at(1).toObject().value(QStringLiteral("checkedExt")).toString(), QStringLiteral("mp4"));
}

void TestSearchPage::gridThumbnailsLineUpAroundBatchMode()
{
    // The interface's own font, whose digits are not all equally wide.
    WidgetTestSupport::useInterfaceFonts();
    m_page = std::make_unique<SearchPage>();
    m_page->resize(900, 700);
    m_page->setSite(6, m_shared);
    m_page->createResultLists(6);
    QJsonArray posts;
    // Photos and videos alternate, because their rows show different buttons and could push the
    // thumbnails to different places.
    for (int i = 1; i <= 4; ++i) {
        const bool photo = i % 2 == 1;
        posts.append(QJsonObject{{"title", QStringLiteral("Post %1").arg(i)},
            {"url", QStringLiteral("https://www.instagram.com/p/%1").arg(i)}, {"bit", photo ? 4 : 2},
            {"isParsed", true}, {"ext", photo ? "jpg" : "mp4"},
            {"download_info",
                QJsonObject{{photo ? "images" : "videos",
                    QJsonArray{QJsonObject{{"url", QStringLiteral("https://cdn.example/%1").arg(i)},
                        {"formatNote", "720p"}}}}}}});
    }
    // Positions are measured here, so the page is really shown and the test waits until its window
    // is exposed.
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    Search::instance()->searchKeyword(QStringLiteral("https://www.instagram.com/someone/"), 6, QStringLiteral("Videos"));
    Search::instance()->onSearchResult(m_page->requestId(), 0, 6, 200,
        reply(QStringLiteral("0000"), QJsonObject{{"items", posts}}));
    DownloadBaseListWidget* list = m_page->currentListWidget();
    QCOMPARE(list->count(), 4);
    // Where each row's thumbnail starts, across the list.
    const auto thumbnailsAt = [list] {
        // Layout changes are posted as events. Delivering them first makes sure that settled
        // positions are measured and not those from before the mode change.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVector<int> xs;
        for (int row = 0; row < list->count(); ++row) {
            QWidget* item = list->itemWidget(list->item(row));
            // The position is taken within the row widget, so it does not depend on where the list
            // stands on the page.
            xs << item->findChild<QLabel*>(QStringLiteral("searchItemSnapshot"))->mapTo(item, QPoint(0, 0)).x();
        }
        return xs;
    };
    const auto describe = [](const QVector<int>& xs) {
        QStringList texts;
        for (int x : xs)
            texts << QString::number(x);
        return texts.join(QLatin1Char(' '));
    };
    const QVector<int> before = thumbnailsAt();
    // The vector compared with holds the first position four times, so this asks that all rows
    // agree. On failure the positions are printed.
    QVERIFY2(before == QVector<int>(4, before.first()), qPrintable(describe(before)));
    emit m_page->searchTitles()->sShowBatchList(false);
    QCOMPARE(m_page->pageMode(), 4);
    const QVector<int> during = thumbnailsAt();
    // During batch selection the thumbnails may sit elsewhere than before, for instance to make
    // room for check boxes; they just have to agree with each other.
    QVERIFY2(during == QVector<int>(4, during.first()), qPrintable(describe(during)));
    emit m_page->batchTitle()->sClose();
    QVERIFY(m_page->pageMode() != 4);
    const QVector<int> after = thumbnailsAt();
    // Closing has to restore the exact positions, not merely line the rows up again.
    QVERIFY2(after == before, qPrintable(QStringLiteral("%1 -> %2").arg(describe(before), describe(after))));
}

void TestSearchPage::collectionHeaderSwitchesTheList()
{
    Search::instance()->searchKeyword(QStringLiteral("https://www.youtube.com/playlist?list=PL1"), 1, QStringLiteral("Videos"));
    // The search was for Videos, but the reply names its type as playlist, and that decides which
    // list gets the items.
    answer(reply(QStringLiteral("0000"),
        QJsonObject{{"items", items(4)}, {"type", "playlist"},
            {"header", QJsonObject{{"title", "My list"}, {"videoCount", "4"},
                           {"cover", QJsonArray{QJsonObject{{"url", "https://img.example/a"}},
                                         QJsonObject{{"url", "https://img.example/b"}}}}}}}));
    QCOMPARE(m_page->currentList()->name(), QStringLiteral("playlist"));
    QCOMPARE(m_page->currentList()->itemCount(), 4);
    QCOMPARE(m_page->searchTitles()->headerPage(), 1);
    const ListItemPrivateData* data = m_page->currentList()->dataFor(m_page->currentList()->uuids().first());
    // The items in the reply carry neither a playlist title nor a search type. Both are filled in
    // on the way to the list, the title from the header.
    QCOMPARE(data->playlistTitle(), QStringLiteral("My list"));
    QCOMPARE(data->searchType(), QStringLiteral("playlist"));
}

void TestSearchPage::searchTypeHelpers()
{
    QCOMPARE(SearchPage::channelSearchTypeFromUrl("https://www.youtube.com/@a/shorts"), QStringLiteral("yt_channel_shorts"));
    QCOMPARE(SearchPage::channelSearchTypeFromUrl("https://www.youtube.com/@a/streams"), QStringLiteral("yt_channel_streams"));
    // A URL without a section after the channel name counts as the videos page, with a trailing
    // slash as here.
    QCOMPARE(SearchPage::channelSearchTypeFromUrl("https://www.youtube.com/@a/"), QStringLiteral("yt_channel_videos"));
    QCOMPARE(SearchPage::accountSearchTypeFromUrl("https://www.tiktok.com/@a/likefavorites"),
        QStringLiteral("tiktok_account_favorites"));
    QCOMPARE(SearchPage::accountSearchTypeFromUrl("https://www.tiktok.com/@a/liked"), QStringLiteral("tiktok_account_liked"));
    // Filters count as present only if the array has entries. A reply whose root is an array is
    // answered with false.
    QVERIFY(SearchPage::hasFitFilters(reply("0000", QJsonObject{{"fit", QJsonArray{1}}})));
    QVERIFY(!SearchPage::hasFitFilters(reply("0000", QJsonObject{{"fit", QJsonArray()}})));
    QVERIFY(!SearchPage::hasFitFilters(QStringLiteral("[]")));
}


void TestSearchPage::downloadGuideShowsOverTheFirstResultsUntilDismissed()
{
    // The setting is turned on explicitly, as the dismissal at the end of this test turns it off.
    Config::instance()->setFirstTimeShowSearchHowToDownloadTooltip(true);
    // The guide's frame is at least 1024 x 640, as the page in the main window is.
    m_page->resize(1200, 800);
    HowToDownloadForSearch* guide = m_page->searchGuide();
    // A search that begins before the guide is due cancels it.
    searchAndAnswer(QStringLiteral("Videos"), page(3));
    // This second search starts right after the first reply, well within the delay. The guide must
    // be hidden now and appear for the second results.
    Search::instance()->searchKeyword(QStringLiteral("dogs"), 1, QStringLiteral("Videos"));
    answer(page(3, QString(), 10));
    QVERIFY(guide->isHidden());
    // 2 s after the results the guide covers the page, its bubble above the first row's one-click
    // button.
    QTRY_VERIFY_WITH_TIMEOUT(guide->isVisible(), 20000);
    QCOMPARE(guide->geometry(), m_page->rect());
    const auto* first = qobject_cast<SearchListItemWd*>(
        m_page->currentListWidget()->itemWidget(m_page->currentListWidget()->item(0)));
    QVERIFY(first);
    const QWidget* bubble = guide->findChild<QWidget*>(QStringLiteral("widget"));
    // The button position is global and is mapped into the page first. The bubble then sits 68
    // pixels to the right of it and 73 above.
    QCOMPARE(bubble->pos(), m_page->mapFromGlobal(first->quickDownloadBtnGlobalPos()) + QPoint(68, -73));
    // The guide is fitted to the page again when the page changes its size while the guide is up.
    m_page->resize(1300, 820);
    QCOMPARE(guide->geometry(), m_page->rect());
    // A new search hides it; "OK, I see." dismisses it for good.
    Search::instance()->searchKeyword(QStringLiteral("birds"), 1, QStringLiteral("Videos"));
    // Hiding happens within the search call, before any reply arrives. Being hidden this way is no
    // dismissal, so the guide returns with the next results.
    QVERIFY(guide->isHidden());
    answer(page(3, QString(), 20));
    QTRY_VERIFY_WITH_TIMEOUT(guide->isVisible(), 20000);
    QTest::mouseClick(guide->findChild<StdLabel*>(QStringLiteral("close")), Qt::LeftButton);
    QVERIFY(guide->isHidden());
    QVERIFY(!Config::instance()->getFirstTimeShowSearchHowToDownloadTooltip());
    searchAndAnswer(QStringLiteral("Videos"), page(3, QString(), 30));
    // Proving that nothing appears needs a fixed wait, and 2.5 seconds is longer than the 2 second
    // delay of the guide.
    QTest::qWait(2500);
    QVERIFY(guide->isHidden());
}

void TestSearchPage::failedAutoLoadRetriesWithoutBlocking()
{
    searchAndAnswer(QStringLiteral("Videos"), page(20, QStringLiteral("https://www.youtube.com/next?p=1")));
    emit m_page->searchTitles()->sShowBatchList(true);
    QVERIFY(m_page->isLoading());
    // A failed page ends the automatic load and shows the error box, while the 20 items already
    // loaded stay.
    answer(reply(QStringLiteral("1001"), QJsonObject()), 1);
    QVERIFY(!m_page->isLoading());
    QVERIFY(m_page->loadingErrorBox()->isVisibleTo(m_page.get()));
    // "Try again" waits about a second on the event loop, not in a loop of its own: the click
    // returns before the page is asked for, and the page is asked for once the wait is over.
    const int before = m_fake->callsOf(QStringLiteral("search")).size();
    emit m_page->findChild<StdLabel*>(QStringLiteral("trayAgain"))->sClicked();
    QVERIFY(m_page->isLoading());
    QVERIFY(!m_page->loadingErrorBox()->isVisibleTo(m_page.get()));
    // Right after the click the page counts as loading, but no request has gone out. It follows
    // from the event loop, which the next line runs.
    QCOMPARE(m_fake->callsOf(QStringLiteral("search")).size(), before);
    QTRY_COMPARE_WITH_TIMEOUT(m_fake->callsOf(QStringLiteral("search")).size(), before + 1, 20000);
    QVERIFY(m_page->requestId() > 0);
    // The repeat succeeds with a last page, so the list grows from 20 to 25 items and the load
    // ends.
    answer(page(5, QString(), 100), 2);
    QVERIFY(!m_page->isLoading());
    QCOMPARE(m_page->currentList()->itemCount(), 25);

    // Closing the batch selection during the wait cancels the repeat.
    m_page->currentList()->setNextPageToken(QStringLiteral("https://www.youtube.com/next?p=9"));
    emit m_page->findChild<StdLabel*>(QStringLiteral("trayAgain"))->sClicked();
    emit m_page->batchTitle()->sClose();
    // The wait is longer than the delay of about a second, so a repeat that was still pending
    // would have sent its request by now.
    QTest::qWait(1500);
    QCOMPARE(m_fake->callsOf(QStringLiteral("search")).size(), before + 1);
    // The cancelled repeat must also release the busy flag in the shared service, or later
    // searches would find it still set.
    QVERIFY(!Search::instance()->isSearching());
}

HARLUNE_TEST_MAIN(TestSearchPage)
#include "tst_searchpage.moc"
