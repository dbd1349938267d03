/*
 * Checks the data behind a converter row without running any conversion: the paths are made up and
 * the probe results are built by hand. A typical check creates an item, hands it a probe result
 * from video(), sets a cut or an output format and reads back what the item derives from them.
 * That order matters, because setMediaInfo throws away an earlier cut. The table-driven slots run
 * once per row of the _data slot with the same name. The last check swaps two items inside a list
 * widget and confirms that their contents move while their places stay.
 */
#include "converter/app/Database.h"
#include "converter/tools/common/AVConverterListWidgetItem.h"
#include "tests/fakes/TestEnvironment.h"

#include <QApplication>
#include <QListWidget>
#include <QtTest>

// The converter row's data: size cap, stream-copy test, media kind and texts, and the copy
// operations the merger uses.
class TestConverterItem : public QObject
{
    Q_OBJECT

private slots:
    void limitOutputResolution_data();
    void limitOutputResolution();
    void canStreamCopy_data();
    void canStreamCopy();
    void mediaKind_data();
    void mediaKind();
    void texts();
    void audioInfoText_data();
    void audioInfoText();
    void mediaInfoResetsCut();
    void durationTruncates();
    void swapExchangesEverything();

private:
    static ProbeResult video(int width, int height, double duration = 10);
};

// A width of 0 stands for a file without a picture. Sound is always marked present, so a check
// that needs a silent file has to clear it afterwards.
ProbeResult TestConverterItem::video(int width, int height, double duration)
{
    ProbeResult probe;
    probe.duration = duration;
    probe.video.present = width > 0;
    probe.video.width = width;
    probe.video.height = height;
    probe.audio.present = true;
    probe.audio.codecName = QStringLiteral("aac");
    probe.audio.bitRate = 128000;
    probe.audio.sampleRate = 44100;
    return probe;
}

void TestConverterItem::limitOutputResolution_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("chosen");
    QTest::addColumn<QSize>("expected");

    const int convert = Database::Convert;
    const int gif = Database::ToGif;
    // A chosen size of 0x0 means the source's size, and stays 0x0 where no cap applies. One side
    // is enough to trigger the cap: 3840x2001 does so by its width, 2560x2160 by its height.
    QTest::newRow("4K as source") << convert << QSize(3840, 2160) << QSize(0, 0) << QSize(1920, 1080);
    QTest::newRow("just below 4K") << convert << QSize(3839, 2159) << QSize(0, 0) << QSize(0, 0);
    QTest::newRow("8K to 720p kept") << convert << QSize(7680, 4320) << QSize(1280, 720) << QSize(1280, 720);
    // The chosen size is what gets scaled, not the source: 2560x1440 * 0.75 is 1920x1080, while
    // the source's own shape would have led to 1280x1080.
    QTest::newRow("tall source, wide choice")
        << convert << QSize(2560, 2160) << QSize(2560, 1440) << QSize(1920, 1080);
    // Width is the tighter limit here: 1920 / 4096 * 2160 is 1012.5, which becomes 1012.
    QTest::newRow("cinema width keeps its shape")
        << convert << QSize(4096, 2160) << QSize(0, 0) << QSize(1920, 1012);
    // The limits turn with the picture: 1920 applies to the long side and 1080 to the short one.
    QTest::newRow("upright 4K") << convert << QSize(2160, 3840) << QSize(0, 0) << QSize(1080, 1920);
    QTest::newRow("square 4K fits the short side")
        << convert << QSize(2160, 2160) << QSize(0, 0) << QSize(1080, 1080);
    // Half of 2001 is 1000.5. The height must end up even, since common video encoding with
    // subsampled colour needs even sides.
    QTest::newRow("odd result made even") << convert << QSize(3840, 2001) << QSize(0, 0) << QSize(1920, 1000);
    QTest::newRow("audio source untouched") << convert << QSize(0, 0) << QSize(0, 0) << QSize(0, 0);
    // GIF follows its own rule: exactly 3840x2160 passes, and only a larger source is reduced.
    QTest::newRow("GIF at 4K not capped") << gif << QSize(3840, 2160) << QSize(0, 0) << QSize(0, 0);
    // A tenth of the source with the fraction dropped: 409.6 becomes 409. Unlike the video cap,
    // this does not force even sides.
    QTest::newRow("GIF above 4K") << gif << QSize(4096, 2160) << QSize(0, 0) << QSize(409, 216);
    QTest::newRow("GIF small choice kept") << gif << QSize(4096, 2160) << QSize(480, 270) << QSize(480, 270);
}

