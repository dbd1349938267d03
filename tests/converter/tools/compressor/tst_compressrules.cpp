/*
 * Checks the compressor's plain rules with hand-written numbers: how a file's size and length
 * become bit rates, when a size estimate can be offered, how large it is, and which output format
 * results. Apart from the check of the defaults, the slots come in pairs: Qt Test calls the _data
 * slot first to fill a table, then runs the slot of the same name once per row. QFETCH and QTEST
 * find a column by its name, while the values of a row are streamed in the order the columns were
 * added. The inputs are literals, so no row needs a media file.
 */
#include "converter/tools/compressor/CompressRules.h"
#include "tests/fakes/TestEnvironment.h"

#include <QtTest>

// What a setting means for one file apart from widgets: the rates it scales, whether a size can be
// told, the estimate and the output format it leads to.
class TestCompressRules : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void sourceRates_data();
    void sourceRates();
    void canEstimate_data();
    void canEstimate();
    void estimate_data();
    void estimate();
    void outputFormat_data();
    void outputFormat();
};

void TestCompressRules::defaults()
{
    CompressSetting setting;
    QCOMPARE(setting.quality, 20);
    QCOMPARE(setting.ratio, 0.7);
    QCOMPARE(setting.videoBitrate, 0);
    QCOMPARE(setting.audioBitrate, 0);
    QVERIFY(setting.format.isEmpty());
    // The copy must be independent: naming a format on it leaves the original's format empty.
    CompressSetting copy = setting;
    copy.format = QStringLiteral("MKV");
    QVERIFY(setting.format.isEmpty());
}

void TestCompressRules::sourceRates_data()
{
    // Qt Test checks each streamed value against the type of its column, so byte counts are
    // wrapped in qint64(); a bare int literal would not match.
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<bool>("hasVideo");
    QTest::addColumn<int>("streamVideo");
    QTest::addColumn<int>("probedVideo");
    QTest::addColumn<int>("probedAudio");
    QTest::addColumn<int>("video");
    QTest::addColumn<int>("audio");

    // 10 s of 1,250,000 bytes is 1,000,000 bit/s in all.
    QTest::newRow("video: what the sound leaves") << qint64(1250000) << 10.0 << true << 0 << 900000 << 128000
                                                  << 872000 << 128000;
    // With no sound rate to take off, the whole 1,000,000 bit/s counts as picture.
    QTest::newRow("video without a probed rate") << qint64(1250000) << 10.0 << true << 0 << 0 << 0 << 1000000 << 0;
    QTest::newRow("video, unknown duration: the probe") << qint64(1250000) << 0.0 << true << 0 << 900000 << 128000
                                                         << 900000 << 128000;
    QTest::newRow("video, nothing known") << qint64(1250000) << 0.0 << true << 0 << 0 << 0 << 0 << 0;
    // 1000 bytes over 10 s is only 800 bit/s, less than the 128000 stated for the sound.
    // Subtracting would go below zero, so the probed 500000 is expected instead.
    QTest::newRow("video, sound claims more than the file") << qint64(1000) << 10.0 << true << 0 << 500000 << 128000
                                                            << 500000 << 128000;
    // The stream states its own rate: taken as it is, whatever the file's size says.
    QTest::newRow("video: the stream's own rate") << qint64(1250000) << 10.0 << true << 850000 << 850000 << 128000
                                                  << 850000 << 128000;
    QTest::newRow("video: the stream's own rate, duration unknown") << qint64(1250000) << 0.0 << true << 850000
                                                                    << 850000 << 0 << 850000 << 0;
    QTest::newRow("empty file") << qint64(0) << 10.0 << true << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("audio: its own rate") << qint64(400000) << 10.0 << false << 0 << 0 << 320000 << 0 << 320000;
    // With no probed rate, size over time stands in: 400000 * 8 / 10 = 320000. The video rate
    // stays 0 for a file without a picture.
    QTest::newRow("audio without a rate: the whole") << qint64(400000) << 10.0 << false << 0 << 0 << 0 << 0 << 320000;
    // A negative duration counts as unknown, just as 0 does, and must not lead to a negative rate.
    QTest::newRow("audio, nothing known") << qint64(400000) << -1.0 << false << 0 << 0 << 0 << 0 << 0;
    // 8 bits over 1e-12 s is 8e12 bit/s, far more than an int holds, so the result has to stop at
    // the largest int.
    QTest::newRow("huge rates stay in range") << qint64(1) << 1e-12 << false << 0 << 0 << 0 << 0 << 2147483647;
}

