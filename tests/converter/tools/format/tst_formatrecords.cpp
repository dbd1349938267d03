/*
 * Builds the records for an output format and a cut in memory, reads their accessors and compares
 * the results with literals; no window takes part. Many checks come in pairs: a slot ending in
 * _data fills a table, then Qt Test runs the slot without that ending once per row, and QFETCH
 * reads the columns by the names given there. The audio and video helpers build the formats,
 * cutBetween builds the cuts. The slots share no members, so each can run alone. The record types
 * must be known to Qt's meta-type system, since the tables and the last slot carry them in
 * variants.
 */
#include "converter/media/AVCutInfo.h"
#include "converter/media/AVOutputFormat.h"
#include "tests/converter/tools/format/FormatTestSupport.h"
#include "tests/fakes/TestEnvironment.h"

#include <QtTest>

namespace {

using FormatTestSupport::audio;
using FormatTestSupport::video;

// Sets the two time texts and leaves the rest at its defaults, so a duration read from the result
// can come from these texts alone.
AVCutInfo cutBetween(const QString& start, const QString& end)
{
    AVCutInfo cut;
    cut.startTime = start;
    cut.endTime = end;
    return cut;
}

} // namespace

// The output-format and cut records: defaults, constructors, equality and the texts rows and
// buttons show.
class TestFormatRecords : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void videoConstructors();
    void equality_data();
    void equality();
    void videoTexts_data();
    void videoTexts();
    void audioQualityText_data();
    void audioQualityText();
    void displayName_data();
    void displayName();
    void qualityText_data();
    void qualityText();
    void evenSize_data();
    void evenSize();
    void cutDuration_data();
    void cutDuration();
    void cutTexts();
    void cutCopyKeepsEffects();
    void travelsInVariants();
};

// Later slots lean on these values: equality_data uses a default format as its partner, and
// cutTexts expects the -1 position and the empty times in its first text.
void TestFormatRecords::defaults()
{
    const AVOutputFormat format;
    QCOMPARE(format.mediaType, 0);
    QCOMPARE(format.suffix, QStringLiteral("MP3"));
    QVERIFY(!format.noAudio);
    QCOMPARE(format.video.kind, 0);
    QVERIFY(!format.video.custom);
    QVERIFY(format.video.name.isEmpty() && format.video.group.isEmpty());
    QCOMPARE(QSize(format.video.width, format.video.height), QSize(0, 0));
    QCOMPARE(format.audio.quality, 0);
    QVERIFY(format.audio.description.isEmpty());
    QVERIFY(!format.audio.useCodecSettings && !format.audio.resetCodec);
    QVERIFY(!format.hasResolution());

    const AVCutInfo cut;
    // The position starts at -1 and not at 0, so an untouched record differs from a crop placed at
    // the top left corner, which is 0, 0.
    QCOMPARE(QPoint(cut.x, cut.y), QPoint(-1, -1));
    QCOMPARE(QSize(cut.width, cut.height), QSize(0, 0));
    QCOMPARE(QSize(cut.frameWidth, cut.frameHeight), QSize(0, 0));
    QCOMPARE(cut.outputSize, QSize(0, 0));
    QVERIFY(cut.startTime.isEmpty() && cut.endTime.isEmpty());
    QVERIFY(!cut.hasCrop());
    const AVAudioEffects& effects = cut.effects;
    QVERIFY(!effects.trim && !effects.fadeIn && !effects.fadeOut && !effects.changeSpeed
        && !effects.changeVolume && !effects.reverse && !effects.normalize);
    // Speed and volume start at 1.0 although their switches are off; the other effects are checked
    // through their switches alone.
    QCOMPARE(effects.speed, 1.0);
    QCOMPARE(effects.volume, 1.0);
}

