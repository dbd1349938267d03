#include "converter/media/AbstractJob.h"

#include "converter/media/MissingTool.h"
#include "converter/media/PostJobAction.h"
#include "platform/system/ProcessPriority.h"

#include "converter/media/MediaToolPool.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QThreadPool>
#include <QTime>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// What names a temporary output: jobs name theirs after it, clean-ups find them by it.
const QString TemporaryMark = QStringLiteral(".pending");
// What a kept output's name starts with: it takes the temporary mark's place.
const QString KeptMark = QStringLiteral("kept");

} // namespace

// The background part of a success action, shared by the job and the pool's task.
struct AbstractJob::FinishingRun
{
    std::shared_ptr<PostJobAction> action;
    QString elapsed;
    std::mutex mutex;
    std::condition_variable ended;
    bool backgroundDone = false;
    // Touched on the job's thread only.
    bool filed = false;
};

namespace {

// Jobs are also built on the add-file worker threads, so the id counter is shared between threads.
std::atomic<int> s_nextJobId { 0 };

QString elapsedText(qint64 msecs)
{
    // Runs of a day or longer have no time of day: their text stays empty.
    return QTime::fromMSecsSinceStartOfDay(
        static_cast<int>(qMin<qint64>(msecs, std::numeric_limits<int>::max())))
        .toString(Qt::TextDate);
}

// The tools print the C library's texts untranslated; these are the ones about storage.
struct StorageError
{
    int errnum;
    const char* text;
};
constexpr StorageError StorageErrors[] = {
    { ENOSPC, "No space left on device" },
    { EDQUOT, "Disk quota exceeded" },
    { EROFS, "Read-only file system" },
    { EACCES, "Permission denied" },
    { EPERM, "Operation not permitted" },
    { EFBIG, "File too large" },
    { EIO, "Input/output error" },
};

int errnumOf(const QString& text)
{
    for (const StorageError& error : StorageErrors) {
        if (text.compare(QLatin1String(error.text), Qt::CaseInsensitive) == 0)
            return error.errnum;
    }
    return 0;
}

} // namespace

AbstractJob::AbstractJob(const QString& objectName)
    : m_jobId(s_nextJobId.fetch_add(1))
{
    static const int registered = qRegisterMetaType<AbstractJob::JobState>("AbstractJob::JobState");
    Q_UNUSED(registered)

    setObjectName(objectName);
    connect(
        this, &BoundProcess::finished, this, QOverload<int, QProcess::ExitStatus>::of(&AbstractJob::onFinished));
    connect(this, &BoundProcess::readyRead, this, &AbstractJob::onReadyRead);
    connect(this, &BoundProcess::started, this, &AbstractJob::onStarted);
    connect(this, &BoundProcess::errorOccurred, this, &AbstractJob::onErrorOccurred);
}

AbstractJob::~AbstractJob()
{
    endProcess();
    delete m_successAction;
    delete m_failureAction;
}

void AbstractJob::setQueued()
{
    setState(Queued);
}

void AbstractJob::setPostJobAction(PostJobAction* action)
{
    if (action == m_successAction)
        return;
    delete m_successAction;
    m_successAction = action;
}

void AbstractJob::setPostJobFailedAction(PostJobAction* action)
{
    if (action == m_failureAction)
        return;
    delete m_failureAction;
    m_failureAction = action;
}

void AbstractJob::setSourceFiles(const QStringList& paths)
{
    m_sourceFiles = paths;
}

QString AbstractJob::workingFolderFailureText(const QString& folder, int errnum)
{
    QString text;
    if (errnum == ENOSPC || errnum == EDQUOT)
        text = tr("The disk of the working folder is full.");
    else if (errnum == EROFS || errnum == EACCES || errnum == EPERM)
        text = tr("The working folder is read-only.");
    else
        text = tr("The file could not be written to the working folder: %1")
                   .arg(QString::fromLocal8Bit(std::strerror(errnum)));
    return folder.isEmpty() ? text : text + QLatin1Char('\n') + QDir::toNativeSeparators(QDir::cleanPath(folder));
}

int AbstractJob::folderWriteRefusal(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    // A read-only mount refuses root too; permission bits refuse everyone else.
    if (::access(path.constData(), W_OK) != 0 && errno != ENOENT)
        return errno;
    struct statvfs space { };
    if (::statvfs(path.constData(), &space) == 0 && space.f_bavail == 0)
        return ENOSPC;
    return 0;
}

QString AbstractJob::writeErrorIn(const QString& line) const
{
    Q_UNUSED(line)
    return QString();
}

void AbstractJob::setHighPriority(bool high)
{
    m_highPriority = high;
}

void AbstractJob::appendLog(const QString& text)
{
    if (m_log.size() < MaxLogLength)
        m_log.append(text);
}

