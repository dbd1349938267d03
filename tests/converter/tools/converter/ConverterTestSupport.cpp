#include "ConverterTestSupport.h"

#include "AVConverterListWidget.h"
#include "ConvertArgs.h"
#include "ConverterUsageEvents.h"
#include "ToolLocator.h"

#include <QJsonDocument>
#include <QProcess>
#include <QWidget>

namespace ConverterTestSupport {

QString makeMedia(const QString& path, const QStringList& inputsAndOptions)
{
    QProcess ffmpeg;
    ffmpeg.start(ToolLocator::ffmpeg(),
        QStringList { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y") } + inputsAndOptions
            + QStringList { path });
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        qFatal("cannot make %s: %s", qPrintable(path), ffmpeg.readAllStandardError().constData());
    return path;
}

QString makeClip(const QString& path, int seconds, const QString& size)
{
    return makeMedia(path,
        { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("testsrc=size=%1:rate=25:duration=%2").arg(size).arg(seconds),
            QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1").arg(seconds),
            QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-g"),
            QStringLiteral("12") });
}

QString makeSong(const QString& path, int seconds)
{
    return makeMedia(path,
        { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1").arg(seconds),
            QStringLiteral("-b:a"), QStringLiteral("128k") });
}

QJsonObject probe(const QString& path)
{
    QProcess ffprobe;
    ffprobe.start(ToolLocator::ffprobe(),
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-print_format"),
            QStringLiteral("json"), QStringLiteral("-show_format"), QStringLiteral("-show_streams"), path });
    ffprobe.waitForFinished(30000);
    return QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
}

AVConverterListWidget* listOf(QWidget* page)
{
    return page->findChild<AVConverterListWidget*>(QStringLiteral("avconverterListWidget"));
}

void recordUsageEvents(QStringList* events)
{
    const auto record = [events](const QString& event) {
        if (events)
            events->append(event);
    };
    ConverterUsageEvents::setSender(record);
    setUsageEventSender(record);
}

} // namespace ConverterTestSupport
