/*
 * Builds the preset tables behind the format chooser from literals, afresh on each call and with
 * no state kept between calls. Four functions give suffixes, device groups and sites in display
 * order; the map functions key their rows by the same texts, so both sides must agree letter for
 * letter. The video and audio maps start from shared rows and then replace the entries that
 * differ. Device and site rows pass through two helpers that turn name, width and height literals
 * into VideoFormat objects.
 */
#include "converter/tools/format/OutputFormatPresets.h"

#include <QCoreApplication>

namespace {

// One preset as written in the tables below. The braces fill it by position, so the fields must
// stay in the order name, width, height.
struct Row
{
    const char* name;
    int width;
    int height;
};

// Copies each literal into a VideoFormat, so the result does not depend on the temporary row list.
// The group name is not passed in: it exists only as the map key, whereas siteRows hands the site
// to each row.
QList<VideoFormat> deviceRows(std::initializer_list<Row> rows)
{
    QList<VideoFormat> list;
    for (const Row& row : rows)
        list.append(VideoFormat(row.width, row.height, QString::fromLatin1(row.name), 1));
    return list;
}

// Gives each row its site because the row names repeat between sites: "HD 1080P" is 1920 by 1080
// for YouTube but 1080 by 1920 for TikTok.
QList<VideoFormat> siteRows(const QString& site, std::initializer_list<Row> rows)
{
    QList<VideoFormat> list;
    for (const Row& row : rows)
        list.append(VideoFormat(row.width, row.height, QString::fromLatin1(row.name), site));
    return list;
}

} // namespace

// Sorted map keys would begin with 3GP and AVI instead of MP4 and MKV, hence this separate list.
// videoFormats loops over it, so a suffix added here gets the common sizes without further work.
QStringList OutputFormatPresets::videoSuffixes()
{
    return { QStringLiteral("MP4"), QStringLiteral("MKV"), QStringLiteral("MOV"), QStringLiteral("WMV"),
        QStringLiteral("M4V"), QStringLiteral("AVI"), QStringLiteral("MPG"), QStringLiteral("VOB"),
        QStringLiteral("WEBM"), QStringLiteral("OGV"), QStringLiteral("3GP"), QStringLiteral("FLV"),
        QStringLiteral("F4V") };
}

// A suffix added here gets all four qualities from audioFormats unless it is overridden there, as
// FLAC is.
QStringList OutputFormatPresets::audioSuffixes()
{
    return { QStringLiteral("MP3"), QStringLiteral("WAV"), QStringLiteral("M4A"), QStringLiteral("WMA"),
        QStringLiteral("AAC"), QStringLiteral("FLAC"), QStringLiteral("AC3"), QStringLiteral("M4R"),
        QStringLiteral("OGG") };
}

// Each entry is repeated as a literal key in deviceFormats. Nothing in the code ties the two
// together, so adding or renaming a group takes the same change in both.
QStringList OutputFormatPresets::deviceGroups()
{
    return { QStringLiteral("Apple"), QStringLiteral("Samsung"), QStringLiteral("Huawei"),
        QStringLiteral("Xiaomi"), QStringLiteral("Sony"), QStringLiteral("Andriod") };
}

// webVideoFormats picks its keys from this list by index, 0 for YouTube up to 7 for Amazon.
// Reordering entries, or inserting one before the end, would put one site's sizes under another's
// name unless the indexes there change too.
QStringList OutputFormatPresets::webVideoSites()
{
    return { QStringLiteral("YouTube"), QStringLiteral("TikTok"), QStringLiteral("Facebook"),
        QStringLiteral("Instagram"), QStringLiteral("Twitter"), QStringLiteral("Likee"),
        QStringLiteral("Vimeo"), QStringLiteral("Amazon") };
}

