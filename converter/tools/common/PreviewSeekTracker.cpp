/*
 * Decides when a slider drag becomes a seek and which player positions may move the slider. A drag
 * runs press, move, release: the first move seeks at once, later ones are only remembered, and
 * release issues the last one. Each issued seek sets a target that report() waits for; -1 means
 * none.
 */
#include "converter/tools/common/PreviewSeekTracker.h"

#include <QElapsedTimer>

#include <memory>

PreviewSeekTracker::PreviewSeekTracker(Clock clock)
    : m_clock(std::move(clock))
{
    if (!m_clock) {
        auto timer = std::make_shared<QElapsedTimer>();
        timer->start();
        m_clock = [timer] { return timer->elapsed(); };
    }
}

void PreviewSeekTracker::press()
{
    m_held = true;
    m_freshPress = true;
    m_pending = -1;
}

bool PreviewSeekTracker::move(qint64 value)
{
    m_pending = value;
    if (!m_freshPress)
        return false;
    m_freshPress = false;
    seekIssued(value);
    return true;
}

qint64 PreviewSeekTracker::release()
{
    m_held = false;
    m_freshPress = false;
    const qint64 value = m_pending;
    m_pending = -1;
    // Negative means no move came during this press; an equal value, as after a plain click, was
    // already sought by move().
    if (value < 0 || value == m_lastSeek)
        return -1;
    seekIssued(value);
    return value;
}

void PreviewSeekTracker::seekIssued(qint64 value)
{
    m_lastSeek = value;
    m_target = value;
    m_seekTime = m_clock();
}

bool PreviewSeekTracker::report(qint64 position)
{
    if (m_held)
        return false;
    if (m_target < 0)
        return true;
    // With a target of 5000, reports from 4750 to 6000 count as arrived.
    const bool near = position >= m_target - EarlyTolerance && position <= m_target + LateTolerance;
    if (!near && m_clock() - m_seekTime < SettleMs)
        return false;
    m_target = -1;
    return true;
}

void PreviewSeekTracker::reset()
{
    m_held = false;
    m_freshPress = false;
    m_pending = -1;
    m_lastSeek = -1;
    m_target = -1;
}
