/*
 * Checks the bit rate that Mp3Bitrate reads from a file, using files that ffmpeg encodes during
 * the test. Each row gives encoder arguments or raw bytes together with the expected rate in
 * kbit/s. rateOfTheFile() makes the file and compares exactly, except for variable rate, where
 * ffprobe supplies the figure and a small difference is allowed. A rate of 0 is the answer for
 * input that is missing, empty or not an MP3.
 */
#include "downloader/app/Mp3Bitrate.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

bool runFfmpeg(const QStringList& arguments)
{
    QProcess ffmpeg;
    // `-y` overwrites an existing file instead of asking, as nobody is there to answer.
    ffmpeg.start(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")),
        QStringList{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y")} + arguments);
    // The exit code is looked at only if the program ended in time; a program that did not start
    // counts as a failure too.
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0;
}

// The stream's rate as ffprobe reads it, in kbit/s.
int probedKbps(const QString& path)
{
    QProcess ffprobe;
    ffprobe.start(QStandardPaths::findExecutable(QStringLiteral("ffprobe")),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-print_format"), QStringLiteral("json"),
            QStringLiteral("-show_streams"), path});
    ffprobe.waitForFinished(30000);
    const QJsonArray streams
        = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object().value(QStringLiteral("streams")).toArray();
    // ffprobe gives the rate as a string in bits per second, so "192000" becomes 192. A missing
    // stream or rate gives 0, which the caller turns into a test failure.
    return streams.isEmpty() ? 0 : streams.first().toObject().value(QStringLiteral("bit_rate")).toString().toInt() / 1000;
}

} // namespace

class TestMp3Bitrate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { HARLUNE_REQUIRE_PROGRAMS(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe")); }
    void rateOfTheFile_data();
    void rateOfTheFile();

private:
    // Holds the file of every row until the test object goes; the row names keep the files apart.
    QTemporaryDir m_dir;
};

void TestMp3Bitrate::rateOfTheFile_data()
{
    // The encoder's arguments after the input; an empty list writes the named bytes instead.
    QTest::addColumn<QStringList>("encode");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kbps");
    // ffmpeg generates the four-second tone itself, so the test needs no sound file.
    const QStringList sine = {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
        QStringLiteral("sine=frequency=440:duration=4")};
    // The format is named with `-f` because the output path comes from the row name and has no
    // suffix to derive it from.
    QTest::newRow("constant 192") << sine + QStringList{"-c:a", "libmp3lame", "-b:a", "192k", "-f", "mp3"} << QByteArray() << 192;
    QTest::newRow("constant 128") << sine + QStringList{"-c:a", "libmp3lame", "-b:a", "128k", "-f", "mp3"} << QByteArray() << 128;
    QTest::newRow("constant 320") << sine + QStringList{"-c:a", "libmp3lame", "-b:a", "320k", "-f", "mp3"} << QByteArray() << 320;
    QTest::newRow("constant 64, the tone's own 44.1 kHz mono")
        << sine + QStringList{"-c:a", "libmp3lame", "-b:a", "64k", "-f", "mp3"} << QByteArray() << 64;
    // At 22050 Hz the stream is MPEG-2, whose table of rates differs from the MPEG-1 table used at
    // 44.1 kHz.
    QTest::newRow("MPEG-2 mono 64")
        << sine + QStringList{"-c:a", "libmp3lame", "-ar", "22050", "-ac", "1", "-b:a", "64k", "-f", "mp3"} << QByteArray() << 64;
    // The picture is stored in the ID3 tag ahead of the sound, so the reader has to get past the
    // whole tag to reach the first audio frame.
    QTest::newRow("behind a large tag with a cover")
        << sine
            + QStringList{"-f", "lavfi", "-i", "color=c=red:s=320x320:d=1", "-map", "0:a", "-map", "1:v", "-frames:v",
                "1", "-c:a", "libmp3lame", "-b:a", "192k", "-c:v", "png", "-id3v2_version", "3",
                "-metadata:s:v", "comment=Cover (front)", "-f", "mp3"}
        << QByteArray() << 192;
    // Variable rate: the average over the stream, as ffprobe reads it; -1 asks for that.
    QTest::newRow("variable") << sine + QStringList{"-c:a", "libmp3lame", "-q:a", "2", "-f", "mp3"} << QByteArray() << -1;
    QTest::newRow("not an MP3") << sine + QStringList{"-c:a", "pcm_s16le", "-f", "wav"} << QByteArray() << 0;
    // The pattern stands in the middle of ten bytes with no complete frame behind it, so finding
    // it must not be enough. The length is passed explicitly to QByteArray.
    QTest::newRow("a stray sync pattern") << QStringList() << QByteArray("abc\xff\xfb\x90\x64xyz", 10) << 0;
    // With no arguments and no bytes the file is still created, with a size of zero.
    QTest::newRow("empty") << QStringList() << QByteArray() << 0;
}

void TestMp3Bitrate::rateOfTheFile()
{
    QFETCH(QStringList, encode);
    QFETCH(QByteArray, bytes);
    QFETCH(int, kbps);
    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
    if (encode.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    } else {
        // The path goes last, where ffmpeg expects its output. No shell is involved, so commas and
        // apostrophes in a row name need no quoting.
        QVERIFY(runFfmpeg(encode + QStringList{path}));
    }
    if (kbps < 0) {
        kbps = probedKbps(path);
        // Rules out a failed probe, whose 0 could otherwise agree with a reader that found
        // nothing.
        QVERIFY(kbps > 0);
        // The two averages may be worked out differently, so up to 2 kbit/s apart is accepted.
        QVERIFY(qAbs(Mp3Bitrate::kbps(path) - kbps) <= 2);
        return;
    }
    QCOMPARE(Mp3Bitrate::kbps(path), kbps);
    QCOMPARE(Mp3Bitrate::kbps(m_dir.filePath(QStringLiteral("missing.mp3"))), 0);
}

HARLUNE_TEST_GUILESS_MAIN(TestMp3Bitrate)
#include "tst_mp3bitrate.moc"
