/*
 * Qt Test suite for the search filter popup, the filter chips and their panel, and the login
 * prompt. The widgets reach analytics and searching through the hooks of the shared
 * SearchViewServices instance; init() installs hooks that record each call in m_events and
 * m_filterSearches, and cleanup() removes them. The tests drive the widgets with synthetic mouse,
 * enter and leave events, then compare child style sheets, signal counts and the recorded calls.
 * Replies for the panel are built as JSON text by chipFilter() and replyWithFilters(). The
 * language manager is shared by the whole process, so a test that changes the language sets
 * English again before it ends.
 */
#include "downloader/app/TesselTranslatorManage.h"
#include "downloader/views/search/FilterList.h"
#include "downloader/views/search/RequestLoginWd.h"
#include "downloader/views/search/filterItemBtn.h"
#include "downloader/views/search/filterWd.h"
#include "downloader/views/search/model/SearchViewServices.h"
#include "tests/downloader/search/SearchTestSupport.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

using SearchTestSupport::MarkingTranslator;

namespace {

// One recorded analytics call. init() fills it by position, so the fields must keep the order of
// the sendEvent hook's arguments.
struct SentEvent
{
    QString category;
    QString name;
    QString paramName;
    QString paramValue;
};

// Builds one entry of the reply's filter list, with the label at label.simpleText. A null url
// leaves out the whole navigationEndpoint branch; an empty but non-null one would still write it.
QJsonObject chipFilter(const QString& label, const QString& status, const QString& url)
{
    QJsonObject filter { { "label", QJsonObject { { "simpleText", label } } }, { "status", status } };
    if (!url.isNull()) {
        // The address sits at navigationEndpoint.commandMetadata.webCommandMetadata.url, so every
        // level has to be built even though it holds a single member.
        filter.insert("navigationEndpoint",
            QJsonObject { { "commandMetadata",
                QJsonObject { { "webCommandMetadata", QJsonObject { { "url", url } } } } } });
    }
    return filter;
}

// Puts the entries where the panel looks for them, under data.fit, and returns the compact JSON
// text that setFilterData() takes.
QString replyWithFilters(const QJsonArray& filters)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonObject { { "data", QJsonObject { { "fit", filters } } } }).toJson(QJsonDocument::Compact));
}

// A chip's text colour is read from its child named "text". findChild() returns null for an
// unknown name and the result is used at once, so renaming that child means changing this helper
// too.
QString labelStyle(QWidget* chip)
{
    return chip->findChild<QLabel*>("text")->styleSheet();
}

// The background belongs to the inner child named "widget", not to the chip itself, and the
// expected sheets select it as QWidget#widget.
QString chipBackground(QWidget* chip)
{
    return chip->findChild<QWidget*>("widget")->styleSheet();
}

} // namespace

class TestSearchFilters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void freshPopupChoosesAll();
    void rowClicksReportBothIndexes_data();
    void rowClicksReportBothIndexes();
    void popupHidesOnLeaveAndFocusLoss();
    void popupTitleLeaveKeepsItWhileInside();
    void popupWidthInDutch();

    void chipLooksByStatus();
    void chipPressAndCloseReportTheAddress();
    void chipHover();
    void panelAppliesReply();
    void panelInGermanStillMatchesTheSitesLabels();
    void panelIgnoresMissingOrForeignFilters_data();
    void panelIgnoresMissingOrForeignFilters();
    void chipClickHidesThenSearches();
    void chipClickReportsItsFilter_data();
    void chipClickReportsItsFilter();
    void panelMatchesSiteLabelsWhateverTheShownText();

    void loginPromptPages();
    void loginPromptLanguageChange();

    void renderScreens();

private:
    // Calls that reached the sendEvent hook since the last init().
    QList<SentEvent> m_events;
    // Site type and address of each filter search, in the order the hook received them.
    QList<QPair<int, QString>> m_filterSearches;
    // Whether m_panel was visible at the moment the search hook ran. It starts as true, so a check
    // for false cannot pass just because the hook was never called.
    bool m_panelVisibleAtSearch = true;
    // Set by tests that want the panel's visibility sampled in the search hook. The page owns the
    // panel, so this pointer must not outlive the test function.
    filterWd* m_panel = nullptr;
};

