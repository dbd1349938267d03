/*
 * Drives the search result rows and the pages around them against a fake engine, then checks the
 * requests, events, toasts, labels and heights that come out. Canned parse replies reach a row
 * through the engine's signal or by a direct call, and photo progress comes through the callbacks
 * registered with the fake. Before the first test, the services the rows call are swapped for
 * hooks that append to the fixture's members; those logs are emptied before each test and read
 * back after a click. Engine, settings, locale and URL opener are process-wide, so a test that
 * changes one relies on init to reset it or puts it back itself.
 */
#include "common/core/InterfaceLocale.h"
#include "common/widgets/AutoCloseFloatTip.h"
#include "common/widgets/ButtonV2.h"
#include "common/widgets/IconDropdown.h"
#include "common/widgets/StdLabel.h"
#include "downloader/app/AppInfo.h"
#include "downloader/app/TesselTranslatorManage.h"
#include "downloader/app/TextFormat.h"
#include "downloader/app/services/Ad.h"
#include "downloader/engine/DataManage.h"
#include "downloader/engine/Search.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Config.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/search/model/ListItemPrivateData.h"
#include "downloader/views/search/model/SearchSafety.h"
#include "downloader/views/search/model/SearchViewServices.h"
#include "downloader/views/search/pages/SearchHome.h"
#include "downloader/views/search/pages/SearchMusicHistoryList.h"
#include "downloader/views/search/pages/SearchMusicHistoryListItem.h"
#include "downloader/views/search/pages/SearchPages.h"
#include "downloader/views/search/pages/SourceList.h"
#include "downloader/views/searchitems/SearchListItemQualityWd.h"
#include "downloader/views/searchitems/rows/SearchInsListItemWd.h"
#include "downloader/views/searchitems/rows/SearchListItemWd.h"
#include "downloader/views/searchitems/rows/SearchListNextWd.h"
#include "downloader/views/searchitems/rows/SearchNoFoundUrl.h"
#include "downloader/views/searchitems/rows/SearchRowSeams.h"
#include "platform/system/DesktopServices.h"
#include "tests/downloader/search/SearchTestSupport.h"
#include "tests/fakes/FakeEngine.h"
#include "tests/fakes/TestEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The error text goes to code.error and the payload to data. "0000" opens the quality panel, while
// "10003" with an empty payload is the reply that makes a row ask for a login.
QString reply(const QString& error, const QJsonObject& data)
{
    return QString::fromUtf8(QJsonDocument(
        QJsonObject{{QStringLiteral("code"), QJsonObject{{"error", error}}}, {QStringLiteral("data"), data}})
                                 .toJson());
}

// One reply that covers the panel's cases. The first two audios differ only in address and track
// name, so they share a quality row and become two entries of the track list. The panel therefore
// has four rows: 0 is m4a 128k, 1 is webm 160k, 2 is 1080p60 and 3 is 720p. Tests address rows by
// these indexes, so adding or reordering entries here shifts them.
QJsonObject parseData()
{
    const QJsonArray audios{
        QJsonObject{{"ext", "m4a"}, {"fileSize", "2.0m"}, {"formatNote", "128k"}, {"url", "https://media.example/a1?sig=SECRET"},
            {"format_note", "English (original)"}, {"hd", false}},
        QJsonObject{{"ext", "m4a"}, {"fileSize", "2.0m"}, {"formatNote", "128k"}, {"url", "https://media.example/a2"},
            {"format_note", "Deutsch"}, {"hd", false}},
        QJsonObject{{"ext", "webm"}, {"fileSize", "3.0m"}, {"formatNote", "160k"}, {"url", "https://media.example/a3"},
            {"format_note", ""}, {"hd", true}}};
    // The first video has no sound of its own (audio_exist is false), so its download request has
    // to carry an audio link as well; the second needs none. SECRET in an address is the marker
    // the log checks search for.
    const QJsonArray videos{QJsonObject{{"ext", "mp4"}, {"fileSize", "20m"}, {"formatNote", "1080p60"},
                                {"url", "https://media.example/v1?sig=SECRET"}, {"hd", true}, {"audio_exist", false},
                                {"orgin_audio_url", "https://media.example/va?sig=SECRET"},
                                {"standby_items", QJsonArray{QJsonObject{{"url", "https://b1"}}, QJsonObject{{"url", "https://b2"}}}}},
        QJsonObject{{"ext", "mp4"}, {"fileSize", "9m"}, {"formatNote", "720p"}, {"url", "https://media.example/v2"},
            {"hd", false}, {"audio_exist", true}}};
    // French is listed before English on purpose: the panel is expected to show English first, so
    // a list that merely kept the reply's order would fail.
    const QJsonArray subtitles{QJsonObject{{"abbr", "fr"}, {"showname", "French"}, {"url", "https://subs.example/fr"}},
        QJsonObject{{"abbr", "en"}, {"showname", "English"}, {"url", "https://subs.example/en"}}};
    return QJsonObject{{"audios", audios}, {"videos", videos}, {"subtitles", subtitles},
        {"meta", QJsonObject{{"artist", "Someone"}}}};
}

// Kept at file scope because a Qt message handler is a plain function and cannot capture the
// fixture. The handler stores messages without passing them on, so nothing is printed while it is
// installed.
QStringList g_log;
void recordLog(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_log << message;
}

} // namespace

// Qt Test runs init before every test function and again before every row of its _data table, so
// each data row starts with empty logs, a new list and default settings.
class TestSearchResultRows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void rowTexts_data();
    void rowTexts();
    void parseOnDemandFillsTheQualityPanel();
    void qualityDownloadRequests_data();
    void qualityDownloadRequests();
    void parseFailuresOfferRetryOrLogin();
    void anMp3WithoutItsAddressIsCountedOnce();
    void oneClickDownload();
    void qualityNumbers_data();
    void qualityNumbers();
    void photoDownloadsStayInTheFolderWithNewNames();
    void historyDropdownHeightsAndClearing();
    void footerAndNoResultPages();
    void qualitySizesInTheInterfaceLanguage_data();
    void qualitySizesInTheInterfaceLanguage();
    void emptySearchPageTips_data();
    void emptySearchPageTips();
    void sourceChooserAndStack();
    void safetyHelpers();
    void previewGetsOnlyTheSitesEmbedAddress_data();
    void previewGetsOnlyTheSitesEmbedAddress();
    void adBannerOpensOnlyWebAddresses_data();
    void adBannerOpensOnlyWebAddresses();

