#pragma once

#include <QDateTime>
#include <QProcess>

// A program a test starts that ends with the test: if the test is killed (a time-out on a busy
// machine), the child gets SIGTERM instead of living on and holding its sockets and children.
// When the test function fails, how the program ended and the end of each log and crash dump file
// it wrote under its home folder are printed as the process object goes, so the failure shows
// what the program was doing.
class BoundTestProcess final : public QProcess
{
    Q_OBJECT
    Q_DISABLE_COPY(BoundTestProcess)

public:
    // What is printed of one log file, and the most log files printed.
    static constexpr int LogTailBytes = 16 * 1024;
    static constexpr int MostLogs = 4;

    explicit BoundTestProcess(QObject* parent = nullptr);
    ~BoundTestProcess() override;

    // The child's standard error becomes a pipe whose reader is already gone, as after the
    // terminal it was started from has been closed: each write to it fails (or raises SIGPIPE).
    // Set before start().
    bool setStandardErrorToClosedPipe();

    // The ends of the log and crash dump files written under the program's home folder since it
    // started, each headed by its path; empty before a start.
    QString logTails() const;

protected:
    void setupChildProcess() override;

private:
    int m_closedPipe = -1;
    QDateTime m_startedAt;
    QString m_home;
};
