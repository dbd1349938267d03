/*
 * Checks where StoragePath puts the application's folders, how it settles on an output folder, and
 * how it stores and reads the language code. The tests share the StoragePath and Config instances,
 * so init clears the stored folders and the language file before each test and data row. Most
 * output-folder tests write a choice straight into Config, ask storagePath() for the folder to
 * use, and watch its changed and missing signals. Cases that mount file systems depend on the
 * private mount namespace that initTestCase enters first, and are skipped where it was refused.
 */
#include "converter/app/Config.h"
#include "converter/app/MountTable.h"
#include "converter/app/StoragePath.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestFiles.h"
#include "tests/fakes/TestMounts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

class TestStoragePath : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void folders_data();
    void folders();
    void removedFolderIsRecreated();

    void storagePathOnFreshProfile();
    void storagePathKeepsChosenText();
    void storagePathFallsBackWhenFolderCannotBeMade();
    void storagePathUnderAnUnmountedDrive_data();
    void storagePathUnderAnUnmountedDrive();
    void setStoragePathAnnouncesChangesOnly();
    void lastAddFileDir();

    void readLanguageFile_data();
    void readLanguageFile();
    void writeLanguage_data();
    void writeLanguage();
    void unwritableLanguageFileReadsAsEnglish();
    void systemLanguageWithoutFile_data();
    void systemLanguageWithoutFile();

private:
    // Spelled out here and not taken from StoragePath, so that the expected paths are independent
    // of the code under test.
    QString dataRoot() const { return QDir::homePath() + QStringLiteral("/.local/share/Harlune/"); }
    QString musicFolder() const { return QDir::homePath() + QStringLiteral("/Music"); }
    void writeLanguageFile(const QByteArray& content) const;

    StoragePath* m_paths = nullptr;
    // Empty when mounting is possible, otherwise the reason why not, shown when a row is skipped.
    QString m_noMounts;
};

void TestStoragePath::initTestCase()
{
    // Before any thread starts: the database's threads share it.
    m_noMounts = TestMounts::enterPrivateNamespace();
    QCoreApplication::setApplicationName(QStringLiteral("Harlune"));
    m_paths = StoragePath::instance();
    QVERIFY(QDir().mkpath(dataRoot()));
    QCOMPARE(m_paths->dataDir(), dataRoot());
    // Folders come back with a closing slash, so a file name can be appended directly;
    // musicFolder() has none.
    QCOMPARE(m_paths->musicDir(), musicFolder() + QLatin1Char('/'));
}

void TestStoragePath::init()
{
    // An empty entry stands for no choice made, which leads storagePath() to the default folder.
    Config::instance()->setStoragePath(QString());
    Config::instance()->setLastAddFileDir(QString());
    QFile::remove(m_paths->languageFile());
    // One test puts a folder where the language file belongs. QFile::remove does not delete
    // folders, so this second call clears that case.
    QDir(m_paths->languageFile()).removeRecursively();
}

// Replaces the whole content; the file is closed on return, so the test can read it at once. A
// failed QVERIFY leaves only this helper: the test is marked failed, but its caller goes on.
void TestStoragePath::writeLanguageFile(const QByteArray& content) const
{
    QFile file(m_paths->languageFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

void TestStoragePath::folders_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    // True where asking for the path must also make the folder. The calls that fill the rows do
    // the making, and folders() then looks on disk. Rows with false make no claim about the disk.
    QTest::addColumn<bool>("created");

    StoragePath* paths = StoragePath::instance();
    const QString data = dataRoot();
    QTest::newRow("hidden data") << paths->hiddenDataDir()
                                 << data + QStringLiteral(".10c5d0172/dd03a29b/257bd3/ef764b/") << true;
    QTest::newRow("database file") << paths->databaseFile()
                                   << data + QStringLiteral(".10c5d0172/dd03a29b/257bd3/ef764b/.tessel.db")
                                   << false;
    QTest::newRow("cache") << paths->cacheDir() << data + QStringLiteral(".10c5d0172/cache/") << true;
    QTest::newRow("temp") << paths->tempDir() << data + QStringLiteral(".10c5d0172/temp/") << true;
    QTest::newRow("tessel") << paths->tesselDir() << data + QStringLiteral(".tessel/") << true;
    QTest::newRow("logs") << paths->logDir() << data + QStringLiteral("logs/") << false;
    QTest::newRow("language file") << paths->languageFile() << data + QStringLiteral(".lan") << false;
    QTest::newRow("default root") << paths->defaultStorageRoot()
                                  << musicFolder() + QStringLiteral("/Harlune/") << false;
}

void TestStoragePath::folders()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QFETCH(bool, created);
    QCOMPARE(path, expected);
    if (created)
        QVERIFY(QFileInfo(path).isDir());
}

