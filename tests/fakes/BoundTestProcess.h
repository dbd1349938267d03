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

protected:
    void setupChildProcess() override;
};