void TestFormatRecords::videoConstructors()
{
    const VideoFormat preset(1920, 1080, QStringLiteral("HD 1080P"));
    QCOMPARE(preset.kind, 0);
    QVERIFY(!preset.custom);
    QVERIFY(preset.group.isEmpty());

    // The type of the fourth argument picks the constructor: a bool sets custom, an int sets kind,
    // a QString sets group. Writing 1 where true is meant would therefore compile and produce kind
    // 1 with custom false.
    const VideoFormat user(1280, 720, QStringLiteral("1280*720"), true);
    QVERIFY(user.custom);
    QCOMPARE(user.kind, 0);

    const VideoFormat device(2532, 1170, QStringLiteral("iPhone 13"), 1);
    QCOMPARE(device.kind, 1);
    QVERIFY(!device.custom);

    // The string has to be a QString already. A bare character literal converts to bool by a
    // standard conversion, which overload resolution ranks above the class conversion to QString.
    // The portrait size is kept as given, 1080 wide and 1920 high, without swapping the sides.
    const VideoFormat site(1080, 1920, QStringLiteral("HD 1080P"), QStringLiteral("TikTok"));
    QCOMPARE(site.group, QStringLiteral("TikTok"));
    QCOMPARE(site.kind, 0);
    QVERIFY(!site.custom);
    QCOMPARE(QSize(site.width, site.height), QSize(1080, 1920));
}

// The video pairs built around hd change one property at a time, so a row expecting false points
// at a property that the operator compares, and one expecting true at a property it ignores.
void TestFormatRecords::equality_data()
{
    QTest::addColumn<AVOutputFormat>("a");
    QTest::addColumn<AVOutputFormat>("b");
    QTest::addColumn<bool>("equal");

    const AVOutputFormat plain;
    AVOutputFormat silent;
    // The muted flag and the codec settings take no part in the comparison. Code that has to
    // notice a change in them must look at those fields itself, because == reports no difference.
    silent.noAudio = true;
    AVOutputFormat codec;
    codec.audio.useCodecSettings = true;
    codec.audio.resetCodec = true;
    codec.audio.codec = QStringLiteral("aac");
    codec.audio.sampleRate = QStringLiteral("44100");
    codec.audio.channels = QStringLiteral("2");
    const VideoFormat hd(1280, 720, QStringLiteral("HD 720P"));

    QTest::newRow("two defaults") << plain << plain << true;
    QTest::newRow("only noAudio differs") << plain << silent << true;
    QTest::newRow("only codec settings differ") << plain << codec << true;
    // The suffix is compared with its case, so MP4 and mp4 are different formats here even though
    // displayName shows both in capitals.
    QTest::newRow("suffix case") << video(QStringLiteral("MP4"), hd) << video(QStringLiteral("mp4"), hd)
                                 << false;
    QTest::newRow("media type") << video(QStringLiteral("MP3"), VideoFormat()) << plain << false;
    // Kind 1 against kind 0 still compares equal when size, name, group and custom agree. A test
    // that cares about the kind needs its own check next to the comparison, as travelsInVariants
    // has.
    QTest::newRow("device kind is not compared")
        << video(QStringLiteral("MP4"), VideoFormat(1280, 720, QStringLiteral("HD 720P"), 1))
        << video(QStringLiteral("MP4"), hd) << true;
    QTest::newRow("web-video site") << video(
        QStringLiteral("MP4"), VideoFormat(1280, 720, QStringLiteral("HD 720P"), QStringLiteral("YouTube")))
                                    << video(QStringLiteral("MP4"), hd) << false;
    QTest::newRow("user size") << video(
        QStringLiteral("MP4"), VideoFormat(1280, 720, QStringLiteral("HD 720P"), true))
                               << video(QStringLiteral("MP4"), hd) << false;
    QTest::newRow("video name") << video(QStringLiteral("MP4"), VideoFormat(1280, 720, QStringLiteral("720")))
                                << video(QStringLiteral("MP4"), hd) << false;
    QTest::newRow("video height") << video(
        QStringLiteral("MP4"), VideoFormat(1280, 721, QStringLiteral("HD 720P")))
                                  << video(QStringLiteral("MP4"), hd) << false;
    QTest::newRow("audio quality") << audio(QStringLiteral("MP3"), 1, QStringLiteral("High Quality"))
                                   << audio(QStringLiteral("MP3"), 2, QStringLiteral("High Quality"))
                                   << false;
    // The description is compared as shown text. The same quality 1 picked under two interface
    // languages therefore gives two unequal formats.
    QTest::newRow("audio description language")
        << audio(QStringLiteral("MP3"), 1, QStringLiteral("High Quality"))
        << audio(QStringLiteral("MP3"), 1, QStringLiteral("Hohe Qualität")) << false;
}

