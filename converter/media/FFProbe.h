#pragma once

#include "converter/media/ProbeResult.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

// Reads what one media file holds by running ffprobe. Callers use it synchronously: probeAndWait,
// then read the result. One object may probe several files in turn.
class FFProbe final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(FFProbe)

public:
    explicit FFProbe(QObject* parent = nullptr);
    ~FFProbe() override;

    // Starts ffprobe on file; false when a run is still going or it did not start within 3 s.
    bool probe(const QString& file);
    // False at once when nothing runs.
    bool waitForFinished(int msecs);
    bool probeAndWait(const QString& file, int msecs);
    // The last run ended with a non-zero exit code or crashed.
    bool hasError() const;
    // The last probe could not run because ffprobe is nowhere to be found.
    bool toolMissing() const;
    // Kills a run still going and waits for its end.
    void stop();

    ProbeResult probeResult() const;
    double duration() const;
    bool hasVideo() const;
    int videoWidth() const;
    int videoHeight() const;
    int audioBitRate() const;

    // The record described by ffprobe's JSON (-show_format -show_streams). Missing or malformed
    // members keep their reset values; numbers may come as JSON numbers or as texts.
    static ProbeResult parseOutput(const QByteArray& json);

signals:
    void process_finished();

private slots:
    void m_proc_started();
    void m_proc_finished(int exitCode);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
