/*
 * Checks the converter's helpers for sizes, times, file names, paths, images, fonts, links and
 * dialogs. Most tests are tables whose rows give an input and the exact result expected. Files are
 * created in temporary folders that go when the test function returns. Calls that would open a
 * link or a dialog on the desktop are caught by replaceable functions in DesktopServices and
 * DialogSeam. Those are shared by the whole process, so a test sets them before calling the helper
 * and cleanup() clears them afterwards.
 */
#include "common/core/InterfaceLocale.h"
#include "common/widgets/AutoCloseFailedBox.h"
#include "converter/app/Utils.h"
#include "converter/app/ui/DialogUtils.h"
#include "platform/system/DesktopServices.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QResource>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

// Many slots bear the name of the helper they test. Inside a member function the plain name would
// find the slot, so those helpers are called with a leading "::".
class TestUtils : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void formatFileSize_data();
    void formatFileSize();
    void formatTimes_data();
    void formatTimes();
    void timeTextToSeconds_data();
    void timeTextToSeconds();
    void timeTextReadsFormattedTextsBack();

    void elide();

    void sanitizeFileName_data();
    void sanitizeFileName();
    void sanitizeFileNameStaysWithinLimits_data();
    void sanitizeFileNameStaysWithinLimits();
    void uniqueFilePath_data();
    void uniqueFilePath();
    void ensureDirectory();
    void fileMd5();
    void isDirEmpty();
    void loadApplicationFont();

    void padImageToSize_data();
    void padImageToSize();
    void padImageToSizeWithoutImage();

    void openUrl_data();
    void openUrl();
    void openLocalFile();
    void showInExplorerWithoutFileManager();

    void checkDirWritable_data();
    void checkDirWritable();
    void unwritableFolderGetsTheSuitesNotice();
    void showInFolderSaysWhenNothingOpens_data();
    void showInFolderSaysWhenNothingOpens();
    void fileDialogs();

private:
    void recordOpenedUrls();
    // The addresses caught by the opener that recordOpenedUrls() installs. It is emptied there and
    // not in cleanup(), so a test reading it has to call recordOpenedUrls() first.
    QList<QUrl> m_opened;
};

// Installs an opener that notes each address and reports success, so nothing is opened for real.
// It captures this object and must be taken out again, which cleanup() does.
void TestUtils::recordOpenedUrls()
{
    m_opened.clear();
    DesktopServices::setUrlOpener([this](const QUrl& url) {
        m_opened.append(url);
        return true;
    });
}

// Qt Test calls this after each test function and each data row, also after a failed one, so no
// replaced function reaches the next test.
void TestUtils::cleanup()
{
    DesktopServices::setUrlOpener({});
    DialogSeam::setWarning({});
    DialogSeam::setExistingDirectory({});
    DialogSeam::setOpenFileNames({});
}

// The dash flag only matters for zero and below: 0 gives "--" with it and "0B" without it, while
// 1023 is shown as bytes even with the flag set. Units change at powers of 1024.
void TestUtils::formatFileSize_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<bool>("dash");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero with dash") << QString() << qint64(0) << true << QStringLiteral("--");
    QTest::newRow("negative with dash") << QString() << qint64(-5) << true << QStringLiteral("--");
    QTest::newRow("zero") << QString() << qint64(0) << false << QStringLiteral("0B");
    QTest::newRow("negative") << QString() << qint64(-5) << false << QStringLiteral("-5B");
    QTest::newRow("largest bytes") << QString() << qint64(1023) << true << QStringLiteral("1023B");
    QTest::newRow("one kilobyte") << QString() << qint64(1024) << false << QStringLiteral("1.00KB");
    QTest::newRow("fraction") << QString() << qint64(1536) << false << QStringLiteral("1.50KB");
    QTest::newRow("one megabyte") << QString() << qint64(1048576) << false << QStringLiteral("1.00MB");
    // 5000000 / 1048576 is about 4.768, shown with two decimals as 4.77.
    QTest::newRow("megabytes") << QString() << qint64(5000000) << false << QStringLiteral("4.77MB");
    // 116654080 is 111 * 1048576 + 262144, which makes 111.25.
    QTest::newRow("rounded up") << QString() << qint64(116654080) << false << QStringLiteral("111.25MB");
    QTest::newRow("one gigabyte") << QString() << qint64(1073741824) << false << QStringLiteral("1.00GB");
    QTest::newRow("beyond 32 bits") << QString() << qint64(5) * 1073741824 << false
                                    << QStringLiteral("5.00GB");
    // The interface language's decimal mark, without group separators; the units stay.
    QTest::newRow("de: bytes") << QStringLiteral("de") << qint64(1023) << true << QStringLiteral("1023B");
    QTest::newRow("de: fraction") << QStringLiteral("de") << qint64(1536) << false
                                  << QStringLiteral("1,50KB");
    QTest::newRow("de: megabytes") << QStringLiteral("de") << qint64(5000000) << false
                                   << QStringLiteral("4,77MB");
    // The unit is chosen before rounding: 1048575 bytes are below one megabyte, and 1048575 / 1024
    // = 1023.999 rounds to 1024,00. The row also shows that no thousands separator is put in.
    QTest::newRow("de: thousands") << QStringLiteral("de") << qint64(1048575) << false
                                   << QStringLiteral("1024,00KB");
    QTest::newRow("de: gigabytes") << QStringLiteral("de") << qint64(5) * 1073741824 << false
                                   << QStringLiteral("5,00GB");
    QTest::newRow("fr") << QStringLiteral("fr") << qint64(1536) << false << QStringLiteral("1,50KB");
    QTest::newRow("en") << QStringLiteral("en") << qint64(1536) << false << QStringLiteral("1.50KB");
}

