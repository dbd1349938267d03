#pragma once

#include "converter/media/ProbeResult.h"
#include "converter/tools/common/IAddFileCancelDelegate.h"

#include <QImage>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>

class QThread;
class StoragePath;

// Reads the files a tool page adds, on a thread of its own: counts them (folders recursively,
// skipping hidden entries and symbolic links), then has each one's extension checked, probed and
// given a thumbnail on the shared tool pool, several files at once. Accepted files arrive one by
// one as sFileAdded, in the order they were given; sFinished ends every run, also a cancelled one,
// with the files that were refused. Files appended while a run goes on join it.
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
    // Seam for tests on a loaded machine, where ffprobe may take longer to answer.
    static void setProbeTimeout(int milliseconds);
    static constexpr int SnapshotTimeoutMs = 30000;

    explicit AVFileParseWorker(QObject* parent = nullptr);
    ~AVFileParseWorker() override;

    void setFiles(const QStringList& fileOrFolderList);
    // Adds files to a run that may already be going, after the ones it has; false (nothing
    // taken) once the run is over or cancelled. Any thread.
    bool appendFiles(const QStringList& fileOrFolderList);
    // Bare lower-case extensions such as "mp4".
    void setNameFilters(const QStringList& extensions);
    // Files without a picture are refused from now on.
    void setVideoOnly();

    // May be called from any thread at any time; the files in hand are not reported and no other
    // file is started.
    void cancel() override;
    bool isCancelled() const { return m_cancelled; }

    // A new thread that runs process() when started and quits when the run ends; then the
    // thread and this worker are deleted on the thread that called this. The worker must have no
    // parent. The caller connects its own receivers and starts the thread.
    QThread* createThread();

signals:
    void sFileAdded(AVFileInfo mediaFileInfo);
    // missingTool names the program without which files could not be read, or is empty.
    void sFinished(QStringList unsupportedFileList, QStringList cantParseFileList, QString missingTool);
    void sProgressUpdated(QString fileName, int current, int total);

public slots:
    void process();

private:
    // One file on its way through the pool.
    struct FileTask
    {
        enum Outcome
        {
            Dropped,
            Unsupported,
            CantParse,
            Added,
        };
        QString path;
        QString absolutePath;
        Outcome outcome = Dropped;
        AVFileInfo info;
        // The file could not be read for want of ffprobe.
        bool toolMissing = false;
        // Under m_mutex.
        bool done = false;
    };

    // How many files may be in hand at once: enough to keep the pool busy while the oldest one
    // holds up the reports, few enough that waiting results stay small.
    static int window();
    // Counts the entries from the first not yet counted.
    void countNewEntries();
    // Moves files appended meanwhile to the end of the list and counts them.
    void takeAppended();
    // Hands the file to the pool, once fewer than the window are in hand.
    void dispatch(const QString& path);
    // Reports finished files in the order they were handed over: with all, until none is left in
    // hand; otherwise those finished already, waiting only while the window is full.
    void reportFinished(bool all);
    // Steps of one file on a pool thread: checks, probe and thumbnail.
    void examine(FileTask* task) const;
    // Walks a folder the same way in both passes; stops when cancelled.
    void walkFolder(const QString& folder, const std::function<void(const QString&)>& visit) const;
    // Null when cancelled meanwhile.
    QImage renderThumbnail(const QString& path, double durationSeconds) const;
    // Reports one accepted file and, on a thread of its own, waits until the receiving thread has
    // taken it.
    void deliver(const AVFileInfo& info);

    std::atomic<bool> m_cancelled { false };
    QStringList m_fileList;
    QStringList m_nameFilters;
    QStringList m_unsupportedFileList;
    QStringList m_cantParseFileList;
    QString m_missingTool;
    int m_total = 0;
    int m_current = 0;
    bool m_videoOnly = false;
    // Entries of m_fileList already counted.
    int m_counted = 0;
    // Files handed to the pool and not reported yet, oldest first.
    std::deque<std::shared_ptr<FileTask>> m_inHand;
    // Guards m_appended, m_closed and the tasks' done flags.
    mutable QMutex m_mutex;
    QWaitCondition m_changed;
    QStringList m_appended;
    bool m_closed = false;
    QImage m_musicPicture;
    // Reached from the pool's threads, so it is fetched on the creating thread.
    StoragePath* m_storagePath;
    // Lives on the thread that receives the reports; set by createThread.
    QObject* m_receiverContext = nullptr;
    // Reports sent and reports the receiving thread has taken; under m_mutex.
    int m_sent = 0;
    int m_taken = 0;
};

using AVFileInfo = AVFileParseWorker::AVFileInfo;

Q_DECLARE_METATYPE(AVFileParseWorker::AVFileInfo)
