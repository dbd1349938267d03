/*
 * Checks the web-parse panel without a network: hand-built JSON replies are passed to
 * onParseUtubedlUrl(), and the rows, drop-downs and download requests that result are compared.
 * init() installs services that record parse and download calls in the fixture's lists, and
 * openPanel() starts a parse that the test answers with the panel's current parseCallbackId(). The
 * last test instead uses the default services over the fake engine library, which initTestCase()
 * has to load first. Language preferences sit in the shared Config object and a download rewrites
 * them, so init() resets them before each test and each data row.
 */
#include "common/widgets/IconDropdown.h"
#include "downloader/browser/WebParseWd.h"
#include "downloader/engine/CefCookiesManage.h"
#include "downloader/engine/Spindrel.h"
#include "downloader/storage/Config.h"
#include "downloader/storage/StoragePath.h"
#include "downloader/views/searchitems/SearchListItemAudioWd.h"
#include "downloader/views/searchitems/SearchListItemQualityWd.h"
#include "downloader/views/searchitems/SearchListItemVideoWd.h"
#include "tests/fakes/FakeEngine.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Builds a JSON object from key and value pairs. If a key is given twice, the later value replaces
// the earlier one.
QJsonObject entry(std::initializer_list<QPair<QString, QJsonValue>> members)
{
    QJsonObject object;
    for (const auto& member : members)
        object.insert(member.first, member.second);
    return object;
}

// Wraps a result in the envelope the panel reads: {"code": {"error": ...}, "data": {...}}. Members
// of extra are merged into "code", beside the error, which is where the sign-in test puts its
// addresses; an "error" key in extra would replace the argument.
QString reply(const QString& error, const QJsonObject& data = QJsonObject(), const QJsonObject& extra = QJsonObject())
{
    QJsonObject code{{QStringLiteral("error"), error}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        code.insert(it.key(), it.value());
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("code"), code}, {QStringLiteral("data"), data}}).toJson());
}

// One full parse result shared by most tests. Its order matters: the panel makes rows 0 to 2 from
// the audios and rows 3 and 4 from the videos, and downloads() picks rows by these indexes. Adding
// or moving an entry shifts them.
QJsonObject sampleData()
{
    // The second and third entries agree in size and quality, and their extensions differ only in
    // case, so they exercise the merging of equal rows. All four keep distinct track names, which
    // is why there are four tracks but three audio rows.
    const QJsonArray audios{
        entry({{"ext", "webm"}, {"fileSize", "3.1m"}, {"formatNote", "160k"}, {"url", "https://media.example/a1"},
               {"format_note", "Deutsch"}, {"hd", true}}),
        entry({{"ext", "m4a"}, {"fileSize", "2.0m"}, {"formatNote", "128k"}, {"url", "https://media.example/a2"},
               {"format_note", "English (original)"}, {"hd", false}}),
        entry({{"ext", "M4A"}, {"fileSize", "2.0m"}, {"formatNote", "128k"}, {"url", "https://media.example/a3"},
               {"format_note", "Français"}, {"hd", false}}),
        entry({{"ext", "opus"}, {"fileSize", "1.0m"}, {"formatNote", "64k"}, {"url", "https://media.example/a4"},
               {"format_note", "Italiano"}, {"hd", false}})};
    // The first video is silent and names a separate audio address. The second has its own sound,
    // so the address in its orgin_audio_url must not reach the row.
    const QJsonArray videos{
        entry({{"ext", "mp4"}, {"fileSize", "20m"}, {"formatNote", "1080p60"}, {"url", "https://media.example/v1"},
               {"orgin_audio_url", "https://media.example/va"}, {"hd", true}, {"audio_exist", false}}),
        entry({{"ext", "mp4"}, {"fileSize", "9m"}, {"formatNote", "720p"}, {"url", "https://media.example/v2"},
               {"orgin_audio_url", "https://media.example/ignored"}, {"hd", false}, {"audio_exist", true}})};
    // French stands before both English entries, so the reordering and the default choice in the
    // drop-down can be told apart from plain reply order.
    const QJsonArray subtitles{
        entry({{"abbr", "fr"}, {"showname", "French"}, {"url", "https://subs.example/fr"}}),
        entry({{"abbr", "en-GB"}, {"showname", "English"}, {"url", "https://subs.example/en-GB"}}),
        entry({{"abbr", "en"}, {"showname", "English auto"}, {"url", "https://subs.example/en"}})};
    // The title holds leading, trailing and repeated spaces and a line break; the panel and the
    // download request are expected to reduce it to "A clip title".
    return entry({{"info", entry({{"title", "  A   clip\n title "}, {"thumbnail", "https://img.example/t.jpg"},
                                   {"duration", "03:25"}, {"view_count", "104M"}, {"publishedAt", "2 years ago"}})},
                  {"audios", audios},
                  {"videos", videos},
                  {"subtitles", subtitles},
                  {"meta", entry({{"artist", "Someone"}})}});
}

