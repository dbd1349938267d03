/*
 * Checks how a search result item turns its JSON into fields and how its later state changes.
 * Items are built directly from small objects, then driven through their setters and slots, with
 * signal spies recording what they emit. Parse replies count only after a matching callback id was
 * set, so the tests set the id before they deliver a reply. The downloaded state comes from a hook
 * in the shared services object, which is why the hooks are emptied after each test.
 */
#include "downloader/views/search/model/ListItemPrivateData.h"
#include "downloader/views/search/model/SearchViewServices.h"
#include "tests/fakes/TestEnvironment.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

class TestSearchItemData : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void readsItemFields();
    void mediaArrayByKind_data();
    void mediaArrayByKind();
    void checkedStateFollowsSelectAllUntilSet();
    void keepsOnlyItsOwnParseReply();
    void parseResultSuccess_data();
    void parseResultSuccess();
    void repeatDownStateAsksTheQueue();
};

void TestSearchItemData::cleanup()
{
    // The services object is a singleton, and the hook installed below holds a reference to a
    // local list. Left in place, it would outlive that list and be called with a dangling
    // reference.
    SearchViewServices::instance()->setHooks({});
}

void TestSearchItemData::readsItemFields()
{
    // The title mixes tabs, a newline and repeated spaces to show that each run of whitespace
    // collapses to one space and the ends are trimmed. The duration is a JSON number here but has
    // to read as the string "215".
    const QJsonObject item { { "title", "  Two \t words\n  here " }, { "thumbnail", "https://i.example/t.jpg" },
        { "url", "https://v.example/watch?v=1" }, { "format", "mp4" }, { "duration", 215 },
        { "formatNote", "720p" }, { "fileSize", "12MB" }, { "ext", "mp4" }, { "isShort", true },
        { "searchType", "Videos" }, { "playlistTitle", "Mix" }, { "isChecked", true } };
    ListItemPrivateData data(item);
    QCOMPARE(data.title(), QStringLiteral("Two words here"));
    QCOMPARE(data.thumbnail(), QStringLiteral("https://i.example/t.jpg"));
    QCOMPARE(data.url(), QStringLiteral("https://v.example/watch?v=1"));
    QCOMPARE(data.format(), QStringLiteral("mp4"));
    QCOMPARE(data.duration(), QStringLiteral("215"));
    QCOMPARE(data.formatNote(), QStringLiteral("720p"));
    QCOMPARE(data.fileSize(), QStringLiteral("12MB"));
    QCOMPARE(data.ext(), QStringLiteral("mp4"));
    QVERIFY(data.isShort());
    QCOMPARE(data.searchType(), QStringLiteral("Videos"));
    QCOMPARE(data.playlistTitle(), QStringLiteral("Mix"));
    QVERIFY(data.isChecked());
    QVERIFY(!data.isParsed());
    // -1 means that no parse was started, so no real reply id can match it.
    QCOMPARE(data.parseCallbackId(), -1);
    QVERIFY(data.followsSelectAll());
    QVERIFY(!data.repeatDownState());

    // Absent keys read as empty, 0 or false; in particular an item is unchecked without the key.
    ListItemPrivateData empty { QJsonObject() };
    QVERIFY(!empty.isChecked());
    QVERIFY(empty.title().isEmpty());
    QVERIFY(empty.duration().isEmpty());
    QCOMPARE(empty.bit(), 0);
}

void TestSearchItemData::mediaArrayByKind_data()
{
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<int>("bit");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("mediaUrl");

    // The URL is taken from the last entry of the chosen array: with three videos v1, v2 and v3
    // the result is v3, not the first one.
    QTest::newRow("video: last of three") << true << 2 << 3 << "https://m.example/v3";
    QTest::newRow("images: last of two") << true << 4 << 2 << "https://m.example/i2";
    QTest::newRow("other kind: none") << true << 1 << 0 << "";
    QTest::newRow("unparsed: none") << false << 2 << 0 << "";
}

void TestSearchItemData::mediaArrayByKind()
{
    QFETCH(bool, parsed);
    QFETCH(int, bit);
    QFETCH(int, count);
    QFETCH(QString, mediaUrl);

    const QJsonArray videos { QJsonObject { { "url", "https://m.example/v1" } },
        QJsonObject { { "url", "https://m.example/v2" } }, QJsonObject { { "url", "https://m.example/v3" } } };
    const QJsonArray images { QJsonObject { { "url", "https://m.example/i1" } },
        QJsonObject { { "url", "https://m.example/i2" } } };
    // Both arrays are present in each row, so the count shows which one the bit picked: 2 gives
    // the three videos, 4 the two images, 1 neither. With isParsed false even bit 2 gives nothing.
    const QJsonObject item { { "isParsed", parsed }, { "bit", bit },
        { "download_info", QJsonObject { { "videos", videos }, { "images", images } } } };
    ListItemPrivateData data(item);
    QCOMPARE(data.mediaArray().size(), count);
    QCOMPARE(data.mediaUrl(), mediaUrl);
    QCOMPARE(data.bit(), bit);
}

