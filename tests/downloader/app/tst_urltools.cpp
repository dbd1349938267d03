#include "downloader/app/UrlTools.h"

#include <QtTest>

namespace {

// The engine's answers in these tests: "list" pages are lists, "mixed" pages items inside one.
bool fakeIsList(const QString& url)
{
    return url.contains(QLatin1String("/list"));
}

bool fakeIsMixed(const QString& url)
{
    return url.contains(QLatin1String("/mixed"));
}

} // namespace

class TestUrlTools : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void isUrl_data();
    void isUrl();
    void splitPastedUrls_data();
    void splitPastedUrls();
    void splitPastedUrlsByKind_data();
    void splitPastedUrlsByKind();
    void extractUrls_data();
    void extractUrls();
    void withoutEngineNothingIsAList();
    void siteTests_data();
    void siteTests();
    void isParsablePageUrl_data();
    void isParsablePageUrl();
    void downloadKey_data();
    void downloadKey();
    void faviconUrl_data();
    void faviconUrl();
};

// Qt Test calls this once before the other tests, so the splitting tests can rely on the fake
// answers.
void TestUrlTools::initTestCase()
{
    setEngineUrlTests(&fakeIsList, &fakeIsMixed);
}

void TestUrlTools::isUrl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("url");
    // Expected answer of matchesUrlPattern(), which differs from isUrl() for some texts: it looks
    // at the raw beginning and does not mind what follows.
    QTest::addColumn<bool>("pattern");
    QTest::newRow("https") << "https://example.com/watch?v=1" << true << true;
    QTest::newRow("ftp") << "ftp://files.example.org" << true << true;
    QTest::newRow("capital scheme") << "HTTPS://example.com" << true << true;
    QTest::newRow("capital www") << "WWW.example.com" << true << true;
    QTest::newRow("bare domain") << "example.com" << false << false;
    QTest::newRow("www without dot") << "wwwexample.com" << false << false;
    QTest::newRow("hyphen after scheme") << "http://-x.com" << false << false;
    QTest::newRow("unicode host") << QString::fromUtf8("http://пример.рф") << true << true;
    QTest::newRow("combining mark first") << QString::fromUtf8("http://\xCC\x81x.com") << true << true;
    QTest::newRow("scheme alone") << "http://" << false << false;
    // A space or line feed inside means more than one piece of text, so isUrl() refuses it, while
    // the pattern is satisfied by the address at the front.
    QTest::newRow("space inside") << "http://a.com/b c" << false << true;
    // The other way round: isUrl() ignores white space around the address, but the pattern must
    // match from the very first character.
    QTest::newRow("leading space") << " http://a.com" << true << false;
    QTest::newRow("line feed inside") << "http://a.com\nhttp://b.com" << false << true;
    // A tab inside is not refused, unlike a space or a line feed.
    QTest::newRow("tab inside") << "http://a.com\tx" << true << true;
    QTest::newRow("empty") << "" << false << false;
}

void TestUrlTools::isUrl()
{
    QFETCH(QString, text);
    QFETCH(bool, url);
    QFETCH(bool, pattern);
    QCOMPARE(::isUrl(text), url);
    QCOMPARE(::matchesUrlPattern(text), pattern);
}

