/*
 * Tests the tabbed site browser from the inside out: the tab strip with plain widgets as pages, a
 * single tab button, the whole browser with real web pages, and the two dialogs that show a page
 * in a window of their own. Strip tests compare pixel positions, while browser tests poll page
 * titles, because loads finish some time after they are asked for. The tests share the page server
 * and the bridge instance made in initTestCase, and each builds its own widgets. The served pages
 * have distinct titles, so a title tells which page a view has reached.
 */
#include "common/browser/CefViewWidget.h"
#include "common/widgets/FocusLineEdit.h"
#include "downloader/browser/CefBridge.h"
#include "downloader/browser/CefBrowserWidget.h"
#include "downloader/browser/FullFrameWebview.h"
#include "downloader/browser/MultiCefBrowser.h"
#include "downloader/browser/OpenFrameWebview.h"
#include "downloader/browser/TabHeadBtnContainerWd.h"
#include "downloader/browser/TabHeaderBtnWd.h"
#include "downloader/browser/TabWidget.h"
#include "downloader/browser/WebParseWd.h"
#include "downloader/browser/bridge/AppPageAddress.h"
#include "downloader/browser/bridge/PageType.h"
#include "tests/downloader/browser/BrowserTestSupport.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TestSiteBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stripGeometry();
    void manyTabsKeepReadableTitles_data();
    void manyTabsKeepReadableTitles();
    void everyTabCanBeReached_data();
    void everyTabCanBeReached();
    void closingTabs();
    void headerTitlesAndClicks();
    void browserOpensAddresses();
    void startPageFillsNoAddressField_data();
    void startPageFillsNoAddressField();
    void closedPageTakesTheButtonsBobWithIt();
    void tabLimitHolds();
    void closedTabsAreDestroyedLater();
    void backWithoutHistoryGoesBlankAndLoadsAgain();
    void fullWindowDialog();
    void framedPopup();

private:
    QString page(const QByteArray& path) const { return m_support->pageServer().baseUrl().toString() + QString::fromLatin1(path); }
    // Gives the full titles the tab buttons hold, not the label texts, which may be elided.
    static QStringList tabTitles(TabWidget* tabs);

    std::unique_ptr<BrowserTestSupport> m_support;
};

void TestSiteBrowser::initTestCase()
{
    m_support = std::make_unique<BrowserTestSupport>();
    CefBridge::createInstance(nullptr);
    FakeHttpServer& pages = m_support->pageServer();
    // The browser's start page is served from this path, so the title "Start" marks a tab that has
    // reached it.
    pages.route("GET", "/download2/", BrowserTestSupport::html(BrowserTestSupport::standInPage("Start")));
    pages.route("GET", "/site", BrowserTestSupport::html(BrowserTestSupport::standInPage("Site")));
    pages.route("GET", "/other", BrowserTestSupport::html(BrowserTestSupport::standInPage("Other")));
    // The link asks for a new window. browserOpensAddresses clicks it from a script to see the
    // page open as a tab.
    pages.route("GET", "/popup",
                BrowserTestSupport::html("<html><head><title>Opener</title></head><body>"
                                         "<a id='a' target='_blank' href='/other'>x</a></body></html>"));
    pages.route("GET", "/dialog", BrowserTestSupport::html(BrowserTestSupport::standInPage("Dialog")));
    // Eliding depends on text widths, so the fonts are set before any widget is measured.
    WidgetTestSupport::useInterfaceFonts();
}

QStringList TestSiteBrowser::tabTitles(TabWidget* tabs)
{
    QStringList titles;
    for (int i = 0; i < tabs->header()->buttonCount(); ++i)
        titles << tabs->header()->tabButton(i)->title();
    return titles;
}

