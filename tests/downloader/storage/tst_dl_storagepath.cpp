/*
 * Checks where the downloader keeps its files and how the current download location is normalised,
 * stored, announced and replaced when its folder is gone, and then how the language file is read
 * and written. The cases share one StoragePath singleton and one temporary directory, so the
 * location one case leaves behind is the state the next one starts from; Qt Test runs the slots in
 * declaration order. Location changes are watched with signal spies. sUseLocation can arrive later
 * than the call that caused it, so a case waits for it or looks for its own path among the
 * arrivals.
 */
#include "downloader/storage/Database.h"
#include "downloader/storage/StoragePath.h"
#include "platform/system/DesktopServices.h"
#include "tests/fakes/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestStoragePath : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fixedPaths();
    void ownFoldersAreTheUsersAlone_data();
    void ownFoldersAreTheUsersAlone();
    void setLocationNormalisesAndReusesRows();
    void mediaFolders();
    void anAbsentFolderIsNotMadeAtStart_data();
    void anAbsentFolderIsNotMadeAtStart();
    void missingFolderFallsBackToStorage();
    void missingFolderFallsBackToDefault();
    void languageFile_data();
    void languageFile();
    void writingLanguageFile();

private:
    // The singleton, borrowed here and not deleted by the test.
    StoragePath* m_storage = nullptr;
    // Root of the folders the cases make up; QTemporaryDir removes it with its contents when the
    // test object goes.
    QTemporaryDir m_dir;
};

void TestStoragePath::initTestCase()
{
    Database::instance();
    m_storage = StoragePath::instance();
    // The opening announces its location half a second later; the tests start after that.
    QTest::qWait(700);
}

void TestStoragePath::fixedPaths()
{
    const QString data = StoragePath::getDataPath();
    QVERIFY(data.endsWith('/'));
    QCOMPARE(StoragePath::getStoragePath(), data + "storage/");
    QVERIFY(QFileInfo(StoragePath::getStoragePath()).isDir());
    QCOMPARE(StoragePath::getDownloadingPath(), data + ".10c5d0172/5a869/58bb80/downloading/");
    QVERIFY(QFileInfo(StoragePath::getDownloadingPath()).isDir());
    QCOMPARE(StoragePath::getCurrentMusicFile(), data + "storage/curnMusic.data");
    QCOMPARE(StoragePath::getHistoryPath(), data + ".tessel/results/history.txt");

    // The picture's address alone decides the name: the same address gives the same file again,
    // another address gives another file.
    const QString snapshot = StoragePath::getSnapshotPath("https://img.example/a.jpg");
    QCOMPARE(StoragePath::getSnapshotPath("https://img.example/a.jpg"), snapshot);
    QVERIFY(snapshot != StoragePath::getSnapshotPath("https://img.example/b.jpg"));
    // Resolved to the storage folder's sibling: the engine refuses paths with ".." steps.
    QVERIFY(QRegularExpression("^" + QRegularExpression::escape(data)
        + "\\.10c5d0172/5a869/58bb80/snapshot/[0-9a-f]{32}\\.png$").match(snapshot).hasMatch());
    // Asking for the path has already made the folder, although no picture was written yet.
    QVERIFY(QFileInfo(QFileInfo(snapshot).path()).isDir());
    QVERIFY(StoragePath::getPlayerUrl().startsWith("file:///"));
    QVERIFY(StoragePath::getPlayerUrl().endsWith("/player/"));
}

void TestStoragePath::ownFoldersAreTheUsersAlone_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("storage") << "storage";
    QTest::newRow("database") << "database";
    QTest::newRow("unfinished downloads") << "downloading";
    QTest::newRow("thumbnails") << "snapshot";
}

// Narrowed again, with every folder between them and the data folder, where an older version left
// them open to all.
void TestStoragePath::ownFoldersAreTheUsersAlone()
{
    QFETCH(QString, folder);
    // The getters narrow the folders as a side effect, so calling this a second time is the step
    // under test, not just a lookup.
    const auto get = [&folder]() -> QString {
        if (folder == QLatin1String("storage"))
            return StoragePath::getStoragePath();
        if (folder == QLatin1String("database"))
            return StoragePath::getDbFolder();
        if (folder == QLatin1String("downloading"))
            return StoragePath::getDownloadingPath();
        // The thumbnail folder is reached through the path of a file in it.
        return QFileInfo(StoragePath::getSnapshotPath(QStringLiteral("https://img.example/a.jpg"))).path();
    };
    // cleanPath drops the trailing slash. Without that the data folder would be one character
    // longer than the same folder reached by climbing, and the loop would stop before it.
    const QString data = QDir::cleanPath(StoragePath::getDataPath());
    QStringList chain;
    // Climbs from the folder to the data folder by length. With data "/d/app" and folder
    // "/d/app/storage" the chain is "/d/app/storage", "/d/app"; "/d" is shorter and ends the loop.
    // The comparison after it proves that the folder really lies below the data folder.
    for (QString at = QDir::cleanPath(get()); at.size() >= data.size(); at = QFileInfo(at).path())
        chain << at;
    QCOMPARE(chain.last(), data);
    // Turns 0700 into 0705 on the whole chain before the getter runs again, so that one call has
    // to narrow the parents as well as the folder itself.
    for (const QString& at : qAsConst(chain))
        QVERIFY(QFile::setPermissions(at, QFile::permissions(at) | QFile::ReadOther | QFile::ExeOther));
    get();
    // The message prints the mode in octal, base 8, beside the path that failed.
    for (const QString& at : qAsConst(chain))
        QVERIFY2(fileMode(at) == 0700, qPrintable(QStringLiteral("%1 %2").arg(fileMode(at), 0, 8).arg(at)));
}

