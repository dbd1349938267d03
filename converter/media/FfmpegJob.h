#pragma once

#include "converter/media/AbstractJob.h"

#include <QStringList>
#include <QTimer>

// Runs ffmpeg with a primary argument list and, when that run fails, once more with an optional
// fallback list. Progress comes from the "Duration: " and "time=" markers of ffmpeg's error
// output, or from a one-second ticker. A temporary output named by the object name (see
// AbstractJob::temporaryOutputPath) is deleted when the job is destroyed.
class FfmpegJob final : public AbstractJob
{
    Q_OBJECT
    Q_DISABLE_COPY(FfmpegJob)

public:
    FfmpegJob();
    ~FfmpegJob() override;

    // ".pending_" and a fresh UUID; callers name the temporary output after it.
    QString tempSuffix() const { return m_tempSuffix; }

    void setArguments(const QStringList& arguments);
    void setFallbackArguments(const QStringList& arguments);
    // Total length in milliseconds that progress refers to; ffmpeg's own "Duration: " lines are
    // then ignored.
    void setDuration(qint64 milliseconds);
    // Progress climbs one percent a second up to 99 instead of being parsed.
    void setTimerProgress();

    // The ffmpeg to run; empty (the default) means the one the tool locator finds.
    void setExecutable(const QString& path);

    QStringList arguments() const { return m_arguments; }
    QStringList fallbackArguments() const { return m_fallbackArguments; }
    qint64 duration() const { return m_duration; }

public slots:
    void start() override;

protected slots:
    void onFinished(int exitCode, QProcess::ExitStatus exitStatus) override;
    void onReadyRead() override;

protected:
    QString writeErrorIn(const QString& line) const override;

private:
    using AbstractJob::onFinished;

    void onProgressTick();
    void parseProgress(const QString& line);

    QString m_tempSuffix;
    QStringList m_arguments;
    QStringList m_fallbackArguments;
    bool m_retrying = false;
    qint64 m_duration = 0;
    bool m_durationSet = false;
    QTimer m_progressTimer;
    bool m_timerProgress = false;
    double m_lastProgress = 0;
    QString m_executable;
};