private:
    SearchListItemWd* newRow(const QString& url = QStringLiteral("https://www.youtube.com/watch?v=abc"));

    FakeEngine* m_fake = nullptr;
    // Owns the row widgets. It has to go before m_datas, because the rows are built on pointers to
    // those objects.
    std::unique_ptr<QListWidget> m_list;
    // Owned by the fixture rather than by the rows, so a second row can be built on the same
    // object and find the parse reply of the first.
    QList<ListItemPrivateData*> m_datas;
    QStringList m_events;
    QList<QJsonObject> m_downloads;
    QList<QJsonObject> m_batches;
    // The success flag and the text of each toast, in the order shown; the position is dropped.
    QList<QPair<bool, QString>> m_toasts;
    // The answer of the replaced folder chooser. It is read when the chooser is called, so a test
    // sets it before the click.
    QString m_folder;
    QString m_preview;
    QString m_previewNotice;
};

void TestSearchResultRows::initTestCase()
{
    QVERIFY(SearchTestSupport::registerEditionResources());
    // The path is set before the engine instance is first asked for, and the isLoaded check then
    // confirms that the fake library could be loaded. A failed QVERIFY returns from this function,
    // so no hook would be installed after it.
    QVERIFY(Spindrel::setEnginePath(FakeEngine::libraryPath()));
    QVERIFY(Spindrel::instance()->isLoaded());
    m_fake = new FakeEngine;
    SearchViewServices::Hooks hooks;
    // Joins name and value with an underscore, or keeps the bare name when the value is empty.
    // Expected events are therefore single strings such as "dl_one_click", however the sender
    // splits them.
    hooks.sendEvent = [this](const QString&, const QString& name, const QString&, const QString& value) {
        m_events << (value.isEmpty() ? name : name + QLatin1Char('_') + value);
    };
    hooks.downloadFromJson = [this](const QJsonObject& json) { m_downloads << json; };
    hooks.batchDownload = [this](const QJsonObject& batch, bool) { m_batches << batch; };
    // Reports every mp4 as already downloaded and every other format as new, whatever the first
    // argument says.
    hooks.isDownloaded = [](const QString&, const QString& format) { return format == QLatin1String("mp4"); };
    // Answers -1 and does nothing else, so image requests made through this hook leave no trace in
    // the fake engine's call log.
    hooks.requestImage = [](const QString&) { return -1; };
    hooks.setPreviewVideoData = [this](const QString& data) { m_preview = data; };
    hooks.showPreviewNotice = [this](const QString& text) { m_previewNotice = text; };
    SearchViewServices::instance()->setHooks(hooks);
    SearchRowSeams::setToast([this](bool success, const QString& text, const QRect&) { m_toasts.append({success, text}); });
    // Stands in for a folder dialog, which would otherwise wait for a user.
    SearchRowSeams::setFolderChooser([this](QWidget*, const QString&, const QString&) { return m_folder; });
}

void TestSearchResultRows::init()
{
    m_events.clear();
    m_downloads.clear();
    m_batches.clear();
    m_toasts.clear();
    m_fake->clearCalls();
    // Assigning the new list destroys the previous one together with its rows. This must stay
    // ahead of the qDeleteAll below, or rows would outlive the data objects they were built on.
    m_list = std::make_unique<QListWidget>();
    m_list->resize(900, 700);
    qDeleteAll(m_datas);
    m_datas.clear();
    // Settings outlive a single test. The one-click test expects exactly mp3 and 320 back, and the
    // empty languages make the panel start at "None" and at the original track. A download stores
    // the subtitle choice, so without this reset it would carry over into the next test.
    Config::instance()->setSettingsDownloadFormat(QStringLiteral("mp3"));
    Config::instance()->setSettingsDownloadQuality(320);
    Config::instance()->setSearchSubtitleLanguage(QString());
    Config::instance()->setSearchAudioTrackLanguage(QString());
}

void TestSearchResultRows::cleanupTestCase()
{
    // Rows go before their data, as in init. The search thread is stopped before the fake engine
    // is deleted because it fetches thumbnails through that engine.
    m_list.reset();
    qDeleteAll(m_datas);
    Search::instance()->stop();
    delete m_fake;
}

SearchListItemWd* TestSearchResultRows::newRow(const QString& url)
{
    // The playlist title and search type are given only here, not through a setter, so finding
    // them in a download request shows that the row read them from its data object.
    auto* data = new ListItemPrivateData(QJsonObject{{"url", url}, {"playlistTitle", "Mix"}, {"searchType", "Videos"}});
    m_datas << data;
    auto* entry = new QListWidgetItem;
    m_list->addItem(entry);
    auto* row = new SearchListItemWd(1, entry, data, m_list.get());
    row->setUrl(url);
    // The title contains a slash so that the tests can tell a raw title from a file name.
    row->setTitle(QStringLiteral("A / clip"));
    // Left unpadded on purpose: "3:5" must reach a download request unchanged, while a batch row
    // also carries the padded "03:05".
    row->setDuration(QStringLiteral("3:5"), false);
    row->setThumbnail(QStringLiteral("https://img.example/t.jpg"));
    // Media bit 2 lets the one-click button work; that test later sets 4 to have it refused.
    row->setMediaBit(2);
    m_list->setItemWidget(entry, row);
    return row;
}

// Numbers below ten get a leading zero, and zero itself becomes "00".
void TestSearchResultRows::rowTexts_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("shown");
    QTest::newRow("1") << 1 << "01";
    QTest::newRow("9") << 9 << "09";
    QTest::newRow("10") << 10 << "10";
    QTest::newRow("0") << 0 << "00";
}

