// The home page over the fake engine and loopback services: the search box and its signals, the
// engine's history and suggestions, the search-type buttons in step with the search service, the
// first-start tip, the banners of the advertisement service and of the remote configuration, and
// the height and scrolling that follow the embedded page.

#include "common/core/DeploymentSettings.h"
#include "common/core/GAnalytics.h"
#include "common/core/GAnalyticsWorker.h"
#include "common/widgets/FocusLineEdit.h"
#include "common/widgets/StdLabel.h"
#include "common/widgets/StdWidget.h"
#include "downloader/app/AppUrl.h"
#include "downloader/app/EditionResources.h"
#include "downloader/app/Pages.h"
#include "downloader/app/SiteSources.h"
#include "downloader/app/services/Ad.h"
#include "downloader/browser/CefBridge.h"
#include "downloader/engine/Search.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Config.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/home/MusicHomePage.h"
#include "downloader/views/search/pages/SearchMusicHistoryList.h"
#include "downloader/views/search/pages/SearchMusicHistoryListItem.h"
#include "platform/system/DesktopServices.h"
#include "tests/fakes/FakeEngine.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QPushButton>
#include <QResource>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <thread>

namespace {

// Tests take this number before and after an action and compare the two. Sending is switched off
// in initTestCase, so the events stay in the queue to be counted.
int queuedEvents()
{
    return GAnalytics::instance()->worker()->queueLength();
}

// Two groups of search types. The home page builds its buttons from the second one, Videos, Music
// and Shorts, and starts with Videos checked because that entry carries isCheck.
QJsonArray youTubeTypes()
{
    const auto entry = [](const char* key, bool checked) {
        QJsonObject object{{QStringLiteral("key"), QLatin1String(key)}, {QStringLiteral("name"), QLatin1String(key)}};
        // An unchecked entry leaves the key out altogether, so a reader has to treat a missing
        // isCheck as false.
        if (checked)
            object.insert(QStringLiteral("isCheck"), true);
        return object;
    };
    return QJsonArray{QJsonObject{{QStringLiteral("searchSiteType"), 0},
                          {QStringLiteral("keywordSerch"), QJsonArray{entry("youtube", true)}}},
        QJsonObject{{QStringLiteral("searchSiteType"), 1},
            {QStringLiteral("keywordSerch"),
                QJsonArray{entry("Videos", true), entry("Music", false), entry("Shorts", false)}}}};
}

QByteArray pngOf(const QColor& colour, int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // QImage can only write to an open device. The buffer writes straight into bytes, which is
    // then returned.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Builds a complete reply of the advertisement service around a single broadcast. The caller
// passes only the fields its case is about; the click target and the rectangle stay the same.
QByteArray adReply(const QJsonObject& broadcastExtra, const QString& width = QStringLiteral("0"))
{
    const QJsonObject broadcast{{QStringLiteral("Picture"), QStringLiteral("")}, {QStringLiteral("Text"), QString()},
        {QStringLiteral("Behavior"),
            QJsonObject{{QStringLiteral("ClickType"), QStringLiteral("browse")},
                {QStringLiteral("Url"), QStringLiteral("https://offer.example.test/home")}}}};
    QJsonObject merged = broadcast;
    // insert() replaces an existing key, so a field given by the caller wins over the default of
    // the same name.
    for (auto it = broadcastExtra.begin(); it != broadcastExtra.end(); ++it)
        merged.insert(it.key(), it.value());
    // Width and height are sent as strings but X and Y as numbers, so the reader has to cope with
    // both. A width of "0" asks for all the room to the right of X.
    const QJsonObject rect{{QStringLiteral("Bar"), QStringLiteral("Home")}, {QStringLiteral("Width"), width},
        {QStringLiteral("Height"), QStringLiteral("90")},
        {QStringLiteral("Pos"), QJsonObject{{QStringLiteral("Direction"), QStringLiteral("LeftTop")},
                                    {QStringLiteral("Point"), QJsonObject{{QStringLiteral("X"), 40}, {QStringLiteral("Y"), 12}}}}}};
    const QJsonObject entry{{QStringLiteral("Broadcasts"), QJsonArray{merged}}, {QStringLiteral("BroadcastRect"), rect}};
    return QJsonDocument(QJsonObject{{QStringLiteral("code"), QJsonObject{{QStringLiteral("error"), QStringLiteral("00000")}}},
                             {QStringLiteral("data"), QJsonArray{entry}}})
        .toJson();
}

} // namespace

// Each test builds its own page, while the engine, the web server, the search service, the
// settings and the browser bridge are shared. User actions go in through widgets or their signals.
// Results are read from outgoing signals, the fake engine's call log, the server's requests, the
// opened addresses and the length of the analytics queue. init() empties those logs before every
// test, apart from the queue, which is compared as a difference.
class TestMusicHomePage : public QObject
{
    Q_OBJECT

private:
    FakeEngine* m_fake = nullptr;
    FakeHttpServer m_server;
    // Filled by the opener installed in initTestCase, in the order the addresses were opened.
    QList<QUrl> m_opened;