namespace {
QMutex s_keptMutex;
QStringList s_keptOutputs;
} // namespace

QStringList AbstractJob::keptOutputs()
{
    QMutexLocker lock(&s_keptMutex);
    return s_keptOutputs;
}

QString AbstractJob::keptPathOf(const QString& path)
{
    const QFileInfo info(path);
    QString name = info.fileName();
    if (!name.contains(TemporaryMark))
        return path;
    name.replace(TemporaryMark, KeptMark);
    return info.dir().filePath(name);
}

QString AbstractJob::keepOutput(const QString& path)
{
    const QString kept = keptPathOf(path);
    // A copy to another file system that was stopped left the output under its kept name.
    if (!QFileInfo::exists(path))
        return QFileInfo::exists(kept) ? kept : path;
    return kept == path || QFile::rename(path, kept) ? kept : path;
}

QStringList AbstractJob::keptOutputsIn(const QString& folder)
{
    QStringList kept;
    const QFileInfoList entries = QDir(folder).entryInfoList(
        { KeptMark + QLatin1Char('*') }, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries)
        kept << entry.absoluteFilePath();
    return kept;
}

void AbstractJob::removeDeadRunOutputs(const QString& folder)
{
    const QFileInfoList entries = QDir(folder).entryInfoList(
        { QStringLiteral("*") + TemporaryMark + QLatin1Char('*') }, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        if (QFile::remove(entry.absoluteFilePath()))
            qDebug() << "Removed the output of a run that did not end:" << entry.fileName();
    }
}

QString AbstractJob::temporaryOutputPath() const
{
    const QString name = objectName();
    if (m_keepOutput || !name.contains(TemporaryMark))
        return QString();
    return name;
}

void AbstractJob::start()
{
    m_startFailure.clear();
    m_writeError.clear();
    m_failureReason.clear();
    m_pendingOutput.clear();
    m_skipLineFeed = false;
    setState(Running);
    m_runTimer.start();
    emit progressUpdated(0);
}

void AbstractJob::stop()
{
    closeWriteChannel();
    terminate();
    kill();
    setState(Stopped);
}

void AbstractJob::onFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    const QString elapsed = elapsedText(m_runTimer.isValid() ? m_runTimer.elapsed() : 0);

    if (isOpen()) {
        // The rest of the output is logged whole, past the size limit, so the end of a long run
        // is always there to read.
        const QStringList lines = readLines();
        for (const QString& line : lines)
            m_log.append(line);
        m_log.append(QString::fromUtf8(m_pendingOutput));
        m_pendingOutput.clear();
    }

    if (exitStatus != QProcess::NormalExit || exitCode != 0 || m_state == Stopped || !m_writeError.isEmpty()) {
        runAction(m_failureAction, "failure");
        if (m_state == Stopped) {
            qDebug() << "job stopped";
            m_log.append(QStringLiteral("Stopped by user at %1\n").arg(elapsed));
            return;
        }
        qDebug() << "job failed with" << exitCode;
        if (!m_writeError.isEmpty()) {
            qWarning().noquote() << "the tool could not write" << objectName() << ":" << m_writeError;
            m_log.append(QStringLiteral("The output could not be written: %1\n").arg(m_writeError));
        }
        m_log.append(QStringLiteral("Failed with exit code %1\n").arg(exitCode));
        m_failureReason = knownFailureCause();
        // Not every tool names what its storage refused (ImageMagick blames a missing folder for a
        // read-only one): a working folder that refuses files now says why the run could not write.
        const QFileInfo output(objectName());
        if (m_failureReason.isEmpty() && output.isAbsolute()) {
            if (const int refusal = folderWriteRefusal(output.absolutePath()))
                m_failureReason = workingFolderFailureText(output.absolutePath(), refusal);
        }
        setState(Failed);
        return;
    }

    if (finishInBackground(elapsed))
        return;
    const bool placed = runAction(m_successAction, "success");
    if (placed && m_successAction)
        m_successAction->finishOwner();
    completeRun(placed, elapsed, m_successAction ? m_successAction->failureText() : QString());
}

