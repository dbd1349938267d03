/*
 * Two locks order a task's reports: the gate holds them until the id is issued, and the report
 * lock keeps silence() from overlapping a delivery.
 */
#include "spindrel/Task.h"

namespace spindrel {

void Task::markIssued()
{
    {
        std::lock_guard<std::mutex> lock(m_gateMutex);
        m_issued = true;
    }
    m_gate.notify_all();
}

void Task::silence()
{
    std::lock_guard<std::recursive_mutex> lock(m_reportMutex);
    m_silenced = true;
}

bool Task::silenced()
{
    return m_silenced.load();
}

void Task::report(const std::function<void()>& deliver)
{
    {
        std::unique_lock<std::mutex> lock(m_gateMutex);
        m_gate.wait(lock, [this] { return m_issued; });
    }
    // Recursive, so a callback may silence its own task without deadlock.
    std::lock_guard<std::recursive_mutex> lock(m_reportMutex);
    if (!m_silenced)
        deliver();
}

} // namespace spindrel