// Checks positions in a strip 661 wide. Tabs start at 8 and overlap by one pixel, so tab i sits at
// 8 + i * (width - 1). They are at most 125 wide and otherwise share 623 pixels: four tabs would
// get 623 / 4 = 155 and are held to 125, five get 623 / 5 = 124.
void TestSiteBrowser::stripGeometry()
{
    TabWidget tabs;
    tabs.resize(662, 510);
    tabs.show();
    TabHeadBtnContainerWd* strip = tabs.header();
    QCOMPARE(strip->width(), 662);
    // The strip first takes the full width of its container, 662; the numbers below are for 661,
    // so it is sized by hand after show().
    strip->resize(661, 38);
    for (int i = 0; i < 4; ++i)
        tabs.addNewTab(new QWidget);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(strip->tabButton(i)->width(), 125);
    QCOMPARE(strip->tabButton(1)->x(), 8 + 124);
    // Four tabs end at 8 + 3 * 124 + 125 = 505, and the button follows 11 pixels later.
    QCOMPARE(strip->addButton()->x(), 516);
    tabs.addNewTab(new QWidget);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(strip->tabButton(i)->width(), 124);
    // Five tabs end at 8 + 4 * 123 + 124 = 624, so the button can no longer follow them at a
    // distance. It stops at 661 - 38 = 623.
    QCOMPARE(strip->addButton()->x(), 623);
    // Pages sit below the header, the last added is current.
    QCOMPARE(tabs.currentIndex(), 4);
    // QRect::bottom() is the last row inside the rectangle, so the page begins one row below it.
    QCOMPARE(tabs.getTabWidget(4)->geometry().top(), strip->geometry().bottom() + 1);
    QVERIFY(tabs.getTabWidget(4)->isVisible());
    QVERIFY(!tabs.getTabWidget(0)->isVisible());
    // Equals the number of tabs, which is the index the next one will take.
    QCOMPARE(tabs.getTabAddIndex(), 5);

    const QImage picture = WidgetTestSupport::saveRender(&tabs, WidgetTestSupport::renderDir(QStringLiteral("browser")),
                                                         QStringLiteral("tab_strip"));
    QVERIFY(WidgetTestSupport::hasColourNear(picture, QColor(QStringLiteral("#eaeaec")), 6));
    QVERIFY(WidgetTestSupport::hasColourNear(picture, Qt::white, 3));
}

// Each row gives the number of tabs, the width expected for each shown tab, and how many stay in
// the strip. Six tabs still share the room, 623 / 6 = 103. From seven on the width stays at the
// minimum and the number shown stays at six.
void TestSiteBrowser::manyTabsKeepReadableTitles_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("shown");
    // Strip 661 wide: 623 for the tabs. Narrowed as the strip allows, then no narrower.
    QTest::newRow("six") << 6 << 103 << 6;
    // Sharing the room would give 623 / 7 = 89. The tabs keep the minimum width instead, and one
    // of the seven leaves the strip.
    QTest::newRow("seven: the minimum") << 7 << TabHeadBtnContainerWd::MinimumButtonWidth << 6;
    QTest::newRow("nine") << 9 << TabHeadBtnContainerWd::MinimumButtonWidth << 6;
    QTest::newRow("twenty") << 20 << TabHeadBtnContainerWd::MinimumButtonWidth << 6;
}

// With many tabs each keeps the start of its title, elided, and the current tab stays in the
// strip; tabs that no longer fit leave it instead of shrinking to their close marks.
void TestSiteBrowser::manyTabsKeepReadableTitles()
{
    QFETCH(int, count);
    QFETCH(int, width);
    QFETCH(int, shown);
    TabWidget tabs;
    tabs.resize(662, 510);
    tabs.show();
    TabHeadBtnContainerWd* strip = tabs.header();
    strip->resize(661, 38);
    for (int i = 0; i < count; ++i) {
        tabs.addNewTab(new QWidget);
        // The index in the title lets the check below match each label to its tab.
        tabs.setTabTitle(i, QStringLiteral("Site %1 with a long page title").arg(i));
    }
    // isVisibleTo(strip) asks whether the button would show whenever the strip does, so the answer
    // depends on the strip's own choice and not on the window.
    const auto shownTabs = [strip] {
        QList<int> indexes;
        for (int i = 0; i < strip->buttonCount(); ++i) {
            if (strip->tabButton(i)->isVisibleTo(strip))
                indexes << i;
        }
        return indexes;
    };
    // Run after each change of the current tab. QCOMPARE and QVERIFY return from the lambda alone,
    // so after a failure the test is marked as failed but goes on to the next call.
    const auto check = [&](int current) {
        const QList<int> visible = shownTabs();
        QCOMPARE(visible.size(), shown);
        QVERIFY(visible.contains(current));
        // Side by side from the left margin, each with a readable start of its title.
        for (int k = 0; k < visible.size(); ++k) {
            TabHeaderBtnWd* button = strip->tabButton(visible.at(k));
            QCOMPARE(button->width(), width);
            // Counts by place in the strip, k, and not by tab index, as the shown tabs need not
            // begin with the first. At a width of 103 the places are 8, 110, 212 and so on.
            QCOMPARE(button->x(), 8 + k * (width - 1));
            const QString text = button->titleLabel()->text();
            // Compares six characters, because eliding may cut the title soon after them. For tab
            // 12 that is "Site 1", so only the first digit of a longer number is checked.
            QVERIFY2(text.startsWith(QStringLiteral("Site %1").arg(visible.at(k)).left(6)), qPrintable(text));
            // The label's indent takes room from the text, so it is subtracted before the
            // comparison.
            QVERIFY2(button->titleLabel()->fontMetrics().horizontalAdvance(text)
                    <= button->titleLabel()->width() - button->titleLabel()->indent(),
                qPrintable(text));
        }
        QVERIFY(strip->rect().contains(strip->addButton()->geometry()));
    };
    // A newly added tab becomes the current one, so the last is checked first. Then come the first
    // and a middle one; with twenty tabs the current index goes 19, 0, 10.
    check(count - 1);
    tabs.setCurrentTab(0);
    check(0);
    tabs.setCurrentTab(count / 2);
    check(count / 2);
    const QDir renders = WidgetTestSupport::renderDir(QStringLiteral("browser"));
    renders.mkpath(QStringLiteral("."));
    WidgetTestSupport::saveRender(strip, renders, QStringLiteral("tab_strip_%1_tabs").arg(count));
}