void TestConverterItem::limitOutputResolution()
{
    QFETCH(int, kind);
    QFETCH(QSize, source);
    QFETCH(QSize, chosen);
    QFETCH(QSize, expected);

    AVConverterListWidgetItem item(QStringLiteral("/media/clip.mp4"), kind);
    item.setMediaInfo(video(source.width(), source.height()));
    AVOutputFormat format;
    format.mediaType = 1;
    format.suffix = QStringLiteral("MP4");
    format.video.width = chosen.width();
    format.video.height = chosen.height();
    item.setOutputFormat(format);
    // Works on the format already stored in the item, so it has to come after both setMediaInfo
    // and setOutputFormat.
    item.limitOutputResolution();
    QCOMPARE(QSize(item.outputFormat().video.width, item.outputFormat().video.height), expected);
    QCOMPARE(item.outputFormat().suffix, QStringLiteral("MP4"));
}

void TestConverterItem::canStreamCopy_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("mediaType");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("expected");

    // The source is 1920x1080 in every row. Naming that size outright counts as no change, the
    // same as 0x0, and the suffix may be in either case.
    QTest::newRow("mp4 to mkv at source size") << "a.mp4" << 1 << "MKV" << QSize(1920, 1080) << "" << true;
    QTest::newRow("mp4 to mkv as source") << "a.mp4" << 1 << "mkv" << QSize(0, 0) << "" << true;
    QTest::newRow("smaller picture") << "a.mp4" << 1 << "MKV" << QSize(1280, 720) << "" << false;
    QTest::newRow("audio output") << "a.mp4" << 0 << "MP3" << QSize(0, 0) << "" << false;
    QTest::newRow("mp3 to mp4") << "a.mp3" << 1 << "MP4" << QSize(0, 0) << "" << false;
    // The container pair matters as well as the picture: flv may be copied into MOV but not into
    // F4V, and ogv not into MOV.
    QTest::newRow("flv to f4v") << "a.flv" << 1 << "F4V" << QSize(0, 0) << "" << false;
    QTest::newRow("flv to mov") << "a.flv" << 1 << "MOV" << QSize(0, 0) << "" << true;
    QTest::newRow("ogv to mov") << "a.ogv" << 1 << "MOV" << QSize(0, 0) << "" << false;
    QTest::newRow("anything to mpg") << "a.mkv" << 1 << "MPG" << QSize(0, 0) << "" << false;
    // A start and end time alone still allow a copy, since packets can be picked by time without
    // decoding them.
    QTest::newRow("trim range only") << "a.mp4" << 1 << "MKV" << QSize(0, 0) << "range" << true;
    // Cropping and fading change the pixels or samples themselves, which rules out copying the
    // encoded stream.
    QTest::newRow("crop") << "a.mp4" << 1 << "MKV" << QSize(0, 0) << "crop" << false;
    QTest::newRow("fade") << "a.mp4" << 1 << "MKV" << QSize(0, 0) << "fade" << false;
    // A trim made through the effects blocks the copy, although a plain time range does not.
    QTest::newRow("effects range") << "a.mp4" << 1 << "MKV" << QSize(0, 0) << "effectsTrim" << false;
}

