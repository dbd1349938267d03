// The site sign-in chain end to end, with the real web engine and the fake download engine: a parse
// that needs a signed-in user opens the site's sign-in page in the site browser, the page sets its
// session cookie, and the parse is run again with the site's cookies, never with another site's,
// and answered to the panel that asked.

#include "common/browser/CefViewWidget.h"
#include "downloader/browser/BrowserCookies.h"
#include "downloader/browser/CefBridge.h"
#include "downloader/browser/CefBrowserWidget.h"
#include "downloader/browser/MultiCefBrowser.h"
#include "downloader/browser/WebParseWd.h"
#include "downloader/engine/CefCookiesManage.h"
#include "downloader/engine/Spindrel.h"
#include "platform/webview/QCefContext.h"
#include "tests/downloader/browser/BrowserTestSupport.h"
#include "tests/fakes/FakeEngine.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/WidgetTestSupport.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkCookie>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

QByteArray reply(const QJsonObject& code, const QJsonObject& data = QJsonObject())
{
    return QJsonDocument(QJsonObject{{QStringLiteral("code"), code}, {QStringLiteral("data"), data}}).toJson();
}

FakeHttpServer::Response pageSettingCookie(const QByteArray& title, const QByteArray& cookie)
{
    FakeHttpServer::Response response = BrowserTestSupport::html("<html><head><title>" + title + "</title></head><body>"
                                                                 + title + "</body></html>");
    response.headers.append({"Set-Cookie", cookie + "; Path=/"});
    return response;
}

} // namespace

class TestSignInRedo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs first: no page has been made in this process before it.
    void cookieStoreStartsWhenCookiesAreFirstNeeded();
    void signInCookieReachesTheRedoneParseOnly();

private:
    std::unique_ptr<BrowserTestSupport> m_support;
    std::unique_ptr<FakeEngine> m_fake;
};

void TestSignInRedo::initTestCase()
{
    QVERIFY(Spindrel::setEnginePath(FakeEngine::libraryPath()));
    QVERIFY(Spindrel::instance()->isLoaded());
    m_fake = std::make_unique<FakeEngine>();
    m_support = std::make_unique<BrowserTestSupport>();
    CefBridge::createInstance(nullptr);
    attachBrowserCookies();
    m_support->pageServer().route("GET", "/download2/", BrowserTestSupport::html(BrowserTestSupport::standInPage("Start")));
    m_support->pageServer().route("GET", "/login", pageSettingCookie("Signed in", "sessionid=s3cret"));
    // Another site, under another host name: its cookies are its own.
    m_support->outsideSite().route("GET", "/track", pageSettingCookie("Tracker", "tracker=elsewhere"));
    // The engine's rule: which cookie names mean a signed-in user of the site.
    m_fake->setLoginCookie(QStringLiteral("127.0.0.1"), QStringLiteral("sessionid"));
    m_fake->setLoginCookie(QStringLiteral("localhost"), QStringLiteral("tracker"));
    WebParseWd::setServices(WebParseWd::defaultServices());
    WidgetTestSupport::useInterfaceFonts();
}

void TestSignInRedo::cookieStoreStartsWhenCookiesAreFirstNeeded()
{
    QCefContext* context = QCefContext::instance();
    QVERIFY(!context->hasProfile());
    CefCookiesManage* cookies = CefCookiesManage::instance();
    const QString site = m_support->pageServer().baseUrl().toString() + QStringLiteral("/watch?v=1");
    // Asked before any page was shown: nothing known yet, and the store starts.
    QString text;
    QVERIFY(!cookies->getLoginCookies(site, text));
    QTRY_VERIFY_WITH_TIMEOUT(context->hasProfile(), 20000);

    QNetworkCookie cookie("sessionid", "early");
    cookie.setPath(QStringLiteral("/"));
    QWebEngineProfile::defaultProfile()->cookieStore()->setCookie(cookie, QUrl(site));
    QTRY_VERIFY_WITH_TIMEOUT(cookies->getLoginCookies(site, text), 20000);
    QCOMPARE(text, QStringLiteral("sessionid=early; $Domain=127.0.0.1"));
    QWebEngineProfile::defaultProfile()->cookieStore()->deleteCookie(cookie, QUrl(site));
    QTRY_VERIFY_WITH_TIMEOUT(!cookies->getLoginCookies(site, text), 20000);
}