void TestUtils::formatFileSize()
{
    QFETCH(QString, language);
    QFETCH(qint64, bytes);
    QFETCH(bool, dash);
    QFETCH(QString, expected);
    InterfaceLocale::setLanguage(language);
    const QString text = ::formatFileSize(bytes, dash);
    // The language is put back before the comparison, because QCOMPARE returns from the function
    // on failure and would leave the row's language set for the tests that follow.
    InterfaceLocale::setLanguage(QString());
    QCOMPARE(text, expected);
}

// The helpers are called while the table is being built; formatTimes() then only compares two
// finished texts. This lets one table cover three different functions.
void TestUtils::formatTimes_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    QTest::newRow("duration below a minute") << formatDuration(59) << QStringLiteral("00:59");
    QTest::newRow("duration below an hour") << formatDuration(3599) << QStringLiteral("59:59");
    // formatDuration() shows the hours only from 3600 seconds on, while formatHms() writes all
    // three fields even for 65 seconds.
    QTest::newRow("duration of an hour") << formatDuration(3600) << QStringLiteral("01:00:00");
    // Hours do not roll over into days: 360000 / 3600 = 100, and the field simply grows to three
    // digits.
    QTest::newRow("duration of 100 hours") << formatDuration(360000) << QStringLiteral("100:00:00");
    // A negative duration is shown as zero.
    QTest::newRow("negative duration") << formatDuration(-1) << QStringLiteral("00:00");
    QTest::newRow("hms") << formatHms(65) << QStringLiteral("00:01:05");
    QTest::newRow("hms beyond a day") << formatHms(100 * 3600 + 61) << QStringLiteral("100:01:01");
    // 3723045 ms is 3600000 + 2 * 60000 + 3 * 1000 + 45, and the milliseconds are padded to three
    // digits.
    QTest::newRow("hms ms") << formatHmsMs(3723045) << QStringLiteral("01:02:03.045");
    QTest::newRow("hms half second") << formatHmsMs(65500) << QStringLiteral("00:01:05.500");
    QTest::newRow("hms zero") << formatHmsMs(0) << QStringLiteral("00:00:00.000");
}

void TestUtils::formatTimes()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

// The result is in milliseconds although the function's name speaks of seconds: "01:02:03.5" is
// 3723.5 seconds and gives 3723500.
void TestUtils::timeTextToSeconds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("msecs");
    QTest::newRow("hours minutes seconds") << QStringLiteral("01:02:03.5") << qint64(3723500);
    QTest::newRow("seconds only") << QStringLiteral("90") << qint64(90000);
    // Fields are counted from the right, so two of them are minutes and seconds: 60 + 30 seconds.
    QTest::newRow("minutes") << QStringLiteral("1:30") << qint64(90000);
    QTest::newRow("empty") << QString() << qint64(0);
    QTest::newRow("empty fields") << QStringLiteral("::5") << qint64(5000);
    // A field that is no number counts as zero, as an empty one does, and does not spoil the
    // others.
    QTest::newRow("unreadable field") << QStringLiteral("ab:5") << qint64(5000);
    // Digits past the third decimal are cut off and not rounded: 1.0019 seconds gives 1001, not
    // 1002.
    QTest::newRow("sub-millisecond truncated") << QStringLiteral("00:00:01.0019") << qint64(1001);
    // 1.001 has no exact binary form, and 1.001 * 1000 can come out just under 1001. Plain
    // truncation of that would give 1000.
    QTest::newRow("millisecond not lost") << QStringLiteral("00:00:01.001") << qint64(1001);
    QTest::newRow("many hours") << QStringLiteral("100:00:00.999") << qint64(360000999);
}

