/*
 * Checks how a format, a cut and a compress setting become the ffmpeg argument lists for
 * converting, remuxing and extracting sound, along with the size, time and crop helpers behind
 * them. Most slots compare lists row by row without starting ffmpeg; the last three run it on
 * small generated clips and probe what was written. The hardware switches, the encoder finder and
 * the usage event sender are shared by the whole process, so init() sets a known state before a
 * row and cleanup() removes the hooks after it.
 */
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"
#include "tests/fakes/TestMedia.h"

#include "converter/app/Config.h"
#include "converter/app/StoragePath.h"
#include "converter/media/AVCutInfo.h"
#include "converter/media/AVOutputFormat.h"
#include "converter/media/CompressSetting.h"
#include "converter/media/ConvertArgs.h"

#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Both names hold the same path: in fills the input column of a row, and inPath stands in the
// expected list.
const QString in = QStringLiteral("/src/in.mp4");
const QString inPath = QStringLiteral("/src/in.mp4");

// mediaType 1 selects the video branch of the builder. A width and height of 0 mean that the
// source size is kept.
AVOutputFormat videoFormat(const QString& suffix, int width = 0, int height = 0)
{
    AVOutputFormat format;
    format.mediaType = 1;
    format.suffix = suffix;
    format.video.width = width;
    format.video.height = height;
    return format;
}

// mediaType 0 selects the sound branch. Quality 0 adds no bitrate argument, while 1 to 3 choose a
// fixed one.
AVOutputFormat audioFormat(const QString& suffix, int quality = 0)
{
    AVOutputFormat format;
    format.mediaType = 0;
    format.suffix = suffix;
    format.audio.quality = quality;
    return format;
}

// The format is taken by value, so the caller's record stays unchanged and calls can be nested
// inside a row.
AVOutputFormat withCodec(
    AVOutputFormat format, const QString& codec, const QString& rate, const QString& channels)
{
    format.audio.useCodecSettings = true;
    format.audio.codec = codec;
    format.audio.sampleRate = rate;
    format.audio.channels = channels;
    return format;
}

// A row's cut as made from a probed 1080p video, untouched by the user.
AVCutInfo videoCut()
{
    AVCutInfo cut;
    cut.sourceVideoWidth = 1920;
    cut.sourceVideoHeight = 1080;
    return cut;
}

// What the audio trimmer saves: range, speed and volume always set.
AVCutInfo trimmedCut(double start, double end)
{
    AVCutInfo cut = videoCut();
    cut.effects.trim = true;
    cut.effects.startSeconds = start;
    cut.effects.endSeconds = end;
    cut.effects.changeSpeed = true;
    cut.effects.changeVolume = true;
    return cut;
}

// Bitrates are in bits per second, and 0 stands for a rate that could not be read from the source.
// The quality matters only in that unknown case.
CompressSetting compression(double ratio, int videoBitrate, int audioBitrate, int quality = 20)
{
    CompressSetting setting;
    setting.ratio = ratio;
    setting.videoBitrate = videoBitrate;
    setting.audioBitrate = audioBitrate;
    setting.quality = quality;
    return setting;
}

QStringList h264Aac()
{
    return { "-c:v", "h264", "-pix_fmt", "yuv420p", "-profile:v", "main", "-c:a", "aac" };
}

// Gives an empty string when ffmpeg is not in the PATH, so the slots that use it go through
// HARLUNE_REQUIRE_PROGRAMS before they run anything.
QString ffmpegProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}

// True only when the program started, ended by itself within 60 seconds and returned exit code 0.
bool runTool(const QString& program, const QStringList& args, QByteArray* out = nullptr)
{
    QProcess process;
    process.start(program, args);
    // waitForFinished() is also false when the program could not be started. After a timeout, the
    // QProcess destructor kills the process on return.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return false;
    // Output is handed over before the exit code is looked at, so a caller gets it for a failed
    // run too.
    if (out)
        *out = process.readAllStandardOutput();
    return process.exitCode() == 0;
}

double probedDuration(const QString& file)
{
    return TestMedia::probe(file)
        .value(QStringLiteral("format"))
        .toObject()
        .value(QStringLiteral("duration"))
        .toString()
        .toDouble();
}

} // namespace

class TestArgsConvert final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void records_data();
    void records();
    void durationSeconds_data();
    void durationSeconds();
    void secondsToTimeText_data();
    void secondsToTimeText();
    void cropFilter_data();
    void cropFilter();
    void audioQuality_data();
    void audioQuality();

    void convert_data();
    void convert();
    void stillPictureForSoundSources();
    void remux_data();
    void remux();
    void extractAudio();

    void remuxCutsTheRangeAsked();
    void videoWithoutSoundAcceptsAudioFilters();
    void oddSizedSourcesEncode_data();
    void oddSizedSourcesEncode();

private:
    // Usage events sent since init(), in order, so a row can check that exactly the expected ones
    // were sent.
    QStringList m_events;
    // Codecs the builder asked the hardware finder about; filled by the finder that convert()
    // installs.
    QStringList m_askedCodecs;
};

// Runs before every row, not just once per slot, so events and switches left by one row can't
// reach the next.
void TestArgsConvert::init()
{
    m_events.clear();
    m_askedCodecs.clear();
    setUsageEventSender([this](const QString& event) { m_events << event; });
    // Config is one shared instance and convert() changes both switches, so they are turned off
    // again here.
    Config::instance()->setHardwareAccelerationEnabled(false);
    Config::instance()->setUltrafastConversionEnabled(false);
}

// Runs even when a check has failed and left the slot early. The finder set in convert() refers to
// that function's local variables and the sender refers to this object, so neither may stay
// installed.
void TestArgsConvert::cleanup()
{
    setUsageEventSender(nullptr);
    setHardwareEncoderFinder(nullptr);
}

