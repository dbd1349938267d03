/*
 * Starts identify for one image, waits for it and parses the printed width and height. The process
 * signals drive the state: the finished slot runs inside the wait, so the size is ready when
 * waitForFinished returns and no event loop is needed. One object handles one run at a time and
 * can be used again after it ends.
 */
#include "converter/media/ImageProbe.h"

#include "converter/media/ImageMagickPolicy.h"
#include "converter/media/MissingTool.h"
#include "platform/system/BoundProcess.h"
#include "platform/system/ProcessPriority.h"
#include "platform/system/ToolLocator.h"

#include <QDebug>
#include <QProcess>
#include <QStringList>

namespace {

constexpr int startTimeoutMs = 3000;

} // namespace

struct ImageProbe::Private
{
    // Replaced only by a run that ends with code 0 or 1; after a failed one it still holds the
    // earlier size, so success must be checked before it is read.
    ImageProbeResult result;
    BoundProcess process;
    int exitCode = 0;
    bool toolMissing = false;
};

ImageProbe::ImageProbe(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    connect(&d->process, &BoundProcess::started, this, &ImageProbe::m_proc_started);
    connect(&d->process, qOverload<int, QProcess::ExitStatus>(&BoundProcess::finished), this,
        &ImageProbe::m_proc_finished);
}

ImageProbe::~ImageProbe()
{
    // Disconnected first, so that the end of a killed run does not call a slot or emit a signal of
    // an object being destroyed.
    d->process.disconnect(this);
    stop();
}

bool ImageProbe::probe(const QString& file)
{
    if (d->process.state() != QProcess::NotRunning)
        return false;
    const QString program = ToolLocator::identify();
    // Set before the other checks, so a caller can tell a missing tool from the other reasons for
    // false.
    d->toolMissing = program.isEmpty();
    if (d->toolMissing)
        MissingTool::logNotFound(QStringLiteral("ImageMagick"));
    const QString input = ImageMagickPolicy::coderPath(file);
    if (program.isEmpty() || input.isEmpty() || !ImageMagickPolicy::applyTo(d->process))
        return false;
    d->process.setReadChannel(QProcess::StandardOutput);
    // Warnings are dropped here and only standard output is parsed.
    d->process.setStandardErrorFile(QProcess::nullDevice());
    // Width and height of every frame or layer, one a line.
    d->process.start(
        program, { QStringLiteral("-format"), QStringLiteral("%w\n%h\n"), input }, QIODevice::ReadWrite);
    return d->process.waitForStarted(startTimeoutMs);
}

bool ImageProbe::waitForFinished(int msecs)
{
    if (d->process.state() == QProcess::NotRunning)
        return false;
    // A timeout returns false but leaves identify running; probe then refuses a new file until
    // that run ends or stop is called.
    return d->process.waitForFinished(msecs);
}

bool ImageProbe::probeAndWait(const QString& file, int msecs)
{
    return probe(file) && waitForFinished(msecs) && !hasError();
}

bool ImageProbe::hasError() const
{
    return d->exitCode != 0;
}

bool ImageProbe::toolMissing() const
{
    return d->toolMissing;
}

void ImageProbe::stop()
{
    if (d->process.state() == QProcess::NotRunning)
        return;
    d->process.kill();
    // Waits without a limit, so the process is gone on return. The killed run counts as crashed,
    // and hasError is true afterwards.
    d->process.waitForFinished(-1);
}

ImageProbeResult ImageProbe::imageSize() const
{
    return d->result;
}

void ImageProbe::m_proc_started()
{
    ProcessPriority::set(d->process.processId(), ProcessPriority::Level::High);
}

void ImageProbe::m_proc_finished(int exitCode)
{
    const bool crashed = d->process.exitStatus() == QProcess::CrashExit;
    // A crash reported with code 0 becomes -1, because hasError looks at the code alone.
    d->exitCode = crashed && exitCode == 0 ? -1 : exitCode;
    // identify ends with 1 after mere warnings, with its answer printed all the same.
    if (!crashed && (exitCode == 0 || exitCode == 1)) {
        d->result = ImageProbeResult();
        d->exitCode = 0;
        const QString text = QString::fromUtf8(d->process.readAllStandardOutput());
        qDebug().noquote() << "ImageProbe output:" << text;
        // "800\n600\n" splits into three parts, the last one empty, while a cut-off "800\n600"
        // gives two and leaves the size unset. With several frames the first pair is taken.
        const QStringList parts = text.split(QLatin1Char('\n'));
        // A single pair without its final line feed is not trusted to be whole.
        if (parts.size() > 2)
            d->result.size = QSize(parts.at(0).toInt(), parts.at(1).toInt());
    }
    emit process_finished();
}
