#include "common/browser/CefViewWidget.h"
#include "downloader/browser/CefBridge.h"
#include "downloader/browser/WebFunctions.h"
#include "tests/downloader/browser/BrowserTestSupport.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QJsonObject>
#include <QMap>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(QJsonValue)

class TestCefBridge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    // Has to stay the first test: it compares exact id numbers, and makeView in the later tests
    // draws from the same counter.
    void viewIdsAndRegistries();
    void pageCallsOnlyFromOurPages();
    void scriptsReachThePages();
    void readyFlagsGateTheScripts();
    void scriptsToAPageWithoutTheirFunctionsThrowNothing();
    void homeHeightReportsAreDebounced();
    void tabNavigationAndRelays();

private:
    std::unique_ptr<CefViewWidget> makeView(const QString& url, int kind, bool tab);
    // The path brings its own leading slash and may carry a query or a fragment, as
    // "/download2/#/index?language=en" does.
    QString pageAddress(const QByteArray& path) const
    {
        return m_support->pageServer().baseUrl().toString() + QString::fromLatin1(path);
    }

    // Declared before m_views, so it is destroyed after it: views still held at the end go before
    // the servers their pages came from.
    std::unique_ptr<BrowserTestSupport> m_support;
    // Views that cleanup closes after a test. A test that deletes or closes views itself keeps
    // them in locals, as viewIdsAndRegistries does.
    std::vector<std::unique_ptr<CefViewWidget>> m_views;
};

void TestCefBridge::initTestCase()
{
    // QSignalSpy records signal arguments as QVariants, so the type has to be known to the
    // meta-object system at run time.
    qRegisterMetaType<QJsonValue>();
    m_support = std::make_unique<BrowserTestSupport>();
    // The bridge has to exist before the first makeView, which takes the view's id from it and
    // connects the view's signals to it.
    CefBridge::createInstance(nullptr);
    QVERIFY(CefBridge::instance());
    FakeHttpServer& pages = m_support->pageServer();
    // The second argument of standInPage names the message the page sends once it runs;
    // pageCallsOnlyFromOurPages waits for exactly these two names.
    pages.route("GET", "/download2/", BrowserTestSupport::html(BrowserTestSupport::standInPage("Start", "sites_page_ready")));
    pages.route("GET", "/home", BrowserTestSupport::html(BrowserTestSupport::standInPage("Home", "home_page_ready")));
    // Sends no message of its own, so a test that uses this page sees just the calls and flags it
    // sets itself.
    pages.route("GET", "/quiet", BrowserTestSupport::html(BrowserTestSupport::standInPage("Quiet")));
    // A page of ours that offers none of the functions native code calls.
    pages.route("GET", "/bare", BrowserTestSupport::html("<html><head><title>Bare</title></head><body></body></html>"));
    m_support->outsideSite().route(
        "GET", "/site", BrowserTestSupport::html(BrowserTestSupport::standInPage("Outside", "download")));
}