void TestStoragePath::removedFolderIsRecreated()
{
    const QString temp = m_paths->tempDir();
    QFile marker(temp + QStringLiteral("job.mp4"));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();
    QVERIFY(QDir(temp).removeRecursively());
    // The second call gives the same text and makes the folder again, so a folder deleted while
    // the program runs does not stay missing.
    QCOMPARE(m_paths->tempDir(), temp);
    QVERIFY(QFileInfo(temp).isDir());
}

void TestStoragePath::storagePathOnFreshProfile()
{
    const QString expected = musicFolder() + QStringLiteral("/Harlune/");
    // Removed so that the check further down proves storagePath() made the folder itself.
    QDir(expected).removeRecursively();
    QSignalSpy changed(m_paths, &StoragePath::sStoragePathChanged);
    QCOMPARE(m_paths->storagePath(), expected);
    QVERIFY(QFileInfo(expected).isDir());
    // The default is used but not saved, so having made no choice stays distinct from having
    // chosen that folder.
    QVERIFY(Config::instance()->storagePath().isEmpty());
    QCOMPARE(changed.count(), 0);
}

void TestStoragePath::storagePathKeepsChosenText()
{
    // The name really contains backslashes, which are ordinary characters in Linux file names.
    // They must not be turned into slashes, or outputs would land in another folder.
    const QString folder = QDir::homePath() + QStringLiteral("/out\\put\\dir");
    QVERIFY(QDir().mkpath(folder));
    Config::instance()->setStoragePath(folder);
    QSignalSpy changed(m_paths, &StoragePath::sStoragePathChanged);
    // The closing slash is added only to the answer; the stored text stays as chosen.
    QCOMPARE(m_paths->storagePath(), folder + QLatin1Char('/'));
    QCOMPARE(Config::instance()->storagePath(), folder);
    QCOMPARE(changed.count(), 0);

    // Already ends in a slash, which must not be doubled, and has several missing levels that must
    // all be made.
    const QString missing = QDir::homePath() + QStringLiteral("/not/yet/made/");
    Config::instance()->setStoragePath(missing);
    QCOMPARE(m_paths->storagePath(), missing);
    QVERIFY(QFileInfo(missing).isDir());
}

void TestStoragePath::storagePathFallsBackWhenFolderCannotBeMade()
{
    // A folder below a plain file cannot be created, not even by root: as on a drive that is not
    // plugged in.
    const QString blocker = QDir::homePath() + QStringLiteral("/blocker");
    // Puts a plain file at the blocker's place. It first clears any folder there, which matters on
    // the second use, when the chosen folder really exists below it. Returns whether the file
    // could be made.
    const auto block = [&blocker] {
        QDir(blocker).removeRecursively();
        QFile file(blocker);
        return file.open(QIODevice::WriteOnly);
    };
    QVERIFY(block());
    const QString chosen = blocker + QStringLiteral("/gone");
    Config::instance()->setStoragePath(chosen);

    // Outputs go to the default meanwhile, the choice stays, and its absence is told once.
    const QString expected = musicFolder() + QStringLiteral("/Harlune/");
    QDir(expected).removeRecursively();
    QSignalSpy changed(m_paths, &StoragePath::sStoragePathChanged);
    QSignalSpy missing(m_paths, &StoragePath::sStoragePathMissing);
    QCOMPARE(m_paths->storagePath(), expected);
    QCOMPARE(Config::instance()->storagePath(), chosen);
    QVERIFY(QFileInfo(expected).isDir());
    // Asking a second time gives the same fallback but no second notice, hence the single signal
    // counted below.
    QCOMPARE(m_paths->storagePath(), expected);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(missing.count(), 1);
    // The signal names the unreachable choice first, with its closing slash, and then the folder
    // used in its place.
    QCOMPARE(missing.at(0).at(0).toString(), chosen + QLatin1Char('/'));
    QCOMPARE(missing.at(0).at(1).toString(), expected);

    // Back: the choice is used again; gone once more, it is told again.
    QVERIFY(QFile::remove(blocker));
    QVERIFY(QDir().mkpath(chosen));
    QCOMPARE(m_paths->storagePath(), chosen + QLatin1Char('/'));
    QVERIFY(block());
    QCOMPARE(m_paths->storagePath(), expected);
    // The successful call in between ended the first absence, so this one counts as new: one
    // notice before, two now.
    QCOMPARE(missing.count(), 2);
    QCOMPARE(Config::instance()->storagePath(), chosen);
    QCOMPARE(changed.count(), 0);
    // init does not know about this file, so the test removes it.
    QFile::remove(blocker);
}

