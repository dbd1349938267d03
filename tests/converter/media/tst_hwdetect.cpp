#include "Database.h"
#include "HardwareEncoderDetector.h"
#include "StoragePath.h"
#include "TestEnvironment.h"
#include "ToolLocator.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// An ffmpeg stand-in that lists the encoders named in "<self>.listed", succeeds only for the
// encoders named in "<self>.working", writes its output (the last argument) like a real encode
// and records every argument list in "<self>.calls".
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
    void firstWorkingCandidateIsKept();
    void noWorkingCandidateIsRemembered();
    void codecsAreCachedApart();
    void unlistedCandidatesAreNotTried();
    void listingFailureStoresNothing();
    void testOutputIsRemoved();
    void realFfmpegTestEncode_data();
    void realFfmpegTestEncode();

private:
    void setEncoders(const QStringList& listed, const QStringList& working);
    QStringList calls() const;
    HardwareEncoderDetector detector() const;

    QTemporaryDir m_dir;
    QString m_ffmpeg;
};

void TestHwDetect::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_ffmpeg = m_dir.filePath(QStringLiteral("ffmpeg"));
    QFile script(m_ffmpeg);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(fakeFfmpeg);
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void TestHwDetect::init()
{
    QFile::remove(m_ffmpeg + QStringLiteral(".calls"));
}

void TestHwDetect::setEncoders(const QStringList& listed, const QStringList& working)
{
    const QList<QPair<QString, QStringList>> files { { QStringLiteral(".listed"), listed },
        { QStringLiteral(".working"), working } };
    for (const auto& file : files) {
        QFile out(m_ffmpeg + file.first);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write the fake's script");
        out.write((file.second.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }
}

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
        encoders << (codec >= 0 ? args.value(codec + 1) : line);
    }
    return encoders;
}

HardwareEncoderDetector TestHwDetect::detector() const
{
    HardwareEncoderDetector found;
    found.setFfmpegPath(m_ffmpeg);
    found.setSamplePath(m_dir.filePath(QStringLiteral("sample.dat")));
    return found;
}

void TestHwDetect::firstWorkingCandidateIsKept()
{
    setEncoders({ QStringLiteral("libx264"), QStringLiteral("h264_cuda"), QStringLiteral("h264_qsv"),
                    QStringLiteral("h264_nvenc") },
        { QStringLiteral("h264_qsv"), QStringLiteral("h264_nvenc") });
    QCOMPARE(detector().findHardwareEncoder(QStringLiteral("h264")), QStringLiteral("h264_qsv"));
    QCOMPARE(calls(),
        (QStringList { QStringLiteral("-hide_banner -encoders"), QStringLiteral("h264_cuda"),
            QStringLiteral("h264_qsv") }));
    QCOMPARE(Database::instance()->getConfig(QStringLiteral("hwacc_h264")), QStringLiteral("h264_qsv"));

    init();
    QCOMPARE(detector().findHardwareEncoder(QStringLiteral("h264")), QStringLiteral("h264_qsv"));
    QVERIFY(calls().isEmpty());
}

void TestHwDetect::noWorkingCandidateIsRemembered()
{
    setEncoders({ QStringLiteral("hevc_nvenc"), QStringLiteral("hevc_qsv") }, {});
    QCOMPARE(detector().findHardwareEncoder(QStringLiteral("hevc")), QString());
    QCOMPARE(calls(),
        (QStringList { QStringLiteral("-hide_banner -encoders"), QStringLiteral("hevc_qsv"),
            QStringLiteral("hevc_nvenc") }));
    QVERIFY(Database::instance()->hasConfig(QStringLiteral("hwacc_hevc")));
    QCOMPARE(Database::instance()->getConfig(QStringLiteral("hwacc_hevc")), QString());

    init();
    setEncoders({ QStringLiteral("hevc_qsv") }, { QStringLiteral("hevc_qsv") });
    QCOMPARE(detector().findHardwareEncoder(QStringLiteral("hevc")), QString());
    QVERIFY(calls().isEmpty());
}

void TestHwDetect::codecsAreCachedApart()
{
    setEncoders({ QStringLiteral("av1_qsv"), QStringLiteral("mpeg2_qsv") }, { QStringLiteral("mpeg2_qsv") });
    QCOMPARE(detector().findHardwareEncoder(QStringLiteral("av1")), QString());
    QCOMPARE(detector().findHardwareEncoder(QStringLiteral("mpeg2")), QStringLiteral("mpeg2_qsv"));
    QCOMPARE(Database::instance()->getConfig(QStringLiteral("hwacc_av1")), QString());
    QCOMPARE(Database::instance()->getConfig(QStringLiteral("hwacc_mpeg2")), QStringLiteral("mpeg2_qsv"));
}

void TestHwDetect::unlistedCandidatesAreNotTried()
{
    // Names this ffmpeg does not have are not run at all; the answer is known after the listing.
    setEncoders(
        { QStringLiteral("libvpx-vp9"), QStringLiteral("vp9_vaapi") }, { QStringLiteral("vp9_vaapi") });
    QCOMPARE(detector().findHardwareEncoder(QStringLiteral("vp9")), QString());
    QCOMPARE(calls(), QStringList { QStringLiteral("-hide_banner -encoders") });
    QVERIFY(Database::instance()->hasConfig(QStringLiteral("hwacc_vp9")));
}

void TestHwDetect::listingFailureStoresNothing()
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
    QVERIFY(!detector().is_hardware_encoder_supported(QStringLiteral("h263_cuda")));
    QFile file(m_ffmpeg + QStringLiteral(".calls"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString output = StoragePath::instance()->tempDir() + QStringLiteral("hardware_acc_detect_out.mp4");
    const QString sample = QStringLiteral("file:") + m_dir.filePath(QStringLiteral("sample.dat"));
    QCOMPARE(QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')).first(),
        QStringLiteral("-y -i %1 -ss 00:00:00 -t 0.01 -c:v h263_qsv %2").arg(sample, output));
    QVERIFY(!QFile::exists(output));
}

void TestHwDetect::realFfmpegTestEncode_data()
{
    QTest::addColumn<QString>("encoder");
    QTest::addColumn<bool>("supported");
    QTest::newRow("software encoder passes") << QStringLiteral("mpeg4") << true;
    QTest::newRow("unknown encoder fails") << QStringLiteral("h264_nosuchaccel") << false;
}

void TestHwDetect::realFfmpegTestEncode()
{
    QFETCH(QString, encoder);
    QFETCH(bool, supported);
    if (ToolLocator::ffmpeg().isEmpty())
        QSKIP("ffmpeg is not installed");
    HardwareEncoderDetector real;
    real.setSamplePath(
        qEnvironmentVariable("HARLUNE_SOURCE_DIR") + QStringLiteral("/data/hardware_acc_detect.dat"));
    QCOMPARE(real.is_hardware_encoder_supported(encoder), supported);
    QVERIFY(
        !QFile::exists(StoragePath::instance()->tempDir() + QStringLiteral("hardware_acc_detect_out.mp4")));
}

HARLUNE_TEST_GUILESS_MAIN(TestHwDetect)
#include "tst_hwdetect.moc"
