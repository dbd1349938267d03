/*
 * Pins the contents of the tables that OutputFormatPresets returns, so that a reordered key, a
 * changed size or an added preset fails a test. Data rows compare the expected presets one by one,
 * and separate size checks catch presets that have no expected row. The video, device and
 * web-video tests share one column layout, so addPresetColumns(), row() and checkPreset() have to
 * change together. The tests keep no state between them and do not depend on their order.
 */
#include "converter/tools/format/OutputFormatPresets.h"
#include "tests/fakes/TestEnvironment.h"

#include <QtTest>

// The chooser's built-in tables: key orders, every device and web-video row, the video and audio
// rows per suffix and the audio quality column.
class TestOutputFormatPresets : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot named like a test plus _data first, to build that test's rows.
    // Renaming only one of the two breaks the link, and the QFETCH calls would then find no data.
    void keyOrders();
    void tablesCoverTheirKeys();
    void videoRows_data();
    void videoRows();
    void audioRows_data();
    void audioRows();
    void deviceRows_data();
    void deviceRows();
    void webVideoRows_data();
    void webVideoRows();
    void rowCounts();
    void audioRowQualityText_data();
    void audioRowQualityText();

private:
    static void addPresetColumns();
    static void checkPreset(const QMap<QString, QList<VideoFormat>>& table);
};

namespace {

// Adds one expected preset to the data of the running test. The tag joins group, index and name,
// so a failure reads for example "TikTok 0 HD 1080P" and points at the position in the table. The
// columns must exist already, and the values are streamed in their order: key, index, name, width,
// height.
void row(const char* group, int index, const char* name, int width, int height)
{
    QTest::addRow("%s %d %s", group, index, name)
        << QString::fromLatin1(group) << index << QString::fromLatin1(name) << width << height;
}

} // namespace

void TestOutputFormatPresets::keyOrders()
{
    QCOMPARE(OutputFormatPresets::videoSuffixes(),
        QStringList(
            { "MP4", "MKV", "MOV", "WMV", "M4V", "AVI", "MPG", "VOB", "WEBM", "OGV", "3GP", "FLV", "F4V" }));
    QCOMPARE(OutputFormatPresets::audioSuffixes(),
        QStringList({ "MP3", "WAV", "M4A", "WMA", "AAC", "FLAC", "AC3", "M4R", "OGG" }));
    QCOMPARE(OutputFormatPresets::deviceGroups(),
        QStringList({ "Apple", "Samsung", "Huawei", "Xiaomi", "Sony", "Andriod" }));
    QCOMPARE(OutputFormatPresets::webVideoSites(),
        QStringList({ "YouTube", "TikTok", "Facebook", "Instagram", "Twitter", "Likee", "Vimeo", "Amazon" }));
}

// QMap::keys() returns the keys in ascending order, so the lists are sorted before they are
// compared. "3GP", eleventh in videoSuffixes(), moves to the front because digits sort before
// letters. A listed key without a table entry fails, and so does an entry whose key is not listed.
void TestOutputFormatPresets::tablesCoverTheirKeys()
{
    auto sorted = [](QStringList keys) {
        keys.sort();
        return keys;
    };
    QCOMPARE(OutputFormatPresets::videoFormats().keys(), sorted(OutputFormatPresets::videoSuffixes()));
    QCOMPARE(OutputFormatPresets::audioFormats().keys(), sorted(OutputFormatPresets::audioSuffixes()));
    QCOMPARE(OutputFormatPresets::deviceFormats().keys(), sorted(OutputFormatPresets::deviceGroups()));
    QCOMPARE(OutputFormatPresets::webVideoFormats().keys(), sorted(OutputFormatPresets::webVideoSites()));
}

// Must run before the first row() call. Order and types have to match what row() streams, and the
// names have to match the QFETCH calls in checkPreset() and its callers.
void TestOutputFormatPresets::addPresetColumns()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
}

// QFETCH works in this helper because it reads the current data row of the running test. The
// expected kind and group differ from table to table, so the callers check those.
void TestOutputFormatPresets::checkPreset(const QMap<QString, QList<VideoFormat>>& table)
{
    QFETCH(QString, key);
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    // An unknown key gives an empty list here, so a misspelt key fails at the bounds check that
    // follows.
    const QList<VideoFormat> rows = table.value(key);
    QVERIFY(index < rows.size());
    const VideoFormat& format = rows.at(index);
    QCOMPARE(format.name, name);
    QCOMPARE(format.width, width);
    QCOMPARE(format.height, height);
    QVERIFY(!format.custom);
}

