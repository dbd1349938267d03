/*
 * Compares the ffmpeg argument lists built from a container suffix and from a cut's sound effects
 * with lists written out in full, so a changed word or order fails. ffmpeg itself is not started
 * here. Qt Test runs a _data slot first and then the slot of the same name once per row, where
 * QFETCH reads the inputs and QTEST compares the result with the "expected" column.
 */
#include "tests/fakes/TestEnvironment.h"

#include "converter/media/AVCutInfo.h"
#include "converter/media/AudioEffectArgs.h"
#include "converter/media/ContainerCodecArgs.h"

#include <QtTest>

namespace {

QStringList h264()
{
    return { "-c:v", "h264", "-pix_fmt", "yuv420p", "-profile:v", "main" };
}

// Speed and volume are switched on but keep their default values, which is why the rows built from
// this expect a neutral "atempo=1,volume=1" at the end of the chain.
AVCutInfo saved(double start, double end)
{
    AVCutInfo cut;
    cut.effects.trim = true;
    cut.effects.startSeconds = start;
    cut.effects.endSeconds = end;
    cut.effects.changeSpeed = true;
    cut.effects.changeVolume = true;
    return cut;
}

AVCutInfo speed(double factor)
{
    AVCutInfo cut;
    cut.effects.changeSpeed = true;
    cut.effects.speed = factor;
    return cut;
}

} // namespace

class TestArgsCodecs final : public QObject
{
    Q_OBJECT

private slots:
    void containerCodecs_data();
    void containerCodecs();
    void audioFilters_data();
    void audioFilters();
    void loudnessLists();
};

void TestArgsCodecs::containerCodecs_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("expected");

    // "MKV" sits beside "mkv" to show that the suffix is matched without regard to case.
    for (const char* suffix : { "mp4", "mkv", "MKV", "mov", "m4v", "f4v" })
        QTest::newRow(suffix) << suffix << (h264() + QStringList { "-c:a", "aac" });
    QTest::newRow("flv") << "flv" << (h264() + QStringList { "-c:a", "aac", "-ar", "11025" });
    QTest::newRow("webm") << "webm" << QStringList { "-c:v", "libvpx-vp9", "-c:a", "libopus" };
    QTest::newRow("wmv") << "WMV" << QStringList { "-c:v", "wmv2", "-ac", "2", "-c:a", "wmav2" };
    QTest::newRow("avi") << "avi" << (h264() + QStringList { "-c:a", "mp3" });
    QTest::newRow("mpg") << "mpg" << QStringList { "-c:v", "mpeg2video", "-c:a", "mp2" };
    // -target is an ffmpeg preset that picks codecs, rates and frame size by itself, so no -c:v or
    // -c:a goes with it.
    QTest::newRow("vob") << "vob" << QStringList { "-target", "ntsc-dvd" };
    QTest::newRow("ogv") << "ogv" << QStringList { "-c:v", "theora", "-c:a", "libopus" };
    // AMR narrowband takes only 8000 Hz mono, so the rate and channel count must accompany the
    // codec.
    QTest::newRow("3gp") << "3gp"
                         << QStringList { "-c:v", "h263", "-c:a", "amr_nb", "-ar", "8000", "-ac", "1", "-b:v",
                                "200k", "-b:a", "12.2k" };
    QTest::newRow("mp3") << "MP3" << QStringList { "-vn", "-c:a", "mp3" };
    QTest::newRow("wav") << "wav" << QStringList { "-vn", "-c:a", "pcm_s16le" };
    QTest::newRow("m4a") << "m4a" << QStringList { "-vn", "-c:a", "aac" };
    QTest::newRow("m4r") << "m4r" << QStringList { "-vn", "-c:a", "aac" };
    QTest::newRow("wma") << "wma" << QStringList { "-vn", "-ac", "2", "-c:a", "wmav2" };
    QTest::newRow("aac") << "aac" << QStringList { "-vn", "-c:a", "aac" };
    QTest::newRow("flac") << "flac" << QStringList { "-vn", "-c:a", "flac" };
    QTest::newRow("ac3") << "ac3" << QStringList { "-vn", "-c:a", "ac3" };
    QTest::newRow("ogg") << "ogg" << QStringList { "-vn", "-c:a", "libvorbis" };
    // A suffix without an entry gives an empty list, not an error, and ffmpeg then uses the
    // container's default codecs.
    QTest::newRow("mpeg") << "mpeg" << QStringList();
    QTest::newRow("gif") << "gif" << QStringList();
    QTest::newRow("empty") << "" << QStringList();
}

void TestArgsCodecs::containerCodecs()
{
    QFETCH(QString, suffix);
    QTEST(containerCodecArgs(suffix), "expected");
}