void TestSearchResultRows::rowTexts()
{
    QFETCH(int, number);
    QFETCH(QString, shown);
    SearchListItemWd* row = newRow();
    row->setRowNumber(number);
    QCOMPARE(row->form().searchItemIndex->text(), shown);
    // Text that begins with " views" loses the word at both places but keeps the spaces around it,
    // leaving two spaces, 12 and one space. Text that merely ends in the word passes through
    // unchanged.
    row->setViews(QStringLiteral(" views 12 views"));
    QCOMPARE(row->form().searchViewsLabel->text(), QStringLiteral("  12 "));
    row->setViews(QStringLiteral("12 views"));
    QCOMPARE(row->form().searchViewsLabel->text(), QStringLiteral("12 views"));
    // Each field between colons is padded to two digits on its own: 1 becomes 01, 2 becomes 02,
    // and 33 stays.
    QCOMPARE(SearchListItemWd::padTimeText(QStringLiteral("1:2:33")), QStringLiteral("01:02:33"));
    // An empty duration on a live site shows the live badge; a short hides it.
    row->setDuration(QString(), false);
    QCOMPARE(row->form().searchItemDuration->size(), QSize(48, 20));
    row->setDuration(QString(), true);
    QVERIFY(row->form().searchItemDuration->isHidden());
    // 114 is the height of a closed row and the base of the sums in the parse tests. Batch mode
    // shrinks it to 96, and leaving batch mode must restore it exactly.
    QCOMPARE(row->height(), 114);
    row->setBatchState(true);
    QCOMPARE(row->height(), 96);
    row->setBatchState(false);
    QCOMPARE(row->height(), 114);
}

void TestSearchResultRows::parseOnDemandFillsTheQualityPanel()
{
    SearchListItemWd* row = newRow();
    // The row keeps the engine's id for its parse (1 stands for a reply it was handed itself).
    // Thumbnails take ids on the search thread meanwhile, so the parse's is set here.
    m_fake->setResults("parseUtubedlUrl", {301});
    row->form().searchItemDownloadBtn->click();
    m_fake->setResults("parseUtubedlUrl", {});
    // The click that starts a parse sends one event and makes one engine call. Both are compared
    // as whole counts, so a doubled request would show.
    QCOMPARE(m_events, QStringList{QStringLiteral("dl_more_format")});
    QCOMPARE(m_fake->callsOf(QStringLiteral("parseUtubedlUrl")).size(), 1);
    QVERIFY(row->isParsing());
    // While the parse runs, the waiting area adds 85 to the closed height, giving 199.
    QCOMPARE(row->height(), 114 + 85);
    const int id = row->parseCallbackId();
    QCOMPARE(id, 301);
    // Another row's reply is ignored; this one builds the panel.
    emit Spindrel::instance()->sParseUtubedlUrl(id + 77, 200, reply("0000", parseData()), 0, 0);
    QVERIFY(row->isParsing());
    emit Spindrel::instance()->sParseUtubedlUrl(id, 200, reply("0000", parseData()), 0, 0);
    QVERIFY(row->isDetailOpen());
    // Audio rows: the first m4a and the webm; then both video rows.
    const QList<SearchListItemQualityWd*> rows = row->qualityRows();
    // Three audios and two videos give four rows, because the second m4a is the same quality in
    // another language and is offered as a track instead.
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows.at(0)->quality(), QStringLiteral("128k"));
    QVERIFY(rows.at(0)->button()->isChecked());
    // Row 2 is the 1080p60 video. Its standby addresses are joined with a double quote, and the
    // same string later travels as bkUrls in the download request.
    QCOMPARE(rows.at(2)->standbyUrls(), QStringLiteral("https://b1\"https://b2"));
    const SearchListItemWd::DetailForm* panel = row->detailForm();
    // Entry 0 is "None", so languages start at 1.
    QCOMPARE(panel->subtitlesCombo->itemText(1), QStringLiteral("English"));
    // No saved language: "None".
    QCOMPARE(panel->subtitlesCombo->currentIndex(), 0);
    // The track marked original replaces "Original Audio" and is chosen.
    QCOMPARE(panel->audioTrackCombo->count(), 2);
    // The two entries are "English (original)" and "Deutsch". The webm has an empty format_note
    // and adds no track.
    QCOMPARE(panel->audioTrackCombo->currentText(), QStringLiteral("English (original)"));
    QVERIFY(row->height() > 114 + 90);

    // Closing and reopening uses the cached reply: no second parse.
    row->form().searchItemDownloadBtn->click();
    // The download button toggles: a click on an open row closes its panel.
    QVERIFY(!row->isDetailOpen());
    auto* entry = new QListWidgetItem;
    m_list->addItem(entry);
    // Built on the first row's data object, which is what carries the reply across. With a fresh
    // object the click would have nothing to reuse.
    auto* again = new SearchListItemWd(1, entry, m_datas.first(), m_list.get());
    again->setUrl(QStringLiteral("https://www.youtube.com/watch?v=abc"));
    again->form().searchItemDownloadBtn->click();
    QVERIFY(again->isDetailOpen());
    QCOMPARE(m_fake->callsOf(QStringLiteral("parseUtubedlUrl")).size(), 1);
    delete again;
}

// choice is an index into qualityRows() and track an index into the audio track list, both
// following the order that parseData() produces. info is the complete downloadInfo object, so an
// extra or missing key fails the comparison.
void TestSearchResultRows::qualityDownloadRequests_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("track");
    QTest::addColumn<QJsonObject>("info");
    QTest::addColumn<QString>("event");
    // Bit 3 goes with an audio and a video part, 1 with audio alone and 2 with video alone. The
    // sound link is that of the chosen track, a1, and not the video's own orgin_audio_url; its
    // quality is 0. The video quality 1080 is taken from "1080p60".
    QTest::newRow("video with separate sound")
        << 2 << 0
        << QJsonObject{{"bit", 3}, {"audio", QJsonObject{{"link", "https://media.example/a1?sig=SECRET"}, {"quality", 0}}},
               {"video", QJsonObject{{"link", "https://media.example/v1?sig=SECRET"}, {"quality", 1080},
                             {"bkUrls", "https://b1\"https://b2"}}},
               {"meta", QJsonObject{{"artist", "Someone"}}}}
        << "dl_other_audio";
    // Link and quality come from different choices here: track 1 supplies the address a2, while
    // the webm row supplies the number 160 from "160k".
    QTest::newRow("audio with another track")
        << 1 << 1
        << QJsonObject{{"bit", 1}, {"audio", QJsonObject{{"link", "https://media.example/a2"}, {"quality", 160}}},
               {"meta", QJsonObject{{"artist", "Someone"}}}}
        << "dl_other_audio";
    // This video has its own sound, so no audio part is sent even though a track is selected.
    // bkUrls stays present as an empty string when there are no standby addresses.
    QTest::newRow("plain video")
        << 3 << 0
        << QJsonObject{{"bit", 2}, {"video", QJsonObject{{"link", "https://media.example/v2"}, {"quality", 720}, {"bkUrls", ""}}},
               {"meta", QJsonObject{{"artist", "Someone"}}}}
        << "dl_other_audio";
}

