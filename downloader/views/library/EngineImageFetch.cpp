/*
 * Keeps the state of one picture download and lets fetches of the same icon address meet in one
 * map entry that lives as long as the process. A caller starts a fetch, matches the engine's
 * reports by callback id, and then calls finish() or failShared(). A non-empty pending path marks
 * work under way; finish() turns it into the done path that reapply() hands out again.
 */
#include "downloader/views/library/EngineImageFetch.h"

#include "downloader/engine/Spindrel.h"

#include <QHash>

namespace {

// The site icons of this run by address. GUI thread only, like the rows.
struct SharedIcon
{
    // -1 means no download is running; startShared() starts one only then, and only when the icon
    // is neither done nor failed.
    int callbackId = -1;
    QString path;
    bool done = false;
    bool failed = false;
};

QHash<QString, SharedIcon>& sharedIcons()
{
    static QHash<QString, SharedIcon> icons;
    return icons;
}

} // namespace

void EngineImageFetch::start(const QString& url, const QString& path, int idHint)
{
    if (m_pendingPath.isEmpty()) {
        m_url = url;
        m_pendingPath = path;
    }
    m_callbackId = Spindrel::instance()->downloadFile(m_url, m_pendingPath, QString(), false, 0, idHint);
}

QString EngineImageFetch::startShared(const QString& url, const QString& path)
{
    m_shared = true;
    m_url = url;
    SharedIcon& icon = sharedIcons()[url];
    if (icon.failed) {
        m_callbackId = -1;
        m_pendingPath.clear();
        return QString();
    }
    if (icon.done) {
        m_callbackId = -1;
        m_pendingPath.clear();
        m_donePath = icon.path;
        return icon.path;
    }
    if (icon.callbackId == -1) {
        // The first caller's path wins: later rows get icon.path, whatever path they pass.
        icon.path = path;
        icon.callbackId = Spindrel::instance()->downloadFile(url, path, QString(), false, 0, 0);
        icon.failed = icon.callbackId < 0;
    }
    m_callbackId = icon.callbackId;
    m_pendingPath = icon.failed ? QString() : icon.path;
    return QString();
}

void EngineImageFetch::failShared()
{
    SharedIcon& icon = sharedIcons()[m_url];
    // A failure reported after success leaves the finished icon usable for later rows.
    if (!icon.done) {
        icon.failed = true;
        icon.callbackId = -1;
    }
    m_callbackId = -1;
    m_pendingPath.clear();
}

QString EngineImageFetch::finish()
{
    if (m_shared) {
        SharedIcon& icon = sharedIcons()[m_url];
        icon.done = true;
        icon.callbackId = -1;
    }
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