// Both directions and the negated operator are checked, so an asymmetric comparison or a != that
// disagrees with == fails on the row that reveals it.
void TestFormatRecords::equality()
{
    QFETCH(AVOutputFormat, a);
    QFETCH(AVOutputFormat, b);
    QFETCH(bool, equal);
    QCOMPARE(a == b, equal);
    QCOMPARE(b == a, equal);
    QCOMPARE(a != b, !equal);
}

// The description takes the name first, then the size, then the source wording; the resolution
// ignores the name. A plain literal may fill a QString column, because Qt Test turns it into a
// QString when the row is written.
void TestFormatRecords::videoTexts_data()
{
    QTest::addColumn<VideoFormat>("format");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("resolution");

    QTest::newRow("same as source") << VideoFormat() << "Same as Source"
                                    << "Auto";
    // A size counts only when both sides are set. With 1920 and 0 the text is Auto, not 1920*0.
    QTest::newRow("width without height keeps the source size")
        << VideoFormat(1920, 0, QString()) << "Same as Source"
        << "Auto";
    QTest::newRow("named preset") << VideoFormat(1280, 720, QStringLiteral("HD 720P")) << "HD 720P"
                                  << "1280*720";
    QTest::newRow("unnamed size") << VideoFormat(1000, 500, QString()) << "1000*500"
                                  << "1000*500";
    // A name wins even without a size: the description shows it, while the resolution still falls
    // back to Auto.
    QTest::newRow("named source-size device")
        << VideoFormat(0, 0, QStringLiteral("Android General"), 1) << "Android General"
        << "Auto";
}

void TestFormatRecords::videoTexts()
{
    QFETCH(VideoFormat, format);
    QFETCH(QString, description);
    QFETCH(QString, resolution);
    QCOMPARE(format.description(), description);
    QCOMPARE(format.resolutionText(), resolution);
}

// Valid qualities run from 0 to 3. Values on either side, 4 and -1, give an empty text instead of
// the nearest rate. Quality 0 reads auto in small letters, unlike the Auto of a video without a
// size.
void TestFormatRecords::audioQualityText_data()
{
    QTest::addColumn<int>("quality");
    QTest::addColumn<QString>("text");
    QTest::newRow("source") << 0 << "auto";
    QTest::newRow("high") << 1 << "320kbps";
    QTest::newRow("medium") << 2 << "256kbps";
    QTest::newRow("low") << 3 << "128kbps";
    QTest::newRow("unknown above") << 4 << "";
    QTest::newRow("unknown below") << -1 << "";
}

void TestFormatRecords::audioQualityText()
{
    QFETCH(int, quality);
    QFETCH(QString, text);
    QCOMPARE(AVAudioFormat(quality, QString()).qualityText(), text);
}

// Three shapes of name are covered. A device shows its own name without the suffix, a web-video
// preset shows site and name, and other formats show the suffix in capitals followed by the name
// or description.
void TestFormatRecords::displayName_data()
{
    QTest::addColumn<AVOutputFormat>("format");
    QTest::addColumn<QString>("name");

    QTest::newRow("video preset") << video(
        QStringLiteral("mp4"), VideoFormat(1920, 1080, QStringLiteral("HD 1080P")))
                                  << "MP4 HD 1080P";
    QTest::newRow("video same as source") << video(QStringLiteral("MKV"), VideoFormat()) << "MKV";
    // The name x is dropped because the height is 0; without a full size a plain video shows its
    // suffix only.
    QTest::newRow("video with one side 0")
        << video(QStringLiteral("MKV"), VideoFormat(1920, 0, QStringLiteral("x"))) << "MKV";
    QTest::newRow("user size") << video(
        QStringLiteral("MOV"), VideoFormat(1280, 720, QStringLiteral("1280*720"), true))
                               << "MOV 1280*720";
    QTest::newRow("device") << video(
        QStringLiteral("MP4"), VideoFormat(2532, 1170, QStringLiteral("iPhone 13"), 1))
                            << "iPhone 13";
    // The size rule does not apply to devices, so this one keeps its name at 0 by 0.
    QTest::newRow("device at source size")
        << video(QStringLiteral("MP4"), VideoFormat(0, 0, QStringLiteral("Android General"), 1))
        << "Android General";
    QTest::newRow("web video") << video(
        QStringLiteral("MP4"), VideoFormat(1920, 1080, QStringLiteral("HD 1080P"), QStringLiteral("YouTube")))
                               << "YouTube HD 1080P";
    QTest::newRow("audio high") << audio(QStringLiteral("mp3"), 1, QStringLiteral("High Quality"))
                                << "MP3 High Quality";
    // Quality 0 drops the description just as a missing size drops a video name, leaving FLAC
    // alone.
    QTest::newRow("audio same as source")
        << audio(QStringLiteral("FLAC"), 0, QStringLiteral("Same as source")) << "FLAC";
    AVOutputFormat other = audio(QStringLiteral("MP3"), 1, QStringLiteral("High Quality"));
    // The suffix and description are still filled in, so the empty result comes from the media
    // type alone and not from missing texts.
    other.mediaType = 2;
    QTest::newRow("other media type") << other << "";
}

