/*
 * Checks that HardwareEncoderDetector tries its candidates in a fixed order, stores the answer in
 * Database and gives it again without a new test. A shell script stands in for ffmpeg:
 * setEncoders() writes the files that steer it, the detector runs it and calls() reads back what
 * was run. init() clears the call log, but stored answers stay, so each lookup case needs a codec
 * that no other case has looked up. The last test uses the real ffmpeg.
 */
#include "converter/app/Database.h"
#include "converter/app/StoragePath.h"
#include "converter/media/HardwareEncoderDetector.h"
#include "platform/system/ToolLocator.h"
#include "tests/fakes/RequiredTool.h"
#include "tests/fakes/TestEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// An ffmpeg stand-in whose encoder listing names only those in "<self>.listed" (a build whose
// listing does not match what it can do), succeeds only for the encoders named in
// "<self>.working", writes its output (the last argument) like a real encode and records every
// argument list in "<self>.calls".
const char fakeFfmpeg[] = R"(#!/bin/sh
printf '%s\n' "$*" >> "$0.calls"
case "$*" in
*-encoders*)
    printf 'Encoders:\n V..... = Video\n ------\n'
    while read -r name; do printf ' V....D %-20s fake encoder\n' "$name"; done < "$0.listed"
    exit 0 ;;
esac
for last; do :; done
: > "$last"
for arg; do
    if grep -qx -- "$arg" "$0.working" 2>/dev/null; then exit 0; fi
done
exit 1
)";

} // namespace

class TestHwDetect final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void candidatesInOrder_data();
    void candidatesInOrder();
    void codecsAreCachedApart();
    void missingFfmpegStoresNothing();
    void testOutputIsRemoved();
    void realFfmpegTestEncode_data();
    void realFfmpegTestEncode();

private:
    void setEncoders(const QStringList& listed, const QStringList& working);
    QStringList calls() const;
    static QStringList all(const QString& codec);
    HardwareEncoderDetector detector() const;

    QTemporaryDir m_dir;
    // Path of the script and also the stem of its .listed, .working and .calls files, which the
    // script finds through $0.
    QString m_ffmpeg;
};

void TestHwDetect::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_ffmpeg = m_dir.filePath(QStringLiteral("ffmpeg"));
    QFile script(m_ffmpeg);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(fakeFfmpeg);
    // Closing writes out what is still buffered, so the script is complete before it can be run.
    // It also needs the execute permission set next, or it could not be started.
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// Besides Qt Test, candidatesInOrder() calls this itself, so that its second lookup starts from an
// empty log.
void TestHwDetect::init()
{
    QFile::remove(m_ffmpeg + QStringLiteral(".calls"));
}

