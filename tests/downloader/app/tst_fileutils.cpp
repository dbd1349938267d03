/*
 * Checks the file, folder and address helpers of the downloader with a temporary folder and a URL
 * opener that only records. init() gives every test an empty m_opened and an opener that fills it,
 * and cleanup() replaces that opener with an empty one, so a test counts just the addresses its
 * own calls sent out. The `_data` slots build the rows, and the slot of the same name without the
 * suffix runs once for each row. Two slots share their name with the free function they test.
 */
#include "downloader/app/FileUtils.h"
#include "platform/system/DesktopServices.h"
#include "tests/fakes/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

class TestFileUtils : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void isPngOrJpegFile_data();
    void isPngOrJpegFile();
    void folders();
    void writableFolders_data();
    void writableFolders();
    void openUrl_data();
    void openUrl();
    void localFilesKeepSpecialCharacters();
    void joinPathGivesOneSeparatorAndNoSteps_data();
    void joinPathGivesOneSeparatorAndNoSteps();

private:
    // Filled by the opener that init() installs. Its size tells whether an address got as far as
    // the opener.
    QList<QUrl> m_opened;
    // One folder for the whole life of the test object, so the tests that write here must keep to
    // different names.
    QTemporaryDir m_dir;
};

void TestFileUtils::init()
{
    m_opened.clear();
    // The opener accepts every URL, so an address that is refused must have been turned down
    // before it got here.
    DesktopServices::setUrlOpener([this](const QUrl& url) {
        m_opened.append(url);
        return true;
    });
}

void TestFileUtils::cleanup()
{
    // The lambda from init() captured `this`; an empty function takes its place after each test.
    DesktopServices::setUrlOpener({});
}

// The format column also chooses how the file is made: "broken" and "tiny" stand for hand-written
// bytes, an empty value for no file at all, and the rest is handed to QImage::save().
void TestFileUtils::isPngOrJpegFile_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("expected");
    QTest::newRow("png") << QByteArray("PNG") << true;
    QTest::newRow("jpeg") << QByteArray("JPG") << true;
    QTest::newRow("bmp") << QByteArray("BMP") << false;
    QTest::newRow("broken png") << QByteArray("broken") << false;
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("tiny") << QByteArray("tiny") << false;
}

void TestFileUtils::isPngOrJpegFile()
{
    QFETCH(QByteArray, format);
    QFETCH(bool, expected);
    // The row name becomes the file name, "broken png" giving "broken_png". It has no suffix, so
    // only the content can tell the type.
    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    if (format == "broken") {
        // The file object ends with its branch, which flushes and closes it before the check below
        // reads the path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A correct eight-byte PNG signature with 40 filler bytes behind it: matching the
        // signature alone is not enough to be accepted.
        file.write("\x89PNG\r\n\x1a\n" + QByteArray(40, 'x'));
    } else if (format == "tiny") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Just the two bytes that start a JPEG, so the file ends before any longer header could be
        // read.
        file.write("\xFF\xD8");
    } else if (!format.isEmpty()) {
        QVERIFY(image.save(path, format.constData()));
    }
    // The `::` is needed because the slot of the same name hides the free function inside this
    // class.
    QCOMPARE(::isPngOrJpegFile(path), expected);
}

void TestFileUtils::folders()
{
    const QString file = m_dir.filePath(QStringLiteral("plain.txt"));
    // The temporary QFile creates an empty file and closes it at the end of the statement.
    QFile(file).open(QIODevice::WriteOnly);
    // dirExists() is also true for a regular file, and ensureDirExists() is then content with it.
    // Code that needs a real folder has to ask QFileInfo::isDir().
    QVERIFY(dirExists(file));
    QVERIFY(ensureDirExists(file));
    QVERIFY(!dirExists(QString()));
    QVERIFY(fileExists(file));
    QCOMPARE(folderOfPath(file), m_dir.path());
    // A name without a separator lies in the current folder, which is written as a dot.
    QCOMPARE(folderOfPath(QStringLiteral("bare")), QStringLiteral("."));

    const QString nested = m_dir.filePath(QStringLiteral("a/b/c"));
    // Neither a nor a/b exists yet, so the missing parents have to be made as well.
    QVERIFY(ensureDirExists(nested));
    QVERIFY(QFileInfo(nested).isDir());
    QCOMPARE(ensureDir(m_dir.filePath(QStringLiteral("d/e"))), m_dir.filePath(QStringLiteral("d/e")));
    QVERIFY(QFileInfo(m_dir.filePath(QStringLiteral("d/e"))).isDir());
    // No separator is added between the two parts.
    QCOMPARE(ensureSubDir(m_dir.filePath(QStringLiteral("f")), QStringLiteral("g")), m_dir.filePath(QStringLiteral("fg")));
    QVERIFY(QFileInfo(m_dir.filePath(QStringLiteral("fg"))).isDir());
    // A regular file cannot be a parent folder, so this fails whatever the user's rights are.
    QVERIFY(!ensureDirExists(file + QStringLiteral("/under-a-file")));
}