void TestSearchItemData::checkedStateFollowsSelectAllUntilSet()
{
    ListItemPrivateData data(QJsonObject { { "isChecked", false } });
    QSignalSpy checked(&data, &ListItemPrivateData::sChecked);
    QVERIFY(data.followsSelectAll());
    data.setChecked(true);
    QVERIFY(data.isChecked());
    QVERIFY(!data.followsSelectAll());
    data.setChecked(false);
    QVERIFY(!data.isChecked());
    // Both changes are announced with the new value: true first, then false. Going back to the
    // initial value does not restore followsSelectAll.
    QCOMPARE(checked.count(), 2);
    QCOMPARE(checked.at(0).at(0).toBool(), true);
    QCOMPARE(checked.at(1).at(0).toBool(), false);
}

void TestSearchItemData::keepsOnlyItsOwnParseReply()
{
    ListItemPrivateData data { QJsonObject() };
    QSignalSpy replies(&data, &ListItemPrivateData::sParseUtubedlUrl);
    const QString ok = R"({"code":{"error":"0000"},"data":{}})";

    // Before any parse was started, no reply belongs to the item.
    data.onParseUtubedlUrl(7, 200, ok, 0, 0);
    QVERIFY(data.parseResult().isEmpty());

    // The item now waits for id 7, so the reply with id 8 must leave both the stored result and
    // the signal untouched.
    data.setParseCallbackId(7);
    data.onParseUtubedlUrl(8, 200, ok, 0, 0);
    QVERIFY(data.parseResult().isEmpty());
    QCOMPARE(replies.count(), 0);

    data.onParseUtubedlUrl(7, 200, ok, 3, 4);
    QCOMPARE(data.parseResult(), ok);
    QCOMPARE(data.parseCallbackId(), 7);
    QCOMPARE(replies.count(), 1);
    // An accepted reply is passed on with all five arguments unchanged and in the same order.
    QCOMPARE(replies.first(), (QList<QVariant> { 7, 200, ok, 3, 4 }));

    // The argument decides whether the text is kept: true leaves the stored reply alone, false
    // empties it.
    data.clearParseResult(true);
    QCOMPARE(data.parseResult(), ok);
    data.clearParseResult(false);
    QVERIFY(data.parseResult().isEmpty());
}

void TestSearchItemData::parseResultSuccess_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("success");

    QTest::newRow("success") << R"({"code":{"error":"0000"}})" << true;
    QTest::newRow("login needed") << R"({"code":{"error":"10003"}})" << false;
    QTest::newRow("no code") << R"({"data":{}})" << false;
    QTest::newRow("not JSON") << "<html>" << false;
    // The entry inside would count as a success on its own, but the root must be an object, so
    // wrapping it in an array makes it a failure.
    QTest::newRow("array") << R"([{"code":{"error":"0000"}}])" << false;
    QTest::newRow("empty") << "" << false;
}

void TestSearchItemData::parseResultSuccess()
{
    QFETCH(QString, reply);
    QFETCH(bool, success);
    ListItemPrivateData data { QJsonObject() };
    data.setParseCallbackId(1);
    data.onParseUtubedlUrl(1, 200, reply, 0, 0);
    QCOMPARE(data.hasParseResult(), success);
}

void TestSearchItemData::repeatDownStateAsksTheQueue()
{
    QList<QPair<QString, QString>> asked;
    SearchViewServices::Hooks hooks;
    // The answer depends on the format alone, and each call is recorded, so the test sees both
    // what the item asked and how it used the answer.
    hooks.isDownloaded = [&asked](const QString& url, const QString& format) {
        asked.append({ url, format });
        return format == QLatin1String("mp3");
    };
    SearchViewServices::instance()->setHooks(hooks);

    ListItemPrivateData data(QJsonObject { { "url", "https://v.example/a" } });
    data.onUpdateRepeatDownState(QStringLiteral("mp3"));
    QVERIFY(data.repeatDownState());
    // The second answer replaces the first: a state that was true for mp3 falls back to false for
    // mp4.
    data.onUpdateRepeatDownState(QStringLiteral("mp4"));
    QVERIFY(!data.repeatDownState());
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.first(), qMakePair(QStringLiteral("https://v.example/a"), QStringLiteral("mp3")));

    // Without a download queue nothing counts as downloaded.
    SearchViewServices::instance()->setHooks({});
    // mp3 is asked again because it gave true above; the false result can then come only from the
    // missing hook.
    data.onUpdateRepeatDownState(QStringLiteral("mp3"));
    QVERIFY(!data.repeatDownState());
}

HARLUNE_TEST_GUILESS_MAIN(TestSearchItemData)
#include "tst_searchitemdata.moc"
