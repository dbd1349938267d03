/*
 * Checks the text helpers behind the download list and the files it writes: sizes and durations as
 * shown to the user, cleaned file names, free download paths and MD5 sums. Tables feed nearly all
 * tests. The size tests switch the interface language, which is shared by the whole process, and
 * reset it before they compare. The file name tests also create files in temporary folders,
 * because only the file system can show that a name really fits.
 */
#include "common/core/InterfaceLocale.h"
#include "downloader/app/TextFormat.h"
#include "tests/fakes/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

class TestTextFormat : public QObject
{
    Q_OBJECT

private slots:
    void formatFileSize_data();
    void formatFileSize();
    void localizedSizeText_data();
    void localizedSizeText();
    void formatDuration_data();
    void formatDuration();
    void sanitizeFileName_data();
    void sanitizeFileName();
    void sanitizedNamesFitTheFileSystem_data();
    void sanitizedNamesFitTheFileSystem();
    void plainTextHelpers();
    void uniqueDownloadFilePath_data();
    void uniqueDownloadFilePath();
    void md5Hex_data();
    void md5Hex();
};

void TestTextFormat::formatFileSize_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<bool>("dash");
    QTest::addColumn<QString>("expected");
    // With the dash wanted, zero and negative sizes count as unknown. Without it they are printed
    // as plain bytes.
    QTest::newRow("nothing yet") << "" << qint64(0) << true << "--";
    QTest::newRow("negative with dash") << "" << qint64(-5) << true << "--";
    QTest::newRow("zero") << "" << qint64(0) << false << "0B";
    QTest::newRow("below KB") << "" << qint64(1023) << false << "1023B";
    QTest::newRow("one KB") << "" << qint64(1024) << false << "1.00KB";
    QTest::newRow("KB and a half") << "" << qint64(1536) << true << "1.50KB";
    // The unit is chosen before rounding: 1048575 is still below one MB, and 1048575 / 1024 =
    // 1023.999 is then rounded to 1024.00.
    QTest::newRow("just below MB") << "" << qint64(1048575) << false << "1024.00KB";
    QTest::newRow("one MB") << "" << qint64(1048576) << false << "1.00MB";
    QTest::newRow("one GB") << "" << qint64(1073741824) << false << "1.00GB";
    // More than a 32-bit integer can hold, so a narrower type on the way would show up here.
    QTest::newRow("beyond 32 bits") << "" << qint64(5) * 1073741824 << false << "5.00GB";
    QTest::newRow("negative") << "" << qint64(-7) << false << "-7B";
    // The interface language's decimal mark, without group separators; the units stay.
    QTest::newRow("de: nothing yet") << "de" << qint64(0) << true << "--";
    QTest::newRow("de: below KB") << "de" << qint64(1023) << false << "1023B";
    QTest::newRow("de: KB and a half") << "de" << qint64(1536) << false << "1,50KB";
    QTest::newRow("de: just below MB") << "de" << qint64(1048575) << false << "1024,00KB";
    // 146800 KB / 1024 = 143.359, rounded to two places and written with the German comma.
    QTest::newRow("de: MB") << "de" << qint64(146800) * 1024 << false << "143,36MB";
    QTest::newRow("de: GB") << "de" << qint64(5) * 1073741824 << false << "5,00GB";
    // Follows the German rows, so a language kept from an earlier call would be noticed.
    QTest::newRow("en again") << "en" << qint64(1536) << false << "1.50KB";
}

void TestTextFormat::formatFileSize()
{
    QFETCH(QString, language);
    QFETCH(qint64, bytes);
    QFETCH(bool, dash);
    QFETCH(QString, expected);
    InterfaceLocale::setLanguage(language);
    // The leading "::" is needed because the test method of the same name hides the free function.
    const QString text = ::formatFileSize(bytes, dash);
    // The reset comes before the comparison, since a failing QCOMPARE leaves the function and
    // would pass the language on to later tests.
    InterfaceLocale::setLanguage(QString());
    QCOMPARE(text, expected);
}

void TestTextFormat::localizedSizeText_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("shown");
    QTest::newRow("en") << ""
                        << "12.34MB"
                        << "12.34MB";
    QTest::newRow("de: megabytes") << "de"
                                   << "12.34MB"
                                   << "12,34MB";
    // Only the decimal mark is exchanged; the letters of the unit stay as they came.
    QTest::newRow("de: kilobytes, small letters") << "de"
                                                  << "1.50kb"
                                                  << "1,50kb";
    QTest::newRow("de: gigabytes") << "de"
                                   << "1024.00GB"
                                   << "1024,00GB";
    QTest::newRow("de: bytes") << "de"
                               << "999B"
                               << "999B";
    QTest::newRow("de: unknown") << "de"
                                 << "--"
                                 << "--";
    // A number followed by anything but a size unit is left alone, even though it has a decimal
    // point.
    QTest::newRow("de: not a size") << "de"
                                    << "1.5 hours"
                                    << "1.5 hours";
}