QMap<QString, QList<VideoFormat>> OutputFormatPresets::videoFormats()
{
    // The default-constructed row comes first, then the named sizes. They are not sorted by size:
    // 4K Video stands last.
    const QList<VideoFormat> common {
        VideoFormat(),
        VideoFormat(1920, 1080, QStringLiteral("HD 1080P")),
        VideoFormat(1280, 720, QStringLiteral("HD 720P")),
        VideoFormat(960, 640, QStringLiteral("640P")),
        VideoFormat(640, 480, QStringLiteral("SD 480P")),
        VideoFormat(4096, 2160, QStringLiteral("4K Video")),
    };
    QMap<QString, QList<VideoFormat>> formats;
    for (const QString& suffix : videoSuffixes())
        formats.insert(suffix, common);
    // Inserting an existing key replaces its value, so the two special cases must follow the loop;
    // placed before it, they would be overwritten by the common rows.
    formats.insert(
        QStringLiteral("VOB"), { VideoFormat(), VideoFormat(720, 480, QStringLiteral("480 DVD-Video")) });
    // There is no default-constructed row here, so row 0 is already a fixed size, 176 by 144.
    formats.insert(QStringLiteral("3GP"),
        { VideoFormat(176, 144, QStringLiteral("3GP1")), VideoFormat(352, 288, QStringLiteral("3GP2")) });
    return formats;
}

// Each position equals its quality number, 0 to 3. A list kept through a language change holds the
// old wording until it is built again.
QList<AVAudioFormat> OutputFormatPresets::audioQualities()
{
    // The class is no QObject and has no tr() of its own, so the context is named by hand. Text
    // not found under that context comes back untranslated.
    return {
        AVAudioFormat(0, QCoreApplication::translate("OutputFormatDialog", "Same as source")),
        AVAudioFormat(1, QCoreApplication::translate("OutputFormatDialog", "High Quality")),
        AVAudioFormat(2, QCoreApplication::translate("OutputFormatDialog", "Medium Quality")),
        AVAudioFormat(3, QCoreApplication::translate("OutputFormatDialog", "Low Quality")),
    };
}

QMap<QString, QList<AVAudioFormat>> OutputFormatPresets::audioFormats()
{
    const QList<AVAudioFormat> qualities = audioQualities();
    QMap<QString, QList<AVAudioFormat>> formats;
    for (const QString& suffix : audioSuffixes())
        formats.insert(suffix, qualities);
    // FLAC is lossless, so graded qualities do not apply and one row remains. This has to follow
    // the loop, which inserts all four.
    formats.insert(QStringLiteral("FLAC"),
        { AVAudioFormat(0, QCoreApplication::translate("OutputFormatDialog", "Same as source")) });
    return formats;
}