void TestSearchResultRows::qualityDownloadRequests()
{
    QFETCH(int, choice);
    QFETCH(int, track);
    QFETCH(QJsonObject, info);
    QFETCH(QString, event);
    SearchListItemWd* row = newRow();
    // Hands the reply straight to the row, with no click and no engine call, since the subject
    // here is the request and not the parse.
    row->takeParseReply(reply("0000", parseData()));
    QVERIFY(row->isDetailOpen());
    row->qualityRows().at(choice)->button()->click();
    row->detailForm()->audioTrackCombo->setCurrentIndex(track);
    row->detailForm()->subtitlesCombo->setCurrentIndex(0);
    // Picking a quality, track or subtitle may send events or log lines of its own. Clearing after
    // the choices leaves what the download click alone produces.
    m_events.clear();
    g_log.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordLog);
    row->detailForm()->searchItemQualityDownloadBtn->click();
    // Restored before the first comparison. A failing QCOMPARE returns from the function at once
    // and would leave the recording handler installed for the tests that follow.
    qInstallMessageHandler(previous);
    QCOMPARE(m_events, QStringList{event});
    QCOMPARE(m_downloads.size(), 1);
    const QJsonObject json = m_downloads.first();
    // The title is passed on with its slash; this request does not turn it into a file name. Save
    // location and total size are sent empty and as 0, even though the reply gave sizes.
    QCOMPARE(json.value("name").toString(), QStringLiteral("A / clip"));
    QCOMPARE(json.value("duration").toString(), QStringLiteral("3:5"));
    QCOMPARE(json.value("saveLocation").toString(), QString());
    QCOMPARE(json.value("totalSize").toInt(), 0);
    QCOMPARE(json.value("subtitles").toString(), QString());
    QCOMPARE(json.value("downloadUrl").toString(), QStringLiteral("https://www.youtube.com/watch?v=abc"));
    QCOMPARE(json.value("playlistTitle").toString(), QStringLiteral("Mix"));
    QCOMPARE(json.value("searchType").toString(), QStringLiteral("Videos"));
    QCOMPARE(json.value("downloadInfo").toObject(), info);
    // Choosing entry 0 is remembered as the word "None", which differs from the empty string init
    // stores for a language never chosen.
    QCOMPARE(Config::instance()->getSearchSubtitleLanguage(), QStringLiteral("None"));
    // The signed media addresses never reach the log.
    QVERIFY(std::any_of(g_log.cbegin(), g_log.cend(), [](const QString& line) { return line.startsWith("[downloadInfo]"); }));
    // The check before this one proves that the request was logged at all; on an empty log,
    // none_of would pass without showing anything.
    QVERIFY(std::none_of(g_log.cbegin(), g_log.cend(), [](const QString& line) { return line.contains("SECRET"); }));
}

void TestSearchResultRows::parseFailuresOfferRetryOrLogin()
{
    SearchListItemWd* row = newRow();
    row->form().searchItemDownloadBtn->click();
    // A failed request: status 500 with an empty body. The failure panel adds 248 to the closed
    // height, giving 362, and offers "Retry".
    emit Spindrel::instance()->sParseUtubedlUrl(row->parseCallbackId(), 500, QString(), 0, 0);
    QVERIFY(row->isParseFailed());
    QCOMPARE(row->height(), 114 + 248);
    QVERIFY(row->detailForm()->label_7->isVisibleTo(row));
    QCOMPARE(row->detailForm()->mp3BtnIcon_3->text(), QStringLiteral("Retry"));
    row->detailForm()->searchItemRetryBtn->click();
    QVERIFY(row->isParsing());
    // One call from the first click and one from the retry, so a retry really asks the engine
    // again.
    QCOMPARE(m_fake->callsOf(QStringLiteral("parseUtubedlUrl")).size(), 2);
    // The transport succeeded with 200 but the reply's own code is 10003. The same button now
    // reads "Login", so its label and action depend on the kind of failure.
    emit Spindrel::instance()->sParseUtubedlUrl(row->parseCallbackId(), 200, reply("10003", QJsonObject()), 0, 0);
    QVERIFY(row->isParseFailed());
    QCOMPARE(row->detailForm()->mp3BtnIcon_3->text(), QStringLiteral("Login"));
    QVERIFY(row->detailForm()->label_10->isVisibleTo(row));
    // As a login button it clears the failure and closes the panel, bringing the row back to its
    // plain height; it does not return to the parsing state's extra 85.
    row->detailForm()->searchItemRetryBtn->click();
    QVERIFY(!row->isParseFailed());
    QCOMPARE(row->height(), 114);
}

// An MP3 offered without an address of its own is queued as a batch row, which the batch worker
// counts as a download of its track: the row does not count it a second time.
void TestSearchResultRows::anMp3WithoutItsAddressIsCountedOnce()
{
    SearchListItemWd* row = newRow();
    // The empty url on an mp3 is what sends this download through batchDownload. The audios in
    // parseData() have addresses and go through downloadFromJson instead.
    const QJsonArray audios { QJsonObject { { "ext", "mp3" }, { "fileSize", "2.0m" },
        { "formatNote", "128k" }, { "url", "" }, { "format_note", "" }, { "hd", false } } };
    row->takeParseReply(reply("0000",
        QJsonObject { { "audios", audios }, { "videos", QJsonArray() }, { "subtitles", QJsonArray() },
            { "meta", QJsonObject() } }));
    QVERIFY(row->isDetailOpen());
    QCOMPARE(row->qualityRows().size(), 1);
    row->qualityRows().first()->button()->click();
    // Drops whatever opening the panel and picking the row sent, so the empty list expected below
    // speaks for the download click alone.
    m_events.clear();
    row->detailForm()->searchItemQualityDownloadBtn->click();
    QCOMPARE(m_batches.size(), 1);
    QVERIFY(m_downloads.isEmpty());
    QCOMPARE(m_events, QStringList());
}

