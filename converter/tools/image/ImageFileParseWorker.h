#pragma once

#include "converter/media/ImageProbeResult.h"
#include "converter/tools/common/IAddFileCancelDelegate.h"

#include <QImage>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>

class QThread;
class StoragePath;

// Reads the images the image converter page adds, on a thread of its own: counts the files
// (folders recursively, no hidden entries or links), then sorts out unsupported suffixes and
// files identify cannot measure (a 0 x 0 size included), and renders a thumbnail of each accepted
// image. SVG sources are first drawn into a private PNG, which is what gets measured and converted.
class ImageFileParseWorker final : public QObject, public IAddFileCancelDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY(ImageFileParseWorker)

public:
    struct ImageFileInfo
    {
        // As given, not made absolute.
        QString filePath;
        // 130 x 84 on white; an image because it is made on the worker's thread.
        QImage thumbnail;
        ImageProbeResult probeResult;
        // The PNG drawn from an SVG source; empty for other sources.
        QString sourceRaster;
    };

    static constexpr int ThumbnailWidth = 130;
    static constexpr int ThumbnailHeight = 84;
    static constexpr int ProbeTimeoutMs = 3000;
    static constexpr int ThumbnailTimeoutMs = 30000;

    explicit ImageFileParseWorker(QObject* parent = nullptr);
    ~ImageFileParseWorker() override;

    void setFiles(const QStringList& files);
    // Bare lower-case suffixes such as "png".
    void setSupportedSuffixes(const QStringList& suffixes);
    // The convert and identify to run; empty (the default) means the ones the tool locator finds.
    void setConvertExecutable(const QString& path);

    // Any thread, any time: the file in hand is not reported and no other file is started.
    void cancel() override;

    // A new thread that runs process() when started and quits when the run ends; then the thread
    // and this worker are deleted on the thread that called this. The worker must have no parent.
    QThread* createThread();

signals:
    void sFileAdded(ImageFileInfo mediaFileInfo);
    // missingTool names the program without which files could not be read, or is empty.
    void sFinished(QStringList unsupportedFileList, QStringList cantParseFileList, QString missingTool);
    void sProgressUpdated(QString fileName, int current, int total);

public slots:
    void process();

private:
    void parseFile(const QString& path);
    QImage renderThumbnail(const QString& path);

    std::atomic<bool> m_cancelled { false };
    QStringList files;
    QStringList supportedSuffixes;
    QStringList unsupportedFiles;
    QStringList cantParseFiles;
    QString missingTool;
    int total = 0;
    int current = 0;
    QString m_convert;
    // Reached from the worker's thread, so it is fetched on the creating thread.
    StoragePath* m_storagePath;
};

using ImageFileInfo = ImageFileParseWorker::ImageFileInfo;

Q_DECLARE_METATYPE(ImageFileParseWorker::ImageFileInfo)
