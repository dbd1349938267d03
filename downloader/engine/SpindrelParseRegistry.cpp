/*
 * Keeps parse requests in a map keyed by callback id. add files a request, and take hands it out
 * once and removes it, both under m_mutex because engine replies come in on other threads.
 */
#include "downloader/engine/SpindrelParseRegistry.h"

#include <QMutexLocker>

void SpindrelParseRegistry::add(int callbackId, int page, int downloadIdx, const QString& pageUrl)
{
    auto entry = std::make_shared<Entry>();
    entry->page = page;
    entry->downloadIdx = downloadIdx;
    entry->callbackId = callbackId;
    entry->pageUrl = pageUrl;
    QMutexLocker lock(&m_mutex);
    // A second add with the same id replaces the first entry.
    m_entries.insert(callbackId, entry);
}

bool SpindrelParseRegistry::take(int callbackId, int& page, int& downloadIdx, QString& pageUrl)
{
    page = -1;
    downloadIdx = -1;
    pageUrl.clear();
    QMutexLocker lock(&m_mutex);
    const auto it = m_entries.find(callbackId);
    if (it == m_entries.end() || it.value()->callbackId != callbackId)
        return false;
    Entry& entry = *it.value();
    page = entry.page;
    downloadIdx = entry.downloadIdx;
    pageUrl = entry.pageUrl;
    entry = Entry();
    m_entries.erase(it);
    return true;
}