// "listed" says whether the list button should show. Six tabs of 103 pixels fit, so no list is
// needed; the seventh tab is the first to be left out.
void TestSiteBrowser::everyTabCanBeReached_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("listed");
    QTest::newRow("six: all in the strip") << 6 << false;
    QTest::newRow("seven") << 7 << true;
    QTest::newRow("sixteen") << 16 << true;
}

// Tabs left out of the strip are offered by the list button; choosing one brings it in.
void TestSiteBrowser::everyTabCanBeReached()
{
    QFETCH(int, count);
    QFETCH(bool, listed);
    TabWidget tabs;
    tabs.resize(662, 510);
    tabs.show();
    TabHeadBtnContainerWd* strip = tabs.header();
    strip->resize(661, 38);
    const auto title = [](int i) { return QStringLiteral("Site %1 with a long page title").arg(i); };
    for (int i = 0; i < count; ++i) {
        tabs.addNewTab(new QWidget);
        tabs.setTabTitle(i, title(i));
    }
    QPushButton* list = strip->listButton();
    QCOMPARE(list->isVisibleTo(strip), listed);
    // With room for every tab there is no list to open, and the hidden button is all there is to
    // check.
    if (!listed)
        return;
    QVERIFY(strip->rect().contains(list->geometry()));
    QVERIFY(strip->rect().contains(strip->addButton()->geometry()));
    QVERIFY(!list->geometry().intersects(strip->addButton()->geometry()));
    // Hidden tabs may keep an old position, so only those shown in the strip are compared with the
    // list button.
    for (int i = 0; i < count; ++i) {
        if (strip->tabButton(i)->isVisibleTo(strip))
            QVERIFY(!list->geometry().intersects(strip->tabButton(i)->geometry()));
    }
    // Picks each tab in turn through the menu, including those that are already in the strip.
    for (int target = 0; target < count; ++target) {
        const int before = tabs.currentIndex();
        // The click has to return while the menu is still open, as the lines below inspect the
        // menu. A menu that ran its own event loop would hold the test here.
        list->click();
        QMenu* menu = strip->tabList();
        QVERIFY(menu);
        QVERIFY(menu->isVisible());
        const QList<QAction*> entries = menu->actions();
        QCOMPARE(entries.size(), count);
        QCOMPARE(entries.at(target)->text(), title(target));
        // Entries follow the order of the tabs, and the check mark is on the tab that was current
        // when the list was opened.
        for (int i = 0; i < count; ++i)
            QCOMPARE(entries.at(i)->isChecked(), i == before);
        entries.at(target)->trigger();
        // trigger() runs the action but does not close a popup the way a mouse click does, so the
        // menu is closed by hand before the next round.
        menu->close();
        QCOMPARE(tabs.currentIndex(), target);
        QVERIFY(strip->tabButton(target)->isVisibleTo(strip));
        QVERIFY(tabs.getTabWidget(target)->isVisible());
    }
}