void TestArgsConvert::records_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QSize>("evenSize");
    QTest::addColumn<bool>("hasResolution");

    QTest::newRow("even") << 1280 << 720 << QSize(1280, 720) << true;
    // Odd sides are rounded up: 853 becomes 854 and 481 becomes 482.
    QTest::newRow("odd") << 853 << 481 << QSize(854, 482) << true;
    QTest::newRow("source size") << 0 << 0 << QSize(0, 0) << false;
    // A single known side does not count as a resolution; both must be set.
    QTest::newRow("width only") << 1920 << 0 << QSize(1920, 0) << false;
}

void TestArgsConvert::records()
{
    QFETCH(int, width);
    QFETCH(int, height);
    const AVOutputFormat format = videoFormat(QStringLiteral("MP4"), width, height);
    QTEST(format.evenSize(), "evenSize");
    QTEST(format.hasResolution(), "hasResolution");
}

void TestArgsConvert::durationSeconds_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<qint64>("seconds");

    // The difference is 0.7 seconds, yet 1 is expected: a range that is short but not empty must
    // not look like no range.
    QTest::newRow("below a second") << "00:00:10.200"
                                    << "00:00:10.900" << qint64(1);
    // From one second up the fraction is cut off: 75.999 - 10 = 65.999 gives 65.
    QTest::newRow("truncated") << "00:00:10.000"
                               << "00:01:15.999" << qint64(65);
    // Raising to 1 does not apply here, since an empty range has to stay 0.
    QTest::newRow("equal") << "00:00:10.000"
                           << "00:00:10.000" << qint64(0);
    // Empty texts count as time zero, which also makes the "hours" row measure from the beginning.
    QTest::newRow("empty") << ""
                           << "" << qint64(0);
    // A reversed range keeps its sign and is not clamped, so code using the result has to expect
    // negative values.
    QTest::newRow("reversed") << "00:00:20.000"
                              << "00:00:10.000" << qint64(-10);
    QTest::newRow("hours") << ""
                           << "02:00:00.000" << qint64(7200);
}

void TestArgsConvert::durationSeconds()
{
    AVCutInfo cut;
    QFETCH(QString, start);
    QFETCH(QString, end);
    cut.startTime = start;
    cut.endTime = end;
    QTEST(cut.durationSeconds(), "seconds");
}

void TestArgsConvert::secondsToTimeText_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");

    // 3725.9 is 1 hour, 2 minutes and 5.9 seconds; rounding instead of cutting would give
    // 01:02:06.
    QTest::newRow("fraction dropped") << 3725.9 << "01:02:05";
    // Hours do not wrap into days and may take more than two digits: 360000 / 3600 = 100.
    QTest::newRow("hundred hours") << 360000.0 << "100:00:00";
    QTest::newRow("zero") << 0.0 << "00:00:00";
    QTest::newRow("just below a minute") << 59.99 << "00:00:59";
}

void TestArgsConvert::secondsToTimeText()
{
    QFETCH(double, seconds);
    // The leading :: is needed because the slot has the same name and would hide the free
    // function.
    QTEST(::secondsToTimeText(seconds), "text");
}

// The crop is drawn on a preview of size "frame" and has to be scaled to the pixels of "source".
// ffmpeg's crop filter reads width:height:x:y, so the position comes after the size.
void TestArgsConvert::cropFilter_data()
{
    QTest::addColumn<QRect>("crop");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QSize>("source");
    QTest::addColumn<bool>("hasCrop");
    QTest::addColumn<QString>("filter");

    // The source is three times the preview, so 320x180 at 100,50 becomes 960x540 at 300,150.
    QTest::newRow("mapped to source pixels")
        << QRect(100, 50, 320, 180) << QSize(640, 360) << QSize(1920, 1080) << true << "crop=960:540:300:150";
    // The scale is 1000 / 300 = 3.33: 101 gives 336.67 and is cut to 336, 51 gives 170, and the
    // offset 1 gives 3.
    QTest::newRow("truncated")
        << QRect(1, 1, 101, 51) << QSize(300, 300) << QSize(1000, 1000) << true << "crop=336:170:3:3";
    // Odd crop sides go down, unlike output sizes, which go up: a larger crop could reach past the
    // edge of the picture. The offset 3 may stay odd.
    QTest::newRow("odd sides made even")
        << QRect(2, 3, 101, 51) << QSize(320, 240) << QSize(320, 240) << true << "crop=100:50:2:3";
    // One side smaller than the picture is enough to make it a crop.
    QTest::newRow("full width, bars cut")
        << QRect(0, 50, 640, 180) << QSize(640, 360) << QSize(1920, 1080) << true << "crop=1920:540:0:150";
    // The filter text is still built here, so hasCrop() and not an empty text tells that nothing
    // is cut away.
    QTest::newRow("whole picture is no crop")
        << QRect(0, 0, 640, 360) << QSize(640, 360) << QSize(1920, 1080) << false << "crop=1920:1080:0:0";
    // Without a preview width there is no scale to compute, so the filter is empty although
    // hasCrop() is true. The two answers have to be checked separately.
    QTest::newRow("unknown preview") << QRect(10, 10, 100, 100) << QSize(0, 360) << QSize(1920, 1080) << true
                                     << "";
    // -1, -1 with no size is the state of a cut on which no crop was drawn.
    QTest::newRow("untouched") << QRect(-1, -1, 0, 0) << QSize(0, 0) << QSize(1920, 1080) << false << "";
}