void TestTextFormat::localizedSizeText()
{
    QFETCH(QString, language);
    QFETCH(QString, engine);
    QFETCH(QString, shown);
    InterfaceLocale::setLanguage(language);
    const QString text = ::localizedSizeText(engine);
    InterfaceLocale::setLanguage(QString());
    QCOMPARE(text, shown);
}

void TestTextFormat::formatDuration_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << 0 << "00:00";
    QTest::newRow("59") << 59 << "00:59";
    QTest::newRow("3599") << 3599 << "59:59";
    // The hours appear only from 3600 seconds on; 3599 is still shown as 59:59.
    QTest::newRow("3600") << 3600 << "01:00:00";
    QTest::newRow("3661") << 3661 << "01:01:01";
    // 360000 / 3600 = 100: hours are neither turned into days nor cut to two digits.
    QTest::newRow("100 hours") << 360000 << "100:00:00";
    QTest::newRow("negative") << -1 << "00:00";
}

void TestTextFormat::formatDuration()
{
    QFETCH(int, seconds);
    QFETCH(QString, expected);
    QCOMPARE(::formatDuration(seconds), expected);
}

void TestTextFormat::sanitizeFileName_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "My song" << "My song";
    QTest::newRow("slash between words") << "AC/DC" << "AC DC";
    // The space that replaces "#" stays at the front, because white space is trimmed before the
    // replacement and not after it.
    QTest::newRow("leading number sign") << "#1 hit" << " 1 hit";
    QTest::newRow("underscore") << "a_b" << "a b";
    // Each forbidden character becomes a space of its own, and the run of spaces is not collapsed.
    QTest::newRow("every special") << "a\\/:*?\"<>|'%_#b" << "a             b";
    QTest::newRow("white space simplified first") << "  a \t\n b  " << "a b";
    QTest::newRow("NUL") << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << "a b";
    // "." and ".." name folders to the file system, so they can't serve as file names. Dots inside
    // a longer name are harmless and stay.
    QTest::newRow("dot") << "." << "file";
    QTest::newRow("two dots") << ".." << "file";
    QTest::newRow("dots stay inside") << "a..b" << "a..b";
    // Plain ASCII is cut to 128 characters.
    QTest::newRow("long ascii") << QString(200, QLatin1Char('x')) << QString(128, QLatin1Char('x'));
}

void TestTextFormat::sanitizeFileName()
{
    QFETCH(QString, title);
    QFETCH(QString, expected);
    QCOMPARE(::sanitizeFileName(title), expected);
}

void TestTextFormat::sanitizedNamesFitTheFileSystem_data()
{
    QTest::addColumn<QString>("title");
    // This character takes three bytes in UTF-8, so a cut at 128 characters would still leave 384
    // bytes, over the usual limit of 255.
    QTest::newRow("CJK") << QString(200, QChar(0x6F22));
    QTest::newRow("emoji") << QString::fromUtf8("\xF0\x9F\x8E\xB5").repeated(100);
    // Each repeat has three UTF-16 units. A plain cut at 128 units would keep 42 repeats, an "a"
    // and the first half of a surrogate pair, which is the cut that the test forbids.
    QTest::newRow("mixed") << QString(QStringLiteral("a") + QString::fromUtf8("\xF0\x9F\x8E\xB5")).repeated(80);
}

void TestTextFormat::sanitizedNamesFitTheFileSystem()
{
    QFETCH(QString, title);
    const QString name = ::sanitizeFileName(title);
    QVERIFY(!name.isEmpty());
    QVERIFY(name.toUtf8().size() <= 255);
    QVERIFY2(!name.back().isHighSurrogate(), "a character was cut in half");
    // None of these titles has characters to replace, so the name must be the unchanged beginning
    // of the title.
    QVERIFY(title.startsWith(name));
    // The name must be creatable with a suffix beside it.
    QTemporaryDir dir;
    // The suffix adds five bytes. Where the file system allows 255 bytes for a name, the cleaned
    // name itself may have no more than 250.
    QFile file(dir.filePath(name + QStringLiteral(".webm")));
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
}