// Runs once before the tests. A failure here makes Qt Test skip them all, so missing resources
// show up as one error instead of many wrong colours and texts.
void TestSearchFilters::initTestCase()
{
    QVERIFY(SearchTestSupport::registerEditionResources());
    WidgetTestSupport::useInterfaceFonts();
}

// Runs before every test function and every data row, so counts such as m_events.size() == 1 refer
// to that one row.
void TestSearchFilters::init()
{
    m_events.clear();
    m_filterSearches.clear();
    SearchViewServices::Hooks hooks;
    hooks.sendEvent = [this](const QString& c, const QString& n, const QString& pn, const QString& pv) {
        m_events.append({ c, n, pn, pv });
    };
    hooks.searchWithFilterUrl = [this](int siteType, const QString& url) {
        m_filterSearches.append({ siteType, url });
        // Sampled inside the call, because after the click the panel is hidden whichever came
        // first. Only this moment shows whether hiding came before the search.
        m_panelVisibleAtSearch = m_panel && m_panel->isVisible();
    };
    SearchViewServices::instance()->setHooks(hooks);
}

// Runs after each test or row, also when it failed. It drops the lambdas that hold this object and
// the pointer to a panel that was destroyed with its page.
void TestSearchFilters::cleanup()
{
    SearchViewServices::instance()->setHooks({});
    m_panel = nullptr;
}

// Index 0 stands for "All" in both groups, and a new popup starts there with the two "All" rows in
// the accent colour and the others grey.
void TestSearchFilters::freshPopupChoosesAll()
{
    QWidget page;
    // Declared after the page so that it is destroyed first and leaves the page's child list. In
    // the other order the page would delete an object that lives on the stack.
    FilterList popup(&page);
    QCOMPARE(popup.durationIndex(), 0);
    QCOMPARE(popup.dateIndex(), 0);
    QCOMPARE(popup.findChild<QLabel*>("durAllBtnText")->styleSheet(), QStringLiteral("color: rgba(185, 125, 255, 1);"));
    QCOMPARE(popup.findChild<QLabel*>("dateAllBtnText")->styleSheet(), QStringLiteral("color: rgba(185, 125, 255, 1);"));
    QCOMPARE(popup.findChild<QLabel*>("durUnder4BtnText")->styleSheet(), QStringLiteral("color: #9C9C9C;"));
    QVERIFY(!popup.isFilterActive());

    // Indexes above 0 count only while the popup is shown.
    popup.setDurationIndex(2);
    QVERIFY(!popup.isFilterActive());
    // A child widget becomes visible only once its parent is shown, so the page has to come first.
    page.show();
    popup.show();
    QVERIFY(popup.isFilterActive());
    popup.setDurationIndex(0);
    QVERIFY(!popup.isFilterActive());
}

// Each row names a button, the two indexes expected after clicking it, and the event value. The
// button name also leads to its label, which is the same name with "Text" added.
void TestSearchFilters::rowClicksReportBothIndexes_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("durIndex");
    QTest::addColumn<int>("dateIndex");
    QTest::addColumn<QString>("analytics");

    // The popup starts each case with duration 2 and date 1 chosen.
    QTest::newRow("duration all") << "durAllBtn" << 0 << 1 << "duration_all";
    QTest::newRow("under 4") << "durUnder4Btn" << 1 << 1 << "duration_under4";
    // Clicking the row that is already chosen still counts as a choice: 2 and 1 are the starting
    // values, and the signal and the event are expected all the same.
    QTest::newRow("4 to 20 again") << "dur4to20Btn" << 2 << 1 << "duration_4to20";
    QTest::newRow("over 20") << "durOver20Btn" << 3 << 1 << "duration_over20";
    QTest::newRow("date all") << "dateAllBtn" << 2 << 0 << "date_all";
    QTest::newRow("this week again") << "dateWeekBtn" << 2 << 1 << "date_this_week";
    QTest::newRow("this month") << "dateMonthBtn" << 2 << 2 << "date_this_month";
    QTest::newRow("this year") << "dateYearBtn" << 2 << 3 << "date_this_year";
}