void TestArgsConvert::cropFilter()
{
    QFETCH(QRect, crop);
    QFETCH(QSize, frame);
    QFETCH(QSize, source);
    AVCutInfo cut;
    cut.x = crop.x();
    cut.y = crop.y();
    cut.width = crop.width();
    cut.height = crop.height();
    cut.frameWidth = frame.width();
    cut.frameHeight = frame.height();
    cut.sourceVideoWidth = source.width();
    cut.sourceVideoHeight = source.height();
    QTEST(cut.hasCrop(), "hasCrop");
    QTEST(::cropFilter(cut), "filter");
}

void TestArgsConvert::audioQuality_data()
{
    QTest::addColumn<int>("quality");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("high") << 1 << QStringList { "-ab", "320000" }
                          << QStringList { "export_files_resolution_High_Quality" };
    QTest::newRow("medium") << 2 << QStringList { "-ab", "256000" }
                            << QStringList { "export_files_resolution_Medium_Quality" };
    // Low quality sets a bitrate like the others but sends no usage event.
    QTest::newRow("low, no event") << 3 << QStringList { "-ab", "128000" } << QStringList();
    QTest::newRow("same as source") << 0 << QStringList() << QStringList();
    // A value outside 1 to 3 behaves like "same as source" and does not fail.
    QTest::newRow("unknown") << 7 << QStringList() << QStringList();
}

void TestArgsConvert::audioQuality()
{
    QFETCH(int, quality);
    // This call also sends the usage event, so it has to come before the check of m_events.
    QTEST(audioQualityArgs(quality), "args");
    QTEST(m_events, "events");
}

