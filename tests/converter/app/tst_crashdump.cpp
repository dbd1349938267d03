/*
 * Checks the clean-up of old files in a log folder and the setting up of the crash dump folder.
 * Most cases create a file now and pass a later time to removeOldFiles, so age is simulated
 * without touching file dates. The remaining cases cover a missing folder, a linked folder and a
 * file whose modification date is older than its creation.
 */
#include "converter/app/CrashDump.h"
#include "tests/fakes/TestEnvironment.h"

#include <QtTest>

class TestCrashDump : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void removeOldFiles_data();
    void removeOldFiles();
    void missingFolder();
    void linkedFolderIsNotEntered();
    void birthTimeDecides();
    void dumpFolder();
};

namespace {

// Creates the parent folders as needed and writes one byte; the file is closed when the QFile goes
// out of scope.
bool makeFile(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

} // namespace

void TestCrashDump::initTestCase()
{
    // The application name becomes part of the dump path that dumpFolder expects, so it has to be
    // set before that test.
    QCoreApplication::setApplicationName(QStringLiteral("Harlune"));
}

void TestCrashDump::removeOldFiles_data()
{
    // Files are made now; the pass runs as if `daysLater` days had gone by.
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("daysLater");
    QTest::addColumn<bool>("removed");

    QTest::newRow("91 days") << QStringLiteral("old.log") << 91 << true;
    QTest::newRow("89 days") << QStringLiteral("old.log") << 89 << false;
    QTest::newRow("suffix in other case") << QStringLiteral("old.LOG") << 91 << false;
    QTest::newRow("other suffix") << QStringLiteral("notes.txt") << 91 << false;
    QTest::newRow("last suffix counts") << QStringLiteral("archive.log.gz") << 91 << false;
    // A file without a suffix is removed too, although the pass asks for log files.
    QTest::newRow("no suffix") << QStringLiteral("README") << 91 << true;
    QTest::newRow("hidden") << QStringLiteral(".old.log") << 91 << false;
    // Inside a subfolder the log suffix protects a file, while the next row shows one without a
    // suffix being removed.
    QTest::newRow("subfolder with suffix") << QStringLiteral("sub/x.log") << 91 << false;
    QTest::newRow("subfolder without suffix") << QStringLiteral("sub/x") << 91 << true;
    QTest::newRow("subfolder without suffix, young") << QStringLiteral("sub/x") << 89 << false;
    QTest::newRow("deeper subfolder") << QStringLiteral("sub/deeper/y") << 91 << true;
}

void TestCrashDump::removeOldFiles()
{
    QFETCH(QString, file);
    QFETCH(int, daysLater);
    QFETCH(bool, removed);

    QTemporaryDir logs;
    const QString path = logs.path() + QLatin1Char('/') + file;
    QVERIFY(makeFile(path));
    // The leading :: is needed because the test method of the same name hides the free function.
    QVERIFY(::removeOldFiles(
        logs.path(), QStringLiteral("log"), QDateTime::currentDateTime().addDays(daysLater)));
    QCOMPARE(!QFileInfo::exists(path), removed);
    // Folders are never removed.
    QVERIFY(QFileInfo(path).absoluteDir().exists());
}

void TestCrashDump::missingFolder()
{
    QTemporaryDir root;
    QVERIFY(!::removeOldFiles(root.path() + QStringLiteral("/none"), QStringLiteral("log")));
}

void TestCrashDump::linkedFolderIsNotEntered()
{
    QTemporaryDir logs;
    QTemporaryDir elsewhere;
    // The name has no suffix, so in a real subfolder this file would be removed at 91 days. Its
    // survival shows that the link was not followed.
    const QString victim = elsewhere.path() + QStringLiteral("/notes");
    QVERIFY(makeFile(victim));
    QVERIFY(QFile::link(elsewhere.path(), logs.path() + QStringLiteral("/link")));
    QVERIFY(::removeOldFiles(logs.path(), QStringLiteral("log"), QDateTime::currentDateTime().addDays(91)));
    QVERIFY(QFileInfo::exists(victim));
}

void TestCrashDump::birthTimeDecides()
{
    QTemporaryDir logs;
    const QString path = logs.path() + QStringLiteral("/today.log");
    QVERIFY(makeFile(path));
    if (!QFileInfo(path).birthTime().isValid())
        QSKIP("This file system keeps no birth time");
    // Made today but dated back, as a copy keeping its old date would be: it is not old.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Qt can set file times only on an open file, hence the open above.
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-200), QFileDevice::FileModificationTime));
    file.close();
    QVERIFY(::removeOldFiles(logs.path(), QStringLiteral("log")));
    QVERIFY(QFileInfo::exists(path));
}

void TestCrashDump::dumpFolder()
{
    const QString expected = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Harlune/dmp/");
    QCOMPARE(crashDumpFolder(), expected);
    // Asking for the path must not create the folder; that is left to installCrashHandler, so this
    // check has to come before it.
    QVERIFY(!QFileInfo::exists(expected));
    QVERIFY(installCrashHandler());
    QVERIFY(QFileInfo(expected).isDir());
}

HARLUNE_TEST_GUILESS_MAIN(TestCrashDump)
#include "tst_crashdump.moc"