// A click changes the index of its own group and reports both. With "over 20", the start 2 and 1
// becomes 3 and 1, the signal carries (3, 1), and one event with duration_over20 is recorded.
void TestSearchFilters::rowClicksReportBothIndexes()
{
    QFETCH(QString, button);
    QFETCH(int, durIndex);
    QFETCH(int, dateIndex);
    QFETCH(QString, analytics);

    QWidget page;
    page.resize(400, 400);
    FilterList popup(&page);
    popup.setDurationIndex(2);
    popup.setDateIndex(1);
    page.show();
    popup.show();
    // Created after the indexes are set, so that nothing the setup might emit is counted as the
    // click's signal.
    QSignalSpy chosen(&popup, &FilterList::sUseDurationAndDate);

    QTest::mouseClick(popup.findChild<QPushButton*>(button), Qt::LeftButton);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first(), (QList<QVariant> { durIndex, dateIndex }));
    QCOMPARE(m_events.size(), 1);
    QCOMPARE(m_events.first().category, QStringLiteral("User"));
    QCOMPARE(m_events.first().name, QStringLiteral("search_filter"));
    QCOMPARE(m_events.first().paramName, QStringLiteral("filter_type"));
    QCOMPARE(m_events.first().paramValue, analytics);
    QVERIFY(popup.isHidden());
    QCOMPARE(popup.durationIndex(), durIndex);
    QCOMPARE(popup.dateIndex(), dateIndex);
    // The clicked row must also have taken the accent colour, which shows that the indexes and the
    // labels change together.
    QCOMPARE(popup.findChild<QLabel*>(button + "Text")->styleSheet(), QStringLiteral("color: rgba(185, 125, 255, 1);"));
}

// Both ways of losing the user, the pointer leaving and the focus moving on, close the popup
// without choosing: no signal and no event.
void TestSearchFilters::popupHidesOnLeaveAndFocusLoss()
{
    QWidget page;
    page.resize(400, 400);
    auto* other = new QPushButton(&page);
    FilterList popup(&page);
    page.show();
    // Focus goes to widgets of an exposed, active window, so the window system has to have caught
    // up before the focus half of the test.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QSignalSpy chosen(&popup, &FilterList::sUseDurationAndDate);

    popup.setVisible(true);
    WidgetTestSupport::sendEnter(&popup);
    QVERIFY(popup.isVisible());
    WidgetTestSupport::sendLeave(&popup);
    QVERIFY(popup.isHidden());

    popup.setVisible(true);
    popup.setFocus();
    // Focus changes may arrive through the event loop, so the check is retried for a while. The
    // next step needs the popup to really have the focus, or there would be none to lose.
    QTRY_VERIFY(popup.hasFocus());
    other->setFocus();
    QTRY_VERIFY(popup.isHidden());
    QCOMPARE(chosen.count(), 0);
    QVERIFY(m_events.isEmpty());
}

// When the pointer leaves the search title, the popup stays open if the pointer has already
// entered it, and closes if it has not.
void TestSearchFilters::popupTitleLeaveKeepsItWhileInside()
{
    QWidget page;
    FilterList popup(&page);
    page.show();
    popup.show();
    WidgetTestSupport::sendEnter(&popup);
    // The enter event came first, so the popup counts the pointer as inside and stays.
    emit popup.sSearchTitleLeave();
    QVERIFY(popup.isVisible());
    // The leave hides the popup and ends the "inside" state. It is then shown again without a new
    // enter, which is the case where leaving the title has to hide it.
    WidgetTestSupport::sendLeave(&popup);
    popup.show();
    popup.onSearchTitleLeave();
    QVERIFY(popup.isHidden());
}

// Dutch widens the popup from 215 to 230. Position and height stay as they were, and French leaves
// the width alone.
void TestSearchFilters::popupWidthInDutch()
{
    QWidget page;
    FilterList popup(&page);
    popup.setGeometry(10, 20, 215, 349);
    TesselTranslatorManage::instance()->setLanguage(QStringLiteral("fr"));
    // Qt tells widgets about a changed translator through posted events. They are delivered here,
    // since no event loop runs between the change and the check.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(popup.width(), 215);
    TesselTranslatorManage::instance()->setLanguage(QStringLiteral("nl"));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(popup.geometry(), QRect(10, 20, 230, 349));
    // Another language later keeps that width.
    TesselTranslatorManage::instance()->setLanguage(QStringLiteral("en"));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(popup.width(), 230);
    // Confirms that the shared manager is back in English, which later tests rely on when they
    // compare texts.
    QCOMPARE(TesselTranslatorManage::instance()->language(), QStringLiteral("en"));
}

