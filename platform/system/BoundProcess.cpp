/*
 * Runs one child process behind a QIODevice, with QProcess's states, channels and signals. start()
 * prepares the child's three standard descriptors and spawns it through ChildStart;
 * notifyStartup() reports the outcome later. Then socket notifiers, or waitOnce() inside the
 * blocking wait functions, move output into the channel buffers, send m_writeBuffer to the child
 * and notice the exit through m_pidFd. After the exit reapChild() must fetch the status before
 * finishRun() drains the pipes, closes the descriptors and emits finished(). The buffers outlive
 * the child, so its output can still be read afterwards.
 */
#include "platform/system/BoundProcess.h"

#include "platform/system/childstart/ChildStart.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QEvent>
#include <QFile>
#include <QMetaObject>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

void setNonBlocking(int fd)
{
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// Leaves fd at -1, so a second call does nothing and a test for fd >= 0 tells whether the
// descriptor is open.
void closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// A write to a child that has gone must fail with EPIPE, not end this program.
void ignoreBrokenPipes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction current;
        // Only the default action is replaced; a SIGPIPE handler the program has installed itself
        // stays in force.
        if (::sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
            ::signal(SIGPIPE, SIG_IGN);
    });
}

} // namespace

// Calls its handler when the descriptor is ready. The handler may delete the notifier.
class BoundProcess::Notifier final : public QSocketNotifier
{
public:
    Notifier(int fd, Type type, std::function<void()> handler)
        : QSocketNotifier(fd, type)
        , m_handler(std::move(handler))
    {
    }

protected:
    bool event(QEvent* event) override
    {
        // Activation does not reach QSocketNotifier, so its activated() signal is not emitted and
        // the handler is the sole receiver.
        if (event->type() != QEvent::SockAct)
            return QSocketNotifier::event(event);
        // A copy, since the handler may delete this notifier and its own handler with it.
        const std::function<void()> handler = m_handler;
        handler();
        return true;
    }

private:
    std::function<void()> m_handler;
};

BoundProcess::BoundProcess(QObject* parent)
    : QIODevice(parent)
{
}

BoundProcess::~BoundProcess()
{
    if (m_pid > 0) {
        ::kill(static_cast<pid_t>(m_pid), SIGKILL);
        // Blocks until the killed child is collected, so no zombie is left behind. finishRun() is
        // not called, so the destructor reports no exit.
        reapChild(true);
    }
    closeFds();
}

// Takes effect at the next start(), which truncates the file unless mode contains Append. An empty
// name goes back to the pipe.
void BoundProcess::setStandardOutputFile(const QString& fileName, OpenMode mode)
{
    m_outputFile = fileName;
    m_outputAppend = mode & Append;
}

void BoundProcess::setStandardErrorFile(const QString& fileName, OpenMode mode)
{
    m_errorFile = fileName;
    m_errorAppend = mode & Append;
}