void TestTextFormat::plainTextHelpers()
{
    QCOMPARE(stripTitleChars(QStringLiteral("  a\\*\"<>|'b  c ")), QStringLiteral("ab c"));
    // An empty path stays empty; adding the usual slash would turn it into the root folder.
    QCOMPARE(normalizeDirPath(QString()), QString());
    QCOMPARE(normalizeDirPath(QStringLiteral("C:\\Users\\me")), QStringLiteral("C:/Users/me/"));
    QCOMPARE(normalizeDirPath(QStringLiteral("/home/me/")), QStringLiteral("/home/me/"));
    // Every quote is doubled, with no attempt to spot text that is already escaped, so the helper
    // must be applied just once.
    QCOMPARE(escapeSqlQuotes(QStringLiteral("it''s")), QStringLiteral("it''''s"));
    // Only spaces in front of a slash go; the one after it in "/ e" stays.
    QCOMPARE(removeSpacesBeforeSlash(QStringLiteral("a  /b /c d/ e")), QStringLiteral("a/b/c d/ e"));
    QCOMPARE(smallTextHtml(QStringLiteral("x")),
        QStringLiteral("<html><head/><body><p><span style=\"  font-size:8pt; font-weight:460;color:#333333;\">x"
                       "</span></p></body></html>"));
}

void TestTextFormat::uniqueDownloadFilePath_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("relativeName");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("expected");
    QTest::newRow("free") << QStringList() << "music/Song" << ".mp3" << "music/Song.mp3";
    // Without a file name after the folder, "file" takes its place.
    QTest::newRow("media folder alone") << QStringList() << "music/" << ".mp3" << "music/file.mp3";
    // The punctuation is taken out without a space in its stead: "a-b.c" becomes "abc".
    QTest::newRow("punctuation removed") << QStringList() << "video/a-b.c [d] (e)!&" << ".mp4"
                                         << "video/abc d e.mp4";
    // Dots and spaces at the front are removed together until another character comes, so the
    // result is no hidden file.
    QTest::newRow("leading dots and spaces") << QStringList() << ". . .x" << ".mp4" << "x.mp4";
    QTest::newRow("kept characters") << QStringList() << QString::fromUtf8("Sí_{x}: 漢字") << ".mp4"
                                     << QString::fromUtf8("Sí_{x}: 漢字.mp4");
    // Counting starts at 1 and takes the first free number: the plain name and (1) exist, so (2)
    // is returned.
    QTest::newRow("numbered") << QStringList{"music/Song.mp3", "music/Song(1).mp3"} << "music/Song" << ".mp3"
                              << "music/Song(2).mp3";
    // A folder blocks the name just as a file does.
    QTest::newRow("folder of that name exists") << QStringList{"video/Clip.mp4/"} << "video/Clip" << ".mp4"
                                                << "video/Clip(1).mp4";
    // Folders above the file are the caller's choice and stay exactly as given.
    QTest::newRow("folders untouched") << QStringList() << "sub.dir (1)/a-b" << ".srt" << "sub.dir (1)/ab.srt";
    QTest::newRow("absolute folder untouched") << QStringList() << "/tmp/x-y.z/My-File" << ".lrc"
                                               << "/tmp/x-y.z/MyFile.lrc";
}

void TestTextFormat::uniqueDownloadFilePath()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, relativeName);
    QFETCH(QString, suffix);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    for (const QString& entry : existing) {
        // A trailing slash in the table asks for a folder; other entries become empty files, with
        // their parent folders made first.
        if (entry.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir().mkpath(folder + entry));
        } else {
            QVERIFY(QDir().mkpath(QFileInfo(folder + entry).path()));
            QFile file(folder + entry);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }
    // An absolute name brings its own folder, so the base must be empty. In the other rows the
    // result is relative to the base and does not contain it.
    const QString base = relativeName.startsWith(QLatin1Char('/')) ? QString() : folder;
    QCOMPARE(::uniqueDownloadFilePath(base, relativeName, suffix), expected);
}

void TestTextFormat::md5Hex_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << "" << "d41d8cd98f00b204e9800998ecf8427e";
    QTest::newRow("ascii") << "abc" << "900150983cd24fb0d6963f7d28e17f72";
    // The letter is hashed as its two UTF-8 bytes; a Latin-1 conversion would hash a single byte
    // and give another sum.
    QTest::newRow("utf-8") << QString::fromUtf8("é") << "66ddcd97cfdeabb2f6fb8a999b4bc76f";
}

void TestTextFormat::md5Hex()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(::md5Hex(text), expected);
}

int main(int argc, char* argv[])
{
    // The environment is applied before the application object exists, because Qt reads its
    // settings from there during construction. Declared first, it is also destroyed last.
    TestEnvironment environment;
    environment.apply();
    QGuiApplication app(argc, argv);
    TestTextFormat tc;
    return runTests(&tc, argc, argv);
}

#include "tst_textformat.moc"