void TestUrlTools::splitPastedUrls_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("single");
    QTest::addColumn<QString>("firstList");
    QTest::newRow("empty") << "" << QStringList() << "";
    QTest::newRow("blank") << " \n\t " << QStringList() << "";
    // Sorting goes by character code, so "H" (0x48) comes before "h" (0x68), and the result does
    // not follow the order of the paste.
    QTest::newRow("duplicates once, sorted, capitals first")
        << "https://b.com/1 https://b.com/1\nhttps://a.com/2 Https://c.com"
        << QStringList{"Https://c.com", "https://a.com/2", "https://b.com/1"} << "";
    // Besides the ASCII separators, the full-width comma U+FF0C, the ideographic full stop U+3002
    // and the ideographic comma U+3001 end an address.
    QTest::newRow("separators")
        << QStringLiteral("http://a.com;http://b.com|http://c.com,http://d.com") + QChar(0xFF0C)
            + QStringLiteral("http://e.com") + QChar(0x3002) + QStringLiteral("http://f.com") + QChar(0x3001)
            + QStringLiteral("http://g.com")
        << QStringList{"http://a.com", "http://b.com", "http://c.com", "http://d.com", "http://e.com",
               "http://f.com", "http://g.com"}
        << "";
    QTest::newRow("not urls dropped") << "hello http://a.com world" << QStringList{"http://a.com"} << "";
    // The first list page goes to the output argument, and later ones are dropped. The mixed page
    // appears in neither result.
    QTest::newRow("first list only") << "http://a.com/list1 http://x.com http://a.com/mixed2 http://a.com/list3"
                                     << QStringList{"http://x.com"} << "http://a.com/list1";
    // A new scheme directly after a letter or digit starts a new address, here after "html".
    QTest::newRow("two links without a break")
        << "http://s.example/song4.htmlhttp://s.example/song1.html"
        << QStringList { "http://s.example/song1.html", "http://s.example/song4.html" } << "";
    // Splitting comes before duplicates are removed: the two lines yield four addresses, of which
    // two remain.
    QTest::newRow("the last line of a paste run into the first of the same paste")
        << "https://s.example/song1.html\nhttps://s.example/song2.htmlhttps://s.example/song1.html\n"
           "https://s.example/song2.html"
        << QStringList { "https://s.example/song1.html", "https://s.example/song2.html" } << "";
    QTest::newRow("a scheme of any case after a digit")
        << "https://v.example/watch?v=42HTTPS://v.example/a"
        << QStringList { "HTTPS://v.example/a", "https://v.example/watch?v=42" } << "";
    // Here the inner scheme follows "=" or "/", so it belongs to the outer address and must not be
    // split off.
    QTest::newRow("a redirect's target and an archived page stay whole")
        << "https://r.example/out?to=https://v.example/a https://archive.example/web/1/http://v.example/b"
        << QStringList { "https://archive.example/web/1/http://v.example/b",
               "https://r.example/out?to=https://v.example/a" }
        << "";
    // Local site tests do not count here: only the engine decides.
    QTest::newRow("tiktok playlist is single") << "https://www.tiktok.com/@a/playlist/1"
                                               << QStringList{"https://www.tiktok.com/@a/playlist/1"} << "";
}

void TestUrlTools::splitPastedUrls()
{
    QFETCH(QString, text);
    QFETCH(QStringList, single);
    QFETCH(QString, firstList);
    // Without a list page in the text the output argument must keep its old value, so callers have
    // to clear it themselves.
    QString list = QStringLiteral("untouched");
    QCOMPARE(::splitPastedUrls(text, &list), single);
    QCOMPARE(list, firstList.isEmpty() ? QStringLiteral("untouched") : firstList);
    // The list argument may be left out. List pages are still kept out of the result then, they
    // are just not reported.
    QCOMPARE(::splitPastedUrls(text), single);
}

void TestUrlTools::splitPastedUrlsByKind_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("single");
    QTest::addColumn<QStringList>("lists");
    QTest::addColumn<QStringList>("mixed");
    // The two outputs behave differently: the lists are replaced, so "stale" is gone, while mixed
    // addresses are appended behind "kept".
    QTest::newRow("empty") << "" << QStringList() << QStringList() << QStringList{"kept"};
    // Lists keep the order of the text and their duplicates, whereas the single addresses come
    // back sorted. Here the local TikTok and YouTube tests count as well as the engine, so the
    // tag, history, playlist and account pages are lists, while the account's video stays single.
    QTest::newRow("kinds")
        << "http://a.com/mixed http://a.com/list http://a.com/list https://www.tiktok.com/tag/cats "
           "https://youtube.com/feed/history https://www.tiktok.com/@me/playlist/x https://tiktok.com/@me "
           "https://tiktok.com/@me/video/1 http://z.com"
        << QStringList{"http://z.com", "https://tiktok.com/@me/video/1"}
        << QStringList{"http://a.com/list", "http://a.com/list", "https://www.tiktok.com/tag/cats",
               "https://youtube.com/feed/history", "https://www.tiktok.com/@me/playlist/x", "https://tiktok.com/@me"}
        << QStringList{"kept", "http://a.com/mixed"};
    // An item inside a list that is also a list page counts as the item.
    QTest::newRow("mixed before list") << "http://a.com/mixed/list" << QStringList() << QStringList()
                                       << QStringList{"kept", "http://a.com/mixed/list"};
}

