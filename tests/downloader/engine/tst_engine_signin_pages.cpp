// The sign-in pages the real libSpindrel.so names for the sites it knows, as the binding hands its
// site table to the cookie keeper: a search or parse reply that asks for a sign-in may send the
// user to exactly those pages, and to no other page off the searched site.

#include "downloader/engine/CefCookiesManage.h"
#include "downloader/engine/Spindrel.h"
#include "tests/fakes/EngineRecorder.h"
#include "tests/fakes/TestEnvironment.h"

#include <QSignalSpy>
#include <QtTest>

// Checks which login addresses the cookie keeper accepts for a given source page, using the table
// the real engine reports instead of a made-up one. The set-up loads the engine, triggers its
// report and waits until the keeper can answer from it. Each data row then pairs a source with a
// login address and the expected verdict, and one comparison runs per row. The rows share that one
// loaded table and change nothing in it.
class TestEngineSignInPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void engineLoginPages_data();
    void engineLoginPages();
};

void TestEngineSignInPages::initTestCase()
{
    QVERIFY(loadRealEngine());
    // The engine reports its table once it has looked at its components.
    QSignalSpy table(Spindrel::instance(), &Spindrel::sSitesLoginUrlInfo);
    // The spy has to exist before this call, since a signal emitted earlier would not be counted.
    Spindrel::instance()->checkUpdateYoutbueDl(QDir::tempPath());
    QTRY_VERIFY_WITH_TIMEOUT(!table.isEmpty(), 60000);
    // The signal alone does not show that the keeper has stored the table, so a lookup is polled
    // too; otherwise the first rows could run too early.
    QTRY_VERIFY(!CefCookiesManage::instance()->engineLoginUrl(QStringLiteral("https://www.youtube.com/")).isEmpty());
}

void TestEngineSignInPages::engineLoginPages_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("login");
    QTest::addColumn<bool>("accepted");
    const QString youtube = QStringLiteral("https://www.youtube.com/results?search_query=cats");
    QTest::newRow("YouTube signs in at Google") << youtube
                                                << "https://accounts.google.com/ServiceLogin?service=youtube" << true;
    // Only the query differs from the row above: host and path decide, not the parameters.
    QTest::newRow("with another query") << youtube << "https://accounts.google.com/ServiceLogin?continue=x" << true;
    QTest::newRow("from the music subdomain") << "https://music.youtube.com/watch?v=1"
                                              << "https://accounts.google.com/ServiceLogin?service=youtube" << true;
    QTest::newRow("a short link") << "https://youtu.be/abc"
                                  << "https://accounts.google.com/ServiceLogin?service=youtube" << true;
    QTest::newRow("Instagram's own page") << "https://www.instagram.com/p/x/"
                                          << "https://www.instagram.com/accounts/login/" << true;
    // Right host, wrong path: matching the host alone would let this through.
    QTest::newRow("another page on the sign-in host") << youtube << "https://accounts.google.com/o/oauth2/auth"
                                                      << false;
    // The Instagram row accepts this same address, so the refusal here comes from the source it is
    // paired with.
    QTest::newRow("another site's sign-in page") << youtube << "https://www.instagram.com/accounts/login/" << false;
    QTest::newRow("a lookalike host") << youtube << "https://accounts.google.com.evil.example/ServiceLogin" << false;
    QTest::newRow("without https") << youtube << "http://accounts.google.com/ServiceLogin?service=youtube" << false;
    QTest::newRow("with a user name") << youtube << "https://me@accounts.google.com/ServiceLogin?service=youtube"
                                      << false;
    QTest::newRow("a site the engine does not know") << "https://video.example/watch"
                                                     << "https://accounts.google.com/ServiceLogin?service=youtube"
                                                     << false;
    // The name ends in "youtube.com" with no dot before it, so a bare suffix comparison would
    // wrongly match.
    QTest::newRow("a host that only ends like a known site")
        << "https://notyoutube.com/watch" << "https://accounts.google.com/ServiceLogin?service=youtube" << false;
}

void TestEngineSignInPages::engineLoginPages()
{
    QFETCH(QString, source);
    QFETCH(QString, login);
    QFETCH(bool, accepted);
    // The login comes first here, the reverse of the column order; both are QString, so a swap
    // would still compile.
    QCOMPARE(CefCookiesManage::instance()->isEngineLoginPage(login, source), accepted);
}

HARLUNE_TEST_GUILESS_MAIN(TestEngineSignInPages)
#include "tst_engine_signin_pages.moc"
