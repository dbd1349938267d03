/*
 * Asks ffprobe for three fields of the first audio stream and stores them as text. query() runs
 * the process and blocks until it ends or times out, then parse() reads the output; the members
 * are written only once all three lines are there.
 */
#include "converter/tools/common/SourceAudio.h"

#include "converter/media/FfmpegInput.h"
#include "platform/system/BoundProcess.h"
#include "platform/system/ToolLocator.h"

#include <QProcess>
#include <QStringList>

bool SourceAudio::query(const QString& filePath, int timeoutMs)
{
    const QString program = ToolLocator::ffprobe();
    if (program.isEmpty() || filePath.isEmpty())
        return false;
    BoundProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program,
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
            QStringLiteral("a:0"), QStringLiteral("-show_entries"),
            QStringLiteral("stream=codec_name,sample_rate,channels"), QStringLiteral("-of"),
            QStringLiteral("default=noprint_wrappers=1:nokey=1"), ffmpegInput(filePath) },
        QIODevice::ReadOnly);
    // The limit applies to starting and to finishing separately, so the call can block for nearly
    // twice timeoutMs.
    if (!process.waitForStarted(timeoutMs) || !process.waitForFinished(timeoutMs)) {
        process.kill();
        // Waits without a limit so that the killed process has ended before its object is
        // destroyed.
        process.waitForFinished(-1);
        return false;
    }
    return parse(process.readAllStandardOutput());
}

bool SourceAudio::parse(const QByteArray& output)
{
    const QStringList parts
        = QString::fromUtf8(output).trimmed().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Output of "aac", "48000" and "2" on separate lines gives three parts; a file without audio
    // prints nothing and gives none.
    if (parts.size() < 3)
        return false;
    codec = parts.at(0).trimmed();
    sampleRate = parts.at(1).trimmed();
    channels = parts.at(2).trimmed();
    return true;
}