// Runs after each test. m_views does not record whether a view was registered as a tab or as an
// app view, so both close calls are made with its id; the registry that does not hold the id has
// nothing to close.
void TestCefBridge::cleanup()
{
    for (const auto& view : m_views) {
        CefBridge::instance()->closeTabView(view->viewId());
        CefBridge::instance()->closeAppView(view->viewId(), -1);
    }
    // Closing has handed the deletion over to the bridge, so the pointers let go of the views
    // without deleting them.
    for (auto& view : m_views)
        view.release();
    m_views.clear();
    // Deferred deletions otherwise wait for an event loop to pick them up; sending them here
    // destroys the views before the next test makes its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Makes a view, gives it an id, wires it to the bridge, registers it and shows it. The kind goes
// to the view itself, while tab picks the registry and the signals to connect, so the two have to
// be chosen to match. The caller owns the result until it closes the view through the bridge, and
// must then release the pointer. An empty url serves tests that need just a registered view.
std::unique_ptr<CefViewWidget> TestCefBridge::makeView(const QString& url, int kind, bool tab)
{
    CefBridge* bridge = CefBridge::instance();
    QCefSetting setting;
    auto view = std::make_unique<CefViewWidget>(url, &setting, kind);
    view->setViewId(bridge->newViewId(false));
    connect(view.get(), &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
    // Load, address and title changes reach the bridge for tabs alone; tabNavigationAndRelays
    // depends on these connections. Tests that wait for an app view's load have to spy on the view
    // itself.
    if (tab) {
        connect(view.get(), &CefViewWidget::sLoadFinished, bridge, &CefBridge::onLoadFinished);
        connect(view.get(), &CefViewWidget::sUrlChanged, bridge, &CefBridge::onUrlChanged);
        connect(view.get(), &CefViewWidget::sTitleChanged, bridge, &CefBridge::onTitleChanged);
        bridge->registerTabView(view.get());
    } else {
        bridge->registerAppView(view.get());
    }
    view->resize(400, 300);
    view->show();
    return view;
}

void TestCefBridge::viewIdsAndRegistries()
{
    CefBridge* bridge = CefBridge::instance();
    // The two sorts of id come from separate counters: 268435460 is 2^28 + 4 and 134217732 is 2^27
    // + 4. Two ids drawn from the first leave the second at its own start.
    QCOMPARE(bridge->newViewId(false), 268435460);
    QCOMPARE(bridge->newViewId(false), 268435461);
    QCOMPARE(bridge->newViewId(true), 134217732);

    auto first = makeView(QString(), PAGE_PLAYER, false);
    auto second = makeView(QString(), PAGE_PLAYER, false);
    auto tab = makeView(QString(), PAGE_BROWSER_TAB, true);
    // With -1 as the id the lookup goes by kind, and the view registered first wins.
    QCOMPARE(bridge->findAppView(-1, PAGE_PLAYER), first.get());
    // A real id outweighs the kind: the view is a player page, yet asking for PAGE_HOME with its
    // id still finds it.
    QCOMPARE(bridge->findAppView(second->viewId(), PAGE_HOME), second.get());
    QCOMPARE(bridge->findTabView(tab->viewId()), tab.get());
    // -1 has no special meaning for tabs, and the id of an app view is unknown to the tab
    // registry.
    QCOMPARE(bridge->findTabView(-1), nullptr);
    QCOMPARE(bridge->findTabView(first->viewId()), nullptr);
    // An id that belongs to no view gives an empty address and no history instead of failing.
    QVERIFY(bridge->currentUrl(12345).isEmpty());
    QVERIFY(!bridge->canGoBack(12345));

    // A view its owner deletes drops out of the registry instead of dangling.
    const int secondId = second->viewId();
    second.reset();
    QCOMPARE(bridge->findAppView(secondId, -1), nullptr);

    // Closing by kind takes the first match. The other player view is already gone, so no player
    // page is left to find afterwards.
    bridge->closeAppView(-1, PAGE_PLAYER);
    QCOMPARE(bridge->findAppView(-1, PAGE_PLAYER), nullptr);
    first.release(); // scheduled for deletion by the bridge
    bridge->closeTabView(tab->viewId());
    QCOMPARE(bridge->findTabView(tab->viewId()), nullptr);
    tab.release();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Checks that a page's message becomes a webJsNotify signal depending on where the page was loaded
// from, not on the sort of view that shows it. The same tab is taken from our start page to an
// outside site and back, so the decision has to follow the current page.
void TestCefBridge::pageCallsOnlyFromOurPages()
{
    CefBridge* bridge = CefBridge::instance();
    QSignalSpy notes(bridge, &CefBridge::webJsNotify);

    // Our home page as an app view, and the start page in a tab: both may call.
    m_views.push_back(makeView(pageAddress("/home"), PAGE_HOME, false));
    m_views.push_back(makeView(pageAddress("/download2/#/index?language=en"), PAGE_BROWSER_TAB, true));
    QTRY_COMPARE_WITH_TIMEOUT(notes.size(), 2, 30000);
    QStringList keys {notes.at(0).at(0).toString(), notes.at(1).at(0).toString()};
    // The two pages load side by side and may report in either order, so the names are sorted
    // before they are compared.
    keys.sort();
    QCOMPARE(keys, QStringList({QStringLiteral("home_page_ready"), QStringLiteral("sites_page_ready")}));
    // A message sent without data arrives as JSON null, which is distinct from an undefined
    // QJsonValue.
    QCOMPARE(notes.first().at(1).value<QJsonValue>(), QJsonValue(QJsonValue::Null));

    // An outside site may not, in a tab nor in an app view sent there.
    const QString outside = m_support->outsideSite().baseUrl().toString() + QStringLiteral("/site");
    // Points at the view itself and not at the vector's element, so it stays valid when the next
    // push_back moves the elements.
    CefViewWidget* tab = m_views.back().get();
    QSignalSpy tabLoads(tab, &CefViewWidget::sLoadFinished);
    bridge->loadUrl(nullptr, tab->viewId(), outside);
    m_views.push_back(makeView(outside, -1, false));
    QSignalSpy appLoads(m_views.back().get(), &CefViewWidget::sLoadFinished);
    QTRY_VERIFY_WITH_TIMEOUT(!tabLoads.isEmpty() && !appLoads.isEmpty(), 30000);
    // A finished load could still be that of the start page; the title shows that the outside page
    // is the one now in the tab.
    QTRY_COMPARE(BrowserTestSupport::evaluate(tab, QStringLiteral("document.title")).toString(), QStringLiteral("Outside"));
    BrowserTestSupport::evaluate(tab, QStringLiteral("window.send('to-sites', null); 1"));
    BrowserTestSupport::evaluate(m_views.back().get(), QStringLiteral("window.send('to-sites', null); 1"));
    // A refused call gives no sign, so the test waits half a second and then expects the count to
    // stand at the two ready messages. The "download" message that the outside page sends by
    // itself must not have arrived either.
    QTest::qWait(500);
    QCOMPARE(notes.size(), 2);

    // The same tab back on the start page may call again.
    tabLoads.clear();
    bridge->goBack(tab->viewId());
    QTRY_VERIFY_WITH_TIMEOUT(!tabLoads.isEmpty(), 30000);
    QTRY_COMPARE(BrowserTestSupport::evaluate(tab, QStringLiteral("document.title")).toString(), QStringLiteral("Start"));
    BrowserTestSupport::evaluate(tab, QStringLiteral("window.send('to-search', {search: 'cats'}); 1"));
    // Looks at the last message instead of the count, because the start page may report ready
    // again when the tab returns to it.
    QTRY_COMPARE(notes.last().at(0).toString(), QStringLiteral("to-search"));
    QCOMPARE(notes.last().at(0).toString(), QStringLiteral("to-search"));
    QCOMPARE(notes.last().at(1).value<QJsonValue>().toObject().value(QStringLiteral("search")).toString(),
        QStringLiteral("cats"));
}

// Sends scripts by kind, by view id and to everyone, then reads from each page which of its
// functions were called and with what. Two home views are open in order to tell the first view of
// a kind from the others.
void TestCefBridge::scriptsReachThePages()
{
    CefBridge* bridge = CefBridge::instance();
    m_views.push_back(makeView(pageAddress("/quiet"), PAGE_HOME, false));
    m_views.push_back(makeView(pageAddress("/quiet"), PAGE_HOME, false));
    m_views.push_back(makeView(pageAddress("/quiet"), PAGE_PLAYER, false));
    m_views.push_back(makeView(pageAddress("/quiet"), PAGE_BROWSER_TAB, true));
    // Scripts sent before a page has loaded would not find the functions that record the calls, so
    // the test waits for each title first.
    for (const auto& view : m_views)
        QTRY_COMPARE_WITH_TIMEOUT(BrowserTestSupport::evaluate(view.get(), QStringLiteral("document.title")).toString(),
            QStringLiteral("Quiet"), 30000);
    CefViewWidget* home = m_views.at(0).get();
    CefViewWidget* secondHome = m_views.at(1).get();
    CefViewWidget* player = m_views.at(2).get();
    CefViewWidget* tab = m_views.at(3).get();

    // An empty language falls back to "en" and is still announced to the pages, which is why each
    // call list begins with languageChange(en).
    bridge->languageChange(QString());
    QCOMPARE(bridge->language(), QStringLiteral("en"));
    bridge->languageChange(QStringLiteral("fr"));
    // The text holds both sorts of quote and a closing bracket followed by a statement. It has to
    // reach the page as one plain string: if it ended the literal early, the list would hold an
    // extra "pwned" entry.
    const QString hostile = QStringLiteral("{\"t\":\"it's \\\"x\\\"\"}'); window.calls.push('pwned'); ('");
    bridge->setVideoData(hostile);
    // The number decides what goes along: 9 drops the language and is recorded as "||surface",
    // while 12 passes it and gives "de|language|surface".
    bridge->sendGtagClientEvent(9, QStringLiteral("de"));
    bridge->sendGtagClientEvent(12, QStringLiteral("de"));

    const QStringList expectedEverywhere {QStringLiteral("languageChange(en)"), QStringLiteral("languageChange(fr)")};
    QTRY_COMPARE(BrowserTestSupport::recordedCalls(tab), expectedEverywhere);
    QTRY_COMPARE(BrowserTestSupport::recordedCalls(player),
        expectedEverywhere + QStringList {QStringLiteral("setVideoData(") + hostile + QLatin1Char(')')});
    const QStringList expectedHome = expectedEverywhere
        + QStringList {QStringLiteral("gtagClientEvent(||surface)"), QStringLiteral("gtagClientEvent(de|language|surface)")};
    QTRY_COMPARE(BrowserTestSupport::recordedCalls(home), expectedHome);
    // Only the first view of a kind gets the kind's scripts.
    QCOMPARE(BrowserTestSupport::recordedCalls(secondHome), expectedEverywhere);

    // runJs to a view id reaches that tab only; to a kind with allPage every tab of it.
    bridge->runJs(tab->viewId(), QStringLiteral("window.calls.push('byId')"), false);
    bridge->runJs(PAGE_BROWSER_TAB, QStringLiteral("window.calls.push('byKind')"), true);
    // A page kind as the first argument with -1 as the second is no broadcast to that kind, even
    // with allPage set: neither the tab nor the second home view may record "never".
    bridge->runJsEx(PAGE_HOME, -1, QStringLiteral("window.calls.push('never')"), true);
    const QStringList expectedTab {QStringLiteral("byId"), QStringLiteral("byKind")};
    // Skips the two languageChange entries that the tab recorded earlier.
    QTRY_COMPARE(BrowserTestSupport::recordedCalls(tab).mid(2), expectedTab);
    QCOMPARE(BrowserTestSupport::recordedCalls(secondHome), expectedEverywhere);
}

// Checks that page functions are called only while the ready flags are set, and which kinds of
// page each call goes to. It needs both flags clear on entry and leaves them set, so a test that
// sets them must not come before it unless it clears them again.
void TestCefBridge::readyFlagsGateTheScripts()
{
    m_views.push_back(makeView(pageAddress("/quiet"), PAGE_HOME, false));
    m_views.push_back(makeView(pageAddress("/quiet"), PAGE_HELP, false));
    m_views.push_back(makeView(pageAddress("/quiet"), PAGE_BROWSER_TAB, true));
    m_views.push_back(makeView(pageAddress("/quiet"), PAGE_SEARCH, false));
    for (const auto& view : m_views)
        QTRY_COMPARE_WITH_TIMEOUT(BrowserTestSupport::evaluate(view.get(), QStringLiteral("document.title")).toString(),
            QStringLiteral("Quiet"), 30000);
    CefViewWidget* home = m_views.at(0).get();
    CefViewWidget* help = m_views.at(1).get();
    CefViewWidget* tab = m_views.at(2).get();
    CefViewWidget* search = m_views.at(3).get();

    // Before the pages report ready nothing is sent, and nothing is sent later either.
    WebFunctions::hideAdult(true);
    WebFunctions::downloadDefaultQuality(720);
    // Calls made before this point are dropped, not queued. The home page therefore shows
    // hideAdult(false) but no hideAdult(true), and the search page shows 1080 but no 720.
    WebFunctions::setSitesPageReady(true);
    WebFunctions::setSearchPageReady(true);
    WebFunctions::hideAdult(false);
    WebFunctions::getUserInfo(QStringLiteral("{}"));
    // This text is not valid JSON, so an empty object is sent in its place and the pages record
    // getUserInfo({}) a second time. The subtitle text below is an ordinary string and arrives
    // unchanged, quotes included.
    WebFunctions::getUserInfo(QStringLiteral("{\"name\":\"a\"}); window.calls.push('pwned'"));
    WebFunctions::downloadSubtitles(QStringLiteral("en\"); window.calls.push('pwned'); (\""));
    WebFunctions::downloadDefaultQuality(1080);
    const QStringList expectedHome {
        QStringLiteral("hideAdult(false)"), QStringLiteral("getUserInfo({})"), QStringLiteral("getUserInfo({})")};
    QTRY_COMPARE(BrowserTestSupport::recordedCalls(home), expectedHome);
    const QStringList expectedHelp {QStringLiteral("getUserInfo({})"), QStringLiteral("getUserInfo({})")};
    QTRY_COMPARE(BrowserTestSupport::recordedCalls(help), expectedHelp);
    // Of the views open here, hideAdult reaches the home page and the tab, while getUserInfo
    // reaches the home and help pages.
    QTRY_COMPARE(BrowserTestSupport::recordedCalls(tab), QStringList {QStringLiteral("hideAdult(false)")});
    const QStringList expectedSearch {QStringLiteral("downloadSubtitles(en\"); window.calls.push('pwned'); (\")"),
        QStringLiteral("downloadDefaultQuality(1080)")};
    QTRY_COMPARE(BrowserTestSupport::recordedCalls(search), expectedSearch);
}

// Sends the same calls to pages that define none of the functions. A script that called a missing
// function outright would throw, and the error would show up in the page's console, which the test
// collects for each view.
void TestCefBridge::scriptsToAPageWithoutTheirFunctionsThrowNothing()
{
    CefBridge* bridge = CefBridge::instance();
    for (const int kind : {PAGE_HOME, PAGE_PLAYER, PAGE_SEARCH, PAGE_USER, PAGE_HELP})
        m_views.push_back(makeView(pageAddress("/bare"), kind, false));
    m_views.push_back(makeView(pageAddress("/bare"), PAGE_BROWSER_TAB, true));
    QMap<CefViewWidget*, QStringList> console;
    for (const auto& view : m_views) {
        QTRY_COMPARE_WITH_TIMEOUT(BrowserTestSupport::evaluate(view.get(), QStringLiteral("document.title")).toString(),
            QStringLiteral("Bare"), 30000);
        CefViewWidget* widget = view.get();
        // Connected only once the page has loaded, so that console output from loading is not
        // counted.
        connect(widget, &QCefView::consoleMessage, this,
            [&console, widget](const QString& message, int) { console[widget].append(message); });
    }
    WebFunctions::setSitesPageReady(true);
    WebFunctions::setSearchPageReady(true);

    bridge->languageChange(QStringLiteral("de"));
    bridge->setVideoData(QStringLiteral("{}"));
    bridge->sendGtagClientEvent(9, QString());
    bridge->sendGtagClientEvent(12, QStringLiteral("de"));
    WebFunctions::hideAdult(true);
    WebFunctions::getUserInfo(QStringLiteral("{}"));
    WebFunctions::downloadSubtitles(QStringLiteral("en"));
    WebFunctions::downloadDefaultQuality(720);
    WebFunctions::userReload();
    // Scripts run in order in each page: once this one has run, so have the calls above.
    const QString end = QStringLiteral("console.log('end')");
    // With -1 for both arguments runJsEx covers the app views, and runJs with -1 covers the tabs,
    // so between them each view gets the end marker.
    bridge->runJsEx(-1, -1, end, true);
    bridge->runJs(-1, end, true);
    for (const auto& view : m_views)
        QTRY_VERIFY_WITH_TIMEOUT(console.value(view.get()).contains(QStringLiteral("end")), 30000);
    for (const auto& view : m_views) {
        const QStringList messages = console.value(view.get());
        // The marker has to be the sole message. One thrown error would make the list two entries
        // long, and its text is then printed with the failure.
        QVERIFY2(messages == QStringList {QStringLiteral("end")}, qPrintable(messages.join(QLatin1Char('\n'))));
    }
    // The flags outlive the test and its views, so they are cleared for whatever runs next.
    WebFunctions::setSitesPageReady(false);
    WebFunctions::setSearchPageReady(false);
}

// Height reports are held back until they stop coming, and then the last accepted one is sent
// once. Here 500 comes at 0 ms, 7999 at about 300 ms, and two reports that must be ignored at
// about 600 ms.
void TestCefBridge::homeHeightReportsAreDebounced()
{
    CefBridge* bridge = CefBridge::instance();
    m_views.push_back(makeView(QString(), PAGE_HOME, false));
    QSignalSpy sizes(bridge, &CefBridge::sContentsSizeChanged);
    QElapsedTimer clock;
    clock.start();
    bridge->updateHomeContentsSize(QSizeF(0, 500), PAGE_HOME);
    QTest::qWait(300);
    bridge->updateHomeContentsSize(QSizeF(0, 7999), PAGE_HOME);
    QTest::qWait(300);
    // 8000 is the first height past the limit, as 7999 is still accepted, and a report for another
    // kind of page does not count. Neither may replace the pending 7999.
    bridge->updateHomeContentsSize(QSizeF(0, 8000), PAGE_HOME);
    bridge->updateHomeContentsSize(QSizeF(0, 900), PAGE_PLAYER);
    QTRY_COMPARE_WITH_TIMEOUT(sizes.size(), 1, 3000);
    // Shows that the second report restarted the wait: 1250 ms from the start is 950 ms after the
    // report at 300 ms. A wait counted from the first report would end about 300 ms sooner.
    QVERIFY2(clock.elapsed() >= 1250, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(sizes.first().at(0).toInt(), int(PAGE_HOME));
    QCOMPARE(sizes.first().at(1).toSizeF(), QSizeF(0, 7999));
    // Long enough for a second signal to show up if one of the ignored reports had started a wait
    // of its own.
    QTest::qWait(1200);
    QCOMPARE(sizes.size(), 1);
}

// Follows one tab through loading, going back and going forward, and checks what the bridge passes
// on about it: finished loads, the state of the back and forward actions, and the history flag.
void TestCefBridge::tabNavigationAndRelays()
{
    CefBridge* bridge = CefBridge::instance();
    m_views.push_back(makeView(pageAddress("/quiet"), PAGE_BROWSER_TAB, true));
    CefViewWidget* tab = m_views.back().get();
    QSignalSpy loads(bridge, &CefBridge::loadFinished);
    QSignalSpy actions(bridge, &CefBridge::pageActionChanged);
    QSignalSpy history(bridge, &CefBridge::sShowCurrentPageHistory);
    QTRY_VERIFY_WITH_TIMEOUT(!loads.isEmpty(), 30000);
    QCOMPARE(loads.last().at(0).toInt(), tab->viewId());

    loads.clear();
    // An empty address must change nothing, so the load awaited below is that of /home.
    bridge->loadUrl(nullptr, tab->viewId(), QString());
    bridge->loadUrl(nullptr, tab->viewId(), pageAddress("/home"));
    QTRY_VERIFY_WITH_TIMEOUT(!loads.isEmpty(), 30000);
    QTRY_VERIFY(bridge->canGoBack(tab->viewId()));
    QCOMPARE(bridge->currentUrl(tab->viewId()), QUrl(pageAddress("/home")));
    // The second argument is 2 here, with a page behind and none ahead, and becomes 1 after
    // goBack, when it is the other way round.
    QTRY_VERIFY(!actions.isEmpty() && actions.last().at(1).toInt() == 2);

    bridge->setShowCurrentPageHistory(tab->viewId(), true);
    bridge->goBack(tab->viewId());
    QCOMPARE(history.last().at(1).toBool(), true);
    QTRY_COMPARE_WITH_TIMEOUT(bridge->currentUrl(tab->viewId()), QUrl(pageAddress("/quiet")), 30000);
    QTRY_VERIFY(actions.last().at(1).toInt() == 1);
    // The flag belongs to one view id at a time. Setting it for -1 takes it away from the tab, so
    // goForward reports false where goBack reported true.
    bridge->setShowCurrentPageHistory(-1, true);
    bridge->goForward(tab->viewId());
    QCOMPARE(history.last().at(1).toBool(), false);

    // A new view id reaches no registered view.
    const int fresh = bridge->loadUrlInNewView(nullptr, QStringLiteral("https://x.invalid/?a\\u003d1\\u0026b=2"), false, true);
    // The id is merely reserved. Ids count upwards, so it is larger than the tab's, but no view
    // has been registered under it.
    QVERIFY(fresh > tab->viewId());
    QVERIFY(!bridge->findTabView(fresh));
}

HARLUNE_TEST_MAIN(TestCefBridge)
#include "tst_cefbridge.moc"
