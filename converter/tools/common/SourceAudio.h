#pragma once

#include <QByteArray>
#include <QString>

// The first audio stream of a source file as ffprobe describes it: codec name (lower case, such
// as "aac"), sample rate and channel count, each as ffprobe prints them.
struct SourceAudio
{
    QString codec;
    QString sampleRate;
    QString channels;

    // Runs the located ffprobe on the file; false when it is missing, fails or takes longer than
    // the limit, or when the file has no audio stream. The result is then left as it was.
    bool query(const QString& filePath, int timeoutMs = 3000);
    // Reads ffprobe's three value lines; false for fewer than three.
    bool parse(const QByteArray& output);
};
