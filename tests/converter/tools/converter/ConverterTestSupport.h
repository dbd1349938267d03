#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

class AVConverterListWidget;
class QWidget;

// Shared steps of the converter page's tests: tiny generated media and the page's parts.
namespace ConverterTestSupport {

// A clip made by the real ffmpeg from lavfi sources ("-f lavfi -i ..." arguments, then codec
// options) at path; fails the test process when ffmpeg cannot make it.
QString makeMedia(const QString& path, const QStringList& inputsAndOptions);
// Seconds of test picture with a 440 Hz tone, a key frame every half second.
QString makeClip(const QString& path, int seconds = 2, const QString& size = QStringLiteral("320x180"));
// 2 s of tone as MP3.
QString makeSong(const QString& path, int seconds = 2);

// ffprobe's JSON description (format and streams) of a file.
QJsonObject probe(const QString& path);

AVConverterListWidget* listOf(QWidget* page);

// Routes the row's and the argument builders' usage events to a recorder (or nowhere).
void recordUsageEvents(QStringList* events);

} // namespace ConverterTestSupport