// An empty program name is reported at once. Later failures go through failStart() and, like a
// successful start, are reported by notifyStartup() after this call has returned or from a wait
// function.
void BoundProcess::start(const QString& program, const QStringList& arguments, OpenMode mode)
{
    if (m_state != QProcess::NotRunning) {
        qWarning() << "BoundProcess::start: the process is already running";
        return;
    }
    m_program = program;
    m_arguments = arguments;
    m_out = Channel();
    m_err = Channel();
    m_writeBuffer.clear();
    m_closeInputWhenFlushed = false;
    m_error = QProcess::UnknownError;
    m_exitCode = 0;
    m_exitStatus = QProcess::NormalExit;
    m_startFailure.clear();
    setErrorString(QString());
    if (program.isEmpty()) {
        setError(QProcess::FailedToStart, tr("No program defined"));
        emit errorOccurred(QProcess::FailedToStart);
        return;
    }

    const bool merged = m_channelMode == QProcess::MergedChannels;
    const bool outputForwarded
        = m_channelMode == QProcess::ForwardedChannels || m_channelMode == QProcess::ForwardedOutputChannel;
    const bool errorForwarded
        = m_channelMode == QProcess::ForwardedChannels || m_channelMode == QProcess::ForwardedErrorChannel;
    QString outputFile = outputForwarded ? QString() : m_outputFile;
    // With merged channels the error stream follows the output, so a file set for it is ignored.
    QString errorFile = errorForwarded || merged ? QString() : m_errorFile;
    const bool outputPiped = !outputForwarded && outputFile.isEmpty();
    const bool errorPiped = !merged && !errorForwarded && errorFile.isEmpty();
    if (!m_inputFile.isEmpty())
        mode &= ~WriteOnly;
    // With nothing piped back there is nothing to read: merged channels plus an output file make
    // both flags false, and the device is then not readable.
    if (!outputPiped && !errorPiped)
        mode &= ~ReadOnly;
    if (!(mode & ReadOnly)) {
        // Output nobody reads must not fill a pipe.
        if (outputPiped)
            outputFile = QProcess::nullDevice();
        if (errorPiped)
            errorFile = QProcess::nullDevice();
    }
    const bool readOutput = (mode & ReadOnly) && outputPiped;
    const bool readError = (mode & ReadOnly) && errorPiped;
    // Unbuffered, because each channel has its own buffer. QIODevice's read-ahead would mix bytes
    // of one channel into reads made after switching to the other.
    QIODevice::open(mode | Unbuffered);

    // The child's ends, closed here once it has them.
    int childFds[3] = { -1, -1, -1 };
    const auto closeChildEnds = [&childFds] {
        for (int& fd : childFds)
            closeFd(fd);
    };
    // Records a failure and queues its report, so errorOccurred() does not fire inside start().
    // m_startPending is set before setState(), since a slot of stateChanged() may already call
    // waitForStarted().
    const auto failStart = [this, &closeChildEnds](const QString& text) {
        closeChildEnds();
        closeFds();
        m_startFailure = text.isEmpty() ? tr("Process failed to start") : text;
        m_startPending = true;
        setState(QProcess::Starting);
        QMetaObject::invokeMethod(
            this, [this] { notifyStartup(); }, Qt::QueuedConnection);
    };
    // O_CLOEXEC keeps the descriptor from leaking into other programs started meanwhile. The 0666
    // matters only with O_CREAT, and the umask narrows it.
    const auto openFile = [](const QString& name, int flags) {
        return ChildStart::aboveStandard(::open(QFile::encodeName(name).constData(), flags | O_CLOEXEC, 0666));
    };

    if (!m_inputFile.isEmpty()) {
        childFds[0] = openFile(m_inputFile, O_RDONLY);
        if (childFds[0] < 0)
            return failStart(tr("Could not open input redirection for reading"));
    } else if (mode & WriteOnly) {
        int ends[2];
        if (!ChildStart::makePipe(ends))
            return failStart(QString::fromLocal8Bit(std::strerror(errno)));
        // The child reads from ends[0], and this side keeps ends[1] for writeData() and
        // flushInput().
        childFds[0] = ends[0];
        m_inFd = ends[1];
    } else {
        childFds[0] = openFile(QProcess::nullDevice(), O_RDONLY);
    }
    // Picks the target of one output stream: a file comes first, then a pipe. With neither,
    // childFd stays -1, which is the case for a forwarded stream and for the error stream when it
    // is merged.
    const auto openOutput
        = [&](const QString& file, bool append, bool piped, bool read, int& childFd, Channel& channel) {
              if (!file.isEmpty()) {
                  childFd = openFile(file, O_WRONLY | O_CREAT | (append ? O_APPEND : O_TRUNC));
                  return childFd >= 0;
              }
              if (!piped || !read)
                  return true;
              int ends[2];
              if (!ChildStart::makePipe(ends))
                  return false;
              channel.fd = ends[0];
              childFd = ends[1];
              return true;
          };
    if (!openOutput(outputFile, m_outputAppend, outputPiped, readOutput, childFds[1], m_out))
        return failStart(tr("Could not open output redirection for writing"));
    if (!openOutput(errorFile, m_errorAppend, errorPiped, readError, childFds[2], m_err))
        return failStart(tr("Could not open error redirection for writing"));

    QString path = program;
    if (!program.contains(QLatin1Char('/'))) {
        // A bare name is looked up in this program's own PATH, even when m_environment holds a
        // different one. A name with a slash skips the search.
        path = QStandardPaths::findExecutable(program);
        if (path.isEmpty())
            return failStart(QStringLiteral("execve: ") + QString::fromLocal8Bit(std::strerror(ENOENT)));
    }
    const QByteArray encodedPath = QFile::encodeName(path);
    std::vector<QByteArray> argumentBytes;
    argumentBytes.reserve(static_cast<size_t>(arguments.size()) + 1);
    // The child sees the name as the caller gave it: "sh" stays "sh" in argv[0] even if the path
    // found is "/bin/sh".
    argumentBytes.push_back(QFile::encodeName(program));
    for (const QString& argument : arguments)
        argumentBytes.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    // argv only points into argumentBytes, so the pointers are taken once the list is complete,
    // and it must stay unchanged until ChildStart::start() has returned. The same holds for envp
    // and environmentBytes.
    for (QByteArray& bytes : argumentBytes)
        argv.push_back(bytes.data());
    argv.push_back(nullptr);
    std::vector<QByteArray> environmentBytes;
    std::vector<char*> envp;
    // An empty m_environment means inheriting this program's variables, not running without any.
    if (m_environment.isEmpty()) {
        for (char** entry = environ; entry && *entry; ++entry)
            envp.push_back(*entry);
    } else {
        const QStringList entries = m_environment.toStringList();
        environmentBytes.reserve(static_cast<size_t>(entries.size()));
        for (const QString& entry : entries)
            environmentBytes.push_back(entry.toLocal8Bit());
        for (QByteArray& bytes : environmentBytes)
            envp.push_back(bytes.data());
    }
    envp.push_back(nullptr);
    const QByteArray workingDirectory = QFile::encodeName(m_workingDirectory);

    ChildStart::Setup setup;
    setup.path = encodedPath.constData();
    setup.argv = argv.data();
    setup.envp = envp.data();
    std::copy(std::begin(childFds), std::end(childFds), std::begin(setup.fds));
    setup.mergeErrorIntoOutput = merged;
    setup.workingDirectory = m_workingDirectory.isEmpty() ? nullptr : workingDirectory.constData();
    const ChildStart::Started spawned = ChildStart::start(setup);
    if (!spawned.running())
        return failStart(QString::fromLocal8Bit(spawned.failure().c_str()));
    // While a copy of an output pipe's write end stays open here, reading that pipe would never
    // reach its end.
    closeChildEnds();

    m_pid = spawned.pid;
    m_pidFd = spawned.pidFd;
    // m_pidFd turns readable when the child exits. This or a channel event can arrive before the
    // queued startup report, so the handlers call notifyStartup() first; that keeps started()
    // ahead of readyRead() and finished().
    m_exitNotifier = std::make_unique<Notifier>(m_pidFd, QSocketNotifier::Read, [this] {
        if (m_startPending && !notifyStartup())
            return;
        if (reapChild(false))
            finishRun();
    });
    const auto watch = [this](Channel& channel, QProcess::ProcessChannel which) {
        if (channel.fd < 0)
            return;
        // readChannelData() may try a read on an empty pipe, which would stall the event loop if
        // the descriptor were blocking.
        setNonBlocking(channel.fd);
        channel.notifier = std::make_unique<Notifier>(channel.fd, QSocketNotifier::Read, [this, which] {
            if (m_startPending && !notifyStartup())
                return;
            readChannelData(which);
        });
    };
    watch(m_out, QProcess::StandardOutput);
    watch(m_err, QProcess::StandardError);
    if (m_inFd >= 0) {
        setNonBlocking(m_inFd);
        m_inNotifier = std::make_unique<Notifier>(m_inFd, QSocketNotifier::Write, [this] { flushInput(); });
        // An idle pipe is writable all the time, so the notifier would fire without end;
        // writeData() turns it on when there are bytes to send.
        m_inNotifier->setEnabled(false);
    }
    m_startPending = true;
    setState(QProcess::Starting);
    QMetaObject::invokeMethod(
        this, [this] { notifyStartup(); }, Qt::QueuedConnection);
}

