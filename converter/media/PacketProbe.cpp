#include "converter/media/PacketProbe.h"

#include "converter/media/FfmpegInput.h"
#include "converter/media/MissingTool.h"
#include "platform/system/BoundProcess.h"
#include "platform/system/ToolLocator.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QHash>
#include <QList>

#include <cmath>
#include <limits>

namespace {

constexpr int StartTimeoutMs = 3000;
constexpr int PollMs = 50;
constexpr int MaxFaultBytes = 300;

struct Span
{
    qint64 packets = 0;
    double first = std::numeric_limits<double>::infinity();
    double end = 0;
};

struct StreamLine
{
    int index = -1;
    QByteArray type;
    bool cover = false;
    int width = 0;
    int height = 0;
    int bitRate = 0;
};

QByteArray valueOf(const QByteArray& line, const char* key)
{
    const QByteArray marker = QByteArray("|") + key + '=';
    const int at = line.indexOf(marker);
    if (at < 0)
        return QByteArray();
    const int start = at + marker.size();
    const int stop = line.indexOf('|', start);
    return line.mid(start, stop < 0 ? -1 : stop - start).trimmed();
}

bool numberOf(const QByteArray& line, const char* key, double& out)
{
    bool ok = false;
    out = valueOf(line, key).toDouble(&ok);
    return ok && std::isfinite(out);
}

// The lines of one run, kept in as few numbers as the reading needs however many packets come.
class Collector
{
public:
    void add(const QByteArray& line)
    {
        if (line.startsWith("packet|")) {
            double at = 0;
            if (!numberOf(line, "pts_time", at) && !numberOf(line, "dts_time", at))
                return;
            double length = 0;
            if (!numberOf(line, "duration_time", length))
                length = 0;
            Span& span = m_spans[valueOf(line, "stream_index").toInt()];
            ++span.packets;
            span.first = qMin(span.first, at);
            span.end = qMax(span.end, at + length);
        } else if (line.startsWith("stream|")) {
            StreamLine stream;
            stream.index = valueOf(line, "index").toInt();
            stream.type = valueOf(line, "codec_type");
            stream.cover = valueOf(line, "disposition:attached_pic") == "1";
            stream.width = valueOf(line, "width").toInt();
            stream.height = valueOf(line, "height").toInt();
            stream.bitRate = valueOf(line, "bit_rate").toInt();
            m_streams << stream;
        } else if (line.startsWith("format|")) {
            m_formatBitRate = valueOf(line, "bit_rate").toInt();
            // A raw stream states none; ffmpeg counts such a file's range from 0.
            if (!numberOf(line, "start_time", m_start))
                m_start = 0;
        }
    }

    PacketProbe::Reading reading() const
    {
        PacketProbe::Reading result;
        result.known = true;
        result.start = m_start;
        for (const StreamLine& stream : m_streams) {
            const bool audio = stream.type == "audio";
            const bool video = stream.type == "video" && !stream.cover;
            PacketProbe::Stream* kind = audio ? &result.audio : video ? &result.video : nullptr;
            if (!kind || kind->present)
                continue;
            kind->present = true;
            const Span span = m_spans.value(stream.index);
            kind->packets = span.packets;
            if (span.packets > 0) {
                kind->first = span.first;
                kind->end = span.end;
            }
            if (video) {
                result.width = stream.width;
                result.height = stream.height;
            } else {
                // A FLAC stream states none: the container's rate stands for it.
                result.audioBitRate = stream.bitRate > 0 ? stream.bitRate : m_formatBitRate;
            }
        }
        return result;
    }

private:
    QHash<int, Span> m_spans;
    QList<StreamLine> m_streams;
    int m_formatBitRate = 0;
    double m_start = 0;
};

// A line of ffprobe's errors, or the warning that a file holds fewer bytes than its own header
// counts (an MP3 cut short, which reads without an error). Other warnings, such as a length guessed
// from the bit rate, say nothing of what the file holds.
bool namesFault(const QByteArray& line)
{
    return line.contains("[error] ") || line.contains("[fatal] ") || line.contains("[panic] ")
        || (line.contains("[warning] ") && line.contains("filesize and duration do not match"));
}

// What ffprobe says of faults, a whole line at a time, kept to a slice however much it writes.
void collectFaults(BoundProcess& process, QByteArray& pending, QByteArray& faults, bool atEnd = false)
{
    pending.append(process.readAllStandardError());
    if (atEnd)
        pending.append('\n');
    int start = 0;
    for (int end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n', start)) {
        const QByteArray line = pending.mid(start, end - start).trimmed();
        start = end + 1;
        if (!line.isEmpty() && namesFault(line) && faults.size() < MaxFaultBytes)
            faults += line.left(MaxFaultBytes - faults.size()) + ' ';
    }
    pending.remove(0, start);
}

void collectLines(QByteArray& pending, Collector& collector)
{
    int start = 0;
    for (int end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n', start)) {
        collector.add(pending.mid(start, end - start).trimmed());
        start = end + 1;
    }
    pending.remove(0, start);
}

} // namespace

PacketProbe::Reading PacketProbe::read(const QString& file, int timeoutMs, const std::atomic<bool>* stop)
{
    const QString program = ToolLocator::ffprobe();
    if (program.isEmpty()) {
        MissingTool::logNotFound(QStringLiteral("ffprobe"));
        return Reading();
    }
    BoundProcess process;
    process.setReadChannel(QProcess::StandardOutput);
    // Packets come first in ffprobe's output, then the streams they belong to; its errors say
    // where a file is damaged.
    process.start(program,
        { QStringLiteral("-v"), QStringLiteral("level+warning"), QStringLiteral("-show_entries"),
            QStringLiteral(
                "packet=stream_index,pts_time,dts_time,duration_time:stream=index,codec_type,width,"
                "height,bit_rate:stream_disposition=attached_pic:format=bit_rate,start_time"),
            QStringLiteral("-of"), QStringLiteral("compact=p=1"), QStringLiteral("-i"), ffmpegInput(file) },
        QIODevice::ReadOnly);
    if (!process.waitForStarted(StartTimeoutMs))
        return Reading();

    Collector collector;
    QByteArray pending;
    QByteArray faults;
    QByteArray pendingErrors;
    QElapsedTimer clock;
    clock.start();
    while (process.state() != QProcess::NotRunning) {
        if ((stop && stop->load()) || clock.hasExpired(timeoutMs)) {
            qWarning() << "the packets of" << file << "were not read:" << (clock.hasExpired(timeoutMs) ? "out of time" : "stopped");
            process.kill();
            process.waitForFinished(StartTimeoutMs);
            return Reading();
        }
        process.waitForReadyRead(PollMs);
        pending.append(process.readAll());
        collectLines(pending, collector);
        collectFaults(process, pendingErrors, faults);
    }
    pending.append(process.readAll());
    pending.append('\n');
    collectLines(pending, collector);
    collectFaults(process, pendingErrors, faults, true);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        // A file ffprobe cannot open holds nothing it can read: that is an answer, not a run that failed.
        if (process.exitStatus() != QProcess::NormalExit)
            return Reading();
        Reading nothing;
        nothing.known = true;
        return nothing;
    }
    Reading reading = collector.reading();
    reading.faultNamed = !faults.isEmpty();
    if (reading.faultNamed)
        qInfo().noquote() << "ffprobe on" << file
                          << "named faults:" << QString::fromUtf8(faults).simplified();
    return reading;
}
