#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// Subtitle (".vtt") and lyrics (".lrc") files of downloads: fetched through the engine under a
// temporary name, renamed next to the media when finished, recorded per library file, moved
// and deleted with their media. Lives in the GUI thread.
class SubtitleDownloader final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(SubtitleDownloader)

public:
    // Where finished subtitle files are recorded: the database's downloaded-subtitles table
    // unless a test sets another.
    struct Store
    {
        std::function<void(int fileId, const QString& path)> add;
        std::function<QStringList(int fileId)> paths;
        std::function<void(int fileId, const QString& path)> update;
        std::function<void(int fileId)> remove;
    };

    struct PendingSubtitle
    {
        QString baseName;
        QString tempPath;
        bool needsConversion = false;
        int fileId = -1;
    };

    static SubtitleDownloader* instance();

    void setStore(Store store);

    int download(int fileId, const QString& url, const QString& targetPath, int flags);
    void removeSubtitles(int fileId);
    void moveSubtitles(int fileId, const QString& newMediaPath);

    // How long a finished ".vtt" waits before it is renamed.
    void setFinishDelay(int ms) { m_finishDelay = ms; }

public slots:
    void onDownloadDone(int callbackId, int threadIdx);
    void onConvertSubtitleToLyric(int callbackId, QString resultfile);

private:
    SubtitleDownloader();
    void finishSubtitle(int callbackId);

    QMap<int, PendingSubtitle> m_pending;
    Store m_store;
    int m_finishDelay = 1000;
};