void TestStoragePath::setLocationNormalisesAndReusesRows()
{
    const QString folder = m_dir.filePath("Media");
    QSignalSpy global(m_storage, &StoragePath::sGlobalLocationChange);
    QSignalSpy used(m_storage, &StoragePath::sUseLocation);

    QString backslashed = folder;
    backslashed.replace('/', '\\');
    const int id = m_storage->setLocation(backslashed);
    // Id 1 belongs to the default location, so a newly added folder must get a higher one.
    QVERIFY(id > 1);
    // The path comes back with forward slashes and one slash at the end, and this signal is there
    // without waiting, unlike sUseLocation below.
    QCOMPARE(global.takeFirst().at(0).toString(), folder + "/");
    QCOMPARE(m_storage->getLocation(false), folder + "/");
    QCOMPARE(Database::instance()->getConfig("CurLocationId"), QString::number(id));
    QCOMPARE(Database::instance()->getLocationPath(id), folder + "/");
    // The location is announced half a second later.
    QTRY_COMPARE(used.count(), 1);
    QCOMPARE(used.first().at(0).toInt(), id);
    QCOMPARE(used.first().at(1).toString(), folder + "/");

    // Backslashes, a trailing slash and a bare path all name the same row, so no second id appears
    // for one folder.
    QCOMPARE(m_storage->setLocation(folder + "/"), id);
    QCOMPARE(m_storage->getLocationId(folder + "/"), id);
    // An empty path stands for the current location.
    QCOMPARE(m_storage->getLocationId(QString()), id);
    // Other letter case is another folder.
    const int other = m_storage->setLocation(m_dir.filePath("MEDIA/"));
    QVERIFY(other != id);
    // Makes the first folder current again, since the fallback below is compared with it.
    m_storage->setLocation(folder);

    // An id without a row reads as the current folder.
    QCOMPARE(m_storage->getLocationPath(9999), folder + "/");
    QCOMPARE(m_storage->getLocationPath(id), folder + "/");
}

void TestStoragePath::mediaFolders()
{
    const QString folder = m_dir.filePath("Library");
    m_storage->setLocation(folder);
    // The native form has no trailing slash, while getLocation gives one.
    QCOMPARE(m_storage->getNativeLocation(), QDir::toNativeSeparators(folder));
    QCOMPARE(m_storage->getMusicFolder(), QDir::toNativeSeparators(folder + "/music"));
    QCOMPARE(m_storage->getVideoFolder(), QDir::toNativeSeparators(folder + "/video"));
    QCOMPARE(m_storage->getImageFolder(), m_storage->getVideoFolder());

    QList<QUrl> opened;
    // The opener holds a reference to the local list, so it has to be taken out again before this
    // function returns.
    DesktopServices::setUrlOpener([&opened](const QUrl& url) {
        opened.append(url);
        return true;
    });
    m_storage->openMediaFolder(1);
    m_storage->openMediaFolder(4);
    m_storage->openMediaFolder(8);
    DesktopServices::setUrlOpener({});
    // Kind 1 opens music, 4 opens video and 8 opens the location itself, which keeps its trailing
    // slash.
    QCOMPARE(opened,
        (QList<QUrl> { QUrl::fromLocalFile(folder + "/music"), QUrl::fromLocalFile(folder + "/video"),
            QUrl::fromLocalFile(folder + "/") }));
    // Shown to the user, a folder is there.
    QVERIFY(QFileInfo(folder + "/music").isDir());
    QVERIFY(QFileInfo(folder + "/video").isDir());
}

void TestStoragePath::anAbsentFolderIsNotMadeAtStart_data()
{
    QTest::addColumn<QString>("below"); // the download folder below the empty mount point
    QTest::newRow("the mount point itself") << QString();
    QTest::newRow("a folder on the drive") << QStringLiteral("Harlune/");
}