// The map sorts the groups, but the rows within a group keep the order written here. Sizes repeat
// between names, as with iPhone 13 and iPhone 12 at 2532 by 1170, so a size alone does not
// identify a device.
QMap<QString, QList<VideoFormat>> OutputFormatPresets::deviceFormats()
{
    QMap<QString, QList<VideoFormat>> formats;
    formats.insert(QStringLiteral("Apple"),
        deviceRows({
            { "iPhone14", 2532, 1170 },
            { "iPhone14 Plus", 2778, 1284 },
            { "iPhone14 Pro", 2556, 1180 },
            { "iPhone 14 Pro Max", 2796, 1290 },
            { "iPhone 13 mini", 2340, 1080 },
            { "iPhone 13", 2532, 1170 },
            { "iPhone 13 Pro", 2532, 1170 },
            { "iPhone 13 Pro Max", 2778, 1284 },
            { "iPhone 12 Pro Max", 2778, 1284 },
            { "iPhone 12", 2532, 1170 },
            { "iPhone 12 mini", 2340, 1080 },
            { "iPhone 11", 1792, 828 },
            { "iPhone 11 Pro", 2436, 1124 },
            { "iPhone 11 Pro Max", 2688, 1242 },
            { "iPhone XR", 1792, 828 },
            { "iPhoneX", 2436, 1125 },
            { "iPhone8 Plus", 1920, 1080 },
            { "iPhone8", 1334, 750 },
            { "iPhone7 Plus", 1920, 1080 },
            { "iPhone7", 1344, 750 },
            { "iPhone6s Plus", 1920, 1080 },
            { "iPhone6 Plus", 1344, 750 },
            { "iPad mini4", 1136, 640 },
            { "iPad pro", 768, 576 },
            { "iPad mini2", 1136, 640 },
            { "iPad Air", 768, 576 },
            { "iPhone 5s", 1136, 640 },
            { "iPhone 5c", 1136, 640 },
            { "Apple TV", 768, 576 },
            { "Apple TV 2", 768, 576 },
            { "Apple New TV", 768, 576 },
        }));
    formats.insert(QStringLiteral("Samsung"),
        deviceRows({
            { "Galaxy S22", 2340, 1080 },
            { "Galaxy S22+", 2340, 1080 },
            { "Galaxy S22 Ultra", 3088, 1440 },
            { "Galaxy S21", 2400, 1080 },
            { "Galaxy S21+", 2400, 1080 },
            { "Galaxy S21 Ultra", 3200, 1440 },
            { "Galaxy S20 FE", 1080, 2400 },
            { "Galaxy S20", 3200, 1440 },
            { "Note20", 3200, 1440 },
            { "Note20 Ultra", 3200, 1440 },
            { "Galaxy Note9", 2960, 1440 },
            { "Galaxy Note8", 2960, 1440 },
            { "Galaxy A60", 2400, 1080 },
            { "Galaxy A70", 2400, 1080 },
            { "Galaxy A80", 2400, 1080 },
            { "Galaxy A90", 2400, 1080 },
            { "Galaxy S9", 2960, 1440 },
            { "Galaxy s6", 854, 480 },
            { "Galaxy s5", 854, 480 },
            { "Galaxy s4", 854, 480 },
            { "Galaxy note", 854, 480 },
            { "Galaxy Captivate", 800, 480 },
            { "Galaxy S III", 854, 480 },
        }));
    formats.insert(QStringLiteral("Huawei"),
        deviceRows({
            { "Mate 50", 2700, 1224 },
            { "Mate 50 E", 2700, 1224 },
            { "Mate 50 Pro", 2616, 1212 },
            { "P50 Pro", 2700, 1228 },
            { "Mate 40", 2376, 1080 },
            { "Mate 40 Pro", 2772, 1344 },
            { "P40 Pro+", 2640, 1200 },
            { "Nova 8/9 Pro", 2676, 1236 },
            { "Mate 30 5G", 2340, 1080 },
            { "Mate 30", 2340, 1080 },
            { "Mate 30 Pro", 2400, 1176 },
            { "P20/P20 Pro", 1920, 1080 },
            { "P30/P30 Pro", 2340, 1080 },
            { "Honor 20/20 Pro", 2340, 1080 },
            { "Mate 20/20X", 2244, 1080 },
            { "Mate 20 Pro", 3120, 1440 },
            { "P10 /Plus", 1920, 1080 },
            { "P9 /Plus", 1920, 1080 },
            { "P8 /Plus", 1920, 1080 },
            { "Mate S", 1920, 1080 },
            { "Mate 10Pro", 1920, 1080 },
            { "Mate 9Pro", 1920, 1080 },
            { "Mate 8Pro", 1920, 1080 },
            { "nove Plus", 1920, 1080 },
        }));
    formats.insert(QStringLiteral("Xiaomi"),
        deviceRows({
            { "Xiaomi 12S", 2400, 1080 },
            { "Xiaomi 12S Pro", 3200, 1440 },
            { "Xiaomi 12S Ultra", 3200, 1440 },
            { "Xiaomi MIX4", 2400, 1080 },
            { "Xiaomi CIVI", 2400, 1080 },
            { "Xiaomi 11 Ultra/Pro", 3200, 1440 },
            { "Xiaomi 11 Young", 2400, 1080 },
            { "Xiaomi 11", 3200, 1440 },
            { "Xiaomi 10/10S", 2340, 1080 },
        }));
    formats.insert(QStringLiteral("Sony"),
        deviceRows({
            { "Xperia Z,ZL,Z1", 1280, 720 },
            { "Xperia S", 1280, 720 },
            { "Xperia X10", 800, 480 },
            { "Xperia X8", 480, 320 },
            { "Vivaz", 480, 320 },
            { "SONY Walkman", 320, 320 },
        }));
    // The first row has 0 for both sides, so code reading these presets must not assume a positive
    // width or height.
    formats.insert(QStringLiteral("Andriod"),
        deviceRows({
            { "Android General", 0, 0 },
            { "Android 1080P", 1920, 1080 },
            { "Android 720P", 1280, 720 },
            { "Android 480P", 720, 480 },
        }));
    return formats;
}