// Eleven suffixes share the same six presets, while VOB and 3GP have two each: 11 * 6 + 2 + 2 = 70
// rows.
void TestOutputFormatPresets::videoRows_data()
{
    addPresetColumns();
    const QStringList common { "MP4", "MKV", "MOV", "AVI", "WMV", "M4V", "MPG", "WEBM", "OGV", "FLV", "F4V" };
    for (const QString& suffix : common) {
        const QByteArray s = suffix.toLatin1();
        row(s, 0, "", 0, 0);
        row(s, 1, "HD 1080P", 1920, 1080);
        row(s, 2, "HD 720P", 1280, 720);
        row(s, 3, "640P", 960, 640);
        row(s, 4, "SD 480P", 640, 480);
        row(s, 5, "4K Video", 4096, 2160);
    }
    row("VOB", 0, "", 0, 0);
    row("VOB", 1, "480 DVD-Video", 720, 480);
    row("3GP", 0, "3GP1", 176, 144);
    row("3GP", 1, "3GP2", 352, 288);
}

// Presets listed by suffix have kind 0 and no group. Device presets differ by kind 1, and
// web-video presets by a group that names their site.
void TestOutputFormatPresets::videoRows()
{
    checkPreset(OutputFormatPresets::videoFormats());
    QFETCH(QString, key);
    QFETCH(int, index);
    // The preset is copied because value() returns a temporary list that is gone after this
    // statement, and at() only gives a reference into it.
    const VideoFormat format = OutputFormatPresets::videoFormats().value(key).at(index);
    QCOMPARE(format.kind, 0);
    QVERIFY(format.group.isEmpty());
}

// One data row describes a whole suffix, with qualities and descriptions as parallel lists, so
// audioRows() can check the number of presets as well as their content.
void TestOutputFormatPresets::audioRows_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QList<int>>("qualities");
    QTest::addColumn<QStringList>("descriptions");
    const QStringList four { "Same as source", "High Quality", "Medium Quality", "Low Quality" };
    for (const char* suffix : { "MP3", "WAV", "M4A", "WMA", "AAC", "AC3", "M4R", "OGG" })
        QTest::newRow(suffix) << QString::fromLatin1(suffix) << QList<int> { 0, 1, 2, 3 } << four;
    QTest::newRow("FLAC") << QStringLiteral("FLAC") << QList<int> { 0 } << QStringList { "Same as source" };
}

void TestOutputFormatPresets::audioRows()
{
    QFETCH(QString, suffix);
    QFETCH(QList<int>, qualities);
    QFETCH(QStringList, descriptions);
    const QList<AVAudioFormat> rows = OutputFormatPresets::audioFormats().value(suffix);
    // The sizes are compared first because the loop indexes the expected lists by the actual rows,
    // and an extra row would run past their end.
    QCOMPARE(rows.size(), qualities.size());
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows.at(i).quality, qualities.at(i));
        QCOMPARE(rows.at(i).description, descriptions.at(i));
        QCOMPARE(rows.at(i), OutputFormatPresets::audioQualities().at(i));
    }
}

