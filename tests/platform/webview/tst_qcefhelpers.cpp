/*
 * Checks three helpers beneath the web view: the cleaning of download file names, the cookie
 * cache's matching and ordering, and a context that fills its cache from the engine's cookie
 * store. The first two need no page and are tested by calling them on plain values. The last
 * depends on a running engine, so it loads a page first and then waits for each change to travel
 * from the store into the cache. All but one of the cookies come from one builder that derives the
 * value from the name, which is why the expected texts read like host=vhost.
 */
#include "platform/webview/QCefContext.h"
#include "platform/webview/QCefCookieCache.h"
#include "platform/webview/QCefDownloadItem.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QSignalSpy>
#include <QWebEngineCookieStore>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QtTest>

#include <climits>

namespace {

// The value is the name with a "v" in front, so "dom" carries "vdom" and a mixed-up pair shows in
// the expected text.
QNetworkCookie cookie(const QByteArray& name, const QString& domain, const QString& path, bool secure = false,
    const QDateTime& expires = QDateTime())
{
    QNetworkCookie c(name, "v" + name);
    c.setDomain(domain);
    c.setPath(path);
    c.setSecure(secure);
    // With no valid date the cookie stays a session cookie, which has no expiry to compare.
    if (expires.isValid())
        c.setExpirationDate(expires);
    return c;
}

} // namespace

class TestQCefHelpers : public QObject
{
    Q_OBJECT

private slots:
    void safeFileName_data();
    void safeFileName();
    void longNamesKeepTheirExtension();
    void cookieText_data();
    void cookieText();
    void sameCookieIsReplacedAndRemoved();
    void contextVisitsTheStoresCookies();
};

void TestQCefHelpers::safeFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << QStringLiteral("song.mp3") << QStringLiteral("song.mp3");
    // What follows the last separator is kept, spaces included; the folders in front are dropped.
    QTest::newRow("climbing folders")
        << QStringLiteral("../../evil name.bin") << QStringLiteral("evil name.bin");
    // Backslashes separate folders too, although a Linux file name may contain them.
    QTest::newRow("backslashes") << QStringLiteral("C:\\temp\\a.txt") << QStringLiteral("a.txt");
    // The leading dot goes, so a page cannot have a hidden file saved.
    QTest::newRow("hidden") << QStringLiteral(".bashrc") << QStringLiteral("bashrc");
    // When nothing usable remains the name falls back to "download", as in the two rows that
    // follow.
    QTest::newRow("dots only") << QStringLiteral("..") << QStringLiteral("download");
    QTest::newRow("empty") << QString() << QStringLiteral("download");
    QTest::newRow("folder only") << QStringLiteral("dir/") << QStringLiteral("download");
    // Control characters are removed, not replaced. Each hex escape ends at the next character
    // that is no hex digit, so a letter from a to f put right after one would become part of it.
    QTest::newRow("control characters") << QStringLiteral("a\x01\nb\x7f.txt") << QStringLiteral("ab.txt");
}

void TestQCefHelpers::safeFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(QCefDownloadItem::safeFileName(name), expected);
}

void TestQCefHelpers::longNamesKeepTheirExtension()
{
    // The limit counts UTF-8 bytes, not characters: 300 two-byte letters and ".mp4" make 604
    // bytes, while NAME_MAX is 255 on Linux.
    const QString name = QString(300, QChar(0x00E9)) + QStringLiteral(".mp4");
    const QString safe = QCefDownloadItem::safeFileName(name);
    QVERIFY(safe.toUtf8().size() <= NAME_MAX);
    // The cut wastes at most one byte: 125 letters and the extension take 254, and another letter
    // would need 256.
    QVERIFY(safe.toUtf8().size() > NAME_MAX - 2);
    QVERIFY(safe.endsWith(QStringLiteral(".mp4")));

    // Characters outside the basic plane are never cut in half.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\xB5").repeated(100);
    // Each of these characters takes four bytes in UTF-8 and two units in a QString, so a cut
    // counted in units could fall inside one.
    const QString cut = QCefDownloadItem::safeFileName(emoji);
    QVERIFY(cut.toUtf8().size() <= NAME_MAX);
    // Half a character would turn into a replacement character on the way through UTF-8, and the
    // texts would differ.
    QCOMPARE(QString::fromUtf8(cut.toUtf8()), cut);
    QVERIFY(!cut.back().isHighSurrogate());
}

void TestQCefHelpers::cookieText_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expected");
    QTest::newRow("host and its domain cookies, longer path first") << QStringLiteral(
        "https://www.example.com/shop/cart") << QStringLiteral("deep=vdeep; host=vhost; dom=vdom; sec=vsec");
    QTest::newRow("plain http leaves the secure one out") << QStringLiteral(
        "http://www.example.com/shop/") << QStringLiteral("deep=vdeep; host=vhost; dom=vdom");
    QTest::newRow("other subdomain gets the domain cookie only")
        << QStringLiteral("https://api.example.com/") << QStringLiteral("dom=vdom; sec=vsec");
    // "/shopping" begins with "/shop", but the next character is no slash, so the deep cookie
    // stays out.
    QTest::newRow("path prefix is not a folder")
        << QStringLiteral("http://www.example.com/shopping") << QStringLiteral("host=vhost; dom=vdom");
    // The host ends in "example.com" but not in ".example.com"; comparing the bare ending would
    // hand it the cookies.
    QTest::newRow("lookalike domain") << QStringLiteral("https://badexample.com/") << QString();
}

