/*
 * Drives the real audio-setting dialog over short media files and checks its preselection, the
 * values it returns and the analytics events it queues. initTestCase runs first and fills one
 * temporary directory, which the later tests only read; each test builds its own dialog, so no
 * choice carries over. setOutputFormat reads a source and fills the three boxes, selectValues or
 * the boxes change the choice, and values() hands it back in ffmpeg's terms with two flags. The
 * analytics queue is shared by the whole process, so the tests compare its length before and after
 * an action instead of expecting a fixed number.
 */
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"

#include "common/core/GAnalytics.h"
#include "common/core/GAnalyticsWorker.h"
#include "converter/tools/common/AudioSettingDlg.h"
#include "tests/fakes/TestMedia.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Sets just the suffix and leaves the other fields of AVOutputFormat at their defaults, since the
// suffix is what the tests vary.
AVOutputFormat format(const QString& suffix)
{
    AVOutputFormat output;
    output.suffix = suffix;
    return output;
}

// The three choices as the user reads them, in the fixed order codec, rate, channels, for example
// AAC, 44100, Stereo. values() returns the same choice as aac, 44100, 2.
QStringList shown(const AudioSettingDlg& dialog)
{
    return { dialog.codecBox()->currentText(), dialog.sampleRateBox()->currentText(),
        dialog.channelBox()->currentText() };
}

int queuedEvents()
{
    // Pending Qt events are handled first, so that work already posted to this thread is not
    // missed when the length is read.
    QCoreApplication::processEvents();
    return GAnalytics::instance()->worker()->queueLength();
}

} // namespace

// The audio-setting dialog over real sources: what it preselects, what it hands back and when it
// counts the choice as a change.
class TestAudioSettingDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void preselectsFromTheSource_data();
    void preselectsFromTheSource();
    void changedFlagComparesLikeWithLike_data();
    void changedFlagComparesLikeWithLike();
    void selectValuesNeedsAKnownCodec();
    void cancelRestoresTheSource();
    void applyToAllIsReadOnce();
    void refillingSendsNoEvents();

private:
    QString source(const QString& name) const { return m_dir.filePath(name); }
    void make(const QString& name, const QStringList& args);

    // Holds the generated sources for the whole run and deletes them when the test object is
    // destroyed.
    QTemporaryDir m_dir;
};

void TestAudioSettingDlg::make(const QString& name, const QStringList& args)
{
    TestMedia::makeMedia(source(name), args);
}

