#include "tests/fakes/BoundTestProcess.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <algorithm>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

BoundTestProcess::BoundTestProcess(QObject* parent)
    : QProcess(parent)
{
    // Taken as the start is asked for: a log line written before `started` arrives counts too.
    connect(this, &QProcess::stateChanged, this, [this](QProcess::ProcessState state) {
        if (state != QProcess::Starting)
            return;
        // File times are kept to the second on some file systems.
        m_startedAt = QDateTime::currentDateTime().addSecs(-1);
        const QProcessEnvironment env = processEnvironment();
        m_home = env.contains(QStringLiteral("HOME")) ? env.value(QStringLiteral("HOME")) : QDir::homePath();
    });
}

BoundTestProcess::~BoundTestProcess()
{
    if (QTest::currentTestFunction() && QTest::currentTestFailed() && m_startedAt.isValid()) {
        QString end;
        if (state() != QProcess::NotRunning)
            end = QStringLiteral("still running");
        else if (exitStatus() == QProcess::CrashExit)
            end = QStringLiteral("ended by signal %1").arg(exitCode());
        else
            end = QStringLiteral("ended with status %1").arg(exitCode());
        qWarning().noquote() << program()
                             << end + QStringLiteral(" when the test failed; its log:\n") + logTails();
    }
    if (m_closedPipe >= 0)
        ::close(m_closedPipe);
}

QString BoundTestProcess::logTails() const
{
    if (!m_startedAt.isValid() || m_home.isEmpty())
        return QString();
    QList<QFileInfo> logs;
    QDirIterator it(m_home, { QStringLiteral("*.log"), QStringLiteral("*.dmp") }, QDir::Files | QDir::Hidden,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileInfo().lastModified() >= m_startedAt)
            logs << it.fileInfo();
    }
    // The latest first: the one the program wrote last tells most of where it stopped.
    std::sort(logs.begin(), logs.end(),
        [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() > b.lastModified(); });
    QString text;
    for (const QFileInfo& log : logs.mid(0, MostLogs)) {
        QFile file(log.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const qint64 size = file.size();
        QString note;
        if (size > LogTailBytes) {
            file.seek(size - LogTailBytes);
            // From the first whole line on.
            file.readLine();
            note = QStringLiteral(" (its last %1 bytes)").arg(size - file.pos());
        }
        text += QStringLiteral("--- %1%2\n").arg(log.filePath(), note) + QString::fromUtf8(file.readAll());
        if (!text.endsWith(QLatin1Char('\n')))
            text += QLatin1Char('\n');
    }
    return text;
}

bool BoundTestProcess::setStandardErrorToClosedPipe()
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return false;
    ::close(ends[0]);
    m_closedPipe = ends[1];
    // QProcess leaves the child's standard error alone; setupChildProcess() puts the pipe there.
    setProcessChannelMode(QProcess::ForwardedErrorChannel);
    return true;
}

void BoundTestProcess::setupChildProcess()
{
    // Runs in the child between fork and exec.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (m_closedPipe >= 0)
        ::dup2(m_closedPipe, STDERR_FILENO);
}