bool AbstractJob::finishInBackground(const QString& elapsed)
{
    // The continuation comes back through the application object, which outlives every job.
    if (!m_successAction || !m_successAction->hasBackgroundWork() || !QCoreApplication::instance()
        || thread() != QCoreApplication::instance()->thread())
        return false;
    if (!m_successAction->prepare()) {
        qWarning() << "post-job success action failed for job" << m_jobId;
        completeRun(false, elapsed, m_successAction->failureText());
        return true;
    }
    // The action may outlive a job that is removed meanwhile; it is shared with the pool's task.
    auto run = std::make_shared<FinishingRun>();
    run->action.reset(m_successAction);
    run->elapsed = elapsed;
    m_successAction = nullptr;
    m_finishingRun = run;
    m_finishing = true;
    emit finishingStarted(m_jobId);
    const QPointer<AbstractJob> self(this);
    MediaToolPool::instance()->start([run, self]() mutable {
        run->action->runInBackground();
        {
            std::lock_guard<std::mutex> lock(run->mutex);
            run->backgroundDone = true;
        }
        run->ended.notify_all();
        // The action (and the pictures it holds) is let go of on the job's thread only.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [run = std::move(run), self] {
                if (self) {
                    self->finishRun(run);
                } else if (!run->filed) {
                    // The output is in place already: its history is written even when the job was
                    // removed meanwhile.
                    run->filed = true;
                    run->action->run();
                }
            },
            Qt::QueuedConnection);
    });
    return true;
}

bool AbstractJob::finishNow(const QDeadlineTimer& deadline)
{
    const std::shared_ptr<FinishingRun> run = m_finishingRun;
    if (!run || run->filed)
        return true;
    {
        std::unique_lock<std::mutex> lock(run->mutex);
        const auto remaining = std::chrono::milliseconds(qMax<qint64>(0, deadline.remainingTime()));
        if (!run->ended.wait_for(lock, remaining, [&run] { return run->backgroundDone; }))
            return false;
    }
    finishRun(run);
    return true;
}

void AbstractJob::stopFinishing()
{
    if (m_finishingRun && !m_finishingRun->filed) {
        qWarning() << "the output of job" << m_jobId << "is still being checked or moved: stopping it";
        m_finishingRun->action->requestStop();
    }
}

void AbstractJob::leaveFinishing()
{
    const std::shared_ptr<FinishingRun> run = m_finishingRun;
    if (!run || run->filed)
        return;
    run->action->requestStop();
    m_finishingRun.reset();
    m_finishing = false;
    // The step may never end (a call into a share that hangs). Its output stays under the name the
    // clean-ups pass by, for the next start to name: a step that ends later finds it gone and places
    // nothing, and a stopped copy leaves it under that name too.
    m_keepOutput = true;
    const QString kept = keepOutput(objectName());
    if (!QFileInfo::exists(kept)) {
        qWarning() << "the close did not wait for the rest of the work on the output of job" << m_jobId;
        return;
    }
    {
        QMutexLocker lock(&s_keptMutex);
        s_keptOutputs.append(kept);
    }
    m_log.append(
        QStringLiteral("Closed while the output was checked or moved; it is kept in %1\n").arg(kept));
    qWarning() << "the output of job" << m_jobId << "was not placed before the close: it is kept in" << kept;
}

void AbstractJob::finishRun(const std::shared_ptr<FinishingRun>& run)
{
    if (run->filed)
        return;
    run->filed = true;
    if (m_finishingRun == run)
        m_finishingRun.reset();
    // A job stopped or removed meanwhile stays as it is; what the action placed is filed anyway.
    const bool placed = run->action->run();
    m_finishing = false;
    if (!placed)
        qWarning() << "post-job success action failed for job" << m_jobId;
    if (m_state != Running)
        return;
    if (placed)
        run->action->finishOwner();
    completeRun(placed, run->elapsed, run->action->failureText());
}

void AbstractJob::completeRun(bool placed, const QString& elapsed, const QString& failureText)
{
    // A source that went meanwhile explains an output found wanting better than its length does;
    // such an output is gone already. One that is left was read to the source's end and may be
    // the only copy now: it is kept below as any output that could not be moved.
    const QString cause = placed ? QString() : knownFailureCause();
    const bool outputLeft = QFileInfo::exists(objectName()) || QFileInfo::exists(keptPathOf(objectName()));
    if (!cause.isEmpty()) {
        m_log.append(QStringLiteral("A source of %1 is gone\n").arg(objectName()));
        qWarning() << "a source of the job is gone:" << objectName();
    }
    if (!cause.isEmpty() && !outputLeft) {
        m_failureReason = cause;
        setState(Failed);
        return;
    }
    if (!placed) {
        // The output could not be put in place: the run failed, and the file it wrote stays rather
        // than being cleaned up as a temporary, under a name the next start's clean-up passes by.
        m_keepOutput = true;
        const QString kept = keepOutput(objectName());
        {
            QMutexLocker lock(&s_keptMutex);
            s_keptOutputs.append(kept);
        }
        m_failureReason = failureText;
        if (QFileInfo::exists(kept)) {
            const QString where = tr("The converted file is kept in %1").arg(QDir::toNativeSeparators(kept));
            m_failureReason = m_failureReason.isEmpty() ? where : m_failureReason + QLatin1Char('\n') + where;
        }
        m_log.append(QStringLiteral("Failed to place the output of %1\n").arg(objectName()));
        qWarning() << "job output could not be placed:" << objectName();
        setState(Failed);
        return;
    }
    const QString line = QStringLiteral("Completed successfully in %1\n").arg(elapsed);
    m_log.append(line);
    qDebug().noquote() << line.trimmed();
    emit progressUpdated(100);
    setState(Completed);
}