void TestAudioSettingDlg::initTestCase()
{
    HARLUNE_REQUIRE_PROGRAMS(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"));
    // ffprobe answers late on a loaded machine; the dialog must still read every source.
    AudioSettingDlg::setProbeTimeout(60000);
    // ffmpeg applies options to the next file named, so the encoding options have to come after
    // this input part; that is why each call appends to it.
    const QStringList sine { "-f", "lavfi", "-i", "sine=duration=0.3" };
    make("aac44.m4a", sine + QStringList { "-c:a", "aac", "-ar", "44100", "-ac", "2" });
    make("aac48.m4a", sine + QStringList { "-c:a", "aac", "-ar", "48000", "-ac", "2" });
    // 11025 is chosen because it is not among the AAC rates the dialog offers, which exercises the
    // fallback to the highest one.
    make("aac11.m4a", sine + QStringList { "-c:a", "aac", "-ar", "11025", "-ac", "2" });
    make("mono.mp3", sine + QStringList { "-c:a", "libmp3lame", "-ar", "22050", "-ac", "1" });
    make("vorbis.ogg", sine + QStringList { "-c:a", "libvorbis", "-ar", "44100", "-ac", "2" });
    make("hi.wav", sine + QStringList { "-c:a", "pcm_s16le", "-ar", "96000", "-ac", "2" });
    // Six channels exceed what the channel box can show, Mono and Stereo.
    make("six.ac3", sine + QStringList { "-c:a", "ac3", "-ar", "48000", "-ac", "6" });
    // Picture only, so there is no audio stream for the dialog to read.
    make("silent.mp4",
        { "-f", "lavfi", "-i", "testsrc=size=64x48:rate=5:duration=0.4", "-pix_fmt", "yuv420p" });
}

// Each row names an output suffix and a source, then the three texts expected in the boxes and the
// full list of channel entries.
void TestAudioSettingDlg::preselectsFromTheSource_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("channels");
    const QStringList both { "Mono", "Stereo" };
    // MP4 offers MP3 too, yet AAC is preselected. The rate and channel count still follow the
    // source.
    QTest::newRow("aac wins over the source's mp3")
        << "MP4"
        << "mono.mp3" << QStringList { "AAC", "22050", "Mono" } << both;
    // webm offers OPUS and VORBIS but not aac, so its first entry wins. Opus has no 44100 either,
    // so the rate moves to the highest, 48000.
    QTest::newRow("first entry when the source's is not offered")
        << "webm"
        << "aac44.m4a" << QStringList { "OPUS", "48000", "Stereo" } << both;
    QTest::newRow("the source's codec")
        << "WEBM"
        << "vorbis.ogg" << QStringList { "VORBIS", "44100", "Stereo" } << both;
    QTest::newRow("avi keeps vorbis") << "AVI"
                                      << "vorbis.ogg" << QStringList { "VORBIS", "44100", "Stereo" } << both;
    QTest::newRow("avi without the source's codec")
        << "AVI"
        << "aac44.m4a" << QStringList { "MP3", "44100", "Stereo" } << both;
    QTest::newRow("unknown rate takes the highest")
        << "MP4"
        << "aac11.m4a" << QStringList { "AAC", "48000", "Stereo" } << both;
    QTest::newRow("wav at 96 kHz") << "WAV"
                                   << "hi.wav" << QStringList { "WAV", "96000", "Stereo" } << both;
    QTest::newRow("ogg is stereo only")
        << "ogg"
        << "vorbis.ogg" << QStringList { "VORBIS", "44100", "Stereo" } << QStringList { "Stereo" };
    QTest::newRow("six channels read as stereo")
        << "AC3"
        << "six.ac3" << QStringList { "AC3", "48000", "Stereo" } << both;
    // With nothing read from the source, the defaults are AAC, the highest rate and Stereo.
    QTest::newRow("no audio stream") << "MP4"
                                     << "silent.mp4" << QStringList { "AAC", "48000", "Stereo" } << both;
    // "Original" has the single rate 48000, so the source's 44100 cannot be shown.
    QTest::newRow("format outside the table")
        << "GIF"
        << "aac44.m4a" << QStringList { "Original", "48000", "Stereo" } << both;
}

void TestAudioSettingDlg::preselectsFromTheSource()
{
    QFETCH(QString, suffix);
    QFETCH(QString, file);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, channels);
    AudioSettingDlg dialog(nullptr);
    dialog.setOutputFormat(format(suffix), source(file));
    QCOMPARE(shown(dialog), expected);
    // The entries are collected one by one to prove that a choice is absent, as for ogg, where
    // Mono must not be offered at all.
    QStringList entries;
    for (int i = 0; i < dialog.channelBox()->count(); ++i)
        entries << dialog.channelBox()->itemText(i);
    QCOMPARE(entries, channels);
}