void TestArgsConvert::convert_data()
{
    QTest::addColumn<AVOutputFormat>("format");
    QTest::addColumn<AVCutInfo>("cut");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("hardware");
    QTest::addColumn<bool>("ultrafast");
    // What the hardware detection answers, per codec ("h264=...;vp9=...").
    QTest::addColumn<QString>("encoders");
    QTest::addColumn<bool>("compressing");
    QTest::addColumn<CompressSetting>("setting");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("events");

    const QString out = QStringLiteral("/tmp/out.mp4");
    // Placeholder for rows that don't compress; convert() passes a null pointer for them, so its
    // values are not read.
    const CompressSetting none;
    const QStringList noEvents;

    QTest::newRow("mp4 with a size") << videoFormat("MP4", 1280, 720) << videoCut() << in << out << false
                                     << false << "" << false << none
                                     << (QStringList { "-hide_banner", "-y", "-i", inPath } + h264Aac()
                                            + QStringList { "-s", "1280x720", out })
                                     << noEvents;
    // yuv420p stores colour at half the width and height, so H.264 encoding needs even sides. 853
    // becomes 854, while 480 is already even.
    QTest::newRow("odd size made even")
        << videoFormat("mp4", 853, 480) << videoCut() << in << out << false << false << "" << false << none
        << (QStringList { "-hide_banner", "-y", "-i", inPath } + h264Aac()
               + QStringList { "-s", "854x480", out })
        << noEvents;
    // -hwaccel is an input option and has to stand before -i. The found encoder takes the place of
    // the table's whole list, so -c:a and the profile are missing, and this encoder gets nv12
    // frames.
    QTest::newRow("hardware qsv") << videoFormat("MP4") << videoCut() << in << out << true << false
                                  << "h264=h264_qsv" << false << none
                                  << QStringList { "-hide_banner", "-y", "-hwaccel", "auto", "-i", inPath,
                                         "-c:v", "h264_qsv", "-pix_fmt", "nv12", out }
                                  << noEvents;
    // This encoder gets no pixel format, but FLV keeps its 11025 Hz sample rate even without the
    // table's codecs.
    QTest::newRow("hardware nvenc flv") << videoFormat("FLV") << videoCut() << in << out << true << false
                                        << "h264=h264_nvenc" << false << none
                                        << QStringList { "-hide_banner", "-y", "-hwaccel", "auto", "-i",
                                               inPath, "-c:v", "h264_nvenc", "-ar", "11025", out }
                                        << noEvents;
    // An empty answer from the finder means software encoding with libx264; decoding may still use
    // the hardware.
    QTest::newRow("hardware none found")
        << videoFormat("mkv") << videoCut() << in << out << true << false << "" << false << none
        << QStringList { "-hide_banner", "-y", "-hwaccel", "auto", "-i", inPath, "-c:v", "libx264", out }
        << noEvents;
    // The H.264 encoder on offer is not used for WMV, and with hardware on the table's codecs are
    // left out as well, so ffmpeg chooses by itself.
    QTest::newRow("hardware wmv has no codec")
        << videoFormat("WMV") << videoCut() << in << out << true << false << "h264=h264_qsv" << false << none
        << QStringList { "-hide_banner", "-y", "-hwaccel", "auto", "-i", inPath, out } << noEvents;
    // WebM asks for a VP9 encoder rather than an H.264 one. When none is found, as in the next
    // row, no codec is named at all.
    QTest::newRow("hardware webm vp9")
        << videoFormat("WEBM") << videoCut() << in << out << true << false << "vp9=vp9_qsv" << false << none
        << QStringList { "-hide_banner", "-y", "-hwaccel", "auto", "-i", inPath, "-c:v", "vp9_qsv", out }
        << noEvents;
    QTest::newRow("hardware webm none")
        << videoFormat("WEBM") << videoCut() << in << out << true << false << "" << false << none
        << QStringList { "-hide_banner", "-y", "-hwaccel", "auto", "-i", inPath, out } << noEvents;
    // 3GP keeps its table codecs even with hardware on; only -hwaccel is added.
    QTest::newRow("hardware 3gp uses the table")
        << videoFormat("3GP") << videoCut() << in << out << true << false << "h264=h264_qsv" << false << none
        << QStringList { "-hide_banner", "-y", "-hwaccel", "auto", "-i", inPath, "-c:v", "h263", "-c:a",
               "amr_nb", "-ar", "8000", "-ac", "1", "-b:v", "200k", "-b:a", "12.2k", out }
        << noEvents;
    QTest::newRow("ultrafast") << videoFormat("MP4") << videoCut() << in << out << false << true << ""
                               << false << none
                               << (QStringList { "-hide_banner", "-y", "-i", inPath } + h264Aac()
                                      + QStringList { "-preset", "veryfast", out })
                               << noEvents;
    // 20000000 * 0.7 is 14000k, which is held at 8000k for 1920x1080. Hardware and ultrafast are
    // both on in this row, yet neither -hwaccel nor -preset may appear while compressing.
    QTest::newRow("compressing 1080p caps at 8000k")
        << videoFormat("MP4", 1920, 1080) << videoCut() << in << out << true << true << "h264=h264_qsv"
        << true << compression(0.7, 20000000, 128000)
        << (QStringList { "-hide_banner", "-y", "-i", inPath } + h264Aac()
               + QStringList { "-s", "1920x1080", "-b:v", "8000k", "-maxrate:v", "8000k", "-bufsize:v",
                   "8000k", out })
        << noEvents;
    // The same rate and ratio give 14000k here, so the 8000k cap does not apply to the larger
    // size.
    QTest::newRow("compressing 4k keeps the rate")
        << videoFormat("MP4", 3840, 2160) << videoCut() << in << out << false << false << "" << true
        << compression(0.7, 20000000, 0)
        << (QStringList { "-hide_banner", "-y", "-i", inPath } + h264Aac()
               + QStringList { "-s", "3840x2160", "-b:v", "14000k", "-maxrate:v", "14000k", "-bufsize:v",
                   "14000k", out })
        << noEvents;
    // 1234567 / 1000 is 1234.567, written with six significant digits. Without a chosen size there
    // is no -s either.
    QTest::newRow("compressing writes six digits")
        << videoFormat("MP4") << videoCut() << in << out << false << false << "" << true
        << compression(1.0, 1234567, 0)
        << (QStringList { "-hide_banner", "-y", "-i", inPath } + h264Aac()
               + QStringList { "-b:v", "1234.57k", "-maxrate:v", "1234.57k", "-bufsize:v", "1234.57k", out })
        << noEvents;
    // 32000 * 0.5 is 16k, below the 24k floor expected for WMA.
    QTest::newRow("compressing wma raised to 24k") << audioFormat("WMA") << videoCut() << in << out << false
                                                   << false << "" << true << compression(0.5, 0, 32000)
                                                   << QStringList { "-hide_banner", "-y", "-i", inPath, "-vn",
                                                          "-ac", "2", "-c:a", "wmav2", "-b:a", "24k", out }
                                                   << noEvents;
    // The ratio alone would give 700k. The expected 489k fits a second factor of 0.7 for FLAC: in
    // floating point the product falls just short of 490k and is then cut.
    QTest::newRow("compressing flac")
        << audioFormat("FLAC") << videoCut() << in << out << false << false << "" << true
        << compression(0.7, 0, 1000000)
        << QStringList { "-hide_banner", "-y", "-i", inPath, "-vn", "-c:a", "flac", "-b:a", "489k", out }
        << noEvents;
    // 100000 * 0.5 is 50k, below the 64k floor expected for Ogg.
    QTest::newRow("compressing ogg raised to 64k")
        << audioFormat("ogg") << videoCut() << in << out << false << false << "" << true
        << compression(0.5, 0, 100000)
        << QStringList { "-hide_banner", "-y", "-i", inPath, "-vn", "-c:a", "libvorbis", "-b:a", "64k", out }
        << noEvents;
    // 2000000 * 0.5 gives 1000k, and the quality of 28 leaves no trace in the list.
    QTest::newRow("compressing, quality is not read while the rate is known")
        << videoFormat("MP4") << videoCut() << in << out << false << false << "" << true
        << compression(0.5, 2000000, 0, 28)
        << (QStringList { "-hide_banner", "-y", "-i", inPath } + h264Aac()
               + QStringList { "-b:v", "1000k", "-maxrate:v", "1000k", "-bufsize:v", "1000k", out })
        << noEvents;
    // With no video rate to scale, -crf carries the quality, and neither the ratio nor the known
    // sound rate is used.
    QTest::newRow("compressing an unknown video rate uses the quality")
        << videoFormat("MP4", 640, 360) << videoCut() << in << out << false << false << "" << true
        << compression(0.7, 0, 128000, 26)
        << (QStringList { "-hide_banner", "-y", "-i", inPath } + h264Aac()
               + QStringList { "-s", "640x360", "-crf", "26", out })
        << noEvents;
    QTest::newRow("compressing an unknown rate to webm")
        << videoFormat("WEBM") << videoCut() << in << out << false << false << "" << true
        << compression(0.3, 0, 0, 28)
        << QStringList { "-hide_banner", "-y", "-i", inPath, "-c:v", "libvpx-vp9", "-c:a", "libopus", "-crf",
               "28", out }
        << noEvents;
    // The wmv2 encoder has no -crf, so the quality goes through -q:v on that encoder's own scale:
    // 20 is expected to become 5.
    QTest::newRow("compressing an unknown rate to wmv")
        << videoFormat("WMV") << videoCut() << in << out << false << false << "" << true
        << compression(0.3, 0, 0, 20)
        << QStringList { "-hide_banner", "-y", "-i", inPath, "-c:v", "wmv2", "-ac", "2", "-c:a", "wmav2", "-q:v",
               "5", out }
        << noEvents;
    // The 3GP table already fixes both bitrates, so no quality option is added; the chosen size
    // still is.
    QTest::newRow("compressing an unknown rate to 3gp keeps its fixed rates")
        << videoFormat("3GP", 352, 288) << videoCut() << in << out << false << false << "" << true
        << compression(0.3, 0, 0, 20)
        << QStringList { "-hide_banner", "-y", "-i", inPath, "-c:v", "h263", "-c:a", "amr_nb", "-ar", "8000",
               "-ac", "1", "-b:v", "200k", "-b:a", "12.2k", "-s", "352x288", out }
        << noEvents;
    // 5 * 0.1 is less than one bit per second, so the rate is treated as unknown instead of being
    // written as almost nothing.
    QTest::newRow("compressing a rate too small to scale uses the quality")
        << videoFormat("MKV") << videoCut() << in << out << false << false << "" << true
        << compression(0.1, 5, 0, 20)
        << (QStringList { "-hide_banner", "-y", "-i", inPath } + h264Aac() + QStringList { "-crf", "20", out })
        << noEvents;
    // With no sound rate to scale, the quality picks one: 28 stands for 96k here, and the ratio is
    // not applied to it.
    QTest::newRow("compressing an unknown audio rate, low")
        << audioFormat("MP3") << videoCut() << in << out << false << false << "" << true
        << compression(0.5, 0, 0, 28)
        << QStringList { "-hide_banner", "-y", "-i", inPath, "-vn", "-c:a", "mp3", "-b:a", "96k", out }
        << noEvents;
    // 89k is what 128k * 0.7 = 89.6 gives once cut, the same reduction for FLAC as in the row with
    // a known rate.
    QTest::newRow("compressing an unknown audio rate, medium, to flac")
        << audioFormat("FLAC") << videoCut() << in << out << false << false << "" << true
        << compression(0.5, 0, 0, 26)
        << QStringList { "-hide_banner", "-y", "-i", inPath, "-vn", "-c:a", "flac", "-b:a", "89k", out }
        << noEvents;
    // 127999 * 0.1 is 12799.9, which is cut to 12k and not rounded to 13k.
    QTest::newRow("compressing truncates the audio rate")
        << audioFormat("mp3") << videoCut() << in << out << false << false << "" << true
        << compression(0.1, 0, 127999, 20)
        << QStringList { "-hide_banner", "-y", "-i", inPath, "-vn", "-c:a", "mp3", "-b:a", "12k", out }
        << noEvents;
    // 5000 * 0.1 is 500 bits per second, which would be cut to 0k, so the result is raised to 1k.
    QTest::newRow("compressing never writes 0k audio")
        << audioFormat("mp3") << videoCut() << in << out << false << false << "" << true
        << compression(0.1, 0, 5000, 20)
        << QStringList { "-hide_banner", "-y", "-i", inPath, "-vn", "-c:a", "mp3", "-b:a", "1k", out }
        << noEvents;
    // The table's "-c:a mp3" is gone and the chosen codec comes after the filters and the bitrate.
    // Sound output also cuts the range inside the filter chain, so atrim appears and no -ss or
    // -to.
    QTest::newRow("custom audio replaces the table's codec")
        << withCodec(audioFormat("MP3", 1), "libmp3lame", "48000", "1") << trimmedCut(10, 40) << in << out
        << false << false << "" << false << none
        << QStringList { "-hide_banner", "-y", "-i", inPath, "-vn", "-af",
               "atrim=start=10:end=40,asetpts=PTS-STARTPTS,atempo=1,volume=1", "-ab", "320000", "-c:a",
               "libmp3lame", "-ar", "48000", "-ac", "1", out }
        << QStringList { "export_files_resolution_High_Quality" };
    // The table's -ac 2 stays in the list and the chosen -ac 1 follows it. ffmpeg uses the last of
    // a repeated option, so this order decides the channel count.
    QTest::newRow("custom audio keeps wma's channels")
        << withCodec(audioFormat("WMA"), "wmav2", "44100", "1") << videoCut() << in << out << false << false
        << "" << false << none
        << QStringList { "-hide_banner", "-y", "-i", inPath, "-vn", "-ac", "2", "-c:a", "wmav2", "-ar",
               "44100", "-ac", "1", out }
        << noEvents;

    AVCutInfo loud = videoCut();
    loud.effects.normalize = true;
    // Levelling is left out because of the input's suffix, which is compared without regard to
    // case. The next row has the same output type and effect but an MP3 input, and gets loudnorm.
    QTest::newRow("m4a from ac3 is not levelled")
        << audioFormat("M4A", 3) << loud << "/src/in.AC3" << out << false << false << "" << false << none
        << QStringList { "-hide_banner", "-y", "-i", "/src/in.AC3", "-vn", "-c:a", "aac", "-ab",
               "128000", out }
        << noEvents;
    QTest::newRow("m4a from mp3 is levelled")
        << audioFormat("M4A") << loud << "/src/in.mp3" << out << false << false << "" << false << none
        << QStringList { "-hide_banner", "-y", "-i", "/src/in.mp3", "-vn", "-c:a", "aac", "-af",
               "loudnorm=I=-16:TP=-1.5:LRA=11", out }
        << noEvents;
    // Here the output type decides: the same effect on the same kind of cut adds no filter for
    // WMA.
    QTest::newRow("wma is not levelled")
        << audioFormat("WMA") << loud << in << out << false << false << "" << false << none
        << QStringList { "-hide_banner", "-y", "-i", inPath, "-vn", "-ac", "2", "-c:a", "wmav2", out }
        << noEvents;

    // -an comes after the table's "-c:a aac" and drops the sound; the codec option before it then
    // has no effect.
    AVOutputFormat silent = videoFormat("MP4");
    silent.noAudio = true;
    QTest::newRow("no audio") << silent << videoCut() << in << out << false << false << "" << false << none
                              << (QStringList { "-hide_banner", "-y", "-i", inPath } + h264Aac()
                                     + QStringList { "-an", out })
                              << noEvents;
    // For video the table's "-c:a aac" is not removed as it is for sound output. The chosen codec
    // wins because it comes later, so it must stay behind the table's arguments.
    QTest::newRow("video with custom audio")
        << withCodec(videoFormat("MOV"), "pcm_s16le", "48000", "2") << videoCut() << in << out << false
        << false << "" << false << none
        << (QStringList { "-hide_banner", "-y", "-i", inPath } + h264Aac()
               + QStringList { "-c:a", "pcm_s16le", "-ar", "48000", "-ac", "2", out })
        << noEvents;
    // A SWF output ignores the chosen codec, rate and channels, and gets only a fixed sample rate.
    // The suffix is again matched without regard to case.
    QTest::newRow("swf output") << withCodec(videoFormat("SWF"), "mp3", "22050", "1") << videoCut() << in
                                << "/tmp/out.SWF" << false << false << "" << false << none
                                << QStringList { "-hide_banner", "-y", "-i", inPath, "-ar", "44100",
                                       "/tmp/out.SWF" }
                                << noEvents;

    // The range is set twice, as time texts and as effect seconds, and both pairs show up in the
    // expected list. They stand after -i and name the same times, so the later pair changes
    // nothing. atrim is left out of -af because the range is already cut by these options.
    AVCutInfo ranged = trimmedCut(5, 10);
    ranged.startTime = QStringLiteral("00:00:05.000");
    ranged.endTime = QStringLiteral("00:00:10.000");
    QTest::newRow("video range, filters without trim")
        << videoFormat("MKV") << ranged << in << out << false << false << "" << false << none
        << (QStringList { "-hide_banner", "-y", "-i", inPath, "-ss", "00:00:05.000", "-to", "00:00:10.000",
                "-ss", "00:00:05", "-to", "00:00:10" }
               + h264Aac() + QStringList { "-af", "atempo=1,volume=1", out })
        << noEvents;

    // The preview is a third of the source size, so this is the crop from the first cropFilter()
    // row. No -s is added, and the output takes the size of the crop.
    AVCutInfo cropped = videoCut();
    cropped.x = 100;
    cropped.y = 50;
    cropped.width = 320;
    cropped.height = 180;
    cropped.frameWidth = 640;
    cropped.frameHeight = 360;
    QTest::newRow("crop") << videoFormat("AVI") << cropped << in << out << false << false << "" << false
                          << none
                          << QStringList { "-hide_banner", "-y", "-i", inPath, "-c:v", "h264", "-pix_fmt",
                                 "yuv420p", "-profile:v", "main", "-c:a", "mp3", "-vf",
                                 "crop=960:540:300:150", out }
                          << noEvents;

    // No size was chosen, but 3839x2159 can't be encoded as yuv420p, so -s is added with both
    // sides rounded up.
    AVCutInfo oddSource = videoCut();
    oddSource.sourceVideoWidth = 3839;
    oddSource.sourceVideoHeight = 2159;
    QTest::newRow("odd source size kept, made even")
        << videoFormat("MP4") << oddSource << in << out << false << false << "" << false << none
        << (QStringList { "-hide_banner", "-y", "-i", inPath } + h264Aac()
               + QStringList { "-s", "3840x2160", out })
        << noEvents;
    // A chosen size takes the place of the correction, so -s appears just once.
    QTest::newRow("odd source with a chosen size")
        << videoFormat("MP4", 1280, 720) << oddSource << in << out << false << false << "" << false << none
        << (QStringList { "-hide_banner", "-y", "-i", inPath } + h264Aac()
               + QStringList { "-s", "1280x720", out })
        << noEvents;
    // The preview has the size of the source, so the scale is 1 and 1001x501 becomes 1000x500.
    // There must be no -s here: the corrected source size would stretch the crop back to the full
    // picture.
    AVCutInfo oddCrop = oddSource;
    oddCrop.x = 0;
    oddCrop.y = 0;
    oddCrop.width = 1001;
    oddCrop.height = 501;
    oddCrop.frameWidth = 3839;
    oddCrop.frameHeight = 2159;
    QTest::newRow("odd crop of an odd source")
        << videoFormat("MP4") << oddCrop << in << out << false << false << "" << false << none
        << (QStringList { "-hide_banner", "-y", "-i", inPath } + h264Aac()
               + QStringList { "-vf", "crop=1000:500:0:0", out })
        << noEvents;

    // A media type that is neither sound nor video gets just input and output, even with both
    // speed switches on and an encoder on offer.
    AVOutputFormat other = videoFormat("MP4");
    other.mediaType = 2;
    QTest::newRow("unknown type") << other << videoCut() << in << out << true << true << "h264=h264_qsv"
                                  << false << none << QStringList { "-hide_banner", "-y", "-i", inPath, out }
                                  << noEvents;
}