// Status 0 is selected, 1 available and 2 disabled. A chip without a status looks like an
// available one.
void TestSearchFilters::chipLooksByStatus()
{
    filterItemBtn chip;
    chip.setText(QStringLiteral("This week"));
    QCOMPARE(chip.text(), QStringLiteral("This week"));
    QCOMPARE(chipBackground(&chip), QStringLiteral("QWidget#widget{background:rgba(241, 244, 248, 1);border-radius:8px}"));
    QCOMPARE(labelStyle(&chip), QStringLiteral("font-size:12px;color:rgba(92, 92, 92, 1)"));
    auto* close = chip.findChild<QPushButton*>("closeBtn");
    QVERIFY(close->isHidden());
    // Kept as the base width, because it depends on the text and the font. The selected state is
    // then checked as this width plus 16.
    const int plainWidth = chip.width();
    QCOMPARE(chip.height(), 30);

    chip.setStatus(0);
    QCOMPARE(chipBackground(&chip), QStringLiteral("QWidget#widget{background:rgba(185, 125, 255, 1);border-radius:8px}"));
    QCOMPARE(labelStyle(&chip), QStringLiteral("font-size:12px;color:rgba(255, 255, 255, 1)"));
    QVERIFY(!close->isHidden());
    // The close button and its gap widen the chip.
    QCOMPARE(chip.width(), plainWidth + 16);

    chip.setStatus(1);
    QVERIFY(close->isHidden());
    // The 16 extra pixels go away again, so repeated selecting cannot make a chip grow.
    QCOMPARE(chip.width(), plainWidth);
    QVERIFY(chip.isEnabled());

    chip.setStatus(2);
    QCOMPARE(labelStyle(&chip), QStringLiteral("font-size:12px;color:rgba(217, 217, 217, 1)"));
    QVERIFY(!chip.isEnabled());
    QVERIFY(!chip.isHoverable());
    // Once disabled it stays so.
    chip.setStatus(1);
    QVERIFY(!chip.isEnabled());
}

// A chip reports its address when the mouse button goes down, and its close button emits the same
// signal. The receiver cannot tell the two apart from the signal alone.
void TestSearchFilters::chipPressAndCloseReportTheAddress()
{
    QWidget window;
    auto* chip = new filterItemBtn(&window);
    chip->setText(QStringLiteral("HD"));
    chip->setUrl(QStringLiteral("/results?search_query=x&sp=hd"));
    chip->setStatus(0);
    window.show();
    QSignalSpy clicked(chip, &filterItemBtn::sClicked);

    QTest::mousePress(chip, Qt::LeftButton, {}, QPoint(5, 15));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().toString(), QStringLiteral("/results?search_query=x&sp=hd"));
    QTest::mouseRelease(chip, Qt::LeftButton, {}, QPoint(5, 15));
    // The count is still 1, so the release adds no second report and one click starts one search.
    QCOMPARE(clicked.count(), 1);

    QTest::mouseClick(chip->findChild<QPushButton*>("closeBtn"), Qt::LeftButton);
    QCOMPARE(clicked.count(), 2);

    // A disabled chip takes no presses.
    chip->setStatus(2);
    QTest::mouseClick(chip, Qt::LeftButton, {}, QPoint(5, 15));
    QCOMPARE(clicked.count(), 2);
}