void TestSearchResultRows::oneClickDownload()
{
    SearchListItemWd* row = newRow();
    row->form().searchItemQuickDownloadBtn->click();
    QCOMPARE(m_events, QStringList{QStringLiteral("dl_one_click")});
    QCOMPARE(m_batches.size(), 1);
    // A batch carries its rows in an array under "url", even when there is just one.
    const QJsonObject item = m_batches.first().value("url").toArray().first().toObject();
    // Type, format and quality follow from the mp3 and 320 that init stored; the quality is sent
    // as the string "320", not as a number.
    QCOMPARE(item.value("checkedType").toString(), QStringLiteral("music"));
    QCOMPARE(item.value("checkedExt").toString(), QStringLiteral("mp3"));
    QCOMPARE(item.value("checkedQuality").toString(), QStringLiteral("320"));
    QCOMPARE(item.value("duration").toString(), QStringLiteral("03:05"));
    QCOMPARE(item.value("checkedDuration").toString(), QStringLiteral("3:5"));
    // Built from the scheme and host of the row's address, with its path and query left out.
    QCOMPARE(item.value("checkedFavicon").toString(), QStringLiteral("https://www.youtube.com/favicon.ico"));
    // An image row cannot be added in one click.
    row->setMediaBit(4);
    row->form().searchItemQuickDownloadBtn->click();
    // The count staying at 1 shows that the refused click queued nothing; the toast tells the user
    // why nothing happened.
    QCOMPARE(m_batches.size(), 1);
    QCOMPARE(m_toasts.last(), qMakePair(false, QStringLiteral("Failed to add.")));
}

// The number is the run of digits before the first other character: "1080p60" gives 1080, not
// 108060, and "best" gives 0. The row and grid columns hold the results of the two widget classes.
void TestSearchResultRows::qualityNumbers_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("grid");
    QTest::newRow("320k") << 1 << "320k" << 320 << 320;
    QTest::newRow("1080p") << 2 << "1080p" << 1080 << 1080;
    QTest::newRow("1080p60") << 2 << "1080p60" << 1080 << 1080;
    QTest::newRow("photo") << 4 << "1080" << 1080 << 1080;
    QTest::newRow("no digits") << 2 << "best" << 0 << 0;
}

// Each class has its own qualityNumber, so both are run on the same input to keep them in step.
void TestSearchResultRows::qualityNumbers()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(int, row);
    QFETCH(int, grid);
    QCOMPARE(SearchListItemWd::qualityNumber(type, text), row);
    QCOMPARE(SearchInsListItemWd::qualityNumber(type, text), grid);
}

