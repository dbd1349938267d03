/*
 * Checks how a configuration becomes browser switches and how it reaches the web engine's profile.
 * The switches are computed by a static call that needs no context, so they are compared as plain
 * text, row by row. The profile test builds a context and prepares the profile explicitly, then
 * reads the settings back from Qt.
 */
#include "platform/webview/QCefContext.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QWebEngineProfile>
#include <QtTest>

class TestQCefContext : public QObject
{
    Q_OBJECT

private slots:
    void flags_data();
    void flags();
    void profileTakesConfiguration();
};

void TestQCefContext::flags_data()
{
    QTest::addColumn<QString>("existing");
    QTest::addColumn<int>("logLevel");
    QTest::addColumn<QString>("expected");
    QTest::newRow("switches in order") << QString() << 0
                                       << QStringLiteral("--use-mock-keychain --renderer-process-limit=1");
    // The outer blanks go and use-mock-keychain keeps its old place instead of being added again,
    // so only renderer-process-limit=1 is appended.
    QTest::newRow("existing flags kept first, no duplicates")
        << QStringLiteral(" --disable-gpu --use-mock-keychain ") << 0
        << QStringLiteral("--disable-gpu --use-mock-keychain --renderer-process-limit=1");
    // Compared with the first row, a level of 99 instead of 0 adds --disable-logging at the end.
    QTest::newRow("high log level silences the browser")
        << QString() << 99 << QStringLiteral("--use-mock-keychain --renderer-process-limit=1 --disable-logging");
}

void TestQCefContext::flags()
{
    QFETCH(QString, existing);
    QFETCH(int, logLevel);
    QFETCH(QString, expected);
    QCefConfig config;
    config.addCommandLineSwitch(QStringLiteral("use-mock-keychain"));
    config.addCommandLineSwitchWithValue(QStringLiteral("renderer-process-limit"), QStringLiteral("1"));
    config.setLogLevel(logLevel);
    QCOMPARE(QCefContext::chromiumFlags(config, existing), expected);
}

void TestQCefContext::profileTakesConfiguration()
{
    // Declared before the context, so the folder is removed only after the context is destroyed.
    QTemporaryDir cache;
    QCefConfig config;
    config.setUserAgent(QStringLiteral("HarluneTest/1.0"));
    config.setCachePath(cache.path() + QStringLiteral("/Cache"));
    char* argv[] = {nullptr};
    QCefContext context(qApp, 0, argv, &config);
    QCOMPARE(QCefContext::instance(), &context);
    // Creating the context does not set up the profile; that waits for prepareProfile().
    QVERIFY(!context.hasProfile());
    QVERIFY(context.prepareProfile());
    QVERIFY(context.hasProfile());
    // Qt's default profile is the one that pages use when they are given no other.
    QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
    QCOMPARE(profile->httpUserAgent(), QStringLiteral("HarluneTest/1.0"));
    QCOMPARE(profile->cachePath(), cache.path() + QStringLiteral("/Cache"));
    // Only the parent folder existed before, so this one was created along the way.
    QVERIFY(QDir(cache.path() + QStringLiteral("/Cache")).exists());
}

HARLUNE_TEST_MAIN(TestQCefContext)
#include "tst_qcefcontext.moc"