    // Looks a widget up by type and object name. A wrong name or type gives null, which the
    // callers dereference without asking.
    template <typename T>
    static T* child(QWidget* page, const char* name)
    {
        return page->findChild<T*>(QString::fromLatin1(name));
    }

    static FocusLineEdit* box(MusicHomePage& page) { return child<FocusLineEdit>(&page, "homeSearchEdit"); }

    // Shows the page as the active window and puts the focus in its search box; the engine's
    // calls are counted from there.
    FocusLineEdit* focusBox(MusicHomePage& page)
    {
        page.resize(916, 1015);
        page.show();
        page.activateWindow();
        if (!QTest::qWaitForWindowActive(&page))
            qWarning("the page did not become active");
        QTest::qWait(150); // the page's own focus round at start
        // The log is emptied before the focus is set and not after, so the history request caused
        // by the focus itself is still counted.
        m_fake->clearCalls();
        box(page)->setFocus();
        // A failed wait only warns, because QVERIFY returns without a value and cannot be used in
        // a function that returns the box.
        if (!QTest::qWaitFor([&page] { return QApplication::focusWidget() == box(page); }, 20000))
            qWarning("the box did not take the focus");
        return box(page);
    }

    // The engine answers on its own thread, as the real one does; the binding queues the answer.
    void engineAnswers(const char* setter, const QByteArray& json)
    {
        using TextCallback = void (*)(int, const char*);
        // The callback is fetched under the name of the setter through which the binding
        // registered it, so the page must have made the binding do so already.
        const TextCallback callback = m_fake->callback<TextCallback>(setter);
        QVERIFY(callback);
        // The lambda holds its own copy of the text, and join() makes sure the callback has
        // returned. The page has not seen the answer by then; it arrives once the event loop runs,
        // so callers poll afterwards.
        std::thread engine([callback, json] { callback(41, json.constData()); });
        engine.join();
    }

    // The rows are widgets placed on the list's items, so the item has to be mapped to its widget.
    // A row outside the list gives null.
    static SearchMusicHistoryListItem* entry(SearchMusicHistoryList* list, int row)
    {
        return qobject_cast<SearchMusicHistoryListItem*>(
            list->entries()->itemWidget(list->entries()->item(row)));
    }

    static QStringList entryTexts(SearchMusicHistoryList* list)
    {
        QStringList texts;
        for (int row = 0; row < list->entries()->count(); ++row)
            texts.append(entry(list, row)->text());
        return texts;
    }

    // Finds a button by its "key" property and not by its caption. Without a match the result is
    // null.
    static QPushButton* typeButton(MusicHomePage& page, const QString& key)
    {
        for (QPushButton* button : child<QWidget>(&page, "widget_8")->findChildren<QPushButton*>())
            if (button->property("key").toString() == key)
                return button;
        return nullptr;
    }

