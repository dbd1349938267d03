#pragma once

#include <QMutex>
#include <QQueue>
#include <QThread>
#include <QWaitCondition>

// Delays the play queue's automatic steps: each queued operation comes back as playlistOperate
// 500 ms after it was taken, one at a time, so a run of failing files cannot race through the queue.
class PlaylistThread final : public QThread
{
    Q_OBJECT
    Q_DISABLE_COPY(PlaylistThread)

public:
    static constexpr int DelayMs = 500;

    explicit PlaylistThread(QObject* parent = nullptr);
    ~PlaylistThread() override;

    void addOperate(int op);
    void startThread();
    void stopThread();

signals:
    void playlistOperate(int op);

protected:
    void run() override;

private:
    bool m_running = false;
    QQueue<int> m_operates;
    QMutex m_mutex;
    QWaitCondition m_wakeup;
};