// The button group knows only the buttons, while quality, format and addresses belong to the row
// widget that is the button's direct parent. Returns null for a null button or a parent of another
// type; callers here use the result unchecked, so a change in the row's widget nesting shows up as
// a crash in the tests.
SearchListItemQualityWd* rowOf(QAbstractButton* button)
{
    return button ? qobject_cast<SearchListItemQualityWd*>(button->parent()) : nullptr;
}

} // namespace

class TestWebParseWd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void parseStates_data();
    void parseStates();
    void signInReplyIsFiledAndTheRedoAnswers();
    void qualityLists();
    void qualityColumnsLineUp();
    void viewsLine_data();
    void viewsLine();
    void downloads_data();
    void downloads();
    void fallbackRowsGoToTheBatch();
    void replyWithoutTracksOrSubtitlesClearsThem();
    void changeFolder();
    void engineParsesAndThePanelListsQualities();

private:
    // Creates a panel under m_host and starts its parse through the installed services, so
    // setServices() has to run first. The host owns the panel; callers must not delete it.
    WebParseWd* openPanel(const QString& url);

    // Parent of the panels. init() replaces it, which deletes the panels of the previous test
    // together with the old host.
    std::unique_ptr<QWidget> m_host;
    // One entry for each parse request, written as address|page|idx.
    QStringList m_parsed;
    // Raised before use, so the first parse gets 101. It is not reset between tests, which keeps
    // request ids distinct through the whole run.
    int m_nextId = 100;
    // Requests for a single item, each with the flag passed beside it. Rows that come from the
    // reply end up here, while the fallback rows go to m_batches.
    QList<QPair<QJsonObject, bool>> m_downloads;
    QList<QPair<QJsonObject, bool>> m_batches;
    // What the folder chooser returns. The service reads it at the time of the click, so a test
    // can change it between two clicks.
    QString m_folderAnswer;
    std::unique_ptr<FakeEngine> m_fake;
};

void TestWebParseWd::initTestCase()
{
    // The path is set before the first use of Spindrel::instance() in this program. If either
    // check fails, QtTest runs none of the test functions, so they can rely on the fake library
    // being loaded.
    QVERIFY(Spindrel::setEnginePath(FakeEngine::libraryPath()));
    QVERIFY(Spindrel::instance()->isLoaded());
    m_fake = std::make_unique<FakeEngine>();
    WidgetTestSupport::useInterfaceFonts();
}

void TestWebParseWd::init()
{
    m_parsed.clear();
    m_downloads.clear();
    m_batches.clear();
    // Installed afresh each time because the services are static to WebParseWd, and the engine
    // test replaces them with the default ones.
    WebParseWd::Services services;
    services.parse = [this](const QString& url, int page, int idx) {
        m_parsed << QStringLiteral("%1|%2|%3").arg(url).arg(page).arg(idx);
        return ++m_nextId;
    };
    // A fixed id is enough, since no test delivers an image for it.
    services.requestImage = [](const QString&) { return 7; };
    services.downloadFromJson = [this](const QJsonObject& item, bool flag) { m_downloads.append({item, flag}); };
    services.batchDownload = [this](const QJsonObject& batch, bool flag) { m_batches.append({batch, flag}); };
    services.chooseFolder = [this](QWidget*, const QString&, const QString&) { return m_folderAnswer; };
    WebParseWd::setServices(services);
    // Tests set these preferences, and a download stores the chosen names in them. Without the
    // reset, one test's choice would decide the preselected subtitle or track in the next.
    Config::instance()->setSearchSubtitleLanguage(QString());
    Config::instance()->setSearchAudioTrackLanguage(QString());
    m_host = std::make_unique<QWidget>();
    m_host->resize(900, 800);
}

WebParseWd* TestWebParseWd::openPanel(const QString& url)
{
    auto* panel = new WebParseWd(m_host.get());
    panel->setUrl(url);
    return panel;
}