// Both files are replaced each time, so nothing carries over from an earlier row. An empty list
// leaves one blank line in .working, which matches none of the encoder names.
void TestHwDetect::setEncoders(const QStringList& listed, const QStringList& working)
{
    const QList<QPair<QString, QStringList>> files { { QStringLiteral(".listed"), listed },
        { QStringLiteral(".working"), working } };
    for (const auto& file : files) {
        QFile out(m_ffmpeg + file.first);
        // QVERIFY would only leave this helper and let the test go on with old files, so a failed
        // write ends the program.
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write the fake's script");
        out.write((file.second.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }
}

// Gives the encoders tested, in order. No log means that the script was not run, which reads as an
// empty list.
QStringList TestHwDetect::calls() const
{
    QFile file(m_ffmpeg + QStringLiteral(".calls"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList encoders;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QStringList args = line.split(QLatin1Char(' '));
        const int codec = args.indexOf(QStringLiteral("-c:v"));
        // "-y -i in -c:v h264_qsv out" gives h264_qsv. A call without -c:v, such as one for the
        // encoder listing, is kept whole, so it would show up as a difference from the expected
        // tests.
        encoders << (codec >= 0 ? args.value(codec + 1) : line);
    }
    return encoders;
}

QStringList TestHwDetect::all(const QString& codec)
{
    QStringList names;
    for (const QString& suffix : HardwareEncoderDetector::candidateSuffixes())
        names << codec + QLatin1Char('_') + suffix;
    return names;
}

// Each call makes a new detector, so an answer that a second one repeats must come from Database
// and not from the object. sample.dat is not created, as the script does not read its input.
HardwareEncoderDetector TestHwDetect::detector() const
{
    HardwareEncoderDetector found;
    found.setFfmpegPath(m_ffmpeg);
    found.setSamplePath(m_dir.filePath(QStringLiteral("sample.dat")));
    return found;
}

void TestHwDetect::candidatesInOrder_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("working");
    QTest::addColumn<QStringList>("tested");
    QTest::addColumn<QString>("answer");

    const auto names = [](const QString& codec, const QStringList& suffixes) {
        QStringList all;
        for (const QString& suffix : suffixes)
            all << codec + QLatin1Char('_') + suffix;
        return all;
    };
    // The order is written out here and not taken from candidateSuffixes(), so a change there
    // makes these rows fail.
    const QStringList suffixes { QStringLiteral("cuda"), QStringLiteral("dxva2"), QStringLiteral("qsv"),
        QStringLiteral("d3d11va"), QStringLiteral("nvenc") };
    // Both qsv and nvenc would pass, but the search ends at qsv, so nvenc is missing from the
    // tested names.
    QTest::newRow("first that passes is kept")
        << QStringLiteral("h264") << names(QStringLiteral("h264"), suffixes)
        << names(QStringLiteral("h264"), { QStringLiteral("qsv"), QStringLiteral("nvenc") })
        << names(QStringLiteral("h264"), { QStringLiteral("cuda"), QStringLiteral("dxva2"), QStringLiteral("qsv") })
        << QStringLiteral("h264_qsv");
    QTest::newRow("none passes: all five tried") << QStringLiteral("hevc") << names(QStringLiteral("hevc"), suffixes)
                                                 << QStringList() << names(QStringLiteral("hevc"), suffixes) << QString();
    // mid(0, 4) stands for cuda, dxva2, qsv and d3d11va: the search ends with the fourth, which
    // works.
    QTest::newRow("empty listing still tests")
        << QStringLiteral("vp9") << QStringList()
        << names(QStringLiteral("vp9"), { QStringLiteral("d3d11va") })
        << names(QStringLiteral("vp9"), suffixes.mid(0, 4)) << QStringLiteral("vp9_d3d11va");
    // av1_cuda is not listed and av1_qsv is, yet cuda is tested first and kept: the listing does
    // not filter the candidates.
    QTest::newRow("listing that differs still tests")
        << QStringLiteral("av1") << QStringList { QStringLiteral("av1_vaapi"), QStringLiteral("av1_qsv") }
        << names(QStringLiteral("av1"), { QStringLiteral("cuda") }) << names(QStringLiteral("av1"), suffixes.mid(0, 1))
        << QStringLiteral("av1_cuda");
}

void TestHwDetect::candidatesInOrder()
{
    QFETCH(QString, codec);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, working);
    QFETCH(QStringList, tested);
    QFETCH(QString, answer);

    setEncoders(listed, working);
    const QString key = QStringLiteral("hwacc_") + codec;
    QCOMPARE(detector().findHardwareEncoder(codec), answer);
    QCOMPARE(calls(), tested);
    // An empty answer is stored as well. hasConfig() is what tells "searched and found none" from
    // "not searched yet".
    QVERIFY(Database::instance()->hasConfig(key));
    QCOMPARE(Database::instance()->getConfig(key), answer);

    // The stored answer, found or not, is given again without a test.
    init();
    // Now every candidate would pass, so a new search for h264 would give h264_cuda and not the
    // stored h264_qsv.
    setEncoders(listed, all(codec));
    QCOMPARE(detector().findHardwareEncoder(codec), answer);
    QVERIFY(calls().isEmpty());
}

// The empty answer for mpeg4 is stored first. If the codecs shared a key, mpeg2 would be given
// that answer and not its own.
void TestHwDetect::codecsAreCachedApart()
{
    setEncoders({}, { QStringLiteral("mpeg2_qsv") });
    QCOMPARE(detector().findHardwareEncoder(QStringLiteral("mpeg4")), QString());
    QCOMPARE(detector().findHardwareEncoder(QStringLiteral("mpeg2")), QStringLiteral("mpeg2_qsv"));
    QCOMPARE(Database::instance()->getConfig(QStringLiteral("hwacc_mpeg4")), QString());
    QCOMPARE(Database::instance()->getConfig(QStringLiteral("hwacc_mpeg2")), QStringLiteral("mpeg2_qsv"));
}

// A program that cannot be started tells nothing about the encoders, so no answer may be stored:
// an empty one would block later searches.
void TestHwDetect::missingFfmpegStoresNothing()
{
    HardwareEncoderDetector missing;
    missing.setFfmpegPath(m_dir.filePath(QStringLiteral("nowhere/ffmpeg")));
    QCOMPARE(missing.findHardwareEncoder(QStringLiteral("mjpeg")), QString());
    QVERIFY(!Database::instance()->hasConfig(QStringLiteral("hwacc_mjpeg")));
}

void TestHwDetect::testOutputIsRemoved()
{
    setEncoders({ QStringLiteral("h263_qsv") }, { QStringLiteral("h263_qsv") });
    QVERIFY(detector().is_hardware_encoder_supported(QStringLiteral("h263_qsv")));
    // The script creates its output before it decides on success, so a failed test leaves a file
    // to remove too.
    QVERIFY(!detector().is_hardware_encoder_supported(QStringLiteral("h263_cuda")));
    QFile file(m_ffmpeg + QStringLiteral(".calls"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString output = StoragePath::instance()->tempDir() + QStringLiteral("hardware_acc_detect_out.mp4");
    const QString sample = m_dir.filePath(QStringLiteral("sample.dat"));
    // The first log line belongs to the encoder that passed. It pins the order of the arguments,
    // with the output last, where the script looks for it.
    QCOMPARE(QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')).first(),
        QStringLiteral("-y -i %1 -ss 00:00:00 -t 0.01 -c:v h263_qsv %2").arg(sample, output));
    QVERIFY(!QFile::exists(output));
}

void TestHwDetect::realFfmpegTestEncode_data()
{
    QTest::addColumn<QString>("encoder");
    QTest::addColumn<bool>("supported");
    // mpeg4 needs no hardware, so this row gives the same answer on machines without any.
    QTest::newRow("software encoder passes") << QStringLiteral("mpeg4") << true;
    QTest::newRow("unknown encoder fails") << QStringLiteral("h264_nosuchaccel") << false;
}

void TestHwDetect::realFfmpegTestEncode()
{
    QFETCH(QString, encoder);
    QFETCH(bool, supported);
    HARLUNE_REQUIRE_TOOL(!ToolLocator::ffmpeg().isEmpty(), "ffmpeg is not installed");
    HardwareEncoderDetector real;
    // The sample comes from the source tree, so HARLUNE_SOURCE_DIR has to be set. No ffmpeg path
    // is given, which leaves the detector to its own choice.
    real.setSamplePath(
        qEnvironmentVariable("HARLUNE_SOURCE_DIR") + QStringLiteral("/data/hardware_acc_detect.dat"));
    QCOMPARE(real.is_hardware_encoder_supported(encoder), supported);
    QVERIFY(
        !QFile::exists(StoragePath::instance()->tempDir() + QStringLiteral("hardware_acc_detect_out.mp4")));
}

HARLUNE_TEST_GUILESS_MAIN(TestHwDetect)
#include "tst_hwdetect.moc"
