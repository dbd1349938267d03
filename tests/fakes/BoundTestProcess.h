#pragma once

#include <QProcess>

// A program a test starts that ends with the test: if the test is killed (a time-out on a busy
// machine), the child gets SIGTERM instead of living on and holding its sockets and children.
class BoundTestProcess final : public QProcess
{
    Q_OBJECT
    Q_DISABLE_COPY(BoundTestProcess)

public:
    explicit BoundTestProcess(QObject* parent = nullptr);
    ~BoundTestProcess() override;

    // The child's standard error becomes a pipe whose reader is already gone, as after the
    // terminal it was started from has been closed: each write to it fails (or raises SIGPIPE).
    // Set before start().
    bool setStandardErrorToClosedPipe();

protected:
    void setupChildProcess() override;

private:
    int m_closedPipe = -1;
};