void TestCompressRules::sourceRates()
{
    QFETCH(qint64, bytes);
    QFETCH(double, seconds);
    QFETCH(bool, hasVideo);
    QFETCH(int, streamVideo);
    QFETCH(int, probedVideo);
    QFETCH(int, probedAudio);

    const CompressRules::SourceRates rates
        = CompressRules::sourceRates(bytes, seconds, hasVideo, streamVideo, probedVideo, probedAudio);
    QTEST(rates.video, "video");
    QTEST(rates.audio, "audio");
}

void TestCompressRules::canEstimate_data()
{
    QTest::addColumn<int>("video");
    QTest::addColumn<int>("audio");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("videoOutput");
    QTest::addColumn<bool>("expected");

    // Only the rate that belongs to the kind of output counts: a known sound rate does not help a
    // video output, nor a known video rate an audio one.
    QTest::newRow("video known") << 1000000 << 0 << 0.7 << true << true;
    QTest::newRow("video unknown") << 0 << 128000 << 0.7 << true << false;
    // 5 * 0.1 is 0.5, which is 0 as a whole number, so even a known rate can leave nothing to aim
    // for.
    QTest::newRow("video too small to scale") << 5 << 0 << 0.1 << true << false;
    QTest::newRow("audio known") << 0 << 128000 << 0.1 << false << true;
    QTest::newRow("audio unknown") << 1000000 << 0 << 1.0 << false << false;
}

void TestCompressRules::canEstimate()
{
    QFETCH(int, video);
    QFETCH(int, audio);
    QFETCH(double, ratio);
    QFETCH(bool, videoOutput);

    CompressSetting setting;
    setting.videoBitrate = video;
    setting.audioBitrate = audio;
    setting.ratio = ratio;
    QTEST(CompressRules::canEstimate(setting, videoOutput), "expected");
}

void TestCompressRules::estimate_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("70 %") << qint64(100000000) << 0.7 << qint64(70000000);
    // 999 * 0.29 is 289.71; the fraction is dropped, where rounding would give 290.
    QTest::newRow("truncated") << qint64(999) << 0.29 << qint64(289);
    QTest::newRow("missing file") << qint64(-1) << 0.5 << qint64(0);
}

void TestCompressRules::estimate()
{
    QFETCH(qint64, bytes);
    QFETCH(double, ratio);
    QTEST(CompressRules::estimatedBytes(bytes, ratio), "expected");
}

void TestCompressRules::outputFormat_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");

    // An empty format falls back to the source's suffix in upper case. A format that is given
    // keeps its own spelling, as the webm row shows.
    QTest::newRow("empty keeps the source") << "mov"
                                            << ""
                                            << "MOV";
    QTest::newRow("video to video") << "mov"
                                    << "MKV"
                                    << "MKV";
    QTest::newRow("as written") << "mp4"
                                << "webm"
                                << "webm";
    QTest::newRow("audio to audio") << "flac"
                                    << "MP3"
                                    << "MP3";
    // Crossing between video and sound, or naming something that is neither, yields an empty
    // string.
    QTest::newRow("audio format for video") << "mp4"
                                            << "MP3"
                                            << "";
    QTest::newRow("video format for audio") << "ogg"
                                            << "MP4"
                                            << "";
    QTest::newRow("no format of any kind") << "mp4"
                                           << "Original"
                                           << "";
}

void TestCompressRules::outputFormat()
{
    QFETCH(QString, source);
    QFETCH(QString, format);
    QTEST(CompressRules::outputFormatFor(source, format), "expected");
}

// The Q_OBJECT class is declared in a .cpp, so moc's output has to be included below it for the
// program to link.
HARLUNE_TEST_MAIN(TestCompressRules)
#include "tst_compressrules.moc"
