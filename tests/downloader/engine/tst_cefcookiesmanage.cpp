// Site sign-in state: which cookies an address carries, the record each site keeps, and the redo of
// an engine operation after the user signed in, over the fake engine's sign-in cookie names.

#include "downloader/engine/CefCookiesManage.h"
#include "downloader/engine/Spindrel.h"
#include "tests/fakes/FakeEngine.h"
#include "tests/fakes/TestEnvironment.h"

#include <QHash>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

// Lets the enum travel inside a QVariant, which is how QSignalSpy keeps signal arguments;
// redoAfterSignIn() reads it back with value<SpindrelOperate>().
Q_DECLARE_METATYPE(CefCookiesManage::SpindrelOperate)

class TestCefCookiesManage : public QObject
{
    Q_OBJECT

private:
    FakeEngine* m_fake = nullptr;
    // The shared instance, not owned here. Whatever one slot leaves in it, such as a pending
    // operation or the sites table, is still there for the next, so a slot puts back what could
    // mislead a later one.
    CefCookiesManage* m_cookies = nullptr;
    // Cookie text by cookie domain; an address carries the text of its host's domain, as a
    // domain cookie would go to the domain and its subdomains.
    QHash<QString, QString> m_jar;
    // How often the cookies were read: the first read starts the web engine's cookie store.
    mutable int m_reads = 0;

    QString cookiesFor(const QString& address) const
    {
        // Counted before the lookup, so a read that finds nothing counts as well.
        ++m_reads;
        const QString host = QUrl(address).host();
        for (auto it = m_jar.constBegin(); it != m_jar.constEnd(); ++it) {
            if (host == it.key() || host.endsWith(QLatin1Char('.') + it.key()))
                return it.value();
        }
        return QString();
    }

private slots:
    // The engine path is set before the first use of Spindrel::instance(), and isLoaded() confirms
    // that the fake library was taken before a test relies on it.
    void initTestCase()
    {
        qRegisterMetaType<CefCookiesManage::SpindrelOperate>();
        QVERIFY(Spindrel::setEnginePath(FakeEngine::libraryPath()));
        QVERIFY(Spindrel::instance()->isLoaded());
        m_fake = new FakeEngine;
        m_fake->setLoginCookie(QStringLiteral("youtube.com"), QStringLiteral("SID"));
        // Both co.uk sites sign in with the same cookie name, so only correct separation of the
        // sites keeps the cookie of one from counting for the other.
        m_fake->setLoginCookie(QStringLiteral("alpha.co.uk"), QStringLiteral("session"));
        m_fake->setLoginCookie(QStringLiteral("beta.co.uk"), QStringLiteral("session"));
        m_cookies = CefCookiesManage::instance();
        m_cookies->setCookieCache([this](const QString& address) { return cookiesFor(address); });
    }

    void cleanupTestCase()
    {
        // The installed callback captures this test object, while the instance it was given to is
        // not deleted here; the callback is taken out so that it cannot be called on a dead
        // object.
        m_cookies->setCookieCache({});
        delete m_fake;
    }

    // Runs before each data row, so no cookie survives from the row before. The read counter is
    // not reset here; the test that checks it sets it to zero itself.
    void init() { m_jar.clear(); }

