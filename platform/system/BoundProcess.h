#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// A child process that ends with this program, also when the program is killed: before exec the
// child asks the kernel for SIGKILL once its parent goes (PR_SET_PDEATHSIG). Every launch of
// ffmpeg, ffprobe and ImageMagick goes through it, so none is left running for nobody.
//
// It has the part of QProcess's interface the tools use (and QProcess's enums), but starts the
// child without fork: the child shares the parent's memory until exec (clone with CLONE_VM and
// CLONE_VFORK, as posix_spawn does), so a launch costs the same however large this program has
// grown, and it never holds up the other threads the way copying the page tables of a big
// process does. Descriptors other than the three standard ones are not passed on.
//
// The kernel takes the thread that started the child as its parent: start it from a thread that
// outlives the child (the GUI thread, or a worker that waits for it). Used on the thread that
// created it, like QProcess.
class BoundProcess : public QIODevice
{
    Q_OBJECT
    Q_DISABLE_COPY(BoundProcess)

public:
    explicit BoundProcess(QObject* parent = nullptr);
    // A child that still runs is killed and reaped; no signal is sent from here.
    ~BoundProcess() override;

    // As QProcess::start: a program without a slash is looked up in PATH. started() (or
    // errorOccurred(FailedToStart)) follows from the event loop or from waitForStarted().
    void start(const QString& program, const QStringList& arguments, OpenMode mode = ReadWrite);

    QString program() const { return m_program; }
    QStringList arguments() const { return m_arguments; }

    QProcess::ProcessChannelMode processChannelMode() const { return m_channelMode; }
    void setProcessChannelMode(QProcess::ProcessChannelMode mode) { m_channelMode = mode; }
    QProcess::ProcessChannel readChannel() const { return m_readChannel; }
    void setReadChannel(QProcess::ProcessChannel channel) { m_readChannel = channel; }
    // The channel's further output is read and dropped.
    void closeReadChannel(QProcess::ProcessChannel channel);
    // The child reads the end of its input once what was written has gone.
    void closeWriteChannel();

    void setStandardInputFile(const QString& fileName) { m_inputFile = fileName; }
    void setStandardOutputFile(const QString& fileName, OpenMode mode = Truncate);
    void setStandardErrorFile(const QString& fileName, OpenMode mode = Truncate);

    QString workingDirectory() const { return m_workingDirectory; }
    void setWorkingDirectory(const QString& directory) { m_workingDirectory = directory; }
    // An empty environment (the default) passes this program's own on.
    QProcessEnvironment processEnvironment() const { return m_environment; }
    void setProcessEnvironment(const QProcessEnvironment& environment) { m_environment = environment; }

    QProcess::ProcessError error() const { return m_error; }
    QProcess::ProcessState state() const { return m_state; }
    // 0 when no child runs.
    qint64 processId() const { return m_pid; }
    int exitCode() const { return m_exitCode; }
    QProcess::ExitStatus exitStatus() const { return m_exitStatus; }

    bool waitForStarted(int msecs = 30000);
    bool waitForReadyRead(int msecs = 30000) override;
    bool waitForBytesWritten(int msecs = 30000) override;
    bool waitForFinished(int msecs = 30000);

    QByteArray readAllStandardOutput();
    QByteArray readAllStandardError();

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    qint64 bytesToWrite() const override;
    bool canReadLine() const override;
    // Kills a child that runs and closes the device.
    void close() override;

public slots:
    void terminate();
    void kill();

signals:
    void started();
    void finished(int exitCode, QProcess::ExitStatus exitStatus);
    void errorOccurred(QProcess::ProcessError error);
    void stateChanged(QProcess::ProcessState state);
    void readyReadStandardOutput();
    void readyReadStandardError();

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 readLineData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    class Notifier;

    struct Channel
    {
        QByteArray buffer;
        int fd = -1;
        std::unique_ptr<Notifier> notifier;
        // Further output is read but not kept.
        bool closed = false;
    };

    void setState(QProcess::ProcessState state);
    void setError(QProcess::ProcessError error, const QString& text);
    // Emits started(), or the failure to start, once; false when the child did not start.
    bool notifyStartup();
    // Reads what a channel holds; true when the current read channel got something new.
    bool readChannelData(QProcess::ProcessChannel which);
    bool flushInput();
    // Reaps the child when it has ended (block waits for it); true when it was reaped.
    bool reapChild(bool block);
    void finishRun();
    void closeFds();
    void emitReadyRead(QProcess::ProcessChannel which);
    // Waits for what the channels and the child report, handling it; false on timeout.
    bool waitOnce(int msecs);

    QString m_program;
    QStringList m_arguments;
    QString m_workingDirectory;
    QProcessEnvironment m_environment;
    QString m_inputFile;
    QString m_outputFile;
    QString m_errorFile;
    bool m_outputAppend = false;
    bool m_errorAppend = false;
    QProcess::ProcessChannelMode m_channelMode = QProcess::SeparateChannels;
    QProcess::ProcessChannel m_readChannel = QProcess::StandardOutput;

    Channel m_out;
    Channel m_err;
    QByteArray m_writeBuffer;
    int m_inFd = -1;
    std::unique_ptr<Notifier> m_inNotifier;
    bool m_closeInputWhenFlushed = false;

    int m_pidFd = -1;
    std::unique_ptr<Notifier> m_exitNotifier;
    qint64 m_pid = 0;
    QProcess::ProcessState m_state = QProcess::NotRunning;
    QProcess::ProcessError m_error = QProcess::UnknownError;
    // Set while started() or the start failure is still to be reported.
    bool m_startPending = false;
    QString m_startFailure;
    int m_exitCode = 0;
    QProcess::ExitStatus m_exitStatus = QProcess::NormalExit;
    bool m_emittingReadyRead = false;
};