void TestFormatRecords::displayName()
{
    QFETCH(AVOutputFormat, format);
    QFETCH(QString, name);
    QCOMPARE(format.displayName(), name);
}

// One accessor serves both kinds of format: for video it gives the resolution text, for audio the
// rate text. An unknown media type gives an empty text even with quality 3 set.
void TestFormatRecords::qualityText_data()
{
    QTest::addColumn<AVOutputFormat>("format");
    QTest::addColumn<QString>("text");
    QTest::newRow("video size") << video(
        QStringLiteral("MP4"), VideoFormat(1280, 720, QStringLiteral("HD 720P")))
                                << "1280*720";
    QTest::newRow("video source size") << video(QStringLiteral("MP4"), VideoFormat()) << "Auto";
    QTest::newRow("audio") << audio(QStringLiteral("MP3"), 3, QStringLiteral("Low Quality")) << "128kbps";
    AVOutputFormat other = audio(QStringLiteral("MP3"), 3, QString());
    other.mediaType = 5;
    QTest::newRow("other media type") << other << "";
}

void TestFormatRecords::qualityText()
{
    QFETCH(AVOutputFormat, format);
    QFETCH(QString, text);
    QCOMPARE(format.qualityText(), text);
}

// An odd side goes up by one and never down: 853 by 481 becomes 854 by 482. Zero stays zero, so a
// format without its own size does not gain one by the rounding.
void TestFormatRecords::evenSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("even");
    QTest::newRow("odd raised") << QSize(853, 481) << QSize(854, 482);
    QTest::newRow("even kept") << QSize(1280, 720) << QSize(1280, 720);
    QTest::newRow("source size") << QSize(0, 0) << QSize(0, 0);
}

void TestFormatRecords::evenSize()
{
    QFETCH(QSize, size);
    QFETCH(QSize, even);
    QCOMPARE(
        video(QStringLiteral("MP4"), VideoFormat(size.width(), size.height(), QString())).evenSize(), even);
}

// The difference is cut to whole seconds, except that a positive one below a second counts as 1.
// So 0.9 minus 0.2 gives 1, while 65.999 gives 65 and equal times give 0.
void TestFormatRecords::cutDuration_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    // Qt Test checks the type of a value against its column at run time, so the numbers below are
    // written as qint64(...); a plain int would abort the test.
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("below a second counts as one") << "00:00:10.200"
                                                  << "00:00:10.900" << qint64(1) << "00:00:01";
    QTest::newRow("truncated") << "00:00:10.000"
                               << "00:01:15.999" << qint64(65) << "00:01:05";
    QTest::newRow("equal") << "00:00:10.000"
                           << "00:00:10.000" << qint64(0) << "00:00:00";
    // Empty times behave like equal ones and give a duration of 0, not an error value.
    QTest::newRow("empty") << ""
                           << "" << qint64(0) << "00:00:00";
    // One hour, two minutes and three seconds are 3600 + 120 + 3 = 3723.
    QTest::newRow("hours") << "00:00:00.000"
                           << "01:02:03.000" << qint64(3723) << "01:02:03";
}

void TestFormatRecords::cutDuration()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    const AVCutInfo cut = cutBetween(start, end);
    QCOMPARE(cut.durationSeconds(), seconds);
    QCOMPARE(cut.durationText(), text);
}