void TestConverterItem::canStreamCopy()
{
    QFETCH(QString, source);
    QFETCH(int, mediaType);
    QFETCH(QString, suffix);
    QFETCH(QSize, size);
    QFETCH(QString, change);
    QFETCH(bool, expected);

    AVConverterListWidgetItem item(QStringLiteral("/media/") + source, Database::Convert);
    item.setMediaInfo(video(1920, 1080));
    // Starts from the item's own cut so that the source size setMediaInfo stored there is kept. A
    // row with an empty change passes it back unaltered.
    AVCutInfo cut = item.cutInfo();
    if (change == QLatin1String("range")) {
        cut.startTime = QStringLiteral("00:00:01.000");
        cut.endTime = QStringLiteral("00:00:05.000");
    } else if (change == QLatin1String("crop")) {
        cut.x = 10;
        cut.y = 10;
        cut.width = 100;
        cut.height = 80;
        cut.frameWidth = 364;
        cut.frameHeight = 214;
    } else if (change == QLatin1String("fade")) {
        cut.effects.fadeIn = true;
        cut.effects.fadeInSeconds = 1;
    } else if (change == QLatin1String("effectsTrim")) {
        cut.effects.trim = true;
        cut.effects.endSeconds = 3;
    }
    item.setCutInfo(cut);
    AVOutputFormat format;
    format.mediaType = mediaType;
    format.suffix = suffix;
    format.video.width = size.width();
    format.video.height = size.height();
    item.setOutputFormat(format);
    QCOMPARE(item.canStreamCopy(), expected);
}

void TestConverterItem::mediaKind_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("hasVideo");
    QTest::addColumn<bool>("hasAudio");
    QTest::addColumn<bool>("isVideo");
    QTest::addColumn<bool>("isAudio");

    // Suffix and streams must agree. An mp4 with only sound is neither video nor audio, and an
    // unknown suffix is neither even with both streams present.
    QTest::newRow("video file, upper-case suffix") << "movie.MP4" << true << true << true << false;
    QTest::newRow("mp3 with cover art") << "song.mp3" << false << true << false << true;
    QTest::newRow("mp4 with sound only") << "voice.mp4" << false << true << false << false;
    QTest::newRow("unknown suffix") << "clip.xyz" << true << true << false << false;
}

void TestConverterItem::mediaKind()
{
    QFETCH(QString, name);
    QFETCH(bool, hasVideo);
    QFETCH(bool, hasAudio);
    QFETCH(bool, isVideo);
    QFETCH(bool, isAudio);

    AVConverterListWidgetItem item(QStringLiteral("/media/") + name, Database::Convert);
    ProbeResult probe = video(hasVideo ? 640 : 0, hasVideo ? 360 : 0);
    // Replaces the sound flag that video() always sets.
    probe.audio.present = hasAudio;
    item.setMediaInfo(probe);
    QCOMPARE(item.isVideo(), isVideo);
    QCOMPARE(item.isAudio(), isAudio);
}

void TestConverterItem::texts()
{
    AVConverterListWidgetItem item(QStringLiteral("/media/clip.mp4"), Database::Convert);
    item.setMediaInfo(video(1280, 720));
    QCOMPARE(item.sourceResolutionText(), QStringLiteral("1280*720"));
    QCOMPARE(item.audioInfoText(), QStringLiteral("aac 128kbps 44100Hz"));

    AVOutputFormat format;
    format.mediaType = 1;
    format.suffix = QStringLiteral("MKV");
    item.setOutputFormat(format);
    // No output size was set, so the text falls back to the source's 1280*720.
    QCOMPARE(item.outputResolutionText(), QStringLiteral("1280*720"));
    format.video.width = 640;
    format.video.height = 360;
    item.setOutputFormat(format);
    QCOMPARE(item.outputResolutionText(), QStringLiteral("640*360"));
    // A default format leads to "None", even though the source has a picture.
    item.setOutputFormat(AVOutputFormat());
    QCOMPARE(item.outputResolutionText(), QStringLiteral("None"));

    AVConverterListWidgetItem silent(QStringLiteral("/media/silent.wav"), Database::Convert);
    // An empty probe result has neither picture nor sound: the resolution reads "None", but the
    // audio text is empty.
    silent.setMediaInfo(ProbeResult());
    QCOMPARE(silent.sourceResolutionText(), QStringLiteral("None"));
    QCOMPARE(silent.audioInfoText(), QString());
    // Whole kilobits only: 999 / 1000 is 0 in integer division. audioInfoText leaves such a rate
    // out instead of showing 0kbps.
    QCOMPARE(AVConverterListWidgetItem::bitrateText(999), QStringLiteral("0kbps"));
}