void TestSearchResultRows::photoDownloadsStayInTheFolderWithNewNames()
{
    QTemporaryDir folder;
    m_folder = folder.path();
    auto* data = new ListItemPrivateData(QJsonObject());
    m_datas << data;
    auto* entry = new QListWidgetItem;
    m_list->addItem(entry);
    auto* row = new SearchInsListItemWd(entry, data, m_list.get());
    // A title shaped like a path that climbs out of the folder. It must be cut down for the file
    // name but stay as it is for the library entry checked at the end.
    row->setTitle(QStringLiteral("../../etc/passwd"));
    // The saved names below end in ".jpg", so the extension is normalised as well as lowercased.
    row->setExt(QStringLiteral("JPEG"));
    // The search thread fetches thumbnails through the engine whenever it gets to them, this row's
    // and those of earlier tests' rows: the engine's ids go in no set order, so the photos are
    // known by the files they are saved to.
    m_fake->setResults("downloadFile", {});
    row->setThumbnail(QStringLiteral("https://cdn.example/p.jpg?sig=1"));
    row->setMediaBit(4);
    row->setMediaListIsVideo(false);
    m_list->setItemWidget(entry, row);
    // With no photo folder stored, the first save has to ask the chooser, which answers with
    // m_folder.
    StoragePath::instance()->setPhotoFolder(QString());
    // The title loses its separators; the name stays in the folder and never replaces a file.
    const QString base = sanitizeFileName(QStringLiteral("../../etc/passwd")).trimmed();
    QVERIFY(!base.contains(QLatin1Char('/')));
    // An empty file already holds the plain name, so the first photo has to become " (1)". The
    // second becomes " (2)" although the first has not been reported finished, so a name counts as
    // taken while its download is pending.
    QFile existing(QDir(folder.path()).filePath(base + QStringLiteral(".jpg")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();

    static_cast<QAbstractButton*>(row->imageButton())->click();
    static_cast<QAbstractButton*>(row->imageButton())->click();
    QStringList calls = m_fake->callsOf(QStringLiteral("downloadFile"));
    // Thumbnail fetches go through the engine too; only the photo saves count here.
    calls = calls.filter(folder.path());
    QCOMPARE(calls.size(), 2);
    const QString first = QDir(folder.path()).filePath(base + QStringLiteral(" (1).jpg"));
    const QString second = QDir(folder.path()).filePath(base + QStringLiteral(" (2).jpg"));
    QVERIFY2(calls.at(0).contains(first), qPrintable(calls.at(0)));
    QVERIFY2(calls.at(1).contains(second), qPrintable(calls.at(1)));
    QCOMPARE(row->pendingPhotos().size(), 2);
    // Finds the id under which a photo is waiting by its target path. 0 means no such photo, which
    // is why both ids are checked to be above 0 before use.
    const auto idOf = [](const QMap<int, PhotoDownloadRecord>& photos, const QString& path) {
        for (auto it = photos.cbegin(); it != photos.cend(); ++it) {
            if (it->filePath == path)
                return it.key();
        }
        return 0;
    };
    const int firstId = idOf(row->pendingPhotos(), first);
    const int secondId = idOf(row->pendingPhotos(), second);
    QVERIFY(firstId > 0 && secondId > 0);
    // The folder chosen on the first click is remembered, with a slash added at the end.
    QCOMPARE(StoragePath::instance()->photoFolder(), folder.path() + QLatin1Char('/'));
    // Nothing is announced while the engine is still fetching.
    QVERIFY(m_toasts.isEmpty());

    // The engine's own callbacks, queued to the row as in the program.
    const auto begin = m_fake->callback<void (*)(int, int, int64_t)>("setDownloadBeginCallback");
    // These are the functions the program registered with the fake engine. Calling them only
    // queues work for the row, so every expected toast is waited for rather than read at once.
    const auto state = m_fake->callback<void (*)(int, int)>("setDownloadOperateStateCallback");
    const auto done = m_fake->callback<void (*)(int, int)>("setDownloadDoneCallback");
    QVERIFY(begin && state && done);
    // Only the watched (latest) download reports a failed start.
    begin(firstId, 404, 0);
    begin(secondId, 404, 0);
    // Two failed starts were reported but one toast is expected, that of the later photo.
    QTRY_COMPARE_WITH_TIMEOUT(m_toasts.size(), 1, 20000);
    QCOMPARE(m_toasts.last(), qMakePair(false, QStringLiteral("Please check your network connection")));
    // State 64 is reported to the user as a failed download and ends the wait for that photo.
    state(secondId, 64);
    QTRY_COMPARE_WITH_TIMEOUT(m_toasts.size(), 2, 20000);
    QCOMPARE(m_toasts.last(), qMakePair(false, QStringLiteral("Download failed, please try again")));
    // A failed photo is never reported as added, even when a done report follows.
    done(secondId, -1);
    // A finished part of a file fetched over several connections is not the end of the file.
    done(firstId, 0);
    // An absent toast gives nothing to wait for, so a fixed pause lets the queued calls run before
    // the count is checked.
    QTest::qWait(200);
    QCOMPARE(m_toasts.size(), 2);
    // The failed photo has left the pending map, while the one that got only a part report (0)
    // stays until its final report (-1).
    QVERIFY(!row->pendingPhotos().contains(secondId));
    QVERIFY(row->pendingPhotos().contains(firstId));
    done(firstId, -1);
    QTRY_COMPARE_WITH_TIMEOUT(m_toasts.size(), 3, 20000);
    QVERIFY(m_toasts.last().first);
    QVERIFY(m_toasts.last().second.startsWith(QStringLiteral("Photo Added to local folder: ")));

    // A photo saved from the format panel names its file only once it is saved.
    const auto tipsShown = [] {
        // Float tips are separate top-level windows and do not pass through the toast hook, so
        // they are counted by looking for visible ones.
        int shown = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            shown += qobject_cast<AutoCloseFloatTip*>(widget) && widget->isVisible() ? 1 : 0;
        return shown;
    };
    // The panel has to exist before its photo save is used. These saves are tracked in
    // folderPhotos(), apart from the pendingPhotos() of the image button.
    row->ensureDetailPanel();
    row->downloadPhotoToFolder();
    row->downloadPhotoToFolder();
    // Taken before any report arrives, so both ids remain known after the row drops them from its
    // own map.
    const QMap<int, QString> folderPhotos = row->folderPhotos();
    QCOMPARE(folderPhotos.size(), 2);
    QCOMPARE(tipsShown(), 0);
    // It does not matter which photo is which, only that one fails and the other succeeds; lowest
    // and highest key pick two different ones.
    const int failedId = folderPhotos.firstKey();
    const int savedId = folderPhotos.lastKey();
    state(failedId, 64);
    QTRY_COMPARE_WITH_TIMEOUT(m_toasts.size(), 4, 20000);
    QCOMPARE(m_toasts.last(), qMakePair(false, QStringLiteral("Download failed, please try again")));
    done(failedId, -1);
    // The done report after a failure must not bring up a tip, so this again waits for nothing to
    // happen.
    QTest::qWait(100);
    QCOMPARE(tipsShown(), 0);
    done(savedId, -1);
    QTRY_COMPARE_WITH_TIMEOUT(tipsShown(), 1, 20000);
    QVERIFY(row->folderPhotos().isEmpty());
    // Success from the panel is announced by the tip alone; the toast count stays at the four seen
    // before.
    QCOMPARE(m_toasts.size(), 4);

    // A photo whose row left the result window is still announced and enters the library.
    QSignalSpy archived(DataManage::instance(), &DataManage::sArchivesLibraryItem);
    static_cast<QAbstractButton*>(row->imageButton())->click();
    QCOMPARE(row->pendingPhotos().size(), 1);
    const int leftId = row->pendingPhotos().firstKey();
    // The widget is taken off its list item before it is deleted, so the list does not go on
    // referring to a row that is gone.
    m_list->removeItemWidget(entry);
    delete row;
    done(leftId, -1);
    // The row no longer exists when the report arrives, so both the toast and the library entry
    // have to come from something that outlives it.
    QTRY_COMPARE_WITH_TIMEOUT(m_toasts.size(), 5, 20000);
    QVERIFY(m_toasts.last().first);
    QTRY_VERIFY_WITH_TIMEOUT(!archived.isEmpty(), 20000);
    // The library keeps the title as it was given, separators included; only the file name is
    // cleaned.
    QCOMPARE(archived.last().first().value<LibraryItemPtr>()->title, QStringLiteral("../../etc/passwd"));
}

void TestSearchResultRows::historyDropdownHeightsAndClearing()
{
    QWidget host;
    auto* dropdown = new SearchMusicHistoryList(&host);
    dropdown->setGeometry(10, 10, 400, 50);
    const QStringList texts{"one", "two", "three", "four", "five", "six", "seven"};
    dropdown->setHistory(true, texts);
    // Seven texts are offered and six shown. With the title row the height is 53 plus 26 per
    // entry: 6 give 209, 3 give 131 and 1 gives 79. Without the title row it is 29 less, so 6 give
    // 180.
    QCOMPARE(dropdown->entries()->count(), 6);
    QCOMPARE(dropdown->height(), 209);
    dropdown->setHistory(false, texts);
    QCOMPARE(dropdown->height(), 180);
    QVERIFY(dropdown->titleRow()->isHidden());
    dropdown->setHistory(true, texts.mid(0, 3));
    QCOMPARE(dropdown->height(), 131);
    dropdown->setHistory(true, QStringList());
    // An empty history leaves the height where the previous call put it, at 131, instead of
    // shrinking to a bare title.
    QCOMPARE(dropdown->height(), 131);

    dropdown->setHistory(true, {QStringLiteral("a very long entry that the row cannot show whole at all"), "b"});
    dropdown->show();
    QSignalSpy picks(dropdown, &SearchMusicHistoryList::sSearchText);
    QSignalSpy kills(dropdown, &SearchMusicHistoryList::sKillSearchText);
    auto* first = qobject_cast<SearchMusicHistoryListItem*>(dropdown->entries()->itemWidget(dropdown->entries()->item(0)));
    first->entryButton()->click();
    QCOMPARE(picks.first().first().toString(), first->text());
    first->closeButton()->click();
    QCOMPARE(kills.size(), 1);
    QCOMPARE(m_fake->callsOf(QStringLiteral("eraseAssociateHistory")).size(), 1);
    // Removing one of two entries leaves one, and 53 + 26 = 79.
    QCOMPARE(dropdown->height(), 79);
    QCOMPARE(dropdown->entries()->count(), 1);

    // Clear-all erases the whole stored history, in the file's order.
    const QString path = StoragePath::getHistoryPath();
    // Opening a file for writing does not create its folder, so the folder is made first.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"(["x","y","z"])");
    file.close();
    // Forgets the single erase made by the close button above, so the three calls counted next
    // come from clear-all alone.
    m_fake->clearCalls();
    dropdown->clearButton()->click();
    QStringList erased = m_fake->callsOf(QStringLiteral("eraseAssociateHistory"));
    // Three erases although the dropdown showed a single entry: the texts come from the stored
    // file, not from what is on screen.
    QCOMPARE(erased.size(), 3);
    QVERIFY(erased.at(0).contains(QStringLiteral("x")) && erased.at(2).contains(QStringLiteral("z")));
    QVERIFY(dropdown->isHidden());
    QVERIFY(dropdown->focusPolicy() == Qt::NoFocus);
}

void TestSearchResultRows::footerAndNoResultPages()
{
    SearchListNextWd footer;
    QVERIFY(!footer.isRetryShown());
    QVERIFY(!footer.isBusy());
    footer.show();
    footer.setBusy(true);
    // Being busy hides the whole footer, even though it was shown just before.
    QVERIFY(footer.isHidden());
    footer.showRetry();
    QVERIFY(footer.isRetryShown());
    footer.showLoading();
    QVERIFY(!footer.isRetryShown());

    SearchNoFoundUrl noFound;
    QCOMPARE(noFound.message(), QStringLiteral("No results found"));
    // Contact is switched on first, so its being hidden afterwards is due to the search type.
    noFound.setContactVisible(true);
    noFound.setSearchType(QStringLiteral("yt_channel_shorts"));
    QVERIFY(noFound.isContactHidden());
    noFound.setSearchType(QStringLiteral("YT_CHANNEL_VIDEOS"));
    QCOMPARE(noFound.message(), QStringLiteral("No results found"));

    SearchHome home;
    const auto* tip2 = home.findChild<QLabel*>(QStringLiteral("label_tip2"));
    QCOMPARE(tip2->pos(), QPoint(450, 210));
    // The illustration comes with the first show.
    const auto* illustration = home.findChild<QLabel*>(QStringLiteral("label"));
    // A null pixmap before the first show proves that the image is not loaded by the constructor.
    QVERIFY(illustration->pixmap(Qt::ReturnByValue).isNull());
    home.show();
    QVERIFY(!illustration->pixmap(Qt::ReturnByValue).isNull());
}

void TestSearchResultRows::qualitySizesInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shown");
    QTest::newRow("en") << "en"
                        << "12.34MB";
    // German uses a decimal comma, so 12.34 becomes 12,34; the unit is put in capitals in both
    // languages.
    QTest::newRow("de") << "de"
                        << "12,34MB";
}

// The engine writes its sizes with a decimal point; the quality rows show them in the interface
// language's figures.
void TestSearchResultRows::qualitySizesInTheInterfaceLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, shown);
    InterfaceLocale::setLanguage(language);
    SearchListItemQualityWd quality;
    quality.setFileSize(QStringLiteral("12.34mb"));
    // The language is process-wide, so it is reset before the comparison, which returns from the
    // function if it fails. The label keeps the text it was given by setFileSize().
    InterfaceLocale::setLanguage(QString());
    QCOMPARE(quality.sizeLabel()->text(), shown);
}