QString AbstractJob::knownFailureCause() const
{
    if (!m_startFailure.isEmpty())
        return m_startFailure;
    if (!m_writeError.isEmpty()) {
        const QFileInfo output(objectName());
        return workingFolderFailureText(output.isAbsolute() ? output.absolutePath() : QString(), errnumOf(m_writeError));
    }
    for (const QString& source : m_sourceFiles) {
        if (!QFileInfo::exists(source))
            return tr("The source file no longer exists.") + QLatin1Char('\n')
                + QDir::toNativeSeparators(source);
    }
    return QString();
}

void AbstractJob::onFinished(int exitCode)
{
    onFinished(exitCode, QProcess::NormalExit);
}

void AbstractJob::onReadyRead()
{
    const QStringList lines = readLines();
    for (const QString& line : lines)
        appendLog(line);
}

void AbstractJob::onStarted()
{
    ProcessPriority::set(processId(),
        m_highPriority ? ProcessPriority::Level::AboveNormal : ProcessPriority::Level::BelowNormal);
}

void AbstractJob::setState(AbstractJob::JobState state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit jobStateChanged(m_jobId, state);
}

QStringList AbstractJob::readLines()
{
    m_pendingOutput.append(readAll());
    QStringList lines;
    int lineStart = 0;
    for (int i = 0; i < m_pendingOutput.size(); ++i) {
        const char c = m_pendingOutput.at(i);
        if (c != '\n' && c != '\r') {
            m_skipLineFeed = false;
            continue;
        }
        if (c == '\n' && m_skipLineFeed && i == lineStart) {
            // The second half of a "\r\n" pair, possibly split across two reads.
            m_skipLineFeed = false;
            lineStart = i + 1;
            continue;
        }
        lines.append(
            QString::fromUtf8(m_pendingOutput.constData() + lineStart, i - lineStart) + QLatin1Char('\n'));
        if (m_writeError.isEmpty()) {
            // Only what storage refused: a muxer's complaint about its input is no write error.
            const QString error = writeErrorIn(lines.last());
            if (errnumOf(error) != 0)
                m_writeError = error;
        }
        m_skipLineFeed = c == '\r';
        lineStart = i + 1;
    }
    m_pendingOutput.remove(0, lineStart);
    return lines;
}

void AbstractJob::endProcess()
{
    disconnect();
    if (BoundProcess::state() != QProcess::NotRunning) {
        kill();
        waitForFinished(5000);
    }
}

void AbstractJob::removeTemporaryOutput()
{
    const QString tempPath = temporaryOutputPath();
    if (!tempPath.isEmpty() && QFile::exists(tempPath)) {
        QFile::remove(tempPath);
        qDebug() << "Remove temp file:" << tempPath;
    }
}

void AbstractJob::onErrorOccurred(QProcess::ProcessError error)
{
    if (error != QProcess::FailedToStart)
        return;
    // No finish follows a launch that failed, so the job ends here as a failed run instead of
    // holding a running place for ever. Deferred, because the error can arrive inside start().
    const QString reason = errorString();
    const QString tool = m_toolName.isEmpty() ? QFileInfo(program()).fileName() : m_toolName;
    // The locator gives an empty path for a tool that is nowhere.
    const bool missing = program().isEmpty();
    QTimer::singleShot(0, this, [this, reason, tool, missing] {
        if (BoundProcess::state() != QProcess::NotRunning || (m_state != Running && m_state != Stopped))
            return;
        if (missing) {
            m_startFailure = MissingTool::notFoundText(tool);
            m_log.append(QStringLiteral("%1 was not found in the program folder nor on PATH\n").arg(tool));
            MissingTool::logNotFound(tool);
        } else {
            m_startFailure = MissingTool::cannotStartText(tool, reason);
            m_log.append(QStringLiteral("Failed to start %1 (%2): %3\n").arg(tool, program(), reason));
            qWarning().noquote() << "could not start" << tool << program() << ":" << reason;
        }
        onFinished(-1, QProcess::CrashExit);
    });
}

bool AbstractJob::runAction(PostJobAction* action, const char* what)
{
    if (!action)
        return true;
    const bool done = action->run();
    if (!done)
        qWarning() << "post-job" << what << "action failed for job" << m_jobId;
    return done;
}