// An empty choice leaves the preselection as it is; otherwise it holds the codec, rate and channel
// texts to select. The values are what the dialog returns, and changed tells whether they differ
// from the source.
void TestAudioSettingDlg::changedFlagComparesLikeWithLike_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("choice");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<bool>("changed");
    QTest::newRow("the source's own aac")
        << "MP4"
        << "aac44.m4a" << QStringList() << QStringList { "aac", "44100", "2" } << false;
    // The source reads as mp3 while the dialog returns libmp3lame. Comparing those two strings
    // directly would report a change where there is none.
    QTest::newRow("the source's own mp3")
        << "MP3"
        << "mono.mp3" << QStringList() << QStringList { "libmp3lame", "22050", "1" } << false;
    QTest::newRow("the source's own pcm")
        << "WAV"
        << "hi.wav" << QStringList() << QStringList { "pcm_s16le", "96000", "2" } << false;
    QTest::newRow("the source's own vorbis")
        << "OGG"
        << "vorbis.ogg" << QStringList() << QStringList { "libvorbis", "44100", "2" } << false;
    // This row and the next two alter one value each, so every one of the three is shown to raise
    // the flag alone.
    QTest::newRow("another rate") << "MP4"
                                  << "aac44.m4a" << QStringList { "AAC", "48000", "Stereo" }
                                  << QStringList { "aac", "48000", "2" } << true;
    QTest::newRow("another channel count") << "MP4"
                                           << "aac44.m4a" << QStringList { "AAC", "44100", "Mono" }
                                           << QStringList { "aac", "44100", "1" } << true;
    QTest::newRow("another codec") << "MP4"
                                   << "aac44.m4a" << QStringList { "MP3", "44100", "Stereo" }
                                   << QStringList { "libmp3lame", "44100", "2" } << true;
    // "Original" names no codec to compare, so the rate and channels decide: 48000 against 48000
    // is no change, while the next row has 44100 against 48000 and is one.
    QTest::newRow("original at the source's rate")
        << "GIF"
        << "aac48.m4a" << QStringList() << QStringList { "", "48000", "2" } << false;
    QTest::newRow("original at another rate")
        << "GIF"
        << "aac44.m4a" << QStringList() << QStringList { "", "48000", "2" } << true;
    // Without source values to compare with, the choice counts as a change.
    QTest::newRow("unknown source") << "MP4"
                                    << "silent.mp4" << QStringList() << QStringList { "aac", "48000", "2" }
                                    << true;
}

void TestAudioSettingDlg::changedFlagComparesLikeWithLike()
{
    QFETCH(QString, suffix);
    QFETCH(QString, file);
    QFETCH(QStringList, choice);
    QFETCH(QStringList, values);
    QFETCH(bool, changed);
    AudioSettingDlg dialog(nullptr);
    dialog.setOutputFormat(format(suffix), source(file));
    // A row with a choice must supply all three entries, because they are read by index.
    if (!choice.isEmpty())
        dialog.selectValues(choice.at(0), choice.at(1), choice.at(2));

    QString codec, sampleRate, channels;
    // Both flags start with the opposite of the expected result, so the test passes only if
    // values() writes them. applyToAll must come back false because the box was never ticked.
    bool resetCodec = !changed;
    bool applyToAll = true;
    dialog.values(codec, sampleRate, channels, resetCodec, applyToAll);
    QCOMPARE((QStringList { codec, sampleRate, channels }), values);
    QCOMPARE(resetCodec, changed);
    QVERIFY(!applyToAll);
}

void TestAudioSettingDlg::selectValuesNeedsAKnownCodec()
{
    AudioSettingDlg dialog(nullptr);
    // MKV offers five codecs, which leaves room to switch between AAC, OPUS and ALAC below.
    dialog.setOutputFormat(format("MKV"), source("aac44.m4a"));

    // Without a codec the whole call is ignored: the channel box stays on Stereo although Mono was
    // asked for.
    dialog.selectValues(QString(), QStringLiteral("22050"), QStringLiteral("Mono"));
    QCOMPARE(shown(dialog), (QStringList { "AAC", "44100", "Stereo" }));

    // A row hands back what values() gave it: the encoder name and the channel count.
    dialog.selectValues(QStringLiteral("libopus"), QStringLiteral("24000"), QStringLiteral("1"));
    QCOMPARE(shown(dialog), (QStringList { "OPUS", "24000", "Mono" }));

    // An unmatched rate keeps the one the codec change chose; channel labels ignore case.
    dialog.selectValues(QStringLiteral("alac"), QStringLiteral("11025"), QStringLiteral("stereo"));
    // 96000 is neither the previous 24000 nor the source's 44100: switching to ALAC refilled the
    // rates and chose anew, and the unknown 11025 did not alter that.
    QCOMPARE(shown(dialog), (QStringList { "ALAC", "96000", "Stereo" }));
}