void TestQCefHelpers::cookieText()
{
    QFETCH(QString, url);
    QFETCH(QString, expected);
    // One instant serves both the expired cookie and the lookup, so the result does not depend on
    // how long the test takes.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QCefCookieCache cache;
    // A domain without a leading dot matches that host alone; with the dot it covers the
    // subdomains too.
    cache.insert(cookie("host", QStringLiteral("www.example.com"), QStringLiteral("/")));
    cache.insert(cookie("dom", QStringLiteral(".example.com"), QStringLiteral("/")));
    cache.insert(cookie("sec", QStringLiteral(".example.com"), QStringLiteral("/"), true));
    cache.insert(cookie("deep", QStringLiteral("www.example.com"), QStringLiteral("/shop")));
    // Expired ten seconds before the lookup, so it appears in no expected text.
    cache.insert(cookie("old", QStringLiteral(".example.com"), QStringLiteral("/"), false, now.addSecs(-10)));
    QCOMPARE(cache.cookieText(QUrl(url), now), expected);
}

void TestQCefHelpers::sameCookieIsReplacedAndRemoved()
{
    QCefCookieCache cache;
    QNetworkCookie first = cookie("a", QStringLiteral("example.com"), QStringLiteral("/"));
    cache.insert(first);
    first.setValue("changed");
    cache.insert(first);
    cache.insert(cookie("a", QStringLiteral("example.com"), QStringLiteral("/other")));
    // Name, domain and path identify a cookie, the value does not: three inserts leave two
    // entries.
    QCOMPARE(cache.size(), 2);
    QCOMPARE(cache.cookieText(QUrl(QStringLiteral("http://example.com/"))), QStringLiteral("a=changed"));
    cache.remove(first);
    QCOMPARE(cache.size(), 1);
    // The cookie that is left belongs to /other and does not match the root path.
    QCOMPARE(cache.cookieText(QUrl(QStringLiteral("http://example.com/"))), QString());
}

void TestQCefHelpers::contextVisitsTheStoresCookies()
{
    QTemporaryDir cache;
    QCefConfig config;
    config.setCachePath(cache.path());
    char* argv[] = { nullptr };
    QCefContext context(qApp, 0, argv, &config);
    QVERIFY(context.prepareProfile());
    // The store only works once the engine runs, which a page makes it do.
    QWebEnginePage page(QWebEngineProfile::defaultProfile());
    QSignalSpy loaded(&page, &QWebEnginePage::loadFinished);
    page.setHtml(QStringLiteral("<p>x</p>"));
    QVERIFY(loaded.wait(20000));
    QWebEngineCookieStore* store = QWebEngineProfile::defaultProfile()->cookieStore();
    // The store works asynchronously, so the cache is polled until the cookie turns up.
    store->setCookie(cookie("session", QStringLiteral("shop.test"), QStringLiteral("/")),
        QUrl(QStringLiteral("http://shop.test/")));
    QTRY_VERIFY(context.cookieCache().size() >= 1);

    QSignalSpy answered(&context, &QCefContext::sGetUrlCookiesComplete);
    context.VisitUrlCookies(QStringLiteral("http://shop.test/basket"));
    // The answer comes later, never inside the call.
    QCOMPARE(answered.size(), 0);
    QVERIFY(answered.wait(5000));
    QCOMPARE(answered.first().at(0).toString(), QStringLiteral("http://shop.test/basket"));
    QCOMPARE(answered.first().at(1).toString(), QStringLiteral("session=vsession"));
    // This lookup takes a domain instead of an address and answers at once from the cache.
    QCOMPARE(context.getUrlCookiesCache(QStringLiteral(".shop.test")), QStringLiteral("session=vsession"));
    QCOMPARE(context.getUrlCookiesCache(QStringLiteral("other.test")), QString());

    // Set without a Domain attribute, a cookie is its host's alone: the store says so, and the
    // text the engine's cookie files are made of keeps it so.
    QNetworkCookie hostOnly("pref", "vpref");
    hostOnly.setPath(QStringLiteral("/"));
    store->setCookie(hostOnly, QUrl(QStringLiteral("http://www.shop.test/")));
    QTRY_COMPARE(context.cookieCache().cookieTextWithDomains(QUrl(QStringLiteral("http://www.shop.test/"))),
        QStringLiteral("session=vsession; $Domain=.shop.test; pref=vpref; $Domain=www.shop.test"));
    QCOMPARE(context.cookieCache().cookieTextWithDomains(QUrl(QStringLiteral("http://media.shop.test/"))),
        QStringLiteral("session=vsession; $Domain=.shop.test"));
    // This cookie names no domain, so the address has to tell the store whose it is.
    store->deleteCookie(hostOnly, QUrl(QStringLiteral("http://www.shop.test/")));

    store->deleteCookie(cookie("session", QStringLiteral("shop.test"), QStringLiteral("/")));
    QTRY_COMPARE(context.cookieCache().cookieText(QUrl(QStringLiteral("http://shop.test/"))), QString());
}

HARLUNE_TEST_MAIN(TestQCefHelpers)
#include "tst_qcefhelpers.moc"