// The index is the zero-based position in the group's list, 97 rows in all. Inserting a preset in
// the middle shifts the index of those after it in that group and raises the group's number in
// rowCounts(). Presets of equal size, such as "iPhone 13" and "iPhone 13 Pro", are still told
// apart by name and position.
void TestOutputFormatPresets::deviceRows_data()
{
    addPresetColumns();
    row("Apple", 0, "iPhone14", 2532, 1170);
    row("Apple", 1, "iPhone14 Plus", 2778, 1284);
    row("Apple", 2, "iPhone14 Pro", 2556, 1180);
    row("Apple", 3, "iPhone 14 Pro Max", 2796, 1290);
    row("Apple", 4, "iPhone 13 mini", 2340, 1080);
    row("Apple", 5, "iPhone 13", 2532, 1170);
    row("Apple", 6, "iPhone 13 Pro", 2532, 1170);
    row("Apple", 7, "iPhone 13 Pro Max", 2778, 1284);
    row("Apple", 8, "iPhone 12 Pro Max", 2778, 1284);
    row("Apple", 9, "iPhone 12", 2532, 1170);
    row("Apple", 10, "iPhone 12 mini", 2340, 1080);
    row("Apple", 11, "iPhone 11", 1792, 828);
    row("Apple", 12, "iPhone 11 Pro", 2436, 1124);
    row("Apple", 13, "iPhone 11 Pro Max", 2688, 1242);
    row("Apple", 14, "iPhone XR", 1792, 828);
    row("Apple", 15, "iPhoneX", 2436, 1125);
    row("Apple", 16, "iPhone8 Plus", 1920, 1080);
    row("Apple", 17, "iPhone8", 1334, 750);
    row("Apple", 18, "iPhone7 Plus", 1920, 1080);
    row("Apple", 19, "iPhone7", 1344, 750);
    row("Apple", 20, "iPhone6s Plus", 1920, 1080);
    row("Apple", 21, "iPhone6 Plus", 1344, 750);
    row("Apple", 22, "iPad mini4", 1136, 640);
    row("Apple", 23, "iPad pro", 768, 576);
    row("Apple", 24, "iPad mini2", 1136, 640);
    row("Apple", 25, "iPad Air", 768, 576);
    row("Apple", 26, "iPhone 5s", 1136, 640);
    row("Apple", 27, "iPhone 5c", 1136, 640);
    row("Apple", 28, "Apple TV", 768, 576);
    row("Apple", 29, "Apple TV 2", 768, 576);
    row("Apple", 30, "Apple New TV", 768, 576);
    row("Samsung", 0, "Galaxy S22", 2340, 1080);
    row("Samsung", 1, "Galaxy S22+", 2340, 1080);
    row("Samsung", 2, "Galaxy S22 Ultra", 3088, 1440);
    row("Samsung", 3, "Galaxy S21", 2400, 1080);
    row("Samsung", 4, "Galaxy S21+", 2400, 1080);
    row("Samsung", 5, "Galaxy S21 Ultra", 3200, 1440);
    row("Samsung", 6, "Galaxy S20 FE", 1080, 2400);
    row("Samsung", 7, "Galaxy S20", 3200, 1440);
    row("Samsung", 8, "Note20", 3200, 1440);
    row("Samsung", 9, "Note20 Ultra", 3200, 1440);
    row("Samsung", 10, "Galaxy Note9", 2960, 1440);
    row("Samsung", 11, "Galaxy Note8", 2960, 1440);
    row("Samsung", 12, "Galaxy A60", 2400, 1080);
    row("Samsung", 13, "Galaxy A70", 2400, 1080);
    row("Samsung", 14, "Galaxy A80", 2400, 1080);
    row("Samsung", 15, "Galaxy A90", 2400, 1080);
    row("Samsung", 16, "Galaxy S9", 2960, 1440);
    row("Samsung", 17, "Galaxy s6", 854, 480);
    row("Samsung", 18, "Galaxy s5", 854, 480);
    row("Samsung", 19, "Galaxy s4", 854, 480);
    row("Samsung", 20, "Galaxy note", 854, 480);
    row("Samsung", 21, "Galaxy Captivate", 800, 480);
    row("Samsung", 22, "Galaxy S III", 854, 480);
    row("Huawei", 0, "Mate 50", 2700, 1224);
    row("Huawei", 1, "Mate 50 E", 2700, 1224);
    row("Huawei", 2, "Mate 50 Pro", 2616, 1212);
    row("Huawei", 3, "P50 Pro", 2700, 1228);
    row("Huawei", 4, "Mate 40", 2376, 1080);
    row("Huawei", 5, "Mate 40 Pro", 2772, 1344);
    row("Huawei", 6, "P40 Pro+", 2640, 1200);
    row("Huawei", 7, "Nova 8/9 Pro", 2676, 1236);
    row("Huawei", 8, "Mate 30 5G", 2340, 1080);
    row("Huawei", 9, "Mate 30", 2340, 1080);
    row("Huawei", 10, "Mate 30 Pro", 2400, 1176);
    row("Huawei", 11, "P20/P20 Pro", 1920, 1080);
    row("Huawei", 12, "P30/P30 Pro", 2340, 1080);
    row("Huawei", 13, "Honor 20/20 Pro", 2340, 1080);
    row("Huawei", 14, "Mate 20/20X", 2244, 1080);
    row("Huawei", 15, "Mate 20 Pro", 3120, 1440);
    row("Huawei", 16, "P10 /Plus", 1920, 1080);
    row("Huawei", 17, "P9 /Plus", 1920, 1080);
    row("Huawei", 18, "P8 /Plus", 1920, 1080);
    row("Huawei", 19, "Mate S", 1920, 1080);
    row("Huawei", 20, "Mate 10Pro", 1920, 1080);
    row("Huawei", 21, "Mate 9Pro", 1920, 1080);
    row("Huawei", 22, "Mate 8Pro", 1920, 1080);
    row("Huawei", 23, "nove Plus", 1920, 1080);
    row("Xiaomi", 0, "Xiaomi 12S", 2400, 1080);
    row("Xiaomi", 1, "Xiaomi 12S Pro", 3200, 1440);
    row("Xiaomi", 2, "Xiaomi 12S Ultra", 3200, 1440);
    row("Xiaomi", 3, "Xiaomi MIX4", 2400, 1080);
    row("Xiaomi", 4, "Xiaomi CIVI", 2400, 1080);
    row("Xiaomi", 5, "Xiaomi 11 Ultra/Pro", 3200, 1440);
    row("Xiaomi", 6, "Xiaomi 11 Young", 2400, 1080);
    row("Xiaomi", 7, "Xiaomi 11", 3200, 1440);
    row("Xiaomi", 8, "Xiaomi 10/10S", 2340, 1080);
    row("Sony", 0, "Xperia Z,ZL,Z1", 1280, 720);
    row("Sony", 1, "Xperia S", 1280, 720);
    row("Sony", 2, "Xperia X10", 800, 480);
    row("Sony", 3, "Xperia X8", 480, 320);
    row("Sony", 4, "Vivaz", 480, 320);
    row("Sony", 5, "SONY Walkman", 320, 320);
    row("Andriod", 0, "Android General", 0, 0);
    row("Andriod", 1, "Android 1080P", 1920, 1080);
    row("Andriod", 2, "Android 720P", 1280, 720);
    row("Andriod", 3, "Android 480P", 720, 480);
}

