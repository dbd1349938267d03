#pragma once

#include <QProcess>

// A child process that ends with this program, also when the program is killed: before exec the
// child asks the kernel for SIGKILL once its parent goes (PR_SET_PDEATHSIG). Every launch of
// ffmpeg, ffprobe and ImageMagick goes through it, so none is left running for nobody.
//
// The kernel takes the thread that started the child as its parent: start it from a thread that
// outlives the child (the GUI thread, or a worker that waits for it).
class BoundProcess : public QProcess
{
    Q_OBJECT
    Q_DISABLE_COPY(BoundProcess)

public:
    explicit BoundProcess(QObject* parent = nullptr);

protected:
    void setupChildProcess() override;

private:
    qint64 m_parentPid;
};