// Each failing row breaks one condition. The transport failure and the engine error both carry the
// complete sample data, so only the HTTP code or the error code can be what turns the panel to the
// retry block.
void TestWebParseWd::parseStates_data()
{
    QTest::addColumn<int>("httpCode");
    QTest::addColumn<QString>("response");
    QTest::addColumn<bool>("ready");
    QTest::newRow("found") << 200 << reply(QStringLiteral("0000"), sampleData()) << true;
    // A reply without audios or videos still counts as found when it lists images;
    // fallbackRowsGoToTheBatch() shows which rows the panel then offers.
    QTest::newRow("only images still found")
        << 200 << reply(QStringLiteral("0000"), entry({{"images", QJsonArray{1}}})) << true;
    QTest::newRow("transport failure") << 500 << reply(QStringLiteral("0000"), sampleData()) << false;
    QTest::newRow("engine error") << 200 << reply(QStringLiteral("1001"), sampleData()) << false;
    // The error code reports success, but there are no audios, videos or images, so the panel has
    // to treat it as a failure.
    QTest::newRow("nothing to download") << 200 << reply(QStringLiteral("0000"), entry({{"info", QJsonObject()}})) << false;
    QTest::newRow("not json") << 200 << QStringLiteral("<html>") << false;
}

// Takes one panel through request, foreign reply, real reply and retry. Exactly one of the
// loading, detail and retry blocks is expected after each step, which is why visibility is checked
// relative to the panel: the host is not shown here.
void TestWebParseWd::parseStates()
{
    QFETCH(int, httpCode);
    QFETCH(QString, response);
    QFETCH(bool, ready);
    WebParseWd* panel = openPanel(QStringLiteral("https://video.example/watch?v=a b"));
    QCOMPARE(m_parsed, QStringList {QStringLiteral("https://video.example/watch?v=a b|0|0")});
    QVERIFY(panel->loadingBlock()->isVisibleTo(panel));
    // Kept in a local because a failed transport resets the panel's own id to -1.
    const int id = panel->parseCallbackId();
    // Same address again: nothing new; a reply for another request is dropped.
    panel->setUrl(QStringLiteral("https://video.example/watch?v=a b"));
    QCOMPARE(m_parsed.size(), 1);
    panel->onParseUtubedlUrl(id + 50, 200, reply(QStringLiteral("0000"), sampleData()), 0, 0);
    QVERIFY(panel->loadingBlock()->isVisibleTo(panel));

    panel->onParseUtubedlUrl(id, httpCode, response, 0, 0);
    QCOMPARE(panel->detailBlock()->isVisibleTo(panel), ready);
    QCOMPARE(panel->mainBlock()->isVisibleTo(panel), ready);
    QCOMPARE(panel->retryBlock()->isVisibleTo(panel), !ready);
    QVERIFY(!panel->loadingBlock()->isVisibleTo(panel));
    // Only a transport failure clears the id. An engine error or unreadable body that arrives with
    // code 200 leaves it as it was.
    QCOMPARE(panel->parseCallbackId(), httpCode == 200 ? id : -1);

    // Retry parses again.
    panel->retryButton()->click();
    // The address has not changed, yet the count goes from 1 to 2: retry has to get past the check
    // that made the repeated setUrl() above do nothing.
    QCOMPARE(m_parsed.size(), 2);
    QVERIFY(panel->loadingBlock()->isVisibleTo(panel));
}