    void useBackend(const QString& base)
    {
        const QString path = QDir::home().filePath(QStringLiteral("deployment.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(QJsonObject{{QStringLiteral("downloaderBackend"), base}}).toJson());
        file.close();
        // The file is closed and the variable set before reload(), which has to find the finished
        // file under the new path.
        qputenv("HARLUNE_DEPLOYMENT_FILE", QFile::encodeName(path));
        DeploymentSettings::reload();
    }

    int requestsTo(const QByteArray& path) const
    {
        int n = 0;
        for (const FakeHttpServer::Request& request : m_server.requests())
            n += request.path == path ? 1 : 0;
        return n;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QResource::registerResource(qEnvironmentVariable("HARLUNE_BIN_DIR") + QStringLiteral("/Fenwisk.dll")));
        QVERIFY(Spindrel::setEnginePath(FakeEngine::libraryPath()));
        m_fake = new FakeEngine;
        GAnalytics::setFlavour(GAnalytics::Flavour::Downloader);
        // Keeps test events from leaving the machine and lets queuedEvents() count them.
        GAnalytics::instance()->setSendingEnabled(false);
        CefBridge::createInstance(nullptr);
        // The list is assigned through the returned reference and must be in place before the
        // first page, which builds its type buttons from it.
        siteSourceList() = youTubeTypes();
        QVERIFY(m_server.listen());
        // The base address is known only once the server is listening.
        useBackend(m_server.baseUrl().toString());
        // Addresses meant for the system browser are recorded instead of opened, and true reports
        // success to the caller. The lambda holds this object, so cleanupTestCase takes it out
        // again.
        DesktopServices::setUrlOpener([this](const QUrl& url) {
            m_opened.append(url);
            return true;
        });
    }

    void cleanupTestCase()
    {
        DesktopServices::setUrlOpener({});
        delete CefBridge::instance();
        delete m_fake;
    }

    void init()
    {
        // The whole object is replaced, not just one key, which also removes the homePageAd entry
        // that a banner test adds.
        urlJson() = QJsonObject{{QStringLiteral("getAdvertisement"), QStringLiteral("/ad")}};
        m_server.clearRequests();
        m_opened.clear();
        m_fake->clearCalls();
    }

    void theBoxSearchesItsSimplifiedText_data()
    {
        // An empty searched column means that nothing may be searched at all. Otherwise blanks at
        // the ends go and runs inside shrink to one, while an address without blanks stays exactly
        // as typed.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("searched");
        QTest::newRow("blanks only") << "   " << "";
        QTest::newRow("two words") << "  lo-fi    beats " << "lo-fi beats";
        QTest::newRow("an address") << "https://video.example.test/v?id=1&t=2"
                                    << "https://video.example.test/v?id=1&t=2";
    }

    void theBoxSearchesItsSimplifiedText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, searched);
        MusicHomePage page;
        QSignalSpy search(&page, &MusicHomePage::searchKeywordOrUrl);
        QSignalSpy update(&page, &MusicHomePage::updateSearchKeyWord);
        QSignalSpy type(Search::instance(), &Search::sSearchTypeChange);
        // Two separate spies cannot tell which signal came first, so both write into one list.
        QStringList order;
        connect(&page, &MusicHomePage::searchKeywordOrUrl, this, [&order] { order << QStringLiteral("search"); });
        connect(&page, &MusicHomePage::updateSearchKeyWord, this, [&order] { order << QStringLiteral("update"); });
        const int events = queuedEvents();
        box(page)->setText(typed);
        QTest::keyClick(box(page), Qt::Key_Return);
        if (searched.isEmpty()) {
            // Blanks must leave no trace: no search, no text update, no change of the search type
            // and no event.
            QVERIFY(search.isEmpty() && update.isEmpty() && type.isEmpty());
            QCOMPARE(queuedEvents(), events);
            return;
        }
        QCOMPARE(order, (QStringList{QStringLiteral("search"), QStringLiteral("update")}));
        QCOMPARE(search.first().first().toString(), searched);
        QCOMPARE(update.first().first().toString(), searched);
        // The search type set is the checked button's name; the page hears that change too.
        QCOMPARE(type.first().first().toString(), QStringLiteral("Videos"));
        // One event belongs to the search and one to the search type set along with it.
        QCOMPARE(queuedEvents(), events + 2);
    }