void TestUrlTools::splitPastedUrlsByKind()
{
    QFETCH(QString, text);
    QFETCH(QStringList, single);
    QFETCH(QStringList, lists);
    QFETCH(QStringList, mixed);
    QStringList listOut{QStringLiteral("stale")};
    QStringList mixedOut{QStringLiteral("kept")};
    QCOMPARE(::splitPastedUrlsByKind(text, listOut, mixedOut), single);
    QCOMPARE(listOut, lists);
    QCOMPARE(mixedOut, mixed);
}

void TestUrlTools::extractUrls_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("urls");
    // List pages are not set apart here. The comma and "|" separate, the duplicate is removed and
    // the result is sorted.
    QTest::newRow("lists included") << "see http://b.com/list, http://a.com|http://a.com"
                                    << QStringList{"http://a.com", "http://b.com/list"};
    // The semicolon is a separator for splitPastedUrls() but not here, where the text stays one
    // address.
    QTest::newRow("semicolon does not split") << "http://a.com;http://b.com" << QStringList{"http://a.com;http://b.com"};
    QTest::newRow("CJK comma does not split")
        << QStringLiteral("http://a.com") + QChar(0xFF0C) + QStringLiteral("http://b.com")
        << QStringList{QStringLiteral("http://a.com") + QChar(0xFF0C) + QStringLiteral("http://b.com")};
    QTest::newRow("none") << "nothing here" << QStringList();
}

void TestUrlTools::extractUrls()
{
    QFETCH(QString, text);
    QFETCH(QStringList, urls);
    QCOMPARE(::extractUrls(text), urls);
}

void TestUrlTools::withoutEngineNothingIsAList()
{
    // Without engine functions the answer is "no list", and the address counts as a single item.
    setEngineUrlTests(nullptr, nullptr);
    QString list;
    QCOMPARE(::splitPastedUrls(QStringLiteral("http://a.com/list"), &list), QStringList{"http://a.com/list"});
    QVERIFY(list.isEmpty());
    QVERIFY(!isSearchListUrl(QStringLiteral("http://a.com/list")));
    // The pointers outlive this test, so the fakes are put back; the two checks below prove that
    // they are in use again.
    setEngineUrlTests(&fakeIsList, &fakeIsMixed);
    QVERIFY(isSearchListUrl(QStringLiteral("http://a.com/list")));
    QVERIFY(isSearchMixedUrl(QStringLiteral("http://a.com/mixed")));
}

void TestUrlTools::siteTests_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("playlist");
    QTest::addColumn<bool>("account");
    QTest::addColumn<bool>("tag");
    QTest::addColumn<bool>("search");
    QTest::addColumn<bool>("history");
    // A playlist address also passes the account test, so code that must tell the two apart has to
    // ask for the playlist first.
    QTest::newRow("playlist") << "https://www.tiktok.com/@a/playlist/9" << true << true << false << false << false;
    QTest::newRow("account") << "https://tiktok.com/@a" << false << true << false << false << false;
    // A single video below an account is not the account page.
    QTest::newRow("account video") << "https://tiktok.com/@a/video/1" << false << false << false << false << false;
    // The scheme is not required for a match.
    QTest::newRow("tag without scheme") << "tiktok.com/tag/x" << false << false << true << false << false;
    QTest::newRow("search") << "https://m.tiktok.com/search?q=cats" << false << false << false << true << false;
    // The search page counts only with a query behind it.
    QTest::newRow("search without query") << "https://tiktok.com/search" << false << false << false << false
                                          << false;
    // These tests compare letter by letter, so a domain written with capitals is not recognised.
    QTest::newRow("capital domain") << "https://TikTok.com/@a" << false << false << false << false << false;
    QTest::newRow("history") << "https://m.youtube.com/feed/history" << false << false << false << false << true;
    // The address must end exactly with the history path; even a closing slash is too much.
    QTest::newRow("history slash") << "https://youtube.com/feed/history/" << false << false << false << false
                                   << false;
    QTest::newRow("history elsewhere") << "https://vimeo.com/history" << false << false << false << false << false;
}

