#pragma once

#include <QMap>
#include <QMutex>

#include <memory>

// Searches by the engine's search id and by the program's own search number. One number keeps
// one entry, so repeating a search re-points it at the new engine id and a late reply to the
// earlier one finds it taken.
class SpindrelSearchRegistry final
{
public:
    struct Entry
    {
        int searchIndxId = -1;
        int datetime = -1;
        int callbackId = -1;
        int searchSiteType = -1;
    };

    void add(int callbackId, int searchIndxId, int datetime, int searchSiteType);
    // Hands back and forgets the search of engine id `callbackId`; false (outputs -1) when it is
    // unknown or now belongs to a newer engine search.
    bool take(int callbackId, int& searchIndxId, int& datetime, int& searchSiteType);

private:
    QMutex m_mutex;
    QMap<int, std::shared_ptr<Entry>> m_byCallbackId;
    QMap<int, std::shared_ptr<Entry>> m_bySearchIndxId;
};
