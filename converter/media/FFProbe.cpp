#include "converter/media/FFProbe.h"

#include "converter/media/FfmpegInput.h"
#include "converter/media/MissingTool.h"
#include "platform/system/BoundProcess.h"
#include "platform/system/ProcessPriority.h"
#include "platform/system/ToolLocator.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <cmath>
#include <limits>

namespace {

constexpr int startTimeoutMs = 3000;

// ffprobe writes most numbers as texts; both forms are read.
double realValue(const QJsonValue& value)
{
    if (value.isDouble())
        return value.toDouble();
    bool ok = false;
    const double number = value.toString().toDouble(&ok);
    return ok && std::isfinite(number) ? number : 0;
}

qint64 int64Value(const QJsonValue& value)
{
    if (value.isDouble()) {
        const double number = value.toDouble();
        const bool integral = std::trunc(number) == number;
        return integral && std::abs(number) < 9.0e15 ? static_cast<qint64>(number) : 0;
    }
    bool ok = false;
    const qint64 number = value.toString().toLongLong(&ok, 10);
    return ok ? number : 0;
}

int intValue(const QJsonValue& value)
{
    const qint64 number = int64Value(value);
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()
        ? int(number)
        : 0;
}

// A real bit rate truncated toward zero; 0 when it does not fit.
int truncatedBitRate(const QJsonValue& value)
{
    const double number = std::trunc(realValue(value));
    return std::abs(number) <= std::numeric_limits<int>::max() ? int(number) : 0;
}

// The stream's own rate, or the one its statistics tags state (Matroska writes "BPS", possibly
// with a language suffix, where the stream has no "bit_rate").
int streamBitRate(const QJsonObject& stream)
{
    const int own = intValue(stream.value(QLatin1String("bit_rate")));
    if (own > 0)
        return own;
    const QJsonObject tags = stream.value(QLatin1String("tags")).toObject();
    for (auto it = tags.begin(); it != tags.end(); ++it) {
        const QString key = it.key().toUpper();
        if (key == QLatin1String("BPS") || key.startsWith(QLatin1String("BPS-")))
            return qMax(0, intValue(it.value()));
    }
    return 0;
}

} // namespace

struct FFProbe::Private
{
    ProbeResult result;
    BoundProcess process;
    int exitCode = 0;
    bool toolMissing = false;
};

FFProbe::FFProbe(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    connect(&d->process, &BoundProcess::started, this, &FFProbe::m_proc_started);
    connect(&d->process, qOverload<int, QProcess::ExitStatus>(&BoundProcess::finished), this,
        &FFProbe::m_proc_finished);
}

FFProbe::~FFProbe()
{
    // A run killed here is not reported: nobody can hold the result any more.
    d->process.disconnect(this);
    stop();
}

bool FFProbe::probe(const QString& file)
{
    if (d->process.state() != QProcess::NotRunning)
        return false;
    const QString program = ToolLocator::ffprobe();
    d->toolMissing = program.isEmpty();
    if (d->toolMissing) {
        MissingTool::logNotFound(QStringLiteral("ffprobe"));
        return false;
    }
    d->process.setReadChannel(QProcess::StandardOutput);
    d->process.setProcessChannelMode(QProcess::SeparateChannels);
    // Its error output is never read, so it must not fill a pipe.
    d->process.setStandardErrorFile(QProcess::nullDevice());
    d->process.start(program,
        { QStringLiteral("-v"), QStringLiteral("quiet"), QStringLiteral("-print_format"),
            QStringLiteral("json"), QStringLiteral("-show_format"), QStringLiteral("-show_streams"),
            QStringLiteral("-i"), ffmpegInput(file) },
        QIODevice::ReadWrite);
    return d->process.waitForStarted(startTimeoutMs);
}

bool FFProbe::waitForFinished(int msecs)
{
    if (d->process.state() == QProcess::NotRunning)
        return false;
    return d->process.waitForFinished(msecs);
}

bool FFProbe::probeAndWait(const QString& file, int msecs)
{
    return probe(file) && waitForFinished(msecs) && !hasError();
}

bool FFProbe::hasError() const
{
    return d->exitCode != 0;
}

bool FFProbe::toolMissing() const
{
    return d->toolMissing;
}