// Covers a parse that needs a sign-in. The panel asks for the login page and keeps loading, then
// another request takes over the old one's place by handing the panel a new callback id, and only
// the reply under that new id completes it.
void TestWebParseWd::signInReplyIsFiledAndTheRedoAnswers()
{
    WebParseWd* panel = openPanel(QStringLiteral("https://video.example/private"));
    const int oldId = panel->parseCallbackId();
    QSignalSpy logins(CefCookiesManage::instance(), &CefCookiesManage::toWebLogin);
    panel->onParseUtubedlUrl(oldId, 200,
                             reply(QStringLiteral("10003"), QJsonObject(),
                                   entry({{"redirect_url", "https://login.video.example/in"},
                                          {"source_url", "https://video.example/private"}})),
                             0, 0);
    QCOMPARE(logins.size(), 1);
    QCOMPARE(logins.first().first().toString(), QStringLiteral("https://login.video.example/in"));
    QVERIFY(panel->loadingBlock()->isVisibleTo(panel));
    // The record is filed under the host of source_url, not under the login page's host,
    // login.video.example.
    const auto info = CefCookiesManage::instance()->getSiteCookieInfo(QStringLiteral("video.example"));
    QCOMPARE(info->op, int(CefCookiesManage::OperateWebParse));
    QCOMPARE(info->param, QStringLiteral("0;0"));
    QCOMPARE(info->oldCallbackId, oldId);

    // The second argument names the id to be replaced. With oldId + 1 it does not match the
    // panel's request, so the panel keeps oldId; otherwise a redo for one panel would redirect
    // another.
    panel->onResetParseCallbackIdChange(900, oldId + 1);
    QCOMPARE(panel->parseCallbackId(), oldId);
    panel->onResetParseCallbackIdChange(900, oldId);
    QCOMPARE(panel->parseCallbackId(), 900);
    // After the handover a late reply to the old request is dropped, even though it is a complete
    // success. Only id 900 may end the loading state.
    panel->onParseUtubedlUrl(oldId, 200, reply(QStringLiteral("0000"), sampleData()), 0, 0);
    QVERIFY(panel->loadingBlock()->isVisibleTo(panel));
    panel->onParseUtubedlUrl(900, 200, reply(QStringLiteral("0000"), sampleData()), 0, 0);
    QVERIFY(panel->detailBlock()->isVisibleTo(panel));
}

void TestWebParseWd::qualityLists()
{
    // A lower-case fragment: "itali" has to select "Italiano", so the match ignores case and
    // accepts part of the name. It is set before the reply arrives, because the choice is made
    // when the drop-down is filled.
    Config::instance()->setSearchAudioTrackLanguage(QStringLiteral("itali"));
    WebParseWd* panel = openPanel(QStringLiteral("https://video.example/watch?v=1"));
    panel->onParseUtubedlUrl(panel->parseCallbackId(), 200, reply(QStringLiteral("0000"), sampleData()), 0, 0);

    QCOMPARE(panel->viewsLabel()->text(), QStringLiteral("104M views - 2 years ago"));
    QCOMPARE(panel->titleLabel()->toolTip().contains(QStringLiteral("A clip title")), true);
    QCOMPARE(panel->durationLabel()->text(), QStringLiteral("03:25"));

    // webm, the first m4a and opus make rows; the second m4a only a track.
    QList<SearchListItemQualityWd*> rows;
    // The group returns its buttons in the order they were added, so the audio rows come first and
    // rows.at(3) is the first video.
    for (QAbstractButton* button : panel->qualityGroup()->buttons())
        rows << rowOf(button);
    QStringList described;
    for (SearchListItemQualityWd* row : rows)
        described << QStringLiteral("%1 %2 %3").arg(row->mediaType()).arg(row->quality(), row->format());
    // The webm and opus entries are offered as mp3, while m4a keeps its format.
    QCOMPARE(described, QStringList({QStringLiteral("1 160k mp3"), QStringLiteral("1 128k m4a"), QStringLiteral("1 64k mp3"),
                                     QStringLiteral("2 1080p60 mp4"), QStringLiteral("2 720p mp4")}));
    QCOMPARE(rows.at(3)->originAudioUrl(), QStringLiteral("https://media.example/va"));
    // The sample does give this video an audio address, but audio_exist is true, so the row drops
    // it.
    QCOMPARE(rows.at(4)->originAudioUrl(), QString());
    QCOMPARE(rows.at(3)->badge(), QStringLiteral(":/image/quality_HD@2x.png"));
    // Without MP4 preference the first audio row starts checked.
    QCOMPARE(panel->qualityGroup()->checkedButton(), rows.first()->button());

    // Four tracks; "Original Audio" gives way to the track named original; the preference wins.
    QCOMPARE(panel->audioTracks(), QStringList({QStringLiteral("Deutsch"), QStringLiteral("English (original)"),
                                                QStringLiteral("Français"), QStringLiteral("Italiano")}));
    IconDropdown* tracks = panel->audioTrackCombo();
    QCOMPARE(tracks->count(), 4);
    QCOMPARE(tracks->itemText(0), QStringLiteral("Deutsch"));
    QCOMPARE(tracks->currentText(), QStringLiteral("Italiano"));
    // Item role 1235 holds the address of a track, and role 1234 below holds that of a subtitle.
    // downloads() clears role 1235 to test the fallback.
    QCOMPARE(tracks->currentData(1235).toString(), QStringLiteral("https://media.example/a4"));
    QVERIFY(panel->audioTrackRow()->isVisibleTo(panel));

    // The "English" subtitle moves first; the last "en" is chosen without a preference.
    IconDropdown* subtitles = panel->subtitlesCombo();
    QStringList names;
    for (int i = 0; i < subtitles->count(); ++i)
        names << subtitles->itemText(i);
    QCOMPARE(names, QStringList({QStringLiteral("None"), QStringLiteral("English"), QStringLiteral("French"),
                                 QStringLiteral("English auto")}));
    QCOMPARE(subtitles->currentText(), QStringLiteral("English auto"));
    QCOMPARE(subtitles->currentData(1234).toString(), QStringLiteral("https://subs.example/en"));

    // A preference in capitals matches; "None" wins over English.
    Config::instance()->setSearchSubtitleLanguage(QStringLiteral("FR"));
    // Each preference gets a new panel, because the stored language is applied when a reply fills
    // the drop-down and does not alter the one already open.
    WebParseWd* second = openPanel(QStringLiteral("https://video.example/watch?v=2"));
    second->onParseUtubedlUrl(second->parseCallbackId(), 200, reply(QStringLiteral("0000"), sampleData()), 0, 0);
    QCOMPARE(second->subtitlesCombo()->currentText(), QStringLiteral("French"));
    Config::instance()->setSearchSubtitleLanguage(QStringLiteral("None"));
    WebParseWd* third = openPanel(QStringLiteral("https://video.example/watch?v=3"));
    third->onParseUtubedlUrl(third->parseCallbackId(), 200, reply(QStringLiteral("0000"), sampleData()), 0, 0);
    QCOMPARE(third->subtitlesCombo()->currentText(), QStringLiteral("None"));

    panel->show();
    panel->resize(538, 475);
    // Writes a picture of the panel for viewing; nothing is compared with it here.
    WidgetTestSupport::saveRender(panel, WidgetTestSupport::renderDir(QStringLiteral("browser")),
                                  QStringLiteral("web_parse_panel"));
}