// One record is filled in step by step, and each expected text depends on what is still unset at
// that point. Moving an assignment changes the texts checked after it.
void TestFormatRecords::cutTexts()
{
    AVCutInfo cut;
    QCOMPARE(cut.toString(),
        QStringLiteral("x: -1, y: -1, width: 0, height: 0, source video width: 0, source video height: 0, "
                       "start time: , end time: "));

    // Width and height are both still 0, so both sides come from the source video.
    cut.sourceVideoWidth = 1920;
    cut.sourceVideoHeight = 1080;
    QCOMPARE(cut.cropSizeText(), QStringLiteral("1920*1080"));
    // Each side falls back on its own: the width is now the crop's 640, the height is still 0 and
    // stays at the source's 1080.
    cut.width = 640;
    QCOMPARE(cut.cropSizeText(), QStringLiteral("640*1080"));

    // This duration is taken from the seconds in the effects, as the time texts are still empty
    // here. The difference is cut, not the two ends: 10.2 - 2.7 = 7.5 gives 7, while cutting first
    // would give 10 - 2 = 8.
    cut.effects.startSeconds = 2.7;
    cut.effects.endSeconds = 10.2;
    QCOMPARE(cut.rangeDurationText(), QStringLiteral("00:00:07"));

    // With the record filled, toString prints the raw fields in the same fixed order as before.
    // The seconds set in the effects do not appear in it.
    cut.x = 4;
    cut.y = 6;
    cut.height = 360;
    cut.startTime = QStringLiteral("00:00:01.000");
    cut.endTime = QStringLiteral("00:00:09.500");
    QCOMPARE(cut.toString(),
        QStringLiteral(
            "x: 4, y: 6, width: 640, height: 360, source video width: 1920, source video height: 1080, "
            "start time: 00:00:01.000, end time: 00:00:09.500"));
}

// The switches, the speed and the volume all move away from their defaults, so an effect lost in
// copying would show up as a default value in the copy.
void TestFormatRecords::cutCopyKeepsEffects()
{
    AVCutInfo cut;
    // A reference into cut, so the assignments below change the record itself; they have to come
    // before the copy is taken.
    AVAudioEffects& e = cut.effects;
    e.trim = e.fadeIn = e.fadeOut = e.changeSpeed = e.changeVolume = e.reverse = e.normalize = true;
    e.startSeconds = 1.5;
    e.endSeconds = 9.25;
    e.fadeInSeconds = 2;
    e.fadeOutSeconds = 3;
    e.speed = 1.75;
    e.volume = 0.5;

    const AVCutInfo copy = cut;
    const AVAudioEffects& c = copy.effects;
    QVERIFY(c.trim && c.fadeIn && c.fadeOut && c.changeSpeed && c.changeVolume && c.reverse && c.normalize);
    QCOMPARE(c.startSeconds, 1.5);
    QCOMPARE(c.endSeconds, 9.25);
    QCOMPARE(c.fadeInSeconds, 2.0);
    QCOMPARE(c.fadeOutSeconds, 3.0);
    QCOMPARE(c.speed, 1.75);
    QCOMPARE(c.volume, 0.5);
}

// Formats reach receivers and signal spies inside a QVariant, so the round trip must keep every
// compared field and the registered names must be the plain type names.
void TestFormatRecords::travelsInVariants()
{
    const AVOutputFormat format
        = video(QStringLiteral("MP4"), VideoFormat(1080, 2400, QStringLiteral("Galaxy S20 FE"), 1));
    const QVariant variant = QVariant::fromValue(format);
    QCOMPARE(QMetaType::typeName(variant.userType()), "AVOutputFormat");
    const AVOutputFormat back = variant.value<AVOutputFormat>();
    QCOMPARE(back, format);
    // Needed beside the comparison above, which would also accept a copy whose kind had fallen
    // back to 0.
    QCOMPARE(back.video.kind, 1);
    QCOMPARE(QMetaType::typeName(QVariant::fromValue(format.video).userType()), "VideoFormat");
    QCOMPARE(QMetaType::typeName(QVariant::fromValue(AVCutInfo()).userType()), "AVCutInfo");
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output is
// included after it; without that its meta-object code would not be linked.
HARLUNE_TEST_GUILESS_MAIN(TestFormatRecords)
#include "tst_formatrecords.moc"