void FFProbe::stop()
{
    if (d->process.state() == QProcess::NotRunning)
        return;
    d->process.kill();
    d->process.waitForFinished(-1);
}

ProbeResult FFProbe::probeResult() const
{
    return d->result;
}

double FFProbe::duration() const
{
    return d->result.duration;
}

bool FFProbe::hasVideo() const
{
    return d->result.video.present;
}

int FFProbe::videoWidth() const
{
    return d->result.video.width;
}

int FFProbe::videoHeight() const
{
    return d->result.video.height;
}

int FFProbe::audioBitRate() const
{
    return d->result.audio.bitRate;
}

void FFProbe::m_proc_started()
{
    ProcessPriority::set(d->process.processId(), ProcessPriority::Level::High);
}

void FFProbe::m_proc_finished(int exitCode)
{
    const QByteArray output = d->process.readAllStandardOutput();
    qDebug().noquote() << "ffprobe output:" << QString::fromUtf8(output);
    d->result = ProbeResult();
    // A crash can leave exit code 0 behind; it is a failure all the same.
    d->exitCode = d->process.exitStatus() == QProcess::CrashExit && exitCode == 0 ? -1 : exitCode;
    if (d->exitCode == 0)
        d->result = parseOutput(output);
    emit process_finished();
}

ProbeResult FFProbe::parseOutput(const QByteArray& json)
{
    ProbeResult result;
    const QJsonObject top = QJsonDocument::fromJson(json).object();
    const QJsonObject format = top.value(QLatin1String("format")).toObject();
    result.size = int64Value(format.value(QLatin1String("size")));
    result.start = realValue(format.value(QLatin1String("start_time")));
    result.duration = realValue(format.value(QLatin1String("duration")));
    const QString formatName = format.value(QLatin1String("format_name")).toString();

    // When a kind of stream repeats, the last one stands.
    const QJsonArray streams = top.value(QLatin1String("streams")).toArray();
    double streamsEnd = 0;
    for (const QJsonValue& value : streams) {
        const QJsonObject stream = value.toObject();
        const double streamDuration = realValue(stream.value(QLatin1String("duration")));
        if (streamDuration > 0)
            streamsEnd = qMax(streamsEnd, realValue(stream.value(QLatin1String("start_time"))) + streamDuration);
        const QString type = stream.value(QLatin1String("codec_type")).toString();
        const QJsonObject disposition = stream.value(QLatin1String("disposition")).toObject();
        if (type == QLatin1String("video")
            && intValue(disposition.value(QLatin1String("attached_pic"))) != 1) {
            ProbeVideoInfo& video = result.video;
            video.present = true;
            video.width = intValue(stream.value(QLatin1String("width")));
            video.height = intValue(stream.value(QLatin1String("height")));
            video.codecName = stream.value(QLatin1String("codec_name")).toString();
            video.index = intValue(stream.value(QLatin1String("index")));
            video.streamBitRate = streamBitRate(stream);
            video.bitRate = video.streamBitRate;
        }
        if (type == QLatin1String("audio")) {
            ProbeAudioInfo& audio = result.audio;
            audio.present = true;
            audio.codecName = stream.value(QLatin1String("codec_name")).toString();
            audio.bitRate = streamBitRate(stream);
            audio.channels = intValue(stream.value(QLatin1String("channels")));
            audio.sampleRate = intValue(stream.value(QLatin1String("sample_rate")));
        }
    }
    // An MP4 whose timestamps start late states its length up to its last timestamp, counted from 0;
    // the streams tell how much it holds, from its first timestamp to its last.
    if (result.start > 0 && streamsEnd > result.start && result.duration > streamsEnd - result.start + 0.5)
        result.duration = streamsEnd - result.start;
    // Matroska states no stream lengths; its timeline begins at 0, and its length is where it ends.
    if (formatName.startsWith(QLatin1String("matroska")) && result.start > 0
        && result.duration > result.start)
        result.duration -= result.start;
    const int formatBitRate = truncatedBitRate(format.value(QLatin1String("bit_rate")));
    if (result.video.present && result.video.bitRate == 0)
        result.video.bitRate = formatBitRate;
    // FLAC streams state no bit rate of their own.
    if (formatName == QLatin1String("flac")) {
        result.audio.bitRate = formatBitRate;
        result.video.bitRate = 0;
        result.video.streamBitRate = 0;
    }
    return result;
}