void TestConverterItem::audioInfoText_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<int>("bitRate");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<QString>("text");
    QTest::newRow("all known") << "aac" << 128000 << 44100 << "aac 128kbps 44100Hz";
    // A part that is unknown disappears together with its space, so the text has no gap and no
    // zero value.
    QTest::newRow("rate not stated (Matroska AAC)") << "aac" << 0 << 48000 << "aac 48000Hz";
    QTest::newRow("rate below one kbps") << "opus" << 999 << 48000 << "opus 48000Hz";
    QTest::newRow("sample rate unknown") << "mp3" << 320000 << 0 << "mp3 320kbps";
    QTest::newRow("codec unknown") << "" << 64000 << 22050 << "64kbps 22050Hz";
}

void TestConverterItem::audioInfoText()
{
    QFETCH(QString, codec);
    QFETCH(int, bitRate);
    QFETCH(int, sampleRate);
    ProbeResult probe = video(640, 360);
    probe.audio.codecName = codec;
    probe.audio.bitRate = bitRate;
    probe.audio.sampleRate = sampleRate;
    AVConverterListWidgetItem item(QStringLiteral("/media/clip.mkv"), Database::Convert);
    item.setMediaInfo(probe);
    QTEST(item.audioInfoText(), "text");
}

void TestConverterItem::mediaInfoResetsCut()
{
    AVConverterListWidgetItem item(QStringLiteral("/media/clip.mp4"), Database::Convert);
    AVCutInfo cut;
    cut.startTime = QStringLiteral("00:00:01.000");
    cut.x = 5;
    item.setCutInfo(cut);
    // New media makes an old cut meaningless: its times are cleared, x returns to -1 and the new
    // source size is recorded.
    item.setMediaInfo(video(640, 480));
    QVERIFY(item.cutInfo().startTime.isEmpty());
    QCOMPARE(item.cutInfo().x, -1);
    QCOMPARE(item.cutInfo().sourceVideoWidth, 640);
    QCOMPARE(item.cutInfo().sourceVideoHeight, 480);
}

void TestConverterItem::durationTruncates()
{
    AVConverterListWidgetItem item(Database::Convert);
    // 0.99 s gives 0 and 59.9 s gives 59; rounding would give 1 and 60.
    item.setMediaInfo(video(0, 0, 0.99));
    QCOMPARE(item.duration(), qint64(0));
    item.setMediaInfo(video(0, 0, 59.9));
    QCOMPARE(item.duration(), qint64(59));
}

void TestConverterItem::swapExchangesEverything()
{
    QListWidget list;
    // Created with new because the list widget takes ownership in addItem and deletes both items
    // when it goes.
    auto* first = new AVConverterListWidgetItem(QStringLiteral("/media/a.mp4"), Database::Merge);
    auto* second = new AVConverterListWidgetItem(QStringLiteral("/media/b.mp3"), Database::Convert);
    first->setText(QStringLiteral("first"));
    first->setMediaInfo(video(640, 360, 5));
    second->setOutputFileName(QStringLiteral("renamed"));
    second->setMediaInfo(video(0, 0, 7));
    list.addItem(first);
    list.addItem(second);

    // The items differ in path, kind, name, text and media, so a field left out of the swap shows
    // up below.
    AVConverterListWidgetItem::swap(first, second);
    // Only the contents change hands: the first item keeps its place in the list, and pointers to
    // it stay valid.
    QCOMPARE(list.item(0), first);
    QCOMPARE(first->filePath(), QStringLiteral("/media/b.mp3"));
    QCOMPARE(first->kind(), int(Database::Convert));
    QCOMPARE(first->outputFileName(), QStringLiteral("renamed"));
    QCOMPARE(first->duration(), qint64(7));
    // The second item never had a text, and that emptiness has to move across too instead of
    // leaving "first" behind.
    QVERIFY(first->text().isEmpty());
    QCOMPARE(second->filePath(), QStringLiteral("/media/a.mp4"));
    QCOMPARE(second->kind(), int(Database::Merge));
    QCOMPARE(second->text(), QStringLiteral("first"));
    QCOMPARE(second->videoWidth(), 640);
}

HARLUNE_TEST_MAIN(TestConverterItem)
#include "tst_converteritem.moc"
