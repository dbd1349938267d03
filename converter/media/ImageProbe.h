#pragma once

#include "converter/media/ImageProbeResult.h"

#include <QObject>
#include <QString>

#include <memory>

// Reads the pixel size of one image by running ImageMagick's identify under the restrictive policy.
// Callers use it synchronously: probeAndWait, then imageSize.
class ImageProbe final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ImageProbe)

public:
    explicit ImageProbe(QObject* parent = nullptr);
    ~ImageProbe() override;

    // Starts identify on file; false when a run is still going, the file has no suffix naming a
    // coder, or identify did not start within 3 s.
    bool probe(const QString& file);
    // False at once when nothing runs.
    bool waitForFinished(int msecs);
    bool probeAndWait(const QString& file, int msecs);
    // The last run ended with an exit code other than 0 and 1, or crashed.
    bool hasError() const;
    // The last probe could not run because ImageMagick's identify is nowhere to be found.
    bool toolMissing() const;
    // Kills a run still going and waits for its end.
    void stop();

    ImageProbeResult imageSize() const;

signals:
    void process_finished();

private slots:
    void m_proc_started();
    void m_proc_finished(int exitCode);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
