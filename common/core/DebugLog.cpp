#include "common/core/DebugLog.h"
#include "common/core/PrivateFiles.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

#include <cstdio>

namespace {

struct LogState
{
    QMutex mutex;
    QString folder;
    QString prefix;
    QFile* file = nullptr;
    QDate fileDate;
};

// Never destroyed: the handler stays installed to the end, and worker threads that outlive main
// (the converter's probes, the engine's threads) still log while the exit handlers run.
LogState& state()
{
    static LogState* const log = new LogState;
    return *log;
}

const char* levelText(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "D";
    case QtInfoMsg:
        return "I";
    case QtWarningMsg:
        return "W";
    case QtCriticalMsg:
        return "C";
    case QtFatalMsg:
        return "F";
    }
    return "?";
}

void handler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QByteArray line = now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")).toUtf8() + ' '
        + levelText(type) + ' ' + message.toUtf8() + '\n';
    LogState& log = state();
    QMutexLocker lock(&log.mutex);
    fwrite(line.constData(), 1, size_t(line.size()), stderr);
    fflush(stderr);
    if (!log.folder.isEmpty()) {
        if (!log.file || log.fileDate != now.date()) {
            delete log.file;
            PrivateFiles::ensureFolder(log.folder);
            log.fileDate = now.date();
            log.file = new QFile(
                QStringLiteral("%1/%2_%3.log")
                    .arg(log.folder, log.prefix, log.fileDate.toString(QStringLiteral("yyyyMMdd"))));
            PrivateFiles::ensureFile(log.file->fileName());
            if (!log.file->open(QIODevice::Append | QIODevice::Text)) {
                delete log.file;
                log.file = nullptr;
            }
        }
        if (log.file) {
            log.file->write(line);
            log.file->flush();
        }
    }
    if (type == QtFatalMsg)
        abort();
}

} // namespace

namespace DebugLog {

void install(const QString& folder, const QString& prefix)
{
    {
        LogState& log = state();
        QMutexLocker lock(&log.mutex);
        log.folder = folder;
        log.prefix = prefix;
    }
    qInstallMessageHandler(handler);
}

QString stripQueries(const QString& text)
{
    // Never destroyed, for the same reason as the log's state.
    static const QRegularExpression* const query
        = new QRegularExpression(QStringLiteral("(\\w+://[^\\s?#\"']*)[?#][^\\s\"']*"));
    QString out = text;
    out.replace(*query, QStringLiteral("\\1"));
    return out;
}

} // namespace DebugLog