// An available chip borrows the selected colours while the pointer is over it and gets its own
// back afterwards. Selected and disabled chips keep their look.
void TestSearchFilters::chipHover()
{
    filterItemBtn chip;
    chip.setText(QStringLiteral("4K"));
    chip.setStatus(1);
    WidgetTestSupport::sendEnter(&chip);
    QCOMPARE(labelStyle(&chip), QStringLiteral("font-size:12px;color:rgba(255, 255, 255, 1)"));
    QCOMPARE(chipBackground(&chip), QStringLiteral("QWidget#widget{background:rgba(185, 125, 255, 1);border-radius:8px}"));
    WidgetTestSupport::sendLeave(&chip);
    QCOMPARE(labelStyle(&chip), QStringLiteral("font-size:12px;color:rgba(92, 92, 92, 1)"));

    // A selected chip keeps its look.
    chip.setStatus(0);
    // Sent to a selected chip on purpose: the leave handler has to look at the status, or it would
    // paint the chip as available.
    WidgetTestSupport::sendLeave(&chip);
    QCOMPARE(chipBackground(&chip), QStringLiteral("QWidget#widget{background:rgba(185, 125, 255, 1);border-radius:8px}"));

    filterItemBtn disabled;
    disabled.setText(QStringLiteral("Live"));
    disabled.setStatus(2);
    WidgetTestSupport::sendEnter(&disabled);
    QCOMPARE(labelStyle(&disabled), QStringLiteral("font-size:12px;color:rgba(217, 217, 217, 1)"));
}

// The panel has eleven chips in a fixed order: four features, four dates, three durations. Entries
// of a reply are matched by label, so their own order does not matter.
void TestSearchFilters::panelAppliesReply()
{
    filterWd panel;
    const QList<filterItemBtn*> chips = panel.chips();
    QCOMPARE(chips.size(), 11);
    const QStringList texts { "HD", "4K", "Subtitles/CC", "Live", "Today", "This week", "This month", "This year",
        "Under 4 minutes", "4 - 20 minutes", "Over 20 minutes" };
    const QStringList names { "hdBtn", "_4kBtn", "subtitlesBtn", "liveBtn", "todayBtn", "weekBtn", "monthBtn",
        "yearBtn", "_4Minuts", "_4_20Minuts", "over20Minuts" };
    for (int i = 0; i < chips.size(); ++i) {
        QCOMPARE(chips.at(i)->text(), texts.at(i));
        QCOMPARE(chips.at(i)->objectName(), names.at(i));
    }
    // Both positions fit columns 145 apart and rows 42 apart: chip 5 is second in the second row,
    // 1 + 145 = 146 and 42; chip 10 is third in the third row, 1 + 290 = 291 and 84.
    QCOMPARE(chips.at(5)->pos(), QPoint(146, 42));
    QCOMPARE(chips.at(10)->pos(), QPoint(291, 84));

    // One entry for each case: selected gives status 0, disabled 2, available 1, and an empty
    // status falls back to 1.
    panel.setFilterData(replyWithFilters({ chipFilter("This week", "FILTER_STATUS_SELECTED", "/results?q=a&sp=week"),
        chipFilter("4K", "FILTER_STATUS_DISABLED", "/results?q=a&sp=4k"),
        chipFilter("HD", "FILTER_STATUS_AVAILABLE", "/results?q=a&sp=hd"), chipFilter("Live", "", QString()) }));
    QCOMPARE(chips.at(5)->status(), 0);
    QCOMPARE(chips.at(5)->url(), QStringLiteral("/results?q=a&sp=week"));
    QCOMPARE(chips.at(1)->status(), 2);
    // The reply did carry an address for 4K, but a disabled chip does not keep it.
    QVERIFY(chips.at(1)->url().isEmpty());
    QCOMPARE(chips.at(0)->status(), 1);
    QCOMPARE(chips.at(0)->url(), QStringLiteral("/results?q=a&sp=hd"));
    QCOMPARE(chips.at(3)->status(), 1);
    QVERIFY(chips.at(3)->url().isEmpty());
}

// The panel is built in English and switched afterwards, so this also covers new texts on chips
// that already exist.
void TestSearchFilters::panelInGermanStillMatchesTheSitesLabels()
{
    // The chips read German; the site's English labels still find their chips.
    filterWd panel;
    TesselTranslatorManage::instance()->setLanguage(QStringLiteral("de"));
    QCoreApplication::sendPostedEvents();
    const QList<filterItemBtn*> chips = panel.chips();
    QCOMPARE(chips.at(0)->text(), QStringLiteral("HD"));
    QCOMPARE(chips.at(5)->text(), QStringLiteral("Diese Woche"));
    QCOMPARE(chips.at(10)->text(), QString::fromUtf8("Über 20 Minuten"));
    panel.setFilterData(replyWithFilters({ chipFilter("This week", "FILTER_STATUS_SELECTED", "/results?q=a&sp=week") }));
    QCOMPARE(chips.at(5)->status(), 0);
    QCOMPARE(chips.at(5)->url(), QStringLiteral("/results?q=a&sp=week"));

    // Puts the shared language back for later tests and shows that the same chips change their
    // texts a second time.
    TesselTranslatorManage::instance()->setLanguage(QStringLiteral("en"));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(chips.at(5)->text(), QStringLiteral("This week"));
}