// Closes tabs through their close buttons and checks which page becomes current, what is
// signalled, and that the pages stay alive. The test keeps its own pointers to the pages, so it
// can compare them after their tabs are gone and add one of them again.
void TestSiteBrowser::closingTabs()
{
    TabWidget tabs;
    tabs.resize(662, 510);
    QList<QWidget*> pages;
    for (int i = 0; i < 3; ++i) {
        pages << new QWidget;
        tabs.addNewTab(pages.last());
    }
    QSignalSpy closed(&tabs, &TabWidget::tabWdClosed);
    // Both signals write into one list, which shows the order they come in; separate spies would
    // show only how often each came.
    QStringList order;
    connect(&tabs, &TabWidget::tabWidgetIsEmpty, this, [&order] { order << QStringLiteral("empty"); });
    connect(&tabs, &TabWidget::tabWdClosed, this, [&order](QWidget*) { order << QStringLiteral("closed"); });

    // The current last tab closes: the new last one becomes current.
    tabs.header()->tabButton(2)->closeButton()->click();
    QCOMPARE(closed.last().first().value<QWidget*>(), pages.at(2));
    QCOMPARE(tabs.currentWidget(), pages.at(1));
    // A tab left of the current one: the current number stays, so the next tab is current.
    tabs.addNewTab(pages.at(2));
    // The tabs now hold pages 1's predecessor, page 1 and page 2, that is pages 0, 1, 2 with page
    // 1 current. Closing tab 0 leaves pages 1 and 2, and index 1 then means page 2.
    tabs.setCurrentTab(1);
    tabs.header()->tabButton(0)->closeButton()->click();
    QCOMPARE(tabs.currentIndex(), 1);
    QCOMPARE(tabs.currentWidget(), pages.at(2));
    // The container never deletes or hides what it gives back.
    QVERIFY(pages.at(0)->parent() == &tabs);
    tabs.header()->tabButton(1)->closeButton()->click();
    // Forgets the earlier closings, so that the list shows the last one alone.
    order.clear();
    tabs.header()->tabButton(0)->closeButton()->click();
    // tabWidgetIsEmpty comes before tabWdClosed, so a receiver of the first has not yet been told
    // which page left.
    QCOMPARE(order, QStringList({QStringLiteral("empty"), QStringLiteral("closed")}));
    QCOMPARE(tabs.tabCount(), 0);
    // An index with no tab behind it gives null.
    QCOMPARE(tabs.getTabWidget(0), nullptr);
    // Removing from an empty container must neither fail nor signal. The four signals counted
    // below are those of the four button clicks: pages 2, 0, 2 and 1.
    tabs.removeTab(0);
    QCOMPARE(closed.size(), 4);
}

// Checks one tab button by itself: which text it shows, when it elides, when it hides its icon,
// and how its two signals differ. The sizes are set by hand, as no strip is there to do it.
void TestSiteBrowser::headerTitlesAndClicks()
{
    TabHeaderBtnWd button;
    button.show();
    button.resize(125, 38);
    // The literal text "Title" counts as having no title and is replaced by "All Sites", as the
    // empty string is below.
    button.setTitle(QStringLiteral("Title"));
    QCOMPARE(button.title(), QStringLiteral("All Sites"));
    QCOMPARE(button.titleLabel()->text(), QStringLiteral("All Sites"));
    button.setTitle(QString());
    QVERIFY(button.titleLabel()->text().startsWith(QStringLiteral("All")));
    QVERIFY(button.toolTip().contains(QStringLiteral("All Sites")));
    // A title longer than its label is elided at its end, to the label's room, and shown whole
    // in the tooltip.
    button.setTitle(QStringLiteral("A long page title that does not fit"));
    // The label holds the shortened text, which ends in the single ellipsis character U+2026; the
    // tooltip still offers the whole title.
    const QString shown = button.titleLabel()->text();
    QVERIFY2(shown.startsWith(QStringLiteral("A long")) && shown.endsWith(QChar(0x2026)), qPrintable(shown));
    QVERIFY(button.titleLabel()->fontMetrics().horizontalAdvance(shown)
        <= button.titleLabel()->width() - button.titleLabel()->indent());
    QVERIFY(button.toolTip().contains(QStringLiteral("A long page title that does not fit")));
    // The button keeps the full title and shortens it anew at each size, so widening it brings the
    // whole text back.
    button.resize(300, 38);
    QCOMPARE(button.titleLabel()->text(), QStringLiteral("A long page title that does not fit"));
    button.resize(125, 38);
    // right() is the last column inside the rectangle: at a width of 125 that is column 124, and a
    // margin of 5 puts the close button's right edge at 119.
    QCOMPARE(button.closeButton()->geometry().right(), 125 - 1 - 5);
    QCOMPARE(button.titleLabel()->geometry().right(), button.closeButton()->geometry().left() - 1);

    QVERIFY(button.iconLabel()->isVisibleTo(&button));
    // 46 is the widest button without an icon and 47 the narrowest that shows one.
    button.resize(46, 38);
    QVERIFY(!button.iconLabel()->isVisibleTo(&button));
    button.resize(47, 38);
    QVERIFY(button.iconLabel()->isVisibleTo(&button));

    QSignalSpy clicked(&button, &TabHeaderBtnWd::clicked);
    QSignalSpy closed(&button, &TabHeaderBtnWd::close);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
    // The release lies far outside the button and still leaves exactly one click, so a click here
    // does not depend on letting go over the button.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(200, 200));
    QCOMPARE(clicked.size(), 1);
    button.closeButton()->click();
    QCOMPARE(closed.size(), 1);
    // Closing must not count as a click as well, or the closed tab would also be selected. The
    // button also hides itself at once.
    QCOMPARE(clicked.size(), 1);
    QVERIFY(!button.isVisible());
}

