/*
 * Runs the ffmpeg and ffprobe found on PATH to make small test files and to read them back. The
 * makers only build arguments for one shared ffmpeg call that waits for the file. The stream
 * readers each take their answer from a new ffprobe run.
 */
#include "tests/fakes/TestMedia.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>

namespace TestMedia {

QString makeMedia(const QString& path, const QStringList& inputsAndOptions)
{
    QProcess ffmpeg;
    // The output path comes last because ffmpeg applies the options before it to that file; -y
    // overwrites an existing file instead of asking.
    ffmpeg.start(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")),
        QStringList { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y") } + inputsAndOptions
            + QStringList { path });
    // A long source takes ffmpeg a while on a loaded machine; the test's own time limit bounds it.
    if (!ffmpeg.waitForFinished(-1) || ffmpeg.exitCode() != 0)
        qFatal("cannot make %s: %s", qPrintable(path),
            ffmpeg.error() == QProcess::FailedToStart ? "ffmpeg did not start"
                                                      : ffmpeg.readAllStandardError().constData());
    return path;
}

QString makeClip(const QString& path, int seconds, const QString& size)
{
    // At 25 frames a second, 2 seconds give 50 frames, and a key frame at least every 12 frames
    // means one each 0.48 seconds.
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
    ffprobe.start(QStandardPaths::findExecutable(QStringLiteral("ffprobe")),
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-print_format"),
            QStringLiteral("json"), QStringLiteral("-show_format"), QStringLiteral("-show_streams"), path });
    // After 30 seconds the output is read as it stands. Text that is not complete JSON parses to
    // an empty object, so streamTypes() then gives an empty list and audioSampleRate() 0.
    ffprobe.waitForFinished(30000);
    return QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
}

QStringList streamTypes(const QString& path)
{
    QStringList types;
    for (const QJsonValue& s : probe(path).value(QLatin1String("streams")).toArray())
        types.append(s.toObject().value(QLatin1String("codec_type")).toString());
    types.sort();
    return types;
}

int audioSampleRate(const QString& path)
{
    // ffprobe writes sample_rate as a JSON string such as "44100", so it goes through toString()
    // before toInt().
    for (const QJsonValue& s : probe(path).value(QLatin1String("streams")).toArray())
        if (s.toObject().value(QLatin1String("codec_type")).toString() == QLatin1String("audio"))
            return s.toObject().value(QLatin1String("sample_rate")).toString().toInt();
    return 0;
}

} // namespace TestMedia
