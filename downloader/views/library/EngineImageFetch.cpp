#include "EngineImageFetch.h"

#include "Spindrel.h"

void EngineImageFetch::start(const QString& url, const QString& path, int idHint)
{
    if (m_pendingPath.isEmpty()) {
        m_url = url;
        m_pendingPath = path;
    }
    m_callbackId = Spindrel::instance()->downloadFile(m_url, m_pendingPath, QString(), false, 0, idHint);
}

QString EngineImageFetch::finish()
{
    m_donePath = m_pendingPath;
    m_pendingPath.clear();
    return m_donePath;
}

bool EngineImageFetch::mayRetry()
{
    if (m_restarts >= Restarts)
        return false;
    ++m_restarts;
    return true;
}

QString EngineImageFetch::reapply()
{
    if (m_donePath.isEmpty() || m_reapplied >= Reapplies)
        return QString();
    ++m_reapplied;
    return m_donePath;
}

bool EngineImageFetch::settled() const
{
    return m_pendingPath.isEmpty() && (m_donePath.isEmpty() || m_reapplied >= Reapplies);
}