void TestOutputFormatPresets::deviceRows()
{
    checkPreset(OutputFormatPresets::deviceFormats());
    QFETCH(QString, key);
    QFETCH(int, index);
    const VideoFormat format = OutputFormatPresets::deviceFormats().value(key).at(index);
    QCOMPARE(format.kind, 1);
    QVERIFY(format.group.isEmpty());
}

// One name can stand for different sizes: "HD 720P" is 1280 by 720 for YouTube but 720 by 1280 for
// TikTok, and "SD 480P" is 720, 854 or 640 wide depending on the site. A shared loop like the one
// in videoRows_data() would not fit.
void TestOutputFormatPresets::webVideoRows_data()
{
    addPresetColumns();
    row("YouTube", 0, "HD 1080P", 1920, 1080);
    row("YouTube", 1, "HD 720P", 1280, 720);
    row("YouTube", 2, "SD 480P", 720, 480);
    row("YouTube", 3, "SD 360P", 640, 360);
    row("TikTok", 0, "HD 1080P", 1080, 1920);
    row("TikTok", 1, "HD 720P", 720, 1280);
    row("TikTok", 2, "SD 540P", 540, 960);
    row("TikTok", 3, "SD 360P", 360, 640);
    row("Facebook", 0, "HD 720P", 1280, 720);
    row("Facebook", 1, "SD 480P", 854, 480);
    row("Facebook", 2, "SD 360P", 640, 360);
    row("Instagram", 0, "HD 1080P", 1080, 1920);
    row("Instagram", 1, "HD 720P", 720, 1280);
    row("Instagram", 2, "SD 540P", 480, 854);
    row("Instagram", 3, "SD 360P", 360, 640);
    row("Twitter", 0, "HD 1080P", 1920, 1080);
    row("Twitter", 1, "HD 720P", 1280, 720);
    row("Twitter", 2, "SD 480P", 854, 480);
    row("Twitter", 3, "SD 360P", 640, 360);
    row("Likee", 0, "HD 1080P", 1080, 1920);
    row("Likee", 1, "HD 720P", 720, 1280);
    row("Likee", 2, "SD 540P", 540, 960);
    row("Likee", 3, "SD 360P", 360, 640);
    row("Vimeo", 0, "HD 1080P", 1920, 1080);
    row("Vimeo", 1, "HD 720P", 1280, 720);
    row("Vimeo", 2, "SD 480P", 640, 480);
    row("Vimeo", 3, "SD 360P", 640, 360);
    row("Amazon", 0, "HD 720P", 1280, 720);
    row("Amazon", 1, "SD 480P", 854, 480);
    row("Amazon", 2, "SD 360P", 640, 360);
}