void TestSearchResultRows::emptySearchPageTips_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("paste");
    QTest::newRow("en") << "en"
                        << "Search for any content you want to download."
                        << "Copy a music or video link, and click \"+ Paste URL\" to download.";
    // The button as the title bar shows it, and the form of address the German catalogue uses.
    QTest::newRow("de")
        << "de"
        << "Suchen Sie nach allen Inhalten, die Sie herunterladen möchten."
        << "Kopieren Sie einen Musik- oder Videolink und klicken Sie auf „+ URL einfügen“, um ihn "
           "herunterzuladen.";
}

void TestSearchResultRows::emptySearchPageTips()
{
    QFETCH(QString, language);
    QFETCH(QString, search);
    QFETCH(QString, paste);
    SearchHome home;
    // The page is built before the language changes, so its labels must be translated again while
    // it exists. Sending the posted events delivers the change now, without an event loop.
    TesselTranslatorManage::instance()->setLanguage(language);
    QCoreApplication::sendPostedEvents();
    const QString tip1 = home.findChild<QLabel*>(QStringLiteral("label_tip1"))->text();
    const QString tip2 = home.findChild<QLabel*>(QStringLiteral("label_tip2"))->text();
    // The texts were copied first, so English can be restored before the comparisons, where a
    // failure would leave the test early.
    TesselTranslatorManage::instance()->setLanguage(QStringLiteral("en"));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(tip1, search);
    QCOMPARE(tip2, paste);
}

void TestSearchResultRows::sourceChooserAndStack()
{
    SourceList list;
    QCOMPARE(list.checkedIndex(), 0);
    QSignalSpy sources(&list, &SourceList::sUseSource);
    list.findChild<QPushButton*>(QStringLiteral("fourSharedBtn"))->click();
    // The signal and the event name the same source differently: "fourshared" goes to the search
    // and "4shared" into the event.
    QCOMPARE(sources.first().first().toString(), QStringLiteral("fourshared"));
    QCOMPARE(m_events, QStringList{QStringLiteral("search_source_4shared")});
    m_events.clear();
    list.findChild<QPushButton*>(QStringLiteral("youtubeMusicBtn"))->click();
    // Choosing YouTube Music sends no source event.
    QVERIFY(m_events.isEmpty());

    // Matching ignores case, and "youtubeMusic" and the empty text give the same site 1 and index
    // 0 as YouTube. Site and index are separate numberings: jamendo is site 5 at index 1.
    const struct
    {
        const char* text;
        int site;
        int index;
    } cases[] = {{"SoundCloud", 4, 3}, {"YOUTUBE", 1, 0}, {"youtubeMusic", 1, 0}, {"", 1, 0}, {"jamendo", 5, 1}};
    for (const auto& c : cases) {
        // Starting from -1, which no case expects, exposes a call that leaves its outputs unset.
        int site = -1;
        int index = -1;
        SearchPages::sourceOf(QLatin1String(c.text), site, index);
        QCOMPARE(site, c.site);
        QCOMPARE(index, c.index);
    }
}