void TestFileUtils::writableFolders_data()
{
    // The tests run as root on CI, where permission bits refuse nothing: every refused case is one
    // the superuser meets too.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("writable");
    // The `{dir}` mark is replaced in writableFolders(), since the folder of a row is made only
    // when that row runs.
    QTest::newRow("a folder of ours") << QStringLiteral("{dir}") << true;
    QTest::newRow("with a trailing slash") << QStringLiteral("{dir}/") << true;
    QTest::newRow("under a regular file") << QStringLiteral("{dir}/plain.txt/sub") << false;
    QTest::newRow("a regular file") << QStringLiteral("{dir}/plain.txt") << false;
    QTest::newRow("missing") << QStringLiteral("{dir}/missing") << false;
    QTest::newRow("the kernel's read-only process tree") << QStringLiteral("/proc") << false;
    QTest::newRow("nothing") << QString() << false;
}

void TestFileUtils::writableFolders()
{
    QFETCH(QString, folder);
    QFETCH(bool, writable);
    QTemporaryDir dir;
    QFile plain(dir.filePath(QStringLiteral("plain.txt")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    // Rows without the mark, such as /proc and the empty text, pass through unchanged.
    folder.replace(QLatin1String("{dir}"), dir.path());
    QCOMPARE(isWritableFolder(folder), writable);
    // The probe leaves nothing behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{QStringLiteral("plain.txt")});
}

void TestFileUtils::openUrl_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://www.example.com/help" << true;
    // The scheme has to be matched without regard to case.
    QTest::newRow("http capitals") << "HTTP://example.com" << true;
    QTest::newRow("mail") << "mailto:support@example.com" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("custom scheme") << "smb://host/share" << false;
    // A bare path is refused rather than taken for a local file.
    QTest::newRow("no scheme") << "/usr/bin/xterm" << false;
}

void TestFileUtils::openUrl()
{
    QFETCH(QString, address);
    QFETCH(bool, opened);
    QCOMPARE(::openUrl(address), opened);
    // Returning false is not enough for a refused address: the opener must not have been called
    // either.
    QCOMPARE(m_opened.size(), opened ? 1 : 0);
}

void TestFileUtils::joinPathGivesOneSeparatorAndNoSteps_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("joined");
    QTest::newRow("plain") << "/home/u/Harlune" << "video/clip 1.mp4" << "/home/u/Harlune/video/clip 1.mp4";
    QTest::newRow("folder with a slash") << "/home/u/Harlune/" << "video/a.mp4" << "/home/u/Harlune/video/a.mp4";
    QTest::newRow("doubled slash inside") << "/home/u" << "video//a.mp4" << "/home/u/video/a.mp4";
    QTest::newRow("dot step") << "/home/u" << "./video/a.mp4" << "/home/u/video/a.mp4";
    // The step removes the last part of the folder, so Harlune drops out and the result lies
    // beside it, not below it.
    QTest::newRow("up step") << "/home/u/Harlune" << "../.hidden/s.mp4" << "/home/u/.hidden/s.mp4";
    // Dots count as a step only when they are the whole part between two separators.
    QTest::newRow("dotted names stay") << "/home/u" << "music/.a..b.mp3" << "/home/u/music/.a..b.mp3";
    QTest::newRow("relative folder") << "./here" << "a.mp4" << "here/a.mp4";
    QTest::newRow("no relative part") << "/home/u/" << "" << "/home/u";
    // An empty folder adds no leading slash, so the result stays relative.
    QTest::newRow("no folder") << "" << "video/a.mp4" << "video/a.mp4";
}

void TestFileUtils::joinPathGivesOneSeparatorAndNoSteps()
{
    QFETCH(QString, folder);
    QFETCH(QString, relative);
    QFETCH(QString, joined);
    QCOMPARE(joinPath(folder, relative), joined);
}

void TestFileUtils::localFilesKeepSpecialCharacters()
{
    // In the text of a URL, # would start a fragment and ? a query, and the path would be cut
    // there. The file is never created, as only the recorded URL matters.
    const QString path = m_dir.filePath(QStringLiteral("a #1 ?.mp4"));
    openLocalFile(path);
    openLocalFileByUrl(path);
    QCOMPARE(m_opened.size(), 2);
    QCOMPARE(m_opened.at(0).toLocalFile(), path);
    QCOMPARE(m_opened.at(1), m_opened.at(0));
}

int main(int argc, char* argv[])
{
    // The environment is applied before the application object is made, so its settings are
    // already there when Qt starts.
    TestEnvironment environment;
    environment.apply();
    QGuiApplication app(argc, argv);
    TestFileUtils tc;
    return runTests(&tc, argc, argv);
}

#include "tst_fileutils.moc"
