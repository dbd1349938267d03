/*
 * Runs one ImageMagick convert process and judges its result by both the exit code and the output
 * file. Arguments come either from setArguments followed by start, or from buildArguments, which
 * makes a thumbnail command and starts it at once. While the process runs, a timer supplies the
 * progress and the tool's text is only logged. When it ends, the exit code may be changed before
 * AbstractJob sees it.
 */
#include "converter/media/ImageConvertJob.h"

#include "converter/media/ImageMagickPolicy.h"
#include "platform/system/ToolLocator.h"

#include <QDebug>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

namespace {

const QRegularExpression& coderPrefixPattern()
{
    // The slash must follow the colon but is not consumed, so "PNG:/tmp/a.png" becomes
    // "/tmp/a.png".
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9]+:(?=/)"));
    return pattern;
}

} // namespace

ImageConvertJob::ImageConvertJob()
    : AbstractJob(QStringLiteral("ImageConvertJob"))
    , m_tempSuffix(QStringLiteral(".pending") + QUuid::createUuid().toString())
{
    setToolName(QStringLiteral("ImageMagick"));
    setReadChannel(QProcess::StandardOutput);
    m_progressTimer.setInterval(400);
    connect(&m_progressTimer, &QTimer::timeout, this, &ImageConvertJob::onProgressTick);
}

ImageConvertJob::~ImageConvertJob()
{
    // The process is ended before the temporary output is removed, so that a run still writing
    // does not leave a file behind.
    m_progressTimer.stop();
    closeReadChannel(QProcess::StandardOutput);
    endProcess();
    removeTemporaryOutput();
}

void ImageConvertJob::setArguments(const QStringList& arguments)
{
    m_arguments = arguments;
}

void ImageConvertJob::setExecutable(const QString& path)
{
    m_executable = path;
}

QString ImageConvertJob::coderPath(const QString& path)
{
    // A name without a plain suffix is left to ImageMagick's content check, which the policy
    // still restricts.
    const QString prefixed = ImageMagickPolicy::coderPath(path);
    return prefixed.isEmpty() ? QFileInfo(path).absoluteFilePath() : prefixed;
}

void ImageConvertJob::buildArguments(const QString& inputPath, const QString& outputPath)
{
    const QString extension = QFileInfo(inputPath).suffix().toLower();
    const QString input = coderPath(inputPath);
    QStringList arguments { QStringLiteral("-verbose") };
    if (extension == QLatin1String("svg")) {
        arguments << input;
    } else if (extension == QLatin1String("psd") || extension == QLatin1String("gif")) {
        // "[0]" reads the first layer or frame only.
        arguments << input + QStringLiteral("[0]");
    } else {
        // Only this branch resizes; SVG, PSD and GIF inputs keep their own size. The size is a box
        // that the picture is fitted into at its aspect ratio: 1300 by 420 becomes 130 by 42.
        arguments << input << QStringLiteral("-resize") << QStringLiteral("%1x%2").arg(130).arg(84);
    }
    // The output must stay last, as hasUsableOutput takes the last argument for the file to check.
    arguments << coderPath(outputPath);
    setArguments(arguments);
    start();
}

void ImageConvertJob::start()
{
    m_progress = 0;
    m_progressTimer.start();
    const QString program
        = m_executable.isEmpty() ? ToolLocator::convert() : QFileInfo(m_executable).absoluteFilePath();
    // The text asked for with -verbose arrives on standard error, so the channel chosen in the
    // constructor is switched before the run.
    setReadChannel(QProcess::StandardError);
    qDebug().noquote() << program + QLatin1Char(' ') + m_arguments.join(QLatin1Char(' '));

    if (!ImageMagickPolicy::applyTo(*this))
        qWarning() << "ImageMagick policy unavailable; convert runs with the system policy only";

    // The class name is needed because the start() declared in this class hides the base overload
    // that takes a program.
    BoundProcess::start(program, m_arguments, QIODevice::ReadWrite);
    AbstractJob::start();
}

void ImageConvertJob::onReadyRead()
{
    const QStringList lines = readLines();
    for (const QString& line : lines)
        qDebug().noquote() << line.trimmed();
}

void ImageConvertJob::onFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    m_progressTimer.stop();
    // Any exit but 0 is a failure, even with a file written (it may be cut short); and convert
    // ends with 0 when a delegate it hands the output to fails, so the output must be there too.
    if (exitStatus == QProcess::NormalExit && exitCode == 0 && !hasUsableOutput())
        exitCode = 1;
    AbstractJob::onFinished(exitCode, exitStatus);
}

bool ImageConvertJob::hasUsableOutput() const
{
    // Without arguments there is no output to name, and last() must not be called on an empty
    // list.
    if (m_arguments.isEmpty())
        return false;
    QString output = m_arguments.last();
    output.remove(coderPrefixPattern());
    const QFileInfo info(output);
    return info.isFile() && info.isReadable() && info.size() > 0;
}

void ImageConvertJob::onProgressTick()
{
    // Stops at 99, reached after about 40 seconds (99 ticks of 400 ms), so a longer run does not
    // look finished.
    if (m_progress >= 99)
        return;
    m_progress += 1;
    emit progressUpdated(m_progress);
}