// Key and row site come from the same index in each call, so the two cannot differ within an
// entry.
QMap<QString, QList<VideoFormat>> OutputFormatPresets::webVideoFormats()
{
    // at() requires a valid index, so the list must keep at least eight entries.
    const QStringList sites = webVideoSites();
    QMap<QString, QList<VideoFormat>> formats;
    formats.insert(sites.at(0),
        siteRows(sites.at(0),
            { { "HD 1080P", 1920, 1080 }, { "HD 720P", 1280, 720 }, { "SD 480P", 720, 480 },
                { "SD 360P", 640, 360 } }));
    // Portrait sizes, width below height, as also at indexes 3 and 5.
    formats.insert(sites.at(1),
        siteRows(sites.at(1),
            { { "HD 1080P", 1080, 1920 }, { "HD 720P", 720, 1280 }, { "SD 540P", 540, 960 },
                { "SD 360P", 360, 640 } }));
    // Three rows, without a 1080P one, as at index 7; the other sites have four.
    formats.insert(sites.at(2),
        siteRows(
            sites.at(2), { { "HD 720P", 1280, 720 }, { "SD 480P", 854, 480 }, { "SD 360P", 640, 360 } }));
    formats.insert(sites.at(3),
        siteRows(sites.at(3),
            { { "HD 1080P", 1080, 1920 }, { "HD 720P", 720, 1280 }, { "SD 540P", 480, 854 },
                { "SD 360P", 360, 640 } }));
    formats.insert(sites.at(4),
        siteRows(sites.at(4),
            { { "HD 1080P", 1920, 1080 }, { "HD 720P", 1280, 720 }, { "SD 480P", 854, 480 },
                { "SD 360P", 640, 360 } }));
    formats.insert(sites.at(5),
        siteRows(sites.at(5),
            { { "HD 1080P", 1080, 1920 }, { "HD 720P", 720, 1280 }, { "SD 540P", 540, 960 },
                { "SD 360P", 360, 640 } }));
    formats.insert(sites.at(6),
        siteRows(sites.at(6),
            { { "HD 1080P", 1920, 1080 }, { "HD 720P", 1280, 720 }, { "SD 480P", 640, 480 },
                { "SD 360P", 640, 360 } }));
    formats.insert(sites.at(7),
        siteRows(
            sites.at(7), { { "HD 720P", 1280, 720 }, { "SD 480P", 854, 480 }, { "SD 360P", 640, 360 } }));
    return formats;
}

// The suffix matters only for quality 0: FLAC with 0 gives "Loseless Quality" and MP3 with 0 gives
// "Auto", while 2 takes the qualityText path for both.
QString OutputFormatPresets::audioRowQualityText(const QString& suffix, int quality)
{
    if (quality != 0)
        return AVAudioFormat(quality, QString()).qualityText();
    // The comparison is case-sensitive, so a lower-case "flac" would get "Auto".
    return suffix == QLatin1String("APE") || suffix == QLatin1String("FLAC")
        ? QCoreApplication::translate("OutputFormatDialog", "Loseless Quality")
        : QCoreApplication::translate("OutputFormatDialog", "Auto");
}