void TestSearchResultRows::safetyHelpers()
{
    // Different subdomains of one site match, also under a two-part suffix such as co.uk. A host
    // that merely begins with youtube.com does not, since its site is evil.example.
    QVERIFY(SearchSafety::isSameSite("https://accounts.youtube.com/x", "https://www.youtube.com/y"));
    QVERIFY(!SearchSafety::isSameSite("https://youtube.com.evil.example/x", "https://www.youtube.com/y"));
    QVERIFY(SearchSafety::isSameSite("https://a.example.co.uk/", "https://b.example.co.uk/"));
    QVERIFY(!SearchSafety::isWebAddress("javascript:alert(1)"));
    // The preview takes only an https address of the result's own site, never the reply's HTML.
    const QString page = QStringLiteral("https://www.youtube.com/watch?v=x");
    // The address is taken out of the iframe's src and its entities are decoded, so "&amp;"
    // becomes "&".
    QCOMPARE(SearchSafety::previewAddress("<iframe src=\"https://www.youtube.com/embed/x?a=1&amp;b=2\"></iframe>", page),
        QStringLiteral("https://www.youtube.com/embed/x?a=1&b=2"));
    QCOMPARE(SearchSafety::previewAddress("<iframe src=\"http://www.youtube.com/embed/x\"></iframe><script>x()</script>", page),
        QString());
    QCOMPARE(SearchSafety::previewAddress("<iframe src=\"https://evil.example/embed/x\"></iframe>", page), QString());
    QCOMPARE(SearchSafety::previewAddress("https://www.youtube.com.evil.example/embed/x", page), QString());
    QCOMPARE(SearchSafety::previewAddress("https://m.youtube.com/embed/x", page), QStringLiteral("https://m.youtube.com/embed/x"));
    QCOMPARE(SearchSafety::previewAddress("file:///etc/passwd", page), QString());
    // An extension outside the accepted image types falls back to jpg; an accepted one is put in
    // lower case.
    QCOMPARE(SearchSafety::photoExtension("exe"), QStringLiteral("jpg"));
    QCOMPARE(SearchSafety::photoExtension("PNG"), QStringLiteral("png"));
}

void TestSearchResultRows::previewGetsOnlyTheSitesEmbedAddress_data()
{
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("shown");
    // A refused player leaves the page as it is and has it say so instead.
    const QString refused = QStringLiteral("untouched");
    QTest::newRow("embed HTML") << "<iframe src=\"https://www.youtube.com/embed/abc?sig=SECRET\"></iframe><script>x()</script>"
                                << "https://www.youtube.com/embed/abc?sig=SECRET";
    QTest::newRow("another site") << "<iframe src=\"https://player.example/abc?sig=SECRET\"></iframe>" << refused;
    QTest::newRow("plain http") << "http://www.youtube.com/embed/abc?sig=SECRET" << refused;
    // The address is right but stands inside script text rather than in an iframe's src, so it is
    // not picked up.
    QTest::newRow("script only") << "<script>x('https://www.youtube.com/embed/abc?sig=SECRET')</script>" << refused;
}

void TestSearchResultRows::previewGetsOnlyTheSitesEmbedAddress()
{
    QFETCH(QString, player);
    QFETCH(QString, shown);
    SearchListItemWd* row = newRow();
    row->setPlayer(player);
    // The hook overwrites this value when the page is given an address, so finding it unchanged
    // proves that the hook was not called with anything else.
    m_preview = QStringLiteral("untouched");
    m_previewNotice.clear();
    g_log.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordLog);
    row->form().searchItemPlayBtn->click();
    qInstallMessageHandler(previous);
    // The row enters its previewing state even when the player is refused; the notice then
    // explains the missing picture.
    QVERIFY(row->isPreviewing());
    // The preview page is told an address or nothing; the reply's HTML never reaches it.
    QCOMPARE(m_preview, shown);
    QCOMPARE(m_previewNotice,
        shown == QLatin1String("untouched") ? QStringLiteral("This preview cannot be shown.") : QString());
    QVERIFY(std::none_of(g_log.cbegin(), g_log.cend(), [](const QString& line) { return line.contains("SECRET"); }));
}

void TestSearchResultRows::adBannerOpensOnlyWebAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://ads.example/offer?id=1" << true;
    QTest::newRow("http") << "http://ads.example/offer" << true;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    QTest::newRow("program") << "/usr/bin/xterm" << false;
}

void TestSearchResultRows::adBannerOpensOnlyWebAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, opened);
    // The result-row banner placement as the advertisement service sends it, opened outside.
    const QJsonObject broadcast{{"Picture", "none"}, {"Text", "Offer"}, {"showBanner", true},
        {"Behavior", QJsonObject{{"ClickType", "explorer"}, {"Url", address}}}};
    const QJsonObject rect{{"Bar", "SearchResultList"}, {"Width", "300"}, {"Height", "60"},
        {"Pos", QJsonObject{{"Direction", "LeftTop"}, {"Point", QJsonObject{{"X", 0.0}, {"Y", 0.0}}}}}};
    QVERIFY(Ad::instance()->parseAdData(QJsonArray{QJsonObject{{"Broadcasts", QJsonArray{broadcast}}, {"BroadcastRect", rect}}}));
    // The placement is looked up by the "Bar" name from its BroadcastRect, so that name must match
    // what the row asks for.
    QVERIFY(Ad::instance()->adItem(QStringLiteral("SearchResultList")));
    QList<QUrl> openedUrls;
    // The opener records instead of starting a browser. It refers to a local list, so it must be
    // removed before this function ends and before any comparison below can return early.
    DesktopServices::setUrlOpener([&openedUrls](const QUrl& url) {
        openedUrls << url;
        return true;
    });
    // Created after the advertisement was parsed, because the row looks for its banner while it is
    // being filled in.
    SearchListItemWd* row = newRow();
    // The first row of a list carries the banner; it looks for it when its title is set.
    row->setRowNumber(1);
    row->setTitle(QStringLiteral("First"));
    // The banner picture belongs to the detail panel, which has to be created before its signal
    // can be raised.
    row->ensureDetailPanel();
    emit row->detailForm()->adPic->sClicked();
    DesktopServices::setUrlOpener({});
    // A refused address opens nothing at all, and an accepted one is passed on once and unchanged.
    QCOMPARE(openedUrls.size(), opened ? 1 : 0);
    if (opened)
        QCOMPARE(openedUrls.first(), QUrl(address));
}

HARLUNE_TEST_MAIN(TestSearchResultRows)
#include "tst_searchresultrows.moc"