void TestUtils::timeTextToSeconds()
{
    QFETCH(QString, text);
    QFETCH(qint64, msecs);
    QCOMPARE(::timeTextToSeconds(text), msecs);
    // Both functions must read each text alike.
    QCOMPARE(timeTextToMsecs(text), msecs);
}

// Values advance by 7 * 1013 = 7091 ms up to about 56 hours. As 7091 shares no factor with 1000,
// the values pass through all thousand possible millisecond parts, where a rounding slip would
// show.
void TestUtils::timeTextReadsFormattedTextsBack()
{
    for (qint64 ms = 0; ms < 200000; ms += 7) {
        const qint64 value = ms * 1013;
        if (::timeTextToSeconds(formatHmsMs(value)) != value)
            QFAIL(qPrintable(QStringLiteral("%1 read back wrongly").arg(formatHmsMs(value))));
    }
}

void TestUtils::elide()
{
    const QFont font;
    const QFontMetrics metrics(font);
    const QString shortText = QStringLiteral("short");
    // Ten pixels more than the text needs: a text that fits must come back unchanged, without an
    // ellipsis.
    QCOMPARE(elideRight(shortText, font, metrics.horizontalAdvance(shortText) + 10), shortText);
    QCOMPARE(elideMiddle(shortText, font, metrics.horizontalAdvance(shortText) + 10), shortText);

    const QString longText
        = QStringLiteral("beginning-") + QString(200, QLatin1Char('x')) + QStringLiteral("-end");
    // The single ellipsis character, not three dots.
    const QChar ellipsis(0x2026);
    const QString right = elideRight(longText, font, 150);
    QVERIFY(right.endsWith(ellipsis));
    QVERIFY(right.startsWith(QStringLiteral("beg")));
    // The ellipsis counts towards the width, so the shortened text as a whole has to fit.
    QVERIFY(metrics.horizontalAdvance(right) <= 150);
    const QString middle = elideMiddle(longText, font, 150);
    QVERIFY(middle.contains(ellipsis));
    QVERIFY(middle.startsWith(QStringLiteral("beg")));
    QVERIFY(middle.endsWith(QStringLiteral("end")));
    QVERIFY(metrics.horizontalAdvance(middle) <= 150);
}

void TestUtils::sanitizeFileName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("separators") << QStringLiteral("a/b:c") << QStringLiteral("a b c");
    QTest::newRow("surrounding blanks") << QStringLiteral("  name  ") << QStringLiteral("name");
    // A run of white space, tabs and line breaks included, shrinks to a single blank.
    QTest::newRow("inner white space") << QStringLiteral("a \t\n b") << QStringLiteral("a b");
    QTest::newRow("every forbidden character")
        << QStringLiteral("a\\b/c:d*e?f\"g<h>i|j'k%l_m#n") << QStringLiteral("a b c d e f g h i j k l m n");
    // White space is trimmed and merged before forbidden characters become blanks, so the two
    // blanks made from "::" remain.
    QTest::newRow("blanks of replaced characters stay") << QStringLiteral("::a") << QStringLiteral("  a");
    QTest::newRow("parent folder") << QStringLiteral("../x") << QStringLiteral(".. x");
    // "." and ".." stand for folders and cannot name a file, so nothing is left of them, even with
    // blanks around.
    QTest::newRow("dot") << QStringLiteral(" . ") << QString();
    QTest::newRow("dot dot") << QStringLiteral("..") << QString();
    QTest::newRow("long") << QString(200, QLatin1Char('x')) << QString(128, QLatin1Char('x'));
}

void TestUtils::sanitizeFileName()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(::sanitizeFileName(text), expected);
}