void TestStoragePath::storagePathUnderAnUnmountedDrive_data()
{
    // The first three rows choose the very same path below the home folder; only what is or was
    // mounted there, or listed in the table, makes the difference.
    QTest::addColumn<QString>("place");
    QTest::addColumn<bool>("usable");
    QTest::newRow("folder on the home disk, made") << QStringLiteral("home") << true;
    QTest::newRow("mount point of the user's, its drive unmounted") << QStringLiteral("unmounted") << false;
    // Needs no real mount, so this row also runs where mounting is refused.
    QTest::newRow("mount point of the user's in the file-system table, nothing mounted")
        << QStringLiteral("listed") << false;
    QTest::newRow("mount point of root's in /media, nothing mounted") << QStringLiteral("media") << false;
}

void TestStoragePath::storagePathUnderAnUnmountedDrive()
{
    QFETCH(QString, place);
    QFETCH(bool, usable);
    const bool mounts = place == QLatin1String("unmounted") || place == QLatin1String("media");
    if (mounts && !m_noMounts.isEmpty())
        QSKIP(qPrintable(QStringLiteral("mounting is not permitted here: ") + m_noMounts));
    const bool media = place == QLatin1String("media");
    const QString stick
        = media ? QStringLiteral("/media/stick") : QDir::homePath() + QStringLiteral("/stick");
    QDir(stick).removeRecursively();
    const QString fileSystemTable = QDir::homePath() + QStringLiteral("/fstab");
    // Runs on every way out, including the early return of a failed check. Unmounting comes first
    // because a folder with something mounted on it cannot be deleted.
    const auto restore = qScopeGuard([stick, media, fileSystemTable] {
        TestMounts::unmount(media ? QStringLiteral("/media") : stick);
        MountTable::setFileSystemTableForTesting(QString());
        QDir(stick).removeRecursively();
        QFile::remove(fileSystemTable);
    });
    // Over /media only in the test's own mount namespace.
    if (media) {
        const QString why = TestMounts::mountTmpfs(QStringLiteral("/media"), 1024);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
    // Must come before the table is written: canonicalFilePath() gives an empty string for a path
    // that does not exist.
    QVERIFY(QDir().mkpath(stick));
    QString table;
    if (place == QLatin1String("listed"))
        table = QStringLiteral("UUID=4A1B-2C3D %1 vfat noauto,user 0 0\n")
                    .arg(QFileInfo(stick).canonicalFilePath());
    // Written in all rows, with no entries except in the listed one, so the machine's own table
    // does not affect the result.
    TestFiles::writeFile(fileSystemTable, table.toUtf8());
    MountTable::setFileSystemTableForTesting(fileSystemTable);

    // The default in use first, so that an absence told in an earlier row is told anew.
    m_paths->storagePath();
    const QString chosen = stick + QStringLiteral("/Music/");
    Config::instance()->setStoragePath(chosen);
    if (place == QLatin1String("unmounted")) {
        // Used while the drive is there; then it is unmounted.
        const QString why = TestMounts::mountTmpfs(stick, 1024);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QCOMPARE(m_paths->storagePath(), chosen);
        QVERIFY(QFileInfo(chosen).isDir());
        TestMounts::unmount(stick);
        // The Music folder was made on the mounted file system and went away with it. The bare
        // mount point is still there and belongs to the user, so simply making the folder again
        // could succeed and put outputs on the home disk.
        QVERIFY(!QFileInfo::exists(chosen));
    }
    const QString fallback = musicFolder() + QStringLiteral("/Harlune/");
    // Created after the mounted phase, so it counts only what the call below announces.
    QSignalSpy missing(m_paths, &StoragePath::sStoragePathMissing);
    QCOMPARE(m_paths->storagePath(), usable ? chosen : fallback);
    // For the unusable places this shows that nothing was made under the bare mount point; for the
    // home folder it shows that the choice was created.
    QCOMPARE(QFileInfo(chosen).isDir(), usable);
    QCOMPARE(missing.count(), usable ? 0 : 1);
    if (!usable) {
        QCOMPARE(missing.at(0).at(0).toString(), chosen);
        QCOMPARE(missing.at(0).at(1).toString(), fallback);
    }
    QCOMPARE(Config::instance()->storagePath(), chosen);
    // Nothing is made on the disk below either when asked again.
    QCOMPARE(m_paths->storagePath(), usable ? chosen : fallback);
    QCOMPARE(QFileInfo(chosen).isDir(), usable);
}

void TestStoragePath::setStoragePathAnnouncesChangesOnly()
{
    const QString folder = QDir::homePath() + QStringLiteral("/chosen/");
    QSignalSpy changed(m_paths, &StoragePath::sStoragePathChanged);
    m_paths->setStoragePath(folder);
    QCOMPARE(Config::instance()->storagePath(), folder);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), folder);

    // Setting the same folder again must stay silent: the count remains 1.
    m_paths->setStoragePath(folder);
    QCOMPARE(changed.count(), 1);
}

