#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// Tiny media made by the real ffmpeg from lavfi sources, and ffprobe's view of a file.
namespace TestMedia {

// A file made from "-f lavfi -i ..." arguments and codec options at path; ends the test
// process when ffmpeg cannot make it.
QString makeMedia(const QString& path, const QStringList& inputsAndOptions);
// Seconds of test picture with a 440 Hz tone, a key frame every half second.
QString makeClip(const QString& path, int seconds = 2, const QString& size = QStringLiteral("320x180"));
// Seconds of tone, encoded as the path's extension says (128 kb/s).
QString makeSong(const QString& path, int seconds = 2);

// ffprobe's JSON description (format and streams) of a file.
QJsonObject probe(const QString& path);
// The codec types ("audio", "video", ...) of a file's streams, sorted.
QStringList streamTypes(const QString& path);
// The sample rate of a file's first audio stream; 0 when it has none.
int audioSampleRate(const QString& path);

} // namespace TestMedia
