/*
 * Checks small helpers that tie the program to its system: colour texts, search type names, the
 * proxy taken from the environment, the autostart entry and the text naming the operating system.
 * Most tests are tables of input and expected output. The proxy test and the autostart test change
 * real state, namely environment variables and a file below HOME, and remove what they set when
 * they run to their end.
 */
#include "downloader/app/SystemUtils.h"
#include "tests/fakes/TestEnvironment.h"

#include <QFile>
#include <QtTest>

class TestSystemUtils : public QObject
{
    Q_OBJECT

private slots:
    void colourTexts_data();
    void colourTexts();
    void searchTypes();
    void proxyFromTheEnvironment_data();
    void proxyFromTheEnvironment();
    void autoStartEntry();
    void desktopExecQuoting_data();
    void desktopExecQuoting();
    void systemTextIsNameAndVersionOnly();
};

// The text goes into usage event names and report fields as it is: no line feed or space around it.
void TestSystemUtils::systemTextIsNameAndVersionOnly()
{
    // For a type "ubuntu" with version "22.04" the expected text is "Ubuntu 22.04": first letter
    // raised, one space, nothing after the version.
    const QString name = QSysInfo::productType();
    if (name.isEmpty() || name == QLatin1String("unknown"))
        QSKIP("this system does not name itself");
    QCOMPARE(osVersionString(),
        name.at(0).toUpper() + name.mid(1) + QLatin1Char(' ') + QSysInfo::productVersion());
}

void TestSystemUtils::colourTexts_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<float>("alpha");
    QTest::addColumn<QString>("rgba");
    QTest::addColumn<QList<int>>("parsed");
    QTest::addColumn<QColor>("colour");

    // The same text is read in two ways. parseRgba() stores whole numbers, so an alpha of 0.5
    // becomes 0; colorFromRgba() scales it, and 0.5 * 255 = 127.5 is cut to 127.
    QTest::newRow("half") << "#ff8000" << 0.5f << "rgba(255, 128, 0, 0.5)" << QList<int>{255, 128, 0, 0}
                          << QColor(255, 128, 0, 127);
    QTest::newRow("opaque") << "#0a0b0c" << 1.0f << "rgba(10, 11, 12, 1)" << QList<int>{10, 11, 12, 1}
                            << QColor(10, 11, 12, 255);
    // The alpha is written as given, without scaling or clamping. The resulting text can still be
    // parsed into numbers, but it gives no valid colour.
    QTest::newRow("alpha unscaled") << "#000000" << 255.0f << "rgba(0, 0, 0, 255)" << QList<int>{0, 0, 0, 255}
                                    << QColor();
    // As long as a correct value with its "#", so the length alone can't be the reason for
    // refusing it.
    QTest::newRow("no hash") << "ff80001" << 1.0f << "" << QList<int>{0, 0, 0, 0} << QColor();
    QTest::newRow("not hex") << "#gg0000" << 1.0f << "" << QList<int>{0, 0, 0, 0} << QColor();
    QTest::newRow("short") << "#fff" << 1.0f << "" << QList<int>{0, 0, 0, 0} << QColor();
}

void TestSystemUtils::colourTexts()
{
    QFETCH(QString, hex);
    QFETCH(float, alpha);
    QFETCH(QString, rgba);
    QFETCH(QList<int>, parsed);
    QFETCH(QColor, colour);

    QCOMPARE(rgbaFromHex(hex, alpha), rgba);
    // Starting from -1 shows that parseRgba() writes each of the four outputs even for an empty
    // text, where 0 is expected.
    int r = -1, g = -1, b = -1, a = -1;
    parseRgba(rgba, r, g, b, a);
    // The extra parentheses keep the macro from taking the commas inside the braces as separators
    // of its own arguments.
    QCOMPARE((QList<int>{r, g, b, a}), parsed);
    QCOMPARE(colorFromRgba(rgba), colour);
}