void TestAudioSettingDlg::cancelRestoresTheSource()
{
    AudioSettingDlg dialog(nullptr);
    dialog.setOutputFormat(format("MP4"), source("mono.mp3"));
    dialog.selectValues(QStringLiteral("MP3"), QStringLiteral("48000"), QStringLiteral("Stereo"));
    // The widgets are found by object name, so renaming check_apply_all or cancel_btn in the
    // dialog breaks this test.
    dialog.findChild<QCheckBox*>(QStringLiteral("check_apply_all"))->setChecked(true);

    dialog.findChild<QPushButton*>(QStringLiteral("cancel_btn"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Cancel goes back to the source's own codec, not to the first preselection. For this file in
    // MP4 the dialog opens on AAC, but after cancelling it shows MP3 with the source's 22050 and
    // Mono.
    QCOMPARE(shown(dialog), (QStringList { "MP3", "22050", "Mono" }));
    QVERIFY(!dialog.findChild<QCheckBox*>(QStringLiteral("check_apply_all"))->isChecked());
}

void TestAudioSettingDlg::applyToAllIsReadOnce()
{
    AudioSettingDlg dialog(nullptr);
    dialog.setOutputFormat(format("MP4"), source("aac44.m4a"));
    dialog.findChild<QCheckBox*>(QStringLiteral("check_apply_all"))->setChecked(true);

    // Counted after ticking the box, so the single event below comes from values() alone.
    const int before = queuedEvents();
    QString codec, sampleRate, channels;
    bool resetCodec = false;
    bool applyToAll = false;
    dialog.values(codec, sampleRate, channels, resetCodec, applyToAll);
    QVERIFY(applyToAll);
    QCOMPARE(queuedEvents() - before, 1);
    dialog.values(codec, sampleRate, channels, resetCodec, applyToAll);
    // The first call consumed the tick. A second one reports false, so one tick cannot be applied
    // twice.
    QVERIFY(!applyToAll);
}

// Filling is silent however often it runs; a user's change sends one event, and a codec change
// also refills the rates.
void TestAudioSettingDlg::refillingSendsNoEvents()
{
    AudioSettingDlg dialog(nullptr);
    // Taken after the dialog is built, so anything its construction queued is left out.
    const int before = queuedEvents();
    for (int i = 0; i < 3; ++i)
        dialog.setOutputFormat(format("MKV"), source("aac44.m4a"));
    QCOMPARE(queuedEvents(), before);

    // Index 0 is Mono and the source is stereo, so the index really changes; a combo box emits no
    // change signal when the index stays the same.
    dialog.channelBox()->setCurrentIndex(0);
    QCOMPARE(queuedEvents() - before, 1);

    dialog.codecBox()->setCurrentText(QStringLiteral("OPUS"));
    // Opus lacks the 44100 shown before, so the refilled box lands on 48000, the last of its five
    // rates.
    QCOMPARE(dialog.sampleRateBox()->currentText(), QStringLiteral("48000"));
    QCOMPARE(dialog.sampleRateBox()->count(), 5);
    // Still counted from the start: one event for the channel change and two more for the codec
    // change.
    QCOMPARE(queuedEvents() - before, 3);
}

// The dialog is a widget and needs a full QApplication, unlike the table tests, which get by
// without a GUI.
HARLUNE_TEST_MAIN(TestAudioSettingDlg)
#include "tst_audiosettingdlg.moc"