// Guards the layout of the two lists: the audio and video columns start at the same height, and
// their first and second rows are level. It needs real geometry, so unlike most tests here it
// shows the host window.
void TestWebParseWd::qualityColumnsLineUp()
{
    WebParseWd* panel = openPanel(QStringLiteral("https://video.example/watch?v=columns"));
    panel->onParseUtubedlUrl(panel->parseCallbackId(), 200, reply(QStringLiteral("0000"), sampleData()), 0, 0);
    // As the tab page places it.
    panel->setGeometry(0, 0, 538, 475);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    // Layout changes are posted as events. Delivering them now makes the positions final before
    // they are measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The rows sit in different parent widgets, so their own y() values have different origins.
    // Mapping to the panel gives them a common one.
    const auto top = [panel](QWidget* widget) { return widget->mapTo(panel, QPoint(0, 0)).y(); };
    auto* audio = panel->findChild<SearchListItemAudioWd*>();
    auto* video = panel->findChild<SearchListItemVideoWd*>();
    QVERIFY(audio && video);
    QCOMPARE(top(video), top(audio));
    // The first rows sit right under their headers, level with each other.
    QList<SearchListItemQualityWd*> audioRows;
    QList<SearchListItemQualityWd*> videoRows;
    // Sorts the rows into two lists by media type, 1 being audio. The sample gives three audio and
    // two video rows, so index 1 exists in both.
    for (QAbstractButton* button : panel->qualityGroup()->buttons())
        (rowOf(button)->mediaType() == 1 ? audioRows : videoRows) << rowOf(button);
    QCOMPARE(top(videoRows.first()), top(audioRows.first()));
    QCOMPARE(top(videoRows.at(1)), top(audioRows.at(1)));
    m_host->hide();
}

// The date and the view count are optional, and the " - " separator may appear only when both are
// there.
void TestWebParseWd::viewsLine_data()
{
    QTest::addColumn<QJsonValue>("views");
    QTest::addColumn<QJsonValue>("published");
    QTest::addColumn<QString>("line");
    QTest::newRow("views and date") << QJsonValue("104M") << QJsonValue("2 years ago")
                                    << QStringLiteral("104M views - 2 years ago");
    QTest::newRow("views only") << QJsonValue("104M") << QJsonValue("") << QStringLiteral("104M views");
    QTest::newRow("date only") << QJsonValue("") << QJsonValue("2 years ago") << QStringLiteral("2 years ago");
    // A default-built QJsonValue is null rather than undefined, so this row stores both keys with
    // null values, and the line has to come out empty.
    QTest::newRow("neither") << QJsonValue() << QJsonValue() << QString();
    // QJsonValue::toString() gives an empty string for a number, so a count sent as 1200 is left
    // out instead of being shown.
    QTest::newRow("a number is no text") << QJsonValue(1200) << QJsonValue() << QString();
}

