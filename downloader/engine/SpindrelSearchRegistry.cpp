/*
 * Links each search to its engine id and its search number through two maps that share one Entry.
 * take looks it up by engine id, under the same mutex as add.
 */
#include "downloader/engine/SpindrelSearchRegistry.h"

#include <QMutexLocker>

void SpindrelSearchRegistry::add(int callbackId, int searchIndxId, int datetime, int searchSiteType)
{
    QMutexLocker lock(&m_mutex);
    std::shared_ptr<Entry>& entry = m_bySearchIndxId[searchIndxId];
    if (!entry)
        entry = std::make_shared<Entry>();
    entry->searchIndxId = searchIndxId;
    entry->datetime = datetime;
    entry->callbackId = callbackId;
    entry->searchSiteType = searchSiteType;
    m_byCallbackId.insert(callbackId, entry);
}

bool SpindrelSearchRegistry::take(int callbackId, int& searchIndxId, int& datetime, int& searchSiteType)
{
    searchIndxId = datetime = searchSiteType = -1;
    QMutexLocker lock(&m_mutex);
    const auto it = m_byCallbackId.find(callbackId);
    // After add(5, 1, ...) and add(9, 1, ...), both ids lead to one entry holding 9, so take(5)
    // fails here and take(9) succeeds.
    if (it == m_byCallbackId.end() || it.value()->callbackId != callbackId)
        return false;
    Entry& entry = *it.value();
    searchIndxId = entry.searchIndxId;
    datetime = entry.datetime;
    searchSiteType = entry.searchSiteType;
    entry.searchIndxId = entry.datetime = entry.searchSiteType = -1;
    m_byCallbackId.erase(it);
    return true;
}
