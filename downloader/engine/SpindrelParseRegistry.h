#pragma once

#include <QMap>
#include <QMutex>
#include <QString>

#include <memory>

// Parse requests by the engine's callback id, so a reply finds the page and row that asked.
class SpindrelParseRegistry final
{
public:
    struct Entry
    {
        int page = -1;
        int downloadIdx = -1;
        int callbackId = -1;
        QString pageUrl;
    };

    void add(int callbackId, int page, int downloadIdx, const QString& pageUrl);
    // Hands back and forgets the entry of `callbackId`; false (outputs -1 and empty) when none.
    bool take(int callbackId, int& page, int& downloadIdx, QString& pageUrl);

private:
    QMutex m_mutex;
    QMap<int, std::shared_ptr<Entry>> m_entries;
};