// Replies that must leave the panel as it was built: broken text, a missing or mistyped data.fit,
// and labels that match no chip.
void TestSearchFilters::panelIgnoresMissingOrForeignFilters_data()
{
    QTest::addColumn<QString>("reply");
    QTest::newRow("empty text") << "";
    QTest::newRow("not JSON") << "{data";
    // The list is valid but sits at the top level instead of under data.
    QTest::newRow("no data") << R"({"fit":[]})";
    QTest::newRow("no list") << R"({"data":{}})";
    // The object holds a label that would match the HD chip, but a single object must not be taken
    // for a list of one.
    QTest::newRow("list not an array") << R"({"data":{"fit":{"label":{"simpleText":"HD"}}}})";
    QTest::newRow("empty list") << R"({"data":{"fit":[]}})";
    // Label matching is exact: the chip's label is "This week", so the same words with a small "t"
    // do not match.
    QTest::newRow("other letter case")
        << replyWithFilters({ chipFilter("this week", "FILTER_STATUS_SELECTED", "/results?sp=1") });
    QTest::newRow("other language")
        << replyWithFilters({ chipFilter("Cette semaine", "FILTER_STATUS_SELECTED", "/results?sp=1") });
}

// Each chip must still be available, without an address and in the plain colour, whatever the
// reply held.
void TestSearchFilters::panelIgnoresMissingOrForeignFilters()
{
    QFETCH(QString, reply);
    filterWd panel;
    panel.setFilterData(reply);
    for (filterItemBtn* chip : panel.chips()) {
        QCOMPARE(chip->status(), 1);
        QVERIFY(chip->url().isEmpty());
        QCOMPARE(labelStyle(chip), QStringLiteral("font-size:12px;color:rgba(92, 92, 92, 1)"));
    }
}

// Clicking a chip hides the panel first and then starts the search with the chip's address for
// site type 1.
void TestSearchFilters::chipClickHidesThenSearches()
{
    QWidget page;
    page.resize(600, 400);
    auto* panel = new filterWd(&page);
    // Hands the panel to the search hook, which samples its visibility during the call.
    m_panel = panel;
    panel->setFilterData(replyWithFilters({ chipFilter("Today", "FILTER_STATUS_AVAILABLE", "/results?sp=today") }));
    page.show();
    panel->move(10, 100);
    panel->show();

    QTest::mouseClick(panel->chips().at(4), Qt::LeftButton, {}, QPoint(5, 10));
    QCOMPARE(m_filterSearches.size(), 1);
    QCOMPARE(m_filterSearches.first(), qMakePair(1, QStringLiteral("/results?sp=today")));
    QVERIFY(!m_panelVisibleAtSearch);
    QVERIFY(panel->isHidden());

    // A chip the reply did not list repeats the plain search.
    panel->show();
    QTest::mouseClick(panel->chips().at(0), Qt::LeftButton, {}, QPoint(5, 10));
    // With no address stored, the search runs with an empty one.
    QCOMPARE(m_filterSearches.last(), qMakePair(1, QString()));

    panel->show();
    WidgetTestSupport::sendLeave(panel);
    QVERIFY(panel->isHidden());
    // Still two searches: leaving the panel closes it without starting another.
    QCOMPARE(m_filterSearches.size(), 2);
}

// The chip column is an index into both chips() and siteLabels(), so the rows follow the panel's
// order.
void TestSearchFilters::chipClickReportsItsFilter_data()
{
    QTest::addColumn<int>("chip");
    QTest::addColumn<QString>("analytics");
    QTest::newRow("HD") << 0 << "feature_hd";
    QTest::newRow("4K") << 1 << "feature_4k";
    QTest::newRow("subtitles") << 2 << "feature_subtitles";
    QTest::newRow("live") << 3 << "feature_live";
    QTest::newRow("today") << 4 << "date_today";
    QTest::newRow("this week") << 5 << "date_this_week";
    QTest::newRow("this month") << 6 << "date_this_month";
    QTest::newRow("this year") << 7 << "date_this_year";
    QTest::newRow("under 4") << 8 << "duration_under4";
    QTest::newRow("4 to 20") << 9 << "duration_4to20";
    QTest::newRow("over 20") << 10 << "duration_over20";
}

