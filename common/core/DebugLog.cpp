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

QMutex s_mutex;
QString s_folder;
QString s_prefix;
QFile* s_file = nullptr;
QDate s_fileDate;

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
    QMutexLocker lock(&s_mutex);
    fwrite(line.constData(), 1, size_t(line.size()), stderr);
    fflush(stderr);
    if (!s_folder.isEmpty()) {
        if (!s_file || s_fileDate != now.date()) {
            delete s_file;
            PrivateFiles::ensureFolder(s_folder);
            s_fileDate = now.date();
            s_file = new QFile(QStringLiteral("%1/%2_%3.log")
                                   .arg(s_folder, s_prefix, s_fileDate.toString(QStringLiteral("yyyyMMdd"))));
            PrivateFiles::ensureFile(s_file->fileName());
            if (!s_file->open(QIODevice::Append | QIODevice::Text)) {
                delete s_file;
                s_file = nullptr;
            }
        }
        if (s_file) {
            s_file->write(line);
            s_file->flush();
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
        QMutexLocker lock(&s_mutex);
        s_folder = folder;
        s_prefix = prefix;
    }
    qInstallMessageHandler(handler);
}

QString stripQueries(const QString& text)
{
    static const QRegularExpression query(QStringLiteral("(\\w+://[^\\s?#\"']*)[?#][^\\s\"']*"));
    QString out = text;
    out.replace(query, QStringLiteral("\\1"));
    return out;
}

} // namespace DebugLog