void TestArgsCodecs::audioFilters_data()
{
    QTest::addColumn<AVCutInfo>("cut");
    QTest::addColumn<bool>("applyTrim");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("untouched") << AVCutInfo() << true << QStringList();
    QTest::newRow("saved range, audio output") << saved(10,
        40) << true << QStringList { "-af", "atrim=start=10:end=40,asetpts=PTS-STARTPTS,atempo=1,volume=1" };
    // With applyTrim false the saved range leaves no atrim or asetpts in the chain; the other
    // effects remain.
    QTest::newRow("saved range, video output")
        << saved(10, 40) << false << QStringList { "-af", "atempo=1,volume=1" };
    QTest::newRow("fractional range")
        << saved(12.25, 3725.5) << true
        << QStringList { "-af", "atrim=start=12.25:end=3725.5,asetpts=PTS-STARTPTS,atempo=1,volume=1" };

    // The fade would start at 3 - 5 = -2, so the start is held at 0 while the length stays 5.
    AVCutInfo fades = saved(0, 3);
    fades.effects.fadeIn = true;
    fades.effects.fadeInSeconds = 0.5;
    fades.effects.fadeOut = true;
    fades.effects.fadeOutSeconds = 5;
    QTest::newRow("fade-out longer than the range")
        << fades << false
        << QStringList { "-af", "afade=t=in:ss=0:d=0.5,afade=t=out:st=0:d=5,atempo=1,volume=1" };
    // The fade-out start is counted back from the end of the range: 20 - 2.5 = 17.5.
    fades.effects.endSeconds = 20;
    fades.effects.fadeOutSeconds = 2.5;
    QTest::newRow("fade-out at the end of the range")
        << fades << false
        << QStringList { "-af", "afade=t=in:ss=0:d=0.5,afade=t=out:st=17.5:d=2.5,atempo=1,volume=1" };
    AVCutInfo untrimmedFade;
    untrimmedFade.effects.fadeOut = true;
    untrimmedFade.effects.fadeOutSeconds = 3;
    QTest::newRow("fade-out without range")
        << untrimmedFade << true << QStringList { "-af", "afade=t=out:st=0:d=3" };

    // Factors outside 0.5 to 2 are split into several atempo steps whose product is the speed: 2 *
    // 2 * 1.25 = 5, and below, 0.5 * 0.5 * 0.8 = 0.2.
    QTest::newRow("speed 5") << speed(5) << true
                             << QStringList { "-af", "atempo=2.0,atempo=2.0,atempo=1.25" };
    QTest::newRow("speed 0.2") << speed(0.2) << true
                               << QStringList { "-af", "atempo=0.5,atempo=0.5,atempo=0.8" };
    // The limits themselves still fit in a single step.
    QTest::newRow("speed 2") << speed(2) << true << QStringList { "-af", "atempo=2" };
    QTest::newRow("speed 0.5") << speed(0.5) << true << QStringList { "-af", "atempo=0.5" };
    // Zero and negative factors fall back to normal speed; no amount of splitting would bring them
    // into range.
    QTest::newRow("speed 0") << speed(0) << true << QStringList { "-af", "atempo=1" };
    QTest::newRow("negative speed") << speed(-3) << true << QStringList { "-af", "atempo=1" };

    // Filters run in list order, so loudnorm comes last and measures the sound after speed and
    // volume were applied.
    AVCutInfo all = saved(1, 2);
    all.effects.volume = 1.5;
    all.effects.reverse = true;
    all.effects.normalize = true;
    QTest::newRow("volume, reverse and loudness in order")
        << all << true
        << QStringList { "-af",
               "atrim=start=1:end=2,asetpts=PTS-STARTPTS,areverse,atempo=1,volume=1.5,"
               "loudnorm=I=-16:TP=-1.5:LRA=11" };
    // After the trim, asetpts restarts time at 0, so the 30 second range has its fade-out at 30 -
    // 3 = 27, not at 37. The fades follow areverse and therefore act on the reversed sound.
    AVCutInfo reversedFades = saved(10, 40);
    reversedFades.effects.reverse = true;
    reversedFades.effects.fadeIn = true;
    reversedFades.effects.fadeInSeconds = 2;
    reversedFades.effects.fadeOut = true;
    reversedFades.effects.fadeOutSeconds = 3;
    QTest::newRow("reversed range fades in playing order")
        << reversedFades << true
        << QStringList { "-af",
               "atrim=start=10:end=40,asetpts=PTS-STARTPTS,areverse,afade=t=in:ss=0:d=2,"
               "afade=t=out:st=27:d=3,atempo=1,volume=1" };
}

void TestArgsCodecs::audioFilters()
{
    QFETCH(AVCutInfo, cut);
    QFETCH(bool, applyTrim);
    QTEST(buildAudioFilterArgs(cut, applyTrim), "expected");
}

void TestArgsCodecs::loudnessLists()
{
    // Options placed between the input and the output path apply to the output. -y lets ffmpeg
    // overwrite an existing file without asking.
    QCOMPARE(buildLoudnormArgs(QStringLiteral("/a/in.mp3"), QStringLiteral("/t/out.mp3")),
        (QStringList { "-y", "-i", "/a/in.mp3", "-af", "loudnorm=I=-16:TP=-1.5:LRA=11", "/t/out.mp3" }));
    QCOMPARE(buildMp3PreviewArgs(QStringLiteral("/a/in.wma"), QStringLiteral("/t/temp_audio.mp3")),
        (QStringList {
            "-y", "-i", "/a/in.wma", "-vn", "-c:a", "mp3", "-ab", "192k", "/t/temp_audio.mp3" }));
}

HARLUNE_TEST_GUILESS_MAIN(TestArgsCodecs)
#include "tst_argscodecs.moc"
