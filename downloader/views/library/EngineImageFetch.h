#pragma once

#include <QString>

// One picture of a list row (thumbnail or site icon) downloaded into its cache file by the engine.
// A failed download is asked again a few times, and a finished one is shown again a few times in
// case the file was still being written when the engine reported it done.
class EngineImageFetch final
{
public:
    static constexpr int Restarts = 3;
    static constexpr int Reapplies = 4;

    // Asks the engine for url into path under a new id; a download already pending keeps its pair.
    void start(const QString& url, const QString& path, int idHint);
    bool owns(int callbackId) const { return callbackId != -1 && callbackId == m_callbackId; }
    // The whole download of this fetch ended: the path to show now.
    QString finish();
    // Whether a failure report may start the download again.
    bool mayRetry();
    // The finished picture to show again on a tick, or empty.
    QString reapply();
    // Nothing pending and a finished picture shown again often enough.
    bool settled() const;

    int callbackId() const { return m_callbackId; }
    QString url() const { return m_url; }

private:
    int m_callbackId = -1;
    QString m_url;
    QString m_pendingPath;
    QString m_donePath;
    int m_reapplied = 0;
    int m_restarts = 0;
};