    void siteKeys_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::newRow("three labels") << QStringLiteral("a.b.com") << QStringLiteral("b.com");
        QTest::newRow("address") << QStringLiteral("https://m.video.example/path.x/y") << QStringLiteral("video.example");
        // "co.uk" is a public suffix, so the key needs one label more than the last two:
        // "shop.alpha.co.uk" gives "alpha.co.uk". Keeping just two labels would put all co.uk
        // sites into one record.
        QTest::newRow("public suffix of two labels") << QStringLiteral("shop.alpha.co.uk") << QStringLiteral("alpha.co.uk");
        QTest::newRow("hosted pages") << QStringLiteral("https://someone.github.io/p") << QStringLiteral("someone.github.io");
        QTest::newRow("no dot") << QStringLiteral("localhost") << QStringLiteral("localhost");
        // An IP address is kept whole and only loses its port; cut like a host name, it would
        // shrink to "0.1".
        QTest::newRow("ip address") << QStringLiteral("http://127.0.0.1:8080/x") << QStringLiteral("127.0.0.1");
        QTest::newRow("nothing") << QString() << QString();
    }

    void siteKeys()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QCOMPARE(CefCookiesManage::siteKey(text), key);
    }

    void helpers()
    {
        // The helpers change the list passed to them as well as returning it: the same variable
        // grows from "0" to "0;5" to "0;5;x". The first entry gets no leading semicolon.
        QString list;
        QCOMPARE(CefCookiesManage::appendSemicolonNumber(0, list), QStringLiteral("0"));
        QCOMPARE(CefCookiesManage::appendSemicolonNumber(5, list), QStringLiteral("0;5"));
        QCOMPARE(CefCookiesManage::appendSemicolonText(QStringLiteral("x"), list), QStringLiteral("0;5;x"));
        QCOMPARE(CefCookiesManage::hostWithoutWww(QStringLiteral("https://www.youtube.com/w")), QStringLiteral("youtube.com"));
        // Only a leading "www." goes.
        QCOMPARE(CefCookiesManage::hostWithoutWww(QStringLiteral("https://awww.example/")), QStringLiteral("awww.example"));
        QCOMPARE(CefCookiesManage::hostWithoutWww(QStringLiteral("https://a.www.example/")), QStringLiteral("a.www.example"));
    }

    void signInTest_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("cookies");
        QTest::newRow("signed in") << QStringLiteral("https://www.youtube.com/watch?v=1") << true
                                   << QStringLiteral("PREF=a; SID=s3cret");
        // The jar has nothing for beta.co.uk; its only link to alpha.co.uk is the shared suffix.
        // The text must come back as it went in, because a failed lookup leaves the caller's
        // string alone.
        QTest::newRow("neighbour under the same public suffix")
            << QStringLiteral("https://beta.co.uk/") << false << QStringLiteral("unchanged");
        QTest::newRow("no sign-in cookie") << QStringLiteral("https://alpha.co.uk/") << false << QStringLiteral("unchanged");
    }

    void signInTest()
    {
        QFETCH(QString, url);
        QFETCH(bool, signedIn);
        QFETCH(QString, cookies);
        m_jar.insert(QStringLiteral("youtube.com"), QStringLiteral("PREF=a; SID=s3cret"));
        // A pair without a name and a cookie that is not the sign-in one: the site has cookies,
        // yet none of them is called "session", so it counts as not signed in.
        m_jar.insert(QStringLiteral("alpha.co.uk"), QStringLiteral("=x; theme=dark"));
        QString text = QStringLiteral("unchanged");
        QCOMPARE(m_cookies->getLoginCookies(url, text), signedIn);
        QCOMPARE(text, cookies);
    }

    void cookiesAreReadOnlyForSitesTheEngineSignsInOn_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("read");
        QTest::addColumn<bool>("signedIn");
        // The table is a JSON array of pairs, the site first and its sign-in address second.
        const QString table = QStringLiteral("[[\"youtube.com\",\"https://accounts.example/yt\"],[\"alpha.co.uk\",\"https://alpha.co.uk/in\"]]");
        QTest::newRow("site of the table") << table << QStringLiteral("https://www.youtube.com/watch?v=1") << true << true;
        QTest::newRow("loopback page") << table << QStringLiteral("http://127.0.0.1:8080/clip.mp4") << false << false;
        // The test stores a SID cookie for this host too, so a match on the end of the name alone
        // would read the jar and show up in the counter.
        QTest::newRow("lookalike host") << table << QStringLiteral("https://notyoutube.com/watch?v=1") << false << false;
        QTest::newRow("no table yet") << QString() << QStringLiteral("https://www.youtube.com/watch?v=1") << true << true;
    }

    void cookiesAreReadOnlyForSitesTheEngineSignsInOn()
    {
        QFETCH(QString, table);
        QFETCH(QString, url);
        QFETCH(bool, read);
        QFETCH(bool, signedIn);
        m_jar.insert(QStringLiteral("youtube.com"), QStringLiteral("SID=s3cret"));
        m_jar.insert(QStringLiteral("notyoutube.com"), QStringLiteral("SID=other"));
        m_jar.insert(QStringLiteral("127.0.0.1"), QStringLiteral("SID=local"));
        m_cookies->onSitesLoginUrlInfo(table.isEmpty() ? QStringLiteral("[]") : table);
        // Zeroed after the table is set, so that only reads made by getLoginCookies() are counted.
        m_reads = 0;
        QString text;
        const bool answer = m_cookies->getLoginCookies(url, text);
        // The table is emptied before the comparisons, because a failing QCOMPARE returns at once
        // and would leave the table in the shared instance for later slots.
        m_cookies->onSitesLoginUrlInfo(QStringLiteral("[]"));
        QCOMPARE(m_reads > 0, read);
        QCOMPARE(answer, signedIn);
    }

    void redoAfterSignIn_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("toDownloading");
        QTest::newRow("search") << int(CefCookiesManage::OperateSearch) << 2 << false;
        QTest::newRow("row parse") << int(CefCookiesManage::OperateParseItem) << 2 << false;
        QTest::newRow("web parse") << int(CefCookiesManage::OperateWebParse) << 4 << false;
        QTest::newRow("downloading row") << int(CefCookiesManage::OperateDownloadItem) << -1 << true;
    }

    void redoAfterSignIn()
    {
        QFETCH(int, op);
        QFETCH(int, page);
        QFETCH(bool, toDownloading);
        QSignalSpy logins(m_cookies, &CefCookiesManage::toWebLogin);
        QSignalSpy redos(m_cookies, &CefCookiesManage::toSpindrelOpearate);
        QSignalSpy pages(m_cookies, &CefCookiesManage::toPage);
        QSignalSpy downloading(m_cookies, &CefCookiesManage::toDownloadingWindow);
        const QString login = QStringLiteral("https://accounts.google.com/ServiceLogin?continue=x");
        const QString source = QStringLiteral("https://www.youtube.com/watch?v=abc");

        // A first request is replaced by the second.
        m_cookies->requestWebLogin(login, QStringLiteral("https://www.youtube.com/old"), QStringLiteral("9;9"),
                                   CefCookiesManage::OperateParseItem, 3);
        // The two requests differ in source, position text, operation and last number, so the
        // values checked in the redo show which of them was kept.
        m_cookies->requestWebLogin(login, source, QStringLiteral("1;2"), CefCookiesManage::SpindrelOperate(op), 41);
        QCOMPARE(logins.size(), 2);
        QCOMPARE(logins.last().first().toString(), login);

        // Loads before the sign-in change nothing.
        m_cookies->onDownloadComplete(login);
        // Waits longer than the redo delay, so that a redo wrongly started by the load above would
        // have arrived by now. The jar is still empty at this point.
        QTest::qWait(CefCookiesManage::RedoDelayMs + 200);
        QCOMPARE(redos.size(), 0);

        // The sign-in page of Google counts as YouTube; two loads within the delay give two redos,
        // only the first carrying the operation.
        m_jar.insert(QStringLiteral("youtube.com"), QStringLiteral("PREF=a; SID=s3cret"));
        QElapsedTimer clock;
        clock.start();
        m_cookies->onDownloadComplete(QStringLiteral("https://accounts.google.com/CheckCookie"));
        // The cookie text given here must not reach the redo; what it carries is read through the
        // cookie callback, as the comparison with the jar's text shows.
        m_cookies->onGetUrlCookiesComplete(QStringLiteral("https://www.youtube.com/"), QStringLiteral("ignored"));
        QTRY_COMPARE_WITH_TIMEOUT(redos.size(), 2, CefCookiesManage::RedoDelayMs + 2000);
        // A coarse timer may fire up to 5 % early.
        QVERIFY(clock.elapsed() >= CefCookiesManage::RedoDelayMs * 95 / 100);
        QCOMPARE(redos.at(0).at(0).toString(), source);
        QCOMPARE(redos.at(0).at(1).toString(), QStringLiteral("PREF=a; SID=s3cret"));
        QCOMPARE(redos.at(0).at(2).value<CefCookiesManage::SpindrelOperate>(), CefCookiesManage::SpindrelOperate(op));
        QCOMPARE(redos.at(0).at(3).toString(), QStringLiteral("1;2"));
        QCOMPARE(redos.at(0).at(4).toInt(), 41);
        // The first redo uses up the operation, so the second carries 0, while the last number,
        // 41, is still sent.
        QCOMPARE(redos.at(1).at(2).toInt(), 0);
        QCOMPARE(redos.at(1).at(4).toInt(), 41);
        // Two redos but at most one page change: it goes with the operation, which only the first
        // redo had.
        QCOMPARE(pages.size(), page == -1 ? 0 : 1);
        if (page != -1)
            QCOMPARE(pages.first().first().toInt(), page);
        QCOMPARE(downloading.size(), toDownloading ? 1 : 0);
        if (toDownloading)
            QCOMPARE(downloading.first().first().toString(), source);
        QCOMPARE(m_cookies->getSiteCookieInfo(QStringLiteral("youtube.com"))->op, 0);
    }

    void redoNeverCarriesAnotherSitesCookies()
    {
        QSignalSpy redos(m_cookies, &CefCookiesManage::toSpindrelOpearate);
        // Sign-in on one site for an operation on its neighbour under the same public suffix.
        m_cookies->requestWebLogin(QStringLiteral("https://alpha.co.uk/login"), QStringLiteral("https://beta.co.uk/v/1"),
                                   QStringLiteral("0;0"), CefCookiesManage::OperateWebParse, 7);
        // The request is kept under the site of the sign-in address and under that of the source.
        // Two distinct records are needed, since the redo for alpha.co.uk clears its own operation
        // and must leave the other pending.
        QVERIFY(m_cookies->getSiteCookieInfo(QStringLiteral("alpha.co.uk")) != m_cookies->getSiteCookieInfo(QStringLiteral("beta.co.uk")));
        m_jar.insert(QStringLiteral("alpha.co.uk"), QStringLiteral("session=alpha-secret"));
        m_cookies->onDownloadComplete(QStringLiteral("https://alpha.co.uk/home"));
        QTRY_COMPARE_WITH_TIMEOUT(redos.size(), 1, CefCookiesManage::RedoDelayMs + 2000);
        QCOMPARE(redos.first().at(0).toString(), QStringLiteral("https://beta.co.uk/v/1"));
        // The redo does go out for the beta.co.uk source after the sign-in on alpha.co.uk, but its
        // cookie text must be free of alpha's session value.
        QVERIFY(!redos.first().at(1).toString().contains(QLatin1String("alpha-secret")));
        // beta.co.uk's own copy is still pending, for beta's own sign-in.
        QCOMPARE(m_cookies->getSiteCookieInfo(QStringLiteral("beta.co.uk"))->op, int(CefCookiesManage::OperateWebParse));
    }
};

HARLUNE_TEST_GUILESS_MAIN(TestCefCookiesManage)
#include "tst_cefcookiesmanage.moc"