// Follows the ways an address reaches the browser: the start page of a new browser, openUrl, a
// link that asks for a new window, and text typed into the address field. Tabs are counted along
// the way, as some of these open a tab and others reuse the current one.
void TestSiteBrowser::browserOpensAddresses()
{
    CefBrowserWidget browser;
    browser.resize(1000, 700);
    browser.show();
    TabWidget* tabs = browser.tabWidget();
    QCOMPARE(tabs->tabCount(), 1);
    MultiCefBrowser* first = browser.currentBrowser();
    QVERIFY(first);
    // The start page fills no address field.
    QCOMPARE(first->addressField()->text(), QString());
    QTRY_COMPARE_WITH_TIMEOUT(first->view()->currentTitle(), QStringLiteral("Start"), 30000);
    QTRY_COMPARE(tabTitles(tabs).value(0), QStringLiteral("Start"));
    QCOMPARE(browser.currentPageId(), -1);

    // A page that is not blank keeps its page: the address opens in a new tab.
    browser.openUrl(page("/site"), false);
    QCOMPARE(tabs->tabCount(), 2);
    MultiCefBrowser* second = browser.currentBrowser();
    QVERIFY(second != first);
    // The field shows the address as soon as the tab is made, before the page has loaded.
    QCOMPARE(second->addressField()->text(), page("/site"));
    QTRY_COMPARE_WITH_TIMEOUT(second->view()->currentTitle(), QStringLiteral("Site"), 30000);
    QVERIFY(second->parseButton()->isVisible());
    // The parse panel lies wholly within what it floats in, down to the browse page of the
    // smallest main window.
    for (const int height : {700, 612, 560}) {
        // The panel is asked for its place again at each height, so it has to move or shrink along
        // with the window.
        browser.resize(1000, height);
        QTRY_COMPARE(browser.height(), height);
        WebParseWd* panel = second->parsePanel();
        QVERIFY2(panel->parentWidget()->rect().contains(panel->geometry()), qPrintable(QString::number(height)));
    }
    browser.resize(1000, 700);

    // New windows of a page open as tabs.
    second->loadUrl(page("/popup"), false);
    QTRY_COMPARE_WITH_TIMEOUT(second->view()->currentTitle(), QStringLiteral("Opener"), 30000);
    // The script clicks the link, and the trailing 1 gives it a plain value to return.
    BrowserTestSupport::evaluate(second->view(), QStringLiteral("document.getElementById('a').click(); 1"));
    QTRY_COMPARE_WITH_TIMEOUT(tabs->tabCount(), 3, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(browser.currentBrowser()->view()->currentTitle(), QStringLiteral("Other"), 30000);

    // Typed text without a scheme is an address, never a search; an empty field goes to the start page.
    MultiCefBrowser* third = browser.currentBrowser();
    // The spaces around the text have to be trimmed and the scheme added, so that address() below
    // equals the full address of /site.
    third->addressField()->setText(QStringLiteral("  127.0.0.1:%1/site  ").arg(m_support->pageServer().port()));
    third->onReturnPressed();
    QTRY_COMPARE_WITH_TIMEOUT(third->view()->currentTitle(), QStringLiteral("Site"), 30000);
    QCOMPARE(third->address(), page("/site"));
    third->addressField()->clear();
    third->onReturnPressed();
    QTRY_COMPARE_WITH_TIMEOUT(third->view()->currentTitle(), QStringLiteral("Start"), 30000);

    WidgetTestSupport::saveRender(&browser, WidgetTestSupport::renderDir(QStringLiteral("browser")),
                                  QStringLiteral("site_browser"));
}

void TestSiteBrowser::startPageFillsNoAddressField_data()
{
    QTest::addColumn<int>("minutes");
    // The start page's address carries the minute it was made in, and the minute can turn between
    // making the address and loading it.
    QTest::newRow("made this minute") << 0;
    QTest::newRow("made a minute before") << -1;
}

// Checks that the browser recognises its start page even when the minute in the address differs
// from the current one, and leaves the address field empty. Comparing whole addresses would fail
// in the row that is a minute old.
void TestSiteBrowser::startPageFillsNoAddressField()
{
    QFETCH(int, minutes);
    CefBrowserWidget browser;
    browser.resize(1000, 700);
    browser.show();
    MultiCefBrowser* tab = browser.currentBrowser();
    QTRY_COMPARE_WITH_TIMEOUT(tab->view()->currentTitle(), QStringLiteral("Start"), 30000);
    QCOMPARE(tab->addressField()->text(), QString());
    tab->loadUrl(page("/site"), false);
    QTRY_COMPARE_WITH_TIMEOUT(tab->view()->currentTitle(), QStringLiteral("Site"), 30000);

    // Starts from the inputs of the current address and moves only the time, by 0 or -60 seconds,
    // so the two addresses can differ in nothing else.
    AppPageAddress::Inputs made = AppPageAddress::current(CefBridge::instance()->language());
    made.now = made.now.addSecs(minutes * 60);
    tab->loadUrl(AppPageAddress::pageUrl(PAGE_DOWNLOAD, made), false);
    // Checked at once and again after the load, because the view reports its address later and
    // could fill the field then.
    QCOMPARE(tab->addressField()->text(), QString());
    QTRY_COMPARE_WITH_TIMEOUT(tab->view()->currentTitle(), QStringLiteral("Start"), 30000);
    QCOMPARE(tab->addressField()->text(), QString());

    // A new tab's view loads the start page's address made when the view was, and the tab stores the
    // one made before: the view reporting its address changes nothing.
    tab->loadUrl(page("/site"), false);
    QTRY_COMPARE_WITH_TIMEOUT(tab->view()->currentTitle(), QStringLiteral("Site"), 30000);
    tab->loadUrl(AppPageAddress::pageUrl(PAGE_DOWNLOAD, made), false);
    const QString now = CefBridge::pageUrl(PAGE_DOWNLOAD);
    tab->view()->navigateToUrl(now);
    // The stored address and the one the view now reports may differ by the minute. Waiting for
    // the exact address makes sure that the report of the newer one has come in.
    QTRY_COMPARE_WITH_TIMEOUT(tab->view()->currentUrl(), now, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(tab->view()->currentTitle(), QStringLiteral("Start"), 30000);
    QCOMPARE(tab->addressField()->text(), QString());
}

// The parse button bobs a while after each address; a page closed meanwhile leaves nothing running.
void TestSiteBrowser::closedPageTakesTheButtonsBobWithIt()
{
    // Declared outside the block so that it outlives the browser; a QPointer turns null when its
    // object is destroyed.
    QPointer<QPropertyAnimation> bob;
    {
        CefBrowserWidget browser;
        browser.resize(1000, 700);
        browser.show();
        MultiCefBrowser* tab = browser.currentBrowser();
        tab->loadUrl(page("/site"), false);
        // The assignment inside the condition is intended: each poll searches again until the
        // animation exists, and bob keeps what was found. The wait covers the delay before the
        // bobbing starts plus time for a slow load.
        QTRY_VERIFY_WITH_TIMEOUT((bob = tab->parseButton()->findChild<QPropertyAnimation*>()),
            MultiCefBrowser::ShakeDelayMs + 30000);
    }
    QVERIFY(!bob);
}

// Checks the three ways past the limit: newTab(), the "+" button and a page's new window. In none
// of them may the number of tabs go above MaxTabs.
void TestSiteBrowser::tabLimitHolds()
{
    CefBrowserWidget browser;
    browser.resize(1000, 700);
    browser.show();
    TabWidget* tabs = browser.tabWidget();
    // With the tab the browser starts with, MaxTabs + 3 calls ask for four tabs too many.
    for (int i = 0; i < CefBrowserWidget::MaxTabs + 3; ++i)
        browser.newTab();
    QCOMPARE(tabs->tabCount(), CefBrowserWidget::MaxTabs);
    MultiCefBrowser* last = qobject_cast<MultiCefBrowser*>(tabs->lastTabWidget());
    last->loadUrl(page("/site"), false);
    QTRY_COMPARE_WITH_TIMEOUT(last->view()->currentTitle(), QStringLiteral("Site"), 30000);
    // Moves away from the last tab, so that the "+" click has a visible change to make.
    tabs->setCurrentTab(0);

    // "+" at the limit shows the last tab and leaves its page alone.
    tabs->header()->addButton()->click();
    QCOMPARE(tabs->tabCount(), CefBrowserWidget::MaxTabs);
    QCOMPARE(browser.currentBrowser(), last);
    // A load that should not happen gives no signal to wait for, so the test allows time for one
    // to start and then checks that the page is still there.
    QTest::qWait(500);
    QCOMPARE(last->address(), page("/site"));
    QCOMPARE(last->view()->currentTitle(), QStringLiteral("Site"));

    // A page's new window at the limit opens in the last tab instead of a 31st.
    QRect rect;
    QCefSetting settings;
    // Emitted by hand in place of a page that opens a window. The tab count is compared right
    // after it, before the event loop runs again.
    emit CefBridge::instance()->sNewBrowser(QString(), page("/other"), QString(),
                                            QCefView::CefWindowOpenDispositionNewForegroundTab, rect, settings);
    QCOMPARE(tabs->tabCount(), CefBrowserWidget::MaxTabs);
    QTRY_COMPARE_WITH_TIMEOUT(last->view()->currentTitle(), QStringLiteral("Other"), 30000);
}

// A closed page disappears from view at once but is destroyed only after CloseDelayMs. QPointers
// to the pages and to their web views show when each is really gone.
void TestSiteBrowser::closedTabsAreDestroyedLater()
{
    CefBrowserWidget browser;
    browser.resize(1000, 700);
    browser.show();
    TabWidget* tabs = browser.tabWidget();
    QList<QPointer<MultiCefBrowser>> closed;
    QList<QPointer<CefViewWidget>> views;
    for (int i = 0; i < 3; ++i) {
        closed << browser.newTab();
        views << closed.last()->view();
    }
    QCOMPARE(tabs->tabCount(), 4);
    for (int i = 0; i < 3; ++i) {
        // Closing a tab shifts those after it, so the index is looked up again for each page.
        tabs->header()->tabButton(tabs->getTabWidgetIndex(closed.at(i)))->closeButton()->click();
        QVERIFY(!closed.at(i)->isVisible());
        QVERIFY(!closed.at(i)->parseButton()->isVisible());
    }
    QCOMPARE(browser.closedPageCount(), 3);
    // Stops a second short of the delay, when the first closed page still has to exist.
    QTest::qWait(CefBrowserWidget::CloseDelayMs - 1000);
    QVERIFY(closed.at(0));
    // The first two pages and their views go, while the page closed last stays behind and is still
    // counted.
    QTRY_VERIFY_WITH_TIMEOUT(!closed.at(0) && !closed.at(1) && !views.at(0) && !views.at(1), 30000);
    QVERIFY(closed.at(2));
    QVERIFY(views.at(2));
    QCOMPARE(browser.closedPageCount(), 1);

    // Closing the only tab leaves one fresh tab on the start page.
    tabs->header()->tabButton(0)->closeButton()->click();
    QCOMPARE(tabs->tabCount(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(browser.currentBrowser()->view()->currentTitle(), QStringLiteral("Start"), 30000);
}

// Goes back past the start of the history: the first step returns to the start page, the second
// leaves the tab blank, and a third does nothing. A blank tab can then be used again for the next
// address.
void TestSiteBrowser::backWithoutHistoryGoesBlankAndLoadsAgain()
{
    CefBrowserWidget browser;
    browser.resize(1000, 700);
    browser.show();
    MultiCefBrowser* tab = browser.currentBrowser();
    QTRY_COMPARE_WITH_TIMEOUT(tab->view()->currentTitle(), QStringLiteral("Start"), 30000);
    tab->loadUrl(page("/site"), false);
    QTRY_COMPARE_WITH_TIMEOUT(tab->view()->currentTitle(), QStringLiteral("Site"), 30000);
    // The title can change before the history state has been passed on, so the button is polled
    // instead of checked once.
    QTRY_VERIFY(tab->backButton()->isEnabled());
    tab->onBack();
    QTRY_COMPARE_WITH_TIMEOUT(tab->view()->currentTitle(), QStringLiteral("Start"), 30000);
    // Created after the first step back, so it counts only the step that leaves the history.
    QSignalSpy blank(tab, &MultiCefBrowser::backToBlank);
    // The button is disabled now, so onBack() is called directly in order to reach the blank
    // state.
    QTRY_VERIFY(!tab->backButton()->isEnabled());
    tab->onBack();
    QCOMPARE(blank.size(), 1);
    // A blank tab reports -1 as its view id. openUrl below gives it a real id again without adding
    // a tab.
    QCOMPARE(tab->viewId(), -1);
    QVERIFY(tab->addressField()->text().isEmpty());
    QVERIFY(!tab->parseButton()->isVisible());
    // Back on a blank page does nothing more.
    tab->onBack();
    // The browser loads into the blank current tab, through the view it already has.
    browser.openUrl(page("/other"), false);
    QCOMPARE(browser.tabWidget()->tabCount(), 1);
    QVERIFY(tab->viewId() != -1);
    QTRY_COMPARE_WITH_TIMEOUT(tab->view()->currentTitle(), QStringLiteral("Other"), 30000);
}

// Follows the full-window dialog from loading to deletion: its view is registered with the bridge
// as an app view, its size follows the main window, and a message from the page closes it.
void TestSiteBrowser::fullWindowDialog()
{
    QWidget main;
    main.resize(900, 600);
    main.show();
    // Made on the heap because the test deletes it itself at the end; if a check fails before
    // that, the parent window deletes it.
    auto* dialog = new FullFrameWebview(&main);
    dialog->loadUrl(page("/dialog"), true);
    CefViewWidget* view = dialog->view();
    QVERIFY(view);
    QCOMPARE(view->pageType(), int(PAGE_FULL_FRAME));
    QCOMPARE(CefBridge::instance()->findAppView(view->viewId(), -1), view);
    dialog->show();
    dialog->resize(800, 500);
    // In a dialog 800 wide the last column is 799, so the button ends 9 pixels short of the edge.
    // The web area fills the whole dialog and so lies beneath it.
    QCOMPARE(dialog->closeButton()->geometry().right(), 790);
    QCOMPARE(dialog->webArea()->geometry(), dialog->rect());
    dialog->onMainWindowSizeChange(QRect(10, 20, 700, 400));
    QCOMPARE(dialog->geometry(), QRect(10, 20, 700, 400));
    dialog->show();
    // The button goes away by itself some time after the dialog is shown, so its state is polled.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->closeButton()->isVisible(), 30000);

    // A page tells every full-window dialog to close.
    BrowserTestSupport::evaluate(view, QStringLiteral("window.send('main-full-page-close', null); 1"));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), 10000);
    // The message merely hides the dialog, so the view can still be asked for its id; after the
    // delete below it could not.
    const int id = view->viewId();
    delete dialog;
    QCOMPARE(CefBridge::instance()->findAppView(id, -1), nullptr);
}

// Runs the framed dialog once with direct off and once with it on. The two rounds look alike until
// the dialog closes, when the first has to send the page a script and the second must not.
void TestSiteBrowser::framedPopup()
{
    for (const bool direct : {false, true}) {
        OpenFrameWebview dialog(nullptr, direct);
        // Shown and sized before anything runs the event loop (making the web view may, for longer
        // than the close button's placement delay on a loaded machine), so the placement comes last.
        dialog.show();
        dialog.resize(600, 400);
        // This is the place given while resizing, with column 573 as the right edge. A delayed
        // placement then moves the button so that its left edge is at 576 and its top at 0, which
        // the poll below waits for.
        QCOMPARE(dialog.closeButton()->geometry().right(), 600 - 27);
        dialog.loadUrl(page("/dialog"), false);
        QVERIFY(dialog.closeButton()->isVisibleTo(&dialog));
        QTRY_COMPARE_WITH_TIMEOUT(dialog.closeButton()->pos(), QPoint(600 - 24, 0), 30000);
        CefViewWidget* view = dialog.view();
        QCOMPARE(view->pageType(), int(PAGE_POPUP));
        QTRY_COMPARE_WITH_TIMEOUT(view->currentTitle(), QStringLiteral("Dialog"), 30000);
        if (!direct)
            WidgetTestSupport::saveRender(&dialog, WidgetTestSupport::renderDir(QStringLiteral("browser")),
                                          QStringLiteral("framed_popup"));
        // Only a closing that is not direct tells the page.
        QObject probe;
        QStringList scripts;
        // probe is the context of the connection: it ends with the round and takes the connection
        // along, so the next round has a single listener and a fresh list.
        connect(CefBridge::instance(), &CefBridge::toRunJsEx, &probe,
                [&scripts](int, int, QString js, bool) { scripts << js; });
        // Read before the click, because closing makes the dialog give up its view and the id is
        // needed for the last lookup.
        const int id = view->viewId();
        dialog.closeButton()->click();
        // Compared right after the click, so the script has to be sent during closing, while the
        // view still exists. Its typeof test makes it do nothing on a page without a timeLeft
        // function.
        QCOMPARE(scripts,
            direct ? QStringList()
                   : QStringList {
                       QStringLiteral("typeof window.timeLeft === 'function' && window.timeLeft();") });
        QCOMPARE(dialog.view(), nullptr);
        QCOMPARE(CefBridge::instance()->findAppView(id, -1), nullptr);
        QVERIFY(!dialog.isVisible());
    }
    // True as the second argument of loadUrl makes the dialog transparent: it then has neither a
    // close button nor a style sheet of its own, unlike the dialogs above, which pass false.
    OpenFrameWebview transparent(nullptr, true);
    transparent.loadUrl(page("/dialog"), true);
    QVERIFY(transparent.isTransparent());
    QVERIFY(!transparent.closeButton()->isVisibleTo(&transparent));
    QVERIFY(transparent.styleSheet().isEmpty());
}

HARLUNE_TEST_MAIN(TestSiteBrowser)
#include "tst_sitebrowser.moc"