void TestStoragePath::lastAddFileDir()
{
    // With nothing stored, the music folder is the answer, here without the closing slash that
    // musicDir() adds.
    QCOMPARE(m_paths->lastAddFileDir(), musicFolder());
    const QString folder = QDir::homePath() + QStringLiteral("/Videos");
    m_paths->setLastAddFileDir(folder);
    QCOMPARE(m_paths->lastAddFileDir(), folder);
    QCOMPARE(Config::instance()->lastAddFileDir(), folder);
}

void TestStoragePath::readLanguageFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");
    QTest::newRow("code") << QByteArray("zh-tw") << QStringLiteral("zh-tw");
    QTest::newRow("empty is English") << QByteArray() << QString();
    QTest::newRow("stored name") << QByteArray("Italian") << QStringLiteral("it");
    // Both line-end characters must be gone before the name is matched, so that the result is nl.
    QTest::newRow("stored name with CRLF") << QByteArray("Netherlands\r\n") << QStringLiteral("nl");
    QTest::newRow("English name") << QByteArray("English") << QString();
    QTest::newRow("Korean name") << QByteArray("Korean") << QStringLiteral("ko");
    // Text that matches no known name is returned unchanged, just as a code such as zh-tw is.
    QTest::newRow("names are case-sensitive") << QByteArray("german") << QStringLiteral("german");
    QTest::newRow("only the first line") << QByteArray("fr\nde") << QStringLiteral("fr");
}

void TestStoragePath::readLanguageFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    writeLanguageFile(content);
    // An empty argument only asks for the stored language; a code passed in would be saved.
    QCOMPARE(m_paths->languageCode(QString()), expected);
}

void TestStoragePath::writeLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("readBack");
    // English is kept as an empty file. The storing call still answers en, but a later read gives
    // an empty string, so callers must take empty as English.
    QTest::newRow("English") << QStringLiteral("en") << QByteArray() << QString();
    QTest::newRow("German") << QStringLiteral("de") << QByteArray("de") << QStringLiteral("de");
    QTest::newRow("Chinese") << QStringLiteral("zh-cn") << QByteArray("zh-cn") << QStringLiteral("zh-cn");
}

void TestStoragePath::writeLanguage()
{
    QFETCH(QString, code);
    QFETCH(QByteArray, stored);
    QFETCH(QString, readBack);
    // Longer than any code to be stored, so leftovers would show: writing de over these 10 bytes
    // without truncating would leave depanese and the line end.
    writeLanguageFile("Japanese\r\n");
    QCOMPARE(m_paths->languageCode(code), code);

    QFile file(m_paths->languageFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), stored);
    QCOMPARE(m_paths->languageCode(QString()), readBack);
}

void TestStoragePath::unwritableLanguageFileReadsAsEnglish()
{
    // A folder at this path cannot be opened as a file for writing, not even by root, so storing
    // must fail.
    QVERIFY(QDir().mkpath(m_paths->languageFile()));
    // The answer is the empty string and not de: a language that could not be saved is not
    // reported as chosen.
    QCOMPARE(m_paths->languageCode(QStringLiteral("de")), QString());
}

void TestStoragePath::systemLanguageWithoutFile_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");
    // A Korean system gives the empty string, like an English one, although the stored name Korean
    // reads as ko.
    QTest::newRow("Korean") << QLocale(QLocale::Korean) << QString();
    QTest::newRow("English") << QLocale(QLocale::English) << QString();
    QTest::newRow("German") << QLocale(QLocale::German) << QStringLiteral("de");
    QTest::newRow("Dutch") << QLocale(QLocale::Dutch) << QStringLiteral("nl");
    // The country is dropped: the code is pt alone.
    QTest::newRow("Brazilian Portuguese")
        << QLocale(QLocale::Portuguese, QLocale::Brazil) << QStringLiteral("pt");
    QTest::newRow("Japanese") << QLocale(QLocale::Japanese) << QStringLiteral("ja");
}

void TestStoragePath::systemLanguageWithoutFile()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    // A default-constructed QLocale takes on the current default, so this keeps the setting to go
    // back to.
    const QLocale previous;
    QLocale::setDefault(locale);
    // init has removed the language file, so the answer can only come from the default locale.
    const QString code = m_paths->languageCode(QString());
    // Restored before the comparison, because a failing QCOMPARE returns at once and the default
    // locale applies to the whole process.
    QLocale::setDefault(previous);
    QCOMPARE(code, expected);
}

HARLUNE_TEST_GUILESS_MAIN(TestStoragePath)
#include "tst_storagepath.moc"