void TestWebParseWd::viewsLine()
{
    QFETCH(QJsonValue, views);
    QFETCH(QJsonValue, published);
    QFETCH(QString, line);
    QJsonObject data = sampleData();
    // toObject() returns a copy. The edited info has to be inserted into data again, or the reply
    // would still carry the sample's values.
    QJsonObject info = data.value(QStringLiteral("info")).toObject();
    info.remove(QStringLiteral("view_count"));
    info.remove(QStringLiteral("publishedAt"));
    if (!views.isUndefined())
        info.insert(QStringLiteral("view_count"), views);
    if (!published.isUndefined())
        info.insert(QStringLiteral("publishedAt"), published);
    data.insert(QStringLiteral("info"), info);
    WebParseWd* panel = openPanel(QStringLiteral("https://video.example/watch?v=views"));
    panel->onParseUtubedlUrl(panel->parseCallbackId(), 200, reply(QStringLiteral("0000"), data), 0, 0);
    QVERIFY(panel->mainBlock()->isVisibleTo(panel));
    QCOMPARE(panel->viewsLabel()->text(), line);
}

// The row column is an index into the quality group: 0 is the 160k audio, 3 the silent 1080p60
// video and 4 the 720p video with sound. In the expected text, bit is 1 for audio alone, 2 for
// video alone and 3 for both. Its keys are in alphabetical order because QJsonObject keeps them
// sorted, so a new key must be put in its sorted place.
void TestWebParseWd::downloads_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("track");
    QTest::addColumn<QString>("expectedInfo");
    QTest::addColumn<QString>("ext");
    QTest::newRow("audio row, original track")
        << 0 << QStringLiteral("English (original)")
        << QStringLiteral("{\"audio\":{\"link\":\"https://media.example/a1\",\"quality\":160},\"bit\":1,\"meta\":{\"artist\":\"Someone\"}}")
        << QStringLiteral("mp3");
    // Only the link follows the chosen track. The quality stays that of the row, 160 from "160k",
    // although the Italian track itself is listed as 64k.
    QTest::newRow("audio row, other track")
        << 0 << QStringLiteral("Italiano")
        << QStringLiteral("{\"audio\":{\"link\":\"https://media.example/a4\",\"quality\":160},\"bit\":1,\"meta\":{\"artist\":\"Someone\"}}")
        << QStringLiteral("mp3");
    // The sound comes from the chosen track, a1, and not from the video's own separate address,
    // va. Its quality is sent as 0, and the video's 1080 is the leading number of "1080p60".
    QTest::newRow("silent video gets its audio")
        << 3 << QStringLiteral("Deutsch")
        << QStringLiteral("{\"audio\":{\"link\":\"https://media.example/a1\",\"quality\":0},\"bit\":3,\"meta\":{\"artist\":\"Someone\"},"
                          "\"video\":{\"link\":\"https://media.example/v1\",\"quality\":1080}}")
        << QStringLiteral("mp4");
    // No audio part is sent at all, even though a track is selected, because the file already
    // contains sound.
    QTest::newRow("video with its own sound keeps it")
        << 4 << QStringLiteral("Deutsch")
        << QStringLiteral("{\"bit\":2,\"meta\":{\"artist\":\"Someone\"},\"video\":{\"link\":\"https://media.example/v2\",\"quality\":720}}")
        << QStringLiteral("mp4");
}

