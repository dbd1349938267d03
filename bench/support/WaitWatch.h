#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QPair>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

// What the watches that time the GUI thread's answers from a thread of their own share: that
// thread, a clock, and every wait with the time it began. A watch stops its thread in its own
// destructor, before the members the thread uses are gone.
class WaitWatch
{
public:
    WaitWatch(const WaitWatch&) = delete;
    WaitWatch& operator=(const WaitWatch&) = delete;

    void stop()
    {
        m_stop.store(true);
        if (m_thread.joinable())
            m_thread.join();
    }
    // The waits in ms of what began from `fromMs` on (on this watch's clock).
    QList<double> waits(double fromMs = 0)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        QList<double> out;
        for (const auto& w : m_waits)
            if (w.first >= fromMs)
                out.append(w.second);
        return out;
    }
    // Every wait with the time it began.
    QList<QPair<double, double>> timedWaits()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_waits;
    }
    double nowMs() const { return double(m_clock.nsecsElapsed()) / 1e6; }

protected:
    WaitWatch() { m_clock.start(); }
    ~WaitWatch() { stop(); }

    void startThread(std::function<void()> body) { m_thread = std::thread(std::move(body)); }
    bool stopping() const { return m_stop.load(); }
    void record(double beganMs, double waitedMs)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_waits.append({beganMs, waitedMs});
    }

private:
    QElapsedTimer m_clock;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    QList<QPair<double, double>> m_waits; // began at, waited, in ms
};