    // The click into the empty box focuses it: one request for the history, not one for the focus
    // and one for the click. A click into the box that has the focus asks again.
    void oneClickAsksForTheHistoryOnce()
    {
        MusicHomePage page;
        FocusLineEdit* edit = focusBox(page);
        // focusBox leaves the box focused, so the focus is taken away again and the log emptied.
        // Otherwise the first click would not be the one that brings the focus.
        edit->clearFocus();
        QTRY_VERIFY(!edit->hasFocus());
        m_fake->clearCalls();
        QTest::mouseClick(edit, Qt::LeftButton);
        QVERIFY(edit->hasFocus());
        // Gives a queued second request the chance to show up before the calls are counted.
        QCoreApplication::processEvents();
        QCOMPARE(m_fake->callsOf(QStringLiteral("associateHistory")).size(), 1);
        QTest::mouseClick(edit, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(m_fake->callsOf(QStringLiteral("associateHistory")).size(), 2);
    }

    void historyIsShownChosenAndCleared()
    {
        MusicHomePage page;
        FocusLineEdit* edit = focusBox(page);
        QTRY_COMPARE(m_fake->callsOf(QStringLiteral("associateHistory")).size(), 1);
        SearchMusicHistoryList* list = page.historyList();
        // The focus has only sent the request. The list must stay hidden until the engine has
        // answered.
        QVERIFY(!list->isVisible());
        engineAnswers("setAssociateHistoryCallback", "[\"lo-fi beats\",\"jazz\",\"rain sounds\"]");
        QTRY_VERIFY(list->isVisible());
        // Under the box, 5 px lower, as wide as the box; three rows under the history title.
        QCOMPARE(list->geometry(), QRect(edit->mapTo(&page, QPoint(0, edit->height() + 5)),
                                       QSize(edit->width(), 3 * 26 + 8 + 16 + 29)));
        QVERIFY(list->titleRow()->isVisible());
        QCOMPARE(entryTexts(list), (QStringList{QStringLiteral("lo-fi beats"), QStringLiteral("jazz"),
                                       QStringLiteral("rain sounds")}));

        // An entry deleted: the engine forgets it, the list shrinks by a row, the box keeps the focus.
        const QRect before = list->geometry();
        entry(list, 1)->closeButton()->click();
        QCOMPARE(m_fake->callsOf(QStringLiteral("eraseAssociateHistory")),
                 QStringList{QStringLiteral("eraseAssociateHistory(jazz)")});
        // Only the bottom edge moves up by one row of 26, from a height of 131 to 105. Position
        // and width stay.
        QCOMPARE(list->geometry(), before.adjusted(0, 0, 0, -26));
        QVERIFY(edit->hasFocus());

        // An entry chosen: searched as it is, then the page takes the focus and the list goes.
        QSignalSpy search(&page, &MusicHomePage::searchKeywordOrUrl);
        QSignalSpy update(&page, &MusicHomePage::updateSearchKeyWord);
        const int events = queuedEvents();
        // Row 1 was "jazz" until it was deleted above, so the same index now gives "rain sounds".
        entry(list, 1)->entryButton()->click();
        QCOMPARE(search.size(), 1);
        QCOMPARE(search.first().first().toString(), QStringLiteral("rain sounds"));
        QCOMPARE(update.first().first().toString(), QStringLiteral("rain sounds"));
        QCOMPARE(edit->text(), QStringLiteral("rain sounds"));
        // Only the search type's own event: a pick sends no search event.
        QCOMPARE(queuedEvents(), events + 1);
        QTRY_VERIFY_WITH_TIMEOUT(!list->isVisible(), 20000);

        // Clear all: every text of the engine's history file is erased and the list closes.
        const QString history = StoragePath::getHistoryPath();
        QVERIFY(QDir().mkpath(QFileInfo(history).path()));
        QFile file(history);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[\"lo-fi beats\",\"rain sounds\"]");
        file.close();
        // Choosing an entry took the focus away, and without it the page would drop the history
        // answer that follows.
        edit->setFocus();
        engineAnswers("setAssociateHistoryCallback", "[\"lo-fi beats\",\"rain sounds\"]");
        QTRY_VERIFY(list->isVisible());
        // Removes the earlier erase of "jazz" from the log, so that exactly the two texts of the
        // file are left to compare.
        m_fake->clearCalls();
        list->clearButton()->click();
        QCOMPARE(m_fake->callsOf(QStringLiteral("eraseAssociateHistory")),
                 (QStringList{QStringLiteral("eraseAssociateHistory(lo-fi beats)"),
                     QStringLiteral("eraseAssociateHistory(rain sounds)")}));
        QVERIFY(!list->isVisible());
        // The file lies at the path that other pages use as well, so it must not outlive the test.
        QFile::remove(history);
    }

    void suggestionsFollowAPauseInTyping()
    {
        MusicHomePage page;
        FocusLineEdit* edit = focusBox(page);
        SearchMusicHistoryList* list = page.historyList();
        m_fake->clearCalls();
        QTest::keyClicks(edit, QStringLiteral("lo f"));
        // One request for the whole burst of keys, with the text as typed.
        QTRY_COMPARE(
            m_fake->callsOf(QStringLiteral("associate")), QStringList{QStringLiteral("associate(lo f)")});
        auto* clear = child<QPushButton>(&page, "homeSearchClearBtn");
        QVERIFY(clear->isVisible());

        // Three more than the list shows, to reach its limit of six rows.
        const QByteArray nine = "[\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\"]";
        engineAnswers("setAssociateCallback", nine);
        QTRY_VERIFY(list->isVisible());
        // Six rows at most, without the history title and without delete buttons.
        QCOMPARE(list->entries()->count(), 6);
        // Without the title row the 29 pixels fall away: 6 * 26 + 24 = 180.
        QCOMPARE(list->height(), 6 * 26 + 8 + 16);
        QVERIFY(!list->titleRow()->isVisible());
        QVERIFY(!entry(list, 0)->closeButton()->isVisible());
        // A visible list keeps its place; answers that are no list of texts leave it as it was.
        list->move(list->x() + 7, list->y());
        const QPoint moved = list->pos();
        // An array with an item that is not a text is still accepted. The number becomes an empty
        // row, so two entries give two rows and a height of 2 * 26 + 24 = 76.
        engineAnswers("setAssociateCallback", "[\"lofi girl\", 7]");
        QTRY_COMPARE(list->entries()->count(), 2);
        QCOMPARE(list->pos(), moved);
        QCOMPARE(list->height(), 2 * 26 + 8 + 16);
        QCOMPARE(entryTexts(list), (QStringList{QStringLiteral("lofi girl"), QString()}));
        for (const char* dropped : {"{\"a\":1}", "[]", "not json"}) {
            // Emitted directly on the page's own thread, so the answer has been handled when emit
            // returns and the count can be checked at once.
            emit Spindrel::instance()->sAssociate(4, QString::fromLatin1(dropped));
            QCOMPARE(list->entries()->count(), 2);
        }

        // Emptying the box hides the list and asks for nothing more.
        m_fake->clearCalls();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QVERIFY(!list->isVisible());
        QVERIFY(!clear->isVisible());
        // Waits 100 ms longer than the pause after typing, so a request still scheduled from the
        // earlier text would have gone out by now.
        QTest::qWait(MusicHomePage::SuggestionPauseMs + 100);
        QVERIFY(m_fake->callsOf(QStringLiteral("associate")).isEmpty());

        // Suggestions need a text in the box; history shows with an empty box.
        engineAnswers("setAssociateCallback", nine);
        engineAnswers("setAssociateHistoryCallback", "[\"old one\"]");
        QTRY_VERIFY(list->isVisible());
        QCOMPARE(entryTexts(list), QStringList{QStringLiteral("old one")});
        edit->setText(QStringLiteral("   "));
        // Text made only of blanks counts as no text, so the nine suggestions must not replace the
        // one history entry.
        emit Spindrel::instance()->sAssociate(5, QString::fromLatin1(nine));
        QCOMPARE(entryTexts(list), QStringList{QStringLiteral("old one")});
    }

    void theClearButtonAndOutsideSearchesKeepTheList()
    {
        MusicHomePage page;
        FocusLineEdit* edit = focusBox(page);
        QTest::keyClicks(edit, QStringLiteral("ab"));
        auto* clear = child<QPushButton>(&page, "homeSearchClearBtn");
        engineAnswers("setAssociateCallback", "[\"abba\"]");
        QTRY_VERIFY(page.historyList()->isVisible());
        QSignalSpy update(&page, &MusicHomePage::updateSearchKeyWord);
        // The button empties the box but, unlike deleting the text with the keyboard, does not
        // hide the list. Listeners hear of it through one updateSearchKeyWord with an empty text.
        clear->click();
        QVERIFY(edit->text().isEmpty());
        QVERIFY(!clear->isVisible());
        QCOMPARE(update.size(), 1);
        QVERIFY(update.first().first().toString().isEmpty());
        // Clearing leaves the list alone.
        QVERIFY(page.historyList()->isVisible());
        // A search started elsewhere shows its text; it asks the engine for nothing.
        m_fake->clearCalls();
        emit Search::instance()->sSearchKeyword(QStringLiteral("elsewhere"));
        QCOMPARE(edit->text(), QStringLiteral("elsewhere"));
        QVERIFY(clear->isVisible());
        // The text was set by the program and not typed, so no request may follow even once the
        // typing pause has run out.
        QTest::qWait(MusicHomePage::SuggestionPauseMs + 100);
        QVERIFY(m_fake->callsOf(QStringLiteral("associate")).isEmpty());
    }

    void answersAfterTheFocusWentAreDropped()
    {
        MusicHomePage page;
        FocusLineEdit* edit = focusBox(page);
        edit->setText(QStringLiteral("beat"));
        engineAnswers("setAssociateCallback", "[\"beat it\"]");
        QTRY_VERIFY(page.historyList()->isVisible());
        // Losing the focus hides the list after a moment; later answers do not bring it back.
        page.setFocus();
        QTRY_VERIFY(!edit->hasFocus());
        QTRY_VERIFY_WITH_TIMEOUT(!page.historyList()->isVisible(), 20000);
        // Both kinds of answer are tried. They are handled during emit, so the list would be
        // visible on the next line if either were accepted.
        emit Spindrel::instance()->sAssociateHistory(6, QStringLiteral("[\"late\"]"));
        emit Spindrel::instance()->sAssociate(7, QStringLiteral("[\"late\"]"));
        QVERIFY(!page.historyList()->isVisible());
        // Enter on blanks searches nothing and still lets the list go.
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        engineAnswers("setAssociateHistoryCallback", "[\"old\"]");
        QTRY_VERIFY(page.historyList()->isVisible());
        QSignalSpy search(&page, &MusicHomePage::searchKeywordOrUrl);
        edit->setText(QStringLiteral("  "));
        QTest::keyClick(edit, Qt::Key_Return);
        // Enter on blanks must not disturb the usual way out: when the focus leaves, the list
        // still has to go.
        page.setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(!page.historyList()->isVisible(), 20000);
        QVERIFY(search.isEmpty());
    }

    void focusLeavingAsThePageGoesReachesNoSlotOfIt()
    {
        // Created with new because its destruction is what the test observes, and that has to
        // happen at a known line.
        auto* page = new MusicHomePage;
        // Taken while the page is whole, so the lambda can ask what the object still is during its
        // destruction.
        const QObject* const asObject = page;
        FocusLineEdit* edit = focusBox(*page);
        QVERIFY(edit->hasFocus());
        // The page hides as it goes and the focus leaves its search box then, when the page is
        // only a QFrame: no connection into it may be left by then.
        bool unfocused = false;
        bool reachedHalfGone = false;
        // qobject_cast gives null once the MusicHomePage part is gone. disconnect() returns true
        // only if there was a connection to cut, so it serves as the probe for a leftover one. The
        // receiver of this lambda is the test object, so the probe itself survives the page's end.
        connect(edit, &FocusLineEdit::sUnfocus, this, [&] {
            unfocused = true;
            if (!qobject_cast<const MusicHomePage*>(asObject)
                && disconnect(edit, &FocusLineEdit::sUnfocus, page, nullptr))
                reachedHalfGone = true;
        });
        delete page;
        // Without this the next check would prove nothing: had the focus not left during the
        // deletion, the lambda would not have run.
        QVERIFY(unfocused);
        QVERIFY(!reachedHalfGone);
    }

    void typeButtonsFollowTheSearchService()
    {
        MusicHomePage page;
        QCOMPARE(child<QWidget>(&page, "widget_8")->findChildren<QPushButton*>().size(), 3);
        QCOMPARE(page.checkedSiteKey(), QStringLiteral("Videos"));
        QSignalSpy changed(Search::instance(), &Search::sChangeSearchType);
        // A click by the user goes outward: the button becomes checked and the change is announced
        // once, with the site type and the key.
        typeButton(page, QStringLiteral("Music"))->click();
        QCOMPARE(page.checkedSiteKey(), QStringLiteral("Music"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toInt(), int(MusicHomePage::HomeSearchSiteType));
        QCOMPARE(changed.first().at(1).toString(), QStringLiteral("Music"));

        // A change reported by the service checks the button without a click of the group.
        changed.clear();
        int events = queuedEvents();
        Search::instance()->setSearchType(QStringLiteral("Shorts"));
        QCOMPARE(page.checkedSiteKey(), QStringLiteral("Shorts"));
        // A change that came from the service must not be announced back to it, or the two would
        // keep triggering each other.
        QVERIFY(changed.isEmpty());
        QCOMPARE(queuedEvents(), events + 1);
        // A type no button carries leaves the check; only the three known types send an event.
        events = queuedEvents();
        Search::instance()->setSearchType(QStringLiteral("Podcasts"));
        QCOMPARE(page.checkedSiteKey(), QStringLiteral("Shorts"));
        QCOMPARE(queuedEvents(), events);
    }

    void theTipShowsOnTheFirstTwoStarts()
    {
        Config* config = Config::instance();
        config->setFirstTimeShowHomeHowToDownloadTooltip(0);
        // Each page is destroyed before the next is built and stands for one start. The stored
        // counter goes from 0 to 1 to 2 and then stays, which is why the last two pages hide the
        // tip.
        for (const bool expected : {true, true, false, false}) {
            MusicHomePage page;
            // The page itself is not shown, so isVisible() would be false in any case. isHidden()
            // reads the tip's own state.
            QCOMPARE(!child<QWidget>(&page, "widget_tip")->isHidden(), expected);
        }
        QCOMPARE(config->getFirstTimeShowHomeHowToDownloadTooltip(), 2);
        // Set back to the first start so that the tip shows again and can be closed by a click.
        config->setFirstTimeShowHomeHowToDownloadTooltip(0);
        MusicHomePage page;
        auto* tip = child<QWidget>(&page, "widget_tip");
        QVERIFY(!tip->isHidden());
        emit child<StdLabel>(&page, "howToDownloadTip")->sClicked();
        QVERIFY(tip->isHidden());
        QSignalSpy guide(&page, &MusicHomePage::sHomeHowToDownload);
        emit child<StdWidget>(&page, "homeHowToDownloadBtn")->sClicked();
        QCOMPARE(guide.size(), 1);
    }

    void theAnchorOfTheAdvertisementServiceIsText()
    {
        m_server.route("GET", "/ad",
            FakeHttpServer::Response{200,
                adReply(QJsonObject{{QStringLiteral("showBanner"), true},
                    {QStringLiteral("bannerUrl"), QStringLiteral("https://offer.example.test/a?x=1&y=2")},
                    {QStringLiteral("allBannerUrlText"),
                        QJsonObject{{QStringLiteral("en"), QStringLiteral("<b>50%</b> off")},
                            {QString(), QStringLiteral("<b>50%</b> off")}}}}),
                {}, 0});
        MusicHomePage page;
        auto* anchor = child<QLabel>(&page, "bannerLab");
        Ad::instance()->requestAdData();
        QTRY_VERIFY_WITH_TIMEOUT(!anchor->isHidden(), 10000);
        // The service's text is shown as text, never as markup of its own.
        QVERIFY2(anchor->text().contains(QStringLiteral("&lt;b&gt;50%&lt;/b&gt; off")), qPrintable(anchor->text()));
        // The address sits inside the label's markup too, so its ampersand must appear as &amp;
        // there.
        QVERIFY(anchor->text().contains(QStringLiteral("https://offer.example.test/a?x=1&amp;y=2")));
        emit anchor->linkActivated(QStringLiteral("https://offer.example.test/a"));
        // Only the https address may reach the opener. The file address has to be dropped,
        // whatever link the label reports.
        emit anchor->linkActivated(QStringLiteral("file:///etc/passwd"));
        QCOMPARE(m_opened, (QList<QUrl>{QUrl(QStringLiteral("https://offer.example.test/a"))}));
    }

    void aNewProductBannerIsPlacedAndOpensByItsKind()
    {
        // The banner's picture is already in the snapshot folder, as a finished download leaves it.
        const QString picture = QStringLiteral("https://img.example.test/banner.png");
        QFile file(StoragePath::getSnapshotPath(picture));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pngOf(Qt::red, 300, 90));
        file.close();
        m_server.route("GET", "/ad",
            FakeHttpServer::Response{200,
                adReply(QJsonObject{{QStringLiteral("showBanner"), false}, {QStringLiteral("newProductBannerUrl"), picture}}),
                {}, 0});
        MusicHomePage page;
        page.resize(916, 1015);
        page.show();
        // The layout has to be settled first, because the banner's place is worked out from the
        // width of its container.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* band = child<QWidget>(&page, "homeAdWd");
        auto* banner = child<StdLabel>(&page, "homeAdPic");
        Ad::instance()->requestAdData();
        QTRY_VERIFY_WITH_TIMEOUT(band->isVisible(), 10000);
        const int available = child<QWidget>(&page, "widget")->width();
        // Width 0 takes the room right of X; the picture is centred.
        QCOMPARE(banner->geometry(), QRect((available - (available - 40)) / 2, 12, available - 40, 90));
        // The band reaches from its own top to the banner's lower edge: 12 + 90.
        QCOMPARE(band->height(), 102);
        QSignalSpy browse(Pages::instance(), &Pages::sBrowseUrl);
        const int events = queuedEvents();
        emit banner->sClicked();
        QCOMPARE(browse.size(), 1);
        // The click type "browse" sends the broadcast's Url to Pages, so it does not go to the
        // system browser.
        QCOMPARE(browse.first().at(0).toString(), QStringLiteral("https://offer.example.test/home"));
        QCOMPARE(browse.first().at(1).toBool(), false);
        QCOMPARE(queuedEvents(), events + 1);
    }

    void configurationBannersAreFetchedOnce()
    {
        const QString good = m_server.baseUrl().toString() + QStringLiteral("/covers/one.png");
        const QString bad = m_server.baseUrl().toString() + QStringLiteral("/covers/missing.png");
        m_server.route("GET", "/covers/one.png", FakeHttpServer::Response{200, pngOf(Qt::blue, 142, 42), {}, 0});
        m_server.route("GET", "/covers/missing.png", FakeHttpServer::Response{404, "gone", {}, 0});
        // The configuration has to be in place before the page is built. The first entry is
        // usable; the second has a picture the server refuses and an address that is not a web
        // address.
        urlJson().insert(QStringLiteral("homePageAd"),
            QJsonObject{{QStringLiteral("show"), true},
                {QStringLiteral("arry"),
                    QJsonArray{QJsonObject{{QStringLiteral("url"), QStringLiteral("https://one.example.test/")},
                                   {QStringLiteral("converUrl"), good}, {QStringLiteral("w"), 71},
                                   {QStringLiteral("h"), 21}, {QStringLiteral("x"), 430}, {QStringLiteral("y"), 10}},
                        QJsonObject{{QStringLiteral("url"), QStringLiteral("javascript:alert(1)")},
                            {QStringLiteral("converUrl"), bad}, {QStringLiteral("w"), 71}, {QStringLiteral("h"), 21},
                            {QStringLiteral("x"), 520}, {QStringLiteral("y"), 10}}}}});
        {
            MusicHomePage page;
            auto* first = child<StdLabel>(&page, "homeAdPic_2");
            QTRY_VERIFY_WITH_TIMEOUT(!first->pixmap(Qt::ReturnByValue).isNull(), 10000);
            // Place and size come from the configuration. The picture itself is 142 by 42, twice
            // the label's size in each direction.
            QCOMPARE(first->geometry(), QRect(430, 10, 71, 21));
            // The band is limited to the lowest edge of its banners: 10 + 21 = 31.
            QCOMPARE(child<QWidget>(&page, "homeAdWd")->maximumHeight(), 31);
            // Leaves time for a repeated request to reach the server before the requests are
            // counted.
            QTest::qWait(300);
            // The missing picture is not asked for again and again.
            QCOMPARE(requestsTo("/covers/missing.png"), 1);
            QCOMPARE(requestsTo("/covers/one.png"), 1);
            emit first->sClicked();
            QCOMPARE(m_opened, (QList<QUrl>{QUrl(QStringLiteral("https://one.example.test/"))}));
            // The configuration banners keep the advertisement service's banner away.
            m_server.route("GET", "/ad",
                FakeHttpServer::Response{200,
                    adReply(QJsonObject{{QStringLiteral("showBanner"), true},
                        {QStringLiteral("bannerUrl"), QStringLiteral("https://offer.example.test/")},
                        {QStringLiteral("allBannerUrlText"), QJsonObject{{QString(), QStringLiteral("Offer")}}}}),
                    {}, 0});
            QSignalSpy update(Ad::instance(), &Ad::sAdInfoUpdate);
            Ad::instance()->requestAdData();
            // Waits until the reply has been taken in. Checked earlier, the label would be hidden
            // simply because there was no answer yet.
            QTRY_VERIFY_WITH_TIMEOUT(!update.isEmpty(), 10000);
            QVERIFY(child<QLabel>(&page, "bannerLab")->isHidden());
        }
        // A later page finds the stored picture and asks for it no more.
        MusicHomePage again;
        // No event loop has run since this page was built, so the picture can only come from
        // storage. The count below includes the first page's request and must therefore still be
        // 1.
        QVERIFY(!child<StdLabel>(&again, "homeAdPic_2")->pixmap(Qt::ReturnByValue).isNull());
        QTest::qWait(200);
        QCOMPARE(requestsTo("/covers/one.png"), 1);
    }

    void theBlockFollowsTheEmbeddedPage()
    {
        MusicHomePage page;
        page.resize(916, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* block = child<QWidget>(&page, "homeBlockWd");
        // Each pair is the height reported by the embedded page and the minimum height expected
        // after it. 5000 is taken over, 1200 leaves the 5000 standing and 800 is taken over again,
        // so a smaller report is not always followed.
        const QList<QPair<int, int>> steps{{5000, 5000}, {1200, 5000}, {800, 800}};
        for (const auto& step : steps) {
            emit CefBridge::instance()->sContentsSizeChanged(MusicHomePage::HomePageKind, QSizeF(0, step.first));
            QApplication::processEvents();
            QCOMPARE(block->minimumHeight(), step.second);
        }
        // The signal serves pages of several kinds. A report for kind 12 must not change the home
        // block, which stays at 800.
        emit CefBridge::instance()->sContentsSizeChanged(12, QSizeF(0, 300));
        QCOMPARE(block->minimumHeight(), 800);

        emit CefBridge::instance()->sContentsSizeChanged(MusicHomePage::HomePageKind, QSizeF(0, 3000));
        QApplication::processEvents();
        QScrollBar* bar = child<QScrollArea>(&page, "scrollArea")->verticalScrollBar();
        // The scroll range follows only after the layout has run. Until then the bar would clamp
        // the value set below.
        QTRY_VERIFY(bar->maximum() > 100);
        bar->setValue(50);
        emit CefBridge::instance()->sPageScrolled(-1, 0);
        // One step of the embedded page moves the outer bar by 25 in the opposite direction: -1
        // takes 50 to 75, and 1 brings it back to 50.
        QCOMPARE(bar->value(), 75);
        emit CefBridge::instance()->sPageScrolled(1, 0);
        QCOMPARE(bar->value(), 50);
    }
};

HARLUNE_TEST_MAIN(TestMusicHomePage)
#include "tst_musichomepage.moc"
