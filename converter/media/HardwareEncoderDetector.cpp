/*
 * Answers which hardware encoder works for a codec by running short ffmpeg encodes, and remembers
 * the answer in the converter database. A lookup there comes first; only a codec without an entry
 * leads to tests, which block the caller until a candidate succeeds or the list ends. Each test is
 * a separate FfmpegJob whose exit alone decides, as the encoded file is deleted afterwards.
 */
#include "converter/media/HardwareEncoderDetector.h"

#include "converter/app/ConfigKeys.h"
#include "converter/app/Database.h"
#include "converter/app/StoragePath.h"
#include "converter/media/FfmpegInput.h"
#include "converter/media/FfmpegJob.h"
#include "platform/system/ToolLocator.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

// The limit holds for each candidate, so five hanging tests can keep the caller waiting for about
// 150 seconds.
constexpr int TestTimeoutMs = 30000;

// Writes how long a test took when it goes out of scope.
class ScopeTimer final
{
public:
    explicit ScopeTimer(const QString& name)
        : m_name(name)
    {
        m_clock.start();
    }
    ~ScopeTimer()
    {
        qDebug().noquote() << "Function" << m_name << "elapsed time:" << m_clock.nsecsElapsed() / 1000000.0
                           << "milliseconds";
    }

private:
    QString m_name;
    QElapsedTimer m_clock;
};

} // namespace

HardwareEncoderDetector::HardwareEncoderDetector()
    : m_samplePath(QCoreApplication::applicationDirPath() + QStringLiteral("/data/hardware_acc_detect.dat"))
{
}

QStringList HardwareEncoderDetector::candidateSuffixes()
{
    // The order is also the preference, because the first suffix that passes ends the search.
    return { QStringLiteral("cuda"), QStringLiteral("dxva2"), QStringLiteral("qsv"),
        QStringLiteral("d3d11va"), QStringLiteral("nvenc") };
}

void HardwareEncoderDetector::setFfmpegPath(const QString& path)
{
    m_ffmpegPath = path;
}

void HardwareEncoderDetector::setSamplePath(const QString& path)
{
    m_samplePath = path;
}

QString HardwareEncoderDetector::ffmpegPath() const
{
    // Looked up on each call, so a path set later takes effect with the next test.
    return m_ffmpegPath.isEmpty() ? ToolLocator::ffmpeg() : m_ffmpegPath;
}

QString HardwareEncoderDetector::findHardwareEncoder(const QString& codec)
{
    Database* database = Database::instance();
    const QString key = ConfigKeys::HardwareEncoderPrefix + codec;
    // The entry has three states: a name is a working encoder, an empty text means none was found,
    // and no entry means the codec is untested. getConfig alone cannot tell the last two apart,
    // hence the hasConfig check below.
    const QString known = database->getConfig(key);
    if (!known.isEmpty())
        return known;
    if (database->hasConfig(key))
        return QString();

    // Without an ffmpeg to run nothing is learnt; the next question tries again.
    if (!QFileInfo(ffmpegPath()).isExecutable()) {
        // Returning without writing an entry keeps the codec untested; an empty entry here would
        // be taken as a final "none".
        qWarning() << "no ffmpeg to test hardware encoders with:" << ffmpegPath();
        return QString();
    }
    // Every candidate is tried in order; a name this ffmpeg does not have simply fails its test.
    const QStringList suffixes = candidateSuffixes();
    for (const QString& suffix : suffixes) {
        const QString encoder = codec + QLatin1Char('_') + suffix;
        if (is_hardware_encoder_supported(encoder)) {
            // Replaces the empty entry that an earlier failed candidate may have left: if
            // h264_cuda fails and h264_qsv works, the entry goes from empty to "h264_qsv".
            database->setConfig(key, encoder);
            return encoder;
        }
        // Known at once, so a program ended during the remaining tests does not test again.
        if (!database->hasConfig(key))
            database->setConfig(key, QString());
    }
    // The loop has already stored the empty answer after its first failure, so nothing is written
    // here.
    return QString();
}

bool HardwareEncoderDetector::is_hardware_encoder_supported(const QString& encoder)
{
    const ScopeTimer timer(QStringLiteral("is_hardware_encoder_supported ") + encoder);
    FfmpegJob job;
    job.setHighPriority();
    job.setExecutable(ffmpegPath());
    const QString output = StoragePath::instance()->tempDir() + QStringLiteral("hardware_acc_detect_out.mp4");
    QFile::remove(output);
    // The -ss and -t options follow the input and so apply to the output, which keeps the encode
    // to a few frames at most.
    job.setArguments({ QStringLiteral("-y"), QStringLiteral("-i"), ffmpegInput(m_samplePath),
        QStringLiteral("-ss"), QStringLiteral("00:00:00"), QStringLiteral("-t"), QStringLiteral("0.01"),
        QStringLiteral("-c:v"), encoder, output });
    job.start();
    const bool finished = job.waitForFinished(TestTimeoutMs);
    // The exit status and code describe this run only once it has ended, so finished is tested
    // first.
    const bool supported = finished && job.exitStatus() == QProcess::NormalExit && job.exitCode() == 0;
    if (supported)
        qDebug() << encoder << "support"
                 << "ffmpeg exitcode" << job.exitCode();
    else
        qDebug() << encoder << "not support!"
                 << "ffmpeg exitcode" << job.exitCode();
    // A test that outlasts the limit is stopped before its output is removed.
    if (!finished)
        job.stop();
    QFile::remove(output);
    return supported;
}