// Two limits apply together: 128 UTF-16 units and 200 bytes of UTF-8. Each row reaches a different
// one.
void TestUtils::sanitizeFileNameStaysWithinLimits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expectedStart");
    const QString han(QChar(0x6F22));
    // This character takes three bytes in UTF-8, so 66 of them make 198 bytes and a 67th would
    // make 201. The byte limit cuts long before the 128 characters are used up.
    QTest::newRow("wide characters") << han.repeated(128) << han.repeated(66);
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    // The emoji takes two UTF-16 units, the 128th and the 129th. Cutting after 128 would leave
    // half a pair, so the whole character is dropped and 127 remain.
    QTest::newRow("pair across the limit")
        << QString(127, QLatin1Char('a')) + emoji << QString(127, QLatin1Char('a'));
}

void TestUtils::sanitizeFileNameStaysWithinLimits()
{
    QFETCH(QString, text);
    QFETCH(QString, expectedStart);
    const QString name = ::sanitizeFileName(text);
    QCOMPARE(name, expectedStart);
    QVERIFY(name.toUtf8().size() <= 200);
    // back() must not be called on an empty string, so emptiness is tested first.
    QVERIFY(!name.isEmpty() && !name.back().isHighSurrogate());
}

void TestUtils::uniqueFilePath_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QString>("expected");
    QTest::newRow("free") << QStringList() << QStringLiteral("movie.mp4") << QStringLiteral("movie.mp4");
    QTest::newRow("taken") << QStringList { QStringLiteral("movie.mp4") } << QStringLiteral("movie.mp4")
                           << QStringLiteral("movie(1).mp4");
    QTest::newRow("two taken") << QStringList { QStringLiteral("movie.mp4"), QStringLiteral("movie(1).mp4") }
                               << QStringLiteral("movie.mp4") << QStringLiteral("movie(2).mp4");
    // The number goes before the first dot, not the last one: everything after the first dot
    // counts as the suffix.
    QTest::newRow("complete suffix") << QStringList { QStringLiteral("my.video.mp4") }
                                     << QStringLiteral("my.video.mp4") << QStringLiteral("my(1).video.mp4");
    QTest::newRow("no suffix") << QStringList { QStringLiteral("movie") } << QStringLiteral("movie")
                               << QStringLiteral("movie(1)");
    // A name with nothing before its dot gets "unknown" as its base, even when no file is in the
    // way.
    QTest::newRow("empty base") << QStringList() << QStringLiteral(".mp4") << QStringLiteral("unknown.mp4");
    // The trailing slash tells the test to create a folder. A folder blocks the name just as a
    // file does.
    QTest::newRow("folder of that name") << QStringList { QStringLiteral("clip.gif/") }
                                         << QStringLiteral("clip.gif") << QStringLiteral("clip(1).gif");
}

void TestUtils::uniqueFilePath()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, wanted);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString& name : existing) {
        if (name.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir(dir.path()).mkdir(name));
            continue;
        }
        QFile file(dir.filePath(name));
        // Opening for writing creates the empty file; it is closed when the object goes at the end
        // of the round.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The "/./" is put in on purpose: the result must come back as a cleaned path without it.
    const QString result = ::uniqueFilePath(dir.path() + QStringLiteral("/./") + wanted);
    QCOMPARE(result, dir.path() + QLatin1Char('/') + expected);
    QVERIFY(!result.contains(QLatin1Char('\\')));
}

void TestUtils::ensureDirectory()
{
    QTemporaryDir dir;
    const QString nested = dir.path() + QStringLiteral("/a/b/c");
    QCOMPARE(::ensureDirectory(nested), nested);
    QVERIFY(QFileInfo(nested).isDir());
    // An existing folder is no failure; the same path comes back again.
    QCOMPARE(::ensureDirectory(nested), nested);
}

