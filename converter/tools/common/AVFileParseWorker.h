#pragma once

#include "IAddFileCancelDelegate.h"
#include "ProbeResult.h"

#include <QImage>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

class QThread;
class StoragePath;

// Reads the files a tool page adds, on a thread of its own: counts them (folders recursively,
// skipping hidden entries and symbolic links), then checks each one's extension, probes it and
// renders a thumbnail. Accepted files arrive one by one as sFileAdded; sFinished ends every run,
// also a cancelled one, with the files that were refused.
class AVFileParseWorker final : public QObject, public IAddFileCancelDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY(AVFileParseWorker)

public:
    struct AVFileInfo
    {
        // As given, not made absolute.
        QString filePath;
        // 130 x 84: a still frame on white, or the music picture for files without one. An image,
        // not a pixmap, because it is made on the worker's thread.
        QImage thumbnail;
        ProbeResult probeResult;
    };

    static constexpr int ThumbnailWidth = 130;
    static constexpr int ThumbnailHeight = 84;
    static constexpr int ProbeTimeoutMs = 3000;
    static constexpr int SnapshotTimeoutMs = 30000;

    explicit AVFileParseWorker(QObject* parent = nullptr);
    ~AVFileParseWorker() override;

    void setFiles(const QStringList& fileOrFolderList);
    // Bare lower-case extensions such as "mp4".
    void setNameFilters(const QStringList& extensions);
    // Files without a picture are refused from now on.
    void setVideoOnly();

    // May be called from any thread at any time; the file in hand is not reported and no other
    // file is started.
    void cancel() override;
    bool isCancelled() const { return m_cancelled; }

    // A new thread that runs process() when started and quits when the run ends; then the
    // thread and this worker are deleted on the thread that called this. The worker must have no
    // parent. The caller connects its own receivers and starts the thread.
    QThread* createThread();

signals:
    void sFileAdded(AVFileInfo mediaFileInfo);
    void sFinished(QStringList unsupportedFileList, QStringList cantParseFileList);
    void sProgressUpdated(QString fileName, int current, int total);

public slots:
    void process();

private:
    void parseFile(const QString& path);
    // Walks a folder the same way in both passes; stops when cancelled.
    void walkFolder(const QString& folder, const std::function<void(const QString&)>& visit) const;
    // Null when cancelled meanwhile.
    QImage renderThumbnail(const QString& path, double durationSeconds);
    QImage musicPicture();

    std::atomic<bool> m_cancelled { false };
    QStringList m_fileList;
    QStringList m_nameFilters;
    QStringList m_unsupportedFileList;
    QStringList m_cantParseFileList;
    int m_total = 0;
    int m_current = 0;
    bool m_videoOnly = false;
    QImage m_musicPicture;
    // Reached from the worker's thread, so it is fetched on the creating thread.
    StoragePath* m_storagePath;
};

using AVFileInfo = AVFileParseWorker::AVFileInfo;

Q_DECLARE_METATYPE(AVFileParseWorker::AVFileInfo)
