/*
 * Drives an ffmpeg process through one or two runs and turns its error output into progress.
 * start() picks the argument list by m_retrying, onReadyRead() logs each line and may hand it to
 * parseProgress(), and onFinished() either passes the result to AbstractJob or sets m_retrying and
 * calls start() again. Both progress modes share m_lastProgress, which carries over into the
 * second run.
 */
#include "converter/media/FfmpegJob.h"

#include "converter/app/Utils.h"
#include "platform/system/ToolLocator.h"

#include <QDebug>
#include <QFileInfo>
#include <QUuid>

FfmpegJob::FfmpegJob()
    : AbstractJob(QStringLiteral("ffmpegjob"))
    , m_tempSuffix(QStringLiteral(".pending_") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    setToolName(QStringLiteral("ffmpeg"));
    m_progressTimer.setInterval(1000);
    connect(&m_progressTimer, &QTimer::timeout, this, &FfmpegJob::onProgressTick);
}

FfmpegJob::~FfmpegJob()
{
    // The process is ended before its output is removed, so that ffmpeg does not go on writing a
    // file being deleted.
    m_progressTimer.stop();
    closeReadChannel(QProcess::StandardError);
    endProcess();
    removeTemporaryOutput();
}

void FfmpegJob::setArguments(const QStringList& arguments)
{
    m_arguments = arguments;
}

void FfmpegJob::setFallbackArguments(const QStringList& arguments)
{
    m_fallbackArguments = arguments;
}

void FfmpegJob::setDuration(qint64 milliseconds)
{
    m_duration = milliseconds;
    // A length of 0 counts as set too: parseProgress() then ignores the "Duration: " lines and
    // emits nothing.
    m_durationSet = true;
    appendLog(QStringLiteral("duration set to: %1 ms\n").arg(milliseconds));
}

void FfmpegJob::setTimerProgress()
{
    m_timerProgress = true;
}

void FfmpegJob::setExecutable(const QString& path)
{
    m_executable = path;
}

void FfmpegJob::start()
{
    AbstractJob::start();
    if (m_timerProgress)
        m_progressTimer.start();
    // A retry comes through here too; without the reset its "Duration: " lines would be added to
    // those of the first run.
    if (!m_durationSet)
        m_duration = 0;

    const QString program
        = m_executable.isEmpty() ? ToolLocator::ffmpeg() : QFileInfo(m_executable).absoluteFilePath();
    setReadChannel(QProcess::StandardError);
    const QStringList& arguments = m_retrying ? m_fallbackArguments : m_arguments;
    // Only for the log: the process gets the list itself, so paths with spaces need no quoting.
    const QString commandLine = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
    qDebug().noquote() << commandLine;
    appendLog(commandLine + QLatin1Char('\n'));
    BoundProcess::start(program, arguments, QIODevice::ReadWrite);
}

void FfmpegJob::onReadyRead()
{
    const QStringList lines = readLines();
    for (const QString& line : lines) {
        appendLog(line);
        qDebug().noquote() << line.trimmed();
        // A first attempt that has a fallback (a stream copy) shows no parsed progress.
        if (m_timerProgress || (!m_fallbackArguments.isEmpty() && !m_retrying))
            continue;
        parseProgress(line);
    }
}

void FfmpegJob::parseProgress(const QString& line)
{
    // Nothing to destroy: a snapshot job on a worker thread can still parse while the process exits.
    const QLatin1String durationMarker("Duration: ");
    const QLatin1String startMarker(", start:");
    const QLatin1String timeMarker("time=");
    const QLatin1String bitrateMarker(" bitrate=");

    if (!m_durationSet) {
        const int at = line.indexOf(durationMarker);
        if (at >= 0) {
            // From "Duration: 00:01:40.00, start: 0.000000" this leaves "00:01:40.00".
            const QString rest = line.mid(at + durationMarker.size());
            const int end = rest.indexOf(startMarker);
            if (end >= 0) {
                // One line per input of a merge: the lengths add up.
                m_duration += timeTextToSeconds(rest.left(end));
                emit progressUpdated(0);
            }
        }
    }

    const int at = line.indexOf(timeMarker);
    if (at < 0)
        return;
    QString position = line.mid(at + timeMarker.size());
    const int end = position.indexOf(bitrateMarker);
    if (end >= 0)
        position.truncate(end);
    const int positionMs = static_cast<int>(timeTextToSeconds(position.trimmed()));
    if (m_duration <= 0)
        return;
    // Position 30000 of 120000 gives 25. Values above 100 are dropped rather than clamped, and a
    // value equal to the last one is not emitted again.
    const double percent = positionMs * 100.0 / static_cast<double>(m_duration);
    if (percent > 100 || percent == m_lastProgress)
        return;
    m_lastProgress = percent;
    emit progressUpdated(percent);
}

QString FfmpegJob::writeErrorIn(const QString& line) const
{
    // What ffmpeg prints when its output cannot be made, written or ended; the error comes last.
    static const QLatin1String markers[] = {
        QLatin1String("Error writing trailer of "),
        QLatin1String("Error closing file "),
        QLatin1String("av_interleaved_write_frame(): "),
        QLatin1String("Error submitting a packet to the muxer: "),
        QLatin1String("Could not write header for output file "),
        QLatin1String("Error opening output file"),
    };
    const QString output = objectName();
    // An empty object name is not absolute, so a line that merely starts with ": " does not count
    // as naming the output.
    bool named = QFileInfo(output).isAbsolute() && line.startsWith(output + QStringLiteral(": "));
    for (const QLatin1String& marker : markers)
        named = named || line.contains(marker);
    // Paths and markers can hold ": " themselves, so the last one is taken: "Error closing file a:
    // b.mp4: No space left on device" gives "No space left on device".
    const int at = line.lastIndexOf(QStringLiteral(": "));
    if (!named || at < 0)
        return QString();
    return line.mid(at + 2).trimmed();
}

void FfmpegJob::onProgressTick()
{
    // The ticker stops short of 100, since it cannot tell when ffmpeg will end.
    if (m_lastProgress >= 99)
        return;
    m_lastProgress += 1;
    emit progressUpdated(m_lastProgress);
}

void FfmpegJob::onFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    m_progressTimer.stop();
    if (m_fallbackArguments.isEmpty() || exitCode == 0 || m_retrying) {
        AbstractJob::onFinished(exitCode, exitStatus);
        // Cleared so that a later start() begins with the primary list again.
        m_retrying = false;
        return;
    }
    // A stop during the primary run ends the job as it is: no retry, no action, no finish line.
    if (state() == Stopped)
        return;
    // Set before start(), which would otherwise pick the primary list again.
    m_retrying = true;
    start();
}