void TestStoragePath::anAbsentFolderIsNotMadeAtStart()
{
    // The drive is not mounted: its mount point is there, empty.
    QFETCH(QString, below);
    // The number is the character code of the tag's first letter: 't' gives "mnt-116" and 'a'
    // gives "mnt-97", so the two rows do not share a mount point.
    const QString mountPoint = m_dir.filePath("mnt-" + QString::number(QTest::currentDataTag()[0]));
    QVERIFY(QDir().mkpath(mountPoint));
    const QString location = mountPoint + "/" + below;
    const int id = m_storage->addLocation(location);
    QSignalSpy used(m_storage, &StoragePath::sUseLocation);
    // What the start does with the stored location, and what the windows ask of it.
    m_storage->setCurrentLocation(id, location);
    // Earlier cases' announcements may still arrive first.
    QTRY_VERIFY(std::any_of(
        used.begin(), used.end(), [&](const QList<QVariant>& a) { return a.at(1).toString() == location; }));
    QCOMPARE(m_storage->getLocation(false), location);
    // The results are dropped on purpose; what counts is that asking leaves nothing on the disk.
    m_storage->getNativeLocation();
    m_storage->getMusicFolder();
    m_storage->getVideoFolder();
    m_storage->getImageFolder();
    // Hidden entries are listed too, so a dot folder made on the way would also fail the case.
    QCOMPARE(
        QDir(mountPoint).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    // The location is kept for when the drive is back.
    QCOMPARE(m_storage->currentLocationId(), id);
}

void TestStoragePath::missingFolderFallsBackToStorage()
{
    // The folder of the current location goes away and cannot be made again, like a folder on a
    // drive that was removed.
    const QString drive = m_dir.filePath("drive");
    const QString gone = drive + "/Media/";
    m_storage->setCurrentLocation(77, gone);
    QCOMPARE(m_storage->getLocation(false), gone);
    QVERIFY(QDir(drive).removeRecursively());
    // A plain file now takes the place of the parent folder, so making "drive/Media" again must
    // fail.
    QFile blocker(drive);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QSignalSpy used(m_storage, &StoragePath::sUseLocation);
    const QString location = m_storage->getLocation(false);
    QCOMPARE(location, StoragePath::getStoragePath());
    // The test runs no event loop between the spy and this count, so the signal came out of
    // getLocation itself, without the usual half second.
    QCOMPARE(used.count(), 1);
    const int id = used.first().at(0).toInt();
    // The fallback brings its own id. Keeping 77 would tie the storage folder to the id of the
    // lost one.
    QVERIFY(id > 0 && id != 77);
    QCOMPARE(used.first().at(1).toString(), location);
    QCOMPARE(m_storage->currentLocationId(), id);
    QCOMPARE(Database::instance()->getConfig("CurLocationId"), QString::number(id));
}

void TestStoragePath::missingFolderFallsBackToDefault()
{
    m_storage->setCurrentLocation(78, m_dir.filePath("never-made/"));
    QDir(m_dir.filePath("never-made")).removeRecursively();
    // This call also switches the current location, which is why the plain getLocation after it
    // gives the default folder too.
    QCOMPARE(m_storage->getLocationOrDefault(false), StoragePath::getDefaultLocation());
    QCOMPARE(m_storage->getLocation(false), StoragePath::getDefaultLocation());
    QCOMPARE(m_storage->getLocationId(StoragePath::getDefaultLocation()), 1);
}

void TestStoragePath::languageFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("code");
    // The file may hold a language name or a code. Reading takes the first line without its line
    // break, and both "English" and an empty file give the empty code.
    QTest::newRow("display name") << QByteArray("German") << "de";
    QTest::newRow("English name") << QByteArray("English") << "";
    QTest::newRow("chinese name") << QByteArray("TC-Chinese") << "zh-tw";
    QTest::newRow("code") << QByteArray("de") << "de";
    QTest::newRow("code with line break") << QByteArray("fr\n") << "fr";
    QTest::newRow("name with windows line break") << QByteArray("Korean\r\n") << "ko";
    QTest::newRow("only the first line") << QByteArray("ja\nde\n") << "ja";
    QTest::newRow("empty") << QByteArray() << "";
}

void TestStoragePath::languageFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, code);
    QFile file(StoragePath::languageFilePath());
    // Truncating matters because the rows reuse one file: a short code over a longer name would
    // leave the name's tail behind.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    QCOMPARE(StoragePath::readLanguageFile(), code);
    QCOMPARE(StoragePath::languageFile(QString()), code);
}

void TestStoragePath::writingLanguageFile()
{
    QFile::remove(StoragePath::languageFilePath());
    QCOMPARE(StoragePath::readLanguageFile(), QString());
    // An absent file and an empty one differ: without a file the answer is "en", with an empty
    // file it is the empty string, as the end of this case shows.
    QCOMPARE(StoragePath::languageFile(QString()), QStringLiteral("en"));

    QCOMPARE(StoragePath::languageFile("zh-tw"), QStringLiteral("zh-tw"));
    QCOMPARE(StoragePath::readLanguageFile(), QStringLiteral("zh-tw"));
    QCOMPARE(StoragePath::languageFile("en"), QStringLiteral("en"));
    // English is stored as a file of zero bytes, so the file exists but holds no code.
    QCOMPARE(QFileInfo(StoragePath::languageFilePath()).size(), 0);
    QCOMPARE(StoragePath::languageFile(QString()), QString());
}

HARLUNE_TEST_GUILESS_MAIN(TestStoragePath)
#include "tst_dl_storagepath.moc"