// Each preset repeats its table key in group. That sets it apart from a plain video preset of the
// same name and size, since both have kind 0.
void TestOutputFormatPresets::webVideoRows()
{
    checkPreset(OutputFormatPresets::webVideoFormats());
    QFETCH(QString, key);
    QFETCH(int, index);
    const VideoFormat format = OutputFormatPresets::webVideoFormats().value(key).at(index);
    QCOMPARE(format.group, key);
    QCOMPARE(format.kind, 0);
}

// The row tests cannot see an extra preset at the end of a list, because they only look up the
// indexes they expect. Each number is the highest expected index plus one: Apple runs from 0 to
// 30, which gives 31. Audio has no entry because audioRows() compares the sizes itself.
void TestOutputFormatPresets::rowCounts()
{
    // Nothing beyond the rows checked one by one above.
    const QMap<QString, int> devices { { "Apple", 31 }, { "Samsung", 23 }, { "Huawei", 24 }, { "Xiaomi", 9 },
        { "Sony", 6 }, { "Andriod", 4 } };
    for (auto it = devices.cbegin(); it != devices.cend(); ++it)
        QCOMPARE(OutputFormatPresets::deviceFormats().value(it.key()).size(), it.value());
    const QMap<QString, int> sites { { "YouTube", 4 }, { "TikTok", 4 }, { "Facebook", 3 }, { "Instagram", 4 },
        { "Twitter", 4 }, { "Likee", 4 }, { "Vimeo", 4 }, { "Amazon", 3 } };
    for (auto it = sites.cbegin(); it != sites.cend(); ++it)
        QCOMPARE(OutputFormatPresets::webVideoFormats().value(it.key()).size(), it.value());
    // The map is held in a local variable so that cbegin() and cend() belong to the same object;
    // two separate calls could return two copies.
    const QMap<QString, QList<VideoFormat>> video = OutputFormatPresets::videoFormats();
    for (auto it = video.cbegin(); it != video.cend(); ++it)
        QCOMPARE(it.value().size(), it.key() == "VOB" || it.key() == "3GP" ? 2 : 6);
}

// The text for quality 0 depends on the suffix, while the rows for 1 to 3 expect a bit rate. APE
// is not among audioSuffixes(), yet it must give the same text as FLAC, so the function also has
// to answer for suffixes without a table.
void TestOutputFormatPresets::audioRowQualityText_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("quality");
    QTest::addColumn<QString>("text");
    QTest::newRow("FLAC source") << "FLAC" << 0 << "Loseless Quality";
    QTest::newRow("APE source") << "APE" << 0 << "Loseless Quality";
    QTest::newRow("lower-case flac is not matched") << "flac" << 0 << "Auto";
    QTest::newRow("MP3 source") << "MP3" << 0 << "Auto";
    QTest::newRow("high") << "MP3" << 1 << "320kbps";
    QTest::newRow("medium") << "WAV" << 2 << "256kbps";
    QTest::newRow("low") << "OGG" << 3 << "128kbps";
    // Quality 7 lies outside the 0 to 3 that the audio tables use.
    QTest::newRow("unknown") << "MP3" << 7 << "";
}

void TestOutputFormatPresets::audioRowQualityText()
{
    QFETCH(QString, suffix);
    QFETCH(int, quality);
    QFETCH(QString, text);
    QCOMPARE(OutputFormatPresets::audioRowQualityText(suffix, quality), text);
}

HARLUNE_TEST_GUILESS_MAIN(TestOutputFormatPresets)
#include "tst_outputformatpresets.moc"
