#pragma once

#include "converter/media/AbstractJob.h"

#include <QStringList>
#include <QTimer>

// Runs ImageMagick's convert. The tool writes no usable progress, so progress climbs one percent
// every 400 ms up to 99 and jumps to 100 at the end. Every run uses a restrictive ImageMagick
// policy (no URL, MVG, MSL, TEXT or "@" file-list inputs).
class ImageConvertJob final : public AbstractJob
{
    Q_OBJECT
    Q_DISABLE_COPY(ImageConvertJob)

public:
    ImageConvertJob();
    ~ImageConvertJob() override;

    // ".pending" and a fresh braced UUID; callers name the temporary output after it.
    QString tempSuffix() const { return m_tempSuffix; }

    // The full argument list of the next start; ImageMagick takes the output as the last argument.
    void setArguments(const QStringList& arguments);
    QStringList arguments() const { return m_arguments; }

    // Sets the thumbnail arguments for inputPath (its first layer or frame, resized to fit 130 x 84
    // unless it is an SVG) and starts the job; callers then wait for it.
    void buildArguments(const QString& inputPath, const QString& outputPath);

    // "CODER:/absolute/path", the coder taken from the file's extension, so neither the name nor
    // the content of a file can select another coder. Paths without a usable extension stay
    // plain absolute paths.
    static QString coderPath(const QString& path);

    // The convert to run; empty (the default) means the one the tool locator finds.
    void setExecutable(const QString& path);

public slots:
    void start() override;

protected slots:
    void onFinished(int exitCode, QProcess::ExitStatus exitStatus) override;
    void onReadyRead() override;

private:
    using AbstractJob::onFinished;

    void onProgressTick();
    bool hasUsableOutput() const;

    QString m_tempSuffix;
    QStringList m_arguments;
    QTimer m_progressTimer;
    double m_progress = 0;
    QString m_executable;
};
