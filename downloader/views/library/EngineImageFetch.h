#pragma once

#include <QString>

// One picture of a list row (thumbnail or site icon) downloaded into its cache file by the engine.
// A failed download is asked again a few times, and a finished one is shown again a few times in
// case the file was still being written when the engine reported it done.
//
// Site icons are shared instead: one download per address and run serves every row that shows
// it, and an address whose download failed is not asked again in this run.
class EngineImageFetch final
{
public:
    static constexpr int Restarts = 3;
    static constexpr int Reapplies = 4;

    // Asks the engine for url into path under a new id; a download already pending keeps its pair.
    void start(const QString& url, const QString& path, int idHint);
    // The shared download of a site icon, started by the first row that asks for it. Returns the
    // file to show at once when the icon is already here, else an empty text (pending or failed).
    QString startShared(const QString& url, const QString& path);
    // The shared download failed: no row asks for this address again.
    void failShared();
    bool isShared() const { return m_shared; }
    bool owns(int callbackId) const { return callbackId != -1 && callbackId == m_callbackId; }
    // A download of this address was asked for and has neither finished nor been given up.
    bool isPending(const QString& url) const
    {
        return m_callbackId > 0 && !m_pendingPath.isEmpty() && m_url == url;
    }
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
    bool m_shared = false;
};