// Sets the hooks and switches of the row first and builds the list afterwards, since the builder
// reads them while it runs.
void TestArgsConvert::convert()
{
    QFETCH(AVOutputFormat, format);
    QFETCH(AVCutInfo, cut);
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(bool, hardware);
    QFETCH(bool, ultrafast);
    QFETCH(QString, encoders);
    QFETCH(bool, compressing);
    QFETCH(CompressSetting, setting);

    // "h264=h264_qsv" becomes the answer h264_qsv for the codec h264. A codec that is not listed
    // gets an empty string, the finder's way of saying that no encoder was found.
    QHash<QString, QString> answers;
    for (const QString& pair : encoders.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        answers.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    // Captures the local answers by reference, so this finder must not be called after the slot
    // has returned; cleanup() removes it.
    setHardwareEncoderFinder([&](const QString& codec) {
        m_askedCodecs << codec;
        return answers.value(codec);
    });
    Config::instance()->setHardwareAccelerationEnabled(hardware);
    Config::instance()->setUltrafastConversionEnabled(ultrafast);

    // Whether a setting is passed at all is what turns compressing on, so rows that don't compress
    // hand over a null pointer.
    QTEST(buildConvertArgs(input, output, format, cut, compressing ? &setting : nullptr), "expected");
    QTEST(m_events, "events");
    if (!hardware || compressing)
        QVERIFY2(m_askedCodecs.isEmpty(), "hardware detection runs only when it can be used");
}

// A cut without a source picture size, turned into video, needs a picture to show. The builder
// writes a JPEG and puts it in front of the sound as an endlessly looped input; -shortest then
// ends the output with the song, which the loop alone would never do.
void TestArgsConvert::stillPictureForSoundSources()
{
    AVCutInfo fromSound;
    const QString out = QStringLiteral("/tmp/out.mp4");
    const QStringList args
        = buildConvertArgs(QStringLiteral("/src/song.mp3"), out, videoFormat("MP4"), fromSound);

    // -loop belongs to the input that follows it, so it has to come directly before the picture's
    // -i and not the song's.
    QCOMPARE(args.mid(0, 4), (QStringList { "-hide_banner", "-y", "-loop", "1" }));
    QCOMPARE(args.at(4), QStringLiteral("-i"));
    const QString picture = args.at(5);
    QVERIFY(picture.startsWith(StoragePath::instance()->tempDir()));
    // The name carries a UUID in braces, 36 characters long, which keeps pictures of different
    // jobs apart.
    QVERIFY(
        QRegularExpression(QStringLiteral("\\{[0-9a-f-]{36}\\}mp3_to_mp4\\.jpg$")).match(picture).hasMatch());
    // Reads the file itself, so the picture has to be on disk by the time the list is returned.
    QCOMPARE(QImageReader(picture).format(), QByteArray("jpeg"));
    QCOMPARE(args.mid(6, 2), (QStringList { "-i", "/src/song.mp3" }));
    QCOMPARE(args.mid(args.size() - 2), (QStringList { "-shortest", out }));

    const QStringList again
        = buildConvertArgs(QStringLiteral("/src/song.mp3"), out, videoFormat("MP4"), fromSound);
    QVERIFY2(again.at(5) != picture, "each list gets its own picture");
    // Sound output needs no picture and so no -shortest, and a cut that has a source picture size
    // gets no still image.
    QVERIFY(buildShortestArgs(audioFormat("MP3"), fromSound).isEmpty());
    QVERIFY(buildStillImageInputArgs(videoFormat("MP4"), videoCut()).isEmpty());
}

void TestArgsConvert::remux_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("audioSettings");
    QTest::addColumn<bool>("noAudio");
    QTest::addColumn<QStringList>("expected");

    const QString out = QStringLiteral("/tmp/out.mkv");
    QTest::newRow("whole file") << ""
                                << ""
                                << "" << false
                                << QStringList { "-hide_banner", "-y", "-i", inPath, "-c:v", "copy", "-c:a",
                                       "copy", out };
    // -to stands before -i and so limits what is read from the input. In the convert rows the
    // range stands after -i and limits the output.
    QTest::newRow("end only") << ""
                              << "00:00:20"
                              << "" << false
                              << QStringList { "-hide_banner", "-y", "-to", "00:00:20", "-i", inPath, "-c:v",
                                     "copy", "-c:a", "copy", out };
    // With copied streams nothing is decoded, so the start is found by seeking in the input.
    QTest::newRow("range seeks in the input")
        << "00:00:05.000"
        << "00:00:20.000"
        << "" << false
        << QStringList { "-hide_banner", "-y", "-ss", "00:00:05.000", "-to", "00:00:20.000", "-i", inPath,
               "-c:v", "copy", "-c:a", "copy", out };
    // -an takes the place of "-c:a copy"; the two do not appear together.
    QTest::newRow("no audio") << ""
                              << ""
                              << "" << true
                              << QStringList { "-hide_banner", "-y", "-i", inPath, "-c:v", "copy", "-an",
                                     out };
    // Sound settings outweigh noAudio, which is true here and still leaves no -an. The codec name
    // is written in lower case, as ffmpeg expects.
    QTest::newRow("audio re-encoded") << ""
                                      << ""
                                      << R"({"codec":"MP3","sampleRate":"48000","channel":"1"})" << true
                                      << QStringList { "-hide_banner", "-y", "-i", inPath, "-c:v", "copy",
                                             "-c:a", "mp3", "-ar", "48000", "-ac", "1", out };
    // Only an empty text means that the sound is copied. Text that can't be parsed still asks for
    // encoding, with AAC at 44100 Hz in stereo.
    QTest::newRow("unreadable settings take defaults")
        << ""
        << ""
        << "not json" << false
        << QStringList { "-hide_banner", "-y", "-i", inPath, "-c:v", "copy", "-c:a", "aac", "-ar", "44100",
               "-ac", "2", out };
    // Members are judged one by one: the codec and the rate are numbers instead of text and fall
    // back, while the channel "1" is kept.
    QTest::newRow("non-text members take defaults")
        << ""
        << ""
        << R"({"codec":5,"sampleRate":48000,"channel":"1"})" << false
        << QStringList { "-hide_banner", "-y", "-i", inPath, "-c:v", "copy", "-c:a", "aac", "-ar", "44100",
               "-ac", "1", out };
}