void BoundProcess::setState(QProcess::ProcessState state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void BoundProcess::setError(QProcess::ProcessError error, const QString& text)
{
    m_error = error;
    setErrorString(text);
}

// Reports a pending start exactly once, for whichever comes first: the queued call, a notifier or
// a wait function. Later calls just tell whether the process is still active. The flag is cleared
// before any signal goes out, so a slot that calls back in does not cause a second report.
bool BoundProcess::notifyStartup()
{
    if (!m_startPending)
        return m_state != QProcess::NotRunning;
    m_startPending = false;
    if (!m_startFailure.isEmpty()) {
        setState(QProcess::NotRunning);
        setError(QProcess::FailedToStart, m_startFailure);
        emit errorOccurred(QProcess::FailedToStart);
        return false;
    }
    setState(QProcess::Running);
    emit started();
    return true;
}

// Moves what the pipe holds into the channel's buffer and emits the ready signals. Returns true
// only if new bytes arrived on the current read channel.
bool BoundProcess::readChannelData(QProcess::ProcessChannel which)
{
    Channel& channel = which == QProcess::StandardOutput ? m_out : m_err;
    if (channel.fd < 0)
        return false;
    bool got = false;
    bool ended = false;
    // A child that writes without pause must not keep this loop going for ever.
    for (int round = 0; round < 16; ++round) {
        int available = 0;
        // Zero from FIONREAD can mean an empty pipe or its end, and only a read tells them apart,
        // so one is tried with room for 4096 bytes.
        if (::ioctl(channel.fd, FIONREAD, &available) != 0 || available <= 0)
            available = 4096;
        const int before = channel.buffer.size();
        channel.buffer.resize(before + available);
        const ssize_t count
            = ::read(channel.fd, channel.buffer.data() + before, static_cast<size_t>(available));
        // Cuts the buffer back to what really arrived: with 10 bytes held, 4096 requested and 100
        // read, 110 remain. A failed read counts as 0 bytes.
        channel.buffer.resize(before + static_cast<int>(qMax<ssize_t>(count, 0)));
        if (count > 0) {
            if (channel.closed)
                channel.buffer.clear();
            else
                got = true;
            // A short read means the pipe is drained for now; if its end has been reached, the
            // next call sees it.
            if (count < available)
                break;
            continue;
        }
        if (count == 0) {
            ended = true;
            break;
        }
        if (errno != EINTR)
            break;
    }
    if (ended) {
        // The notifier would report the end of the pipe again and again.
        channel.notifier.reset();
        closeFd(channel.fd);
    }
    if (got)
        emitReadyRead(which);
    return got && which == m_readChannel;
}

void BoundProcess::emitReadyRead(QProcess::ProcessChannel which)
{
    // A slot of readyRead() may wait for more data and get back here; the flag stops readyRead()
    // from nesting. The signals of the single channels are still emitted.
    if (which == m_readChannel && !m_emittingReadyRead) {
        m_emittingReadyRead = true;
        emit readyRead();
        m_emittingReadyRead = false;
    }
    if (which == QProcess::StandardOutput)
        emit readyReadStandardOutput();
    else
        emit readyReadStandardError();
}

// Writes as much of m_writeBuffer as the pipe takes now and returns whether any byte went out. If
// the pipe is full (EAGAIN), the rest stays queued and the notifier stays on.
bool BoundProcess::flushInput()
{
    if (m_inFd < 0)
        return false;
    qint64 written = 0;
    while (!m_writeBuffer.isEmpty()) {
        const ssize_t count
            = ::write(m_inFd, m_writeBuffer.constData(), static_cast<size_t>(m_writeBuffer.size()));
        if (count > 0) {
            m_writeBuffer.remove(0, static_cast<int>(count));
            written += count;
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && errno != EAGAIN) {
            // The child no longer reads its input.
            m_writeBuffer.clear();
            // The input is shut before errorOccurred() is emitted, so a slot that writes again
            // gets -1 from writeData() instead of filling the buffer anew.
            m_inNotifier.reset();
            closeFd(m_inFd);
            setError(QProcess::WriteError, tr("Error writing to process"));
            emit errorOccurred(QProcess::WriteError);
            return written > 0;
        }
        break;
    }
    if (m_inNotifier)
        m_inNotifier->setEnabled(!m_writeBuffer.isEmpty());
    // closeWriteChannel() was called with bytes still queued; the child gets its end of input only
    // after the last of them.
    if (m_writeBuffer.isEmpty() && m_closeInputWhenFlushed) {
        m_inNotifier.reset();
        closeFd(m_inFd);
    }
    if (written > 0)
        emit bytesWritten(written);
    return written > 0;
}

// Fetches the exit status without emitting anything; false means the child is still running or
// there is none. After true the pid no longer belongs to the child but m_pid is still set, so
// event-loop and wait callers go straight on to finishRun(), which clears it.
bool BoundProcess::reapChild(bool block)
{
    if (m_pid <= 0)
        return false;
    siginfo_t info;
    // With WNOHANG waitid() also succeeds when nothing has exited yet, leaving si_pid at 0; the
    // test below relies on the struct starting zeroed.
    std::memset(&info, 0, sizeof info);
    int result;
    do
        result = ::waitid(P_PID, static_cast<id_t>(m_pid), &info, WEXITED | (block ? 0 : WNOHANG));
    while (result < 0 && errno == EINTR);
    if (result < 0) {
        // Someone else reaped it; how it ended is not known.
        m_exitCode = -1;
        m_exitStatus = QProcess::CrashExit;
        return true;
    }
    if (info.si_pid == 0)
        return false;
    // si_status is the exit code after a normal exit and the signal number otherwise: exit(3)
    // gives NormalExit with 3, SIGKILL gives CrashExit with 9.
    m_exitStatus = info.si_code == CLD_EXITED ? QProcess::NormalExit : QProcess::CrashExit;
    m_exitCode = info.si_status;
    return true;
}

void BoundProcess::finishRun()
{
    // What the child wrote last is read before it is reported gone.
    readChannelData(QProcess::StandardOutput);
    readChannelData(QProcess::StandardError);
    closeFds();
    // Cleared before errorOccurred() and finished(), so a slot calling kill() or terminate()
    // cannot signal a pid the system has already given to another process.
    m_pid = 0;
    if (m_exitStatus == QProcess::CrashExit) {
        setError(QProcess::Crashed, tr("Process crashed"));
        emit errorOccurred(QProcess::Crashed);
    }
    // The state changes before finished() is emitted, so a slot of finished() can call start()
    // again.
    setState(QProcess::NotRunning);
    emit finished(m_exitCode, m_exitStatus);
}

void BoundProcess::closeFds()
{
    // Notifiers go before their descriptors, so none is left watching a number that is closed or
    // reused.
    m_exitNotifier.reset();
    m_out.notifier.reset();
    m_err.notifier.reset();
    m_inNotifier.reset();
    closeFd(m_pidFd);
    closeFd(m_out.fd);
    closeFd(m_err.fd);
    closeFd(m_inFd);
}

// One round of poll() in place of the event loop; -1 waits without limit. False means a timeout or
// a poll error. True means only that something happened, perhaps just an interrupting signal, so
// callers test their own condition again. An exit wakes the poll, but handling it is left to the
// caller.
bool BoundProcess::waitOnce(int msecs)
{
    pollfd fds[4];
    nfds_t count = 0;
    const auto add = [&fds, &count](int fd, short events) {
        if (fd >= 0)
            fds[count++] = { fd, events, 0 };
    };
    add(m_out.fd, POLLIN);
    add(m_err.fd, POLLIN);
    // Without queued bytes a writable pipe would end each poll at once and turn the wait into a
    // busy loop.
    if (!m_writeBuffer.isEmpty())
        add(m_inFd, POLLOUT);
    add(m_pidFd, POLLIN);
    const int ready = ::poll(fds, count, msecs);
    if (ready == 0)
        return false;
    if (ready < 0)
        return errno == EINTR;
    for (nfds_t i = 0; i < count; ++i) {
        if (!fds[i].revents)
            continue;
        const int fd = fds[i].fd;
        // The members are read afresh for each entry, since a slot run by an earlier one may have
        // closed a descriptor, which is then -1 and no longer matches.
        if (fd == m_out.fd)
            readChannelData(QProcess::StandardOutput);
        else if (fd == m_err.fd)
            readChannelData(QProcess::StandardError);
        else if (fd == m_inFd)
            flushInput();
    }
    return true;
}

bool BoundProcess::waitForStarted(int msecs)
{
    Q_UNUSED(msecs)
    // The child has called exec by the time start() returns; only the report may be pending.
    if (m_startPending)
        return notifyStartup();
    return m_state == QProcess::Running;
}

bool BoundProcess::waitForReadyRead(int msecs)
{
    if (m_state == QProcess::NotRunning || !isReadable())
        return false;
    if (m_startPending && !notifyStartup())
        return false;
    // An msecs of -1 makes a deadline that never expires, which is handed on to poll() as -1.
    const QDeadlineTimer deadline(msecs);
    while (m_pid > 0) {
        const Channel& channel = m_readChannel == QProcess::StandardOutput ? m_out : m_err;
        const int sizeBefore = channel.buffer.size();
        if (!waitOnce(deadline.isForever() ? -1 : static_cast<int>(deadline.remainingTime()))) {
            setError(QProcess::Timedout, tr("Process operation timed out"));
            return false;
        }
        // Bytes left unread from before do not count: with 100 held, the wait succeeds only when
        // there are more than 100.
        if (channel.buffer.size() > sizeBefore)
            return true;
        if (m_pidFd >= 0) {
            pollfd exited { m_pidFd, POLLIN, 0 };
            if (::poll(&exited, 1, 0) == 1 && reapChild(false)) {
                // finishRun() reads the child's last output, and bytes that arrive this way still
                // make the wait a success.
                const int sizeNow = channel.buffer.size();
                finishRun();
                return channel.buffer.size() > sizeNow;
            }
        }
    }
    return false;
}

bool BoundProcess::waitForBytesWritten(int msecs)
{
    if (m_state == QProcess::NotRunning || m_inFd < 0 || m_writeBuffer.isEmpty())
        return false;
    if (m_startPending && !notifyStartup())
        return false;
    const QDeadlineTimer deadline(msecs);
    while (m_inFd >= 0 && !m_writeBuffer.isEmpty()) {
        // The exit is polled too, so a child that ends without reading its input does not keep an
        // unlimited wait going.
        pollfd fds[2] = { { m_inFd, POLLOUT, 0 }, { m_pidFd, POLLIN, 0 } };
        const int ready = ::poll(fds, m_pidFd >= 0 ? 2 : 1,
            deadline.isForever() ? -1 : static_cast<int>(deadline.remainingTime()));
        if (ready == 0) {
            setError(QProcess::Timedout, tr("Process operation timed out"));
            return false;
        }
        if (ready < 0 && errno != EINTR)
            return false;
        // Success means that some bytes went out, not that the whole buffer is written.
        if (fds[0].revents && flushInput())
            return true;
        if (m_pidFd >= 0 && fds[1].revents && reapChild(false)) {
            finishRun();
            return false;
        }
    }
    return false;
}

bool BoundProcess::waitForFinished(int msecs)
{
    if (m_state == QProcess::NotRunning)
        return false;
    if (m_startPending && !notifyStartup())
        return false;
    const QDeadlineTimer deadline(msecs);
    while (m_pidFd >= 0) {
        // Checked with no timeout before waiting, so a child that is already gone is reported as
        // finished even when msecs is 0.
        pollfd exited { m_pidFd, POLLIN, 0 };
        if (::poll(&exited, 1, 0) == 1 && reapChild(false)) {
            finishRun();
            return true;
        }
        // This also keeps draining the output; a child blocked on a full pipe would otherwise
        // never get to exit.
        if (!waitOnce(deadline.isForever() ? -1 : static_cast<int>(deadline.remainingTime()))) {
            setError(QProcess::Timedout, tr("Process operation timed out"));
            return false;
        }
    }
    return false;
}

QByteArray BoundProcess::readAllStandardOutput()
{
    const QProcess::ProcessChannel previous = m_readChannel;
    m_readChannel = QProcess::StandardOutput;
    // readAll() works on the current read channel, hence the switch around it. Setting it back
    // keeps the caller's choice.
    const QByteArray data = readAll();
    m_readChannel = previous;
    return data;
}

QByteArray BoundProcess::readAllStandardError()
{
    const QProcess::ProcessChannel previous = m_readChannel;
    m_readChannel = QProcess::StandardError;
    const QByteArray data = readAll();
    m_readChannel = previous;
    return data;
}

qint64 BoundProcess::bytesAvailable() const
{
    const Channel& channel = m_readChannel == QProcess::StandardOutput ? m_out : m_err;
    // The base class adds bytes it holds itself, such as those put back with ungetChar().
    return channel.buffer.size() + QIODevice::bytesAvailable();
}

qint64 BoundProcess::bytesToWrite() const
{
    return m_writeBuffer.size() + QIODevice::bytesToWrite();
}

bool BoundProcess::canReadLine() const
{
    const Channel& channel = m_readChannel == QProcess::StandardOutput ? m_out : m_err;
    // An unfinished last line does not count here, although readLineData() would hand it out.
    return channel.buffer.contains('\n') || QIODevice::canReadLine();
}

void BoundProcess::close()
{
    emit aboutToClose();
    if (m_state != QProcess::NotRunning) {
        kill();
        // SIGKILL cannot be caught or ignored, so waiting without limit is acceptable; the wait is
        // what reaps the child and closes the descriptors.
        waitForFinished(-1);
    }
    m_out.buffer.clear();
    m_err.buffer.clear();
    m_writeBuffer.clear();
    QIODevice::close();
}

// Only marks the channel. The pipe stays open and readChannelData() keeps emptying it and
// discarding the bytes, so the child neither blocks nor gets a write error. The next start()
// clears the mark.
void BoundProcess::closeReadChannel(QProcess::ProcessChannel channel)
{
    (channel == QProcess::StandardOutput ? m_out : m_err).closed = true;
}

// Closing the pipe is how the child learns that its input has ended. With bytes still queued the
// closing is left to flushInput(), and writeData() refuses new data from this call on.
void BoundProcess::closeWriteChannel()
{
    m_closeInputWhenFlushed = true;
    if (m_writeBuffer.isEmpty()) {
        m_inNotifier.reset();
        closeFd(m_inFd);
    }
}

void BoundProcess::terminate()
{
    // The test matters beyond a missing child: pid 0 would address this program's whole process
    // group.
    if (m_pid > 0)
        ::kill(static_cast<pid_t>(m_pid), SIGTERM);
}

void BoundProcess::kill()
{
    if (m_pid > 0)
        ::kill(static_cast<pid_t>(m_pid), SIGKILL);
}

qint64 BoundProcess::readData(char* data, qint64 maxSize)
{
    Channel& channel = m_readChannel == QProcess::StandardOutput ? m_out : m_err;
    const int count = static_cast<int>(qMin<qint64>(maxSize, channel.buffer.size()));
    std::memcpy(data, channel.buffer.constData(), static_cast<size_t>(count));
    channel.buffer.remove(0, count);
    return count;
}

qint64 BoundProcess::readLineData(char* data, qint64 maxSize)
{
    Channel& channel = m_readChannel == QProcess::StandardOutput ? m_out : m_err;
    const int end = channel.buffer.indexOf('\n');
    // The newline belongs to the line: for "ab\ncd" end is 2 and 3 bytes are wanted. Without a
    // newline the whole buffer is handed out.
    const qint64 wanted = end < 0 ? channel.buffer.size() : end + 1;
    return readData(data, qMin(maxSize, wanted));
}

// Only queues the bytes; flushInput() sends them from the event loop or a wait function. The
// returned size therefore means accepted, not delivered.
qint64 BoundProcess::writeData(const char* data, qint64 size)
{
    if (m_inFd < 0 || m_closeInputWhenFlushed)
        return -1;
    ignoreBrokenPipes();
    m_writeBuffer.append(data, static_cast<int>(size));
    if (m_inNotifier)
        m_inNotifier->setEnabled(true);
    return size;
}