void TestUtils::fileMd5()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("abc.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("abc");
    // The three bytes must be out of the buffer before the helper reads the file through its own
    // handle.
    file.close();
    QCOMPARE(::fileMd5(file.fileName()), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
    // A file that cannot be read still yields a digest and not an empty text, so callers cannot
    // detect a missing file by an empty result.
    QCOMPARE(::fileMd5(dir.filePath(QStringLiteral("missing"))),
        QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
}

void TestUtils::isDirEmpty()
{
    QTemporaryDir dir;
    QVERIFY(::isDirEmpty(dir.path()));

    const QString missing = dir.filePath(QStringLiteral("missing"));
    // The expected message must be announced before the call that prints it. If it does not
    // appear, the test fails.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Directory does not exist: ") + missing));
    // A folder that does not exist counts as empty, apart from the warning.
    QVERIFY(::isDirEmpty(missing));

    QFile hidden(dir.filePath(QStringLiteral(".hidden")));
    QVERIFY(hidden.open(QIODevice::WriteOnly));
    hidden.close();
    // Hidden files count, so a folder holding only one of them is not empty.
    QVERIFY(!::isDirEmpty(dir.path()));
}

void TestUtils::loadApplicationFont()
{
    // This check needs the font installed at exactly this path on the machine. The result is the
    // family name, not the file name.
    QCOMPARE(
        ::loadApplicationFont(QStringLiteral("/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf")),
        QStringLiteral("Open Sans"));
    // A resource stored uncompressed is registered from where it lies.
    const QString resource = QStringLiteral(":/testfont/OpenSans-Regular.ttf");
    // Makes sure the test resource really is stored uncompressed; otherwise the next check would
    // exercise a different way of loading.
    QCOMPARE(QResource(resource).compressionAlgorithm(), QResource::NoCompression);
    QCOMPARE(::loadApplicationFont(resource), QStringLiteral("Open Sans"));
    QTest::ignoreMessage(QtDebugMsg, "Open font file error");
    QCOMPARE(::loadApplicationFont(QStringLiteral(":/missing/font.ttf")), QString());
}

// The third column is where the picture must lie on the canvas: centred, shrunk to fit with its
// proportions kept, and not enlarged when it is smaller.
void TestUtils::padImageToSize_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<QRect>("drawn");
    QTest::newRow("smaller stays") << QSize(20, 10) << QSize(100, 100) << QRect(40, 45, 20, 10);
    QTest::newRow("wider shrinks") << QSize(400, 200) << QSize(100, 100) << QRect(0, 25, 100, 50);
    // The height decides: 300 to 60 is a fifth, so the width becomes 10 and the left margin (120 -
    // 10) / 2 = 55.
    QTest::newRow("higher shrinks") << QSize(50, 300) << QSize(120, 60) << QRect(55, 0, 10, 60);
    // An odd remainder is rounded down: (100 - 21) / 2 gives 39 and (100 - 11) / 2 gives 44, so
    // the spare pixel falls to the right and below.
    QTest::newRow("odd margin") << QSize(21, 11) << QSize(100, 100) << QRect(39, 44, 21, 11);
}

void TestUtils::padImageToSize()
{
    QFETCH(QSize, source);
    QFETCH(QSize, canvas);
    QFETCH(QRect, drawn);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("thumb.png"));
    QImage image(source, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(path));

    const QImage padded = ::padImageToSize(path, canvas.width(), canvas.height());
    QCOMPARE(padded.size(), canvas);
    QCOMPARE(padded.format(), QImage::Format_ARGB32);
    const QRgb white = qRgb(255, 255, 255);
    // In each row the picture leaves a margin at the top or the left, so the first corner pixel
    // must show the white background.
    QCOMPARE(padded.pixel(0, 0), white);
    for (const QPoint& inside : { drawn.topLeft(), drawn.bottomRight(), drawn.center() })
        QCOMPARE(padded.pixel(inside), qRgb(255, 0, 0));
    // The diagonal neighbours of the two corners lie just outside the picture. Where it fills the
    // canvas from side to side they fall off the canvas and are skipped.
    for (const QPoint& outside : { drawn.topLeft() - QPoint(1, 1), drawn.bottomRight() + QPoint(1, 1) }) {
        if (padded.rect().contains(outside))
            QCOMPARE(padded.pixel(outside), white);
    }
    // The helper also writes the padded picture back over the source file, so the file is read
    // again to check it.
    const QImage saved(path);
    QCOMPARE(saved.size(), canvas);
    QCOMPARE(saved.pixel(drawn.center()), qRgb(255, 0, 0));
}

// Without a readable picture the result is a blank white canvas of the wanted size, and it is
// saved under the path that was missing.
void TestUtils::padImageToSizeWithoutImage()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing.png"));
    const QImage padded = ::padImageToSize(path, 30, 20);
    QCOMPARE(padded.size(), QSize(30, 20));
    QCOMPARE(padded.pixel(15, 10), qRgb(255, 255, 255));
    QCOMPARE(QImage(path).size(), QSize(30, 20));
}