void TestUrlTools::siteTests()
{
    QFETCH(QString, url);
    QFETCH(bool, playlist);
    QFETCH(bool, account);
    QFETCH(bool, tag);
    QFETCH(bool, search);
    QFETCH(bool, history);
    QCOMPARE(isTikTokPlaylistUrl(url), playlist);
    QCOMPARE(isTikTokAccountUrl(url), account);
    QCOMPARE(isTikTokTagUrl(url), tag);
    QCOMPARE(isTikTokSearchUrl(url), search);
    QCOMPARE(isYouTubeHistoryUrl(url), history);
}

void TestUrlTools::isParsablePageUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("parsable");
    // An empty address is not rejected here, so callers must check for it on their own.
    QTest::newRow("empty") << "" << true;
    QTest::newRow("video page") << "https://www.youtube.com/watch?v=abc" << true;
    QTest::newRow("front page") << "https://www.youtube.com" << false;
    QTest::newRow("front page slash") << "https://www.youtube.com/" << false;
    // Front pages are recognised in any letter case and with or without the closing slash.
    QTest::newRow("front page capitals") << "https://EXAMPLE.NET/" << false;
    QTest::newRow("language front page") << "https://example.org/de" << false;
    QTest::newRow("about") << "https://x.org/channel/about" << false;
    // One character after "about" is tolerated and the page is still refused; from two on, as in
    // "aboutXY", it counts as another page.
    QTest::newRow("about and one more") << "https://x.org/channel/aboutX" << false;
    QTest::newRow("about and two more") << "https://x.org/channel/aboutXY" << true;
    // A search with an "sp" parameter is refused, whatever the letter case of the domain and the
    // parameter, while the plain search below passes.
    QTest::newRow("filtered search") << "https://www.YouTube.com/results?search_query=a&SP=EgIQAQ" << false;
    QTest::newRow("plain search") << "https://www.youtube.com/results?search_query=a" << true;
    // Only an address that ends in "foryou" is refused, so a query behind it makes the page
    // parsable.
    QTest::newRow("tiktok for you") << "https://www.tiktok.com/foryou?lang=x" << true;
    QTest::newRow("tiktok for you end") << "https://www.tiktok.com/foryou" << false;
    QTest::newRow("index") << "https://site.example/index.html" << false;
}

void TestUrlTools::isParsablePageUrl()
{
    QFETCH(QString, url);
    QFETCH(bool, parsable);
    QCOMPARE(::isParsablePageUrl(url), parsable);
}

void TestUrlTools::downloadKey_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("quality");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("key");
    QTest::newRow("plain") << "https://a.com/v" << "1080p" << "video" << "none"
                           << "https://a.com/v\"quality*1080p\"type*video\"subtitleLan*none\"param*";
    // Values that look like placeholders must be copied as they are. Filling the key with one
    // QString::arg() call after another would replace the "%1" inside the address by a later
    // value.
    QTest::newRow("percent digits copied") << "https://a.com/%1%2" << "%1" << "music" << "en"
                                           << "https://a.com/%1%2\"quality*%1\"type*music\"subtitleLan*en\"param*";
}

void TestUrlTools::downloadKey()
{
    QFETCH(QString, url);
    QFETCH(QString, quality);
    QFETCH(QString, type);
    QFETCH(QString, language);
    QFETCH(QString, key);
    QCOMPARE(composeDownloadKey(url, quality, type, language), key);
    QCOMPARE(downloadKeyUrl(key), url);
    // An address without the key's fields is returned unchanged, so a caller may pass either form.
    QCOMPARE(downloadKeyUrl(url), url);
}

void TestUrlTools::faviconUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("icon");
    QTest::newRow("with path") << "https://www.a.com/x/y?z" << "https://www.a.com/favicon.ico";
    QTest::newRow("without path") << "https://a.com" << "https://a.com/favicon.ico";
    // The icon address keeps the form of the input: no scheme is added where none was given.
    QTest::newRow("www form") << "www.a.com/b" << "www.a.com/favicon.ico";
    // Text that is not recognised as an address gives an empty icon address.
    QTest::newRow("not a url") << "a.com/b" << "";
}

void TestUrlTools::faviconUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, icon);
    QCOMPARE(::faviconUrl(url), icon);
}

QTEST_GUILESS_MAIN(TestUrlTools)

#include "tst_urltools.moc"