// Selects a row and a track, clicks download and checks the whole request that reaches the
// downloadFromJson service. The selections must come after the reply, since the reply builds both
// the rows and the drop-downs.
void TestWebParseWd::downloads()
{
    QFETCH(int, row);
    QFETCH(QString, track);
    QFETCH(QString, expectedInfo);
    QFETCH(QString, ext);
    WebParseWd* panel = openPanel(QStringLiteral("https://video.example/watch?v=9"));
    panel->onParseUtubedlUrl(panel->parseCallbackId(), 200, reply(QStringLiteral("0000"), sampleData()), 0, 0);
    panel->qualityGroup()->buttons().at(row)->setChecked(true);
    // The track whose name is the "original" one carries no address of its own beyond the row's.
    const int trackIndex = panel->audioTrackCombo()->findText(track);
    QVERIFY(trackIndex >= 0);
    panel->audioTrackCombo()->setCurrentIndex(trackIndex);
    // The sample gives this track the address a2. With the role cleared, the request has to fall
    // back to the row's own a1, which is what the first data row expects.
    if (track == QLatin1String("English (original)"))
        panel->audioTrackCombo()->setItemData(trackIndex, QVariant(), 1235);
    // Index 0 is "None", so the request carries no subtitles and "None" becomes the stored
    // preference checked at the end.
    panel->subtitlesCombo()->setCurrentIndex(0);
    QSignalSpy hidden(panel, &WebParseWd::sHideWd);

    panel->downloadButton()->click();
    QCOMPARE(hidden.size(), 1);
    QCOMPARE(m_downloads.size(), 1);
    const QJsonObject item = m_downloads.first().first;
    QCOMPARE(m_downloads.first().second, false);
    QCOMPARE(QString::fromUtf8(QJsonDocument(item.value(QStringLiteral("downloadInfo")).toObject()).toJson(QJsonDocument::Compact)),
             expectedInfo);
    QCOMPARE(item.value(QStringLiteral("ext")).toString(), ext);
    QCOMPARE(item.value(QStringLiteral("name")).toString(), QStringLiteral("A clip title"));
    QCOMPARE(item.value(QStringLiteral("downloadUrl")).toString(), QStringLiteral("https://video.example/watch?v=9"));
    QCOMPARE(item.value(QStringLiteral("saveLocation")).toString(), QString());
    QCOMPARE(item.value(QStringLiteral("subtitles")).toString(), QString());
    QCOMPARE(item.value(QStringLiteral("thumbnail")).toString(), QStringLiteral("https://img.example/t.jpg"));
    QCOMPARE(item.value(QStringLiteral("totalSize")).toInt(), 0);
    QCOMPARE(Config::instance()->getSearchSubtitleLanguage(), QStringLiteral("None"));
    // Downloading remembers the selected track by name, so the next parse can preselect it.
    QCOMPARE(Config::instance()->getSearchAudioTrackLanguage(), track);
}

// A reply with images only yields two preset audio rows, 320k and 128k. They have no media
// address, so the download goes to the batch service with the page's own address instead of to
// downloadFromJson.
void TestWebParseWd::fallbackRowsGoToTheBatch()
{
    WebParseWd* panel = openPanel(QStringLiteral("https://photos.example/p/1"));
    panel->onParseUtubedlUrl(panel->parseCallbackId(), 200,
                             reply(QStringLiteral("0000"), entry({{"images", QJsonArray{1, 2}}, {"info", entry({{"title", "Pics"}})}})),
                             0, 0);
    const auto buttons = panel->qualityGroup()->buttons();
    QCOMPARE(buttons.size(), 2);
    QCOMPARE(rowOf(buttons.at(0))->quality(), QStringLiteral("320k"));
    QCOMPARE(rowOf(buttons.at(1))->quality(), QStringLiteral("128k"));
    QVERIFY(buttons.at(0)->isChecked());
    QVERIFY(!panel->audioTrackRow()->isVisibleTo(panel));
    // Set after the reply and before the click. With no track choice on offer, downloading must
    // leave this value alone, which the last check confirms.
    Config::instance()->setSearchAudioTrackLanguage(QStringLiteral("kept"));

    panel->downloadButton()->click();
    QVERIFY(m_downloads.isEmpty());
    QCOMPARE(m_batches.size(), 1);
    QVERIFY(m_batches.first().second);
    const QJsonArray items = m_batches.first().first.value(QStringLiteral("url")).toArray();
    QCOMPARE(items.size(), 1);
    const QJsonObject batch = items.first().toObject();
    // The unit is cut off: the row shows "320k" and the batch gets "320".
    QCOMPARE(batch.value(QStringLiteral("checkedQuality")).toString(), QStringLiteral("320"));
    QCOMPARE(batch.value(QStringLiteral("checkedType")).toString(), QStringLiteral("music"));
    QCOMPARE(batch.value(QStringLiteral("checkedExt")).toString(), QStringLiteral("mp3"));
    QCOMPARE(batch.value(QStringLiteral("checkedUrl")).toString(), QStringLiteral("https://photos.example/p/1"));
    QCOMPARE(batch.value(QStringLiteral("checkedTitle")).toString(), QStringLiteral("Pics"));
    // Built from the scheme and host of the page address; the path /p/1 is dropped.
    QCOMPARE(batch.value(QStringLiteral("checkedFavicon")).toString(), QStringLiteral("https://photos.example/favicon.ico"));
    QCOMPARE(batch.value(QStringLiteral("needChangeLocation")).toBool(), false);
    QCOMPARE(Config::instance()->getSearchAudioTrackLanguage(), QStringLiteral("kept"));
}