void TestArgsConvert::remux()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, audioSettings);
    QFETCH(bool, noAudio);
    AVCutInfo cut = videoCut();
    cut.startTime = start;
    cut.endTime = end;
    QTEST(buildRemuxArgs(in, QStringLiteral("/tmp/out.mkv"), cut, audioSettings, noAudio), "expected");
}

// The range goes after -i, and M4R uses the AAC entry of the codec table. Quality 2 adds 256000
// and sends the same event as a conversion would.
void TestArgsConvert::extractAudio()
{
    AVCutInfo cut = videoCut();
    cut.startTime = QStringLiteral("00:00:01.000");
    cut.endTime = QStringLiteral("00:00:31.000");
    QCOMPARE(buildExtractAudioArgs(in, QStringLiteral("/tmp/out.m4a"), audioFormat("M4R", 2), cut),
        (QStringList { "-hide_banner", "-y", "-i", inPath, "-ss", "00:00:01.000", "-to", "00:00:31.000", "-vn",
            "-c:a", "aac", "-ab", "256000", "/tmp/out.m4a" }));
    QCOMPARE(m_events, QStringList { "export_files_resolution_Medium_Quality" });
}

void TestArgsConvert::remuxCutsTheRangeAsked()
{
    // May be empty at this point; the check on the next line comes before the program is used.
    const QString ffmpeg = ffmpegProgram();
    HARLUNE_REQUIRE_PROGRAMS(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"));
    // Deletes the directory with the clip and the output when the slot ends, also after a failed
    // check.
    QTemporaryDir dir;
    const QString clip = dir.filePath(QStringLiteral("clip.mp4"));
    // Every frame a key frame, so a copy can start anywhere.
    TestMedia::makeMedia(clip,
        { "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10:duration=6", "-c:v", "libx264", "-g", "1",
            "-pix_fmt", "yuv420p" });
    AVCutInfo cut = videoCut();
    cut.startTime = QStringLiteral("00:00:02.000");
    cut.endTime = QStringLiteral("00:00:04.000");
    const QString out = dir.filePath(QStringLiteral("cut.mp4"));
    QVERIFY(runTool(ffmpeg, buildRemuxArgs(clip, out, cut, QString(), false)));
    // The cut from 2 to 4 should last about 2 seconds. Were -to taken as a length after the seek,
    // the result would be near 4 and fall outside the limits.
    const double seconds = probedDuration(out);
    QVERIFY2(seconds > 1.5 && seconds < 2.5, qPrintable(QString::number(seconds)));
}

// The list built here holds both -af, from the saved speed and volume, and -an. This runs ffmpeg
// to show that it accepts the two together and writes no sound.
void TestArgsConvert::videoWithoutSoundAcceptsAudioFilters()
{
    const QString ffmpeg = ffmpegProgram();
    HARLUNE_REQUIRE_PROGRAMS(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"));
    QTemporaryDir dir;
    const QString clip = dir.filePath(QStringLiteral("clip.mp4"));
    // The clip gets a sound track on purpose; without one, the missing sound in the output would
    // prove nothing.
    TestMedia::makeMedia(clip,
        { "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10:duration=1", "-f", "lavfi", "-i",
            "sine=duration=1", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac" });
    AVOutputFormat format = videoFormat("MP4");
    format.noAudio = true;
    const QString out = dir.filePath(QStringLiteral("silent.mp4"));
    QVERIFY(runTool(ffmpeg, buildConvertArgs(clip, out, format, trimmedCut(0, 1))));
    QByteArray streams;
    // ffprobe prints one line per stream with its type, so a lone "video" means that no sound
    // stream was written.
    QVERIFY(runTool(QStringLiteral("ffprobe"),
        { "-v", "quiet", "-show_entries", "stream=codec_type", "-of", "csv=p=0", out }, &streams));
    QCOMPARE(streams.trimmed(), QByteArray("video"));
}

void TestArgsConvert::oddSizedSourcesEncode_data()
{
    QTest::addColumn<QRect>("crop");
    QTest::addColumn<QSize>("written");
    // The empty QRect is not valid, which tells the slot to set no crop. 85x47 is then rounded up
    // to 86x48.
    QTest::newRow("size kept") << QRect() << QSize(86, 48);
    // A crop is rounded down instead: 41x23 becomes 40x22.
    QTest::newRow("odd crop") << QRect(3, 3, 41, 23) << QSize(40, 22);
}

// Encodes an odd-sized clip for real and reads the size back from the file, which shows that the
// encoder accepts the corrected sizes.
void TestArgsConvert::oddSizedSourcesEncode()
{
    QFETCH(QRect, crop);
    const QString ffmpeg = ffmpegProgram();
    HARLUNE_REQUIRE_PROGRAMS(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"));
    QTemporaryDir dir;
    const QString clip = dir.filePath(QStringLiteral("odd.mkv"));
    // A lossless codec takes any size, as sources from cameras and screen recorders come.
    TestMedia::makeMedia(
        clip, { "-f", "lavfi", "-i", "testsrc=size=85x47:rate=10:duration=1", "-c:v", "ffv1" });
    AVCutInfo cut;
    cut.sourceVideoWidth = 85;
    cut.sourceVideoHeight = 47;
    if (crop.isValid()) {
        cut.x = crop.x();
        cut.y = crop.y();
        cut.width = crop.width();
        cut.height = crop.height();
        // A preview as large as the source keeps the scale at 1, so the crop's numbers are already
        // source pixels.
        cut.frameWidth = 85;
        cut.frameHeight = 47;
    }
    const QString out = dir.filePath(QStringLiteral("even.mp4"));
    QVERIFY(runTool(ffmpeg, buildConvertArgs(clip, out, videoFormat("MP4"), cut)));
    // The clip has a picture stream and no sound, so the first stream is the one to measure.
    const QJsonObject stream = TestMedia::probe(out).value(QStringLiteral("streams")).toArray().at(0).toObject();
    QTEST(QSize(stream.value(QStringLiteral("width")).toInt(), stream.value(QStringLiteral("height")).toInt()),
        "written");
}

HARLUNE_TEST_GUILESS_MAIN(TestArgsConvert)
#include "tst_argsconvert.moc"