// Web and mail addresses are passed on; a local file, a script and a text without a scheme must
// not reach the opener at all.
void TestUtils::openUrl_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opens");
    QTest::newRow("https") << QStringLiteral("https://example.com/help?lang=de") << true;
    QTest::newRow("http") << QStringLiteral("http://example.com") << true;
    // QUrl turns the scheme into lower case, so capitals must make no difference.
    QTest::newRow("upper-case scheme") << QStringLiteral("HTTPS://example.com") << true;
    QTest::newRow("mail") << QStringLiteral("mailto:support@example.com?subject=Hi%20there") << true;
    QTest::newRow("local file") << QStringLiteral("file:///etc/passwd") << false;
    QTest::newRow("script") << QStringLiteral("javascript:alert(1)") << false;
    QTest::newRow("no scheme") << QStringLiteral("example.com") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestUtils::openUrl()
{
    QFETCH(QString, address);
    QFETCH(bool, opens);
    recordOpenedUrls();
    ::openUrl(address);
    QCOMPARE(m_opened.size(), opens ? 1 : 0);
    if (opens)
        QCOMPARE(m_opened.first(), QUrl(address, QUrl::TolerantMode));
}

void TestUtils::openLocalFile()
{
    recordOpenedUrls();
    // The blank, "#" and "?" are the point of this path: read as an address, "#" would start a
    // fragment and "?" a query, and the file name would be cut short.
    const QString path = QStringLiteral("/tmp/a b/clip #1?.mp4");
    ::openLocalFile(path);
    QCOMPARE(m_opened.size(), 1);
    QVERIFY(m_opened.first().isLocalFile());
    QCOMPARE(m_opened.first().toLocalFile(), path);
}

void TestUtils::showInExplorerWithoutFileManager()
{
    // The test environment has no session bus, so the folder opens instead.
    recordOpenedUrls();
    ::showInExplorer(QStringLiteral("sub dir/clip.mp4"));
    QCOMPARE(m_opened.size(), 1);
    // A relative path is resolved against the current folder, and what opens is the folder holding
    // the file, not the file.
    QCOMPARE(m_opened.first().toLocalFile(), QDir::currentPath() + QStringLiteral("/sub dir"));
}

// "warns" is also the expected return value: true means the folder cannot be written to and the
// user has been told. "{tmp}" is replaced by the row's own temporary folder.
void TestUtils::checkDirWritable_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("warns");
    // Neither an empty path nor a web address names a local folder, so both pass without a
    // warning.
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("address") << QStringLiteral("http://example.com/x") << false;
    QTest::newRow("writable folder") << QStringLiteral("{tmp}") << false;
    // The file itself need not exist; the folder it would go into is what counts.
    QTest::newRow("file in writable folder") << QStringLiteral("{tmp}/out.mp4") << false;
    QTest::newRow("file in missing folder") << QStringLiteral("{tmp}/missing/out.mp4") << true;
    QTest::newRow("missing folder with separator") << QStringLiteral("{tmp}/missing/deeper/") << true;
}

void TestUtils::checkDirWritable()
{
    QFETCH(QString, path);
    QFETCH(bool, warns);
    QTemporaryDir dir;
    path.replace(QStringLiteral("{tmp}"), dir.path());

    QStringList warnings;
    // A failed QVERIFY or QCOMPARE in here leaves only this lambda, but it still marks the test as
    // failed.
    DialogSeam::setWarning([&](QWidget* parent, const QString& title, const QString& text) {
        QVERIFY(!parent);
        QCOMPARE(title, QStringLiteral("Output"));
        warnings.append(text);
    });
    QCOMPARE(::checkDirWritable(path, nullptr, QStringLiteral("Output")), warns);
    // No warning may be shown for a usable path, so an empty list is checked before leaving early.
    if (!warns) {
        QVERIFY(warnings.isEmpty());
        return;
    }
    QCOMPARE(warnings, QStringList { QStringLiteral("This folder cannot be written to. Please choose another one.") });
}

void TestUtils::unwritableFolderGetsTheSuitesNotice()
{
    // Not Qt's plain message box: the suite's own failure notice, over the window, in its words.
    DialogSeam::setWarning({});
    QTemporaryDir dir;
    QWidget window;
    window.setGeometry(100, 100, 600, 400);
    window.show();
    QVERIFY(::checkDirWritable(dir.filePath(QStringLiteral("missing/out.mp4")), &window, QStringLiteral("Output")));
    // The notice has to belong to the given window, otherwise it would not be found among its
    // children. It is not modal, so the call has already returned while it is still showing.
    auto* notice = window.findChild<AutoCloseFailedBox*>();
    QVERIFY(notice);
    QVERIFY(notice->isVisible());
    QVERIFY(!notice->isModal());
    QCOMPARE(notice->findChild<QLabel*>(QStringLiteral("msgText"))->text(), unwritableFolderMessage());
    // Looks through all top-level windows, since a message box would be one of its own even with a
    // parent.
    for (QWidget* top : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<QMessageBox*>(top));
    notice->close();
}