void TestSignInRedo::signInCookieReachesTheRedoneParseOnly()
{
    const QString base = m_support->pageServer().baseUrl().toString();
    const QString video = base + QStringLiteral("/watch?v=private");
    const QString login = base + QStringLiteral("/login");
    const QString other = QStringLiteral("http://localhost:%1/track").arg(m_support->outsideSite().port());

    CefBrowserWidget browser;
    browser.resize(1000, 700);
    browser.show();
    // What the main window does with a sign-in request: the page opens in a new tab.
    connect(CefCookiesManage::instance(), &CefCookiesManage::toWebLogin, &browser,
            [&browser](const QString& url) { browser.openUrl(url, true); });
    QSignalSpy pages(CefCookiesManage::instance(), &CefCookiesManage::toPage);

    // The user has been on another site that set a cookie of its own.
    browser.openUrl(other, true);
    QTRY_COMPARE_WITH_TIMEOUT(browser.currentBrowser()->view()->currentTitle(), QStringLiteral("Tracker"), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!QCefContext::instance()->cookieCache().cookieText(QUrl(other)).isEmpty(), 20000);

    // The panel's parse is answered: this video needs a signed-in user.
    m_fake->clearCalls();
    m_fake->setImmediateReply("parseUtubedlUrl", 200,
                              reply(QJsonObject{{QStringLiteral("error"), QStringLiteral("10003")},
                                                {QStringLiteral("redirect_url"), login},
                                                {QStringLiteral("source_url"), video}}));
    QWidget host;
    host.resize(900, 800);
    auto* panel = new WebParseWd(&host);
    panel->setUrl(video);
    const int firstParse = panel->parseCallbackId();
    QCOMPARE(m_fake->callsOf(QStringLiteral("parseUtubedlUrl")).size(), 1);
    QVERIFY2(!m_fake->callsOf(QStringLiteral("parseUtubedlUrl")).first().contains(QLatin1String("s3cret")),
             "signed in before the sign-in page ran");

    // The sign-in page opens in the browser, sets its cookie, and the parse runs again with it.
    QTRY_COMPARE_WITH_TIMEOUT(browser.currentBrowser()->view()->currentTitle(), QStringLiteral("Signed in"), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(m_fake->callsOf(QStringLiteral("parseUtubedlUrl")).size(), 2, 20000);
    const QString redo = m_fake->callsOf(QStringLiteral("parseUtubedlUrl")).at(1);
    QVERIFY2(redo.startsWith(QStringLiteral("parseUtubedlUrl(") + video + QLatin1Char('|')), qPrintable(redo));
    // Set by the page without a Domain attribute, the cookie goes with its host as its scope, so
    // the engine's cookie file keeps it to that host.
    QVERIFY2(redo.contains(QLatin1String("sessionid=s3cret; $Domain=127.0.0.1")), qPrintable(redo));
    QVERIFY2(!redo.contains(QLatin1String("tracker")), qPrintable(redo));
    QTRY_VERIFY(pages.contains(QVariantList{4}));

    // The panel takes the new parse as its own and shows what it finds.
    const int redoneParse = panel->parseCallbackId();
    QVERIFY(redoneParse != firstParse);
    const QJsonObject data{
        {QStringLiteral("info"), QJsonObject{{QStringLiteral("title"), QStringLiteral("Private clip")}}},
        {QStringLiteral("videos"),
         QJsonArray{QJsonObject{{QStringLiteral("ext"), QStringLiteral("mp4")},
                                {QStringLiteral("formatNote"), QStringLiteral("720p")},
                                {QStringLiteral("url"), QString(base + QStringLiteral("/v.mp4"))}}}}};
    m_fake->callback<void (*)(int, int, const char*)>("setParseUtubedlUrlCallback")(
        redoneParse, 200, reply(QJsonObject{{QStringLiteral("error"), QStringLiteral("0000")}}, data).constData());
    QTRY_VERIFY(panel->detailBlock()->isVisibleTo(panel));

    // Nothing is pending any more: a later signed-in load of the site redoes nothing.
    const auto info = CefCookiesManage::instance()->getSiteCookieInfo(QStringLiteral("127.0.0.1"));
    QCOMPARE(info->op, 0);
}

HARLUNE_TEST_MAIN(TestSignInRedo)
#include "tst_signinredo.moc"
