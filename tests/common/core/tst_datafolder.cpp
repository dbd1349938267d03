/*
 * Checks that DataFolder creates its private folders with access for the owner only, and that the
 * database file lies in such a folder. init() makes the data folder with a known mode, and
 * cleanup() removes it with all it holds, so each row starts from an empty tree.
 */
#include "common/core/DataFolder.h"
#include "tests/fakes/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtTest>

#include <sys/stat.h>

class TestDataFolder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void privateFolder_data();
    void privateFolder();
    void databaseFileIsInItsPrivateFolder();
};

void TestDataFolder::init()
{
    QVERIFY(QDir().mkpath(DataFolder::path()));
    // The mode mkpath() gives depends on the umask. Setting it here makes sure that the 0755
    // checked at the end of privateFolder() is a mode left alone.
    QVERIFY(::chmod(QFile::encodeName(DataFolder::path()).constData(), 0755) == 0);
}

void TestDataFolder::cleanup()
{
    QDir(DataFolder::path()).removeRecursively();
}

void TestDataFolder::privateFolder_data()
{
    QTest::addColumn<QString>("relative");
    // Levels made beforehand the way older versions made them, open to all.
    QTest::addColumn<QStringList>("existingOpen");
    QTest::newRow("fresh chain") << QStringLiteral("a/b/c/") << QStringList();
    QTest::newRow("open levels are narrowed")
        << QStringLiteral("a/b/c/") << QStringList { QStringLiteral("a/"), QStringLiteral("a/b/") };
    QTest::newRow("open folder itself") << QStringLiteral("a/b/") << QStringList { QStringLiteral("a/b/") };
}

void TestDataFolder::privateFolder()
{
    QFETCH(QString, relative);
    QFETCH(QStringList, existingOpen);
    const QString root = DataFolder::path();
    for (const QString& level : qAsConst(existingOpen)) {
        QVERIFY(QDir().mkpath(root + level));
        QVERIFY(::chmod(QFile::encodeName(root + level).constData(), 0755) == 0);
    }

    const QString folder = DataFolder::privateFolder(relative);
    QCOMPARE(folder, root + relative);
    QVERIFY(QFileInfo(folder).isDir());
    QString level;
    // Walks down the chain level by level: for "a/b/c/" it checks a/, a/b/ and a/b/c/, so an open
    // level in the middle is noticed.
    for (const QString& part : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        level += part + QLatin1Char('/');
        QCOMPARE(fileMode(root + level), 0700);
    }
    // The data folder itself belongs to the desktop's layout and keeps its mode.
    QCOMPARE(fileMode(root), 0755);
}

// init() makes only the data folder, so the private folder checked here exists because DataFolder
// created it when asked for the path.
void TestDataFolder::databaseFileIsInItsPrivateFolder()
{
    const QString file = DataFolder::databaseFile();
    QCOMPARE(QFileInfo(file).fileName(), QStringLiteral(".tessel.db"));
    // QFileInfo::path() has no slash at the end while databaseFolder() has one, so it is added for
    // the comparison.
    QCOMPARE(QFileInfo(file).path() + QLatin1Char('/'), DataFolder::databaseFolder());
    QVERIFY(file.startsWith(DataFolder::path()));
    QCOMPARE(fileMode(DataFolder::databaseFolder()), 0700);
}

HARLUNE_TEST_GUILESS_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