void TestSystemUtils::searchTypes()
{
    for (const char* type : {"tiktok_account", "tiktok_account_videos", "tiktok_account_liked", "tiktok_account_favorites"})
        QVERIFY(isTikTokAccountType(QLatin1String(type)) && !isYouTubeChannelType(QLatin1String(type)));
    for (const char* type : {"channel", "yt_channel_videos", "yt_channel_shorts", "yt_channel_streams"})
        QVERIFY(isYouTubeChannelType(QLatin1String(type)) && !isTikTokAccountType(QLatin1String(type)));
    // The comparison is exact: neither another letter case nor a longer word that starts like a
    // known type is accepted.
    QVERIFY(!isTikTokAccountType(QStringLiteral("TikTok_account")));
    QVERIFY(!isYouTubeChannelType(QStringLiteral("channels")));
}

void TestSystemUtils::proxyFromTheEnvironment_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("proxy");
    QTest::addColumn<QString>("credentials");

    // A SOCKS proxy keeps a scheme, changed to socks5h, which in curl's notation leaves resolving
    // host names to the proxy. An HTTP proxy is given as bare host and port.
    QTest::newRow("socks5") << QByteArray("https_proxy") << QByteArray("socks5://h:1080") << true
                            << "socks5h://h:1080" << "";
    QTest::newRow("http with credentials")
        << QByteArray("https_proxy") << QByteArray("http://u:p@h:3128") << true << "h:3128" << "u:p";
    // A user name without a password is dropped from the address and gives no credentials.
    QTest::newRow("user only") << QByteArray("https_proxy") << QByteArray("http://u@h:3128") << true << "h:3128"
                               << "";
    QTest::newRow("none") << QByteArray() << QByteArray() << false << "" << "";
}

void TestSystemUtils::proxyFromTheEnvironment()
{
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, value);
    // Settings of the machine, or of a row that stopped early, must not reach this row.
    for (const char* name : {"all_proxy", "https_proxy", "http_proxy", "no_proxy"})
        qunsetenv(name);
    if (!variable.isEmpty())
        qputenv(variable.constData(), value);
    // The old texts show that both outputs are overwritten, also when no proxy is found and they
    // have to come back empty.
    QString proxy = QStringLiteral("old");
    QString credentials = QStringLiteral("old");
    QTEST(system_proxy_server(proxy, credentials), "found");
    QTEST(proxy, "proxy");
    QTEST(credentials, "credentials");
    if (!variable.isEmpty())
        qunsetenv(variable.constData());
}

void TestSystemUtils::autoStartEntry()
{
    // Nothing to remove is no failure: the session starts nothing either way.
    QVERIFY(setAutoStart(false));
    QVERIFY(setAutoStart(true));
    QFile entry(autoStartFilePath());
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    // The line feed in the expected text makes sure that nothing follows the switch; "-m" is what
    // makes the program start hidden.
    QVERIFY2(text.contains(QStringLiteral("Exec=\"%1\" -m\n").arg(QCoreApplication::applicationFilePath())),
        qPrintable(text));
    QVERIFY(autoStartFilePath().startsWith(QString::fromLocal8Bit(qgetenv("HOME"))));
    QVERIFY(setAutoStart(false));
    QVERIFY(!QFile::exists(autoStartFilePath()));
}

void TestSystemUtils::desktopExecQuoting_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("written");
    QTest::newRow("plain") << "/opt/Harlune/HarluneDownload" << "/opt/Harlune/HarluneDownload";
    QTest::newRow("space") << "/home/a b/HarluneDownload" << "/home/a b/HarluneDownload";
    // Two layers of escaping add up. Quoting for Exec puts a backslash before the character, and
    // the string rules of desktop files then double that backslash, so the file holds two
    // backslashes and the quote.
    QTest::newRow("quote") << "/x\"y/p" << "/x\\\\\"y/p";
    QTest::newRow("dollar and backtick") << "/x$y`z/p" << "/x\\\\$y\\\\`z/p";
    // One backslash becomes two by the quoting and four by the string rules.
    QTest::newRow("backslash") << "/x\\y/p" << "/x\\\\\\\\y/p";
    // A single percent sign would start a field code such as %f, so it is doubled.
    QTest::newRow("percent") << "/100%/p" << "/100%%/p";
}

void TestSystemUtils::desktopExecQuoting()
{
    QFETCH(QString, path);
    QFETCH(QString, written);
    QCOMPARE(desktopExecQuoted(path), written);
}

HARLUNE_TEST_GUILESS_MAIN(TestSystemUtils)
#include "tst_systemutils.moc"