// Lists just one chip in the reply and presses it. Row 9 builds an address ending in sp=9, expects
// one search with that address and site type 1, and one event with duration_4to20.
void TestSearchFilters::chipClickReportsItsFilter()
{
    QFETCH(int, chip);
    QFETCH(QString, analytics);
    QWidget page;
    page.resize(600, 400);
    auto* panel = new filterWd(&page);
    m_panel = panel;
    const QString label = filterWd::siteLabels().at(chip);
    // The index goes into the address, so a search started by the wrong chip would be noticed.
    const QString address = QStringLiteral("/results?search_query=a&sp=%1").arg(chip);
    panel->setFilterData(replyWithFilters({ chipFilter(label, "FILTER_STATUS_AVAILABLE", address) }));
    page.show();
    panel->show();

    // A press without a release is enough, since chips act when the button goes down.
    QTest::mousePress(panel->chips().at(chip), Qt::LeftButton, {}, QPoint(5, 10));
    QCOMPARE(m_filterSearches, (QList<QPair<int, QString>> { { 1, address } }));
    QCOMPARE(m_events.size(), 1);
    QCOMPARE(m_events.first().category, QStringLiteral("User"));
    QCOMPARE(m_events.first().name, QStringLiteral("search_filter"));
    QCOMPARE(m_events.first().paramName, QStringLiteral("filter_type"));
    QCOMPARE(m_events.first().paramValue, analytics);
}

void TestSearchFilters::panelMatchesSiteLabelsWhateverTheShownText()
{
    // The shown texts follow the interface language; the reply keeps the site's labels.
    filterWd panel;
    // Changes the shown text directly, without a language change, so a panel that compared shown
    // texts would find no chip for the reply.
    panel.chips().at(5)->setText(QStringLiteral("Diese Woche"));
    panel.setFilterData(replyWithFilters({ chipFilter("This week", "FILTER_STATUS_SELECTED", "/results?sp=week") }));
    QCOMPARE(panel.chips().at(5)->status(), 0);
    QCOMPARE(panel.chips().at(5)->url(), QStringLiteral("/results?sp=week"));
    // Applying a reply sets status and address but leaves the shown text alone.
    QCOMPARE(panel.chips().at(5)->text(), QStringLiteral("Diese Woche"));
}

// The prompt opens on its login page, and showLoginPage() switches between that and the no-access
// page.
void TestSearchFilters::loginPromptPages()
{
    RequestLoginWd prompt;
    auto* stack = prompt.findChild<QStackedWidget*>("stackedWidget");
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("loginPage"));
    QCOMPARE(prompt.findChild<QLabel*>("label")->text(), QStringLiteral("This content is private or unavailable"));
    QCOMPARE(prompt.findChild<QPushButton*>("loginBtn")->text(), QStringLiteral("Login"));
    QCOMPARE(prompt.objectName(), QStringLiteral("RequestLoginWdClass"));
    QCOMPARE(prompt.size(), QSize(600, 553));
    QSignalSpy login(&prompt, &RequestLoginWd::sLogin);
    prompt.show();
    // Drawn as the suite's main buttons: white text on the accent colour, not Qt's grey bevel.
    const QImage button = prompt.findChild<QPushButton*>("loginBtn")->grab().toImage();
    // Taken at half the width but only 4 pixels below the top edge, to hit the background and not
    // the caption in the middle.
    QCOMPARE(QColor(button.pixel(button.width() / 2, 4)).name(), QStringLiteral("#b97dff"));
    // The tolerance of 30 allows for smoothed glyph edges, which mix white with the accent colour.
    QVERIFY(WidgetTestSupport::hasColourNear(button, Qt::white, 30));
    QTest::mouseClick(prompt.findChild<QPushButton*>("loginBtn"), Qt::LeftButton);
    QTest::mouseClick(prompt.findChild<QPushButton*>("loginBtn"), Qt::LeftButton);
    QCOMPARE(login.count(), 2);

    prompt.setSearchAgainHintVisible(false);
    QVERIFY(prompt.findChild<QLabel*>("mixcloudLab")->isHidden());
    prompt.setSearchAgainHintVisible(true);
    QVERIFY(!prompt.findChild<QLabel*>("mixcloudLab")->isHidden());

    prompt.showLoginPage(false);
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("noAccessPage"));
    // The no-access page offers no buttons at all, so nothing on it can ask for a login.
    QVERIFY(stack->currentWidget()->findChildren<QPushButton*>().isEmpty());
    prompt.showLoginPage(true);
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("loginPage"));
}

