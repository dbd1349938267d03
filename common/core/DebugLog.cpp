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
    qint64 maxFileBytes = DebugLog::kDefaultMaxFileBytes;
    // Counted as lines are written, so no line asks the file system for the size.
    qint64 fileBytes = 0;
    // What went to stderr today. A desktop session keeps it (the journal, .xsession-errors) where
    // no cap of ours applies, so it takes at most a file's cap a day; the rest goes to the file only.
    QDate stderrDate;
    qint64 stderrBytes = 0;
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

// The message's UTF-8 cut to the line's room at a character boundary, saying how long it was.
QByteArray boundedText(const QString& message)
{
    QByteArray text = message.toUtf8();
    if (text.size() <= DebugLog::kMaxLineBytes)
        return text;
    const QByteArray note = " [cut, " + QByteArray::number(text.size()) + " bytes in all]";
    int end = DebugLog::kMaxLineBytes - note.size();
    while (end > 0 && (uchar(text.at(end)) & 0xC0) == 0x80)
        --end;
    text.truncate(end);
    return text + note;
}

void openFile(LogState& log, const QString& path)
{
    PrivateFiles::ensureFile(path);
    log.file = new QFile(path);
    if (!log.file->open(QIODevice::Append | QIODevice::Text)) {
        delete log.file;
        log.file = nullptr;
        return;
    }
    log.fileBytes = log.file->size();
}

// The full file is kept once beside the new one, in place of the one kept before.
void rotate(LogState& log)
{
    const QString path = log.file->fileName();
    const QString kept = path + QStringLiteral(".1");
    delete log.file;
    log.file = nullptr;
    QFile::remove(kept);
    if (!QFile::rename(path, kept))
        QFile::remove(path);
    openFile(log, path);
}

void writeToStderr(LogState& log, QtMsgType type, const QDateTime& now, const QByteArray& line)
{
    if (log.stderrDate != now.date()) {
        log.stderrDate = now.date();
        log.stderrBytes = 0;
    }
    // The reason the program ends is always said.
    const bool fatal = type == QtFatalMsg;
    if (log.stderrBytes >= log.maxFileBytes && !fatal)
        return;
    QByteArray text = line;
    if (log.stderrBytes + line.size() > log.maxFileBytes && !fatal) {
        // Said once, in place of the line that did not fit.
        text = now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")).toUtf8() + " W [log] "
            + QByteArray::number(log.stderrBytes) + " bytes written to standard error today; "
            + (log.file ? "further messages today go only to " + QFile::encodeName(log.file->fileName())
                        : QByteArray("further messages today are not written"))
            + '\n';
        log.stderrBytes = log.maxFileBytes;
    } else {
        log.stderrBytes += line.size();
    }
    fwrite(text.constData(), 1, size_t(text.size()), stderr);
    fflush(stderr);
}

void handler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QByteArray line = now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")).toUtf8() + ' '
        + levelText(type) + ' ' + boundedText(message) + '\n';
    LogState& log = state();
    QMutexLocker lock(&log.mutex);
    if (!log.folder.isEmpty()) {
        if (!log.file || log.fileDate != now.date()) {
            delete log.file;
            PrivateFiles::ensureFolder(log.folder);
            log.fileDate = now.date();
            openFile(log,
                QStringLiteral("%1/%2_%3.log")
                    .arg(log.folder, log.prefix, log.fileDate.toString(QStringLiteral("yyyyMMdd"))));
        }
        if (log.file && log.fileBytes + line.size() > log.maxFileBytes)
            rotate(log);
        if (log.file) {
            log.file->write(line);
            log.fileBytes += line.size();
            log.file->flush();
        }
    }
    writeToStderr(log, type, now, line);
    if (type == QtFatalMsg)
        abort();
}

} // namespace

namespace DebugLog {

void install(const QString& folder, const QString& prefix, qint64 maxFileBytes)
{
    {
        LogState& log = state();
        QMutexLocker lock(&log.mutex);
        log.folder = folder;
        log.prefix = prefix;
        log.maxFileBytes = maxFileBytes;
        // A new folder or prefix names another file.
        delete log.file;
        log.file = nullptr;
        log.stderrBytes = 0;
    }
    qInstallMessageHandler(handler);
}

QString slice(const QString& text, int maxChars)
{
    if (text.size() <= maxChars)
        return text;
    int end = maxChars;
    if (end > 0 && text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end) + QStringLiteral("... [%1 characters in all]").arg(text.size());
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