void TestUtils::showInFolderSaysWhenNothingOpens_data()
{
    QTest::addColumn<bool>("opens");
    QTest::newRow("folder opens") << true;
    QTest::newRow("no file manager") << false;
}

void TestUtils::showInFolderSaysWhenNothingOpens()
{
    QFETCH(bool, opens);
    QList<QUrl> opened;
    // The opener notes the address and answers with the row's value; false plays a desktop without
    // a file manager.
    DesktopServices::setUrlOpener([&opened, opens](const QUrl& url) {
        opened.append(url);
        return opens;
    });
    // The opener refers to the local list, so it is taken out on every way out of the function,
    // including the early return of a failed check.
    const auto restore = qScopeGuard([] { DesktopServices::setUrlOpener({}); });
    QWidget window;
    window.setGeometry(100, 100, 600, 400);
    window.show();
    // The helper gets a widget inside the window, as a list row would be; the notice is then
    // searched for anywhere below the window. The window owns and deletes the row.
    QWidget* row = new QWidget(&window);
    showInFolderOrSay(QStringLiteral("/music/out.mp3"), row);
    QTRY_COMPARE(opened, QList<QUrl> { QUrl::fromLocalFile(QStringLiteral("/music")) });
    if (opens) {
        // Proving that no notice comes takes a wait: the search goes on for 200 ms and must end
        // without finding one.
        QVERIFY(
            !QTest::qWaitFor([&window] { return window.findChild<AutoCloseFailedBox*>() != nullptr; }, 200));
        return;
    }
    QTRY_VERIFY(window.findChild<AutoCloseFailedBox*>());
    auto* notice = window.findChild<AutoCloseFailedBox*>();
    QCOMPARE(notice->findChild<QLabel*>(QStringLiteral("msgText"))->text(), noFileManagerMessage());
    QCOMPARE(noFileManagerMessage(), QStringLiteral("No file manager could be opened to show this file."));
    notice->close();
}

void TestUtils::fileDialogs()
{
    QWidget parent;
    QWidget* seenParent = nullptr;
    QString seenCaption;
    // Answers with the start folder plus "/chosen", so the result shows both that the folder was
    // passed in and that the answer came back.
    DialogSeam::setExistingDirectory([&](QWidget* p, const QString& caption, const QString& dir) {
        seenParent = p;
        seenCaption = caption;
        return dir + QStringLiteral("/chosen");
    });
    QCOMPARE(selectDirectory(&parent, QStringLiteral("Pick"), QStringLiteral("/start")),
        QStringLiteral("/start/chosen"));
    QCOMPARE(seenParent, &parent);
    QCOMPARE(seenCaption, QStringLiteral("Pick"));

    QString selected = QStringLiteral("Video");
    // Gives a file only if the filter list and the preselected filter arrive intact; otherwise the
    // empty list makes the comparison fail. Writing through the pointer plays the user switching
    // filters.
    DialogSeam::setOpenFileNames(
        [&](QWidget*, const QString&, const QString& dir, const QString& filter, QString* selectedFilter) {
            if (!selectedFilter || *selectedFilter != QStringLiteral("Video")
                || filter != QStringLiteral("F(*.mp4)"))
                return QStringList();
            *selectedFilter = QStringLiteral("All");
            return QStringList { dir + QStringLiteral("/a.mp4") };
        });
    QCOMPARE(selectFiles(&parent, QString(), QStringLiteral("/in"), QStringLiteral("F(*.mp4)"), &selected),
        QStringList { QStringLiteral("/in/a.mp4") });
    QCOMPARE(selected, QStringLiteral("All"));
    // Called without a variable for the selected filter, so the function above takes its early way
    // out and the empty list must be passed on.
    QVERIFY(selectFiles(&parent, QString(), QStringLiteral("/in"), QStringLiteral("F(*.mp4)")).isEmpty());
}

HARLUNE_TEST_MAIN(TestUtils)
#include "tst_utils.moc"