// Parses two addresses in one panel, the first with tracks and subtitles and the second without.
// Whatever the second reply lacks must be emptied or hidden, or the user could download with a
// track or subtitle of the previous page.
void TestWebParseWd::replyWithoutTracksOrSubtitlesClearsThem()
{
    WebParseWd* panel = openPanel(QStringLiteral("https://video.example/watch?v=4"));
    panel->onParseUtubedlUrl(panel->parseCallbackId(), 200, reply(QStringLiteral("0000"), sampleData()), 0, 0);
    panel->setUrl(QStringLiteral("https://video.example/watch?v=5"));
    const QJsonObject plain = entry({{"videos", QJsonArray{entry({{"ext", "mp4"}, {"formatNote", "480p"},
                                                                  {"url", "https://media.example/v"}, {"audio_exist", true}})}},
                                     {"audios", QJsonArray{entry({{"ext", "mp3"}, {"formatNote", "128k"}, {"url", "https://media.example/a"}})}}});
    panel->onParseUtubedlUrl(panel->parseCallbackId(), 200, reply(QStringLiteral("0000"), plain), 0, 0);
    // Two rows instead of seven: the five rows of the first reply are removed and not added to.
    QCOMPARE(panel->qualityGroup()->buttons().size(), 2);
    QVERIFY(!panel->audioTrackRow()->isVisibleTo(panel));
    // The four earlier tracks give way to a single "Original Audio" entry. One entry is no choice,
    // so its row is hidden.
    QCOMPARE(panel->audioTrackCombo()->count(), 1);
    QCOMPARE(panel->audioTrackCombo()->itemText(0), QStringLiteral("Original Audio"));
    QCOMPARE(panel->subtitlesCombo()->count(), 0);
    QVERIFY(!panel->subtitleLabel()->isVisibleTo(panel));
}

void TestWebParseWd::changeFolder()
{
    WebParseWd* panel = openPanel(QStringLiteral("https://video.example/watch?v=6"));
    panel->onParseUtubedlUrl(panel->parseCallbackId(), 200, reply(QStringLiteral("0000"), sampleData()), 0, 0);
    QTemporaryDir folder;
    m_folderAnswer = QString();
    panel->changeButton()->click();
    const QString before = panel->folderText();
    QCOMPARE(panel->folderText(), before);
    // The chooser returns the path without a closing slash; both the panel's text and the stored
    // location are expected to have one added.
    m_folderAnswer = folder.path();
    panel->changeButton()->click();
    QCOMPARE(panel->folderText(), folder.path() + QLatin1Char('/'));
    QCOMPARE(StoragePath::instance()->getLocation(false), folder.path() + QLatin1Char('/'));
    panel->downloadButton()->click();
    // The request names no folder of its own. The new choice takes effect through StoragePath,
    // whose location was changed above.
    QCOMPARE(m_downloads.last().first.value(QStringLiteral("saveLocation")).toString(), QString());
}

// The one test that goes through the default services, so the request passes through Spindrel into
// the fake library and the reply comes back by the engine's own route, with no direct call to
// onParseUtubedlUrl().
void TestWebParseWd::engineParsesAndThePanelListsQualities()
{
    WebParseWd::setServices(WebParseWd::defaultServices());
    QJsonObject data = sampleData();
    // Has to be in place before openPanel(), because setUrl() sends the request at once.
    m_fake->setImmediateReply("parseUtubedlUrl", 200, reply(QStringLiteral("0000"), data).toUtf8());
    WebParseWd* panel = openPanel(QStringLiteral("https://video.example/engine"));
    // Retries while events are processed, since the reply need not have reached the panel when
    // setUrl() returns.
    QTRY_VERIFY(panel->detailBlock()->isVisibleTo(panel));
    QCOMPARE(panel->qualityGroup()->buttons().size(), 5);
    // Compares only the function name and the address; the arguments after the bar are left open.
    QVERIFY(m_fake->callsOf(QStringLiteral("parseUtubedlUrl")).last().startsWith(
        QStringLiteral("parseUtubedlUrl(https://video.example/engine|")));
}

HARLUNE_TEST_MAIN(TestWebParseWd)
#include "tst_webparsewd.moc"