// A language change puts the default texts back on the no-access page. Texts given to
// setNoAccessText() are lost then, and a caller that still wants them has to set them again.
void TestSearchFilters::loginPromptLanguageChange()
{
    RequestLoginWd prompt;
    prompt.showLoginPage(false);
    prompt.setNoAccessText(QStringLiteral("Authorize TikTok to enable in-app search and unlock"),
        QStringLiteral("of Favorites, Liked, and private videos."));
    QCOMPARE(prompt.findChild<QLabel*>("label_5")->text(),
        QStringLiteral("Authorize TikTok to enable in-app search and unlock"));
    QCOMPARE(prompt.findChild<QLabel*>("label_6")->text(), QStringLiteral("of Favorites, Liked, and private videos."));

    // Puts "~" before the texts of this one translation context, so a marked text proves that it
    // was looked up again. It lives on the stack and is removed before the function ends.
    MarkingTranslator translator({ "RequestLoginWdClass" }, QStringLiteral("~"));
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::sendPostedEvents();
    // The marked default stands where the custom text was, so the page was refilled and not merely
    // left alone.
    QCOMPARE(prompt.findChild<QLabel*>("label_5")->text(),
        QStringLiteral("~Please kindly ask the uploader to grant you access, and"));
    QCOMPARE(prompt.findChild<QLabel*>("label_6")->text(), QStringLiteral("~then you can download it."));
    QCOMPARE(prompt.findChild<QPushButton*>("loginBtn")->text(), QStringLiteral("~Login"));
    QCOMPARE(prompt.windowTitle(), QStringLiteral("~RequestLoginWd"));
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(prompt.findChild<QPushButton*>("loginBtn")->text(), QStringLiteral("Login"));
}

// Saves pictures of the widgets and checks them loosely, since exact pixels depend on the
// platform's fonts and style.
void TestSearchFilters::renderScreens()
{
    const QDir dir = WidgetTestSupport::renderDir(QStringLiteral("search"));
    QDir().mkpath(dir.path());

    QWidget page;
    page.resize(300, 380);
    FilterList popup(&page);
    popup.setGeometry(10, 10, 215, 349);
    popup.setDurationIndex(1);
    popup.setDateIndex(2);
    page.show();
    popup.show();
    // More than two colours is enough to show that something was drawn besides a blank page.
    QVERIFY(WidgetTestSupport::colourCount(WidgetTestSupport::saveRender(&page, dir, "filter_popup")) > 2);

    filterWd panel;
    panel.setFilterData(replyWithFilters({ chipFilter("This week", "FILTER_STATUS_SELECTED", "/r?sp=w"),
        chipFilter("4K", "FILTER_STATUS_DISABLED", QString()) }));
    const QImage chips = WidgetTestSupport::showAndSaveRender(&panel, dir, "filter_chips");
    // The accent colour can come from the selected "This week" chip, which shows that the reply
    // was applied before the picture was taken.
    QVERIFY(WidgetTestSupport::hasColourNear(chips, QColor(185, 125, 255)));

    RequestLoginWd prompt;
    QVERIFY(WidgetTestSupport::colourCount(WidgetTestSupport::showAndSaveRender(&prompt, dir, "login_prompt")) > 2);
    prompt.showLoginPage(false);
    WidgetTestSupport::showAndSaveRender(&prompt, dir, "login_prompt_no_access");
}

// The test class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included
// after it. Without it the meta-object that lists the test slots would be missing at link time.
HARLUNE_TEST_MAIN(TestSearchFilters)
#include "tst_searchfilters.moc"
