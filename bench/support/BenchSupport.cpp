#include "BenchSupport.h"

#include "FfmpegInput.h"
#include "ToolLocator.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <algorithm>

namespace BenchSupport {

namespace {

QString shellQuote(const QString& text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace

int envInt(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

bool runTool(const QString& program, const QStringList& args, int timeoutMs)
{
    QProcess process;
    process.start(program, args);
    return process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

QStringList makeMediaCopies(
    const QString& folder, const QList<QPair<QString, QStringList>>& kinds, int count, int timeoutMs)
{
    const QString ffmpeg = ToolLocator::ffmpeg();
    const QStringList quiet { QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"),
        QStringLiteral("error"), QStringLiteral("-y") };
    QStringList sources;
    for (const auto& kind : kinds) {
        const QString path = QDir(folder).filePath(kind.first);
        if (!runTool(ffmpeg, quiet + kind.second + QStringList { path }, timeoutMs))
            return {};
        sources << path;
    }
    QStringList files;
    for (int i = 0; i < count; ++i) {
        const QString source = sources.at(i % sources.size());
        const QString copy
            = QDir(folder).filePath(QStringLiteral("%1_%2").arg(i).arg(QFileInfo(source).fileName()));
        if (!QFile::copy(source, copy))
            return {};
        files << copy;
    }
    return files;
}

QStringList makeClips(const QString& folder, int count, int seconds)
{
    QStringList clips;
    for (int i = 0; i < count; ++i) {
        const QString path = QDir(folder).filePath(QStringLiteral("clip%1.mkv").arg(i));
        if (!runTool(ToolLocator::ffmpeg(),
                { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                    QStringLiteral("lavfi"), QStringLiteral("-i"),
                    QStringLiteral("testsrc=size=1280x720:rate=25:duration=%1").arg(seconds),
                    QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                    QStringLiteral("sine=frequency=%1:sample_rate=44100:duration=%2")
                        .arg(220 + 20 * i)
                        .arg(seconds),
                    QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-q:v"),
                    QStringLiteral("4"), QStringLiteral("-c:a"), QStringLiteral("pcm_s16le"), path },
                120000))
            return {};
        clips << path;
    }
    return clips;
}

void bareProbe(const QString& ffprobe, const QString& file)
{
    QProcess process;
    process.start(ffprobe,
        { QStringLiteral("-v"), QStringLiteral("quiet"), QStringLiteral("-print_format"),
            QStringLiteral("json"), QStringLiteral("-show_format"), QStringLiteral("-show_streams"),
            QStringLiteral("-i"), ffmpegInput(file) });
    process.waitForFinished(3000);
    process.readAllStandardOutput();
}

double shellBatch(const QList<QStringList>& ffmpegArgs)
{
    QString commands;
    for (const QStringList& args : ffmpegArgs) {
        QStringList words { shellQuote(ToolLocator::ffmpeg()) };
        for (const QString& arg : args)
            words << shellQuote(arg);
        commands += words.join(QLatin1Char(' ')) + QStringLiteral(" 2>/dev/null\n");
    }
    QElapsedTimer clock;
    clock.start();
    QProcess shell;
    shell.start(QStringLiteral("/bin/sh"),
        { QStringLiteral("-c"), QStringLiteral("tr '\\n' '\\0' | nice -n 10 xargs -0 -P 3 -n 1 sh -c") });
    shell.write(commands.toUtf8());
    shell.closeWriteChannel();
    shell.waitForFinished(-1);
    return clock.nsecsElapsed() / 1e6;
}

bool spinUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || (timeoutMs >= 0 && waited.elapsed() > timeoutMs))
            loop.quit();
    });
    poll.start(2);
    if (!done())
        loop.exec();
    return done();
}

} // namespace BenchSupport
